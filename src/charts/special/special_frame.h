// What the specialised 2D drawers share: the axis spaces and how a value is placed on them, the guard that
// changes looks for one call, the data store that a derived chart fills and hands to another drawer, and the
// one driver of the point charts (scatter and bubble) with its position callbacks.
#pragma once

#include <cstdint>
#include <functional>

#include "axes/axis_space.h"
#include "charts/category/riser_procs.h"
#include "charts/category/shared_passes.h"
#include "data/access/accessor.h"
#include "graph/graph.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

// The orientation word of the drawers that have a horizontal variant.
inline constexpr uint16_t kUpright = 1, kSideways = 0;

// Object ids that every specialised drawer uses.
inline constexpr uint16_t kDataItemObject =
    KX_OBJ_DATA_MARKER;                               // A data item, recorded with its series and group.
inline constexpr uint16_t kUnrecorded = KX_OBJ_NONE;  // Drawn, but not recorded for hit tests.
inline constexpr int16_t kNoItem = -3;                // Series or group of a drawing tied to no item.

// A numeric or category axis with its data record (none on a category axis).
struct AxisPair {
  AxisRecord* axis = nullptr;
  AxisDataRecord* data = nullptr;
};

// The Y1 and Y2 pairs of a graph.
AxisPair valueAxisPair(Graph& graph, int index);  // 0 Y1, 1 Y2
AxisPair xAxisPair(Graph& graph);                 // The numeric X axis.
AxisPair categoryAxisPair(Graph& graph);          // The first category axis, without a data record.

// Clears the space and fills it for a chart in `plot`: the value axis runs up the plot when `upright` is 1
// and across it when 0, the category or X axis the other way. The location slot stays empty.
void FillAxisSpace(AxisSpace& space, const Box& plot, AxisPair value, AxisPair ord, uint16_t upright);

// The axis spaces of a drawer with one or two value axes: `axes` holds the first and, with the dual-Y
// switch, the second; the other entries are null.
struct AxisSpaces {
  AxisSpace spaces[2];
  AxisSpace* axes[4] = {};

  // Y1 (and Y2 with `dual`) against `ord`; binds the data-text placements of each space, the vertical axis
  // first.
  void fill(Graph& graph, const Box& plot, AxisPair ord, uint16_t upright, bool dual);
  // The space of the current series by its axis item. An item that names an empty entry draws against the
  // first space; the entry itself stays empty, so that the shared passes pass the series over.
  AxisSpace* ofCurrentSeries(const DataAccessor& accessor) const;
};

// The value as its axis places it: its decimal logarithm on a logarithmic axis. False for a value that is
// not finite or, on a logarithmic axis, not above 0: such a value counts as missing.
bool axisValueOf(const AxisDataRecord* data, double value, double& placed);

// Takes the logarithm where the axis asks, then maps the value with the axis's own procedure from its start
// to its end value over `length`. The position is preset to `length`, since a procedure may leave it
// unwritten beyond the end. True only when the value exists and lies on the scale.
bool placeAxisValue(double value, const AxisRecord& axis, const AxisDataRecord* data, int16_t length,
                    int16_t& position);

// The unclamped linear image of a value between `from` and `to` over `length`, saturated short of the
// missing mark (-32766 to 32766) however far off the scale it lies.
int16_t placeUnclamped(double value, double from, double to, double length);

// Changes fields of the graph's looks for the life of the guard and puts every one back, whole and in
// reverse order, on every way out.
class LookOverrides {
 public:
  LookOverrides() = default;
  LookOverrides(const LookOverrides&) = delete;
  LookOverrides& operator=(const LookOverrides&) = delete;
  ~LookOverrides() { restore(); }

  template <class T>
  void set(T& field, std::type_identity_t<T> value) {
    keep(field);
    field = std::move(value);
  }
  // Keeps the field's value to give back, leaving it as it is.
  template <class T>
  void keep(T& field) {
    restorers_.push_back([&field, saved = field]() mutable { field = std::move(saved); });
  }
  void restore();

 private:
  Vector<std::function<void()>> restorers_;
};

// A data store that lives for one call: exactly `series` by `groups` items of one value each, with every
// series and group visible whatever the graph hides, read through an accessor of its own. Values start
// missing; labels empty. The store answers its values to the accessor as pulled data, and passes the
// host's format callback on with the host's own user data. Destroying it destroys the limits found for it
// and releases its binding, its data look (when it made one) and its arrays.
class TempStore {
 public:
  // The most groups a store holds: the engine's limit on groups.
  static constexpr int kMostGroups = 16000;

  explicit TempStore(Graph& graph);
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;
  ~TempStore();

  // Sizes the store and binds it under the type index with the graph's look and `dataLook`, or a local data
  // look when null. `host` gives the format callback and user data to pass on (null: none). The dual-Y and
  // split switches are held off while binding, so that the graph's axis assignments stay as they are.
  // Answers 0, E00_MEM_ERROR, E00_RANGE_ERROR for counts below 1 or above the limits, or the binding's code.
  Result open(uint16_t type, int series, int groups, DLObj* dataLook, const GraphDataInfo* host);
  // Binds again, after a change to the data look such as its data orientation switch.
  Result rebind();

  void setValue(int series, int group, double value);
  double valueAt(int series, int group) const;  // 0 when missing.
  bool hasValue(int series, int group) const;
  void setSeriesLabel(int series, const char* text);
  void setGroupLabel(int group, const char* text);

  // Destroys the limits of `source` (the graph layer's accessor), then finds those of the store: stacked
  // when the graph's riser layout is, else as for a scatter chart.
  Result findLimits(DataAccessor& source);

  DataAccessor& accessor() { return *accessor_; }
  DLObj& dataLook() { return *dataLook_; }
  Storage& storage() { return storage_; }
  int seriesCount() const { return series_; }
  int groupCount() const { return groups_; }

 private:
  struct Cells;
  static int16_t answerValue(uint16_t row, uint16_t column, double* value, void* user);
  static int16_t answerLabel(uint16_t group, uint16_t series, char* text, uint16_t size, void* user);
  static int16_t answerFormat(double value, char* text, uint16_t size, uint16_t code, uint16_t objectId,
                              int16_t series, int16_t group, uint32_t item, void* user, int32_t* context,
                              void* reserved);
  Result bind();

  Graph& graph_;
  Owned<DataAccessor> accessor_;
  Owned<DLObj> localDataLook_;
  DLObj* dataLook_ = nullptr;
  Storage storage_{};
  GraphDataInfo host_{};
  uint16_t type_ = 0;
  int series_ = 0, groups_ = 0, valuesPerItem_ = 1;
  Vector<double> values_;
  Vector<uint8_t> present_;
  Vector<String> seriesLabels_, groupLabels_;
  bool bound_ = false, limits_ = false;
};

// The position callbacks of a point chart, by orientation.
struct PointCallbacks {
  ItemPosProc uprightPos, sidewaysPos;
  DataTextPosProc uprightText, sidewaysText;
  ItemValueProc value;
};

// One drawing of a point chart, as the driver hands it to the chart's own steps.
struct PointDrawing {
  DrawEnv* env;
  Graph& graph;
  DataAccessor* accessor;
  Box plot;
  uint16_t upright;
  AxisSpaces spaces;
  // While the series lines and the data passes draw: the cut at the plot's edge that each series follows.
  SeriesCut* cut = nullptr;
};

// What a point chart gives the driver.
struct PointChart {
  const PointCallbacks* callbacks;
  int16_t errorBarFamily;  // 1 scatter, 2 bubble.
  uint16_t labelSlot;      // The value whose text is an item's own label.
  // A failed axis set-up still draws the plot background before it ends the drawing (else it ends it at
  // once); the axes are not drawn either way.
  bool backgroundAfterFailure;
  // The X axis's body line comes before those of Y1 and Y2 (else after them).
  bool xBodyLineFirst;
  // Sets up the chart's own further axes after X, Y1 and Y2; may be null. Its failure is held until the
  // axes have been drawn, then ends the drawing.
  Result (*setUpMoreAxes)(PointDrawing& drawing);
  // Draws what the chart adds to the axes (the bubble chart's quadrant lines); may be null.
  Result (*drawOverAxes)(PointDrawing& drawing);
  // The data pass, once with `shadow` for the drop shadows and once without.
  Result (*dataPass)(PointDrawing& drawing, bool shadow);
};

// The pass sequence of the point charts: axes, spaces, plot background, axes and body lines unless held in
// front, error bars, series lines before the data, the shadow pass, the data pass, the held-back axes, the
// legend and the shared passes. Answers the first failure.
Result DrawPointChart(DrawEnv* env, Graph& graph, DataAccessor* accessor, const Box& plot, uint16_t upright,
                      const PointChart& chart);
// The entry of a point-chart drawer: null arguments, no series or no groups (nothing drawn, 0), and memory.
KxResult DrawPointChartEntry(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, const Box& plot,
                             uint16_t upright, const PointChart& chart);

// The half-size of a bubble of `size` on the graph's size axis: linear between the graph's smallest and
// largest half-size, not held to them beyond the axis's ends, and never below 0. -1 for a size that the
// axis cannot place (not finite, or not above 0 on a logarithmic axis): the bubble counts as missing.
int16_t BubbleHalfSize(const Graph& graph, double size);

// Reads value k of the current item; false when it is missing or not finite.
bool readItemValue(DataAccessor& accessor, uint16_t k, double& value);

// The marker box of half-size h about the origin, square on the device.
Box squareMarkerBox(DrawEnv* env, int16_t h);

// The marker box moved to the point (x, y) and, for the shadow pass, on by the graph's marker shadow offsets
// (x to the right, y downwards).
Box markerAt(const Graph& graph, const Box& marker, int16_t x, int16_t y, bool shadow);

// The anchor of a point's label: the point widened by `half` on each side.
Box anchorAround(int32_t x, int32_t y, int32_t half);

// The list separator of the graph's locale followed by a space, as labels of several values join them.
String listSeparator(const Graph& graph);

}  // namespace kx
