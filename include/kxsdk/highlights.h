/** @file
 * Highlights: a look, a number format or a label position that one element has for itself.
 *
 * A graph keeps one record for each such element, named by object, series and group. Mind the order of these
 * three, which differs between the functions. A null graph has no records. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/format.h"
#include "kxsdk/instances.h"
#include "kxsdk/selection.h"

KX_BEGIN_DECLS

/** The overrides that a record has in force, and the masks of the look-ups. */
enum {
  KX_HILITE_MOVED = 1,
  KX_HILITE_AREA = 2,
  KX_HILITE_LINE = 4,
  KX_HILITE_FONT = 8,
  KX_HILITE_SHAPE = 16,
  KX_HILITE_FORMAT = 64,
  KX_HILITE_OPACITY = 128
};

enum {
  /** As a group: the record holds for the whole series. */
  KX_HILITE_SERIES_WIDE = -4,
  /** Matches any id, where a function says so. */
  KX_HILITE_ANY = 9999
};

/** The bits of the permission word, which only the host consults. */
enum {
  KX_HILITE_ALLOW_DATA_ITEMS = 0x0001,
  KX_HILITE_ALLOW_CATEGORY_LABELS = 0x0002,
  KX_HILITE_ALLOW_Y1_LABELS = 0x0004,
  KX_HILITE_ALLOW_Y2_LABELS = 0x0008,
  KX_HILITE_ALLOW_X_LABELS = 0x0010,
  KX_HILITE_ALLOW_SLICE_LABELS = 0x0020,
  KX_HILITE_ALLOW_PIE_LABELS = 0x0040,
  KX_HILITE_ALLOW_SERIES_LABELS = 0x0080,
  KX_HILITE_ALLOW_3D_Y_LABELS = 0x0100,
  KX_HILITE_ALLOW_3D_X_LABELS = 0x0200,
  KX_HILITE_ALLOW_3D_Z_LABELS = 0x0400,
  KX_HILITE_ALLOW_DATA_LABELS = 0x0800
};

/* ---- Adding and removing ---- */

/** Gives the element a record with copies of the looks that are not null. It puts no override in force, and
 * does nothing for an object that cannot be highlighted, beyond 32,767 records or without memory. */
KX_API void AddHighLight(GraphPtr graph, int16_t series, int16_t group, int16_t objectId,
                         const AreaInst* area, const LineInst* line, const FontInst* font);
/** Adds a series-wide record with the graph's font for that data label. Series -1 removes all such records.
 */
KX_API void AddSeriesFontHighLight(GraphPtr graph, int16_t series, int16_t objectId);
/** AddHighLight for each item, with the looks it was drawn with. Answers 0, or E00_INVALID_NULL_ARG. */
KX_API KxResult CreateHighLightsFromSelList(GraphPtr graph, const SelList* list);
/** Where all bars of a series are highlighted in one colour, gives it to the series' line and legend marker.
 */
KX_API void AdjustSeriesLineAndLegendHighLights(GraphPtr graph);

/** Removes the element's record. */
KX_API void DeleteHighLight(GraphPtr graph, int16_t series, int16_t group, int16_t objectId);
/** Removes the record at `index`, used or not. */
KX_API void DeleteUnusedHiLite(GraphPtr graph, int16_t index);
/** Answers 1 and stores the index of the first record with no override in force, else 0. */
KX_API uint16_t FoundUnusedHiLite(GraphPtr graph, uint16_t* index);
/** Removes every record with no override in force. */
KX_API void FreeUnusedHiLites(GraphPtr graph);
/** Removes the element's record and answers 1 when it has no override in force, else 0. */
KX_API uint16_t ClearUnusedHiLite(GraphPtr graph, int16_t objectId, int16_t series, int16_t group);
/** Removes every record. */
KX_API void FreeAllHighLights(GraphPtr graph);
/** Removes the records of objects that cannot be highlighted. */
KX_API void CheckHighLightObjects(GraphPtr graph);

/** Removes the object's matching records, and all unused ones. Series and group may be KX_HILITE_ANY. Answers
 * 1 when a record matched, else 0. */
KX_API uint16_t ClearHighLight(GraphPtr graph, int16_t objectId, int16_t series, int16_t group);
/** As ClearHighLight, for every object of IsQDRObjectID. */
KX_API uint16_t ClearQdrHighLight(GraphPtr graph);
/** Puts every moved label back, and removes the unused records. */
KX_API void ClearMovableHighLights(GraphPtr graph);
/** The same for one object. KX_OBJ_DATA_LABEL includes stack totals and the labels of a waterfall. */
KX_API void ClearMovableHighLightsByObjID(GraphPtr graph, int16_t objectId);

/* ---- Look-ups, which answer 1 or 0 and store the record's index unless `index` is null ---- */

/** Answers the number of records. */
KX_API int16_t GetHighLightCount(GraphPtr graph);
/** Finds the element's record. */
KX_API uint16_t HighLightExists(GraphPtr graph, int16_t series, int16_t group, int16_t objectId,
                                uint16_t unused, uint16_t* index);
/** Finds the element's record when it holds every look and format that `mask` names, in force or not. */
KX_API uint16_t CheckForHighLightInst(GraphPtr graph, int16_t series, int16_t group, int16_t objectId,
                                      uint16_t mask, uint16_t* index);
/** As CheckForHighLightInst, with an override of `mask` in force. The object may be KX_HILITE_ANY. */
KX_API uint16_t ValidHighLightExists(GraphPtr graph, int16_t series, int16_t group, int16_t objectId,
                                     uint16_t mask, uint16_t* index);
/** ValidHighLightExists without the index. */
KX_API uint16_t kx_ValidHighLightExists(GraphPtr graph, int16_t series, int16_t group, int16_t objectId,
                                        uint16_t mask);
/** Answers 1 when any object has a record for this series and group. */
KX_API uint16_t GetHighLight(GraphPtr graph, int16_t series, int16_t group);
/** Lists the records in the debug log. */
KX_API void DumpHiLites(GraphPtr graph);

/* ---- What to draw an element with: its own override, which the graph owns, or else what was given ---- */

/** Answers the area. */
KX_API AreaInst* FixupIfAreaWasHilited(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                       AreaInst* area);
/** Answers the line. */
KX_API LineInst* FixupIfLineWasHilited(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                       LineInst* line);
/** Answers the font. */
KX_API FontInst* FixupIfLabelWasHilited(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                        FontInst* font);
/** Answers the font, trying the series-wide record after the element's own. */
KX_API FontInst* FixupIfLabelWasHilitedM4(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                          FontInst* font);
/** Answers the number format. An override also stores its format code. */
KX_API AdvFormatStruct* FixupIfDataTextFormatWasHilited(GraphPtr graph, int16_t objectId, int16_t series,
                                                        int16_t group, AdvFormatStruct* format,
                                                        uint16_t* code);
/** The same with the series' own format, while each series has its own data labels. Stack totals keep theirs.
 */
KX_API AdvFormatStruct* FixupIfDataTextIsSeriesDependent(GraphPtr graph, int16_t objectId, int16_t series,
                                                         int16_t unused, AdvFormatStruct* format,
                                                         uint16_t* code);

/* ---- Moved labels, in virtual units ---- */

/** Moves the box of a moved label and answers 1, else 0. A label that was given a width is wrapped to it when
 * `font`, `env` and `text` are all there. */
KX_API uint16_t FixupIfLabelWasMoved(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                     Box* box, FontInst* font, DrawEnv* env, const char* text);
/** Adds a drag to the label's offset and gives it the width of `to`. Answers the record's index; -1 when no
 * edge moved by 40 or more, or the label can have no record. */
KX_API int16_t SetMoveableLabelPosition(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                        const Rect* from, const Rect* to);
/** Stores the label's offset and its width, 0 for its natural size. Answers the record's index, or -1. */
KX_API int16_t SetHighlightLabelPosition(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                         int32_t dx, int32_t dy, uint16_t width);
/** Reads them back and answers the record's index. Without a record it answers -1 with offsets of 0, and
 * leaves the width alone. */
KX_API int16_t GetHighlightLabelPosition(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                         int32_t* dx, int32_t* dy, int16_t* width);

/* ---- Classes of objects ---- */

/** Stores the KX_HILITE_ALLOW_ bits, none of which a new graph has. */
KX_API void SetGraphHiLitePermissions(GraphPtr graph, uint16_t permissions);
/** Reads the KX_HILITE_ALLOW_ bits. */
KX_API void GetGraphHiLitePermissions(GraphPtr graph, uint16_t* permissions);
/** Answers the object's bit of the permission word; 1 for an object that has none. */
KX_API uint16_t AllowHiLiteMode(GraphPtr graph, int16_t objectId);
/** Answers 1 when the object can have a record, else 0. */
KX_API uint16_t IsObjectHiLiteable(int16_t objectId);
/** Answers 1 when the object shows a data item, else 0. */
KX_API uint16_t IsQDRObjectID(int16_t objectId);
/** Answers 1 when the object is a label that may be dragged, else 0. */
KX_API uint16_t ObjectIsMovableLabel(GraphPtr graph, int16_t objectId);

/* ---- Text for hosts that draw labels themselves. An element with a record is drawn in a copy of `font` with
 * the record's size, style and area colour. Each answers the drawing's result. ---- */

/** As DrawLabel. */
KX_API KxResult DrawHighLightedLabel(DrawEnv* env, GraphPtr graph, FontInst* font, const Box* box,
                                     const char* text, int16_t objectId, int16_t series, int16_t group);
/** As DrawPara. A highlighted text is cut to 255 bytes, and its box is fitted to its lines. */
KX_API KxResult DrawHLPara(DrawEnv* env, GraphPtr graph, FontInst* font, AreaInst* area, LineInst* line,
                           const Box* box, const char* text, int16_t objectId, int16_t series, int16_t group);
/** Draws `count` of the lines, starting with `first`, one below the other and unrecorded. A null line ends
 * them. */
KX_API KxResult DrawHLMetaPara(DrawEnv* env, GraphPtr graph, FontInst* font, const Box* box,
                               const char* const* lines, int16_t objectId, int16_t first, int16_t series,
                               int16_t group, int16_t unused1, int16_t unused2, int16_t count);
/** Lowers `size` to the font's size limit and answers 1 when it was above, else 0. */
KX_API uint16_t DoFontSizeLimit(int16_t* size, const FontInst* font);

KX_END_DECLS
