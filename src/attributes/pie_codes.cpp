// The pie class's codes: the pie look, the slices' words in the data look, and the pie's number formats.
#include "attributes/codes.h"
#include "data/access/accessor.h"
#include "graph/axis_identity.h"
#include "graph/format_copy.h"
#include "runtime/text.h"

namespace kx {
namespace {

// The depth is kept in tenths, so its largest value is one tenth of the field's.
constexpr int kDepthScale = 10;
// A full turn; setStartAngle folds whatever angle it is given into 0 to 359.
constexpr int16_t kDegrees = 360;
// The last tilt accepted, so 89 passes and 90 is a range error.
constexpr int16_t kMaxTilt = 89;
// Kept signed because storeFormat compares it with a code cast to int16_t. Codes from this one up
// are cleared when a live format is stored.
constexpr int16_t kFirstHostFormatCode = KX_FORMAT_CODE_FIRST_HOST;

// ---- Words with a rule ----

constexpr auto kNotNegative = [](Graph&, int16_t value) -> int16_t {
  // Zero passes; only values below it are refused.
  return value < 0 ? E00_RANGE_ERROR : 0;
};
constexpr auto kTilt = [](Graph&, int16_t value) -> int16_t {
  return value < 0 || value > kMaxTilt ? E00_RANGE_ERROR : 0;
};

// The division drops any odd tenths: a stored 257 reads as 25. Depths stored by setDepth are whole
// multiples of ten, so they read back exactly.
int16_t getDepth(Graph& graph, const Target&, void* value) {
  writeValue(value, static_cast<int16_t>(graph.look.pie.nPieDepth / kDepthScale));
  return kDone;
}

// A depth whose tenths do not fit the field is refused.
int16_t setDepth(Graph& graph, const Target&, const void* value) {
  const auto depth = readValue<int16_t>(value);
  // The limit is 32767 / 10 = 3276. That stores as 32760, while 3277 would need 32770, which an
  // int16_t cannot hold. Testing before multiplying keeps the narrowing cast below from changing
  // the value.
  if (depth < 0 || depth > INT16_MAX / kDepthScale) return E00_RANGE_ERROR;
  graph.look.pie.nPieDepth = static_cast<int16_t>(depth * kDepthScale);
  return kDone;
}

int16_t setStartAngle(Graph& graph, const Target&, const void* value) {
  const auto angle = readValue<int16_t>(value);
  // No angle is refused. The remainder takes the sign of the angle, so a full turn is added and
  // the remainder taken again: -30 gives -30, then 330; 725 gives 5, then 365, then 5; 360 gives
  // 0.
  graph.look.pie.nPieStartAngle = static_cast<int16_t>(((angle % kDegrees) + kDegrees) % kDegrees);
  return kDone;
}

// Clearing the category makes the new code replace a format set earlier, the same pairing that
// storeCode keeps for the value formats. The rest of fmtTotal is left as it was.
int16_t setTotalFormatCode(Graph& graph, const Target&, const void* value) {
  graph.dataLook.storedTotalFormat = readValue<uint16_t>(value);
  graph.dataLook.fmtTotal.category = 0;
  return kDone;
}

// The format leaves through CopyAdvFormatStruct with the outOfGraph direction, into a zeroed local
// that is then written to the caller whole. setTotalFormat is the mirror image, with intoGraph.
int16_t getTotalFormat(Graph& graph, const Target&, void* value) {
  AdvFormatStruct copy{};
  CopyAdvFormatStruct(&graph, &copy, &graph.dataLook.fmtTotal, FormatCopy::outOfGraph, encodingOf(graph));
  writeValue(value, copy);
  return kDone;
}

// Only fmtTotal changes here; the code in storedTotalFormat stays, unlike in storeFormat, which
// may clear the code next to a value format.
int16_t setTotalFormat(Graph& graph, const Target&, const void* value) {
  const auto given = readValue<AdvFormatStruct>(value);
  CopyAdvFormatStruct(&graph, &graph.dataLook.fmtTotal, &given, FormatCopy::intoGraph, encodingOf(graph));
  return kDone;
}

// The label is read no further than its field, and always ends inside it.
int16_t getOthersLabel(Graph& graph, const Target&, void* value) {
  char text[KX_TEXT_SIZE] = {};
  copyText(text, fieldText(graph.look.pie.szOthersLabel));
  // All KX_TEXT_SIZE bytes are written however short the label is, so the caller's buffer must
  // hold that many. The bytes after the text are zeros from the initializer.
  std::memcpy(value, text, sizeof text);
  return kDone;
}

// The host's text is read up to its terminator, and no further than the field would hold.
int16_t setOthersLabel(Graph& graph, const Target&, const void* value) {
  const auto* given = static_cast<const char*>(value);
  // Clearing the whole field first leaves no tail of a longer old label behind a shorter new one.
  // It also means the given text must not lie in this field.
  std::ranges::fill(graph.look.pie.szOthersLabel, '\0');
  copyText(graph.look.pie.szOthersLabel, fieldText({given, KX_TEXT_SIZE}));
  return kDone;
}

// Only the detachment and the hidden flag go back to zero; feelers, label flags and the
// forced-others word keep their values. The argument is ignored, and the table row has size 0 and
// no getter, so this code acts as a command.
int16_t restoreSlices(Graph& graph, const Target&, const void*) {
  for (DataSerDepLook& record : graph.dataLook.series) {
    record.slice.nExplode = 0;
    record.slice.bHideSlice = 0;
  }
  return kDone;
}

// ---- The slices' words ----

// What a slice word may be given, and what a bad index answers.
struct SliceRule {
  bool signChecked = false;  // A negative value is a range error.
  bool everyOnSet = true;    // KX_INDEX_EVERY sets every slice.
  // Used by reads only. A set with a bad index answers E00_SERIESID_ERROR whatever the rule says.
  int16_t badGet = E00_SERIESID_ERROR;
};

// `field` names the word of a record: (DataSerDepLook&) -> auto&.
template <auto field, SliceRule rule = SliceRule{}>
struct SliceWordCode {
  // KX_INDEX_ADDRESSED means the series the call itself is aimed at; any other index passes
  // through unchanged and is left for the record lookup to accept or refuse.
  static int16_t index(const Target& target, int16_t given) {
    return given == KX_INDEX_ADDRESSED ? target.series : given;
  }
  static int16_t get(Graph& graph, const Target& target, void* value) {
    // The value is both input and output: its series member picks the record, and the same struct
    // goes back with only the word filled in. On a bad index nothing is written.
    auto word = readValue<SeriesWordValue>(value);
    DataSerDepLook* record = graph.dataLook.series.find(index(target, word.series));
    if (!record) return rule.badGet;
    word.value = static_cast<uint16_t>(field(*record));
    writeValue(value, word);
    return kDone;
  }
  static int16_t set(Graph& graph, const Target& target, const void* value) {
    const auto word = readValue<SeriesWordValue>(value);
    // The word arrives unsigned, so its sign shows only after the cast: 0xFFFF is -1. This test
    // comes before the index is looked at, so a negative value with a bad series answers the range
    // error.
    if (rule.signChecked && static_cast<int16_t>(word.value) < 0) return E00_RANGE_ERROR;
    using Field = std::remove_reference_t<decltype(field(std::declval<DataSerDepLook&>()))>;
    // Going through int16_t first keeps the sign if the field is a wider signed type: 0xFFFF is
    // stored as -1, not 65535.
    const auto stored = static_cast<Field>(static_cast<int16_t>(word.value));
    // Handled before the single lookup, because index() would pass KX_INDEX_EVERY on as if it were
    // a record number.
    if (word.series == KX_INDEX_EVERY) {
      // Without records (before the risers are made) the word would be answered as set and lost.
      if (!rule.everyOnSet || graph.dataLook.series.empty()) return E00_SERIESID_ERROR;
      for (DataSerDepLook& record : graph.dataLook.series) field(record) = stored;
      return kDone;
    }
    DataSerDepLook* record = graph.dataLook.series.find(index(target, word.series));
    if (!record) return E00_SERIESID_ERROR;
    field(*record) = stored;
    return kDone;
  }
};

// The field and the rule are template arguments, so each pair gets its own static get and set,
// which a constexpr row can refer to without carrying any state.
template <auto field, SliceRule rule = SliceRule{}>
constexpr CodeRow sliceWordCode(int16_t code) {
  return ownCode<SeriesWordValue, SliceWordCode<field, rule>::get, SliceWordCode<field, rule>::set>(code);
}

// Despite the name, this rule refuses negative values on a set. Setting every slice stays allowed,
// and a bad index on a read keeps the default answer.
constexpr SliceRule kSignedSlice{.signChecked = true};

// The group's word of the per-group pie array, which only a document fills.
int16_t groupIndex(Graph& graph, const Target& target, int16_t given) {
  const int16_t group = given == KX_INDEX_ADDRESSED ? target.group : given;
  int16_t series = 0, groups = 0;
  GetSGCount(&graph, 1, &series, &groups);
  // With 3 groups, index 2 passes while 3 and -5 both become -1. Callers hand the result to find
  // and test for null, so they need no range check of their own.
  return group >= 0 && group < groups ? group : int16_t{-1};
}

// The series member of the word carries a group index here, not a series. An empty array is
// answered before the value is read, with a different code from the one setGroupAsBar gives for
// the same state.
int16_t getGroupAsBar(Graph& graph, const Target& target, void* value) {
  if (graph.pieExtras.aGroupPieFlags.empty()) return E00_INVALID_NULL_ARG;
  auto word = readValue<SeriesWordValue>(value);
  const GroupPieFlags* flags = graph.pieExtras.aGroupPieFlags.find(groupIndex(graph, target, word.series));
  if (!flags) return E00_SERIESID_ERROR;
  word.value = flags->drawnAsBar;
  writeValue(value, word);
  return kDone;
}

int16_t setGroupAsBar(Graph& graph, const Target& target, const void* value) {
  const auto word = readValue<SeriesWordValue>(value);
  auto& all = graph.pieExtras.aGroupPieFlags;
  if (all.empty()) return E00_SERIESID_ERROR;
  if (word.series == KX_INDEX_EVERY) {
    int16_t series = 0, groups = 0;
    GetSGCount(&graph, 1, &series, &groups);
    // The loop uses what find returns without a null test, so it must stay below both counts. With
    // 5 groups and 3 records, only 0 to 2 are written.
    const int count = std::min<int>(groups, all.count());
    for (int g = 0; g < count; ++g) all.find(g)->drawnAsBar = word.value;
    return kDone;
  }
  GroupPieFlags* flags = all.find(groupIndex(graph, target, word.series));
  if (!flags) return E00_SERIESID_ERROR;
  flags->drawnAsBar = word.value;
  return kDone;
}

// ---- The value format: the Y1 axis's, or each slice's own ----

bool formatsPerSeries(const Graph& graph) {
  // This bit decides which store the four value-format functions use: the Y1 axis record when
  // clear, the series records when set. Writing one store leaves the other alone, so changing the
  // bit brings the other store's formats back into view.
  return (graph.look.dataLabels.wDataTextShow & kDataTextPerSeries) != 0;
}

// The record of a read: the call's series, or the first for KX_ALL.
DataSerDepLook* readRecord(Graph& graph, int16_t series) {
  if (series == KX_ALL) return graph.dataLook.series.find(0);
  // The negative test must come before the cast, which would turn -1 into 65535.
  if (series < 0 || !IsSeriesLegal(&graph, static_cast<uint16_t>(series))) return nullptr;
  return graph.dataLook.series.find(series);
}

// The span points at the graph's own records, so writes through it land directly, and it must not
// be kept across a change to the series list. It is empty both for an illegal series and for
// KX_ALL without records; a caller that cares has to tell these apart.
std::span<DataSerDepLook> writeRecords(Graph& graph, int16_t series) {
  if (series == KX_ALL) return {graph.dataLook.series.data(), graph.dataLook.series.size()};
  DataSerDepLook* record = series >= 0 && IsSeriesLegal(&graph, static_cast<uint16_t>(series))
                               ? graph.dataLook.series.find(series)
                               : nullptr;
  return record ? std::span<DataSerDepLook>(record, 1) : std::span<DataSerDepLook>();
}

// The value holds a bare code with no index in it, so the series comes from the target, unlike for
// the slice words.
int16_t getValueCode(Graph& graph, const Target& target, void* value) {
  if (!formatsPerSeries(graph)) {
    writeValue(value, axisData(graph.dataLook, AxisId::y1)->nDataTextFormat);
    return kDone;
  }
  const DataSerDepLook* record = readRecord(graph, target.series);
  if (!record) return E00_RANGE_ERROR;
  writeValue(value, record->nDataTextFormat);
  return kDone;
}

// A code and a format sit side by side, and a zero category marks the format as not live. Setting
// a code therefore always retires the format next to it.
void storeCode(uint16_t& code, AdvFormatStruct& format, uint16_t given) {
  code = given;
  format.category = 0;
}

int16_t setValueCode(Graph& graph, const Target& target, const void* value) {
  const auto given = readValue<uint16_t>(value);
  if (!formatsPerSeries(graph)) {
    AxisDataRecord& y1 = *axisData(graph.dataLook, AxisId::y1);
    storeCode(y1.nDataTextFormat, y1.fmtDataText, given);
    return kDone;
  }
  const auto records = writeRecords(graph, target.series);
  // KX_ALL on a graph without records stores nothing and still succeeds; only a named series that
  // cannot be found is an error.
  if (records.empty() && target.series != KX_ALL) return E00_RANGE_ERROR;
  for (DataSerDepLook& record : records) storeCode(record.nDataTextFormat, record.fmtDataText, given);
  return kDone;
}

int16_t getValueFormat(Graph& graph, const Target& target, void* value) {
  const AdvFormatStruct* format = &axisData(graph.dataLook, AxisId::y1)->fmtDataText;
  if (formatsPerSeries(graph)) {
    const DataSerDepLook* record = readRecord(graph, target.series);
    // The answer is kDone with the caller's value untouched, where getValueCode reports a range
    // error for the same series.
    if (!record) return kDone;
    format = &record->fmtDataText;
  }
  AdvFormatStruct copy{};
  CopyAdvFormatStruct(&graph, &copy, format, FormatCopy::outOfGraph, encodingOf(graph));
  writeValue(value, copy);
  return kDone;
}

// A live format stands in for a host's legacy code.
void storeFormat(Graph& graph, uint16_t& code, AdvFormatStruct& format, const AdvFormatStruct& given) {
  CopyAdvFormatStruct(&graph, &format, &given, FormatCopy::intoGraph, encodingOf(graph));
  // A given format with category 0 leaves the code alone, and so does a code below the first host
  // one. The comparison is signed, so a code with its top bit set counts as negative.
  if (given.category != 0 && static_cast<int16_t>(code) >= kFirstHostFormatCode) code = 0;
}

int16_t setValueFormat(Graph& graph, const Target& target, const void* value) {
  const auto given = readValue<AdvFormatStruct>(value);
  if (!formatsPerSeries(graph)) {
    AxisDataRecord& y1 = *axisData(graph.dataLook, AxisId::y1);
    storeFormat(graph, y1.nDataTextFormat, y1.fmtDataText, given);
    return kDone;
  }
  // An illegal series yields an empty span, so nothing is stored and the call still answers kDone,
  // where setValueCode answers a range error.
  for (DataSerDepLook& record : writeRecords(graph, target.series))
    storeFormat(graph, record.nDataTextFormat, record.fmtDataText, given);
  return kDone;
}

// clang-format off
constexpr CodeRow kPieCodes[] = {
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.rcTitleMargins.autofit; }>(KX_ATTR_PIE_TITLE_AUTOFIT),
    ownCode<int16_t, getDepth, setDepth>(KX_ATTR_PIE_DEPTH),
    sliceWordCode<[](DataSerDepLook& r) -> auto& { return r.slice.stored[2]; }, kSignedSlice>(KX_ATTR_STORED_193),
    sliceWordCode<[](DataSerDepLook& r) -> auto& { return r.slice.stored[1]; }, kSignedSlice>(KX_ATTR_STORED_194),
    sliceWordCode<[](DataSerDepLook& r) -> auto& { return r.slice.stored[0]; }, kSignedSlice>(KX_ATTR_STORED_195),
    ownCode<uint16_t, getValueCode, setValueCode>(KX_ATTR_PIE_VALUE_FORMAT_CODE),
    {KX_ATTR_STORED_197, sizeof(uint16_t), FieldCode<[](Graph& g) -> auto& { return g.dataLook.storedTotalFormat; }>::get, setTotalFormatCode},
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.nRingHole; }, kNotNegative>(KX_ATTR_PIE_RING_HOLE),
    marginBoxCode<[](Graph& g) -> auto& { return g.look.pie.rcTitleMargins; }>(KX_ATTR_PIE_TITLE_MARGINS),
    marginBoxCode<[](Graph& g) -> auto& { return g.look.pie.rcPieMargins; }>(KX_ATTR_PIE_MARGINS),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.nPiesPerRow; }, kNotNegative>(KX_ATTR_PIES_PER_ROW),
    {KX_ATTR_PIE_START_ANGLE, sizeof(int16_t), FieldCode<[](Graph& g) -> auto& { return g.look.pie.nPieStartAngle; }>::get, setStartAngle},
    ownCode<SeriesWordValue, getGroupAsBar, setGroupAsBar>(KX_ATTR_PIE_GROUP_AS_BAR),
    sliceWordCode<[](DataSerDepLook& r) -> auto& { return r.slice.bFeeler; }>(KX_ATTR_SLICE_FEELER),
    sliceWordCode<[](DataSerDepLook& r) -> auto& { return r.slice.wDataTextFlags; }>(KX_ATTR_SLICE_LABEL_FLAGS),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.bGroupTitle; }>(KX_ATTR_PIE_TITLE_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.bPieTotalLabel; }>(KX_ATTR_PIE_TOTAL_SHOWN),
    sliceWordCode<[](DataSerDepLook& r) -> auto& { return r.slice.bHideSlice; }, SliceRule{.badGet = E00_RANGE_ERROR}>(KX_ATTR_SLICE_HIDDEN),
    sliceWordCode<[](DataSerDepLook& r) -> auto& { return r.slice.nExplode; }, kSignedSlice>(KX_ATTR_SLICE_DETACHMENT),
    {KX_ATTR_PIE_RESTORE_SLICES, 0, nullptr, restoreSlices},
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.nPieTilt; }, kTilt>(KX_ATTR_PIE_TILT),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.bPieAspectFit; }>(KX_ATTR_PIE_ASPECT_FIT),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.bPieClockwise; }>(KX_ATTR_PIE_CLOCKWISE),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.bFeelerWedge; }>(KX_ATTR_PIE_FEELER_WEDGES),
    sliceWordCode<[](DataSerDepLook& r) -> auto& { return r.bForceOthers; }, SliceRule{.signChecked = true, .everyOnSet = false}>(KX_ATTR_SLICE_IN_OTHERS),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.fOthersThreshold; }>(KX_ATTR_PIE_OTHERS_THRESHOLD),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.bOthersDetail; }>(KX_ATTR_PIE_OTHERS_DETAIL),
    {KX_ATTR_PIE_OTHERS_LABEL, KX_TEXT_SIZE, getOthersLabel, setOthersLabel},
    ownCode<AdvFormatStruct, getValueFormat, setValueFormat>(KX_ATTR_PIE_VALUE_FORMAT),
    ownCode<AdvFormatStruct, getTotalFormat, setTotalFormat>(KX_ATTR_PIE_TOTAL_FORMAT),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.nValuePlace; }>(KX_ATTR_PIE_VALUE_PLACEMENT),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.nNamePlace; }>(KX_ATTR_PIE_NAME_PLACEMENT),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.nBreakoutSlice; }>(KX_ATTR_PIE_BREAKOUT_SLICE),
    fieldCode<[](Graph& g) -> auto& { return g.pieExtras.bObliqueDepth; }>(KX_ATTR_PIE_OBLIQUE_DEPTH),
    fieldCode<[](Graph& g) -> auto& { return g.pieExtras.stored; }>(KX_ATTR_STORED_794),
    fieldCode<[](Graph& g) -> auto& { return g.look.pie.bTotalIsFirstValue; }>(KX_ATTR_PIE_TOTAL_IS_FIRST_VALUE),
};
// clang-format on
static_assert(isCodeTable(kPieCodes));

}  // namespace

// The table has static storage, so the span stays valid for the whole run. Rows written out in
// braces pair a shared field getter with a setter of their own, or leave the getter null. A table
// that isCodeTable rejects stops the build.
std::span<const CodeRow> pieCodes() { return kPieCodes; }

}  // namespace kx
