/*
 * Turns drawings into files and pictures that tests can compare. deviceFile sets up a device
 * through the public calls and exports a graph to memory; devicePicture decodes that file, sending
 * an SVG through renderedSvg first. svgDrawn goes around the graph and drives the vector device
 * and the SVG writer directly. isPage and channelChange then judge single pixels of the pictures.
 */
#include "support/device_pictures.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "kxsdk/drawing.h"
#include "kxsdk/io.h"
#include "kxsdk/svg.h"
#include "kxsdk/vector_device.h"
#include "support/scratch_folder.h"

namespace kx::test {

Image renderedSvg(const Bytes& svg, bool onWhite) {
  const ScratchFolder folder;
  const std::string in = folder.path("picture.svg"), out = folder.path("picture.png");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the converter opens it.
  std::ofstream(in, std::ios::binary)
      .write(reinterpret_cast<const char*>(svg.data()), std::streamsize(svg.size()));
  // Needs rsvg-convert on the path. Without a background colour the PNG keeps the alpha of the
  // SVG.
  const std::string command =
      std::string("rsvg-convert ") + (onWhite ? "-b white " : "") + "-o '" + out + "' '" + in + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream png(out, std::ios::binary);
  return decodeImage(Bytes(std::istreambuf_iterator<char>(png), {}));
}

std::string svgDrawn(int width, int height, const std::function<void(DrawEnv*)>& draw) {
  void* context = svg_newContext();
  const VectorDrawPrimitives* svg = getSvgVectorDrawPrimitives();
  DrawEnv* env = DevVec_AllocDevice(svg, context);
  // Hands the release of the context to the device, so this function does not free it itself.
  DevVec_SetFreeContextCB(env, svg_freeContext);
  DevVec_SetSize(env, static_cast<uint16_t>(width), static_cast<uint16_t>(height));
  DESetDrawMode(env, KX_MODE_DRAW);
  RamFile* file = AllocRamFile(0);
  IOStream stream{};
  IOopen(&stream, GetRamFileName(file), 0, KX_IO_WRITE);
  // Without a graph the device hands texts over as UTF-16: encoding 3.
  EXPECT_EQ(svg->openDocument(context, KX_OUTPUT_SVG, &stream, width, height, 3), E00_OK);
  DrawBegin(env);
  draw(env);
  DrawEnd(env);
  EXPECT_EQ(svg->closeDocument(context), E00_OK);
  // The current position serves as the length of the document. It has to be taken after
  // closeDocument has written the end and before the stream and the file go.
  const std::string bytes(static_cast<const char*>(GetRamFileBuffer(file)),
                          IOseek(&stream, 0, KX_SEEK_CURRENT));
  IOclose(&stream);
  FreeRamFile(file);
  DevVec_FreeDevice(env);
  return bytes;
}

const char* nameOf(PictureDevice device) {
  switch (device) {
    case PictureDevice::bitmap: return "bitmap";
    case PictureDevice::cairo: return "cairo";
    default: return "svg";
  }
}

const char* pageName(PageGround ground) {
  switch (ground) {
    case PageGround::asNewDevice: return "the new device's page";
    case PageGround::opaque: return "an opaque page";
    case PageGround::transparent: return "a transparent page";
    default: return "a transparent page with an alpha channel";
  }
}

bool isPage(Argb pixel, PageGround ground) {
  // White must match exactly and be fully opaque. Every other ground, a new device's page
  // included, asks only for an alpha of 0 and ignores the colour.
  return ground == PageGround::opaque ? pixel == argb(255, 255, 255) : pixel >> 24 == 0;
}

int channelChange(Argb a, Argb b) {
  const auto weighted = [](Argb pixel, int shift) {
    const int alpha = int(pixel >> 24), channel = int(pixel >> shift & 0xFF);
    // Rounds to the nearest: a channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    // Invisible pixels weigh 0 whatever colour they store.
    return shift == 24 ? alpha : (channel * alpha + 127) / 255;
  };
  int most = 0;
  // Shifts 0, 8 and 16 pick the colour channels and 24 the alpha. Opaque black thus differs by 255
  // from white through its colours, and by 255 from an invisible pixel through its alpha.
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most, std::abs(weighted(a, shift) - weighted(b, shift)));
  return most;
}

Bytes deviceFile(GraphPtr graph, PictureDevice device, int width, int height, bool antialiased,
                 bool trueColour, PageGround ground) {
  const bool svg = device == PictureDevice::svg;
  const uint32_t kind = device == PictureDevice::bitmap ? KX_DEVICE_BITMAP
                        : svg                           ? KX_DEVICE_SVG
                                                        : KX_DEVICE_CAIRO;
  DrawEnv* env = kx_AllocDevice(kind);
  EXPECT_NE(env, nullptr);
  if (!env) return {};
  EXPECT_EQ(kx_SetSize(env, uint16_t(width), uint16_t(height)), E00_OK);
  if (antialiased) {
    EXPECT_EQ(kx_SetAntialiasing(env, 1), E00_OK);
  }
  if (trueColour) {
    EXPECT_EQ(kx_SetUseRGBpalette(env, 1), E00_OK);
  }
  // A new device's page is left alone by making no call at all, so the device's own default is
  // what gets tested.
  if (ground != PageGround::asNewDevice) {
    const uint32_t transparency = ground == PageGround::opaque                 ? 0
                                  : ground == PageGround::transparentWithAlpha ? 3
                                                                               : 1;
    EXPECT_EQ(kx_SetBackgroundTransparency(env, transparency), E00_OK);
  }
  EXPECT_EQ(kx_SetOutputFormat(env, svg ? KX_OUTPUT_SVG : KX_OUTPUT_PNG), E00_OK);
  EXPECT_EQ(kx_DrawBegin(env), E00_OK);
  // Null and 0 make the copy below empty when a failed export leaves them unset.
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, env, &buffer, &size), E00_OK);
  kx_DrawEnd(env);
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  // Copies the bytes while the exported buffer is still alive; the buffer is then released through
  // the device, so it has to go before the device does.
  Bytes file(bytes, bytes + size);
  kx_FreeMemory(env, buffer);
  kx_FreeDevice(env);
  return file;
}

Image devicePicture(GraphPtr graph, PictureDevice device, int width, int height, bool antialiased,
                    bool trueColour, PageGround ground) {
  const Bytes file = deviceFile(graph, device, width, height, antialiased, trueColour, ground);
  // The two transparent grounds keep the alpha of the SVG; the others are rendered on white.
  return device == PictureDevice::svg
             ? renderedSvg(file, ground == PageGround::asNewDevice || ground == PageGround::opaque)
             : decodeImage(file);
}

}  // namespace kx::test
