#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {

OwnedFile openRegularFile(const char* path) {
  // Opening a device can itself have an effect, and the name can change hands between the two looks.
  struct stat status {};
  if (!path || stat(path, &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
  const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  OwnedFile file(fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? fdopen(descriptor, "rb")
                                                                            : nullptr);
  if (!file) close(descriptor);
  return file;
}

}  // namespace kx
