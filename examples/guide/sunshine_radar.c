/* Monthly hours of bright sunshine at three stations over the 1991 to 2020 normals, as an area radar chart,
 * a spoke a month, the smallest series first, since series 0 lies on top; then saved as a chart document,
 * loaded into a new graph and drawn again, at the sizes of a report. Writes sunshine_radar.png,
 * sunshine_radar_800x600 and sunshine_radar_320x240 on each device, sunshine_radar.ovc and the loaded
 * chart's sunshine_radar_loaded_800x600 on each device. */
#include "sizes.h"

enum { kStations = 3, kMonths = 12 };
static const char* const kStationNames[kStations] = {"Tromsø", "Munich", "Seville"};
static const double kHours[kStations * kMonths] = {
    0.0,   22.6,  91.4,  167.3, 177.9, 192.5, 209.8, 161.2, 87.4,  45.1,  4.8,   0.0,
    79.4,  103.6, 145.2, 183.9, 208.4, 220.7, 240.1, 228.3, 173.6, 122.8, 70.5,  58.9,
    183.6, 192.4, 229.8, 246.1, 298.7, 326.2, 357.9, 337.5, 259.2, 222.4, 182.1, 163.8,
};
static const RGB16 kColors[kStations] = {
    {0x5E5E, 0x9E9E, 0x6E6E}, {0x3B3B, 0x6E6E, 0xA5A5}, {0xE3E3, 0x9B9B, 0x3232}};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Sunshine through the year, 1991-2020 normals", kStations, kMonths, kHours,
                               kStationNames, kGuideMonths, KX_VARIANT_RADAR_AREA_ABSOLUTE);
  if (!graph) return 1;
  guide_radial_lines(graph, KX_OBJ_CATEGORY_MAJOR_GRID, kStations);
  /* An area radar draws no series line: each area's outline is its border, the line of KX_OBJ_DATA_AREA,
   * unseen until it has an opacity. The areas are a little see-through. */
  int failed = 0;
  const uint16_t width = 80, seeThrough = 200, opaque = 255;
  for (int16_t s = 0; s < kStations; ++s) {
    const SeriesColorValue color = {s, kColors[s].red, kColors[s].green, kColors[s].blue};
    guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color);
    const GuideSetting outline[] = {{KX_ATTR_AREA_OPACITY, &seeThrough},
                                    {KX_ATTR_LINE_COLOR, &kColors[s]},
                                    {KX_ATTR_LINE_WIDTH, &width},
                                    {KX_ATTR_LINE_OPACITY, &opaque}};
    failed |= guide_set_all(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_AREA, s, outline, GUIDE_COUNT(outline)) != 1;
  }
  const uint16_t shown = 1;
  SetGraphY1AxisTitle(graph, "Hours of sunshine a month");
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  failed |= guide_write(graph, "sunshine_radar.png", 0);
  failed |= sizes_write(graph, "sunshine_radar", 0);

  /* The document, saved from the last layout, loads into a new graph, which is laid out again. A title is
   * read into KX_TEXT_SIZE bytes: it keeps at most 255 and the closing zero. */
  KxResult result = Save_TIFFGraph(graph, KX_LOAD_WHOLE, 1, 1, "sunshine_radar.ovc");
  FreeGraphPtr(graph);
  GraphPtr loaded = guide_pushed_graph(1, 1);
  if (result == E00_OK && loaded) result = Load_TIFFGraph(loaded, KX_LOAD_WHOLE, "sunshine_radar.ovc");
  char title[KX_TEXT_SIZE] = "";
  if (result == E00_OK) failed |= GetGraphTitle(loaded, title) != 1;
  printf("loaded: \"%s\"\n", title);
  failed |= result != E00_OK || sizes_lay_out(loaded, 800, 600, 0, 0) ||
            sizes_export(loaded, "sunshine_radar_loaded", 800, 600);
  FreeGraphPtr(loaded);
  FiniQRVLIB();
  return failed;
}
