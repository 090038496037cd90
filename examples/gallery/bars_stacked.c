/* Stacked bars: where the working hours of each month went. */
#include "../gallery.h"

/* The tables of hours become a stacked bar graph, written as bars-stacked with no further
   attributes set here. */
static const char* const kKinds[] = {"Projects", "Support", "Training", "Leave"};
static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
/* Each row is one kind of work, so a month's stack is the sum of a column: January is 1120 + 380 +
   90 + 160 = 1750. */
static const double kHours[][GALLERY_MAX_GROUPS] = {
    {1120, 1060, 1240, 1180, 1210, 1050},
    {380, 410, 350, 330, 360, 340},
    {90, 120, 60, 140, 80, 40},
    {160, 110, 150, 190, 170, 320},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Team hours by month", 4, 6, kKinds, kMonths, kHours};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_VERTICAL_BAR_STACKED);
  if (!graph) return gallery_finish(NULL, 1);
  return gallery_finish(graph, gallery_write(graph, "bars-stacked", argc, argv));
}
