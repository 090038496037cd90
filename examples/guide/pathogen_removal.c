/* Microbes counted at each stage of a drinking water works in a storm week, from 2.4 million E. coli in the
 * raw river water to none at the tap, as lines on a logarithmic value axis fixed at nine decades, at the
 * sizes of a report. Writes pathogen_removal.png, and pathogen_removal_1600x1200, pathogen_removal_800x600
 * and pathogen_removal_320x240 on each device. */
#include "sizes.h"

enum { kOrganisms = 3, kStages = 8 };

static const char* const kOrganismNames[kOrganisms] = {
    "E. coli (per 100 mL)", "Clostridium spores (per 100 mL)", "Cryptosporidium oocysts (per 10 L)"};
static const char* const kStageNames[kStages] = {
    "Raw river intake",       "After coagulation",     "After sand filtration", "After ozonation",
    "After activated carbon", "After UV disinfection", "After chlorination",    "Customer tap, zone 4"};
/* The means of the week's samples. E. coli at the intake, 2.4 million after the storm, stands above the
 * axis's top; none were found after chlorination, a count of 0 that a logarithmic axis has no place for.
 * The spores shrug off ozone, UV light and chlorine; the oocysts are counted as infectious ones after UV. */
static const double kCounts[kOrganisms * kStages] = {
    2.4e6, 3.1e4, 850, 2.6,  1.9,  0.004,  0.0,    0.0,    /* E. coli */
    1.2e4, 2.2e3, 95,  41,   38,   36,     31,     28,     /* Clostridium perfringens spores */
    310,   42,    0.9, 0.35, 0.31, 0.0021, 0.0019, 0.0018, /* Cryptosporidium */
};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_chart("Microbes through the treatment works, storm week of 13 October 2025", kOrganisms, kStages,
                  kCounts, kOrganismNames, kStageNames, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  guide_series_lines(graph, kOrganisms);
  const SeriesWordValue lineAndMarkers = {-11, 3};
  const int16_t markerSize = 220;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  /* The word is set after the change of type. The range is the lab's reporting range, a thousandth to a
   * million; the intake's count beyond it is drawn where it falls, cut at the plot's top. */
  const uint16_t logarithmic = 1, clipped = 2, grouped = 5;
  const RangeValue reported = {1, {0, 0, 0}, 0.001, 1e6};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &reported) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  /* Code 5 groups the thousands ("1,000,000") and the decades below 1 keep their decimals ("0.001"). */
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  guide_log_minor_lines(graph);
  sizes_axis_titles(graph, "Treatment stage", "Count (log scale)");
  failed |= guide_write(graph, "pathogen_removal.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "pathogen_removal", 1600, 1200);
  return failed | sizes_finish(graph, "pathogen_removal", 0);
}
