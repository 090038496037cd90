// The process's list of font aliases.
#pragma once

#include "kxsdk/font_aliases.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

struct FontFileAlias {
  OwnedBlock<char> faceName;  // Null in the default row.
  OwnedBlock<char> styleByte1;
  OwnedBlock<char> styleByte2;
  OwnedBlock<char> files[4];  // Regular, bold, italic, bold italic.
};

// Both empty the list. InitQRVLIB and FiniQRVLIB call them.
void InitFontFileAliases();
void FreeFontFileAliases();

// The row with exactly that key, or null and E00_NO_DATA.
Result FindFontFileAlias(FontFileAlias** row, const char* face, const char* styleByte1,
                         const char* styleByte2);

}  // namespace kx
