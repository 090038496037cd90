/* What the guide's programs share: a new graph for a 640 x 480 image, whose values the host pushes. It brings
 * the library's headers, <stdio.h>, <stdlib.h> and <string.h> with it, and no others: a program that calls
 * the C library's mathematics includes <math.h> and links with -lm. */
#ifndef KX_EXAMPLES_GUIDE_H
#define KX_EXAMPLES_GUIDE_H

#include <kxsdk/kxsdk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Pushing: the graph keeps its own copy of every value and label. Series are rows, groups are columns. */
static inline GraphPtr guide_pushed_graph(int16_t seriesCount, int16_t groupCount) {
  GraphPtr graph = AllocGraphPtr();
  if (!graph) return NULL;
  SetGraphDocSize(graph, 16933, 12700); /* 640 x 480 pixels at 96 an inch, in 1/100 mm */
  GraphDataInfo info;
  memset(&info, 0, sizeof info);
  info.seriesCount = seriesCount;
  info.groupCount = groupCount;
  info.sendFlag = 1; /* pushed: before this, SetGraphRowColData keeps nothing */
  /* Without callbacks this answers 0, and the record is stored all the same. */
  SetGraphDataInfo(graph, &info);
  return graph;
}

/* The family programs: one chart each, drawn from a table of values, into NAME.png. */

/* Revenue of three regions over four quarters, in million EUR, which several family programs chart. */
static const char* const kGuideRegions[3] = {"North", "Central", "South"};
static const char* const kGuideQuarters[4] = {"Q1", "Q2", "Q3", "Q4"};
/* The months' short names, which the programs of a year's figures name their groups by. */
static const char* const kGuideMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
static const double kGuideRevenue[3 * 4] = {42.5, 48.1, 51.7, 58.3, 35.2, 33.9,
                                            39.4, 44.0, 21.8, 26.4, 30.1, 36.9};

/* One attribute of the chart layer, for the whole graph (object KX_OBJ_BACKGROUND) or one object. */
static inline int16_t guide_set(GraphPtr graph, uint16_t object, int16_t series, uint16_t code,
                                const void* value) {
  return SetGraphAttr(graph, KX_LAYER_GRAPH, object, series, KX_ALL, code, (void*)value);
}

/* A pushed graph of a table: values[s * groupCount + g] is series s in group g. Labels may be null. A cell
 * the host has no value for is emptied afterwards with _SetGraphRowColData(graph, s, g, NULL) (see the
 * guide's Data). */
static inline GraphPtr guide_table(const char* title, int16_t seriesCount, int16_t groupCount,
                                   const double* values, const char* const* seriesLabels,
                                   const char* const* groupLabels) {
  GraphPtr graph = guide_pushed_graph(seriesCount, groupCount);
  if (!graph) return NULL;
  for (int16_t s = 0; s < seriesCount; ++s) {
    if (seriesLabels) SetGraphSeriesLabel(graph, s, seriesLabels[s]);
    for (int16_t g = 0; g < groupCount; ++g) SetGraphRowColData(graph, s, g, values[s * groupCount + g]);
  }
  for (int16_t g = 0; groupLabels && g < groupCount; ++g) SetGraphGroupsLabel(graph, g, groupLabels[g]);
  SetGraphTitle(graph, title);
  CreateRisers(graph, (uint16_t)seriesCount);
  return graph;
}

/* The day number of a date: day 1 is 1 January 1900, and 1900 counts as a leap year, so from March 1900 on
 * it is the count of days since 30 December 1899. */
static inline double guide_day_number(int year, int month, int day) {
  const int y = month <= 2 ? year - 1 : year, era = (y >= 0 ? y : y - 399) / 400, yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int days = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468; /* since 1 January 1970 */
  return days + 25569.0;
}

/* Names the groups by whole numbers from `first` on: years, "2005", "2006", ..., or the hours of a day from
 * "0". */
static inline void guide_number_groups(GraphPtr graph, int first, int16_t count) {
  for (int16_t g = 0; g < count; ++g) {
    char year[12];
    snprintf(year, sizeof year, "%d", first + g);
    SetGraphGroupsLabel(graph, g, year);
  }
}

/* A date or a time record for an axis's label format (KX_ATTR_Y1_LABEL_FORMAT and its kin): the category,
 * KX_FORMAT_DATE or KX_FORMAT_TIME, and the pattern that goes in that category's own field. */
static inline AdvFormatStruct guide_calendar_format(uint32_t category, const char* pattern) {
  AdvFormatStruct format;
  InitAdvFormat(&format, 1033);
  format.category = category;
  char* field = category == KX_FORMAT_TIME ? format.timePattern : format.datePattern;
  snprintf(field, sizeof format.datePattern, "%s", pattern);
  return format;
}

/* A date record: a day number written by the pattern, such as "d MMM" for "26 Mar". */
static inline AdvFormatStruct guide_date_format(const char* pattern) {
  return guide_calendar_format(KX_FORMAT_DATE, pattern);
}

/* A time record: a fraction of a day written by the pattern, such as "HH:mm" for "07:00". */
static inline AdvFormatStruct guide_time_format(const char* pattern) {
  return guide_calendar_format(KX_FORMAT_TIME, pattern);
}

/* Names the groups of `count` days from the day number `firstDay` on by their months, "Jan" to "Dec": the
 * first day and each first of a month carry the month's name, the other days' groups stay unnamed. */
static inline void guide_name_month_firsts(GraphPtr graph, double firstDay, int16_t count) {
  const AdvFormatStruct month = guide_date_format("MMM");
  char previous[KX_FORMAT_VALUE_SIZE] = "";
  for (int16_t d = 0; d < count; ++d) {
    char name[KX_FORMAT_VALUE_SIZE];
    FormatDate(firstDay + d, name, &month, 1033);
    if (strcmp(name, previous) != 0) SetGraphGroupsLabel(graph, d, name);
    snprintf(previous, sizeof previous, "%s", name);
  }
}

/* Names every `every`th of `count` groups, one a month from January of `firstYear` on, by the date `pattern`
 * ("MMM yy" for "Jan 24"); the others stay unnamed. Answers 0, or 1 when a name was not made or not taken. */
static inline int guide_name_months(GraphPtr graph, int firstYear, int16_t count, int16_t every,
                                    const char* pattern) {
  const AdvFormatStruct format = guide_date_format(pattern);
  int failed = 0;
  for (int16_t m = 0; m < count; m = (int16_t)(m + every)) {
    char name[KX_FORMAT_VALUE_SIZE];
    failed |= FormatDate(guide_day_number(firstYear + m / 12, 1 + m % 12, 1), name, &format, 1033) == 0;
    failed |= SetGraphGroupsLabel(graph, m, name) != 1;
  }
  return failed;
}

/* Names every `every`th of `count` weekly groups by its week's Monday ("29 Dec"), the first group the week of
 * the Monday `firstMonday` (a day number, guide_day_number); the others stay unnamed. Answers 0, or 1 when a
 * name was not made or not taken. */
static inline int guide_name_weeks(GraphPtr graph, double firstMonday, int16_t count, int16_t every) {
  const AdvFormatStruct dayMonth = guide_date_format("d MMM");
  int failed = 0;
  for (int16_t w = 0; w < count; w = (int16_t)(w + every)) {
    char name[KX_FORMAT_VALUE_SIZE];
    failed |= FormatDate(firstMonday + 7 * w, name, &dayMonth, 1033) == 0;
    failed |= SetGraphGroupsLabel(graph, w, name) != 1;
  }
  return failed;
}

/* A format record of one category (KX_FORMAT_PERCENT, KX_FORMAT_SCIENTIFIC, ...) with `decimals` digits after
 * the separator, the rest as InitAdvFormat fills it, for a label format such as KX_ATTR_Y1_LABEL_FORMAT. */
static inline AdvFormatStruct guide_format(uint32_t category, uint32_t decimals) {
  AdvFormatStruct format;
  InitAdvFormat(&format, 1033);
  format.category = category;
  format.decimals = decimals;
  return format;
}

/* A number record for a label format, of data labels or of an axis (KX_ATTR_DATA_LABEL_FORMAT,
 * KX_ATTR_PIE_TOTAL_FORMAT, KX_ATTR_Y1_LABEL_FORMAT, which a spectral map's band legend reads too, and their
 * kin): `decimals` digits after the separator, the whole digits in groups of `grouping` (3 for thousands, 0
 * for no groups). One decimal writes a scale of 0 to 1.4 by 0.2 "0.0 0.2 ... 1.4". */
static inline AdvFormatStruct guide_number_format(uint32_t decimals, uint32_t grouping) {
  AdvFormatStruct format;
  InitAdvFormat(&format, 1033);
  format.category = KX_FORMAT_NUMBER;
  format.decimals = decimals;
  format.grouping = grouping;
  return format;
}

/* The day of the week of a day number from 1 on, 0 Sunday to 6 Saturday, as a date pattern's "dddd" names it:
 * day 1 is a Sunday, and from 1 March 1900 on each day number's weekday is the calendar's. */
static inline int guide_weekday(double dayNumber) { return (int)(((long)dayNumber - 1) % 7); }

static inline int guide_by_value(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

/* Sorts the values upward, for guide_quantile. */
static inline void guide_sort(double* values, int count) {
  qsort(values, (size_t)count, sizeof values[0], guide_by_value);
}

/* The quantile q of sorted values, between the two nearest ranks: the five numbers of a box plot, worked out
 * from a host's samples. */
static inline double guide_quantile(const double* sorted, int count, double q) {
  const double at = q * (count - 1);
  const int below = (int)at;
  return below + 1 < count ? sorted[below] + (at - below) * (sorted[below + 1] - sorted[below])
                           : sorted[below];
}

/* One attribute and its value, for a list of settings of one object. */
typedef struct {
  uint16_t code;
  const void* value;
} GuideSetting;

/* The number of entries of an array that the program declares, such as a list of settings. */
#define GUIDE_COUNT(array) ((int)(sizeof(array) / sizeof((array)[0])))

/* Sets each attribute of the list, in its order, on one object of a layer (the series is an annotation's id
 * on the annotation layer). Answers 1 when every one was taken. */
static inline int guide_set_all(GraphPtr graph, uint16_t layer, uint16_t object, int16_t series,
                                const GuideSetting* settings, int count) {
  int taken = 1;
  for (int i = 0; i < count; ++i)
    taken &=
        SetGraphAttr(graph, layer, object, series, KX_ALL, settings[i].code, (void*)settings[i].value) == 1;
  return taken;
}

/* The look that the family programs share, since a new graph hides its grid and axis lines: a white page,
 * the house colours, room between the groups, grey grid lines of Y1, dark axis lines of Y1 and the category
 * and X axes (guide_second_axis gives Y2 its axis line, guide_second_band its grid lines as well),
 * fonts kept at their sizes, no subtitle or footnote. */
static const RGB16 kGuideColors[6] = {{0x3B3B, 0x6E6E, 0xA5A5}, {0xE3E3, 0x9B9B, 0x3232},
                                      {0x5E5E, 0x9E9E, 0x6E6E}, {0xC4C4, 0x5050, 0x4A4A},
                                      {0x8080, 0x6464, 0xA2A2}, {0x3E3E, 0x9B9B, 0xA8A8}};

static inline void guide_look(GraphPtr graph, int seriesCount) {
  static const uint16_t kLines[] = {KX_OBJ_Y1_AXIS_LINE, KX_OBJ_CATEGORY_AXIS_LINE, KX_OBJ_X_AXIS_LINE};
  const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF}, grid = {0xDCDC, 0xDCDC, 0xDCDC},
              axis = {0x4040, 0x4040, 0x4040};
  const uint16_t off = 0, gap = 40, pixel = 50; /* line widths in virtual units: about a pixel at 640 x 480 */
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_AREA_COLOR, &white);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_GROUP_GAP, &gap);
  for (int s = 0; s < seriesCount; ++s) {
    const RGB16 c = kGuideColors[s % 6];
    const SeriesColorValue color = {(int16_t)s, c.red, c.green, c.blue};
    guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color);
  }
  guide_set(graph, KX_OBJ_Y1_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &grid);
  guide_set(graph, KX_OBJ_Y1_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_WIDTH, &pixel);
  for (int i = 0; i < 3; ++i) {
    guide_set(graph, kLines[i], KX_ALL, KX_ATTR_LINE_COLOR, &axis);
    guide_set(graph, kLines[i], KX_ALL, KX_ATTR_LINE_WIDTH, &pixel);
  }
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_AUTOFIT_ALL, &off);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SUBTITLE_SHOWN, &off);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_FOOTNOTE_SHOWN, &off);
}

/* A chart of a table in the family programs' look: guide_table, a variant of kxsdk/presets.h, guide_look. */
static inline GraphPtr guide_chart(const char* title, int16_t seriesCount, int16_t groupCount,
                                   const double* values, const char* const* seriesLabels,
                                   const char* const* groupLabels, int16_t variant) {
  GraphPtr graph = guide_table(title, seriesCount, groupCount, values, seriesLabels, groupLabels);
  if (!graph) return NULL;
  ChangeGraphType(graph, variant);
  guide_look(graph, seriesCount);
  return graph;
}

/* A line chart of a day of the year in each of `years` years from `first` on, its groups named by the years:
 * each year's monthDay[y] (month, day) is set on the calendar of 2000, a leap year, so that a value axis of
 * dates compares days of the year. */
static inline GraphPtr guide_days_of_year(const char* title, const char* seriesName, const int (*monthDay)[2],
                                          int16_t years, int first) {
  double* days = malloc(sizeof(double) * (size_t)years);
  if (!days) return NULL;
  for (int y = 0; y < years; ++y) days[y] = guide_day_number(2000, monthDay[y][0], monthDay[y][1]);
  GraphPtr graph = guide_chart(title, 1, years, days, &seriesName, NULL, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  free(days);
  if (graph) guide_number_groups(graph, first, years);
  return graph;
}

/* A chart of a "with Labels" variant, which reads one more column an item, its text: each of the `items`
 * items of series s takes `numbers` values, values[(s * items + i) * numbers] on, then texts[s * items + i].
 */
static inline GraphPtr guide_labelled_chart(const char* title, int16_t seriesCount, int16_t items,
                                            int16_t numbers, const double* values,
                                            const char* const* seriesLabels, const char* const* texts,
                                            int16_t variant) {
  GraphPtr graph = guide_pushed_graph(seriesCount, (int16_t)(items * (numbers + 1)));
  if (!graph) return NULL;
  for (int16_t s = 0; s < seriesCount; ++s) {
    SetGraphSeriesLabel(graph, s, seriesLabels[s]);
    for (int16_t i = 0; i < items; ++i) {
      const int item = s * items + i, first = i * (numbers + 1);
      for (int16_t k = 0; k < numbers; ++k)
        SetGraphRowColData(graph, s, (int16_t)(first + k), values[item * numbers + k]);
      SetGraphRowColString(graph, s, (int16_t)(first + numbers), texts[item]);
    }
  }
  SetGraphTitle(graph, title);
  CreateRisers(graph, (uint16_t)seriesCount);
  ChangeGraphType(graph, variant);
  guide_look(graph, seriesCount);
  return graph;
}

/* Fills a grid of heights from where its points stand: the point of row r and column c is
 * grid[r * columns + c] = at(rowsAt[r], columnsAt[c]), as guide_xyz_surface reads a grid. */
static inline void guide_grid(double* grid, int rows, int columns, const double* rowsAt,
                              const double* columnsAt, double (*at)(double rowAt, double columnAt)) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) grid[r * columns + c] = at(rowsAt[r], columnsAt[c]);
}

/* A 3D XYZ surface of a grid of heights in the family programs' look: the point of row r and column c stands
 * at z = rowsAt[r] and x = columnsAt[c], heights[r * columns + c] high; z runs from the back wall toward the
 * front and x from the left wall (guide_3d_titles' `z` names the rows, its `x` the columns). Each row is a
 * series of `columns` points, three columns a point, (z, x, y), as in a 3D scatter chart; data format 2
 * (values 0, 1 and 2) makes the three columns one item, where the default would count every column as an
 * item, so that a row of 20 points would have 60 items, the last 40 of them empty. */
static inline GraphPtr guide_xyz_surface(const char* title, int16_t rows, int16_t columns,
                                         const double* rowsAt, const double* columnsAt,
                                         const double* heights) {
  double* points = malloc(sizeof(double) * 3 * (size_t)rows * (size_t)columns);
  if (!points) return NULL;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      double* point = points + 3 * (r * columns + c);
      point[0] = rowsAt[r];
      point[1] = columnsAt[c];
      point[2] = heights[r * columns + c];
    }
  GraphPtr graph = guide_table(title, rows, (int16_t)(3 * columns), points, NULL, NULL);
  free(points);
  if (!graph) return NULL;
  SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_XYZ_SURFACE);
  const uint16_t triples = 2;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &triples);
  guide_look(graph, rows);
  return graph;
}

/* A 3D XYZ surface of the heights `at` gives on a grid, as guide_grid fills `heights` and
 * guide_xyz_surface draws them. rowsAt and columnsAt each rise but need not be evenly spaced: each point
 * stands where its own z and x fall on the floor's scales, so that a grid may be finer where the heights
 * change fast (engine_map.c, vineyard_moisture.c). */
static inline GraphPtr guide_grid_surface(const char* title, int16_t rows, int16_t columns,
                                          const double* rowsAt, const double* columnsAt,
                                          double (*at)(double rowAt, double columnAt), double* heights) {
  guide_grid(heights, rows, columns, rowsAt, columnsAt, at);
  return guide_xyz_surface(title, rows, columns, rowsAt, columnsAt, heights);
}

/* The titles of a true 3D chart's axes: `x` is the series title, which stands at the front left by the
 * floor's x scale, `z` the groups title, at the front right by the z scale, and `height` the Y1 title, on
 * both walls. In a bar chart the x scale names the series and the z scale the groups. In an XYZ surface
 * (guide_xyz_surface) each row is a series, but the titles name the floor's scales, not the rows: `x` names
 * the columns' scale (columnsAt), along which each row runs from the left wall toward the front corner, and
 * `z` the rows' scale (rowsAt), counted from the back wall, so that row 0 stands at the back and the last row
 * at the front. */
static inline void guide_3d_titles(GraphPtr graph, const char* x, const char* z, const char* height) {
  SetGraphSeriesTitle(graph, x);
  SetGraphGroupsTitle(graph, z);
  SetGraphY1AxisTitle(graph, height);
}

/* The height scale (Y1) of a 3D chart from `low` to `high`, a height past either end pinned there (mode 1)
 * rather than left out as a hole. Answers 0, or 1 when a setting was not taken. */
static inline int guide_pinned_heights(GraphPtr graph, double low, double high) {
  const RangeValue range = {1, {0, 0, 0}, low, high};
  const uint16_t pinned = 1;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &range) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  return failed;
}

/* The floor's two scales of an XYZ surface, x (the columns') from `xLow` to `xHigh` and z (the rows') from
 * `zLow` to `zHigh`, in place of the ranges that the points span. Answers 0, or 1 when a setting was not
 * taken. */
static inline int guide_floor_ranges(GraphPtr graph, double xLow, double xHigh, double zLow, double zHigh) {
  const RangeValue x = {1, {0, 0, 0}, xLow, xHigh}, z = {1, {0, 0, 0}, zLow, zHigh};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &x) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &z) != 1;
  return failed;
}

/* The steps of the floor's two scales, x and z. A given step counts from its range's start, so ranges that
 * end on its multiples put the ticks on them. Answers 0, or 1 when a setting was not taken. */
static inline int guide_floor_steps(GraphPtr graph, double xStep, double zStep) {
  const MajorStepValue x = {1, {0, 0, 0}, xStep}, z = {1, {0, 0, 0}, zStep};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &x) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_MAJOR_STEP, &z) != 1;
  return failed;
}

/* The walls' value lines of a 3D chart in grey, where a new graph draws them white. */
static inline void guide_grey_wall_lines(GraphPtr graph) {
  const RGB16 grey = {0xB4B4, 0xB4B4, 0xB4B4};
  guide_set(graph, KX_OBJ_WALL3D_Y_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
}

/* Gives series s the colour `t` of the way (0 to 1) from `from` to `to`, as a surface's strips or a ribbon's
 * pieces are shaded by what they show. */
static inline void guide_shade(GraphPtr graph, int16_t series, RGB16 from, RGB16 to, double t) {
  const SeriesColorValue color = {series, (uint16_t)(from.red + t * (to.red - from.red)),
                                  (uint16_t)(from.green + t * (to.green - from.green)),
                                  (uint16_t)(from.blue + t * (to.blue - from.blue))};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color);
}

/* Shades each row of a grid of heights, a series each, by its highest point, or by its lowest where
 * `byLowest` is nonzero: from `from` at `low` or below to `to` at `high` or above, as guide_shade shades one
 * series. A strip is one colour from end to end, so a row's one high point colours the whole strip; a row
 * that rises only in places reads truer shaded by its mean (guide_shade_rows_by_mean). The colours so run in
 * bands along the rows, never along the heights: a hollow or a mound across several rows reads as stripes.
 * No setting colours an XYZ surface by height; the 3D contour preset colours an evenly spaced grid so. */
static inline void guide_shade_rows_by(GraphPtr graph, int rows, int columns, const double* heights,
                                       RGB16 from, RGB16 to, double low, double high, int byLowest) {
  for (int r = 0; r < rows; ++r) {
    double point = heights[r * columns];
    for (int c = 1; c < columns; ++c) {
      const double h = heights[r * columns + c];
      if (byLowest ? h < point : h > point) point = h;
    }
    const double t = (point - low) / (high - low);
    guide_shade(graph, (int16_t)r, from, to, t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t);
  }
}

/* Shades each row of a grid of heights by its mean, from `from` at `low` or below to `to` at `high` or above,
 * as guide_shade_rows_by shades it by its highest point. Rows that all swing about one value share one mean,
 * and so one colour: shade those by their highest or lowest point. */
static inline void guide_shade_rows_by_mean(GraphPtr graph, int rows, int columns, const double* heights,
                                            RGB16 from, RGB16 to, double low, double high) {
  for (int r = 0; r < rows; ++r) {
    double sum = 0.0;
    for (int c = 0; c < columns; ++c) sum += heights[r * columns + c];
    const double t = (sum / columns - low) / (high - low);
    guide_shade(graph, (int16_t)r, from, to, t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t);
  }
}

/* Shades each row of a grid of heights by its highest point, as guide_shade_rows_by does. */
static inline void guide_shade_rows(GraphPtr graph, int rows, int columns, const double* heights, RGB16 from,
                                    RGB16 to, double low, double high) {
  guide_shade_rows_by(graph, rows, columns, heights, from, to, low, high, 0);
}

/* A spectral map's bands: the Y1 range from `low` to `high` cut into `bands`, band k in colors[k], which is
 * set on the series of its number, so the graph needs a look for each band. guide_chart and guide_table make
 * one for each row; a map of more bands than rows calls CreateRisers(graph, bands) first, which keeps the
 * rows' values and looks and adds a look for each further band. Answers 1 when every setting was taken, 0
 * when one was not, as a band's colour is not without a look for it. */
static inline int guide_bands(GraphPtr graph, int16_t bands, const RGB16* colors, double low, double high) {
  const RangeValue range = {1, {0, 0, 0}, low, high};
  int taken = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_COUNT, &bands) == 1;
  taken &= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &range) == 1;
  for (int16_t band = 0; band < bands; ++band) {
    const SeriesColorValue color = {band, colors[band].red, colors[band].green, colors[band].blue};
    taken &= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color) == 1;
  }
  return taken;
}

/* A spectral map's bands as guide_bands sets them, the scale stepped at the bands' edges: `step` is the width
 * of a band. Answers 0, or 1 when a setting was not taken. */
static inline int guide_stepped_bands(GraphPtr graph, int16_t bands, const RGB16* colors, double low,
                                      double high, double step) {
  int failed = guide_bands(graph, bands, colors, low, high) != 1;
  const MajorStepValue band = {1, {0, 0, 0}, step};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &band) != 1;
  return failed;
}

/* A spectral map's two titles: `columnsTitle` under the grid, the groups title, shown (a new graph hides it),
 * and `rowsTitle` left of the rows' names, the Y1 title, which a new graph shows. Answers 0, or 1 when a
 * title or its word was not taken. */
static inline int guide_map_titles(GraphPtr graph, const char* columnsTitle, const char* rowsTitle) {
  const uint16_t shown = 1;
  int failed = SetGraphGroupsTitle(graph, columnsTitle) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown) != 1;
  failed |= SetGraphY1AxisTitle(graph, rowsTitle) != 1;
  return failed;
}

/* The vertical grid of a scatter chart is the X axis's: grey lines, as guide_look gives the Y1 grid. */
static inline void guide_x_grid(GraphPtr graph) {
  const RGB16 grid = {0xDCDC, 0xDCDC, 0xDCDC};
  const uint16_t pixel = 50;
  guide_set(graph, KX_OBJ_X_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &grid);
  guide_set(graph, KX_OBJ_X_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_WIDTH, &pixel);
}

/* Fixes one value axis's scale through its range and step words (KX_ATTR_X_RANGE and KX_ATTR_X_MAJOR_STEP,
 * KX_ATTR_Y1_RANGE and KX_ATTR_Y1_MAJOR_STEP and their kin): from `low` to `high`, a tick every `step` from
 * `low`. A step in days from a range's start counts from that start, so a time axis from 07:00 by the hour
 * is {7.0 / 24.0, 19.0 / 24.0, 1.0 / 24.0}. Answers 0, or 1 when a setting was not taken. */
static inline int guide_scale(GraphPtr graph, uint16_t rangeCode, uint16_t stepCode, double low, double high,
                              double step) {
  const RangeValue range = {1, {0, 0, 0}, low, high};
  const MajorStepValue major = {1, {0, 0, 0}, step};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, rangeCode, &range) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, stepCode, &major) != 1;
  return failed;
}

/* A scatter chart's X axis of day numbers as an axis of dates, its labels written by the date `pattern`
 * ("d MMM" for "26 Mar"), with the grey grid of guide_x_grid. Left without a range, the axis ticks on the
 * first of a month or of January from the last tick at or before the data; a KX_ATTR_X_RANGE given it is
 * divided as for numbers, so that two years held to 1 January 2025 to 1 January 2027 read Jan 2025, May 2025,
 * Dec 2025, ... by 100 days. Answers 0, or 1 when the format was not taken. */
static inline int guide_date_x_axis(GraphPtr graph, const char* pattern) {
  const AdvFormatStruct dates = guide_date_format(pattern);
  const int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT, &dates) != 1;
  guide_x_grid(graph);
  return failed;
}

/* A new graph's Y2 axis runs downward, stands on the left and has no line: turn it up, put it on the right
 * and draw its line. */
static inline void guide_second_axis(GraphPtr graph) {
  const uint16_t upward = 0, right = 1;
  const RGB16 dark = {0x4040, 0x4040, 0x4040};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_DESCENDING, &upward);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_SIDE, &right);
  guide_set(graph, KX_OBJ_Y2_AXIS_LINE, KX_ALL, KX_ATTR_LINE_COLOR, &dark);
}

/* The band below a split plot's split in guide_look's look: guide_look gives Y1 alone its grid lines and its
 * axis line, so that the Y2 band shows neither until they are given a colour and a width. */
static inline void guide_second_band(GraphPtr graph) {
  const RGB16 dark = {0x4040, 0x4040, 0x4040}, grid = {0xDCDC, 0xDCDC, 0xDCDC};
  const uint16_t pixel = 50;
  guide_set(graph, KX_OBJ_Y2_AXIS_LINE, KX_ALL, KX_ATTR_LINE_COLOR, &dark);
  guide_set(graph, KX_OBJ_Y2_AXIS_LINE, KX_ALL, KX_ATTR_LINE_WIDTH, &pixel);
  guide_set(graph, KX_OBJ_Y2_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &grid);
  guide_set(graph, KX_OBJ_Y2_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_WIDTH, &pixel);
}

/* The titles of the value axes, shown: Y1's, and Y2's where `y2Title` is not NULL (a dual-axis chart's second
 * axis, or the band below a split plot's split). Answers 0, or 1 when a title or its word was not taken. */
static inline int guide_value_titles(GraphPtr graph, const char* y1Title, const char* y2Title) {
  const uint16_t shown = 1;
  int failed = SetGraphY1AxisTitle(graph, y1Title) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown) != 1;
  if (y2Title) {
    failed |= SetGraphY2AxisTitle(graph, y2Title) != 1;
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown) != 1;
  }
  return failed;
}

/* The groups title (the category axis's, or the X axis's of a scatter chart) and the value axes' titles, all
 * shown, Y2's where `y2Title` is not NULL as guide_value_titles shows it. Answers 0, or 1 when a title or its
 * word was not taken. */
static inline int guide_axis_titles(GraphPtr graph, const char* groupsTitle, const char* y1Title,
                                    const char* y2Title) {
  const uint16_t shown = 1;
  int failed = SetGraphGroupsTitle(graph, groupsTitle) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown) != 1;
  return failed | guide_value_titles(graph, y1Title, y2Title);
}

/* A split plot of two halves (KX_ATTR_Y_SPLIT_POSITION 50) on one scale of 0 to `high` for both, so that they
 * compare, a bar past its end cut at the plot's edge (off-scale mode 2), and the split's line, Y2's axis
 * line, dark. Answers 0, or 1 when a setting was not taken. */
static inline int guide_split_halves(GraphPtr graph, double high) {
  const int16_t halves = 50;
  const RangeValue scale = {1, {0, 0, 0}, 0.0, high};
  const uint16_t clipped = 2;
  const RGB16 dark = {0x4040, 0x4040, 0x4040};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &halves) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &scale) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &scale) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_Y2_AXIS_LINE, KX_ALL, KX_ATTR_LINE_COLOR, &dark) != 1;
  return failed;
}

/* Gives the series their colours, one {series, red, green, blue} record each. Answers 0, or 1 when a colour
 * was not taken. */
static inline int guide_series_colors(GraphPtr graph, const SeriesColorValue* colors, int count) {
  int failed = 0;
  for (int s = 0; s < count; ++s)
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &colors[s]) != 1;
  return failed;
}

/* A stock chart's volume pane: the fifth column of each day as grey bars on Y2, named `name` in the legend,
 * in a band under the prices (the prices over 35 to 100 of the height, the volume over 0 to 28), Y2 turned up
 * and standing on the right. Answers 0, or 1 when a setting was not taken. */
static inline int guide_volume_pane(GraphPtr graph, const char* name) {
  const uint16_t withVolume = 16, solid = 0;
  StockPaneValue volume = {1, 3, ""};
  snprintf(volume.name, sizeof volume.name, "%s", name);
  const AxisPanesValue panes = {{{35, 100}, {0, 28}, {0, 0}, {0, 0}}, 0, 0, 0};
  const RGB16 bars = {0x9A9A, 0xAEAE, 0xC4C4}, outline = {0x6E6E, 0x8080, 0x9696};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &withVolume) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_PANE2, &volume) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_AXIS_PANES, &panes) != 1;
  guide_second_axis(graph);
  failed |= guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_AREA_COLOR, &bars) != 1;
  failed |= guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_LINE_DASH, &solid) != 1;
  failed |= guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_LINE_COLOR, &outline) != 1;
  return failed;
}

/* A web shop's orders and average basket over six months, as side-by-side bars on two value axes: series
 * are rows, groups are columns, and the first half of the series stands on Y1, the rest on Y2
 * (KX_ATTR_SERIES_AXIS moves one). */
static inline GraphPtr guide_web_shop(void) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
  static const char* const kMeasures[] = {"Orders", "Average basket (EUR)"};
  static const double kShop[2 * 6] = {1250, 1410, 1380, 1620, 1750, 1690, 38.5, 41.2, 39.8, 44.6, 46.1, 43.9};
  GraphPtr graph = guide_chart("Web shop by month", 2, 6, kShop, kMeasures, kMonths,
                               KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_SIDE_BY_SIDE);
  if (!graph) return NULL;
  guide_second_axis(graph);
  return graph;
}

/* Candlestick, waterfall and multi-bar charts have no variant: their preset of KX_PRESET_SPECIAL, then the
 * data format that a variant would have set. */
static inline void guide_special_preset(GraphPtr graph, int16_t entry, uint16_t dataFormat) {
  SetGraphPresetType(graph, KX_PRESET_SPECIAL, entry);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &dataFormat);
}

/* A spectral map's bands: the Y1 range from `low` to `high` cut into `bands` bands, each in a series colour
 * that a ramp from `start` to `end` sets. */
static inline void guide_ramp(GraphPtr graph, int16_t bands, double low, double high, RGB16 start,
                              RGB16 end) {
  const RangeValue range = {1, {0, 0, 0}, low, high};
  const uint16_t apply = 0;
  const GuideSetting ramp[] = {{KX_ATTR_COLOR_COUNT, &bands},
                               {KX_ATTR_Y1_RANGE, &range},
                               {KX_ATTR_COLOR_RAMP_START, &start},
                               {KX_ATTR_COLOR_RAMP_END, &end},
                               {KX_ATTR_COLOR_RAMP_APPLY, &apply}}; /* not read: the set spreads the ramp */
  guide_set_all(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, ramp, GUIDE_COUNT(ramp));
}

/* A flat ring whose hole is 45 percent of its radius, each slice labelled in white with its share in place of
 * its value: flag 32 with the value's flag 1. The share is a fraction of the pie, which the percent code 11
 * writes as "39%". A slice's texts are the pie's value labels. Answers 0, or 1 when a setting was not taken.
 */
static inline int guide_ring_shares(GraphPtr graph) {
  int failed = 0;
  const int16_t flat = 0, hole = 45;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_DEPTH, &flat) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_RING_HOLE, &hole) != 1;
  const SeriesWordValue shares = {-11, 1 | 32};
  const uint16_t percent = 11;
  const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF};
  failed |= guide_set(graph, KX_OBJ_PIE_SLICE, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS, &shares) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &percent) != 1;
  failed |= guide_set(graph, KX_OBJ_PIE_VALUE_LABEL, KX_ALL, KX_ATTR_FONT_COLOR, &white) != 1;
  return failed;
}

/* A gauge's face: three coloured bands and dark ticks. The bands travel in the gauge settings, which the
 * caller has read (and changed the style or ring of, as it likes): band b runs from limits[b][0] to
 * limits[b][1] in the scale's units, and its colour, colors[b], is the area of KX_OBJ_GAUGE_BAND with the
 * band as the series. The settings are written back. The ticks are the Y1 grid lines. Answers 0, or 1 when
 * the settings were not taken. */
static inline int guide_gauge_face(GraphPtr graph, GaugeSettings* settings, const double limits[3][2],
                                   const RGB16 colors[3]) {
  for (int16_t band = 0; band < 3; ++band) {
    settings->bands[band].shown = 1;
    settings->bands[band].lower = limits[band][0];
    settings->bands[band].upper = limits[band][1];
    guide_set(graph, KX_OBJ_GAUGE_BAND, band, KX_ATTR_AREA_COLOR, &colors[band]);
  }
  const int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_GAUGE_SETTINGS, settings) != 1;
  const RGB16 tick = {0x3333, 0x3333, 0x3333};
  const uint16_t major = 40;
  guide_set(graph, KX_OBJ_Y1_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &tick);
  guide_set(graph, KX_OBJ_Y1_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_WIDTH, &major);
  return failed;
}

/* Bar gauges (style 5) with the face of guide_gauge_face. A bar gauge's bands are a strip of `ringThickness`
 * percent of the track's width, 1 in a new graph, under a pixel: here 30. Answers 0, or 1 when the settings
 * were not taken. */
static inline int guide_bar_gauges(GraphPtr graph, const double limits[3][2], const RGB16 colors[3]) {
  GaugeSettings settings;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
  settings.style = 5;
  settings.ringThickness = 30;
  return guide_gauge_face(graph, &settings, limits, colors);
}

/* A series line starts white: the lines of line, radar, polar and Pareto charts, and a series of an area or
 * bar chart drawn as a line (KX_ATTR_SERIES_RISER_KIND), take the series' colours. */
static inline void guide_series_lines(GraphPtr graph, int seriesCount) {
  const uint16_t width = 110; /* two pixels at 640 x 480 */
  for (int s = 0; s < seriesCount; ++s) {
    guide_set(graph, KX_OBJ_SERIES_LINE, (int16_t)s, KX_ATTR_LINE_COLOR, &kGuideColors[s % 6]);
    guide_set(graph, KX_OBJ_SERIES_LINE, (int16_t)s, KX_ATTR_LINE_WIDTH, &width);
  }
}

/* Draws each series of a line chart as its line, in the series' colour, with markers of the given size on
 * it. Answers 0, or 1 when the display mode was not taken. */
static inline int guide_lines_and_markers(GraphPtr graph, int seriesCount, int16_t markerSize) {
  guide_series_lines(graph, seriesCount);
  const SeriesWordValue lineAndMarkers = {-11, 3};
  const int failed =
      guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  return failed;
}

/* A lipstick chart of series 0 and 1 of a table, through the preset of its entry (KX_ENTRY_LIPSTICK upright,
 * KX_ENTRY_H_LIPSTICK on its side), in the family programs' look. The type is drawn as a line chart until a
 * series is set to bars: series 0 is set to bars, and the lipstick runs from each bar to series 1's value in
 * series 0's colour; series 1 shows as markers alone, since the lipstick already joins each one to its bar.
 * Answers 0, or 1 when a setting was not taken. */
static inline int guide_lipstick(GraphPtr graph, int16_t entry) {
  SetGraphPresetType(graph, KX_PRESET_SPECIAL, entry);
  guide_look(graph, 2);
  guide_series_lines(graph, 2);
  const uint16_t asBars = 1;
  int failed = SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_SERIES_RISER_KIND,
                            (void*)&asBars) != 1;
  const SeriesWordValue markersAlone = {1, 1};
  const int16_t markerSize = 300;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, 1, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  return failed;
}

/* A scatter chart's series line joins the points on either side of an empty cell. Draws the markers of the
 * first `seriesCount` series alone (display mode 1) with a line behind them that breaks at empty cells.
 * Answers 0, or 1 when a setting was not taken. A new graph's markers are 25 units across, specks: give them
 * a KX_ATTR_MARKER_SIZE (450 shows them well), and the line behind them is the series line, white until
 * guide_series_lines colours it. */
static inline int guide_broken_lines(GraphPtr graph, int16_t seriesCount) {
  int failed = 0;
  const uint16_t on = 1;
  for (int16_t s = 0; s < seriesCount; ++s) {
    const SeriesWordValue markersAlone = {s, 1};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, s, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
    failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, s, KX_ALL,
                           KX_ATTR_SERIES_LINE_BEHIND_BROKEN, (void*)&on) != 1;
  }
  return failed;
}

/* The markers of a scatter chart's first `seriesCount` series, `markerSize` across, over lines in the series'
 * colours that break at empty cells: guide_series_lines, then guide_broken_lines. Answers 0, or 1 when a
 * setting was not taken. */
static inline int guide_broken_lines_with_markers(GraphPtr graph, int16_t seriesCount, int16_t markerSize) {
  guide_series_lines(graph, seriesCount);
  const int failed = guide_broken_lines(graph, seriesCount);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  return failed;
}

/* Rings and spokes start unseen, as the series' lines start white. The rings are the major grid of the value
 * axis, Y1; the spokes that of a radar's category axis or of a polar chart's angle axis, X. */
static inline void guide_radial_lines(GraphPtr graph, uint16_t spokes, int seriesCount) {
  const RGB16 grid = {0xC8C8, 0xC8C8, 0xC8C8};
  const uint16_t width = 50;
  guide_set(graph, KX_OBJ_Y1_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &grid);
  guide_set(graph, spokes, KX_ALL, KX_ATTR_LINE_COLOR, &grid);
  guide_set(graph, KX_OBJ_Y1_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  guide_set(graph, spokes, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  guide_series_lines(graph, seriesCount);
}

/* Logarithmic rings on a radar's or polar chart's radius (Y1) from `low` to `high`, set after the change of
 * type, their labels in a column left of the plot where the series would cover them on the axis. Answers 0,
 * or 1 when a setting was not taken. */
static inline int guide_logarithmic_rings(GraphPtr graph, double low, double high) {
  const uint16_t logarithmic = 1, inColumn = 1;
  const RangeValue rings = {1, {0, 0, 0}, low, high};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &rings) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_POLAR_LABELS_IN_COLUMN, &inColumn) != 1;
  return failed;
}

/* Minor grid lines within each decade of a logarithmic Y1 axis, pale and thin. The divisions record holds the
 * grid's styles beside the switch, and one written whole from zeros would turn the grid off: read it, change
 * a field, write it back. */
static inline void guide_log_minor_lines(GraphPtr graph) {
  DivisionsValue divisions;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_DIVISIONS, &divisions);
  divisions.minorStyle = 1; /* minor lines across the plot; the major lines keep their style */
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_DIVISIONS, &divisions);
  const RGB16 pale = {0xEEEE, 0xEEEE, 0xEEEE};
  const uint16_t thin = 30;
  guide_set(graph, KX_OBJ_Y1_MINOR_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &pale);
  guide_set(graph, KX_OBJ_Y1_MINOR_GRID, KX_ALL, KX_ATTR_LINE_WIDTH, &thin);
}

/* Writes the graph through a device set up for it, `setUp` the answer of its setting up, and frees the
 * device; one whose setting up failed is freed alone. Each image needs its own begin and end. */
static inline KxResult guide_export_through(GraphPtr graph, DrawEnv* device, KxResult setUp,
                                            const char* path) {
  KxResult result = setUp;
  if (result == E00_OK) result = kx_DrawBegin(device);
  if (result == E00_OK) {
    result = kx_ExportToFile(graph, device, path);
    const KxResult ended = kx_DrawEnd(device);
    if (result == E00_OK) result = ended;
  }
  kx_FreeDevice(device);
  return result;
}

/* A device of a kind, sized in pixels, writing one format. */
static inline KxResult guide_export(GraphPtr graph, uint32_t kind, uint32_t format, int width, int height,
                                    const char* path) {
  DrawEnv* device = kx_AllocDevice(kind);
  if (!device) return E00_MEM_ERROR;
  KxResult result = kx_SetSize(device, width, height);
  if (result == E00_OK) result = kx_SetOutputFormat(device, format);
  return guide_export_through(graph, device, result, path);
}

#ifdef GUIDE_WRITER
/* Set by a program that runs the guide's programs within itself: it takes each chart in place of the PNG,
 * with the layout flags that guide_write would lay it out with, and answers as guide_write does. */
extern int (*guide_writer)(GraphPtr graph, const char* path, uint32_t flags);
#endif

/* The layout flags of the guide's programs, with the 3D cube and view for a true 3D chart. One seen from a
 * preset view (KX_ATTR_VIEW3D_PRESET, 1 to 16; 0 for the default view) is laid out with the cube alone, since
 * PDE_3D_VIEW would set the default view over it, and the layout's fit scales and shifts the view, so that
 * the preset is set again before each layout: guide_view sets it and answers the flags to lay out with. */
static inline uint32_t guide_view(GraphPtr graph, int trueDepth, uint16_t preset) {
  if (preset) {
    guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_VIEW3D_PRESET, &preset);
    return 0x807F7F | PDE_3D_CUBE;
  }
  const uint32_t flags = 0x807F7F | (trueDepth ? PDE_3D_CUBE | PDE_3D_VIEW : 0);
  return flags;
}

/* Lays the graph out for 640 x 480 pixels with these layout flags and writes the PNG. Answers 0, or 1 when
 * the layout or the export failed. */
static inline int guide_write_with(GraphPtr graph, const char* path, uint32_t flags) {
  if (!graph) return 1;
#ifdef GUIDE_WRITER
  if (guide_writer) return guide_writer(graph, path, flags);
#endif
  KxResult result = ZR_PlaceDefaultElements(graph, flags, 0, 640, 480);
  if (result == E00_OK) result = ExportPNG_24_AA(graph, path, 640, 480, 0, NULL, 1);
  return result == E00_OK ? 0 : 1;
}

/* Lays the graph out for 640 x 480 pixels, a true 3D chart seen from the preset view (0 for the default view,
 * as guide_view says), and writes the PNG. Answers 0, or 1 when the layout or the export failed. */
static inline int guide_write_in_view(GraphPtr graph, const char* path, int trueDepth, uint16_t preset) {
  if (!graph) return 1;
  return guide_write_with(graph, path, guide_view(graph, trueDepth, preset));
}

/* Lays the graph out for 640 x 480 pixels (with the 3D cube and view for a true 3D chart) and writes the PNG.
 * Answers 0, or 1 when the layout or the export failed. */
static inline int guide_write(GraphPtr graph, const char* path, int trueDepth) {
  return guide_write_in_view(graph, path, trueDepth, 0);
}

/* The end of a program: frees the graph and stops the library. Answers `failed`. */
static inline int guide_end(GraphPtr graph, int failed) {
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return failed;
}

/* Writes the graph as guide_write does, frees it and stops the library. */
static inline int guide_finish(GraphPtr graph, const char* path, int trueDepth) {
  return guide_end(graph, guide_write(graph, path, trueDepth));
}

/* Starts the library with the face that the charts are drawn in. */
static inline int guide_start(void) {
  if (InitQRVLIB() != E00_OK) return 0;
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  return 1;
}

#endif
