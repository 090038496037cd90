// How the bitmap device turns looks into canvas colours and fills.
#pragma once

#include "draw/bitmap/device.h"
#include "draw/generic/visibility.h"
#include "graph/families/document.h"
#include "graph/instances.h"

namespace kx {

// The canvas colour of 16-bit channels: their high bytes.
constexpr Rgba canvasColorOf(RGB16 rgb) {
  const auto highByte = [](uint16_t channel) { return wrap<uint8_t>(channel >> 8); };
  return {highByte(rgb.red), highByte(rgb.green), highByte(rgb.blue), 0};
}
constexpr Rgba canvasColorOf(const ColorInst& color) { return canvasColorOf(rgbOf(color)); }

// Whether a shape's fill needs its bounds: for an effect. Hatches repeat from the image's corner.
bool fillsFromBox(const AreaInst& area);

// Whether a translucent area mixes its effect's own colours with what lies under it, as a gradient does,
// rather than its plain colour.
bool bmpMixesOwnColours(const AreaInst& area);

// Whether the effect is a picture stretched over the shape's box rather than tiled at its own size.
bool bmpStretchesPicture(const EffectEntry& entry);

// The colour of three 16-bit channels on the canvas: exact, else new, else the nearest.
pxColor bmpObtainColor(pxImage& canvas, uint16_t red, uint16_t green, uint16_t blue);

// How many pixels wide the device draws a line of `width` virtual units, the canvas's thickness: what the
// width comes to on the device's height. The canvas draws a line of thickness 0 a pixel wide.
int bmpLinePixels(const DrawEnv& env, int32_t width);

// The dash style of a line look's style number on a canvas of the thickness: its runs scaled by it.
pxStyleRuns bmpLineStyleRuns(uint16_t style, int thickness);
// Installs a dash style in the canvas's thickness.
void DevBmp_SetLineStyle(pxImage& canvas, uint16_t style, pxColor on, pxColor off);

// The colour to fill a shape with, its effect, hatch or tile installed on the canvas. `box` is the shape's in
// pixels, or zeros when the area has no effect. Answers the failure of an effect that
// fell back to the area's colour.
Result bmpFillColor(DrawEnv& env, BitmapDevice& device, const Rect& box, const AreaInst& area,
                    pxColor& color);

Result bmpSetGradientImage(BitmapDevice& device, const Rect& box, const PresetGradient& preset);
Result bmpSetPositionedGradient(BitmapDevice& device, const Rect& box, const AngledGradient& angled);

// Leaves the picture in device.pictureCanvas when one could be read: from `bytes` when there are any (a
// linked picture's), else the table's picture of that name, else the file. E00_INVALID_PARAMETER for no name.
Result bmpLoadPicture(BitmapDevice& device, const PictureTable* pictures, const char* name,
                      std::span<const uint8_t> bytes = {});
// The picture of a picture fill, from the graph being drawn, as bmpLoadPicture.
Result bmpLoadFillPicture(DrawEnv& env, BitmapDevice& device, const EffectEntry& layer);

// Installs a hatch anchored at (x0, y0), its set cells in the first colour and its clear cells in the second,
// or left alone for a negative pattern. E00_INVALID_PARAMETER without a raster canvas or for pattern 0.
int32_t pxImageSetFillPattern(BitmapDevice& device, int x0, int y0, Rgba set, Rgba clear, int16_t pattern);

}  // namespace kx
