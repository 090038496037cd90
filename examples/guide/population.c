/* The world's people by region from 1950 to 2020, as stacked areas whose top is the world's total.
 * Writes population.png. */
#include "guide.h"

static const char* const kRegions[6] = {"Asia",          "Africa",        "Europe",
                                        "Latin America", "North America", "Oceania"};
static const char* const kDecades[8] = {"1950", "1960", "1970", "1980", "1990", "2000", "2010", "2020"};
/* Millions of people in the middle of each year, rounded: figures close to the published estimates, for a
 * picture of the trend rather than a source to quote. */
static const double kPeople[6 * 8] = {
    1379, 1700, 2144, 2650, 3226, 3741, 4220, 4664, /* Asia */
    227,  283,  365,  482,  636,  819,  1055, 1360, /* Africa */
    550,  606,  657,  694,  721,  726,  736,  745,  /* Europe */
    169,  220,  287,  362,  443,  524,  591,  652,  /* Latin America */
    173,  204,  231,  255,  280,  312,  343,  373,  /* North America */
    13,   16,   20,   23,   27,   31,   37,   44,   /* Oceania */
};

int main(void) {
  if (!guide_start()) return 1;
  /* A series a region, a group a year: a stacked area lays each region on those below it. */
  GraphPtr graph = guide_chart("World population by region", 6, 8, kPeople, kRegions, kDecades,
                               KX_VARIANT_VERTICAL_AREA_STACKED);
  if (!graph) return 1;

  const uint16_t separators = 5, shown = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &separators);
  SetGraphY1AxisTitle(graph, "Millions of people");
  SetGraphGroupsTitle(graph, "Year");
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown);
  return guide_finish(graph, "population.png", 0);
}
