// Writing a file that takes the place of another only once it is whole.
#pragma once

#include <climits>
#include <cstdio>

namespace kx {

// A new file is written beside the target, in its folder, under a scratch name (kScratchMark below), and
// renamed over it by commitReplacement; until then the target keeps what it held, or does not exist. A link
// is followed to the file that it names, which is written, or created, in its own folder; the link stays.
// A target that is not a regular file (a device, a pipe) is written in place, as a stream. An existing file
// is replaced only where this process may write it (as access(W_OK) judges it for the effective user); its
// new bytes reach the disk before they take its name, and the new file takes its permissions and owner.
// Where a rename would lose the file's other names (hard links), or an owner that this process cannot give
// a new file, or where the folder takes no new file, the file is held open, not emptied, and written over
// only once its new contents are whole (writeHeldFile): `file` is then null and `held` the descriptor.
struct FileReplacement {
  FILE* file = nullptr;
  int held = -1;
  bool inPlace = false;
  bool replaces = false;  // An existing regular file takes the new bytes, which are flushed first.
  bool refused = false;   // The file exists, and this process may not write it.
  int error = 0;          // The errno of the first failure.
  char target[PATH_MAX] = {};
  char scratch[PATH_MAX] = {};
};

// What every scratch name holds: "NAME.kxsdk-PID-N.part" beside the file NAME, or ".kxsdk-PID-N.part" where
// the folder takes NAME only as it stands.
inline constexpr char kScratchMark[] = ".kxsdk-";

// Opens `replacement.file`. False, with the error, when no file can be written.
bool beginReplacement(const char* path, FileReplacement& replacement);
// Closes the new file and puts it in place, after flushing it to the disk where it replaces a file. False,
// with the error, when the file did not reach the disk whole; the new file is then gone.
bool commitReplacement(FileReplacement& replacement);
// Writes the whole contents over a held file, flushes them to the disk and closes it. False, with the
// error, when they did not reach the file whole, which may then be cut.
bool writeHeldFile(FileReplacement& replacement, const void* bytes, size_t size);
// Closes and removes the new file. A file written in place stays as far as it was written.
void abandonReplacement(FileReplacement& replacement);

// Whether the errno says that the disk, or the owner's share of it, is full.
bool isOutOfSpace(int error);

}  // namespace kx
