/* The sizes of 2,400 files uploaded to a document store over one week, counted into bins of 5 MB from 0 to
 * 100 on a logarithmic count axis: most uploads are scans and forms of under 5 MB, the long tail of videos
 * and archives thins to a file or two a bin, and the few past 100 MB, which the store takes in parts, fall
 * outside the bins. At the sizes of a report, a poster and a screen. Writes upload_sizes.png, and
 * upload_sizes_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDays = 7, kPerDay = 342 };

static const char* const kDayNames[kDays] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                             "Friday", "Saturday", "Sunday"};

/* A size in MB drawn from a log-normal spread about 0.8 MB, from a small generator of the host's own so that
 * every run writes the same picture. */
static double upload_size(unsigned* seed) {
  double u[2];
  for (int i = 0; i < 2; ++i) {
    *seed = *seed * 1103515245u + 12345u;
    u[i] = ((*seed >> 8 & 0xFFFFFF) + 0.5) / 16777216.0;
  }
  const double normal = sqrt(-2.0 * log(u[0])) * cos(6.283185307179586 * u[1]);
  return 0.8 * exp(1.45 * normal);
}

int main(void) {
  if (!guide_start()) return 1;
  /* A series a day: the histogram counts every value once, whatever its series. */
  static double sizes[kDays * kPerDay];
  unsigned seed = 2026u;
  for (int i = 0; i < kDays * kPerDay; ++i) sizes[i] = upload_size(&seed);
  /* Empty files, which the forms page sends when a user submits before attaching, weigh 0 MB and count in
   * the first bin; a few archives run past the bins' top of 100 MB. */
  sizes[17] = sizes[903] = sizes[1755] = 0.0;
  sizes[401] = 148.2;
  sizes[2210] = 612.0;
  GraphPtr graph = guide_chart("Files uploaded to the records store, week 11 of 2026 (size in MB)", kDays,
                               kPerDay, sizes, kDayNames, NULL, KX_VARIANT_VERTICAL_HISTOGRAM);
  if (!graph) return 1;
  /* Uploads that failed their virus scan were never stored: their sizes are empty cells, counted nowhere. */
  int failed = 0;
  for (int16_t g = 40; g < 52; ++g) failed |= _SetGraphRowColData(graph, 3, g, NULL) != 1;
  /* Bins of 5 MB, touching. */
  const RangeValue megabytes = {1, {0, 0, 0}, 0.0, 100.0};
  const MajorStepValue fiveMegabytes = {1, {0, 0, 0}, 5.0};
  const uint16_t touching = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_GROUP_GAP, &touching) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &megabytes) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &fiveMegabytes) != 1;
  /* The counts run from some 2,000 in the first bin down to one: on a logarithmic axis from 0.1 a bin of a
   * single file stands a decade high, where from the automatic foot of 1 it would draw no bar. */
  const uint16_t logarithmic = 1, separators = 5;
  const RangeValue counts = {1, {0, 0, 0}, 0.1, 10000.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &counts) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &separators) != 1;
  sizes_axis_titles(graph, "Size of the file (MB)", "Files");
  return failed | pages_finish(graph, "upload_sizes", 0);
}
