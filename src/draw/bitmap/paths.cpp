/*
 * Draws, clips by and hit-tests paths, each of which is first flattened into straight pieces
 * within the same tolerance. Drawing and clipping round the flat points to whole pixels in a
 * CanvasPath, while the hit test measures against the unrounded ones. Drawing then goes through
 * paintShape like any other shape. A clip path leaves a mask and a copy of the canvas on the
 * device, and the clip takes effect only when bmpLiftClipPath puts the outside pixels back.
 */
#include "draw/bitmap/paths.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/canvas/polygon_scanner.h"
#include "draw/bitmap/colours.h"
#include "draw/bitmap/paint.h"
#include "draw/generic/path_flattening.h"
#include "draw/generic/scratch_array.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"

namespace kx {
namespace {

// How far, in pixels, a flattened arc or curve may stray from the exact one.
constexpr double kTolerance = 0.25;
// Far enough outside any canvas that the rasterisers' arithmetic keeps its range.
constexpr double kFarthestPixel = 1 << 22;

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. The clamp comes before the
// cast, since a double beyond the range of int has no defined conversion.
int pixelOf(double value) {
  return static_cast<int>(std::floor(std::clamp(value, -kFarthestPixel, kFarthestPixel) + 0.5));
}

// A path in whole pixels, as the canvas's rasterisers take it.
struct CanvasPath {
  Vector<pxPoint> points;
  // Each end is one past the piece's last point, counted over all the points: ends of 4 and 7 make
  // the second piece points 4 to 6.
  Vector<size_t> ends;  // of each piece
  Vector<bool> closed;

  explicit CanvasPath(const FlatPath& flat) {
    points.reserve(flat.points.size());
    // Points that round to the same pixel are all kept, because the ends copied below count the
    // flat path's points.
    for (const fPoint2D& point : flat.points) points.push_back({pixelOf(point.x), pixelOf(point.y)});
    for (const FlatPath::Piece& piece : flat.pieces) {
      ends.push_back(piece.end);
      closed.push_back(piece.closed);
    }
  }
  std::span<const pxPoint> piece(size_t index) const {
    const size_t begin = index == 0 ? 0 : ends[index - 1];
    return std::span<const pxPoint>(points).subspan(begin, ends[index] - begin);
  }
};

// Holds the path by reference, so the CanvasPath must outlive the shape.
class PathShape final : public ShapeOps {
 public:
  PathShape(const CanvasPath& path, bool antialias) : path_(path), antialias_(antialias) {}

  Rect bounds() const override { return bmpPolygonBounds(path_.points); }
  void fill(pxImage& canvas, pxColor color) const override {
    if (antialias_) {
      pxImageFilledContoursAA(canvas, path_.points, path_.ends, color);
    } else {
      pxImageFilledContours(canvas, path_.points, path_.ends, color);
    }
  }
  // The mixed fill has no smooth form here: a translucent area goes this way whether or not the
  // device smooths.
  void blend(pxImage& canvas, pxColor color, int opacity) const override {
    pxImageFilledContoursBlend(canvas, path_.points, path_.ends, color, opacity);
  }
  // A dash pattern runs on from one piece to the next, as along a polyline.
  void outline(pxImage& canvas, pxColor color) const override {
    for (size_t i = 0; i < path_.ends.size(); ++i) {
      const std::span<const pxPoint> points = path_.piece(i);
      // Joins neighbouring points, so an open piece of a single point draws nothing.
      for (size_t k = 1; k < points.size(); ++k) {
        pxImageLine(canvas, points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, color);
      }
      if (path_.closed[i])
        pxImageLine(canvas, points.back().x, points.back().y, points[0].x, points[0].y, color);
    }
  }

 private:
  const CanvasPath& path_;
  bool antialias_;
};

}  // namespace

// Running out of memory throws from here; bmpDrawPath turns that into E00_MEM_ERROR, and any other
// caller has to expect it.
Result bmpPaintPath(DrawEnv* env, const AreaInst* area, const LineInst* line,
                    std::span<const PathElement> path, uint16_t object) {
  const Primitive primitive = bmpBeginPrimitive(env, area, line, object);
  if (!primitive) return primitive.answer;
  const CanvasPath pixels(flattenPath(path, kTolerance));
  if (pixels.ends.empty()) return E00_OK;
  paintShape(*env, primitive, area, line, PathShape(pixels, primitive.device->antialias != 0));
  return E00_OK;
}

// The canvas must still have the size and pixel depth it had when the path was set, as the saved
// copies are indexed by its present ones. An empty mask means no path clip, so a second call
// restores nothing.
void bmpLiftClipPath(BitmapDevice& device) {
  pxImage* canvas = device.raster();
  if (canvas && !device.clipMask.empty()) {
    const size_t pixelBytes = static_cast<size_t>(canvas->bytesPerPixel());
    const size_t width = static_cast<size_t>(canvas->sx);
    for (int y = 0; y < canvas->sy; ++y) {
      uint8_t* row = canvas->pixels[y];
      // The mask has a byte for each pixel and the backdrop a whole pixel: on a canvas 100 wide
      // with 4 bytes a pixel, row 2 starts at 200 in the mask and at 800 in the backdrop.
      const uint8_t* before = device.clipBackdrop.data() + y * width * pixelBytes;
      const uint8_t* inside = device.clipMask.data() + y * width;
      for (size_t x = 0; x < width; ++x) {
        if (!inside[x]) std::memcpy(row + x * pixelBytes, before + x * pixelBytes, pixelBytes);
      }
    }
  }
  device.clipBackdrop = {};
  device.clipMask = {};
}

KxResult bmpDrawPath(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                     const PathElement* elements, uint16_t object, int16_t, int16_t) try {
  return bmpPaintPath(env, area, line, passedSpan(elements, count), object);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// The canvas has only a clip rectangle, so a path clips by keeping the canvas as it is: when the clip is
// lifted, every pixel outside the path gets its colour back.
KxResult bmpSetClipPath(DrawEnv* env, uint16_t count, const PathElement* elements) try {
  const std::span<const PathElement> path = passedSpan(elements, count);
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  pxImage* canvas = device->raster();
  if (!canvas) return E00_OK;
  // The earlier path is lifted before the canvas is copied below; otherwise what was painted
  // outside it would be saved as backdrop and stay.
  bmpLiftClipPath(*device);
  // The clip's edges are inclusive, hence the ones taken off. This also runs when no elements are
  // passed, which leaves the whole canvas open.
  pxImageSetClip(*canvas, 0, 0, canvas->sx - 1, canvas->sy - 1);
  if (path.empty()) return E00_OK;
  const CanvasPath pixels(flattenPath(path, kTolerance));
  const size_t width = static_cast<size_t>(canvas->sx), height = static_cast<size_t>(canvas->sy);
  // Starts with every pixel outside. A path that flattens to no pieces leaves it so, and then all
  // drawing under the clip is undone on lifting.
  Vector<uint8_t> mask(width * height, 0);
  PolygonScanner scanner(*canvas, pixels.points, pixels.ends, VertexRule::Halves, CrossingRule::HalfUp);
  for (int y = scanner.firstLine(); y <= scanner.lastLine() && !pixels.ends.empty(); ++y) {
    scanner.forEachSpan(y, [&](int from, int to) {
      // Spans include both ends and may reach past the canvas: at 100 wide, -5 to 120 is cut to 0
      // to 99, while 110 to 120 ends up with its left beyond its right and is skipped.
      const int left = std::max(from, 0), right = std::min(to, canvas->sx - 1);
      if (left <= right) std::fill_n(mask.data() + y * width + left, right - left + 1, uint8_t{1});
    });
  }
  // Copies the canvas in one run from its first row, which relies on the rows lying one after
  // another without gaps.
  const uint8_t* first = canvas->pixels[0];
  Vector<uint8_t> backdrop(first, first + width * height * static_cast<size_t>(canvas->bytesPerPixel()));
  // Stored only once both blocks exist, so a failed allocation leaves the device with no path clip
  // rather than a mask without its backdrop.
  device->clipMask = std::move(mask);
  device->clipBackdrop = std::move(backdrop);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult bmpIsPointOnPath(DrawEnv* env, const AreaInst* area, const LineInst* line, const fPoint2D* point,
                          uint16_t count, const PathElement* elements, uint16_t, int16_t, int16_t) try {
  if (!bitmapOf(env)) return E00_FATAL_ERROR;
  if (!point) return E00_INVALID_NULL_ARG;
  const FlatPath flat = flattenPath(passedSpan(elements, count), kTolerance);
  // The area counts by being given, whatever its look. A point inside the fill is found without
  // measuring the distance to the outline.
  if (area && flat.encloses(*point)) return E00_OK;
  if (line) {
    // A line is at least one pixel wide on this device.
    const double width = std::max(bmpLinePixels(*env, line->width), 1);
    if (flat.distanceTo(*point) <= width / 2) return E00_OK;
  }
  return EDR_ITEM_NOT_FOUND;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
