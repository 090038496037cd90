/* The life of the library, a graph and a device, and two threads that each draw charts of their own at once.
 * Writes lifecycle_0.png and lifecycle_1.png into the current folder. */
#include <pthread.h>
#include <stdio.h>

#include "guide.h"

/* One thread's work: a graph of its own, built, drawn and freed on this thread. */
static void* draw_chart(void* argument) {
  const int index = *(const int*)argument;
  static const char* const kMonths[3] = {"Jan", "Feb", "Mar"};
  GraphPtr graph = guide_pushed_graph(1, 3);
  if (!graph) return (void*)1;
  char title[32];
  snprintf(title, sizeof title, "Drawn on thread %d", index + 1);
  SetGraphTitle(graph, title);
  SetGraphSeriesLabel(graph, 0, "Orders"); /* the legend's entry */
  for (int16_t group = 0; group < 3; ++group) {
    SetGraphRowColData(graph, 0, group, 10.0 * (group + 1 + index));
    SetGraphGroupsLabel(graph, group, kMonths[group]);
  }
  CreateRisers(graph, 1);
  ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480); /* every element, legend on the right */

  char path[32];
  snprintf(path, sizeof path, "lifecycle_%d.png", index);
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_CAIRO);
  KxResult result = device ? E00_OK : E00_MEM_ERROR;
  if (result == E00_OK) result = kx_SetSize(device, 640, 480);
  if (result == E00_OK) result = kx_SetOutputFormat(device, KX_OUTPUT_PNG);
  if (result == E00_OK) result = kx_DrawBegin(device);
  if (result == E00_OK) {
    result = kx_ExportToFile(graph, device, path);
    kx_DrawEnd(device);
  }
  if (device) kx_FreeDevice(device);
  FreeGraphPtr(graph);
  return result == E00_OK ? NULL : (void*)1;
}

int main(void) {
  if (InitQRVLIB() != E00_OK) return 1;
  GloSetDefaultFontName("LiberationSans-Regular.ttf"); /* process-wide: set it before the threads start */

  pthread_t threads[2];
  int indexes[2] = {0, 1};
  for (int t = 0; t < 2; ++t) pthread_create(&threads[t], NULL, draw_chart, &indexes[t]);
  int failed = 0;
  for (int t = 0; t < 2; ++t) {
    void* outcome = NULL;
    pthread_join(threads[t], &outcome);
    failed |= outcome != NULL;
  }

  FiniQRVLIB(); /* after every graph and device is freed */
  return failed;
}
