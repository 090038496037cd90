/* A seaside hotel's room nights sold and its average room rate by month over 2025, as two lines on two value
 * axes, the rate on the right, with the month that the hotel was shut for its refit, at the sizes of a
 * report. Writes hotel_nights.png, and hotel_nights_1600x1200, hotel_nights_800x600 and
 * hotel_nights_320x240 on each device. */
#include "sizes.h"

enum { kMeasures = 2, kMonths = 12 };

static const char* const kMeasureNames[kMeasures] = {"Room nights sold", "Average room rate (EUR)"};
/* Series 0 stands on Y1 and series 1 on Y2. The hotel was shut in February for its refit: both cells of
 * February are empty, where 0 nights at a rate of 0 would pull both lines to the floor. */
static const double kHotel[kMeasures * kMonths] = {
    1184, 0, 1962, 2745,  3310,  3968,  4512,  4587,  3826,  2690,  1431, 1655,  /* room nights */
    92.5, 0, 98.0, 109.4, 121.8, 138.6, 164.2, 171.9, 142.3, 116.7, 95.1, 104.8, /* rate */
};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_chart("Hotel Strandblick, room nights and average rate, 2025", kMeasures, kMonths, kHotel,
                  kMeasureNames, kGuideMonths, KX_VARIANT_VERTICAL_LINE_DUAL_AXIS_ABSOLUTE);
  if (!graph) return 1;
  guide_second_axis(graph);
  int failed = guide_lines_and_markers(graph, kMeasures, 220);
  for (int16_t s = 0; s < kMeasures; ++s) failed |= _SetGraphRowColData(graph, s, 1, NULL) != 1;
  const uint16_t grouped = 5, shown = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  sizes_axis_titles(graph, "Month of 2025", "Room nights");
  SetGraphY2AxisTitle(graph, "EUR per night");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown) != 1;
  failed |= guide_write(graph, "hotel_nights.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "hotel_nights", 1600, 1200);
  return failed | sizes_finish(graph, "hotel_nights", 0);
}
