#pragma once

#include <cstdio>
#include <memory>

namespace kx {

struct FileCloser {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

// For reading a name that may come from a document: null for a directory, a pipe or a device, without
// waiting.
OwnedFile openRegularFile(const char* path);

}  // namespace kx
