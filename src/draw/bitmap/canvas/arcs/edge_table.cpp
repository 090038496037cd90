/*
 * Stores for each row the run of pixels that a shape's left or right boundary crosses, with a
 * coverage for every pixel. The builders for ellipses, radii and lines work out areas pixel by
 * pixel and pass them to pxEdgeTableAdd, which extends the run of that row and side. All runs
 * share one coverage buffer, in which a run that outgrows its room is copied to the end. Because a
 * pixel keeps the first coverage it gets and skipped columns take the new one, the order of the
 * calls shapes the result.
 */
#include "draw/bitmap/canvas/arcs/edge_table.h"

#include <algorithm>
#include <cmath>

#include "draw/bitmap/canvas/arcs/ellipse.h"
#include "draw/bitmap/canvas/arcs/quarter_walk.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The spare columns that a run gets on either side at the least, so that short runs seldom move.
constexpr int kLeastRoom = 3;

int columnOf(double x) { return truncate32(std::floor(x)); }

// The coverage of a pixel that has the given part of its area right of the boundary.
uint8_t coverageFor(Side side, double areaRight) {
  // With a quarter of the pixel right of a left boundary this is 63.75, stored as 64.
  const double right = kFullCoverage * areaRight;
  return saturate<uint8_t>((side == Side::Left ? right : kFullCoverage - right) + 0.5);
}

// A line that rises to the right enters a row at x = entry and leaves it at x = exit. Calls
// onPixel(column, area right of the line) for the pixels that it crosses in the columns first..last.
template <class OnPixel>
void crossRow(double entry, double exit, int first, int last, OnPixel onPixel) {
  // Needs entry <= exit. Entry 0.5 and exit 1.5 give column 0 an area of 0.125 and column 1 one of
  // 0.875. An upright line has no rise, which leaves the plain width right of it.
  const double rise = exit > entry ? 1 / (exit - entry) : 0;
  // A line wholly outside first..last still yields one pixel, at the nearer end, with an area of 0
  // or 1.
  int column = std::clamp(columnOf(entry), first, last);
  do {
    const double left = std::clamp<double>(entry, column, column + 1);
    const double right = std::clamp<double>(exit, column, column + 1);
    const double meanHeight = ((left + right) / 2 - entry) * rise;
    onPixel(column, (right - left) * meanHeight + (column + 1 - right));
  } while (++column < exit && column <= last);
}

}  // namespace

Result pxEdgeTableInit(pxEdgeTable& table, int yMin, int yMax) {
  if (yMax < yMin) {
    pxEdgeTableFree(table);
    return E00_INVALID_PARAMETER;
  }
  table.yMin_ = yMin;
  table.yMax_ = yMax;
  // The written range starts out inverted, so that the first row added sets both ends and freeing
  // an unwritten table visits no row.
  table.yLow_ = yMax + 1;
  table.yHigh_ = yMin - 1;
  table.slots_.assign(std::max(yMax - yMin + 1, 0) * size_t{2}, {});
  table.coverages_.clear();
  table.used_ = 0;
  table.openAbove = false;
  return E00_OK;
}

Result pxEdgeTableAdd(pxEdgeTable& table, Side side, int x, int y, uint8_t coverage) {
  if (!table.holdsRow(y)) return E00_RANGE_ERROR;
  table.yLow_ = std::min(table.yLow_, y);
  table.yHigh_ = std::max(table.yHigh_, y);
  table.pxEdgeRunExtend(table.slots_[table.slotIndex(side, y)], x, coverage);
  return E00_OK;
}

void pxEdgeRunFree(pxEdgeTable& table, Side side, int y) {
  if (!table.holdsRow(y)) return;
  pxEdgeTable::Slot& slot = table.slots_[table.slotIndex(side, y)];
  // The room of the run placed last goes back to the runs placed after it.
  if (slot.roomLeft <= slot.roomRight) {
    // x0 and first move together as a run grows left, so this finds the start of its room again.
    // Room that is not the last in the buffer stays taken until the table is started over.
    const int start = slot.first - (slot.x0 - slot.roomLeft);
    if (start + (slot.roomRight - slot.roomLeft + 1) == table.used_) table.used_ = start;
  }
  slot = {};
}

void pxEdgeTableFree(pxEdgeTable& table) {
  for (int y = table.yLow_; y <= table.yHigh_; ++y) {
    pxEdgeRunFree(table, Side::Left, y);
    pxEdgeRunFree(table, Side::Right, y);
  }
  table = pxEdgeTable();
}

void pxEdgeTable::pxEdgeRunExtend(Slot& run, int x, uint8_t coverage) {
  // An empty slot has the room 0..-1, which holds no column, so a first pixel also goes through
  // makeRoom.
  if (x < run.roomLeft || x > run.roomRight) makeRoom(run, x);
  for (; x < run.x0; --run.x0) coverages_[--run.first] = coverage;
  while (x > run.x1) coverages_[run.first + (++run.x1 - run.x0)] = coverage;
}

// Moves the run to a place where it can reach column x and then grow by its own length either way.
void pxEdgeTable::makeRoom(Slot& slot, int x) {
  // An empty run is put just before x, so that the caller's second loop writes x as its first
  // pixel.
  Slot moved = slot.x1 < slot.x0 ? Slot{x, x - 1} : slot;
  const int length = moved.x1 - moved.x0 + 1;
  // A first pixel at 10 gets the room 7..13. Once that is full, column 14 moves the run to the
  // room 0..21, so a growing run is copied less and less often.
  moved.roomLeft = std::min(x, moved.x0) - std::max(length, kLeastRoom);
  moved.roomRight = std::max(x, moved.x1) + std::max(length, kLeastRoom);
  moved.first = used_ + (moved.x0 - moved.roomLeft);

  const int needed = used_ + (moved.roomRight - moved.roomLeft + 1);
  // The first allocation has 12 bytes for each slot, more than the 7 columns of a first room.
  if (std::cmp_greater(needed, coverages_.size())) {
    coverages_.resize(std::max(needed * size_t{2}, slots_.size() * kLeastRoom * 4));
  }
  // The new place begins at used_, past every room handed out, so source and target cannot
  // overlap.
  std::copy_n(coverages_.data() + slot.first, length, coverages_.data() + moved.first);
  used_ = needed;
  slot = moved;
}

pxEdgeTable pxEdgeTableEllipse(int width, int height) {
  pxEdgeTable table;
  if (pxEdgeTableInit(table, -height / 2, (height - 1) / 2) != E00_OK) return table;
  const auto addMirrored = [&](int x, int y, double area) {
    const auto coverage = saturate<uint8_t>(kFullCoverage * area);
    // An even width mirrors column 0 to -1, an odd one to itself. That middle column is kept as
    // part of the right run alone.
    const int left = width % 2 - 1 - x, below = height % 2 - 1 - y;
    pxEdgeTableAdd(table, Side::Right, x, y, coverage);
    pxEdgeTableAdd(table, Side::Right, x, below, coverage);
    if (left == x) return;
    pxEdgeTableAdd(table, Side::Left, left, y, coverage);
    pxEdgeTableAdd(table, Side::Left, left, below, coverage);
  };
  walkQuarterEllipse(width, height, addMirrored, [](const RowCrossing&) {});
  return table;
}

pxEdgeTable pxEdgeTableRadius(int width, int height, int angle, Side side) {
  const int lastColumn = width / 2, lastRow = height / 2;
  pxEdgeTable table;
  // With an even height, the mirrored lastRow is row -lastRow - 1, hence the extra row below.
  if (pxEdgeTableInit(table, -lastRow - 1, lastRow + 1) != E00_OK) return table;

  // The ray is traced in the first quadrant and mirrored into its own.
  angle = normalAngle(angle);
  // An angle of 210 folds to 150 and then to 30, with both flips set; 180 folds to 0.
  const bool flipY = angle > kHalfTurn;
  if (flipY) angle = kFullTurn - angle;
  const bool flipX = angle > kQuarterTurn;
  if (flipX) angle = kHalfTurn - angle;
  // A ray that rises to the right has the area above it on its left, so it is that area's right
  // boundary. One flip reverses this and two restore it.
  table.openAbove = side == rightIf(flipX == flipY);

  const auto addMirrored = [&](int x, int y, double areaRight) {
    pxEdgeTableAdd(table, side, flipX ? width % 2 - 1 - x : x, flipY ? height % 2 - 1 - y : y,
                   coverageFor(flipX ? opposite(side) : side, areaRight));
  };
  if (angle == 0) {
    for (int x = 0; x <= lastColumn; ++x) addMirrored(x, 0, 0);
    return table;
  }
  // The tangent at a quarter turn is not finite in theory, so the slope is set to an exact 0.
  const double inverseSlope = angle == kQuarterTurn ? 0 : 1 / std::tan(radiansOf(angle));
  for (int y = 0; y <= lastRow && y * inverseSlope <= lastColumn; ++y) {
    crossRow(y * inverseSlope, (y + 1) * inverseSlope, 0, lastColumn,
             [&](int x, double areaRight) { addMirrored(x, y, areaRight); });
  }
  return table;
}

pxEdgeTable pxEdgeTableLine(const pxEdgeLine& line, int yFrom, int yTo, int reach, Side side) {
  pxEdgeTable table;
  if (pxEdgeTableInit(table, yFrom, yTo) != E00_OK) return table;
  // Through (4.5, 2) with 0.5 columns per row, row 4 is entered at 5.5 and left at 6.
  const auto xAt = [&](int y) { return line.through.x + (y - line.through.y) * line.inverseSlope; };
  for (int y = yFrom; y <= yTo; ++y) {
    const double entry = xAt(y), exit = xAt(y + 1);
    const auto addPixel = [&](int x, double areaRight) {
      pxEdgeTableAdd(table, side, x, y, coverageFor(side, line.angle == 0 ? 0 : areaRight));
    };
    const int column = std::clamp(columnOf(entry), -reach, reach);
    if (line.angle == kQuarterTurn) {
      // One half comes out as 128 for either side.
      addPixel(column, 0.5);
    } else if (exit < entry) {
      addPixel(column, column + 1 - (entry + exit) / 2);
    } else {
      crossRow(entry, exit, -reach, reach, addPixel);
    }
  }
  return table;
}

}  // namespace kx
