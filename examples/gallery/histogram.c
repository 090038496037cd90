/* Histogram: how long 60 support calls lasted, sorted into equal bins of minutes. */
#include "../gallery.h"
#include "../house_style.h"

/* Raw call lengths go into a histogram graph as they are; no bins are counted or set here, so the
   sorting is left to the chart. */
static const char* const kCalls[] = {"Monday", "Tuesday", "Wednesday"};
static const char* const kItems[] = {"", "", "", "", "", "", "", "", "", "",
                                     "", "", "", "", "", "", "", "", "", ""};
/* Three rows of twenty calls make the 60 values. The columns are just positions in a row, which is
   why kItems holds twenty blank labels. */
static const double kMinutes[][GALLERY_MAX_GROUPS] = {
    {3, 7, 12, 5, 9, 14, 22, 6, 8, 11, 4, 16, 9, 13, 7, 10, 18, 5, 12, 8},
    {6, 9, 15, 4, 11, 8, 27, 10, 7, 13, 5, 9, 12, 19, 6, 14, 8, 10, 3, 11},
    {8, 5, 10, 13, 7, 21, 9, 12, 6, 15, 11, 8, 4, 17, 10, 9, 14, 7, 12, 6},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Length of support calls (minutes)", 3, 20, kCalls, kItems, kMinutes};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_VERTICAL_HISTOGRAM);
  if (!graph) return gallery_finish(NULL, 1);
  return gallery_finish(graph, gallery_write(graph, "histogram", argc, argv));
}
