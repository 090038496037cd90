// The tables of the three depth-look drawers and the riser corner table that their bar and area procedures
// share.
#include "charts/category/depth/depth_risers.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "charts/category/depth_risers.h"
#include "charts/category/flat_risers.h"
#include "charts/category/positions.h"
#include "data/access/accessor.h"

namespace kx {
namespace {

constexpr uint16_t kUndetected = 9999;

constexpr size_t roundUp(size_t size) { return (size + 7) / 8 * 8; }

// What a series of riser kind `kind` is painted as in a drawer whose own riser is `own`: its own riser for
// kind 0 (and for a kind out of range), the family's two others for kinds 1 and 2.
uint8_t useOf(Riser own, uint16_t kind) {
  if (kind > 2) kind = 0;
  switch (own) {
    case Riser::bar: return kind == 0 ? DepthCorners::kBar : kind == 2 ? DepthCorners::kArea : 0;
    case Riser::line: return kind == 1 ? DepthCorners::kBar : kind == 2 ? DepthCorners::kArea : 0;
    case Riser::area: return kind == 0 ? DepthCorners::kArea : kind == 2 ? DepthCorners::kBar : 0;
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

uint16_t depthObject(const Graph& graph, uint16_t object) {
  return graph.work.bNoItemDetect ? kUndetected : object;
}

Result BuildDepthRiserTable(Graph& graph, DataAccessor& accessor, Riser own, int32_t orientation, bool,
                            AxisSpace& tmpl, DepthRiserTable& table) try {
  KX_TRY(allocateCorners(graph, accessor, own, table));
  tmpl.riserCorners = table.corners.get();
  RiserCallbacks& c = table.callbacks;
  c = {};
  c.dataTextPos = orientation == 1 ? GetDTXTPosVert : GetDTXTPosHorz;
  switch (own) {
    case Riser::bar:
      // A negative gap between the groups is stored back as none.
      graph.look.risers.groupGapPercent = std::max<int16_t>(graph.look.risers.groupGapPercent, 0);
      c.main[0] = barRecord(orientation);
      c.shadow[0] = barShadowRecord(orientation);
      c.main[1] = lineRecord(orientation, true, false);
      c.main[2] = areaRecord(orientation);
      c.kindOrder[0] = 2, c.kindOrder[1] = 0, c.kindOrder[2] = 1;
      c.barKind = 0;
      break;
    case Riser::line:
      c.main[0] = lineRecord(orientation, false, false);
      c.shadow[0] = lineRecord(orientation, false, true);
      c.main[1] = barRecord(orientation);
      c.main[2] = areaRecord(orientation);
      c.kindOrder[0] = 2, c.kindOrder[1] = 1, c.kindOrder[2] = 0;
      c.barKind = 1;
      break;
    case Riser::area:
      c.main[0] = areaRecord(orientation);
      c.main[1] = lineRecord(orientation, false, false);
      c.main[2] = barRecord(orientation);
      c.kindOrder[0] = 0, c.kindOrder[1] = 2, c.kindOrder[2] = 1;
      c.barKind = 2;
      break;
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  table.corners.reset();
  tmpl.riserCorners = nullptr;
  return E00_MEM_ERROR;
}

}  // namespace kx
