/** @file
 * The result codes. */
#pragma once

#include "kxsdk/base.h"

/** Every result code as X(symbol, number, message); the message is "" where there is none.
 * The high byte of the number is the code's family. */
/* clang-format off */
#define KX_RESULT_CODES(X) \
  X(E00_OK, 0, "STATUS: Indicates successful function return result") \
  X(E00_DISK_FULL, 1, "WARNING: insufficient disk space") \
  X(E00_FATAL_ERROR, 2, "FATAL: Internal error") \
  X(E00_FILE_CLOSE_ERROR, 3, "WARNING: file close error") \
  X(E00_FILE_NOT_FOUND, 4, "WARNING: file not found") \
  X(E00_FILE_READ_ERROR, 5, "WARNING: file read error") \
  X(E00_FILE_SEEK_ERROR, 6, "WARNING: file seek error") \
  X(E00_INVALID_NULL_ARG, 7, "WARNING: NULL arg not valid here") \
  X(E00_MEM_ERROR, 8, "WARNING: out of memory") \
  X(E00_NOT_IMPLEMENTED, 9, "WARNING: Function not implemented") \
  X(E00_RANGE_ERROR, 10, "WARNING: Out of range error.") \
  X(E00_USER_BREAK, 11, "STATUS: User interrupted function by pressing escape") \
  X(E00_USER_CANCEL, 12, "STATUS: User canceled from dialog") \
  X(E00_SINGLE_SERIES, 13, "WARNING: Multiple series required.") \
  X(E00_SINGLE_GROUP, 14, "WARNING: Multiple groups required.") \
  X(E00_NOT_SPLITY_DATA, 15, "WARNING: Nothing assigned to Split Y axis, assigning half arbitrarily.") \
  X(E00_NO_DATA, 16, "WARNING: No data found.") \
  X(E00_SERIESID_ERROR, 17, "STATUS: Illegal series address reference.") \
  X(E00_INVALID_STRUCT_SIZE, 18, "ERROR: Passed structure wrong size.") \
  X(E00_DOMAIN_ERROR, 19, "ERROR: Illegal value.") \
  X(E00_DDE_INIT, 20, "DDE initialization failure.") \
  X(E00_FILE_WRITE_ERROR, 21, "WARNING: file write error") \
  X(E00_FILE_OPEN_ERROR, 22, "File is already open from another appl.") \
  X(E00_FILE_NOTEXCEL, 23, "Non-excel file opened as Excel") \
  X(E00_FILE_NOTTEXT, 24, "Non-TEXT file opened as TEXT") \
  X(E00_TREVIX_NOMATCH, 25, "Trevix couldn't match the text") \
  X(E00_TREVIX_BADCELL, 26, "Wrong type of cell for Trevix") \
  X(E00_FILE_DELETE_ERROR, 27, "Error deleting a file") \
  X(E00_FILE_INVALIDTYPE_ERROR, 28, "Error reading a file") \
  X(E00_INVALID_PARAMETER, 29, "") \
  X(E00_VERSION_NOT_SUPPORTED, 30, "This version is not supported. Probably too new.") \
  X(ELS_INVALID_FILE_HEADER, 256, "") \
  X(ELS_INVALID_TAG, 257, "") \
  X(ELS_MISSING_ANNOTATION_MARKER, 258, "") \
  X(ELS_MISSING_CELLS_MARKER, 259, "") \
  X(E2D_MEMERR, 513, "WARNING: Meory allocation problem.") \
  X(E2D_ERRBSTACKED, 514, "CONFIRM: Error bars do not apply to a stacked chart.") \
  X(E2D_LEGENDCOLOR, 515, "CONFIRM: Legend box not applicable to group colored area chart.") \
  X(E2D_PERCENTLOG, 516, "CONFIRM: A percent chart cannot have a logarithmic scale.") \
  X(E2D_NEGLOG, 517, "WARNING: A logarithmic scale cannot show negative values.") \
  X(E2D_ZEROLOG, 518, "WARNING: A logarithmic scale cannot show zero.") \
  X(E2D_CONTOURBSPL, 519, "WARNING: The contour lines could not be smoothed.") \
  X(E2D_CONTOURLOG, 520, "WARNING: The contour levels do not suit a logarithmic scale.") \
  X(E2D_CONTOURSTEP, 521, "WARNING: The step between contour levels is not valid.") \
  X(E2D_CONTOURLEVELS, 522, "WARNING: The number of contour levels is out of range.") \
  X(E2D_CONTOURSURFACE, 523, "WARNING: The data forms no contour surface.") \
  X(E2D_CONTOURPOINTS, 524, "WARNING: The number of contour points is out of range.") \
  X(ETC_DC_OVERFLOW, 525, "Current table chart overflows DC - set to all autofit.") \
  X(E2D_BADORIENTATION, 526, "WARNING: This chart type cannot take that orientation.") \
  X(E2D_RR_BADMINMAX, 527, "WARNING: The minimum of the scale is not below its maximum.") \
  X(EAN_MEM_NEWANODE, 1280, "ALERT: Error creating anode. Probably Mem.") \
  X(EAN_MEM_GROUP, 1281, "ALERT: Not enough memory to group the annotations.") \
  X(EAN_MEM_DUPLICATE, 1282, "ALERT: Not enough memory to duplicate the annotation.") \
  X(EAN_SETTEXT, 1283, "ALERT: The text of the annotation could not be set.") \
  X(EAN_BADGRAPH, 1284, "FATAL: Invalid GraphPtr passed to engine") \
  X(EAN_BADATTR, 1285, "ALERT: Attribute passed was not valid") \
  X(EAN_BADANODE, 1286, "FATAL: The annotation is not valid.") \
  X(EAN_NOANODES, 1287, "ALERT: The graph has no annotations.") \
  X(EAN_NODETNODEFOUND, 1288, "ALERT: No drawn element was found for the annotation.") \
  X(EAN_NOLINKOBJECT, 1289, "ALERT: The object that the annotation is linked to is missing.") \
  X(EAN_DATAINVALID, 1290, "ALERT: The data of the annotation is not valid.") \
  X(EAC_INVALIDSERIES, 1537, "FATAL: Series address out of range.") \
  X(EAC_INVALIDGROUPS, 1538, "FATAL: Group address out of range.") \
  X(EAC_INVALIDENTRY, 1539, "FATAL: Entry address out of range.") \
  X(EAC_BUFFEROVERFLOW, 1540, "WARNING: The item does not fit the buffer.") \
  X(EAC_UNKNOWNCHART, 1541, "FATAL: No data layout is known for this chart type.") \
  X(EAC_NULLITEM, 1542, "STATUS: Attempt was made to query an empty item.") \
  X(EAC_GETSTORAGE, 1543, "FATAL: The item could not be read from storage.") \
  X(EAC_PUTSTORAGE, 1544, "FATAL: The item could not be written to storage.") \
  X(EAC_EMPTYRANGE, 1545, "WARNING: The data range is empty.") \
  X(EAC_NOTIMPLEMENTED, 1546, "FATAL: Function not implemented in this version.") \
  X(EAC_INVALIDITEM, 1547, "FATAL: Item address out of range.") \
  X(EAC_EMPTYDATAFORMAT, 1548, "FATAL: The data format has no items.") \
  X(EAC_NULL_DATARANGE, 1549, "FATAL: The graph has no data range.") \
  X(EAC_NO_DATA, 1550, "Insufficient data to form any risers.") \
  X(EAC_TOOFEW_SERIES, 1551, "Too few series for this chart type.") \
  X(EAC_TOOFEW_GROUPS, 1552, "Too few groups for this chart type.") \
  X(EAC_NEG_LOG, 1553, "") \
  X(EAC_ZERO_LOG, 1554, "") \
  X(EAC_INVALIDPAGE, 1555, "FATAL: Page address out of range.") \
  X(EDR_INVALID_DETNODEREF, 1792, "") \
  X(EDR_INVALID_DETNODEPTR, 1793, "") \
  X(EDR_ITEM_NOT_FOUND, 1794, "") \
  X(EDR_MISSING_SFX_FILE, 1795, "") \
  X(EDR_NULL_AREAINST, 1796, "") \
  X(EDR_NULL_FONTINST, 1797, "") \
  X(EDR_NULL_LINEINST, 1798, "") \
  X(EDR_CREATE, 1799, "") \
  X(EDR_COMBINE, 1800, "") \
  X(EDR_SELECT, 1801, "") \
  X(EFX_MEM_NEWSFX, 2048, "WARNING: Error creating SFXHandle. Probably Mem.") \
  X(EFX_BAD_PICT, 2049, "WARNING: The picture could not be read.") \
  X(EFX_BAD_PATH, 2050, "WARNING: QRVPATH not set to pict's path") \
  X(EFX_UNKNOWN_PICT, 2051, "WARNING: The format of the picture is unknown.") \
  X(EFX_BAD_EXTENTS, 2052, "WARNING: The size of the picture is not valid.") \
  X(EFX_NULL_SFX, 2053, "WARNING: No effect was given.") \
  X(EFX_COLOR_RANGE, 2054, "WARNING: A color of the effect is out of range.") \
  X(EFX_OPEN_PRESETS, 2055, "WARNING: The effect presets could not be opened.") \
  X(EFX_WRITE_PRESETS, 2056, "WARNING: The effect presets could not be written.") \
  X(EFX_READ_PRESETS, 2057, "WARNING: The effect presets could not be read.") \
  X(EFX_NO_PRESET, 2058, "WARNING: There is no such effect preset.") \
  X(EFX_NOLAYERS, 2059, "WARNING: The effect has no layers.") \
  X(ETX_BOXSTYLE, 2304, "The style of the text box is not valid.") \
  X(ETX_AUTOFIT_OK, 2305, "Special function exit value.") \
  X(ETX_AUTOFIT_FAILED, 2306, "Unable to fit text into box.") \
  X(ETX_REDRAW_FIRST, 2307, "The text chart must be drawn first.") \
  X(ETX_BAD_BULLET, 2308, "The bullet is not valid.") \
  X(ETX_RANGE, 2309, "A value of the text chart is out of range.") \
  X(ETX_FONT_INDEX, 2310, "Font index out of range.") \
  X(ETX_BOX_INDEX, 2311, "Box index out of range.") \
  X(ETX_TEXT_INDEX, 2312, "Text index out of range.") \
  X(ETX_SELECTION_INDEX, 2313, "Selection index out of range.") \
  X(ETX_NO_STYLE, 2314, "The text has no style.") \
  X(ETX_NO_FONTS, 2315, "The text chart has no fonts.") \
  X(ETX_NO_TEXT, 2316, "The box has no text.") \
  X(ETX_CORRUPT_DATA, 2317, "The data of the text chart is damaged.") \
  X(ETX_BAD_CURSOR_POS, 2318, "The cursor lies outside the text.") \
  X(ETX_CANT_DELETE_BOX, 2319, "This box cannot be deleted.") \
  X(ETX_OBJECT_CLIPPED, 2320, "The object does not fit and was clipped.") \
  X(ETX_BOX_TOO_SMALL, 2321, "Box needs to grow to accomodate text.") \
  X(ETX_NOT_PROCESSED, 2322, "The request was not processed.") \
  X(ETX_BAD_DE, 2323, "The draw environment is not valid.") \
  X(ETX_DDE_LINKED, 2324, "The text is linked to another program.") \
  X(ETX_BAD_FONT_DATA, 2325, "The font data is damaged.") \
  X(ETF_FORMAT_ERROR, 2560, "") \
  X(ETF_TAG_NOT_FOUND, 2561, "") \
  X(EZMK_READ_OPEN, 2816, "") \
  X(EZMK_WRITE_OPEN, 2817, "") \
  X(EZMK_VPSIZE_UNDEFINED, 2818, "") \
  X(EZMK_SIZE_Look, 2819, "") \
  X(EZMK_SIZE_TCLook, 2820, "") \
  X(EZMK_SIZE_DLook, 2821, "") \
  X(EZMK_SIZE_TextObject, 2822, "") \
  X(EZMK_SIZE_AnodeMasterRec, 2823, "") \
  X(EZMK_SIZE_FontInstRec, 2824, "") \
  X(EZMK_SIZE_LineInstRec, 2825, "") \
  X(EZMK_SIZE_AreaInstRec, 2826, "") \
  X(EZMK_SIZE_TCTextStruct, 2827, "") \
  X(EZMK_SIZE_TCStyleStruct, 2828, "") \
  X(EZMK_SIZE_TCBoxStruct, 2829, "") \
  X(EZMK_SIZE_TCBullStruct, 2830, "") \
  X(EZMK_SIZE_FontMasterRec, 2831, "") \
  X(EZMK_SIZE_FontNameInfo, 2832, "") \
  X(EZMK_TAG_PAGE, 2833, "") \
  X(EZMK_TAG_ROWCOLMAX, 2834, "") \
  X(EZMK_TAG_CELL, 2835, "") \
  X(EZMK_TAG_ENDLIST, 2836, "") \
  X(EZMK_UNKNOWN_TAG, 2837, "") \
  X(EZMK_UNKNOWN_HEADER, 2838, "") \
  X(EZMK_UNKNOWN_VERSION, 2839, "") \
  X(EZMK_TERMINATE_NOT_FOUND, 2840, "") \
  X(EZMK_CHECKPOINT, 2841, "") \
  X(EZMK_DDE_ERROR, 2842, "") \
  X(EZMK_MEMALLOC_ERROR, 2843, "") \
  X(EZMK_ELEMENT_ILLEGAL, 2844, "") \
  X(EZMK_ELEMENT_NI, 2845, "") \
  X(EZMK_STDPOLY_FAILURE, 2846, "") \
  X(EZMK_DEVELOPMENT_VERSION, 2847, "")
/* clang-format on */

/* One code outside these families has no symbol and no message: an export answers 792 when the 3D drawing
 * finds a cell whose type has no 3D risers, as for a 2D type set on a graph of a 3D variant. */

/** Makes one result code an enumerator of KxResultCode. */
#define KX_RESULT_CONSTANT(symbol, number, message) symbol = number,
/** In C++ the constants have the width of the functions' answers. */
enum KxResultCode
#ifdef __cplusplus
    : KxResult
#endif
{
  /* Each row of the list expands to one enumerator with its number written out, and the message is
     dropped: the row of E00_MEM_ERROR becomes `E00_MEM_ERROR = 8,`. As no value is counted up from
     the row before, a row can be added or moved without renumbering the others. A symbol used
     twice stops the build, but a number used twice compiles silently. EAN_BADATTR, 1285, is 5 *
     256 + 5, so code 5 of family 5. 792, which is 3 * 256 + 24, gets no enumerator, so code that
     switches over the results needs a default case for it. */
  KX_RESULT_CODES(KX_RESULT_CONSTANT)
};
#undef KX_RESULT_CONSTANT
