// The shape slots: lines, rectangles, ellipses and polygons, and the clip rectangle.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "draw/bitmap/canvas/copy.h"
#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/canvas/polygon_scanner.h"
#include "draw/bitmap/canvas/spans.h"
#include "draw/bitmap/colours.h"
#include "draw/bitmap/line_ends.h"
#include "draw/bitmap/paint.h"
#include "draw/bitmap/paths.h"
#include "draw/generic/scratch_array.h"
#include "graph/graph.h"
#include "graph/instances.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/geometry.h"
#include "runtime/geometry/outlines.h"
#include "runtime/geometry/shapes.h"

namespace kx {
namespace {

// Draws in three ways: rectangles and polygons become small shape objects handed to paintShape,
// arcs and rounded rectangles become paths for bmpPaintPath, and lines go to the canvas segment by
// segment. Slots that paint by themselves first call bmpBeginPrimitive and return its answer when
// it gives them nothing to draw on. The bends of wide lines are closed by joins, and one walk over
// the points serves both to paint them and to ask whether a pixel is inked. Shadows go down before
// the shape that casts them, and the clip slots convert between virtual units and pixels.
class RectShape final : public ShapeOps {
 public:
  explicit RectShape(const Rect& rect) : rect_(rect) {}

  Rect bounds() const override { return rect_; }
  void fill(pxImage& canvas, pxColor color) const override {
    pxImageFilledRectangle(canvas, rect_.left, rect_.top, rect_.right, rect_.bottom, color);
  }
  void blend(pxImage& canvas, pxColor color, int opacity) const override {
    pxImageFilledRectangleBlend(canvas, rect_.left, rect_.top, rect_.right, rect_.bottom, color, opacity);
  }
  void outline(pxImage& canvas, pxColor color) const override {
    pxImageRectangle(canvas, rect_.left, rect_.top, rect_.right, rect_.bottom, color);
  }
  // A picture that is not tiled is stretched over the rectangle.
  bool paintsPicture(DrawEnv& env, BitmapDevice& device, const AreaInst& area) const override {
    const EffectEntry* entry = effectOf(area.color);
    // False says that no picture was painted: the area has no effect, the effect is not a
    // stretched one, or, below, the picture did not load.
    if (!entry || !bmpStretchesPicture(*entry)) return false;
    bmpLoadFillPicture(env, device, *entry);
    const pxImage* picture = device.pictureCanvas.get();
    if (!picture) return false;
    // The right and bottom edges belong to the rectangle, hence the + 1: one from 10 to 19 covers
    // ten pixels, though its width is 9.
    pxImageCopyResized(*device.raster(), *picture, rect_.left, rect_.top, 0, 0, widthOf(rect_) + 1,
                       heightOf(rect_) + 1, picture->sx, picture->sy);
    return true;
  }

 private:
  Rect rect_;
};

class PolygonShape final : public ShapeOps {
 public:
  PolygonShape(std::span<const pxPoint> points, bool antialias) : points_(points), antialias_(antialias) {}

  Rect bounds() const override { return bmpPolygonBounds(points_); }
  void fill(pxImage& canvas, pxColor color) const override {
    if (antialias_) {
      pxImageFilledPolygonAA(canvas, points_, color);
    } else {
      pxImageFilledPolygon(canvas, points_, color);
    }
  }
  void blend(pxImage& canvas, pxColor color, int opacity) const override {
    pxImageFilledPolygonBlend(canvas, points_, color, opacity);
  }
  void outline(pxImage& canvas, pxColor color) const override { pxImagePolygon(canvas, points_, color); }

 private:
  // A view only, so the array behind it must outlive the shape.
  std::span<const pxPoint> points_;
  bool antialias_;
};

// Puts the corners in order, so that left <= right and top <= bottom: {30, 5, 10, 20} becomes {10,
// 5, 30, 20}. The radius limits of the rounded rectangle rely on that.
Rect normalised(const Rect& rect) {
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
          std::max(rect.top, rect.bottom)};
}

Point devicePoint(const DrawEnv& env, int16_t x, int16_t y) { return env.toDevice()(Point{x, y}); }

// A shadow of the rectangle's own, drawn before it at the shadow's opacity; one without an opacity opaque.
// The front-end leaves a rectangle's shadow to this device.
void drawRectShadow(DrawEnv& env, const Primitive& primitive, const AreaInst& area, const Rect& rect) {
  const DropShadowInst& shadow = area.shadow;
  if (!hasShadow(shadow)) return;
  // Opposite edges get the same shift, so the shadow keeps the rectangle's size.
  const int dx = vdScaleWidth(&env, shadow.offsetX), dy = vdScaleHeight(&env, shadow.offsetY);
  pxImage& canvas = *primitive.canvas;
  const pxColor color = bmpObtainColor(canvas, shadow.red, shadow.green, shadow.blue);
  const Rect moved{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
  if (shadow.opacity == 0 || shadow.opacity >= KX_OPAQUE_ALPHA) {
    pxImageFilledRectangle(canvas, moved.left, moved.top, moved.right, moved.bottom, color);
  } else {
    pxImageFilledRectangleBlend(canvas, moved.left, moved.top, moved.right, moved.bottom, color,
                                shadow.opacity);
  }
}

// Takes a rectangle that is already in pixels, with its corners in any order, and paints the
// shadow first so that the shape covers it.
Result DrawBmpRect(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect& pixels,
                   uint16_t object) {
  const Primitive primitive = bmpBeginPrimitive(env, area, line, object);
  if (!primitive) return primitive.answer;
  const Rect rect = normalised(pixels);
  if (area) drawRectShadow(*env, primitive, *area, rect);
  paintShape(*env, primitive, area, line, RectShape(rect));
  return E00_OK;
}

// Beyond this ratio of a mitre's length to the line's width a mitre join is bevelled, as cairo does by
// default.
constexpr double kMitreLimit = 10;

// The join of a wide line at the vertex `at` between the way in and the way out, as its style asks: a disc
// of the line's width, or the wedge between the two segments' outer corners, bevelled or mitred.
struct JoinShape {
  bool disc = false;
  std::array<pxPoint, 4> wedge{};
  // Is 3 for a bevel and 4 for a mitre. Users must pass on just that many points, as a bevel's
  // fourth entry is filler that repeats the vertex.
  size_t corners = 0;  // of the wedge; none when the segments go on in one line
};
// Example with width 4 and the way (0,0), (10,0), (10,10): the bevel is (10,0), (10,-2), (12,0),
// and a mitre adds its tip (12,-2) between the last two.
JoinShape joinShape(pxPoint from, pxPoint at, pxPoint to, int width, int join) {
  JoinShape shape;
  // Any style that is neither mitre nor bevel gets a disc, so other values fall back to a round
  // join.
  if (join != KX_JOIN_MITER && join != KX_JOIN_BEVEL) {
    shape.disc = true;
    return shape;
  }
  const double inX = at.x - from.x, inY = at.y - from.y, outX = to.x - at.x, outY = to.y - at.y;
  const double inLength = std::hypot(inX, inY), outLength = std::hypot(outX, outY);
  const double turn = inX * outY - inY * outX;
  // Straight on, straight back and a repeated point all give 0. Returning here also keeps the
  // divisions by inLength and outLength from meeting a zero.
  if (turn == 0) return shape;
  // The normals on the outside of the bend, half the width long.
  const double side = (turn > 0 ? -1.0 : 1.0) * width / 2.0;
  // Each normal is its segment's direction turned by a quarter. In the example turn is 100 and
  // side -2, so the normals are (0,-2) and (2,0).
  const double n1x = -inY / inLength * side, n1y = inX / inLength * side;
  const double n2x = -outY / outLength * side, n2y = outX / outLength * side;
  const auto pixel = [&](double dx, double dy) {
    return pxPoint{static_cast<int>(std::lround(at.x + dx)), static_cast<int>(std::lround(at.y + dy))};
  };
  shape.wedge = {at, pixel(n1x, n1y), pixel(n2x, n2y), at};
  shape.corners = 3;
  if (join == KX_JOIN_MITER) {
    // The mitre's tip lies along the bisector of the two normals, 1 / cos(half the turn) half-widths out.
    const double cosTurn = (inX * outX + inY * outY) / (inLength * outLength);
    // The half-angle formula gives the cosine of half the turn; the clamp to 0 keeps rounding on a
    // near reversal from handing sqrt a negative number.
    const double halfCos = std::sqrt(std::max((1 + cosTurn) / 2, 0.0));
    // The limit of 10 admits a halfCos down to 0.1, a turn of about 168 degrees; sharper bends
    // keep the bevel. Testing for 0 first avoids the division.
    if (halfCos > 0 && 1 / halfCos <= kMitreLimit) {
      const double bx = n1x + n2x, by = n1y + n2y, b = std::hypot(bx, by);
      const double reach = width / 2.0 / halfCos;
      // The second outer corner moves to the end before the tip takes its place, which keeps the
      // corners in order round the wedge.
      shape.wedge[3] = shape.wedge[2];
      shape.wedge[2] = pixel(bx / b * reach, by / b * reach);
      shape.corners = 4;
    }
  }
  return shape;
}

// Calls visit(vertex, shape) for the join at each inner vertex, leaving out points that repeat the one
// before.
template <class Visit>
void forEachJoin(std::span<const pxPoint> points, int width, int join, Visit visit) {
  // Index of the last distinct point, where the next join's way in starts. For A, A, B, B, C the
  // walk visits one join, at B, between A and C.
  size_t previous = 0;
  // Written as i + 1 < size because size - 1 would wrap round on an empty list. The first and last
  // points get no join, even where they coincide.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    if (points[i].x == points[previous].x && points[i].y == points[previous].y) continue;
    size_t next = i + 1;
    while (next < points.size() && points[next].x == points[i].x && points[next].y == points[i].y) ++next;
    // Only repeats of this vertex are left, so there is no way out and no further join.
    if (next == points.size()) break;
    if (visit(points[i], joinShape(points[previous], points[i], points[next], width, join))) return;
    previous = i;
  }
}

}  // namespace

bool bmpFillsJoins(int width, int join) { return width >= (join == KX_JOIN_MITER ? 2 : 3); }

// Does not check the width; DevBmp_DrawPolyline asks bmpFillsJoins first. The discs and wedges
// must stay the same as those tested in bmpJoinsInk, or the pixel test would disagree with the
// drawing.
void bmpFillJoins(pxImage& canvas, std::span<const pxPoint> points, int width, int join, pxColor color) {
  forEachJoin(points, width, join, [&](pxPoint at, const JoinShape& shape) {
    if (shape.disc) {
      pxImageFilledArc(canvas, at.x, at.y, width, width, 0, kFullTurn, color);
    } else if (shape.corners > 0) {
      pxImageFilledPolygon(canvas, std::span<const pxPoint>(shape.wedge.data(), shape.corners), color);
    }
    return false;
  });
}

bool bmpJoinsInk(std::span<const pxPoint> points, int width, int join, Point pixel) {
  const int lines = std::numeric_limits<int>::max();  // the joins inside the canvas
  bool inked = false;
  forEachJoin(points, width, join, [&](pxPoint at, const JoinShape& shape) {
    if (shape.disc) {
      inked = bmpEndDiscInks(Point{at.x, at.y}, width, lines, pixel);
    } else if (shape.corners > 0) {
      inked = pxPolygonInks(std::span<const pxPoint>(shape.wedge.data(), shape.corners), lines, pixel.x,
                            pixel.y, kOpaqueFillScan);
    }
    // Stopping at the first hit keeps a later join from overwriting the true in inked.
    return inked;
  });
  return inked;
}

namespace {

// Points in pixels; none for a null list or a count below 1.
ScratchArray<pxPoint> devicePoints(const DrawEnv& env, int16_t count, const Point16* points) {
  const Mapping toDevice = env.toDevice();
  return ScratchArray<pxPoint>(passedSpan(points, count),
                               [&](Point16 point) { return toDevice(toPoint(point)); });
}

// A rectangle of pixels with its corners rounded by quarter ellipses of the given radii, as a path.
std::array<PathElement, 5> roundedOutline(const Rect& rect, double rx, double ry) {
  // Centres of the corner ellipses: for {0, 0, 100, 50} and radii of 10 they lie at x 10 and 90, y
  // 10 and 40. Radii above half a side would make them cross, so the caller limits them first.
  const double left = rect.left + rx, right = rect.right - rx, top = rect.top + ry, bottom = rect.bottom - ry;
  const auto corner = [&](double x, double y, double from) {
    PathElement arc{.kind = KX_PATH_ARC};
    arc.data.arc = {{x, y}, rx, ry, from, from + 90};
    return arc;
  };
  // Clockwise order makes each arc start on the side where the one before ended: in the example
  // the first ends at (100,10) and the second starts at (100,40).
  return {corner(right, top, 270), corner(right, bottom, 0), corner(left, bottom, 90), corner(left, top, 180),
          PathElement{.kind = KX_PATH_CLOSE}};
}

}  // namespace

// Only a square cap moves the ends; a round one asks for discs instead, from three pixels of width
// on.
BitmapLineEnds bmpLineEnds(Point from, Point to, int width, int cap) {
  if (width <= 1) return {from, to};
  if (cap == KX_CAP_ROUND) return {from, to, width > 2};
  if (cap != KX_CAP_SQUARE) return {from, to};
  const double dx = to.x - from.x, dy = to.y - from.y;
  // A line of no length would divide by zero; with 1 in its place and dx and dy both 0, the offset
  // is 0 and the ends stay put.
  const double length = dx == 0 && dy == 0 ? 1.0 : std::sqrt(dx * dx + dy * dy);
  const double factor = width / 2.0 / length;
  // From (0,0) to (30,40) at width 10, factor is 5 / 50 = 0.1 and the offset (3,4), so the line
  // runs from (-3,-4) to (33,44).
  const auto ox = static_cast<int32_t>(std::trunc(factor * dx)),
             oy = static_cast<int32_t>(std::trunc(factor * dy));
  return {{from.x - ox, from.y - oy}, {to.x + ox, to.y + oy}};
}

// Gives the rim of an ellipse in device units as whole pixels. The caller owns the block, and
// count is 0 whenever null comes back.
OwnedBlock<Point> bmpEllipseCorners(const DrawEnv& env, const fSliceInfo& ellipse, size_t& count) {
  count = 0;
  uint16_t made = 0;
  const OwnedBlock<fPoint2D> outline(AllocSlicefPoints(&env, &ellipse, &made));
  if (!outline || made < 2) return nullptr;
  // Below the stepped radius the outline ends in the centre and a copy of its first point, which takes the
  // centre's place; from it on the centre is the last point, and goes: the rim alone is drawn and filled, as
  // the other devices draw it, with no radius to its first point.
  if (ellipse.outer.radiusX < kSmallestSteppedRadius) outline.get()[made - 2] = outline.get()[made - 1];
  int16_t kept = wrap16(made - 1);
  OwnedBlock<Point> points(SlicefPointsToPoints(&env, &ellipse, &kept, outline.get()));
  if (points) count = static_cast<size_t>(std::max<int16_t>(kept, 0));
  return points;
}

Point bmpEllipseCornerAt(const fSliceInfo& ellipse, int degrees) {
  // The second remainder folds negative angles into range: -90 gives -90 + 360 = 270, and 450
  // gives 90.
  const int degreesInTurn = (degrees % kFullTurn + kFullTurn) % kFullTurn;
  return pointOnPixelAbout(ellipse.outer, slicefRimPoint(ellipse.outer, degreesInTurn));
}

// Asks about the same full disc that DevBmp_DrawLine paints at a round end, with the line's width
// as its diameter.
bool bmpEndDiscInks(Point end, int width, int lines, Point pixel) {
  return pxImageFilledArcInks(end.x, end.y, width, width, 0, kFullTurn, lines, pixel.x, pixel.y);
}

pxStyledFill bmpEndDiscInks(Point end, int width, int lines, const Rect& within, const pxStyleRuns& style,
                            uint64_t entry, Point pixel) {
  return pxImageStyledFilledArcInks(end.x, end.y, width, width, 0, kFullTurn, lines, within, style, entry,
                                    pixel.x, pixel.y);
}

}  // namespace kx

using namespace kx;

KxResult DevBmp_DrawLine(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         uint16_t object, int16_t, int16_t, const void*, uint16_t) try {
  if (!bitmapOf(env)) return E00_FATAL_ERROR;
  if (!line) return E00_INVALID_NULL_ARG;
  const Primitive primitive = bmpBeginPrimitive(env, nullptr, line, object);
  if (!primitive) return primitive.answer;
  const Point from = devicePoint(*env, x1, y1), to = devicePoint(*env, x2, y2);
  const int width = bmpLinePixels(*env, line->width);
  // Any answer but 1 means that nothing is drawn, yet the slot reports success. The call must come
  // before lineColor is read.
  if (DevBmp_SetLineColours(env, line) != 1) return E00_OK;
  pxImage& canvas = *primitive.canvas;
  const pxColor color = primitive.device->lineColor;
  const BitmapLineEnds ends = bmpLineEnds(from, to, width, capOf(*line));
  if (ends.discs) {
    pxImageFilledArc(canvas, from.x, from.y, width, width, 0, kFullTurn, color);
    pxImageFilledArc(canvas, to.x, to.y, width, width, 0, kFullTurn, color);
  }
  pxImageLine(canvas, ends.from.x, ends.from.y, ends.to.x, ends.to.y, color);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DevBmp_DrawPolyline(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst*,
                             int16_t count, const Point16* points, uint16_t object, int16_t, int16_t,
                             const void*, uint16_t) try {
  if (!bitmapOf(env)) return E00_FATAL_ERROR;
  if (!line) return E00_INVALID_NULL_ARG;
  const Primitive primitive = bmpBeginPrimitive(env, area, line, object);
  if (!primitive || DevBmp_SetLineColours(env, line) != 1) return primitive.answer;
  const ScratchArray<pxPoint> pixels = devicePoints(*env, count, points);
  const pxColor color = primitive.device->lineColor;
  // The dash pattern runs on from one segment to the next.
  for (size_t i = 1; i < pixels.size(); ++i) {
    pxImageLine(*primitive.canvas, pixels[i - 1].x, pixels[i - 1].y, pixels[i].x, pixels[i].y, color);
  }
  // A solid line fills its joins, which its segments' square-cut ends leave open on the outside of each bend:
  // mitres from two pixels wide on, whose tips reach well past the line, round joins and bevels from three,
  // as its round ends.
  const int width = bmpLinePixels(*env, line->width), join = joinOf(*line);
  // A line in pxStyled has a dash pattern, whose gaps a filled join would cover.
  if (bmpFillsJoins(width, join) && color != pxStyled)
    bmpFillJoins(*primitive.canvas, pixels, width, join, color);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// The rim of the slice that the points bound, counter-clockwise from the start point, without its sides.
KxResult DevBmp_DrawArc(DrawEnv* env, const LineInst* line, const Rect* box, const Point* start,
                        const Point* end, uint16_t object, int16_t, int16_t, const void*, uint16_t) try {
  if (!bitmapOf(env)) return E00_FATAL_ERROR;
  if (!box || !start || !end) return E00_INVALID_NULL_ARG;
  if (box->left == box->right || box->top == box->bottom) return E00_OK;
  SliceInfo whole;
  if (CalcSliceInfo(&whole, box, start, end, KX_SLICE_NO_HOLE) != E00_OK) return E00_OK;
  fSliceInfo slice;
  // The slice is computed in virtual units, copied to floating point and only then scaled, so the
  // arc keeps fractions of a pixel.
  ifSlice(&slice, &whole);
  vdfSlice(env, &slice);
  // The device's angles grow clockwise.
  PathElement arc{.kind = KX_PATH_ARC_REVERSED};
  // Slice angles grow counter-clockwise, so both change sign: a quarter from 0 to 90 becomes 0 to
  // -90, from the right of the ellipse to its top.
  arc.data.arc = {{slice.outer.centerX, slice.outer.centerY},
                  slice.outer.radiusX,
                  slice.outer.radiusY,
                  -static_cast<double>(slice.startAngle),
                  -static_cast<double>(slice.endAngle)};
  return bmpPaintPath(env, nullptr, line, {&arc, 1}, object);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// The corners arrive in pixels and pass through unconverted, unlike those of the line, ellipse and
// polygon slots.
KxResult DevBmp_DrawRect(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left, int16_t top,
                         int16_t right, int16_t bottom, uint16_t object, int16_t, int16_t, const void*,
                         uint16_t) {
  return DrawBmpRect(env, area, line, {left, top, right, bottom}, object);
}

// Its callers give the box in virtual units and the corners' radii in pixels.
KxResult DevBmp_DrawRoundedRect(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                                uint16_t cornerWidth, uint16_t cornerHeight, uint16_t object, int16_t,
                                int16_t, const void*, uint16_t) try {
  if (!bitmapOf(env)) return E00_FATAL_ERROR;
  if (!box) return E00_INVALID_NULL_ARG;
  Rect pixels;
  vSetRect(env, &pixels, wrap16(box->left), wrap16(box->top), wrap16(box->right), wrap16(box->bottom));
  vdRect(env, &pixels);
  const Rect rect = normalised(pixels);
  // Half a side is the most a radius can be before opposite corners overlap: 30 on a rectangle 40
  // wide becomes 20.
  const double rx = std::min<double>(cornerWidth, widthOf(rect) / 2.0),
               ry = std::min<double>(cornerHeight, heightOf(rect) / 2.0);
  // DrawBmpRect begins its own primitive and draws its own shadow, so this way out has to come
  // before either is done here.
  if (rx < 1 || ry < 1) return DrawBmpRect(env, area, line, rect, object);
  const Primitive primitive = bmpBeginPrimitive(env, area, line, object);
  if (!primitive) return primitive.answer;
  const auto outline = roundedOutline(rect, rx, ry);
  if (area && hasShadow(area->shadow)) {
    const int dx = vdScaleWidth(env, area->shadow.offsetX), dy = vdScaleHeight(env, area->shadow.offsetY);
    const auto shadow =
        roundedOutline({rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy}, rx, ry);
    // A copy takes the shadow's colour, so the caller's area stays as it is. Pattern and shadow
    // are cleared to leave a plain fill that casts no shadow of its own.
    AreaInst dark = *area;
    dark.color = {.kind = KX_COLOR_PLAIN,
                  .colorIndex = KX_COLOR_INDEX_DIRECT,
                  .red = area->shadow.red,
                  .green = area->shadow.green,
                  .blue = area->shadow.blue,
                  .opacity = KX_OPAQUE_ALPHA};
    dark.pattern = 0;
    dark.shadow = {};
    KX_TRY(bmpPaintPath(env, &dark, nullptr, shadow, object));
  }
  return bmpPaintPath(env, area, line, outline, object);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DevBmp_DrawEllipse(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                            int16_t top, int16_t right, int16_t bottom, uint16_t object, int16_t, int16_t,
                            const void*, uint16_t) try {
  const Primitive primitive = bmpBeginPrimitive(env, area, line, object);
  if (!primitive) return primitive.answer;
  Rect box;
  vSetRect(env, &box, left, top, right, bottom);
  SliceInfo slice;
  if (CalcSliceInfoEllipse(&slice, &box) != E00_OK) return E00_OK;
  // The floating-point copy must be taken before vdSlice scales the integer slice in place; taken
  // after, vdfSlice would scale it a second time.
  fSliceInfo real;
  ifSlice(&real, &slice);
  vdfSlice(env, &real);
  vdSlice(env, &slice);
  if (primitive.device->antialias) {
    bmpFillEllipseAA(*env, primitive, area, line, real, slice.outer.rect);
    return E00_OK;
  }
  size_t count = 0;
  const OwnedBlock<Point> points = bmpEllipseCorners(*env, real, count);
  if (!points) return E00_OK;
  bmpFillOutline(*env, primitive, area, line, real, {points.get(), count});
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DevBmp_DrawPolygon(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst*,
                            int16_t count, const Point16* points, uint16_t object, int16_t, int16_t,
                            const void*, uint16_t, uint16_t) try {
  const Primitive primitive = bmpBeginPrimitive(env, area, line, object);
  if (!primitive) return primitive.answer;
  const ScratchArray<pxPoint> pixels = devicePoints(*env, count, points);
  // The shape only looks at pixels, which lives until the slot returns.
  paintShape(*env, primitive, area, line, PolygonShape(pixels, primitive.device->antialias != 0));
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DevBmp_GetClipRect(DrawEnv* env, Rect* clip) {
  const BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  if (!clip) return E00_INVALID_NULL_ARG;
  // On a canvas that is not a raster the caller's rectangle is left untouched, and the answer is
  // still success.
  if (device->canvasKind != CanvasKind::raster) return E00_OK;
  const pxImage* canvas = device->raster();
  if (!canvas) return E00_INVALID_NULL_ARG;
  *clip = pxImageGetClip(*canvas);
  dvRect(env, clip);
  return E00_OK;
}

KxResult DevBmp_SetClipRect(DrawEnv* env, const Rect* clip) {
  BitmapDevice* device = bitmapOf(env);
  pxImage* canvas = device ? device->raster() : nullptr;
  if (!canvas) return E00_OK;
  // An earlier clip path is lifted first, so the new rectangle replaces it. A null clip then
  // leaves the whole canvas open.
  bmpLiftClipPath(*device);
  Rect pixels{0, 0, canvas->sx - 1, canvas->sy - 1};
  if (clip) {
    Rect converted = *clip;
    vdRect(env, &converted);
    // Cuts the rectangle to the canvas, whose last column is sx - 1: -5 to 700 on a canvas 640
    // wide becomes 0 to 639.
    pixels = {std::max(converted.left, 0), std::max(converted.top, 0),
              std::min(converted.right, pixels.right), std::min(converted.bottom, pixels.bottom)};
  }
  pxImageSetClip(*canvas, pixels.left, pixels.top, pixels.right, pixels.bottom);
  return E00_OK;
}
