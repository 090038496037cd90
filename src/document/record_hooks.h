// The records that need code of their own: their payload depends on the key, on its size or on the order in
// which the records arrive. Each hook reads and writes the same layout.
#pragma once

#include "document/record_table.h"

namespace kx::doc {

// The tags of the description, the thumbnail and a picture's records.
inline constexpr int16_t kDescriptionTag = 11000;
inline constexpr int16_t kFirstThumbnailTag = 11002, kLastThumbnailTag = 11005;
inline constexpr int16_t kWholePictureTag = 11007, kFirstPictureTag = 11008, kNextPictureTag = 11009;

// The tags of an annotation's records: its kind and place, then the part of its kind.
enum AnnotationTag : int16_t {
  kAnnotationNoteTag = 6030,  // The note of an annotation.
  kAnnotationTag = 6031,      // Kind, rectangles, corner radius and id.
  kLinePartTag = 6032,        // A line's points and arrow ends.
  kPolygonClosedTag = 6033,   // Whether the polygon is closed; its points follow at once.
  kWedgePartTag = 6034,       // A wedge's bounds, points and angles.
  kPolygonPointsTag = 6035,   // The polygon's bounds and points.
  kRegionPartTag = 6036,      // A region's rectangles.
  kFreeTextTag = 6037,        // The text of a text annotation.
  kTextPartTag = 6038,        // A text frame's margins, balloon and bullet.
  kArrowPartTag = 6039,       // An arrow's points and head and shaft sizes.
  kGroupPartTag = 6040,       // A group's value.
};

// The tags of the data section.
enum DataTag : int16_t {
  kDataStartTag = 7000,       // The section's version.
  kPageCountTag = 7001,       // The pages to create.
  kColumnDataCellTag = 7002,  // A cell of each kind: column data, integer, real, formula (old), text.
  kLongCellTag = 7003,
  kRealCellTag = 7004,
  kFormulaCellTag = 7005,
  kTextCellTag = 7006,
  kListsStartTag = 7007,  // The alignment and format lists: start, an entry of each, end.
  kAlignmentEntryTag = 7008,
  kFormatEntryTag = 7009,
  kListsEndTag = 7010,
  kPageEndTag = 7012,
  kLevelCountTag = 7013,  // The multi-dimensional description: level count, further word, arrays.
  kLevelWordTag = 7014,
  kLevelSizesTag = 7015,
  kCurrentMembersTag = 7016,
  kMembersInUseTag = 7017,
  kOldColumnDataCellTag = 7018,  // Cells with their suppress byte, from older writers.
  kOldLongCellTag = 7019,
  kOldRealCellTag = 7020,
  kOldFormulaCellTag = 7021,
  kOldTextCellTag = 7022,
  kColumnDataSuppressTag = 7023,  // The suppress byte of the cell just written.
  kLongSuppressTag = 7024,
  kRealSuppressTag = 7025,
  kFormulaSuppressTag = 7026,
  kTextSuppressTag = 7027,
};

// Lists and arrays of the data look and the Look (array_records.cpp).
extern const RecordHook kSliceOfSubject;  // 6026, 6083: a series' embedded block or a stored item's.
extern const RecordHook kHostRange;       // 12151: four words, and a fifth where the payload has it.
extern const RecordHook kWordList;        // 6020: as many words as the payload holds.
extern const RecordHook kHighlight;       // 6027, 10012, 10014, 10016, 10017.
extern const RecordHook kStoredLabel;     // 14062, 14065.
extern const RecordHook kLevelLabels;     // 14064.
extern const RecordHook kTextItem;        // 12482.

// The annotation list (annotation_records.cpp).
extern const RecordHook kAnnotationNode;   // 6031, 6032, 6038, 6039, 6040.
extern const RecordHook kAnnotationShape;  // 6033 to 6036.
extern const RecordHook kAnnotationNote;   // 6030.

// Free texts, the description, the thumbnail and pictures (picture_records.cpp).
extern const RecordHook kFreeText;    // 6037, 11000.
extern const RecordHook kThumbnail;   // 11002 to 11005.
extern const RecordHook kOldPicture;  // 11006.
extern const RecordHook kPicture;     // 11007 to 11009.

// The data section (data_records.cpp).
extern const RecordHook kDataRecord;  // 7000 to 7027.

// The seven 3D types of block risers, whose riser shape record 2247 carries: their index is that shape, which
// the type name alone does not restore.
bool isBlockRiserType(uint16_t typeIndex);

// The annotation at a position of the list, counted from the head; with `append` one new annotation is
// appended at the tail when the list is shorter. Null when there is none. Throws std::bad_alloc.
anode* GetOrAppendListNode(Context& context, int16_t position, bool append);

// The annotation of a keyed record of subject 1014, for the subject table.
void* annotationOfRecord(Graph& graph, int16_t position, bool create);

// A picture name that a document gives: cut to its last component, and with `registered` queued for the
// picture table after the record loop.
void documentPictureName(Context& context, std::span<char> name, bool registered);

// The picture records of one entry of the graph's picture table, under the name that the document keeps it
// by: 11007, or 11008 and 11009 for a large one.
Result WritePictureRecord(RecordWriter& writer, Context& context, const PictureEntry& entry,
                          std::string_view documentName);
// The name under which a document keeps the picture of that name: its last component, or for a second
// picture of the same last component one made from it, so that the pictures stay apart when the document is
// loaded. A name that the table does not hold is kept as it is. Throws std::bad_alloc.
String DocumentPictureName(const PictureTable& table, const char* name);
// The description record, 11000 under the key (65535, 11001), when the graph has a description.
Result writeDescription(RecordWriter& writer, Context& context);
// The description (a single blank for none) and the thumbnail's size, palette and pixels, each as the save
// filter allows: 11000, 11002 to 11005. No save writes them; the loader reads them all the same.
Result WriteDescriptionAndThumbnail(RecordWriter& writer, Context& context);

}  // namespace kx::doc
