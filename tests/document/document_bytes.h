// Documents laid out by hand for the tests of the document records: payloads in either byte order and the
// framing of a record.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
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

// A graph that takes pushed data, as a host makes one before it loads a document with data.
inline GraphHandle receivingGraph() {
  GraphHandle graph(AllocGraphPtr());
  GraphDataInfo info{};
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(graph.get(), &info);
  return graph;
}

}  // namespace kx::doc
