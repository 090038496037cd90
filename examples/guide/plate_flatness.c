/* A machined plate's deviation from flat, measured on a grid of 20 by 30 points 10 mm apart, as a 3D XYZ
 * surface whose heights are hundredths of a millimetre, seen from preset view 1, at the sizes of a report.
 * Writes plate_flatness.png, and plate_flatness_800x600 and plate_flatness_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kRows = 20, kColumns = 30 };

int main(void) {
  if (!guide_start()) return 1;
  /* The rows stand 0 to 190 mm from the plate's back edge and the columns 0 to 290 mm from its left edge. */
  double rowsAt[kRows], columnsAt[kColumns];
  static double deviation[kRows * kColumns];
  for (int r = 0; r < kRows; ++r) rowsAt[r] = 10.0 * r;
  for (int c = 0; c < kColumns; ++c) columnsAt[c] = 10.0 * c;
  /* In millimetres: a bow along the length, a saddle from the clamps and the ripple of the cutter. */
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const double u = (c - 14.5) / 14.5, v = (r - 9.5) / 9.5;
      deviation[r * kColumns + c] =
          0.018 * (1.0 - u * u) + 0.012 * (u * u - v * v) + 0.003 * sin(1.3 * c + 0.4 * r);
    }
  GraphPtr graph =
      guide_xyz_surface("Plate 4471-B, deviation from flat", kRows, kColumns, rowsAt, columnsAt, deviation);
  if (!graph) return 1;
  SetGraphSeriesTitle(graph, "Along the plate (mm)");
  SetGraphGroupsTitle(graph, "Across the plate (mm)");
  /* The value walls step by 0.008 mm and write the decimals that the step needs: -0.008 to 0.024. */
  SetGraphY1AxisTitle(graph, "Deviation (mm)");
  const RGB16 low = {0x3B3B, 0x6E6E, 0xA5A5}, high = {0xE3E3, 0x5050, 0x3232};
  guide_shade_rows(graph, kRows, kColumns, deviation, low, high, 0.0, 0.025);
  const uint16_t fromAbove = 1;
  const int failed = guide_write_in_view(graph, "plate_flatness.png", 1, fromAbove);
  return failed | sizes_finish_in_view(graph, "plate_flatness", 1, fromAbove);
}
