/* Surface area against greatest depth of twenty lakes of a national lake survey, the natural lakes and the
 * reservoirs as two series, each lake named by its point, as a scatter chart with labels: a third column of
 * each point holds its name. The largest lake's 412 km2 passes the area axis's end of 120 km2 and its point
 * is left out, and one reservoir's depth was never sounded. At the sizes of a report, a poster and a screen.
 * Writes lake_depths.png, and lake_depths_1600x1200, _800x600 and _320x240 on each device, on a white page
 * and on a clear one. */
#include "pages.h"

enum { kKinds = 2, kLakes = 10 };
static const char* const kKindNames[kKinds] = {"Natural lakes of glacial origin (surveyed 2024)",
                                               "Reservoirs behind dams, at top water level"};
/* Each lake's area in km2 and greatest depth in m. */
static const double kFigures[kKinds * kLakes * 2] = {
    412.0, 310.0, 56.2, 197.0, 21.4, 88.0, 8.9,  64.5, 3.6,   41.0, 0.72, 22.5, 0.31, 14.0,
    96.5,  236.0, 33.0, 152.0, 0.08, 6.2,  14.8, 62.0, 2.25,  31.0, 48.3, 96.0, 0.55, 11.5,
    7.7,   0.0,   26.9, 74.0,  1.18, 18.5, 0.46, 28.0, 112.0, 58.0, 4.1,  45.5};
static const char* const kNames[kKinds * kLakes] = {
    "Loch Corrach (the great loch)",     "Lough Beg of the Northern Glens",
    "Llyn Garw and the upper basin",     "Tarn Moss, lower glacial basin",
    "Black Loch above Kilbride village", "Wastwater-under-Scafell tarn",
    "Little Merrow kettle hole lake",    "Loch nan Eilean Mor (west arm)",
    "Lake Aldhaven, north arm only",     "Pennock Tarn (smallest surveyed)",
    "Hollow Water reservoir (1904 dam)", "Kinder Head service reservoir",
    "Glen Dorran hydro scheme loch",     "Bramblebeck compensation pond",
    "Cwm Uchaf upper reservoir (dry)",   "Stonecross water supply reservoir",
    "Fellgate pumped storage, lower",    "Fellgate pumped storage, upper",
    "Kielder Vale regional reservoir",   "Ashworth Moor valley reservoir"};

int main(void) {
  if (!guide_start()) return 1;
  /* A "with Labels" variant reads one more column a point, its text: three columns a point, (x, y, name). */
  GraphPtr graph = guide_labelled_chart("Area and greatest depth of surveyed lakes", kKinds, kLakes, 2,
                                        kFigures, kKindNames, kNames, KX_VARIANT_XY_SCATTER_WITH_LABELS);
  if (!graph) return 1;
  /* Cwm Uchaf's depth was never sounded: its y is an empty cell, and its point is left out. */
  int failed = _SetGraphRowColData(graph, 1, 3 * 4 + 1, NULL) != 1;
  /* The markers alone, each with its name: data label flag 2 shows a point's text. */
  const SeriesWordValue markers = {-11, 1};
  const int16_t markerSize = 260;
  const uint16_t names = 2, hidden = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &markers) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &names) != 1;
  /* The area axis ends at 120 km2: Loch Corrach's 412 km2 lies past it and is not drawn. */
  const RangeValue area = {1, {0, 0, 0}, 0.0, 120.0}, depth = {1, {0, 0, 0}, 0.0, 250.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &area) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &depth) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_OFF_SCALE_MODE, &hidden) != 1;
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Surface area (km\xC2\xB2)", "Greatest depth (m)");
  return failed | pages_finish(graph, "lake_depths", 0);
}
