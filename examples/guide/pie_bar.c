/* A pie-bar: a pie of a year's electricity use by kind, with the appliances broken out by room in the bar.
 * Writes pie_bar.png. */
#include "guide.h"

/* A table with its totals: a row (series) a kind of use, a column (group) a room. The pie is the last column,
 * the whole house, without the last row; the bar splits the detached slice, appliances, into its own row's
 * values in the other columns, room by room. The last row holds each column's total and is not drawn. */
static const char* const kKinds[] = {"Heating", "Hot water", "Appliances", "Lighting", "Total"};
static const char* const kRooms[] = {"Kitchen", "Living room", "Office", "Whole house"};
static const double kKilowattHours[5 * 4] = {
    900,  2400, 700,  4000, /* Heating */
    600,  0,    0,    600,  /* Hot water */
    1300, 450,  350,  2100, /* Appliances: the bar's three segments, and the slice */
    120,  180,  100,  400,  /* Lighting */
    2920, 3030, 1150, 7100, /* Total */
};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_chart("Electricity, kWh a year", 5, 4, kKilowattHours, kKinds, kRooms, KX_VARIANT_PIE_BAR);
  if (!graph) return 1;
  const int16_t flat = 0;
  const SeriesWordValue appliances = {2, 10}, valueAndName = {-11, 3};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_DEPTH, &flat);
  guide_set(graph, KX_OBJ_PIE_SLICE, 2, KX_ATTR_SLICE_DETACHMENT, &appliances);
  guide_set(graph, KX_OBJ_PIE_SLICE, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS, &valueAndName);
  /* The bar's segments take the looks that follow the sheet's five series: make them, and colour them. */
  static const RGB16 kRoomColors[3] = {
      {0x8C8C, 0x5656, 0x4B4B}, {0xE3E3, 0x7777, 0xC2C2}, {0x7F7F, 0x7F7F, 0x7F7F}};
  CreateRisers(graph, 5 + 3);
  for (int16_t room = 0; room < 3; ++room) {
    const RGB16 c = kRoomColors[room];
    const SeriesColorValue color = {(int16_t)(5 + room), c.red, c.green, c.blue};
    guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color);
  }
  /* The legend names the slices only: label each segment with its room and its own value (without 4 a
   * segment would show the running sum), and draw the lines from the slice to the bar. */
  const uint16_t nameAndOwnValue = 1 | 2 | 4, width = 50;
  const RGB16 grey = {0x6060, 0x6060, 0x6060};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &nameAndOwnValue);
  guide_set(graph, KX_OBJ_SPLIT_DIVIDER, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
  guide_set(graph, KX_OBJ_SPLIT_DIVIDER, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  return guide_finish(graph, "pie_bar.png", 0);
}
