// The library's file version, as a host of the version services would read it from the module.
#include <cstring>

#include "kxsdk/documents.h"
#include "kxsdk/version.h"

using namespace kx;

namespace {

#define KX_STRINGIFY2(x) #x
#define KX_STRINGIFY(x) KX_STRINGIFY2(x)

// The module's version block: four numbers separated by a comma and a blank.
class CModuleVersion {
 public:
  bool HasFixedInfo() const { return true; }
  // Copies the value of the key with its terminator; an unknown key leaves the buffer as it is.
  int QueryString(const char* key, char* buffer) const {
    if (std::strcmp(key, "FILEVERSION") == 0) std::memcpy(buffer, kFileVersion, sizeof kFileVersion);
    return 1;
  }

 private:
  static constexpr char kFileVersion[] = KX_STRINGIFY(KX_VERSION_MAJOR) ", " KX_STRINGIFY(
      KX_VERSION_MINOR) ", " KX_STRINGIFY(KX_VERSION_PATCH) ", 0";
};

}  // namespace

int16_t GetDLLVersion(char* buffer) {
  if (!buffer) return 0;
  const CModuleVersion version;
  if (!version.HasFixedInfo()) return 0;
  version.QueryString("FILEVERSION", buffer);
  return 1;
}
