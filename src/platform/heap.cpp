#include "platform/heap.h"

#include <cstdlib>
#include <cstring>

namespace kx {

void* env_malloc(size_t size) { return std::malloc(size); }
void* env_calloc(size_t count, size_t size) { return std::calloc(count, size); }
void* env_realloc(void* memory, size_t size) { return std::realloc(memory, size); }
void env_free(void* memory) { std::free(memory); }

char* env_strdup(const char* text) {
  if (!text) return nullptr;
  const size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(env_malloc(size));
  return copy ? static_cast<char*>(std::memcpy(copy, text, size)) : nullptr;
}

}  // namespace kx
