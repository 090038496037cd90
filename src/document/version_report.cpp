// The library's file version, as a host of the version services would read it from the module.
#include "document/version_report.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "kxsdk/documents.h"
#include "kxsdk/version.h"

namespace kx {

namespace {

#define KX_STRINGIFY2(x) #x
#define KX_STRINGIFY(x) KX_STRINGIFY2(x)

// The version resource's one string table: language 0x0409, code page 1200 (UTF-16).
constexpr uint16_t kLanguage = 0x0409;
constexpr uint16_t kTableCodePage = 0x04B0;
// Four numbers separated by a comma and a blank.
constexpr char kFileVersion[] = KX_STRINGIFY(KX_VERSION_MAJOR) ", " KX_STRINGIFY(
    KX_VERSION_MINOR) ", " KX_STRINGIFY(KX_VERSION_PATCH) ", 0";
constexpr std::string_view kStrings[][2] = {{"FILEVERSION", kFileVersion}};

constexpr size_t kPathSize = 96;

int stringPath(char (&path)[kPathSize], uint32_t codePage, const char* key) {
  return std::snprintf(path, kPathSize, "\\StringFileInfo\\%04x%04x\\%s", unsigned{kLanguage}, codePage, key);
}

void append(Vector<char>& block, std::string_view text) {
  block.insert(block.end(), text.begin(), text.end());
  block.push_back('\0');
}

}  // namespace

CModuleVersion::CModuleVersion() {
  for (const auto& [key, value] : kStrings) {
    char path[kPathSize];
    stringPath(path, kTableCodePage, key.data());
    append(block_, path);
    append(block_, value);
  }
  dwSignature = kFixedInfoSignature;
  dwStrucVersion = 0x00010000;
  dwFileVersionMS = dwProductVersionMS = (uint32_t{KX_VERSION_MAJOR} << 16) | KX_VERSION_MINOR;
  dwFileVersionLS = dwProductVersionLS = uint32_t{KX_VERSION_PATCH} << 16;
  // The translation table names the code page of its first string table.
  codePage_ = kTableCodePage;
}

int CModuleVersion::QueryString(const char* key, char* buffer) const {
  if (block_.empty()) return 1;
  char path[kPathSize];
  const int length = stringPath(path, codePage_, key);
  if (length < 0 || static_cast<size_t>(length) >= kPathSize) return 1;
  for (const char* entry = block_.data(); entry < block_.data() + block_.size();) {
    const char* value = entry + std::strlen(entry) + 1;
    if (std::strcmp(entry, path) == 0) {
      std::memcpy(buffer, value, std::strlen(value) + 1);
      break;
    }
    entry = value + std::strlen(value) + 1;
  }
  return 1;
}

}  // namespace kx

using namespace kx;

int16_t GetDLLVersion(char* buffer) {
  if (!buffer) return 0;
  const CModuleVersion version;
  if (!version.HasFixedInfo()) return 0;
  version.QueryString("FILEVERSION", buffer);
  return 1;
}
