/* The pressure over the upper skin of a model wing in the wind tunnel at 8 degrees' incidence: the pressure
 * coefficient read by the taps of eight span stations at thirteen chord positions, as a 3D XYZ surface whose
 * rows are shaded by their suction peak, seen low from the side, at the sizes of a report. The taps crowd the
 * leading edge and thin out towards the tip, so both floor axes are numeric. Writes wing_pressure.png, and
 * wing_pressure_800x600 and wing_pressure_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kStations = 8, kTaps = 13 };
/* Span stations from the root, in metres, and chord positions as fractions of the local chord. */
static const double kSpanAt[kStations] = {0.15, 0.50, 1.00, 1.50, 2.00, 2.40, 2.70, 2.90};
static const double kChordAt[kTaps] = {0.0,  0.02, 0.05, 0.10, 0.20, 0.30, 0.40,
                                       0.50, 0.60, 0.70, 0.80, 0.90, 1.00};
static const double kHalfSpan = 3.0;

/* The tunnel's readings: a suction peak behind the leading edge that recovers towards the trailing edge, the
 * loading falling off towards the tip, and a little scatter of the taps. */
static double reading(int station, int tap) {
  const double x = kChordAt[tap], eta = kSpanAt[station] / kHalfSpan;
  const double load = sqrt(1.0 - eta * eta);
  const double suction = -2.6 * load * exp(-x / 0.06) * (x > 0 ? 1.0 : 0.35) - 0.9 * load * (1.0 - x);
  const double stagnation = x == 0 ? 0.9 : 0.0;
  const double scatter = 0.015 * sin(7.0 * station + 3.0 * tap);
  return round((suction + stagnation + 0.18 * x + scatter) * 1000.0) / 1000.0;
}

int main(void) {
  if (!guide_start()) return 1;
  /* A row a station at its span (z), a point a tap at its chord position (x), the coefficient its height;
   * the suctions, the coefficients turned positive, shade the rows. */
  double cp[kStations * kTaps], suction[kStations * kTaps], rootPeak = 0.0;
  for (int s = 0; s < kStations; ++s)
    for (int t = 0; t < kTaps; ++t) {
      cp[s * kTaps + t] = reading(s, t);
      suction[s * kTaps + t] = -cp[s * kTaps + t];
      if (s == 0 && suction[t] > rootPeak) rootPeak = suction[t];
    }
  GraphPtr graph = guide_xyz_surface("Upper-surface pressure, 8 degrees incidence", kStations, kTaps, kSpanAt,
                                     kChordAt, cp);
  if (!graph) return 1;
  /* Each row from pale blue (weak suction) to deep red (the root's peak). */
  const RGB16 weak = {0xB5B5, 0xCCCC, 0xE6E6}, strong = {0xB0B0, 0x2020, 0x2020};
  guide_shade_rows(graph, kStations, kTaps, suction, weak, strong, 0.0, rootPeak);
  /* The floor's scales span the taps: the chord from 0 to 1, the span from the root to the tip. A legend of
   * eight stations says less than the colours' rule: it is left out. */
  int failed = 0;
  const RangeValue chord = {1, {0, 0, 0}, 0.0, 1.0}, span = {1, {0, 0, 0}, 0.0, 3.0};
  const uint16_t noLegend = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &chord) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &span) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &noLegend) != 1;
  guide_3d_titles(graph, "Chord position x/c", "Span station (m)", "Pressure coefficient");
  /* Seen low from the side (preset 11), where the default view from high above flattens the suction peak. */
  const uint16_t lowFromTheSide = 11;
  failed |= guide_write_in_view(graph, "wing_pressure.png", 1, lowFromTheSide);
  return failed | sizes_finish_in_view(graph, "wing_pressure", 1, lowFromTheSide);
}
