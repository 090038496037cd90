/*
 * Writes graphs as tagged records into RAM files and reads records back into graphs, to pin down
 * what the record table and the look writers put into a file and what a reader makes of it. The
 * fixture has two ways in: load() runs the record loop over a file, and loadBytes() first puts
 * hand-built bytes into one and then calls load(). keys() walks the raw bytes instead, for tests
 * that check which records were written and in what order. The long tests are lists of cases,
 * where records go into a fresh graph and a closure then checks its fields. A filter kept in the
 * fixture decides whether load() treats the document as whole or partial.
 */
#include "document/record_table.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "annotate/nodes.h"
#include "document/document_bytes.h"
#include "graph/axis_identity.h"
#include "kxsdk/kxsdk.h"
#include "runtime/byte_order.h"
#include "runtime/text.h"
#include "support/leak_check.h"

namespace kx::doc {
namespace {

using HeldRamFile = CHandle<RamFile, FreeRamFile>;

// A writer into a RAM file, from its start; the stream closes with it.
struct Writing {
  // The writer gets the stream's address before the stream is open. The body opens it, so no
  // record may be written until the constructor has ended.
  explicit Writing(RamFile* file, bool markers = false) : writer(&stream, markers) {
    EXPECT_EQ(IOopen(&stream, GetRamFileName(file), 0, KX_IO_WRITE), 0);
  }
  // Closing runs before the members are destroyed, while the writer still exists. Tests that put
  // the object in a block of its own have the stream closed before they load the file.
  ~Writing() { IOclose(&stream); }

  // Declared before the writer, which is built from its address.
  IOStream stream;
  RecordWriter writer;
};

// Googletest builds a new fixture for each test, so the filter starts at 0 again and the leak
// check spans one test: it is built before the body runs and destroyed after the handles in the
// body are gone.
class RecordTable : public testing::Test {
 protected:
  // Reads every record of the file into the graph as a record loop would.
  Result load(Graph& graph, RamFile* file, DocumentFormat format = {}, int32_t mask = kMaskWhole) {
    // Loads with a stream of its own. The graph is not cleared first, so fields that no record
    // touches keep what they held.
    IOStream stream;
    EXPECT_EQ(IOopen(&stream, GetRamFileName(file), 0, KX_IO_READ), 0);
    RecordReader reader(&stream, format);
    // The context points at the reader's own format and not at the argument, because a record such
    // as 1069 changes the format for the records after it.
    Context context{.graph = graph, .format = &reader.format(), .saveFilter = filter, .loadMask = mask};
    // Kept until the stream is closed, so a failed read closes it as well.
    const Result answer = readRecords(reader, context);
    IOclose(&stream);
    return answer;
  }

  // Takes the bytes as they are, be they records with bad indexes, cut payloads or another byte
  // order. They go into the file unchanged, and no end record is added.
  Result loadBytes(Graph& graph, const Bytes& bytes, DocumentFormat format = {}, int32_t mask = kMaskWhole) {
    HeldRamFile file(AllocRamFile(1));
    IOStream stream;
    EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
    IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
    // Closed here because load() opens the same file by its name for reading.
    IOclose(&stream);
    return load(graph, file.get(), format, mask);
  }

  // The (tag, subject) keys of the records in a file that this library wrote.
  static std::vector<std::pair<int, int>> keys(RamFile* file) {
    // A record is a tag and a length of two bytes each, then the payload, which in a keyed record
    // begins with the index and the subject. A key and four more words make a length of 12 and
    // move the walk on by 16. A file with markers begins with four other bytes and cannot be
    // walked this way.
    std::vector<std::pair<int, int>> found;
    const auto* at = static_cast<const uint8_t*>(GetRamFileBuffer(file));
    // Seeking to the end returns the position there, which is the size of the file.
    const uint32_t size = RFseek(file, 0, KX_SEEK_END);
    for (uint32_t offset = 0; offset + 4 <= size;) {
      // The subject stays 0 for payloads too short for a key, such as that of the end record. For
      // an unkeyed record of four bytes or more it is just the second word of the payload.
      int16_t tag, subject = 0;
      uint16_t length;
      // Copied out and not read through a cast pointer, because a record can start at an offset
      // that is not aligned for its words.
      std::memcpy(&tag, at + offset, 2);
      std::memcpy(&length, at + offset + 2, 2);
      if (length >= 4) std::memcpy(&subject, at + offset + 6, 2);
      found.emplace_back(tag, subject);
      offset += 4 + length;
    }
    return found;
  }

  uint16_t filter = 0;  // Of the documents that load() reads.
  LeakCheck leaks;
};

TEST_F(RecordTable, GraphLooksFontsAndAxesComeBackThroughARamFile) {
  const GraphHandle source(AllocGraphPtr());
  Graph& from = *source;
  from.look.type.nGraphType = 9;
  // Sixteen characters fill the name without a NUL, so the check after the load reads it by its
  // length.
  std::memcpy(from.look.type.name, "ABCDEFGHIJKLMNOP", KX_TYPE_NAME_LENGTH);
  // The fourth distance is 700 and not 300, because reading turns 300 into 450.
  from.plot.labelDistances = {10, 20, 30, 700};
  from.document.width = 12345.5;
  from.stored.wordTriples[255][2] = 77;
  // Slot 3 is made while the slots below it stay empty, so the file shows whether empty slots are
  // skipped.
  AreaInst& slot = areaSlot(from, static_cast<AreaSlot>(3));
  slot.color = solidColor({1, 2, 3}, 90);
  // Above 32767, so it comes back only if the word is treated as unsigned.
  slot.color.shadeState = 65534;
  slot.pattern = -7;
  slot.bevel = {.lightAngle = 10, .intensity = 20, .depth = 30, .kind = KX_BEVEL_SPHERE};
  slot.shadow.offsetX = -4;
  slot.shadow.storedPercent = 9;
  from.look.areaSlotCount = 4;
  FontInst& legend = from.look.fonts.legendFont;
  setFaceName(legend, "Courier New");
  setSecondFaceName(legend, "Symbol");
  // A font finds its master entry by the name together with these bytes. The entries made below
  // have zeros there, so the font needs zeros too, or it would add entries of its own.
  legend.family = legend.charSet = legend.secondFace.family = legend.secondFace.charSet = 0;
  legend.size = -333;
  legend.orientation = KX_TEXT_TURNED_90;
  legend.fancyBox = {KX_OUTLINE_ROUNDED, KX_FRAME_DOUBLE};
  legend.background.color.red = 4242;
  legend.border.width = 17;
  AxisRecord& y3 = from.look.axisY3;
  y3.wFlags = kShowAxisLine | kShowMinorGrid;
  y3.userStep = 2.5;
  y3.bandStart = 60;
  y3.gridAtMax = 0;
  y3.fractionalSteps = 0;
  y3.labelFit = {.autofit = 1, .bottom = 2, .top = 3, .left = 4, .right = 5};
  y3.baseLine.show = 1;
  y3.baseLine.style = GridStyle::outerTicks;
  std::memcpy(y3.name, "y3abcd", 6);

  FontMasterRec master;
  // Courier New becomes entry 0 and Symbol entry 1; these are the numbers expected in the font
  // after the load.
  const FontNameInfo faces[] = {{"Courier New"}, {"Symbol"}};
  for (const FontNameInfo& face : faces) AddFontToFontMaster(&master, &face);

  const HeldRamFile file(AllocRamFile(1));
  {
    IOStream stream;
    ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
    RecordWriter writer(&stream, false);
    Context context{.graph = from, .fontMaster = &master};
    // Records of the graph as a whole are looked up by tag. The looks after them are written by
    // subject, which gives a whole run of records for one place.
    for (const int16_t tag : {1003, 1045, 2001, 2002, 2006, 2240})
      ASSERT_EQ(writeRecord(writer, context, *findRecord(tag), &from), E00_OK) << tag;
    ASSERT_EQ(writeSubject(writer, context, *findSubject(2007, Family::area), {}), E00_OK);
    ASSERT_EQ(writeSubject(writer, context, *findSubject(2020, Family::font), {}), E00_OK);
    ASSERT_EQ(writeSubject(writer, context, *findSubject(4035, Family::axis), {}), E00_OK);
    ASSERT_EQ(writer.empty(kEndTag), E00_OK);
    IOclose(&stream);
  }

  // Only slot 3 holds a look; the font's box area and line go under the subjects derived from 2020.
  const auto written = keys(file.get());
  // A superset is enough, since colour, shadow and other records stand between these. Subject 2020
  // gives 12021 for the box area and 12121 for the box line, so a reader can tell them from the
  // font's own records.
  EXPECT_THAT(written,
              testing::IsSupersetOf({std::pair{9004, 2007}, std::pair{9017, 2020}, std::pair{9004, 12021},
                                     std::pair{9003, 12121}, std::pair{6086, 4035}, std::pair{6087, 4035},
                                     std::pair{1039, 4035}, std::pair{6011, 4035}}));
  // One area record for a slot count of 4: a slot without a look costs no record.
  EXPECT_EQ(std::count(written.begin(), written.end(), std::pair{9004, 2007}), 1);
  EXPECT_EQ(written.back().first, kEndTag);

  const GraphHandle target(AllocGraphPtr());
  Graph& to = *target;
  ASSERT_EQ(load(to, file.get()), E00_OK);
  EXPECT_EQ(to.look.type.nGraphType, 9);
  EXPECT_EQ(std::string_view(to.look.type.name, KX_TYPE_NAME_LENGTH), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(to.plot.labelDistances.bottom, 700);
  EXPECT_EQ(to.plot.labelDistances.left, 10);
  EXPECT_EQ(to.document.width, 12345.5);
  EXPECT_EQ(to.stored.wordTriples[255][2], 77);
  EXPECT_EQ(to.look.areaSlotCount, 4);

  const AreaInst* loaded = findAreaSlot(to.look, static_cast<AreaSlot>(3));
  ASSERT_NE(loaded, nullptr);
  // Reading index 3 must not make looks for the slots below it.
  EXPECT_EQ(findAreaSlot(to.look, static_cast<AreaSlot>(2)), nullptr);
  EXPECT_EQ(loaded->color.red, 1);
  EXPECT_EQ(loaded->color.green, 2);
  EXPECT_EQ(loaded->color.blue, 3);
  EXPECT_EQ(loaded->color.opacity, 90);
  EXPECT_EQ(loaded->color.shadeState, 65534);
  EXPECT_EQ(loaded->pattern, -7);
  EXPECT_EQ(loaded->bevel.kind, uint32_t{KX_BEVEL_SPHERE});
  EXPECT_EQ(loaded->bevel.depth, 30);
  EXPECT_EQ(loaded->shadow.offsetX, -4);
  EXPECT_EQ(loaded->shadow.storedPercent, 9);

  // The faces wait as master indexes for the fix-up after the load.
  const FontInst& font = to.look.fonts.legendFont;
  EXPECT_EQ(font.faceName, nullptr);
  EXPECT_EQ(font.family, 0);
  EXPECT_EQ(font.secondFace.family, 1);
  EXPECT_EQ(font.size, -333);
  EXPECT_EQ(font.orientation, KX_TEXT_TURNED_90);
  EXPECT_EQ(font.fancyBox.style, KX_FRAME_DOUBLE);
  EXPECT_EQ(font.background.color.red, 4242);
  EXPECT_EQ(font.border.width, 17);

  const AxisRecord& axis = to.look.axisY3;
  EXPECT_EQ(axis.wFlags, kShowAxisLine | kShowMinorGrid);
  EXPECT_EQ(axis.userStep, 2.5);
  EXPECT_EQ(axis.bandStart, 60);
  EXPECT_EQ(axis.gridAtMax, 0);
  EXPECT_EQ(axis.fractionalSteps, 0);  // 6087 comes after 6086, which sets it.
  EXPECT_EQ(axis.labelFit.right, 5);
  EXPECT_EQ(axis.labelFit.bottom, 2);
  EXPECT_EQ(axis.baseLine.style, GridStyle::outerTicks);
  EXPECT_STREQ(axis.name, "y3abc");  // Cut to leave room for its NUL.
}

// Gives every element of a field a value of its own, as it lies in its place.
void plant(const Field& field, void* place, int seed) {
  // The value is seed * 3 + k + 1, so seed 2 gives 7, 8, 9 and so on. Neighbouring elements
  // differ, and so do the starts of neighbouring fields, so a field that came back from the wrong
  // place in the record would show.
  auto* at = static_cast<uint8_t*>(field.place(place));
  for (int k = 0; k < field.count; ++k) {
    const int value = seed * 3 + k + 1;
    switch (field.wire) {
      case Wire::f64: {
        const double real = value + 0.25;
        std::memcpy(at + 8 * k, &real, 8);
        break;
      }
      case Wire::text:
      // The last element of a text is a NUL, because reading may cut a full text to make room for
      // one and the bytes would then differ. The others are letters: value 7 gives 'h'.
      case Wire::byteText: at[k] = k + 1 < field.count ? static_cast<uint8_t>('a' + (value % 26)) : 0; break;
      case Wire::bytes: at[k] = static_cast<uint8_t>(value); break;
      default:
        if (field.width == 4) {
          // Only an i32 field gets numbers beyond 16 bits: 7 becomes 490007. Other fields of four
          // bytes get small negative numbers, which still fit a signed word if the file carries
          // one.
          const int32_t wide = field.wire == Wire::i32 ? value * 70001 : -value;
          std::memcpy(at + 4 * k, &wide, 4);
        } else {
          // Odd values stay positive and even ones turn negative, 7 and -8 for instance, so both
          // signs occur in a field of several words.
          const auto narrow = static_cast<int16_t>(value % 2 ? value : -value);
          std::memcpy(at + 2 * k, &narrow, 2);
        }
    }
  }
}

// The bytes that a field takes up in memory, which is what the comparison needs. Text fields are
// sized by their count alone; the others multiply it by the width of an element.
size_t placeSize(const Field& field) {
  return field.wire == Wire::text || field.wire == Wire::byteText ? field.count : field.count * field.width;
}

// The subject under which a row's fields are tried: the first of its family that the row takes.
const SubjectRow* subjectFor(const RecordRow& row) {
  // A row that names a subject of its own is looked up by that one; the search serves the rest.
  // The answer is null when the row takes no subject of its family, and callers have to expect
  // that.
  if (row.subjectAs) return findSubject(row.subjectAs, row.family);
  for (const SubjectRow& subject : subjectRows())
    if (subject.subject && subject.family == row.family && (!row.takes || row.takes(subject.subject)))
      return &subject;
  return nullptr;
}

// Rows whose place the record table finds by itself; colours, shadows and effects go through a chain.
bool plantable(const RecordRow& row) {
  return !row.hook && row.family != Family::colour && row.family != Family::shadow &&
         row.family != Family::effectBlock && row.family != Family::effectEntry;
}

TEST_F(RecordTable, EveryFieldThatTheTableReachesComesBackAsItWas) {
  const GraphHandle source(AllocGraphPtr());
  const GraphHandle target(AllocGraphPtr());
  ASSERT_EQ(AllocFontMasters(source.get()), E00_OK);
  ASSERT_EQ(AllocFontMasters(target.get()), E00_OK);
  // Finds a row's place in the same way in both graphs, so the comparison at the end looks at
  // matching addresses. Subjects are tried at index 0.
  const auto placeIn = [](Graph& graph, const RecordRow& row) -> void* {
    if (row.family == Family::graph) return &graph;
    const SubjectRow* subject = subjectFor(row);
    return subject ? subject->locate(graph, 0, true) : nullptr;
  };
  const HeldRamFile file(AllocRamFile(1));
  {
    Writing writing(file.get());
    Context context{.graph = *source};
    int seed = 0;
    for (const RecordRow& row : recordRows()) {
      if (!plantable(row)) continue;
      // Planting comes right before writing, row by row. When two rows reach the same field, the
      // later one overwrites it in the source and its record is also the later one in the file, so
      // both end with the same value.
      void* place = placeIn(*source, row);
      ASSERT_NE(place, nullptr) << row.tag;
      // A field without a place has nothing in the graph to fill or to compare.
      for (const Field& field : row.fields)
        if (field.place) plant(field, place, ++seed);
      // subjectFor() cannot be null here, because the place found through it was checked above.
      const int16_t subject = row.family == Family::graph ? 0 : subjectFor(row)->subject;
      ASSERT_EQ(writeRecord(writing.writer, context, row, place, subject, 0), E00_OK) << row.tag;
    }
    ASSERT_EQ(writing.writer.empty(kEndTag), E00_OK);
  }
  ASSERT_EQ(load(*target, file.get()), E00_OK);
  int compared = 0;
  for (const RecordRow& row : recordRows()) {
    // Rows with a step after the read are written but not compared, since that step may change
    // what the record stored.
    if (!plantable(row) || row.afterRead) continue;
    for (const Field& field : row.fields) {
      if (!field.place) continue;
      ++compared;
      EXPECT_EQ(std::memcmp(field.place(placeIn(*source, row)), field.place(placeIn(*target, row)),
                            placeSize(field)),
                0)
          << row.tag;
    }
  }
  // A floor, so the test cannot pass by comparing next to nothing when the conditions above let
  // too few rows through.
  EXPECT_GT(compared, 200);
}

// Puts complete records one after the other. Nothing is added between them or at the end, so a
// caller that wants an end record includes it.
Bytes joined(std::initializer_list<Bytes> records) {
  Bytes all;
  for (const Bytes& r : records) all.insert(all.end(), r.begin(), r.end());
  return all;
}

// The records to load into an untouched graph and a closure that checks its fields afterwards. The
// name appears in failure messages.
struct ReadCase {
  const char* name;
  Bytes records;
  std::function<void(const Graph&)> check;
};

TEST_F(RecordTable, ReadingAppliesTheRulesOfEachRecord) {
  // Index first and subject second, the order in which keyed payloads begin.
  const auto keyed = [](int index, int subject) { return Payload{}.word(index).word(subject); };
  const std::vector<ReadCase> cases = {
      {"type index outside the table", record(2001, Payload{}.word(80)),
       [](const Graph& g) { EXPECT_EQ(g.look.type.nGraphType, 65535); }},
      {"slot count above 44", record(2006, Payload{}.word(60)),
       [](const Graph& g) { EXPECT_EQ(g.look.areaSlotCount, 44); }},
      {"fourth label distance of 300", record(2240, Payload{}.dword(1).dword(2).dword(3).dword(300)),
       [](const Graph& g) { EXPECT_EQ(g.plot.labelDistances.bottom, 450); }},
      {"1053 of another size", record(1053, Payload{}.dword(1)),
       [](const Graph& g) { EXPECT_EQ(g.riserOptions.stackConnectors, 0); }},
      {"9001 after 9020 is opaque",
       [&] {
         // Writers put 9020 after 9001. Here the order is turned round, and the opacity of 7 must
         // give way, because a plain colour record makes the colour opaque again.
         Bytes b = record(9020, keyed(0, 1017).word(7));
         const Bytes c = record(9001, keyed(0, 1017).word(0).word(65535).word(0).word(5).word(6).word(7));
         b.insert(b.end(), c.begin(), c.end());
         return b;
       }(),
       [](const Graph& g) {
         EXPECT_EQ(g.anodeMaster.defaultArea.color.opacity, KX_OPAQUE_ALPHA);
         // The last three words of 9001 are red, green and blue, here 5, 6 and 7.
         EXPECT_EQ(g.anodeMaster.defaultArea.color.blue, 7);
       }},
      {"9004 clears the bevel", record(9004, keyed(0, 14331).word(3).word(1).word(2).word(3)),
       [](const Graph& g) {
         // The words after the pattern, 1, 2 and 3, must not turn into a bevel; that travels in a
         // 9051 record.
         EXPECT_EQ(g.userAreas[0].area.pattern, 3);
         EXPECT_EQ(g.userAreas[0].area.bevel.kind, 0u);
       }},
      {"9051 sign-extends the bevel kind", record(9051, keyed(9, 14331).word(1).word(2).word(3).word(65535)),
       [](const Graph& g) { EXPECT_EQ(g.userAreas[9].area.bevel.kind, UINT32_MAX); }},
      {"user area 10 does not exist", record(9004, keyed(10, 14331).word(3).word(0).word(0).word(0)),
       [](const Graph& g) {
         // The record for index 10 is passed over with success. It must not be clamped onto the
         // last area either, so all of them are checked.
         for (const UserArea& a : g.userAreas) EXPECT_EQ(a.area.pattern, 0);
       }},
      {"negative series index", record(9003, keyed(-1, 2133).word(9).word(0).word(0).word(0)),
       [](const Graph& g) { EXPECT_TRUE(g.look.series.lines.empty()); }},
      {"series lines grow to the index", record(9003, keyed(4, 2133).word(9).word(1).word(0).word(0)),
       [](const Graph& g) {
         // Index 4 makes the list five long, but only the entry that was read holds a line; the
         // place before it is still null.
         ASSERT_EQ(g.look.series.lines.size(), 5u);
         EXPECT_EQ(g.look.series.lines[4]->width, 9);
         // The record carries no glow, so a line made by reading has to start with the default
         // one.
         EXPECT_EQ(g.look.series.lines[4]->glow.size, kDefaultGlow.size);
         EXPECT_EQ(g.look.series.lines[3], nullptr);
       }},
      {"quality index 7 names the last block", record(9003, keyed(7, 3051).word(12).word(0).word(0).word(0)),
       [](const Graph& g) { EXPECT_EQ(g.axisQuality[kQualityAxisCount - 1].labelFont.border.width, 12); }},
      {"colours follow the area or line record of the same key",
       [&] {
         // An area and a line can share one key, and a colour record does not say which of them it
         // means. It goes to the look record read last: red 1 after 9004 to the area, red 4 after
         // 9003 to the line.
         Bytes b;
         for (const Bytes& r :
              {record(9004, keyed(1, 12134).word(2).word(0).word(0).word(0)),
               record(9001, keyed(1, 12134).word(0).word(0).word(0).word(1).word(2).word(3)),
               record(9003, keyed(1, 12134).word(7).word(0).word(0).word(0)),
               record(9001, keyed(1, 12134).word(0).word(0).word(0).word(4).word(5).word(6))})
           b.insert(b.end(), r.begin(), r.end());
         return b;
       }(),
       [](const Graph& g) {
         EXPECT_EQ(g.extraLooks[1].area.color.red, 1);
         EXPECT_EQ(g.extraLooks[1].area.pattern, 2);
         EXPECT_EQ(g.extraLooks[1].line.color.red, 4);
         EXPECT_EQ(g.extraLooks[1].line.width, 7);
       }},
      {"highlights grow to the list's limit, and level fonts to any index",
       [&] {
         // Index 32767 comes first and 32766 second. The list must end at its limit, and the
         // second record must still find its entry.
         Bytes b = record(9004, keyed(32767, 3034).word(5).word(0).word(0).word(0));
         const Bytes a = record(9004, keyed(32766, 3034).word(6).word(0).word(0).word(0));
         b.insert(b.end(), a.begin(), a.end());
         Payload font = keyed(32767, 1050);
         for (int i = 0; i < 13; ++i) font.word(i);
         const Bytes c = record(9005, font);
         b.insert(b.end(), c.begin(), c.end());
         return b;
       }(),
       [](const Graph& g) {
         ASSERT_EQ(g.dataLook.vaHighLight.count(), HighlightList::kMaxCount);
         EXPECT_EQ(const_cast<Graph&>(g).dataLook.vaHighLight.find(32766)->pArea->pattern, 6);
         // The level fonts have no such limit: index 32767 gives 32768 of them.
         EXPECT_EQ(g.levelAxis.fonts.size(), 32768u);
       }},
      {"colour scheme entry",
       record(9001, keyed(3, 12150).word(0).word(0).word(0).word(11).word(12).word(13)),
       [](const Graph& g) { EXPECT_EQ(g.aColorScheme[3].green, 12); }},
      {"old shadow", record(9002, keyed(0, 2015).word(5).word(6).word(1).word(2).word(3)),
       [](const Graph& g) {
         // The record holds five words, two offsets and a colour. The effect size of 500 is not
         // among them, so the reading supplies it.
         EXPECT_EQ(g.look.fonts.titleFont.shadow.offsetY, 6);
         EXPECT_EQ(g.look.fonts.titleFont.shadow.effectSize, 500);
       }},
      {"data-line shadow whatever the index",
       record(9023, keyed(321, 2236).word(1).word(2).word(3).word(4).word(5).word(6).word(7).word(8).word(9)),
       [](const Graph& g) { EXPECT_EQ(g.riserOptions.seriesShadow.storedPercent, 9); }},
      {"9021 keeps the words it does not carry",
       record(9021, keyed(0, 2016)
                        .word(4)
                        .word(66)
                        .word(1)
                        .word(5)
                        .word(6)
                        .word(7)
                        .word(8)
                        .word(9)
                        .word(10)
                        .word(11)
                        .word(12)
                        .word(3)),
       [](const Graph& g) {
         // Twelve words follow the key: the first is the master index 4, the second 66 and the
         // last the second face's index 3. The size is not carried and must keep the value of a
         // fresh graph.
         const FontInst& f = g.look.fonts.subtitleFont;
         EXPECT_EQ(f.storedA6, 66);
         EXPECT_EQ(f.family, 4);  // The master index, not the file's A11.
         EXPECT_EQ(f.charSet, 6);
         EXPECT_EQ(f.fancyBox.style, 12);
         EXPECT_EQ(f.secondFace.family, 3);
         const GraphHandle fresh(AllocGraphPtr());
         EXPECT_EQ(f.size, fresh->look.fonts.subtitleFont.size);
       }},
      {"display mode 2 of an old axis record",
       [&] {
         // The word after the key is the display mode. Among the numbers behind it there is a
         // single 1, yet both bDescending and fractionalSteps must come out as 1, so at least one
         // of them is set by the reading and not carried.
         Payload p = keyed(0, 2061).word(2);
         for (int i = 0; i < 6; ++i) p.word(0);
         p.real(0).real(0).real(0).word(0).word(0).word(1).real(0).real(0).word(0).word(0).word(0);
         p.real(0).real(0).word(0).word(0).word(0).word(0).word(0).text("q", 6);
         for (int i = 0; i < 6; ++i) p.word(0);
         return record(6000, p);
       }(),
       [](const Graph& g) {
         EXPECT_EQ(g.look.axisY1.wFlags, kShowWholeAxis & ~kShowAxisLabels);
         EXPECT_EQ(g.look.axisY1.bDescending, 1);
         EXPECT_EQ(g.look.axisY1.fractionalSteps, 1);
         EXPECT_STREQ(g.look.axisY1.name, "q");
       }},
      {"9006 moves the legend box alone", record(9006, keyed(3, 2033).word(1).word(2).word(3).word(4)),
       [](const Graph& g) {
         // The key's index of 3 plays no part for this subject, which has a single place. The four
         // words are left, top, right and bottom in that order.
         const GraphHandle fresh(AllocGraphPtr());
         EXPECT_EQ(g.look.legend.boxLegend.right, 3);
         EXPECT_EQ(g.look.boxPlotFrame.left, fresh->look.boxPlotFrame.left);
       }},
      {"9006 of an unknown subject", record(9006, keyed(0, 2999).word(1).word(2).word(3).word(4)),
       [](const Graph& g) {
         // A subject that the table does not know makes the reader pass over the record; the load
         // still succeeds and the legend box keeps its default.
         const GraphHandle fresh(AllocGraphPtr());
         EXPECT_EQ(g.look.legend.boxLegend.right, fresh->look.legend.boxLegend.right);
       }},
      {"6011 of the second value axis's major grid", record(6011, keyed(0, 2150).word(1).word(4)),
       [](const Graph& g) {
         // The subject picks one grid of one axis, so the same grid of the first value axis has to
         // stay off.
         EXPECT_EQ(g.look.axisY2.major.show, 1);
         EXPECT_EQ(g.look.axisY2.major.style, GridStyle::outerTicks);
         EXPECT_EQ(g.look.axisY1.major.show, 0);
       }},
      {"6011 with subject 0 names nothing", record(6011, keyed(0, 0).word(1).word(4)),
       [](const Graph& g) { EXPECT_EQ(g.look.axisY3.super.show, 0); }},
      {"6048 sets the legend frame", record(6048, keyed(0, 2186).word(2).word(5)),
       [](const Graph& g) { EXPECT_EQ(g.legend.frame.style, KX_FRAME_SUNKEN); }},
      {"6060 refuses the third pane", record(6060, keyed(0, 4035).dword(5)),
       [](const Graph& g) { EXPECT_EQ(g.look.axisY3.wFlags, kShowWholeAxis); }},
      {"a stored data item at the highest index costs one item",
       joined({record(9006, keyed(32767, 3042).word(1).word(2).word(3).word(4)),
               record(9006, keyed(40, 3042).word(5).word(6).word(7).word(8)),
               record(9006, keyed(-1, 3042).word(9).word(9).word(9).word(9))}),
       [](const Graph& g) {
         // The count is one more than the highest index, 32768, but only the two items that were
         // read exist. A place that no record filled answers null, and the record with index -1 is
         // refused.
         const StoredDataItems& items = g.dataLook.storedItems;
         EXPECT_EQ(items.count(), 32768);
         ASSERT_NE(items.kept(32767), nullptr);
         EXPECT_EQ(items.kept(32767)->box.right, 3);
         ASSERT_NE(items.kept(40), nullptr);
         EXPECT_EQ(items.kept(40)->box.left, 5);
         EXPECT_EQ(items.kept(0), nullptr);
         EXPECT_EQ(items.kept(-1), nullptr);
       }},
  };
  // A fresh graph for each case keeps the defaults known and stops one case from leaning on
  // another.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GraphHandle graph(AllocGraphPtr());
    Bytes bytes = c.records;
    // The cases hold only the records of interest; the end record is added here.
    const Bytes end = record(kEndTag, {});
    bytes.insert(bytes.end(), end.begin(), end.end());
    // A record that is refused or unknown is no error: the load answers E00_OK in all these cases.
    EXPECT_EQ(loadBytes(*graph, bytes), E00_OK);
    c.check(*graph);
  }
}

// Takes the payload by value and gives it back, so a key made on the spot can be followed by a
// plain list of words.
Payload words(Payload payload, std::initializer_list<int> values) {
  for (const int v : values) payload.word(v);
  return payload;
}

// Like ReadCase, with a load mask added for records that are read in one kind of load and not in
// another.
struct LookCase {
  const char* name;
  Bytes records;
  std::function<void(const Graph&)> check;
  int32_t mask = kMaskWhole;
};

TEST_F(RecordTable, LookRecordsFollowTheRulesOfTheirRegions) {
  const auto keyed = [](int index, int subject) { return Payload{}.word(index).word(subject); };
  // The pie look's 24 words, its others label and threshold, and the words after them.
  const auto pieLook = [&](int first, std::initializer_list<int> tail) {
    // Word i gets first + i, so one expected number tells both the record and the position it came
    // from: 53 is the last of the 24 words of the record that starts at 30.
    Payload p = keyed(0, 2070);
    for (int i = 0; i < 24; ++i) p.word(first + i);
    p.text("rest", KX_TEXT_SIZE).real(2.5);
    for (const int v : tail) p.word(v);
    return p;
  };
  const std::vector<LookCase>
      cases =
          {
              {"2247 replaces the index of a block-riser type",
               joined({record(2001, Payload{}.word(4)), record(2002, Payload{}.text("3D.Cube", 16)),
                       record(2247, Payload{}.word(9))}),
               [](const Graph& g) {
                 // For this type the index in 2247 replaces the one from 2001, while the name
                 // stays as 2002 gave it.
                 EXPECT_EQ(g.look.type.nGraphType, 9);
                 EXPECT_STREQ(g.look.type.name, "3D.Cube");
               }},
              {"2247 leaves any other type",
               joined({record(2001, Payload{}.word(18)), record(2247, Payload{}.word(9))}),
               [](const Graph& g) { EXPECT_EQ(g.look.type.nGraphType, 18); }},
              {"2247 outside the type table",
               joined({record(2001, Payload{}.word(0)), record(2247, Payload{}.word(200))}),
               [](const Graph& g) { EXPECT_EQ(g.look.type.nGraphType, 65535); }},
              {"a data-look position and the exchange switch",
               joined({record(3012, Payload{}.word(7)), record(3013, Payload{}.word(8)),
                       record(3022, Payload{}.word(1))}),
               [](const Graph& g) {
                 // The two halves of one cell arrive in separate records, 7 from 3012 and 8 from
                 // 3013. A cell that no record names keeps its default.
                 EXPECT_EQ(g.dataLook.location.groupsTitle, (Cell{7, 8}));
                 EXPECT_EQ(g.dataLook.seriesInColumns, 1);
                 EXPECT_EQ(g.dataLook.location.title, (Cell{1, 1}));
               }},
              {"19001 is passed over by its size",
               joined({record(19001, Payload{}.dword(1).dword(2).dword(3)),
                       record(14063, Payload{}.dword(1031))}),
               [](const Graph& g) { EXPECT_EQ(g.document.locale, 1031); }},
              {"6029 fills the background layer's words, and refuses 3 and -1",
               joined({record(6029, words(keyed(2, 1029), {4, 5, 6})),
                       record(6029, words(keyed(3, 1029), {7, 7, 7})),
                       record(6029, words(keyed(-1, 1029), {8, 8, 8}))}),
               [](const Graph& g) {
                 // Indexes 3 and -1 are refused and not clamped: the 6 in layer 2 was not
                 // overwritten by a 7, and layer 0 took no 8.
                 EXPECT_EQ(g.stored.layerWords[2][2], 6);
                 EXPECT_EQ(g.stored.layerWords[0][0], 0);
                 EXPECT_EQ(g.stored.layerWords[1][0], 0);
               }},
              {"6082 keeps the colour-by mode", record(6082, words(keyed(0, 2127), {9, 1, 2, 3, 4, 5, 6})),
               [](const Graph& g) {
                 // The seven words are the level count and two colours. The mode is not among
                 // them, so it stays at its default.
                 EXPECT_EQ(g.look.colorBy.wColorByMode, ColorBy::series);
                 EXPECT_EQ(g.look.colorBy.nColorLevels, 9);
                 EXPECT_EQ(g.look.colorBy.rampEnd.blue, 6);
               }},
              {"6046 refuses a light's subject", record(6046, keyed(0, 2167).real(9).real(9)),
               [](const Graph& g) {
                 // The record is passed over, so the number of a fresh graph must still stand here
                 // and not the 9 that the record carried.
                 const GraphHandle fresh(AllocGraphPtr());
                 EXPECT_EQ(g.settings3D.aBlock88[0].values[0], fresh->settings3D.aBlock88[0].values[0]);
               }},
              {"the last pie record decides the total's source",
               joined({record(6079, words(keyed(0, 2070), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})),
                       record(14056, pieLook(20, {0})), record(14333, pieLook(30, {0, 1}))}),
               [](const Graph& g) {
                 // Only 14333 has the extra last word for the total's source. It is read last
                 // here, so its 1 stands together with its words from 30 on.
                 EXPECT_EQ(g.look.pie.bTotalIsFirstValue, 1);
                 EXPECT_EQ(g.look.pie.nPieTilt, 30);
                 EXPECT_EQ(g.look.pie.bOthersDetail, 53);
                 EXPECT_STREQ(g.look.pie.szOthersLabel, "rest");
                 EXPECT_EQ(g.look.pie.fOthersThreshold, 2.5);
               }},
              {"without 14333 the total is the sum",
               joined({record(14333, pieLook(30, {0, 1})), record(14056, pieLook(20, {0}))}),
               [](const Graph& g) {
                 // With the order turned round, the record 14056 has no word for the total's
                 // source, and reading it puts the field back to 0 instead of leaving the 1 from
                 // 14333.
                 EXPECT_EQ(g.look.pie.bTotalIsFirstValue, 0);
                 EXPECT_EQ(g.look.pie.nPieTilt, 20);
               }},
              {"6080 leaves the grid columns",
               record(6080, words(keyed(0, 2070), {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13})),
               [](const Graph& g) {
                 // The record is one word shorter than 6079 because the column count is not in it:
                 // after 1, 2 and 3 the next word, 5, belongs to the field behind the columns.
                 EXPECT_EQ(g.look.pie.nPiesPerRow, 0);
                 EXPECT_EQ(g.look.pie.wPieReserved1, 5);
                 EXPECT_EQ(g.look.pie.nBreakoutSlice, 13);
               }},
              {"6023 is not read by a look", record(6023, words(keyed(0, 3003), {5, 3, 9, 7})),
               [](const Graph& g) {
                 // Under this mask the record is stepped over, so the default cell stands.
                 EXPECT_EQ(g.dataLook.location.dataFirst, (Cell{4, 4}));
               },
               kMaskLook},
              {"6023 is read under 2048", record(6023, words(keyed(0, 3003), {5, 3, 9, 7})),
               [](const Graph& g) {
                 // The four words are read as two cells, the first and the last one with data: 5,
                 // 3 and 9, 7.
                 EXPECT_EQ(g.dataLook.location.dataFirst, (Cell{5, 3}));
                 EXPECT_EQ(g.dataLook.location.dataLast, (Cell{9, 7}));
               },
               kMaskFirstData},
              {"stock labels go word 0, 3, 1, 2, then the text",
               record(6068, words(keyed(0, 2082), {1, 2, 3, 4, 5, 1, 2, 3})
                                .word(1)
                                .word(10)
                                .word(11)
                                .word(2)
                                .text("A", 64)
                                .word(0)
                                .word(0)
                                .word(0)
                                .word(3)
                                .text("B", 64)
                                .word(1)
                                .word(20)
                                .word(21)
                                .word(4)
                                .text("C", 64)),
               [](const Graph& g) {
                 // Eight words come first, then three panes of four words and a text of 64 bytes.
                 // Within a pane the words are shown, the two stored ones and the style, so 1, 20,
                 // 21, 4 and C fill the third pane.
                 const StockPane& p = g.look.stock.panes[2];
                 EXPECT_EQ(p.shown, 1);
                 EXPECT_EQ(p.stored[0], 20);
                 EXPECT_EQ(p.stored[1], 21);
                 EXPECT_EQ(p.style, StockPaneStyle::markers);
                 EXPECT_STREQ(p.name, "C");
                 EXPECT_EQ(g.look.stock.subType, StockStyle{3});
               }},
              {"12480 with index 5 is consumed and changes nothing",
               joined({record(12480, keyed(5, 777).word(1).word(2).text("X", 64)),
                       record(12480, keyed(1, 0).word(1).word(2).text("Y", 64)),
                       record(14063, Payload{}.dword(7))}),
               [](const Graph& g) {
                 // Index 5 names no pane, so its record changes nothing, while index 1 is filled
                 // even with subject 0. The locale read afterwards shows that the refused payload
                 // was consumed to its last byte.
                 EXPECT_EQ(g.look.stock.panes[0].shown, 0);
                 EXPECT_EQ(g.look.stock.panes[1].style, StockPaneStyle::area);
                 EXPECT_STREQ(g.look.stock.panes[1].name, "Y");
                 EXPECT_EQ(g.document.locale, 7);
               }},
              {"9007 fills a wash band and refuses 3",
               joined({record(9007, words(keyed(1, 1002), {9, 8})),
                       record(9007, words(keyed(3, 1002), {7, 7}))}),
               [](const Graph& g) {
                 // Band 2 still has its default of 44, so the record for index 3 was refused and
                 // not moved to the last band.
                 EXPECT_EQ(g.stored.washBands[1][0], 9);
                 EXPECT_EQ(g.stored.washBands[2][0], 44);
               }},
              {"6045 fills the ninth rule of the table", record(6045, words(keyed(0, 4020), {0, 33})),
               [](const Graph& g) {
                 // The subject picks the rule. The first word switches it off and the second is
                 // kept as it is; the rule after it stays on.
                 EXPECT_EQ(g.tableLook.borders[8].on, 0);
                 EXPECT_EQ(g.tableLook.borders[8].stored, 33);
                 EXPECT_EQ(g.tableLook.borders[9].on, 1);
               }},
              {"riser visualize records grow, and their glow colour follows",
               joined({record(9011, words(keyed(3, 2148), {1, 0, 2, 0, 4, 100, 100, 40})),
                       record(9001, words(keyed(3, 2148), {0, 0, 0, 7, 8, 9}))}),
               [](const Graph& g) {
                 // Index 3 makes four entries, and one that no record filled names no series,
                 // which is -1. The colour record of the same key lands in the glow colour of the
                 // entry just read.
                 ASSERT_EQ(g.vtVisualize.size(), 4u);
                 EXPECT_EQ(g.vtVisualize[3].nGlow, 40);
                 EXPECT_EQ(g.vtVisualize[3].glowColor.green, 8);
                 EXPECT_EQ(g.vtVisualize[0].nSeries, -1);
               }},
              {"12482 fills the text item at its position, and past the last appends one",
               joined({record(12482, words(keyed(0, 12481), {1, 2, 3, 4, 5}).text("first", KX_TEXT_SIZE)),
                       record(12482, words(keyed(7, 12481), {6, 0, 0, 0, 0}).text("seventh", KX_TEXT_SIZE)),
                       record(12482, words(keyed(0, 12481), {9, 0, 0, 0, 0}).text("again", KX_TEXT_SIZE))}),
               [](const Graph& g) {
                 // The second record asks for position 7 while the list has one item, so it
                 // becomes item 1 and no gap is made. The third has position 0 again and replaces
                 // the first text.
                 ASSERT_EQ(g.stored.textItems.size(), 2u);
                 EXPECT_EQ(g.stored.textItems[0].words[0], 9);
                 EXPECT_STREQ(g.stored.textItems[0].text, "again");
                 EXPECT_EQ(g.stored.textItems[1].words[0], 6);
                 EXPECT_STREQ(g.stored.textItems[1].text, "seventh");
               }},
              {"the 3D view's eye, matrix and scatter cube",
               joined({record(6012, keyed(0, 2097).dword(1).dword(2).dword(-512000)),
                       record(6012, keyed(0, 2110).dword(4).dword(5).dword(6)),
                       record(6013,
                              [&] {
                                // The reals run from 0 to 11 row by row, three to a row, so the
                                // cell in row 3 and column 1 must be 3 * 3 + 1 = 10.
                                Payload p = keyed(0, 2098);
                                for (int i = 0; i < 12; ++i) p.real(i);
                                return p;
                              }()),
                       record(6016, words(keyed(0, 2110), {1, 0, 1, 1, 3, 0, 9}))}),
               [](const Graph& g) {
                 // Both points come in a 6012 record, and only the subject tells the eye from the
                 // scatter cube. The depth of -512000 needs more than 16 bits.
                 EXPECT_EQ(g.look.view3D.ptEye.z, -512000);
                 EXPECT_EQ(g.look.scatter3D.szScatterCube.y, 5);
                 EXPECT_EQ(g.look.view3D.mView[3][1], 10.0);
                 EXPECT_EQ(g.look.scatter3D.nCommonShape3D, 3);
                 EXPECT_EQ(g.look.scatter3D.stored, 9);
               }},
              {"6015 fills the last label look and refuses 8 and -1",
               joined(
                   {record(6015, words(keyed(7, 2107), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})),
                    record(6015, words(keyed(8, 2107), {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9})),
                    record(6015, words(keyed(-1, 2107), {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}))}),
               [](const Graph& g) {
                 // The 4 and the 14 are the fourth and the fourteenth word of the record for index
                 // 7. The refused records hold only nines, and a change in look 0 or 6 would show
                 // that one of them had landed there.
                 const GraphHandle fresh(AllocGraphPtr());
                 EXPECT_EQ(g.look.aWallLabel[7].nOffset, 4);
                 EXPECT_EQ(g.look.aWallLabel[7].nFittedSize, 14);
                 EXPECT_EQ(g.look.aWallLabel[0].nOffset, fresh->look.aWallLabel[0].nOffset);
                 EXPECT_EQ(g.look.aWallLabel[6].nOffset, fresh->look.aWallLabel[6].nOffset);
               }},
              {"an effect block has one to six layers",
               joined({record(10000, words(keyed(0, 1017), {1, 40})),
                       record(10000, words(keyed(0, 1018), {1, -3}))}),
               [](const Graph& g) {
                 // The layer count is brought into its range: 40 becomes the maximum and -3
                 // becomes 1, so loops over the entries stay inside the block.
                 ASSERT_NE(g.anodeMaster.defaultArea.color.effect, nullptr);
                 EXPECT_EQ(g.anodeMaster.defaultArea.color.effect->entryCount, KX_EFFECT_MAX_ENTRIES);
                 ASSERT_NE(g.anodeMaster.defaultLine.color.effect, nullptr);
                 EXPECT_EQ(g.anodeMaster.defaultLine.color.effect->entryCount, 1);
               }},
              {"a plain colour frees the effect block it had",
               joined({record(10000, words(keyed(0, 1017), {1, 1})),
                       record(9001, words(keyed(0, 1017), {0, 0, 0, 1, 2, 3}))}),
               [](const Graph& g) {
                 // A writer puts the block record after the colour record. The other way round,
                 // the colour record makes the colour plain and the block goes with it.
                 EXPECT_EQ(g.anodeMaster.defaultArea.color.kind, KX_COLOR_PLAIN);
                 EXPECT_EQ(g.anodeMaster.defaultArea.color.effect, nullptr);
               }},
              {"boxes, placements and frames of other regions",
               joined({record(9006, words(keyed(0, 2244), {1, 2, 3, 4})),
                       record(1039, words(keyed(0, 4031), {0, 5, 6, 7, 8})),
                       record(6048, words(keyed(0, 3055), {2, 5})),
                       record(6011, words(keyed(0, 2086), {0, 3})),
                       record(9006, words(keyed(4, 3032), {9, 9, 9, 9}))}),
               [](const Graph& g) {
                 // Records of the same shape reach different regions by their subject alone. In a
                 // frame record the outline comes before the style, so 2 is the octagon and 5 the
                 // sunken frame.
                 EXPECT_EQ(g.layout.superFrame.bottom, 4);
                 EXPECT_EQ(g.tableLook.markerLabelFit.right, 8);
                 EXPECT_EQ(g.gauge.cellFrame.style, KX_FRAME_SUNKEN);
                 EXPECT_EQ(g.gauge.cellFrame.outline, KX_OUTLINE_OCTAGON);
                 EXPECT_EQ(g.look.splitLine.show, 0);
                 // Index 4 makes five series records, and the box goes to the last.
                 ASSERT_EQ(g.dataLook.series.size(), 5u);
                 EXPECT_EQ(g.dataLook.series[4].trendLabelBox.top, 9);
               }},
          };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GraphHandle graph(AllocGraphPtr());
    // The end record is added here and the mask comes from the case; a case that names none loads
    // the whole document.
    EXPECT_EQ(loadBytes(*graph, joined({c.records, record(kEndTag, {})}), {}, c.mask), E00_OK);
    c.check(*graph);
  }
}

// The font master of a document counts the entries read, and only those that a document numbered from 0
// resolve; the graph's own face entry is kept apart.
TEST_F(RecordTable, FontMasterEntriesAreCountedAsTheyAreRead) {
  // One master entry: the key, a face name of 32 bytes, two bytes of which the first is the family
  // 34, and a closing word.
  const auto entry = [](int index, int subject, std::string_view face) {
    return record(9008, Payload{}.word(index).word(subject).text(face, 32).raw({34, 1}).word(2));
  };
  const GraphHandle graph(AllocGraphPtr());
  ASSERT_EQ(AllocFontMasters(graph.get()), E00_OK);
  // Longer than the 32 bytes of the field, so 31 characters and a NUL remain.
  const std::string longFace(40, 'x');
  ASSERT_EQ(loadBytes(*graph, joined({entry(0, 1021, "Times"), entry(1, 1021, longFace),
                                      entry(2, 1021, "Sans"), entry(0, 4105, "Own"), entry(0, 1020, "Old"),
                                      record(9009, Payload{}.dword(1).dword(2).text("x", 32).dword(3)),
                                      record(9010, Payload{}.word(0).word(1020).word(1).dword(4)),
                                      record(kEndTag, {})})),
            E00_OK);
  const FontMasterRec* master = graph->document.fontMaster.get();
  // Only the three entries under subject 1021 count. The entries under 4105 and 1020 and the
  // records 9009 and 9010 add none.
  EXPECT_EQ(GetFontMasterCount(master), 3u);
  EXPECT_STREQ(GetFontNameFromIndex(master, 1), std::string(31, 'x').c_str());
  EXPECT_EQ(GetFontInfoFromIndex(master, 2)->family, 34);
  EXPECT_STREQ(graph->stored.faceName.name, "Own");

  // Numbering that starts at 5 makes room for six entries, but the count is 1, for the one that
  // was read. The entry at -1 is refused.
  const GraphHandle sparse(AllocGraphPtr());
  ASSERT_EQ(AllocFontMasters(sparse.get()), E00_OK);
  ASSERT_EQ(loadBytes(*sparse, joined({entry(5, 1021, "Late"), entry(-1, 1021, "Bad"), record(kEndTag, {})})),
            E00_OK);
  EXPECT_EQ(sparse->document.fontMaster->entries.size(), 6u);
  EXPECT_EQ(GetFontMasterCount(sparse->document.fontMaster.get()), 1u);
}

// Annotation looks are found by the annotation's place from the top of the list, for the kinds that have
// them; a partial document reaches only looks that are already there.
TEST_F(RecordTable, AnnotationLooksFollowTheirKinds) {
  const auto keyed = [](int index, int subject) { return Payload{}.word(index).word(subject); };
  // The text annotation is added last and lies on top, so it is position 0 and the head of the
  // list. The rectangle, reached from it through pPrev, is position 1.
  const auto build = [] {
    GraphHandle graph(AllocGraphPtr());
    const Rect box{-1000, 1000, 1000, -1000};
    EXPECT_NE(NewRectAnode(graph.get(), &box, 0), nullptr);
    EXPECT_NE(NewTextAnode(graph.get(), &box, nullptr), nullptr);  // On top: position 0.
    return graph;
  };
  const Bytes records = joined({
      record(9004, words(keyed(1, 1042), {7, 0, 0, 0})),        // the rectangle's fill
      record(9004, words(keyed(1, 1041), {8, 0, 0, 0})),        // a rectangle has no second area
      record(9004, words(keyed(0, 1041), {9, 0, 0, 0})),        // the text's outer frame
      record(9001, words(keyed(0, 1041), {0, 0, 0, 1, 2, 3})),  // goes to that frame
      record(9003, words(keyed(0, 1041), {4, 0, 0, 0})),        // the text's second line
      record(9001, words(keyed(0, 1041), {0, 0, 0, 4, 5, 6})),  // goes to that line
      record(9004, words(keyed(6, 1042), {5, 0, 0, 0})),        // appended at the bottom
      record(kEndTag, {}),
  });
  {
    const GraphHandle graph = build();
    ASSERT_EQ(AllocFontMasters(graph.get()), E00_OK);  // As a load has them: the annotations are indexed.
    ASSERT_EQ(loadBytes(*graph, records), E00_OK);
    const anode* text = graph->anodeMaster.head;
    ASSERT_NE(text, nullptr);
    const anode* rect = text->pPrev;
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->pArea->pattern, 7);
    // The record for the rectangle's second area had nowhere to go, and no such area was made for
    // it.
    EXPECT_EQ(rect->text.pArea2, nullptr);
    ASSERT_NE(text->text.pArea2, nullptr);
    EXPECT_EQ(text->text.pArea2->pattern, 9);
    // The area and the line have the same key here, so the colour follows the look read last: blue
    // 3 goes to the area and 6 to the line.
    EXPECT_EQ(text->text.pArea2->color.blue, 3);
    EXPECT_EQ(text->text.pLine2->color.blue, 6);
    ASSERT_NE(rect->pPrev, nullptr);
    // Index 6 is past both annotations, so one is appended at the bottom, at position 2, and the
    // gap up to 6 is not filled.
    EXPECT_EQ(rect->pPrev->pArea->pattern, 5);
    EXPECT_EQ(rect->pPrev->pPrev, nullptr);
  }
  {
    const GraphHandle graph = build();
    // load() passes this member on as the document's save filter. With a filter set the document
    // counts as partial, and it must not make annotations that the graph lacks.
    filter = KX_SAVE_COLORS;
    ASSERT_EQ(loadBytes(*graph, records), E00_OK);
    filter = 0;
    const anode* text = graph->anodeMaster.head;
    EXPECT_EQ(text->text.pArea2->pattern, 9);  // The text annotation came with its second looks.
    EXPECT_EQ(text->pPrev->pArea->pattern, 7);
    EXPECT_EQ(text->pPrev->pPrev, nullptr);  // Nothing appended.
  }
}

TEST_F(RecordTable, BigEndianWideTextsAreConvertedAndCutInsideTheirField) {
  const GraphHandle graph(AllocGraphPtr());
  Payload name{true};
  // The length is given as 13 so that the view takes in the text behind the NUL, which must not
  // reach the name.
  for (const char16_t unit : std::u16string_view(u"3D.B\u00e4rs\0junk", 13)) name.word(unit);
  for (int i = 13; i < 16; ++i) name.word(0);
  Payload axis{true};
  axis.word(0).word(2062).dword(kShowAxisLabels);
  Bytes bytes = record(2002, name);
  const Bytes second = record(6060, axis);  // Cut short: the record fails its read.
  bytes.insert(bytes.end(), second.begin(), second.end());
  // The payloads are big-endian, so bytes are swapped only on a little-endian host. Version 2.10
  // has texts of 16-bit units until a 1069 record says otherwise.
  const DocumentFormat format{.major = 2, .minor = 10, .swap = IsHostLittleEndian()};
  EXPECT_EQ(loadBytes(*graph, bytes, format), E00_FILE_READ_ERROR);
  // The conversion turns the one unit E4 into the two bytes C3 A4 and stops at the NUL, so seven
  // units give eight bytes.
  EXPECT_STREQ(graph->look.type.name, "3D.B\xc3\xa4rs");
  // The flags were read before the payload ran out, and they stay in the graph although the load
  // answers with an error.
  EXPECT_EQ(graph->look.axisY2.wFlags, uint32_t{kShowAxisLabels});

  // After 1069 the same field is read as bytes, and a name of 16 bytes fills the type name.
  const GraphHandle second_graph(AllocGraphPtr());
  Payload bytesName{true};
  // 19 characters meet a field of 16, so the last three are dropped and no NUL follows.
  bytesName.text("0123456789abcdefXYZ", 16);
  Bytes asBytes = record(1069, Payload{true}.word(1));
  const Bytes typeName = record(2002, bytesName);
  asBytes.insert(asBytes.end(), typeName.begin(), typeName.end());
  // No end record is given here: a file that stops after a whole record loads with success too.
  EXPECT_EQ(loadBytes(*second_graph, asBytes, format), E00_OK);
  EXPECT_EQ(std::string_view(second_graph->look.type.name, 16), "0123456789abcdef");
}

// The pie look's label is a text of 256 bytes, which in a document of UTF-16 texts are 128 units.
TEST_F(RecordTable, TheOthersLabelOfAWideDocumentTakesItsBytesNotItsCharacters) {
  const GraphHandle graph(AllocGraphPtr());
  Payload pie{true};
  pie.word(0).word(2070);
  // Word i holds i + 1, so the last of the 24, bOthersDetail, must come out as 24.
  for (int i = 0; i < 24; ++i) pie.word(i + 1);
  int units = 0;
  for (const char16_t unit : std::u16string_view(u"R\u00e9st")) pie.word(unit), ++units;
  // Fills the field up to 128 units. A reader that took 256 units would swallow the threshold and
  // the word behind it.
  for (; units < KX_TEXT_SIZE / 2; ++units) pie.word(0);
  pie.real(2.5).word(1);
  // The record behind the pie look shows that the reader stopped at the right byte: its 33 is only
  // found if the payload before it was stepped over exactly.
  const Bytes records = joined({record(14056, pie), record(2057, Payload{true}.word(33))});
  const DocumentFormat format{.major = 2, .minor = 10, .swap = IsHostLittleEndian()};
  ASSERT_EQ(loadBytes(*graph, records, format), E00_OK);
  EXPECT_STREQ(graph->look.pie.szOthersLabel, "R\xc3\xa9st");
  EXPECT_EQ(graph->look.pie.fOthersThreshold, 2.5);
  EXPECT_EQ(graph->look.pie.bOthersDetail, 24);
  EXPECT_EQ(graph->look.risers.overlapPercent, 33);
}

TEST_F(RecordTable, TheFirstFailedWriteSticks) {
  const GraphHandle graph(AllocGraphPtr());
  // Declared before the RAM file that writes into it, so it outlives that file. The 64 bytes hold
  // the small record 2000 but not 1003 after it.
  uint8_t buffer[64] = {};
  const HeldRamFile file(CreateRamFile_FixedBuffer(buffer, sizeof buffer));
  Writing writing(file.get());
  RecordWriter& writer = writing.writer;
  Context context{.graph = *graph};
  ASSERT_EQ(writeRecord(writer, context, *findRecord(2000), graph.get()), E00_OK);
  // The position after the last complete record. It must be the same at the end, so a record that
  // does not fit may not move it.
  const uint32_t before = RFseek(file.get(), 0, KX_SEEK_CURRENT);
  EXPECT_EQ(writeRecord(writer, context, *findRecord(1003), graph.get()), E00_FILE_WRITE_ERROR);
  // A small record that would fit is not written after the failure.
  EXPECT_EQ(writeRecord(writer, context, *findRecord(2000), graph.get()), E00_FILE_WRITE_ERROR);
  EXPECT_EQ(writer.empty(kEndTag), E00_FILE_WRITE_ERROR);
  EXPECT_EQ(RFseek(file.get(), 0, KX_SEEK_CURRENT), before);

  // A payload that the size word cannot hold fails with a range error before a byte of it is written.
  const HeldRamFile growing(AllocRamFile(1));
  IOStream open;
  ASSERT_EQ(IOopen(&open, GetRamFileName(growing.get()), 0, KX_IO_WRITE), 0);
  RecordWriter big(&open, false);
  big.begin(6035);
  // One byte more than a payload may have. The size is judged in end(), and the file must still be
  // empty afterwards.
  big.zeros(kMaxPayload + 1);
  EXPECT_EQ(big.end(), E00_RANGE_ERROR);
  // The range error sticks just as the write error did, so even an empty record is refused.
  EXPECT_EQ(big.empty(kEndTag), E00_RANGE_ERROR);
  EXPECT_EQ(RFseek(growing.get(), 0, KX_SEEK_END), 0u);
  IOclose(&open);
}

TEST_F(RecordTable, EffectBlocksTravelEntryByEntryAfterTheirColour) {
  const GraphHandle source(AllocGraphPtr());
  AreaInst& filled = areaSlot(*source, static_cast<AreaSlot>(1));
  // The kind decides whether the block is written; the second area below has a block but a plain
  // kind.
  filled.color.kind = KX_COLOR_EFFECT;
  EffectBlock& block = ensureEffect(filled.color);
  block.headerKind = 1;
  // The three entries cover three ways of storing settings: a gradient, a picture with a short
  // name and a picture with a long one.
  block.entryCount = 3;
  block.entries[0].kind = KX_EFFECT_PRESET_GRADIENT;
  block.entries[0].storedLayerWords[7] = 88;
  block.entries[0].settings.preset.direction = 9;
  block.entries[0].settings.preset.storedLast = 77;
  block.entries[0].settings.words[11] = 55;  // Beyond the eleven words of 10002.
  block.entries[1].kind = KX_EFFECT_PICTURE;
  copyText(block.entries[1].settings.picture.name, "sky.png");
  block.entries[1].settings.picture.mode = 4;
  block.entries[2].kind = KX_EFFECT_LONG_NAME_PICTURE;
  // 304 characters, which must all come back in the long-name form.
  copyText(block.entries[2].settings.longNamePicture.name, std::string(300, 'n') + ".png");
  block.entries[2].settings.longNamePicture.mode = 6;
  // A plain colour that still holds a block writes none.
  AreaInst& plain = areaSlot(*source, static_cast<AreaSlot>(2));
  ensureEffect(plain.color).entries[0].kind = KX_EFFECT_PRESET_GRADIENT;

  const HeldRamFile file(AllocRamFile(1));
  {
    Writing writing(file.get());
    Context context{.graph = *source};
    ASSERT_EQ(writeSubject(writing.writer, context, *findSubject(2007, Family::area), {}), E00_OK);
    ASSERT_EQ(writing.writer.empty(kEndTag), E00_OK);
  }
  std::vector<int> tags;
  for (const auto& [tag, subject] : keys(file.get())) tags.push_back(tag);
  // The first area has 10000 for its block, then 10001 and a settings record for each of the three
  // entries: 10002, 10003 and 14058. Its shadow and bevel follow in 9023 and 9051. The second area
  // shows the same run without the block.
  EXPECT_THAT(tags, testing::ElementsAre(9004, 9001, 9020, 10000, 10001, 10002, 10001, 10003, 10001, 14058,
                                         9023, 9051, 9004, 9001, 9020, 9023, 9051, kEndTag));

  const GraphHandle target(AllocGraphPtr());
  ASSERT_EQ(load(*target, file.get()), E00_OK);
  const AreaInst* loaded = findAreaSlot(target->look, static_cast<AreaSlot>(1));
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(loaded->color.effect, nullptr);
  EXPECT_EQ(loaded->color.kind, KX_COLOR_EFFECT);
  const EffectBlock& got = *loaded->color.effect;
  EXPECT_EQ(got.entryCount, 3);
  EXPECT_EQ(got.entries[0].storedLayerWords[7], 88);
  EXPECT_EQ(got.entries[0].settings.preset.direction, 9);
  EXPECT_EQ(got.entries[0].settings.preset.storedLast, 77);
  // The twelfth word does not travel, so the loaded entry has 0 there.
  EXPECT_EQ(got.entries[0].settings.words[11], 0);
  EXPECT_STREQ(got.entries[1].settings.picture.name, "sky.png");
  EXPECT_EQ(got.entries[1].settings.picture.mode, 4);
  EXPECT_EQ(std::string(got.entries[2].settings.longNamePicture.name), std::string(300, 'n') + ".png");
  EXPECT_EQ(got.entries[2].settings.longNamePicture.mode, 6);
  EXPECT_EQ(findAreaSlot(target->look, static_cast<AreaSlot>(2))->color.effect, nullptr);

  // An entry number outside the block is passed over.
  const GraphHandle refused(AllocGraphPtr());
  // Entries are numbered 0 to 5, and 6 is the first number past them. The refused record must not
  // make a block either.
  Bytes bytes = record(10001, Payload{}.word(0).word(1017).word(6).word(3));
  const Bytes end = record(kEndTag, {});
  bytes.insert(bytes.end(), end.begin(), end.end());
  EXPECT_EQ(loadBytes(*refused, bytes), E00_OK);
  EXPECT_EQ(refused->anodeMaster.defaultArea.color.effect, nullptr);
}

TEST_F(RecordTable, CutAndDamagedDocumentsLoadWithoutHarm) {
  // A document of every row the table reaches by itself, and of a font, an effect fill and an axis.
  const GraphHandle source(AllocGraphPtr());
  AreaInst& filled = areaSlot(*source, static_cast<AreaSlot>(0));
  filled.color.kind = KX_COLOR_EFFECT;
  ensureEffect(filled.color).entries[0].kind = KX_EFFECT_LONG_NAME_PICTURE;
  source->look.areaSlotCount = 1;
  const HeldRamFile file(AllocRamFile(1));
  {
    Writing writing(file.get());
    Context context{.graph = *source};
    for (const RecordRow& row : recordRows()) {
      if (row.family == Family::graph && !row.hook) {
        ASSERT_EQ(writeRecord(writing.writer, context, row, source.get()), E00_OK);
      }
    }
    for (const int16_t subject : {2007, 2061, 2016, 6053}) {
      // One subject number can stand in several families, so the whole table is searched and each
      // match is written.
      for (const SubjectRow& row : subjectRows()) {
        if (row.subject == subject) {
          ASSERT_EQ(writeSubject(writing.writer, context, row, {}), E00_OK);
        }
      }
    }
    ASSERT_EQ(writing.writer.empty(kEndTag), E00_OK);
  }
  const auto* start = static_cast<const uint8_t*>(GetRamFileBuffer(file.get()));
  // Copied out of the RAM file, so that the damage is done to copies and the good bytes remain for
  // the last load.
  const Bytes whole(start, start + RFseek(file.get(), 0, KX_SEEK_END));
  ASSERT_GT(whole.size(), 1000u);

  // A fixed seed makes the same damage in each run, so a failure can be repeated.
  std::mt19937 random(20);
  GraphHandle graph(AllocGraphPtr());
  for (size_t cut = 0; cut < whole.size(); cut += 3) {
    // The document is cut after 0, 3, 6 and so on bytes, so the end can fall inside a head, a key
    // or a payload.
    Bytes damaged(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(cut));
    // An empty prefix has no byte to hit, and taking the remainder by its size would divide by
    // zero, so the loop is skipped for it.
    for (int flips = 0; flips < 4 && !damaged.empty(); ++flips)
      damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
    // Whatever the answer, the load ends and the graph can still be freed.
    loadBytes(*graph, damaged);
    // A graph takes up to a hundred damaged loads in a row, so damage is also read into looks that
    // earlier loads have left. Replacing the graph frees the old one, which must work in that
    // state.
    if (cut % 300 == 0) graph = GraphHandle(AllocGraphPtr());
  }
  // The undamaged document must still load into whatever graph the loop leaves.
  EXPECT_EQ(loadBytes(*graph, whole), E00_OK);
}

TEST_F(RecordTable, LoadMasksChooseTheGroupsTheyRead) {
  using G = MaskGroup;
  struct Case {
    int32_t mask;
    // Passed on beside the mask: with 1279 the data group is read when this is true and skipped
    // when it is false.
    bool hasData;
    // The groups that the mask lets through, in the order in which the loop below asks for them.
    std::vector<G> read;
  };
  const Case cases[] = {
      {1279, true, {G::look, G::data, G::description, G::thumbnail, G::end}},
      {1279, false, {G::look, G::description, G::thumbnail, G::end}},
      {2048, true, {G::look, G::data, G::description, G::thumbnail, G::end}},
      {777, true, {G::look, G::data, G::description, G::thumbnail, G::end}},
      {1247, true, {G::look, G::description, G::thumbnail, G::end}},
      {1119, true, {G::look, G::end}},
      {256, true, {G::description, G::thumbnail, G::end}},
      {1536, true, {G::description, G::end}},
  };
  for (const Case& c : cases) {
    std::vector<G> read;
    for (const G group : {G::look, G::data, G::description, G::thumbnail, G::end})
      if (readUnderMask(group, c.mask, c.hasData)) read.push_back(group);
    EXPECT_EQ(read, c.read) << c.mask << " " << c.hasData;
  }
  // The mask decides whether a save filter plays a part at all: not with 1119, but with 1247.
  EXPECT_FALSE(maskConsultsFilter(1119));
  EXPECT_TRUE(maskConsultsFilter(1247));

  // The filter's own table decides what a partial save writes and what a whole document reads.
  EXPECT_TRUE(writtenUnder(*findRecord(9051), KX_SAVE_FONTS));
  // The area record depends on the filter: it is left out for fonts, written for colours, and
  // written when the filter is 0, which is a whole save.
  EXPECT_FALSE(writtenUnder(*findRecord(9004), KX_SAVE_FONTS));
  EXPECT_TRUE(writtenUnder(*findRecord(9004), KX_SAVE_COLORS));
  EXPECT_TRUE(writtenUnder(*findRecord(9004), 0));
  // 6088 is the reverse case: a whole document does not read it, while a partial one saved with
  // the layout group does.
  EXPECT_FALSE(readUnder(*findRecord(6088), 0));
  EXPECT_TRUE(readUnder(*findRecord(6088), KX_SAVE_LAYOUT));
}

TEST_F(RecordTable, EachSubjectNamesAPlaceOfItsOwn) {
  const GraphHandle graph(AllocGraphPtr());
  ASSERT_EQ(AllocFontMasters(graph.get()), E00_OK);
  // A subject number may occur again in another family, so it is the pair that has to be unique.
  std::vector<std::pair<int, Family>> keysSeen;
  // A region may begin with a look of its own, so regions are told apart among themselves.
  std::vector<std::pair<bool, const void*>> places;
  for (const SubjectRow& row : subjectRows()) {
    // Subject 0 names nothing, so it has no key and no place to compare.
    if (row.subject == 0) continue;
    keysSeen.emplace_back(row.subject, row.family);
    // A subject without a count function stands for a single place.
    const int count = row.count ? row.count(*graph) : 1;
    for (int i = 0; i < count; ++i) {
      const void* place = row.locate(*graph, static_cast<int16_t>(i), true);
      // locate() may answer null for this subject here, so it is left out of the null check and of
      // the list.
      if (row.subject == 3032) continue;  // Only records that the data look already holds.
      ASSERT_NE(place, nullptr) << row.subject << " " << i;
      places.emplace_back(row.family == Family::region, place);
    }
  }
  // Sorting brings equal entries side by side, which adjacent_find needs to see a duplicate.
  std::sort(keysSeen.begin(), keysSeen.end());
  EXPECT_EQ(std::adjacent_find(keysSeen.begin(), keysSeen.end()), keysSeen.end());
  std::sort(places.begin(), places.end());
  EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end());
}

TEST_F(RecordTable, EveryFontSubjectHasItsOwnBoxSubjects) {
  std::vector<int> boxes;
  for (const SubjectRow& row : subjectRows()) {
    if (row.family != Family::font) continue;
    // The way back from a box subject must end at the very row it was taken from, so the pointers
    // are compared and not the contents.
    EXPECT_EQ(findBoxOwner(row.boxArea, Family::area), &row);
    EXPECT_EQ(findBoxOwner(row.boxLine, Family::line), &row);
    // A box area subject is not in the subject table itself; it is reached through its font alone.
    EXPECT_EQ(findSubject(row.boxArea, Family::area), nullptr) << row.boxArea;
    boxes.push_back(row.boxArea);
    boxes.push_back(row.boxLine);
  }
  std::sort(boxes.begin(), boxes.end());
  // The area and line subjects of all fonts are in one list, so a clash between the two kinds is
  // found as well.
  EXPECT_EQ(std::adjacent_find(boxes.begin(), boxes.end()), boxes.end());
}

// The writers of the four look instances, each on an instance of its kind inside one font of the graph.
struct LookWriterCase {
  const char* name;
  // With none set, the writer gets a null instance instead of the font's look.
  std::function<Result(RecordWriter&, Context&, Graph&, bool none)> write;
  uint32_t firstRecord;  // Bytes of the first record it writes: head, key and payload.
};

// The subjects 12021 and 12121 are those of the box looks of font 2020. A colour record has a key
// and six words, 4 + 12 = 16 bytes behind its head; a line or an area has a key and four words, 12
// bytes.
const LookWriterCase kLookWriters[] = {
    {"colour",
     [](RecordWriter& w, Context& c, Graph& g, bool none) {
       return WriteColorRecords(w, c, none ? nullptr : &g.look.fonts.legendFont.color, kSingleInstance, 2020);
     },
     4 + 16},
    {"line",
     [](RecordWriter& w, Context& c, Graph& g, bool none) {
       return WriteLineRecords(w, c, none ? nullptr : &g.look.fonts.legendFont.border, kSingleInstance,
                               12121);
     },
     4 + 12},
    {"area",
     [](RecordWriter& w, Context& c, Graph& g, bool none) {
       return WriteAreaRecords(w, c, none ? nullptr : &g.look.fonts.legendFont.background, kSingleInstance,
                               12021);
     },
     4 + 12},
    {"font",
     [](RecordWriter& w, Context& c, Graph& g, bool none) {
       return WriteFontRecords(w, c, none ? nullptr : &g.look.fonts.legendFont, kSingleInstance, 2020);
     },
     4 + 48},
};

TEST_F(RecordTable, LookWritersWriteNothingForNoInstanceAndStopAtTheFirstFailedWrite) {
  const GraphHandle graph(AllocGraphPtr());
  for (const LookWriterCase& c : kLookWriters) {
    SCOPED_TRACE(c.name);
    FontMasterRec master;
    {
      const HeldRamFile file(AllocRamFile(1));
      Writing writing(file.get());
      Context context{.graph = *graph, .fontMaster = &master};
      // A null instance must leave the file empty, and the master must not gain a face either.
      EXPECT_EQ(c.write(writing.writer, context, *graph, true), E00_OK);
      EXPECT_EQ(RFseek(file.get(), 0, KX_SEEK_CURRENT), 0u);
      EXPECT_EQ(GetFontMasterCount(&master), 0u);
    }
    // Room for the first record only: the second fails, and the answer says so.
    std::vector<uint8_t> buffer(c.firstRecord + 1);
    const HeldRamFile file(CreateRamFile_FixedBuffer(buffer.data(), static_cast<uint32_t>(buffer.size())));
    Writing writing(file.get());
    Context context{.graph = *graph, .fontMaster = &master};
    EXPECT_EQ(c.write(writing.writer, context, *graph, false), E00_FILE_WRITE_ERROR);
    // The position stays right behind the first record, so the failed one has not moved it.
    EXPECT_EQ(RFseek(file.get(), 0, KX_SEEK_CURRENT), c.firstRecord);
  }
}

// A font names its first face by the master's entry of that face and style bytes, whatever the entry's style
// word, or by a new entry at the end. Its colour, shadow and box looks follow, the box looks under the owners
// that its own owner names, or 0 for an owner without them.
TEST_F(RecordTable, AFontNamesItsFaceByItsMasterIndexAndKeysItsBoxLooksByItsOwner) {
  const GraphHandle graph(AllocGraphPtr());
  FontInst& font = graph->look.fonts.legendFont;
  // These two bytes go with the name in the search for a master entry, and they match the entries
  // added below.
  font.family = 34;
  font.charSet = 1;
  FontMasterRec master;
  for (const FontNameInfo& face : {FaceEntry("Arial", 34, 1, 0), FaceEntry("Zeta Sans", 34, 1, 7)})
    AddFontToFontMaster(&master, &face);
  // Writes the font under the given owner and returns two things: the first word behind the key,
  // which is the master index, and the keys of all records. The word is at byte 8, after four
  // bytes of head and four of key.
  const auto write = [&](uint16_t owner) {
    const HeldRamFile file(AllocRamFile(1));
    {
      Writing writing(file.get());
      Context context{.graph = *graph, .fontMaster = &master};
      EXPECT_EQ(WriteFontRecords(writing.writer, context, &font, kSingleInstance, owner), E00_OK);
    }
    const auto* bytes = static_cast<const uint8_t*>(GetRamFileBuffer(file.get()));
    int16_t tag, firstWord;
    std::memcpy(&tag, bytes, 2);
    std::memcpy(&firstWord, bytes + 8, 2);
    EXPECT_EQ(tag, 9017);
    return std::pair{firstWord, keys(file.get())};
  };

  struct Case {
    const char* face;
    uint16_t orientation;
    int16_t index;
    uint32_t entries;
  };
  // The cases share one master and build on each other. Zeta Sans is found as entry 1. Omega Serif
  // is new and becomes entry 2, and with another orientation it is found there again, so the count
  // stays at 3.
  for (const Case c :
       {Case{"Zeta Sans", 1, 1, 2}, Case{"Omega Serif", 1, 2, 3}, Case{"Omega Serif", 16, 2, 3}}) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.orientation));
    setFaceName(font, c.face);
    font.orientation = c.orientation;
    EXPECT_EQ(write(2020).first, c.index);
    EXPECT_EQ(GetFontMasterCount(&master), c.entries);
  }
  const FontNameInfo* entered = GetFontInfoFromIndex(&master, 2);
  ASSERT_NE(entered, nullptr);
  EXPECT_STREQ(entered->name, "Omega Serif");
  EXPECT_EQ(entered->family, 34);
  EXPECT_EQ(entered->charSet, 1);
  // The new entry gets 0 here although the font that made it was written with orientation 1.
  EXPECT_EQ(entered->orientation, 0);

  using Keys = std::vector<std::pair<int, int>>;
  // The run is the font with its colour, opacity and shadow, then the box area with the same and
  // its bevel, then the box line. Only the owner and the two box subjects change between the calls
  // below.
  const auto run = [](int owner, int area, int line) {
    return Keys{{9017, owner}, {9001, owner}, {9020, owner}, {9023, owner}, {9004, area},
                {9001, area},  {9020, area},  {9023, area},  {9051, area},  {9003, line},
                {9001, line},  {9020, line},  {9019, line}};
  };
  EXPECT_EQ(write(2020).second, run(2020, 12021, 12121));
  // The box subjects are at no fixed distance from the owner: 2020 leads to 12021 and 12121, but
  // 3043 to 3048 and 3047.
  EXPECT_EQ(write(3043).second, run(3043, 3048, 3047));
  // An owner without box subjects still gets the full run of records, with the box looks under 0.
  EXPECT_EQ(write(4999).second, run(4999, 0, 0));
}

// Gives the header as the bytes in the file. The stream is closed first, and the string is built
// with an explicit size, since the header is full of NULs.
std::string writtenHeader(const DocumentHeader& header) {
  const HeldRamFile file(AllocRamFile(1));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  EXPECT_EQ(WriteDocumentHeader(&stream, header), E00_OK);
  IOclose(&stream);
  return {static_cast<const char*>(GetRamFileBuffer(file.get())), RFseek(file.get(), 0, KX_SEEK_END)};
}

TEST_F(RecordTable, TheHeaderHasFixedFieldsOf256Bytes) {
  using namespace std::string_literals;
  const std::string plain = writtenHeader({.option = 0, .saveMask = 1279});
  // The suffix keeps the NULs inside the literals. The fields are the signature of 10 bytes, five
  // of 4, the mask of 4, two numbers of 8 and the closing text with its filling: 10 + 20 + 4 + 16
  // + 15 + 191 = 256.
  const std::string expected = "TIFFGRAPH\0"s + "2\0\0\0"s + "9\0\0\0"s + (IsHostLittleEndian() ? "2" : "1") +
                               "\0\0\0"s + "1\0\0\0"s + "0\0\0\0"s + "1279" + "       0" + "       0" +
                               "Future Use Guys" + std::string(191, '\0');
  EXPECT_EQ(plain, expected);

  // Numbers too long for their fields are cut; the header stays 256 bytes.
  const std::string wide = writtenHeader(
      {.option = 3, .markers = 5, .saveMask = 123456, .outputInfo = 123456789, .saveFilter = 8});
  ASSERT_EQ(wide.size(), DocumentHeader::kSize);
  // The slice starts behind the signature, the version and the byte order. The 3 and the 5 are
  // both written as 1, and the long numbers lose their last digits: 123456 becomes 1234.
  EXPECT_EQ(wide.substr(22, 28), "1\0\0\0"s + "1\0\0\0"s + "1234" + "12345678" + "       8");

  struct Case {
    const char* name;
    std::string version;
    // What the read must give. The bytes hold 42 and 8 in all three cases, but for versions 2.7
    // and 3.0 the fields count as 0.
    int outputInfo, saveFilter;
  };
  const Case cases[] = {{"2.9",
                         "2\0\0\0"
                         "9\0\0\0"s,
                         42, 8},
                        {"2.7",
                         "2\0\0\0"
                         "7\0\0\0"s,
                         0, 0},
                        {"3.0",
                         "3\0\0\0"
                         "0\0\0\0"s,
                         0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = writtenHeader({.saveMask = 1247, .outputInfo = 42, .saveFilter = 8});
    // Bytes 10 to 17 are the major and minor version; the rest stays as the writer made it.
    bytes.replace(10, 8, c.version);
    // The RAM file lies over the string's own bytes, so the string is declared first and outlives
    // it.
    const HeldRamFile file(CreateRamFile_FixedBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    SetRamFileSize(file.get(), static_cast<uint32_t>(bytes.size()));
    IOStream stream;
    ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
    DocumentHeader read;
    EXPECT_EQ(ReadDocumentHeader(&stream, read), E00_OK);
    EXPECT_STREQ(read.signature, "TIFFGRAPH");
    EXPECT_EQ(read.saveMask, 1247);
    EXPECT_EQ(read.outputInfo, c.outputInfo);
    EXPECT_EQ(read.saveFilter, c.saveFilter);
    // The header was written on this host, so no swapping is called for, whatever the version.
    EXPECT_FALSE(read.format().swap);
    // A header cut short is a read error.
    RFseek(file.get(), 0, KX_SEEK_START);
    // The position is already back at the start, so the read fails for the one missing byte and
    // not for having reached the end.
    SetRamFileSize(file.get(), DocumentHeader::kSize - 1);
    EXPECT_EQ(ReadDocumentHeader(&stream, read), E00_FILE_READ_ERROR);
    IOclose(&stream);
  }
}

TEST_F(RecordTable, MarkedRecordsCarryTheStreamSettings) {
  const GraphHandle graph(AllocGraphPtr());
  const HeldRamFile file(AllocRamFile(1));
  // This stream stays open to the end of the test while a second one reads the same file.
  Writing writing(file.get(), true);
  RecordWriter& writer = writing.writer;
  Context out{.graph = *graph};
  for (const int16_t tag : {1069, 1070, 14055})
    EXPECT_EQ(writeRecord(writer, out, *findRecord(tag), graph.get()), E00_OK);
  EXPECT_EQ(writer.empty(kEndTag), E00_OK);
  IOStream stream;
  const auto* bytes = static_cast<const char*>(GetRamFileBuffer(file.get()));
  // The marker is a 32-bit number in host order, so the letters of TERM lie reversed on a
  // little-endian host.
  EXPECT_EQ(std::string_view(bytes, 4), IsHostLittleEndian() ? "MRET" : "TERM");

  ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
  // The reader is told that markers are there. Version 2.10 would have wide texts, so the checks
  // below can show that 1069 switched them off.
  RecordReader reader(&stream, {.major = 2, .minor = 10, .markers = true});
  Context in{.graph = *graph, .format = &reader.format()};
  int16_t tag = 0;
  int32_t size = 0;
  std::vector<int> tags;
  // next() gives the tag and the size and readRecord() takes the payload, so the two have to
  // alternate. The end record is empty and stops the loop before it is read.
  while (reader.next(tag, size) == E00_OK) {
    tags.push_back(tag);
    if (tag == kEndTag) break;
    EXPECT_EQ(readRecord(reader, in, tag), E00_OK);
  }
  IOclose(&stream);
  EXPECT_THAT(tags, testing::ElementsAre(1069, 1070, 14055, kEndTag));
  EXPECT_TRUE(reader.format().textAsBytes);
  EXPECT_FALSE(reader.format().wideTexts());
  // The bits come from 1070 and the stamp from 14055; both are kept in the context and not in the
  // graph.
  EXPECT_EQ(in.formatBits, kFormatBits);
  EXPECT_TRUE(in.stampRead);
  EXPECT_THAT(in.stamp, testing::ElementsAreArray(kBuildStamp));
}

TEST_F(RecordTable, NumberFormatsTravelWholeAndOlderFormsAreRepaired) {
  const GraphHandle source(AllocGraphPtr());
  AdvFormatStruct& given = source->dataLook.dataY2.labelFormat;
  given.decimals = 3;
  copyText(given.currencySymbol, "kr");
  copyText(given.prefix, "~");
  given.percentSign = 2;
  given.divisor = 1000;
  given.absolute = 1;
  // 300 characters for a text that has 255 and its NUL after the load.
  copyText(given.storedLongText, std::string(300, 'p'));

  const HeldRamFile file(AllocRamFile(1));
  Writing writing(file.get());
  RecordWriter& writer = writing.writer;
  Context context{.graph = *source};
  // Limits the subject to its 6050 record, so exactly one record stands before the end.
  const int16_t tags[] = {6050};
  ASSERT_EQ(writeSubject(writer, context, *findSubject(6054, Family::numberFormat), tags), E00_OK);
  ASSERT_EQ(writer.empty(kEndTag), E00_OK);
  EXPECT_THAT(keys(file.get()), testing::ElementsAre(std::pair{6050, 6054}, std::pair{kEndTag, 0}));
  uint16_t size = 0;
  std::memcpy(&size, static_cast<const uint8_t*>(GetRamFileBuffer(file.get())) + 2, 2);
  // 508 is the full length of the payload; the shorter form of the same record, built below, has
  // 244.
  EXPECT_EQ(size, 508);

  const GraphHandle target(AllocGraphPtr());
  DocumentFormat format{.minor = 2};
  ASSERT_EQ(load(*target, file.get(), format), E00_OK);
  const AdvFormatStruct& loaded = target->dataLook.dataY2.labelFormat;
  EXPECT_EQ(loaded.decimals, 3u);
  EXPECT_STREQ(loaded.currencySymbol, "kr");
  EXPECT_STREQ(loaded.prefix, "~");
  EXPECT_EQ(loaded.percentSign, 2);
  EXPECT_EQ(loaded.divisor, 1000);
  EXPECT_EQ(loaded.absolute, 1);
  EXPECT_EQ(std::string(loaded.storedLongText), std::string(255, 'p'));
  // The first value axis has the same kind of format, which a record for the second must not
  // touch.
  EXPECT_EQ(target->dataLook.dataY1.labelFormat.decimals, 0u);

  // A record of 244 bytes ends after the divisor; 6089 empties the texts it does not carry; the euro of the
  // western code page becomes UTF-8 unless the format bits say that the texts need no repair.
  const auto head = [](int subject) { return Payload{}.word(0).word(subject); };
  // The part that both records begin with: five numbers, three short texts, four more numbers and
  // three texts of 5 bytes, 20 + 13 + 16 + 15 = 64 bytes behind the key.
  const auto body = [](Payload p, std::string_view symbol) {
    for (int i = 0; i < 5; ++i) p.dword(i + 1);
    p.text("E", 3).text(",", 5).text(".", 5);
    for (int i = 0; i < 4; ++i) p.dword(0);
    return p.text(symbol, 5).text(",", 5).text(".", 5);
  };
  Payload whole = body(head(6057), "\x80");
  // Texts of 64, 20 and 80 bytes, a number and the divisor follow, 176 bytes in all. The payload
  // is therefore 4 + 64 + 176 = 244 bytes and stops before the long text.
  whole.text("", 64).text("pre", 20).text("", 80).dword(0).real(0.5);
  Payload brief = body(head(6058), "A\x80");
  // Behind the common part this form has a number, the divisor 2 and two more numbers, and no
  // prefix text.
  brief.dword(1).real(2).dword(0).dword(-1);
  Bytes bytes = record(6050, whole);
  const Bytes second = record(6089, brief);
  bytes.insert(bytes.end(), second.begin(), second.end());
  const Bytes end = record(kEndTag, {});
  bytes.insert(bytes.end(), end.begin(), end.end());
  const GraphHandle old(AllocGraphPtr());
  // Neither text is carried by the record that reaches its format, with opposite results: the
  // short 6050 leaves the long text alone, while 6089 empties the prefix.
  copyText(old->dataLook.dataY1.fmtDataText.storedLongText, "kept");
  copyText(old->dataLook.dataY2.fmtDataText.prefix, "dropped");
  EXPECT_EQ(loadBytes(*old, bytes), E00_OK);
  const AdvFormatStruct& y1 = old->dataLook.dataY1.fmtDataText;
  EXPECT_EQ(y1.divisor, 0.5);
  EXPECT_STREQ(y1.prefix, "pre");
  EXPECT_STREQ(y1.storedLongText, "kept");
  EXPECT_STREQ(y1.currencySymbol, "\xE2\x82\xAC");
  const AdvFormatStruct& y2 = old->dataLook.dataY2.fmtDataText;
  EXPECT_STREQ(y2.prefix, "");
  EXPECT_EQ(y2.divisor, 2);
  // The euro takes three bytes in place of one. A, the euro and the NUL make five bytes, no more
  // than the record's field for the symbol has.
  EXPECT_STREQ(y2.currencySymbol, "A\xE2\x82\xAC");

  // Put in front of the formats, because the bits act on the records read after them.
  Bytes unrepaired = record(1070, Payload{}.dword(1));
  unrepaired.insert(unrepaired.end(), bytes.begin(), bytes.end());
  const GraphHandle plain(AllocGraphPtr());
  EXPECT_EQ(loadBytes(*plain, unrepaired), E00_OK);
  EXPECT_STREQ(plain->dataLook.dataY1.fmtDataText.currencySymbol, "\x80");

  // Byte texts: a symbol too long for the euro loses the stray byte, unless the euro bit keeps it as it is.
  for (const int bits : {0, 1}) {
    Payload longer = body(head(6057), "ab\x80");
    longer.text("", 64).text("", 20).text("", 80).dword(0).real(0.5);
    Bytes asBytes = record(1069, Payload{}.word(1));
    for (const Bytes& more : {record(1070, Payload{}.dword(bits)), record(6050, longer), end})
      asBytes.insert(asBytes.end(), more.begin(), more.end());
    const GraphHandle cleaned(AllocGraphPtr());
    EXPECT_EQ(loadBytes(*cleaned, asBytes), E00_OK);
    EXPECT_STREQ(cleaned->dataLook.dataY1.fmtDataText.currencySymbol, bits ? "ab\x80" : "ab") << bits;
  }
}

}  // namespace
}  // namespace kx::doc
