// The records of data-look arrays, chart setting blocks, annotations, pictures and the data section, read
// from payloads laid out by hand and written back through the record table.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "annotate/nodes.h"
#include "data/store/sheet.h"
#include "document/document_bytes.h"
#include "document/record_hooks.h"
#include "graph/anode.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx::doc {
namespace {

using HeldRamFile = CHandle<RamFile, FreeRamFile>;

// The two words that open most payloads here: which entry of a list or array the record is for,
// and the subject it belongs to. Records for a block that the chart has once carry the index -1.
Payload keyed(int index, int subject) { return Payload{}.word(index).word(subject); }

// Puts the records one after another in the order given. The order matters to many cases, since a
// later record may overwrite, extend or depend on an earlier one.
Bytes join(std::initializer_list<Bytes> records) {
  Bytes all;
  for (const Bytes& r : records) all.insert(all.end(), r.begin(), r.end());
  return all;
}

// Carries hand-made or written records through a RAM file. load() stores raw bytes and passes them
// to loadFile(), which runs the record loop; save() runs the writers and returns a file that
// loadFile() can read into another graph.
class DataRecords : public testing::Test {
 protected:
  // The store keeps the tables that its first pages grow, so they are grown before any test counts blocks.
  static void SetUpTestSuite() {
    InitVirtual();
    const GraphHandle graph(AllocGraphPtr());
    for (int k = 0; k < 2; ++k) AssignString(AddPage2Storage(&graph->storage), 1, 1, "warm", 0, 0);
  }

  // Reads the records as a record loop does, and finishes the load.
  Result load(Graph& graph, const Bytes& bytes, std::function<void(Context&)> prepare = {}) {
    // The file lives only for this call. Neither load() nor loadFile() leaves a graph anything but
    // what the records put into it.
    HeldRamFile file(AllocRamFile(1));
    IOStream stream;
    EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
    IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
    IOclose(&stream);
    return loadFile(graph, file.get(), prepare);
  }

  Result loadFile(Graph& graph, RamFile* file, std::function<void(Context&)> prepare = {}) {
    IOStream stream;
    EXPECT_EQ(IOopen(&stream, GetRamFileName(file), 0, KX_IO_READ), 0);
    RecordReader reader(&stream, DocumentFormat{.textAsBytes = true});
    // The context points at the reader's own format, so it must not outlive the reader; here both
    // end with the function.
    Context context{.graph = graph, .format = &reader.format()};
    // The hook runs once the context exists and before the first record is read, which is the
    // moment to set a load mask.
    if (prepare) prepare(context);
    const Result answer = readRecords(reader, context);
    // The finishing step also runs when the loop stopped with an error. The loop's answer is kept
    // before it, so the caller sees that one.
    finishRecords(context);
    IOclose(&stream);
    return answer;
  }

  // Writes what `write` writes, then the end record, into a RAM file.
  static HeldRamFile save(Graph& graph, const std::function<Result(RecordWriter&, Context&)>& write,
                          Result expected = E00_OK) {
    HeldRamFile file(AllocRamFile(1));
    IOStream stream;
    EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
    RecordWriter writer(&stream, false);
    Context context{.graph = graph};
    // A writer that is expected to fail is checked here against its error code. The end record
    // follows in either case, and the stream is closed before the file is handed to the caller.
    EXPECT_EQ(write(writer, context), expected);
    writer.empty(kEndTag);
    IOclose(&stream);
    return file;
  }

  // Built before the test body and destroyed after the body's graphs and files, so each block a
  // load allocates must have been freed with its graph.
  LeakCheck leaks;
};

// The list in the order in which nodes were read or appended: the head is the first of them, and
// pPrev leads on to the later ones. The pointers still belong to the graph.
std::vector<anode*> annotations(const Graph& graph) {
  std::vector<anode*> list;
  for (anode* node = graph.anodeMaster.head; node; node = node->pPrev) list.push_back(node);
  return list;
}

// Records read into a fresh graph, and the check of what they left there. A record that is ignored
// must still let the load answer E00_OK.
struct ReadCase {
  const char* name;
  Bytes records;
  std::function<void(const Graph&)> check;
};

TEST_F(DataRecords, ReadingAppliesTheRulesOfEachRecord) {
  // Makes the record that tells which build wrote the document; only the build number varies. It
  // has to come before the records whose reading depends on it.
  const auto stamp = [](int build) { return record(14055, Payload{}.words({26989, 3, 1, build, 2, 52, 9})); };
  // The same dial payload serves both cases below, so only the writer's build decides the result:
  // after build 40 a stop angle of 0 becomes 180, after build 60 it stays 0.
  const Payload halfDial = Payload{}.words({0, 0, 0, 0, 0, 1, 1, 0});
  const std::vector<ReadCase> cases = {
      {"an old writer's stop angle of 0 is a half dial", join({stamp(40), record(10027, keyed(-1, 12173).raw(halfDial.bytes))}),
       [](const Graph& g) {
         EXPECT_EQ(g.gauge.startAngle, 0);
         EXPECT_EQ(g.gauge.stopAngle, 180);
         // None of the payload's words is 15, so this width does not come from the record.
         EXPECT_EQ(g.gauge.rimWidth, 15);
       }},
      {"a later writer's stop angle of 0 stays", join({stamp(60), record(10027, keyed(-1, 12173).raw(halfDial.bytes))}),
       [](const Graph& g) { EXPECT_EQ(g.gauge.stopAngle, 0); }},
      {"10020, then 14053: its two words and G14 15",
       join({record(10020, keyed(-1, 0).words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
                                .real(42.5).real(1).real(2).real(3).real(4).text("dial", 128)),
             record(14053, keyed(-1, 0).words({4, 9}))}),
       [](const Graph& g) {
         // Of the five reals only the first, 42.5, is the needle's value. The words before them
         // count from 1 to 15, so a number found in a field tells which word filled it.
         EXPECT_EQ(g.gauge.needleValue, 42.5);
         EXPECT_STREQ(g.gauge.caption, "dial");
         EXPECT_EQ(g.gauge.faceStyle, BezelStyle::donut);
         EXPECT_EQ(g.gauge.storedLong, 9u);
         EXPECT_EQ(g.gauge.rimWidth, 15);
         EXPECT_EQ(g.gauge.storedWords[1], 15);  // G10, after G5 to G9
       }},
      {"a band unit switch of -1 loads as 0", record(14054, keyed(-1, 12173).words({2, 0, 20, -1, 7})),
       [](const Graph& g) {
         // The payload is 2, 0, 20, -1, 7: the third word is the rim width, and the fourth, -1, is
         // the switch that loads as 0.
         EXPECT_EQ(g.gauge.bandsAsFractions, 0);
         EXPECT_EQ(g.gauge.rimWidth, 20);
       }},
      {"a band beyond the five changes none", record(10029, keyed(5, 0).word(1).real(1).real(2)),
       [](const Graph& g) {
         // The bands have the indexes 0 to 4, so a record for 5 is dropped and not moved to the
         // last band.
         for (const GaugeBand& band : g.gauge.bands) EXPECT_EQ(band.shown, 0);
       }},
      {"a quality block index of 7 is the X axis's", record(10126, keyed(7, 0).words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
                                                               .text("a", 64).text("b", 64).text("c", 64)
                                                               .words({17, 18, 19, 20, 21, 22}).text("d", 64).text("e", 64)),
       [](const Graph& g) {
         // An index past the end falls on the X block, the last one, and Y1 must stay untouched.
         // The words are numbered through, 1 to 16 before the first three texts and 17 to 22 after
         // them, so each expected number is the word's place: the eighth is blendZones, the
         // sixteenth barSide.
         const AxisQuality& q = g.axisQuality[kQualityX];
         EXPECT_EQ(q.showLabel[2], 3);
         EXPECT_EQ(q.blendZones, 8);
         EXPECT_EQ(q.barSide, static_cast<QualityBarSide>(16));
         EXPECT_EQ(q.showLabel[4], 18);
         EXPECT_EQ(q.upperOuterExplicit, 22);
         EXPECT_STREQ(q.labelText[4], "e");
         EXPECT_EQ(g.axisQuality[kQualityY1].showLabel[2], 0);
       }},
      {"10124 holds its second pair the other way round",
       record(10124, keyed(1, 0).words({0, 0, 0, 0, 0, 0, 0, 9}).real(1).real(2).words({0, 0, 0, 0, 0, 0, 0, 0})
                         .text("", 64).text("", 64).text("", 64).words({0, 0, 0, 0, 0, 0}).real(3).real(4)
                         .text("", 64).text("", 64).real(5).real(6)),
       [](const Graph& g) {
         // The reals are 1 to 6 in order. The pairs 1, 2 and 3, 4 end with the upper limits, 2 and
         // 4, while the last pair gives range2 first, 5, and then range1, 6.
         const AxisQuality& q = g.axisQuality[kQualityY2];
         EXPECT_EQ(q.blendZones, 9);
         EXPECT_EQ(q.upperLimit, 2);
         EXPECT_EQ(q.upperOuterLimit, 4);
         EXPECT_EQ(q.range2, 5);
         EXPECT_EQ(q.range1, 6);
       }},
      {"10018 of index -1 fills the last block, and its word after the texts comes before the doubles",
       record(10018, keyed(-1, 0).words({0, 0, 0, 0, 0, 0, 0, 6}).real(1).real(2).words({0, 0, 0, 0, 0, 0, 0, 4})
                         .text("x", 64).text("", 64).text("", 64)),
       [](const Graph& g) {
         // The index -1 falls on the X block just as 7 does above. The last word of the first
         // eight, 6, is blendZones; the last of the second eight, 4, is barSide.
         const AxisQuality& q = g.axisQuality[kQualityX];
         EXPECT_EQ(q.blendZones, 6);
         EXPECT_EQ(q.upperLimit, 2);
         EXPECT_EQ(q.barSide, static_cast<QualityBarSide>(4));
         EXPECT_STREQ(q.labelText[0], "x");
       }},
      {"a user line index of 7 is the fourth", record(10015, keyed(7, 12135).real(2.5).words({1, 2})),
       [](const Graph& g) {
         // User lines follow the rule of the quality blocks: an index past the end goes to the
         // last entry, here 3.
         EXPECT_EQ(g.aUserLine[3].value, 2.5);
         EXPECT_EQ(g.aUserLine[3].axis, UserLineAxis::x);
       }},
      {"a waterfall group of 40 and a user area of 10 change nothing",
       join({record(10013, keyed(40, 12133).word(2)), record(14059, keyed(10, 14330).real(1).real(2).real(3).real(4).words({1, 0, 0}))}),
       [](const Graph& g) {
         // Waterfall groups and user areas follow the other rule: an index out of range drops the
         // record, and the load still succeeds.
         for (const UserArea& area : g.userAreas) EXPECT_EQ(area.shown, 0);
       }},
      {"6025 grows the series and leaves word 20 at 0",
       join({record(6063, keyed(3, 3032).words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31})),
             record(6025, keyed(3, 3032).words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}))}),
       [](const Graph& g) {
         // Index 3 makes four series. The 6063 record sends 31 words numbered 1 to 31; 6025 sends
         // 30 and skips the number 21. Its 22 must therefore land in underLine, one field further
         // on, and stackClass, which has no word in 6025, must end at 0.
         ASSERT_EQ(g.dataLook.series.count(), 4);
         EXPECT_EQ(g.dataLook.series[3].stackClass, 0);
         EXPECT_EQ(g.dataLook.series[3].underLine, 22);
         EXPECT_EQ(g.dataLook.series[3].storedLast, 31);
       }},
      {"6026 of subject 3042 fills the stored item, not a series",
       record(6026, keyed(1, 3042).words({5, 6, 7}).dword(1).dword(2).dword(3).dword(4).dword(5)),
       [](const Graph& g) {
         // The subject chooses the list: the same record layout fills storedItems here and leaves
         // the series list empty. Index 1 makes two items, and the first word and the last dword,
         // both 5, mark the two ends of the layout.
         EXPECT_EQ(g.dataLook.series.count(), 0);
         ASSERT_EQ(g.dataLook.storedItems.count(), 2);
         ASSERT_NE(g.dataLook.storedItems.kept(1), nullptr);
         EXPECT_EQ(g.dataLook.storedItems.kept(1)->slice.wDataTextFlags, 5);
         EXPECT_EQ(g.dataLook.storedItems.kept(1)->slice.storedLast, 5);
       }},
      {"6061: a cap width of 0 is 50", record(6061, keyed(0, 2139).words({1, 0, 0}).real(1).real(2).words({0, 0, 0, 3}).real(3).real(4).words({0, 0, 0, 0})),
       [](const Graph& g) {
         // The width is sent as 0 and comes back as 50, while the multiple of 3 next to it is
         // taken as it stands.
         ASSERT_EQ(g.look.series.records.count(), 1);
         EXPECT_EQ(g.look.series.records[0].yErrorBar.capWidth, 50);
         EXPECT_EQ(g.look.series.records[0].yErrorBar.deviationMultiple, 3);
         EXPECT_EQ(g.look.series.records[0].nSeriesLineMode, kSeriesLineAndMarkers);
       }},
      {"12151 of 12 bytes keeps the fifth word", record(12151, keyed(-1, 12152).words({1, 2, 3, 4})),
       [](const Graph& g) {
         // Two key words and four values make the 12 bytes. The fourth value is taken, and the
         // fifth, which the record does not reach, keeps the 0 of a fresh graph.
         EXPECT_EQ(g.stored.hostRange[3], 4);
         EXPECT_EQ(g.stored.hostRange[4], 0);
       }},
      {"highlight offsets are words; the ids index the list",
       join({record(10012, keyed(0, 3034).words({2, 3, 0, 0, 7, 65436, 5, 1})), record(10016, keyed(0, 3034).words({4, 5, 0, 0, 7, 1, 1, 1, 9}))}),
       [](const Graph& g) {
         // The cast is needed because the list's lookups are not const. Both records have index 0,
         // so the second replaces the first and one item remains.
         auto& list = const_cast<Graph&>(g).dataLook.vaHighLight;
         ASSERT_EQ(list.count(), 1);
         EXPECT_EQ(list.find(0)->nDX, 1);
         int found = 0;
         list.forEachOf(4, 5, [&](HiLiteItem&) { ++found; });
         list.forEachOf(2, 3, [&](HiLiteItem&) { found += 10; });
         // The item must be found under its new ids, 4 and 5, which adds 1. If it still answered
         // to the old ids, 2 and 3, the sum would be 11.
         EXPECT_EQ(found, 1);
       }},
      {"a level label of 300 bytes keeps 255 and the load goes on",
       join({record(14064, keyed(0, 3172).words({6, 2, 1, 300}).text(std::string(300, 'x'), 300).words({2, 2}).text("ab", 2)),
             record(12151, keyed(-1, 12152).words({1, 2, 3, 4, 5}))}),
       [](const Graph& g) {
         const auto& store = g.dataLook.vaMDLabelCallbackStorage;
         ASSERT_EQ(store.count(), 1);
         // 255 characters are kept of the 300, but all 300 must be read past. Otherwise the second
         // level would not start at its own words and give \"ab\", and the record behind it would
         // not bring its fifth word.
         EXPECT_EQ(std::strlen(store[0].info.levels[0].text), 255u);
         EXPECT_STREQ(store[0].info.levels[1].text, "ab");
         EXPECT_EQ(g.stored.hostRange[4], 5);
       }},
      {"stored labels beyond the store append one", record(14065, keyed(30000, 3170).words({1, 2, 3}).dword(4).text("v", 256)),
       [](const Graph& g) {
         // An index of 30000 must not grow the list to that size; the label goes to the next free
         // place, 0.
         ASSERT_EQ(g.dataLook.vaCallbackStorage.count(), 1);
         EXPECT_STREQ(g.dataLook.vaCallbackStorage[0].text, "v");
       }},
      {"11006 is consumed by its layout", join({record(11006, Payload{}.text("old.bmp", 128).dword(10).word(0).dword(4).dword(0).dword(-1)),
                                                 record(12151, keyed(-1, 12152).words({1, 2, 3, 4, 5}))}),
       [](const Graph& g) {
         // The record brings no picture, but its bytes must be consumed exactly: the 5 in the
         // following record shows that reading went on at the right place.
         EXPECT_EQ(g.pictures.count(), 0);
         EXPECT_EQ(g.stored.hostRange[4], 5);
       }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own graph, so no value checked can be left over from another case.
    const GraphHandle graph(AllocGraphPtr());
    EXPECT_EQ(load(*graph, c.records), E00_OK);
    c.check(*graph);
  }
}

// An annotation's fields depend on its kind, and records address it by its place in the list.
// Records of another kind or another subject must change nothing; after that, the polygon and the
// region are written and read again to see that both come back byte for byte.
TEST_F(DataRecords, AnnotationRecordsFillOnlyTheViewOfTheirKind) {
  const GraphHandle graph(AllocGraphPtr());
  // The rectangle is stored top, left, bottom, right: -100, 200, -300, 400. The 7 further on is
  // the id.
  const auto node = [](int index, int kind) {
    return record(6031, keyed(index, 1014).words({kind, 0, -100, 200, -300, 400, 0, 7, 0, 0, 0, 0}));
  };
  // Points are stored with y first, so the pair 20, 2 written for k = 2 comes back as x 2 and y
  // 20.
  Payload polygon = keyed(1, 1014).words({0, 1, 2, 3, 4});
  for (int k = 0; k < 3; ++k) polygon.words({10 * k, k});
  const Bytes records = join({
      node(0, KX_NODE_TEXT), record(6037, keyed(0, 1014).text("hello", 6)),
      record(6039, keyed(0, 1014).words({1, 2, 3, 4}).real(5).words({6, 7, 8, 9, 10})),  // not a text's
      node(5, KX_NODE_POLYGON),  // beyond the list: one more
      record(6033, keyed(1, 1014).word(1)), record(6035, polygon), node(2, KX_NODE_REGION),
      record(6036, keyed(2, 1014).words({18, 1, 2, 3, 4, 5, 6, 7, 8})),
      record(6031, keyed(0, 1015).words({KX_NODE_LINE})),  // another subject
  });
  ASSERT_EQ(load(*graph, records), E00_OK);
  const std::vector<anode*> list = annotations(*graph);
  // The polygon was sent for index 5 when the list held one node. It became the second node, and
  // the records after it address it as 1.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->nodeType, KX_NODE_TEXT);
  EXPECT_EQ(list[0]->rect.left, 200);
  EXPECT_EQ(list[0]->rect.top, -100);
  EXPECT_EQ(list[0]->rect.bottom, -300);
  EXPECT_EQ(list[0]->id, 7);
  EXPECT_STREQ(list[0]->text.hText.get(), "hello");
  // Record 6039 began with 1, 2, 3, 4, but the node is a text and has no use for it, so its start
  // point stays at 0.
  EXPECT_EQ(list[0]->ptStart.x, 0);
  EXPECT_EQ(list[1]->polygon.closed, 1);
  const auto* poly = static_cast<const PolyBlock*>(list[1]->polygon.hPoly.get());
  ASSERT_NE(poly, nullptr);
  // 28 bytes of head and three points of 8 bytes each, 52 in all.
  EXPECT_EQ(poly->usedSize, 28u + 8 * 3);
  EXPECT_EQ(poly->points[2].x, 2);
  EXPECT_EQ(poly->points[2].y, 20);
  ASSERT_NE(list[2]->hRegion, nullptr);
  // The record holds 18, which is 2 bytes for that word and 16 for the eight that follow. In
  // memory the head takes 4 bytes and each rectangle four of those words, widened to the fields of
  // a Rect.
  EXPECT_GE(SizeOfPtr(list[2]->hRegion.get()), 4 + 2 * sizeof(Rect));
  const auto* rects = reinterpret_cast<const Rect*>(static_cast<const char*>(list[2]->hRegion.get()) + 4);
  // The second rectangle was stored as 5, 6, 7, 8 in the order top, left, bottom, right.
  EXPECT_EQ(rects[1].left, 6);
  EXPECT_EQ(rects[1].bottom, 7);

  // A kind that changes takes the old view's blocks with it.
  ASSERT_EQ(load(*graph, node(0, KX_NODE_LINE)), E00_OK);
  // The node itself stays in its place in the list, so the pointer taken before this load is still
  // good; only its kind and its contents change.
  EXPECT_EQ(list[0]->text.hText, nullptr);

  // The records write what they read.
  const HeldRamFile file = save(*graph, [&](RecordWriter& writer, Context& context) {
    KX_TRY(writeRecord(writer, context, *findRecord(6031), list[1], 1014, 0));
    KX_TRY(writeRecord(writer, context, *findRecord(6033), list[1], 1014, 0));
    KX_TRY(writeRecord(writer, context, *findRecord(6035), list[1], 1014, 0));
    KX_TRY(writeRecord(writer, context, *findRecord(6031), list[2], 1014, 1));
    return writeRecord(writer, context, *findRecord(6036), list[2], 1014, 1);
  });
  const GraphHandle copy(AllocGraphPtr());
  ASSERT_EQ(loadFile(*copy, file.get()), E00_OK);
  const std::vector<anode*> copied = annotations(*copy);
  ASSERT_EQ(copied.size(), 2u);
  const auto* again = static_cast<const PolyBlock*>(copied[0]->polygon.hPoly.get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->usedSize, poly->usedSize);
  EXPECT_EQ(std::memcmp(again->points, poly->points, 3 * sizeof(Point)), 0);
  EXPECT_EQ(std::memcmp(copied[1]->hRegion.get(), list[2]->hRegion.get(), 4 + 2 * sizeof(Rect)), 0);
}

// Each point takes 4 bytes in the record, after two key words and five head words, 14 bytes. 8188
// points make 14 + 32752 = 32766 bytes, and one more makes 32770, past what a signed 16-bit length
// can hold. The save must then answer a range error.
TEST_F(DataRecords, PolygonsUpToTheLargestRecordTravelAndLargerOnesFailTheSave) {
  for (const int points : {8188, 8189}) {
    SCOPED_TRACE(points);
    const GraphHandle graph(AllocGraphPtr());
    Payload polygon = keyed(0, 1014).words({0, 0, 0, 0, 0});
    // Both rounds load 8188 points, because the larger polygon cannot be had from a record; it is
    // made in memory below.
    for (int k = 0; k < 8188; ++k) polygon.words({k, k});
    Bytes records =
        join({record(6031, keyed(0, 1014).words({KX_NODE_POLYGON, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})),
              record(6035, polygon)});
    ASSERT_EQ(load(*graph, records), E00_OK);
    anode* node = graph->anodeMaster.head;
    if (points == 8189) {
      auto* poly = static_cast<PolyBlock*>(node->polygon.hPoly.get());
      // The old block still belongs to the node, so it must be copied before the assignment below
      // releases it. The new block has room for one more point, and usedSize is what tells the
      // writer so.
      OwnedBlock<> bigger(allocateBlock(poly->usedSize + sizeof(Point)));
      std::memcpy(bigger.get(), poly, poly->usedSize);
      static_cast<PolyBlock*>(bigger.get())->usedSize += sizeof(Point);
      node->polygon.hPoly = std::move(bigger);
    }
    const Result expected = points == 8188 ? E00_OK : E00_RANGE_ERROR;
    const HeldRamFile file = save(
        *graph,
        [&](RecordWriter& writer, Context& context) {
          return writeRecord(writer, context, *findRecord(6035), node, 1014, 0);
        },
        expected);
  }
}

TEST_F(DataRecords, PicturesComeBackWholeOrInPiecesAndNamesLoseTheirDirectory) {
  // A fixed seed gives the same bytes on each run, so the record counts checked below do not vary.
  std::mt19937 random(7);
  for (const size_t size : {size_t{1000}, size_t{70000}}) {
    SCOPED_TRACE(size);
    const GraphHandle source(AllocGraphPtr());
    PictureEntry entry;
    std::strcpy(entry.name, "noise.raw");
    entry.data.resize(size);
    // The small picture uses only the letters a and b, the large one random bytes that hardly
    // compress. Both ways of storing must give back the same data.
    for (uint8_t& b : entry.data) b = static_cast<uint8_t>(size == 1000 ? 'a' + random() % 2 : random());
    entry.type = PictureType::unknown;
    std::vector<int16_t> tags;
    const HeldRamFile file = save(*source, [&](RecordWriter& writer, Context& context) {
      return WritePictureRecord(writer, context, entry, "noise.raw");
    });
    const auto* at = static_cast<const uint8_t*>(GetRamFileBuffer(file.get()));
    const uint32_t length = RFseek(file.get(), 0, KX_SEEK_END);
    // Walks the file record by record: a signed tag, an unsigned length, then that many bytes. The
    // fields are copied out because a record may start at any offset.
    for (uint32_t offset = 0; offset + 4 <= length;) {
      int16_t tag;
      uint16_t bytes;
      std::memcpy(&tag, at + offset, 2);
      std::memcpy(&bytes, at + offset + 2, 2);
      tags.push_back(tag);
      offset += 4 + bytes;
    }
    if (size == 1000)
      EXPECT_THAT(tags, testing::ElementsAre(11007, kEndTag));
    else
      EXPECT_THAT(tags, testing::ElementsAre(11008, 11009, 11009, kEndTag));
    // The small picture fits in one record, 11007. The large one exceeds what a 16-bit length can
    // describe, so it comes as a head record, 11008, and two further pieces, 11009.
    const GraphHandle target(AllocGraphPtr());
    ASSERT_EQ(loadFile(*target, file.get()), E00_OK);
    ASSERT_EQ(target->pictures.count(), 1);
    EXPECT_EQ(target->pictures[0].data, entry.data);

    // A name the table holds already brings nothing.
    target->pictures[0].data.assign(3, 1);
    // The same file is loaded a second time, now against a table that has the name with three
    // other bytes.
    ASSERT_EQ(loadFile(*target, file.get()), E00_OK);
    EXPECT_EQ(target->pictures[0].data.size(), 3u);
  }

  const GraphHandle graph(AllocGraphPtr());
  const Bytes fill =
      join({record(10001, keyed(0, 2007).words({0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
            record(10003, keyed(0, 2007).words({0, 0, 0, 0, 0}).text("/etc/passwd", 128).word(0))});
  // A text file of that name beside the process is no picture, so nothing of it reaches the table.
  FILE* text = std::fopen("passwd", "w");
  ASSERT_NE(text, nullptr);
  std::fputs("root:x:0:0\n", text);
  std::fclose(text);
  const Result loaded = load(*graph, fill);
  // Removed before the result is asserted, so a failed load does not leave the file beside the
  // process.
  std::remove("passwd");
  ASSERT_EQ(loaded, E00_OK);
  const ColorInst* colour = &areaSlot(*graph, static_cast<AreaSlot>(0)).color;
  ASSERT_NE(colour->effect, nullptr);
  // The fill keeps the name without its directory, although no picture was found for it.
  EXPECT_STREQ(colour->effect->entries[0].settings.picture.name, "passwd");
  EXPECT_EQ(graph->pictures.count(), 0);
}

// The settings of an entry share their bytes, so a long name lies where a shorter picture fill keeps the
// address of its bytes; whatever order the records come in, no fill points at memory the file chose.
TEST_F(DataRecords, APictureFillNeverKeepsAnAddressMadeOfTheFilesBytes) {
  // Sets the kind of entry 0 of the outline's effect. The kind decides which settings the shared
  // bytes are read as, so changing it between the name records is what the cases vary.
  const auto kind = [](int k) {
    return record(10001, keyed(0, 12161).word(0).words({k, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  };
  // 400 letters, far more than the 128 bytes of a short name, so that the text covers the place
  // where the other form of the settings keeps its pointer and size.
  const Bytes longName = record(
      14058, keyed(0, 12161).word(0).words({0, 0, 0, 0}).word(400).text(std::string(400, 'A'), 400).word(0));
  const Bytes shortName =
      record(10003, keyed(0, 12161).word(0).words({0, 0, 0, 0}).text("p.png", 128).word(0));
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"a long name, then kind 4", join({kind(16), longName, kind(4)})},
      {"kind 4, then a long name", join({kind(4), longName})},
      {"kind 12, a long name, then its own record", join({kind(12), longName, shortName})},
      {"kind 6, a long name", join({kind(6), longName})},
  };
  for (const auto& [name, records] : cases) {
    SCOPED_TRACE(name);
    const GraphHandle graph(AllocGraphPtr());
    ASSERT_EQ(load(*graph, records), E00_OK);
    const EffectBlock* block = graph->qualityInfo.arOutline.color.effect;
    ASSERT_NE(block, nullptr);
    const EffectEntry& entry = block->entries[0];
    // Both forms are looked at whatever kind came last, since they lie in the same bytes. No
    // picture with these names was loaded, so a pointer other than null could only be made of the
    // name's letters.
    EXPECT_EQ(entry.settings.picture.data, nullptr);
    EXPECT_EQ(entry.settings.picture.size, 0u);
    EXPECT_EQ(entry.settings.longNamePicture.data, nullptr);
  }
}

// A picture that arrives in pieces is taken only if, once whole, the table still has no picture of its name
// and room for one.
TEST_F(DataRecords, APictureInPiecesYieldsToOneThatCameWholeMeanwhile) {
  // The start that a whole picture and the first of several pieces have in common. The size is
  // given twice, as stored and as unpacked, and the two agree because these pictures are not
  // compressed.
  const auto head = [](const char* name, int32_t stored) {
    return Payload{}.text(name, 128).dword(stored).word(0).dword(stored).word(0).dword(0);
  };
  // Four bytes in two pieces of two; the picture is complete only when the last piece is in. The
  // whole picture of the same name has three bytes, so the size tells which one the table kept.
  const Bytes first = record(11008, head("a.raw", 4).dword(2).word(2).raw({1, 1}));
  const Bytes last = record(11009, Payload{}.text("a.raw", 128).dword(1).dword(2).word(2).raw({1, 1}));
  const Bytes whole = record(11007, head("a.raw", 3).raw({7, 7, 7}));
  const GraphHandle graph(AllocGraphPtr());
  // The whole picture comes between the two pieces, after the first piece found the name free and
  // before the last one completes it.
  ASSERT_EQ(load(*graph, join({first, whole, last})), E00_OK);
  ASSERT_EQ(graph->pictures.count(), 1);
  EXPECT_EQ(graph->pictures[0].data.size(), 3u);

  const GraphHandle full(AllocGraphPtr());
  // One place is left. The pieces of a.raw begin while it is free, b.raw then takes it, and the
  // last piece finds no room: the load fails and the table stays at its capacity.
  full->pictures.resize(PictureTable::kCapacity - 1);
  for (int k = 0; k < full->pictures.count(); ++k) std::snprintf(full->pictures[k].name, 16, "p%d", k);
  EXPECT_EQ(load(*full, join({first, record(11007, head("b.raw", 3).raw({7, 7, 7})), last})),
            E00_FATAL_ERROR);
  EXPECT_EQ(full->pictures.count(), PictureTable::kCapacity);
}

TEST_F(DataRecords, TheDescriptionAndTheThumbnailComeBack) {
  const GraphHandle source(AllocGraphPtr());
  source->document.thumbnailWidth = 3;
  source->document.thumbnailHeight = 2;
  // The last palette entry and a third component are used, so a palette cut short or read out of
  // step would show.
  source->document.thumbnailPalette[255] = {1, 2, 3};
  source->document.thumbnailPixels.assign({1, 2, 3, 4, 5, 6});
  const GraphHandle target(AllocGraphPtr());
  // Both rounds load into the same target, so the second also shows that a load replaces the
  // description and the thumbnail already there.
  for (const char* description : {"", "about"}) {
    source->document.description = description;
    const HeldRamFile file = save(*source, WriteDescriptionAndThumbnail);
    ASSERT_EQ(loadFile(*target, file.get()), E00_OK);
    // An empty description comes back as a single space.
    EXPECT_EQ(target->document.description, *description ? description : " ");
  }
  EXPECT_EQ(target->document.thumbnailHeight, 2);
  EXPECT_EQ(target->document.thumbnailPalette[255].blue, 3);
  EXPECT_EQ(target->document.thumbnailPixels, source->document.thumbnailPixels);
}

// Sizes that do not agree must end the load with an error before any picture reaches the table.
TEST_F(DataRecords, HostilePictureSizesAnswer28) {
  const auto head = [](int32_t stored, int16_t compressed, int32_t size) {
    return Payload{}.text("p.png", 128).dword(stored).word(compressed).dword(size).word(4).dword(0);
  };
  // In order: a negative stored size; 10 compressed bytes that claim to unpack to 20000; a piece
  // of 200 bytes in a picture of 100; a piece of negative length.
  const std::vector<Bytes> cases = {
      record(11007, head(-1, 0, 10)),
      record(11007, head(10, 1, 20000)),
      record(11008, head(100, 0, 100).dword(2).word(200).text("", 200)),
      record(11008, head(100, 0, 100).dword(2).word(-5)),
  };
  for (const Bytes& c : cases) {
    const GraphHandle graph(AllocGraphPtr());
    EXPECT_EQ(load(*graph, c), E00_FILE_INVALIDTYPE_ERROR);
    EXPECT_EQ(graph->pictures.count(), 0);
  }
}

// A data section makes its pages first and then fills them in turn. Cells do not choose their
// page; the 7012 records do, by closing one page and moving on to the next.
TEST_F(DataRecords, TheDataSectionFillsThePagesItMakes) {
  const GraphHandle graph(AllocGraphPtr());
  // The place of a cell. Both cells at row 6, column 4 carry the same 999 and still land on
  // different pages, so that word does not select the page.
  const auto at = [](int row, int column) { return Payload{}.words({999, row, column}); };
  const Bytes records = join({
      record(7000, Payload{}.word(3)),
      record(7001, Payload{}.word(2)),
      record(7004, at(6, 4).byte(255).byte(255).real(2.5)),
      record(7025, at(6, 4).byte(1)),
      record(7006, at(1, 1).byte(0).byte(0).text("Title", 6)),
      record(7003, at(5, 3).byte(0).byte(0).dword(-7)),
      record(7012, Payload{}),
      record(7004, at(6, 4).byte(0).byte(0).real(9)),
      record(7012, Payload{}),
      record(7012, Payload{}),
      record(7007, Payload{}),
      record(7008, Payload{}.words({0, 1, 3, 3, 5, 9})),
      record(7008, Payload{}.words({1, 3, 1, 16000, 1, 16000})),
      record(7013, Payload{}.word(300)),
      record(7015,
             [] {
               Payload p;
               for (int k = 0; k < 32; ++k) p.word(k < 2 ? 4 : 0);
               return p;
             }()),
  });
  ASSERT_EQ(load(*graph, records), E00_OK);
  // The count of 7001, although there are three 7012 records; the one too many does no harm.
  ASSERT_EQ(graph->storage.pageCount, 2);
  const int16_t first = static_cast<int16_t>(graph->storage.pageIds[0]);
  const int16_t second = static_cast<int16_t>(graph->storage.pageIds[1]);
  // The data setters reach the first page made, which belongs to this graph.
  EXPECT_EQ(GetCurrentPage(graph.get()), first);
  EXPECT_EQ(LockedSheet(first).record()->owner, graph.get());
  VDMCell cell{};
  GetCellRecord(first, 6, 4, &cell);
  EXPECT_EQ(cell.type, 2);
  // The first page has the 2.5 sent before the first 7012, and the second page the 9 sent after
  // it.
  EXPECT_EQ(cell.value.real, 2.5);
  // The 1 comes from record 7025, which names the same cell after its value has been set.
  EXPECT_EQ(cell.suppress, 1);
  GetCellRecord(second, 6, 4, &cell);
  EXPECT_EQ(cell.value.real, 9);
  char text[256] = {};
  GetCellRecord(first, 1, 1, &cell);
  GetCellAsString(&cell, text, 0);
  EXPECT_STREQ(text, "Title");
  ASSERT_EQ(graph->dataLook.alignmentList.count(), 2);
  EXPECT_EQ(graph->dataLook.alignmentList[0].value, 1);
  // The words after the value are the range as left, right, top, bottom: 3, 3, 5, 9.
  EXPECT_EQ(graph->dataLook.alignmentList[0].cells.top, 5);
  EXPECT_EQ(graph->dataLook.alignmentList[0].cells.right, 3);
  // The record asks for 300 levels, and the count is held to the maximum.
  EXPECT_EQ(graph->storage.info.levelCount, KX_MAX_GROUP_LEVELS);
  ASSERT_NE(graph->storage.info.levelSizes, nullptr);
  EXPECT_EQ(graph->storage.info.levelSizes[1], 4);
  // The sizes lie in the graph's own loadedLevels and info only points at them, so the pointer
  // must not be freed on its own or used after the graph.
  EXPECT_EQ(graph->storage.info.levelSizes, graph->loadedLevels.levelSizes);

  // Under the mask of the first data only titles, labels, the first series and the first group load.
  const GraphHandle partial(AllocGraphPtr());
  // Data starts at row 5, column 3. The cell at 6, 4 belongs to the second series and the second
  // group, so the mask leaves it empty, while the one at 5, 3 loads its -7.
  ASSERT_EQ(load(*partial, records, [](Context& c) { c.loadMask = 2048; }), E00_OK);
  GetCellRecord(static_cast<int16_t>(partial->storage.pageIds[0]), 6, 4, &cell);
  EXPECT_EQ(cell.type, 0);
  GetCellRecord(static_cast<int16_t>(partial->storage.pageIds[0]), 5, 3, &cell);
  EXPECT_EQ(cell.value.integer, -7);

  // A count of 0 frees the pages and leaves the graph no page to reach, not a freed one.
  const GraphHandle emptied = receivingGraph();
  SetGraphRowColData(emptied.get(), 0, 0, 4.0);
  // Makes sure that there is a current page to lose before the load takes the pages away.
  ASSERT_NE(GetCurrentPage(emptied.get()), 0);
  ASSERT_EQ(load(*emptied, join({record(7001, Payload{}.word(0))})), E00_OK);
  EXPECT_EQ(emptied->storage.pageCount, 0);
  EXPECT_EQ(GetCurrentPage(emptied.get()), 0);
}

// A graph with data and a setting of each block these records carry, saved and loaded into a fresh graph.
TEST_F(DataRecords, ASavedDocumentBringsBackTheBlocksListsAndAnnotations) {
  const GraphHandle source = receivingGraph();
  Graph& g = *source;
  SetGraphType(source.get(), GetGraphTypeIndexFromName("Bars"), "Bars");
  // Each value tells its place: series 1, group 2 holds 10 + 2 + 0.5 = 12.5, which is looked for
  // at the end.
  for (int16_t s = 0; s < 2; ++s)
    for (int16_t k = 0; k < 3; ++k) SetGraphRowColData(source.get(), s, k, 10 * s + k + 0.5);
  g.dataLook.pageRanges.resize(2);
  g.dataLook.pageRanges[1] = {7, 1, 2, 3, 4};
  g.dataLook.dataY2.fRawMax = 9.5;
  g.dataLook.dataY2.excludeZero = 1;
  g.dataLook.dataY4.fManualMax = 33;
  g.dataLook.timeSeries.forecastEnd = 4;
  g.timeSeries.stored[10] = 6;
  g.stored.hostRange[4] = 5;
  g.stored.note.words[7] = 77;
  std::strcpy(g.stored.note.texts[1], "second");
  g.stored.note.freeText = "free";
  g.stored.note.box = {1, 2, 3, 4};
  g.gauge.storedWords[8] = 13;
  std::strcpy(g.gauge.caption, "cap");
  g.gauge.bandsAsFractions = 1;
  std::strcpy(g.equalizer.sliders[4].label, "slider");
  // A different limit for each axis, so that blocks written or read under the wrong index would
  // not match.
  for (int q = 0; q < kQualityAxisCount; ++q) g.axisQuality[q].upperOuterLimit = q + 10;
  g.aUserLine[0].axis = UserLineAxis::y2;
  g.userAreas[9] = UserArea{.x1 = 2, .x2 = 3, .shown = 1, .yAsFractions = 1};
  g.look.series.awSeriesShape.resize(3);
  g.look.series.awSeriesShape[2] = 9;
  g.gauge.needleValue = 12.5;
  g.gauge.stopAngle = 200;
  g.gauge.rimWidth = 22;
  g.gauge.bands[2] = {.shown = 1, .lower = 1, .upper = 2};
  g.axisQuality[kQualityY2].lowerLimit = 3.5;
  g.axisQuality[kQualityY2].range1 = 7;
  g.axisQuality[kQualityY2].shadeBands = 1;
  std::strcpy(g.axisQuality[kQualityY2].labelText[4], "outer");
  g.qualityInfo.aQualityObject[3].shown = 1;
  std::strcpy(g.qualityInfo.aQualityObject[3].label, "q3");
  g.equalizer.sliders[2].value = 4.5;
  g.equalizer.storedWords[6] = 9;
  g.userAreas[4] = UserArea{.y1 = 1, .y2 = 2, .shown = 1};
  g.aUserLine[2].value = 3.25;
  g.resourceReturn.referenceValue = 70;
  g.look.series.records.resize(2);
  g.look.series.records[1].xErrorBar.plus = 1.5;
  g.look.series.records[1].yErrorBar.capWidth = 60;
  // Grows the list only when it is too short; an unconditional resize would cut off series that
  // the data has already made.
  if (g.dataLook.series.count() < 2) g.dataLook.series.resize(2);
  g.dataLook.series[1].minimumLine = 1;
  g.dataLook.series[1].bForceOthers = 1;
  g.dataLook.series[1].storedReals[1] = 2.5;
  g.dataLook.series[1].curveFits = 3;
  g.dataLook.series[1].slice.nExplode = 20;
  g.dataLook.series[1].trendLabelBox = {5, 6, 7, 8};
  // The offsets are negative on purpose: they are stored as 16-bit words and must come back with
  // their sign.
  g.dataLook.vaHighLight.append({.ser = 1,
                                 .grp = 2,
                                 .nFontSize = 3,
                                 .nShape = 4,
                                 .obj = KX_OBJ_DATA_ITEM,
                                 .nDX = -100,
                                 .nDY = -6,
                                 .nMode = 1,
                                 .nDataTextPlace = 7,
                                 .nLabelWidth = 8});
  g.dataLook.vaCallbackStorage.append({.series = 1, .group = 2, .object = 3, .item = 4, .text = "lab"});
  StoredLevelLabels levels{.group = 2};
  levels.info.count = 2;
  std::strcpy(levels.info.levels[0].text, "ab");
  g.dataLook.vaMDLabelCallbackStorage.append(levels);
  g.document.description = "my chart";
  // The node is released from its owner because the graph's list takes it over. The pointer
  // returned is only for filling the node in.
  const auto annotate = [&](int kind) {
    Owned<anode> made = makeOwned<anode>();
    made->nodeType = static_cast<int16_t>(kind);
    anode* node = made.release();
    AppendAnode(source.get(), node);
    return node;
  };
  anode* box = annotate(KX_NODE_TEXT_BOX);
  box->text.hText = copyHostText("hello");
  box->text.frameDepth = 5;
  anode* shape = annotate(KX_NODE_POLYGON);
  shape->polygon.hPoly.reset(AllocPolyHandle(3));
  for (int k = 0; k < 3; ++k) {
    // AddPolyPoint gets the address of the pointer and can put another block in its place. The
    // handle therefore lets go of the block before the call and takes whatever comes back; still
    // owning the old address, it could free it a second time.
    auto* poly = static_cast<PolyBlock*>(shape->polygon.hPoly.release());
    AddPolyPoint(&poly, static_cast<int16_t>(k), static_cast<int16_t>(2 * k), 0);
    shape->polygon.hPoly.reset(poly);
  }
  anode* arc = annotate(KX_NODE_ARC);
  arc->wedge.endAngle = 1.25;

  const GraphHandle target = reloaded(source.get());
  const Graph& t = *target;
  // The loaded lists may be longer than what was set, so the counts are checked from below, and
  // before an element is read.
  ASSERT_GE(t.dataLook.pageRanges.count(), 2);
  EXPECT_EQ(t.dataLook.pageRanges[1].lastRow, 4);
  EXPECT_EQ(t.dataLook.dataY2.fRawMax, 9.5);
  EXPECT_EQ(t.dataLook.dataY2.excludeZero, 1);
  EXPECT_EQ(t.dataLook.dataY4.fManualMax, 33);
  EXPECT_EQ(t.dataLook.timeSeries.forecastEnd, 4);
  EXPECT_EQ(t.timeSeries.stored[10], 6);
  EXPECT_EQ(t.stored.hostRange[4], 5);
  EXPECT_EQ(t.stored.note.words[7], 77);
  EXPECT_STREQ(t.stored.note.texts[1], "second");
  EXPECT_EQ(t.stored.note.freeText, "free");
  EXPECT_EQ(t.stored.note.box.right, 3);
  EXPECT_EQ(t.gauge.storedWords[8], 13);
  EXPECT_STREQ(t.gauge.caption, "cap");
  EXPECT_EQ(t.gauge.bandsAsFractions, 1);
  EXPECT_STREQ(t.equalizer.sliders[4].label, "slider");
  for (int q = 0; q < kQualityAxisCount; ++q) EXPECT_EQ(t.axisQuality[q].upperOuterLimit, q + 10) << q;
  EXPECT_EQ(t.aUserLine[0].axis, UserLineAxis::y2);
  EXPECT_EQ(t.userAreas[9].x2, 3);
  EXPECT_EQ(t.userAreas[9].yAsFractions, 1);
  ASSERT_GE(t.look.series.awSeriesShape.count(), 3);
  EXPECT_EQ(t.look.series.awSeriesShape[2], 9);
  EXPECT_EQ(t.gauge.needleValue, 12.5);
  EXPECT_EQ(t.gauge.stopAngle, 200);
  EXPECT_EQ(t.gauge.rimWidth, 22);
  EXPECT_EQ(t.gauge.bands[2].upper, 2);
  EXPECT_EQ(t.axisQuality[kQualityY2].lowerLimit, 3.5);
  EXPECT_EQ(t.axisQuality[kQualityY2].range1, 7);
  EXPECT_EQ(t.axisQuality[kQualityY2].shadeBands, 1);
  EXPECT_STREQ(t.axisQuality[kQualityY2].labelText[4], "outer");
  EXPECT_STREQ(t.qualityInfo.aQualityObject[3].label, "q3");
  EXPECT_EQ(t.equalizer.sliders[2].value, 4.5);
  EXPECT_EQ(t.equalizer.storedWords[6], 9);
  EXPECT_EQ(t.userAreas[4].y2, 2);
  EXPECT_EQ(t.aUserLine[2].value, 3.25);
  EXPECT_EQ(t.resourceReturn.referenceValue, 70);
  ASSERT_GE(t.look.series.records.count(), 2);
  EXPECT_EQ(t.look.series.records[1].xErrorBar.plus, 1.5);
  EXPECT_EQ(t.look.series.records[1].yErrorBar.capWidth, 60);
  ASSERT_GE(t.dataLook.series.count(), 2);
  EXPECT_EQ(t.dataLook.series[1].minimumLine, 1);
  EXPECT_EQ(t.dataLook.series[1].bForceOthers, 1);
  EXPECT_EQ(t.dataLook.series[1].storedReals[1], 2.5);
  EXPECT_EQ(t.dataLook.series[1].curveFits, 3);
  EXPECT_EQ(t.dataLook.series[1].slice.nExplode, 20);
  EXPECT_EQ(t.dataLook.series[1].trendLabelBox.bottom, 8);
  ASSERT_EQ(t.dataLook.vaHighLight.count(), 1);
  const HiLiteItem& highlight = *t.dataLook.vaHighLight.begin();
  EXPECT_EQ(highlight.grp, 2);
  EXPECT_EQ(highlight.nShape, 4);
  EXPECT_EQ(highlight.nDX, -100);
  EXPECT_EQ(highlight.nDY, -6);
  EXPECT_EQ(highlight.nDataTextPlace, 7);
  EXPECT_EQ(highlight.nLabelWidth, 8);
  ASSERT_EQ(t.dataLook.vaCallbackStorage.count(), 1);
  EXPECT_STREQ(t.dataLook.vaCallbackStorage[0].text, "lab");
  ASSERT_EQ(t.dataLook.vaMDLabelCallbackStorage.count(), 1);
  EXPECT_STREQ(t.dataLook.vaMDLabelCallbackStorage[0].info.levels[0].text, "ab");
  EXPECT_EQ(t.document.description, "my chart");
  const std::vector<anode*> list = annotations(t);
  // The nodes come back in the order in which they were appended, so the index tells the kind.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_STREQ(list[0]->text.hText.get(), "hello");
  EXPECT_EQ(list[0]->text.frameDepth, 5);
  ASSERT_NE(list[1]->polygon.hPoly, nullptr);
  EXPECT_EQ(GetPolyPointCount(static_cast<const PolyBlock*>(list[1]->polygon.hPoly.get())), 3);
  EXPECT_EQ(list[2]->wedge.endAngle, 1.25);
  VDMCell cell{};
  // Series 1 and group 2 lie at row 5 + 1 and column 3 + 2 of the sheet.
  GetCellRecord(static_cast<int16_t>(t.storage.pageIds[0]), 6, 5, &cell);
  EXPECT_EQ(cell.value.real, 12.5);
}

// Appends a node of the given kind for the tests below. The graph owns it from then on, so the
// caller fills it in through the pointer but must not free it.
anode* annotate(GraphPtr graph, int kind) {
  Owned<anode> made = makeOwned<anode>();
  made->nodeType = static_cast<int16_t>(kind);
  anode* node = made.release();
  AppendAnode(graph, node);
  return node;
}

// Each view of an annotation, with every field that its records carry.
TEST_F(DataRecords, EveryViewOfAnAnnotationComesBack) {
  const GraphHandle source = graphWithData();
  anode* arrow = annotate(source.get(), KX_NODE_ARROW);
  // The arrow also carries the fields common to the kinds, such as the points, the rectangle and
  // the corner radius, so one node checks them for the base record.
  arrow->ptStart = {10, -20};
  arrow->ptEnd = {30, 40};
  arrow->arrow.headLength = 2.5;
  arrow->arrow.shaftHalfWidthTail = 7;
  arrow->auxWord = 3;
  arrow->auxRect = {1, 2, 3, 4};
  arrow->cornerRadius = 9;
  arrow->rect = {200, -100, 400, -300};
  anode* line = annotate(source.get(), KX_NODE_LINE);
  line->ptEnd = {5, 6};
  line->line.arrowHeadSize = 4;
  anode* group = annotate(source.get(), KX_NODE_GROUP);
  group->groupValue = 12;
  anode* wedge = annotate(source.get(), KX_NODE_WEDGE);
  wedge->wedge.secondPoint = {7, 8};
  wedge->wedge.startAngle = 0.5;
  wedge->wedge.flags = 2;
  wedge->wedge.size = 3;
  anode* region = annotate(source.get(), KX_NODE_REGION);
  constexpr size_t kRegionSize = 4 + 2 * sizeof(Rect);
  region->hRegion.reset(allocateBlock(kRegionSize));
  // Cleared first, because only the head and the second rectangle are filled in below and the
  // whole block is saved.
  std::memset(region->hRegion.get(), 0, kRegionSize);
  auto* regionHead = static_cast<uint16_t*>(region->hRegion.get());
  // The size that the stored form has, not the size of this block: 2 bytes for the word itself and
  // 16 for two rectangles of four words each.
  regionHead[0] = 2 + 16;
  regionHead[1] = 2;
  // Two words past the start are the 4 bytes of head, so this is the second rectangle, the one
  // that a short record would lose.
  reinterpret_cast<Rect*>(regionHead + 2)[1] = {5, 6, 7, 8};
  anode* balloon = annotate(source.get(), KX_NODE_BALLOON);
  balloon->text.hText = copyHostText("balloon");
  balloon->text.margins = {1, 2, 3, 4};
  balloon->text.bulletShape = 5;

  const GraphHandle target = reloaded(source.get());
  const std::vector<anode*> list = annotations(*target);
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list[0]->ptStart.y, -20);
  EXPECT_EQ(list[0]->ptEnd.x, 30);
  EXPECT_EQ(list[0]->arrow.headLength, 2.5);
  EXPECT_EQ(list[0]->arrow.shaftHalfWidthTail, 7);
  EXPECT_EQ(list[0]->auxWord, 3);
  EXPECT_EQ(list[0]->auxRect.bottom, 4);
  EXPECT_EQ(list[0]->cornerRadius, 9);
  EXPECT_EQ(list[0]->rect.bottom, -300);
  EXPECT_EQ(list[0]->id, arrow->id);
  EXPECT_EQ(list[1]->ptEnd.y, 6);
  EXPECT_EQ(list[1]->line.arrowHeadSize, 4);
  EXPECT_EQ(list[2]->groupValue, 12);
  EXPECT_EQ(list[3]->wedge.secondPoint.y, 8);
  EXPECT_EQ(list[3]->wedge.startAngle, 0.5);
  EXPECT_EQ(list[3]->wedge.flags, 2);
  EXPECT_EQ(list[3]->wedge.size, 3);
  ASSERT_NE(list[4]->hRegion, nullptr);
  const auto* head = static_cast<const uint16_t*>(list[4]->hRegion.get());
  EXPECT_EQ(head[0], 18);
  EXPECT_EQ(reinterpret_cast<const Rect*>(head + 2)[1].bottom, 8);
  EXPECT_STREQ(list[5]->text.hText.get(), "balloon");
  EXPECT_EQ(list[5]->text.margins.right, 3);
  EXPECT_EQ(list[5]->text.bulletShape, 5);
}

// Two layers, a preset gradient and a gradient at an angle, with the words of the layer's head.
void giveGradient(ColorInst& colour, int salt) {
  // The colour needs its effect block before the entries can be filled, and its kind must say that
  // the block is in use. Three numbers derived from salt go into different fields, so fields that
  // changed places would show.
  EffectBlock& block = ensureEffect(colour);
  colour.kind = KX_COLOR_EFFECT;
  block.entryCount = 2;
  block.entries[0].kind = KX_EFFECT_PRESET_GRADIENT;
  block.entries[0].settings.preset.direction = static_cast<int16_t>(salt);
  block.entries[1].kind = KX_EFFECT_ANGLED_GRADIENT;
  block.entries[1].settings.angled.angle = static_cast<int16_t>(salt + 1);
  block.entries[1].storedLayerWords[7] = static_cast<uint16_t>(salt + 2);
}

void expectGradient(const ColorInst& colour, int salt) {
  // The number names the look in a failure message. The assertions return only from this helper,
  // so the caller goes on to check the remaining looks.
  SCOPED_TRACE(salt);
  ASSERT_EQ(colour.kind, KX_COLOR_EFFECT);
  ASSERT_NE(colour.effect, nullptr);
  EXPECT_EQ(colour.effect->entryCount, 2);
  EXPECT_EQ(colour.effect->entries[0].settings.preset.direction, salt);
  EXPECT_EQ(colour.effect->entries[1].kind, KX_EFFECT_ANGLED_GRADIENT);
  EXPECT_EQ(colour.effect->entries[1].settings.angled.angle, salt + 1);
  EXPECT_EQ(colour.effect->entries[1].storedLayerWords[7], salt + 2);
}

// Effects follow the colours they belong to, fonts and the second area of a text annotation included.
TEST_F(DataRecords, EffectsComeBackOnEveryLookThatHasThem) {
  const GraphHandle source = graphWithData();
  Graph& g = *source;
  g.userAreas[2] = UserArea{.x2 = 1, .shown = 1};
  g.dataLook.vaHighLight.append({.ser = 1, .obj = KX_OBJ_DATA_ITEM, .nMode = 1});
  HiLiteItem& highlight = *g.dataLook.vaHighLight.begin();
  // A highlight's font and a text's second area exist only when allocated, so both are made here
  // to have a colour that can take an effect.
  highlight.pFont = makeOwned<OwnedFont>(kFontTemplate);
  anode* box = annotate(source.get(), KX_NODE_TEXT_BOX);
  box->text.hText = copyHostText("x");
  box->text.pArea2 = makeOwned<OwnedArea>();
  // Pairs the colour to fill in the source with a function that finds the same colour in the
  // loaded graph. The pointers go into the source's lists and blocks, so nothing may be appended
  // or reallocated between here and the filling.
  const std::vector<std::pair<ColorInst*, std::function<const ColorInst&(const Graph&)>>> looks = {
      {&g.qualityInfo.arOutline.color, [](const Graph& t) -> auto& {return t.qualityInfo.arOutline.color;
}
}  // namespace
, {&g.axisQuality[1].labelFont.color, [](const Graph& t) -> auto& {return t.axisQuality[1].labelFont.color;
}  // namespace kx::doc
}
, {&g.gauge.font.color, [](const Graph& t) -> auto& {return t.gauge.font.color;
}
}
, {&g.gauge.bands[3].area.color, [](const Graph& t) -> auto& {return t.gauge.bands[3].area.color;
}
}
, {&g.userAreas[2].area.color, [](const Graph& t) -> auto& {return t.userAreas[2].area.color;
}
}
, {&g.gridBands.area.color, [](const Graph& t) -> auto& {return t.gridBands.area.color;
}
}
, {&g.aUserLine[1].line.color, [](const Graph& t) -> auto& {return t.aUserLine[1].line.color;
}
}
, {&highlight.pFont->color, [](const Graph& t) -> auto& {return t.dataLook.vaHighLight.begin()->pFont->color;
}
}
, {&box->text.pArea2->color, [](const Graph& t) -> auto& {return t.anodeMaster.head->text.pArea2->color;
}
}
,
}
;
// Steps of 3 keep the numbers of two looks apart: the first uses 0, 1, 2 and the second 3, 4, 5.
// An effect attached to the wrong colour is therefore noticed.
for (size_t k = 0; k < looks.size(); ++k) giveGradient(*looks[k].first, static_cast<int>(3 * k));
const GraphHandle target = reloaded(source.get());
ASSERT_EQ(target->dataLook.vaHighLight.count(), 1);
// The functions in the table dereference the highlight, its font and the text's second area, so
// those must be known to exist before the last loop calls them.
ASSERT_TRUE(target->dataLook.vaHighLight.begin()->pFont);
ASSERT_NE(target->anodeMaster.head, nullptr);
ASSERT_TRUE(target->anodeMaster.head->text.pArea2);
for (size_t k = 0; k < looks.size(); ++k) expectGradient(looks[k].second(*target), static_cast<int>(3 * k));
}

}  // namespace
}  // namespace kx::doc
