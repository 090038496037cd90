/* Signal strength of three radio masts over a river valley, measured by a survey van on 28 tracks across
 * the valley by 36 points along each, 1,008 points, as a 3D XYZ surface seen from the front in preset view
 * 4, at the sizes of a report, a poster and a screen. Writes mast_coverage.png, and mast_coverage_1600x1200,
 * _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kTracks = 28, kPoints = 36 };

/* Signal above the receiver's floor in dB at a point, km along the valley and km across it: three masts
 * whose fields fall off with distance, the highest on the ridge reaching past the scale's top of 60 dB,
 * and the valley's far end, behind the ridge, where next to nothing is received. */
static double signal(double across, double along) {
  static const double kMasts[3][4] = {{2.5, 3.0, 64.0, 1.6}, {8.5, 5.5, 48.0, 1.9}, {14.0, 2.0, 41.0, 1.4}};
  double best = 0.0;
  for (int m = 0; m < 3; ++m) {
    const double dx = along - kMasts[m][0], dy = across - kMasts[m][1];
    const double level = kMasts[m][2] * exp(-(dx * dx + dy * dy) / (2.0 * kMasts[m][3] * kMasts[m][3]));
    if (level > best) best = level;
  }
  return best;
}

int main(void) {
  if (!guide_start()) return 1;
  double acrossAt[kTracks], alongAt[kPoints];
  for (int r = 0; r < kTracks; ++r) acrossAt[r] = 0.25 * r; /* 0 to 6.75 km across the valley */
  for (int c = 0; c < kPoints; ++c) alongAt[c] = 0.5 * c;   /* 0 to 17.5 km along it */
  static double heights[kTracks * kPoints];
  GraphPtr graph =
      guide_grid_surface("Signal of the Lower Aldbourne Valley masts, drive test of 9 March 2026", kTracks,
                         kPoints, acrossAt, alongAt, signal, heights);
  if (!graph) return 1;
  /* The van's receiver lost its fix at two points of track 17: their heights are empty cells. */
  int failed = _SetGraphRowColData(graph, 17, 3 * 11 + 2, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 17, 3 * 12 + 2, NULL) != 1;
  failed |= guide_floor_ranges(graph, 0.0, 18.0, 0.0, 7.0);
  failed |= guide_floor_steps(graph, 3.0, 1.0);
  /* The ridge mast's peak of 64 dB stands flat at the scale's top rather than leaving a hole. */
  failed |= guide_pinned_heights(graph, 0.0, 60.0);
  const RGB16 weak = {0xC6C6, 0xDBDB, 0xEFEF}, strong = {0x0808, 0x3030, 0x6B6B};
  guide_shade_rows(graph, kTracks, kPoints, heights, weak, strong, 10.0, 60.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Along the valley (km)", "Across the valley (km)", "Signal (dB)");
  /* From the front in a strong perspective: the three masts' fields stand tall and apart. */
  const uint16_t fromTheFront = 4;
  return failed | pages_finish_in_view(graph, "mast_coverage", 1, fromTheFront);
}
