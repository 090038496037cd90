// The walk along a quarter of an ellipse that finds its rim pixels and estimates how much of each it covers.
#pragma once

#include <algorithm>
#include <cmath>

#include "kxsdk/base.h"
#include "runtime/numeric.h"

namespace kx {

// The rim passes from one row into the next one towards the centre.
struct RowCrossing {
  int y;           // the row that it leaves, and the grid line between the two
  double x;        // where it crosses that line
  double nextX;    // where it will cross the line y - 1
  bool newColumn;  // it has reached the next column by then
};

// Goes from the top of the ellipse to its right end, in columns and rows counted from the centre, calling
// onPixel(x, y, area inside) and onRow(RowCrossing). The area is an estimate, and exceeds 1 on flat ellipses.
// Both sizes are positive; the centre lies between pixels for an even size and inside pixel 0 for an odd one.
template <class OnPixel, class OnRow>
class QuarterWalk {
 public:
  QuarterWalk(int width, int height, OnPixel onPixel, OnRow onRow)
      : onPixel_(onPixel), onRow_(onRow), xAxis_(width), yAxis_(height) {
    last_ = {0, yAxis_.end};
    column_ = {1, yAxis_.reachAt(xAxis_, 1)};
    row_ = {xAxis_.reachAt(yAxis_, yAxis_.end - 1), yAxis_.end - 1};
  }

  void run() {
    while (row_.y >= 0) {
      followFlatPart();
      emit(last_.x, (last_.y - row_.y) * (row_.x - column_.x + 1) / 2);
      leaveRow();
      followSteepPart();
      if (row_.y >= 0) turnCorner();
    }
  }

 private:
  struct Axis {
    explicit Axis(int size)
        : centre(size % 2 / 2.0), end(centre + size / 2.0), squared(size / 2.0 * size / 2) {}

    // The rim's coordinate on this axis where it has the given one on the other.
    double reachAt(const Axis& other, double at) const {
      const double offset = at - other.centre;
      return centre + std::sqrt(std::max(squared * (1 - offset * offset / other.squared), 0.0));
    }

    double centre, end, squared;
  };

  void emit(double x, double area) { onPixel_(truncate32(x), truncate32(row_.y), area); }

  void passColumnLine() {
    last_ = column_;
    column_ = {column_.x + 1, yAxis_.reachAt(xAxis_, column_.x + 1)};
  }

  void passRowLine(bool newColumn) {
    last_ = row_;
    row_ = {xAxis_.reachAt(yAxis_, row_.y - 1), row_.y - 1};
    onRow_(RowCrossing{truncate32(last_.y), last_.x, row_.x, newColumn});
  }

  void leaveRow() {
    const bool newColumn = column_.x <= row_.x;
    if (newColumn) passColumnLine();
    passRowLine(newColumn);
  }

  void followFlatPart() {
    while (row_.y < column_.y && column_.x < xAxis_.end) {
      emit(last_.x, (last_.y + column_.y) / 2 - row_.y);
      passColumnLine();
    }
  }

  void followSteepPart() {
    if (row_.y != 0 && column_.y > row_.y) return;
    while (row_.y == 0 || (row_.y > 0 && row_.x <= column_.x)) {
      const bool middleRow = row_.y == 0 && yAxis_.centre != 0;
      emit(last_.x, middleRow ? (last_.x - column_.x) / 2 + 1 : (last_.x + row_.x) / 2 - column_.x + 1);
      leaveRow();
    }
  }

  void turnCorner() {
    const double across = last_.x + 1 - column_.x, down = column_.y - row_.y;
    emit(column_.x - 1, (across + 1 + down - across * down) / 2);
    if (column_.y <= row_.y) passRowLine(column_.x <= row_.x);
    passColumnLine();
  }

  OnPixel onPixel_;
  OnRow onRow_;
  Axis xAxis_, yAxis_;
  fPoint2D last_{};    // the crossing passed last
  fPoint2D column_{};  // the next crossing with a vertical grid line
  fPoint2D row_{};     // the next crossing with a horizontal one
};

template <class OnPixel, class OnRow>
void walkQuarterEllipse(int width, int height, OnPixel onPixel, OnRow onRow) {
  if (width > 0 && height > 0) QuarterWalk(width, height, onPixel, onRow).run();
}

}  // namespace kx
