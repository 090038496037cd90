// Loads as a host meets them, through the public headers only: a document that is cut, damaged or newer
// than this reader answers an error and leaves the graph it was loaded into as it was, and a document that
// this library writes comes back whole, attribute for attribute and pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "document/host_documents.h"
#include "guide/look_file.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace {

using namespace kx::host;

constexpr size_t kHeaderSize = 256;
constexpr int16_t kEndTag = 9999, kTypeIndexTag = 2001, kTypeNameTag = 2002;

const auto* const library = ::testing::AddGlobalTestEnvironment(new kx::test::Library);

// A graph that takes pushed data, with the values and texts given.
void fill(GraphPtr graph, const std::vector<std::vector<double>>& rows, const char* title) {
  takeData(graph, static_cast<int16_t>(rows.size()), static_cast<int16_t>(rows.empty() ? 0 : rows[0].size()));
  for (size_t s = 0; s < rows.size(); ++s)
    for (size_t g = 0; g < rows[s].size(); ++g)
      SetGraphRowColData(graph, static_cast<int16_t>(s), static_cast<int16_t>(g), rows[s][g]);
  SetGraphTitle(graph, title);
  CreateRisers(graph, static_cast<uint16_t>(rows.size()));
}

const std::vector<std::vector<double>> kSales = {{3, 7, 2, 9, 4, 6}, {5, 1, 8, 2, 6, 3}, {2, 4, 3, 5, 7, 1}};

// Eighteen values and a title in bars, laid out.
void makeBars(GraphPtr graph) {
  fill(graph, kSales, "Quarterly sales");
  ASSERT_EQ(ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE), 1);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x847F7F, 0, 640, 480), E00_OK);
}

// The graph a host holds when it loads: another chart, with data of its own.
void makeHeldPie(GraphPtr graph) {
  fill(graph, {{11, 22}, {33, 44}}, "Held");
  ASSERT_EQ(ChangeGraphType(graph, KX_VARIANT_PIE), 1);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x847F7F, 0, 640, 480), E00_OK);
}

struct Record {
  size_t at;  // where the record starts, at its marker where it has one
  int16_t tag;
  uint16_t size;
};

// The records of a document that this host wrote, from the framing alone.
std::vector<Record> recordsOf(const Bytes& document, bool markers) {
  std::vector<Record> records;
  const size_t head = markers ? 4 : 0;
  for (size_t at = kHeaderSize; at + head + 4 <= document.size();) {
    Record r{at, 0, 0};
    std::memcpy(&r.tag, &document[at + head], 2);
    std::memcpy(&r.size, &document[at + head + 2], 2);
    records.push_back(r);
    at += head + 4 + r.size;
  }
  return records;
}

const Record* find(const std::vector<Record>& records, int16_t tag) {
  for (const Record& r : records)
    if (r.tag == tag) return &r;
  return nullptr;
}

bool hasDataRecords(const Bytes& document) {
  return std::ranges::any_of(recordsOf(document, false),
                             [](const Record& r) { return r.tag >= 7000 && r.tag <= 7999; });
}

// The first drawing keeps what the library keeps for the process, and the store of the data pages grows once
// for as many graphs with data as these tests hold at once.
void warmUp() {
  HeldGraph bars, copy;
  makeBars(bars.get());
  makeHeldPie(copy.get());
  EXPECT_EQ(load(copy.get(), saved(bars.get())), E00_OK);
}

// The title and the last value of the bars, which a load of their document brings.
void expectTheBars(GraphPtr graph) {
  char title[256] = {};
  GetGraphTitle(graph, title);
  EXPECT_STREQ(title, "Quarterly sales");
  double value = 0;
  EXPECT_NE(GetGraphRowColData(graph, 2, 5, &value), 0);
  EXPECT_EQ(value, 1);
}

// A failed load leaves the graph as it was: it saves the same bytes as before.
class HeldGraphLoads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { warmUp(); }
  void SetUp() override {
    makeBars(bars.get());
    makeHeldPie(held.get());
    before = saved(held.get());
  }
  // A load that succeeds changes the held graph: the host makes it again.
  void makeHeldAgain() {
    FreeGraphPtr(held.graph);
    held.graph = AllocGraphPtr();
    makeHeldPie(held.get());
    before = saved(held.get());
  }
  // Loads the bytes into the held graph and tells whether it kept its document.
  void expectRefused(const Bytes& bytes, KxResult expected, const std::string& what) {
    const KxResult result = load(held.get(), bytes);
    if (expected != E00_OK) {
      EXPECT_EQ(result, expected) << what;
    } else {
      EXPECT_NE(result, E00_OK) << what;
    }
    EXPECT_TRUE(saved(held.get()) == before) << what << ": the held graph changed";
  }

  const kx::LeakCheck leaks;  // over the graphs' whole lives
  HeldGraph bars, held;
  Bytes before;
};

TEST_F(HeldGraphLoads, EveryCutOfASavedDocumentIsAnErrorAndChangesNothing) {
  for (const uint16_t markers : {0, 1}) {
    const Bytes document = saved(bars.get(), KX_LOAD_WHOLE, markers);
    const std::vector<Record> records = recordsOf(document, markers != 0);
    ASSERT_EQ(records.back().tag, kEndTag);
    // Without markers every record boundary and a cut inside every fourth record's payload or head; with
    // them the boundary of every seventh record and a cut inside its marker.
    std::vector<size_t> cuts = {0, 7, 100, kHeaderSize - 1};
    for (size_t k = 0; k < records.size(); ++k) {
      const Record& r = records[k];
      if (!markers) {
        cuts.push_back(r.at);
        if (k % 4 == 0) cuts.push_back(r.at + (r.size ? 4 + r.size / 2 : 2));
      } else if (k % 7 == 0) {
        cuts.push_back(r.at);
        cuts.push_back(r.at + 2);
      }
    }
    cuts.push_back(document.size() - 1);
    // A change that a failed load made stays in the held graph, so its saved bytes are compared after every
    // sixteenth cut, and the cuts since the last comparison are named.
    size_t since = 0;
    for (size_t k = 0; k < cuts.size(); ++k) {
      const size_t cut = cuts[k];
      ASSERT_LT(cut, document.size());
      const Bytes prefix(document.begin(), document.begin() + static_cast<ptrdiff_t>(cut));
      // Fewer than the seven bytes that name the kind are no chart file; any longer cut is a short read.
      const KxResult expected = cut < 7 ? E00_FILE_INVALIDTYPE_ERROR : E00_FILE_READ_ERROR;
      EXPECT_EQ(load(held.get(), prefix), expected) << "markers " << markers << ", cut at " << cut;
      if (k % 16 == 15 || k + 1 == cuts.size()) {
        ASSERT_TRUE(saved(held.get()) == before) << "markers " << markers << ": a cut from " << cuts[since]
                                                 << " to " << cut << " changed the graph";
        since = k + 1;
      }
    }
    // The whole document loads, and brings the bars.
    ASSERT_EQ(load(held.get(), document), E00_OK);
    expectTheBars(held.get());
    makeHeldAgain();
  }
}

TEST_F(HeldGraphLoads, ABrokenRecordMarkerIsAReadError) {
  const Bytes document = saved(bars.get(), KX_LOAD_WHOLE, 1);
  const std::vector<Record> records = recordsOf(document, true);
  for (size_t k = 0; k < records.size(); k += 11) {
    for (const size_t byte : {0, 3}) {
      Bytes damaged = document;
      damaged[records[k].at + byte] ^= 0x20;
      expectRefused(damaged, E00_FILE_READ_ERROR,
                    "record " + std::to_string(k) + " (" + std::to_string(records[k].tag) + ")");
    }
  }
  Bytes lastMarker = document;
  lastMarker[records.back().at] = 'X';
  expectRefused(lastMarker, E00_FILE_READ_ERROR, "the end record's marker");
}

// The version fields are decimal text: major at offset 10, minor at 14, four bytes each.
Bytes withVersion(Bytes document, const char* major, const char* minor) {
  std::memset(&document[10], 0, 8);
  std::memcpy(&document[10], major, std::strlen(major));
  std::memcpy(&document[14], minor, std::strlen(minor));
  return document;
}

TEST_F(HeldGraphLoads, AHeaderNewerThanThisReaderIsRefused) {
  const Bytes document = saved(bars.get());
  struct Case {
    const char *major, *minor;
  };
  for (const Case c : {Case{"3", "0"}, Case{"3", "9"}, Case{"9", "9"}, Case{"99", "9"}}) {
    const Bytes newer = withVersion(document, c.major, c.minor);
    expectRefused(newer, E00_VERSION_NOT_SUPPORTED, std::string("version ") + c.major + "." + c.minor);
    // The header query still tells what the header says.
    const HeldRamFile file(newer);
    TIFFGraphHeaderInfo info{};
    EXPECT_EQ(Load_TIFFGraphHeader(held.get(), file.name(), &info), E00_OK);
    EXPECT_EQ(info.major, std::atoi(c.major));
    EXPECT_EQ(info.minor, std::atoi(c.minor));
  }
  // The versions that this reader knows load: the texts are bytes by the document's own record.
  for (const Case c : {Case{"2", "9"}, Case{"2", "10"}, Case{"2", "11"}}) {
    HeldGraph graph;
    fill(graph.get(), {}, "");
    EXPECT_EQ(load(graph.get(), withVersion(document, c.major, c.minor)), E00_OK)
        << c.major << "." << c.minor;
    char title[256] = {};
    GetGraphTitle(graph.get(), title);
    EXPECT_STREQ(title, "Quarterly sales") << c.major << "." << c.minor;
  }
}

// The header query reads the header of a chart or canvas document; 256 bytes of anything else, zeros from a
// device or the bytes of a PNG, are no header and fail.
TEST_F(HeldGraphLoads, AHeaderQueryOfBytesThatAreNoDocumentFails) {
  TIFFGraphHeaderInfo info{};
  EXPECT_EQ(Load_TIFFGraphHeader(held.get(), "/dev/zero", &info), E00_FILE_INVALIDTYPE_ERROR);
  void* png = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(ExportPNGToMemory(bars.get(), &png, &size, 320, 240, 0, nullptr), E00_OK);
  const Bytes picture(static_cast<uint8_t*>(png), static_cast<uint8_t*>(png) + size);
  kx_FreeMemory(nullptr, png);
  ASSERT_GE(picture.size(), kHeaderSize);
  const HeldRamFile pictureFile(picture);
  EXPECT_EQ(Load_TIFFGraphHeader(held.get(), pictureFile.name(), &info), E00_FILE_INVALIDTYPE_ERROR);
  // A chart document and a canvas document, which has the same header, are read.
  Bytes document = saved(bars.get());
  const HeldRamFile chart(document);
  EXPECT_EQ(Load_TIFFGraphHeader(held.get(), chart.name(), &info), E00_OK);
  EXPECT_EQ(info.saveMask, KX_LOAD_WHOLE);
  std::memcpy(&document[0], "TIFFCANVA", 9);
  const HeldRamFile canvas(document);
  EXPECT_EQ(Load_TIFFGraphHeader(held.get(), canvas.name(), &info), E00_OK);
}

TEST_F(HeldGraphLoads, ADocumentOfATypeThatCannotBeDrawnIsRefused) {
  const Bytes document = saved(bars.get());
  const std::vector<Record> records = recordsOf(document, false);
  // The type's name is what a load goes by: a name that names no type is what drawing would refuse.
  const Record* name = find(records, kTypeNameTag);
  ASSERT_NE(name, nullptr);
  for (const size_t byte : {0, 1, 3}) {
    Bytes renamed = document;
    renamed[name->at + 4 + byte] ^= 0x01;
    expectRefused(renamed, EAC_UNKNOWNCHART, "name byte " + std::to_string(byte));
  }
  Bytes unnamed = document;
  std::memset(&unnamed[name->at + 4], 0, name->size);
  expectRefused(unnamed, EAC_UNKNOWNCHART, "no name");
  // A damaged index alone is put right by the name.
  const Record* index = find(records, kTypeIndexTag);
  ASSERT_NE(index, nullptr);
  for (const int16_t type : {int16_t{KX_TYPE_COUNT}, int16_t{-2}}) {
    Bytes damaged = document;
    std::memcpy(&damaged[index->at + 4], &type, 2);
    HeldGraph graph;
    fill(graph.get(), {}, "");
    EXPECT_EQ(load(graph.get(), damaged), E00_OK) << type;
    EXPECT_EQ(ZR_PlaceDefaultElements(graph.get(), 0x847F7F, 0, 640, 480), E00_OK) << type;
  }
}

TEST_F(HeldGraphLoads, ChangedBytesEitherLoadOrChangeNothing) {
  const Bytes document = saved(bars.get(), KX_LOAD_WHOLE, 1);
  std::mt19937 random(37);
  int failures = 0;
  for (int trial = 0; trial < 300; ++trial) {
    Bytes damaged = document;
    const int flips = 1 + trial % 4;
    for (int k = 0; k < flips; ++k) {
      std::uniform_int_distribution<size_t> at(0, damaged.size() - 1);
      damaged[at(random)] = static_cast<uint8_t>(random());
    }
    if (load(held.get(), damaged) != E00_OK) {
      ++failures;
      ASSERT_TRUE(saved(held.get()) == before) << "trial " << trial;
    } else {
      makeHeldAgain();
    }
  }
  EXPECT_GT(failures, 0);
}

// A document on the disk, between other bytes of the same file, loads from where the host's stream stands as
// one in memory does: a whole one leaves the stream just after its end record, and a cut one fails, changes
// nothing and leaves the stream where it stood.
TEST_F(HeldGraphLoads, ADocumentWithinADiskFileLoadsFromWhereTheStreamStands) {
  const Bytes document = saved(bars.get());
  const std::string ahead(100, 'b'), behind(50, 'a');
  const kx::test::ScratchFolder folder;
  const std::string whole(document.begin(), document.end());
  folder.write("whole", ahead + whole + behind);
  folder.write("cut", ahead + whole.substr(0, whole.size() - 20));
  IOStream cutStream;
  ASSERT_EQ(IOopen(&cutStream, folder.path("cut").c_str(), 0, KX_IO_READ), 0);
  ASSERT_EQ(IOseek(&cutStream, 100, KX_SEEK_START), 100u);
  EXPECT_NE(Load_TIFFGraphPath(&cutStream, held.get(), KX_LOAD_WHOLE), E00_OK);
  EXPECT_EQ(IOtell(&cutStream), 100u);
  IOclose(&cutStream);
  EXPECT_TRUE(saved(held.get()) == before) << "the held graph changed";

  IOStream stream;
  ASSERT_EQ(IOopen(&stream, folder.path("whole").c_str(), 0, KX_IO_READ), 0);
  ASSERT_EQ(IOseek(&stream, 100, KX_SEEK_START), 100u);
  ASSERT_EQ(Load_TIFFGraphPath(&stream, held.get(), KX_LOAD_WHOLE), E00_OK);
  EXPECT_EQ(IOtell(&stream), 100 + document.size());
  char next[4] = {};
  EXPECT_EQ(IOread(&stream, next, 3), 3);
  EXPECT_STREQ(next, "aaa");
  IOclose(&stream);
  const Bytes fromDisk = saved(held.get());
  makeHeldAgain();
  ASSERT_EQ(load(held.get(), document), E00_OK);
  EXPECT_TRUE(saved(held.get()) == fromDisk) << "the graph differs from one loaded from memory";
}

// A document with a record inserted before the first record of the data section.
Bytes withRecordBeforeData(const Bytes& document, const Bytes& record) {
  for (const Record& r : recordsOf(document, false))
    if (r.tag >= 7000 && r.tag <= 7999) {
      Bytes changed = document;
      changed.insert(changed.begin() + static_cast<ptrdiff_t>(r.at), record.begin(), record.end());
      return changed;
    }
  ADD_FAILURE() << "no data section";
  return document;
}

Bytes recordHead(int16_t tag, uint16_t size) {
  Bytes head(4);
  std::memcpy(&head[0], &tag, 2);
  std::memcpy(&head[2], &size, 2);
  return head;
}

// A record whose 16-bit size is 0x8000 or more reads back as a negative size and cannot be passed over:
// whatever its tag, and in every version, the load fails as for a malformed record and leaves the held graph
// as it was, where the versions up to 2.10 ended quietly there and dropped every record after it. Tag 14001,
// whose size is 32 bits wide, fails alike for a negative size. Every tag stands after the first record; a few
// stand before the data section too, where a quiet end dropped the data.
TEST_F(HeldGraphLoads, ARecordOfNegativeSizeFailsWhateverItsTag) {
  const Bytes document = saved(bars.get());
  const std::vector<Record> records = recordsOf(document, false);
  const auto negative = [](int32_t tag) {
    Bytes record = recordHead(static_cast<int16_t>(tag), tag % 2 ? 0x8000 : 0xFFFF);
    if (tag == 14001) {
      const int32_t wide = INT32_MIN;
      record.resize(2);
      record.insert(record.end(), reinterpret_cast<const uint8_t*>(&wide),
                    reinterpret_cast<const uint8_t*>(&wide) + 4);
    }
    // A payload behind the head, as a reader that took the size for a count of bytes might look for.
    record.resize(record.size() + 16, 0);
    return record;
  };
  for (const char* minor : {"8", "9", "10"}) {
    SCOPED_TRACE(std::string("version 2.") + minor);
    const Bytes versioned = withVersion(document, "2", minor);
    for (int32_t tag = 1000; tag <= INT16_MAX; ++tag) {
      Bytes damaged = versioned;
      const Bytes record = negative(tag);
      damaged.insert(damaged.begin() + static_cast<ptrdiff_t>(records[1].at), record.begin(), record.end());
      ASSERT_EQ(load(held.get(), damaged), E00_FILE_INVALIDTYPE_ERROR) << "tag " << tag;
    }
    for (const int32_t tag : {1000, 2900, 3107, 5000, 7001, 9999, 14001, 19001, 32767})
      EXPECT_EQ(load(held.get(), withRecordBeforeData(versioned, negative(tag))), E00_FILE_INVALIDTYPE_ERROR)
          << "tag " << tag << " before the data";
    ASSERT_TRUE(saved(held.get()) == before) << "the held graph changed";
  }
}

// A size field one more than it was makes the walk land inside a record, where a head of negative size may
// stand: a partial document of colours so damaged either loads and gives the held graph its colours, or fails
// and leaves it as it was, never answering 0 with nothing applied.
TEST_F(HeldGraphLoads, ASizeFieldOneMoreThanItWasLoadsTheColoursOrFails) {
  const RGB16 red{0xFFFF, 0, 0};
  ASSERT_EQ(SetGraphAttr(bars.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR,
                         const_cast<RGB16*>(&red)),
            1);
  SetGraphSaveFilterInfo(bars.get(), KX_SAVE_COLORS);
  const Bytes document = saved(bars.get(), KX_LOAD_LOOK);
  int failures = 0;
  for (const Record& r : recordsOf(document, false)) {
    for (const size_t byte : {2, 3}) {
      Bytes damaged = document;
      ++damaged[r.at + byte];
      const KxResult result = load(held.get(), damaged, KX_LOAD_LOOK);
      const bool changed = saved(held.get()) != before;
      if (result != E00_OK) {
        ++failures;
        ASSERT_FALSE(changed) << "record " << r.tag << " at " << r.at << ": a failed load changed the graph";
      } else {
        ASSERT_TRUE(changed) << "record " << r.tag << " at " << r.at << ": answered 0 with nothing applied";
        makeHeldAgain();
      }
    }
  }
  EXPECT_GT(failures, 0);
}

// A record whose size runs past the end of the stream is a document cut inside that record: it fails with a
// read error, whether a reader takes the record or the mask passes it over, and changes nothing.
TEST_F(HeldGraphLoads, ARecordThatRunsPastTheEndIsAReadError) {
  const Bytes document = saved(bars.get());
  const std::vector<Record> records = recordsOf(document, false);
  ASSERT_EQ(records.back().tag, kEndTag);
  const Bytes body(document.begin(), document.begin() + static_cast<ptrdiff_t>(records.back().at));
  for (const int16_t tag : {int16_t{2002}, int16_t{5000}, int16_t{7001}, int16_t{11000}, int16_t{14001}}) {
    for (const uint16_t beyond : {1, 2, 100, 0x7FFF}) {
      Bytes cut = body;
      const Bytes head = recordHead(tag, beyond);
      cut.insert(cut.end(), head.begin(), head.end());
      if (tag == 14001) cut.insert(cut.end(), 2, 0);  // the 32-bit size's high half
      for (const uint32_t mask : {uint32_t{KX_LOAD_WHOLE}, uint32_t{KX_LOAD_LOOK}}) {
        const KxResult result = load(held.get(), cut, mask);
        EXPECT_EQ(result, E00_FILE_READ_ERROR) << "tag " << tag << ", " << beyond << " bytes, mask " << mask;
      }
    }
  }
  EXPECT_TRUE(saved(held.get()) == before) << "the held graph changed";
}

// The masks that documents.h lists, each with a use of its own.
bool listedMask(uint32_t mask) {
  for (const uint32_t listed : {KX_LOAD_WHOLE, KX_LOAD_FIRST_DATA, KX_LOAD_WHOLE_TOO, KX_LOAD_LOOK,
                                KX_LOAD_LOOK_ONLY, KX_LOAD_THUMBNAIL, KX_LOAD_DESCRIPTION})
    if (mask == listed) return true;
  return false;
}

// Every mask that documents.h does not list reads the document as KX_LOAD_WHOLE does: the graph ends as a
// whole load leaves it, with the document's values and titles, never with none. The loads alternate between
// two documents, the bars and the held pie, so that each starts from a graph holding other values. The
// 65,536 masks are read in eight ranges, which ctest runs side by side.
class UnlistedMasks : public HeldGraphLoads, public testing::WithParamInterface<uint32_t> {};

// A saved document without the raw range of each axis (the two reals at bytes 32 to 47 of record 6024),
// which the layout derives from the data the graph held before, and which a load does not bring back alike.
Bytes comparable(Bytes document) {
  constexpr int16_t kAxisDataTag = 6024;
  constexpr size_t kRawRange = 32, kRawRangeEnd = 48;
  for (const Record& r : recordsOf(document, false))
    if (r.tag == kAxisDataTag && r.size >= kRawRangeEnd)
      std::fill_n(document.begin() + static_cast<ptrdiff_t>(r.at + 4 + kRawRange), kRawRangeEnd - kRawRange,
                  0);
  return document;
}

TEST_P(UnlistedMasks, LoadTheDocumentAsTheWholeMaskDoes) {
  const Bytes documents[] = {saved(bars.get()), before};
  Bytes whole[2];
  std::string values[2];
  // What a host reads back of the data: the title and every value.
  const auto data = [](GraphPtr graph) {
    char title[256] = {};
    GetGraphTitle(graph, title);
    std::string text = title;
    for (int16_t s = 0; s < 3; ++s)
      for (int16_t g = 0; g < 6; ++g) {
        double value = -1;
        text += GetGraphRowColData(graph, s, g, &value) ? " " + std::to_string(value) : " none";
      }
    return text;
  };
  // The first loads may find the store of the data pages growing, which the saved pages show: what a whole
  // load leaves is taken from the second load of each document on.
  for (int k = 0; k < 5; ++k) {
    ASSERT_EQ(load(held.get(), documents[k % 2]), E00_OK);
    if (k == 2 || k == 3) whole[k % 2] = saved(held.get());
    values[k % 2] = data(held.get());
  }
  // Loaded again, the bars save as they did before.
  ASSERT_TRUE(comparable(saved(held.get())) == comparable(whole[0]));
  ASSERT_NE(values[0], values[1]);
  // Saving the whole graph after every load would take minutes, so the saved bytes are compared after every
  // 64th.
  constexpr uint32_t kRange = 0x10000 / 8;
  int loads = 0;
  for (uint32_t mask = GetParam() * kRange; mask < (GetParam() + 1) * kRange; ++mask) {
    if (listedMask(mask)) continue;
    const int next = loads % 2 == 0 ? 1 : 0;
    ++loads;
    ASSERT_EQ(load(held.get(), documents[next], mask), E00_OK) << "mask " << mask;
    ASSERT_EQ(data(held.get()), values[next]) << "mask " << mask << " loaded otherwise than KX_LOAD_WHOLE";
    if (loads % 64 == 0) {
      ASSERT_TRUE(comparable(saved(held.get())) == comparable(whole[next]))
          << "mask " << mask << " loaded otherwise than KX_LOAD_WHOLE";
    }
  }
  EXPECT_GT(loads, 8000);
}

INSTANTIATE_TEST_SUITE_P(EightRanges, UnlistedMasks, testing::Range(0u, 8u));

// Bits 1 and 16 of an unlisted mask keep their clearing: the held graph's highlights and its annotations go
// first where the mask has them, and stay where it has not, beside the document's data.
TEST_F(HeldGraphLoads, AnUnlistedMaskFreesHighlightsAndAnnotationsByItsBits) {
  const Bytes document = saved(bars.get());
  for (const uint32_t mask : {0u, 1u, 16u, 17u, 4096u, 4097u, 4112u, 4113u, 0xFFFFFFFFu, 0xFFFFFFEEu}) {
    SCOPED_TRACE(testing::Message() << "mask " << mask);
    makeHeldAgain();
    const Rect box{-1000, 1000, 1000, -1000};
    ASSERT_NE(NewTextAnode(held.get(), &box, "Note"), nullptr);
    AddHighLight(held.get(), 0, 0, KX_OBJ_DATA_ITEM, nullptr, nullptr, nullptr);
    ASSERT_EQ(GetHighLightCount(held.get()), 1);
    ASSERT_EQ(load(held.get(), document, mask), E00_OK);
    expectTheBars(held.get());
    EXPECT_EQ(GetHighLightCount(held.get()), (mask & KX_LOAD_FREE_HIGHLIGHTS) ? 0 : 1);
    EXPECT_EQ(NextAnnotation(held.get(), nullptr) == nullptr, (mask & KX_LOAD_FREE_ANNOTATIONS) != 0);
  }
}

// The guide's look file, saved by the guide's own recipe: the looks of one graph, no data, loaded into a
// graph that keeps its own data; a save that fails, before the file is written or while it is, leaves the
// earlier look file whole and nothing beside it.
TEST(GuideLookFile, CarriesNoDataAndAFailedSaveLeavesTheEarlierOneWhole) {
  const kx::LeakCheck leaks;
  HeldGraph original;
  makeBars(original.get());
  const kx::test::ScratchFolder folder;
  const std::string path = folder.path("look.ovk");
  ASSERT_EQ(save_look_file(original.get(), path.c_str()), E00_OK);
  const std::string written = folder.read("look.ovk");
  const Bytes look(written.begin(), written.end());
  EXPECT_FALSE(hasDataRecords(look));
  EXPECT_TRUE(hasDataRecords(saved(original.get())));
  HeldGraph restyled;
  makeHeldPie(restyled.get());
  ASSERT_EQ(Load_TIFFGraph(restyled.get(), KX_LOAD_LOOK, path.c_str()), E00_OK);
  double value = 0;
  EXPECT_NE(GetGraphRowColData(restyled.get(), 1, 1, &value), 0);
  EXPECT_EQ(value, 44);
  uint16_t restyledType = 0, originalType = 0;
  GetGraphType(restyled.get(), &restyledType, nullptr);
  GetGraphType(original.get(), &originalType, nullptr);
  EXPECT_EQ(restyledType, originalType);

  // The library refuses the save; then the new file cannot be made beside the old one.
  EXPECT_EQ(save_look_file(nullptr, path.c_str()), E00_INVALID_NULL_ARG);
  EXPECT_TRUE(folder.read("look.ovk") == written);
  std::filesystem::create_directories(folder.path("look.ovk.new/in"));
  EXPECT_EQ(save_look_file(original.get(), path.c_str()), E00_FILE_WRITE_ERROR);
  EXPECT_TRUE(folder.read("look.ovk") == written);
  std::filesystem::remove_all(folder.path("look.ovk.new"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.root()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"look.ovk"});
}

// Where the payload of the first record of the tag starts; 0 without one.
size_t payloadOf(const Bytes& document, int16_t tag) {
  for (const Record& r : recordsOf(document, false))
    if (r.tag == tag) return r.at + 4;
  return 0;
}

int16_t wordAt(const Bytes& document, size_t payload, int k) {
  int16_t word = 0;
  std::memcpy(&word, &document[payload + 2 * static_cast<size_t>(k)], 2);
  return word;
}

void setWord(Bytes& document, size_t payload, int k, int16_t word) {
  std::memcpy(&document[payload + 2 * static_cast<size_t>(k)], &word, 2);
}

// What a load of an older writer's document repairs, it repairs there only: this library's documents keep
// the slice direction, the legend's word, the outline's colour source, the bottom label distance, the error
// bar caps and the groups title's cell that the graph had.
class OwnDocuments : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { warmUp(); }
};

TEST_F(OwnDocuments, TheRepairsOfOlderWritersLeaveThisWritersValues) {
  const kx::LeakCheck leaks;
  HeldGraph bars;
  makeBars(bars.get());
  const auto set = [&](uint16_t object, uint16_t code, auto value) {
    ASSERT_EQ(SetGraphAttr(bars.get(), 1, object, -3, -3, code, &value), 1) << code;
  };
  set(KX_OBJ_BACKGROUND, KX_ATTR_PIE_CLOCKWISE, uint16_t{0});
  set(KX_OBJ_BACKGROUND, KX_ATTR_LEGEND_FLAGS, uint16_t{3});
  set(KX_OBJ_ITEM_SHADOW, KX_ATTR_LINE_COLOR_INDEX, uint16_t{1003});
  DLSetGroupsTitlePos(bars.get(), 5, 3);
  const Rect distances = GetLabelsDistance(bars.get());
  ASSERT_LT(distances.bottom, 301);
  struct Case {
    int16_t build;  // of the writer 3.1.build that the document's stamp names
    uint16_t clockwise, legend, outline;
    int32_t bottom;
    uint16_t cap;
    int16_t groupsTitleRow;
  };
  for (const Case c : {Case{66, 0, 3, 1003, distances.bottom, 0, 5}, Case{65, 1, 1, 9999, 450, 50, 4},
                       Case{42, 1, 1, 9999, 450, 50, 4}}) {
    Bytes document = saved(bars.get());
    const size_t stamp = payloadOf(document, 14055);
    ASSERT_NE(stamp, 0u);
    ASSERT_EQ(wordAt(document, stamp, 3), 66);
    setWord(document, stamp, 3, c.build);
    HeldGraph loaded;
    takeData(loaded.get(), 0, 0);
    ASSERT_EQ(load(loaded.get(), document), E00_OK) << c.build;
    const auto get = [&](uint16_t object, uint16_t code) {
      uint16_t value = 7;
      GetGraphAttr(loaded.get(), 1, object, -3, -3, code, &value);
      return value;
    };
    EXPECT_EQ(get(KX_OBJ_BACKGROUND, KX_ATTR_PIE_CLOCKWISE), c.clockwise) << c.build;
    EXPECT_EQ(get(KX_OBJ_BACKGROUND, KX_ATTR_LEGEND_FLAGS), c.legend) << c.build;
    EXPECT_EQ(get(KX_OBJ_ITEM_SHADOW, KX_ATTR_LINE_COLOR_INDEX), c.outline) << c.build;
    EXPECT_EQ(GetLabelsDistance(loaded.get()).bottom, c.bottom) << c.build;
    ErrorBarValue bar{};
    GetGraphAttr(loaded.get(), 1, KX_OBJ_BACKGROUND, 0, -3, KX_ATTR_ERROR_BAR_AMOUNTS, &bar);
    EXPECT_EQ(bar.capWidth, c.cap) << c.build;
    int16_t row = 0, column = 0;
    DLGetGroupsTitlePos(loaded.get(), &row, &column);
    EXPECT_EQ(row, c.groupsTitleRow) << c.build;
  }
}

// The three tables of nested group levels are 32 words each in a document, whatever the level count says.
TEST_F(OwnDocuments, LevelTablesKeepAllTheirWords) {
  const kx::LeakCheck leaks;
  HeldGraph source;
  uint16_t sizes[2] = {3, 4}, current[2] = {1, 2}, inUse[2] = {3, 4};
  GraphDataInfo info{};
  info.seriesCount = 2;
  info.groupCount = 12;
  info.sendFlag = 1;
  info.nPages = 1;
  info.levelCount = 2;
  info.levelSizes = sizes;
  info.currentMembers = current;
  info.membersInUse = inUse;
  SetGraphDataInfo(source.get(), &info);
  SetGraphRowColData(source.get(), 0, 0, 1);
  Bytes document = saved(source.get());
  // A document of another writer with words beyond the levels in use.
  for (const int16_t tag : {7015, 7016, 7017}) {
    const size_t words = payloadOf(document, tag);
    ASSERT_NE(words, 0u) << tag;
    EXPECT_EQ(wordAt(document, words, 0), tag == 7016 ? 1 : 3) << tag;
    for (int k = 2; k < 32; ++k) setWord(document, words, k, static_cast<int16_t>(tag - 7000 + k));
  }
  HeldGraph loaded;
  takeData(loaded.get(), 0, 0);
  ASSERT_EQ(load(loaded.get(), document), E00_OK);
  const Bytes again = saved(loaded.get());
  for (const int16_t tag : {7015, 7016, 7017}) {
    const size_t words = payloadOf(again, tag);
    ASSERT_NE(words, 0u) << tag;
    for (int k = 2; k < 32; ++k) EXPECT_EQ(wordAt(again, words, k), tag - 7000 + k) << tag << " word " << k;
  }
  // The host's own tables hold a word for each level, and no more is read from them.
  const Bytes first = saved(source.get());
  const size_t hostWords = payloadOf(first, 7015);
  ASSERT_NE(hostWords, 0u);
  for (int k = 2; k < 32; ++k) EXPECT_EQ(wordAt(first, hostWords, k), 0) << k;
}

}  // namespace
