/* A city's household waste of 2025 in thousand tonnes, as a ring pie-bar: the ring splits the whole by how
 * it was handled, and the bar beside it splits the recycled slice by material, at the sizes of a report. The
 * hazardous waste brought to the depots, 0.84 thousand tonnes, is the ring's thinnest slice. Writes
 * city_waste.png, and city_waste_1600x1200, city_waste_800x600 and city_waste_320x240 on each device. */
#include "sizes.h"

enum { kKinds = 6, kParts = 5 };

/* A table with its totals: a row (series) a way of handling, a column (group) a material. The ring is the
 * last column, the whole city, without the last row; the bar splits the detached slice, recycled waste,
 * into its own row's materials. The other ways are not sorted by material: those cells are empty. */
static const char* const kWayNames[kKinds] = {
    "Residual (incinerated)", "Organic (composted)", "Recycled", "Bulky", "Hazardous", "Total"};
static const char* const kMaterials[kParts] = {"Paper and card", "Glass", "Plastics", "Metals", "Whole city"};
static const double kKilotonnes[kKinds * kParts] = {
    0,    0,    0,    0,   112.6,  /* Residual */
    0,    0,    0,    0,   58.3,   /* Organic */
    38.7, 17.2, 12.9, 4.6, 73.4,   /* Recycled: the bar's four segments, and the slice */
    0,    0,    0,    0,   14.1,   /* Bulky */
    0,    0,    0,    0,   0.84,   /* Hazardous */
    38.7, 17.2, 12.9, 4.6, 259.24, /* Total */
};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Household waste, 2025 (thousand tonnes)", kKinds, kParts, kKilotonnes,
                               kWayNames, kMaterials, KX_VARIANT_RING_PIE_BAR);
  if (!graph) return 1;
  for (int16_t k = 0; k < kKinds - 1; ++k)
    for (int16_t m = 0; m < kParts - 1; ++m)
      if (kKilotonnes[k * kParts + m] == 0) _SetGraphRowColData(graph, k, m, NULL);
  const int16_t flat = 0;
  const SeriesWordValue recycled = {2, 10}, valueAndName = {-11, 3};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_DEPTH, &flat) != 1;
  failed |= guide_set(graph, KX_OBJ_PIE_SLICE, 2, KX_ATTR_SLICE_DETACHMENT, &recycled) != 1;
  failed |= guide_set(graph, KX_OBJ_PIE_SLICE, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS, &valueAndName) != 1;
  /* The bar's segments take the looks that follow the sheet's six series: make them, and colour them. */
  static const RGB16 kMaterialColors[kParts - 1] = {
      {0x8C8C, 0x6D6D, 0x4646}, {0x4C4C, 0xA5A5, 0x8C8C}, {0xE0E0, 0xB4B4, 0x2E2E}, {0x8A8A, 0x8F8F, 0x9797}};
  CreateRisers(graph, kKinds + kParts - 1);
  for (int16_t m = 0; m < kParts - 1; ++m) {
    const RGB16 c = kMaterialColors[m];
    const SeriesColorValue color = {(int16_t)(kKinds + m), c.red, c.green, c.blue};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color) != 1;
  }
  /* Each segment labelled with its material and its own tonnage, and the lines from the slice to the bar. */
  const uint16_t nameAndOwnValue = 1 | 2 | 4, width = 50;
  const RGB16 grey = {0x6060, 0x6060, 0x6060};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &nameAndOwnValue) != 1;
  failed |= guide_set(graph, KX_OBJ_SPLIT_DIVIDER, KX_ALL, KX_ATTR_LINE_COLOR, &grey) != 1;
  failed |= guide_set(graph, KX_OBJ_SPLIT_DIVIDER, KX_ALL, KX_ATTR_LINE_WIDTH, &width) != 1;
  failed |= guide_write(graph, "city_waste.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "city_waste", 1600, 1200);
  return failed | sizes_finish(graph, "city_waste", 0);
}
