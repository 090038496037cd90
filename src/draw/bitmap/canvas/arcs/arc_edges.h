// The row extents and depth edges that the direct ring and wall routines work from.
// Columns and rows are offsets from the centre, y downwards.
#pragma once

#include <array>
#include <optional>

#include "draw/bitmap/canvas/arcs/arc_pen.h"
#include "draw/bitmap/canvas/arcs/quarter_walk.h"

namespace kx {

// The first column outside an ellipse on either side of one of its rows.
struct RowExtent {
  // Beyond every column, so an unset extent never limits a minimum and always empties a span that it starts.
  static constexpr int kUnset = 1 << 20;

  int left = kUnset, right = kUnset;

  bool isSet() const { return right != kUnset; }
};

class RowExtents {
 public:
  // The rows are -kReach..kReach - 1.
  static constexpr int kReach = 1255;

  RowExtent at(int y) const { return holds(y) ? rows_[y + kReach] : RowExtent{}; }
  void storeEllipse(const pxEllipse& ellipse, pxDepth movedBy = {});

  friend void ArcEdgeStore(RowExtents& table, int right, int distance, pxDepth movedBy);

 private:
  static bool holds(int y) { return -kReach <= y && y < kReach; }

  std::array<RowExtent, size_t{2} * kReach> rows_{};
};

// Stores an extent that reaches to `right`, in the two rows `distance` away from the middle line.
void ArcEdgeStore(RowExtents& table, int right, int distance, pxDepth movedBy);

// The lines along the depth that bound the wall of an arc.
struct ArcEdgeContext {
  pxDepth depth;
  double slope = 0;         // columns per row along the depth
  fPoint2D start{}, end{};  // on the rim
  fPoint2D band{};          // where a line along the depth touches the lower half of the rim

  double startEdge(int y) const { return start.x + slope * (y - start.y); }
  double endEdge(int y) const { return end.x + slope * (y - end.y); }
  // Whether the pixel lies in the band, with its upper and its lower limit moved down by the given amounts.
  bool inBand(int x, int y, double upperShift, double lowerShift) const {
    const double reach = band.y - slope * band.x;
    return slope * x - reach + upperShift < y && y < slope * x + reach + lowerShift;
  }
};

// A rim pixel of an outline; with bandOnly, only where it lies in the band along the depth.
inline void ArcBandPixel(const ArcPen& pen, const ArcEdgeContext& edges, int x, int y, bool bandOnly,
                         int transparency) {
  if (!bandOnly || edges.inBand(x, y, 0.5, -0.5)) pen.pixel(x, y, transparency);
}

// Nothing for a depth without a vertical part.
std::optional<ArcEdgeContext> ArcEdgeInit(const pxEllipse& ellipse, pxAngles angles, pxDepth depth);

}  // namespace kx
