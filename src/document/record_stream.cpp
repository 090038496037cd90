/*
 * Converts the ASCII header and the tagged records of a document stream into values and back.
 * ReadDocumentHeader fills a header whose format() gives a RecordReader its byte order, version
 * and marker flag. For each record next() must run first, because left(), checkSize() and
 * finishRecord() depend on the payload start and size it notes. RecordWriter goes the other way:
 * begin() opens a buffer, the value calls append to it, and end() fills in the head and writes
 * everything. Its first failure is kept and stops later output.
 */
#include "document/record_stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "kxsdk/utf8.h"
#include "runtime/byte_order.h"
#include "runtime/text.h"

namespace kx::doc {

namespace {

template <class T>
T swapped(T value) {
  if constexpr (sizeof(T) == 2) return std::bit_cast<T>(__builtin_bswap16(std::bit_cast<uint16_t>(value)));
  if constexpr (sizeof(T) == 4) return std::bit_cast<T>(__builtin_bswap32(std::bit_cast<uint32_t>(value)));
  if constexpr (sizeof(T) == 8) return std::bit_cast<T>(__builtin_bswap64(std::bit_cast<uint64_t>(value)));
}

// UTF-16 units up to the first NUL, as UTF-8 terminated inside `target`.
void storeWide(std::span<char> target, std::span<uint16_t> units, bool swap) {
  // The converter is given no unit count, so the units are copied and a zero unit is added to mark
  // their end. Zero reads the same in either byte order, so this holds for swapped units too.
  Vector<uint16_t> terminated(units.begin(), units.end());
  terminated.push_back(0);
  Utf16ToUtf8(target.data(), terminated.data(), static_cast<uint32_t>(target.size()), swap ? 0 : 1);
}

constexpr char kReserved[] = "Future Use Guys";
constexpr size_t kSignatureWidth = 10, kWordWidth = 4, kWideWidth = 8;
constexpr size_t kNarrowFieldsEnd = 34;

// Writes the number into the field as "%d" (left-aligned, NUL after it) or "%8d" (right-aligned with blanks),
// cut to the field.
void putNumber(char* field, size_t width, int32_t value, bool rightAligned) {
  // The longest value, -2147483648, takes 11 characters and a NUL, so digits holds every number.
  // Cutting keeps the leading characters: -12345 in a field of 4 is stored as -123.
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", value);
  const size_t kept = std::min(width, static_cast<size_t>(std::max(length, 0)));
  if (rightAligned) {
    std::memset(field, ' ', width - kept);
    std::memcpy(field + width - kept, digits, kept);
  } else {
    // The NUL behind the digits comes from the caller's zeroed buffer. A number that fills the
    // field has none, and scanNumber stops at the width instead.
    std::memcpy(field, digits, kept);
  }
}

// An optional sign and digits from the start of the field, leading blanks allowed; 0 without a digit.
int32_t scanNumber(const char* field, size_t width) {
  size_t at = 0;
  while (at < width && field[at] == ' ') ++at;
  const bool negative = at < width && field[at] == '-';
  if (at < width && (field[at] == '-' || field[at] == '+')) ++at;
  int64_t value = 0;
  for (; at < width && field[at] >= '0' && field[at] <= '9'; ++at) {
    value = std::min<int64_t>(value * 10 + (field[at] - '0'), INT32_MAX);
  }
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

DocumentFormat DocumentHeader::format() const {
  return {.major = major, .minor = minor, .swap = byteOrder != GetHostByteOrder(), .markers = markers == 1};
}

Result WriteDocumentHeader(IOStream* stream, const DocumentHeader& header) {
  char bytes[DocumentHeader::kSize] = {};
  char* at = bytes;
  std::memcpy(at, header.signature,
              std::min(strnlen(header.signature, kSignatureWidth - 1), kSignatureWidth - 1));
  at += kSignatureWidth;
  const int16_t order = header.byteOrder ? header.byteOrder : GetHostByteOrder();
  const int32_t narrow[] = {header.major,
                            header.minor,
                            order,
                            header.option == 1 || header.option == 2 ? header.option : 1,
                            header.markers == 0 ? 0 : 1,
                            header.saveMask};
  for (const int32_t value : narrow) {
    putNumber(at, kWordWidth, value, false);
    at += kWordWidth;
  }
  if (hasWideHeaderFields(header.major, header.minor)) {
    putNumber(at, kWideWidth, header.outputInfo, true);
    putNumber(at + kWideWidth, kWideWidth, header.saveFilter, true);
    at += 2 * kWideWidth;
  }
  std::memcpy(at, kReserved, sizeof kReserved - 1);
  return IOwrite(stream, bytes, sizeof bytes) == sizeof bytes ? E00_OK : E00_FILE_WRITE_ERROR;
}

Result ReadDocumentHeader(IOStream* stream, DocumentHeader& header) {
  // The fields of a short header are read as far as they came, the rest as zeros.
  char bytes[DocumentHeader::kSize] = {};
  const bool whole = IOread(stream, bytes, sizeof bytes) == sizeof bytes;
  std::memcpy(header.signature, bytes, kSignatureWidth);
  header.signature[kSignatureWidth] = 0;
  // Same order as the writer's narrow array. Four characters hold at most 9999, so the cast to
  // int16_t loses nothing.
  int16_t* narrow[] = {&header.major, &header.minor, &header.byteOrder, &header.option, &header.markers};
  const char* at = bytes + kSignatureWidth;
  for (int16_t* value : narrow) {
    *value = static_cast<int16_t>(scanNumber(at, kWordWidth));
    at += kWordWidth;
  }
  header.saveMask = scanNumber(at, kWordWidth);
  at += kWordWidth;
  static_assert(kSignatureWidth + 6 * kWordWidth == kNarrowFieldsEnd);
  // Decided from the major and minor just scanned, so it has to follow the loop. In a header
  // without these fields the bytes at 34 belong to the reserved text and must not be read as
  // numbers.
  const bool wide = hasWideHeaderFields(header.major, header.minor);
  header.outputInfo = wide ? scanNumber(at, kWideWidth) : 0;
  header.saveFilter = wide ? scanNumber(at + kWideWidth, kWideWidth) : 0;
  return whole ? E00_OK : E00_FILE_READ_ERROR;
}

// Every payload read ends here. Fewer bytes than asked for is an error, so callers do not go on
// with a half-filled value.
Result RecordReader::read(void* target, int32_t count) {
  if (count < 0) return E00_FILE_INVALIDTYPE_ERROR;
  return IOread(stream_, target, count) == count ? E00_OK : E00_FILE_READ_ERROR;
}

Result RecordReader::next(int16_t& tag, int32_t& size) {
  if (format_.markers) {
    int32_t marker = 0;
    KX_TRY(i32(marker));
    if (static_cast<uint32_t>(marker) != kRecordMarker) return E00_FILE_INVALIDTYPE_ERROR;
  }
  KX_TRY(i16(tag));
  // The tag decides the width of the size. A narrow size is sign-extended, so 0x8000 comes out as
  // -32768; next() still succeeds then, and checkSize() or finishRecord() turns it down.
  if (tag == kWideSizeTag) {
    KX_TRY(i32(size));
  } else {
    int16_t narrow = 0;
    KX_TRY(i16(narrow));
    size = narrow;
  }
  payloadStart_ = IOtell(stream_);
  payloadSize_ = size;
  return E00_OK;
}

int32_t RecordReader::left() const {
  const uint32_t at = IOtell(stream_);
  if (payloadSize_ <= 0 || at == KX_IO_FAILED || at < payloadStart_) return 0;
  // With a start of 100 and a size of 20, a position of 108 leaves 12, and one of 125 gives 0
  // rather than -5.
  return std::max<int32_t>(0, payloadSize_ - static_cast<int32_t>(at - payloadStart_));
}

Result RecordReader::checkSize() {
  if (payloadSize_ < 0) return E00_FILE_INVALIDTYPE_ERROR;
  // The end is measured once, by seeking there and back; without the way back the next read would
  // start at the end. Later calls reuse it, so the stream must keep its length while it is read.
  if (streamEnd_ < 0) {
    const uint32_t at = IOtell(stream_);
    const uint32_t end = IOseek(stream_, 0, KX_SEEK_END);
    if (at == KX_IO_FAILED || end == KX_IO_FAILED ||
        IOseek(stream_, static_cast<int32_t>(at), KX_SEEK_START) != at)
      return E00_FILE_SEEK_ERROR;
    streamEnd_ = end;
  }
  return int64_t{payloadStart_} + payloadSize_ <= streamEnd_ ? E00_OK : E00_FILE_READ_ERROR;
}

Result RecordReader::finishRecord() {
  if (payloadSize_ < 0) return E00_FILE_INVALIDTYPE_ERROR;
  const uint32_t end = payloadStart_ + static_cast<uint32_t>(payloadSize_);
  const uint32_t at = IOtell(stream_);
  if (at == KX_IO_FAILED) return E00_FILE_SEEK_ERROR;
  // A record of 20 bytes at 100 that was read up to 112 is moved on to 120; one whose layout took
  // it to 124 stays there.
  if (at >= end) return E00_OK;
  return IOseek(stream_, static_cast<int32_t>(end), KX_SEEK_START) == end ? E00_OK : E00_FILE_SEEK_ERROR;
}

Result RecordReader::i16(int16_t& value) {
  KX_TRY(read(&value, sizeof value));
  if (format_.swap) value = swapped(value);
  return E00_OK;
}

Result RecordReader::i32(int32_t& value) {
  KX_TRY(read(&value, sizeof value));
  if (format_.swap) value = swapped(value);
  return E00_OK;
}

Result RecordReader::f64(double& value) {
  KX_TRY(read(&value, sizeof value));
  if (format_.swap) value = swapped(value);
  return E00_OK;
}

Result RecordReader::bytes(std::span<uint8_t> target) {
  return read(target.data(), static_cast<int32_t>(target.size()));
}

Result RecordReader::skip(int32_t count) {
  if (count < 0) return E00_FILE_INVALIDTYPE_ERROR;
  if (count == 0) return E00_OK;
  // A stream that ends before the bytes to pass over is cut.
  return IOseek(stream_, count, KX_SEEK_CURRENT) == KX_IO_FAILED ? E00_FILE_READ_ERROR : E00_OK;
}

Result RecordReader::text(std::span<char> target, uint16_t chars, bool fillsField) {
  // An empty target still consumes the field, so that the fields behind it are read from the right
  // place.
  if (target.empty()) return skip(format_.wideTexts() ? 2 * chars : chars);
  if (format_.wideTexts()) {
    Vector<uint16_t> units(chars);
    KX_TRY(read(units.data(), 2 * chars));
    storeWide(target, units, format_.swap);
    return E00_OK;
  }
  Vector<char> field(chars);
  KX_TRY(read(field.data(), chars));
  const std::string_view stored = fieldText(field);
  if (fillsField && stored.size() >= target.size()) {
    std::memcpy(target.data(), stored.data(), target.size());
  } else {
    copyText(target, stored);
  }
  return E00_OK;
}

Result RecordReader::sizedText(String& target, int32_t count) {
  if (count < 0) return E00_FILE_INVALIDTYPE_ERROR;
  if (format_.wideTexts()) {
    Vector<uint16_t> units(static_cast<size_t>(count) / 2);
    // An odd count is consumed whole too: 7 bytes give 3 units, and the last byte is skipped.
    KX_TRY(read(units.data(), count / 2 * 2));
    KX_TRY(skip(count % 2));
    // A unit never needs more than three bytes.
    Vector<char> converted(units.size() * 3 + 1);
    storeWide(converted, units, format_.swap);
    target.assign(converted.data());
    return E00_OK;
  }
  Vector<char> field(static_cast<size_t>(count));
  KX_TRY(read(field.data(), count));
  target.assign(cutAtCharacter(fieldText(field), field.size()));
  return E00_OK;
}

Result RecordWriter::fail(Result code) {
  keepFirstFailure(failure_, code);
  return failure_;
}

void RecordWriter::put(const void* source, size_t count) {
  if (failure_) return;
  const auto* bytes = static_cast<const uint8_t*>(source);
  payload_.insert(payload_.end(), bytes, bytes + count);
}

void RecordWriter::zeros(size_t count) {
  if (!failure_) payload_.resize(payload_.size() + count, 0);
}

size_t RecordWriter::headSize() const { return (markers_ ? sizeof kRecordMarker : 0) + 2 * sizeof(int16_t); }

void RecordWriter::begin(int16_t tag) {
  tag_ = tag;
  // The size is known only in end(), so room for the head is held open with zeros: 4 bytes, or 8
  // with a marker. Whatever an unfinished record left in the buffer is dropped.
  payload_.assign(headSize(), 0);
}

Result RecordWriter::end() {
  if (failure_) return failure_;
  // The size word does not count the head. begin() must have come before, since the buffer has to
  // hold at least the head for this subtraction.
  const size_t size = payload_.size() - headSize();
  if (size > static_cast<size_t>(kMaxPayload)) return fail(E00_RANGE_ERROR);
  uint8_t* head = payload_.data();
  if (markers_) {
    std::memcpy(head, &kRecordMarker, sizeof kRecordMarker);
    head += sizeof kRecordMarker;
  }
  const auto narrowSize = static_cast<uint16_t>(size);
  std::memcpy(head, &tag_, sizeof tag_);
  std::memcpy(head + sizeof tag_, &narrowSize, sizeof narrowSize);
  // One write for the whole record, so that a RAM file that cannot hold it keeps no part of it.
  const auto total = static_cast<int32_t>(payload_.size());
  if (IOwrite(stream_, payload_.data(), total) != total) return fail(E00_FILE_WRITE_ERROR);
  payload_.clear();
  return E00_OK;
}

Result RecordWriter::empty(int16_t tag) {
  begin(tag);
  return end();
}

void RecordWriter::text(std::string_view text, uint16_t chars, bool fillsField) {
  // 40 ASCII characters for a field of 32 keep 31 and get one zero; with fillsField 32 stay and no
  // zero follows. The max keeps a field of 0 from giving a limit of -1.
  const std::string_view kept = cutAtCharacter(text, fillsField ? chars : std::max(chars, uint16_t{1}) - 1);
  put(kept.data(), kept.size());
  zeros(chars - kept.size());
}

void RecordWriter::sizedText(std::string_view text) {
  put(text.data(), text.size());
  zeros(1);
}

}  // namespace kx::doc
