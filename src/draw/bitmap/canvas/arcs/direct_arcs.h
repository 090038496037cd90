// Arcs, pies, rings and walls drawn straight from the walk along the rim, without edge tables or allocation.
// Odd sizes are drawn as the next even size; the centre lies at the top left corner of pixel (cx, cy).
// A ring's `percent` is the outer share of the radius that it keeps.
#pragma once

#include "draw/bitmap/canvas/arcs/ellipse.h"
#include "draw/bitmap/canvas/color.h"

namespace kx {

struct pxImage;

// The rim pixels, opaque; with bandOnly just those in the band along the depth. Nothing when depth.dy is 0.
void pxImageArcOutline(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, pxDepth depth,
                       bool bandOnly, pxColor color);

// One opaque pixel in each row from the hole to the rim. Nothing for a level spoke.
void pxImageArcSpoke(pxImage& canvas, const pxEllipse& ellipse, int angle, int16_t percent, pxColor color);

// A pie, or for a percent of 1 to 99 a ring segment.
void pxImageFilledArcAA(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, int16_t percent,
                        pxColor color);

// Nothing when the hole is higher than 2,510 pixels.
void pxImageRingArcAA(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, int16_t percent,
                      pxColor color);

// A whole ring or ellipse in colour 100.
void pxImageRingAA(pxImage& canvas, const pxEllipse& ellipse, int16_t percent);

// The wall between an arc and its far copy: with `band` outside the ellipse, otherwise the plain one inside
// it. Nothing when depth.dy is 0 or the two together are higher than 2,500 pixels.
void pxImageArcDepthAA(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, pxDepth depth, bool band,
                       pxColor color);
void pxImageArcDepthPlainAA(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, pxDepth depth,
                            pxColor color);

}  // namespace kx
