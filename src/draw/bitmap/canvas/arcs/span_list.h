// One row of a shape, as it is whittled down by the boundaries of edge tables and then painted.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "draw/bitmap/canvas/arcs/edge_table.h"
#include "draw/bitmap/canvas/arcs/ellipse.h"
#include "draw/bitmap/canvas/canvas.h"
#include "runtime/memory.h"

namespace kx {

// The coverage of one column of a span that is not solid.
using pxSpanPixel = uint8_t;

struct pxSpan {
  int x0, x1;
  bool solid;  // wholly covered; otherwise each column has a coverage
};

constexpr pxSpan pxSpanNewSolid(int x0, int x1) { return {x0, x1, true}; }

// What becomes of the coverage of a pixel that a boundary crosses.
enum class Weight : uint8_t {
  Inside,   // the boundary's coverage measures what is kept
  Outside,  // it measures what is removed
  Full,
  Unchanged
};

// Sorted spans without overlaps, within the columns first..last. The storage serves row after row.
struct pxSpanList {
  pxSpanList(int firstColumn, int lastColumn);

  int first, last;
  Vector<pxSpan> spans, spare;
  Vector<pxSpanPixel> coverage;  // by column, from first
};

// Leaves the list empty.
inline void pxSpanListFree(pxSpanList& list) { list.spans.clear(); }
// Starts the row again as one solid span over all columns.
inline void pxSpanListStart(pxSpanList& list) {
  pxSpanListFree(list);
  list.spans.push_back(pxSpanNewSolid(list.first, list.last));
}
// Removes the columns a..b.
void pxSpanListCut(pxSpanList& list, int a, int b);
// Complements the list inside the columns a..b; the spans outside them stay as they are.
void pxSpanListInvert(pxSpanList& list, int a, int b);

// Removes what lies between lo and the run of the table's row y on the side, and between the run and hi, and
// weights the pixels of the run. The run is moved shift columns to the left first. An empty run changes
// nothing. E00_INVALID_PARAMETER for a row outside the table, whose list is left as it was: the boundary
// does not reach that row.
Result pxSpanListCombine(pxSpanList& list, const pxEdgeTable& table, Side side, int y, int lo, int hi,
                         int shift, Weight weight);
// What lies right of a left boundary, and left of a right one. E00_INVALID_PARAMETER as pxSpanListCombine.
Result pxSpanListKeepRight(pxSpanList& list, const pxEdgeTable& table, Side side, int y, int shift = 0,
                           Weight weight = Weight::Inside);
Result pxSpanListKeepLeft(pxSpanList& list, const pxEdgeTable& table, Side side, int y, int shift = 0,
                          Weight weight = Weight::Inside);
// Keeps what the table's left and right boundary enclose in row y.
void keepInside(pxSpanList& list, const pxEdgeTable& table, int y, Weight weight = Weight::Inside);
// Removes the inside of row y of an ellipse that is moved dx columns to the right.
void cutEllipse(pxSpanList& list, const pxEdgeTable& ellipse, int y, int dx = 0);

// Paints column x at the canvas pixel (x + dx, row).
void pxSpanListDraw(pxImage& canvas, const pxSpanList& list, int dx, int row, pxColor color);

// Columns and rows of an edge table, ends included.
struct TableArea {
  int left, right, bottom, top;
};

// The part of the area that the clip rectangle shows when it is placed at the ellipse's centre.
TableArea visiblePart(const Rect& clip, const pxEllipse& centre, TableArea area);

// From the top down, starts each row of the area that the clip shows solid, lets shapeRow(list, y) shape
// it, and hands it to visitRow(list, canvas row), which answers whether to go on.
template <class ShapeRow, class VisitRow>
void shapeRows(const Rect& clip, const pxEllipse& centre, TableArea area, ShapeRow shapeRow,
               VisitRow visitRow) {
  area = visiblePart(clip, centre, area);
  if (area.right < area.left) return;
  pxSpanList list(area.left, area.right);
  for (int y = area.top; y >= area.bottom; --y) {
    pxSpanListStart(list);
    shapeRow(list, y);
    if (!visitRow(std::as_const(list), centre.cy - y)) return;
  }
}

// The same, painting each row.
template <class ShapeRow>
void paintRows(pxImage& canvas, const pxEllipse& centre, TableArea area, pxColor color, ShapeRow shapeRow) {
  shapeRows(pxImageGetClip(canvas), centre, area, shapeRow, [&](const pxSpanList& list, int row) {
    pxSpanListDraw(canvas, list, centre.cx, row, color);
    return true;
  });
}

// How many pixels pxSpanListDraw paints of the row's columns left of the column, and whether it paints that
// column: every column of a solid span and each other one that the shape covers at all.
struct pxSpanListPainted {
  uint64_t before;
  bool at;
};
pxSpanListPainted pxSpanListPaintedTo(const pxSpanList& list, int column);

}  // namespace kx
