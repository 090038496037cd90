// The riser procedures of the depth look: bars as extruded boxes, lines as ribbons and areas as slabs, and
// the riser corner table in which the bar and area procedures keep what they paint after the series.
#pragma once

#include <cstdint>

#include "charts/category/category_series.h"
#include "charts/category/riser_procs.h"
#include "graph/graph.h"
#include "kxsdk/depth.h"

namespace kx {

// The riser corner table. For each absolute series that is painted as a bar or an area, a block of eight
// corners for each visible group (an area reads it as its outline: the value points of the groups, then the
// base points in reverse); none for the other series.
struct DepthCorners {
  static constexpr uint8_t kBar = 1, kArea = 2;

  int32_t seriesCount = 0;
  int32_t groups = 0;
  Point3D16** blocks = nullptr;  // By absolute series.
  uint8_t* uses = nullptr;       // kBar or kArea by absolute series, 0 for a series without a block.
};

// The corners of a series' bars, its outline as an area, or null when it has no block for that use.
Point3D16* depthBarCorners(const AxisSpace& space, int absSeries);
Point2D* depthAreaOutline(const AxisSpace& space, int absSeries);

// The word of the riser working array in which the bar and area begin procedures keep the groups count.
inline constexpr int kDepthGroupsWord = 0;
inline int16_t depthGroups(const AxisSpace& space) { return space.riserWork[kDepthGroupsWord]; }

// A slab or ribbon keeps this far from the front and the back of its depth slot, in virtual units.
inline constexpr int32_t kDepthInset = 30;

// Where a point of a ribbon's or a slab's front and back edge lies in the space's depth slot.
struct DepthEdges {
  Point16 front, back;

  explicit DepthEdges(const AxisSpace& s);
  Point2D atFront(Point2D p) const;
  Point2D atBack(Point2D p) const;
};

// Bars.
RiserBeginFn BeginDepthBarPass;
RiserProcFn DepthBarRiserHorz, DepthBarRiserVert;
RiserEndSeriesFn EndDepthBarSeries, EndDepthBarShadowSeries;
RiserEndPassFn EndDepthBarPass, EndDepthBarShadowPass;

// Lines.
RiserEndSeriesFn ImageQDRLine3DLast;
// The ribbon of a curved series: each run of present points one closed B-spline outline.
Result DrawCurvedRibbon(Graph* graph, DrawEnv* env, const AxisSpace& space, const Point2D* points,
                        uint16_t object, uint16_t absSeries, int16_t count);

// Areas.
RiserBeginFn BeginDepthAreaPass;
RiserProcFn DepthAreaRiserHorz, DepthAreaRiserVert;
RiserEndSeriesFn EndDepthAreaSeries;
RiserEndPassFn EndDepthAreaPass;

}  // namespace kx
