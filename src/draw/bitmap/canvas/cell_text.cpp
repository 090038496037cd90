/*
 * Stamps fixed-size glyph cells onto a canvas, setting one pixel for each non-zero font byte. Each
 * drawing function builds a short-lived writer holding the canvas, font, origin, colour and
 * direction, and makes one write on it. The string forms pass their characters one by one to the
 * single-code form, so the pen offset is the only state that changes along the text.
 */
#include "draw/bitmap/canvas/cell_text.h"

#include "draw/bitmap/canvas/pixels.h"
#include "kxsdk/utf8.h"

namespace kx {
namespace {

class CellWriter {
 public:
  CellWriter(pxImage& im, const pxFont& font, int x, int y, pxColor color, bool upwards)
      : im_(im), font_(font), x_(x), y_(y), color_(color), upwards_(upwards) {}

  void write(int code) {
    // Widened before the subtraction, so that no pair of code and offset overflows. With an offset
    // of 32, code 65 gives index 33.
    const int64_t index = int64_t{code} - font_.offset;
    if (index >= 0 && index < font_.nchars) drawCell(font_.data + index * font_.w * font_.h);
    // A code outside the font still moves the pen, leaving a blank cell.
    advance_ += font_.w;
  }

  void write(const char* text) {
    for (uint32_t length = 0; text && *text; text += length) {
      length = GetUtf8CharLength(text);
      // Without the unsigned step, a byte above 127 would become a negative code where char is
      // signed.
      write(length > 1 ? '?' : wrap<uint8_t>(*text));
    }
  }

  int write(const uint16_t* text) {
    const int length = strlen16(text);
    for (int i = 0; i < length; ++i) write(text[i]);
    return length;
  }

 private:
  void drawCell(const uint8_t* ink) {
    for (int64_t row = 0; row < font_.h; ++row) {
      for (int64_t along = advance_; along < advance_ + font_.w; ++along) {
        // The pointer moves on for blank pixels too, to keep pace with both loops.
        if (!*ink++) continue;
        // From origin (10, 50), row 2 and along 3 land on (13, 52) across, but on (12, 47)
        // upwards.
        pxImageSetPixel(im_, saturate<int32_t>(upwards_ ? x_ + row : x_ + along),
                        saturate<int32_t>(upwards_ ? y_ - along : y_ + row), color_);
      }
    }
  }

  pxImage& im_;
  const pxFont& font_;
  int x_, y_;
  pxColor color_;
  bool upwards_;
  int64_t advance_ = 0;
};

constexpr bool kAcross = false;
constexpr bool kUpwards = true;

}  // namespace

void pxImageChar(pxImage& im, const pxFont& font, int x, int y, int code, pxColor color) {
  CellWriter(im, font, x, y, color, kAcross).write(code);
}

void pxImageCharUp(pxImage& im, const pxFont& font, int x, int y, int code, pxColor color) {
  CellWriter(im, font, x, y, color, kUpwards).write(code);
}

void pxImageString(pxImage& im, const pxFont& font, int x, int y, const char* text, pxColor color) {
  CellWriter(im, font, x, y, color, kAcross).write(text);
}

void pxImageStringUp(pxImage& im, const pxFont& font, int x, int y, const char* text, pxColor color) {
  CellWriter(im, font, x, y, color, kUpwards).write(text);
}

int pxImageString16(pxImage& im, const pxFont& font, int x, int y, const uint16_t* text, pxColor color) {
  return CellWriter(im, font, x, y, color, kAcross).write(text);
}

int pxImageStringUp16(pxImage& im, const pxFont& font, int x, int y, const uint16_t* text, pxColor color) {
  return CellWriter(im, font, x, y, color, kUpwards).write(text);
}

int strlen16(const uint16_t* text) {
  int length = 0;
  while (text && text[length]) ++length;
  return length;
}

}  // namespace kx
