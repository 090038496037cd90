#include <algorithm>
#include <cmath>

#include "draw/vector/svg/svg_paint.h"
#include "draw/vector/svg/svg_slots.h"

namespace kx {
namespace {

// "<rect ..." or "<ellipse ...", with the paint attributes, as one line.
Result writeShape(SvgContext& context, SvgLine& shape, const VectorColor* line, const VectorFill* fill) {
  // A definition that failed to reach the stream shows in the element's own write.
  static_cast<void>(WriteSvgPaintAttributes(context, shape, line, fill));
  shape << "/>\n";
  return SvgWriteIndented(&context, shape);
}

// `compose` writes the segment with a function that places a point of the path.
Result appendSegment(void* handle, auto compose, bool last = false) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  if (context->writeFailed) return E00_FILE_WRITE_ERROR;
  SvgLine& text = context->pathText;
  const std::optional<double> grid = context->pathGrid;
  compose(*context, text, [&text, grid](double x, double y) -> SvgLine& {
    if (grid) {
      x = SvgOnGrid(x, *grid);
      y = SvgOnGrid(y, *grid);
    }
    text.fixed(x) << ',';
    return text.fixed(y);
  });
  return appendPathText(*context, {}, last);
}

// An arc's radii, scaled with its chord when its ends go on the grid, so that it keeps its shape: a half
// ellipse stays one rather than bulging out of a chord that the grid made shorter than its diameter.
double gridScale(const SvgContext& context, double x, double y) {
  const std::optional<double> grid = context.pathGrid;
  const fPoint2D from = context.pathPen;
  const double given = std::hypot(x - from.x, y - from.y);
  if (!grid || !(given > 0)) return 1;
  const double placed = std::hypot(SvgOnGrid(x, *grid) - SvgOnGrid(from.x, *grid),
                                   SvgOnGrid(y, *grid) - SvgOnGrid(from.y, *grid));
  return placed / given;
}

// The rectangle's element; a stroked one has its outline on the pixels that the raster devices outline, the
// edge rows and columns, unless it is too small to have an inside.
void rectElement(const SvgContext& context, SvgLine& shape, double left, double top, double right,
                 double bottom, const VectorColor* line) {
  if (const std::optional<double> grid = SvgStrokeGrid(context, line)) {
    const double x = SvgOnGrid(left, *grid), y = SvgOnGrid(top, *grid);
    const double width = SvgOnGrid(right, *grid) - x, height = SvgOnGrid(bottom, *grid) - y;
    if (width >= 1 && height >= 1) {
      shape << "<rect x='";
      shape.fixed(x) << "' y='";
      shape.fixed(y) << "' width='";
      shape.fixed(width) << "' height='";
      shape.fixed(height) << '\'';
      return;
    }
  }
  SvgRectElement(shape, left, top, right, bottom);
}

}  // namespace

KxResult svg_pathStartNew(void* handle, const VectorColor* line, const VectorFill* fill) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  SvgLine start;
  start << "<path";
  static_cast<void>(WriteSvgPaintAttributes(*context, start, line, fill));
  start << " d='";
  context->pathGrid = SvgStrokeGrid(*context, line);
  String indented;
  appendIndented(indented, *context, start);
  // A failure shows in a later segment.
  static_cast<void>(appendPathText(*context, indented));
  return E00_OK;
}

KxResult svg_pathMoveTo(void* context, double x, double y) {
  return appendSegment(context, [&](SvgContext& c, SvgLine& s, auto point) {
    s << " M ";
    point(x, y);
    c.pathPen = c.pathPieceStart = {x, y};
  });
}

KxResult svg_pathLineTo(void* context, double x, double y) {
  return appendSegment(context, [&](SvgContext& c, SvgLine& s, auto point) {
    s << " L ";
    point(x, y);
    c.pathPen = {x, y};
  });
}

KxResult svg_pathBezierTo(void* context, double x, double y, double x1, double y1, double x2, double y2) {
  return appendSegment(context, [&](SvgContext& c, SvgLine& s, auto point) {
    s << " C ";
    point(x1, y1) << ' ';
    point(x2, y2) << ' ';
    point(x, y);
    c.pathPen = {x, y};
  });
}

KxResult svg_pathArcTo(void* context, double x, double y, double radiusX, double radiusY, double rotation,
                       int32_t largeArc, int32_t sweep) {
  return appendSegment(context, [&](SvgContext& c, SvgLine& s, auto point) {
    const double scale = gridScale(c, x, y);
    s << " A ";
    s.fixed(radiusX * scale) << ',';
    s.fixed(radiusY * scale) << ' ';
    s.fixed(rotation) << ' ' << (largeArc ? '1' : '0') << ' ' << (sweep ? '1' : '0') << ' ';
    point(x, y);
    c.pathPen = {x, y};
  });
}

KxResult svg_pathCloseSubpath(void* context) {
  return appendSegment(context, [](SvgContext& c, SvgLine& s, auto) {
    s << " Z";
    c.pathPen = c.pathPieceStart;
  });
}

KxResult svg_pathFinishAndPaint(void* context, const VectorColor*, const VectorFill*) {
  return appendSegment(
      context, [](SvgContext&, SvgLine& s, auto) { s << "'/>\n"; }, true);
}

KxResult svg_Rectangle(void* handle, double left, double top, double right, double bottom,
                       const VectorColor* line, const VectorFill* fill) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  SvgLine shape;
  rectElement(*context, shape, left, top, right, bottom, line);
  return writeShape(*context, shape, line, fill);
}

KxResult svg_Ellipse(void* handle, double left, double top, double right, double bottom,
                     const VectorColor* line, const VectorFill* fill) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  SvgLine shape;
  shape << "<ellipse cx='";
  shape.fixed((left + right) / 2) << "' cy='";
  shape.fixed((top + bottom) / 2) << "' rx='";
  shape.fixed((right - left) / 2) << "' ry='";
  shape.fixed((bottom - top) / 2) << '\'';
  return writeShape(*context, shape, line, fill);
}

KxResult svg_pathSetLineWidth(void* handle, double width) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  context->strokeWidth = width;
  return E00_OK;
}

KxResult svg_pathSetDash(void* handle, int32_t offset, int32_t count, const double* lengths) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  constexpr int32_t kMaxDashOffset = 15;
  context->dashOffset = static_cast<int16_t>(std::clamp<int32_t>(offset, INT16_MIN, kMaxDashOffset));
  const int32_t copied = lengths ? std::clamp(count, 0, kMaxDashCount) : 0;
  std::copy_n(lengths, copied, context->dashes.begin());
  context->dashes[copied] = kDashListEnd;
  return E00_OK;
}

}  // namespace kx
