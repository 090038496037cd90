/* Carbon dioxide in fourteen classrooms of a secondary school through one week of the winter term, the mean
 * of each hour from 08:00 to 16:00, a row a room and a column an hour, in seven bands of 200 ppm as a
 * spectral map. The sensor of the music room was unplugged on Wednesday. Writes classroom_co2.png and
 * classroom_co2_WxH on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kRooms = 14, kDays = 5, kHours = 8, kColumns = kDays * kHours, kBands = 7 };

static const char* const kRoomNames[kRooms] = {
    "Room 3, Year 7 form room (ground floor)", "Room 8, mathematics",
    "Room 11, Year 9 science laboratory",      "Room 12, chemistry preparation lab",
    "Room 15, modern foreign languages",       "Room 17, history and geography",
    "Room 21, English (top floor, south)",     "Room 22, English (top floor, north)",
    "Room 24, computing suite, 32 desks",      "Room 27, art studio with kiln room",
    "Music room and practice booths",          "Library and sixth-form study area",
    "Drama studio (no opening windows)",       "Sports hall changing rooms"};
/* How crowded and how aired each room is: the rise over the outdoor 420 ppm in a full lesson. */
static const double kCrowding[kRooms] = {780,  900,  860, 420, 820, 760,  1150,
                                         1050, 1300, 620, 700, 480, 1500, 350};
static const char* const kDayNames[kDays] = {"Mon", "Tue", "Wed", "Thu", "Fri"};

/* The bands, fresh (green) to stale (deep red): under 600 up to 1,600 and over. */
static const RGB16 kBandColors[kBands] = {
    {0x3F3F, 0x8F8F, 0x5757}, {0x8C8C, 0xC0C0, 0x6464}, {0xD9D9, 0xE0E0, 0x7777}, {0xF6F6, 0xC8C8, 0x5A5A},
    {0xEBEB, 0x8B8B, 0x3F3F}, {0xC6C6, 0x4A4A, 0x3434}, {0x7F7F, 0x1E1E, 0x2A2A}};

int main(void) {
  if (!guide_start()) return 1;
  static double co2[kRooms * kColumns];
  unsigned seed = 20260112u;
  for (int r = 0; r < kRooms; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const int day = c / kHours, hour = c % kHours; /* hour 0 is 08:00-09:00 */
      /* Lessons fill the rooms from 09:00; break at 11:00 and lunch at 13:00 let them air, and the air
       * stales through each double lesson. */
      const double occupied = hour == 0 ? 0.2 : hour == 3 ? 0.45 : hour == 5 ? 0.3 : 0.8 + 0.1 * (hour % 2);
      seed = seed * 1103515245u + 12345u;
      const double spread = 0.88 + 0.24 * (seed >> 8 & 0xFFFF) / 65536.0;
      /* A cold, still Wednesday keeps the windows shut. */
      const double windows = day == 2 ? 1.2 : 1.0;
      double value = 420.0 + kCrowding[r] * occupied * spread * windows;
      /* The top band stands for 1,600 and over: a higher hour is brought into it, since a value past the
       * range would leave its cell unpainted. */
      if (value > 1799.0) value = 1799.0;
      co2[r * kColumns + c] = value;
    }
  GraphPtr graph = guide_table("Classroom CO2, hourly mean, week of 12 January (top band 1,600 ppm and over)",
                               kRooms, kColumns, co2, kRoomNames, NULL);
  if (!graph) return 1;
  /* Each day's first hour is named by its day; the other hours stay unnamed. */
  int failed = 0;
  for (int16_t d = 0; d < kDays; ++d) failed |= SetGraphGroupsLabel(graph, d * kHours, kDayNames[d]) != 1;
  /* The music room's sensor was unplugged from Wednesday 10:00 to Thursday 10:00: those cells stay
   * unpainted. */
  for (int16_t c = 2 * kHours + 2; c <= 3 * kHours + 1; ++c) _SetGraphRowColData(graph, 10, c, NULL);
  ChangeGraphType(graph, KX_VARIANT_SPECTRAL);
  guide_look(graph, kRooms);
  /* Seven bands of 200 ppm from 400 to 1,800, the scale stepped at their edges. */
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 400.0, 1800.0, 200.0);
  failed |= guide_map_titles(graph, "Hour of the school day, 08:00 to 16:00", "Room");
  return failed | pages_finish(graph, "classroom_co2", 0);
}
