/* The day on which a lake's ice broke up each spring from 2005 to 2024, as a line over a value axis that
 * reads dates: each year's day is set on the calendar of 2000, a leap year, so that the axis compares days
 * of the year. A framed note names the earliest break-up, placed in the plot's upper right on each page. The
 * chart is saved as a document, loaded into a new graph and drawn again, at the sizes of a report. Writes
 * ice_out.png, ice_out_800x600 and ice_out_320x240 on each device, ice_out.ovc and the loaded chart's
 * ice_out_loaded_800x600 on each device. */
#include "sizes.h"

enum { kYears = 20 };
/* Month and day of the break-up, 2005 to 2024. */
static const int kBreakUp[kYears][2] = {{4, 28}, {4, 22}, {4, 25}, {5, 3},  {4, 27}, {4, 9},  {5, 1},
                                        {3, 26}, {5, 6},  {5, 2},  {4, 24}, {4, 12}, {4, 18}, {5, 4},
                                        {4, 23}, {4, 16}, {4, 14}, {4, 26}, {4, 19}, {3, 31}};

/* The note's rectangle on the page the graph was laid out for: the upper right of the plot's frame, from its
 * middle to a twentieth off its right side and from a twentieth under its top to a quarter, over the late
 * years' line; its text ten points high. Answers 1 when the rectangle was taken. */
static int place_note(GraphPtr graph, uint16_t note, int height) {
  Box frame;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &frame);
  const int32_t across = frame.right - frame.left, up = frame.top - frame.bottom;
  const Rect box = {frame.left + across / 2, frame.bottom + 19 * up / 20, frame.left + 19 * across / 20,
                    frame.bottom + 15 * up / 20};
  sizes_note_size(graph, note, height);
  return SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, (int16_t)note, KX_ALL,
                      KX_ATTR_ANNOTATION_BOUNDS, (void*)&box) == 1;
}

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_days_of_year("Ice break-up on the lake, 2005-2024", "Ice break-up", kBreakUp, kYears, 2005);
  if (!graph) return 1;
  guide_series_lines(graph, 1);
  int failed = 0;
  const uint16_t noLegend = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &noLegend) != 1;
  /* The value axis names its days by day and month alone: the year 2000 is only a carrier. */
  const AdvFormatStruct dayAndMonth = guide_date_format("d MMM");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &dayAndMonth) != 1;
  /* A line with markers (display mode 3), so that each year's day shows. */
  const SeriesWordValue lineAndMarkers = {0, 3};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers) != 1;
  sizes_axis_titles(graph, "Winter ending in", "Day of break-up");

  /* The note is made on the 640 x 480 page's frame and framed in a plain rectangle. */
  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  const Rect first = {0, 100, 100, 0};
  const RGB16 paper = {0xEAEA, 0xF2F2, 0xFAFA}, ink = {0x3030, 0x3030, 0x3030};
  const uint16_t note =
      sizes_framed_note(graph, &first, "Earliest break-up:\n26 March 2012", paper, ink, 480);
  if (!note) return 1;
  failed |= !place_note(graph, note, 480);
  failed |= guide_write(graph, "ice_out.png", 0);
  /* Each page's plot frame stands elsewhere: the note takes its rectangle from that page's layout. */
  for (int i = 0; i < 2; ++i) {
    const int width = kSizesPages[i][0], height = kSizesPages[i][1];
    failed |= sizes_lay_out(graph, width, height, 0, 0);
    failed |= !place_note(graph, note, height);
    failed |= sizes_export(graph, "ice_out", width, height);
  }

  /* The document keeps the note as the last layout, the 320 x 240 page's, left it: the loaded chart, laid
   * out for 800 x 600, places it again for that page. Its value axis reads dates again. */
  KxResult result = Save_TIFFGraph(graph, KX_LOAD_WHOLE, 1, 1, "ice_out.ovc");
  FreeGraphPtr(graph);
  GraphPtr loaded = guide_pushed_graph(1, 1);
  if (result == E00_OK && loaded) result = Load_TIFFGraph(loaded, KX_LOAD_WHOLE, "ice_out.ovc");
  failed |= result != E00_OK || sizes_lay_out(loaded, 800, 600, 0, 0) || !place_note(loaded, note, 600) ||
            sizes_export(loaded, "ice_out_loaded", 800, 600);
  FreeGraphPtr(loaded);
  FiniQRVLIB();
  return failed;
}
