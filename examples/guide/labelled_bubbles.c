/* A bubble chart with a text on each bubble, cut into quadrants. Writes labelled_bubbles.png. */
#include "guide.h"

/* GDP per head (thousand USD), life expectancy (years) and population (millions) of a few countries. */
static const char* const kContinents[] = {"Asia", "Americas", "Europe"};
static const char* const kCountries[3][3] = {
    {"China", "India", "Japan"}, {"USA", "Brazil", "Mexico"}, {"Germany", "Russia", "Spain"}};
static const double kFigures[3][3][3] = {{{12.7, 78.2, 1412}, {2.4, 67.2, 1417}, {34.0, 84.5, 125}},
                                         {{76.4, 76.4, 333}, {8.9, 72.8, 215}, {13.9, 75.0, 128}},
                                         {{48.7, 80.6, 84}, {15.3, 69.4, 144}, {29.7, 83.1, 48}}};

int main(void) {
  if (!guide_start()) return 1;
  /* A "with Labels" variant reads one more column an item, its text: four columns a bubble. */
  GraphPtr graph =
      guide_labelled_chart("GDP per head (k USD), life expectancy, population", 3, 3, 3, &kFigures[0][0][0],
                           kContinents, &kCountries[0][0], KX_VARIANT_BUBBLE_WITH_LABELS);
  if (!graph) return 1;
  const uint16_t circle = 4, texts = 2;
  for (int16_t s = 0; s < 3; ++s) guide_set(graph, KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &circle);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &texts);
  const RangeValue gdp = {1, {0, 0, 0}, 0.0, 80.0}, life = {1, {0, 0, 0}, 60.0, 90.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &gdp);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &life);
  /* The sizes are the Z axis, from 0 in a new graph: give it the data's ends, so that the least populous
   * country gets a fifth of the marker size and the most populous all of it. */
  const int16_t largest = 2000;
  const RangeValue people = {1, {0, 0, 0}, 48.0, 1417.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &largest);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &people);
  /* Quadrants: two columns and two rows, split in whole percent of the plot from the left and the bottom,
   * here at 20 thousand USD and 75 years. */
  const uint16_t on = 1, width = 60;
  const int16_t two = 2, atGdp = 25, atLife = 50;
  const RGB16 red = {0xC4C4, 0x5050, 0x4A4A};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_QUADRANT_LINES_SHOWN, &on);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_QUADRANT_COLUMNS, &two);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_QUADRANT_ROWS, &two);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_QUADRANT_COLUMN_SPLIT, &atGdp);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_QUADRANT_ROW_SPLIT, &atLife);
  guide_set(graph, KX_OBJ_QUADRANT_LINE, KX_ALL, KX_ATTR_LINE_COLOR, &red);
  guide_set(graph, KX_OBJ_QUADRANT_LINE, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  return guide_finish(graph, "labelled_bubbles.png", 0);
}
