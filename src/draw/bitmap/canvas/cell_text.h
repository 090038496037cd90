// Text in fixed-cell bitmap fonts. (x, y) is the top left corner of the first cell; the "Up" forms are turned
// a quarter turn anticlockwise about it.
#pragma once

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

struct pxFont {
  int32_t nchars;
  int32_t offset;       // the code of the first character
  int32_t w, h;         // the cell
  const uint8_t* data;  // w * h bytes for each character, row by row; non-zero is ink
  int32_t em = 0;       // the pixel size its glyphs were drawn at, 0 where not known
};

void pxImageChar(pxImage& im, const pxFont& font, int x, int y, int code, pxColor color);
void pxImageCharUp(pxImage& im, const pxFont& font, int x, int y, int code, pxColor color);

// UTF-8; a character of several bytes is drawn as a question mark.
void pxImageString(pxImage& im, const pxFont& font, int x, int y, const char* text, pxColor color);
void pxImageStringUp(pxImage& im, const pxFont& font, int x, int y, const char* text, pxColor color);

// Every unit is a character code. They answer the number of units.
int pxImageString16(pxImage& im, const pxFont& font, int x, int y, const uint16_t* text, pxColor color);
int pxImageStringUp16(pxImage& im, const pxFont& font, int x, int y, const uint16_t* text, pxColor color);

int strlen16(const uint16_t* text);

}  // namespace kx
