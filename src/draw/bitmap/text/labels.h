// What the labels, the paragraphs and the RGBA text call share.
#pragma once

#include "draw/bitmap/device.h"
#include "draw/bitmap/text/freetype.h"

namespace kx {

inline bool isStacked(const FontInst& font) { return (font.orientation & KX_TEXT_STACKED) != 0; }
inline DrawTarget targetOf(const BitmapDevice& device) { return {device.canvasKind, device.canvas}; }

// Text in the cells of a built-in font, (x, y) being the first cell's top left corner, on the device's
// drawing target; upwards turns it a quarter turn anticlockwise about that corner.
void drawCells(BitmapDevice& device, const void* font, int x, int y, const char* text, pxColor color,
               bool upwards);

// A font's shadow: its colour on the drawing target, and its offset in pixels.
pxColor shadowColorOf(const BitmapDevice& device, const FontInst& font);
Point shadowOffsetOf(DrawEnv& env, const FontInst& font);

// Draws the lines of a label laid out in a pixel rectangle; the placement, when given, supplies anchor,
// rectangle and wrap word. Answers 0 or the first failure.
Result bmpDrawLabelText(DrawEnv& env, BitmapDevice& device, const FontInst& font, const Rect& given,
                        const char* text, const LabelPlacement* placement);

}  // namespace kx
