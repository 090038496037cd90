/* One chart through each device: the library's own raster device, cairo and SVG, to files and to memory.
 * Writes devices_bitmap.png, devices_cairo.jpg and devices.svg into the current folder. */
#include <stdio.h>

#include "guide.h"

static GraphPtr make_chart(void) {
  GraphPtr graph = guide_pushed_graph(1, 4);
  if (!graph) return NULL;
  const char* sizes[] = {"S", "M", "L", "XL"};
  for (int16_t g = 0; g < 4; ++g) {
    SetGraphGroupsLabel(graph, g, sizes[g]);
    SetGraphRowColData(graph, 0, g, 3.0 + g * g);
  }
  SetGraphSeriesLabel(graph, 0, "Orders");
  SetGraphTitle(graph, "Orders by size");
  CreateRisers(graph, 1);
  ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  return graph;
}

/* The same image in memory, in a new buffer that kx_FreeMemory releases. */
static KxResult svg_size(GraphPtr graph, uint32_t* size) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  if (!device) return E00_MEM_ERROR;
  void* buffer = NULL;
  KxResult result = kx_SetSize(device, 640, 480);
  if (result == E00_OK) result = kx_SetOutputFormat(device, KX_OUTPUT_SVG);
  if (result == E00_OK) result = kx_DrawBegin(device);
  if (result == E00_OK) {
    result = kx_ExportToMemory(graph, device, &buffer, size);
    kx_DrawEnd(device);
  }
  if (buffer) kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  return result;
}

int main(void) {
  if (InitQRVLIB() != E00_OK) return 1;
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  GraphPtr graph = make_chart();
  if (!graph) return 1;

  /* The raster device in one call: 24-bit PNG, antialiased. */
  KxResult results[4];
  results[0] = ExportPNG_24_AA(graph, "devices_bitmap.png", 640, 480, 0, NULL, 1);
  results[1] = guide_export(graph, KX_DEVICE_CAIRO, KX_OUTPUT_JPEG, 640, 480, "devices_cairo.jpg");
  results[2] = guide_export(graph, KX_DEVICE_SVG, KX_OUTPUT_SVG, 640, 480, "devices.svg");
  uint32_t bytes = 0;
  results[3] = svg_size(graph, &bytes);
  printf("the SVG in memory has %u bytes\n", (unsigned)bytes);

  FreeGraphPtr(graph);
  FiniQRVLIB();
  for (int i = 0; i < 4; ++i)
    if (results[i] != E00_OK) return 1;
  return 0;
}
