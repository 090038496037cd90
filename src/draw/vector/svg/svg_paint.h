// The paint attributes of SVG elements, and the definitions that fills refer to.
#pragma once

#include "draw/vector/svg/svg_context.h"

namespace kx {

// Appends stroke, stroke width, dashes, fill and fill opacity to `out`. A fill that needs a definition has it
// written to the stream first; E00_FILE_WRITE_ERROR when that fails.
Result WriteSvgPaintAttributes(SvgContext& context, SvgLine& out, const VectorColor* line,
                               const VectorFill* fill);

// Appends the reference to the clip of what is drawn now, if anything clips. A viewer reads the clip in the
// user space of the element that refers to it, after the element's own transform, so an element with a
// transform leaves it to a group around it.
void SvgClipReference(const SvgContext& context, SvgLine& out);

// Appends the font and colour attributes of a text element, without its clip; the colours hold red, green and
// blue, or are null.
void SvgTextStyleAttributes(const SvgContext& context, SvgLine& out, double fontSize, const double* stroke,
                            const double* fill);

// A stroke lies on the pixels where the raster devices ink it: its points on whole pixels, and a stroke of
// an odd number of pixels on their centres, so that a line a pixel wide covers one row or column at full
// strength rather than two at half. Answers the offset from the whole pixel for an element stroked in `line`
// at the context's width, none for an element without a stroke, whose fill stays where it is.
std::optional<double> SvgStrokeGrid(const SvgContext& context, const VectorColor* line);
// How many pixels wide the writer strokes a line that the vector device strokes `strokeWidth` pixels wide: as
// many whole pixels as the raster devices ink it, one at least.
double SvgStrokePixels(double strokeWidth);
// The offset from the whole pixel of the points of a stroke `strokeWidth` pixels wide.
double SvgGridOffset(double strokeWidth);

// A coordinate on the grid of SvgStrokeGrid's offset.
double SvgOnGrid(double value, double offset);

// The definition writers append their element to `block`, which the caller writes inside "<defs>", and answer
// its id; an empty id when no definition results.
// The start of a rect element of the rectangle, which covers both of its edge coordinates, without its paint.
void SvgRectElement(SvgLine& out, double left, double top, double right, double bottom);

// Makes the clip rectangle the clip of what is drawn next: a clipPath defined in the document, or none when
// the rectangle holds the whole document. Answers 0 or the failure of writing the definition.
Result SvgDefineClip(SvgContext& context, const fRect& clip);

// A hatch: the fill pattern's cells in the foreground colour over the background, unless it has none.
String SvgWriteHatchPattern(SvgContext& context, String& block, const VectorHatch& hatch);
String SvgWriteTwoColourGradient(SvgContext& context, String& block, const PresetGradient& gradient);
String SvgWriteAngledTwoColourGradient(SvgContext& context, String& block, const AngledGradient& gradient);
String SvgWriteGradientRecord(SvgContext& context, String& block, const GradientRecord& gradient);
// Streams the picture, so it writes `block` out first and leaves it empty.
String SvgWriteImagePattern(SvgContext& context, String& block, const PictureFill& picture, Result& written);

// The size in pixels of a PNG, JPEG, GIF or SVG file: 0; E00_FILE_READ_ERROR and 16 by 16 when it cannot be
// read; E00_FILE_INVALIDTYPE_ERROR and 32 by 32 for any other file.
Result GetImageFileSize(const char* name, uint32_t& width, uint32_t& height);

}  // namespace kx
