// The box-and-whisker shapes of a box plot: one per group from the values of series 0 to 4 (lower end, lower
// hinge, median, upper hinge, upper end), in one of three hinge styles. Written once in along (value) and
// across (category) coordinates, so that the sideways plot draws the same shapes with x and y exchanged.
#include <algorithm>
#include <cstdlib>
#include <new>

#include "charts/series/label_boxes.h"
#include "charts/special/box_plot.h"
#include "charts/special/special_frame.h"
#include "data/access/look_arrays.h"
#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/instances.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int kHingeValues = 5;
constexpr uint16_t kNoColor = 9999;
constexpr int16_t kSideDarken = 20, kTopDarken = 40;

struct Shape {
  DrawEnv* env;
  Graph& g;
  bool upright;
  bool depth;  // Faces follow each part.
  Point16 shear;
  HingeStyle style;
  bool shadowRun;
  int16_t group;
  int32_t centre;  // Across, in virtual units.
  int32_t half;    // Half the box width.
  int32_t along[kHingeValues]{};
  bool has[kHingeValues]{};
  Vector<ItemMark>* lines = nullptr;      // Where the lines of the normal run are kept, if anywhere.
  Vector<FilledPiece>* pieces = nullptr;  // Where the filled parts of the normal run are kept, if anywhere.
  const LineInst* unkept = nullptr;       // The outline that the style leaves off the parts, if it does.
  int32_t crossingClear = 0;  // How far a kept line across the value axis reaches along it beyond its stroke.

  Point16 point(int32_t across, int32_t at) const {
    return upright ? Point16{saturate<int16_t>(across), saturate<int16_t>(at)}
                   : Point16{saturate<int16_t>(at), saturate<int16_t>(across)};
  }
};

AreaInst* boxFill(Graph& g, int entry) {
  AreaPtr* area = g.look.series.apSeriesArea.find(entry);
  return area ? area->get() : nullptr;
}
LineInst* boxBorder(Graph& g) {
  LinePtr* line = g.look.series.lines.find(0);
  return line ? line->get() : nullptr;
}

// Keeps the segment from `a` to `b` among the shape's lines, when its lines are kept: a label standing on it
// or against its end would read with it as another text. It is kept whatever its colour, none included, so
// that the labels that show depend on where the style draws its lines, not on how the host colours them:
// with the whiskers of a new graph, which have no colour, each box showed its upper quartile's label along
// the whisker and no highest value, and with dark whiskers the highest values. Only the outline that the
// style leaves off the parts (`unkept`) is no line of the shape. A line across the value axis, which the
// labels' lines run along, keeps `crossingClear` more clear of them along it, where it would stand before or
// after a number as a "1" or a minus sign.
void keepLine(Shape& s, Point16 a, Point16 b, const LineInst* line) {
  if (!s.lines || s.shadowRun || !line || line == s.unkept) return;
  Box kept{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
  const bool acrossTheValues = s.upright ? a.y == b.y : a.x == b.x;
  if (acrossTheValues && s.upright)
    kept = {kept.left, saturate<int16_t>(kept.top + s.crossingClear), kept.right,
            saturate<int16_t>(kept.bottom - s.crossingClear)};
  else if (acrossTheValues)
    kept = {saturate<int16_t>(kept.left - s.crossingClear), kept.top,
            saturate<int16_t>(kept.right + s.crossingClear), kept.bottom};
  s.lines->push_back({kept, kNoItem, s.group});
}

Result depthLine(Shape& s, Point16 end, const LineInst* line) {
  if (!s.depth) return E00_OK;
  return DrawLine(s.env, line, end.x, end.y, saturate<int16_t>(end.x + s.shear.x),
                  saturate<int16_t>(end.y + s.shear.y), kUnrecorded, kNoItem, s.group, nullptr, 0);
}

// A line across the shape at `at`, `reach` to each side of the centre.
Result across(Shape& s, int32_t at, int32_t reach, const LineInst* line, uint16_t object, int16_t series) {
  const Point16 a = s.point(s.centre - reach, at), b = s.point(s.centre + reach, at);
  keepLine(s, a, b, line);
  KX_TRY(DrawLine(s.env, line, a.x, a.y, b.x, b.y, object, series, s.group, nullptr, 0));
  return depthLine(s, b, line);
}

// A line along the centre from `from` to `to`.
Result alongCentre(Shape& s, int32_t from, int32_t to, const LineInst* line, uint16_t object,
                   int16_t series) {
  const Point16 a = s.point(s.centre, from), b = s.point(s.centre, to);
  keepLine(s, a, b, line);
  KX_TRY(DrawLine(s.env, line, a.x, a.y, b.x, b.y, object, series, s.group, nullptr, 0));
  return depthLine(s, b, line);
}

Result face(Shape& s, const AreaInst* area, const LineInst* line, const Point16 (&corners)[4],
            int16_t darken) {
  AreaInst shaded = area ? *area : AreaInst{};
  DarkenSave save{};
  DarkenColor(&s.g, &shaded.color, darken, &save);
  return DrawPolygon(s.env, &shaded, line, nullptr, 4, corners, kUnrecorded, kNoItem, s.group, nullptr, 0, 0);
}

// A rectangle of the box's width between two positions along, with its faces under the depth look.
Result box(Shape& s, int32_t from, int32_t to, AreaInst* area, LineInst* line, uint16_t object,
           int16_t series) {
  const Point16 a = s.point(s.centre - s.half, from), b = s.point(s.centre + s.half, to);
  int16_t x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  OrderCorners(&x1, &y1, &x2, &y2);
  {
    // The shadow run shows only the drop shadow and the border; the normal run paints without a shadow.
    LookOverrides looks;
    if (area) {
      if (s.shadowRun)
        looks.set(area->color.opacity, uint16_t{0});
      else {
        looks.set(area->shadow.offsetX, int16_t{0});
        looks.set(area->shadow.offsetY, int16_t{0});
      }
    }
    KX_TRY(DrawRect(s.env, area, line, x1, y1, x2, y2, object, series, s.group, nullptr, 0));
  }
  if (s.pieces && !s.shadowRun && area && object != kUnrecorded)
    s.pieces->push_back({Box{x1, y1, x2, y2}, area});
  const Point16 corners[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  for (int i = 0; i < 4; ++i) keepLine(s, corners[i], corners[(i + 1) % 4], line);
  if (!s.depth) return E00_OK;
  // (left, top) and (right, bottom) as ordered, with y upwards.
  const int16_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int16_t top = std::max(y1, y2), bottom = std::min(y1, y2);
  const int16_t dx = s.shear.x, dy = s.shear.y;
  const Point16 side[4] = {{right, top},
                           {right, bottom},
                           {saturate<int16_t>(right + dx), saturate<int16_t>(bottom + dy)},
                           {saturate<int16_t>(right + dx), saturate<int16_t>(top + dy)}};
  KX_TRY(face(s, area, line, side, kSideDarken));
  if (series != 2 && object != kUnrecorded) return E00_OK;
  const Point16 lid[4] = {{left, top},
                          {right, top},
                          {saturate<int16_t>(right + dx), saturate<int16_t>(top + dy)},
                          {saturate<int16_t>(left + dx), saturate<int16_t>(top + dy)}};
  return face(s, area, line, lid, kTopDarken);
}

// Whether the box is wider than its outline's strokes on both of its sides, so that its fills show inside the
// outline, in device pixels; a stroke takes at least a pixel. The same holds of the border of each of its
// parts, which the styles without whisker boxes draw.
bool outlineLeavesRoom(const Shape& s, const LineInst* border) {
  if (!border) return true;
  const auto pixels = [&](int32_t units) {
    const int16_t across = saturate<int16_t>(units);
    return std::abs(int32_t{s.upright ? vdScaleWidth(s.env, across) : vdScaleHeight(s.env, across)});
  };
  return pixels(2 * s.half) > 2 * std::max<int32_t>(1, pixels(border->width));
}

Result drawShape(Shape& s) {
  Graph& g = s.g;
  LineInst& hinge = lineSlot(g, LineSlot::errorBar);
  const auto& y = s.along;
  const auto& has = s.has;
  const bool boxes = s.style == HingeStyle::boxes;
  const bool capped = s.style == HingeStyle::cappedWhiskers;
  const bool whiskers = capped || s.style == HingeStyle::plainWhiskers;
  const int32_t cap = s.half / 3;
  if (capped && has[0]) KX_TRY(across(s, y[0], cap, &hinge, KX_OBJ_BOX_PLOT_WHISKER_CAP, 2));
  if (whiskers && has[0] && has[1]) KX_TRY(alongCentre(s, y[0], y[1], &hinge, KX_OBJ_BOX_PLOT_WHISKER, 2));
  if (whiskers && has[3] && has[4]) KX_TRY(alongCentre(s, y[3], y[4], &hinge, KX_OBJ_BOX_PLOT_WHISKER, 3));
  if (capped && has[4]) KX_TRY(across(s, y[4], cap, &hinge, KX_OBJ_BOX_PLOT_WHISKER_CAP, 3));

  LineInst* border = boxBorder(g);
  // A box too slender for its outline stands without it, whatever the style: the outline would cover its
  // fills, and in a crowd of slender boxes those of its neighbours too.
  const bool outlined = outlineLeavesRoom(s, border);
  {
    // Under style 1 the parts show no outline of their own: the outline frames the whole shape.
    LookOverrides looks;
    if ((boxes || !outlined) && border) {
      looks.set(border->color.colorIndex, kNoColor);
      s.unkept = border;
    }
    const ScopeExit kept([&] { s.unkept = nullptr; });
    if (has[1] && has[3]) {
      if (has[2]) {
        KX_TRY(box(s, y[1], y[2], boxFill(g, 0), border, KX_OBJ_BOX_PLOT_BOX, 0));
        KX_TRY(box(s, y[2], y[3], boxFill(g, 1), border, KX_OBJ_BOX_PLOT_BOX, 1));
      } else {
        // Without a median the box is one piece.
        KX_TRY(box(s, y[1], y[3], boxFill(g, 0), border, KX_OBJ_BOX_PLOT_BOX, 0));
      }
    }
    if (boxes && has[0] && has[1]) KX_TRY(box(s, y[0], y[1], boxFill(g, 2), border, KX_OBJ_BOX_PLOT_BOX, 2));
    if (boxes && has[3] && has[4]) KX_TRY(box(s, y[3], y[4], boxFill(g, 3), border, KX_OBJ_BOX_PLOT_BOX, 3));
  }
  // The quartile lines share their objects and looks with the drop lines of the 3D scatter chart.
  if (boxes && has[3])
    KX_TRY(
        across(s, y[3], s.half, &lineSlot(g, LineSlot::ordSuperGrid), KX_OBJ_SCATTER3D_DROP_LEFT, kNoItem));
  if (boxes && has[1])
    KX_TRY(across(s, y[1], s.half, &lineSlot(g, LineSlot::y2Divider), KX_OBJ_SCATTER3D_DROP_FLOOR, kNoItem));
  if (boxes && has[0] && has[4] && outlined) {
    AreaInst* fill = boxFill(g, 0);
    LookOverrides looks;
    if (fill) looks.set(fill->color.colorIndex, kNoColor);
    KX_TRY(box(s, y[0], y[4], fill, border, kUnrecorded, 0));
  }
  if (has[2]) KX_TRY(across(s, y[2], s.half, &hinge, KX_OBJ_BOX_PLOT_MEDIAN, 4));
  return E00_OK;
}

// The position of a value along the space's value axis, held to the axis; false when the value is missing.
bool hingePosition(DataAccessor& acc, const AxisSpace& space, uint16_t k, int32_t& at) {
  if (AccSetCurSeries(acc, VisibleSeries(k)) != E00_OK) return false;
  double value = 0, placed = 0;
  if (!readItemValue(acc, 0, value) || !axisValueOf(space.valueData, value, placed)) return false;
  const AxisRecord& axis = *space.valueAxis;
  int16_t position = 0;
  NumWhereBounds(placed, axis.fFrom, axis.fTo, space.valueLength, &position);
  at = std::clamp<int32_t>(position, 0, std::max<int32_t>(0, space.valueLength));
  return true;
}

}  // namespace

Result DrawHingeShapes(DrawEnv* env, Graph& g, DataAccessor& acc, const Box& plot, bool upright,
                       Vector<ItemMark>* lines, int32_t crossingClear, Vector<FilledPiece>* pieces) {
  const int groups = AccGroupsCount(acc);
  if (groups < 1 || AccSeriesCount(acc) < 1) return E00_OK;
  AxisSpaces spaces;
  spaces.fill(g, plot, categoryAxisPair(g), upright, true);
  AxisSpace& first = spaces.spaces[0];
  OrdSpacingRecord spacing{};
  SetOrdSpacing(env, &g, &acc, &spacing, 1, static_cast<int16_t>(groups), first.ordLength, upright ? 0 : 1);

  Shape s{env, g, upright, false, {}, g.look.boxPlot.hingeStyle, false, 0, 0, 0};
  s.lines = lines;
  s.pieces = pieces;
  s.crossingClear = crossingClear;
  s.half = static_cast<int32_t>(spacing.barWidth / 2);
  s.depth = g.look.depth.bDepthLook != 0 && s.style == HingeStyle::boxes;
  if (s.depth && g.look.depth.ptDepthOffset.x == 0) SetIMShear(&g, nullptr);
  s.shear = g.look.depth.ptDepthOffset;
  const int32_t alongOrigin = upright ? plot.bottom : plot.left;
  const int32_t acrossOrigin = upright ? plot.left : plot.bottom;
  const int seriesCount = std::min(AccSeriesCount(acc), kHingeValues);
  for (int vg = 0; vg < groups; ++vg) {
    if (AccSetCurGroups(acc, VisibleGroup(vg)) != E00_OK) continue;
    const int16_t group = static_cast<int16_t>(AccGroupsCon2Abs(acc, VisibleGroup(vg)).value());
    // Every visible group stands on Y1: hidden groups are the only ones flagged.
    const AxisSpace& space = first;
    int16_t centre = 0;
    NumWhereOrd(&spacing, 0, static_cast<int16_t>(vg), &centre);
    s.group = group;
    s.centre = acrossOrigin + centre;
    bool any = false;
    for (int k = 0; k < kHingeValues; ++k) {
      int32_t at = 0;
      s.has[k] = k < seriesCount && hingePosition(acc, space, static_cast<uint16_t>(k), at);
      s.along[k] = alongOrigin + at;
      any = any || s.has[k];
    }
    if (!any) continue;
    s.shadowRun = true;
    KX_TRY(drawShape(s));
    s.shadowRun = false;
    KX_TRY(drawShape(s));
  }
  return E00_OK;
}

}  // namespace kx

using namespace kx;

KxResult Hinges2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                  int16_t right, int16_t bottom, int16_t, uint16_t upright) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  return DrawHingeShapes(env, *graph, *accessor, Box{left, top, right, bottom}, upright != 0, nullptr, 0,
                         nullptr);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
