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

constexpr int kMostPies = 16;
constexpr uint16_t kSliceValues = 1;
constexpr uint16_t kSliceNames = 2;
constexpr uint16_t kObjectPieValue = 418;

void setPoints(LayoutRun& run, FontInst& font, int32_t points) {
  font.pointSize = saturate<uint16_t>(points);
  FontMapPointToVirtual(run.graph, &font, run.env, 0);
}

int piesPerRow(int n) {
  if (n <= 1) return 1;
  if (n <= 4) return 2;
  return int(std::ceil(std::sqrt(double(n))));
}

}  // namespace

void layOutPieGrid(LayoutRun& run) {
  if (!run.has(PDE_PIE) || !run.g.pie2D) return;
  Graph& graph = *run.graph;
  PieLook& pie = graph.look.pie;
  TextFonts& f = graph.look.fonts;
  FontInst& dataFont = f.fntDataText;
  FontInst& pieFont = f.xLabelFont;
  const int S = run.g.series;
  const int n = std::clamp(run.g.groups, 1, kMostPies);  // a graph without data lays out one pie
  const int perRow = piesPerRow(n);
  const int rows = (n - 1 + perRow) / perRow;
  pie.nPiesPerRow = int16_t(perRow);
  const uint16_t flags = graph.dataLook.series.empty() ? 0 : graph.dataLook.series[0].slice.wDataTextFlags;
  const bool values = (flags & kSliceValues) != 0, labels = (flags & kSliceNames) != 0;
  dataFont.orientation = 0;
  pieFont.orientation = 0;
  if (run.has(PDE_DATA_LABELS)) {
    int32_t s = std::max(500, int32_t{dataFont.pointSize} - 50 * (S / 20));
    setPoints(run, dataFont, s);
    setPoints(run, pieFont, s);
    s = std::max<int32_t>(500, s - 150 * (perRow - 1));
    setPoints(run, dataFont, s);
    setPoints(run, pieFont, s);
  }
  int16_t wMax = 6000, hS = 0;
  GetMaxSeriesLabelVirtualSize(&graph, run.env, run.accessor, &wMax, &hS, 1, 1);
  int32_t extra = 0;
  const auto namePlace = int16_t(pie.nNamePlace);
  if (labels && namePlace >= 1 && namePlace <= 5) extra += hS;
  if (values && pie.nValuePlace != PieLabelPlace::inside && namePlace < 6) {
    const int N = std::max(1, run.g.groups);
    std::vector<double> sums(size_t(N), 0.0);
    const double largest = GetSums(*run.accessor, uint16_t(N), sums.data(), nullptr);
    AxisDataRecord& y1 = graph.dataLook.dataY1;
    char text[KX_TEXT_SIZE];
    FormatAxisValueLabel(&graph, run.accessor, largest, &y1.fmtDataText, y1.nDataTextFormat, text,
                         kObjectPieValue, run.g.lcid);
    const TextSize t = measureText(run, pieFont, text, 6500, true);
    extra += t.height;
    if (!(labels && t.width <= wMax)) wMax = saturate<int16_t>(t.width);
  }
  const Box frame = run.frame();
  const int32_t frameW = int32_t{frame.right} - frame.left, frameH = int32_t{frame.top} - frame.bottom;
  if (run.has(PDE_DATA_LABELS)) {
    const int32_t cell = frameH / rows;
    const int32_t k = std::max(1, S / 7 + (S + 1) / 2);
    const int32_t lim = std::max<int32_t>(1000, cell / k);
    if (lim < extra) {
      const int32_t s = std::max<int32_t>(500, int32_t{dataFont.pointSize} * lim / extra);
      setPoints(run, dataFont, s);
      setPoints(run, pieFont, s);
    }
  }
  FontInst& groupFont = f.fntGroupTitle;
  if (run.has(PDE_X_LABELS)) {
    int32_t size = groupFont.pointSize;
    if (perRow == 1 && n == 1)
      size = int32_t(size * 1.1);
    else if (perRow > 2)
      size -= 125 * (perRow - 1);
    setPoints(run, groupFont, std::max<int32_t>(570, size));
  }
  int32_t need = wMax + 220 * perRow;
  int32_t cellW = frameW / perRow;
  Box circle{};
  if (perRow == 1 && n == 1) {
    circle = PerfectCircle(run.env, frame);
    const int32_t cw = int32_t{circle.right} - circle.left;
    const int32_t excess = std::max<int32_t>(0, int32_t(frameW - 1.2 * cw));
    need -= excess / 2;
    cellW = cw;
  } else {
    const Box cell{frame.left, saturate<int16_t>(frame.bottom + frameH / rows),
                   saturate<int16_t>(frame.left + frameW / perRow), frame.bottom};
    circle = PerfectCircle(run.env, cell);
    const int32_t cw = int32_t{circle.right} - circle.left;
    need -= std::max<int32_t>(0, (int32_t{cell.right} - cell.left) - cw) / 2;
    cellW = cw;
  }
  int32_t side = 10;
  if (extra != 0) side = std::clamp<int32_t>(need * 100 / std::max(1, cellW), 0, 30);
  if (perRow == 2 && n == 2) side += 5;
  const int32_t circleH = int32_t{circle.top} - circle.bottom;
  int32_t labelPercent = 1;
  if (pie.bGroupTitle) {
    if (circleH == 0) {
      labelPercent = 30;
    } else {
      const TextSize t = measureText(run, groupFont, "January", cellW, true);
      labelPercent = t.height * 100 / circleH;
    }
  }
  const int32_t tilt = pie.nPieTilt / 9;
  MarginRecord& m = pie.rcPieMargins;
  m.left = m.right = saturate<int16_t>(side);
  m.top = saturate<int16_t>(std::max<int32_t>(0, 9 - tilt + rows));
  m.bottom = saturate<int16_t>(std::max<int32_t>(0, labelPercent + 9 - tilt + rows));
  if (perRow == 1 && n == 1) {
    m.top = saturate<int16_t>(m.top - 1);
    m.bottom = saturate<int16_t>(m.bottom - 2);
  }
}

void layOutGauges(LayoutRun& run) {
  if (!run.g.gauge) return;
  Graph& graph = *run.graph;
  if (run.has(PDE_DATA_LABELS)) {
    graph.gauge.startAngle = -35;
    graph.gauge.stopAngle = 215;
  }
  if (!run.has(PDE_RESET_FONTS)) return;
  const int32_t k = int32_t(std::ceil(std::sqrt(double(std::max(0, run.g.groups)))));
  const int32_t shrink = 150 * (std::max(k, 1) - 1);
  const int32_t labels = graph.layout.labelPoints, title = graph.layout.titlePoints;
  TextFonts& f = graph.look.fonts;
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
  const int32_t w = std::clamp(1700 * run.g.groups + 3000, 6000, 30000);
  const int32_t h = std::clamp(1200 * run.g.series + 2200, 4000, 14000);
  Box& box = graph.layout.tableBox;
  box = {saturate<int16_t>(-(w / 2)), saturate<int16_t>(-15500 + h), saturate<int16_t>(w / 2), -15500};
  run.free.bottom = std::max(run.free.bottom, box.top + run.marginHeight + run.marginHeight / 2);
  commitEdge(run, Side::bottom);
}

}  // namespace kx
