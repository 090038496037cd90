/* Trend lines: weekly orders of a shop, with the linear trend and its formula, a moving average of four
 * weeks and the mean. */
#include "../gallery.h"
#include "../house_style.h"

static const char* const kSeries[] = {"Orders"};
static const char* const kWeeks[] = {"W1", "W2",  "W3",  "W4",  "W5",  "W6",  "W7",  "W8",
                                     "W9", "W10", "W11", "W12", "W13", "W14", "W15", "W16"};
static const double kOrders[][GALLERY_MAX_GROUPS] = {
    {118, 131, 124, 142, 151, 139, 160, 171, 158, 176, 189, 181, 197, 204, 193, 215},
};

static void set_series(GraphPtr graph, uint16_t code, uint16_t value) {
  SetGraphAttr(graph, 1, KX_OBJ_DATA_ITEM, 0, -3, code, &value);
}

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Weekly orders", 1, 16, kSeries, kWeeks, kOrders};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_lines(graph, sheet.seriesCount);
  uint16_t period = 4;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_MOVING_AVERAGE_PERIOD, &period);
  set_series(graph, KX_ATTR_TREND_LINEAR, 1);
  set_series(graph, KX_ATTR_TREND_SHOW_FORMULA, 1);
  set_series(graph, KX_ATTR_TREND_SHOW_CORRELATION, 1);
  set_series(graph, KX_ATTR_SERIES_FORMAT_CODE, 4);
  set_series(graph, KX_ATTR_SERIES_MOVING_AVERAGE, 1);
  set_series(graph, KX_ATTR_SERIES_MEAN_LINE, 1);
  /* The trend and statistic lines of a series share one look: two pixels wide, in the series' colour. */
  uint16_t width = 110;
  SetGraphAttr(graph, 1, KX_OBJ_TREND_LINEAR, 0, -3, KX_ATTR_LINE_WIDTH, &width);
  return gallery_finish(graph, gallery_write(graph, "trend-lines", argc, argv));
}
