// The largest labels of a graph, which the layout reserves room for, and the spokes of polar charts.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/access/accessor.h"
#include "graph/axis_identity.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/layout_utilities.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

// Beyond this many labels, only those longer than all measured before are measured.
constexpr int kAlwaysMeasured = 26;

// The width and the height are kept apart, so the two may come from different labels.
struct Extent {
  int16_t width, height;
};

// `width` is the limit handed to the measuring call when the caller gives none, and `least` is the
// floor under the size reported, also when nothing was measured.
struct Limits {
  uint16_t width;
  Extent least;
};

constexpr Limits kCategoryLimits{32700, {100, 40}};
constexpr Limits kSeriesLimits{32000, {1000, 40}};
constexpr Limits kLevelLimits{32700, {10, 40}};

// Keeps the widest and the highest of the texts measured.
class Largest {
 public:
  Largest(DrawEnv* env, const FontInst* font, uint16_t widthLimit, uint16_t options)
      : env_(env), font_(font), widthLimit_(widthLimit), options_(options) {}

  // The two maxima are taken separately: after texts of 200 by 80 and 300 by 50 the extent is 300
  // by 80. The measured sizes are unsigned, so they are saturated to 16 signed bits before they
  // are compared.
  void measure(const char* text) {
    uint16_t width = 0;
    uint16_t height = 0;
    Get2DTextSizeVirtual(env_, font_, text, widthLimit_, options_, &width, &height);
    extent_ = {std::max(extent_.width, saturate<int16_t>(width)),
               std::max(extent_.height, saturate<int16_t>(height))};
  }
  // The first labels always, later ones only when they are longer than every label measured.
  void measureIfLonger(int index, const char* text) {
    // Length is counted in bytes and stands in for width. With a longest label of 12 bytes, the
    // label at index 26 is skipped at 12 bytes and measured at 13.
    const size_t length = std::strlen(text);
    if (index >= kAlwaysMeasured && length <= longest_) return;
    longest_ = std::max(longest_, length);
    measure(text);
  }
  Extent extent() const { return extent_; }

 private:
  DrawEnv* env_;
  const FontInst* font_;
  uint16_t widthLimit_;
  uint16_t options_;
  size_t longest_ = 0;
  Extent extent_{0, 0};
};

// Here `width` is an input: the caller's value is the limit when `useGiven` is set. It must be
// read before report writes the result to the same place.
uint16_t widthLimitOf(const Limits& limits, const int16_t* width, int16_t useGiven) {
  return useGiven && width ? wrap<uint16_t>(*width) : limits.width;
}

void report(Extent extent, const Limits& limits, int16_t* width, int16_t* height) {
  if (width) *width = std::max(extent.width, limits.least.width);
  if (height) *height = std::max(extent.height, limits.least.height);
}

// Data text has its own font except in the 3D engine, where the first wall label's font is
// measured instead.
const FontInst* seriesLabelFont(const Graph& graph) {
  if (graph.look.type.engineClass == KX_ENGINE_3D) return &graph.look.aWallLabel[0].font;
  return &graph.look.fonts.fntDataText;
}

// The labels of every series or every group, read after each is made current.
template <class Index>
void measureLabels(Graph& graph, DataAccessor& accessor, int count, Result (*select)(DataAccessor&, Index),
                   Result (*read)(DataAccessor&, char*, uint16_t, uint32_t), Largest& largest) {
  char text[KX_TEXT_SIZE];
  for (int i = 0; i < count; ++i) {
    // The selection is not put back, so the accessor is left on the last group or series visited.
    select(accessor, Index(i));
    // The buffer is shared by all the labels; emptied first, it cannot pass on the label before
    // when a read writes nothing.
    text[0] = '\0';
    read(accessor, text, 0, GetGraphLCID(&graph));
    largest.measureIfLonger(i, text);
  }
}

}  // namespace

void GetMaxOrdLabelVirtualSize(GraphPtr graph, DrawEnv* env, const FontInst* font, DataAccessor* accessor,
                               int16_t* width, int16_t* height, int16_t useGivenWidth, uint16_t options) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  Largest largest(env, font, widthLimitOf(kCategoryLimits, width, useGivenWidth), options);
  if (graph && accessor)
    measureLabels(*graph, *accessor, AccGroupsCount(*accessor), AccSetCurGroups, AccGroupsItemAsString,
                  largest);
  report(largest.extent(), kCategoryLimits, width, height);
}

void GetMaxSeriesLabelVirtualSize(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, int16_t* width,
                                  int16_t* height, int16_t useGivenWidth, uint16_t options) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  Largest largest(env, graph ? seriesLabelFont(*graph) : nullptr,
                  widthLimitOf(kSeriesLimits, width, useGivenWidth), options);
  if (graph && accessor) {
    // Series labels are read with the first visible group current, whatever group the caller had
    // selected.
    AccSetCurGroups(*accessor, VisibleGroup(0));
    measureLabels(*graph, *accessor, AccSeriesCount(*accessor), AccSetCurSeries, AccSeriesItemAsString,
                  largest);
  }
  report(largest.extent(), kSeriesLimits, width, height);
}

void GetMaxMDLabelVirtualSize(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, int16_t* width,
                              int16_t* height, int16_t useGivenWidth, uint16_t options, int16_t level) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  const bool hasLevel = level >= 0 && level < KX_MAX_GROUP_LEVELS;
  const FontInst* font =
      graph && !graph->levelAxis.fonts.empty() ? graph->levelAxis.fonts.front().get() : nullptr;
  Largest largest(env, font, widthLimitOf(kLevelLimits, width, useGivenWidth), options);
  if (graph && accessor && hasLevel && font) {
    // One record serves all the groups and is cleared before each, so no text of one group is left
    // for the next.
    auto info = std::make_unique<GroupLevelInfo>();
    for (int g = 0; g < AccGroupsCount(*accessor); ++g) {
      AccSetCurGroups(*accessor, VisibleGroup(g));
      *info = {};
      if (AccTesmarMDInfo(*accessor, info.get(), 0) != E00_OK) continue;
      char* text = info->levels[level].text;
      // The text is measured as a C string, so its last byte is forced to end it.
      text[KX_TEXT_SIZE - 1] = '\0';
      largest.measure(text);
    }
  }
  // A level out of range or a missing font comes here with nothing measured, and answers 10 by 40.
  report(largest.extent(), kLevelLimits, width, height);
}

// On success the caller receives an allocated closed polygon whose last point repeats the first.
// `count` is written before the allocation, so it describes `points` only when the answer is
// E00_OK.
KxResult GetSpokePolygon(GraphPtr graph, DataAccessor* accessor, const int16_t frame[4], double fraction,
                         Point16** points, uint16_t* count) {
  if (!graph || !accessor || !frame || !points || !count) return E00_INVALID_NULL_ARG;
  const bool polar = graph->look.type.nGraphType == KX_TYPE_POLAR;
  const AxisDataRecord* xAxis = axisData(graph->dataLook, AxisId::x);
  // Five groups give 6 points, so 5 corners; on a polar chart 3 manual divisions give 5 points, so
  // 4 corners.
  const int spokes = polar ? (xAxis ? xAxis->nManualDivisions : 0) : AccGroupsCount(*accessor);
  // Both ends are one point, so there are at least two.
  const int n = std::clamp(spokes + (polar ? 2 : 1), 2, int{UINT16_MAX});
  *count = wrap<uint16_t>(n);
  *points = static_cast<Point16*>(_SDK_AllocPtr(sizeof(Point16) * n, nullptr, 0));
  if (!*points) return E00_MEM_ERROR;

  // The frame is ordered left, top, right, bottom, with y upward: {0, 100, 200, 0} at a fraction
  // of 0.5 gives the centre (100, 50) and radii of 50 and 25.
  const auto [left, top, right, bottom] = std::array{frame[0], frame[1], frame[2], frame[3]};
  const Point center{(right + left) / 2, (bottom + top) / 2};
  const auto halfWidth = (right - left) / 2, halfHeight = (top - bottom) / 2;
  const int16_t radiusX = saturate<int16_t>(std::trunc(fraction * halfWidth));
  const int16_t radiusY = saturate<int16_t>(std::trunc(fraction * halfHeight));
  const double start = graph->look.polar.nStartAngle / double{kFullTurn};
  for (int i = 0; i < n - 1; ++i) {
    // The divisor is the number of corners, without the closing point, and is at least 1 because n
    // is at least 2.
    const double turn = double(i) / (n - 1) + start;
    // Adding a half rounds to the nearest unit, and the remainder folds whole turns away: with 4
    // corners and a start of a quarter turn, corner 3 comes to a full turn and so to angle 0.
    int angle = truncate32(turn * kFullTurn + 0.5) % kFullTurn;
    // The remainder keeps the sign of its dividend, so a negative start angle needs a turn added
    // to fall within the circle.
    if (angle < 0) angle += kFullTurn;
    Point offset{};
    FindPtFromAngle(wrap16(angle), radiusX, radiusY, &offset);
    (*points)[i] = {wrap16(center.x + offset.x), wrap16(center.y + offset.y)};
  }
  (*points)[n - 1] = (*points)[0];
  return E00_OK;
}
