// The one table of document records, which both the loader and the writer walk, so that they cannot disagree.
//
// A row is a tag, the family of the place its fields live in, the list of those fields, whether it travels in
// partial documents, its mask group and, for the few records that need code, a hook. Which bit of the save
// filter selects a row is the filter's own table (IsTagInSaveFilter), which the attribute road shares; which
// load masks read it is its mask group (readUnderMask).
//
// Finding the place. A row of family `graph` has no head: its fields are members of the graph record. Every
// other row is keyed: its payload starts with an item index and a subject tag (both i16; effect entries add
// the entry's number), and the subject table turns the pair into the place: an area, a line, a font, an
// axis record, a number format, a box, a region of the look. Colours, shadows and effects are found through
// the instance that holds them: a font's text colour, else a line's, else an area's; a subject that names
// both an area and a line gives them to the one whose record came last under the same key. A single
// instance ignores the index, which the writer gives as 65535; an array refuses a negative index and one
// beyond its range, or names its last element for any index past it, as its row says. The loader asks for
// the place with `create` set, which grows arrays and makes missing looks; the writer walks the same subject
// rows without it and keys each instance it finds with the subject it found it under. A font subject names
// the subjects of its box area and box line, so the writer's derived owners and the loader's box locators
// are the same two columns.
//
// Reading a row: take the head, find the place (a subject that does not answer is no error: the record is
// passed over with 0, and the loop goes on at the record's start plus its size, never backwards), then read
// each field in list order straight into its place, and run `afterRead`. Records are read by their layout:
// a size that disagrees with it is no error. Writing is the same walk with the places read: `writeRecord`
// collects the payload and writes head and payload in one piece.
//
// Fields. The wire kind (i16, i32, f64, raw bytes, a text of N characters, a text of N bytes, a text as long
// as the rest of the payload, padding) is what the file holds; the width is what the place holds. An i16 may
// live in a 32-bit place, sign-extended on reading and cut on writing, and an i32 in a 16-bit one. Counts
// come from the place's own type, so an array or a struct of words is one field. A text is consumed whole
// whatever its length, converted from UTF-16 up to its first NUL where the document's texts are, and stored
// terminated inside its field, cut at a character boundary; only a `fullText` may fill its field. On writing
// a text is cut to leave room for its NUL and padded with zeros, so no byte beyond it leaves the process. A
// field with a rule (a clamp, a derived value, a face name) has an accessor pair instead of a place; its
// `put` sees the context, so such checks live in the table and never in the walk.
//
// Families of one record that grew over the versions (the nine axis records, the ten font records, the two
// number formats) are selections from one field list: `pick<list, Run{first, last}...>`.
//
// Hooks. A row with a hook hands its payload to `read` and `write` instead of the field walk: a number
// format whose tail depends on its size, a picture name of any length; next the pictures, data pages,
// annotation views and the font master. A hook sees the same reader, writer and context.
//
// Failure. The writer's first failed write sticks: nothing more is written, and the save answers it. A
// payload above 32,767 bytes answers E00_RANGE_ERROR before anything of that record is written. Reading and
// writing throw std::bad_alloc when memory runs out; the exported entry points answer E00_MEM_ERROR.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string_view>
#include <type_traits>

#include "document/record_stream.h"
#include "graph/font_master.h"
#include "graph/graph.h"
#include "graph/save_filter.h"
#include "kxsdk/chart_records.h"

namespace kx::doc {

// The load masks that name a use of their own; any other mask reads as kMaskWhole does.
inline constexpr int32_t kMaskWhole = 1279, kMaskFirstData = 2048, kMaskWholeToo = 1535, kMaskLook = 1247,
                         kMaskLookOnly = 1119, kMaskThumbnail = 256, kMaskDescription = 1536;

// A `text` has a count of characters, which are UTF-16 units where the document's texts are; a `byteText` a
// count of bytes, whatever the texts are; a `sizedText` takes the rest of the payload.
enum class Wire : uint8_t { i16, i32, f64, bytes, text, byteText, sizedText, pad };

// What a keyed row's fields are offsets into.
enum class Family : uint8_t {
  graph,
  colour,
  area,
  line,
  font,
  shadow,
  axis,
  numberFormat,
  box,        // A Box: left, top, right, bottom.
  placement,  // A MarginRecord: a placement word and four margins.
  wordPair,   // Two words: the show word and style of a grid line, or a stored pair.
  fancyBox,   // A FancyBoxInfo.
  region,     // A region of the look, of the type that the one subject a row takes names.
  // The effect block of a colour, and one of its entries, whose head has a third word: the entry's number.
  // Reading either gives the colour a block and makes it an effect fill.
  effectBlock,
  effectEntry,
  fontMaster,
  triple,  // Three 32-bit values, such as the eye or the cube of the 3D view.
};

// A picture that arrives in pieces (11008, then 11009 for each further piece).
struct StagedPicture {
  char name[128] = {};
  int32_t storedSize = 0;
  int16_t compressed = 0;
  int32_t size = 0;  // Decompressed.
  int16_t kind = 0;
  int32_t flags = 0;
  int32_t pieces = -1;
  int32_t lastPiece = -1;
  Vector<uint8_t> data;  // Grown as the bytes arrive.
  bool staged = false;   // A picture is being received, so its pieces are read.
};

// What the records of one load share beyond the graph. Each load has its own, so that loads on several
// threads never meet.
struct LoadScratch {
  // The annotation list by position, as far as the load has reached it.
  Vector<anode*> annotations;
  bool annotationsIndexed = false;
  // The pages that 7001 made, in file order, and the one that cell records go into.
  Vector<int16_t> createdPages;
  int32_t pagePosition = 0;
  StagedPicture picture;
  // Picture names that effects gave, registered after the record loop.
  Vector<String> pictureNames;
};

// What a load or a save keeps beside the graph while it walks the records.
struct Context {
  Graph& graph;
  DocumentFormat* format = nullptr;     // The reader's, which records such as 1069 change.
  uint16_t saveFilter = 0;              // Of the document being read or written.
  int32_t loadMask = 1279;              // The mask the host loads with; some records test it.
  FontMasterRec* fontMaster = nullptr;  // The writer's, to name faces by their index.
  // The font master's index of the first face: of the font record just read, which the post-load fix-up turns
  // into a face, or of the one being written, which WriteFontRecords finds.
  int16_t primaryFaceIndex = -1;
  // The key of the last area or line record read: a subject that names both an area and a line gives its
  // colour and shadow records to the one that came last under the same key.
  struct LastLook {
    int16_t subject = 0, index = 0;
    Family family = Family::graph;
  } lastLook;
  // The key of the record being read or written, for hooks whose place depends on it.
  int16_t subject = 0, index = 0;
  uint32_t formatBits = 0;  // Record 1070.
  bool stampRead = false;   // Record 14055, the writing engine's stamp.
  int16_t stamp[7] = {};
  LoadScratch scratch;
  // A trial load, which tells whether the document loads, reads the cells but stores none.
  bool trial = false;
};

// A writing engine's version as one number, (major x 1000 + minor) x 1000 + build: 3.1.66 is 3001066.
constexpr int64_t writerVersionNumber(int64_t major, int64_t minor, int64_t build) {
  return (major * 1000 + minor) * 1000 + build;
}

// The writing engine's version from record 14055, words 1 to 3 of the stamp; 0 without the record.
inline int64_t writerVersion(const Context& context) {
  if (!context.stampRead) return 0;
  return writerVersionNumber(context.stamp[1], context.stamp[2], context.stamp[3]);
}

// The context of the record that this thread reads, while readRecord runs; null otherwise.
Context*& currentContext();

// What a load does after its record loop, failed or not: registers the pictures that effects name, the
// document's own first, and drops what a load keeps only while it runs.
void finishRecords(Context& context);

// What every save writes into 1070 and 14055: texts of number formats need no conversion; the stamp names
// the writing engine 3.1.66 and the least reader 2.52.9.
inline constexpr uint32_t kFormatBits = 3;
inline constexpr int16_t kBuildStamp[7] = {26989, 3, 1, 66, 2, 52, 9};
// This library's writer version, 3.1.66, which its stamp names. A document of a later writer is not loaded.
inline constexpr int64_t kThisWriterVersion =
    writerVersionNumber(kBuildStamp[1], kBuildStamp[2], kBuildStamp[3]);

// Whether the document comes from a writer of this library's version or later, which stores what the
// repairs of older documents put right: those repairs would undo what it wrote.
inline bool writtenByThisVersion(const Context& context) {
  return writerVersion(context) >= kThisWriterVersion;
}

// A field with a rule of its own. Integer values travel as int32_t whatever the wire kind.
struct IntAccess {
  int32_t (*get)(const void* subject, Context& context);
  void (*put)(void* subject, int32_t value, Context& context);
};
struct TextAccess {
  std::string_view (*get)(const void* subject);
  void (*put)(void* subject, std::string_view text);  // Throws std::bad_alloc.
};

struct Field {
  Wire wire = Wire::pad;
  uint16_t count = 1;  // Elements of a numeric field, characters of a text, bytes of raw bytes or padding.
  uint8_t width = 0;   // Bytes of one element in its place.
  bool fillsField = false;                  // A text that may use all its characters without a NUL.
  void* (*place)(void* subject) = nullptr;  // Where the elements lie, one after another.
  const IntAccess* ints = nullptr;          // Instead of a place.
  const TextAccess* text = nullptr;         // Instead of a place.
};

// ---- Building fields ----

template <class Subject, auto field>
void* placeOf(void* subject) {
  return &field(*static_cast<Subject*>(subject));
}

// A struct is taken as a run of the wire's values, such as RGB16, DropShadowInst or Rect.
template <class T>
constexpr size_t elementSize(Wire wire) {
  using E = std::remove_all_extents_t<T>;
  if constexpr (std::is_class_v<E>)
    return wire == Wire::i32 ? 4 : wire == Wire::f64 ? 8 : 2;
  else
    return sizeof(E);
}

// A field read into and written from `field(subject)`, a lambda that names a member:
// at<AreaInst, [](AreaInst& a) -> auto& { return a.pattern; }>(Wire::i16).
template <class Subject, auto field>
constexpr Field at(Wire wire) {
  using T = std::remove_cvref_t<decltype(field(std::declval<Subject&>()))>;
  static_assert(std::is_trivially_copyable_v<T>);
  const size_t width = wire == Wire::bytes ? 1 : elementSize<T>(wire);
  if (wire == Wire::text || wire == Wire::byteText)
    return {.wire = wire, .count = sizeof(T), .width = 1, .place = &placeOf<Subject, field>};
  return {.wire = wire,
          .count = static_cast<uint16_t>(sizeof(T) / width),
          .width = static_cast<uint8_t>(width),
          .place = &placeOf<Subject, field>};
}

// The first `count` elements of an array field, such as the settings words of an effect entry.
template <class Subject, auto field>
constexpr Field first(Wire wire, uint16_t count) {
  Field f = at<Subject, field>(wire);
  f.count = count;
  return f;
}

// A text of `chars` characters whose place fills the whole field, such as the type name.
template <class Subject, auto field>
constexpr Field fullText() {
  Field f = at<Subject, field>(Wire::text);
  f.fillsField = true;
  return f;
}

inline void* itself(void* place) { return place; }
// A place that is nothing but `count` words, such as a Box.
constexpr Field words(uint16_t count) {
  return {.wire = Wire::i16, .count = count, .width = 2, .place = &itself};
}

constexpr Field accessed(Wire wire, const IntAccess& access) { return {.wire = wire, .ints = &access}; }
constexpr Field accessedText(uint16_t chars, const TextAccess& access) {
  return {.wire = Wire::text, .count = chars, .text = &access};
}
// Bytes that no setting of this system holds: dropped on reading, zeros on writing.
constexpr Field pad(uint16_t bytes) { return {.wire = Wire::pad, .count = bytes}; }

// Fields first to last of a list; runs are taken in the order given.
struct Run {
  uint8_t first, last;
};

template <const auto& list, Run... runs>
constexpr auto pick() {
  std::array<Field, ((runs.last - runs.first + 1) + ...)> fields{};
  size_t at = 0;
  ((std::copy(std::begin(list) + runs.first, std::begin(list) + runs.last + 1, fields.begin() + at),
    at += runs.last - runs.first + 1),
   ...);
  return fields;
}

// ---- Subjects ----

// How a subject reads its item index.
enum class Index : uint8_t {
  single,     // Not used: any value names the one instance, and the writer writes kSingleInstance.
  range,      // 0 to limit - 1; anything else passes the record over.
  lastOther,  // 0 to limit - 1, and any other index, a negative one too, names the last.
  grow,       // 0 up: the array grows to hold it; a negative index passes the record over.
};

struct SubjectRow {
  int16_t subject;
  Family family;  // area, line, font, axis, numberFormat or shadow
  Index index;
  int16_t limit;
  // The instance, made when missing with `create` set; null when there is none, or the index is refused.
  // Throws std::bad_alloc.
  void* (*locate)(Graph& graph, int16_t index, bool create);
  // How many items the writer walks; null for one.
  int (*count)(const Graph& graph) = nullptr;
  // Of a font subject: the subjects of its box area and box line.
  int16_t boxArea = 0, boxLine = 0;
};

// A row of subject 0 stands for a place that an element of a family lacks, such as the super grid of Y3.
std::span<const SubjectRow> subjectRows();
const SubjectRow* findSubject(int16_t subject, Family family);
// The font whose box area or box line the subject names, with `family` area or line.
const SubjectRow* findBoxOwner(int16_t subject, Family family);

// The annotation at `position` from the top of the list. Where the list is shorter, one record is appended
// at the bottom and answered, whatever the position; null when none can be made or `create` is not set.
anode* annotationAt(Graph& graph, int16_t position, bool create);
// The looks of annotations: a partial document reaches only those that the graph already has.
bool isAnnotationLook(int16_t subject);

// The place of a keyed record, by its family: a colour block goes to a font's text colour, a line's colour
// or an area's colour, in that order; a shadow to the data-line shadow (2236), a font's or an area's.
// `first` (area or line) is tried before the others.
void* locate(Graph& graph, Family family, int16_t subject, int16_t index, bool create,
             Family first = Family::graph);

// ---- Records ----

// Which load masks read a row: the data section is left out of looks, the description and thumbnail can be
// read alone.
enum class MaskGroup : uint8_t { look, data, description, thumbnail, end };

// Whether a load under that mask reads a row of the group. A graph without data reads a whole document as
// a look file.
bool readUnderMask(MaskGroup group, int32_t mask, bool hasData);
// Whether a load under that mask asks the save filter at all.
constexpr bool maskConsultsFilter(int32_t mask) {
  return mask != kMaskLookOnly && mask != kMaskThumbnail && mask != kMaskDescription;
}

struct RecordRow;

struct RecordHook {
  Result (*read)(RecordReader& reader, Context& context, const RecordRow& row, void* place);
  Result (*write)(RecordWriter& writer, Context& context, const RecordRow& row, const void* place);
};

struct RecordRow {
  int16_t tag;
  Family family;
  std::span<const Field> fields;
  bool always = false;  // Written whatever the filter, so it travels in partial documents.
  MaskGroup group = MaskGroup::look;
  void (*afterRead)(void* place, Context& context) = nullptr;
  const RecordHook* hook = nullptr;
  bool (*takes)(int16_t subject) = nullptr;  // Where a row reads only some subjects of its family.
  int16_t onlySize = 0;                      // Where a payload of another size is passed over.
  // Where the reader does not test the subject: the place is found as for this one.
  int16_t subjectAs = 0;
};

std::span<const RecordRow> recordRows();
const RecordRow* findRecord(int16_t tag);

// Whether a save with that filter writes the row: the filter's own table says which tags each bit selects.
inline bool writtenUnder(const RecordRow& row, uint16_t filter) {
  return row.always || IsTagInSaveFilter(filter, static_cast<uint16_t>(row.tag), DocumentPass::writing);
}
// Whether a load of a document with that filter reads the row.
inline bool readUnder(const RecordRow& row, uint16_t filter) {
  return IsTagInSaveFilter(filter, static_cast<uint16_t>(row.tag), DocumentPass::reading);
}

// The field walk of one row, on a place that is already found.
Result readFields(RecordReader& reader, Context& context, std::span<const Field> fields, void* place);
void writeFields(RecordWriter& writer, Context& context, std::span<const Field> fields, const void* place);

// Reads the payload of a record whose tag and size were just read. An unknown tag, a subject that does not
// answer, or a refused index passes the record over with 0.
Result readRecord(RecordReader& reader, Context& context, int16_t tag);
// Writes a row for the place found under (subject, index), or for the graph with a row of family `graph`.
Result writeRecord(RecordWriter& writer, Context& context, const RecordRow& row, const void* place,
                   int16_t subject = 0, uint16_t index = kSingleInstance, int16_t entry = 0);
// The records of an effect block and its entries, after the colour records of the same key: 10000, then for
// each entry 10001 and the record of its kind's settings.
Result writeEffect(RecordWriter& writer, Context& context, const EffectBlock& block, int16_t subject,
                   uint16_t index);
// The record that carries the settings of an effect kind, or 0 for a kind that has none.
int16_t effectSettingsTag(uint16_t kind);
// Writes every instance that a subject holds, keyed by its index (kSingleInstance for one), with the rows of
// `tags`, or with the whole run of its family when `tags` is empty: a font's run ends with its box area and
// box line under their own subjects.
Result writeSubject(RecordWriter& writer, Context& context, const SubjectRow& subject,
                    std::span<const int16_t> tags);
// The same for one item of the subject: the index the writer walks, from 0 (a single instance has item 0).
Result writeSubjectItem(RecordWriter& writer, Context& context, const SubjectRow& subject, int item,
                        std::span<const int16_t> tags);
// The records of one look instance (colour, area, line, font with its box looks, axis with its blocks, number
// format, box...) under its key; nothing for a null instance. Colours, areas, lines and fonts go to their
// writers below.
Result writeLook(RecordWriter& writer, Context& context, Family family, int16_t subject, uint16_t index,
                 const void* instance);

// ---- Look instances ----
//
// The records of one colour, line, area or font under its key: the item index (kSingleInstance for a single
// instance) and the owner, the subject tag of the field that holds it; the records of its parts repeat the
// key. A null instance writes nothing and answers 0. Each record is written where the save filter passes its
// tag, except 9051, which every document carries. The answer is 0, or the writer's first failure
// (E00_FILE_WRITE_ERROR for a failed write), after which nothing more is written.

// 9001 and 9020, both where the filter passes 9001; then, for an effect fill, its effect block.
Result WriteColorRecords(RecordWriter& writer, Context& context, const ColorInst* colour, uint16_t index,
                         uint16_t owner);
// 9003, its colour, 9019.
Result WriteLineRecords(RecordWriter& writer, Context& context, const LineInst* line, uint16_t index,
                        uint16_t owner);
// 9004, its colour, 9023 (its shadow), 9051 (its bevel).
Result WriteAreaRecords(RecordWriter& writer, Context& context, const AreaInst* area, uint16_t index,
                        uint16_t owner);
// 9017, which names the first face by its index in the font master and enters the face there when the master
// lacks it, or in a partial save of fonts 9026 with both faces inline; then its colour, 9023 (its text
// shadow), its box area and its box line under the owners that the font's owner names for them (0 for an
// owner without a box of its own).
Result WriteFontRecords(RecordWriter& writer, Context& context, const FontInst* font, uint16_t index,
                        uint16_t owner);
// The entry that the font master knows a face by: its name in a zeroed field, the two style bytes and the
// style word.
FontNameInfo FaceEntry(const char* name, uint16_t family, uint16_t charSet, uint16_t orientation);
// How many items the writer walks.
int subjectCount(const Graph& graph, const SubjectRow& subject);

}  // namespace kx::doc
