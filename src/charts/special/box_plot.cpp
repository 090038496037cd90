// The box plot: one box-and-whisker shape per group from series 0 to 4, tick marks for up to eight further
// series, and a table of each group's count, mean and interquartile range beside the plot. The box-plot
// table type lists the data as a three-column table.
#include "charts/special/box_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

#include "axes/axis_labels.h"
#include "axes/axis_titles.h"
#include "axes/category_labels.h"
#include "axes/numeric_scale.h"
#include "charts/category/depth/depth_frame.h"
#include "charts/series/label_boxes.h"
#include "charts/series/series_passes.h"
#include "charts/series/user_marks.h"
#include "charts/special/special_frame.h"
#include "charts/table/table_chart.h"
#include "data/access/look_arrays.h"
#include "draw/font_fit.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "graph/device_binding.h"
#include "graph/families/table.h"
#include "kxsdk/attributes.h"
#include "kxsdk/axes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {

GroupStatistics ComputeGroupStatistics(Vector<double>& x) {
  GroupStatistics st;
  const size_t n = x.size();
  st.count = saturate<uint16_t>(n);
  if (n == 0) return st;
  double sum = 0;
  for (const double v : x) sum += v;
  st.mean = sum / static_cast<double>(n);
  std::sort(x.begin(), x.end());
  if (n == 1) {
    // One value has no halves to take quartiles of: every statistic is that value.
    st.q1 = st.median = st.q3 = st.lowWhisker = st.highWhisker = x[0];
    return st;
  }
  const size_t k = n / 4, r = n - 4 * k;
  const auto mid = [&](size_t i) { return (x[i - 1] + x[i]) / 2; };
  size_t scan = 0;
  switch (r) {
    case 0: st.median = mid(2 * k), st.q1 = mid(k), st.q3 = mid(3 * k), scan = 3 * k - 1; break;
    case 1:
      st.median = x[2 * k], st.q1 = mid(k), st.q3 = (x[3 * k] + x[3 * k + 1]) / 2, scan = 3 * k + 1;
      break;
    case 2:
      st.median = (x[2 * k] + x[2 * k + 1]) / 2, st.q1 = x[k], st.q3 = x[3 * k + 1], scan = 3 * k + 1;
      break;
    default: st.median = x[2 * k + 1], st.q1 = x[k], st.q3 = x[3 * k + 2], scan = 3 * k + 2; break;
  }
  st.iqr = st.q3 - st.q1;
  const double f = 1.5 * st.iqr;
  st.lowWhisker = x[k] - f;
  for (size_t i = k + 1; i-- > 0 && x[i] >= st.q1 - f;) st.lowWhisker = x[i];
  st.highWhisker = x[scan] + f;
  for (size_t i = scan; i < n && x[i] <= st.q3 + f; ++i) st.highWhisker = x[i];
  return st;
}

namespace {

constexpr int kHingeSeries = 5, kMostTicks = 8;
constexpr int16_t kTickWiden = 1000;
constexpr int32_t kTableEdgeRoom = 200;  // virtual units between the statistics table and the page's edge
constexpr uint16_t kStatsTableFirstId = KX_OBJ_BOX_PLOT_TABLE_COLUMN_RULE;  // to 328
constexpr const char* kStatsLabels[3] = {"# Pts", "Mean", "IQR"};

// The entries of the accessor to walk: at least the current one.
int entriesOf(const DataAccessor& acc) { return std::max(1, AccEntryCount(acc)); }
void selectEntry(DataAccessor& acc, int e) {
  if (AccEntryCount(acc) > 0) AccSetCurEntry(acc, static_cast<int16_t>(e));
}

Result groupStatistics(DataAccessor& acc, Vector<GroupStatistics>& out) {
  const int groups = AccGroupsCount(acc), series = AccSeriesCount(acc), entries = entriesOf(acc);
  out.assign(static_cast<size_t>(groups), GroupStatistics{});
  Vector<double> values;
  values.reserve(static_cast<size_t>(series) * static_cast<size_t>(entries));
  for (int g = 0; g < groups; ++g) {
    values.clear();
    for (int e = 0; e < entries; ++e) {
      selectEntry(acc, e);
      for (int s = 0; s < series; ++s) {
        double v = 0;
        if (AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(g)) == E00_OK && readItemValue(acc, 0, v))
          values.push_back(v);
      }
    }
    out[static_cast<size_t>(g)] = ComputeGroupStatistics(values);
  }
  return E00_OK;
}

struct BoxDrawing {
  DrawEnv* env;
  Graph& g;
  DataAccessor& acc;
  Box plot;
  uint16_t upright;
  AxisSpaces spaces;
  // The plot as the layout gave it, before the statistics table took room from it.
  Box laidOut = plot;
};

// Up to eight series after the five hinges, as square marks in slots of their own in each category.
Result tickSeries(BoxDrawing& d, int extra) {
  Graph& g = d.g;
  DataAccessor& acc = d.acc;
  const int groups = AccGroupsCount(acc), series = AccSeriesCount(acc);
  if (AccSetCurSeries(acc, VisibleSeries(0)) != E00_OK) return E00_OK;
  const AxisSpace& space = *d.spaces.ofCurrentSeries(acc);
  OrdSpacingRecord slots{};
  SetOrdSpacing(d.env, &g, &acc, &slots, static_cast<int16_t>(extra), static_cast<int16_t>(groups),
                space.ordLength, d.upright ? 0 : 1);
  const int32_t half = GetQDRMarkerSize(&g, 0, &acc) / 2;
  const int32_t alongOrigin = d.upright ? d.plot.bottom : d.plot.left;
  const int32_t acrossOrigin = d.upright ? d.plot.left : d.plot.bottom;
  for (int vg = 0; vg < groups; ++vg) {
    for (int s = kHingeSeries; s < kHingeSeries + kMostTicks && s - kHingeSeries < extra && s < series; ++s) {
      if (AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(vg)) != E00_OK) continue;
      const int16_t group = static_cast<int16_t>(acc.group.value());
      double value = 0;
      int16_t at = 0;
      if (!readItemValue(acc, 0, value) ||
          !placeAxisValue(value, *space.valueAxis, space.valueData, space.valueLength, at))
        continue;
      double lo = 0, hi = 0;
      NumWhereOrdBar(&slots, static_cast<int16_t>(s - kHingeSeries), static_cast<int16_t>(vg), 0, &lo, &hi);
      const int32_t a1 = acrossOrigin + static_cast<int32_t>(lo) - kTickWiden;
      const int32_t a2 = acrossOrigin + static_cast<int32_t>(hi) + kTickWiden;
      const int32_t v1 = alongOrigin + at + half, v2 = alongOrigin + at - half;
      const Box box = d.upright ? Box{saturate<int16_t>(a1), saturate<int16_t>(v1), saturate<int16_t>(a2),
                                      saturate<int16_t>(v2)}
                                : Box{saturate<int16_t>(v2), saturate<int16_t>(a2), saturate<int16_t>(v1),
                                      saturate<int16_t>(a1)};
      AreaPtr* fill = g.look.series.apSeriesArea.find(s);
      const uint16_t extraId = static_cast<uint16_t>(s);
      KX_TRY(DrawMarkerSquare(d.env, &g, GetQDRShape(&g, static_cast<int16_t>(s - kHingeSeries), group),
                              fill ? fill->get() : nullptr, GetQDRBorder(&g, static_cast<int16_t>(s), group),
                              &box, itemObjectId(g, kDataItemObject), static_cast<int16_t>(s), group,
                              &extraId, sizeof extraId));
    }
  }
  return E00_OK;
}

// Sizes the header that holds the store's series labels from the width and height it starts with: the font
// grows or shrinks to fit them when the header record asks and the device measures text, else the sizes
// become those of the labels. The font's size is put back when the guard ends.
void fitHeaderLabels(DrawEnv* env, Graph& g, TempStore& store, FontInst& font, MarginRecord& header,
                     LookOverrides& looks, int32_t& width, int32_t& height) {
  looks.keep(font.size);
  uint16_t w = saturate<uint16_t>(width);
  int16_t h = saturate<int16_t>(height);
  SizeOrdScaleLabels(env, &g, &store.accessor(), &font, &header, &w, &h, 1);
  width = w, height = h;
}

// The font by which the room made for the statistics table measures a text: at least as large as the
// column headers' font, so that a row label or a value that an earlier drawing's fitting shrank to the room
// it had then is given the room to read at the headers' size again.
FontInst readableFont(const FontInst& font, const FontInst& headers) {
  FontInst readable = font;
  if (std::abs(headers.size) > std::abs(font.size)) readable.size = headers.size;
  return readable;
}

// How wide a cell must be, in virtual units, for a text `pixels` wide with the cell's margins about it.
int32_t cellWidthFor(const DrawEnv* env, int32_t pixels, MarginRecord& fit) {
  int16_t width = dvScaleWidth(env, saturate<int16_t>(pixels)), height = 0;
  UnConstrainSizes(&width, &height, &fit, 1);
  return width;
}

// How wide the header column must be, in virtual units, for the row labels ("# Pts", "Mean", "IQR") in the
// font, with the header's margins about them, by the nominal measure that every device shares.
int32_t rowLabelsWidth(const DrawEnv* env, const FontInst& font, MarginRecord& header) {
  int32_t most = 0;
  for (const char* label : kStatsLabels)
    most = std::max(most, cellWidthFor(env, nominalTextExtent(env, font, label).width, header));
  return most;
}

int16_t scaled(double origin, double gap, int16_t percent) {
  return saturate<int16_t>(std::trunc(origin - gap * percent / 100.0));
}

// How far below the plot's bottom the value axis's lowest label reaches: half a line of its font, and a
// little room under it.
int32_t lowestLabelReach(BoxDrawing& d) {
  const AxisRecord& axis = d.g.look.axisY1;
  if (!(axis.wFlags & kShowAxisLabels) || axis.labelsOff || !axis.pFont) return 0;
  // By the font's size, so that every device lays the table out alike.
  return std::abs(axis.pFont->size) / 2 + kTableEdgeRoom;
}

// The font at the least readable size, or at its own size when that is larger.
FontInst leastReadableFont(const FontInst& font) {
  return font.pointSize < kLeastReadablePointSize ? fontAtLeastReadableSize(font) : font;
}

// How high a cell must be, in virtual units, for a text `pixels` high with the cell's margins about it and a
// pixel more, which the margins' truncation and the rounding to pixels may take back: a row made only as high
// as its text loses that pixel once drawn and then shows nothing of it, so that an upright table would stand
// in rows of empty cells. The slot test (slotHoldsItsCells) keeps no such pixel: it makes the least cell
// itself, its margins taken and a unit off for the rounding, and asks it as each cell asks.
int32_t cellHeightFor(const DrawEnv* env, int32_t pixels, MarginRecord& fit) {
  int16_t width = 0, height = dvScaleHeight(env, saturate<int16_t>(pixels + 1));
  UnConstrainSizes(&width, &height, &fit, 1);
  return height;
}

// How high the text stands in its cell, with the cell's margins, at the least readable size (or at the
// font's own size when that is larger), in virtual units, by the nominal measure that every device shares.
int32_t readableHeight(const DrawEnv* env, const FontInst& font, MarginRecord& fit, const char* text) {
  return cellHeightFor(env, nominalTextExtent(env, leastReadableFont(font), text).height, fit);
}

// A statistic's name at the least readable size broken at its blanks into lines no wider than its widest
// word, as its header cell breaks a name that it does not hold on one line (`brokenToRoom`).
NominalExtent brokenNameExtent(const DrawEnv* env, const FontInst& font, const char* text) {
  const FontInst least = fontAtLeastReadableSize(font);
  return nominalTextExtent(env, least, text, nominalWidestWord(env, least, text));
}

// What a cell must hold, in device units by the nominal measure that every device shares, to show anything
// of the text at the least readable size: down, the text's height; across, the width of the whole text or of
// its first character with the cut mark after it, whichever is narrower. The other extent is 0.
NominalExtent leastShownExtent(const DrawEnv* env, const FontInst& font, const char* text, bool down) {
  // The fitting shrinks a font no further than the least readable size, and raises one below it to it.
  const FontInst least = fontAtLeastReadableSize(font);
  if (down) return {0, nominalTextExtent(env, least, text).height};
  const String start = String(text, std::min<size_t>(std::strlen(text), 1)) + kCutMark;
  return {
      std::min(nominalTextExtent(env, least, text).width, nominalTextExtent(env, least, start.c_str()).width),
      0};
}

// What the statistics table's texts need, in virtual units, in their readable fonts: its rows together
// down an upright plot's table (its columns across a sideways one's), and its header column across (its
// header row down). Estimated from the fonts' sizes, so that every device makes the same room; an upright
// table's rows and header column as high and as wide as the nominal measure that its cells judge them by.
// At the least readable size, `leastCells` is what the rows (columns) need together to show anything of
// their texts, and `slotText` what a group's cells must hold along the category axis, inside `slotFit`,
// the margins that a group's cells share: across an upright table's column, down a sideways one's row.
// Sideways, `columns` is what each column needs across to show its texts whole (`wholeCellNeed`): the
// statistics' columns count it in `cells` and `leastCells`, so that a band without room for a statistic's
// name gives way whole rather than leave a column of numbers unnamed. `brokenColumns` and `brokenHeader`
// are what the columns and the header row need with the names broken at their blanks (`brokenNameExtent`),
// which a band too narrow for the names on one line takes (`breakNames`). `leastHeader` is what an upright
// table's header column needs across for the row labels at the least readable size.
struct TableNeeds {
  int32_t cells = 0, header = 0, leastCells = 0, leastHeader = 0;
  NominalExtent slotText;
  MarginRecord slotFit{};
  std::array<int32_t, std::size(kStatsLabels) + 1> columns{}, brokenColumns{};
  int32_t brokenHeader = 0;

  // What the statistics' columns need together, beside the header column.
  int32_t statisticsWidth() const {
    int32_t width = 0;
    for (size_t c = 1; c < columns.size(); ++c) width += columns[c];
    return width;
  }

  // The needs with the statistics' names broken over lines. A statistic's column counts in `leastCells` as
  // wide as it needs (`columns`), which then becomes what it needs with its name broken.
  void breakNames() {
    for (size_t c = 1; c < columns.size(); ++c) leastCells += brokenColumns[c] - columns[c];
    columns = brokenColumns;
    header = std::max(header, brokenHeader);
  }
};

// What a cell needs, in virtual units, to show anything of its text at the least readable size: its height
// down an upright table, the width that shows its start across.
int32_t leastCellNeed(const DrawEnv* env, const FontInst& font, MarginRecord& fit, const char* text,
                      bool down) {
  if (down) return readableHeight(env, fontAtLeastReadableSize(font), fit, text);
  return cellWidthFor(env, leastShownExtent(env, font, text, false).width, fit);
}

// How wide a cell of a sideways table must be, in virtual units, to show its text whole: a statistic's name
// or value at the least readable size, to which the fitting may shrink it; a group's name in the header
// column at its font's own size (at least the least readable one), which its cells keep where they have room.
int32_t wholeCellNeed(const DrawEnv* env, const FontInst& font, MarginRecord& fit, const char* text,
                      bool groupName) {
  const FontInst shown = groupName ? leastReadableFont(font) : fontAtLeastReadableSize(font);
  return cellWidthFor(env, nominalTextExtent(env, shown, text).width, fit);
}

// Whether a box's slot, `slot` long along the category axis, holds its group's cells at the least readable
// size, as each cell judges its text, in the least cell that the table makes of it: the rounding of the
// cells' edges may take a unit off, and the cells' margins take theirs.
bool slotHoldsItsCells(const DrawEnv* env, int32_t slot, const TableNeeds& needs, bool upright) {
  const int16_t least = saturate<int16_t>(slot - 1);
  Box cell = upright ? Box{0, 0, least, 0} : Box{0, least, 0, 0};
  ConstrainBox(&cell, &needs.slotFit);
  return CellRoom(env, cell).holds(needs.slotText);
}

TableNeeds measureTable(BoxDrawing& d, TempStore& store, const TCVarParams& params) {
  DataAccessor& acc = store.accessor();
  const int rows = AccSeriesCount(acc), columns = AccGroupsCount(acc);
  const int outer = d.upright ? rows : columns, inner = d.upright ? columns : rows;
  const uint32_t lcid = GetGraphLCID(&d.g);
  TableNeeds needs;
  for (int i = 0; i <= outer; ++i) {
    int32_t most = 0, least = 0;
    for (int j = 0; j <= inner; ++j) {
      const int16_t row = static_cast<int16_t>(d.upright ? i : j),
                    column = static_cast<int16_t>(d.upright ? j : i);
      char text[KX_TEXT_SIZE] = {};
      uint16_t id = KX_OBJ_NONE;
      FontInst* font = nullptr;
      MarginRecord* fit = nullptr;
      GetTableCellFont(&d.g, &params, row, column, &font, &fit);
      if (!font || !fit ||
          !GetTableCellData(&acc, params.ids, row, column, text, nullptr, nullptr, &id, lcid))
        continue;
      uint16_t w = 0, h = 0;
      const FontInst measured = readableFont(*font, *params.groupLabelFont);
      Fast1DimEstimate(text, &measured, &w, &h);
      int16_t width = saturate<int16_t>(w), height = saturate<int16_t>(h);
      UnConstrainSizes(&width, &height, fit, 1);
      most = std::max<int32_t>(most, d.upright ? height : width);
      if (d.upright) most = std::max(most, readableHeight(d.env, measured, *fit, text));
      least = std::max(least, leastCellNeed(d.env, *font, *fit, text, d.upright));
      if (!d.upright) {
        const int32_t whole = wholeCellNeed(d.env, *font, *fit, text, i == 0);
        needs.columns[size_t(i)] = std::max(needs.columns[size_t(i)], whole);
        int32_t broken = whole;
        if (j == 0 && i > 0) {
          const NominalExtent name = brokenNameExtent(d.env, *font, text);
          broken = cellWidthFor(d.env, name.width, *fit);
          needs.brokenHeader = std::max(needs.brokenHeader, cellHeightFor(d.env, name.height, *fit));
        }
        needs.brokenColumns[size_t(i)] = std::max(needs.brokenColumns[size_t(i)], broken);
      }
      if (row > 0 && column > 0) {
        const NominalExtent shown = leastShownExtent(d.env, *font, text, !d.upright);
        needs.slotText = {std::max(needs.slotText.width, shown.width),
                          std::max(needs.slotText.height, shown.height)};
        needs.slotFit = *fit;
      }
      if (j == 0) needs.header = std::max<int32_t>(needs.header, d.upright ? width : height);
      // The header row above a sideways plot is never too low for its texts at the least readable size,
      // to which the table's fitting raises a font that it shrank below it.
      if (j == 0 && !d.upright)
        needs.header = std::max(needs.header, readableHeight(d.env, *font, *fit, text));
    }
    // A statistic's column shows its name and its values whole, or the table gives way.
    if (!d.upright && i > 0) {
      most = std::max(most, needs.columns[size_t(i)]);
      least = std::max(least, needs.columns[size_t(i)]);
    }
    needs.cells += most;
    needs.leastCells += least;
  }
  // The header column beside an upright plot holds the row labels as its cells will judge them.
  if (d.upright && params.seriesLabelFont && params.seriesLabelFit) {
    needs.header = std::max(
        needs.header, rowLabelsWidth(d.env, readableFont(*params.seriesLabelFont, *params.groupLabelFont),
                                     *params.seriesLabelFit));
    needs.leastHeader =
        rowLabelsWidth(d.env, fontAtLeastReadableSize(*params.seriesLabelFont), *params.seriesLabelFit);
  }
  return needs;
}

// The statistics table's store: the three statistics of each group, named as the groups.
Result fillStatisticsStore(BoxDrawing& d, TempStore& store, const Vector<GroupStatistics>& stats) {
  DataAccessor& acc = d.acc;
  const int groups = static_cast<int>(stats.size());
  KX_TRY(store.open(KX_TYPE_TABLE, 3, groups, nullptr, &hostOf(acc)));
  for (int s = 0; s < 3; ++s) store.setSeriesLabel(s, kStatsLabels[s]);
  const uint32_t lcid = GetGraphLCID(&d.g);
  for (int vg = 0; vg < groups; ++vg) {
    char text[KX_TEXT_SIZE] = {};
    if (AccSetCurGroups(acc, VisibleGroup(vg)) == E00_OK) AccGroupsItemAsString(acc, text, kItemLabel, lcid);
    store.setGroupLabel(vg, text);
    const GroupStatistics& st = stats[static_cast<size_t>(vg)];
    store.setValue(0, vg, st.count);
    // A group without values has no mean and no spread: their cells stay empty, where a "0" would read as
    // a mean of 0.
    if (st.count == 0) continue;
    store.setValue(1, vg, st.mean);
    store.setValue(2, vg, st.iqr);
  }
  return E00_OK;
}

// Draws the laid-out table with the boxes' colour entries exchanged for its stripes'; the fonts that its
// cells fit keep their sizes for the next drawing, which measures by them.
Result drawStatisticsTable(BoxDrawing& d, TempStore& store, Box& frame, TCVarParams& params,
                           const Vector<FontInst*>& fonts, LookOverrides& looks, int32_t headerHeight) {
  Graph& g = d.g;
  for (FontInst* font : {params.cornerFont, params.seriesLabelFont, params.groupLabelFont})
    if (font) looks.keep(font->size);
  for (FontInst* font : fonts)
    if (font) looks.keep(font->size);
  // The table's stripes take the colour entries after those of the boxes and the tick series.
  VarArray<AreaPtr>& areas = g.look.series.apSeriesArea;
  const size_t base =
      static_cast<size_t>(AccSeriesCountAbs(d.acc)) + static_cast<size_t>(AccGroupsCount(d.acc));
  const size_t stripes = static_cast<size_t>(g.tableLook.stripeCount);
  KX_TRY(BindColors(g, static_cast<int>(base + stripes)));
  const auto exchange = [&] {
    for (size_t i = 0; i < stripes && base + i < areas.size(); ++i) std::swap(areas[i], areas[base + i]);
  };
  exchange();
  const ScopeExit back(exchange);
  return DrawTableHeadedAbove(d.env, g, store.accessor(), frame, params, headerHeight);
}

// The column shares that an upright plot's table keeps in the look, which go back as they were when it goes.
class SavedShares {
 public:
  explicit SavedShares(VarArray<uint16_t>& shares) : shares_(shares) {}
  SavedShares(const SavedShares&) = delete;
  SavedShares& operator=(const SavedShares&) = delete;
  ~SavedShares() {
    if (held_) shares_ = std::move(saved_);
  }
  // Keeps the shares as they are, to give back.
  void hold() {
    saved_ = shares_;
    held_ = true;
  }

 private:
  VarArray<uint16_t>& shares_;
  VarArray<uint16_t> saved_;
  bool held_ = false;
};

// The two passes of the statistics table: one that finds what its rows (or sideways its columns) need, ahead
// of the room made for it, and one that lays it out by those needs and draws it.
enum class TablePass : uint8_t { measure, draw };

// The right edge, in virtual units, of the axis title that stands left of the plot level with `band`, the
// height that the statistics table stands over, if one does: a value title turned along its axis may run
// down past the plot's bottom beside the table's row labels, and the groups title stands beside the names of
// a sideways plot's rows.
std::optional<int32_t> titleBesideTable(BoxDrawing& d, const Box& band) {
  Rect on = toRect(band);
  vdRect(d.env, &on);
  Point plotLeft{d.plot.left, band.top};
  vdPoint(d.env, &plotLeft);
  const std::optional<int32_t> edge = titleEdgeBeyond(d.env, &d.g, &d.acc, 0, true, on, plotLeft.x);
  if (!edge) return std::nullopt;
  Point titleRight{*edge, on.top};
  dvPoint(d.env, &titleRight);
  return std::max<int32_t>(titleRight.x, -kPageEdge);
}

// The left edge, in virtual units, that the statistics table keeps right of beside `band`: a little room
// right of the page's edge, or of the title beside the table.
int32_t tableLeftLimit(BoxDrawing& d, const Box& band) {
  return titleBesideTable(d, band).value_or(-kPageEdge) + kTableEdgeRoom;
}

// The far edge of the statistics table, in virtual units: the far percentage of the room between the plot
// and the page's edge. Below an upright plot it is the room that the layout left under the plot, and it stays
// there when the plot gives up room to the table, which so takes its rows out of the room under it: with the
// gap taken from the raised plot, 40 percent of it stayed bare under the table, and at 800 by 600 a plot of
// twelve months kept 155 pixels over 120 bare ones. It keeps above a groups title that the layout set in that
// room, as the room made for the table kept it before. Left of a sideways plot it is the room left of the
// plot.
int16_t tableFarEdge(BoxDrawing& d) {
  const double near = d.upright ? d.laidOut.bottom : d.plot.left;
  const int16_t far = scaled(near, near + kPageEdge, d.g.look.boxPlot.tableFarPercent);
  if (!d.upright) return far;
  Rect on = toRect(Box{d.plot.left, d.laidOut.bottom, d.plot.right, far});
  vdRect(d.env, &on);
  Point plotBottom{d.plot.left, d.laidOut.bottom};
  vdPoint(d.env, &plotBottom);
  const std::optional<int32_t> edge = titleEdgeBeyond(d.env, &d.g, &d.acc, 0, false, on, plotBottom.y);
  if (!edge) return far;
  Point titleTop{on.left, *edge};
  dvPoint(d.env, &titleTop);
  return saturate<int16_t>(std::max<int32_t>(far, titleTop.y + kTableEdgeRoom));
}

// The band of the table below an upright plot, as wide as the plot, from the near edge to the far edge of the
// room under it, its header column not counted.
Box uprightTableBand(BoxDrawing& d) {
  const BoxPlotLook& look = d.g.look.boxPlot;
  const Box& p = d.plot;
  const double gap = static_cast<double>(p.bottom) + kPageEdge;
  const Box band = {p.left, scaled(p.bottom, gap, look.tableNearPercent), p.right, tableFarEdge(d)};
  // The table's header column stands under the value axis's lowest label, which reaches below the plot.
  const int32_t under = int32_t{p.bottom} - lowestLabelReach(d) - band.top;
  if (under >= 0) return band;
  return {band.left, saturate<int16_t>(band.top + under), band.right, saturate<int16_t>(band.bottom + under)};
}

// The frame of the table below an upright plot, which reaches left of the plot by its header column's
// width, and the columns' shares, held in the look by `saved`. Measuring, the header keeps its fonts.
Result uprightTableFrame(BoxDrawing& d, TempStore& store, LookOverrides& looks, SavedShares& saved,
                         int groups, TablePass pass, Box& frame) {
  Graph& g = d.g;
  Look& look = g.look;
  TCLook& table = g.tableLook;
  const Box& p = d.plot;
  frame = uprightTableBand(d);
  int32_t labelWidth = int32_t{p.left} + kPageEdge, headerHeight = (int32_t{frame.top} - frame.bottom) / 5;
  if (pass == TablePass::draw) {
    // The column takes the width of the group labels in the font fitted to them; it holds the row labels
    // at the column headers' size too, as the room made for the table reckoned with them, as far as the
    // room left of the plot goes (up to a title beside it), where they shrank to fit a column as narrow as
    // "Jan".
    const int32_t rowLabels = rowLabelsWidth(
        d.env, readableFont(look.fonts.fntCategoryLabel, look.fonts.fntGroupTitle), table.seriesHeaderFit);
    fitHeaderLabels(d.env, g, store, look.fonts.fntCategoryLabel, table.groupHeaderFit, looks, labelWidth,
                    headerHeight);
    const int32_t room = std::max(0, int32_t{p.left} - tableLeftLimit(d, frame));
    labelWidth = std::min(room, std::max(labelWidth, rowLabels));
  }
  frame.left = saturate<int16_t>(int32_t{frame.left} - labelWidth);
  looks.set(table.groupHeaderFit.autofit, int16_t{0});
  // The header column keeps the labels' width and the data columns share the plot's, each as wide as a
  // box's slot, so that every group's column stands under its box.
  KX_TRY(BindMarkerSymbols(g, groups + 1));
  VarArray<uint16_t>& shares = look.series.awSeriesSymbol;
  saved.hold();
  shares[0] = saturate<uint16_t>(labelWidth);
  for (int c = 1; c <= groups; ++c)
    shares[size_t(c)] = saturate<uint16_t>((int32_t{p.right} - p.left) / groups);
  looks.set(table.colSizing, TableSizing::stored);
  return E00_OK;
}

// The shares of a sideways table's columns, `width` wide together, held in the look by `saved`: each
// statistic's column as wide as its name and its values need whole (`needs.columns`), the header column as
// its names need where the width has room for them beyond the statistics, and what the width has over goes
// to the statistics in the same proportions.
Result shareSidewaysColumns(Graph& g, const TableNeeds& needs, int32_t width, SavedShares& saved) {
  KX_TRY(BindMarkerSymbols(g, static_cast<int>(needs.columns.size())));
  VarArray<uint16_t>& shares = g.look.series.awSeriesSymbol;
  saved.hold();
  const int32_t statistics = needs.statisticsWidth();
  const int32_t names = std::max(0, std::min(needs.columns[0], width - statistics));
  shares[0] = saturate<uint16_t>(names);
  for (size_t c = 1; c < needs.columns.size(); ++c)
    shares[c] = saturate<uint16_t>(statistics > 0 ? int64_t{width - names} * needs.columns[c] / statistics
                                                  : int64_t{0});
  return E00_OK;
}

// The frame of the table left of a sideways plot, whose rows share the plot's height and whose header row
// stands above the plot, and its columns' shares (`shareSidewaysColumns`). Where the band leaves the names'
// column less than the names need beside the statistics, the frame reaches left of the band by what they
// lack, as far as the page (or a title beside the names) leaves room, rather than cut names with room to
// their left. Measuring, the header keeps its fonts and the look its shares.
Result sidewaysTableFrame(BoxDrawing& d, TempStore& store, LookOverrides& looks, SavedShares& saved,
                          const TableNeeds& needs, TablePass pass, Box& frame) {
  Graph& g = d.g;
  Look& look = g.look;
  TCLook& table = g.tableLook;
  const Box& p = d.plot;
  const double gap = static_cast<double>(p.left) + kPageEdge;
  frame = {tableFarEdge(d), p.top, scaled(p.left, gap, look.boxPlot.tableNearPercent), p.bottom};
  int32_t labelWidth = (int32_t{frame.right} - frame.left) / 4, headerHeight = kPageEdge - int32_t{p.top};
  if (pass == TablePass::draw) {
    fitHeaderLabels(d.env, g, store, look.fonts.fntGroupTitle, table.seriesHeaderFit, looks, labelWidth,
                    headerHeight);
    const int32_t lack = needs.columns[0] - (int32_t{frame.right} - frame.left - needs.statisticsWidth());
    if (lack > 0)
      frame.left = saturate<int16_t>(
          std::min<int32_t>(frame.left, std::max(int32_t{frame.left} - lack, tableLeftLimit(d, frame))));
    KX_TRY(shareSidewaysColumns(g, needs, int32_t{frame.right} - frame.left, saved));
    looks.set(table.colSizing, TableSizing::stored);
  }
  looks.set(table.seriesHeaderFit.autofit, int16_t{0});
  // The data rows share the plot's height alike, each as high as a box's slot, so that every group's row
  // stands beside its box; the header row stands above the plot (anchored below).
  looks.set(table.rowSizing, TableSizing::uniform);
  looks.set(store.dataLook().seriesInColumns, uint16_t{1});
  return store.rebind();
}

// The table of each group's count, mean and interquartile range, below an upright plot or left of a
// sideways one. Measuring, only finds what its rows (or sideways its columns) need; drawing, lays it out by
// what they were found to need: sideways its columns, and its header row, above the plot, as high as
// `needs.header`, and gives the frame it was drawn in, its header included, in `drawn`.
Result statisticsTable(BoxDrawing& d, const Vector<GroupStatistics>& stats, TableNeeds& needs, TablePass pass,
                       Box* drawn = nullptr) {
  Graph& g = d.g;
  TempStore store(g);
  KX_TRY(fillStatisticsStore(d, store, stats));
  Look& look = g.look;
  TCLook& table = g.tableLook;
  LookOverrides looks;
  // The table's label cells take the category labels' font, whose labels the table replaces: the turn that
  // the layout may have given it for labels under the axis would turn the row labels in their rows.
  looks.set(look.fonts.fntCategoryLabel.orientation, uint16_t{KX_TEXT_LEVEL});
  looks.set(look.fonts.fntCategoryLabel.angle, int16_t{0});
  // The column headers name what stands under them (a box's group, or a statistic sideways): each stands at
  // its column's middle, as the values under it do, rather than at the stock font's left.
  looks.set(look.fonts.fntGroupTitle.hAlign, uint16_t{KX_TEXT_CENTER});
  // The table keeps its column sizes in the look; the shares set here go back when the table is drawn.
  SavedShares saved(look.series.awSeriesSymbol);
  Box frame{};
  if (d.upright)
    KX_TRY(uprightTableFrame(d, store, looks, saved, static_cast<int>(stats.size()), pass, frame));
  else
    KX_TRY(sidewaysTableFrame(d, store, looks, saved, needs, pass, frame));
  TCVarParams params{};
  Vector<FontInst*> fonts;
  Vector<MarginRecord*> fits;
  KX_TRY(TableChartParams(g, params, fonts, fits));
  params.useFrameFit = 0;
  for (int i = 0; i < KX_TABLE_PART_COUNT; ++i) params.ids[i] = static_cast<uint16_t>(kStatsTableFirstId + i);
  params.seriesLabelFit = &table.seriesHeaderFit;
  params.groupLabelFit = &table.groupHeaderFit;
  if (!d.upright) {
    params.anchorTop = 1;
    params.anchorTopY = d.plot.top;
  }
  if (pass == TablePass::measure) {
    needs = measureTable(d, store, params);
    return E00_OK;
  }
  KX_TRY(drawStatisticsTable(d, store, frame, params, fonts, looks,
                             d.upright ? kHeaderTakesItsShare : needs.header));
  if (drawn) *drawn = params.frameChanged ? params.newFrame : frame;
  return E00_OK;
}

// Moves the plot's bottom up (or its left edge right, sideways) until the band of the statistics table, from
// its near to its far edge, has room for its rows (or columns) at the sizes that `needs` measured, and its
// left edge right until its header column has room beside it on the page, or beside an axis title left of
// it; each keeps at least half of the plot. Sideways the header row stands above the plot, under the titles
// over the frame: the plot's top moves down by its height. Answers whether the table has room: its band
// holds its rows (columns) and a box's slot, in the plot that the header leaves, holds its group's cells at
// the least readable size, as an upright table's header column does its row labels; a table without room
// gives way, its cells would show nothing, and the plot keeps its room.
bool makeRoomForTable(BoxDrawing& d, int groups, TableNeeds& needs) {
  const BoxPlotLook& look = d.g.look.boxPlot;
  const double band = (look.tableFarPercent - look.tableNearPercent) / 100.0;
  Box& p = d.plot;
  const Box was = p;
  const auto keepHalf = [](int16_t& edge, int16_t far, int32_t wanted) {
    const int32_t most = edge + (int32_t{far} - edge) / 2;
    if (wanted > edge) edge = saturate<int16_t>(std::min(wanted, most));
  };
  const auto keepHalfDown = [](int16_t& edge, int16_t far, int32_t wanted) {
    const int32_t least = edge - (int32_t{edge} - far) / 2;
    if (wanted < edge) edge = saturate<int16_t>(std::max(wanted, least));
  };
  if (band <= 0) return false;
  // The table runs from the near to the far percentage of the gap beside the plot, where an upright plot's
  // table ends at the far edge of the layout's gap (tableFarEdge): the plot's edge moves until the band
  // between holds it.
  const double nearShare = look.tableNearPercent / 100.0, need = needs.cells + kTableEdgeRoom;
  const bool farStays = d.upright && nearShare < 1;
  const double far = farStays ? tableFarEdge(d) : 0;
  int16_t& near = d.upright ? p.bottom : p.left;
  const double wanted =
      farStays ? (need + kPageEdge * nearShare + far) / (1 - nearShare) : need / band - kPageEdge;
  keepHalf(near, d.upright ? p.top : p.right, static_cast<int32_t>(std::ceil(wanted)));
  const double gap = static_cast<double>(near) + kPageEdge;
  const double room = farStays ? near - gap * nearShare - far : gap * band;
  bool hasRoom = room >= needs.leastCells + kTableEdgeRoom;
  // A band too narrow for the statistics' names on one line takes them broken at their blanks, the header
  // row above the plot as high as their lines.
  if (!hasRoom && !d.upright) {
    TableNeeds broken = needs;
    broken.breakNames();
    hasRoom = room >= broken.leastCells + kTableEdgeRoom;
    if (hasRoom) needs = broken;
  }
  if (!hasRoom) {
    p = was;
    return false;
  }
  // The header column takes the row labels at the headers' size up to the page's edge; beside a title, the
  // plot gives up no more than they need at the least readable size, to which they shrink.
  if (d.upright) {
    const int32_t toPage = kTableEdgeRoom - kPageEdge + needs.header;
    const std::optional<int32_t> title = titleBesideTable(d, uprightTableBand(d));
    keepHalf(p.left, p.right, title ? std::max(toPage, *title + kTableEdgeRoom + needs.leastHeader) : toPage);
  } else {
    keepHalfDown(p.top, p.bottom, int32_t{p.top} - needs.header);
  }
  // The header column (sideways its row) narrows the plot across the boxes, and with it each box's slot.
  const int32_t slot =
      d.upright ? (int32_t{p.right} - p.left) / groups : (int32_t{p.top} - p.bottom) / groups;
  hasRoom = slotHoldsItsCells(d.env, slot, needs, d.upright);
  // Upright, the header column holds the row labels at least at the least readable size.
  if (d.upright)
    hasRoom = hasRoom && int32_t{p.left} - tableLeftLimit(d, uprightTableBand(d)) >= needs.leastHeader;
  if (!hasRoom) p = was;
  return hasRoom;
}

// A space of the data-text font along the value axis, in virtual units: up an upright plot, whose labels
// turn to run up it, across a sideways one.
int32_t labelSpace(const BoxDrawing& d) {
  const int16_t em = d.g.look.fonts.fntDataText.size;
  return d.upright ? scaleLabelLead(em) : scaleLabelGap(d.env, em, false);
}

// The data labels of the hinge values, each set by the placement codes about its point, at least a space of
// the data-text font off it along the value axis, so that a label keeps clear of the cap or the edge drawn
// across the point. They give way, as the labels of the other families do, to the titles, to the statistics
// table (`table`, when drawn), to the value axis's side of the plot, to the labels drawn before them
// (`drawn`), as to one another, and to the shapes' lines (`lines`): a label that a whisker runs through, or
// that stands against an edge, reads with the line as another number.
Result drawDataLabels(BoxDrawing& d, const Box& plot, const Box* table, Vector<Box> drawn,
                      Vector<ItemMark> lines, Vector<FilledPiece> pieces) {
  Graph& g = d.g;
  Vector<Box> frames;
  if (table) frames.push_back(*table);
  KeepChartTitleFrames(d.env, g, d.acc, frames);
  KeepValueScaleSides(plot, g.look.axisY1, d.upright, frames);
  for (AxisSpace& space : d.spaces.spaces) space.labelReach = labelSpace(d);
  const DataLabelsGiveWayTo giveWay(std::move(drawn), std::move(frames), std::move(lines));
  // A label set within a box stands on the fill of its half, which is not its series' colour.
  const DataLabelsOverPieces over(std::move(pieces));
  return DoDataLabels(&g, d.env, &d.acc, d.upright ? BOXP_GetDTXTPosVert : BOXP_GetDTXTPosHorz, d.spaces.axes,
                      1);
}

Result drawBoxPlot(BoxDrawing& d) {
  Graph& g = d.g;
  DataAccessor& acc = d.acc;
  Look& look = g.look;
  const int groups = AccGroupsCount(acc), series = AccSeriesCount(acc);
  Vector<GroupStatistics> stats;
  KX_TRY(groupStatistics(acc, stats));
  TableNeeds needs;
  bool table = look.boxPlot.showStatsTable != 0;
  if (table) {
    KX_TRY(statisticsTable(d, stats, needs, TablePass::measure));
    table = makeRoomForTable(d, static_cast<int>(stats.size()), needs);
  }
  look.boxPlot.extraSeriesCount = static_cast<int16_t>(series - kHingeSeries);

  const bool dual = look.type.bDualAxes != 0;
  d.spaces.fill(g, d.plot, categoryAxisPair(g), d.upright, dual);
  const int32_t reverse = d.upright ? 0 : 1;
  OrdSpacingRecord& spacing = d.spaces.spaces[0].spacing;
  SetMarkerOrdSpacing(&g, &spacing, kMostTicks, static_cast<int16_t>(groups), look.boxPlot.tickGapPercent,
                      d.spaces.spaces[0].ordLength, reverse);
  d.spaces.spaces[1].spacing = spacing;

  const int absSeries = AccSeriesCountAbs(acc);
  const int entries = groups + std::max(3, absSeries) + absSeries;
  KX_TRY(BindColors(g, entries));
  KX_TRY(BindBorders(g, entries));
  for (int k = 0; k < (dual ? 2 : 1); ++k) {
    const AxisPair value = valueAxisPair(g, k);
    SetRawRange(value.axis, value.data, 0);
    KX_TRY(InitNumAxis(value.axis, value.data, 0, 0, 0));
  }
  // The statistics table carries the group names in place of the category labels, which the depth frame
  // draws too.
  look.axisOrd.labelsOff = table ? 1 : 0;
  // The data labels, drawn last, give way to the scale's labels and the groups' names drawn before them.
  const DrawnAxisLabels axisLabels;
  Box plot = d.plot;
  if (look.depth.bDepthLook) {
    KX_TRY(ImageFrameCube(&g, d.env, &acc, d.spaces.axes, d.upright));
  } else {
    for (int k = 0; k < (dual ? 2 : 1); ++k) {
      const AxisPair value = valueAxisPair(g, k);
      KX_TRY(DoNumAxis(&acc, d.env, &g, value.axis, value.data, &plot, 0, d.upright));
    }
  }
  KX_TRY(InitOrdAxis(&look.axisOrd, static_cast<int16_t>(spacing.areaMode), static_cast<int16_t>(groups),
                     reverse));
  uint16_t edges[2] = {1, 1};
  KX_TRY(DoOrdAxis(edges, d.env, &g, &acc, &look.axisOrd, &plot, 0, reverse, 0));
  KX_TRY(DoOrdLabels(edges, d.env, &g, &acc, &look.axisOrd, &plot, 0, reverse, 0));
  // The labels read along the value axis: a line across it keeps about a space of their font from their
  // ends, two pixels less, so that a label set beyond its point (labelSpace) stands clear of the line there.
  const int32_t space = labelSpace(d), pixels = d.upright ? dvScaleHeight(d.env, 2) : dvScaleWidth(d.env, 2);
  Vector<ItemMark> lines;
  Vector<FilledPiece> pieces;
  KX_TRY(DrawHingeShapes(d.env, g, acc, plot, d.upright, &lines, std::max(0, space - pixels), &pieces));
  if (look.boxPlot.extraSeriesCount > 0) KX_TRY(tickSeries(d, look.boxPlot.extraSeriesCount));
  Box tableFrame{};
  if (table) KX_TRY(statisticsTable(d, stats, needs, TablePass::draw, &tableFrame));
  KX_TRY(drawDataLabels(d, plot, table ? &tableFrame : nullptr, axisLabels.boxes(), std::move(lines),
                        std::move(pieces)));
  return DoUserLines(&g, d.env, &acc, d.spaces.axes, d.upright);
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult BoxPlot(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                 int16_t right, int16_t bottom, uint16_t upright) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  if (AccSeriesCount(*accessor) < 1 || AccGroupsCount(*accessor) < 1) return E00_OK;
  BoxDrawing d{env, *graph, *accessor, Box{left, top, right, bottom}, upright ? kUpright : kSideways, {}};
  return drawBoxPlot(d);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult BoxPlotTC(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Box* frame, uint16_t upright) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !frame) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  const int series = AccSeriesCount(acc), groups = AccGroupsCount(acc), entries = entriesOf(acc);
  if (series < 1 || groups < 1) return E00_OK;
  const int64_t rows = int64_t{series} * groups * entries;
  if (rows > TempStore::kMostGroups) return E00_RANGE_ERROR;
  TempStore store(g);
  KX_TRY(store.open(KX_TYPE_TABLE, 3, static_cast<int>(rows), nullptr, &hostOf(acc)));
  store.setSeriesLabel(0, "Category");
  store.setSeriesLabel(1, "Group");
  store.setSeriesLabel(2, "Value");
  int row = 0;
  for (int s = 0; s < series; ++s)
    for (int vg = 0; vg < groups; ++vg)
      for (int e = 0; e < entries; ++e, ++row) {
        selectEntry(acc, e);
        double value = 0;
        if (AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(vg)) != E00_OK || !readItemValue(acc, 0, value))
          value = 0;
        char name[16] = {};
        std::snprintf(name, sizeof name, "%d", row + 1);
        store.setGroupLabel(row, name);
        store.setValue(0, row, s + 1);
        store.setValue(1, row, vg + 1);
        store.setValue(2, row, value);
      }
  if (upright) {
    store.dataLook().seriesInColumns = 1;
    KX_TRY(store.rebind());
  }
  return DrawTableChart(env, &g, &store.accessor(), frame);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
