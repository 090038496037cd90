// The vector device through a table of primitives that records its calls: life cycle, documents, shapes.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "data/chart_data.h"
#include "draw/vector/device.h"
#include "graph/graph.h"
#include "kxsdk/device.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/instances.h"
#include "kxsdk/io.h"
#include "kxsdk/layout.h"
#include "kxsdk/svg.h"
#include "recording_primitives.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct VectorFixture : ::testing::Test {
  VectorFixture() {
    DevVec_SetSize(env, 640, 480);
    DESetDrawMode(env, KX_MODE_DRAW);
    DevVec_DrawBegin(env);
  }
  ~VectorFixture() override { DevVec_FreeDevice(env); }

  LineInst line(uint16_t width, uint16_t dash = 0) const {
    LineInst look{};
    look.color.opacity = 255;
    look.width = width;
    look.dashStyle = dash;
    return look;
  }
  AreaInst area(uint16_t red, uint16_t green, uint16_t blue, uint16_t opacity = 255) const {
    AreaInst look{};
    look.color.red = red;
    look.color.green = green;
    look.color.blue = blue;
    look.color.opacity = opacity;
    return look;
  }

  PrimitiveRecorder recorder;
  DrawEnv* env = DevVec_AllocDevice(&recorder.table, &recorder);
};

Rect destOf(const DrawEnv* env) {
  Rect rect{};
  DEGetDestRect(env, &rect);
  return rect;
}

// ---- Life cycle and settings ----

TEST_F(VectorFixture, SizesTheFactorsCanHoldAreTakenOthersRefused) {
  struct Case {
    int32_t width, height;
    KxResult answer;
    int32_t right, bottom;
  };
  const Case cases[] = {
      {320, 200, 0, 319, 199},   //
      {0, 480, 2, 319, 199},     // Below 2 there is no destination.
      {1, 1, 2, 319, 199},       //
      {-1, 10, 2, 319, 199},     //
      {32768, 10, 2, 319, 199},  // The 16.16 factors and the 16-bit document size hold no more.
      {10, 40000, 2, 319, 199},  //
      {32767, 32767, 0, 32766, 32766},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DevVec_SetSize(env, c.width, c.height), c.answer) << c.width << "x" << c.height;
    EXPECT_EQ(destOf(env).right, c.right);
    EXPECT_EQ(destOf(env).bottom, c.bottom);
  }
  EXPECT_EQ(DevVec_SetDrawRectangle(env, 10, 10, 10, 100), E00_FATAL_ERROR);
  EXPECT_EQ(DevVec_SetDrawRectangle(env, 0, 0, 40000, 100), E00_FATAL_ERROR);
  EXPECT_EQ(DevVec_SetDrawRectangle(env, 10, 20, 100, 200), E00_OK);
  EXPECT_EQ(destOf(env).left, 10);
  EXPECT_EQ(destOf(env).bottom, 200);
}

TEST(VectorDevice, AnswersFatalErrorForAnyOtherDevice) {
  DrawEnv* other = DevGen_AllocDevice(nullptr);
  LineInst line{};
  FontInst font{};
  void* buffer = nullptr;
  uint32_t size = 0;
  for (DrawEnv* env : {other, static_cast<DrawEnv*>(nullptr)}) {
    EXPECT_EQ(DevVec_SetSize(env, 10, 10), E00_FATAL_ERROR);
    EXPECT_EQ(DevVec_DrawLine(env, &line, 0, 0, 1, 1, 1, 0, 0, nullptr, 0), E00_FATAL_ERROR);
    EXPECT_EQ(DevVec_SetFont(env, &font, 0, 0), E00_FATAL_ERROR);
    EXPECT_EQ(DevVec_ExportToMemory(nullptr, env, &buffer, &size), E00_FATAL_ERROR);
    EXPECT_EQ(DevVec_FreeDevice(env), E00_FATAL_ERROR);
  }
  DevGen_FreeDevice(other);
}

int freedContexts = 0;
void countFree(void*) { ++freedContexts; }

TEST(VectorDevice, ReleasesItsContextOnlyThroughTheCallback) {
  const LeakCheck leaks;
  freedContexts = 0;
  PrimitiveRecorder recorder;
  DrawEnv* env = DevVec_AllocDevice(&recorder.table, &recorder);
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(DevVec_SetFreeContextCB(env, countFree), E00_OK);
  EXPECT_EQ(DevVec_SetDrawPrimitives(env, &recorder.table, &recorder), E00_OK);
  EXPECT_EQ(freedContexts, 0);
  EXPECT_EQ(DevVec_FreeDevice(env), E00_OK);
  EXPECT_EQ(freedContexts, 1);
}

TEST(VectorDevice, AHostsTableReplacesTheWritersWithoutLeakingOrFreeingTheHostsContext) {
  const LeakCheck leaks;
  PrimitiveRecorder recorder;
  DrawEnv* svg = kx_AllocDevice(KX_DEVICE_SVG);
  ASSERT_NE(svg, nullptr);
  // The writer's context goes now; the recorder, which is no tracked block, must never reach svg_freeContext.
  EXPECT_EQ(kx_SetDrawPrimitives(svg, &recorder.table, &recorder), E00_OK);
  EXPECT_EQ(DevVec_DrawRect(svg, nullptr, nullptr, 0, 0, 1, 1, 7, 0, 0, nullptr, 0), E00_OK);
  EXPECT_THAT(recorder.names(), ElementsAre("BeginObjectGroup"));
  EXPECT_EQ(kx_FreeDevice(svg), E00_OK);

  // A host's own context in a device it made stays the host's, whatever the table.
  void* context = svg_newContext();
  DrawEnv* host = DevVec_AllocDevice(getSvgVectorDrawPrimitives(), context);
  EXPECT_EQ(DevVec_SetDrawPrimitives(host, &recorder.table, &recorder), E00_OK);
  EXPECT_EQ(DevVec_FreeDevice(host), E00_OK);
  svg_freeContext(context);
}

// ---- Documents ----

struct DocumentCall {
  DrawEnv* env;
  void* context;
  uint32_t format;
  bool stream;
};
std::vector<DocumentCall> documentCalls;
KxResult beginAnswer = 0, endAnswer = 0;

KxResult beginCallback(DrawEnv* env, void* context, uint32_t format, IOStream* stream) {
  documentCalls.push_back({env, context, format, stream != nullptr});
  return beginAnswer;
}
KxResult endCallback(DrawEnv* env, void* context, uint32_t format, IOStream* stream) {
  documentCalls.push_back({env, context, format, stream != nullptr});
  return endAnswer;
}

TEST_F(VectorFixture, ADocumentIsOpenedWithTheSizeAndTheBoundGraphsEncoding) {
  const LeakCheck leaks;
  GraphPtr graph = AllocGraphPtr();
  SetGraphEncodingMode(graph, 1);
  recorder.wideTexts = false;  // the drawing's texts come in the graph's 8-bit encoding
  DevVec_SetOutputFormat(env, 7);
  // The export binds its graph before anything reads the encoding.
  const ScratchFolder folder;
  const std::string path = folder.path("vector_document.out");
  DevVec_ExportToFile(graph, env, path.c_str());
  void* buffer = nullptr;
  uint32_t size = 0;
  DevVec_ExportToMemory(nullptr, env, &buffer, &size);
  if (buffer) DevVec_FreeMemory(buffer);
  const auto opened = recorder.callsTo("openDocument");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_THAT(opened[0].values, ElementsAre(7, 640, 480, 1));
  EXPECT_THAT(opened[1].values, ElementsAre(7, 640, 480, 3));
  EXPECT_EQ(recorder.callsTo("closeDocument").size(), 2u);
  FreeGraphPtr(graph);
  IOdelete(path.c_str());
}

TEST_F(VectorFixture, ADestinationAwayFromTheOriginOpensNoDocument) {
  void* buffer = &recorder;
  uint32_t size = 99;
  DevVec_SetDrawRectangle(env, 10, 10, 100, 100);
  recorder.calls.clear();
  EXPECT_EQ(DevVec_ExportToMemory(nullptr, env, &buffer, &size), E00_FATAL_ERROR);
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(buffer, &recorder);
  EXPECT_EQ(size, 99u);
}

TEST_F(VectorFixture, HostCallbacksBeginAndEndATableWithoutDocumentSlotsAndTheFirstFailureStays) {
  const LeakCheck leaks;
  recorder.table.openDocument = nullptr;
  recorder.table.closeDocument = nullptr;
  DevVec_SetPrimitives(env, beginCallback, endCallback);
  DevVec_SetOutputFormat(env, 7);
  documentCalls.clear();
  beginAnswer = 5;
  endAnswer = 0;
  void* buffer = nullptr;
  uint32_t size = 0;
  recorder.calls.clear();
  EXPECT_EQ(DevVec_ExportToMemory(nullptr, env, &buffer, &size), 5);
  EXPECT_EQ(buffer, nullptr);
  ASSERT_EQ(documentCalls.size(), 2u);
  for (const DocumentCall& call : documentCalls) {
    EXPECT_EQ(call.env, env);
    EXPECT_EQ(call.context, &recorder);
    EXPECT_EQ(call.format, 7u);
    EXPECT_TRUE(call.stream);
  }
  // Nothing was drawn between them.
  EXPECT_TRUE(recorder.calls.empty());
}

KxResult writeSomething(DrawEnv*, void*, uint32_t, IOStream* stream) {
  const char bytes[64] = "<document/>";
  IOwrite(stream, bytes, sizeof bytes);
  return 0;
}

KxResult writeAndRefuse(DrawEnv* env, void* context, uint32_t format, IOStream* stream) {
  writeSomething(env, context, format, stream);
  return beginAnswer;
}

// A pie, whose drawing succeeds, on a page that shows.
kx::testing::GraphHandle shownPie() {
  kx::testing::GraphHandle graph = kx::testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  areaSlot(*graph, AreaSlot::background).color = solidColor({65535, 65535, 52000});
  return graph;
}

bool drewGroupOf(const PrimitiveRecorder& recorder, uint16_t object) {
  for (const PrimitiveCall& call : recorder.callsTo("BeginObjectGroup"))
    if (call.values[0] == object) return true;
  return false;
}

TEST(VectorDevice, AnExportWhoseWriterFallsShortAnswersAWriteError) {
  // Before the check: the first data pushed makes the shared store's own blocks, which live on.
  shownPie();
  const LeakCheck leaks;
  kx::testing::GraphHandle graph = shownPie();
  void* context = svg_newContext();
  DrawEnv* env = DevVec_AllocDevice(getSvgVectorDrawPrimitives(), context);
  DevVec_SetFreeContextCB(env, svg_freeContext);
  DevVec_SetSize(env, 640, 480);
  // A file with room for a few bytes of the prologue: the document does not fit, and the file keeps what it
  // held.
  std::vector<char> buffer(16);
  RamFile* small = CreateRamFile_FixedBuffer(buffer.data(), static_cast<uint32_t>(buffer.size()));
  EXPECT_EQ(DevVec_ExportToFile(graph.get(), env, GetRamFileName(small)), E00_FILE_WRITE_ERROR);
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), 16);
  FreeRamFile(small);
  // Room for the prologue but not for the page's rectangle: a write during the drawing fails, and the drawing
  // itself still succeeds.
  void* whole = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(DevVec_ExportToMemory(graph.get(), env, &whole, &size), E00_OK);
  const std::string document(static_cast<const char*>(whole), size);
  DevVec_FreeMemory(whole);
  const size_t page = document.find("<rect");
  ASSERT_NE(page, std::string::npos);
  buffer.assign(page + 8, 0);
  small = CreateRamFile_FixedBuffer(buffer.data(), static_cast<uint32_t>(buffer.size()));
  EXPECT_EQ(DevVec_ExportToFile(graph.get(), env, GetRamFileName(small)), E00_FILE_WRITE_ERROR);
  FreeRamFile(small);
  EXPECT_EQ(DevVec_ExportToFile(nullptr, env, "/no/such/folder/x.svg"), E00_FILE_WRITE_ERROR);

  DevVec_FreeDevice(env);
}

TEST_F(VectorFixture, AHostsBeginCodeStandsThoughTheCloseFails) {
  recorder.table.openDocument = nullptr;
  DevVec_SetPrimitives(env, writeAndRefuse, nullptr);
  beginAnswer = 5;
  // The bytes wait in the stream's buffer until the close, which the full device refuses.
  EXPECT_EQ(DevVec_ExportToFile(nullptr, env, "/dev/full"), 5);
  beginAnswer = 0;
}

// Exports paint the page for the transparency words 0 and 1, a drawing into the host's own document only for
// 0. A drawing draws only, and begins no document.
TEST_F(VectorFixture, ExportsPaintThePageUnlessItIsHiddenAndADrawingOnlyWhenItIsOpaque) {
  kx::testing::GraphHandle graph = shownPie();
  struct Case {
    uint16_t transparency;
    bool exported, drawn;
  };
  for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, false}}) {
    DevVec_SetBackgroundTransparency(env, c.transparency);
    recorder.calls.clear();
    void* buffer = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(DevVec_ExportToMemory(graph.get(), env, &buffer, &size), E00_OK);
    DevVec_FreeMemory(buffer);
    EXPECT_EQ(drewGroupOf(recorder, KX_OBJ_BACKGROUND), c.exported) << c.transparency;
    EXPECT_TRUE(drewGroupOf(recorder, KX_OBJ_PLOT_FRAME));

    DESetDrawMode(env, KX_MODE_DETECT);
    recorder.calls.clear();
    ASSERT_EQ(DevVec_Draw(env, graph.get()), E00_OK);
    EXPECT_EQ(drewGroupOf(recorder, KX_OBJ_BACKGROUND), c.drawn) << c.transparency;
    EXPECT_TRUE(recorder.callsTo("openDocument").empty());
    uint16_t mode = 0;
    DEGetDrawMode(env, &mode);
    EXPECT_EQ(mode, KX_MODE_DRAW);
  }
}

TEST_F(VectorFixture, PlacingTheElementsLeavesTheDrawModeAsItWas) {
  GraphPtr graph = AllocGraphPtr();
  DevVec_PlaceDefaultElements(env, graph, 0, 0, 800, 600);
  uint16_t mode = 0;
  DEGetDrawMode(env, &mode);
  EXPECT_EQ(mode, KX_MODE_DRAW);
  EXPECT_EQ(destOf(env).right, 799);
  EXPECT_EQ(DevVec_PlaceDefaultElements(env, graph, 0, 0, 40000, 600), E00_FATAL_ERROR);
  FreeGraphPtr(graph);
}

// ---- Lines and boxes ----

// A line of width 0 is the pixel that the raster devices ink it at every size, its dashes in that width.
TEST_F(VectorFixture, AZeroWidthIsDrawnOnePixelWideWithoutChangingTheLook) {
  const LineInst look = line(0, 8);
  EXPECT_EQ(DrawLine(env, &look, 0, 0, 16383, -16383, 3, 4, 5, nullptr, 0), E00_OK);
  EXPECT_EQ(look.width, 0);
  const auto width = recorder.callsTo("pathSetLineWidth");
  ASSERT_EQ(width.size(), 1u);
  EXPECT_EQ(width[0].values[0], 1.0);
  const auto dash = recorder.callsTo("pathSetDash");
  ASSERT_EQ(dash.size(), 1u);
  ASSERT_THAT(dash[0].values.size(), 4u);
  EXPECT_NEAR(dash[0].values[2], 10.0, 5e-5);
  EXPECT_NEAR(dash[0].values[3], 10.0, 5e-5);
  const auto move = recorder.callsTo("pathMoveTo"), to = recorder.callsTo("pathLineTo");
  ASSERT_EQ(move.size(), 1u);
  ASSERT_EQ(to.size(), 1u);
  EXPECT_NEAR(move[0].values[0], 319.4805, 5e-5);
  EXPECT_NEAR(move[0].values[1], 239.4854, 5e-5);
  EXPECT_NEAR(to[0].values[0], 638.9610, 5e-5);
  EXPECT_NEAR(to[0].values[1], 478.9708, 5e-5);
  EXPECT_THAT(recorder.callsTo("BeginObjectGroup")[0].values, ElementsAre(3, 4, 5));
  EXPECT_FALSE(recorder.callsTo("pathStartNew")[0].hasFill);
}

// The raster devices draw every line at least a pixel wide, so that hairlines such as gauge bands and drop
// lines show; a line on the page is as wide as theirs.
TEST_F(VectorFixture, ALineIsNoThinnerThanAPixel) {
  struct Case {
    uint16_t width;  // Virtual units: 32766 are 480 pixels.
    double drawn;
  };
  for (const Case c : {Case{1, 1}, Case{40, 1}, Case{68, 1}, Case{720, 10.5249}}) {
    recorder.calls.clear();
    const LineInst look = line(c.width);
    DrawLine(env, &look, 0, 0, 16383, -16383, 3, 4, 5, nullptr, 0);
    const auto width = recorder.callsTo("pathSetLineWidth");
    ASSERT_EQ(width.size(), 1u);
    EXPECT_NEAR(width[0].values[0], c.drawn, 5e-5) << c.width;
  }
}

TEST_F(VectorFixture, ALineNeedsALookThatShows) {
  LineInst clear = line(10);
  clear.color.opacity = 0;
  EXPECT_EQ(DevVec_DrawLine(env, nullptr, 0, 0, 1, 1, 1, 0, 0, nullptr, 0), E00_INVALID_NULL_ARG);
  EXPECT_EQ(DevVec_DrawLine(env, &clear, 0, 0, 1, 1, 1, 0, 0, nullptr, 0), E00_OK);
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(VectorFixture, ABoxWithoutALineHasNoOutlineAfterOneWithIt) {
  const AreaInst red = area(65535, 0, 0);
  const LineInst outline = line(20);
  DrawRectDevice(env, &red, &outline, 0, 0, 5, 5, 1, 0, 0, nullptr, 0);
  const AreaInst blue = area(0, 0, 65535, 65535);
  recorder.calls.clear();
  EXPECT_EQ(DrawRectDevice(env, &blue, nullptr, 10, 20, 30, 25, 6, 7, 8, nullptr, 0), E00_OK);
  const auto rects = recorder.callsTo("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_THAT(rects[0].values, ElementsAre(10, 20, 30, 25));
  EXPECT_EQ(rects[0].line.alpha, 0);
  EXPECT_EQ(rects[0].fill.kind, uint32_t{KX_VECTOR_FILL_SOLID});
  const VectorColor& fill = rects[0].fill.payload.solid;
  EXPECT_EQ(fill.blue, 1);
  EXPECT_EQ(fill.alpha, 1);  // An opacity above 255 is opaque, not 257 times so.
  EXPECT_EQ(rects[0].fill.opacity, 1);
  EXPECT_THAT(recorder.callsTo("BeginObjectGroup")[0].values, ElementsAre(6, 7, 8));

  // An ellipse likewise, and a hidden object opens its group but draws nothing.
  recorder.calls.clear();
  DevVec_DrawEllipse(env, &blue, nullptr, -16383, 16383, 16383, -16383, 1, 0, 0, nullptr, 0);
  ASSERT_EQ(recorder.callsTo("Ellipse").size(), 1u);
  // Its box in device units, the right and bottom a unit further out: the fill covers the edge pixels.
  const auto ellipse = recorder.callsTo("Ellipse")[0].values;
  EXPECT_THAT(ellipse,
              ElementsAre(0, 0, ::testing::DoubleNear(639.961, 1e-3), ::testing::DoubleNear(479.971, 1e-3)));
  EXPECT_EQ(recorder.callsTo("Ellipse")[0].line.alpha, 0);
  recorder.calls.clear();
  DevVec_DrawRect(env, &blue, nullptr, 0, 0, 5, 5, 0x8000, 0, 0, nullptr, 0);
  EXPECT_THAT(recorder.names(), ElementsAre("BeginObjectGroup"));
}

// The device paints a look's own channels: resolving a scheme index is the drawer's. A shadow of opacity 0 is
// drawn, and shows nothing.
TEST_F(VectorFixture, ASchemeIndexKeepsTheChannelsAndAClearShadowShowsNothing) {
  AreaInst blue = area(0, 0, 65535);
  blue.color.colorIndex = KX_COLOR_INDEX_SCHEME + 5;
  struct Case {
    uint16_t opacity;
    size_t rectangles;
  };
  for (const Case c : {Case{0, 1}, Case{255, 2}}) {
    blue.shadow = {.offsetX = 500, .offsetY = 500, .opacity = c.opacity};
    recorder.calls.clear();
    EXPECT_EQ(DrawRect(env, &blue, nullptr, -1000, 1000, 1000, -1000, 6, 7, 8, nullptr, 0), E00_OK);
    const auto rects = recorder.callsTo("Rectangle");
    ASSERT_EQ(rects.size(), c.rectangles) << c.opacity;
    const VectorColor& fill = rects.back().fill.payload.solid;
    EXPECT_EQ((std::array{fill.red, fill.green, fill.blue, fill.alpha}), (std::array{0.0, 0.0, 1.0, 1.0}));
  }
}

TEST_F(VectorFixture, ARoundedRectangleConvertsItsVirtualBox) {
  const AreaInst blue = area(0, 0, 65535);
  const Rect box{-16383, -16383, 16383, 16383};  // Either way up.
  // Without corners it is a plain rectangle.
  EXPECT_EQ(DrawRoundedRect(env, &blue, nullptr, &box, 0, 0, 1, 0, 0, nullptr, 0), E00_OK);
  ASSERT_EQ(recorder.callsTo("Rectangle").size(), 1u);
  EXPECT_THAT(recorder.callsTo("Rectangle")[0].values, ElementsAre(0, 0, 639, 479));
}

TEST_F(VectorFixture, PolygonsCloseAndPolylinesDoNot) {
  const AreaInst green = area(0, 65535, 0);
  const LineInst outline = line(10);
  const Point16 points[] = {{0, 0}, {16383, 0}, {16383, 16383}};
  DevVec_DrawPolygon(env, &green, &outline, nullptr, 3, points, 1, 0, 0, nullptr, 0, 0);
  DevVec_DrawPolyline(env, nullptr, &outline, nullptr, 3, points, 1, 0, 0, nullptr, 0);
  EXPECT_THAT(recorder.paths(), ElementsAre("pathMoveTo pathLineTo pathLineTo pathCloseSubpath",
                                            "pathMoveTo pathLineTo pathLineTo"));
  EXPECT_EQ(DevVec_DrawPolyline(env, nullptr, nullptr, nullptr, 3, points, 1, 0, 0, nullptr, 0),
            E00_INVALID_NULL_ARG);
}

TEST_F(VectorFixture, ClipRectanglesTravelInDeviceUnitsAndAMissingPrimitiveMeansNoClip) {
  DevVec_SetClipRect(env, nullptr);
  EXPECT_THAT(recorder.callsTo("SetClipRect")[0].values,
              ElementsAre(0, 0, ::testing::DoubleNear(638.961, 1e-3), ::testing::DoubleNear(478.971, 1e-3)));
  recorder.clip[0] = 0, recorder.clip[1] = 0, recorder.clip[2] = 639, recorder.clip[3] = 479;
  Rect clip{};
  DevVec_GetClipRect(env, &clip);
  EXPECT_EQ(clip.left, -16383);
  EXPECT_EQ(clip.top, 16383);
  EXPECT_EQ(clip.right, 16383);
  recorder.table.GetClipRect = nullptr;
  clip = {};
  EXPECT_EQ(DevVec_GetClipRect(env, &clip), E00_OK);
  EXPECT_EQ(clip.left, -16383);
  EXPECT_EQ(clip.bottom, -16383);
}

// ---- Paths ----

TEST_F(VectorFixture, APathStartsAtItsFirstArcAndNeedsEveryPathPrimitive) {
  const AreaInst blue = area(0, 0, 65535);
  PathElement path[3]{};
  path[0].kind = KX_PATH_ARC;
  path[0].data.arc = {{100, 100}, 50, 20, 0, 90};
  path[1].kind = KX_PATH_LINE_TO;
  path[1].data.point = {100, 100};
  path[2].kind = KX_PATH_CLOSE;
  EXPECT_EQ(DevVec_DrawPath(env, &blue, nullptr, 3, path, 1, 0, 0), E00_OK);
  EXPECT_THAT(recorder.paths(), ElementsAre("pathMoveTo pathArcTo pathLineTo pathCloseSubpath"));
  // The arc runs clockwise on the device: from the right end to the bottom.
  EXPECT_THAT(recorder.callsTo("pathMoveTo")[0].values, ElementsAre(150, 100));
  EXPECT_THAT(recorder.callsTo("pathArcTo")[0].values, ElementsAre(100, 120, 50, 20, 0, 0, 1));
  recorder.table.pathBezierTo = nullptr;
  recorder.calls.clear();
  EXPECT_EQ(DevVec_DrawPath(env, &blue, nullptr, 3, path, 1, 0, 0), E00_NOT_IMPLEMENTED);
  EXPECT_TRUE(recorder.calls.empty());
}

// A tube: its two caps are arcs, and the straight sides between them are the path's own, as on every device.
TEST_F(VectorFixture, AnArcThatStartsAwayFromTheCurrentPointIsJoinedToItByALine) {
  const AreaInst blue = area(0, 0, 65535);
  PathElement path[4]{};
  path[0].kind = KX_PATH_ARC;
  path[0].data.arc = {{100, 100}, 20, 20, 180, 360};  // Over the top, from the left to the right.
  path[1].kind = KX_PATH_ARC;
  path[1].data.arc = {{100, 200}, 20, 20, 0, 180};  // Under the bottom, from the right to the left.
  path[2].kind = KX_PATH_ARC_REVERSED;
  path[2].data.arc = {{100, 200}, 20, 20, 180, 90};  // Back from where the last arc ended: no line.
  path[3].kind = KX_PATH_CLOSE;
  EXPECT_EQ(DevVec_DrawPath(env, &blue, nullptr, 4, path, 1, 0, 0), E00_OK);
  EXPECT_THAT(recorder.paths(),
              ElementsAre("pathMoveTo pathArcTo pathLineTo pathArcTo pathArcTo pathCloseSubpath"));
  EXPECT_THAT(recorder.callsTo("pathMoveTo")[0].values, ElementsAre(80, 100));
  const auto arcs = recorder.callsTo("pathArcTo");
  const auto lines = recorder.callsTo("pathLineTo");
  ASSERT_EQ(arcs.size(), 3u);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(arcs[0].values, ElementsAre(120, 100, 20, 20, 0, 0, 1));
  EXPECT_THAT(lines[0].values, ElementsAre(120, 200));
  EXPECT_THAT(arcs[1].values, ElementsAre(80, 200, 20, 20, 0, 0, 1));
  EXPECT_THAT(arcs[2].values, ElementsAre(100, 220, 20, 20, 0, 0, 0));
}

// ---- Slices ----

struct SliceFixture : VectorFixture {
  // The point of the pie's box at an angle, in virtual units.
  static Point rimAt(double degrees) {
    return {static_cast<int32_t>(std::lround(8000 * std::cos(degrees * M_PI / 180))),
            static_cast<int32_t>(std::lround(8000 * std::sin(degrees * M_PI / 180)))};
  }
  const Rect box{-8000, 8000, 8000, -8000};
  const AreaInst fill = area(0, 40000, 0);
};

bool onEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  return std::abs(std::hypot((x - cx) / rx, (y - cy) / ry) - 1) < 1e-3;
}

TEST_F(SliceFixture, ASliceWithAHoleRunsOnBothEllipses) {
  const Point start = rimAt(30), end = rimAt(120);
  EXPECT_EQ(DrawSlice(env, &fill, nullptr, &box, &start, &end, 50, 1, 0, 0, nullptr, 0), E00_OK);
  EXPECT_THAT(recorder.paths(), ElementsAre("pathMoveTo pathArcTo pathLineTo pathArcTo pathCloseSubpath"));
  const auto arcs = recorder.callsTo("pathArcTo");
  ASSERT_EQ(arcs.size(), 2u);
  const double cx = 319.4805, cy = 239.4854;
  EXPECT_NEAR(arcs[0].values[2], 156.01, 0.005);
  EXPECT_NEAR(arcs[0].values[3], 116.94, 0.005);
  EXPECT_NEAR(arcs[1].values[2], 78.00, 0.005);
  EXPECT_NEAR(arcs[1].values[3], 58.47, 0.005);
  EXPECT_TRUE(onEllipse(arcs[0].values[0], arcs[0].values[1], cx, cy, 156.01, 116.94));
  EXPECT_TRUE(onEllipse(arcs[1].values[0], arcs[1].values[1], cx, cy, 78.00, 58.47));
  // Outwards against the clock, back along the hole with it.
  EXPECT_EQ(arcs[0].values[6], 0);
  EXPECT_EQ(arcs[1].values[6], 1);
  const auto move = recorder.callsTo("pathMoveTo")[0];
  EXPECT_TRUE(onEllipse(move.values[0], move.values[1], cx, cy, 156.01, 116.94));
}

// A fill percentage of 0, as a classic dial's bands may have, is a whole wedge on every device, as 100 is.
TEST_F(SliceFixture, ASliceOfNoRingOrAFullOneHasNoHole) {
  for (const int16_t percent : {int16_t{0}, int16_t{100}}) {
    recorder.calls.clear();
    const Point start = rimAt(30), end = rimAt(120);
    EXPECT_EQ(DrawSlice(env, &fill, nullptr, &box, &start, &end, percent, 1, 0, 0, nullptr, 0), E00_OK);
    EXPECT_THAT(recorder.paths(), ElementsAre("pathMoveTo pathArcTo pathLineTo pathCloseSubpath")) << percent;
    ASSERT_EQ(recorder.callsTo("pathLineTo").size(), 1u);
    EXPECT_THAT(recorder.callsTo("pathLineTo")[0].values,
                ElementsAre(::testing::DoubleNear(319.4805, 5e-4), ::testing::DoubleNear(239.4854, 5e-4)));
  }
}

// The polygon covers the quarter of the ellipse that the arcs would, a slice of no ring as one of a full one.
TEST_F(SliceFixture, ATableWithoutArcsGetsTheOutlineAsAPolygon) {
  recorder.table.pathArcTo = nullptr;
  recorder.table.pathArcTo_Alt = nullptr;
  const Point start = rimAt(0), end = rimAt(90);
  for (const int16_t percent : {int16_t{100}, int16_t{0}}) {
    recorder.calls.clear();
    EXPECT_EQ(DrawSlice(env, &fill, nullptr, &box, &start, &end, percent, 1, 0, 0, nullptr, 0), E00_OK);
    ASSERT_EQ(recorder.paths().size(), 1u) << percent;
    EXPECT_THAT(recorder.paths()[0], ::testing::EndsWith("pathLineTo pathCloseSubpath")) << percent;
    std::vector<std::pair<double, double>> points;
    for (const char* slot : {"pathMoveTo", "pathLineTo"})
      for (const auto& call : recorder.callsTo(slot)) points.emplace_back(call.values[0], call.values[1]);
    EXPECT_GT(points.size(), 10u) << percent;
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const auto& [x1, y1] = points[i];
      const auto& [x2, y2] = points[(i + 1) % points.size()];
      twice += x1 * y2 - x2 * y1;
    }
    // The slice's radii on the device, as the slice with a hole above measures them.
    EXPECT_NEAR(std::abs(twice) / 2 / (M_PI * 156.01 * 116.94 / 4), 1.0, 0.02) << percent;
  }
}

TEST_F(SliceFixture, TheOtherArcPrimitiveTakesCentreRadiiAndDegrees) {
  recorder.table.pathArcTo = nullptr;
  const Point start = rimAt(0), end = rimAt(90);
  DrawSlice(env, &fill, nullptr, &box, &start, &end, 100, 1, 0, 0, nullptr, 0);
  const auto arcs = recorder.callsTo("pathArcTo_Alt");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].values[0], 319.4805, 1e-3);
  EXPECT_EQ(arcs[0].values[4], 0);
  EXPECT_EQ(arcs[0].values[5], 90);
  EXPECT_EQ(arcs[0].values[6], 0);
}

TEST_F(SliceFixture, ACrustShowsItsVisiblePartAndARingWithNoneDrawsNothing) {
  const Point start = rimAt(200), end = rimAt(300);
  EXPECT_EQ(DrawSliceCrust(env, &fill, nullptr, &box, &start, &end, 1000, 50, 1, 0, 0, nullptr, 0), E00_OK);
  EXPECT_THAT(recorder.paths(), ElementsAre("pathMoveTo pathArcTo pathLineTo pathArcTo pathCloseSubpath"));
  recorder.calls.clear();
  EXPECT_EQ(DrawSliceRing(env, &fill, nullptr, &box, &start, &end, 1000, 50, 1, 0, 0, nullptr, 0), E00_OK);
  EXPECT_TRUE(recorder.paths().empty());

  // A crust on the far side of the pie draws nothing unless its depth runs obliquely.
  const Point back1 = rimAt(30), back2 = rimAt(60);
  recorder.calls.clear();
  DrawSliceCrust(env, &fill, nullptr, &box, &back1, &back2, 1000, 100, 1, 0, 0, nullptr, 0);
  EXPECT_TRUE(recorder.paths().empty());
  const int16_t oblique = int16_t(0x8000);
  DrawSliceCrust(env, &fill, nullptr, &box, &back1, &back2, 1000, 100, 1, 0, 0, &oblique, sizeof oblique);
  EXPECT_EQ(recorder.paths().size(), 1u);
}

TEST_F(SliceFixture, ASideFaceOfALargePieStandsStraightAboveTheCentre) {
  DevVec_SetSize(env, 2000, 2000);
  const Point rim = rimAt(90);
  DrawSliceFace(env, &fill, nullptr, &box, &rim, 0, 100, 1, 0, 0, nullptr, 0);
  const auto move = recorder.callsTo("pathMoveTo");
  const auto lines = recorder.callsTo("pathLineTo");
  ASSERT_EQ(move.size(), 1u);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(move[0].values[0], lines[0].values[0], 1e-9);  // The rim, then the centre below it.
  EXPECT_LT(move[0].values[1], lines[0].values[1]);
}

// ---- Paint ----

TEST_F(VectorFixture, AreasBecomeFills) {
  AreaInst half = area(65535, 0, 0, 128);
  EXPECT_EQ(DevVec_SetAreaColours(env, &half), 1);
  const auto* device = vectorOf(env);
  EXPECT_EQ(device->fill.kind, uint32_t{KX_VECTOR_FILL_SOLID});
  EXPECT_DOUBLE_EQ(device->fill.payload.solid.red, 1);
  EXPECT_DOUBLE_EQ(device->fill.payload.solid.alpha, 128 / 255.0);
  EXPECT_DOUBLE_EQ(device->fill.opacity, 128 / 255.0);

  AreaInst hatch = area(0, 0, 65535);
  hatch.pattern = -5;
  EXPECT_EQ(DevVec_SetAreaColours(env, &hatch), 0);
  EXPECT_EQ(device->fill.kind, uint32_t{KX_VECTOR_FILL_HATCH});
  EXPECT_EQ(device->fill.payload.hatch.motif, 5);
  EXPECT_EQ(device->fill.payload.hatch.noBackground, 1);
  EXPECT_DOUBLE_EQ(device->fill.payload.hatch.background.alpha, 0);

  AreaInst none = area(0, 0, 0);
  none.color.colorIndex = KX_COLOR_INDEX_NONE;
  EXPECT_EQ(DevVec_SetAreaColours(env, &none), 1);
  EXPECT_DOUBLE_EQ(device->fill.payload.solid.alpha, 0);
  EXPECT_EQ(DevVec_SetAreaColours(env, nullptr), 0);
}

TEST_F(VectorFixture, AGradientInVirtualUnitsReachesThePrimitivesInDeviceUnits) {
  AreaInst shaded = area(0, 0, 0);
  EffectBlock block{};
  block.entries[0].kind = KX_EFFECT_STOP_GRADIENT;
  GradientRecord& gradient = block.entries[0].settings.gradient;
  gradient.kind = KX_GRADIENT_BETWEEN_POINTS;
  gradient.units = KX_GRADIENT_VIRTUAL_UNITS;
  gradient.geometry.linear = {{-16383, 16383}, {16383, -16383}};
  shaded.color.kind = KX_COLOR_EFFECT;
  shaded.color.effect = &block;
  DevVec_SetAreaColours(env, &shaded);
  const VectorFill& fill = vectorOf(env)->fill;
  EXPECT_EQ(fill.kind, uint32_t{KX_VECTOR_FILL_STOP_GRADIENT});
  EXPECT_EQ(fill.payload.gradient.units, KX_GRADIENT_DEVICE_UNITS);
  EXPECT_NEAR(fill.payload.gradient.geometry.linear.to.x, 638.96, 0.01);
  EXPECT_EQ(gradient.units, KX_GRADIENT_VIRTUAL_UNITS);  // The look keeps its own.
  EXPECT_EQ(gradient.geometry.linear.to.x, 16383);
}

TEST_F(VectorFixture, DashesGrowWithTheLineWidth) {
  struct Case {
    uint16_t style;
    std::vector<double> lengths;  // In line widths.
  };
  const Case cases[] = {
      {9, {3, 8, 3, 8, 3, 17}},
      {20, {1}},  // Out of range: the solid entry, one length.
      {0, {}},
  };
  for (const Case& c : cases) {
    recorder.calls.clear();
    const LineInst look = line(136, c.style);  // 136 virtual units of height are two pixels here.
    DevVec_SetLineColours(env, &look);
    const double width = recorder.callsTo("pathSetLineWidth").at(0).values[0];
    EXPECT_NEAR(width, 136 * 958 / 65536.0, 1e-12);
    const auto dash = recorder.callsTo("pathSetDash").at(0).values;
    ASSERT_EQ(dash.size(), c.lengths.size() + 2) << c.style;
    for (size_t i = 0; i < c.lengths.size(); ++i) EXPECT_DOUBLE_EQ(dash[i + 2], c.lengths[i] * width);
  }
  recorder.calls.clear();
  EXPECT_EQ(DevVec_SetLineColours(env, nullptr), 0);
  EXPECT_THAT(recorder.names(), ElementsAre("pathSetDash"));
  EXPECT_EQ(vectorOf(env)->lineColor.alpha, 0);
}

}  // namespace
}  // namespace kx::test
