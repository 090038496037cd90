// The outlines of rounded and octagonal frames and of their two bevel bands, in device units. Arcs come from
// the fixed-point sine table in steps of 6 degrees, so every outline has a fixed number of points.
#include <cstdlib>
#include <span>

#include "kxsdk/fancy_box.h"
#include "kxsdk/geometry.h"
#include "kxsdk/memory.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/viewport.h"
#include "runtime/numeric.h"

using namespace kx;

namespace {

constexpr int kArcStep = 6;
// The bands part on the outline's points nearest above the two diagonals.
constexpr int kUpperSplit = 48;
constexpr int kLowerSplit = 228;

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
      // A 16.16 product to the nearest integer, as the geometry conversions round.
      add(c.x + roundFixed(wrap32(int64_t{frame.radius} * FixedSin(wrap16(90 - a)))),
          c.y + roundFixed(wrap32(-int64_t{frame.radius} * FixedSin(wrap16(a)))));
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
  const int16_t innerMargin =
      width == 0 ? int16_t{0} : wrap16(int32_t{wrap16(margin)} * wrap16(innerWidth) / width);
  return {{box, wrap16(radiusFactor * margin)},
          {inner, wrap16(radiusFactor * innerMargin)},
          wrap16(2 * margin),
          wrap16(2 * innerMargin)};
}

constexpr int kRoundedRadius = 3;

// One arc of an outline: on the outer or the inner frame, of a corner, from one angle to another.
struct ArcRun {
  bool inner;
  Corner corner;
  int from, to;
};

constexpr ArcRun kWholeRounded[] = {{false, Corner::topRight, 0, 90},
                                    {false, Corner::topLeft, 90, 180},
                                    {false, Corner::bottomLeft, 180, 270},
                                    {false, Corner::bottomRight, 270, 360}};
constexpr ArcRun kUpperLeftRounded[] = {{false, Corner::topRight, kUpperSplit, 90},
                                        {false, Corner::topLeft, 90, 180},
                                        {false, Corner::bottomLeft, 180, kLowerSplit},
                                        {true, Corner::bottomLeft, kLowerSplit, 180},
                                        {true, Corner::topLeft, 180, 90},
                                        {true, Corner::topRight, 90, kUpperSplit}};
constexpr ArcRun kLowerRightRounded[] = {
    {false, Corner::topRight, kUpperSplit, 0},     {false, Corner::bottomRight, 360, 270},
    {false, Corner::bottomLeft, 270, kLowerSplit}, {true, Corner::bottomLeft, kLowerSplit, 270},
    {true, Corner::bottomRight, 270, 360},         {true, Corner::topRight, 0, kUpperSplit}};

Point* roundedOutline(uint16_t margin, const Rect* box, uint16_t* count, std::span<const ArcRun> runs) {
  Outline outline(80, count, box);
  if (outline.failed()) return nullptr;
  const Band band = bandOf(margin, *box, kRoundedRadius);
  for (const ArcRun& run : runs)
    outline.arc(run.inner ? band.inner : band.outer, run.corner, run.from, run.to);
  return outline.finish();
}

// One point of an octagon: an edge of the outer or inner box in each direction, moved by the cut towards
// the middle (+1), away from it (-1), or not at all.
struct CutPoint {
  bool inner;
  bool right;
  int xCut;
  bool bottom;
  int yCut;
};

constexpr CutPoint kWholeOctagon[] = {{false, true, 0, false, 1},  {false, true, 1, false, 0},
                                      {false, false, 1, false, 0}, {false, false, 0, false, 1},
                                      {false, false, 0, true, 1},  {false, false, 1, true, 0},
                                      {false, true, 1, true, 0},   {false, true, 0, true, 1}};
constexpr CutPoint kUpperLeftOctagon[] = {{false, true, 1, false, 0},  {false, false, 1, false, 0},
                                          {false, false, 0, false, 1}, {false, false, 0, true, 1},
                                          {false, false, 1, true, 0},  {true, false, 1, true, 0},
                                          {true, false, 0, true, 1},   {true, false, 0, false, 1},
                                          {true, false, 1, false, 0},  {true, true, 1, false, 0}};
constexpr CutPoint kLowerRightOctagon[] = {{false, true, 1, false, 0}, {false, true, 0, false, 1},
                                           {false, true, 0, true, 1},  {false, true, 1, true, 0},
                                           {false, false, 1, true, 0}, {true, false, 1, true, 0},
                                           {true, true, 1, true, 0},   {true, true, 0, true, 1},
                                           {true, true, 0, false, 1},  {true, true, 1, false, 0}};

Point* octagonOutline(uint16_t margin, const Rect* box, uint16_t* count, std::span<const CutPoint> points) {
  Outline outline(wrap<uint16_t>(points.size() + 1), count, box);
  if (outline.failed()) return nullptr;
  const Band band = bandOf(margin, *box, 0);
  for (const CutPoint& p : points) {
    const Rect& b = p.inner ? band.inner.box : band.outer.box;
    const int32_t cut = p.inner ? band.innerCut : band.cut;
    // Inwards is to the left from the right edge and downwards from the top edge.
    const int32_t x = p.right ? b.right - p.xCut * cut : b.left + p.xCut * cut;
    const int32_t y = p.bottom ? b.bottom - p.yCut * cut : b.top + p.yCut * cut;
    outline.add(x, y);
  }
  return outline.finish();
}

}  // namespace

Point* AllocateRoundedRectPolygon(const DrawEnv*, uint16_t margin, const Rect* box, uint16_t* count) {
  return roundedOutline(margin, box, count, kWholeRounded);
}

Point* AllocateUpperLeftRoundedBevelRectPolygon(const DrawEnv*, uint16_t margin, const Rect* box,
                                                uint16_t* count) {
  return roundedOutline(margin, box, count, kUpperLeftRounded);
}

Point* AllocateLowerRightRoundedBevelRectPolygon(const DrawEnv*, uint16_t margin, const Rect* box,
                                                 uint16_t* count) {
  return roundedOutline(margin, box, count, kLowerRightRounded);
}

Point* AllocateOctagonPolygon(const DrawEnv*, uint16_t margin, const Rect* box, uint16_t* count) {
  return octagonOutline(margin, box, count, kWholeOctagon);
}

Point* AllocateUpperLeftOctagonPolygon(const DrawEnv*, uint16_t margin, const Rect* box, uint16_t* count) {
  return octagonOutline(margin, box, count, kUpperLeftOctagon);
}

Point* AllocateLowerRightOctagonPolygon(const DrawEnv*, uint16_t margin, const Rect* box, uint16_t* count) {
  return octagonOutline(margin, box, count, kLowerRightOctagon);
}
