/* Passengers boarding at three tram stops, hour by hour, as wide lines with round ends and mitred corners.
 * Writes line_ends.png, and line_ends_800x600 and line_ends_320x240 on each device. */
#include "sizes.h"

static const char* const kStops[3] = {"Central", "Harbour", "University"};
static const char* const kHours[8] = {"6:00", "7:00", "8:00", "9:00", "10:00", "11:00", "12:00", "13:00"};
static const double kBoardings[3 * 8] = {120, 410, 530, 260, 180, 210, 340, 290,  /* Central */
                                         60,  150, 420, 110, 90,  240, 130, 310,  /* Harbour */
                                         20,  90,  310, 470, 150, 380, 160, 200}; /* University */

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_chart("Boardings by hour", 3, 8, kBoardings, kStops, kHours, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  const SeriesWordValue lineAlone = {KX_INDEX_EVERY, 2}; /* every series: its line alone */
  const uint16_t wide = 400;                             /* about six pixels at 640 x 480 */
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &lineAlone);
  for (int16_t s = 0; s < 3; ++s) {
    guide_set(graph, KX_OBJ_SERIES_LINE, s, KX_ATTR_LINE_COLOR, &kGuideColors[s]);
    guide_set(graph, KX_OBJ_SERIES_LINE, s, KX_ATTR_LINE_WIDTH, &wide);
  }
  /* No attribute code sets a line's ends or corners: they are the endStyle of each series' own line look,
   * which CreateRisers made (in guide_chart). The legend's swatches are drawn with the same look. */
  const uint16_t roundEndsMitredCorners = KX_CAP_ROUND | (KX_JOIN_MITER << 8);
  for (int16_t s = 0; s < 3; ++s) GetDataSerLine(graph, 0, s)->endStyle = roundEndsMitredCorners;

  const int failed = guide_write(graph, "line_ends.png", 0);
  return failed | sizes_finish(graph, "line_ends", 0);
}
