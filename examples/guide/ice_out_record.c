/* The day the ice went out on a lake in each spring from 1995 to 2024, as markers alone over a value axis
 * that reads dates: each year's day is set on the calendar of 2000, a leap year, so that the axis compares
 * days of the year. A balloon names the earliest ice-out on record, 2024's, and follows its marker from page
 * to page, at the sizes of a report. Writes ice_out_record.png, and ice_out_record_800x600 and
 * ice_out_record_320x240 on each device. */
#include "sizes.h"

enum { kSprings = 30 };
/* Month and day of the ice-out, 1995 to 2024, read from the shore log. */
static const int kIceOut[kSprings][2] = {
    {4, 24}, {5, 2}, {4, 18}, {4, 9},  {4, 21}, {4, 12}, {4, 27}, {4, 15}, {4, 22}, {4, 11},
    {4, 19}, {4, 7}, {4, 16}, {4, 29}, {4, 20}, {3, 28}, {4, 25}, {3, 21}, {5, 1},  {4, 26},
    {4, 17}, {4, 5}, {4, 14}, {4, 30}, {4, 13}, {4, 3},  {4, 10}, {4, 8},  {3, 26}, {3, 18}};

/* The balloon's rectangle on the page the graph is laid out for: the marker of spring 2024 is a data marker,
 * series 0 and, in a line chart, the group's number, 29, found after a dry run at the page's size. The tail,
 * at the rectangle's lower right corner, aims at the marker's upper left from 230 by 115 pixels of the page
 * away, kept right of the date scale by a twentieth of the plot. The body takes the rectangle's upper left,
 * so it stands in the clear band over 2010 to 2020 beneath their markers, high enough above the axis that
 * the years under it stay clear of it when the same chart is drawn smaller. Answers 0, or 1 when the marker
 * was not found. */
static int note_box(GraphPtr graph, int width, int height, Rect* box) {
  Rect marker;
  Box frame;
  if (sizes_marker_box(graph, width, height, 0, kSprings - 1, &marker, &frame)) return 1;
  const int32_t across = 230 * 2 * KX_VIRTUAL_MAX / width, up = 115 * 2 * KX_VIRTUAL_MAX / height;
  const int32_t leftmost = frame.left + (frame.right - frame.left) / 20;
  const Rect noteBox = {marker.left - across < leftmost ? leftmost : marker.left - across, marker.top + up,
                        marker.left, marker.top};
  *box = noteBox;
  return 0;
}

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_days_of_year("Ice-out on Lake Varna", "Ice-out", kIceOut, kSprings, 1995);
  if (!graph) return 1;
  /* Markers alone (display mode 1), somewhat larger than a new graph's; one series wants no legend. */
  const SeriesWordValue markersAlone = {0, 1};
  const int16_t markerSize = 450;
  const uint16_t noLegend = 0;
  const AdvFormatStruct dayAndMonth = guide_date_format("d MMM");
  const GuideSetting looks[] = {{KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone},
                                {KX_ATTR_MARKER_SIZE, &markerSize},
                                {KX_ATTR_LEGEND_FLAGS, &noLegend},
                                {KX_ATTR_Y1_LABEL_FORMAT, &dayAndMonth}};
  int failed =
      guide_set_all(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, looks, GUIDE_COUNT(looks)) != 1;
  sizes_axis_titles(graph, "Spring", "Ice-out date");

  /* The balloon is made at the 640 x 480 page's marker and follows it to each page; the 320 x 240 page
   * leaves it out, as its body would cover the markers of the late springs. */
  return failed |
         sizes_finish_following(graph, "ice_out_record", "Earliest on record:\n18 March 2024", note_box);
}
