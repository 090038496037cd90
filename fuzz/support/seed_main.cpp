// Writes the seeds of every fuzz target, made by the library's own writers, into FOLDER/<target>/.
// Usage: fuzz_seeds FOLDER [TARGET...]
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/fuzz.h"

namespace {

namespace fs = std::filesystem;

// Writes the seeds of one target as files in its folder, which must exist already. A failure is
// recorded and the writer goes on, so one run reports every seed that went wrong.
class FolderSink : public kx::fuzz::SeedSink {
 public:
  explicit FolderSink(fs::path folder) : folder_(std::move(folder)) {}
  void add(const std::string& name, const kx::fuzz::Bytes& bytes) override {
    if (bytes.empty()) return fail(name + " is empty");
    std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) fail("cannot write " + (folder_ / name).string());
    ++written;
  }
  void fail(const std::string& why) override {
    // The last part of the folder's path is the target's name, so it labels the message.
    std::fprintf(stderr, "%s: %s\n", folder_.filename().c_str(), why.c_str());
    failed = true;
  }
  int written = 0;
  bool failed = false;

 private:
  fs::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER [TARGET...]\n", argv[0]);
    return 2;
  }
  kx::fuzz::startLibrary();
  bool good = true;
  for (const kx::fuzz::SeedWriter* writer : kx::fuzz::seedWriters()) {
    // With only FOLDER given, argc is 2 and every target is wanted; otherwise a target must match
    // one of the names.
    bool wanted = argc == 2;
    for (int i = 2; i < argc; ++i) wanted |= std::string(argv[i]) == writer->target;
    if (!wanted) continue;
    const fs::path folder = fs::path(argv[1]) / writer->target;
    // An ofstream creates files but not folders, so this comes before the sink is used.
    fs::create_directories(folder);
    FolderSink sink(folder);
    writer->write(sink);
    std::printf("%s: %d seeds\n", writer->target, sink.written);
    // A target that adds no seeds counts as a failure too, but the remaining targets are still
    // written.
    good &= !sink.failed && sink.written > 0;
  }
  return good ? 0 : 1;
}
