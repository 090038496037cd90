// Slices, crusts and wedges: built from a drawer's arguments, and converted between units.
#include <algorithm>
#include <cmath>

#include "kxsdk/geometry.h"
#include "kxsdk/results.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/slice_records.h"
#include "runtime/geometry/viewport.h"

// A change to a field or to the padding of these records stops the build here, before code that
// relies on the old layout can read them wrongly.
static_assert(sizeof(SliceInfo) == 64 && sizeof(CrustInfo) == 40 && sizeof(WedgeInfo) == 56);
static_assert(sizeof(fSliceInfo) == 144 && sizeof(fCrustInfo) == 80);

using namespace kx;

namespace {

// With an oblique depth, the wall of a hole shows between these angles.
constexpr int16_t kObliqueWallStart = 135;
constexpr int16_t kObliqueWallEnd = 315;

// The centre is in 16.16 fixed point and the radii are whole units. Edges 10 and 15 give 25 *
// 32768 = 819200, which is 12.5, while the width 5 gives a radius of 2. The sum is taken in 64
// bits so that it cannot overflow before it is wrapped.
EllipseInfo ellipseIn(const Rect& rect) {
  const auto midpoint = [](int64_t a, int64_t b) { return wrap32((a + b) * (kFixedOne / 2)); };
  return {rect, midpoint(rect.left, rect.right), midpoint(rect.top, rect.bottom),
          wrap<uint16_t>(widthOf(rect) / 2), wrap<uint16_t>(heightOf(rect) / 2)};
}

// Virtual rectangles have their top above their bottom, so the differences are taken without sign
// to keep the radii from going negative.
fEllipseInfo ellipseIn(const fRect& rect) {
  const fPoint2D center = centerOf(rect);
  return {rect, center.x, center.y, std::fabs(rect.right - rect.left) / 2,
          std::fabs(rect.bottom - rect.top) / 2};
}

// innerPercent is the share of the radius that the ring takes, not the hole: a diameter of 200 at
// 30 percent moves each side in by 200 * 30 / 200 = 30 and leaves a hole 140 across. The rectangle
// is a copy, so the caller's stays as it was.
EllipseInfo holeIn(Rect rect, int16_t innerPercent) {
  const auto ringWidth = [&](int32_t diameter) { return wrap16(mulDiv(diameter, innerPercent, 2 * 100)); };
  xInsetRect(&rect, ringWidth(widthOf(rect)), ringWidth(heightOf(rect)));
  return ellipseIn(rect);
}

// The outer band shows on the front half of the ellipse.
void limitOuterRim(CrustInfo& crust) {
  if (crust.depthDirection == KX_DEPTH_OBLIQUE) return;
  // An arc from 100 to 400 becomes 180 to 360. One that lies wholly on the back half comes out
  // with its start past its end: 20 to 90 becomes 180 to 90.
  crust.startAngle = std::max<int16_t>(crust.startAngle, kHalfTurn);
  crust.endAngle = std::min<int16_t>(crust.endAngle, kFullTurn);
}

// The wall of a hole shows on the back half.
void limitHoleRim(CrustInfo& crust) {
  if (crust.depthDirection == KX_DEPTH_OBLIQUE) {
    // An arc that starts past the wall meets it again only after passing zero, so it is taken up
    // from the wall's start and its end brought back by a turn: 330 to 500 becomes 135 to 140.
    if (crust.startAngle > kObliqueWallEnd) {
      crust.startAngle = kObliqueWallStart;
      if (crust.endAngle > kFullTurn) crust.endAngle -= kFullTurn;
    }
    // The end steps back one degree, round the turn, until it is below the wall's end: 0 counts as 360.
    const int stepped = (crust.endAngle + kFullTurn - 1) % kFullTurn;
    // Adding the degree back after the comparison leaves 200 at 200, while 360 and 0 both step to
    // 359 and end at 315. A plain remainder would turn 360 into 0 and lose the wall.
    crust.endAngle = wrap16(std::min<int>(stepped, kObliqueWallEnd - 1) + 1);
    return;
  }
  // Past the half turn, the back half is reached only beyond 360, so the arc is counted from
  // there: 270 to 450 becomes 0 to 90. One that stops before 360 gets an end below its start.
  if (crust.startAngle > kHalfTurn) {
    crust.startAngle = 0;
    crust.endAngle -= kFullTurn;
  }
  crust.endAngle = std::min<int16_t>(crust.endAngle, kHalfTurn);
}

// One direction of conversion, for positions and for heights.
struct Direction {
  // Held as a pair, so that a record's positions and its heights cannot be converted in opposite
  // directions. The mapping's overloads decide the arithmetic: integer shapes are rounded, real
  // ones are not.
  Mapping (Viewport::*mapping)() const;
  int16_t (*scaleHeight)(const DrawEnv*, int16_t);

  template <class Shape>
  Shape map(const DrawEnv* env, const Shape& shape) const {
    return (viewportOf(env)->*mapping)()(shape);
  }
};
constexpr Direction kToDevice{&Viewport::toDevice, vdScaleHeight};
constexpr Direction kToVirtual{&Viewport::toVirtual, dvScaleHeight};

template <class Slice>
void convertSlice(const DrawEnv* env, Slice* slice, const Direction& direction) {
  if (!env || !slice) return;
  // Only the rectangles are mapped. Centres and radii are worked out again from the mapped
  // rectangle, so that they agree with its rounded edges; angles and the percentage have no unit
  // and stay.
  slice->outer = ellipseIn(direction.map(env, slice->outer.rect));
  slice->inner = ellipseIn(direction.map(env, slice->inner.rect));
}

template <class Crust>
void convertCrust(const DrawEnv* env, Crust* crust, const Direction& direction) {
  if (!env || !crust) return;
  crust->ellipse = ellipseIn(direction.map(env, crust->ellipse.rect));
  // The depth passes through a 16-bit whole number, for fCrustInfo too.
  crust->depth = direction.scaleHeight(env, crust->depth);
}

void convertWedge(const DrawEnv* env, WedgeInfo* wedge, const Direction& direction) {
  if (!env || !wedge) return;
  wedge->rect = direction.map(env, wedge->rect);
  wedge->firstPoint = direction.map(env, wedge->firstPoint);
  wedge->secondPoint = direction.map(env, wedge->secondPoint);
  wedge->size = direction.scaleHeight(env, wedge->size);
}

}  // namespace

fEllipseInfo kx::toReal(const EllipseInfo& ellipse) {
  // Dividing by kFixedOne keeps the half that the fixed-point centre carries: 819200 becomes 12.5.
  // The unsigned radii are read as signed 16-bit values, so one held as 65534 comes out as -2.
  return {toRealRect(ellipse.rect), static_cast<double>(ellipse.centerX) / kFixedOne,
          static_cast<double>(ellipse.centerY) / kFixedOne, static_cast<double>(wrap16(ellipse.radiusX)),
          static_cast<double>(wrap16(ellipse.radiusY))};
}

KxResult CalcSliceInfo(SliceInfo* slice, const Rect* rect, const Point* from, const Point* to,
                       int16_t innerPercent) {
  if (!slice || !rect || !from || !to) return E00_INVALID_NULL_ARG;
  const double start = xPt2Degrees(from, rect);
  double end = xPt2Degrees(to, rect);
  // Keeps the end beyond the start: 300 to 40 becomes 300 to 400, and equal angles make a whole
  // turn. It is decided before rounding, so two close but different angles do not turn into a full
  // slice by rounding alike.
  if (start >= end) end += kFullTurn;
  *slice = {ellipseIn(*rect), roundTo<int16_t>(start), roundTo<int16_t>(end), innerPercent,
            holeIn(*rect, innerPercent)};
  return E00_OK;
}

// Despite its name it fills the integer record, exactly as CalcSliceInfo does.
KxResult CalcfSliceInfo(SliceInfo* slice, const Rect* rect, const Point* from, const Point* to,
                        int16_t innerPercent) {
  return CalcSliceInfo(slice, rect, from, to, innerPercent);
}

KxResult CalcSliceInfoEllipse(SliceInfo* slice, const Rect* rect) {
  if (!slice || !rect) return E00_INVALID_NULL_ARG;
  *slice = {ellipseIn(*rect), 0, kFullTurn, KX_SLICE_NO_HOLE, holeIn(*rect, KX_SLICE_NO_HOLE)};
  return E00_OK;
}

// The caller must set crust->depthDirection beforehand: it is read here and by the limiting
// functions, and never written.
KxResult CalcCrustInfo(CrustInfo* crust, int16_t rim, const Rect* rect, const Point* from, const Point* to,
                       int16_t innerPercent, int16_t depth) {
  if (!crust || !rect || !from || !to) return E00_INVALID_NULL_ARG;
  const double start = xPt2Degrees(from, rect);
  double end = xPt2Degrees(to, rect);
  // Unlike in CalcSliceInfo, equal angles alone do not make a whole turn: the two points must be
  // the same. Different points on one ray leave an empty arc.
  const bool passesZero = start > end || (from->x == to->x && from->y == to->y);
  if (passesZero && crust->depthDirection == KX_DEPTH_DOWN) end += kFullTurn;
  // The angles must be stored before the rim is limited, since the limiting functions clamp them
  // in place.
  crust->startAngle = roundTo<int16_t>(start);
  crust->endAngle = roundTo<int16_t>(end);
  crust->depth = depth;
  crust->rim = rim;
  if (rim == KX_RIM_HOLE) {
    crust->ellipse = holeIn(*rect, innerPercent);
    limitHoleRim(*crust);
  } else {
    crust->ellipse = ellipseIn(*rect);
    limitOuterRim(*crust);
  }
  return E00_OK;
}

// These entry points differ only in record type and direction. They convert in place, so a second
// call scales the record again; a null argument leaves it untouched.
void vdSlice(const DrawEnv* env, SliceInfo* slice) { convertSlice(env, slice, kToDevice); }
void dvSlice(const DrawEnv* env, SliceInfo* slice) { convertSlice(env, slice, kToVirtual); }
void vdLogSlice(const DrawEnv* env, SliceInfo* slice) { convertSlice(env, slice, kToDevice); }
void vdfSlice(const DrawEnv* env, fSliceInfo* slice) { convertSlice(env, slice, kToDevice); }
void vdCrust(const DrawEnv* env, CrustInfo* crust) { convertCrust(env, crust, kToDevice); }
void dvCrust(const DrawEnv* env, CrustInfo* crust) { convertCrust(env, crust, kToVirtual); }
void vdfCrust(const DrawEnv* env, fCrustInfo* crust) { convertCrust(env, crust, kToDevice); }
void vdWedge(const DrawEnv* env, WedgeInfo* wedge) { convertWedge(env, wedge, kToDevice); }
void dvWedge(const DrawEnv* env, WedgeInfo* wedge) { convertWedge(env, wedge, kToVirtual); }

void vdLogCrust(const DrawEnv* env, CrustInfo* crust) {
  if (!env || !crust) return;
  vdCrust(env, crust);
  // Only the size of the depth is kept. The absolute value is taken as an int, so -32768 gives
  // 32768, which saturates to 32767 instead of wrapping back to a negative.
  crust->depth = saturate<int16_t>(std::abs(crust->depth));
}

// Changes the number type only: no viewport is involved, and the units stay those of the input.
void ifSlice(fSliceInfo* out, const SliceInfo* in) {
  if (!out || !in) return;
  *out = {toReal(in->outer), in->startAngle, in->endAngle, in->innerPercent, toReal(in->inner), 0};
}

void ifCrust(fCrustInfo* out, const CrustInfo* in) {
  if (!out || !in) return;
  *out = {toReal(in->ellipse), in->startAngle, in->endAngle, in->depth, in->rim, in->depthDirection};
}
