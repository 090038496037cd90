#include "graph/picture_table.h"

#include "runtime/text.h"

namespace kx {
namespace {

std::string_view lastComponent(std::string_view path) { return path.substr(path.find_last_of("/\\") + 1); }

}  // namespace

int FindPictureFile(const PictureTable* table, const char* name) {
  if (!table || !name) return -1;
  const std::string_view wanted = lastComponent(name);
  for (int index = 0; index < table->count(); ++index) {
    if (lastComponent(fieldText((*table)[index].name)) == wanted) return index;
  }
  return -1;
}

}  // namespace kx
