/* A software release's plan and what happened, as a Gantt chart over the calendar: each task starts on a
 * date and lasts some days, at the sizes of a report. Writes release_plan.png, and release_plan_800x600 and
 * release_plan_320x240 on each device. */
#include "sizes.h"

enum { kTasks = 7 };

/* Each task is two columns, (start, duration): the start a day number, the duration in days. A task's
 * label is its first column's group label; the second column's is left empty. */
static const char* const kTaskNames[kTasks] = {"Requirements", "Design review",    "Back end", "Front end",
                                               "Integration",  "Acceptance tests", "Roll-out"};
static const int kPlanned[kTasks][4] = {{2026, 2, 2, 14}, {2026, 2, 16, 5}, {2026, 2, 23, 35},
                                        {2026, 3, 2, 32}, {2026, 4, 1, 14}, {2026, 4, 15, 10},
                                        {2026, 4, 27, 5}};
/* What happened: the back end took two weeks longer, and everything after it slipped. */
static const int kActual[kTasks][4] = {{2026, 2, 2, 16}, {2026, 2, 18, 6},  {2026, 2, 24, 48},
                                       {2026, 3, 2, 36}, {2026, 4, 13, 17}, {2026, 4, 30, 12},
                                       {2026, 5, 12, 4}};

int main(void) {
  if (!guide_start()) return 1;
  static double spans[2 * 2 * kTasks];
  static const char* labels[2 * kTasks];
  for (int t = 0; t < kTasks; ++t) {
    spans[2 * t] = guide_day_number(kPlanned[t][0], kPlanned[t][1], kPlanned[t][2]);
    spans[2 * t + 1] = kPlanned[t][3];
    spans[2 * kTasks + 2 * t] = guide_day_number(kActual[t][0], kActual[t][1], kActual[t][2]);
    spans[2 * kTasks + 2 * t + 1] = kActual[t][3];
    labels[2 * t] = kTaskNames[t];
    labels[2 * t + 1] = "";
  }
  static const char* const kSeries[2] = {"Planned", "Actual"};
  GraphPtr graph =
      guide_chart("Release 4.0: plan and outcome", 2, 2 * kTasks, spans, kSeries, labels, KX_VARIANT_GANTT);
  if (!graph) return 1;
  /* The time axis, along the bottom, is Y1: code 54 writes each tick as "Feb 01", from 1 February to 1 June,
   * by a step of two weeks. */
  const uint16_t monthDay = 54;
  const RangeValue spring = {1, {0, 0, 0}, guide_day_number(2026, 2, 1), guide_day_number(2026, 5, 24)};
  const MajorStepValue fortnight = {1, {0, 0, 0}, 14.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &monthDay) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &spring) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &fortnight) != 1;
  sizes_axis_titles(graph, "Task", "2026");
  failed |= guide_write(graph, "release_plan.png", 0);
  return failed | sizes_finish(graph, "release_plan", 0);
}
