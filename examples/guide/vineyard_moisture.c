/* Soil moisture of a hillside vineyard after a night of rain: the volumetric water content (cubic metre of
 * water in each cubic metre of soil, 0.08 to 0.37) read by probe on 9 rows of vines at uneven northings and
 * 11 uneven eastings, as a 3D XYZ surface with each strip shaded by its wettest reading. The wet hollow lies
 * at the foot of the slope. Writes vineyard_moisture.png, and vineyard_moisture_800x600 and
 * vineyard_moisture_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kRows = 9, kColumns = 11 };
static const double kNorthing[kRows] = {0, 12, 27, 41, 58, 70, 88, 103, 121};
static const double kEasting[kColumns] = {0, 9, 20, 33, 41, 52, 66, 78, 85, 97, 110};

/* Wetter down the slope (low northing) and in a hollow near easting 60, drier on the crest. */
static double water_content(double northing, double easting) {
  const double slope = 0.30 - 0.0016 * northing;
  const double hollow =
      0.07 * exp(-((easting - 60) * (easting - 60) + (northing - 15) * (northing - 15)) / 900);
  const double ripple = 0.012 * sin(easting / 9.0) * cos(northing / 17.0);
  const double v = slope + hollow + ripple;
  return floor((v < 0.08 ? 0.08 : v) * 1000 + 0.5) / 1000; /* the probe reads three decimals */
}

int main(void) {
  if (!guide_start()) return 1;
  double moisture[kRows * kColumns];
  GraphPtr graph = guide_grid_surface("Soil moisture after rain, block 4", kRows, kColumns, kNorthing,
                                      kEasting, water_content, moisture);
  if (!graph) return 1;
  /* Each strip shaded by the wettest reading of its row, from dry sand to wet blue. */
  const RGB16 dry = {0xE6E6, 0xD2D2, 0x9696}, wet = {0x2020, 0x5A5A, 0xA0A0};
  guide_shade_rows(graph, kRows, kColumns, moisture, dry, wet, 0.15, 0.37);
  /* Both floor scales from the survey's corners: the columns' x is the X range, the rows' z the Z range. */
  int failed = 0;
  const RangeValue east = {1, {0, 0, 0}, 0.0, 110.0}, north = {1, {0, 0, 0}, 0.0, 121.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &east) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &north) != 1;
  /* The series title names x, the groups title z, the Y1 title the height. */
  const uint16_t legendOff = 0;
  SetGraphSeriesTitle(graph, "Easting (m)");
  sizes_axis_titles(graph, "Northing (m)", "Water (m3/m3)");
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &legendOff);
  failed |= guide_write(graph, "vineyard_moisture.png", 1);
  return failed | sizes_finish(graph, "vineyard_moisture", 1);
}
