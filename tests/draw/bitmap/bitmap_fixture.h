// A bitmap device of 100 by 100 pixels that draws what a test gives it and hands back the decoded image.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "draw/bitmap/device.h"
#include "draw/bitmap/export.h"
#include "graph/graph.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph.h"
#include "support/image_files.h"

namespace kx::test {

// Sets up the device and graph that a bitmap test draws with, and turns its drawing into pixels
// that can be compared. The constructor fixes the size, palette mode, background and draw mode;
// drawn() then runs the test's function inside an export to memory and decodes the file that comes
// out. Tests name places by pixel and convert them with at() or pointAt(), which need the device
// already sized.
inline constexpr int kSide = 100;

// 257 repeats the 8-bit value in both bytes, so 0 stays 0 and 255 becomes 65,535, the top of the
// 16-bit range.
constexpr uint16_t channel16(int channel) { return static_cast<uint16_t>(channel * 257); }

constexpr ColorInst plainColor(int red, int green, int blue, uint16_t opacity = 255) {
  return {.kind = KX_COLOR_PLAIN,
          .colorIndex = KX_COLOR_INDEX_DIRECT,
          .red = channel16(red),
          .green = channel16(green),
          .blue = channel16(blue),
          .opacity = opacity};
}

inline AreaInst solidArea(int red, int green, int blue, uint16_t opacity = 255) {
  return {.color = plainColor(red, green, blue, opacity)};
}

inline AreaInst noArea() {
  AreaInst area = solidArea(0, 0, 0);
  area.color.colorIndex = KX_COLOR_INDEX_NONE;
  return area;
}

inline LineInst solidLine(int red, int green, int blue, uint16_t width = 0) {
  return {.color = plainColor(red, green, blue), .width = width};
}

inline int countPixels(const Image& image, Argb color) {
  return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), color));
}

class BitmapDeviceTest : public testing::Test {
 protected:
  BitmapDeviceTest() {
    DevBmp_SetSize(device, kSide, kSide);
    DevBmp_SetUseRGBpalette(device, 1);
    DevBmp_SetBackgroundTransparency(device, 3);
    DESetDrawMode(device, KX_MODE_DRAW);
  }
  ~BitmapDeviceTest() override { DevBmp_FreeDevice(device); }

  BitmapDevice& record() const { return *bitmapOf(device); }

  // The file that an export with this drawing writes; the answer must be `expected`.
  Bytes exported(const std::function<void(DrawEnv&)>& draw, KxResult expected = 0) {
    void* buffer = nullptr;
    uint32_t size = 0;
    const KxResult result =
        exportBitmapToMemory(graph.get(), device, &buffer, &size, [&](DrawEnv& env, Graph*, bool) {
          // The callback answers E00_OK whatever the drawing calls returned, so a test that cares
          // about their results must check them inside `draw`.
          draw(env);
          return Result{E00_OK};
        });
    EXPECT_EQ(result, expected);
    // The bytes are copied before the buffer is freed; a buffer left null with size 0 gives no
    // bytes.
    Bytes bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    DevBmp_FreeMemory(buffer);
    return bytes;
  }
  Image drawn(const std::function<void(DrawEnv&)>& draw) { return decodeImage(exported(draw)); }

 public:
  // The virtual point of a pixel's centre.
  Point16 at(int x, int y) const {
    Point16 point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    dvPoint16(device, &point);
    return point;
  }
  Point pointAt(int x, int y) const {
    const Point16 point = at(x, y);
    return {point.x, point.y};
  }

 protected:
  DrawEnv* device = DevBmp_AllocDevice();
  GraphHandle graph{AllocGraphPtr()};
};

}  // namespace kx::test
