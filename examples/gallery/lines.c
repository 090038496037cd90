/* Lines: monthly mean temperatures of three cities. */
#include "../gallery.h"
#include "../house_style.h"

/* The temperature tables become a line graph, which gets the house style for its three series and
   is written as lines. */
static const char* const kCities[] = {"Oslo", "Vienna", "Lisbon"};
static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
static const double kMeans[][GALLERY_MAX_GROUPS] = {
    {-4.3, -4.0, -0.2, 4.5, 10.8, 15.2, 16.4, 15.2, 10.8, 6.3, 0.7, -3.1},
    {0.3, 1.5, 5.7, 10.7, 15.7, 18.7, 20.8, 20.2, 15.4, 10.2, 5.1, 1.1},
    {11.6, 12.6, 14.5, 15.6, 17.9, 20.9, 22.9, 23.3, 21.9, 18.6, 14.9, 12.3},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  /* The title is split after the UTF-8 bytes of the degree sign because a hex escape takes in
     every hex digit that follows: joined up, the C would be read as part of \xB0. */
  const GallerySheet sheet = {
      "Mean temperature (\xC2\xB0"
      "C)",
      3,
      12,
      kCities,
      kMonths,
      kMeans};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_lines(graph, sheet.seriesCount);
  return gallery_finish(graph, gallery_write(graph, "lines", argc, argv));
}
