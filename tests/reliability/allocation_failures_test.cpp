// The heap refuses one request, or every request from one on, while a bar, a pie and a 3D chart are made,
// filled, laid out, exported on each device, hit-tested, saved and loaded. Each run either answers a failure
// or makes the bytes of a run that met no refusal; whatever a step reported as made is right, and nothing
// is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "reliability/failing_heap.h"
#include "reliability/reliability_fixture.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

// The requests to refuse out of `count`: every one up to a dense start, then a step that keeps the runs to
// about `budget`. KX_EVERY_REQUEST=1 in the environment refuses every one.
std::vector<uint64_t> sample(uint64_t count, uint64_t budget) {
  const char* every = std::getenv("KX_EVERY_REQUEST");
  const uint64_t dense = std::min<uint64_t>(count, budget / 2);
  const uint64_t step =
      (every && *every == '1') ? 1 : std::max<uint64_t>(1, (count - dense) / (budget - dense));
  std::vector<uint64_t> chosen;
  for (uint64_t n = 1; n <= count; n += n <= dense ? 1 : step) chosen.push_back(n);
  return chosen;
}

void expectSameOutputs(const JobOutcome& run, const JobOutcome& clean, uint64_t n) {
  // The steps that answered success made what they make without a refusal.
  ASSERT_LE(run.outputs.size(), clean.outputs.size()) << "refusing request " << n;
  for (size_t i = 0; i < run.outputs.size(); ++i)
    EXPECT_TRUE(run.outputs[i] == clean.outputs[i]) << "output " << i << " differs, refusing request " << n;
  if (!run.failed()) {
    EXPECT_EQ(run.outputs.size(), clean.outputs.size()) << "refusing request " << n;
  }
}

// Runs `attempt` under a heap that refuses request n alone, for the requests of `count` that the sample
// picks within `alone`, then every request from n on, within `onwards`; each run is traced by its n and has
// to leave no block behind, and the first failure ends the sweep.
template <class Attempt>
void refusingEach(uint64_t count, uint64_t alone, uint64_t onwards, Attempt attempt) {
  for (const bool andAfter : {false, true}) {
    for (const uint64_t n : sample(count, andAfter ? onwards : alone)) {
      SCOPED_TRACE(testing::Message()
                   << "refusing request " << n << (andAfter ? " and every one after" : ""));
      const LeakCheck leaks;
      attempt(n, andAfter);
      if (testing::Test::HasFailure()) return;
    }
  }
}

struct Case {
  const char* name;
  int16_t variant;
};

class AllocationFailures : public testing::TestWithParam<Case> {};

TEST_P(AllocationFailures, AnswerAFailureOrTheRightBytesAndLeaveNothingBehind) {
  const int16_t variant = GetParam().variant;
  // A first run fills what the process keeps from one chart to the next: the cell store's buffers, the
  // caches of fonts.
  ASSERT_FALSE(onFreshThread([&] { return runJob(variant); }).failed());
  FailingHeap::arm(0);
  const JobOutcome clean = onFreshThread([&] { return runJob(variant); });
  const uint64_t requests = FailingHeap::requests();
  ASSERT_FALSE(clean.failed()) << describe(clean);
  ASSERT_GT(requests, 100u);

  std::map<std::string, int> answers;
  refusingEach(requests, 360, 120, [&](uint64_t n, bool andAfter) {
    JobOutcome run;
    {
      const HeapFailure failure(n, andAfter);
      run = onFreshThread([&] { return runJob(variant); });
    }
    ++answers[describe(run)];
    expectSameOutputs(run, clean, n);
  });
  if (testing::Test::HasFailure()) return;
  std::string seen;
  for (const auto& [answer, count] : answers) seen += "\n  " + answer + ": " + std::to_string(count);
  RecordProperty("answers", seen);
  std::printf("%s, %llu requests:%s\n", GetParam().name, static_cast<unsigned long long>(requests),
              seen.c_str());
}

INSTANTIATE_TEST_SUITE_P(Charts, AllocationFailures,
                         testing::Values(Case{"Bars", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE},
                                         Case{"Pie", KX_VARIANT_PIE},
                                         Case{"Bars3D", KX_VARIANT_3D_RISER_BARS}),
                         [](const auto& test) { return std::string(test.param.name); });

// The exports to memory grow their file as they write: a growth that the heap refuses is a lack of memory,
// not a write error, on every device and in every format that a bitmap device writes.
TEST(AllocationFailures, AMemoryExportThatCannotGrowAnswersOutOfMemory) {
  const GraphOwner graph([] {
    JobOutcome outcome;
    GraphPtr g = receivingGraph(kSeries, kGroups, outcome);
    fill(g, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, outcome);
    return g;
  }());
  const JobExport exports[] = {{KX_DEVICE_BITMAP, KX_OUTPUT_RAW_RGBA},
                               {KX_DEVICE_BITMAP, KX_OUTPUT_BMP},
                               {KX_DEVICE_BITMAP, KX_OUTPUT_PNG},
                               {KX_DEVICE_CAIRO, KX_OUTPUT_BMP},
                               {KX_DEVICE_SVG, KX_OUTPUT_SVG}};
  for (const JobExport& e : exports) {
    SCOPED_TRACE(testing::Message() << "device " << e.kind << ", format " << e.format);
    DrawEnv* device = kx_AllocDevice(e.kind);
    ASSERT_NE(device, nullptr);
    kx_SetSize(device, 600, 600);
    kx_SetOutputFormat(device, e.format);
    if (e.kind == KX_DEVICE_CAIRO) kx_DrawBegin(device);
    const auto run = [&] {
      void* buffer = nullptr;
      uint32_t size = 0;
      const KxResult result = kx_ExportToMemory(graph.get(), device, &buffer, &size);
      if (buffer) kx_FreeMemory(device, buffer);
      return result;
    };
    ASSERT_EQ(run(), E00_OK);
    FailingHeap::arm(0);
    ASSERT_EQ(run(), E00_OK);
    const uint64_t requests = FailingHeap::requests();
    // The file grows in the last requests, as the image is written; a growth refused once is tried again
    // smaller, so every request from the n-th on is refused.
    int outOfMemory = 0;
    for (uint64_t n = requests > 40 ? requests - 40 : 1; n <= requests; ++n) {
      KxResult result;
      {
        const HeapFailure failure(n, true);
        result = run();
      }
      EXPECT_TRUE(result == E00_OK || result == E00_MEM_ERROR)
          << "refusing request " << n << " answered " << result;
      outOfMemory += result == E00_MEM_ERROR;
    }
    EXPECT_GT(outOfMemory, 0);
    if (e.kind == KX_DEVICE_CAIRO) kx_DrawEnd(device);
    kx_FreeDevice(device);
  }
}

// The document of a graph, as a load leaves it, compared without the page ids of the shared data store.
std::string documentOf(GraphPtr graph) {
  JobOutcome outcome;
  save(graph, outcome);
  return outcome.outputs.empty() ? std::string() : outcome.outputs.back();
}

// A graph that a host holds when it loads a document into it: a pie with data of its own.
GraphPtr heldPie() {
  JobOutcome outcome;
  GraphPtr graph = receivingGraph(kSeries, kGroups, outcome);
  fill(graph, KX_VARIANT_PIE, outcome);
  EXPECT_FALSE(outcome.failed()) << describe(outcome);
  return graph;
}

// A load from a disk file reads the document into memory in one piece and then reads it twice. Whichever
// request the heap refuses, the load answers 0 with the graph that a load without refusals makes, or a lack
// of memory; a refusal before the document is applied leaves the held graph as it was, and one while it is
// applied leaves a graph that still draws.
TEST(AllocationFailures, ALoadFromADiskFileLoadsWholeOrAnswersOutOfMemory) {
  const ScratchFolder folder;
  const std::string path = folder.path("chart.ovc");
  {
    JobOutcome outcome;
    const GraphOwner bars(receivingGraph(kSeries, kGroups, outcome));
    fill(bars.get(), KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, outcome);
    ASSERT_FALSE(outcome.failed()) << describe(outcome);
    ASSERT_EQ(Save_TIFFGraph(bars.get(), KX_LOAD_WHOLE, 1, 0, path.c_str()), E00_OK);
  }
  std::string clean;
  uint64_t requests = 0;
  {
    const GraphOwner held(heldPie());
    FailingHeap::arm(0);
    ASSERT_EQ(Load_TIFFGraph(held.get(), KX_LOAD_WHOLE, path.c_str()), E00_OK);
    requests = FailingHeap::requests();
    FailingHeap::disarm();
    clean = documentOf(held.get());
  }
  ASSERT_GT(requests, 10u);

  std::map<std::string, int> answers;
  refusingEach(requests, 200, 100, [&](uint64_t n, bool andAfter) {
    const GraphOwner held(heldPie());
    const std::string before = documentOf(held.get());
    KxResult result;
    {
      const HeapFailure failure(n, andAfter);
      result = Load_TIFFGraph(held.get(), KX_LOAD_WHOLE, path.c_str());
    }
    // The first request is the copy of the file: without it the file is read as it stands.
    if (n == 1 && !andAfter) {
      EXPECT_EQ(result, E00_OK);
    }
    const std::string after = documentOf(held.get());
    if (result == E00_OK) {
      EXPECT_TRUE(after == clean) << "a load that answered 0 made another graph";
      ++answers["loaded whole"];
    } else if (after == before) {
      EXPECT_EQ(result, E00_MEM_ERROR);
      ++answers["out of memory, the graph as it was"];
    } else {
      EXPECT_EQ(result, E00_MEM_ERROR);
      JobOutcome drawn;
      exportOn(held.get(), kJobExports[0], drawn);
      EXPECT_FALSE(drawn.failed()) << describe(drawn);
      ++answers["out of memory while applying"];
    }
  });
  EXPECT_GT(answers["out of memory, the graph as it was"], 0);
  for (const auto& [answer, count] : answers) std::printf("  %s: %d\n", answer.c_str(), count);
}

// A file export or a save that the heap refuses at any point answers a failure or writes the same bytes, and
// either way leaves the earlier file of the name whole and nothing beside it.
TEST(AllocationFailures, AWriteThatRunsOutOfMemoryLeavesTheEarlierFileAndNothingBeside) {
  const auto bars = [] {
    JobOutcome made;
    GraphPtr graph = receivingGraph(kSeries, kGroups, made);
    fill(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, made);
    EXPECT_FALSE(made.failed()) << describe(made);
    return graph;
  };
  const ScratchFolder folder;
  const std::string path = folder.path("kept");
  using Run = std::function<KxResult(GraphPtr)>;
  const auto onDevice = [&path](uint32_t kind, uint32_t format) -> Run {
    return [&path, kind, format](GraphPtr graph) {
      DrawEnv* device = kx_AllocDevice(kind);
      if (!device) return KxResult{E00_MEM_ERROR};
      kx_SetSize(device, kJobWidth, kJobHeight);
      kx_SetOutputFormat(device, format);
      KxResult result = kind == KX_DEVICE_CAIRO ? kx_DrawBegin(device) : KxResult{E00_OK};
      if (result == E00_OK) result = kx_ExportToFile(graph, device, path.c_str());
      if (kind == KX_DEVICE_CAIRO) kx_DrawEnd(device);
      kx_FreeDevice(device);
      return result;
    };
  };
  struct Write {
    const char* name;
    Run run;
  };
  const Write writes[] = {
      {"bitmap png", onDevice(KX_DEVICE_BITMAP, KX_OUTPUT_PNG)},
      {"cairo png", onDevice(KX_DEVICE_CAIRO, KX_OUTPUT_PNG)},
      {"svg", onDevice(KX_DEVICE_SVG, KX_OUTPUT_SVG)},
      {"ExportPNG",
       [&path](GraphPtr g) { return ExportPNG(g, path.c_str(), kJobWidth, kJobHeight, 0, nullptr); }},
      {"Save_TIFFGraph",
       [&path](GraphPtr g) { return Save_TIFFGraph(g, KX_LOAD_WHOLE, 1, 0, path.c_str()); }},
  };
  for (const Write& write : writes) {
    SCOPED_TRACE(write.name);
    // A graph of its own for each run, and a thread whose caches go with it.
    const auto run = [&](GraphPtr graph) { return onFreshThread([&] { return write.run(graph); }); };
    {
      const GraphOwner graph(bars());
      ASSERT_EQ(run(graph.get()), E00_OK);
    }
    const std::string before = folder.read("kept");
    uint64_t requests = 0;
    {
      const GraphOwner graph(bars());
      FailingHeap::arm(0);
      ASSERT_EQ(run(graph.get()), E00_OK);
      requests = FailingHeap::requests();
      FailingHeap::disarm();
    }
    int failed = 0;
    refusingEach(requests, 60, 30, [&](uint64_t n, bool andAfter) {
      const GraphOwner graph(bars());
      KxResult result;
      {
        const HeapFailure failure(n, andAfter);
        result = run(graph.get());
      }
      failed += result != E00_OK;
      EXPECT_TRUE(folder.read("kept") == before);
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(folder.root()))
        names.push_back(entry.path().filename().string());
      EXPECT_EQ(names, std::vector<std::string>{"kept"});
    });
    EXPECT_GT(failed, 0);
  }
}
}  // namespace
}  // namespace kx::test
