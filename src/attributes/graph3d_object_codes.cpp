// The 3D codes of one object: the wall label records of the scale labels and titles, and a few words of one
// series.
#include <cmath>

#include "attributes/codes.h"
#include "graph/presets.h"
#include "kxsdk/view3d.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Each wall label record is addressed by three consecutive ids, beginning at these.
struct LabelIds {
  uint16_t first;
  WallLabel record;
  uint16_t updateBit;  // Of the 3D update mask.
};
constexpr LabelIds kLabelIds[] = {
    {KX_OBJ_AXIS3D_X_LABEL_LOOK, kSeriesWallLabels, 0x10},
    {KX_OBJ_AXIS3D_Z_LABEL_LOOK, kGroupWallLabels, 0x01},
    {KX_OBJ_AXIS3D_Y_LEFT_LABEL_LOOK, kLeftValueWallLabels, 0x40},
    {KX_OBJ_AXIS3D_Y_RIGHT_LABEL_LOOK, kRightValueWallLabels, 0x04},
    {KX_OBJ_AXIS3D_X_TITLE_LOOK, kSeriesWallTitle, 0x20},
    {KX_OBJ_AXIS3D_Z_TITLE_LOOK, kGroupWallTitle, 0x02},
    {KX_OBJ_AXIS3D_Y_LEFT_TITLE_LOOK, kLeftValueWallTitle, 0x80},
    {KX_OBJ_AXIS3D_Y_RIGHT_TITLE_LOOK, kRightValueWallTitle, 0x08},
};
constexpr int kIdsPerRecord = 3;

// -1 for an object without a record.
int GetWallLabelIndex(int object) {
  for (const LabelIds& ids : kLabelIds)
    if (object >= ids.first && object < ids.first + kIdsPerRecord) return ids.record;
  return -1;
}

void MarkWallLabelForUpdate(Graph& graph, int record) {
  for (const LabelIds& ids : kLabelIds)
    if (ids.record == record) AddUpdate(&graph, ids.updateBit);
}

// The wall label record of the target, or null.
WallLabelRec* labelRecord(Graph& graph, const Target& target) {
  const int index = GetWallLabelIndex(target.object);
  return index < 0 ? nullptr : &graph.look.aWallLabel[index];
}

// ---- Label codes: `part` names the word of the record ----

template <auto part, bool fromReal = false>
struct LabelCode {
  static int16_t get(Graph& graph, const Target& target, void* value) {
    if (WallLabelRec* record = labelRecord(graph, target)) writeValue<int16_t>(value, part(*record));
    return kDone;
  }
  static int16_t set(Graph& graph, const Target& target, const void* value) {
    WallLabelRec* record = labelRecord(graph, target);
    if (!record) return kDone;
    if constexpr (fromReal)
      part(*record) = saturate<int16_t>(std::trunc(readValue<double>(value)));
    else
      part(*record) =
          static_cast<std::remove_reference_t<decltype(part(*record))>>(readValue<int16_t>(value));
    MarkWallLabelForUpdate(graph, GetWallLabelIndex(target.object));
    return kDone;
  }
};

// A non-label object refuses the switch of the fitted size.
struct AutoSizeCode {
  using Code = LabelCode < [](WallLabelRec& r) -> auto& { return r.bAutoSize; }
  > ;
  static int16_t get(Graph& graph, const Target& target, void* value) {
    return labelRecord(graph, target) ? Code::get(graph, target, value) : kRefused;
  }
  static int16_t set(Graph& graph, const Target& target, const void* value) {
    return labelRecord(graph, target) ? Code::set(graph, target, value) : kRefused;
  }
};

template <auto part, bool fromReal = false>
constexpr CodeRow labelCode(int16_t code) {
  using C = LabelCode<part, fromReal>;
  return {code, fromReal ? uint16_t{sizeof(double)} : uint16_t{sizeof(int16_t)}, &C::get, &C::set};
}

// Of the two records of an axis, at most one keeps the switch. Answers 1 when it changed, 0 when it held the
// value already, 795 for an object without a record.
int16_t SetWallLabelThisSide(Graph& graph, uint16_t objectId, uint16_t value) {
  constexpr int16_t kNoRecord = 795;
  constexpr int kPairDistance = kWallLabelCount / 2;
  const int index = GetWallLabelIndex(objectId);
  if (index < 0) return kNoRecord;
  WallLabelRec& record = graph.look.aWallLabel[index];
  if (record.bThisSide == value) return 0;
  record.bThisSide = value;
  const int paired = (index + kPairDistance) % kWallLabelCount;
  WallLabelRec& other = graph.look.aWallLabel[paired];
  if (value && other.bThisSide) {
    other.bThisSide = 0;
    MarkWallLabelForUpdate(graph, paired);
  }
  MarkWallLabelForUpdate(graph, index);
  return 1;
}

int16_t getThisSide(Graph& graph, const Target& target, void* value) {
  if (WallLabelRec* record = labelRecord(graph, target)) writeValue(value, record->bThisSide);
  return kDone;
}

int16_t setThisSide(Graph& graph, const Target& target, const void* value) {
  SetWallLabelThisSide(graph, target.object, readValue<uint16_t>(value));
  return kDone;
}

// ---- Series codes ----

// The series record of an index, or null outside the records.
DataSerDepLook* seriesRecord(Graph& graph, int index) { return graph.dataLook.series.find(index); }

// A series outside the records answers 17 and changes nothing; on a set KX_INDEX_EVERY reaches them all.
int16_t getHidden(Graph& graph, const Target& target, void* value) {
  auto word = readValue<SeriesWordValue>(value);
  const int index = word.series == KX_INDEX_ADDRESSED ? target.series : word.series;
  const DataSerDepLook* record = seriesRecord(graph, index);
  if (!record) return E00_SERIESID_ERROR;
  word.value = record->bSeriesHidden;
  writeValue(value, word);
  return kDone;
}

int16_t setHidden(Graph& graph, const Target& target, const void* value) {
  const auto word = readValue<SeriesWordValue>(value);
  if (word.series == KX_INDEX_EVERY) {
    for (DataSerDepLook& record : graph.dataLook.series) record.bSeriesHidden = word.value;
    return kDone;
  }
  const int index = word.series == KX_INDEX_ADDRESSED ? target.series : word.series;
  DataSerDepLook* record = seriesRecord(graph, index);
  if (!record) return E00_SERIESID_ERROR;
  record->bSeriesHidden = word.value;
  return kDone;
}

int16_t getRiserKind(Graph& graph, const Target&, void* value) {
  auto word = readValue<SeriesWordValue>(value);
  if (const DataSerDepLook* record = seriesRecord(graph, word.series)) {
    word.value = record->wRiserKind;
    writeValue(value, word);
  }
  return kDone;
}

int16_t setRiserKind(Graph& graph, const Target&, const void* value) {
  const auto word = readValue<SeriesWordValue>(value);
  if (DataSerDepLook* record = seriesRecord(graph, word.series)) record->wRiserKind = word.value;
  return kDone;
}

// The call's series' entry of a per-series array; a series outside it reads and writes nothing.
template <auto entries>
struct SeriesEntryCode {
  static int16_t get(Graph& graph, const Target& target, void* value) {
    if (const uint16_t* entry = entries(graph).find(target.series)) writeValue(value, *entry);
    return kDone;
  }
  static int16_t set(Graph& graph, const Target& target, const void* value) {
    if (uint16_t* entry = entries(graph).find(target.series)) *entry = readValue<uint16_t>(value);
    return kDone;
  }
};

using ShapeCode = SeriesEntryCode < [](Graph& g) -> auto& { return g.look.series.awSeriesShape; }
> ;
using SymbolCode = SeriesEntryCode < [](Graph& g) -> auto& { return g.look.series.awSeriesSymbol; }
> ;

// The area that a 3D scatter point or data item of the series takes: the series' own while colours go by
// series or group, else the first. A read outside the colours takes the first as well.
bool isSeriesAreaObject(uint16_t object) {
  return object == KX_OBJ_SCATTER3D_MARKER || object == KX_OBJ_DATA_ITEM;
}

AreaInst* seriesArea3D(Graph& graph, int series, bool reading) {
  VarArray<AreaPtr>& areas = graph.look.series.apSeriesArea;
  const bool bySeries = GetColorByMode(graph.look, graph.dataLook, graph.dataLook.series.count()) != 0;
  AreaPtr* entry = areas.find(bySeries ? series : 0);
  if (!entry && reading) entry = areas.find(0);
  return entry ? entry->get() : nullptr;
}

template <auto part>
struct SeriesAreaCode {
  using T = std::remove_reference_t<decltype(part(std::declval<ColorInst&>()))>;
  static int16_t get(Graph& graph, const Target& target, void* value) {
    if (!isSeriesAreaObject(target.object)) return kNotHandled;
    if (AreaInst* area = seriesArea3D(graph, target.series, true)) writeValue(value, part(area->color));
    return kDone;
  }
  static int16_t set(Graph& graph, const Target& target, const void* value) {
    if (!isSeriesAreaObject(target.object)) return kNotHandled;
    if (AreaInst* area = seriesArea3D(graph, target.series, false)) part(area->color) = readValue<T>(value);
    return kDone;
  }
};

struct Rgb {
  uint16_t red, green, blue;
};

struct ColorRgb {
  static int16_t get(Graph& graph, const Target& target, void* value) {
    if (!isSeriesAreaObject(target.object)) return kNotHandled;
    if (AreaInst* area = seriesArea3D(graph, target.series, true))
      writeValue(value, Rgb{area->color.red, area->color.green, area->color.blue});
    return kDone;
  }
  static int16_t set(Graph& graph, const Target& target, const void* value) {
    if (!isSeriesAreaObject(target.object)) return kNotHandled;
    AreaInst* area = seriesArea3D(graph, target.series, false);
    if (!area) return kDone;
    const auto rgb = readValue<Rgb>(value);
    area->color.red = rgb.red;
    area->color.green = rgb.green;
    area->color.blue = rgb.blue;
    return kDone;
  }
};

using OpacityCode = SeriesAreaCode < [](ColorInst& c) -> auto& { return c.opacity; }
> ;

// clang-format off
constexpr CodeRow kObject3DCodes[] = {
    {KX_ATTR_LABEL3D_AUTOFIT, sizeof(uint16_t), AutoSizeCode::get, AutoSizeCode::set},
    labelCode<[](WallLabelRec& r) -> auto& { return r.bCommonSize; }>(KX_ATTR_LABEL3D_COMMON_SIZE),
    labelCode<[](WallLabelRec& r) -> auto& { return r.stored[7]; }>(KX_ATTR_STORED_268),
    labelCode<[](WallLabelRec& r) -> auto& { return r.stored[2]; }, true>(KX_ATTR_STORED_269),
    labelCode<[](WallLabelRec& r) -> auto& { return r.nOffset; }>(KX_ATTR_LABEL3D_OFFSET),
    labelCode<[](WallLabelRec& r) -> auto& { return r.stored[0]; }>(KX_ATTR_STORED_271),
    labelCode<[](WallLabelRec& r) -> auto& { return r.stored[1]; }, true>(KX_ATTR_STORED_272),
    ownCode<SeriesWordValue, getHidden, setHidden>(KX_ATTR_SERIES_HIDDEN_3D),
    labelCode<[](WallLabelRec& r) -> auto& { return r.font.hAlign; }>(KX_ATTR_LABEL3D_ALIGNMENT),
    ownCode<uint16_t, ShapeCode::get, ShapeCode::set>(KX_ATTR_SERIES_SHAPE_3D),
    ownCode<SeriesWordValue, getRiserKind, setRiserKind>(KX_ATTR_SERIES_RISER_KIND_3D),
    ownCode<uint16_t, SymbolCode::get, SymbolCode::set>(KX_ATTR_SERIES_SYMBOL_3D),
    ownCode<uint16_t, getThisSide, setThisSide>(KX_ATTR_STORED_333),
    ownCode<Rgb, ColorRgb::get, ColorRgb::set>(KX_ATTR_FONT_COLOR),
    ownCode<uint16_t, OpacityCode::get, OpacityCode::set>(KX_ATTR_FONT_OPACITY),
};
// clang-format on
static_assert(isCodeTable(kObject3DCodes));

Target targetOf(int16_t series, int16_t group, int16_t object) {
  return {series, group, static_cast<uint16_t>(object)};
}

}  // namespace
}  // namespace kx

using namespace kx;

int16_t Get3DAttr(GraphPtr graph, int16_t series, int16_t group, int16_t objectId, uint16_t code,
                  void* value) {
  if (!graph || !value) return kNotHandled;
  return getByTable(kObject3DCodes, *graph, targetOf(series, group, objectId), wrap16(code), value);
}

int16_t Set3DAttr(GraphPtr graph, int16_t series, int16_t group, int16_t objectId, uint16_t code,
                  void* value) {
  if (!graph || !value) return kNotHandled;
  return setByTable(kObject3DCodes, *graph, targetOf(series, group, objectId), wrap16(code), value);
}
