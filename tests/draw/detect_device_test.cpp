// Drawing in detect mode, end to end: the nodes that the detect procedures record, and hits on them.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numbers>
#include <optional>

#include "draw/bitmap/export.h"
#include "draw/cairo/device.h"
#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/cairo_device.h"
#include "kxsdk/detect_device.h"
#include "kxsdk/detection.h"
#include "kxsdk/device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/finders.h"
#include "kxsdk/graph.h"
#include "kxsdk/objects.h"
#include "kxsdk/selection.h"
#include "runtime/geometry/poly_block.h"
#include "support/device_pictures.h"
#include "support/image_files.h"
#include "support/leak_check.h"
#include "support/path_elements.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

// A device whose drawing lands in a graph's list of the graph layer.
struct Detecting {
  explicit Detecting(DrawEnv* device) : env(device), graph(AllocGraphPtr()) {
    DESetDetList(env, &slot());
    DESetGraphData(env, graph);
  }
  ~Detecting() {
    // Freeing a graph leaves its lists for now.
    FreeDetListHandle(&slot());
    FreeGraphPtr(graph);
  }

  DetList*& slot() { return graph->editing.detLists[KX_LAYER_GRAPH]; }
  std::vector<DetNode*> nodes() {
    std::vector<DetNode*> found;  // Newest first.
    if (!slot()) return found;
    for (DetNode* node = MatchDetNode(slot(), KX_ALL, KX_ALL, KX_ALL, 0); node;
         node = node->next ? MakeDetNodePtr(slot(), node->next) : nullptr)
      found.push_back(node);
    return found;
  }

  DrawEnv* env;
  GraphPtr graph;
};

// Looks that show: a shape drawn with looks that do not show is recorded but not found.
const AreaInst kArea{.color = {.opacity = KX_OPAQUE_ALPHA}};
const LineInst kLine{.color = {.opacity = KX_OPAQUE_ALPHA}, .width = 10};

// The shapes of the overlap test, in virtual units, and the geometry that says what holds a point.
struct Overlap {
  static bool inRect(double x, double y, double& margin) {
    margin = std::min({std::abs(x + 8000), std::abs(x - 4000), std::abs(y + 8000), std::abs(y - 4000)});
    return x > -8000 && x < 4000 && y > -8000 && y < 4000;
  }
  static bool inEllipse(double x, double y, double& margin) {
    const double q = std::hypot((x - 2000) / 6000, (y - 2000) / 4000);
    margin = std::abs(q - 1) * 4000;
    return q < 1;
  }
  static bool inRing(double x, double y, double& margin) {
    const double r = std::hypot(x + 2000, y - 2000);
    const double degrees = std::atan2(y - 2000, x + 2000) * 180 / std::numbers::pi;
    margin = std::min({std::abs(r - 4000), std::abs(r - 8000), std::abs(degrees) * r / 57,
                       std::abs(degrees - 90) * r / 57});
    return r > 4000 && r < 8000 && degrees > 0 && degrees < 90;
  }
  static bool inPolygon(double x, double y, double& margin) {
    static constexpr Point16 kCorners[] = {{0, -10000}, {10000, -10000}, {10000, 0}, {5000, -5000}, {0, 0}};
    bool inside = false;
    margin = 1e9;
    for (size_t i = 0, j = std::size(kCorners) - 1; i < std::size(kCorners); j = i++) {
      const double xi = kCorners[i].x, yi = kCorners[i].y, xj = kCorners[j].x, yj = kCorners[j].y;
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
      const double length = std::hypot(xj - xi, yj - yi);
      const double t =
          std::clamp(((x - xi) * (xj - xi) + (y - yi) * (yj - yi)) / (length * length), 0.0, 1.0);
      margin = std::min(margin, std::hypot(x - (xi + t * (xj - xi)), y - (yi + t * (yj - yi))));
    }
    return inside;
  }
};

TEST(DetectDevice, HitsAgreeWithTheGeometryAndTheLastShapeWins) {
  Detecting detecting(DevGen_AllocDevice(DevGen_GetEmptyProcs()));
  DrawEnv* env = detecting.env;
  const Rect pixels{0, 0, 1000, 1000};
  DESetDestRect(env, &pixels);
  DrawRect(env, &kArea, &kLine, -8000, 4000, 4000, -8000, 1, 0, 0, nullptr, 0);
  DrawEllipse(env, &kArea, &kLine, -4000, 6000, 8000, -2000, 2, 0, 0, nullptr, 0);
  const Rect pie{-10000, 10000, 6000, -6000};
  const Point from{6000, 2000}, to{-2000, 10000};
  DrawSlice(env, &kArea, &kLine, &pie, &from, &to, 50, 3, 0, 0, nullptr, 0);
  const Point16 concave[] = {{0, -10000}, {10000, -10000}, {10000, 0}, {5000, -5000}, {0, 0}};
  DrawPolygon(env, &kArea, &kLine, nullptr, 5, concave, 4, 0, 0, nullptr, 0, 1);
  ASSERT_EQ(detecting.nodes().size(), 4u);

  bool (*const holds[])(double, double, double&) = {Overlap::inRect, Overlap::inEllipse, Overlap::inRing,
                                                    Overlap::inPolygon};
  int compared = 0;
  for (int y = -11750; y <= 11750; y += 500) {
    for (int x = -11750; x <= 11750; x += 500) {
      uint16_t expected = 0;
      bool nearEdge = false;
      for (uint16_t shape = 0; shape < 4; ++shape) {
        double margin = 0;
        if (holds[shape](x, y, margin)) expected = shape + 1;
        nearEdge = nearEdge || margin < 150;
      }
      if (nearEdge) continue;
      const Point point{x, y};
      DetNodeRef ref{};
      const DetNode* node = FindDetNode(env, detecting.graph, &point, &ref) ? LockDetNodeRef(&ref) : nullptr;
      EXPECT_EQ(node ? node->objectID : 0, expected) << x << ", " << y;
      ++compared;
    }
  }
  EXPECT_GT(compared, 1500);
  DevGen_FreeDevice(env);
}

// A box drawn over a bar that shows nothing there (a rectangle whose looks do not show, a frame of style 0,
// which is drawn nowhere, or a rounded frame in looks that do not show) leaves the bar to a click on it, and
// is found where nothing that shows holds the point; a finder that goes on meets it after the bar. A box
// that shows is found over the bar, as the last shape drawn.
TEST(DetectDevice, ABoxThatShowsNothingIsFoundOnlyWhereNothingShows) {
  const AreaInst hidden{};
  const LineInst noLine{};
  using DrawBox = std::function<void(DrawEnv*, GraphPtr, const Box&)>;
  const auto frame = [](const AreaInst& fill, const LineInst& border, int16_t outline, int16_t style) {
    return [fill = AreaInst(fill), border = LineInst(border), outline, style](DrawEnv* env, GraphPtr graph,
                                                                              const Box& box) mutable {
      EXPECT_EQ(DrawFancyBox(env, graph, &fill, &border, &box, KX_OBJ_LEGEND, KX_ALL, KX_ALL, outline, style),
                E00_OK);
    };
  };
  const struct {
    const char* name;
    DrawBox draw;
    bool shows;
  } cases[] = {
      {"a rectangle in looks that do not show",
       [&](DrawEnv* env, GraphPtr, const Box& b) {
         DrawRect(env, &hidden, &noLine, b.left, b.top, b.right, b.bottom, KX_OBJ_LEGEND, KX_ALL, KX_ALL,
                  nullptr, 0);
       },
       false},
      {"a plain frame in looks that do not show", frame(hidden, noLine, KX_OUTLINE_RECTANGLE, KX_FRAME_PLAIN),
       false},
      {"a frame of style 0 in looks that show", frame(kArea, kLine, KX_OUTLINE_RECTANGLE, KX_FRAME_NONE),
       false},
      {"a rounded frame in looks that do not show", frame(hidden, noLine, KX_OUTLINE_ROUNDED, KX_FRAME_PLAIN),
       false},
      {"a plain frame in looks that show", frame(kArea, kLine, KX_OUTLINE_RECTANGLE, KX_FRAME_PLAIN), true},
  };
  for (const auto& c : cases) {
    Detecting detecting(DevGen_AllocDevice(nullptr));
    DrawEnv* env = detecting.env;
    const Rect pixels{0, 0, 1000, 1000};
    DESetDestRect(env, &pixels);
    DrawRect(env, &kArea, &kLine, -2000, 2000, 2000, -8000, KX_OBJ_BAR, 1, 0, nullptr, 0);
    c.draw(env, detecting.graph, Box{-8000, 4000, 8000, -4000});
    const auto found = [&](Point at) {
      DetNodeRef ref{};
      const DetNode* node = FindDetNode(env, detecting.graph, &at, &ref) ? LockDetNodeRef(&ref) : nullptr;
      return node ? node->objectID : 0;
    };
    const uint16_t overTheBar = c.shows ? KX_OBJ_LEGEND : KX_OBJ_BAR;
    EXPECT_EQ(found({0, 0}), overTheBar) << c.name;
    EXPECT_EQ(found({6000, 0}), KX_OBJ_LEGEND) << c.name;
    EXPECT_EQ(found({0, -6000}), KX_OBJ_BAR) << c.name;
    EXPECT_EQ(found({0, 6000}), 0) << c.name;
    std::vector<uint16_t> all;
    const Point middle{0, 0};
    DetNodeRef ref{};
    for (int16_t resume = 0; FindNextDetNode(env, detecting.graph, &middle, &ref, resume); resume = 1)
      all.push_back(LockDetNodeRef(&ref)->objectID);
    const std::vector<uint16_t> both = {overTheBar, uint16_t(c.shows ? KX_OBJ_BAR : KX_OBJ_LEGEND)};
    EXPECT_EQ(all, both) << c.name;
    DevGen_FreeDevice(env);
  }
}

// The picture of a drawing on a device `side` pixels square of the kind: the bitmap device's export in true
// colour, the cairo device's surface, and the SVG document as librsvg renders it on white.
Image pictureOf(uint32_t kind, int side, const std::function<void(DrawEnv*)>& draw) {
  if (kind == KX_DEVICE_SVG) {
    const std::string svg = svgDrawn(side, side, draw);
    return renderedSvg(Bytes(svg.begin(), svg.end()));
  }
  DrawEnv* env = kx_AllocDevice(kind);
  Image picture;
  if (kind == KX_DEVICE_BITMAP) {
    kx_SetSize(env, side, side);
    DevBmp_SetUseRGBpalette(env, 1);
    DESetDrawMode(env, KX_MODE_DRAW);
    const GraphPtr graph = AllocGraphPtr();
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(exportBitmapToMemory(graph, env, &buffer, &size,
                                   [&](DrawEnv& on, Graph*, bool) {
                                     draw(&on);
                                     return Result{E00_OK};
                                   }),
              E00_OK);
    picture = decodeImage(Bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size));
    DevBmp_FreeMemory(buffer);
    FreeGraphPtr(graph);
  } else {
    kx_SetSize(env, side, side);
    DESetDrawMode(env, KX_MODE_DRAW);
    EXPECT_EQ(kx_DrawBegin(env), E00_OK);
    draw(env);
    cairoOf(env)->outputFormat = KX_OUTPUT_PNG;
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(writeSurfaceToNewBuffer(*cairoOf(env), &buffer, &size), E00_OK);
    picture = decodeImage(Bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size));
    DevBmc_FreeMemory(buffer);
    kx_DrawEnd(env);
  }
  kx_FreeDevice(env);
  return picture;
}

// A shape drawn under a clip rectangle, then one drawn after a clip path that lifts the clip or runs round
// the page: the bitmap and cairo devices put the path in the place of the rectangle, and the vector device
// clips to no path and keeps the rectangle. On each device a click finds the shape that the picture shows at
// its pixel, and nothing on the bare page.
TEST(DetectDevice, AShapeDrawnAfterAClipPathIsFoundWhereTheDeviceShowsIt) {
  constexpr int kSide = 1000;
  const PathElement page[] = {moveTo(0, 0), lineTo(kSide, 0), lineTo(kSide, kSide), lineTo(0, kSide),
                              closePath()};
  const auto solid = [](uint16_t red, uint16_t green, uint16_t blue) {
    return AreaInst{.color = {.kind = KX_COLOR_PLAIN,
                              .colorIndex = KX_COLOR_INDEX_DIRECT,
                              .red = red,
                              .green = green,
                              .blue = blue,
                              .opacity = KX_OPAQUE_ALPHA}};
  };
  const AreaInst red = solid(0xFFFF, 0, 0), blue = solid(0, 0, 0xFFFF);
  const struct {
    const char* name;
    uint16_t count;
    const PathElement* path;
  } paths[] = {{"the clip lifted", 0, nullptr}, {"a path round the page", 5, page}};
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
    for (const auto& c : paths) {
      const auto drawing = [&](DrawEnv* env) {
        const Rect leftHalf{-16000, 16000, 0, -16000};
        SetClipRect(env, &leftHalf);
        DrawRect(env, &red, nullptr, -12000, 12000, 12000, -12000, KX_OBJ_BAR, 0, 0, nullptr, 0);
        SetClipPath(env, c.count, c.path);
        DrawRect(env, &blue, nullptr, -12000, 6000, 12000, -6000, KX_OBJ_LEGEND, 0, 0, nullptr, 0);
      };
      const Image picture = pictureOf(kind, kSide, drawing);
      // The shape that a pixel in the colour of one alone shows, 0 for the bare page; none for a mixed one.
      const auto shownAt = [](Argb pixel) -> std::optional<uint16_t> {
        if (pixel == argb(255, 0, 0)) return KX_OBJ_BAR;
        if (pixel == argb(0, 0, 255)) return KX_OBJ_LEGEND;
        if (pixel == argb(255, 255, 255) || pixel >> 24 == 0) return 0;
        return std::nullopt;
      };
      ASSERT_EQ(picture.width, kSide);
      Detecting detecting(kx_AllocDevice(kind));
      DrawEnv* env = detecting.env;
      ASSERT_EQ(kx_SetSize(env, kSide, kSide), 0);
      DESetDrawMode(env, KX_MODE_DETECT);
      drawing(env);
      // Every 20th pixel across and down whose colour is the page's or one shape's alone.
      std::map<uint16_t, int> shown;
      int wrong = 0;
      for (int y = 10; y < kSide; y += 20) {
        for (int x = 10; x < kSide; x += 20) {
          const std::optional<uint16_t> object = shownAt(picture.at(x, y));
          if (!object) continue;
          Point at{x, y};
          dvPoint(env, &at);
          DetNodeRef ref{};
          const DetNode* node = FindDetNode(env, detecting.graph, &at, &ref) ? LockDetNodeRef(&ref) : nullptr;
          wrong += (node ? node->objectID : 0) != *object;
          ++shown[*object];
        }
      }
      const std::string name = std::to_string(kind) + ", " + c.name;
      EXPECT_EQ(wrong, 0) << name;
      // The bar shows on the left, the page on the right, and the legend's box across the middle.
      EXPECT_GT(shown[KX_OBJ_BAR], 50) << name;
      EXPECT_GT(shown[0], 50) << name;
      EXPECT_GT(shown[KX_OBJ_LEGEND], 50) << name;
      kx_FreeDevice(env);
    }
  }
}

TEST(DetectDevice, ManyRectanglesAreFoundByTheirIdsAcrossListBlocks) {
  Detecting detecting(DevGen_AllocDevice(DevGen_GetEmptyProcs()));
  DrawEnv* env = detecting.env;
  // One device unit to each virtual unit, so the rectangles keep their corners.
  const Rect square{0, 0, 32766, 32766};
  ASSERT_EQ(DESetDestRect(env, &square), 0);
  constexpr int kRects = 2000;
  const auto seriesOf = [](int i) { return static_cast<int16_t>(i / 50); };
  const auto groupOf = [](int i) { return static_cast<int16_t>(i % 50); };
  for (int i = 0; i < kRects; ++i) {
    const int16_t x = static_cast<int16_t>(-16000 + groupOf(i) * 600);
    const int16_t y = static_cast<int16_t>(16000 - seriesOf(i) * 700);
    DrawRect(env, &kArea, &kLine, x, y, static_cast<int16_t>(x + 500), static_cast<int16_t>(y - 600), 8,
             seriesOf(i), groupOf(i), nullptr, 0);
  }
  DetList* list = detecting.slot();
  ASSERT_NE(list, nullptr);
  EXPECT_GT(list->header().next, 3u * 65536);
  std::vector<DetNodeRef> refs;
  for (int i = 0; i < kRects; ++i) {
    const DetNode* node = MatchDetNode(list, 8, seriesOf(i), groupOf(i), 0);
    ASSERT_NE(node, nullptr) << i;
    const int16_t x = static_cast<int16_t>(-16000 + groupOf(i) * 600);
    EXPECT_EQ(node->bounds.left, x) << i;
    if (i % 97 == 0) refs.push_back(list->refTo(*node, KX_LAYER_GRAPH));
  }
  for (const DetNodeRef& ref : refs) EXPECT_NE(LockDetNodeRef(&ref), nullptr);

  FreeAllDetNodes(detecting.graph);
  SelList* selection = Select_AllocList();
  for (const DetNodeRef& ref : refs) {
    EXPECT_EQ(LockDetNodeRef(&ref), nullptr);
    EXPECT_EQ(Select_AddItem(detecting.graph, selection, &ref), nullptr);
  }
  Select_FreeList(selection);
  DevGen_FreeDevice(env);
}

TEST(DetectDevice, RecordsTheKindOfEachShape) {
  Detecting detecting(DevGen_AllocDevice(nullptr));
  DrawEnv* env = detecting.env;
  const Point16 points[] = {{0, 0}, {100, 0}, {100, 100}};
  const Rect box{-100, 100, 100, -100};
  const Point from{100, 0}, to{0, 100};
  DrawLine(env, &kLine, 0, 0, 100, 100, 10, 0, 0, nullptr, 0);
  DrawEllipse(env, nullptr, &kLine, 0, 0, 10, 10, 11, 0, 0, nullptr, 0);
  DrawSlice(env, &kArea, nullptr, &box, &from, &to, 100, wrap<uint16_t>(-12), 0, 0, nullptr, 0);
  DrawArc(env, &kLine, &box, &to, &from, 13, 0, 0, nullptr, 0);
  DrawPolyline(env, nullptr, &kLine, nullptr, 3, points, 14, 0, 0, nullptr, 0);
  DrawRoundedRect(env, &kArea, nullptr, &box, 5, 5, 15, 0, 0, nullptr, 0);
  DrawRotLabel(env, nullptr, nullptr, "x", 0, 0, 16, 0, 0, nullptr, 0);
  const std::vector<std::pair<int, int>> expected = {
      {KX_NODE_RECTANGLE, 15}, {KX_NODE_POLYLINE, 14},         {KX_NODE_ARC, 13},
      {KX_NODE_WEDGE, 12},     {KX_NODE_UNFILLED_ELLIPSE, 11}, {KX_NODE_LINE, 10}};
  std::vector<std::pair<int, int>> recorded;
  for (const DetNode* node : detecting.nodes()) recorded.push_back({node->kind, node->objectID});
  EXPECT_EQ(recorded, expected);
  DevGen_FreeDevice(env);
}

TEST(DetectDevice, LongPolylinesAreKeptAsTheirBounds) {
  for (const int count : {4000, 4001}) {
    Detecting detecting(DevGen_AllocDevice(nullptr));
    std::vector<Point16> points;
    for (int i = 0; i < count; ++i) points.push_back({wrap16(i), wrap16(i % 7 - 3)});
    DrawPolyline(detecting.env, nullptr, &kLine, nullptr, wrap16(count), points.data(), 20, 0, 0, nullptr, 0);
    const auto nodes = detecting.nodes();
    ASSERT_EQ(nodes.size(), 1u);
    if (count == 4000) {
      EXPECT_EQ(nodes[0]->kind, KX_NODE_POLYLINE);
    } else {
      EXPECT_EQ(nodes[0]->kind, KX_NODE_RECTANGLE);
      EXPECT_EQ(nodes[0]->bounds.left, 0);
      EXPECT_EQ(nodes[0]->bounds.right, 4000);
      EXPECT_EQ(nodes[0]->bounds.top, 3);
      EXPECT_EQ(nodes[0]->bounds.bottom, -3);
    }
    DevGen_FreeDevice(detecting.env);
  }
}

TEST(DetectDevice, SlicesSidesAndHiddenCrusts) {
  Detecting detecting(DevGen_AllocDevice(nullptr));
  DrawEnv* env = detecting.env;
  // A pixel for each virtual unit: a side face is placed as the devices draw it, with its depth in whole
  // pixels.
  const Rect virtualUnits{-16383, 16383, 16383, -16383}, pixels{0, 0, 32766, 32766};
  ASSERT_EQ(DESetVirtRect(env, &virtualUnits), E00_OK);
  ASSERT_EQ(DESetDestRect(env, &pixels), E00_OK);
  const Rect box{-1000, 1000, 1000, -1000};
  const Point rim{1000, 0};
  DrawSliceFace(env, &kArea, nullptr, &box, &rim, 100, 100, 30, 0, 0, nullptr, 0);
  DrawSliceFace(env, &kArea, nullptr, &box, &rim, 100, 40, 31, 0, 0, nullptr, 0);
  // Both ends above the middle and the start right of the end: behind the pie.
  const Point start{500, 800}, end{-500, 800};
  DrawSliceCrust(env, &kArea, nullptr, &box, &start, &end, 100, 100, 32, 0, 0, nullptr, 0);
  DrawSliceCrust(env, &kArea, nullptr, &box, &end, &start, 100, 100, 33, 0, 0, nullptr, 0);
  const auto nodes = detecting.nodes();
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0]->objectID, 33);
  EXPECT_EQ(nodes[0]->kind, KX_NODE_WEDGE_CRUST);
  const auto corner = [](const DetNode* node, int i) { return pointsOf(*node->shape.polygon)[i]; };
  // From the inner point out to the rim, then back along the depth, which hangs down.
  EXPECT_EQ(corner(nodes[2], 0), (Point{0, 0}));    // Without a hole, from the centre.
  EXPECT_EQ(corner(nodes[1], 0), (Point{600, 0}));  // 60 percent of the way to the rim.
  EXPECT_EQ(corner(nodes[2], 1), (Point{1000, 0}));
  EXPECT_EQ(corner(nodes[2], 2), (Point{1000, -100}));
  EXPECT_EQ(corner(nodes[2], 3), (Point{0, -100}));
  DevGen_FreeDevice(env);
}

TEST(DetectDevice, TitlesAreToldApartByTheirSeries) {
  Detecting detecting(DevGen_AllocDevice(nullptr));
  const Box box{0, 100, 100, 0};
  const FontInst font{};
  for (const int object : {int{KX_OBJ_FOOTNOTE}, int{KX_OBJ_SUBTITLE}, int{KX_OBJ_TITLE}, 700})
    DrawPara(detecting.env, &font, nullptr, nullptr, &box, "t", wrap<uint16_t>(object), 9, 0, nullptr, 0);
  std::vector<int16_t> series;
  for (const DetNode* node : detecting.nodes()) series.push_back(node->seriesID);
  EXPECT_THAT(series, testing::ElementsAre(9, 0, 1, 2));
  DevGen_FreeDevice(detecting.env);
}

TEST(DetectDevice, LabelsRecordTheirTextOrTheirFrame) {
  RecordingDevice device;
  device.charWidth = 10;
  device.lineHeight = 20;
  Detecting detecting(device.env());
  const Rect pixels{0, 0, 1000, 1000};
  DESetDestRect(device.env(), &pixels);
  FontInst font{};
  font.hAlign = KX_TEXT_LEFT;
  font.vAlign = KX_TEXT_TOP;
  const Box box{-16383, 16383, 0, 0};  // The device's upper left quarter.
  const uint8_t odd[29] = {};
  DrawLabel(device.env(), &font, &box, "", 40, 0, 0, nullptr, 0);
  DrawLabel(device.env(), &font, &box, "abc", 41, 0, 0, const_cast<uint8_t*>(odd), 27);
  LabelPlacement placement{.anchor = {550, 550}, .box = {500, 500, 600, 600}};
  DrawLabel(device.env(), &font, &box, "abc", 42, 0, 0, &placement, sizeof placement);
  font.fancyBox.style = KX_FRAME_PLAIN;
  DrawLabel(device.env(), &font, &box, "abc", 43, 0, 0, const_cast<uint8_t*>(odd), 29);
  const auto nodes = detecting.nodes();
  ASSERT_EQ(nodes.size(), 3u);
  // Framed: the whole box, with the frame's looks and no extra data.
  EXPECT_EQ(nodes[0]->objectID, 43);
  EXPECT_EQ(nodes[0]->extraSize, 0);
  EXPECT_EQ(nodes[0]->bounds.left, -16383);
  EXPECT_EQ(nodes[0]->bounds.right, 0);
  // A text well inside the device: the whole box that the placement names.
  EXPECT_EQ(nodes[1]->objectID, 42);
  EXPECT_EQ(nodes[1]->extraSize, sizeof placement);
  Rect placed = placement.box;
  dvRect(device.env(), &placed);
  EXPECT_EQ(nodes[1]->bounds.left, placed.left);
  EXPECT_EQ(nodes[1]->bounds.right, placed.right);
  // 27 bytes are no placement: the text at the top left of the box, which touches the device's edge.
  EXPECT_EQ(nodes[2]->objectID, 41);
  Rect text{0, 0, 30, 20};
  dvRect(device.env(), &text);
  EXPECT_EQ(nodes[2]->bounds.left, text.left);
  EXPECT_EQ(nodes[2]->bounds.right, text.right);
  EXPECT_EQ(nodes[2]->bounds.bottom, text.bottom);
}

TEST(DetectDevice, FancyBoxLabelsAreOneTextOfTheWholeBox) {
  Detecting detecting(DevGen_AllocDevice(nullptr));
  const FontInst font{.size = 300};
  const Box box{0, 1000, 2000, 0};
  const FancyBoxInfo frame{KX_OUTLINE_RECTANGLE, KX_FRAME_PLAIN};
  DrawFancyBoxLabel(detecting.env, nullptr, &font, &box, "framed", wrap<uint16_t>(-70), 3, 4, nullptr,
                    nullptr, &frame);
  const auto nodes = detecting.nodes();
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0]->kind, KX_NODE_TEXT);
  EXPECT_EQ(nodes[0]->objectID, 70);
  EXPECT_EQ(nodes[0]->bounds.right, 2000);
  EXPECT_EQ(nodes[0]->bounds.top, 1000);
  DevGen_FreeDevice(detecting.env);
}

TEST(DetectDevice, PathsKeepACopyOfTheirElements) {
  const LeakCheck leaks;
  Detecting detecting(DevGen_AllocDevice(nullptr));
  const PathElement path[] = {{.kind = KX_PATH_MOVE_TO, .data = {.point = {10, 10}}},
                              {.kind = KX_PATH_LINE_TO, .data = {.point = {20, 10}}},
                              {.kind = KX_PATH_LINE_TO, .data = {.point = {20, 20}}},
                              {.kind = KX_PATH_CLOSE}};
  DrawPathDevice(detecting.env, &kArea, nullptr, 4, path, 50, 0, 0);
  const auto nodes = detecting.nodes();
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0]->kind, KX_NODE_PATH);
  EXPECT_EQ(nodes[0]->shape.path.count, 4);
  EXPECT_NE(nodes[0]->shape.path.elements, path);
  EXPECT_EQ(nodes[0]->shape.path.elements[2].data.point.y, 20);
  DevGen_FreeDevice(detecting.env);
}

}  // namespace
}  // namespace kx::test
