/* Box plot: the spread of delivery times at four depots. The host works out the minimum, the quartiles and
 * the maximum of each depot and sends them as series 0 to 4; the table under the plot counts the values. */
#include "../gallery.h"
#include "../house_style.h"

static const char* const kParts[] = {"Minimum", "First quartile", "Median", "Third quartile", "Maximum"};
static const char* const kDepots[] = {"North", "South", "East", "West"};
static const double kHinges[][GALLERY_MAX_GROUPS] = {
    {12, 18, 9, 15}, {20, 26, 16, 22}, {26, 31, 21, 27}, {33, 38, 27, 35}, {47, 52, 39, 49},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Delivery time (hours)", 5, 4, kParts, kDepots, kHinges};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_BOX_PLOT);
  if (!graph) return gallery_finish(NULL, 1);
  RangeValue hours = {1, {0, 0, 0}, 0.0, 60.0};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_Y1_RANGE, &hours);
  uint16_t style = 2;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_BOX_PLOT_HINGE_STYLE, &style);
  uint16_t dark[3] = {12000, 12000, 12000}, width = 30;
  for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP; ++object) {
    SetGraphAttr(graph, 1, object, -3, -3, KX_ATTR_LINE_COLOR, dark);
    SetGraphAttr(graph, 1, object, -3, -3, KX_ATTR_LINE_WIDTH, &width);
  }
  /* The table of counts stands under the plot: raise the frame's bottom to make room for it. */
  if (gallery_lay_out(graph)) return gallery_finish(graph, 1);
  Box frame;
  GetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame);
  frame.bottom = (int16_t)(frame.bottom + (frame.top - frame.bottom) / 4);
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame);
  return gallery_finish(graph, gallery_write_laid_out(graph, "box-plot", argc, argv));
}
