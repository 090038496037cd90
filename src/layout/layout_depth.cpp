// The layout steps that place no text box: marker sizes and line depth, the depth look's offsets, the
// default 3D view and the fitting of its cube, the label skips of 3D axes, where data labels stand, and a
// cap on the width of bars.
#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    return saturate<int16_t>(k);
  };
  graph.look.axisZ.nLabelStep = skip(graph.look.aWallLabel[kGroupWallLabels].font,
                                     labels(kCubeZ, numeric.z, run.g.groups), groupEnd.y - common.y);
  graph.look.axisX.nLabelStep = skip(graph.look.aWallLabel[kSeriesWallLabels].font,
                                     labels(kCubeX, numeric.x, run.g.series), seriesEnd.y - common.y);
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
