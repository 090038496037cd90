/** @file
 * Chart documents and look files: loading them into a graph, cloning a graph through one, the description
 * that a chart file carries, and the TIFF directories of older chart files.
 *
 * A document is a 256-byte header and tagged records. A load writes what the document carries into an
 * existing graph and leaves everything else as it was. Every path may also be the name of a RAM file.
 */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/instances.h"
#include "kxsdk/io.h"

KX_BEGIN_DECLS

/** Load masks: what a load reads. Any other value reads the document as KX_LOAD_WHOLE does; of its bits only
 * KX_LOAD_FREE_HIGHLIGHTS and KX_LOAD_FREE_ANNOTATIONS are read, for what they free first. */
enum {
  KX_LOAD_WHOLE = 1279,        /**< every record that the save filter passes */
  KX_LOAD_FIRST_DATA = 2048,   /**< as KX_LOAD_WHOLE */
  KX_LOAD_WHOLE_TOO = 1535,    /**< as KX_LOAD_WHOLE */
  KX_LOAD_LOOK = 1247,         /**< a look file: all but the data section */
  KX_LOAD_LOOK_ONLY = 1119,    /**< the looks, without data, description and thumbnail, whatever the filter */
  KX_LOAD_THUMBNAIL = 256,     /**< the description and the thumbnail */
  KX_LOAD_DESCRIPTION = 1536,  /**< the description alone */
  KX_LOAD_FREE_HIGHLIGHTS = 1, /**< bit: free the highlights and the callback storage first */
  KX_LOAD_FREE_ANNOTATIONS = 16 /**< bit: free the annotations first, unless the document is partial */
};

/** The kinds of file that the first seven bytes show. */
enum {
  KX_DOCUMENT_OLDER_CHART = 1, /**< an older chart document family; not loadable */
  KX_DOCUMENT_TIFF = 2,        /**< a TIFF-based chart file; only its description and master name are read */
  KX_DOCUMENT_CHART = 3,       /**< a chart document or look file */
  KX_DOCUMENT_CANVAS = 4,      /**< a canvas document; not loadable */
  KX_DOCUMENT_UNKNOWN = 65535
};

/** Tests the first seven bytes of the file and sets `*kind` to a KX_DOCUMENT_ kind, KX_DOCUMENT_UNKNOWN
 * whenever the answer is not 0. Answers 0, the open failure (65535), E00_FILE_READ_ERROR for a file of fewer
 * than seven bytes, or E00_INVALID_NULL_ARG. */
KX_API KxResult SniffGraphFileType(const char* path, uint16_t* kind);
/** The same for the seven bytes where the stream stands. After reading all seven it seeks the stream to
 * offset 0, whatever its position before; after a short read it leaves the stream where the read ended. */
KX_API KxResult SniffGraphStreamType(IOStream* stream, uint16_t* kind);

/** What the header of a document says. */
typedef struct TIFFGraphHeaderInfo {
  /** The major version of the writer. */
  int16_t major, minor;
  /** @var TIFFGraphHeaderInfo::minor
   * The minor version. */
  int16_t byteOrder; /**< 2 little-endian, 1 big-endian */
  int16_t swap;      /**< 1 when the byte order is not this host's */
  /** The host's option, 1 or 2. */
  int16_t option;
  int16_t markers; /**< 1 when every record is preceded by a marker */
  /** The mask of the save: what the document holds. */
  int32_t saveMask;
  /** The host's output information, kept as it is. */
  int32_t outputInfo;
  int32_t saveFilter; /**< 0 for a whole document */
} TIFFGraphHeaderInfo;
#ifdef __cplusplus
static_assert(sizeof(TIFFGraphHeaderInfo) == 24, "six words and three long words");
#endif

/** Loads the document at `path` into the graph under the load mask. Answers what Load_TIFFGraphPath answers,
 * or the open failure (65535) with the graph unchanged. */
KX_API KxResult Load_TIFFGraph(GraphPtr graph, uint32_t mask, const char* path);

/** Loads the document that starts at the stream's current position. A load into a graph whose data send flag
 * is 0 reads no data. Answers 0; E00_MEM_ERROR for no graph or no memory; E00_FILE_INVALIDTYPE_ERROR for no
 * chart document or a malformed record; 1111 for a chart file of another kind, whose graph then keeps all but
 * its description; E00_FILE_READ_ERROR for a short read or a missing marker; E00_VERSION_NOT_SUPPORTED for a
 * document of a newer library or a header of version 3 or later; EAC_UNKNOWNCHART for a whole document that
 * names no chart type. From version 2.9 on a document that ends before its end record, or whose marker is
 * broken, fails; older documents end quietly there and keep what came before. In every version a record
 * whose 16-bit size is 0x8000 or more, which cannot be passed over, fails with E00_FILE_INVALIDTYPE_ERROR,
 * and one that the stream ends inside fails with E00_FILE_READ_ERROR. The document is read into a
 * graph of the library's own first, so a load that fails leaves the graph as it was, unless memory runs out
 * while it is applied: then it keeps the records read so far and can still be drawn and freed. From a regular
 * disk file the rest of the file, up to 64 MiB, is first read into memory in one piece, or read as it stands
 * where that memory is not there; the stream is then left where a reading of the file would have left it. */
KX_API KxResult Load_TIFFGraphPath(IOStream* stream, GraphPtr graph, uint32_t mask);

/** Reads the header of the document at `path` into `info`. Answers as Load_TIFFGraphHeaderPath, or the open
 * failure. */
KX_API KxResult Load_TIFFGraphHeader(GraphPtr graph, const char* path, TIFFGraphHeaderInfo* info);

/** Reads the 256-byte header at the stream's current position into `info`, which is filled in any case. The
 * graph is not used. Answers 0, E00_FILE_READ_ERROR for a short header, E00_FILE_INVALIDTYPE_ERROR for a
 * whole header that is not a chart or canvas document's, or E00_INVALID_NULL_ARG. */
KX_API KxResult Load_TIFFGraphHeaderPath(IOStream* stream, GraphPtr graph, TIFFGraphHeaderInfo* info);

/** A new graph with the looks, data, pictures and annotations of `graph`, made through a document in memory;
 * null on any failure. The clone also takes the layout's cuts of long names and a radar's narrowed spoke
 * names, which a document does not carry, so that it draws as `graph` does. The source is left as it was.
 * Free the clone with FreeGraphPtr. */
KX_API GraphPtr Clone_TIFFGraph(GraphPtr graph);

/** Gives `target` the colours of `source`, through a partial document in memory. Answers the load's result,
 * the save's, or E00_MEM_ERROR. The source's save filter is put back. */
KX_API KxResult Apply_TIFF_ColorScheme(GraphPtr source, GraphPtr target);

/** Font callbacks of the last step of a load, for documents that name faces by the index of their font
 * master and for those that name them by text. Each answers 1. */
KX_API int16_t InitFontName(GraphPtr graph, FontInst* font, void* user, uint16_t index);
/** Gives a font that names no face, and its second face, the default face. Answers 1. */
KX_API int16_t CleanFont(GraphPtr graph, FontInst* font, void* user, uint16_t index);

/* ---- Descriptions ---- */

/** Copies the description of the chart file at `path` into `buffer` of `size` bytes, cut and always
 * terminated. For a chart document answers the load's result; for a TIFF-based file what
 * Vokt_ReadDescription answers; for another file leaves the buffer as it was and answers the kind test's
 * result. E00_INVALID_NULL_ARG for a null argument or a size of 0. */
KX_API KxResult ThumbWIN_LoadDescription(const char* path, char* buffer, uint16_t size);

/** Copies the graph's description into the first 256 bytes of `buffer`, cut at 255 bytes and filled with
 * zeros; without a description the buffer is not touched. Answers 0. */
KX_API KxResult ThumbWIN_GetFileDescriptionFromGraph(GraphPtr graph, char* buffer);

/** Gives the graph a copy of `text` as its description. Answers 0, or E00_MEM_ERROR with the graph left
 * without one. */
KX_API KxResult ThumbWIN_SetFileDescriptionIntoGraph(GraphPtr graph, const char* text);

/** Do nothing and answer 0. */
KX_API KxResult ThumbWIN_GetThumbnailFromGraph(GraphPtr graph, void* output);
/** Does nothing and answers 0. */
KX_API KxResult ThumbWIN_LoadPICTData(void* first, void* second);
/** Does nothing and answers 0. */
KX_API KxResult ThumbWIN_LoadThumbnail(void* first, void* second);
/** Does nothing and answers 0. */
KX_API KxResult ThumbWIN_UpdateInGraph(GraphPtr graph, uint16_t first, uint16_t second);

/** The name of a QRVERR_ code, a constant text; "" for a code without one. */
KX_API const char* GetQRVErrText(uint32_t code);

/* ---- TIFF directories ---- */

/** The reader of TIFF headers and directories, over a stream that the caller owns. */
KX_OPAQUE(TiffInputInfo);
/** The writer of a TIFF header, data blocks and one directory. */
KX_OPAQUE(TiffOutputInfo);

/** The field types that have a size. */
enum { KX_TIFF_BYTE = 1, KX_TIFF_ASCII = 2, KX_TIFF_SHORT = 3, KX_TIFF_LONG = 4, KX_TIFF_RATIONAL = 5 };

/** One directory entry in host byte order. The values lie in `field` when they take 4 bytes or less, else
 * `field.offset` is where they lie in the file. */
typedef struct TiffDirEntry {
  /** The tag. */
  uint16_t tag;
  /** KX_TIFF_..., the type of the values. */
  uint16_t type;
  /** The number of values. */
  uint32_t count;
  union {
    uint8_t bytes[4];
    uint16_t shorts[2];
    uint32_t offset;
  } field;
  /** @var TiffDirEntry::field
   * The values, or their offset in the file. */
} TiffDirEntry;
#ifdef __cplusplus
static_assert(sizeof(TiffDirEntry) == 12, "a directory entry is 12 bytes");
#endif

/** A reader over a stream open for reading and standing at the TIFF header; null without memory. */
KX_API TiffInputInfo* Tiff_AllocInputInfo(IOStream* stream);
/** Frees a reader; null is ignored. The stream stays open. */
KX_API void Tiff_FreeInputInfo(TiffInputInfo* info);

/** Reads the header and every directory into the reader's entry table, sorted by tag. Answers 0;
 * ETF_FORMAT_ERROR for no TIFF header or a directory that was already read; E00_FILE_SEEK_ERROR,
 * E00_FILE_READ_ERROR or E00_MEM_ERROR. After a failure the table is empty. */
KX_API KxResult Tiff_ReadHeader(TiffInputInfo* info);
/** Reads one 12-byte entry at the stream's position. Answers 0 or E00_FILE_READ_ERROR. */
KX_API KxResult Tiff_ReadDirEntry(TiffInputInfo* info, TiffDirEntry* entry);
/** The entry of the tag, or null; the directories must have been read. */
KX_API TiffDirEntry* Tiff_FindEntry(TiffInputInfo* info, uint16_t tag);

/** The values of a tag. With `*buffer` set, at most `*size` bytes are copied, whole elements only and without
 * a terminator; with `*buffer` null a block of the whole length is made (free it with _xFreePtr) and `*size`
 * set. Reads the directories on first use. Answers 0, ETF_TAG_NOT_FOUND, E00_FILE_READ_ERROR when the file
 * cannot hold the values, or what Tiff_ReadHeader answers. */
KX_API KxResult Tiff_ReadArrayTag(TiffInputInfo* info, uint16_t tag, void** buffer, uint32_t* size);
/** The first value of a tag: its first SHORT for a SHORT tag, else its value field. */
KX_API KxResult Tiff_ReadScalarTag(TiffInputInfo* info, uint16_t tag, uint32_t* value);
/** Read `count` values of the type at the stream's position into host byte order. A type without a size
 * reads nothing. Answers 0 or E00_FILE_READ_ERROR. */
KX_API KxResult Tiff_ReadData(TiffInputInfo* info, uint16_t type, uint16_t count, void* destination);
/** As Tiff_ReadData, for a 32-bit count. */
KX_API KxResult Tiff_ReadHugeData(TiffInputInfo* info, uint16_t type, uint32_t count, void* destination);

/** 0x4949 on a little-endian host, 0x4D4D on a big-endian one. */
KX_API uint16_t Tiff_GetByteOrder(void);
/** Reverse the bytes of every 2-byte unit of `count` bytes; overlapping and in-place moves work. */
KX_API void Tiff_SwapBytes(void* destination, const void* source, uint16_t count);
/** Reverse the bytes of every 4-byte unit of `count` bytes. */
KX_API void Tiff_SwapWords(void* destination, const void* source, uint16_t count);
/** Reverse the bytes of every 8-byte unit of `count` bytes. */
KX_API void Tiff_SwapDoubles(void* destination, const void* source, uint16_t count);
/** -1, 0 or 1 by the tags of two TiffDirEntry. */
KX_API int32_t Tiff_CompareTags(const void* first, const void* second);
/** The size of one value of the type, 0 for a type without one. */
KX_API uint16_t Tiff_TypeSize(uint16_t type);

/** A writer over a stream open for writing; its header goes where the stream stands. Null without memory. */
KX_API TiffOutputInfo* Tiff_AllocOutputInfo(IOStream* stream);
/** Frees a writer; null is ignored. The stream stays open. */
KX_API void Tiff_FreeOutputInfo(TiffOutputInfo* info);
/** Writes a data block, padded to an even length, and gives its offset. Answers 0, E00_FILE_SEEK_ERROR or
 * E00_DISK_FULL. */
KX_API KxResult Tiff_WriteData(TiffOutputInfo* info, const void* data, uint32_t count, uint32_t* offset);
/** Adds a directory entry; values of more than 4 bytes go into a data block. Answers 0, E00_MEM_ERROR or what
 * Tiff_WriteData answers. */
KX_API KxResult Tiff_WriteEntry(TiffOutputInfo* info, uint16_t tag, uint16_t type, uint32_t count,
                                const void* values);
/** Fills the value field of an entry whose count is set, with elements of `size` bytes. */
KX_API KxResult Tiff_WriteEntryValue(TiffOutputInfo* info, TiffDirEntry* entry, uint16_t size,
                                     const void* values);
/** Writes the header and the one directory after the last data block. Answers 0, E00_FILE_SEEK_ERROR or
 * E00_DISK_FULL. */
KX_API KxResult Tiff_WriteDir(TiffOutputInfo* info);
/** Writes width by height bytes and their StripOffsets entry. */
KX_API KxResult Tiff_WriteImageData(TiffOutputInfo* info, const void* data, uint16_t width, uint16_t height);

/** Copy the description (tag 270) or the master name (tag 49153) of a TIFF-based chart file into `buffer` of
 * `size` bytes; the first byte is cleared first, and a text that fills the buffer is not terminated. Answer
 * what Tiff_ReadArrayTag answers. */
KX_API KxResult Vokt_ReadDescription(TiffInputInfo* info, char* buffer, uint16_t size);
/** The master name (tag 49153), as Vokt_ReadDescription. */
KX_API KxResult Vokt_ReadMasterName(TiffInputInfo* info, char* buffer, uint16_t size);
/** Do nothing and answer 0. */
KX_API KxResult Vokt_ReadGraph(TiffInputInfo* info, GraphPtr graph, uint32_t mask);
/** Does nothing and answers 0. */
KX_API KxResult Vokt_WriteGraph(TiffOutputInfo* info, GraphPtr graph, uint32_t mask);

/* ---- The record primitives ---- */

/** An open chart document as the record primitives see it. A save fills it for writing; a host that writes
 * records of its own fills `stream`, `markers` and, for reading, the version, `swap` and `rawText`. */
typedef struct TIFFGraphStream {
  char signature[10]; /**< "TIFFGRAPH" */
  /** The major version. */
  int16_t major, minor;
  /** @var TIFFGraphStream::minor
   * The minor version. */
  int16_t byteOrder; /**< of the writer: 2 little-endian, 1 big-endian */
  int16_t swap;      /**< reading: 1 when the file's byte order is not this host's */
  int16_t option;    /**< 1 or 2, the host's */
  int16_t markers;   /**< 1: every record follows the marker 0x5445524D */
  /** The mask of the save: what the document holds. */
  uint32_t saveMask;
  /** The stream that records are read from or written to. */
  IOStream* stream;
  /** The host's output information, kept as it is. */
  uint32_t outputInfo;
  /** The save filter, KX_SAVE_... bits; 0 for a whole document. */
  uint32_t saveFilter;
  int16_t rawText;         /**< reading: 1 when texts are bytes whatever the version (record 1069) */
  uint32_t textConversion; /**< reading: record 1070 */
  /** For the host; the library neither sets nor reads it. */
  uint8_t stampPresent;
  uint16_t stamp[7]; /**< record 14055 */
} TIFFGraphStream;
#ifdef __cplusplus
static_assert(sizeof(TIFFGraphStream) == 72 || sizeof(void*) != 8, "the record of a 64-bit host");
#endif

/** Each writes in this host's byte order and answers 0, or E00_FILE_WRITE_ERROR for a short write. */
KX_API KxResult Write_BYTES(TIFFGraphStream* document, uint16_t count, const void* source);
/** Texts of `count` bytes. */
KX_API KxResult Write_ASCII(TIFFGraphStream* document, uint16_t count, const char* source);
/** `count` 16-bit values. */
KX_API KxResult Write_INT16(TIFFGraphStream* document, uint16_t count, const int16_t* source);
/** `count` 32-bit values. */
KX_API KxResult Write_INT32(TIFFGraphStream* document, uint16_t count, const int32_t* source);
/** `count` 64-bit reals. */
KX_API KxResult Write_REAL64(TIFFGraphStream* document, uint16_t count, const double* source);
/** The record marker, as one 32-bit value. */
KX_API KxResult Write_RecordTerm(TIFFGraphStream* document);
/** A record's head: the marker where the document has them, the tag and the 16-bit size. */
KX_API KxResult Write_TIFF(TIFFGraphStream* document, uint16_t tag, uint16_t size);
/** The same with a 32-bit size, which only tag 14001 has. */
KX_API KxResult Write_TIFFSize32(TIFFGraphStream* document, uint16_t tag, uint32_t size);

/** Each answers 0, or E00_FILE_READ_ERROR when fewer bytes came than asked. The numbers are swapped where
 * the document's `swap` is 1; the Swap forms always swap. */
KX_API KxResult Read_BYTES(TIFFGraphStream* document, uint32_t count, void* target);
/** `count` 16-bit values. */
KX_API KxResult Read_INT16(TIFFGraphStream* document, uint16_t count, int16_t* target);
/** `count` 32-bit values. */
KX_API KxResult Read_INT32(TIFFGraphStream* document, uint16_t count, int32_t* target);
/** `count` 64-bit reals. */
KX_API KxResult Read_REAL64(TIFFGraphStream* document, uint16_t count, double* target);
/** `count` 16-bit values, always swapped. */
KX_API KxResult Read_INT16Swap(TIFFGraphStream* document, uint16_t count, int16_t* target);
/** `count` 32-bit values, always swapped. */
KX_API KxResult Read_INT32Swap(TIFFGraphStream* document, uint16_t count, int32_t* target);
/** `count` 64-bit reals, always swapped. */
KX_API KxResult Read_REAL64Swap(TIFFGraphStream* document, uint16_t count, double* target);
/** A text field of `length` characters into `target` of `length` bytes. From version 2.10 on, unless
 * `rawText` is 1, the field holds UTF-16 units, `length` of them or `length` bytes when `lengthIsBytes`;
 * they are converted up to the first NUL. The whole field is consumed, and the text is terminated inside
 * `target`, cut at a character boundary. */
KX_API KxResult Read_ASCII(TIFFGraphStream* document, uint16_t length, int16_t lengthIsBytes, char* target);
/** The same as Read_ASCII. */
KX_API KxResult Read_ASCII_NO_UTF8_ENCODING(TIFFGraphStream* document, uint16_t length, int16_t lengthIsBytes,
                                            char* target);
/** Reads one 32-bit value; `matched` is 1 when it is the record marker. */
KX_API KxResult Read_RecordTerm(TIFFGraphStream* document, uint16_t* matched);
/** A record's head: the marker where the document has them (`markerOk` 0 when it is missing), the tag and
 * the size, 32 bits wide for tag 14001 and otherwise a sign-extended 16-bit word. */
KX_API KxResult Read_TIFF(TIFFGraphStream* document, uint16_t* tag, uint32_t* size, uint16_t* markerOk);

/* ---- Saving ---- */

/** The faces of the fonts of one document, while it is saved or loaded. */
KX_OPAQUE(FontMasterRec);

/** Saves the whole graph under the name, with mask 1279 whatever `mask` says: its data too. A look file is
 * written by Save_TIFFGraphPathTrim with KX_LOAD_LOOK into a RAM file, whose bytes the host writes beside the
 * file and renames over it (the guide shows how): a stream opened for writing on the name itself would empty
 * the file before the save. The document is made in memory first: a save that fails leaves an earlier file of
 * that name as it was, and one that is replaced keeps its permissions, owner and hard links, as an export
 * does (exports.h says how, and what a power loss leaves). Answers 0, the save's code, -1 when the file
 * cannot be opened, E00_DISK_FULL on a full disk, or E00_FILE_WRITE_ERROR for an existing file that the
 * process may not write, or one that cannot be written or closed. `option` (1 or 2) is kept in the header for
 * the host; `markers` 1 puts a marker before every record. */
KX_API KxResult Save_TIFFGraph(GraphPtr graph, uint32_t mask, uint16_t option, uint16_t markers,
                               const char* name);

/** Saves the whole graph into a stream open for writing, as Save_TIFFGraphPathTrim with mask 1279 and trim
 * 1. */
KX_API KxResult Save_TIFFGraphPath(IOStream* stream, GraphPtr graph, uint32_t mask, uint16_t option,
                                   uint16_t markers);

/** The save itself. Mask 1247 writes a look file; 1279, 2048 and 1535 become 1247 for a graph without
 * data. With `trim` 1 the per-series arrays are first cut to the data. A failed write stops the save and
 * answers E00_FILE_WRITE_ERROR, a record that cannot be held (a polygon of more than 8,188 points, a text of
 * 32 KB) E00_RANGE_ERROR. The stream keeps what was written before a failure: a disk file that IOopen opened
 * for writing was emptied then, so a host that would keep an earlier file saves into a RAM file first. */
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

/** Copies the library's file version, "3, 1, 66, 0", into the buffer (at least 12 bytes) and answers 1. */
KX_API int16_t GetDLLVersion(char* buffer);

KX_END_DECLS
