/* The share of staffed beds occupied at midnight on 18 wards of a teaching hospital, the mean of each week of
 * 2026, as a spectral map of seven bands of five points from 60% to 95%: a row a ward and a column a week,
 * 936 cells. Winter weeks on the medical wards pass 95% and leave their cells unpainted; two wards closed
 * for refurbishment and one census return lost leave empty cells. At the sizes of a report, a poster and a
 * screen. Writes ward_occupancy.png, and ward_occupancy_1600x1200, _800x600 and _320x240 on each device, on
 * a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kWards = 18, kWeeks = 52, kBands = 7 };
static const char* const kWardNames[kWards] = {
    "Acute medical unit (Beech ward)",    "Respiratory medicine, Rowan ward",
    "Care of the elderly, Hawthorn ward", "Stroke unit and hyperacute beds",
    "Cardiology and coronary care unit",  "Gastroenterology, Willow ward",
    "Renal medicine and transplant beds", "General surgery, Larch ward",
    "Trauma and orthopaedics, Elm ward",  "Elective orthopaedics (Cedar)",
    "Vascular and plastic surgery beds",  "Urology and day-case surgery ward",
    "Haematology and oncology, Birch",    "Maternity inpatients, Poppy ward",
    "Paediatric medical ward (Puffin)",   "Neonatal intensive care cots",
    "Adult critical care (level 3 beds)", "Rehabilitation and discharge lounge"};

/* A ward's mean occupancy in a week: a winter peak that the medical wards feel most, a summer dip, the
 * elective wards' quiet fortnights at Easter and Christmas, and week-to-week scatter. */
static double occupancy(int ward, int week, unsigned* seed) {
  const double medical = ward < 7 ? 1.0 : ward < 13 ? 0.45 : 0.25;
  const double base = 0.74 + 0.012 * (ward % 5) + 0.04 * medical;
  const double winter = 0.14 * medical * cos(2.0 * 3.14159265358979 * (week + 1.5) / 52.0);
  double share = base + winter;
  if (ward >= 7 && ward < 13 && (week == 13 || week == 14 || week >= 50)) share -= 0.12;
  *seed = *seed * 1103515245u + 12345u;
  share += ((*seed >> 8 & 0xFF) / 256.0 - 0.5) * 0.05;
  return round(share * 1000.0) / 1000.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double shares[kWards * kWeeks];
  unsigned seed = 2026u;
  for (int w = 0; w < kWards; ++w)
    for (int k = 0; k < kWeeks; ++k) shares[w * kWeeks + k] = occupancy(w, k, &seed);
  GraphPtr graph = guide_chart("Bed occupancy at midnight by ward, weekly mean, 2026", kWards, kWeeks, shares,
                               kWardNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Each week is named by its Monday's month where the month changes, the other weeks stay unnamed. */
  const AdvFormatStruct month = guide_date_format("MMM");
  const double firstMonday = guide_day_number(2025, 12, 29);
  char previous[KX_FORMAT_VALUE_SIZE] = "";
  for (int16_t k = 0; k < kWeeks; ++k) {
    char name[KX_FORMAT_VALUE_SIZE];
    if (!FormatDate(firstMonday + 7 * k + 3, name, &month, 1033)) return guide_end(graph, 1);
    if (strcmp(name, previous) != 0) SetGraphGroupsLabel(graph, k, name);
    snprintf(previous, sizeof previous, "%s", name);
  }
  int failed = 0;
  /* Elm ward shut for refurbishment in weeks 30 to 35, the neonatal unit's census of week 41 was lost. */
  for (int16_t k = 29; k < 35; ++k) failed |= _SetGraphRowColData(graph, 8, k, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 15, 40, NULL) != 1;
  /* Seven bands of five points from 60% to 95%, pale green for spare beds to a dark red for a ward near
   * full; a week above 95% leaves its cell unpainted. */
  static const RGB16 kBandColors[kBands] = {
      {0xE5E5, 0xF5F5, 0xE0E0}, {0xC7C7, 0xE9E9, 0xC0C0}, {0xFFFF, 0xF2F2, 0xB2B2}, {0xFEFE, 0xD9D9, 0x7676},
      {0xFDFD, 0xAEAE, 0x6161}, {0xE3E3, 0x5A5A, 0x3C3C}, {0x9999, 0x1A1A, 0x1C1C}};
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 0.60, 0.95, 0.05);
  const AdvFormatStruct percent = guide_format(KX_FORMAT_PERCENT, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &percent) != 1;
  sizes_axis_titles(graph, "Week of 2026, named by the month of its Thursday", "Ward");
  return failed | pages_finish(graph, "ward_occupancy", 0);
}
