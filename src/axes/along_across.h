// One body draws an axis whichever way it runs: positions are given along the axis and across it, and the
// mapping turns them into x and y. The chart drawers place their items the same way.
#pragma once

#include <cstdint>

#include "kxsdk/base.h"

namespace kx {

struct AlongAcross {
  bool vertical;  // The axis runs up the page: along is y and across is x.

  // orientation 1 is a vertical axis, as every axis routine takes it.
  static constexpr AlongAcross of(int32_t orientation) { return {orientation == 1}; }

  constexpr int32_t along(Point p) const { return vertical ? p.y : p.x; }
  constexpr int32_t across(Point p) const { return vertical ? p.x : p.y; }
  constexpr Point point(int32_t alongAt, int32_t acrossAt) const {
    return vertical ? Point{acrossAt, alongAt} : Point{alongAt, acrossAt};
  }

  // A box in virtual units, y upwards: the start and end along the axis (left and right, or bottom and top)
  // and its low and high side across it (bottom and top, or left and right).
  constexpr int16_t alongStart(const Box& box) const { return vertical ? box.bottom : box.left; }
  constexpr int16_t alongEnd(const Box& box) const { return vertical ? box.top : box.right; }
  constexpr int16_t acrossLow(const Box& box) const { return vertical ? box.left : box.bottom; }
  constexpr int16_t acrossHigh(const Box& box) const { return vertical ? box.right : box.top; }

  // The box from alongStart..alongEnd and acrossLow..acrossHigh.
  constexpr Box box(int16_t alongStartAt, int16_t alongEndAt, int16_t acrossLowAt,
                    int16_t acrossHighAt) const {
    return vertical ? Box{acrossLowAt, alongEndAt, acrossHighAt, alongStartAt}
                    : Box{alongStartAt, acrossHighAt, alongEndAt, acrossLowAt};
  }
};

}  // namespace kx
