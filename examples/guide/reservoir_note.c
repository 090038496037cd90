/* A reservoir's level at the end of each month as a line, with a framed note of two lines in the plot whose
 * text stands ten points high at each size, at the sizes of a report. Writes reservoir_note.png, and
 * reservoir_note_800x600 and reservoir_note_320x240 on each device. */
#include "sizes.h"

enum { kMonths = 12 };

static const char* const kMonthNames[kMonths] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
static const char* const kSeriesName[1] = {"Level (% full)"};
/* The share of the reservoir that is full at each month's end: high in winter, low after a dry summer. */
static const double kLevel[kMonths] = {88.5, 91.2, 93.0, 90.4, 84.7, 71.3,
                                       58.9, 46.2, 41.8, 47.5, 63.0, 79.6};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Reservoir level, 2025", 1, kMonths, kLevel, kSeriesName, kMonthNames,
                               KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  guide_series_lines(graph, 1);
  const uint16_t noLegend = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &noLegend);
  const RangeValue percent = {1, {0, 0, 0}, 0.0, 100.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &percent);

  /* The note stands at the plot's left, under the winter's high months and over the summer's low ones'
   * level, half the frame wide; "\n" breaks its text into two lines. */
  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  Box frame;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &frame);
  const int16_t across = (int16_t)(frame.right - frame.left), up = (int16_t)(frame.top - frame.bottom);
  const Rect noteBox = {(int16_t)(frame.left + across / 8), (int16_t)(frame.bottom + 11 * up / 20),
                        (int16_t)(frame.left + 5 * across / 8), (int16_t)(frame.bottom + 7 * up / 20)};
  /* Pale yellow paper, dark grey ink. */
  const RGB16 paper = {0xFFFF, 0xF4F4, 0xC8C8}, ink = {0x4040, 0x4040, 0x4040};
  const uint16_t note =
      sizes_framed_note(graph, &noteBox, "Dry summer:\nno hoses Jul to Oct", paper, ink, 480);
  if (!note) return 1;
  int failed = guide_write(graph, "reservoir_note.png", 0);
  static const int kPages[2][2] = {{800, 600}, {320, 240}};
  for (int i = 0; i < 2; ++i) {
    const int pageWidth = kPages[i][0], pageHeight = kPages[i][1];
    failed |= sizes_lay_out(graph, pageWidth, pageHeight, 0, 0);
    sizes_note_size(graph, note, pageHeight);
    failed |= sizes_export(graph, "reservoir_note", pageWidth, pageHeight);
  }
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return failed;
}
