// Writing a file that takes the place of another only once it is whole.
#pragma once

#include <climits>
#include <cstdio>

namespace kx {

// A new file is written beside the target, in its folder, and renamed over it by commitReplacement; until
// then the target keeps what it held, or does not exist. A target that is not a regular file (a device, a
// pipe) or whose folder takes no new file is written in place, as it always was.
struct FileReplacement {
  FILE* file = nullptr;
  bool inPlace = false;
  int error = 0;  // The errno of the first failure.
  char target[PATH_MAX] = {};
  char scratch[PATH_MAX] = {};
};

// Opens `replacement.file`. False, with the error, when no file can be written.
bool beginReplacement(const char* path, FileReplacement& replacement);
// Closes the new file and puts it in place. False, with the error, when the file did not reach the disk
// whole; the new file is then gone.
bool commitReplacement(FileReplacement& replacement);
// Closes and removes the new file. A file written in place stays as far as it was written.
void abandonReplacement(FileReplacement& replacement);

// Whether the errno says that the disk, or the owner's share of it, is full.
bool isOutOfSpace(int error);

}  // namespace kx
