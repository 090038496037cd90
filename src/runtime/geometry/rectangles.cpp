/*
 * Sets, orders, moves, combines, compares and converts rectangles, whose top may be the greater or
 * the lesser y. The checking routines put the edges in the order that the viewport's virtual or
 * device rectangle has; insetting and intersecting take top and bottom either way round. Union and
 * containment take top as the greater y, so their rectangles must be in that order already. On a
 * null pointer the routines do nothing or answer 0, except fiRect, which answers 1 for failure.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "kxsdk/geometry.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/viewport.h"

using namespace kx;

namespace {

// Changes the direction of the edges, not the area: after a model with top 100 and bottom 0, a
// rectangle with top 10 and bottom 50 gets top 50 and bottom 10.
void orderLike(Rect& rect, const Rect& model) {
  if ((model.top > model.bottom) != (rect.top > rect.bottom)) std::swap(rect.top, rect.bottom);
  if ((model.right > model.left) != (rect.right > rect.left)) std::swap(rect.left, rect.right);
}

// A negative amount moves the edges apart, and one of more than half their distance crosses them:
// 0 and 10 moved by 6 give 6 and 4.
template <class Edge, class Amount>
void moveTogether(Edge& low, Edge& high, Amount amount) {
  low = wrappingAdd(low, amount);
  high = wrappingSubtract(high, amount);
}

template <class AnyRect, class Amount>
void inset(AnyRect* rect, Amount dx, Amount dy) {
  if (!rect) return;
  moveTogether(rect->left, rect->right, dx);
  // Without this choice a rectangle whose top is the greater y would grow instead of shrink. Left
  // is taken as the lesser x.
  if (rect->bottom < rect->top) {
    moveTogether(rect->bottom, rect->top, dy);
  } else {
    moveTogether(rect->top, rect->bottom, dy);
  }
}

// Unlike std::clamp it takes crossed limits, of which the upper one wins.
int32_t limited(int32_t value, int32_t low, int32_t high) { return std::min(std::max(value, low), high); }

}  // namespace

void xDefineRect(Rect* rect, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  if (rect) *rect = {left, top, right, bottom};
}

void vSetRect(const DrawEnv* env, Rect* rect, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  if (!env) return;
  xDefineRect(rect, left, top, right, bottom);
  vCheckRect(env, rect);
}

void dSetRect(const DrawEnv* env, Rect* rect, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  if (!env) return;
  xDefineRect(rect, left, top, right, bottom);
  dCheckRect(env, rect);
}

void vCheckRect(const DrawEnv* env, Rect* rect) {
  if (env && rect) orderLike(*rect, viewportOf(env)->virtualRect);
}

void dCheckRect(const DrawEnv* env, Rect* rect) {
  if (env && rect) orderLike(*rect, viewportOf(env)->destRect);
}

void xInsetRect(Rect* rect, int16_t dx, int16_t dy) { inset(rect, dx, dy); }
void xInsetBox(Box* box, int16_t dx, int16_t dy) { inset(box, dx, dy); }
void xInsetfRect(fRect* rect, double dx, double dy) { inset(rect, dx, dy); }

void xOffsetRect(Rect* rect, int16_t dx, int16_t dy) {
  if (!rect) return;
  *rect = {wrappingAdd(rect->left, dx), wrappingAdd(rect->top, dy), wrappingAdd(rect->right, dx),
           wrappingAdd(rect->bottom, dy)};
}

void xIntersectRect(Rect* rect, const Rect* limit) {
  if (!rect || !limit) return;
  // The rectangle keeps its own order of top and bottom. One wholly outside shrinks onto the
  // nearest edge: 20 to 30 within 0 to 10 gives 10 to 10.
  const auto [lowY, highY] = std::minmax(limit->top, limit->bottom);
  *rect = {limited(rect->left, limit->left, limit->right), limited(rect->top, lowY, highY),
           limited(rect->right, limit->left, limit->right), limited(rect->bottom, lowY, highY)};
}

// All edges are worked out before the store, so out may be a or b. An empty rectangle still counts
// and stretches the result to its place.
void xSumOfRects(Rect* out, const Rect* a, const Rect* b) {
  if (!out || !a || !b) return;
  *out = {std::min(a->left, b->left), std::max(a->top, b->top), std::max(a->right, b->right),
          std::min(a->bottom, b->bottom)};
}

uint16_t xCompareRects(const Rect* a, const Rect* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

uint16_t xRectInRect(const Rect* inner, const Rect* outer) {
  return inner && outer && inner->left >= outer->left && inner->top <= outer->top &&
         inner->right <= outer->right && inner->bottom >= outer->bottom;
}

int32_t xWidthOfRect(const Rect* rect) { return rect ? widthOf(*rect) : 0; }
int32_t xHeightOfRect(const Rect* rect) { return rect ? heightOf(*rect) : 0; }
// Measured in Rect's 32 bits, so that a box from -32768 to 32767 gives 65535.
int32_t xWidthOfBox(const Box* box) { return box ? widthOf(toRect(*box)) : 0; }
int32_t xHeightOfBox(const Box* box) { return box ? heightOf(toRect(*box)) : 0; }
int32_t xRectHorzMidPoint(const Rect* rect) { return rect ? centerOf(*rect).x : 0; }
int32_t xRectVertMidPoint(const Rect* rect) { return rect ? centerOf(*rect).y : 0; }

void xBoxToRect(Rect* out, const Box* in) {
  if (out && in) *out = toRect(*in);
}

void xRectToBox(Box* out, const Rect* in) {
  if (out && in) *out = toBox(*in);
}

void ifRect(fRect* out, const Rect* in) {
  if (out && in) *out = toRealRect(*in);
}

KxResult fiRect(Rect* out, const fRect* in) {
  if (!out || !in) return 1;
  // Halves go up on both sides of zero: 2.5 gives 3, -2.5 gives -2.
  const auto nearest = [](double edge) { return truncate32(std::floor(edge + 0.5)); };
  *out = {nearest(in->left), nearest(in->top), nearest(in->right), nearest(in->bottom)};
  return 0;
}
