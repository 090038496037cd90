// The ink of an SVG export's texts, measured as a renderer inks them: cairo's own text extents, unhinted,
// in the face, style and size each text names, turned by its transform, as the SVG writer measures.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/svg_document.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace kx::test {

struct Corner {
  double x, y;
};

// One line of a text as it is inked: a rectangle, turned with its text, corners in order round it.
struct LineBox {
  std::string text;
  std::array<Corner, 4> corners;
};

// The upright bounds of boxes: what they cover across the picture and down it.
struct InkBounds {
  double left, top, right, bottom;
};
InkBounds boundsOf(const std::vector<LineBox>& boxes);

// The entries a, b, c, d, e, f of an SVG matrix.
using Matrix = std::array<double, 6>;

// A text's transform, or the move to its x and y where it has none.
Matrix matrixOf(const SvgElement& text);

class InkMeter {
 public:
  InkMeter();
  ~InkMeter();
  InkMeter(const InkMeter&) = delete;
  InkMeter& operator=(const InkMeter&) = delete;

  // The boxes of the text's lines that ink something; the second line and each after it one em lower.
  std::vector<LineBox> boxesOf(const SvgElement& text);

 private:
  cairo_surface_t* surface_;
  cairo_t* cairo_;
};

// The graph's SVG export at the size, as a host exports it.
std::string svgExportText(GraphPtr graph, int width, int height);
SvgDocument svgExport(GraphPtr graph, int width, int height);

}  // namespace kx::test
