// Saved documents read back by their framing alone: a 256-byte header, then tag, size and payload.
#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/document_bytes.h"
#include "document/record_table.h"
#include "document/version_report.h"
#include "graph/anode.h"
#include "graph/graph.h"
#include "graph/save_filter.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx::doc {
namespace {

using HeldRamFile = CHandle<RamFile, FreeRamFile>;

// A tag and its payload bytes, cut out of the file by Document. The readers copy bytes in the
// machine's own order and check no bounds, so a caller must know that the payload reaches past the
// offset it asks for.
struct Record {
  int16_t tag;
  std::string payload;

  // The offset counts bytes, not words: word(6) reads bytes 6 and 7. memcpy is used because the
  // payload is a char buffer, where a cast pointer could be misaligned.
  int16_t word(size_t at) const {
    int16_t value;
    std::memcpy(&value, payload.data() + at, 2);
    return value;
  }
  int32_t dword(size_t at) const {
    int32_t value;
    std::memcpy(&value, payload.data() + at, 4);
    return value;
  }
  double real(size_t at) const {
    double value;
    std::memcpy(&value, payload.data() + at, 8);
    return value;
  }
  // The key of a keyed record: index, then subject.
  int16_t index() const { return word(0); }
  // With index in bytes 0 and 1 and subject in bytes 2 and 3, the data of a keyed record starts at
  // byte 4. That is why the tests write offsets such as 4 + 6.
  int16_t subject() const { return word(2); }
};

// Splits a saved file into its header and records, trusting the size words alone. A file that
// breaks off still gives the records before the break, so a test must look at endsExactly to know
// that the walk reached a proper end.
struct Document {
  std::string header;
  std::vector<Record> records;
  bool endsExactly = false;  // The last record is 9999 with size 0, and the file ends with it.

  explicit Document(const std::string& bytes) {
    header = bytes.substr(0, 256);
    size_t at = 256;
    // Another record needs at least the four bytes of its tag and size. Fewer leftover bytes end
    // the walk with endsExactly still false.
    while (at + 4 <= bytes.size()) {
      int16_t tag;
      // Unsigned, so a payload of more than 32767 bytes would not turn into a negative step.
      uint16_t size;
      std::memcpy(&tag, bytes.data() + at, 2);
      std::memcpy(&size, bytes.data() + at + 2, 2);
      // A payload that would run past the end of the file is not stored, because substr would
      // silently shorten it and the record would look whole.
      if (at + 4 + size > bytes.size()) return;
      records.push_back({tag, bytes.substr(at + 4, size)});
      at += 4 + size;
      if (tag == kEndTag) {
        // Both conditions matter: an end record with a payload, or bytes left after it, leaves the
        // flag false.
        endsExactly = size == 0 && at == bytes.size();
        return;
      }
    }
  }

  // The pointers lead into this object's records, in file order, and hold only while the Document
  // lives and its vector is unchanged.
  std::vector<const Record*> all(int16_t tag) const {
    std::vector<const Record*> found;
    for (const Record& r : records)
      if (r.tag == tag) found.push_back(&r);
    return found;
  }
  // Answers the first match in file order, or null. An index of -1 accepts whatever index the
  // record has. The tag is compared first, so the key is read only from records of the wanted
  // kind, which must hold at least four bytes.
  const Record* keyed(int16_t tag, int16_t subject, int16_t index = -1) const {
    for (const Record& r : records)
      if (r.tag == tag && r.subject() == subject && (index == -1 || r.index() == index)) return &r;
    return nullptr;
  }
};

// The seek to the end supplies the length. The string is built from pointer and length because the
// document contains zero bytes, which would cut a plain C string short.
std::string contentsOf(RamFile* file) {
  const uint32_t size = RFseek(file, 0, KX_SEEK_END);
  return {static_cast<const char*>(GetRamFileBuffer(file)), size};
}

// Saves through a stream into a new RAM file.
std::string saved(GraphPtr graph) {
  // The handle frees the RAM file on return, so the bytes are copied into the result first. The
  // checks are EXPECT because ASSERT returns without a value and cannot be used in a function that
  // returns a string.
  const HeldRamFile file(AllocRamFile(0));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  EXPECT_EQ(Save_TIFFGraphPath(&stream, graph, KX_LOAD_WHOLE, 1, 0), E00_OK);
  IOclose(&stream);
  return contentsOf(file.get());
}

class Writer : public testing::Test {
 protected:
  // The store keeps its buffers once it has used them.
  static void SetUpTestSuite() {
    // Runs once, before the first fixture object exists. Buffers that the store keeps are
    // therefore already allocated when the first LeakCheck member is constructed.
    InitVirtual();
    const GraphHandle warm = graphWithData();
  }

  // Constructed before the test body and destroyed after it, when the graphs, files and streams
  // local to the body are already gone.
  LeakCheck leaks;
};

TEST_F(Writer, ADocumentWalksByItsSizeWords) {
  const GraphHandle graph = graphWithData();
  Graph& g = *graph;
  g.look.series.apSeriesArea.resize(1);
  g.look.series.apSeriesArea[0] = cloneLook(solidArea({12, 34, 56}));
  const Document doc(saved(graph.get()));

  // The explicit lengths keep the zero bytes in the expected strings; without them the comparison
  // text would end at the first one.
  EXPECT_EQ(doc.header.substr(0, 10), std::string("TIFFGRAPH\0", 10));
  EXPECT_EQ(doc.header.substr(10, 8), std::string("2\0\0\0"
                                                  "9\0\0\0",
                                                  8));
  EXPECT_EQ(doc.header.substr(30, 4), "1279");
  ASSERT_GE(doc.records.size(), 5u);
  EXPECT_EQ(doc.records[0].tag, 1069);
  EXPECT_EQ(doc.records[1].tag, 1070);
  EXPECT_EQ(doc.records[2].tag, 14055);
  EXPECT_EQ(doc.records[3].tag, 14063);
  EXPECT_EQ(doc.records[2].payload.size(), 14u);
  // The 3 and the 66 agree with the first and third numbers of the version text "3, 1, 66, 0" that
  // TheVersionIsTheLibrarys expects.
  EXPECT_EQ(doc.records[2].word(2), 3);
  EXPECT_EQ(doc.records[2].word(6), 66);
  EXPECT_TRUE(doc.endsExactly);

  const Record* colour = doc.keyed(9001, 2132, 0);
  ASSERT_NE(colour, nullptr);
  // The three colour words follow one another at data offsets 6, 8 and 10, after the four key
  // bytes, and hold the 12, 34 and 56 given to solidArea.
  EXPECT_EQ(colour->word(4 + 6), 12);
  EXPECT_EQ(colour->word(4 + 8), 34);
  EXPECT_EQ(colour->word(4 + 10), 56);

  // Series 1, group 2 lies in row 6, column 5 of the data page.
  bool found = false;
  for (const Record* cell : doc.all(7004))
    found |= cell->word(2) == 6 && cell->word(4) == 5 && cell->real(8) == 102.25;
  EXPECT_TRUE(found);
}

TEST_F(Writer, AGraphWithoutDataIsSavedAsALook) {
  const GraphHandle graph(AllocGraphPtr());
  const HeldRamFile file(AllocRamFile(0));
  ASSERT_EQ(Save_TIFFGraph(graph.get(), KX_LOAD_WHOLE, 1, 0, GetRamFileName(file.get())), E00_OK);
  const Document doc(contentsOf(file.get()));
  // The same KX_LOAD_WHOLE request gives 1279 in the header of a graph with data and 1247 here, so
  // the field records what was saved and not just what was asked for.
  EXPECT_EQ(doc.header.substr(30, 4), "1247");
  EXPECT_TRUE(doc.endsExactly);
  // The tags from 7000 to 7999 are the data records, such as the 7004 cells. The loop prints the
  // offending tag if one turns up.
  for (const Record& r : doc.records) EXPECT_FALSE(r.tag >= 7000 && r.tag < 8000) << r.tag;
}

TEST_F(Writer, HeaderFieldsAreCutToTheirWidth) {
  const GraphHandle graph(AllocGraphPtr());
  SetGraphOutputInfo(graph.get(), 123456789);
  SetGraphSaveFilterInfo(graph.get(), KX_SAVE_COLORS);
  const HeldRamFile file(AllocRamFile(0));
  IOStream stream;
  ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  ASSERT_EQ(Save_TIFFGraphPathTrim(&stream, graph.get(), 123456, 7, 5, 0), E00_OK);
  IOclose(&stream);
  const std::string bytes = contentsOf(file.get());
  // The walk does not know about marker bytes and would take "MRET" for a tag and a size. Only the
  // header of this Document is used; the records are checked on the raw bytes.
  const Document doc(bytes);
  EXPECT_EQ(doc.header.substr(22, 4), std::string("1\0\0\0", 4));  // option 7 becomes 1
  EXPECT_EQ(doc.header.substr(26, 4), std::string("1\0\0\0", 4));  // markers 5 become 1
  // The text is cut from the right: 123456 keeps its first four digits, and 123456789 below keeps
  // its first eight.
  EXPECT_EQ(doc.header.substr(30, 4), "1234");
  EXPECT_EQ(doc.header.substr(34, 8), "12345678");
  EXPECT_EQ(doc.header.substr(42, 8), "       8");
  EXPECT_EQ(doc.header.substr(50, 16), std::string("Future Use Guys\0", 16));
  // With markers every record, the end record too, follows the four marker bytes.
  EXPECT_EQ(bytes.substr(256, 4), "MRET");
  // The last eight bytes are the marker, the end tag and a zero size. The tag is stored low byte
  // first: 0x0f, 0x27 is 0x270f, which is 9999.
  EXPECT_EQ(bytes.substr(bytes.size() - 8), std::string("MRET\x0f\x27\0\0", 8));
}

TEST_F(Writer, APartialSaveWritesOnlyTheFiltersGroups) {
  const GraphHandle graph = graphWithData();
  SetGraphSaveFilterInfo(graph.get(), KX_SAVE_COLORS);
  const Document doc(saved(graph.get()));
  EXPECT_TRUE(doc.endsExactly);
  EXPECT_FALSE(doc.all(9001).empty());
  for (const Record& r : doc.records) {
    // A tag may have no row in the table, so the pointer is tested before its always flag is read.
    // Such a tag passes only as one of the five stream tags or through the filter.
    const RecordRow* row = findRecord(r.tag);
    const bool stream =
        r.tag == 1069 || r.tag == 1070 || r.tag == 14055 || r.tag == 14063 || r.tag == kEndTag;
    EXPECT_TRUE(stream || (row && row->always) ||
                IsTagInSaveFilter(KX_SAVE_COLORS, static_cast<uint16_t>(r.tag), DocumentPass::writing))
        << r.tag;
  }
  // Lines (9003) and fonts (9017) stay out, while the colours checked above are there. This
  // catches a filter that lets too much through, which the loop alone would accept if the filter
  // test itself said yes.
  EXPECT_TRUE(doc.all(9003).empty());
  EXPECT_TRUE(doc.all(9017).empty());
}

TEST_F(Writer, AFixedRamFileThatIsTooSmallAnswersAWriteError) {
  const GraphHandle graph = graphWithData();
  const size_t whole = saved(graph.get()).size();
  // The sizes break the save in different places: before and inside the header, just after its 256
  // bytes, among the records, and one byte short of the end. Only the exact length succeeds.
  for (const size_t size : {size_t{0}, size_t{100}, size_t{256}, size_t{300}, whole / 2, whole - 1, whole}) {
    SCOPED_TRACE(size);
    // One byte more than the RAM file is told about, so that data() points at real storage even
    // for size 0.
    std::vector<char> buffer(size + 1);
    const HeldRamFile file(CreateRamFile_FixedBuffer(buffer.data(), static_cast<uint32_t>(size)));
    IOStream stream;
    ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
    EXPECT_EQ(Save_TIFFGraphPath(&stream, graph.get(), 0, 1, 0),
              size < whole ? E00_FILE_WRITE_ERROR : E00_OK);
    IOclose(&stream);
  }
}

TEST_F(Writer, ANamedFileGetsTheWholeDocumentOrStaysAsItWas) {
  const GraphHandle graph = graphWithData();
  const std::string expected = saved(graph.get());
  test::ScratchFolder folder;
  // The old content is long, so that the comparison below would show any of its tail left behind a
  // shorter document.
  folder.write("chart.tif", std::string(100000, 'x'));
  ASSERT_EQ(Save_TIFFGraph(graph.get(), KX_LOAD_LOOK, 1, 0, folder.path("chart.tif").c_str()), E00_OK);
  EXPECT_EQ(folder.read("chart.tif"), expected);  // the mask is ignored: a whole document

  // A RAM file too small for the document keeps what it held.
  std::vector<char> buffer(512, 'y');
  const HeldRamFile small(CreateRamFile_FixedBuffer(buffer.data(), 512));
  // Makes the 512 bytes count as the file's content, which the failed save then has to leave as
  // they were.
  SetRamFileSize(small.get(), 512);
  EXPECT_EQ(Save_TIFFGraph(graph.get(), 0, 1, 0, GetRamFileName(small.get())), E00_FILE_WRITE_ERROR);
  EXPECT_EQ(std::string(buffer.data(), 512), std::string(512, 'y'));
  // A file that cannot be opened answers -1, not the write error of a target that is too small.
  EXPECT_EQ(Save_TIFFGraph(graph.get(), 0, 1, 0, (folder.root() + "/no/such/dir/x.tif").c_str()), -1);
}

TEST_F(Writer, AListIndexThatAKeyCannotHoldFailsTheSave) {
  // A key holds its index in a signed 16-bit word. With 32768 entries the last index is 32767 and
  // fits; with 32769 it is 32768 and does not.
  for (const size_t entries : {size_t{32768}, size_t{32769}}) {
    SCOPED_TRACE(entries);
    const GraphHandle graph(AllocGraphPtr());
    auto& areas = graph->look.series.apSeriesArea;
    areas.resize(entries);
    // Only the last entry has a look of its own, which puts the one interesting index at the very
    // end of the list.
    areas[entries - 1] = cloneLook(solidArea({1, 2, 3}));
    const HeldRamFile file(AllocRamFile(0));
    IOStream stream;
    ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
    EXPECT_EQ(Save_TIFFGraphPathTrim(&stream, graph.get(), KX_LOAD_WHOLE, 1, 0, 0),
              entries > 32768 ? E00_RANGE_ERROR : E00_OK);
    IOclose(&stream);
    const Document doc(contentsOf(file.get()));
    // The failed save has already written part of the document to the stream, so the walk finds no
    // proper end record there.
    EXPECT_EQ(doc.endsExactly, entries == 32768);
  }
}

TEST_F(Writer, APolygonTooLongForItsRecordFailsTheSaveAndLeavesTheFile) {
  test::ScratchFolder folder;
  const std::string path = folder.path("chart.tif");
  // The record takes 14 bytes and 4 for each point: 8188 points make 32766 bytes, 8189 make 32770,
  // which is past the largest signed 16-bit number, 32767.
  for (const int16_t count : {int16_t{8188}, int16_t{8189}}) {
    SCOPED_TRACE(count);
    const GraphHandle graph = graphWithData();
    PolyHandle points = AllocPolyHandle(count);
    // The points run from -4000 to at most 4188 across and from 0 to 99 up, so they lie within the
    // box passed to CreateAnode below.
    for (int16_t k = 0; k < count; ++k) AddPolyPoint(&points, static_cast<int16_t>(k - 4000), k % 100, 0);
    const Rect box{-4000, 100, 4200, 0};
    EXPECT_NE(CreateAnode(graph.get(), KX_OBJ_ANNOTATION_POLYGON, &box, nullptr, points, nullptr, {}, {}), 0);
    FreePolyHandle(points);
    folder.write("chart.tif", "the earlier document");
    const KxResult answer = Save_TIFFGraph(graph.get(), KX_LOAD_WHOLE, 1, 0, path.c_str());
    if (count > 8188) {
      EXPECT_EQ(answer, E00_RANGE_ERROR);
      // Saving by name leaves the earlier file whole on failure, unlike the save through a stream
      // in the test before, which leaves a broken document.
      EXPECT_EQ(folder.read("chart.tif"), "the earlier document");
      continue;
    }
    ASSERT_EQ(answer, E00_OK);
    const Document first(folder.read("chart.tif"));
    ASSERT_EQ(first.all(6035).size(), 1u);
    EXPECT_EQ(first.all(6035)[0]->payload.size(), 14u + 4 * 8188);
    const GraphHandle loaded(AllocGraphPtr());
    ASSERT_EQ(Load_TIFFGraph(loaded.get(), KX_LOAD_LOOK, path.c_str()), E00_OK);
    const Document second(saved(loaded.get()));
    ASSERT_EQ(second.all(6035).size(), 1u);
    // The longest polygon also survives a load and a second save byte for byte, so the reader
    // accepts the same limit as the writer.
    EXPECT_EQ(second.all(6035)[0]->payload, first.all(6035)[0]->payload);
  }
}

TEST_F(Writer, DataPagesHoldEveryCellRowByRowWithTheirLists) {
  const GraphHandle graph(AllocGraphPtr());
  Graph& g = *graph;
  ASSERT_GT(AddPage2Storage(&g.storage), 0);
  const int16_t page = static_cast<int16_t>(g.storage.pageIds[0]);
  ASSERT_EQ(AssignColData(page, 4, 77), 1);
  ASSERT_EQ(AssignString(page, 1, 1, "ab", 255, 255), 1);
  ASSERT_EQ(AssignLong(page, 1, 2, -5, 3, 2), 1);
  ASSERT_EQ(AssignReal(page, 3, 2, 1.5, 255, 255), 1);
  ASSERT_EQ(SuppressCell(page, 3, 2, 9), 1);
  // Host arrays as long as their two levels.
  auto sizes = std::make_unique<uint16_t[]>(2);
  sizes[0] = 3, sizes[1] = 4;
  // The level count tells the writer how much of the host's array it may read; the array has no
  // further elements.
  g.storage.info.levelCount = 2;
  g.storage.info.levelSizes = sizes.get();
  const Document doc(saved(graph.get()));
  // The array is declared after the graph and so is destroyed before it. The pointer is cleared so
  // that the graph does not go away still pointing at freed memory.
  g.storage.info.levelSizes = nullptr;

  std::vector<std::tuple<int, int, int>> cells;  // tag, row, column
  for (const Record& r : doc.records)
    if ((r.tag >= 7002 && r.tag <= 7006) || (r.tag >= 7018 && r.tag <= 7027))
      cells.emplace_back(r.tag, r.word(2), r.word(4));
  // Cells come by row and then by column, each followed at once by its list record, whose tag is
  // 21 higher: 7002 with 7023, 7006 with 7027, 7003 with 7024 and 7004 with 7025.
  EXPECT_THAT(cells,
              testing::ElementsAre(std::tuple{7002, 0, 4}, std::tuple{7023, 0, 4}, std::tuple{7006, 1, 1},
                                   std::tuple{7027, 1, 1}, std::tuple{7003, 1, 2}, std::tuple{7024, 1, 2},
                                   std::tuple{7004, 3, 2}, std::tuple{7025, 3, 2}));
  EXPECT_EQ(doc.all(7006)[0]->payload.size(), 11u);
  EXPECT_EQ(doc.all(7027)[0]->payload.size(), 7u);
  EXPECT_EQ(doc.all(7002)[0]->word(6), 77);
  // Byte 6 holds the 9 passed to SuppressCell. The cast keeps a char above 127 from being read as
  // negative.
  EXPECT_EQ(static_cast<uint8_t>(doc.all(7025)[0]->payload[6]), 9);
  EXPECT_EQ(doc.all(7003)[0]->dword(8), -5);

  ASSERT_EQ(doc.all(7015).size(), 1u);
  const Record& levels = *doc.all(7015)[0];
  ASSERT_EQ(levels.payload.size(), 64u);
  EXPECT_EQ(levels.word(0), 3);
  EXPECT_EQ(levels.word(2), 4);
  // The record has room for 32 levels in its 64 bytes. The 30 unused ones must be zero and not
  // whatever lies behind the two-element array.
  for (size_t k = 2; k < 32; ++k) EXPECT_EQ(levels.word(2 * k), 0) << k;
  EXPECT_TRUE(doc.all(7016).empty());

  // The default lists are made, kept with the graph, and written.
  EXPECT_EQ(g.dataLook.alignmentList.size(), 1u);
  ASSERT_EQ(doc.all(7008).size(), 1u);
  const Record& align = *doc.all(7008)[0];
  EXPECT_EQ(align.word(2), 3);
  EXPECT_EQ(align.word(4), 1);
  EXPECT_EQ(align.word(6), 16000);
  ASSERT_EQ(doc.all(7012).size(), 1u);
}

TEST_F(Writer, NumberFormatsGoUnderTheSubjectsOfTheirAxes) {
  const GraphHandle graph(AllocGraphPtr());
  DLObj& d = graph->dataLook;
  struct Case {
    AxisDataRecord* axis;
    int16_t label, data;
  } cases[] = {{&d.dataX, 6052, 6056}, {&d.dataY1, 6053, 6057}, {&d.dataY2, 6054, 6058},
               {&d.dataZ, 6055, 6059}, {&d.dataY3, 4041, 4042}, {&d.dataY4, 4051, 4052}};
  int decimals = 1;
  for (const Case& c : cases) {
    // Each format gets its own number, from 1 for the labels of dataX to 12 for the data of
    // dataY4, so two formats swapped between subjects would be noticed.
    c.axis->labelFormat.decimals = decimals++;
    c.axis->fmtDataText.decimals = decimals++;
  }
  // The prefix makes this one format need the full record: 6050 with 508 bytes, where the others
  // fit the short 6089 with 88.
  std::strcpy(d.dataY4.fmtDataText.prefix, "$");
  const Document doc(saved(graph.get()));
  // The counter starts again, and the loops below must visit labels before data and the axes in
  // the same order as above to expect the right numbers.
  decimals = 1;
  for (const Case& c : cases) {
    for (const int16_t subject : {c.label, c.data}) {
      SCOPED_TRACE(subject);
      const bool full = subject == 4052;
      const Record* format = doc.keyed(full ? 6050 : 6089, subject);
      ASSERT_NE(format, nullptr);
      EXPECT_EQ(format->payload.size(), full ? 508u : 88u);
      EXPECT_EQ(format->dword(4 + 8), decimals++);
    }
  }
}

TEST_F(Writer, FontsNameBothFacesByTheirIndexInTheMaster) {
  const GraphHandle graph(AllocGraphPtr());
  Look& look = graph->look;
  FontInst& y3 = look.fonts.y3TitleFont;
  setFaceName(y3, "Zeta Sans");
  setSecondFaceName(y3, "Symbol");
  y3.secondFace.family = y3.family;
  y3.secondFace.charSet = y3.charSet;
  FontInst& legend = look.fonts.legendFont;
  setFaceName(legend, "Symbol");
  // Another style word, which the master does not tell apart: the face is still one entry.
  legend.orientation = static_cast<uint16_t>(y3.orientation == 1 ? KX_TEXT_TURNED_90 : 1);
  const Document doc(saved(graph.get()));
  const Record* y3Record = doc.keyed(9017, 4033);
  const Record* legendRecord = doc.keyed(9017, 2020);
  const Record* titleRecord = doc.keyed(9017, 2015);
  ASSERT_TRUE(y3Record && legendRecord && titleRecord);
  // The second face's index is the last word of the font record, so its offset is taken from the
  // end of the payload.
  const size_t last = y3Record->payload.size() - 2;
  EXPECT_NE(y3Record->word(4), legendRecord->word(4));
  EXPECT_NE(y3Record->word(4), titleRecord->word(4));
  EXPECT_EQ(y3Record->word(last), legendRecord->word(4));  // its second face, written before it came
  // The master's entries: the faces at those indexes, each once.
  const auto faceAt = [&](int16_t index) {
    const Record* entry = doc.keyed(9008, 1021, index);
    // The name starts after the key and ends at its zero byte. A missing entry answers a readable
    // text, so a failed comparison shows it instead of crashing on null.
    return entry ? std::string(entry->payload.c_str() + 4) : std::string("(none)");
  };
  EXPECT_EQ(faceAt(y3Record->word(4)), "Zeta Sans");
  EXPECT_EQ(faceAt(y3Record->word(last)), "Symbol");
  int symbols = 0;
  for (const Record* entry : doc.all(9008)) symbols += std::string(entry->payload.c_str() + 4) == "Symbol";
  EXPECT_EQ(symbols, 1);
}

TEST_F(Writer, EveryFontRecordNamesFacesThatTheMasterHolds) {
  // Fonts of every kind of owner: titles, the gauge's, a highlight's, an annotation's, the quality blocks'.
  const GraphHandle graph = graphWithData();
  SetGraphType(graph.get(), GetGraphTypeIndexFromName("XYZ_GAUGE"), "XYZ_GAUGE");
  setFaceName(graph->gauge.font, "Gauge Face");
  setSecondFaceName(graph->axisQuality[1].labelFont, "Quality Second");
  AddHighLight(graph.get(), 0, 1, KX_OBJ_DATA_ITEM, nullptr, nullptr, nullptr);
  InsertAnode(graph.get(), makeOwned<anode>().release());
  const Document doc(saved(graph.get()));
  const size_t faces = doc.all(9008).size();
  const auto fonts = doc.all(9017);
  // Keeps the loop from passing merely because few or no font records were written.
  ASSERT_GT(fonts.size(), 20u);
  for (const Record* font : fonts) {
    SCOPED_TRACE(font->subject());
    // Indexes start at 0, so the number of entries is itself too high. A negative index becomes a
    // huge number in the cast and fails as well.
    EXPECT_LT(static_cast<size_t>(font->word(4)), faces);
    EXPECT_LT(static_cast<size_t>(font->word(font->payload.size() - 2)), faces);
  }
}

TEST_F(Writer, PictureFillsMarkTheirPictureForTheSave) {
  for (const uint16_t kind : {4, 12, 16, 6}) {
    SCOPED_TRACE(kind);
    const GraphHandle graph(AllocGraphPtr());
    Graph& g = *graph;
    g.pictures.resize(2);
    std::strcpy(g.pictures[0].name, "fill.png");
    std::strcpy(g.pictures[1].name, "other.png");
    // A mark from before the save, on a picture that no fill names. The save must clear it, not
    // only set the marks it needs.
    g.pictures[1].used = 1;
    AreaInst& area = areaSlot(g, static_cast<AreaSlot>(0));
    EffectBlock& block = ensureEffect(area.color);
    area.color.kind = KX_COLOR_EFFECT;
    block.entryCount = 1;
    block.entries[0].kind = kind;
    // Kind 16 keeps its name in another member of the settings than the other kinds do, so the
    // name must be stored where that kind is read.
    if (kind == 16)
      std::strcpy(block.entries[0].settings.longNamePicture.name, "fill.png");
    else
      std::strcpy(block.entries[0].settings.picture.name, "fill.png");
    const Document doc(saved(graph.get()));
    // Kinds 4, 12 and 16 mark the picture they name. Kind 6 does not, although the same name lies
    // in its settings.
    EXPECT_EQ(g.pictures[0].used, kind == 6 ? 0 : 1);
    EXPECT_EQ(g.pictures[1].used, 0);
    EXPECT_NE(doc.keyed(10000, 2007, 0), nullptr);
  }
}

// A host may style them before it makes the graph a waterfall or a stock chart.
TEST_F(Writer, EveryTypeWritesTheRangeAndPaneLooks) {
  for (const int16_t entry : {KX_ENTRY_WATERFALL, KX_ENTRY_STOCK, KX_ENTRY_LIPSTICK}) {
    SCOPED_TRACE(entry);
    const GraphHandle graph = graphWithData();
    ASSERT_EQ(SetGraphPresetType(graph.get(), KX_PRESET_SPECIAL, entry), 1);
    const Document doc(saved(graph.get()));
    for (int16_t i = 0; i < 4; ++i) {
      EXPECT_NE(doc.keyed(9004, 12137, i), nullptr) << i;
      EXPECT_NE(doc.keyed(9003, 12136, i), nullptr) << i;
    }
  }
}

TEST_F(Writer, EachQualityBlockComesWithItsLooksAndThenItsSwitch) {
  const GraphHandle graph = graphWithData();
  const Document doc(saved(graph.get()));
  // The block, its ten areas, its line and its font, then its switch: 1062, 1063, 1064 in turn.
  std::string order;
  // Turns the records of interest into letters with their index and skips the others, so the
  // string tests their relative order and not that they are neighbours.
  for (const Record& r : doc.records) {
    if (r.tag == 10125) order += "B" + std::to_string(r.index());
    if ((r.tag == 9004 && r.subject() == 12185) || (r.tag == 9003 && r.subject() == 12153) ||
        (r.tag == 9017 && r.subject() == 12157))
      order += std::string(1, r.tag == 9004 ? 'a' : r.tag == 9003 ? 'l' : 'f') + std::to_string(r.index());
    if (r.tag >= 1062 && r.tag <= 1064) order += "S" + std::to_string(r.tag - 1062);
  }
  EXPECT_EQ(order, "B0a0l0f0S0B1a1l1f1S1B2a2l2f2S2");
}

TEST_F(Writer, TheVersionIsTheLibrarys) {
  // Text set beforehand, so that a call that writes nothing cannot be mistaken for one that
  // succeeds.
  char text[32] = "unchanged";
  EXPECT_EQ(GetDLLVersion(text), 1);
  EXPECT_STREQ(text, "3, 1, 66, 0");
  EXPECT_EQ(GetDLLVersion(nullptr), 0);
}

// The version information is one block, held from construction until the object is destroyed.
TEST(ModuleVersion, HoldsItsBlockUntilDestroyed) {
  const uint32_t before = liveBlockCount();
  // The optional lets the test choose the moments of construction and destruction, and count the
  // live blocks before, between and after them.
  std::optional<CModuleVersion> version;
  version.emplace();
  EXPECT_EQ(liveBlockCount(), before + 1);
  EXPECT_TRUE(version->HasFixedInfo());
  EXPECT_EQ(version->dwSignature, 0xFEEF04BDu);
  // Each double word holds two numbers, the first in its upper half: 0x0003 and 0x0001 are 3 and
  // 1, and 0x0042 below is 66.
  EXPECT_EQ(version->dwFileVersionMS, 0x00030001u);  // 3.1
  EXPECT_EQ(version->dwFileVersionLS, 0x00420000u);  // 66.0
  EXPECT_EQ(version->codePage(), 1200u);
  char text[32] = "unchanged";
  // The call answers 1 but leaves the buffer alone, so the result alone does not tell a caller
  // that text was written.
  EXPECT_EQ(version->QueryString("PRODUCTNAME", text), 1);
  EXPECT_STREQ(text, "unchanged");
  EXPECT_EQ(version->QueryString("FILEVERSION", text), 1);
  EXPECT_STREQ(text, "3, 1, 66, 0");
  version.reset();
  EXPECT_EQ(liveBlockCount(), before);
}

}  // namespace
}  // namespace kx::doc
