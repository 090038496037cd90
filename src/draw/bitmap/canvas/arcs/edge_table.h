// The boundaries of shapes, row by row. Columns grow to the right of the shape's centre and rows above it;
// pixel (x, y) is the unit square from x to x + 1 and from y to y + 1.
#pragma once

#include <cstdint>

#include "kxsdk/base.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

inline constexpr int kFullCoverage = 255;

// The side of the shape that a boundary is on. Coverages measure what lies towards the other side.
enum class Side : uint8_t { Left, Right };

constexpr Side opposite(Side side) { return side == Side::Left ? Side::Right : Side::Left; }
constexpr Side rightIf(bool right) { return right ? Side::Right : Side::Left; }

// The pixels that one boundary crosses in one row.
struct pxEdgeRun {
  int x0 = 0, x1 = -1;
  const uint8_t* coverage = nullptr;  // of x0 and the columns after it; valid until the table changes

  bool isEmpty() const { return x1 < x0; }
};

class pxEdgeTable {
 public:
  // Holds no rows until pxEdgeTableInit gives it some.
  pxEdgeTable() = default;

  friend Result pxEdgeTableInit(pxEdgeTable& table, int yMin, int yMax);
  friend Result pxEdgeTableAdd(pxEdgeTable& table, Side side, int x, int y, uint8_t coverage);
  friend void pxEdgeRunFree(pxEdgeTable& table, Side side, int y);
  friend void pxEdgeTableFree(pxEdgeTable& table);

  // Empty for a row outside the table.
  pxEdgeRun run(Side side, int y) const {
    if (!holdsRow(y)) return {};
    const Slot& slot = slots_[slotIndex(side, y)];
    return {slot.x0, slot.x1, coverages_.data() + slot.first};
  }

  int yMin() const { return yMin_; }
  int yMax() const { return yMax_; }
  bool holdsRow(int y) const { return yMin_ <= y && y <= yMax_; }
  // The lowest and the highest row written.
  int yLow() const { return yLow_; }
  int yHigh() const { return yHigh_; }

  // For a radius: whether the slice that it bounds lies above it, or else below.
  bool openAbove = false;

 private:
  // A run's place in coverages_, with room to grow for the columns roomLeft..roomRight.
  struct Slot {
    int x0 = 0, x1 = -1;
    int roomLeft = 0, roomRight = -1;
    int first = 0;
  };

  size_t slotIndex(Side side, int y) const {
    return static_cast<size_t>(y - yMin_) * 2 + (side == Side::Right);
  }
  void pxEdgeRunExtend(Slot& run, int x, uint8_t coverage);
  void makeRoom(Slot& slot, int x);

  int yMin_ = 0, yMax_ = -1, yLow_ = 0, yHigh_ = -1;
  Vector<Slot> slots_;
  Vector<uint8_t> coverages_;
  int used_ = 0;
};

// Starts the table over with the rows yMin..yMax and none written. E00_INVALID_PARAMETER when yMax is below
// yMin: the table then holds no rows, so that every row is found empty.
Result pxEdgeTableInit(pxEdgeTable& table, int yMin, int yMax);
// Extends the row's run to column x, giving every new pixel the coverage; a pixel keeps its first one.
// E00_RANGE_ERROR for a row outside the table.
Result pxEdgeTableAdd(pxEdgeTable& table, Side side, int x, int y, uint8_t coverage);
// Empties the row's run, so that its next pixel starts it afresh. Nothing for a row outside the table.
void pxEdgeRunFree(pxEdgeTable& table, Side side, int y);
// Empties every run written and releases the table's memory: it then holds no rows, as a table whose rows
// would run backwards, and pxEdgeTableInit can start it again.
void pxEdgeTableFree(pxEdgeTable& table);

// The builders answer a table that holds no rows when their rows would run backwards.

// Both sides of an ellipse.
pxEdgeTable pxEdgeTableEllipse(int width, int height);

// The ray from the centre at the angle, as far as the edge of the ellipse's box.
pxEdgeTable pxEdgeTableRadius(int width, int height, int angle, Side side);

struct pxEdgeLine {
  fPoint2D through{};
  double inverseSlope = 0;  // columns per row
  // The angle at which the line leaves the rim. At 0 its pixels count as left of it, at 90 as halved by it.
  int angle = 0;
};

// A straight line over the rows yFrom..yTo, exact in the columns -reach..reach.
pxEdgeTable pxEdgeTableLine(const pxEdgeLine& line, int yFrom, int yTo, int reach, Side side);

}  // namespace kx
