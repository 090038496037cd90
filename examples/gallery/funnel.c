/* Funnel: how many visitors of a web shop reach each step of an order. */
#include "../gallery.h"
#include "../house_style.h"

/* The step counts become a funnel graph, whose shape and labels are set through the pie attributes
   before it is written. */
static const char* const kSteps[] = {"Visits", "Product page", "Basket", "Checkout", "Order"};
static const char* const kWeek[] = {"Week 18"};
/* Each step is a series with a single group, hence the braces round each number and the counts 5
   and 1 in main. The last step keeps 1250 of 12000 visits, about 10 percent. */
static const double kVisitors[][GALLERY_MAX_GROUPS] = {{12000}, {7400}, {3100}, {1900}, {1250}};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Order funnel", 5, 1, kSteps, kWeek, kVisitors};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_FUNNEL);
  if (!graph) return gallery_finish(NULL, 1);
  /* The funnel variant takes its rim and neck from the pie's tilt and start angle. */
  int16_t rim = 10, neck = 200;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_TILT, &rim);
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_START_ANGLE, &neck);
  int16_t beside = 4;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_VALUE_PLACEMENT, &beside);
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_NAME_PLACEMENT, &beside);
  SeriesWordValue labels = {-11, 3};
  SetGraphAttr(graph, 1, KX_OBJ_PIE_SLICE, -3, -3, KX_ATTR_SLICE_LABEL_FLAGS, &labels);
  return gallery_finish(graph, gallery_write(graph, "funnel", argc, argv));
}
