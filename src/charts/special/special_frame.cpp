// The common frame of the specialised drawers: axis spaces, value placing, look guards and temporary stores.
#include "charts/special/special_frame.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <tuple>

#include "axes/axis_labels.h"
#include "axes/numeric_scale.h"
#include "charts/category/category_series.h"
#include "charts/series/label_boxes.h"
#include "charts/series/series_passes.h"
#include "data/access/accessor.h"
#include "data/limits/limits.h"
#include "draw/nominal_text.h"
#include "graph/text_look.h"
#include "kxsdk/axes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/legend.h"
#include "kxsdk/locales.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {

// Carries a point chart from its axis set-up to its data labels, and supplies the value placing
// and the temporary data store that the specialised drawers share. DrawPointChart sets up the
// axes, fills one axis space per value axis, then draws the layers in a fixed order through the
// callbacks and hooks of its PointChart. Values reach the plot through placeAxisValue, which
// applies the log scale before the axis's own position function. TempStore holds a grid of
// computed cells and answers the accessor's data callbacks from it, so it must be opened before
// its limits are found.
AxisPair valueAxisPair(Graph& graph, int index) {
  return index == 1 ? AxisPair{&graph.look.axisY2, &graph.dataLook.dataY2}
                    : AxisPair{&graph.look.axisY1, &graph.dataLook.dataY1};
}
AxisPair xAxisPair(Graph& graph) { return {&graph.look.axisX, &graph.dataLook.dataX}; }
// The category axis has no data record, so the space's ordData is null and axisValueOf takes its
// values as linear.
AxisPair categoryAxisPair(Graph& graph) { return {&graph.look.axisOrd, nullptr}; }

void FillAxisSpace(AxisSpace& space, const Box& plot, AxisPair value, AxisPair ord, uint16_t upright) {
  space = AxisSpace{};
  space.plotBox = plot;
  space.valueAxis = value.axis;
  space.valueData = value.data;
  space.ordAxis = ord.axis;
  space.ordData = ord.data;
  // Y grows upwards, so the height is top minus bottom. A plot from (-1000, 0) to (3000, 2000)
  // gives an upright chart a value length of 2000 and an ord length of 4000; a sideways one has
  // them exchanged.
  const int16_t height = saturate<int16_t>(int32_t{plot.top} - plot.bottom);
  const int16_t width = saturate<int16_t>(int32_t{plot.right} - plot.left);
  space.valueLength = upright ? height : width;
  space.ordLength = upright ? width : height;
}

void AxisSpaces::fill(Graph& graph, const Box& plot, AxisPair ord, uint16_t upright, bool dual) {
  // With a single value axis the second entry stays null, which ofCurrentSeries relies on to fall
  // back to the first. The entries point into this object's own spaces, so they hold only as long
  // as it does.
  for (AxisSpace*& a : axes) a = nullptr;
  for (int k = 0; k < (dual ? 2 : 1); ++k) {
    AxisSpace& space = spaces[k];
    const AxisPair value = valueAxisPair(graph, k);
    FillAxisSpace(space, plot, value, ord, upright);
    // The axis that runs up the plot comes first.
    if (upright)
      BindDTXTPlace(value.axis, ord.axis, &space);
    else
      BindDTXTPlace(ord.axis, value.axis, &space);
    axes[k] = &space;
  }
}

// Reads the value axis of the series that is current in the accessor, so the caller must have set
// that series. An index out of range, or one whose axis is not in use, gets the first space.
AxisSpace* AxisSpaces::ofCurrentSeries(const DataAccessor& accessor) const {
  uint16_t item = 0;
  AccSeriesItemAsInt(accessor, &item, kItemValueAxis);
  AxisSpace* space = item < kSplitCount ? axes[item] : nullptr;
  return space ? space : axes[0];
}

// Turns a value into the unit that its axis is measured in: on a log scale 1000 becomes 3, and
// zero or a negative value is refused. Without a data record the scale is linear. On failure
// `placed` is left untouched.
bool axisValueOf(const AxisDataRecord* data, double value, double& placed) {
  if (!std::isfinite(value)) return false;
  if (data && data->bLogScale) {
    if (!(value > 0)) return false;
    value = std::log10(value);
  }
  placed = value;
  return true;
}

// Returns true only for a value on the scale, but an off-scale value still leaves in `position`
// what the axis function gave. Only a value that cannot be placed at all leaves 0. On a log axis
// fFrom and fTo are compared with the logarithm, not with the raw value.
bool placeAxisValue(double value, const AxisRecord& axis, const AxisDataRecord* data, int16_t length,
                    int16_t& position) {
  double placed = 0;
  position = 0;
  if (!axis.pfnPos || !axisValueOf(data, value, placed)) return false;
  int16_t at = length;
  const bool onScale = axis.pfnPos(placed, axis.fFrom, axis.fTo, length, &at) == 0;
  position = at;
  return onScale;
}

// Linear placing that may run past either end of the length: on a range of 0 to 20 over 1000, 5
// lands at 250 and 30 at 1500. Fractions are cut towards zero, and an empty range gives 0 instead
// of a division by zero.
int16_t placeUnclamped(double value, double from, double to, double length) {
  constexpr double kLimit = 32766;
  if (!std::isfinite(value) || to == from) return 0;
  const double at = (value - from) * length / (to - from);
  if (!std::isfinite(at)) return at > 0 ? static_cast<int16_t>(kLimit) : static_cast<int16_t>(-kLimit);
  // The clamp comes before the cast, because converting a double beyond the range of int16_t is
  // undefined.
  return static_cast<int16_t>(std::clamp(std::trunc(at), -kLimit, kLimit));
}

// Undoes the overrides last first, so that a field overridden twice ends with the value it had
// before the first. A second call finds the list empty and does nothing.
void LookOverrides::restore() {
  while (!restorers_.empty()) {
    restorers_.back()();
    restorers_.pop_back();
  }
}

// ---- Temporary stores ----

TempStore::TempStore(Graph& graph) : graph_(graph) { AccInitStorage(storage_); }

// The order matters: the limits are destroyed while the accessor is still bound, and a data look
// that the store owns is freed last because the unbinding still takes it.
TempStore::~TempStore() {
  if (limits_) DestroyLimits(graph_, *accessor_);
  if (accessor_) AccUnBindPath(&graph_.look, dataLook_, accessor_.get(), &storage_);
  if (localDataLook_) AccFreeDataLook(*localDataLook_);
}

// Sizes the grid, with every cell absent at first, then binds. A data look passed in is borrowed
// and must outlive the store; with null the store makes and frees its own. The host's record is
// copied, so that its formatter can be called later.
Result TempStore::open(uint16_t type, int series, int groups, DLObj* dataLook, const GraphDataInfo* host) {
  if (series < 1 || groups < 1 || series > kMostGroups || groups > kMostGroups) return E00_RANGE_ERROR;
  try {
    type_ = type;
    series_ = series;
    groups_ = groups;
    if (host) host_ = *host;
    if (!dataLook) {
      localDataLook_ = makeOwned<DLObj>();
      dataLook = localDataLook_.get();
    }
    dataLook_ = dataLook;
    accessor_ = makeOwned<DataAccessor>();
    const size_t cells = static_cast<size_t>(series) * static_cast<size_t>(groups);
    values_.assign(cells, 0.0);
    present_.assign(cells, 0);
    seriesLabels_.assign(static_cast<size_t>(series), String());
    groupLabels_.assign(static_cast<size_t>(groups), String());
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
  GraphDataInfo& info = storage_.info;
  info = GraphDataInfo{};
  info.getValue = answerValue;
  info.getLabel = answerLabel;
  // The formatter is offered only when the host has one, which lets answerFormat call it without a
  // check.
  info.formatValue = host_.formatValue ? answerFormat : nullptr;
  info.selectPage = [](int16_t page, void*) -> int16_t { return page == 0 ? 1 : 0; };
  info.nPages = 1;
  // The callbacks find the store through this pointer, so the store must stay at the same address
  // while it is bound.
  info.userData = this;
  info.sendFlag = 0;
  storage_.pageCount = 0;
  valuesPerItem_ = 1;
  return bind();
}

Result TempStore::rebind() { return bind(); }

Result TempStore::bind() {
  // The store's own counts, and the graph's axis assignments, must not move with the graph's split switches.
  const ScopedValue dual(graph_.look.type.bDualAxes, uint16_t{0});
  const ScopedValue split(graph_.look.type.bipolar, uint16_t{0});
  // The source's row and column counts depend on the values per item, which are known only after a
  // binding. The first attempt uses the last known number, and a second follows if the accessor
  // reports another. With 3 series, 4 groups and 2 values per item, the source is first bound as 3
  // by 4, then as 3 by 8, or as 6 by 4 when the values lie in rows.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const bool inRows = dataLook_->valuesInRows != 0;
    storage_.info.seriesCount = saturate<int16_t>(series_ * (inRows ? valuesPerItem_ : 1));
    storage_.info.groupCount = saturate<int16_t>(groups_ * (inRows ? 1 : valuesPerItem_));
    const Result bound = AccBindPath(type_, &graph_.look, dataLook_, accessor_.get(), &storage_);
    if (bound != E00_OK) return bound;
    if (accessor_->valuesPerItem == valuesPerItem_) break;
    valuesPerItem_ = accessor_->valuesPerItem;
  }
  // Every line of the store is shown, whatever the graph hides.
  DataAccessor& acc = *accessor_;
  acc.seriesMap = {};
  acc.legendMap = {};
  acc.groupMap = {};
  acc.visibleSeries = acc.legendCount = acc.absoluteSeries;
  acc.visibleGroups = acc.allGroups;
  bound_ = true;
  return E00_OK;
}

// Rows are series and columns are groups, with the direction that holds an item's values stretched
// by their number. Only the first value of an item is answered: with 2 values per item along the
// columns, column 6 is group 3 and column 7 has no value.
int16_t TempStore::answerValue(uint16_t row, uint16_t column, double* value, void* user) {
  const auto* store = static_cast<const TempStore*>(user);
  const bool inRows = store->dataLook_->valuesInRows != 0;
  const int rowStep = inRows ? store->valuesPerItem_ : 1, columnStep = inRows ? 1 : store->valuesPerItem_;
  if (row % rowStep || column % columnStep) return 0;
  const int s = row / rowStep, g = column / columnStep;
  if (!store->hasValue(s, g)) return 0;
  *value = store->valueAt(s, g);
  return 1;
}

// The indices come as group, then series, the reverse of answerValue. KX_NO_INDEX for one of them
// asks for the heading of the other. Division by the step gives all the lines of one series or
// group the same heading, and an empty heading is answered as none.
int16_t TempStore::answerLabel(uint16_t group, uint16_t series, char* text, uint16_t size, void* user) {
  const auto* store = static_cast<const TempStore*>(user);
  const bool inRows = store->dataLook_->valuesInRows != 0;
  const int rowStep = inRows ? store->valuesPerItem_ : 1, columnStep = inRows ? 1 : store->valuesPerItem_;
  const String* label = nullptr;
  if (group == KX_NO_INDEX && series != KX_NO_INDEX) {
    const int s = series / rowStep;
    if (s < store->series_) label = &store->seriesLabels_[static_cast<size_t>(s)];
  } else if (series == KX_NO_INDEX && group != KX_NO_INDEX) {
    const int g = group / columnStep;
    if (g < store->groups_) label = &store->groupLabels_[static_cast<size_t>(g)];
  } else if (series % rowStep == 0 && group % columnStep == 0) {
    // An item's text is its value in the graph's data-text format.
    const int s = series / rowStep, g = group / columnStep;
    if (!store->hasValue(s, g)) return 0;
    AxisDataRecord& data = store->graph_.dataLook.dataY1;
    char number[KX_TEXT_SIZE] = {};
    StdFormat(store->valueAt(s, g), &data.fmtDataText, data.nDataTextFormat, number,
              GetGraphLCID(&store->graph_));
    number[KX_TEXT_SIZE - 1] = '\0';
    copyText(std::span<char>(text, size), number);
    return 1;
  }
  if (!label || label->empty()) return 0;
  copyText(std::span<char>(text, size), *label);
  return 1;
}

int16_t TempStore::answerFormat(double value, char* text, uint16_t size, uint16_t code, uint16_t objectId,
                                int16_t series, int16_t group, uint32_t item, void* user, int32_t* context,
                                void* reserved) {
  const auto* store = static_cast<const TempStore*>(user);
  const GraphDataInfo& host = store->host_;
  // The engine passes the store as user data, so the host's own pointer is put back here; its
  // formatter knows nothing of the store.
  return host.formatValue(value, text, size, code, objectId, series, group, item, host.userData, context,
                          reserved);
}

void TempStore::setValue(int series, int group, double value) {
  if (series < 0 || series >= series_ || group < 0 || group >= groups_) return;
  // Cells lie series by series: with 5 groups, series 2 and group 3 are at 2 * 5 + 3 = 13. A cell
  // outside the grid was turned away above, and a second value for the same cell replaces the
  // first.
  const size_t at = static_cast<size_t>(series) * static_cast<size_t>(groups_) + static_cast<size_t>(group);
  values_[at] = value;
  present_[at] = 1;
}

// Presence is kept apart from the value, so a stored 0 still counts as data.
bool TempStore::hasValue(int series, int group) const {
  if (series < 0 || series >= series_ || group < 0 || group >= groups_) return false;
  return present_[static_cast<size_t>(series) * static_cast<size_t>(groups_) + static_cast<size_t>(group)] !=
         0;
}

// An absent cell reads as 0, so a caller that must tell it from a real 0 asks hasValue first.
double TempStore::valueAt(int series, int group) const {
  if (!hasValue(series, group)) return 0;
  return values_[static_cast<size_t>(series) * static_cast<size_t>(groups_) + static_cast<size_t>(group)];
}

void TempStore::setSeriesLabel(int series, const char* text) {
  if (series >= 0 && series < series_) seriesLabels_[static_cast<size_t>(series)] = textOrEmpty(text);
}

void TempStore::setGroupLabel(int group, const char* text) {
  if (group >= 0 && group < groups_) groupLabels_[static_cast<size_t>(group)] = textOrEmpty(text);
}

// The limits of `source` are freed before those of the store are worked out, and they are freed
// even when the store is not bound.
Result TempStore::findLimits(DataAccessor& source) {
  DestroyLimits(graph_, source);
  if (!bound_) return E00_OK;
  // Set before the calculation, so that the destructor also frees what a failed one may have left.
  limits_ = true;
  return isStackedLayout(graph_.look.type.nRiserLayout) ? DataLimStackedY(graph_, *accessor_, true)
                                                        : DataLimScat(graph_, *accessor_);
}

// ---- Small shared pieces ----

bool readItemValue(DataAccessor& accessor, uint16_t k, double& value) {
  // A value that is read but not finite counts as missing, so callers need no check of their own
  // for NaN or infinity.
  return AccQDItemAsReal(accessor, &value, k) == E00_OK && std::isfinite(value);
}

// The box reaches `h` each way from the origin, so its side is twice `h` before the aspect is
// applied. The constraint with the device's inverse aspect makes it look square there; markerAt
// moves it to the point.
Box squareMarkerBox(DrawEnv* env, int16_t h) {
  Box box{static_cast<int16_t>(-h), h, h, static_cast<int16_t>(-h)};
  const MarginRecord margins{};
  ConstrainBoxAspect(&box, &margins, 1.0 / GetDeviceAspect(env));
  return box;
}

Box markerAt(const Graph& graph, const Box& marker, int16_t x, int16_t y, bool shadow) {
  const DropShadowInst& offset = graph.riserOptions.seriesShadow;
  // A positive vertical offset lowers the shadow, since Y grows upwards: offsets of 50 and 30 move
  // a marker at (1000, 1000) to (1050, 970). The sums are made in 32 bits and saturated, so a
  // point near the limit does not wrap round.
  const int32_t dx = int32_t{x} + (shadow ? offset.offsetX : 0),
                dy = int32_t{y} - (shadow ? offset.offsetY : 0);
  return {saturate<int16_t>(marker.left + dx), saturate<int16_t>(marker.top + dy),
          saturate<int16_t>(marker.right + dx), saturate<int16_t>(marker.bottom + dy)};
}

Box anchorAround(int32_t x, int32_t y, int32_t half) {
  return {saturate<int16_t>(x - half), saturate<int16_t>(y + half), saturate<int16_t>(x + half),
          saturate<int16_t>(y - half)};
}

String listSeparator(const Graph& graph) {
  char separator[17] = {};
  Utf8GetLocaleInfo(GetGraphLCID(const_cast<Graph*>(&graph)), KX_LOCALE_LIST_SEPARATOR, separator,
                    sizeof separator);
  separator[16] = '\0';
  // The locale's text is held to 16 bytes and cut at a whole character, so a longer UTF-8
  // separator is not split. A separator of ";" gives "; ", and an empty one falls back to a comma.
  String joined(cutAtCharacter(separator, 16));
  if (joined.empty()) joined = ",";
  joined += ' ';
  return joined;
}

// ---- The point-chart driver ----

namespace {

Result setUpAxis(AxisPair pair) {
  SetRawRange(pair.axis, pair.data, 0);
  return InitNumAxis(pair.axis, pair.data, 0, 0, 0);
}

// Y1, Y2 and X, each along its own direction.
Result drawNumAxes(PointDrawing& d, bool dual) {
  Graph& g = d.graph;
  // X always takes the opposite direction to the value axes, hence the 1 - valueRuns below.
  const uint32_t valueRuns = d.upright ? 1 : 0;
  Box plot = d.plot;
  for (int k = 0; k < (dual ? 2 : 1); ++k) {
    const AxisPair value = valueAxisPair(g, k);
    KX_TRY(DoNumAxis(d.accessor, d.env, &g, value.axis, value.data, &plot, 0, valueRuns));
  }
  return DoNumAxis(d.accessor, d.env, &g, &g.look.axisX, &g.dataLook.dataX, &plot, 0, 1 - valueRuns);
}

Result drawBodyLines(PointDrawing& d, const PointChart& chart, bool dual) {
  Graph& g = d.graph;
  const int32_t valueRuns = d.upright ? 1 : 0;
  Box plot = d.plot;
  const auto xLine = [&] { return DoAxisBodyLine(d.env, &g, &g.look.axisX, &plot, 1 - valueRuns); };
  if (chart.xBodyLineFirst) KX_TRY(xLine());
  for (int k = 0; k < (dual ? 2 : 1); ++k)
    KX_TRY(DoAxisBodyLine(d.env, &g, valueAxisPair(g, k).axis, &plot, valueRuns));
  return chart.xBodyLineFirst ? Result{E00_OK} : xLine();
}

Result drawAxes(PointDrawing& d, const PointChart& chart, bool dual) {
  KX_TRY(drawNumAxes(d, dual));
  return chart.drawOverAxes ? chart.drawOverAxes(d) : Result{E00_OK};
}

// The data pass of the drop shadows, inside a transparent section when the device draws.
Result shadowPass(PointDrawing& d, const PointChart& chart) {
  if (!DEIsDrawing(d.env)) return chart.dataPass(d, true);
  const DropShadowInst& shadow = d.graph.riserOptions.seriesShadow;
  BeginTransparentPolyEx(d.env, nullptr, shadow.opacity, shadow.effectWord, shadow.effectSize, 0, 0);
  // The result is kept, not returned at once, so that the transparent section is closed even when
  // the pass fails.
  const Result result = chart.dataPass(d, true);
  EndTransparentPolyEx(d.env, shadow.red, shadow.green, shadow.blue);
  return result;
}

// The series lines drawn before the data, the shadow and the data passes, each series cut at the plot's edge
// where its axes draw off-scale values where they fall: a line behind markers, as the markers, runs no
// further than the plot, where it ran on up through the title.
Result cutDataPasses(PointDrawing& d, const PointChart& chart, ItemPosProc position, uint32_t orientation) {
  SeriesCut cut(d.env);
  // The cut is a local object, so d.cut is put back on every way out, including the early returns,
  // and never points to it afterwards.
  const ScopedValue<SeriesCut*> cutting(d.cut, &cut);
  KX_TRY(DoPreSeriesLines(&d.graph, d.env, d.accessor, position, d.spaces.axes, orientation, cut));
  if (d.graph.look.shadow.bDropShadow && !hasDepthLook(d.graph)) KX_TRY(shadowPass(d, chart));
  return chart.dataPass(d, false);
}

}  // namespace

Result DrawPointChart(DrawEnv* env, Graph& g, DataAccessor* acc, const Box& plot, uint16_t upright,
                      const PointChart& chart) {
  PointDrawing d{env, g, acc, plot, upright, {}};
  const bool dual = g.look.type.bDualAxes != 0;
  g.look.nHighlightCursor = 0;
  // The axes are set up in a chain that stops at the first failure. The chart's own hook runs
  // last, before the axis spaces are filled, so it must not use d.spaces.
  Result setUp = setUpAxis(xAxisPair(g));
  if (setUp == E00_OK) setUp = setUpAxis(valueAxisPair(g, 0));
  if (setUp == E00_OK && dual) setUp = setUpAxis(valueAxisPair(g, 1));
  if (setUp == E00_OK && chart.setUpMoreAxes) setUp = chart.setUpMoreAxes(d);
  // Charts that ask for it still get their user areas after a failed set-up; the failure is then
  // returned just below them.
  if (setUp != E00_OK && !chart.backgroundAfterFailure) return setUp;

  d.spaces.fill(g, plot, xAxisPair(g), upright, dual);
  AxisSpace* const* axes = d.spaces.axes;
  const PointCallbacks& cb = *chart.callbacks;
  const ItemPosProc position = upright ? cb.uprightPos : cb.sidewaysPos;
  const DataTextPosProc text = upright ? cb.uprightText : cb.sidewaysText;
  const uint32_t orientation = upright;

  KX_TRY(DoUserAreas(&g, env, axes[0], orientation, &g.look.axisX, &g.look.axisY1, &g.dataLook.dataY1));
  // Axes that could not be set up are not drawn.
  KX_TRY(setUp);
  const bool axesInFront = g.plot.axesInFront != 0, linesInFront = g.plot.axisLinesInFront != 0;
  // The data labels, drawn last, give way to the axes' labels and to the legend, as to one another.
  const DrawnAxisLabels axisLabels;
  // Axes and body lines are each drawn once, either here behind the data or after the data passes,
  // by their own switches.
  if (!axesInFront) KX_TRY(drawAxes(d, chart, dual));
  if (!linesInFront) KX_TRY(drawBodyLines(d, chart, dual));

  KX_TRY(DoErrorBars(&g, env, acc, position, axes, orientation, chart.errorBarFamily));
  KX_TRY(cutDataPasses(d, chart, position, orientation));
  if (axesInFront) KX_TRY(drawAxes(d, chart, dual));
  if (linesInFront) KX_TRY(drawBodyLines(d, chart, dual));

  KX_TRY(DoColorLegend(env, &g, acc, 1));
  {
    // The cut of the data passes is gone by now, so these lines get one of their own, which ends
    // before the regression and user lines.
    SeriesCut cut(env);
    KX_TRY(DoSeriesLines(&g, env, acc, position, axes, orientation, &cut));
  }
  KX_TRY(DoLinRLines(&g, env, acc, cb.value, axes, orientation));
  KX_TRY(DoUserLines(&g, env, acc, axes, orientation));
  // The label boxes are read only here, since axes in front of the data have just been drawn. The
  // guard must stay alive until DoDataLabels returns.
  Vector<Box> before = axisLabels.boxes(), frames;
  if (g.look.legend.wLegendFlags & kLegendShown) frames.push_back(g.look.legend.boxLegend);
  KeepChartTitleFrames(env, g, *acc, frames);
  const DataLabelsGiveWayTo giveWay(std::move(before), std::move(frames));
  return DoDataLabels(&g, env, acc, text, axes, chart.labelSlot);
}

// A chart without a visible series or group succeeds with nothing drawn. Any non-zero `upright` is
// reduced to kUpright, and the function-level catch turns a failed allocation anywhere in the
// drawing into a result code.
KxResult DrawPointChartEntry(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, const Box& plot,
                             uint16_t upright, const PointChart& chart) try {
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  if (AccSeriesCount(*accessor) < 1 || AccGroupsCount(*accessor) < 1) return E00_OK;
  return DrawPointChart(env, *graph, accessor, plot, upright ? kUpright : kSideways, chart);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
