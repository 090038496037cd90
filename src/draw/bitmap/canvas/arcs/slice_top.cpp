#include <algorithm>

#include "draw/bitmap/canvas/arcs/slice_edges.h"
#include "draw/bitmap/canvas/arcs/slices.h"
#include "draw/bitmap/canvas/lines.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// What a band one pixel wide takes of an ellipse's width and of its height.
constexpr int kBand = 2;
constexpr int kSmallestOutlined = 4;

pxEllipse grown(const pxEllipse& ellipse, int by) {
  return ellipse.resized(ellipse.width + by, ellipse.height + by);
}

// Hands what shapeRow leaves of the ring's rows that the clip shows to visitRow, as shapeRows does.
template <class ShapeRow, class VisitRow>
void shapeRing(const Rect& clip, const pxRing& ring, ShapeRow shapeRow, VisitRow visitRow) {
  const pxEdgeTable outer = pxEdgeTableEllipse(ring.outer.width, ring.outer.height);
  const pxEdgeTable hole =
      ring.hasHole() ? pxEdgeTableEllipse(ring.innerWidth, ring.innerHeight) : pxEdgeTable();
  shapeRows(
      clip, ring.outer, areaOf(ring.outer, outer),
      [&](pxSpanList& list, int y) {
        shapeRow(list, y);
        keepInside(list, outer, y);
        cutEllipse(list, hole, y);
      },
      visitRow);
}

// Paints what shapeRow leaves of the ring's rows.
template <class ShapeRow>
void paintRing(pxImage& canvas, const pxRing& ring, pxColor color, ShapeRow shapeRow) {
  shapeRing(pxImageGetClip(canvas), ring, shapeRow, [&](const pxSpanList& list, int row) {
    pxSpanListDraw(canvas, list, ring.outer.cx, row, color);
    return true;
  });
}

// The band a line `thickness` pixels wide takes about the rim: a pixel wide just inside the ellipse, and a
// wider one as many pixels across about the middle of that, a pixel further out on each side for each two
// pixels of width, so that a line of an even width is as wide inside the ellipse as out of it and the sizes
// stay even.
pxRing bandOf(const pxEllipse& ellipse, int thickness = 1) {
  const int across = std::max(thickness, 1);
  const pxEllipse outer = grown(ellipse, across / 2 * kBand);
  return {outer, outer.width - across * kBand, outer.height - across * kBand};
}

// The band just inside the ellipse.
Result fillBand(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, pxColor color) {
  return pxSliceSpansFill(canvas, bandOf(ellipse), angles, color);
}

// From the band around the hole, or from the centre, to the band along the rim.
void drawRadius(pxImage& canvas, const pxRing& ring, int angle, pxColor color) {
  const auto pixelOn = [&](const pxEllipse& ellipse) {
    return canvasPixel(ellipse, pxEllipsePointAt(ellipse.width, ellipse.height, angle));
  };
  const Point from =
      ring.hasHole() ? pixelOn(grown(ring.hole(), kBand)) : Point{ring.outer.cx, ring.outer.cy};
  const Point to = pixelOn(grown(ring.outer, -kBand));
  pxImageLine(canvas, from.x, from.y, to.x, to.y, color);
}

}  // namespace

Result pxSliceSpansFill(pxImage& canvas, const pxRing& ring, pxAngles angles, pxColor color) try {
  if (!ring.outer.isDrawable() || angles.isEmpty()) return E00_OK;
  const SliceRadii radii(ring.outer, angles);
  paintRing(canvas, ring, color, [&](pxSpanList& list, int y) { radii.clip(list, y); });
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

Result pxImageFilledSliceAA(pxImage& canvas, const pxRing& ring, pxAngles angles, pxColor color) {
  return pxSliceSpansFill(canvas, ring.evened(), angles, color);
}

Result pxImageSliceOutlineAA(pxImage& canvas, const pxRing& ring, pxAngles angles, pxColor color,
                             bool noRadii) {
  const pxRing even = ring.evened();
  const pxEllipse& outer = even.outer;
  if (!outer.isDrawable() || outer.width < kSmallestOutlined || outer.height < kSmallestOutlined)
    return E00_OK;

  const Result outerBand = fillBand(canvas, outer, angles, color);
  if (!noRadii && angles.sweep() != kFullTurn) {
    drawRadius(canvas, even, angles.start, color);
    drawRadius(canvas, even, angles.end, color);
  }
  if (outerBand != E00_OK || !even.hasHole()) return outerBand;
  const pxEllipse inner = grown(even.hole(), kBand);
  return inner.width < outer.width && inner.height < outer.height ? fillBand(canvas, inner, angles, color)
                                                                  : outerBand;
}

Result pxImageEllipseRimAA(pxImage& canvas, const pxEllipse& ellipse, int thickness, pxColor color) {
  const pxEllipse outer = ellipse.evened();
  if (!outer.isDrawable() || outer.width < kSmallestOutlined || outer.height < kSmallestOutlined)
    return E00_OK;
  return pxSliceSpansFill(canvas, bandOf(outer, thickness), pxAngles{}, color);
}

std::optional<uint64_t> pxEllipseOutlineAAStyleEntry(const Rect& clip, const pxEllipse& ellipse,
                                                     int thickness, int x, int y) try {
  const pxEllipse outer = ellipse.evened();
  if (!outer.isDrawable() || outer.width < kSmallestOutlined || outer.height < kSmallestOutlined)
    return std::nullopt;
  const pxRing band = bandOf(outer, thickness);
  if (!band.outer.isDrawable() || x < clip.left || x > clip.right || y < clip.top || y > clip.bottom)
    return std::nullopt;
  uint64_t before = 0;
  std::optional<uint64_t> entry;
  shapeRing(
      clip, band, [](pxSpanList&, int) {},
      [&](const pxSpanList& list, int row) {
        const int column = row < y ? list.last + 1 : saturate<int>(int64_t{x} - band.outer.cx);
        const pxSpanListPainted painted = pxSpanListPaintedTo(list, column);
        before += painted.before;
        if (row < y) return true;
        if (painted.at) entry = before;
        return false;
      });
  return entry;
} catch (const std::bad_alloc&) {
  return std::nullopt;
}

Result pxImageSliceRadiusAA(pxImage& canvas, const pxRing& ring, int angle, pxColor color) try {
  const pxRing even = ring.evened();
  if (!even.outer.isDrawable()) return E00_OK;
  const pxEdgeTable radius = pxEdgeTableRadius(even.outer.width, even.outer.height, angle, Side::Left);
  paintRing(canvas, even, color, [&](pxSpanList& list, int y) {
    const pxEdgeRun run = radius.run(Side::Left, y);
    if (run.isEmpty()) pxSpanListFree(list);
    pxSpanListCombine(list, radius, Side::Left, y, -kMaxArcSize, kMaxArcSize, 0, Weight::Full);
  });
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
