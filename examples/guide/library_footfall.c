/* Visitors an opening hour at sixteen branch libraries over the 52 weeks of 2026, 832 weekly means, as a
 * spectral map of seven bands of 10 from 0 to 70, a row a branch and a column a week: the school holidays'
 * rise, the quiet of August, two branches shut for works, and the weeks of the book festival, whose crowds
 * run past the top band. At the sizes of a report, a poster and a screen. Writes library_footfall.png, and
 * library_footfall_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kBranches = 16, kWeeks = 52, kBands = 7 };

static const char* const kBranchNames[kBranches] = {"Central Library, Corporation Street",
                                                    "Aldermoor Community Library",
                                                    "Bishopsgate Children's Library",
                                                    "Castle Vale Library and Learning Centre",
                                                    "Dunmore Road Branch Library",
                                                    "Eastfield Library at the Leisure Centre",
                                                    "Fairwater Library and Family Hub",
                                                    "Greenhill Mobile Library Service",
                                                    "Harbourside Reading Rooms",
                                                    "Ironbridge Lane Community Library",
                                                    "Kingsmead Library and Heritage Centre",
                                                    "Longford Park Branch Library",
                                                    "Marlow Street Library and Archive",
                                                    "Northgate Library at the Civic Offices",
                                                    "Oakley Green Village Library",
                                                    "Riverside Library and Job Centre Point"};

/* From the pale yellow of a quiet hour through greens to the dark blue of a full reading room. */
static const RGB16 kBandColors[kBands] = {
    {0xFFFF, 0xFFFF, 0xCCCC}, {0xC7C7, 0xE9E9, 0xB4B4}, {0x7F7F, 0xCDCD, 0xBBBB}, {0x4141, 0xB6B6, 0xC4C4},
    {0x1D1D, 0x9191, 0xC0C0}, {0x2222, 0x5E5E, 0xA8A8}, {0x0C0C, 0x2C2C, 0x8484}};

/* A branch's weekly mean: its own size, the school holidays (weeks 7, 14-15, 30-35, 43, 52), the summer
 * quiet of the adults' weeks, and the book festival in weeks 40 and 41 at the larger branches. */
static double visitors(int branch, int week) {
  const double size = 14.0 + 3.2 * ((branch * 7) % 11) + (branch == 0 ? 24.0 : 0.0);
  const int holiday =
      week == 6 || week == 13 || week == 14 || (week >= 29 && week <= 34) || week == 42 || week == 51;
  const double season = 1.0 + 0.12 * cos(6.283185307179586 * (week - 4) / 52.0);
  const double festival = (week == 39 || week == 40) && branch % 3 == 0 ? 1.9 : 1.0;
  const double noise = 0.06 * sin(branch * 2.3 + week * 1.7);
  return size * season * (holiday ? (branch == 2 ? 1.45 : 1.15) : 1.0) * festival * (1.0 + noise);
}

int main(void) {
  if (!guide_start()) return 1;
  static double means[kBranches * kWeeks];
  static char weekNames[kWeeks][4];
  static const char* weekLabels[kWeeks];
  for (int w = 0; w < kWeeks; ++w) {
    snprintf(weekNames[w], sizeof weekNames[w], "%d", w + 1);
    weekLabels[w] = weekNames[w];
    for (int b = 0; b < kBranches; ++b) {
      double mean = visitors(b, w);
      /* The mobile library stands in a lay-by in the snow weeks and sees a visitor or less an hour. */
      if (b == 7 && (w == 1 || w == 2)) mean = 0.4 + 0.3 * w;
      /* The top band means "60 and over": the festival's crowds are brought down into it. */
      means[b * kWeeks + w] = fmin(mean, 69.9);
    }
  }
  GraphPtr graph = guide_chart("Visitors an opening hour at the city's branch libraries, 2026 (weekly mean)",
                               kBranches, kWeeks, means, kBranchNames, weekLabels, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Sixteen rows give sixteen looks, enough for the seven bands' colours. */
  int failed = guide_stepped_bands(graph, kBands, kBandColors, 0.0, 70.0, 10.0);
  /* The band legend stands its busiest band at the top, beside the highest numbers. */
  const uint16_t busiestOnTop = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_DESCENDING, &busiestOnTop) != 1;
  /* Dunmore Road shut for a new roof in weeks 18 to 23, Harbourside after a flood in weeks 46 to 49: no
   * count was kept, and their cells are left unpainted. */
  for (int16_t w = 17; w <= 22; ++w) failed |= _SetGraphRowColData(graph, 4, w, NULL) != 1;
  for (int16_t w = 45; w <= 48; ++w) failed |= _SetGraphRowColData(graph, 8, w, NULL) != 1;
  sizes_axis_titles(graph, "Week of 2026", "Branch");
  return failed | pages_finish(graph, "library_footfall", 0);
}
