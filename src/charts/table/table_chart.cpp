// The table chart: one row per series, one column per group, a header row of group labels, a header column
// of series labels and a corner. Cells are striped with the series colours, ruled by sixteen border
// switches and sized from their texts, growing the table within the virtual square, or by sharing the frame
// with their fonts shrunk to fit.
#include "charts/table/table_chart.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "draw/env.h"
#include "draw/font_fit.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/label_size.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "graph/device_binding.h"
#include "graph/item_looks.h"
#include "graph/margin_record.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/format.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int16_t kNoItem = -3;
constexpr int32_t kVirtualEdge = 16384;       // a table grows only inside the virtual square
constexpr int16_t kFittingStartSize = 10000;  // where every autofit font starts before it shrinks
constexpr LineInst kNoOutline{.color = {.colorIndex = KX_COLOR_INDEX_NONE, .opacity = 0},
                              .glow = kDefaultGlow};
constexpr LineInst kFallbackLine = thinLine();
constexpr AreaInst kFallbackArea = solidArea();

// The word of the host's 16-word border record that carries each switch of TCLook::borders.
constexpr uint8_t kBorderRecordWord[kTableRuleCount] = {15, 14, 9, 10, 11, 8, 12, 13, 6, 7, 2, 3, 1, 0, 4, 5};

// Every stripe has its font and margins, and every label cell too.
bool complete(const Graph& graph, const TCVarParams& p) {
  if (!p.cornerFont || !p.seriesLabelFont || !p.groupLabelFont || !p.stripeFonts || !p.cornerFit ||
      !p.seriesLabelFit || !p.groupLabelFit || !p.stripeFits || !p.markerLabelFitPtr || !p.markerFitPtr)
    return false;
  const int stripes = std::max<int>(graph.tableLook.stripeCount, 1);
  for (int i = 0; i < stripes; ++i)
    if (!p.stripeFonts[i] || !p.stripeFits[i]) return false;
  return true;
}

int seriesCount(DataAccessor& acc) { return AccSeriesCount(acc); }
int groupCount(DataAccessor& acc) { return AccGroupsCount(acc); }

// Whether (row, column) is a cell of the accessor's table.
bool inTable(DataAccessor& acc, int row, int column) {
  return row >= 0 && column >= 0 && row <= seriesCount(acc) && column <= groupCount(acc);
}

// The cell's text in a buffer of its own; false when it has none.
bool cellText(DataAccessor& acc, const TCVarParams& p, uint32_t lcid, int row, int column,
              char (&text)[KX_TEXT_SIZE], uint16_t& id) {
  return GetTableCellData(&acc, p.ids, int16_t(row), int16_t(column), text, nullptr, nullptr, &id, lcid) != 0;
}

// ---- Sizing ----

// A cell's sizes as GetSizeData takes them, in virtual units, unbounded: a header of 40 letters estimated in
// the title's font at 320 by 240 and widened by its margins runs past the 16-bit range, and wrapped there it
// would weigh less than nothing in its column's share.
struct CellExtents {
  double measuredWidth = 0, measuredHeight = 0, estimatedWidth = 0, estimatedHeight = 0;
  // The width that shows the text, and the width that shows the least of it (leastShown), at the least
  // readable size with the cell's margins: the least that a cell sharing the frame needs to show its text
  // whole, or to show anything of it (readableColumns).
  double readableWidth = 0, readableLeast = 0;
};

// The width that a cell with the margins of `fit` needs to hold `text` in `font` at the least readable size,
// a pixel spare for the roundings of the cells' edges, in virtual units.
double readableWidthOf(const DrawEnv* env, const FontInst& font, const MarginRecord& fit, const char* text) {
  const FontInst least = fontAtLeastReadableSize(font);
  double width = dvScaleWidth(env, saturate<int16_t>(faceReach(env, least, text) + 1)), height = 0;
  unConstrainSizes(width, height, fit, 1);
  return width;
}

// The least of a text that a cell shows: the text itself where it is one character, else its first character
// and the cut mark (a value's marks take no more).
String leastShown(const char* text) {
  size_t first = text[0] == 0 ? 0 : 1;
  while ((uint8_t(text[first]) & 0xC0) == 0x80) ++first;
  if (text[first] == 0) return String(text);
  return withCutMark(std::string_view(text, first), kCutMark);
}

CellExtents cellExtents(DrawEnv* env, Graph& graph, DataAccessor& acc, const TCVarParams& params, int row,
                        int column) {
  CellExtents out;
  char text[KX_TEXT_SIZE];
  uint16_t id = KX_OBJ_NONE;
  if (!cellText(acc, params, GetGraphLCID(&graph), row, column, text, id)) return out;
  FontInst* font = nullptr;
  MarginRecord* fit = nullptr;
  GetTableCellFont(&graph, &params, int16_t(row), int16_t(column), &font, &fit);
  if (fit->autofit == 0 && env->exactTextMeasuring) {
    // By the nominal measure, which every device shares, so that each makes the same cells and their texts
    // then fit them at the same sizes.
    const NominalExtent extent = nominalTextExtent(env, *font, text);
    out.measuredWidth = dvScaleWidth(env, saturate<int16_t>(extent.width));
    out.measuredHeight = dvScaleHeight(env, saturate<int16_t>(extent.height));
  } else {
    const char* const texts[] = {text, nullptr};
    const EstimatedSize estimate = estimatedLabelSize(texts, graph.look.fonts.titleFont);
    out.estimatedWidth = double(estimate.width);
    out.estimatedHeight = estimate.height;
  }
  unConstrainSizes(out.measuredWidth, out.measuredHeight, *fit, 1);
  unConstrainSizes(out.estimatedWidth, out.estimatedHeight, *fit, 1);
  // A font of no known point size has no least readable size, and its text asks its column for no width.
  if (env->exactTextMeasuring && font->pointSize != 0) {
    out.readableWidth = readableWidthOf(env, *font, *fit, text);
    out.readableLeast = readableWidthOf(env, *font, *fit, leastShown(text).c_str());
  }
  return out;
}

// The stored size of a row: the header row's in the corner font, a data row's in its series' look record.
int16_t* storedRowSize(Graph& graph, const TCVarParams& p, int row) {
  if (row == 0) return &p.cornerFont->sizeLimit;
  VarArray<LookSerDepLook>& records = graph.look.series.records;
  if (size_t(row - 1) >= records.size() || !records[size_t(row - 1)].font) return nullptr;
  return &records[size_t(row - 1)].font->sizeLimit;
}

// Whether the table's header row stands above the anchor at a height of its own (`DrawTableHeadedAbove`).
bool headerStandsAbove(const TCVarParams& p, int32_t headerHeight) {
  return p.anchorTop != 0 && headerHeight >= 0;
}

// What one sizing of the table works with.
struct Sizing {
  DrawEnv* env;
  Graph& graph;
  DataAccessor& acc;
  TCVarParams& p;
  int n, m;  // series and groups: rows 1 to n, columns 1 to m
  Box& box;
  int16_t& changed;
  double* rowSize;
  double* colSize;
  int32_t headerHeight = kHeaderTakesItsShare;  // with the rows anchored: the header row's own height
};

enum class Fitted { yes, restart };

// One dimension's share of the box: the sizes, then where its far edge goes.
struct Dimension {
  Vector<double> weight, minimum;
};

// Columns that share the frame by their estimated widths alone, with no least width, keep at least the width
// that shows their widest text at the least readable size where every column's fits the table's width; else
// the width that shows the least of each of their texts (leastShown: a digit, or a letter and the cut mark),
// where those fit. Shared by estimate, a box plot's table of single digits and an empty cell's 0 beside
// columns of 0.00061 and the like got 6 pixels at 320 by 240, too narrow for any of its texts, and left its
// whole column out between its neighbours. A digit's width for every column where the texts do not fit would
// take the room of the names beside them: forty columns at 480 by 360 left their row names out.
void readableColumns(Dimension& cols, const Vector<double>& text, const Vector<double>& digit,
                     double length) {
  for (const Vector<double>* least : {&text, &digit}) {
    double total = 0;
    for (size_t c = 0; c < cols.minimum.size(); ++c) total += std::max(cols.minimum[c], (*least)[c]);
    if (total > length) continue;
    for (size_t c = 0; c < cols.minimum.size(); ++c) cols.minimum[c] = std::max(cols.minimum[c], (*least)[c]);
    return;
  }
}

// How one dimension lies in the table box: rows run down from the top, columns right from the left.
struct Direction {
  int16_t Box::*nearEdge;
  int16_t Box::*farEdge;
  int sign;  // of the far edge's coordinate over the near one's
  int16_t TCVarParams::*anchored;
  int16_t TCVarParams::*anchor;  // the near edge's coordinate less the header's size, with the sign
};
constexpr Direction kRows{&Box::top, &Box::bottom, -1, &TCVarParams::anchorTop, &TCVarParams::anchorTopY};
constexpr Direction kColumns{&Box::left, &Box::right, 1, &TCVarParams::anchorLeft, &TCVarParams::anchorLeftX};

// Shares the box's extent among the rows or columns; a shortfall moves the far edge while it stays inside
// the virtual square. On the last try a table that cannot grow shares the extent by the weights alone.
Fitted sizeDimension(Sizing& t, const Direction& d, Dimension& dim, double* sizes, int count, bool lastTry) {
  const double length = d.sign * (double(t.box.*d.farEdge) - t.box.*d.nearEdge);
  const bool anchored = t.p.*d.anchored != 0;
  const bool ownHeader = &d == &kRows && headerStandsAbove(t.p, t.headerHeight);
  if (ownHeader) {
    // A header row of a height of its own, which the data rows then share none of. The data rows share the
    // rest of the box and never grow past it, each standing beside what it describes (a box plot's row beside
    // its box); a text too high for its row shrinks to it, or is cut, as every cell's text is.
    dim.weight[0] = 0;
    dim.minimum[0] = t.headerHeight;
    std::fill(dim.minimum.begin() + 1, dim.minimum.end(), 0.0);
  }
  const int16_t shortfall =
      AllocUniSpace(length, int16_t(count), dim.weight.data(), dim.minimum.data(), sizes);
  if (shortfall != 0) {
    const double far = double(t.box.*d.farEdge) + d.sign * shortfall;
    if (std::abs(far) < kVirtualEdge) {
      t.box.*d.farEdge = truncate16(far);
      t.changed = 1;
    } else if (!lastTry) {
      return Fitted::restart;
    } else {
      Vector<double> least(size_t(count), 0.0);
      if (ownHeader) least[0] = t.headerHeight;
      if (AllocUniSpace(length, int16_t(count), dim.weight.data(), least.data(), sizes) != 0)
        std::fill(sizes, sizes + count, length / count);
    }
  }
  if (anchored) {
    // The header stands before the anchor; the other cells share its size.
    t.box.*d.nearEdge = truncate16(double(t.p.*d.anchor) - d.sign * sizes[0]);
    const double grow = std::trunc(sizes[0] / std::max(count - 1, 1));
    for (int i = 1; i < count; ++i) sizes[i] += grow;
    t.changed = 1;
  }
  return Fitted::yes;
}

Result sizeTable(Sizing& t) {
  Graph& graph = t.graph;
  // The column sizes live in the character-marker array, entries 0 to m.
  if (BindMarkerSymbols(graph, t.m + 1) != E00_OK) return E00_MEM_ERROR;
  VarArray<uint16_t>& stored = graph.look.series.awSeriesSymbol;
  const Box start = t.box;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const bool lastTry = attempt == 1;
    t.box = start;
    t.changed = 0;
    Dimension rows{Vector<double>(size_t(t.n) + 1, 0.0), Vector<double>(size_t(t.n) + 1, 0.0)};
    Dimension cols{Vector<double>(size_t(t.m) + 1, 0.0), Vector<double>(size_t(t.m) + 1, 0.0)};
    Vector<double> readableText(size_t(t.m) + 1, 0.0), readableLeast(size_t(t.m) + 1, 0.0);
    for (int column = 0; column <= t.m; ++column)
      for (int row = 0; row <= t.n; ++row) {
        const CellExtents e = cellExtents(t.env, graph, t.acc, t.p, row, column);
        cols.minimum[column] = std::max(cols.minimum[column], e.measuredWidth);
        cols.weight[column] = std::max(cols.weight[column], e.estimatedWidth);
        rows.minimum[row] = std::max(rows.minimum[row], e.measuredHeight);
        rows.weight[row] = std::max(rows.weight[row], e.estimatedHeight);
        readableText[size_t(column)] = std::max(readableText[size_t(column)], e.readableWidth);
        readableLeast[size_t(column)] = std::max(readableLeast[size_t(column)], e.readableLeast);
      }
    const TCLook& table = graph.tableLook;
    if (table.colSizing != TableSizing::stored && table.cellFit.autofit != 0)
      readableColumns(cols, readableText, readableLeast, double(t.box.right) - t.box.left);
    if (table.colSizing == TableSizing::stored)
      for (int c = 0; c <= t.m; ++c) cols.weight[c] = stored[size_t(c)], cols.minimum[c] = 0;
    if (table.rowSizing == TableSizing::stored)
      for (int r = 0; r <= t.n; ++r) {
        if (const int16_t* size = storedRowSize(graph, t.p, r)) rows.weight[r] = *size;
        rows.minimum[r] = 0;
      }
    if (table.colSizing == TableSizing::uniform) {
      ForceUniform(int16_t(t.m + 1), cols.minimum.data());
      ForceUniform(int16_t(t.m + 1), cols.weight.data());
    }
    if (table.rowSizing == TableSizing::uniform) {
      ForceUniform(int16_t(t.n + 1), rows.minimum.data());
      ForceUniform(int16_t(t.n + 1), rows.weight.data());
    }
    if (table.colSizing != TableSizing::stored)
      for (int c = 0; c <= t.m; ++c) stored[size_t(c)] = saturate<uint16_t>(cols.weight[c]);
    if (table.rowSizing != TableSizing::stored)
      for (int r = 0; r <= t.n; ++r)
        if (int16_t* size = storedRowSize(graph, t.p, r)) *size = saturate<int16_t>(rows.weight[r]);
    if (sizeDimension(t, kRows, rows, t.rowSize, t.n + 1, lastTry) == Fitted::yes &&
        sizeDimension(t, kColumns, cols, t.colSize, t.m + 1, lastTry) == Fitted::yes)
      break;
    // The table cannot grow inside the virtual square: its cells share the frame from now on.
    graph.tableLook.cellFit.autofit = 1;
  }
  return E00_OK;
}

// ---- Drawing ----

// Everything one drawing of a table works with.
struct Table {
  DrawEnv& env;
  Graph& graph;
  DataAccessor& acc;
  TCVarParams& p;
  int n, m;                        // series and groups: rows 1 to n, columns 1 to m
  Vector<int16_t> rowOff, colOff;  // where each row and column starts, and the last one ends
  Box box{};
  // The header row stands above the anchor, a height of its own (headerStandsAbove).
  bool headedAbove = false;

  const TCLook& look() const { return graph.tableLook; }
  // The cell's box, top above bottom.
  Box cellBox(int row, int column) const { return {x(column), y(row), x(column + 1), y(row + 1)}; }
  int16_t x(int column) const { return truncate16(double(box.left) + colOff[size_t(column)]); }
  int16_t y(int row) const { return truncate16(double(box.top) - rowOff[size_t(row)]); }
};

// The offsets of every boundary of `count` sizes, each rounded from the running sum as CalcOff rounds it, in
// one pass rather than one sum for each boundary.
Vector<int16_t> offsets(const double* sizes, int count) {
  Vector<int16_t> out(size_t(count) + 1, 0);
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    out[size_t(i)] = roundTo<int16_t>(sum);
    sum += sizes[i];
    out[size_t(i) + 1] = roundTo<int16_t>(sum);
  }
  return out;
}

template <class Ptr, class Inst>
const Inst* entryOf(const VarArray<Ptr>& array, long index, const Inst& fallback) {
  if (array.empty()) return &fallback;
  const auto& entry = array[size_t(index % long(array.size()))];
  return entry ? entry.get() : &fallback;
}

// A background of the table, drawn where its fill shows: one that shows nothing (the headers of a box plot's
// statistics table in a new graph) is left out, so that a hit there finds no band of bare page.
Result fillBackground(Table& t, const AreaInst* fill, int16_t left, int16_t top, int16_t right,
                      int16_t bottom, uint16_t id, int16_t series, int16_t group) {
  if (!isVisible(fill)) return E00_OK;
  return DrawRect(&t.env, fill, &kNoOutline, left, top, right, bottom, id, series, group, nullptr, 0);
}

Result drawBackgrounds(Table& t) {
  const TCLook& table = t.look();
  Look& look = t.graph.look;
  const VarArray<AreaPtr>& stripeAreas = look.series.apSeriesArea;
  const uint16_t* ids = t.p.ids;
  for (int s = 1; s <= t.n; ++s)
    for (int g = 1; g <= t.m; ++g) {
      const Box c = t.cellBox(s, g);
      const AreaInst* fill =
          entryOf(stripeAreas, GetStripeNumber(&t.graph, int16_t(s - 1), int16_t(g - 1)), kFallbackArea);
      KX_TRY(fillBackground(t, fill, c.left, c.top, c.right, c.bottom, ids[KX_TABLE_PART_CELL_BACK],
                            int16_t(s - 1), int16_t(g - 1)));
    }
  const int16_t L = t.box.left, T = t.box.top, R = t.box.right, B = t.box.bottom;
  const int16_t Lw = t.x(1), Th = t.y(1);
  const bool rowsStriped = table.stripeDirection == StripeDirection::alongRows && table.stripeHeaders;
  const bool colsStriped = table.stripeDirection == StripeDirection::alongColumns && table.stripeHeaders;
  if (!rowsStriped)
    KX_TRY(fillBackground(t, &areaSlot(look, AreaSlot(t.p.seriesColumnAreaSlot)), L, Th, Lw, B,
                          ids[KX_TABLE_PART_SERIES_COLUMN_BACK], kNoItem, kNoItem));
  if (!colsStriped)
    KX_TRY(fillBackground(t, &areaSlot(look, AreaSlot(t.p.groupRowAreaSlot)), Lw, T, R, Th,
                          ids[KX_TABLE_PART_GROUP_ROW_BACK], kNoItem, kNoItem));
  KX_TRY(fillBackground(t, &areaSlot(look, AreaSlot(t.p.cornerAreaSlot)), L, T, Lw, Th,
                        ids[KX_TABLE_PART_CORNER_BACK], kNoItem, kNoItem));
  if (!table.stripeWidth || !table.stripeCount) return E00_OK;
  if (colsStriped)
    for (int g = 1; g <= t.m; ++g) {
      const Box c = t.cellBox(0, g);
      KX_TRY(fillBackground(
          t, entryOf(stripeAreas, GetStripeNumber(&t.graph, 0, int16_t(g - 1)), kFallbackArea), c.left, c.top,
          c.right, c.bottom, ids[KX_TABLE_PART_CELL_BACK], kNoItem, int16_t(g - 1)));
    }
  if (rowsStriped)
    for (int s = 1; s <= t.n; ++s) {
      const Box c = t.cellBox(s, 0);
      KX_TRY(fillBackground(
          t, entryOf(stripeAreas, GetStripeNumber(&t.graph, int16_t(s - 1), 0), kFallbackArea), c.left, c.top,
          c.right, c.bottom, ids[KX_TABLE_PART_CELL_BACK], int16_t(s - 1), kNoItem));
    }
  return E00_OK;
}

// The twelve outer and header edges, in drawing order, as ends on the table's edges: x is L, L + w or R, y
// is T, T - h or B.
enum Edge : uint8_t { kLeft, kHeaderRight, kRight };
enum Level : uint8_t { kTop, kHeaderBottom, kBottom };
struct BorderEdge {
  uint8_t rule;
  Edge x1;
  Level y1;
  Edge x2;
  Level y2;
};
constexpr BorderEdge kOuterEdges[] = {
    {kRuleBelowCorner, kHeaderRight, kHeaderBottom, kLeft, kHeaderBottom},
    {kRuleBelowGroupLabels, kHeaderRight, kHeaderBottom, kRight, kHeaderBottom},
    {kRuleLeftOfSeriesLabels, kLeft, kHeaderBottom, kLeft, kBottom},
    {kRuleLeftOfCorner, kLeft, kHeaderBottom, kLeft, kTop},
    {kRuleRightOfData, kRight, kHeaderBottom, kRight, kBottom},
    {kRuleRightOfGroupLabels, kRight, kHeaderBottom, kRight, kTop},
    {kRuleRightOfCorner, kHeaderRight, kHeaderBottom, kHeaderRight, kTop},
    {kRuleRightOfSeriesLabels, kHeaderRight, kHeaderBottom, kHeaderRight, kBottom},
    {kRuleAboveGroupLabels, kHeaderRight, kTop, kRight, kTop},
    {kRuleAboveCorner, kHeaderRight, kTop, kLeft, kTop},
    {kRuleBelowSeriesLabels, kHeaderRight, kBottom, kLeft, kBottom},
    {kRuleBelowData, kHeaderRight, kBottom, kRight, kBottom},
};

Result drawRules(Table& t) {
  const TCLook& table = t.look();
  const LineInst* line = &lineSlot(t.graph.look, LineSlot::tableGrid);
  const uint16_t rowId = t.p.ids[KX_TABLE_PART_ROW_RULES], columnId = t.p.ids[KX_TABLE_PART_COLUMN_RULES];
  const int16_t L = t.box.left, T = t.box.top, R = t.box.right, B = t.box.bottom;
  const int16_t Lw = t.x(1), Th = t.y(1);
  DrawEnv* env = &t.env;
  for (int s = 2; s <= t.n; ++s) {
    const int16_t y = t.y(s);
    KX_TRY(DrawLineControl(env, line, Lw, y, R, y, rowId, nullptr, 0, table.borders[kRuleDataRows].on));
    KX_TRY(DrawLineControl(env, line, L, y, Lw, y, rowId, nullptr, 0,
                           table.borders[kRuleBetweenSeriesLabels].on));
  }
  for (int g = 2; g <= t.m; ++g) {
    const int16_t x = t.x(g);
    KX_TRY(DrawLineControl(env, line, x, Th, x, B, columnId, nullptr, 0, table.borders[kRuleDataColumns].on));
    KX_TRY(DrawLineControl(env, line, x, T, x, Th, columnId, nullptr, 0,
                           table.borders[kRuleBetweenGroupLabels].on));
  }
  // Separators follow every k data rows or columns whatever the switches.
  if (const int k = table.separatorInterval; k > 0 && table.stripeDirection != StripeDirection::none) {
    if (table.stripeDirection == StripeDirection::alongColumns)
      for (int g = k; g < t.m; g += k)
        KX_TRY(DrawLine(env, line, t.x(g + 1), Th, t.x(g + 1), B, columnId, kNoItem, kNoItem, nullptr, 0));
    else
      for (int s = k; s < t.n; s += k)
        KX_TRY(DrawLine(env, line, Lw, t.y(s + 1), R, t.y(s + 1), rowId, kNoItem, kNoItem, nullptr, 0));
  }
  const int16_t xs[] = {L, Lw, R}, ys[] = {T, Th, B};
  for (const BorderEdge& e : kOuterEdges)
    KX_TRY(DrawLineControl(env, line, xs[e.x1], ys[e.y1], xs[e.x2], ys[e.y2], KX_OBJ_NONE, nullptr, 0,
                           table.borders[e.rule].on));
  return E00_OK;
}

Result drawMarker(Table& t, int row, int column, const Box& cell) {
  Box box = cell;
  ConstrainBox(&box, t.p.markerFitPtr);
  const TCVarParams& p = t.p;
  const VarArray<AreaPtr>& areas = t.graph.look.series.apSeriesArea;
  const VarArray<LinePtr>& lines = t.graph.look.series.lines;
  if (column == 0) {
    const int16_t series = AccSeriesCon2Abs(t.acc, VisibleSeries(row - 1)).id();
    uint16_t shape = GetQDRShape(&t.graph, series, kNoItem);
    if (!shape) shape = 1;
    const long entry = long(series) * (p.markerStep + 1);
    return DrawMarkerSquare(&t.env, &t.graph, shape,
                            const_cast<AreaInst*>(entryOf(areas, entry, kFallbackArea)),
                            const_cast<LineInst*>(entryOf(lines, entry, kFallbackLine)), &box,
                            p.ids[KX_TABLE_PART_MARKER], series, kNoItem, nullptr, 0);
  }
  // A group's marker takes the looks of the entry of its column.
  const int16_t group = int16_t(column - 1);
  // NOLINTNEXTLINE(readability-suspicious-call-argument): the shape of the series entry of that index.
  uint16_t shape = GetQDRShape(&t.graph, group, kNoItem);
  if (!shape) shape = 1;
  return DrawMarkerSquare(&t.env, &t.graph, shape,
                          const_cast<AreaInst*>(entryOf(areas, group, kFallbackArea)),
                          const_cast<LineInst*>(entryOf(lines, group, kFallbackLine)), &box,
                          p.ids[KX_TABLE_PART_MARKER], kNoItem, group, nullptr, 0);
}

}  // namespace

CellRoom::CellRoom(const DrawEnv* env, const Box& box)
    : across(std::abs(vdScaleWidth(env, truncate16(double(box.right) - box.left)))),
      down(std::abs(vdScaleHeight(env, truncate16(double(box.top) - box.bottom)))) {}

namespace {

// The box of a cell's text: its cell inside its margins; but where these leave it lower than a line of its
// font at the least readable size, the cell's whole height, so that rows too low for their margins (twelve
// hospitals at 320 by 240, rows 12 pixels apart) still show their texts, cut at their cells' edges, where
// every text of the table was left out.
Box textBoxOf(const Table& t, int row, int column, const MarginRecord* fit, const FontInst& font) {
  const Box whole = t.cellBox(row, column);
  Box box = whole;
  ConstrainBox(&box, fit);
  const int32_t line = nominalTextExtent(&t.env, fontAtLeastReadableSize(font), "0").height;
  if (CellRoom(&t.env, box).down < line) box.top = whole.top, box.bottom = whole.bottom;
  return box;
}

// What a value that its margins do not hold keeps free at either edge of its cell, in virtual units: half a
// space of its font, so that two such values in cells side by side stand a space apart, as written numbers
// do.
int32_t valueEdge(const DrawEnv* env, int16_t size) { return scaleLabelHalfGap(env, size); }

// The largest size, from the font's own down to the least readable one, at which the room holds the text;
// the least readable size when none does.
int16_t sizeInRoom(const DrawEnv* env, const CellRoom& room, FontInst font, const char* text) {
  const int16_t size = font.size, least = leastReadableSize(font, size);
  fitFontSize(font, least, size, least, [&] { return room.holds(env, font, text); });
  return font.size;
}

// The font as a fitted cell's text starts from: a size that the fitting shrank below the least readable one
// is raised to it, so that a text which its cell does not hold even then is cut rather than shrunk out of
// reading. A font that no fitting sized keeps the host's size.
FontInst readableStart(const FontInst& font, bool fitted) {
  return fitted && font.pointSize < kLeastReadablePointSize ? fontAtLeastReadableSize(font) : font;
}

// The text, or, when the room does not hold it, its longest start that it holds with "..." after it, cut at
// no place within a number. A value, a text whose first letter or digit is a digit, that no cut keeping a
// letter fits shows as marks (valueMarks), since a number cut to its first digits reads as another number,
// and "$8,000.00" or "(8,000)" cut to "$..." or "(..." as none; any other text that the room holds no start
// of is left out.
String cutToRoom(const DrawEnv* env, const CellRoom& room, const FontInst& font, const char* text) {
  const auto holds = [&](const char* shown) { return room.holds(env, font, shown); };
  if (holds(text)) return String(text);
  String cut = longestFittingStart(text, kCutMark, holds);
  if (isValueText(text) && std::ranges::none_of(cut, isLetter)) return valueMarks(text, holds);
  return cut;
}

// A text that its cell does not hold on one line, broken at the blanks that keep its lines within the cell
// where the cell holds them so; else cut at its edge (cutToRoom).
String brokenToRoom(const DrawEnv* env, const CellRoom& room, const FontInst& font, const char* text) {
  if (room.holds(env, font, text)) return String(text);
  const NominalLines lines = nominalLabelLines(env, font, text, room.across, 1);
  const String broken = joinedLines(text, lines);
  return lines.count > 1 && room.holds(env, font, broken.c_str()) ? broken : cutToRoom(env, room, font, text);
}

// A column header that its cell does not hold even broken at its blanks: the lines that the cell holds, the
// last of them cut at the cell's edge, so that two headers of one start ("Operating expenses" and "Operating
// profit") still read apart; a header whose first line alone is too high is cut on one line (cutToRoom).
String linesToRoom(const DrawEnv* env, const CellRoom& room, const FontInst& font, const char* text) {
  if (room.holds(env, font, text)) return String(text);
  const NominalLines lines = nominalLabelLines(env, font, text, room.across, 1);
  String broken = joinedLines(text, lines);
  if (lines.count > 1 && room.holds(env, font, broken.c_str())) return broken;
  const CellRoom oneLine{room.across, std::numeric_limits<int32_t>::max()};
  for (uint32_t kept = lines.count; kept > 1; --kept) {
    NominalLines head = lines;
    head.count = kept - 1;
    String shown = head.count > 0 ? joinedLines(text, head) + "\n" : String();
    shown += cutToRoom(env, oneLine, font, text + lines.line[kept - 1].offset);
    if (room.holds(env, font, shown.c_str())) return shown;
  }
  return cutToRoom(env, room, font, text);
}

// A column header broken at its blanks, as many of its lines as its cell holds (and at most `most`), each cut
// at the cell's edge where it is wider, the last of them standing for the rest; empty where the cell holds no
// two lines so.
String linesCutToRoom(const DrawEnv* env, const CellRoom& room, const FontInst& font, const char* text,
                      uint32_t most = kNominalLineCapacity) {
  const NominalLines lines = nominalLabelLines(env, font, text, room.across, 1);
  const CellRoom oneLine{room.across, std::numeric_limits<int32_t>::max()};
  for (uint32_t kept = std::min(lines.count, most); kept > 1; --kept) {
    String shown;
    for (uint32_t i = 0; i + 1 < kept; ++i)
      shown +=
          cutToRoom(env, oneLine, font, String(text + lines.line[i].offset, lines.line[i].length).c_str()) +
          "\n";
    const String last = cutToRoom(env, oneLine, font, text + lines.line[kept - 1].offset);
    if (last.empty() || shown.find("\n\n") != String::npos || shown.starts_with("\n")) continue;
    shown += last;
    if (room.holds(env, font, shown.c_str())) return shown;
  }
  return String();
}

// The largest size, from the font's own down to the least readable one, at which the room holds a column
// header broken at its blanks; 0 when it holds it so at none.
int16_t brokenSizeInRoom(const DrawEnv* env, const CellRoom& room, FontInst font, const char* text) {
  const int16_t size = font.size, least = leastReadableSize(font, size);
  const bool fits = fitFontSize(font, least, size, 0, [&] {
    return room.holds(env, font,
                      joinedLines(text, nominalLabelLines(env, font, text, room.across, 1)).c_str());
  });
  return fits ? font.size : int16_t{0};
}

// The size of a column header in its room: the largest at which it stands there on one line; but a header
// that its cell does not hold so even at the least readable size takes the largest at which it stands broken
// at its blanks, where there is one.
int16_t headerSizeInRoom(const DrawEnv* env, const CellRoom& room, const FontInst& start, const char* text) {
  FontInst font = start;
  font.size = sizeInRoom(env, room, start, text);
  if (room.holds(env, font, text)) return font.size;
  return std::max(font.size, brokenSizeInRoom(env, room, start, text));
}

// The fill that a cell's text stands on, as drawBackgrounds fills it; null where nothing is drawn behind it.
const AreaInst* fillBehind(const Table& t, int row, int column) {
  const TCLook& table = t.look();
  const VarArray<AreaPtr>& stripeAreas = t.graph.look.series.apSeriesArea;
  const bool stripedHeaders = table.stripeHeaders && table.stripeWidth && table.stripeCount;
  if (row > 0 && column > 0)
    return entryOf(stripeAreas, GetStripeNumber(&t.graph, int16_t(row - 1), int16_t(column - 1)),
                   kFallbackArea);
  if (row == 0 && column == 0) return &areaSlot(t.graph.look, AreaSlot(t.p.cornerAreaSlot));
  const bool groupRow = row == 0;
  const StripeDirection along = groupRow ? StripeDirection::alongColumns : StripeDirection::alongRows;
  if (table.stripeHeaders && table.stripeDirection == along) {
    if (!stripedHeaders) return nullptr;
    return entryOf(stripeAreas,
                   groupRow ? GetStripeNumber(&t.graph, 0, int16_t(column - 1))
                            : GetStripeNumber(&t.graph, int16_t(row - 1), 0),
                   kFallbackArea);
  }
  return &areaSlot(t.graph.look, AreaSlot(groupRow ? t.p.groupRowAreaSlot : t.p.seriesColumnAreaSlot));
}

// Each cell's text keeps within its cell: the cells of one font share the largest size at which each of
// their texts fits, going no smaller than the least readable size, and a text that its cell does not hold
// even then is cut at its edge.
class CellTexts {
 public:
  explicit CellTexts(Table& t) : t_(t), lcid_(GetGraphLCID(&t.graph)) {}

  // The sizes that the texts share, and what each column header of a table chart shows.
  void prepare() {
    shareSizes();
    if (t_.p.useFrameFit) tellHeadersApart();
  }

  Result draw() {
    // A header row of its own above a sideways plot names what stands in each column (a statistic), and
    // none of its headers may go: each shows, broken over lines or cut at its column's edge where it must.
    return drawCells(t_.p.useFrameFit || t_.headedAbove ? 1 : headerStep());
  }

  // The height, in virtual units, that the header row needs for two headers that read alike on one line to
  // show the starts of their first two lines (tellHeadersApart); 0 when none do or they show so.
  double headerRowWanted() const { return headerRowWanted_; }
  // The least size that the table's texts share.
  int16_t leastShared() const {
    int16_t least = std::numeric_limits<int16_t>::max();
    for (const auto& entry : shared_) least = std::min(least, entry.second);
    return least;
  }

 private:
  struct Cell {
    FontInst* font = nullptr;
    Box box{};
    uint16_t id = KX_OBJ_NONE;
    bool fitted = false;  // the table's fitting sized its font
  };

  // The cell's font, the box of its text and its object id, its text in `text_`; no font when it has no
  // text.
  Cell cellOf(int row, int column) {
    Cell cell;
    if (!cellText(t_.acc, t_.p, lcid_, row, column, text_, cell.id)) return cell;
    MarginRecord* fit = nullptr;
    GetTableCellFont(&t_.graph, &t_.p, int16_t(row), int16_t(column), &cell.font, &fit);
    cell.box = textBoxOf(t_, row, column, fit, *cell.font);
    cell.fitted = t_.graph.tableLook.autoFonts && fit->autofit;
    return cell;
  }

  // The size that the font's cells share, `start` until one is found.
  int16_t& sizeOf(const FontInst& font, int16_t start) {
    for (auto& [of, size] : shared_)
      if (of == &font) return size;
    return shared_.emplace_back(&font, start).second;
  }

  // The size of a cell's text in its font: the one that its cells share.
  FontInst sharedFont(const Cell& cell) {
    FontInst font = *cell.font;
    font.size = sizeOf(*cell.font, cell.font->size);
    return font;
  }

  void shareSizes() {
    for (int column = 0; column <= t_.m; ++column)
      for (int row = 0; row <= t_.n; ++row) {
        const Cell cell = cellOf(row, column);
        if (!cell.font) continue;
        const FontInst start = readableStart(*cell.font, cell.fitted);
        int16_t& size = sizeOf(*cell.font, start.size);
        size = std::min(size, textSize(row, column, CellRoom(&t_.env, cell.box), start));
      }
  }

  // A table chart's column headers break over lines where their cells hold them so and not on one line.
  bool breaksHeader(int row, int column) const { return row == 0 && column > 0 && t_.p.useFrameFit; }

  int16_t textSize(int row, int column, const CellRoom& room, const FontInst& start) const {
    return breaksHeader(row, column) ? headerSizeInRoom(&t_.env, room, start, text_)
                                     : sizeInRoom(&t_.env, room, start, text_);
  }

  // The box of a column header shown over `every` columns about its own.
  Box across(const Cell& cell, int column, int every) const {
    const int32_t columnWidth = int32_t{t_.x(column + 1)} - t_.x(column);
    const int32_t span = every * columnWidth - (columnWidth - (int32_t{cell.box.right} - cell.box.left));
    const int32_t middle = (int32_t{cell.box.left} + cell.box.right) / 2;
    // Within the table's own width, so that none reaches off the picture, and about its own column's
    // middle, so that it still names that column.
    const int32_t half = std::min({span / 2, middle - t_.box.left, int32_t{t_.box.right} - middle});
    return Box{saturate<int16_t>(middle - half), cell.box.top, saturate<int16_t>(middle + half),
               cell.box.bottom};
  }

  // A box plot's statistics table under an upright plot carries the group names in place of the category
  // labels: when its column headers do not fit their columns even at the least readable size, they give way
  // as category labels do, every k-th one shown over k columns about its own and the others left out. The
  // least such k, or 1.
  int headerStep() {
    for (int k = 1; k <= t_.m; ++k) {
      bool fits = true;
      for (int column = 1; column <= t_.m && fits; column += k) {
        const Cell cell = cellOf(0, column);
        if (!cell.font) continue;
        fits = CellRoom(&t_.env, across(cell, column, k)).holds(&t_.env, sharedFont(cell), text_);
      }
      if (fits) return k;
    }
    return 1;
  }

  // The box of a cell's text: inside its margins; but a value that they do not hold stands in the cell's
  // width less its edges (valueEdge) where that holds it, since it would show as marks while its cell has
  // room for it. Every value that its cell holds so shows, whatever width its column got: columns shared out
  // by their headers' lengths stand a pixel or two apart in width, and values of one length show alike in
  // them.
  Box valueRoom(const Cell& cell, int row, int column, const FontInst& font) const {
    if (!isValueText(text_) || CellRoom(&t_.env, cell.box).holds(&t_.env, font, text_)) return cell.box;
    const Box whole = t_.cellBox(row, column);
    const int32_t space = valueEdge(&t_.env, font.size);
    const Box wide{saturate<int16_t>(int32_t{whole.left} + space), cell.box.top,
                   saturate<int16_t>(int32_t{whole.right} - space), cell.box.bottom};
    return wide.right > cell.box.right && CellRoom(&t_.env, wide).holds(&t_.env, font, text_) ? wide
                                                                                              : cell.box;
  }

  // Each cell's text, every `every`-th column header over the columns about it, and each cell's marker.
  Result drawCells(int every) {
    for (int column = 0; column <= t_.m; ++column)
      for (int row = 0; row <= t_.n; ++row) {
        const Cell cell = cellOf(row, column);
        const bool header = row == 0 && column > 0 && every > 1;
        if (cell.font && !(header && (column - 1) % every != 0)) {
          FontInst fitted = sharedFont(cell);
          // A cell's text stands at its cell's middle; a font that hangs its text from the top (as the
          // category labels' font does under an axis) would leave a row's label at the top of its row.
          if (fitted.vAlign == KX_TEXT_TOP) fitted.vAlign = KX_TEXT_MIDDLE;
          // A column header stands over the middle of its column, as the values under it do: the fonts
          // that the headers share with the labels beside a chart's axes start at the left, which a host
          // turns to the right when it wants its headers there.
          if (row == 0 && column > 0 && fitted.hAlign == KX_TEXT_LEFT) fitted.hAlign = KX_TEXT_CENTER;
          ContrastWithFill(fitted, fillBehind(t_, row, column));
          const Box box = header ? across(cell, column, every) : valueRoom(cell, row, column, fitted);
          // A header above a sideways plot, which must name its column, breaks over lines before it is cut.
          const CellRoom room(&t_.env, box);
          const String shown = breaksHeader(row, column)    ? headersShown_[size_t(column)]
                               : t_.headedAbove && row == 0 ? brokenToRoom(&t_.env, room, fitted, text_)
                                                            : cutToRoom(&t_.env, room, fitted, text_);
          if (!shown.empty())
            KX_TRY(DrawLabel(&t_.env, &fitted, &box, shown.c_str(), cell.id, int16_t(row - 1),
                             int16_t(column - 1), nullptr, 0));
        }
        if (IsMarkerCell(&t_.graph, int16_t(row), int16_t(column)))
          KX_TRY(drawMarker(t_, row, column, t_.cellBox(row, column)));
      }
    return E00_OK;
  }

  // What each column header of a table chart shows (linesToRoom); where two would read alike ("Oper..."
  // over "Operating expenses, excl. R&D" and over "Operating profit before tax"), each of them shows the
  // starts of its first lines, one under another (linesCutToRoom), which tell them apart.
  void tellHeadersApart() {
    headersShown_.assign(size_t(t_.m) + 1, String());
    Vector<String> cutLines(size_t(t_.m) + 1);
    for (int column = 1; column <= t_.m; ++column) {
      const Cell cell = cellOf(0, column);
      if (!cell.font) continue;
      const FontInst fitted = sharedFont(cell);
      const CellRoom room(&t_.env, valueRoom(cell, 0, column, fitted));
      headersShown_[size_t(column)] = linesToRoom(&t_.env, room, fitted, text_);
      cutLines[size_t(column)] = linesCutToRoom(&t_.env, room, fitted, text_);
    }
    Vector<bool> alike(size_t(t_.m) + 1, false);
    for (size_t a = 1; a < headersShown_.size(); ++a)
      for (size_t b = 1; b < a; ++b)
        if (!headersShown_[a].empty() && headersShown_[a] == headersShown_[b]) alike[a] = alike[b] = true;
    for (size_t c = 1; c < headersShown_.size(); ++c) {
      if (!alike[c]) continue;
      if (!cutLines[c].empty()) {
        headersShown_[c] = cutLines[c];
        continue;
      }
      // Too low a row for two lines: what it would need for them.
      const Cell cell = cellOf(0, int(c));
      const FontInst fitted = sharedFont(cell);
      const CellRoom room(&t_.env, valueRoom(cell, 0, int(c), fitted));
      const String two = linesCutToRoom(&t_.env, CellRoom{room.across, std::numeric_limits<int32_t>::max()},
                                        fitted, text_, 2);
      if (two.empty()) continue;
      MarginRecord* fit = nullptr;
      FontInst* font = nullptr;
      GetTableCellFont(&t_.graph, &t_.p, 0, int16_t(c), &font, &fit);
      const double down = std::max(1 - (fit->bottom + fit->top) / 100.0, 0.01);
      headerRowWanted_ = std::max(
          headerRowWanted_,
          (dvScaleHeight(&t_.env,
                         saturate<int16_t>(nominalTextExtent(&t_.env, fitted, two.c_str()).height + 1)) +
           2) /
              down);
    }
  }

  Table& t_;
  const uint32_t lcid_;
  char text_[KX_TEXT_SIZE]{};
  Vector<std::pair<const FontInst*, int16_t>> shared_;
  Vector<String> headersShown_;  // of a table chart, by column (tellHeadersApart)
  double headerRowWanted_ = 0;
};

// Gives each size at least its need, the sizes with more giving it up in proportion to what they have over
// theirs; where they have not enough between them, or none lacks, the sizes stay. Whether they changed.
bool giveNeeds(double* sizes, const Vector<double>& need) {
  double owed = 0, spare = 0;
  for (size_t i = 0; i < need.size(); ++i) {
    owed += std::max(need[i] - sizes[i], 0.0);
    spare += std::max(sizes[i] - need[i], 0.0);
  }
  if (owed <= 0 || spare < owed) return false;
  for (size_t i = 0; i < need.size(); ++i)
    sizes[i] = sizes[i] < need[i] ? need[i] : sizes[i] - owed * (sizes[i] - need[i]) / spare;
  return true;
}

// The row names and values of a table whose cells share its frame: each text's cell, font and margins.
struct BodyText {
  int column;
  FontInst font;
  double across;  // the share of its column's width that its margins leave it
  int32_t down;   // the height of its room, in device units
  String text;    // as wide as the column should be: the text, or a long name's start (namesStart)
};

// A row name shows its first letters at least: this many of them, or all of a shorter name, or the column
// that holds it is made wider (widenCutColumns).
constexpr size_t kNameLettersShown = 4;
// A column is made as wide as its names show this many letters of them, with the cut mark, or as they are
// where they are no longer.
constexpr size_t kNameStartWidened = 8;

// What of a row name its column is made wide enough for: the name, or its start of kNameStartWidened
// characters with the cut mark; a value whole.
String namesStart(const char* text) {
  const size_t length = std::strlen(text);
  if (isValueText(text) || length <= kNameStartWidened + std::strlen(kCutMark)) return String(text);
  return String(text, kNameStartWidened) + kCutMark;
}

// Whether a row name, shown as `shown` in its room at the least readable size, shows fewer than its first
// few letters (kNameLettersShown), or nothing.
bool nameBarelyShows(const char* text, const String& shown) {
  if (isValueText(text)) return false;
  const size_t length = std::strlen(text);
  const size_t kept = shown.size() < length && shown.ends_with(kCutMark)
                          ? shown.size() - std::strlen(kCutMark)
                          : shown.size();
  return kept < std::min(length, kNameLettersShown);
}

// Whether two row names of other words show alike in their rooms ("Sout..." for "South America" and "South
// Asia"), so that their rows cannot be told apart. `names` holds each name and what it shows.
bool namesReadAlike(const Vector<std::pair<String, String>>& names) {
  for (size_t a = 0; a < names.size(); ++a)
    for (size_t b = 0; b < a; ++b)
      if (names[a].second == names[b].second && names[a].first != names[b].first) return true;
  return false;
}

// The width of the column that the widest of its row names or values takes at `size`, margins included, in
// virtual units; every text of the table standing one line high in its row at that size, else -1.
double bodyWidthAt(const DrawEnv* env, const Vector<BodyText>& body, int column, int16_t size) {
  double widest = 0;
  for (const BodyText& b : body) {
    FontInst font = b.font;
    font.size = size;
    const NominalExtent extent = nominalTextExtent(env, font, b.text.c_str());
    if (extent.height > b.down) return -1;
    if (b.column != column) continue;
    // A device unit more, and the margins' truncation, so that the room that this width leaves holds it; a
    // value may stand in its cell's width less its edges (valueRoom).
    const double width = dvScaleWidth(env, saturate<int16_t>(extent.width + 1)) + 2;
    widest =
        std::max(widest, isValueText(b.text) ? std::min(width / b.across, width + 2.0 * valueEdge(env, size))
                                             : width / b.across);
  }
  return widest;
}

// A table chart whose cells share its frame shares out its width by the lengths of its columns' longest
// texts, its column headers' among them: under headers of about 30 characters the column of row names of five
// to seven letters took 11 pixels at 320 by 240 and lost every name, and at 800 by 600 read "No..." beside
// columns with room to spare. Where a row name shows fewer than its first few letters in its share even at
// the least readable size, or two row names show alike there ("Sout..." beside both "South America" and
// "South Asia"), each column is given the width that its names (or their first letters, where they are long)
// or values take at one size, the largest that the table's width and rows hold and no larger than its column
// headers (which break over lines) take, and the columns with more give it up in proportion to what they
// have over theirs. A table whose names show and read apart keeps its shares, and so its headers' room.
// Whether the sizes changed.
bool widenCutColumns(Table& t, double* sizes) {
  const uint32_t lcid = GetGraphLCID(&t.graph);
  char text[KX_TEXT_SIZE];
  uint16_t id = KX_OBJ_NONE;
  Vector<BodyText> body;
  Vector<std::pair<String, String>> names;  // each row name and what it shows at the least readable size
  int16_t least = 0, headers = std::numeric_limits<int16_t>::max();
  bool cut = false;
  for (int column = 0; column <= t.m; ++column)
    for (int row = 0; row <= t.n; ++row) {
      if (!cellText(t.acc, t.p, lcid, row, column, text, id)) continue;
      FontInst* font = nullptr;
      MarginRecord* fit = nullptr;
      GetTableCellFont(&t.graph, &t.p, int16_t(row), int16_t(column), &font, &fit);
      const CellRoom room(&t.env, textBoxOf(t, row, column, fit, *font));
      const FontInst start = readableStart(*font, t.graph.tableLook.autoFonts && fit->autofit);
      if (row == 0) {
        if (column > 0) headers = std::min(headers, headerSizeInRoom(&t.env, room, start, text));
        continue;
      }
      FontInst smallest = start;
      smallest.size = leastReadableSize(start, start.size);
      least = std::max(least, smallest.size);
      if (!isValueText(text)) {
        String shown = cutToRoom(&t.env, room, smallest, text);
        cut = cut || nameBarelyShows(text, shown);
        if (column == 0) names.emplace_back(String(text), std::move(shown));
      }
      body.push_back(
          {column, start, std::max(1 - (fit->left + fit->right) / 100.0, 0.01), room.down, namesStart(text)});
    }
  if (!cut && !namesReadAlike(names)) return false;
  const auto needs = [&](int16_t size) {
    Vector<double> need(size_t(t.m) + 1, 0.0);
    for (int c = 0; c <= t.m; ++c) {
      need[size_t(c)] = bodyWidthAt(&t.env, body, c, size);
      if (need[size_t(c)] < 0) return Vector<double>();
    }
    return need;
  };
  const Vector<double> atLeast = needs(least);
  const double length = std::accumulate(sizes, sizes + t.m + 1, 0.0);
  const auto holds = [&](const Vector<double>& need) {
    return !need.empty() && std::accumulate(need.begin(), need.end(), 0.0) <= length;
  };
  if (!holds(atLeast)) return false;
  FontInst probe = body.front().font;
  fitFontSize(probe, least, std::max(least, headers), least, [&] { return holds(needs(probe.size)); });
  const Vector<double> need = needs(probe.size);
  return giveNeeds(sizes, need);
}

// The heights of the rows of a table that hold their texts, one line each, at the least size that they share,
// in virtual units: each data row as high as its font's line takes within its margins.
Vector<double> dataRowNeeds(Table& t, int16_t size) {
  Vector<double> need(size_t(t.n) + 1, 0.0);
  for (int row = 1; row <= t.n; ++row) {
    FontInst* font = nullptr;
    MarginRecord* fit = nullptr;
    GetTableCellFont(&t.graph, &t.p, int16_t(row), 1, &font, &fit);
    FontInst at = *font;
    at.size = size;
    const double down = std::max(1 - (fit->bottom + fit->top) / 100.0, 0.01);
    need[size_t(row)] =
        (dvScaleHeight(&t.env, saturate<int16_t>(nominalTextExtent(&t.env, at, "0").height + 1)) + 2) / down;
  }
  return need;
}

// The outer box that the margins constrain to `inner`, so that a frame written back stays where it was.
Box widenedBack(const Box& inner, const MarginRecord& fit) {
  const double w = double(inner.right) - inner.left, h = double(inner.top) - inner.bottom;
  const double across = 1 - (fit.left + fit.right) / 100.0, down = 1 - (fit.bottom + fit.top) / 100.0;
  const double W = across > 0 ? w / across : w, H = down > 0 ? h / down : h;
  return {roundTo<int16_t>(inner.left - W * fit.left / 100), roundTo<int16_t>(inner.top + H * fit.top / 100),
          roundTo<int16_t>(inner.right + W * fit.right / 100),
          roundTo<int16_t>(inner.bottom - H * fit.bottom / 100)};
}

}  // namespace

Result TableChartParams(Graph& G, TCVarParams& p, Vector<FontInst*>& fonts, Vector<MarginRecord*>& fits) {
  TCLook& table = G.tableLook;
  if (table.stripeCount < 1) table.stripeCount = 1;
  // Bind first, so that every stripe has its font.
  KX_TRY(BindColors(G, table.stripeCount));
  KX_TRY(BindSerDepLook(G.look, table.stripeCount));
  try {
    fonts.assign(size_t(table.stripeCount), nullptr);
    fits.assign(size_t(table.stripeCount), &table.cellFit);
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
  for (int i = 0; i < table.stripeCount; ++i) fonts[size_t(i)] = G.look.series.records[size_t(i)].font.get();

  Look& look = G.look;
  p = TCVarParams{};
  p.useFrameFit = 1;
  p.frameFit = table.frameFit;
  for (int i = 0; i < KX_TABLE_PART_COUNT; ++i) p.ids[i] = uint16_t(KX_OBJ_TABLE_COLUMN_RULE + i);
  p.frameObject = KX_OBJ_PLOT_FRAME;
  p.frameAreaSlot = uint16_t(AreaSlot::frame);
  p.frameLineSlot = uint16_t(LineSlot::frame);
  p.seriesColumnAreaSlot = uint16_t(AreaSlot::tableSeriesHeader);
  p.groupRowAreaSlot = uint16_t(AreaSlot::tableGroupHeader);
  p.cornerAreaSlot = uint16_t(AreaSlot::tableCorner);
  p.cornerFont = &look.fonts.xLabelFont;
  p.seriesLabelFont = &look.fonts.fntCategoryLabel;
  p.groupLabelFont = &look.fonts.fntGroupTitle;
  p.stripeFonts = fonts.data();
  p.cornerFit = p.seriesLabelFit = p.groupLabelFit = &table.cellFit;
  p.stripeFits = fits.data();
  p.markerLabelFitPtr = &table.markerLabelFit;
  p.markerFitPtr = &table.markerFit;
  return E00_OK;
}

}  // namespace kx

using namespace kx;

// ---- Cells ----

int16_t GetStripeNumber(GraphPtr graph, int16_t row, int16_t column) {
  if (!graph || row < 0 || column < 0) return -1;
  const TCLook& table = graph->tableLook;
  const int width = std::max<int>(table.stripeWidth, 1), count = std::max<int>(table.stripeCount, 1);
  switch (table.stripeDirection) {
    case StripeDirection::alongRows: return int16_t((row / width) % count);
    case StripeDirection::alongColumns: return int16_t((column / width) % count);
    default: return 0;
  }
}

uint16_t IsMarkerCell(GraphPtr graph, int16_t row, int16_t column) {
  if (!graph) return 0;
  const TCLook& table = graph->tableLook;
  return (column == 0 && row >= 1 && table.seriesLabelMarkers) ||
         (row == 0 && column >= 1 && table.groupLabelMarkers);
}

int16_t GetTableCellFont(GraphPtr graph, const TCVarParams* params, int16_t row, int16_t column,
                         FontInst** font, MarginRecord** fit) {
  if (!graph || !params || !font || !fit || row < 0 || column < 0 || !complete(*graph, *params)) return -1;
  const TCLook& table = graph->tableLook;
  const TCVarParams& p = *params;
  if (row == 0 && column == 0) {
    *font = p.cornerFont, *fit = p.cornerFit;
    return -1;
  }
  if (row == 0 || column == 0) {
    const bool groupRow = row == 0;
    const StripeDirection along = groupRow ? StripeDirection::alongColumns : StripeDirection::alongRows;
    *fit = IsMarkerCell(graph, row, column) ? p.markerLabelFitPtr
           : groupRow                       ? p.groupLabelFit
                                            : p.seriesLabelFit;
    if (table.stripeHeaders && table.stripeDirection == along) {
      const int16_t stripe = groupRow ? GetStripeNumber(graph, 0, int16_t(column - 1))
                                      : GetStripeNumber(graph, int16_t(row - 1), 0);
      *font = p.stripeFonts[stripe];
      return stripe;
    }
    *font = groupRow ? p.groupLabelFont : p.seriesLabelFont;
    return -1;
  }
  const int16_t stripe = GetStripeNumber(graph, int16_t(row - 1), int16_t(column - 1));
  *font = p.stripeFonts[stripe];
  *fit = p.stripeFits[stripe];
  return stripe;
}

int16_t GetTableCellData(DataAccessor* accessor, const uint16_t* ids, int16_t row, int16_t column, char* text,
                         void*, void*, uint16_t* objectId, uint32_t lcid) {
  if (!accessor || !ids || !text || !objectId || !inTable(*accessor, row, column)) return 0;
  DataAccessor& acc = *accessor;
  text[0] = '\0';
  Result r = E00_OK;
  if (row == 0 && column == 0) {
    *objectId = ids[KX_TABLE_PART_CORNER_TEXT];
    r = AccSummaryItemAsString(acc, text, kItemSeriesTitle, lcid);
  } else if (row == 0) {
    *objectId = ids[KX_TABLE_PART_GROUP_TEXT];
    r = AccSetCurGroups(acc, VisibleGroup(column - 1));
    if (r == E00_OK) r = AccGroupsItemAsString(acc, text, kItemLabel, lcid);
  } else if (column == 0) {
    *objectId = ids[KX_TABLE_PART_SERIES_TEXT];
    r = AccSetCurSeries(acc, VisibleSeries(row - 1));
    if (r == E00_OK) r = AccSeriesItemAsString(acc, text, kItemLabel, lcid);
  } else {
    *objectId = ids[KX_TABLE_PART_DATA_TEXT];
    r = AccSetCurNode(acc, VisibleSeries(row - 1), VisibleGroup(column - 1));
    if (r == E00_OK) r = AccQDItemAsString(acc, text, 0, lcid);
  }
  text[KX_TEXT_SIZE - 1] = '\0';
  return r == E00_OK ? 1 : 0;
}

KxResult GetSizeData(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, const TCVarParams* params,
                     int16_t row, int16_t column, int16_t* measuredWidth, int16_t* measuredHeight,
                     int16_t* estimatedWidth, int16_t* estimatedHeight) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !params || !measuredWidth || !measuredHeight || !estimatedWidth ||
      !estimatedHeight || !complete(*graph, *params))
    return E00_INVALID_NULL_ARG;
  if (!inTable(*accessor, row, column)) return E00_RANGE_ERROR;
  const CellExtents e = cellExtents(env, *graph, *accessor, *params, row, column);
  *measuredWidth = saturate<int16_t>(e.measuredWidth), *measuredHeight = saturate<int16_t>(e.measuredHeight);
  *estimatedWidth = saturate<int16_t>(e.estimatedWidth);
  *estimatedHeight = saturate<int16_t>(e.estimatedHeight);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// ---- Sizing ----

int16_t AllocUniSpace(double length, int16_t count, double* weights, const double* minimums, double* sizes) {
  if (!weights || !minimums || !sizes) count = 0;
  double fixed = 0, variable = 0, W = 0;
  for (int i = 0; i < count; ++i) {
    sizes[i] = minimums[i];
    (weights[i] < 1 ? fixed : variable) += minimums[i];
    W += weights[i];
  }
  const double spare = length - fixed - variable;
  if (spare < 0 || (spare > 0 && W == 0)) return truncate16(-spare);
  double A = length - fixed;
  for (bool again = true; again;) {
    again = false;
    for (int i = 0; i < count; ++i) {
      if (weights[i] == 0) {
        sizes[i] = minimums[i];
        continue;
      }
      const double share = weights[i] / W * A;
      if (minimums[i] <= share) {
        sizes[i] = share;
        continue;
      }
      // This entry keeps its minimum; the others share what is left.
      W -= weights[i];
      A -= minimums[i];
      weights[i] = 0;
      again = true;
      break;
    }
  }
  return 0;
}

void CalcOff(int16_t index, int16_t* start, int16_t* end, const double* sizes) {
  if (index < 0 || !start || !end || !sizes) return;
  double sum = 0;
  for (int i = 0; i < index; ++i) sum += sizes[i];
  *start = roundTo<int16_t>(sum);
  *end = roundTo<int16_t>(sum + sizes[index]);
}

void ForceUniform(int16_t count, double* sizes) {
  if (!sizes) return;
  double top = 0;
  for (int i = 1; i < count; ++i) top = std::max(top, sizes[i]);
  for (int i = 1; i < count; ++i) sizes[i] = top;
}

namespace kx {
namespace {

// Zeroed room for `count` sizes and one more, the far edge's.
OwnedBlock<double> sizesBlock(int count) {
  return OwnedBlock<double>(
      static_cast<double*>(_SDK_AllocPtrClear(sizeof(double) * (size_t(count) + 1), nullptr, 0)));
}

// The sizes of the table's rows and columns, each list from its header; a failure leaves both empty.
Result allocFrameSpace(DrawEnv* env, Graph& graph, DataAccessor& acc, TCVarParams& params, Box& box,
                       int16_t& changed, OwnedBlock<double>& rowSizes, OwnedBlock<double>& columnSizes,
                       int32_t headerHeight) {
  const int n = std::max(seriesCount(acc), 0), m = std::max(groupCount(acc), 0);
  OwnedBlock<double> rows = sizesBlock(n), cols = sizesBlock(m);
  if (!rows || !cols) return E00_MEM_ERROR;
  Result r = E00_OK;
  try {
    Sizing t{env, graph, acc, params, n, m, box, changed, rows.get(), cols.get(), headerHeight};
    r = sizeTable(t);
  } catch (const std::bad_alloc&) {
    r = E00_MEM_ERROR;
  }
  if (r != E00_OK) return r;
  rowSizes = std::move(rows);
  columnSizes = std::move(cols);
  return E00_OK;
}

}  // namespace
}  // namespace kx

// NOLINTBEGIN(readability-non-const-parameter): the sizing writes `changed` through its reference.
KxResult AllocFrameSpace(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, TCVarParams* params, Box* box,
                         int16_t* changed, double** rowSizes, double** columnSizes) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  // NOLINTEND(readability-non-const-parameter)
  if (!env || !graph || !accessor || !params || !box || !changed || !rowSizes || !columnSizes ||
      !complete(*graph, *params))
    return E00_INVALID_NULL_ARG;
  OwnedBlock<double> rows, cols;
  KX_TRY(allocFrameSpace(env, *graph, *accessor, *params, *box, *changed, rows, cols, kHeaderTakesItsShare));
  *rowSizes = rows.release();
  *columnSizes = cols.release();
  return E00_OK;
}

KxResult SetAutoTableFonts(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, TCVarParams* params,
                           const double* rowSizes, const double* columnSizes) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !params || !rowSizes || !columnSizes || !complete(*graph, *params))
    return E00_INVALID_NULL_ARG;
  if (!env->exactTextMeasuring) return E00_OK;
  const int n = seriesCount(*accessor), m = groupCount(*accessor);
  const uint32_t lcid = GetGraphLCID(graph);
  char text[KX_TEXT_SIZE];
  const Vector<int16_t> rowOff = offsets(rowSizes, n + 1), colOff = offsets(columnSizes, m + 1);
  // Every autofit font starts large and ends at the smallest size at which each of its texts fits its box.
  for (int pass = 0; pass < 2; ++pass)
    for (int column = 0; column <= m; ++column)
      for (int row = 0; row <= n; ++row) {
        FontInst* font = nullptr;
        MarginRecord* fit = nullptr;
        GetTableCellFont(graph, params, int16_t(row), int16_t(column), &font, &fit);
        if (!fit->autofit) continue;
        if (pass == 0) {
          font->size = kFittingStartSize;
          continue;
        }
        uint16_t id = KX_OBJ_NONE;
        if (!cellText(*accessor, *params, lcid, row, column, text, id)) continue;
        const int16_t left = colOff[size_t(column)], right = colOff[size_t(column) + 1];
        const int16_t top = rowOff[size_t(row)], bottom = rowOff[size_t(row) + 1];
        int16_t w = truncate16(double(right) - left), h = truncate16(double(bottom) - top);
        ConstrainSizes(&w, &h, fit, 1);
        FontInst probe = *font;
        uint16_t bw = saturate<uint16_t>(w), bh = saturate<uint16_t>(h);
        // A cell keeps its text clear of the picture's edge by its margins and cuts it by the faces' reach
        // (CellRoom), so a text that this measure fits its room keeps the size it fits at.
        const char* const texts[] = {text, nullptr};
        fitLabelsToBox(env, texts, &probe, &bw, &bh, 0, 16000, FitMeasure::faceReach);
        font->size = std::min(font->size, probe.size);
        // The point size follows, so that this drawing judges the fitted size as the next one will.
        FontMapVirtualToPoint(graph, font, env, 0);
      }
  return E00_OK;
}

// ---- Drawing ----

KxResult DrawLineControl(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         uint16_t objectId, const void* extra, uint16_t extraSize, int16_t on) {
  if (!on) return E00_OK;
  return DrawLine(env, line, x1, y1, x2, y2, objectId, kNoItem, kNoItem, extra, extraSize);
}

Result kx::DrawTableHeadedAbove(DrawEnv* env, Graph& G, DataAccessor& acc, Box& frameBox, TCVarParams& p,
                                int32_t headerHeight) {
  if (!complete(G, p)) return E00_INVALID_NULL_ARG;
  const int n = seriesCount(acc), m = groupCount(acc);
  if (n < 1 || m < 1) return E00_OK;
  KX_TRY(BindColors(G, G.tableLook.stripeCount));
  KX_TRY(BindSerDepLook(G.look, G.tableLook.stripeCount));
  Table t{*env, G, acc, p, n, m};
  t.box = frameBox;
  t.headedAbove = headerStandsAbove(p, headerHeight);
  if (p.useFrameFit) ConstrainBox(&t.box, &p.frameFit);
  OwnedBlock<double> rowSizes, columnSizes;
  KX_TRY(allocFrameSpace(env, G, acc, p, t.box, p.frameChanged, rowSizes, columnSizes, headerHeight));
  t.rowOff = offsets(rowSizes.get(), n + 1);
  t.colOff = offsets(columnSizes.get(), m + 1);
  if (p.frameChanged) p.newFrame = widenedBack(t.box, p.frameFit);
  if (p.useFrameFit) {
    const Box& f = p.frameChanged ? p.newFrame : frameBox;
    Look& look = G.look;
    KX_TRY(DrawRect(env, &areaSlot(look, AreaSlot(p.frameAreaSlot)),
                    &lineSlot(look, LineSlot(p.frameLineSlot)), f.left, f.top, f.right, f.bottom,
                    p.frameObject, kNoItem, kNoItem, nullptr, 0));
  }
  if (G.tableLook.autoFonts) KX_TRY(SetAutoTableFonts(env, &G, &acc, &p, rowSizes.get(), columnSizes.get()));
  if (p.useFrameFit && G.tableLook.autoFonts && G.tableLook.cellFit.autofit &&
      widenCutColumns(t, columnSizes.get())) {
    t.colOff = offsets(columnSizes.get(), m + 1);
    KX_TRY(SetAutoTableFonts(env, &G, &acc, &p, rowSizes.get(), columnSizes.get()));
  }
  CellTexts texts(t);
  texts.prepare();
  // Two column headers that read alike on one line, in a header row too low for two, take the height of two
  // lines from the data rows where these hold their texts in less.
  if (texts.headerRowWanted() > 0) {
    Vector<double> need = dataRowNeeds(t, texts.leastShared());
    need[0] = texts.headerRowWanted();
    if (giveNeeds(rowSizes.get(), need)) {
      t.rowOff = offsets(rowSizes.get(), n + 1);
      if (G.tableLook.autoFonts)
        KX_TRY(SetAutoTableFonts(env, &G, &acc, &p, rowSizes.get(), columnSizes.get()));
      CellTexts deeper(t);
      deeper.prepare();
      KX_TRY(drawBackgrounds(t));
      KX_TRY(drawRules(t));
      return deeper.draw();
    }
  }
  KX_TRY(drawBackgrounds(t));
  KX_TRY(drawRules(t));
  return texts.draw();
}

KxResult DrawTCVarObjects(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Box* frame,
                          TCVarParams* params) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !frame || !params || !complete(*graph, *params))
    return E00_INVALID_NULL_ARG;
  return DrawTableHeadedAbove(env, *graph, *accessor, *frame, *params, kHeaderTakesItsShare);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DrawTableChart(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Box* frame) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !frame) return E00_INVALID_NULL_ARG;
  Graph& G = *graph;
  if (G.tableLook.stripeCount < 1) G.tableLook.stripeCount = 1;
  if (AccSeriesCount(*accessor) < 1 || AccGroupsCount(*accessor) < 1) return E00_OK;
  Vector<FontInst*> fonts;
  Vector<MarginRecord*> fits;
  TCVarParams p{};
  KX_TRY(TableChartParams(G, p, fonts, fits));
  const Result r = DrawTCVarObjects(env, graph, accessor, frame, &p);
  if (r == E00_OK && p.frameChanged) *frame = p.newFrame;
  return r;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

namespace {

// The stored size that (row, column) addresses: a column's entry for a column of 0 or more, else the row's.
int16_t* storedCellSize(Graph& graph, int16_t row, int16_t column) {
  if (column >= 0) {
    VarArray<uint16_t>& stored = graph.look.series.awSeriesSymbol;
    return size_t(column) < stored.size() ? reinterpret_cast<int16_t*>(&stored[size_t(column)]) : nullptr;
  }
  if (row < 0) return nullptr;
  if (row == 0) return &graph.look.fonts.xLabelFont.sizeLimit;
  VarArray<LookSerDepLook>& records = graph.look.series.records;
  if (size_t(row - 1) >= records.size() || !records[size_t(row - 1)].font) return nullptr;
  return &records[size_t(row - 1)].font->sizeLimit;
}

}  // namespace

KxResult GetTableChartCellDimensions(GraphPtr graph, int16_t row, int16_t column, int16_t* size) {
  if (!graph || !size) return E00_INVALID_NULL_ARG;
  const int16_t* stored = storedCellSize(*graph, row, column);
  if (!stored) return E00_RANGE_ERROR;
  *size = *stored;
  return E00_OK;
}

KxResult SetTableChartCellDimensions(GraphPtr graph, int16_t row, int16_t column, int16_t size) {
  if (!graph) return E00_INVALID_NULL_ARG;
  int16_t* stored = storedCellSize(*graph, row, column);
  if (!stored) return E00_RANGE_ERROR;
  *stored = size;
  return E00_OK;
}

void MoveBOOLEAN16ean(int16_t* lookWord, uint16_t* recordWord, int16_t direction) {
  if (!lookWord || !recordWord) return;
  if (direction == 0)
    *lookWord = static_cast<int16_t>(*recordWord);
  else
    *recordWord = static_cast<uint16_t>(*lookWord);
}

void MoveTCBorders(GraphPtr graph, TableBorders* record, int16_t direction) {
  if (!graph || !record) return;
  for (int i = 0; i < kTableRuleCount; ++i)
    MoveBOOLEAN16ean(&graph->tableLook.borders[i].on, &record->on[kBorderRecordWord[i]], direction);
}

void GetTCBorders(GraphPtr graph, TableBorders* record) { MoveTCBorders(graph, record, 1); }

void SetTCBorders(GraphPtr graph, const TableBorders* record) {
  if (!record) return;
  TableBorders copy = *record;
  MoveTCBorders(graph, &copy, 0);
}

uint16_t IsStripeLegal(GraphPtr graph, int16_t index) {
  return graph && isStripe(graph->tableLook, index) ? 1 : 0;
}
