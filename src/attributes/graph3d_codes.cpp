// The 3D class: a code goes to the addressed object first, then to the graph-wide 3D codes.
#include <cmath>
#include <utility>

#include "attributes/axis_fields.h"
#include "attributes/codes.h"
#include "attributes/riser_apply.h"
#include "charts3d/wireframe.h"
#include "graph/axis_identity.h"
#include "graph/detection/det_list.h"
#include "graph/riser_effects.h"
#include "kxsdk/view3d.h"

namespace kx {
namespace {

// Callers pass these structures through an untyped pointer and the handlers read and write them
// whole, so their sizes are part of the interface. A new field or changed padding stops the build
// here.
static_assert(sizeof(RiserEffectRequest) == 18);
static_assert(sizeof(View3DState) == 136 && sizeof(Rendering3D) == 80 && sizeof(Light3D) == 88);

// The x, y and z axes of the cube, in the order of the codes that come in threes.
constexpr AxisId kCubeAxes[] = {AxisId::x, AxisId::y1, AxisId::z};
// Unsigned like the first word of a pair, so one comparison rejects both ends: an axis given as -1
// arrives as 65535 and fails the test against 3.
constexpr uint16_t kCubeAxisCount = 3;

// (switch or axis, value): the two words of the pair codes.
struct WordPair {
  // For the divisions codes this is the manual switch. For the grid codes it is the axis, 0 to 2,
  // and it is input on a get as well as on a set.
  uint16_t first;
  int16_t second;
};
static_assert(sizeof(WordPair) == 4);

// One row for each of the x, y and z axes.
template <template <AxisId, auto> class On, auto part>
constexpr std::array<CodeRow, 3> cubeAxisFields(int16_t x, int16_t y, int16_t z) {
  // The part is a captureless lambda passed as a template argument. It picks the field out of
  // whatever record On supplies for the axis, so one lambda serves three rows.
  return {fieldCode<On<AxisId::x, part>{}>(x), fieldCode<On<AxisId::y1, part>{}>(y),
          fieldCode<On<AxisId::z, part>{}>(z)};
}
template <template <AxisId> class Code, class Value>
constexpr std::array<CodeRow, 3> cubeAxisOwn(int16_t x, int16_t y, int16_t z) {
  // The axis is bound into the handler's type, because the table's get and set functions have no
  // argument for it. Code needs a static get and a static set for every axis instantiated here.
  return {ownCode<Value, Code<AxisId::x>::get, Code<AxisId::x>::set>(x),
          ownCode<Value, Code<AxisId::y1>::get, Code<AxisId::y1>::set>(y),
          ownCode<Value, Code<AxisId::z>::get, Code<AxisId::z>::set>(z)};
}

// ---- Axes ----

// A get answers the division count in use; a set stores a count only when it is given.
template <AxisId axis>
struct DivisionsCode {
  // The count comes from the look's nMajor, not from nManualDivisions, so it is answered whether
  // or not the manual switch is on.
  static int16_t get(Graph& graph, const Target&, void* value) {
    writeValue(value, WordPair{axisData(graph.dataLook, axis)->bManualDivisions,
                               axisRecord(graph.look, axis).nMajor});
    return kDone;
  }
  static int16_t set(Graph& graph, const Target&, const void* value) {
    const auto given = readValue<WordPair>(value);
    AxisDataRecord& data = *axisData(graph.dataLook, axis);
    data.bManualDivisions = given.first;
    // With the switch at 0 the second word is ignored and both stored counts stay. Setting (1, 5)
    // stores 5 twice; setting (0, 9) afterwards clears the switch and leaves both at 5.
    if (given.first) {
      // Two records hold the count: nMajor is the one that a get answers, and nManualDivisions
      // keeps the manual figure with the axis's data. Writing one without the other would let them
      // disagree.
      axisRecord(graph.look, axis).nMajor = given.second;
      data.nManualDivisions = given.second;
    }
    return kDone;
  }
};

// The first value below the second marks the axis descending. Hosts expect the maximum first.
template <AxisId axis>
struct RangeCode {
  static int16_t get(Graph& graph, const Target&, void* value) {
    const AxisDataRecord& data = *axisData(graph.dataLook, axis);
    // The caller's structure is read before it is filled, so anything in it besides the mode and
    // the two limits goes back as it came. The buffer must therefore be readable on a get too.
    RangeValue range = readValue<RangeValue>(value);
    range.mode = static_cast<uint16_t>(data.nScaleMode);
    // The larger limit goes first whatever the axis's direction, so the answer does not tell the
    // direction: a range set as 0 then 100 reads back as 100 then 0.
    range.first = data.fManualMax;
    range.second = data.fManualMin;
    writeValue(value, range);
    return kDone;
  }
  static int16_t set(Graph& graph, const Target&, const void* value) {
    const auto range = readValue<RangeValue>(value);
    AxisDataRecord& data = *axisData(graph.dataLook, axis);
    data.nScaleMode = static_cast<ScaleMode>(range.mode);
    // The limits are stored in order whichever way they are given, and the direction is kept apart
    // from them. Both 10, 50 and 50, 10 store a minimum of 10 and a maximum of 50; the first marks
    // the axis descending, the second does not. Equal limits leave it ascending.
    data.fManualMin = std::fmin(range.first, range.second);
    data.fManualMax = std::fmax(range.first, range.second);
    axisRecord(graph.look, axis).bDescending = range.first < range.second ? 1 : 0;
    return kDone;
  }
};

// The grid of one wall along an axis; an axis beyond z addresses nothing.
template <Wall3D wall>
struct WallGridCode {
  static int16_t get(Graph& graph, const Target&, void* value) {
    auto pair = readValue<WordPair>(value);
    // The axis comes from the caller and indexes an array, so it is tested first. A get for axis 3
    // still answers kDone, but leaves the caller's buffer untouched.
    if (pair.first >= kCubeAxisCount) return kDone;
    pair.second = graph.look.view3D.wWallGrid[wall][pair.first];
    writeValue(value, pair);
    return kDone;
  }
  static int16_t set(Graph& graph, const Target&, const void* value) {
    const auto pair = readValue<WordPair>(value);
    // The wall is fixed by the code and the axis by the caller's first word, so one code reaches
    // three grid words. An axis of 3 or more is ignored and still reported as done.
    if (pair.first < kCubeAxisCount) graph.look.view3D.wWallGrid[wall][pair.first] = pair.second;
    return kDone;
  }
};

// Returns a reference so that the get and the set share one place. The index is not checked here:
// callers must have tested it against kCubeAxisCount. Index 1, for instance, is the Y1 axis.
uint16_t& riserGridSwitch(Graph& graph, uint16_t axis) {
  return axisRecord(graph.look, kCubeAxes[axis]).major.show;
}

int16_t getRiserGrid(Graph& graph, const Target&, void* value) {
  auto pair = readValue<WordPair>(value);
  if (pair.first >= kCubeAxisCount) return kDone;
  // The switch is stored unsigned but travels in the pair's signed word. The casts here and in
  // setRiserGrid keep the 16 bits, so 65535 goes out as -1 and comes back as 65535.
  pair.second = static_cast<int16_t>(riserGridSwitch(graph, pair.first));
  writeValue(value, pair);
  return kDone;
}

int16_t setRiserGrid(Graph& graph, const Target&, const void* value) {
  const auto pair = readValue<WordPair>(value);
  if (pair.first < kCubeAxisCount) riserGridSwitch(graph, pair.first) = static_cast<uint16_t>(pair.second);
  return kDone;
}

// ---- The view ----

struct RiserSize {
  // Held in the same order as the view's nRiserSizePct, since both handlers copy the three numbers
  // straight across.
  int16_t percent[3];
};

int16_t getRiserSize(Graph& graph, const Target&, void* value) {
  RiserSize size;
  std::copy_n(graph.look.view3D.nRiserSizePct, 3, size.percent);
  writeValue(value, size);
  return kDone;
}

int16_t setRiserSize(Graph& graph, const Target&, const void* value) {
  const auto size = readValue<RiserSize>(value);
  std::copy_n(size.percent, 3, graph.look.view3D.nRiserSizePct);
  return kDone;
}

int16_t getPreset(Graph& graph, const Target&, void* value) {
  // The preset is worked out from the view's horizontal screen offset rather than read from a
  // stored number. MatchXPan counts from 0 and the code from 1, so a match at index 4 is answered
  // as 5.
  writeValue(value, static_cast<uint16_t>(MatchXPan(graph.look.view3D.ptScreenOffset.x) + 1));
  return kDone;
}

// A number that names no preset changes nothing.
int16_t setPreset(Graph& graph, const Target&, const void* value) {
  constexpr uint16_t kPresetCount = 16;
  const auto preset = readValue<uint16_t>(value);
  // The test comes before the subtraction below: 0 would become index -1, and 17 would become 16,
  // one past the last preset. Numbers 1 to 16 map to indexes 0 to 15.
  if (preset < 1 || preset > kPresetCount) return kRefused;
  View3DState state{};
  // The preset is built in a local state and then applied through RestoreMatrix, the same way in
  // as for a view given by the caller, but without the range check that setViewState makes.
  GetViewAngle3D(&state, static_cast<int16_t>(preset - 1));
  RestoreMatrix(&graph, &state);
  return kDone;
}

int16_t getViewState(Graph& graph, const Target&, void* value) {
  View3DState state{};
  SaveMatrix(&graph, &state);
  writeValue(value, state);
  return kDone;
}

// A view whose sizes or corners leave the range that the scene and its fitting compute in is refused, and so
// is one whose walls no view keeps, which the layout's cube would not hold.
int16_t setViewState(Graph& graph, const Target&, const void* value) {
  const auto state = readValue<View3DState>(value);
  // The walls are tested on the caller's copy before the graph is touched, so this refusal has
  // nothing to undo. A thickness of 0 and one of exactly kThickestWall both pass.
  for (const int32_t wall : {state.wall.x, state.wall.y, state.wall.z})
    if (wall < 0 || wall > kThickestWall) return E00_RANGE_ERROR;
  View3DState kept{};
  // IsViewInRange judges the graph, not a state, so the new view has to be put in place before it
  // can be tested. The old view must be saved first, or a refused one could not be taken back.
  SaveMatrix(&graph, &kept);
  RestoreMatrix(&graph, &state);
  if (IsViewInRange(graph)) return kDone;
  RestoreMatrix(&graph, &kept);
  return E00_RANGE_ERROR;
}

// Turning the alternate objects on clears the matching word of every series.
constexpr auto kClearSeriesAlt3D = [](Graph& g) {
  // The test reads the stored switch, not the value being set, so this hook depends on running
  // after the field is written. Turning the switch off leaves the series' words as they are.
  if (!g.settings3D.bAlt3DObjects) return;
  for (DataSerDepLook& record : g.dataLook.series) record.wSeriesAlt3D = 0;
};

// ---- Wall labels ----

int16_t setAllLabelsShown(Graph& graph, const Target&, const void* value) {
  const auto shown = readValue<uint16_t>(value);
  // Overwrites the switch of each label and title alike, so earlier settings made through the
  // single codes are lost. The table gives this code no get, as the records may differ from one
  // another.
  for (WallLabelRec& record : graph.look.aWallLabel) record.bShow = shown;
  return kDone;
}

// The record is a template parameter because the lambda is itself a template argument and so
// cannot capture a function argument.
template <WallLabel record>
constexpr CodeRow labelShown(int16_t code) {
  return fieldCode < [](Graph & g) -> auto& { return g.look.aWallLabel[record].bShow; }
  > (code);
}

// Box 0 is the z title, 1 the x title, 2 the left y title and 3 the right y title. SetBounds3D
// writes the same boxes by the same numbers, so a change of order has to be made in both places.
template <int box>
constexpr CodeRow titleBox(int16_t code) {
  return fieldCode < [](Graph & g) -> auto& { return g.look.view3D.aTitleBox3D[box]; }
  > (code);
}

// ---- Riser effects ----

int16_t getIgnoresSuppressed(Graph&, const Target&, void* value) {
  // The switch is not kept in the graph, which is why the graph argument has no name: a value set
  // through one graph is also what a get through another answers.
  writeValue(value, ignoresSuppressedRisers());
  return kDone;
}

int16_t setIgnoresSuppressed(Graph&, const Target&, const void* value) {
  setIgnoresSuppressedRisers(readValue<uint16_t>(value));
  return kDone;
}

// The request's kind becomes the code's own on both sides.
template <uint16_t kind, void (*apply)(Graph&, const RiserEffectRequest&)>
struct RiserEffectCode {
  static int16_t get(Graph& graph, const Target&, void* value) {
    // The caller's request is input as well as output. It is passed on with just its kind
    // replaced, and the whole structure is written back after GetVisualizeRiser has filled it.
    auto request = readValue<RiserEffectRequest>(value);
    request.kind = kind;
    GetVisualizeRiser(&graph, &request);
    writeValue(value, request);
    return kDone;
  }
  static int16_t set(Graph& graph, const Target&, const void* value) {
    auto request = readValue<RiserEffectRequest>(value);
    // Set on a local copy, so whatever kind the caller left in the request cannot turn a glow code
    // into a suppression, and the caller's own structure stays unchanged.
    request.kind = kind;
    apply(graph, request);
    return kDone;
  }
};

template <uint16_t kind, void (*apply)(Graph&, const RiserEffectRequest&)>
constexpr CodeRow riserEffectCode(int16_t code) {
  // The kind and the function that applies it are bound together at compile time. A row that pairs
  // the wrong two would still build, so check both when adding an effect.
  return ownCode<RiserEffectRequest, RiserEffectCode<kind, apply>::get, RiserEffectCode<kind, apply>::set>(
      code);
}

// ---- Stored settings ----

int16_t acceptNothing(Graph&, const Target&, const void*) { return kDone; }

// The index is the place in the array and does not follow the order of the codes:
// KX_ATTR_STORED_344 is word 2, while KX_ATTR_STORED_349 is word 1.
template <int index>
constexpr CodeRow storedWord(int16_t code) {
  return fieldCode < [](Graph & g) -> auto& { return g.settings3D.storedWords[index]; }
  > (code);
}
// As with the words, the order differs from that of the codes: KX_ATTR_STORED_351 is real 1 and
// real 0 belongs to KX_ATTR_STORED_367.
template <int index>
constexpr CodeRow storedReal(int16_t code) {
  return fieldCode < [](Graph & g) -> auto& { return g.settings3D.storedReals[index]; }
  > (code);
}
template <int index>
constexpr CodeRow light(int16_t code) {
  return fieldCode < [](Graph & g) -> auto& { return g.settings3D.aBlock88[index]; }
  > (code);
}

// ---- The table ----

// clang-format off
constexpr auto kGraph3DRows = joinRows(
    std::array{
        fieldCode<[](Graph& g) -> auto& { return g.look.view3D.bAutoFit3D; }>(KX_ATTR_VIEW3D_AUTOFIT),
        fieldCode<[](Graph& g) -> auto& { return g.look.dataLabels.bFitTextToBox; }>(KX_ATTR_DATA_LABEL_AUTOFIT_3D),
        fieldCode<[](Graph& g) -> auto& { return g.look.legend.storedMargins[0].autofit; }>(KX_ATTR_STORED_258),
        fieldCode<[](Graph& g) -> auto& { return g.look.view3D.bOneWallLook; }>(KX_ATTR_WALL3D_UNIFORM_LOOK),
        fieldCode<[](Graph& g) -> auto& { return g.look.view3D.bShadeRisers3D; }>(KX_ATTR_RISER3D_SHADED),
        ownCode<uint32_t, nullptr, acceptNothing>(KX_ATTR_IGNORED_265),
        fieldCode<[](Graph& g) -> auto& { return g.dataLook.wDataFormat; }>(KX_ATTR_DATA_FORMAT_3D),
        fieldCode<[](Graph& g) -> auto& { return g.look.view3D.wRiserKindMode; }>(KX_ATTR_RISER3D_KIND_SOURCE),
        ownCode<WordPair, WallGridCode<kFloor>::get, WallGridCode<kFloor>::set>(KX_ATTR_WALL3D_FLOOR_GRID),
        ownCode<WordPair, WallGridCode<kLeftWall>::get, WallGridCode<kLeftWall>::set>(KX_ATTR_WALL3D_LEFT_GRID),
        ownCode<WordPair, getRiserGrid, setRiserGrid>(KX_ATTR_RISER3D_GRID),
        ownCode<WordPair, WallGridCode<kBackWall>::get, WallGridCode<kBackWall>::set>(KX_ATTR_WALL3D_BACK_GRID),
        marginBoxCode<[](Graph& g) -> auto& { return g.look.legend.storedMargins[1]; }>(KX_ATTR_STORED_282),
        marginBoxCode<[](Graph& g) -> auto& { return g.look.legend.storedMargins[0]; }>(KX_ATTR_STORED_283),
        titleBox<0>(KX_ATTR_AXIS3D_Z_TITLE_BOX),
        fieldCode<[](Graph& g) -> auto& { return g.look.legend.boxLegend; }>(KX_ATTR_LEGEND_BOX_3D),
        titleBox<2>(KX_ATTR_AXIS3D_Y_LEFT_TITLE_BOX),
        titleBox<1>(KX_ATTR_AXIS3D_X_TITLE_BOX),
        titleBox<3>(KX_ATTR_AXIS3D_Y_RIGHT_TITLE_BOX),
        fieldCode<[](Graph& g) -> auto& { return g.look.scatter3D.nCommonShape3D; }>(KX_ATTR_SCATTER3D_UNIFORM_SHAPE),
        fieldCode<[](Graph& g) -> auto& { return g.look.risers.nMarkerSize; }>(KX_ATTR_MARKER_SIZE_3D),
        fieldCode<[](Graph& g) -> auto& { return g.look.view3D.bSkipEffectFaces3D; }>(KX_ATTR_VIEW3D_SKIP_EFFECT_FACES),
        ownCode<RiserSize, getRiserSize, setRiserSize>(KX_ATTR_RISER3D_SIZE),
        fieldCode<[](Graph& g) -> auto& { return g.look.risers.bRisersFromMin; }>(KX_ATTR_RISERS_FROM_MINIMUM_3D),
        fieldCode<[](Graph& g) -> auto& { return g.look.scatter3D.bScatterLine; }>(KX_ATTR_SCATTER3D_LINES),
        fieldCode<[](Graph& g) -> auto& { return g.look.scatter3D.bScatterDrop[0]; }>(KX_ATTR_SCATTER3D_DROP_LEFT),
        fieldCode<[](Graph& g) -> auto& { return g.look.scatter3D.bScatterDrop[1]; }>(KX_ATTR_SCATTER3D_DROP_FLOOR),
        fieldCode<[](Graph& g) -> auto& { return g.look.scatter3D.bScatterDrop[2]; }>(KX_ATTR_SCATTER3D_DROP_BACK),
        fieldCode<[](Graph& g) -> auto& { return g.look.scatter3D.stored; }>(KX_ATTR_STORED_313),
        ownCode<uint16_t, nullptr, setAllLabelsShown>(KX_ATTR_AXIS3D_ALL_TEXT_SHOWN),
        labelShown<kGroupWallLabels>(KX_ATTR_AXIS3D_Z_LABELS_SHOWN),
        labelShown<kGroupWallTitle>(KX_ATTR_AXIS3D_Z_TITLE_SHOWN),
        fieldCode<[](Graph& g) -> auto& { return g.look.dataLabels.wDataTextShow; }>(KX_ATTR_DATA_LABEL_FLAGS_3D),
        labelShown<kLeftValueWallLabels>(KX_ATTR_AXIS3D_Y_LEFT_LABELS_SHOWN),
        labelShown<kLeftValueWallTitle>(KX_ATTR_AXIS3D_Y_LEFT_TITLE_SHOWN),
        labelShown<kRightValueWallLabels>(KX_ATTR_AXIS3D_Y_RIGHT_LABELS_SHOWN),
        labelShown<kRightValueWallTitle>(KX_ATTR_AXIS3D_Y_RIGHT_TITLE_SHOWN),
        labelShown<kSeriesWallLabels>(KX_ATTR_AXIS3D_X_LABELS_SHOWN),
        labelShown<kSeriesWallTitle>(KX_ATTR_AXIS3D_X_TITLE_SHOWN),
        fieldCode<[](Graph& g) -> auto& { return g.look.view3D.bShowWall[kFloor]; }>(KX_ATTR_WALL3D_FLOOR_SHOWN),
        fieldCode<[](Graph& g) -> auto& { return g.look.legend.wLegendFlags; }>(KX_ATTR_LEGEND_FLAGS_3D),
        fieldCode<[](Graph& g) -> auto& { return g.look.view3D.bShowWall[kLeftWall]; }>(KX_ATTR_WALL3D_LEFT_SHOWN),
        fieldCode<[](Graph& g) -> auto& { return g.look.view3D.bShowWall[kBackWall]; }>(KX_ATTR_WALL3D_BACK_SHOWN),
        fieldCode<[](Graph& g) -> auto& { return g.look.legend.storedMargins[1].autofit; }>(KX_ATTR_STORED_331),
        fieldCode<[](Graph& g) -> auto& { return g.look.view3D.wObjectPass3D; }>(KX_ATTR_STORED_334),
        fieldCode<[](Graph& g) -> auto& { return g.look.risers.bOneMarkerShape; }>(KX_ATTR_UNIFORM_SHAPES_3D),
        ownCode<uint16_t, getPreset, setPreset>(KX_ATTR_VIEW3D_PRESET),
        ownCode<View3DState, getViewState, setViewState>(KX_ATTR_VIEW3D_STATE),
        riserEffectCode<KX_RISER_GLOW, ApplyGlowRiser>(KX_ATTR_RISER_GLOW),
        ownCode<uint16_t, getIgnoresSuppressed, setIgnoresSuppressed>(KX_ATTR_LIMITS_IGNORE_SUPPRESSED),
        riserEffectCode<KX_RISER_SUPPRESSION, ApplySuppressRiser>(KX_ATTR_RISER_SUPPRESSION),
        riserEffectCode<KX_RISER_TRANSPARENCY, ApplyTransRiser>(KX_ATTR_RISER_TRANSPARENCY),
        fieldCode<[](Graph& g) -> auto& { return g.settings3D.bAlt3DObjects; }, NoHook{}, kClearSeriesAlt3D>(KX_ATTR_ALTERNATE_3D_OBJECTS),
        storedWord<0>(KX_ATTR_STORED_343),
        storedWord<2>(KX_ATTR_STORED_344),
        light<0>(KX_ATTR_STORED_345),
        light<1>(KX_ATTR_STORED_346),
        light<2>(KX_ATTR_STORED_347),
        light<3>(KX_ATTR_STORED_348),
        storedWord<1>(KX_ATTR_STORED_349),
        fieldCode<[](Graph& g) -> auto& { return g.settings3D.aBlock80[0]; }>(KX_ATTR_STORED_350),
        storedReal<1>(KX_ATTR_STORED_351),
        storedReal<2>(KX_ATTR_STORED_352),
        storedReal<3>(KX_ATTR_STORED_353),
        storedReal<4>(KX_ATTR_STORED_354),
        storedReal<5>(KX_ATTR_STORED_355),
        storedReal<6>(KX_ATTR_STORED_356),
        storedWord<3>(KX_ATTR_STORED_357),
        storedWord<4>(KX_ATTR_STORED_358),
        fieldCode<[](Graph& g) -> auto& { return g.settings3D.aBlock80[1]; }>(KX_ATTR_STORED_359),
        storedWord<7>(KX_ATTR_STORED_360),
        storedWord<9>(KX_ATTR_STORED_361),
        fieldCode<[](Graph& g) -> auto& { return g.settings3D.nRoundShapeKind; }>(KX_ATTR_RISER3D_ROUND_SHAPE),
        fieldCode<[](Graph& g) -> auto& { return g.settings3D.nRoundShapeSides; }>(KX_ATTR_RISER3D_ROUND_SIDES),
        storedWord<10>(KX_ATTR_STORED_364),
        storedReal<11>(KX_ATTR_STORED_365),
        storedReal<12>(KX_ATTR_STORED_366),
        storedReal<0>(KX_ATTR_STORED_367),
        storedReal<7>(KX_ATTR_STORED_368),
        storedReal<8>(KX_ATTR_STORED_369),
        storedReal<9>(KX_ATTR_STORED_370),
        storedReal<13>(KX_ATTR_STORED_371),
        storedReal<10>(KX_ATTR_STORED_372),
        storedWord<8>(KX_ATTR_STORED_373),
        storedWord<6>(KX_ATTR_STORED_374),
        storedWord<11>(KX_ATTR_STORED_375),
    },
    cubeAxisOwn<DivisionsCode, WordPair>(KX_ATTR_AXIS3D_X_DIVISIONS, KX_ATTR_AXIS3D_Y_DIVISIONS, KX_ATTR_AXIS3D_Z_DIVISIONS),
    cubeAxisFields<OnData, [](AxisDataRecord& d) -> auto& { return d.nLabelFormat; }>(KX_ATTR_AXIS3D_X_FORMAT_CODE, KX_ATTR_AXIS3D_Y_FORMAT_CODE, KX_ATTR_AXIS3D_Z_FORMAT_CODE),
    cubeAxisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.nEndLabels; }>(KX_ATTR_AXIS3D_X_END_LABELS, KX_ATTR_AXIS3D_Y_END_LABELS, KX_ATTR_AXIS3D_Z_END_LABELS),
    cubeAxisFields<OnRecord, [](AxisRecord& r) -> auto& { return r.nLabelStep; }>(KX_ATTR_AXIS3D_X_LABEL_STEP, KX_ATTR_AXIS3D_Y_LABEL_STEP, KX_ATTR_AXIS3D_Z_LABEL_STEP),
    cubeAxisOwn<RangeCode, RangeValue>(KX_ATTR_AXIS3D_X_RANGE, KX_ATTR_AXIS3D_Y_RANGE, KX_ATTR_AXIS3D_Z_RANGE),
    cubeAxisFields<OnData, [](AxisDataRecord& d) -> auto& { return d.bLogScale; }>(KX_ATTR_AXIS3D_X_LOGARITHMIC, KX_ATTR_AXIS3D_Y_LOGARITHMIC, KX_ATTR_AXIS3D_Z_LOGARITHMIC),
    cubeAxisFields<OnData, [](AxisDataRecord& d) -> auto& { return d.wOffScaleMode; }>(KX_ATTR_AXIS3D_X_OFF_SCALE_MODE, KX_ATTR_AXIS3D_Y_OFF_SCALE_MODE, KX_ATTR_AXIS3D_Z_OFF_SCALE_MODE));
// clang-format on

constexpr auto kGraph3DCodes = sortedRows<kGraph3DRows.size()>(kGraph3DRows);
// The rows above may be written in any order, since sortedRows arranges them. Checking the result
// here turns a bad table into a build error instead of a failed lookup at run time.
static_assert(isCodeTable(kGraph3DCodes));

// The ids of an item's node; without one, the graph as a whole.
Target nodeTarget(const SelItem* item) {
  // The item is resolved to a reference, the reference is locked to reach the node, and the ids
  // are copied out before the unlock. The node pointer must not be used after that, which is why a
  // Target is returned by value. The unlock also runs when no node was found.
  DetNodeRef ref{};
  Item2DetRef(item, &ref);
  const DetNode* node = LockDetNodeRef(&ref);
  const Target target = node ? Target{node->seriesID, node->groupID, node->objectID} : kWholeGraph;
  UnlockDetNodeRef(&ref);
  return target;
}

// The per-object codes for the object of an item's node; 0 when they do not take the code.
int16_t GetAttr3DItem(Graph& graph, const SelItem* item, uint16_t code, void* value) {
  const Target t = nodeTarget(item);
  return Get3DAttr(&graph, t.series, t.group, static_cast<int16_t>(t.object), code, value);
}

int16_t SetAttr3DItem(Graph& graph, const SelItem* item, uint16_t code, void* value) {
  // The node is already unlocked when the setter runs, because nodeTarget returns copied ids. The
  // item may be null here, as SetAttr3D passes it on untested.
  const Target t = nodeTarget(item);
  return Set3DAttr(&graph, t.series, t.group, static_cast<int16_t>(t.object), code, value);
}

// The graph-wide 3D codes; 0 for a code that is not one of them.
int16_t Get3DGraphAttr(Graph& graph, uint16_t code, void* value) {
  // The rows hold signed 16-bit codes while the public functions take unsigned ones, so the code
  // is converted before the lookup. The handlers in this table take no ids, hence the whole graph
  // as target.
  return getByTable(kGraph3DCodes, graph, kWholeGraph, wrap16(code), value);
}

int16_t Set3DGraphAttr(Graph& graph, uint16_t code, const void* value) {
  return setByTable(kGraph3DCodes, graph, kWholeGraph, wrap16(code), value);
}

}  // namespace

// The span refers to a table with static storage, so it stays valid for as long as the program
// runs.
std::span<const CodeRow> graph3DCodes() { return kGraph3DCodes; }

}  // namespace kx

using namespace kx;

int16_t GetAttr3D(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  // Without an item no object is asked.
  const int16_t answer = item ? GetAttr3DItem(*graph, item, code, value) : kNotHandled;
  // Any answer other than 0 ends the search, a refusal or a range error included. Just a 0 moves
  // on to the graph-wide table, so kNotHandled has to be 0 for calls without an item to get there.
  return answer ? answer : Get3DGraphAttr(*graph, code, value);
}

// The try block covers the whole function, so an allocation that fails in either the per-object or
// the graph-wide setter becomes a return code. Other exceptions still pass to the caller.
int16_t SetAttr3D(GraphPtr graph, const SelItem* item, uint16_t code, void* value) try {
  if (!graph || !value) return kNotHandled;
  // The per-object codes are tried first also without an item, as for no object in particular.
  const int16_t answer = SetAttr3DItem(*graph, item, code, value);
  // The same rule as in GetAttr3D: an object that refuses a value has answered, and the graph-wide
  // code is then not tried.
  return answer ? answer : Set3DGraphAttr(*graph, code, value);
} catch (const std::bad_alloc&) {
  return kRefused;
}

// Answers 1 when a box is stored and 0 for a null argument or a code without a box here. It writes
// the field directly instead of going through the code table.
int16_t SetBounds3D(GraphPtr graph, uint16_t code, const Box* bounds) {
  if (!graph || !bounds) return 0;
  Graph& g = *graph;
  // Each case below either points this at a box or returns, so it is never null at the copy after
  // the switch. A new case must do one or the other.
  Box* stored = nullptr;
  switch (code) {
    // Both legend codes lead to the same box, so setting one also changes what the other reads.
    case KX_ATTR_LEGEND_BOX:
    case KX_ATTR_LEGEND_BOX_3D: stored = &g.look.legend.boxLegend; break;
    case KX_ATTR_AXIS3D_Z_TITLE_BOX: stored = &g.look.view3D.aTitleBox3D[0]; break;
    case KX_ATTR_AXIS3D_X_TITLE_BOX: stored = &g.look.view3D.aTitleBox3D[1]; break;
    case KX_ATTR_AXIS3D_Y_LEFT_TITLE_BOX: stored = &g.look.view3D.aTitleBox3D[2]; break;
    case KX_ATTR_AXIS3D_Y_RIGHT_TITLE_BOX: stored = &g.look.view3D.aTitleBox3D[3]; break;
    case KX_ATTR_STORED_655:
    case KX_ATTR_STORED_667:
    case KX_ATTR_STORED_679:
    // These four boxes are left to the 2D function, whose answer is returned as it is.
    case KX_ATTR_TABLE_BOX: return SetBounds2D(graph, code, bounds);
    default: return 0;
  }
  *stored = *bounds;
  return 1;
}
