#include "draw/vector/svg/svg_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "draw/generic/line_patterns.h"
#include "runtime/geometry/viewport.h"

namespace kx {
namespace {

// Colours travel as the four channels of a VectorColor: red, green, blue and alpha.
constexpr size_t kAlphaOfColor = 3;

// The id of the definition that the fill needs, written into `block`; empty when none results.
String writeDefinition(SvgContext& context, String& block, const VectorFill& fill, Result& written) {
  switch (fill.kind) {
    case KX_VECTOR_FILL_PRESET_GRADIENT:
      return SvgWriteTwoColourGradient(context, block, fill.payload.preset);
    case KX_VECTOR_FILL_PICTURE: return SvgWriteImagePattern(context, block, fill.payload.picture, written);
    case KX_VECTOR_FILL_HATCH: return SvgWriteHatchPattern(context, block, fill.payload.hatch);
    case KX_VECTOR_FILL_ANGLED_GRADIENT:
      return SvgWriteAngledTwoColourGradient(context, block, fill.payload.angled);
    default: return SvgWriteGradientRecord(context, block, fill.payload.gradient);
  }
}

// Writes the fill's definition and answers the fill attribute's value, "none" when no definition results.
String definedFill(SvgContext& context, const VectorFill& fill, Result& written) {
  String block;
  appendIndented(block, context, "<defs>\n", 1);
  const String id = writeDefinition(context, block, fill, written);
  appendIndented(block, context, "</defs>\n", -1);
  // Without a definition the block is empty and stays out.
  if (id.empty()) return String("none");
  keepFirstFailure(written, SvgWriteText(&context, block));
  String value("url(#");
  value += id;
  value += ')';
  return value;
}

// A translucent colour's alpha, as the raster devices blend it; an opaque one needs none.
void writeOpacity(SvgLine& out, std::string_view attribute, double alpha) {
  if (!(alpha > 0.0 && alpha < 1.0)) return;
  out << attribute;
  out.fixed(alpha, 2) << '\'';
}

}  // namespace

void SvgClipReference(const SvgContext& context, SvgLine& out) {
  if (!context.clipId.empty()) out << " clip-path='url(#" << context.clipId << ")'";
}

Result WriteSvgPaintAttributes(SvgContext& context, SvgLine& out, const VectorColor* line,
                               const VectorFill* fill) {
  if (line && line->alpha != 0.0) {
    out << " stroke='";
    out.color(&line->red) << '\'';
    writeOpacity(out, " stroke-opacity='", line->alpha);
  }
  // A stroke is as wide as the whole pixels that the raster devices ink it, so that it covers their rows and
  // columns and none beside them: 1.46 pixels about a pixel's centre inked the columns beside it at a
  // quarter of its strength. Its dashes, in line widths, stretch with it, as the raster devices' do.
  const double width =
      line && line->alpha != 0.0 ? SvgStrokePixels(context.strokeWidth) : context.strokeWidth;
  const double dashScale = context.strokeWidth > 0 ? width / context.strokeWidth : 1.0;
  if (width != 1.0) {
    out << " stroke-width='";
    out.fixed(width) << '\'';
  }
  if (context.dashes[0] != kDashListEnd) {
    out << " stroke-dasharray='";
    for (int i = 0; i < kMaxDashCount && context.dashes[i] != kDashListEnd; ++i) {
      if (i) out << ',';
      out.fixed(context.dashes[i] * dashScale);
    }
    out << '\'';
    if (context.dashOffset != 0) {
      out << " stroke-dashoffset='";
      out.integer(context.dashOffset) << '\'';
    }
  }
  SvgClipReference(context, out);
  if (!fill) return E00_OK;
  Result written = E00_OK;
  double opacity = fill->opacity;
  if (fill->kind >= KX_VECTOR_FILL_PRESET_GRADIENT && fill->kind <= KX_VECTOR_FILL_STOP_GRADIENT) {
    out << " fill='" << definedFill(context, *fill, written) << '\'';
  } else {
    const VectorColor& color = fill->payload.solid;
    if (color.alpha == 0.0) {
      out << " fill='none'";
      opacity = 0.0;
    } else if (color.red != 0.0 || color.green != 0.0 || color.blue != 0.0) {
      // Black is the default fill.
      out << " fill='";
      out.color(&color.red) << '\'';
    }
  }
  if (opacity != 1.0) {
    out << " fill-opacity='";
    out.fixed(opacity, 2) << '\'';
  }
  return written;
}

void SvgTextStyleAttributes(const SvgContext& context, SvgLine& out, double fontSize, const double* stroke,
                            const double* fill) {
  const SvgFontState& font = context.font;
  if (fontSize != 0.0) {
    out << " font-size='";
    out.fixed(fontSize) << '\'';
  }
  if (font.faceName[0]) {
    out << " font-family='";
    out.escaped(font.faceName.data()) << '\'';
  }
  if (font.bold) out << " font-weight='bold'";
  if (font.italic) out << " font-style='italic'";
  if (font.underline && font.strikeThrough) {
    out << " text-decoration='underline line-through'";
  } else if (font.underline) {
    out << " text-decoration='underline'";
  } else if (font.strikeThrough) {
    out << " text-decoration='line-through'";
  }
  if (stroke) {
    out << " stroke='";
    out.color(stroke) << '\'';
  }
  if (fill) {
    out << " fill='";
    out.color(fill) << '\'';
    writeOpacity(out, " fill-opacity='", fill[kAlphaOfColor]);
  }
}

double SvgStrokePixels(double strokeWidth) {
  // The raster devices draw a line of the width to the nearest pixel, and at least one pixel.
  return std::max(1.0, std::floor(strokeWidth + 0.5));
}

double SvgGridOffset(double strokeWidth) {
  return std::fmod(SvgStrokePixels(strokeWidth), 2) == 1 ? kPixelCentre : 0.0;
}

std::optional<double> SvgStrokeGrid(const SvgContext& context, const VectorColor* line) {
  if (!line || line->alpha == 0.0) return std::nullopt;
  return SvgGridOffset(context.strokeWidth);
}

double SvgOnGrid(double value, double offset) { return std::floor(value + 0.5) + offset; }

void SvgRectElement(SvgLine& out, double left, double top, double right, double bottom) {
  out << "<rect x='";
  out.fixed(left) << "' y='";
  out.fixed(top) << "' width='";
  out.fixed(right - left + 1) << "' height='";
  out.fixed(bottom - top + 1) << '\'';
}

Result SvgDefineClip(SvgContext& context, const fRect& clip) {
  const double left = std::min(clip.left, clip.right), right = std::max(clip.left, clip.right);
  const double top = std::min(clip.top, clip.bottom), bottom = std::max(clip.top, clip.bottom);
  // A clip that holds the whole document clips nothing, as after SetClipRect of none, whose edges the
  // conversion from virtual units may leave a fraction of a unit inside the document's.
  constexpr double kSlack = 1.5;
  if (left <= kSlack && top <= kSlack && right >= context.width - kSlack &&
      bottom >= context.height - kSlack) {
    context.clipId.clear();
    return E00_OK;
  }
  context.clipId = nextDefinitionId(context, "clip");
  String block;
  appendIndented(block, context, "<defs>\n", 1);
  SvgLine start;
  start << "<clipPath id='" << context.clipId << "'>\n";
  appendIndented(block, context, start, 1);
  SvgLine rect;
  SvgRectElement(rect, left, top, right, bottom);
  rect << "/>\n";
  appendIndented(block, context, rect);
  appendIndented(block, context, "</clipPath>\n", -1);
  appendIndented(block, context, "</defs>\n", -1);
  return SvgWriteText(&context, block);
}

// The set cells of the fill pattern as a path of unit squares, row by row, a run of neighbours in one.
void appendPatternCells(SvgLine& path, int16_t pattern) {
  std::array<uint8_t, kFillPatternCells> cells{};
  GetFillPattern(cells, pattern);
  const auto set = [&cells](int x, int y) { return cells[x * kFillPatternSide + y] != 0; };
  bool first = true;
  for (int y = 0; y < kFillPatternSide; ++y) {
    for (int x = 0; x < kFillPatternSide; ++x) {
      if (!set(x, y)) continue;
      const int from = x;
      while (x + 1 < kFillPatternSide && set(x + 1, y)) ++x;
      path << (first ? "M " : " M ");
      first = false;
      path.integer(from) << ' ';
      path.integer(y) << " h ";
      path.integer(x + 1 - from) << " v 1 h ";
      path.integer(from - x - 1) << " z";
    }
  }
}

// The fill pattern's own cells, one to a pixel, in a tile that repeats from the image's corner as the
// raster devices' hatches do.
String SvgWriteHatchPattern(SvgContext& context, String& block, const VectorHatch& hatch) {
  String id = nextDefinitionId(context, "pattern");
  SvgLine start;
  start << "<pattern id='" << id << "' patternUnits='userSpaceOnUse' width='";
  start.integer(kFillPatternSide) << "' height='";
  start.integer(kFillPatternSide) << "'>\n";
  appendIndented(block, context, start, 1);
  if (!hatch.noBackground) {
    SvgLine background;
    background << "<rect x='0' y='0' width='8' height='8' fill='";
    background.color(&hatch.background.red) << "' />\n";
    appendIndented(block, context, background);
  }
  SvgLine cells;
  cells << "<path fill='";
  cells.color(&hatch.foreground.red) << "' d='";
  appendPatternCells(cells, hatch.motif);
  cells << "'/>\n";
  appendIndented(block, context, cells);
  appendIndented(block, context, "</pattern>\n", -1);
  return id;
}

}  // namespace kx
