#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/files.h"

namespace kx {
namespace {

using PathsByName = std::map<std::string, std::set<std::string>>;

// As a file system that knows neither case nor two kinds of separator would see the name.
std::string folded(std::string_view name) {
  std::string result(name);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c == '\\') c = kPathSeparator;
  }
  return result;
}

PathsByName listInstalledFonts() {
  // The process's current configuration, loaded once for this and for cairo's own font lookups, which a
  // configuration of our own would load a second time; the reference keeps it while it is read, and nothing
  // of it is changed.
  const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcConfigReference(nullptr), FcConfigDestroy);
  const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
  PathsByName paths;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    const char* path = reinterpret_cast<const char*>(file);
    paths[folded(fileNameOf(path))].insert(path);
  }
  return paths;
}

}  // namespace

bool isSystemFontFolder(std::string_view directory) {
  return folded(directory.substr(0, directory.find_last_not_of(kPathSeparators) + 1)) == "c:/windows/fonts";
}

const char* findSystemFontFile(std::string_view fileName) {
  // Never destroyed, since a host may still draw while the process ends.
  static const auto* const installed = new PathsByName(listInstalledFonts());
  const auto found = installed->find(folded(fileName));
  if (found == installed->end()) return nullptr;
  const auto& paths = found->second;
  const auto exact = std::find_if(paths.begin(), paths.end(),
                                  [&](const auto& path) { return fileNameOf(path) == fileName; });
  return (exact != paths.end() ? exact : paths.begin())->c_str();
}

}  // namespace kx
