/*
 * Gathers the writers that SeedRegistration objects hand in and, given one folder argument, runs
 * each on a subfolder named after its target. A writer that fails or saves nothing is reported,
 * the others still run, and the exit status becomes 1; a wrong argument count gives 2. SeedFolder
 * counts only files written and closed without error, which is how main notices an empty result.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "seeds.h"

namespace kx::seeds {
namespace {

struct Entry {
  const char* target;
  SeedWriter writer;
};

// Built on first use, so a registration that runs before this file's own globals are initialised
// still finds a live list.
std::vector<Entry>& registry() {
  static std::vector<Entry> entries;
  return entries;
}

bool makeFolder(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

}  // namespace

SeedRegistration::SeedRegistration(const char* target, SeedWriter writer) {
  registry().push_back({target, writer});
}

bool SeedFolder::save(const std::string& name, const void* bytes, size_t size) {
  const std::string file = path_ + "/" + name;
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(bytes, 1, size, out) == size;
  const bool closed = std::fclose(out) == 0;
  if (written && closed) ++count_;
  return written && closed;
}

}  // namespace kx::seeds

int main(int argc, char** argv) {
  using namespace kx::seeds;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  if (InitQRVLIB() != 0) {
    std::fprintf(stderr, "the library did not start\n");
    return 1;
  }
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  int failed = 0;
  const std::string root = argv[1];
  if (!makeFolder(root)) failed = 1;
  for (const Entry& entry : registry()) {
    SeedFolder folder(root + "/" + entry.target);
    if (!makeFolder(folder.path()) || !entry.writer(folder) || folder.count() == 0) {
      std::fprintf(stderr, "the seeds of %s could not be written\n", entry.target);
      failed = 1;
    }
  }
  FiniQRVLIB();
  return failed;
}
