#include "platform/replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/files.h"

namespace kx {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the process's umask, as for any file the library creates
constexpr int kNameTries = 64;
constexpr int kMostLinks = 40;  // as the kernel follows

std::atomic<uint32_t> gScratchSerial{0};

bool copyPath(char (&target)[PATH_MAX], const char* path) {
  const size_t length = std::strlen(path);
  if (length == 0 || length >= sizeof target) return false;
  std::memcpy(target, path, length + 1);
  return true;
}

// A name beside the target that no other writer, in this process or another, chooses at the same time. The
// short form leaves out the target's own name, for a name that the folder takes only with nothing added.
bool nameScratch(FileReplacement& r, bool shortForm) {
  const char* slash = std::strrchr(r.target, '/');
  const int kept = shortForm ? (slash ? static_cast<int>(slash - r.target) + 1 : 0)
                             : static_cast<int>(std::strlen(r.target));
  const int length = std::snprintf(r.scratch, sizeof r.scratch, "%.*s%s%d-%u.part", kept, r.target,
                                   kScratchMark, static_cast<int>(getpid()), gScratchSerial.fetch_add(1));
  return length > 0 && static_cast<size_t>(length) < sizeof r.scratch;
}

// Puts in `r.target` the file that the path names once its links are followed, whether that file exists
// or not; a relative link counts from the link's own folder.
bool followLinks(FileReplacement& r) {
  for (int step = 0; step < kMostLinks; ++step) {
    struct stat status {};
    if (lstat(r.target, &status) != 0 || !S_ISLNK(status.st_mode)) return true;
    char named[PATH_MAX];
    const ssize_t length = readlink(r.target, named, sizeof named - 1);
    if (length <= 0) return false;
    named[length] = '\0';
    const char* slash = std::strrchr(r.target, '/');
    if (named[0] == '/' || !slash) {
      if (!copyPath(r.target, named)) return false;
      continue;
    }
    const int folder = static_cast<int>(slash - r.target) + 1;
    char joined[PATH_MAX];
    const int written = std::snprintf(joined, sizeof joined, "%.*s%s", folder, r.target, named);
    if (written <= 0 || static_cast<size_t>(written) >= sizeof joined || !copyPath(r.target, joined))
      return false;
  }
  errno = ELOOP;
  return false;
}

bool openInPlace(FileReplacement& r) {
  r.inPlace = true;
  r.file = openDiskFile(r.target, true);
  if (!r.file) r.error = errno;
  return r.file != nullptr;
}

// Opens the file for writing without emptying it.
bool holdInPlace(FileReplacement& r) {
  r.inPlace = true;
  r.held = open(r.target, O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (r.held < 0) r.error = errno;
  return r.held >= 0;
}

int openScratch(FileReplacement& r) {
  r.error = ENAMETOOLONG;
  for (const bool shortForm : {false, true}) {
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
      if (!nameScratch(r, shortForm)) break;
      const int descriptor =
          open(r.scratch, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kNewFileMode);
      r.error = descriptor >= 0 ? 0 : errno;
      if (descriptor >= 0 || (errno != EEXIST && errno != ENAMETOOLONG)) return descriptor;
      if (errno == ENAMETOOLONG) break;
    }
    if (r.error != ENAMETOOLONG) return -1;
  }
  return -1;
}

// The new file takes the permissions and the owner of the file it replaces; false where this process cannot
// give it them, as an owner other than itself for a process without privileges.
bool keepAttributes(int descriptor, const struct stat& old) {
  struct stat made {};
  if (fstat(descriptor, &made) != 0) return false;
  if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
      fchown(descriptor, old.st_uid, old.st_gid) != 0)
    return false;
  // A change of owner may clear the set-id bits, so the permissions come after it.
  if (fchmod(descriptor, old.st_mode & 07777) != 0 || fstat(descriptor, &made) != 0) return false;
  return made.st_uid == old.st_uid && made.st_gid == old.st_gid &&
         (made.st_mode & 07777) == (old.st_mode & 07777);
}

// Whether this process may write the file, judged for its effective user as an open for writing would be.
bool mayWrite(FileReplacement& r) {
  if (faccessat(AT_FDCWD, r.target, W_OK, AT_EACCESS) == 0) return true;
  r.error = errno;
  r.refused = true;
  return false;
}

bool flushToDisk(int descriptor) {
  int flushed = 0;
  do {
    flushed = fsync(descriptor);
  } while (flushed != 0 && errno == EINTR);
  return flushed == 0;
}

void forgetScratch(FileReplacement& r) {
  if (!r.inPlace && r.scratch[0] != '\0') unlink(r.scratch);
  r.scratch[0] = '\0';
}

// Takes the disk space of `size` bytes for the file before any of its bytes is written over, so that a disk
// too full for them answers so with the file as it was. A file system that keeps no such reserve is written
// as it comes.
bool reserveSpace(FileReplacement& r, size_t size) {
  if (size == 0 || fallocate(r.held, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return true;
  if (!isOutOfSpace(errno)) return true;
  r.error = errno;
  close(std::exchange(r.held, -1));
  return false;
}

}  // namespace

bool isOutOfSpace(int error) { return error == ENOSPC || error == EDQUOT; }

bool beginReplacement(const char* path, FileReplacement& r) {
  r = {};
  if (!path || !copyPath(r.target, path)) {
    r.error = path ? ENAMETOOLONG : EINVAL;
    return false;
  }
  if (!followLinks(r)) {
    r.error = errno != 0 ? errno : ENAMETOOLONG;
    return false;
  }
  struct stat old {};
  const bool exists = stat(r.target, &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    r.error = EISDIR;
    return false;
  }
  if (exists && !S_ISREG(old.st_mode)) return openInPlace(r);
  if (exists && !mayWrite(r)) return false;
  r.replaces = exists;
  // A rename would leave the other names of the file with its old bytes.
  if (exists && old.st_nlink > 1) return holdInPlace(r);
  const int descriptor = openScratch(r);
  if (descriptor < 0) {
    // A folder that takes no new file may still hold a file that can be written: that is the one way to
    // write it.
    if (exists && (r.error == EACCES || r.error == EPERM)) return holdInPlace(r);
    r.scratch[0] = '\0';
    return false;
  }
  if (exists && !keepAttributes(descriptor, old)) {
    close(descriptor);
    forgetScratch(r);
    return holdInPlace(r);
  }
  r.file = fdopen(descriptor, "wb");
  if (!r.file) {
    r.error = errno;
    close(descriptor);
    forgetScratch(r);
  }
  return r.file != nullptr;
}

bool commitReplacement(FileReplacement& r) {
  if (!r.file) return false;
  bool whole = std::fflush(r.file) == 0 && !std::ferror(r.file);
  if (whole && r.replaces && !flushToDisk(fileno(r.file))) whole = false;
  if (!whole && r.error == 0) r.error = errno;
  const bool closed = std::fclose(r.file) == 0;
  r.file = nullptr;
  if (!closed && whole) r.error = errno;
  whole = whole && closed;
  if (whole && !r.inPlace && std::rename(r.scratch, r.target) != 0) {
    r.error = errno;
    whole = false;
  }
  if (whole) r.scratch[0] = '\0';
  forgetScratch(r);
  return whole;
}

bool writeHeldFile(FileReplacement& r, const void* bytes, size_t size) {
  if (r.held < 0 || !reserveSpace(r, size)) return false;
  errno = 0;
  // Written from the start and cut to its length after, so that the space taken above stays with the file.
  bool whole = true;
  for (size_t done = 0; whole && done < size;) {
    const ssize_t written = write(r.held, static_cast<const char*>(bytes) + done, size - done);
    if (written < 0 && errno == EINTR) continue;
    whole = written > 0;
    if (whole) done += static_cast<size_t>(written);
  }
  if (whole && ftruncate(r.held, static_cast<off_t>(size)) != 0) whole = false;
  if (whole && !flushToDisk(r.held)) whole = false;
  if (!whole && r.error == 0) r.error = errno != 0 ? errno : ENOSPC;
  const bool closed = close(std::exchange(r.held, -1)) == 0;
  if (!closed && whole) r.error = errno;
  return whole && closed;
}

void abandonReplacement(FileReplacement& r) {
  if (r.file) std::fclose(r.file);
  r.file = nullptr;
  if (r.held >= 0) close(std::exchange(r.held, -1));
  forgetScratch(r);
}

}  // namespace kx
