// The tables of the three depth-look drawers and the riser corner table that their bar and area procedures
// share.
#include "charts/category/depth/depth_risers.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "charts/category/depth/projection.h"
#include "charts/category/depth_risers.h"
#include "charts/category/flat_risers.h"
#include "charts/category/positions.h"
#include "data/access/accessor.h"

namespace kx {
namespace {

constexpr size_t roundUp(size_t size) { return (size + 7) / 8 * 8; }

// What each riser kind of a drawer is, and the order in which the kinds are painted: areas, bars, lines.
struct DrawerKinds {
  Riser risers[kRiserKinds];
  uint16_t order[kRiserKinds];
};
constexpr DrawerKinds kDrawerKinds[] = {
    {{Riser::bar, Riser::line, Riser::area}, {2, 0, 1}},  // bar charts
    {{Riser::line, Riser::bar, Riser::area}, {2, 1, 0}},  // line charts
    {{Riser::area, Riser::line, Riser::bar}, {0, 2, 1}},  // area charts
};
static_assert(static_cast<int>(Riser::bar) == 0 && static_cast<int>(Riser::line) == 1 &&
              static_cast<int>(Riser::area) == 2);

// What a series of riser kind `kind` keeps in the corner table in a drawer whose own riser is `own`; a kind
// out of range is drawn as the chart's own riser.
uint8_t useOf(Riser own, uint16_t kind) {
  switch (kDrawerKinds[static_cast<size_t>(own)].risers[kind < kRiserKinds ? kind : 0]) {
    case Riser::bar: return DepthCorners::kBar;
    case Riser::area: return DepthCorners::kArea;
    case Riser::line: return 0;
  }
  return 0;
}

// One block: the table's head, the block pointers, the uses and a block of corners for each series that
// paints bars or areas (an area's outline takes a sixth of a bar block).
Result allocateCorners(const Graph& g, const DataAccessor& acc, Riser own, DepthRiserTable& table) {
  const int series = AccSeriesCountAbs(acc), groups = AccGroupsCount(acc);
  // In the side-by-side layout every series is drawn as the chart's own riser.
  const bool sideBySide = g.look.type.nRiserLayout == KX_LAYOUT_SIDE_BY_SIDE;
  const size_t barBytes = sizeof(Point3D16) * 8 * static_cast<size_t>(groups);
  const size_t areaBytes = roundUp(sizeof(Point2D) * 2 * static_cast<size_t>(groups));
  Vector<uint8_t> uses(static_cast<size_t>(series));
  size_t size =
      roundUp(sizeof(DepthCorners)) + roundUp(sizeof(Point3D16*) * uses.size()) + roundUp(uses.size());
  for (size_t s = 0; s < uses.size(); ++s) {
    const DataSerDepLook* record = g.dataLook.series.find(static_cast<ptrdiff_t>(s));
    uses[s] = useOf(own, sideBySide || !record ? 0 : record->riserType);
    size += uses[s] == DepthCorners::kBar ? barBytes : uses[s] == DepthCorners::kArea ? areaBytes : 0;
  }
  table.corners.reset(allocateBlock(size));
  auto* bytes = static_cast<unsigned char*>(table.corners.get());
  std::memset(bytes, 0, size);
  auto* head = new (bytes) DepthCorners{.seriesCount = series, .groups = groups};
  unsigned char* at = bytes + roundUp(sizeof(DepthCorners));
  head->blocks = reinterpret_cast<Point3D16**>(at);
  at += roundUp(sizeof(Point3D16*) * uses.size());
  head->uses = at;
  std::memcpy(head->uses, uses.data(), uses.size());
  at += roundUp(uses.size());
  for (size_t s = 0; s < uses.size(); ++s) {
    if (!uses[s]) continue;
    head->blocks[s] = reinterpret_cast<Point3D16*>(at);
    at += uses[s] == DepthCorners::kBar ? barBytes : areaBytes;
  }
  return E00_OK;
}

RiserProcs barRecord(int32_t orientation) {
  RiserProcs r{BeginDepthBarPass, nullptr, orientation == 1 ? DepthBarRiserVert : DepthBarRiserHorz,
               EndDepthBarSeries, EndDepthBarPass};
  r.riserTakesOrdinal = true;
  return r;
}

RiserProcs barShadowRecord(int32_t orientation) {
  RiserProcs r = barRecord(orientation);
  r.endSeries = EndDepthBarShadowSeries;
  r.endPass = EndDepthBarShadowPass;
  return r;
}

RiserProcs areaRecord(int32_t orientation) {
  return {BeginDepthAreaPass, nullptr, orientation == 1 ? DepthAreaRiserVert : DepthAreaRiserHorz,
          EndDepthAreaSeries, EndDepthAreaPass};
}

// Ribbons follow the flat line procedures, which collect the series' points; in a bar chart the points sit
// in the middle of the bar slots.
RiserProcs lineRecord(int32_t orientation, bool inBarChart, bool shadow) {
  const bool v = orientation == 1;
  if (inBarChart)
    return {BeginBarLinePass, nullptr, v ? BarLineRiserVert : BarLineRiserHorz, ImageQDRLine3DLast};
  return {shadow ? BeginLineShadowPass : BeginLinePass, nullptr, v ? LineRiserVert : LineRiserHorz,
          ImageQDRLine3DLast};
}

}  // namespace

Point3D16* depthBarCorners(const AxisSpace& space, int absSeries) {
  const auto* table = static_cast<const DepthCorners*>(space.riserCorners);
  if (!table || absSeries < 0 || absSeries >= table->seriesCount) return nullptr;
  return table->uses[absSeries] == DepthCorners::kBar ? table->blocks[absSeries] : nullptr;
}

Point2D* depthAreaOutline(const AxisSpace& space, int absSeries) {
  const auto* table = static_cast<const DepthCorners*>(space.riserCorners);
  if (!table || absSeries < 0 || absSeries >= table->seriesCount) return nullptr;
  return table->uses[absSeries] == DepthCorners::kArea ? reinterpret_cast<Point2D*>(table->blocks[absSeries])
                                                       : nullptr;
}

DepthEdges::DepthEdges(const AxisSpace& s)
    : front{addSaturated(s.depthOffsetX, kDepthInset), addSaturated(s.depthOffsetY, kDepthInset)},
      back{addSaturated(int32_t{s.depthOffsetX} + s.depthStepX, -kDepthInset),
           addSaturated(int32_t{s.depthOffsetY} + s.depthStepY, -kDepthInset)} {}

Point2D DepthEdges::atFront(Point2D p) const {
  return {addSaturated(p.x, front.x), addSaturated(p.y, front.y)};
}
Point2D DepthEdges::atBack(Point2D p) const { return {addSaturated(p.x, back.x), addSaturated(p.y, back.y)}; }

Result BuildDepthRiserTable(Graph& graph, DataAccessor& accessor, Riser own, int32_t orientation, bool,
                            AxisSpace& tmpl, DepthRiserTable& table) try {
  KX_TRY(allocateCorners(graph, accessor, own, table));
  tmpl.riserCorners = table.corners.get();
  RiserCallbacks& c = table.callbacks;
  c = {};
  c.GetDTXTPos = orientation == 1 ? GetDTXTPosVert : GetDTXTPosHorz;
  const DrawerKinds& kinds = kDrawerKinds[static_cast<size_t>(own)];
  for (uint16_t k = 0; k < kRiserKinds; ++k) {
    c.kindOrder[k] = kinds.order[k];
    switch (kinds.risers[k]) {
      case Riser::bar: c.main[k] = barRecord(orientation); break;
      case Riser::line: c.main[k] = lineRecord(orientation, own == Riser::bar, false); break;
      case Riser::area: c.main[k] = areaRecord(orientation); break;
    }
    if (kinds.risers[k] == Riser::bar) c.barKind = k;
  }
  // Only the chart's own risers have a shadow layer.
  if (own == Riser::bar) c.shadow[0] = barShadowRecord(orientation);
  if (own == Riser::line) c.shadow[0] = lineRecord(orientation, false, true);
  // A negative gap between the groups of a bar chart is stored back as none.
  if (own == Riser::bar)
    graph.look.risers.groupGapPercent = std::max<int16_t>(graph.look.risers.groupGapPercent, 0);
  return E00_OK;
} catch (const std::bad_alloc&) {
  table.corners.reset();
  tmpl.riserCorners = nullptr;
  return E00_MEM_ERROR;
}

}  // namespace kx
