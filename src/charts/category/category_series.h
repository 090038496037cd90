// The category-series driver behind the bar, line and area charts, flat and with the depth look, and what
// their drawers share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "axes/axis_space.h"
#include "charts/category/riser_procs.h"
#include "data/access/accessor.h"
#include "graph/graph.h"
#include "graph/item_looks.h"
#include "kxsdk/base.h"
#include "kxsdk/objects.h"
#include "runtime/result.h"
#include "runtime/scope.h"

namespace kx {

// Riser kinds of the three flat drawers (kind 0 is always the chart's own).
enum class Riser : uint8_t { bar, line, area };

// A coordinate of a riser: sums of locations, origins and offsets are kept in 32 bits and stop short of the
// missing mark.
inline constexpr int32_t kCoordLimit = 32766;
constexpr int16_t clampCoord(int32_t v) {
  return static_cast<int16_t>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

// Leaves a fill without its own drop shadow while a riser is drawn with it: the shadow layer draws the
// series' shadows.
class WithoutOwnShadow {
 public:
  explicit WithoutOwnShadow(AreaInst* fill) {
    if (!fill) return;
    x_.emplace(fill->shadow.offsetX, int16_t{0});
    y_.emplace(fill->shadow.offsetY, int16_t{0});
  }

 private:
  std::optional<ScopedValue<int16_t>> x_, y_;
};

// The group id of a drawing that shows a whole series (65533).
inline constexpr int16_t kAllGroups = KX_ALL;

// The object id of a data item's drawing: none, never recorded, while the graph has too many items to record.
inline uint16_t itemObject(const Graph& graph, uint16_t object) {
  return graph.work.bNoItemDetect ? uint16_t{KX_OBJ_NONE} : object;
}

// The layout word of a graph and what follows from it.
inline bool isStackedLayout(uint16_t layout) {
  return layout == KX_LAYOUT_STACKED || layout == KX_LAYOUT_PERCENT;
}
// The depth look is on for any nonzero flag.
inline bool hasDepthLook(const Graph& graph) { return graph.look.depth.bDepthLook != 0; }

// The plot box's origin along the value direction (left in horizontal charts, bottom in vertical ones)
// and across it.
inline int16_t valueOrigin(const AxisSpace& space, int32_t orientation) {
  return orientation == 1 ? space.plotBox.bottom : space.plotBox.left;
}
inline int16_t categoryOrigin(const AxisSpace& space, int32_t orientation) {
  return orientation == 1 ? space.plotBox.left : space.plotBox.bottom;
}

// Whether a graph type draws its series as bars (those whose riser kind is 0), as the bar, histogram,
// multiple bar and Pareto types do.
bool isBarFamily(uint16_t type);

// 1 when the layout is stacked and the first value axis (or the second, with dual axes) reaches below 0.
uint16_t IsNegStacked(Graph* graph);
// Binds the far and both location procedures of a space by its layout.
void BindSpaceToLoc(Graph* graph, AxisSpace* space);

// The template axis space of a drawer: plot box and the graph's first value axis and category axis.
AxisSpace templateSpace(Graph& graph, int16_t left, int16_t top, int16_t right, int16_t bottom);

// The per-split working arrays of a drawer, in the graph's series-QDR slots while it runs; freed and cleared
// on every way out. Each holds (groups rounded up to 4) words and then a double for each group.
class SerQDRBlocks {
 public:
  SerQDRBlocks(Graph& graph, DataAccessor& accessor);
  SerQDRBlocks(const SerQDRBlocks&) = delete;
  SerQDRBlocks& operator=(const SerQDRBlocks&) = delete;
  ~SerQDRBlocks();
  bool ok() const { return ok_; }

 private:
  Graph& graph_;
  bool ok_ = false;
};

// Words of a series-QDR block before its doubles.
constexpr int paddedGroups(int groups) { return (groups + 3) / 4 * 4; }
inline double* serQDRValues(const AxisSpace& space, int groups) {
  return reinterpret_cast<double*>(static_cast<int16_t*>(space.pSerQDR) + paddedGroups(groups));
}

// Allocates the working arrays, runs the driver and frees them. A graph without a visible series or group
// draws nothing and answers 0.
Result RunCategoryDrawer(DrawEnv* env, Graph* graph, DataAccessor* accessor, const AxisSpace& tmpl,
                         const RiserCallbacks& callbacks, int32_t orientation);

// The driver. `tmpl` is copied into the four axis spaces.
Result DrawCategorySeries(DrawEnv* env, Graph* graph, const AxisSpace& tmpl, DataAccessor* accessor,
                          const RiserCallbacks& callbacks, int32_t orientation);

class SeriesCut;

// The cut of the riser passes: each series is drawn under `series` (none: under the clip of the start), and
// the user lines, which belong to no series, under `chart`, the plot's clip of a chart where any value axis
// draws beyond its range.
struct CategoryCut {
  SeriesCut* series = nullptr;
  std::optional<Rect> chart;
};

// The riser passes.
Result DrawUnstackedSeries(DrawEnv* env, Graph* graph, AxisSpace* const axes[4], DataAccessor* accessor,
                           const RiserCallbacks& callbacks, int32_t orientation, const CategoryCut& cut = {});
Result DrawStackedSeries(DrawEnv* env, Graph* graph, AxisSpace* const axes[4], DataAccessor* accessor,
                         const RiserCallbacks& callbacks, int32_t orientation, const CategoryCut& cut = {});
Result DrawLipStickPairBars(DrawEnv* env, Graph* graph, DataAccessor* accessor, AxisSpace* space);
void SetSpaceDepthSlot(Graph* graph, AxisSpace* space, int index, bool perSlot, int slotCount);

// 1 when the filter is kEverySeries or the current series' riser kind.
uint16_t IsSeriesOfKind(DataAccessor* accessor, uint16_t filter);
// The current series' riser kind.
uint16_t currentRiserKind(const DataAccessor& accessor);

// The riser slot by which an area's points stand across the category axis: its groups' middles, or, with the
// category spacing that runs the areas from edge to edge, their starts.
inline int16_t areaPointSlot(const OrdSpacingRecord& spacing) {
  return spacing.areaMode == 0 || spacing.areaMode == 2 ? int16_t{-1} : int16_t{0};
}
// The riser kind that draws a chart type's series as areas, if the type draws any: the area types' own kind,
// and the third of the bar and line types.
std::optional<uint16_t> areaRiserKind(uint16_t type);

}  // namespace kx
