// The record primitives that hosts call to read and write records of their own in an open document.
#include <cstring>

#include "document/record_stream.h"
#include "kxsdk/documents.h"
#include "runtime/memory.h"

using namespace kx;
using namespace kx::doc;

namespace {

// Writes all of `count` or fails: a short write answers E00_FILE_WRITE_ERROR, though part of the
// bytes may already be in the stream. A null document or one without a stream is refused even when
// `count` is zero, while a null source is refused only when there is something to write.
Result put(TIFFGraphStream* document, const void* source, size_t count) {
  if (!document || !document->stream || (count && !source)) return E00_INVALID_NULL_ARG;
  if (count == 0) return E00_OK;
  const auto wanted = static_cast<int32_t>(count);
  return IOwrite(document->stream, source, wanted) == wanted ? E00_OK : E00_FILE_WRITE_ERROR;
}

// The counterpart of put, with the same argument rules. A short read is an error too, so callers
// must test the result before they use `target`.
Result get(TIFFGraphStream* document, void* target, size_t count) {
  if (!document || !document->stream || (count && !target)) return E00_INVALID_NULL_ARG;
  if (count == 0) return E00_OK;
  const auto wanted = static_cast<int32_t>(count);
  return IOread(document->stream, target, wanted) == wanted ? E00_OK : E00_FILE_READ_ERROR;
}

// Reverses the bytes of each value in place, pairing the first byte with the last and so on
// inwards: a 16-bit 0x1234 becomes 0x3412. Running it twice gives the first value back.
template <class T>
void reverse(T* values, uint16_t count) {
  for (uint16_t k = 0; k < count; ++k) {
    auto* bytes = reinterpret_cast<uint8_t*>(values + k);
    for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
  }
}

// Swaps only after the whole read has succeeded, so a failed read leaves `target` without any byte
// reversal.
template <class T>
Result readValues(TIFFGraphStream* document, uint16_t count, T* target, bool swap) {
  KX_TRY(get(document, target, sizeof(T) * count));
  if (swap) reverse(target, count);
  return E00_OK;
}

// A null document answers false here, which lets the callers pass it on to get, where it is
// refused with an error code.
bool swapsOf(const TIFFGraphStream* document) { return document && document->swap == 1; }

// Each flag counts as set only when it is exactly 1; any other nonzero value reads as off.
DocumentFormat formatOf(const TIFFGraphStream& document) {
  return {.major = document.major,
          .minor = document.minor,
          .swap = document.swap == 1,
          .textAsBytes = document.rawText == 1,
          .markers = document.markers == 1};
}

}  // namespace

KxResult Write_BYTES(TIFFGraphStream* document, uint16_t count, const void* source) {
  return put(document, source, count);
}
KxResult Write_ASCII(TIFFGraphStream* document, uint16_t count, const char* source) {
  return put(document, source, count);
}
// The writers reverse no bytes: numbers go out in the machine's own order, whatever the document's
// `swap` flag says. Widening to size_t before the multiplication keeps the byte count exact, at
// most 2 * 65535 here.
KxResult Write_INT16(TIFFGraphStream* document, uint16_t count, const int16_t* source) {
  return put(document, source, size_t{2} * count);
}
KxResult Write_INT32(TIFFGraphStream* document, uint16_t count, const int32_t* source) {
  return put(document, source, size_t{4} * count);
}
KxResult Write_REAL64(TIFFGraphStream* document, uint16_t count, const double* source) {
  return put(document, source, size_t{8} * count);
}
KxResult Write_RecordTerm(TIFFGraphStream* document) { return put(document, &kRecordMarker, 4); }

// Gives the tag a four-byte size. Read_TIFF expects a size of that width only after kWideSizeTag,
// so a header with another tag has to be read back by other means.
KxResult Write_TIFFSize32(TIFFGraphStream* document, uint16_t tag, uint32_t size) {
  if (document && document->markers == 1) KX_TRY(Write_RecordTerm(document));
  KX_TRY(put(document, &tag, 2));
  return put(document, &size, 4);
}

KxResult Write_TIFF(TIFFGraphStream* document, uint16_t tag, uint16_t size) {
  if (document && document->markers == 1) KX_TRY(Write_RecordTerm(document));
  KX_TRY(put(document, &tag, 2));
  return put(document, &size, 2);
}

KxResult Read_BYTES(TIFFGraphStream* document, uint32_t count, void* target) {
  return get(document, target, count);
}
// The Swap readers reverse the bytes unconditionally, while the plain ones below follow the
// document's flag.
KxResult Read_INT16Swap(TIFFGraphStream* document, uint16_t count, int16_t* target) {
  return readValues(document, count, target, true);
}
KxResult Read_INT32Swap(TIFFGraphStream* document, uint16_t count, int32_t* target) {
  return readValues(document, count, target, true);
}
KxResult Read_REAL64Swap(TIFFGraphStream* document, uint16_t count, double* target) {
  return readValues(document, count, target, true);
}
KxResult Read_INT16(TIFFGraphStream* document, uint16_t count, int16_t* target) {
  return readValues(document, count, target, swapsOf(document));
}
KxResult Read_INT32(TIFFGraphStream* document, uint16_t count, int32_t* target) {
  return readValues(document, count, target, swapsOf(document));
}
KxResult Read_REAL64(TIFFGraphStream* document, uint16_t count, double* target) {
  return readValues(document, count, target, swapsOf(document));
}

// With wide texts and a length in bytes, the length is halved into characters: 5 bytes give 2
// characters, and the one byte left over is skipped below so that the next read starts at the
// right place. The reader may allocate, hence the handler that turns bad_alloc into a result code.
KxResult Read_ASCII(TIFFGraphStream* document, uint16_t length, int16_t lengthIsBytes, char* target) try {
  if (!document || !document->stream || (length && !target)) return E00_INVALID_NULL_ARG;
  if (length) target[0] = 0;
  RecordReader reader(document->stream, formatOf(*document));
  const bool wide = reader.format().wideTexts();
  const auto chars = static_cast<uint16_t>(wide && lengthIsBytes ? length / 2 : length);
  const Result read = reader.text(std::span(target, length), chars);
  // An odd byte count leaves the half unit that follows.
  if (!read && wide && lengthIsBytes && length % 2) return reader.skip(1);
  return read;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult Read_ASCII_NO_UTF8_ENCODING(TIFFGraphStream* document, uint16_t length, int16_t lengthIsBytes,
                                     char* target) {
  return Read_ASCII(document, length, lengthIsBytes, target);
}

// A marker that differs is no error: the result tells only whether four bytes were read, and
// `matched` whether they were the marker.
KxResult Read_RecordTerm(TIFFGraphStream* document, uint16_t* matched) {
  uint32_t value = 0;
  const Result read = readValues(document, 1, &value, swapsOf(document));
  if (matched) *matched = !read && value == kRecordMarker ? 1 : 0;
  return read;
}

KxResult Read_TIFF(TIFFGraphStream* document, uint16_t* tag, uint32_t* size, uint16_t* markerOk) {
  if (!tag || !size) return E00_INVALID_NULL_ARG;
  if (markerOk) *markerOk = 1;
  if (document && document->markers == 1) {
    uint16_t matched = 0;
    // The result is dropped on purpose of `markerOk`: a wrong or unreadable marker is reported
    // there, and reading goes on with the tag.
    Read_RecordTerm(document, &matched);
    if (markerOk) *markerOk = matched;
  }
  int16_t word = 0;
  KX_TRY(Read_INT16(document, 1, &word));
  *tag = static_cast<uint16_t>(word);
  if (word == kWideSizeTag) {
    int32_t wide = 0;
    KX_TRY(Read_INT32(document, 1, &wide));
    *size = static_cast<uint32_t>(wide);
    return E00_OK;
  }
  int16_t narrow = 0;
  // The narrow size is sign-extended, so a stored 0xFFFF comes out as 0xFFFFFFFF and not as 65535,
  // while 0x0010 stays 16.
  KX_TRY(Read_INT16(document, 1, &narrow));
  *size = static_cast<uint32_t>(static_cast<int32_t>(narrow));
  return E00_OK;
}
