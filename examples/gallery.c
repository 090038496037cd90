/*
 * Turns small tables of numbers into styled charts and writes a chart as a bitmap PNG, a cairo PNG
 * and an SVG. A program calls gallery_start first, then gallery_graph to build, one of the layout
 * functions, and a write function; gallery_finish ends the run. The layout has to come before the
 * files, and the gallery_write family does both in that order. The globals gallery_width,
 * gallery_height and gallery_writer steer these steps, and environment variables can change the
 * size, look and number of the files.
 */
#include "gallery.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "house_style.h"
#include "switched_on.h"

static const char* const kRegions[] = {"North", "Central", "South"};
static const char* const kQuarters[] = {"Q1 2026", "Q2 2026", "Q3 2026", "Q4 2026"};
/* Rows are GALLERY_MAX_GROUPS wide whatever the group count, so that the table fits the `values`
   pointer of GallerySheet. The columns past groupCount are zero and fill never reads them. */
static const double kRevenue[][GALLERY_MAX_GROUPS] = {
    {42.5, 48.1, 51.7, 58.3},
    {35.2, 33.9, 39.4, 44.0},
    {21.8, 26.4, 30.1, 36.9},
};
const GallerySheet kRevenueByRegion = {
    "Revenue by region (million EUR)", 3, 4, kRegions, kQuarters, kRevenue};

static const char* const kReadings[] = {"Pressure", "Target"};
static const char* const kPlants[] = {"North", "Harbour", "East"};
static const double kLevels[][GALLERY_MAX_GROUPS] = {{42, 71, 88}, {60, 60, 60}};
const GallerySheet kPlantLoad = {"Plant load", 2, 3, kReadings, kPlants, kLevels};

static const char* const kBudgetItems[] = {"Rent", "Food", "Travel", "Savings", "Leisure"};
static const char* const kBudgetMonth[] = {"May"};
static const double kBudget[][GALLERY_MAX_GROUPS] = {{950}, {420}, {180}, {300}, {150}};
const GallerySheet kHouseholdBudget = {"Household budget", 5, 1, kBudgetItems, kBudgetMonth, kBudget};

static const char* const kMachines[] = {"Press", "Lathe", "Mill", "Saw"};
static const char* const kShifts[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Mon"};
static const double kLoad[][GALLERY_MAX_GROUPS] = {
    {12, 35, 58, 77, 91, 64, 40, 18},
    {45, 52, 61, 70, 66, 48, 30, 22},
    {88, 95, 72, 50, 33, 27, 15, 9},
    {20, 41, 63, 84, 97, 79, 55, 31},
};
const GallerySheet kMachineLoad = {"Machine load (%)", 4, 8, kMachines, kShifts, kLoad};

enum { HILL_SIDE = 8 };
static const char* const kHillRows[HILL_SIDE] = {"0", "1", "2", "3", "4", "5", "6", "7"};
static double gHillHeights[HILL_SIDE][GALLERY_MAX_GROUPS];

/* Computes the heights again on each call into static storage, so the pointer stays valid and
   callers share one table; a copy of the sheet still points at gHillHeights. */
const GallerySheet* gallery_hill(void) {
  static GallerySheet sheet;
  for (int s = 0; s < HILL_SIDE; ++s)
    for (int g = 0; g < HILL_SIDE; ++g) {
      /* Centres the grid between cells 3 and 4. Cell (0, 0) has x = z = -1.4 and a height of about
         2.0; cell (3, 3) has x = z = -0.2 and about 92.3 - 2.8 = 89.5. */
      const double x = (s - 3.5) / 2.5, z = (g - 3.5) / 2.5;
      gHillHeights[s][g] = 100 * exp(-(x * x + z * z)) + 10 * sin(s + g);
    }
  sheet = (GallerySheet){"Height (m)", HILL_SIDE, HILL_SIDE,
                         kHillRows,    kHillRows, (const double(*)[GALLERY_MAX_GROUPS])gHillHeights};
  return &sheet;
}

static void set_gauge(GraphPtr graph, uint16_t object, int16_t series, uint16_t code, void* value) {
  SetGraphAttr(graph, 1, object, series, -3, code, value);
}

void gallery_gauge_scale(GraphPtr graph, int16_t style, int16_t ringThickness, int16_t needleStyle) {
  RangeValue range = {1, {0}, 0, 100};
  set_gauge(graph, 1, -3, KX_ATTR_Y1_RANGE, &range);
  GaugeSettings settings;
  /* The record is read first so that the fields not assigned below keep their present values when
     it is written back whole. */
  GetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_SETTINGS, &settings);
  settings.style = style;
  settings.ringThickness = ringThickness;
  settings.needleStyle = needleStyle;
  /* Each band starts where the one before it ends, and together they cover the 0 to 100 of the
     range set above; a change to one needs the other changed too. */
  const double limits[3][2] = {{0, 60}, {60, 85}, {85, 100}};
  const RGB16 colours[3] = {{0x4CCC, 0xAFFF, 0x4CCC}, {0xF5FF, 0xB0FF, 0x1FFF}, {0xD9FF, 0x3333, 0x2AAA}};
  for (int i = 0; i < 3; ++i) {
    settings.bands[i].shown = 1;
    settings.bands[i].lower = limits[i][0];
    settings.bands[i].upper = limits[i][1];
    RGB16 colour = colours[i];
    /* A band's colour is an attribute of its own, with the band's index passed as the series; its
       limits wait in `settings` until the single write after the loop. */
    set_gauge(graph, 451, (int16_t)i, KX_ATTR_AREA_COLOR, &colour);
  }
  set_gauge(graph, 1, -3, KX_ATTR_GAUGE_SETTINGS, &settings);
  RGB16 tick = {0x3333, 0x3333, 0x3333};
  uint16_t major = 40, minor = 15;
  set_gauge(graph, 297, -3, KX_ATTR_LINE_COLOR, &tick);
  set_gauge(graph, 297, -3, KX_ATTR_LINE_WIDTH, &major);
  set_gauge(graph, 298, -3, KX_ATTR_LINE_COLOR, &tick);
  set_gauge(graph, 298, -3, KX_ATTR_LINE_WIDTH, &minor);
}

/* Hundredths of a millimetre in a pixel at 96 pixels an inch. */
static const double kPixel = 2540.0 / 96.0;

/* Every element placed, fonts reset, the frame free to grow and the title fitted to the page's width:
 * 0x807F7F, the flags of the README and the guide. The house style sets the marker sizes itself, which
 * PDE_SERIES_SIZES would replace. */
#define GALLERY_LAYOUT_FLAGS                                                                         \
  (PDE_FRAME | PDE_TITLE | PDE_SUBTITLE | PDE_FOOTNOTE | PDE_Y1_TITLE | PDE_Y2_TITLE | PDE_X_TITLE | \
   PDE_LEGEND | PDE_Y1_LABELS | PDE_Y2_LABELS | PDE_X_LABELS | PDE_RESET_FONTS | PDE_DATA_LABELS |   \
   PDE_GROW_FRAME | PDE_FIT_TITLE_WIDTH)
/* The flags are a macro as well as this constant because C wants a constant expression to
   initialise kLayoutFlags3D, and a const variable is not one. */
const uint32_t kGalleryLayoutFlags = GALLERY_LAYOUT_FLAGS;

/* At 2540 / 96, about 26.46 units a pixel, a page of 800 by 600 pixels becomes about 21167 by
   15875 units. */
void gallery_set_page_size(GraphPtr graph, int width, int height) {
  SetGraphDocSize(graph, width * kPixel, height * kPixel);
}

/* Set these before gallery_graph, which sizes the page from them; gallery_lay_out reads them again
   but leaves the page as it is. */
int gallery_width = GALLERY_WIDTH, gallery_height = GALLERY_HEIGHT;

void gallery_set_page(GraphPtr graph) { gallery_set_page_size(graph, gallery_width, gallery_height); }

int gallery_start(void) {
  KxResult started = InitQRVLIB();
  if (started != 0) {
    fprintf(stderr, "the library did not start: %d\n", (int)started);
    return 1;
  }
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  return 0;
}

/* Answers 1 for success and 0 for failure, the reverse of the functions here that answer a
   program's status. It stops at the first label or value that is refused. */
static int fill(GraphPtr graph, const GallerySheet* sheet) {
  GraphDataInfo info;
  memset(&info, 0, sizeof info);
  info.seriesCount = (int16_t)sheet->seriesCount;
  info.groupCount = (int16_t)sheet->groupCount;
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  for (int s = 0; s < sheet->seriesCount; ++s) {
    if (SetGraphSeriesLabel(graph, (int16_t)s, sheet->seriesLabels[s]) != 1) return 0;
    for (int g = 0; g < sheet->groupCount; ++g)
      if (SetGraphRowColData(graph, (int16_t)s, (int16_t)g, sheet->values[s][g]) != 1) return 0;
  }
  /* Null group labels end the loop before its first pass, so the groups are left unnamed. */
  for (int g = 0; sheet->groupLabels && g < sheet->groupCount; ++g)
    if (SetGraphGroupsLabel(graph, (int16_t)g, sheet->groupLabels[g]) != 1) return 0;
  return SetGraphTitle(graph, sheet->title) == 1;
}

GraphPtr gallery_graph(const GallerySheet* sheet, int16_t variant) {
  GraphPtr graph = AllocGraphPtr();
  if (!graph) {
    fprintf(stderr, "no graph\n");
    return NULL;
  }
  gallery_set_page(graph);
  /* The order matters: data first, then the risers for that many series, then the type. The
     success codes differ: CreateRisers answers 0, ChangeGraphType 1. */
  if (!fill(graph, sheet) || CreateRisers(graph, (uint16_t)sheet->seriesCount) != 0 ||
      ChangeGraphType(graph, variant) != 1) {
    fprintf(stderr, "the graph of \"%s\" could not be built\n", sheet->title);
    FreeGraphPtr(graph);
    return NULL;
  }
  /* Styled last, so that the house style acts on the final type and its series. The caller owns
     the graph and frees it, for instance through gallery_finish. */
  house_style(graph, sheet->seriesCount);
  return graph;
}

/* Reduces a library result to 0 or 1, so that callers can combine several with |= and use the
   outcome as an exit status. */
static int report(const char* what, const char* path, KxResult result) {
  if (result == 0) return 0;
  fprintf(stderr, "%s of %s failed: %d\n", what, path, (int)result);
  return 1;
}

static int export_with(GraphPtr graph, uint32_t kind, const char* path, int width, int height) {
  DrawEnv* device = kx_AllocDevice(kind);
  if (!device) return report("allocating a device", path, E00_MEM_ERROR);
  /* Each step runs only if those before it succeeded, so `result` keeps the first error for the
     report. */
  KxResult result = kx_SetSize(device, (uint16_t)width, (uint16_t)height);
  if (result == 0) result = kx_SetOutputFormat(device, kind == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
  if (result == 0) result = kx_DrawBegin(device);
  if (result == 0) {
    result = kx_ExportToFile(graph, device, path);
    /* A drawing that has begun is ended even when the export failed; the error from ending counts
       only if the export had none. */
    KxResult ended = kx_DrawEnd(device);
    if (result == 0) result = ended;
  }
  kx_FreeDevice(device);
  return report("the export", path, result);
}

static int lay_out_with(GraphPtr graph, uint32_t flags, int width, int height) {
  KxResult placed = ZR_PlaceDefaultElements(graph, flags, 0, (uint16_t)width, (uint16_t)height);
  return report("the layout", "the graph", placed);
}

int gallery_lay_out(GraphPtr graph) {
  return lay_out_with(graph, kGalleryLayoutFlags, gallery_width, gallery_height);
}

/* A true 3D chart: the same flags with the cube fitted to the page and the default view set. */
static const uint32_t kLayoutFlags3D = GALLERY_LAYOUT_FLAGS | PDE_3D_CUBE | PDE_3D_VIEW;

/* A failed export does not stop the others: all three are tried, and the answer is 1 if at least
   one failed. */
static int write_three(GraphPtr graph, const char* folder, const char* name, int width, int height) {
  char path[4096];
  int failed = 0;
  snprintf(path, sizeof path, "%s/%s.png", folder, name);
  failed |=
      report("the export", path, ExportPNG_24_AA(graph, path, (uint16_t)width, (uint16_t)height, 0, NULL, 1));
  snprintf(path, sizeof path, "%s/%s.cairo.png", folder, name);
  failed |= export_with(graph, KX_DEVICE_CAIRO, path, width, height);
  snprintf(path, sizeof path, "%s/%s.svg", folder, name);
  failed |= export_with(graph, KX_DEVICE_SVG, path, width, height);
  return failed;
}

/* The comparison of the devices (scripts/device-agreement.sh) writes every chart again at another size, the
 * percent KX_GALLERY_SCALE of the environment gives, and with KX_GALLERY_SWITCHED set to 1 with more switched
 * on (switched_on.h); a gauge then once for each of its styles and needle styles, as NAME-gaugeN. It gives
 * the pies of all three devices the oblique view that the antialiased bitmap export draws. */
static int write_files_at(GraphPtr graph, const char* folder, const char* name, int width, int height) {
  const char* oblique = getenv("KX_GALLERY_OBLIQUE");
  if (oblique && strcmp(oblique, "1") == 0) {
    const uint16_t on = 1;
    SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_OBLIQUE_DEPTH, (void*)&on);
  }
  const char* scale = getenv("KX_GALLERY_SCALE");
  /* Text that is not a number gives 0 from atoi, which leaves the size alone, as a negative
     percent does. With 150, 480 by 360 becomes 720 by 540; fractions are cut, so 33 gives 158 by
     118. Only the files' pixel size changes, since the layout is already done. */
  const int percent = scale ? atoi(scale) : 100;
  if (percent > 0) {
    width = width * percent / 100;
    height = height * percent / 100;
  }
  const char* switched = getenv("KX_GALLERY_SWITCHED");
  if (!switched || strcmp(switched, "1") != 0) return write_three(graph, folder, name, width, height);
  switched_on(graph, name);
  if (GetGraphTypeIndex(graph) != KX_TYPE_GAUGE) return write_three(graph, folder, name, width, height);
  int failed = 0;
  /* gauge_look is asked for look 0, 1, 2 and so on until it answers 0. The number in the stem
     keeps one look's files from overwriting another's. */
  for (int look = 0; gauge_look(graph, look); ++look) {
    char stem[256];
    snprintf(stem, sizeof stem, "%s-gauge%d", name, look);
    failed |= write_three(graph, folder, stem, width, height);
  }
  return failed;
}

int (*gallery_writer)(GraphPtr graph, const char* name);

static int write_files(GraphPtr graph, const char* name, int argc, char** argv) {
  /* A writer that is set takes over completely: the folder argument and the environment variables
     are not consulted. gallery_write_at does not pass through here, so it writes its files
     regardless of the writer. */
  if (gallery_writer) return gallery_writer(graph, name);
  return write_files_at(graph, argc > 1 ? argv[1] : ".", name, gallery_width, gallery_height);
}

/* The page is set again because gallery_graph gave it the gallery's size; page and layout must
   agree on the dimensions. */
int gallery_lay_out_at(GraphPtr graph, int width, int height, int trueDepth) {
  gallery_set_page_size(graph, width, height);
  return lay_out_with(graph, trueDepth ? kLayoutFlags3D : kGalleryLayoutFlags, width, height);
}

/* Nothing is written when the layout fails. The size comes from the arguments, not from
   gallery_width and gallery_height. */
int gallery_write_at(GraphPtr graph, const char* folder, const char* name, int width, int height,
                     int trueDepth) {
  if (gallery_lay_out_at(graph, width, height, trueDepth)) return 1;
  return write_files_at(graph, folder, name, width, height);
}

int gallery_write(GraphPtr graph, const char* name, int argc, char** argv) {
  if (gallery_lay_out(graph)) return 1;
  return write_files(graph, name, argc, argv);
}

int gallery_lay_out_3d(GraphPtr graph) {
  return lay_out_with(graph, kLayoutFlags3D, gallery_width, gallery_height);
}

/* Does no layout itself: call gallery_lay_out_3d first, then make the changes that are to override
   it. */
int gallery_write_laid_out(GraphPtr graph, const char* name, int argc, char** argv) {
  return write_files(graph, name, argc, argv);
}

int gallery_write_3d(GraphPtr graph, const char* name, int argc, char** argv) {
  if (gallery_lay_out_3d(graph)) return 1;
  return write_files(graph, name, argc, argv);
}

/* The graph is freed while the library is still running, so neither may be used afterwards. Taking
   `status` lets a program end with this call as its return value. */
int gallery_finish(GraphPtr graph, int status) {
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return status;
}
