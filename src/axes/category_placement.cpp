// Where groups and the series of a group stand along a category axis.
#include <algorithm>
#include <cmath>

#include "axes/axis_space.h"
#include "axes/numeric_scale.h"
#include "data/access/accessor.h"
#include "draw/env.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/graph_types.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The widest bar of overlapping and lipstick bars, in device pixels.
constexpr double kMostCappedBarPixels = 45;

// The size of one device pixel in virtual units along the category axis.
double pixelSize(const DrawEnv* env, const Graph& graph) {
  if (!env) return 0;
  const bool alongX = GetGraphOrientation(&graph) == 1;
  const Rect& v = env->virtualRect;
  const Rect& d = env->destRect;
  const double virtualExtent = alongX ? double(v.right) - v.left : double(v.bottom) - v.top;
  const double deviceExtent = alongX ? double(d.right) - d.left : double(d.bottom) - d.top;
  return deviceExtent == 0 ? 0 : std::fabs(virtualExtent / deviceExtent);
}

void sideBySide(OrdSpacingRecord& r, const Graph& graph, double p, int ns, int ng, double length) {
  const double fill = 1 - graph.look.risers.groupGapPercent / 100.0;
  const double w = std::max(length / (ns * ng) * fill, p);
  double g = 0;
  if (ns > 1) {
    double o = graph.look.risers.overlapPercent / 100.0;
    // A negative gap widens the bars; their overlap may then close the gap between them at most.
    if (fill > 1) o = std::min(o, ns * (1 - fill) / ((ns - 1) * fill));
    g = o >= 0 ? ((length - ns * ng * w) * o / ng) / (ns - 1) : w * o;
  }
  r.barWidth = w;
  r.groupGap = (length - double(ns - 1) * ng * g - double(ns) * ng * w) / ng;
  r.groupPitch = ns * w + (ns - 1) * g + r.groupGap;
  r.seriesPitch = g + w;
}

void stacks(OrdSpacingRecord& r, Graph& graph, double p, int ng, double length) {
  const GraphTypeBlock& type = graph.look.type;
  // Dual axes stand their two stacks side by side in each group.
  const int k = type.bDualAxes && !type.bipolar && !Is2DPareto(type.nGraphType) &&
                        type.nRiserLayout != KX_LAYOUT_ABSOLUTE
                    ? 2
                    : 1;
  const double u = length / ng / k;
  const bool overlapping = IsOverlappingBarsGraph(&graph);
  double fill = 1 - graph.look.risers.groupGapPercent / 100.0;
  if (overlapping) fill *= 2.0 / 3.0;
  double w = u * fill;
  // No setter lifts the cap, so it always holds.
  if ((overlapping || IsLipStickGraph(&graph)) && p > 0) w = std::min(w, kMostCappedBarPixels * p);
  r.barWidth = w;
  if (overlapping) {
    r.groupGap = k * (u - 1.5 * w);
    r.groupPitch = 1.5 * k * w + r.groupGap;
  } else {
    r.groupGap = k * (u - w);
    r.groupPitch = k * w + r.groupGap;
  }
  r.seriesPitch = 0;
}

double slotStart(const OrdSpacingRecord& r, int series, int group) {
  return r.startOffset + group * r.groupPitch + series * r.seriesPitch;
}

int16_t fromStart(const OrdSpacingRecord& r, double position) {
  const int16_t p = truncate16(position);
  return r.reverse == 1 ? wrap16(r.axisLength - p) : p;
}

// `overlapping`: a group's centre lies on its bars, and series 0 stands centred behind the others.
void barEdges(const OrdSpacingRecord& r, int series, int group, int secondStack, bool overlapping,
              double* low, double* high) {
  double x = slotStart(r, series, group);
  if (overlapping && series == 0) x += r.barWidth / 2;
  if (secondStack) x += r.barWidth;
  if (r.reverse == 1) {
    *high = r.axisLength - x;
    *low = *high - r.barWidth;
  } else {
    *low = x;
    *high = x + r.barWidth;
  }
}

// The distance of a slot's centre from the start of its group, as `centre` places it.
double offsetInGroup(const OrdSpacingRecord& r, int series) {
  if (series == -1 && r.groupPitch != 0) return r.groupPitch / 2;
  return r.startOffset + series * r.seriesPitch + r.barWidth / 2;
}

void centre(const OrdSpacingRecord& r, int series, int group, bool overlapping, int16_t* position) {
  double x = slotStart(r, series, group) + r.barWidth / 2;
  if (series == -1 && r.groupPitch != 0) {
    x = overlapping ? group * r.groupPitch + r.startOffset + r.barWidth / 2
                    : group * r.groupPitch + r.groupPitch / 2;
  }
  *position = fromStart(r, x);
}

}  // namespace

double ordCentreValue(const OrdSpacingRecord& spacing, int16_t series, int16_t group, double from,
                      double to) {
  const double length = spacing.axisLength, pitch = spacing.groupPitch;
  if (pitch <= 0 || length <= 0) return from;
  // Whole groups count exactly; the place within a group is kept to a billionth of a group, so that the
  // virtual units that the spacing was worked in leave no trace in the value.
  const double pitches = std::round(length / pitch);
  const double within = std::round(offsetInGroup(spacing, series) / pitch * 1e9) / 1e9;
  const double along = group + within;
  return from + (spacing.reverse == 1 ? pitches - along : along) * ((to - from) / pitches);
}

}  // namespace kx

using namespace kx;

KxResult InitOrdAxis(AxisRecord* axis, int16_t spacingMode, int16_t groups, int32_t reverse) {
  if (!axis) return E00_INVALID_NULL_ARG;
  const bool inSlots = spacingMode == 0 || spacingMode == 2;
  axis->fScaleMin = inSlots ? 0.5 : 1;
  axis->fScaleMax = inSlots ? groups + 0.5 : groups;
  axis->spacingMode = static_cast<CategorySpacing>(spacingMode);
  axis->nMajor = groups;
  axis->bOddSteps = 0;
  axis->fMajorStep = 1;
  axis->fFirstStep = axis->lastStep = 0;
  axis->calendarMonths = 0;
  if (reverse == 1) {
    axis->fFrom = axis->fScaleMax, axis->fTo = axis->fScaleMin;
    axis->pfnPos = NumAxisPosAutoDes;
  } else {
    axis->fFrom = axis->fScaleMin, axis->fTo = axis->fScaleMax;
    axis->pfnPos = NumAxisPosAutoAsc;
  }
  return E00_OK;
}

void SetOrdSpacing(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, OrdSpacingRecord* spacing,
                   int16_t series, int16_t groups, int16_t length, int32_t reverse) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!graph || !spacing) return;
  OrdSpacingRecord& r = *spacing;
  const int ns = std::max<int>(series, 1), ng = std::max<int>(groups, 1);
  const double p = pixelSize(env, *graph);
  if (graph->look.type.nRiserLayout == KX_LAYOUT_SIDE_BY_SIDE) {
    sideBySide(r, *graph, p, ns, ng, length);
  } else {
    stacks(r, *graph, p, ng, length);
  }
  r.axisLength = length;
  r.reverse = reverse;
  r.startOffset = r.groupGap / 2;
  r.areaMode = 0;
  // A last group without a first value leaves room for the bar behind.
  if (IsOverlappingBarsGraph(graph) && accessor) {
    AccSetCurSeries(*accessor, VisibleSeries(0));
    AccSetCurGroups(*accessor, VisibleGroup(ng - 1));
    double value = 0;
    if (AccQDItemAsReal(*accessor, &value, 0) != E00_OK) r.startOffset += r.barWidth / 4;
  }
}

int16_t SetAreaOrdSpacing(GraphPtr, OrdSpacingRecord* spacing, int16_t, int16_t points, int16_t,
                          int16_t length, int32_t reverse) {
  if (!spacing) return 1;
  const int n = std::max<int>(points, 2);
  spacing->groupGap = spacing->groupPitch = double(length) / (n - 1);
  spacing->seriesPitch = 0;
  spacing->startOffset = 0;
  spacing->areaMode = 1;
  spacing->axisLength = length;
  spacing->reverse = reverse;
  return 1;
}

void SetMarkerOrdSpacing(GraphPtr, OrdSpacingRecord* spacing, int16_t series, int16_t groups, int16_t spread,
                         int16_t length, int32_t reverse) {
  if (!spacing) return;
  const int ns = std::max<int>(series, 1), ng = std::max<int>(groups, 1);
  OrdSpacingRecord& r = *spacing;
  r.barWidth = 0;
  r.seriesPitch = ns > 1 ? double(int{length / ng / ns}) * spread / 100 : 0;
  r.groupGap = (length - double(ns - 1) * ng * r.seriesPitch) / ng;
  r.groupPitch = double(length) / ng;
  r.startOffset = r.groupGap / 2;
  r.areaMode = 0;
  r.axisLength = length;
  r.reverse = reverse;
}

void NumWhereOrd(const OrdSpacingRecord* spacing, int16_t series, int16_t group, int16_t* position) {
  if (spacing && position) centre(*spacing, series, group, false, position);
}

void NumWhereOrdOverlappingBar(const OrdSpacingRecord* spacing, int16_t series, int16_t group,
                               int16_t* position) {
  if (spacing && position) centre(*spacing, series, group, true, position);
}

void NumWhereOrdBar(const OrdSpacingRecord* spacing, int16_t series, int16_t group, int16_t secondStack,
                    double* low, double* high) {
  if (spacing && low && high) barEdges(*spacing, series, group, secondStack, false, low, high);
}

void NumWhereOrdBarOverlappingBar(const OrdSpacingRecord* spacing, int16_t series, int16_t group,
                                  int16_t secondStack, double* low, double* high) {
  if (spacing && low && high) barEdges(*spacing, series, group, secondStack, true, low, high);
}

void GetBaseLoc(const AxisSpace* space, int16_t* position) {
  if (!space || !position) return;
  const AxisRecord* axis = space->valueAxis;
  if (!axis) {
    *position = 0;
    return;
  }
  const double lo = axis->fScaleMin, hi = axis->fScaleMax, base = axis->baseValue;
  const bool stacked = space->riserLayout == KX_LAYOUT_STACKED || space->riserLayout == KX_LAYOUT_PERCENT;
  const bool logScale = space->valueData && space->valueData->bLogScale;
  double value = 0;
  if (lo <= base && base <= hi && base != 0 && !stacked) {
    value = base;
  } else if (!logScale && space->sumsStartMode == 0 && hi < 0 && base > hi) {
    // A scale wholly below 0 hangs its risers from its top. A logarithmic scale below 1, whose exponents are
    // below 0, stands them on its minimum as any other, so that a larger value has the longer riser.
    value = hi;
  } else if (logScale || space->sumsStartMode == 1 || lo > 0 || hi < 0) {
    value = lo;
  }
  NumWhere(value, axis->fFrom, axis->fTo, space->valueLength, position);
}

int16_t EntireOrdAxisAvailable(GraphPtr graph, DataAccessor* accessor) {
  if (!graph || !accessor) return 0;
  const uint16_t type = graph->look.type.nGraphType;
  const bool area = Is2DAreaGraph(type), line = Is2DLineGraph(type);
  if (!area && !line) return 0;
  // A series drawn as bars needs the slots.
  const uint16_t barLike = area ? 2 : 1;
  for (int s = 0; s < AccSeriesCountAbs(*accessor); ++s) {
    const uint16_t riserType = dataRecordOf(*accessor, AbsoluteSeries(s)).riserType;
    if (riserType != 0 && riserType == barLike) return 0;
  }
  return 1;
}

int16_t CanUseEntireOrdAxis(GraphPtr graph) {
  if (!graph) return 0;
  DataAccessor* accessor = AllocDataAccessor();
  if (!accessor) return 0;
  int16_t answer = 0;
  if (AccBindPath(graph->look.type.nGraphType, &graph->look, &graph->dataLook, accessor, &graph->storage) ==
      E00_OK) {
    answer = EntireOrdAxisAvailable(graph, accessor);
  }
  AccUnBindPath(&graph->look, &graph->dataLook, accessor, &graph->storage);
  FreeDataAccessor(accessor);
  return answer;
}
