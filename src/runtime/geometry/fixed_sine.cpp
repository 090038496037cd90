/*
 * Answers the sine of whole degrees in fixed point, where 65536 stands for 1. A table for the full
 * turn is built at compile time by mirroring and negating one quadrant, so a call only reduces its
 * angle and reads an entry.
 */
#include <algorithm>
#include <array>

#include "kxsdk/slices.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

// Truncated toward zero.
constexpr Fixed kFirstQuadrant[kQuarterTurn + 1] = {
    0,     1143,  2287,  3429,  4571,  5711,  6850,  7986,  9120,  10252, 11380, 12504, 13625,
    14742, 15854, 16961, 18064, 19160, 20251, 21336, 22414, 23486, 24550, 25606, 26655, 27696,
    28729, 29752, 30767, 31772, 32767, 33753, 34728, 35693, 36647, 37589, 38521, 39440, 40347,
    41243, 42125, 42995, 43852, 44695, 45525, 46340, 47142, 47929, 48702, 49460, 50203, 50931,
    51643, 52339, 53019, 53683, 54331, 54963, 55577, 56175, 56755, 57319, 57864, 58393, 58903,
    59395, 59870, 60326, 60763, 61183, 61583, 61965, 62328, 62672, 62997, 63302, 63589, 63856,
    64103, 64331, 64540, 64729, 64898, 65047, 65176, 65286, 65376, 65446, 65496, 65526, 65536};

constexpr std::array<Fixed, kFullTurn> kSines = [] {
  std::array<Fixed, kFullTurn> sines{};
  for (int angle = 0; angle < kHalfTurn; ++angle) {
    // 120 degrees reads the entry for 60, which is 56755, and the next line gives 300 degrees
    // -56755.
    sines[angle] = kFirstQuadrant[std::min(angle, kHalfTurn - angle)];
    sines[angle + kHalfTurn] = -sines[angle];
  }
  // The four halves are uneven, and the pixels that hosts expect depend on it.
  sines[30] = kFixedOne / 2;
  // 150 and 330 degrees keep 32767 and -32767 from the quadrant table, one unit short of these
  // two.
  sines[210] = -kFixedOne / 2;
  return sines;
}();

}  // namespace

int32_t FixedSin(int16_t degrees) {
  const int rest = degrees % kFullTurn;
  // The remainder keeps the sign of the angle, so -30 has to be raised to 330 before it can index
  // the table.
  return kSines[rest < 0 ? rest + kFullTurn : rest];
}
