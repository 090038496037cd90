/* A petrol engine's fuel map from the test bed: the fuel burnt for each kilowatt-hour of work, measured at
 * twelve unevenly spaced speeds and ten loads, as a 3D XYZ surface, at the sizes of a report. Above its
 * full-load curve the engine makes no such torque, so those points were never measured. Writes
 * engine_map.png, and engine_map_800x600 and engine_map_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kLoads = 10, kSpeeds = 12 };

/* The speeds in rpm, closer together where the map changes fastest, and the loads in newton-metres. */
static const double kSpeedAt[kSpeeds] = {1000, 1250, 1500, 1750, 2000, 2500,
                                         3000, 3500, 4000, 4800, 5600, 6400};
static const double kTorqueAt[kLoads] = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200};

/* The most torque the engine makes at a speed, in newton-metres. */
static double full_load(double rpm) { return 212.0 - 3.0e-6 * (rpm - 3200.0) * (rpm - 3200.0); }

int main(void) {
  if (!guide_start()) return 1;
  /* Grams of fuel a kilowatt-hour: least, 238.6, near 2,600 rpm and 150 Nm, rising steeply at light loads,
   * where the throttle's losses dominate, and a little at high speeds. */
  static double consumption[kLoads * kSpeeds];
  for (int l = 0; l < kLoads; ++l)
    for (int s = 0; s < kSpeeds; ++s) {
      const double rpm = kSpeedAt[s], torque = kTorqueAt[l];
      const double grams = 238.6 + 5200.0 / torque - 34.0 + 4.0e-6 * (rpm - 2600.0) * (rpm - 2600.0) +
                           0.004 * (torque - 150.0) * (torque - 150.0) + 0.37 * ((l * 5 + s * 3) % 7 - 3);
      consumption[l * kSpeeds + s] = floor(grams * 10.0 + 0.5) / 10.0;
    }
  /* Each load is a series of twelve points, (z, x, y): the load, the speed and the fuel. */
  GraphPtr graph = guide_xyz_surface("Fuel map, brake-specific consumption (g/kWh)", kLoads, kSpeeds,
                                     kTorqueAt, kSpeedAt, consumption);
  if (!graph) return 1;
  /* The points above the full-load curve were not measured: empty cells, all three columns of each. */
  for (int16_t l = 0; l < kLoads; ++l)
    for (int16_t s = 0; s < kSpeeds; ++s)
      if (kTorqueAt[l] > full_load(kSpeedAt[s]))
        for (int16_t k = 0; k < 3; ++k) _SetGraphRowColData(graph, l, (int16_t)(3 * s + k), NULL);
  /* The strip between two loads takes the later load's colour: from the warm colour of the light loads,
   * where the engine wastes most, to the green of its best. */
  const RGB16 light = {0xD6D6, 0x6060, 0x4D4D}, best = {0x4C4C, 0x9A9A, 0x6A6A};
  for (int16_t l = 0; l < kLoads; ++l) guide_shade(graph, l, light, best, l / (kLoads - 1.0));
  /* The floor's scales: the speeds from 1,000 to 6,400 rpm, the loads from 20 to 200 Nm. */
  const RangeValue speeds = {1, {0, 0, 0}, 1000.0, 6400.0}, loads = {1, {0, 0, 0}, 20.0, 200.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &speeds);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &loads);
  /* The value axis from 200 g/kWh, below the best point, so that the surface's shape fills the cube. */
  const RangeValue grams = {1, {0, 0, 0}, 200.0, 600.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &grams);
  /* The series title names the x scale, the points' second column; the groups title the z scale, their
   * first. */
  guide_3d_titles(graph, "Engine speed (rpm)", "Torque (Nm)", "g/kWh");
  /* A gentle surface reads well from preset view 1, which looks in from above. */
  const uint16_t fromAbove = 1;
  const int failed = guide_write_in_view(graph, "engine_map.png", 1, fromAbove);
  return failed | sizes_finish_in_view(graph, "engine_map", 1, fromAbove);
}
