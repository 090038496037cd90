// Which of a graph's faces the font aliases can give a file for, so that a host can register the rest.
#include <cstring>

#include "draw/generic/font_aliases.h"
#include "kxsdk/walkers.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

using namespace kx;

namespace {

// The room of a list starts so, and doubles up to the last.
constexpr size_t kFirstRoom = 16;
// Doubling from 16 gets here in 26 steps; a list that is full at this size fails with a range
// error instead of growing.
constexpr size_t kLastRoom = size_t{1} << 30;
constexpr char kBuiltInFace[] = "bitmap";

// The entry starts zeroed because its bytes are later copied whole into the caller's block. The
// font's style travels in the orientation field.
FontNameInfo entryOf(const FontInst& font) {
  FontNameInfo entry{};
  copyText(entry.name, font.faceName);
  entry.family = static_cast<uint8_t>(font.family);
  entry.charSet = static_cast<uint8_t>(font.charSet);
  entry.orientation = font.style;
  return entry;
}

struct FontListing {
  bool resolved;
  uint16_t allowDefault;
  Vector<FontNameInfo> entries;
  Vector<const char*> faces;  // Whole, for entries whose names are cut; the graph's, valid for the walk.
  size_t room = kFirstRoom;
  Result failure = E00_OK;

  // Compares the whole face, not the entry's name, since two long faces can be cut to the same
  // text. Case is ignored, so a face met in two spellings is listed once, as first met.
  bool listed(const FontNameInfo& entry, const char* face) const {
    for (size_t i = 0; i < entries.size(); ++i) {
      const FontNameInfo& other = entries[i];
      if (sameFaceName(faces[i], face) && other.family == entry.family && other.charSet == entry.charSet &&
          other.orientation == entry.orientation)
        return true;
    }
    return false;
  }

  void visit(const FontInst& font) {
    // This test minds case, unlike the face comparisons elsewhere.
    if (!font.faceName || std::strcmp(font.faceName, kBuiltInFace) == 0) return;
    const FontNameInfo entry = entryOf(font);
    if (listed(entry, font.faceName)) return;
    // The lookup takes strings and reads their first character. A byte of 0 still counts as given,
    // which differs from passing null.
    const char styleByte1[] = {char(entry.family), 0};
    const char styleByte2[] = {char(entry.charSet), 0};
    // Any file of the best row will do: a bold font whose row has only a regular file is found.
    // The list's lock is taken anew for each font, so aliases added during the walk can affect
    // later fonts.
    const bool found = GetFontFileForStyle(nullptr, font.faceName, styleByte1, styleByte2, wrap16(font.style),
                                           wrap16(allowDefault)) == E00_OK;
    if (found != resolved) return;
    // The 17th entry raises the room to 32. Both vectors grow before either is appended to, so
    // they stay the same length and index i means the same font in each.
    if (entries.size() == room) {
      if (room >= kLastRoom) throw RangeFailure();
      room *= 2;
      entries.reserve(room);
      faces.reserve(room);
    }
    entries.push_back(entry);
    faces.push_back(font.faceName);
  }

  struct RangeFailure {};
};

// Turns exceptions into a stored code, so none passes through the walker. It answers 1 after a
// handled or null font and 0 after a failure.
int16_t visitFont(GraphPtr, FontInst* font, void* user, uint16_t) {
  auto& listing = *static_cast<FontListing*>(user);
  if (!font) return 1;
  try {
    listing.visit(*font);
    return 1;
  } catch (const std::bad_alloc&) {
    listing.failure = E00_MEM_ERROR;
  } catch (const FontListing::RangeFailure&) {
    listing.failure = E00_RANGE_ERROR;
  }
  return 0;
}

Result listFonts(GraphPtr graph, int32_t* count, FontNameInfo** list, uint16_t allowDefault,
                 bool resolved) try {
  if (!count || !list) return E00_INVALID_NULL_ARG;
  *count = 0;
  *list = nullptr;
  FontListing listing{.resolved = resolved, .allowDefault = allowDefault, .entries = {}};
  listing.entries.reserve(kFirstRoom);
  listing.faces.reserve(kFirstRoom);
  WalkFonts(graph, visitFont, &listing);
  // A failure discards what was gathered. Finding nothing is a success with count 0 and a null
  // list.
  if (listing.failure != E00_OK || listing.entries.empty()) return listing.failure;
  const size_t size = listing.entries.size() * sizeof(FontNameInfo);
  auto* block = static_cast<FontNameInfo*>(allocateBlock(size));
  std::memcpy(block, listing.entries.data(), size);
  *list = block;
  *count = static_cast<int32_t>(listing.entries.size());
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace

KxResult ZR_GetResolvedFontAlias(GraphPtr graph, int32_t* count, FontNameInfo** list, uint16_t allowDefault) {
  return listFonts(graph, count, list, allowDefault, true);
}

KxResult ZR_GetUnresolvedFontAlias(GraphPtr graph, int32_t* count, FontNameInfo** list,
                                   uint16_t allowDefault) {
  return listFonts(graph, count, list, allowDefault, false);
}
