/* Soil temperature at six depths over a year at a weather station, a row a depth and a column a month, as
 * the plain 3D surface of a grid: the yearly wave damps and lags with depth. Each strip is shaded by its
 * depth, the warm top lightest. The chart is kept as a document, loaded into a new graph and drawn from there
 * for a poster of 1600 x 1200. Writes soil_temp.png, soil_temp_800x600 and soil_temp_320x240 on each device,
 * soil_temp.ovc and the loaded chart's soil_temp_loaded_1600x1200 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDepths = 6 };
static const char* const kDepthNames[kDepths] = {"0.05 m", "0.2 m", "0.5 m", "1 m", "2 m", "4 m"};
static const double kDepth[kDepths] = {0.05, 0.2, 0.5, 1.0, 2.0, 4.0};

/* Degrees C at a depth in metres in month m from 0, to the tenth: a mean of 9.6 and a swing of 11.8 at the
 * surface, damped and delayed by e to the depth over 1.9 m. */
static double temperature(double depth, int m) {
  const double damp = exp(-depth / 1.9), lag = depth / 1.9;
  return round((9.6 + 11.8 * damp * cos(2 * 3.14159265358979 * (m - 6.5) / 12 - lag)) * 10) / 10;
}

int main(void) {
  if (!guide_start()) return 1;
  double degrees[kDepths * 12];
  for (int d = 0; d < kDepths; ++d)
    for (int m = 0; m < 12; ++m) degrees[d * 12 + m] = temperature(kDepth[d], m);
  /* A row of the grid is a series, its points the groups. */
  GraphPtr graph = guide_chart("Soil temperature by depth, station Lindenau (C)", kDepths, 12, degrees,
                               kDepthNames, kGuideMonths, KX_VARIANT_3D_SURFACE);
  if (!graph) return 1;
  /* The strip between rows s - 1 and s takes series s's colour. */
  const RGB16 top = {0xE6E6, 0x9C9C, 0x5050}, deep = {0x5A5A, 0x3C3C, 0x2828};
  for (int16_t d = 0; d < kDepths; ++d) guide_shade(graph, d, top, deep, d / (kDepths - 1.0));
  guide_3d_titles(graph, "Depth", "Month", "Degrees C");
  int failed = guide_write(graph, "soil_temp.png", 1);
  failed |= sizes_write(graph, "soil_temp", 1);

  /* The document loads into a graph made for one value, which is laid out again, for the poster's page. */
  KxResult result = Save_TIFFGraph(graph, KX_LOAD_WHOLE, 1, 1, "soil_temp.ovc");
  FreeGraphPtr(graph);
  GraphPtr poster = guide_pushed_graph(1, 1);
  if (result == E00_OK && poster) result = Load_TIFFGraph(poster, KX_LOAD_WHOLE, "soil_temp.ovc");
  failed |= result != E00_OK || sizes_lay_out(poster, 1600, 1200, 1, 0) ||
            sizes_export(poster, "soil_temp_loaded", 1600, 1200);
  FreeGraphPtr(poster);
  FiniQRVLIB();
  return failed;
}
