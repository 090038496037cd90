/* What the gallery's programs share: a graph built from a small table, and the three files of each chart. */
#ifndef KX_EXAMPLES_GALLERY_H
#define KX_EXAMPLES_GALLERY_H

#include <kxsdk/kxsdk.h>

enum { GALLERY_WIDTH = 800, GALLERY_HEIGHT = 600, GALLERY_MAX_GROUPS = 32 };

/* A table of values: one row for each series, one column for each group; without group labels (null) the
 * groups have none. */
typedef struct GallerySheet {
  const char* title;
  int seriesCount, groupCount;
  const char* const* seriesLabels;
  const char* const* groupLabels;
  const double (*values)[GALLERY_MAX_GROUPS];
} GallerySheet;

/* Revenue of three regions over four quarters, which several examples chart. */
extern const GallerySheet kRevenueByRegion;

/* Two readings at each of three plants, which the gauges chart. */
extern const GallerySheet kPlantLoad;

/* What a household spends in a month, by five items, which the pies chart. */
extern const GallerySheet kHouseholdBudget;

/* The load of four machines over eight shifts, in percent, which the spectral maps chart. */
extern const GallerySheet kMachineLoad;

/* A smooth hill sampled on a grid of eight by eight, which the 3D surface and contour charts show. */
const GallerySheet* gallery_hill(void);

/* Gives a gauge chart a scale of 0 to 100 with a green, an amber and a red band and dark ticks, and sets the
 * gauge style, ring thickness and needle style that travel in one record with the bands. */
void gallery_gauge_scale(GraphPtr graph, int16_t style, int16_t ringThickness, int16_t needleStyle);

/* The flags of the gallery's layout: every element placed, fonts reset, the frame free to grow and the title
 * fitted to the page's width. */
extern const uint32_t kGalleryLayoutFlags;

/* The size in pixels of the page that gallery_set_page gives, of the layouts of gallery_lay_out and
 * gallery_lay_out_3d and of the files that gallery_write and its kin write: GALLERY_WIDTH by GALLERY_HEIGHT
 * unless a program that draws the gallery's charts at another size sets them. */
extern int gallery_width, gallery_height;

/* Gives the graph the gallery's page: gallery_width by gallery_height pixels at 96 pixels an inch. */
void gallery_set_page(GraphPtr graph);

/* Gives the graph a page of the given pixels at 96 pixels an inch. */
void gallery_set_page_size(GraphPtr graph, int width, int height);

/* Starts the library and sets the default face. Answers 0, or 1 after printing why. */
int gallery_start(void);

/* A new graph of the variant (a KX_VARIANT_ constant) holding the sheet, in the house style; or null after
 * printing why. */
GraphPtr gallery_graph(const GallerySheet* sheet, int16_t variant);

/* Lays the graph's elements out at the gallery's size. Answers 0, or 1 after printing why. */
int gallery_lay_out(GraphPtr graph);

/* Lays the graph out at the gallery's size and writes NAME.png (bitmap device), NAME.cairo.png (cairo) and
 * NAME.svg into the folder of argv[1] (else the current one). Answers 0, or 1 after printing which export
 * failed. */
int gallery_write(GraphPtr graph, const char* name, int argc, char** argv);

/* As gallery_write for a true 3D chart, laid out with the default 3D view and cube. */
int gallery_write_3d(GraphPtr graph, const char* name, int argc, char** argv);

/* The two halves of gallery_write_3d, for a chart that changes what the layout set before it is written:
 * the layout, which gives every series the marker size that suits its count of points, and the files. */
int gallery_lay_out_3d(GraphPtr graph);
int gallery_write_laid_out(GraphPtr graph, const char* name, int argc, char** argv);

/* Gives the graph a page of width by height pixels and lays it out for that size, as a true 3D chart (with
 * the default view and cube) when `trueDepth` is nonzero. Answers 0, or 1 after printing why. */
int gallery_lay_out_at(GraphPtr graph, int width, int height, int trueDepth);

/* Gives the graph a page of width by height pixels, lays it out for that size (as a true 3D chart, with the
 * default view and cube, when `trueDepth` is nonzero) and writes NAME.png, NAME.cairo.png and NAME.svg of
 * that size into the folder. Answers 0, or 1 after printing what failed. */
int gallery_write_at(GraphPtr graph, const char* folder, const char* name, int width, int height,
                     int trueDepth);

/* Unless null, what gallery_write, gallery_write_3d and gallery_write_laid_out do with the laid-out graph in
 * place of writing its files, for a program that draws every chart of the gallery its own way; they pass its
 * answer on. */
extern int (*gallery_writer)(GraphPtr graph, const char* name);

/* Frees the graph and stops the library; passes `status` on. */
int gallery_finish(GraphPtr graph, int status);

#endif
