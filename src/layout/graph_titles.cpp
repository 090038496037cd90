// What the graph layer draws round a chart: the polygon frame of round charts, the bands of time series,
// and the chart and axis titles.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "axes/axis_titles.h"
#include "axes/numeric_scale.h"
#include "draw/generic/word_breaks.h"
#include "draw/generic/wrap.h"
#include "draw/ids.h"
#include "draw/label_placement.h"
#include "draw/line_breaks.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "draw/title_text.h"
#include "graph/instances.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/layout_utilities.h"
#include "kxsdk/objects.h"
#include "layout/driver.h"
#include "runtime/geometry/shapes.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// A title is kept this far inside the virtual page.
constexpr int kPageLimit = 16382;
// The strip above the frame where the bands of a time series are named.
constexpr int kBandLabelStrip = 1000;

int16_t to16(int value) { return saturate<int16_t>(value); }

TitlePlace* chartTitlePlace(Graph& graph, uint16_t object) {
  TitleLook& titles = graph.look.titles;
  switch (object) {
    case KX_OBJ_TITLE: return &titles.title;
    case KX_OBJ_SUBTITLE: return &titles.subtitle;
    case KX_OBJ_FOOTNOTE: return &titles.footnote;
    default: return nullptr;
  }
}

// The widest of the text's lines (at its line feeds) in virtual units: as this device measures them, or by
// the nominal measure where that is wider, so that a box this wide keeps the lines whole on every device.
int32_t titleLinesWidth(DrawEnv* env, const FontInst* font, const char* text, int32_t limit) {
  SetFont(env, font, 0, 0);
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, font, text, saturate<uint16_t>(limit), 1, &w, &h);
  const int32_t nominal =
      std::abs(int32_t{dvScaleWidth(env, to16(nominalLabelLines(env, *font, text, 0, 0).widest()))});
  return std::max<int32_t>(w, nominal);
}

// The box that a title is drawn in. One that the layout fitted to its text, and that still stands there, is
// widened about its middle to hold its lines on this device, within the page: the layout measured on its own
// device and at its own size, where the text may have measured narrower.
Box drawnTitleBox(DrawEnv* env, const TitlePlace& place, const FontInst* font, const char* lines) {
  Box box = place.box;
  if (!place.standsFitted() || !*lines) return box;
  const int needed = titleLinesWidth(env, font, lines, kChartTitleWidthLimit) +
                     2 * virtualWidthOf(env, place.fittedGapPixels);
  if (needed <= box.right - box.left) return box;
  const int width = std::min(needed, 2 * kPageLimit);
  const int left = (box.left + box.right) / 2 - width / 2;
  const int shift = shiftOntoTitlePage(left, left + width);
  box.left = to16(left + shift);
  box.right = to16(left + width + shift);
  return box;
}

// A text of the level size `w` by `h` (virtual units), drawn as its font turns it about the middle of its
// lines, which stands at (`cx`, `cy`); its lines broken within `w` where `wrap`.
Result drawTurnedAbout(DrawEnv* env, FontInst* font, int32_t cx, int32_t cy, int32_t w, int32_t h,
                       const char* lines, const DrawIds& ids, uint16_t wrap) {
  Box level{to16(cx - w / 2), to16(cy + h / 2), to16(cx - w / 2 + w), to16(cy + h / 2 - h)};
  LabelPlacement placement = labelPlacementFor(env, level, wrap);
  // A pixel more on each side, so that the device's own measure of a line keeps it whole.
  placement.box.left -= 1;
  placement.box.right += 1;
  placement.anchor = {placement.box.left + (placement.box.right - placement.box.left) / 2,
                      placement.box.top + (placement.box.bottom - placement.box.top) / 2};
  return DrawLabel(env, font, &level, lines, ids.object, ids.series, ids.group, &placement, sizeof placement);
}

// A title that its font turns hangs from its box's top, turned, and stands across the box by the font's
// alignment; the devices turn it about the middle of its lines. Turned about the top left corner of its
// box, as a level title is placed, a title turned upright stood above the picture, and a layout that took
// the level height of its lines left it no room.
Result drawTurnedTitle(DrawEnv* env, FontInst* font, Box& box, const char* lines, const DrawIds& ids) {
  const int32_t limit = titleBreakWidth(*font);
  const int32_t w = titleLinesWidth(env, font, lines, limit);
  uint16_t h = 0;
  Get2DTextSizeVirtual(env, font, lines, saturate<uint16_t>(limit), 1, nullptr, &h);
  const TitleExtent turned = turnedTitleExtent(env, *font, w, h);
  const int32_t left = box.left, right = box.right, top = box.top;
  const int32_t cx = font->hAlign == KX_TEXT_CENTER  ? (left + right) / 2
                     : font->hAlign == KX_TEXT_RIGHT ? right - turned.width / 2
                                                     : left + turned.width / 2;
  const int32_t cy = top - turned.height / 2;
  box.bottom = to16(std::max(-kPageLimit, top - turned.height));
  return drawTurnedAbout(env, font, cx, cy, w, h, lines, ids, 1);
}

// The lowest bottom of the chart titles shown above the plot, or the page's top.
int32_t titlesBottom(const Graph& graph) {
  int32_t bottom = kPageLimit;
  for (const TitlePlace* place : {&graph.look.titles.title, &graph.look.titles.subtitle})
    if (place->show) bottom = std::min<int32_t>(bottom, place->box.bottom);
  return bottom;
}

// A footnote that its font stands upright reads up the picture on one line, in the column at the page's left
// that the layout keeps it beside the plot, from its band's foot up to half a line under the chart titles,
// cut with "..." to that height. Its box keeps the band at the picture's foot that the layout gave it.
Result drawUprightFootnote(DrawEnv* env, const Graph& graph, FontInst* font, const Box& box, const char* text,
                           const DrawIds& ids) {
  const FontInst level = footnoteLayoutFont(*font);
  SetFont(env, &level, 0, 0);
  const auto measure = [&](const char* t) {
    uint16_t w = 0, h = 0;
    Get2DTextSizeVirtual(env, &level, t, kChartTitleWidthLimit, 0, &w, &h);
    return TitleExtent{w, h};
  };
  const int32_t bottom = box.bottom;
  const int32_t top = titlesBottom(graph) - measure("X").height / 2;
  // The run of the line in device units against the column's height there.
  const int32_t room = std::abs(int32_t{vdScaleHeight(env, to16(std::max(0, top - bottom)))});
  // Cut by the length at which the raster devices set it, no shorter than any device does, so that each cuts
  // it at the same letter: cut by the splitter's measure, which counts every small letter as wide as an "n",
  // "Source: river authority returns, 2026 to 2027" stood cut a quarter short of its column.
  const auto fits = [&](const char* t) { return wholePixelFaceReach(env, level, t) <= room; };
  const String line = fits(text) ? String(text) : longestFittingStart(text, kCutMark, fits);
  const TitleExtent size = measure(line.c_str());
  const TitleExtent turned = turnedTitleExtent(env, *font, size.width, size.height);
  SetFont(env, font, 0, 0);
  return drawTurnedAbout(env, font, int32_t{box.left} + turned.width / 2, bottom + turned.height / 2,
                         size.width, size.height, line.c_str(), ids, 0);
}

}  // namespace

Result DrawRadialFrame(DrawEnv* env, Graph* graph, DataAccessor* acc, const Box* plotBox) {
  Look& look = graph->look;
  SetRawRange(&look.axisX, &graph->dataLook.dataX, 0);
  KX_TRY(InitNumAxis(&look.axisX, &graph->dataLook.dataX, 0, 0, 0));
  const int16_t frame[4] = {plotBox->left, plotBox->top, plotBox->right, plotBox->bottom};
  Point16* points = nullptr;
  uint16_t count = 0;
  KX_TRY(GetSpokePolygon(graph, acc, frame, 1.0, &points, &count));
  const OwnedBlock<> block(points);
  return DrawPolygon(env, &areaSlot(*graph, AreaSlot::frame), &lineSlot(*graph, LineSlot::frame), nullptr,
                     static_cast<int16_t>(count), points, KX_OBJ_NONE, -3, -3, nullptr, 0, 0);
}

Result DrawTimeSeriesBands(Graph* graph, DrawEnv* env) {
  const TimeSeriesRange& range = graph->dataLook.timeSeries;
  int16_t series = 0, groups = 0;
  GetSGCount(graph, 1, &series, &groups);
  // A position along the groups needs two of them to stand for the frame's width.
  if (groups < 2) return E00_OK;
  const Box& frame = graph->look.boxPlotFrame;
  auto xOf = [&](int group) {
    return to16(static_cast<int>(
        std::floor(frame.left + double(group) / (groups - 1) * (frame.right - frame.left) + 0.5)));
  };
  const int16_t top = to16(frame.top + kBandLabelStrip);
  // The bands take their looks from the Y2 quality record.
  AxisQuality& looks = graph->axisQuality[kQualityY2];
  FontInst& font = graph->gauge.font;
  auto band = [&](int from, int to, AreaInst& area, uint16_t object, const char* name, uint16_t labelObject) {
    const int16_t left = xOf(from), right = xOf(to);
    const Result code =
        DrawRect(env, &area, &looks.outline, left, top, right, frame.bottom, object, -3, -3, nullptr, 0);
    if (code == E00_OK) {
      const Box label{left, top, right, frame.top};
      DrawLabel(env, &font, &label, name, labelObject, -3, -3, nullptr, 0);
    }
    return code;
  };
  Result result = E00_OK;
  if (graph->timeSeries.showHistory)
    result = band(range.historyStart, range.historyEnd, looks.zoneArea[0], KX_OBJ_HISTORY_BAND,
                  "Selected History", KX_OBJ_HISTORY_LABEL);
  if (graph->timeSeries.showForecast && range.forecastEnd >= range.forecastStart && result == E00_OK) {
    const bool ahead =
        (range.historyStart + range.historyEnd) / 2 < (range.forecastStart + range.forecastEnd) / 2;
    result = band(range.forecastStart, range.forecastEnd, looks.zoneArea[1], KX_OBJ_FORECAST_BAND,
                  ahead ? "Forecast" : "Backcast", KX_OBJ_FORECAST_LABEL);
  }
  return result;
}

bool titleFitsItsRoom(const DrawEnv* env, const FontInst& font, const char* text) {
  const int32_t room = std::abs(vdScaleHeight(env, to16(2 * kPageEdge / kTitleRoomShare)));
  return nominalTitleHeight(env, font, text) <= room;
}

String titleWithinItsRoom(const DrawEnv* env, const FontInst* font, const char* text) {
  if (!text) return {};
  if (!font || titleFitsItsRoom(env, *font, text)) return String(text);
  return longestFittingStart(text, kCutMark,
                             [&](const char* cut) { return titleFitsItsRoom(env, *font, cut); });
}

String chartTitleLines(DrawEnv* env, const FontInst* font, const char* text, int32_t width) {
  SetFont(env, font, 0, 0);
  const int32_t limit = std::abs(int32_t{vdScaleWidth(env, to16(width))});
  if (!font || limit == 0) return String(text);
  return breakLongWords(
      text, [&](std::string_view piece) { return staysOnOneLine(env, *font, String(piece).c_str(), limit); });
}

Result DrawGraphTitle(DrawEnv* env, Graph* graph, FontInst* font, Box* box, const char* text, uint16_t object,
                      int16_t series, int16_t group) {
  const TitlePlace* place = graph ? chartTitlePlace(*graph, object) : nullptr;
  const bool footnote = object == KX_OBJ_FOOTNOTE;
  if (footnote && graph && footnoteUpright(*font) && text && *text)
    return drawUprightFootnote(env, *graph, font, *box, text, {object, series, group});
  // A footnote turned otherwise is drawn level, in its band.
  FontInst levelFootnote = footnote ? footnoteDrawnFont(*font) : FontInst{};
  if (footnote) font = &levelFootnote;
  // Cut to its room as the layout cut it, broken as the layout broke it, then within the box it is drawn in;
  // where each line breaks is decided on the nominal measure, so that every device draws the same lines.
  const FontInst laidOutBy = footnote ? footnoteLayoutFont(*font) : *font;
  const String within = titleWithinItsRoom(env, &laidOutBy, text ? text : "");
  const int32_t breakWidth = titleBreakWidth(laidOutBy);
  const String laidOut = chartTitleLines(env, font, within.c_str(), breakWidth);
  if (titleTurned(laidOutBy))
    return drawTurnedTitle(env, font, *box, titleLinesWithin(env, *font, laidOut.c_str(), breakWidth).c_str(),
                           {object, series, group});
  // A title fitted to its lines keeps those the layout broke it into, its box widened to hold them; any other
  // breaks within its box.
  const bool fitted = place && &place->box == box && place->standsFitted();
  const int32_t across = fitted ? breakWidth : int32_t{box->right} - box->left;
  const String shown =
      titleLinesWithin(env, *font, chartTitleLines(env, font, laidOut.c_str(), across).c_str(), across);
  Box drawn = fitted ? drawnTitleBox(env, *place, font, shown.c_str()) : *box;
  FitBoxHeightToText(env, font, shown.c_str(), &drawn);
  box->bottom = drawn.bottom;
  LabelPlacement placement = labelPlacementFor(env, drawn, 1);
  return DrawLabel(env, font, &drawn, shown.c_str(), object, series, group, &placement, sizeof placement);
}

int16_t GetTitleLineHeight(DrawEnv* env, const FontInst* font) {
  SetFont(env, font, 0, 0);
  const uint16_t metric = GetFontMetricHeight(env);
  int height = virtualHeightOf(env, metric);
  if (font->fancyBox.style != 0)
    height += virtualHeightOf(env, static_cast<int32_t>(metric * FancyBoxMarginFactor(font->fancyBox.style)));
  return to16(height);
}

}  // namespace kx
