// Writing a file that takes the place of another only once it is whole.
#pragma once

#include <climits>
#include <cstdio>

namespace kx {

// A new file is written beside the target, in its folder, under a scratch name (kScratchMark below), and
// renamed over it by commitReplacement; until then the target keeps what it held, or does not exist. A link
// is followed to the file that it names, which is written, or created, in its own folder; the link stays.
// A target that is not a regular file (a device, a pipe) is written in place, as a stream. A regular file
// whose folder takes no new file but that may itself be written is held open, not emptied, and written over
// only once its new contents are whole (writeHeldFile): `file` is then null and `held` the descriptor.
struct FileReplacement {
  FILE* file = nullptr;
  int held = -1;
  bool inPlace = false;
  int error = 0;  // The errno of the first failure.
  char target[PATH_MAX] = {};
  char scratch[PATH_MAX] = {};
};

// What every scratch name holds: "NAME.kxsdk-PID-N.part" beside the file NAME, or ".kxsdk-PID-N.part" where
// the folder takes NAME only as it stands.
inline constexpr char kScratchMark[] = ".kxsdk-";

// Opens `replacement.file`. False, with the error, when no file can be written.
bool beginReplacement(const char* path, FileReplacement& replacement);
// Closes the new file and puts it in place. False, with the error, when the file did not reach the disk
// whole; the new file is then gone.
bool commitReplacement(FileReplacement& replacement);
// Writes the whole contents over a held file and closes it. False, with the error, when they did not reach
// the file whole, which may then be cut.
bool writeHeldFile(FileReplacement& replacement, const void* bytes, size_t size);
// Closes and removes the new file. A file written in place stays as far as it was written.
void abandonReplacement(FileReplacement& replacement);

// Whether the errno says that the disk, or the owner's share of it, is full.
bool isOutOfSpace(int error);

}  // namespace kx
