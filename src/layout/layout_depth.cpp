// The layout steps that place no text box: marker sizes and line depth, the depth look's offsets, the
// default 3D view and the fitting of its cube, the label skips of 3D axes, where data labels stand, and a
// cap on the width of bars.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "axes/scale_labels.h"
#include "charts3d/scene_stages.h"
#include "charts3d/wall_labels.h"
#include "charts3d/wireframe.h"
#include "draw/nominal_text.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/layout.h"
#include "layout/layout_phases.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr double kDefaultView[4][3] = {{1.3, -0.910258, -1.077881},
                                       {0.0, 1.492066, -1.241251},
                                       {1.410095, 0.843897, 1.031674},
                                       {-1650.0, -2100.0, 37830.823349}};
constexpr Point3D kDefaultEye{-250, -2490, -512000};
constexpr uint16_t kViewActionDefault = KX_VIEW3D_ZOOM_IN;
constexpr uint16_t kViewAmountDefault = 35;

constexpr double kWidestBar = 4800;
// An edge of the floor less steep than this on the screen (degrees) holds its labels side by side, centred on
// their slots, as the scene sets them.
constexpr double kFlatEdge = 15;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

bool isLineType(uint16_t type) { return type == KX_TYPE_H_LINES || type == KX_TYPE_LINES; }

int32_t frameWidth(const LayoutRun& run) { return int32_t{run.frame().right} - run.frame().left; }
int32_t frameHeight(const LayoutRun& run) { return int32_t{run.frame().top} - run.frame().bottom; }

void setPlacement(Look& look, std::initializer_list<AxisRecord Look::*> axes, DataLabelPlacement code) {
  for (AxisRecord Look::*axis : axes) (look.*axis).dataLabelPlacement = code;
}

constexpr std::initializer_list<AxisRecord Look::*> kValueAxisRecords = {&Look::axisY1, &Look::axisY2,
                                                                         &Look::axisY3, &Look::axisY4};

// The text of the Y1 axis's maximum as data labels would show it, measured in their font.
TextSize maximumLabelSize(LayoutRun& run) {
  Graph& graph = *run.graph;
  AxisDataRecord& y1 = graph.dataLook.dataY1;
  const double top = y1.bLogScale ? std::pow(10.0, graph.look.axisY1.fScaleMax) : graph.look.axisY1.fScaleMax;
  char text[KX_TEXT_SIZE] = {};
  AdvFormatStruct format = y1.fmtDataText;
  StdFormat(top, &format, y1.nDataTextFormat, text, run.g.lcid);
  return measureText(run, graph.look.fonts.fntDataText, text, kNoWidthLimit, false);
}

// A numeric scale whose edge runs so nearly level across the picture that its height leaves the scale one
// label, or its two ends alone, stands its labels side by side along the edge (within 15 degrees of level,
// as the scene sets labels centred on their slots there), and is stepped by their width across: the tunnel's
// chainage of 0 to 240 m by 40 from preset view 13 at 320 by 240, its edge 170 pixels long and 12 high, read
// "40" alone. The step then is the least at which the widest label, and a space on each side, fits between
// two labels across; `k` where the edge is steeper, or its step leaves it more labels. `span` is the edge on
// the screen (virtual units).
int32_t stepAcross(LayoutRun& run, const NumericAxes3D& numeric, uint16_t axis, const FontInst& font,
                   int32_t count, int32_t k, Point span) {
  const double across = std::abs(double(span.x)), up = std::abs(double(span.y));
  if (k < count - 1 || count < 3 || !run.accessor || up >= across * std::tan(kFlatEdge * kRadiansPerDegree))
    return k;
  const CHandle<ScaleLabels, DestroyScaleLabels> list(
      BuildWallScaleLabels(*run.graph, *run.accessor, axis, numeric));
  if (!list || !list->texts) return k;
  int32_t widest = 0;
  for (int i = 0; i + 1 < list->count; ++i)
    if (const char* text = list->texts[i]; text && *text)
      widest = std::max(widest, measureText(run, font, text, kNoWidthLimit, false).width);
  const int32_t space = measureText(run, font, "0", kNoWidthLimit, false).width;
  const int32_t byWidth =
      int32_t(std::ceil(double(widest + 2 * space) * double(count) / std::max(1.0, across) - 0.1));
  return std::clamp(byWidth, 1, k);
}

// Whether the scene's labels `after`, with the floor steps `steps` (depth, series), cost none of `before`,
// with the layout's own steps `own`: a scale stepped across reads two labels at least, and more than it did,
// and every other keeps each label it showed, where it showed it.
bool costsNoLabel(const WallLabelBoxes& before, const WallLabelBoxes& after, std::array<int32_t, 2> steps,
                  std::array<int32_t, 2> own) {
  const auto same = [](const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  for (int r = 0; r <= kRightValueWallLabels; ++r) {
    const bool across =
        (r == kGroupWallLabels && steps[0] != own[0]) || (r == kSeriesWallLabels && steps[1] != own[1]);
    const size_t had = before.bands[r].size(), has = after.bands[r].size();
    if (across && (has < 2 || has <= had)) return false;
    const auto kept = [&](const Box& band) {
      return std::ranges::any_of(after.bands[r], [&](const Box& b) { return same(band, b); });
    };
    if (!across && !std::ranges::all_of(before.bands[r], kept)) return false;
  }
  return true;
}

// The floor's steps (stepAcross) where the scene then costs no other scale a label (costsNoLabel): the
// wheat's nitrogen scale from preset 11 at 320 by 240, stepped across, took the rain scale's "600" from
// "600 400". Both where both may, else the depth scale's, else the series scale's; the layout's own else.
// `counts` are the labels of the depth and the series scale.
void takeStepsAcross(LayoutRun& run, const NumericAxes3D& numeric, std::array<int32_t, 2> counts,
                     int32_t& groupStep, int32_t& seriesStep) {
  Graph& graph = *run.graph;
  // Only a scale that its height leaves one label or its two ends (stepAcross) is stepped across: the
  // scene's labels are laid out to find the cube's corners only where one is.
  const auto oneOrEnds = [](int32_t count, int32_t k) { return k >= count - 1 && count >= 3; };
  if (!(numeric.z && oneOrEnds(counts[0], groupStep)) && !(numeric.x && oneOrEnds(counts[1], seriesStep)))
    return;
  WallLabelBoxes cube;
  if ((!numeric.x && !numeric.z) || !run.accessor ||
      Find3DSceneLabelBoxes(*run.env, graph, *run.accessor, cube) != E00_OK || !cube.cubeFound)
    return;
  // The floor's edges on the screen, from the cube's corners: the series scale's runs to the front corner,
  // the depth scale's from it.
  const auto edge = [&](size_t from, size_t to) {
    return Point{int32_t{cube.cube[to].x} - cube.cube[from].x, int32_t{cube.cube[to].y} - cube.cube[from].y};
  };
  const FontInst& groupFont = graph.look.aWallLabel[kGroupWallLabels].font;
  const FontInst& seriesFont = graph.look.aWallLabel[kSeriesWallLabels].font;
  const std::array own{groupStep, seriesStep};
  const std::array across{
      numeric.z ? stepAcross(run, numeric, kCubeZ, groupFont, counts[0], groupStep, edge(1, 5)) : groupStep,
      numeric.x ? stepAcross(run, numeric, kCubeX, seriesFont, counts[1], seriesStep, edge(0, 1))
                : seriesStep};
  if (across == own) return;
  const auto labelsWith = [&](std::array<int32_t, 2> steps, WallLabelBoxes& found) {
    graph.look.axisZ.nLabelStep = saturate<int16_t>(steps[0]);
    graph.look.axisX.nLabelStep = saturate<int16_t>(steps[1]);
    return Find3DSceneLabelBoxes(*run.env, graph, *run.accessor, found) == E00_OK;
  };
  WallLabelBoxes before;
  if (!labelsWith(own, before)) return;
  for (const std::array<int32_t, 2>& steps :
       {across, std::array{across[0], own[1]}, std::array{own[0], across[1]}}) {
    WallLabelBoxes after;
    if (steps != own && labelsWith(steps, after) && costsNoLabel(before, after, steps, own)) {
      groupStep = steps[0];
      seriesStep = steps[1];
      return;
    }
  }
}

}  // namespace

void setSeriesSizes(LayoutRun& run) {
  if (!run.has(PDE_SERIES_SIZES) || run.g.pie2D) return;
  Graph& graph = *run.graph;
  const int64_t S = run.g.series, N = run.g.groups;
  int64_t size = std::max<int64_t>(300, 1100 - 7 * S * N / 2);
  if (run.g.polar) size = std::max<int64_t>(250, size * 8 / 10);
  graph.look.risers.nMarkerSize = int16_t(size);
  for (DataSerDepLook& record : graph.dataLook.series) record.markerSize = int16_t(size);
  const uint16_t layout = graph.look.type.nRiserLayout;
  if (isLineType(run.g.type) && (layout == KX_LAYOUT_ABSOLUTE || layout == KX_LAYOUT_SIDE_BY_SIDE)) {
    int16_t& depth = graph.look.depth.percent;
    depth = saturate<int16_t>(std::min<int64_t>(400, std::max<int64_t>(depth, 50 * S)));
  }
}

void setDefault3DView(LayoutRun& run) {
  if (!run.g.threeD) return;
  View3D& view = run.graph->look.view3D;
  std::copy(&kDefaultView[0][0], &kDefaultView[0][0] + 12, &view.mView[0][0]);
  view.ptEye = kDefaultEye;
  Customize3DView(run.graph, kViewActionDefault, kViewAmountDefault);
  view.ptScreenOffset = {saturate<int16_t>((run.outer.left + run.outer.right) / 2),
                         saturate<int16_t>((run.outer.top + run.outer.bottom) / 2)};
  const int32_t S = run.g.series, N = run.g.groups;
  if (Is3DScatterGraph(run.g.type))
    view.szCube = {7350, 9936, 7200};
  else
    view.szCube = {std::min(620 * S + 4500, 14500), 9500, std::min(590 * N + 4500, 14500)};
  for (uint16_t& wall : view.bShowWall) wall = 1;
  // A view restored or loaded unchecked may hold walls that the new cube cannot hold.
  for (int32_t* wall : {&view.szWall.x, &view.szWall.y, &view.szWall.z})
    *wall = std::clamp(*wall, 0, kThickestWall);
  if (run.has(PDE_X_LABELS)) {
    run.graph->look.axisX.nLabelStep = 0;
    run.graph->look.axisZ.nLabelStep = 0;
  }
}

void layOutDepth(LayoutRun& run) {
  Graph& graph = *run.graph;
  if (run.has(PDE_DEPTH_ANGLE)) {
    const Rect& d = run.env->destRect;
    const double w = std::abs(double(d.right) - d.left) + 1, h = std::abs(double(d.top) - d.bottom) + 1;
    graph.look.depth.angle = roundTo<int16_t>(degreesOf(std::atan2(w / h, 1.0)));
    SetIMShear(&graph, 0);
  }
  if (!graph.look.depth.bDepthLook || !GraphCanDoFake3D(&graph)) return;
  if (graph.look.depth.ptDepthOffset.x == 0) SetIMShear(&graph, 0);
  const int32_t dx = graph.look.depth.ptDepthOffset.x, dy = graph.look.depth.ptDepthOffset.y;
  LayoutEdges& w = run.free;
  if (dx > 0) w.right -= dx;
  if (dx < 0) w.left -= dx;
  if (dy > 0) w.top -= dy;
  if (dy < 0) w.bottom -= dy;
  for (const Side side : kSides) {
    if (run.has(PDE_FRAME) || run.resetEdge[size_t(side)]) {
      // Only an edge that moved inwards; the depth never lets the frame grow.
      const bool inside = (int64_t{w[side]} - run.committed[side]) * inwards(side) > 0;
      if (inside) commitEdge(run, side, false);
    }
  }
  run.committed = w;
}

void fit3DCube(LayoutRun& run) {
  if (!run.g.threeD || !run.has(PDE_Y1_LABELS | PDE_X_LABELS | PDE_FRAME | PDE_3D_CUBE)) return;
  Rect target{run.free.left, run.free.top, run.free.right, run.free.bottom};
  Adjust3DCube(run.graph, run.env, run.accessor, &target);
}

void set3DLabelSkips(LayoutRun& run) {
  if (!run.has(PDE_X_LABELS) || !run.g.threeD) return;
  Graph& graph = *run.graph;
  // A numeric axis of the floor, as the XY lines, the XYZ surface and the scatter have, labels the divisions
  // of its scale, ranged here as the scene ranges it, and not the series or the groups.
  const NumericAxes3D numeric = NumericAxesOf(run.g.type);
  const auto labels = [&](uint16_t axis, bool isNumeric, int32_t names) {
    if (!isNumeric || Range3DAxis(graph, axis) != E00_OK) return names;
    return int32_t{(axis == kCubeX ? graph.look.axisX : graph.look.axisZ).nMajor} + 2;
  };
  Point seriesEnd{}, common{}, groupEnd{};
  GetWireFrameLabelInfo(&graph, &seriesEnd, &common, &groupEnd);
  // A label's line is the font's nominal one, the same on every device: by the device's own, which is taller
  // on cairo, a chart laid out on cairo thinned its scales to other labels than on the other devices. It is
  // the line by which the walls judge their labels apart, unrounded: rounded up to whole pixels, it was up to
  // a pixel taller than that, and thinned scales whose labels stood well apart.
  const auto skip = [&](const FontInst& font, int32_t count, int32_t span) {
    const double lh = dvfScaleHeight(run.env, nominalLineAdvance(run.env, font));
    const double d = std::max({lh, 1.0, std::abs(double(span))});
    int32_t k = int32_t(std::ceil(lh * double(count) / d - 0.1));
    if (k > 5) k += count / 8;
    return k;
  };
  const FontInst& groupFont = graph.look.aWallLabel[kGroupWallLabels].font;
  const FontInst& seriesFont = graph.look.aWallLabel[kSeriesWallLabels].font;
  const int32_t groupCount = labels(kCubeZ, numeric.z, run.g.groups);
  const int32_t seriesCount = labels(kCubeX, numeric.x, run.g.series);
  int32_t groupStep = skip(groupFont, groupCount, groupEnd.y - common.y);
  int32_t seriesStep = skip(seriesFont, seriesCount, seriesEnd.y - common.y);
  takeStepsAcross(run, numeric, {groupCount, seriesCount}, groupStep, seriesStep);
  graph.look.axisZ.nLabelStep = saturate<int16_t>(groupStep);
  graph.look.axisX.nLabelStep = saturate<int16_t>(seriesStep);
}

void placeDataText(LayoutRun& run) {
  if (!run.has(PDE_DATA_LABELS)) return;
  Graph& graph = *run.graph;
  Look& look = graph.look;
  FontInst& font = look.fonts.fntDataText;
  if (run.g.threeD) {
    setPlacement(look, {&Look::axisY1, &Look::axisX, &Look::axisZ}, DataLabelPlacement::beyondEnd);
    font.orientation = 0;
    return;
  }
  if (run.g.pie2D) return;
  font.orientation = 0;
  setPlacement(look,
               {&Look::axisY1, &Look::axisY2, &Look::axisY3, &Look::axisY4, &Look::axisOrd, &Look::axisX},
               DataLabelPlacement::centered);
  uint16_t& show = look.dataLabels.wDataTextShow;
  const auto share = [&](bool on) {
    if (!(show & kDataTextValue)) return;
    show = on ? uint16_t(show | kDataTextShare) : uint16_t(show & ~kDataTextShare);
  };
  const int32_t N = std::max(1, run.g.groups), S = std::max(1, run.g.series);
  const int32_t gap = look.risers.groupGapPercent;
  int32_t c = (run.g.vertical ? frameWidth(run) : frameHeight(run)) / N * (100 - gap) / 100;
  const uint16_t layout = look.type.nRiserLayout;
  const bool barType = run.g.vertical ? run.g.type == KX_TYPE_BARS : Is2DBarGraph(run.g.type) != 0;
  if (IsWaterFallChart(&graph)) {
    share(false);
  } else if (layout == KX_LAYOUT_SIDE_BY_SIDE) {
    share(false);
    c /= S;
    const TextSize t = maximumLabelSize(run);
    if (run.g.vertical) {
      if (int32_t(c * 1.3) < t.width) {
        font.orientation = KX_TEXT_TURNED_90;
        setPlacement(look, kValueAxisRecords, DataLabelPlacement::insideEnd);
        if (int32_t(c * 1.5) < t.height * GetDeviceAspect(run.env))
          setPlacement(look, kValueAxisRecords, DataLabelPlacement::beyondEnd);
      }
    } else {
      // Horizontal bars are as tall as c: a label that is taller goes beyond the bar's end.
      setPlacement(
          look, kValueAxisRecords,
          int32_t(1.5 * c) < t.height ? DataLabelPlacement::beyondEnd : DataLabelPlacement::insideEnd);
    }
  } else if (layout == KX_LAYOUT_STACKED || layout == KX_LAYOUT_PERCENT) {
    share(layout == KX_LAYOUT_PERCENT);
    if (!barType) setPlacement(look, kValueAxisRecords, DataLabelPlacement::beyondEnd);
  } else {
    share(false);
    setPlacement(look, kValueAxisRecords, DataLabelPlacement::beyondEnd);
  }
  if (run.g.vertical) return;
  const TextSize t = maximumLabelSize(run);
  const bool legendRight =
      run.has(PDE_LEGEND) && run.legendSide == PDE_SIDE_RIGHT && look.legend.wLegendFlags != 0;
  if (look.axisY1.dataLabelPlacement == DataLabelPlacement::beyondEnd && legendRight &&
      !look.axisY1.bDescending)
    run.frame().right = saturate<int16_t>(run.frame().right - std::min(t.width / 2, 3000));
}

void capBarWidth(LayoutRun& run) {
  Graph& graph = *run.graph;
  const uint16_t layout = graph.look.type.nRiserLayout;
  if (!run.has(PDE_SERIES_SIZES) || !Is2DBarGraph(run.g.type) ||
      (layout == KX_LAYOUT_SIDE_BY_SIDE && run.g.series != 1))
    return;
  const int32_t g = std::max(1, frameWidth(run) / std::max(1, run.g.groups));
  int16_t& gap = graph.look.risers.groupGapPercent;
  const int32_t bar = (100 - gap) * g / 100;
  if (bar > kWidestBar) gap = saturate<int16_t>(gap + (bar - int32_t(kWidestBar)) * 100 / g);
}

}  // namespace kx
