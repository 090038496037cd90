/* Monthly downloads of four open-source packages over 2025, from a niche plotting add-on with a few dozen to
 * a core library past two million, as lines on a logarithmic value axis fixed at five decades, with a month
 * that the mirror's logs lost, at the sizes of a report. Writes package_downloads.png, and
 * package_downloads_1600x1200, package_downloads_800x600 and package_downloads_320x240 on each device. */
#include "sizes.h"

enum { kPackages = 4, kMonths = 12 };

static const char* const kPackageNames[kPackages] = {"corestream (core library)", "corestream-http",
                                                     "geo-tiles plug-in", "sparkplot add-on"};
/* The core library passes a million in August and two million in November, above the axis's top: its
 * line is cut at the plot's edge. The mirror lost its logs for August, so the plug-in's August is an empty
 * cell. */
static const double kDownloads[kPackages * kMonths] = {
    612000, 655000, 731000, 802000, 866000, 944000, 988000, 1052000, 1210000, 1480000, 2140000, 1890000,
    48200,  51900,  57400,  60100,  66800,  71200,  69400,  73800,   80900,   92600,   104500,  98700,
    1240,   1315,   1480,   1622,   1790,   2240,   2905,   0,       4120,    5380,    6925,    7410,
    38,     44,     41,     57,     73,     96,     88,     112,     131,     164,     208,     251,
};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Monthly downloads from the package mirror, 2025", kPackages, kMonths,
                               kDownloads, kPackageNames, kGuideMonths, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  guide_series_lines(graph, kPackages);
  const SeriesWordValue lineAndMarkers = {-11, 3};
  const int16_t markerSize = 200;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  failed |= _SetGraphRowColData(graph, 2, 7, NULL) != 1; /* August's logs were lost */
  /* The word comes after the change of type. The range of 10 to a million keeps the small packages' scale;
   * off-scale mode 2 draws November's 2.14 million where it falls, cut at the top. */
  const uint16_t logarithmic = 1, clipped = 2, grouped = 5;
  const RangeValue decades = {1, {0, 0, 0}, 10.0, 1e6};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &decades) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  guide_log_minor_lines(graph);
  sizes_axis_titles(graph, "Month of 2025", "Downloads (log scale)");
  failed |= guide_write(graph, "package_downloads.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "package_downloads", 1600, 1200);
  return failed | sizes_finish(graph, "package_downloads", 0);
}
