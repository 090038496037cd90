// What the tests of documents through the public headers share: graphs and RAM files that free themselves, a
// graph that takes pushed data, and documents saved into and loaded from memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kxsdk/kxsdk.h"

namespace kx::host {

using Bytes = std::vector<uint8_t>;

struct HeldGraph {
  GraphPtr graph = AllocGraphPtr();
  HeldGraph() = default;
  HeldGraph(const HeldGraph&) = delete;
  HeldGraph& operator=(const HeldGraph&) = delete;
  ~HeldGraph() { FreeGraphPtr(graph); }
  GraphPtr get() const { return graph; }
};

// A RAM file, filled with the bytes given.
struct HeldRamFile {
  RamFile* file;
  explicit HeldRamFile(const Bytes& bytes = {}) : file(AllocRamFile(0)) {
    if (bytes.empty()) return;
    IOStream stream;
    EXPECT_EQ(IOopen(&stream, name(), 0, KX_IO_WRITE), 0);
    EXPECT_EQ(IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size())),
              static_cast<int32_t>(bytes.size()));
    IOclose(&stream);
  }
  HeldRamFile(const HeldRamFile&) = delete;
  HeldRamFile& operator=(const HeldRamFile&) = delete;
  ~HeldRamFile() { FreeRamFile(file); }
  const char* name() const { return GetRamFileName(file); }
  Bytes bytes() const {
    const uint32_t size = RFseek(file, 0, KX_SEEK_END);
    const auto* data = static_cast<const uint8_t*>(GetRamFileBuffer(file));
    return Bytes(data, data + size);
  }
};

// Lets the graph take pushed data, as a host does before it pushes its values or loads a document with data.
inline void takeData(GraphPtr graph, int16_t series, int16_t groups) {
  GraphDataInfo info{};
  info.seriesCount = series;
  info.groupCount = groups;
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(graph, &info);
}

// The document of the graph as the save writes it into a stream.
inline Bytes saved(GraphPtr graph, uint32_t mask = KX_LOAD_WHOLE, uint16_t markers = 0) {
  const HeldRamFile file;
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, file.name(), 0, KX_IO_WRITE), 0);
  EXPECT_EQ(Save_TIFFGraphPathTrim(&stream, graph, mask, 1, markers, 0), E00_OK);
  IOclose(&stream);
  return file.bytes();
}

inline KxResult load(GraphPtr graph, const Bytes& bytes, uint32_t mask = KX_LOAD_WHOLE) {
  const HeldRamFile file(bytes);
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, file.name(), 0, KX_IO_READ), 0);
  const KxResult result = Load_TIFFGraphPath(&stream, graph, mask);
  IOclose(&stream);
  return result;
}

}  // namespace kx::host
