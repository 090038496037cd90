/*
 * Keeps the default font name among the font file aliases, where the getter returns the first file
 * set in the row found.
 */
#include "draw/generic/font_aliases.h"

using namespace kx;

void GloSetDefaultFontName(const char* name) {
  if (name && *name) ZR_gloAddFontFileAlias(nullptr, nullptr, nullptr, name, nullptr, nullptr, nullptr);
}

const char* GloGetDefaultFontName() {
  FontFileAlias* row = nullptr;
  if (FindFontFileAlias(&row, nullptr, nullptr, nullptr) != E00_OK) return nullptr;
  for (const auto& file : row->files)
    if (file) return file.get();
  return nullptr;
}
