/* A software firm's sales pipeline over a half-year, from the leads that came in to the contracts won, as a
 * funnel whose stages are named beside their sections over their counts, at the sizes of a report.
 * Writes sales_funnel.png, and sales_funnel_1600x1200, sales_funnel_800x600 and sales_funnel_320x240 on each
 * device. */
#include "sizes.h"

enum { kStages = 6 };

static const char* const kStageNames[kStages] = {
    "Leads from web forms and fairs", "Qualified by the sales desk", "Product demonstration held",
    "Written proposal sent",          "In contract negotiation",     "Contract won"};
static const char* const kHalf[] = {"H2 2025"};
/* Deals at each stage, a row a stage: the autumn trade fair brought the leads, and about half of each stage
 * moves on to the next. */
static const double kDeals[kStages] = {1685, 744, 431, 236, 118, 67};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Sales pipeline by stage, July to December 2025 (deals)", kStages, 1, kDeals,
                               kStageNames, kHalf, KX_VARIANT_FUNNEL);
  if (!graph) return 1;
  /* Each section's name beside the funnel, above its count; a centred name and count would print over one
   * another. */
  const SeriesWordValue valueAndName = {-11, 3};
  const int16_t beside = 4;
  int failed = guide_set(graph, KX_OBJ_PIE_SLICE, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS, &valueAndName) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_VALUE_PLACEMENT, &beside) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_NAME_PLACEMENT, &beside) != 1;
  /* The counts with thousands separators. */
  const uint16_t grouped = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_VALUE_FORMAT_CODE, &grouped) != 1;
  /* A neck of a tenth of the funnel's height, a fifth of its width, so that the contracts won keep a section
   * that shows. */
  const int16_t neck = 100, neckWidth = 120;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_START_ANGLE, &neck) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_DEPTH, &neckWidth) != 1;
  /* The names stand beside every section: the legend would only repeat them; and the title names the
   * half-year, so the funnel's group label is left out. */
  const uint16_t legendOff = 0;
  const int16_t noGroupLabel = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &legendOff);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_TITLE_SHOWN, &noGroupLabel) != 1;
  failed |= guide_write(graph, "sales_funnel.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "sales_funnel", 1600, 1200);
  return failed | sizes_finish(graph, "sales_funnel", 0);
}
