/* Spectral map: the load of four machines over eight shifts, in five bands from green to red. */
#include "../gallery.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kMachineLoad, KX_VARIANT_SPECTRAL);
  if (!graph) return gallery_finish(NULL, 1);
  int16_t bands = 5;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_COLOR_COUNT, &bands);
  RangeValue range = {1, {0, 0, 0}, 0.0, 100.0};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_Y1_RANGE, &range);
  /* A ramp from green towards red over the five bands, light enough for the black values on the cells. */
  static const uint16_t kFrom[3] = {0x5A5A, 0xB8B8, 0x6A6A}, kTo[3] = {0xF0F0, 0x5050, 0x4040};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_COLOR_RAMP_START, (void*)kFrom);
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_COLOR_RAMP_END, (void*)kTo);
  uint16_t apply = 0;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_COLOR_RAMP_APPLY, &apply);
  uint16_t labels = 1;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_DATA_LABEL_FLAGS, &labels);
  return gallery_finish(graph, gallery_write(graph, "spectral", argc, argv));
}
