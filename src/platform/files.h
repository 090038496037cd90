// Disk files and their paths. No file opened here is inherited by a child process.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace kx {

inline constexpr char kPathSeparator = '/';
// Names in documents use the backslash.
inline constexpr std::string_view kPathSeparators = "/\\";

// The name and extension, without drive and directory.
std::string_view fileNameOf(std::string_view path);

// For writing, the file is created or emptied. Null on failure, and for a directory.
FILE* openDiskFile(const char* path, bool forWriting);
bool deleteDiskFile(const char* path);
bool isReadableFile(const char* path);
std::optional<uint64_t> diskFileSize(FILE* file);

// Unbuffered files, by descriptor.
inline constexpr int kNoFile = -1;

// The bits of xOpenFile's style.
enum OpenStyle : uint32_t {
  kOpenRead = 0,
  kOpenWrite = 0x1,
  kOpenReadWrite = 0x2,
  kOpenExclusive = 0x10,     // Fails, leaving the file as it is, while another exclusive opener holds it.
  kOpenCreate = 0x1000,      // Creates the file, or empties it.
  kOpenPlainOnly = 0x10000,  // Fails, leaving it be, at a link or anything but a plain file of one name.
};

// Answers the descriptor, or kNoFile.
int xOpenFile(const char* path, uint32_t style);
bool writeWhole(int file, std::string_view bytes);
bool closeFile(int file);

}  // namespace kx
