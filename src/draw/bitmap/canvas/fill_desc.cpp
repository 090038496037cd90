/*
 * Works out the colour that a hatch or gradient fill has at a pixel, from the fill's description
 * and the pixel's coordinates alone. Each geometric gradient is reduced to a function giving a
 * share from the start colour to the end colour along a row, and one loop limits, steps and mixes
 * those shares; images and noise bypass that loop. A single pixel is asked for as a run of length
 * one. No state is kept between calls, so a row painted in pieces comes out the same as in one go.
 */
#include "draw/bitmap/canvas/fill_desc.h"

#include <algorithm>
#include <cmath>

#include "runtime/random.h"

namespace kx {
namespace {

constexpr int kNoiseRange = 0xFFFFFF;

pxColor hatchColorAt(const HatchFill& hatch, int x, int y) {
  // Unsigned on purpose: a negative coordinate wraps modulo 2^32, a multiple of the side, so the
  // pattern carries on unbroken. With origin 0, x = -1 falls in cell 7.
  const auto cellOf = [](uint32_t coordinate, uint32_t origin) {
    return (coordinate + origin) % HatchFill::kSide;
  };
  // The column comes first: cell (2, 3) is entry 8 * 2 + 3 = 19.
  const bool set = hatch.bits[HatchFill::kSide * cellOf(x, hatch.originX) + cellOf(y, hatch.originY)];
  return set ? hatch.setColor : hatch.clearColor;
}

// Beyond its box the image goes on as it is at the edge.
void imagePixelsAt(const GradientFill& gradient, int64_t x, int y, std::span<Rgba> pixels) {
  if (!gradient.rows) return std::fill(pixels.begin(), pixels.end(), unpackColor(kNoColor));
  const uint8_t* row = gradient.rows[std::clamp(y, gradient.yMin, gradient.yMax) - gradient.yMin];
  const auto at = [&](int64_t column) { return row + (column - gradient.xMin) * sizeof(Rgba); };
  // A run wholly inside the box is copied in one piece; any other is clamped pixel by pixel.
  if (x >= gradient.xMin && x + std::ssize(pixels) - 1 <= gradient.xMax) {
    std::memcpy(pixels.data(), at(x), pixels.size_bytes());
    return;
  }
  for (Rgba& pixel : pixels) pixel = loadPixel(at(std::clamp<int64_t>(x++, gradient.xMin, gradient.xMax)));
}

// A reach of 0 gives share 0, the start colour, instead of dividing by zero. Distance and reach
// carry the same sign on the minus side: -5 over -20 is 0.25.
double ratio(double distance, double reach) { return reach == 0 ? 0 : distance / reach; }

Rgba mixColors(const RGB16& from, const RGB16& to, int fromTransparency, int toTransparency, double t) {
  const auto mix = [t](uint16_t start, uint16_t end) {
    // Mixed at 16 bits and only then cut to 8: halfway from 0 to 65535 is 32767, which becomes
    // 127.
    return static_cast<int>(start * (1 - t) + end * t) >> 8;
  };
  const int transparency = static_cast<int>(std::lround(fromTransparency * (1 - t) + toTransparency * t));
  return makeRgba(mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue), transparency);
}

// The colour at share t between the two stops around it.
Rgba stopColorAt(const GradientFill& gradient, double t) {
  // Needs at least one stop, with offsets in rising order.
  const std::span stops(gradient.stops.data(), static_cast<size_t>(gradient.stopCount));
  const GradientColorStop& first = stops.front();
  if (t <= first.offset)
    return mixColors(first.color, first.color, first.transparency, first.transparency, 0);
  for (size_t i = 1; i < stops.size(); ++i) {
    const GradientColorStop &before = stops[i - 1], &after = stops[i];
    if (t > after.offset) continue;
    const double span = after.offset - before.offset;
    // Here t lies past the earlier stop and no further than the later: between 0.2 and 0.6, t =
    // 0.3 gives 0.25. Of two stops at the same offset the second is skipped at that offset and
    // starts the next stretch, which makes a hard edge.
    const double share = span > 0 ? (t - before.offset) / span : 1;
    return mixColors(before.color, after.color, before.transparency, after.transparency, share);
  }
  const GradientColorStop& last = stops.back();
  return mixColors(last.color, last.color, last.transparency, last.transparency, 0);
}

// The share from the focus (0) to the ellipse (1) at a pixel centre: the least circle of those that grow from
// the focus to the ellipse, squeezed to a circle, that passes through the point.
double focalShare(const GradientFill& gradient, double x, double y) {
  // Scaling y by the ratio turns the ellipse into a circle, so the rest is plain circle geometry
  // relative to the focus.
  const double dx = x - gradient.focusX, dy = (y - gradient.focusY) * gradient.ratioXY;
  const double ex = gradient.ellipseX - gradient.focusX,
               ey = (gradient.ellipseY - gradient.focusY) * gradient.ratioXY;
  // The circle of share s has its centre at s * e and radius s * r. Requiring it to pass through d
  // gives a * s^2 + b * s + c = 0.
  const double a = ex * ex + ey * ey - gradient.radius * gradient.radius;
  const double b = -2 * (dx * ex + dy * ey), c = dx * dx + dy * dy;
  constexpr double kFlat = 1e-9;
  // With the focus on the ellipse itself the squared term vanishes, and the equation is solved as
  // a linear one.
  if (std::fabs(a) < kFlat) return b == 0 ? 0 : -c / b;
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return 0;
  const double root = std::sqrt(discriminant);
  // Inside the ellipse a is negative and the greater root is the one not below 0. With the focus
  // at the centre, radius 10 and a point 5 away, the roots are -0.5 and 0.5.
  return std::max((-b + root) / (2 * a), (-b - root) / (2 * a));
}

// shareAt(x) is 0 at fromColor and 1 at toColor.
template <class ShareAt>
void mixPixels(const GradientFill& gradient, double x, bool stepped, std::span<Rgba> pixels,
               ShareAt shareAt) {
  const RGB16 from = gradient.fromColor, to = gradient.toColor;
  // No share is negative, so the first pixel is sure to be mixed.
  double mixedShare = -1;
  Rgba mixed{};
  for (Rgba& pixel : pixels) {
    double t = shareAt(x++);
    // Written so that a NaN share also becomes 0.
    t = t > 0 ? std::min(t, 1.0) : 0;
    // Gives 33 levels from 0 to 1: 0.5 becomes 16 / 32, and 1 would be step 33 but for the cap.
    if (stepped) t = std::min(truncate32(t * (kPaletteSteps + 1)), kPaletteSteps) / double{kPaletteSteps};
    // Mixes again only when the share changes, which spares the work along flat stretches.
    if (std::exchange(mixedShare, t) != t) {
      mixed = gradient.stopCount > 0 ? stopColorAt(gradient, t) : mixColors(from, to, 0, 0, t);
    }
    pixel = mixed;
  }
}

// The noise at a pixel comes from its place alone, so that a fill paints the same pixels however many the
// thread painted before.
Rgba noiseAt(int x, int y) {
  RandomGenerator generator(static_cast<uint32_t>(x) * 73856093U ^ static_cast<uint32_t>(y) * 19349663U);
  // Drawn in its own statement, since C++ does not fix the order of two calls within one
  // expression.
  const int high = generator.next();
  return unpackColor((high * (kRandomMax + 1) + generator.next()) % kNoiseRange);
}

}  // namespace

void gradientPixelsAt(const GradientFill& gradient, int x, int y, bool stepped, std::span<Rgba> pixels) {
  const auto mix = [&](auto shareAt) { mixPixels(gradient, x, stepped, pixels, shareAt); };
  const auto linear = [&](double distance) {
    return ratio(distance, distance > 0 ? gradient.reachPlus : gradient.reachMinus);
  };
  const auto radial = [&](double dx, double dy) {
    return ratio(std::sqrt(dx * dx + dy * dy), gradient.radius);
  };
  const double row = y;
  switch (gradient.shape) {
    case GradientShape::Image: return imagePixelsAt(gradient, x, y, pixels);
    case GradientShape::Radial:
      return mix([&](double column) { return radial(column - gradient.centerX, row - gradient.centerY); });
    case GradientShape::Slanted:
      return mix([&](double column) {
        return linear(gradient.scale * (row - (gradient.slope * column + gradient.intercept)));
      });
    case GradientShape::Horizontal:
      return mix([&](double column) { return linear(column - gradient.position); });
    // The share ignores the column, so a whole run is mixed just once.
    case GradientShape::Vertical: return mix([&](double) { return linear(row - gradient.position); });
    case GradientShape::Axial:
      return mix([&](double column) {
        // Measured at pixel centres: with origin 0 and a direction of 0.1 across, column 4 has
        // share 0.45.
        return (column + 0.5 - gradient.originX) * gradient.directionX +
               (row + 0.5 - gradient.originY) * gradient.directionY;
      });
    case GradientShape::Focal:
      return mix([&](double column) { return focalShare(gradient, column + 0.5, row + 0.5); });
    default:
      for (Rgba& pixel : pixels) pixel = noiseAt(x++, y);
      return;
  }
}

pxColor fillColorAt(const pxFillDesc& fill, int x, int y, bool stepped) {
  if (fill.kind == FillKind::Hatch) return hatchColorAt(fill.hatch, x, y);
  if (fill.kind != FillKind::Gradient) return kNoColor;
  Rgba pixel{};
  gradientPixelsAt(fill.gradient, x, y, stepped, {&pixel, 1});
  return packColor(pixel);
}

}  // namespace kx
