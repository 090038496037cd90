/* The bed occupancy of nine wards of a general hospital over twelve weeks of winter, as a spectral map of
 * seven bands of 5 percent from 65 to 100, a row a ward and a column a week, with a week that a ward was
 * shut for deep cleaning and a week of overflow beds past 100 percent, at the sizes of a report. Writes
 * ward_occupancy.png, and ward_occupancy_1600x1200, ward_occupancy_800x600 and ward_occupancy_320x240 on each
 * device. */
#include "sizes.h"

enum { kWards = 9, kWeeks = 12, kBands = 7 };

static const char* const kWardNames[kWards] = {"Acute Medical Unit",
                                               "Cardiology and Coronary Care",
                                               "Respiratory",
                                               "Elderly Care (Larch)",
                                               "Elderly Care (Rowan)",
                                               "General Surgery",
                                               "Trauma and Orthopaedics",
                                               "Maternity",
                                               "Children's Ward"};
static const char* const kWeekNames[kWeeks] = {"w46", "w47", "w48", "w49", "w50", "w51",
                                               "w52", "w1",  "w2",  "w3",  "w4",  "w5"};
/* Percent of staffed beds occupied at midnight, the week's mean. Respiratory ran overflow beds in week 1,
 * 104 percent of its staffed beds; Rowan was shut for deep cleaning in week 49 (an empty cell). */
static const double kOccupancy[kWards * kWeeks] = {
    91.2, 93.5, 94.8, 96.1, 97.9, 98.6, 99.2, 99.8,  98.1, 96.4, 94.0, 92.7, /* Acute Medical */
    84.6, 85.1, 86.9, 88.2, 87.5, 89.4, 90.3, 91.8,  90.6, 88.7, 87.1, 86.0, /* Cardiology */
    86.3, 88.9, 91.7, 94.6, 97.2, 99.1, 99.7, 104.0, 99.4, 96.8, 93.5, 90.2, /* Respiratory */
    92.4, 93.0, 94.1, 95.3, 96.2, 97.0, 97.8, 98.5,  97.9, 96.6, 95.4, 94.8, /* Larch */
    90.8, 91.5, 92.2, 0.0,  88.4, 93.6, 95.2, 96.7,  96.1, 94.9, 93.7, 92.9, /* Rowan */
    82.1, 80.4, 79.6, 78.3, 74.2, 69.8, 66.5, 71.9,  79.4, 83.6, 85.2, 84.7, /* General Surgery */
    87.9, 88.6, 89.2, 90.1, 91.4, 92.8, 93.3, 94.1,  92.7, 91.2, 90.4, 89.8, /* Trauma */
    72.4, 75.1, 73.8, 76.2, 74.9, 71.3, 68.4, 73.6,  77.8, 75.5, 74.1, 76.9, /* Maternity */
    70.2, 74.8, 79.5, 85.3, 88.6, 84.1, 76.3, 80.7,  83.2, 78.9, 75.4, 72.6, /* Children's */
};

/* From the dark green of a ward with beds to spare through yellow to the dark red of one that can take no
 * more patients. */
static const RGB16 kBandColors[kBands] = {
    {0x0000, 0x6868, 0x3737}, {0x6666, 0xBDBD, 0x6363}, {0xD9D9, 0xEFEF, 0x8B8B}, {0xFEFE, 0xE0E0, 0x8B8B},
    {0xFDFD, 0xAEAE, 0x6161}, {0xF4F4, 0x6D6D, 0x4343}, {0xA5A5, 0x0000, 0x2626}};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Bed occupancy by ward, winter 2025/26 (% of staffed beds)", kWards, kWeeks,
                               kOccupancy, kWardNames, kWeekNames, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Nine rows give looks for the seven bands. The last band means 95 and over: a value past 100 would leave
   * its cell unpainted, so the overflow week is brought down to the top of the range, as the report's
   * footnote says. */
  int failed = guide_bands(graph, kBands, kBandColors, 65.0, 100.0) != 1;
  failed |= SetGraphRowColData(graph, 2, 7, 100.0) != 1;
  failed |= _SetGraphRowColData(graph, 4, 3, NULL) != 1; /* Rowan shut in week 49 */
  sizes_axis_titles(graph, "Week", "Ward");
  failed |= guide_write(graph, "ward_occupancy.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "ward_occupancy", 1600, 1200);
  return failed | sizes_finish(graph, "ward_occupancy", 0);
}
