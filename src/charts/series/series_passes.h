// What the per-series passes share: the axis space of the current series, its per-series records by
// absolute series, and the passes that the scatter, bubble and polar drawers call beside the category ones.
#pragma once

#include <cstdint>
#include <optional>

#include "axes/axis_space.h"
#include "charts/category/shared_passes.h"
#include "data/access/accessor.h"
#include "graph/graph.h"
#include "runtime/result.h"

namespace kx {

// The riser slot argument that places an item in the middle of its group.
inline constexpr uint16_t kMiddleOfGroup = 65535;

// The axis space of the current series by its axis index; null, after a report, when the index selects none.
AxisSpace* spaceOfSeries(DataAccessor& accessor, AxisSpace* const axes[4]);

// The riser kind of a series: 0 for the chart's own risers, which take riser slots.
uint16_t riserKindOf(const DataAccessor& accessor, AbsoluteSeries series);

// An object id of an item or series element, or none while the graph records no items for hit tests.
uint16_t itemObjectId(const Graph& graph, uint16_t objectId);

// Data-text placement codes: 0 centred, 1 before the start, 2 inside at the start, 3 inside at the end,
// 4 beyond the end of an item's extent along one axis.
int16_t CheckDTXTValue(int16_t code);  // 0 for a code of 0 to 4, else 10
int16_t FlipDTXTPlace(int16_t code);   // 1 and 4, 2 and 3 exchanged; others 0
// Replaces [lo, hi] along axis 0 (x) or 1 (y) by the extent of a label of `size` for the code.
void PlaceDTXTSpan(DrawEnv* env, uint16_t axis, uint16_t rotated, uint16_t code, int16_t* lo, int16_t* hi,
                   int16_t size);

// Samples y = slope x + intercept across the X axis of the space and draws its runs with `line`.
KxResult PlotLine(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
                  AxisSpace* space, uint32_t orientation, double slope, double intercept,
                  const LineInst* line, uint16_t objectId);

// Whether the X axis or the value axis of a chart's space draws a value beyond the host's range where it
// falls (off-scale modes 2 and 3): the chart's lines and markers are then cut at the plot's edge. A category
// axis has no data record, so that the value axis alone counts there.
bool drawsBeyondTheRange(const AxisSpace& space);
// Whether a marker's box (y upwards) lies wholly beyond the plot of such a space, or beyond the space's cut
// box where its drawer gives one: the plot's cut shows nothing of it, so that it is neither drawn nor
// recorded for hit tests, on a point chart and a line chart alike.
bool hiddenBeyondThePlot(const Box& box, const AxisSpace& space);

// The cut at the plot's edge, series by series: a series whose space draws beyond the range is cut at the
// plot (at the space's cut box where its drawer gives one), and any other series is drawn under the clip that
// was there when the cut began, so that the off-scale mode of one axis cuts that axis's series alone. The
// clip of the start is back when the cut ends.
class SeriesCut {
 public:
  explicit SeriesCut(DrawEnv* env);
  ~SeriesCut();
  SeriesCut(const SeriesCut&) = delete;
  SeriesCut& operator=(const SeriesCut&) = delete;

  // Cuts what follows as a series drawn against `space` is cut.
  void follow(const AxisSpace& space);
  // Goes back to the clip that was there when the cut began.
  void reset() { cutTo(start_); }
  // Cuts what follows at `clip` (none: no clip), whatever the series.
  void cutTo(const std::optional<Rect>& clip);

 private:
  DrawEnv* env_;
  std::optional<Rect> start_, now_;
};

// The series lines that the scatter and bubble drawers draw before their data, each series under `cut`.
KxResult DoPreSeriesLines(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position,
                          AxisSpace* const axes[4], uint32_t direction, SeriesCut& cut);
KxResult ConnectedBreak(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series,
                        uint16_t absSeries, ItemPosProc position, AxisSpace* space, uint32_t direction,
                        uint16_t slot);
KxResult Step(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
              ItemPosProc position, AxisSpace* space, uint32_t direction);
KxResult StepBreak(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
                   ItemPosProc position, AxisSpace* space, uint32_t direction);
KxResult DoDataLine(Graph* graph, DrawEnv* env, DataAccessor* accessor, uint16_t series, uint16_t absSeries,
                    ItemPosProc position, AxisSpace* space, uint32_t direction, uint16_t withMarkers,
                    uint16_t shadowPass);
// The boxes of the markers that DoDataMarker draws for a series, in its groups' order, and those groups when
// asked. Throws std::bad_alloc.
Vector<Box> DataMarkerBoxes(Graph* graph, DrawEnv* env, DataAccessor* accessor, uint16_t series,
                            uint16_t absSeries, ItemPosProc position, AxisSpace* space,
                            Vector<uint16_t>* groups = nullptr);
KxResult DoDataMarker(Graph* graph, DrawEnv* env, DataAccessor* accessor, uint16_t series, uint16_t absSeries,
                      ItemPosProc position, AxisSpace* space, uint32_t direction, uint16_t withMarkers,
                      uint16_t keepMarkerShadows);

}  // namespace kx
