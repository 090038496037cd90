/* The energy that earthquakes released in each decade since the 1940s, as bars on a logarithmic value axis
 * whose powers pass 1e15, at the sizes of a report. Writes quake_energy.png, and quake_energy_800x600 and
 * quake_energy_320x240 on each device. */
#include "sizes.h"

static const char* const kDecades[8] = {"1940s", "1950s", "1960s", "1970s",
                                        "1980s", "1990s", "2000s", "2010s"};
static const char* const kKinds[2] = {"Largest earthquake", "All of magnitude 7 and above"};
/* Joules, from each earthquake's magnitude M as 10^(1.5 M + 4.8): the largest of each decade (the Aleutians
 * 8.6, Kamchatka 9.0, Chile 9.5, Sumba 8.3, Mexico 8.0, Bolivia 8.2, Sumatra 9.1 and Tohoku 9.1), and the
 * sum over every earthquake of magnitude 7 or more. */
static const double kEnergy[2 * 8] = {5.0e17, 2.0e18, 1.1e19, 1.8e17, 6.3e16, 1.26e17, 2.8e18, 2.8e18,
                                      1.4e18, 3.9e18, 1.6e19, 1.1e18, 7.5e17, 9.8e17,  4.6e18, 4.4e18};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Seismic energy released by decade", 2, 8, kEnergy, kKinds, kDecades,
                               KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return 1;
  sizes_axis_titles(graph, "Decade", "Energy (joules)");
  /* The powers run from 1e16 to 1e20: past 1e15 the general format writes every power of the axis as a power
   * of ten, "1e+16" to "1e+20". */
  const uint16_t tenfold = 1;
  const int taken = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &tenfold);
  const int failed = taken != 1 || guide_write(graph, "quake_energy.png", 0);
  return failed | sizes_finish(graph, "quake_energy", 0);
}
