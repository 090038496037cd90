/* A city library service's loans in 2026 by format at four service points, a ring each whose radius goes with
 * its year's total, so that the mobile service's ring of a tenth of the central library's loans stands small
 * beside it: each format's share on its slice and the year's loans in the hole. The mobile service lends no
 * e-books through its own counter, an empty cell, and its DVDs are a sliver of 0.4%. For a screen, a report
 * and a poster. Writes library_loans.png, and library_loans_1600x1200, _800x600 and _320x240 on each device,
 * on a white page and on a clear one. */
#include "pages.h"

enum { kFormats = 6, kBranches = 4 };
static const char* const kFormatNames[kFormats] = {"Adult fiction",    "Adult non-fiction",
                                                   "Children's books", "Audiobooks on disc",
                                                   "DVDs and Blu-ray", "E-books and e-audio"};
static const char* const kBranchNames[kBranches] = {
    "Central Library, Market Square", "Northfield community hub branch", "Riverside children's library",
    "Mobile library and home delivery"};
/* loans: a series (row) a format, a group (column) a branch */
static const double kLoans[kFormats * kBranches] = {
    184210, 61480, 12940, 21750, /* adult fiction */
    96320,  22910, 6120,  5830,  /* adult non-fiction */
    121450, 58730, 74210, 3940,  /* children's books */
    18640,  7210,  1980,  3120,  /* audiobooks on disc */
    9870,   3050,  2460,  146,   /* DVDs */
    142900, 38420, 9310,  0};    /* e-books, none through the mobile counter */
static const RGB16 kColors[kFormats] = {{0x3B3B, 0x6E6E, 0xA5A5}, {0x7F7F, 0xA6A6, 0xCDCD},
                                        {0xE3E3, 0x9B9B, 0x3232}, {0x5E5E, 0x9E9E, 0x6E6E},
                                        {0xC4C4, 0x5050, 0x4A4A}, {0x8080, 0x6464, 0xA2A2}};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Library loans by format and service point, 2026", kFormats, kBranches, kLoans,
                               kFormatNames, kBranchNames, KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES);
  if (!graph) return 1;
  for (int16_t f = 0; f < kFormats; ++f) {
    const SeriesColorValue color = {f, kColors[f].red, kColors[f].green, kColors[f].blue};
    guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color);
  }
  /* The mobile service has no e-book counter: an empty cell, not a count of 0. */
  int failed = _SetGraphRowColData(graph, 5, 3, NULL) != 1;
  /* Flat rings of white shares, the year's loans in the hole in groups of three. */
  const int16_t total = 1;
  const AdvFormatStruct grouped = guide_number_format(0, 3);
  failed |= guide_ring_shares(graph);
  /* The small rings set their shares beside the ring, on the page, where white would not read: dark ones. */
  const RGB16 dark = {0x2020, 0x2020, 0x2020};
  failed |= guide_set(graph, KX_OBJ_PIE_VALUE_LABEL, KX_ALL, KX_ATTR_FONT_COLOR, &dark) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_TOTAL_SHOWN, &total) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_TOTAL_FORMAT, &grouped) != 1;
  /* PDE_PIE lays the grid of rings out for the page. */
  const uint32_t flags = 0x807F7F | PDE_PIE;
  return failed | pages_finish_with(graph, "library_loans", flags);
}
