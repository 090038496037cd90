// The font files that stand for each face, registered by the host and shared by the whole process.
//
// Lookups hand out pointers to the rows' strings, so nothing is freed before shut-down: rows that a new
// start-up drops and file names that a new registration replaces are kept aside until then. A name that is
// registered again takes back its kept copy, so that a host that goes to and fro between a few files keeps a
// copy of each, not one for every registration.
#include "draw/generic/font_aliases.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "kxsdk/walkers.h"
#include "runtime/settings.h"

using namespace kx;

namespace {

struct AliasList {
  std::mutex lock;
  Vector<Owned<FontFileAlias>> rows;  // Oldest first; lookups walk from the newest.
  Vector<Owned<FontFileAlias>> dropped;
  Vector<OwnedBlock<char>> replaced;
};

AliasList& aliases() {
  static AliasList list;
  return list;
}

OwnedBlock<char> copyOf(const char* text) {
  if (!text) return nullptr;
  const size_t size = std::strlen(text) + 1;
  OwnedBlock<char> copy(static_cast<char*>(allocateBlock(size)));
  std::memcpy(copy.get(), text, size);
  return copy;
}

// Only the first character of a style byte counts; it is kept with a terminator.
OwnedBlock<char> styleByteOf(const char* text) {
  if (!text) return nullptr;
  OwnedBlock<char> copy(static_cast<char*>(allocateBlock(2)));
  copy.get()[0] = text[0];
  copy.get()[1] = '\0';
  return copy;
}

// A copy of the text: one that a registration replaced, taken back from the kept ones, or a new one. Throws
// without memory, with nothing changed.
OwnedBlock<char> keptOrCopied(Vector<OwnedBlock<char>>& kept, const char* text) {
  if (!text) return nullptr;
  const auto same = std::ranges::find_if(
      kept, [&](const OwnedBlock<char>& name) { return name && std::strcmp(name.get(), text) == 0; });
  if (same == kept.end()) return copyOf(text);
  OwnedBlock<char> copy = std::move(*same);
  kept.erase(same);
  return copy;
}

struct Key {
  const char* face;
  const char* styleByte1;
  const char* styleByte2;
};

enum class Part { same, oneSide, different };

Part comparedFace(const char* row, const char* key) {
  if (!row || !key) return row == key ? Part::same : Part::oneSide;
  return sameFaceName(row, key) ? Part::same : Part::different;
}

Part comparedByte(const char* row, const char* key) {
  if (!row || !key) return row == key ? Part::same : Part::oneSide;
  return row[0] == key[0] ? Part::same : Part::different;
}

bool matchesExactly(const FontFileAlias& row, const Key& key) {
  return comparedFace(row.faceName.get(), key.face) == Part::same &&
         comparedByte(row.styleByte1.get(), key.styleByte1) == Part::same &&
         comparedByte(row.styleByte2.get(), key.styleByte2) == Part::same;
}

bool hasFiles(const FontFileAlias& row) {
  return std::ranges::any_of(row.files, [](const auto& file) { return bool(file); });
}

// What each part of a key adds to a row's score when it is the same on both sides, or given on one only.
// The face outweighs both style bytes together, and the first style byte the second.
constexpr uint32_t kExactScore = 65535;
constexpr uint32_t kSameFace = 28672, kFaceOnOneSide = 16384;
constexpr uint32_t kSameByte1 = 1792, kByte1OnOneSide = 1024;
constexpr uint32_t kSameByte2 = 112, kByte2OnOneSide = 64;

uint32_t scoreOf(const FontFileAlias& row, const Key& key, bool allowDefault) {
  if (!hasFiles(row)) return 0;
  if (matchesExactly(row, key)) return kExactScore;
  uint32_t score = 0;
  switch (comparedFace(row.faceName.get(), key.face)) {
    case Part::same: score = kSameFace; break;
    case Part::oneSide:
      if (!row.faceName && !allowDefault) return 0;
      score = kFaceOnOneSide;
      break;
    case Part::different: return 0;
  }
  switch (comparedByte(row.styleByte1.get(), key.styleByte1)) {
    case Part::same: score += kSameByte1; break;
    case Part::oneSide: score += kByte1OnOneSide; break;
    case Part::different: return 0;
  }
  switch (comparedByte(row.styleByte2.get(), key.styleByte2)) {
    case Part::same: score += kSameByte2; break;
    case Part::oneSide: score += kByte2OnOneSide; break;
    case Part::different: break;
  }
  return score;
}

// The newest of the rows that score highest, or null. Call it under the lock.
FontFileAlias* bestRow(const Key& key, bool allowDefault) {
  FontFileAlias* best = nullptr;
  uint32_t bestScore = 0;
  auto& rows = aliases().rows;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const uint32_t score = scoreOf(**row, key, allowDefault);
    if (score > bestScore) best = row->get(), bestScore = score;
    if (score == kExactScore) break;
  }
  return best;
}

FontFileAlias* exactRow(const Key& key) {
  auto& rows = aliases().rows;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    if (matchesExactly(**row, key)) return row->get();
  return nullptr;
}

// Regular, bold, italic, bold italic: the files to try for each style, nearest first.
constexpr int kFileOrder[4][4] = {{0, 1, 2, 3}, {1, 0, 2, 3}, {2, 0, 1, 3}, {3, 2, 1, 0}};

const char* fileFor(const FontFileAlias& row, int16_t style) {
  for (const int file : kFileOrder[style & 3])
    if (row.files[file]) return row.files[file].get();
  return nullptr;
}

}  // namespace

bool kx::sameFaceName(const char* a, const char* b) {
  const auto lowered = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  for (; *a && lowered(*a) == lowered(*b); ++a, ++b) {
  }
  return lowered(*a) == lowered(*b);
}

void kx::InitFontFileAliases() {
  AliasList& list = aliases();
  const std::lock_guard guard(list.lock);
  for (auto& row : list.rows) list.dropped.push_back(std::move(row));
  list.rows.clear();
  noteFontSettingsChange();
}

void kx::FreeFontFileAliases() {
  AliasList& list = aliases();
  const std::lock_guard guard(list.lock);
  list.rows.clear();
  list.dropped.clear();
  list.replaced.clear();
  noteFontSettingsChange();
}

Result kx::FindFontFileAlias(FontFileAlias** row, const char* face, const char* styleByte1,
                             const char* styleByte2) {
  AliasList& list = aliases();
  const std::lock_guard guard(list.lock);
  FontFileAlias* found = exactRow({face, styleByte1, styleByte2});
  if (row) *row = found;
  return found ? E00_OK : E00_NO_DATA;
}

KxResult ZR_gloAddFontFileAlias(const char* face, const char* styleByte1, const char* styleByte2,
                                const char* regularFile, const char* boldFile, const char* italicFile,
                                const char* boldItalicFile) try {
  const char* const files[] = {regularFile, boldFile, italicFile, boldItalicFile};
  AliasList& list = aliases();
  const std::lock_guard guard(list.lock);
  // A face that a device found through the old row may be another one now.
  noteFontSettingsChange();
  if (FontFileAlias* row = exactRow({face, styleByte1, styleByte2})) {
    list.replaced.reserve(list.replaced.size() + 4);
    for (int i = 0; i < 4; ++i) {
      OwnedBlock<char>& slot = row->files[i];
      if (slot && files[i] && std::strcmp(slot.get(), files[i]) == 0) continue;
      OwnedBlock<char> next;
      try {
        next = keptOrCopied(list.replaced, files[i]);
      } catch (const std::bad_alloc&) {
        next = nullptr;
      }
      if (slot) list.replaced.push_back(std::move(slot));
      slot = std::move(next);
    }
    return E00_OK;
  }
  Owned<FontFileAlias> row = makeOwned<FontFileAlias>();
  row->faceName = copyOf(face);
  row->styleByte1 = styleByteOf(styleByte1);
  row->styleByte2 = styleByteOf(styleByte2);
  for (int i = 0; i < 4; ++i) row->files[i] = copyOf(files[i]);
  list.rows.push_back(std::move(row));
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

uint16_t kx::ZR_gloLookupFontFileAlias(char** face, char** styleByte1, char** styleByte2, char** regularFile,
                                       char** boldFile, char** italicFile, char** boldItalicFile) {
  if (!face || !styleByte1 || !styleByte2) return 0;
  AliasList& list = aliases();
  const std::lock_guard guard(list.lock);
  const FontFileAlias* row = bestRow({*face, *styleByte1, *styleByte2}, true);
  if (!row) return 0;
  *face = row->faceName.get();
  *styleByte1 = row->styleByte1.get();
  *styleByte2 = row->styleByte2.get();
  char** const files[] = {regularFile, boldFile, italicFile, boldItalicFile};
  for (int i = 0; i < 4; ++i)
    if (files[i]) *files[i] = row->files[i].get();
  return 1;
}

KxResult GetFontFileForStyle(char** file, const char* face, const char* styleByte1, const char* styleByte2,
                             int16_t style, int16_t allowDefault) {
  AliasList& list = aliases();
  const std::lock_guard guard(list.lock);
  const FontFileAlias* row = bestRow({face, styleByte1, styleByte2}, allowDefault != 0);
  const char* found = row ? fileFor(*row, style) : nullptr;
  if (file) *file = const_cast<char*>(found);
  return found ? E00_OK : E00_NO_DATA;
}
