// The record primitives of an open document: what one writes, the other reads back, in either byte order.
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "kxsdk/kxsdk.h"
#include "runtime/memory.h"
#include "support/leak_check.h"

namespace kx {
namespace {

using HeldRamFile = CHandle<RamFile, FreeRamFile>;

// The destructor closes the stream in its body, and members are destroyed only after that, so the
// RAM file still exists while IOclose runs. The fields written to document are the ones the
// readers and writers consult: stream, markers and version, and in some tests swap and rawText.
struct OpenDocument {
  HeldRamFile file{AllocRamFile(0)};
  IOStream stream{};
  TIFFGraphStream document{};

  // Fatal gtest assertions cannot be used in a constructor, so a failed open is recorded and the
  // test carries on. Version 2.9 is only the start value; the text cases below set minor
  // themselves.
  explicit OpenDocument(int16_t markers) {
    EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
    document.stream = &stream;
    document.markers = markers;
    document.major = 2;
    document.minor = 9;
  }
  ~OpenDocument() { IOclose(&stream); }

  std::string bytes() const {
    // The seek to the end supplies the length, which is needed because records contain zero bytes
    // that would cut a plain C string short.
    return {static_cast<const char*>(GetRamFileBuffer(file.get())), RFseek(file.get(), 0, KX_SEEK_END)};
  }
  void rewind() { IOseek(&stream, 0, KX_SEEK_START); }
  // Overwrites from the start without truncating, so a shorter text would leave the tail of older
  // contents behind. The stream is back at 0 afterwards, ready to read.
  void replace(const std::string& bytes) {
    rewind();
    IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
    rewind();
  }
};

TEST(StreamPrimitives, RecordsComeBackAsTheyWereWritten) {
  LeakCheck leaks;
  for (const int16_t markers : {0, 1}) {
    SCOPED_TRACE(markers);
    OpenDocument open(markers);
    const int16_t words[] = {-2, 300};
    const int32_t longs[] = {-70000};
    const double reals[] = {2.5};
    ASSERT_EQ(Write_TIFF(&open.document, 2001, 16), E00_OK);
    ASSERT_EQ(Write_INT16(&open.document, 2, words), E00_OK);
    ASSERT_EQ(Write_INT32(&open.document, 1, longs), E00_OK);
    ASSERT_EQ(Write_REAL64(&open.document, 1, reals), E00_OK);
    ASSERT_EQ(Write_TIFFSize32(&open.document, 14001, 70000), E00_OK);
    // The payload is 2 * 2 + 4 + 8 = 16 bytes. The first header takes 4 bytes and the one with a
    // 32-bit size takes 6, as 70000 does not fit 16 bits. With markers on, each of the two headers
    // gains 4 bytes, giving 34 instead of 26.
    EXPECT_EQ(open.bytes().size(), (markers ? 8u : 0u) + 4 + 16 + 6);
    if (markers) {
      EXPECT_EQ(open.bytes().substr(0, 4), "MRET");
    }

    open.rewind();
    uint16_t tag = 0, markerOk = 0;
    uint32_t size = 0;
    ASSERT_EQ(Read_TIFF(&open.document, &tag, &size, &markerOk), E00_OK);
    EXPECT_EQ(tag, 2001);
    EXPECT_EQ(size, 16u);
    // This holds for both values of markers, so a document without markers reports a match too.
    EXPECT_EQ(markerOk, 1);
    int16_t w[2];
    int32_t l;
    double r;
    ASSERT_EQ(Read_INT16(&open.document, 2, w), E00_OK);
    ASSERT_EQ(Read_INT32(&open.document, 1, &l), E00_OK);
    ASSERT_EQ(Read_REAL64(&open.document, 1, &r), E00_OK);
    EXPECT_EQ(w[0], -2);
    EXPECT_EQ(w[1], 300);
    EXPECT_EQ(l, -70000);
    EXPECT_EQ(r, 2.5);
    ASSERT_EQ(Read_TIFF(&open.document, &tag, &size, &markerOk), E00_OK);
    EXPECT_EQ(tag, 14001);
    EXPECT_EQ(size, 70000u);
    // The second header announces 70000 bytes but none were written, so the stream is at its end
    // and a third header cannot be read.
    EXPECT_EQ(Read_TIFF(&open.document, &tag, &size, &markerOk), E00_FILE_READ_ERROR);
  }
}

TEST(StreamPrimitives, ABigEndianFileReadsThroughTheSwappingReaders) {
  LeakCheck leaks;
  OpenDocument open(1);
  // Marker, tag 9001, size -4 (a negative size word is sign-extended), a word and a real, big-endian.
  const std::string bytes("\x54\x45\x52\x4D\x23\x29\xFF\xFC\x01\x02\x3F\xF8\0\0\0\0\0\0XY", 20);
  open.replace(bytes);
  open.document.swap = 1;
  uint16_t tag = 0, markerOk = 0;
  uint32_t size = 0;
  ASSERT_EQ(Read_TIFF(&open.document, &tag, &size, &markerOk), E00_OK);
  EXPECT_EQ(markerOk, 1);
  EXPECT_EQ(tag, 9001);
  EXPECT_EQ(static_cast<int32_t>(size), -4);
  int16_t word = 0;
  double real = 0;
  ASSERT_EQ(Read_INT16(&open.document, 1, &word), E00_OK);
  ASSERT_EQ(Read_REAL64(&open.document, 1, &real), E00_OK);
  EXPECT_EQ(word, 0x0102);
  EXPECT_EQ(real, 1.5);
  char raw[2];
  ASSERT_EQ(Read_BYTES(&open.document, 2, raw), E00_OK);  // bytes are never swapped
  EXPECT_EQ(std::string(raw, 2), "XY");

  open.rewind();
  open.document.swap = 0;
  // Starts at 1 so that the 0 below proves the call stored its answer.
  uint16_t matched = 1;
  ASSERT_EQ(Read_RecordTerm(&open.document, &matched), E00_OK);
  EXPECT_EQ(matched, 0);  // read in this host's order it is no marker
  open.rewind();
  open.document.markers = 1;
  open.document.swap = 0;
  // Skipping the real marker makes Read_TIFF test the tag and size bytes as one. The mismatch
  // shows only in markerOk, while the result stays E00_OK, so callers must look at both.
  IOseek(&open.stream, 4, KX_SEEK_START);
  ASSERT_EQ(Read_TIFF(&open.document, &tag, &size, &markerOk), E00_OK);
  EXPECT_EQ(markerOk, 0);
  int16_t swapped = 0;
  open.rewind();
  // Offset 8 is past the marker (4), tag (2) and size (2), where 01 02 lies. Read_INT16Swap
  // reverses it although swap is 0.
  IOseek(&open.stream, 8, KX_SEEK_START);
  ASSERT_EQ(Read_INT16Swap(&open.document, 1, &swapped), E00_OK);
  EXPECT_EQ(swapped, 0x0102);
}

TEST(StreamPrimitives, TextsAreConsumedWholeAndTerminatedInsideTheirField) {
  LeakCheck leaks;
  struct Case {
    int16_t minor, rawText;
    std::string field;
    // Counts bytes or UTF-16 units depending on the other fields: at minor 10, a length of 4
    // covers 8 bytes unless lengthIsBytes or rawText is set.
    uint16_t length;
    int16_t lengthIsBytes;
    std::string text;
    size_t consumed;
  } cases[] = {
      {9, 0, "abcdef", 6, 0, "abcde", 6},                        // bytes that fill the field
      {9, 0, std::string("ab\0zz", 5), 5, 0, "ab", 5},           // what follows the NUL is dropped
      {10, 0, std::string("h\0i\0\0\0x\0", 8), 4, 0, "hi", 8},   // UTF-16 units, four of them
      {10, 0, std::string("h\0i\0\0\0", 6), 6, 1, "hi", 6},      // the length in bytes
      {10, 1, "abcd", 4, 0, "abc", 4},                           // record 1069: bytes after all
      {10, 0, std::string("\xAC\x20\xAC\x20", 4), 2, 0, "", 4},  // two euros do not fit 2 bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    OpenDocument open(0);
    // The trailing END lets a read that runs too far succeed, so that the position check catches
    // it.
    open.replace(c.field + "END");
    open.document.minor = c.minor;
    open.document.rawText = c.rawText;
    // The target has exactly length bytes, so the terminator must take one of them: six letters
    // come back as five. The question marks would show up in the text if it were missing.
    std::string target(c.length, '?');
    ASSERT_EQ(Read_ASCII(&open.document, c.length, c.lengthIsBytes, target.data()), E00_OK);
    EXPECT_EQ(std::string(target.c_str()), c.text);
    EXPECT_EQ(IOtell(&open.stream), c.consumed);
  }
}

}  // namespace
}  // namespace kx
