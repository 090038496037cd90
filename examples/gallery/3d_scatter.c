/* A 3D scatter chart: the size, weight and price of ten parcels from two depots. Each item is three
 * consecutive columns, (z, x, y): here (price, length, weight). */
#include "../gallery.h"
#include "../house_style.h"

enum { ITEMS = 10, COLUMNS = 3 * ITEMS };

static const char* const kDepots[] = {"North depot", "South depot"};
static const char* const kColumns[COLUMNS] = {
    "price",  "length", "weight", "price",  "length", "weight", "price",  "length", "weight", "price",
    "length", "weight", "price",  "length", "weight", "price",  "length", "weight", "price",  "length",
    "weight", "price",  "length", "weight", "price",  "length", "weight", "price",  "length", "weight"};
static const double kParcels[][GALLERY_MAX_GROUPS] = {
    {12, 52, 1.5, 34, 18, 3.0, 25, 40, 7.1, 9,  22, 5.8, 30, 58, 2.2,
     18, 30, 6.6, 5,  45, 4.2, 27, 12, 8.0, 15, 35, 1.1, 21, 50, 5.9},
    {32, 24, 2.5, 8,  30, 6.8, 26, 55, 4.5, 14, 15, 3.9, 36, 42, 7.9,
     4,  56, 2.9, 19, 20, 8.8, 11, 38, 1.8, 29, 10, 5.6, 23, 48, 3.4},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {
      "Parcels: price (EUR), length (cm) and weight (kg)", 2, COLUMNS, kDepots, kColumns, kParcels};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_3D_XYZ_SCATTER);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_3d(graph, 0);
  /* A grey line from each point down to the floor shows where it stands. */
  uint16_t drop = 1;
  uint16_t grey[3] = {0x9090, 0x9090, 0x9090};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_SCATTER3D_DROP_FLOOR, &drop);
  SetGraphAttr(graph, 1, KX_OBJ_SCATTER3D_DROP_FLOOR, -3, -3, KX_ATTR_LINE_COLOR, grey);
  /* A new graph's markers are about a pixel wide: markers of 340 virtual units keep the points apart. */
  int16_t markerSize = 340;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_MARKER_SIZE, &markerSize);
  return gallery_finish(graph, gallery_write_3d(graph, "3d-scatter", argc, argv));
}
