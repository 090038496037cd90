#include "draw/bitmap/canvas/lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/pixels.h"
#include "draw/bitmap/canvas/reach.h"
#include "draw/bitmap/canvas/spans.h"

namespace kx {
namespace {

constexpr int kDashLength = 4;

// A segment seen along its major axis, from the end with the smaller coordinate on it.
struct Segment {
  Segment(int x1, int y1, int x2, int y2, bool alongY) : steep(alongY) {
    if (steep) {
      std::swap(x1, y1);
      std::swap(x2, y2);
    }
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    major = x1;
    minor = y1;
    length = int64_t{x2} - x1;
    rise = int64_t{y2} - y1;
  }
  Segment(int x1, int y1, int x2, int y2) : Segment(x1, y1, x2, y2, distance(y1, y2) > distance(x1, x2)) {}

  static int64_t distance(int64_t a, int64_t b) { return std::abs(a - b); }

  bool steep;            // the major axis is y
  int64_t major, minor;  // the start
  int64_t length, rise;  // the way to the end along the two axes
};

// How many pixels the walk has climbed on the minor axis by a step after the start, and what is left over,
// over twice the length: at step k it stands round(k * rise / length) off the start, a half rounded away
// from it.
struct Climbed {
  int64_t pixels, rest;
};
Climbed climbedBy(const Segment& segment, int64_t step) {
  const __int128 travelled = __int128{2} * std::abs(segment.rise) * step + segment.length;
  const __int128 twice = __int128{2} * segment.length;
  return {static_cast<int64_t>(travelled / twice), static_cast<int64_t>(travelled % twice)};
}

// Bresenham's walk over the steps first..last; step 0 is the start.
template <class Visit>
void walk(const Segment& segment, int64_t first, int64_t last, Visit visit) {
  const int64_t length = segment.length;
  const int64_t climb = std::abs(segment.rise);
  const int direction = segment.rise < 0 ? -1 : 1;
  int64_t minor = segment.minor;
  int64_t decision = 2 * climb - length;
  if (first > 0 && first <= last) {
    const Climbed climbed = climbedBy(segment, first);
    minor += direction * climbed.pixels;
    decision += climbed.rest - length;
  }
  for (int64_t major = segment.major + first, end = segment.major + last; major <= end; ++major) {
    visit(wrap32(segment.steep ? minor : major), wrap32(segment.steep ? major : minor));
    if (decision >= 0) {
      minor += direction;
      decision -= 2 * length;
    }
    decision += 2 * climb;
  }
}

// Walks only the steps that can change a pixel; `skip` is told how many are left out before and after.
template <class Visit, class Skip>
void walkInReach(const pxImage& im, const Segment& segment, Visit visit, Skip skip) {
  const Rect reach = reachOf(im);
  const int64_t steps = segment.length + 1;
  const int64_t first =
      std::clamp((segment.steep ? reach.top : reach.left) - segment.major, int64_t{0}, steps);
  const int64_t end =
      std::clamp((segment.steep ? reach.bottom : reach.right) - segment.major + 1, first, steps);
  skip(0, first);
  walk(segment, first, end - 1, visit);
  skip(end, steps);
}

bool clipLine(const pxImage& im, int& x1, int& y1, int& x2, int& y2) {
  return pxClipLine(pxImageGetClip(im), x1, y1, x2, y2);
}

// The stroke measured along the minor axis. The divisor is never below cos 45 degrees.
int crossSectionOf(const Segment& segment, int thickness) {
  if (segment.length == 0 || thickness == 0 || thickness == 1) return 1;
  if (segment.rise == 0) return thickness;
  const auto length = static_cast<double>(segment.length);
  const auto climb = static_cast<double>(std::abs(segment.rise));
  return truncate32(thickness / (segment.steep ? std::sin(std::atan2(length, climb))
                                               : std::cos(std::atan2(climb, length))));
}

// Fills the cross-sections of the steps from (x1, y1) to (x2, y2), which lie in one row or column.
void fillCrossSections(pxImage& im, bool steep, int width, Rect steps, pxColor color) {
  int32_t& low = steep ? steps.left : steps.top;
  int32_t& high = steep ? steps.right : steps.bottom;
  low = saturate<int32_t>(int64_t{low} - width / 2);
  high = saturate<int32_t>(int64_t{low} + width - 1);
  pxImageFilledRectangle(im, steps.left, steps.top, steps.right, steps.bottom, color);
}

// As fillCrossSections for one step in a plain colour.
void setCrossSection(pxImage& im, bool steep, int width, int x, int y, pxColor color) {
  const int64_t start = int64_t{steep ? x : y} - width / 2;
  const int64_t first = std::max<int64_t>(start, steep ? im.cx1 : im.cy1);
  const int64_t last = std::min<int64_t>(start + width - 1, steep ? im.cx2 : im.cy2);
  for (int64_t at = first; at <= last; ++at) setPlainPixel(im, steep ? at : x, steep ? y : at, color);
}

void strokeWide(pxImage& im, const Segment& segment, int width, pxColor color) {
  walk(segment, 0, segment.length, [&](int x, int y) {
    // A whole cross-section shows one style entry.
    const auto paint = color == pxStyled ? nextPaint(im, color) : color;
    if (!paint) return;
    if (isPlainColor(*paint)) return setCrossSection(im, segment.steep, width, x, y, *paint);
    fillCrossSections(im, segment.steep, width, {x, y, x, y}, *paint);
  });
}

// Each step shares its coverage between the two pixels that the true line passes between.
template <bool steep>
void strokeSmooth(pxImage& im, const Segment& segment, pxColor color) {
  const int64_t increment = segment.rise * kFixedOne / segment.length;
  int64_t position = segment.minor * kFixedOne;
  for (int major = wrap32(segment.major), end = wrap32(major + segment.length); major <= end; ++major) {
    const int minor = wrap32(position >> 16);
    const int fraction = wrap<uint8_t>(position >> 8);
    pxImageSetAAPixel(im, steep ? minor : major, steep ? major : minor, color, fraction);
    pxImageSetAAPixel(im, steep ? minor + 1 : major, steep ? major : minor + 1, color,
                      kChannelMax - fraction);
    position += increment;
  }
}

// The crossings of a band's two long edges, which are parallel and span the same lines of the scan axis,
// with those lines: the polygon scanner's crossings of its corners, stepped in whole numbers instead of
// divided out on every line.
class BandCrossings {
 public:
  // Up to this size the products fit easily, and the scanner's floating-point crossing never lands on the
  // other side of a whole number from the exact one, so the two agree.
  static constexpr int64_t kMaxCoordinate = int64_t{1} << 16;

  // In the scan axis's terms: the minor coordinates of the two ends, their lines, which differ, and the
  // band's offsets.
  BandCrossings(int64_t minor1, int64_t line1, int64_t minor2, int64_t line2, int64_t low, int64_t high)
      : spread_(high - low) {
    if (line1 > line2) {
      std::swap(minor1, minor2);
      std::swap(line1, line2);
    }
    top_ = line1;
    bottom_ = line2;
    // The scanner's crossing of the low edge on line top + d is trunc(d * run / height + start + 1/2): the
    // numerator over 2 * height grows by 2 * run on each line.
    const int64_t height = line2 - line1, run = minor2 - minor1;
    denominator_ = 2 * height;
    const int64_t numerator = height + 2 * (minor1 + low) * height;
    quotient_ = floorDivide(numerator, denominator_);
    remainder_ = numerator - quotient_ * denominator_;
    stepQuotient_ = floorDivide(2 * run, denominator_);
    stepRemainder_ = 2 * run - stepQuotient_ * denominator_;
  }

  int64_t top() const { return top_; }
  int64_t bottom() const { return bottom_; }
  // Whether the scanner leaves the line out: below the middle line of those it fills a vertex counts with the
  // edges that start there, from it on with those that end.
  bool leavesOut(int64_t line, int64_t firstLineOfEnds) const {
    return line == (line >= firstLineOfEnds ? top_ : bottom_);
  }
  // The span of the line that the crossings stand at, ends included.
  int32_t from() const { return truncated(quotient_); }
  int32_t to() const { return truncated(quotient_ + spread_); }

  void advance(int64_t lines) {
    if (lines == 1) {
      quotient_ += stepQuotient_;
      remainder_ += stepRemainder_;
      if (remainder_ >= denominator_) {
        remainder_ -= denominator_;
        ++quotient_;
      }
    } else if (lines > 0) {
      const int64_t numerator = remainder_ + lines * stepRemainder_;
      quotient_ += lines * stepQuotient_ + numerator / denominator_;
      remainder_ = numerator % denominator_;
    }
  }

 private:
  static int64_t floorDivide(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

  // The crossing truncated towards zero, as the scanner's conversion from floating point does.
  int32_t truncated(int64_t quotient) const { return wrap32(quotient + (quotient < 0 && remainder_ != 0)); }

  int64_t spread_;
  int64_t top_ = 0, bottom_ = 0;
  // The low edge's crossing as floor(numerator / denominator) and what is left over.
  int64_t denominator_ = 1, quotient_ = 0, remainder_ = 0;
  int64_t stepQuotient_ = 0, stepRemainder_ = 0;
};

// A thick smooth line is such a band: the polygon scanner's fill of its corners. Each line of a dense chart
// is one, a few pixels across and many lines long.
class StrokeBand {
 public:
  StrokeBand(pxImage& im, ScanAxis axis, const BandCrossings& crossings)
      : im_(im), rows_(axis == ScanAxis::Rows), crossings_(crossings) {}

  void fill(pxColor color) {
    if (!isPlainColor(color)) {
      return forEachSpan([&](int32_t line, int32_t from, int32_t to) {
        if (rows_) {
          pxImageHLine(im_, from, to, line, color);
        } else {
          pxImageVLine(im_, line, from, to, color);
        }
      });
    }
    // Plain pixels are written straight into the rows: the spans are short and there are many of them.
    const int32_t clipLow = rows_ ? im_.cx1 : im_.cy1, clipHigh = rows_ ? im_.cx2 : im_.cy2;
    const Rgba pixel = unpackColor(color);
    forEachSpan([&](int32_t line, int32_t from, int32_t to) {
      from = std::max(from, clipLow);
      to = std::min(to, clipHigh);
      if (from > to) return;
      if (!im_.isTrueColor()) {
        for (int32_t at = from; at <= to; ++at) im_.setColorAt(rows_ ? at : line, rows_ ? line : at, color);
      } else if (rows_) {
        fillPixels(im_.rgbaAt(from, line), to - from + 1, pixel);
      } else {
        uint8_t* at = im_.rgbaAt(line, from);
        const size_t stride = im_.pixels.stride();
        for (int32_t left = to - from + 1; left > 0; --left, at += stride) storePixel(at, pixel);
      }
    });
  }

 private:
  // Calls draw(line, from, to) for the band's span on each line inside the clip rectangle, ends included.
  template <class Draw>
  void forEachSpan(Draw draw) {
    const int64_t top = crossings_.top(), bottom = crossings_.bottom();
    const int lastOfCanvas = (rows_ ? im_.sy : im_.sx) - 1;
    const int64_t first = std::clamp<int64_t>(top, 0, lastOfCanvas);
    const int64_t last = std::clamp<int64_t>(bottom, 0, lastOfCanvas);
    const int64_t firstLineOfEnds = (first + last) / 2;
    int64_t line = std::max({first, top, int64_t{rows_ ? im_.cy1 : im_.cx1}});
    const int64_t end = std::min({last, bottom, int64_t{rows_ ? im_.cy2 : im_.cx2}});
    crossings_.advance(line - top);
    for (; line <= end; ++line, crossings_.advance(1)) {
      if (crossings_.leavesOut(line, firstLineOfEnds)) continue;
      draw(wrap32(line), crossings_.from(), crossings_.to());
    }
  }

  pxImage& im_;
  bool rows_;
  BandCrossings crossings_;
};

// The cross-section of a thick smooth line in pxImageAALineThick: `width` pixels from - width / 2, as
// pxImageLine's.
struct BandOffsets {
  int64_t low, high;
};
BandOffsets bandOffsetsOf(int width) { return {-(width / 2), -(width / 2) + width - 1}; }

// The band of a thick smooth line along the scan axis of its segment.
BandCrossings bandOf(const Segment& segment, int x1, int y1, int x2, int y2, BandOffsets offsets) {
  return segment.steep ? BandCrossings(x1, y1, x2, y2, offsets.low, offsets.high)
                       : BandCrossings(y1, x1, y2, x2, offsets.low, offsets.high);
}

bool isSmallCoordinate(int64_t value) { return std::abs(value) <= BandCrossings::kMaxCoordinate; }

// Whether the band of a line between those ends, with those offsets, is stepped in whole numbers; a larger
// one is left to the polygon scanner.
bool isSteppedBand(int x1, int y1, int x2, int y2, BandOffsets offsets) {
  return std::ranges::all_of(std::array<int64_t, 6>{x1, y1, x2, y2, offsets.low, offsets.high},
                             isSmallCoordinate);
}

// The steps of pxImageLine's walk along the segment, which it takes a style entry for each.
int64_t stepsOf(const Segment& segment) { return segment.length + 1; }

// The step of pxImageLine's walk whose cross-section inks the pixel (x, y) when it draws the segment
// `thickness` pixels wide; none for a pixel that it leaves.
std::optional<int64_t> stepInking(const Segment& segment, int thickness, int x, int y) {
  const int64_t step = (segment.steep ? y : x) - segment.major;
  if (step < 0 || step >= stepsOf(segment)) return std::nullopt;
  const int64_t climbed = segment.length == 0 ? 0 : climbedBy(segment, step).pixels;
  const int width = crossSectionOf(segment, thickness);
  // The cross-section of the step: `width` pixels from half of them before the line's own pixel.
  const int64_t first = segment.minor + (segment.rise < 0 ? -climbed : climbed) - width / 2;
  const int64_t at = segment.steep ? x : y;
  if (first <= at && at < first + width) return step;
  return std::nullopt;
}

}  // namespace

bool clip_1d(int& a0, int& b0, int& a1, int& b1, int lo, int hi) {
  if ((a0 < lo && a1 < lo) || (a0 > hi && a1 > hi)) return false;
  if (a0 == a1) return true;
  const double slope = (static_cast<double>(b1) - b0) / (static_cast<double>(a1) - a0);
  const auto pullIn = [=](int& a, int& b) {
    const int inside = a < lo ? lo : std::min(a, hi);
    b = truncate32(b + std::trunc(slope * (static_cast<double>(inside) - a)));
    a = inside;
  };
  pullIn(a0, b0);
  pullIn(a1, b1);
  return true;
}

bool pxClipLine(const Rect& clip, int& x1, int& y1, int& x2, int& y2) {
  const auto inside = [&](int x, int y) {
    return clip.left <= x && x <= clip.right && clip.top <= y && y <= clip.bottom;
  };
  if (inside(x1, y1) && inside(x2, y2)) return true;
  return clip.left <= clip.right && clip.top <= clip.bottom &&
         clip_1d(x1, y1, x2, y2, clip.left, clip.right) && clip_1d(y1, x1, y2, x2, clip.top, clip.bottom);
}

void pxImageLine(pxImage& im, int x1, int y1, int x2, int y2, pxColor color) {
  if (color == pxAntiAliased) return pxImageAALine(im, x1, y1, x2, y2, im.AA_color);
  if (!clipLine(im, x1, y1, x2, y2)) return;
  const Segment segment(x1, y1, x2, y2);
  const int width = crossSectionOf(segment, im.thick);
  if (width < 1) return;
  if (segment.rise == 0 && isPlainColor(color)) {
    const Rect steps{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    fillCrossSections(im, segment.steep, width, steps, color);
  } else if (width == 1) {
    walk(segment, 0, segment.length, [&](int x, int y) { pxImageSetPixel(im, x, y, color); });
  } else {
    strokeWide(im, segment, width, color);
  }
}

bool pxImageLineInks(int x1, int y1, int x2, int y2, int thickness, int x, int y) {
  return stepInking(Segment(x1, y1, x2, y2), thickness, x, y).has_value();
}

uint64_t pxImageLineStyleEntries(int x1, int y1, int x2, int y2) {
  return uint64_t(stepsOf(Segment(x1, y1, x2, y2)));
}

bool pxImageStyledLineInks(int x1, int y1, int x2, int y2, int thickness, const pxStyleRuns& style,
                           uint64_t entry, int x, int y) {
  const std::optional<int64_t> step = stepInking(Segment(x1, y1, x2, y2), thickness, x, y);
  return step && style.isOnAt(entry + uint64_t(*step));
}

void pxImageAALine(pxImage& im, int x1, int y1, int x2, int y2, pxColor color) {
  if (color == pxAntiAliased) color = im.AA_color;
  if (!im.isTrueColor()) return pxImageLine(im, x1, y1, x2, y2, color);
  if (!clipLine(im, x1, y1, x2, y2)) return;
  if (im.thick > 1 && pxImageAALineThick(im, x1, y1, x2, y2)) return;
  if (x1 == x2 && y1 == y2) return pxImageSetPixel(im, x1, y1, color);
  const Segment segment(x1, y1, x2, y2, Segment::distance(y1, y2) >= Segment::distance(x1, x2));
  if (segment.steep) {
    strokeSmooth<true>(im, segment, color);
  } else {
    strokeSmooth<false>(im, segment, color);
  }
}

bool pxImageAALineThick(pxImage& im, int x1, int y1, int x2, int y2) {
  const Segment segment(x1, y1, x2, y2);
  const int width = crossSectionOf(segment, im.thick);
  if (width < 2) return false;
  // Filled one step at a time along the line, each step takes the cross-section of pxImageLine. Spans run
  // from edge to edge, ends included.
  const BandOffsets offsets = bandOffsetsOf(width);
  const auto [low, high] = offsets;
  const auto beside = [&](int x, int y, int64_t offset) {
    return segment.steep ? pxPoint{saturate<int32_t>(x + offset), y}
                         : pxPoint{x, saturate<int32_t>(y + offset)};
  };
  // The ends lie on different lines of the scan axis: a line of no length has a width of 1.
  const ScanAxis axis = segment.steep ? ScanAxis::Rows : ScanAxis::Columns;
  if (isSteppedBand(x1, y1, x2, y2, offsets)) {
    StrokeBand(im, axis, bandOf(segment, x1, y1, x2, y2, offsets)).fill(im.AA_color);
    return true;
  }
  const pxPoint corners[] = {beside(x1, y1, low), beside(x1, y1, high), beside(x2, y2, high),
                             beside(x2, y2, low)};
  pxImageFilledPolygonByAxis(im, corners, pxAntiAliased, axis);
  return true;
}

bool pxImageAALineInks(int x1, int y1, int x2, int y2, int thickness, int x, int y) {
  const Segment segment(x1, y1, x2, y2);
  const int width = crossSectionOf(segment, thickness);
  const BandOffsets offsets = bandOffsetsOf(width);
  if (width < 2 || !isSteppedBand(x1, y1, x2, y2, offsets))
    return pxImageLineInks(x1, y1, x2, y2, thickness, x, y);
  BandCrossings band = bandOf(segment, x1, y1, x2, y2, offsets);
  const int64_t line = segment.steep ? y : x, at = segment.steep ? x : y;
  if (line < band.top() || line > band.bottom() || band.leavesOut(line, (band.top() + band.bottom()) / 2))
    return false;
  band.advance(line - band.top());
  return band.from() <= at && at <= band.to();
}

void pxImageLineBlend(pxImage& im, int x1, int y1, int x2, int y2, pxColor color, int opacity) {
  if (y1 == y2 && (isPlainColor(color) || color == pxTiled)) {
    return pxImageFilledRectangleBlend(im, std::min(x1, x2), y1, std::max(x1, x2), y2, color, opacity);
  }
  walkInReach(
      im, Segment(x1, y1, x2, y2), [&](int x, int y) { pxImageBlendPixel(im, x, y, color, opacity); },
      [&](int64_t from, int64_t to) { skipPixels(im, color, to - from); });
}

void pxImageDashedLine(pxImage& im, int x1, int y1, int x2, int y2, pxColor color) {
  // The first dash is one pixel short, so the pattern starts at its second position.
  constexpr int kPeriod = 2 * kDashLength;
  const auto drawnBefore = [](int64_t step) {
    return (step + 1) / kPeriod * kDashLength + std::min<int64_t>((step + 1) % kPeriod, kDashLength);
  };
  int64_t position = 1;
  walkInReach(
      im, Segment(x1, y1, x2, y2),
      [&](int x, int y) {
        if (position++ % kPeriod < kDashLength) pxImageSetPixel(im, x, y, color);
      },
      [&](int64_t from, int64_t to) {
        position += to - from;
        skipPixels(im, color, drawnBefore(to) - drawnBefore(from));
      });
}

void pxImageRectangle(pxImage& im, int x1, int y1, int x2, int y2, pxColor color) {
  pxImageLine(im, x1, y1, x2, y1, color);
  pxImageLine(im, x1, y2, x2, y2, color);
  pxImageLine(im, x1, y1, x1, y2, color);
  pxImageLine(im, x2, y1, x2, y2, color);
}

void pxImagePolygon(pxImage& im, std::span<const pxPoint> points, pxColor color) {
  if (points.empty()) return;
  const auto join = [&](pxPoint from, pxPoint to) { pxImageLine(im, from.x, from.y, to.x, to.y, color); };
  join(points.front(), points.back());
  for (size_t i = 1; i < points.size(); ++i) join(points[i - 1], points[i]);
}

}  // namespace kx
