// The colour values that a canvas draws with, and the arithmetic of its four-byte pixels.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "runtime/numeric.h"

namespace kx {

// A palette index, or transparency << 24 | red << 16 | green << 8 | blue, or one of the special colours.
using pxColor = int32_t;

inline constexpr pxColor kNoColor = -1;
inline constexpr pxColor pxStyled = -2;         // the next entry of the dash style
inline constexpr pxColor pxBrushed = -3;        // a stamp of the brush
inline constexpr pxColor pxStyledBrushed = -4;  // a stamp of the brush where the dash style is on
inline constexpr pxColor pxTiled = -5;          // the tile's pixel
inline constexpr pxColor pxTransparent = -6;    // a gap in a dash style; an ordinary value anywhere else
inline constexpr pxColor pxAntiAliased = -7;    // AA_color, with smooth edges where it draws a line
inline constexpr pxColor pxFilled = -8;         // the fill descriptor's colour

constexpr bool isPlainColor(pxColor color) {
  return color > pxStyled || color < pxFilled || color == pxTransparent;
}

inline constexpr int kChannelMax = 255;

// A true-colour pixel as it lies in memory. The fourth byte is a transparency: 0 is opaque.
struct Rgba {
  uint8_t red, green, blue, transparency;

  friend bool operator==(Rgba, Rgba) = default;
};
static_assert(sizeof(Rgba) == 4);

constexpr Rgba makeRgba(int red, int green, int blue, int transparency = 0) {
  return {wrap<uint8_t>(red), wrap<uint8_t>(green), wrap<uint8_t>(blue), wrap<uint8_t>(transparency)};
}

constexpr Rgba unpackColor(pxColor color) { return makeRgba(color >> 16, color >> 8, color, color >> 24); }

constexpr pxColor packColor(Rgba pixel) {
  return wrap32(uint32_t{pixel.transparency} << 24 | pixel.red << 16 | pixel.green << 8 | pixel.blue);
}

constexpr pxColor packColor(int red, int green, int blue) { return packColor(makeRgba(red, green, blue)); }
// The opaque colour of three 16-bit channels, by their high bytes.
constexpr pxColor packColor16(uint16_t red, uint16_t green, uint16_t blue) {
  return packColor(red >> 8, green >> 8, blue >> 8);
}

constexpr Rgba withTransparency(Rgba pixel, int transparency) {
  return {pixel.red, pixel.green, pixel.blue, wrap<uint8_t>(transparency)};
}

// Rows borrowed from a host need not be aligned.
inline Rgba loadPixel(const uint8_t* bytes) {
  Rgba pixel;
  std::memcpy(&pixel, bytes, sizeof pixel);
  return pixel;
}

inline void storePixel(uint8_t* bytes, Rgba pixel) { std::memcpy(bytes, &pixel, sizeof pixel); }

// Rows are worked on in blocks of this size, which the compiler turns into vector instructions.
inline constexpr size_t kPixelsPerBlock = 4;

inline void fillPixels(uint8_t* bytes, size_t count, Rgba pixel) {
  const Rgba block[kPixelsPerBlock] = {pixel, pixel, pixel, pixel};
  for (; count >= kPixelsPerBlock; count -= kPixelsPerBlock, bytes += sizeof block)
    std::memcpy(bytes, block, sizeof block);
  for (; count > 0; --count, bytes += sizeof pixel) storePixel(bytes, pixel);
}

// (a * weightOfA + b * (255 - weightOfA)) / 255 for all four bytes at once, each in 16 bits of one word.
constexpr Rgba weightedMean(Rgba a, Rgba b, uint32_t weightOfA) {
  constexpr uint64_t kLanes = 0x00FF00FF00FF00FF, kOnes = 0x0001000100010001;
  const auto spread = [](Rgba pixel) {
    const uint64_t bytes = std::bit_cast<uint32_t>(pixel);
    return (bytes | bytes << 24) & kLanes;
  };
  const uint64_t sums = spread(a) * weightOfA + spread(b) * (kChannelMax - weightOfA);
  const uint64_t means = (sums + kOnes + (sums >> 8 & kLanes)) >> 8 & kLanes;
  return std::bit_cast<Rgba>(wrap<uint32_t>(means | means >> 24));
}

constexpr Rgba overTranslucent(Rgba background, Rgba source) {
  constexpr uint32_t kFull = kChannelMax;
  const uint32_t through = source.transparency;
  const uint32_t cover = kFull - through;
  const uint32_t throughBoth = through * background.transparency;
  if (throughBoth == kFull * kFull) return source;
  const auto mix = [=](uint32_t old, uint32_t own) {
    return wrap<uint8_t>((through * old * (kFull - background.transparency) + own * cover * kFull) /
                         (kFull * kFull - throughBoth));
  };
  return {mix(background.red, source.red), mix(background.green, source.green),
          mix(background.blue, source.blue), wrap<uint8_t>(throughBoth / kFull)};
}

// The source composed over the background.
constexpr Rgba pxAlphaOver(Rgba background, Rgba source) {
  if (background.transparency != 0) return overTranslucent(background, source);
  return weightedMean(background, withTransparency(source, 0), source.transparency);
}

// The pixel laid over white, opaque: how a file without transparency shows a clear or see-through pixel.
constexpr Rgba blendedWithWhite(Rgba pixel) {
  const int white = pixel.transparency;
  const auto blend = [white](int channel) {
    return (channel * (kChannelMax - white) + kChannelMax * white + kChannelMax / 2) / kChannelMax;
  };
  return makeRgba(blend(pixel.red), blend(pixel.green), blend(pixel.blue));
}

// The opaque mix that translucent shapes use. Neither transparency byte takes part.
constexpr Rgba blendChannels(Rgba background, Rgba source, uint8_t opacity) {
  const auto mix = [=](uint32_t old, uint32_t own) {
    return wrap<uint8_t>(own * opacity / kChannelMax + old * (kChannelMax - opacity) / kChannelMax);
  };
  return {mix(background.red, source.red), mix(background.green, source.green),
          mix(background.blue, source.blue), 0};
}

// A translucent shape's colour over a true-colour pixel: the opaque mix over an opaque pixel, and over a
// clear or see-through one (a clear page's) the colour at its opacity, so that what lies behind the picture
// shows through the shape as it does on the other devices.
constexpr Rgba blendOverPixel(Rgba background, Rgba source, uint8_t opacity) {
  if (background.transparency == 0) return blendChannels(background, source, opacity);
  return overTranslucent(background, withTransparency(source, wrap<uint8_t>(kChannelMax - opacity)));
}

}  // namespace kx
