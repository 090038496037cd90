/* Spectral map: the load of four machines over eight shifts, in five bands from green to red. */
#include "../gallery.h"

static const char* const kMachines[] = {"Press", "Lathe", "Mill", "Saw"};
static const char* const kShifts[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Mon"};
static const double kLoad[][GALLERY_MAX_GROUPS] = {
    {12, 35, 58, 77, 91, 64, 40, 18},
    {45, 52, 61, 70, 66, 48, 30, 22},
    {88, 95, 72, 50, 33, 27, 15, 9},
    {20, 41, 63, 84, 97, 79, 55, 31},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Machine load (%)", 4, 8, kMachines, kShifts, kLoad};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_SPECTRAL);
  if (!graph) return gallery_finish(NULL, 1);
  int16_t bands = 5;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_COLOR_COUNT, &bands);
  RangeValue range = {1, {0, 0, 0}, 0.0, 100.0};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_Y1_RANGE, &range);
  /* A ramp from green towards red over the five bands. */
  static const uint16_t kFrom[3] = {0x2E2E, 0x9C9C, 0x4A4A}, kTo[3] = {0xE0E0, 0x2020, 0x2020};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_COLOR_RAMP_START, (void*)kFrom);
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_COLOR_RAMP_END, (void*)kTo);
  uint16_t apply = 0;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_COLOR_RAMP_APPLY, &apply);
  uint16_t labels = 1;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_DATA_LABEL_FLAGS, &labels);
  return gallery_finish(graph, gallery_write(graph, "spectral", argc, argv));
}
