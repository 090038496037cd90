#include "axes/axis_position.h"

#include <algorithm>
#include <cmath>

#include "runtime/numeric.h"

namespace kx {
namespace {

// Both shrink with an axis shorter than 1, so that an axis of tiny values tells its ends as a longer one.
constexpr double kTol = 1e-14;
constexpr double kAutoReach = 1e-10;  // How far past its end an automatic axis still places a value.
double within(double tolerance, double span) { return tolerance * std::min(1.0, span); }
constexpr int32_t kClip = 32766;

enum class Rule { automatic, manual, pinned, clipped, cyclic };
enum class Result : int16_t { placed = 0, beforeStart = 1, beyondEnd = 2 };

// d · length / span as the procedures store it: truncated to 32 bits, its low 16 bits kept. A zero span and
// anything that is not a number give 0.
// A product that overflows divides first: along an axis near the largest double, d · length does.
int32_t scaled(double d, double length, double span) {
  if (span == 0) return 0;
  const double product = d * length;
  return saturate<int32_t>(std::isfinite(product) ? product / span : d / span * length);
}

// The distance of v from the start toward the end and the span of the axis. Beyond half the largest double a
// difference overflows, and then both are taken as halves: their ratio is the same.
struct Offset {
  double along, span;
};
Offset offsetOf(double v, double start, double end, bool descending) {
  const Offset whole{descending ? start - v : v - start, std::fabs(end - start)};
  if (std::isfinite(whole.along) && std::isfinite(whole.span)) return whole;
  const double v2 = v / 2, start2 = start / 2, end2 = end / 2;
  return {descending ? start2 - v2 : v2 - start2, std::fabs(end2 - start2)};
}

// One body for the ten procedures: `descending` says which way the axis runs.
template <Rule rule, bool descending>
int16_t place(double v, double start, double end, double length, int16_t* position) {
  const auto [along, span] = offsetOf(v, start, end, descending);  // along: from the start toward the end
  if constexpr (rule == Rule::automatic) {
    if (!descending && along - span > within(kAutoReach, span))
      return static_cast<int16_t>(Result::beyondEnd);
  } else if constexpr (rule == Rule::manual || rule == Rule::pinned) {
    const double beyond = descending ? end - v : v - end;  // Past the end.
    Result result = Result::placed;
    if (along < -within(kTol, span)) {
      *position = 0;
      result = Result::beforeStart;
    } else if (beyond > within(kTol, span)) {
      *position = wrap16(saturate<int32_t>(length));
      result = Result::beyondEnd;
    }
    if (result != Result::placed) return rule == Rule::manual ? static_cast<int16_t>(result) : 0;
  } else if constexpr (rule == Rule::clipped) {
    *position = static_cast<int16_t>(std::clamp(scaled(along, length, span), -kClip, kClip));
    return 0;
  } else if constexpr (rule == Rule::cyclic) {
    const double cycle = descending ? start - end : end - start;
    *position = wrap16(cycle == 0 ? 0 : scaled(std::fmod(along, cycle), length, cycle));
    return 0;
  }
  *position = wrap16(scaled(along, length, span));
  return 0;
}

}  // namespace

void SetAxisPosCallBack(AxisRecord* axis, const AxisDataRecord* data) {
  if (!axis || !data) return;
  const bool automatic = data->nScaleMode == ScaleMode::automatic && !data->excludeZero;
  const OffScaleMode off = data->wOffScaleMode;
  const bool pinned = off == OffScaleMode::pinned;
  const bool clipped = off == OffScaleMode::beyond || off == OffScaleMode::beyondUnclipped;
  if (!axis->bDescending) {
    if (automatic && (off == OffScaleMode::dropped || !axis->useUserStep)) {
      axis->pfnPos = NumAxisPosAutoAsc;
    } else {
      axis->pfnPos = pinned ? NumAxisPosManOSAsc : clipped ? NumAxisPosManCSAsc : NumAxisPosManAsc;
    }
  } else if (automatic) {
    axis->pfnPos = NumAxisPosAutoDes;
  } else {
    axis->pfnPos = pinned ? NumAxisPosManOSDes : clipped ? NumAxisPosManCSDes : NumAxisPosManDes;
  }
}

void SetAxisPosCBCyclic(AxisRecord* axis, const AxisDataRecord* data) {
  if (!axis || !data) return;
  const bool automatic = data->nScaleMode == ScaleMode::automatic && !data->excludeZero;
  const bool descending = axis->bDescending != 0;
  if (automatic) {
    axis->pfnPos = descending ? NumAxisPosAutoDes : NumAxisPosAutoAsc;
  } else if (data->wOffScaleMode == OffScaleMode::dropped) {
    axis->pfnPos = descending ? NumAxisPosManDes : NumAxisPosManAsc;
  } else {
    axis->pfnPos = descending ? NumAxisPosCyclicDes : NumAxisPosCyclicAsc;
  }
}

int16_t AssignToGroup(double v, double lo, double hi, int16_t n, int16_t* bin) {
  const int count = std::max<int>(n, 1);
  const auto last = static_cast<int16_t>(count - 1);
  if (lo <= hi) {
    if (v < lo) {
      *bin = 0;
      return 1;
    }
    if (v >= hi) {
      *bin = last;
      return 2;
    }
    *bin = static_cast<int16_t>(std::min(saturate<int>(std::floor((v - lo) * count / (hi - lo))), count - 1));
    return 0;
  }
  if (v >= lo) {
    *bin = last;
    return 2;
  }
  if (v < hi) {
    *bin = 0;
    return 1;
  }
  const int k = saturate<int>(std::floor(count * (v - hi) / (lo - hi)));
  *bin = static_cast<int16_t>(std::clamp(count - k - 1, 0, count - 1));
  return 0;
}

void Polar2Cartesian(double* a, double* b) {
  const double radius = *a, angle = *b;
  *a = radius * std::cos(angle);
  *b = radius * std::sin(angle);
}

}  // namespace kx

using kx::Rule;

int16_t NumAxisPosAutoAsc(double v, double start, double end, double length, int16_t* position) {
  return kx::place<Rule::automatic, false>(v, start, end, length, position);
}
int16_t NumAxisPosAutoDes(double v, double start, double end, double length, int16_t* position) {
  return kx::place<Rule::automatic, true>(v, start, end, length, position);
}
int16_t NumAxisPosManAsc(double v, double start, double end, double length, int16_t* position) {
  return kx::place<Rule::manual, false>(v, start, end, length, position);
}
int16_t NumAxisPosManDes(double v, double start, double end, double length, int16_t* position) {
  return kx::place<Rule::manual, true>(v, start, end, length, position);
}
int16_t NumAxisPosManOSAsc(double v, double start, double end, double length, int16_t* position) {
  return kx::place<Rule::pinned, false>(v, start, end, length, position);
}
int16_t NumAxisPosManOSDes(double v, double start, double end, double length, int16_t* position) {
  return kx::place<Rule::pinned, true>(v, start, end, length, position);
}
int16_t NumAxisPosManCSAsc(double v, double start, double end, double length, int16_t* position) {
  return kx::place<Rule::clipped, false>(v, start, end, length, position);
}
int16_t NumAxisPosManCSDes(double v, double start, double end, double length, int16_t* position) {
  return kx::place<Rule::clipped, true>(v, start, end, length, position);
}
int16_t NumAxisPosCyclicAsc(double v, double start, double end, double length, int16_t* position) {
  return kx::place<Rule::cyclic, false>(v, start, end, length, position);
}
int16_t NumAxisPosCyclicDes(double v, double start, double end, double length, int16_t* position) {
  return kx::place<Rule::cyclic, true>(v, start, end, length, position);
}

int16_t NumWhere(double v, double start, double end, double length, int16_t* position) {
  const auto [along, span] = kx::offsetOf(v, start, end, start > end);
  *position = kx::wrap16(kx::scaled(along, length, span));
  return 0;
}

int16_t NumWhereBounds(double v, double start, double end, double length, int16_t* position) {
  const bool ascending = start <= end;
  if (ascending ? v < start : v > start) {
    *position = 0;
    return 1;
  }
  if (ascending ? v > end : v < end) {
    *position = kx::wrap16(kx::saturate<int32_t>(length));
    return 2;
  }
  return NumWhere(v, start, end, length, position);
}
