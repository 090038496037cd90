/** @file
 * Tracked memory blocks. The file and line arguments are for the caller's diagnostics and are ignored. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Answers a new block of at least `size` bytes, or null. Release it with _xFreePtr. */
KX_API void* _SDK_AllocPtr(uint64_t size, const char* file, uint32_t line);

/** Releases a block (null is none) and answers how many blocks are still alive. */
KX_API uint32_t _xFreePtr(void* block, const char* file, uint32_t line);

KX_END_DECLS
