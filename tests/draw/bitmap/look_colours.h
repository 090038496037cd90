// A graph's page in three looks, and its exports in every bitmap format and colour depth, decoded by
// independent decoders.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kxsdk/kxsdk.h"
#include "support/image_files.h"

namespace kx::test {

enum class Page { plain, gradient, picture };

// The colour of the plain page.
inline constexpr RGB16 kCream{0xFFFF, 0xF8F8, 0xE0E0};

// `picture` is the path of the picture page.
inline void setPage(GraphPtr graph, Page page, const std::string& picture) {
  EffectDescriptor effect{};
  if (page == Page::plain) {
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR,
                 const_cast<RGB16*>(&kCream));
    return;
  }
  if (page == Page::gradient) {
    effect.kind = KX_EFFECT_PRESET_GRADIENT;
    effect.settings.preset.from = {0x2020, 0x3030, 0x9090};
    effect.settings.preset.to = {0xF0F0, 0xE0E0, 0xFFFF};
    effect.settings.preset.direction = 1;
  } else {
    effect.kind = KX_EFFECT_PICTURE;
    std::snprintf(effect.settings.picture.name, sizeof effect.settings.picture.name, "%s", picture.c_str());
  }
  EXPECT_EQ(
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_EFFECT, &effect),
      1);
}

enum class Format {
  png24,  // the true-colour reference
  png,    // the one-call exports of 256 colours
  gif,
  bmp,
  jpeg,
  devicePng,  // a device as it comes, of 256 colours
  raw,
  trueGif,  // a true-colour device's 256-colour formats
  trueBmp,
};

inline constexpr Format kPaletteFormats[] = {Format::png,     Format::gif,       Format::bmp,
                                             Format::jpeg,    Format::devicePng, Format::raw,
                                             Format::trueGif, Format::trueBmp};

inline const char* nameOf(Format format) {
  constexpr const char* kNames[] = {"ExportPNG_24", "ExportPNG",       "ExportGIF",
                                    "ExportBMP",    "ExportJPEG",      "device PNG",
                                    "device raw",   "true-colour GIF", "true-colour BMP"};
  return kNames[int(format)];
}

inline Bytes bytesOf(KxResult result, void* buffer, uint32_t size) {
  EXPECT_EQ(result, E00_OK);
  Bytes bytes(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + size);
  if (buffer) DevBmp_FreeMemory(buffer);
  return bytes;
}

// `transparency` as the device takes it: 0 for an opaque page.
inline Bytes deviceExport(GraphPtr graph, uint32_t format, int trueColor, uint16_t width, uint16_t height,
                          uint16_t transparency = 0) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
  kx_SetSize(device, width, height);
  kx_SetOutputFormat(device, format);
  kx_SetBackgroundTransparency(device, transparency);
  if (trueColor >= 0) kx_SetUseRGBpalette(device, uint16_t(trueColor));
  void* buffer = nullptr;
  uint32_t size = 0;
  const KxResult result = kx_ExportToMemory(graph, device, &buffer, &size);
  kx_FreeDevice(device);
  return bytesOf(result, buffer, size);
}

// A raw export: four bytes a pixel, the last a transparency.
inline Image rawImage(const Bytes& raw, int width, int height) {
  if (raw.size() != size_t(width) * height * 4) return {};
  return makeImage(width, height, [&](int x, int y) {
    const uint8_t* p = &raw[(size_t(y) * width + x) * 4];
    return argb(p[0], p[1], p[2], 255 - p[3]);
  });
}

// `transparency` as the exports take it: 0 for an opaque page. The one-call BMP export has none.
inline Image exportedImage(GraphPtr g, Format format, uint16_t width, uint16_t height,
                           uint16_t transparency = 0) {
  void* buffer = nullptr;
  uint32_t size = 0;
  const uint16_t t = transparency;
  // The buffer is read once the export has answered.
  const auto decoded = [&](KxResult result) { return decodeImage(bytesOf(result, buffer, size)); };
  switch (format) {
    case Format::png24: return decoded(ExportPNGToMemory_24(g, &buffer, &size, width, height, t, nullptr));
    case Format::png: return decoded(ExportPNGToMemory(g, &buffer, &size, width, height, t, nullptr));
    case Format::gif: return decoded(ExportGIFtoMemory(g, &buffer, &size, width, height, t, 0, nullptr));
    case Format::bmp: return decoded(ExportBMPToMemory(g, &buffer, &size, width, height));
    case Format::jpeg: return decoded(ExportJPEGToMemory(g, &buffer, &size, width, height, t, nullptr));
    case Format::devicePng: return decodeImage(deviceExport(g, KX_OUTPUT_PNG, -1, width, height, t));
    case Format::raw:
      return rawImage(deviceExport(g, KX_OUTPUT_RAW_RGBA, -1, width, height, t), width, height);
    case Format::trueGif: return decodeImage(deviceExport(g, KX_OUTPUT_GIF, 1, width, height, t));
    case Format::trueBmp: return decodeImage(deviceExport(g, KX_OUTPUT_BMP, 1, width, height, t));
  }
  return {};
}

// A BMP holds no transparency: a transparent page is painted in this colour, the background of a palette.
inline constexpr Argb kTransparentPageInBmp = argb(255, 255, 254);

// An invisible pixel shows the white under it.
inline Argb shown(Argb pixel) { return pixel >> 24 == 0 ? argb(255, 255, 255) : pixel | 0xFF000000; }

inline int countOf(const Image& image, Argb color) {
  return int(std::count_if(image.pixels.begin(), image.pixels.end(),
                           [&](Argb pixel) { return shown(pixel) == shown(color); }));
}

// The pixels whose every channel lies within `within` of the colour's.
inline int countNear(const Image& image, Argb color, int within) {
  int count = 0;
  for (const Argb pixel : image.pixels) {
    bool near = true;
    for (const int shift : {0, 8, 16})
      near = near && std::abs(int(shown(pixel) >> shift & 255) - int(color >> shift & 255)) <= within;
    count += near;
  }
  return count;
}

// The peak signal-to-noise ratio over the three channels, in decibels; 99 for equal images.
inline double psnr(const Image& image, const Image& reference) {
  if (image.width != reference.width || image.height != reference.height || image.pixels.empty()) return 0;
  double squares = 0;
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      const double d =
          double(shown(image.pixels[i]) >> shift & 255) - double(shown(reference.pixels[i]) >> shift & 255);
      squares += d * d;
    }
  }
  if (squares == 0) return 99;
  return 10 * std::log10(255.0 * 255.0 * 3 * double(image.pixels.size()) / squares);
}

}  // namespace kx::test
