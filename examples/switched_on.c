/*
 * Loads a chart with extra features so that much of the drawing code is exercised at once.
 * switched_on sets curves and pie tilt, then hashes the chart's name to choose a fill for each of
 * three series, and last adds a row of annotations. The choice depends on the name alone, so the
 * same chart gets the same fills on each run and each device. The picture fill draws on one static
 * BMP that is built at first use. gauge_look stands apart and steps through a table of gauge
 * styles.
 */
#include "switched_on.h"

#include <string.h>

static void set(GraphPtr graph, uint16_t object, int16_t series, uint16_t code, const void* value) {
  SetGraphAttr(graph, 1, object, series, -3, code, (void*)value);
}

/* Unsigned arithmetic wraps on overflow, so long names are fine. "ab" gives 97 * 31 + 98 = 3105,
   and an empty name gives 0. */
static unsigned name_hash(const char* name) {
  unsigned h = 0;
  for (; *name; ++name) h = h * 31u + (unsigned char)*name;
  return h;
}

/* A picture of four by four pixels in four colours, as a 24-bit BMP file, bottom row first. */
enum { PICTURE_SIDE = 4, PICTURE_ROW = PICTURE_SIDE * 3, PICTURE_BYTES = 54 + PICTURE_SIDE * PICTURE_ROW };
static unsigned char gPicture[PICTURE_BYTES];

/* Writes the lowest byte first, as BMP headers need, whatever the host's byte order: 102 becomes
   102, 0, 0, 0. */
static void put32(unsigned char* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = (unsigned char)(value >> (8 * i));
}

static const unsigned char* picture(void) {
  /* The first byte doubles as the built flag: it is zero until the 'B' is written. */
  if (gPicture[0]) return gPicture;
  memset(gPicture, 0, sizeof gPicture);
  gPicture[0] = 'B';
  gPicture[1] = 'M';
  put32(gPicture + 2, PICTURE_BYTES);
  /* The pixels start at byte 54, after a file header of 14 bytes and an info header of 40. A row
     of 12 bytes is already a multiple of four, so it needs no padding. */
  put32(gPicture + 10, 54);
  put32(gPicture + 14, 40);
  put32(gPicture + 18, PICTURE_SIDE);
  put32(gPicture + 22, PICTURE_SIDE);
  gPicture[26] = 1;
  gPicture[28] = 24;
  put32(gPicture + 34, PICTURE_SIDE * PICTURE_ROW);
  /* Channels are in BMP order: blue, green, red. Rows run upwards, so entries 0 and 1 are the
     bottom left and right quarters, 2 and 3 the top ones. */
  static const unsigned char quarters[4][3] = {{200, 60, 30}, {40, 160, 60}, {30, 90, 210}, {20, 200, 230}};
  for (int y = 0; y < PICTURE_SIDE; ++y)
    for (int x = 0; x < PICTURE_SIDE; ++x)
      memcpy(gPicture + 54 + y * PICTURE_ROW + x * 3, quarters[(y >= 2) * 2 + (x >= 2)], 3);
  return gPicture;
}

enum { FILL_KINDS = 9 };

/* Fill kind 0 solid, 1 to 6 the preset gradients, 7 a pattern, 8 a picture. */
static void fill(GraphPtr graph, int16_t series, int kind) {
  if (kind == 0) return;
  if (kind == 7) {
    const int16_t hatch = 5;
    set(graph, KX_OBJ_DATA_ITEM, series, KX_ATTR_AREA_PATTERN, &hatch);
    return;
  }
  EffectDescriptor effect;
  memset(&effect, 0, sizeof effect);
  if (kind == 8) {
    effect.kind = KX_EFFECT_PICTURE;
    /* The bytes stand in for the named file's. */
    strcpy(effect.settings.picture.name, "switched-on.bmp");
    /* The effect holds a pointer to the static buffer, which outlives this call, unlike the
       descriptor itself. */
    effect.settings.picture.data = (void*)picture();
    effect.settings.picture.size = PICTURE_BYTES;
  } else {
    effect.kind = KX_EFFECT_PRESET_GRADIENT;
    effect.settings.preset.from = (RGB16){0x3B3B, 0x6E6E, 0xA5A5};
    effect.settings.preset.to = (RGB16){0xF0F0, 0xE0E0, 0x9090};
    /* Only kinds 1 to 6 get here, and they serve directly as the preset's direction. */
    effect.settings.preset.direction = (int16_t)kind;
  }
  set(graph, KX_OBJ_DATA_ITEM, series, KX_ATTR_AREA_EFFECT, &effect);
}

/* One text annotation of each kind along the top of the page, in virtual units. */
static void annotate(GraphPtr graph) {
  /* The 0 entry stands for a note that gets no kind attribute and stays as it was created. */
  static const uint16_t kinds[] = {0,
                                   KX_ATTR_ANNOTATION_AS_PLAIN_TEXT,
                                   KX_ATTR_ANNOTATION_AS_BALLOON,
                                   KX_ATTR_ANNOTATION_AS_BULLET_LIST,
                                   KX_ATTR_ANNOTATION_AS_DOUBLE_BOX,
                                   KX_ATTR_ANNOTATION_AS_3D_BOX};
  for (int i = 0; i < (int)(sizeof kinds / sizeof kinds[0]); ++i) {
    /* Boxes are 4600 wide and start 5200 apart, which leaves gaps of 600. The sixth runs from
       10500 to 15100. */
    const int32_t left = -15500 + i * 5200;
    const Rect box = {left, 14500, left + 4600, 11000};
    anode* note = NewTextAnode(graph, &box, "Noted/Kept");
    if (!note) continue;
    /* On the annotation layer, the note's ID goes where a chart attribute has its series. */
    const int16_t id = (int16_t)AnodeHdl2ID(note);
    const int16_t size = 700; /* virtual units: about ten points on the gallery's page */
    SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, id, -3, KX_ATTR_FONT_SIZE,
                 (void*)&size);
    const uint16_t on = 1;
    if (kinds[i])
      SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, id, -3, kinds[i], (void*)&on);
  }
}

void switched_on(GraphPtr graph, const char* name) {
  const uint16_t on = 1;
  set(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_SMOOTH_CURVES, &on);
  set(graph, KX_OBJ_DATA_ITEM, 0, KX_ATTR_SERIES_CONNECTED_LINE, &on);
  set(graph, KX_OBJ_DATA_ITEM, 0, KX_ATTR_SERIES_CURVED, &on);
  const int16_t tilt = 30;
  set(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_PIE_TILT, &tilt);
  const unsigned h = name_hash(name);
  /* Neighbouring series get neighbouring kinds, wrapping after 8: a hash of 3105 is 0 modulo 9, so
     the series get kinds 0, 1 and 2. */
  for (int16_t s = 0; s < 3; ++s) fill(graph, s, (int)((h + (unsigned)s) % FILL_KINDS));
  annotate(graph);
}

int gauge_look(GraphPtr graph, int index) {
  /* The classic dial; the bar gauge's bar, slider and thermometer; the shaded dial's seven needles. */
  static const int16_t looks[][2] = {{1, 1}, {5, 0}, {5, 101}, {5, 102}, {6, 1}, {6, 2},
                                     {6, 3}, {6, 4}, {6, 5},   {6, 6},   {6, 7}};
  /* An index outside the eleven looks leaves the graph untouched, and the 0 ends the caller's
     loop. */
  if (index < 0 || index >= (int)(sizeof looks / sizeof looks[0])) return 0;
  set(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_GAUGE_STYLE, &looks[index][0]);
  set(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_GAUGE_NEEDLE_STYLE, &looks[index][1]);
  return 1;
}
