/* The pressures of six vacuum chambers of a surface science laboratory at 09:00 on 12 March 2026, in mbar, as
 * classic dials on a logarithmic scale of fifteen decades, 1e-13 to 1e2 mbar: the ultra-high vacuum chamber
 * at 4.2e-13, past the ion gauges' usual floor, the load lock at 0.37 mbar, and the sputter chamber vented
 * for maintenance at 1,013 mbar, past the scale's top, where its needle is pinned. A second needle marks each
 * chamber's interlock setpoint. Green where a chamber may run, amber where only its roughing pump may, red
 * above. At the sizes of a report, a poster and a screen. Writes vacuum_chamber_pressures.png, and
 * vacuum_chamber_pressures_WxH at 1600 x 1200, 800 x 600 and 320 x 240 on each device, on a white page and on
 * a clear one. */
#include "pages.h"

enum { kNeedles = 2, kChambers = 6 };

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kNeedleNames[kNeedles] = {"Pressure (mbar)", "Interlock setpoint (mbar)"};
  static const char* const kChamberNames[kChambers] = {
      "UHV analysis chamber (XPS)", "Molecular beam epitaxy growth",  "Load lock and transfer arm",
      "Sputter deposition chamber", "Electron beam evaporator No. 2", "Scanning tunnelling microscope"};
  static const double kMbar[kNeedles * kChambers] = {4.2e-13, 3.8e-10, 0.37, 1013.0, 6.1e-7, 9.5e-12,
                                                     1e-9,    1e-8,    1e-1, 1e-5,   1e-5,   1e-10};
  GraphPtr graph = guide_chart("Chamber pressures at 09:00, 12 March 2026", kNeedles, kChambers, kMbar,
                               kNeedleNames, kChamberNames, KX_VARIANT_GAUGE);
  if (!graph) return 1;
  /* Fifteen decades on the dial, each power of ten labelled as one. */
  const uint16_t logarithmic = 1;
  const RangeValue scale = {1, {0, 0, 0}, 1e-13, 1e2};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &scale) != 1;
  /* A vented chamber's needle stands at the top of the scale rather than being left out. */
  const uint16_t pinned = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  const AdvFormatStruct powers = guide_format(KX_FORMAT_SCIENTIFIC, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &powers) != 1;
  GaugeSettings settings;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
  settings.style = 1;
  settings.ringThickness = 1000;
  const double limits[3][2] = {{1e-13, 1e-5}, {1e-5, 1e-1}, {1e-1, 1e2}};
  const RGB16 colors[3] = {{0x5E5E, 0x9E9E, 0x6E6E}, {0xE3E3, 0x9B9B, 0x3232}, {0xC4C4, 0x5050, 0x4A4A}};
  failed |= guide_gauge_face(graph, &settings, limits, colors);
  const int16_t threePerRow = 3;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIES_PER_ROW, &threePerRow) != 1;
  return failed | pages_finish(graph, "vacuum_chamber_pressures", 0);
}
