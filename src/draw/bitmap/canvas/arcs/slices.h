// The anti-aliased parts of a pie slice, as the bitmap device draws them. Odd sizes are drawn as the next
// even size, and colours may be special ones. Results are E00_OK or E00_MEM_ERROR.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "draw/bitmap/canvas/arcs/ellipse.h"
#include "draw/bitmap/canvas/color.h"
#include "runtime/result.h"

namespace kx {

struct pxImage;

// The top of a slice or of a ring segment; with a whole turn, the ellipse or the ring.
Result pxImageFilledSliceAA(pxImage& canvas, const pxRing& ring, pxAngles angles, pxColor color);

// The same without making the sizes even.
Result pxSliceSpansFill(pxImage& canvas, const pxRing& ring, pxAngles angles, pxColor color);

// The arcs, one pixel wide, and the two radii in the canvas's thickness and style.
Result pxImageSliceOutlineAA(pxImage& canvas, const pxRing& ring, pxAngles angles, pxColor color,
                             bool noRadii);
// The rim of a whole ellipse in a line `thickness` pixels wide: the band a pixel wide just inside the ellipse
// that pxImageSliceOutlineAA paints, and for a wider line a band as wide about the middle of that one.
Result pxImageEllipseRimAA(pxImage& canvas, const pxEllipse& ellipse, int thickness, pxColor color);
// The style entry, counted from the first that it takes, that pxImageEllipseRimAA takes in pxStyled at the
// canvas pixel (x, y) within the clip: it paints its band row by row from the top, each row from the left,
// and each pixel that the band covers at all takes the next entry. None for a pixel that it does not paint.
std::optional<uint64_t> pxEllipseOutlineAAStyleEntry(const Rect& clip, const pxEllipse& ellipse,
                                                     int thickness, int x, int y);

// The pixels that one radius crosses between the hole and the rim.
Result pxImageSliceRadiusAA(pxImage& canvas, const pxRing& ring, int angle, pxColor color);

// The flat side that a cut along the radius at the angle shows. Depths run up and to the right.
struct pxSliceFace {
  pxRing ring;
  int angle = 0;
  pxDepth depth;
};

void pxImageSliceFaceAA(pxImage& canvas, const pxSliceFace& face, pxColor color);
Result pxSliceFaceFill(pxImage& canvas, const pxSliceFace& face, pxColor color);
void pxImageSliceFaceOutline(pxImage& canvas, const pxSliceFace& face, pxColor color);
// Whether pxSliceFaceFill paints the canvas pixel within the clip: every pixel that the face covers at all.
bool pxSliceFaceFillPaints(const Rect& clip, const pxSliceFace& face, Point pixel);
// The corners that pxImageSliceFaceOutline goes round, from the inner end of the near edge, with lines of the
// canvas's thickness and style, and the clip within which it draws them; none for a face that is not drawn.
struct pxSliceFaceOutline {
  std::array<Point, 4> corners;
  Rect clip;
};
std::optional<pxSliceFaceOutline> pxSliceFaceOutlineOf(const pxSliceFace& face);
// In canvas pixels; all 0 for a face that is not drawn.
Rect pxSliceFaceBounds(const pxSliceFace& face);

// The curved band between a rim and its far copy. Depths run up and to the right.
struct pxSliceCrust {
  pxEllipse ellipse;
  pxAngles angles;
  pxDepth depth;
  // The rim word of a crust record. Set: the outer rim, whose band shows outside the ellipse from 315 to 135
  // degrees. Clear: the rim of the hole, whose wall shows inside it from 135 to 315.
  bool rim = true;
};

Result pxImageSliceCrustAA(pxImage& canvas, const pxSliceCrust& crust, pxColor color);
// The two end edges and the far rim.
void pxImageSliceCrustOutline(pxImage& canvas, const pxSliceCrust& crust, pxColor color);
// The pixels of the near rim alone, between the angles and on the half where the band shows.
Result pxImageSliceSweptCrustAA(pxImage& canvas, const pxSliceCrust& crust, pxColor color);

}  // namespace kx
