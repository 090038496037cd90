/* The catalogue: every variant of the type catalogue at 480 by 360 pixels on the three devices, each with
 * data laid out as its family reads it and titled with the variant's name (catalogue.h). Writes NNN.png,
 * NNN.cairo.png and NNN.svg for variant NNN into the folder of argv[1] (else the current one), and
 * catalogue.tsv, one line a variant: its number, the stem of its files and its name. */
#include <stdio.h>

#include "catalogue.h"
#include "gallery.h"

enum { CATALOGUE_WIDTH = 480, CATALOGUE_HEIGHT = 360 };

static int draw_variant(int16_t variant, const char* folder, FILE* list) {
  int trueDepth = 0;
  GraphPtr graph = catalogue_graph(variant, &trueDepth);
  if (!graph) return 1;
  char stem[8];
  snprintf(stem, sizeof stem, "%03d", variant);
  const int failed = gallery_write_at(graph, folder, stem, CATALOGUE_WIDTH, CATALOGUE_HEIGHT, trueDepth);
  FreeGraphPtr(graph);
  fprintf(list, "%d\t%s\t%s\n", variant, stem, kx_GetGraphTypeName(variant));
  return failed;
}

int main(int argc, char** argv) {
  const char* folder = argc > 1 ? argv[1] : ".";
  char path[4096];
  snprintf(path, sizeof path, "%s/catalogue.tsv", folder);
  FILE* list = fopen(path, "w");
  if (!list) {
    fprintf(stderr, "%s could not be written\n", path);
    return 1;
  }
  if (gallery_start()) {
    fclose(list);
    return 1;
  }
  int failed = 0;
  for (int16_t variant = 0; variant < KX_VARIANT_COUNT; ++variant)
    failed |= draw_variant(variant, folder, list);
  fclose(list);
  FiniQRVLIB();
  return failed;
}
