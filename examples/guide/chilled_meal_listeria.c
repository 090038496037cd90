/* Listeria counts in six chilled ready meals through a shelf-life challenge test: each meal inoculated at
 * about 1 CFU per gram and held at 8 degrees C, sampled on eight days to day 21, as 3D bars on a logarithmic
 * height from 0.01 to 1,000,000 CFU/g. The counts span eight decades, from the enrichment method's 0.04 CFU/g
 * to the smoked fish's millions; one sample was lost in the laboratory and one meal's count of day 21 passed
 * the plate's upper limit and is pinned to the top. At the sizes of a report, a poster and a screen. Writes
 * chilled_meal_listeria.png, and chilled_meal_listeria_1600x1200, _800x600 and _320x240 on each device, on a
 * white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kMeals = 6, kDays = 8 };
static const char* const kMealNames[kMeals] = {
    "Cold-smoked salmon with dill",      "Chicken tikka masala with rice",       "Prawn and avocado sandwich",
    "Vegetable lasagne (four portions)", "Coleslaw with reduced-fat mayonnaise", "Ham hock terrine"};
static const char* const kDayNames[kDays] = {"0", "1", "3", "5", "7", "10", "14", "21"};
static const int kDayAt[kDays] = {0, 1, 3, 5, 7, 10, 14, 21};
/* Each meal's growth a day, in decades, after a lag of days; a negative rate is a count that falls. */
static const double kRate[kMeals] = {0.33, 0.05, 0.19, -0.06, 0.27, 0.12};
static const double kLag[kMeals] = {1.0, 4.0, 2.0, 0.0, 3.0, 2.0};

int main(void) {
  if (!guide_start()) return 1;
  double counts[kMeals * kDays];
  for (int m = 0; m < kMeals; ++m)
    for (int d = 0; d < kDays; ++d) {
      const double days = kDayAt[d] > kLag[m] ? kDayAt[d] - kLag[m] : 0.0;
      const double decades = 0.05 * ((m * 7 + d * 3) % 5 - 2) + kRate[m] * days;
      counts[m * kDays + d] = pow(10.0, decades);
    }
  counts[0 * kDays + 7] = 3.2e6; /* past the plate's limit: "> 1,000,000" */
  counts[3 * kDays + 7] = 0.04;  /* below the direct count: the enrichment method's limit */
  GraphPtr graph = guide_chart(
      "Listeria monocytogenes in chilled meals stored at 8 \xC2\xB0"
      "C (CFU/g)",
      kMeals, kDays, counts, kMealNames, kDayNames, KX_VARIANT_3D_RISER_BARS);
  if (!graph) return 1;
  int failed = 0;
  /* The coleslaw's sample of day 10 was lost in the laboratory. */
  failed |= _SetGraphRowColData(graph, 4, 5, NULL) != 1;
  /* The height is the Y1 axis: logarithmic, set after the change of type, over eight decades; a count past
   * the top is pinned there. The bars rise from the scale's foot, 0.01, so that a count below 1 stands as a
   * short bar. */
  const uint16_t logarithmic = 1, thousands = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_pinned_heights(graph, 0.01, 1e6);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &thousands) != 1;
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Meal", "Day of storage", "CFU/g");
  return failed | pages_finish(graph, "chilled_meal_listeria", 1);
}
