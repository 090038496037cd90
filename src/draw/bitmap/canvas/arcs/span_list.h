// One row of a shape, as it is whittled down by the boundaries of edge tables and then painted.
#pragma once

#include <algorithm>
#include <cstdint>

#include "draw/bitmap/canvas/arcs/edge_table.h"
#include "draw/bitmap/canvas/arcs/ellipse.h"
#include "draw/bitmap/canvas/canvas.h"
#include "runtime/memory.h"

namespace kx {

struct pxSpan {
  int x0, x1;
  bool solid;  // wholly covered; otherwise each column has a coverage
};

// What becomes of the coverage of a pixel that a boundary crosses.
enum class Weight : uint8_t {
  Inside,   // the boundary's coverage measures what is kept
  Outside,  // it measures what is removed
  Full,
  Unchanged
};

// Sorted spans without overlaps, within the columns first..last. The storage serves row after row.
class pxSpanList {
 public:
  pxSpanList(int first, int last);

  void clear() { spans_.clear(); }
  // Starts again as one solid span over all columns.
  void fill();
  // Removes the columns a..b.
  void cut(int a, int b);
  // Complements the list over all columns.
  void invert();

  // Removes what lies between lo and the run and between the run and hi, and weights the pixels of the run.
  // The run is moved dx columns to the right first. An empty run changes nothing.
  void combine(const pxEdgeRun& run, int lo, int hi, int dx, Weight weight);
  void keepRight(const pxEdgeRun& run, int dx = 0, Weight weight = Weight::Inside);
  void keepLeft(const pxEdgeRun& run, int dx = 0, Weight weight = Weight::Inside);
  // Keeps what the table's left and right boundary enclose in row y.
  void keepInside(const pxEdgeTable& table, int y, Weight weight = Weight::Inside);
  // Removes the inside of row y of an ellipse that is moved dx columns to the right.
  void cutEllipse(const pxEdgeTable& ellipse, int y, int dx = 0);

  // Paints column x at the canvas pixel (x + dx, row).
  void draw(pxImage& canvas, int dx, int row, pxColor color) const;

 private:
  // The index of the first span that starts at or after x, once a span across x is split there.
  size_t splitAt(int x);
  void weigh(pxSpan& span, const uint8_t* edge, Weight weight);

  int first_, last_;
  Vector<pxSpan> spans_, spare_;
  Vector<uint8_t> coverage_;  // by column, from first_
};

// Columns and rows of an edge table, ends included.
struct TableArea {
  int left, right, bottom, top;
};

// The part of the area that the clip rectangle shows when it is placed at the ellipse's centre.
TableArea visiblePart(const pxImage& canvas, const pxEllipse& centre, TableArea area);

// From the top down, starts each visible row of the area solid, lets shapeRow(list, y) shape it, and paints
// it.
template <class ShapeRow>
void paintRows(pxImage& canvas, const pxEllipse& centre, TableArea area, pxColor color, ShapeRow shapeRow) {
  area = visiblePart(canvas, centre, area);
  if (area.right < area.left) return;
  pxSpanList list(area.left, area.right);
  for (int y = area.top; y >= area.bottom; --y) {
    list.fill();
    shapeRow(list, y);
    list.draw(canvas, centre.cx, centre.cy - y, color);
  }
}

}  // namespace kx
