/* Traffic at 24 regional airports in 2026 as stacked bars on their side on two value axes: passengers,
 * domestic and international, in millions on Y1 along the bottom, and cargo, air freight and mail, in
 * thousands of tonnes on Y2 along the top, each axis's pair stacked apart in each airport's row. Two island
 * airfields carried under a thousand passengers' worth of mail; one airport sent no mail figure; the cargo
 * hub's 412 thousand tonnes of freight stand past the cargo scale's 300 and are cut at the plot's edge. At
 * the sizes of a report, a poster and a screen. Writes airport_traffic.png, and airport_traffic_WxH at
 * 1600 x 1200, 800 x 600 and 320 x 240 on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kSeries = 4, kAirports = 24 };

/* The first half of the series stands on Y1, the rest on Y2. */
static const char* const kSeriesNames[kSeries] = {
    "Domestic passengers (millions)", "International passengers (millions)", "Air freight (thousand tonnes)",
    "Air mail (thousand tonnes)"};
static const char* const kAirportNames[kAirports] = {"Northern Lakes International Airport",
                                                     "Severnside Airport",
                                                     "East Midlands Cargo Hub (Castle Carr)",
                                                     "Firth of Lorne Airport",
                                                     "Harrowgate and Wharfedale Airport",
                                                     "Kingsmere Regional Airport",
                                                     "Port Alwen Airfield (Isle of Tarran)",
                                                     "Ravensbourne City Airport",
                                                     "St Bride's Bay Airport",
                                                     "Thornaby Vale International Airport",
                                                     "Westerfold Airport",
                                                     "Aldbury Downs Regional Airport",
                                                     "Brackenmoor Airport",
                                                     "Carrick Sound Airfield (Isle of Mora)",
                                                     "Dunhallow International Airport",
                                                     "Eskdale Regional Airport",
                                                     "Glenbrae Airport",
                                                     "Holbeck Marsh Airport",
                                                     "Inverfarr Regional Airport",
                                                     "Larkfield International Airport",
                                                     "Marlow Fen Airport",
                                                     "Newhaven Sands Airport",
                                                     "Oakhampton Moor Airport",
                                                     "Penrose Bay Airport"};

int main(void) {
  if (!guide_start()) return 1;
  static double traffic[kSeries * kAirports];
  unsigned seed = 20261231u;
  for (int a = 0; a < kAirports; ++a) {
    seed = seed * 1103515245u + 12345u;
    const double size = pow(10.0, -0.6 + 1.7 * (seed >> 8 & 0xFFFF) / 65536.0); /* 0.25 to 12.6 million */
    seed = seed * 1103515245u + 12345u;
    const double abroad = 0.25 + 0.6 * (seed >> 8 & 0xFFFF) / 65536.0;
    traffic[0 * kAirports + a] = round(size * (1.0 - abroad) * 100) / 100;
    traffic[1 * kAirports + a] = round(size * abroad * 100) / 100;
    traffic[2 * kAirports + a] = round(size * abroad * 9.5 * 10) / 10;
    traffic[3 * kAirports + a] = round(size * 0.6 * 100) / 100;
  }
  /* The island airfields: a few thousand passengers and a few tonnes of mail. */
  static const int kIslands[2] = {6, 13};
  for (int i = 0; i < 2; ++i) {
    const int a = kIslands[i];
    traffic[0 * kAirports + a] = 0.031 + 0.012 * i;
    traffic[1 * kAirports + a] = 0.0;
    traffic[2 * kAirports + a] = 0.2 + 0.1 * i;
    traffic[3 * kAirports + a] = 0.004 + 0.003 * i;
  }
  traffic[2 * kAirports + 2] = 412.0; /* the cargo hub's freight */
  GraphPtr graph = guide_chart("Passengers and cargo by airport, 2026", kSeries, kAirports, traffic,
                               kSeriesNames, kAirportNames, KX_VARIANT_HORIZONTAL_BAR_DUAL_AXIS_STACKED);
  if (!graph) return 1;
  /* On its side Y2 runs along the top once it is turned up and put on its far side. */
  guide_second_axis(graph);
  int failed = _SetGraphRowColData(graph, 3, 17, NULL) != 1; /* Holbeck Marsh sent no mail figure */
  /* The cargo scale stops at 300 thousand tonnes; freight past it is drawn to the plot's edge. */
  const RangeValue cargo = {1, {0, 0, 0}, 0.0, 300.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &cargo) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_axis_titles(graph, "Airport", "Passengers (millions)", "Cargo (thousand tonnes)");
  return failed | pages_finish(graph, "airport_traffic", 0);
}
