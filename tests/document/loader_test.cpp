/*
 * Builds chart documents byte by byte, loads them through RAM files and checks what the load
 * leaves in a graph and which result it returns. Script collects encoded records and puts a header
 * and an end record around them; ramFile and load then carry those bytes through a stream into
 * Load_TIFFGraphPath. Many tests plant values in the graph before the load, because what a short
 * document does not mention shows which conversions and defaults the loader applies by itself. The
 * later tests step the minor version across a boundary and expect old looks to be converted on one
 * side only. Script encodes at the moment a record is added, so byte order and markers must be set
 * before the first record.
 */
#include "document/loader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "document/document_bytes.h"
#include "graph/anode.h"
#include "graph/font_master.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx::doc {
namespace {

using Bytes = std::vector<uint8_t>;
using HeldRamFile = CHandle<RamFile, FreeRamFile>;

// A document laid out by hand from the format alone: header fields as decimal text, records in either byte
// order, texts as UTF-16 from version 2.10 on.
struct Script {
  // Picks the byte order of each number in the records and the byte-order digit of the header; the
  // header's own numbers are text and do not depend on it.
  bool bigEndian = false;
  int major = 2, minor = 10;
  // When set, four letters go in front of each record, the end record included, which makes a bare
  // record head 8 bytes long instead of 4.
  bool markers = false;
  // Reaches the header only from minor version 8 on; nonzero marks the document as a partial one.
  int saveFilter = 0;
  // Records already encoded, in file order, without header or end record.
  Bytes records;

  // Keeps the low 16 bits, so 0xFFF0 can be passed to plant a size that reads as -16. 999 is
  // 0x03E7 and becomes 03 E7 in big-endian order, E7 03 otherwise.
  Bytes word(int v) const {
    const auto u = static_cast<uint16_t>(v);
    return bigEndian ? Bytes{uint8_t(u >> 8), uint8_t(u)} : Bytes{uint8_t(u), uint8_t(u >> 8)};
  }
  Bytes words(std::initializer_list<int> values) const {
    Bytes out;
    for (const int v : values) {
      const Bytes w = word(v);
      out.insert(out.end(), w.begin(), w.end());
    }
    return out;
  }
  // Both the order of the two words and the order inside each word follow bigEndian. 70000 is
  // 0x00011170, so little-endian gives 70 11 01 00.
  Bytes dword(uint32_t u) const {
    Bytes high = word(static_cast<int>(u >> 16)), low = word(static_cast<int>(u & 0xFFFF));
    Bytes out = bigEndian ? high : low;
    const Bytes& second = bigEndian ? low : high;
    out.insert(out.end(), second.begin(), second.end());
    return out;
  }
  // Copies the bit pattern instead of converting the value, then orders the two halves as dword
  // orders its words, so the 8 bytes come out fully in one order or the other.
  Bytes real(double v) const {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    Bytes high = dword(static_cast<uint32_t>(u >> 32)), low = dword(static_cast<uint32_t>(u));
    Bytes out = bigEndian ? high : low;
    const Bytes& second = bigEndian ? low : high;
    out.insert(out.end(), second.begin(), second.end());
    return out;
  }
  // Fills a field of fixed width: longer text is cut, shorter text is padded with zero units.
  // "Pie" in 16 characters gives 32 bytes, of which the last 26 are zero. Text that fills the
  // field gets no closing zero.
  Bytes wideText(std::string_view text, size_t chars) const {
    Bytes out;
    for (size_t k = 0; k < chars; ++k) {
      const Bytes unit = word(k < text.size() ? static_cast<uint8_t>(text[k]) : 0);
      out.insert(out.end(), unit.begin(), unit.end());
    }
    return out;
  }

  // A size of -1 stands for the true payload length; another size is written as given, even where
  // it contradicts the payload, which is how the damaged records are made. The size field holds 16
  // bits, so a larger payload has to be put together with append.
  Script& record(int tag, const Bytes& payload, int size = -1) {
    if (markers) append(bigEndian ? Bytes{'T', 'E', 'R', 'M'} : Bytes{'M', 'R', 'E', 'T'});
    append(word(tag));
    append(word(size >= 0 ? size : static_cast<int>(payload.size())));
    return append(payload);
  }
  // Adds raw bytes with no marker, tag or size, for layouts that record cannot express.
  Script& append(const Bytes& bytes) {
    records.insert(records.end(), bytes.begin(), bytes.end());
    return *this;
  }

  Bytes header() const {
    Bytes out(256, 0);
    std::memcpy(out.data(), "TIFFGRAPH", 9);
    // Each field is 4 characters wide from offset 10, so the major version stands at 10, the minor
    // at 14 and the byte order at 18. The last one, 1279, fills offsets 30 to 33 completely, with
    // no zero after it.
    const int narrow[] = {major, minor, bigEndian ? 1 : 2, 1, markers ? 1 : 0, 1279};
    for (int k = 0; k < 6; ++k) {
      const std::string text = std::to_string(narrow[k]);
      std::memcpy(out.data() + 10 + 4 * k, text.data(), text.size());
    }
    // These two fields are 8 characters each, right-aligned, at offsets 34 and 42. Older versions
    // keep zeros there.
    if (major >= 2 && minor >= 8) {
      char wide[17];
      // Needs room for 17 characters because of the closing zero, which is not copied.
      std::snprintf(wide, sizeof wide, "%8d%8d", 0, saveFilter);
      std::memcpy(out.data() + 34, wide, 16);
    }
    return out;
  }
  // Leaves the script unchanged, so it can be called again or followed by more records.
  Bytes document(bool withEnd = true) {
    Bytes out = header();
    out.insert(out.end(), records.begin(), records.end());
    if (withEnd) {
      // The copy carries over byte order and markers, so the end record is encoded like the
      // others. It takes 4 bytes, or 8 with a marker, and the damage cases below count on that.
      Script end = *this;
      end.records.clear();
      end.record(kEndTag, {});
      out.insert(out.end(), end.records.begin(), end.records.end());
    }
    return out;
  }
};

// The handle owns the RAM file, so the caller must keep it for as long as a stream is open on its
// name.
HeldRamFile ramFile(const Bytes& bytes) {
  HeldRamFile file(AllocRamFile(1));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
  IOclose(&stream);
  return file;
}

// The skip moves the stream before the load, for documents that do not begin at the first byte.
// The stream is closed before the handle frees the file, and the graph stays with the caller.
Result load(Graph& graph, const Bytes& bytes, uint32_t mask = KX_LOAD_WHOLE, uint32_t skip = 0) {
  const HeldRamFile file = ramFile(bytes);
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
  IOseek(&stream, static_cast<int32_t>(skip), KX_SEEK_START);
  const Result result = Load_TIFFGraphPath(&stream, &graph, mask);
  IOclose(&stream);
  return result;
}

// In a record, the first two carry a real, dpi and legend carry one word, and the type name a text
// field of 16 characters.
constexpr int kWidthTag = 1045, kHeightTag = 1046, kDpiTag = 1047, kTypeNameTag = 2002, kLegendTag = 2030;
constexpr int kUnknownTag = 1004;  // In the group of the graph settings, read by nothing.

TEST(DocumentLoader, AScriptedBigEndianDocumentLoadsItsPlantedValues) {
  // Declared first so that it is destroyed last, after the handles below have released what they
  // own.
  LeakCheck leaks;
  for (const bool bigEndian : {true, false}) {
    Script script{.bigEndian = bigEndian, .markers = true};
    script.record(kWidthTag, script.real(12345.5))
        .record(kHeightTag, script.real(0))
        .record(kDpiTag, script.word(0))
        .record(kLegendTag, script.word(3))
        .record(kTypeNameTag, script.wideText("Pie", 16));
    const GraphHandle graph(AllocGraphPtr());
    ASSERT_EQ(load(*graph, script.document()), E00_OK) << bigEndian;
    EXPECT_EQ(graph->document.width, 12345.5);
    // What a whole document leaves at 0 gets its default, and the legend switch is taken modulo 2.
    EXPECT_EQ(graph->document.height, DocumentSettings::kDefaultHeight);
    // The record says 0, so 96 can only come from the loader's default.
    EXPECT_EQ(graph->document.dpi, 96);
    // The record holds 3, and 3 modulo 2 is 1.
    EXPECT_EQ(graph->look.legend.wLegendFlags, 1);
    EXPECT_STREQ(graph->look.type.name, "Pie");
  }
}

TEST(DocumentLoader, CutAndDamagedDocumentsEndAsTheirVersionSays) {
  LeakCheck leaks;
  struct Case {
    const char* what;
    int minor;
    Result expected;
    void (*damage)(Script&, Bytes&);
  };
  // Drops exactly the end record: 4 bytes of marker, 2 of tag and 2 of size. The width record
  // before it stays whole.
  const auto cut = [](Script&, Bytes& b) { b.resize(b.size() - 8); };
  // Flips one bit in the first marker letter of the end record, which turns M into L in this
  // little-endian script.
  const auto marker = [](Script&, Bytes& b) { b[b.size() - 8] ^= 1; };
  // Overwrites the tag of the end record, which begins 4 bytes before the end, with the highest
  // value below 1000. Marker and size stay valid, so the tag alone is at fault.
  const auto lowTag = [](Script& s, Bytes& b) {
    const Bytes tag = s.word(999);
    std::copy(tag.begin(), tag.end(), b.end() - 4);
  };
  // Documents before 2.9 end quietly at the fault; from 2.9 on, which this library writes, the load fails.
  const Case cases[] = {
      {"no end record, 2.10", 10, E00_FILE_READ_ERROR, cut},
      {"no end record, 2.9", 9, E00_FILE_READ_ERROR, cut},
      {"no end record, 2.8", 8, E00_OK, cut},
      {"damaged marker, 2.10", 10, E00_FILE_READ_ERROR, marker},
      {"damaged marker, 2.9", 9, E00_FILE_READ_ERROR, marker},
      {"damaged marker, 2.8", 8, E00_OK, marker},
      {"tag below 1000, 2.10", 10, E00_FILE_INVALIDTYPE_ERROR, lowTag},
      {"tag below 1000, 2.9", 9, E00_FILE_INVALIDTYPE_ERROR, lowTag},
      {"tag below 1000, 2.8", 8, E00_OK, lowTag},
  };
  for (const Case& c : cases) {
    Script script{.minor = c.minor, .markers = true};
    script.record(kWidthTag, script.real(4321));
    Bytes bytes = script.document();
    c.damage(script, bytes);
    const GraphHandle graph(AllocGraphPtr());
    // Differs from the 4321 in the document, so the final check can tell whether the records
    // before the fault were kept or dropped.
    graph->document.width = 1234;
    EXPECT_EQ(load(*graph, bytes), c.expected) << c.what;
    // A failed load leaves the graph as it was; a quiet end keeps the records before the fault.
    EXPECT_EQ(graph->document.width, c.expected == E00_OK ? 4321 : 1234) << c.what;
  }
}

TEST(DocumentLoader, RecordsThatCannotBeWalkedEndTheLoadWithoutHanging) {
  LeakCheck leaks;
  // The good width record comes first, to show whether anything is kept when the second one fails.
  // In the case of a width with a two-byte payload, only those 2 bytes and the 4 of the end record
  // follow, too few for the 8 of a real.
  const auto withRecord = [](int tag, const Bytes& payload, int size) {
    Script script;
    script.record(kWidthTag, script.real(77)).record(tag, payload, size);
    return script.document();
  };
  // The size 0xFFF0 below is -16 as a signed word. The width record takes 12 bytes and the next
  // head 4, so a step by -16 would land on the first record again and the walk would go round
  // forever.
  const GraphHandle graph(AllocGraphPtr());
  // A record that the mask skips, and one that is read, each with a negative size.
  EXPECT_EQ(load(*graph, withRecord(7004, {}, 0xFFF0)), E00_FILE_INVALIDTYPE_ERROR);
  EXPECT_EQ(load(*graph, withRecord(kDpiTag, {1, 0}, 0xFFFC)), E00_FILE_INVALIDTYPE_ERROR);
  // One that nothing reads cannot be passed over either: the load fails and keeps nothing of the document.
  graph->document.width = 1234;
  // As a signed word 0xFFFC is -4, the length of the record's own tag and size. Stepping by it
  // would return to the start of the same record.
  EXPECT_EQ(load(*graph, withRecord(kUnknownTag, {1, 0}, 0xFFFC)), E00_FILE_INVALIDTYPE_ERROR);
  // The width record of 77 was well formed and came before the fault, yet it must not reach the
  // graph.
  EXPECT_EQ(graph->document.width, 1234);
  // A record shorter than its layout is read as far as the file goes.
  EXPECT_EQ(load(*graph, withRecord(kWidthTag, {1, 2}, 2)), E00_FILE_READ_ERROR);
  // A record of an unknown tag in a known group, and a 32-bit size, are passed over by their sizes.
  Script script;
  // Tag 14001 is followed directly by a 32-bit size, with no 16-bit size between them; 70000 would
  // not fit in one word.
  script.record(kUnknownTag, Bytes(6, 0xFF)).append(script.word(14001)).append(script.dword(70000));
  // The width comes after both skipped records, so it loads only if each was passed over by its
  // exact length.
  script.append(Bytes(70000, 0xEE)).record(kWidthTag, script.real(99));
  EXPECT_EQ(load(*graph, script.document()), E00_OK);
  EXPECT_EQ(graph->document.width, 99);
}

TEST(DocumentLoader, TheWritingEngineMustNotBeNewerThanThisOne) {
  LeakCheck leaks;
  struct Case {
    int major, minor, build;
    Result expected;
  };
  // The numbers compare in order of major, minor, build. 3.1.66 is the newest that passes; 3.2.0
  // fails despite its lower build, and 2.99.999 passes despite its higher minor and build.
  for (const Case& c : {Case{3, 1, 66, E00_OK}, Case{3, 1, 67, E00_VERSION_NOT_SUPPORTED},
                        Case{3, 2, 0, E00_VERSION_NOT_SUPPORTED}, Case{2, 99, 999, E00_OK}}) {
    Script script;
    // Words 1 to 3 name the writer; the later words name the least reader and do not count.
    script.record(14055, script.words({26989, c.major, c.minor, c.build, 9, 9, 9}))
        .record(kWidthTag, script.real(55));
    const GraphHandle graph(AllocGraphPtr());
    EXPECT_EQ(load(*graph, script.document()), c.expected) << c.major << "." << c.minor << "." << c.build;
    // A refused document must not have delivered its width either.
    EXPECT_EQ(graph->document.width == 55, c.expected == E00_OK);
  }
}

TEST(DocumentLoader, WritersBefore3143GiveEverySeriesTheGraphsLabelFormat) {
  LeakCheck leaks;
  // The boundary lies between builds 42 and 43 of 3.1; -1 stands for a document without the writer
  // record, which counts as old.
  for (const int build : {-1, 42, 43}) {
    Script script;
    if (build >= 0) {
      const Bytes stamp = script.words({26989, 3, 1, build, 9, 9, 9});
      script.record(14055, stamp);
    }
    const GraphHandle graph(AllocGraphPtr());
    // The document carries no label format, so a series that ends with 7 can only have taken it
    // from here during the load.
    graph->dataLook.dataY1.nDataTextFormat = 7;
    graph->dataLook.series.resize(2);
    for (DataSerDepLook& series : graph->dataLook.series) series.nDataTextFormat = 3;
    ASSERT_EQ(load(*graph, script.document()), E00_OK) << build;
    for (const DataSerDepLook& series : graph->dataLook.series)
      EXPECT_EQ(series.nDataTextFormat, build == 43 ? 3 : 7) << build;
  }
}

TEST(DocumentLoader, ADescriptionQueryRunsOnlyTheRepairsThatNeedNoLook) {
  LeakCheck leaks;
  for (const uint32_t mask : {uint32_t{KX_LOAD_DESCRIPTION}, uint32_t{KX_LOAD_WHOLE}}) {
    const GraphHandle graph(AllocGraphPtr());
    // Values that the loader replaces, planted beforehand, since the script below has no records
    // at all.
    graph->document.width = 0;
    graph->document.dpi = 0;
    graph->look.legend.wLegendFlags = 3;
    lineSlot(graph->look, LineSlot::shadow).color.colorIndex = 5;
    ASSERT_EQ(load(*graph, Script{}.document(), mask), E00_OK) << mask;
    // Width and legend switch are corrected only by the whole load. Resolution and shadow colour
    // index are corrected under both masks.
    const bool full = mask != KX_LOAD_DESCRIPTION;
    EXPECT_EQ(graph->document.width, full ? DocumentSettings::kDefaultWidth : 0) << mask;
    EXPECT_EQ(graph->look.legend.wLegendFlags, full ? 1 : 3) << mask;
    EXPECT_EQ(graph->document.dpi, 96) << mask;
    EXPECT_EQ(lineSlot(graph->look, LineSlot::shadow).color.colorIndex, KX_COLOR_INDEX_NONE) << mask;
  }
}

TEST(DocumentLoader, OtherKindsOfFileAreNamedAndLeaveTheGraphAlone) {
  LeakCheck leaks;
  struct Case {
    std::string bytes;
    Result expected;
  };
  // Strings with a zero inside are given their length, since otherwise they would end at that
  // zero. The last case shows that a zero in place of the fourth letter is not taken for the name.
  const Case cases[] = {{"TIFFCANVA and more", 1111},
                        {"ZMKGRAPH and more", 1111},
                        {std::string("MM\0*rest of a tiff", 18), 1111},
                        {std::string("II*\0rest of a tiff", 18), 1111},
                        {"", E00_FILE_INVALIDTYPE_ERROR},
                        {"TIFFG", E00_FILE_INVALIDTYPE_ERROR},
                        {"GIF89a and more", E00_FILE_INVALIDTYPE_ERROR},
                        {std::string("TIF\0GRAPH", 9), E00_FILE_INVALIDTYPE_ERROR}};
  for (const Case& c : cases) {
    const GraphHandle graph(AllocGraphPtr());
    ASSERT_EQ(ThumbWIN_SetFileDescriptionIntoGraph(graph.get(), "kept?"), E00_OK);
    // Two values that no rejected file may touch; the description set above is treated
    // differently.
    graph->storage.info.seriesCount = 7;
    graph->document.width = 1;
    EXPECT_EQ(load(*graph, Bytes(c.bytes.begin(), c.bytes.end())), c.expected) << c.bytes;
    // The description is cleared even when the file is refused, though the other planted values
    // stay.
    EXPECT_TRUE(graph->document.description.empty());
    // Without a header nothing is recounted.
    EXPECT_EQ(graph->storage.info.seriesCount, 7);
    EXPECT_EQ(graph->document.width, 1);
  }
}

TEST(DocumentLoader, TheKindTestsReadSevenBytes) {
  LeakCheck leaks;
  struct Case {
    std::string bytes;
    uint32_t from;
    Result result;
    uint16_t kind;
    uint32_t after;  // where the stream test leaves the stream
  };
  const Case cases[] = {
      {"TIFFGRAPH", 0, E00_OK, KX_DOCUMENT_CHART, 0},
      {"..TIFFCANVA", 2, E00_OK, KX_DOCUMENT_CANVAS, 0},
      {"ZMKGRAPH", 0, E00_OK, KX_DOCUMENT_OLDER_CHART, 0},
      {"MMTIFFGRA", 0, E00_OK, KX_DOCUMENT_TIFF, 0},
      {std::string("II\0\0\0\0\0", 7), 0, E00_OK, KX_DOCUMENT_TIFF, 0},
      {std::string("TIFF\0RA", 7), 0, E00_OK, KX_DOCUMENT_UNKNOWN, 0},
      {"tiffgraph", 0, E00_OK, KX_DOCUMENT_UNKNOWN, 0},
      {"TIFFGR", 0, E00_FILE_READ_ERROR, KX_DOCUMENT_UNKNOWN, 6},
  };
  const test::ScratchFolder folder;
  const std::string path = folder.path("kind_test.bin");
  for (const Case& c : cases) {
    const Bytes bytes(c.bytes.begin(), c.bytes.end());
    const HeldRamFile file = ramFile(bytes);
    IOStream stream;
    ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
    IOseek(&stream, static_cast<int32_t>(c.from), KX_SEEK_START);
    // Starts at 0 so that the check sees what the function itself wrote, on failure as well.
    uint16_t kind = 0;
    EXPECT_EQ(SniffGraphStreamType(&stream, &kind), c.result) << c.bytes;
    EXPECT_EQ(kind, c.kind) << c.bytes;
    // After a success the stream stands at 0, even in the case that began at 2, so a caller with
    // an offset must seek again before loading. After a failed read it stays where the bytes ran
    // out, at 6 for the six letters.
    EXPECT_EQ(IOtell(&stream), c.after) << c.bytes;
    IOclose(&stream);
    // A test by path begins at the first byte of the file, so a case with an offset has no
    // counterpart there.
    if (c.from) continue;
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(out);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    kind = 0;
    EXPECT_EQ(SniffGraphFileType(path.c_str(), &kind), c.result) << c.bytes;
    EXPECT_EQ(kind, c.kind) << c.bytes;
  }
  // Removed first, so that the next call meets a path that does not exist.
  std::remove(path.c_str());
  uint16_t kind = 0;
  // The cast lets the comparison hold for a result of -1 too, which is 65535 in 16 bits.
  EXPECT_EQ(static_cast<uint16_t>(SniffGraphFileType(path.c_str(), &kind)), 65535);
  EXPECT_EQ(kind, KX_DOCUMENT_UNKNOWN);
  EXPECT_EQ(SniffGraphFileType(nullptr, &kind), E00_INVALID_NULL_ARG);
}

TEST(DocumentLoader, ADocumentStartsWhereTheStreamStands) {
  LeakCheck leaks;
  Script script;
  script.record(kWidthTag, script.real(31));
  // The filler holds no valid header, so the load succeeds only if it counts the header and its
  // fields from the stream's position instead of from the start of the file.
  Bytes bytes(37, 'x');
  const Bytes document = script.document();
  bytes.insert(bytes.end(), document.begin(), document.end());
  const GraphHandle graph(AllocGraphPtr());
  EXPECT_EQ(load(*graph, bytes, KX_LOAD_WHOLE, 37), E00_OK);
  EXPECT_EQ(graph->document.width, 31);
}

TEST(DocumentLoader, APartialDocumentResetsTheBackgroundAndSkipsTheFixUps) {
  LeakCheck leaks;
  const GraphHandle graph(AllocGraphPtr());
  AreaInst& background = areaSlot(*graph, AreaSlot::background);
  // Opacity 77 and index 12 are the two parts of the colour expected to survive; red, green, blue
  // and the effect are expected to go.
  background.color = solidColor({1, 2, 3}, 77);
  background.color.colorIndex = 12;
  // Gives the colour its effect block before the kind says that there is one.
  ensureEffect(background.color);
  background.color.kind = KX_COLOR_EFFECT;
  graph->document.dpi = 0;
  // The nonzero filter in the header makes this document a partial one, and the checks at the end
  // depend on that.
  Script script{.saveFilter = KX_SAVE_COLORS};
  script.record(kWidthTag, script.real(0));
  ASSERT_EQ(load(*graph, script.document(), KX_LOAD_LOOK), E00_OK);
  const AreaInst& after = areaSlot(*graph, AreaSlot::background);
  EXPECT_EQ(after.color.kind, KX_COLOR_PLAIN);
  // The block allocated above must be released as well as unlinked, which the leak check covers.
  EXPECT_EQ(after.color.effect, nullptr);
  EXPECT_EQ(after.color.red, 65535);
  EXPECT_EQ(after.color.green, 65535);
  EXPECT_EQ(after.color.blue, 65535);
  EXPECT_EQ(after.color.colorIndex, 12);
  EXPECT_EQ(after.color.opacity, 77);
  // A whole document would have replaced both zeros by defaults, so here they show that this step
  // was left out.
  EXPECT_EQ(graph->document.width, 0);
  EXPECT_EQ(graph->document.dpi, 0);
}

TEST(DocumentLoader, AWholeDocumentRecountsTheDataAndALookFileDoesNot) {
  LeakCheck leaks;
  // The document is the same both times; the mask alone decides whether the counts are taken
  // again.
  for (const uint32_t mask : {KX_LOAD_WHOLE, KX_LOAD_LOOK}) {
    const GraphHandle graph(AllocGraphPtr());
    // Both ends of the range count: 5 to 9 gives 5 series and 3 to 10 gives 8 groups. The planted
    // counts of 1 differ from both.
    graph->dataLook.location.dataFirst = {5, 3};
    graph->dataLook.location.dataLast = {9, 10};
    graph->storage.info.seriesCount = 1;
    graph->storage.info.groupCount = 1;
    Script script;
    ASSERT_EQ(load(*graph, script.document(), mask), E00_OK);
    EXPECT_EQ(graph->storage.info.seriesCount, mask == KX_LOAD_WHOLE ? 5 : 1);
    EXPECT_EQ(graph->storage.info.groupCount, mask == KX_LOAD_WHOLE ? 8 : 1);
  }
}

TEST(DocumentLoader, TheHeaderQueryFillsWhatCameOfAShortHeader) {
  Script script{.bigEndian = true, .major = 2, .minor = 9};
  Bytes bytes = script.header();
  // The header is cut from 256 to 100 bytes, but its last field ends at offset 50. The call
  // therefore reports a read error and still fills in the fields that were read.
  bytes.resize(100);
  const HeldRamFile file = ramFile(bytes);
  IOStream stream;
  ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
  TIFFGraphHeaderInfo info{};
  EXPECT_EQ(Load_TIFFGraphHeaderPath(&stream, nullptr, &info), E00_FILE_READ_ERROR);
  IOclose(&stream);
  EXPECT_EQ(info.major, 2);
  EXPECT_EQ(info.minor, 9);
  EXPECT_EQ(info.byteOrder, 1);
  EXPECT_EQ(info.swap, 1);
  EXPECT_EQ(info.saveMask, 1279);
  EXPECT_EQ(info.saveFilter, 0);
}

TEST(DocumentLoader, FacesComeFromTheFontMasterOrBecomeArial) {
  LeakCheck leaks;
  const GraphHandle graph(AllocGraphPtr());
  ASSERT_EQ(AllocFontMasters(graph.get()), E00_OK);
  // The only face in the master, so index 0 finds it and index 5 below lies outside.
  FontNameInfo face{};
  std::strcpy(face.name, "Courier New");
  face.family = 49;
  face.charSet = 2;
  face.orientation = 900;
  ASSERT_EQ(AddFontToFontMaster(graph->document.fontMaster.get(), &face), 0);

  // Before the call the family field holds an index into the font master; afterwards it holds the
  // real family, here 49. The same font must therefore not be passed through twice.
  FontInst fromMaster{}, outside{};
  fromMaster.family = 0;             // the master index of the first face
  fromMaster.secondFace.family = 0;  // and of the second
  outside.family = 5;
  outside.orientation = 450;
  outside.secondFace.family = 5;
  EXPECT_EQ(InitFontName(graph.get(), &fromMaster, nullptr, 0), 1);
  EXPECT_EQ(InitFontName(graph.get(), &outside, nullptr, 0), 1);
  EXPECT_STREQ(fromMaster.faceName, "Courier New");
  EXPECT_EQ(fromMaster.family, 49);
  EXPECT_EQ(fromMaster.charSet, 2);
  EXPECT_STREQ(fromMaster.secondFace.name, "Courier New");
  // The orientation of the master's face ends up in the flags of a second face.
  EXPECT_EQ(fromMaster.secondFace.flags, 900);
  EXPECT_STREQ(outside.faceName, "Arial");
  EXPECT_EQ(outside.family, 34);
  EXPECT_EQ(outside.charSet, 1);
  // The fallback replaces the whole face, so the planted turn of 450 is dropped along with the
  // name.
  EXPECT_EQ(outside.orientation, 0);
  // A second face outside the master stays as it was.
  EXPECT_EQ(outside.secondFace.name, nullptr);
  EXPECT_EQ(outside.secondFace.family, 5);

  // CleanFont gives a font without names the fallback for both faces, whereas InitFontName above
  // left an unknown second face alone.
  FontInst unnamed{};
  unnamed.orientation = 900;
  EXPECT_EQ(CleanFont(graph.get(), &unnamed, nullptr, 0), 1);
  EXPECT_STREQ(unnamed.faceName, "Arial");
  EXPECT_STREQ(unnamed.secondFace.name, "Arial");
  EXPECT_EQ(unnamed.orientation, 0);
  EXPECT_EQ(unnamed.secondFace.family, 34);
  // These fonts are local and belong to no graph, so the names they hold must be released by hand.
  for (FontInst* font : {&fromMaster, &outside, &unnamed}) releaseLook(*font);
  FreeFontMasters(graph.get());
}

TEST(DocumentLoader, CutAndRandomlyChangedDocumentsLoadWithoutHarm) {
  LeakCheck leaks;
  Script script{.markers = true};
  script.record(kWidthTag, script.real(12))
      .record(kDpiTag, script.word(120))
      .record(kTypeNameTag, script.wideText("Bars", 16))
      .record(kLegendTag, script.word(1));
  const Bytes whole = script.document();
  // Tries each length from an empty file to the whole document, 341 loads for its 340 bytes. The
  // results are ignored: what counts is that each load returns and leaks nothing.
  for (size_t cut = 0; cut <= whole.size(); ++cut) {
    const GraphHandle graph(AllocGraphPtr());
    load(*graph, Bytes(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(cut)));
  }
  // A fixed seed gives the same changes in each run, so a failure can be repeated.
  std::mt19937 random(20);
  for (int round = 0; round < 300; ++round) {
    // Starts from the intact document each time, so changes do not pile up over the rounds. The
    // changed positions begin at 256, which keeps the header readable and lets the load get as far
    // as the records.
    Bytes changed = whole;
    for (int k = 0; k < 4; ++k)
      changed[256 + random() % (changed.size() - 256)] = static_cast<uint8_t>(random());
    const GraphHandle graph(AllocGraphPtr());
    load(*graph, changed);
  }
}

TEST(DocumentLoader, ALoadLeavesNoEffectFillWithoutItsBlock) {
  LeakCheck leaks;
  Script script;
  // A colour record that makes the background an effect fill, and no effect records after it.
  const Bytes colour = script.words({1, 2007, int{KX_COLOR_EFFECT}, 0, 7, 100, 200, 300});
  script.record(9001, colour);
  Bytes bytes = script.document();
  const GraphHandle graph(AllocGraphPtr());
  EXPECT_EQ(load(*graph, bytes), E00_OK);
  const AreaInst& background = areaSlot(*graph, AreaSlot::background);
  EXPECT_EQ(background.color.red, 100);
  // The colour from the record stays, but without a block the kind falls back to plain. Code that
  // follows the effect pointer of an effect fill would otherwise meet null.
  EXPECT_EQ(background.color.kind, KX_COLOR_PLAIN);
  EXPECT_EQ(background.color.effect, nullptr);
}

TEST(DocumentLoader, EveryLoadLeavesEachLabelLevelAFont) {
  LeakCheck leaks;
  Script script;
  // The text colour of the third level's font, and nothing for the two before it.
  const Bytes colour = script.words({2, 1050, int{KX_COLOR_PLAIN}, 0, 7, 100, 200, 300});
  script.record(9001, colour);
  const GraphHandle graph(AllocGraphPtr());
  graph->look.fonts.fntCategoryLabel.size = 432;
  EXPECT_EQ(load(*graph, script.document()), E00_OK);
  const VarArray<FontPtr>& levels = graph->levelAxis.fonts;
  // Positions count from 0, so a record for position 2 makes the list three long. The size is
  // asserted because the lines below index into it.
  ASSERT_EQ(levels.size(), 3u);
  for (const FontPtr& level : levels) ASSERT_TRUE(level);
  // The base level comes from the category label font, the others from the base level.
  EXPECT_EQ(levels[0]->size, 432);
  EXPECT_EQ(levels[1]->size, 432);
  // Filling in missing levels must not overwrite the one that the document did bring.
  EXPECT_EQ(levels[2]->color.red, 100);
}

TEST(DocumentLoader, EveryLoadLeavesEachAnnotationItsLooks) {
  LeakCheck leaks;
  Script script;
  // Two annotations appear by the records that name them, each with no look of its own.
  for (const int position : {0, 1}) {
    // The first word is the position of the annotation, and it alone brings the annotation into
    // being.
    const Bytes colour = script.words({position, 1042, int{KX_COLOR_PLAIN}, 0, 7, 100, 200, 300});
    script.record(9001, colour);
  }
  const GraphHandle graph(AllocGraphPtr());
  EXPECT_EQ(load(*graph, script.document()), E00_OK);
  int count = 0;
  // The list is walked from its head through pPrev, and null ends it.
  for (const anode* node = graph->anodeMaster.head; node; node = node->pPrev, ++count) {
    EXPECT_TRUE(node->pArea && node->pLine && node->pFont) << count;
  }
  EXPECT_EQ(count, 2);
}

// Older writers' documents, laid out by hand: what the records carry, on a graph whose other looks stand as
// that writer left them.
Bytes byteText(std::string_view text, size_t chars) {
  Bytes field(chars);
  std::memcpy(field.data(), text.data(), std::min(text.size(), chars));
  return field;
}

constexpr int kBoxTag = 9006, kXTitleBoxSubject = 2040;

// Must run before the load, since the documents of these tests do not carry the values. Most of
// them differ from what the conversion produces, so a converted look can be told from an untouched
// one.
void writeOldLooks(Graph& graph) {
  TextFonts& fonts = graph.look.fonts;
  fonts.fntDataText.size = 333;
  setRgb(fonts.fntDataText.color, {1000, 2000, 3000});
  setFaceName(fonts.fntDataText, "Courier New");
  // Turned text is what makes the loader move the X title down by half its height.
  fonts.xTitleFont.orientation = KX_TEXT_TURNED_90;
  // The loader is expected to turn side 3 of Y1 into low and side 4 of Y2 into high.
  graph.look.axisY1.side = static_cast<AxisSide>(3);
  graph.look.axisY2.side = static_cast<AxisSide>(4);
  AxisRecord& categories = graph.look.axisOrd;
  categories.staggerRows = 2;
  categories.nLabelLayout = LabelLayout::manualStep;
  categories.spacingMode = CategorySpacing::edgeToEdge;
  categories.wFlags = kShowWholeAxis;
  graph.dataLook.dataY1.nDataTextFormat = 12;
  graph.dataLook.series.resize(1);
  graph.dataLook.series[0].slice.stored[0] = 80;  // with the 50 of the third word, more than 100
  graph.legend.nLegendLayout = LegendSide::right;
  graph.look.pie.rcTitleMargins.autofit = 1;
}

// Record 6089 of the Y2 data text format, in its short form.
Bytes shortNumberFormat(const Script& s) {
  Bytes payload = s.words({0, 6058});
  const auto add = [&payload](const Bytes& more) { payload.insert(payload.end(), more.begin(), more.end()); };
  for (int i = 0; i < 5; ++i) add(s.dword(i + 1));
  for (const auto& [text, chars] : {std::pair{"E", 3}, {",", 5}, {".", 5}}) add(byteText(text, chars));
  for (int i = 0; i < 4; ++i) add(s.dword(0));
  for (const char* text : {"$", ",", "."}) add(byteText(text, 5));
  add(s.dword(1));
  // The divisor, which the test reads back to prove that the record was understood.
  add(s.real(2));
  add(s.dword(0));
  add(s.dword(0xFFFFFFFF));
  return payload;
}

TEST(DocumentLoader, ADocumentBefore24TakesTheLooksOfItsTime) {
  LeakCheck leaks;
  // A number-format record came with 2.4: a document that holds one is no older than that, whatever its
  // header says.
  const struct {
    int minor;
    bool numberFormat;
  } cases[] = {{3, false}, {3, true}, {4, false}};
  // Only the first case counts as old. The second has the same version in its header but holds a
  // number format, and the third has the newer version.
  for (const auto& c : cases) {
    const int minor = c.minor;
    SCOPED_TRACE(c.numberFormat ? "with a number format" : "without a number format");
    Script script{.minor = minor};
    if (c.numberFormat) script.record(6089, shortNumberFormat(script));
    // The type name takes 16 single bytes here, since wide characters begin with 2.10. The box
    // below is 1000 high, from -14000 down to -15000.
    script.record(kTypeNameTag, byteText("Bars", 16))
        .record(kWidthTag, script.real(5000))
        .record(kBoxTag, script.words({0, kXTitleBoxSubject, -1000, -14000, 1000, -15000}));
    const GraphHandle graph(AllocGraphPtr());
    writeOldLooks(*graph);
    ASSERT_EQ(load(*graph, script.document()), E00_OK) << minor;
    if (c.numberFormat) {
      EXPECT_EQ(graph->dataLook.dataY2.fmtDataText.divisor, 2);
    }
    const bool old = minor < 4 && !c.numberFormat;
    const Look& look = graph->look;
    const FontInst& xLabels = look.fonts.xLabelFont;
    // The X labels take size, face and colour from the data text font, which writeOldLooks filled
    // with recognisable values.
    EXPECT_EQ(xLabels.size == 333 && std::string_view(xLabels.faceName) == "Courier New" &&
                  xLabels.color.red == 1000 && xLabels.color.blue == 3000,
              old)
        << minor;
    EXPECT_EQ(look.pie.rcTitleMargins.autofit, old ? 0 : 1);
    EXPECT_EQ(graph->dataLook.series[0].slice.wDataTextFlags, old ? 33 : kSliceValueLabel);
    // 33 labels the values: they go outside, since the two slice words add up to more than 100.
    EXPECT_EQ(look.pie.nValuePlace, old ? PieLabelPlace::outside : PieLabelPlace{});
    EXPECT_EQ(graph->legend.laidOut, old ? 1 : 0);
    EXPECT_EQ(graph->legend.nLegendLayout, old ? LegendSide::none : LegendSide::right);
    // The turned X title hangs half its height lower, from the offset that the load derived.
    const TitlePlace& title = look.titles.x;
    // Half of the box height of 1000.
    const int drop = old ? 500 : 0;
    EXPECT_EQ(title.offsetX, -1000 - kDefaultPlotFrame.left);
    // The offset is measured from the plot frame, and the drop applies to offset and box alike, so
    // the two stay in step.
    EXPECT_EQ(title.offsetY, -14000 - kDefaultPlotFrame.top - drop);
    EXPECT_EQ(title.box.top, -14000 - drop);
    // An old document loses even the width that it records, in favour of the default.
    EXPECT_EQ(graph->document.width, old ? DocumentSettings::kDefaultWidth : 5000);
    EXPECT_EQ(look.axisY1.side, old ? AxisSide::low : static_cast<AxisSide>(3));
    EXPECT_EQ(look.axisY2.side, old ? AxisSide::high : static_cast<AxisSide>(4));
    const AxisRecord& categories = look.axisOrd;
    EXPECT_EQ(categories.staggerRows, old ? 3 : 2);
    // Bars: the category grid becomes one minor line between the categories.
    EXPECT_EQ(categories.wFlags, old ? (kShowWholeAxis & ~kShowMajorGrid) : kShowWholeAxis);
    EXPECT_EQ(categories.nLabelLayout, old ? LabelLayout::everyLabel : LabelLayout::manualStep);
    EXPECT_EQ(categories.spacingMode, old ? CategorySpacing::atSlotStarts : CategorySpacing::edgeToEdge);
    EXPECT_EQ(categories.nMinor, old ? 1 : 0);
    EXPECT_EQ(categories.minorPlacement, old ? GridPlacement::betweenCategories : GridPlacement::automatic);
  }
}

TEST(DocumentLoader, WithoutASeriesTheOldPieLabelPlacesAreOutsideAndInside) {
  LeakCheck leaks;
  const GraphHandle graph(AllocGraphPtr());
  // Planted places that differ from the expected ones. With no series there are no slice words to
  // add up, so the loader must choose both places without them.
  graph->look.pie.nValuePlace = PieLabelPlace{1};
  graph->look.pie.nNamePlace = PieLabelPlace{5};
  ASSERT_EQ(load(*graph, Script{.minor = 3}.document()), E00_OK);
  EXPECT_EQ(graph->look.pie.nValuePlace, PieLabelPlace::outside);
  EXPECT_EQ(graph->look.pie.nNamePlace, PieLabelPlace::inside);
}

// Offset of the minor version in the header: the second field of 4 characters, after the first at
// 10.
constexpr size_t kMinorField = 14;

TEST(DocumentLoader, ADocumentBefore25GivesEverySeriesOneBorder) {
  LeakCheck leaks;
  constexpr int kEngineClassTag = 2000;
  for (const int minor : {4, 5}) {
    for (const int engine : {int{KX_ENGINE_2D}, int{KX_ENGINE_3D}}) {
      Script script{.minor = minor};
      script.record(kEngineClassTag, script.word(engine));
      const GraphHandle graph(AllocGraphPtr());
      SeriesLooks& series = graph->look.series;
      // Entry 0 stays empty and entry 1 holds the line of the first series, which all three
      // records should take over.
      series.lines.resize(2);
      series.lines[1] = cloneLook(LineInst{.width = 11});  // the line of the first series
      lineSlot(graph->look, LineSlot::y4MinorGrid).width = 33;
      series.records.resize(3);
      for (LookSerDepLook& record : series.records) record.border.width = 5;
      ASSERT_EQ(load(*graph, script.document()), E00_OK) << minor << " " << engine;
      // From 2.5 on each record keeps its own width of 5. Before that the source depends on the
      // engine: the Y4 minor grid with 33 for 3D, the line of the first series with 11 for 2D.
      const int expected = minor >= 5 ? 5 : engine == KX_ENGINE_3D ? 33 : 11;
      for (const LookSerDepLook& record : graph->look.series.records)
        EXPECT_EQ(record.border.width, expected) << minor << " " << engine;
    }
  }
}

TEST(DocumentLoader, ADocumentBefore27SplitsTheValueAxesAtItsPercentage) {
  LeakCheck leaks;
  constexpr int kSplitTag = 1054;
  for (const int minor : {6, 7}) {
    Script script{.minor = minor};
    script.record(kSplitTag, script.word(30));
    const GraphHandle graph(AllocGraphPtr());
    ASSERT_EQ(load(*graph, script.document()), E00_OK) << minor;
    const Look& look = graph->look;
    const bool old = minor < 7;
    // The 30 becomes the point where the bands meet: Y2 runs from 0 to 30 and Y1 from 30 to 100.
    // From 2.7 on the record moves neither axis.
    EXPECT_EQ(look.axisY1.bandStart, old ? 30 : 0) << minor;
    EXPECT_EQ(look.axisY1.bandEnd, 100) << minor;
    EXPECT_EQ(look.axisY2.bandStart, 0) << minor;
    EXPECT_EQ(look.axisY2.bandEnd, old ? 30 : 50) << minor;
  }
}

TEST(DocumentLoader, ADocumentBefore29GetsItsStockPanesFromTheValueAxes) {
  LeakCheck leaks;
  const GraphHandle source(AllocGraphPtr());
  Look& look = source->look;
  look.axisY1.nLabelStep = 3;
  look.axisY2.nSkipFirst = 2;
  source->dataLook.dataY1.fManualMax = 777;
  look.fonts.y1LabelFont.size = 555;
  look.fonts.y1TitleFont.size = 444;
  look.fonts.y2TitleFont.size = 222;
  setRgb(lineSlot(look, LineSlot::y1MajorGrid).color, {100, 200, 300});
  setRgb(lineSlot(look, LineSlot::y2Axis).color, {400, 500, 600});
  look.dataLabels.wDataTextShow = 512 | 1;
  // Only the Y2 switch is in use, so its zones keep their colours while those of Y1 are open to
  // replacement.
  source->axisQuality[kQualityY2].enabled = 1;
  for (AxisQuality& quality : source->axisQuality)
    for (int zone = 0; zone < 3; ++zone) setRgb(quality.zoneArea[zone].color, {10, 20, 30});
  // Only the first object is shown, so it is the one that keeps its line colour.
  source->qualityInfo.aQualityObject[0].shown = 1;
  for (QualityObject& object : source->qualityInfo.aQualityObject) setRgb(object.line.color, {1, 2, 3});
  // Saved once and then given another minor digit in place, so the two loads differ in a single
  // byte and the version alone explains the different results.
  Bytes bytes = savedDocument(source.get());
  for (const char minor : {'8', '9'}) {
    bytes[kMinorField] = static_cast<uint8_t>(minor);
    const GraphHandle graph(AllocGraphPtr());
    ASSERT_EQ(load(*graph, bytes), E00_OK) << minor;
    const bool old = minor == '8';
    const Look& after = graph->look;
    EXPECT_EQ(after.axisY3.nLabelStep, old ? 3 : 0);
    EXPECT_EQ(after.axisY4.nSkipFirst, old ? 2 : 0);
    EXPECT_EQ(graph->dataLook.dataY3.fManualMax, old ? 777 : 10000);
    // The copies keep the panes' own identity.
    EXPECT_STREQ(after.axisY3.name, "y3");
    // Copying a whole axis record would also copy its ids, line slots and font pointer. These must
    // go on naming the pane itself, or drawing and editing Y3 would reach Y1.
    EXPECT_EQ(after.axisY3.idAxisLine, KX_OBJ_Y3_AXIS_LINE);
    EXPECT_EQ(after.axisY4.nAxisLineSlot, LineSlot::y4Axis);
    EXPECT_EQ(after.axisY3.major.lineSlot, LineSlot::y3MajorGrid);
    // The pointer must lead to the font inside this graph's own look and not to the font of the
    // axis copied from.
    EXPECT_EQ(after.axisY3.pFont, &after.fonts.y3LabelFont);
    EXPECT_EQ(after.axisY3.isCategory, 0);
    EXPECT_EQ(after.fonts.y3LabelFont.size == 555, old);
    EXPECT_EQ(after.fonts.y3TitleFont.size == 444, old);
    EXPECT_EQ(after.fonts.y4TitleFont.size == 222, old);
    // Looked up in a way that may give null, since a newer document need not have this line at
    // all; the checks test the pointer first.
    const LineInst* grid = findLineSlot(after, LineSlot::y3MajorGrid);
    EXPECT_EQ(grid && grid->color.green == 200, old);
    const LineInst* axis = findLineSlot(after, LineSlot::y4Axis);
    EXPECT_EQ(axis && axis->color.blue == 600, old);
    // The planted 513 is 512 + 1 and the converted value 272 is 256 + 16, so both old bits are
    // replaced.
    EXPECT_EQ(after.dataLabels.wDataTextShow, old ? 272 : 513);
    // An unused quality switch gets the zone colours of its time; a used one keeps its own.
    const AxisQuality& unused = graph->axisQuality[kQualityY1];
    const AxisQuality& used = graph->axisQuality[kQualityY2];
    const auto rgb = [](const AreaInst& area) {
      return std::array<int, 3>{area.color.red, area.color.green, area.color.blue};
    };
    const int full = 65535;
    const std::array<int, 3> saved{10, 20, 30};
    // Only red and green are raised to full, and blue stays at the saved 30: zone 0 gets full
    // green, zone 1 both, zone 2 full red.
    const std::array<int, 3> unusedZones[] = {{10, full, 30}, {full, full, 30}, {full, 20, 30}};
    for (int zone = 0; zone < 3; ++zone) {
      EXPECT_EQ(rgb(unused.zoneArea[zone]), old ? unusedZones[zone] : saved) << zone;
      EXPECT_EQ(rgb(used.zoneArea[zone]), saved) << zone;
    }
    const QualityObject* objects = graph->qualityInfo.aQualityObject;
    EXPECT_EQ(objects[0].line.color.red, 1);
    // The first row is not read, because the loop starts at 1; object 0 is in use and was checked
    // by itself above.
    const uint16_t redGreen[][2] = {{1, 2}, {65535, 65535}, {0, 65535}, {65535, 65535}, {65535, 0}};
    for (int i = 1; i < 5; ++i) {
      EXPECT_EQ(objects[i].line.color.red, old ? redGreen[i][0] : 1) << i;
      EXPECT_EQ(objects[i].line.color.green, old ? redGreen[i][1] : 2) << i;
    }
    EXPECT_EQ(graph->riserOptions.bSeriesOutline, old ? 1 : 0);
    EXPECT_EQ(graph->layout.stored[3], old ? 1 : 0);
  }
}

TEST(DocumentLoader, AxisTitlesKeepTheirPlacesThroughEverySave) {
  LeakCheck leaks;
  const uint16_t codes[] = {KX_ATTR_X_TITLE_BOX, KX_ATTR_Y1_TITLE_BOX, KX_ATTR_Y2_TITLE_BOX,
                            KX_ATTR_Y3_TITLE_BOX, KX_ATTR_Y4_TITLE_BOX};
  const GraphHandle source(AllocGraphPtr());
  for (size_t i = 0; i < std::size(codes); ++i) {
    // The index is unsigned, so the sums wrap, and the casts bring them back to the intended
    // negative values. For index 2 the box is -7000, -3000, -6000, -3600, so each title has a
    // place of its own.
    Box box{static_cast<int16_t>(-9000 + 1000 * i), static_cast<int16_t>(-2000 - 500 * i),
            static_cast<int16_t>(-8000 + 1000 * i), static_cast<int16_t>(-2600 - 500 * i)};
    ASSERT_EQ(SetGraphAttr(source.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, codes[i], &box), 1);
  }
  // Twice through a document: each load derives the offsets that the next save places the titles by.
  const GraphHandle once(AllocGraphPtr()), twice(AllocGraphPtr());
  ASSERT_EQ(load(*once, savedDocument(source.get())), E00_OK);
  ASSERT_EQ(load(*twice, savedDocument(once.get())), E00_OK);
  for (const uint16_t code : codes) {
    Box expected{}, reloaded{};
    // Compares with what the source graph reports, not with the planted box, so the check concerns
    // the saves and loads and not the setter.
    GetGraphAttr(source.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, code, &expected);
    GetGraphAttr(twice.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, code, &reloaded);
    EXPECT_EQ(std::memcmp(&expected, &reloaded, sizeof expected), 0) << code;
  }
  // Equal boxes could still hide a changed offset, so the stored offsets are compared too, for one
  // of the titles.
  const TitlePlace& before = source->look.titles.y2;
  const TitlePlace& after = twice->look.titles.y2;
  EXPECT_EQ(after.offsetX, before.offsetX);
  EXPECT_EQ(after.offsetY, before.offsetY);
}

}  // namespace
}  // namespace kx::doc
