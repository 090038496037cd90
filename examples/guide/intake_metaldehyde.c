/* Metaldehyde, a slug pellet's active substance, in the raw water of 18 river and reservoir intakes, the
 * weekly sample of each week of 2026 in micrograms a litre, as a spectral map of seven bands of 0.05 from 0
 * to 0.35, a row an intake and a column a week, 936 cells. The drinking water limit of 0.1 is the top of the
 * second band. Autumn storms wash the pellets off the fields, and a few samples pass the scale's end and
 * stand unpainted; a sample below the laboratory's reporting limit is given as 0, and an intake shut for
 * works sent no samples for six weeks. At the sizes of a report, a poster and a screen. Writes
 * intake_metaldehyde.png, and intake_metaldehyde_1600x1200, _800x600 and _320x240 on each device, on a white
 * page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kIntakes = 18, kWeeks = 52, kBands = 7 };
static const char* const kIntakeNames[kIntakes] = {
    "Alderford river intake, Upper Wensum",   "Bramcote pumping station (Trent)",
    "Castle Mill weir abstraction",           "Deepdale reservoir, draw-off tower 2",
    "Elmstead Marsh tidal sluice intake",     "Foxley Brook emergency intake",
    "Grafham bankside storage, north inlet",  "Hethersett borehole-river blend",
    "Ickworth Lane river gauging intake",     "Kettleby reservoir valve house",
    "Langham Water Works, main river intake", "Marlow Fen pumped storage inlet",
    "Netherfield lagoon outfall intake",      "Oakhanger chalk stream intake",
    "Pewsey Vale raw water main, inlet 4",    "Queensbury reservoir, south draw-off",
    "Rushmere Common river intake",           "Stanwick Lakes transfer scheme intake"};

/* The week's sample at an intake: a low summer level, a rise with the autumn's rain from week 36 and a
 * smaller one in March, larger at intakes below arable land, and the scatter of storm days. */
static double sample(int intake, int week, unsigned* seed) {
  const double arable = 0.3 + 0.7 * ((intake * 7) % kIntakes) / (kIntakes - 1.0);
  const double autumn = exp(-pow((week - 44) / 5.0, 2.0)), spring = 0.4 * exp(-pow((week - 11) / 3.0, 2.0));
  *seed = *seed * 1103515245u + 12345u;
  const double storm = ((*seed >> 8 & 0xFF) / 255.0);
  double value = 0.012 + arable * (0.24 * autumn + 0.2 * spring) * (0.6 + 0.9 * storm * storm);
  if (storm > 0.97 && week > 38) value *= 1.8; /* a storm on the sampling day */
  value = round(value * 1000.0) / 1000.0;
  return value < 0.015 ? 0.0 : value; /* below the reporting limit of 0.015 */
}

int main(void) {
  if (!guide_start()) return 1;
  static double values[kIntakes * kWeeks];
  unsigned seed = 2026u;
  for (int i = 0; i < kIntakes; ++i)
    for (int w = 0; w < kWeeks; ++w) values[i * kWeeks + w] = sample(i, w, &seed);
  GraphPtr graph = guide_chart("Metaldehyde in raw water by intake and week, 2026, micrograms a litre",
                               kIntakes, kWeeks, values, kIntakeNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* A week is named by its month where its Monday is the first in that month; the other weeks stand unnamed.
   */
  const AdvFormatStruct month = guide_date_format("MMM");
  const double firstMonday = guide_day_number(2025, 12, 29);
  char previous[KX_FORMAT_VALUE_SIZE] = "";
  int failed = 0;
  for (int16_t w = 0; w < kWeeks; ++w) {
    char name[KX_FORMAT_VALUE_SIZE];
    FormatDate(firstMonday + 7.0 * w + 6.0, name, &month, 1033); /* the week's Sunday, in 2026 */
    if (strcmp(name, previous) != 0) failed |= SetGraphGroupsLabel(graph, w, name) != 1;
    snprintf(previous, sizeof previous, "%s", name);
  }
  /* Castle Mill was shut for the weir's repair from week 20 to week 25. */
  for (int16_t w = 19; w < 25; ++w) failed |= _SetGraphRowColData(graph, 2, w, NULL) != 1;
  /* From a pale blue-green through yellow to a dark red, the limit at the edge between the second band and
   * the third. */
  static const RGB16 kBandColors[kBands] = {
      {0xE4E4, 0xF2F2, 0xEEEE}, {0xA8A8, 0xD8D8, 0xCCCC}, {0xF6F6, 0xE8E8, 0x8C8C}, {0xF2F2, 0xB8B8, 0x5050},
      {0xE0E0, 0x7C7C, 0x3434}, {0xB8B8, 0x3C3C, 0x2828}, {0x7070, 0x1414, 0x1C1C}};
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 0.0, 0.35, 0.05);
  sizes_axis_titles(graph, "Week of 2026", "Raw water intake");
  return failed | pages_finish(graph, "intake_metaldehyde", 0);
}
