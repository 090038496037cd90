#include "graph/picture_table.h"

#include "platform/files.h"
#include "runtime/text.h"

namespace kx {
int FindPictureFile(const PictureTable* table, const char* name) {
  if (!table || !name) return -1;
  const std::string_view wanted = fileNameOf(name);
  for (int index = 0; index < table->count(); ++index) {
    if (fileNameOf(fieldText((*table)[index].name)) == wanted) return index;
  }
  return -1;
}

}  // namespace kx
