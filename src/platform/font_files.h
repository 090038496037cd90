// The font files that the system has installed.
#pragma once

#include <string_view>

namespace kx {

// True for the entry of a font path that stands for the system's font folders with their subfolders.
bool isSystemFontFolder(std::string_view directory);

// The path of the installed font file with that file name (not face name), or null. Case is ignored unless it
// tells two files apart. The folders are listed once, and the answer lives as long as the process.
// Throws std::bad_alloc.
const char* findSystemFontFile(std::string_view fileName);

}  // namespace kx
