/* Bars with the depth look: units sold by product line. */
#include "../gallery.h"

/* A plain side-by-side bar graph is built from the tables and given one extra attribute before it
   is written as bars-depth. */
static const char* const kLines[] = {"Standard", "Premium"};
static const char* const kYears[] = {"2022", "2023", "2024", "2025", "2026"};
static const double kUnits[][GALLERY_MAX_GROUPS] = {
    {820, 910, 980, 1040, 1110},
    {310, 360, 450, 520, 640},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Units sold (thousands)", 2, 5, kLines, kYears, kUnits};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return gallery_finish(NULL, 1);
  /* The depth look is an attribute and not a variant of its own, so it can only be set once the
     graph exists. */
  uint16_t depth = 1;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_DEPTH_LOOK, &depth);
  return gallery_finish(graph, gallery_write(graph, "bars-depth", argc, argv));
}
