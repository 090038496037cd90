// The bounds of annotations and the reshaping into a new rectangle.
#include "annotate/geometry.h"

#include <algorithm>

#include "annotate/nodes.h"
#include "draw/arrow_outline.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Grows `rect` (y upwards) to hold the point.
void enclose(Rect& rect, Point16 point) {
  // The explicit int32_t is needed because the rectangle holds 32-bit edges and the point 16-bit
  // ones, and std::min and std::max deduce a single type.
  rect.left = std::min<int32_t>(rect.left, point.x);
  rect.right = std::max<int32_t>(rect.right, point.x);
  rect.top = std::max<int32_t>(rect.top, point.y);
  rect.bottom = std::min<int32_t>(rect.bottom, point.y);
}

// The drawing code narrows an arrow's ends with the same wrap16, so the bounds are worked out from
// the coordinates that are drawn.
Point16 point16(Point point) { return {wrap16(point.x), wrap16(point.y)}; }

}  // namespace

// Recomputes the rectangle from the ends and head measures, so it must run again after any of them
// changes. SetAnodeRect does so once it has moved the ends.
void CalcArrowOutline(anode* annotation) {
  if (!annotation) return;
  const AnodeArrow& a = annotation->arrow;
  const ArrowOutline o =
      arrowOutline(point16(annotation->ptStart), point16(annotation->ptEnd),
                   {a.headLength, static_cast<double>(a.headHalfWidth), static_cast<double>(a.headOffset),
                    static_cast<double>(a.shaftHalfWidthHead), static_cast<double>(a.tailNotch),
                    static_cast<double>(a.shaftHalfWidthTail)});
  // Starting at the tip, a real corner, keeps the origin out of the bounds; an all-zero start
  // would stretch them to include it.
  Rect rect{o.tip.x, o.tip.y, o.tip.x, o.tip.y};
  for (const Point16 corner :
       {o.base, o.headRight, o.headLeft, o.neck, o.neckRight, o.neckLeft, o.tailRight, o.tailLeft, o.notch})
    enclose(rect, corner);
  annotation->rect = rect;
}

// Orders the two ends into a rectangle and grows it by half of boundsWidth. A line from (100, 500)
// to (300, 200) with width 40 gets left 80, top 520, right 320, bottom 180.
void CalcLineAnodeBounds(anode* annotation) {
  if (!annotation) return;
  const Point s = annotation->ptStart, e = annotation->ptEnd;
  Rect rect{s.x, s.y, e.x, e.y};
  // The edges must be in order before growing; on reversed ones the margin would shrink the
  // rectangle.
  if (rect.top < rect.bottom) std::swap(rect.top, rect.bottom);
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  // Halved as an integer, so 41 gives 20. The 64-bit type also lets the sums below pass the 32-bit
  // range before they are saturated.
  const int64_t half = annotation->line.boundsWidth / 2;
  const auto edge = [](int64_t value) {
    return saturate<int32_t>(value);
  };  // Far ones stop at the range's ends.
  annotation->rect = {edge(rect.left - half), edge(rect.top + half), edge(rect.right + half),
                      edge(rect.bottom - half)};
}

void CalcPolyAnodeBounds(anode* annotation) {
  const PolyBlock* block = annotation ? pointBlockOf(*annotation) : nullptr;
  if (!block) return;
  const auto points = pointsOf(*block);
  // The seed reads points[0] and the loop skips it with subspan(1), so both need at least one
  // point. Without points the old rectangle stays.
  if (points.empty()) return;
  Rect rect{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points.subspan(1)) {
    rect.left = std::min(rect.left, p.x);
    rect.right = std::max(rect.right, p.x);
    rect.top = std::max(rect.top, p.y);
    rect.bottom = std::min(rect.bottom, p.y);
  }
  annotation->rect = rect;
}

void GetAnodeTextRect(const anode* annotation, Rect* rect) {
  if (!annotation || !rect) return;
  const Rect r = annotation->rect;
  const AnodeText& text = annotation->text;
  const Box m = text.margins;
  // Edges are found in 64 bits; far ones stop at the ends of the coordinates' range.
  const auto inset = [rect](int64_t left, int64_t top, int64_t right, int64_t bottom) {
    *rect = {saturate<int32_t>(left), saturate<int32_t>(top), saturate<int32_t>(right),
             saturate<int32_t>(bottom)};
  };
  // Depth counts on all four sides of a double text box, but only on the right and bottom of a 3D
  // one. With right 1000, bottom 0, margins of 50 and depth 100, the 3D text area ends at right
  // 850 and bottom 150.
  const int64_t depth = text.frameDepth;
  switch (annotation->nodeType) {
    case KX_NODE_BALLOON: {
      const int64_t width = std::abs(int64_t{r.right} - r.left), height = std::abs(int64_t{r.top} - r.bottom);
      // The body keeps the rectangle's top left corner and takes a percentage of each side. For
      // left 0, top 1000, right 2000, bottom 0, with 50% width and 60% height, the body ends at
      // right 1000 and bottom 400; margins of 100 then give left 100, top 900, right 900, bottom
      // 500.
      const int64_t bodyBottom = r.top - roundTo<int64_t>(double(height) * text.balloonHeightPct / 100.0);
      const int64_t bodyRight = r.left + roundTo<int64_t>(double(width) * text.balloonWidthPct / 100.0);
      inset(int64_t{r.left} + m.left, int64_t{r.top} - m.top, bodyRight - m.right, bodyBottom + m.bottom);
      return;
    }
    case KX_NODE_TEXT_BOX:
    case KX_NODE_TEXT_CHART:
      inset(int64_t{r.left} + m.left, int64_t{r.top} - m.top, int64_t{r.right} - m.right,
            int64_t{r.bottom} + m.bottom);
      return;
    case KX_NODE_DOUBLE_TEXT_BOX:
      inset(int64_t{r.left} + m.left + depth, int64_t{r.top} - m.top - depth,
            int64_t{r.right} - m.right - depth, int64_t{r.bottom} + m.bottom + depth);
      return;
    case KX_NODE_3D_TEXT_BOX:
      inset(int64_t{r.left} + m.left, int64_t{r.top} - m.top, int64_t{r.right} - m.right - depth,
            int64_t{r.bottom} + m.bottom + depth);
      return;
    default: *rect = r;
  }
}

// Scales the point's offset from the left and top edges. Mapping left 100, right 300 onto left 0,
// right 400 doubles offsets, so x 150 becomes 100. Spans are signed: a target with its sides
// reversed mirrors the point.
Point mapPointBetween(const Rect& from, const Rect& to, Point point) {
  const auto factor = [](int64_t toSpan, int64_t fromSpan) {
    // A source without extent has no ratio to take, so offsets are kept unscaled.
    return fromSpan == 0 ? 1.0 : static_cast<double>(toSpan) / static_cast<double>(fromSpan);
  };
  const double sx = factor(int64_t{to.right} - to.left, int64_t{from.right} - from.left);
  const double sy = factor(int64_t{to.bottom} - to.top, int64_t{from.bottom} - from.top);
  // Far corners stop at the ends of the coordinates' range.
  const auto onto = [](int32_t start, double scale, double offset) {
    return saturate<int32_t>(int64_t{start} + roundTo<int64_t>(scale * offset));
  };
  return {onto(to.left, sx, double(point.x) - from.left), onto(to.top, sy, double(point.y) - from.top)};
}

void widenFlatSides(Rect& rect) {
  // At INT32_MIN the step goes up, since subtracting one would overflow.
  const auto beside = [](int32_t at) { return at == INT32_MIN ? at + 1 : at - 1; };
  if (rect.top == rect.bottom) rect.bottom = beside(rect.top);
  if (rect.left == rect.right) rect.right = beside(rect.left);
}

// Flat sides are widened in the caller's own rectangles, so pass copies if they must stay as they
// are.
void MapPointToRect(Rect* from, Rect* to, Point* point) {
  if (!from || !to || !point) return;
  for (Rect* rect : {from, to}) widenFlatSides(*rect);
  *point = mapPointBetween(*from, *to, *point);
}

void SetAnodeRect(GraphPtr, anode* annotation, const Rect* rect) {
  if (!annotation || !rect) return;
  // Both rectangles are copied first: every point must map from the same old bounds, and rect may
  // point into the annotation that is being changed.
  Rect from = annotation->rect;
  Rect to = *rect;
  const auto map = [&](Point& point) {
    Rect a = from, b = to;  // The widening of a flat rectangle is the mapping's own.
    MapPointToRect(&a, &b, &point);
  };
  switch (annotation->nodeType) {
    case KX_NODE_ARROW:
      map(annotation->ptStart);
      map(annotation->ptEnd);
      // Head and shaft measures are not scaled, so the bounds come from the new outline and can
      // differ from the rectangle asked for.
      CalcArrowOutline(annotation);
      return;
    case KX_NODE_LINE:
      map(annotation->ptStart);
      map(annotation->ptEnd);
      // The width is not scaled either. A line from (0, 0) to (100, 0) with boundsWidth 20 spans x
      // -10 to 110; stretched to -10 to 230, its ends land at 10 and 210, and its bounds become 0
      // to 220.
      CalcLineAnodeBounds(annotation);
      return;
    case KX_NODE_FREEHAND:
    case KX_NODE_POLYGON:
    case KX_NODE_POLYLINE: {
      PolyBlock* block = pointBlockOf(*annotation);
      if (!block) return;
      for (Point& point : pointsOf(*block)) map(point);
      // The block keeps bounds of its own. Two opposite corners go through the same mapping as the
      // points, so the block stays consistent with them.
      Point corners[] = {{block->bounds.left, block->bounds.top},
                         {block->bounds.right, block->bounds.bottom}};
      for (Point& corner : corners) map(corner);
      block->bounds = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
      CalcPolyAnodeBounds(annotation);
      return;
    }
    case KX_NODE_WEDGE:
    case KX_NODE_ARC:
      map(annotation->wedge.firstPoint);
      map(annotation->wedge.secondPoint);
      // Drawing pairs the annotation's rectangle with the wedge's points, so both copies of the
      // rectangle and the points have to move together.
      annotation->rect = annotation->wedge.rect = to;
      return;
    case KX_NODE_BALLOON:
    case KX_NODE_ELLIPSE:
    case KX_NODE_RECTANGLE:
    case KX_NODE_TEXT:
    case KX_NODE_TEXT_BOX:
    case KX_NODE_TEXT_CHART:
    case KX_NODE_DOUBLE_TEXT_BOX:
    case KX_NODE_3D_TEXT_BOX:
    // These kinds are placed by the rectangle alone. Margins, frame depth and corner radius keep
    // their size.
    case KX_NODE_ROUNDED_RECTANGLE: annotation->rect = to; return;
    default: return;
  }
}

}  // namespace kx
