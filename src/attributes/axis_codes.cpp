// The 2D codes of the eight axis records and the six axis data records: one matrix of field by axis.
#include <utility>

#include "attributes/axis_fields.h"
#include "attributes/codes.h"
#include "graph/axis_identity.h"
#include "graph/format_copy.h"

namespace kx {

int32_t encodingOf(const Graph& graph) { return static_cast<int32_t>(graph.document.encodingMode); }

// Converts into a local copy first and then writes that to the caller's memory, so the graph's own
// record is not changed by a read.
void formatOut(Graph& graph, void* value, const AdvFormatStruct& format) {
  AdvFormatStruct copy{};
  CopyAdvFormatStruct(&graph, &copy, &format, FormatCopy::outOfGraph, encodingOf(graph));
  writeValue(value, copy);
}

// The counterpart of formatOut: the same document encoding is passed with the opposite direction.
// The caller's bytes are read into a local record before the conversion touches the graph's.
void formatIn(Graph& graph, AdvFormatStruct& format, const void* value) {
  const auto given = readValue<AdvFormatStruct>(value);
  CopyAdvFormatStruct(&graph, &format, &given, FormatCopy::intoGraph, encodingOf(graph));
}

// Keeps the box and its offsets from the plot frame's top left corner in step. With the frame's
// left at 300, a box whose left is 500 gets offsetX 200; a box left of the frame gets a negative
// offset. Subtracting as int32_t keeps the difference from being cut to the width of a coordinate.
void placeTitle(Graph& graph, TitlePlace& title, const Box& box) {
  title.box = box;
  title.offsetX = int32_t{box.left} - graph.look.boxPlotFrame.left;
  title.offsetY = int32_t{box.top} - graph.look.boxPlotFrame.top;
}

namespace {

// Also the length of every row in the matrix. Positions are cast straight to AxisId, so this count
// and the order of the codes must follow that enumeration's values.
inline constexpr size_t kAxes = 8;

// A code for each axis, in the order of AxisId: Y1, Y2, X, category, second category, Z, Y3, Y4. 0 for none.
using AxisCodes = std::array<int16_t, kAxes>;

// A field of an axis's title.
template <AxisId axis, auto part>
struct OnTitle {
  // The axis is a template argument, so the choice of title is part of the type; `part` then picks
  // the field inside that title's place.
  auto& operator()(Graph& g) const { return part(g.look.titles.*axisIdentity(axis).title.place); }
};

// Expands one field into eight rows: position 2 in `codes` is paired with AxisId 2, which is X.
// Accessors are instantiated for all eight axes, even where the code is 0, so `On` and `part` must
// compile for each axis. The wide form takes no check.
template <template <AxisId, auto> class On, auto part, auto check, bool wide, size_t... A>
constexpr std::array<CodeRow, kAxes> fieldRows(const AxisCodes& codes, std::index_sequence<A...>) {
  if constexpr (wide)
    return {wideFieldCode<On<static_cast<AxisId>(A), part>{}>(codes[A])...};
  else
    return {fieldCode<On<static_cast<AxisId>(A), part>{}, check>(codes[A])...};
}

// `check` is optional and defaults to a hook that does nothing. The index sequence made here
// supplies the positions that fieldRows turns into axes.
template <template <AxisId, auto> class On, auto part, auto check = NoHook{}>
constexpr auto axisFields(const AxisCodes& codes) {
  return fieldRows<On, part, check, false>(codes, std::make_index_sequence<kAxes>{});
}
// The same expansion for fields that go through wideFieldCode; `check` has no effect on that
// branch, so NoHook only fills the parameter.
template <template <AxisId, auto> class On, auto part>
constexpr auto axisWideFields(const AxisCodes& codes) {
  return fieldRows<On, part, NoHook{}, true>(codes, std::make_index_sequence<kAxes>{});
}

// `Code<axis>` has a get and a set, either of which may be null.
template <class Value, template <AxisId> class Code, size_t... A>
constexpr std::array<CodeRow, kAxes> ownRows(const AxisCodes& codes, std::index_sequence<A...>) {
  // `get` and `set` are passed as template arguments, so each Code type must declare them as
  // static constexpr function pointers. A null `set` marks a code that can only be read.
  return {ownCode<Value, Code<static_cast<AxisId>(A)>::get, Code<static_cast<AxisId>(A)>::set>(codes[A])...};
}
template <class Value, template <AxisId> class Code>
constexpr auto axisOwn(const AxisCodes& codes) {
  return ownRows<Value, Code>(codes, std::make_index_sequence<kAxes>{});
}

// ---- Codes with logic of their own ----

// Hosts expect the maximum first.
template <AxisId axis>
struct RangeCode {
  // The caller's value is read first and only its mode and two limits are replaced, so anything
  // else in it goes back unchanged. The buffer must therefore be readable, not only writable.
  static int16_t getImpl(Graph& graph, const Target&, void* value) {
    const AxisDataRecord& data = *axisData(graph.dataLook, axis);
    RangeValue range = readValue<RangeValue>(value);
    range.mode = static_cast<uint16_t>(data.nScaleMode);
    // Max and min are taken again on reading, so the order holds even if the stored limits were
    // put in the record the other way round.
    range.first = std::max(data.fManualMin, data.fManualMax);
    range.second = std::min(data.fManualMin, data.fManualMax);
    writeValue(value, range);
    return kDone;
  }
  static int16_t setImpl(Graph& graph, const Target&, const void* value) {
    AxisDataRecord& data = *axisData(graph.dataLook, axis);
    const auto range = readValue<RangeValue>(value);
    data.nScaleMode = static_cast<ScaleMode>(range.mode);
    // Either order is accepted. First 10 with second 90, and first 90 with second 10, both store
    // minimum 10 and maximum 90; a later get answers 90 and then 10. Equal limits are stored as
    // they are.
    const bool ascending = range.second > range.first;
    data.fManualMin = ascending ? range.first : range.second;
    data.fManualMax = ascending ? range.second : range.first;
    return kDone;
  }
  static constexpr GetCode get = &getImpl;
  static constexpr SetCode set = &setImpl;
};

// One value spread over two records: scale type, counts and their flags live in the axis's data
// record, while the grid styles live in its look record. Get and set must cover the same seven
// members, or a value read and set back would lose a setting.
template <AxisId axis>
struct DivisionsCode {
  static int16_t getImpl(Graph& graph, const Target&, void* value) {
    const AxisDataRecord& data = *axisData(graph.dataLook, axis);
    const AxisRecord& record = axisRecord(graph.look, axis);
    // The members are filled by position, so this order must follow the declaration of
    // DivisionsValue.
    writeValue(value, DivisionsValue{data.bLogScale, data.bManualDivisions, data.manualMinor,
                                     static_cast<int16_t>(record.major.style),
                                     static_cast<int16_t>(record.minor.style), data.nManualDivisions,
                                     data.minorCount});
    return kDone;
  }
  static int16_t setImpl(Graph& graph, const Target&, const void* value) {
    const auto given = readValue<DivisionsValue>(value);
    // Tested before the first write, so a refused value leaves both records as they were. Zero is
    // accepted.
    if (given.majorCount < 0) return E00_RANGE_ERROR;
    AxisDataRecord& data = *axisData(graph.dataLook, axis);
    AxisRecord& record = axisRecord(graph.look, axis);
    data.bLogScale = given.logarithmic;
    data.bManualDivisions = given.majorGiven;
    data.manualMinor = given.minorGiven;
    record.major.style = static_cast<GridStyle>(given.majorStyle);
    record.minor.style = static_cast<GridStyle>(given.minorStyle);
    data.nManualDivisions = given.majorCount;
    data.minorCount = given.minorCount;
    return kDone;
  }
  static constexpr GetCode get = &getImpl;
  static constexpr SetCode set = &setImpl;
};

// The first category axis moves all five words; the others only the first three.
template <AxisId axis>
struct CategoryGridCode {
  // Limits the copy in both directions: ten bytes for the first category axis, six for the others.
  // Callers of the shorter codes need to supply only three words, and copying five would run past
  // their buffer.
  static constexpr size_t kWords = axis == AxisId::ord ? 5 : 3;
  static int16_t getImpl(Graph& graph, const Target&, void* value) {
    const AxisRecord& record = axisRecord(graph.look, axis);
    const CategoryGridValue grid{static_cast<int16_t>(record.major.style),
                                 static_cast<int16_t>(record.minor.style), record.nMinor,
                                 static_cast<int16_t>(record.super.style), record.superInterval};
    // Copies a leading part of the struct, so the super style and the super interval must stay its
    // last two words.
    std::memcpy(value, &grid, kWords * sizeof(int16_t));
    return kDone;
  }
  static int16_t setImpl(Graph& graph, const Target&, const void* value) {
    // Zeroed first because the copy below fills only three of the five words for most axes.
    CategoryGridValue grid{};
    std::memcpy(&grid, value, kWords * sizeof(int16_t));
    AxisRecord& record = axisRecord(graph.look, axis);
    record.major.style = static_cast<GridStyle>(grid.majorStyle);
    record.minor.style = static_cast<GridStyle>(grid.minorStyle);
    record.nMinor = grid.minorCount;
    // Without this condition, setting a three-word code would overwrite the axis's super style and
    // interval with the zeros from above.
    if constexpr (kWords == 5) {
      record.super.style = static_cast<GridStyle>(grid.superStyle);
      record.superInterval = grid.superInterval;
    }
    return kDone;
  }
  static constexpr GetCode get = &getImpl;
  static constexpr SetCode set = &setImpl;
};

// Moves the switch and the step together. Setting the code with the switch at 0 still stores the
// step, so the number is kept in the record while it is off.
template <AxisId axis>
struct MajorStepCode {
  static int16_t getImpl(Graph& graph, const Target&, void* value) {
    const AxisRecord& record = axisRecord(graph.look, axis);
    // Starts from the caller's own bytes, as RangeCode does, so only the switch and the step are
    // replaced.
    MajorStepValue step = readValue<MajorStepValue>(value);
    // The record's switch is signed and the value's is unsigned. The casts in get and set undo
    // each other, so a stored -1 reads as 65535 and returns as -1.
    step.on = static_cast<uint16_t>(record.useUserStep);
    step.step = record.userStep;
    writeValue(value, step);
    return kDone;
  }
  static int16_t setImpl(Graph& graph, const Target&, const void* value) {
    const auto step = readValue<MajorStepValue>(value);
    AxisRecord& record = axisRecord(graph.look, axis);
    record.useUserStep = static_cast<int16_t>(step.on);
    record.userStep = step.step;
    return kDone;
  }
  static constexpr GetCode get = &getImpl;
  static constexpr SetCode set = &setImpl;
};

// A legacy code switches the format record beside it off. Only Y1's code is read from a live format.
template <AxisId axis>
struct LabelFormatCodeCode {
  static int16_t getImpl(Graph& graph, const Target&, void* value) {
    const AxisDataRecord& data = *axisData(graph.dataLook, axis);
    uint16_t code = data.nLabelFormat;
    // A nonzero category means that the format record is in force, so for Y1 the stored code is
    // passed through SetAdvFormat with that format. The other axes answer the stored code even
    // while their format record is in force.
    if (axis == AxisId::y1 && data.labelFormat.category != 0) {
      // SetAdvFormat gets pointers to local copies, so a read changes neither the stored code nor
      // the stored format.
      AdvFormatStruct format = data.labelFormat;
      SetAdvFormat(&code, &format);
    }
    writeValue(value, code);
    return kDone;
  }
  static int16_t setImpl(Graph& graph, const Target&, const void* value) {
    AxisDataRecord& data = *axisData(graph.dataLook, axis);
    data.nLabelFormat = readValue<uint16_t>(value);
    // After this, a get for Y1 skips the format record and answers the code just stored: set 7 and
    // 7 comes back. The other members of the format record keep their values.
    data.labelFormat.category = 0;
    return kDone;
  }
  static constexpr GetCode get = &getImpl;
  static constexpr SetCode set = &setImpl;
};

// A format record of the data record: the scale's labels, or the values shown against the axis.
template <AxisId axis, AdvFormatStruct AxisDataRecord::*format>
struct FormatRecordCode {
  // The member pointer chooses which of the data record's formats is meant, so the scale labels
  // and the shown values share this code. Both directions go through formatOut and formatIn for
  // the document's encoding; neither touches the legacy code stored beside the format.
  static int16_t getImpl(Graph& graph, const Target&, void* value) {
    formatOut(graph, value, axisData(graph.dataLook, axis)->*format);
    return kDone;
  }
  static int16_t setImpl(Graph& graph, const Target&, const void* value) {
    formatIn(graph, axisData(graph.dataLook, axis)->*format, value);
    return kDone;
  }
  static constexpr GetCode get = &getImpl;
  static constexpr SetCode set = &setImpl;
};

// axisOwn takes templates with an axis as their only parameter. This alias and the next one fix
// the second parameter of FormatRecordCode so that it fits.
template <AxisId axis>
using LabelFormatCode = FormatRecordCode<axis, &AxisDataRecord::labelFormat>;
template <AxisId axis>
using ValueFormatCode = FormatRecordCode<axis, &AxisDataRecord::fmtDataText>;

// Y3's and Y4's codes are read only. Y1's are the data label's, with rules of their own.
template <AxisId axis>
struct ValueFormatCodeCode {
  // Answers the stored code as it is, for every axis; unlike LabelFormatCodeCode, it derives
  // nothing from a format that is in force.
  static int16_t getImpl(Graph& graph, const Target&, void* value) {
    writeValue(value, axisData(graph.dataLook, axis)->nDataTextFormat);
    return kDone;
  }
  static int16_t setImpl(Graph& graph, const Target&, const void* value) {
    AxisDataRecord& data = *axisData(graph.dataLook, axis);
    data.nDataTextFormat = readValue<uint16_t>(value);
    // Switches the value format record off in the same way as the label format's set, so the
    // legacy code and the record are not both in force.
    data.fmtDataText.category = 0;
    return kDone;
  }
  static constexpr bool kReadOnly = axis == AxisId::y3 || axis == AxisId::y4;
  static constexpr GetCode get = &getImpl;
  // A null pointer here is what makes the code read only; setImpl still exists for these axes but
  // is not entered in their rows.
  static constexpr SetCode set = kReadOnly ? nullptr : &setImpl;
};

template <AxisId axis>
struct TitleBoxCode {
  // Both directions find the title through this one function, so a read and a write cannot address
  // different titles. It returns a reference into the graph, not a copy.
  static TitlePlace& place(Graph& graph) { return graph.look.titles.*axisIdentity(axis).title.place; }
  static int16_t getImpl(Graph& graph, const Target&, void* value) {
    writeValue(value, place(graph).box);
    return kDone;
  }
  static int16_t setImpl(Graph& graph, const Target&, const void* value) {
    // The box must not be assigned directly: placeTitle also recomputes the offsets from the plot
    // frame, which would otherwise still describe the old position.
    placeTitle(graph, place(graph), readValue<Box>(value));
    return kDone;
  }
  static constexpr GetCode get = &getImpl;
  static constexpr SetCode set = &setImpl;
};

// Z's label lines can only be read.
template <AxisId axis>
struct LabelLinesCode {
  // The value is the axis record's staggerRows, moved as it is. The set makes no range check, so
  // zero and negative numbers are stored too.
  static int16_t getImpl(Graph& graph, const Target&, void* value) {
    writeValue(value, axisRecord(graph.look, axis).staggerRows);
    return kDone;
  }
  static int16_t setImpl(Graph& graph, const Target&, const void* value) {
    axisRecord(graph.look, axis).staggerRows = readValue<int16_t>(value);
    return kDone;
  }
  static constexpr GetCode get = &getImpl;
  static constexpr SetCode set = axis == AxisId::z ? nullptr : &setImpl;
};

// A placement outside 0 to 4 is not taken: the set answers 0.
template <AxisId axis>
struct PlacementCode {
  static int16_t getImpl(Graph& graph, const Target&, void* value) {
    writeValue(value, axisRecord(graph.look, axis).dataLabelPlacement);
    return kDone;
  }
  static int16_t setImpl(Graph& graph, const Target&, const void* value) {
    const auto placement = readValue<int16_t>(value);
    // Tested as a number before the cast, so that only 0 to 4 can reach the enumeration: 4 is
    // stored, while 5 and -1 leave the record unchanged. The refusal is kNotHandled here, not the
    // range error that DivisionsCode gives.
    if (placement < 0 || placement > static_cast<int16_t>(DataLabelPlacement::beyondEnd)) return kNotHandled;
    axisRecord(graph.look, axis).dataLabelPlacement = static_cast<DataLabelPlacement>(placement);
    return kDone;
  }
  static constexpr GetCode get = &getImpl;
  static constexpr SetCode set = &setImpl;
};

// ---- The matrix ----

// clang-format off
constexpr auto kAxisRows = joinRows(
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.majorPlacement; }>({0, 0, 0, KX_ATTR_CATEGORY_MAJOR_GRID_PLACEMENT, 0, 0, 0, 0}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.minorPlacement; }>({0, 0, 0, KX_ATTR_CATEGORY_MINOR_GRID_PLACEMENT, 0, 0, 0, 0}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.side; }>({KX_ATTR_Y1_SIDE, KX_ATTR_Y2_SIDE, KX_ATTR_X_SIDE, KX_ATTR_CATEGORY_SIDE, KX_ATTR_CATEGORY2_SIDE, 0, KX_ATTR_Y3_SIDE, KX_ATTR_Y4_SIDE}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.bDescending; }>({KX_ATTR_Y1_DESCENDING, KX_ATTR_Y2_DESCENDING, KX_ATTR_X_DESCENDING, 0, 0, KX_ATTR_Z_DESCENDING, KX_ATTR_Y3_DESCENDING, KX_ATTR_Y4_DESCENDING}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.labelFit.autofit; }>({KX_ATTR_Y1_LABEL_AUTOFIT, KX_ATTR_Y2_LABEL_AUTOFIT, KX_ATTR_X_LABEL_AUTOFIT, KX_ATTR_CATEGORY_LABEL_AUTOFIT, KX_ATTR_CATEGORY2_LABEL_AUTOFIT, 0, 0, 0}),
    axisOwn<int16_t, LabelLinesCode>({KX_ATTR_Y1_LABEL_STAGGER, KX_ATTR_Y2_LABEL_STAGGER, KX_ATTR_X_LABEL_STAGGER, KX_ATTR_CATEGORY_LABEL_STAGGER, KX_ATTR_CATEGORY2_LABEL_STAGGER, KX_ATTR_Z_LABEL_STAGGER, KX_ATTR_Y3_LABEL_STAGGER, KX_ATTR_Y4_LABEL_STAGGER}),
    axisOwn<int16_t, PlacementCode>({KX_ATTR_Y1_DATA_LABEL_PLACEMENT, KX_ATTR_Y2_DATA_LABEL_PLACEMENT, KX_ATTR_X_DATA_LABEL_PLACEMENT, KX_ATTR_CATEGORY_DATA_LABEL_PLACEMENT, KX_ATTR_CATEGORY2_DATA_LABEL_PLACEMENT, 0, KX_ATTR_Y3_DATA_LABEL_PLACEMENT, KX_ATTR_Y4_DATA_LABEL_PLACEMENT}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.baseLine.show; }>({KX_ATTR_Y1_BASE_LINE_SHOWN, KX_ATTR_Y2_BASE_LINE_SHOWN, KX_ATTR_X_BASE_LINE_SHOWN, 0, 0, 0, KX_ATTR_Y3_BASE_LINE_SHOWN, KX_ATTR_Y4_BASE_LINE_SHOWN}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.nEndLabels; }>({KX_ATTR_Y1_END_LABELS, KX_ATTR_Y2_END_LABELS, KX_ATTR_X_END_LABELS, KX_ATTR_CATEGORY_END_LABELS, KX_ATTR_CATEGORY2_END_LABELS, KX_ATTR_Z_END_LABELS, KX_ATTR_Y3_END_LABELS, KX_ATTR_Y4_END_LABELS}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.nLabelStep; }>({KX_ATTR_Y1_LABEL_SKIP, KX_ATTR_Y2_LABEL_SKIP, KX_ATTR_X_LABEL_SKIP, KX_ATTR_CATEGORY_LABEL_SKIP, KX_ATTR_CATEGORY2_LABEL_SKIP, 0, KX_ATTR_Y3_LABEL_SKIP, KX_ATTR_Y4_LABEL_SKIP}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.nSkipFirst; }>({KX_ATTR_Y1_LABEL_DROP_START, KX_ATTR_Y2_LABEL_DROP_START, KX_ATTR_X_LABEL_DROP_START, KX_ATTR_CATEGORY_LABEL_DROP_START, KX_ATTR_CATEGORY2_LABEL_DROP_START, 0, KX_ATTR_Y3_LABEL_DROP_START, KX_ATTR_Y4_LABEL_DROP_START}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.skipLast; }>({KX_ATTR_Y1_LABEL_DROP_END, KX_ATTR_Y2_LABEL_DROP_END, KX_ATTR_X_LABEL_DROP_END, KX_ATTR_CATEGORY_LABEL_DROP_END, KX_ATTR_CATEGORY2_LABEL_DROP_END, 0, KX_ATTR_Y3_LABEL_DROP_END, KX_ATTR_Y4_LABEL_DROP_END}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.nLabelLayout; }>({0, 0, 0, KX_ATTR_CATEGORY_LABEL_LAYOUT, KX_ATTR_CATEGORY2_LABEL_LAYOUT, KX_ATTR_Z_LABEL_LAYOUT, 0, 0}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.spacingMode; }>({0, 0, 0, KX_ATTR_CATEGORY_SPACING, 0, 0, 0, 0}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.splitAtWords; }>({0, 0, 0, KX_ATTR_CATEGORY_LABEL_SPLIT_AT_WORDS, 0, 0, 0, 0}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.storedOption; }>({0, 0, 0, KX_ATTR_STORED_51, 0, 0, 0, 0}),
    axisOwn<MajorStepValue, MajorStepCode>({KX_ATTR_Y1_MAJOR_STEP, KX_ATTR_Y2_MAJOR_STEP, KX_ATTR_X_MAJOR_STEP, 0, 0, KX_ATTR_Z_MAJOR_STEP, KX_ATTR_Y3_MAJOR_STEP, KX_ATTR_Y4_MAJOR_STEP}),
    axisWideFields<OnRecord, [](AxisRecord& r) -> auto& { return r.wFlags; }>({KX_ATTR_Y1_FLAGS, KX_ATTR_Y2_FLAGS, KX_ATTR_X_FLAGS, KX_ATTR_CATEGORY_FLAGS, KX_ATTR_CATEGORY2_FLAGS, 0, KX_ATTR_Y3_FLAGS, KX_ATTR_Y4_FLAGS}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.baseValue; }>({KX_ATTR_Y1_BASE_VALUE, KX_ATTR_Y2_BASE_VALUE, KX_ATTR_X_BASE_VALUE, 0, 0, 0, KX_ATTR_Y3_BASE_VALUE, KX_ATTR_Y4_BASE_VALUE}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.gridAtMin; }>({KX_ATTR_Y1_GRID_AT_START, KX_ATTR_Y2_GRID_AT_START, KX_ATTR_X_GRID_AT_START, 0, 0, 0, KX_ATTR_Y3_GRID_AT_START, KX_ATTR_Y4_GRID_AT_START}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.gridAtMax; }>({KX_ATTR_Y1_GRID_AT_END, KX_ATTR_Y2_GRID_AT_END, KX_ATTR_X_GRID_AT_END, 0, 0, 0, KX_ATTR_Y3_GRID_AT_END, KX_ATTR_Y4_GRID_AT_END}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.titleAtTop; }>({KX_ATTR_Y1_TITLE_AT_TOP, KX_ATTR_Y2_TITLE_AT_TOP, 0, 0, 0, 0, KX_ATTR_Y3_TITLE_AT_TOP, KX_ATTR_Y4_TITLE_AT_TOP}),
    axisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.labelsInside; }>({KX_ATTR_Y1_LABELS_INSIDE, 0, 0, 0, 0, 0, 0, 0}),
    axisOwn<CategoryGridValue, CategoryGridCode>({0, 0, 0, KX_ATTR_CATEGORY_GRID, KX_ATTR_CATEGORY2_GRID, KX_ATTR_Z_GRID, 0, 0}),
    axisOwn<Box, TitleBoxCode>({KX_ATTR_Y1_TITLE_BOX, KX_ATTR_Y2_TITLE_BOX, KX_ATTR_X_TITLE_BOX, 0, 0, 0, KX_ATTR_Y3_TITLE_BOX, KX_ATTR_Y4_TITLE_BOX}),
    axisFields<OnTitle, [](TitlePlace& t) -> auto& { return t.show; }>({KX_ATTR_Y1_TITLE_SHOWN, KX_ATTR_Y2_TITLE_SHOWN, KX_ATTR_X_TITLE_SHOWN, 0, 0, 0, KX_ATTR_Y3_TITLE_SHOWN, KX_ATTR_Y4_TITLE_SHOWN}),
    // The data records.
    axisOwn<RangeValue, RangeCode>({KX_ATTR_Y1_RANGE, KX_ATTR_Y2_RANGE, KX_ATTR_X_RANGE, 0, 0, KX_ATTR_Z_RANGE, KX_ATTR_Y3_RANGE, KX_ATTR_Y4_RANGE}),
    axisOwn<DivisionsValue, DivisionsCode>({KX_ATTR_Y1_DIVISIONS, KX_ATTR_Y2_DIVISIONS, KX_ATTR_X_DIVISIONS, 0, 0, KX_ATTR_Z_DIVISIONS, KX_ATTR_Y3_DIVISIONS, KX_ATTR_Y4_DIVISIONS}),
    axisFields<OnData, [](AxisDataRecord& d) -> auto& { return d.bLogScale; }>({KX_ATTR_Y1_LOGARITHMIC, KX_ATTR_Y2_LOGARITHMIC, KX_ATTR_X_LOGARITHMIC, 0, 0, 0, KX_ATTR_Y3_LOGARITHMIC, KX_ATTR_Y4_LOGARITHMIC}),
    axisOwn<uint16_t, LabelFormatCodeCode>({KX_ATTR_Y1_LABEL_FORMAT_CODE, KX_ATTR_Y2_LABEL_FORMAT_CODE, KX_ATTR_X_LABEL_FORMAT_CODE, 0, 0, KX_ATTR_Z_LABEL_FORMAT_CODE, KX_ATTR_Y3_LABEL_FORMAT_CODE, KX_ATTR_Y4_LABEL_FORMAT_CODE}),
    axisOwn<AdvFormatStruct, LabelFormatCode>({KX_ATTR_Y1_LABEL_FORMAT, KX_ATTR_Y2_LABEL_FORMAT, KX_ATTR_X_LABEL_FORMAT, 0, 0, KX_ATTR_Z_LABEL_FORMAT, KX_ATTR_Y3_LABEL_FORMAT, KX_ATTR_Y4_LABEL_FORMAT}),
    axisOwn<uint16_t, ValueFormatCodeCode>({0, KX_ATTR_Y2_VALUE_FORMAT_CODE, KX_ATTR_X_VALUE_FORMAT_CODE, 0, 0, 0, KX_ATTR_Y3_VALUE_FORMAT_CODE, KX_ATTR_Y4_VALUE_FORMAT_CODE}),
    axisOwn<AdvFormatStruct, ValueFormatCode>({0, KX_ATTR_Y2_VALUE_FORMAT, KX_ATTR_X_VALUE_FORMAT, 0, 0, 0, KX_ATTR_Y3_VALUE_FORMAT, KX_ATTR_Y4_VALUE_FORMAT}),
    axisFields<OnData, [](AxisDataRecord& d) -> auto& { return d.wOffScaleMode; }>({KX_ATTR_Y1_OFF_SCALE_MODE, KX_ATTR_Y2_OFF_SCALE_MODE, KX_ATTR_X_OFF_SCALE_MODE, 0, 0, 0, KX_ATTR_Y3_OFF_SCALE_MODE, KX_ATTR_Y4_OFF_SCALE_MODE}),
    axisFields<OnData, [](AxisDataRecord& d) -> auto& { return d.excludeZero; }>({KX_ATTR_Y1_EXCLUDE_ZERO, KX_ATTR_Y2_EXCLUDE_ZERO, KX_ATTR_X_EXCLUDE_ZERO, 0, 0, KX_ATTR_Z_EXCLUDE_ZERO, KX_ATTR_Y3_EXCLUDE_ZERO, KX_ATTR_Y4_EXCLUDE_ZERO}));
// clang-format on

constexpr auto kAxisCodes = sortedRows<countRows(kAxisRows)>(kAxisRows);
// The matrix is written by field and axis, then counted and sorted at compile time, so a new row
// can go wherever it reads best. If the sorted result does not satisfy isCodeTable, the build
// stops here instead of a lookup failing at run time.
static_assert(isCodeTable(kAxisCodes));

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run and
// callers have nothing to free.
std::span<const CodeRow> axisCodes() { return kAxisCodes; }

}  // namespace kx
