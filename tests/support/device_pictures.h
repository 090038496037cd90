// A graph exported as a host exports it, on the bitmap, cairo or SVG device, and the picture it gives: the
// SVG rendered by librsvg on white, or with its alpha on a transparent page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kxsdk/kxsdk.h"
#include "support/image_files.h"

namespace kx::test {

enum class PictureDevice { bitmap, cairo, svg };
inline constexpr PictureDevice kPictureDevices[] = {PictureDevice::bitmap, PictureDevice::cairo,
                                                    PictureDevice::svg};
const char* nameOf(PictureDevice device);

// The devices that a host draws on: the bitmap device with its edges smoothed, as the guide's programs draw,
// and not, cairo and the SVG.
struct DrawingDevice {
  PictureDevice kind;
  bool smoothed;
  const char* name;
};
inline constexpr DrawingDevice kDrawingDevices[] = {{PictureDevice::bitmap, true, "smoothed bitmap"},
                                                    {PictureDevice::bitmap, false, "bitmap"},
                                                    {PictureDevice::cairo, false, "cairo"},
                                                    {PictureDevice::svg, false, "SVG"}};

// The page under the chart: as a new device leaves it, or made opaque or transparent by
// kx_SetBackgroundTransparency; on a transparent page the page is left out and shows through. A bitmap
// device's PNG of a transparent page marks a colour transparent, and with `transparentWithAlpha`
// (transparency 3, on a true-colour device) has an alpha channel; cairo and SVG draw a page without a colour
// on a `transparent` page and leave the page out of their exports on a `transparentWithAlpha` one.
enum class PageGround { asNewDevice, opaque, transparent, transparentWithAlpha };
inline constexpr PageGround kPageGrounds[] = {PageGround::opaque, PageGround::transparent};
const char* pageName(PageGround ground);

// Whether the pixel is the page's own: white on an opaque page with no colour of its own, invisible on a
// transparent one.
bool isPage(Argb pixel, PageGround ground);
// The most that one channel of the two pixels differs by, both taken with their colour weighted by their
// opacity: on a transparent page a dark ink over invisible pixels differs as much as it does over white ones.
int channelChange(Argb a, Argb b);

// The file that the device exports to memory, as a host takes it; the options as for devicePicture.
Bytes deviceFile(GraphPtr graph, PictureDevice device, int width, int height, bool antialiased = false,
                 bool trueColour = false, PageGround ground = PageGround::asNewDevice);

// Empty, with a failure of the test, when the export fails. `antialiased` smooths a bitmap device's edges;
// `trueColour` gives a bitmap device true colour in place of 256 colours. On a transparent page the SVG is
// rendered with its alpha, not on white.
Image devicePicture(GraphPtr graph, PictureDevice device, int width, int height, bool antialiased = false,
                    bool trueColour = false, PageGround ground = PageGround::asNewDevice);

// An SVG document as librsvg renders it on white, or with its alpha where `onWhite` is false.
Image renderedSvg(const Bytes& svg, bool onWhite = true);

// The SVG document of what `draw` draws on a vector device of the size, through the SVG writer.
std::string svgDrawn(int width, int height, const std::function<void(DrawEnv*)>& draw);

}  // namespace kx::test
