// The device's life cycle and its exports, run with drawing calls in place of the graph's drawing.
#include <gmock/gmock.h>

#include <array>
#include <string>

#include "bitmap_fixture.h"
#include "kxsdk/cairo_device.h"
#include "kxsdk/device.h"
#include "kxsdk/library.h"
#include "kxsdk/objects.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

using testing::Each;
using testing::Eq;

// Runs a bitmap device through exports and checks the answer codes, the decoded pixels and the
// canvas. Most tests hand a drawing callback to an export, directly or through exported() and
// drawn(); some look at record() inside that callback, because the canvas exists only while the
// export runs. Settings stay on the fixture's device from one export to the next, so the order of
// setter calls within a test matters. The cancellation callback is a plain function and reports to
// its test through the global seenUserData.
bool hasChunk(const Bytes& png, std::string_view name) {
  // The raw bytes are searched without walking the PNG's chunks, so the same letters inside
  // compressed data would match too.
  return std::search(png.begin(), png.end(), name.begin(), name.end()) != png.end();
}

// The square spans device pixels 10 to 29 both ways and has no outline. The tests rely on this:
// (20, 20) lies inside it, while (5, 5), (50, 50) and (90, 40) show the page.
void drawRedSquare(DrawEnv& env) {
  const AreaInst red = solidArea(255, 0, 0);
  DrawRectDevice(&env, &red, nullptr, 10, 10, 29, 29, KX_OBJ_NONE, 0, 0, nullptr, 0);
}

TEST(BitmapDeviceOptions, SettersAnswerFatalForAnyOtherDevice) {
  DrawEnv* other = DevGen_AllocDevice(nullptr);
  // A device of another kind and a null pointer go through the same calls, so each function has to
  // check the device before it touches any bitmap state.
  for (DrawEnv* env : {other, static_cast<DrawEnv*>(nullptr)}) {
    EXPECT_EQ(DevBmp_SetOutputFormat(env, 1), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_SetBackgroundTransparency(env, 0), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_SetProgressiveFormat(env, 0), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_SetQuality(env, 50), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_SetPalette(env, nullptr), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_SetUseRGBpalette(env, 1), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_SetAntialiasing(env, 1), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_SetSize(env, 10, 10), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_FreeDevice(env), E00_FATAL_ERROR);
    // The drawing slots, whatever they are given.
    const AreaInst red = solidArea(255, 0, 0);
    const LineInst blue = solidLine(0, 0, 255);
    const Rect box{0, 0, 100, 100};
    const Point start{100, 50}, end{50, 100};
    const Point16 points[] = {{0, 0}, {100, 0}, {50, 100}};
    Rect clip{};
    EXPECT_EQ(DevBmp_DrawLine(env, &blue, 0, 0, 10, 10, 0, 0, 0, nullptr, 0), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_DrawPolyline(env, nullptr, &blue, nullptr, 3, points, 0, 0, 0, nullptr, 0),
              E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_DrawPolygon(env, &red, &blue, nullptr, 3, points, 0, 0, 0, nullptr, 0, 0),
              E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_DrawRect(env, &red, &blue, 0, 0, 10, 10, 0, 0, 0, nullptr, 0), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_DrawRoundedRect(env, &red, &blue, &box, 5, 5, 0, 0, 0, nullptr, 0), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_DrawEllipse(env, &red, &blue, 0, 0, 100, 100, 0, 0, 0, nullptr, 0), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_DrawArc(env, &blue, &box, &start, &end, 0, 0, 0, nullptr, 0), E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_DrawSlice(env, &red, &blue, &box, &start, &end, 0, 0, 0, 0, nullptr, 0),
              E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_DrawSliceFace(env, &red, &blue, &box, &start, 100, 0, 0, 0, 0, nullptr, 0),
              E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_DrawSliceCrust(env, &red, &blue, &box, &start, &end, 100, 0, 0, 0, 0, nullptr, 0),
              E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_DrawSliceRing(env, &red, &blue, &box, &start, &end, 100, 0, 0, 0, 0, nullptr, 0),
              E00_FATAL_ERROR);
    EXPECT_EQ(DevBmp_GetClipRect(env, &clip), E00_FATAL_ERROR);
    // Setting a clip rectangle is the exception among these slots: it answers E00_OK for a device
    // that it can't clip, while reading one back is fatal.
    EXPECT_EQ(DevBmp_SetClipRect(env, &clip), E00_OK);
  }
  DevGen_FreeDevice(other);
  // Starting from 0 proves that the call writes: for a null device it succeeds and stores 0xFFFF.
  uint16_t mode = 0;
  EXPECT_EQ(DEGetPenMode(nullptr, &mode), E00_OK);
  EXPECT_EQ(mode, 0xFFFF);
}

class BitmapExport : public BitmapDeviceTest {};

TEST_F(BitmapExport, SizesBelowTwoAndLargeOnesAreRefusedAndKeepTheOld) {
  // The new device is swapped into the fixture's member because exported() works on that member.
  // The swap at the end puts the fixture's own device back, and the new one is freed by hand.
  DrawEnv* fresh = DevBmp_AllocDevice();
  DESetDrawMode(fresh, KX_MODE_DRAW);
  std::swap(fresh, device);
  // The size is read from a decoded export, so it is the size the canvas really gets and not just
  // a stored setting.
  const auto size = [&] {
    const Image image = decodeImage(exported([](DrawEnv&) {}));
    return std::pair{image.width, image.height};
  };
  EXPECT_EQ(size(), (std::pair{17, 17}));  // never sized
  EXPECT_EQ(DevBmp_SetSize(device, 1, 1), E00_FATAL_ERROR);
  EXPECT_EQ(DevBmp_SetSize(device, 0, 0), E00_FATAL_ERROR);
  EXPECT_EQ(size(), (std::pair{17, 17}));
  EXPECT_EQ(DevBmp_SetSize(device, 2, 2), E00_OK);
  EXPECT_EQ(size(), (std::pair{2, 2}));
  // One bad side refuses the whole call. The 10 that comes with 32768 or -1 is not taken over
  // either, and the next export is still 2 by 2. 32768 is one more than a signed 16-bit number
  // holds.
  EXPECT_EQ(DevBmp_SetSize(device, 32768, 10), E00_FATAL_ERROR);
  EXPECT_EQ(DevBmp_SetSize(device, 10, -1), E00_FATAL_ERROR);
  EXPECT_EQ(size(), (std::pair{2, 2}));
  std::swap(fresh, device);
  DevBmp_FreeDevice(fresh);
}

TEST_F(BitmapExport, AnAlphaExportIsClearOutsideTheShapesAndTheDefaultOneIsKeyed) {
  const Image alpha = drawn(drawRedSquare);
  EXPECT_EQ(alpha.at(20, 20), argb(255, 0, 0));
  // The shift leaves only the alpha byte, so the check holds whatever colour a clear pixel
  // carries.
  EXPECT_EQ(alpha.at(5, 5) >> 24, 0u);
  EXPECT_EQ(alpha.at(90, 40) >> 24, 0u);

  // With the RGB palette off the canvas is indexed and has no alpha of its own. One palette entry
  // is marked transparent, the PNG carries that in a tRNS chunk, and the decoder turns it back
  // into alpha 0.
  DevBmp_SetBackgroundTransparency(device, 1);
  DevBmp_SetUseRGBpalette(device, 0);
  const Bytes keyed = exported(drawRedSquare);
  EXPECT_TRUE(hasChunk(keyed, "tRNS"));
  EXPECT_EQ(decodeImage(keyed).at(20, 20), argb(255, 0, 0));
  EXPECT_EQ(decodeImage(keyed).at(5, 5) >> 24, 0u);
}

TEST_F(BitmapExport, APaletteStartsWithTheBackgroundThenThePreloadedColours) {
  // The first number counts the colours and the rest are their channels in threes: 3, then (10,
  // 20, 30), (40, 50, 60) and (70, 80, 90).
  const uint16_t preload[] = {3, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  DevBmp_SetUseRGBpalette(device, 0);
  DevBmp_SetPalette(device, preload);
  const auto entry = [](const pxImage& canvas, int index) {
    return std::array{canvas.red[index], canvas.green[index], canvas.blue[index]};
  };
  using Rgb = std::array<uint8_t, 3>;
  // The palette has to be read inside the callback, while the canvas is there. The callback draws
  // nothing, so the total is the background plus the three preloaded colours, 4, and preloaded
  // colour n sits at index n.
  exported([&](DrawEnv&) {
    const pxImage& canvas = *record().raster();
    // The transparent background is one step off white in blue, which keeps it distinct from the
    // pure white that a chart may draw.
    EXPECT_EQ(entry(canvas, 0), (Rgb{255, 255, 254}));
    EXPECT_EQ(canvas.transparent, 0);
    EXPECT_EQ(entry(canvas, 1), (Rgb{10, 20, 30}));
    EXPECT_EQ(entry(canvas, 3), (Rgb{70, 80, 90}));
    EXPECT_EQ(canvas.colorsTotal, 4);
  });
  // A null palette drops the preloaded colours. Without transparency the background is pure white
  // and no index is marked as transparent.
  DevBmp_SetPalette(device, nullptr);
  DevBmp_SetBackgroundTransparency(device, 0);
  exported([&](DrawEnv&) {
    const pxImage& canvas = *record().raster();
    EXPECT_EQ(entry(canvas, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(canvas.transparent, kNoColor);
  });
}

TEST_F(BitmapExport, GifAndBmpOfATrueColourCanvasShowThePngsColours) {
  // BMP holds no transparency, so the page must be opaque for all the formats to agree.
  DevBmp_SetBackgroundTransparency(device, 0);
  const auto draw = [](DrawEnv& env) {
    // Three fills and the white page make four colours, far fewer than a 256-colour palette holds,
    // so the reduction loses nothing and the images can be compared for equality. Blue comes last
    // and covers green where they overlap, at x 60 to 70 and y 50 to 60.
    const AreaInst red = solidArea(255, 0, 0), green = solidArea(0, 160, 0), blue = solidArea(20, 40, 200);
    DrawRectDevice(&env, &red, nullptr, 0, 0, 40, 99, KX_OBJ_NONE, 0, 0, nullptr, 0);
    DrawRectDevice(&env, &green, nullptr, 41, 0, 70, 60, KX_OBJ_NONE, 0, 0, nullptr, 0);
    DrawRectDevice(&env, &blue, nullptr, 60, 50, 99, 99, KX_OBJ_NONE, 0, 0, nullptr, 0);
  };
  const Image png = drawn(draw);
  for (uint32_t format : {KX_OUTPUT_GIF, KX_OUTPUT_BMP, KX_OUTPUT_BMP_ALTERNATE}) {
    DevBmp_SetOutputFormat(device, format);
    EXPECT_EQ(drawn(draw), png) << format;
  }
}

TEST_F(BitmapExport, AGifOfATransparentTrueColourCanvasKeepsItsBackgroundTransparent) {
  DevBmp_SetOutputFormat(device, KX_OUTPUT_GIF);
  const Image gif = drawn(drawRedSquare);
  EXPECT_EQ(gif.at(20, 20), argb(255, 0, 0));
  EXPECT_EQ(gif.at(50, 50) >> 24, 0u);
}

TEST_F(BitmapExport, ATranslucentPageLiesOverWhite) {
  AreaInst& page = areaSlot(*graph, AreaSlot::background);
  // An alpha of 128 makes the page about half opaque. Blended over white it would give roughly
  // (127, 127, 255), but the canvas is expected to start as plain white, and the empty drawing
  // adds nothing to it.
  page = solidArea(0, 0, 255, 128);
  DevBmp_SetBackgroundTransparency(device, 0);
  EXPECT_THAT(drawn([](DrawEnv&) {}).pixels, Each(Eq(argb(255, 255, 255))));
}

TEST_F(BitmapExport, FormatsBeyondTheTableAreRefusedAndNothingIsHandedOut) {
  // The setter's answer is not looked at: the refusal is expected from the export, which must also
  // leave no bytes behind.
  for (uint32_t format : {5u, 6u, 7u, 10u}) {
    DevBmp_SetOutputFormat(device, format);
    EXPECT_TRUE(exported(drawRedSquare, E00_FATAL_ERROR).empty()) << format;
  }
  // The same device exports again once it has a known format, so a refusal leaves no lasting
  // state. The raw format has no header: its size is exactly four bytes for each pixel.
  DevBmp_SetOutputFormat(device, KX_OUTPUT_JPEG);
  EXPECT_EQ(decodeImage(exported(drawRedSquare)).width, kSide);
  DevBmp_SetOutputFormat(device, KX_OUTPUT_RAW_RGBA);
  EXPECT_EQ(exported(drawRedSquare).size(), size_t{kSide * kSide * 4});
}

TEST_F(BitmapExport, AFailedDrawingReleasesItsCanvasesAndIsAnswered) {
  const LeakCheck leaks;
  AreaInst hatched = solidArea(0, 0, 255);
  // A pattern makes the fill build a tile beside the canvas, which gives the failing export a
  // second resource to release.
  hatched.pattern = 4;
  void* buffer = nullptr;
  uint32_t size = 0;
  // The callback draws first and then fails, so the export stops with its resources in use. It
  // must pass the callback's own code on, leave the buffer null and the size 0, and drop both tile
  // and canvas.
  const KxResult result =
      exportBitmapToMemory(graph.get(), device, &buffer, &size, [&](DrawEnv& env, Graph*, bool) {
        DrawRectDevice(&env, &hatched, nullptr, 0, 0, 50, 50, KX_OBJ_NONE, 0, 0, nullptr, 0);
        EXPECT_TRUE(record().patternTile);
        return Result{E00_RANGE_ERROR};
      });
  EXPECT_EQ(result, E00_RANGE_ERROR);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_FALSE(record().patternTile);
  EXPECT_EQ(record().canvas, nullptr);
}

TEST_F(BitmapExport, AFileThatCannotBeWrittenOrClosedIsAFailure) {
  // The drawing succeeds, so the errors below can come only from the file.
  const auto draw = [](DrawEnv& env, Graph*, bool) {
    drawRedSquare(env);
    return Result{E00_OK};
  };
  EXPECT_EQ(exportBitmapToFile(graph.get(), device, "/nonexistent/folder/a.png", draw), E00_FILE_WRITE_ERROR);
  // The small file fits the stream's buffer; the disk refuses it only when it is closed.
  EXPECT_EQ(exportBitmapToFile(graph.get(), device, "/dev/full", draw), E00_DISK_FULL);
}

TEST_F(BitmapExport, APassedBufferTooSmallTellsHowMuchReachedIt) {
  const Bytes whole = exported(drawRedSquare);
  Bytes buffer(whole.size() / 2);
  // The size goes both ways: the buffer's capacity on the way in, the bytes that reached it on the
  // way out.
  uint32_t size = static_cast<uint32_t>(buffer.size());
  const auto draw = [](DrawEnv& env, Graph*, bool) {
    drawRedSquare(env);
    return Result{E00_OK};
  };
  EXPECT_EQ(exportBitmapToPassedMemory(graph.get(), device, buffer.data(), &size, draw),
            E00_FILE_WRITE_ERROR);
  EXPECT_LE(size, buffer.size());
  buffer.resize(whole.size());
  // The short export has overwritten the size, so the capacity must be set again before the next
  // call.
  size = static_cast<uint32_t>(buffer.size());
  EXPECT_EQ(exportBitmapToPassedMemory(graph.get(), device, buffer.data(), &size, draw), E00_OK);
  EXPECT_EQ(size, whole.size());
  // Comparing the bytes relies on equal drawings giving equal files from one export to the next.
  EXPECT_EQ(buffer, whole);
}

int32_t seenUserData = 0;
// Notes whose user data the library passed in; the nonzero answer cancels the export.
int32_t cancelAndRecord(uint32_t userData, int16_t) {
  seenUserData = static_cast<int32_t>(userData);
  return 1;
}

TEST_F(BitmapExport, EveryExportBindsItsGraphBeforeAskingTheHost) {
  GraphHandle other(AllocGraphPtr());
  graph->storage.info.userData = reinterpret_cast<void*>(uintptr_t{7});
  other->storage.info.userData = reinterpret_cast<void*>(uintptr_t{9});
  // The device starts out bound to the other graph. An export that asked the host before binding
  // its own graph would report 9 here instead of 7, and the file export after it would report 7
  // instead of 9.
  DESetGraphData(device, other.get());
  SetForceCancellationCallBack(cancelAndRecord);
  void* buffer = nullptr;
  uint32_t size = 0;
  bool drew = false;
  const BitmapDrawing draw = [&](DrawEnv&, Graph*, bool) {
    drew = true;
    return Result{E00_OK};
  };
  EXPECT_EQ(exportBitmapToMemory(graph.get(), device, &buffer, &size, draw), E00_USER_BREAK);
  EXPECT_EQ(seenUserData, 7);
  EXPECT_EQ(exportBitmapToFile(other.get(), device, "/dev/null", draw), E00_USER_BREAK);
  EXPECT_EQ(seenUserData, 9);
  // The callback is set for the whole library and not for one device, so leaving it in place would
  // cancel the export below and those of later tests.
  SetForceCancellationCallBack(nullptr);
  EXPECT_FALSE(drew);

  const BitmapDrawing sees = [&](DrawEnv& env, Graph* drawnGraph, bool) {
    EXPECT_EQ(env.graph, graph.get());
    EXPECT_EQ(env.boundGraph, graph.get());
    EXPECT_EQ(drawnGraph, graph.get());
    drew = true;
    return Result{E00_OK};
  };
  // The cancelled file export left the device bound to the other graph, so this one has to bind
  // again before it draws. The caller owns the buffer it gets and frees it.
  EXPECT_EQ(exportBitmapToMemory(graph.get(), device, &buffer, &size, sees), E00_OK);
  DevBmp_FreeMemory(buffer);
  EXPECT_TRUE(drew);
}

TEST_F(BitmapExport, OutsideAnExportDrawingCallsPaintNothingAndAnswerZero) {
  DESetDrawMode(device, KX_MODE_DRAW_AND_DETECT);
  const AreaInst area = solidArea(255, 0, 0);
  const LineInst line = solidLine(0, 0, 255, 400);
  const Rect box{-8000, 8000, 8000, -8000};
  const Point start{8000, 0}, end{0, 8000};
  const Point16 points[] = {{0, 0}, {4000, 0}, {0, 4000}};
  EXPECT_EQ(DrawLine(device, &line, 0, 0, 100, 100, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(DrawRect(device, &area, &line, 0, 0, 100, 100, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(DrawRoundedRect(device, &area, &line, &box, 5, 5, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(DrawEllipse(device, &area, &line, 0, 0, 100, 100, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(DrawSlice(device, &area, &line, &box, &start, &end, 100, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(DrawSliceFace(device, &area, &line, &box, &start, 500, 100, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(DrawSliceCrust(device, &area, &line, &box, &end, &start, 500, 100, KX_OBJ_NONE, 0, 0, nullptr, 0),
            0);
  EXPECT_EQ(DrawSliceRing(device, &area, &line, &box, &start, &end, 500, 50, KX_OBJ_NONE, 0, 0, nullptr, 0),
            0);
  EXPECT_EQ(DrawPolygon(device, &area, &line, nullptr, 3, points, KX_OBJ_NONE, 0, 0, nullptr, 0, 0), 0);
  EXPECT_EQ(DrawPolyline(device, &area, &line, nullptr, 3, points, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(DrawArc(device, &line, &box, &start, &end, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  // The colour setters answer 1 even without a canvas, unlike the drawing calls, which answer 0.
  EXPECT_EQ(SetAreaColors(device, &area), 1);
  EXPECT_EQ(SetLineColors(device, &line), 1);
  EXPECT_EQ(SetClipRect(device, &box), 0);
  Rect clip{};
  // There is no canvas to read a clip from, so this is an error rather than an empty rectangle.
  EXPECT_EQ(GetClipRect(device, &clip), E00_INVALID_NULL_ARG);
  EXPECT_EQ(record().canvas, nullptr);
}

}  // namespace
}  // namespace kx::test
