// The bitmap device: its own record, and what its slots share.
#pragma once

#include <optional>
#include <span>

#include "draw/bitmap/canvas/canvas.h"
#include "draw/bitmap/text_state.h"
#include "draw/env.h"
#include "kxsdk/device.h"

namespace kx {

// What `BitmapDevice::canvas` points to.
enum class CanvasKind : uint32_t { raster = 0, rawRgba = 1 };

inline constexpr uint16_t kTransparentBackground = 1;
// Also gives a PNG file an alpha channel.
inline constexpr uint16_t kAlphaBackground = 3;

struct BitmapDevice : DeviceRecord {
  static constexpr DeviceKind kKind = DeviceKind::bitmap;

  // The canvas of the export in progress, or a host's RGBA buffer; null outside an export.
  CanvasKind canvasKind = CanvasKind::raster;
  void* canvas = nullptr;

  // Options.
  uint32_t outputFormat = KX_OUTPUT_PNG;
  uint16_t bgTransparency = kTransparentBackground;
  uint16_t progressive = 0;
  int16_t quality = -1;
  const uint16_t* palette = nullptr;  // A count, then red, green and blue for each colour; the host's.
  uint16_t useRGBPalette = 0;
  uint16_t antialias = 0;

  bool smoothsEdges() const override { return antialias != 0; }

  // Canvas colours of the current looks.
  pxColor areaColor = 0;
  pxColor lineColor = 0;
  pxColor fontColor = 0;

  // For one drawing: the looks applied last, and the canvases that fills use.
  std::optional<AreaInst> lastArea;  // Borrowed copies, only compared.
  std::optional<LineInst> lastLine;
  Owned<pxImage> patternTile;
  Owned<pxImage> pictureCanvas;
  Owned<pxImage> stretchedPicture;  // pictureCanvas over the box of the shape being filled
  // Of pictureCanvas, kept after the drawing: its name, and the bytes it was read from, when a linked
  // picture gave them.
  String pictureName;
  std::span<const uint8_t> pictureBytes;
  struct FailedPicture {
    String name;
    std::span<const uint8_t> bytes;
  };
  Vector<FailedPicture> failedPictures;  // What gave no picture in this drawing.
  // The other pictures that this drawing decoded, which another fill may take up again without decoding
  // them anew, as long as they hold no more pixels in all than one picture may have.
  struct HeldPicture {
    String name;
    std::span<const uint8_t> bytes;
    Owned<pxImage> canvas;
  };
  Vector<HeldPicture> heldPictures;

  BitmapText text;

  // While a path clips: the canvas's bytes when it was set, and 1 for each pixel of the canvas inside it.
  Vector<uint8_t> clipBackdrop;
  Vector<uint8_t> clipMask;

  // The raster canvas of the export in progress, or null.
  pxImage* raster() const {
    return canvasKind == CanvasKind::raster ? static_cast<pxImage*>(canvas) : nullptr;
  }
  bool drawsTrueColor() const { return raster() && raster()->isTrueColor(); }
  // Whether an export draws on a true-colour canvas: a JPEG holds every colour, so it is drawn in every
  // colour.
  bool exportsTrueColor() const { return useRGBPalette || outputFormat == KX_OUTPUT_JPEG; }
  // Releases a canvas of the drawing, which the export canvas may have as its tile.
  void release(Owned<pxImage>& owned) {
    if (pxImage* im = raster(); im && owned && im->tile == owned.get()) pxImageSetTile(*im, nullptr);
    owned.reset();
  }
  // What a drawing leaves behind.
  void endDrawing() {
    release(patternTile);
    release(stretchedPicture);
    release(pictureCanvas);
    failedPictures.clear();
    heldPictures.clear();
  }
};

inline BitmapDevice* bitmapOf(const DrawEnv* env) { return recordOf<BitmapDevice>(env); }

}  // namespace kx
