// The legend as a grid of equal cells: the size of a cell, how many columns and rows fit, and where the grid
// lies in the legend box.
#include <algorithm>

#include "draw/cancellation.h"
#include "draw/nominal_text.h"
#include "graph/device_binding.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "legend/legend.h"
#include "legend/name_lines.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr const char* kSampleText = "Wyg TestString Hello XX";  // Its width is the wrap width of the texts.
constexpr int16_t kMinCellWidth = 1000, kMinCellHeight = 300;
constexpr int16_t kMaxSwatchHeight = 950;
constexpr int16_t kEdge = 16000;         // Legend boxes are kept within this of the centre.
constexpr int16_t kVirtualEdge = 16382;  // And within the virtual square when they are fitted to content.

// The outer layout box: the limit of every cell and grid.
int16_t frameWidth(const Graph& graph) {
  return saturate<int16_t>(std::max(1, xWidthOfBox(&graph.layout.superFrame)));
}
int16_t frameHeight(const Graph& graph) {
  return saturate<int16_t>(std::max(1, xHeightOfBox(&graph.layout.superFrame)));
}

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

struct TextSize {
  int16_t width = 0, height = 0;
  // The most lines a text stands on, and how many texts stand on that many.
  uint32_t lines = 0, texts = 0;
};

// A 3D chart's cube is fitted to the room beside its legend by the measure that every device shares, so its
// legend's texts are measured by that measure too, and the legend is as large on every device that lays it
// out: measured by each device's own text, a 3D scatter's cube with long names at 320 by 240 stood 10 pixels
// narrower on cairo than on the bitmap. A text that may break is as wide as its lines by the nominal measure
// by which every device breaks them (nominalTextExtent), and a device answers no less for it; one that may
// not, as long as the faces advance it (faceLength). Other charts measure their legends on the device.
bool measuredAlike(const Graph& graph) { return graph.look.type.engineClass == KX_ENGINE_3D; }

TextSize measure(DrawEnv* env, const Graph& graph, const FontInst* font, const char* text, int limit,
                 uint16_t wrap) {
  if (!text) text = "";
  // A name that breaks keeps its numbers with their words, on lines that the devices would not break the
  // text into themselves: it is measured on those lines.
  String lines;
  const int32_t deviceLimit = vdScaleWidth(env, saturate<int16_t>(limit));
  // Where its names stand on the lines the devices ink within the width its nominal lines took, the text
  // keeps that width, and is as high as those lines, which no device breaks again.
  if (const int16_t inkedWidth = inkedTextWidth(graph); wrap && inkedWidth > 0) {
    lines = onInkedLines(env, *font, text, inkedWidth);
    TextSize size = measure(env, graph, font, lines.c_str(), limit, 0);
    size.width = inkedWidth;
    return size;
  }
  if (wrap) {
    lines = joinedLines(text, nameLines(env, *font, text, deviceLimit));
    text = lines.c_str();
  }
  // On the lines every device breaks it into.
  const uint32_t count = nominalLabelLines(env, *font, text, wrap ? deviceLimit : 0, wrap).count;
  if (measuredAlike(graph)) {
    const NominalExtent e = nominalTextExtent(env, *font, text, wrap ? deviceLimit : 0);
    const int32_t width = wrap ? e.width : faceLength(env, *font, text);
    return {dvScaleWidth(env, saturate<int16_t>(width)), dvScaleHeight(env, saturate<int16_t>(e.height)),
            count, 1};
  }
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, font, text, saturate<uint16_t>(std::max(limit, 1)), wrap, &w, &h);
  // The lines are drawn the line every device shares apart (entryLinePitch): a device whose own line is
  // shorter sets them that much further apart than it measured them.
  uint16_t line = 0;
  Get2DTextMetricsVirtual(env, font, &line, nullptr, nullptr);
  const int32_t pitch = dvScaleHeight(env, saturate<int16_t>(entryLinePitch(env, *font)));
  if (const int32_t measuredLines = line > 0 ? (h + line / 2) / line : 0; measuredLines > 1 && pitch > line)
    h = saturate<uint16_t>(int32_t{h} + (measuredLines - 1) * (pitch - line));
  return {saturate<int16_t>(w), saturate<int16_t>(h), count, 1};
}

void setSwatch(DrawEnv* env, LegendInfo& info, int16_t height) {
  info.swatchHeight = height;
  info.swatchWidth = truncate16(height * GetDeviceAspect(env));
}

int16_t fontSwatchHeight(const LegendInfo& info) {
  return std::min<int16_t>(truncate16(0.8 * info.font->size), kMaxSwatchHeight);
}

// The largest size of the entry texts at a width, each in its own font. Measured once for each font size,
// width and wrap flag of one build of the entries.
KxResult measureEntries(Graph& graph, DrawEnv* env, LegendInfo& info, int limit, uint16_t wrap,
                        bool cancellable, TextSize& largest) {
  for (const LegendInfo::Measured& m : info.measured)
    if (m.valid && m.fontSize == info.font->size && m.limit == limit && m.wrap == wrap) {
      if (cancellable) KX_TRY(checkCancelled(*env));
      largest = {m.width, m.height, m.lines, m.texts};
      return E00_OK;
    }
  largest = {};
  for (int i = 0; i < info.count; ++i) {
    const LegendEntry& entry = info.entries[i];
    const FontInst* font =
        FixupIfLabelWasHilited(&graph, KX_OBJ_LEGEND_TEXT, entry.series, entry.group, info.font);
    if (cancellable) KX_TRY(checkCancelled(*env));
    const TextSize size = measure(env, graph, font, info.labels[i], limit, wrap);
    largest.width = std::max(largest.width, size.width);
    largest.height = std::max(largest.height, size.height);
    if (size.lines > largest.lines) {
      largest.lines = size.lines;
      largest.texts = 0;
    }
    if (size.lines == largest.lines) ++largest.texts;
  }
  LegendInfo::Measured& slot = info.measured[info.nextMeasured++ % std::size(info.measured)];
  slot = {true, info.font->size, limit, wrap, largest.width, largest.height, largest.lines, largest.texts};
  return E00_OK;
}

uint16_t wrapFlag(const LegendInfo& info) { return !info.pieTotal && legendMayWrap() ? 1 : 0; }

// The title and the Total row take height from the grid.
struct Extras {
  int16_t titleWidth = 0, titleHeight = 0, totalRowHeight = 0;
};

Extras measureTitle(DrawEnv* env, Graph& graph, DataAccessor& acc, int width) {
  Extras extras;
  char text[KX_TEXT_SIZE];
  if (!legendTitle(graph, acc, text)) return extras;
  uint16_t w = 0, h = 0;
  measureLegendTitle(env, graph, text, width, &w, &h);
  extras.titleWidth = saturate<int16_t>(w);
  extras.titleHeight = saturate<int16_t>(h + dvScaleHeight(env, 3));
  return extras;
}

// Room for the swatch beside, behind, above or below the text. A cell measured for a given width also keeps
// a little height beside a swatch at its side.
void addSwatchRoom(SwatchPosition p, int sw, int sh, bool forWidth, int& w, int& h) {
  switch (p) {
    case SwatchPosition::left:
    case SwatchPosition::right:
      w += 8 * sw / 3;
      if (forWidth) h = int(h / 0.98);
      break;
    case SwatchPosition::behind:
      w = int(w / 0.98);
      h = int(h / 0.98);
      break;
    case SwatchPosition::above:
    case SwatchPosition::below:
      w = int(w / 0.98);
      h = int(h / 0.99) + 5 * sh / 3;
      break;
  }
}

int16_t atLeastOne(int value) { return saturate<int16_t>(std::max(value, 1)); }

// The height of a line of the legend font by the measure every device shares, virtual units.
int nominalLineHeightOf(DrawEnv* env, const LegendInfo& info) {
  return dvScaleHeight(env, saturate<int16_t>(nominalLineHeight(env, *info.font)));
}

// The room that keeps entries apart where texts break over lines beside their swatch or over it: a cell is
// as high as the tallest text, and two entries one above the other that both stand on that many lines stood
// all their lines evenly spaced, so that a reader could not tell where one name ended and the next began,
// and a device that sets lines a little further apart than they were measured printed the last line of a
// name on the first of the next. Half a line more sets each entry's lines apart from its neighbours', by the
// line every device shares, so that a legend cut to its room is cut alike on every device that lays it out.
// A text on fewer lines than its cell holds stands centred in it with that room about it already; so a
// legend where at most one text stands on the most lines keeps its cells, as does one of names on one line,
// or of a swatch above or below each text, which stands between the texts, and a spectral map's, which shows
// its bands and none of these texts. A placement that finds no room for the space gives it up before it cuts
// the texts further (LegendState::PlacedLines::closeEntries).
int entryGap(DrawEnv* env, const Graph& graph, const LegendInfo& info, const TextSize& texts) {
  const SwatchPosition p = swatchPositionOf(graph);
  const bool besideOrBehind =
      p == SwatchPosition::left || p == SwatchPosition::right || p == SwatchPosition::behind;
  const bool shown = !IsGraphSpecMap(graph.look.type.nGraphType);
  const bool apart = texts.lines > 1 && texts.texts > 1 && !graph.legend.placed.closeEntries;
  return apart && besideOrBehind && shown ? nominalLineHeightOf(env, info) / 2 : 0;
}

}  // namespace

int32_t entryLinePitch(const DrawEnv* env, const FontInst& font) { return nominalLineHeight(env, font); }

int32_t legendGridWidth(int columns, int32_t cellsWidth, int32_t margin) {
  return cellsWidth + margin + 85 * columns + 75;
}

int32_t oneColumnTextRoom(const Graph& graph, const LegendInfo& info, int32_t width) {
  const auto oneColumn = [&](int32_t text) {
    int w = text, h = 0;
    addSwatchRoom(swatchPositionOf(graph), info.swatchWidth, info.swatchHeight, false, w, h);
    return legendGridWidth(1, w, graph.legend.marginX);
  };
  // The cell only grows with its text: the widest text whose legend stands within the width.
  int32_t lo = 0, hi = std::max(width, 0);
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo + 1) / 2;
    if (oneColumn(mid) <= width)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

bool legendTitle(Graph& graph, DataAccessor& acc, char (&text)[KX_TEXT_SIZE]) {
  text[0] = '\0';
  return graph.look.legend.showTitle &&
         AccSummaryItemAsString(acc, text, kItemSeriesTitle, GetGraphLCID(&graph)) == E00_OK && text[0];
}

FontInst& legendTitleFont(Graph& graph) { return graph.look.aWallLabel[kSeriesWallTitle].font; }

void measureLegendTitle(DrawEnv* env, Graph& graph, const char* title, int width, uint16_t* w, uint16_t* h) {
  // The drawing lets the title break at its box's width (its label word is 1), and a text measured without
  // breaking can claim one line where the break rule, which every device shares, takes two.
  Get2DTextSizeVirtual(env, &legendTitleFont(graph), title, saturate<uint16_t>(std::max(width, 1)), 1, w, h);
}

int16_t legendWrapWidth(DrawEnv* env, const Graph& /*graph*/, const LegendInfo& info) {
  // Measured by each device's own text, the sample gave cairo more room than the bitmap and the SVG, and a
  // name that broke over two lines on those stood on one on cairo.
  return dvScaleWidth(env, saturate<int16_t>(faceLength(env, *info.font, kSampleText)));
}

int16_t entryWrapWidth(DrawEnv* env, const Graph& graph, const LegendInfo& info) {
  return graph.legend.placed.wrapWidth > 0 ? graph.legend.placed.wrapWidth
                                           : legendWrapWidth(env, graph, info);
}

int16_t inkedTextWidth(const Graph& graph) {
  return legendMayWrap() && graph.legend.placed.wrapWidth > 0 ? graph.legend.placed.inkedWidth : int16_t{0};
}

int32_t inkedRoom(const DrawEnv* env, int16_t width) { return std::abs(int32_t{vdScaleWidth(env, width)}); }

String onInkedLines(const DrawEnv* env, const FontInst& font, const char* text, int16_t width) {
  return joinedLines(text, inkedNameLines(env, font, text, inkedRoom(env, width)));
}

KxResult legendTextWidth(DrawEnv* env, Graph& graph, LegendInfo& info, int16_t& width) {
  TextSize size;
  KX_TRY(measureEntries(graph, env, info, entryWrapWidth(env, graph, info), wrapFlag(info), true, size));
  width = size.width;
  return E00_OK;
}

KxResult MeasureLegendCell(Graph& graph, DrawEnv* env, LegendInfo& info, int16_t* cellWidth,
                           int16_t* cellHeight) {
  const int16_t wrapWidth = entryWrapWidth(env, graph, info);
  uint16_t lineHeight = 0;
  if (measuredAlike(graph))
    lineHeight = uint16_t(nominalLineHeightOf(env, info));
  else
    Get2DTextMetricsVirtual(env, info.font, &lineHeight, nullptr, nullptr);
  int16_t swatch = fontSwatchHeight(info);
  swatch = std::min<int16_t>(swatch, truncate16(0.8 * lineHeight));
  setSwatch(env, info, swatch);
  const int sw = info.swatchWidth, sh = info.swatchHeight;

  TextSize cell;
  KX_TRY(measureEntries(graph, env, info, wrapWidth, wrapFlag(info), true, cell));
  int w = std::max(cell.width, kMinCellWidth),
      h = std::max(cell.height, kMinCellHeight) + entryGap(env, graph, info, cell);
  if (info.pieTotal) {
    w = std::max<int>(w, info.totalLabelWidth);
    h = std::max<int>(h, info.totalLabelHeight);
    if (showsValues(info)) {
      w += info.totalWidth + 2 * sw / 3;
      h = std::max<int>(h, info.totalHeight);
    }
    if (showsPercents(info)) {
      w += info.percentWidth + 2 * sw / 3;
      h = std::max<int>(h, info.percentHeight);
    }
  }
  addSwatchRoom(swatchPositionOf(graph), sw, sh, false, w, h);
  *cellWidth = atLeastOne(std::min<int>(w, frameWidth(graph)));
  *cellHeight = atLeastOne(std::min<int>(h, frameHeight(graph)));
  return E00_OK;
}

KxResult MeasureLegendCellForWidth(Graph& graph, DrawEnv* env, LegendInfo& info, int16_t* cellWidth,
                                   int16_t* cellHeight, int16_t textWidth) {
  setSwatch(env, info, fontSwatchHeight(info));
  const int sw = info.swatchWidth, sh = info.swatchHeight;
  const SwatchPosition p = swatchPositionOf(graph);
  int limit = textWidth;
  if (p == SwatchPosition::left || p == SwatchPosition::right)
    limit -= 8 * sw / 3;
  else
    limit -= int(2 * limit * 0.01);
  TextSize cell;
  measureEntries(graph, env, info, std::max(limit, 1), wrapFlag(info), false, cell);
  int w = std::max(cell.width, kMinCellWidth),
      h = std::max(cell.height, kMinCellHeight) + entryGap(env, graph, info, cell);
  addSwatchRoom(p, sw, sh, true, w, h);
  *cellWidth = atLeastOne(w);
  *cellHeight = atLeastOne(h);
  return E00_OK;
}

KxResult MeasureLegendGrid(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info,
                           int16_t widthLimit, int16_t heightLimit, int16_t* columns, int16_t* rows,
                           uint32_t* totalWidth, uint32_t* totalHeight) {
  *totalWidth = *totalHeight = 0;
  if (info.count < 1) return E00_OK;
  const int frameW = frameWidth(graph);
  int frameH = frameHeight(graph);
  const int side = 2 * dvScaleWidth(env, 7), topAndBottom = dvScaleHeight(env, 14);
  graph.legend.marginX = saturate<int16_t>(side);
  graph.legend.marginY = saturate<int16_t>(topAndBottom);
  const int availW = widthLimit - side;
  int availH = heightLimit - topAndBottom;

  int16_t cellW = 0, cellH = 0;
  KX_TRY(MeasureLegendCell(graph, env, info, &cellW, &cellH));
  graph.legend.cellWidth = cellW;
  graph.legend.cellHeight = cellH;

  const int count = info.count;
  const int requestedColumns = info.pieTotal ? 1 : *columns;
  int c = 0;
  if (requestedColumns < 1)
    c = std::min(count, std::min(availW, frameW) / cellW);
  else
    c = std::min(requestedColumns, count) < frameW / cellW ? std::min(requestedColumns, count)
                                                           : frameW / cellW;
  c = std::max(c, 1);

  int totalRowHeight = 0;
  if (info.pieTotal) {
    availH -= info.totalLabelHeight;
    totalRowHeight = info.totalLabelHeight;
  }
  const Extras title = measureTitle(env, graph, acc, c * cellW);
  graph.legend.titleHeight = title.titleHeight;
  availH -= title.titleHeight;
  frameH = std::max(frameH - title.titleHeight, 1);

  int r = 0;
  if (*rows < 1)
    r = std::min(std::min(availH, frameH) / cellH, ceilDiv(count, c));
  else
    r = std::min({int(*rows), ceilDiv(count, c), frameH / cellH});
  r = std::max(r, 1);
  if (r * c < count) {
    r = std::max(std::min(ceilDiv(count, c), frameH / cellH), 1);
    if (r * c < count && !info.pieTotal) c = std::max(std::min(ceilDiv(count, r), frameW / cellW), 1);
  }
  *columns = saturate<int16_t>(c);
  *rows = saturate<int16_t>(r);
  *totalWidth = uint32_t(legendGridWidth(c, std::max(c * cellW, int(title.titleWidth)), side));
  *totalHeight = uint32_t(r * cellH + title.titleHeight + totalRowHeight + topAndBottom +
                          r * dvScaleHeight(env, 1) / 2 + 50);
  return E00_OK;
}

KxResult FitLegendGridToBox(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info, Box& box,
                            LegendGrid& grid) {
  grid = {};
  KxResult fits = 1;
  const int margin7x = dvScaleWidth(env, 7), margin7y = dvScaleHeight(env, 7);
  const auto roomAcross = [&] { return xWidthOfBox(&box) + 125 - 2 * margin7x; };
  const auto roomDown = [&] { return xHeightOfBox(&box) + 125 - dvScaleHeight(env, 14); };
  int availW = roomAcross();
  int availH = roomDown();
  int16_t cellW = 0, cellH = 0;
  KX_TRY(MeasureLegendCell(graph, env, info, &cellW, &cellH));
  const int count = info.count;
  int columns = availW / cellW;
  const int requested = info.columns;
  if (requested > 0) {
    int16_t narrowW = 0, narrowH = 0;
    MeasureLegendCellForWidth(graph, env, info, &narrowW, &narrowH, saturate<int16_t>(availW / requested));
    const int c2 = std::min(count, availW / narrowW);
    if (columns <= c2) {
      cellW = narrowW;
      cellH = narrowH;
    }
  }
  columns = std::min(count, availW / cellW);
  if (info.pieTotal) columns = std::min(columns, 1);
  if (columns < 1) {
    fits = 0;
    columns = 1;
    availW = cellW + 1;
    const int excess = box.left + cellW + 2 * margin7x - kEdge;
    if (excess > 0) {
      box.left = saturate<int16_t>(box.left - excess);
      box.right = saturate<int16_t>(box.right - excess);
    }
  }
  int totalRowHeight = 0;
  if (info.pieTotal) {
    availH -= info.totalLabelHeight;
    totalRowHeight = info.totalLabelHeight;
  }
  const Extras title = measureTitle(env, graph, acc, std::max(columns * cellW, availW - 100));
  availH -= title.titleHeight;
  int rows = std::min(availH / cellH, ceilDiv(count, columns));
  if (rows < 1) {
    fits = 0;
    rows = 1;
    const int h = cellH + dvScaleHeight(env, 14) + title.titleHeight + totalRowHeight;
    int bottom = box.top - h;
    if (bottom < -kEdge) {
      bottom = -kEdge;
      box.top = saturate<int16_t>(-kEdge + h);
    }
    box.bottom = saturate<int16_t>(bottom);
    // The row is spaced as the grown box spaces it, so that drawing again gives the same grid.
    availH = roomDown() - totalRowHeight - title.titleHeight;
  }
  grid.columns = saturate<int16_t>(columns);
  grid.rows = saturate<int16_t>(rows);
  grid.cellWidth = cellW;
  grid.cellHeight = cellH;
  grid.padX = saturate<int16_t>((availW - columns * cellW) / (2 * columns));
  grid.padY = saturate<int16_t>((availH - rows * cellH) / (2 * rows));
  grid.origin = {box.left + margin7x, box.top - title.titleHeight - margin7y};
  return fits;
}

KxResult FitLegendGridToStoredLayout(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info,
                                     LegendGrid& grid) {
  grid = {};
  Box& box = graph.look.legend.boxLegend;
  const LegendState& stored = graph.legend;
  const bool storedMargins = stored.marginX > 0 && stored.marginY > 0;
  const int side = storedMargins ? stored.marginX : 2 * dvScaleWidth(env, 7);
  const int topAndBottom = storedMargins ? stored.marginY : 2 * dvScaleHeight(env, 7);
  const int availW = xWidthOfBox(&box) - side;
  int availH = xHeightOfBox(&box) - topAndBottom;
  const int frameW = frameWidth(graph), frameH = frameHeight(graph);

  int16_t cellW = 0, cellH = 0;
  KX_TRY(MeasureLegendCell(graph, env, info, &cellW, &cellH));
  if (stored.cellWidth > 0 && stored.cellHeight > 0) {
    cellW = stored.cellWidth;
    cellH = stored.cellHeight;
  }
  const int count = info.count;
  const int storedColumns = std::max<int>(graph.look.legend.columns, 1);
  int columns =
      std::min(storedColumns, count) < frameW / cellW ? std::min(storedColumns, count) : frameW / cellW;
  columns = std::max(columns, 1);

  int totalRowHeight = 0;
  if (info.pieTotal) {
    availH -= info.totalLabelHeight;
    totalRowHeight = info.totalLabelHeight;
  }
  Extras title;
  if (stored.titleHeight > 0)
    title.titleHeight = stored.titleHeight;
  else
    title = measureTitle(env, graph, acc, columns * cellW);
  availH -= title.titleHeight;

  int rows = std::min(std::max<int>(stored.rows, 1), ceilDiv(count, columns));
  rows = std::max(std::min(rows, frameH / cellH), 1);

  int height = xHeightOfBox(&box), width = xWidthOfBox(&box);
  if (availH < rows * cellH) {
    height = rows * cellH + title.titleHeight + totalRowHeight + topAndBottom;
    grid.padY = 0;
  } else {
    grid.padY = saturate<int16_t>((availH - rows * cellH) / (2 * rows));
  }
  if (availW < columns * cellW) {
    width = std::max<int>(title.titleWidth, columns * cellW) + side;
    grid.padX = 0;
  } else {
    width = std::max<int>(title.titleWidth + side, width);
    grid.padX = saturate<int16_t>((width - side - columns * cellW) / (2 * columns));
  }
  int right = box.left + width, left = box.left;
  if (right > graph.layout.superFrame.right) {
    right = graph.layout.superFrame.right;
    left = right - width;
  }
  int top = box.top, bottom = box.top - height;
  if (bottom < -kEdge) {
    bottom = -kEdge;
    top = bottom + height;
  }
  box = {saturate<int16_t>(left), saturate<int16_t>(top), saturate<int16_t>(right),
         saturate<int16_t>(bottom)};
  grid.columns = saturate<int16_t>(columns);
  grid.rows = saturate<int16_t>(rows);
  grid.cellWidth = cellW;
  grid.cellHeight = cellH;
  grid.origin = {box.left + side / 2, box.top - title.titleHeight - topAndBottom / 2};
  return E00_OK;
}

void WidenLegendBoxToCell(DrawEnv* env, Graph& graph, LegendInfo& info) {
  int16_t cellW = 0, cellH = 0;
  if (MeasureLegendCell(graph, env, info, &cellW, &cellH) != E00_OK) return;
  const LegendState& stored = graph.legend;
  // A laid-out legend keeps the cell it was laid out with, as its grid does, so that a device that sets
  // the texts wider, or breaks them elsewhere, draws the legend in the box the layout gave it.
  if (stored.laidOut && stored.cellWidth > 0 && stored.cellHeight > 0) cellW = stored.cellWidth;
  const bool storedMargins = stored.marginX > 0 && stored.marginY > 0;
  const int side = storedMargins ? stored.marginX : 2 * dvScaleWidth(env, 7);
  Box& box = graph.look.legend.boxLegend;
  if (xWidthOfBox(&box) < cellW + side) box.right = saturate<int16_t>(box.left + cellW + side);
}

}  // namespace kx

using namespace kx;

KxResult AdjustLegendRatio(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, LegendInfo* info) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !info) return E00_OK;
  Box& box = graph->look.legend.boxLegend;
  uint32_t w = 0, h = 0;
  int16_t columns = graph->look.legend.columns, rows = graph->legend.rows;
  if (MeasureLegendGrid(env, *graph, *accessor, *info, saturate<int16_t>(xWidthOfBox(&box)),
                        saturate<int16_t>(xHeightOfBox(&box)), &columns, &rows, &w, &h) != E00_OK)
    return E00_OK;
  graph->look.legend.columns = columns;
  graph->legend.rows = rows;
  const int width = int(std::min<uint32_t>(w, 2 * kVirtualEdge)),
            height = int(std::min<uint32_t>(h, 2 * kVirtualEdge));
  int right = box.left + width;
  if (right > kVirtualEdge) {
    right = kVirtualEdge;
    box.left = saturate<int16_t>(std::max(kVirtualEdge - width, -int(kVirtualEdge)));
  } else {
    right = std::max(right, -int(kVirtualEdge));
  }
  box.right = saturate<int16_t>(right);
  const int bottom = box.top - height;
  if (bottom < -kVirtualEdge) {
    box.bottom = -kVirtualEdge;
    box.top = saturate<int16_t>(std::min(-kVirtualEdge + height, int(kVirtualEdge)));
  } else {
    box.bottom = saturate<int16_t>(bottom);
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult GetLegendLayoutInformation(DrawEnv* env, GraphPtr graph, Box* box, int16_t* cellWidth,
                                    int16_t* cellHeight, int16_t* marginWidth, int16_t* marginHeight,
                                    Point* origin) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !box || !cellWidth || !cellHeight || !marginWidth || !marginHeight || !origin)
    return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  // What a layout that fails or is cancelled leaves.
  *cellWidth = *cellHeight = *marginWidth = *marginHeight = 0;
  *origin = {};
  const Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  KxResult result = AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, acc.get(), &g.storage);
  if (result != E00_OK) return result;
  LegendInfo info;
  const ScopeExit release([&] {
    FreeLegendEntries(g, info);
    AccUnBindPath(&g.look, &g.dataLook, acc.get(), &g.storage);
  });
  result = BuildLegendEntries(env, g, *acc, info, 1, LaterPieces::dropped);
  if (result != E00_OK) return result;
  LegendGrid grid;
  if (info.count > 0) {
    result = FitLegendGridToBox(env, g, *acc, info, *box, grid);
    if (result == E00_USER_BREAK) return result;
  } else {
    // Nothing to list: an empty grid where the first cell would start.
    grid.origin = {box->left + dvScaleWidth(env, 7), box->top - dvScaleHeight(env, 7)};
  }
  *cellWidth = saturate<int16_t>(grid.cellWidth + 2 * grid.padX);
  *cellHeight = saturate<int16_t>(grid.cellHeight + 2 * grid.padY);
  *marginWidth = dvScaleWidth(env, 6);
  *marginHeight = dvScaleHeight(env, 6);
  *origin = grid.origin;
  return result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
