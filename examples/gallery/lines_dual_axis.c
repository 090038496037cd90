/* Lines on two value axes: visitors of a web shop on the left, its conversion rate on the right. */
#include "../gallery.h"
#include "../house_style.h"

static const char* const kSeries[] = {"Visitors", "Conversion"};
static const char* const kWeeks[] = {"W1", "W2", "W3", "W4", "W5", "W6", "W7", "W8", "W9", "W10"};
static const double kValues[][GALLERY_MAX_GROUPS] = {
    {48, 52, 50, 61, 66, 64, 70, 78, 75, 83},
    {2.1, 2.3, 2.2, 2.6, 2.5, 2.9, 3.1, 3.0, 3.4, 3.3},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Web shop, weekly", 2, 10, kSeries, kWeeks, kValues};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_VERTICAL_LINE_DUAL_AXIS_ABSOLUTE);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_lines(graph, sheet.seriesCount);
  house_style_second_axis(graph);
  /* Each axis says what it measures. */
  SetGraphY1AxisTitle(graph, "Visitors (thousands)");
  SetGraphY2AxisTitle(graph, "Conversion (%)");
  house_show(graph, KX_ATTR_Y1_TITLE_SHOWN, 1);
  house_show(graph, KX_ATTR_Y2_TITLE_SHOWN, 1);
  return gallery_finish(graph, gallery_write(graph, "lines-dual-axis", argc, argv));
}
