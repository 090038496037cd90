/* Earthquakes recorded worldwide in a year, by magnitude, as bars on a logarithmic value axis that spans
 * five decades, at the sizes of a report. Writes quake_counts.png, and quake_counts_800x600 and
 * quake_counts_320x240 on each device. */
#include "sizes.h"

static const char* const kMagnitudes[5] = {"4.0 to 4.9", "5.0 to 5.9", "6.0 to 6.9", "7.0 to 7.9",
                                           "8.0 and over"};
static const char* const kYears[2] = {"2021", "2023"};
/* Counts a year, a row a year, a column a class of magnitude: each class is some ten times rarer than the
 * one below it. No earthquake of 8.0 or over was recorded in 2023: that cell is 0, which a logarithmic
 * axis has no place for, so the bar is drawn as an empty cell's, a line at the axis's foot. */
static const double kCounts[2 * 5] = {14673, 2070, 141, 16, 3, 13458, 1631, 130, 19, 0};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Earthquakes a year by magnitude", 2, 5, kCounts, kYears, kMagnitudes,
                               KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return 1;
  /* The word is set after the change of type, which may turn it off again. */
  const uint16_t logarithmic = 1;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  /* Thousands separators on the powers of ten ("10,000") and on the counts, which stand on the bars. */
  const uint16_t thousands = 5, values = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &thousands);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &thousands);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values);
  sizes_axis_titles(graph, "Magnitude", "Earthquakes");
  failed |= guide_write(graph, "quake_counts.png", 0);
  return failed | sizes_finish(graph, "quake_counts", 0);
}
