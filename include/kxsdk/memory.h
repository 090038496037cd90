/** @file
 * Tracked memory blocks. The file and line arguments are for the caller's diagnostics and are ignored. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Answers a new block of at least `size` bytes, or null. Release it with _xFreePtr. */
KX_API void* _SDK_AllocPtr(uint64_t size, const char* file, uint32_t line);

/** As _SDK_AllocPtr, with every byte 0. */
KX_API void* _SDK_AllocPtrClear(uint64_t size, const char* file, uint32_t line);

/** Resizes a block and answers its new address. A null block allocates; otherwise size 0 releases and
 * answers null. When the heap refuses, the answer is null and the block stays as it was. */
KX_API void* _SDK_ReAllocPtr(void* block, uint64_t size, const char* file, uint32_t line);

/** As _SDK_ReAllocPtr; the bytes beyond the old SizeOfPtr are 0. */
KX_API void* _SDK_ReAllocPtrClear(void* block, uint64_t size, const char* file, uint32_t line);

/** Releases a block (null is none) and answers how many blocks are still alive. */
KX_API uint32_t _xFreePtr(void* block, const char* file, uint32_t line);

/** Answers the usable size of a block: its request plus 15, rounded down to a multiple of 8. 0 for null. */
KX_API uint64_t SizeOfPtr(const void* block);

/** Replaces `*block` by a copy and leaves the original alive. Answers 1, or 0 with `*block` null. */
KX_API int16_t ClonePtr(void** block);

/* A handle is a block under another name. */

/** As _SDK_AllocPtr. */
KX_API void* _SDK_AllocHandle(uint64_t size, const char* file, uint32_t line);

/** As _SDK_AllocPtrClear. */
KX_API void* _SDK_AllocHandleClear(uint64_t size, const char* file, uint32_t line);

/** As _xFreePtr. */
KX_API uint32_t _xFreeHandle(void* handle, const char* file, uint32_t line);

/** As SizeOfPtr. */
KX_API uint64_t SizeOfHandle(const void* handle);

/** As ClonePtr. */
KX_API int16_t CloneHandle(void** handle);

/** Answers the handle itself. */
KX_API void* LockHandle(void* handle);

/** Does nothing: handles never move. */
KX_API void UnlockHandle(void* handle);

/** Resizes `*handle` as _SDK_ReAllocPtr does and answers it. A refusal answers null and changes nothing. */
KX_API void* ReAllocHandle(void** handle, uint64_t size);

/** As ReAllocHandle, with the new bytes 0. */
KX_API void* ReAllocHandleClear(void** handle, uint64_t size);

/** Stores a new block with a copy of `size` bytes in `*handle`. Answers 1, or 0 with `*handle` null. */
KX_API int16_t Ptr2Handle(const void* source, void** handle, uint64_t size);

/** As Ptr2Handle, but resizes the block that `*handle` holds. A failure does not release that block. */
KX_API int16_t Ptr2XHandle(const void* source, void** handle, uint64_t size);

/** Resizes a counted array: a block whose first 32-bit word is the count and whose elements, at `*data`,
 * begin 8 bytes in. New elements are 0. A failure (E00_RANGE_ERROR, E00_MEM_ERROR) changes nothing. */
KX_API KxResult SetvarHdlSize(void** handle, void** data, int16_t elementSize, int16_t count);

/** Answers a block with a copy of the text, or null. Release it with FreeCloneStr. */
KX_API char* AllocCloneStr(const char* text);

/** Releases a text of AllocCloneStr. */
KX_API void FreeCloneStr(char* text);

/* Kept for hosts that call them. The allocator has no free list and no lock counts to inspect. */

/** Does nothing. */
KX_API void DumpStdMemDiags(void);

/** Does nothing. */
KX_API void _CheckHandleLockCount(void* handle, int32_t count, const char* file, uint32_t line);

/** Answers 0. */
KX_API int32_t env_CompactMem(uint64_t size);

/** Does nothing. */
KX_API void DumpFreeList(void);

/** Answers 0. */
KX_API int32_t ValidateFreeList(void);

KX_END_DECLS
