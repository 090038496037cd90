// The pie-bar variant that a host calls: groups 0 and 1 side by side, each a pie or a 100 % bar of its own,
// joined by two lines from the left group's broken-out slice or segment.
#include <algorithm>
#include <cmath>
#include <new>

#include "charts/pie/pie_drawers.h"
#include "data/access/look_arrays.h"
#include "draw/env.h"
#include "draw/label_size.h"
#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/highlights.h"
#include "kxsdk/legend.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr uint16_t kBarSegmentId = KX_OBJ_BAR, kBarSideId = KX_OBJ_BAR_SIDE, kBarTopId = KX_OBJ_BAR_TOP;

bool isPercentFormat(uint16_t code) { return code >= 11 && code <= 16; }

bool drawnAsBar(const Graph& graph, int group) {
  const GroupPieFlags* flags = graph.pieExtras.aGroupPieFlags.find(group);
  return flags && flags->drawnAsBar != 0;
}

struct BarEnds {
  int16_t x = 0, top = 0, bottom = 0;
};

// One group's bar: its frame, a fifth of its width for the feelers, and the depth of its faces.
struct VantelBar {
  PieDrawing& d;
  Graph& graph;
  DataAccessor& acc;
  PieLook& pie;
  VisibleGroup group;
  int nS = 0;
  int16_t gid = 0;
  double total = 0;
  Box box{};
  int H = 0, left = 0, right = 0, width = 0, tick = 0;
  Point16 depth{};
  bool faces = false;
};

double groupTotal(VantelBar& bar) {
  double total = 0;
  for (int s = 0; s < bar.nS; ++s) {
    double v = 0;
    if (AccSetCurNode(bar.acc, VisibleSeries(s), bar.group) == E00_OK &&
        AccQDItemAsReal(bar.acc, &v, 0) == E00_OK)
      total += v;
  }
  return total;
}

void frameBar(VantelBar& bar, const Rect& rect) {
  MarginRecord margins = bar.pie.rcPieMargins;
  margins.left = static_cast<int16_t>(margins.left - 10 < 1 ? 0 : margins.left - 10);
  margins.right = static_cast<int16_t>(margins.right + 10 < 1 ? 0 : margins.right + 10);
  Box& box = bar.box;
  box = {saturate<int16_t>(rect.left), saturate<int16_t>(rect.top), saturate<int16_t>(rect.right),
         saturate<int16_t>(rect.bottom)};
  ConstrainBoxAspect(&box, &margins, 1 / GetDeviceAspect(bar.d.env));
  box.top = saturate<int16_t>(box.top + 100);
  box.bottom = saturate<int16_t>(box.bottom - 100);
  bar.H = std::abs(box.top - box.bottom);
  bar.right = box.right;
  bar.left = bar.right - 50 * std::abs(box.right - box.left) / 100;
  bar.width = std::abs(bar.right - bar.left);
  bar.tick = bar.width * 20 / 100;
  bar.depth = bar.graph.look.depth.ptDepthOffset;
  bar.faces = bar.graph.look.depth.bDepthLook == 1 && (bar.depth.x > 0 || bar.depth.y > 0);
}

// A segment's side and top faces, darkened from its own colour.
void drawSegmentFaces(const VantelBar& bar, AreaInst& area, LineInst* line, int16_t cs, int xoff, int y0,
                      int h) {
  const int left = bar.left, right = bar.right;
  const Point16 depth = bar.depth;
  DarkenSave save{};
  auto face = [&](int16_t percent, uint16_t object, std::initializer_list<Point16> corners) {
    DarkenColor(&bar.graph, &area.color, percent, &save);
    DrawPolygon(bar.d.env, &area, line, nullptr, static_cast<int16_t>(corners.size()), corners.begin(),
                object, cs, bar.gid, nullptr, 0, 0);
    RestoreDarkenColors(&bar.graph, &area.color, &save);
  };
  auto P = [](int x, int y) { return Point16{saturate<int16_t>(x), saturate<int16_t>(y)}; };
  face(kDarkenFace, kBarSideId,
       {P(right - 20 + xoff, y0), P(right - 20 + xoff, y0 + h), P(right + depth.x + xoff, y0 + h + depth.y),
        P(right + depth.x + xoff, y0 + depth.y)});
  face(kDarkenCrust, kBarTopId,
       {P(left + xoff, y0 + h), P(right - 20 + xoff, y0 + h), P(right + depth.x + xoff, y0 + h + depth.y),
        P(left + depth.x + xoff, y0 + h + depth.y)});
}

// The feeler from the segment's middle to the left, and the segment's value at its end.
void labelSegment(const VantelBar& bar, int16_t sid, double v, int mid, int xoff) {
  Graph& graph = bar.graph;
  const int left = bar.left, tick = bar.tick;
  DrawLine(bar.d.env, &lineSlot(graph, LineSlot::feeler), saturate<int16_t>(left + xoff),
           saturate<int16_t>(mid), saturate<int16_t>(left - tick), saturate<int16_t>(mid), kPieBarLineId, sid,
           bar.gid, nullptr, 0);
  char text[KX_TEXT_SIZE] = {};
  AxisDataRecord& data = graph.dataLook.dataY1;
  const double shown = isPercentFormat(data.nDataTextFormat) ? v / bar.total : v;
  StdFormat(shown, &data.fmtDataText, data.nDataTextFormat, text, GetGraphLCID(&graph));
  text[KX_TEXT_SIZE - 1] = '\0';
  FontInst* font = &graph.look.fonts.fntDataText;
  const auto [w, hh] = wrappedLabelSize(bar.d.env, text, font, 16000);
  const int lr = left - tick - tick / 8;
  Box label{saturate<int16_t>(lr - w), saturate<int16_t>(mid + hh / 2), saturate<int16_t>(lr),
            saturate<int16_t>(mid - hh / 2)};
  FixupIfLabelWasMoved(&graph, kPieNameLabelId, sid, bar.gid, &label, font, bar.d.env, text);
  font = FixupIfLabelWasHilitedM4(&graph, kPieNameLabelId, sid, bar.gid, font);
  DrawLabel(bar.d.env, font, &label, text, kPieNameLabelId, sid, bar.gid, nullptr, 0);
}

// Segment s from y0 up, `h` high. Answers whether it recorded the bar's rectangle.
bool drawSegment(VantelBar& bar, int s, int16_t k, double v, int y0, int h) {
  Graph& graph = bar.graph;
  PieLook& pie = bar.pie;
  const AbsoluteSeries abs = AccSeriesCon2Abs(bar.acc, VisibleSeries(s));
  const int16_t sid = abs.id();
  const int xoff =
      pie.bPieBarMode == 0 ? saturate<int>(dataRecordOf(bar.acc, abs).slice.nExplode) * bar.width / 100 : 0;
  // The right group's segments take the looks after those of the pie's series.
  const int16_t cs = saturate<int16_t>(pie.bPieBarMode == 1 ? sid + bar.nS : sid);
  AreaInst* area = GetQDRColor(&graph, cs, bar.gid);
  LineInst* line = GetQDRBorder(&graph, sid, bar.gid);
  if (area) resolveSchemeColor(graph, area->color);
  DrawRect(bar.d.env, area, line, saturate<int16_t>(bar.left + xoff), saturate<int16_t>(y0),
           saturate<int16_t>(bar.right + xoff), saturate<int16_t>(y0 + h), kBarSegmentId, cs, bar.gid,
           nullptr, 0);
  bool recorded = false;
  if (pie.bPieBarMode == 1) {
    if (s == 0) {
      pie.rcPieBar.left = bar.left;
      pie.rcPieBar.bottom = bar.box.bottom;
    }
    pie.rcPieBar.top = y0 + h;
    recorded = true;
  } else if (s == k) {
    pie.rcPieBar.top = y0 + h;
    pie.rcPieBar.bottom = y0;
    pie.rcPieBar.right = bar.right + xoff;
    recorded = true;
  }
  if (bar.faces && area) drawSegmentFaces(bar, *area, line, cs, xoff, y0, h);
  labelSegment(bar, sid, v, y0 + h / 2, xoff);
  return recorded;
}

// One group as a stacked 100 % bar in `rect`, which then grows by a tenth on each side. Answers whether the
// bar's rectangle was recorded: the broken-out segment k of the left bar, or any segment of the right one.
bool DrawVantelBar(PieDrawing& d, Rect& rect, VisibleGroup group, int16_t k) {
  VantelBar bar{d, *d.graph, *d.accessor, d.graph->look.pie, group};
  bar.nS = AccSeriesCount(bar.acc);
  bar.gid = AccGroupsCon2Abs(bar.acc, group).id();
  bar.total = groupTotal(bar);
  frameBar(bar, rect);
  bool recorded = false;
  if (bar.total > 0) {
    int y0 = bar.box.bottom;
    for (int s = 0; s < bar.nS; ++s) {
      double v = 0;
      if (AccSetCurNode(bar.acc, VisibleSeries(s), group) != E00_OK ||
          AccQDItemAsReal(bar.acc, &v, 0) != E00_OK)
        continue;
      const int h = static_cast<int>(v / bar.total * bar.H);
      if (drawSegment(bar, s, k, v, y0, h)) recorded = true;
      y0 += h;
    }
  }
  int16_t l = saturate<int16_t>(rect.left), t = saturate<int16_t>(rect.top),
          r = saturate<int16_t>(rect.right), b = saturate<int16_t>(rect.bottom);
  InsetBoxByFraction(&l, &t, &r, &b, -0.1);
  rect = {l, t, r, b};
  DrawFunnelGroupTitle(d, group, t, l, b, r);
  return recorded;
}

// Turns the pie of group 0 so that the middle of slice k points right, at the right group: the turn of the
// pie-bar chart, over the accessor's values of group 0.
void RotateVantelPie(Graph& graph, DataAccessor& acc, int16_t slice) {
  RotatePieToSlice(graph, acc, slice, nullptr, VisibleGroup(0));
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult VantelPieBarDraw(DrawEnv* env, GraphPtr graph, DataAccessor* acc, int16_t left, int16_t top,
                          int16_t right, int16_t bottom) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !acc) return E00_INVALID_NULL_ARG;
  const int nS = AccSeriesCount(*acc), groups = AccGroupsCount(*acc);
  if (nS < 1 || groups < 1) return E00_OK;
  Graph& g = *graph;
  PieLook& pie = g.look.pie;
  PieDrawing d{env, graph, acc};
  g.look.nHighlightCursor = 0;
  pie.nPieBarSeries = saturate<int16_t>(nS);
  // The right bar's segments take the looks after the pie's.
  KX_TRY(BindColors(g, 2 * nS));
  InsetBoxByFraction(&left, &top, &right, &bottom, 0.1);
  const int ux = (right - left) / 20, uy = (top - bottom) / 8;
  int16_t k = pie.nBreakoutSlice;
  if (k < 0 || k >= nS) k = 0;
  RotateVantelPie(g, *acc, k);
  LayoutPie(d, saturate<int16_t>((top - bottom) - 2 * uy), saturate<int16_t>((right - left) - 2 * ux), 1);

  ScopedValue barMode(pie.bPieBarMode, int16_t{0});
  PieCursor cursor;
  bool leftAnchors = false;
  Point16 p1{}, p2{};
  if (!drawnAsBar(g, 0)) {
    OnePieArgs a;
    a.top = top;
    a.left = left;
    a.bottom = bottom;
    a.right = saturate<int16_t>(left + 12 * ux);
    a.group = 1;
    a.brokenSlice = k;
    DrawOnePie(d, cursor, a);
    leftAnchors = cursor.bBarAnchors != 0;
    p1 = cursor.ptBarEnd;
    p2 = cursor.ptBarStart;
  } else {
    Rect box{left, top, left + 12 * ux, bottom};
    leftAnchors = DrawVantelBar(d, box, VisibleGroup(0), k);
    p1 = {saturate<int16_t>(pie.rcPieBar.right - 2), saturate<int16_t>(pie.rcPieBar.top + 2)};
    p2 = {saturate<int16_t>(pie.rcPieBar.right - 2), saturate<int16_t>(pie.rcPieBar.bottom - 2)};
  }

  // With one group there is nothing to join.
  if (groups >= 2) {
    pie.bPieBarMode = 1;
    BarEnds ends;
    bool rightEnds = true;
    const Rect cell{right - 6 * ux, top - uy, right - ux, bottom + uy};
    if (!drawnAsBar(g, 1)) {
      PieCursor second;
      OnePieArgs a;
      a.top = saturate<int16_t>(cell.top);
      a.left = saturate<int16_t>(cell.left);
      a.bottom = saturate<int16_t>(cell.bottom);
      a.right = saturate<int16_t>(cell.right);
      a.group = 2;
      DrawOnePie(d, second, a);
      // The lines end on the top and the bottom of the right pie's ellipse.
      const Box& ellipse = second.rcEllipse;
      ends = {saturate<int16_t>((ellipse.left + ellipse.right) / 2), ellipse.top, ellipse.bottom};
    } else {
      Rect box = cell;
      rightEnds = DrawVantelBar(d, box, VisibleGroup(1), -1);
      ends = {saturate<int16_t>(pie.rcPieBar.left - 2), saturate<int16_t>(pie.rcPieBar.top + 2),
              saturate<int16_t>(pie.rcPieBar.bottom - 2)};
    }
    if (leftAnchors && rightEnds && ends.top != ends.bottom) {
      const LineInst& line = lineSlot(g, LineSlot::splitLine);
      DrawLine(env, &line, ends.x, ends.top, p1.x, p1.y, kPieBarLineId, -4, -4, nullptr, 0);
      DrawLine(env, &line, p2.x, p2.y, ends.x, ends.bottom, kPieBarLineId, -5, -5, nullptr, 0);
    }
  }
  return DoColorLegend(env, graph, acc, 1);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
