#include "draw/vector/svg/svg_context.h"
#include "draw/vector/svg/svg_paint.h"
#include "draw/vector/svg/svg_slots.h"

namespace kx {
namespace {

// The slots without an SVG form of their own leave a comment that names them.
template <const std::string_view& kName>
KxResult commentSlot(void* handle) {
  SvgLine line;
  line << "<!-- TBD " << kName << " -->\n";
  return SvgWriteIndented(svgContext(handle), line);
}

// "%6.2f" four times.
void appendRect(SvgLine& line, double left, double top, double right, double bottom) {
  // The width is a minimum: 12.5 gives " 12.50", while 1234.5 gives "1234.50" uncut. The space
  // after the last number keeps it apart from the closing "-->".
  for (const double value : {left, top, right, bottom}) line.padded(value, 6, 2) << ' ';
}

Result writeClipComment(SvgContext* context, std::string_view slot, const fRect& clip) {
  SvgLine line;
  line << "<!-- TBD " << slot << ' ';
  appendRect(line, clip.left, clip.top, clip.right, clip.bottom);
  line << "-->\n";
  return SvgWriteIndented(context, line);
}

}  // namespace

void fillSvgCommentSlots(VectorDrawPrimitives& table) {
  // The names must be static: the template takes them by reference, and only an object with static
  // storage can be such an argument.
  static constexpr std::string_view kSetAreaColors = "svg_SetAreaColors",
                                    kSetLineColors = "svg_SetLineColors",
                                    kSetFontColors = "svg_SetFontColors", kArc = "svg_Arc",
                                    kDrawText = "svg_DrawText", kExtTextOut = "svg_ExtTextOut",
                                    kGetTextExtentPoint = "svg_GetTextExtentPoint",
                                    kGetTextFace = "svg_GetTextFace",
                                    kGetViewportExtEx = "svg_GetViewportExtEx",
                                    kGetWindowExtEx = "svg_GetWindowExtEx", kRoundRect = "svg_RoundRect",
                                    kSetPixel = "svg_SetPixel", kSetViewportOrgEx = "svg_SetViewportOrgEx",
                                    kSetViewportExtEx = "svg_SetViewportExtEx",
                                    kSetWindowOrgEx = "svg_SetWindowOrgEx",
                                    kSetWindowExtEx = "svg_SetWindowExtEx";
  table.SetAreaColors = commentSlot<kSetAreaColors>;
  table.SetLineColors = commentSlot<kSetLineColors>;
  table.SetFontColors = commentSlot<kSetFontColors>;
  table.Arc = commentSlot<kArc>;
  table.DrawText = commentSlot<kDrawText>;
  table.ExtTextOut = commentSlot<kExtTextOut>;
  table.GetTextExtentPoint = commentSlot<kGetTextExtentPoint>;
  table.GetTextFace = commentSlot<kGetTextFace>;
  table.GetViewportExtEx = commentSlot<kGetViewportExtEx>;
  table.GetWindowExtEx = commentSlot<kGetWindowExtEx>;
  table.RoundRect = commentSlot<kRoundRect>;
  table.SetPixel = commentSlot<kSetPixel>;
  table.SetViewportOrgEx = commentSlot<kSetViewportOrgEx>;
  table.SetViewportExtEx = commentSlot<kSetViewportExtEx>;
  table.SetWindowOrgEx = commentSlot<kSetWindowOrgEx>;
  table.SetWindowExtEx = commentSlot<kSetWindowExtEx>;
}

KxResult svg_drawTextBox(void* handle, const char*, double, double, double, double, int32_t, double,
                         const void*, const double*) {
  // The slot's arguments are dropped, so the text of the box doesn't reach the document.
  static constexpr std::string_view kName = "svg_drawTextBox";
  return commentSlot<kName>(handle);
}

KxResult svg_pathArcTo_Alt(void* handle, double centerX, double centerY, double radiusX, double radiusY,
                           double startAngle, double endAngle, int32_t direction) {
  SvgLine line;
  line << "<!-- svg_pathArcTo_Alt: arc of ellipse in ";
  line.fixed(centerX) << ',';
  line.fixed(centerY) << " size ";
  line.fixed(radiusX) << ' ';
  line.fixed(radiusY) << " starting at ";
  line.fixed(startAngle, 0) << " ending at ";
  // Angles are rounded to whole numbers, ties to even, so 22.5 reads "22". Any direction but zero
  // counts as clockwise.
  line.fixed(endAngle, 0) << ' ' << (direction ? "" : "counter-") << "clokwise -->\n";
  return SvgWriteIndented(svgContext(handle), line);
}

KxResult svg_SetClipRect(void* handle, double left, double top, double right, double bottom) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  // Kept as given, even with swapped edges; SvgDefineClip orders its own copies, so
  // svg_GetClipRect answers the caller's values.
  context->clip = {left, top, right, bottom};
  context->clipSet = true;
  Result result = writeClipComment(context, "svg_SetClipRect", context->clip);
  // Runs even when the comment could not be written, so that clipId still follows the new
  // rectangle.
  keepFirstFailure(result, SvgDefineClip(*context, context->clip));
  return result;
}

KxResult svg_GetClipRect(void* handle, double* left, double* top, double* right, double* bottom) {
  SvgContext* context = svgContext(handle);
  // Edges are inclusive, hence the minus one: a document 640 wide answers 0 to 639, and setting
  // that again defines no clip, as 639 is not below 640 - 1.5.
  if (!context) return E00_FATAL_ERROR;
  // Before any SetClipRect the whole document is open to drawing.
  const fRect clip =
      context->clipSet ? context->clip : fRect{0, 0, context->width - 1.0, context->height - 1.0};
  // Each output may be null, and all are filled before the write, so they hold the clip even when
  // the result is a failure.
  if (left) *left = clip.left;
  if (top) *top = clip.top;
  if (right) *right = clip.right;
  if (bottom) *bottom = clip.bottom;
  return writeClipComment(context, "svg_GetClipRect", clip);
}

VectorColor svg_GetPixel(void* handle) {
  static constexpr std::string_view kName = "svg_GetPixel";
  // A colour has no room for a result, so a failure is dropped here; a failed stream write stays
  // recorded in writeFailed and makes later writes fail too.
  static_cast<void>(commentSlot<kName>(handle));
  return {};
}

}  // namespace kx
