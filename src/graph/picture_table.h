// The pictures of a graph, by name.
#pragma once

#include "graph/families/document.h"

namespace kx {

// The index of the picture that a fill or a host names: the first entry of that very name, folders and all,
// so that two files of one name in two folders are two pictures; failing that, the first entry kept by a
// file name alone, as a document's pictures are, that is the part of `name` after its last slash or
// backslash. -1 for none or no table.
int FindPictureFile(const PictureTable* table, const char* name);

}  // namespace kx
