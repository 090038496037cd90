#include "draw/bitmap/canvas/spans.h"

#include <algorithm>
#include <cstring>

#include "draw/bitmap/canvas/pixels.h"
#include "draw/bitmap/canvas/reach.h"

namespace kx {
namespace {

Rect intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

bool isEmpty(const Rect& area) { return area.left > area.right || area.top > area.bottom; }
uint64_t columnsOf(const Rect& area) { return int64_t{area.right} - area.left + 1; }
uint64_t rowsOf(const Rect& area) { return int64_t{area.bottom} - area.top + 1; }

template <class Action>
void forEachPixel(const Rect& area, Action action) {
  for (int64_t y = area.top; y <= area.bottom; ++y) {
    for (int64_t x = area.left; x <= area.right; ++x) action(wrap32(x), wrap32(y));
  }
}

// The areas of the fill functions below are not empty and lie inside the clip rectangle.
void fillPlain(pxImage& im, Rect area, pxColor color) {
  const size_t width = columnsOf(area);
  if (!im.isTrueColor()) {
    for (int y = area.top; y <= area.bottom; ++y)
      std::memset(im.pixels[y] + area.left, wrap<uint8_t>(color), width);
    return;
  }
  const Rgba pixel = unpackColor(color);
  for (int y = area.top; y <= area.bottom; ++y) {
    uint8_t* row = im.rgbaAt(area.left, y);
    for (size_t x = 0; x < width; ++x) storePixel(row + x * sizeof pixel, pixel);
  }
}

void copyGradientImage(pxImage& im, const Rect& area) {
  const GradientFill& gradient = im.fill.gradient;
  const size_t offset = (area.left - gradient.xMin) * sizeof(Rgba);
  for (int y = area.top; y <= area.bottom; ++y) {
    const uint8_t* row = gradient.rows[std::clamp(y, gradient.yMin, gradient.yMax) - gradient.yMin];
    std::memcpy(im.rgbaAt(area.left, y), row + offset, columnsOf(area) * sizeof(Rgba));
  }
}

void repeatFirstRow(pxImage& im, const Rect& area) {
  const size_t offset = area.left * im.bytesPerPixel();
  for (int y = area.top + 1; y <= area.bottom; ++y) {
    std::memcpy(im.pixels[y] + offset, im.pixels[area.top] + offset, columnsOf(area) * im.bytesPerPixel());
  }
}

void fillFromDescriptor(pxImage& im, const Rect& area) {
  const GradientFill& gradient = im.fill.gradient;
  const GradientShape shape = im.fill.kind == FillKind::Gradient ? gradient.shape : GradientShape::Unset;
  const auto fillPixel = [&](int x, int y) { pxImageFillPixel(im, x, y); };
  if (shape == GradientShape::Vertical) {
    for (int y = area.top; y <= area.bottom; ++y) {
      fillPlain(im, {area.left, y, area.right, y}, pxImageGetFillColor(im, area.left, y));
    }
  } else if (shape == GradientShape::Horizontal) {
    forEachPixel({area.left, area.top, area.right, area.top}, fillPixel);
    repeatFirstRow(im, area);
  } else if (shape == GradientShape::Image && im.isTrueColor() && gradient.rows &&
             area.left >= gradient.xMin && area.right <= gradient.xMax) {
    copyGradientImage(im, area);
  } else {
    forEachPixel(area, fillPixel);
  }
}

void fillClipped(pxImage& im, const Rect& shape, pxColor color) {
  const Rect area = intersection(shape, pxImageGetClip(im));
  if (isEmpty(area)) return;
  if (color == pxAntiAliased) color = im.AA_color;
  if (isPlainColor(color)) return fillPlain(im, area, color);
  if (color == pxFilled) return fillFromDescriptor(im, area);
  forEachPixel(area, [&](int x, int y) { pxImageSetPixel(im, x, y, color); });
}

// Row by row, as if every pixel of the shape were drawn.
void fillUnclipped(pxImage& im, const Rect& shape, pxColor color) {
  const auto skipRows = [&](uint64_t rows) {
    if (!im.style.empty()) skipPixels(im, color, rows * (columnsOf(shape) % im.style.size()));
  };
  const Rect area = intersection(shape, reachOf(im));
  if (isEmpty(area)) return skipRows(rowsOf(shape));
  skipRows(int64_t{area.top} - shape.top);
  for (int y = area.top; y <= area.bottom; ++y) {
    skipPixels(im, color, int64_t{area.left} - shape.left);
    for (int x = area.left; x <= area.right; ++x) pxImageSetPixel(im, x, y, color);
    skipPixels(im, color, int64_t{shape.right} - area.right);
  }
  skipRows(int64_t{shape.bottom} - area.bottom);
}

void blendTrueColor(pxImage& im, Rect area, Rgba color, uint8_t opacity) {
  const size_t bytes = columnsOf(area) * sizeof(Rgba);
  for (int y = area.top; y <= area.bottom; ++y) {
    uint8_t* row = im.rgbaAt(area.left, y);
    for (size_t at = 0; at < bytes; at += sizeof(Rgba))
      storePixel(row + at, blendChannels(loadPixel(row + at), color, opacity));
  }
}

}  // namespace

void pxImageHLine(pxImage& im, int x1, int x2, int y, pxColor color) {
  fillClipped(im, {x1, y, x2, y}, color);
}

void pxImageVLine(pxImage& im, int x, int y1, int y2, pxColor color) {
  fillClipped(im, {x, y1, x, y2}, color);
}

void pxImageFilledRectangle(pxImage& im, int x1, int y1, int x2, int y2, pxColor color) {
  const Rect shape{x1, y1, x2, y2};
  if (color != pxStyled && color != pxBrushed && color != pxStyledBrushed) {
    fillClipped(im, shape, color);
  } else if (!isEmpty(shape)) {
    fillUnclipped(im, shape, color);
  }
}

void pxImageFilledRectangleBlend(pxImage& im, int x1, int y1, int x2, int y2, pxColor color, int opacity) {
  const Rect area = intersection({x1, y1, x2, y2}, pxImageGetClip(im));
  if (isEmpty(area)) return;
  if (im.isTrueColor() && isPlainColor(color)) {
    blendTrueColor(im, area, unpackColor(color), saturate<uint8_t>(opacity));
  } else {
    forEachPixel(area, [&](int x, int y) { pxImageBlendPixel(im, x, y, color, opacity); });
  }
}

}  // namespace kx
