/*
 * Keeps a table of font faces that can be looked up by index, by face, or by face with family and
 * character set, and beside it an older table whose names lie one after another in a single
 * buffer. Adding a font looks for an equal entry first and appends only when none is found.
 * AllocFontMasters puts both tables into the graph's document and FreeFontMasters takes them out.
 * Running out of memory is reported through the answer, as kNoFontIndex, 0 or an error code,
 * except by loadEntry, which lets the exception through.
 */
#include "graph/font_master.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "graph/graph.h"
#include "kxsdk/errors.h"
#include "kxsdk/results.h"
#include "runtime/array_growth.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// A host's or a document's name need not be terminated inside its field.
std::string_view faceOf(const FontNameInfo& info) { return {info.name, strnlen(info.name, kFaceNameLength)}; }

// Cuts a longer name to what an entry can hold, so that looking it up meets the name as it was
// stored.
std::string_view faceOf(const char* face) { return {face, strnlen(face, kFaceNameLength)}; }

// The face, a zero byte, then family and character set as one byte each: "Sans" gives a key of 7
// bytes. Lookup and append must both build their keys here, or equal fonts would not meet.
String fontKey(const FontNameInfo& info) {
  String key(faceOf(info));
  key.push_back('\0');
  key.push_back(static_cast<char>(info.family));
  key.push_back(static_cast<char>(info.charSet));
  return key;
}

uint16_t indexIn(const HashMap<String, uint16_t, StringHash>& index, const String& key) {
  const auto found = index.find(key);
  return found == index.end() ? kNoFontIndex : found->second;
}

// The index is signed, so kNoFontIndex arrives as -1 and is turned down like any other negative
// number.
const FontNameInfo* entryAt(const FontMasterRec* master, int16_t index) {
  if (!master || index < 0 || static_cast<size_t>(index) >= master->entries.size()) return nullptr;
  return &master->entries[index];
}

// Where the next name goes: after the terminator of the last one, which is followed by a zero.
uint32_t endOfNames(const OldFontNameTable& table) {
  const char* buffer = table.nameBuffer.get();
  // Looks for two zeros in a row. With the bytes 0 A B 0 0 it stops at 3 and answers 4. An empty
  // buffer answers 1, so no name starts at 0, which AddOldFontName can then use for failure.
  // Without such a pair the answer is the buffer's size, or 1 if that is 0.
  uint32_t at = 0;
  while (at + 1 < table.bufferSize && (buffer[at] != 0 || buffer[at + 1] != 0)) ++at;
  return at + 1;
}

void growNames(OldFontNameTable& table, uint32_t length) {
  constexpr uint32_t kStep = 32;
  const uint32_t oldSize = table.bufferSize;
  // Rounds the need up to a multiple of 32 and adds 32 more: from 0 bytes, a name of 5 gives 64;
  // from 64, a name of 10 gives 128. The sum is made in 64 bits so that it cannot wrap before the
  // test against UINT32_MAX.
  const uint64_t wanted = (uint64_t{oldSize} + length + kStep - 1) / kStep * kStep + kStep;
  if (wanted > UINT32_MAX) throw std::bad_alloc();
  OwnedBlock<char> buffer(static_cast<char*>(allocateBlock(wanted)));
  // endOfNames tells the end of the names by zeros, so the new bytes must be cleared.
  std::memset(buffer.get(), 0, wanted);
  if (oldSize) std::memcpy(buffer.get(), table.nameBuffer.get(), oldSize);
  table.nameBuffer = std::move(buffer);
  table.bufferSize = static_cast<uint32_t>(wanted);
  table.freeBytes = static_cast<uint32_t>(wanted) - oldSize;
}

}  // namespace

KxResult AllocFontMasters(Graph* graph) try {
  if (!graph) return E00_INVALID_NULL_ARG;
  FreeFontMasters(graph);
  Owned<FontMasterRec> master = makeOwned<FontMasterRec>();
  Owned<OldFontNameTable> oldNames = makeOwned<OldFontNameTable>();
  // Both tables exist before either is handed over, so a failed allocation leaves the graph with
  // neither, not with one.
  graph->document.fontMaster = std::move(master);
  graph->document.oldFontNames = std::move(oldNames);
  graph->document.annotationIndex.clear();
  return E00_OK;
} catch (const std::bad_alloc&) {
  _FailNIL(nullptr, "AllocFontMasters", __FILE__, __LINE__);
  return E00_MEM_ERROR;
}

void FreeFontMasters(Graph* graph) {
  if (!graph) return;
  graph->document.fontMaster.reset();
  graph->document.oldFontNames.reset();
  graph->document.annotationIndex = {};
}

// Leaves byFace and byFont alone, so an entry stored this way is reached by its index and not by
// the lookups by name.
FontNameInfo* FontMasterRec::loadEntry(uint16_t index) {
  EnsureFlatArray(entries, static_cast<int16_t>(index));
  fontInfoCount = std::min<uint32_t>(fontInfoCount + 1, static_cast<uint32_t>(entries.size()));
  return &entries[index];
}

uint16_t FontMasterRec::append(const FontNameInfo& info) noexcept try {
  // The last index given out is thus 32766, which still fits the signed 16-bit index of the
  // getters.
  if (entries.size() >= kMaxFontEntries) return kNoFontIndex;
  const auto index = static_cast<uint16_t>(entries.size());
  FontNameInfo entry = info;
  // At most kFaceNameLength bytes are copied over the cleared field, so the stored name is
  // terminated even if the given one was not.
  std::memset(entry.name, 0, sizeof entry.name);
  faceOf(info).copy(entry.name, kFaceNameLength);

  // Room first, so that nothing can fail once the index has the entry.
  if (entries.size() == entries.capacity()) entries.reserve(std::max<size_t>(16, entries.size() * 2));
  // An existing key keeps its index: if equal fonts are appended as entries 0 and 3, byFont goes
  // on answering 0. `newFont` is then false.
  const auto [font, newFont] = byFont.emplace(fontKey(entry), index);
  try {
    byFace.emplace(String(faceOf(entry)), index);
  } catch (const std::bad_alloc&) {
    // Takes back only what this call inserted. Otherwise byFont would either point past the end of
    // the table or lose an earlier entry.
    if (newFont) byFont.erase(font);
    throw;
  }
  entries.push_back(entry);
  fontInfoCount = static_cast<uint32_t>(entries.size());
  return index;
} catch (const std::bad_alloc&) {
  _FailNIL(nullptr,
           "pTempFontInfo = AllocPtrClear( sizeof( FontNameInfo ) * ( pFontMaster->fontInfoCount + 1 ))",
           __FILE__, __LINE__);
  return kNoFontIndex;
}

uint16_t GetIndexFromFontInfo(const FontMasterRec* master, const FontNameInfo* info) try {
  return master && info ? indexIn(master->byFont, fontKey(*info)) : kNoFontIndex;
} catch (const std::bad_alloc&) {
  return kNoFontIndex;
}

uint16_t GetIndexFromFontName(const FontMasterRec* master, const char* face) try {
  return master && face ? indexIn(master->byFace, String(faceOf(face))) : kNoFontIndex;
} catch (const std::bad_alloc&) {
  return kNoFontIndex;
}

uint16_t AddFontToFontMaster(FontMasterRec* master, const FontNameInfo* info) {
  if (!master || !info) return kNoFontIndex;
  const uint16_t known = GetIndexFromFontInfo(master, info);
  return known != kNoFontIndex ? known : master->append(*info);
}

const FontNameInfo* GetFontInfoFromIndex(const FontMasterRec* master, int16_t index) {
  return entryAt(master, index);
}

const char* GetFontNameFromIndex(const FontMasterRec* master, int16_t index) {
  const FontNameInfo* entry = entryAt(master, index);
  return entry ? entry->name : nullptr;
}

uint32_t GetFontMasterCount(const FontMasterRec* master) { return master ? master->fontInfoCount : 0; }

uint32_t AddOldFontName(OldFontNameTable* table, const char* name) try {
  if (!table || !name) return 0;
  const auto length = static_cast<uint32_t>(faceOf(name).size());
  if (!table->nameBuffer || length + 1 >= table->freeBytes) growNames(*table, length);
  // The free count is a lower bound; the end of the names decides.
  while (endOfNames(*table) + length + 1 >= table->bufferSize) growNames(*table, length);
  const uint32_t at = endOfNames(*table);
  // No terminator is copied, as the cleared bytes behind the name already provide it.
  std::memcpy(table->nameBuffer.get() + at, name, length);
  // The count may be lower than the real room, so it stops at 0 instead of wrapping.
  table->freeBytes -= std::min(table->freeBytes, length + 1);
  return at;
} catch (const std::bad_alloc&) {
  _FailNIL(nullptr, "pNewBuf = (LPTSTR)AllocPtrClear(wantBytes)", __FILE__, __LINE__);
  return 0;
}

uint16_t GetOldIndexFromFontName(OldFontNameTable* table, const char* name) try {
  if (!table || !name) return kNoFontIndex;
  const std::string_view wanted = faceOf(name);
  uint32_t free = 0;
  for (; free < table->fontNameInfoTbl.size(); ++free) {
    const OldFontNameInfo& entry = table->fontNameInfoTbl[free];
    // Used entries come first, so the first free one ends the search and is where a new name goes.
    if (!(entry.flags & OldFontNameInfo::kInUse)) break;
    const char* stored = table->nameBuffer.get() + entry.oName;
    // The lengths are compared too, since strncasecmp alone would take a stored "Sans Serif" for
    // "Sans".
    if (strlen(stored) == wanted.size() && strncasecmp(stored, wanted.data(), wanted.size()) == 0) {
      return wrap<uint16_t>(free);
    }
  }
  const bool grows = free == table->fontNameInfoTbl.size();
  if (grows) {
    // Growing by 4 from an empty table, the last size allowed is 32764, because 32768 passes the
    // limit.
    if (free + OldFontNameTable::kGrowth > kMaxFontEntries) return kNoFontIndex;
    table->fontNameInfoTbl.resize(free + OldFontNameTable::kGrowth);
  }
  const uint32_t offset = AddOldFontName(table, name);
  if (offset == 0) {
    // Drops the entries just added, so that the table's length still matches fontNameInfoCount,
    // which is set only on success.
    if (grows) table->fontNameInfoTbl.resize(free);
    _FailNIL(nullptr, "pFontMaster->fontNameInfoTbl[freeIdx].oName = AddOldFontName(pFontMaster, pFontName)",
             __FILE__, __LINE__);
    return kNoFontIndex;
  }
  table->fontNameInfoTbl[free] = {.flags = OldFontNameInfo::kInUse, .oName = offset};
  table->fontNameInfoCount = static_cast<uint32_t>(table->fontNameInfoTbl.size());
  return wrap<uint16_t>(free);
} catch (const std::bad_alloc&) {
  _FailNIL(nullptr,
           "pNewTbl = AllocPtrClear((MEMSIZE) (pFontMaster->fontNameInfoCount + EXTEND_TABLE) * "
           "sizeof(OldFontNameInfo) )",
           __FILE__, __LINE__);
  return kNoFontIndex;
}

}  // namespace kx
