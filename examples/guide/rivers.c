/* The ten longest rivers of the world as bars on their side, longest at the top, each with its length.
 * Writes rivers.png. */
#include "guide.h"

/* Lengths in kilometres as the usual tables give them; a river's length depends on where its source is
 * taken to be, so other tables differ by a few per cent. */
static const char* const kRivers[10] = {"Nile",    "Amazon",       "Yangtze",   "Mississippi-Missouri",
                                        "Yenisei", "Yellow River", "Ob-Irtysh", "Parana",
                                        "Congo",   "Amur"};
static const double kLengths[10] = {6650, 6400, 6300, 6275, 5539, 5464, 5410, 4880, 4700, 4444};

int main(void) {
  if (!guide_start()) return 1;
  /* One series, a group a river: the first group stands at the top of a horizontal chart. */
  static const char* const kSeries[] = {"Length"};
  GraphPtr graph = guide_chart("The ten longest rivers", 1, 10, kLengths, kSeries, kRivers,
                               KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE);
  if (!graph) return 1;

  /* Each bar shows its value (data label bit 1) with thousands separators (code 5), as the axis does. */
  const uint16_t values = 1, separators = 5;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &separators);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &separators);

  /* The value axis of a horizontal chart is still Y1, along the bottom: its title is the Y1 title. A single
   * series needs no legend. */
  const uint16_t shown = 1, off = 0;
  SetGraphY1AxisTitle(graph, "Length (km)");
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &off);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &off);

  /* The layout places the data labels (PDE_DATA_LABELS), inside the end of each bar; a placement of the
   * host's own is set after it: 4 puts each length beyond the end of its bar, on the page. */
  KxResult result = ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  const int16_t beyondTheEnd = 4;
  if (result == E00_OK &&
      guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_DATA_LABEL_PLACEMENT, &beyondTheEnd) != 1)
    result = E00_INVALID_PARAMETER;
  if (result == E00_OK) result = ExportPNG_24_AA(graph, "rivers.png", 640, 480, 0, NULL, 1);
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return result == E00_OK ? 0 : 1;
}
