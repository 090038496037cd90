// The position and label callbacks of the scatter, bubble and box-plot charts, which the drawers and the
// shared passes call for each item. One body serves each role; the names differ only by family.
#include <cmath>
#include <string_view>

#include "charts/series/series_passes.h"
#include "charts/special/special_frame.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/format.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr uint16_t kDataTextObject = KX_OBJ_DATA_LABEL;
constexpr size_t kNumberSize = 256;

enum class PointValue : uint16_t { x = 0, y = 1, size = 2 };

// X and Y of (series, group): Y on the space's value axis into `second`, then X on its X axis into `first`.
// 1 when both exist and lie on the scale; both outs start at 0.
int16_t pointNorm(DataAccessor* acc, AxisSpace* space, uint16_t series, uint16_t group, int16_t* first,
                  int16_t* second) {
  *first = *second = 0;
  if (AccSetCurNode(*acc, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  double x = 0, y = 0;
  if (!readItemValue(*acc, 1, y)) return 0;
  if (!placeAxisValue(y, *space->valueAxis, space->valueData, space->valueLength, *second)) return 0;
  if (!readItemValue(*acc, 0, x)) return 0;
  return placeAxisValue(x, *space->ordAxis, space->ordData, space->ordLength, *first) ? 1 : 0;
}

// The norm, with (x, y) for an upright chart and (y, x) for a sideways one, moved to the plot.
int16_t pointAt(DataAccessor* acc, AxisSpace* space, uint16_t series, uint16_t group, int16_t* x, int16_t* y,
                bool upright) {
  if (!acc || !space || !x || !y) return 0;
  const int16_t found =
      upright ? pointNorm(acc, space, series, group, x, y) : pointNorm(acc, space, series, group, y, x);
  *x = saturate<int16_t>(int32_t{*x} + space->plotBox.left);
  *y = saturate<int16_t>(int32_t{*y} + space->plotBox.bottom);
  return found;
}

int16_t pointValue(DataAccessor* acc, uint16_t series, uint16_t group, double* x, double* y) {
  *x = *y = 0;
  if (AccSetCurNode(*acc, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  double vx = 0, vy = 0;
  if (!readItemValue(*acc, 0, vx) || !readItemValue(*acc, 1, vy)) return 0;
  *x = vx, *y = vy;
  return 1;
}

// Value k of the current item in the data-text format of its axis, as the host or the engine words it. Only
// the value that the series measures, its Y, takes the series' own format where labels are per series: its X
// and its size keep their axes' formats, so that an X of dates still reads as a date.
void formatValue(Graph* graph, DataAccessor& acc, AxisDataRecord* data, double value, PointValue k,
                 char* out) {
  uint16_t code = data ? data->nDataTextFormat : 1;
  AdvFormatStruct* format = data ? &data->fmtDataText : nullptr;
  if (data && k == PointValue::y)
    format = FixupIfDataTextIsSeriesDependent(graph, kDataTextObject, acc.series.id(), 0, format, &code);
  out[0] = '\0';
  const auto number = static_cast<uint16_t>(k);
  FormatLabelValue(graph, value, out, kNumberSize, number, code, format, kDataTextObject, acc.series.id(),
                   acc.group.id(), number, const_cast<GraphDataInfo*>(&hostOf(acc)), nullptr);
  out[kNumberSize - 1] = '\0';
}

// Joins the parts into the label: "(a, b)" for two or more, a single part after what the text holds.
// At most KX_TEXT_SIZE - 1 bytes are written, cut at a whole character.
void joinLabel(Graph* graph, char* text, std::span<const std::string_view> parts) {
  if (parts.empty()) return;
  String joined;
  if (parts.size() == 1) {
    joined = fieldText(std::span<const char>(text, KX_TEXT_SIZE));
    joined += parts[0];
  } else {
    const String separator = listSeparator(*graph);
    joined = "(";
    for (size_t i = 0; i < parts.size(); ++i) {
      if (i) joined += separator;
      joined += parts[i];
    }
    joined += ")";
  }
  copyText(std::span<char>(text, KX_TEXT_SIZE), joined);
}

// The scatter label: X alone by the host's own words, or "(X, Y)".
void scatterLabel(Graph* graph, DataAccessor& acc, AxisSpace& space, double x, double y, char* text,
                  uint16_t flags) {
  AxisDataRecord* xData = space.ordData;
  if ((flags & 2) && xData && xData->nDataTextFormat >= KX_FORMAT_CODE_FIRST_HOST &&
      hostOf(acc).formatValue) {
    char number[kNumberSize] = {};
    formatValue(graph, acc, xData, x, PointValue::x, number);
    copyText(std::span<char>(text, KX_TEXT_SIZE), number);
    return;
  }
  char xs[kNumberSize] = {}, ys[kNumberSize] = {};
  formatValue(graph, acc, xData, x, PointValue::x, xs);
  formatValue(graph, acc, space.valueData, y, PointValue::y, ys);
  const std::string_view parts[] = {xs, ys};
  joinLabel(graph, text, parts);
}

// The bubble label: X (flag 1), Y (flag 64) and the size (flag 16).
void bubbleLabel(Graph* graph, DataAccessor& acc, AxisSpace& space, const double (&v)[3], char* text,
                 uint16_t flags) {
  char numbers[3][kNumberSize] = {};
  std::string_view parts[3];
  size_t n = 0;
  AxisDataRecord* data[3] = {space.ordData, space.valueData, &graph->dataLook.dataZ};
  constexpr uint16_t kFlags[3] = {1, 64, 16};
  for (uint16_t k = 0; k < 3; ++k) {
    if (!(flags & kFlags[k])) continue;
    formatValue(graph, acc, data[k], v[k], static_cast<PointValue>(k), numbers[k]);
    parts[n++] = numbers[k];
  }
  joinLabel(graph, text, std::span<const std::string_view>(parts, n));
}

int16_t scatterText(Graph* graph, DataAccessor* acc, AxisSpace* space, int16_t series, uint16_t group,
                    int16_t* first, int16_t* second, char* text, uint16_t flags) {
  *first = *second = 0;
  if (AccSetCurNode(*acc, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  double x = 0, y = 0;
  if (!readItemValue(*acc, 0, x) || !readItemValue(*acc, 1, y)) return 0;
  if (text) scatterLabel(graph, *acc, *space, x, y, text, flags);
  const bool onY = placeAxisValue(y, *space->valueAxis, space->valueData, space->valueLength, *second);
  const bool onX = placeAxisValue(x, *space->ordAxis, space->ordData, space->ordLength, *first);
  return onX && onY ? 1 : 0;
}

// The label anchor: the point moved to the plot and widened by `half` on each side.
void anchorAt(AxisSpace* space, int16_t first, int16_t second, bool upright, int32_t half, Box* box) {
  const int32_t x = int32_t{upright ? first : second} + space->plotBox.left;
  const int32_t y = int32_t{upright ? second : first} + space->plotBox.bottom;
  *box = anchorAround(x, y, half);
}

int32_t halfMarker(Graph* graph, DataAccessor* acc) {
  return GetQDRMarkerSize(graph, static_cast<uint16_t>(acc->series.id()), acc) / 2;
}

// Whether the marker about a label's anchor, `reach` each way from its middle, shows: one wholly beyond the
// plot of an axis that draws a value beyond the host's range where it falls is not drawn, and its label,
// which stood on the page beside the legend with no point to name, is left out with it.
bool markerShows(const AxisSpace& space, const Box& anchor, int32_t reach) {
  const int32_t x = (int32_t{anchor.left} + anchor.right) / 2, y = (int32_t{anchor.top} + anchor.bottom) / 2;
  return !hiddenBeyondThePlot(anchorAround(x, y, reach), space);
}

int16_t scatterTextAt(Graph* graph, DataAccessor* acc, AxisSpace* space, int16_t series, uint16_t group,
                      Box* box, char* text, uint16_t flags, bool upright) {
  if (!graph || !acc || !space || !box) return 0;
  int16_t first = 0, second = 0;
  const int16_t found = scatterText(graph, acc, space, series, group, &first, &second, text, flags);
  anchorAt(space, first, second, upright, halfMarker(graph, acc), box);
  const int32_t reach = GetQDRMarkerSize(graph, static_cast<uint16_t>(acc->series.id()), acc);
  return found && markerShows(*space, *box, reach) ? 1 : 0;
}

// X, Y and a size that the size axis can place.
bool bubbleValues(Graph& graph, DataAccessor& acc, double (&v)[3]) {
  double placed = 0;
  return readItemValue(acc, 0, v[0]) && readItemValue(acc, 1, v[1]) && readItemValue(acc, 2, v[2]) &&
         axisValueOf(&graph.dataLook.dataZ, v[2], placed);
}

int16_t bubbleText(Graph* graph, DataAccessor* acc, AxisSpace* space, int16_t series, uint16_t group,
                   int16_t* first, int16_t* second, char* text, uint16_t flags) {
  *first = *second = 0;
  if (AccSetCurNode(*acc, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  double v[3] = {};
  if (!bubbleValues(*graph, *acc, v)) return 0;
  if (text) bubbleLabel(graph, *acc, *space, v, text, flags);
  const bool onY = placeAxisValue(v[1], *space->valueAxis, space->valueData, space->valueLength, *second);
  const bool onX = placeAxisValue(v[0], *space->ordAxis, space->ordData, space->ordLength, *first);
  return onX && onY ? 1 : 0;
}

int16_t boxText(Graph* graph, DataAccessor* acc, AxisSpace* space, int16_t series, uint16_t group,
                uint16_t formatCode, int16_t* first, int16_t* second, char* text);

// A box-plot item's label anchored about its point.
int16_t boxTextAt(Graph* graph, DataAccessor* acc, AxisSpace* space, int16_t series, uint16_t group,
                  uint16_t formatCode, Box* box, char* text, bool upright) {
  if (!graph || !acc || !space || !box) return 0;
  int16_t first = 0, second = 0;
  const int16_t found = boxText(graph, acc, space, series, group, formatCode, &first, &second, text);
  anchorAt(space, first, second, upright, halfMarker(graph, acc), box);
  return found;
}

int16_t boxText(Graph* graph, DataAccessor* acc, AxisSpace* space, int16_t series, uint16_t group,
                uint16_t formatCode, int16_t* first, int16_t* second, char* text) {
  *first = *second = 0;
  if (AccSetCurNode(*acc, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  double value = 0;
  if (!readItemValue(*acc, 0, value)) return 0;
  if (text) {
    AxisDataRecord* data = space->valueData;
    text[0] = '\0';
    StdFormat(value, data ? &data->fmtDataText : nullptr, formatCode, text, GetGraphLCID(graph));
    text[KX_TEXT_SIZE - 1] = '\0';
  }
  NumWhereOrd(&space->spacing, series, static_cast<int16_t>(group), first);
  return placeAxisValue(value, *space->valueAxis, space->valueData, space->valueLength, *second) ? 1 : 0;
}

}  // namespace

int16_t BubbleHalfSize(const Graph& graph, double size) {
  const BubbleLook& look = graph.look.bubble;
  const AxisRecord& axis = graph.look.axisZ;
  double placed = 0;
  if (!axisValueOf(&graph.dataLook.dataZ, size, placed)) return -1;
  const int16_t along =
      placeUnclamped(placed, axis.fFrom, axis.fTo, static_cast<double>(look.maxHalfSize) - look.minHalfSize);
  return std::max<int16_t>(0, saturate<int16_t>(int32_t{along} + look.minHalfSize));
}

}  // namespace kx

using namespace kx;

#define KX_POS_ARGS DataAccessor *accessor, [[maybe_unused]] AxisSpace *space, uint16_t series, uint16_t group
#define KX_TEXT_ARGS                                                                        \
  GraphPtr graph, DataAccessor *accessor, AxisSpace *space, int16_t series, uint16_t group, \
      [[maybe_unused]] uint16_t formatCode

int16_t SCAT_GetQDRPosNorm(KX_POS_ARGS, int16_t* first, int16_t* second) {
  if (!accessor || !space || !first || !second) return 0;
  return pointNorm(accessor, space, series, group, first, second);
}
int16_t SCAT_GetQDRPosVert(KX_POS_ARGS, int16_t* x, int16_t* y) {
  return pointAt(accessor, space, series, group, x, y, true);
}
int16_t SCAT_GetQDRPosHorz(KX_POS_ARGS, int16_t* x, int16_t* y) {
  return pointAt(accessor, space, series, group, x, y, false);
}
int16_t SCAT_GetQDRValueVert(KX_POS_ARGS, double* x, double* y) {
  if (!accessor || !x || !y) return 0;
  return pointValue(accessor, series, group, x, y);
}
int16_t SCAT_GetDTXTPosNorm(KX_TEXT_ARGS, int16_t* first, int16_t* second, char* text, uint16_t flags) {
  if (!graph || !accessor || !space || !first || !second) return 0;
  return scatterText(graph, accessor, space, series, group, first, second, text, flags);
}
int16_t SCAT_GetDTXTPosVert(KX_TEXT_ARGS, Box* box, char* text, uint16_t flags, uint16_t) {
  return scatterTextAt(graph, accessor, space, series, group, box, text, flags, true);
}
int16_t SCAT_GetDTXTPosHorz(KX_TEXT_ARGS, Box* box, char* text, uint16_t flags, uint16_t) {
  return scatterTextAt(graph, accessor, space, series, group, box, text, flags, false);
}

int16_t BUBBLE_GetQDRPosNorm(KX_POS_ARGS, int16_t* first, int16_t* second) {
  return SCAT_GetQDRPosNorm(accessor, space, series, group, first, second);
}
int16_t BUBBLE_GetQDRPosVert(KX_POS_ARGS, int16_t* x, int16_t* y) {
  return SCAT_GetQDRPosVert(accessor, space, series, group, x, y);
}
int16_t BUBBLE_GetQDRPosHorz(KX_POS_ARGS, int16_t* x, int16_t* y) {
  return SCAT_GetQDRPosHorz(accessor, space, series, group, x, y);
}
int16_t BUBBLE_GetQDRValueVert(KX_POS_ARGS, double* x, double* y) {
  return SCAT_GetQDRValueVert(accessor, space, series, group, x, y);
}
int16_t BUBBLE_GetDTXTPosNorm(KX_TEXT_ARGS, int16_t* first, int16_t* second, char* text, uint16_t flags) {
  if (!graph || !accessor || !space || !first || !second) return 0;
  return bubbleText(graph, accessor, space, series, group, first, second, text, flags);
}
int16_t BUBBLE_GetDTXTPosVert(KX_TEXT_ARGS, Box* box, char* text, uint16_t flags, uint16_t) {
  if (!graph || !accessor || !space || !box) return 0;
  int16_t first = 0, second = 0;
  const int16_t found = bubbleText(graph, accessor, space, series, group, &first, &second, text, flags);
  double size = 0;
  const int32_t half =
      readItemValue(*accessor, 2, size) ? std::max<int16_t>(0, BubbleHalfSize(*graph, size)) : 0;
  anchorAt(space, first, second, true, half, box);
  return found && markerShows(*space, *box, half) ? 1 : 0;
}
int16_t BUBBLE_GetDTXTPosHorz(KX_TEXT_ARGS, Box* box, char* text, uint16_t flags, uint16_t) {
  if (!graph || !accessor || !space || !box) return 0;
  int16_t first = 0, second = 0;
  const int16_t found = bubbleText(graph, accessor, space, series, group, &first, &second, text, flags);
  anchorAt(space, first, second, false, halfMarker(graph, accessor), box);
  return found;
}

int16_t BOXP_GetDTXTPosNorm(KX_TEXT_ARGS, int16_t* first, int16_t* second, char* text, uint16_t) {
  if (!graph || !accessor || !space || !first || !second) return 0;
  return boxText(graph, accessor, space, series, group, formatCode, first, second, text);
}
int16_t BOXP_GetDTXTPosVert(KX_TEXT_ARGS, Box* box, char* text, uint16_t, uint16_t) {
  return boxTextAt(graph, accessor, space, series, group, formatCode, box, text, true);
}
int16_t BOXP_GetDTXTPosHorz(KX_TEXT_ARGS, Box* box, char* text, uint16_t, uint16_t) {
  return boxTextAt(graph, accessor, space, series, group, formatCode, box, text, false);
}

#undef KX_POS_ARGS
#undef KX_TEXT_ARGS
