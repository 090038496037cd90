/*
 * Gives a test its own uniquely named directory under gtest's temporary path, with helpers that
 * read and write whole files there as bytes.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kx::test {

// An empty folder that goes, with all in it, at the end of its scope.
class ScratchFolder {
 public:
  // mkdtemp fills in the X's of root_ in place, so root_ names the real folder only after this
  // call.
  ScratchFolder() { EXPECT_NE(mkdtemp(root_.data()), nullptr); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(root_); }

  const std::string& root() const { return root_; }
  std::string path(const std::string& name) const { return root_ + "/" + name; }

  std::string read(const std::string& name) const {
    std::ifstream file(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }

 private:
  std::string root_ = ::testing::TempDir() + "kxsdk-XXXXXX";
};

}  // namespace kx::test
