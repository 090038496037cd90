// The multi-bar chart: a grid of small bar charts, one for each visible series, each titled with its name.
#include "charts/special/multi_bars.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "axes/axis_labels.h"
#include "axes/axis_titles.h"
#include "charts/category/category_series.h"
#include "data/access/accessor.h"
#include "data/stacks/stacking_cursor.h"
#include "draw/font_fit.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/objects.h"
#include "kxsdk/settings.h"
#include "runtime/geometry/shapes.h"
#include "runtime/label_permissions.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr double kCellMargin = 0.175;  // of the cell's width or height, on each side
constexpr int16_t kTitleBand = 1200;   // above the shrunk cell, at the least

// Shows only `shown` of the absolute series through the accessor, or every series that was visible when
// the drawing began; the hidden words and the series count come back as they were on every way out.
class SeriesNarrowing {
 public:
  SeriesNarrowing(Graph& graph, DataAccessor& acc) : graph_(graph), acc_(acc), count_(acc.absoluteSeries) {
    VarArray<DataSerDepLook>& records = graph.dataLook.series;
    saved_.assign(records.size(), 0);
    for (size_t s = 0; s < records.size(); ++s) saved_[s] = records[s].bSeriesHidden;
  }
  ~SeriesNarrowing() {
    VarArray<DataSerDepLook>& records = graph_.dataLook.series;
    for (size_t s = 0; s < records.size() && s < saved_.size(); ++s) records[s].bSeriesHidden = saved_[s];
    acc_.absoluteSeries = count_;
    InitSeriesCon2Abs(graph_.look, acc_);
  }
  SeriesNarrowing(const SeriesNarrowing&) = delete;
  SeriesNarrowing& operator=(const SeriesNarrowing&) = delete;

  void showOnly(AbsoluteSeries shown) {
    VarArray<DataSerDepLook>& records = graph_.dataLook.series;
    for (size_t s = 0; s < records.size(); ++s)
      records[s].bSeriesHidden = static_cast<int>(s) == shown.value() ? 0 : 1;
    InitSeriesCon2Abs(graph_.look, acc_);
  }

 private:
  Graph& graph_;
  DataAccessor& acc_;
  int16_t count_;
  VarArray<uint16_t> saved_;
};

// The category labels of the small charts, fitted to one cell as the layout fits those of a whole chart to
// its frame, for as long as the grid is drawn: level while each fits its slot, wrapped at its spaces, and the
// room under the cell; else turned by 90 degrees; else only every n-th label. A fitted font takes the largest
// size at which the labels stand level, and keeps the size that the layout gave when none does.
class CellLabels {
 public:
  // `slot` is the width of one group and `room` the height under the cell, in virtual units; `length` the
  // length of the shortest chart's axis in device units, as the axis measures it.
  CellLabels(DrawEnv* env, Graph& g, DataAccessor& acc, int slot, int room, int32_t length)
      : env_(env),
        axis_(g.look.axisOrd),
        font_(axis_.pFont ? *axis_.pFont : g.look.fonts.fntCategoryLabel),
        size_(font_.size),
        orientation_(font_.orientation),
        hAlign_(font_.hAlign),
        layout_(axis_.nLabelLayout),
        step_(axis_.nLabelStep),
        skipFirst_(axis_.nSkipFirst),
        skipLast_(axis_.skipLast),
        stagger_(axis_.staggerRows),
        off_(axis_.labelsOff),
        autofit_(axis_.labelFit.autofit, int16_t{0}) {
    const int groups = AccGroupsCount(acc);
    char text[KX_TEXT_SIZE];
    for (int i = 0; i < groups; ++i) {
      text[0] = '\0';
      if (AccSetCurGroups(acc, VisibleGroup(i)) == E00_OK)
        AccGroupsItemAsString(acc, text, kItemLabel, GetGraphLCID(&g));
      texts_.emplace_back(text);
    }
    if (texts_.empty()) return;
    const GroupLabelPermissions allowed = groupLabelPermissions();
    const double ratio = labelFitRatio();
    // The axis wraps a level label at its whole slot; the label fits when it fills no more than its share.
    const int32_t whole = std::max<int32_t>(1, vdScaleWidth(env, saturate<int16_t>(slot)));
    const int32_t across = std::max<int32_t>(1, int32_t(whole * ratio));
    const int32_t down = std::max<int32_t>(1, int32_t(vdScaleHeight(env, saturate<int16_t>(room)) * ratio));
    axis_.nLabelLayout = LabelLayout::plain;
    axis_.nLabelStep = 0;
    axis_.nSkipFirst = axis_.skipLast = 0;
    axis_.staggerRows = 0;
    if (!allowed.fixedOrientation) font_.orientation = 0;
    // A level label also keeps the gap of its scale from the next one, at the size it is tried at.
    const bool spaced =
        std::ranges::any_of(texts_, [](const std::string& t) { return holdsWordSpace(t.c_str()); });
    const auto acrossAt = [&](int n) {
      return std::min<int32_t>(
          across * n, int32_t(whole * n * levelLabelShare(env, slot * n, ratio, font_.size, spaced)));
    };
    // The axis shares its length among the labels it shows and wraps each at its share, which the slots
    // counted whole may overstate by a pixel a slot: "12 May", measured on one line at 45 pixels, stood
    // broken over two lines at the 43 that the axis gave it at 640 by 480, its second line on the next row's
    // title.
    const auto wrapAt = [&](int shown) {
      return std::min<int32_t>(whole * groups / shown, std::max<int32_t>(1, length / shown));
    };
    const auto level = [&] {
      const Extent e = measure(wrapAt(groups), true);
      return e.width <= acrossAt(1) && e.height <= down;
    };
    const auto turned = [&] {
      const Extent e = measure(0, false);
      return e.width <= down && e.height <= across;
    };
    const int16_t size = static_cast<int16_t>(std::abs(size_));
    // Labels shrink to the least readable size, as nested ones do.
    const int16_t least = leastReadableSize(font_, size);
    if (font_.orientation == 0) {
      // A fitted font may grow as far as the labels fit; else it keeps the layout's size.
      if (autofit_.saved() && largest(size, saturate<int16_t>(GloGetMaxAutofitSize()), level)) return;
      if (largest(least, size, level)) return;
    }
    if (allowed.rotate90 && !allowed.fixedOrientation) {
      font_.orientation = KX_TEXT_TURNED_90;
      font_.hAlign = KX_TEXT_RIGHT;
      if (largest(least, size, turned)) return;
    }
    if (!allowed.skip) return;
    // Every n-th label, at the layout's size, has n slots; a level one is measured wrapped as the axis wraps
    // it, at the axis's length shared among the labels shown, which is less than n slots where n does not
    // divide the groups: of 4 groups every 3rd shows 2 labels, each wrapped at 2 slots.
    const Extent line = measure(0, false);
    if (font_.orientation != 0 && line.width > down && !allowed.fixedOrientation) {
      font_.orientation = 0;
      font_.hAlign = hAlign_;
    }
    const auto levelIn = [&](int n) {
      const Extent e = measure(wrapAt((groups + n - 1) / n), true);
      return e.width <= acrossAt(n) && e.height <= down;
    };
    axis_.nLabelLayout = LabelLayout::manualStep;
    const auto stepFits = [&](int n) {
      axis_.nLabelStep = saturate<int16_t>(n);
      return font_.orientation != 0 ? line.height <= across * n : levelIn(n);
    };
    // A step short of the whole axis shows two labels or more, its first and at least one more.
    for (int n = 2; n < groups; ++n)
      if (stepFits(n)) return;
    // A label alone says nothing of the axis's span ("12 May" under each of six charts of twenty weeks):
    // where no step shows two at the layout's size, level labels shrink to the largest size down to the
    // least readable one at which one does, at the least step that then fits.
    if (font_.orientation == 0 && groups > 2 && largest(least, size, [&] { return levelIn(groups - 1); })) {
      for (int n = 2; n < groups; ++n)
        if (stepFits(n)) return;
    }
    if (stepFits(groups)) return;
    // Not even one label fits the axis: the first one shrinks until it does; when none fits at the least
    // size, the charts show none rather than print them over the next row's titles.
    if (font_.orientation == 0 && !largest(least, size, [&] { return levelIn(groups); })) axis_.labelsOff = 1;
  }
  CellLabels(const CellLabels&) = delete;
  CellLabels& operator=(const CellLabels&) = delete;
  ~CellLabels() {
    font_.size = size_;
    font_.orientation = orientation_;
    font_.hAlign = hAlign_;
    axis_.nLabelLayout = layout_;
    axis_.nLabelStep = step_;
    axis_.nSkipFirst = skipFirst_;
    axis_.skipLast = skipLast_;
    axis_.staggerRows = stagger_;
    axis_.labelsOff = off_;
  }

 private:
  struct Extent {
    int32_t width = 0, height = 0;
  };

  // The widest line and the tallest label, in device units, wrapped at `limit` when `wrap` is set, as they
  // read: a turned label is as long as its width. By the nominal measure, so that every device shows the
  // same labels at the same size.
  Extent measure(int32_t limit, bool wrap) const {
    Extent most;
    for (const std::string& text : texts_) {
      const NominalExtent e = nominalTextExtent(env_, font_, text.c_str(), wrap ? std::max(limit, 1) : 0);
      most.width = std::max(most.width, e.width);
      most.height = std::max(most.height, e.height);
    }
    return most;
  }

  template <class Fits>
  bool largest(int16_t lo, int16_t hi, const Fits& fits) {
    return fitFontSize(font_, lo, hi, size_, fits);
  }

  DrawEnv* env_;
  AxisRecord& axis_;
  FontInst& font_;
  std::vector<std::string> texts_;
  int16_t size_;
  uint16_t orientation_, hAlign_;
  LabelLayout layout_;
  int16_t step_, skipFirst_, skipLast_, stagger_, off_;
  ScopedValue<int16_t> autofit_;
};

// A chart's title within its band: broken at its blanks into the lines that the band's width holds, as
// every device breaks it, and cut short with a mark where the band's height does not hold them all; empty
// where the band holds not even the mark. By the nominal measure, so that every device shows the same title.
String titleInBand(const DrawEnv* env, const FontInst& font, const Box& band, const char* text) {
  const int32_t across = std::abs(vdScaleWidth(env, saturate<int16_t>(int(band.right) - band.left)));
  const int32_t down = std::abs(vdScaleHeight(env, saturate<int16_t>(int(band.top) - band.bottom)));
  const int32_t line = std::max<int32_t>(1, nominalLineHeight(env, font));
  const auto lines = [&](const char* t) {
    const NominalLines found = nominalLabelLines(env, font, t, across, 1);
    if (found.widest() > across || int64_t(found.count) * line > down) return std::optional<String>();
    return std::optional<String>(joinedLines(t, found));
  };
  if (const std::optional<String> whole = lines(text)) return *whole;
  const String cut =
      longestFittingStart(text, kCutMark, [&](const char* start) { return bool(lines(start)); });
  return lines(cut.c_str()).value_or(String());
}

// The height of the band of a chart's title above its shrunk cell: the band of the look, or the height of one
// line of the title's font at its least readable size where the band is lower. Within the cell's margin
// where it holds the line; else the band reaches on into the room above the cell, the margin of the cell
// above or the frame's edge, up to a second margin, so that a small grid still names each chart: at 320 by
// 240 six charts in three rows have 8 pixels above each, and a line of 6 points takes 10.
int16_t titleBandHeight(DrawEnv* env, const Graph& g, int margin) {
  FontInst least = g.look.fonts.legendFont;
  least.size = leastReadableSize(least, static_cast<int16_t>(std::abs(least.size)));
  const int line = virtualHeightOf(env, nominalLineHeight(env, least));
  return saturate<int16_t>(std::max<int>(kTitleBand, std::min(line, 2 * margin)));
}

// The column count of a grid of `series` charts: the look's, or the integer part of the square root plus 1.
int columnsOf(const Graph& g, int series) {
  const int16_t word = g.look.pie.nPiesPerRow;
  return word >= 1 ? word : static_cast<int>(std::sqrt(double(series)) + 1.0);
}

// The cells of the grid in a frame, and the room that each chart's margins leave its labels and its title.
struct CellGrid {
  int columns = 1, rows = 1;
  int cellWidth = 0, cellHeight = 0;  // the height negative: the cells go down from the top
  int margin = 0;                     // under and over a chart, within its cell
  int16_t band = 0;                   // the title's band over a chart
  int shear = 0;                      // how far the depth look moves the titles up

  CellGrid(DrawEnv* env, const Graph& g, int series, int columnCount, const Box& frame)
      : columns(std::max(columnCount, 1)),
        rows((series + columns - 1) / columns),
        cellWidth((int(frame.right) - int(frame.left)) / columns),
        cellHeight((int(frame.bottom) - int(frame.top)) / std::max(rows, 1)),
        margin(static_cast<int>(std::abs(cellHeight) * kCellMargin)),
        band(titleBandHeight(env, g, margin)),
        shear(hasDepthLook(g) ? std::max<int>(0, g.look.depth.ptDepthOffset.y) : 0) {}

  // Under a chart of a row above the last lie its own margin and the next row's, less that row's title
  // band, which the depth look moves up by its shear.
  int betweenRows() const { return 2 * margin - band - shear; }
};

KxResult drawTitle(DrawEnv* env, Graph& g, DataAccessor& acc, const Box& cell, int16_t height,
                   AbsoluteSeries series) {
  char text[KX_TEXT_SIZE] = {};
  // The cell's series is the only one the accessor shows.
  if (AccSetCurSeries(acc, VisibleSeries(0)) == E00_OK)
    AccSeriesItemAsString(acc, text, kItemLabel, GetGraphLCID(&g));
  Box band{cell.left, saturate<int16_t>(cell.top + height), cell.right, cell.top};
  // A band lower than a line of the title's font takes it smaller, down to the least readable size.
  FontInst font = g.look.fonts.legendFont;
  const int32_t down = std::abs(vdScaleHeight(env, height));
  const int16_t size = static_cast<int16_t>(std::abs(font.size));
  fitFontSize(font, leastReadableSize(font, size), size, size,
              [&] { return nominalLineHeight(env, font) <= down; });
  const String shown = titleInBand(env, font, band, text);
  if (shown.empty()) return E00_OK;
  if (hasDepthLook(g)) {
    const Point16 shear = g.look.depth.ptDepthOffset;
    band = {saturate<int16_t>(band.left + shear.x), saturate<int16_t>(band.top + shear.y),
            saturate<int16_t>(band.right + shear.x), saturate<int16_t>(band.bottom + shear.y)};
  }
  return DrawLabel(env, &font, &band, shown.c_str(), KX_OBJ_LEGEND_TEXT, series.id(), -3, 0, 0);
}

}  // namespace

int32_t MultiBarRoomUnderFrame(DrawEnv* env, const Graph& g, int series, const Box& frame) {
  if (series < 1) return 0;
  const CellGrid grid(env, g, series, columnsOf(g, series), frame);
  return std::max(0, grid.betweenRows() - grid.margin);
}

}  // namespace kx

using namespace kx;

// The riser layout, the legend switch and the frame box are the cells' for the drawing; the automatic
// column count stays in the look.
KxResult MultiBars2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                     int16_t right, int16_t bottom, uint16_t) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  g.look.nHighlightCursor = 0;
  const int n = AccSeriesCount(acc);
  if (n < 1 || AccGroupsCount(acc) < 1) return E00_OK;

  VarArray<AbsoluteSeries> shown;
  shown.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) shown.push_back(toAbsolute(acc, VisibleSeries(i)));

  int16_t& columnWord = g.look.pie.nPiesPerRow;
  columnWord = saturate<int16_t>(columnsOf(g, n));
  const CellGrid grid(env, g, n, columnWord, Box{left, top, right, bottom});
  const int columns = grid.columns, rows = grid.rows;
  const int cellWidth = grid.cellWidth, cellHeight = grid.cellHeight;

  const ScopedValue layout(g.look.type.nRiserLayout, uint16_t{KX_LAYOUT_SIDE_BY_SIDE});
  const ScopedValue legend(g.look.legend.wLegendFlags,
                           static_cast<uint16_t>(g.look.legend.wLegendFlags & ~kLegendShown));
  const ScopedValue frame(g.look.boxPlotFrame);
  SeriesNarrowing narrowing(g, acc);
  // Under a single row lie its margin and the room below the frame.
  const int16_t band = grid.band;
  const int below = rows > 1 ? grid.betweenRows() : grid.margin + (int(bottom) + kPageEdge);
  const int slot = static_cast<int>((1 - 2 * kCellMargin) * cellWidth) / std::max(1, AccGroupsCount(acc));
  const int gap = GetLabelsDistance(graph).bottom + OutsideTickRoom(graph, g.look.axisOrd);
  // Each chart's category axis runs across its cell, on the device as its edges round there, so that the
  // columns' axes may differ by a pixel: the labels are fitted to the shortest.
  int32_t length = std::numeric_limits<int32_t>::max();
  for (int column = 0; column < std::min(columns, n); ++column) {
    int16_t x0 = saturate<int16_t>(left + column * cellWidth), y0 = top;
    int16_t x1 = saturate<int16_t>(x0 + cellWidth), y1 = saturate<int16_t>(top + cellHeight);
    InsetBoxByFraction(&x0, &y0, &x1, &y1, kCellMargin);
    Rect axis{};
    vSetRect(env, &axis, x0, y0, x1, y1);
    vdRect(env, &axis);
    length = std::min<int32_t>(length, std::abs(axis.right - axis.left));
  }
  const CellLabels labels(env, g, acc, slot, std::max(0, below - gap), length);
  // Between two charts lie the margin of each. The column beside the frame on the scale's side has the room
  // that the layout keeps there for the scale labels, as a single column has, and writes its scale in the
  // unit that the charts between choose for the same scale, so that no two charts read "6000K" and "6M".
  const AxisSide scaleSide = g.look.axisY1.side;
  const auto besideFrame = [&](int column) {
    return (column == 0 && scaleSide == AxisSide::low) ||
           (column == columns - 1 && scaleSide == AxisSide::high);
  };
  const int between = 2 * static_cast<int>(cellWidth * kCellMargin);

  KxResult result = E00_OK;
  for (int i = 0; i < n && result == E00_OK; ++i) {
    const int column = i % columns, row = i / columns;
    int16_t x0 = saturate<int16_t>(left + column * cellWidth);
    int16_t y0 = saturate<int16_t>(top + row * cellHeight);
    int16_t x1 = saturate<int16_t>(x0 + cellWidth);
    int16_t y1 = saturate<int16_t>(y0 + cellHeight);
    InsetBoxByFraction(&x0, &y0, &x1, &y1, kCellMargin);
    const Box cell{x0, y0, x1, y1};
    narrowing.showOnly(shown[static_cast<size_t>(i)]);
    g.look.boxPlotFrame = cell;
    std::optional<ScaleLabelRoom> scale;
    if (columns > 1)
      scale.emplace(between, besideFrame(column) ? ScaleLabelRoom::Rule::chooseUnitOnly
                                                 : ScaleLabelRoom::Rule::keepLabelsWithin);
    result = Bars2D(env, graph, accessor, cell.left, cell.top, cell.right, cell.bottom, 1);
    // A title that cannot be drawn does not stop the grid.
    drawTitle(env, g, acc, cell, band, shown[static_cast<size_t>(i)]);
  }
  return result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
