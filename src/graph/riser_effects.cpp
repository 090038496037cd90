// The records of riser effects: a host records them, the attribute road and the scatter limits read them.
#include "graph/riser_effects.h"

#include <atomic>
#include <cstring>

namespace kx {
namespace {

// Keeps in each graph a list of records that say which risers are transparent, suppressed or
// glowing, and to what percentage. Recording first looks for a matching record and adds one when
// there is none; reading takes the newest that matches. One record can hold several effects. The
// flag here is apart from that list and shared by all graphs in the process.
std::atomic<uint16_t> gIgnoresSuppressed{0};

// What the recording and reading calls answer, whatever happened.
constexpr int16_t kAnswer = -1;

struct ScopeFlags {
  uint16_t bySeries, byGroup;
};

constexpr ScopeFlags flagsOf(uint16_t scope) {
  switch (scope) {
    case kWholeSeries: return {1, 0};
    case kWholeGroup: return {0, 1};
    case kSeriesAndGroup: return {1, 1};
    // kOneRiser lands here: with both flags clear, the two numbers name a single riser.
    default: return {0, 0};
  }
}

// In a look-up kSeriesAndGroup is a wildcard: for series 2, group 3 it accepts the record of that
// riser, of series 2 or of group 3. The narrower scopes accept only their own kind.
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
  // A scope outside the four names nothing that could be found again.
  if (request.scope > kSeriesAndGroup) return kAnswer;
  VarArray<VisualizeInst>& records = graph.vtVisualize;
  auto* record =
      const_cast<VisualizeInst*>(findRiserEffect(graph, request.series, request.group, request.scope));
  if (request.off) {
    if (!record) return kAnswer;
    // The other effects stay. A record with none left is removed, so it cannot hide an older one
    // from a look-up.
    record->wEffects = static_cast<uint16_t>(record->wEffects & ~effect);
    if (record->wEffects == 0) KillRiserVisualizeData(&graph, record);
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
  // Other effects keep their bits and percentages. The colour is written by a glow alone.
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

// Runs from the newest record back, so the later of two matches wins, even over a narrower one.
// Adding an effect to an existing record does not move it.
const VisualizeInst* findRiserEffect(const Graph& graph, int16_t series, int16_t group, uint16_t scope) {
  const VarArray<VisualizeInst>& records = graph.vtVisualize;
  for (auto record = records.rbegin(); record != records.rend(); ++record)
    if (matches(*record, series, group, scope)) return &*record;
  return nullptr;
}

// Only the newest match counts. If series 2 is suppressed to 40 and riser 2, 3 later gets a
// transparency record of its own, that riser gives 100.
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
    // Only the percentage is written here; the colour fields keep what the caller had in them.
    request->percent = 100;
    return kAnswer;
  }
  request->percent = record->*percentOf(request->kind);
  request->red = record->glowColor.red;
  request->green = record->glowColor.green;
  request->blue = record->glowColor.blue;
  return kAnswer;
}

VisualizeInst* GetRiserVisualizeData(GraphPtr graph, int16_t series, int16_t group, uint16_t scope) {
  return graph ? const_cast<VisualizeInst*>(findRiserEffect(*graph, series, group, scope)) : nullptr;
}

void KillRiserVisualizeData(GraphPtr graph, VisualizeInst* record) {
  if (!graph || !record) return;
  VarArray<VisualizeInst>& records = graph->vtVisualize;
  // Found by address, so the caller must pass the entry itself; a pointer to a copy removes
  // nothing.
  for (auto entry = records.begin(); entry != records.end(); ++entry)
    if (&*entry == record) {
      // Freed while the entry still exists. The loop ends right after the erase, because the
      // iterator must not be used again.
      FreeVisualizeInstSFX(record);
      records.erase(entry);
      return;
    }
}

namespace {

// The five request fields from the series field on.
int16_t specify(const SelItem* item, int16_t* fields, int16_t group, uint16_t scope) {
  if (!item || !fields) return 0;
  // Ten bytes go out in this order, so the pointer must lead to the series field of a request,
  // with the other four behind it.
  const int16_t words[] = {item->seriesID, group, 0, 0, static_cast<int16_t>(scope)};
  std::memcpy(fields, words, sizeof words);
  return 0;
}

}  // namespace

int16_t SpecifyRiser(const SelItem* item, int16_t* series) {
  // The null test is needed here because the argument is worked out before specify makes its own.
  return specify(item, series, item ? item->groupID : int16_t{0}, kOneRiser);
}

// The group 0 has no effect: a whole-series look-up compares the series alone.
int16_t SpecifySeries(const SelItem* item, int16_t* series) { return specify(item, series, 0, kWholeSeries); }
