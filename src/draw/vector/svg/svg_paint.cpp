#include "draw/vector/svg/svg_paint.h"

#include <array>

namespace kx {
namespace {

constexpr int kHatchTile = 8;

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

}  // namespace

Result WriteSvgPaintAttributes(SvgContext& context, SvgLine& out, const VectorColor* line,
                               const VectorFill* fill) {
  if (line && line->alpha != 0.0) {
    out << " stroke='";
    out.color(&line->red) << '\'';
  }
  if (context.strokeWidth != 1.0) {
    out << " stroke-width='";
    out.fixed(context.strokeWidth) << '\'';
  }
  if (context.dashes[0] != kDashListEnd) {
    out << " stroke-dasharray='";
    for (int i = 0; i < kMaxDashCount && context.dashes[i] != kDashListEnd; ++i) {
      if (i) out << ',';
      out.fixed(context.dashes[i]);
    }
    out << '\'';
    if (context.dashOffset != 0) {
      out << " stroke-dashoffset='";
      out.integer(context.dashOffset) << '\'';
    }
  }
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
  }
}

std::string_view GetHatchMotif(int motif) {
  constexpr std::array<std::string_view, 6> kMotifs{
      "<path d='M 0 1 H 8 M 0 5 H 8'/>",  // horizontal lines, for every other motif
      "<path d='M 0 4 L 4 8 M 4 0 L 8 4 '/>", "<path d='M 0 1 H 8 M 0 5 H 8 M 1 0 V 8 M 5 0 V 8'/>",
      "<path d='M 0 0 L 8 8 M 0 8 L 8 0'/>",  "<path d='M 0 4 L 4 0 M 4 8 L 8 4 '/>",
      "<path d='M 1 0 V 8 M 5 0 V 8'/>",
  };
  return kMotifs[motif >= 1 && motif <= 5 ? motif : 0];
}

String SvgWriteHatchPattern(SvgContext& context, String& block, const VectorHatch& hatch) {
  String id = nextDefinitionId(context, "pattern");
  SvgLine start;
  start << "<pattern id='" << id << "' patternUnits='userSpaceOnUse' width='";
  start.integer(kHatchTile) << "' height='";
  start.integer(kHatchTile) << "'>\n";
  appendIndented(block, context, start, 1);
  if (!hatch.noBackground) {
    SvgLine background;
    background << "<rect x='0' y='0' width='8' height='8' fill='";
    background.color(&hatch.background.red) << "' />\n";
    appendIndented(block, context, background);
  }
  SvgLine strokes;
  strokes << "<g fill='none' stroke='";
  strokes.color(&hatch.foreground.red) << "' stroke-width='.3' stroke-linecap='square'>\n";
  appendIndented(block, context, strokes, 1);
  SvgLine motif;
  motif << GetHatchMotif(hatch.motif) << '\n';
  appendIndented(block, context, motif);
  appendIndented(block, context, "</g>\n", -1);
  appendIndented(block, context, "</pattern>\n", -1);
  return id;
}

}  // namespace kx
