/* Annotations on a bar chart: a note in a balloon and an arrow to the bar that it speaks of. Writes
 * annotations.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Revenue by region (million EUR)", 3, 4, kGuideRevenue, kGuideRegions,
                               kGuideQuarters, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return 1;

  /* Annotations are placed in virtual units, y upwards: lay the chart out, then find the bars' boxes. */
  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  Rect bars[3];
  const int16_t found[3][2] = {{0, 3}, {2, 0}, {2, 3}}; /* (series, group) of each bar */
  DrawEnv* device = ZR_DryRunTheGraph(graph, 1, 0, 0, 640, 480);
  if (!device) return 1;
  for (int i = 0; i < 3; ++i) {
    DetNodeRef ref;
    memset(&ref, 0, sizeof ref);
    if (GetDetNode(graph, KX_OBJ_BAR, found[i][0], found[i][1], 0, &ref) != 1) return 1;
    bars[i] = LockDetNodeRef(&ref)->bounds;
    UnlockDetNodeRef(&ref);
  }
  kx_FreeDevice(device);

  /* A text box turned into a balloon. Its tail reaches the lower right corner of the rectangle it is given,
   * and its body takes the upper left 65 percent of that rectangle each way: so the corner is the point the
   * tail aims at, here on North's Q4 bar, and the rectangle reaches up and to the left from it. Its fill,
   * outline and font go through the text box's object. */
  const Point aim = {(bars[0].left + bars[0].right) / 2, bars[0].top - 1350};
  const Rect noteBox = {aim.x - 13000, aim.y + 3000, aim.x, aim.y};
  anode* note = NewTextAnode(graph, &noteBox, "Best quarter so far");
  if (!note) return 1;
  const uint16_t noteId = AnodeHdl2ID(note), on = 1;
  const RGB16 paper = {0xFFFF, 0xF4F4, 0xC8C8}, ink = {0x4040, 0x4040, 0x4040};
  /* A font's size is a height in virtual units: 900 of the page's 32,767 are about 13 pixels, ten points, on
   * this 640 x 480 picture. */
  const int16_t textHeight = 900;
  /* An annotation's looks go through the annotation layer, with the annotation's id as the series. */
  const GuideSetting balloon[] = {{KX_ATTR_ANNOTATION_AS_BALLOON, &on},
                                  {KX_ATTR_AREA_COLOR, &paper},
                                  {KX_ATTR_LINE_COLOR, &ink},
                                  {KX_ATTR_FONT_COLOR, &ink},
                                  {KX_ATTR_FONT_SIZE, &textHeight}};
  guide_set_all(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, (int16_t)noteId, balloon,
                GUIDE_COUNT(balloon));

  /* A block arrow from the top of South's Q1 bar to the top of its Q4 bar. */
  const Point tail = {(bars[1].left + bars[1].right) / 2, bars[1].top + 600};
  const Point tip = {(bars[2].left + bars[2].right) / 2, bars[2].top + 600};
  const uint16_t arrow = CreateAnode(graph, KX_OBJ_ANNOTATION_ARROW, NULL, NULL, NULL, NULL, tail, tip);
  if (!arrow) return 1;
  const RGB16 amber = {0xC4C4, 0x5050, 0x4A4A};
  const GuideSetting arrowLook[] = {{KX_ATTR_AREA_COLOR, &amber}, {KX_ATTR_LINE_COLOR, &amber}};
  guide_set_all(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_ARROW, (int16_t)arrow, arrowLook,
                GUIDE_COUNT(arrowLook));
  return guide_finish(graph, "annotations.png", 0);
}
