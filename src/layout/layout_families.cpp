// The layouts of charts without axes: the grid of 2D pies with their fonts and margins, the gauges' angles
// and fonts, and the box of the data table under a chart.
#include <algorithm>
#include <cmath>
#include <vector>

#include "data/stacks/stacking_cursor.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/layout.h"
#include "kxsdk/layout_utilities.h"
#include "kxsdk/objects.h"
#include "layout/layout_phases.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// A chart with more groups than this is laid out for 16 pies.
constexpr int kMostPies = 16;
constexpr uint16_t kSliceValues = 1;
constexpr uint16_t kSliceNames = 2;
constexpr uint16_t kObjectPieValue = 418;

// The mapping runs after the new size is stored, so a text measured in this font later is measured
// at that size. Sizes beyond the range of uint16_t are clamped.
void setPoints(LayoutRun& run, FontInst& font, int32_t points) {
  font.pointSize = saturate<uint16_t>(points);
  FontMapPointToVirtual(run.graph, &font, run.env, 0);
}

// The nearest square grid that holds n: 2 to 4 pies give 2 on a row, 5 to 9 give 3, and 10 to 16
// give 4.
int piesPerRow(int n) {
  if (n <= 1) return 1;
  if (n <= 4) return 2;
  return int(std::ceil(std::sqrt(double(n))));
}

// What the steps of the pie grid's layout share.
struct PieGrid {
  // The references reach into the graph, so each change to a font or to the pie is made in the
  // look itself. The frame and its sizes stay zero until layOutPieGrid fills them in, after the
  // labels are measured.
  LayoutRun& run;
  Graph& graph;
  PieLook& pie;
  FontInst& dataFont;
  FontInst& pieFont;
  int S = 0;  // series
  int n = 0;  // pies
  int perRow = 0, rows = 0;
  Box frame{};
  int32_t frameW = 0, frameH = 0;
  bool single() const { return perRow == 1 && n == 1; }
};

// The room that labels take beside a slice.
struct LabelRoom {
  int32_t extra = 0;  // height that names and values add
  int16_t wMax = 0;   // width of the widest label
};

void setLabelPoints(PieGrid& p, int32_t points) {
  // Both fonts must keep one size: steps read the current size from dataFont, but values are
  // measured in pieFont.
  setPoints(p.run, p.dataFont, points);
  setPoints(p.run, p.pieFont, points);
}

// Label fonts shrink with many series and with many pies on a row.
void stepLabelFonts(PieGrid& p) {
  if (!p.run.has(PDE_DATA_LABELS)) return;
  // With 45 series, 100 comes off (45 / 20 is 2), so 900 becomes 800; three pies on a row then
  // take off 300 more, which gives 500, the least size.
  int32_t s = std::max(500, int32_t{p.dataFont.pointSize} - 50 * (p.S / 20));
  setLabelPoints(p, s);
  s = std::max<int32_t>(500, s - 150 * (p.perRow - 1));
  setLabelPoints(p, s);
}

// Measures in the fonts as they stand, so stepLabelFonts must run first. The flags of the first
// series decide for the whole chart, and without series no room is added.
LabelRoom measureLabels(PieGrid& p) {
  Graph& graph = p.graph;
  LayoutRun& run = p.run;
  const uint16_t flags = graph.dataLook.series.empty() ? 0 : graph.dataLook.series[0].slice.wDataTextFlags;
  const bool values = (flags & kSliceValues) != 0, labels = (flags & kSliceNames) != 0;
  LabelRoom room;
  int16_t wMax = 6000, hS = 0;
  GetMaxSeriesLabelVirtualSize(&graph, run.env, run.accessor, &wMax, &hS, 1, 1);
  const auto namePlace = int16_t(p.pie.nNamePlace);
  if (labels && namePlace >= 1 && namePlace <= 5) room.extra += hS;
  if (values && p.pie.nValuePlace != PieLabelPlace::inside && namePlace < 6) {
    const int N = std::max(1, run.g.groups);
    std::vector<double> sums(size_t(N), 0.0);
    // One text stands for all the values: only the number that GetSums returns is formatted and
    // measured.
    const double largest = GetSums(*run.accessor, uint16_t(N), sums.data(), nullptr);
    AxisDataRecord& y1 = graph.dataLook.dataY1;
    char text[KX_TEXT_SIZE];
    // NOLINTNEXTLINE(readability-suspicious-call-argument): the object of the pie's value labels.
    FormatAxisValueLabel(&graph, run.accessor, largest, &y1.fmtDataText, y1.nDataTextFormat, text,
                         kObjectPieValue, run.g.lcid);
    const TextSize t = measureText(run, p.pieFont, text, 6500, true);
    room.extra += t.height;
    // Where names are shown too, the wider of the two counts; otherwise the value's width replaces
    // that of the names. With names 2000 wide and a value 1500 wide, the result is 2000 with names
    // shown and 1500 without.
    if (!(labels && t.width <= wMax)) wMax = saturate<int16_t>(t.width);
  }
  room.wMax = wMax;
  return room;
}

// Labels that would take more than their share of a cell's height get smaller fonts.
void fitLabelsToCells(PieGrid& p, int32_t extra) {
  if (!p.run.has(PDE_DATA_LABELS)) return;
  const int32_t cell = p.frameH / p.rows;
  // Six series give k = 0 + 3, so a cell 9000 high allows 3000. Labels that add 4000 then shrink a
  // font of 900 to 675. As the limit is at least 1000, extra is above zero wherever it divides.
  const int32_t k = std::max(1, p.S / 7 + (p.S + 1) / 2);
  const int32_t lim = std::max<int32_t>(1000, cell / k);
  if (lim < extra) setLabelPoints(p, std::max<int32_t>(500, int32_t{p.dataFont.pointSize} * lim / extra));
}

void sizeGroupTitles(PieGrid& p, FontInst& groupFont) {
  if (!p.run.has(PDE_X_LABELS)) return;
  int32_t size = groupFont.pointSize;
  // A lone pie's title grows by a tenth, and two pies on a row leave it as it is. Four on a row
  // take off 375, but never below 570.
  if (p.single())
    size = int32_t(size * 1.1);
  else if (p.perRow > 2)
    size -= 125 * (p.perRow - 1);
  setPoints(p.run, groupFont, std::max<int32_t>(570, size));
}

// The pie's circle in the frame or in one cell, and the width that labels need beyond it.
struct PieCell {
  Box circle{};
  int32_t width = 0;  // of the circle
  int32_t need = 0;
};

PieCell pieCell(const PieGrid& p, int16_t wMax) {
  PieCell c;
  // Starts from the widest label plus a gap that grows with the pies on a row, then takes off the
  // free width at one side of the circle. The result may be negative; setPieMargins clamps it.
  c.need = wMax + 220 * p.perRow;
  if (p.single()) {
    c.circle = PerfectCircle(p.run.env, p.frame);
    c.width = int32_t{c.circle.right} - c.circle.left;
    // Only frame width beyond 1.2 circles counts as free: a frame of 20000 around a circle of
    // 10000 has 8000 to spare, and half of it lowers the need.
    const int32_t excess = std::max<int32_t>(0, int32_t(p.frameW - 1.2 * c.width));
    c.need -= excess / 2;
    return c;
  }
  // The bottom left cell stands for all, since they share one size.
  const Box cell{p.frame.left, saturate<int16_t>(p.frame.bottom + p.frameH / p.rows),
                 saturate<int16_t>(p.frame.left + p.frameW / p.perRow), p.frame.bottom};
  c.circle = PerfectCircle(p.run.env, cell);
  c.width = int32_t{c.circle.right} - c.circle.left;
  c.need -= std::max<int32_t>(0, (int32_t{cell.right} - cell.left) - c.width) / 2;
  return c;
}

// The pie margins in percent: the sides for the labels, the bottom for the group title.
void setPieMargins(PieGrid& p, const PieCell& c, int32_t extra, FontInst& groupFont) {
  PieLook& pie = p.pie;
  int32_t side = 10;
  // A need of 2500 beside a circle 10000 wide gives 25 percent. Without added label height the
  // need is ignored and the side stays at 10.
  if (extra != 0) side = std::clamp<int32_t>(c.need * 100 / std::max(1, c.width), 0, 30);
  if (p.perRow == 2 && p.n == 2) side += 5;
  const int32_t circleH = int32_t{c.circle.top} - c.circle.bottom;
  int32_t labelPercent = 1;
  if (pie.bGroupTitle) {
    // A circle without height cannot be divided by, so the title gets a fixed share.
    if (circleH == 0) {
      labelPercent = 30;
    } else {
      // A sample word gives the title's height, so the margin does not depend on the real group
      // names.
      const TextSize t = measureText(p.run, groupFont, "January", c.width, true);
      labelPercent = t.height * 100 / circleH;
    }
  }
  // A tilt of 45 takes 5 off the top and bottom margins; with two rows the top is then 9 - 5 + 2 =
  // 6.
  const int32_t tilt = pie.nPieTilt / 9;
  MarginRecord& m = pie.rcPieMargins;
  m.left = m.right = saturate<int16_t>(side);
  m.top = saturate<int16_t>(std::max<int32_t>(0, 9 - tilt + p.rows));
  m.bottom = saturate<int16_t>(std::max<int32_t>(0, labelPercent + 9 - tilt + p.rows));
  if (p.single()) {
    m.top = saturate<int16_t>(m.top - 1);
    m.bottom = saturate<int16_t>(m.bottom - 2);
  }
}

}  // namespace

// The order matters: label fonts are stepped before they are measured, the frame is read before
// cells are sized from it, and the title font is set before setPieMargins measures in it.
void layOutPieGrid(LayoutRun& run) {
  if (!run.has(PDE_PIE) || !run.g.pie2D) return;
  Graph& graph = *run.graph;
  TextFonts& f = graph.look.fonts;
  PieGrid p{run, graph, graph.look.pie, f.fntDataText, f.xLabelFont};
  p.S = run.g.series;
  p.n = std::clamp(run.g.groups, 1, kMostPies);  // a graph without data lays out one pie
  p.perRow = piesPerRow(p.n);
  // Rounds up, so that seven pies at three on a row get three rows.
  p.rows = (p.n - 1 + p.perRow) / p.perRow;
  p.pie.nPiesPerRow = int16_t(p.perRow);
  p.dataFont.orientation = 0;
  p.pieFont.orientation = 0;
  stepLabelFonts(p);
  const LabelRoom room = measureLabels(p);
  p.frame = run.frame();
  p.frameW = int32_t{p.frame.right} - p.frame.left;
  p.frameH = int32_t{p.frame.top} - p.frame.bottom;
  fitLabelsToCells(p, room.extra);
  FontInst& groupFont = f.fntGroupTitle;
  sizeGroupTitles(p, groupFont);
  setPieMargins(p, pieCell(p, room.wMax), room.extra, groupFont);
}

void layOutGauges(LayoutRun& run) {
  if (!run.g.gauge) return;
  Graph& graph = *run.graph;
  if (run.has(PDE_DATA_LABELS)) {
    graph.gauge.startAngle = -35;
    graph.gauge.stopAngle = 215;
  }
  if (!run.has(PDE_RESET_FONTS)) return;
  // Gauges are counted as a square grid: five groups give k = 3 and a shrink of 300. No groups
  // count as one gauge.
  const int32_t k = int32_t(std::ceil(std::sqrt(double(std::max(0, run.g.groups)))));
  const int32_t shrink = 150 * (std::max(k, 1) - 1);
  const int32_t labels = graph.layout.labelPoints, title = graph.layout.titlePoints;
  TextFonts& f = graph.look.fonts;
  // Only ever lowers a size: with 720 wanted, a font of 1000 drops to 720 and one of 600 stays.
  // The least bounds the wanted size, not a font that is already smaller.
  const auto cap = [&](FontInst& font, int32_t least, int32_t wanted) {
    setPoints(run, font, std::min<int32_t>(font.pointSize, std::max(least, wanted)));
  };
  if (run.has(PDE_Y1_LABELS)) cap(f.y1LabelFont, 500, labels + 120 - shrink);
  if (run.has(PDE_DATA_LABELS)) {
    f.fntDataText.orientation = 0;
    cap(f.fntDataText, 600, labels + 120 - shrink);
  }
  if (run.has(PDE_X_LABELS)) {
    f.fntGroupTitle.orientation = 0;
    cap(f.fntGroupTitle, 500, title - shrink);
  }
}

void layOutTableBox(LayoutRun& run) {
  Graph& graph = *run.graph;
  if (!run.has(PDE_TABLE_BOX) || run.g.pie2D || !graph.layout.showTableBox) return;
  // Three groups and four series give a box 8100 wide and 7000 high, centred on zero across and
  // standing on the fixed bottom of -15500, so its top is at -8500.
  const int32_t w = std::clamp(1700 * run.g.groups + 3000, 6000, 30000);
  const int32_t h = std::clamp(1200 * run.g.series + 2200, 4000, 14000);
  Box& box = graph.layout.tableBox;
  box = {saturate<int16_t>(-(w / 2)), saturate<int16_t>(-15500 + h), saturate<int16_t>(w / 2), -15500};
  // Keeps one and a half margins clear above the table. The maximum means that a bottom edge
  // already higher is not lowered; the edge is committed after that.
  run.free.bottom = std::max(run.free.bottom, box.top + run.marginHeight + run.marginHeight / 2);
  commitEdge(run, Side::bottom);
}

}  // namespace kx
