#include "catalogue.h"

#include <stdio.h>
#include <string.h>

#include "gallery.h"
#include "house_style.h"

/* Pie-bar: the last series and the last group hold the totals; the bar breaks a slice out by group. */
static const char* const kCostKinds[] = {"Materials", "Staff", "Energy", "Rent", "Total"};
static const char* const kDepartments[] = {"Sales", "Works", "Office", "All"};
static const double kCosts[][GALLERY_MAX_GROUPS] = {
    {10, 60, 5, 75}, {30, 45, 25, 100}, {3, 20, 2, 25}, {8, 6, 6, 20}, {51, 131, 38, 220}};

/* Scatter and polar: (x, y) or (angle, radius) pairs; with labels, a third column holds each point's text. */
static const char* const kTwoRuns[] = {"Rowers", "Runners"};
static const double kPairs[][GALLERY_MAX_GROUPS] = {
    {188, 88, 192, 94, 185, 84, 196, 99, 190, 91, 183, 86, 194, 97, 187, 89},
    {172, 58, 178, 64, 168, 55, 181, 67, 175, 61, 170, 57, 184, 70, 176, 62},
};
static const double kLabelledPairs[][GALLERY_MAX_GROUPS] = {
    {188, 88, 0, 192, 94, 0, 185, 84, 0, 196, 99, 0, 190, 91, 0, 183, 86, 0},
    {172, 58, 0, 178, 64, 0, 168, 55, 0, 181, 67, 0, 175, 61, 0, 170, 57, 0},
};
static const char* const kGliders[] = {"Kestrel", "Swift"};
static const double kBearings[][GALLERY_MAX_GROUPS] = {
    {0, 42, 45, 55, 90, 61, 135, 38, 180, 25, 225, 30, 270, 47, 315, 52},
    {0, 30, 45, 28, 90, 44, 135, 58, 180, 62, 225, 49, 270, 33, 315, 26},
};

/* Radar: one spoke a group. */
static const char* const kCars[] = {"Estate", "Coupe", "Van"};
static const char* const kQualities[] = {"Speed", "Comfort", "Room", "Economy", "Safety", "Price"};
static const double kScores[][GALLERY_MAX_GROUPS] = {
    {6, 8, 7, 6, 9, 5}, {9, 6, 3, 4, 7, 3}, {4, 6, 10, 7, 8, 7}};

/* Bubbles: (x, y, size), with labels a fourth column of text. */
static const char* const kMakers[] = {"Alder", "Birch", "Cedar"};
static const double kBubbles[][GALLERY_MAX_GROUPS] = {
    {220, 3.1, 40, 340, 3.8, 25, 480, 4.4, 12, 610, 4.6, 6},
    {180, 2.6, 55, 290, 3.4, 38, 420, 4.0, 20, 560, 4.1, 9},
    {250, 3.6, 30, 390, 4.2, 22, 520, 4.7, 15, 700, 4.9, 4},
};
static const double kLabelledBubbles[][GALLERY_MAX_GROUPS] = {
    {220, 3.1, 40, 0, 340, 3.8, 25, 0, 480, 4.4, 12, 0},
    {180, 2.6, 55, 0, 290, 3.4, 38, 0, 420, 4.0, 20, 0},
    {250, 3.6, 30, 0, 390, 4.2, 22, 0, 520, 4.7, 15, 0},
};

/* Gantt: a planned and an actual (start, duration) pair a task. */
static const char* const kPlans[] = {"Planned", "Actual"};
static const char* const kTasks[] = {"Design", "", "Build", "", "Test", "", "Launch", ""};
static const double kSpans[][GALLERY_MAX_GROUPS] = {{0, 10, 8, 12, 18, 6, 22, 9},
                                                    {0, 12, 11, 14, 24, 7, 29, 10}};

/* Stock: six days of two shares, two, three or four columns a day: high, low, then open and close. */
static const char* const kShares[] = {"Northwind", "Contoso"};
enum { STOCK_DAYS = 6 };
static const double kQuotes[2][STOCK_DAYS][4] = {
    {{48, 41, 43, 47},
     {52, 45, 47, 50},
     {55, 49, 50, 51},
     {53, 44, 51, 45},
     {49, 42, 45, 48},
     {57, 47, 48, 56}},
    {{31, 26, 30, 27},
     {29, 24, 27, 25},
     {28, 22, 25, 27},
     {33, 26, 27, 32},
     {35, 30, 32, 34},
     {34, 29, 34, 30}},
};
static const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

/* Histogram: values that the chart sorts into bins. */
static const char* const kCallDays[] = {"Monday", "Tuesday", "Wednesday"};
static const double kMinutes[][GALLERY_MAX_GROUPS] = {
    {3, 7, 12, 5, 9, 14, 22, 6, 8, 11, 4, 16, 9, 13, 7, 10, 18, 5, 12, 8},
    {6, 9, 15, 4, 11, 8, 27, 10, 7, 13, 5, 9, 12, 19, 6, 14, 8, 10, 3, 11},
    {8, 5, 10, 13, 7, 21, 9, 12, 6, 15, 11, 8, 4, 17, 10, 9, 14, 7, 12, 6},
};

/* 3D scatter: (z, x, y), with labels a fourth column of text. */
static const char* const kDepots[] = {"North depot", "South depot"};
static const double kParcels[][GALLERY_MAX_GROUPS] = {
    {12, 52, 1.5, 34, 18, 3.0, 25, 40, 7.1, 9, 22, 5.8, 30, 58, 2.2, 18, 30, 6.6, 5, 45, 4.2},
    {32, 24, 2.5, 8, 30, 6.8, 26, 55, 4.5, 14, 15, 3.9, 36, 42, 7.9, 4, 56, 2.9, 19, 20, 8.8},
};
static const double kLabelledParcels[][GALLERY_MAX_GROUPS] = {
    {12, 52, 1.5, 0, 34, 18, 3.0, 0, 25, 40, 7.1, 0, 9, 22, 5.8, 0, 30, 58, 2.2, 0},
    {32, 24, 2.5, 0, 8, 30, 6.8, 0, 26, 55, 4.5, 0, 14, 15, 3.9, 0, 36, 42, 7.9, 0},
};

/* Funnel: one step a series. */
static const char* const kSteps[] = {"Visits", "Product page", "Basket", "Checkout", "Order"};
static const char* const kWeek[] = {"Week 18"};
static const double kVisitors[][GALLERY_MAX_GROUPS] = {{12000}, {7400}, {3100}, {1900}, {1250}};

/* Pareto: one series of counts by cause. */
static const char* const kComplaints[] = {"Complaints"};
static const char* const kCauses[] = {"Late", "Damaged", "Wrong item", "Billing", "Other"};
static const double kCounts[][GALLERY_MAX_GROUPS] = {{24, 61, 12, 35, 8}};

/* Box plot: series 0 to 4 are the lower end, the hinges, the median and the upper end of each box. */
static const char* const kHingeParts[] = {"Minimum", "First quartile", "Median", "Third quartile", "Maximum"};
static const char* const kDepotNames[] = {"North", "South", "East", "West"};
static const double kHinges[][GALLERY_MAX_GROUPS] = {
    {12, 18, 9, 15}, {20, 26, 16, 22}, {26, 31, 21, 27}, {33, 38, 27, 35}, {47, 52, 39, 49}};

/* How a variant's chart is built and looks beyond the house style. */
enum Family {
  FAMILY_RISERS,    /* area, bar and line charts */
  FAMILY_LINES,     /* line and radar charts: lines of three pixels */
  FAMILY_POINTS,    /* scatter and polar charts: markers only */
  FAMILY_BUBBLES,   /* bubbles */
  FAMILY_GAUGE,     /* gauges on a banded scale */
  FAMILY_PARETO,    /* bars and the running share */
  FAMILY_PLAIN,     /* the house style alone */
  FAMILY_RISERS_3D, /* true 3D risers with gaps */
  FAMILY_SHAPES_3D, /* true 3D areas, ribbons, steps and surfaces */
  FAMILY_POINTS_3D, /* true 3D points */
};

/* The ends of the x and y axes that frame a run's points; all zero leaves the scales automatic. */
typedef struct Frame {
  double xLow, xHigh, yLow, yHigh;
} Frame;

typedef struct Variant {
  int16_t first, last; /* a run of variants that share their data and family */
  enum Family family;
  GallerySheet sheet;
  int labelColumns; /* nonzero: every labelColumns-th column, counted from 1, holds a point's text */
  Frame frame;
} Variant;

static GallerySheet sheet_of(int seriesCount, int groupCount, const char* const* series,
                             const char* const* groups, const double (*values)[GALLERY_MAX_GROUPS]) {
  GallerySheet sheet = {NULL, seriesCount, groupCount, series, groups, values};
  return sheet;
}

/* The stock sheet of `columns` columns a day, built on first use. */
static const GallerySheet* stock_sheet(int columns) {
  static double values[4][2][GALLERY_MAX_GROUPS];
  static const char* labels[4][GALLERY_MAX_GROUPS];
  static GallerySheet sheets[4];
  GallerySheet* sheet = &sheets[columns - 1];
  if (!sheet->values) {
    for (int s = 0; s < 2; ++s)
      for (int d = 0; d < STOCK_DAYS; ++d)
        for (int c = 0; c < columns; ++c) values[columns - 1][s][d * columns + c] = kQuotes[s][d][c];
    for (int g = 0; g < STOCK_DAYS * columns; ++g)
      labels[columns - 1][g] = g % columns == 0 ? kDays[g / columns] : "";
    *sheet = sheet_of(2, STOCK_DAYS * columns, kShares, labels[columns - 1],
                      (const double(*)[GALLERY_MAX_GROUPS])values[columns - 1]);
  }
  return sheet;
}

/* The variants in runs of the same family and data, in catalogue order. */
static int variants(Variant* out) {
  const Frame kAuto = {0, 0, 0, 0}, kHeights = {160, 200, 50, 105}, kCompass = {0, 360, 0, 0},
              kPrices = {100, 800, 2, 5};
  const GallerySheet revenue = kRevenueByRegion, budget = kHouseholdBudget, load = kPlantLoad;
  const Variant table[] = {
      {0, 27, FAMILY_RISERS, revenue, 0, kAuto},
      {28, 41, FAMILY_LINES, revenue, 0, kAuto},
      {42, 43, FAMILY_PLAIN, budget, 0, kAuto},
      {44, 47, FAMILY_PLAIN, revenue, 0, kAuto},
      {48, 49, FAMILY_PLAIN, sheet_of(5, 4, kCostKinds, kDepartments, kCosts), 0, kAuto},
      {50, 51, FAMILY_POINTS, sheet_of(2, 16, kTwoRuns, NULL, kPairs), 0, kHeights},
      {52, 53, FAMILY_POINTS, sheet_of(2, 18, kTwoRuns, NULL, kLabelledPairs), 3, kHeights},
      {54, 55, FAMILY_POINTS, sheet_of(2, 16, kGliders, NULL, kBearings), 0, kCompass},
      {56, 59, FAMILY_LINES, sheet_of(3, 6, kCars, kQualities, kScores), 0, kAuto},
      {60, 61, FAMILY_BUBBLES, sheet_of(3, 12, kMakers, NULL, kBubbles), 0, kPrices},
      {62, 62, FAMILY_PLAIN, sheet_of(2, 8, kPlans, kTasks, kSpans), 0, kAuto},
      {63, 64, FAMILY_PLAIN, *stock_sheet(2), 0, kAuto},
      {65, 66, FAMILY_PLAIN, *stock_sheet(3), 0, kAuto},
      {67, 68, FAMILY_PLAIN, *stock_sheet(4), 0, kAuto},
      {69, 69, FAMILY_PLAIN, kMachineLoad, 0, kAuto},
      {70, 71, FAMILY_PLAIN, sheet_of(3, 20, kCallDays, NULL, kMinutes), 0, kAuto},
      {72, 72, FAMILY_PLAIN, revenue, 0, kAuto},
      {73, 78, FAMILY_RISERS_3D, revenue, 0, kAuto},
      {79, 84, FAMILY_SHAPES_3D, revenue, 0, kAuto},
      {85, 87, FAMILY_SHAPES_3D, *gallery_hill(), 0, kAuto},
      {88, 88, FAMILY_POINTS_3D, sheet_of(2, 21, kDepots, NULL, kParcels), 0, kAuto},
      {89, 89, FAMILY_POINTS_3D, sheet_of(2, 20, kDepots, NULL, kLabelledParcels), 4, kAuto},
      {90, 91, FAMILY_RISERS, revenue, 0, kAuto},
      {92, 93, FAMILY_BUBBLES, sheet_of(3, 12, kMakers, NULL, kLabelledBubbles), 4, kPrices},
      {94, 94, FAMILY_GAUGE, load, 0, kAuto},
      {95, 95, FAMILY_PLAIN, sheet_of(5, 1, kSteps, kWeek, kVisitors), 0, kAuto},
      {96, 97, FAMILY_PARETO, sheet_of(1, 5, kComplaints, kCauses, kCounts), 0, kAuto},
      {98, 98, FAMILY_PLAIN, sheet_of(5, 4, kHingeParts, kDepotNames, kHinges), 0, kAuto},
      {99, 100, FAMILY_LINES, sheet_of(3, 6, kCars, kQualities, kScores), 0, kAuto},
      {101, 104, FAMILY_RISERS, revenue, 0, kAuto},
      {105, 106, FAMILY_LINES, sheet_of(3, 6, kCars, kQualities, kScores), 0, kAuto},
  };
  const int count = (int)(sizeof table / sizeof table[0]);
  for (int i = 0; i < count; ++i) out[i] = table[i];
  return count;
}

/* A bipolar variant draws its two value axes one above the other; the catalogue spells it three ways. */
static int is_bipolar(int16_t variant) {
  const char* name = kx_GetGraphTypeName(variant);
  return strstr(name, "BiPolar") || strstr(name, "Bipolar") || strstr(name, "Biploar");
}

/* A dual-axis or bipolar variant spreads its series over two value axes. */
static int splits_axes(int16_t variant) {
  return is_bipolar(variant) || strstr(kx_GetGraphTypeName(variant), "DualAxis");
}

/* Gives every labelColumns-th column of the sheet the text of its point, and shows those texts. */
static void label_points(GraphPtr graph, const GallerySheet* sheet, int labelColumns, int trueDepth) {
  uint16_t ownText = 2;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3,
               trueDepth ? KX_ATTR_DATA_LABEL_FLAGS_3D : KX_ATTR_DATA_LABEL_FLAGS, &ownText);
  static const char* const kNames[] = {"A", "B", "C", "D", "E", "F", "G"};
  for (int s = 0; s < sheet->seriesCount; ++s)
    for (int g = labelColumns - 1; g < sheet->groupCount; g += labelColumns) {
      char text[16];
      snprintf(text, sizeof text, "%s%d", kNames[(g / labelColumns) % 7], s + 1);
      SetGraphRowColString(graph, (int16_t)s, (int16_t)g, text);
    }
}

static void set_range(GraphPtr graph, uint16_t code, double low, double high) {
  if (low == high) return;
  RangeValue range = {1, {0, 0, 0}, low, high};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, code, &range);
}

static void set_marker_size(GraphPtr graph, int16_t size) {
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_MARKER_SIZE, &size);
}

static void style(GraphPtr graph, const Variant* v, int16_t variant) {
  const int series = v->sheet.seriesCount;
  if (splits_axes(variant)) {
    house_style_second_axis(graph);
    /* A new graph gives the first value axis the whole height: a bipolar chart puts it above the second. */
    int16_t half = 50;
    if (is_bipolar(variant))
      SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_Y_SPLIT_POSITION, &half);
  }
  set_range(graph, KX_ATTR_X_RANGE, v->frame.xLow, v->frame.xHigh);
  set_range(graph, KX_ATTR_Y1_RANGE, v->frame.yLow, v->frame.yHigh);
  switch (v->family) {
    case FAMILY_LINES: house_style_lines(graph, series); break;
    case FAMILY_POINTS:
      house_style_lines(graph, series);
      for (int16_t s = 0; s < series; ++s) {
        SeriesWordValue markers = {s, 1};
        SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, s, -3, KX_ATTR_SERIES_DISPLAY_MODE, &markers);
      }
      set_marker_size(graph, 700);
      break;
    case FAMILY_BUBBLES:
      house_style_lines(graph, series);
      /* The marker size is the largest bubble's half-size; round bubbles. */
      set_marker_size(graph, 1800);
      for (int16_t s = 0; s < series; ++s) {
        uint16_t ellipse = 4;
        SetGraphAttr(graph, 1, KX_OBJ_DATA_MARKER, s, -3, KX_ATTR_SERIES_SHAPE, &ellipse);
      }
      break;
    case FAMILY_GAUGE: gallery_gauge_scale(graph, 1, 1000, 1); break;
    case FAMILY_PARETO:
      house_style_second_axis(graph);
      /* The running share is a second series, whose looks exist once the risers are made again for the
       * Pareto type; they start as copies of the first series' looks, so it gets a colour of its own. */
      CreateRisers(graph, 1);
      house_style_colors(graph, 2);
      house_style_lines(graph, 2);
      break;
    case FAMILY_RISERS_3D: house_style_3d(graph, 60); break;
    case FAMILY_SHAPES_3D: house_style_3d(graph, 0); break;
    case FAMILY_POINTS_3D:
      house_style_3d(graph, 0);
      /* A new graph's markers are about a pixel wide. */
      set_marker_size(graph, 500);
      break;
    case FAMILY_RISERS:
    case FAMILY_PLAIN: break;
  }
}

GraphPtr catalogue_graph(int16_t variant, int* trueDepth) {
  Variant runs[64];
  const int count = variants(runs);
  for (int r = 0; r < count; ++r) {
    const Variant* v = &runs[r];
    if (variant < v->first || variant > v->last) continue;
    GallerySheet sheet = v->sheet;
    sheet.title = kx_GetGraphTypeName(variant);
    GraphPtr graph = gallery_graph(&sheet, variant);
    if (!graph) return NULL;
    *trueDepth =
        v->family == FAMILY_RISERS_3D || v->family == FAMILY_SHAPES_3D || v->family == FAMILY_POINTS_3D;
    if (v->labelColumns) label_points(graph, &sheet, v->labelColumns, *trueDepth);
    style(graph, v, variant);
    return graph;
  }
  fprintf(stderr, "the catalogue has no variant %d\n", (int)variant);
  return NULL;
}
