/* A report's chart at the sizes it is printed at: a page of 800 x 600 and one of 320 x 240 pixels, each laid
 * out for itself and drawn by the raster device, cairo and SVG. The texts keep their sizes in points on each
 * page; a chart laid out on the other programs' 640 x 480 page and exported at 320 x 240 would draw them at
 * half their pixels. */
#ifndef KX_EXAMPLES_GUIDE_SIZES_H
#define KX_EXAMPLES_GUIDE_SIZES_H

#include <stdio.h>

#include "guide.h"

/* The titles of the groups axis (the X axis of a scatter chart or a histogram) and of the Y1 axis, shown. */
static inline void sizes_axis_titles(GraphPtr graph, const char* groupsTitle, const char* valueTitle) {
  const uint16_t shown = 1;
  SetGraphGroupsTitle(graph, groupsTitle);
  SetGraphY1AxisTitle(graph, valueTitle);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
}

/* Sets an annotation's font size to ten points on a page `height` pixels high. A font size in virtual units
 * is a share of the picture's height, 32,766 units to the whole: ten points, 13.33 pixels at 96 pixels an
 * inch, are about 1,820 units at 240 pixels high and 728 at 600. */
static inline void sizes_note_size(GraphPtr graph, uint16_t note, int height) {
  const int16_t tenPoints = (int16_t)((1333 * 2 * KX_VIRTUAL_MAX / 100 + height / 2) / height);
  SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, (int16_t)note, KX_ALL,
               KX_ATTR_FONT_SIZE, (void*)&tenPoints);
}

/* Lays the graph out with these layout flags for a page of width x height pixels at 96 pixels an inch.
 * Answers 0, or 1 when the layout failed. */
static inline int sizes_lay_out_with(GraphPtr graph, int width, int height, uint32_t flags) {
#ifdef GUIDE_WRITER
  if (guide_writer) return graph == NULL; /* its taker has had the chart from guide_write */
#endif
  if (!graph) return 1;
  /* hundredths of a millimetre: 2,540 an inch, 96 pixels an inch */
  SetGraphDocSize(graph, (width * 2540 + 48) / 96, (height * 2540 + 48) / 96);
  const KxResult result = ZR_PlaceDefaultElements(graph, flags, 0, (uint16_t)width, (uint16_t)height);
  if (result != E00_OK) fprintf(stderr, "laying out for %d x %d: %d\n", width, height, (int)result);
  return result != E00_OK;
}

/* Lays the graph out for a page of width x height pixels at 96 pixels an inch, a true 3D chart seen from the
 * preset view (0 for the default view, as guide_view says). Answers 0, or 1 when the layout failed. */
static inline int sizes_lay_out(GraphPtr graph, int width, int height, int trueDepth, uint16_t preset) {
  if (!graph) return 1;
  return sizes_lay_out_with(graph, width, height, guide_view(graph, trueDepth, preset));
}

/* Writes NAME_WxH.png (raster device), NAME_WxH.cairo.png and NAME_WxH.svg of a graph laid out for that
 * page. Answers 0, or 1 when an export failed. */
static inline int sizes_export(GraphPtr graph, const char* name, int width, int height) {
#ifdef GUIDE_WRITER
  if (guide_writer) return graph == NULL;
#endif
  if (!graph) return 1;
  char path[256];
  snprintf(path, sizeof path, "%s_%dx%d.png", name, width, height);
  KxResult result = ExportPNG_24_AA(graph, path, (uint16_t)width, (uint16_t)height, 0, NULL, 1);
  snprintf(path, sizeof path, "%s_%dx%d.cairo.png", name, width, height);
  if (result == E00_OK) result = guide_export(graph, KX_DEVICE_CAIRO, KX_OUTPUT_PNG, width, height, path);
  snprintf(path, sizeof path, "%s_%dx%d.svg", name, width, height);
  if (result == E00_OK) result = guide_export(graph, KX_DEVICE_SVG, KX_OUTPUT_SVG, width, height, path);
  if (result != E00_OK) fprintf(stderr, "%s at %d x %d: %d\n", name, width, height, (int)result);
  return result != E00_OK;
}

/* The sizes of a report's pages, the larger first. A layout starts from what the one before it left, so that
 * a page laid out after a larger one draws as a graph laid out for it alone, and one laid out after a smaller
 * one may not (turned category labels keep their alignment). A program that calls guide_write first has laid
 * out for 640 x 480 before the 800 x 600 page; one that draws more sizes lays them out from the largest down,
 * as pages.h does. A program draws another size, 1600 x 1200 say, with sizes_lay_out and sizes_export before
 * sizes_finish, as pathogen_removal.c does. */
static const int kSizesPages[2][2] = {{800, 600}, {320, 240}};

/* Writes NAME_WxH.png, NAME_WxH.cairo.png and NAME_WxH.svg for each size, the page set to that size and laid
 * out for it with these layout flags. Answers 0, or 1 when a layout or an export failed. */
static inline int sizes_write_with(GraphPtr graph, const char* name, uint32_t flags) {
  int failed = graph == NULL;
  for (int i = 0; graph && i < 2; ++i) {
    const int width = kSizesPages[i][0], height = kSizesPages[i][1];
    if (sizes_lay_out_with(graph, width, height, flags) || sizes_export(graph, name, width, height))
      failed = 1;
  }
  return failed;
}

/* Makes a balloon at `box` in the pale paper and dark ink of the guide's notes, its text ten points high on a
 * page `height` pixels high. Answers its id, or 0 when it was not made or a look was not taken. */
static inline uint16_t sizes_balloon(GraphPtr graph, const Rect* box, const char* text, int height) {
  anode* balloon = NewTextAnode(graph, box, text);
  if (!balloon) return 0;
  const uint16_t note = AnodeHdl2ID(balloon), on = 1;
  const RGB16 paper = {0xFFFF, 0xF4F4, 0xC8C8}, ink = {0x4040, 0x4040, 0x4040};
  const GuideSetting looks[] = {{KX_ATTR_ANNOTATION_AS_BALLOON, &on},
                                {KX_ATTR_AREA_COLOR, &paper},
                                {KX_ATTR_LINE_COLOR, &ink},
                                {KX_ATTR_FONT_COLOR, &ink}};
  const int taken = guide_set_all(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, (int16_t)note,
                                  looks, GUIDE_COUNT(looks));
  sizes_note_size(graph, note, height);
  return taken ? note : 0;
}

/* Makes a plain text box at `box` framed as a note, its text ten points high on a page `height` pixels high.
 * A plain text box draws its fill and outline as the frame of its font: the frame's shape 1 (a plain
 * rectangle), then the paper's and the ink's colours and opacities, all through the text box's object.
 * Answers its id, or 0 when it was not made or a look was not taken. */
static inline uint16_t sizes_framed_note(GraphPtr graph, const Rect* box, const char* text, RGB16 paper,
                                         RGB16 ink, int height) {
  anode* anote = NewTextAnode(graph, box, text);
  if (!anote) return 0;
  const uint16_t note = AnodeHdl2ID(anote);
  const FontFrameValue plainFrame = {0, 1};
  const uint16_t opaque = 255;
  const GuideSetting framed[] = {{KX_ATTR_FONT_FRAME, &plainFrame}, {KX_ATTR_AREA_COLOR, &paper},
                                 {KX_ATTR_AREA_OPACITY, &opaque},   {KX_ATTR_LINE_COLOR, &ink},
                                 {KX_ATTR_LINE_OPACITY, &opaque},   {KX_ATTR_FONT_COLOR, &ink}};
  const int taken = guide_set_all(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, (int16_t)note,
                                  framed, GUIDE_COUNT(framed));
  sizes_note_size(graph, note, height);
  return taken ? note : 0;
}

/* Finds the box of a data marker and the plot's frame, in virtual units (top above bottom), after a dry run
 * at the page of width x height pixels that the graph is laid out for. A bubble, or a marker of a scatter or
 * line chart, is the series' item, which in a line chart is the group's number from 0. Answers 0, or 1 when
 * the marker was not found. */
static inline int sizes_marker_box(GraphPtr graph, int width, int height, int16_t series, int16_t item,
                                   Rect* marker, Box* frame) {
  DrawEnv* device = ZR_DryRunTheGraph(graph, 1, 0, 0, (uint16_t)width, (uint16_t)height);
  if (!device) return 1;
  DetNodeRef ref;
  memset(&ref, 0, sizeof ref);
  const int found = GetDetNode(graph, KX_OBJ_DATA_MARKER, series, item, 0, &ref) == 1;
  if (found) {
    *marker = LockDetNodeRef(&ref)->bounds;
    UnlockDetNodeRef(&ref);
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, frame);
  }
  kx_FreeDevice(device);
  return !found;
}

/* Finds a note's rectangle on the page of width x height pixels that the graph is laid out for: answers 0 and
 * sets `box`, or 1 when the element that the note points at was not found. */
typedef int (*SizesNoteBox)(GraphPtr graph, int width, int height, Rect* box);

/* Places a note that follows an element on the page of width x height pixels that the graph is laid out for:
 * the rectangle that `noteBox` finds on that page and the font size of ten points at its height. A page
 * narrower than 480 pixels leaves the note out: its plot has no room beside the element for the note's lines,
 * where a balloon would shrink its text to nothing readable; a note left out stays out. Answers 0, or 1 when
 * the note's rectangle was not found or not taken. */
static inline int sizes_follow(GraphPtr graph, uint16_t note, SizesNoteBox noteBox, int width, int height) {
  if (!ID2AnodeHdl(graph, note)) return 0;
  if (width < 480) {
    FreeAnode(graph, ID2AnodeHdl(graph, note));
    return 0;
  }
  Rect box;
  if (noteBox(graph, width, height, &box) != 0) return 1;
  const int failed = SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, (int16_t)note,
                                  KX_ALL, KX_ATTR_ANNOTATION_BOUNDS, &box) != 1;
  sizes_note_size(graph, note, height);
  return failed;
}

#ifdef GUIDE_WRITER
/* Set by the program that takes the charts in place of the PNG (guide_writer) while it holds a chart whose
 * note follows an element: once it has laid the chart out for a page of its own, it places the note for that
 * page as the pages of sizes_write_following have it. Answers as sizes_follow does. */
extern int (*guide_note_follows)(GraphPtr graph, int width, int height);
static uint16_t sizes_followed_note;
static SizesNoteBox sizes_followed_box;
static inline int sizes_follow_handed(GraphPtr graph, int width, int height) {
  return sizes_follow(graph, sizes_followed_note, sizes_followed_box, width, height);
}
#endif

/* Writes the graph at each size with a note that follows an element from page to page: after each page's
 * layout the note is placed on that page as sizes_follow places it. Answers 0, or 1 when a layout, the note's
 * rectangle or an export failed. */
static inline int sizes_write_following(GraphPtr graph, const char* name, uint16_t note,
                                        SizesNoteBox noteBox) {
  int failed = graph == NULL;
  for (int i = 0; graph && i < 2; ++i) {
    const int width = kSizesPages[i][0], height = kSizesPages[i][1];
    failed |= sizes_lay_out(graph, width, height, 0, 0);
    failed |= sizes_follow(graph, note, noteBox, width, height);
    failed |= sizes_export(graph, name, width, height);
  }
  return failed;
}

/* Makes a balloon of `text` in the notes' look at the element that `noteBox` finds on the 640 x 480 page,
 * writes NAME.png there as guide_write does and the graph at each size as sizes_write_following does, the
 * balloon following its element, then frees the graph and stops the library. Answers 0, or 1 when the
 * element was not found, the balloon was not made, or a layout or an export failed. */
static inline int sizes_finish_following(GraphPtr graph, const char* name, const char* text,
                                         SizesNoteBox noteBox) {
  if (!graph) return 1;
  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  Rect box;
  const uint16_t note = noteBox(graph, 640, 480, &box) == 0 ? sizes_balloon(graph, &box, text, 480) : 0;
  int failed = note == 0;
  if (note) {
    char path[256];
    snprintf(path, sizeof path, "%s.png", name);
#ifdef GUIDE_WRITER
    sizes_followed_note = note;
    sizes_followed_box = noteBox;
    guide_note_follows = sizes_follow_handed;
#endif
    failed |= guide_write(graph, path, 0);
#ifdef GUIDE_WRITER
    guide_note_follows = NULL;
#endif
    failed |= sizes_write_following(graph, name, note, noteBox);
  }
  return guide_end(graph, failed);
}

/* Writes NAME_WxH.png, NAME_WxH.cairo.png and NAME_WxH.svg for each size, the page set to that size and laid
 * out for it as sizes_lay_out does. Answers 0, or 1 when a layout or an export failed. */
static inline int sizes_write_in_view(GraphPtr graph, const char* name, int trueDepth, uint16_t preset) {
  int failed = graph == NULL;
  for (int i = 0; graph && i < 2; ++i) {
    const int width = kSizesPages[i][0], height = kSizesPages[i][1];
    if (sizes_lay_out(graph, width, height, trueDepth, preset) || sizes_export(graph, name, width, height))
      failed = 1;
  }
  return failed;
}

/* Writes the graph at each size as sizes_write_in_view does, a true 3D chart in the default view. */
static inline int sizes_write(GraphPtr graph, const char* name, int trueDepth) {
  return sizes_write_in_view(graph, name, trueDepth, 0);
}

/* Writes the graph at each size as sizes_write_in_view does, frees the graph and stops the library. */
static inline int sizes_finish_in_view(GraphPtr graph, const char* name, int trueDepth, uint16_t preset) {
  return guide_end(graph, sizes_write_in_view(graph, name, trueDepth, preset));
}

/* Writes the graph at each size as sizes_finish_in_view does, a true 3D chart in the default view. */
static inline int sizes_finish(GraphPtr graph, const char* name, int trueDepth) {
  return sizes_finish_in_view(graph, name, trueDepth, 0);
}

#endif
