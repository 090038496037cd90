/* The share of sessions attended at sixteen primary schools of a district in each of the 38 teaching weeks
 * of the 2025/26 school year, 608 cells, as a spectral map of seven bands of 5 % from 65 % to 100 %, a row a
 * school and a column a week named by its Monday. Winter illness takes every school down in December and
 * January; Riverside Infant School was shut by flooding for two weeks in November, when only a handful of
 * key workers' children came (0.6 % and 12.4 %, below the scale, left unpainted); St Aidan's sent no return
 * for the week after February half-term, an empty cell. At the sizes of a report, a poster and a screen.
 * Writes school_attendance.png, and school_attendance_1600x1200, _800x600 and _320x240 on each device, on a
 * white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kSchools = 16, kWeeks = 38, kBands = 7 };
static const char* const kSchoolNames[kSchools] = {"Riverside Infant School",
                                                   "St Aidan's Church of England Primary",
                                                   "Hollybrook Community Primary School",
                                                   "Marsh Lane Primary and Nursery",
                                                   "Our Lady of Lourdes Catholic Primary",
                                                   "Kingsmead Junior School",
                                                   "Westfield Park Primary Academy",
                                                   "Ashcombe Village Primary School",
                                                   "Thornbury Road Primary School",
                                                   "Greenhill Primary (Upper Site)",
                                                   "Canal Side Primary School and Nursery",
                                                   "Beech Hill Junior and Infant School",
                                                   "Millbrook Primary School",
                                                   "Oakfield Primary Academy",
                                                   "St Mary's Catholic Voluntary Academy",
                                                   "Northgate Primary School"};
/* Each school's usual attendance, in percent. */
static const double kUsual[kSchools] = {93.1, 95.4, 91.8, 86.9, 95.9, 94.2, 89.7, 96.3,
                                        92.5, 90.4, 84.6, 93.8, 94.9, 91.2, 95.1, 88.3};

/* The weeks of the school's holidays, by their Mondays, which have no column. */
static int is_holiday_week(double monday) {
  static const int kHolidays[][3] = {{2025, 10, 27}, {2025, 12, 22}, {2025, 12, 29}, {2026, 2, 16},
                                     {2026, 3, 30},  {2026, 4, 6},   {2026, 5, 25}};
  for (int i = 0; i < GUIDE_COUNT(kHolidays); ++i)
    if (monday == guide_day_number(kHolidays[i][0], kHolidays[i][1], kHolidays[i][2])) return 1;
  return 0;
}

/* Seven bands of 5 % from the worst attendance to the best: reds through amber to greens. */
static const RGB16 kBandColors[kBands] = {
    {0x9A9A, 0x1A1A, 0x1C1C}, {0xD0D0, 0x4B4B, 0x3030}, {0xEDED, 0x8A8A, 0x3B3B}, {0xF6F6, 0xC7C7, 0x6060},
    {0xD3D3, 0xE3E3, 0x8C8C}, {0x7B7B, 0xBFBF, 0x6E6E}, {0x2C2C, 0x8383, 0x4545}};

int main(void) {
  if (!guide_start()) return 1;
  static double attended[kSchools * kWeeks];
  static char weekNames[kWeeks][KX_FORMAT_VALUE_SIZE];
  static const char* labels[kWeeks];
  const AdvFormatStruct dayAndMonth = guide_date_format("d MMM");
  double monday = guide_day_number(2025, 9, 8);
  unsigned seed = 20250908u;
  for (int w = 0; w < kWeeks; monday += 7.0) {
    if (is_holiday_week(monday)) continue;
    if (!FormatDate(monday, weekNames[w], &dayAndMonth, 1033)) {
      FiniQRVLIB();
      return 1;
    }
    labels[w] = weekNames[w];
    /* Winter illness peaks in the week of 12 January, the 16th teaching week. */
    const double winter = 5.5 * exp(-pow((w - 15.0) / 4.0, 2));
    for (int s = 0; s < kSchools; ++s) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((double)(seed >> 16 & 0x7FFF) / 0x7FFF - 0.5) * 2.4;
      const double share = kUsual[s] - winter * (1.0 + 0.1 * (s % 4)) + noise;
      attended[s * kWeeks + w] = share > 99.6 ? 99.6 : share;
    }
    ++w;
  }
  /* Riverside's flood, in the 9th and 10th teaching weeks. */
  attended[0 * kWeeks + 8] = 0.6;
  attended[0 * kWeeks + 9] = 12.4;
  GraphPtr graph = guide_chart("Weekly attendance at sixteen primary schools, 2025/26 (% of sessions)",
                               kSchools, kWeeks, attended, kSchoolNames, labels, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* St Aidan's sent no return for the week after February half-term, the 21st teaching week. */
  int failed = _SetGraphRowColData(graph, 1, 20, NULL) != 1;
  /* Seven bands of 5 %, the scale stepped at their edges; the rows' looks hold the bands' colours. */
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 65.0, 100.0, 5.0);
  SetGraphY1AxisTitle(graph, "School");
  return failed | pages_finish(graph, "school_attendance", 0);
}
