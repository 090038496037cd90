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

}  // namespace
}  // namespace kx::test
