// Lines and outlines, in the canvas's thickness unless they say otherwise.
#pragma once

#include <span>

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

// Cuts the segment (a0, b0)-(a1, b1) to lo <= a <= hi. False when nothing of it is left.
bool clip_1d(int& a0, int& b0, int& a1, int& b1, int lo, int hi);
// Cuts the segment to the clip rectangle (edges included) as the line operations do before they draw it,
// which may take its ends off the exact line; false when nothing of it is left.
bool pxClipLine(const Rect& clip, int& x1, int& y1, int& x2, int& y2);

void pxImageLine(pxImage& im, int x1, int y1, int x2, int y2, pxColor color);
// Whether pxImageLine inks the pixel (x, y) when it draws the line `thickness` pixels wide in a plain colour,
// its ends inside the clip: the hit tests ask it for the pixels that the canvas shows.
bool pxImageLineInks(int x1, int y1, int x2, int y2, int thickness, int x, int y);
// The style entries that pxImageLine takes when it draws the line in pxStyled, its ends inside the clip: one
// for each step along it, from its end with the smaller coordinate along its longer axis, whose whole
// cross-section shows that entry.
uint64_t pxImageLineStyleEntries(int x1, int y1, int x2, int y2);
// As pxImageLineInks for pxImageLine in pxStyled, with its style made of `style` and at its entry `entry`
// when the line starts: the pixels of the steps whose entries lie in on runs.
bool pxImageStyledLineInks(int x1, int y1, int x2, int y2, int thickness, const pxStyleRuns& style,
                           uint64_t entry, int x, int y);
// Smooth on a true-colour canvas, an ordinary line on a palette canvas.
void pxImageAALine(pxImage& im, int x1, int y1, int x2, int y2, pxColor color);
// The line as a filled quadrilateral in AA_color. False, with nothing drawn, when it is too thin for that.
bool pxImageAALineThick(pxImage& im, int x1, int y1, int x2, int y2);
// As pxImageLineInks for pxImageAALine on a true-colour canvas, its ends inside the canvas: a line that
// pxImageAALineThick fills, and for a thinner one the pixels that pxImageLine inks, which it shares with the
// next.
bool pxImageAALineInks(int x1, int y1, int x2, int y2, int thickness, int x, int y);

// These two are always one pixel wide. The dashes are 3 pixels on, then alternately 4 off and 4 on.
void pxImageLineBlend(pxImage& im, int x1, int y1, int x2, int y2, pxColor color, int opacity);
void pxImageDashedLine(pxImage& im, int x1, int y1, int x2, int y2, pxColor color);

void pxImageRectangle(pxImage& im, int x1, int y1, int x2, int y2, pxColor color);
void pxImagePolygon(pxImage& im, std::span<const pxPoint> points, pxColor color);
// Whole degrees, growing from the positive x axis towards the bottom of the canvas.
void pxImageArc(pxImage& im, int cx, int cy, int w, int h, int start, int end, pxColor color);
void pxImageEllipse(pxImage& im, int cx, int cy, int w, int h, pxColor color);

}  // namespace kx
