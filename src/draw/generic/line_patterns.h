// The dash styles of lines and the 8 by 8 fill patterns of areas, the same on every device.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/result.h"

namespace kx {

inline constexpr int kDashStyleCount = 16;
inline constexpr int kFillPatternCount = 60;
inline constexpr int kFillPatternSide = 8;
inline constexpr size_t kFillPatternCells = size_t{kFillPatternSide} * kFillPatternSide;

// Lengths alternate dash and gap, starting with a dash; `period` is their sum. Style 0 is solid.
struct DashPattern {
  std::span<const int8_t> lengths;
  int16_t period = 0;
};

// A style outside 0 to 15 gives style 0 and E00_RANGE_ERROR.
Result GetLineDashPattern(DashPattern& pattern, int16_t style);

// Cell 8 x + y is 1 where column x, row y (from the top left) takes the foreground colour, else 0.
// A pattern outside 1 to 60 gives pattern 1 and E00_RANGE_ERROR.
Result GetFillPattern(std::span<uint8_t, kFillPatternCells> cells, int16_t pattern);

// The path element of a line hatch drawn in an 8 by 8 tile: 1 falling diagonals, 2 a square grid, 3 a
// diagonal cross, 4 rising diagonals, 5 vertical lines, any other motif horizontal lines.
std::string_view GetHatchMotif(int16_t motif);

}  // namespace kx
