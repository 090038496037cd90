// Point lists that grow as points are added and keep their bounding rectangle.
#include <gmock/gmock.h>

#include <cstring>
#include <span>
#include <vector>

#include "kxsdk/memory.h"
#include "kxsdk/polygons.h"
#include "runtime/geometry/poly_block.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

std::array<int32_t, 4> boundsOf(const PolyBlock* polygon) {
  Rect bounds{1, 1, 1, 1};
  GetPolyBounds(polygon, &bounds);
  return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

TEST(PolyHandles, BoundsWidenWithEachPoint) {
  LeakCheck leakCheck;
  PolyHandle polygon = AllocPolyHandle(3);
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(GetPolyPointCount(polygon), 0);
  EXPECT_EQ(polygon->usedSize, 28u);
  EXPECT_THAT(boundsOf(polygon), testing::ElementsAre(0, 0, 0, 0));
  const struct {
    int16_t x, y;
    std::array<int32_t, 4> bounds;
  } steps[] = {
      {5, -3, {5, -3, 5, -3}}, {-2, 7, {-2, 7, 5, -3}}, {9, 0, {-2, 7, 9, -3}}, {0, -8, {-2, 7, 9, -8}}};
  for (const auto& step : steps) {
    ASSERT_EQ(AddPolyPoint(&polygon, step.x, step.y, 0), 1);
    EXPECT_EQ(boundsOf(polygon), step.bounds) << step.x << ", " << step.y;
  }
  EXPECT_EQ(GetPolyPtrPointCount(polygon), 4);
  EXPECT_EQ(polygon->usedSize, 28u + 4 * 8);
  FreePolyHandle(polygon);
}

TEST(PolyHandles, PointsReadBackAsTheir16BitPatterns) {
  LeakCheck leakCheck;
  PolyHandle polygon = AllocPolyHandle(-4);  // Room for five, as for any count below five.
  ASSERT_NE(polygon, nullptr);
  EXPECT_GE(SizeOfPtr(polygon), 28u + 5 * 8);
  AddPolyPoint(&polygon, -1, static_cast<int16_t>(40000), 0);
  uint16_t x = 0, y = 0;
  EXPECT_EQ(GetPolyPoint(&polygon, 0, &x, &y), 1);
  EXPECT_EQ(x, 0xFFFF);
  EXPECT_EQ(y, 40000);
  EXPECT_EQ(boundsOf(polygon)[1], 40000 - 65536);  // Sign-extended.
  for (const int16_t index : {int16_t{-1}, int16_t{1}, int16_t{INT16_MAX}}) {
    x = y = 0;
    EXPECT_EQ(GetPolyPoint(&polygon, index, &x, &y), 0) << index;
    EXPECT_EQ(x, 0xFFFF);
    EXPECT_EQ(y, 0xFFFF);
  }
  FreePolyHandle(polygon);
}

TEST(PolyHandles, GrowOnePointBeforeTheBlockIsFull) {
  LeakCheck leakCheck;
  PolyHandle polygon = AllocPolyHandle(0);
  ASSERT_NE(polygon, nullptr);
  const uint64_t first = SizeOfPtr(polygon);
  ASSERT_EQ(first, 80u);  // 68 bytes asked for.
  for (int16_t i = 0; i < 6; ++i) AddPolyPoint(&polygon, i, static_cast<int16_t>(-i), 0);
  EXPECT_EQ(SizeOfPtr(polygon), first);  // Used size 76 now: one more point would pass the capacity.
  AddPolyPoint(&polygon, 6, -6, 0);
  void* asked = _SDK_AllocPtr(208, nullptr, 0);  // 128 bytes beyond the capacity.
  EXPECT_EQ(SizeOfPtr(polygon), SizeOfPtr(asked));
  _xFreePtr(asked, nullptr, 0);
  EXPECT_EQ(GetPolyPointCount(polygon), 7);
  for (int16_t i = 0; i < 7; ++i) {
    uint16_t x = 0, y = 0;
    GetPolyPoint(&polygon, i, &x, &y);
    EXPECT_EQ(x, i);
    EXPECT_EQ(static_cast<int16_t>(y), -i);
  }
  FreePolyHandle(polygon);
}

// A large list grows by half its size at a time, so it moves a few dozen times, not thousands.
TEST(PolyHandles, LargeListsGrowGeometrically) {
  LeakCheck leakCheck;
  PolyHandle polygon = AllocPolyHandle(0);
  uint64_t capacity = SizeOfPtr(polygon);
  int moves = 0;
  for (int i = 0; i < 32001; ++i) {
    ASSERT_EQ(AddPolyPoint(&polygon, static_cast<int16_t>(i), static_cast<int16_t>(-i), 0), 1);
    if (SizeOfPtr(polygon) != capacity) {
      EXPECT_GE(SizeOfPtr(polygon), capacity + std::max<uint64_t>(128, capacity / 2));
      capacity = SizeOfPtr(polygon);
      ++moves;
    }
  }
  EXPECT_EQ(GetPolyPointCount(polygon), 32001);
  EXPECT_LT(moves, 30);
  uint16_t x = 0, y = 0;
  GetPolyPoint(&polygon, 32000, &x, &y);
  EXPECT_EQ(x, 32000);
  EXPECT_EQ(static_cast<int16_t>(y), -32000);
  FreePolyHandle(polygon);
}

TEST(PolyHandles, CloneIsAnIndependentCopy) {
  LeakCheck leakCheck;
  PolyHandle original = AllocPolyHandle(2);
  AddPolyPoint(&original, 1, 2, 0);
  AddPolyPoint(&original, 3, 4, 0);
  PolyHandle copy = original;
  ASSERT_EQ(ClonePolyHandle(&copy), 1);
  ASSERT_NE(copy, original);
  EXPECT_EQ(std::memcmp(copy, original, original->usedSize), 0);
  AddPolyPoint(&copy, 5, 6, 0);
  EXPECT_EQ(GetPolyPointCount(original), 2);
  EXPECT_EQ(GetPolyPointCount(copy), 3);
  EXPECT_EQ(LockPolyHandle(copy), copy);
  FreePolyHandle(copy);
  FreePolyHandle(original);
}

// The cover of the pixel about the origin, from x and y -0.5 to 0.5, by polygons given in hundredths of a
// pixel, worked out by hand: a thin spike 2 pixels wide at 10.3 pixels below its tip, which stands 0.3 above
// the pixel's middle, covers 0.8 of the pixel's height at a width of 2 / 10.3 pixels a pixel down, so
// 0.8 * 0.8 / 10.3 of it; a block with that spike cut out of it covers the rest.
TEST(PolygonCover, OfAPixelIsThePartOfItWithinThePolygon) {
  constexpr double kSpike = 0.8 * 0.8 / 10.3;
  const struct {
    const char* name;
    std::vector<Point> corners;
    double cover;
  } cases[] = {
      {"a block over it", {{-300, -200}, {400, -200}, {400, 250}, {-300, 250}}, 1},
      {"a block beside it", {{60, -200}, {400, -200}, {400, 250}, {60, 250}}, 0},
      {"its right half", {{0, -200}, {200, -200}, {200, 200}, {0, 200}}, 0.5},
      {"a triangle across its diagonal", {{-50, -50}, {50, -50}, {-50, 50}}, 0.5},
      {"a corner in it", {{20, 10}, {300, 10}, {300, 300}, {20, 300}}, 0.3 * 0.4},
      {"a spike's tip", {{0, -30}, {100, 1000}, {-100, 1000}}, kSpike},
      {"the spike the other way round", {{0, -30}, {-100, 1000}, {100, 1000}}, kSpike},
      {"a block with the spike cut out",
       {{-500, -500}, {500, -500}, {500, 1000}, {100, 1000}, {0, -30}, {-100, 1000}, {-500, 1000}},
       1 - kSpike},
  };
  const auto place = [](Point corner) { return fPoint2D{corner.x / 100.0, corner.y / 100.0}; };
  for (const auto& c : cases)
    EXPECT_NEAR(coverOfPixel(std::span<const Point>(c.corners), place, fPoint2D{0, 0}), c.cover, 1e-9)
        << c.name;
}

}  // namespace
}  // namespace kx::test
