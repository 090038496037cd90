// The one place where a graph type becomes a drawer.
#include "layout/chart_dispatch.h"

#include <algorithm>
#include <iterator>

#include "kxsdk/chart_drawers.h"

namespace kx {
namespace {

using RectDrawer = KxResult (*)(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t,
                                uint16_t);
using PlainRectDrawer = KxResult (*)(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t);
using BoxDrawer = KxResult (*)(DrawEnv*, GraphPtr, DataAccessor*, Box*, uint16_t);

// The drawer is a template argument, so each use becomes a plain function with the signature that
// DrawerRow::draw needs. The row's upright value is handed on, which is how one drawer serves both
// orientations of a type.
template <RectDrawer drawer>
Result inRect(const DrawerCall& c, uint16_t upright) {
  return drawer(c.env, c.graph, c.acc, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, upright);
}

// These drawers take no orientation, so the upright value in their rows has no effect on the
// drawing.
template <PlainRectDrawer drawer>
Result inPlainRect(const DrawerCall& c, uint16_t) {
  return drawer(c.env, c.graph, c.acc, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
}

// The call is const but the drawer wants a box it may write to, so it gets a copy, and its changes
// do not reach the caller. Radar2D is drawn this way with upright 0 for KX_TYPE_RADAR and 1 for
// the two area types.
template <BoxDrawer drawer>
Result inBox(const DrawerCall& c, uint16_t upright) {
  Box plot = c.plotBox;
  return drawer(c.env, c.graph, c.acc, &plot, upright);
}

// Needs its own adapter because Polar2D takes a box but no upright value, which fits neither inBox
// nor inPlainRect.
Result polar(const DrawerCall& c, uint16_t) {
  Box plot = c.plotBox;
  return Polar2D(c.env, c.graph, c.acc, &plot);
}

// The table writes the frame that it grew to into the graph's frame box.
Result table(const DrawerCall& c, uint16_t) {
  // The pointer leads to the graph's own box and not to a copy, so the new frame outlasts the
  // call.
  return DrawTableChart(c.env, c.graph, c.acc, &c.graph->look.boxPlotFrame);
}

// Several groups make a grid of pies; hidden groups count.
Result pies(const DrawerCall& c, uint16_t) {
  // The group count decides, not the type: KX_TYPE_PIE with three groups goes to MPieDraw, and
  // KX_TYPE_MULTI_PIE with one group goes to PieDraw. A count of 0 also draws a single pie.
  int16_t series = 0, groups = 0;
  GetSGCount(c.graph, 1, &series, &groups);
  return groups > 1 ? inPlainRect<MPieDraw>(c, 0) : inPlainRect<PieDraw>(c, 0);
}

constexpr auto used = DrawerResult::used;
constexpr auto serious = DrawerResult::serious;

// By type, so that a look-up is a binary search.
constexpr DrawerRow kDrawers[] = {
    {KX_TYPE_AREA, inRect<Area2D>, 1, used, true},
    {KX_TYPE_BARS, inRect<Bars2D>, 1, used, true},
    {KX_TYPE_BOX_PLOT, inRect<BoxPlot>, 1, used, true},
    {KX_TYPE_BOX_PLOT_TABLE, inBox<BoxPlotTC>, 1, used, false},
    {KX_TYPE_BUBBLE, inRect<Bubble2D>, 1, used, true},
    {KX_TYPE_GANTT, inPlainRect<Gantt2D>, 0, used, true},
    {KX_TYPE_H_AREA, inRect<Area2D>, 0, used, true},
    {KX_TYPE_H_BARS, inRect<Bars2D>, 0, used, true},
    {KX_TYPE_H_BOX_PLOT, inRect<BoxPlot>, 0, used, true},
    {KX_TYPE_H_BOX_PLOT_TABLE, inBox<BoxPlotTC>, 0, used, false},
    {KX_TYPE_H_BUBBLE, inRect<Bubble2D>, 0, used, true},
    {KX_TYPE_H_HISTOGRAM, inRect<Histogram>, 0, serious, true},
    {KX_TYPE_H_LINES, inRect<Lines2D>, 0, used, true},
    {KX_TYPE_H_SCATTER, inRect<Scatter2D>, 0, used, true},
    {KX_TYPE_HISTOGRAM, inRect<Histogram>, 1, serious, true},
    {KX_TYPE_LINES, inRect<Lines2D>, 1, used, true},
    {KX_TYPE_MULTI_PIE, pies, 0, serious, false},
    {KX_TYPE_STOCK, inPlainRect<StockMkt>, 0, used, true},
    {KX_TYPE_PIE, pies, 0, serious, false},
    {KX_TYPE_PIE_BAR, inPlainRect<PieBarDraw>, 0, used, false},
    {KX_TYPE_POLAR, polar, 0, serious, true},
    {KX_TYPE_RADAR, inBox<Radar2D>, 0, serious, true},
    {KX_TYPE_SCATTER, inRect<Scatter2D>, 1, used, true},
    {KX_TYPE_SPECTRAL_MAP, inPlainRect<SpecMap2D>, 0, used, true},
    {KX_TYPE_TABLE, table, 0, used, false},
    {KX_TYPE_RADAR_AREA, inBox<Radar2D>, 1, serious, true},
    {KX_TYPE_CANDLESTICK, inPlainRect<JapaneseStockMkt>, 0, used, true},
    {KX_TYPE_MULTI_BAR, inRect<MultiBars2D>, 1, used, true},
    {KX_TYPE_WATERFALL, inRect<WaterFall2D>, 1, used, true},
    {KX_TYPE_H_WATERFALL, inRect<WaterFall2D>, 0, used, true},
    {KX_TYPE_RADAR_AREA_STACKED, inBox<Radar2D>, 1, serious, true},
    {KX_TYPE_FUNNEL, pies, 0, serious, false},
    {KX_TYPE_GAUGE, inRect<GaugeChart>, 1, used, false},
    {KX_TYPE_H_PARETO, inRect<Pareto>, 0, serious, true},
    {KX_TYPE_PARETO, inRect<Pareto>, 1, serious, true},
    {KX_TYPE_H_GAUGE, inRect<GaugeChart>, 0, used, false},
    {KX_TYPE_H_LIPSTICK, inRect<Lines2D>, 0, used, true},
    {KX_TYPE_LIPSTICK, inRect<Lines2D>, 1, used, true},
    {KX_TYPE_H_OVERLAPPING_BARS, inRect<Lines2D>, 0, used, true},
    {KX_TYPE_OVERLAPPING_BARS, inRect<Lines2D>, 1, used, true},
};
// The order is that of the constants' numeric values, not of their names, and a row in the wrong
// place stops the build. Equal neighbours count as sorted, so it is up to the editor to give each
// type one row.
static_assert(std::is_sorted(std::begin(kDrawers), std::end(kDrawers),
                             [](const DrawerRow& a, const DrawerRow& b) { return a.type < b.type; }));

}  // namespace

// The answer points into the constant table, so it stays valid for the whole run and must not be
// freed.
const DrawerRow* findDrawer(uint16_t type) {
  const auto* row = std::lower_bound(std::begin(kDrawers), std::end(kDrawers), type,
                                     [](const DrawerRow& r, uint16_t t) { return r.type < t; });
  // lower_bound gives the first row whose type is not less than the one sought. A type that falls
  // between two rows lands on the higher one and fails the comparison; a type above the last row
  // gives the end, which must be ruled out before the row is read.
  return row != std::end(kDrawers) && row->type == type ? row : nullptr;
}

}  // namespace kx
