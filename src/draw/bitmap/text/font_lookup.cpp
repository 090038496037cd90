// From a font file specification to an open FreeType face.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "draw/bitmap/text/freetype.h"
#include "kxsdk/settings.h"
#include "platform/files.h"
#include "platform/font_files.h"
#include "platform/process.h"

namespace kx {
namespace {

constexpr int32_t kNotFound = 1;
constexpr int32_t kNoMemory = 64;
constexpr int32_t kNoUsableMap = 150;

// The next entry of a list separated by ";", taken off its front; it may be empty.
std::string_view popEntry(std::string_view& list) {
  const size_t end = list.find(';');
  const std::string_view entry = list.substr(0, end);
  list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
  return entry;
}

// Splits "name,12" into the name and the face index; only trailing digits after a comma count.
std::string_view splitFaceIndex(std::string_view alternative, FT_Long& index) {
  index = 0;
  size_t digits = alternative.size();
  while (digits > 0 && alternative[digits - 1] >= '0' && alternative[digits - 1] <= '9') --digits;
  if (digits == alternative.size() || digits < 2 || alternative[digits - 1] != ',') return alternative;
  index = std::strtol(String(alternative.substr(digits)).c_str(), nullptr, 10);
  return alternative.substr(0, digits - 1);
}

// A directory of the font's name is no font file, and the search goes on past it.
bool readable(const String& path) { return isReadableFile(path.c_str()); }

// The candidate as it stands, else with ".ttf" appended unless it ends so already.
bool tryCandidate(String& candidate) {
  if (readable(candidate)) return true;
  if (candidate.ends_with(".ttf")) return false;
  candidate += ".ttf";
  return readable(candidate);
}

bool tryDirectory(std::string_view directory, std::string_view name, String& candidate) {
  if (isSystemFontFolder(directory)) {
    for (const String& file : {String(name), String(name) + ".ttf"}) {
      if (const char* found = findSystemFontFile(file)) {
        candidate = found;
        return true;
      }
      if (std::string_view(name).ends_with(".ttf")) break;
    }
    return false;
  }
  candidate.assign(directory);
  if (!candidate.ends_with('/') && !candidate.ends_with('\\')) candidate += '/';
  candidate += name;
  return tryCandidate(candidate);
}

bool searchList(const char* list, std::string_view name, String& candidate) {
  std::string_view rest = list ? list : "";
  while (!rest.empty()) {
    const std::string_view directory = popEntry(rest);
    if (!directory.empty() && tryDirectory(directory, name, candidate)) return true;
  }
  return false;
}

bool findFile(std::string_view name, String& candidate) {
  if (name.starts_with('/') || name.starts_with('\\')) {
    candidate.assign(name);
    return tryCandidate(candidate);
  }
  return searchList(GloGetDefaultFontPath(), name, candidate) ||
         searchList(environmentValue("PXFONTPATH"), name, candidate);
}

bool usableMap(const FT_CharMap map) {
  switch (map->platform_id) {
    case 0: return true;
    case 1: return map->encoding_id == 0;
    case 2: return map->encoding_id <= 2;
    case 3: return map->encoding_id <= 2 || map->encoding_id == 4;
    default: return false;
  }
}

}  // namespace

int32_t pxFontLookup(const char* specification, FT_Library library, FT_Face* face) try {
  *face = nullptr;
  String candidate;
  std::string_view rest = specification ? specification : "";
  while (!rest.empty()) {
    const std::string_view alternative = popEntry(rest);
    if (alternative.empty()) continue;
    FT_Long index = 0;
    const std::string_view name = splitFaceIndex(alternative, index);
    if (!findFile(name, candidate)) continue;

    if (const FT_Error error = FT_New_Face(library, candidate.c_str(), index, face)) {
      *face = nullptr;
      return error;
    }
    bool usable = false;
    for (FT_Int i = 0; i < (*face)->num_charmaps; ++i) usable = usable || usableMap((*face)->charmaps[i]);
    const FT_Error error = usable ? FT_Select_Charmap(*face, FT_ENCODING_UNICODE) : kNoUsableMap;
    if (error) {
      FT_Done_Face(*face);
      *face = nullptr;
    }
    return error;
  }
  return kNotFound;
} catch (const std::bad_alloc&) {
  return kNoMemory;
}

}  // namespace kx
