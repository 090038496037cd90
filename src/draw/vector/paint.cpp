// The paint that shapes and texts take from their looks: the fill, the line colour and the text colour.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "draw/generic/fill_picture.h"
#include "draw/generic/line_patterns.h"
#include "draw/generic/visibility.h"
#include "draw/vector/paint.h"
#include "graph/graph_settings.h"
#include "kxsdk/geometry.h"

namespace kx {
namespace {

// Turns the looks of areas, lines and fonts into the paint that the vector primitives take. The
// fill, line colour and text colour are kept in the VectorDevice, where they stay until the next
// look replaces them, and drawing code passes them along with its shapes. Dashes and line width
// are not kept there: applyLine sends them straight to the primitives. Colours go through
// VecColorToRGBA, which gives channels from 0 to 1 and transparent white for what is not visible.
// A look must therefore be applied before the shape that uses it.
constexpr double kChannelMax = 65535;
constexpr double kAlphaMax = KX_OPAQUE_ALPHA;
constexpr VectorColor kTransparentWhite{1, 1, 1, 0};
constexpr size_t kMostDashes = 16;

fPoint2D toDevicePoint(const DrawEnv& env, fPoint2D point) {
  vdfPoint(&env, &point);
  return point;
}

// Replaces the kind and payload that applyArea has just set, so it must run after them. An effect
// kind without a case leaves the solid or hatched fill standing, and fill.opacity is not touched
// by any case.
void applyEffect(const DrawEnv& env, VectorFill& fill, const EffectEntry& layer) {
  switch (layer.kind) {
    case KX_EFFECT_PRESET_GRADIENT:
      fill.kind = KX_VECTOR_FILL_PRESET_GRADIENT;
      fill.payload.preset = layer.settings.preset;
      break;
    case KX_EFFECT_ANGLED_GRADIENT:
      fill.kind = KX_VECTOR_FILL_ANGLED_GRADIENT;
      fill.payload.angled = layer.settings.angled;
      break;
    case KX_EFFECT_STOP_GRADIENT:
      fill.kind = KX_VECTOR_FILL_STOP_GRADIENT;
      fill.payload.gradient = VecGradientToDevice(env, layer.settings.gradient);
      break;
    case KX_EFFECT_PICTURE:
    case KX_EFFECT_LINKED_PICTURE: {
      fill.kind = KX_VECTOR_FILL_PICTURE;
      fill.payload.picture = layer.settings.picture;
      // A linked picture named by a RAM file hands over the file's bytes, as one given by its bytes does.
      const FillPicture picture = fillPictureOf(layer);
      // No bytes are copied here: the payload points at the picture's own, which must stay in
      // place while the fill is in use.
      fill.payload.picture.data = const_cast<uint8_t*>(picture.bytes.data());
      fill.payload.picture.size = static_cast<uint32_t>(picture.bytes.size());
      break;
    }
    case KX_EFFECT_LONG_NAME_PICTURE:
      fill.kind = KX_VECTOR_FILL_PICTURE;
      fill.payload.picture = PictureFill{};
      CopyPictureFillInfo(layer.settings.longNamePicture, fill.payload.picture);
      break;
    default: break;
  }
}

}  // namespace

// A line style's lengths are in line widths.
StrokeDashes vectorDashesOf(uint16_t style, double width) {
  StrokeDashes dashes;
  if (style == 0) return dashes;
  DashPattern pattern;
  GetLineDashPattern(pattern, wrap16(style));
  // Entries of a pattern past the sixteenth are dropped, to stay within the dash array.
  dashes.count = std::min(pattern.lengths.size(), kMostDashes);
  for (size_t i = 0; i < dashes.count; ++i) dashes.lengths[i] = pattern.lengths[i] * width;
  return dashes;
}

// The width is the one the line is drawn with, in device units. A solid line is sent too, with a
// null array, so that it clears the dashes of the line before it.
void VecApplyDash(const VectorDevice& device, uint16_t style, double width) {
  const StrokeDashes dashes = vectorDashesOf(style, width);
  device.call<&VectorDrawPrimitives::pathSetDash>(static_cast<int32_t>(dashes.offset),
                                                  static_cast<int32_t>(dashes.count),
                                                  dashes.solid() ? nullptr : dashes.lengths.data());
}

// A channel of 65535 becomes 1 and an opacity of 51 becomes 51 / 255 = 0.2.
VectorColor fromChannels(uint16_t red, uint16_t green, uint16_t blue, uint16_t opacity) {
  // Opacities above 255, such as the 65535 of a new area, are opaque.
  const double alpha = std::min<double>(opacity, kAlphaMax) / kAlphaMax;
  return {red / kChannelMax, green / kChannelMax, blue / kChannelMax, alpha};
}

// Answers whether a colour was given, not whether it shows: a hidden colour becomes transparent
// white and still answers 1, a null one answers 0.
Result VecColorToRGBA(const ColorInst* color, VectorColor& rgba) {
  rgba = isVisible(color) ? fromChannels(color->red, color->green, color->blue, color->opacity)
                          : kTransparentWhite;
  return color ? 1 : 0;
}

GradientRecord VecGradientToDevice(const DrawEnv& env, const GradientRecord& record) {
  // A record in other units goes back unchanged, and a converted one is marked as device units, so
  // a second pass does not scale it again.
  if (record.units != KX_GRADIENT_VIRTUAL_UNITS) return record;
  GradientRecord converted = record;
  converted.units = KX_GRADIENT_DEVICE_UNITS;
  auto& geometry = converted.geometry;
  switch (record.kind) {
    case KX_GRADIENT_RADIAL:
      geometry.radial.center = toDevicePoint(env, geometry.radial.center);
      geometry.radial.focus = toDevicePoint(env, geometry.radial.focus);
      // The radii lose their fraction before they are scaled, so 10.7 counts as 10, whereas the
      // points are converted as doubles.
      geometry.radial.radiusX = vdfScaleWidth(&env, truncate16(geometry.radial.radiusX));
      geometry.radial.radiusY = vdfScaleHeight(&env, truncate16(geometry.radial.radiusY));
      break;
    case KX_GRADIENT_AT_ANGLE: {
      // The kind has only its angle; the pair of doubles at bytes 120 to 135 converts as a point all the
      // same.
      const fPoint2D pair = toDevicePoint(env, {geometry.linear.from.y, geometry.linear.to.x});
      geometry.linear.from.y = pair.x;
      geometry.linear.to.x = pair.y;
      break;
    }
    case KX_GRADIENT_BETWEEN_POINTS:
      geometry.linear.from = toDevicePoint(env, geometry.linear.from);
      geometry.linear.to = toDevicePoint(env, geometry.linear.to);
      break;
    default: break;
  }
  return converted;
}

// Answers 1 for an area that was given, but 0 for a null one and for a hatch without background. A
// later effect does not change that answer.
Result applyArea(DrawEnv& env, VectorDevice& device, const AreaInst* area) {
  VectorFill& fill = device.fill;
  VectorColor color;
  VecColorToRGBA(area ? &area->color : nullptr, color);
  fill.opacity = color.alpha;
  Result answer = area ? 1 : 0;
  if (!area || area->pattern == 0) {
    fill.kind = KX_VECTOR_FILL_SOLID;
    fill.payload.solid = color;
  } else {
    fill.kind = KX_VECTOR_FILL_HATCH;
    VectorHatch& hatch = fill.payload.hatch;
    hatch.foreground = color;
    // The sign of the pattern tells whether the gaps are painted: 5 and -5 give the same motif 5,
    // but -5 leaves its background transparent.
    hatch.motif = wrap16(std::abs(area->pattern));
    hatch.noBackground = area->pattern < 0;
    const RGB16& back = area->patternBackground;
    hatch.background = hatch.noBackground ? kTransparentWhite
                                          : fromChannels(back.red, back.green, back.blue, KX_OPAQUE_ALPHA);
    if (hatch.noBackground) answer = 0;
  }
  // Only the first entry of an effect is used, and an area with opacity 0 keeps its plain fill,
  // which is already transparent.
  if (area && area->color.opacity != 0 && area->color.kind == KX_COLOR_EFFECT && area->color.effect) {
    applyEffect(env, fill, area->color.effect->entries[0]);
  }
  return answer;
}

Result applyLine(DrawEnv& env, VectorDevice& device, const LineInst* line) {
  if (!line) {
    device.lineColor = kTransparentWhite;
    // Clears the dashes, so that those of an earlier line do not linger; the line width stays as
    // it was.
    device.call<&VectorDrawPrimitives::pathSetDash>(0, 0, nullptr);
    return 0;
  }
  // No thinner than the pixel that the raster devices draw, so that hairlines show on the page too: a line of
  // width 0 is that pixel at every size, as they ink it.
  constexpr double kThinnestLine = 1;
  const double deviceWidth = std::max(kThinnestLine, vdfScaleHeight(&env, wrap16(line->width)));
  // Dashes are measured by the width after it was raised to the minimum: a line that scales to 0.4
  // is drawn 1 wide, and a dash of 3 widths is 3 units long, not 1.2.
  VecApplyDash(device, line->dashStyle, deviceWidth);
  device.call<&VectorDrawPrimitives::pathSetLineWidth>(deviceWidth);
  return VecColorToRGBA(&line->color, device.lineColor);
}

}  // namespace kx

using namespace kx;

// Changes only the text colour, and a null font makes it transparent white. emitLines calls this
// after a shadow to set the font's own colour again.
KxResult DevVec_SetFontColours(DrawEnv* env, const FontInst* font) {
  return withVector(env, [&](VectorDevice& device) {
    return VecColorToRGBA(font ? &font->color : nullptr, device.textColor);
  });
}

KxResult DevVec_SetAreaColours(DrawEnv* env, const AreaInst* area) {
  return withVector(env, [&](VectorDevice& device) { return applyArea(*env, device, area); });
}

KxResult DevVec_SetLineColours(DrawEnv* env, const LineInst* line) {
  return withVector(env, [&](VectorDevice& device) { return applyLine(*env, device, line); });
}
