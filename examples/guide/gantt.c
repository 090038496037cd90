/* A Gantt chart: tasks along the category axis, their spans along the time axis. Writes gantt.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* Series 0 is the plan and series 1 what happened; each task is two columns, (start, duration). */
  static const char* const kPlans[] = {"Planned", "Actual"};
  static const char* const kTasks[] = {"Design", "", "Build", "", "Test", "", "Launch", ""};
  static const double kSpans[2 * 8] = {0, 10, 8, 12, 18, 6, 22, 9, 0, 12, 11, 14, 24, 7, 29, 10};
  GraphPtr graph = guide_chart("Project plan (days)", 2, 8, kSpans, kPlans, kTasks, KX_VARIANT_GANTT);
  if (!graph) return 1;
  /* The time axis, along the bottom, is Y1: KX_ATTR_X_RANGE would answer 1 and change nothing. */
  const RangeValue days = {1, {0, 0, 0}, 0.0, 40.0};
  const MajorStepValue week = {1, {0, 0, 0}, 7.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &days);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &week);
  return guide_finish(graph, "gantt.png", 0);
}
