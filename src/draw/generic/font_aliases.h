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

// Face names compare without regard to case.
bool sameFaceName(const char* a, const char* b);

// Both empty the list. InitQRVLIB and FiniQRVLIB call them.
void InitFontFileAliases();
void FreeFontFileAliases();

// The row with exactly that key, or null and E00_NO_DATA.
Result FindFontFileAlias(FontFileAlias** row, const char* face, const char* styleByte1,
                         const char* styleByte2);

// Fills the seven out values from the row that suits the key in the first three best, default rows allowed.
// A null file pointer is skipped. Answers 1, or 0 when the first three are not given or no row suits.
uint16_t ZR_gloLookupFontFileAlias(char** face, char** styleByte1, char** styleByte2, char** regularFile,
                                   char** boldFile, char** italicFile, char** boldItalicFile);

}  // namespace kx
