#include <algorithm>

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

// `compose` writes the segment with a function that places a point of the path on the grid and takes the pen
// there, and one that moves a point as far as the grid moved the pen.
Result appendSegment(void* handle, auto compose, bool last = false) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  if (context->writeFailed) return E00_FILE_WRITE_ERROR;
  SvgLine& text = context->pathText;
  const auto write = [&text](double x, double y) -> SvgLine& {
    text.fixed(x) << ',';
    return text.fixed(y);
  };
  const auto placed = [context, &write](double x, double y) -> SvgLine& {
    if (!context->pathGrid) return write(x, y);
    const fPoint2D at{SvgOnGrid(x, *context->pathGrid), SvgOnGrid(y, *context->pathGrid)};
    context->penShift = {at.x - x, at.y - y};
    return write(at.x, at.y);
  };
  const auto shifted = [context, &write](double x, double y) -> SvgLine& {
    return write(x + context->penShift.x, y + context->penShift.y);
  };
  compose(*context, text, placed, shifted);
  return appendPathText(*context, {}, last);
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
  context->penShift = context->pieceShift = {};
  String indented;
  appendIndented(indented, *context, start);
  // A failure shows in a later segment.
  static_cast<void>(appendPathText(*context, indented));
  return E00_OK;
}

KxResult svg_pathMoveTo(void* context, double x, double y) {
  return appendSegment(context, [&](SvgContext& c, SvgLine& s, auto placed, auto) {
    s << " M ";
    placed(x, y);
    c.pieceShift = c.penShift;
  });
}

KxResult svg_pathLineTo(void* context, double x, double y) {
  return appendSegment(context, [&](SvgContext&, SvgLine& s, auto placed, auto) {
    s << " L ";
    placed(x, y);
  });
}

KxResult svg_pathBezierTo(void* context, double x, double y, double x1, double y1, double x2, double y2) {
  return appendSegment(context, [&](SvgContext&, SvgLine& s, auto placed, auto) {
    s << " C ";
    placed(x1, y1) << ' ';
    placed(x2, y2) << ' ';
    placed(x, y);
  });
}

KxResult svg_pathArcTo(void* context, double x, double y, double radiusX, double radiusY, double rotation,
                       int32_t largeArc, int32_t sweep) {
  // The arc moves whole with its start, which keeps its shape: its ends put on the grid apart could shorten
  // a half circle's chord below its diameter, which bulges the arc out by pixels.
  return appendSegment(context, [&](SvgContext&, SvgLine& s, auto, auto shifted) {
    s << " A ";
    s.fixed(radiusX) << ',';
    s.fixed(radiusY) << ' ';
    s.fixed(rotation) << ' ' << (largeArc ? '1' : '0') << ' ' << (sweep ? '1' : '0') << ' ';
    shifted(x, y);
  });
}

KxResult svg_pathCloseSubpath(void* context) {
  return appendSegment(context, [](SvgContext& c, SvgLine& s, auto, auto) {
    s << " Z";
    c.penShift = c.pieceShift;
  });
}

KxResult svg_pathFinishAndPaint(void* context, const VectorColor*, const VectorFill*) {
  return appendSegment(
      context, [](SvgContext&, SvgLine& s, auto, auto) { s << "'/>\n"; }, true);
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
