/* Customer contacts to a water company in 2025 by cause, as a Pareto chart on a logarithmic count axis: the
 * causes run from 18,400 contacts about discoloured water down to a handful, over four decades, with the
 * running share on the right. The cause "Lead pipe replacement" was logged in another system this year and
 * has no count. At the sizes of a report. Writes water_complaints_pareto.png and water_complaints_pareto_WxH
 * on each device, on the chart's page and on a clear one. */
#include "pages.h"

enum { kCauses = 16 };

static const char* const kContacts[] = {"Contacts in 2025"};
/* In the order of the contact log; the chart sorts them. */
static const char* const kCauseNames[kCauses] = {"Low pressure or intermittent supply",
                                                 "Discoloured water (brown or black)",
                                                 "Taste and odour (chlorine, earthy, musty)",
                                                 "Billing, metering and account queries",
                                                 "Burst main or leak in the street",
                                                 "Sewer flooding inside a property",
                                                 "Sewer odour from manholes",
                                                 "Reinstatement of roads and footpaths",
                                                 "Noise and disruption from works",
                                                 "Hard water and limescale",
                                                 "Lead pipe replacement",
                                                 "Illness suspected from tap water",
                                                 "White or cloudy water (air)",
                                                 "Animals or insects in the water",
                                                 "Pollution of a watercourse",
                                                 "Hosepipe ban enquiries"};
static const double kCounts[kCauses] = {6210, 18400, 2930, 11750, 3480, 412, 870, 655,
                                        241,  1380,  0,    17,    960,  4,   38,  2};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_table("Customer contacts by cause, 2025", 1, kCauses, kCounts, kContacts, kCauseNames);
  if (!graph) return 1;
  /* Lead pipe replacement was logged elsewhere: no count. */
  _SetGraphRowColData(graph, 0, 10, NULL);
  ChangeGraphType(graph, KX_VARIANT_PARETO_PERCENT);
  /* The running share is a second series that the type change adds: make its looks with a second
   * CreateRisers, and name it for the legend. */
  CreateRisers(graph, 1);
  guide_look(graph, 2);
  guide_series_lines(graph, 2);
  guide_second_axis(graph);
  int failed = SetGraphSeriesLabel(graph, 1, "Cumulative share") != 1;
  /* The counts over four decades: a logarithmic count axis, its labels with thousands separators. */
  const uint16_t logarithmic = 1, thousands = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &thousands) != 1;
  /* The share as a percentage. */
  const AdvFormatStruct percent = guide_format(KX_FORMAT_PERCENT, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_LABEL_FORMAT, &percent) != 1;
  failed |= guide_value_titles(graph, "Contacts (logarithmic)", NULL);
  return failed | pages_finish(graph, "water_complaints_pareto", 0);
}
