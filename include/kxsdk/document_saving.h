/** @file
 * Saving a graph as a chart document or a look file, applying look files, and the library's file version.
 *
 * A document holds the graph's look, its data look, its other settings, its data pages (for a graph with
 * data) and the pictures its looks use. Any name that IOopen takes serves, RAM files included. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/instances.h"
#include "kxsdk/io.h"

KX_BEGIN_DECLS

/** The faces of the fonts of one document. */
KX_OPAQUE(FontMasterRec);

/** The masks that a save stores for the loader. A graph without data is saved as a look. */
enum {
  KX_DOC_MASK_WHOLE = 1279,
  KX_DOC_MASK_LOOK = 1247,
  KX_DOC_MASK_LOOK_ONLY = 1119,
  KX_DOC_MASK_WHOLE_TOO = 1535,
  KX_DOC_MASK_DESCRIPTION = 1536,
  KX_DOC_MASK_FIRST_DATA = 2048,
  KX_DOC_MASK_THUMBNAIL = 256
};

/** Saves the whole graph under the name, with mask 1279 whatever `mask` says. The document is made in memory
 * first: a save that fails leaves an earlier file of that name as it was. Answers 0, the save's code, -1 when
 * the file cannot be opened, or E00_FILE_WRITE_ERROR when it cannot be written or closed. `option` (1 or 2)
 * is kept in the header for the host; `markers` 1 puts a marker before every record. */
KX_API KxResult Save_TIFFGraph(GraphPtr graph, uint32_t mask, uint16_t option, uint16_t markers,
                               const char* name);

/** Saves the whole graph into a stream open for writing, as Save_TIFFGraphPathTrim with mask 1279 and trim
 * 1. */
KX_API KxResult Save_TIFFGraphPath(IOStream* stream, GraphPtr graph, uint32_t mask, uint16_t option,
                                   uint16_t markers);

/** The save itself. Mask 1247 writes a look file; 1279, 2048 and 1535 become 1247 for a graph without
 * data. With `trim` 1 the per-series arrays are first cut to the data. A failed write stops the save and
 * answers E00_FILE_WRITE_ERROR, a record that cannot be held (a polygon of more than 8,188 points, a text of
 * 32 KB) E00_RANGE_ERROR. */
KX_API KxResult Save_TIFFGraphPathTrim(IOStream* stream, GraphPtr graph, uint32_t mask, uint16_t option,
                                       uint16_t markers, uint16_t trim);

/** Adds the font's first face, with its family and character set, to the master; a null font or master adds
 * nothing. `unused` is not read. */
KX_API void BuildFontMaster(void* unused, const FontInst* font, FontMasterRec* master);

/** Loads the look file into the graph, keeping the graph's data, makes its axes automatic and lays it out
 * on the environment (PlaceDefaultElements with `flags` and legend side 3). Answers the load's code when it
 * fails, else the layout's. */
KX_API KxResult ApplyLook(DrawEnv* env, GraphPtr graph, const char* path, uint32_t flags);

/** The same, laid out on a private device of the size; the graph keeps its depth look switch. */
KX_API KxResult ZR_ApplyLook(GraphPtr graph, const char* path, uint32_t flags, int16_t width,
                             uint16_t height);

/** Applies "default_3d_tesmar1.ovk" to 3D graphs, "default_pie_tesmar1.ovk" to pies and
 * "default_bar_tesmar1.ovk" to the others, from the directory (a '/' is put between them unless it ends in
 * '/' or '\'), with ZR_ApplyLook and each graph's size. Stops at the first failure and answers it. */
KX_API KxResult ApplyLookToMultipleGraphs(GraphPtr* graphs, const int16_t* widths, const uint16_t* heights,
                                          uint16_t count, const char* directory, uint32_t flags);

/** Loads a document or a look file into the graph under the load mask. Answers 0, -1 when the file cannot
 * be opened, or the load's code. */
KX_API KxResult Load_TIFFGraph(GraphPtr graph, uint32_t mask, const char* path);

/** Copies the library's file version, "3, 1, 66, 0", into the buffer (at least 12 bytes) and answers 1. */
KX_API int16_t GetDLLVersion(char* buffer);

KX_END_DECLS
