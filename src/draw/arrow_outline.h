// The corners of a block arrow, which the arrow figure draws and an annotation's bounds enclose.
#pragma once

#include "kxsdk/base.h"

namespace kx {

struct ArrowShape {
  double headLength;     // From the tip back to the middle of the head's base.
  double headHalfWidth;  // Of the head's base.
  double neckLength;     // From the head's base towards the tail, to where the shaft meets the head.
  double neckHalfWidth;  // Of the shaft where it meets the head.
  double notchDepth;     // From the tail towards the tip, of the notch's middle.
  double tailHalfWidth;  // Of the shaft at the tail.
};

// Virtual units, each corner rounded before the next is found from it. "Right" is on the right hand of one
// who looks from the tip to the tail.
struct ArrowOutline {
  Point16 tip, base, headRight, headLeft, neck, neckRight, neckLeft, tailRight, tailLeft, notch;
};

ArrowOutline arrowOutline(Point16 tail, Point16 tip, const ArrowShape& shape);

}  // namespace kx
