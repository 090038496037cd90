// What a legend lists, and how each entry's swatch is drawn and recorded.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "axes/category_labels.h"
#include "data/access/look_arrays.h"
#include "graph/item_looks.h"
#include "graph/presets.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "legend/legend.h"
#include "legend/name_lines.h"
#include "runtime/numeric.h"
#include "runtime/result.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr uint16_t kHostLabelCode = 99;  // The host's value-label callback names the row.
constexpr int16_t kSquareShape = 1;

// The statistic and trend lines of a series, in the order their rows are listed.
struct StatisticSwitch {
  // The object id that the host is asked to name and that the finished entry carries as its
  // object.
  uint16_t object;
  // Which field of a series' data record switches the line on; a value other than zero lists it.
  uint16_t DataSerDepLook::*field;
};
// CollectStatisticRows walks this table from top to bottom for a series, so moving a line here
// moves its row in the legend.
constexpr std::array<StatisticSwitch, 9> kStatisticSwitches{{
    {KX_OBJ_MINIMUM_LINE, &DataSerDepLook::minimumLine},
    {KX_OBJ_MAXIMUM_LINE, &DataSerDepLook::maximumLine},
    {KX_OBJ_MEAN_LINE, &DataSerDepLook::meanLine},
    {KX_OBJ_DEVIATION_LINE, &DataSerDepLook::deviationLines},
    {KX_OBJ_TREND_POWER, &DataSerDepLook::powerFit},
    {KX_OBJ_MOVING_AVERAGE, &DataSerDepLook::movingAverage},
    {KX_OBJ_CONNECTED_LINE, &DataSerDepLook::connectLine},
    {KX_OBJ_TREND_POLYNOMIAL, &DataSerDepLook::polynomialFit},
    {KX_OBJ_TREND_EXPONENTIAL, &DataSerDepLook::exponentialFit},
}};
// Runs parallel to graph.aUserLine: index k here is the object id for user line k.
constexpr std::array<uint16_t, kUserLineCount> kUserLineObjects{KX_OBJ_USER_LINE1, KX_OBJ_USER_LINE2,
                                                                KX_OBJ_USER_LINE3, KX_OBJ_USER_LINE4};
// Indexed by the pane's place in graph.look.stock.panes, so panes[0] has the swatch object of pane
// 2.
constexpr std::array<uint16_t, 3> kIndicatorObjects{KX_OBJ_STOCK_PANE2_SWATCH, KX_OBJ_STOCK_PANE3_SWATCH,
                                                    KX_OBJ_STOCK_PANE4_SWATCH};

uint16_t typeOf(const Graph& graph) { return graph.look.type.nGraphType; }

bool splitMarkersInLegend(const Graph& graph) {
  return graph.splitMarkers.labelMode == SplitMarkerLabels::inLegend && !graph.splitMarkers.items.empty();
}
// The labels and the looks both take their marker count from here. It is 0 unless the markers are
// labelled in the legend, so the rows after them keep the same offsets in both passes.
int splitMarkerRows(const Graph& graph) {
  return splitMarkersInLegend(graph) ? graph.splitMarkers.items.count() : 0;
}

// A legend text: at most 255 bytes, ending with a whole character.
struct EntryText {
  char text[KX_TEXT_SIZE] = {};

  void set(std::string_view from) { copyText(text, from); }
  // Joins in a buffer of double size, then cuts the result back to the entry's size. A name of 250
  // bytes with an answer of 20 makes 270 bytes joined, of which at most 255 stay. The separate
  // buffer is needed because `have` looks into `text` itself.
  void append(std::string_view more) {
    const std::string_view have = text;
    char joined[2 * KX_TEXT_SIZE];
    const size_t kept = copyText(joined, have);
    copyText({joined + kept, sizeof joined - kept}, more);
    copyText(text, joined);
  }
};

// What the host calls a row, or nothing.
bool askHost(Graph& graph, DataAccessor& acc, uint16_t object, int series, EntryText& out) {
  GraphDataInfo* info = acc.storage ? &acc.storage->info : nullptr;
  // The callers reuse one buffer from row to row, so the text of the row before has to go first.
  out = {};
  const int16_t answer =
      FormatLabelValue(&graph, 0.0, out.text, KX_TEXT_SIZE, kHostLabelCode, kHostLabelCode, nullptr, object,
                       wrap16(series), KX_ALL, uint32_t(-3), info, nullptr);
  // An answer of 0 means no name, so whatever was written into the buffer is dropped and the
  // caller sees an empty text.
  if (answer == 0) out = {};
  return answer != 0;
}

// Cuts to the accessor's current length. It must therefore run while acc.seriesTruncation holds
// the real setting, not the UINT16_MAX that is set while whole names are read.
void cutToTruncation(const DataAccessor& acc, EntryText& entry) {
  // One byte longer than the field, so a suffix that fills the field to its last byte still gets a
  // terminator.
  char suffix[sizeof acc.seriesTruncation.suffix + 1] = {};
  copyText(suffix, fieldText(acc.seriesTruncation.suffix));
  TruncateString(acc.seriesTruncation.length, entry.text, suffix);
}

// A stock legend's series names, which the stock list reads with the accessor's plain cut, cut as every
// other legend cuts its names (legendCut): at 427 by 320 a water group's shares read "Water Holdings pl...",
// a piece of two letters that a legend of lines drops. The names are read whole, with no cut, and each is
// cut to the accessor's length, its later pieces as `later` says. The panes' rows after them keep their
// texts.
bool cutStockNamesAsLegendNames(DataAccessor& acc, ScaleLabels& list, int count, uint32_t lcid,
                                LaterPieces later) {
  // Stays inside both the visible series and the rows of the list, as list.texts is indexed with
  // the same i below.
  const int n = std::min(AccSeriesCount(acc), count);
  const LabelTruncation truncation = acc.seriesTruncation;
  std::vector<std::string> names;
  // Lifts the accessor's own cut while the names are read; the saved setting is put back before
  // any name is cut.
  acc.seriesTruncation.length = UINT16_MAX;
  for (int i = 0; i < n; ++i) {
    EntryText entry;
    if (AccSetCurSeries(acc, VisibleSeries(i)) == E00_OK)
      AccSeriesItemAsString(acc, entry.text, kItemLabel, lcid);
    // A series that can't be selected still adds its empty name, so names[i] goes on matching row
    // i.
    names.emplace_back(entry.text);
  }
  acc.seriesTruncation = truncation;
  char suffix[sizeof truncation.suffix + 1] = {};
  copyText(suffix, fieldText(truncation.suffix));
  for (int i = 0; i < n; ++i) {
    EntryText entry;
    // legendCut gets the whole list of names as well as this one, which is why reading and cutting
    // are two separate loops.
    entry.set(legendCut(names[size_t(i)], truncation.length, suffix, names, later));
    // The new text is allocated before the old one is freed. If that fails, the slot still holds a
    // valid block and the caller can destroy the list as usual.
    char* text = AllocCloneStr(entry.text);
    if (!text) return false;
    freeBlock(list.texts[i]);
    list.texts[i] = text;
  }
  return true;
}

}  // namespace

// True for a plain pie in one of the three total modes. BuildLegendEntries then also sums the
// slices and measures the total and percent texts.
bool isPieTotalLegend(const Graph& graph) {
  const auto mode = graph.look.legend.pieTotalMode;
  return typeOf(graph) == KX_TYPE_PIE && (mode == PieTotalMode::valuesAndPercents ||
                                          mode == PieTotalMode::values || mode == PieTotalMode::percents);
}

// Needs both the graph's listStatisticLines switch and a host callback. It decides more than the
// statistic rows: without it no host text is added to the names of series, markers or extra items
// either.
bool hostNamesLegendRows(const Graph& graph, const DataAccessor& acc) {
  return graph.legend.listStatisticLines != 0 && acc.storage && acc.storage->info.formatValue;
}

// Refills graph.legend.statisticRows and returns its count. Rows go series by series in table
// order, then the user lines: if series 0 shows its maximum and mean and series 1 its mean, the
// rows are maximum 0, mean 0, mean 1. The labels and the looks each call this with the same
// AccSeriesCount, so their rows agree.
int CollectStatisticRows(Graph& graph, DataAccessor& acc, int seriesCount) {
  VarArray<LegendStatisticRow>& rows = graph.legend.statisticRows;
  // Cleared before the early return, so a graph whose host names no rows doesn't keep those of an
  // earlier call.
  rows.clear();
  if (!hostNamesLegendRows(graph, acc)) return 0;
  const int n = std::min(seriesCount, AccLegendSeriesCount(acc));
  for (int i = 0; i < n; ++i) {
    const AbsoluteSeries s = AccLegendSeriesCon2Abs(acc, i);
    const DataSerDepLook& record = dataRecordOf(acc, s);
    for (const StatisticSwitch& statistic : kStatisticSwitches)
      if (record.*statistic.field) rows.push_back({s.id(), statistic.object, GetAugSerLine(&graph, s.id())});
  }
  // A user line belongs to the chart and not to one series, so its row carries KX_ALL as its
  // series.
  for (int k = 0; k < kUserLineCount; ++k)
    if (graph.aUserLine[k].flags) rows.push_back({KX_ALL, kUserLineObjects[k], &graph.aUserLine[k].line});
  return rows.count();
}

// Releases the texts and the array of entries. info.labels points into info.list, so it is set to
// null and not freed by itself; the looks that the entries point to are left alone.
KxResult FreeLegendEntries(Graph&, LegendInfo& info) {
  DestroyScaleLabels(info.list);
  info.list = nullptr;
  info.labels = nullptr;
  freeBlock(info.entries);
  info.entries = nullptr;
  return E00_OK;
}

// Returns 1 for an area swatch and 0 for a line. Bars with riser type 2 or 1 are settled at once,
// and area charts by whether the type is 1; other cases go by the chart type's info bits. A series
// with no record counts as riser type 0.
uint16_t LegendSeriesUsesAreaSwatch(const Graph& graph, int16_t series) {
  const DataSerDepLook* record = graph.dataLook.series.find(series);
  const uint16_t r = record ? record->riserType : 0;
  const uint16_t layout = graph.look.type.nRiserLayout;
  const bool stackedLayout = layout == KX_LAYOUT_STACKED || layout == KX_LAYOUT_PERCENT;
  const uint16_t type = typeOf(graph);
  if (type == KX_TYPE_BARS || type == KX_TYPE_H_BARS) {
    if (r == 2) return 1;
    if (r == 1) return 0;
  } else if (type == KX_TYPE_AREA || type == KX_TYPE_H_AREA) {
    return r == 1 ? 0 : 1;
  }
  uint32_t bits = 0;
  AccGraphInfoBits(type, &bits);
  // Without points the swatch is an area unless the type has risers, the series sets a riser type
  // and the layout isn't stacked. With KX_INFO_RISERS, riser type 1 gives a line side by side but
  // an area when stacked or in percent.
  if (!(bits & KX_INFO_POINTS)) return (bits & KX_INFO_RISERS) && r != 0 && !stackedLayout ? 0 : 1;
  // With points the default turns round: a line, unless the type allows a riser override, the
  // series sets one and the layout isn't stacked.
  return (bits & KX_INFO_RISER_OVERRIDE) && !stackedLayout && r != 0 ? 1 : 0;
}

}  // namespace kx

using namespace kx;

namespace kx {

// The texts of BuildLegendLabels, the series names cut with their later pieces as `later` says (legendCut).
ScaleLabels* buildLegendLabels(Graph& g, DataAccessor& acc, LaterPieces later) try {
  const GraphPtr graph = &g;
  const int n = AccLegendSeriesCount(acc);
  const int markers = splitMarkerRows(g);
  const int statistics = CollectStatisticRows(g, acc, AccSeriesCount(acc));
  const int extras = g.legend.extraItems.count();
  const int total = n + markers + extras + statistics;
  // One slot more than the rows is created and the count must fit 16 bits, so 32766 rows is the
  // limit.
  if (total <= 0 || total + 1 > INT16_MAX) return nullptr;
  // With 3 series, 1 marker, 4 statistic lines and 2 extra items there are 10 rows and 11 slots;
  // BuildLegendEntries takes the row count back as list->count - 1.
  ScaleLabels* list = CreateScaleLabels(wrap16(total + 1));
  if (!list) return nullptr;

  const bool host = hostNamesLegendRows(g, acc);
  const uint32_t lcid = GetGraphLCID(graph);
  int16_t dataSeries = 0, dataGroups = 0;
  GetSGCount(graph, 0, &dataSeries, &dataGroups);
  int row = 0;
  bool failed = false;
  // Stores the next row. A failed allocation is only noted here; the loops stop on the flag and
  // the list is destroyed once, at the end.
  const auto add = [&](const EntryText& entry) {
    list->texts[row] = AllocCloneStr(entry.text);
    failed |= list->texts[row] == nullptr;
    ++row;
  };
  EntryText entry, answer;

  // The series names whole, read with no cut, which each is then cut to as a legend shows it (legendCut).
  const LabelTruncation truncation = acc.seriesTruncation;
  // All names are collected before the first is cut, since legendCut takes the full list along
  // with the name.
  std::vector<std::string> names;
  acc.seriesTruncation.length = UINT16_MAX;
  for (int i = 0; i < n; ++i) {
    selectAbsoluteSeries(acc, AccLegendSeriesCon2Abs(acc, i));
    entry = {};
    AccSeriesItemAsString(acc, entry.text, kItemLabel, lcid);
    names.emplace_back(entry.text);
  }
  // Must be restored before the loops below, because cutToTruncation reads the length from the
  // accessor.
  acc.seriesTruncation = truncation;
  char suffix[sizeof truncation.suffix + 1] = {};
  copyText(suffix, fieldText(truncation.suffix));

  for (int i = 0; i < n && !failed; ++i) {
    const AbsoluteSeries s = AccLegendSeriesCon2Abs(acc, i);
    selectAbsoluteSeries(acc, s);
    entry = {};
    // A Pareto chart on two axes may have one legend row more than its data series, and that last
    // row is the cumulative line. With 2 data series and n = 3, it is row 2.
    const bool cumulative = Is2DPareto(typeOf(g)) && g.look.type.bDualAxes && i == n - 1 && n > dataSeries;
    if (cumulative && host) {
      // The host's text is the whole label here, so it is itself cut. If the host gives none, the
      // row stays with an empty text.
      askHost(g, acc, KX_OBJ_PARETO_CUMULATIVE, n, entry);
      cutToTruncation(acc, entry);
    } else {
      entry.set(legendCut(names[size_t(i)], truncation.length, suffix, names, later));
      // The host's answer is added after the cut, so the truncation length limits the name alone;
      // the sum is still held to the size of EntryText.
      if (host && askHost(g, acc, KX_OBJ_DATA_ITEM, i, answer)) entry.append(answer.text);
    }
    add(entry);
  }
  for (int k = 0; k < markers && !failed; ++k) {
    entry.set(fieldText(g.splitMarkers.items[k].text));
    cutToTruncation(acc, entry);
    if (host && askHost(g, acc, KX_OBJ_SPLIT_MARKER, k, answer)) entry.append(answer.text);
    add(entry);
  }
  for (const LegendStatisticRow& statistic : g.legend.statisticRows) {
    if (failed) break;
    // The result is not tested: a line that the host leaves unnamed keeps its row with an empty
    // text, or the texts after it would stand beside the wrong swatches.
    askHost(g, acc, statistic.object, statistic.series, entry);
    cutToTruncation(acc, entry);
    add(entry);
  }
  for (int k = 0; k < extras && !failed; ++k) {
    entry.set(fieldText(g.legend.extraItems[k].name));
    cutToTruncation(acc, entry);
    if (host && askHost(g, acc, KX_OBJ_LEGEND_EXTRA_ITEM, k, answer)) entry.append(answer.text);
    add(entry);
  }
  if (failed) {
    DestroyScaleLabels(list);
    return nullptr;
  }
  return list;
} catch (const std::bad_alloc&) {
  return nullptr;
}

}  // namespace kx

// The caller owns the list and releases it with DestroyScaleLabels. Null means a null argument, no
// rows or no memory.
ScaleLabels* BuildLegendLabels(GraphPtr graph, DataAccessor* accessor) {
  if (!graph || !accessor) return nullptr;
  return buildLegendLabels(*graph, *accessor, LaterPieces::dropped);
}

// Counting has a side effect: it rebuilds graph.legend.statisticRows. A count past the 16-bit
// range is held at its limit.
int16_t GetTotalStatLineLegendLabels(GraphPtr graph, DataAccessor* accessor, int16_t seriesCount) try {
  if (!graph || !accessor) return 0;
  return saturate<int16_t>(CollectStatisticRows(*graph, *accessor, seriesCount));
} catch (const std::bad_alloc&) {
  return 0;
}

namespace kx {
namespace {

// The swatch of the row that shows series `s`, drawn in `color`, with its ids by the colour mode.
struct SeriesRow {
  int16_t series, group;
  AreaInst* area;
};

SeriesRow seriesRow(Graph& graph, const DataAccessor& acc, int i, bool byGroup) {
  auto& colors = graph.look.series.apSeriesArea;
  const AbsoluteSeries s = AccLegendSeriesCon2Abs(acc, i);
  // By series, the colour follows the absolute number, so hiding a series doesn't recolour the
  // others: if row 1 shows absolute series 2, it takes colour 2. By group, the same row takes
  // colour 1.
  const int colorIndex = byGroup ? i : s.value();
  AreaPtr* color = colors.find(colorIndex);
  // A colour that is missing or empty falls back to the outline area, so the swatch has a look to
  // draw with.
  AreaInst* area = color && *color ? color->get() : &graph.qualityInfo.arOutline;
  return byGroup ? SeriesRow{KX_ALL, wrap16(i), area} : SeriesRow{s.id(), KX_ALL, area};
}

// Besides returning the shape, it changes the entry: tick bars and the close line replace the
// border with the series' data line, and the default case hands over the series look.
uint16_t stockSeriesShape(StockStyle style, int16_t series, Graph& graph, LegendEntry& entry, int countAbs,
                          const LookSerDepLook& look) {
  switch (style) {
    case StockStyle::tickBars: entry.border = GetDataSerLine(&graph, wrap16(countAbs), series); return 43;
    case StockStyle::candles: return 50;
    case StockStyle::closeLine: entry.border = GetDataSerLine(&graph, wrap16(countAbs), series); return 42;
    case StockStyle::closeArea:
    case StockStyle::closeAreaWithDrops: return 52;
    case StockStyle::closeCircle: return 51;
    default: entry.seriesLook = &look; return GetQDRShape(&graph, series, KX_ALL);
  }
}

uint16_t indicatorShape(StockPaneStyle style) {
  switch (style) {
    case StockPaneStyle::dropLines: return 43;
    case StockPaneStyle::line: return 42;
    case StockPaneStyle::area:
    case StockPaneStyle::areaWithDrops: return 52;
    default: return kSquareShape;  // bars, markers, and any style the chart does not know
  }
}

bool keepsMarkerShape(uint16_t shape) { return shape == 40 || shape == 41 || shape == 53 || shape == 54; }

// Chart types whose markers tell the series apart return the marker's own shape. Elsewhere the
// swatch is a square, except for the shapes that keepsMarkerShape lets through. A bar series with
// riser type 1 keeps shape 3, while with type 0 it gets shape 1, though shape 40 would stay.
uint16_t seriesShape(Graph& graph, int16_t s, uint16_t riserKind) {
  const uint16_t type = typeOf(graph);
  if (IsGraphProductPositionAnalysis(type)) return 4;
  const uint16_t shape = GetQDRShape(&graph, s, KX_ALL);
  const bool ownForm = Is3DScatterGraph(type) || Is2DScatterGraph(type) || Is2DBubbleGraph(type) ||
                       (IsGaugeChart(type) && s > 0) || (Is2DLineGraph(type) && riserKind == 0) ||
                       ((Is2DBarGraph(type) || Is2DPareto(type) || Is2DAreaGraph(type)) && riserKind == 1);
  if (ownForm) return shape;
  // A pie is tested first, so it gets the square even when its shape is one that others keep.
  return Is2DPie(type) || !keepsMarkerShape(shape) ? kSquareShape : shape;
}

// What the binding of every row of a legend reads.
struct EntryBinding {
  Graph& graph;
  DataAccessor& acc;
  LegendInfo& info;
  int count = 0;
  int n = 0;         // legend series
  int st = 0;        // statistic rows
  int countAbs = 0;  // all series, hidden ones too
  bool byGroup = false;
  AreaInst* defaultArea = nullptr;
  LineInst* defaultBorder = nullptr;
};

// A row by stack, level or group: the colour of its own index.
void ownColorRow(const EntryBinding& b, LegendEntry& entry, int i) {
  Graph& graph = b.graph;
  AreaPtr* color = graph.look.series.apSeriesArea.find(i);
  entry = {.shape = GetQDRShape(&graph, 0, KX_ALL),
           .kind = SwatchKind::area,
           .area = color && *color ? color->get() : b.defaultArea,
           .border = GetQDRBorder(&graph, 0, KX_ALL),
           .series = KX_ALL,
           .group = wrap16(i),
           .object = KX_OBJ_DATA_ITEM};
}

// The series rows of a stock chart, then a row for each shown indicator pane.
void bindStockRows(EntryBinding& b) {
  Graph& graph = b.graph;
  int indicators = 0;
  for (const StockPane& pane : graph.look.stock.panes) indicators += pane.shown ? 1 : 0;
  // With 5 rows and 2 shown panes, 3 rows come before the panes. If only 1 legend series exists,
  // row 0 is bound to it, rows 1 and 2 take their own colours, and info.seriesRows becomes 1.
  const int seriesRows = std::max(0, b.count - indicators);
  for (int i = 0; i < seriesRows; ++i) {
    LegendEntry& entry = b.info.entries[i];
    if (i >= b.n) {
      ownColorRow(b, entry, i);
      continue;
    }
    const SeriesRow row = seriesRow(graph, b.acc, i, b.byGroup);
    const AbsoluteSeries s = AccLegendSeriesCon2Abs(b.acc, i);
    entry = {.kind = SwatchKind::area,
             .area = row.area,
             .border = GetQDRBorder(&graph, s.id(), KX_ALL),
             .series = row.series,
             .group = row.group,
             .object = KX_OBJ_DATA_ITEM};
    // Set after the entry and not inside its braces: stockSeriesShape may write the border and
    // seriesLook, and assigning the entry afterwards would wipe them out.
    entry.shape =
        stockSeriesShape(graph.look.stock.subType, s.id(), graph, entry, b.countAbs, lookRecordOf(b.acc, s));
  }
  int i = seriesRows;
  // Stops at b.count, so more shown panes than rows can't write past the array.
  for (int k = 0; k < 3 && i < b.count; ++k) {
    const StockPane& pane = graph.look.stock.panes[k];
    if (!pane.shown) continue;
    b.info.entries[i++] = {.shape = indicatorShape(pane.style),
                           .kind = SwatchKind::area,
                           .area = k == 0 ? b.defaultArea : &graph.extraLooks[k].area,
                           .border = &graph.extraLooks[k].line,
                           .series = 0,
                           .group = 0,
                           .object = kIndicatorObjects[k]};
  }
  b.info.seriesRows = wrap16(std::min(seriesRows, b.n));
}

// Legend series i: an area swatch, or the series' line.
void bindSeriesRow(const EntryBinding& b, LegendEntry& entry, int i) {
  Graph& graph = b.graph;
  const AbsoluteSeries s = AccLegendSeriesCon2Abs(b.acc, i);
  const SeriesRow row = seriesRow(graph, b.acc, i, b.byGroup);
  const LookSerDepLook& look = lookRecordOf(b.acc, s);
  // The area passes through the highlight fix-up first, so a series highlighted in the chart is
  // not simply given its stored area.
  entry = {.shape = seriesShape(graph, s.id(), dataRecordOf(b.acc, s).riserType),
           .area = FixupIfAreaWasHilited(&graph, KX_OBJ_DATA_ITEM, s.id(), -4, row.area),
           .seriesLook = &look,
           .border = GetQDRBorder(&graph, s.id(), KX_ALL),
           .series = row.series,
           .group = row.group};
  if (LegendSeriesUsesAreaSwatch(graph, s.id())) {
    entry.kind = SwatchKind::area;
    entry.object = KX_OBJ_DATA_ITEM;
    return;
  }
  // The line mode stored in the look is used directly as the swatch kind, so the numbers of the
  // two must stay in step. If it says area, no line is fetched and the row counts as a data item.
  entry.kind = SwatchKind(look.nSeriesLineMode);
  if (entry.kind == SwatchKind::area) {
    entry.object = KX_OBJ_DATA_ITEM;
  } else {
    entry.line = GetDataSerLine(&graph, wrap16(b.countAbs), s.id());
    entry.object = KX_OBJ_SERIES_LINE;
  }
}

// Row k past the series: a split marker, a statistic line, then a host's extra item.
void bindRowPastSeries(const EntryBinding& b, LegendEntry& entry, int k, int markers) {
  Graph& graph = b.graph;
  if (k < markers) {
    entry = {.shape = graph.splitMarkers.items[k].shape,
             .kind = SwatchKind::area,
             .area = b.defaultArea,
             .border = b.defaultBorder,
             .series = wrap16(k),
             .group = 0,
             .object = KX_OBJ_SPLIT_MARKER};
    return;
  }
  k -= markers;
  if (k < b.st) {
    const LegendStatisticRow& statistic = graph.legend.statisticRows[k];
    entry = {.kind = SwatchKind::line,
             .area = b.defaultArea,
             .line = statistic.line,
             .series = statistic.series,
             .group = 0,
             .object = statistic.object};
    return;
  }
  k -= b.st;
  // The lookup may find nothing, and the row then gets shape 0 with the default looks.
  const ExtraLegendItem* item = graph.legend.extraItems.find(k);
  entry = {.shape = item ? item->shape : uint16_t(0),
           .kind = SwatchKind::area,
           .area = b.defaultArea,
           .border = b.defaultBorder,
           .series = wrap16(k),
           .group = 0,
           .object = KX_OBJ_LEGEND_EXTRA_ITEM};
}

}  // namespace

// Gives the rows already listed in `info` their swatches. If it fails, whatever info.entries holds
// is left for the caller to free.
KxResult BindLegendEntryLooks(Graph& graph, DataAccessor& acc, LegendInfo& info, int16_t count) {
  if (count < 1) return E00_OK;
  // Every row's looks read the colour-by mode, which looks at every series: work it out once.
  const ItemLookScope looks(graph);
  const uint16_t type = typeOf(graph);
  EntryBinding b{graph, acc, info, count};
  b.n = AccLegendSeriesCount(acc);
  // Collected again, because bindRowPastSeries reads the stored rows by index and needs the list
  // for this accessor's present series.
  b.st = CollectStatisticRows(graph, acc, AccSeriesCount(acc));
  b.countAbs = AccSeriesCountAbs(acc);
  info.entries = static_cast<LegendEntry*>(allocateBlock(sizeof(LegendEntry) * count));
  // allocateBlock gives raw memory, so the entries are constructed in place before anything is
  // assigned to them.
  for (int i = 0; i < count; ++i) new (&info.entries[i]) LegendEntry{};
  // Lists by stack, level or group have rows past the series; each takes a colour of its own.
  KX_TRY(BindColors(graph, std::max<int>(b.countAbs, count)));

  b.byGroup = GetColorByMode(graph.look, graph.dataLook, AccSeriesCount(acc)) != 1;
  b.defaultArea = &graph.qualityInfo.arOutline;
  b.defaultBorder = &graph.qualityInfo.markerLine;
  if (Is2DStockGraph(type)) {
    bindStockRows(b);
    return E00_OK;
  }
  // In these charts the rows past the series stand for stacks or levels, so they take their own
  // colours and are not read as markers, statistic lines or extra items.
  const bool rowPerItem = IsStacked3DGraph(&graph) || IsGraphContour(type);
  const int markers = splitMarkerRows(graph);
  for (int i = 0; i < count; ++i) {
    LegendEntry& entry = info.entries[i];
    if (i < b.n) {
      bindSeriesRow(b, entry, i);
    } else if (rowPerItem) {
      ownColorRow(b, entry, i);
    } else {
      bindRowPastSeries(b, entry, i - b.n, markers);
    }
  }
  // Never more than the legend series, since the pie total loop turns these row numbers into
  // series.
  info.seriesRows = wrap16(std::min<int>(b.n, count));
  return E00_OK;
}

// Lowers the visible count by one, and the legend count too if its last row is that same last
// series. With 4 visible series and a legend ending in another one, only the visible count drops.
// The comparison has to come before visibleSeries changes.
void LeavePieBarTotalsOut(DataAccessor& acc) {
  const int series = AccSeriesCount(acc), legend = AccLegendSeriesCount(acc);
  if (series < 1) return;
  if (legend > 0 &&
      AccLegendSeriesCon2Abs(acc, legend - 1) == AccSeriesCon2Abs(acc, VisibleSeries(series - 1)))
    --acc.legendCount;
  --acc.visibleSeries;
}

// Lists the rows with the builder that fits the chart type, then binds their looks, then measures
// the pie total texts. E00_OK with an empty `info` means there is no legend to draw. A result with
// rows is released with FreeLegendEntries.
KxResult BuildLegendEntries(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info, int16_t,
                            LaterPieces later) try {
  const uint16_t type = typeOf(graph);
  // Overwrites the old pointers without freeing them, so entries from an earlier call must have
  // been freed by then.
  info = LegendInfo{};
  // The pie-bar drawer leaves its totals series out before it draws its legend (bPieBarMode); the legend
  // that the layout measures leaves it out alike, or its box would hold a row that is never drawn.
  const ScopedValue keepSeries(acc.visibleSeries), keepLegend(acc.legendCount);
  if (type == KX_TYPE_PIE_BAR && graph.look.pie.bPieBarMode == 0 && AccSeriesCount(acc) > 1)
    LeavePieBarTotalsOut(acc);
  info.pieTotal = isPieTotalLegend(graph);
  ScaleLabels* list = nullptr;
  if (IsStacked3DGraph(&graph))
    list = BuildOrdScaleLabelsExactFromStacks(&graph, &acc);
  else if (Is2DStockGraph(type)) {
    list = BuildStockLabels(&graph, &acc, graph.look.legend.listsSeries ? 1 : 0);
    // The names are replaced one at a time, each old text freed by itself, so a list that has a
    // textBlock is left as it was built.
    if (list && graph.look.legend.listsSeries && !list->textBlock &&
        !cutStockNamesAsLegendNames(acc, *list, list->count - 1, GetGraphLCID(&graph), later)) {
      DestroyScaleLabels(list);
      list = nullptr;
    }
  } else if (IsGraphContour(type))
    list = BuildContourLabels(&graph);
  else if (AccLegendSeriesCount(acc) + splitMarkerRows(graph) + graph.legend.extraItems.count() +
               CollectStatisticRows(graph, acc, AccSeriesCount(acc)) ==
           0)
    return E00_OK;  // Nothing to list: no legend, and no failure.
  else
    list = buildLegendLabels(graph, acc, later);
  // Any null from the builders counts as lack of memory, which is why the case of no rows has to
  // return before buildLegendLabels is called.
  if (!list) return E00_MEM_ERROR;
  const int16_t count = wrap16(list->count - 1);
  if (count < 1) {
    DestroyScaleLabels(list);
    return E00_OK;
  }
  info.count = count;
  // The box and the font are borrowed from the graph, so `info` must not outlive it, and a change
  // through info.font changes the graph's legend font.
  info.box = &graph.look.legend.boxLegend;
  info.font = &graph.look.fonts.legendFont;
  info.columns = graph.look.legend.columns;
  info.mode = int16_t(graph.look.legend.pieTotalMode);
  info.labels = list->texts;
  // Handed over before the looks are bound, so that FreeLegendEntries can release the texts if the
  // binding fails.
  info.list = list;
  info.chevronsAbove = (graph.legend.moreEntriesHints & kMoreEntriesAbove) ? 1 : 0;
  info.chevronsBelow = (graph.legend.moreEntriesHints & kMoreEntriesBelow) ? 1 : 0;

  if (BindLegendEntryLooks(graph, acc, info, count) != E00_OK) {
    FreeLegendEntries(graph, info);
    info = LegendInfo{};
    return E00_MEM_ERROR;
  }

  if (info.pieTotal) {
    // Sums the sizes of the slices in the first visible group: 30, -20 and 50 give 100, not 60. A
    // value that can't be read is left out. The accessor stays on the last series selected here.
    selectGroup(acc, VisibleGroup(0));
    for (int i = 0; i < info.seriesRows; ++i) {
      selectAbsoluteSeries(acc, AccLegendSeriesCon2Abs(acc, i));
      double value = 0;
      if (AccQDItemAsReal(acc, &value, 0) == E00_OK) info.total += std::abs(value);
    }
    AxisDataRecord& y1 = graph.dataLook.dataY1;
    const uint32_t lcid = GetGraphLCID(&graph);
    const auto measure = [&](const char* text, int16_t& width, int16_t& height) {
      uint16_t w = 0, h = 0;
      Get2DTextSizeVirtual(env, info.font, text, 32000, 0, &w, &h);
      width = wrap16(w);
      height = wrap16(h);
    };
    StdFormat(info.total, &y1.fmtDataText, y1.nDataTextFormat, info.totalText, lcid);
    measure(info.totalText, info.totalWidth, info.totalHeight);
    info.percentFormat = {};
    info.percentFormat.category = 4;
    info.percentFormat.decimals = 1;
    // Formats 1.0, the whole of the total, as the sample whose size is kept for the percent texts;
    // no slice can have a larger share.
    StdFormat(1.0, &info.percentFormat, 12, info.percentText, lcid);
    measure(info.percentText, info.percentWidth, info.percentHeight);
    copyText(info.totalLabel, "Total");
    measure(info.totalLabel, info.totalLabelWidth, info.totalLabelHeight);
    // This and the swatch position are written into the graph itself, so both last beyond this
    // call.
    info.font->hAlign = KX_TEXT_LEFT;
    graph.legend.swatchPosition = SwatchPosition::left;
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  FreeLegendEntries(graph, info);
  info = LegendInfo{};
  return E00_MEM_ERROR;
}

}  // namespace kx
