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
    {12, 20, 1.5, 18, 35, 3.0, 25, 42, 4.1, 9,  15, 0.8, 30, 55, 6.2,
     22, 38, 3.6, 15, 28, 2.2, 27, 50, 5.0, 11, 18, 1.1, 20, 33, 2.9},
    {14, 24, 2.5, 21, 30, 4.8, 32, 60, 7.5, 8,  12, 1.9, 26, 45, 5.9,
     17, 26, 3.9, 35, 58, 8.2, 12, 22, 2.8, 29, 40, 6.6, 19, 31, 4.4},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {
      "Parcels: price (EUR), length (cm) and weight (kg)", 2, COLUMNS, kDepots, kColumns, kParcels};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_3D_XYZ_SCATTER);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_3d(graph);
  return gallery_finish(graph, gallery_write_3d(graph, "3d-scatter", argc, argv));
}
