// The scale labels of a limits-only quality axis: only its ends, the quality range and the limits.
#include <cmath>
#include <cstring>
#include <new>

#include "axes/quality_axis.h"
#include "graph/graph.h"
#include "runtime/memory.h"

namespace kx {
namespace {

// Enough for the two axis ends, the two ends of the quality range and the four limits, 2 + 2 + 4 =
// 8; add drops an entry past that instead of writing beyond the array.
constexpr int kMostEntries = 8;

struct Entry {
  double value;  // axis units
  int16_t position;
};

struct Entries {
  Entry at[kMostEntries];
  int count = 0;
  void add(double value, int16_t position) {
    if (count < kMostEntries) at[count++] = {value, position};
  }
};

// Where the value lies, off the scale or not.
int16_t positionAnyway(const AxisRecord& axis, double value, double length) {
  // The result of pfnPos is ignored, which lets an off-scale value keep a position; 0 stands when
  // the value is not finite or there is no procedure.
  int16_t position = 0;
  if (axis.pfnPos && std::isfinite(value)) axis.pfnPos(value, axis.fFrom, axis.fTo, length, &position);
  return position;
}

// Gathers the entries in a fixed order without sorting: start, range2, the limits, range1, end.
// The axis ends are added whatever their position, the others only where a position comes back. A
// range end equal to its axis end is added once, so that spot does not get two labels.
Entries collect(const Graph& graph, const AxisRecord& axis, const AxisQuality& q, double length) {
  Entries entries;
  const auto addOnScale = [&](double value) {
    if (const auto p = qualityPosition(axis, value, length)) entries.add(value, *p);
  };
  if (q.range2 == axis.fFrom) {
    entries.add(q.range2, positionAnyway(axis, q.range2, length));
  } else {
    entries.add(axis.fFrom, positionAnyway(axis, axis.fFrom, length));
    addOnScale(q.range2);
  }
  const bool log = isLogQualityAxis(graph, axis);
  for (const QualityLimit limit :
       {QualityLimit::lowerOuter, QualityLimit::lower, QualityLimit::upper, QualityLimit::upperOuter}) {
    const std::optional<int16_t> position = qualityLimitPosition(graph, axis, q, limit, length);
    if (position) entries.add(*qualityLimitValue(q, limit, log), *position);
  }
  if (q.range1 == axis.fTo) {
    entries.add(q.range1, positionAnyway(axis, q.range1, length));
  } else {
    addOnScale(q.range1);
    entries.add(axis.fTo, positionAnyway(axis, axis.fTo, length));
  }
  return entries;
}

double usableLength(const Graph& graph, double length, int32_t orientation) {
  // A length that is zero, negative, infinite or NaN gives way to the frame's height for
  // orientation 1, otherwise to its width.
  if (length > 0 && std::isfinite(length)) return length;
  const Box& frame = graph.look.boxPlotFrame;
  return orientation == 1 ? frame.top - frame.bottom : frame.right - frame.left;
}

}  // namespace

ScaleLabels* BuildQualityScaleLabels(GraphPtr graph, DataAccessor*, AxisRecord* axis, double length, uint16_t,
                                     uint16_t formatCode, const AdvFormatStruct* format,
                                     int32_t orientation) {
  if (!graph || !axis) return nullptr;
  AxisQuality& q = qualityOf(*graph, *axis);
  // Must come before collect, which reads the range and limits from this same record.
  settleQualityDefaults(q, *axis);
  const Entries entries = collect(*graph, *axis, q, usableLength(*graph, length, orientation));
  // The extra slot keeps its null text, position 0 and tag -1. With all 8 entries that makes 9
  // slots and a text block of 2048 bytes.
  ScaleLabels* list = CreateScaleLabels(static_cast<int16_t>(entries.count + 1));
  if (!list) return nullptr;
  const size_t bytes = size_t{kScaleLabelStride} * entries.count;
  try {
    list->textBlock = static_cast<char*>(allocateBlock(std::max<size_t>(bytes, 1)));
  } catch (const std::bad_alloc&) {
    DestroyScaleLabels(list);
    return nullptr;
  }
  std::memset(list->textBlock, 0, std::max<size_t>(bytes, 1));
  AdvFormatStruct record = format ? *format : AdvFormatStruct{};
  const bool log = isLogQualityAxis(*graph, *axis);
  const uint32_t locale = GetGraphLCID(graph);
  for (int i = 0; i < entries.count; ++i) {
    char* text = list->textBlock + size_t{kScaleLabelStride} * i;
    // A logarithmic axis counts in exponents; its labels show the powers of ten.
    const double value = log ? std::pow(10.0, entries.at[i].value) : entries.at[i].value;
    StdFormat(value, format ? &record : nullptr, formatCode, text, locale);
    // Ends the text within its own slot, so it cannot run on into the next label's.
    text[kScaleLabelStride - 1] = 0;
    list->texts[i] = text;
    list->positions[i] = entries.at[i].position;
  }
  return list;
}

}  // namespace kx
