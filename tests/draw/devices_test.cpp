// The draw environment, the device interface and the one-call exports, as far as they hold without a device
// kind of their own.
#include <gmock/gmock.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Before the chart data, whose kx::testing would hide the test framework's namespace from it.
#include "support/scratch_folder.h"

#include "data/chart_data.h"
#include "draw/env.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/detect_device.h"
#include "kxsdk/device.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/exports.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph.h"
#include "kxsdk/objects.h"
#include "support/image_files.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

// Checks result codes, stored state, converted points and written image bytes, mostly by running
// tables of cases through the public calls. The tests of conversions, draw modes and detection
// lists work on a plain environment from newEnv, which belongs to no kind of device. Most file
// tests go through exportThrough and onDevice, which allocate, size, set the format, begin, run,
// end and free in that order. The tables kMemoryExports and kFileExports are shared between tests,
// and some tests pick their rows by position. Images are decoded again to read their size, and
// failures are provoked with /dev/full, a file size limit or arguments that must be refused.
struct FreeEnv {
  void operator()(DrawEnv* env) const { DevGen_FreeDevice(env); }
};
using EnvPtr = std::unique_ptr<DrawEnv, FreeEnv>;

// The environment gets no kind of device, so calls such as kx_SetSize answer E00_NOT_IMPLEMENTED
// on it until a test writes a kind into it. Its detection procedures are already filled in.
EnvPtr newEnv() { return EnvPtr(DevGen_AllocDevice(nullptr)); }

// Returns a copy, so that a rectangle taken before a refused call can be compared with the one
// that the device holds afterwards.
Rect destOf(const DrawEnv* env) {
  Rect rect{};
  DEGetDestRect(env, &rect);
  return rect;
}

// Lives in this unnamed namespace, where the framework's own templates do not find it. Rectangles
// are therefore compared here and handed to EXPECT_TRUE as one bool, in double parentheses
// wherever a braced Rect would put commas into the macro's arguments.
bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(DrawEnvironment, StartsWithTheDefaults) {
  const EnvPtr env = newEnv();
  Rect virtualRect{};
  DEGetVirtRect(env.get(), &virtualRect);
  // Top is greater than bottom: virtual y grows upwards while device y grows downwards, so the
  // vertical factor is negative.
  EXPECT_TRUE((virtualRect == Rect{-16383, 16383, 16383, -16383}));
  EXPECT_TRUE((destOf(env.get()) == Rect{0, 0, 16, 16}));
  EXPECT_EQ(DEIsDetecting(env.get()), 1);
  EXPECT_EQ(DEIsDrawing(env.get()), 1);
  EXPECT_EQ(GetOverSamplingFactor(env.get()), 1.0);
  // An unsized device converts as its default rectangles say.
  Point point{8, 8};
  // The middle of the 16 by 16 destination is the virtual origin. The factor is (32766 << 16) / 16
  // = 134209536, 8 times that rounds to 16383 after the shift, and -16383 + 16383 = 0; y mirrors
  // this from 16383 down.
  dvPoint(env.get(), &point);
  EXPECT_EQ(point.x, 0);
  EXPECT_EQ(point.y, 0);
  // Called directly, because a unique_ptr does not run its deleter on a null pointer.
  EXPECT_EQ(DevGen_FreeDevice(nullptr), E00_INVALID_NULL_ARG);
}

TEST(DrawEnvironment, RectanglesTheFactorsCannotHoldAreRefused) {
  struct Case {
    Rect rect;
    KxResult dest, virt;
  };
  // The two codes are the expected answers of DESetDestRect and DESetVirtRect. What counts is the
  // extent and not the coordinates: 32767 << 16 still fits a signed 32-bit value and 32768 << 16
  // does not, so -20000 to 20000 is refused for its extent of 40000. The last row is the default
  // virtual square, which runs backwards vertically and so cannot be a destination.
  const Case cases[] = {
      {{0, 0, 640, 480}, 0, 0},         //
      {{0, 0, 0, 10}, 1, 1},            // An empty one is refused by both.
      {{0, 0, 10, 0}, 1, 1},            //
      {{10, 10, 0, 20}, 1, 0},          // Reversed: only virtual rectangles may run backwards.
      {{0, 0, 32767, 100}, 0, 0},       //
      {{0, 0, 32768, 100}, 1, 1},       // The 16.16 factors overflow.
      {{-20000, 0, 20000, 100}, 1, 1},  //
      {{-16383, 16383, 16383, -16383}, 1, 0},
  };
  for (const Case& c : cases) {
    // A new environment for each case, so that a rectangle accepted earlier cannot influence the
    // next answer.
    const EnvPtr env = newEnv();
    const Rect before = destOf(env.get());
    EXPECT_EQ(DESetDestRect(env.get(), &c.rect), c.dest) << c.rect.right;
    if (c.dest != 0) {
      // A refused rectangle must leave the previous one in force, not a half-updated one.
      EXPECT_TRUE(destOf(env.get()) == before);
    }
    EXPECT_EQ(DESetVirtRect(env.get(), &c.rect), c.virt) << c.rect.right;
  }
}

TEST(DrawEnvironment, FactorsFollowTheDestination) {
  const EnvPtr env = newEnv();
  const Rect pixels{0, 0, 640, 480};
  ASSERT_EQ(DESetDestRect(env.get(), &pixels), 0);
  // The factor is (640 << 16) / 32766 = 1280 after truncation, and 1000 * 1280 / 65536 = 19.53
  // rounds to 20.
  EXPECT_EQ(vdScaleWidth(env.get(), 1000), 20);   // 1000 * 1280 / 65536
  // Heights come back positive although the vertical factor is negative: 14.65 rounds to 15, not
  // to -15.
  EXPECT_EQ(vdScaleHeight(env.get(), 1000), 15);  // 1000 * 960 / 65536

  // Factors (639 << 16) / 32766 = 1278 and (-479 << 16) / 32766 = -958, back 3360489 and -4482990.
  const Rect pixelCentres{0, 0, 639, 479};
  // Setting the destination again must recompute the factors in both directions; the cases below
  // fail if either pair is left from the 640 by 480 rectangle.
  ASSERT_EQ(DESetDestRect(env.get(), &pixelCentres), 0);
  // For x = 320 to the device: (320 + 16383) * 1278 / 65536 = 325.72, so 326. For the same x to
  // virtual units: 320 * 3360489 / 65536 = 16408.6, so 16409 - 16383 = 26. For y = 240 to virtual
  // units: 240 * -4482990 / 65536 = -16417.2, so -16417 + 16383 = -34.
  const struct {
    Point from, toDevice, toVirtual;
  } cases[] = {{{0, 0}, {319, 239}, {-16383, 16383}}, {{320, 240}, {326, 236}, {26, -34}}};
  for (const auto& c : cases) {
    // Both conversions overwrite the point they are given, so each direction starts from its own
    // copy.
    Point device = c.from, virtualPoint = c.from;
    vdPoint(env.get(), &device);
    dvPoint(env.get(), &virtualPoint);
    EXPECT_EQ(device.x, c.toDevice.x);
    EXPECT_EQ(device.y, c.toDevice.y);
    EXPECT_EQ(virtualPoint.x, c.toVirtual.x);
    EXPECT_EQ(virtualPoint.y, c.toVirtual.y);
  }
}

// Exact integer arithmetic: 16.16 factors truncated toward zero, products rounded half away from zero.
int64_t roundFixed(int64_t value) { return value >= 0 ? (value + 32768) >> 16 : -((-value + 32768) >> 16); }

Point exactConversion(Point point, const Rect& from, const Rect& to) {
  // The factor is truncated before it is multiplied, and that loss is part of the expected result:
  // dividing once at the end would give other pixels. With 639 over 32766 the exact quotient
  // 1278.08 becomes 1278. Neither extent of `from` may be zero.
  const int64_t fx = ((int64_t{to.right} - to.left) << 16) / (int64_t{from.right} - from.left);
  const int64_t fy = ((int64_t{to.bottom} - to.top) << 16) / (int64_t{from.bottom} - from.top);
  // The offset from the corner of `from` is scaled and rounded first and the corner of `to` added
  // afterwards, so that rounding half away from zero is measured from the corner and not from the
  // origin.
  return {static_cast<int32_t>(roundFixed((point.x - from.left) * fx) + to.left),
          static_cast<int32_t>(roundFixed((point.y - from.top) * fy) + to.top)};
}

TEST(DrawEnvironment, ConversionsMatchExactArithmeticOverAGrid) {
  const EnvPtr env = newEnv();
  const Rect pixels{0, 0, 639, 479};
  // This must equal the default virtual rectangle, since the test sets the destination alone and
  // leaves the virtual one as the environment was made.
  const Rect square{-16383, 16383, 16383, -16383};
  ASSERT_EQ(DESetDestRect(env.get(), &pixels), 0);
  // The steps sample about 16,000 points over the square, of both signs and with varied fractions,
  // without visiting each of its billion or so points.
  for (int y = -16383; y <= 16383; y += 257) {
    for (int x = -16383; x <= 16383; x += 263) {
      Point device{x, y};
      vdPoint(env.get(), &device);
      const Point expected = exactConversion({x, y}, square, pixels);
      // ASSERT and not EXPECT: a wrong factor would miss at thousands of points, and the first of
      // them tells enough.
      ASSERT_EQ(device.x, expected.x) << x << ", " << y;
      ASSERT_EQ(device.y, expected.y) << x << ", " << y;
    }
  }
  // The way back uses its own pair of factors, so it is checked against the exact arithmetic too
  // and not by a round trip, which would lose the fractions of a pixel.
  for (int y = 0; y <= 479; y += 3) {
    for (int x = 0; x <= 639; x += 5) {
      Point virtualPoint{x, y};
      dvPoint(env.get(), &virtualPoint);
      const Point expected = exactConversion({x, y}, pixels, square);
      ASSERT_EQ(virtualPoint.x, expected.x) << x << ", " << y;
      ASSERT_EQ(virtualPoint.y, expected.y) << x << ", " << y;
    }
  }
}

TEST(DrawEnvironment, DrawProceduresCodesMapToModes) {
  const EnvPtr env = newEnv();
  const std::pair<uint16_t, uint16_t> codes[] = {
      {KX_PROCS_DRAW_AND_DETECT, KX_MODE_DRAW_AND_DETECT},
      {KX_PROCS_DETECT, KX_MODE_DETECT},
      {KX_PROCS_DRAW, KX_MODE_DRAW},
  };
  for (const auto& [code, mode] : codes) {
    ASSERT_EQ(DESetDrawProcs(env.get(), code), 0);
    // 99 is neither a mode nor a code expected here, so a getter that wrote nothing would show.
    uint16_t stored = 99, back = 99;
    DEGetDrawMode(env.get(), &stored);
    EXPECT_EQ(stored, mode);
    EXPECT_EQ(DEGetDrawProcs(env.get(), &back), 0);
    EXPECT_EQ(back, code);
  }
  // A code outside the three pairs is refused.
  EXPECT_EQ(DESetDrawProcs(env.get(), 3), E00_FATAL_ERROR);
  // Mode 0 can be stored, but no procedures code stands for it. The getter then answers an error
  // and must leave the caller's variable alone, which still holds 99.
  DESetDrawMode(env.get(), 0);
  uint16_t untouched = 99;
  EXPECT_EQ(DEGetDrawProcs(env.get(), &untouched), E00_FATAL_ERROR);
  EXPECT_EQ(untouched, 99);
  // In mode 0 the device answers 1 to both questions, as it does when new.
  EXPECT_EQ(DEIsDetecting(env.get()) + DEIsDrawing(env.get()), 2);
}

TEST(DrawEnvironment, CallbacksCopyFromDeviceToDevice) {
  const EnvPtr source = newEnv();
  const EnvPtr target = newEnv();
  int marker = 0;
  // The fields not named here are zero. The same marker address in both fields is enough, since
  // the test compares addresses and never reads through them.
  const DrawEnvCallbacks callbacks{.hostData = &marker, .filterData = &marker};
  DESetCallbacks(source.get(), &callbacks);
  // The target comes first and the source second.
  CopyCallbacks(target.get(), source.get());
  DrawEnvCallbacks copied{};
  DEGetCallbacks(target.get(), &copied);
  EXPECT_EQ(copied.hostData, &marker);
  EXPECT_EQ(copied.filterData, &marker);
  // The palette query answers that it is not implemented even when its output is null.
  EXPECT_EQ(DEGetPalette(source.get(), nullptr), E00_NOT_IMPLEMENTED);
}

TEST(DetectDevice, CurrentListIsSetSwappedAndCleared) {
  const EnvPtr first = newEnv();
  const EnvPtr second = newEnv();
  // The device is given the address of this variable, not a list. CheckDetList answers 1 although
  // the variable itself stays null, so it reports whether a slot is set and not whether a list
  // exists.
  DetList* slot = nullptr;
  EXPECT_EQ(CheckDetList(first.get()), 0);
  EXPECT_EQ(DESetDetList(first.get(), &slot), 0);
  EXPECT_EQ(CheckDetList(first.get()), 1);
  // The second device had no slot, so after the exchange the first has none and the second has the
  // one set above.
  SwapDetList(first.get(), second.get());
  EXPECT_EQ(CheckDetList(first.get()), 0);
  EXPECT_EQ(CheckDetList(second.get()), 1);
  // A null slot is answered with an error code and still clears the current one, as the next line
  // checks.
  EXPECT_EQ(DESetDetList(second.get(), nullptr), E00_INVALID_NULL_ARG);
  EXPECT_EQ(CheckDetList(second.get()), 0);
  // Finalising succeeds on a device whose slot has already been cleared.
  EXPECT_EQ(DevDet_Finalise(second.get()), 0);
  EXPECT_EQ(DevDet_Init(nullptr), E00_INVALID_NULL_ARG);
}

TEST(DetectDevice, FillsOnlyTheSlotsOfDrawnShapes) {
  const EnvPtr env = newEnv();
  // The table comes with the environment itself; no call is needed to fill it in.
  const DeviceProcs& procs = *env->detectProcs;
  // The procedures have different signatures, so their addresses are cast to one pointer type to
  // be checked in a single loop.
  const void* const slots[] = {reinterpret_cast<const void*>(procs.drawLine),
                               reinterpret_cast<const void*>(procs.drawRect),
                               reinterpret_cast<const void*>(procs.drawRoundedRect),
                               reinterpret_cast<const void*>(procs.drawEllipse),
                               reinterpret_cast<const void*>(procs.drawSlice),
                               reinterpret_cast<const void*>(procs.drawSliceFace),
                               reinterpret_cast<const void*>(procs.drawSliceCrust),
                               reinterpret_cast<const void*>(procs.drawSliceRing),
                               reinterpret_cast<const void*>(procs.drawArc),
                               reinterpret_cast<const void*>(procs.drawPolygon),
                               reinterpret_cast<const void*>(procs.drawPolyline),
                               reinterpret_cast<const void*>(procs.drawLabel),
                               reinterpret_cast<const void*>(procs.drawPara),
                               reinterpret_cast<const void*>(procs.drawCharacter),
                               reinterpret_cast<const void*>(procs.drawExtText),
                               reinterpret_cast<const void*>(procs.genericFunction),
                               reinterpret_cast<const void*>(procs.drawPath)};
  for (const void* slot : slots) EXPECT_NE(slot, nullptr);
  // These slots stay null in the detection table, so code that calls through it must not expect
  // fonts, text sizes, clipping or a drawing's beginning there.
  EXPECT_FALSE(procs.drawRotLabel || procs.setFont || procs.get2DTextSize || procs.drawBegin ||
               procs.setClipRect || procs.setClipPath || procs.isPointOnPath);
}

TEST(DetectDevice, NoneObjectRecordsNothingAndAllocatesNothing) {
  // Declared before the environment and so destroyed after it, when the environment has been
  // freed.
  const LeakCheck leaks;
  const EnvPtr env = newEnv();
  const Point16 points[] = {{0, 0}, {10, 0}, {10, 10}};
  const PathElement path[] = {{.kind = KX_PATH_MOVE_TO}};
  // An object of the kind KX_OBJ_NONE is a success and not an error, even with null for the styles
  // and with no detection list set on the device.
  EXPECT_EQ(
      DevDet_DrawPolygon(env.get(), nullptr, nullptr, nullptr, 3, points, KX_OBJ_NONE, 0, 0, nullptr, 0, 0),
      0);
  EXPECT_EQ(
      DevDet_DrawPolyline(env.get(), nullptr, nullptr, nullptr, 3, points, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(DevDet_DrawPath(env.get(), nullptr, nullptr, 1, path, KX_OBJ_NONE, 0, 0), 0);
  const FontInst font{};
  const Box box{0, 100, 100, 0};
  EXPECT_EQ(DevDet_DrawLabel(env.get(), &font, &box, "", 7, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(DevDet_DrawCharacter(env.get(), 0, 0, 'a') + DevDet_GenericFunction(env.get(), 0, 0, 0, 0, 0), 0);
}

TEST(DeviceInterface, NullAndUnknownDevices) {
  // These numbers name no device that can be allocated, and the answer is a null pointer, with no
  // code to say why.
  EXPECT_EQ(kx_AllocDevice(2), nullptr);
  EXPECT_EQ(kx_AllocDevice(3), nullptr);
  EXPECT_EQ(kx_AllocDevice(6), nullptr);
  KxResult (*const calls[])(DrawEnv*) = {kx_FreeDevice, kx_DrawBegin, kx_DrawEnd};
  for (const auto call : calls) EXPECT_EQ(call(nullptr), E00_INVALID_NULL_ARG);
  // The calls with further arguments are made one by one, since their signatures do not fit the
  // table above. A null device is refused whatever the other arguments are.
  EXPECT_EQ(kx_SetSize(nullptr, 10, 10), E00_INVALID_NULL_ARG);
  EXPECT_EQ(kx_SetQuality(nullptr, 75), E00_INVALID_NULL_ARG);
  EXPECT_EQ(kx_ExportToFile(nullptr, nullptr, "x"), E00_INVALID_NULL_ARG);
  EXPECT_EQ(kx_FreeMemory(nullptr, nullptr), E00_INVALID_NULL_ARG);
  // A draw environment of no kind of device.
  const EnvPtr plain = newEnv();
  // A valid size does not help here: with no kind there is nothing to carry out the call, which is
  // a different answer from that for a null device.
  EXPECT_EQ(kx_SetSize(plain.get(), 640, 480), E00_NOT_IMPLEMENTED);
  EXPECT_EQ(kx_BindDC(plain.get(), nullptr, 0), E00_NOT_IMPLEMENTED);
  EXPECT_EQ(kx_SetOutputFormat(plain.get(), KX_OUTPUT_PNG), E00_NOT_IMPLEMENTED);
}

TEST(DeviceInterface, SizesTheFactorsCannotHoldAreRefusedOnEveryKind) {
  for (const DeviceKind kind : {DeviceKind::bitmap, DeviceKind::cairo, DeviceKind::vector}) {
    const EnvPtr device = newEnv();
    // The kind is written straight into a plain environment, so the refusal must come without any
    // state that a real device of that kind would have.
    device->kind = kind;
    const Rect before = destOf(device.get());
    // Either side alone is enough for a refusal, the largest accepted extent being 32767.
    // 0xFFFFFFFF would be -1 as a signed 32-bit number and must not slip through a signed
    // comparison.
    const std::pair<uint32_t, uint32_t> sizes[] = {{32768, 10}, {10, 40000}, {0xFFFFFFFF, 10}};
    for (const auto& [width, height] : sizes)
      EXPECT_EQ(kx_SetSize(device.get(), width, height), E00_FATAL_ERROR) << width;
    EXPECT_TRUE(destOf(device.get()) == before);
  }
}

TEST(DeviceInterface, OperationsThatAKindLacksOrIgnores) {
  struct Case {
    DeviceKind kind;
    KxResult passedMemory, bindDC, quality;
  };
  // A kind either lacks an operation, which answers E00_NOT_IMPLEMENTED, or takes the call and
  // answers 0. Binding a DC is lacking on cairo and accepted on the vector kind.
  const Case cases[] = {{DeviceKind::cairo, E00_NOT_IMPLEMENTED, E00_NOT_IMPLEMENTED, 0},
                        {DeviceKind::vector, E00_NOT_IMPLEMENTED, 0, 0}};
  for (const Case& c : cases) {
    const EnvPtr device = newEnv();
    device->kind = c.kind;
    void* buffer = nullptr;
    uint32_t size = 0;
    // The graph is null as well, yet the answer is E00_NOT_IMPLEMENTED: what the kind can do is
    // judged before the arguments.
    EXPECT_EQ(kx_ExportToPassedMemory(nullptr, device.get(), &buffer, &size), c.passedMemory);
    EXPECT_EQ(kx_BindDC(device.get(), nullptr, 0), c.bindDC);
    EXPECT_EQ(kx_SetQuality(device.get(), 75), c.quality);
    EXPECT_EQ(kx_SetAntialiasing(device.get(), 1), 0);
  }
}

// The pies draw their depth obliquely on a bitmap device with smooth edges, and only there.
TEST(DeviceInterface, OnlyABitmapDeviceWithSmoothEdgesSaysItIsAntialiased) {
  struct Case {
    uint32_t kind;
    uint16_t antialias;
    bool answer;
  };
  const Case cases[] = {{KX_DEVICE_BITMAP, 0, false},
                        {KX_DEVICE_BITMAP, 1, true},
                        {KX_DEVICE_CAIRO, 1, false},
                        {KX_DEVICE_SVG, 1, false}};
  // Devices from kx_AllocDevice go back through kx_FreeDevice, not through the DevGen_FreeDevice
  // that FreeEnv uses for plain environments.
  struct FreeDevice {
    void operator()(DrawEnv* env) const { kx_FreeDevice(env); }
  };
  for (const Case& c : cases) {
    const std::unique_ptr<DrawEnv, FreeDevice> device(kx_AllocDevice(c.kind));
    ASSERT_NE(device, nullptr);
    // Each kind accepts the setting with 0, so the return code does not tell whether the edges
    // will be smooth; the next line asks the device itself.
    EXPECT_EQ(kx_SetAntialiasing(device.get(), c.antialias), 0);
    EXPECT_EQ(device->isAntialiasedBitmap(), c.answer) << c.kind << " " << c.antialias;
  }
  EXPECT_FALSE(newEnv()->isAntialiasedBitmap());
}

TEST(DeviceInterface, DefaultKindOfEachFormat) {
  // The formats are asked of a plain function, with no device made. Both SVG formats lead to the
  // same kind, while PNG and BMP go to cairo although the bitmap device can write them too.
  const std::pair<uint32_t, uint32_t> formats[] = {{KX_OUTPUT_SVG, KX_DEVICE_SVG},
                                                   {KX_OUTPUT_SVG_ALTERNATE, KX_DEVICE_SVG},
                                                   {KX_OUTPUT_HOST_VECTOR, KX_DEVICE_VECTOR},
                                                   {KX_OUTPUT_PNG, KX_DEVICE_CAIRO},
                                                   {KX_OUTPUT_BMP, KX_DEVICE_CAIRO}};
  for (const auto& [format, kind] : formats) EXPECT_EQ(kx_GetDefaultDeviceType(format), kind) << format;
}

TEST(OneCallExports, RefuseNullArguments) {
  GraphPtr graph = AllocGraphPtr();
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(ExportPNG(nullptr, "out.png", 100, 100, 0, nullptr), E00_INVALID_NULL_ARG);
  EXPECT_EQ(ExportPNG(graph, nullptr, 100, 100, 0, nullptr), E00_INVALID_NULL_ARG);
  // The buffer's address and the size's address are each required: this call leaves out the first
  // and the next one the second.
  EXPECT_EQ(ExportPNGToMemory(graph, nullptr, &size, 100, 100, 0, nullptr), E00_INVALID_NULL_ARG);
  EXPECT_EQ(ExportBMPToMemory(graph, &buffer, nullptr, 100, 100), E00_INVALID_NULL_ARG);
  // The runs that hand out a device can answer just with null, whereas ZR_PlaceDefaultElements
  // returns a code.
  EXPECT_EQ(ZR_DryRunTheGraph(nullptr, 1, 1, 1, 100, 100), nullptr);
  EXPECT_EQ(ZR_RecalcLegend(nullptr, 100, 100), nullptr);
  EXPECT_EQ(ZR_PlaceDefaultElements(nullptr, 0, 0, 100, 100), E00_INVALID_NULL_ARG);
  FreeGraphPtr(graph);
}

using MemoryExport = KxResult (*)(GraphPtr, void**, uint32_t*, uint16_t, uint16_t);

// This adapter and the ones below fix the extra arguments of one export each, so that all fit
// MemoryExport and can stand in one table. ExportBMPToMemory has that signature already and needs
// none.
KxResult gifToMemory(GraphPtr g, void** b, uint32_t* s, uint16_t w, uint16_t h) {
  return ExportGIFtoMemory(g, b, s, w, h, 0, 0, nullptr);
}
KxResult jpegToMemory(GraphPtr g, void** b, uint32_t* s, uint16_t w, uint16_t h) {
  return ExportJPEGToMemory(g, b, s, w, h, 0, nullptr);
}
KxResult jpegQualityToMemory(GraphPtr g, void** b, uint32_t* s, uint16_t w, uint16_t h) {
  return ExportJPEGToMemory_Quality(g, b, s, w, h, 0, nullptr, 75);
}
KxResult pngToMemory(GraphPtr g, void** b, uint32_t* s, uint16_t w, uint16_t h) {
  return ExportPNGToMemory(g, b, s, w, h, 0, nullptr);
}
KxResult png24ToMemory(GraphPtr g, void** b, uint32_t* s, uint16_t w, uint16_t h) {
  return ExportPNGToMemory_24(g, b, s, w, h, 0, nullptr);
}
KxResult png24AAToMemory(GraphPtr g, void** b, uint32_t* s, uint16_t w, uint16_t h) {
  return ExportPNGToMemory_24_AA(g, b, s, w, h, 0, nullptr, 1);
}

// `magic` is compared over its strlen, so it must not contain a zero byte: whatever followed it
// would go unchecked.
struct ExportCase {
  const char* name;
  MemoryExport run;
  const char* magic;
};
// Both size tests of the one-call exports run this table. The name "bmp" is also compared in one
// of them to pick out the format with a minimum side, so renaming that row would change what is
// expected of it.
const ExportCase kMemoryExports[] = {
    {"bmp", ExportBMPToMemory, "BM"},          {"gif", gifToMemory, "GIF8"},
    {"jpeg", jpegToMemory, "\xFF\xD8\xFF"},    {"jpeg quality", jpegQualityToMemory, "\xFF\xD8\xFF"},
    {"png", pngToMemory, "\x89PNG"},           {"png 24", png24ToMemory, "\x89PNG"},
    {"png 24 aa", png24AAToMemory, "\x89PNG"},
};

TEST(OneCallExports, EachWritesItsFormatAtItsSize) {
  // The first data pushed makes the shared store's own blocks, which live as long as the process.
  kx::testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  LeakCheck leakCheck;
  // A pie, since no drawer of it can fail the graph layer yet; a graph without data answers E00_NO_DATA.
  kx::testing::GraphHandle handle = kx::testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  GraphPtr graph = handle.get();
  // Without titles: an empty title on a device of 16 pixels fails its label.
  for (kx::TitlePlace* place :
       {&graph->look.titles.title, &graph->look.titles.subtitle, &graph->look.titles.footnote})
    place->show = 0;
  for (const ExportCase& c : kMemoryExports) {
    // 2 is the smallest side that a destination can have; 40 is above the minimum of each format.
    for (const int pixels : {2, 40}) {
      const auto side = static_cast<uint16_t>(pixels);
      void* buffer = nullptr;
      uint32_t size = 0;
      const KxResult result = c.run(graph, &buffer, &size, side, side);
      // A BMP is at least 32 pixels a side: the writer pads a smaller canvas and says that it did.
      if (std::strcmp(c.name, "bmp") == 0 && pixels < 32) {
        EXPECT_EQ(result, E00_RANGE_ERROR) << side;
        // Released if one was handed out despite the error, so that the leak check judges the
        // exports and not this test.
        if (buffer) DevBmp_FreeMemory(buffer);
        continue;
      }
      ASSERT_EQ(result, E00_OK) << c.name << " " << side;
      ASSERT_NE(buffer, nullptr);
      const auto* bytes = static_cast<const uint8_t*>(buffer);
      // The exported bytes are copied, so the decoder works on its own data and the buffer can be
      // released through the library's call.
      const test::Bytes file(bytes, bytes + size);
      EXPECT_EQ(std::memcmp(bytes, c.magic, std::strlen(c.magic)), 0) << c.name;
      const test::Image image = decodeImage(file);
      EXPECT_EQ(image.width, pixels) << c.name << " " << side;
      EXPECT_EQ(image.height, pixels) << c.name << " " << side;
      EXPECT_EQ(DevBmp_FreeMemory(buffer), E00_OK);
    }
  }
}

// A side of 0 or 1 is no destination a device can take, and a side above the largest one the factors cannot
// hold: an export refuses both rather than draw at another size.
TEST(OneCallExports, SizesThatCannotBeMadeAreRefused) {
  LeakCheck leakCheck;
  // The graph is never given any data. The expected code is still the one for the size, so the
  // size must be judged before the graph's content.
  GraphPtr graph = AllocGraphPtr();
  const ScratchFolder folder;
  // Both oversized values fit uint16_t, so they reach the export unchanged: 32768 is one more than
  // the largest extent, and the other pairs have at least one side below 2.
  const std::pair<uint16_t, uint16_t> sizes[] = {{32768, 10}, {10, 40000}, {1, 1},
                                                 {1, 100},    {100, 0},    {0, 0}};
  for (const auto& [width, height] : sizes) {
    for (const ExportCase& c : kMemoryExports) {
      void* buffer = nullptr;
      uint32_t size = 0;
      EXPECT_EQ(c.run(graph, &buffer, &size, width, height), E00_FATAL_ERROR) << c.name;
      // A refused export must leave the caller's pointer null, or a host that frees whatever it
      // finds there would free something it was never given.
      EXPECT_EQ(buffer, nullptr);
    }
    EXPECT_EQ(ExportPNG(graph, folder.path("never-written.png").c_str(), width, height, 0, nullptr),
              E00_FATAL_ERROR);
    EXPECT_TRUE(std::filesystem::is_empty(folder.root())) << "a file was left";
    // Just the two oversized pairs go on to the off-screen runs below.
    if (width < 2 || height < 2) continue;
    EXPECT_EQ(ZR_DryRunTheGraph(graph, 1, 1, 1, width, height), nullptr);
    EXPECT_EQ(ZR_RecalcLegend(graph, width, height), nullptr);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0, 0, width, height), E00_FATAL_ERROR);
  }
  FreeGraphPtr(graph);
}

TEST(OneCallExports, OffScreenRunsHandOverADetectingDevice) {
  LeakCheck leakCheck;
  GraphPtr graph = AllocGraphPtr();
  // The lambdas capture nothing and so convert to plain function pointers, each with the size of
  // 320 by 200 built in.
  DrawEnv* (*const runs[])(GraphPtr) = {
      [](GraphPtr g) { return ZR_DryRunTheGraph(g, 1, 1, 1, 320, 200); },
      [](GraphPtr g) { return ZR_RecalcLegend(g, 320, 200); },
  };
  for (const auto run : runs) {
    DrawEnv* device = run(graph);
    ASSERT_NE(device, nullptr);
    uint16_t mode = 0;
    DEGetDrawMode(device, &mode);
    EXPECT_EQ(mode, KX_MODE_DETECT);
    // The destination holds the last pixel and not the size: 320 by 200 pixels run from 0 to 319
    // and from 0 to 199.
    EXPECT_TRUE((destOf(device) == Rect{0, 0, 319, 199}));
    // The device belongs to the caller once the run has returned it, and is freed before its
    // graph.
    EXPECT_EQ(FreeDrawEnvPtr(device), E00_OK);
  }
  FreeGraphPtr(graph);
}

// ---- Files that the disk refuses ----

// A pie, whose drawing succeeds: what fails below is the file alone.
kx::testing::GraphHandle titledPie() {
  kx::testing::GraphHandle graph = kx::testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  // The title is drawn in these tests, unlike in the one at 2 pixels a side, so they keep to sizes
  // that have room for a label.
  SetGraphTitle(graph.get(), "Shares");
  return graph;
}

// A kind of device together with a format to ask of it. The pair need not be one that the device
// can write: one test builds rows with formats that are refused.
struct FileExport {
  const char* name;
  uint32_t kind, format;
};
// Tests take rows 0, 4 and 7 as the samples for the bitmap, cairo and SVG devices. Add new rows at
// the end, or change those indices with them.
const FileExport kFileExports[] = {
    {"bitmap png", KX_DEVICE_BITMAP, KX_OUTPUT_PNG},
    {"bitmap gif", KX_DEVICE_BITMAP, KX_OUTPUT_GIF},
    {"bitmap jpeg", KX_DEVICE_BITMAP, KX_OUTPUT_JPEG},
    {"bitmap bmp", KX_DEVICE_BITMAP, KX_OUTPUT_BMP},
    {"cairo png", KX_DEVICE_CAIRO, KX_OUTPUT_PNG},
    {"cairo jpeg", KX_DEVICE_CAIRO, KX_OUTPUT_JPEG},
    {"cairo bmp", KX_DEVICE_CAIRO, KX_OUTPUT_BMP},
    {"svg", KX_DEVICE_SVG, KX_OUTPUT_SVG},
    {"bitmap raw", KX_DEVICE_BITMAP, KX_OUTPUT_RAW_RGBA},
    {"bitmap bmp 9", KX_DEVICE_BITMAP, KX_OUTPUT_BMP_ALTERNATE},
    {"svg 6", KX_DEVICE_SVG, KX_OUTPUT_SVG_ALTERNATE},
};

// Runs `run` on a device of the kind in the host's order of calls; the cairo device draws on the surface that
// the beginning makes.
template <class Run>
KxResult onDevice(const FileExport& c, uint16_t side, Run run) {
  DrawEnv* device = kx_AllocDevice(c.kind);
  // A kind that cannot be allocated comes back as an error code and `run` is not called.
  if (!device) return E00_MEM_ERROR;
  // The answers of the setup calls are dropped on purpose of the callers' checks: a format that
  // the device refuses shows up in the result of `run`.
  kx_SetSize(device, side, side);
  kx_SetOutputFormat(device, c.format);
  kx_DrawBegin(device);
  // The result is held until the drawing has ended and the device is freed, so a failed export
  // cleans up like a successful one. A buffer that `run` hands out therefore outlives the device.
  const KxResult result = run(device);
  kx_DrawEnd(device);
  kx_FreeDevice(device);
  return result;
}

KxResult exportThrough(const FileExport& c, GraphPtr graph, const char* path, uint16_t side) {
  // A null graph or path is passed on as it is, so the callers can test how the export answers it.
  return onDevice(c, side, [&](DrawEnv* device) { return kx_ExportToFile(graph, device, path); });
}

TEST(DeviceInterface, AFullDiskIsSaidSoOnEveryKind) {
  kx::testing::GraphHandle graph = titledPie();
  const ScratchFolder folder;
  const std::string path = folder.path("chart");
  // A small document waits in the stream's buffer until the close, which the full device refuses; a large
  // one already fails on the way.
  for (const FileExport& c : kFileExports) {
    for (const uint16_t side : {40, 1200}) {
      // The same export to a regular file must succeed first, so that the failure on the next line
      // can be laid to the disk alone.
      ASSERT_EQ(exportThrough(c, graph.get(), path.c_str(), side), E00_OK) << c.name << " " << side;
      EXPECT_GT(std::filesystem::file_size(path), 0u);
      // /dev/full is a Linux device that opens normally and answers each write with "no space
      // left".
      EXPECT_EQ(exportThrough(c, graph.get(), "/dev/full", side), E00_DISK_FULL) << c.name << " " << side;
    }
  }
  using FileCall = KxResult (*)(GraphPtr, const char*);
  // The one-call exports open and write their files without a device from the caller, so they need
  // their own check at one size.
  const std::pair<const char*, FileCall> oneCalls[] = {
      {"bmp", [](GraphPtr g, const char* p) { return ExportBMP(g, p, 64, 64); }},
      {"gif", [](GraphPtr g, const char* p) { return ExportGIF(g, p, 64, 64, 0, 0, nullptr); }},
      {"jpeg", [](GraphPtr g, const char* p) { return ExportJPEG(g, p, 64, 64, 0, nullptr); }},
      {"jpeg quality",
       [](GraphPtr g, const char* p) { return ExportJPEG_Quality(g, p, 64, 64, 0, nullptr, 75); }},
      {"png", [](GraphPtr g, const char* p) { return ExportPNG(g, p, 64, 64, 0, nullptr); }},
      {"png 24", [](GraphPtr g, const char* p) { return ExportPNG_24(g, p, 64, 64, 0, nullptr); }},
      {"png 24 aa", [](GraphPtr g, const char* p) { return ExportPNG_24_AA(g, p, 64, 64, 0, nullptr, 1); }},
  };
  for (const auto& [name, run] : oneCalls) {
    ASSERT_EQ(run(graph.get(), path.c_str()), E00_OK) << name;
    EXPECT_EQ(run(graph.get(), "/dev/full"), E00_DISK_FULL) << name;
  }
}

// A side below 2 is no destination: every kind refuses it with the one-call exports' code and keeps its
// size, which the export then draws at, where the device answered 0 and drew 17 by 17 pixels.
TEST(DeviceInterface, SidesBelowTwoAreRefusedOnEveryKindAndTheSizeStays) {
  kx::testing::GraphHandle graph = titledPie();
  const std::pair<uint32_t, uint32_t> small[] = {{0, 0}, {1, 1}, {1, 90}, {120, 0}, {0, 1}};
  // One row for each kind: bitmap PNG, cairo PNG and SVG.
  for (const FileExport& c : {kFileExports[0], kFileExports[4], kFileExports[7]}) {
    SCOPED_TRACE(c.name);
    DrawEnv* device = kx_AllocDevice(c.kind);
    ASSERT_NE(device, nullptr);
    // A good size comes first, so there is one to keep. It differs from the default, whose
    // destination of 0 to 16 spans 17 pixels, so a device that fell back to the default would be
    // noticed.
    ASSERT_EQ(kx_SetSize(device, 120, 90), E00_OK);
    for (const auto& [width, height] : small)
      EXPECT_EQ(kx_SetSize(device, width, height), E00_FATAL_ERROR) << width << " by " << height;
    kx_SetOutputFormat(device, c.format);
    kx_DrawBegin(device);
    void* buffer = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(kx_ExportToMemory(graph.get(), device, &buffer, &size), E00_OK);
    // The bytes are copied before the buffer goes back to the device and the device is freed.
    const Bytes file(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    kx_FreeMemory(device, buffer);
    kx_DrawEnd(device);
    kx_FreeDevice(device);
    if (c.kind == KX_DEVICE_SVG) {
      const std::string text(file.begin(), file.end());
      // An SVG file has no pixels to decode, so its size is read from the attributes. The text
      // must match exactly, including the single quotes and the order of the two.
      EXPECT_THAT(text, ::testing::HasSubstr("width='120' height='90'"));
    } else {
      const Image image = decodeImage(file);
      EXPECT_EQ(image.width, 120);
      EXPECT_EQ(image.height, 90);
    }
  }
}

// The size and the options may be set before or after the drawing begins: each export draws at the size set
// last, and the page's transparency set after the beginning gives the bytes it gives before. The cairo device
// drew a page sized after its beginning on the 17 by 17 pixels it began with, and answered 0.
TEST(DeviceInterface, WhatIsSetAfterTheDrawingBeganHoldsForTheNextExportOnEveryKind) {
  kx::testing::GraphHandle graph = titledPie();
  // Exports without beginning or ending the drawing, so that it can be called several times within
  // one.
  const auto exported = [&](DrawEnv* device) {
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(kx_ExportToMemory(graph.get(), device, &buffer, &size), E00_OK);
    const Bytes file(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    kx_FreeMemory(device, buffer);
    return file;
  };
  const auto sizeOf = [](uint32_t kind, const Bytes& file) {
    if (kind != KX_DEVICE_SVG) {
      const Image image = decodeImage(file);
      return std::pair{image.width, image.height};
    }
    int width = 0, height = 0;
    const std::string text(file.begin(), file.end());
    const size_t at = text.find("<svg");
    // The search for the width starts at the "<svg" tag, past the XML header. sscanf must fill
    // both numbers, so a result of 2 proves that the height follows the width directly.
    EXPECT_EQ(std::sscanf(text.c_str() + text.find("width='", at), "width='%d' height='%d'", &width, &height),
              2);
    return std::pair{width, height};
  };
  for (const FileExport& c : {kFileExports[0], kFileExports[4], kFileExports[7]}) {
    SCOPED_TRACE(c.name);
    // The same three settings go to both devices, so the moment at which they are made is the one
    // difference between them.
    const auto set = [&](DrawEnv* device, uint32_t width, uint32_t height) {
      EXPECT_EQ(kx_SetSize(device, width, height), E00_OK);
      EXPECT_EQ(kx_SetOutputFormat(device, c.format), E00_OK);
      EXPECT_EQ(kx_SetBackgroundTransparency(device, 3), E00_OK);
    };
    DrawEnv* before = kx_AllocDevice(c.kind);
    set(before, 120, 90);
    ASSERT_EQ(kx_DrawBegin(before), E00_OK);
    const Bytes setBefore = exported(before);
    kx_DrawEnd(before);
    kx_FreeDevice(before);

    DrawEnv* after = kx_AllocDevice(c.kind);
    // Begun with no size set, so the device starts on its default destination and has to change
    // over when the size arrives.
    ASSERT_EQ(kx_DrawBegin(after), E00_OK);
    set(after, 120, 90);
    const Bytes setAfter = exported(after);
    EXPECT_EQ(sizeOf(c.kind, setAfter), std::pair(120, 90));
    // Whole files are compared, which relies on two devices with equal settings writing identical
    // bytes.
    EXPECT_TRUE(setAfter == setBefore) << "the options set after the beginning drew otherwise";
    // Sized again within the same drawing, the next export follows.
    EXPECT_EQ(kx_SetSize(after, 64, 200), E00_OK);
    // The drawing is not ended in between: a surface made at 120 by 90 has to give way to one of
    // 64 by 200.
    EXPECT_EQ(sizeOf(c.kind, exported(after)), std::pair(64, 200));
    kx_DrawEnd(after);
    kx_FreeDevice(after);
  }
}

// A BMP of the bitmap device has sides of 32 to 16,383 pixels: another size answers E00_RANGE_ERROR before
// anything is drawn or written, so a full disk or a file of that name makes no other answer.
TEST(DeviceInterface, ABmpOfASideBeyondItsRangeIsRefusedBeforeItIsWritten) {
  kx::testing::GraphHandle graph = titledPie();
  const ScratchFolder folder;
  const std::string path = folder.path("chart.bmp");
  // 16384 and 31 lie one step outside the range at either end. Each pair has one good side, so
  // each side has to be checked on its own.
  const std::pair<uint16_t, uint16_t> sizes[] = {{20000, 100}, {100, 16384}, {31, 100}, {100, 2}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(::testing::Message() << width << " by " << height);
    // A write to this path would answer E00_DISK_FULL, so a range error shows that nothing had
    // been written yet.
    EXPECT_EQ(ExportBMP(graph.get(), "/dev/full", width, height), E00_RANGE_ERROR);
    EXPECT_EQ(ExportBMP(graph.get(), path.c_str(), width, height), E00_RANGE_ERROR);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(ExportBMPToMemory(graph.get(), &buffer, &size, width, height), E00_RANGE_ERROR);
    EXPECT_EQ(buffer, nullptr);
    for (const uint32_t format : {KX_OUTPUT_BMP, KX_OUTPUT_BMP_ALTERNATE}) {
      DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
      // The device itself takes these sizes, which are from 2 to 32767; it is the export to BMP
      // that refuses them.
      kx_SetSize(device, width, height);
      kx_SetOutputFormat(device, format);
      EXPECT_EQ(kx_ExportToFile(graph.get(), device, "/dev/full"), E00_RANGE_ERROR);
      // 64 bytes are too few for these images, yet the answer must be about the range and not
      // about the room.
      std::vector<uint8_t> room(64);
      void* passed = room.data();
      uint32_t written = static_cast<uint32_t>(room.size());
      EXPECT_EQ(kx_ExportToPassedMemory(graph.get(), device, &passed, &written), E00_RANGE_ERROR);
      kx_FreeDevice(device);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.root())) << "a file was left";
  }
  // The sides at the ends of the range are written.
  EXPECT_EQ(ExportBMP(graph.get(), path.c_str(), 32, 16383), E00_OK);
  const std::string written = folder.read("chart.bmp");
  const Image image = decodeImage(Bytes(written.begin(), written.end()));
  EXPECT_EQ(image.width, 32);
  EXPECT_EQ(image.height, 16383);
}

TEST(DeviceInterface, APassedBufferIsWrittenThroughItsAddress) {
  kx::testing::GraphHandle graph = titledPie();
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
  kx_SetSize(device, 40, 30);
  kx_SetOutputFormat(device, KX_OUTPUT_PNG);
  std::vector<uint8_t> room(1 << 16);
  void* buffer = room.data();
  // The size works both ways: it tells the export how much room there is and comes back as the
  // number of bytes written.
  uint32_t size = static_cast<uint32_t>(room.size());
  ASSERT_EQ(kx_ExportToPassedMemory(graph.get(), device, &buffer, &size), E00_OK);
  // The pointer must still be the caller's: the export fills the given memory and does not swap in
  // a buffer of its own.
  EXPECT_EQ(buffer, room.data());
  // An ASSERT, because the next line forms an iterator `size` bytes into the vector, which must
  // not run past its end.
  ASSERT_LT(size, room.size());
  const Image image = decodeImage(Bytes(room.begin(), room.begin() + size));
  EXPECT_EQ(image.width, 40);
  EXPECT_EQ(image.height, 30);
  EXPECT_EQ(kx_ExportToPassedMemory(graph.get(), device, nullptr, &size), E00_INVALID_NULL_ARG);
  kx_FreeDevice(device);
}

TEST(DeviceInterface, AnExportWithoutAGraphAnswersNullArgumentOnEveryKind) {
  const ScratchFolder folder;
  for (const FileExport& c : kFileExports) {
    // The device is set up and begun as usual, so the missing graph is the one thing left to
    // refuse.
    EXPECT_EQ(exportThrough(c, nullptr, folder.path("chart").c_str(), 40), E00_INVALID_NULL_ARG) << c.name;
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(
        onDevice(c, 40, [&](DrawEnv* device) { return kx_ExportToMemory(nullptr, device, &buffer, &size); }),
        E00_INVALID_NULL_ARG)
        << c.name;
    EXPECT_EQ(buffer, nullptr);
  }
}

// The formats that each kind writes, by the first bytes of its file; a raw image has none.
struct Written {
  // An empty `magic` matches any file, which is how the raw image is listed.
  uint32_t format;
  const char* magic;
};
struct KindFormats {
  uint32_t kind;
  std::vector<Written> writes;
  KxResult otherwise;  // for every other format
};

// Every kind answers a null output alike, and for a format it does not write answers a failure, writes no
// file and hands out no buffer; what it writes begins as the format does.
TEST(DeviceInterface, EveryKindAnswersNullOutputsAndFormatsItCannotWriteAlike) {
  kx::testing::GraphHandle graph = titledPie();
  const ScratchFolder folder;
  const std::string path = folder.path("chart");
  const KindFormats kinds[] = {
      {KX_DEVICE_BITMAP,
       {{KX_OUTPUT_PNG, "\x89PNG"},
        {KX_OUTPUT_GIF, "GIF8"},
        {KX_OUTPUT_JPEG, "\xFF\xD8"},
        {KX_OUTPUT_BMP, "BM"},
        {KX_OUTPUT_RAW_RGBA, ""},
        {KX_OUTPUT_BMP_ALTERNATE, "BM"}},
       E00_FATAL_ERROR},
      {KX_DEVICE_CAIRO,
       {{KX_OUTPUT_PNG, "\x89PNG"}, {KX_OUTPUT_JPEG, "\xFF\xD8"}, {KX_OUTPUT_BMP, "BM"}},
       E00_NOT_IMPLEMENTED},
      {KX_DEVICE_SVG,
       {{0, "<?xml"}, {KX_OUTPUT_SVG, "<?xml"}, {KX_OUTPUT_SVG_ALTERNATE, "<?xml"}},
       E00_NOT_IMPLEMENTED},
  };
  for (const KindFormats& k : kinds) {
    // The range goes from 0 to 10 so that it covers formats which a kind does not write as well as
    // those in its list. Format 0 is written by the SVG device and refused by the other two.
    for (uint32_t format = 0; format <= 10; ++format) {
      const FileExport c{"", k.kind, format};
      SCOPED_TRACE(::testing::Message() << "kind " << k.kind << ", format " << format);
      const auto written = std::find_if(k.writes.begin(), k.writes.end(),
                                        [&](const Written& w) { return w.format == format; });
      // A format found in the kind's list must succeed; any other must give that kind's own
      // failure code, which is E00_FATAL_ERROR for bitmap and E00_NOT_IMPLEMENTED for the others.
      const KxResult answer = written != k.writes.end() ? KxResult{E00_OK} : k.otherwise;
      EXPECT_EQ(exportThrough(c, graph.get(), path.c_str(), 64), answer);
      void* buffer = nullptr;
      uint32_t size = 0;
      EXPECT_EQ(
          onDevice(c, 64, [&](DrawEnv* d) { return kx_ExportToMemory(graph.get(), d, &buffer, &size); }),
          answer);
      if (answer != E00_OK) {
        // This holds because each successful round removes its file again further down; without
        // that, a leftover would be blamed on the next refused format.
        EXPECT_TRUE(std::filesystem::is_empty(folder.root())) << "a file was left";
        EXPECT_EQ(buffer, nullptr);
      } else {
        const std::string file = folder.read("chart");
        // rfind with position 0 tests whether the file begins with the magic, and looks nowhere
        // else.
        EXPECT_EQ(file.rfind(written->magic, 0), 0u);
        // The file and the memory export come from two separate devices and must still agree byte
        // for byte.
        EXPECT_EQ(std::string(static_cast<const char*>(buffer), size), file);
        std::filesystem::remove(path);
      }
      // The device that made the buffer was freed inside onDevice, so the buffer goes back with
      // none.
      if (buffer) kx_FreeMemory(nullptr, buffer);
      // Asked for formats that the kind cannot write too, so the missing output has to be noticed
      // before the format is judged.
      EXPECT_EQ(exportThrough(c, graph.get(), nullptr, 64), E00_INVALID_NULL_ARG) << "no path";
      EXPECT_EQ(
          onDevice(c, 64, [&](DrawEnv* d) { return kx_ExportToMemory(graph.get(), d, nullptr, &size); }),
          E00_INVALID_NULL_ARG);
      EXPECT_EQ(
          onDevice(c, 64, [&](DrawEnv* d) { return kx_ExportToMemory(graph.get(), d, &buffer, nullptr); }),
          E00_INVALID_NULL_ARG);
    }
  }
}

// The buffer of a one-call export, which has no device, goes back through kx_FreeMemory with none.
TEST(OneCallExports, ABufferGoesBackWithoutADevice) {
  kx::testing::GraphHandle graph = titledPie();
  void* buffer = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(ExportPNGToMemory_24(graph.get(), &buffer, &size, 40, 40, 0, nullptr), E00_OK);
  // Counted after the export, so that the buffer is included and the release must lower the count
  // by exactly one.
  const uint32_t live = liveBlockCount();
  EXPECT_EQ(kx_FreeMemory(nullptr, buffer), E00_OK);
  EXPECT_EQ(liveBlockCount(), live - 1);
  EXPECT_EQ(kx_FreeMemory(nullptr, nullptr), E00_INVALID_NULL_ARG);
}

// A regular file that stops growing half way: the writes or the close fail, the export says so, and the
// earlier file of that name stays whole. The limit is the process's own, so a child process bears it.
TEST(DeviceInterface, AFileCutShortOnTheDiskIsNotAnsweredAsWritten) {
  kx::testing::GraphHandle graph = titledPie();
  const ScratchFolder folder;
  const std::string path = folder.path("chart");
  for (const FileExport& c : kFileExports) {
    for (const uint16_t side : {200, 1200}) {
      // Writes the complete file first: it gives the size to halve and is the earlier file that
      // must survive the failed export.
      ASSERT_EQ(exportThrough(c, graph.get(), path.c_str(), side), E00_OK) << c.name;
      const auto whole = std::filesystem::file_size(path);
      const rlim_t limit = whole / 2;
      const auto cutShort = [&] {
        // The default action of this signal ends the process when a write passes the limit.
        // Ignored, it lets the write fail with an error that the export can report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        // The export's code becomes the child's exit status. _exit runs no destructors, so the
        // child does not tear down the scratch folder that the parent still uses.
        _exit(exportThrough(c, graph.get(), path.c_str(), side));
      };
      // EXPECT_EXIT runs the lambda in a child process, so the size limit ends with that child.
      // The empty pattern accepts any error output.
      EXPECT_EXIT(cutShort(), ::testing::ExitedWithCode(E00_FILE_WRITE_ERROR), "") << c.name << " " << side;
      EXPECT_EQ(std::filesystem::file_size(path), whole) << c.name << " the earlier file is kept";
      // Exactly one entry may remain: a partly written file under another name would be a second
      // one.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 1) << c.name;
    }
  }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// A device that cannot draw says so: a vector device that has neither primitives nor document callbacks, and
// a cairo device whose drawing was never begun. Neither hands out a buffer or leaves a file behind.
TEST(DeviceInterface, AnUnusableDeviceAnswersFatalErrorAndWritesNothing) {
  struct Case {
    const char* name;
    uint32_t kind;
  };
  const Case cases[] = {{"a vector device without primitives", KX_DEVICE_VECTOR},
                        {"a cairo device never begun", KX_DEVICE_CAIRO}};
  kx::testing::GraphHandle graph = titledPie();
  const ScratchFolder folder;
  const std::string path = folder.path("chart");
  for (const Case& c : cases) {
    DrawEnv* device = kx_AllocDevice(c.kind);
    ASSERT_NE(device, nullptr) << c.name;
    // kx_DrawBegin is left out on purpose of the cairo case, which is why this test does not go
    // through onDevice.
    kx_SetSize(device, 64, 48);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(kx_ExportToMemory(graph.get(), device, &buffer, &size), E00_FATAL_ERROR) << c.name;
    EXPECT_EQ(buffer, nullptr) << c.name;
    // The size must stay 0 along with the null buffer, so a host that looks at either one sees
    // that there is nothing to read.
    EXPECT_EQ(size, 0u) << c.name;
    EXPECT_EQ(kx_ExportToFile(graph.get(), device, path.c_str()), E00_FATAL_ERROR) << c.name;
    // remove answers false when no such file exists. If one had been left, this also clears it
    // away before the next case.
    EXPECT_FALSE(std::filesystem::remove(path)) << c.name;
    kx_FreeDevice(device);
  }
}

}  // namespace
}  // namespace kx::test
