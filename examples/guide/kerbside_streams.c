/* The tonnes of household waste that a county council collected at the kerb each month from January 2024 to
 * December 2026, by stream, as stacked lines: each line stands on the one below it, so that the top line is
 * the month's whole collection and the gap between two lines is one stream. Small electrical items weigh
 * under a thousand tonnes a month; the food waste weighbridge return of March 2025 is missing. At the sizes
 * of a report, a poster and a screen. Writes kerbside_streams.png, and kerbside_streams_1600x1200, _800x600
 * and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kStreams = 5, kMonths = 36 };
static const char* const kStreamNames[kStreams] = {
    "Residual waste (green-lid bins)", "Dry mixed recycling (blue-lid bins)",
    "Garden waste (paid brown-bin scheme)", "Food waste caddies (weekly round)",
    "Small electricals and batteries (kerbside bags)"};

/* Thousand tonnes a month: the residual falling as food waste collection grows, garden waste in summer,
 * recycling peaking after Christmas. */
static double tonnage(int stream, int month) {
  const double season = cos(2.0 * 3.14159265358979 * (month - 6.5) / 12.0); /* 1 in July, -1 in January */
  const int calendarMonth = month % 12;
  double kt;
  switch (stream) {
    case 0: kt = 14.8 - 0.06 * month - 0.4 * season; break;
    case 1: kt = 6.9 + 0.02 * month + (calendarMonth == 0 ? 1.3 : 0.0) - 0.3 * season; break;
    case 2: kt = 3.6 + 3.1 * season + (season < -0.5 ? -0.9 : 0.0); break;
    case 3: kt = 1.2 + 0.045 * month + 0.1 * sin(month); break;
    default: kt = 0.31 + 0.004 * month + (calendarMonth == 0 ? 0.12 : 0.0); break;
  }
  return round((kt < 0.05 ? 0.05 : kt) * 100.0) / 100.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double kilotonnes[kStreams * kMonths];
  for (int s = 0; s < kStreams; ++s)
    for (int m = 0; m < kMonths; ++m) kilotonnes[s * kMonths + m] = tonnage(s, m);
  GraphPtr graph = guide_chart("Kerbside collections by stream, thousand tonnes a month, stacked", kStreams,
                               kMonths, kilotonnes, kStreamNames, NULL, KX_VARIANT_VERTICAL_LINE_STACKED);
  if (!graph) return 1;
  /* Each month named "Jan 24", "Feb 24", ...: the axis names as many as its room holds. */
  int failed = guide_name_months(graph, 2024, kMonths, 1, "MMM yy");
  /* The food waste return of March 2025 is missing. */
  failed |= _SetGraphRowColData(graph, 3, 14, NULL) != 1;
  failed |= guide_lines_and_markers(graph, kStreams, 200);
  sizes_axis_titles(graph, "Month of collection", "Thousand tonnes, running total of the streams");
  return failed | pages_finish(graph, "kerbside_streams", 0);
}
