// The position callbacks of the category charts: each pair of horizontal and vertical forms is one body
// over the mapping of value and category directions to x and y.
#include "charts/category/positions.h"

#include <cstdlib>

#include "axes/along_across.h"
#include "axes/category_placement.h"
#include "charts/category/category_series.h"
#include "charts/category/shared_passes.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr uint16_t kMiddleOfGroup = 65535;

// x and y of a point `value` along the value direction and `category` across it, both from the plot box's
// origin; orientation 1 has values along y.
void placePoint(const AxisSpace& space, int32_t orientation, int32_t value, int32_t category, int16_t* x,
                int16_t* y) {
  const int16_t v = clampCoord(value + valueOrigin(space, orientation));
  const int16_t c = clampCoord(category + categoryOrigin(space, orientation));
  *x = orientation == 1 ? c : v;
  *y = orientation == 1 ? v : c;
}

// Where an unstacked item lies: its value location along the value direction and its category position
// across it, both from the plot box's origin, and its value.
struct ItemPlace {
  int16_t present = 0;
  int16_t location = 0, category = 0;
  double value = 0;
};
ItemPlace placeItem(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group) {
  ItemPlace item;
  int16_t location[2] = {};
  item.present = GetAbsLoc(accessor, space, static_cast<int16_t>(slot), static_cast<int16_t>(group), 0,
                           location, &item.value, 0);
  item.location = location[0];
  NumWhereOrd(&space->spacing, static_cast<int16_t>(slot), static_cast<int16_t>(group), &item.category);
  return item;
}

int16_t absolutePos(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x,
                    int16_t* y, int32_t orientation) {
  const ItemPlace item = placeItem(accessor, space, slot, group);
  placePoint(*space, orientation, item.location, item.category, x, y);
  return item.present;
}

int16_t stackedPos(AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x, int16_t* y,
                   int32_t orientation) {
  const auto* words = static_cast<const int16_t*>(space->pSerQDR);
  int16_t category = 0;
  NumWhereOrd(&space->spacing, static_cast<int16_t>(slot), static_cast<int16_t>(group), &category);
  placePoint(*space, orientation, words ? words[group] : 0, category, x, y);
  return 1;
}

int16_t dataTextPos(Graph* graph, DataAccessor* accessor, AxisSpace* space, int16_t series, uint16_t group,
                    uint16_t formatCode, Box* box, char* text, uint16_t locationFlags, uint16_t slot,
                    int32_t orientation) {
  DataAccessor& acc = *accessor;
  uint32_t info = 0;
  AccGraphInfoBits(acc.type, &info);
  const bool lineFamily = (info & KX_INFO_POINTS) != 0;
  const uint16_t kind = currentRiserKind(acc);
  const auto flags = static_cast<int16_t>(locationFlags);

  int16_t location[2] = {};
  double value = 0;
  int16_t present = 0;
  if (IsLipStickGraph(graph) && series == 0)
    present = GetAbsLocLipStick(accessor, space, 0, static_cast<int16_t>(group), 0, location, &value, flags);
  else if (kind == 0)
    present =
        space->bothLoc(accessor, space, series, static_cast<int16_t>(group), 0, location, &value, flags);
  else
    present = GetAbsBothLoc(accessor, space, series, static_cast<int16_t>(group), 0, location, &value, 0);

  // The series' and group's own looks, formats and highlights.
  const AbsoluteSeries abs = toAbsolute(acc, VisibleSeries(series));
  const int16_t absGroup = AccGroupsCon2Abs(acc, VisibleGroup(group)).id();

  const AlongAcross map = AlongAcross::of(orientation);  // along: the value direction
  const int32_t vOrigin = valueOrigin(*space, orientation), cOrigin = categoryOrigin(*space, orientation);
  if (lineFamily == (kind != 0)) {
    // A bar's box: from its base to its far end, across its slot.
    int32_t a = location[0] + vOrigin, b = location[1] + vOrigin;
    if (a > b) std::swap(a, b);
    double lo = 0, hi = 0;
    if (IsOverlappingBarsGraph(graph))
      NumWhereOrdBarOverlappingBar(&space->spacing, series, static_cast<int16_t>(group), space->dualStack,
                                   &lo, &hi);
    else
      NumWhereOrdBar(&space->spacing, static_cast<int16_t>(slot), static_cast<int16_t>(group),
                     space->dualStack, &lo, &hi);
    *box = map.box(clampCoord(a), clampCoord(b), clampCoord(truncate32(lo) + cOrigin),
                   clampCoord(truncate32(hi) + cOrigin));
  } else {
    // A marker-sized square around the point at the middle of the group.
    int16_t category = 0;
    NumWhereOrd(&space->spacing, static_cast<int16_t>(kMiddleOfGroup), static_cast<int16_t>(group),
                &category);
    const int32_t v = location[0] + vOrigin, c = category + cOrigin;
    const int32_t h = GetQDRMarkerSize(graph, static_cast<uint16_t>(abs.value()), accessor) / 2;
    const Point p = map.point(v, c);
    *box = {clampCoord(p.x - h), clampCoord(p.y + h), clampCoord(p.x + h), clampCoord(p.y - h)};
  }
  if (!present || !text) return present;
  uint16_t code = formatCode;
  AdvFormatStruct* format = &space->valueData->fmtDataText;
  format = FixupIfDataTextIsSeriesDependent(graph, KX_OBJ_DATA_LABEL, abs.id(), absGroup, format, &code);
  format = FixupIfDataTextFormatWasHilited(graph, KX_OBJ_DATA_LABEL, abs.id(), absGroup, format, &code);
  return FormatLabelValue(graph, value, text, KX_TEXT_SIZE, formatCode, code, format, KX_OBJ_DATA_LABEL,
                          acc.series.id(), acc.group.id(), 0, const_cast<GraphDataInfo*>(&hostOf(acc)),
                          nullptr);
}

}  // namespace

int16_t GetQDRPosHorz(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x,
                      int16_t* y) {
  return absolutePos(accessor, space, slot, group, x, y, 0);
}
int16_t GetQDRPosVert(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x,
                      int16_t* y) {
  return absolutePos(accessor, space, slot, group, x, y, 1);
}
int16_t GetQDRValueVert(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group, double* x,
                        double* y) {
  const ItemPlace item = placeItem(accessor, space, slot, group);
  const AxisRecord& ord = *space->ordAxis;
  // The slot's own place in axis values, not its position rounded to virtual units, which would make the
  // fit depend on the picture's size.
  *x = ordCentreValue(space->spacing, static_cast<int16_t>(slot), static_cast<int16_t>(group), ord.fFrom,
                      ord.fTo);
  *y = item.value;
  return item.present;
}

int16_t GetStackQDRPosHorz(DataAccessor*, AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x,
                           int16_t* y) {
  return stackedPos(space, slot, group, x, y, 0);
}
int16_t GetStackQDRPosVert(DataAccessor*, AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x,
                           int16_t* y) {
  return stackedPos(space, slot, group, x, y, 1);
}

int16_t GetStackQDRValueVert(DataAccessor* accessor, AxisSpace* space, uint16_t, uint16_t group, double* x,
                             double* y) {
  *y = space->pSerQDR ? serQDRValues(*space, AccGroupsCount(*accessor))[group] : 0;
  *x = group + 1;
  return 1;
}

int16_t GetDTXTPosHorz(Graph* graph, DataAccessor* accessor, AxisSpace* space, int16_t series, uint16_t group,
                       uint16_t formatCode, Box* box, char* text, uint16_t locationFlags, uint16_t slot) {
  return dataTextPos(graph, accessor, space, series, group, formatCode, box, text, locationFlags, slot, 0);
}
int16_t GetDTXTPosVert(Graph* graph, DataAccessor* accessor, AxisSpace* space, int16_t series, uint16_t group,
                       uint16_t formatCode, Box* box, char* text, uint16_t locationFlags, uint16_t slot) {
  return dataTextPos(graph, accessor, space, series, group, formatCode, box, text, locationFlags, slot, 1);
}

}  // namespace kx
