/* A logarithmic value axis over data that span three decades, with minor grid lines within each decade.
 * Writes log_axes.png, and prints what an export answers for a logarithmic range that starts at 0. */
#include <stdio.h>

#include "guide.h"

/* Monthly active users of two apps since their launch: one grows a hundredfold in five months. */
static const char* const kApps[] = {"Tally", "Notebook"};
static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct"};
static const double kUsers[2 * 10] = {15, 42, 130, 380, 910, 1800, 2900, 4100, 5200, 6100,
                                      12, 20, 34,  61,  105, 170,  290,  470,  780,  1300};

static GraphPtr users_chart(void) {
  GraphPtr graph =
      guide_chart("Active users", 2, 10, kUsers, kApps, kMonths, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return NULL;
  guide_series_lines(graph, 2);

  const uint16_t logarithmic = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic);

  guide_log_minor_lines(graph);

  const uint16_t thousands = 5; /* 10,000 rather than 10000 */
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &thousands);
  return graph;
}

int main(void) {
  if (!guide_start()) return 1;

  /* A range that reaches 0 has no place on a logarithmic axis: the export says so and writes nothing. */
  GraphPtr fromZero = users_chart();
  if (!fromZero) return 1;
  const RangeValue zeroUp = {1, {0, 0, 0}, 0.0, 10000.0};
  guide_set(fromZero, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &zeroUp);
  ZR_PlaceDefaultElements(fromZero, 0x807F7F, 0, 640, 480);
  const KxResult refused = ExportPNG_24_AA(fromZero, "log_axes_from_zero.png", 640, 480, 0, NULL, 1);
  printf("a logarithmic range from 0: %d\n", (int)refused);
  FreeGraphPtr(fromZero);

  GraphPtr graph = users_chart();
  if (!graph) return 1;
  return (refused != E2D_ZEROLOG) | guide_finish(graph, "log_axes.png", 0);
}
