// Eight threads that each make, lay out, export, hit-test, save and load their own charts of every family at
// once make the bytes that one thread makes alone.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "reliability/reliability_fixture.h"

namespace kx::test {
namespace {

TEST(Threads, EightThreadsAtOnceMakeTheBytesOfOneAlone) {
  const std::vector<JobOutcome> alone = onFreshThread(runEveryFamily);
  constexpr int kThreads = 8;
  std::vector<std::vector<JobOutcome>> together(kThreads);
  std::vector<std::thread> threads;
  for (auto& outcomes : together) threads.emplace_back([&outcomes] { outcomes = runEveryFamily(); });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(testing::Message() << "thread " << t);
    expectSameBytes(together[t], alone);
  }
}

// A new graph takes the same colours whatever the thread made before it: the charts that leave their colours
// to the graph make the same bytes again, in the other order, and on eight threads at once.
TEST(Threads, ChartsWithTheColoursOfANewGraphMakeTheSameBytesInAnyOrderAndOnAnyThread) {
  const std::vector<JobOutcome> first = runFamilies(SeriesColors::left, false);
  {
    SCOPED_TRACE("again");
    expectSameBytes(runFamilies(SeriesColors::left, false), first);
  }
  {
    SCOPED_TRACE("backwards");
    expectSameBytes(runFamilies(SeriesColors::left, true), first);
  }
  constexpr int kThreads = 8;
  std::vector<std::vector<JobOutcome>> together(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back(
        [&outcomes = together[t], t] { outcomes = runFamilies(SeriesColors::left, t % 2 == 1); });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(testing::Message() << "thread " << t);
    expectSameBytes(together[t], first);
  }
}

}  // namespace
}  // namespace kx::test
