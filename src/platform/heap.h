// The process's heap. What comes from here is no tracked block, and goes back through env_free.
//
// The operations are out of line and have C names, so that a test program can put a heap of its own in
// front of them at its link step (`--wrap=env_malloc`) and make any request fail.
#pragma once

#include <cstddef>

namespace kx {

extern "C" {
void* env_malloc(size_t size);
void* env_calloc(size_t count, size_t size);
void* env_realloc(void* memory, size_t size);
void env_free(void* memory);
char* env_strdup(const char* text);
}

}  // namespace kx
