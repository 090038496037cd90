/* Virus copies per litre in the inflow of three treatment plants over sixteen weeks, from 1,800 to 39
 * million, as absolute areas on a logarithmic value axis with pale minor lines within each decade, at the
 * sizes of a report. A wave passes through in weeks 5 to 11. Writes wastewater.png, and wastewater_800x600
 * and wastewater_320x240 on each device. */
#include "sizes.h"

enum { kPlants = 3, kWeeks = 16 };
static const char* const kPlantNames[kPlants] = {"Riverside", "Harbour", "Hillcrest"};
/* Gene copies per litre of inflow. Series 0 stands at the back, the last series in front: the plant with the
 * most copies comes first, so that no area hides another. */
static const double kCopies[kPlants * kWeeks] = {
    4.1e5, 6.3e5, 1.2e6, 3.8e6, 9.5e6, 2.1e7, 3.9e7, 3.2e7, 1.8e7, 7.4e6, 3.1e6, 1.4e6,
    8.2e5, 6.0e5, 5.1e5, 4.4e5, 2.2e4, 3.5e4, 8.0e4, 2.6e5, 7.7e5, 1.9e6, 4.4e6, 5.8e6,
    3.0e6, 1.2e6, 4.9e5, 2.0e5, 9.1e4, 6.2e4, 4.0e4, 3.3e4, 1.8e3, 2.5e3, 4.2e3, 9.9e3,
    3.1e4, 8.8e4, 2.4e5, 4.7e5, 3.6e5, 1.5e5, 6.1e4, 2.2e4, 9.4e3, 5.0e3, 3.2e3, 2.6e3};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Virus copies in plant inflow", kPlants, kWeeks, kCopies, kPlantNames, NULL,
                               KX_VARIANT_VERTICAL_AREA_ABSOLUTE);
  if (!graph) return 1;
  guide_number_groups(graph, 1, kWeeks);
  /* Set after the variant, which sets the axis's words of its own. The areas fill down to the axis's lowest
   * power, 1,000, as bars rise from it; code 5 writes the powers with thousands separators. */
  const uint16_t logarithmic = 1, thousands = 5;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &thousands) != 1;
  guide_log_minor_lines(graph);
  sizes_axis_titles(graph, "Week of 2026", "Copies per litre");
  failed |= guide_write(graph, "wastewater.png", 0);
  return failed | sizes_finish(graph, "wastewater", 0);
}
