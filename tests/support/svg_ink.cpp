/*
 * Measures with cairo where the ink of an SVG text's lines falls, and exports graphs as SVG to
 * measure. boxesOf takes each line's ink extents from the text's origin and turns the corners by
 * matrixOf; boundsOf then reduces such boxes to one upright rectangle.
 */
#include "support/svg_ink.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "support/device_pictures.h"

namespace kx::test {

InkBounds boundsOf(const std::vector<LineBox>& boxes) {
  // Inside out, so that the first corner replaces all four; with no boxes the bounds stay
  // infinite.
  InkBounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const LineBox& box : boxes)
    for (const Corner c : box.corners) {
      b.left = std::min(b.left, c.x), b.right = std::max(b.right, c.x);
      b.top = std::min(b.top, c.y), b.bottom = std::max(b.bottom, c.y);
    }
  return b;
}

Matrix matrixOf(const SvgElement& text) {
  if (!text.has("transform")) return {1, 0, 0, 1, text.number("x"), text.number("y")};
  Matrix m{};
  const std::string transform = text["transform"];
  // Reads numbers parted by spaces only: with commas sscanf stops after the first and the check
  // below fails.
  const int read = std::sscanf(transform.c_str(), "matrix(%lf %lf %lf %lf %lf %lf)", &m[0], &m[1], &m[2],
                               &m[3], &m[4], &m[5]);
  EXPECT_EQ(read, 6) << transform;
  return m;
}

InkMeter::InkMeter()
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), cairo_(cairo_create(surface_)) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cairo_, options);
  cairo_font_options_destroy(options);
}

InkMeter::~InkMeter() {
  cairo_destroy(cairo_);
  cairo_surface_destroy(surface_);
}

std::vector<LineBox> InkMeter::boxesOf(const SvgElement& text) {
  const double size = text.number("font-size");
  cairo_select_font_face(cairo_, text["font-family"].c_str(),
                         text["font-style"] == "italic" ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         text["font-weight"] == "bold" ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo_, size);
  const Matrix m = matrixOf(text);
  std::vector<LineBox> boxes;
  std::istringstream lines(text.text);
  std::string line;
  for (int i = 0; std::getline(lines, line); ++i) {
    cairo_text_extents_t ink{};
    cairo_text_extents(cairo_, line.c_str(), &ink);
    // A blank line gives no box but still counts in i: in "A", "", "B" at size 10, B is moved down
    // by 20.
    if (ink.width <= 0 || ink.height <= 0) continue;
    const double left = ink.x_bearing, right = left + ink.width;
    const double top = ink.y_bearing + i * size, bottom = top + ink.height;
    LineBox box{line, {}};
    const Corner local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    // x is a*x + c*y + e and y is b*x + d*y + f: under {0, -1, 1, 0, 50, 80} the corner (3, -7)
    // lands at (43, 77).
    for (int c = 0; c < 4; ++c)
      box.corners[c] = {m[0] * local[c].x + m[2] * local[c].y + m[4],
                        m[1] * local[c].x + m[3] * local[c].y + m[5]};
    boxes.push_back(box);
  }
  return boxes;
}

std::string svgExportText(GraphPtr graph, int width, int height) {
  const Bytes file = deviceFile(graph, PictureDevice::svg, width, height);
  return {file.begin(), file.end()};
}

SvgDocument svgExport(GraphPtr graph, int width, int height) {
  return SvgDocument(svgExportText(graph, width, height));
}

}  // namespace kx::test
