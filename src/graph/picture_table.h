// The pictures of a graph, by name.
#pragma once

#include "graph/families/document.h"

namespace kx {

// The index of the first entry with the same name after the last slash or backslash; -1 for none or no table.
int FindPictureFile(const PictureTable* table, const char* name);

}  // namespace kx
