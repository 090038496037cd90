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

Result appendSegment(void* handle, auto compose, bool last = false) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  if (context->writeFailed) return E00_FILE_WRITE_ERROR;
  compose(context->pathText);
  return appendPathText(*context, {}, last);
}

}  // namespace

KxResult svg_pathStartNew(void* handle, const VectorColor* line, const VectorFill* fill) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  SvgLine start;
  start << "<path";
  static_cast<void>(WriteSvgPaintAttributes(*context, start, line, fill));
  start << " d='";
  String indented;
  appendIndented(indented, *context, start);
  // A failure shows in a later segment.
  static_cast<void>(appendPathText(*context, indented));
  return E00_OK;
}

KxResult svg_pathMoveTo(void* context, double x, double y) {
  return appendSegment(context, [&](SvgLine& s) {
    s << " M ";
    s.fixed(x) << ',';
    s.fixed(y);
  });
}

KxResult svg_pathLineTo(void* context, double x, double y) {
  return appendSegment(context, [&](SvgLine& s) {
    s << " L ";
    s.fixed(x) << ',';
    s.fixed(y);
  });
}

KxResult svg_pathBezierTo(void* context, double x, double y, double x1, double y1, double x2, double y2) {
  return appendSegment(context, [&](SvgLine& s) {
    s << " C ";
    s.fixed(x1) << ',';
    s.fixed(y1) << ' ';
    s.fixed(x2) << ',';
    s.fixed(y2) << ' ';
    s.fixed(x) << ',';
    s.fixed(y);
  });
}

KxResult svg_pathArcTo(void* context, double x, double y, double radiusX, double radiusY, double rotation,
                       int32_t largeArc, int32_t sweep) {
  return appendSegment(context, [&](SvgLine& s) {
    s << " A ";
    s.fixed(radiusX) << ',';
    s.fixed(radiusY) << ' ';
    s.fixed(rotation) << ' ' << (largeArc ? '1' : '0') << ' ' << (sweep ? '1' : '0') << ' ';
    s.fixed(x) << ',';
    s.fixed(y);
  });
}

KxResult svg_pathCloseSubpath(void* context) {
  return appendSegment(context, [](SvgLine& s) { s << " Z"; });
}

KxResult svg_pathFinishAndPaint(void* context, const VectorColor*, const VectorFill*) {
  return appendSegment(
      context, [](SvgLine& s) { s << "'/>\n"; }, true);
}

KxResult svg_Rectangle(void* handle, double left, double top, double right, double bottom,
                       const VectorColor* line, const VectorFill* fill) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  SvgLine shape;
  SvgRectElement(shape, left, top, right, bottom);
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
