/* Gantt: four tasks of a small project, each with a planned and an actual (start, duration) pair in days. */
#include "../gallery.h"

static const char* const kPlans[] = {"Planned", "Actual"};
static const char* const kColumns[] = {"Design", "", "Build", "", "Test", "", "Launch", ""};
static const double kSpans[][GALLERY_MAX_GROUPS] = {
    {0, 10, 8, 12, 18, 6, 22, 9},
    {0, 12, 11, 14, 24, 7, 29, 10},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Project plan (days)", 2, 8, kPlans, kColumns, kSpans};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_GANTT);
  if (!graph) return gallery_finish(NULL, 1);
  return gallery_finish(graph, gallery_write(graph, "gantt", argc, argv));
}
