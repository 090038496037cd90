/* Look files: the house look saved as the three default look files that ApplyLookToMultipleGraphs picks,
 * and a new chart that holds nothing but its data, styled with one ApplyLook call. */
#include <stdio.h>

#include "../gallery.h"
#include "../house_style.h"

/* A look file is saved from a graph with data, so that it carries the places of titles and labels too. */
static int save_look(const GallerySheet* sheet, int16_t variant, const char* path) {
  GraphPtr graph = gallery_graph(sheet, variant);
  if (!graph) return 1;
  if (variant == KX_VARIANT_3D_RISER_BARS) house_style_3d(graph, 60);
  int failed = variant == KX_VARIANT_3D_RISER_BARS ? gallery_lay_out_3d(graph) : gallery_lay_out(graph);
  IOStream stream;
  if (!failed && IOopen(&stream, path, 0, KX_IO_WRITE) == 0) {
    const KxResult saved = Save_TIFFGraphPathTrim(&stream, graph, KX_LOAD_LOOK, 1, 0, 0);
    failed = IOclose(&stream) != 0 || saved != 0;
  } else {
    failed = 1;
  }
  if (failed) fprintf(stderr, "the look file %s could not be saved\n", path);
  FreeGraphPtr(graph);
  return failed;
}

/* The revenue table and nothing else: no colours, no titles placed, the new graph's plain defaults. */
static GraphPtr plain_chart(void) {
  GraphPtr graph = AllocGraphPtr();
  if (!graph) return NULL;
  const GallerySheet* sheet = &kRevenueByRegion;
  GraphDataInfo info = {0};
  info.seriesCount = (int16_t)sheet->seriesCount;
  info.groupCount = (int16_t)sheet->groupCount;
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  for (int s = 0; s < sheet->seriesCount; ++s) {
    SetGraphSeriesLabel(graph, (int16_t)s, sheet->seriesLabels[s]);
    for (int g = 0; g < sheet->groupCount; ++g)
      SetGraphRowColData(graph, (int16_t)s, (int16_t)g, sheet->values[s][g]);
  }
  for (int g = 0; g < sheet->groupCount; ++g) SetGraphGroupsLabel(graph, (int16_t)g, sheet->groupLabels[g]);
  SetGraphTitle(graph, sheet->title);
  return graph;
}

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const char* folder = argc > 1 ? argv[1] : ".";
  char bar[4096], pie[4096], threeD[4096];
  snprintf(bar, sizeof bar, "%s/looks/default_bar_tesmar1.ovk", folder);
  snprintf(pie, sizeof pie, "%s/looks/default_pie_tesmar1.ovk", folder);
  snprintf(threeD, sizeof threeD, "%s/looks/default_3d_tesmar1.ovk", folder);
  int failed = save_look(&kRevenueByRegion, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, bar);
  failed |= save_look(&kHouseholdBudget, KX_VARIANT_PIE, pie);
  failed |= save_look(&kRevenueByRegion, KX_VARIANT_3D_RISER_BARS, threeD);
  if (failed) return gallery_finish(NULL, 1);

  GraphPtr chart = plain_chart();
  if (!chart) return gallery_finish(NULL, 1);
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  KxResult styled = device ? kx_SetSize(device, gallery_width, gallery_height) : E00_MEM_ERROR;
  /* Only the frame, the title, the legend and the axis labels are laid out anew for this chart's data: the
   * other elements keep the places that the look file carries. */
  if (styled == 0)
    styled = ApplyLook(device, chart, bar, PDE_FRAME | PDE_TITLE | PDE_LEGEND | PDE_X_LABELS | PDE_Y1_LABELS);
  if (device) kx_FreeDevice(device);
  if (styled != 0) {
    fprintf(stderr, "ApplyLook with %s failed: %d\n", bar, (int)styled);
    return gallery_finish(chart, 1);
  }
  return gallery_finish(chart, gallery_write_laid_out(chart, "look-file", argc, argv));
}
