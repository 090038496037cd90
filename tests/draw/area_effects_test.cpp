// Bevels, donuts, spheres and gradients laid over filled shapes, seen through a device that records.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "draw/effects/bevel.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/objects.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

// The channel values expected of faces: kShade for those turned away from the light, kFull for
// those turned towards it.
constexpr uint16_t kShade = 8738;
constexpr uint16_t kFull = 65535;

// The intensity of 50 halves the opacities of the faces, and light angle 0 means light from the
// left. The expected numbers in the tests below rest on both.
AreaInst bevelledArea(uint32_t kind, int16_t depth = 50) {
  AreaInst area{.color = {.red = 1000, .green = 2000, .blue = 3000, .opacity = 65535}};
  area.bevel = {.lightAngle = 0, .intensity = 50, .depth = depth, .kind = kind};
  return area;
}

struct Face {
  double x, y;  // Middle of its corners, virtual units.
  uint16_t channel, opacity;
};

// The faces that followed the shape, with the side each lies on.
std::vector<Face> facesOf(const RecordingDevice& device) {
  std::vector<Face> faces;
  for (const RecordedCall& call : device.calls) {
    // Drops the shape itself, which carries its object number, and shadows and shapes drawn
    // through other slots. Polygons with colour index 255 are left out too.
    if (call.slot != "drawPolygon" || call.object != KX_OBJ_NONE || call.area.color.colorIndex == 255)
      continue;
    Face face{0, 0, call.area.color.red, call.area.color.opacity};
    // Sums the corners first; the divisions below turn the sums into the mean point, which is
    // enough to tell which side a face lies on.
    for (const Point& p : call.points) face.x += p.x, face.y += p.y;
    face.x /= double(call.points.size());
    face.y /= double(call.points.size());
    faces.push_back(face);
  }
  return faces;
}

// Left, top, right, bottom: the face farthest that way.
std::array<Face, 4> bySide(std::vector<Face> faces) {
  // The list must not be empty, since the result of min_element is dereferenced. With a "greater"
  // comparison the same call finds the largest value, and because virtual y grows upwards that is
  // how the top face is found.
  const auto pick = [&](auto better) { return *std::min_element(faces.begin(), faces.end(), better); };
  return {pick([](const Face& a, const Face& b) { return a.x < b.x; }),
          pick([](const Face& a, const Face& b) { return a.y > b.y; }),
          pick([](const Face& a, const Face& b) { return a.x > b.x; }),
          pick([](const Face& a, const Face& b) { return a.y < b.y; })};
}

void expectLitFromTheLeft(const std::vector<Face>& faces) {
  ASSERT_EQ(faces.size(), 4u);
  const auto [left, top, right, bottom] = bySide(faces);
  // Facing the light counts 1, square to it 0.5, away from it 0. Lit faces get 255 * facing * 0.5,
  // so 127 on the left and 63 at top and bottom. The unlit right face gets (180 - 220 * 0) * 0.5 =
  // 90.
  EXPECT_EQ(std::tie(left.channel, left.opacity), std::make_tuple(kFull, uint16_t{127}));
  EXPECT_EQ(std::tie(top.channel, top.opacity), std::make_tuple(kFull, uint16_t{63}));
  EXPECT_EQ(std::tie(bottom.channel, bottom.opacity), std::make_tuple(kFull, uint16_t{63}));
  EXPECT_EQ(std::tie(right.channel, right.opacity), std::make_tuple(kShade, uint16_t{90}));
}

class AreaEffects : public testing::Test {
 protected:
  AreaEffects() {
    // Without a destination rectangle there is no scale between pixels and virtual units, which
    // the drawing calls and the conversions in the tests depend on.
    const Rect pixels{0, 0, 640, 480};
    DESetDestRect(device.env(), &pixels);
  }
  RecordingDevice device;
};

TEST_F(AreaEffects, RectangleGetsShadowShapeThenFourShadedFaces) {
  AreaInst area = bevelledArea(KX_BEVEL_FLAT_FACES);
  area.shadow = {.offsetX = 100, .offsetY = 100, .opacity = 255};
  DrawRect(device.env(), &area, nullptr, -4000, 4000, 4000, -4000, 7, 1, 2, nullptr, 0);
  // The order is also the painting order: shadow, then shape, then faces, so that each lies over
  // the one before.
  ASSERT_EQ(device.slots(), (std::vector<std::string>{"drawRect", "drawRect", "drawPolygon", "drawPolygon",
                                                      "drawPolygon", "drawPolygon"}));
  EXPECT_EQ(device.calls[0].object, KX_OBJ_NONE);
  EXPECT_EQ(device.calls[1].object, 7);
  // The shape is passed on with its bevel cleared, while object 7 stays with it. The shadow
  // carries no object.
  EXPECT_EQ(device.calls[1].area.bevel.kind, KX_BEVEL_NONE);
  expectLitFromTheLeft(facesOf(device));
}

// Three corners of the square span a doubled area of 256 * 256 = 65536, whose low 16 bits are all
// zero.
TEST_F(AreaEffects, SquarePolygonOf256PixelsGetsFourFaces) {
  // Its corners' doubled areas pass 16 bits, which must not make them look collinear.
  Point16 square[] = {{100, 100}, {356, 100}, {356, 356}, {100, 356}};
  // dvPoint16 turns pixels into the virtual units that DrawPolygon takes; vdPoint goes the other
  // way.
  for (Point16& corner : square) dvPoint16(device.env(), &corner);
  const AreaInst area = bevelledArea(KX_BEVEL_FLAT_FACES);
  DrawPolygon(device.env(), &area, nullptr, nullptr, 4, square, 7, 1, 2, nullptr, 0, 1);
  expectLitFromTheLeft(facesOf(device));
}

TEST_F(AreaEffects, GradientFacesFadeInFromTheInnerEdge) {
  const AreaInst area = bevelledArea(KX_BEVEL_GRADIENT_FACES);
  DrawRect(device.env(), &area, nullptr, -4000, 4000, 4000, -4000, 7, 1, 2, nullptr, 0);
  const auto faces = device.callsTo("drawPolygon");
  ASSERT_EQ(faces.size(), 4u);
  for (const RecordedCall& face : faces) {
    EXPECT_EQ(face.area.color.kind, KX_COLOR_EFFECT);
    EXPECT_EQ(face.area.color.opacity, 255);
  }
}

TEST(AreaEffectsOnDevices, TheBitmapDeviceGetsTheBevelsThatEveryOtherDeviceGets) {
  // It got flat faces for gradient ones, and a donut or a sphere as the plain shape, when it painted no
  // gradients with stops.
  for (const uint32_t kind : {KX_BEVEL_GRADIENT_FACES, KX_BEVEL_DONUT, KX_BEVEL_SPHERE}) {
    SCOPED_TRACE(kind);
    // For each device, the slot and colour kind of every call. The two lists must match in length
    // and order, which shows a bevel replaced by a simpler one.
    std::vector<std::vector<std::pair<std::string, int32_t>>> drawn;
    for (const DeviceKind device : {DeviceKind::cairo, DeviceKind::bitmap}) {
      RecordingDevice recording;
      const Rect pixels{0, 0, 640, 480};
      DESetDestRect(recording.env(), &pixels);
      recording.env()->kind = device;
      const AreaInst area = bevelledArea(kind);
      DrawRect(recording.env(), &area, nullptr, -4000, 4000, 4000, -4000, 7, 1, 2, nullptr, 0);
      DrawEllipse(recording.env(), &area, nullptr, -4000, 4000, 4000, -4000, 7, 1, 2, nullptr, 0);
      auto& calls = drawn.emplace_back();
      for (const RecordedCall& call : recording.calls) calls.emplace_back(call.slot, call.area.color.kind);
    }
    // The rectangle and the ellipse alone would be two calls. More than two proves that something
    // was laid over them, so the lists do not agree just for lack of bevels.
    EXPECT_GT(drawn[0].size(), 2u);
    EXPECT_EQ(drawn[1], drawn[0]);
  }
}

TEST_F(AreaEffects, DegenerateBevelsDrawNoFaces) {
  const AreaInst flat = bevelledArea(KX_BEVEL_FLAT_FACES, 0);
  EXPECT_EQ(DrawBevelBox(device.env(), &flat, nullptr, 10, 10, 100, 100, 7, 0, 0), 0);
  // Left and right are both 10, so the box has no width either.
  EXPECT_EQ(DrawBevelBox(device.env(), &flat, nullptr, 10, 10, 10, 100, 7, 0, 0), 0);
  const AreaInst area = bevelledArea(KX_BEVEL_FLAT_FACES);
  const Point16 two[] = {{0, 0}, {1000, 1000}};
  EXPECT_EQ(DrawBevelArea(device.env(), &area, nullptr, 2, two, 7, 0, 0), 0);
  // Four points in a row shrink to two.
  Point16 line[] = {{10, 10}, {100, 10}, {200, 10}, {300, 10}};
  for (Point16& p : line) dvPoint16(device.env(), &p);
  EXPECT_EQ(DrawBevelArea(device.env(), &area, nullptr, 4, line, 7, 0, 0), 0);
  EXPECT_THAT(device.calls, testing::IsEmpty());
}

TEST_F(AreaEffects, LastPointCloseToTheFirstIsDroppedAndATriangleRemains) {
  // The fourth point is two pixels from the first in each direction, near enough to count as the
  // closing point of the outline.
  Point16 closed[] = {{100, 100}, {400, 100}, {250, 350}, {102, 98}};
  for (Point16& p : closed) dvPoint16(device.env(), &p);
  const AreaInst area = bevelledArea(KX_BEVEL_FLAT_FACES);
  DrawBevelArea(device.env(), &area, nullptr, 4, closed, 7, 0, 0);
  const auto faces = device.callsTo("drawPolygon");
  ASSERT_EQ(faces.size(), 3u);
  // Faces of a triangle run from a side to one common point inside and so have three corners,
  // unlike the four-cornered bands of other shapes.
  for (const RecordedCall& face : faces) EXPECT_EQ(face.points.size(), 3u);
}

TEST_F(AreaEffects, ReflexCornerTurnsItsBandInwards) {
  // An L whose inward corner is at (200, 200). A band computed as for an ordinary corner would
  // come out on the wrong side there, in the notch.
  const std::vector<Point> shape = {{100, 100}, {300, 100}, {300, 200}, {200, 200}, {200, 300}, {100, 300}};
  std::vector<Point16> polygon;
  for (const Point& p : shape) {
    Point16 corner{int16_t(p.x), int16_t(p.y)};
    dvPoint16(device.env(), &corner);
    polygon.push_back(corner);
  }
  const AreaInst area = bevelledArea(KX_BEVEL_FLAT_FACES, 100);
  DrawBevelArea(device.env(), &area, nullptr, uint16_t(polygon.size()), polygon.data(), 7, 0, 0);
  const auto faces = device.callsTo("drawPolygon");
  ASSERT_EQ(faces.size(), 6u);
  // Every face's inner corners lie within the L, by at least a unit from its edges.
  const auto inside = [&](Point p) {
    // The L is the union of two overlapping rectangles. The strict comparisons refuse points on
    // its edges, and (250, 250) in the notch fails both tests.
    const bool inTop = p.x > 100 && p.x < 300 && p.y > 100 && p.y < 200;
    const bool inLeft = p.x > 100 && p.x < 200 && p.y > 100 && p.y < 300;
    return inTop || inLeft;
  };
  for (const RecordedCall& face : faces) {
    ASSERT_EQ(face.points.size(), 4u);
    // Points 0 and 1 of a face lie on the outline; 2 and 3 are its inner corners. They are turned
    // back into pixels to be compared with the L.
    for (const int k : {2, 3}) {
      Point p = face.points[k];
      vdPoint(device.env(), &p);
      EXPECT_TRUE(inside(p)) << p;
    }
  }
}

TEST_F(AreaEffects, TriangleFacesFaceAwayFromTheCentroid) {
  // Device units; the faces follow the sides 0-1 (top), 1-2 (right) and 2-0 (left).
  const Point16 triangle[] = {{100, 100}, {400, 100}, {250, 350}};
  const AreaInst area = bevelledArea(KX_BEVEL_FLAT_FACES);
  ASSERT_EQ(DrawBevelTriangle(device.env(), &area, triangle), 0);
  const auto faces = device.callsTo("drawPolygon");
  ASSERT_EQ(faces.size(), 3u);
  // The mean of the three corners: (100 + 400 + 250) / 3 = 250 and (100 + 100 + 350) / 3 = 550 /
  // 3.
  const fPoint2D middle{250, 550.0 / 3};
  for (int side = 0; side < 3; ++side) {
    // The face's normal runs from the centroid to the foot of its perpendicular on the side.
    const Point16 from = triangle[side], to = triangle[(side + 1) % 3];
    const double dx = to.x - from.x, dy = to.y - from.y;
    // The fraction of the way along the side at which the perpendicular from the centroid meets
    // it. For side 0 it is 150 * 300 / 90000 = 0.5, which puts the foot at (250, 100).
    const double u = ((middle.x - from.x) * dx + (middle.y - from.y) * dy) / (dx * dx + dy * dy);
    const double nx = from.x + u * dx - middle.x, ny = from.y + u * dy - middle.y;
    // The angle between the normal and the direction of the light, scaled to 1 for straight at it
    // and 0 for straight away. Side 0 has nx = 0 and gets 0.5, which still counts as lit.
    const double facing = 1 - std::acos(-nx / std::hypot(nx, ny)) / std::acos(-1.0);
    const bool lit = facing >= 0.5;
    const double opacity = lit ? 255 * facing * 0.5 : (180 - 220 * facing) * 0.5;
    EXPECT_EQ(faces[side].points.size(), 3u);
    EXPECT_EQ(faces[side].area.color.red, lit ? kFull : kShade) << side;
    // The tolerance of 1 allows for the fraction lost when the opacity becomes a whole number:
    // 63.75 is stored as 63 or 64.
    EXPECT_NEAR(faces[side].area.color.opacity, opacity, 1) << side;
  }
}

TEST_F(AreaEffects, FaceTurnedStraightAtTheLightIsFullyLit) {
  // For these the rounded cosine comes out a little above 1.
  struct Case {
    int16_t lightAngle;
    fPoint2D normal;
  };
  // Normals that point exactly at the light, at different lengths. The arc cosine of a value above
  // 1 is not a number, so the cosine has to be limited before the angle is taken.
  for (const Case c : {Case{45, {-6, 6}}, Case{-45, {-6, -6}}, Case{45, {-58, 58}}}) {
    device.calls.clear();
    const BevelInst bevel{.lightAngle = c.lightAngle, .intensity = 100, .kind = KX_BEVEL_FLAT_FACES};
    const Point16 face[] = {{10, 10}, {20, 10}, {20, 20}};
    ASSERT_EQ(DrawBevelFace(device.env(), &bevel, 3, face, {0, 0}, c.normal), 0);
    const auto drawn = device.callsTo("drawPolygon");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].area.color.red, kFull) << c.lightAngle;
    EXPECT_EQ(drawn[0].area.color.opacity, 255) << c.lightAngle;
  }
}

TEST(BevelPolygons, NearlyCollinearTriplesLoseOnePoint) {
  struct Case {
    std::vector<Point16> points;
    std::vector<Point16> kept;
  };
  // A triple with a doubled area below 150 loses a point. In the first row it is 100 and the
  // middle point goes; in the second it is 100 again, but x falls from 200 to 0 and the last point
  // goes. The square keeps all four.
  const Case cases[] = {
      {{{0, 0}, {100, 0}, {200, 1}}, {{0, 0}, {200, 1}}},
      {{{200, 0}, {100, 0}, {0, 1}}, {{200, 0}, {100, 0}}},
      {{{0, 0}, {256, 0}, {256, 256}, {0, 256}}, {{0, 0}, {256, 0}, {256, 256}, {0, 256}}},
      {{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 50}}, {{0, 0}, {30, 0}, {30, 50}}},
  };
  for (const Case& c : cases) {
    std::vector<Point16> points = c.points;
    // The call answers how many points remain, packed at the front of the array. What lies behind
    // them is cut off here.
    points.resize(BevelRemoveCollinearPts(uint16_t(points.size()), points.data()));
    ASSERT_EQ(points.size(), c.kept.size());
    for (size_t i = 0; i < points.size(); ++i)
      EXPECT_EQ(std::tie(points[i].x, points[i].y), std::tie(c.kept[i].x, c.kept[i].y)) << i;
  }
}

// Restarting after each removal, as the simple form of the walk does.
std::vector<Point16> removeByRestarting(std::vector<Point16> p) {
  for (size_t i = 0; p.size() >= 3 && i + 2 < p.size();) {
    // Twice the signed area of three neighbours, in 64 bits so that the products of 16-bit
    // coordinates cannot overflow. The sign depends on the turning direction, hence the absolute
    // value below.
    const int64_t area = int64_t{p[i].x} * (p[i + 2].y - p[i + 1].y) +
                         int64_t{p[i + 1].x} * (p[i].y - p[i + 2].y) +
                         int64_t{p[i + 2].x} * (p[i + 1].y - p[i].y);
    if (std::abs(area) >= 150) {
      ++i;
      continue;
    }
    const int x0 = p[i].x, x1 = p[i + 1].x, x2 = p[i + 2].x;
    // Removes the first point if its x lies between the others with the middle one on the left,
    // the last if the middle one lies to its right, and otherwise the middle one. For x values 0,
    // 100, 50 the last goes.
    p.erase(p.begin() + long(i + ((x1 < x0 && x0 <= x2) ? 0 : x1 > x2 ? 2 : 1)));
    // A removal changes the triples before it as well, so the walk starts over. It ends when no
    // triple is thin or only two points are left.
    i = 0;
  }
  return p;
}

TEST(BevelPolygons, FastWalksAgreeWithTheirPlainForms) {
  // A fixed seed, so that a failing round fails again when the test is repeated.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-300, 300);
  for (int round = 0; round < 200; ++round) {
    std::vector<Point16> points(3 + round % 40);
    // Multiples of 4 across and only -6 to 6 in height: a flat strip in which nearly collinear
    // triples are common, so that many removals happen.
    for (Point16& p : points) p = {int16_t(coordinate(random) / 4 * 4), int16_t(coordinate(random) % 7)};
    std::vector<Point16> fast = points;
    fast.resize(BevelRemoveCollinearPts(uint16_t(fast.size()), fast.data()));
    const std::vector<Point16> plain = removeByRestarting(points);
    ASSERT_EQ(fast.size(), plain.size()) << round;
    for (size_t i = 0; i < fast.size(); ++i) EXPECT_TRUE(fast[i].x == plain[i].x && fast[i].y == plain[i].y);

    for (Point16& p : points) p = {int16_t(coordinate(random)), int16_t(coordinate(random))};
    // The plain form measures every pair. The expected depth is the smallest distance with its
    // fraction dropped, and 0 if two points coincide.
    int64_t closest = INT64_MAX;
    for (size_t i = 0; i < points.size(); ++i)
      for (size_t j = i + 1; j < points.size(); ++j) {
        const int64_t dx = points[i].x - points[j].x, dy = points[i].y - points[j].y;
        closest = std::min(closest, dx * dx + dy * dy);
      }
    EXPECT_EQ(BevelFindMaxDepth(uint16_t(points.size()), points.data()),
              uint16_t(std::sqrt(double(closest))));

    std::vector<fPoint2D> probes(50);
    // The added fractions keep a probe's y off the whole-numbered corners, so no probe is level
    // with a corner, where two correct methods could disagree.
    for (fPoint2D& probe : probes) probe = {coordinate(random) + 0.5, coordinate(random) + 0.25};
    const auto inside = insidePolygon(points, probes);
    for (size_t k = 0; k < probes.size(); ++k) {
      bool in = false;
      for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const fPoint2D a{double(points[i].x), double(points[i].y)},
            b{double(points[j].x), double(points[j].y)};
        // Even-odd rule: each edge that crosses the probe's height to its right flips the answer.
        // The first condition also rules out level edges, for which the division would be by zero.
        if ((a.y > probes[k].y) != (b.y > probes[k].y) &&
            probes[k].x < (b.x - a.x) * (probes[k].y - a.y) / (b.y - a.y) + a.x)
          in = !in;
      }
      EXPECT_EQ(bool(inside[k]), in) << round << " " << k;
    }
  }
}

// The area must already have an effect block, since the pointer is followed unchecked.
EffectBlock& blockOf(AreaInst& area) { return *area.color.effect; }

TEST(Gradients, DonutStopsAndOpaqueLooks) {
  EffectBlock block{};
  AreaInst layer{.color = {.effect = &block, .opacity = 65535}};
  const BevelInst donut{.intensity = 100, .depth = 0, .kind = KX_BEVEL_DONUT};
  const Rect box{0, 0, 99, 49};
  ASSERT_EQ(GetDonutBevelArea(&layer, &donut, &box, 100, KX_GRADIENT_RADIAL), 0);
  EXPECT_EQ(blockOf(layer).entryCount, 1);
  EXPECT_EQ(blockOf(layer).entries[0].kind, KX_EFFECT_STOP_GRADIENT);
  EXPECT_EQ(layer.color.kind, KX_COLOR_EFFECT);
  // A reference into the block that the layer points to, so after each further call it shows the
  // new gradient.
  const GradientRecord& g = blockOf(layer).entries[0].settings.gradient;
  ASSERT_EQ(g.stopCount, 4);
  const int16_t positions[] = {0, 3000, 10000, 10000};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.stops[i].position, positions[i]);
    EXPECT_EQ(g.stops[i].opacity, 255);
  }
  EXPECT_EQ(g.stops[2].color.red, 65535);
  // The box counts both its edges: from 0 to 99 is 100 wide, and half of that is 50.
  EXPECT_EQ(g.geometry.radial.radiusX, 50);

  // The look's opacity word counts as 255 at most: half the intensity gives half of 255.
  const BevelInst half{.intensity = 50, .depth = 0, .kind = KX_BEVEL_DONUT};
  ASSERT_EQ(GetDonutBevelArea(&layer, &half, &box, 100, KX_GRADIENT_RADIAL), 0);
  // Half of 255 is 127.5, and the fraction is dropped. Taken from the full 65535, the stops would
  // have been far above the 255 that they can hold.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g.stops[i].opacity, 127);

  // At an angle: the angle in the first double's bytes, the box's centre in the second and third.
  const BevelInst angled{.lightAngle = 30, .intensity = 100, .depth = 0, .kind = KX_BEVEL_DONUT};
  ASSERT_EQ(GetDonutBevelArea(&layer, &angled, &box, 100, KX_GRADIENT_BETWEEN_POINTS), 0);
  // The gradient between points was asked for, but the light angle of 30 changes the kind that
  // comes back.
  EXPECT_EQ(g.kind, KX_GRADIENT_AT_ANGLE);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&g);
  int16_t angle = 0;
  double center[2];
  // The angle is a 16-bit number in the place of the first double, at byte 112; the centre follows
  // eight bytes later. Copying bytes reads them without going through the typed members.
  std::memcpy(&angle, bytes + 112, sizeof angle);
  std::memcpy(center, bytes + 120, sizeof center);
  EXPECT_EQ(angle, 30);
  EXPECT_EQ(center[0], 49.5);
  EXPECT_EQ(center[1], 24.5);

  const BevelInst sphere{.kind = KX_BEVEL_SPHERE};
  EXPECT_EQ(GetDonutBevelArea(&layer, &sphere, &box, 100, 2), E00_INVALID_PARAMETER);
  EXPECT_EQ(GetDonutBevelArea(&layer, &donut, &box, 100, 1), E00_NOT_IMPLEMENTED);
}

TEST(Gradients, SphereHasTwoLayers) {
  EffectBlock block{};
  AreaInst layer{.color = {.effect = &block, .red = 100, .opacity = 65535}};
  layer.bevel = {.intensity = 100, .kind = KX_BEVEL_SPHERE};
  // Remembers between calls which layer comes next, so it must start zeroed and serve one sphere
  // only. Two calls answer 1, each with its own gradient, and the third answers 0.
  SphereState state{};
  EXPECT_EQ(AddSphereBevel(&state, &layer, nullptr), 1);
  const GradientRecord& g = block.entries[0].settings.gradient;
  EXPECT_EQ(g.stopCount, 5);
  EXPECT_EQ(g.stops[1].position, 1500);
  EXPECT_EQ(g.stops[2].color.red, 100);
  EXPECT_EQ(g.stops[0].opacity, 255);
  EXPECT_EQ(AddSphereBevel(&state, &layer, nullptr), 1);
  EXPECT_EQ(g.kind, KX_GRADIENT_RADIAL);
  EXPECT_EQ(g.stops[1].position, 4000);
  EXPECT_EQ(g.stops[1].opacity, 63);
  EXPECT_EQ(AddSphereBevel(&state, &layer, nullptr), 0);

  // A slice's pie box, in virtual units with its top above its bottom.
  const Rect pie{0, 100, 199, 0};
  SphereState sliced{};
  EXPECT_EQ(AddSphereBevel(&sliced, &layer, &pie), 1);
  EXPECT_EQ(std::tie(g.kind, g.units),
            std::make_tuple(KX_GRADIENT_BETWEEN_POINTS, KX_GRADIENT_VIRTUAL_UNITS));
  // The first layer of a slice runs straight down the pie box, from (0, 100) at its top to (0, 0).
  EXPECT_EQ(std::tie(g.geometry.linear.from.x, g.geometry.linear.from.y, g.geometry.linear.to.x,
                     g.geometry.linear.to.y),
            std::make_tuple(0.0, 100.0, 0.0, 0.0));
  EXPECT_EQ(AddSphereBevel(&sliced, &layer, &pie), 1);
  EXPECT_EQ(std::tie(g.kind, g.units), std::make_tuple(KX_GRADIENT_RADIAL, KX_GRADIENT_VIRTUAL_UNITS));
  // Both edges count here too: (199 + 1) / 2 = 100 across and (100 + 1) / 2 = 50.5 in height.
  EXPECT_EQ(std::tie(g.geometry.radial.radiusX, g.geometry.radial.radiusY), std::make_tuple(100.0, 50.5));
  EXPECT_EQ(std::tie(g.geometry.radial.center.x, g.geometry.radial.center.y), std::make_tuple(100.0, 50.5));

  layer.bevel.kind = KX_BEVEL_DONUT;
  // A fresh state, so the 0 below comes from the donut kind and not from layers already used up.
  SphereState fresh{};
  EXPECT_EQ(AddSphereBevel(&fresh, &layer, nullptr), 0);
}

TEST(Gradients, StopsAndTints) {
  GradientRecord g{};
  EXPECT_EQ(AddStopToGradient(&g, 3, 500, 1, 2, 3, 300), 0);
  EXPECT_EQ(g.stops[3].opacity, 255);
  EXPECT_EQ(g.stops[3].position, 500);
  // Writing a stop does not count it; whoever builds the gradient sets stopCount separately.
  EXPECT_EQ(g.stopCount, 0);
  const GradientRecord before = g;
  EXPECT_EQ(AddStopToGradient(&g, 10, 500, 1, 2, 3, 4), E00_RANGE_ERROR);
  // A refused index leaves the whole record as it was, which comparing all its bytes shows.
  EXPECT_EQ(std::memcmp(&before, &g, sizeof g), 0);

  const ColorInst color{.red = 40000, .green = 0, .blue = 65535};
  uint16_t rgb[3];
  // A negative amount scales towards black: 40000 becomes 20000, and 65535 becomes 32767.5, cut to
  // 32767.
  GetAdjustedColorIntensity(rgb, &color, -0.5);
  EXPECT_THAT(rgb, testing::ElementsAre(20000, 0, 32767));
  // A positive amount covers that share of the way to white: 40000 + 25535 * 0.5 = 52767.5, cut to
  // 52767, while a full channel stays full.
  GetAdjustedColorIntensity(rgb, &color, 0.5);
  EXPECT_THAT(rgb, testing::ElementsAre(52767, 32767, 65535));
  EXPECT_EQ(GetAdjustedAlphaIntensity(-0.5), 127);
  EXPECT_EQ(GetAdjustedAlphaIntensity(1), 65535);
}

TEST_F(AreaEffects, DebugDotsAreSmallUndetectedEllipses) {
  DrawSimplePoint16Scale(device.env(), {320, 240}, 1, 2, 3);
  const auto dots = device.callsTo("drawEllipse");
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0].object, KX_OBJ_NONE);
  // The ellipse is recorded by two opposite corners of its box. Back in pixels it reaches two to
  // each side of 320, give or take the rounding of the conversion.
  Rect shown{dots[0].points[0].x, dots[0].points[0].y, dots[0].points[1].x, dots[0].points[1].y};
  vdRect(device.env(), &shown);
  EXPECT_NEAR(shown.left, 318, 1);
  EXPECT_NEAR(shown.right, 322, 1);
}

}  // namespace
}  // namespace kx::test
