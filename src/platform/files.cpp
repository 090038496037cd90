/*
 * Opens, checks, measures, writes and deletes disk files through POSIX calls, in two styles:
 * openDiskFile gives a buffered FILE, xOpenFile a bare descriptor for writeWhole and closeFile.
 * Failures come back as null, false, an empty optional or kNoFile. The caller closes whatever it
 * is handed.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kx {
namespace {

constexpr mode_t kNewFileMode = 0666;

bool isDirectory(FILE* file) {
  struct stat status;
  return fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
}

// A hard link's other name would see whatever is written through this one.
bool isPlainFileOfOneName(int file) {
  struct stat status;
  return fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

// kOpenReadWrite wins over kOpenWrite. Creating alone still opens for writing, because xOpenFile
// empties the file with ftruncate, which fails on a read-only descriptor.
int accessFlags(uint32_t style) {
  if (style & kOpenReadWrite) return O_RDWR;
  if (style & kOpenWrite) return O_WRONLY;
  return style & kOpenCreate ? O_RDWR : O_RDONLY;
}

}  // namespace

// "C:a.txt" gives "a.txt", and a path ending in a separator gives an empty name. The result points
// into the caller's text.
std::string_view fileNameOf(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
  const size_t separator = path.find_last_of(kPathSeparators);
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

FILE* openDiskFile(const char* path, bool forWriting) {
  FILE* file = path ? std::fopen(path, forWriting ? "wbe" : "rbe") : nullptr;
  // On Linux fopen opens a directory for reading without complaint, and only the reads would fail.
  if (!file || !isDirectory(file)) return file;
  std::fclose(file);
  return nullptr;
}

bool deleteDiskFile(const char* path) { return path && unlink(path) == 0; }

bool isReadableFile(const char* path) {
  struct stat status;
  return path && stat(path, &status) == 0 && S_ISREG(status.st_mode) && access(path, R_OK) == 0;
}

// Bytes still in the FILE's buffer are not counted.
std::optional<uint64_t> diskFileSize(FILE* file) {
  struct stat status;
  if (!file || fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

int xOpenFile(const char* path, uint32_t style) {
  if (!path) return kNoFile;
  const bool create = style & kOpenCreate;
  const bool plainOnly = style & kOpenPlainOnly;
  // Without O_NONBLOCK a pipe of that name would hold the caller up for ever. Nothing is emptied before the
  // file is known to be the one asked for and held.
  const int flags =
      accessFlags(style) | O_CLOEXEC | O_NONBLOCK | (create ? O_CREAT : 0) | (plainOnly ? O_NOFOLLOW : 0);
  const int file = open(path, flags, kNewFileMode);
  if (file == kNoFile) return kNoFile;
  const bool held = (!plainOnly || isPlainFileOfOneName(file)) &&
                    (!(style & kOpenExclusive) || flock(file, LOCK_EX | LOCK_NB) == 0);
  // Emptied only once the lock is held, so a file locked by another holder keeps its contents.
  if (held && (!create || ftruncate(file, 0) == 0)) return file;
  close(file);
  return kNoFile;
}

bool writeWhole(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Stopping at 0 keeps the loop from spinning. On false, part of the bytes may already be
    // written.
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool closeFile(int file) { return close(file) == 0; }

}  // namespace kx
