/* Ring: the share of each source in a power grid's supply, with the total in the hole. */
#include "../gallery.h"
#include "../house_style.h"

static const char* const kSources[] = {"Wind", "Solar", "Hydro", "Gas", "Nuclear"};
static const char* const kYear[] = {"2026"};
static const double kSupply[][GALLERY_MAX_GROUPS] = {{31}, {14}, {9}, {22}, {24}};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Electricity supply, TWh", 5, 1, kSources, kYear, kSupply};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_RING_PIE);
  if (!graph) return gallery_finish(NULL, 1);
  int16_t hole = 50, shown = 1;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_RING_HOLE, &hole);
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_TOTAL_SHOWN, &shown);
  return gallery_finish(graph, gallery_write(graph, "ring", argc, argv));
}
