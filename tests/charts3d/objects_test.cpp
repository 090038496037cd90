// The 3D objects: the vertices and faces of the shapes, and how an object is painted face by face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

// Before the chart data, whose kx::testing would hide the test framework's namespace from it.
#include "charts3d/cube_record.h"
#include "charts3d/line_counter.h"
#include "charts3d/objects.h"
#include "charts3d/view3d_fixture.h"
#include "data/access/look_arrays.h"
#include "graph/highlights/highlights.h"
#include "support/recording_device.h"

#include "data/chart_data.h"

// Checks the solids of a 3D chart in two stages. The shape tests build an object from a shape
// number and a size, then read its counts, vertices and face corners without painting it. The
// drawing tests hand objects, or a whole chart, to the painter on a recording device and judge the
// polygons or lines it was asked for by object id and colour. Settings and look fields must be in
// place before an object is built or drawn. The remaining tests cover the tables from ids and
// graph types to looks and shapes, the line counter and the reuse of freed objects.
inline bool operator==(const Point3D& a, const Point3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// With this the test framework prints a failed comparison as coordinates and not as raw bytes.
inline std::ostream& operator<<(std::ostream& out, const Point3D& p) {
  return out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

namespace kx {
namespace {

using test::presetGraph;
using testing::Bound;
using testing::pushedGraph;
using testing::setType;

// An object that frees itself.
struct Built {
  // Owned by this wrapper and null when the build was refused, so one object must have just one
  // Built.
  Object3D* object;
  explicit Built(Object3D* o) : object(o) {}
  ~Built() {
    // Freeing null is answered with the code 795, so a refused build is left alone here.
    if (object) Free3DObject(object);
  }
  // Makes no check for null: a test whose build may be refused must look at object first.
  Object3D* operator->() const { return object; }
  // The model corners of face f.
  std::vector<Point3D> face(uint16_t f) const {
    // The corners of a face are indexes into pModel. They are turned into points here, so that two
    // faces can be compared by position even when they use different vertices.
    std::vector<Point3D> out;
    for (const uint16_t i : object->corners(f)) out.push_back(object->pModel[i]);
    return out;
  }
};

// The origin is the same for all callers; the size, series and group vary. The Built is
// constructed directly in the caller's variable, with no copy whose destructor would free the
// object a second time.
Built build(Graph& graph, uint16_t shape, Point3D size, int16_t series = 0, int16_t group = 0) {
  return Built(Build3DObject(graph, shape, {10, 20, 30}, size, series, group, KX_OBJ_RISER3D_FACE));
}

TEST(Shapes, EachTypeHasTheCountsOfItsRow) {
  struct Case {
    uint16_t shape;
    uint16_t faces, vertices, indices;
  };
  // Each row is shape, faces, vertices, indices. The index count is the room reserved for all
  // corner lists together: 24 for six faces of four corners. Shapes 0 and 27 still give an object,
  // one with nothing in it.
  const Case cases[] = {{0, 0, 0, 0},    {1, 6, 8, 24}, {3, 7, 10, 30}, {4, 5, 5, 16}, {5, 10, 16, 48},
                        {6, 14, 12, 48}, {7, 1, 3, 3},  {10, 1, 3, 3},  {11, 1, 4, 4}, {20, 1, 4, 4},
                        {21, 2, 4, 8},   {24, 2, 4, 8}, {27, 0, 0, 0}};
  auto graph = presetGraph(0);
  for (const Case& c : cases) {
    Built o = build(*graph, c.shape, {100, 200, 300});
    ASSERT_TRUE(o.object) << c.shape;
    EXPECT_EQ(o->nFaces, c.faces) << c.shape;
    EXPECT_EQ(o->nVertices, c.vertices) << c.shape;
    EXPECT_EQ(o->nIndices, c.indices) << c.shape;
    // Every corner of every face names a vertex, and the faces use no more than the capacity.
    size_t used = 0;
    for (uint16_t f = 0; f < o->nFaces; ++f) {
      used += o->corners(f).size();
      // An index at or past nVertices would read a point that does not belong to the object.
      for (const uint16_t i : o->corners(f)) EXPECT_LT(i, o->nVertices) << c.shape;
    }
    EXPECT_LE(used, c.indices) << c.shape;
  }
  EXPECT_EQ(Free3DObject(nullptr), 795);
}

TEST(Shapes, ABoxHasItsSidesInBuildOrderAndKnowsANegativeSize) {
  auto graph = presetGraph(0);
  Built box = build(*graph, kBoxShape, {100, 200, 300});
  // The model starts at zero and leaves the origin out, so the vertex opposite the start equals
  // the size: (100, 200, 300), not (110, 220, 330). The origin is kept apart in ptOrigin.
  EXPECT_EQ(box->pModel[6], (Point3D{100, 200, 300}));
  EXPECT_EQ(box->bInverted, 0);
  EXPECT_EQ(box->ptOrigin, (Point3D{10, 20, 30}));
  // Each face lies in its plane: z = 0, x = 0, the top, z = sz, x = sx, the bottom.
  const auto allOf = [&](uint16_t f, auto test) {
    const auto corners = box.face(f);
    // The count is tested first because all_of answers true for an empty range, and a face without
    // corners would pass.
    return corners.size() == 4 && std::all_of(corners.begin(), corners.end(), test);
  };
  EXPECT_TRUE(allOf(kFaceNear, [](Point3D p) { return p.z == 0; }));
  EXPECT_TRUE(allOf(kFaceLeft, [](Point3D p) { return p.x == 0; }));
  EXPECT_TRUE(allOf(kFaceTop, [](Point3D p) { return p.y == 200; }));
  EXPECT_TRUE(allOf(kFaceFar, [](Point3D p) { return p.z == 300; }));
  EXPECT_TRUE(allOf(kFaceRight, [](Point3D p) { return p.x == 100; }));
  EXPECT_TRUE(allOf(kFaceBottom, [](Point3D p) { return p.y == 0; }));

  // A negative height keeps its sign in the vertices and in nHeight. The box then hangs below its
  // origin, and bInverted records that.
  Built down = build(*graph, kBoxShape, {100, -200, 300});
  EXPECT_EQ(down->pModel[6], (Point3D{100, -200, 300}));
  EXPECT_EQ(down->bInverted, 1);
  EXPECT_EQ(down->nHeight, -200);
}

TEST(Shapes, CutCornerOctagonPyramidAndQuadrilateralsStandWhereTheyShould) {
  auto graph = presetGraph(0);
  Built cut = build(*graph, kCutCornerShape, {10, 5, 10});
  // The cut runs from (6, 0, 0) to (10, 0, 4), so it takes four tenths of each side away from the
  // corner.
  EXPECT_EQ(cut->pModel[1], (Point3D{6, 0, 0}));
  EXPECT_EQ(cut->pModel[2], (Point3D{10, 0, 4}));
  EXPECT_EQ(cut.face(5).size(), 5u) << "the top is a pentagon";

  Built octagon = build(*graph, kOctagonShape, {1000, 50, 1000});
  // A regular octagon on a side of 1000 has its corners at 292.9 and 707.1. The expected 292 shows
  // that the fraction is cut, not rounded.
  EXPECT_EQ(octagon->pModel[0], (Point3D{292, 0, 0}));
  EXPECT_EQ(octagon->pModel[1], (Point3D{707, 0, 0}));
  // The second ring follows the eight vertices of the first, so vertex 9 is vertex 1 raised by the
  // height.
  EXPECT_EQ(octagon->pModel[9], (Point3D{707, 50, 0}));
  EXPECT_EQ(octagon.face(8).size(), 8u);

  Built pyramid = build(*graph, kPyramidShape, {101, 40, 61});
  // The apex stands over the middle in whole units: 101 / 2 gives 50 and 61 / 2 gives 30.
  EXPECT_EQ(pyramid->pModel[4], (Point3D{50, 40, 30}));

  Built floor = build(*graph, kFlatQuadShape, {10, 20, 30});
  EXPECT_EQ(floor->bTwoSided, 1);
  Built both = build(*graph, 22, {10, 20, 30});
  // The flag and a second face are two ways to show both sides. This shape has a face for each
  // winding and leaves the flag clear.
  EXPECT_EQ(both->bTwoSided, 0);
  ASSERT_EQ(both->nFaces, 2);
  // The same corners, wound the other way round.
  const auto f0 = both.face(0), f1 = both.face(1);
  EXPECT_EQ(f0[0], f1[0]);
  EXPECT_EQ(f0[1], f1[3]);
  EXPECT_EQ(f0[3], f1[1]);
  Built sliver = build(*graph, 24, {10, 20, 30});
  // The far vertex stops one unit short of the size on each axis: 9, 19, 29 for 10, 20, 30.
  EXPECT_EQ(sliver->pModel[2], (Point3D{9, 19, 29}));
}

TEST(Shapes, TheDefaultRevolvedShapeIsADoubleConeOfFivePoints) {
  auto graph = presetGraph(0);
  Built cone = build(*graph, kRevolvedBarShape, {1000, 600, 1000});
  ASSERT_TRUE(cone.object);
  // Five ring points and two apexes make seven vertices. Each of the five ring edges forms one
  // triangle with the upper apex and one with the lower, which makes ten faces.
  EXPECT_EQ(cone->nFaces, 10);
  EXPECT_EQ(cone->nVertices, 7);
  EXPECT_EQ(cone->pModel[5], (Point3D{500, 600, 500}));
  EXPECT_EQ(cone->pModel[6], (Point3D{500, 0, 500}));
  std::set<int> angles;
  for (int i = 0; i < 5; ++i) {
    const Point3D p = cone->pModel[i];
    EXPECT_EQ(p.y, 300) << "the ring lies at half the height";
    // The vertices are whole numbers, so their distance from the centre may miss the radius of 500
    // by a little.
    EXPECT_NEAR(std::hypot(p.x - 500, p.z - 500), 500, 2);
    const double a = std::atan2(p.z - 500, p.x - 500) * 180 / M_PI;
    // atan2 answers from -180 to 180 degrees, so negative angles are moved up by a full turn
    // before they are compared. Five points stand 72 degrees apart.
    angles.insert(static_cast<int>(std::lround(a < 0 ? a + 360 : a)));
  }
  // The ring's angles, in whichever sense the ellipse is walked.
  EXPECT_EQ(angles, (std::set<int>{36, 108, 180, 252, 324}));
}

TEST(Shapes, RevolvedKindsClampTheirSideCountsAndAHalfPrismNeedsAnEvenOne) {
  struct Case {
    RoundShape kind;
    int16_t sides;
    bool builds;
    uint16_t faces, vertices, indices;
  };
  // The counts follow from the side count n after clamping. A half prism has n / 2 + 4 faces and n
  // + 6 vertices: 7 and 12 for 6, 34 and 66 for 60. A prism has n + 2 faces and 2n vertices, a
  // double cone 2n and n + 2. A sphere has 6n faces and 5n + 2 vertices: 24 and 22 for 4, 2160 and
  // 1802 for 360.
  const Case cases[] = {
      {RoundShape::halfPrism, 6, true, 7, 12, 30},  // ten vertices used, twelve reserved
      {RoundShape::halfPrism, 5, false, 0, 0, 0},
      {RoundShape::halfPrism, 1, false, 0, 0, 0},       // odd, though the least count is two
      {RoundShape::halfPrism, 61, false, 0, 0, 0},      // odd, though the count is bounded at 60
      {RoundShape::halfPrism, 100, true, 34, 66, 192},  // 60 sides at most
      {RoundShape::prism, 0, true, 3, 2, 6},            // at least one side
      {RoundShape::prism, 100, true, 34, 64, 192},      // a cap has 32 corners at most
      {RoundShape::cone, 8, true, 9, 9, 36},
      {RoundShape::invertedCone, -3, true, 2, 2, 8},
      {RoundShape::sphere, 4, true, 24, 22, 96},
      {RoundShape::sphere, 1000, true, 2160, 1802, 8640},  // a ring step of one degree at least
      {RoundShape::doubleCone, 360, true, 720, 362, 2160},
      {RoundShape{5}, 5, true, 0, 0, 0},  // an unknown kind has no faces
  };
  auto graph = presetGraph(0);
  for (const Case& c : cases) {
    graph->settings3D.nRoundShapeKind = c.kind;
    graph->settings3D.nRoundShapeSides = c.sides;
    Built o = build(*graph, kRevolvedFloatShape, {400, 400, 400});
    ASSERT_EQ(o.object != nullptr, c.builds) << int(c.kind) << " " << c.sides;
    // Clamping works on a copy: a request for 1000 sides still reads 1000 after the build.
    EXPECT_EQ(graph->settings3D.nRoundShapeSides, c.sides) << "the stored value stays";
    // A refused build leaves no object, and the checks below would read through null.
    if (!c.builds) continue;
    EXPECT_EQ(o->nFaces, c.faces) << int(c.kind) << " " << c.sides;
    EXPECT_EQ(o->nVertices, c.vertices) << int(c.kind) << " " << c.sides;
    EXPECT_EQ(o->nIndices, c.indices) << int(c.kind) << " " << c.sides;
    size_t used = 0;
    for (uint16_t f = 0; f < o->nFaces; ++f) {
      EXPECT_LE(o->corners(f).size(), size_t{kMaxFaceCorners});
      used += o->corners(f).size();
      // Ends the test at the first bad index, since the largest sphere has room for 8640 of them.
      for (const uint16_t i : o->corners(f)) ASSERT_LT(i, o->nVertices) << int(c.kind) << " " << c.sides;
    }
    EXPECT_LE(used, c.indices);
  }
}

TEST(Shapes, AConnectedBoxCollapsesTheEndsThatMeetItsNeighbours) {
  auto graph = pushedGraph(KX_TYPE_3D_COLUMN_AREA, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}});
  // A collapsed face keeps its place in the face list, so the face numbers do not shift, but all
  // its corners name vertex 0 and it covers no area.
  const auto collapsed = [&](const Built& o, uint16_t f) {
    const auto corners = o->corners(f);
    return std::all_of(corners.begin(), corners.end(), [](uint16_t i) { return i == 0; });
  };
  struct Case {
    int16_t series;
    bool left, right;  // collapsed
  };
  // A segment joins a series to the one before it, so series 1 is the first segment and its left
  // end stays open. Series 2 has a neighbour on both sides, and series 4, the last of five, is
  // open on the right.
  for (const Case c : {Case{1, false, true}, Case{2, true, true}, Case{4, true, false}}) {
    Built o = build(*graph, kConnectedBoxShape, {100, 100, 100}, c.series, 1);
    EXPECT_EQ(collapsed(o, kFaceLeft), c.left) << c.series;
    EXPECT_EQ(collapsed(o, kFaceRight), c.right) << c.series;
    EXPECT_FALSE(collapsed(o, kFaceNear) || collapsed(o, kFaceFar) || collapsed(o, kFaceTop));
  }
  // Row kinds join along the groups; another kind joins nothing.
  setType(*graph, KX_TYPE_3D_ROW_LINE);
  // Group 1 is the first segment along the groups. Its near end stays open and its far end meets
  // group 2, while the left side has no part in the joining.
  Built row = build(*graph, kConnectedBoxShape, {100, 100, 100}, 2, 1);
  EXPECT_FALSE(collapsed(row, kFaceNear));
  EXPECT_TRUE(collapsed(row, kFaceFar));
  EXPECT_FALSE(collapsed(row, kFaceLeft));
  setType(*graph, KX_TYPE_3D_BARS);
  Built bar = build(*graph, kConnectedBoxShape, {100, 100, 100}, 2, 1);
  for (uint16_t f = 0; f < 6; ++f) EXPECT_FALSE(collapsed(bar, f)) << f;
}

TEST(ObjectSlots, MapEveryObjectIdToItsLookSlots) {
  struct Case {
    uint16_t id;
    int16_t area, line;
  };
  const Case cases[] = {{511, -1, -1}, {512, -1, -1}, {514, 18, 15}, {520, -1, 16}, {521, 9, 29},
                        {523, 11, 29}, {524, -1, 22}, {525, -1, 5},  {530, 14, 29}, {539, 17, 29},
                        {540, -1, 17}, {548, -1, 17}, {551, -1, 20}, {563, 27, 15}, {567, -1, 38},
                        {568, -1, 17}, {569, 27, 15}, {570, -1, -1}, {0, -1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetObjAreaAttr(c.id), c.area) << c.id;
    EXPECT_EQ(GetObjLineAttr(c.id), c.line) << c.id;
  }
}

TEST(Shapes, EachRiserKindIsShadedAsItsSolid) {
  struct Case {
    uint16_t type, shape;
  };
  const Case cases[] = {{KX_TYPE_3D_BARS, kBoxShape},
                        {KX_TYPE_3D_COLUMN_AREA, kBoxShape},
                        {KX_TYPE_3D_CUT_CORNER, kCutCornerShape},
                        {KX_TYPE_3D_DIAMOND, kCuboctahedronShape},
                        {KX_TYPE_3D_HONEYCOMB, kFlatQuadShape},
                        {KX_TYPE_3D_MODEL, kFlatQuadShape},
                        {KX_TYPE_3D_OCTAGON, kOctagonShape},
                        {KX_TYPE_3D_PYRAMID, kPyramidShape},
                        {KX_TYPE_3D_SCATTER, kBoxShape},
                        {KX_TYPE_3D_SQUARE, kFlatQuadShape},
                        {KX_TYPE_3D_SURFACE, kFlatQuadShape},
                        {KX_TYPE_3D_FACETED_FLOAT, kRevolvedFloatShape},
                        {KX_TYPE_3D_FACETED_RISER, kRevolvedBarShape},
                        {KX_TYPE_3D_XYZ_SURFACE, kBoxShape},
                        {KX_TYPE_3D_CONTOUR, kFlatQuadShape},
                        {KX_TYPE_BARS, kBoxShape}};
  auto graph = presetGraph(0);
  for (const Case& c : cases) {
    setType(*graph, c.type);
    // No accessor is passed, so the answer has to come from the graph alone, without a cell's
    // value.
    EXPECT_EQ(Get3DItemShape(*graph, nullptr, 0, 0), c.shape) << c.type;
  }
}

// A bar graph in the first preset view with its series in known colours, drawn on a recording device.
struct BarScene {
  // The channels differ, so a mix-up between them shows, and a shade can be read as the share of
  // one channel that is left.
  static constexpr uint16_t kRed = 40000, kGreen = 20000, kBlue = 10000;
  GraphHandle graph = pushedGraph(KX_TYPE_3D_BARS, {{5, 6, 7}, {8, 9, 10}});
  // Declared after the graph it refers to, and so destroyed before it.
  Bound bound{*graph};
  test::RecordingDevice device{};
  std::unique_ptr<test::InScene> scene;

  BarScene() {
    test::applyPreset(*graph, 1);
    EXPECT_EQ(BindColors(*graph, 4), E00_OK);
    // All series get the same colour, so an expected shade does not depend on which series an
    // object belongs to.
    for (AreaPtr& area : graph->look.series.apSeriesArea)
      area->color = {.kind = 0, .colorIndex = 0, .red = kRed, .green = kGreen, .blue = kBlue, .opacity = 255};
    // Made last, when the preset view and the colours are already in the graph.
    scene = std::make_unique<test::InScene>(*graph);
  }
  Result draw(uint16_t shape, Point3D size, int16_t series = 0, int16_t group = 0, uint16_t id = 540) {
    // The new object goes straight to the painter and no pointer to it is kept, so a test can't
    // look at the object after the drawing.
    return Draw3DObject(*device.env(), *graph, *bound.acc,
                        Build3DObject(*graph, shape, {100, 0, 100}, size, series, group, id), 5.0);
  }
};

TEST(ObjectDrawing, AStandardViewBarShowsThreeShadedFaces) {
  BarScene s;
  s.graph->look.view3D.bStandardView = 1;
  ASSERT_EQ(s.draw(kBoxShape, {200, 300, 200}), E00_OK);
  const auto polygons = s.device.callsTo("drawPolygon");
  ASSERT_EQ(polygons.size(), 3u);
  // A face's id is the object's id plus the face number: 540 is the near side, 542 the top and 544
  // the right side. The other three sides are not painted in this view.
  const uint16_t ids[] = {540, 542, 544};
  // For a red of 40000 the three faces come out near 32000, 40000 and 24000.
  const double percent[] = {0.8, 1.0, 0.6};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(polygons[i].object, ids[i]);
    EXPECT_EQ(polygons[i].points.size(), 4u);
    EXPECT_NEAR(polygons[i].area.color.red, BarScene::kRed * percent[i], 300) << i;
    EXPECT_NEAR(polygons[i].area.color.blue, BarScene::kBlue * percent[i], 300) << i;
    EXPECT_EQ(polygons[i].area.shadow.offsetX, 0);
  }
  // The look itself is given back unshaded.
  EXPECT_EQ(s.graph->look.series.apSeriesArea[0]->color.red, BarScene::kRed);
}

TEST(ObjectDrawing, FaceIdsStopBeforeTheGridLinesAndTheRoundRiserKeepsItsOwn) {
  BarScene s;
  s.graph->look.view3D.bStandardView = 0;
  // Both solids have more than nine faces. Plain counting from 540 would give the tenth face 549,
  // so the ids have to be held at 548.
  for (const uint16_t shape : {kOctagonShape, kCuboctahedronShape}) {
    s.device.calls.clear();
    ASSERT_EQ(s.draw(shape, {300, 300, 300}), E00_OK);
    const auto polygons = s.device.callsTo("drawPolygon");
    ASSERT_FALSE(polygons.empty()) << shape;
    for (const auto& p : polygons) {
      EXPECT_GE(p.object, 540) << shape;
      EXPECT_LE(p.object, 548) << shape;
    }
  }
  s.device.calls.clear();
  // The round riser is one object to the outside: its faces do not count up from its id.
  ASSERT_EQ(s.draw(kRevolvedBarShape, {300, 300, 300}, 0, 0, KX_OBJ_RISER3D_ROUND), E00_OK);
  for (const auto& p : s.device.callsTo("drawPolygon")) EXPECT_EQ(p.object, KX_OBJ_RISER3D_ROUND);
}

TEST(ObjectDrawing, ColourIndexesOutsideTheColoursTakeTheNearestOne) {
  struct Case {
    ColorBy mode;
    int16_t levels;
    uint16_t colorIndex;
  };
  // Colour-by page with an index past the colours; bands with no levels; a mode that does not exist.
  for (const Case c : {Case{ColorBy::page, 10, 50}, Case{ColorBy::value, 0, 0}, Case{ColorBy{77}, 10, 0}}) {
    BarScene s;
    auto& colors = s.graph->look.series.apSeriesArea;
    // The last and the first colour get different reds, so the result tells which end an index was
    // moved to. Index 50 by page takes the last, 1234; the other two cases take the first, 4321.
    colors.back()->color.red = 1234;
    colors.front()->color.red = 4321;
    s.graph->look.colorBy.wColorByMode = c.mode;
    s.graph->look.colorBy.nColorLevels = c.levels;
    // Without shading the recorded red equals the stored one and can be compared exactly.
    s.graph->look.view3D.bShadeRisers3D = 0;
    Object3D* o = Build3DObject(*s.graph, kFlatQuadShape, {0, 0, 0}, {100, 100, 100}, 0, 0, 540);
    ASSERT_TRUE(o);
    // Set between building and drawing, which is why this test does not go through BarScene::draw.
    o->nColorIndex = c.colorIndex;
    ASSERT_EQ(Draw3DObject(*s.device.env(), *s.graph, *s.bound.acc, o, 1e9), E00_OK);
    const auto polygons = s.device.callsTo("drawPolygon");
    ASSERT_EQ(polygons.size(), 1u) << int(c.mode);
    EXPECT_EQ(polygons[0].area.color.red, c.mode == ColorBy::page ? 1234 : 4321) << int(c.mode);
  }
}

TEST(ObjectDrawing, TheFloorPaintsWithTheWallLookAndKeepsTheShadesInItsSlots) {
  BarScene s;
  s.graph->look.view3D.bStandardView = 0;
  areaSlot(*s.graph, AreaSlot::floor).color = {
      .kind = 0, .colorIndex = 0, .red = 50000, .green = 50000, .blue = 50000, .opacity = 255};
  // Series and group -1 say that the floor belongs to no data item, and the recorded calls must
  // carry that on.
  ASSERT_EQ(s.draw(kBoxShape, {1000, 100, 1000}, -1, -1, KX_OBJ_WALL3D_FLOOR), E00_OK);
  const auto polygons = s.device.callsTo("drawPolygon");
  ASSERT_FALSE(polygons.empty());
  // Percentages in face order: near, left, top, far, right, bottom. For 50000 the top stays at
  // 50000 and the near side becomes 40000.
  const int brightness[] = {80, 60, 100, 50, 60, 0};
  for (const auto& p : polygons) {
    ASSERT_GE(p.object, KX_OBJ_WALL3D_FLOOR);
    ASSERT_LE(p.object, KX_OBJ_WALL3D_FLOOR_LAST);
    EXPECT_EQ(p.series, -1);
    // The face's own slot shows the shade it was painted in.
    const AreaInst& slot = areaSlot(*s.graph, static_cast<AreaSlot>(GetObjAreaAttr(p.object)));
    EXPECT_EQ(slot.color.red, p.area.color.red);
    // Which faces are seen depends on the view, so a shade may match any entry of the table.
    const bool known = std::any_of(std::begin(brightness), std::end(brightness), [&](int b) {
      return std::abs(p.area.color.red - 50000 * b / 100.0) < 400;
    });
    EXPECT_TRUE(known) << p.area.color.red;
  }
}

TEST(ObjectDrawing, RevolvedFacesAreLitBetweenFiftyEightAndAHundredPercent) {
  BarScene s;
  s.graph->look.type.nGraphType = KX_TYPE_3D_FACETED_RISER;
  s.graph->settings3D.nRoundShapeKind = RoundShape::sphere;
  // Must be set before the draw, because the object is built from these settings. Twelve sides
  // give a sphere of 72 faces, of which the painter shows a part.
  s.graph->settings3D.nRoundShapeSides = 12;
  ASSERT_EQ(s.draw(kRevolvedBarShape, {400, 400, 400}, 0, 0, KX_OBJ_RISER3D_ROUND), E00_OK);
  const auto polygons = s.device.callsTo("drawPolygon");
  ASSERT_GT(polygons.size(), 10u);
  std::set<int> shades;
  for (const auto& p : polygons) {
    const double share = p.area.color.red / double(BarScene::kRed);
    // Slightly under 0.58 to leave room for rounding in the 16-bit colour.
    EXPECT_GE(share, 0.575);
    EXPECT_LE(share, 1.0);
    // Whole percents, so that tiny differences between two faces do not count as separate shades.
    shades.insert(static_cast<int>(share * 100));
  }
  EXPECT_GT(shades.size(), 3u) << "the light tells the faces apart";
}

TEST(ObjectDrawing, InnerItemsOfALargeGridAreNotRecorded) {
  std::vector<std::vector<double>> rows(40, std::vector<double>(40, 1.0));
  auto graph = pushedGraph(KX_TYPE_3D_BARS, rows);
  Bound bound(*graph);
  EXPECT_FALSE(Is3DItemDetectable(*graph, bound.acc.get(), 10, 10));
  // The recorded border is not the same at both ends. Index 1 still belongs to it at the low end,
  // while at the high end 39 does and 38 does not.
  EXPECT_TRUE(Is3DItemDetectable(*graph, bound.acc.get(), 1, 10));
  EXPECT_TRUE(Is3DItemDetectable(*graph, bound.acc.get(), 10, 39));
  EXPECT_TRUE(Is3DItemDetectable(*graph, bound.acc.get(), 39, 20));
  EXPECT_FALSE(Is3DItemDetectable(*graph, bound.acc.get(), 38, 20));
  // Without an accessor the same inner item counts as detectable.
  EXPECT_TRUE(Is3DItemDetectable(*graph, nullptr, 10, 10));
}

// The riser grid lines of a chart whose first series is hidden take the highlight of the riser's own line
// of the data, not of the series that stands at its place among the shown ones.
TEST(ObjectDrawing, RiserGridLinesTakeTheHighlightOfTheirLineOfTheData) {
  constexpr uint16_t kMarked = 54321;
  // Draws a whole chart with series 0 hidden and one series highlighted, and counts the riser grid
  // lines in the marking colour.
  const auto markedLines = [&](int16_t highlightedSeries) {
    auto graph = pushedGraph(KX_TYPE_3D_BARS, {{8, 9}, {8, 9}, {8, 9}});
    test::applyPreset(*graph, 1);
    CreateRisers(graph.get(), 3);
    SeriesWordValue hidden{0, 1};
    EXPECT_EQ(SetGraphAttr(graph.get(), 1, 1, -3, -3, KX_ATTR_SERIES_HIDDEN, &hidden), 1);
    graph->look.axisY1.major.show = 1;  // the risers show the value grid
    LineInst marked = thinLine({kMarked, 0, 0});
    HiLiteItem* record = addHighlight(*graph, {KX_OBJ_RISER3D_FACE, highlightedSeries, 0}, nullptr, &marked);
    EXPECT_TRUE(record);
    if (record) record->nMode |= KX_HILITE_LINE;
    Bound bound(*graph);
    test::RecordingDevice device{};
    EXPECT_EQ(Draw3DGraph(device.env(), graph.get(), bound.acc.get(), 1, 0), E00_OK);
    size_t count = 0, gridLines = 0;
    for (const auto& call : device.callsTo("drawLine")) {
      if (call.object < KX_OBJ_RISER3D_X_GRID || call.object > KX_OBJ_RISER3D_Z_GRID) continue;
      // Counted apart from the marked lines, so that a result of zero means unmarked lines and not
      // a chart without grid lines.
      ++gridLines;
      count += call.line.color.red == kMarked;
    }
    EXPECT_GT(gridLines, 0u);
    return count;
  };
  // Series 2 is the second one shown. A lookup by place would ask for series 1 and find no
  // highlight.
  EXPECT_GT(markedLines(2), 0u) << "the riser of the third series, shown second";
  // A lookup by place would give this highlight to series 1, which is the first one shown.
  EXPECT_EQ(markedLines(0), 0u) << "the hidden series has no riser";
}

TEST(LineCounter, StartsAgainAfterThirtyThousand) {
  // The counter outlives a single call and may have been moved by earlier drawing, so the test
  // begins from a known state.
  Reset3DLineCounter();
  EXPECT_EQ(Next3DLineNumber(), 1001);
  uint16_t n = 1001;
  while (n <= 30000) n = Next3DLineNumber();
  // The limit is tested against the number before it is raised: 30000 still goes on to 30001, and
  // the next call starts again.
  EXPECT_EQ(n, 30001);
  // The restart itself answers 1000, one less than the first number after a reset.
  EXPECT_EQ(Next3DLineNumber(), 1000);
  EXPECT_EQ(Next3DLineNumber(), 1001);
}

TEST(ObjectPool, ARecycledObjectIsBuiltAfresh) {
  auto graph = presetGraph(0);
  graph->work.pCube = std::allocate_shared<CubeRecord>(TrackedAllocator<CubeRecord>{});
  // Held by a bare pointer because the test frees it by hand; a Built would free it again.
  Object3D* first = Build3DObject(*graph, kOctagonShape, {0, 0, 0}, {100, 100, 100}, 3, 4, 540);
  ASSERT_TRUE(first);
  // These two fields are changed after the build, so they show whether a recycled record keeps old
  // state.
  first->bTransformed = 1;
  first->nColorIndex = 7;
  EXPECT_EQ(Free3DObject(first), E00_OK);
  Built box(Build3DObject(*graph, kBoxShape, {1, 2, 3}, {10, 20, 30}, -1, -1, 521));
  ASSERT_TRUE(box.object);
  // Only when the record is the same one do the checks below prove that the octagon's counts,
  // flags and series were replaced.
  EXPECT_EQ(box.object, first) << "the pool gave the same record back";
  EXPECT_EQ(box->nFaces, 6);
  EXPECT_EQ(box->nVertices, 8);
  EXPECT_EQ(box->bTransformed, 0);
  EXPECT_EQ(box->nColorIndex, 0);
  EXPECT_EQ(box->nSeries, -1);
  EXPECT_EQ(box->pModel[6], (Point3D{10, 20, 30}));
}

}  // namespace
}  // namespace kx
