// The process's heap. What comes from here is no tracked block, and goes back through env_free.
#pragma once

#include <cstdlib>
#include <cstring>

namespace kx {

inline void* env_malloc(size_t size) { return std::malloc(size); }
inline void* env_calloc(size_t count, size_t size) { return std::calloc(count, size); }
inline void* env_realloc(void* memory, size_t size) { return std::realloc(memory, size); }
inline void env_free(void* memory) { std::free(memory); }
inline char* env_strdup(const char* text) { return text ? strdup(text) : nullptr; }

}  // namespace kx
