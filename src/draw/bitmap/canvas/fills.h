// Filled polygons (by the even-odd rule) and arcs, and two-colour gradients. Rectangles are in spans.h.
#pragma once

#include <span>

#include "draw/bitmap/canvas/canvas.h"
#include "draw/bitmap/canvas/polygon_scanner.h"

namespace kx {

void pxImageFilledPolygon(pxImage& im, std::span<const pxPoint> points, pxColor color);
// As pxImageFilledPolygon, scanned across columns or rows: each span runs from edge to edge, ends included.
void pxImageFilledPolygonByAxis(pxImage& im, std::span<const pxPoint> points, pxColor color, ScanAxis axis);
// With a smooth outline, unless the colour is pxTiled or pxFilled.
void pxImageFilledPolygonAA(pxImage& im, std::span<const pxPoint> points, pxColor color);
void pxImageFilledPolygonBlend(pxImage& im, std::span<const pxPoint> points, pxColor color, int opacity);
// The same three for a polygon of several closed contours, filled together: contour i ends before point
// contourEnds[i].
void pxImageFilledContours(pxImage& im, std::span<const pxPoint> points, std::span<const size_t> contourEnds,
                           pxColor color);
void pxImageFilledContoursAA(pxImage& im, std::span<const pxPoint> points,
                             std::span<const size_t> contourEnds, pxColor color);
void pxImageFilledContoursBlend(pxImage& im, std::span<const pxPoint> points,
                                std::span<const size_t> contourEnds, pxColor color, int opacity);
// Each span is a pxImageLine, so the thickness applies.
void pxImageFilledPolygonByLines(pxImage& im, std::span<const pxPoint> points, pxColor color);
// A pie slice, with the angles of pxImageArc.
void pxImageFilledArc(pxImage& im, int cx, int cy, int w, int h, int start, int end, pxColor color);
// Whether pxImageFilledArc inks the pixel (x, y) in a plain colour on a canvas `lines` rows high, the slice
// inside the clip.
bool pxImageFilledArcInks(int cx, int cy, int w, int h, int start, int end, int lines, int x, int y);
// As pxImageFilledArcInks for pxImageFilledArc in pxStyled, its style made of `style` and at its entry
// `entry` when the fill starts, under the clip rectangle `clip`: whether the pixel is inked by an entry of an
// on run, and the entry that the next drawing starts at. Every chord's triangle takes an entry for each pixel
// of its spans inside the clip, row by row from the top and left to right, where it fills pixels that another
// has filled too.
struct pxStyledFill {
  bool inked;
  uint64_t next;
};
pxStyledFill pxImageStyledFilledArcInks(int cx, int cy, int w, int h, int start, int end, int lines,
                                        const Rect& clip, const pxStyleRuns& style, uint64_t entry, int x,
                                        int y);

// The angle is 0 (`from` at the left), 90 (at the top), 180 or 270; any other counts as 90.
void pxImageGradientPolygon(pxImage& im, std::span<const pxPoint> points, RGB16 from, RGB16 to, int angle);
// The direction is a gradient direction code. The first writes true-colour rows and does not clip; for a
// palette canvas it is `stepped`, changing colour about 32 times. It runs the four slanting codes from
// corner to corner; the second takes them as code 7, from the top.
void pxImageGradientRect(PixelRows& rows, int x1, int y1, int x2, int y2, RGB16 from, RGB16 to, int direction,
                         bool stepped = false);
void pxImageFilledRectangleGradient(pxImage& im, int x1, int y1, int x2, int y2, RGB16 from, RGB16 to,
                                    int direction);

}  // namespace kx
