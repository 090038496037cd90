/*
 * Checks that a stream gives the same answers over a memory file as over a disk file, and pins the
 * limits of memory files: how they grow, how a fixed buffer bounds them and how long their names
 * last. A stream reaches a memory file when it is opened with the name from GetRamFileName, so the
 * tests mix IO calls on the stream with RF calls on the file beneath. A file whose buffer a test
 * takes back is held by a plain pointer, because taking the buffer ends the file; the others sit
 * in HeldRamFile.
 */
#include <cstring>

#include "runtime/streams.h"

#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

using test::ScratchFolder;
using HeldRamFile = CHandle<RamFile, FreeRamFile>;

// Probes by seeking: one byte past the capacity must fail and the capacity itself must succeed. On
// success the position is left at the very end of the buffer, which the growth test relies on.
bool hasCapacity(RamFile* file, int32_t capacity) {
  return RFseek(file, capacity + 1, KX_SEEK_START) == KX_IO_FAILED &&
         RFseek(file, capacity, KX_SEEK_START) == static_cast<uint32_t>(capacity);
}

// Ends the file but keeps its buffer, which `owned` then releases. The string is copied before
// `owned` goes, so the caller must not use `file` again.
std::string takeContents(RamFile* file) {
  void* bytes = nullptr;
  uint32_t size = 0;
  FreeRamFilePreservingBuffer(file, &bytes, &size);
  const OwnedBlock<char> owned(static_cast<char*>(bytes));
  return {owned.get(), size};
}

std::vector<int64_t> runScript(const char* name) {
  OpenStream open(name, KX_IO_WRITE);
  IOStream* stream = open.get();
  const std::string bulk(5000, 'x');
  // A braced list is evaluated from left to right, so the calls run in this order. The file gets
  // 10 bytes, a gap of 100 and 5000 more, 5110 in all; the last seek past the end and the empty
  // write must not lengthen it.
  return {IOwrite(stream, "0123456789", 10),
          IOseek(stream, 2, KX_SEEK_START),
          IOwrite(stream, "ab", 2),
          IOseek(stream, 100, KX_SEEK_END),
          IOwrite(stream, bulk.data(), 5000),
          IOseek(stream, -5, KX_SEEK_CURRENT),
          IOwrite(stream, "tail", 4),
          IOwrite(stream, "no", -2),
          IOseek(stream, -1, KX_SEEK_START),
          IOseek(stream, 0, 3),
          IOtell(stream),
          IOseek(stream, 9, KX_SEEK_END),
          IOwrite(stream, "", 0)};
}

TEST(Streams, BehaveAlikeInMemoryAndOnDisk) {
  const LeakCheck leaks;
  const ScratchFolder folder;
  RamFile* file = AllocRamFile(1);
  // Fills the first buffer with a visible byte, so the gap left by seeking past the end matches
  // the zeros on disk only if the memory file clears it.
  std::memset(GetRamFileBuffer(file), '?', 4096);
  EXPECT_EQ(runScript(GetRamFileName(file)), runScript(folder.path("a").c_str()));
  EXPECT_EQ(folder.read("a").size(), 5110u);
  EXPECT_EQ(takeContents(file), folder.read("a"));
}

TEST(Streams, EndLinesAtCarriageReturns) {
  char text[] = "ab\r\nc\nde\n";
  const HeldRamFile file(CreateRamFile_FixedBuffer(text, 9));
  SetRamFileSize(file.get(), 1000);
  OpenStream stream(GetRamFileName(file.get()), KX_IO_READ);
  char line[5];
  // Each call takes at most four bytes. The second takes \n, c, \n and d: line feeds use up room
  // but are left out of the line, and only \r ends one.
  for (const char* expected : {"ab\r", "cd", "e"})
    EXPECT_STREQ(IOgets(stream.get(), line, sizeof line), expected);
  EXPECT_EQ(IOgets(stream.get(), line, sizeof line), nullptr);
  EXPECT_EQ(IOgetc(stream.get()), -1);
  EXPECT_EQ(RFgetc(file.get()), 65535);
}

TEST(Streams, ReportDiskFailures) {
  const ScratchFolder folder;
  const std::string path = folder.path("a");
  IOStream stream;
  for (const char* name : {path.c_str(), folder.root().c_str(), static_cast<const char*>(nullptr)})
    EXPECT_EQ(IOopen(&stream, name, 0, KX_IO_READ), -1);
  EXPECT_EQ(IOgetc(&stream), -1);
  EXPECT_EQ(IOdelete(path.c_str()), E00_FILE_DELETE_ERROR);
  // The byte 0xFF must come back as 255, distinct from the -1 that marks the end.
  folder.write("a", "\xff");
  IOconnect(&stream, std::fopen(path.c_str(), "rb"));
  EXPECT_EQ(IOgetc(&stream), 255);
  EXPECT_EQ(IOclose(&stream), 0);
  EXPECT_EQ(IOclose(&stream), -1);
  EXPECT_EQ(IOdelete(path.c_str()), E00_OK);

  // Writes to /dev/full fail for want of space, but a buffered byte meets that only when flushed,
  // so close has to report it.
  OpenStream full("/dev/full", KX_IO_WRITE);
  IOwrite(full.get(), "a", 1);
  EXPECT_FALSE(full.close());
}

TEST(RamFiles, HaveFixedCapacitySteps) {
  // The sizes above 0 fit rounding up to a multiple of 2048 and adding 2048: 2049 gives 4096 +
  // 2048 = 6144.
  for (const auto& [size, capacity] : {std::pair{0, 16384}, {1, 4096}, {2048, 4096}, {2049, 6144}})
    EXPECT_TRUE(hasCapacity(HeldRamFile(AllocRamFile(size)).get(), capacity)) << size;
  EXPECT_EQ(AllocRamFile(UINT32_MAX), nullptr);

  const HeldRamFile bulk(AllocRamFile(1));
  RFwrite(bulk.get(), std::string(5000, 'x').data(), 5000);
  EXPECT_TRUE(hasCapacity(bulk.get(), 10240));

  const HeldRamFile trickle(AllocRamFile(1));
  // hasCapacity leaves the position at the end, so each single byte forces one growth: the
  // capacity doubles up to 524288 and then gains 524288 at a time.
  for (int capacity = 4096; capacity < 5'000'000; capacity += std::min(capacity, 524288)) {
    ASSERT_TRUE(hasCapacity(trickle.get(), capacity)) << capacity;
    RFwrite(trickle.get(), "x", 1);
  }
}

// Bytes of the file itself, written at its end, are read where the buffer has grown to.
TEST(RamFiles, CopyTheirOwnBytesAcrossAGrowth) {
  const LeakCheck leaks;
  const HeldRamFile file(AllocRamFile(1));
  std::string text;
  for (int i = 0; i < 300; ++i) text += "line " + std::to_string(i) + "\n";
  ASSERT_EQ(RFwrite(file.get(), text.data(), static_cast<int32_t>(text.size())), 0u);
  // The text has 2590 bytes: one copy fits into the first 4096 and the second does not, so the
  // buffer has to grow while it is also the source.
  ASSERT_GT(2 * text.size(), 4096u);
  ASSERT_EQ(RFwrite(file.get(), GetRamFileBuffer(file.get()), static_cast<int32_t>(text.size())), 0u);
  const std::string twice(static_cast<const char*>(GetRamFileBuffer(file.get())), 2 * text.size());
  EXPECT_EQ(twice, text + text);
}

TEST(RamFiles, StayInsideAFixedBuffer) {
  char buffer[] = "....";
  RamFile* file = CreateRamFile_FixedBuffer(buffer, 4);
  OpenStream stream(GetRamFileName(file), KX_IO_WRITE);
  char read[4];
  EXPECT_EQ(IOseek(stream.get(), 1, KX_SEEK_START), 1u);
  EXPECT_EQ(IOread(stream.get(), read, 4), 0);
  // A write that does not fit whole stores nothing and leaves the position at 1, so the three
  // bytes after it just fill the buffer.
  EXPECT_EQ(IOwrite(stream.get(), "abcd", 4), 0);
  EXPECT_EQ(IOwrite(stream.get(), "abc", 3), 3);
  EXPECT_EQ(IOwrite(stream.get(), "d", 1), 0);
  RFrewind(file);
  EXPECT_EQ(IOread(stream.get(), read, -1), 0);
  void* contents = nullptr;
  FreeRamFilePreservingBuffer(file, &contents, nullptr);
  EXPECT_EQ(contents, buffer);
  EXPECT_STREQ(buffer, ".abc");
}

TEST(RamFiles, AreFoundByNameOnlyWhileTheyLive) {
  std::vector<HeldRamFile> files;
  std::vector<std::string> names;
  for (int i = 0; i < 1000; ++i) names.push_back(GetRamFileName(files.emplace_back(AllocRamFile(1)).get()));
  for (int i = 0; i < 1000; i += 3) files[i].reset();
  // A handle that was reset holds null, so one comparison covers both the living files and the
  // ended ones.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(XlateRamFileName(names[i].c_str()), files[i].get());
  EXPECT_EQ(names[1].size(), 7u + 16u);
  EXPECT_EQ(XlateRamFileName((names[1] + ".png").c_str()), nullptr);
  EXPECT_EQ(XlateRamFileName("**RAM**"), nullptr);
}

TEST(WholeFiles, AreReadAfterTheSkippedBytes) {
  const LeakCheck leaks;
  const ScratchFolder folder;
  folder.write("a", "headbody");
  OpenStream stream(folder.path("a").c_str(), KX_IO_READ);
  void* block = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(ReadFileToMemory(&block, &size, stream.get()->file, 4), E00_OK);
  EXPECT_EQ(std::string_view(OwnedBlock<char>(static_cast<char*>(block)).get(), size), "body");
  for (const uint32_t skip : {0, 9}) {
    EXPECT_EQ(ReadFileToMemory(&block, &size, stream.get()->file, skip), E00_FILE_READ_ERROR);
    // Before the first pass `block` still holds the address released above, so null here shows
    // that the failing call itself cleared it.
    EXPECT_EQ(block, nullptr);
  }
}

TEST(WholeFiles, AreNamedWithoutTheirFolder) {
  for (const char* path : {"c:\\dir\\pic.bmp", "/a\\b/pic.bmp", "c:pic.bmp", "pic.bmp"}) {
    char name[16];
    EXPECT_EQ(GetFileNameFromPath(name, path), E00_OK);
    EXPECT_STREQ(name, "pic.bmp");
  }
}

}  // namespace
}  // namespace kx
