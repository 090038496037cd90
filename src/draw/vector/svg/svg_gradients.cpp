/*
 * Turns gradient fills into SVG gradient definitions. The three functions at the end choose a
 * writer by direction or kind; it takes an id, appends the opening tag, the stops and the closing
 * tag to the caller's block, and returns the id for the shape to refer to. Nothing goes to the
 * stream here, so the caller must write the block itself. An empty id means that no definition was
 * added. The context supplies the ids and the indentation, which a finished definition leaves as
 * it found it.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "draw/generic/angle_gradient.h"
#include "draw/generic/gradient_direction.h"
#include "draw/generic/preset_gradient.h"
#include "draw/vector/svg/svg_paint.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int kOpaque = 255;

// Opacity runs from 0 to 255 and is written as a fraction: 128 gives 0.5020. An opaque stop leaves
// the attribute out, since SVG takes 1 by default.
void SvgWriteGradientStop(SvgContext& context, String& block, int offsetPercent, const RGB16& color,
                          int opacity) {
  SvgLine stop;
  stop << "<stop offset='";
  stop.integer(offsetPercent) << "%' stop-color='";
  stop.color(color) << '\'';
  if (opacity < kOpaque) {
    stop << " stop-opacity='";
    stop.fixed(opacity / 255.0) << '\'';
  }
  stop << " />\n";
  appendIndented(block, context, stop);
}

void appendTwoColourStops(SvgContext& context, String& block, const PresetGradient& gradient) {
  // The mirrored bands run to the second colour and back, holding it from 48 to 52 percent. SVG
  // extends the outermost stops, so the first and last 6 percent are plain colour.
  if (gradient.band == KX_BAND_MIRRORED || gradient.band == KX_BAND_REPEATED_MIRRORED) {
    SvgWriteGradientStop(context, block, 6, gradient.from, kOpaque);
    SvgWriteGradientStop(context, block, 48, gradient.to, kOpaque);
    SvgWriteGradientStop(context, block, 52, gradient.to, kOpaque);
    SvgWriteGradientStop(context, block, 94, gradient.from, kOpaque);
  } else {
    SvgWriteGradientStop(context, block, 6, gradient.from, kOpaque);
    SvgWriteGradientStop(context, block, 94, gradient.to, kOpaque);
  }
}

std::string_view spreadOf(const PresetGradient& gradient) {
  const bool repeats = gradient.band == KX_BAND_REPEATED || gradient.band == KX_BAND_REPEATED_MIRRORED;
  // The leading space separates the attribute from the one that the caller has just written.
  return repeats ? " spreadMethod='repeat'" : "";
}

String SvgWriteLinearGradient(SvgContext& context, String& block, const PresetGradient& gradient) {
  // The line is worked out with y pointing up and runs from one edge of the unit box to another.
  // For an angle of -30 degrees, c is 0.8660 and s is -0.5.
  const double angle = radiansOf(-GetGradientAngle(gradient.direction));
  double c = std::cos(angle), s = std::sin(angle);
  // Scaling makes the longer component exactly 1, so the line spans the box in that direction; -30
  // degrees gives c = 1 and s = -0.5774. The divisor is at least 0.7071, as sine and cosine are
  // never both small.
  const double larger = std::max(std::fabs(c), std::fabs(s));
  c /= larger;
  s /= larger;
  String id = nextDefinitionId(context, "lingrad");
  double x1 = 0, y0 = 0;
  // A negative component starts at the far edge instead, and adding 1 turns it into the end
  // coordinate: s = -0.5774 gives y0 = 1 and s = 0.4226.
  if (c < 0) x1 = 1, c += 1;
  if (s < 0) y0 = 1, s += 1;
  SvgLine start;
  start << "<linearGradient id='" << id << "' x1='";
  start.fixed(x1) << "' y1='";
  // SVG's y points down, hence 1 - y: the -30 degree line goes from (0, 0) to (1, 0.5774).
  start.fixed(1 - y0) << "' x2='";
  start.fixed(c) << "' y2='";
  start.fixed(1 - s) << '\'' << spreadOf(gradient) << ">\n";
  appendIndented(block, context, start, 1);
  appendTwoColourStops(context, block, gradient);
  appendIndented(block, context, "</linearGradient>\n", -1);
  return id;
}

String SvgWriteRadialGradient(SvgContext& context, String& block, const PresetGradient& gradient) {
  String id = nextDefinitionId(context, "radgrad");
  SvgLine start;
  // The centre is left to SVG's default, the middle of the box. A corner lies 0.7071 away, which
  // is 94.3 percent of this radius, so the last stop at 94 percent is reached just before the
  // corners.
  start << "<radialGradient id='" << id << "' r='75%'" << spreadOf(gradient) << ">\n";
  appendIndented(block, context, start, 1);
  appendTwoColourStops(context, block, gradient);
  appendIndented(block, context, "</radialGradient>\n", -1);
  return id;
}

void appendRecordStops(SvgContext& context, String& block, const GradientRecord& gradient) {
  // The count comes from the host; the record has room for KX_GRADIENT_MAX_STOPS.
  const int count = std::clamp<int>(gradient.stopCount, 0, KX_GRADIENT_MAX_STOPS);
  // Positions become whole percentages with the fraction dropped: a third of
  // KX_GRADIENT_END_POSITION is written as 33%. A count of 0 or less adds no stops.
  for (const GradientStop& stop : std::span(gradient.stops).first(count)) {
    SvgWriteGradientStop(context, block, stop.position * 100 / KX_GRADIENT_END_POSITION, stop.color,
                         stop.opacity);
  }
}

// "x1='12.50%'" in box fractions, "x1='12.5000'" in device units.
void appendCoordinate(SvgLine& line, std::string_view name, double value, bool fractions) {
  line << ' ' << name << "='";
  if (fractions) {
    line.fixed(value * 100, 2) << "%'";
  } else {
    line.fixed(value) << '\'';
  }
}

String SvgWriteLinearGradientRecord(SvgContext& context, String& block, const GradientRecord& gradient) {
  String id = nextDefinitionId(context, "lv");
  const bool fractions = gradient.units == KX_GRADIENT_BOX_FRACTIONS;
  // Other units return before anything is appended, so the block and the indentation stay as they
  // were.
  if (!fractions && gradient.units != KX_GRADIENT_DEVICE_UNITS) return {};
  const auto& [from, to] = gradient.geometry.linear;
  SvgLine start;
  start << "<linearGradient id='" << id << '\'';
  // SVG measures gradients in fractions of the shape's box unless told otherwise, so just device
  // units need the attribute.
  if (!fractions) start << " gradientUnits='userSpaceOnUse'";
  appendCoordinate(start, "x1", from.x, fractions);
  appendCoordinate(start, "y1", from.y, fractions);
  appendCoordinate(start, "x2", to.x, fractions);
  appendCoordinate(start, "y2", to.y, fractions);
  start << ">\n";
  appendIndented(block, context, start, 1);
  appendRecordStops(context, block, gradient);
  appendIndented(block, context, "</linearGradient>\n", -1);
  return id;
}

// A gradient at an angle runs over the shape's bounding box, as a linear gradient in box fractions.
String SvgWriteAngleGradientRecord(SvgContext& context, String& block, const GradientRecord& gradient) {
  String id = nextDefinitionId(context, "lv");
  // Over the unit box the ends come out as box fractions, which SVG reads without a units
  // attribute. The record's own units are not consulted.
  const GradientLine line = angleGradientLine(gradient.geometry.angle, {0, 0, 1, 1});
  SvgLine start;
  start << "<linearGradient id='" << id << "' x1='";
  start.fixed(line.from.x) << "' y1='";
  start.fixed(line.from.y) << "' x2='";
  start.fixed(line.to.x) << "' y2='";
  start.fixed(line.to.y) << "'>\n";
  appendIndented(block, context, start, 1);
  appendRecordStops(context, block, gradient);
  appendIndented(block, context, "</linearGradient>\n", -1);
  return id;
}

String SvgWriteRadialGradientRecord(SvgContext& context, String& block, const GradientRecord& gradient) {
  String id = nextDefinitionId(context, "ov");
  const bool fractions = gradient.units == KX_GRADIENT_BOX_FRACTIONS;
  if (!fractions && gradient.units != KX_GRADIENT_DEVICE_UNITS) return {};
  const auto& radial = gradient.geometry.radial;
  SvgLine start;
  start << "<radialGradient id='" << id << '\'';
  if (!fractions) start << " gradientUnits='userSpaceOnUse'";
  appendCoordinate(start, "cx", radial.center.x, fractions);
  appendCoordinate(start, "cy", radial.center.y, fractions);
  appendCoordinate(start, "r", radial.radiusX, fractions);
  // SVG puts the focus at the centre when fx and fy are absent.
  if (radial.focus.x != radial.center.x || radial.focus.y != radial.center.y) {
    appendCoordinate(start, "fx", radial.focus.x, fractions);
    appendCoordinate(start, "fy", radial.focus.y, fractions);
  }
  // A zero horizontal radius is excluded because the scale divides by it.
  if (radial.radiusX != radial.radiusY && radial.radiusX != 0) {
    // The circle of the horizontal radius, stretched vertically about the centre.
    start << " gradientTransform='translate(";
    // Transforms apply from right to left: the centre moves to the origin, y is scaled, and the
    // centre moves back. With centre (50, 40) and radii 20 and 10 the scale is 0.5, so the
    // circle's point (50, 60) lands on (50, 50). These are plain numbers even for box fractions,
    // since a transform takes no percentages.
    start.fixed(radial.center.x) << ' ';
    start.fixed(radial.center.y) << ") scale(1 ";
    start.fixed(radial.radiusY / radial.radiusX) << ") translate(";
    start.fixed(-radial.center.x) << ' ';
    start.fixed(-radial.center.y) << ")'";
  }
  start << ">\n";
  appendIndented(block, context, start, 1);
  appendRecordStops(context, block, gradient);
  appendIndented(block, context, "</radialGradient>\n", -1);
  return id;
}

}  // namespace

String SvgWriteTwoColourGradient(SvgContext& context, String& block, const PresetGradient& gradient) {
  return isRadialPreset(gradient.direction) ? SvgWriteRadialGradient(context, block, gradient)
                                            : SvgWriteLinearGradient(context, block, gradient);
}

String SvgWriteGradientRecord(SvgContext& context, String& block, const GradientRecord& gradient) {
  // The kind decides which member of the geometry is read; an unknown kind gives an empty id and
  // leaves the block alone.
  switch (gradient.kind) {
    case KX_GRADIENT_BETWEEN_POINTS: return SvgWriteLinearGradientRecord(context, block, gradient);
    case KX_GRADIENT_AT_ANGLE: return SvgWriteAngleGradientRecord(context, block, gradient);
    case KX_GRADIENT_RADIAL: return SvgWriteRadialGradientRecord(context, block, gradient);
    default: return {};
  }
}

// As the raster devices draw it: the first colour at its split point between the second at both ends, or
// a radial gradient about its centre.
String SvgWriteAngledTwoColourGradient(SvgContext& context, String& block, const AngledGradient& gradient) {
  // Converted to a record first, so that it shares the writers and the stop loop above.
  return SvgWriteGradientRecord(context, block, twoColourGradientRecord(gradient, kOpaque));
}

}  // namespace kx
