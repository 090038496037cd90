// The seed writers: each source file here registers one writer for each fuzz target that it seeds, and
// kxsdk_fuzz_seeds FOLDER runs them all, each into FOLDER/TARGET/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kx::seeds {

class SeedFolder {
 public:
  explicit SeedFolder(std::string path) : path_(std::move(path)) {}
  // Writes one seed; false when the file cannot be written.
  bool save(const std::string& name, const void* bytes, size_t size);
  bool save(const std::string& name, const std::vector<uint8_t>& bytes) {
    return save(name, bytes.data(), bytes.size());
  }
  const std::string& path() const { return path_; }
  int count() const { return count_; }

 private:
  std::string path_;
  int count_ = 0;
};

// Answers false when a seed could not be made.
using SeedWriter = bool (*)(SeedFolder& folder);

struct SeedRegistration {
  SeedRegistration(const char* target, SeedWriter writer);
};

}  // namespace kx::seeds
