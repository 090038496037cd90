// Documents laid out by hand for the tests of the document records: payloads in either byte order and the
// framing of a record; and the graphs and masks that the round trips share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "document/record_table.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"

namespace kx::doc {

using Bytes = std::vector<uint8_t>;

struct Payload {
  bool bigEndian = false;
  Bytes bytes;

  Payload& word(int v) {
    const auto u = static_cast<uint16_t>(v);
    return raw(bigEndian ? Bytes{uint8_t(u >> 8), uint8_t(u)} : Bytes{uint8_t(u), uint8_t(u >> 8)});
  }
  Payload& words(std::initializer_list<int> values) {
    for (const int v : values) word(v);
    return *this;
  }
  Payload& dword(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    if (bigEndian) return word(u >> 16).word(u & 0xFFFF);
    return word(u & 0xFFFF).word(u >> 16);
  }
  Payload& real(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    if (bigEndian) return dword(static_cast<int32_t>(u >> 32)).dword(static_cast<int32_t>(u));
    return dword(static_cast<int32_t>(u)).dword(static_cast<int32_t>(u >> 32));
  }
  Payload& byte(int v) { return raw({static_cast<uint8_t>(v)}); }
  Payload& raw(const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
  Payload& text(std::string_view text, size_t chars) {
    Bytes field(chars);
    std::memcpy(field.data(), text.data(), std::min(text.size(), chars));
    return raw(field);
  }
};

// A record as the framing has it: tag, size, payload.
inline Bytes record(int16_t tag, const Payload& payload) {
  Payload head{payload.bigEndian};
  head.word(tag).word(static_cast<int>(payload.bytes.size()));
  return head.raw(payload.bytes).bytes;
}

// Reads every record up to the end record as a record loop would, stopping at the first failure.
inline Result readRecords(RecordReader& reader, Context& context) {
  Result answer = E00_OK;
  int16_t tag = 0;
  int32_t size = 0;
  while (!answer && reader.next(tag, size) == E00_OK && tag != kEndTag) {
    answer = readRecord(reader, context, tag);
    keepFirstFailure(answer, reader.finishRecord());
  }
  return answer;
}

// A graph that takes pushed data, as a host makes one before it loads a document with data; with counts, as
// one makes before it pushes the data.
inline GraphHandle receivingGraph(int16_t series = 0, int16_t groups = 0) {
  GraphHandle graph(AllocGraphPtr());
  GraphDataInfo info{};
  info.seriesCount = series;
  info.groupCount = groups;
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(graph.get(), &info);
  return graph;
}

// A graph of two series and three groups whose values are 100 s + g + 0.25.
inline GraphHandle graphWithData() {
  GraphHandle graph = receivingGraph(2, 3);
  for (int16_t s = 0; s < 2; ++s)
    for (int16_t g = 0; g < 3; ++g) SetGraphRowColData(graph.get(), s, g, 100 * s + g + 0.25);
  return graph;
}

// The bytes of a value, as an attribute takes it.
template <class T>
std::vector<uint8_t> bytesOf(const T& value) {
  std::vector<uint8_t> bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

// The PNG of the graph at 320 by 240 pixels, or nothing when it cannot be drawn.
inline std::string png(GraphPtr graph) {
  void* buffer = nullptr;
  uint32_t size = 0;
  if (ExportPNGToMemory_24(graph, &buffer, &size, 320, 240, 0, nullptr) != E00_OK) return {};
  std::string bytes(static_cast<const char*>(buffer), size);
  _xFreePtr(buffer, __FILE__, __LINE__);
  return bytes;
}

// The whole document of a graph, with its data.
inline Bytes savedDocument(GraphPtr graph) {
  const CHandle<RamFile, FreeRamFile> file(AllocRamFile(0));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  EXPECT_EQ(Save_TIFFGraphPathTrim(&stream, graph, KX_LOAD_WHOLE, 1, 0, 0), E00_OK);
  IOclose(&stream);
  const uint32_t size = RFseek(file.get(), 0, KX_SEEK_END);
  const auto* data = static_cast<const uint8_t*>(GetRamFileBuffer(file.get()));
  return Bytes(data, data + size);
}

// The document of a graph saved whole and loaded into a fresh graph that takes data.
inline GraphHandle reloaded(GraphPtr source) {
  const Bytes bytes = savedDocument(source);
  const CHandle<RamFile, FreeRamFile> file(AllocRamFile(0));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
  IOclose(&stream);
  GraphHandle target = receivingGraph();
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
  EXPECT_EQ(Load_TIFFGraphPath(&stream, target.get(), KX_LOAD_WHOLE), E00_OK);
  IOclose(&stream);
  return target;
}

// The document with the page ids that a save takes from the store zeroed: those of the page ranges (6022)
// and of the cell records (7002 to 7006, 7018 to 7027). They belong to the process that saved it.
inline std::string withoutPageIds(std::string bytes) {
  for (size_t at = 256; at + 4 <= bytes.size();) {
    int16_t tag;
    uint16_t size;
    std::memcpy(&tag, bytes.data() + at, 2);
    std::memcpy(&size, bytes.data() + at + 2, 2);
    const bool cell = (tag >= 7002 && tag <= 7006) || (tag >= 7018 && tag <= 7027);
    const size_t page = tag == 6022 ? 4 : cell ? 0 : size;
    if (page + 2 <= size) std::memset(bytes.data() + at + 4 + page, 0, 2);
    at += 4 + size;
  }
  return bytes;
}

}  // namespace kx::doc
