// Recording detection nodes, finding them again, and outlining one for the host.
#include <cmath>

#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "graph/instances.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/viewport.h"
#include "runtime/numeric.h"
#include "runtime/settings.h"

namespace kx {
namespace {

constexpr double kSin45 = 0.70710678118654752440;

// The points that a kind hands over, which the list keeps once the node is recorded.
struct HandedOver {
  PolyBlock* polygon = nullptr;
  PathElement* path = nullptr;
};

HandedOver handedOver(uint16_t kind, const void* shape) {
  if (!shape) return {};
  switch (kind) {
    case KX_NODE_POLYGON: return {.polygon = const_cast<PolyBlock*>(static_cast<const PolyBlock*>(shape))};
    case KX_NODE_POLYLINE: return {.polygon = static_cast<const DetPolylineInput*>(shape)->points};
    case KX_NODE_PATH: return {.path = static_cast<const DetPathShape*>(shape)->elements};
    default: return {};
  }
}

void release(const HandedOver& block) {
  FreePolyHandle(block.polygon);
  freeBlock(block.path);
}

int32_t clampVirtual(double value) {
  return static_cast<int32_t>(std::clamp(std::floor(value), double{-kPageEdge}, double{kPageEdge}));
}

// Half the band that a line is found in: at least a unit more than the line's width, two pixels, and the
// whole pixels that every device inks across the line (its width in pixels, rounded as they round it).
double halfWidth(DrawEnv* env, int16_t lineWidth) {
  const int32_t inked = dvScaleHeight(env, vdScaleHeight(env, lineWidth));
  return std::max({int32_t{dvScaleWidth(env, 2)}, int32_t{lineWidth} + 1, inked}) / 2.0;
}

struct Direction {
  double dx = 0, dy = 0;
};

Direction unitDirection(Point from, Point to) {
  const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
  const double length = std::hypot(dx, dy);
  return length == 0 ? Direction{} : Direction{dx / length, dy / length};
}

// One segment of the band that a line is found in, laid as the raster devices ink it once it is two pixels
// wide or more. They ink a cross-section of the line's width in pixels along the minor axis at each step,
// from half of it (rounded down) before the line's own pixel: a cross-section of an even number of pixels is
// centred half a pixel above a shallow line or left of a steep one, and the line ends in a cross-section, not
// square.
class SegmentBand {
 public:
  SegmentBand(const DrawEnv* env, Point from, Point to, int16_t lineWidth, double halfWidth)
      : along_(unitDirection(from, to)), half_(halfWidth) {
    const Viewport& viewport = *viewportOf(env);
    const double across = (static_cast<double>(to.x) - from.x) * viewport.vdx / kFixedOne;
    const double down = (static_cast<double>(to.y) - from.y) * viewport.vdy / kFixedOne;
    const double major = std::max(std::abs(across), std::abs(down));
    const int32_t thickness = vdScaleHeight(env, lineWidth);
    if (thickness < 2 || major == 0) return;
    const bool steep = std::abs(down) > std::abs(across);
    // The distance along the line from an end to where its cross-section meets the band's left edge.
    cut_ = steep ? -along_.dx * half_ / along_.dy : along_.dy * half_ / along_.dx;
    if (static_cast<int32_t>(thickness * std::hypot(across, down) / major) % 2 != 0) return;
    // Device rows grow downwards and virtual y upwards.
    if (steep) {
      shift_.dx = -std::abs(viewport.dvx) / (2.0 * kFixedOne);
    } else {
      shift_.dy = std::abs(viewport.dvy) / (2.0 * kFixedOne);
    }
  }

  // The corner of the band at `p` on the left of the line (side 1) or on its right (-1); at an end of the
  // line it lies on the end's cross-section.
  Direction corner(Point p, int side, bool end) const {
    const double along = end ? side * cut_ : 0;
    return {p.x - side * along_.dy * half_ + along * along_.dx + shift_.dx,
            p.y + side * along_.dx * half_ + along * along_.dy + shift_.dy};
  }

 private:
  Direction along_;
  double half_;
  double cut_ = 0;
  Direction shift_;
};

// Throws without memory.
OwnedPolygon polygonFrom(std::span<const Point> points) {
  const size_t size = sizeof(PolyBlock) + points.size() * sizeof(Point);
  OwnedPolygon polygon(static_cast<PolyBlock*>(allocateBlock(size)));
  polygon->usedSize = static_cast<uint32_t>(size);
  std::ranges::copy(points, polygon->points);
  // The block comes uncleared: its bounds are those of the points, y upwards, all 0 without any.
  Rect bounds{};
  if (!points.empty()) bounds = {points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    bounds.left = std::min(bounds.left, p.x);
    bounds.right = std::max(bounds.right, p.x);
    bounds.top = std::max(bounds.top, p.y);
    bounds.bottom = std::min(bounds.bottom, p.y);
  }
  polygon->bounds = bounds;
  return polygon;
}

OwnedPolygon lineOutline(DrawEnv* env, const DetLineShape& line) {
  const Point from{line.x1, line.y1}, to{line.x2, line.y2};
  const SegmentBand band(env, from, to, line.width, halfWidth(env, line.width));
  const auto at = [&](Point p, int side) {
    const Direction c = band.corner(p, side, true);
    return Point{clampVirtual(c.dx), clampVirtual(c.dy)};
  };
  const Point first = at(from, -1);
  const Point points[] = {first, at(from, 1), at(to, 1), at(to, -1), first};
  return polygonFrom(points);
}

OwnedPolygon polylineOutline(DrawEnv* env, const DetPolylineInput& input) {
  const std::span<const Point> p = input.points ? pointsOf(*input.points) : std::span<const Point>();
  if (p.empty()) return polygonFrom({});
  const double h = halfWidth(env, input.width);
  const auto at = [](Direction c) {
    return Point{static_cast<int32_t>(std::floor(c.dx)), static_cast<int32_t>(std::floor(c.dy))};
  };
  const size_t last = p.size() - 1;
  Vector<Point> outline;
  outline.reserve(4 * p.size());
  outline.push_back(p[0]);
  for (size_t i = 1; i <= last; ++i) {
    const SegmentBand band(env, p[i - 1], p[i], input.width, h);
    outline.push_back(at(band.corner(p[i - 1], 1, i == 1)));
    outline.push_back(at(band.corner(p[i], 1, i == last)));
  }
  outline.push_back(p.back());
  for (size_t i = last; i >= 1; --i) {
    const SegmentBand band(env, p[i - 1], p[i], input.width, h);
    outline.push_back(at(band.corner(p[i], -1, i == last)));
    outline.push_back(at(band.corner(p[i - 1], -1, i == 1)));
  }
  outline.push_back(p[0]);
  return polygonFrom(outline);
}

Point crustEnd(const CrustInfo& crust, int16_t angle) {
  const EllipseInfo& e = crust.ellipse;
  const int64_t x = int64_t{e.radiusX} * FixedSin(static_cast<int16_t>(90 - angle)) + e.centerX;
  const int64_t y = int64_t{e.radiusY} * FixedSin(angle) + e.centerY;
  return {roundFixed(static_cast<int32_t>(x)), roundFixed(static_cast<int32_t>(y))};
}

Rect crustBounds(const CrustInfo& crust) {
  const Point p1 = crustEnd(crust, crust.startAngle), p2 = crustEnd(crust, crust.endAngle);
  const int32_t cx = roundFixed(crust.ellipse.centerX), cy = roundFixed(crust.ellipse.centerY);
  const int32_t rx = crust.ellipse.radiusX, ry = crust.ellipse.radiusY, d = crust.depth;
  const auto spans = [&](int angle) { return crust.startAngle <= angle && angle <= crust.endAngle; };
  const auto d45 = static_cast<int32_t>(d * kSin45);
  if (crust.rim == KX_RIM_HOLE && crust.depthDirection == KX_DEPTH_OBLIQUE) {
    // The wall of a hole shows from 135 degrees to 315, or on to where the bitmap device's wider hole turns
    // out of sight, receding up and to the right of its rim.
    return {spans(180) ? cx - rx : std::min(p1.x, p2.x), std::max(p1.y, p2.y) + d45,
            std::max(p1.x, p2.x) + d45, spans(270) ? cy - ry : std::min(p1.y, p2.y)};
  }
  if (crust.rim == KX_RIM_HOLE) {
    return {p2.x, spans(90) ? cy + ry : std::max(p1.y, p2.y), p1.x, std::min(p1.y - d, p2.y - d)};
  }
  if (crust.depthDirection == KX_DEPTH_OBLIQUE) {
    // The band of a whole visible rim runs from its lowest point at the start to its leftmost at the end; a
    // slice of the far half shows a part of it whose end may lie lower or start lie further left.
    return {std::min(p1.x, p2.x), cy + ry + d45, cx + rx + d45, std::min(p1.y, p2.y)};
  }
  return {p1.x, std::max(p1.y, p2.y), p2.x, spans(270) ? cy - ry - d : std::min(p1.y - d, p2.y - d)};
}

Rect grownBy(Rect rect, int32_t x, int32_t y) {
  return {rect.left - x, rect.top + y, rect.right + x, rect.bottom - y};
}

// Fills the shape and the bounds of a node. Throws without memory; answers false when a shape is missing.
bool prepareShape(DrawEnv* env, DetNode& node, const void* shape, const LineInst* line) {
  if (!shape) return false;
  switch (node.kind) {
    case KX_NODE_LINE: {
      node.shape.line = *static_cast<const DetLineShape*>(shape);
      node.shape.line.outline = lineOutline(env, node.shape.line).release();
      node.bounds = node.shape.line.outline->bounds;
      return true;
    }
    case KX_NODE_POLYGON:
      node.shape.polygon = const_cast<PolyBlock*>(static_cast<const PolyBlock*>(shape));
      GetPolyBounds(node.shape.polygon, &node.bounds);
      return true;
    case KX_NODE_TEXT:
    case KX_NODE_ROTATED_LABEL: node.bounds = node.shape.text = *static_cast<const Rect*>(shape); return true;
    case KX_NODE_WEDGE:
      node.shape.slice = *static_cast<const SliceInfo*>(shape);
      node.bounds = node.shape.slice.outer.rect;
      return true;
    case KX_NODE_WEDGE_CRUST:
      node.shape.crust = *static_cast<const CrustInfo*>(shape);
      node.bounds = crustBounds(node.shape.crust);
      return true;
    case KX_NODE_ARC: {
      node.shape.arc = *static_cast<const WedgeInfo*>(shape);
      node.bounds = grownBy(node.shape.arc.rect, dvScaleWidth(env, 2), dvScaleHeight(env, 2));
      const int16_t width = line ? static_cast<int16_t>(line->width) : int16_t{0};
      node.shape.arc.size = dvScaleHeight(env, static_cast<int16_t>(vdScaleHeight(env, width) + 2));
      return true;
    }
    case KX_NODE_POLYLINE: {
      node.shape.polygon = polylineOutline(env, *static_cast<const DetPolylineInput*>(shape)).release();
      node.bounds = node.shape.polygon->bounds;
      return true;
    }
    case KX_NODE_PATH:
      node.shape.path = *static_cast<const DetPathShape*>(shape);
      node.bounds = node.shape.path.bounds;
      return true;
    default: node.bounds = *static_cast<const Rect*>(shape); return true;
  }
}

uint32_t pointBytes(const DetNode& node) {
  if (node.kind != KX_NODE_LINE && node.kind != KX_NODE_POLYGON && node.kind != KX_NODE_POLYLINE) return 0;
  const PolyBlock* polygon = polygonOf(node);
  return polygon ? polygon->usedSize : 0;
}

// A drawer that paints with a copy names the graph's own look in its place.
template <class Inst>
const Inst* recorded(const Inst* given, const Inst* named) {
  return named ? named : given;
}

bool matches(const DetNode& node, uint16_t objectId, int16_t series, int16_t group) {
  return (node.objectID == objectId || objectId == static_cast<uint16_t>(KX_ALL)) &&
         (node.seriesID == series || series == KX_ALL) && (node.groupID == group || group == KX_ALL);
}

DetNode* matchFrom(DetList& list, uint32_t offset, uint16_t objectId, int16_t series, int16_t group) {
  for (DetList::Iterator it(list, offset); it != list.end(); ++it) {
    if (matches(*it, objectId, series, group)) return &*it;
  }
  return nullptr;
}

// The first node from the offset on, of the ink, that holds the point.
DetNode* scanFrom(NodeScan& scan, DetList& list, uint32_t offset, Ink ink) {
  for (DetList::Iterator it(list, offset); it != list.end(); ++it) {
    if (PtInDetNode(scan, list, *it) && list.inkOf(list.offsetOf(&*it)) == ink) return &*it;
  }
  return nullptr;
}

// A hit test takes the shapes that the layer shows, newest first, and then the hit areas, newest first:
// a shape drawn before an area that shows nothing is still what the device shows there.
DetNode* scanAfter(DrawEnv* env, DetList& list, const DetNode* after, Point point) {
  NodeScan scan(env, point);
  if (after) {
    if (list.inkOf(list.offsetOf(after)) == Ink::hitArea)
      return scanFrom(scan, list, after->next, Ink::hitArea);
    if (DetNode* shown = scanFrom(scan, list, after->next, Ink::shown)) return shown;
    return list.hasHitAreas() ? scanFrom(scan, list, list.header().head, Ink::hitArea) : nullptr;
  }
  // From the newest node, in one pass.
  DetNode* area = nullptr;
  for (DetNode& node : list) {
    if (!PtInDetNode(scan, list, node)) continue;
    const Ink ink = list.inkOf(list.offsetOf(&node));
    if (ink == Ink::shown) return &node;
    if (ink == Ink::hitArea && !area) area = &node;
  }
  return area;
}

// What the devices ink for a primitive: a line, a polyline, an arc or the rim of an ellipse drawn with a
// line look that does not show (a hidden axis line or grid) puts nothing on the page, and nor does a
// polygon without a text whose fill and outline both do not show (the hidden walls of a cube). A rectangle
// whose looks do not show (an unframed legend box) is a hit area, as is what a drawer draws nowhere.
Ink inkOf(uint16_t kind, const AreaInst* area, const LineInst* line, const FontInst* font, bool hitArea) {
  if (hitArea) return Ink::hitArea;
  switch (kind) {
    case KX_NODE_LINE:
    case KX_NODE_POLYLINE:
    case KX_NODE_ARC:
    case KX_NODE_UNFILLED_ELLIPSE:
      if (line && !isVisible(line)) return Ink::none;
      break;
    case KX_NODE_POLYGON:
      if (!font && (area || line) && !isVisible(area) && !isVisible(line)) return Ink::none;
      break;
    case KX_NODE_RECTANGLE:
      if ((area || line) && !isVisible(area) && !isVisible(line)) return Ink::hitArea;
      break;
    default: break;
  }
  return Ink::shown;
}

DetList* liveList(DetList* list) { return isLiveList(list) ? list : nullptr; }

// The point of the rim at a whole-degree angle, about the ellipse's centre truncated to whole units.
Point edgePoint(const EllipseInfo& ellipse, int16_t angle) {
  Point point{};
  FindPtFromAngle(angle, ellipse.radiusX, ellipse.radiusY, &point);
  return {point.x + ellipse.centerX / kFixedOne, point.y + ellipse.centerY / kFixedOne};
}

KxResult outlineNode(DrawEnv* env, const DetNode& node, const LineInst& pen) {
  constexpr uint16_t kNone = KX_OBJ_NONE;
  switch (node.kind) {
    case KX_NODE_ELLIPSE:
    case KX_NODE_UNFILLED_ELLIPSE: {
      const Rect& b = node.bounds;
      return DrawEllipse(env, nullptr, &pen, static_cast<int16_t>(b.left), static_cast<int16_t>(b.top),
                         static_cast<int16_t>(b.right), static_cast<int16_t>(b.bottom), kNone, kNone, kNone,
                         nullptr, 0);
    }
    case KX_NODE_LINE:
    case KX_NODE_POLYGON:
    case KX_NODE_POLYLINE: {
      const PolyBlock* polygon = polygonOf(node);
      if (!polygon) return 0;
      const auto points = pointsOf(*polygon);
      Vector<Point16> small;
      try {
        small.reserve(points.size());
      } catch (const std::bad_alloc&) {
        return 0;  // Without room for the device's points nothing is drawn.
      }
      for (const Point& p : points) small.push_back({static_cast<int16_t>(p.x), static_cast<int16_t>(p.y)});
      DrawPolygon(env, nullptr, &pen, nullptr, static_cast<int16_t>(small.size()), small.data(), kNone, kNone,
                  kNone, nullptr, 0, 0);
      return 0;
    }
    case KX_NODE_WEDGE: {
      const SliceInfo& s = node.shape.slice;
      const Point start = edgePoint(s.outer, s.startAngle), end = edgePoint(s.outer, s.endAngle);
      DrawSlice(env, nullptr, &pen, &s.outer.rect, &start, &end, s.innerPercent, kNone, kNone, kNone, nullptr,
                0);
      return 0;
    }
    case KX_NODE_WEDGE_CRUST: {
      const CrustInfo& c = node.shape.crust;
      const Point start = edgePoint(c.ellipse, c.startAngle), end = edgePoint(c.ellipse, c.endAngle);
      constexpr int16_t kOutlineExtra = 10;  // The word that an outlined crust carries for the drawers.
      DrawSliceCrust(env, nullptr, &pen, &c.ellipse.rect, &start, &end, c.depth, 0, kNone, kNone, kNone,
                     &kOutlineExtra, sizeof kOutlineExtra);
      return 0;
    }
    case KX_NODE_PATH:
      return DrawPathDevice(env, nullptr, &pen, node.shape.path.count, node.shape.path.elements, kNone, kNone,
                            kNone);
    default: {
      Rect device = node.bounds;
      vdRect(env, &device);
      return DrawRectDevice(env, nullptr, &pen, static_cast<int16_t>(device.left),
                            static_cast<int16_t>(device.top), static_cast<int16_t>(device.right),
                            static_cast<int16_t>(device.bottom), kNone, kNone, kNone, nullptr, 0);
    }
  }
}

}  // namespace

InsertedNode insertDetNode(DrawEnv* env, uint16_t kind, int16_t objectId, int16_t series, int16_t group,
                           uint16_t extraSize, const void* extra, const AreaInst* area, const LineInst* line,
                           const FontInst* font, const void* shape) {
  const HandedOver block = handedOver(kind, shape);
  const DetectTarget target = detectTargetOf(env);
  const bool declined = !DEIsDetecting(env) || objectId == KX_OBJ_NONE;
  DrawEnvCallbacks callbacks{};
  if (!declined) DEGetCallbacks(env, &callbacks);
  if (declined ||
      (callbacks.detNodeFilter &&
       callbacks.detNodeFilter(env, kind, static_cast<uint16_t>(objectId), static_cast<uint16_t>(series),
                               static_cast<uint16_t>(group), extraSize, extra, area, line, font, shape,
                               callbacks.filterData) == 0)) {
    release(block);
    return {0, 0};
  }
  if (extraSize > KX_MAX_NODE_EXTRA_SIZE) return {E00_RANGE_ERROR, 0};
  if (extraSize > 0 && !extra) return {E00_INVALID_NULL_ARG, 0};
  if (!target.slot) {
    release(block);
    return {0, 0};
  }
  try {
    if (!*target.slot) *target.slot = makeOwned<DetList>(target.graph).release();
    DetNode node{};
    node.kind = static_cast<int16_t>(kind);
    node.objectID = static_cast<uint16_t>(objectId);
    node.seriesID = series;
    node.groupID = group;
    node.area = const_cast<AreaInst*>(recorded(area, target.recordedArea));
    node.line = const_cast<LineInst*>(recorded(line, target.recordedLine));
    node.font = const_cast<FontInst*>(recorded(font, target.recordedFont));
    if (!prepareShape(env, node, shape, line)) return {E00_INVALID_NULL_ARG, 0};
    const uint32_t bytes = [&] {
      try {
        return (*target.slot)
            ->push(node, {static_cast<const std::byte*>(extra), extraSize},
                   inkOf(kind, area, line, font, target.hitArea), target.clip);
      } catch (...) {
        if (kind == KX_NODE_LINE) FreePolyHandle(node.shape.line.outline);
        if (kind == KX_NODE_POLYLINE) FreePolyHandle(node.shape.polygon);
        throw;
      }
    }();
    countDetNodes(1, bytes + pointBytes(node));
    const uint32_t offset = (*target.slot)->header().head;
    if (kind == KX_NODE_POLYLINE) (*target.slot)->keepCentreline(offset, block.polygon);
    return {0, offset};
  } catch (const std::bad_alloc&) {
    return {E00_MEM_ERROR, 0};
  }
}

}  // namespace kx

using namespace kx;

DetList* AllocDetListHandle(void) try {
  return makeOwned<DetList>().release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

void FreeDetListHandle(DetList** slot) {
  if (!slot || !*slot) return;
  Owned<DetList> list(std::exchange(*slot, nullptr));
}

KxResult InsertDetNode(DrawEnv* env, uint16_t kind, int16_t objectId, int16_t series, int16_t group,
                       uint16_t extraSize, const void* extra, const AreaInst* area, const LineInst* line,
                       const FontInst* font, const void* shape) {
  return insertDetNode(env, kind, objectId, series, group, extraSize, extra, area, line, font, shape).result;
}

void FreeDetNode(const DetNodeRef* ref) {
  if (LockDetNodeRef(ref)) ref->list->remove(ref->offset);
}

uint16_t GetDetNodeObjectID(const DetNode* node) { return node ? node->objectID : 0; }

DetNode* LockDetNodeRef(const DetNodeRef* ref) {
  if (!ref || ref->offset == 0 || !isLiveList(ref->list)) return nullptr;
  if (ref->generation != 0 && ref->generation != ref->list->generation()) return nullptr;
  return ref->list->find(ref->offset);
}

KxResult UnlockDetNodeRef(const DetNodeRef* ref) {
  return ref && ref->offset != 0 ? 0 : EDR_INVALID_DETNODEREF;
}

DetNode* MakeDetNodePtr(DetList* list, uint32_t offset) {
  DetList* live = liveList(list);
  return live ? live->find(offset) : nullptr;
}

uint32_t MakeDetNodeOffset(DetList* list, const DetNode* node) {
  DetList* live = liveList(list);
  return live ? live->offsetOf(node) : 0;
}

DetNode* ScanDetList(DrawEnv* env, DetList* list, const Point* point) {
  DetList* live = liveList(list);
  return live && point ? scanAfter(env, *live, nullptr, *point) : nullptr;
}

DetNode* ScanNextDetList(DrawEnv* env, DetList* list, const Point* point, const DetNode* after) {
  DetList* live = liveList(list);
  if (!live || !point) return nullptr;
  if (!after) return scanAfter(env, *live, nullptr, *point);
  return live->offsetOf(after) ? scanAfter(env, *live, after, *point) : nullptr;
}

DetNode* MatchDetNode(DetList* list, uint16_t objectId, int16_t series, int16_t group, int16_t) {
  DetList* live = liveList(list);
  return live ? matchFrom(*live, live->header().head, objectId, series, group) : nullptr;
}

DetNode* MatchNextDetNode(DetList* list, uint32_t offset, uint16_t objectId, int16_t series, int16_t group,
                          int16_t) {
  DetList* live = liveList(list);
  return live && live->find(offset) ? matchFrom(*live, offset, objectId, series, group) : nullptr;
}

KxResult XorDetNode(DrawEnv* env, const DetNode* node) {
  if (!node) return EDR_INVALID_DETNODEPTR;
  LineInst pen = kBlankLook<LineInst>;
  pen.color.colorIndex = KX_COLOR_INDEX_BLACK;
  pen.color.opacity = KX_OPAQUE_ALPHA;
  pen.width = static_cast<uint16_t>(dvScaleHeight(env, 3));
  pen.color.red = pen.color.green = pen.color.blue = kFullChannel;
  pen.dashStyle = 0;
  outlineNode(env, *node, pen);
  pen.color.red = pen.color.green = pen.color.blue = 0;
  pen.dashStyle = 1;
  return outlineNode(env, *node, pen);
}

KxResult XorDetNodeRef(DrawEnv* env, const DetNodeRef* ref) {
  const DetNode* node = LockDetNodeRef(ref);
  if (!node) return EDR_INVALID_DETNODEREF;
  XorDetNode(env, node);
  return 0;
}
