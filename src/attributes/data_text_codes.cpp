// The number format of data labels: an element's format highlight first, then the series' own format when
// the labels' flags ask for it, else the Y1 axis's value format.
#include "attributes/codes.h"
#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "graph/axis_identity.h"
#include "graph/format_copy.h"
#include "graph/highlights/highlights.h"

namespace kx {
namespace {

// Legacy codes from here on are the host's; a live format stands in for them and they are reset on a read.
constexpr int16_t kFirstHostFormatCode = KX_FORMAT_CODE_FIRST_HOST;

ElementId elementOf(const Target& target) {
  return {static_cast<int16_t>(target.object), target.series, target.group};
}

AxisDataRecord& y1Data(Graph& graph) { return *axisData(graph.dataLook, AxisId::y1); }

bool formatsPerSeries(const Graph& graph) {
  return (graph.look.dataLabels.wDataTextShow & kDataTextPerSeries) != 0;
}

// A series' record of the data look, when both the Look's and the data look's arrays hold it.
DataSerDepLook* seriesRecord(Graph& graph, int series) {
  return IsMemoryArrayIndexValid(graph, series) ? graph.dataLook.series.find(series) : nullptr;
}

// The record that a read of one series or of KX_ALL addresses: for KX_ALL, the first.
DataSerDepLook* readRecord(Graph& graph, int16_t series) {
  if (series == KX_ALL) return seriesRecord(graph, 0);
  if (series < 0 || !IsSeriesLegal(&graph, static_cast<uint16_t>(series))) return nullptr;
  return seriesRecord(graph, series);
}

// The records that a set addresses: one series, or every record for KX_ALL. Empty for a bad series.
std::span<DataSerDepLook> writeRecords(Graph& graph, int16_t series) {
  if (series == KX_ALL) return {graph.dataLook.series.data(), graph.dataLook.series.size()};
  DataSerDepLook* record = series >= 0 ? seriesRecord(graph, series) : nullptr;
  return record ? std::span<DataSerDepLook>(record, 1) : std::span<DataSerDepLook>();
}

int32_t encodingOf(const Graph& graph) { return static_cast<int32_t>(graph.document.encodingMode); }

// Copies a format out, and resets its legacy code when a live format stands in for a host's code.
void formatOut(Graph& graph, void* value, const AdvFormatStruct& format, uint16_t& code) {
  AdvFormatStruct copy{};
  CopyAdvFormatStruct(&graph, &copy, &format, FormatCopy::outOfGraph, encodingOf(graph));
  writeValue(value, copy);
  if (copy.category != 0 && static_cast<int16_t>(code) >= kFirstHostFormatCode) code = 0;
}

void formatIn(Graph& graph, AdvFormatStruct& format, const void* value) {
  const auto given = readValue<AdvFormatStruct>(value);
  CopyAdvFormatStruct(&graph, &format, &given, FormatCopy::intoGraph, encodingOf(graph));
}

void setCode(uint16_t& code, AdvFormatStruct& format, const void* value) {
  code = readValue<uint16_t>(value);
  format.category = 0;
}

// ---- The highlight's format ----

bool getHighlightCode(Graph& graph, const Target& target, void* value) {
  HiLiteItem* item = findHighlightInForce(graph, elementOf(target), KX_HILITE_FORMAT);
  if (item) writeValue(value, item->nDataTextPlace);
  return item;
}

bool setHighlightCode(Graph& graph, const Target& target, const void* value) {
  HiLiteItem* item = findHighlight(graph, elementOf(target), KX_HILITE_FORMAT);
  if (!item) return false;
  item->nDataTextPlace = readValue<uint16_t>(value);
  if (item->pDataTextFormat) item->pDataTextFormat->category = 0;
  item->nMode |= KX_HILITE_FORMAT;
  return true;
}

bool getHighlightFormat(Graph& graph, const Target& target, void* value) {
  HiLiteItem* item = findHighlightInForce(graph, elementOf(target), KX_HILITE_FORMAT);
  if (!item || !item->pDataTextFormat) return false;
  formatOut(graph, value, *item->pDataTextFormat, item->nDataTextPlace);
  return true;
}

// Throws std::bad_alloc.
bool setHighlightFormat(Graph& graph, const Target& target, const void* value) {
  HiLiteItem* item = findHighlight(graph, elementOf(target), KX_HILITE_FORMAT);
  if (!item) return false;
  if (!item->pDataTextFormat) item->pDataTextFormat = makeOwned<AdvFormatStruct>();
  formatIn(graph, *item->pDataTextFormat, value);
  item->nMode |= KX_HILITE_FORMAT;
  return true;
}

// ---- The codes ----

int16_t getY1Code(Graph& graph, const Target& target, void* value) {
  if (!getHighlightCode(graph, target, value)) writeValue(value, y1Data(graph).nDataTextFormat);
  return kDone;
}

int16_t setY1Code(Graph& graph, const Target& target, const void* value) {
  if (!setHighlightCode(graph, target, value))
    setCode(y1Data(graph).nDataTextFormat, y1Data(graph).fmtDataText, value);
  return kDone;
}

int16_t getLabelCode(Graph& graph, const Target& target, void* value) {
  if (getHighlightCode(graph, target, value)) return kDone;
  if (!formatsPerSeries(graph)) return getY1Code(graph, target, value);
  const DataSerDepLook* record = readRecord(graph, target.series);
  if (!record) return E00_RANGE_ERROR;
  writeValue(value, record->nDataTextFormat);
  return kDone;
}

int16_t setLabelCode(Graph& graph, const Target& target, const void* value) {
  if (setHighlightCode(graph, target, value)) return kDone;
  if (!formatsPerSeries(graph)) return setY1Code(graph, target, value);
  const auto records = writeRecords(graph, target.series);
  if (records.empty() && target.series != KX_ALL) return E00_RANGE_ERROR;
  for (DataSerDepLook& record : records) setCode(record.nDataTextFormat, record.fmtDataText, value);
  return kDone;
}

int16_t getY1Format(Graph& graph, const Target& target, void* value) {
  if (!getHighlightFormat(graph, target, value))
    formatOut(graph, value, y1Data(graph).fmtDataText, y1Data(graph).nDataTextFormat);
  return kDone;
}

int16_t setY1Format(Graph& graph, const Target& target, const void* value) {
  if (!setHighlightFormat(graph, target, value)) formatIn(graph, y1Data(graph).fmtDataText, value);
  return kDone;
}

int16_t getLabelFormat(Graph& graph, const Target& target, void* value) {
  if (getHighlightFormat(graph, target, value)) return kDone;
  if (!formatsPerSeries(graph)) return getY1Format(graph, target, value);
  DataSerDepLook* record = readRecord(graph, target.series);
  if (!record) return E00_RANGE_ERROR;
  formatOut(graph, value, record->fmtDataText, record->nDataTextFormat);
  return kDone;
}

// Without formats by series, the Y2 axis takes the format too.
int16_t setLabelFormat(Graph& graph, const Target& target, const void* value) {
  if (setHighlightFormat(graph, target, value)) return kDone;
  if (!formatsPerSeries(graph)) {
    formatIn(graph, axisData(graph.dataLook, AxisId::y2)->fmtDataText, value);
    formatIn(graph, y1Data(graph).fmtDataText, value);
    return kDone;
  }
  const auto records = writeRecords(graph, target.series);
  if (records.empty() && target.series != KX_ALL) return E00_RANGE_ERROR;
  for (DataSerDepLook& record : records) formatIn(graph, record.fmtDataText, value);
  return kDone;
}

// One series' own code and format. A series without a record reads as a range error and sets nothing.
int16_t getSeriesCode(Graph& graph, const Target& target, void* value) {
  const DataSerDepLook* record = seriesRecord(graph, target.series);
  if (!record) return E00_RANGE_ERROR;
  writeValue(value, record->nDataTextFormat);
  return kDone;
}

int16_t setSeriesCode(Graph& graph, const Target& target, const void* value) {
  if (DataSerDepLook* record = seriesRecord(graph, target.series))
    setCode(record->nDataTextFormat, record->fmtDataText, value);
  return kDone;
}

int16_t getSeriesFormat(Graph& graph, const Target& target, void* value) {
  DataSerDepLook* record = seriesRecord(graph, target.series);
  if (!record) return E00_RANGE_ERROR;
  AdvFormatStruct copy{};
  CopyAdvFormatStruct(&graph, &copy, &record->fmtDataText, FormatCopy::outOfGraph, encodingOf(graph));
  writeValue(value, copy);
  return kDone;
}

int16_t setSeriesFormat(Graph& graph, const Target& target, const void* value) {
  if (DataSerDepLook* record = seriesRecord(graph, target.series))
    formatIn(graph, record->fmtDataText, value);
  return kDone;
}

constexpr CodeRow kDataTextCodes[] = {
    ownCode<uint16_t, getY1Code, setY1Code>(KX_ATTR_Y1_VALUE_FORMAT_CODE),
    ownCode<uint16_t, getLabelCode, setLabelCode>(KX_ATTR_DATA_LABEL_FORMAT_CODE),
    ownCode<uint16_t, getSeriesCode, setSeriesCode>(KX_ATTR_SERIES_FORMAT_CODE),
    ownCode<AdvFormatStruct, getY1Format, setY1Format>(KX_ATTR_Y1_VALUE_FORMAT),
    ownCode<AdvFormatStruct, getLabelFormat, setLabelFormat>(KX_ATTR_DATA_LABEL_FORMAT),
    ownCode<AdvFormatStruct, getSeriesFormat, setSeriesFormat>(KX_ATTR_SERIES_FORMAT),
};
static_assert(isCodeTable(kDataTextCodes));

}  // namespace

std::span<const CodeRow> dataTextCodes() { return kDataTextCodes; }

}  // namespace kx
