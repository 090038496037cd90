// The primitive values of a chart document: words, reals, raw bytes and texts, in the document's byte order.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kxsdk/io.h"
#include "runtime/byte_order.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx::doc {

inline constexpr int16_t kEndTag = 9999;
inline constexpr int16_t kWideSizeTag = 14001;  // The one record whose size is 32 bits wide.
inline constexpr uint32_t kRecordMarker = 0x5445524D;
inline constexpr int32_t kMaxPayload = 32767;  // The size word is signed on reading.
inline constexpr uint16_t kSingleInstance = 65535;

// A document's version as one number, major x 100 + minor: 2.9 is 209 and 2.10 is 210.
constexpr int documentVersion(int major, int minor) { return major * 100 + minor; }

// The version that this library writes, and that a format read from no header takes.
inline constexpr int16_t kWrittenMajor = 2, kWrittenMinor = 9;

// From version 2.10 on a text of N characters is N UTF-16 units, unless record 1069 says otherwise.
inline constexpr int kWideTextsFrom = documentVersion(2, 10);

// The header's output info and save filter fields came with 2.8. Major and minor are tested each by itself,
// not as one version number: a header of 3.0 has neither field.
inline constexpr int16_t kWideHeaderMajor = 2, kWideHeaderMinor = 8;
constexpr bool hasWideHeaderFields(int major, int minor) {
  return major >= kWideHeaderMajor && minor >= kWideHeaderMinor;
}

// Number-format records (6050 and 6089) came with minor version 4: once a load has read one, the rest of
// that load, its later records and the fix-ups after them, sees at least that minor version.
inline constexpr int16_t kMinorOfNumberFormats = 4;

// How the document at hand stores what it stores.
struct DocumentFormat {
  int16_t major = kWrittenMajor, minor = kWrittenMinor;
  bool swap = false;         // Its byte order is not the host's.
  bool textAsBytes = false;  // Record 1069: texts are UTF-8 bytes whatever the version.
  bool markers = false;      // Every record is preceded by kRecordMarker.

  int version() const { return documentVersion(major, minor); }
  bool wideTexts() const { return !textAsBytes && version() >= kWideTextsFrom; }
  void sawNumberFormat() {
    if (minor < kMinorOfNumberFormats) minor = kMinorOfNumberFormats;
  }
};

// The byte orders that a header names.
inline constexpr int16_t kBigEndianDocument = 1, kLittleEndianDocument = 2;
constexpr int16_t GetHostByteOrder() {
  return IsHostLittleEndian() ? kLittleEndianDocument : kBigEndianDocument;
}

// The 256 bytes of ASCII fields before the first record.
struct DocumentHeader {
  static constexpr size_t kSize = 256;

  char signature[11] = "TIFFGRAPH";
  int16_t major = kWrittenMajor, minor = kWrittenMinor;
  int16_t byteOrder = 0;  // 2 little-endian, 1 big-endian; 0 writes the host's.
  int16_t option = 1;     // Kept for the host; the writer turns any value but 1 and 2 into 1.
  int16_t markers = 0;    // The writer turns any value but 0 and 1 into 1.
  int32_t saveMask = 0;
  // From version 2.8 on (hasWideHeaderFields); both count as 0 before.
  int32_t outputInfo = 0;
  int32_t saveFilter = 0;

  // What the records after this header are read with.
  DocumentFormat format() const;
};

// Every field is cut to its width, so the header is always kSize bytes. E00_FILE_WRITE_ERROR for a short
// write.
Result WriteDocumentHeader(IOStream* stream, const DocumentHeader& header);
// E00_FILE_READ_ERROR when the stream ends inside the header, whose fields are then read as far as they came.
Result ReadDocumentHeader(IOStream* stream, DocumentHeader& header);

// Reads the payload of one record after another. Reads may pass the payload's end: records are read by their
// layout, and the loop goes on at the record's start plus its size.
class RecordReader {
 public:
  RecordReader(IOStream* stream, const DocumentFormat& format) : stream_(stream), format_(format) {}

  const DocumentFormat& format() const { return format_; }
  DocumentFormat& format() { return format_; }

  // The tag and size of the next record, with the marker tested where the document has them. Leaves the
  // reader at the payload's start. E00_FILE_INVALIDTYPE_ERROR for a missing marker.
  Result next(int16_t& tag, int32_t& size);
  // Whether the current record's size says where it ends: not negative (a 16-bit size of 0x8000 or more),
  // and not past the end of the stream. E00_FILE_INVALIDTYPE_ERROR for a negative size, E00_FILE_READ_ERROR
  // for a record that the stream ends inside.
  Result checkSize();
  // Goes on at the current record's start plus its size, never backwards.
  Result finishRecord();
  // Payload bytes not yet read, 0 once they are all read or passed.
  int32_t left() const;

  Result i16(int16_t& value);
  Result i32(int32_t& value);
  Result f64(double& value);
  Result bytes(std::span<uint8_t> target);
  Result skip(int32_t count);
  // A text field of `chars` characters: the whole field is consumed, and `target` gets its text up to the
  // first NUL, cut at a character boundary and terminated inside it (unless `fillsField` lets a text of
  // exactly target.size() bytes stand unterminated).
  Result text(std::span<char> target, uint16_t chars, bool fillsField = false);
  // A text of `count` bytes (UTF-16 when the document's texts are), consumed whole, stored terminated.
  Result sizedText(String& target, int32_t count);

 private:
  Result read(void* target, int32_t count);

  IOStream* stream_;
  DocumentFormat format_;
  uint32_t payloadStart_ = 0;
  int32_t payloadSize_ = 0;
  int64_t streamEnd_ = -1;  // Found on the first check.
};

// Writes records in the host's byte order. The first failure sticks: nothing is written after it, and every
// later call answers it.
class RecordWriter {
 public:
  RecordWriter(IOStream* stream, bool markers) : stream_(stream), markers_(markers) {}

  Result result() const { return failure_; }
  // A failure found outside the writer, such as a list index that the key cannot hold, sticks like a failed
  // write.
  Result fail(Result code);

  // Collects a payload; `end` writes marker, tag, size and payload at once. A payload above kMaxPayload
  // fails the save with E00_RANGE_ERROR.
  void begin(int16_t tag);
  Result end();
  // A record without a payload, such as kEndTag.
  Result empty(int16_t tag);

  void i16(int16_t value) { put(&value, sizeof value); }
  void i32(int32_t value) { put(&value, sizeof value); }
  void f64(double value) { put(&value, sizeof value); }
  void bytes(std::span<const uint8_t> source) { put(source.data(), source.size()); }
  void zeros(size_t count);
  // A field of `chars` bytes: the text cut at a character boundary to leave room for a NUL (all of them
  // with `fillsField`), and zeros after it.
  void text(std::string_view text, uint16_t chars, bool fillsField = false);
  // The text and one NUL.
  void sizedText(std::string_view text);

 private:
  void put(const void* source, size_t count);
  size_t headSize() const;

  IOStream* stream_;
  bool markers_;
  int16_t tag_ = 0;
  Vector<uint8_t> payload_;  // The record's head, then its payload.
  Result failure_ = E00_OK;
};

}  // namespace kx::doc
