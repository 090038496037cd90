// A category axis beside its plot: its grid lines and axis lines, and its labels.
#include "axes/category_axis.h"

#include <cmath>
#include <cstdlib>

#include "axes/along_across.h"
#include "axes/axis_labels.h"
#include "axes/category_labels.h"
#include "axes/grid_lines.h"
#include "axes/numeric_labels.h"
#include "data/access/accessor.h"
#include "draw/text_sizes.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

bool drawsLow(AxisSide side) { return side == AxisSide::low || side == AxisSide::both; }
bool drawsHigh(AxisSide side) { return side == AxisSide::high || side == AxisSide::both; }

bool stepsThroughLabels(const AxisRecord& axis) {
  return axis.nLabelLayout == LabelLayout::manualStep || axis.nLabelLayout == LabelLayout::automaticStep;
}

int categoryCount(DataAccessor* accessor, int32_t which) {
  if (!accessor) return 0;
  return which == 1 ? AccSeriesCount(*accessor) : AccGroupsCount(*accessor);
}

// The labels of the axis as its label layout asks, with the first category on top of a vertical axis.
// A histogram's bin labels are numbers that count up from the axis start, as its bins do (the sideways
// histogram counts its bins from the bottom), so they are not turned over. Null when a list cannot be built.
ScaleLabels* buildOrdLabels(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                            int16_t length, int32_t orientation, int32_t which, bool numeric) {
  ScaleLabels* list = nullptr;
  if (numeric) {
    AxisDataRecord& data = graph->dataLook.dataX;
    list = BuildNumScaleLabels(graph, accessor, &graph->look.axisX, length, data.bLogScale, data.nLabelFormat,
                               &data.labelFormat);
  } else {
    list = buildCategoryAxisLabels(env, graph, accessor, *axis, length, which, orientation,
                                   OtherLayouts::everyLabel);
  }
  if (!list) return nullptr;
  axis->nMajor = wrap16(std::max(list->count - 1, 0));
  if (!numeric && AlongAcross::of(orientation).vertical && list->positions)
    for (int i = 0; i < axis->nMajor; ++i) list->positions[i] = wrap16(length - list->positions[i]);
  return list;
}

bool hasFewEnoughLabels(const AxisRecord& axis) {
  return axis.nMajor >= 1 && axis.nMajor <= kMostCategoryLabels;
}

// The grid lines of one category axis: each goes across the plot at a place along the axis, and the first
// failure stops the rest.
struct OrdGridPass {
  DrawEnv* env;
  GraphPtr graph;
  AxisRecord& axis;
  int32_t orientation;
  int16_t low, high, start;
  Result r = E00_OK;

  // A line at `at` (truncated; 0 means none) from the axis start.
  void line(GridLineRecord* grid, double at, int index, int group) {
    const int16_t l = truncate16(at);
    if (l == 0 || r != E00_OK) return;
    r = DrawNumGridLine(env, graph, grid, static_cast<int16_t>(axis.side), wrap16(l + start), low, high,
                        orientation, wrap16(index), wrap16(group));
  }
};

// The distance of one category, which runs downwards on a vertical axis. A lone label has no neighbour to
// measure by, so the axis gives it.
double categoryPitch(const AxisRecord& axis, const ScaleLabels& list, int lines, int divisor, int n,
                     int axisLength, bool vertical) {
  if (list.count > lines + 1) return double(list.positions[lines] - list.positions[0]) / divisor;
  const bool centred = axis.spacingMode != CategorySpacing::edgeToEdge;
  const double pitch = centred ? double(axisLength) / n : double(axisLength) / (n - 1);
  return vertical ? -pitch : pitch;
}

// Minor lines spread evenly between the major lines, from the first one both ways; every (m + 1)-th falls on
// a major line and is left out.
void drawSpreadMinorLines(OrdGridPass& pass, int first, double gap, int n, double pitch, int axisLength) {
  const int m = pass.axis.nMinor;
  const auto spread = [&](int k) { return static_cast<int>(std::trunc(gap * k / (m + 1))); };
  for (int k = 1; pass.r == E00_OK && first - spread(k) > 1; ++k)
    if (k % (m + 1) != 0) pass.line(&pass.axis.minor, first - spread(k), k + 1001, k);
  const int far = n * std::abs(static_cast<int>(std::trunc(pitch)));
  for (int k = 1; pass.r == E00_OK && first + spread(k) < far && first + spread(k) < axisLength; ++k)
    if (k % (m + 1) != 0) pass.line(&pass.axis.minor, first + spread(k), k + 1001, k);
}

}  // namespace

KxResult DoOrdGridLines(const uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                        AxisRecord* axis, const ScaleLabels* list, int32_t which, int32_t orientation,
                        int16_t linesPerLabel, uint16_t low, uint16_t high, int16_t start, int16_t end) {
  if (!env || !graph || !axis || !list || !list->positions) return E00_OK;
  const int axisLength = std::abs(end - start);
  const int n = categoryCount(accessor, which);
  if (n < 2) return E00_OK;
  const int lines = std::max<int16_t>(linesPerLabel, 1);
  const bool stepped = stepsThroughLabels(*axis);
  const int skip = std::max<int16_t>(axis->nLabelStep, 1);
  const int s = firstLabelledCategory(*axis, n);
  const bool firstShown = !edgeLabels || edgeLabels[0];
  const bool lastShown = !edgeLabels || edgeLabels[1];

  const double pitch = categoryPitch(*axis, *list, lines, stepped ? skip : 1, n, axisLength,
                                     AlongAcross::of(orientation).vertical);
  double pos = list->positions[0];
  if (stepped && s > 0) pos -= s * pitch;
  if (pos < 0) pos = list->positions[0];

  OrdGridPass pass{env, graph, *axis, orientation, wrap16(low), wrap16(high), start};
  const bool majors = hasFewEnoughLabels(*axis);
  const GridPlacement placement = skip < 2 ? axis->majorPlacement : GridPlacement::atCategories;
  const bool minorsAtCategories = (axis->wFlags & kShowMinorGrid) && axis->nMinor >= 1 &&
                                  (axis->minorPlacement == GridPlacement::atCategories ||
                                   axis->minorPlacement == GridPlacement::betweenCategories);
  const int superEvery = axis->superInterval + 1;
  int counted = 0, first = 0;
  double gap = 0;
  for (int i = 0; i < n && pass.r == E00_OK; ++i, pos += pitch) {
    if (majors) {
      double at = pos;
      bool drawn = true;
      if (placement == GridPlacement::atCategories) {
        drawn = skip < 2 || (i + skip - s) % skip == 0;
      } else if (placement == GridPlacement::betweenCategories) {
        at = pos + pitch / 2;
        drawn = i < n - 1;
      }
      const int16_t l = truncate16(at);
      if (drawn && l != 0) {
        ++counted;
        if (counted == 1) first = l;
        if (counted == 2) gap = std::abs(l - first);
        if ((axis->wFlags & kShowSuperGrid) && axis->superInterval >= 1) {
          if (counted % superEvery == 0) pass.line(&axis->super, at, i + 1, i);
        } else if (axis->wFlags & kShowMajorGrid) {
          const bool hidden = (i == 0 && !firstShown) || (i + skip >= n && !lastShown);
          if (!hidden) pass.line(&axis->major, at, i + 1, i);
        }
      }
    }
    if (minorsAtCategories) {
      if (axis->minorPlacement == GridPlacement::atCategories)
        pass.line(&axis->minor, pos, i + 1001, i);
      else if (i < n - 1)
        pass.line(&axis->minor, pos + pitch / 2, i + 1001, i);
    }
  }

  // Spread minor lines closer than one unit would fall on each other, and a count near 32767 would draw
  // hundreds of millions of them: then there are none.
  const double minorSpacing = gap / (double(axis->nMinor) + 1);
  if ((axis->wFlags & kShowMinorGrid) && axis->nMinor >= 1 &&
      axis->minorPlacement == GridPlacement::automatic && first && std::isfinite(minorSpacing) &&
      minorSpacing >= 1 && pass.r == E00_OK)
    drawSpreadMinorLines(pass, first, gap, n, pitch, axisLength);
  return pass.r;
}

KxResult DrawOrdAxisWithin(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                           AxisRecord* axis, Box* plotBox, const Box& gridBox, int16_t labelRoom,
                           int32_t orientation, uint32_t which) {
  if (!env || !graph || !accessor || !axis || !plotBox) return E00_INVALID_NULL_ARG;
  if (axis->wFlags == 0) return E00_OK;
  if (IsTesmarMDData(*accessor) && GetHighLightCount(graph) == 0)
    return DoTesmarMDOrdAxis(env, graph, accessor, axis, plotBox, labelRoom, orientation, which);

  const AlongAcross map = AlongAcross::of(orientation);
  const int16_t start = map.alongStart(gridBox), end = map.alongEnd(gridBox);
  ScaleLabels* list = buildOrdLabels(env, graph, accessor, axis, wrap16(end - start), orientation,
                                     static_cast<int32_t>(which), false);
  if (!list) return E00_MEM_ERROR;
  Result r = E00_OK;
  if (hasFewEnoughLabels(*axis))
    r = DoOrdGridLines(edgeLabels, env, graph, accessor, axis, list, static_cast<int32_t>(which), orientation,
                       1, static_cast<uint16_t>(map.acrossLow(gridBox)),
                       static_cast<uint16_t>(map.acrossHigh(gridBox)), start, end);
  DestroyScaleLabels(list);
  if (r == E00_OK) r = DoAxisBodyLine(env, graph, axis, plotBox, orientation);
  return r;
}

bool drawsCategoryLabels(const AxisRecord& axis, const ScaleLabels& list) {
  if (hasFewEnoughLabels(axis)) return true;
  if (axis.nMajor < 1 || !list.texts) return false;
  CategoryNames names;
  for (int i = 0; i < axis.nMajor && i < labelsIn(list); ++i)
    if (!names.fewEnoughWith(list.texts[i])) return false;
  return names.count() > 0;
}

}  // namespace kx

namespace kx {

namespace {

// DoOrdLabels in the pass given, on a device bound to the graph. The nested category axis of groups in
// levels draws its labels with its lines and brackets, and is not placed ahead.
Result ordLabelsInPass(AxisLabelPass pass, uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph,
                       DataAccessor* accessor, AxisRecord* axis, Box* plotBox, int16_t labelRoom,
                       int32_t orientation, uint32_t which) {
  if (!env || !graph || !accessor || !axis || !plotBox) return E00_INVALID_NULL_ARG;
  if (axis->wFlags == 0) return E00_OK;
  // The automatic skip measures every label, and the labels are measured again as they are drawn, on each
  // side: a text measured the same way twice is measured once.
  const TextSizeScope sizes(env);
  if (IsTesmarMDData(*accessor))
    return pass == AxisLabelPass::draw
               ? DoTesmarMDOrdAxis(env, graph, accessor, axis, plotBox, labelRoom, orientation, which)
               : Result{E00_OK};

  const AlongAcross map = AlongAcross::of(orientation);
  const int16_t start = map.alongStart(*plotBox), end = map.alongEnd(*plotBox);
  const bool histogram = Is2DHistogram(graph->look.type.nGraphType) != 0;
  ScaleLabels* list = buildOrdLabels(env, graph, accessor, axis, wrap16(end - start), orientation,
                                     static_cast<int32_t>(which), histogram);
  if (!list) return E00_MEM_ERROR;
  const ScopeExit destroyList([list] { DestroyScaleLabels(list); });
  Result r = E00_OK;
  if (!drawsCategoryLabels(*axis, *list) || !(axis->wFlags & kShowAxisLabels)) return r;
  if (drawsLow(axis->side))
    r = axisLabelsInPass(pass, edgeLabels, env, graph, axis->pFont, axis, 0, plotBox, list, orientation, 1,
                         accessor, 1);
  if (r == E00_OK && drawsHigh(axis->side)) {
    // The far row is named as the second category axis's labels.
    const ScopedValue<uint16_t> secondAxis(axis->idLabels, KX_OBJ_CATEGORY2_LABEL);
    r = axisLabelsInPass(pass, edgeLabels, env, graph, axis->pFont, axis, 1, plotBox, list, orientation, 1,
                         accessor, 1);
  }
  return r;
}

}  // namespace

KxResult PlaceOrdLabels(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                        AxisRecord* axis, Box* labelBox, int32_t orientation, DrawnAxisLabels& kept,
                        Vector<Box>& boxes) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  const size_t earlier = kept.boxes().size();
  const Result result = ordLabelsInPass(AxisLabelPass::place, edgeLabels, env, graph, accessor, axis,
                                        labelBox, 0, orientation, 0);
  for (const Box& box : kept.takeFrom(earlier)) boxes.push_back(box);
  return result;
}

std::optional<TurnedInkReach> TurnedOrdLabelsReach(DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                                                   const AxisRecord& axis, const FontInst& font,
                                                   const Box& labelBox) {
  AxisRecord placed = axis;
  FontInst drawn = font;
  placed.pFont = &drawn;
  placed.side = AxisSide::low;
  Box box = labelBox;
  uint16_t edgeLabels[2] = {1, 1};
  const TurnedLabelsReach reach;
  if (ordLabelsInPass(AxisLabelPass::place, edgeLabels, env, graph, accessor, &placed, &box, 0, 0, 0) !=
          E00_OK ||
      !reach.any())
    return std::nullopt;
  Rect picture{};
  DEGetDestRect(env, &picture);
  // The foot between whole device units, as far down in virtual units as the units about it map.
  const double inkFoot = reach.foot(), under = std::floor(inkFoot);
  Point corner{saturate<int32_t>(std::floor(reach.left())), saturate<int32_t>(under)};
  Point below{0, saturate<int32_t>(under) + 1};
  Point boxFoot{0, saturate<int32_t>(std::ceil(reach.boxFoot()))}, foot{0, picture.bottom};
  // The rightmost ink as far as the picture's right, and what reaches past it as a width, which a point past
  // the picture would not keep.
  const auto inkRight = saturate<int32_t>(std::ceil(reach.right()));
  Point rightmost{std::min(inkRight, picture.right), 0};
  for (Point* p : {&corner, &below, &boxFoot, &foot, &rightmost}) dvPoint(env, p);
  const auto inkY = saturate<int32_t>(std::floor(corner.y + (inkFoot - under) * (below.y - corner.y)));
  const int32_t past = dvScaleWidth(env, saturate<int16_t>(std::max(0, inkRight - picture.right)));
  return TurnedInkReach{corner.x, rightmost.x + past, inkY, boxFoot.y, foot.y};
}

}  // namespace kx

using namespace kx;

KxResult DoOrdAxis(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                   AxisRecord* axis, Box* plotBox, int16_t labelRoom, int32_t orientation, uint32_t which) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!plotBox) return E00_INVALID_NULL_ARG;
  return DrawOrdAxisWithin(edgeLabels, env, graph, accessor, axis, plotBox, *plotBox, labelRoom, orientation,
                           which);
}

KxResult DoOrdLabels(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                     AxisRecord* axis, Box* plotBox, int16_t labelRoom, int32_t orientation, uint32_t which) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return ordLabelsInPass(AxisLabelPass::draw, edgeLabels, env, graph, accessor, axis, plotBox, labelRoom,
                         orientation, which);
}
