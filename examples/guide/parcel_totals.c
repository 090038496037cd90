/* Parcels that three depots delivered in each quarter of two years, as stacked bars with each quarter's total
 * over its stack and no labels on the pieces, at the sizes of a report. Writes parcel_totals.png, and
 * parcel_totals_800x600 and parcel_totals_320x240 on each device. */
#include "sizes.h"

enum { kDepots = 3, kQuarters = 8 };

static const char* const kDepotNames[kDepots] = {"Northgate", "Riverside", "Airport"};
static const char* const kQuarterNames[kQuarters] = {"Q1 24", "Q2 24", "Q3 24", "Q4 24",
                                                     "Q1 25", "Q2 25", "Q3 25", "Q4 25"};
/* Thousands of parcels, a row a depot and a column a quarter. */
static const double kParcels[kDepots * kQuarters] = {
    182.4, 176.9, 171.2, 240.8, 190.3, 184.0, 179.6, 256.1, /* Northgate */
    96.7,  101.3, 98.5,  133.9, 104.2, 110.8, 107.4, 149.3, /* Riverside */
    41.0,  44.6,  47.9,  62.3,  52.8,  57.1,  60.4,  78.5}; /* Airport */

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Parcels delivered (thousands)", kDepots, kQuarters, kParcels, kDepotNames,
                               kQuarterNames, KX_VARIANT_VERTICAL_BAR_STACKED);
  if (!graph) return 1;
  /* The totals alone: 4 with 8 adds each stack's total, and no value bit (1, 16, 64), no name (2) and no
   * share (32) leaves the pieces without labels. No layout or change of type alters this word, since they
   * change 8 and 32 only while 1 is set. */
  const uint16_t totalsAlone = 4 | 8;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &totalsAlone) != 1;
  const uint16_t noTitle = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &noTitle);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &noTitle);
  failed |= guide_write(graph, "parcel_totals.png", 0);
  return failed | sizes_finish(graph, "parcel_totals", 0);
}
