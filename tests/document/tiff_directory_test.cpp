/*
 * Builds small TIFF files byte by byte, in both byte orders, and checks that the directory reader
 * finds their tags or refuses them with the right code. TiffBytes composes a file; Reading puts it
 * into a RAM file, reopens it for reading and owns the input info that the Tiff_Read calls work
 * on. The swap helpers are checked directly on byte arrays. The writer is checked the other way
 * round: data blocks, entries and pixels go out first, Tiff_WriteDir comes last, and libtiff opens
 * the file once the stream is closed.
 */
#include "document/tiff_directory.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstring>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "runtime/memory.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

using Bytes = std::vector<uint8_t>;
using HeldRamFile = CHandle<RamFile, FreeRamFile>;
using HeldInput = CHandle<TiffInputInfo, Tiff_FreeInputInfo>;
using HeldOutput = CHandle<TiffOutputInfo, Tiff_FreeOutputInfo>;

// A TIFF file laid out by hand in either byte order.
struct TiffBytes {
  bool bigEndian;
  Bytes bytes;

  // Keeps only the low 16 bits of v, which dword relies on for its lower half. 123456 (0x0001E240)
  // becomes 00 01 E2 40 in a big-endian file and 40 E2 01 00 in a little-endian one.
  TiffBytes& word(uint32_t v) {
    return bigEndian ? raw({uint8_t(v >> 8), uint8_t(v)}) : raw({uint8_t(v), uint8_t(v >> 8)});
  }
  TiffBytes& dword(uint32_t v) { return bigEndian ? word(v >> 16).word(v) : word(v).word(v >> 16); }
  TiffBytes& raw(const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
  TiffBytes& header(uint32_t firstDirectory, uint16_t magic = 42) {
    return raw(bigEndian ? Bytes{'M', 'M'} : Bytes{'I', 'I'}).word(magic).dword(firstDirectory);
  }
  // Writes 12 bytes with the value as one 32-bit number. That suits offsets and LONGs, but an
  // inline SHORT in a big-endian file would land in the last two bytes of the field instead of the
  // first two.
  TiffBytes& entry(uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
    return word(tag).word(type).dword(count).dword(value);
  }
  // An entry whose value field holds bytes as they stand, such as a short text.
  TiffBytes& entryBytes(uint16_t tag, uint16_t type, uint32_t count, const Bytes& field) {
    // The field must be exactly four bytes; nothing pads it, and a shorter one would shift
    // everything after it.
    word(tag).word(type).dword(count);
    return raw(field);
  }
};

// A stream over bytes in a RAM file, open for reading.
struct Reading {
  explicit Reading(const Bytes& bytes) : file(AllocRamFile(1)) {
    IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE);
    IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
    IOclose(&stream);
    IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ);
    info.reset(Tiff_AllocInputInfo(&stream));
  }
  // The info was made from the stream, so it is released before the stream closes. Left to member
  // destruction, it would go only after this body had run.
  ~Reading() {
    info.reset();
    IOclose(&stream);
  }

  // Returns the whole zero-filled buffer, not just the part that was read, so a test can see which
  // bytes stayed untouched. The size passed in is the buffer's capacity.
  std::string text(uint16_t tag, uint32_t size, Result* result = nullptr) {
    std::string buffer(size, '\0');
    void* target = buffer.data();
    const Result answer = Tiff_ReadArrayTag(info.get(), tag, &target, &size);
    if (result) *result = answer;
    return buffer;
  }

  HeldRamFile file;
  IOStream stream;
  HeldInput info;
};

TEST(TiffDirectory, BothByteOrdersReadTheSameTagsAcrossTwoDirectories) {
  LeakCheck leaks;
  for (const bool bigEndian : {true, false}) {
    TiffBytes tiff{bigEndian};
    // Header, a 20-character text at 8, then two directories; the text and three SHORTs lie outside.
    tiff.header(40).raw(Bytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j',
                              'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', '\0'});
    tiff.word(7).word(8).word(9).word(0).raw(Bytes(4, 0));  // three SHORTs at 28, padded to 40
    // This directory starts at 40 and takes 2 + 4 * 12 + 4 = 54 bytes, so the next one lies at 94.
    // Tag 270 stands before 256, so the lookup has to cope with entries that are not in ascending
    // order.
    tiff.word(4)
        .entry(270, KX_TIFF_ASCII, 20, 8)
        .entry(256, KX_TIFF_SHORT, 2, 0)  // patched below: two SHORTs inline
        .entry(258, KX_TIFF_SHORT, 3, 28)
        .entryBytes(305, KX_TIFF_ASCII, 4, {'x', 'y', 'z', 0})
        .dword(94);
    tiff.word(2).entry(49153, KX_TIFF_LONG, 1, 123456).entry(700, 7, 3, 0xAABBCCDD).dword(0);
    // Two inline SHORTs lie left-justified in the value field, each in the file's byte order.
    const size_t field = 40 + 2 + 12 + 8;
    // The target is offset 62: the directory at 40, its count word, the whole first entry, then
    // the tag, type and count of entry 256.
    TiffBytes shorts{bigEndian};
    shorts.word(640).word(480);
    std::copy(shorts.bytes.begin(), shorts.bytes.end(), tiff.bytes.begin() + field);

    Reading reading(tiff.bytes);
    ASSERT_EQ(Tiff_ReadHeader(reading.info.get()), E00_OK);
    // True exactly when file and host differ: a big-endian file on a little-endian host compares
    // true with true, a little-endian file there false with true.
    EXPECT_EQ(reading.info->swap, bigEndian == (std::endian::native == std::endian::little));
    // The 20 stored bytes include one NUL and the remaining 12 of the 32 were never written, hence
    // 13 zeros.
    EXPECT_EQ(reading.text(270, 32), std::string("abcdefghijklmnopqrs") + std::string(13, '\0'));
    EXPECT_EQ(reading.text(305, 8), std::string("xyz") + std::string(5, '\0'));
    uint32_t value = 0;
    // The tag holds two values, 640 and 480; a scalar read delivers the first.
    EXPECT_EQ(Tiff_ReadScalarTag(reading.info.get(), 256, &value), E00_OK);
    EXPECT_EQ(value, 640u);
    EXPECT_EQ(Tiff_ReadScalarTag(reading.info.get(), 49153, &value), E00_OK);
    EXPECT_EQ(value, 123456u);
    uint16_t sizes[3] = {};
    void* target = sizes;
    uint32_t size = sizeof sizes;
    EXPECT_EQ(Tiff_ReadArrayTag(reading.info.get(), 258, &target, &size), E00_OK);
    EXPECT_EQ(sizes[0], 7);
    EXPECT_EQ(sizes[2], 9);
    // A type without a size copies nothing and succeeds; a missing tag says so.
    target = nullptr;
    size = 0;
    EXPECT_EQ(Tiff_ReadArrayTag(reading.info.get(), 700, &target, &size), E00_OK);
    EXPECT_EQ(size, 0u);
    // With a null target the call provides the memory itself, so whatever it hands back is the
    // caller's to free.
    _xFreePtr(target, __FILE__, __LINE__);
    EXPECT_EQ(Tiff_ReadScalarTag(reading.info.get(), 271, &value), ETF_TAG_NOT_FOUND);
    // A caller's buffer takes what fits, unterminated.
    EXPECT_EQ(reading.text(270, 10), "abcdefghij");
  }
}

TEST(TiffDirectory, BadHeadersLoopsAndHugeCountsAreRefused) {
  LeakCheck leaks;
  struct Case {
    const char* what;
    TiffBytes tiff;
    Result expected;
  };
  // In the overlapping case the second directory, at 10, would take its two entries from 12 to 35
  // and find a next offset of 0 at 36. The chain would thus end normally, and only the overlap
  // gives it away.
  std::vector<Case> cases;
  cases.push_back({"magic 43", TiffBytes{false}.header(8, 43).word(0).dword(0), ETF_FORMAT_ERROR});
  cases.push_back({"no byte order", TiffBytes{false}.raw({'I', 'M'}).word(42).dword(8), ETF_FORMAT_ERROR});
  cases.push_back({"a chain back to itself",
                   TiffBytes{false}.header(8).word(1).entry(270, KX_TIFF_ASCII, 2, 0).dword(8),
                   ETF_FORMAT_ERROR});
  cases.push_back({"a directory beyond the end", TiffBytes{false}.header(4000), E00_FILE_READ_ERROR});
  // The second directory starts inside the first: its count is the first entry's tag, and the first
  // directory's next offset lies in its last entry. Four entries in a file of 40 bytes.
  cases.push_back({"directories that overlap",
                   TiffBytes{false}
                       .header(8)
                       .word(2)
                       .entry(2, KX_TIFF_ASCII, 2, 0)
                       .entry(270, KX_TIFF_ASCII, 2, 0)
                       .dword(10)
                       .word(0),
                   ETF_FORMAT_ERROR});
  cases.push_back(
      {"a cut directory", TiffBytes{true}.header(8).word(3).entry(270, 2, 2, 0), E00_FILE_READ_ERROR});
  for (Case& c : cases) {
    Reading reading(c.tiff.bytes);
    Result result = E00_OK;
    // Tiff_ReadHeader is not called first, so the array read has to load the directories itself
    // and pass on their error.
    reading.text(270, 8, &result);
    EXPECT_EQ(result, c.expected) << c.what;
    // Holds even where the first directory was readable, as in the chain back to itself: a failed
    // load keeps no partial list.
    EXPECT_TRUE(reading.info->entries.empty()) << c.what;
  }
  // A long chain of empty directories is followed to its end in one pass.
  TiffBytes chain{false};
  // An empty directory is 6 bytes, a count and a next offset, so number k starts at 8 + 6 * k and
  // the last one points to 0. Comparing each directory with all earlier ones would take about five
  // billion steps here.
  constexpr uint32_t kDirectories = 100000;
  chain.header(8);
  for (uint32_t k = 0; k < kDirectories; ++k) chain.word(0).dword(k + 1 < kDirectories ? 8 + 6 * (k + 1) : 0);
  {
    Reading reading(chain.bytes);
    Result result = E00_OK;
    reading.text(270, 8, &result);
    EXPECT_EQ(result, ETF_TAG_NOT_FOUND);
  }
  // A count that the file cannot hold is refused before anything is allocated.
  TiffBytes huge{false};
  // Both byte sizes overflow 32 bits: 0x40000000 LONGs of 4 bytes wrap to 0, which would look like
  // an empty tag, and 0x7FFFFFFF RATIONALs of 8 bytes wrap to 0xFFFFFFF8. The file has only 38
  // bytes.
  huge.header(8).word(2).entry(270, KX_TIFF_RATIONAL, 0x7FFFFFFF, 8).entry(271, KX_TIFF_LONG, 0x40000000, 8);
  huge.dword(0);
  Reading reading(huge.bytes);
  for (const uint16_t tag : {270, 271}) {
    void* target = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(Tiff_ReadArrayTag(reading.info.get(), tag, &target, &size), E00_FILE_READ_ERROR) << tag;
    EXPECT_EQ(target, nullptr);
  }
}

TEST(TiffDirectory, SwapsReverseEachUnitAlsoWhenTheyOverlap) {
  const uint8_t source[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  uint8_t out[8];
  Tiff_SwapBytes(out, source, 8);
  EXPECT_EQ(Bytes(out, out + 8), (Bytes{2, 1, 4, 3, 6, 5, 8, 7}));
  Tiff_SwapWords(out, source, 8);
  EXPECT_EQ(Bytes(out, out + 8), (Bytes{4, 3, 2, 1, 8, 7, 6, 5}));
  Tiff_SwapDoubles(out, source, 8);
  EXPECT_EQ(Bytes(out, out + 8), (Bytes{8, 7, 6, 5, 4, 3, 2, 1}));
  // Moved two bytes on inside the same block.
  uint8_t block[10] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0};
  // A plain forward copy would fail here: writing the first pair to positions 2 and 3 destroys the
  // source bytes 3 and 4 before they are read.
  Tiff_SwapBytes(block + 2, block, 8);
  EXPECT_EQ(Bytes(block, block + 10), (Bytes{1, 2, 2, 1, 4, 3, 6, 5, 8, 7}));
  EXPECT_EQ(Tiff_TypeSize(5), 8);
  EXPECT_EQ(Tiff_TypeSize(7), 0);
  // 60000 does not fit a signed 16-bit number; taken as one it would be -5536 and sort before 3.
  const TiffDirEntry low{.tag = 3}, high{.tag = 60000};
  EXPECT_EQ(Tiff_CompareTags(&low, &high), -1);
  EXPECT_EQ(Tiff_CompareTags(&high, &low), 1);
  EXPECT_EQ(Tiff_CompareTags(&low, &low), 0);
}

TEST(TiffDirectory, WhatTheWriterLaysOutAnIndependentReaderReads) {
  LeakCheck leaks;
  test::ScratchFolder folder;
  const std::string path = folder.path("written.tif");
  IOStream stream;
  ASSERT_EQ(IOopen(&stream, path.c_str(), 0, KX_IO_WRITE), 0);
  {
    // The inner scope releases the output info while the stream is still open.
    const HeldOutput out(Tiff_AllocOutputInfo(&stream));
    uint32_t offset = 0;
    ASSERT_EQ(Tiff_WriteData(out.get(), "abc", 3, &offset), E00_OK);
    EXPECT_EQ(offset, 8u);
    EXPECT_EQ(out->dataPosition, 12u);  // a 3-byte block is padded to 4
    const uint16_t one = 1, size[2] = {4, 2}, bits[3] = {8, 8, 8};
    const char description[] = "A chart of the year";
    const uint8_t pixels[8] = {0, 50, 100, 150, 200, 250, 25, 75};
    // The size includes the closing NUL, 20 bytes in all, as TIFF counts it in ASCII fields.
    ASSERT_EQ(Tiff_WriteEntry(out.get(), 270, KX_TIFF_ASCII, sizeof description, description), E00_OK);
    ASSERT_EQ(Tiff_WriteEntry(out.get(), 256, KX_TIFF_SHORT, 1, &size[0]), E00_OK);
    ASSERT_EQ(Tiff_WriteEntry(out.get(), 257, KX_TIFF_SHORT, 1, &size[1]), E00_OK);
    ASSERT_EQ(Tiff_WriteEntry(out.get(), 258, KX_TIFF_SHORT, 1, &bits[0]), E00_OK);
    ASSERT_EQ(Tiff_WriteEntry(out.get(), 262, KX_TIFF_SHORT, 1, &one), E00_OK);
    ASSERT_EQ(Tiff_WriteEntry(out.get(), 277, KX_TIFF_SHORT, 1, &one), E00_OK);
    ASSERT_EQ(Tiff_WriteEntry(out.get(), 49153, KX_TIFF_SHORT, 3, bits), E00_OK);
    EXPECT_NE(out->entries.back().field.offset, 0u);  // three SHORTs went into a block
    const uint32_t rows = 2, bytes = 8;
    ASSERT_EQ(Tiff_WriteEntry(out.get(), 278, KX_TIFF_LONG, 1, &rows), E00_OK);
    ASSERT_EQ(Tiff_WriteEntry(out.get(), 279, KX_TIFF_LONG, 1, &bytes), E00_OK);
    // The test writes no strip offset, tag 273, yet libtiff needs it to find the pixels, so the
    // writer has to supply it. The 4 by 2 pixels match the byte count of 8 given above.
    ASSERT_EQ(Tiff_WriteImageData(out.get(), pixels, 4, 2), E00_OK);
    // Taken before Tiff_WriteDir, because the directory goes to the next free position and the
    // call may move it on.
    const uint32_t directory = out->dataPosition;
    ASSERT_EQ(Tiff_WriteDir(out.get()), E00_OK);
    EXPECT_EQ(out->firstDirectory, directory);
  }
  ASSERT_EQ(IOclose(&stream), 0);

  // libtiff warns about tags it does not know, such as 49153, which would only clutter the output.
  TIFFSetWarningHandler(nullptr);
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  ASSERT_NE(tiff, nullptr);
  // The pointer received here belongs to the TIFF handle and must not be used after TIFFClose.
  char* text = nullptr;
  ASSERT_EQ(TIFFGetField(tiff, TIFFTAG_IMAGEDESCRIPTION, &text), 1);
  EXPECT_STREQ(text, "A chart of the year");
  uint32_t width = 0, height = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  EXPECT_EQ(width, 4u);
  EXPECT_EQ(height, 2u);
  uint8_t row[4] = {};
  // Row 1 is the second row, so the last four of the eight pixels are expected.
  ASSERT_EQ(TIFFReadScanline(tiff, row, 1), 1);
  EXPECT_EQ(Bytes(row, row + 4), (Bytes{200, 250, 25, 75}));
  TIFFClose(tiff);
}

}  // namespace
}  // namespace kx
