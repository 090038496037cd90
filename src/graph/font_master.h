// The faces of a document, each kept once, while the document is saved or loaded. Fonts name their face by
// its index in the master; documents of the older layout name it by its place in a buffer of names.
#pragma once

#include "kxsdk/instances.h"
#include "runtime/hash_map.h"
#include "runtime/memory.h"

namespace kx {

// A 16-bit index; 65535 is none, and so the tables stop short of it.
inline constexpr uint16_t kNoFontIndex = 65535;
inline constexpr uint32_t kMaxFontEntries = 32767;
// A face name keeps at most so many bytes, and a terminator.
inline constexpr size_t kFaceNameLength = sizeof(FontNameInfo::name) - 1;

// Change it only through its functions, which keep the index.
struct FontMasterRec {
  // A load appends the document's table as it stands, so that the indexes stored with its fonts hold.
  // Answers the new entry's index, or kNoFontIndex when the master is full or memory runs out; the master
  // is then as it was.
  uint16_t append(const FontNameInfo& info) noexcept;
  // A load stores the document's entry `index` where this answers, the table grown with empty entries to
  // hold it. Each call counts one entry, up to the table's length, so that only entries that a document
  // numbered from 0 resolve. Below kMaxFontEntries; throws std::bad_alloc.
  FontNameInfo* loadEntry(uint16_t index);

  uint32_t fontInfoCount = 0;  // Of `entries`.
  Vector<FontNameInfo> entries;
  // The first entry of each face, and of each face with its family and character set.
  HashMap<String, uint16_t, StringHash> byFace, byFont;
};

struct OldFontNameInfo {
  static constexpr uint16_t kInUse = 1;
  uint16_t flags = 0;
  uint16_t unused = 0;
  uint32_t oName = 0;  // Where the name starts in the name buffer.
};

struct OldFontNameTable {
  static constexpr uint32_t kGrowth = 4;
  uint32_t bufferSize = 0;
  uint32_t freeBytes = 0;          // At most what is free: a growth counts only the bytes that it adds.
  OwnedBlock<char> nameBuffer;     // Byte 0 stays 0; the names follow it, each terminated.
  uint32_t fontNameInfoCount = 0;  // Used and free; used entries come first.
  Vector<OldFontNameInfo> fontNameInfoTbl;
};

// Gives the graph empty tables, in place of any that it still had, and forgets the annotations that a load
// reached. Answers 0 or E00_MEM_ERROR.
KxResult AllocFontMasters(Graph* graph);
void FreeFontMasters(Graph* graph);

// Answers the index of the equal entry, or of the new one; kNoFontIndex when the master is full or
// memory runs out, and the master is then as it was.
uint16_t AddFontToFontMaster(FontMasterRec* master, const FontNameInfo* info);
uint16_t GetIndexFromFontInfo(const FontMasterRec* master, const FontNameInfo* info);
uint16_t GetIndexFromFontName(const FontMasterRec* master, const char* face);
const FontNameInfo* GetFontInfoFromIndex(const FontMasterRec* master, int16_t index);
const char* GetFontNameFromIndex(const FontMasterRec* master, int16_t index);
uint32_t GetFontMasterCount(const FontMasterRec* master);

// The index of the used entry of that name, whatever the letter case; a new name is added first.
uint16_t GetOldIndexFromFontName(OldFontNameTable* table, const char* name);
// Answers the offset of the name in the buffer, or 0 when it could not be stored.
uint32_t AddOldFontName(OldFontNameTable* table, const char* name);

}  // namespace kx
