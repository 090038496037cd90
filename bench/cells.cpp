// What one cell costs to write and to read, in a small sheet and in large ones.
#include <benchmark/benchmark.h>

#include "kxsdk/kxsdk.h"

namespace {

enum class Order { bySeries, byGroups };

// A graph with a page for the benchmark's counts of series and groups.
class Sheet {
 public:
  Sheet(const benchmark::State& state, Order order)
      : series_(static_cast<int16_t>(state.range(0))),
        groups_(static_cast<int16_t>(state.range(1))),
        order_(order) {
    InitVirtual();
    InitSendData(graph_);
  }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;
  ~Sheet() { FreeGraphPtr(graph_); }

  bool write() const {
    return forEachCell(
        [&](int16_t series, int16_t group) { return SetGraphRowColData(graph_, series, group, group); });
  }

  bool read() const {
    return forEachCell([&](int16_t series, int16_t group) {
      double value = 0;
      return GetGraphRowColData(graph_, series, group, &value) && value == group;
    });
  }

 private:
  template <class Visit>
  bool forEachCell(Visit visit) const {
    const bool bySeries = order_ == Order::bySeries;
    for (int16_t outer = 0; outer < (bySeries ? series_ : groups_); ++outer)
      for (int16_t inner = 0; inner < (bySeries ? groups_ : series_); ++inner)
        if (!(bySeries ? visit(outer, inner) : visit(inner, outer))) return false;
    return true;
  }

  GraphPtr graph_ = AllocGraphPtr();
  int16_t series_, groups_;
  Order order_;
};

void reportCellCost(benchmark::State& state) {
  using benchmark::Counter;
  const auto cells = static_cast<double>(state.range(0) * state.range(1));
  state.counters["per_cell"] = Counter(cells, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

// A graph's whole life: it is made, filled and freed.
void writeCells(benchmark::State& state, Order order) {
  while (state.KeepRunning())
    if (!Sheet(state, order).write()) state.SkipWithError("A cell was refused");
  reportCellCost(state);
}

// The same in a store that has yet to make its chunks and to get their memory from the system.
void writeFirstCells(benchmark::State& state, Order order) {
  while (state.KeepRunning()) {
    state.PauseTiming();
    CloseVirtual();
    InitVirtual();
    state.ResumeTiming();
    if (!Sheet(state, order).write()) state.SkipWithError("A cell was refused");
  }
  reportCellCost(state);
}

void readCells(benchmark::State& state, Order order) {
  const Sheet sheet(state, order);
  sheet.write();
  while (state.KeepRunning())
    if (!sheet.read()) state.SkipWithError("A cell did not come back");
  reportCellCost(state);
}

// 10 thousand, 4 million and 16 million cells.
void sheetSizes(benchmark::internal::Benchmark* run) {
  run->ArgNames({"series", "groups"})->Unit(benchmark::kMillisecond);
  run->Args({20, 500})->Args({250, 16000})->Args({1000, 16000});
}

BENCHMARK_CAPTURE(writeFirstCells, bySeries, Order::bySeries)->Apply(sheetSizes);
BENCHMARK_CAPTURE(writeFirstCells, byGroups, Order::byGroups)->Apply(sheetSizes);
BENCHMARK_CAPTURE(writeCells, bySeries, Order::bySeries)->Apply(sheetSizes);
BENCHMARK_CAPTURE(writeCells, byGroups, Order::byGroups)->Apply(sheetSizes);
BENCHMARK_CAPTURE(readCells, bySeries, Order::bySeries)->Apply(sheetSizes);
BENCHMARK_CAPTURE(readCells, byGroups, Order::byGroups)->Apply(sheetSizes);
BENCHMARK_CAPTURE(writeCells, onThreads, Order::bySeries)->Args({20, 500})->ThreadRange(1, 8)->UseRealTime();

}  // namespace
