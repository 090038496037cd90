// The dashes of a stroke, measured along its path, as the vector renderers lay them.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace kx {

// The dashes of a stroke by length along its path from the start: dash and gap by turns from `offset` into
// the list on, the list over and over, twice over when its count is odd, as cairo and the SVG renderers dash.
// No lengths: a solid stroke.
struct StrokeDashes {
  static constexpr size_t kMost = 32;
  std::array<double, kMost> lengths{};
  size_t count = 0;
  double offset = 0;

  bool solid() const { return count == 0; }
  // Calls visit(start, end) with each dash, along the path, that reaches into from to `to`, in order; a solid
  // stroke, or one whose lengths come to nothing, is one dash without end.
  template <class Visit>
  void forEachDashMeeting(double from, double to, Visit visit) const;
};

template <class Visit>
void StrokeDashes::forEachDashMeeting(double from, double to, Visit visit) const {
  const size_t turns = count % 2 == 1 ? 2 * count : count;
  double period = 0;
  for (size_t i = 0; i < turns; ++i) period += lengths[i % count];
  if (from > to) return;
  if (solid() || !(period > 0)) return visit(-HUGE_VAL, HUGE_VAL);
  // The start of the period in which `from` lies.
  double start = std::floor((from + offset) / period) * period - offset;
  for (; start <= to; start += period) {
    double at = start;
    for (size_t i = 0; i < turns; ++i) {
      const double end = at + lengths[i % count];
      if (i % 2 == 0 && end >= from && at <= to) visit(at, end);
      at = end;
    }
  }
}

}  // namespace kx
