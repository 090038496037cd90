// A cairo device made as a host makes one, drawn on in draw mode, and read back through its PNG writer.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "draw/cairo/device.h"
#include "kxsdk/device.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/instances.h"
#include "support/image_files.h"

namespace kx::test {

class CairoCanvas {
 public:
  CairoCanvas(uint32_t width, uint32_t height) : env_(kx_AllocDevice(KX_DEVICE_CAIRO)) {
    EXPECT_EQ(kx_SetSize(env_, width, height), E00_OK);
    DESetDrawMode(env_, KX_MODE_DRAW);
    EXPECT_EQ(kx_DrawBegin(env_), E00_OK);
  }
  CairoCanvas(const CairoCanvas&) = delete;
  ~CairoCanvas() {
    kx_DrawEnd(env_);
    kx_FreeDevice(env_);
  }

  DrawEnv* env() const { return env_; }
  CairoDevice& device() const { return *cairoOf(env_); }
  cairo_status_t status() const { return cairo_status(device().cr()); }

  // The surface as its PNG export encodes it.
  Image image() const {
    const uint32_t format = device().outputFormat;
    device().outputFormat = KX_OUTPUT_PNG;
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(writeSurfaceToNewBuffer(device(), &buffer, &size), E00_OK);
    device().outputFormat = format;
    const Bytes bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    DevBmc_FreeMemory(buffer);
    return decodeImage(bytes);
  }

 private:
  DrawEnv* env_;
};

inline uint32_t alphaOf(Argb pixel) { return pixel >> 24; }
inline uint32_t redOf(Argb pixel) { return pixel >> 16 & 0xFF; }
inline uint32_t greenOf(Argb pixel) { return pixel >> 8 & 0xFF; }
inline uint32_t blueOf(Argb pixel) { return pixel & 0xFF; }

// The pixels that are painted at all.
inline int paintedCount(const Image& image) {
  int count = 0;
  for (const Argb pixel : image.pixels) count += alphaOf(pixel) != 0;
  return count;
}

// What the paint covers, as whole pixels: the alphas added up.
inline double coverage(const Image& image) {
  double sum = 0;
  for (const Argb pixel : image.pixels) sum += alphaOf(pixel) / 255.0;
  return sum;
}

inline ColorInst plainColor(uint16_t red, uint16_t green, uint16_t blue, uint16_t opacity = 255) {
  ColorInst color{};
  color.red = red;
  color.green = green;
  color.blue = blue;
  color.opacity = opacity;
  return color;
}

inline AreaInst plainArea(uint16_t red, uint16_t green, uint16_t blue, uint16_t opacity = 255) {
  AreaInst area{};
  area.color = plainColor(red, green, blue, opacity);
  return area;
}

inline LineInst plainLine(uint16_t width, uint16_t red = 0, uint16_t green = 0, uint16_t blue = 0) {
  LineInst line{};
  line.color = plainColor(red, green, blue);
  line.width = width;
  return line;
}

// The virtual point at an angle on the ellipse of the box, counter-clockwise, y upwards.
inline Point pointAtAngle(const Rect& box, double degrees) {
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double rx = std::abs(box.right - box.left) / 2.0, ry = std::abs(box.top - box.bottom) / 2.0;
  const double a = degrees * M_PI / 180;
  return {static_cast<int32_t>(std::lround(cx + rx * std::cos(a))),
          static_cast<int32_t>(std::lround(cy + ry * std::sin(a)))};
}

}  // namespace kx::test
