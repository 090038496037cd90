#include "draw/generic/preset_gradient.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

namespace kx {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace

void addGradientStop(GradientRecord& record, const RGB16& color, uint16_t opacity, int16_t position) {
  record.stops[record.stopCount++] = {color, opacity, position};
}

void makeRadialGradient(GradientRecord& record, double x, double y) {
  record.kind = KX_GRADIENT_RADIAL;
  record.geometry.radial = {{x, y}, {x, y}, 1, 1};
}

GradientRecord presetGradientRecord(const PresetGradient& preset, uint16_t opacity) {
  GradientRecord record{};
  record.units = KX_GRADIENT_BOX_FRACTIONS;
  if (isRadialPreset(preset.direction)) {
    makeRadialGradient(record, 0.5, 0.5);
  } else {
    // From and to, as fractions of the box, for the directions 1 to 8; the rest take direction 7's. They
    // run at the angles of the shared direction table, y downwards, as on the other devices: 4 starts at
    // the left and 5 at the right, 1 at the bottom left, 3 at the bottom right, 6 at the top left and 8 at
    // the top right.
    constexpr std::array<std::array<double, 4>, 8> kEnds{{{0, 1, 1, 0},
                                                          {0, 1, 0, 0},
                                                          {1, 1, 0, 0},
                                                          {0, 0, 1, 0},
                                                          {1, 1, 0, 1},
                                                          {0, 0, 1, 1},
                                                          {1, 0, 1, 1},
                                                          {1, 0, 0, 1}}};
    constexpr int kDefault = 7;
    const int direction = preset.direction >= 1 && preset.direction <= 8 ? preset.direction : kDefault;
    const auto& ends = kEnds[direction - 1];
    record.kind = KX_GRADIENT_BETWEEN_POINTS;
    record.geometry.linear = {{ends[0], ends[1]}, {ends[2], ends[3]}};
  }
  if (preset.band == KX_BAND_MIRRORED || preset.band == KX_BAND_REPEATED_MIRRORED) {
    // There and back: the first stop is opaque whatever the opacity.
    addGradientStop(record, preset.from, KX_OPAQUE_ALPHA, 0);
    addGradientStop(record, preset.to, opacity, KX_GRADIENT_END_POSITION / 2);
    addGradientStop(record, preset.from, opacity, KX_GRADIENT_END_POSITION);
  } else {
    addGradientStop(record, preset.from, opacity, 0);
    addGradientStop(record, preset.to, opacity, KX_GRADIENT_END_POSITION);
  }
  return record;
}

GradientRecord withAreaOpacity(const GradientRecord& gradient, uint16_t opacity) {
  GradientRecord mixed = gradient;
  const int area = std::min<int>(opacity, KX_OPAQUE_ALPHA);
  for (GradientStop& stop : mixed.stops)
    stop.opacity =
        static_cast<uint16_t>(std::min<int>(stop.opacity, KX_OPAQUE_ALPHA) * area / KX_OPAQUE_ALPHA);
  return mixed;
}

// The distance of (x, y) from the line through the origin at the angle, in degrees.
double gradientSplitDistance(int32_t angle, double x, double y) {
  if (angle % kHalfTurn == 0) return std::fabs(x);
  if (angle % kHalfTurn == 90 || angle % kHalfTurn == -90) return std::fabs(y);
  const double m = -std::fabs(std::tan((angle % 90) / kDegreesPerRadian));
  const double p = (m * y + x) / (m * m + 1);
  return std::hypot(x - p, y - m * p);
}

GradientRecord twoColourGradientRecord(const AngledGradient& angled, uint16_t opacity) {
  GradientRecord record{};
  record.units = KX_GRADIENT_BOX_FRACTIONS;
  constexpr double kPercent = 100;
  const double x = angled.centerX / kPercent, y = angled.centerY / kPercent;
  if (isRadialPreset(angled.style)) {
    makeRadialGradient(record, x, y);
    addGradientStop(record, angled.from, opacity, 0);
    addGradientStop(record, angled.to, opacity, KX_GRADIENT_END_POSITION);
    return record;
  }
  // Styles outside 1 to 14 have no kind of their own, and run at the angle too.
  record.kind = KX_GRADIENT_AT_ANGLE;
  int32_t angle = angled.angle;
  const double split = gradientSplitDistance(angle, x, 1 - y) / gradientSplitDistance(angle, 1, 1);
  constexpr double kNear = 0.001;
  const bool atStart = std::fabs(split) < kNear, atEnd = std::fabs(split - 1) < kNear;
  const bool turned = angle % 360 >= kHalfTurn;
  if (atStart || atEnd || !std::isfinite(split)) {
    if (turned) angle -= kHalfTurn;
    if (atEnd) angle += kHalfTurn;
    addGradientStop(record, angled.from, opacity, 0);
    addGradientStop(record, angled.to, opacity, KX_GRADIENT_END_POSITION);
  } else {
    const int32_t along = saturate<int32_t>(std::trunc(double{KX_GRADIENT_END_POSITION} * split));
    addGradientStop(record, angled.to, opacity, 0);
    addGradientStop(record, angled.from, opacity, wrap16(turned ? KX_GRADIENT_END_POSITION - along : along));
    addGradientStop(record, angled.to, opacity, KX_GRADIENT_END_POSITION);
  }
  record.geometry.angle = wrap16(angle);
  return record;
}

}  // namespace kx
