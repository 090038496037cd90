// How the bitmap device ends a line two pixels wide or more, by the cap of its end style.
#pragma once

#include <span>

#include "draw/bitmap/canvas/fills.h"
#include "kxsdk/geometry.h"

namespace kx {

// The ends that the device strokes the line between, and whether it puts a disc as wide as the line about
// each: a round end is such a disc from three pixels wide on, and a square end takes the line on by half its
// width at each end. A flat end, or a line a pixel wide, is stroked between its own ends.
struct BitmapLineEnds {
  Point from, to;
  bool discs = false;
};
BitmapLineEnds bmpLineEnds(Point from, Point to, int width, int cap);

// Whether the disc that the device puts about an end of a line `width` pixels wide inks the pixel, on a
// canvas `lines` rows high.
bool bmpEndDiscInks(Point end, int width, int lines, Point pixel);
// The same for a dashed line drawn within the pixels `within`, whose style stands at `entry` when the disc is
// filled: the device fills the disc of the line's first end, then that of its last, before the line between
// them, in the one style.
pxStyledFill bmpEndDiscInks(Point end, int width, int lines, const Rect& within, const pxStyleRuns& style,
                            uint64_t entry, Point pixel);

// Whether a solid polyline `width` pixels wide fills its joins, which its segments' square-cut ends leave
// open on the outside of each bend: mitres from two pixels wide on, whose tips reach well past the line,
// round joins and bevels from three, as round ends.
bool bmpFillsJoins(int width, int join);
// Fills those joins at the polyline's inner vertices, by the join of its end style: a disc as wide as the
// line for a round join, the wedge between its segments' outer corners for a bevel, and that wedge taken on
// to the mitre's tip for a mitre up to ten widths long.
void bmpFillJoins(pxImage& canvas, std::span<const pxPoint> points, int width, int join, pxColor color);
// Whether one of those joins inks the pixel, inside the canvas: the hit tests ask it.
bool bmpJoinsInk(std::span<const pxPoint> points, int width, int join, Point pixel);

}  // namespace kx
