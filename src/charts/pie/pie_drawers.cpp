// The pie drawers of the graph layer: one pie, a grid of pies, and a pie whose broken-out slice is detailed
// by a stacked 100 % bar.
#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "axes/scale_labels.h"
#include "charts/pie/pie_drawers.h"
#include "charts/series/user_marks.h"
#include "data/limits/limits.h"
#include "draw/draw.h"
#include "draw/env.h"
#include "draw/font_fit.h"
#include "draw/nominal_text.h"
#include "graph/device_binding.h"
#include "graph/legend_look.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/errors.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/legend.h"
#include "kxsdk/memory.h"
#include "legend/legend.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr uint16_t kBarLayoutPercent = KX_LAYOUT_PERCENT;

// A scale-label list with copies of the labels of groups 0..count-1, or null.
ScaleLabels* GetGroupLabelList(Graph& graph, DataAccessor& acc, int count) {
  ScaleLabels* list = CreateScaleLabelsFor(count);
  if (!list) return nullptr;
  for (int g = 0; g < count; ++g) {
    char text[KX_TEXT_SIZE] = {};
    if (AccSetCurGroups(acc, VisibleGroup(g)) != E00_OK ||
        AccGroupsItemAsString(acc, text, kItemLabel, GetGraphLCID(&graph)) != E00_OK)
      text[0] = '\0';
    text[KX_TEXT_SIZE - 1] = '\0';
    list->texts[g] = AllocCloneStr(text);
    if (!list->texts[g]) {
      DestroyScaleLabels(list);
      return nullptr;
    }
  }
  return list;
}

// The data index of the first slice with a detachment, or the first of the range.
int16_t FindBrokenOutSlice(const Graph& graph) {
  const DataLocation& at = graph.dataLook.location;
  const bool swapped = graph.dataLook.seriesInColumns != 0;
  const int first = swapped ? at.dataFirst.column : at.dataFirst.row;
  const int last = swapped ? at.dataLast.column : at.dataLast.row;
  for (int i = 0; first + i <= last; ++i) {
    const DataSerDepLook* look = graph.dataLook.series.find(i);
    if (look && look->slice.nExplode != 0) return saturate<int16_t>(first + i);
  }
  return saturate<int16_t>(first);
}

}  // namespace

void LayoutPie(PieDrawing& d, int16_t cellHeight, int16_t cellWidth, int16_t groupCount) {
  Graph& graph = *d.graph;
  const MarginRecord& margins = graph.look.pie.rcTitleMargins;
  if (!margins.autofit || !d.env->exactTextMeasuring) return;
  int16_t width = cellWidth, height = cellHeight;
  ConstrainSizes(&width, &height, &margins, 1);
  ScaleLabels* list = GetGroupLabelList(graph, *d.accessor, groupCount);
  if (!list) return;
  ScopeExit destroy([list] { DestroyScaleLabels(list); });
  std::vector<const char*> labels(list->texts, list->texts + groupCount);
  labels.push_back(nullptr);
  uint16_t w = saturate<uint16_t>(std::max<int>(width, 1)), h = saturate<uint16_t>(std::max<int>(height, 1));
  if (labels.size() <= 1) return;
  FontInst& title = graph.look.fonts.fntGroupTitle;
  FindLabelBestFit(d.env, labels.data(), &title, &w, &h, 0, 2500, 0);
  // The fit leaves the size it took and the point size it started from; the next drawing reads the point
  // size of the size it took, and so does this one: the first drawing after a layout let a grid's titles
  // shrink from 10 points, where each later one found them at 3 and shrank none, so that the SVG export of
  // a grid of eight pies at 320 by 240, drawn first, showed "Zürich central warehouse", which the PNG drawn
  // after it left out, and broke "Łódź regional depot" over two lines where the PNG broke it over three.
  FontMapVirtualToPoint(&graph, &title, d.env, 0);
}

void RotatePieToSlice(Graph& graph, DataAccessor& acc, int16_t slice, const double* values,
                      VisibleGroup group) {
  const int n = AccSeriesCount(acc), stride = acc.visibleGroups;
  // Slices take their values by size, and so does the turn.
  auto value = [&](int s) {
    double v = 0;
    if (values)
      v = values[size_t(s) * size_t(stride) + size_t(group.value())];
    else if (AccSetCurNode(acc, VisibleSeries(s), group) == E00_OK)
      AccQDItemAsReal(acc, &v, 0);
    return std::isnan(v) ? 0.0 : std::abs(v);
  };
  double sum = 0, m = 0;
  for (int s = 0; s < n; ++s) {
    const double v = value(s);
    sum += v;
    if (s <= slice) m += v;
  }
  if (slice >= 0 && slice < n) m -= value(slice) / 2;
  graph.look.pie.bPieClockwise = 0;
  graph.look.pie.nPieStartAngle = sum != 0 ? saturate<int16_t>(360 - 360 * m / sum) : int16_t{0};
}

namespace {

// The cells of a grid of funnels, a group a cell, row by row.
struct FunnelGrid {
  int left, top, cellWidth, cellHeight, perRow, groups;
  int width = 0;  // that every funnel is drawn at; 0 leaves each as fitted
  // Whether group g has another funnel before it and after it in its row.
  [[nodiscard]] FunnelNeighbours neighbours(int g) const {
    return {g % perRow != 0, (g + 1) % perRow != 0 && g + 1 < groups};
  }
  // The funnel of group g in the cell whose top left corner is (x, y).
  void draw(PieDrawing& d, int g, int x, int y) const {
    Rect cell{x, y, x + cellWidth, y + cellHeight};
    DrawFunnel(d, cell, VisibleGroup(g), width, neighbours(g));
  }
};

// The funnels of a grid are drawn alike, as wide as the narrowest of them may be for the labels beside it to
// end short of the next cell, or of the page or the legend at the end of a row.
FunnelGrid funnelGrid(PieDrawing& d, bool funnel, FunnelGrid grid) {
  for (int g = 0; funnel && g < grid.groups; ++g) {
    const int x = grid.left + (g % grid.perRow) * grid.cellWidth;
    const int y = grid.top + (g / grid.perRow) * grid.cellHeight;
    const int cap = FunnelWidthCap(d, Rect{x, y, x + grid.cellWidth, y + grid.cellHeight}, VisibleGroup(g),
                                   grid.neighbours(g));
    if (cap > 0) grid.width = grid.width > 0 ? std::min(grid.width, cap) : cap;
  }
  return grid;
}

}  // namespace

}  // namespace kx

using namespace kx;

KxResult PieDraw(DrawEnv* env, GraphPtr graph, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                 int16_t bottom) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !acc) return E00_INVALID_NULL_ARG;
  if (AccSeriesCount(*acc) < 1 || AccGroupsCount(*acc) < 1) return E00_OK;
  PieDrawing d{env, graph, acc};
  graph->look.nHighlightCursor = 0;
  LayoutPie(d, saturate<int16_t>(top - bottom), saturate<int16_t>(right - left), 1);
  KxResult result = E00_OK;
  if (IsGraphFunnelChart(graph->look.type.nGraphType)) {
    Rect rect{left, top, right, bottom};
    result = DrawFunnel(d, rect, VisibleGroup(0));
  } else {
    PieCursor cursor;
    OnePieArgs args;
    args.top = top;
    args.left = left;
    args.bottom = bottom;
    args.right = right;
    args.titleRoom = saturate<int16_t>(classicTitleRoom(d, args));
    result = DrawOnePie(d, cursor, args);
  }
  if (result == E00_OK) result = DoMoreData(graph, env, 1);
  if (result == E00_OK) result = DoColorLegend(env, graph, acc, 1);
  return result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult MPieDraw(DrawEnv* env, GraphPtr graph, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                  int16_t bottom) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !acc) return E00_INVALID_NULL_ARG;
  PieDrawing d{env, graph, acc};
  PieLook& pie = graph->look.pie;
  const int G = drawnPieGroups(*acc);
  Vector<double> sums(size_t(std::max(G, 1)));
  graph->look.nHighlightCursor = 0;
  const bool funnel = IsGraphFunnelChart(graph->look.type.nGraphType) != 0;
  if (funnel) {
    int16_t name = static_cast<int16_t>(pie.nNamePlace), value = static_cast<int16_t>(pie.nValuePlace);
    ConvertNewPieLabelToOld(&name);
    ConvertNewPieLabelToOld(&value);
    pie.nNamePlace = static_cast<PieLabelPlace>(name);
    pie.nValuePlace = static_cast<PieLabelPlace>(value);
  }
  if (G < 1 || AccSeriesCount(*acc) < 1) return E00_OK;
  if (pie.nPiesPerRow < 1) pie.nPiesPerRow = saturate<int16_t>(std::sqrt(double(G)) + 1.0);
  const int perRow = pie.nPiesPerRow;
  const int rows = (G + perRow - 1) / perRow;
  const int cellWidth = (right - left) / perRow;
  const int cellHeight = (bottom - top) / rows;  // negative: y runs upward
  LayoutPie(d, saturate<int16_t>(-cellHeight), saturate<int16_t>(cellWidth), static_cast<int16_t>(G));
  const double maxSum = GetSums(*acc, static_cast<uint16_t>(G), sums.data(), nullptr);

  const bool newEngine =
      static_cast<int16_t>(pie.nValuePlace) >= 6 || static_cast<int16_t>(pie.nNamePlace) >= 6;
  PieCursor cursor;
  int16_t titleRoom = 0;
  auto pieArgs = [&](int g, int x, int y) {
    OnePieArgs a;
    a.left = saturate<int16_t>(x);
    a.top = saturate<int16_t>(y);
    a.right = saturate<int16_t>(x + cellWidth);
    a.bottom = saturate<int16_t>(y + cellHeight);
    a.group = static_cast<int16_t>(g + 1);
    a.scale = maxSum != 0 ? sums[size_t(g)] / maxSum : 0;
    a.noScale = 0;
    a.pieBelow = g + perRow < G;
    a.titleRoom = titleRoom;
    return a;
  };
  int16_t mx = 0, my = 0, fontStep = 0;
  // The classic pies of the grid leave their titles the room that the first cell's pie leaves.
  if (!newEngine && !funnel) {
    titleRoom = saturate<int16_t>(classicTitleRoom(d, pieArgs(0, left, top)));
    // The titles of the grid take one size, the largest that every cell holds.
    Vector<OnePieArgs> cells;
    cells.reserve(size_t(G));
    for (int g = 0; g < G; ++g)
      cells.push_back(pieArgs(g, left + (g % perRow) * cellWidth, top + (g / perRow) * cellHeight));
    if (G > 1) d.gridTitleSize = classicGridTitleSize(d, cells, cellWidth);
  }
  if (newEngine && !funnel) {
    for (int g = 0; g < G; ++g) {
      int16_t gx = 0, gy = 0;
      OnePieArgs a = pieArgs(g, left, top);
      a.mode = PieMode::reportMargins;
      a.marginX = &gx;
      a.marginY = &gy;
      DrawOnePie(d, cursor, a);
      mx = std::max(mx, gx);
      my = std::max(my, gy);
    }
    for (int g = 0; g < G; ++g) {
      int16_t f = 0;
      OnePieArgs a = pieArgs(g, left, top);
      a.mode = PieMode::reportFont;
      a.marginX = &mx;
      a.marginY = &my;
      a.fontStep = &f;
      DrawOnePie(d, cursor, a);
      fontStep = std::max(fontStep, f);
    }
  }
  const FunnelGrid grid = funnelGrid(d, funnel, {left, top, cellWidth, cellHeight, perRow, G});
  int x = left, y = top;
  for (int g = 0; g < G; ++g) {
    if (funnel) {
      grid.draw(d, g, x, y);
    } else {
      OnePieArgs a = pieArgs(g, x, y);
      if (newEngine) {
        a.mode = PieMode::drawGiven;
        a.marginX = &mx;
        a.marginY = &my;
        a.fontStep = &fontStep;
      }
      KX_TRY(DrawOnePie(d, cursor, a));
    }
    x += cellWidth;
    if ((g + 1) % perRow == 0) {
      x = left;
      y += cellHeight;
    }
  }
  KX_TRY(DoMoreData(graph, env, 1));
  return DoColorLegend(env, graph, acc, 1);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

namespace kx {
namespace {

// The values of the visible series by group, row by row. The stride is the accessor's group count, as the
// stacking cursor reads it.
std::vector<double> seriesByGroupTable(DataAccessor& acc, int series) {
  const int stride = acc.visibleGroups;
  std::vector<double> table(size_t(std::max(series, 0)) * size_t(std::max(stride, 0)));
  for (int s = 0; s < series; ++s)
    for (int gi = 0; gi < stride; ++gi) {
      double v = 0;
      if (AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(gi)) == E00_OK) AccQDItemAsReal(acc, &v, 0);
      table[size_t(s) * size_t(stride) + size_t(gi)] = v;
    }
  return table;
}

// The bar's label under it, broken at the bar's width, keeps within the picture: it shrinks as far as the
// least readable size. Its lines are counted as the device breaks them and as every device may (the nominal
// measure), the more of the two, and it stands off the bar by up to a line, so that it fits on every device:
// judged by the device's own lines half a line off the bar, a name of 30 characters under a bar 10 pixels
// wide, a word to a line, ran off the bottom of a picture 300 pixels high. Answers whether it fits.
bool fitBarLabel(DrawEnv* env, Graph& g, DataAccessor& acc, const Box& bar, FontInst& font) {
  char text[KX_TEXT_SIZE] = {};
  if (AccSetCurGroups(acc, VisibleGroup(0)) != E00_OK ||
      AccGroupsItemAsString(acc, text, kItemLabel, GetGraphLCID(&g)) != E00_OK || !text[0])
    return true;
  text[KX_TEXT_SIZE - 1] = '\0';
  const uint16_t width = saturate<uint16_t>(std::max(distanceBetween(bar.left, bar.right), 1));
  const auto fits = [&] {
    uint16_t w = 0, h = 0;
    Get2DTextSizeVirtual(env, &font, text, width, 1, &w, &h);
    const NominalExtent lines =
        nominalTextExtent(env, font, text, std::abs(vdScaleWidth(env, saturate<int16_t>(width))));
    const int32_t nominal = std::abs(dvScaleHeight(env, saturate<int16_t>(lines.height)));
    const int32_t em = std::abs(int32_t{font.size});
    return int32_t{bar.bottom} - em - std::max<int32_t>(h, nominal) >= -kPageEdge;
  };
  const int16_t size = font.size;
  if (fits() || size <= 1) return true;
  return fitFontSize(font, leastReadableSize(font, size), saturate<int16_t>(size - 1), size, fits);
}

// The bar: the broken-out series over `groups` groups as one 100 % stack, bound for the while as a bar chart.
// Answers whether it was drawn; a failure joins `result`.
bool drawBrokenOutBar(DrawEnv* env, Graph& g, DataAccessor& acc, const Box& bar, int groups, bool swapped,
                      KxResult& result) {
  DLObj& dl = g.dataLook;
  ScopedValue type(g.look.type.nGraphType, uint16_t{KX_TYPE_BARS});
  ScopedValue layout(g.look.type.nRiserLayout, kBarLayoutPercent);
  ScopedValue orientation(dl.seriesInColumns, uint16_t(swapped ? 0 : 1));
  ScopedValue legendFlags(g.look.legend.wLegendFlags, uint16_t{0});
  ScopeExit unbind([&] { AccUnBindPath(&g.look, &dl, &acc, &g.storage); });
  KxResult bound = AccBindPath(KX_TYPE_BARS, &g.look, &dl, &acc, &g.storage);
  if (bound == E00_OK) {
    acc.visibleSeries = saturate<int16_t>(groups);
    acc.visibleGroups = 1;
    bound = DataLimPercentY(g, acc, true);
  }
  keepFirstFailure(result, bound);
  if (bound != E00_OK) return false;
  AxisRecord& axis = g.look.axisOrd;
  ScopedValue labelsOff(axis.labelsOff);
  std::optional<ScopedValue<int16_t>> labelSize;
  if (axis.pFont) {
    labelSize.emplace(axis.pFont->size);
    if (!fitBarLabel(env, g, acc, bar, *axis.pFont)) axis.labelsOff = 1;
  }
  keepFirstFailure(result, Bars2D(env, &g, &acc, bar.left, bar.top, bar.right, bar.bottom, 1));
  return true;
}

// The pie's labels keep clear of the bar drawn after them, of its scale's labels beside it, as wide as
// "100%" as a device that sets each character on whole pixels draws it, and of its label under it: those that
// would cover them give way alike on every device.
void keepBarClear(PieDrawing& d, const Box& bar) {
  const Graph& g = *d.graph;
  FontInst* font = g.look.axisY1.pFont;
  if (!font) return;
  const int32_t w =
      std::abs(int32_t{dvScaleWidth(d.env, saturate<int16_t>(wholePixelLength(d.env, *font, "100%")))});
  const int32_t h =
      std::abs(int32_t{dvScaleHeight(d.env, saturate<int16_t>(nominalLineHeight(d.env, *font)))});
  const int32_t gap = std::abs(int32_t{dvScaleWidth(d.env, 4)});
  d.classicLabels.keep({saturate<int16_t>(bar.left - w - gap), saturate<int16_t>(bar.top + h), bar.right,
                        int16_t{-kPageEdge}});
}

// The pieces of the connector from the pie at `from` to the bar at `to` that keep clear of the labels that
// the bar drew beside it: where it would run through the box of one, or within two pixels of it, as through
// its scale's "90%" and "100%" at 320 by 240, it stops short of the label and goes on past it, so that it
// still meets the bar. Each piece runs from the pie towards the bar.
std::vector<std::pair<Point16, Point16>> connectorPieces(const DrawEnv* env, const Graph& g, Point16 from,
                                                         Point16 to) {
  const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
  const int32_t px = std::abs(int32_t{dvScaleWidth(env, 2)}), py = std::abs(int32_t{dvScaleHeight(env, 2)});
  std::vector<SegmentPart> gaps;
  for (const Box& label : g.work.pieBar.labels) {
    const Box clear{saturate<int16_t>(label.left - px), saturate<int16_t>(label.top + py),
                    saturate<int16_t>(label.right + px), saturate<int16_t>(label.bottom - py)};
    if (const std::optional<SegmentPart> through = segmentThrough(toPoint(from), toPoint(to), clear))
      gaps.push_back(*through);
  }
  std::ranges::sort(gaps, {}, &SegmentPart::enters);
  const auto at = [&](double share) {
    return Point16{saturate<int16_t>(from.x + std::trunc(dx * share)),
                   saturate<int16_t>(from.y + std::trunc(dy * share))};
  };
  // A piece between two labels shorter than a few pixels reads as a dash beside them, not as the line: it is
  // left out, as between the name and the value of a slice whose labels the line passes.
  const double perX = std::abs(dvfScaleWidth(env, 1.0)), perY = std::abs(dvfScaleHeight(env, 1.0));
  const double length = perX > 0 && perY > 0 ? std::hypot(dx / perX, dy / perY) : 0;  // pixels
  constexpr double kShortestPiece = 6;                                                // pixels
  std::vector<std::pair<Point16, Point16>> pieces;
  double start = 0;
  for (const SegmentPart& gap : gaps) {
    if (gap.enters > start && (gap.enters - start) * length >= kShortestPiece)
      pieces.emplace_back(at(start), at(gap.enters));
    start = std::max(start, gap.leaves);
  }
  if (start < 1) pieces.emplace_back(at(start), to);
  return pieces;
}

// The connectors from the broken-out slice's rim to the corners of the bar, each broken where it would run
// through a label beside the bar or one of the pie's `pieLabels`.
KxResult drawConnectors(DrawEnv* env, Graph& g, const PieCursor& cursor, const std::vector<Box>& pieLabels) {
  for (const Box& label : pieLabels) g.work.pieBar.labels.push_back(label);
  const LineInst& line = lineSlot(g, LineSlot::splitLine);
  const auto [upper, lower] = pieBarConnectors(g.look.pie.rcPieBar, cursor);
  KxResult result = E00_OK;
  // The upper one is drawn from the bar to the pie, the lower one from the pie to the bar.
  for (const auto& [rim, bar] : connectorPieces(env, g, upper.rim, upper.bar))
    keepFirstFailure(result,
                     DrawLine(env, &line, bar.x, bar.y, rim.x, rim.y, kPieBarLineId, -4, -4, nullptr, 0));
  for (const auto& [rim, bar] : connectorPieces(env, g, lower.rim, lower.bar))
    keepFirstFailure(result,
                     DrawLine(env, &line, rim.x, rim.y, bar.x, bar.y, kPieBarLineId, -5, -5, nullptr, 0));
  return result;
}

// The pie of a pie-bar, and the bands of its own labels and title, which its connectors keep clear of as of
// the bar's labels.
KxResult drawPieOfBar(PieDrawing& d, PieCursor& cursor, const OnePieArgs& a, std::vector<Box>& labels) {
  const size_t keptBefore = d.classicLabels.count();
  const KxResult result = DrawOnePie(d, cursor, a);
  for (size_t i = keptBefore; i < d.classicLabels.count(); ++i) labels.push_back(d.classicLabels.band(i));
  return result;
}

// A pushed graph's first page range follows the data location.
void copyRange(DLObj& dl, bool sent) {
  if (!sent || dl.pageRanges.empty()) return;
  PageRange& range = dl.pageRanges[0];
  const DataLocation& at = dl.location;
  range.firstRow = static_cast<uint16_t>(at.dataFirst.row);
  range.firstColumn = static_cast<uint16_t>(at.dataFirst.column);
  range.lastRow = static_cast<uint16_t>(at.dataLast.row);
  range.lastColumn = static_cast<uint16_t>(at.dataLast.column);
}

// The sheet's range of a pie-bar: series are its rows and groups its columns; swapped, the other way round.
struct PieBarRange {
  PieBarRange(DataLocation& at, bool swapped)
      : firstS(swapped ? at.dataFirst.column : at.dataFirst.row),
        lastS(swapped ? at.dataLast.column : at.dataLast.row),
        firstG(swapped ? at.dataFirst.row : at.dataFirst.column),
        lastG(swapped ? at.dataLast.row : at.dataLast.column) {}
  // The range of `series` series over `groups` groups, from its first cell.
  void fit(int series, int groups) const {
    if (lastS + 1 - firstS != series) lastS = saturate<int16_t>(firstS + series - 1);
    if (lastG + 1 - firstG != groups) lastG = saturate<int16_t>(firstG + groups - 1);
  }
  // The last series holds the totals: answers whether there is one besides the slices.
  bool hasTotals() const { return lastS > firstS; }
  // The bar's range, once the totals series has left it: slice `k` over every group but the last, which
  // holds the totals; answers the bar's group count out of the pies' `groups`.
  int toBar(int16_t k, int groups) const {
    if (lastG > firstG) {
      --lastG;
      --groups;
    }
    firstS = saturate<int16_t>(firstS + k);
    lastS = firstS;
    return groups;
  }
  int16_t &firstS, &lastS, &firstG, &lastG;
};

// The bar's box in the pie-bar's area, inset already by a tenth on each side.
Box barBoxOf(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  const int ux = (right - left) / 20, uy = (top - bottom) / 8;
  return {saturate<int16_t>(right - 5 * ux), saturate<int16_t>(top - uy), saturate<int16_t>(right - 2 * ux),
          saturate<int16_t>(bottom + uy)};
}

// Draws the bar once with nothing reaching the device, so that its scale's labels take the size that they
// fit to before the pie's labels keep clear of them (keepBarClear): the bar's drawing writes that size into
// the graph, and the first drawing after a layout judged the pie's labels by the size the layout left, 10
// points, where every later drawing judged them by the 4.12 points that the bar fitted, so that at 300 by
// 225 a pie-bar of long names showed "48.35" on every export but the first. The accessor is bound again as
// it was bound for the pie, and the sheet's range goes back. Drawn as the pie-bar draws it, the bar leaves
// where it meets the connectors: answers that, or nothing where it was not drawn.
std::optional<Rect> fitBarScale(DrawEnv* env, Graph& g, DataAccessor& acc, const Box& bar, int nS, int G) {
  DLObj& dl = g.dataLook;
  DataLocation& at = dl.location;
  const bool swapped = dl.seriesInColumns != 0, sent = g.storage.info.sendFlag > 0;
  const Cell savedFirst = at.dataFirst, savedLast = at.dataLast;
  const std::optional<PageRange> savedRange =
      dl.pageRanges.empty() ? std::nullopt : std::optional<PageRange>(dl.pageRanges[0]);
  const uint16_t type = g.look.type.nGraphType;
  AccUnBindPath(&g.look, &dl, &acc, &g.storage);
  ScopeExit restore([&] {
    at.dataFirst = savedFirst;
    at.dataLast = savedLast;
    if (savedRange && !dl.pageRanges.empty()) dl.pageRanges[0] = *savedRange;
    AccBindPath(type, &g.look, &dl, &acc, &g.storage);
  });
  const PieBarRange range(at, swapped);
  range.fit(nS, G);
  if (range.hasTotals()) --range.lastS;
  const int16_t k = saturate<int16_t>(FindBrokenOutSlice(g) - range.firstS);
  const int groups = range.toBar(k, G);
  copyRange(dl, sent);
  const DrawModeScope measuring(*env, 0);
  const ScopedValue barMode(g.look.pie.bPieBarMode, int16_t{1});
  KxResult ignored = E00_OK;
  if (!drawBrokenOutBar(env, g, acc, bar, groups, swapped, ignored)) return std::nullopt;
  return g.look.pie.rcPieBar;
}

}  // namespace

std::array<PieBarConnector, 2> pieBarConnectors(const Rect& bar, const PieCursor& cursor) {
  const int16_t x = saturate<int16_t>(bar.left - 2);
  return {PieBarConnector{cursor.ptBarEnd, {x, saturate<int16_t>(bar.top + 20)}},
          PieBarConnector{cursor.ptBarStart, {x, saturate<int16_t>(bar.bottom + 36)}}};
}

}  // namespace kx

KxResult PieBarDraw(DrawEnv* env, GraphPtr graph, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                    int16_t bottom) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !acc) return E00_INVALID_NULL_ARG;
  if (AccSeriesCount(*acc) < 1 || AccGroupsCount(*acc) < 1) return E00_OK;
  Graph& g = *graph;
  PieLook& pie = g.look.pie;
  DLObj& dl = g.dataLook;
  DataLocation& at = dl.location;
  const bool swapped = dl.seriesInColumns != 0;
  const bool sent = g.storage.info.sendFlag > 0;
  PieDrawing d{env, graph, acc};

  // Everything changed for a while comes back on every way out, the binding last.
  const int16_t savedDepthLook = g.look.depth.bDepthLook;
  const Cell savedFirst = at.dataFirst, savedLast = at.dataLast;
  const std::optional<PageRange> savedRange =
      dl.pageRanges.empty() ? std::nullopt : std::optional<PageRange>(dl.pageRanges[0]);
  const int16_t savedSeriesCount = acc->visibleSeries, savedLegendCount = acc->legendCount;
  bool unbound = false;
  ScopeExit restore([&] {
    at.dataFirst = savedFirst;
    at.dataLast = savedLast;
    if (savedRange && !dl.pageRanges.empty()) dl.pageRanges[0] = *savedRange;
    g.look.depth.bDepthLook = savedDepthLook;
    pie.bPieBarMode = 0;
    if (unbound) {
      AccBindPath(g.look.type.nGraphType, &g.look, &dl, acc, &g.storage);
    } else {
      acc->visibleSeries = savedSeriesCount;
      acc->legendCount = savedLegendCount;
    }
  });
  g.look.depth.bDepthLook = 0;
  g.look.nHighlightCursor = 0;

  int nS = AccSeriesCount(*acc);
  int G = std::min(AccGroupsCount(*acc), kMaxPies);
  InsetBoxByFraction(&left, &top, &right, &bottom, 0.1);
  const int ux = (right - left) / 20, uy = (top - bottom) / 8;
  const Box bar = barBoxOf(left, top, right, bottom);
  d.pieBar = fitBarScale(env, g, *acc, bar, nS, G);
  pie.nPieBarSeries = saturate<int16_t>(nS);
  pie.bPieBarMode = 1;
  const PieBarRange range(at, swapped);
  range.fit(nS, G);
  // The last series holds the totals: it is no slice, and the legend does not list it.
  if (range.hasTotals()) {
    LeavePieBarTotalsOut(*acc);
    --range.lastS;
    --nS;
    copyRange(dl, sent);
  }

  const std::vector<double> table = seriesByGroupTable(*acc, nS);

  const int16_t k = saturate<int16_t>(FindBrokenOutSlice(g) - range.firstS);
  RotatePieToSlice(g, *acc, k, table.data(), VisibleGroup(G - 1));
  LayoutPie(d, saturate<int16_t>((top - bottom) - 2 * uy), saturate<int16_t>((right - left) - 2 * ux), 1);
  keepBarClear(d, bar);

  PieCursor cursor;
  OnePieArgs a;
  a.top = top;
  a.left = left;
  a.bottom = bottom;
  a.right = saturate<int16_t>(left + 12 * ux);
  a.group = saturate<int16_t>(G);
  a.values = table.data();
  a.brokenSlice = k;
  std::vector<Box> pieLabels;
  KxResult result = drawPieOfBar(d, cursor, a, pieLabels);
  keepFirstFailure(result, DoMoreData(graph, env, 1));
  const KxResult legend = DoColorLegend(env, graph, acc, 1);
  if (legend == E00_USER_BREAK) return E00_USER_BREAK;
  keepFirstFailure(result, legend);
  AccUnBindPath(&g.look, &dl, acc, &g.storage);
  unbound = true;

  // The bar: the broken-out series over every group but the totals group, as one 100 % stack.
  G = range.toBar(k, G);
  copyRange(dl, sent);
  g.work.pieBar.labels.clear();
  g.work.pieBar.frames.clear();
  if (g.look.legend.wLegendFlags & kLegendShown) g.work.pieBar.frames.push_back(g.look.legend.boxLegend);
  const bool barDrawn = drawBrokenOutBar(env, g, *acc, bar, G, swapped, result);
  if (barDrawn && cursor.bBarAnchors) keepFirstFailure(result, drawConnectors(env, g, cursor, pieLabels));
  return result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
