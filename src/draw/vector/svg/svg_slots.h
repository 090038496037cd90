// The slots of the SVG writer's table of draw primitives. Each takes the SvgContext as `void*` and answers
// E00_FATAL_ERROR for none.
#pragma once

#include "kxsdk/vector_primitives.h"

namespace kx {

// The document and its object groups.
KxResult svg_openDocument(void* handle, uint32_t format, IOStream* stream, double width, double height,
                          int32_t encoding);
KxResult svg_closeDocument(void* handle);
KxResult SvgBeginObjectGroup(void* handle, uint16_t objectId, int16_t seriesId, int16_t groupId,
                             const char* comment);

// Shapes and paths.
KxResult svg_pathStartNew(void* handle, const VectorColor* line, const VectorFill* fill);
KxResult svg_pathFinishAndPaint(void* context, const VectorColor* line, const VectorFill* fill);
KxResult svg_pathCloseSubpath(void* context);
KxResult svg_pathSetLineWidth(void* handle, double width);
KxResult svg_pathSetDash(void* handle, int32_t offset, int32_t count, const double* lengths);
KxResult svg_pathMoveTo(void* context, double x, double y);
KxResult svg_pathLineTo(void* context, double x, double y);
KxResult svg_pathBezierTo(void* context, double x, double y, double x1, double y1, double x2, double y2);
KxResult svg_pathArcTo(void* context, double x, double y, double radiusX, double radiusY, double rotation,
                       int32_t largeArc, int32_t sweep);
KxResult svg_Rectangle(void* handle, double left, double top, double right, double bottom,
                       const VectorColor* line, const VectorFill* fill);
KxResult svg_Ellipse(void* handle, double left, double top, double right, double bottom,
                     const VectorColor* line, const VectorFill* fill);

// Text.
KxResult svg_SetFont(void* handle, const void* faceName, double fontSize, const FontInst* look);
KxResult svg_getFontInfo(void* handle, double fontSize, double* ascent, double* descent, double* lineGap);
KxResult svg_getTextSize(void* handle, const void* text, double fontSize, double* width);
KxResult svg_drawString(void* handle, const void* text, double x, double y, double fontSize, double angle,
                        const double* strokeColor, const double* fillColor);
// Not a slot: where the ink of the text begins and ends after the point that drawString starts it from, in
// the current font, over its lines: the measure of getTextSize is the inked width alone, while a renderer
// sets the first glyph's bearing before that ink. Both 0 for no text.
struct SvgInkRun {
  double start = 0, end = 0;
};
SvgInkRun svgInkRun(void* handle, const void* text);

// The slots that only leave a comment, and the clip rectangle.
KxResult svg_drawTextBox(void* handle, const char* text, double x, double y, double width, double height,
                         int32_t alignment, double fontSize, const void* reserved, const double* color);
KxResult svg_pathArcTo_Alt(void* handle, double centerX, double centerY, double radiusX, double radiusY,
                           double startAngle, double endAngle, int32_t direction);
KxResult svg_GetClipRect(void* handle, double* left, double* top, double* right, double* bottom);
KxResult svg_SetClipRect(void* handle, double left, double top, double right, double bottom);
VectorColor svg_GetPixel(void* handle);
// Fills the slots that write "<!-- TBD name -->" and nothing else.
void fillSvgCommentSlots(VectorDrawPrimitives& table);

}  // namespace kx
