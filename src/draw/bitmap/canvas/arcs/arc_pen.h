// How the direct arc routines put colour on the canvas.
#pragma once

#include "draw/bitmap/canvas/arcs/ellipse.h"
#include "draw/bitmap/canvas/canvas.h"

namespace kx {

// Covers [x1, x2 + 1) of row y; a pixel that is covered in part is weighted by that part.
void pxImageSpanAA(pxImage& canvas, double x1, double x2, int y, pxColor color);

// Draws in one colour at offsets from the centre of an ellipse, y downwards.
class ArcPen {
 public:
  ArcPen(pxImage& canvas, const pxEllipse& centre, pxColor color)
      : canvas_(canvas),
        cx_(centre.cx),
        cy_(centre.cy),
        color_(color == pxAntiAliased ? canvas.AA_color : color) {}

  void pixel(int x, int y, int transparency) const;
  // Whole pixels, from the integer part of x1 to that of x2.
  void solidSpan(double x1, double x2, int y) const;
  friend void ArcSpanAA(const ArcPen& pen, double x1, double x2, int y);

 private:
  pxImage& canvas_;
  int cx_, cy_;
  pxColor color_;
};

// pxImageSpanAA at offsets from the centre.
inline void ArcSpanAA(const ArcPen& pen, double x1, double x2, int y) {
  pxImageSpanAA(pen.canvas_, pen.cx_ + x1, pen.cx_ + x2, pen.cy_ + y, pen.color_);
}

// A share of 0..1 on the scale of transparencies.
constexpr int byteShare(double share) { return truncate32(share * kChannelMax); }

}  // namespace kx
