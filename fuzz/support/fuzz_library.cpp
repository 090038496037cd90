/*
 * Starts the library once for the process and gives the targets charts with known data, RAM files
 * to read from, blocks on the library's heap and checks that abort. The first call of startLibrary
 * also registers stopLibrary to run at exit. Seed writers enter one shared list as they are
 * constructed, and seedWriters hands that list out.
 */
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "support/fuzz.h"

namespace kx::fuzz {
namespace {

std::vector<const SeedWriter*>& registry() {
  // Built on first use, so a writer constructed during static initialisation finds the list ready
  // whatever order the files initialise in.
  static std::vector<const SeedWriter*> writers;
  return writers;
}

void stopLibrary() {
  FiniQRVLIB();
  // What cairo and fontconfig keep of the fonts they were asked for, so that only true leaks are reported.
  cairo_debug_reset_static_data();
  // Cached cairo faces can hold fontconfig patterns, so cairo has to let go of them first.
  FcFini();
}

}  // namespace

void startLibrary() {
  static const bool started = [] {
    InitQRVLIB();
    GloSetDefaultFontName(kTestFaceName);
    std::atexit(stopLibrary);
    return true;
  }();
  (void)started;
}

GraphPtr newChart(int16_t variant, int16_t series, int16_t groups) {
  GraphPtr graph = AllocGraphPtr();
  if (!graph) return nullptr;
  SetGraphDocSize(graph, 21167, 15875);
  GraphDataInfo info{};
  info.seriesCount = series;
  info.groupCount = groups;
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(graph, &info);
  for (int16_t s = 0; s < series; ++s) {
    // Cells hold whole numbers from 1 to 10: series 2, group 3 gives 14 + 9 = 23, which leaves 3
    // after the modulo and so 4.
    for (int16_t g = 0; g < groups; ++g)
      SetGraphRowColData(graph, s, g, 1 + std::fmod(7.0 * s + 3.0 * g, 10.0));
  }
  CreateRisers(graph, static_cast<uint16_t>(series));
  ChangeGraphType(graph, variant);
  return graph;
}

Chart::Chart(int16_t variant, int16_t series, int16_t groups) : graph_(newChart(variant, series, groups)) {}

RamInput::RamInput(std::span<const uint8_t> bytes) : file_(AllocRamFile(1)) {
  IOStream stream{};
  IOopen(&stream, name(), 0, KX_IO_WRITE);
  IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
  IOclose(&stream);
}

Bytes ramFileContents(RamFile* file) {
  IOStream stream{};
  if (IOopen(&stream, GetRamFileName(file), 0, KX_IO_READ) != 0) return {};
  const uint32_t length = IOseek(&stream, 0, KX_SEEK_END);
  IOclose(&stream);
  const auto* start = static_cast<const uint8_t*>(GetRamFileBuffer(file));
  return Bytes(start, start + length);
}

void checkFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

size_t checkRawPicture(KxResult result, void* pixels, uint32_t width, uint32_t height) {
  if (result != E00_OK) {
    KX_FUZZ_CHECK(!pixels && width == 0 && height == 0);
    return 0;
  }
  KX_FUZZ_CHECK(pixels && width > 0 && height > 0);
  // Widened before multiplying: 70000 by 70000 pixels would wrap in 32 bits, and a buffer that is
  // too short could then pass.
  const size_t bytes = size_t{width} * height * 4;
  KX_FUZZ_CHECK(SizeOfPtr(pixels) >= bytes);
  // Reading every byte lets the sanitisers see a buffer that is shorter than it says.
  volatile uint8_t sum = 0;
  for (size_t i = 0; i < bytes; ++i) sum = sum + static_cast<const uint8_t*>(pixels)[i];
  return bytes / 4;
}

void* libraryBlock(std::span<const uint8_t> bytes) {
  void* block = _SDK_AllocPtrClear(bytes.size(), __FILE__, __LINE__);
  // An empty span may carry a null pointer, which memcpy must not get even for zero bytes.
  if (block && !bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
  return block;
}

Bytes takeBuffer(void* buffer, uint32_t size) {
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  // A null buffer gives an empty copy whatever the size says. Any other buffer is freed below, so
  // the caller must not use it again.
  Bytes copy(bytes, bytes + (buffer ? size : 0));
  if (buffer) _xFreePtr(buffer, __FILE__, __LINE__);
  return copy;
}

SeedWriter::SeedWriter(const char* name, Write function) : target(name), write(function) {
  registry().push_back(this);
}

const std::vector<const SeedWriter*>& seedWriters() { return registry(); }

}  // namespace kx::fuzz
