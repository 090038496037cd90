// The slice slots: a slice's top, its flat sides, the band under its rim and the wall of its hole.
#include <cmath>
#include <numbers>

#include "draw/bitmap/canvas/arcs/slices.h"
#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/colours.h"
#include "draw/bitmap/paint.h"
#include "draw/bitmap/slices.h"
#include "draw/dispatch.h"
#include "draw/generic/slice_sides.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/geometry.h"
#include "runtime/geometry/slice_holes.h"
#include "runtime/numeric.h"

namespace kx {

// Draws the parts of a pie or ring slice in two ways. The smooth way, for antialiased drawing,
// gives the canvas ellipses, angles and a depth; the plain way traces a polygon of whole pixels.
// Crusts go through deviceCrust, which computes a record in virtual units, scales it and its
// floating-point twin to pixels, and answers false when there is nothing to draw. The outer crust
// and the wall of a hole share that path and differ in the rim they name.
pxDepth obliqueDepth(int depth) {
  // The depth runs off at 45 degrees, to the right and up: 10 gives 7.07, truncated to {7, -7}.
  // Truncating towards zero keeps both parts the same size.
  const double step = depth * std::cos(std::numbers::pi / 4);
  return {static_cast<int>(std::trunc(step)), static_cast<int>(std::trunc(-step))};
}

namespace {

class FaceAAShape final : public ShapeOps {
 public:
  explicit FaceAAShape(const pxSliceFace& face) : face_(face) {}

  Rect bounds() const override { return pxSliceFaceBounds(face_); }
  void fill(pxImage& canvas, pxColor color) const override { pxImageSliceFaceAA(canvas, face_, color); }
  void outline(pxImage& canvas, pxColor color) const override {
    pxImageSliceFaceOutline(canvas, face_, color);
  }
  bool blends() const override { return false; }

 private:
  pxSliceFace face_;
};

// Serves both ways of drawing: with antialias it works from the crust record, without it from the
// outline's points. The bounds come from the crust in either case.
class CrustShape final : public ShapeOps {
 public:
  CrustShape(const pxSliceCrust& crust, std::span<const pxPoint> outline, bool antialias)
      : crust_(crust), points_(outline), antialias_(antialias) {}

  Rect bounds() const override { return pxArcBoundsDepth(crust_.ellipse, crust_.angles, crust_.depth); }
  void fill(pxImage& canvas, pxColor color) const override {
    if (antialias_) {
      pxImageSliceCrustAA(canvas, crust_, color);
    } else {
      pxImageFilledPolygon(canvas, points_, color);
    }
  }
  void outline(pxImage& canvas, pxColor color) const override {
    if (antialias_) {
      pxImageSliceCrustOutline(canvas, crust_, color);
    } else {
      pxImagePolygon(canvas, points_, color);
    }
  }
  // Only the polygon form blends, which is why blend uses points_ without looking at the flag.
  bool blends() const override { return !antialias_; }
  void blend(pxImage& canvas, pxColor color, int opacity) const override {
    pxImageFilledPolygonBlend(canvas, points_, color, opacity);
  }

 private:
  pxSliceCrust crust_;
  // A view of the outline that bmpDrawCrust owns, which has to live as long as the shape.
  std::span<const pxPoint> points_;
  bool antialias_;
};

// The slice in pixels, in both forms; false when it cannot be built.
bool deviceSlice(DrawEnv& env, const SliceArgs& args, SliceInfo& slice, fSliceInfo& real) {
  if (CalcSliceInfo(&slice, args.box, args.start, args.end, args.fillPercent) != E00_OK) return false;
  // The copy to floating point comes before vdSlice scales the integer slice in place, or vdfSlice
  // would scale scaled values.
  ifSlice(&real, &slice);
  vdfSlice(&env, &real);
  vdSlice(&env, &slice);
  return true;
}

// The record ends the wall of a hole at 315 degrees, where the rim of a round pie turns out of sight along
// the oblique depth. On the device a wider ellipse turns later, and the wall runs on to there as far as its
// slice does.
void reachObliqueTurn(const SliceArgs& args, CrustInfo& crust) {
  constexpr int kRoundWallEnd = 315;
  if (crust.rim != KX_RIM_HOLE || crust.depthDirection != KX_DEPTH_OBLIQUE) return;
  if (crust.endAngle != kRoundWallEnd || crust.ellipse.radiusX <= crust.ellipse.radiusY) return;
  if (xPt2Degrees(args.start, args.box) > kRoundWallEnd) return;
  double end = xPt2Degrees(args.end, args.box);
  // An end of 0 degrees is the end of a full turn and has to compare as the largest angle, not the
  // smallest.
  if (end == 0) end = kFullTurn;
  if (end <= kRoundWallEnd) return;
  const double width = crust.ellipse.radiusX, height = crust.ellipse.radiusY;
  // For radii 200 and 100, atan2(100, -200) is 153.4 degrees and the turn 333.4, so a slice ending
  // at 350 gets a wall up to 333. Equal radii would give 135 + 180 = 315, the round case.
  const double turn = kHalfTurn + degreesOf(std::atan2(height, -width));
  crust.endAngle = static_cast<int16_t>(std::lround(std::min(end, turn)));
}

bool sameDirection(const Point* a, const Point* b) { return a->x == b->x && a->y == b->y; }

// The crust slot tests whether its crust can be seen; the ring slot draws what the crust record leaves.
Result drawCrustSlot(DrawEnv* env, const AreaInst* area, const LineInst* line, const SliceArgs& args,
                     int16_t rim) try {
  if (!bitmapOf(env)) return E00_FATAL_ERROR;
  if (!args.box || !args.start || !args.end) return E00_INVALID_NULL_ARG;
  if (rim == KX_RIM_OUTER && isHiddenCrust(args)) return E00_OK;
  return bmpDrawCrust(env, area, line, args, rim);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace

// Fills both records in pixels. After false neither may be used: the integer one can still be in
// virtual units and the other unset.
bool deviceCrust(DrawEnv& env, const SliceArgs& args, int16_t rim, bool oblique, CrustInfo& crust,
                 fCrustInfo& real) {
  // Stored beforehand, as CalcCrustInfo has no parameter for the direction.
  crust.depthDirection = oblique ? KX_DEPTH_OBLIQUE : KX_DEPTH_DOWN;
  if (CalcCrustInfo(&crust, rim, args.box, args.start, args.end, args.fillPercent, args.depth) != E00_OK) {
    return false;
  }
  // A wall that cannot be seen has an empty range, which an outline would take the long way round.
  if (isCrustRangeEmpty(crust)) return false;
  ifCrust(&real, &crust);
  vdfCrust(&env, &real);
  vdCrust(&env, &crust);
  // Runs after the scaling because it compares the radii as they are on the device. The end angle
  // is then copied, so that both records agree.
  reachObliqueTurn(args, crust);
  real.endAngle = crust.endAngle;
  return true;
}

// Takes the face and depth in virtual units, while canvasCrustOf expects a crust already scaled.
// The start angle is enough, as a face lies along one radius.
pxSliceFace smoothFaceOf(const DrawEnv& env, const SliceInfo& face, int16_t depth) {
  fSliceInfo real;
  ifSlice(&real, &face);
  vdfSlice(&env, &real);
  const CanvasSlice canvasSlice = smoothSliceOf(real);
  return {canvasSlice.ring, canvasSlice.angles.start, obliqueDepth(vdScaleHeight(&env, depth))};
}

pxSliceCrust canvasCrustOf(const CrustInfo& crust, const fCrustInfo& real) {
  return {canvasEllipseOf(real.ellipse),
          {crust.startAngle, crust.endAngle},
          obliqueDepth(crust.depth),
          crust.rim != KX_RIM_HOLE};
}

pxSliceCrust smoothCrustOf(const CrustInfo& crust, const fCrustInfo& real) {
  // Differs from the plain form in its angles alone, which rayAnglesOf works out anew for the
  // ellipse.
  pxSliceCrust canvas = canvasCrustOf(crust, real);
  canvas.angles = rayAnglesOf(canvas.angles, canvas.ellipse);
  return canvas;
}

namespace {

// The crust of a slot that goes on to paint, in pixels.
struct DeviceCrust {
  Primitive primitive;
  CrustInfo crust{};
  fCrustInfo real{};
  // Stays false when the primitive or the crust fails; callers then return primitive.answer.
  bool built = false;
};

DeviceCrust buildCrust(DrawEnv* env, const AreaInst* area, const LineInst* line, const SliceArgs& args,
                       int16_t rim) {
  DeviceCrust built{.primitive = bmpBeginPrimitive(env, area, line, args.ids.object)};
  built.built = built.primitive && deviceCrust(*env, args, rim, args.oblique(), built.crust, built.real);
  return built;
}

}  // namespace

Result bmpDrawCrust(DrawEnv* env, const AreaInst* area, const LineInst* line, const SliceArgs& args,
                    int16_t rim) {
  DeviceCrust built = buildCrust(env, area, line, args, rim);
  if (!built.built) return built.primitive.answer;
  uint16_t count = 0;
  // Needed in both modes: the smooth drawing, too, stops when the outline has no points. The block
  // must stay alive until paintShape returns, as the shape refers to it.
  const OwnedBlock<Point> outline(AllocCrustPoints(env, &built.crust, &count));
  if (!outline || count == 0) return E00_OK;
  const bool antialias = built.primitive.device->antialias != 0;
  const CrustShape shape(
      antialias ? smoothCrustOf(built.crust, built.real) : canvasCrustOf(built.crust, built.real),
      {outline.get(), count}, antialias);
  paintShape(*env, built.primitive, area, line, shape);
  return E00_OK;
}

Result bmpDrawCrustSwept(DrawEnv* env, const AreaInst* area, const LineInst* line, const SliceArgs& args,
                         int16_t rim) {
  DeviceCrust built = buildCrust(env, area, line, args, rim);
  if (!built.built) return built.primitive.answer;
  DevBmp_SetAreaColours(env, area);
  DevBmp_SetLineColours(env, line);
  return pxImageSliceSweptCrustAA(*built.primitive.canvas, smoothCrustOf(built.crust, built.real),
                                  built.primitive.device->areaColor);
}

// Dereferences the pointers in args, so callers check them for null first. An oblique crust skips
// the test for lying behind the pie, and equal start and end points hide any crust.
bool isHiddenCrust(const SliceArgs& args) {
  if (!args.oblique() && isCrustBehindPie(*args.box, *args.start, *args.end)) return true;
  return sameDirection(args.start, args.end);
}

Result DevBmp_DrawSliceCrustAA(DrawEnv* env, const AreaInst* area, const LineInst* line,
                               const SliceArgs& args) {
  if (!bitmapOf(env)) return E00_FATAL_ERROR;
  if (!args.box || !args.start || !args.end) return E00_INVALID_NULL_ARG;
  if (isHiddenCrust(args)) return E00_OK;
  return bmpDrawCrustSwept(env, area, line, args, KX_RIM_OUTER);
}

// Has no isHiddenCrust test: a wall out of sight has an empty range, for which deviceCrust answers
// false.
Result DevBmp_DrawSliceRingAA(DrawEnv* env, const AreaInst* area, const LineInst* line,
                              const SliceArgs& args) {
  return bmpDrawCrustSwept(env, area, line, args, KX_RIM_HOLE);
}

Result DevBmp_DrawSliceAA(DrawEnv* env, const AreaInst* area, const LineInst* line, const SliceArgs& args) {
  const Primitive primitive = bmpBeginPrimitive(env, area, line, args.ids.object);
  if (!primitive) return primitive.answer;
  SliceInfo slice;
  fSliceInfo real;
  if (!deviceSlice(*env, args, slice, real)) return E00_OK;
  DevBmp_SetAreaColours(env, area);
  DevBmp_SetLineColours(env, line);
  // Only the start angle is passed on, so this draws the radius at the slice's start, not its
  // whole top.
  const CanvasSlice canvasSlice = smoothSliceOf(real);
  return pxImageSliceRadiusAA(*primitive.canvas, canvasSlice.ring, canvasSlice.angles.start,
                              primitive.device->areaColor);
}

}  // namespace kx

using namespace kx;

KxResult DevBmp_DrawSlice(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                          const Point* start, const Point* end, int16_t fillPercent, uint16_t object, int16_t,
                          int16_t, const void*, uint16_t) try {
  const Primitive primitive = bmpBeginPrimitive(env, area, line, object);
  if (!primitive) return primitive.answer;
  if (!box || !start || !end) return E00_INVALID_NULL_ARG;
  SliceInfo slice;
  fSliceInfo real;
  if (!deviceSlice(*env, {box, start, end, 0, fillPercent}, slice, real)) return E00_OK;
  if (primitive.device->antialias) {
    bmpFillSliceAA(*env, primitive, area, line, real);
    return E00_OK;
  }
  // Matters to the polygon alone, so it follows the smooth branch, and it must precede
  // AllocSlicePoints, which works from this slice.
  slice.innerPercent = filledPercent(slice.innerPercent);
  uint16_t count = 0;
  const OwnedBlock<Point> outline(AllocSlicePoints(env, &slice, &count));
  if (outline && count > 0) bmpFillOutline(*env, primitive, area, line, real, {outline.get(), count});
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DevBmp_DrawSliceFace(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* rim, int16_t depth, int16_t fillPercent, KX_DRAW_IDS) {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  if (!box || !rim) return E00_INVALID_NULL_ARG;
  const bool oblique = hasObliqueDepth(extra, extraSize);
  // DevBmp_DrawPolygon begins its own primitive and converts points to pixels, so the corners go
  // over in virtual units and no primitive is begun before this branch.
  if (!device->antialias) {
    // The face is a polygon: P0 on the rim, P1 at the hole or the centre, then both moved by the depth.
    const auto corners = sliceFaceVirtualCorners(*env, *box, *rim, depth, fillPercent, oblique);
    return DevBmp_DrawPolygon(env, area, line, nullptr, corners.size(), corners.data(), KX_PASS_IDS, 0);
  }
  const Primitive primitive = bmpBeginPrimitive(env, area, line, object);
  if (!primitive) return primitive.answer;
  SliceInfo face;
  // Passing rim as both start and end makes a slice of no width, whose start angle is the
  // direction of the face.
  if (CalcSliceInfo(&face, box, rim, rim, fillPercent) != E00_OK) return E00_OK;
  paintShape(*env, primitive, area, line, FaceAAShape(smoothFaceOf(*env, face, depth)));
  return E00_OK;
}

KxResult DevBmp_DrawSliceCrust(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                               const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                               KX_DRAW_IDS) {
  return drawCrustSlot(env, area, line, {box, start, end, depth, fillPercent, {KX_PASS_IDS}}, KX_RIM_OUTER);
}

KxResult DevBmp_DrawSliceRing(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                              KX_DRAW_IDS) {
  // Takes the same path as the crust slot, but the hole's rim skips the isHiddenCrust test there.
  return drawCrustSlot(env, area, line, {box, start, end, depth, fillPercent, {KX_PASS_IDS}}, KX_RIM_HOLE);
}
