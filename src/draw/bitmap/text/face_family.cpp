/*
 * Turns a font look into a font file through the aliases, and a font file into the family name
 * that FreeType reads from it. Neither step calls the other. The second keeps its answers in one
 * table for the whole process, guarded by a mutex and keyed by the specification together with the
 * search folders, so that changed folders lead to a fresh lookup.
 */
#include "draw/bitmap/text/face_family.h"

#include <array>
#include <cstring>
#include <mutex>
#include <string_view>

#include "draw/bitmap/text/freetype.h"
#include "kxsdk/font_aliases.h"
#include "kxsdk/settings.h"
#include "platform/process.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr const char* kDefaultFace = "Arial";
constexpr const char* kBuiltinFaceName = "bitmap";

// A specification and the folders it was looked up in, with the family found there. Longer keys are not kept.
struct KnownFamily {
  std::array<char, 512> key{};
  std::array<char, 128> family{};
};

struct FamilyMemory {
  std::mutex lock;
  std::array<KnownFamily, 8> entries{};
  size_t next = 0;
};

FamilyMemory& memory() {
  // Never destroyed: a host may draw while the process ends.
  static FamilyMemory* const families = new FamilyMemory;
  return *families;
}

// What the lookup reads: the face the look names, the default font path and the font path of the environment.
String lookupKey(const char* specification) {
  String key(specification);
  for (const char* list : {GloGetDefaultFontPath(), environmentValue("PXFONTPATH")}) {
    // The line feed is added even for a null list, so no key is empty and an unused entry, whose
    // key is empty, never matches.
    key += '\n';
    key += textOrEmpty(list);
  }
  return key;
}

String openedFamily(const char* specification) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return {};
  FT_Face face = nullptr;
  String family;
  if (pxFontLookup(specification, library, &face) == 0 && face) {
    family = textOrEmpty(face->family_name);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return family;
}

}  // namespace

const char* faceNameOf(const FontInst& font) { return font.faceName ? font.faceName : kDefaultFace; }

const char* fontFileOf(const FontInst& font) {
  if (GloGetTrueTypeMode() == 0 || std::strcmp(faceNameOf(font), kBuiltinFaceName) == 0) return nullptr;
  const char family[] = {char(font.family), 0};
  const char charSet[] = {char(font.charSet), 0};
  char* file = nullptr;
  const int16_t style = int16_t(font.style & (KX_FONT_BOLD | KX_FONT_ITALIC));
  // The first request names the family and character set too; when it fails, the face name and
  // style alone are asked for.
  if (GetFontFileForStyle(&file, faceNameOf(font), family, charSet, style, 1) != E00_OK)
    GetFontFileForStyle(&file, faceNameOf(font), nullptr, nullptr, style, 1);
  return file && *file ? file : nullptr;
}

String fontFileFamily(const char* specification) {
  if (!specification || !*specification) return {};
  const String key = lookupKey(specification);
  FamilyMemory& known = memory();
  // Strictly less, which leaves room for the closing zero: a key may have up to 511 characters.
  const bool keeps = key.size() < KnownFamily{}.key.size();
  if (keeps) {
    const std::lock_guard held(known.lock);
    for (const KnownFamily& entry : known.entries)
      if (key == entry.key.data()) return String(entry.family.data());
  }
  // The file is opened with the lock released, so that a slow lookup holds up no other thread. Two
  // threads may then store the same key twice.
  String family = openedFamily(specification);
  if (keeps && family.size() < KnownFamily{}.family.size()) {
    const std::lock_guard held(known.lock);
    KnownFamily& entry = known.entries[known.next];
    // The slots are refilled in turn, so the oldest answer goes first.
    known.next = (known.next + 1) % known.entries.size();
    copyText(entry.key, key);
    copyText(entry.family, family);
  }
  return family;
}

}  // namespace kx
