// The outlines of rounded and octagonal frames and of their two bevel bands, in device units. Arcs come from
// the fixed-point sine table in steps of 6 degrees, so every outline has a fixed number of points.
#include <cstdlib>

#include "kxsdk/fancy_box.h"
#include "kxsdk/geometry.h"
#include "kxsdk/memory.h"
#include "kxsdk/slices.h"
#include "runtime/numeric.h"

using namespace kx;

namespace {

constexpr int kArcStep = 6;
// The bands part on the outline's points nearest above the two diagonals.
constexpr int kUpperSplit = 48;
constexpr int kLowerSplit = 228;

// A 16.16 product to the nearest integer, halves away from zero.
int32_t roundedProduct(int64_t product) {
  constexpr int64_t kHalf = kFixedOne / 2;
  return product >= 0 ? int32_t((product + kHalf) >> 16) : -int32_t((-product + kHalf) >> 16);
}

enum class Corner { topRight, topLeft, bottomLeft, bottomRight };

struct Frame {
  Rect box;
  int16_t radius;

  Point center(Corner corner) const {
    const bool right = corner == Corner::topRight || corner == Corner::bottomRight;
    const bool top = corner == Corner::topRight || corner == Corner::topLeft;
    return {right ? box.right - radius : box.left + radius, top ? box.top + radius : box.bottom - radius};
  }
};

class Outline {
 public:
  // Nothing is allocated without a box.
  Outline(uint16_t room, uint16_t* count, const Rect* box) : count_(count ? count : &ignored_) {
    *count_ = 0;
    if (box) points_ = static_cast<Point*>(_SDK_AllocPtrClear(room * sizeof(Point), nullptr, 0));
  }

  void add(int32_t x, int32_t y) { points_[used_++] = {wrap16(x), wrap16(y)}; }
  // The corner's arc from one angle to another, both included, either way round.
  void arc(const Frame& frame, Corner corner, int from, int to) {
    const Point c = frame.center(corner);
    const int step = from <= to ? kArcStep : -kArcStep;
    for (int a = from;; a += step) {
      add(c.x + roundedProduct(int64_t{frame.radius} * FixedSin(wrap16(90 - a))),
          c.y + roundedProduct(-int64_t{frame.radius} * FixedSin(wrap16(a))));
      if (a == to) break;
    }
  }
  Point* finish() {
    add(points_[0].x, points_[0].y);
    *count_ = used_;
    return points_;
  }
  bool failed() const { return !points_; }

 private:
  Point* points_ = nullptr;
  uint16_t used_ = 0;
  uint16_t ignored_ = 0;
  uint16_t* count_;
};

struct Band {
  Frame outer, inner;
  int16_t cut, innerCut;  // Of the octagons.
};

// The box inset by the margin, and the margin scaled to the inset box. A box without width gives no margin.
Band bandOf(uint16_t margin, const Rect& box, int radiusFactor) {
  Rect inner = box;
  xInsetRect(&inner, wrap16(margin), wrap16(margin));
  const int32_t width = std::abs(box.right - box.left);
  const int32_t innerWidth = std::abs(inner.right - inner.left);
  const int16_t innerMargin = width == 0 ? 0 : wrap16(int32_t{wrap16(margin)} * wrap16(innerWidth) / width);
  return {{box, wrap16(radiusFactor * margin)},
          {inner, wrap16(radiusFactor * innerMargin)},
          wrap16(2 * margin),
          wrap16(2 * innerMargin)};
}

constexpr int kRoundedRadius = 3;

}  // namespace

Point* AllocateRoundedRectPolygon(const DrawEnv*, uint16_t margin, const Rect* box, uint16_t* count) {
  Outline outline(80, count, box);
  if (outline.failed()) return nullptr;
  const Frame frame{*box, wrap16(kRoundedRadius * margin)};
  outline.arc(frame, Corner::topRight, 0, 90);
  outline.arc(frame, Corner::topLeft, 90, 180);
  outline.arc(frame, Corner::bottomLeft, 180, 270);
  outline.arc(frame, Corner::bottomRight, 270, 360);
  return outline.finish();
}

Point* AllocateUpperLeftRoundedBevelRectPolygon(const DrawEnv*, uint16_t margin, const Rect* box,
                                                uint16_t* count) {
  Outline outline(80, count, box);
  if (outline.failed()) return nullptr;
  const Band band = bandOf(margin, *box, kRoundedRadius);
  outline.arc(band.outer, Corner::topRight, kUpperSplit, 90);
  outline.arc(band.outer, Corner::topLeft, 90, 180);
  outline.arc(band.outer, Corner::bottomLeft, 180, kLowerSplit);
  outline.arc(band.inner, Corner::bottomLeft, kLowerSplit, 180);
  outline.arc(band.inner, Corner::topLeft, 180, 90);
  outline.arc(band.inner, Corner::topRight, 90, kUpperSplit);
  return outline.finish();
}

Point* AllocateLowerRightRoundedBevelRectPolygon(const DrawEnv*, uint16_t margin, const Rect* box,
                                                 uint16_t* count) {
  Outline outline(80, count, box);
  if (outline.failed()) return nullptr;
  const Band band = bandOf(margin, *box, kRoundedRadius);
  outline.arc(band.outer, Corner::topRight, kUpperSplit, 0);
  outline.arc(band.outer, Corner::bottomRight, 360, 270);
  outline.arc(band.outer, Corner::bottomLeft, 270, kLowerSplit);
  outline.arc(band.inner, Corner::bottomLeft, kLowerSplit, 270);
  outline.arc(band.inner, Corner::bottomRight, 270, 360);
  outline.arc(band.inner, Corner::topRight, 0, kUpperSplit);
  return outline.finish();
}

Point* AllocateOctagonPolygon(const DrawEnv*, uint16_t margin, const Rect* box, uint16_t* count) {
  Outline outline(9, count, box);
  if (outline.failed()) return nullptr;
  const Rect& b = *box;
  const int32_t c = wrap16(2 * margin);
  outline.add(b.right, b.top + c);
  outline.add(b.right - c, b.top);
  outline.add(b.left + c, b.top);
  outline.add(b.left, b.top + c);
  outline.add(b.left, b.bottom - c);
  outline.add(b.left + c, b.bottom);
  outline.add(b.right - c, b.bottom);
  outline.add(b.right, b.bottom - c);
  return outline.finish();
}

Point* AllocateUpperLeftOctagonPolygon(const DrawEnv*, uint16_t margin, const Rect* box, uint16_t* count) {
  Outline outline(11, count, box);
  if (outline.failed()) return nullptr;
  const Band band = bandOf(margin, *box, 0);
  const Rect &o = band.outer.box, &i = band.inner.box;
  const int32_t c = band.cut, ic = band.innerCut;
  outline.add(o.right - c, o.top);
  outline.add(o.left + c, o.top);
  outline.add(o.left, o.top + c);
  outline.add(o.left, o.bottom - c);
  outline.add(o.left + c, o.bottom);
  outline.add(i.left + ic, i.bottom);
  outline.add(i.left, i.bottom - ic);
  outline.add(i.left, i.top + ic);
  outline.add(i.left + ic, i.top);
  outline.add(i.right - ic, i.top);
  return outline.finish();
}

Point* AllocateLowerRightOctagonPolygon(const DrawEnv*, uint16_t margin, const Rect* box, uint16_t* count) {
  Outline outline(11, count, box);
  if (outline.failed()) return nullptr;
  const Band band = bandOf(margin, *box, 0);
  const Rect &o = band.outer.box, &i = band.inner.box;
  const int32_t c = band.cut, ic = band.innerCut;
  outline.add(o.right - c, o.top);
  outline.add(o.right, o.top + c);
  outline.add(o.right, o.bottom - c);
  outline.add(o.right - c, o.bottom);
  outline.add(o.left + c, o.bottom);
  outline.add(i.left + ic, i.bottom);
  outline.add(i.right - ic, i.bottom);
  outline.add(i.right, i.bottom - ic);
  outline.add(i.right, i.top + ic);
  outline.add(i.right - ic, i.top);
  return outline.finish();
}
