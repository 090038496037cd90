/* Known exoplanets by how they were found: orbital period against mass, both on logarithmic axes, each planet
 * a bubble sized by its radius, with a balloon at one imaged planet that follows its bubble from page to
 * page, at the sizes of a report. Writes exoplanets.png, and exoplanets_800x600 and exoplanets_320x240 on
 * each device. */
#include "sizes.h"

enum { kMethods = 3, kMost = 8 };
static const char* const kMethodNames[kMethods] = {"Transit", "Radial velocity", "Direct imaging"};
/* Orbital period in days, mass in Earth masses, radius in Earth radii. */
static const double kPlanets[kMethods][kMost][3] = {
    {{0.837, 3.33, 1.47},
     {1.091, 467.0, 21.3},
     {3.525, 219.0, 15.5},
     {6.101, 0.692, 0.92},
     {32.94, 8.63, 2.61},
     {37.42, 1.72, 1.14},
     {228.8, 105.8, 8.45},
     {289.9, 9.1, 2.10}},
    {{4.231, 150.0, 14.0},
     {5.760, 13.2, 3.50},
     {11.19, 1.07, 1.10},
     {61.12, 723.0, 13.0},
     {116.7, 2370.0, 12.0},
     {4825.0, 1232.0, 13.0}},
    {{7300.0, 3780.0, 16.5}, {11690.0, 636.0, 12.3}, {87600.0, 1270.0, 12.0}, {164250.0, 2225.0, 13.0}},
};
static const int kCounts[kMethods] = {8, 6, 4};

/* The balloon's rectangle on the page the graph is laid out for: Beta Pictoris b, the first imaged planet,
 * is a data marker, series 2, item 0, found after a dry run at the page's size. The tail, at the rectangle's
 * lower right corner, aims at the bubble's top, a fifth in from its left, and the body stands above and left
 * of it in the decade of masses that the scale leaves free over the largest planets: 200 by 60 pixels, kept
 * within the plot's frame. Answers 0, or 1 when the bubble was not found. */
static int note_box(GraphPtr graph, int width, int height, Rect* box) {
  Rect bubble;
  Box frame;
  if (sizes_marker_box(graph, width, height, 2, 0, &bubble, &frame)) return 1;
  const Point aim = {bubble.left + (bubble.right - bubble.left) / 5, bubble.top};
  const int32_t across = 200 * 2 * KX_VIRTUAL_MAX / width, up = 60 * 2 * KX_VIRTUAL_MAX / height;
  const Rect noteBox = {aim.x - across < frame.left ? frame.left : aim.x - across,
                        aim.y + up > frame.top ? frame.top : aim.y + up, aim.x, aim.y};
  *box = noteBox;
  return 0;
}

int main(void) {
  if (!guide_start()) return 1;
  /* A bubble is three columns, (x, y, size): the period, the mass, the radius. A method with fewer planets
   * than the most ends in empty cells. */
  GraphPtr graph = guide_pushed_graph(kMethods, 3 * kMost);
  if (!graph) return 1;
  for (int16_t s = 0; s < kMethods; ++s) {
    SetGraphSeriesLabel(graph, s, kMethodNames[s]);
    for (int i = 0; i < kCounts[s]; ++i)
      for (int k = 0; k < 3; ++k) SetGraphRowColData(graph, s, (int16_t)(3 * i + k), kPlanets[s][i][k]);
  }
  SetGraphTitle(graph, "Exoplanets by discovery method");
  CreateRisers(graph, kMethods);
  ChangeGraphType(graph, KX_VARIANT_BUBBLE);
  guide_look(graph, kMethods);
  /* Both axes logarithmic: periods from under a day to 450 years, masses from 0.7 to 3,800 Earths. The mass
   * scale runs a decade past the heaviest planet, which leaves the balloon its room. The largest planet is a
   * bubble of 900 units' half-size, the smallest a fifth of it. */
  int failed = 0;
  const uint16_t logarithmic = 1, circle = 4;
  const RangeValue masses = {1, {0, 0, 0}, 0.1, 100000.0}, radii = {1, {0, 0, 0}, 0.9, 21.3};
  const int16_t largest = 900;
  const GuideSetting scales[] = {{KX_ATTR_X_LOGARITHMIC, &logarithmic},
                                 {KX_ATTR_Y1_LOGARITHMIC, &logarithmic},
                                 {KX_ATTR_Y1_RANGE, &masses},
                                 {KX_ATTR_Z_RANGE, &radii},
                                 {KX_ATTR_MARKER_SIZE, &largest}};
  failed |= guide_set_all(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, scales, GUIDE_COUNT(scales)) != 1;
  for (int16_t s = 0; s < kMethods; ++s)
    guide_set(graph, KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &circle);
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Orbital period (days)", "Mass (Earth = 1); bubble: radius");

  /* The balloon is made at the 640 x 480 page's bubble. Each page moves the bubble: the balloon follows it
   * there, and the 320 x 240 page leaves it out, as its plot leaves the balloon some 60 by 20 pixels, which
   * hold no two lines of six points. */
  return failed |
         sizes_finish_following(graph, "exoplanets", "Beta Pictoris b:\nimaged, 20-year orbit", note_box);
}
