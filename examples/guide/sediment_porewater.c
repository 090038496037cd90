/* The pore water of a lake sediment core, sliced every half centimetre down to 40 cm, as lines on their side
 * over the depth on a logarithmic scale of moles a litre: dissolved oxygen, gone in the first centimetres,
 * iron and manganese released below it, sulfide deeper down and methylmercury, a few times 1e-13 to 1e-11.
 * The scale runs from 1e-13 to 1e-2 mol/L: the deepest slices' iron passes its end and is cut at the plot's
 * edge, a slice below the oxygen probe's limit is given as 0, which breaks that line, and two slices were
 * lost when the core was cut. Writes sediment_porewater.png, and sediment_porewater_1600x1200, _800x600 and
 * _320x240 on each device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kSlices = 81, kSolutes = 5 };
static const char* const kSolutes_[kSolutes] = {
    "Dissolved oxygen (microsensor profile)", "Dissolved iron, Fe(II) by ferrozine",
    "Dissolved manganese, Mn(II) by ICP-MS", "Total dissolved sulfide (H2S + HS-)",
    "Methylmercury, CH3Hg+ by GC-AFS"};

/* A solute's concentration in mol/L at a depth in cm below the sediment surface. */
static double concentration(int solute, double depth) {
  switch (solute) {
    case 0: /* oxygen from 2.6e-4 at the surface to nothing at about 1.2 cm */
      return depth < 1.2 ? 2.6e-4 * (1.0 - depth / 1.2) * (1.0 - depth / 1.2) : 0.0;
    case 1: /* iron rises under the oxic layer and keeps rising with depth */
      return 2.0e-7 + 1.6e-2 / (1.0 + exp(-(depth - 14.0) / 4.0));
    case 2: /* manganese peaks a few centimetres down */
      return 1.0e-6 + 8.0e-5 * exp(-pow((depth - 5.0) / 3.5, 2.0)) + 6.0e-6 * depth / 40.0;
    case 3: /* sulfide once the sulfate-reducing zone starts, about 10 cm */
      return 1.0e-8 + 4.0e-4 / (1.0 + exp(-(depth - 16.0) / 2.5));
    default: /* methylmercury peaks where the sulfate reducers start */
      return 3.0e-13 + 1.4e-11 * exp(-pow((depth - 11.0) / 4.0, 2.0));
  }
}

int main(void) {
  if (!guide_start()) return 1;
  static double values[kSolutes * kSlices];
  for (int s = 0; s < kSolutes; ++s)
    for (int d = 0; d < kSlices; ++d) {
      const double c = concentration(s, 0.5 * d) * (1.0 + 0.06 * sin(2.3 * d + s));
      values[s * kSlices + d] = c < 2.0e-6 && s == 0 ? 0.0 : c; /* oxygen: the probe reads 0 below 2 uM */
    }
  GraphPtr graph = guide_chart("Pore water of core LM-07, Lake Mildensee north basin, March 2026", kSolutes,
                               kSlices, values, kSolutes_, NULL, KX_VARIANT_HORIZONTAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  int failed = 0;
  /* A slice a group, named by its depth: the layout names as many as stand apart. */
  for (int16_t d = 0; d < kSlices; ++d) {
    char depth[16];
    snprintf(depth, sizeof depth, "%.1f", 0.5 * d);
    failed |= SetGraphGroupsLabel(graph, d, depth) != 1;
  }
  /* The slices at 22.5 cm and 23 cm fell apart when the core was cut: no pore water for any solute. */
  for (int16_t s = 0; s < kSolutes; ++s)
    for (int16_t d = 45; d <= 46; ++d) failed |= _SetGraphRowColData(graph, s, d, NULL) != 1;
  const SeriesWordValue lineAndMarkers = {-11, 3};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers) != 1;
  guide_series_lines(graph, kSolutes);
  const int16_t markerSize = 120;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize) != 1;
  /* Eleven decades, written 1E-13 to 1E-02 (code 17); iron past 1e-2 is cut at the edge (mode 2). */
  const uint16_t logarithmic = 1, clipped = 2, scientific = 17;
  const RangeValue molar = {1, {0, 0, 0}, 1e-13, 1e-2};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &molar) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &scientific) != 1;
  guide_log_minor_lines(graph);
  sizes_axis_titles(graph, "Depth below the sediment surface (cm)",
                    "Concentration in the pore water (mol/L)");
  return failed | pages_finish(graph, "sediment_porewater", 0);
}
