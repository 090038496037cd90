// A graph exported as a host exports it, on the bitmap, cairo or SVG device, and the picture it gives: the
// SVG rendered by librsvg on white.
#pragma once

#include <cstdint>

#include "kxsdk/kxsdk.h"
#include "support/image_files.h"

namespace kx::test {

enum class PictureDevice { bitmap, cairo, svg };
inline constexpr PictureDevice kPictureDevices[] = {PictureDevice::bitmap, PictureDevice::cairo,
                                                    PictureDevice::svg};
const char* nameOf(PictureDevice device);

// Empty, with a failure of the test, when the export fails. `antialiased` smooths a bitmap device's edges;
// `trueColour` gives a bitmap device true colour in place of 256 colours.
Image devicePicture(GraphPtr graph, PictureDevice device, int width, int height, bool antialiased = false,
                    bool trueColour = false);

// An SVG document as librsvg renders it on white.
Image renderedSvg(const Bytes& svg);

}  // namespace kx::test
