/* Pie-bar: a firm's costs by kind, with staff costs broken out by department in the bar. The last series
 * and the last group hold the totals, as pie-bar data does. */
#include "../gallery.h"
#include "../house_style.h"

static const char* const kKinds[] = {"Materials", "Staff", "Energy", "Rent", "Total"};
static const char* const kDepartments[] = {"Sales", "Works", "Office", "All"};
static const double kCosts[][GALLERY_MAX_GROUPS] = {
    {10, 60, 5, 75}, {30, 45, 25, 100}, {3, 20, 2, 25}, {8, 6, 6, 20}, {51, 131, 38, 220}};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Costs, thousands", 5, 4, kKinds, kDepartments, kCosts};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_PIE_BAR);
  if (!graph) return gallery_finish(NULL, 1);
  /* The bar's segments take the colours after the slices': the arrays are made for them first. */
  CreateRisers(graph, 5 + 4);
  for (int d = 0; d < 3; ++d) {
    const uint16_t* rgb = kHousePalette[5 + d];
    uint16_t color[4] = {(uint16_t)(5 + d), rgb[0], rgb[1], rgb[2]};
    SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_SERIES_COLOR, color);
  }
  int16_t flat = 0;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_DEPTH, &flat);
  SeriesWordValue pulled = {1, 10}; /* staff */
  SetGraphAttr(graph, 1, KX_OBJ_PIE_SLICE, 1, -3, KX_ATTR_SLICE_DETACHMENT, &pulled);
  uint16_t grey[3] = {0x6000, 0x6000, 0x6000}, width = 55;
  SetGraphAttr(graph, 1, 261, -3, -3, KX_ATTR_LINE_COLOR, grey);
  SetGraphAttr(graph, 1, 261, -3, -3, KX_ATTR_LINE_WIDTH, &width);
  return gallery_finish(graph, gallery_write(graph, "pie-bar", argc, argv));
}
