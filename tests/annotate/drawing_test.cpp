// Annotations drawn on the devices, and found again by a hit test after a drawing in detect mode.
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <vector>

#include "annotate_fixture.h"
#include "draw/cairo/cairo_canvas.h"
#include "kxsdk/io.h"
#include "kxsdk/polygons.h"
#include "kxsdk/selection.h"
#include "kxsdk/svg.h"
#include "kxsdk/vector_device.h"
#include "support/device_pictures.h"
#include "support/leak_check.h"
#include "support/recording_device.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

// Annotations are made in a fresh graph, drawn to an SVG, a bitmap, a Cairo surface or a device
// that records its calls, and compared by path points, pixel counts or calls. Drawing in detect
// mode also leaves nodes in the graph, and the hit tests and selections work on those nodes, so
// such a drawing has to come before them. Removing annotations must take their nodes along without
// a new drawing, and must clear the references that selection items still hold. The last tests
// follow such outdated items and the return values of the list functions.
constexpr RGB16 kRed{65535, 0, 0}, kGreen{0, 65535, 0}, kBlue{0, 0, 65535};
constexpr Argb kRedPixel = argb(255, 0, 0), kGreenPixel = argb(0, 255, 0), kBluePixel = argb(0, 0, 255);

// Whole pixel values are compared, so a pixel blended at an edge is not counted.
int count(const Image& image, Argb color) {
  return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), color));
}

// The annotation under a virtual point after the last drawing in detect mode, by the id its node carries.
int idAt(DrawEnv* env, GraphPtr graph, Point point, uint16_t* object = nullptr) {
  DetNodeRef ref{};
  // Three results are told apart: -1 for no node at the point, 0 for a node that belongs to no
  // annotation, and otherwise the annotation's id. The object is written only after a hit.
  if (!FindDetNode(env, graph, &point, &ref)) return -1;
  const DetNode* node = LockDetNodeRef(&ref);
  if (object) *object = node->objectID;
  const anode* annotation = DetNode2Anode(node);
  return annotation ? AnodeHdl2ID(annotation) : 0;
}

// Fill and outline get the same colour, so a pixel count takes in the whole figure with its
// border.
void solidLook(GraphPtr graph, uint16_t object, uint16_t id, RGB16 color) {
  EXPECT_EQ(setAttr(graph, object, id, KX_ATTR_AREA_COLOR, color), 1);
  EXPECT_EQ(setAttr(graph, object, id, KX_ATTR_LINE_COLOR, color), 1);
}

// ---- The arrow and its presets, in an SVG ----

std::string svgOf(GraphPtr graph, std::vector<Point>* pixels = nullptr,
                  const std::vector<Point>& corners = {}) {
  return svgDrawn(640, 480, [&](DrawEnv* env) {
    DrawAnodeList(env, graph);
    for (Point corner : corners) {
      // The conversion is done in place, on the loop's copy, and within the same drawing, so the
      // corners get the scale of the path they are compared with. A caller that passes corners
      // must pass pixels too.
      vdPoint(env, &corner);
      pixels->push_back(corner);
    }
  });
}

std::vector<std::pair<double, double>> pathPoints(const std::string& d) {
  std::vector<std::pair<double, double>> points;
  // Letters between the pairs are skipped: "M10,20 L30,40" gives (10, 20) and (30, 40). Every pair
  // counts as an absolute position, so relative commands would give wrong points.
  const std::regex pair(R"((-?[0-9.]+)[, ](-?[0-9.]+))");
  for (auto it = std::sregex_iterator(d.begin(), d.end(), pair); it != std::sregex_iterator(); ++it)
    points.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  return points;
}

TEST(AnnotationDrawing, AnArrowTakesTheShapeOfItsPreset) {
  // Locals are destroyed in reverse order, so this one, declared first, is still there when the
  // graph has been freed.
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  const uint16_t id = createLine(graph.get(), KX_OBJ_ANNOTATION_ARROW, {-8000, 0}, {8000, 0});
  ASSERT_EQ(id, 1);
  Rect bounds{};
  // A new arrow has preset 1, whose head reaches 500 to each side of the shaft's axis, hence 500
  // and -500 around y = 0.
  EXPECT_EQ(getAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, id, KX_ATTR_ANNOTATION_BOUNDS, bounds), 1);
  EXPECT_EQ(std::vector<int>({bounds.left, bounds.top, bounds.right, bounds.bottom}),
            std::vector<int>({-8000, 500, 8000, -500}));
  int16_t preset = 0;
  EXPECT_EQ(getAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, id, KX_ATTR_ANNOTATION_ARROW_PRESET, preset), 1);
  EXPECT_EQ(preset, 1);
  EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, id, KX_ATTR_ANNOTATION_ARROW_PRESET, int16_t{8}),
            1);
  // Writing a preset leaves the bounds: they follow the next change of the points.
  const std::vector<Point> corners = {{8000, 0},     {6700, 1000}, {6700, 400},  {-8000, 400},
                                      {-8000, -400}, {6700, -400}, {6700, -1000}};
  // The corners spell out preset 8: the head reaches 8000 - 6700 = 1300 back from the tip and 1000
  // to each side, and the shaft 400 to each side.
  std::vector<Point> expected;
  const SvgDocument document(svgOf(graph.get(), &expected, corners));
  ASSERT_TRUE(document.wellFormed()) << document.error();
  const auto shapes = document.shapes({.object = KX_OBJ_ANNOTATION_ARROW, .series = id});
  ASSERT_EQ(shapes.size(), 1u);
  const auto drawn = pathPoints(shapes[0]["d"]);
  // Each corner needs some path point within a pixel of it. The order and starting point of the
  // path do not matter.
  for (const Point& corner : expected) {
    const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const auto& p) {
      return std::abs(p.first - corner.x) <= 1 && std::abs(p.second - corner.y) <= 1;
    });
    EXPECT_TRUE(found) << "no corner at " << corner.x << ", " << corner.y << " in " << shapes[0]["d"];
  }
  // Seven corners, with some room for a closing point, keep extra vertices from passing unnoticed.
  EXPECT_LE(drawn.size(), 10u);
}

// ---- Areas of filled kinds on the two raster devices ----

constexpr Rect kDisc{-8000, 8000, 8000, -8000};

// The graph must be empty, since the looks are set by the ids 1 and 2. The wedge comes second and
// covers a quarter of the ellipse, from the point on the right to the one at the top.
void ellipseAndWedge(GraphPtr graph) {
  create(graph, KX_OBJ_ANNOTATION_ELLIPSE, kDisc);
  WedgeInfo wedge{};
  wedge.rect = kDisc;
  wedge.firstPoint = {8000, 0};
  wedge.secondPoint = {0, 8000};
  create(graph, KX_OBJ_ANNOTATION_WEDGE, kDisc, "", nullptr, &wedge);
  solidLook(graph, KX_OBJ_ANNOTATION_ELLIPSE, 1, kRed);
  solidLook(graph, KX_OBJ_ANNOTATION_WEDGE, 2, kBlue);
}

TEST(AnnotationDrawing, EllipsesAndWedgesCoverTheirAreaOnTheBitmap) {
  const GraphHandle graph{AllocGraphPtr()};
  ellipseAndWedge(graph.get());
  BitmapCanvas canvas(800);
  const Image image = canvas.image(graph.get());
  const int wedge = count(image, kBluePixel);
  // The wedge hides part of the ellipse, so the full disc is the sum of both colours.
  const int ellipse = wedge + count(image, kRedPixel);
  // A disc with a radius of about 195 pixels covers some 119600 pixels, and a quarter of it 29900.
  EXPECT_NEAR(ellipse, 119600, 119600 * 0.02);
  EXPECT_NEAR(wedge, 29900, 29900 * 0.02);
  // The quarter lies to the upper right of the centre.
  EXPECT_EQ(image.at(450, 350), kBluePixel);
  // Pixel rows count downwards from the top: (450, 350) is right of and above the centre at (400,
  // 400), and (350, 450) lies in the opposite quarter.
  EXPECT_EQ(image.at(350, 450), kRedPixel);
}

TEST(AnnotationDrawing, EllipsesAndWedgesCoverTheirAreaOnCairo) {
  const GraphHandle graph{AllocGraphPtr()};
  ellipseAndWedge(graph.get());
  // The size matches the bitmap's, so the same expected areas apply.
  const CairoCanvas canvas(800, 800);
  DrawAnodeList(canvas.env(), graph.get());
  const Image image = canvas.image();
  int red = 0, blue = 0;
  for (const Argb pixel : image.pixels) {
    // A pixel on the edge counts as inside from half opacity on. Pixels gained and lost along the
    // outline then about balance, where an exact colour match would lose the whole edge.
    if (alphaOf(pixel) < 128) continue;
    red += redOf(pixel) > 128 && blueOf(pixel) < 128;
    blue += blueOf(pixel) > 128 && redOf(pixel) < 128;
  }
  EXPECT_NEAR(red + blue, 119600, 119600 * 0.02);
  EXPECT_NEAR(blue, 29900, 29900 * 0.02);
}

// A balloon is a text box turned into one: its fill and outline, set through the text box's object, colour
// the balloon that is drawn, as they read back.
TEST(AnnotationDrawing, ABalloonTakesTheLookSetThroughTheTextBoxObject) {
  const GraphHandle graph{AllocGraphPtr()};
  const uint16_t id = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, {-8000, 8000, 8000, -8000}, "");
  ASSERT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, id, KX_ATTR_ANNOTATION_AS_BALLOON, uint16_t{1}),
            1);
  solidLook(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, id, kGreen);
  // The colours are read back through the object that set them, then looked for in the picture, so
  // a value that is stored but not drawn is noticed too.
  RGB16 back{};
  ASSERT_EQ(getAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, id, KX_ATTR_AREA_COLOR, back), 1);
  EXPECT_EQ(back.green, 65535);
  EXPECT_EQ(back.red, 0);
  // On 400 pixels the rectangle is nearly 200 pixels each way. The bound is 40000 * 0.65 * 0.65 =
  // 16900, less a fifth for the tail: 13520 green pixels.
  BitmapCanvas canvas(400);
  // The balloon's body covers 65 percent of its rectangle each way, less the cut of its tail.
  EXPECT_GT(count(canvas.image(graph.get()), kGreenPixel), 200 * 200 * 65 * 65 / 10000 * 8 / 10);
}

// ---- Stacking and hits ----

TEST(AnnotationDrawing, TheTopAnnotationIsSeenAndHitUntilItIsRestackedOrRemoved) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  const RGB16 colors[] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 3; ++i) {
    const int shift = 1000 * i;
    // The rectangles are {-4000, 4000, 2000, -2000}, {-3000, 3000, 3000, -3000} and {-2000, 2000,
    // 4000, -4000}. They all contain (0, 0), so the colour there tells which one is on top.
    const Rect rect{-4000 + shift, 4000 - shift, 2000 + shift, -2000 - shift};
    ASSERT_EQ(create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, rect), i + 1);
    solidLook(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, static_cast<uint16_t>(i + 1), colors[i]);
  }
  const AreaInst grey{.color = {.red = 30000, .green = 30000, .blue = 30000, .opacity = 255}};
  // The bar is no annotation. It lies under the common point as object 1 and shows up once nothing
  // covers it.
  const auto bar = [&grey](DrawEnv* env) {
    DrawRect(env, &grey, nullptr, -1000, 6000, 1000, -6000, 1, 0, 0, nullptr, 0);
  };
  BitmapCanvas canvas(400);
  const Point common{0, 0};
  const Point pixel = canvas.pixelOf(common);
  Image image = canvas.image(graph.get(), KX_MODE_DRAW_AND_DETECT, bar);
  EXPECT_EQ(image.at(pixel.x, pixel.y), kBluePixel);
  EXPECT_EQ(idAt(canvas.env(), graph.get(), common), 3);

  SelList* list = Select_AllocList();
  DetNodeRef ref{};
  // A node is looked up by object and by the annotation's id in place of a series, and exists
  // because of the detect drawing above.
  ASSERT_EQ(GetDetNode(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, 2, KX_ALL, 0, &ref), 1);
  ASSERT_NE(Select_AddItem(graph.get(), list, &ref), nullptr);
  // Annotation 2 moves one step up, past 3, and so becomes the top one.
  EXPECT_EQ(FunctionAna(graph.get(), list, KX_ANA_BRING_FORWARD, nullptr), E00_OK);
  // Restacking shows in pixels after a new drawing, so the picture is made again before it is
  // read.
  image = canvas.image(graph.get(), KX_MODE_DRAW_AND_DETECT, bar);
  EXPECT_EQ(image.at(pixel.x, pixel.y), kGreenPixel);
  EXPECT_EQ(idAt(canvas.env(), graph.get(), common), 2);

  Select_ClearList(list);
  for (int16_t id = 1; id <= 3; ++id) {
    ASSERT_EQ(GetDetNode(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, id, KX_ALL, 0, &ref), 1);
    Select_AddItem(graph.get(), list, &ref);
  }
  int16_t selected = 0;
  EXPECT_EQ(FunctionAna(graph.get(), list, KX_ANA_REMOVE, &selected), E00_OK);
  EXPECT_EQ(NextAnnotation(graph.get(), nullptr), nullptr);
  uint16_t object = 0;
  // The bar's node is from the last drawing. Finding it now means the removal took out the three
  // nodes above it and left this one.
  EXPECT_EQ(idAt(canvas.env(), graph.get(), common, &object), 0) << "the bar, without a new drawing";
  EXPECT_EQ(object, 1);
  // The items stay in the list after the removal, so their pointers must be cleared: they would
  // otherwise point to freed annotations.
  for (const SelItem* item = Select_GetFirstItem(list, 0); item; item = Select_GetNextItem(item, 0))
    EXPECT_EQ(item->owner.annotation, nullptr);
  Select_FreeList(list);
}

// One of every kind that can be made, the text kinds in each style, laid out on a grid.
struct Gallery {
  // Text entries start with an empty probe, and probeTexts fills it in after a drawing.
  struct Entry {
    uint16_t object;
    uint16_t id;
    Point probe;  // A point that only this annotation covers.
  };

  explicit Gallery(GraphPtr g) : graph(g) {
    // Cells are 6000 by 5000 units with gaps between them, so a probe in one cannot hit its
    // neighbour. Column 0, row 0 gives {-14500, 14500, -8500, 9500}.
    const auto cell = [](int column, int row) {
      const int left = -15000 + column * 7500, top = 15000 - row * 6000;
      return Rect{left + 500, top - 500, left + 6500, top - 5500};
    };
    const auto middle = [](const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
    int at = 0;
    // Cells fill row by row, four to a row: the sixth call has at = 5 and gives column 1, row 1.
    const auto next = [&] {
      const Rect rect = cell(at % 4, at / 4);
      ++at;
      return rect;
    };
    Rect r = next();
    add(KX_OBJ_ANNOTATION_RECTANGLE, create(graph, KX_OBJ_ANNOTATION_RECTANGLE, r), middle(r));
    r = next();
    add(KX_OBJ_ANNOTATION_ROUNDED_RECTANGLE, create(graph, KX_OBJ_ANNOTATION_ROUNDED_RECTANGLE, r),
        middle(r));
    r = next();
    add(KX_OBJ_ANNOTATION_ELLIPSE, create(graph, KX_OBJ_ANNOTATION_ELLIPSE, r), middle(r));
    r = next();
    // The two points span the upper right quarter, so a probe 1000 right of and above the centre
    // lies inside it.
    WedgeInfo wedge{.rect = r, .firstPoint = {r.right, middle(r).y}, .secondPoint = {middle(r).x, r.top}};
    add(KX_OBJ_ANNOTATION_WEDGE, create(graph, KX_OBJ_ANNOTATION_WEDGE, r, "", nullptr, &wedge),
        {middle(r).x + 1000, middle(r).y + 1000});
    r = next();
    WedgeInfo arc{.rect = r, .firstPoint = {r.right, middle(r).y}, .secondPoint = {middle(r).x, r.top}};
    // An arc is hit on its curve, so the probe sits on the ellipse with half axes 3000 and 2500,
    // at 0.7 radians: about (2295, 1611) from the centre.
    add(KX_OBJ_ANNOTATION_ARC, create(graph, KX_OBJ_ANNOTATION_ARC, r, "", nullptr, &arc),
        {middle(r).x + roundHalf(3000 * std::cos(0.7)), middle(r).y + roundHalf(2500 * std::sin(0.7))});
    r = next();
    add(KX_OBJ_ANNOTATION_ARROW,
        createLine(graph, KX_OBJ_ANNOTATION_ARROW, {r.left, middle(r).y}, {r.right, middle(r).y}), middle(r));
    r = next();
    add(KX_OBJ_ANNOTATION_LINE,
        createLine(graph, KX_OBJ_ANNOTATION_LINE, {r.left, r.bottom}, {r.right, r.top}), middle(r));
    // Both heads are switched on through the entry added last, so this must directly follow the
    // line's add.
    setAttr(graph, KX_OBJ_ANNOTATION_LINE, entries.back().id, KX_ATTR_ANNOTATION_LINE_ARROWS, uint16_t{3});
    for (const uint16_t object :
         {KX_OBJ_ANNOTATION_POLYGON, KX_OBJ_ANNOTATION_POLYLINE, KX_OBJ_ANNOTATION_FREEHAND}) {
      r = next();
      PolyHandle points = AllocPolyHandle(4);
      // The casts lose nothing, as the grid stays within 15000 units of the centre.
      AddPolyPoint(&points, static_cast<int16_t>(r.left), static_cast<int16_t>(r.bottom), 0);
      // The top middle is the second corner, so halfway between left and middle, at mid height,
      // lies on the first edge. That is where the open kinds are probed.
      AddPolyPoint(&points, static_cast<int16_t>(middle(r).x), static_cast<int16_t>(r.top), 0);
      AddPolyPoint(&points, static_cast<int16_t>(r.right), static_cast<int16_t>(r.bottom), 0);
      const uint16_t id = create(graph, object, r, "", points);
      FreePolyHandle(points);
      // The open kinds are hit on their lines.
      add(object, id,
          object == KX_OBJ_ANNOTATION_POLYGON ? middle(r) : Point{(r.left + middle(r).x) / 2, middle(r).y});
    }
    // The object is the one that addresses the finished kind, and the code is the attribute that
    // turns a text box into it.
    struct Style {
      uint16_t object;
      uint16_t code;  // 0 for none
    };
    const Style styles[] = {{KX_OBJ_ANNOTATION_TEXT, 0},
                            {KX_OBJ_ANNOTATION_TEXT_BOX, 0},
                            {KX_OBJ_ANNOTATION_TEXT_BOX, KX_ATTR_FONT_FRAME},
                            {KX_OBJ_ANNOTATION_TEXT_BOX, KX_ATTR_ANNOTATION_AS_BALLOON},
                            {KX_OBJ_ANNOTATION_BULLET_LIST, KX_ATTR_ANNOTATION_AS_BULLET_LIST},
                            {KX_OBJ_ANNOTATION_DOUBLE_BOX, KX_ATTR_ANNOTATION_AS_DOUBLE_BOX},
                            {KX_OBJ_ANNOTATION_3D_BOX, KX_ATTR_ANNOTATION_AS_3D_BOX}};
    for (const Style& style : styles) {
      r = next();
      // Everything but the plain text is born a text box. Its later object is used only after the
      // style has been set.
      const uint16_t made =
          style.object == KX_OBJ_ANNOTATION_TEXT ? KX_OBJ_ANNOTATION_TEXT : KX_OBJ_ANNOTATION_TEXT_BOX;
      const uint16_t id = create(graph, made, r, "Note/two");
      // A frame is given as a record, while the other styles take a switch of 1.
      if (style.code == KX_ATTR_FONT_FRAME) {
        const FancyBoxInfo frame{.outline = 1, .style = 1};
        EXPECT_EQ(setAttr(graph, made, id, KX_ATTR_FONT_FRAME, frame), 1);
      } else if (style.code) {
        EXPECT_EQ(setAttr(graph, made, id, style.code, uint16_t{1}), 1);
      }
      add(style.object, id, {});
      // An index stays valid when the vector of entries grows, which a pointer or reference would
      // not.
      texts.push_back(entries.size() - 1);
    }
  }

  static constexpr uint16_t kLineWidth = 150;
  // Halves round away from zero, so negative coordinates are treated like positive ones.
  static int32_t roundHalf(double v) { return static_cast<int32_t>(std::lround(v)); }
  void add(uint16_t object, uint16_t id, Point probe) {
    // An id of 0 means that nothing was created.
    EXPECT_NE(id, 0) << object;
    // Thin lines are hard to hit.
    EXPECT_EQ(setAttr(graph, object, id, KX_ATTR_LINE_WIDTH, uint16_t{kLineWidth}), 1);
    entries.push_back({object, id, probe});
  }

  // A text lies where its drawing placed it: the middle of its newest node.
  void probeTexts() {
    // A drawing in detect mode must have come first, or there is no node to read. A failed
    // assertion leaves this function only; the calling test runs on.
    for (const size_t index : texts) {
      Entry& entry = entries[index];
      DetNodeRef ref{};
      ASSERT_EQ(GetDetNode(graph, entry.object, static_cast<int16_t>(entry.id), KX_ALL, 0, &ref), 1);
      const Rect& b = LockDetNodeRef(&ref)->bounds;
      entry.probe = {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
  }

  GraphPtr graph;
  std::vector<Entry> entries;
  std::vector<size_t> texts;
};

TEST(AnnotationDrawing, EveryKindIsFoundByItsOwnIdAndRemovedWithItsWholeSelection) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  Gallery gallery(graph.get());
  // Ten figures and seven text styles.
  ASSERT_EQ(gallery.entries.size(), 17u);
  BitmapCanvas canvas(800);
  const Bytes png = canvas.png(graph.get(), KX_MODE_DRAW_AND_DETECT);
  // The picture is written to a folder for viewing when the variable is set; no check depends on
  // it.
  if (const char* folder = std::getenv("KX_TEST_IMAGES")) {
    std::ofstream(std::string(folder) + "/annotation_kinds.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  // The text probes come from the nodes of the drawing just made and are needed by the loop below.
  gallery.probeTexts();
  for (const Gallery::Entry& entry : gallery.entries) {
    uint16_t object = 0;
    EXPECT_EQ(idAt(canvas.env(), graph.get(), entry.probe, &object), entry.id) << "object " << entry.object;
  }
  // Each composite kind gives several items of one annotation.
  SelList* list = Select_AllocList();
  // Seventeen annotations must give more than seventeen items, so the removal meets the same
  // annotation several times and must free it once.
  ASSERT_GT(SelectAllDetNodes(graph.get(), KX_LAYER_ANNOTATIONS, list), 17);
  int16_t selected = 0;
  EXPECT_EQ(FunctionAna(graph.get(), list, KX_ANA_REMOVE, &selected), E00_OK);
  EXPECT_EQ(NextAnnotation(graph.get(), nullptr), nullptr);
  // The old nodes are searched again without a new drawing: a -1 at each probe shows that none was
  // left behind.
  for (const Gallery::Entry& entry : gallery.entries)
    EXPECT_EQ(idAt(canvas.env(), graph.get(), entry.probe), -1) << "object " << entry.object;
  Select_FreeList(list);
}

// Balloons, plain texts, lists and double and 3D boxes draw their texts as paragraphs, a text box as a label:
// each shows its words as text inside its own group (a list one item, split at the slash, to a line).
TEST(AnnotationDrawing, EveryKindWithTextShowsItInAnSvg) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  Gallery gallery(graph.get());
  const SvgDocument document(svgOf(graph.get()));
  ASSERT_TRUE(document.wellFormed()) << document.error();
  ASSERT_EQ(gallery.texts.size(), 7u);
  for (const size_t index : gallery.texts) {
    const Gallery::Entry& entry = gallery.entries[index];
    std::string shown;
    // A text may be split over several elements, so the pieces are joined in document order before
    // the words are looked for.
    for (const SvgElement& text : document.texts({.series = entry.id})) shown += text.text;
    // Dropping slashes makes "Note/two" read "Notetwo" whether it was split there or shown as it
    // stands.
    std::erase(shown, '/');
    EXPECT_THAT(shown, ::testing::HasSubstr("Notetwo")) << "object " << entry.object;
  }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// What each kind asks of the device, seen through one that writes its calls down.
TEST(AnnotationDrawing, EachKindDrawsThroughItsFigureWithItsIdentity) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  constexpr Rect r{-1000, 1000, 1000, -1000};
  const WedgeInfo wedge{.rect = r, .firstPoint = {1000, 0}, .secondPoint = {0, 1000}};
  PolyHandle points = AllocPolyHandle(3);
  // The points are (0, 0), (500, 500) and (1000, 1000); the second handle stays empty.
  for (const int16_t x : {int16_t{0}, int16_t{500}, int16_t{1000}}) AddPolyPoint(&points, x, x, 0);
  PolyHandle none = AllocPolyHandle(1);
  struct Case {
    uint16_t id;
    std::vector<std::string> slots;
    bool area;  // Of the first call.
  };
  // Entries of a braced list are evaluated from left to right, so the ids follow the order of the
  // cases. Two later lines rely on positions: index 8 is the polygon without points, and the last
  // entry is the line.
  std::vector<Case> cases = {
      {create(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, r), {"drawEllipse"}, true},
      {create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, r), {"drawRect"}, true},
      {create(graph.get(), KX_OBJ_ANNOTATION_ROUNDED_RECTANGLE, r), {"drawRoundedRect"}, true},
      {create(graph.get(), KX_OBJ_ANNOTATION_WEDGE, r, "", nullptr, &wedge), {"drawSlice"}, true},
      {create(graph.get(), KX_OBJ_ANNOTATION_ARC, r, "", nullptr, &wedge), {"drawArc"}, false},
      {create(graph.get(), KX_OBJ_ANNOTATION_POLYGON, r, "", points), {"drawPolygon"}, true},
      {create(graph.get(), KX_OBJ_ANNOTATION_FREEHAND, r, "", points), {"drawPolyline"}, true},
      {create(graph.get(), KX_OBJ_ANNOTATION_POLYLINE, r, "", points), {"drawPolyline"}, false},
      {create(graph.get(), KX_OBJ_ANNOTATION_POLYGON, r, "", none), {}, false},
      {createLine(graph.get(), KX_OBJ_ANNOTATION_ARROW, {0, 0}, {1000, 0}), {"drawPolygon"}, true},
      {createLine(graph.get(), KX_OBJ_ANNOTATION_LINE, {0, 0}, {1000, 0}),
       {"drawLine", "drawPolygon", "drawPolygon"},
       false},
  };
  // The annotations are drawn after this, so they must have kept points of their own.
  FreePolyHandle(points);
  FreePolyHandle(none);
  // The value 3 asks for a head at each end, which accounts for the two drawPolygon calls after
  // the line's drawLine.
  setAttr(graph.get(), KX_OBJ_ANNOTATION_LINE, cases.back().id, KX_ATTR_ANNOTATION_LINE_ARROWS, uint16_t{3});
  // A polygon without points keeps the bounds it had.
  Rect bounds{1, 2, 3, 4};
  // The numbers put in beforehand show that the zeros were really written by the read.
  getAttr(graph.get(), KX_OBJ_ANNOTATION_POLYGON, cases[8].id, KX_ATTR_ANNOTATION_BOUNDS, bounds);
  EXPECT_EQ(std::vector<int>({bounds.left, bounds.top, bounds.right, bounds.bottom}),
            std::vector<int>({0, 0, 0, 0}));

  for (const Case& c : cases) {
    // A new device for each case keeps the calls of one annotation apart from those of the next.
    RecordingDevice device;
    AnodeDrawRec on{device.env(), ID2AnodeHdl(graph.get(), c.id)};
    EXPECT_EQ(FunctionAna(graph.get(), nullptr, KX_ANA_DRAW_ONE, &on), E00_OK);
    ASSERT_EQ(device.slots(), c.slots) << "annotation " << c.id;
    // An empty polygon makes no call, and taking the front of an empty vector would be undefined.
    if (c.slots.empty()) continue;
    const RecordedCall& first = device.calls.front();
    // The series of a call carries the annotation's id, which is what a later hit is traced back
    // by.
    EXPECT_EQ(first.series, c.id);
    EXPECT_EQ(first.group, KX_ALL);
    EXPECT_EQ(first.hasArea, c.area) << first.slot;
    EXPECT_TRUE(first.hasLine) << first.slot;
    // The extra data that goes with a call has the size of one pointer.
    EXPECT_EQ(first.extra.size(), sizeof(void*));
    if (first.slot == "drawSlice") {
      EXPECT_EQ(first.number, 100) << "a wedge has no hole";
    }
    // A line's heads are never hit.
    for (size_t i = 1; i < device.calls.size(); ++i) EXPECT_EQ(device.calls[i].object, KX_OBJ_NONE);
  }
  EXPECT_EQ(FunctionAna(graph.get(), nullptr, KX_ANA_DRAW_ONE, nullptr), E00_INVALID_NULL_ARG);
}

TEST(AnnotationDrawing, FreeingAnnotationsTakesTheirNodesAlong) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, {-2000, 2000, 2000, -2000});
  const uint16_t ellipse = create(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, {-1000, 1000, 1000, -1000});
  BitmapCanvas canvas(200);
  // Detect mode is enough here, as the test reads nodes and no pixels.
  canvas.png(graph.get(), KX_MODE_DETECT);
  EXPECT_EQ(idAt(canvas.env(), graph.get(), {0, 0}), ellipse);
  FreeAnode(graph.get(), ID2AnodeHdl(graph.get(), ellipse));
  // The rectangle beneath is found without another drawing, so freeing the ellipse removed its
  // nodes and no others.
  EXPECT_EQ(idAt(canvas.env(), graph.get(), {0, 0}), 1);
  FreeAllAnodes(graph.get());
  EXPECT_EQ(idAt(canvas.env(), graph.get(), {0, 0}), -1);
  // An annotation of another graph is not this one's to free.
  const GraphHandle other{AllocGraphPtr()};
  create(other.get(), KX_OBJ_ANNOTATION_RECTANGLE, {0, 10, 10, 0});
  // Both graphs have an annotation with id 1, so ownership must be decided by the annotation
  // itself and not by its id.
  FreeAnode(graph.get(), ID2AnodeHdl(other.get(), 1));
  EXPECT_NE(ID2AnodeHdl(other.get(), 1), nullptr);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// Items of a selection that outlive the annotation they named.
TEST(AnnotationRemoval, EveryItemOfARemovedAnnotationForgetsIt) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  const uint16_t box =
      create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, {-3000, 3000, 3000, -3000}, "two/lines");
  setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_ANNOTATION_AS_DOUBLE_BOX, uint16_t{1});
  const uint16_t keep = create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, {5000, 6000, 6000, 5000});
  BitmapCanvas canvas(200);
  canvas.png(graph.get(), KX_MODE_DETECT);
  SelList* list = Select_AllocList();
  // The double box gives more than one item and the rectangle at least one, hence three or more.
  ASSERT_GE(SelectAllDetNodes(graph.get(), KX_LAYER_ANNOTATIONS, list), 3);
  SelItem* first = nullptr;
  for (SelItem* item = Select_GetFirstItem(list, 0); item; item = Select_GetNextItem(item, 0))
    if (item->seriesID == box && !first) first = item;
  ASSERT_NE(first, nullptr);
  // This command takes a single item where the others take a list. Its neighbours for the same
  // annotation must be cleared as well, which the loop below checks.
  EXPECT_EQ(FunctionAna(graph.get(), first, KX_ANA_REMOVE_ITEM, nullptr), E00_OK);
  EXPECT_EQ(ID2AnodeHdl(graph.get(), box), nullptr);
  for (const SelItem* item = Select_GetFirstItem(list, 0); item; item = Select_GetNextItem(item, 0))
    if (item->seriesID == box) {
      EXPECT_EQ(item->owner.annotation, nullptr);
    }
  // Reading or removing through the stale items touches nothing.
  Rect bounds{};
  // A read through a cleared item reports 0, while removing through it again still succeeds and
  // changes nothing.
  EXPECT_EQ(GetItemAttrAna(graph.get(), first, KX_ATTR_ANNOTATION_BOUNDS, &bounds), 0);
  EXPECT_EQ(FunctionAna(graph.get(), first, KX_ANA_REMOVE_ITEM, nullptr), E00_OK);
  int16_t selected = 0;
  // The list mixes outdated items with a live one: the former are passed over, and the rectangle
  // is removed.
  EXPECT_EQ(FunctionAna(graph.get(), list, KX_ANA_REMOVE, &selected), E00_OK);
  EXPECT_EQ(ID2AnodeHdl(graph.get(), keep), nullptr);
  Select_FreeList(list);
}

TEST(AnnotationRemoval, ATextChartBoxItemStandsForItsLinkedText) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  const uint16_t text = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, {0, 100, 100, 0}, "linked");
  const uint16_t other = create(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, {0, 100, 100, 0});
  // The item is put together by hand and has no owner, so the annotation can be found through the
  // box id alone.
  SelItem item{};
  item.objectID = KX_OBJ_TEXT_CHART_ANNOTATION;
  item.seriesID = 50;  // The text box id that a new text carries.
  EXPECT_EQ(FunctionAna(graph.get(), &item, KX_ANA_REMOVE_ITEM, nullptr), E00_OK);
  EXPECT_EQ(ID2AnodeHdl(graph.get(), text), nullptr);
  // The ellipse is there to show that just the text linked to the box goes.
  EXPECT_NE(ID2AnodeHdl(graph.get(), other), nullptr);
}

TEST(AnnotationRemoval, ListAttributesNeedAnnotationItemsAndAnnotationCodes) {
  const GraphHandle graph{AllocGraphPtr()};
  SelList* list = Select_AllocList();
  Rect rect{1, 2, 3, 4};
  // With an empty list, setting reports 1 though there is nothing to change, and getting reports 0
  // because there is no value to give.
  EXPECT_EQ(SetAttrAna(graph.get(), list, KX_ATTR_ANNOTATION_BOUNDS, &rect), 1);
  EXPECT_EQ(GetAttrAna(graph.get(), list, KX_ATTR_ANNOTATION_BOUNDS, &rect), 0);
  // Cleared first, so that the error read below must come from the next call.
  graph->lastResult = 0;
  EXPECT_EQ(SetAttrAna(graph.get(), list, KX_ATTR_AREA_COLOR, &rect), 0);
  EXPECT_EQ(graph->lastResult, EAN_BADATTR);
  EXPECT_EQ(GetAttrAna(nullptr, list, KX_ATTR_ANNOTATION_BOUNDS, &rect), 0);
  // The answer is the attribute through which an object is moved, here its bounds.
  EXPECT_EQ(GetObjectMobilityAna(graph.get(), KX_OBJ_ANNOTATION_LINE), KX_ATTR_ANNOTATION_BOUNDS);
  Select_FreeList(list);
}

}  // namespace
}  // namespace kx::test
