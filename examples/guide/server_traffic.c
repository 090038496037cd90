/* The data that ten servers of a content network sent in each hour of a day, from 0.15 to 3.5 gigabytes an
 * hour, as a spectral map of seven bands of half a gigabyte, the servers named in 30 characters, at the sizes
 * of a report; and the same map counted in bytes, up to three and a half billion an hour. Writes
 * server_traffic.png and server_traffic_bytes.png, and server_traffic_800x600, server_traffic_320x240,
 * server_traffic_bytes_800x600 and server_traffic_bytes_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kServers = 10, kHours = 24, kBands = 7 };

static const char* const kServerNames[kServers] = {
    "Frankfurt edge node, rack B-07", "Frankfurt edge node, rack B-12", "Amsterdam edge node, rack A-03",
    "Amsterdam edge node, rack A-09", "Paris origin shield, hall 2 C4", "Madrid edge node, cage 14, R-2",
    "Milan edge node, cage 3, row 1", "Warsaw edge node, suite 5, R-1", "Stockholm edge node, pod 2, R8",
    "Dublin origin shield, hall 1 D"};
static const char* const kHourNames[kHours] = {"00", "01", "02", "03", "04", "05", "06", "07",
                                               "08", "09", "10", "11", "12", "13", "14", "15",
                                               "16", "17", "18", "19", "20", "21", "22", "23"};
/* Seven colours from a pale blue for the quiet night to a dark red for the evening's peak. */
static const RGB16 kBandColors[kBands] = {
    {0xDEDE, 0xEBEB, 0xF7F7}, {0x9E9E, 0xCACA, 0xE1E1}, {0x4242, 0x9292, 0xC6C6}, {0xFEFE, 0xE0E0, 0x8B8B},
    {0xFDFD, 0xAEAE, 0x6161}, {0xE3E3, 0x4A4A, 0x3333}, {0x9999, 0x0000, 0x0D0D}};

/* The map of the day's traffic in `unit`s of a gigabyte: each server peaks at nine in the evening, and the
 * larger sites carry more. Counted in bytes, each hour's count is the mean of its sixty minutes' counts,
 * hence the `fractions` of a byte. Seven bands of half a gigabyte from 0 to 3.5, each given its colour: the
 * ten rows' looks hold them, since a band's colour is that of the series of its number. */
static GraphPtr traffic_map(const char* title, double unit, double fractions) {
  static double sent[kServers * kHours];
  for (int s = 0; s < kServers; ++s)
    for (int h = 0; h < kHours; ++h) {
      const double evening = 0.5 + 0.5 * cos(6.283185307179586 * (h - 21) / kHours);
      const double size = 1.0 - 0.06 * s;
      sent[s * kHours + h] =
          unit * (0.15 + 3.2 * size * evening * evening) * (1.0 + 0.02 * ((s * 7 + h) % 5 - 2)) +
          fractions * ((s + h) % 4);
    }
  GraphPtr graph = guide_chart(title, kServers, kHours, sent, kServerNames, kHourNames, KX_VARIANT_SPECTRAL);
  if (!graph) return NULL;
  /* The collector lost Madrid's count for two in the afternoon: an empty cell, left unpainted. */
  _SetGraphRowColData(graph, 5, 14, NULL);
  if (!guide_bands(graph, kBands, kBandColors, 0.0, 3.5 * unit)) {
    FreeGraphPtr(graph);
    return NULL;
  }
  return graph;
}

int main(void) {
  if (!guide_start()) return 1;
  /* In gigabytes: the band legend's numbers read "0.5" rather than "5.0E+08", and at 320 x 240 the grid keeps
   * 138 pixels of the picture's width. */
  GraphPtr graph = traffic_map("Gigabytes sent an hour, by server", 1.0, 0.0);
  if (!graph) return 1;
  int failed = guide_write(graph, "server_traffic.png", 0) | sizes_write(graph, "server_traffic", 0);
  FreeGraphPtr(graph);
  /* In bytes, "0.0E+00" to "3.5E+09": at 320 x 240 the band legend stays under a quarter of the picture's
   * width and its numbers reach out of it towards the grid, which keeps 106 pixels and names every fourth
   * hour. */
  graph = traffic_map("Bytes sent an hour, by server", 1e9, 0.25);
  if (!graph) return 1;
  failed |= guide_write(graph, "server_traffic_bytes.png", 0);
  return failed | sizes_finish(graph, "server_traffic_bytes", 0);
}
