// The table chart: one row per series, one column per group, a header row of group labels, a header column
// of series labels and a corner. Cells are striped with the series colours, ruled by sixteen border
// switches and sized from their texts, growing the table within the virtual square, or by sharing the frame
// with their fonts shrunk to fit.
#include "charts/table/table_chart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/access/look_arrays.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int16_t kNoItem = -3;
constexpr int32_t kVirtualEdge = 16384;  // a table grows only inside the virtual square
constexpr LineInst kNoOutline{.color = {.colorIndex = KX_COLOR_INDEX_NONE, .opacity = 0},
                              .glow = kDefaultGlow};
constexpr LineInst kFallbackLine = thinLine();
constexpr AreaInst kFallbackArea = solidArea();

// ---- The grid ----

// One cell's text, fetched once for a drawing.
struct CellText {
  String text;
  uint16_t id = KX_OBJ_NONE;
  bool present = false;
};

// Everything one drawing of a table works with.
struct Table {
  DrawEnv& env;
  Graph& graph;
  DataAccessor& acc;
  TCVarParams& p;
  int n, m;  // series and groups: rows 1 to n, columns 1 to m
  Vector<CellText> texts;
  Vector<double> rowSize, colSize;
  Vector<int32_t> rowOff, colOff;  // running sums, rounded: n + 2 and m + 2 entries
  Box box{};

  const TCLook& look() const { return graph.tableLook; }
  CellText& text(int row, int column) { return texts[size_t(column) * (n + 1) + row]; }
  // The cell's box, top above bottom.
  Box cellBox(int row, int column) const {
    return {truncate16(double(box.left) + colOff[column]), truncate16(double(box.top) - rowOff[row]),
            truncate16(double(box.left) + colOff[column + 1]), truncate16(double(box.top) - rowOff[row + 1])};
  }
  int16_t x(int column) const { return truncate16(double(box.left) + colOff[column]); }
  int16_t y(int row) const { return truncate16(double(box.top) - rowOff[row]); }
};

// Offsets of every boundary, summed in order and rounded half away from zero.
void runningSums(const Vector<double>& sizes, Vector<int32_t>& offsets) {
  offsets.assign(sizes.size() + 1, 0);
  double sum = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    sum += sizes[i];
    offsets[i + 1] = roundTo<int32_t>(sum);
  }
}

// ---- Cells ----

// The cell's font and fit record; answers its stripe, or -1 for a label cell without stripe looks.
int GetTableCellFont(const Table& t, int row, int column, FontInst*& font, MarginRecord*& fit) {
  const TCLook& table = t.look();
  const TCVarParams& p = t.p;
  const bool marker = IsMarkerCell(table, row, column);
  if (row == 0 && column == 0) {
    font = p.cornerFont, fit = p.cornerFit;
    return -1;
  }
  if (row == 0 || column == 0) {
    const bool groupRow = row == 0;
    const StripeDirection along = groupRow ? StripeDirection::alongColumns : StripeDirection::alongRows;
    fit = marker ? p.markerLabelFitPtr : groupRow ? p.groupLabelFit : p.seriesLabelFit;
    if (table.stripeHeaders && table.stripeDirection == along) {
      const int stripe = GetStripeNumber(table, row - 1, column - 1);
      font = p.stripeFonts[stripe];
      return stripe;
    }
    font = groupRow ? p.groupLabelFont : p.seriesLabelFont;
    return -1;
  }
  const int stripe = GetStripeNumber(table, row - 1, column - 1);
  font = p.stripeFonts[stripe];
  fit = p.stripeFits[stripe];
  return stripe;
}

// The cell's text through the accessor; false when it has none.
bool GetTableCellData(DataAccessor& acc, const uint16_t (&ids)[kTableIdCount], int row, int column,
                      char (&text)[KX_TEXT_SIZE], uint16_t& id, uint32_t lcid) {
  text[0] = '\0';
  Result r = E00_OK;
  if (row == 0 && column == 0) {
    id = ids[kIdCornerText];
    r = AccSummaryItemAsString(acc, text, 3, lcid);
  } else if (row == 0) {
    id = ids[kIdGroupText];
    r = AccSetCurGroups(acc, VisibleGroup(column - 1));
    if (r == E00_OK) r = AccGroupsItemAsString(acc, text, 0, lcid);
  } else if (column == 0) {
    id = ids[kIdSeriesText];
    r = AccSetCurSeries(acc, VisibleSeries(row - 1));
    if (r == E00_OK) r = AccSeriesItemAsString(acc, text, 0, lcid);
  } else {
    id = ids[kIdDataText];
    r = AccSetCurNode(acc, VisibleSeries(row - 1), VisibleGroup(column - 1));
    if (r == E00_OK) r = AccQDItemAsString(acc, text, 0, lcid);
  }
  text[KX_TEXT_SIZE - 1] = '\0';
  return r == E00_OK;
}

Result fetchTexts(Table& t) {
  t.texts.resize(size_t(t.n + 1) * (t.m + 1));
  const uint32_t lcid = GetGraphLCID(&t.graph);
  char buffer[KX_TEXT_SIZE];
  for (int column = 0; column <= t.m; ++column)
    for (int row = 0; row <= t.n; ++row) {
      CellText& cell = t.text(row, column);
      cell.present = GetTableCellData(t.acc, t.p.ids, row, column, buffer, cell.id, lcid);
      if (cell.present) cell.text = buffer;
    }
  return E00_OK;
}

struct CellSizes {
  int16_t measuredW = 0, measuredH = 0, estimatedW = 0, estimatedH = 0;
};

CellSizes GetSizeData(Table& t, int row, int column) {
  CellSizes out;
  const CellText& cell = t.text(row, column);
  if (!cell.present) return out;
  FontInst* font = nullptr;
  MarginRecord* fit = nullptr;
  GetTableCellFont(t, row, column, font, fit);
  if (fit->autofit == 0 && t.env.exactTextMeasuring) {
    Get1LabelDimensions(&t.env, cell.text.c_str(), font, &out.measuredW, &out.measuredH);
  } else {
    uint16_t w = 0, h = 0;
    Fast1DimEstimate(cell.text.c_str(), &t.graph.look.fonts.titleFont, &w, &h);
    out.estimatedW = saturate<int16_t>(w), out.estimatedH = saturate<int16_t>(h);
  }
  UnConstrainSizes(&out.measuredW, &out.measuredH, fit, 1);
  UnConstrainSizes(&out.estimatedW, &out.estimatedH, fit, 1);
  return out;
}

// ---- Sizing ----

// The stored size of a row: the header row's in the corner font, a data row's in its series' look record.
int16_t* storedRowSize(Table& t, int row) {
  if (row == 0) return &t.p.cornerFont->sizeLimit;
  VarArray<LookSerDepLook>& records = t.graph.look.series.records;
  if (size_t(row - 1) >= records.size() || !records[size_t(row - 1)].font) return nullptr;
  return &records[size_t(row - 1)].font->sizeLimit;
}

enum class Fitted { yes, restart };

// One dimension's share of the box: the sizes, then where its far edge goes.
struct Dimension {
  Vector<double> weight, minimum;
};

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
Fitted sizeDimension(Table& t, const Direction& d, Dimension& dim, Vector<double>& sizes, bool lastTry) {
  const int count = int(sizes.size());
  const double length = d.sign * (double(t.box.*d.farEdge) - t.box.*d.nearEdge);
  const double shortfall = AllocUniSpace(length, count, dim.weight.data(), dim.minimum.data(), sizes.data());
  if (t.p.*d.anchored) {
    // The header stands before the anchor; the other cells share its size.
    t.box.*d.nearEdge = truncate16(double(t.p.*d.anchor) - d.sign * sizes[0]);
    const double grow = std::trunc(sizes[0] / std::max(count - 1, 1));
    for (int i = 1; i < count; ++i) sizes[size_t(i)] += grow;
    t.p.frameChanged = 1;
  }
  if (shortfall == 0) return Fitted::yes;
  const double far = double(t.box.*d.farEdge) + d.sign * shortfall;
  if (std::abs(far) < kVirtualEdge) {
    t.box.*d.farEdge = truncate16(far);
    t.p.frameChanged = 1;
    return Fitted::yes;
  }
  if (!lastTry) return Fitted::restart;
  const Vector<double> none(sizes.size(), 0.0);
  if (AllocUniSpace(length, count, dim.weight.data(), none.data(), sizes.data()) != 0)
    std::fill(sizes.begin(), sizes.end(), length / count);
  return Fitted::yes;
}

Result AllocFrameSpace(Table& t) {
  Graph& graph = t.graph;
  // The column sizes live in the character-marker array, entries 0 to m.
  if (BindMarkerSymbols(graph, t.m + 1) != E00_OK) return E00_MEM_ERROR;
  VarArray<uint16_t>& stored = graph.look.series.awSeriesSymbol;
  t.rowSize.assign(size_t(t.n) + 1, 0.0);
  t.colSize.assign(size_t(t.m) + 1, 0.0);
  const Box start = t.box;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const bool lastTry = attempt == 1;
    t.box = start;
    t.p.frameChanged = 0;
    Dimension rows{Vector<double>(size_t(t.n) + 1, 0.0), Vector<double>(size_t(t.n) + 1, 0.0)};
    Dimension cols{Vector<double>(size_t(t.m) + 1, 0.0), Vector<double>(size_t(t.m) + 1, 0.0)};
    for (int column = 0; column <= t.m; ++column)
      for (int row = 0; row <= t.n; ++row) {
        const CellSizes s = GetSizeData(t, row, column);
        cols.minimum[column] = std::max<double>(cols.minimum[column], s.measuredW);
        cols.weight[column] = std::max<double>(cols.weight[column], s.estimatedW);
        rows.minimum[row] = std::max<double>(rows.minimum[row], s.measuredH);
        rows.weight[row] = std::max<double>(rows.weight[row], s.estimatedH);
      }
    const TCLook& table = t.look();
    if (table.colSizing == TableSizing::stored)
      for (int c = 0; c <= t.m; ++c) cols.weight[c] = stored[size_t(c)], cols.minimum[c] = 0;
    if (table.rowSizing == TableSizing::stored)
      for (int r = 0; r <= t.n; ++r) {
        if (const int16_t* size = storedRowSize(t, r)) rows.weight[r] = *size;
        rows.minimum[r] = 0;
      }
    if (table.colSizing == TableSizing::uniform) {
      ForceUniform(t.m + 1, cols.minimum.data());
      ForceUniform(t.m + 1, cols.weight.data());
    }
    if (table.rowSizing == TableSizing::uniform) {
      ForceUniform(t.n + 1, rows.minimum.data());
      ForceUniform(t.n + 1, rows.weight.data());
    }
    if (table.colSizing != TableSizing::stored)
      for (int c = 0; c <= t.m; ++c) stored[size_t(c)] = saturate<uint16_t>(cols.weight[c]);
    if (table.rowSizing != TableSizing::stored)
      for (int r = 0; r <= t.n; ++r)
        if (int16_t* size = storedRowSize(t, r)) *size = saturate<int16_t>(rows.weight[r]);
    if (sizeDimension(t, kRows, rows, t.rowSize, lastTry) == Fitted::yes &&
        sizeDimension(t, kColumns, cols, t.colSize, lastTry) == Fitted::yes)
      break;
    // The table cannot grow inside the virtual square: its cells share the frame from now on.
    graph.tableLook.cellFit.autofit = 1;
  }
  runningSums(t.rowSize, t.rowOff);
  runningSums(t.colSize, t.colOff);
  return E00_OK;
}

// Every autofit cell's font ends at the smallest size at which each of its texts fits its box.
void SetAutoTableFonts(Table& t) {
  if (!t.env.exactTextMeasuring) return;
  for (int pass = 0; pass < 2; ++pass)
    for (int column = 0; column <= t.m; ++column)
      for (int row = 0; row <= t.n; ++row) {
        FontInst* font = nullptr;
        MarginRecord* fit = nullptr;
        GetTableCellFont(t, row, column, font, fit);
        if (!fit->autofit) continue;
        if (pass == 0) {
          font->size = 10000;
          continue;
        }
        const CellText& cell = t.text(row, column);
        if (!cell.present) continue;
        int16_t w = truncate16(double(t.colOff[column + 1]) - t.colOff[column]);
        int16_t h = truncate16(double(t.rowOff[row + 1]) - t.rowOff[row]);
        ConstrainSizes(&w, &h, fit, 1);
        FontInst probe = *font;
        uint16_t bw = saturate<uint16_t>(w), bh = saturate<uint16_t>(h);
        Find1LabelBestFit(&t.env, cell.text.c_str(), &probe, &bw, &bh);
        font->size = std::min(font->size, probe.size);
      }
}

// ---- Drawing ----

Result DrawLineControl(DrawEnv& env, const LineInst& line, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                       uint16_t id, int16_t on) {
  if (!on) return E00_OK;
  return DrawLine(&env, &line, x1, y1, x2, y2, id, kNoItem, kNoItem, nullptr, 0);
}

template <class Ptr, class Inst>
const Inst* entryOf(const VarArray<Ptr>* array, long index, const Inst& fallback) {
  if (!array || array->empty()) return &fallback;
  const auto& entry = (*array)[size_t(index % long(array->size()))];
  return entry ? entry.get() : &fallback;
}

Result drawBackgrounds(Table& t) {
  const TCLook& table = t.look();
  Look& look = t.graph.look;
  const uint16_t* ids = t.p.ids;
  for (int s = 1; s <= t.n; ++s)
    for (int g = 1; g <= t.m; ++g) {
      const Box c = t.cellBox(s, g);
      const AreaInst* fill = entryOf(t.p.stripeAreas, GetStripeNumber(table, s - 1, g - 1), kFallbackArea);
      KX_TRY(DrawRect(&t.env, fill, &kNoOutline, c.left, c.top, c.right, c.bottom, ids[kIdCellBack],
                      int16_t(s - 1), int16_t(g - 1), nullptr, 0));
    }
  const int16_t L = t.box.left, T = t.box.top, R = t.box.right, B = t.box.bottom;
  const int16_t Lw = t.x(1), Th = t.y(1);
  const bool rowsStriped = table.stripeDirection == StripeDirection::alongRows && table.stripeHeaders;
  const bool colsStriped = table.stripeDirection == StripeDirection::alongColumns && table.stripeHeaders;
  if (!rowsStriped)
    KX_TRY(DrawRect(&t.env, &areaSlot(look, AreaSlot(t.p.seriesColumnAreaSlot)), &kNoOutline, L, Th, Lw, B,
                    ids[kIdSeriesColumnBack], kNoItem, kNoItem, nullptr, 0));
  if (!colsStriped)
    KX_TRY(DrawRect(&t.env, &areaSlot(look, AreaSlot(t.p.groupRowAreaSlot)), &kNoOutline, Lw, T, R, Th,
                    ids[kIdGroupRowBack], kNoItem, kNoItem, nullptr, 0));
  KX_TRY(DrawRect(&t.env, &areaSlot(look, AreaSlot(t.p.cornerAreaSlot)), &kNoOutline, L, T, Lw, Th,
                  ids[kIdCornerBack], kNoItem, kNoItem, nullptr, 0));
  if (!table.stripeWidth || !table.stripeCount) return E00_OK;
  if (colsStriped)
    for (int g = 1; g <= t.m; ++g) {
      const Box c = t.cellBox(0, g);
      KX_TRY(DrawRect(&t.env, entryOf(t.p.stripeAreas, GetStripeNumber(table, 0, g - 1), kFallbackArea),
                      &kNoOutline, c.left, c.top, c.right, c.bottom, ids[kIdCellBack], kNoItem,
                      int16_t(g - 1), nullptr, 0));
    }
  if (rowsStriped)
    for (int s = 1; s <= t.n; ++s) {
      const Box c = t.cellBox(s, 0);
      KX_TRY(DrawRect(&t.env, entryOf(t.p.stripeAreas, GetStripeNumber(table, s - 1, 0), kFallbackArea),
                      &kNoOutline, c.left, c.top, c.right, c.bottom, ids[kIdCellBack], int16_t(s - 1),
                      kNoItem, nullptr, 0));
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
  const LineInst& line = lineSlot(t.graph.look, LineSlot::tableGrid);
  const uint16_t rowId = t.p.ids[kIdRowLines], columnId = t.p.ids[kIdColumnLines];
  const int16_t L = t.box.left, T = t.box.top, R = t.box.right, B = t.box.bottom;
  const int16_t Lw = t.x(1), Th = t.y(1);
  for (int s = 2; s <= t.n; ++s) {
    const int16_t y = t.y(s);
    KX_TRY(DrawLineControl(t.env, line, Lw, y, R, y, rowId, table.borders[kRuleDataRows].on));
    KX_TRY(DrawLineControl(t.env, line, L, y, Lw, y, rowId, table.borders[kRuleBetweenSeriesLabels].on));
  }
  for (int g = 2; g <= t.m; ++g) {
    const int16_t x = t.x(g);
    KX_TRY(DrawLineControl(t.env, line, x, Th, x, B, columnId, table.borders[kRuleDataColumns].on));
    KX_TRY(DrawLineControl(t.env, line, x, T, x, Th, columnId, table.borders[kRuleBetweenGroupLabels].on));
  }
  // Separators follow every k data rows or columns whatever the switches.
  if (const int k = table.separatorInterval; k > 0 && table.stripeDirection != StripeDirection::none) {
    if (table.stripeDirection == StripeDirection::alongColumns)
      for (int g = k; g < t.m; g += k)
        KX_TRY(
            DrawLine(&t.env, &line, t.x(g + 1), Th, t.x(g + 1), B, columnId, kNoItem, kNoItem, nullptr, 0));
    else
      for (int s = k; s < t.n; s += k)
        KX_TRY(DrawLine(&t.env, &line, Lw, t.y(s + 1), R, t.y(s + 1), rowId, kNoItem, kNoItem, nullptr, 0));
  }
  const int16_t xs[] = {L, Lw, R}, ys[] = {T, Th, B};
  for (const BorderEdge& e : kOuterEdges)
    KX_TRY(DrawLineControl(t.env, line, xs[e.x1], ys[e.y1], xs[e.x2], ys[e.y2], KX_OBJ_NONE,
                           table.borders[e.rule].on));
  return E00_OK;
}

Result drawMarker(Table& t, int row, int column, const Box& cell) {
  Box box = cell;
  ConstrainBox(&box, t.p.markerFitPtr);
  const TCVarParams& p = t.p;
  if (column == 0) {
    const int16_t series = AccSeriesCon2Abs(t.acc, VisibleSeries(row - 1)).id();
    uint16_t shape = GetQDRShape(&t.graph, series, kNoItem);
    if (!shape) shape = 1;
    const long entry = long(series) * (p.markerStep + 1);
    return DrawMarkerSquare(&t.env, &t.graph, shape,
                            const_cast<AreaInst*>(entryOf(p.markerAreas, entry, kFallbackArea)),
                            const_cast<LineInst*>(entryOf(p.markerLines, entry, kFallbackLine)), &box,
                            p.ids[kIdMarker], series, kNoItem, nullptr, 0);
  }
  // A group's marker takes the looks of the entry of its column.
  const int16_t group = int16_t(column - 1);
  uint16_t shape = GetQDRShape(&t.graph, group, kNoItem);
  if (!shape) shape = 1;
  return DrawMarkerSquare(&t.env, &t.graph, shape,
                          const_cast<AreaInst*>(entryOf(p.markerAreas, group, kFallbackArea)),
                          const_cast<LineInst*>(entryOf(p.markerLines, group, kFallbackLine)), &box,
                          p.ids[kIdMarker], kNoItem, group, nullptr, 0);
}

Result drawTexts(Table& t) {
  for (int column = 0; column <= t.m; ++column)
    for (int row = 0; row <= t.n; ++row) {
      CellText& cell = t.text(row, column);
      const Box whole = t.cellBox(row, column);
      if (cell.present) {
        FontInst* font = nullptr;
        MarginRecord* fit = nullptr;
        GetTableCellFont(t, row, column, font, fit);
        Box box = whole;
        ConstrainBox(&box, fit);
        KX_TRY(DrawLabel(&t.env, font, &box, cell.text.c_str(), cell.id, int16_t(row - 1),
                         int16_t(column - 1), nullptr, 0));
      }
      if (IsMarkerCell(t.look(), row, column)) KX_TRY(drawMarker(t, row, column, whole));
    }
  return E00_OK;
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

int GetStripeNumber(const TCLook& table, int row, int column) {
  const int width = std::max<int>(table.stripeWidth, 1), count = std::max<int>(table.stripeCount, 1);
  switch (table.stripeDirection) {
    case StripeDirection::alongRows: return (row / width) % count;
    case StripeDirection::alongColumns: return (column / width) % count;
    default: return 0;
  }
}

bool IsMarkerCell(const TCLook& table, int row, int column) {
  return (column == 0 && row >= 1 && table.seriesLabelMarkers) ||
         (row == 0 && column >= 1 && table.groupLabelMarkers);
}

double AllocUniSpace(double length, int count, double* weights, const double* minimums, double* sizes) {
  double fixed = 0, variable = 0, W = 0;
  for (int i = 0; i < count; ++i) {
    sizes[i] = minimums[i];
    (weights[i] < 1 ? fixed : variable) += minimums[i];
    W += weights[i];
  }
  const double spare = length - fixed - variable;
  if (spare < 0 || (spare > 0 && W == 0)) return -spare;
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

void ForceUniform(int count, double* sizes) {
  double top = 0;
  for (int i = 1; i < count; ++i) top = std::max(top, sizes[i]);
  for (int i = 1; i < count; ++i) sizes[i] = top;
}

Result DrawTCVarObjects(DrawEnv& env, Graph& graph, DataAccessor& acc, Box& frame, TCVarParams& params) {
  const int n = AccSeriesCount(acc), m = AccGroupsCount(acc);
  if (n < 1 || m < 1) return E00_OK;
  KX_TRY(BindColors(graph, graph.tableLook.stripeCount));
  KX_TRY(BindSerDepLook(graph.look, graph.tableLook.stripeCount));
  Table t{env, graph, acc, params, n, m};
  t.box = frame;
  if (params.useFrameFit) ConstrainBox(&t.box, &params.frameFit);
  KX_TRY(fetchTexts(t));
  KX_TRY(AllocFrameSpace(t));
  if (params.frameChanged) params.newFrame = widenedBack(t.box, params.frameFit);
  if (params.useFrameFit) {
    const Box& f = params.frameChanged ? params.newFrame : frame;
    Look& look = graph.look;
    KX_TRY(DrawRect(&env, &areaSlot(look, AreaSlot(params.frameAreaSlot)),
                    &lineSlot(look, LineSlot(params.frameLineSlot)), f.left, f.top, f.right, f.bottom,
                    params.frameObject, kNoItem, kNoItem, nullptr, 0));
  }
  if (graph.tableLook.autoFonts) SetAutoTableFonts(t);
  KX_TRY(drawBackgrounds(t));
  KX_TRY(drawRules(t));
  return drawTexts(t);
}

}  // namespace kx

using namespace kx;

namespace kx {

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
  for (int i = 0; i < kTableIdCount; ++i) p.ids[i] = uint16_t(KX_OBJ_TABLE_COLUMN_RULE + i);
  p.frameObject = KX_OBJ_PLOT_FRAME;
  p.frameAreaSlot = uint16_t(AreaSlot::frame);
  p.frameLineSlot = uint16_t(LineSlot::frame);
  p.stripeAreas = p.markerAreas = &look.series.apSeriesArea;
  p.markerLines = &look.series.lines;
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

KxResult DrawTableChart(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Box* frame) try {
  if (!env || !graph || !accessor || !frame) return E00_INVALID_NULL_ARG;
  Graph& G = *graph;
  if (G.tableLook.stripeCount < 1) G.tableLook.stripeCount = 1;
  if (AccSeriesCount(*accessor) < 1 || AccGroupsCount(*accessor) < 1) return E00_OK;
  Vector<FontInst*> fonts;
  Vector<MarginRecord*> fits;
  TCVarParams p;
  KX_TRY(TableChartParams(G, p, fonts, fits));
  const Result r = DrawTCVarObjects(*env, G, *accessor, *frame, p);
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

void GetTCBorders(GraphPtr graph, TableBorders* record) {
  if (graph && record) CopyBordersToRecord(graph->tableLook, *record);
}

void SetTCBorders(GraphPtr graph, const TableBorders* record) {
  if (graph && record) CopyBordersFromRecord(graph->tableLook, *record);
}

uint16_t IsStripeLegal(GraphPtr graph, int16_t index) {
  return graph && isStripe(graph->tableLook, index) ? 1 : 0;
}
