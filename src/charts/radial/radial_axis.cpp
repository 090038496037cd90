// The radial value axis of radar and polar charts: rings or spoke polygons at the ticks, tick marks along
// every spoke, the tick labels beside the axis or in a column at the left, and the axis line.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "charts/radial/radial_axes.h"
#include "data/access/accessor.h"
#include "draw/label_placement.h"
#include "graph/device_binding.h"
#include "kxsdk/axes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/layout_utilities.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr double kGridLength = 20000;
constexpr uint16_t kMajorRing[2] = {KX_OBJ_Y1_MAJOR_GRID, KX_OBJ_Y2_MAJOR_GRID},
                   kMinorRing[2] = {KX_OBJ_Y1_MINOR_GRID, KX_OBJ_Y2_MINOR_GRID};

bool isGridStyle(GridStyle s) { return s == GridStyle::line || s == GridStyle::extendedLine; }
bool isTickStyle(GridStyle s) {
  return s == GridStyle::innerTicks || s == GridStyle::outerTicks || s == GridStyle::crossingTicks;
}

// The spokes of the chart: one per angle interval of a polar chart, one per group of a radar.
int spokesOf(Graph& g, DataAccessor* acc) {
  return g.look.type.nGraphType == KX_TYPE_POLAR ? g.look.axisX.nMajor + 1 : AccGroupsCount(*acc);
}
bool angularGridShown(Graph& g) {
  const AxisRecord& a = g.look.type.nGraphType == KX_TYPE_POLAR ? g.look.axisX : g.look.axisOrd;
  return (a.wFlags & kShowMajorGrid) != 0;
}

}  // namespace

// The ticks and labels over `length`; the grid and the scale take the same builder, so that each ring has
// its label.
static LabelList buildScale(Graph* graph, DataAccessor* accessor, AxisRecord* axis, AxisDataRecord* data,
                            double length) {
  return LabelList(axis->bOddSteps ? BuildOddNumScaleLabels(graph, accessor, axis, length, data->bLogScale,
                                                            data->nLabelFormat, &data->labelFormat)
                                   : BuildNumScaleLabels(graph, accessor, axis, length, data->bLogScale,
                                                         data->nLabelFormat, &data->labelFormat));
}

Result DrawRing(DrawEnv* env, Graph* graph, DataAccessor* accessor, const RoundFrame& f, double fraction,
                bool polygon, const LineInst* line, uint16_t objectId, int16_t series, int16_t group) {
  // Without an area the ring is an outline on every device, and a click inside it finds what lies under it.
  if (!polygon)
    return DrawEllipse(env, nullptr, line, saturate<int16_t>(std::trunc(f.cx - fraction * f.rx)),
                       saturate<int16_t>(std::trunc(f.cy + fraction * f.ry)),
                       saturate<int16_t>(std::trunc(f.cx + fraction * f.rx)),
                       saturate<int16_t>(std::trunc(f.cy - fraction * f.ry)), objectId, series, group,
                       nullptr, 0);
  const int16_t frame[4] = {f.circle.left, f.circle.top, f.circle.right, f.circle.bottom};
  Point16* points = nullptr;
  uint16_t count = 0;
  if (GetSpokePolygon(graph, accessor, frame, fraction, &points, &count) != E00_OK || !points)
    return E00_MEM_ERROR;
  const ScopeExit release([&] { freeBlock(points); });
  AreaInst hollow{};
  hollow.color.colorIndex = KX_COLOR_INDEX_NONE;
  return DrawPolyline(env, &hollow, line, nullptr, static_cast<int16_t>(count), points, objectId, series,
                      group, nullptr, 0);
}

Result DrawRadialGrid(DataAccessor* accessor, DrawEnv* env, Graph* graph, const AxisRecord* axis,
                      const ScaleLabels* list, int16_t secondAxis, bool polygon) {
  const RoundFrame f = FrameOfPlot(env, *graph, graph->look.boxPlotFrame, 0);
  const int which = secondAxis ? 1 : 0;
  int k = 0;
  if ((axis->wFlags & kShowMajorGrid) && isGridStyle(axis->major.style)) {
    const LineInst* line = &lineSlot(*graph, axis->major.lineSlot);
    for (int i = 0; i <= axis->nMajor + 1; ++i) {
      k = i + 1;
      const double share = list->tickPositions[i] / kGridLength;
      if (!(share > 0 && share <= 1)) continue;
      const int16_t id = static_cast<int16_t>(-3 - k);
      KX_TRY(DrawRing(env, graph, accessor, f, share, polygon, line, kMajorRing[which], id, id));
    }
  }
  if ((axis->wFlags & kShowMinorGrid) && isGridStyle(axis->minor.style)) {
    const double range = axis->fScaleMax - axis->fScaleMin;
    const double d = range > 0 ? axis->fMajorStep / range / (axis->nMinor + 1) : 0;
    if (!(d > 0)) return E00_OK;
    const LineInst* line = &lineSlot(*graph, axis->minor.lineSlot);
    for (int i = 0; i <= axis->nMajor; ++i) {
      const double f0 = list->tickPositions[i] / kGridLength, f1 = list->tickPositions[i + 1] / kGridLength;
      for (double share = f0 + d; share > f0 + d / 4 && share < f1 - d / 4; share += d) {
        ++k;
        const int16_t id = static_cast<int16_t>(-3 - k);
        KX_TRY(DrawRing(env, graph, accessor, f, share, polygon, line, kMinorRing[which], id, id));
      }
    }
  }
  return E00_OK;
}

Rect GetRadialTickRect(const Box& circle, int16_t degrees, Point p, int32_t style, int16_t half) {
  int32_t a = degrees % 360;
  if (a < 0) a += 360;
  const int q = a < 90 ? 1 : a < 180 ? 2 : a < 270 ? 3 : 4;
  const int32_t width = circle.right - circle.left;
  const int16_t h = width == 0
                        ? int16_t{1}
                        : saturate<int16_t>(std::trunc(double(half) * (circle.top - circle.bottom) / width));
  const int32_t b = q == 1 || q == 4 ? a + 90 : a - 90;
  Point e{};
  FindPtFromAngle(static_cast<int16_t>(((b % 360) + 360) % 360), half, h, &e);
  const int32_t dx = std::abs(e.x), dy = std::abs(e.y);
  Rect out{};
  switch (q) {
    case 1: out = {p.x - dx, p.y + dy, p.x + dx, p.y - dy}; break;
    case 2: out = {p.x - dx, p.y - dy, p.x + dx, p.y + dy}; break;
    case 3: out = {p.x + dx, p.y - dy, p.x - dx, p.y + dy}; break;
    default: out = {p.x + dx, p.y + dy, p.x - dx, p.y - dy}; break;
  }
  if (style == static_cast<int32_t>(GridStyle::innerTicks)) out.left = p.x, out.top = p.y;
  if (style == static_cast<int32_t>(GridStyle::outerTicks)) out.right = p.x, out.bottom = p.y;
  return out;
}

namespace {

struct Scale {
  DataAccessor* acc;
  DrawEnv* env;
  Graph* graph;
  AxisRecord* axis;
  RoundFrame f;
  int16_t angle;  // Of the axis, in whole degrees.
  Point end;      // Its far end, relative to the centre.
  double length;
  int32_t markerReach;  // Half the largest marker of a series that may stand on the axis, 0 for none.
  int32_t lineReach;    // How far a label's side keeps off the axis's own line, 0 where none is drawn.

  Point along(double share, const Point& e) const {
    return {f.cx + static_cast<int32_t>(std::trunc(share * e.x)),
            f.cy + static_cast<int32_t>(std::trunc(share * e.y))};
  }

  Result tick(const GridLineRecord& look, int32_t degrees, const Point& e, double share, int16_t half,
              int id) const {
    const Rect t = GetRadialTickRect(f.circle, static_cast<int16_t>(degrees), along(share, e),
                                     static_cast<int32_t>(look.style), half);
    const int16_t ids = static_cast<int16_t>(-3 - id);
    LineInst* line = FixupIfLineWasHilited(graph, look.objectId, ids, 0, &lineSlot(*graph, look.lineSlot));
    return DrawLine(env, line, saturate<int16_t>(t.left), saturate<int16_t>(t.top),
                    saturate<int16_t>(t.right), saturate<int16_t>(t.bottom), look.objectId, ids, ids, nullptr,
                    0);
  }

  // The tick on the axis and, when the angular grid is shown, the same on every other spoke.
  Result ticks(const GridLineRecord& look, double share, int16_t half, int id) const {
    KX_TRY(tick(look, angle, end, share, half, id));
    if (!angularGridShown(*graph)) return E00_OK;
    const int n = spokesOf(*graph, acc);
    for (int k = 1; k < n; ++k) {
      int32_t a = static_cast<int32_t>(std::trunc(k * 360.0 / n + graph->look.polar.nStartAngle));
      if (a > 360) a -= 360;
      KX_TRY(tick(look, a, RimOffset(f, a), share, half, k));
    }
    return E00_OK;
  }
};

// The column at the left of the plot in which the radial labels may stand: its right edge, the drop of the
// labels in it and the gap before their leader lines, in virtual units.
struct LabelColumn {
  bool on = false;
  int32_t right = 0, drop = 0, gap = 0;
};

constexpr double kLeaderLighten = 0.4;  // of the way from the major grid's colour to white

// As wide as the widest label the column holds: a polar chart's scale ends in the data-text format, or a
// radar's widest category label.
LabelColumn labelColumn(DataAccessor* accessor, DrawEnv* env, Graph* graph) {
  LabelColumn c;
  Look& look = graph->look;
  if (look.polar.bRadialLabelColumn == 0) return c;
  int32_t width = 0;
  if (look.type.nGraphType == KX_TYPE_POLAR) {
    AxisDataRecord& data = graph->dataLook.dataY1;
    for (const double v : {look.axisY1.fScaleMax, look.axisY1.fScaleMin}) {
      char text[KX_TEXT_SIZE] = {};
      StdFormat(v, &data.fmtDataText, data.nDataTextFormat, text, GetGraphLCID(graph));
      uint16_t w = 0, h = 0;
      Get2DTextSizeVirtual(env, &look.fonts.fntDataText, text, 32000, 0, &w, &h);
      width = std::max<int32_t>(width, w);
    }
  } else {
    int16_t widest =
                static_cast<int16_t>(CategoryWidthLimit(env, look.axisOrd, &look.fonts.fntCategoryLabel)),
            high = 0;
    GetMaxOrdLabelVirtualSize(graph, env, &look.fonts.fntCategoryLabel, accessor, &widest, &high, 1, 0);
    width = std::min<int32_t>(widest, kMaxCategoryLabelWidth);
    // The names stand as the rim sets them, cut where the layout narrowed them: a word wider than their
    // width is cut there, not measured whole ("Manganese" read "Man..." and the column stood its full width
    // off the plot, where the layout kept room for the cut names).
    if (const int32_t rim = RimCategoryExtent(env, graph, accessor).width; rim > 0)
      width = std::min(width, rim);
  }
  c.on = true;
  c.gap = dvScaleWidth(env, 4);
  c.right = look.boxPlotFrame.left - c.gap - width;
  c.drop = dvScaleHeight(env, 2);
  return c;
}

// A leader line from (x, from) across to the middle of the plot at the height `to` of the label's ring, in a
// lighter tint of the major grid's line: level, but from a label moved along the column.
Result leaderLine(DrawEnv* env, Graph* graph, const AxisRecord* axis, int32_t x, int32_t from, int32_t to) {
  LineInst& line = lineSlot(*graph, axis->major.lineSlot);
  const ScopedValue keep(line.color);
  for (uint16_t* c : {&line.color.red, &line.color.green, &line.color.blue})
    *c = static_cast<uint16_t>(std::trunc(*c + (kFullChannel - *c) * kLeaderLighten));
  const Box& frame = graph->look.boxPlotFrame;
  return DrawLine(env, &line, saturate<int16_t>(x), saturate<int16_t>(from),
                  saturate<int16_t>((frame.left + frame.right) / 2), saturate<int16_t>(to), KX_OBJ_NONE, -3,
                  -3, nullptr, 0);
}

// Half the largest marker that the series draw over the axis after it, a polar chart's or an unstacked radar
// line's, whose axes lie under the series: a point whose angle is the axis's stands on the axis line, as a
// radar's first group does on every series, and a radial label under its marker read "160M" as "60M" with a
// square before it.
int32_t markerReach(Graph& graph, DataAccessor* accessor) {
  const auto& type = graph.look.type;
  if (type.nGraphType != KX_TYPE_POLAR &&
      (type.nGraphType != KX_TYPE_RADAR || type.nRiserLayout == KX_LAYOUT_STACKED))
    return 0;
  int32_t reach = 0;
  for (int s = 0; s < AccSeriesCount(*accessor); ++s) {
    const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, VisibleSeries(s));
    if (lookRecordOf(*accessor, abs).nSeriesLineMode & kSeriesMarkers)
      reach =
          std::max<int32_t>(reach, GetQDRMarkerSize(&graph, static_cast<uint16_t>(abs.id()), nullptr) / 2);
  }
  return reach;
}

// How far the middle of a radial label stands off its axis, across it, in virtual units.
constexpr int16_t kRadialLabelOffset = 1200;

// Half the width of the axis's own line, drawn over its labels after them, and two pixels: a label wider
// than twice the usual distance off the axis reached over it, and the line struck its first digit ("8.0E+08"
// read as "3.0E+08" on an area radar at 320 by 240). None where the line is not drawn.
int32_t lineReach(DrawEnv* env, Graph& graph, const AxisRecord& axis) {
  if (!(axis.wFlags & kShowAxisLine)) return 0;
  const LineInst& line = lineSlot(graph, axis.nAxisLineSlot);
  if (line.color.colorIndex == KX_COLOR_INDEX_NONE) return 0;
  return line.width / 2 + dvScaleWidth(env, 2);
}

// The point across the axis at P where a label of `w` by `h` virtual units, as every device lays it out, is
// centred: `d`, or farther out along the same line where the label's side would come within `reach` of the
// axis line. The distances are taken on the device's scale, on which a virtual unit across is not one up.
Point setOut(const Scale& s, Point p, Point d, int32_t w, int32_t h, int32_t reach) {
  if (reach <= 0 || !(s.length > 0)) return d;
  const double sx = vdScaleWidth(s.env, 10000) / 10000.0, sy = vdScaleHeight(s.env, 10000) / 10000.0;
  const double ux = s.end.x * sx, uy = s.end.y * sy, along = std::hypot(ux, uy);
  if (!(along > 0)) return d;
  const double nx = std::abs(-uy / along), ny = std::abs(ux / along);
  const double off = std::abs(((d.x - p.x) * sx * -uy + (d.y - p.y) * sy * ux) / along);
  const double need = (w / 2.0 + reach) * sx * nx + (h / 2.0 + reach) * sy * ny;
  if (!(off > 0) || off >= need) return d;
  const double grow = need / off;
  return {p.x + static_cast<int32_t>(std::ceil(std::abs((d.x - p.x) * grow))) * (d.x < p.x ? -1 : 1),
          p.y + static_cast<int32_t>(std::ceil(std::abs((d.y - p.y) * grow))) * (d.y < p.y ? -1 : 1)};
}

// The spoke that the axis runs along: the first, or the second spoke for a second axis.
Scale scaleOf(DataAccessor* accessor, DrawEnv* env, Graph* graph, AxisRecord* axis, const Box& circle,
              int16_t secondAxis) {
  Look& look = graph->look;
  const RoundFrame f =
      FrameOfCircle(circle, StartTurn(look.polar.nStartAngle), look.polar.bClockwise != 0, 0);
  int32_t a = look.polar.nStartAngle;
  if (secondAxis) {
    const int n = spokesOf(*graph, accessor);
    if (n > 0) a = static_cast<int32_t>(std::trunc(360.0 / n + look.polar.nStartAngle));
  }
  const Point e = RimOffset(f, a);
  const double length = std::trunc(std::sqrt(double(e.x) * e.x + double(e.y) * e.y));
  return {accessor,
          env,
          graph,
          axis,
          f,
          static_cast<int16_t>(a),
          e,
          length,
          markerReach(*graph, accessor),
          lineReach(env, *graph, *axis)};
}

// One tick label where it stands: entry i of the list, with its own text and font.
struct RadialLabel {
  const char* text;
  FontInst font;
  int16_t series, group;
  Box box;
  Point anchor;
  int32_t tickY;    // where the leader line from a label in the column meets the axis
  int32_t leaderY;  // where it leaves the label: tickY, but for a label moved along the column
  bool moved;       // set farther out across the axis, clear of the markers on it
};

// With `otherSide`, the label stands as far off the axis on its other side; centred `offset` units off it.
RadialLabel placeLabel(const Scale& s, const Box& circle, const ScaleLabels& list, int i,
                       const LabelColumn& column, bool otherSide = false,
                       int16_t offset = kRadialLabelOffset) {
  RadialLabel label{list.texts[i] ? list.texts[i] : "",
                    {},
                    static_cast<int16_t>(-3003 - i),
                    static_cast<int16_t>(-3 - i),
                    {},
                    {},
                    0,
                    0,
                    false};
  label.font = *FixupIfLabelWasHilited(s.graph, s.axis->idLabels, label.series, label.group, s.axis->pFont);
  if (label.text[0] == '|') {
    ++label.text;
    label.font.color.colorIndex = 0;
    label.font.color.red = kFullChannel, label.font.color.green = 0, label.font.color.blue = 0;
  }
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(s.env, &label.font, label.text, 10000, 0, &w, &h);
  const Point p = s.along(list.positions[i] / s.length, s.end);
  // Centred `offset` units off the axis, across it, or clear of the markers on it.
  Rect t = GetRadialTickRect(circle, s.angle, p, static_cast<int32_t>(GridStyle::crossingTicks), offset);
  if (otherSide && !column.on) t.right = 2 * p.x - t.right, t.bottom = 2 * p.y - t.bottom;
  const LabelSize shared = sharedTurnedSize(s.env, label.font, label.text);
  // Clear of the axis's own line, and of the markers on it: a marker's half and a quarter of the usual
  // distance between it and the label's side. Only a label set out for the markers counts as moved.
  const Point clearOfLine = column.on
                                ? Point{t.right, t.bottom}
                                : setOut(s, p, {t.right, t.bottom}, shared.width, shared.height, s.lineReach);
  const Point c = column.on || s.markerReach <= 0 ? clearOfLine
                                                  : setOut(s, p, clearOfLine, shared.width, shared.height,
                                                           s.markerReach + kRadialLabelOffset / 4);
  label.box = {saturate<int16_t>(c.x - w / 2), saturate<int16_t>(c.y + h / 2), saturate<int16_t>(c.x + w / 2),
               saturate<int16_t>(c.y - h / 2)};
  label.anchor = c;
  label.tickY = label.leaderY = t.bottom;
  label.moved = c.x != clearOfLine.x || c.y != clearOfLine.y;
  if (column.on) {
    // Right-aligned in the column, a little lower, with a leader line across to the axis.
    label.box.right = saturate<int16_t>(column.right);
    label.box.left = saturate<int16_t>(column.right - w);
    label.box.top = saturate<int16_t>(label.box.top - column.drop);
    label.box.bottom = saturate<int16_t>(label.box.bottom - column.drop);
    label.anchor = {(label.box.left + label.box.right) / 2, (label.box.top + label.box.bottom) / 2};
  }
  return label;
}

// How far off the axis label i of the list is centred where its side stands `cushion` virtual units off it,
// a quarter of the usual distance unless told otherwise, by its size as every device lays it out, across the
// axis.
int16_t nearAxis(const Scale& s, const ScaleLabels& list, int i, double cushion = kRadialLabelOffset / 4.0) {
  const FontInst& font = *s.axis->pFont;
  const LabelSize shared = sharedTurnedSize(s.env, font, list.texts[i] ? list.texts[i] : "");
  const double a = s.angle * std::numbers::pi / 180.0;
  return saturate<int16_t>(
      std::ceil(std::abs(std::sin(a)) * shared.width / 2.0 + std::abs(std::cos(a)) * shared.height / 2.0) +
      cushion);
}

// A scale that shows no label tells nothing of the values: with values of ten digits at 320 by 240 a radar's
// labels each stood under a marker or, set out clear of the markers, less than a line's lead off the name of
// the second spoke. The outermost label that stands clear of what was shown before it is shown alone, where
// it `fits` as it stands, set out or not. Where the lines drawn over the scale strike every such label, the
// outermost that stands as clear on the other side of the axis is shown there. Where the spokes stand closer
// round the axis than the usual distance off it and a label's width, every label lies on a spoke on either
// side (a radar of 40 spokes at 800 by 600 showed none): the outermost that stands clear a quarter of that
// distance off the axis, between it and the spoke beside it, is shown there. Where markers cover every ring
// beside the axis and the rim's label crowds the angle label over it, the label is set farther out across the
// axis, a pixel at a time up to twice the usual distance, on its own side or the other, where it first stands
// clear: a month of hourly readings on a logarithmic radius at 320 by 240, its markers over the "10" and the
// "1" on both sides of the axis, showed no label, its "100" a pixel and a half under the angle label "0" and
// reaching a pixel under its end. Answers the entry shown, or -1.
template <class Fits, class Take>
int takeLabelAlone(const Scale& s, const Box& circle, const ScaleLabels& list, const LabelColumn& column,
                   const Fits& fits, const Take& take) {
  const int n = list.count - 1;
  for (const bool near : {false, true})
    for (const bool otherSide : {false, true})
      for (int i = n - 1; i >= 0; --i) {
        const RadialLabel label = placeLabel(s, circle, list, i, column, otherSide,
                                             near ? nearAxis(s, list, i) : kRadialLabelOffset);
        if (fits(label, label.moved || otherSide || near) && take(label)) return i;
      }
  if (column.on) return -1;
  const int32_t pixel = std::max<int32_t>(dvScaleWidth(s.env, 1), 1);
  for (int32_t offset = kRadialLabelOffset + pixel; offset <= 2 * kRadialLabelOffset; offset += pixel)
    for (const bool otherSide : {false, true})
      for (int i = n - 1; i >= 0; --i) {
        const RadialLabel label =
            placeLabel(s, circle, list, i, column, otherSide, static_cast<int16_t>(offset));
        if (fits(label, true) && take(label)) return i;
      }
  return -1;
}

// A scale that shows one label, entry `k`, tells no step, and its rings cannot be read: the nearest entry
// below it that stands clear, on its own side of the axis or across it, and whose value is a whole number of
// steps from the first entry, the steps between the two, is shown too. A stacked radar of values of ten
// digits at 320 by 240 showed "3.2E+09" alone, its lines through every other ring's place on both sides of
// the axis; "2.8E+09" across the axis beside it reads as the scale's top and its step. Where no such entry
// stands clear, the nearest one below `k` that does is shown: the rings between the two tell the step. A
// month of hourly readings on a logarithmic radius of 0.1 to 100, their markers over the "10" on both sides
// of the axis and the spokes through the "0.1" at the centre, read "100" alone, where "1" stood clear.
// Where lines strike every such entry in both those places, each is tried nearer the axis and then farther
// out across it, as a lone label is (takeLabelAlone): a radar of values of ten digits at 480 by 360 read
// "1.2E+09" alone, every ring below struck by a car's line on both sides of the axis.
template <class Fits, class FitsSetAside, class Take>
void takeSecondLabel(const Scale& s, const Box& circle, const ScaleLabels& list, const LabelColumn& column,
                     int k, const Fits& fits, const FitsSetAside& fitsSetAside, const Take& take) {
  const auto takeOne = [&](const auto& tryAt) {
    for (const bool onStepFromFirst : {true, false})
      for (int j = k - 1; j >= 0; --j) {
        if (onStepFromFirst == (j % (k - j) != 0)) continue;
        for (const bool otherSide : {false, true})
          if (tryAt(j, otherSide)) return true;
      }
    return false;
  };
  if (takeOne([&](int j, bool otherSide) {
        const RadialLabel label = placeLabel(s, circle, list, j, column, otherSide);
        return fits(label, label.moved || otherSide) && take(label);
      }))
    return;
  if (column.on) return;
  if (takeOne([&](int j, bool otherSide) {
        const RadialLabel label = placeLabel(s, circle, list, j, column, otherSide, nearAxis(s, list, j));
        return fitsSetAside(label) && take(label);
      }))
    return;
  const int32_t pixel = std::max<int32_t>(dvScaleWidth(s.env, 1), 1);
  for (int32_t offset = kRadialLabelOffset + pixel; offset <= 2 * kRadialLabelOffset; offset += pixel)
    if (takeOne([&](int j, bool otherSide) {
          const RadialLabel label =
              placeLabel(s, circle, list, j, column, otherSide, static_cast<int16_t>(offset));
          return fitsSetAside(label) && take(label);
        }))
      return;
}

// The line of the other value axis of a chart with two, relative to the centre, where that axis draws it.
std::optional<Point> otherAxisLine(const Scale& s, const Box& circle) {
  Look& look = s.graph->look;
  if (!look.type.bDualAxes) return std::nullopt;
  const bool second = s.axis == &look.axisY2;
  AxisRecord& other = second ? look.axisY1 : look.axisY2;
  if (!(other.wFlags & kShowAxisLine)) return std::nullopt;
  return scaleOf(s.acc, s.env, s.graph, &other, circle, second ? 0 : 1).end;
}

// The labels of a radial scale stand one above another over the plot, with nothing but the data between
// them, so each keeps a space of its font clear of the others across its line as well as along it
// (scaleLabelLead): "16 14 12" stacked two pixels apart over a radar of many spokes read as one column of
// digits.
constexpr bool kRadialLabelsLead = true;

// Labels in the column keep their order but not their rings' heights: a label that would stand on one shown
// before it, an angle label or another label of the column, or whose leader line would run through a name
// round the rim, moves along the column to the nearest height where it stands clear, below the label above
// it, and its leader line runs from there to its ring. A log
// radius of 0.1 to 100 lost its "0.1", level with the angle label "270" at the centre, at 640 by 480 and 800
// by 600, and at 320 by 240, its rings 13 pixels apart, kept "10" alone. Every k-th label from the centre is
// shown, the smallest k whose labels all find a place within the plot's height; answers false where not
// even the first does, and the labels then give way as beside the axis.
bool takeColumnLabels(DrawEnv* env, const Scale& s, const Box& circle, const ScaleLabels& list,
                      const LabelColumn& column, ShownLabels& shown, Vector<RadialLabel>* labels,
                      const ShownLabels& rimNames) {
  const int n = list.count - 1;
  if (n <= 0) return false;
  const Box& frame = s.graph->look.boxPlotFrame;
  // Nor may its leader line run through a name round the rim, a radar's or a polar chart's angle label: at
  // 1600 by 1200 the line from "0.1" at the centre struck through the "270" beside it.
  ShownLabels names = rimNames;
  if (s.graph->look.type.nGraphType == KX_TYPE_POLAR) TakeAngleAxisLabels(s.acc, env, s.graph, names);
  const int32_t middleX = (int32_t{frame.left} + frame.right) / 2;
  const auto leaderMeetsName = [&](const RadialLabel& label) {
    const Point from{label.box.right + column.gap, label.leaderY}, to{middleX, label.tickY};
    // The band of a name's digits and capitals, and two pixels more up and down, which their ink may reach
    // as a vector device sets it.
    const int32_t more = dvScaleHeight(env, 2);
    for (size_t i = 0; i < names.count(); ++i) {
      Box band = ShownLabels::withClearance(env, names.band(i));
      band.top = saturate<int16_t>(band.top + more), band.bottom = saturate<int16_t>(band.bottom - more);
      if (segmentMeets(from, to, band)) return true;
    }
    return false;
  };
  const int32_t top = std::max(frame.top, frame.bottom), bottom = std::min(frame.top, frame.bottom);
  const int32_t pixel = std::max<int32_t>(1, dvScaleHeight(env, 1));
  Vector<RadialLabel> wanted;
  for (int i = 0; i < n; ++i) wanted.push_back(placeLabel(s, circle, list, i, column));
  for (int k = 1; k <= n; ++k) {
    Vector<const RadialLabel*> order;
    for (int i = 0; i < n; i += k) order.push_back(&wanted[i]);
    // From the top of the column down.
    std::ranges::stable_sort(order, [](const RadialLabel* a, const RadialLabel* b) {
      return a->box.top + a->box.bottom > b->box.top + b->box.bottom;
    });
    ShownLabels trial = shown;
    Vector<RadialLabel> placed;
    std::optional<int32_t> above;  // the middle of the label placed above, which the next stays below
    for (const RadialLabel* want : order) {
      const int32_t half = distanceBetween(want->box.top, want->box.bottom) / 2;
      const int32_t middle = (int32_t{want->box.top} + want->box.bottom) / 2;
      // A label may stay where it wants to stand, but moves only within the plot's height and a label's
      // height beyond it, the ring that the angle labels round the circle take.
      const int32_t high = std::max<int32_t>(top + 2 * half, want->box.top),
                    low = std::min<int32_t>(bottom - 2 * half, want->box.bottom);
      const int32_t reach = high - low;
      std::optional<RadialLabel> found;
      for (int32_t d = 0; !found && d <= reach; d += pixel)
        for (const int32_t shift : {-d, d}) {
          const int32_t y = middle + shift;
          if (y + half > high || y - half < low || (above && y >= *above)) continue;
          RadialLabel label = *want;
          label.box.top = saturate<int16_t>(label.box.top + shift);
          label.box.bottom = saturate<int16_t>(label.box.bottom + shift);
          label.anchor.y += shift;
          label.leaderY += shift;
          if (!leaderMeetsName(label) &&
              trial.takeOnScale(env, label.box, label.text, label.font.size, kRadialLabelsLead)) {
            found = label;
            break;
          }
          if (d == 0) break;
        }
      if (!found) break;
      above = (int32_t{found->box.top} + found->box.bottom) / 2;
      placed.push_back(*found);
    }
    if (placed.size() != order.size()) continue;
    shown = std::move(trial);
    if (labels)
      for (const RadialLabel& label : placed) labels->push_back(label);
    return true;
  }
  return false;
}

// Whether a label set nearer the axis or farther out than its usual place fits (`fits`), keeping a pixel more
// off every line than one in its usual place: the SVG's line of a stacked radar of two axes ran through a
// "1.0E+09" set so that stood clear by the common measure.
template <class Fits>
auto fitsSetAside(DrawEnv* env, const Vector<Stroke>& strokes, const Fits& fits) {
  return [env, &strokes, &fits](const RadialLabel& label) {
    const ScaleBand band(env, label.box, label.text, label.font.size);
    return fits(label, true) &&
           (strokes.empty() || !strokesStrike(env, strokes, ShownLabels::withClearance(env, band.band)));
  };
}

// Each entry of the scale's list, which has left out the end labels already, with its own text, that stands
// clear of those shown so far is shown from now on, and kept in `labels` when it is given; where some must
// give way, those shown stay evenly stepped, the outermost kept as well where the step lands on it.
// The step may be a coarser one that lands on the outermost label only where `coarser` lets it. A scale
// that would show no label at all keeps one where one stands free (takeLabelAlone), and one that shows a
// single label a second beside it where one stands free (takeSecondLabel).
void takeScaleLabels(DrawEnv* env, const Scale& s, const Box& circle, const ScaleLabels& list,
                     const LabelColumn& column, ShownLabels& shown, Vector<RadialLabel>* labels,
                     bool coarser = true) {
  const int n = list.count - 1;
  // A label that gives way to another scale's, to an angle label or to a marker is not shown, and no step
  // lands on it; so does one set farther out, clear of the markers on the axis, that would crowd a name
  // round a radar's rim: "6.0E+08" moved out ran over "Comfort".
  ShownLabels rimNames;
  TakeRimNames(s.acc, env, s.graph, rimNames);
  if (column.on && takeColumnLabels(env, s, circle, list, column, shown, labels, rimNames)) return;
  const auto crowdsRimName = [&](const RadialLabel& label) {
    return label.moved &&
           !rimNames.clearOnScale(env, label.box, label.text, label.font.size, kRadialLabelsLead);
  };
  // So does one that the other value axis's line would cross, or pass less than a pixel off: the second
  // axis's "240M" with its "M" on the first axis's line read as the top of the first scale.
  const std::optional<Point> otherLine = otherAxisLine(s, circle);
  const auto crossedByOtherAxis = [&](const RadialLabel& label) {
    if (!otherLine || column.on) return false;
    const ScaleBand band(env, label.box, label.text, label.font.size);
    return segmentMeets({s.f.cx, s.f.cy}, {s.f.cx + otherLine->x, s.f.cy + otherLine->y},
                        ShownLabels::withClearance(env, band.band));
  };
  // So does one that a line drawn over the scale after it runs through, or passes less than a pixel off,
  // whatever its colour: three series lines across "1.0E+09" left it reading "1.  +09", and a spoke through
  // the centre struck out its "0". Lines drawn before the scale strike a label as well: a polar chart's
  // spokes, its "0" at the centre on the spoke across the axis, and a stacked radar's series' lines, two
  // through its second scale's "8.0E+08". So do a polar chart's series' lines, drawn after it: a month's
  // line through the "12" of a wind rose.
  Vector<Stroke> strokes = column.on ? Vector<Stroke>{} : RadarStrokesOverScale(env, s.graph, s.acc, circle);
  if (!column.on) {
    TakeAngleSpokeStrokes(s.acc, env, s.graph, strokes);
    for (const Stroke& line : PolarLineStrokes(s.graph, s.acc, circle)) strokes.push_back(line);
  }
  const auto struck = [&](const RadialLabel& label) {
    return !strokes.empty() &&
           strokesStrike(env, strokes, ScaleBand(env, label.box, label.text, label.font.size).band);
  };
  const auto standsFree = [&](const RadialLabel& label) {
    return !crowdsRimName(label) && !crossedByOtherAxis(label) && !struck(label);
  };
  // A label that a line strikes where it stands stands as far off the axis on its other side, where it
  // stands free there and covers no rim name nor stands less than a pixel off one; a polar chart's else
  // nearer the axis, its side a quarter of the usual distance off it and then as near as two pixels clear of
  // the axis's line, on its own side or the other, where it stands free so (a radar's rings keep their
  // labels' even step, which one shown so beside struck neighbours would break). One that a line strikes in
  // every such place is left out, but leaves no gap to the step, which is judged on the labels shown where
  // they stand: the ring keeps its place between the values of its neighbours. The lines of the three cars of
  // the gallery's radar struck its "4", "6" and "8", and the scale read "0 10", where with "8" across the
  // axis it reads "0 2 8 10"; at 320 by 240 it read "8" alone, where "2" stood clear. A polar chart's spokes
  // every 30 degrees passed a pixel off the corner of its "2" on both sides of the axis, and its series'
  // lines ran beside its "1", which both stand clear nearer the axis.
  const auto place = [&](int i) {
    const RadialLabel here = placeLabel(s, circle, list, i, column);
    if (column.on || !struck(here)) return here;
    const bool polar = s.graph->look.type.nGraphType == KX_TYPE_POLAR;
    const int16_t offsets[] = {kRadialLabelOffset, nearAxis(s, list, i),
                               nearAxis(s, list, i, dvScaleWidth(env, 2))};
    for (const int16_t offset : offsets)
      for (const bool otherSide : {false, true}) {
        if (offset == kRadialLabelOffset ? !otherSide : !polar) continue;
        const RadialLabel there = placeLabel(s, circle, list, i, column, otherSide, offset);
        const ScaleBand band(env, there.box, there.text, there.font.size);
        if (standsFree(there) && !rimNames.crowdsValueLabel(env, band.band, band.gap)) return there;
      }
    return here;
  };
  const auto showable = [&](const RadialLabel& label) {
    return shown.clearOnScale(env, label.box, label.text, label.font.size, kRadialLabelsLead) &&
           !crowdsRimName(label) && !crossedByOtherAxis(label);
  };
  const EvenStep even = evenStep(
      n, n > 0 && showable(place(n - 1)),
      [&](int i) {
        const RadialLabel label = place(i);
        if (!showable(label)) return ScaleBand::barredOne();
        return struck(label) ? ScaleBand::leftOne()
                             : ScaleBand(env, label.box, label.text, label.font.size, kRadialLabelsLead);
      },
      coarser);
  const auto take = [&](const RadialLabel& label) {
    if (!shown.takeOnScale(env, label.box, label.text, label.font.size, kRadialLabelsLead)) return false;
    if (labels) labels->push_back(label);
    return true;
  };
  int taken = 0, last = -1;
  for (int i = 0; i < n; ++i) {
    if (i % even.step != 0 && !(i == n - 1 && even.farEnd)) continue;
    const RadialLabel label = place(i);
    if (standsFree(label) && take(label)) ++taken, last = i;
  }
  // A label set aside, across the axis, farther out or nearer it, covers no rim name nor stands less than a
  // pixel off one, and keeps its gap from one on its line (the names move clear of a label on their line,
  // not of one above or below them).
  const auto fits = [&](const RadialLabel& label, bool aside) {
    const ScaleBand band(env, label.box, label.text, label.font.size);
    if (aside && rimNames.crowdsValueLabel(env, band.band, band.gap)) return false;
    return !crossedByOtherAxis(label) && !struck(label);
  };
  if (taken == 0) last = takeLabelAlone(s, circle, list, column, fits, take);
  if (taken <= 1 && last > 0)
    takeSecondLabel(s, circle, list, column, last, fits, fitsSetAside(env, strokes, fits), take);
}

// The labels of the first axis, which a second axis's labels give way to, taken among the shown ones as that
// axis shows them, its step a coarser one that lands on its outermost label where `coarser` lets it.
void takeFirstAxisLabels(DataAccessor* accessor, DrawEnv* env, Graph* graph, const Box& circle,
                         const LabelColumn& column, ShownLabels& shown, bool coarser) {
  AxisRecord& axis = graph->look.axisY1;
  if (!(axis.wFlags & kShowAxisLabels)) return;
  const Scale s = scaleOf(accessor, env, graph, &axis, circle, 0);
  if (!(s.length > 0)) return;
  LabelList list(buildScale(graph, accessor, &axis, &graph->dataLook.dataY1, s.length));
  if (list) takeScaleLabels(env, s, circle, *list, column, shown, nullptr, coarser);
}

// The labels shown so far before an axis's own: a polar chart's angle labels and the markers that its series
// draw over the labels later, and for a second axis the first axis's, taken with or without its coarser
// step. A label under a point's marker lost its digits there, "20" reading as "2" and a square.
ShownLabels shownBefore(DataAccessor* accessor, DrawEnv* env, Graph* graph, const Box& circle,
                        int16_t secondAxis, const LabelColumn& column, bool firstCoarser) {
  ShownLabels shown;
  if (graph->look.type.nGraphType == KX_TYPE_POLAR) TakeAngleAxisLabels(accessor, env, graph, shown);
  if (!column.on) {
    for (const Box& marker : PolarMarkerBoxes(env, graph, accessor, circle)) shown.keepMark(env, marker);
    for (const Box& marker : RadarMarkerBoxes(env, graph, accessor, circle)) shown.keepMark(env, marker);
  }
  if (secondAxis) takeFirstAxisLabels(accessor, env, graph, circle, column, shown, firstCoarser);
  return shown;
}

// How many labels the second axis shows beside the first axis's, taken with or without its coarser step.
size_t secondAxisLabelsShown(DataAccessor* accessor, DrawEnv* env, Graph* graph, const Box& circle,
                             const LabelColumn& column, bool firstCoarser) {
  AxisRecord& axis = graph->look.axisY2;
  if (!graph->look.type.bDualAxes || !(axis.wFlags & kShowAxisLabels)) return 0;
  const Scale s = scaleOf(accessor, env, graph, &axis, circle, 1);
  if (!(s.length > 0)) return 0;
  LabelList list(buildScale(graph, accessor, &axis, &graph->dataLook.dataY2, s.length));
  if (!list) return 0;
  ShownLabels shown = shownBefore(accessor, env, graph, circle, 1, column, firstCoarser);
  Vector<RadialLabel> labels;
  takeScaleLabels(env, s, circle, *list, column, shown, &labels);
  return labels.size();
}

// Whether the first axis may take a coarser step that lands on its outermost label: not where that label
// would take the last label of the second axis from it, which would leave that scale with none.
bool firstAxisStepsToItsEnd(DataAccessor* accessor, DrawEnv* env, Graph* graph, const Box& circle,
                            const LabelColumn& column) {
  if (!graph->look.type.bDualAxes) return true;
  return secondAxisLabelsShown(accessor, env, graph, circle, column, true) > 0 ||
         secondAxisLabelsShown(accessor, env, graph, circle, column, false) == 0;
}

// The tick labels that the axis shows, where they stand. A label that would cover one shown before it, of
// this axis, of the first or of a polar chart's angle axis, gives way, as crowded category labels do, and so
// does one that would stand on a line with one of them closer than the gap of its scale.
Vector<RadialLabel> shownLabels(DataAccessor* accessor, DrawEnv* env, Graph* graph, const Scale& s,
                                const ScaleLabels& list, const Box& circle, int16_t secondAxis,
                                const LabelColumn& column) {
  const bool firstCoarser = firstAxisStepsToItsEnd(accessor, env, graph, circle, column);
  ShownLabels shown = shownBefore(accessor, env, graph, circle, secondAxis, column, firstCoarser);
  Vector<RadialLabel> labels;
  takeScaleLabels(env, s, circle, list, column, shown, &labels, secondAxis || firstCoarser);
  return labels;
}

}  // namespace

Vector<Box> RadialLabelBands(DataAccessor* accessor, DrawEnv* env, Graph* graph, Vector<int32_t>* gaps) {
  Vector<Box> boxes;
  if (!accessor || !env || !graph) return boxes;
  Look& look = graph->look;
  const Box circle = PerfectCircle(env, look.boxPlotFrame);
  const LabelColumn column = labelColumn(accessor, env, graph);
  const int16_t axes = look.type.bDualAxes ? 2 : 1;
  for (int16_t second = 0; second < axes; ++second) {
    AxisRecord& axis = second ? look.axisY2 : look.axisY1;
    AxisDataRecord& data = second ? graph->dataLook.dataY2 : graph->dataLook.dataY1;
    if (!(axis.wFlags & kShowAxisLabels) || !(axis.fScaleMax > axis.fScaleMin)) continue;
    const Scale s = scaleOf(accessor, env, graph, &axis, circle, second);
    if (!(s.length > 0)) continue;
    LabelList list(buildScale(graph, accessor, &axis, &data, s.length));
    if (!list) continue;
    for (const RadialLabel& label : shownLabels(accessor, env, graph, s, *list, circle, second, column)) {
      const ScaleBand band(env, label.box, label.text, label.font.size, kRadialLabelsLead);
      boxes.push_back(band.band);
      if (gaps) gaps->push_back(band.gap);
    }
  }
  return boxes;
}

void TakeRadialAxisLines(DataAccessor* accessor, DrawEnv* env, Graph* graph, Vector<Stroke>& strokes) {
  const Box circle = PerfectCircle(env, graph->look.boxPlotFrame);
  Look& look = graph->look;
  for (const int16_t second : {int16_t{0}, int16_t{1}}) {
    AxisRecord& axis = second ? look.axisY2 : look.axisY1;
    if ((second && !look.type.bDualAxes) || !(axis.wFlags & kShowAxisLine)) continue;
    const LineInst& line = lineSlot(*graph, axis.nAxisLineSlot);
    if (line.color.colorIndex == KX_COLOR_INDEX_NONE) continue;
    const Scale s = scaleOf(accessor, env, graph, &axis, circle, second);
    strokes.push_back({{s.f.cx, s.f.cy}, {s.f.cx + s.end.x, s.f.cy + s.end.y}, line.width / 2});
  }
}

Result DrawRadialAxisScale(DataAccessor* accessor, DrawEnv* env, Graph* graph, AxisRecord* axis,
                           AxisDataRecord* data, const Box& circle, int16_t secondAxis) {
  if (axis->wFlags == 0) return E00_OK;
  const Scale s = scaleOf(accessor, env, graph, axis, circle, secondAxis);
  const RoundFrame& f = s.f;
  const Point e = s.end;
  const double length = s.length;

  LabelList list(buildScale(graph, accessor, axis, data, length));
  if (!list) return E00_OK;
  if (length > 0) {
    if (isTickStyle(axis->major.style)) {
      if (axis->wFlags & kShowMajorGrid)
        for (int i = 1; i <= axis->nMajor; ++i)
          KX_TRY(s.ticks(axis->major, list->tickPositions[i] / length, 500, i));
      const double range = axis->fScaleMax - axis->fScaleMin;
      const double dm = range > 0 ? axis->fMajorStep / (axis->nMinor + 1) / range * length : 0;
      if ((axis->wFlags & kShowMinorGrid) && dm > 0)
        for (int i = 0; i <= axis->nMajor; ++i)
          for (double t = dm; t > dm / 4 && t < dm * (axis->nMinor + 1) - dm / 4; t += dm)
            KX_TRY(s.ticks(axis->minor, (list->tickPositions[i] + t) / length, 200, i));
    }
    if (axis->wFlags & kShowAxisLabels) {
      const LabelColumn column = labelColumn(accessor, env, graph);
      for (RadialLabel& label : shownLabels(accessor, env, graph, s, *list, circle, secondAxis, column)) {
        if (column.on)
          KX_TRY(leaderLine(env, graph, axis, label.box.right + column.gap, label.leaderY, label.tickY));
        Rect device{label.box.left, label.box.top, label.box.right, label.box.bottom};
        vdRect(env, &device);
        Point anchor = label.anchor;
        vdPoint(env, &anchor);
        LabelPlacement where{anchor, device, 0, 0};
        KX_TRY(DrawLabel(env, &label.font, &label.box, label.text, axis->idLabels, label.series, label.group,
                         &where, sizeof where));
      }
    }
  }
  if (axis->wFlags & kShowAxisLine) {
    LineInst* line =
        FixupIfLineWasHilited(graph, axis->idAxisLine, -3, 0, &lineSlot(*graph, axis->nAxisLineSlot));
    KX_TRY(DrawLine(env, line, saturate<int16_t>(f.cx), saturate<int16_t>(f.cy),
                    saturate<int16_t>(f.cx + e.x), saturate<int16_t>(f.cy + e.y), axis->idAxisLine, -3, -3,
                    nullptr, 0));
  }
  return E00_OK;
}

}  // namespace kx

using namespace kx;

KxResult DoNumAxisRadial(DataAccessor* accessor, DrawEnv* env, GraphPtr graph, AxisRecord* axis,
                         AxisDataRecord* data, int16_t, int16_t, int16_t, int16_t secondAxis, uint16_t parts,
                         int16_t polygon) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !axis || !data) return E00_INVALID_NULL_ARG;
  const Box circle = PerfectCircle(env, graph->look.boxPlotFrame);
  Result r = E00_OK;
  if (parts & 2) {
    LabelList list(buildScale(graph, accessor, axis, data, kGridLength));
    if (!list) return E00_MEM_ERROR;
    r = DrawRadialGrid(accessor, env, graph, axis, list.get(), secondAxis, polygon != 0);
  }
  // A grid that failed stays the answer, though the scale is still drawn.
  if (parts & 1)
    keepFirstFailure(r, DrawRadialAxisScale(accessor, env, graph, axis, data, circle, secondAxis));
  return r;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
