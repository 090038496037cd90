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

inline std::vector<JobOutcome> runEveryFamily() {
  std::vector<JobOutcome> outcomes;
  for (const int16_t variant : kEveryFamily) outcomes.push_back(runJob(variant));
  return outcomes;
}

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
