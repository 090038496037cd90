// User lines, split markers and the more-data hints: what a host places on a 2D chart by value.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "charts/category/shared_passes.h"
#include "charts/series/user_marks.h"
#include "data/access/accessor.h"
#include "draw/draw.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "kxsdk/user_marks.h"

namespace kx {
namespace {

// Stands in both the series and the group place of a user line's id.
constexpr int16_t kUserLineSeries = -3;
constexpr int16_t kLabelGap = 310;  // between a linked pair's value labels and the plot box

// The marker shapes of the more-data arrows.
constexpr uint16_t kTriangleUp = 8, kTriangleDown = 16, kTriangleRight = 17, kTriangleLeft = 18;

// The graph's own marker looks, which detection nodes name in place of the copies that are drawn.
Looks markerLooks(const Graph& g) {
  return {.area = &g.qualityInfo.arOutline, .line = &g.qualityInfo.markerLine};
}

// A width that is as long on the device as the virtual height.
int16_t squareWidth(DrawEnv* env, int16_t height) { return dvScaleWidth(env, vdScaleHeight(env, height)); }

}  // namespace

bool isRadialChart(const Graph& graph) {
  return IsRadarChart(graph.look.type.nGraphType) != 0 || IsPolarChart(graph.look.type.nGraphType) != 0;
}

// Puts the offset from the low end into position. Equal ends are refused because such a range has
// no extent to divide by, and the finite tests keep NaN and infinity away from the 16-bit result.
bool placeBetween(double value, double low, double high, int32_t length, int16_t& position) {
  if (!std::isfinite(value) || !std::isfinite(low) || !std::isfinite(high) || low == high) return false;
  return NumWhereBounds(value, low, high, length, &position) == 0;
}

// Measures from the axis's start value to its end value, not from its minimum to its maximum, so
// offset 0 belongs to fFrom.
bool placeOnAxis(double value, const AxisRecord& axis, int32_t length, int16_t& position) {
  return placeBetween(value, axis.fFrom, axis.fTo, length, position);
}

// Converts a host value to axis units: on a logarithmic axis 1000 becomes 3, and 0 or less is
// refused. Without a data record the axis counts as linear. The output is set even when the answer
// is false, so the answer has to be tested.
bool axisValue(const AxisDataRecord* data, double value, double& placed) {
  placed = value;
  if (!data || data->bLogScale == 0) return std::isfinite(value);
  if (!(value > 0) || !std::isfinite(value)) return false;
  placed = std::log10(value);
  return true;
}

// Draws one line straight across the plot at a value. Nothing to draw, be it a missing argument or
// a value off the axis, is answered as success, so the caller goes on with its other lines.
Result ImageUserLine(Graph* graph, DataAccessor* accessor, DrawEnv* env, AxisSpace* space, uint32_t direction,
                     AxisRecord* axis, AxisDataRecord* data, double value, const LineInst* line,
                     uint16_t objectId) {
  if (!graph || !env || !axis || !line) return E00_OK;
  Graph& g = *graph;
  double placed = 0;
  if (!axisValue(data, value, placed)) return E00_OK;
  // Comes before the test of the space because the radial drawer is not given one; it gets the
  // value already in axis units.
  if (isRadialChart(g))
    return DoUserLineRadial(accessor, env, graph, axis, 0, g.look.polar.bPolyGrid, placed,
                            const_cast<LineInst*>(line), objectId);
  if (!space) return E00_OK;
  const Box& box = space->plotBox;
  // With direction 1 the axis runs up the plot and the line lies flat. For X lines the caller
  // passes the opposite direction, so the same code serves both.
  const bool vertical = direction == 1;
  int16_t at = 0;
  if (!placeOnAxis(placed, *axis, vertical ? xHeightOfBox(&box) : xWidthOfBox(&box), at)) return E00_OK;
  Point16 points[3];
  if (vertical) {
    const int16_t y = coordAt(box.bottom, at);
    points[0] = {box.left, y}, points[1] = {box.right, y};
  } else {
    const int16_t x = coordAt(box.left, at);
    points[0] = {x, box.top}, points[1] = {x, box.bottom};
  }
  size_t count = 2;
  // With the depth look the line gets a third point, its end moved by the depth offset, so that it
  // carries on into the depth. The array has room for exactly that.
  if (hasDepthLook(g)) {
    const Point16 shear = g.look.depth.ptDepthOffset;
    points[count++] = {coordAt(points[1].x, shear.x), coordAt(points[1].y, shear.y)};
  }
  return drawPolyline(*env, line, Points(points, count), {objectId, kUserLineSeries, kUserLineSeries});
}

// Marks one point by a horizontal and a vertical leg instead of two full lines. This is done only
// for direction 1 and only in the first axis space.
Result ImageLinkedXYUserLine(Graph* graph, DrawEnv* env, AxisSpace* const axes[4], uint32_t direction,
                             const UserLine& yLine, const UserLine& xLine, uint16_t objectId) {
  if (!graph || !env || !axes || direction != 1) return E00_OK;
  AxisSpace* space = axes[0];
  // Only a space with a numeric X axis marks a point; a category axis has no data record.
  if (!space || !space->ordData || !space->ordAxis || !space->valueAxis) return E00_OK;
  Graph& g = *graph;
  const Box& plot = space->plotBox;
  double yValue = 0, xValue = 0;
  int16_t yAt = 0, xAt = 0;
  // Both values must have a place. If either is off its axis, neither leg nor label is drawn.
  if (!axisValue(space->valueData, yLine.value, yValue) || !axisValue(space->ordData, xLine.value, xValue) ||
      !placeOnAxis(yValue, *space->valueAxis, xHeightOfBox(&plot), yAt) ||
      !placeOnAxis(xValue, *space->ordAxis, xWidthOfBox(&plot), xAt))
    return E00_OK;
  const int16_t y = coordAt(plot.bottom, yAt), x = coordAt(plot.left, xAt);
  // One stroke from the left edge to the point and down to the bottom edge. It is a single
  // polyline in the look of the Y line, so the line look of the X line is not used.
  const Point16 points[3] = {{plot.left, y}, {x, y}, {x, plot.bottom}};
  KX_TRY(drawPolyline(*env, &yLine.line, points, {objectId, kUserLineSeries, kUserLineSeries}));

  // The labels show the values themselves, also on a logarithmic axis.
  const int16_t pairId = static_cast<int16_t>(-3 - (objectId == KX_OBJ_USER_LINE1 ? 6 : 7));
  const uint32_t lcid = GetGraphLCID(graph);
  char text[KX_TEXT_SIZE] = {};
  uint16_t w = 0, h = 0;
  if ((yLine.flags & UserLine::kLabelValues) && space->valueData) {
    // The font is looked up under the same object, series and group ids that the label is drawn
    // with below; the two have to agree. In the X label the pair id stands in the group place
    // instead.
    FontInst* font = FixupIfLabelWasHilited(graph, KX_OBJ_Y1_LABEL, pairId, 0, &g.look.fonts.y1LabelFont);
    AxisDataRecord& data = *space->valueData;
    StdFormat(yLine.value, &data.labelFormat, data.nLabelFormat, text, lcid);
    Get2DTextSizeVirtual(env, font, text, 16000, 1, &w, &h);
    const int32_t right = plot.left - kLabelGap;
    // The box ends at the gap and is centred on the line's height. With the plot's left edge at
    // 2000 and a text 500 wide and 200 high, it runs from 1190 to 1690 and reaches 101 above and
    // below y.
    const Box box{coordAt(right, -w), coordAt(y, h / 2 + 1), coordAt(right, 0), coordAt(y, -(h / 2) - 1)};
    KX_TRY(drawLabel(*env, *font, box, text, {KX_OBJ_Y1_LABEL, pairId, 0}));
  }
  if ((xLine.flags & UserLine::kLabelValues) && g.look.axisX.pFont) {
    FontInst* font = FixupIfLabelWasHilited(graph, KX_OBJ_X_LABEL, 0, pairId, g.look.axisX.pFont);
    AxisDataRecord& data = *space->ordData;
    StdFormat(xLine.value, &data.labelFormat, data.nLabelFormat, text, lcid);
    Get2DTextSizeVirtual(env, font, text, 16000, 1, &w, &h);
    // The gap is divided by the device aspect here because it runs vertically; beside the plot it
    // is used as it is. The label hangs down from this height, centred on the point's X.
    const int32_t top = plot.bottom - static_cast<int32_t>(kLabelGap / GetDeviceAspect(env));
    const Box box{coordAt(x, -(w / 2) - 1), coordAt(top, 0), coordAt(x, w / 2 + 1), coordAt(top, -h)};
    KX_TRY(drawLabel(*env, *font, box, text, {KX_OBJ_X_LABEL, 0, pairId}));
  }
  return E00_OK;
}

// Draws one host marker and, if the graph asks for them, its text. firstValue lies along the value
// axis, or is the distance from the centre on a radial chart; secondValue lies along the X axis,
// or is the angle. A marker without a place is skipped without an error, text included.
Result DoSplitMarker(Graph* graph, DrawEnv* env, AxisSpace* const axes[4], const SplitMarker& marker,
                     uint16_t index, uint32_t direction) {
  if (!graph || !env || !axes) return E00_OK;
  Graph& g = *graph;
  AxisSpace* space = axes[marker.axisSpace != 0 ? 1 : 0];
  if (!space) return E00_OK;
  const uint16_t type = g.look.type.nGraphType;
  int16_t x = 0, y = 0;
  if (isRadialChart(g)) {
    // A radar chart puts its first category at angle 0.5 in, a polar chart at the angle itself.
    const double angle = marker.secondValue - (IsRadarChart(type) ? 0.5 : 0.0);
    if (!space->pointLoc || !std::isfinite(angle) || !std::isfinite(marker.firstValue) ||
        !space->pointLoc(space, angle, marker.firstValue, &x, &y))
      return E00_OK;
  } else {
    if (!space->valueAxis || !space->ordAxis) return E00_OK;
    double first = 0, second = 0;
    int16_t along = 0, across = 0;
    // A category axis has no data record, so its second value passes through axisValue unchanged.
    if (!axisValue(space->valueData, marker.firstValue, first) ||
        !axisValue(space->ordData, marker.secondValue, second) ||
        !placeOnAxis(first, *space->valueAxis, space->valueLength, along) ||
        !placeOnAxis(second, *space->ordAxis, space->ordLength, across))
      return E00_OK;
    const Box& plot = space->plotBox;
    const bool vertical = direction == 1;
    x = coordAt(plot.left, vertical ? across : along);
    y = coordAt(plot.bottom, vertical ? along : across);
  }
  // The size is cut to the 16-bit range before it is narrowed and then raised to at least 3 device
  // units. The height is worked out even for size 0, because the text below is placed from it.
  const int16_t h =
      std::max<int16_t>(static_cast<int16_t>(std::min<int>(marker.size, INT16_MAX)), dvScaleHeight(env, 3));
  const int16_t w = squareWidth(env, h);
  // A size of 0 leaves out the shape but not the text.
  if (marker.size != 0) {
    // The looks are changed on local copies, so the marker's own colour and missing outline do not
    // stay behind in the graph.
    AreaInst area = g.qualityInfo.arOutline;
    area.color.colorIndex = KX_COLOR_INDEX_DIRECT;
    setRgb(area.color, {marker.red, marker.green, marker.blue});
    LineInst line = g.qualityInfo.markerLine;
    line.color.colorIndex = KX_COLOR_INDEX_NONE;
    // Has to be alive during the DrawMarker call. The copies end with this block, so the detection
    // nodes must name the graph's looks and not theirs.
    const RecordedAs own(*env, markerLooks(g));
    const Box box = boxAround(x, y, w, h);
    KX_TRY(DrawMarker(env, graph, nullptr, marker.shape, &area, &line, &box, KX_OBJ_SPLIT_MARKER,
                      static_cast<int16_t>(index), -3, nullptr, 0));
  }
  if (g.splitMarkers.labelMode == SplitMarkerLabels::aboveMarker) {
    char text[sizeof marker.text];
    std::memcpy(text, marker.text, sizeof text);
    text[sizeof text - 1] = '\0';  // the host need not end it
    const FontInst& font = g.look.fonts.fntDataText;
    uint16_t tw = 0, th = 0;
    Get2DTextSizeVirtual(env, &font, text, 16000, 1, &tw, &th);
    // The text starts 100 units above the upper edge of the marker and is centred on its X.
    const int32_t bottom = y + h / 2 + 100;
    const Box box{coordAt(x, -(tw / 2)), coordAt(bottom, th + 1), coordAt(x, tw / 2 + 1), coordAt(bottom, 0)};
    KX_TRY(drawLabel(*env, font, box, text, {KX_OBJ_NONE, static_cast<int16_t>(index), -3}));
  }
  return E00_OK;
}

// Draws rows or columns of three shrinking arrows that show there is more data beyond an end of
// the plot. Both ends can be asked for at once; their arrows are told apart by the group id.
Result DoMoreData(Graph* graph, DrawEnv* env, uint32_t direction) {
  if (!graph || !env) return E00_OK;
  Graph& g = *graph;
  const uint16_t flags = g.plot.moreDataHints;
  const bool atFarEnd = flags & PlotOptions::kMoreAtFarEnd, atNearEnd = flags & PlotOptions::kMoreAtNearEnd;
  if (!atFarEnd && !atNearEnd) return E00_OK;

  uint16_t tw = 0, th = 0;
  // The size of one digit in the Y1 label font is the unit for the distances from the frame, so
  // they grow with the labels.
  Get2DTextSizeVirtual(env, &g.look.fonts.y1LabelFont, "0", 16000, 1, &tw, &th);
  AreaInst area = g.qualityInfo.arOutline;
  area.color.colorIndex = KX_COLOR_INDEX_DIRECT;
  setRgb(area.color, {0x6600, 0x6600, 0x9900});
  LineInst line = g.qualityInfo.markerLine;
  line.color.colorIndex = KX_COLOR_INDEX_DIRECT;
  setRgb(line.color, {0xA000, 0xA000, 0xA000});
  const RecordedAs own(*env, markerLooks(g));

  // Whole-number division from left to right gives heights of 900, 639 and 447.
  constexpr int16_t kHeights[3] = {900, 900 * 71 / 100, 900 * 71 / 100 * 7 / 10};
  int16_t widths[3];
  for (int i = 0; i < 3; ++i) widths[i] = squareWidth(env, kHeights[i]);
  // Draws arrow i centred on the given point. The arrow number goes into the series place of the
  // id, and the group is 0 for arrows pointing right or up and 1 for left or down.
  auto arrow = [&](uint16_t shape, int group, int i, int32_t cx, int32_t cy) {
    const Box box = boxAround(cx, cy, widths[i], kHeights[i]);
    return DrawMarker(env, graph, nullptr, shape, &area, &line, &box, KX_OBJ_MORE_DATA_HINT,
                      static_cast<int16_t>(i), static_cast<int16_t>(group), nullptr, 0);
  };

  const Box& frame = g.look.boxPlotFrame;
  const uint16_t type = g.look.type.nGraphType;
  const bool pie = Is2DPie(type) != 0;
  const bool pointChart = Is2DScatterGraph(type) != 0 || Is2DBubbleGraph(type) != 0;
  // Here the ends of the data lie left and right. The radial, pie and point charts take this
  // layout whatever the direction.
  if (direction == 1 || isRadialChart(g) || pie || pointChart) {
    // A row of arrows below the frame, centred on the height of the first.
    const int32_t top = frame.bottom - (pointChart ? 3 * th / 2 : pie ? -th : th);
    const int32_t cy = top - kHeights[0] / 2;
    if (atFarEnd) {
      // A pie's arrows begin inside the frame, the others one digit width outside it. left is the
      // left edge of the next arrow, and the smaller ones share the centre height of the first.
      int32_t left = pie ? frame.right - tw - 2 * widths[0] : frame.right + tw;
      const int16_t gaps[2] = {dvScaleWidth(env, 2), dvScaleWidth(env, 3)};
      for (int i = 0; i < 3; ++i) {
        KX_TRY(arrow(kTriangleRight, 0, i, left + widths[i] / 2, cy));
        // There are two gaps for three arrows, so the step is left out after the last one; gaps
        // has no third entry.
        if (i < 2) left += widths[i] + gaps[i];
      }
    }
    if (atNearEnd) {
      // Mirrors the row above: right is the right edge of the next arrow and moves outwards to the
      // left.
      int32_t right = pie ? frame.left + tw + 2 * widths[0] : frame.left - tw;
      const int16_t gap = dvScaleWidth(env, 2);
      for (int i = 0; i < 3; ++i) {
        KX_TRY(arrow(kTriangleLeft, 1, i, right - widths[i] / 2, cy));
        right -= widths[i] + gap;
      }
    }
    return E00_OK;
  }
  // Horizontal category charts: a column of arrows left of the frame, centred on the first.
  const int32_t cx = frame.left - 3 * tw / 2 - widths[0] / 2;
  const int16_t gap = dvScaleHeight(env, 2);
  if (atNearEnd) {
    // In this layout the near end is at the top, so its arrows point up and stack upwards from
    // half a digit height above the frame; those of the far end go down from below it.
    int32_t bottom = frame.top + th / 2;
    for (int i = 0; i < 3; ++i) {
      KX_TRY(arrow(kTriangleUp, 0, i, cx, bottom + kHeights[i] / 2));
      bottom += kHeights[i] + gap;
    }
  }
  if (atFarEnd) {
    int32_t top = frame.bottom - th / 2;
    for (int i = 0; i < 3; ++i) {
      KX_TRY(arrow(kTriangleDown, 1, i, cx, top - kHeights[i] / 2));
      top -= kHeights[i] + gap;
    }
  }
  return E00_OK;
}

namespace {

// The host's user lines: the linked pairs, then the single lines of Y1, of Y2 and of X, which runs across the
// other direction. The first failure ends them.
Result drawUserLines(Graph& g, DrawEnv* env, DataAccessor* accessor, AxisSpace* const axes[4],
                     uint32_t direction) {
  const bool radial = isRadialChart(g);
  // Lines taken up by a pair, which the loop over the single lines must leave out.
  bool inPair[kUserLineCount] = {};
  if (!radial) {
    // A pair needs the link flag on both lines, the first on Y1 and the second on X. If one
    // condition fails, the two are drawn as single lines.
    auto linked = [&](int y, int x) {
      const UserLine &a = g.aUserLine[y], &b = g.aUserLine[x];
      return (a.flags & UserLine::kLinked) && a.axis == UserLineAxis::y1 && (b.flags & UserLine::kLinked) &&
             b.axis == UserLineAxis::x;
    };
    for (int pair = 0; pair < 2; ++pair) {
      if (!linked(pair, pair + 2)) continue;
      // Set before drawing and whatever comes of it: a pair that ImageLinkedXYUserLine passes over
      // does not come back as two single lines.
      inPair[pair] = inPair[pair + 2] = true;
      KX_TRY(ImageLinkedXYUserLine(&g, env, axes, direction, g.aUserLine[pair], g.aUserLine[pair + 2],
                                   static_cast<uint16_t>(KX_OBJ_USER_LINE1 + pair)));
    }
  }
  const UserLineAxis order[3] = {UserLineAxis::y1, UserLineAxis::y2, UserLineAxis::x};
  for (const UserLineAxis axis : order) {
    // On a radial chart only the Y1 lines are drawn; Y1 comes first in the order, so the loop can
    // stop here.
    if (radial && axis != UserLineAxis::y1) break;
    // X lines use the first space, as Y1 lines do; only Y2 takes the second.
    AxisSpace* space = axes[axis == UserLineAxis::y2 ? 1 : 0];
    if (!space) continue;
    const bool across = axis == UserLineAxis::x;
    AxisRecord* record = across ? space->ordAxis : space->valueAxis;
    AxisDataRecord* data = across ? space->ordData : space->valueData;
    // An X line stands across the value lines, so 1 becomes 0 and anything else becomes 1.
    // ImageUserLine then measures along the X axis's side of the plot box.
    const uint32_t lineDirection = across ? (direction != 1 ? 1u : 0u) : direction;
    for (int i = 0; i < kUserLineCount; ++i) {
      const UserLine& line = g.aUserLine[i];
      if (line.flags == 0 || line.axis != axis || inPair[i]) continue;
      // The object id follows the line's index in the graph, not the order of drawing, so a line
      // keeps its id when others are turned off.
      KX_TRY(ImageUserLine(&g, accessor, env, space, lineDirection, record, data, line.value, &line.line,
                           static_cast<uint16_t>(KX_OBJ_USER_LINE1 + i)));
    }
  }
  return E00_OK;
}

}  // namespace

// A failed user line ends the user lines only: the split markers and the more-data hints are drawn still,
// and the first failure is the answer.
KxResult DoUserLines(Graph* graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const axes[4],
                     uint32_t direction) {
  if (!graph || !env || !axes) return E00_OK;
  Graph& g = *graph;
  Result answer = drawUserLines(g, env, accessor, axes, direction);
  const VarArray<SplitMarker>& markers = g.splitMarkers.items;
  // Markers are numbered by their place in the list, so hidden ones keep their numbers and the ids
  // of the rest do not shift.
  for (size_t i = 0; i < markers.size(); ++i)
    if (markers[i].shown != 0)
      keepFirstFailure(answer,
                       DoSplitMarker(graph, env, axes, markers[i], static_cast<uint16_t>(i), direction));
  keepFirstFailure(answer, DoMoreData(graph, env, direction));
  return answer;
}

}  // namespace kx

KxResult AggregationLine(void*, void*, void*, uint16_t) { return E00_OK; }

// Reads an item's value and works out its X from the category layout. Answers 1 if there is an
// item and 0 if not, with y then set to 0. It moves the accessor's current node as it goes.
int16_t GetQDRValuePreCalc(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                           double* x, double* y) {
  using namespace kx;
  if (!accessor || !y) return 0;
  *y = 0;
  if (AccSetCurNode(*accessor, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  double value = 0;
  if (AccQDItemAsReal(*accessor, &value, 0) != E00_OK) return 0;
  *y = value;
  // X is optional: without a space, a target or an X axis it is left untouched, and the answer is
  // still 1.
  if (space && x && space->ordAxis) {
    int16_t category = 0;
    NumWhereOrd(&space->spacing, static_cast<int16_t>(series), static_cast<int16_t>(group), &category);
    // The category's position is a distance along the axis, turned back here into an axis value by
    // its share of the length. At 250 of 1000 on an axis from 0 to 10, X is 2.5. An axis of length
    // 0 gives the start value instead of a division by 0.
    const double low = space->ordAxis->fFrom, high = space->ordAxis->fTo;
    *x = space->ordLength != 0 ? low + double(category) / space->ordLength * (high - low) : low;
  }
  return 1;
}
