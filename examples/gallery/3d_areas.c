/* 3D areas: energy produced by source over six years. */
#include "../gallery.h"
#include "../house_style.h"

/* Three parallel tables become a sheet, then a graph, which is styled and written as 3d-areas;
   once gallery_start has succeeded, every exit goes through gallery_finish, with NULL when no
   graph was made. */
static const char* const kSources[] = {"Wind", "Solar", "Hydro"};
static const char* const kYears[] = {"2021", "2022", "2023", "2024", "2025", "2026"};
static const double kEnergy[][GALLERY_MAX_GROUPS] = {
    {32, 36, 41, 47, 52, 58},
    {12, 17, 23, 30, 38, 47},
    {44, 42, 45, 43, 46, 44},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  /* The counts 3 and 6 must match the rows and columns of the tables above. */
  const GallerySheet sheet = {"Energy produced (TWh)", 3, 6, kSources, kYears, kEnergy};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_3D_CONNECT_SERIES_AREAS);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_3d(graph, 60);
  return gallery_finish(graph, gallery_write_3d(graph, "3d-areas", argc, argv));
}
