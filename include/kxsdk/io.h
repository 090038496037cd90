/** @file
 * Byte streams over disk files and over RAM files: files in memory whose names serve wherever a path does.
 * A stream or a RAM file belongs to one thread at a time. */
#pragma once

#include <stdio.h>

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** A file in memory. */
KX_OPAQUE(RamFile);

/** An open stream. The record is the caller's. */
typedef struct IOStream {
  /** The file of a file stream, or null. */
  FILE* file;
  /** Nonzero for a stream over a file in memory. */
  uint16_t isRamFile;
  /** The file in memory, when `isRamFile`. */
  RamFile* ramFile;
} IOStream;

/** How IOopen opens. */
enum { KX_IO_READ = 0, KX_IO_WRITE = 1 };

/** Where a seek counts from. */
enum { KX_SEEK_START = 0, KX_SEEK_CURRENT = 1, KX_SEEK_END = 2 };

/** The answer of a failed seek or RFwrite. */
#define KX_IO_FAILED UINT32_MAX

/** Opens a disk file or a RAM file at its start. Opening for writing empties a disk file, but not a RAM file.
 * Answers 0, or -1. */
KX_API int32_t IOopen(IOStream* stream, const char* name, int32_t reserved, uint16_t forWriting);

/** Makes a stream over an open file, which IOclose will close. Answers 0, or -1 for a null stream. */
KX_API int32_t IOconnect(IOStream* stream, FILE* file);

/** Closes a disk file; a RAM file stays as it is. Answers 0, or -1. */
KX_API int32_t IOclose(IOStream* stream);

/** Reads up to `count` bytes and answers how many came. */
KX_API int32_t IOread(IOStream* stream, void* buffer, int32_t count);

/** Writes `count` bytes and answers how many were taken. A RAM file takes all or none. */
KX_API int32_t IOwrite(IOStream* stream, const void* buffer, int32_t count);

/** Moves from a KX_SEEK_ origin. Answers the new position, or KX_IO_FAILED. */
KX_API uint32_t IOseek(IOStream* stream, int32_t offset, int32_t origin);

/** Answers the position, or KX_IO_FAILED. */
KX_API uint32_t IOtell(IOStream* stream);

/** Answers the next byte, or -1 at the end. */
KX_API int16_t IOgetc(IOStream* stream);

/** Reads at most `size` - 1 bytes, up to and with a carriage return, and drops the line feeds among them.
 * Answers the terminated buffer, or null at the end. */
KX_API char* IOgets(IOStream* stream, char* buffer, int32_t size);

/** Deletes a disk file. Answers 0 or E00_FILE_DELETE_ERROR. */
KX_API KxResult IOdelete(const char* path);

/** Answers an empty RAM file that grows as it is written, or null. Release it with FreeRamFile. */
KX_API RamFile* AllocRamFile(uint32_t size);

/** Answers an empty RAM file over the caller's buffer, or null. SetRamFileSize makes the bytes readable. */
KX_API RamFile* CreateRamFile_FixedBuffer(void* buffer, uint32_t size);

/** Releases a RAM file, and its buffer when it owns one. */
KX_API void FreeRamFile(RamFile* file);

/** Releases a RAM file but hands out its contents; an owned buffer is then released with _xFreePtr, and is
 * null when empty. Either variable may be null. */
KX_API void FreeRamFilePreservingBuffer(RamFile* file, void** buffer, uint32_t* size);

/** Answers the start of the contents, valid until the next write. */
KX_API void* GetRamFileBuffer(const RamFile* file);

/** Answers the name under which IOopen finds the RAM file, valid as long as the file is. */
KX_API const char* GetRamFileName(const RamFile* file);

/** Answers the live RAM file of that name, or null. */
KX_API RamFile* XlateRamFileName(const char* name);

/** Sets the length of the contents, at most to the capacity. */
KX_API void SetRamFileSize(RamFile* file, uint32_t size);

/** Moves to the start. */
KX_API void RFrewind(RamFile* file);

/** Answers the next byte, or 65535 at the end. */
KX_API uint16_t RFgetc(RamFile* file);

/** As IOseek. The position may pass the end of the contents, but not the capacity. */
KX_API uint32_t RFseek(RamFile* file, int32_t offset, int32_t origin);

/** Writes all of `count` bytes and answers 0, or none and answers KX_IO_FAILED. */
KX_API uint32_t RFwrite(RamFile* file, const void* source, int32_t count);

KX_END_DECLS
