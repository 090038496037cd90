// Pulling a chart that has outgrown its super-frame box back inside it.
#include <algorithm>
#include <iterator>
#include <new>

#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/finders.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/layout.h"
#include "kxsdk/objects.h"
#include "kxsdk/selection.h"
#include "layout/detection_boxes.h"
#include "layout/driver.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The layout's smallest frame: an edge that would reach the opposite one stops this far short of it.
constexpr int kMinimumFrameSide = 3000;
// A measured bottom below this is taken to reach a further 1000 units down.
constexpr int kLowBottom = -16000;
constexpr int kLowBottomAllowance = 1000;
// The loop that uses this cap runs from 0 to the level count inclusive, so at most 33 object ids
// are looked up: the base id and 32 after it.
constexpr int kMaxLevelObjects = 32;

// The 3D view actions used here, and the steps of the fitting.
constexpr uint16_t kMoveLeft = KX_VIEW3D_PAN_LEFT, kMoveRight = KX_VIEW3D_PAN_RIGHT,
                   kShrink = KX_VIEW3D_ZOOM_OUT;
// Both limits end loops that would otherwise run on when a view action no longer changes the
// wireframe enough.
constexpr int kMoveSteps = 50, kShrinkPasses = 50;
constexpr uint16_t kMoveAmount = 5, kShrinkAmount = 5, kRecentreAmount = 2;
constexpr int kSmallestCube = 5000;

// Widens `bounds` to take in the object's detection box. An object that has no node leaves
// `bounds` as it was and answers false, so callers can ask for labels that the chart may not have.
bool grow(Graph* graph, DrawEnv* env, Rect& bounds, uint16_t object) {
  Rect box{};
  if (!GetObjectDetBox(graph, env, &box, object)) return false;
  xSumOfRects(&bounds, &bounds, &box);
  return true;
}

// The result is 0 whatever was found; the measurement itself is in `out`.
uint16_t boundsOf3D(Graph* graph, DrawEnv* env, Rect* out) {
  Rect bounds{};
  GetWireFrameBounds(graph, &bounds);
  constexpr uint16_t kObjects[] = {KX_OBJ_AXIS3D_Z_LABEL_LOOK,       KX_OBJ_AXIS3D_Z_LABEL,
                                   KX_OBJ_AXIS3D_X_LABEL_LOOK,       KX_OBJ_AXIS3D_X_LABEL,
                                   KX_OBJ_AXIS3D_Y_LEFT_LABEL_LOOK,  KX_OBJ_AXIS3D_Y_LEFT_LABEL,
                                   KX_OBJ_AXIS3D_Y_RIGHT_LABEL_LOOK, KX_OBJ_AXIS3D_Y_RIGHT_LABEL};
  for (const uint16_t object : kObjects) grow(graph, env, bounds, object);
  *out = bounds;
  return 0;
}

// Data labels are left out of the measurement in one case: a percent layout with a descending Y1
// or Y2 axis.
bool dataLabelsCount(const Graph& graph) {
  const Look& look = graph.look;
  return !(look.type.nRiserLayout == KX_LAYOUT_PERCENT &&
           (look.axisY1.bDescending || look.axisY2.bDescending));
}

// Starts from the plot frame and adds the boxes of what stands round it. Only the axis, category
// and data labels set `found`; the groups after them widen the bounds without affecting the
// answer.
uint16_t boundsOf2D(Graph* graph, DrawEnv* env, Rect* out) {
  const Look& look = graph->look;
  const uint16_t type = look.type.nGraphType;
  Rect bounds = toRect(look.boxPlotFrame);
  bool found = false;
  if (!IsGraphSpecMap(type) && !IsPolarChart(type) && !IsRadarChart(type))
    for (const uint16_t object : {KX_OBJ_Y1_LABEL, KX_OBJ_Y2_LABEL, KX_OBJ_Y3_LABEL, KX_OBJ_Y4_LABEL})
      found |= grow(graph, env, bounds, object);
  for (const uint16_t object : {KX_OBJ_CATEGORY_LABEL, KX_OBJ_CATEGORY2_LABEL, KX_OBJ_X_LABEL})
    found |= grow(graph, env, bounds, object);
  if (dataLabelsCount(*graph)) found |= grow(graph, env, bounds, KX_OBJ_DATA_LABEL);

  for (const uint16_t object : {KX_OBJ_SERIES_LABEL, KX_OBJ_STACK_TOTAL}) grow(graph, env, bounds, object);
  if (IsWaterFallChart(graph))
    for (const uint16_t object : {KX_OBJ_WATERFALL_UPPER_RANGE_LABEL, KX_OBJ_WATERFALL_LOWER_RANGE_LABEL})
      grow(graph, env, bounds, object);
  else if (Is2DPie(type))
    for (const uint16_t object : {KX_OBJ_PIE_VALUE_LABEL, KX_OBJ_PIE_NAME_LABEL})
      grow(graph, env, bounds, object);

  // Adding `q` to each first id relies on the object ids of the quality axes being consecutive and
  // in the order of `axisQuality`.
  for (int q = 0; q < kQualityAxisCount; ++q)
    if (graph->axisQuality[q].enabled)
      for (const int first : {KX_OBJ_Y1_QUALITY_LABEL, KX_OBJ_Y1_QUALITY_ZONE0, KX_OBJ_Y1_QUALITY_ZONE1,
                              KX_OBJ_Y1_QUALITY_ZONE2})
        grow(graph, env, bounds, static_cast<uint16_t>(first + q));

  const GraphDataInfo& host = graph->storage.info;
  if (host.levelInfo) {
    const int levels = std::clamp<int>(host.levelCount, 0, kMaxLevelObjects);
    for (int k = 0; k <= levels; ++k)
      grow(graph, env, bounds, static_cast<uint16_t>(KX_OBJ_CATEGORY_LEVEL_LABEL + k));
  }

  if (look.depth.bDepthLook != 0 && GraphCanDoFake3D(graph)) {
    // The offsets are read only after this call, so that a zero x offset is not used before
    // SetIMShear has run.
    if (look.depth.ptDepthOffset.x == 0) SetIMShear(graph, 0);
    const Box& frame = look.boxPlotFrame;
    // Depth is added to the frame's right and top edges, not to the bounds, so labels that already
    // reach further out are not counted twice.
    bounds.right = std::max<int32_t>(bounds.right, frame.right + look.depth.ptDepthOffset.x);
    bounds.top = std::max<int32_t>(bounds.top, frame.top + look.depth.ptDepthOffset.y);
  }
  *out = bounds;
  return found;
}

// Moves one edge inwards by `by`. One that would reach or pass the opposite edge stops the minimum side
// short of it, or stays where it is in a frame already smaller than that.
int16_t pulledIn(int edge, int opposite, int by) {
  // The sign lets one routine serve all four edges. A top of 15000 over a bottom of -15000 gives
  // -1, and pulling it in by 2000 yields 13000.
  const int direction = opposite >= edge ? 1 : -1;
  const int moved = edge + direction * by;
  if (direction * (moved - opposite) < 0) return saturate<int16_t>(moved);
  // With an edge at 10000, the opposite at 6000 and `by` 5000, the move would pass the opposite
  // edge, so the result is 9000. An edge at 8000 would have to move outwards to reach 9000, so it
  // stays at 8000.
  const int stop = opposite - direction * kMinimumFrameSide;
  return saturate<int16_t>(direction * (stop - edge) > 0 ? stop : edge);
}

// The label fonts whose alignment follows their turn while the chart is measured.
struct AlignedFonts {
  FontInst* fonts[4];
  uint16_t saved[4]{};

  explicit AlignedFonts(Graph& graph)
      : fonts{&graph.look.fonts.fntCategoryLabel, &graph.look.fonts.y1LabelFont,
              &graph.look.fonts.fntDataText, graph.look.axisX.pFont} {
    for (int i = 0; i < 4; ++i) {
      // The X axis font is a pointer held by the axis and may be null; the destructor makes the
      // same test.
      if (!fonts[i]) continue;
      saved[i] = fonts[i]->hAlign;
      const uint16_t turn = fonts[i]->orientation;
      if (turn == KX_TEXT_TURNED_45 || turn == KX_TEXT_TURNED_90)
        fonts[i]->hAlign = KX_TEXT_RIGHT;
      else if (turn == KX_TEXT_TURNED_315 || turn == KX_TEXT_TURNED_270)
        fonts[i]->hAlign = KX_TEXT_LEFT;
    }
  }
  ~AlignedFonts() {
    for (int i = 0; i < 4; ++i)
      if (fonts[i]) fonts[i]->hAlign = saved[i];
  }
  // A copy would write the saved alignments back a second time, at the end of its own life.
  AlignedFonts(const AlignedFonts&) = delete;
  AlignedFonts& operator=(const AlignedFonts&) = delete;
};

Rect wireframe(Graph* graph) {
  Rect w{};
  GetWireFrameBounds(graph, &w);
  return w;
}

// Repeats a view action until an edge of the wireframe has moved `distance`; answers how far it moved.
int moveView(Graph* graph, uint16_t action, int distance, int32_t Rect::*edge) {
  const int start = wireframe(graph).*edge;
  int moved = 0;
  // The distance is measured from the wireframe after each action, so the last step may overshoot
  // `distance`; callers must use the returned value.
  for (int step = 0; step < kMoveSteps && moved < distance; ++step) {
    Customize3DView(graph, action, kMoveAmount);
    moved = std::abs(wireframe(graph).*edge - start);
  }
  return moved;
}

}  // namespace

// Reads what an earlier drawing recorded, so the graph must have been drawn with detection first.
// On a 0 return `box` is untouched.
uint16_t GetObjectDetBox(Graph* graph, DrawEnv*, Rect* box, uint16_t object) {
  if (!graph || !box) return 0;
  DetNodeRef ref{};
  if (!GetDetNode(graph, object, -3, -3, 0, &ref)) return 0;
  // Without a list the related nodes cannot be united: the caller takes its fallback, as for a node not
  // found.
  SelList* list = Select_AllocList();
  if (!list) return 0;
  // Starts inside out, with opposite edges swapped, so that the first item's bounds replace it
  // entirely.
  Rect united{kPageEdge, -kPageEdge, -kPageEdge, kPageEdge};
  Select_AddRelatedItems(graph, list, &ref, KX_RELATE_OBJECT, 1, -1);
  for (SelItem* item = Select_GetFirstItem(list, 0); item; item = Select_GetNextItem(item, 0))
    xSumOfRects(&united, &united, &item->bounds);
  Select_FreeList(list);
  *box = united;
  return 1;
}

// Y grows upwards here. Each overflow is taken off the matching frame edge, on the footing that
// labels follow the frame: bounds at 17500 against a limit of 16000 lower a frame top of 12000 to
// 10500. The answer is nonzero when any side overflowed, even if the minimum side kept the edge
// from moving the full amount.
uint16_t ConstrainFrameToSuperFrame(Graph* graph, Rect* bounds, const Rect* limits) {
  Box& frame = graph->look.boxPlotFrame;
  bool moved = false;
  if (bounds->top > limits->top) {
    frame.top = pulledIn(frame.top, frame.bottom, bounds->top - limits->top);
    bounds->top = limits->top;
    moved = true;
  }
  if (bounds->bottom < limits->bottom) {
    frame.bottom = pulledIn(frame.bottom, frame.top, limits->bottom - bounds->bottom);
    bounds->bottom = limits->bottom;
    moved = true;
  }
  if (bounds->left < limits->left) {
    frame.left = pulledIn(frame.left, frame.right, limits->left - bounds->left);
    bounds->left = limits->left;
    moved = true;
  }
  if (bounds->right > limits->right) {
    frame.right = pulledIn(frame.right, frame.left, bounds->right - limits->right);
    bounds->right = limits->right;
    moved = true;
  }
  return moved;
}

// Works on the left and right edges only: it pans into whatever room the other side has, then
// shrinks if that room was too small.
uint16_t Constrain3DCube(Graph* graph, Rect* bounds) {
  const Rect limits = toRect(graph->layout.superFrame);
  bool acted = false, shrink = false;
  if (bounds->left < limits.left) {
    // `dl` is the overflow and `dr` the room opposite, negative if that side overflows too. With
    // limits of -16000 to 16000 and bounds of -18000 to 15000, they are 2000 and 1000: the view
    // pans by about 1000 and `shrink` is set for the rest.
    const int dl = limits.left - bounds->left, dr = limits.right - bounds->right;
    shrink |= dr < dl;
    if (const int d = std::min(dl, dr); d > 0) {
      const int moved = moveView(graph, kMoveRight, d, &Rect::left);
      // The bounds are shifted by the measured movement instead of drawing again, taking the
      // labels to travel with the wireframe.
      bounds->left += moved, bounds->right += moved;
      acted = true;
    }
  }
  if (bounds->right > limits.right) {
    const int dr = bounds->right - limits.right, dl = bounds->left - limits.left;
    shrink |= dl < dr;
    if (const int d = std::min(dr, dl); d > 0) {
      const int moved = moveView(graph, kMoveLeft, d, &Rect::right);
      bounds->left -= moved, bounds->right -= moved;
      acted = true;
    }
  }
  if (shrink) {
    const Rect w0 = wireframe(graph);
    // What still sticks out on each side after panning; a negative value is spare room.
    const int sl = limits.left - bounds->left, sr = bounds->right - limits.right;
    for (int pass = 0; pass < kShrinkPasses; ++pass) {
      Customize3DView(graph, kShrink, kShrinkAmount);
      // Shrinking alternates with a small pan away from the side that sticks out more.
      Customize3DView(graph, sr < sl ? kMoveRight : kMoveLeft, kRecentreAmount);
      acted = true;
      const Rect w = wireframe(graph);
      const bool large = w.right - w.left > kSmallestCube && w.top - w.bottom > kSmallestCube;
      // Stops once the wireframe has come in by the remaining overflow on both sides, or is too
      // small to shrink further. With `w0.left` at -14000 and `sl` at 1000, the left side is done
      // at -13000.
      if (!large || !(w.right > w0.right - sr || w.left < w0.left + sl)) break;
    }
  }
  return acted;
}

}  // namespace kx

// Label boxes come from the detection lists, so the bounds describe the chart as last drawn.
uint16_t GetSuperFrameBounds(GraphPtr graph, DrawEnv* env, Rect* bounds) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!graph || !env || !bounds) return 0;
  return graph->look.type.engineClass == KX_ENGINE_3D ? kx::boundsOf3D(graph, env, bounds)
                                                      : kx::boundsOf2D(graph, env, bounds);
}

// Draws dry, measures, then corrects once without measuring again. A nonzero answer means the
// frame or the 3D view was acted on.
uint16_t AdjustToKeepChartOnScreen(DrawEnv* env, GraphPtr graph) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!graph || !env) return 0;
  Rect limits = kx::toRect(graph->layout.superFrame);
  // Must precede the dry run, so that turned labels are measured with the alignment set here; it
  // lasts until the function is left.
  const kx::AlignedFonts aligned(*graph);
  // Bounds read from the lists of an earlier drawing would move the frame for a chart as it was then.
  if (DryRunTheGraph(env, graph, 1, 1, 1) != E00_OK) return 0;
  Rect bounds{};
  GetSuperFrameBounds(graph, env, &bounds);
  if (bounds.bottom < kx::kLowBottom) bounds.bottom -= kx::kLowBottomAllowance;
  if (graph->look.type.engineClass == KX_ENGINE_3D) {
    Rect copy = bounds;
    return kx::Constrain3DCube(graph, &copy);
  }
  return kx::ConstrainFrameToSuperFrame(graph, &bounds, &limits);
} catch (const std::bad_alloc&) {
  // `aligned` has already been destroyed when this handler runs, so its saved alignments are
  // written back on this path too.
  return 0;
}
