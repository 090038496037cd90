// The process's heap. What comes from here is no tracked block, and goes back through env_free.
//
// The operations are out of line and have C names, so that a test program can put a heap of its own in
// front of them at its link step (`--wrap=env_malloc`) and make any request fail.
#pragma once

#include <cstddef>

// Whether each thread keeps the small blocks that it frees, to hand them out again. Sanitizer builds give
// every block straight back, so that a use after a free is still seen.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_HWADDRESS__)
#define KX_HEAP_SHELVES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer) || __has_feature(hwaddress_sanitizer)
#define KX_HEAP_SHELVES 0
#endif
#endif
#ifndef KX_HEAP_SHELVES
#define KX_HEAP_SHELVES 1
#endif

namespace kx {

extern "C" {
void* env_malloc(size_t size);
void* env_calloc(size_t count, size_t size);
// Null for a failure leaves the block as it was. Callers never ask for 0 bytes, which frees the block and
// answers null.
void* env_realloc(void* memory, size_t size);
void env_free(void* memory);
char* env_strdup(const char* text);
}

}  // namespace kx
