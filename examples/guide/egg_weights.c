/* The weights of 1,500 eggs from one day's lay of a free-range flock, counted into bins of 2 g as a
 * histogram on its side, at the sizes of a report. The grades' limits fall on the bins' edges: small under
 * 53 g, medium to 63 g, large to 73 g and very large above. Eight cracked eggs were not weighed: empty cells.
 * Writes egg_weights.png, and egg_weights_1600x1200, egg_weights_800x600 and egg_weights_320x240 on each
 * device. */
#include <math.h>

#include "sizes.h"

enum { kEggs = 1500 };

/* A pseudo-random number above 0 and below 1, the same on every run. */
static double uniform(unsigned* state) {
  *state = *state * 1664525u + 1013904223u;
  return ((*state >> 8) + 0.5) / 16777216.0;
}

int main(void) {
  if (!guide_start()) return 1;
  /* The weights in grams, rounded to a tenth as the grading machine writes them: a flock of hens in their
   * second laying year, 61.8 g on average with a spread of 5.6 g, a few pullets' small eggs among them. */
  static double grams[kEggs];
  unsigned state = 61;
  for (int e = 0; e < kEggs; ++e) {
    const double normal = sqrt(-2.0 * log(uniform(&state))) * cos(6.283185307179586 * uniform(&state));
    const double mean = e % 25 == 0 ? 50.5 : 61.8, spread = e % 25 == 0 ? 2.4 : 5.6;
    grams[e] = floor((mean + spread * normal) * 10.0 + 0.5) / 10.0;
  }
  static const char* const kLay[] = {"Eggs"};
  GraphPtr graph = guide_chart("Egg weights, one day's lay of 1,500 eggs", 1, kEggs, grams, kLay, NULL,
                               KX_VARIANT_HORIZONTAL_HISTOGRAM);
  if (!graph) return 1;
  static const int16_t kCracked[] = {17, 203, 388, 512, 790, 1044, 1236, 1421};
  for (int i = 0; i < GUIDE_COUNT(kCracked); ++i) _SetGraphRowColData(graph, 0, kCracked[i], NULL);
  /* Bins of 2 g from 41 to 85, so that 53, 63 and 73 are edges. */
  const RangeValue weights = {1, {0, 0, 0}, 41.0, 85.0};
  const MajorStepValue twoGrams = {1, {0, 0, 0}, 2.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &weights) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &twoGrams) != 1;
  sizes_axis_titles(graph, "Weight (g)", "Eggs");
  failed |= guide_write(graph, "egg_weights.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "egg_weights", 1600, 1200);
  return failed | sizes_finish(graph, "egg_weights", 0);
}
