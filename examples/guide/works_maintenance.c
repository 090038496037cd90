/* A year's planned maintenance at a water treatment works, 24 tasks planned and as carried out, as a Gantt
 * chart over the calendar of 2026: the filter and pump overhauls of the quiet months, the summer's slips,
 * an inspection that the regulator cancelled and a membrane renewal that runs on into 2027. At the sizes of a
 * report, a poster and a screen. Writes works_maintenance.png, and works_maintenance_1600x1200, _800x600 and
 * _320x240 on each device, on a white page and on a clear one. */
#include "pages.h"

enum { kTasks = 24 };

static const char* const kTaskNames[kTasks] = {
    "Rapid gravity filter 1: media top-up",     "Rapid gravity filter 2: media top-up",
    "Raw water pump 3: bearing replacement",    "Clarifier A: sludge scraper overhaul",
    "Chlorine contact tank: drain and inspect", "Standby generator: annual load test",
    "Ozone generator: dielectric tube check",   "Lime dosing line: descale pipework",
    "Clarifier B: sludge scraper overhaul",     "High-lift pump 1: impeller and seals",
    "Treated water reservoir: roof survey",     "SCADA outstations: firmware update",
    "Intake screens: jet wash and repair",      "Dissolved air flotation: skimmer belts",
    "Sludge thickener: drive gearbox service",  "Ultraviolet reactors: lamp replacement",
    "High-lift pump 2: impeller and seals",     "Backwash tank: coating renewal",
    "Regulator's reservoir inspection",         "Fluoride dosing: calibration and audit",
    "Site fire alarm: five-yearly rewire",      "Granular carbon contactors: regeneration",
    "Ceramic membrane stack: module renewal",   "Works access road: winter resurfacing"};

/* (month, day, duration in days) of each task, planned and as carried out. */
static const int kPlanned[kTasks][3] = {
    {1, 12, 9},  {1, 26, 9},  {2, 9, 5},   {2, 16, 21}, {3, 9, 12},  {3, 30, 2},  {4, 13, 6},   {4, 27, 10},
    {5, 11, 21}, {6, 1, 7},   {6, 15, 14}, {7, 6, 3},   {7, 20, 10}, {8, 3, 12},  {8, 24, 8},   {9, 7, 4},
    {9, 14, 7},  {9, 28, 18}, {10, 19, 5}, {10, 26, 3}, {11, 2, 25}, {11, 9, 20}, {11, 23, 45}, {12, 7, 12}};
static const int kActual[kTasks][3] = {{1, 12, 11}, {1, 28, 8},   {2, 9, 9},    {2, 18, 26}, {3, 16, 10},
                                       {3, 31, 1},  {4, 13, 6},   {5, 4, 12},   {5, 25, 24}, {6, 22, 9},
                                       {6, 29, 15}, {7, 6, 2},    {7, 27, 14},  {8, 10, 13}, {8, 31, 10},
                                       {9, 8, 4},   {9, 28, 8},   {10, 12, 21}, {0, 0, 0},   {10, 27, 4},
                                       {11, 2, 29}, {11, 16, 23}, {11, 30, 62}, {12, 14, 11}};

int main(void) {
  if (!guide_start()) return 1;
  static double spans[2 * 2 * kTasks];
  static const char* labels[2 * kTasks];
  for (int t = 0; t < kTasks; ++t) {
    spans[2 * t] = guide_day_number(2026, kPlanned[t][0], kPlanned[t][1]);
    spans[2 * t + 1] = kPlanned[t][2];
    spans[2 * kTasks + 2 * t] = kActual[t][0] ? guide_day_number(2026, kActual[t][0], kActual[t][1]) : 0.0;
    spans[2 * kTasks + 2 * t + 1] = kActual[t][2];
    labels[2 * t] = kTaskNames[t];
    labels[2 * t + 1] = "";
  }
  static const char* const kSeries[2] = {"Planned", "Carried out"};
  GraphPtr graph = guide_chart("Planned maintenance at Hollins Moor treatment works, 2026", 2, 2 * kTasks,
                               spans, kSeries, labels, KX_VARIANT_GANTT);
  if (!graph) return 1;
  /* The regulator called off its inspection: the task has no window as carried out. */
  int failed = _SetGraphRowColData(graph, 1, 2 * 18, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 1, 2 * 18 + 1, NULL) != 1;
  /* The time axis along the bottom is Y1. Left to span the tasks, a date axis steps by whole months, its
   * ticks on the first of each, here every second month from January 2026 to March 2027; a range given in
   * days would be divided as numbers are, its ticks between the months. Each tick is written as the
   * month's short name. */
  const AdvFormatStruct month = guide_date_format("MMM");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &month) != 1;
  sizes_axis_titles(graph, "Task", "2026, and the first months of 2027");
  return failed | pages_finish(graph, "works_maintenance", 0);
}
