// What the fuzz targets and the seed writer share: the library started once, a reader that takes values
// from the front of an input, a small chart to draw, and the registry of seed writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace kx::fuzz {

using Bytes = std::vector<uint8_t>;

// The default face that the tests use.
inline constexpr const char* kTestFaceName = "LiberationSans-Regular.ttf";

// Starts the library for the life of the process, with the default face that the tests use.
void startLibrary();

// Takes fixed-size values from the front of the input, zeros once it runs out; rest() is what is left.
class InputReader {
 public:
  InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  template <class T>
  T take() {
    T value{};
    const size_t count = std::min(sizeof value, size_);
    if (count) std::memcpy(&value, data_, count);
    data_ += count;
    size_ -= count;
    return value;
  }
  std::span<const uint8_t> rest() const { return {data_, size_}; }

 private:
  const uint8_t* data_;
  size_t size_;
};

// A new graph of the catalogue variant with a few series and groups of pushed data, or null; the caller frees
// it.
GraphPtr newChart(int16_t variant, int16_t series, int16_t groups);

// A graph of newChart, freed with this.
class Chart {
 public:
  explicit Chart(int16_t variant, int16_t series = 3, int16_t groups = 4);
  ~Chart() { FreeGraphPtr(graph_); }
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;
  GraphPtr get() const { return graph_; }

 private:
  GraphPtr graph_;
};

// The bytes in a RAM file, whose name stands for a file wherever the library opens one.
class RamInput {
 public:
  explicit RamInput(std::span<const uint8_t> bytes);
  ~RamInput() { FreeRamFile(file_); }
  RamInput(const RamInput&) = delete;
  RamInput& operator=(const RamInput&) = delete;
  const char* name() const { return GetRamFileName(file_); }

 private:
  RamFile* file_;
};

// What a RAM file holds.
Bytes ramFileContents(RamFile* file);

// Stops the process with a message when a promise of the interface is broken.
[[noreturn]] void checkFailed(const char* condition, const char* file, int line);
#define KX_FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : kx::fuzz::checkFailed(#condition, __FILE__, __LINE__))

// Checks what a decoder to raw RGBA handed out: a whole picture on success, null and 0 otherwise, and reads
// every byte of it. Answers the number of pixels.
size_t checkRawPicture(KxResult result, void* pixels, uint32_t width, uint32_t height);

// Copies the bytes into a new block of the library's, which the readers of copied annotations need.
void* libraryBlock(std::span<const uint8_t> bytes);

// The bytes of a buffer that an export handed out, which it then releases.
Bytes takeBuffer(void* buffer, uint32_t size);

// Where a seed writer puts its inputs; a writer whose own calls fail says so through fail().
class SeedSink {
 public:
  virtual ~SeedSink() = default;
  virtual void add(const std::string& name, const Bytes& bytes) = 0;
  virtual void fail(const std::string& why) = 0;
};

struct SeedWriter {
  using Write = void (*)(SeedSink&);
  SeedWriter(const char* target, Write write);
  const char* target;
  Write write;
};
const std::vector<const SeedWriter*>& seedWriters();

}  // namespace kx::fuzz

// Defines the function that writes the seeds of a target: KX_FUZZ_SEEDS(png) { sink.add(...); }
#define KX_FUZZ_SEEDS(target)                                                            \
  static void write_seeds_##target(kx::fuzz::SeedSink& sink);                            \
  static const kx::fuzz::SeedWriter seed_writer_##target{#target, write_seeds_##target}; \
  static void write_seeds_##target(kx::fuzz::SeedSink& sink)
