#pragma once

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"
#include "reliability/workload.h"

namespace kx::test {

// Runs `work` on a thread of its own: each thread starts the library's per-thread sequences, such as the one
// that colours new looks, afresh, so that two runs of the same work make the same bytes.
template <class Work>
auto onFreshThread(Work&& work) {
  decltype(work()) result{};
  std::thread([&] { result = work(); }).join();
  return result;
}

inline std::string describe(const JobOutcome& outcome) {
  return outcome.failed() ? outcome.failedStep + " answered " + std::to_string(outcome.failure) : "done";
}

// The job of every family, run from the first to the last or the other way round, answered in the order of
// kEveryFamily.
inline std::vector<JobOutcome> runFamilies(SeriesColors colors, bool backwards) {
  std::vector<JobOutcome> outcomes(std::size(kEveryFamily));
  for (size_t k = 0; k < outcomes.size(); ++k) {
    const size_t v = backwards ? outcomes.size() - 1 - k : k;
    outcomes[v] = runJob(kEveryFamily[v], colors);
  }
  return outcomes;
}

inline std::vector<JobOutcome> runEveryFamily() { return runFamilies(SeriesColors::set, false); }

// Every job of `actual` succeeded and made the bytes of the job of `expected` for the same variant.
inline void expectSameBytes(const std::vector<JobOutcome>& actual, const std::vector<JobOutcome>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t v = 0; v < actual.size(); ++v) {
    SCOPED_TRACE(testing::Message() << "variant " << kEveryFamily[v]);
    ASSERT_FALSE(expected[v].failed()) << describe(expected[v]);
    // Three exports, the hit test, the document, and the export and document of its loaded copy, none of
    // them empty.
    ASSERT_EQ(expected[v].outputs.size(), 7u);
    for (const std::string& output : expected[v].outputs) ASSERT_GT(output.size(), 100u);
    ASSERT_FALSE(actual[v].failed()) << describe(actual[v]);
    ASSERT_EQ(actual[v].outputs.size(), expected[v].outputs.size());
    for (size_t i = 0; i < actual[v].outputs.size(); ++i)
      EXPECT_TRUE(actual[v].outputs[i] == expected[v].outputs[i]) << "output " << i;
  }
}

}  // namespace kx::test
