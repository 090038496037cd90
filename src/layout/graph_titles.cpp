// What the graph layer draws round a chart: the polygon frame of round charts, the bands of time series,
// and the chart and axis titles.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "axes/numeric_scale.h"
#include "draw/generic/word_breaks.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "graph/instances.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/layout_utilities.h"
#include "kxsdk/objects.h"
#include "layout/driver.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Titles are measured without a width limit worth the name.
constexpr int16_t kTitleWidthLimit = 32000;
// A title is kept this far inside the virtual page.
constexpr int kPageLimit = 16382;
// A chart title takes at most this share of the page's height; a longer one ends in the mark.
constexpr int kTitleRoomShare = 4;
constexpr char kTitleCutMark[] = "...";
// The strip above the frame where the bands of a time series are named.
constexpr int kBandLabelStrip = 1000;

int16_t to16(int value) { return saturate<int16_t>(value); }

// A length in device units as virtual units, whichever way the device's axes run.
int16_t virtualWidth(DrawEnv* env, int32_t width) { return wrap16(std::abs(dvScaleWidth(env, to16(width)))); }
int16_t virtualHeight(DrawEnv* env, int32_t height) {
  return wrap16(std::abs(dvScaleHeight(env, to16(height))));
}

// Fills the placement from a virtual box and anchor.
void placeOnDevice(DrawEnv* env, LabelPlacement* out, const Box& box, Point anchor, uint16_t wrap) {
  Rect deviceBox = toRect(box);
  vdRect(env, &deviceBox);
  vdPoint(env, &anchor);
  *out = labelPlacement(anchor, deviceBox, wrap);
}

// The shift that brings [low, high] inside the page, or 0.
int shiftInside(int low, int high) {
  if (low < -kPageLimit) return -kPageLimit - low;
  if (high > kPageLimit) return kPageLimit - high;
  return 0;
}

TitlePlace* chartTitlePlace(Graph& graph, uint16_t object) {
  TitleLook& titles = graph.look.titles;
  switch (object) {
    case KX_OBJ_TITLE: return &titles.title;
    case KX_OBJ_SUBTITLE: return &titles.subtitle;
    case KX_OBJ_FOOTNOTE: return &titles.footnote;
    default: return nullptr;
  }
}

// The box that a title is drawn in. One that the layout fitted to its text, and that still stands there, is
// widened about its middle to the text as this device measures it by the layout's rule, within the page: the
// layout measured on its own device and at its own size, where the text may have measured narrower.
Box drawnTitleBox(DrawEnv* env, const TitlePlace& place, const FontInst* font, const char* text) {
  Box box = place.box;
  if (!place.standsFitted() || !*text) return box;
  SetFont(env, font, 0, 0);
  uint16_t textWidth = 0;
  Get2DTextSizeVirtual(env, font, text, kChartTitleWidthLimit, 1, &textWidth, nullptr);
  const int needed = textWidth + 2 * virtualWidth(env, place.fittedGapPixels);
  if (needed <= box.right - box.left) return box;
  const int width = std::min(needed, 2 * kPageLimit);
  const int left = (box.left + box.right) / 2 - width / 2;
  const int shift = shiftInside(left, left + width);
  box.left = to16(left + shift);
  box.right = to16(left + width + shift);
  return box;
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
  const int32_t width = std::abs(vdScaleWidth(env, kChartTitleWidthLimit));
  const int32_t room = std::abs(vdScaleHeight(env, to16(2 * KX_VIRTUAL_MAX / kTitleRoomShare)));
  return nominalTextExtent(env, font, text, width, true).height <= room;
}

String titleWithinItsRoom(const DrawEnv* env, const FontInst* font, const char* text) {
  if (!text) return {};
  if (!font || titleFitsItsRoom(env, *font, text)) return String(text);
  return longestFittingStart(text, kTitleCutMark,
                             [&](const char* cut) { return titleFitsItsRoom(env, *font, cut); });
}

String chartTitleLines(DrawEnv* env, const FontInst* font, const char* text, int32_t width) {
  SetFont(env, font, 0, 0);
  return breakLongWords(env, font, text, vdScaleWidth(env, to16(width)));
}

Result DrawGraphTitle(DrawEnv* env, Graph* graph, FontInst* font, Box* box, const char* text, uint16_t object,
                      int16_t series, int16_t group) {
  const TitlePlace* place = graph ? chartTitlePlace(*graph, object) : nullptr;
  // Cut to its room as the layout cut it, broken as the layout broke it, then within the box it is drawn in.
  const String within = titleWithinItsRoom(env, font, text ? text : "");
  const String laidOut = chartTitleLines(env, font, within.c_str(), kChartTitleWidthLimit);
  Box drawn = place && &place->box == box ? drawnTitleBox(env, *place, font, laidOut.c_str()) : *box;
  const String shown = chartTitleLines(env, font, laidOut.c_str(), int32_t{drawn.right} - drawn.left);
  FitBoxHeightToText(env, font, shown.c_str(), &drawn);
  box->bottom = drawn.bottom;
  LabelPlacement placement = labelPlacementFor(env, drawn, 1);
  return DrawLabel(env, font, &drawn, shown.c_str(), object, series, group, &placement, sizeof placement);
}

void PlaceAxisTitle(DrawEnv* env, Graph* graph, const FontInst* font, Box* box, const char* text,
                    const int32_t offset[2], LabelPlacement* out) {
  SetFont(env, font, 0, 0);
  const Box& frame = graph->look.boxPlotFrame;
  const bool turned = isQuarterTurned(*font);
  // A turned title's lines keep within its box's width, or the frame's height where that is longer.
  const int32_t given = int32_t{box->right} - box->left;
  const int32_t length = turned ? std::max(std::abs(int32_t{vdScaleWidth(env, to16(given))}),
                                           TurnedTitleLength(env, int32_t{frame.top} - frame.bottom))
                                : 0;
  // A title on one line is not wrapped, so that no device's own measure breaks it.
  const bool broken = turned && !staysOnOneLine(env, *font, text, length);
  const uint16_t wrap = broken || (font->orientation & KX_TEXT_STACKED) ? 1 : 0;
  int32_t deviceWidth = 0, deviceHeight = 0;
  const int32_t limit = broken ? length : wrap16(std::abs(vdScaleWidth(env, kTitleWidthLimit)));
  Get2DTextSize(env, font, text, static_cast<uint32_t>(limit), wrap, &deviceWidth, &deviceHeight);
  const int w = virtualWidth(env, deviceWidth) + 1, h = virtualHeight(env, deviceHeight) + 1;
  const int left = frame.left + offset[0], top = frame.top + offset[1];
  *box = {to16(left), to16(top), to16(left + w), to16(top - h)};

  // Only the placement moves back onto the page; the stored box keeps the title where the host put it.
  int l = box->left, t = box->top, r = box->right, b = box->bottom;
  if (turned) {
    // Its length runs along the axis; across, it is centred where the layout measured it to stand, on every
    // device alike.
    const int across = TurnedTitleRun(env, font, text, length) / 2 - w / 2;
    l += across, r += across;
    const int cx = l + w / 2, cy = t - h / 2;
    int dy = 0, dx = 0;
    if (cy - w / 2 < -kPageLimit)
      dy = -kPageLimit - (cy - w / 2);
    else if (cy + w / 2 > kPageLimit)
      dy = kPageLimit - (cy + w / 2);
    if (cx + h / 2 > kPageLimit) dx = kPageLimit - (cx + h / 2);
    l += dx, r += dx, t += dy, b += dy;
  } else {
    const int dy = shiftInside(std::min(t, b), std::max(t, b));
    const int dx = shiftInside(std::min(l, r), std::max(l, r));
    l += dx, r += dx, t += dy, b += dy;
  }
  const Box moved{to16(l), to16(t), to16(r), to16(b)};
  placeOnDevice(env, out, moved, {l + w / 2, t - h / 2}, wrap);
  // A turned title's box keeps the length its lines were broken within, so that the next drawing, on this
  // device or another, breaks them at the same length rather than at the width the text took here.
  if (turned && given > w) box->right = to16(left + given);
}

int32_t TurnedTitleLength(DrawEnv* env, int32_t height) {
  return std::max(1, std::abs(int32_t{vdScaleHeight(env, to16(height))}));
}

int32_t TurnedTitleRun(DrawEnv* env, const FontInst* font, const char* text, int32_t length) {
  return virtualWidth(env, nominalTextExtent(env, *font, text, length).width) + 1;
}

int16_t GetTitleLineHeight(DrawEnv* env, const FontInst* font) {
  SetFont(env, font, 0, 0);
  const uint16_t metric = GetFontMetricHeight(env);
  int height = virtualHeight(env, metric);
  if (font->fancyBox.style != 0)
    height += virtualHeight(env, static_cast<int32_t>(metric * FancyBoxMarginFactor(font->fancyBox.style)));
  return to16(height);
}

void PlaceAxisTitleAtAxisTop(DrawEnv* env, Graph* graph, const AxisRecord* axis, const FontInst* font,
                             LabelPlacement* out, const Box* area) {
  (void)graph;
  *out = {};
  SetFont(env, font, 0, 0);
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, font, "WWW", kTitleWidthLimit, 0, &w, &h);
  const int y = to16(static_cast<int>((area->top - area->bottom) * axis->bandEnd / 100.0)) + area->bottom;
  const Box box{area->left, to16(y), area->right, to16(y - static_cast<int>(h * 1.05))};
  placeOnDevice(env, out, box, {area->left + w / 2, y - h / 2}, 0);
}

}  // namespace kx
