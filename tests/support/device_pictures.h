// A graph exported as a host exports it, on the bitmap, cairo or SVG device, and the picture it gives: the
// SVG rendered by librsvg on white, or with its alpha on a transparent page.
#pragma once

#include <cstdint>

#include "kxsdk/kxsdk.h"
#include "support/image_files.h"

namespace kx::test {

enum class PictureDevice { bitmap, cairo, svg };
inline constexpr PictureDevice kPictureDevices[] = {PictureDevice::bitmap, PictureDevice::cairo,
                                                    PictureDevice::svg};
const char* nameOf(PictureDevice device);

// The page under the chart: as a new device leaves it, or made opaque or transparent by
// kx_SetBackgroundTransparency.
enum class PageGround { asNewDevice, opaque, transparent };

// Empty, with a failure of the test, when the export fails. `antialiased` smooths a bitmap device's edges;
// `trueColour` gives a bitmap device true colour in place of 256 colours. On a transparent page the SVG is
// rendered with its alpha, not on white.
Image devicePicture(GraphPtr graph, PictureDevice device, int width, int height, bool antialiased = false,
                    bool trueColour = false, PageGround ground = PageGround::asNewDevice);

// An SVG document as librsvg renders it on white, or with its alpha where `onWhite` is false.
Image renderedSvg(const Bytes& svg, bool onWhite = true);

}  // namespace kx::test
