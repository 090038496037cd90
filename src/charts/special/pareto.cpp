// The Pareto chart: the groups in the order of their totals, largest first, drawn as bars, with the running
// share of the grand total as a line on the second value axis when that axis is on.
#include <algorithm>
#include <cstring>
#include <utility>

#include "axes/numeric_scale.h"
#include "charts/category/category_series.h"
#include "charts/special/pareto.h"
#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "data/limits/limits.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/format.h"
#include "runtime/memory.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr uint16_t kBarKind = 0, kLineKind = 1;

struct OrderedGroup {
  double total = 0;
  double share = 0;  // of the grand total, up to and including this position
  int group = 0;     // visible group of the graph's data
  bool hasValues = false;
};

// The ordered groups and the graph's accessor, which the store's callbacks read.
struct ParetoOrder {
  Graph* graph = nullptr;
  DataAccessor* graphAcc = nullptr;
  uint32_t lcid = 0;
  int realSeries = 0;
  bool cumulative = false;
  double grandTotal = 0;
  VarArray<OrderedGroup> records;
  KxFormatValueCallback hostFormat = nullptr;
  void* hostUser = nullptr;

  const OrderedGroup* at(int k) const {
    return k >= 0 && static_cast<size_t>(k) < records.size() ? &records[static_cast<size_t>(k)] : nullptr;
  }
};

ParetoOrder& orderOf(void* user) { return *static_cast<ParetoOrder*>(user); }

int16_t storeValue(uint16_t series, uint16_t position, double* value, void* user) {
  ParetoOrder& o = orderOf(user);
  const OrderedGroup* record = o.at(position);
  if (!record || !value) return 0;
  if (o.cumulative && series == o.realSeries) {
    *value = record->share;
    return record->hasValues && o.grandTotal != 0 ? 1 : 0;
  }
  if (series >= o.realSeries) return 0;
  if (AccSetCurNode(*o.graphAcc, VisibleSeries(series), VisibleGroup(record->group)) != E00_OK) return 0;
  return AccQDItemAsReal(*o.graphAcc, value, 0) == E00_OK ? 1 : 0;
}

// The host's name of the cumulative line: the graph's label of the series after its data's last one, which
// a host sets as it names any series (SetGraphSeriesLabel). Read only through the data's series, it was
// never found, and the legend showed the line's swatch with no name beside it.
int16_t cumulativeLabel(const ParetoOrder& o, char* text, uint16_t size) {
  if (!o.graph || size == 0) return 0;
  int16_t series = 0, groups = 0;
  GetSGCount(o.graph, 0, &series, &groups);
  char name[KX_TEXT_SIZE] = {};
  if (!GetGraphSeriesLabel(o.graph, series, name) || !name[0]) return 0;
  const size_t n = std::min<size_t>(std::strlen(name), size - 1u);
  std::memcpy(text, name, n);
  text[n] = '\0';
  return 1;
}

int16_t storeLabel(uint16_t position, uint16_t series, char* text, uint16_t size, void* user) {
  ParetoOrder& o = orderOf(user);
  if (position == KX_NO_INDEX) {
    if (o.cumulative && series == o.realSeries) return cumulativeLabel(o, text, size);
    if (series >= o.realSeries || AccSetCurSeries(*o.graphAcc, VisibleSeries(series)) != E00_OK) return 0;
    return AccSeriesItemAsString(*o.graphAcc, text, kItemLabel, o.lcid) == E00_OK ? 1 : 0;
  }
  const OrderedGroup* record = o.at(position);
  if (series != KX_NO_INDEX || !record) return 0;
  if (AccSetCurGroups(*o.graphAcc, VisibleGroup(record->group)) != E00_OK) return 0;
  return AccGroupsItemAsString(*o.graphAcc, text, kItemLabel, o.lcid) == E00_OK ? 1 : 0;
}

int16_t storeString(uint16_t id, char* text, uint16_t, void* user) {
  return AccSummaryItemAsString(*orderOf(user).graphAcc, text, id, orderOf(user).lcid) == E00_OK ? 1 : 0;
}

// The host's own value labels, asked for the group of the data.
int16_t storeFormat(double value, char* text, uint16_t size, uint16_t code, uint16_t objectId, int16_t series,
                    int16_t position, uint32_t item, void* user, int32_t* context, void* reserved) {
  ParetoOrder& o = orderOf(user);
  const OrderedGroup* record = o.at(position);
  const int16_t group =
      record ? static_cast<int16_t>(toAbsolute(*o.graphAcc, VisibleGroup(record->group)).value()) : position;
  return o.hostFormat(value, text, size, code, objectId, series, group, item, o.hostUser, context, reserved);
}

// Totals over the visible series, a stable order (equal totals keep the data order) and running shares.
void orderGroups(ParetoOrder& o) {
  DataAccessor& acc = *o.graphAcc;
  const int groups = AccGroupsCount(acc);
  o.records.assign(static_cast<size_t>(groups), OrderedGroup{});
  for (int g = 0; g < groups; ++g) {
    OrderedGroup& record = o.records[static_cast<size_t>(g)];
    record.group = g;
    for (int s = 0; s < o.realSeries; ++s) {
      double value = 0;
      if (AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(g)) != E00_OK ||
          AccQDItemAsReal(acc, &value, 0) != E00_OK)
        continue;
      record.total += value;
      record.hasValues = true;
    }
  }
  std::stable_sort(o.records.begin(), o.records.end(),
                   [](const OrderedGroup& a, const OrderedGroup& b) { return a.total > b.total; });
  o.grandTotal = 0;
  for (const OrderedGroup& record : o.records) o.grandTotal += record.total;
  double running = 0;
  for (OrderedGroup& record : o.records) {
    running += record.total;
    record.share = o.grandTotal != 0 ? running / o.grandTotal : 0;
  }
}

// The pulled store that shows the graph's data in the Pareto order, bound for the drawing's length.
class ParetoStore {
 public:
  ParetoStore(Graph& graph, DataAccessor& graphAcc) : graph_(graph) {
    order_.graph = &graph;
    order_.graphAcc = &graphAcc;
    order_.lcid = GetGraphLCID(&graph);
    order_.realSeries = AccSeriesCount(graphAcc);
    order_.cumulative = graph.look.type.bDualAxes != 0;
    order_.hostFormat = graph.storage.info.formatValue;
    order_.hostUser = graph.storage.info.userData;
  }
  ~ParetoStore() {
    // An order that was there before, for a drawing that asked for values, comes back.
    if (published_) graph_.work.pareto = std::move(saved_);
    if (bound_) {
      DestroyLimits(graph_, acc_);
      AccUnBindPath(&graph_.look, &dataLook_, &acc_, &storage_);
    }
    AccFreeDataLook(dataLook_);
    AccFreeStorage(storage_);
  }
  ParetoStore(const ParetoStore&) = delete;
  ParetoStore& operator=(const ParetoStore&) = delete;

  // Steps 1 to 6: the store, the riser kinds of the cumulative series and the order.
  Result build() {
    if (order_.realSeries < 1 || AccGroupsCount(*order_.graphAcc) < 1) return E00_OK;
    KX_TRY(AccInitDataLook(dataLook_));
    KX_TRY(AccInitStorage(storage_));
    GraphDataInfo& info = storage_.info;
    info.sendFlag = 0;
    info.nPages = 1;
    info.seriesCount = static_cast<int16_t>(order_.realSeries + (order_.cumulative ? 1 : 0));
    info.groupCount = static_cast<int16_t>(AccGroupsCount(*order_.graphAcc));
    info.userData = &order_;
    info.getValue = storeValue;
    info.getLabel = storeLabel;
    info.getString = storeString;
    info.formatValue = order_.hostFormat ? storeFormat : nullptr;
    storage_.pageCount = 0;
    KX_TRY(AccBindPath(graph_.look.type.nGraphType, &graph_.look, &dataLook_, &acc_, &storage_));
    bound_ = true;
    if (order_.cumulative) {
      KX_TRY(BindDLObjSerDepLook(graph_.look, graph_.dataLook, acc_));
      KX_TRY(BindDLObjSerDepLook(graph_.look, dataLook_, acc_));
      // The cumulative series has a colour of its own.
      KX_TRY(BindColors(graph_, info.seriesCount));
      for (DLObj* look : {&dataLook_, &graph_.dataLook})
        for (int s = 0; s <= order_.realSeries && static_cast<size_t>(s) < look->series.size(); ++s) {
          DataSerDepLook& record = look->series[static_cast<size_t>(s)];
          const bool line = s == order_.realSeries;
          record.yAxis = line ? 1 : 0;
          record.riserType = line ? kLineKind : kBarKind;
        }
      // The per-series records were grown after binding: map the series afresh.
      KX_TRY(InitSeriesCon2Abs(graph_.look, acc_));
    }
    orderGroups(order_);
    publish();
    built_ = true;
    return E00_OK;
  }

  bool built() const { return built_; }
  DataAccessor& accessor() { return acc_; }
  const ParetoOrder& order() const { return order_; }
  DLObj& dataLook() { return dataLook_; }

 private:
  // The bar and line drawers and the category labels read the order from the graph: each position stands
  // for the group of the data whose record it holds.
  void publish() {
    ParetoWork& work = graph_.work.pareto;
    saved_ = std::move(work);
    published_ = true;
    work = ParetoWork{};
    work.source = order_.graphAcc;
    work.grandTotal = order_.grandTotal;
    work.records.reserve(order_.records.size());
    for (const OrderedGroup& record : order_.records) {
      const int group = toAbsolute(*order_.graphAcc, VisibleGroup(record.group)).value();
      work.records.push_back({record.total, record.share, static_cast<uint16_t>(group),
                              static_cast<uint16_t>(record.hasValues ? 1 : 0)});
    }
  }

  Graph& graph_;
  ParetoOrder order_;
  DLObj dataLook_;
  Storage storage_{};
  DataAccessor acc_;
  ParetoWork saved_;
  bool bound_ = false, built_ = false, published_ = false;
};

// The store's limits and, with the cumulative series, the Y1 range from the least value to the grand total,
// widened where a bar lies beyond them: negative values can bring the grand total below the largest bar, or
// below the least value. A logarithmic Y1 whose least value is 0 or below (stacked bars start at 0) starts
// where such an axis does when scaled automatically, so that its range holds the bars.
Result setValueRange(Graph& g, DataAccessor& graphAcc, ParetoStore& store) {
  DataAccessor& acc = store.accessor();
  DestroyLimits(g, graphAcc);
  KX_TRY(isStackedLayout(g.look.type.nRiserLayout) ? DataLimStackedY(g, acc, true) : DataLimScat(g, acc));
  const ParetoOrder& order = store.order();
  if (order.cumulative && order.grandTotal != 0) {
    AxisDataRecord& y1 = g.dataLook.dataY1;
    y1.nScaleMode = ScaleMode::manual;
    y1.fManualMin = std::min(y1.fRawMin, order.grandTotal);
    y1.fManualMax = std::max(y1.fRawMax, order.grandTotal);
    y1.fRawMax = y1.fManualMax;
    if (y1.bLogScale && !(y1.fManualMin > 0) && y1.fManualMax > 0)
      y1.fManualMin = logarithmicFootUnder(y1.fManualMax);
  }
  return E00_OK;
}

}  // namespace

Result SetParetoValueRange(Graph& graph, DataAccessor& acc) {
  ParetoStore store(graph, acc);
  KX_TRY(store.build());
  return store.built() ? setValueRange(graph, acc, store) : Result{E00_OK};
}

int ParetoGroupAt(DataAccessor& acc, int position) {
  ParetoOrder order;
  order.graphAcc = &acc;
  order.realSeries = AccSeriesCount(acc);
  orderGroups(order);
  const OrderedGroup* record = order.at(position);
  return record ? record->group : position;
}

}  // namespace kx

using namespace kx;

// The riser kinds of the cumulative series and the manual Y1 range stay in the graph.
KxResult Pareto(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                int16_t right, int16_t bottom, uint16_t upright) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  ParetoStore store(g, *accessor);
  KX_TRY(store.build());
  if (!store.built()) return E00_OK;
  DataAccessor& acc = store.accessor();
  KX_TRY(setValueRange(g, *accessor, store));
  if (!store.dataLook().series.empty()) store.dataLook().series[0].riserType = kBarKind;
  return Bars2D(env, graph, &acc, left, top, right, bottom, upright);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult GetParetoDisplayedValues(GraphPtr graph, DataAccessor* accessor, int16_t, uint16_t position,
                                  double* value) try {
  if (!graph || !accessor || !value) return E00_INVALID_NULL_ARG;
  ParetoStore store(*graph, *accessor);
  KX_TRY(store.build());
  if (!store.built()) return EAC_NULLITEM;
  const ParetoOrder& order = store.order();
  if (const OrderedGroup* record = order.at(position)) *value = record->share;
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
