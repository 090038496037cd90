/*
 * Sets the gallery's look by writing attributes one at a time, all of them through the small set
 * helpers, which end in SetGraphAttr. house_style lays down the base for a chart; the functions
 * for lines, 3D charts and a second axis each add their own attributes and do not call it. Palette
 * colours are picked by series index, so a series has the same colour in bars and in lines. The
 * only state shared here is constant: the palette and the axis colour.
 */
#include "house_style.h"

const uint16_t kHousePalette[HOUSE_PALETTE_SIZE][3] = {
    {0x3B3B, 0x6E6E, 0xA5A5}, /* slate blue */
    {0xE3E3, 0x9B9B, 0x3232}, /* amber */
    {0x5E5E, 0x9E9E, 0x6E6E}, /* sage */
    {0xC4C4, 0x5050, 0x4A4A}, /* brick */
    {0x8080, 0x6464, 0xA2A2}, /* plum */
    {0x3E3E, 0x9B9B, 0xA8A8}, /* teal */
    {0x9A9A, 0x9A9A, 0x3C3C}, /* olive */
    {0x7F7F, 0x7F7F, 0x7F7F}, /* grey */
};

/* At the gallery's page size, 55 virtual units are one pixel. */
enum { ONE_PIXEL = 55 };

/* The value is untyped, so the caller must pass the type that the code takes: a word, a signed
   number or an array of three or four words. */
static void set(GraphPtr graph, uint16_t object, int16_t series, uint16_t code, void* value) {
  SetGraphAttr(graph, 1, object, series, -3, code, value);
}

/* The parameter itself gives the word an address, so callers can pass literals. */
static void set_word(GraphPtr graph, uint16_t object, uint16_t code, uint16_t word) {
  set(graph, object, -3, code, &word);
}

/* The colour is copied because set takes a non-const pointer and the callers' colours are const.
   The width is in virtual units, hence the multiples of ONE_PIXEL. */
static void set_line(GraphPtr graph, uint16_t object, int16_t series, const uint16_t rgb[3], uint16_t width) {
  uint16_t color[3] = {rgb[0], rgb[1], rgb[2]};
  set(graph, object, series, KX_ATTR_LINE_COLOR, color);
  set(graph, object, series, KX_ATTR_LINE_WIDTH, &width);
}

/* Any nonzero value of shown is stored as 1. */
void house_show(GraphPtr graph, uint16_t code, int shown) {
  set_word(graph, KX_OBJ_BACKGROUND, code, shown ? 1 : 0);
}

/* Shared by the first and second value axes and the category axis, so that their lines match. */
static const uint16_t kAxis[3] = {0x4040, 0x4040, 0x4040};

void house_style_colors(GraphPtr graph, int seriesCount) {
  for (int s = 0; s < seriesCount; ++s) {
    /* Wraps after eight series: series 8 takes entry 0, slate blue, again. */
    const uint16_t* rgb = kHousePalette[s % HOUSE_PALETTE_SIZE];
    /* The attribute names its series in the first word of the value, not in the series argument,
       which stays at -3. */
    uint16_t color[4] = {(uint16_t)s, rgb[0], rgb[1], rgb[2]};
    set(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_SERIES_COLOR, color);
  }
}

void house_style(GraphPtr graph, int seriesCount) {
  static const uint16_t kGrid[3] = {0xDCDC, 0xDCDC, 0xDCDC};
  /* A new graph paints no page: only the bitmap device's canvas starts white. */
  uint16_t white[3] = {0xFFFF, 0xFFFF, 0xFFFF};
  set(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_AREA_COLOR, white);
  house_style_colors(graph, seriesCount);
  set_word(graph, KX_OBJ_BACKGROUND, KX_ATTR_GROUP_GAP, 40);
  set_line(graph, KX_OBJ_Y1_MAJOR_GRID, -3, kGrid, ONE_PIXEL);
  set_line(graph, KX_OBJ_Y1_AXIS_LINE, -3, kAxis, ONE_PIXEL);
  set_line(graph, KX_OBJ_CATEGORY_AXIS_LINE, -3, kAxis, ONE_PIXEL);
  set_word(graph, KX_OBJ_BACKGROUND, KX_ATTR_AUTOFIT_ALL, 0);
  house_show(graph, KX_ATTR_SUBTITLE_SHOWN, 0);
  house_show(graph, KX_ATTR_FOOTNOTE_SHOWN, 0);
  house_show(graph, KX_ATTR_X_TITLE_SHOWN, 0);
  house_show(graph, KX_ATTR_Y1_TITLE_SHOWN, 0);
}

void house_style_second_axis(GraphPtr graph) {
  set_line(graph, KX_OBJ_Y2_AXIS_LINE, -3, kAxis, ONE_PIXEL);
  set_word(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y2_DESCENDING, 0);
  set_word(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y2_SIDE, 1);
}

void house_style_lines(GraphPtr graph, int seriesCount) {
  /* In virtual units, a little under six pixels at 55 a pixel. */
  int16_t markerSize = 320;
  set(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_MARKER_SIZE, &markerSize);
  for (int s = 0; s < seriesCount; ++s)
    set_line(graph, KX_OBJ_SERIES_LINE, (int16_t)s, kHousePalette[s % HOUSE_PALETTE_SIZE], 3 * ONE_PIXEL);
}

void house_style_3d(GraphPtr graph, int16_t riserPercent) {
  static const uint16_t kWall[3] = {0xF4F4, 0xF4F4, 0xF0F0};
  static const uint16_t kGrid[3] = {0xC8C8, 0xC8C8, 0xC8C8};
  static const uint16_t kGridObjects[] = {KX_OBJ_WALL3D_X_GRID, KX_OBJ_WALL3D_Y_GRID, KX_OBJ_WALL3D_Z_GRID};
  uint16_t wall[3] = {kWall[0], kWall[1], kWall[2]};
  set(graph, KX_OBJ_WALL3D_FLOOR, -3, KX_ATTR_AREA_COLOR, wall);
  for (int i = 0; i < 3; ++i) set_line(graph, kGridObjects[i], -3, kGrid, ONE_PIXEL);
  /* Zero leaves the riser size as the graph has it; another value is applied alike in all three
     directions. */
  if (riserPercent != 0) {
    int16_t size[3] = {riserPercent, riserPercent, riserPercent};
    set(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_RISER3D_SIZE, size);
  }
}
