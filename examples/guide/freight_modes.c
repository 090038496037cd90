/* The freight that leaves an inland port each year from 2016 to 2025 by road, rail and barge, in thousand
 * tonnes, as stacked columns, at the sizes of a report: the barge's share shrinks in the dry summer of 2018
 * and rail takes over from 2021, when a new siding opens. Writes freight_modes.png, and
 * freight_modes_1600x1200, freight_modes_800x600 and freight_modes_320x240 on each device. */
#include "sizes.h"

enum { kModes = 3, kYears = 10 };

static const char* const kModeNames[kModes] = {"Road haulage", "Rail freight", "Inland waterway barge"};
static const double kTonnes[kModes * kYears] = {
    1840, 1910, 2050, 1980, 1760, 1620, 1540, 1490, 1450, 1410, /* road */
    420,  430,  445,  460,  480,  910,  1120, 1230, 1310, 1385, /* rail */
    1210, 1180, 640,  1150, 1090, 1130, 1020, 1105, 1160, 1090, /* barge */
};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Freight leaving Lindenhafen inland port by mode", kModes, kYears, kTonnes,
                               kModeNames, NULL, KX_VARIANT_VERTICAL_BAR_STACKED);
  if (!graph) return 1;
  guide_number_groups(graph, 2016, kYears);
  /* Code 5 groups the thousands: the stacks reach some 4,000 thousand tonnes. */
  const uint16_t grouped = 5;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  sizes_axis_titles(graph, "Year", "Thousand tonnes");
  failed |= guide_write(graph, "freight_modes.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "freight_modes", 1600, 1200);
  return failed | sizes_finish(graph, "freight_modes", 0);
}
