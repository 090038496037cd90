/* Horizontal bars: the answers of a survey, two years side by side. */
#include "../gallery.h"

/* The survey tables become a horizontal bar graph, written as bars-horizontal without further
   styling here. */
static const char* const kYears[] = {"2025", "2026"};
static const char* const kReasons[] = {"Price", "Delivery time", "Quality", "Service", "Range"};
/* Each row is one year's answers in percent and adds up to 100: 34 + 22 + 18 + 15 + 11 for 2025. */
static const double kShare[][GALLERY_MAX_GROUPS] = {
    {34, 22, 18, 15, 11},
    {29, 25, 21, 14, 11},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Main reason to buy (% of answers)", 2, 5, kYears, kReasons, kShare};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE);
  if (!graph) return gallery_finish(NULL, 1);
  return gallery_finish(graph, gallery_write(graph, "bars-horizontal", argc, argv));
}
