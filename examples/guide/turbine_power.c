/* Power curves of three wind turbines, each a ribbon in its own row, over a numeric axis of wind speed, as
 * a 3D XY row line chart, at the sizes of a report. Writes turbine_power.png, and turbine_power_800x600 and
 * turbine_power_320x240 on each device. */
#include "sizes.h"

/* Wind speeds in m/s at which the makers give the output, more closely spaced where it climbs. */
static const double kSpeeds[14] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 20, 25};
static const char* const kTurbines[3] = {"2.0 MW, 90 m rotor", "3.6 MW, 120 m rotor", "6.2 MW, 150 m rotor"};
/* kW, a row a turbine, a column a wind speed. */
static const double kPower[3 * 14] = {20,   95,   220,  400,  650,  960,  1310, 1650, 1900, 2000, 2000,
                                      2000, 2000, 2000, 35,   160,  370,  660,  1060, 1560, 2150, 2780,
                                      3300, 3550, 3600, 3600, 3600, 3600, 60,   260,  600,  1080, 1730,
                                      2560, 3520, 4540, 5460, 6020, 6200, 6200, 6200, 6200};

int main(void) {
  if (!guide_start()) return 1;
  /* A series is a turbine, its items two columns each, (power, wind speed): the height first, then the
   * place on the numeric group axis, counted from the back. The row line draws each series as one ribbon in
   * its colour; a column line would draw a ribbon for each group, its pieces in the series' colours. */
  static double items[3 * 28];
  for (int t = 0; t < 3; ++t)
    for (int i = 0; i < 14; ++i) {
      items[t * 28 + 2 * i] = kPower[t * 14 + i];
      items[t * 28 + 2 * i + 1] = kSpeeds[i];
    }
  GraphPtr graph = guide_table("Power curves of three turbines (kW)", 3, 28, items, kTurbines, NULL);
  if (!graph) return 1;
  SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_XY_ROW_LINE);
  /* Two values an item (0 and 1), else each column counts as an item and the last fourteen are empty. */
  const uint16_t pairs = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &pairs);
  guide_look(graph, 3);
  SetGraphGroupsTitle(graph, "Wind speed (m/s)");
  const uint16_t shown = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_AXIS3D_Z_TITLE_SHOWN, &shown);
  const int failed = guide_write(graph, "turbine_power.png", 1);
  return failed | sizes_finish(graph, "turbine_power", 1);
}
