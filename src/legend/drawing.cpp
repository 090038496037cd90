// The legend drawer: frame, title, one swatch and text per entry, the pie's Total row and the chevrons that
// say more entries lie beyond the box.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "draw/draw.h"
#include "draw/generic/paragraph.h"
#include "draw/generic/wrap.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "graph/device_binding.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "legend/legend.h"
#include "legend/name_lines.h"
#include "runtime/numeric.h"
#include "runtime/result.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int16_t kTotalRowGap = 240;    // Below the last entry.
constexpr int16_t kTotalRuleRise = 140;  // The rule above the Total row.

// Vertical alignment of the entry texts by swatch position.
constexpr uint16_t kCentred = 1;
constexpr uint16_t kTextAlignment[] = {kCentred, kCentred, kCentred, 0, 2};

Box boxAt(int x, int y, int left, int top, int right, int bottom) {
  return {saturate<int16_t>(x + left), saturate<int16_t>(y + top), saturate<int16_t>(x + right),
          saturate<int16_t>(y + bottom)};
}

// Where the swatch and the text of a cell lie, from its bottom-left corner.
struct CellLayout {
  int swatch[4], text[4];
  int xOffset;
};

CellLayout cellLayout(SwatchPosition p, int W, int H, int sw, int sh, int padX) {
  const int t = int(0.99 * H), b = int(0.01 * H), m = (t + b) / 2;
  const int l1 = int(0.01 * W), r99 = int(0.99 * W);
  switch (p) {
    case SwatchPosition::right:
      return {{W - sw / 3 - sw, m + sh / 2, W - sw / 3, m - sh / 2},
              {2 * sw / 3 - sw / 4, t, W - sw / 3 - sw - 2 * sw / 3, b},
              2 * padX};
    case SwatchPosition::behind:
      return {{W / 2 - sw / 2, H / 2 + sh / 2, W / 2 + sw / 2, H / 2 - sh / 2}, {l1, t, r99, b}, padX};
    case SwatchPosition::above:
      return {{W / 2 - sw / 2, H - sh / 3, W / 2 + sw / 2, H - sh / 3 - sh},
              {l1, H - sh / 3 - sh - sh / 3, r99, int(0.04 * H)},
              padX};
    case SwatchPosition::below:
      return {
          {W / 2 - sw / 2, sh / 3 + sh, W / 2 + sw / 2, sh / 3}, {l1, t, r99, sh / 3 + sh + sh / 3}, padX};
    case SwatchPosition::left:
    default:
      return {{sw / 3, m + sh / 2, sw + sw / 3, m - sh / 2},
              {sw + sw / 3 + 2 * sw / 3, t, W - 2 * sw / 3 + sw / 4, b},
              0};
  }
}

// The extra data of a legend text: its device rectangle, and whether it wraps.
LabelPlacement placementOf(DrawEnv* env, const Box& box, uint16_t wrap) {
  Rect device;
  xBoxToRect(&device, &box);
  vdRect(env, &device);
  return {{device.left, device.top}, device, wrap, 0};
}

KxResult drawText(DrawEnv* env, FontInst* font, const Box& box, const char* text, uint16_t object,
                  int16_t series, int16_t group, uint16_t wrap, uint16_t vAlign, uint16_t hAlign) {
  const ScopedValue keepV(font->vAlign, vAlign);
  const ScopedValue keepH(font->hAlign, hAlign);
  LabelPlacement placement = placementOf(env, box, wrap);
  placement.linePitch = saturate<uint16_t>(entryLinePitch(env, *font));
  return DrawLabel(env, font, &box, text ? text : "", object, series, group, &placement, sizeof placement);
}

// The formatted value and share of a pie's series row.
struct PieColumns {
  char value[KX_TEXT_SIZE] = {}, percent[KX_TEXT_SIZE] = {};
};

PieColumns pieColumnsOf(Graph& graph, DataAccessor& acc, LegendInfo& info, int row) {
  PieColumns columns;
  selectAbsoluteSeries(acc, AccLegendSeriesCon2Abs(acc, row));
  selectGroup(acc, VisibleGroup(0));
  double value = 0;
  if (AccQDItemAsReal(acc, &value, 0) != E00_OK) value = 0;
  const uint32_t lcid = GetGraphLCID(&graph);
  const double share = info.total > 0 ? value / info.total : 0;
  StdFormat(share, &info.percentFormat, 12, columns.percent, lcid);
  AxisDataRecord& y1 = graph.dataLook.dataY1;
  StdFormat(value, &y1.fmtDataText, y1.nDataTextFormat, columns.value, lcid);
  return columns;
}

// The value and percent columns, right-aligned in the text box; recorded nowhere.
void drawPieColumns(DrawEnv* env, LegendInfo& info, const Box& textBox, const char* value,
                    const char* percent, uint16_t vAlign) {
  const int sw = info.swatchWidth;
  if (showsPercents(info))
    drawText(env, info.font, textBox, percent, KX_OBJ_NONE, KX_ALL, KX_ALL, 0, vAlign, KX_TEXT_RIGHT);
  if (showsValues(info)) {
    Box valueBox = textBox;
    if (showsPercents(info))
      valueBox.right = saturate<int16_t>(valueBox.right - info.percentWidth - 2 * sw / 3);
    drawText(env, info.font, valueBox, value, KX_OBJ_NONE, KX_ALL, KX_ALL, 0, vAlign, KX_TEXT_RIGHT);
  }
}

// The graph's own swatch looks, whose colours a caller changes until this goes.
struct SwatchLooksForAMoment {
  AreaInst& area;
  LineInst& border;
  const ColorInst areaColor, borderColor;

  explicit SwatchLooksForAMoment(Graph& graph)
      : area(graph.qualityInfo.arOutline),
        border(graph.qualityInfo.markerLine),
        areaColor(area.color),
        borderColor(border.color) {}
  ~SwatchLooksForAMoment() {
    area.color = areaColor;
    border.color = borderColor;
  }
  SwatchLooksForAMoment(const SwatchLooksForAMoment&) = delete;
  SwatchLooksForAMoment& operator=(const SwatchLooksForAMoment&) = delete;
};

// A split-marker or host row's swatch: the graph's own swatch looks in the row's colour and without an
// outline, for the moment of the call, so that its detection node names looks that outlive the drawing.
KxResult drawColouredSwatch(DrawEnv* env, Graph& graph, uint16_t shape, RGB16 color, const Box& box,
                            const LegendEntry& entry) {
  const SwatchLooksForAMoment looks(graph);
  AreaInst& area = looks.area;
  LineInst& border = looks.border;
  setRgb(area.color, color);
  border.color.colorIndex = KX_COLOR_INDEX_NONE;
  return DrawMarker(env, &graph, nullptr, shape, &area, &border, &box, entry.object, entry.series,
                    entry.group, nullptr, 0);
}

RGB16 rowColor(const Graph& graph, const LegendEntry& entry) {
  if (entry.object == KX_OBJ_SPLIT_MARKER) {
    if (const SplitMarker* marker = graph.splitMarkers.items.find(entry.series))
      return {marker->red, marker->green, marker->blue};
  } else if (const ExtraLegendItem* item = graph.legend.extraItems.find(entry.series)) {
    return {item->red, item->green, item->blue};
  }
  return {};
}

// Lays the entries out in the box, or again as the stored layout has them.
KxResult fitLegendGrid(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info, LegendGrid& grid) {
  if (graph.legend.laidOut) return FitLegendGridToStoredLayout(env, graph, acc, info, grid);
  // The columns stored here are what the next drawing asks for, and a cell is measured for the columns
  // asked for: fit again until the two agree, so that drawing the graph again shows the same legend.
  constexpr int kFits = 3;
  for (int fits = 0; fits < kFits; ++fits) {
    const KxResult fit = FitLegendGridToBox(env, graph, acc, info, graph.look.legend.boxLegend, grid);
    if (fit == E00_USER_BREAK) return fit;
    const bool settled = grid.columns == info.columns;
    info.columns = graph.look.legend.columns = grid.columns;
    graph.legend.rows = grid.rows;
    if (settled) break;
  }
  return E00_OK;
}

// The title on top of the inner box, which then starts below it; a title that does not fit is left out.
KxResult drawLegendTitle(DrawEnv* env, Graph& graph, DataAccessor& acc, Box& inner) {
  char title[KX_TEXT_SIZE];
  if (!legendTitle(graph, acc, title)) return E00_OK;
  FontInst& font = legendTitleFont(graph);
  uint16_t w = 0, h = 0;
  measureLegendTitle(env, graph, title, xWidthOfBox(&inner), &w, &h);
  const int th = h + dvScaleHeight(env, 3);
  Box titleBox = inner;
  titleBox.bottom = saturate<int16_t>(inner.top - th);
  if (inner.bottom > titleBox.bottom) return E00_OK;
  LabelPlacement placement = placementOf(env, titleBox, 1);
  const KxResult result = DrawLabel(env, &font, &titleBox, title, KX_OBJ_LEGEND_TITLE, KX_ALL, KX_ALL,
                                    &placement, sizeof placement);
  inner.top = titleBox.bottom;
  return result;
}

// What every cell of one drawing shares.
struct CellPass {
  DrawEnv* env;
  Graph& graph;
  DataAccessor& acc;
  LegendInfo& info;
  uint16_t wrap = 0;
  uint16_t vAlign = 0;
};

struct SwatchLine {
  int left, right;
};

// Where an entry's line through its swatch ends: a quarter of the swatch's width and a unit beyond each side.
// A round or square end runs on past the line's end, towards the text, so the line is drawn shorter by that
// end's reach on the device, and its ink keeps to that room as a flat-ended line's does; it keeps a pixel of
// its own, on which the ends of a line wider than its room still stand.
SwatchLine swatchLineOf(DrawEnv& env, const LineInst& line, const Box& swatch) {
  const int q = xWidthOfBox(&swatch) / 4 + 1;
  const int room = std::max(0, (xWidthOfBox(&swatch) + 2 * q) / 2 - dvScaleWidth(&env, 1));
  const int reach = std::clamp<int>(dvScaleWidth(&env, wrap16(lineEndReach(env, line))), 0, room);
  return {swatch.left - q + reach, swatch.right + q - reach};
}

// One entry: its line through the swatch, its marker or coloured swatch, its text as shown and a pie's
// columns.
KxResult drawEntry(const CellPass& pass, int index, const Box& swatch, const Box& text, const char* shown) {
  DrawEnv* env = pass.env;
  Graph& graph = pass.graph;
  LegendInfo& info = pass.info;
  const LegendEntry& entry = info.entries[index];
  if (entry.kind != SwatchKind::area && entry.line) {
    const SwatchLine span = swatchLineOf(*env, *entry.line, swatch);
    const int middle = (swatch.top + swatch.bottom) / 2;
    DrawLine(env, entry.line, saturate<int16_t>(span.left), saturate<int16_t>(middle),
             saturate<int16_t>(span.right), saturate<int16_t>(middle), entry.object,
             graph.look.legend.listsSeries ? entry.series : entry.group, KX_ALL, nullptr, 0);
  }
  if (entry.kind != SwatchKind::line) {
    const bool hostRow = entry.object == KX_OBJ_SPLIT_MARKER || entry.object == KX_OBJ_LEGEND_EXTRA_ITEM;
    uint16_t shape = entry.shape;
    if (entry.kind == SwatchKind::area && shape == 0 && !hostRow) shape = 1;
    KX_TRY(hostRow ? drawColouredSwatch(env, graph, shape, rowColor(graph, entry), swatch, entry)
                   : DrawMarker(env, &graph, nullptr, shape, entry.area, entry.border, &swatch, entry.object,
                                entry.series, entry.group, nullptr, 0));
  }
  FontInst* font = FixupIfLabelWasHilited(&graph, KX_OBJ_LEGEND_TEXT, entry.series, entry.group, info.font);
  KX_TRY(drawText(env, font, text, shown, KX_OBJ_LEGEND_TEXT, entry.series, entry.group, pass.wrap,
                  pass.vAlign, font->hAlign));
  if (info.pieTotal && index < info.seriesRows) {
    const PieColumns columns = pieColumnsOf(graph, pass.acc, info, index);
    drawPieColumns(env, info, text, columns.value, columns.percent, pass.vAlign);
  }
  return E00_OK;
}

// The lines of an entry's text at the width of its text box, as the device breaks them.
size_t entryLineCount(DrawEnv* env, const FontInst& font, const char* text, int32_t width) {
  return std::max<size_t>(layOutParagraph(*env, font, text, width).size(), 1);
}

// How tall an entry's text inks, in device units: a step of the pitch the devices set from each line to the
// next (entryLinePitch), and the font's height for the letters of the last, whose ink stands within it.
int32_t entryInkHeight(DrawEnv* env, const FontInst& font, const char* text, int32_t width,
                       int32_t lineHeight) {
  const auto lines = int32_t(entryLineCount(env, font, text, width));
  return (lines - 1) * lineHeight + int32_t(std::lround(nominalEm(env, font)));
}

// The text on the lines it breaks into at `measured` device units, joined by line feeds, so that no device
// breaks it again in its box: every device breaks a label in its box, whose width each device counts a
// little apart, and a box as wide as a line by the nominal measure held it whole on one device and broke it
// on another ("Set point" of a gauge's legend at 320 by 240; at 800 by 600 a school's "Tolvaddon Infant
// School, Kitchen Store" stood on two lines on cairo, whose box counted a pixel more, and on three on the
// others), or where a name keeps a number with its word (nameLines). A text on one line stands as it is.
String linesAsMeasured(DrawEnv* env, const FontInst& font, const char* text, int32_t measured) {
  const NominalLines lines = nameLines(env, font, text, measured);
  return lines.count > 1 ? joinedLines(text, lines) : String(text);
}

// The entry texts as the cells show them, each on the lines its cell was measured for: broken at the width
// the entries wrap at, or the text box's where that is narrower. A legend that was laid out keeps its names
// apart by the layout's cut; one drawn without it, as a loaded document's is, may break a long name over
// more lines than its row holds. Two entries, one above the other and each centred on its row, run into one
// another when half of the height each inks adds up to more than the distance between their rows: each of
// such a pair is cut after its longest start that inks no taller than that distance, with "...", and so is an
// entry with a neighbour above or below that inks taller than that distance by itself. An entry whose lines
// stand clear of those beside it is shown whole.
Vector<String> entryTextsShown(const CellPass& pass, const LegendGrid& grid, const Box& textBox,
                               bool backwards) {
  LegendInfo& info = pass.info;
  DrawEnv* env = pass.env;
  const Rect room = placementOf(env, textBox, pass.wrap).box;
  const int32_t width = std::max(std::abs(room.right - room.left), 1);
  const auto fontOf = [&](int index) {
    const LegendEntry& entry = info.entries[index];
    return FixupIfLabelWasHilited(&pass.graph, KX_OBJ_LEGEND_TEXT, entry.series, entry.group, info.font);
  };
  // The box holds its right edge's pixels, as the devices count it when they break a label in it.
  const int32_t wrapWidth = std::min<int32_t>(
      std::abs(int32_t{vdScaleWidth(env, entryWrapWidth(env, pass.graph, info))}), width + 1);
  Vector<String> shown;
  for (int i = 0; i < info.count; ++i) {
    const char* text = info.labels[i] ? info.labels[i] : "";
    // On the lines the placement chose as far as the devices ink them, which the nominal measure would
    // break again in the box: drawn on those lines, not wrapped.
    if (const int16_t inked = inkedTextWidth(pass.graph); inked > 0) {
      shown.emplace_back(onInkedLines(env, *fontOf(i), text, inked));
      continue;
    }
    shown.emplace_back(pass.wrap ? linesAsMeasured(env, *fontOf(i), text, wrapWidth) : String(text));
  }
  // Texts set at the top or the bottom of their cells stand apart by the cells themselves.
  if (!pass.wrap || pass.vAlign != kCentred || !legendMayTruncate() || grid.columns < 1) return shown;
  const int32_t pitch =
      std::abs(int32_t{vdScaleHeight(env, saturate<int16_t>(grid.cellHeight + 2 * grid.padY))});
  // The entry drawn at a slot of the grid, as DrawLegendEntries fills it, or -1.
  const auto entryAt = [&](int r, int c) {
    if (r < 0 || r >= grid.rows || c < 0 || c >= grid.columns) return -1;
    const int k = r * grid.columns + c;
    const int index = backwards ? info.count - 1 - k : k;
    return index >= 0 && index < info.count ? index : -1;
  };
  // Measured only for the entries the grid shows.
  Vector<int32_t> lineHeight(size_t(info.count), 0), height(size_t(info.count), 0);
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c) {
      const int i = entryAt(r, c);
      if (i < 0) continue;
      FontInst* font = fontOf(i);
      SetFont(env, font, 0, 0);
      lineHeight[size_t(i)] = std::max<int32_t>(entryLinePitch(env, *font), 1);
      height[size_t(i)] = entryInkHeight(env, *font, shown[size_t(i)].c_str(), width, lineHeight[size_t(i)]);
    }
  Vector<bool> cut(size_t(info.count), false);
  for (int r = 0; r + 1 < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c) {
      const int a = entryAt(r, c), b = entryAt(r + 1, c);
      if (a < 0 || b < 0) continue;
      if ((height[size_t(a)] + height[size_t(b)]) / 2 > pitch) cut[size_t(a)] = cut[size_t(b)] = true;
      // Each keeps to the lines its own row holds: broken over more at a smaller size than the layout
      // measured, a name of four lines in a row of three stood its last line, "0.14 kWh", on the name below.
      for (const int i : {a, b})
        if (height[size_t(i)] > pitch) cut[size_t(i)] = true;
    }
  for (int i = 0; i < info.count; ++i) {
    if (!cut[size_t(i)]) continue;
    FontInst* font = fontOf(i);
    SetFont(env, font, 0, 0);
    shown[size_t(i)] = longestFittingStart(shown[size_t(i)].c_str(), kCutMark, [&](const char* start) {
      return entryLineCount(env, *font, start, width) == 1 ||
             entryInkHeight(env, *font, start, width, lineHeight[size_t(i)]) <= pitch;
    });
  }
  return shown;
}

// A pie's total row, a row below the last text, under a rule in the first entry's border.
void drawPieTotal(const CellPass& pass, const Box& lastText, int cellHeight) {
  DrawEnv* env = pass.env;
  LegendInfo& info = pass.info;
  Box totalBox = lastText;
  totalBox.top = saturate<int16_t>(totalBox.top - cellHeight - kTotalRowGap);
  totalBox.bottom = saturate<int16_t>(totalBox.bottom - cellHeight - kTotalRowGap);
  const int16_t rule = saturate<int16_t>(totalBox.top + kTotalRuleRise);
  if (info.entries[0].border)
    DrawLine(env, info.entries[0].border, totalBox.left, rule, totalBox.right, rule, KX_OBJ_NONE, KX_ALL,
             KX_ALL, nullptr, 0);
  drawText(env, info.font, totalBox, info.totalLabel, KX_OBJ_NONE, KX_ALL, KX_ALL, 0, pass.vAlign,
           info.font->hAlign);
  drawPieColumns(env, info, totalBox, info.totalText, info.percentText, pass.vAlign);
}

}  // namespace

KxResult DrawLegendEntries(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info) {
  WidenLegendBoxToCell(env, graph, info);
  Box& box = graph.look.legend.boxLegend;
  LegendGrid grid;
  KX_TRY(fitLegendGrid(env, graph, acc, info, grid));

  DrawFancyBox(env, &graph, &areaSlot(graph, AreaSlot::legend), &lineSlot(graph, LineSlot::legend), &box,
               KX_OBJ_LEGEND, KX_ALL, KX_ALL, graph.legend.frame.outline, graph.legend.frame.style);

  Box inner = box;
  xInsetBox(&inner, std::min<int16_t>(dvScaleWidth(env, 7), 500),
            std::min<int16_t>(dvScaleHeight(env, 7), 500));
  KxResult result = drawLegendTitle(env, graph, acc, inner);
  if (grid.rows < 1 || grid.columns < 1) return result;

  const SwatchPosition p = swatchPositionOf(graph);
  const int W = grid.cellWidth, H = grid.cellHeight, padX = grid.padX, padY = grid.padY;
  const int sw = info.swatchWidth, sh = info.swatchHeight;
  const CellLayout cell = cellLayout(p, W, H, sw, sh, padX);
  const CellPass pass{env,
                      graph,
                      acc,
                      info,
                      uint16_t(legendMayWrap() && inkedTextWidth(graph) == 0 ? 1 : 0),
                      kTextAlignment[uint16_t(p)]};
  const uint16_t layout = graph.look.type.nRiserLayout;
  const bool backwards = (layout == KX_LAYOUT_STACKED || layout == KX_LAYOUT_PERCENT) &&
                         GetGraphOrientation(&graph) == KX_VERTICAL && grid.columns <= grid.rows;
  const ScopedValue flat(graph.look.depth.bDepthLook, int16_t{0});
  const Vector<String> shown = entryTextsShown(
      pass, grid, boxAt(0, 0, cell.text[0], cell.text[1], cell.text[2], cell.text[3]), backwards);
  int index = backwards ? info.count - 1 : 0;
  Box lastText{};
  for (int r = 0; r < grid.rows && result == E00_OK; ++r) {
    for (int c = 0; c < grid.columns && result == E00_OK && index >= 0 && index < info.count; ++c) {
      const int x = inner.left + cell.xOffset + c * (W + 2 * padX);
      const int y = inner.top - H - padY - r * (H + 2 * padY);
      const Box swatch = boxAt(x, y, cell.swatch[0], cell.swatch[1], cell.swatch[2], cell.swatch[3]);
      const Box text = boxAt(x, y, cell.text[0], cell.text[1], cell.text[2], cell.text[3]);
      result = drawEntry(pass, index, swatch, text, shown[size_t(index)].c_str());
      if (result != E00_OK) break;
      lastText = text;
      index += backwards ? -1 : 1;
    }
  }
  if (info.pieTotal && info.count > 0) drawPieTotal(pass, lastText, H);
  return result;
}

void DrawLegendMoreArrows(DrawEnv* env, Graph& graph, LegendInfo& info) {
  if (!info.chevronsAbove && !info.chevronsBelow) return;
  // The graph's own swatch looks, tinted for the moment of each call, so that the nodes name live looks.
  const SwatchLooksForAMoment looks(graph);
  AreaInst& area = looks.area;
  LineInst& border = looks.border;
  setRgb(area.color, {0x6600, 0x6600, 0x9900});
  border.color.colorIndex = 0;
  setRgb(border.color, {0xA000, 0xA000, 0xA000});

  const Box& legend = graph.look.legend.boxLegend;
  const int sw = info.swatchWidth;
  const int wholeFirst = 6 * sw / 5;
  const int first = int(wholeFirst / std::max(GetDeviceAspect(env), 1e-6));
  const int left = legend.left + 8 * sw / 3;
  const int d = dvScaleHeight(env, 2);
  const auto draw = [&](bool above) {
    int s = first;
    const int centreX = left + dvScaleWidth(env, vdScaleHeight(env, saturate<int16_t>(s))) / 2;
    int top = above ? legend.top + s / 2 + d : legend.bottom + s / 2;
    int bottom = above ? legend.top - s / 2 + d : legend.bottom - s / 2;
    for (int16_t k = 0; k < 3; ++k) {
      const int width = dvScaleWidth(env, vdScaleHeight(env, saturate<int16_t>(s)));
      const Box chevron{saturate<int16_t>(centreX - width / 2), saturate<int16_t>(top),
                        saturate<int16_t>(centreX - width / 2 + width), saturate<int16_t>(bottom)};
      DrawMarker(env, &graph, nullptr, above ? 8 : 16, &area, &border, &chevron, KX_OBJ_LEGEND_MORE_HINT,
                 above ? 0 : 1, k, nullptr, 0);
      const int next = k == 0 ? s * 71 / 100 : s * 7 / 10;
      if (above) {
        bottom = top + d;
        top = bottom + next;
      } else {
        top = bottom - d;
        bottom = top - next;
      }
      s = next;
    }
  };
  if (info.chevronsAbove) draw(true);
  if (info.chevronsBelow) draw(false);
}

}  // namespace kx

using namespace kx;

KxResult DoColorLegend(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, uint16_t flag) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  if (g.legend.suppressed || !(g.look.legend.wLegendFlags & kLegendShown)) return E00_OK;
  LegendInfo info;
  const ScopeExit release([&] { FreeLegendEntries(g, info); });
  KxResult result = BuildLegendEntries(env, g, *accessor, info, wrap16(flag), LaterPieces::dropped);
  if (result == E00_OK && info.count > 0) result = DrawLegendEntries(env, g, *accessor, info);
  DrawLegendMoreArrows(env, g, info);
  return result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
