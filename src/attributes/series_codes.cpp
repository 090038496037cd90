// The 2D codes of one series, one group or one highlighted item. Each per-series array has a count of its
// own, so an index is tested against the array that it indexes.
#include "attributes/codes.h"
#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "graph/highlights/highlights.h"

namespace kx {
namespace {

// ---- The addressed series' record of the data look ----

// The record of a series that the Look's array holds too, or null.
DataSerDepLook* addressedRecord(Graph& graph, int series) {
  // Both tests are needed, because the Look's array and the data look's records are counted
  // separately: a series can be within one and beyond the other.
  return IsMemoryArrayIndexValid(graph, series) ? graph.dataLook.series.find(series) : nullptr;
}

// How a code of the addressed series answers for a series without a record.
struct Missing {
  // By default a read of a missing series is an error while a write to it passes quietly. A caller
  // can't tell from the answer of a set that nothing was stored.
  int16_t get = E00_RANGE_ERROR;  // kDone leaves the buffer as it was.
  int16_t set = kDone;            // And nothing changes.
};

// `field` names the field of a record: (DataSerDepLook&) -> auto&.
template <auto field, Missing missing = Missing{}>
struct SeriesFieldCode {
  using T = std::remove_reference_t<decltype(field(std::declval<DataSerDepLook&>()))>;
  // The buffer is written only once a record is found, so on any `missing.get` answer it still
  // holds what the caller put there.
  static int16_t get(Graph& graph, const Target& target, void* value) {
    DataSerDepLook* record = addressedRecord(graph, target.series);
    if (!record) return missing.get;
    writeValue(value, field(*record));
    return kDone;
  }
  static int16_t set(Graph& graph, const Target& target, const void* value) {
    DataSerDepLook* record = addressedRecord(graph, target.series);
    if (!record) return missing.set;
    // The value is read as `T`, the exact type of the field, so the caller's buffer must hold that
    // type and not merely a number that would fit.
    field(*record) = readValue<T>(value);
    return kDone;
  }
};

// The size in the row is taken from the field's type. If a field in `DataSerDepLook` changes its
// type, the size expected of the caller changes with it, without an edit in the table.
template <auto field, Missing missing = Missing{}>
constexpr CodeRow seriesField(int16_t code) {
  using C = SeriesFieldCode<field, missing>;
  return {code, sizeof(typename C::T), &C::get, &C::set};
}

// Used where a missing series should read as whatever the caller has preset: the answer is
// `kDone`, but the buffer is untouched.
constexpr Missing kLeaveBuffer{.get = kDone};
// Used where a missing series is to be reported for a write as well as a read.
constexpr Missing kBadSeries{.get = E00_SERIESID_ERROR, .set = E00_SERIESID_ERROR};

// Stacked bars know three classes.
constexpr int16_t kStackClasses = 3;

// The `auto&` return is essential here and in the other accessors. With a plain `auto` a set would
// assign to a copy, and the record would keep its old value.
constexpr auto kStackClass = [](DataSerDepLook & r) -> auto& { return r.stackClass; };
using StackClassCode = SeriesFieldCode<kStackClass, kBadSeries>;

int16_t setStackClass(Graph& graph, const Target& target, const void* value) {
  const auto stackClass = readValue<int16_t>(value);
  // The classes run from 0 to 2, so 3 or -1 is a range error. The value is judged before the
  // series: 3 for a series that doesn't exist gives E00_RANGE_ERROR, and 1 for the same series
  // gives E00_SERIESID_ERROR.
  if (stackClass < 0 || stackClass >= kStackClasses) return E00_RANGE_ERROR;
  return StackClassCode::set(graph, target, value);
}

// ---- Indexed codes: the value names its entry ----

// `entries` names the array: (Graph&) -> VarArray<E>&; `part` the field of an entry: (E&) -> auto&.
// `Value` has the index first and the value in its member `value`.
template <class Value, auto entries, auto part, bool byGroup = false>
struct IndexedCode {
  // `KX_INDEX_ADDRESSED` stands for the series or group that the road has addressed. Any other
  // number is used as it is, whatever element is addressed: a word with 4 reads entry 4 even if
  // the target is series 1.
  static int index(const Target& target, int given) {
    return given == KX_INDEX_ADDRESSED ? (byGroup ? target.group : target.series) : given;
  }
  static int16_t get(Graph& graph, const Target& target, void* value) {
    // The buffer is input as well as output. It has to hold the index before the call, and the
    // whole word is written back with its index unchanged and only `value` replaced.
    Value word = readValue<Value>(value);
    auto* entry = entries(graph).find(index(target, word.series));
    // No entry is an error for reads and writes alike, unlike the fields of the addressed series,
    // where a write passes quietly by default.
    if (!entry) return E00_SERIESID_ERROR;
    word.value = part(*entry);
    writeValue(value, word);
    return kDone;
  }
  static int16_t set(Graph& graph, const Target& target, const void* value) {
    const Value word = readValue<Value>(value);
    // This case has to come before the lookup, because `KX_INDEX_EVERY` names no entry. An empty
    // array is also answered with `kDone`.
    if (word.series == KX_INDEX_EVERY) {
      for (auto& entry : entries(graph)) part(entry) = word.value;
      return kDone;
    }
    auto* entry = entries(graph).find(index(target, word.series));
    if (!entry) return E00_SERIESID_ERROR;
    part(*entry) = word.value;
    return kDone;
  }
};

template <class Value, auto entries, auto part, bool byGroup = false>
constexpr CodeRow indexedCode(int16_t code) {
  using C = IndexedCode<Value, entries, part, byGroup>;
  return ownCode<Value, C::get, C::set>(code);
}

// The accessors hand out the graph's own arrays by reference, so a row of the table can name its
// array at compile time and a set changes the graph itself.
constexpr auto kDataRecords = [](Graph & g) -> auto& { return g.dataLook.series; };
constexpr auto kLookRecords = [](Graph & g) -> auto& { return g.look.series.records; };
// For arrays whose entries are plain values, such as the shapes and the group flags: the entry is
// its own field.
constexpr auto kWholeEntry = [](auto& entry) -> auto& { return entry; };

template <auto part>
constexpr CodeRow dataIndexed(int16_t code) {
  // The index counts records of the data look. `lookIndexed` has the same form but counts records
  // of the Look, so the same number can be valid in one and not in the other.
  return indexedCode<SeriesWordValue, kDataRecords, part>(code);
}
template <auto part>
constexpr CodeRow lookIndexed(int16_t code) {
  return indexedCode<SeriesWordValue, kLookRecords, part>(code);
}

// Kept under a name because the table's row needs both the plain read and the checked write over
// the same field.
constexpr auto kLineMode = [](LookSerDepLook & r) -> auto& { return r.nSeriesLineMode; };
using LineModeCode = IndexedCode<SeriesWordValue, kLookRecords, kLineMode>;

// The series line mode is never negative.
int16_t setLineMode(Graph& graph, const Target& target, const void* value) {
  // The word is judged as signed: 0xFFFF is -1 and refused, 32767 is the highest that passes. The
  // test precedes the index, so a bad value for `KX_INDEX_EVERY` changes no series at all.
  if (static_cast<int16_t>(readValue<SeriesWordValue>(value).value) < 0) return E00_RANGE_ERROR;
  return LineModeCode::set(graph, target, value);
}

// ---- Error bars: the value's axis word picks the Y or the X bar ----

enum class ErrorBarPart { kind, side, amounts };

// One template serves three codes that share the same value structure. `which` settles at compile
// time the fields that a code moves; the others are left alone.
template <ErrorBarPart which>
struct ErrorBarCode {
  static ErrorBarSpec& bar(LookSerDepLook& record, int16_t axis) {
    // Zero picks the Y bar, and any other axis word the X bar.
    return axis ? record.xErrorBar : record.yErrorBar;
  }
  // Only the fields of this part are filled in. As `get` starts from the caller's structure, the
  // remaining fields go back as they came.
  static void read(const ErrorBarSpec& spec, ErrorBarValue& value) {
    if constexpr (which == ErrorBarPart::kind) value.kind = static_cast<uint16_t>(spec.kind);
    if constexpr (which == ErrorBarPart::side) value.side = static_cast<uint16_t>(spec.side);
    if constexpr (which == ErrorBarPart::amounts) {
      value.plus = spec.plus;
      value.minus = spec.minus;
      value.capWidth = spec.capWidth;
      value.multiple = spec.deviationMultiple;
    }
  }
  // The counterpart of `read`: setting the kind keeps the bar's side and amounts, so the three
  // codes can be used in any order.
  static void write(ErrorBarSpec& spec, const ErrorBarValue& value) {
    if constexpr (which == ErrorBarPart::kind) spec.kind = static_cast<ErrorBarKind>(value.kind);
    if constexpr (which == ErrorBarPart::side) spec.side = static_cast<ErrorBarSide>(value.side);
    if constexpr (which == ErrorBarPart::amounts) {
      spec.plus = value.plus;
      spec.minus = value.minus;
      spec.capWidth = value.capWidth;
      spec.deviationMultiple = value.multiple;
    }
  }
  // Only the amounts read entry 0 for every series.
  static int16_t get(Graph& graph, const Target& target, void* value) {
    ErrorBarValue given = readValue<ErrorBarValue>(value);
    int index = given.series == KX_INDEX_ADDRESSED ? target.series : given.series;
    // Only the local index becomes 0. The caller gets `KX_INDEX_EVERY` back in `series`, so the
    // same structure can be passed to a set that gives the amounts of series 0 to all series.
    if (which == ErrorBarPart::amounts && given.series == KX_INDEX_EVERY) index = 0;
    LookSerDepLook* record = graph.look.series.records.find(index);
    if (!record) return E00_SERIESID_ERROR;
    read(bar(*record, given.axis), given);
    writeValue(value, given);
    return kDone;
  }
  static int16_t set(Graph& graph, const Target& target, const void* value) {
    const auto given = readValue<ErrorBarValue>(value);
    // The axis word is the same for the whole pass, so changing both bars of every series takes
    // two sets.
    if (given.series == KX_INDEX_EVERY) {
      for (LookSerDepLook& record : graph.look.series.records) write(bar(record, given.axis), given);
      return kDone;
    }
    const int index = given.series == KX_INDEX_ADDRESSED ? target.series : given.series;
    LookSerDepLook* record = graph.look.series.records.find(index);
    if (!record) return E00_SERIESID_ERROR;
    write(bar(*record, given.axis), given);
    return kDone;
  }
};

template <ErrorBarPart which>
constexpr CodeRow errorBarCode(int16_t code) {
  return ownCode<ErrorBarValue, ErrorBarCode<which>::get, ErrorBarCode<which>::set>(code);
}

// ---- The addressed series' shape and symbol ----

// A shape highlight in force answers for the item; a set goes to the array whatever the highlights hold.
int16_t getShape(Graph& graph, const Target& target, void* value) {
  // The series needs an entry in the array even if a highlight would answer, since the range check
  // comes first.
  uint16_t* entry = IsMemoryArrayIndexValid(graph, target.series)
                        ? graph.look.series.awSeriesShape.find(target.series)
                        : nullptr;
  if (!entry) return E00_RANGE_ERROR;
  // The element is looked up by object, series and group together, so a shape given to one riser
  // is not reported for the rest of its series.
  const ElementId element{static_cast<int16_t>(target.object), target.series, target.group};
  const HiLiteItem* item = findHighlightInForce(graph, element, KX_HILITE_SHAPE);
  // The read can therefore differ from the value just set: with 2 stored for the series and a
  // highlight holding 5, the item answers 5. `KX_ATTR_SERIES_SHAPE_BY_INDEX` reads the array
  // without this step.
  writeValue(value, item ? item->nShape : *entry);
  return kDone;
}

// The answer is `kDone` in every case. A series outside the Look's array, or beyond the end of the
// array that `entries` names, is passed over without a write.
template <auto entries>
int16_t setEntry(Graph& graph, const Target& target, const void* value) {
  if (!IsMemoryArrayIndexValid(graph, target.series)) return kDone;
  if (uint16_t* entry = entries(graph).find(target.series)) *entry = readValue<uint16_t>(value);
  return kDone;
}

constexpr auto kShapes = [](Graph & g) -> auto& { return g.look.series.awSeriesShape; };
constexpr auto kSymbols = [](Graph & g) -> auto& { return g.look.series.awSeriesSymbol; };
constexpr auto kGroupFlags = [](Graph & g) -> auto& { return g.dataLook.groupHidden; };

// A symbol is read from the array alone, with no highlight asked, unlike a shape. A missing entry
// is a range error here, though a set of the same series passes quietly.
int16_t getSymbol(Graph& graph, const Target& target, void* value) {
  const uint16_t* entry = IsMemoryArrayIndexValid(graph, target.series)
                              ? graph.look.series.awSeriesSymbol.find(target.series)
                              : nullptr;
  if (!entry) return E00_RANGE_ERROR;
  writeValue(value, *entry);
  return kDone;
}

// ---- A group's hidden flag by its id ----

uint16_t* groupFlag(Graph& graph, int16_t group) {
  // The sign has to be tested first: as an unsigned word -1 would be 65535 and reach
  // `IsGroupLegal` as a large group number. A legal group may still lack a flag, which `find`
  // answers with null.
  if (group < 0 || !IsGroupLegal(&graph, static_cast<uint16_t>(group))) return nullptr;
  return graph.dataLook.groupHidden.find(group);
}

// A group without a flag is done with nothing read or written.
int16_t getGroupHidden(Graph& graph, const Target&, void* value) {
  // The target is ignored and the group comes from the word's `series` field. `KX_INDEX_ADDRESSED`
  // has no special meaning here, as it has for `KX_ATTR_GROUP_HIDDEN`, which also reports a
  // missing entry as an error.
  auto word = readValue<SeriesWordValue>(value);
  if (const uint16_t* flag = groupFlag(graph, word.series)) {
    word.value = *flag;
    writeValue(value, word);
  }
  return kDone;
}

int16_t setGroupHidden(Graph& graph, const Target&, const void* value) {
  const auto word = readValue<SeriesWordValue>(value);
  // The stored flag is the word as given, not reduced to 0 or 1.
  if (uint16_t* flag = groupFlag(graph, word.series)) *flag = word.value;
  return kDone;
}

// ---- The item's highlight ----

bool groupLegal(Graph& graph, int16_t group) {
  // The same guard against negative groups as in `groupFlag`, but without asking for a stored
  // flag, since a highlight needs only a legal group.
  return group >= 0 && IsGroupLegal(&graph, static_cast<uint16_t>(group));
}

int16_t getItemHighlight(Graph& graph, const Target& target, void* value) {
  // A read needs both a valid series and a legal group. Otherwise the answer is still `kDone` and
  // the buffer is not written, so a caller should preset it.
  if (IsMemoryArrayIndexValid(graph, target.series) && groupLegal(graph, target.group))
    writeValue<uint16_t>(value, GetHighLight(&graph, target.series, target.group));
  return kDone;
}

// A highlight is marked only where one was made: an object that cannot carry one, or an item without an
// area, leaves nothing to mark.
int16_t setItemHighlight(Graph& graph, const Target& target, const void* value) {
  if (!IsMemoryArrayIndexValid(graph, target.series) && !groupLegal(graph, target.group)) return kDone;
  const auto object = static_cast<int16_t>(target.object);
  // Zero takes the item's highlight away, and every other word makes one, so 1 and 7 have the same
  // effect.
  if (readValue<uint16_t>(value) == 0) {
    DeleteHighLight(&graph, target.series, target.group, object);
    return kDone;
  }
  AddHighLight(&graph, target.series, target.group, object, GetQDRColor(&graph, target.series, target.group),
               nullptr, nullptr);
  const ElementId element{object, target.series, target.group};
  // The highlight is looked up afresh, and the bit is added to `nMode` so that the modes already
  // set stay in force.
  if (HiLiteItem* item = findHighlight(graph, element, KX_HILITE_AREA)) item->nMode |= KX_HILITE_AREA;
  return kDone;
}

// clang-format off
constexpr CodeRow kSeriesCodes[] = {
    ownCode<uint16_t, getItemHighlight, setItemHighlight>(KX_ATTR_ITEM_HIGHLIGHT),
    dataIndexed<[](DataSerDepLook& r) -> auto& { return r.bSeriesHidden; }>(KX_ATTR_SERIES_HIDDEN),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.trendLabelBox; }>(KX_ATTR_TREND_LABEL_BOX),
    ownCode<uint16_t, getShape, setEntry<kShapes>>(KX_ATTR_SERIES_SHAPE),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.underLine; }>(KX_ATTR_SERIES_LINE_BEHIND),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.underLineBroken; }>(KX_ATTR_SERIES_LINE_BEHIND_BROKEN),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.stepLine; }>(KX_ATTR_SERIES_STEP_LINE),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.stepLineBroken; }>(KX_ATTR_SERIES_STEP_LINE_BROKEN),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.stepVerticalFirst; }>(KX_ATTR_SERIES_STEP_VERTICAL_FIRST),
    {KX_ATTR_SERIES_DISPLAY_MODE, sizeof(SeriesWordValue), LineModeCode::get, setLineMode},
    seriesField<[](DataSerDepLook& r) -> auto& { return r.riserType; }>(KX_ATTR_SERIES_RISER_KIND),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.connectLine; }>(KX_ATTR_SERIES_CONNECTED_LINE),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.smoothLine; }>(KX_ATTR_SERIES_CURVED),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.linearFit; }>(KX_ATTR_TREND_LINEAR),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.showCorrelation; }>(KX_ATTR_TREND_SHOW_CORRELATION),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.exponentialFit; }>(KX_ATTR_TREND_EXPONENTIAL),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.showFormula; }>(KX_ATTR_TREND_SHOW_FORMULA),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.linearFit; }>(KX_ATTR_TREND_LINEAR_ALT),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.powerFit; }>(KX_ATTR_TREND_POWER),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.naturalLogFit; }>(KX_ATTR_TREND_LOGARITHMIC),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.polynomialFit; }>(KX_ATTR_TREND_POLYNOMIAL),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.polynomialOrder; }>(KX_ATTR_TREND_POLYNOMIAL_ORDER),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.meanLine; }>(KX_ATTR_SERIES_MEAN_LINE),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.movingAverage; }>(KX_ATTR_SERIES_MOVING_AVERAGE),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.deviationLines; }>(KX_ATTR_SERIES_DEVIATION_LINES),
    lookIndexed<[](LookSerDepLook& r) -> auto& { return r.showYErrorBars; }>(KX_ATTR_SERIES_Y_ERROR_BARS_ALT),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.yAxis; }>(KX_ATTR_SERIES_AXIS),
    dataIndexed<[](DataSerDepLook& r) -> auto& { return r.yAxis; }>(KX_ATTR_SERIES_AXIS_BY_INDEX),
    ownCode<uint16_t, getSymbol, setEntry<kSymbols>>(KX_ATTR_SERIES_SYMBOL),
    ownCode<SeriesWordValue, getGroupHidden, setGroupHidden>(KX_ATTR_GROUP_HIDDEN_CHECKED),
    indexedCode<SeriesWordValue, kGroupFlags, kWholeEntry, true>(KX_ATTR_GROUP_HIDDEN),
    dataIndexed<[](DataSerDepLook& r) -> auto& { return r.bSeriesDataText; }>(KX_ATTR_SERIES_DATA_LABELS),
    lookIndexed<[](LookSerDepLook& r) -> auto& { return r.showYErrorBars; }>(KX_ATTR_SERIES_Y_ERROR_BARS),
    lookIndexed<[](LookSerDepLook& r) -> auto& { return r.showXErrorBars; }>(KX_ATTR_SERIES_X_ERROR_BARS),
    errorBarCode<ErrorBarPart::kind>(KX_ATTR_ERROR_BAR_KIND),
    errorBarCode<ErrorBarPart::side>(KX_ATTR_ERROR_BAR_SIDE),
    errorBarCode<ErrorBarPart::amounts>(KX_ATTR_ERROR_BAR_AMOUNTS),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.curveFits; }>(KX_ATTR_TREND_CURVE_FITS),
    {KX_ATTR_SERIES_STACK_ORDER, sizeof(int16_t), StackClassCode::get, setStackClass},
    dataIndexed<[](DataSerDepLook& r) -> auto& { return r.markerSize; }>(KX_ATTR_SERIES_MARKER_SIZE),
    indexedCode<SeriesWordValue, kShapes, kWholeEntry>(KX_ATTR_SERIES_SHAPE_BY_INDEX),
    indexedCode<SeriesRealValue, kDataRecords, [](DataSerDepLook& r) -> auto& { return r.storedReals[0]; }>(KX_ATTR_STORED_684),
    indexedCode<SeriesRealValue, kDataRecords, [](DataSerDepLook& r) -> auto& { return r.storedReals[1]; }>(KX_ATTR_STORED_685),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.minimumLine; }, kLeaveBuffer>(KX_ATTR_SERIES_MINIMUM_LINE),
    seriesField<[](DataSerDepLook& r) -> auto& { return r.maximumLine; }, kLeaveBuffer>(KX_ATTR_SERIES_MAXIMUM_LINE),
    dataIndexed<[](DataSerDepLook& r) -> auto& { return r.hiddenInLegend; }>(KX_ATTR_SERIES_HIDDEN_IN_LEGEND),
};
// clang-format on
static_assert(isCodeTable(kSeriesCodes));

}  // namespace

// The span points into a constant table that lives as long as the program, so it may be kept. Some
// fields have two codes in it: `linearFit` and `yAxis` can each be set through one code and read
// through the other, but the two codes for `yAxis` expect different buffers, one the plain field
// and the other a word with an index. The assertion above checks the table during the build, so a
// row that breaks its rules doesn't compile.
std::span<const CodeRow> seriesCodes() { return kSeriesCodes; }

}  // namespace kx
