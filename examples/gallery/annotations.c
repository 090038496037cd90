/* Annotations on a bar chart: a note in a box, and an arrow from it to the bar that it speaks of. */
#include "../gallery.h"

/* An annotation's looks are addressed by its object, with its id as the series. */
static void set(GraphPtr graph, uint16_t object, uint16_t id, uint16_t code, void* value) {
  SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, object, (int16_t)id, -3, code, value);
}

/* Where the laid-out chart draws a bar, in virtual units (y upwards). */
static int bar_bounds(GraphPtr graph, int16_t series, int16_t group, Rect* bounds) {
  DrawEnv* device = ZR_DryRunTheGraph(graph, 1, 0, 0, gallery_width, gallery_height);
  if (!device) return 0;
  DetNodeRef ref = {0};
  int found = GetDetNode(graph, KX_OBJ_BAR, series, group, 0, &ref) == 1;
  if (found) {
    *bounds = LockDetNodeRef(&ref)->bounds;
    UnlockDetNodeRef(&ref);
  }
  kx_FreeDevice(device);
  return found;
}

static int annotate(GraphPtr graph) {
  Rect bar;
  if (!bar_bounds(graph, 0, 3, &bar)) return 0;
  const int32_t tipX = (bar.left + bar.right) / 2, tipY = bar.top + 150;

  const Rect noteBox = {tipX - 9400, tipY + 300, tipX - 3000, tipY - 500};
  anode* note = NewTextAnode(graph, &noteBox, "Best quarter so far: 58.3");
  if (!note) return 0;
  const uint16_t noteId = AnodeHdl2ID(note);
  uint16_t ink[3] = {0x4040, 0x4040, 0x4040};
  set(graph, KX_OBJ_ANNOTATION_TEXT_BOX, noteId, KX_ATTR_FONT_COLOR, ink);
  int16_t tenPoints = 730; /* virtual units: 10 points at the gallery's page size */
  set(graph, KX_OBJ_ANNOTATION_TEXT_BOX, noteId, KX_ATTR_FONT_SIZE, &tenPoints);

  const Point tail = {noteBox.right + 200, noteBox.top - 250};
  const Point tip = {tipX - 250, tipY};
  const uint16_t arrow = CreateAnode(graph, KX_OBJ_ANNOTATION_ARROW, NULL, NULL, NULL, NULL, tail, tip);
  if (!arrow) return 0;
  uint16_t amber[3] = {0xE3E3, 0x9B9B, 0x3232};
  set(graph, KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_AREA_COLOR, amber);
  set(graph, KX_OBJ_ANNOTATION_ARROW, arrow, KX_ATTR_LINE_COLOR, amber);
  return 1;
}

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kRevenueByRegion, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return gallery_finish(NULL, 1);
  if (gallery_lay_out(graph) || !annotate(graph)) return gallery_finish(graph, 1);
  return gallery_finish(graph, gallery_write(graph, "annotations", argc, argv));
}
