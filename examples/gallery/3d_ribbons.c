/* 3D ribbons: monthly rainfall in three cities, a ribbon for each city. */
#include "../gallery.h"
#include "../house_style.h"

/* The rainfall tables are wrapped in a sheet, made into a graph, styled and written as 3d-ribbons. */
static const char* const kCities[] = {"Bergen", "Lyon", "Seville"};
static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug"};
/* Rows follow kCities and columns follow kMonths: kRain[2][6], 2, is Seville in July. A new month
   needs a value in each row and a higher group count in main. */
static const double kRain[][GALLERY_MAX_GROUPS] = {
    {190, 150, 170, 110, 100, 105, 140, 190},
    {50, 45, 55, 75, 90, 75, 60, 65},
    {60, 50, 40, 50, 30, 10, 2, 6},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Rainfall (mm)", 3, 8, kCities, kMonths, kRain};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_3D_CONNECT_SERIES_RIBBONS);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_3d(graph, 60);
  return gallery_finish(graph, gallery_write_3d(graph, "3d-ribbons", argc, argv));
}
