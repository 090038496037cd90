// The records of riser effects: a host records them, the attribute road and the scatter limits read them.
#include "graph/riser_effects.h"

#include <atomic>

namespace kx {
namespace {

std::atomic<uint16_t> gIgnoresSuppressed{0};

// What the recording and reading calls answer, whatever happened.
constexpr int16_t kAnswer = -1;

struct ScopeFlags {
  uint16_t bySeries, byGroup;
};

// A scope outside the four makes a record of one riser.
constexpr ScopeFlags flagsOf(uint16_t scope) {
  switch (scope) {
    case kWholeSeries: return {1, 0};
    case kWholeGroup: return {0, 1};
    case kSeriesAndGroup: return {1, 1};
    default: return {0, 0};
  }
}

bool matches(const VisualizeInst& record, int16_t series, int16_t group, uint16_t scope) {
  const bool any = scope == kSeriesAndGroup;
  if (!record.bBySeries && !record.bByGroup)
    return (scope == kOneRiser || any) && record.nSeries == series && record.nGroup == group;
  if (record.bBySeries && !record.bByGroup) return (scope == kWholeSeries || any) && record.nSeries == series;
  if (!record.bBySeries && record.bByGroup) return (scope == kWholeGroup || any) && record.nGroup == group;
  return false;
}

// The percentage that each effect keeps.
uint16_t VisualizeInst::*percentOf(uint16_t effect) {
  switch (effect) {
    case VisualizeInst::kGlow: return &VisualizeInst::nGlow;
    case VisualizeInst::kSuppress: return &VisualizeInst::nSuppress;
    default: return &VisualizeInst::nTransparency;
  }
}

int16_t recordEffect(Graph& graph, const RiserEffectRequest& request, uint16_t effect) {
  VarArray<VisualizeInst>& records = graph.vtVisualize;
  auto* record =
      const_cast<VisualizeInst*>(findRiserEffect(graph, request.series, request.group, request.scope));
  if (request.off) {
    if (!record) return kAnswer;
    record->wEffects = static_cast<uint16_t>(record->wEffects & ~effect);
    if (record->wEffects == 0) records.erase(records.begin() + (record - records.data()));
    return kAnswer;
  }
  if (!record) {
    const ScopeFlags flags = flagsOf(request.scope);
    VisualizeInst fresh;
    fresh.nSeries = request.series;
    fresh.nGroup = request.group;
    fresh.bBySeries = flags.bySeries;
    fresh.bByGroup = flags.byGroup;
    records.push_back(std::move(fresh));
    record = &records.back();
  }
  record->wEffects = static_cast<uint16_t>(record->wEffects | effect);
  record->*percentOf(effect) = request.percent;
  if (effect == VisualizeInst::kGlow) {
    record->glowColor.red = request.red;
    record->glowColor.green = request.green;
    record->glowColor.blue = request.blue;
  }
  return kAnswer;
}

}  // namespace

const VisualizeInst* findRiserEffect(const Graph& graph, int16_t series, int16_t group, uint16_t scope) {
  const VarArray<VisualizeInst>& records = graph.vtVisualize;
  for (auto record = records.rbegin(); record != records.rend(); ++record)
    if (matches(*record, series, group, scope)) return &*record;
  return nullptr;
}

uint16_t suppressionPercent(const Graph& graph, int16_t series, int16_t group) {
  const VisualizeInst* record = findRiserEffect(graph, series, group, kSeriesAndGroup);
  return record && (record->wEffects & VisualizeInst::kSuppress) ? record->nSuppress : 100;
}

uint16_t ignoresSuppressedRisers() noexcept { return gIgnoresSuppressed.load(std::memory_order_relaxed); }
void setIgnoresSuppressedRisers(uint16_t value) noexcept {
  gIgnoresSuppressed.store(value, std::memory_order_relaxed);
}

}  // namespace kx

using namespace kx;

int16_t SetTransRiser(GraphPtr graph, const RiserEffectRequest* request) try {
  return graph && request ? recordEffect(*graph, *request, VisualizeInst::kTransparency) : kAnswer;
} catch (const std::bad_alloc&) {
  return kAnswer;
}

int16_t SetSuppressRiser(GraphPtr graph, const RiserEffectRequest* request) try {
  return graph && request ? recordEffect(*graph, *request, VisualizeInst::kSuppress) : kAnswer;
} catch (const std::bad_alloc&) {
  return kAnswer;
}

int16_t SetGlowRiser(GraphPtr graph, const RiserEffectRequest* request) try {
  return graph && request ? recordEffect(*graph, *request, VisualizeInst::kGlow) : kAnswer;
} catch (const std::bad_alloc&) {
  return kAnswer;
}

int16_t GetVisualizeRiser(GraphPtr graph, RiserEffectRequest* request) {
  if (!graph || !request) return kAnswer;
  const VisualizeInst* record = findRiserEffect(*graph, request->series, request->group, request->scope);
  if (!record || !(record->wEffects & request->kind)) {
    request->percent = 100;
    return kAnswer;
  }
  request->percent = record->*percentOf(request->kind);
  request->red = record->glowColor.red;
  request->green = record->glowColor.green;
  request->blue = record->glowColor.blue;
  return kAnswer;
}
