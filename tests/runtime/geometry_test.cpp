/*
 * Checks the runtime's geometry: conversions between virtual, device and real units, rectangles
 * and angles, and the outlines of pie slices and of the bands that give them depth. Expected
 * values are worked out by hand or from the ellipse's equation. Virtual y grows upward and device
 * y downward, so many cases come in pairs with opposite signs. The outline tests first build a
 * record from a rectangle and two points, convert it to real numbers where needed, and then ask
 * for a point list, which an OwnedBlock holds.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "draw/env.h"
#include "kxsdk/kxsdk.h"
#include "runtime/memory.h"

namespace kx {
namespace {

using testing::ElementsAre;

// A device of 640 by 480 pixels over the standard virtual square.
Owned<DrawEnv> vgaDevice() {
  Owned<DrawEnv> env = newDrawEnv(kNoProcs);
  // The corners are inclusive, so the scale works with extents of 639 and 479, not 640 and 480.
  const Rect dest{0, 0, 639, 479};
  EXPECT_EQ(DESetDestRect(env.get(), &dest), E00_OK);
  return env;
}

// Takes the point by value, since vdPoint converts in place.
Point toDevice(const DrawEnv* env, Point point) {
  vdPoint(env, &point);
  return point;
}

Point toVirtual(const DrawEnv* env, Point point) {
  dvPoint(env, &point);
  return point;
}

// Used through EXPECT_TRUE: GoogleTest's own templates would not find an operator in an unnamed
// namespace.
bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }

TEST(Coordinates, MapTheVirtualSquareOntoTheDevice) {
  const Owned<DrawEnv> env = vgaDevice();
  // On the way to the device fractions are cut: the middle is 319.5, 239.5 and becomes 319, 239.
  const std::pair<Point, Point> toDeviceCases[] = {
      {{0, 0}, {319, 239}}, {{-16383, 16383}, {0, 0}}, {{16383, -16383}, {639, 479}}};
  for (const auto& [from, to] : toDeviceCases) EXPECT_TRUE(toDevice(env.get(), from) == to);
  // The way back rounds: 320 * 32766 / 639 - 16383 = 25.6 gives 26. The middle pixel therefore
  // doesn't return to 0, 0.
  const std::pair<Point, Point> toVirtualCases[] = {{{639, 479}, {16383, -16383}}, {{320, 240}, {26, -34}}};
  for (const auto& [from, to] : toVirtualCases) EXPECT_TRUE(toVirtual(env.get(), from) == to);

  // Before the host sizes it, a device is 16 by 16.
  const Owned<DrawEnv> fresh = newDrawEnv(kNoProcs);
  EXPECT_TRUE(toVirtual(fresh.get(), {8, 8}) == (Point{0, 0}));

  // Real device units, back to virtual ones and on to the device.
  Point16 corner;
  const fPoint2D farCorner{639, 479};
  dvfPoint16(env.get(), &corner, &farCorner);
  EXPECT_EQ(corner.x, 16383);
  EXPECT_EQ(corner.y, -16383);
  Rect fromReal;
  const fRect real{320, 240, 639, 479};
  dvfRect(env.get(), &fromReal, &real);
  EXPECT_THAT((std::array{fromReal.left, fromReal.top, fromReal.right, fromReal.bottom}),
              ElementsAre(26, -34, 16383, -16383));
  fPoint2D middle{0, 0};
  vdfPoint(env.get(), &middle);
  // The factor is a 16.16 number cut to a whole one: 639 / 32766 * 65536 = 1278.08 becomes 1278,
  // and 479 gives 958. The result is 319.48, not 319.5.
  EXPECT_DOUBLE_EQ(middle.x, 16383.0 * 1278 / 65536);
  EXPECT_DOUBLE_EQ(middle.y, -16383.0 * -958 / 65536);

  Rect virtualRect{-100, 100, 100, -100};
  vdRect(env.get(), &virtualRect);
  // A virtual rectangle has its top above its bottom in value; on the device the order turns
  // round.
  EXPECT_LT(virtualRect.top, virtualRect.bottom);
}

TEST(Coordinates, RoundHalvesAwayFromZero) {
  // The inputs are 16.16 numbers: 98304 is 1.5 and 32768 is 0.5. INT32_MAX lies just below 32768,
  // rounds up to it and wraps to -32768 in 16 bits.
  const std::pair<int32_t, int16_t> cases[] = {{98304, 2},   {-98304, -2},        {32767, 0},
                                               {-32767, 0},  {-65536, -1},        {32768, 1},
                                               {-32768, -1}, {INT32_MIN, -32768}, {INT32_MAX, -32768}};
  for (const auto& [fixed, rounded] : cases) EXPECT_EQ(FixedRound(fixed), rounded) << fixed;
}

TEST(Sizes, ClampToTheExtentOnTheWayToVirtualUnits) {
  const Owned<DrawEnv> env = vgaDevice();
  // 500 exceeds the extent of 479 and is held at the full virtual 32766; the sign is kept.
  EXPECT_EQ(dvScaleHeight(env.get(), 500), 32766);
  EXPECT_EQ(dvScaleHeight(env.get(), -500), -32766);
  EXPECT_EQ(dvScaleWidth(env.get(), 700), 32766);
  EXPECT_EQ(dvfScaleWidth(env.get(), -700.5), -32766.0);
  EXPECT_EQ(vdScaleWidth(env.get(), -1000), -vdScaleWidth(env.get(), 1000));
  EXPECT_EQ(vdScaleWidth(env.get(), 32766), 639);
  // Before DESetMeasurements the device has no size in these units, and the answer is 0. With a
  // width of 612, 306 is half of it: 306 * 32766 / 612 = 16383.
  EXPECT_EQ(pvScaleWidth(env.get(), 72), 0);
  DESetMeasurements(env.get(), 612, 792);
  EXPECT_EQ(pvScaleWidth(env.get(), 306), 16383);
  EXPECT_EQ(vpScaleHeight(env.get(), -16383), -396);
}

TEST(Sizes, OfPointsRoundAsDocumentsExpect) {
  // A virtual height of 72 and a document 2540 high make a virtual unit one point.
  const Owned<DrawEnv> env = vgaDevice();
  const Rect virtualRect{-16383, 36, 16383, -36};
  ASSERT_EQ(DESetVirtRect(env.get(), &virtualRect), E00_OK);
  // A document of 127 makes size / 20 points: 10.45, 10.5 and 10.55.
  const std::pair<int16_t, int16_t> toPoints[] = {{209, 10}, {210, 10}, {211, 11}, {-210, -11}};
  for (const auto& [virtualSize, points] : toPoints) {
    int16_t size = virtualSize;
    ConvertVirtualToPointSize(env.get(), &size, 127);
    EXPECT_EQ(size, points) << virtualSize;
  }
  // The sign of a point size is dropped. 7 * 2540 / 1000 = 17.78 is cut to 17, and a document
  // without height gives the largest 16-bit size.
  const std::tuple<int16_t, double, int16_t> toVirtual[] = {{-12, 2540, 12}, {7, 1000, 17}, {12, 0, 32767}};
  for (const auto& [points, documentHeight, virtualSize] : toVirtual) {
    int16_t size = points;
    ConvertPointSizeToVirtual(env.get(), &size, documentHeight);
    EXPECT_EQ(size, virtualSize) << points;
  }
}

TEST(SizeVectors, TreatAnEmptyExtentAsZero) {
  const Owned<DrawEnv> env = vgaDevice();
  Point size{32766, -16383};
  vdScalePoint(env.get(), &size);
  // -239.5 is cut toward zero.
  EXPECT_TRUE(size == (Point{639, -239}));
  env->virtualRect = {0, 0, 640, 0};
  // The rectangle was written directly, so the stored factors must be worked out again before the
  // next conversion. Its width of 640 turns 100 into 99.84, cut to 99; its height of 0 gives 0
  // instead of a division by zero.
  CalcDEScaleFactors(env.get());
  size = {100, 100};
  vdScalePoint(env.get(), &size);
  EXPECT_TRUE(size == (Point{99, 0}));
  Point2D small{100, 100};
  vdScalePoint2D(env.get(), &small);
  EXPECT_EQ(small.y, 0);
  const Point numerator{3, 3};
  const Point denominator{0, -2};
  size = {5, 5};
  ScalePoint(&size, &numerator, &denominator);
  // x has a zero denominator and becomes 0; y is 5 * 3 / -2 = -7.5, cut to -7.
  EXPECT_TRUE(size == (Point{0, -7}));
}

TEST(PathBounds, TakeWholeEllipsesAndStayOnTheDevice) {
  const Owned<DrawEnv> env = vgaDevice();
  PathElement path[3] = {};
  path[0].kind = KX_PATH_MOVE_TO;
  path[0].data.point = {10, 20};
  path[1].kind = KX_PATH_ARC;
  // The arc sweeps just 0.1, yet the bounds take in its whole ellipse, whose bottom is 100 + 40 =
  // 140. The line's end at 900, -5 is pulled back to 639 and 0.
  path[1].data.arc = {{100, 100}, 30, 40, 0, 0.1};
  path[2].kind = KX_PATH_LINE_TO;
  path[2].data.point = {900, -5};
  Rect bounds;
  GetPathBoundingRectDevice(env.get(), 3, path, &bounds);
  EXPECT_EQ(bounds.left, 10);
  EXPECT_EQ(bounds.top, 0);
  EXPECT_EQ(bounds.right, 639);
  EXPECT_EQ(bounds.bottom, 140);
}

TEST(Rectangles, KeepTheOrientationOfTheirSpace) {
  const Owned<DrawEnv> env = vgaDevice();
  Rect rect;
  // Corners may come in either order. The virtual call puts the larger y on top, the device call
  // below it the smaller.
  vSetRect(env.get(), &rect, 10, 0, 0, 10);
  EXPECT_THAT((std::array{rect.left, rect.top, rect.right, rect.bottom}), ElementsAre(0, 10, 10, 0));
  dSetRect(env.get(), &rect, 10, 10, 0, 0);
  EXPECT_THAT((std::array{rect.left, rect.top, rect.right, rect.bottom}), ElementsAre(0, 0, 10, 10));
  xInsetRect(&rect, 2, 3);
  EXPECT_THAT((std::array{rect.left, rect.top, rect.right, rect.bottom}), ElementsAre(2, 3, 8, 7));
  rect = {0, 10, 10, 0};
  // Insetting follows the rectangle's own orientation: with y upward the top moves down from 10 to
  // 7 and the bottom up from 0 to 3.
  xInsetRect(&rect, 2, 3);
  EXPECT_THAT((std::array{rect.left, rect.top, rect.right, rect.bottom}), ElementsAre(2, 7, 8, 3));

  rect = {0, 0, 10, 10};
  const Rect beside{20, 0, 30, 10};
  xIntersectRect(&rect, &beside);
  // Rectangles that don't meet leave an empty one at the larger left edge, with right raised to 20
  // so that it doesn't fall left of it.
  EXPECT_THAT((std::array{rect.left, rect.top, rect.right, rect.bottom}), ElementsAre(20, 0, 20, 10));
  const Rect a{0, 10, 10, 0};
  const Rect b{5, 20, 15, 5};
  xSumOfRects(&rect, &a, &b);
  EXPECT_THAT((std::array{rect.left, rect.top, rect.right, rect.bottom}), ElementsAre(0, 20, 15, 0));

  const Rect up{0, 10, 10, 0};
  const Rect down{0, 0, 10, 10};
  // With y upward the top and bottom edges count as inside. With y downward they don't, while the
  // left and right edges still do.
  const std::tuple<const Rect*, Point, bool> inside[] = {
      {&up, {5, 10}, true},  {&up, {0, 0}, true},    {&down, {5, 0}, false}, {&down, {5, 10}, false},
      {&down, {0, 5}, true}, {&down, {10, 5}, true}, {&down, {11, 5}, false}};
  for (const auto& [box, point, expected] : inside) EXPECT_EQ(xPtInRect(&point, box), expected);
}

TEST(Angles, RunCounterClockwiseOnTheScreen) {
  const Rect device{0, 0, 100, 50};
  const Rect virtualBox{0, 50, 100, 0};
  // The same place on the screen must give the same angle in both spaces, so the points at 90 and
  // 270 degrees swap their y.
  for (const Rect& box : {device, virtualBox}) {
    const bool yDown = box.top < box.bottom;
    const std::pair<Point, double> cases[] = {
        {{100, 25}, 0}, {{50, yDown ? 0 : 50}, 90}, {{0, 25}, 180}, {{50, yDown ? 50 : 0}, 270}};
    for (const auto& [point, degrees] : cases) {
      EXPECT_NEAR(xPt2Degrees(&point, &box), degrees, 1e-9);
      EXPECT_NEAR(xPt2Radians(&point, &box), degrees * M_PI / 180, 1e-9);
    }
  }
  // Without a height the stretch is 1.
  const Rect flat{0, 10, 100, 10};
  const Point above{50, 60};
  // A flat box counts as one with y upward, so 60 lies above 10.
  EXPECT_DOUBLE_EQ(xPt2Degrees(&above, &flat), 90);

  // -1e-20 + 360 rounds to 360 in a double, which is out of range and has to come out as 0.
  // Infinities and NaN give 0 too.
  const std::pair<double, double> normalized[] = {
      {-30, 330}, {720, 0}, {-720, 0}, {1e300, std::fmod(1e300, 360)}, {-1e-20, 0}, {INFINITY, 0}, {NAN, 0}};
  for (const auto& [degrees, expected] : normalized) EXPECT_DOUBLE_EQ(xNormalizeDegrees(degrees), expected);
  EXPECT_DOUBLE_EQ(xNormalizeRadians(-INFINITY), 0);
  EXPECT_DOUBLE_EQ(xNormalizeRadians(-M_PI), M_PI);
}

TEST(FixedSine, KeepsItsUnevenEntries) {
  // Sines are 16.16 numbers. The entries for 30 and 150 degrees differ by one, as do those for 210
  // and 330, though the sines are equal. -32768 is -8 after whole turns.
  const std::pair<int16_t, int32_t> cases[] = {
      {0, 0},        {1, 1143},     {30, 32768},  {90, 65536},   {150, 32767}, {180, 0},       {210, -32768},
      {270, -65536}, {330, -32767}, {359, -1143}, {-90, -65536}, {450, 65536}, {-32768, -9120}};
  for (const auto& [degrees, sine] : cases) EXPECT_EQ(FixedSin(degrees), sine) << degrees;
  for (int degrees = 0; degrees < 360; ++degrees) {
    if (degrees % 30 == 0) continue;
    // Apart from the multiples of 30 an entry is the exact value cut toward zero: 1 degree gives
    // 1143.76 and so 1143.
    ASSERT_EQ(FixedSin(degrees), static_cast<int32_t>(std::sin(degrees * M_PI / 180) * 65536)) << degrees;
  }
}

Point pointAt(int16_t angle, int16_t rx, int16_t ry) {
  // Starts from values that no case expects, so that an untouched point shows.
  Point point{-99, -99};
  EXPECT_EQ(FindPtFromAngle(angle, rx, ry, &point), 1);
  return point;
}

TEST(EllipsePoints, StayOffTheAxesBetweenRightAngles) {
  // y grows upward here. At 1 degree 20 * sin is 0.35, which would round onto the axis; it is
  // moved to 1, and at 359 degrees to -1. The sign of an angle is dropped: -45 gives the point of
  // 45.
  const std::tuple<int16_t, int16_t, int16_t, Point> cases[] = {
      {359, 100, 20, {100, -1}},
      {1, 100, 20, {100, 1}},
      {90, 100, 50, {0, 50}},
      {45, 100, 50, {71, 35}},
      {135, 100, 50, {-71, 35}},
      {720, 100, 50, {100, 0}},
      {-45, 100, 50, {71, 35}},
      // A zero radius leaves the point on the other axis.
      {45, 0, 50, {0, 35}},
      {225, 100, 0, {-71, 0}},
      {90, 0, 0, {0, 0}}};
  for (const auto& [angle, rx, ry, expected] : cases) {
    const Point point = pointAt(angle, rx, ry);
    EXPECT_TRUE(point == expected) << angle << ": " << point.x << ", " << point.y;
  }
  fPoint2D exact;
  EXPECT_EQ(FindfPtFromAngle(60, 0, 10, &exact), 1);
  EXPECT_DOUBLE_EQ(exact.x, 0);
  EXPECT_NEAR(exact.y, 10 * std::sin(M_PI / 3), 1e-12);
  EXPECT_FALSE(std::isnan(exact.y));

  // A right angle belongs to the quadrant that begins there, so 90 is in 2 and 360 in 1. -10 is
  // taken as 10.
  const std::pair<int16_t, uint16_t> quadrants[] = {{360, 1}, {270, 4}, {-10, 1}, {89, 1}, {90, 2}, {180, 3}};
  for (const auto& [angle, quadrant] : quadrants) EXPECT_EQ(FindQuadrantAngle(angle), quadrant);
  double y = 7;
  // x = 11 lies beyond the radius of 10: the call answers 0 and sets y to 0. For x = -6 the height
  // is 5 * sqrt(1 - 0.36) = 4, negative in quadrant 3.
  EXPECT_EQ(FindYOnEllipse(10, 5, 11, 1, &y), 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(FindYOnEllipse(10, 5, -6, 3, &y), 1);
  EXPECT_DOUBLE_EQ(y, -4);
}

TEST(EllipseWalk, TakesAColumnAtATimeAndEndsExactly) {
  Point points[1000];
  const int16_t count = ArcWalkXAxis(50, 30, 0, 90, 200, 100, 1, 1000, points);
  // A quarter of radius 50 has 51 columns with both ends included. The points come in device
  // direction about the centre 200, 100, so 90 degrees is at y = 70.
  ASSERT_EQ(count, 51);
  for (int i = 0; i < count; ++i) EXPECT_EQ(points[i].x, 250 - i);
  EXPECT_TRUE(points[0] == (Point{250, 100}));
  EXPECT_TRUE(points[50] == (Point{200, 70}));

  // Without a buffer the walk just counts. Radius 300 gives 300 / 2 + 1 = 151 points, not one for
  // each column.
  EXPECT_EQ(ArcWalkXAxis(300, 200, 0, 90, 0, 0, 1, 1000, nullptr), 151);
  const int16_t turn = ArcWalkXAxis(50, 30, 0, 360, 0, 0, 1, 1000, points);
  // Four quarters of 50 steps and the first point again.
  EXPECT_EQ(turn, 201);
  EXPECT_TRUE(points[0] == points[turn - 1]);
  // With room for 20 points the same turn is made of 17, within the limit.
  EXPECT_EQ(ArcWalkXAxis(50, 30, 0, 360, 0, 0, 1, 20, points), 17);

  // From 180 to 120 the walk goes the long way round, through the bottom and the right.
  const int16_t around = ArcWalkXAxis(50, 30, 180, 120, 0, 0, 1, 1000, points);
  EXPECT_TRUE(points[0] == (Point{-50, 0}));
  EXPECT_TRUE(std::any_of(points, points + around, [](Point p) { return p == Point{0, 30}; }));
  EXPECT_TRUE(std::any_of(points, points + around, [](Point p) { return p == Point{50, 0}; }));
  const Point end = pointAt(120, 50, 30);
  // FindPtFromAngle has y upward and the walk has it downward, hence the minus.
  EXPECT_TRUE(points[around - 1] == (Point{end.x, -end.y}));
}

Rect centeredRect(int rx, int ry) { return {1000 - rx, 1000 - ry, 1000 + rx, 1000 + ry}; }

// The slice of the device rectangle from 0 to 90 degrees.
SliceInfo quarterSlice(int rx, int ry, int16_t percent) {
  // The two points set the angles: to the right of the centre is 0 degrees, above it 90.
  const Rect rect = centeredRect(rx, ry);
  const Point right{1000 + rx, 1000};
  const Point top{1000, 1000 - ry};
  SliceInfo slice;
  EXPECT_EQ(CalcSliceInfo(&slice, &rect, &right, &top, percent), E00_OK);
  return slice;
}

// The index wraps, so an open list is closed here, and a repeated closing point adds no area. The
// absolute value accepts either direction.
double shoelaceArea(const Point* points, int count) {
  double twice = 0;
  for (int i = 0; i < count; ++i) {
    const Point a = points[i];
    const Point b = points[(i + 1) % count];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::fabs(twice) / 2;
}

TEST(SliceOutlines, FollowTheEllipse) {
  // Radius 200 is walked column by column, radius 600 stepped degree by degree.
  for (const auto& [rx, ry, area] : {std::tuple{200, 100, 15708.0}, {600, 300, 141372.0}}) {
    const SliceInfo slice = quarterSlice(rx, ry, KX_SLICE_NO_HOLE);
    EXPECT_EQ(slice.startAngle, 0);
    EXPECT_EQ(slice.endAngle, 90);
    uint16_t count = 0;
    const OwnedBlock<Point> points(AllocSlicePoints(nullptr, &slice, &count));
    ASSERT_GT(count, 90);
    EXPECT_NEAR(shoelaceArea(points.get(), count), area, area / 1000) << rx;
    int arcPoints = 0;
    for (int i = 0; i < count; ++i) {
      const double dx = points.get()[i].x - 1000.0;
      const double dy = 1000.0 - points.get()[i].y;
      if (dx == 0 && dy == 0) continue;  // the centre
      ++arcPoints;
      // The distance to the ellipse, to first order: the equation's error over the length of its gradient.
      const double error = dx * dx / (rx * rx) + dy * dy / (ry * ry) - 1;
      const double gradient = 2 * std::hypot(dx / (rx * rx), dy / (ry * ry));
      EXPECT_LE(std::fabs(error / gradient), 1) << rx << " at " << i;
      // From 0 to 90 degrees no point may lie left of the centre or below it.
      EXPECT_GE(dx, 0);
      EXPECT_GE(dy, 0);
    }
    // At most two points may be the centre.
    EXPECT_GE(arcPoints, count - 2);
  }
}

TEST(SliceOutlines, HaveTheirCountsAndAHoleOrACentre) {
  const SliceInfo whole = [] {
    SliceInfo slice;
    const Rect rect = centeredRect(100, 50);
    CalcSliceInfoEllipse(&slice, &rect);
    return slice;
  }();
  uint16_t count = 0;
  const OwnedBlock<Point> walked(AllocSlicePoints(nullptr, &whole, &count));
  // A walked whole ellipse closes on its first point and has no centre in it.
  EXPECT_TRUE(walked.get()[0] == walked.get()[count - 1]);
  EXPECT_FALSE(std::any_of(walked.get(), walked.get() + count, [](Point p) {
    return p == Point{1000, 1000};
  }));

  SliceInfo large = whole;
  const Rect rect = centeredRect(400, 300);
  CalcSliceInfoEllipse(&large, &rect);
  const OwnedBlock<Point> stepped(AllocSlicePoints(nullptr, &large, &count));
  // The stepped one has 361 points, from 0 to 360 degrees, and then the centre, even for a full
  // turn.
  EXPECT_EQ(count, 362);
  EXPECT_TRUE(stepped.get()[361] == (Point{1000, 1000}));

  const SliceInfo ring = quarterSlice(600, 300, 50);
  EXPECT_EQ(ring.inner.rect.left, 1000 - 300);
  EXPECT_EQ(ring.inner.radiusX, 300);
  const OwnedBlock<Point> band(AllocSlicePointsWAngle(nullptr, &ring, &count));
  // 91 points of the outer arc, then 91 of the hole backwards: index 91 is the hole at 90 degrees
  // and index 181 the hole at 0.
  EXPECT_EQ(count, 182);
  EXPECT_TRUE(band.get()[91] == (Point{1000, 1000 - 150}));
  EXPECT_TRUE(band.get()[181] == (Point{1000 + 300, 1000}));

  SliceInfo thin = ring;
  thin.endAngle = thin.startAngle;
  // 0 asks for the centre here although the record still has the hole's rectangle: the second
  // point is at 1000, not at the hole's 1300. An empty sweep leaves one rim point and the centre.
  thin.innerPercent = 0;
  EXPECT_EQ(OwnedBlock<Point>(AllocSlicePointsWAngle(nullptr, &thin, &count)).get()[1].x, 1000);
  EXPECT_EQ(count, 2);
}

bool near(fPoint2D a, fPoint2D b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; }

// The real outlines of the vector devices: whole degrees, the hole backwards or the centre, and the first
// point again below 400 units; one point less above, where the stepped arc has no closing point.
TEST(SliceOutlines, InRealNumbersStepByWholeDegrees) {
  const struct {
    int rx, ry;
    int16_t start, end, percent;
    uint16_t count;
  } cases[] = {{100, 50, 0, 90, KX_SLICE_NO_HOLE, 93},
               {100, 50, 0, 90, 50, 183},
               {100, 50, 300, 30, KX_SLICE_NO_HOLE, 93},
               {500, 250, 0, 90, KX_SLICE_NO_HOLE, 92},
               {500, 250, 0, 90, 50, 182}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.rx << " " << test.start << ".." << test.end << " "
                                    << test.percent);
    const SliceInfo slice = [&] {
      const Rect rect = centeredRect(test.rx, test.ry);
      // The corners are rounded to whole units, and the record gets its angles back from them.
      const auto at = [](int degrees, int rx, int ry) {
        const double radians = degrees * M_PI / 180;
        return Point{static_cast<int32_t>(std::lround(1000 + rx * std::cos(radians))),
                     static_cast<int32_t>(std::lround(1000 - ry * std::sin(radians)))};
      };
      const Point from = at(test.start, test.rx, test.ry), to = at(test.end, test.rx, test.ry);
      SliceInfo built;
      CalcSliceInfo(&built, &rect, &from, &to, test.percent);
      return built;
    }();
    fSliceInfo real;
    ifSlice(&real, &slice);
    uint16_t count = 0;
    const OwnedBlock<fPoint2D> points(AllocSlicefPoints(nullptr, &real, &count));
    ASSERT_EQ(count, test.count);
    const auto onRim = [](double degrees, double rx, double ry) {
      return fPoint2D{1000 + rx * std::cos(degrees * M_PI / 180), 1000 - ry * std::sin(degrees * M_PI / 180)};
    };
    // A sweep through 0 stays positive: 30 - 300 + 360 = 90. It is also the index of the arc's
    // last point.
    const int sweep = (test.end - test.start + 360) % 360;
    const double holeX = test.rx * (100 - test.percent) / 100.0,
                 holeY = test.ry * (100 - test.percent) / 100.0;
    // Allows half a unit, the most that rounding to whole units moves a coordinate.
    EXPECT_NEAR(points.get()[0].x, onRim(test.start, test.rx, test.ry).x, 0.5);
    EXPECT_NEAR(points.get()[sweep].y, onRim(test.end, test.rx, test.ry).y, 0.5);
    const fPoint2D afterArc = points.get()[sweep + 1];
    if (test.percent == KX_SLICE_NO_HOLE) {
      EXPECT_TRUE(near(afterArc, {1000, 1000}));
    } else {
      EXPECT_NEAR(afterArc.x, onRim(test.end, holeX, holeY).x, 0.5);
      EXPECT_NEAR(afterArc.y, onRim(test.end, holeX, holeY).y, 0.5);
    }
    if (test.rx < 400) {
      EXPECT_TRUE(near(points.get()[count - 1], points.get()[0]));
    }
  }

  // Only 100 means no hole to the walked outline: 0 walks back along a hole as large as the slice.
  const SliceInfo noHole = quarterSlice(100, 50, 0);
  uint16_t count = 0;
  const OwnedBlock<Point> walked(AllocSlicePointsWEllipse(nullptr, &noHole, &count));
  // An arc out, the same arc back and the closing point make an odd count. Point i of the way out
  // is point count - 2 - i of the way back.
  ASSERT_EQ(count % 2, 1);
  const int arc = count / 2;
  for (int i = 0; i < arc; ++i) EXPECT_TRUE(walked.get()[i] == walked.get()[count - 2 - i]) << i;
  EXPECT_TRUE(walked.get()[count - 1] == walked.get()[0]);
}

// A band that faces down shows from 180 to 360 degrees, one that goes up and right from 315 round to 135.
TEST(CrustOutlines, InRealNumbersMoveTheUpperEdgeExactly) {
  const struct {
    int rx;
    int16_t direction;
    int start, end;
    uint16_t count;
  } cases[] = {{100, KX_DEPTH_DOWN, 180, 270, 182},
               {500, KX_DEPTH_DOWN, 180, 270, 182},
               {100, KX_DEPTH_OBLIQUE, 300, 40, 202},
               {500, KX_DEPTH_OBLIQUE, 300, 40, 202}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.rx << " " << test.direction);
    const int ry = test.rx / 2;
    const auto onRim = [&](int degrees) {
      const double radians = degrees * M_PI / 180;
      return fPoint2D{1000 + test.rx * std::cos(radians), 1000 - ry * std::sin(radians)};
    };
    CrustInfo crust{};
    // Set before CalcCrustInfo, which reads it to find the visible part of the rim.
    crust.depthDirection = test.direction;
    const Rect rect = centeredRect(test.rx, ry);
    const Point p1{static_cast<int32_t>(std::lround(onRim(test.start).x)),
                   static_cast<int32_t>(std::lround(onRim(test.start).y))};
    const Point p2{static_cast<int32_t>(std::lround(onRim(test.end).x)),
                   static_cast<int32_t>(std::lround(onRim(test.end).y))};
    CalcCrustInfo(&crust, KX_RIM_OUTER, &rect, &p1, &p2, 0, 40);
    fCrustInfo real;
    ifCrust(&real, &crust);
    uint16_t count = 0;
    const OwnedBlock<fPoint2D> band(AllocCrustfPoints(nullptr, &real, &count));
    ASSERT_EQ(count, test.count);
    // The oblique depth of 40 runs at 45 degrees, up and to the right; y is negative because
    // device y grows downward.
    const fPoint2D shift = test.direction == KX_DEPTH_OBLIQUE
                               ? fPoint2D{40 * std::cos(M_PI / 4), -40 * std::sin(M_PI / 4)}
                               : fPoint2D{0, 40};
    // The first half of the list is the upper edge and the second half the lower one backwards, so
    // point i faces point count - 1 - i.
    const int edge = count / 2;
    for (int i = 0; i < edge; ++i) {
      const fPoint2D upper = band.get()[i], lower = band.get()[count - 1 - i];
      EXPECT_TRUE(near(lower, {upper.x + shift.x, upper.y + shift.y})) << i;
    }
    EXPECT_NEAR(band.get()[0].x, onRim(test.start).x, 0.5);
    EXPECT_NEAR(band.get()[0].y, onRim(test.start).y, 0.5);
    EXPECT_NEAR(band.get()[edge - 1].x, onRim(test.end).x, 0.5);
    EXPECT_NEAR(band.get()[edge - 1].y, onRim(test.end).y, 0.5);
  }
}

TEST(SliceRecords, TakeTheirAnglesFromThePoints) {
  const Rect rect{0, 0, 200, 100};
  const auto at = [&](double degrees) {
    // Ten times as far out as the rim, since just the direction counts; rounding to whole units
    // then shifts the angle less.
    return Point{static_cast<int32_t>(std::lround(100 + 1000 * std::cos(degrees * M_PI / 180))),
                 static_cast<int32_t>(std::lround(50 - 500 * std::sin(degrees * M_PI / 180)))};
  };
  SliceInfo slice;
  const Point from = at(350.4);
  const Point to = at(10.6);
  CalcSliceInfo(&slice, &rect, &from, &to, 50);
  EXPECT_EQ(slice.startAngle, 350);
  // 10.6 rounds to 11, and 360 is added so that the end stays above the start.
  EXPECT_EQ(slice.endAngle, 371);
  EXPECT_THAT((std::array{slice.inner.rect.left, slice.inner.rect.top, slice.inner.rect.right,
                          slice.inner.rect.bottom}),
              ElementsAre(50, 25, 150, 75));
  EXPECT_EQ(slice.inner.radiusX, 50);
  EXPECT_EQ(slice.inner.radiusY, 25);
  CalcSliceInfo(&slice, &rect, &from, &from, 0);
  // Equal points mean a full turn, not an empty slice.
  EXPECT_EQ(slice.endAngle, slice.startAngle + 360);
  EXPECT_EQ(slice.outer.centerX, 100 << 16);

  // The crust's visible range: (rim, depth direction, start, end) to (start, end).
  const std::tuple<int16_t, int16_t, double, double, int16_t, int16_t> crusts[] = {
      {KX_RIM_OUTER, KX_DEPTH_DOWN, 30, 120, 180, 120},
      {KX_RIM_OUTER, KX_DEPTH_DOWN, 200, 20, 200, 360},
      {KX_RIM_HOLE, KX_DEPTH_DOWN, 200, 60, 0, 60},
      {KX_RIM_HOLE, KX_DEPTH_DOWN, 20, 300, 20, 180},
      {KX_RIM_OUTER, KX_DEPTH_OBLIQUE, 300, 40, 300, 40},
      {KX_RIM_HOLE, KX_DEPTH_OBLIQUE, 100, 0.2, 100, 315},
      {KX_RIM_HOLE, KX_DEPTH_OBLIQUE, 100, 200, 100, 200},
      {KX_RIM_HOLE, KX_DEPTH_OBLIQUE, 100, 330, 100, 315},
      {KX_RIM_HOLE, KX_DEPTH_OBLIQUE, 340, 0.2, 135, 315},
      {KX_RIM_HOLE, KX_DEPTH_OBLIQUE, 340, 359.8, 135, 315},
      {KX_RIM_HOLE, KX_DEPTH_OBLIQUE, 340, 20, 135, 20}};
  for (const auto& [rim, direction, start, end, visibleStart, visibleEnd] : crusts) {
    // A new record for each case, with its direction set before the call.
    CrustInfo crust{};
    crust.depthDirection = direction;
    const Point p1 = at(start);
    const Point p2 = at(end);
    EXPECT_EQ(CalcCrustInfo(&crust, rim, &rect, &p1, &p2, 50, 10), E00_OK);
    EXPECT_EQ(crust.startAngle, visibleStart) << rim << direction << " " << start << " " << end;
    EXPECT_EQ(crust.endAngle, visibleEnd) << rim << direction << " " << start << " " << end;
  }
}

TEST(SliceRecords, AreConvertedFromTheirRectangles) {
  const Owned<DrawEnv> env = vgaDevice();
  const Rect rect{-16383, 16383, 0, 0};
  SliceInfo slice;
  CalcSliceInfoEllipse(&slice, &rect);
  slice.outer.radiusX = 1;  // not read by the conversion
  vdSlice(env.get(), &slice);
  EXPECT_EQ(slice.outer.rect.right, 319);
  // The device rectangle is 0, 0 to 319, 239. Both radii are worked out again from it and cut,
  // 159.5 to 159 and 119.5 to 119, while the 16.16 centre keeps its half: 319 << 15 is 159.5.
  EXPECT_EQ(slice.outer.radiusX, 159);
  EXPECT_EQ(slice.outer.radiusY, 119);
  EXPECT_EQ(slice.outer.centerX, 319 << 15);
  fSliceInfo real;
  ifSlice(&real, &slice);
  EXPECT_DOUBLE_EQ(real.outer.centerX, 159.5);
  EXPECT_EQ(real.flags, 0);

  CrustInfo crust{};
  crust.ellipse.rect = rect;
  crust.depth = -3277;
  vdLogCrust(env.get(), &crust);
  // The depth is scaled as a height and loses its sign: 3277 * 479 / 32766 = 47.9 rounds to 48.
  EXPECT_EQ(crust.depth, 48);
}

TEST(CrustOutlines, RepeatTheUpperEdgeBelowIt) {
  CrustInfo crust{};
  crust.depthDirection = KX_DEPTH_DOWN;
  const Rect rect = centeredRect(600, 300);
  const Point p1{0, 1000};     // 180 degrees
  const Point p2{1000, 2000};  // 270 degrees
  CalcCrustInfo(&crust, KX_RIM_OUTER, &rect, &p1, &p2, 0, 40);
  uint16_t count = 0;
  const OwnedBlock<Point> band(AllocCrustPoints(nullptr, &crust, &count));
  // 180 to 270 degrees in steps of one is 91 points, once for each edge.
  ASSERT_EQ(count, 2 * 91);
  for (int i = 0; i < 91; ++i) {
    const Point upper = band.get()[i];
    const Point lower = band.get()[count - 1 - i];
    EXPECT_EQ(lower.x, upper.x);
    EXPECT_EQ(lower.y, upper.y + 40);
  }
  EXPECT_TRUE(band.get()[0] == (Point{400, 1000}));
  EXPECT_TRUE(band.get()[90] == (Point{1000, 1300}));

  // The record keeps its angles and its depth of 40; only the direction changes. The shift is 40 *
  // cos 45 = 28.3, rounded to 28.
  crust.depthDirection = KX_DEPTH_OBLIQUE;
  const OwnedBlock<Point> oblique(AllocCrustPointsWAngle(nullptr, &crust, &count));
  EXPECT_EQ(oblique.get()[count - 1].x, oblique.get()[0].x + 28);
  EXPECT_EQ(oblique.get()[count - 1].y, oblique.get()[0].y - 28);
}

TEST(PointLists, AreRoundedAboutTheCentre) {
  fSliceInfo slice{};
  slice.outer.centerX = 10.5;
  slice.outer.centerY = -10.5;
  // The centre rounds to 11, -10 and the offsets from it are rounded on their own. The first two
  // points are 0.1 from the centre, so both fall on it and become one. 11.2, -11.6 is off by 0.7,
  // -1.1 and gives 12, -11. For 9, -9 the offsets -1.5 and 1.5 go away from zero, to 9, -8.
  const fPoint2D points[] = {{10.4, -10.4}, {10.6, -10.6}, {11.2, -11.6}, {11.2, -11.6}, {9, -9}};
  int16_t count = 5;
  const OwnedBlock<Point> rounded(SlicefPointsToPoints(nullptr, &slice, &count, points));
  // The count goes in as 5 and comes back as the number of points left once neighbours that round
  // to the same place are merged.
  ASSERT_EQ(count, 3);
  EXPECT_TRUE(rounded.get()[0] == (Point{11, -10}));
  EXPECT_TRUE(rounded.get()[1] == (Point{12, -11}));
  EXPECT_TRUE(rounded.get()[2] == (Point{9, -8}));
}

}  // namespace
}  // namespace kx
