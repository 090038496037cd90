// What shows a selection on a device: the handles of what can be moved, the outline of what cannot, and the
// points of that outline for a host that draws its own.
#include <new>

#include "graph/detection/det_list.h"
#include "graph/device_binding.h"
#include "graph/instances.h"
#include "graph/selection/sel_list.h"
#include "kxsdk/attributes.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "platform/rectangles.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/result.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// A handle reaches one device pixel to each side of its point.
Rect handleAt(int64_t x, int64_t y) {
  // The sums are made in 64 bits, so a point at the edge of the 32-bit range saturates instead of
  // overflowing. The point (10, 20) gives {9, 19, 11, 21}.
  return {saturate<int32_t>(x - 1), saturate<int32_t>(y - 1), saturate<int32_t>(x + 1),
          saturate<int32_t>(y + 1)};
}

template <class Inst>
Inst inBlack() {
  Inst look = kBlankLook<Inst>;
  look.color.colorIndex = KX_COLOR_INDEX_BLACK;
  look.color.opacity = KX_OPAQUE_ALPHA;
  return look;
}

KxResult drawHandles(DrawEnv* env, const SelItem& item) {
  const AreaInst area = inBlack<AreaInst>();
  const LineInst line = inBlack<LineInst>();
  KxResult answer = E00_OK;
  // The count is capped so that a larger one cannot run past the handles. A handle that fails does
  // not stop the others; the first failure is what the caller gets. Coordinates beyond 16 bits are
  // clamped, so 40000 is drawn at 32767.
  for (const Rect& h : std::span(item.handles, std::min<size_t>(item.handleCount, KX_RECT_HANDLES))) {
    keepFirstFailure(answer,
                     DrawRectDevice(env, &area, &line, saturate<int16_t>(h.left), saturate<int16_t>(h.top),
                                    saturate<int16_t>(h.right), saturate<int16_t>(h.bottom), KX_OBJ_NONE,
                                    KX_OBJ_NONE, KX_OBJ_NONE, nullptr, 0));
  }
  return answer;
}

// A waterfall's split bar shows no feedback.
bool isSplitBar(GraphPtr graph, const SelItem& item) {
  return item.objectID == KX_OBJ_BAR && IsWaterFallChart(graph) &&
         FoundSplitValue(graph, item.seriesID, item.groupID);
}

// Room for at least one point is allocated, so an empty polygon gives a block with a count of 0,
// and null keeps meaning that there is no outline.
Point* newPoints(size_t count) {
  return static_cast<Point*>(allocateBlock(std::max<size_t>(count, 1) * sizeof(Point)));
}

// Throws without memory.
Point* outlinePoints(const DrawEnv* env, const DetNode& node, uint16_t& count) {
  switch (node.kind) {
    case KX_NODE_WEDGE: {
      // Each shape is converted for the device in a copy, as the node itself must keep the units
      // it was recorded in.
      SliceInfo slice = node.shape.slice;
      vdSlice(env, &slice);
      return AllocSlicePoints(env, &slice, &count);
    }
    case KX_NODE_WEDGE_CRUST: {
      CrustInfo crust = node.shape.crust;
      vdCrust(env, &crust);
      return AllocCrustPoints(env, &crust, &count);
    }
    default: break;
  }
  if (const PolyBlock* polygon = polygonOf(node)) {
    // The count has 16 bits, so a polygon of 70000 points yields its first 65535.
    const std::span<const Point> from =
        pointsOf(*polygon).first(std::min<size_t>(pointCountOf(*polygon), UINT16_MAX));
    Point* points = newPoints(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
      points[i] = from[i];
      vdPoint(env, &points[i]);
    }
    count = static_cast<uint16_t>(from.size());
    return points;
  }
  Rect box = node.bounds;
  vdRect(env, &box);
  Point* points = newPoints(4);
  // The corners run round the box and the first is not repeated, so a host has to close the
  // outline itself.
  points[0] = {box.left, box.top};
  points[1] = {box.right, box.top};
  points[2] = {box.right, box.bottom};
  points[3] = {box.left, box.bottom};
  count = 4;
  return points;
}

}  // namespace
}  // namespace kx

using namespace kx;

// ---- Handles ----

KxResult Select_CalcHandlesItem(const DrawEnv* env, SelItem* item) {
  if (!env || !item) return E00_INVALID_NULL_ARG;
  // The handle count, set when the item was described, chooses the layout. With any other count,
  // such as 0 for an element that cannot be moved, the handles stay as they were and the answer is
  // still E00_OK.
  if (item->handleCount == KX_RECT_HANDLES) {
    Rect box = item->bounds;
    vdRect(env, &box);
    const int64_t middleX = (int64_t{box.left} + box.right) / 2,
                  middleY = (int64_t{box.top} + box.bottom) / 2;
    // The order matters, because Select_HandleHitTest gives back an index into it: corners are 0
    // to 3, edge middles 4 to 7. For a device box {0, 0, 100, 50}, handle 4 lies at (50, 0), 5 at
    // (100, 25), 6 at (0, 25) and 7 at (50, 50).
    const Rect handles[KX_RECT_HANDLES] = {handleAt(box.left, box.top),    handleAt(box.right, box.top),
                                           handleAt(box.left, box.bottom), handleAt(box.right, box.bottom),
                                           handleAt(middleX, box.top),     handleAt(box.right, middleY),
                                           handleAt(box.left, middleY),    handleAt(middleX, box.bottom)};
    std::ranges::copy(handles, item->handles);
  } else if (item->handleCount == KX_LINE_HANDLES) {
    Point start = item->ptStart, end = item->ptEnd;
    vdPoint(env, &start);
    vdPoint(env, &end);
    item->handles[0] = handleAt(start.x, start.y);
    item->handles[1] = handleAt(end.x, end.y);
  }
  return E00_OK;
}

KxResult Select_CalcHandlesList(const DrawEnv* env, SelList* list) {
  if (!env || !list) return E00_INVALID_NULL_ARG;
  for (SelItem& item : *list) KX_TRY(Select_CalcHandlesItem(env, &item));
  return E00_OK;
}

// The point is in device units and is tested against the handles as Select_CalcHandlesItem last
// left them, so they must be calculated again once the item's bounds or the device's scale change.
// The earliest item wins, then its lowest handle. The bounds given back are the item's own, not
// converted for the device; on a miss neither output is written.
SelItem* Select_HandleHitTest(const SelList* list, const Point* point, uint16_t* handle, Rect* bounds) {
  if (!list || !point) return nullptr;
  for (SelItem& item : *list) {
    const uint16_t count = std::min<uint16_t>(item.handleCount, KX_RECT_HANDLES);
    for (uint16_t i = 0; i < count; ++i) {
      if (!PtInRect(&item.handles[i], *point)) continue;
      if (handle) *handle = i;
      if (bounds) *bounds = item.bounds;
      return &item;
    }
  }
  return nullptr;
}

// ---- Feedback ----

KxResult Select_DrawXorItem(DrawEnv* env, const SelItem* item) {
  if (!env || !item) return E00_INVALID_NULL_ARG;
  return item->handleCount ? drawHandles(env, *item) : XorDetNodeRef(env, &item->ref);
}

KxResult Select_DrawXorList(DrawEnv* env, const SelList* list) {
  if (!env || !list) return E00_INVALID_NULL_ARG;
  for (const SelItem& item : *list) KX_TRY(Select_DrawXorItem(env, &item));
  return E00_OK;
}

KxResult Osmer_Select_DrawXorItem(GraphPtr graph, DrawEnv* env, const SelItem* item) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !item) return E00_INVALID_NULL_ARG;
  if (isSplitBar(graph, *item)) return E00_OK;
  // This path keeps the device's draw mode; the switch to KX_MODE_DRAW below is for handles alone.
  if (!item->handleCount) return XorDetNodeRef(env, &item->ref);
  // Handles show even while the device only detects.
  uint16_t mode = KX_MODE_DRAW;
  DEGetDrawMode(env, &mode);
  DESetDrawMode(env, KX_MODE_DRAW);
  // The guard puts the mode back after the handles are drawn, whether or not drawing them
  // succeeded.
  const ScopeExit restore([&] { DESetDrawMode(env, mode); });
  return drawHandles(env, *item);
}

KxResult Osmer_Select_DrawXorList(GraphPtr graph, DrawEnv* env, const SelList* list) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !list) return E00_INVALID_NULL_ARG;
  for (const SelItem& item : *list) KX_TRY(Osmer_Select_DrawXorItem(graph, env, &item));
  return E00_OK;
}

// ---- Outlines ----

Point* CreateSelItemOutline(const DrawEnv* env, const SelItem* item, uint16_t* count) try {
  // Zeroed first, so that a null answer comes with a count of 0. The node is not reached until all
  // three pointers have passed the check, which is why the handler below can write through count
  // without testing it.
  if (count) *count = 0;
  const DetNode* node = env && item && count ? LockDetNodeRef(&item->ref) : nullptr;
  return node ? outlinePoints(env, *node, *count) : nullptr;
} catch (const std::bad_alloc&) {
  *count = 0;
  return nullptr;
}

KxResult DestroySelItemOutline(Point* points) {
  // Takes a block that CreateSelItemOutline returned, which the host owns until it passes it here.
  freeBlock(points);
  return E00_OK;
}
