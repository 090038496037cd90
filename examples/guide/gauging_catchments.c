/* Mean flow against catchment area at 18 river gauging stations, the upland becks on the left-hand scale of
 * 0 to 12 m3/s and the lowland rivers on the right-hand one of 0 to 120 m3/s, each station named by its
 * point, as a dual-axis scatter chart with labels: a third column of each point holds its name. The tidal
 * limit station's 2,140 km2 passes the area axis's end of 1,200 km2 and is left out, and one station's record
 * was too short for a mean. Writes gauging_catchments.png, and gauging_catchments_1600x1200, _800x600 and
 * _320x240 on each device, on a white page and on a clear one. */
#include "pages.h"

enum { kKinds = 2, kStations = 9 };
static const char* const kKindNames[kKinds] = {"Upland becks above 200 m (left scale)",
                                               "Lowland rivers below 50 m (right scale)"};
/* Each station's catchment area in km2 and mean flow in m3/s, 1991 to 2025. */
static const double kFigures[kKinds * kStations * 2] = {
    12.4,   0.86,  31.7,  2.31, 8.9,    0.47, 55.2,  4.12, 0.74,  0.06, 22.6,  1.58,
    74.0,   5.96,  41.3,  2.87, 17.8,   1.22, 412.0, 38.6, 286.0, 24.1, 812.0, 71.4,
    2140.0, 160.0, 155.0, 11.9, 1046.0, 88.2, 630.0, 0.0,  520.0, 43.7, 348.0, 27.5};
static const char* const kNames[kKinds * kStations] = {
    "Hebble Beck at Stoney Royd footbridge", "Colden Water at Jack Bridge",
    "Crimsworth Dean Beck above the mill",   "Luddenden Brook at Booth weir",
    "Red Dike spring at Castle Carr",        "Walshaw Dean at the lower reservoir",
    "Upper Calder at Todmorden Gauge Lane",  "Ryburn below Baitings dam overflow",
    "Cragg Brook at Cragg Vale bridge",      "Calder at Mirfield Ledgard Bridge",
    "Colne at Colne Bridge flume",           "Aire at Beal Bridge (lower river)",
    "Ouse at Skelton tidal limit station",   "Holme at Queens Mill, Huddersfield",
    "Wharfe at Tadcaster below the weir",    "Don at Doncaster Town Bridge",
    "Derwent at Buttercrambe Mill weir",     "Nidd at Skip Bridge, Kirk Hammerton"};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_labelled_chart("Mean flow and catchment area of gauging stations, 1991-2025", kKinds, kStations,
                           2, kFigures, kKindNames, kNames, KX_VARIANT_DUAL_AXIS_XY_SCATTER_WITH_LABELS);
  if (!graph) return 1;
  /* The Don's gauge was rebuilt in 2019: its record is too short for a mean, and its flow is an empty cell.
   */
  int failed = _SetGraphRowColData(graph, 1, 3 * 6 + 1, NULL) != 1;
  guide_second_axis(graph);
  const SeriesWordValue markers = {-11, 1};
  const int16_t markerSize = 220;
  const uint16_t names = 2, hidden = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &markers) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &names) != 1;
  /* The area axis ends at 1,200 km2: the Ouse at its tidal limit, 2,140 km2, lies past it and is not drawn.
   */
  const RangeValue area = {1, {0, 0, 0}, 0.0, 1200.0};
  const RangeValue upland = {1, {0, 0, 0}, 0.0, 12.0}, lowland = {1, {0, 0, 0}, 0.0, 120.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &area) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &upland) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &lowland) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_OFF_SCALE_MODE, &hidden) != 1;
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Catchment area (km\xC2\xB2)", "Upland mean flow (m\xC2\xB3/s)");
  const uint16_t shown = 1;
  failed |= SetGraphY2AxisTitle(graph, "Lowland mean flow (m\xC2\xB3/s)") != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown) != 1;
  return failed | pages_finish(graph, "gauging_catchments", 0);
}
