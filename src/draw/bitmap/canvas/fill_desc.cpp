#include "draw/bitmap/canvas/fill_desc.h"

#include <algorithm>
#include <cmath>

#include "runtime/random.h"

namespace kx {
namespace {

constexpr int kNoiseRange = 0xFFFFFF;

pxColor hatchColorAt(const HatchFill& hatch, int x, int y) {
  const auto cellOf = [](uint32_t coordinate, uint32_t origin) {
    return (coordinate + origin) % HatchFill::kSide;
  };
  const bool set = hatch.bits[HatchFill::kSide * cellOf(x, hatch.originX) + cellOf(y, hatch.originY)];
  return set ? hatch.setColor : hatch.clearColor;
}

pxColor imageColorAt(const GradientFill& gradient, int x, int y) {
  if (!gradient.rows) return kNoColor;
  const size_t column = std::clamp(x, gradient.xMin, gradient.xMax) - gradient.xMin;
  const int row = std::clamp(y, gradient.yMin, gradient.yMax) - gradient.yMin;
  return packColor(loadPixel(gradient.rows[row] + column * sizeof(Rgba)));
}

double ratio(double distance, double reach) { return reach == 0 ? 0 : distance / reach; }

// t is 0 at fromColor and 1 at toColor.
pxColor mixedColor(const GradientFill& gradient, double t, bool stepped) {
  if (stepped) t = std::trunc(t * (kPaletteSteps + 1)) / kPaletteSteps;
  t = t > 0 ? std::min(t, 1.0) : 0;
  const auto mix = [t](uint16_t from, uint16_t to) { return truncate32(from * (1 - t) + to * t) >> 8; };
  const RGB16& from = gradient.fromColor;
  const RGB16& to = gradient.toColor;
  return packColor(mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue));
}

pxColor noise() { return (nextRandom() * (kRandomMax + 1) + nextRandom()) % kNoiseRange; }

pxColor gradientColorAt(const GradientFill& gradient, int x, int y, bool stepped) {
  const auto linear = [&](double distance) {
    return mixedColor(gradient, ratio(distance, distance > 0 ? gradient.reachPlus : gradient.reachMinus),
                      stepped);
  };
  switch (gradient.shape) {
    case GradientShape::Image: return imageColorAt(gradient, x, y);
    case GradientShape::Radial: {
      const double dx = static_cast<double>(x) - gradient.centerX;
      const double dy = static_cast<double>(y) - gradient.centerY;
      return mixedColor(gradient, ratio(std::sqrt(dx * dx + dy * dy), gradient.radius), stepped);
    }
    case GradientShape::Slanted:
      return linear(gradient.scale * (y - (gradient.slope * x + gradient.intercept)));
    case GradientShape::Horizontal: return linear(x - gradient.position);
    case GradientShape::Vertical: return linear(y - gradient.position);
    default: return noise();
  }
}

}  // namespace

pxColor fillColorAt(const pxFillDesc& fill, int x, int y, bool stepped) {
  switch (fill.kind) {
    case FillKind::Gradient: return gradientColorAt(fill.gradient, x, y, stepped);
    case FillKind::Hatch: return hatchColorAt(fill.hatch, x, y);
    default: return kNoColor;
  }
}

}  // namespace kx
