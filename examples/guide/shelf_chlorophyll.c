/* Chlorophyll a down the water column at three stations of a shelf-sea survey on 14 to 16 July 2026, from
 * the fluorometer of each CTD cast, binned every 1.5 m from the surface to 150 m, 101 depths a station, as
 * unstacked areas on their side: each station's profile runs down from the surface at the top, its area
 * filled to the left edge. The stratified station has a deep chlorophyll maximum on the thermocline, the
 * mixed station near the coast reads alike to the bottom, and the offshore station carries a surface bloom of
 * 7.8 mg a cubic metre, past the scale's 6, which is cut at the plot's edge. Below the light the readings
 * fall to a few hundredths. The fluorometer spiked at three depths of the stratified cast, which were struck
 * out, empty cells; the mixed station's cast ends at the seabed, 84 m. At the sizes of a report, a poster and
 * a screen. Writes shelf_chlorophyll.png, and shelf_chlorophyll_1600x1200, _800x600 and _320x240 on each
 * device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kStations = 3, kDepths = 101 };
/* Series 0 is drawn first, at the back: the station with the most chlorophyll over the column first. */
static const char* const kStationNames[kStations] = {"Station W4, offshore bank (surface bloom)",
                                                     "Station S2, stratified mid-shelf",
                                                     "Station M1, tidally mixed near Craig Head"};

static double station(int s, double depth) {
  switch (s) {
    case 0: /* a bloom in the top 12 m, fading fast below it */
      return 0.04 + 7.9 * exp(-pow(depth / 9.0, 2)) + 0.6 * exp(-pow((depth - 28.0) / 8.0, 2));
    case 1: /* a thin surface layer and a deep maximum on the thermocline at 31 m */
      return 0.03 + 0.35 * exp(-depth / 10.0) + 3.9 * exp(-pow((depth - 31.0) / 4.5, 2));
    default: /* mixed to the bottom */ return 1.45 + 0.08 * cos(depth / 9.0);
  }
}

int main(void) {
  if (!guide_start()) return 1;
  static double chlorophyll[kStations * kDepths];
  for (int d = 0; d < kDepths; ++d) {
    const double depth = 1.5 * d;
    for (int s = 0; s < kStations; ++s)
      chlorophyll[s * kDepths + d] = floor(station(s, depth) * 100 + 0.5) / 100;
  }
  GraphPtr graph =
      guide_chart("Chlorophyll a on the shelf, CTD casts of 14 to 16 July 2026 (mg/m\xC2\xB3)", kStations,
                  kDepths, chlorophyll, kStationNames, NULL, KX_VARIANT_HORIZONTAL_AREA_ABSOLUTE);
  if (!graph) return 1;
  /* Every 15 m is named; the other depths are left without a name, which an empty text would not be. */
  for (int d = 0; d < kDepths; d += 10) {
    char name[16];
    snprintf(name, sizeof name, "%d", (int)(1.5 * d));
    SetGraphGroupsLabel(graph, (int16_t)d, name);
  }
  int failed = 0;
  /* The stratified cast's spikes at 22.5, 24 and 46.5 m, struck out. */
  static const int kSpikes[] = {15, 16, 31};
  for (int i = 0; i < GUIDE_COUNT(kSpikes); ++i)
    failed |= _SetGraphRowColData(graph, 1, (int16_t)kSpikes[i], NULL) != 1;
  /* The mixed station's seabed at 84 m: no readings below it. */
  for (int d = 57; d < kDepths; ++d) failed |= _SetGraphRowColData(graph, 2, (int16_t)d, NULL) != 1;

  /* A see-through fill with a solid outline, so that the profiles behind show through the one in front. */
  const uint16_t seeThrough = 150, opaque = 255, width = 60;
  for (int16_t s = 0; s < kStations; ++s) {
    const GuideSetting outline[] = {{KX_ATTR_AREA_OPACITY, &seeThrough},
                                    {KX_ATTR_LINE_COLOR, &kGuideColors[s]},
                                    {KX_ATTR_LINE_WIDTH, &width},
                                    {KX_ATTR_LINE_OPACITY, &opaque}};
    failed |= guide_set_all(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_AREA, s, outline, GUIDE_COUNT(outline)) != 1;
  }
  const RangeValue upTo6 = {1, {0, 0, 0}, 0.0, 6.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &upTo6) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  sizes_axis_titles(graph, "Depth (m)", "Chlorophyll a (mg/m\xC2\xB3)");
  return failed | pages_finish(graph, "shelf_chlorophyll", 0);
}
