// The library's own version information, as the version services of a module hand it out: the fixed file
// information and a block of version strings, queried by path.
#pragma once

#include <cstdint>

#include "runtime/memory.h"

namespace kx {

// The fixed file information of a version resource, 52 bytes; the signature is kFixedInfoSignature once
// it is loaded.
struct FixedFileInfo {
  uint32_t dwSignature = 0;
  uint32_t dwStrucVersion = 0;
  uint32_t dwFileVersionMS = 0;
  uint32_t dwFileVersionLS = 0;
  uint32_t dwProductVersionMS = 0;
  uint32_t dwProductVersionLS = 0;
  uint32_t dwFileFlagsMask = 0;
  uint32_t dwFileFlags = 0;
  uint32_t dwFileOS = 0;
  uint32_t dwFileType = 0;
  uint32_t dwFileSubtype = 0;
  uint32_t dwFileDateMS = 0;
  uint32_t dwFileDateLS = 0;
};
static_assert(sizeof(FixedFileInfo) == 52);

inline constexpr uint32_t kFixedInfoSignature = 0xFEEF04BD;

// Loads the library's version information on construction and owns its block until destroyed.
class CModuleVersion : public FixedFileInfo {
 public:
  CModuleVersion();
  CModuleVersion(const CModuleVersion&) = delete;
  CModuleVersion& operator=(const CModuleVersion&) = delete;
  CModuleVersion(CModuleVersion&&) = delete;
  CModuleVersion& operator=(CModuleVersion&&) = delete;
  // Releases the version-information block.
  virtual ~CModuleVersion() { Vector<char>().swap(block_); }

  bool HasFixedInfo() const { return dwSignature == kFixedInfoSignature; }
  // Copies the value of the key in the string table of the language and code page, with its terminator;
  // an unknown key, or no block, leaves the buffer as it is. Always 1.
  int QueryString(const char* key, char* buffer) const;
  uint32_t codePage() const { return codePage_; }

 private:
  // Paths and values, each terminated: "\StringFileInfo\040904b0\FILEVERSION", "3, 1, 66, 0", ...
  Vector<char> block_;
  uint32_t codePage_ = 1200;
};

}  // namespace kx
