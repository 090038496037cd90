// The attribute codes of annotations, addressed as a host addresses them: by object, with the id as series.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "annotate_fixture.h"
#include "charts/chart_fixture.h"
#include "graph/anode.h"
#include "support/device_pictures.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

constexpr Rect kBox{0, 1000, 1000, 0};

std::vector<int> edges(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(AnnotationAttributes, ArrowPresetsAndLineHeads) {
  const GraphHandle graph{AllocGraphPtr()};
  const uint16_t arrow = createLine(graph.get(), KX_OBJ_ANNOTATION_ARROW, {0, 0}, {1000, 0});
  Rect bounds{};
  getAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_BOUNDS, bounds);
  EXPECT_EQ(edges(bounds), std::vector<int>({0, 500, 1000, -500}));
  int16_t preset = 0;
  EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_ARROW_PRESET, int16_t{5}),
            1);
  getAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_ARROW_PRESET, preset);
  EXPECT_EQ(preset, 5);
  double length = 0;
  getAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_ARROW_HEAD_LENGTH, length);
  EXPECT_EQ(length, 1100.0);
  // Once one value differs from every preset, a read leaves the value as it was.
  setAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_ARROW_HEAD_OFFSET, int16_t{-250});
  preset = 77;
  EXPECT_EQ(getAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_ARROW_PRESET, preset), 1);
  EXPECT_EQ(preset, 77);
  for (const int16_t outside : {int16_t{0}, int16_t{17}}) {
    EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_ARROW_PRESET, outside),
              0);
    int16_t offset = 0;
    getAttr(graph.get(), KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_ARROW_HEAD_OFFSET, offset);
    EXPECT_EQ(offset, -250);
  }

  const uint16_t line = createLine(graph.get(), KX_OBJ_ANNOTATION_LINE, {0, 0}, {1000, 500});
  uint16_t heads = 9;
  EXPECT_EQ(getAttr(graph.get(), KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_LINE_ARROWS, heads), 1);
  EXPECT_EQ(heads, 0);
  for (const uint16_t value : {uint16_t{1}, uint16_t{2}, uint16_t{3}, uint16_t{0}}) {
    setAttr(graph.get(), KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_LINE_ARROWS, value);
    getAttr(graph.get(), KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_LINE_ARROWS, heads);
    EXPECT_EQ(heads, value);
  }
}

// Each code that addresses a part of the record reads and writes nothing on a kind that lacks it.
TEST(AnnotationAttributes, CodesOfAPartTheKindLacksChangeNothing) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  const uint16_t rectangle = create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, kBox);
  const uint16_t line = createLine(graph.get(), KX_OBJ_ANNOTATION_LINE, {0, 0}, {1000, 500});
  const uint16_t arrow = createLine(graph.get(), KX_OBJ_ANNOTATION_ARROW, {0, 0}, {1000, 0});
  struct Case {
    uint16_t object, id, code;
  };
  const Case cases[] = {
      {KX_OBJ_ANNOTATION_RECTANGLE, rectangle, KX_ATTR_ANNOTATION_WEDGE},
      {KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_LINE_ARROWS},
      {KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_ARROW_HEAD_LENGTH},
      {KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_ARROW_PRESET},
      {KX_OBJ_ANNOTATION_RECTANGLE, rectangle, KX_ATTR_ANNOTATION_ARROW_TAIL_NOTCH},
      {KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_BULLET_SIZE},
      {KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_TEXT_MARGIN},
      {KX_OBJ_ANNOTATION_RECTANGLE, rectangle, KX_ATTR_ANNOTATION_FRAME_DEPTH},
      {KX_OBJ_ANNOTATION_RECTANGLE, rectangle, KX_ATTR_ANNOTATION_AS_BALLOON},
      {KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_AS_BULLET_LIST},
      {KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_AS_TEXT_BOX},
      {KX_OBJ_ANNOTATION_RECTANGLE, rectangle, KX_ATTR_ANNOTATION_AS_DOUBLE_BOX},
      {KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_ANNOTATION_AS_3D_BOX},
  };
  for (const Case& c : cases) {
    Rect before{}, after{};
    getAttr(graph.get(), c.object, c.id, KX_ATTR_ANNOTATION_BOUNDS, before);
    alignas(8) unsigned char value[64];
    std::memset(value, 0x5A, sizeof value);
    // The kind tests answer on every kind; only their writes are refused.
    const bool kindTest = c.code >= KX_ATTR_ANNOTATION_AS_BALLOON && c.code <= KX_ATTR_ANNOTATION_AS_3D_BOX;
    if (!kindTest) {
      EXPECT_EQ(GetGraphAttr(graph.get(), 0, c.object, static_cast<int16_t>(c.id), KX_ALL, c.code, value), 0)
          << c.code;
      EXPECT_EQ(value[0], 0x5A) << c.code;
    }
    std::memset(value, 1, sizeof value);
    EXPECT_EQ(SetGraphAttr(graph.get(), 0, c.object, static_cast<int16_t>(c.id), KX_ALL, c.code, value), 0)
        << c.code;
    getAttr(graph.get(), c.object, c.id, KX_ATTR_ANNOTATION_BOUNDS, after);
    EXPECT_EQ(edges(before), edges(after)) << c.code;
  }
  // Still what they were: each is drawn and hit under its own object.
  for (const auto& [object, id] :
       {std::pair{KX_OBJ_ANNOTATION_RECTANGLE, rectangle}, std::pair{KX_OBJ_ANNOTATION_LINE, line},
        std::pair{KX_OBJ_ANNOTATION_ARROW, arrow}}) {
    uint16_t isBox = 7;
    EXPECT_EQ(getAttr(graph.get(), object, id, KX_ATTR_ANNOTATION_AS_TEXT_BOX, isBox), 1);
    EXPECT_EQ(isBox, 0);
    uint16_t size = 0;
    EXPECT_EQ(GetAnnotationText(graph.get(), id, nullptr, &size), E00_RANGE_ERROR);
  }
}

TEST(AnnotationAttributes, TextStylesBoundsAndEndPoints) {
  const GraphHandle graph{AllocGraphPtr()};
  const uint16_t chart = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, kBox, "a/b");
  setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, chart, KX_ATTR_ANNOTATION_AS_BULLET_LIST, uint16_t{1});
  EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_BULLET_LIST, chart, KX_ATTR_ANNOTATION_AS_PLAIN_TEXT,
                    uint16_t{1}),
            1);
  uint16_t isList = 0;
  getAttr(graph.get(), KX_OBJ_ANNOTATION_BULLET_LIST, chart, KX_ATTR_ANNOTATION_AS_BULLET_LIST, isList);
  EXPECT_EQ(isList, 1) << "a list does not become a plain text";

  const uint16_t balloon = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, kBox, "b");
  setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, balloon, KX_ATTR_ANNOTATION_AS_BALLOON, uint16_t{1});
  Rect text{};
  getAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, balloon, KX_ATTR_ANNOTATION_TEXT_RECT, text);
  EXPECT_EQ(edges(text), std::vector<int>({60, 940, 590, 410}));
  setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, balloon, KX_ATTR_ANNOTATION_AS_PLAIN_TEXT, uint16_t{1});
  getAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT, balloon, KX_ATTR_ANNOTATION_TEXT_RECT, text);
  EXPECT_EQ(edges(text), edges(kBox)) << "a plain text has no margins";

  // Margins that would carry an edge past the coordinates' range stop it at the range's end.
  const uint16_t box = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, kBox, "c");
  EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_ANNOTATION_BOUNDS,
                    Rect{INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX}),
            1);
  getAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_ANNOTATION_TEXT_RECT, text);
  EXPECT_EQ(edges(text), std::vector<int>({INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX}));

  const uint16_t ellipse = create(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, kBox);
  EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, ellipse, KX_ATTR_ANNOTATION_GEOMETRY,
                    Rect{500, 0, 100, 400}),
            1);
  Rect bounds{};
  getAttr(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, ellipse, KX_ATTR_ANNOTATION_BOUNDS, bounds);
  EXPECT_EQ(edges(bounds), std::vector<int>({100, 400, 500, 0}));
  // Written as they come through the bounds code.
  setAttr(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, ellipse, KX_ATTR_ANNOTATION_BOUNDS, Rect{9, 1, 3, 7});
  getAttr(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, ellipse, KX_ATTR_ANNOTATION_BOUNDS, bounds);
  EXPECT_EQ(edges(bounds), std::vector<int>({9, 1, 3, 7}));
  const Point far[2] = {{1, 1}, {2, 2}};
  EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, ellipse, KX_ATTR_ANNOTATION_END_POINTS, far), 1);
  getAttr(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, ellipse, KX_ATTR_ANNOTATION_BOUNDS, bounds);
  EXPECT_EQ(edges(bounds), std::vector<int>({9, 1, 3, 7}));

  // A line's geometry is its two end points; its bounds stay until the points change otherwise.
  const uint16_t line = createLine(graph.get(), KX_OBJ_ANNOTATION_LINE, {0, 0}, {1000, 500});
  setAttr(graph.get(), KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_GEOMETRY,
          Rect{2000, 100, -2000, 100});
  Rect ends{};
  getAttr(graph.get(), KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_GEOMETRY, ends);
  EXPECT_EQ(edges(ends), std::vector<int>({2000, 100, -2000, 100}));
  getAttr(graph.get(), KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_BOUNDS, bounds);
  EXPECT_EQ(edges(bounds), std::vector<int>({0, 500, 1000, 0}));
  // Reshaping maps both ends into the new rectangle, the flat old one widened by a unit.
  setAttr(graph.get(), KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_END_POINTS,
          std::array{Point{0, 0}, Point{1000, 0}});
  setAttr(graph.get(), KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_BOUNDS, Rect{0, 2000, 2000, 1000});
  getAttr(graph.get(), KX_OBJ_ANNOTATION_LINE, line, KX_ATTR_ANNOTATION_GEOMETRY, ends);
  EXPECT_EQ(edges(ends), std::vector<int>({0, 2000, 2000, 2000}));

  EXPECT_EQ(GetAttrSize(KX_ATTR_ANNOTATION_ARROW_HEAD_LENGTH), 8);
  EXPECT_EQ(GetAttrSize(KX_ATTR_ANNOTATION_GEOMETRY), 16);
  EXPECT_EQ(GetAttrSize(KX_ATTR_ANNOTATION_TEXT), KX_ATTR_SIZE_BLOCK);
  EXPECT_EQ(GetAttrSize(KX_ATTR_ANNOTATION_TEXT_MARGIN), 2);
}

// The colours that a host sets on a text box's object reach what the annotation draws: the own frame of a
// box made a double-framed or 3D box, and the outline of a text box made a balloon afterwards.
TEST(AnnotationAttributes, ColoursThroughTheTextBoxObjectReachTheFramesDrawn) {
  const GraphHandle graph{AllocGraphPtr()};
  const RGB16 red{65535, 0, 0}, blue{0, 0, 65535};
  const auto channels = [](const RGB16& c) { return std::vector<int>({c.red, c.green, c.blue}); };
  const struct {
    const char* name;
    uint16_t style;  // the kind the box is made before or after the colours are set
    bool before;
    uint16_t drawnAs;  // the object that addresses the frame drawn with the annotation's own looks
  } cases[] = {
      {"double box", KX_ATTR_ANNOTATION_AS_DOUBLE_BOX, true, KX_OBJ_ANNOTATION_DOUBLE_BOX},
      {"3D box", KX_ATTR_ANNOTATION_AS_3D_BOX, true, KX_OBJ_ANNOTATION_3D_BOX},
      {"balloon made afterwards", KX_ATTR_ANNOTATION_AS_BALLOON, false, KX_OBJ_ANNOTATION_TEXT_BOX},
      {"double box made afterwards", KX_ATTR_ANNOTATION_AS_DOUBLE_BOX, false, KX_OBJ_ANNOTATION_DOUBLE_BOX},
  };
  for (const auto& c : cases) {
    const uint16_t box = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, kBox, "Peak");
    if (c.before) setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, c.style, uint16_t{1});
    EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_AREA_COLOR, red), 1) << c.name;
    EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_LINE_COLOR, blue), 1) << c.name;
    if (!c.before) setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, c.style, uint16_t{1});
    RGB16 area{}, line{};
    EXPECT_EQ(getAttr(graph.get(), c.drawnAs, box, KX_ATTR_AREA_COLOR, area), 1) << c.name;
    EXPECT_EQ(getAttr(graph.get(), c.drawnAs, box, KX_ATTR_LINE_COLOR, line), 1) << c.name;
    EXPECT_EQ(channels(area), channels(red)) << c.name;
    EXPECT_EQ(channels(line), channels(blue)) << c.name;
  }
  // A text box itself keeps them on the frame of its font, which it is drawn in.
  const uint16_t plain = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, kBox, "Peak");
  setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, plain, KX_ATTR_AREA_COLOR, red);
  const anode* node = ID2AnodeHdl(graph.get(), plain);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(channels(rgbOf(node->pFont->background.color)), channels(red));
}

// A double box's outer frame, a 3D box's sides and a list's bullets are drawn with the annotation's second
// area and line: the colours a host sets on those objects show there, on every device, and the inner frame
// and face keep the colours set on the text box.
TEST(AnnotationAttributes, ColoursOfAnOuterFrameOrSidesShowThereAndNotOnTheFace) {
  InitQRVLIB();
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  const RGB16 yellow{65535, 65535, 0}, red{65535, 0, 0}, magenta{65535, 0, 65535}, blue{0, 0, 65535};
  const auto count = [](const Image& image, uint32_t r, uint32_t g, uint32_t b) {
    return std::count(image.pixels.begin(), image.pixels.end(), argb(r, g, b));
  };
  const struct {
    const char* name;
    uint16_t style;
    uint16_t outer;  // the object of the part drawn with the second looks
  } cases[] = {{"double box", KX_ATTR_ANNOTATION_AS_DOUBLE_BOX, KX_OBJ_ANNOTATION_DOUBLE_BOX_FRAME},
               {"3D box", KX_ATTR_ANNOTATION_AS_3D_BOX, KX_OBJ_ANNOTATION_3D_BOX_SIDE}};
  for (const auto& c : cases) {
    Chart graph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{42.5, 48.1, 51.7}, {35.2, 33.9, 39.4}});
    const uint16_t box = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, {-12000, 10000, 0, 4000}, "Peak");
    setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, c.style, uint16_t{1});
    EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_AREA_COLOR, yellow), 1) << c.name;
    EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_LINE_COLOR, red), 1) << c.name;
    EXPECT_EQ(setAttr(graph.get(), c.outer, box, KX_ATTR_AREA_COLOR, magenta), 1) << c.name;
    EXPECT_EQ(setAttr(graph.get(), c.outer, box, KX_ATTR_LINE_COLOR, blue), 1) << c.name;
    RGB16 area{};
    EXPECT_EQ(getAttr(graph.get(), c.outer, box, KX_ATTR_AREA_COLOR, area), 1) << c.name;
    EXPECT_EQ(area.blue, magenta.blue) << c.name;
    for (const PictureDevice device : kPictureDevices) {
      const Image picture = devicePicture(graph.get(), device, 800, 600);
      const std::string where = std::string(c.name) + " on " + nameOf(device);
      EXPECT_GT(count(picture, 255, 255, 0), 5000) << where << ": the face";
      EXPECT_GT(count(picture, 255, 0, 255), 300) << where << ": the outer frame or sides";
      EXPECT_GT(count(picture, 255, 0, 0), 100) << where << ": the inner frame";
    }
  }
  FiniQRVLIB();
}

}  // namespace
}  // namespace kx::test
