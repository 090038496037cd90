#include "draw/generic/preset_gradient.h"

#include <array>

namespace kx {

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

}  // namespace kx
