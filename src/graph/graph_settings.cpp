// The graph-wide settings that hosts read and write one by one.
#include "kxsdk/graph_settings.h"
#include "graph/drawing_guard.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "graph/format_copy.h"
#include "graph/graph.h"
#include "graph/graph_settings.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/graph_types.h"
#include "runtime/numeric.h"

// Hosts fill these records themselves.
static_assert(sizeof(GraphDataInfo) == 136 && offsetof(GraphDataInfo, selectPage) == 32);
// Each assert pins the byte offset of a member, so that inserting, reordering or widening a field
// stops the build instead of letting a host's values land in other members.
static_assert(offsetof(GraphDataInfo, stored48) == 48 && offsetof(GraphDataInfo, nPages) == 56);
static_assert(offsetof(GraphDataInfo, groupCount) == 58 && offsetof(GraphDataInfo, seriesCount) == 60);
static_assert(offsetof(GraphDataInfo, userData) == 64 && offsetof(GraphDataInfo, sendFlag) == 72);
static_assert(offsetof(GraphDataInfo, levelCount) == 74 && offsetof(GraphDataInfo, stored76) == 76);
static_assert(offsetof(GraphDataInfo, levelSizes) == 80 && offsetof(GraphDataInfo, currentMembers) == 88);
static_assert(offsetof(GraphDataInfo, membersInUse) == 96 && offsetof(GraphDataInfo, getMemberLabel) == 104);
static_assert(offsetof(GraphDataInfo, stored112) == 112 && offsetof(GraphDataInfo, levelInfo) == 120);
static_assert(offsetof(GraphDataInfo, levelInfoByCount) == 128);
// Storage holds both records by value and without gaps: the 136 bytes of info start at 16 and end
// at 152, where resizeInfo begins, and its 24 bytes end at 176, the size of the whole.
static_assert(sizeof(GraphResizeDataInfo) == 24 && sizeof(Storage) == 176);
static_assert(offsetof(Storage, info) == 16 && offsetof(Storage, resizeInfo) == 152);

namespace kx {
namespace {

// Once any graph has had a value-label callback, every graph accepts the format codes that ask for one.
constinit std::atomic<bool> valueLabelCallbackSeen = false;

constexpr int32_t kMaxLabelDistance = 5000;
constexpr int32_t kMaxFrameInset = 5000;
constexpr double kMaxBevelAngle = 10;
constexpr int16_t kMaxLineThickness = 3000;

// Limits each edge by itself, without regard to the opposite one, so left may still exceed right
// afterwards. std::clamp needs low to be no greater than high, which both callers keep.
Rect clampEach(Rect rect, int32_t low, int32_t high) {
  return {std::clamp(rect.left, low, high), std::clamp(rect.top, low, high),
          std::clamp(rect.right, low, high), std::clamp(rect.bottom, low, high)};
}

// T is deduced from both arguments, so the value must have exactly the type that the pointer
// names. That is why GetLegendDetails converts its fields at the call. A null pointer stands for
// an output that the caller does not want.
template <class T>
void writeIf(T* out, T value) {
  if (out) *out = value;
}

}  // namespace

// The flag only ever goes from false to true, and no other data is published through it, so
// relaxed order is enough. A later record without formatValue does not set it back, since it
// speaks for all graphs of the process.
bool valueLabelCallbackRegistered() noexcept {
  return valueLabelCallbackSeen.load(std::memory_order_relaxed);
}

}  // namespace kx

using namespace kx;

// Answers 1 only when all five callbacks tested at the end are present. The record is stored
// either way, so a 0 does not tell whether the graph changed.
int16_t SetGraphDataInfo(GraphPtr graph, const GraphDataInfo* info) {
  if (!graph || !info || refusedWhileDrawn(graph)) return 0;
  // The assignment copies pointers, not what they point to, so the level arrays must outlive the
  // graph's use of them.
  graph->storage.info = *info;
  // Comes after the copy, so that InitSendData finds the new record in the graph and not the
  // previous one.
  if (info->sendFlag > 0) InitSendData(graph);
  if (info->formatValue) valueLabelCallbackSeen.store(true, std::memory_order_relaxed);
  return info->getValue && info->getLabel && info->getString && info->formatValue && info->selectPage;
}

void GetGraphDataInfo(GraphPtr graph, GraphDataInfo* info) {
  if (graph && info) *info = graph->storage.info;
}

// The first two pointers decide the answer alone; the record is kept whatever they hold.
int16_t SetGraphResizeDataInfo(GraphPtr graph, const GraphResizeDataInfo* info) {
  if (!graph || !info) return 0;
  graph->storage.resizeInfo = *info;
  return info->pointers[0] && info->pointers[1];
}

void GetGraphResizeDataInfo(GraphPtr graph, GraphResizeDataInfo* info) {
  if (graph && info) *info = graph->storage.resizeInfo;
}

// Gives the first page's id. 0 stands for no graph, no pages or no id list, so an id of 0 could
// not be told from these.
uint16_t GetGraphPage(GraphPtr graph) {
  if (!graph || graph->storage.pageCount < 1 || !graph->storage.pageIds) return 0;
  return graph->storage.pageIds[0];
}

void SetGraphOutputInfo(GraphPtr graph, uint32_t info) {
  if (graph) graph->document.outputInfo = info;
}

void GetGraphOutputInfo(GraphPtr graph, uint32_t* info) {
  if (graph) writeIf(info, graph->document.outputInfo);
}

void SetGraphSaveFilterInfo(GraphPtr graph, uint32_t filter) {
  if (graph) graph->document.saveFilter = filter;
}

void GetGraphSaveFilterInfo(GraphPtr graph, uint32_t* filter) {
  if (graph) writeIf(filter, graph->document.saveFilter);
}

// The mode is compared as a signed number, so one with its top bit set counts as negative and is
// not caught by the upper limit. A mode that is not supported replaces the former setting with the
// default instead of leaving it alone.
void SetGraphEncodingMode(GraphPtr graph, uint32_t mode) {
  if (!graph) return;
  const auto asSigned = static_cast<int32_t>(mode);
  const bool supported = asSigned < KX_ENCODING_MODE_LIMIT && asSigned != KX_ENCODING_UNSUPPORTED;
  graph->document.encodingMode = supported ? mode : uint32_t{KX_ENCODING_DEFAULT};
}

uint32_t GetGraphEncodingMode(GraphPtr graph) { return graph ? graph->document.encodingMode : 0; }

// Distances may be negative: 6000 is stored as 5000 and -6000 as -5000. The getter gives back
// these stored values, not those passed in.
void SetLabelsDistance(GraphPtr graph, Rect distances) {
  if (graph) graph->plot.labelDistances = clampEach(distances, -kMaxLabelDistance, kMaxLabelDistance);
}

Rect GetLabelsDistance(GraphPtr graph) { return graph ? graph->plot.labelDistances : Rect{}; }

// Unlike label distances, insets stop at zero: -20 is stored as 0 and 6000 as 5000.
void SetFrameInset(GraphPtr graph, Rect inset) {
  if (graph) graph->plot.frameInset = clampEach(inset, 0, kMaxFrameInset);
}

Rect GetFrameInset(GraphPtr graph) { return graph ? graph->plot.frameInset : Rect{}; }

// A NaN is stored as the lower end: it would otherwise pass every comparison.
void SetBevelDepth(GraphPtr graph, double depth) {
  // A NaN fails both tests and falls through to 0, whereas std::clamp must not be given one. 2.5
  // becomes 1, 0.4 stays and -3 becomes 0.
  if (graph) graph->document.bevelDepth = depth > 1 ? 1 : depth > 0 ? depth : 0;
}

double GetBevelDepth(GraphPtr graph) { return graph ? graph->document.bevelDepth : 0; }

void SetBevelAngle(GraphPtr graph, double angle) {
  // The tests stand in the same order as for the depth, so a NaN ends as 0 here too, while 12.5
  // becomes 10.
  if (graph) graph->document.bevelAngle = angle > kMaxBevelAngle ? kMaxBevelAngle : angle > 0 ? angle : 0;
}

double GetBevelAngle(GraphPtr graph) { return graph ? graph->document.bevelAngle : 0; }

// The thickness is read as signed before it is clamped, so values from 32768 upwards end at the
// lower limit, not the upper: 40000 reads as -25536 and is stored as 1. 0 becomes 1 as well.
void SetLineThickness(GraphPtr graph, uint16_t thickness) {
  if (!graph) return;
  graph->riserOptions.lineThickness =
      wrap<uint16_t>(std::clamp(static_cast<int16_t>(thickness), int16_t{1}, kMaxLineThickness));
}

uint16_t GetLineThickness(GraphPtr graph) { return graph ? graph->riserOptions.lineThickness : 0; }

// The orientation is taken once, at this call, even when the flag is 0. SetGraphType does not
// renew it, so the type must be set first for the two to agree.
void SetGradientOrientationFlag(GraphPtr graph, uint16_t flag) {
  if (!graph) return;
  graph->document.gradientsFollowOrientation = flag;
  graph->document.gradientOrientation = GetGraphOrientation(graph);
}

uint16_t GetGradientOrientationFlag(GraphPtr graph) {
  return graph ? graph->document.gradientsFollowOrientation : 0;
}

void SetLegendDetails(GraphPtr graph, uint16_t rows, uint16_t laidOut, uint16_t marginX, uint16_t marginY,
                      uint16_t cellWidth, uint16_t cellHeight) {
  if (!graph) return;
  LegendState& legend = graph->legend;
  legend.rows = wrap16(rows);
  legend.laidOut = laidOut;
  legend.marginX = wrap16(marginX);
  legend.marginY = wrap16(marginY);
  legend.cellWidth = wrap16(cellWidth);
  legend.cellHeight = wrap16(cellHeight);
}

void GetLegendDetails(GraphPtr graph, uint16_t* rows, uint16_t* laidOut, uint16_t* marginX, uint16_t* marginY,
                      uint16_t* cellWidth, uint16_t* cellHeight) {
  // Without a graph the outputs receive the values of a default LegendState, so the caller's
  // variables are still written.
  const LegendState none;
  const LegendState& legend = graph ? graph->legend : none;
  writeIf(rows, wrap<uint16_t>(legend.rows));
  writeIf(laidOut, legend.laidOut);
  writeIf(marginX, wrap<uint16_t>(legend.marginX));
  writeIf(marginY, wrap<uint16_t>(legend.marginY));
  writeIf(cellWidth, wrap<uint16_t>(legend.cellWidth));
  writeIf(cellHeight, wrap<uint16_t>(legend.cellHeight));
}

void LockO1LabelSize(GraphPtr graph, uint16_t locked) {
  if (graph) graph->plot.lockCategoryLabelSize = locked;
}

uint16_t IsO1LabelSizeLocked(GraphPtr graph) { return graph ? graph->plot.lockCategoryLabelSize : 0; }

void IgnoreFrameDepth(GraphPtr graph, uint16_t ignored) {
  if (graph) graph->plot.ignoreFrameDepth = ignored;
}

uint16_t IsFrameDepthIgnored(GraphPtr graph) { return graph ? graph->plot.ignoreFrameDepth : 0; }

uint16_t GetAlt3DObjectFlag(GraphPtr graph) { return graph ? graph->settings3D.bAlt3DObjects : 0; }

uint16_t GetDataFormatID(GraphPtr graph) { return graph ? graph->dataLook.wDataFormat : 0; }

// Points into the graph itself: writing through it changes the graph's own table, and it must not
// be used once the graph is freed.
uint16_t* GetGraphWashBandTbl(GraphPtr graph) { return graph ? &graph->stored.washBands[0][0] : nullptr; }

// Without a graph nothing is written, so callers must give their variables usable values
// beforehand.
void GetScaleBoundaries(GraphPtr graph, double* groupMin, double* groupMax, double* valueMin,
                        double* valueMax, double* seriesMin, double* seriesMax) {
  if (!graph) return;
  // The cube's x runs along the series, its y along the values and its z along the groups.
  const Look& look = graph->look;
  writeIf(groupMin, look.axisZ.fScaleMin);
  writeIf(groupMax, look.axisZ.fScaleMax);
  writeIf(valueMin, look.axisY1.fScaleMin);
  writeIf(valueMax, look.axisY1.fScaleMax);
  writeIf(seriesMin, look.axisX.fScaleMin);
  writeIf(seriesMax, look.axisX.fScaleMax);
}

// The stored angle counts only for KX_TEXT_TURNED_BY_ANGLE and is then returned as it is, without
// being brought into one turn. A null font and any orientation not listed give 0.
int16_t GetFontAngle(const FontInst* font) {
  if (!font) return 0;
  switch (font->orientation) {
    case KX_TEXT_TURNED_90: return 90;
    case KX_TEXT_TURNED_180: return 180;
    case KX_TEXT_TURNED_270: return 270;
    case KX_TEXT_TURNED_45: return 45;
    case KX_TEXT_TURNED_315: return 315;
    case KX_TEXT_TURNED_BY_ANGLE: return font->angle;
    default: return 0;
  }
}

// Entry 0 of each array is the source and is never written, so both loops start at 1. An array
// with fewer than two entries is left alone, and its entry 0 is then not even read.
void PropagateFirstSeriesInfo(GraphPtr graph) {
  if (!graph) return;
  SeriesLooks& looks = graph->look.series;
  VarArray<DataSerDepLook>& dataSeries = graph->dataLook.series;
  // Each array has a length of its own, and the look records set the number of series.
  for (int series = 1; series < looks.records.count(); ++series) {
    if (dataSeries.has(series)) {
      // The assignment must come first: it copies the whole record, format included, and would
      // otherwise overwrite what CopyAdvFormatStruct writes.
      dataSeries[series] = dataSeries[0];
      // Like every format that enters the graph, the copy has its texts end inside their fields.
      CopyAdvFormatStruct(graph, &dataSeries[series].fmtDataText, &dataSeries[0].fmtDataText,
                          FormatCopy::intoGraph, static_cast<int32_t>(graph->document.encodingMode));
    }

    const LookSerDepLook& first = looks.records[0];
    LookSerDepLook& record = looks.records[series];
    record.showYErrorBars = first.showYErrorBars;
    record.showXErrorBars = first.showXErrorBars;
    record.nSeriesLineMode = first.nSeriesLineMode;
    record.yErrorBar = first.yErrorBar;
    record.xErrorBar = first.xErrorBar;
    record.storedFit = first.storedFit;
    // These copies fill the instances that the series already has and leave its pointers alone, so
    // no two series come to share a trend line or font, and addresses of them held elsewhere stay
    // good.
    CopyLine(&record.border, &first.border);
    CopyLine(record.trendLine.get(), first.trendLine.get());
    CopyFont(record.font.get(), first.font.get());

    // The areas may be fewer than the records. A series without one is passed over, not given one.
    if (looks.apSeriesArea.has(series)) {
      CopyArea(looks.apSeriesArea[series].get(), looks.apSeriesArea[0].get());
    }
  }
  // The lines are counted by their own array, so that entries beyond the last series record are
  // reached too.
  for (int entry = 1; entry < looks.lines.count(); ++entry) {
    CopyLine(looks.lines[entry].get(), looks.lines[0].get());
  }
}
