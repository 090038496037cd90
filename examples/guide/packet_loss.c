/* Packet loss of eight mobile cell sites over one Friday, hour by hour, in percent of the packets sent
 * (0.01 to 4.2 %), as a spectral map of seven bands of half a percent, each band given its own colour. The
 * stadium's site saturates in the evening of a match. Writes packet_loss.png, and packet_loss_800x600 and
 * packet_loss_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kSites = 8, kHours = 24, kBands = 7 };
static const char* const kSiteNames[kSites] = {"Harbour North",   "Old Town",       "Stadium",
                                               "Airport T2",      "Ring Road East", "University",
                                               "Central Station", "Hospital"};
/* The loss each site shows at quiet hours, and how much the busy hours add to it. */
static const double kFloor[kSites] = {0.02, 0.05, 0.03, 0.08, 0.04, 0.06, 0.12, 0.01};
static const double kRush[kSites] = {0.35, 0.9, 0.4, 1.3, 1.1, 0.7, 1.9, 0.15};
static const RGB16 kBandColors[kBands] = {
    {0xF1F1, 0xF8F8, 0xE9E9}, {0xD3D3, 0xEBEB, 0xB6B6}, {0xFAFA, 0xEBEB, 0x9A9A}, {0xF9F9, 0xC6C6, 0x6F6F},
    {0xF0F0, 0x9595, 0x5A5A}, {0xD9D9, 0x5A5A, 0x4848}, {0xA5A5, 0x2828, 0x3232}};

static double loss(int site, int hour) {
  /* morning and evening peaks, and the match from 19:00 to 22:00 at the stadium */
  const double busy = exp(-pow((hour - 8.5) / 1.6, 2)) + 0.9 * exp(-pow((hour - 17.5) / 2.0, 2));
  double v = kFloor[site] * (1 + 0.3 * sin(hour * 1.7 + site)) + kRush[site] * busy;
  if (site == 2 && hour >= 19 && hour <= 22) v += hour == 21 ? 3.9 : 2.4;
  return floor(v * 100 + 0.5) / 100;
}

int main(void) {
  if (!guide_start()) return 1;
  /* The last band means "3.0 % and over": larger losses are brought into it. */
  const double top = 0.5 * kBands;
  double values[kSites * kHours];
  for (int s = 0; s < kSites; ++s)
    for (int h = 0; h < kHours; ++h) {
      const double v = loss(s, h);
      values[s * kHours + h] = v >= top ? top - 0.01 : v;
    }
  static char hours[kHours][4];
  const char* hourNames[kHours];
  for (int h = 0; h < kHours; ++h) {
    snprintf(hours[h], sizeof hours[h], "%02d", h);
    hourNames[h] = hours[h];
  }
  GraphPtr graph = guide_chart("Packet loss by cell site, Friday 4 Dec (%)", kSites, kHours, values,
                               kSiteNames, hourNames, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Seven bands of 0.5 % from 0 to 3.5 %, a colour each, the scale stepped at the bands' edges. Eight rows
   * give the graph eight series looks, enough for the seven bands' colours. */
  int failed = guide_stepped_bands(graph, kBands, kBandColors, 0.0, top, 0.5);
  sizes_axis_titles(graph, "Hour (local time)", "Cell site");
  failed |= guide_write(graph, "packet_loss.png", 0);
  return failed | sizes_finish(graph, "packet_loss", 0);
}
