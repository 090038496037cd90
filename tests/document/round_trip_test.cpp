// Documents saved by this library and loaded back: the second save is the first, and the graphs draw alike.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "annotate/nodes.h"
#include "document/document_bytes.h"
#include "document/loader.h"
#include "graph/anode.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "runtime/geometry/poly_block.h"
#include "support/image_files.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

using HeldRamFile = CHandle<RamFile, FreeRamFile>;

// The size is what the seek to the end returns, so the string is built by length and keeps zero
// bytes inside a document. It is a copy, which lets callers free the RAM file as soon as this
// returns.
std::string contentsOf(RamFile* file) {
  const uint32_t size = RFseek(file, 0, KX_SEEK_END);
  return {static_cast<const char*>(GetRamFileBuffer(file)), size};
}

// Saves into a RAM file that the stream layer opens by name. A failure is recorded with EXPECT
// only, so the caller still gets the bytes written so far and its test goes on.
std::string saved(GraphPtr graph, uint32_t mask = KX_LOAD_WHOLE) {
  const HeldRamFile file(AllocRamFile(0));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  EXPECT_EQ(Save_TIFFGraphPathTrim(&stream, graph, mask, 1, 0, 0), E00_OK);
  // The stream is closed before the buffer is read, so that nothing the stream still holds is
  // missing from the returned bytes.
  IOclose(&stream);
  return contentsOf(file.get());
}

// The reverse of `saved`: the bytes are written to a RAM file, which is closed and opened again so
// that the load reads from the start. The load's result is returned instead of being checked here,
// because the damage test feeds documents that may be refused.
Result loaded(GraphPtr graph, const std::string& bytes, uint32_t mask = KX_LOAD_WHOLE) {
  const HeldRamFile file(AllocRamFile(0));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
  IOclose(&stream);
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
  const Result result = Load_TIFFGraphPath(&stream, graph, mask);
  IOclose(&stream);
  return result;
}

// Builds the small chart that most tests start from. A receiving graph is made for the given size
// first, then the type is set, and the data and one colour go in last, on top of whatever the type
// brought.
GraphHandle chart(const char* type, int series, int groups) {
  GraphHandle graph = doc::receivingGraph(static_cast<int16_t>(series), static_cast<int16_t>(groups));
  // The type block alone leaves a 2D look that no drawer takes with a 3D index: the 3D chart comes from its
  // preset, as a host makes one.
  if (std::string_view(type) == "3D.Bars")
    EXPECT_EQ(ChangeGraphType(graph.get(), KX_VARIANT_3D_RISER_BARS), 1);
  else
    SetGraphType(graph.get(), GetGraphTypeIndexFromName(type), type);
  // Each cell gets its own value as long as there are at most ten groups, so a swapped or lost
  // cell shows. Series 1, group 1 holds 10 + 3 + 1.5 = 14.5, which a later test checks by the same
  // formula.
  for (int16_t s = 0; s < series; ++s)
    for (int16_t g = 0; g < groups; ++g) SetGraphRowColData(graph.get(), s, g, 10 * s + 3 * g + 1.5);
  // An explicit colour on series 0, over all its groups, gives each document a setting made by the
  // host besides those of the chart type.
  uint16_t rgb[3] = {50000, 1000, 20000};
  SetGraphAttr(graph.get(), 1, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_AREA_COLOR, rgb);
  return graph;
}

// The records of a document by their framing: tag and payload.
std::vector<std::pair<int16_t, std::string>> records(const std::string& bytes) {
  std::vector<std::pair<int16_t, std::string>> found;
  // The walk starts at byte 256 and needs four bytes for a tag and a size; a shorter rest ends it.
  // A record at 256 with a size of 10 puts the next one at 256 + 4 + 10 = 270. Input shorter than
  // 260 bytes gives an empty list.
  for (size_t at = 256; at + 4 <= bytes.size();) {
    int16_t tag;
    uint16_t size;
    // Copied with memcpy because a record can start at an odd offset, where reading through a cast
    // pointer would be undefined.
    std::memcpy(&tag, bytes.data() + at, 2);
    std::memcpy(&size, bytes.data() + at + 2, 2);
    // `substr` stops at the end of the input, so a last record that claims more than is there
    // comes back shortened. The step below then moves past the end and the loop stops.
    found.emplace_back(tag, bytes.substr(at + 4, size));
    at += 4 + size;
  }
  return found;
}

// The first records in which two documents part, to say what a round trip lost.
std::string firstDifferences(const std::string& first, const std::string& second) {
  const auto a = records(first), b = records(second);
  std::string said;
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // A byte offset makes sense only between records with the same tag. When one payload is the
  // beginning of the other, the offset is the length of the shorter one.
  if (i < a.size() && i < b.size() && a[i].first == b[i].first) {
    size_t at = 0;
    while (at < a[i].second.size() && at < b[i].second.size() && a[i].second[at] == b[i].second[at]) ++at;
    said += "record " + std::to_string(i) + " byte " + std::to_string(at) + ": ";
  }
  // Six pairs of tags from the first difference on show whether a record was added, dropped or
  // only changed. A dash stands for a document that has already ended, so six pairs of dashes mean
  // that the framed records are equal.
  for (size_t k = i; k < i + 6; ++k) {
    said += "[" + (k < a.size() ? std::to_string(a[k].first) : "-") + " / " +
            (k < b.size() ? std::to_string(b[k].first) : "-") + "] ";
  }
  return said;
}

using doc::bytesOf;
using doc::png;

// The suite setup runs once, before the first fixture is built, so what the library allocates on
// its first chart exists before a leak check begins. The check is a member: it is built before
// each test body and destroyed after the body's own handles are gone.
class RoundTrip : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitVirtual();
    const GraphHandle warm = chart("Bars", 1, 1);
  }
  LeakCheck leaks;
};

TEST_F(RoundTrip, ALoadedChartSavesTheSameBytesAndDrawsTheSame) {
  for (const char* type : {"Bars", "Pie", "XYZ_GAUGE", "WWaterFall", "3D.Bars", "Lines"}) {
    const GraphHandle source = chart(type, 3, 4);
    // Drawing binds the series looks, which a new graph lacks and a load would make afresh at random.
    png(source.get());
    // A first load settles what a round trip changes on purpose; from then on nothing changes.
    const GraphHandle once = doc::receivingGraph();
    // The graph under test is `once`, not `source`: its save is the reference, and the save of a
    // graph loaded from that must equal it.
    ASSERT_EQ(loaded(once.get(), saved(source.get())), E00_OK) << type;
    std::string second = saved(once.get());
    const GraphHandle twice = doc::receivingGraph();
    ASSERT_EQ(loaded(twice.get(), second), E00_OK) << type;
    const std::string third = doc::withoutPageIds(saved(twice.get()));
    // Page ids are taken out of both documents before they are compared. For `second` this has to
    // wait until it has been loaded into `twice`, since the load needs the document as it was
    // saved.
    second = doc::withoutPageIds(second);
    EXPECT_EQ(third.size(), second.size()) << type;
    // The strings are compared inside EXPECT_TRUE so that a failure prints the first differing
    // records and not two whole binary documents.
    EXPECT_TRUE(third == second) << type << ": " << firstDifferences(second, third);
    // Both graphs are drawn only after both saves, because drawing binds looks and could change
    // what a save writes.
    const std::string a = png(twice.get()), b = png(once.get());
    EXPECT_TRUE(a == b) << type;
    // Two failed drawings would both be empty and so equal; this check keeps them from passing as
    // the same picture.
    EXPECT_FALSE(a.empty()) << type;
  }
}

// A table's cells take the colours of its stripes and its markers those of their series: a save that cuts
// the series colours keeps them all, also for a table that nothing drew yet, whose stripes are not counted.
TEST_F(RoundTrip, ATableKeepsTheColoursOfItsCellsAndItsSeries) {
  // Reads the colours back through the attribute interface, with the series given both as an
  // argument and in the value. The result can be compared as a whole between two graphs.
  const auto seriesColors = [](GraphPtr g) {
    std::vector<std::array<uint16_t, 3>> colors;
    for (int16_t s = 0; s < 5; ++s) {
      SeriesColorValue value{.series = s};
      GetGraphAttr(g, 1, KX_OBJ_NONE, s, KX_ALL, KX_ATTR_SERIES_COLOR, &value);
      colors.push_back({value.red, value.green, value.blue});
    }
    return colors;
  };
  // All four combinations run on fresh graphs, since a table that was drawn and one that was not
  // can reach the save in different states, and the same holds for colours that were set or left
  // as they came.
  for (const bool drawnFirst : {false, true})
    for (const bool colorsSet : {false, true}) {
      SCOPED_TRACE(testing::Message() << "drawn first " << drawnFirst << ", colours set " << colorsSet);
      const GraphHandle source = doc::receivingGraph(5, 4);
      // The values stay between 3 and 13. Series 2, group 3 gives 14 + 12 = 26, which leaves 4
      // modulo 11, so the cell holds 7.
      for (int16_t s = 0; s < 5; ++s)
        for (int16_t g = 0; g < 4; ++g) SetGraphRowColData(source.get(), s, g, 3 + (7 * s + 4 * g) % 11);
      ASSERT_EQ(ChangeGraphType(source.get(), KX_VARIANT_TABLE), 1);
      ASSERT_EQ(CreateRisers(source.get(), 5), E00_OK);
      // `colorsSet` stands in the loop condition, so without it the loop does not run at all. Red
      // falls from 60000 to 24000 and blue rises from 40000 to 60000 over the five series: all
      // differ and all fit in 16 bits. The series index travels in the value here, while both
      // index arguments are KX_ALL.
      for (int16_t s = 0; colorsSet && s < 5; ++s) {
        SeriesColorValue color{s, uint16_t(60000 - 9000 * s), 65535, uint16_t(40000 + 5000 * s)};
        ASSERT_EQ(SetGraphAttr(source.get(), 1, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR, &color),
                  1);
      }
      if (drawnFirst) png(source.get());
      // The save is written out here because this test goes through Save_TIFFGraphPath, while the
      // helper `saved` calls the Trim variant.
      const HeldRamFile file(AllocRamFile(0));
      IOStream stream;
      ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
      ASSERT_EQ(Save_TIFFGraphPath(&stream, source.get(), KX_LOAD_WHOLE, 1, 0), E00_OK);
      IOclose(&stream);
      const GraphHandle copy = doc::receivingGraph();
      ASSERT_EQ(loaded(copy.get(), contentsOf(file.get())), E00_OK);
      const std::string a = png(source.get()), b = png(copy.get());
      EXPECT_FALSE(a.empty());
      EXPECT_TRUE(a == b);
      EXPECT_EQ(seriesColors(copy.get()), seriesColors(source.get()));
      // Equal lists would also come from a graph that gives every series one colour. This makes
      // sure that at least the first two series differ, also when the test set no colours.
      EXPECT_NE(seriesColors(copy.get())[1], seriesColors(copy.get())[0]);
    }
}

TEST_F(RoundTrip, AGraphWithoutTheSendFlagReadsNoData) {
  const GraphHandle source = chart("Bars", 2, 3);
  const std::string document = saved(source.get());
  // This graph comes straight from AllocGraphPtr and not from `receivingGraph`. The load still
  // reports success; that the data was left out shows only in the page count and in a save that
  // differs from the document.
  const GraphHandle look(AllocGraphPtr());
  ASSERT_EQ(loaded(look.get(), document), E00_OK);
  EXPECT_EQ(look->storage.pageCount, 0);
  EXPECT_TRUE(saved(look.get()) != document);
}

// The names of a chart are data: a whole document brings back its series and group names and its title, as
// its legend and axis show them, into a new graph; a look file leaves the names of the graph it restyles.
TEST_F(RoundTrip, NamesComeBackWithAWholeDocumentAndStayThroughALook) {
  // The names cover the awkward cases: a two-byte UTF-8 character, a name of 120 characters and,
  // among the groups, an empty name in the middle that must not shift its neighbours.
  const std::string longName(120, 'n');
  const std::vector<std::string> series = {"Orders", "Z\xC3\xBCrich branch", longName};
  const std::vector<std::string> groups = {"Jan", "", "Mar 2026"};
  const auto named = [&](const std::vector<std::string>& seriesNames, const char* title) {
    GraphHandle graph = chart("Bars", 3, 3);
    for (int16_t s = 0; s < 3; ++s) SetGraphSeriesLabel(graph.get(), s, seriesNames[size_t(s)].c_str());
    for (int16_t g = 0; g < 3; ++g) SetGraphGroupsLabel(graph.get(), g, groups[size_t(g)].c_str());
    SetGraphTitle(graph.get(), title);
    return graph;
  };
  // The buffer is cleared before each read, so a getter that writes nothing yields an empty text
  // and not the name read just before. `what` tells in a failure which of the two loads went
  // wrong.
  const auto expectNames = [&](GraphPtr graph, const std::vector<std::string>& seriesNames, const char* title,
                               const char* what) {
    char text[512];
    for (int16_t s = 0; s < 3; ++s) {
      std::memset(text, 0, sizeof text);
      GetGraphSeriesLabel(graph, s, text);
      EXPECT_EQ(text, seriesNames[size_t(s)]) << what << ": series " << s;
    }
    for (int16_t g = 0; g < 3; ++g) {
      std::memset(text, 0, sizeof text);
      GetGraphGroupsLabel(graph, g, text);
      EXPECT_EQ(text, groups[size_t(g)]) << what << ": group " << g;
    }
    std::memset(text, 0, sizeof text);
    GetGraphTitle(graph, text);
    EXPECT_STREQ(text, title) << what;
  };
  const GraphHandle source = named(series, "Saved");
  const GraphHandle whole = doc::receivingGraph();
  ASSERT_EQ(loaded(whole.get(), saved(source.get())), E00_OK);
  expectNames(whole.get(), series, "Saved", "a whole document");

  const std::vector<std::string> own = {"North", "Central", "South"};
  // The restyled graph has series names and a title that differ from the source's, so a look that
  // carried names along would show here. The look mask is used for both the save and the load.
  const GraphHandle restyled = named(own, "Restyled");
  ASSERT_EQ(loaded(restyled.get(), saved(source.get(), KX_LOAD_LOOK), KX_LOAD_LOOK), E00_OK);
  expectNames(restyled.get(), own, "Restyled", "a look file");
}

// A graph that has been through one save and load, so that what a round trip changes on purpose is done.
GraphHandle loadedOnce(const char* type, int series, int groups) {
  // The source is drawn before its save for the same reason as in the first test: the series looks
  // must be bound by then, or the load would make them at random. The source is freed on return,
  // so the result has to stand on its own.
  const GraphHandle source = chart(type, series, groups);
  png(source.get());
  GraphHandle once = doc::receivingGraph();
  EXPECT_EQ(loaded(once.get(), saved(source.get())), E00_OK);
  return once;
}

TEST_F(RoundTrip, AClonesSaveIsItsSourcesSave) {
  for (const char* type : {"Bars", "Pie", "XYZ_GAUGE"}) {
    const GraphHandle source = loadedOnce(type, 2, 5);
    // The description is set after the load, so the clone can have it only from its source, not
    // from the document that the source was loaded from.
    ThumbWIN_SetFileDescriptionIntoGraph(source.get(), "cloned");
    const GraphHandle clone(Clone_TIFFGraph(source.get()));
    ASSERT_NE(clone, nullptr) << type;
    EXPECT_TRUE(doc::withoutPageIds(saved(clone.get())) == doc::withoutPageIds(saved(source.get()))) << type;
    const std::string drawn = png(source.get());
    EXPECT_FALSE(drawn.empty());
    EXPECT_TRUE(png(clone.get()) == drawn) << type;
  }
  // A source with a save filter is cloned whole, and keeps its filter.
  const GraphHandle filtered = loadedOnce("Bars", 2, 2);
  SetGraphSaveFilterInfo(filtered.get(), KX_SAVE_COLORS);
  const GraphHandle clone(Clone_TIFFGraph(filtered.get()));
  ASSERT_NE(clone, nullptr);
  uint32_t filter = 0;
  // The filter is read from the source after the clone was made: cloning must not leave it cleared
  // or changed.
  GetGraphSaveFilterInfo(filtered.get(), &filter);
  EXPECT_EQ(filter, uint32_t{KX_SAVE_COLORS});
  // With the filter still set, the source's own save would be a partial one. It is cleared so that
  // the clone, saved as it stands, can be compared with a whole document.
  SetGraphSaveFilterInfo(filtered.get(), 0);
  EXPECT_TRUE(doc::withoutPageIds(saved(clone.get())) == doc::withoutPageIds(saved(filtered.get())));
}

TEST_F(RoundTrip, TheSeriesOwnDataLabelFormatsSurviveTheirWritersVersionCheck) {
  // Writers before 3.1.43 kept one data label format for all series; a load of this writer's document must
  // see its stamp as 3.1.66 and keep each series' own.
  const GraphHandle source = loadedOnce("Bars", 3, 2);
  ASSERT_GE(source->dataLook.series.size(), 3u);
  // The shared format and that of series 1 get different numbers. A load that took the document
  // for an older one would spread the shared 5 over all series, and the 9 expected below would be
  // lost.
  source->dataLook.dataY1.nDataTextFormat = 5;
  source->dataLook.series[1].nDataTextFormat = 9;
  const GraphHandle target = doc::receivingGraph();
  ASSERT_EQ(loaded(target.get(), saved(source.get())), E00_OK);
  ASSERT_GE(target->dataLook.series.size(), 3u);
  EXPECT_EQ(target->dataLook.series[1].nDataTextFormat, 9);
  EXPECT_EQ(target->dataLook.dataY1.nDataTextFormat, 5);
}

TEST_F(RoundTrip, ACellNearTheSheetsFarCornerIsSavedAndLoadedBack) {
  // Walked cell by cell, the save of this page would visit a thousand million empty cells.
  const GraphHandle source = chart("Bars", 2, 2);
  ASSERT_EQ(AssignReal(GetVDMPageFromIndex(source.get(), 0), 32000, 31000, 7.5, 0, 0), 1);
  const GraphHandle target = doc::receivingGraph();
  ASSERT_EQ(loaded(target.get(), saved(source.get())), E00_OK);
  // The page is asked for again from the target: the two graphs have pages of their own, and the
  // source's index would lead back to the cell that was written above.
  const int16_t page = GetVDMPageFromIndex(target.get(), 0);
  VDMCell cell;
  GetCellRecord(page, 32000, 31000, &cell);
  EXPECT_EQ(cell.type, RealC);
  EXPECT_EQ(cell.value.real, 7.5);
  double value = 0;
  // The chart's ordinary data must come through beside the far cell: series 1, group 1 still holds
  // 14.5.
  EXPECT_EQ(GetGraphRowColData(target.get(), 1, 1, &value), 1);
  EXPECT_EQ(value, 10 * 1 + 3 * 1 + 1.5);
}

TEST_F(RoundTrip, AColourSchemeTransferCopiesColoursAndKeepsTypeAndData) {
  const GraphHandle source = chart("Bars", 2, 3);
  // The target differs from the source in type and in both dimensions, so a transfer that took
  // over more than colours would change something that is checked below.
  const GraphHandle target = chart("Pie", 5, 2);
  png(source.get());
  png(target.get());
  uint16_t rgb[3] = {1000, 30000, 60000};
  ASSERT_EQ(SetGraphAttr(source.get(), 1, KX_OBJ_DATA_ITEM, 1, KX_ALL, KX_ATTR_AREA_COLOR, rgb), 1);
  // Series 4 exists only in the target, as the source has two series. The value 777 replaces the
  // 44.5 that `chart` put there, so data made anew by the helper's formula could not pass for the
  // target's own.
  SetGraphRowColData(target.get(), 4, 1, 777.0);
  ASSERT_EQ(Apply_TIFF_ColorScheme(source.get(), target.get()), E00_OK);
  EXPECT_EQ(GetGraphTypeIndex(target.get()), GetGraphTypeIndexFromName("Pie"));
  uint16_t got[3] = {};
  GetGraphAttr(target.get(), 1, KX_OBJ_DATA_ITEM, 1, KX_ALL, KX_ATTR_AREA_COLOR, got);
  EXPECT_EQ(got[0], 1000);
  EXPECT_EQ(got[1], 30000);
  EXPECT_EQ(got[2], 60000);
  double value = 0;
  GetGraphRowColData(target.get(), 4, 1, &value);
  EXPECT_EQ(value, 777.0);
  // Starting from 1 makes a getter that writes nothing fail the check. The transfer must leave no
  // save filter behind on the source, where a later save would pick it up.
  uint32_t filter = 1;
  GetGraphSaveFilterInfo(source.get(), &filter);
  EXPECT_EQ(filter, 0u);
}

TEST_F(RoundTrip, TwoThreadsSaveAndLoadTheirOwnGraphs) {
  // Both strings exist before a thread starts and each thread appends only to its own, so no lock
  // is needed. They are read after the joins.
  std::vector<std::string> outcomes(2);
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t) {
    // `t` is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([t, &outcomes] {
      for (int round = 0; round < 5; ++round) {
        const GraphHandle source = chart(t ? "Pie" : "Bars", 2 + t, 3);
        // The first cell names the thread and the round: thread 1 in round 2 stores 1002. Data
        // that crossed over between the threads would put a number into the wrong string.
        SetGraphRowColData(source.get(), 0, 0, 1000.0 * t + round);
        const GraphHandle copy = doc::receivingGraph();
        // A failed load ends the thread early, and the failure then shows as a list with fewer
        // than five numbers.
        if (loaded(copy.get(), saved(source.get())) != E00_OK) return;
        double value = 0;
        GetGraphRowColData(copy.get(), 0, 0, &value);
        outcomes[t] += std::to_string(static_cast<int>(value)) + " ";
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(outcomes[0], "0 1 2 3 4 ");
  EXPECT_EQ(outcomes[1], "1000 1001 1002 1003 1004 ");
}

TEST_F(RoundTrip, StoredRiserEffectsAreAppliedBitByBitAndThenDeleted) {
  const GraphHandle graph = chart("Bars", 2, 3);
  // Adds a stored request to the graph's list. All requests carry the glow colour, but only the
  // third sets the glow bit: the bits in `wEffects` decide what is applied, not the fields that
  // happen to be filled.
  const auto request = [&](int16_t series, int16_t group, uint16_t effects, uint16_t transparency) {
    VisualizeInst stored;
    stored.nSeries = series;
    stored.nGroup = group;
    stored.wEffects = effects;
    stored.nTransparency = transparency;
    setRgb(stored.glowColor, {12345, 0, 0});
    graph->vtVisualize.push_back(std::move(stored));
  };
  request(0, 1, VisualizeInst::kTransparency | VisualizeInst::kSuppress, 40);
  request(1, 2, VisualizeInst::kTransparency, 150);
  request(1, 0, VisualizeInst::kGlow, 0);
  doc::ReplayRiserEffects(*graph);
  EXPECT_TRUE(graph->vtVisualize.empty());
  // Read as a host reads them, through the items' highlights.
  uint16_t opacity01 = 0, suppressed01 = 0, opacity12 = 0, glow10 = 0;
  RGB16 glowColour{};
  GetGraphAttr(graph.get(), 1, KX_OBJ_DATA_ITEM, 0, 1, KX_ATTR_AREA_OPACITY, &opacity01);
  VDMCell cell{};
  // Suppression is read from the riser's cell on the data page, not through an attribute. The cell
  // lies 5 and 3 beyond the series and group indices, so series 0, group 1 is at 5, 4.
  GetCellRecord(static_cast<int16_t>(GetGraphPage(graph.get())), 0 + 5, 1 + 3, &cell);
  suppressed01 = cell.suppress;
  FreeCellStorage(&cell);
  GetGraphAttr(graph.get(), 1, KX_OBJ_DATA_ITEM, 1, 2, KX_ATTR_AREA_OPACITY, &opacity12);
  GetGraphAttr(graph.get(), 1, KX_OBJ_DATA_ITEM, 1, 0, KX_ATTR_LINE_GLOW, &glow10);
  GetGraphAttr(graph.get(), 1, KX_OBJ_DATA_ITEM, 1, 0, KX_ATTR_LINE_GLOW_COLOR, &glowColour);
  // The stored percentage comes back as an opacity on a scale of 0 to 255: 40 * 255 / 100 is 102
  // in whole numbers.
  EXPECT_EQ(opacity01, 40 * 255 / 100);
  EXPECT_EQ(suppressed01, 1);
  EXPECT_EQ(opacity12, 255);  // a percent of 100 or more is handed on as 100
  EXPECT_EQ(glow10, 1);
  EXPECT_EQ(glowColour.red, 12345);
}

TEST_F(RoundTrip, Mask17FreesAnnotationsOnlyForAWholeDocument) {
  for (const bool partial : {false, true}) {
    const GraphHandle source = chart("Bars", 2, 2);
    // With a save filter for colours the source writes a partial document. The masks of the save
    // and of the load are the same in both rounds, so the filter alone makes the difference.
    if (partial) SetGraphSaveFilterInfo(source.get(), KX_SAVE_COLORS);
    const std::string document = saved(source.get(), KX_LOAD_LOOK);
    const GraphHandle target = chart("Bars", 2, 2);
    // `release` gives up the test's ownership, so from here on the node is the graph's to free,
    // either during the load or with the graph.
    InsertAnode(target.get(), makeOwned<anode>().release());
    AddHighLight(target.get(), 0, 0, KX_OBJ_DATA_ITEM, nullptr, nullptr, nullptr);
    // Without this check the test could pass on a target that never had a highlight to free.
    ASSERT_FALSE(target->dataLook.vaHighLight.empty());
    ASSERT_EQ(loaded(target.get(), document, KX_LOAD_FREE_HIGHLIGHTS | KX_LOAD_FREE_ANNOTATIONS), E00_OK);
    EXPECT_TRUE(target->dataLook.vaHighLight.empty()) << partial;
    // Highlights go in both rounds, annotations only in the round with the whole document: after a
    // partial one the target's own annotation must still be in the list.
    EXPECT_EQ(target->anodeMaster.head != nullptr, partial);
  }
}

TEST_F(RoundTrip, LoadedAnnotationsAreFoundByTheIdsTheyBring) {
  const GraphHandle source = chart("Bars", 2, 2);
  // The ids are out of order and have gaps, and each rectangle is scaled by its id: id 9 has a
  // right edge of 900. A lookup that returned the wrong node would therefore show in the
  // rectangle.
  for (const uint16_t id : {9, 1, 4}) {
    Owned<anode> node = makeOwned<anode>();
    node->id = id;
    node->nodeType = KX_NODE_ELLIPSE;
    node->rect = {-100 * id, 100 * id, 100 * id, -100 * id};
    InsertAnode(source.get(), node.release());
  }
  const std::string document = saved(source.get());
  // The target keeps annotations of its own, whose ids the load writes over in place.
  const GraphHandle target = doc::receivingGraph();
  for (int i = 0; i < 2; ++i) {
    Owned<anode> node = makeOwned<anode>();
    node->id = NextFreeAnodeID(target.get());
    node->nodeType = KX_NODE_ELLIPSE;
    InsertAnode(target.get(), node.release());
  }
  ASSERT_NE(ID2AnodeHdl(target.get(), 2), nullptr);
  // The bit that frees annotations is taken out of the mask, so the two nodes made above are still
  // in the list when the document's annotations arrive.
  ASSERT_EQ(loaded(target.get(), document, KX_LOAD_WHOLE & ~KX_LOAD_FREE_ANNOTATIONS), E00_OK);
  for (const uint16_t id : {9, 1, 4}) {
    const anode* node = ID2AnodeHdl(target.get(), id);
    ASSERT_NE(node, nullptr) << id;
    EXPECT_EQ(node->rect.right, 100 * id);
  }
  // Id 2 belonged to one of the target's own nodes before the load. Once the ids are 9, 1 and 4, a
  // lookup that still answered from the old ids would find it. The same change makes 2 the lowest
  // free id again.
  EXPECT_EQ(ID2AnodeHdl(target.get(), 2), nullptr);
  EXPECT_EQ(NextFreeAnodeID(target.get()), 2);
}

// Annotations of each kind that a host creates come back from a document with their settings, looks, texts
// and points, and draw as before.
TEST_F(RoundTrip, AnnotationsComeBackWithTheirParts) {
  const GraphHandle source = chart("Bars", 2, 2);
  GraphPtr g = source.get();
  const Rect box{-4000, 3000, -1000, 1000};
  char text[] = "A note\nof two lines";
  PolyHandle points = AllocPolyHandle(5);
  // The points follow a curve: 0,0 then 100,50 then 200,200 then 300,450 then 400,800. No two are
  // alike, so a changed order shows. The handle is passed by address, so it must be read afresh
  // after each call.
  for (int16_t k = 0; k < 5; ++k) AddPolyPoint(&points, int16_t(100 * k), int16_t(50 * k * k), 0);
  const WedgeInfo wedge{{-2000, 2000, 2000, -2000}, {2000, 0}, {0, 2000}, 0, 1.5, 0, 0};
  // Each kind is offered the same box, text, points and wedge, and only the start and end points
  // vary. The new node is looked up by the id that CreateAnode returns, and 0 counts as a failure.
  const auto make = [&](uint16_t object, Point start = {}, Point end = {}) {
    const uint16_t id = CreateAnode(g, object, &box, text, points, &wedge, start, end);
    EXPECT_NE(id, 0) << object;
    return ID2AnodeHdl(g, id);
  };
  anode* arrow = make(KX_OBJ_ANNOTATION_ARROW, {0, 0}, {1000, 0});
  anode* line = make(KX_OBJ_ANNOTATION_LINE, {-500, -500}, {700, 900});
  anode* framed = make(KX_OBJ_ANNOTATION_TEXT_BOX);
  make(KX_OBJ_ANNOTATION_TEXT);
  make(KX_OBJ_ANNOTATION_POLYGON);
  anode* rounded = make(KX_OBJ_ANNOTATION_ROUNDED_RECTANGLE);
  make(KX_OBJ_ANNOTATION_WEDGE);
  // The test's own points are freed here, while the polygon annotation is still saved, drawn and
  // compared below. The test relies on the annotation holding points of its own.
  FreePolyHandle(points);
  ASSERT_TRUE(arrow && line && framed && rounded);
  // The settings all have different values, so one stored in another's place would be noticed.
  int16_t preset = 8, margin = 80, depth = 200, bullet = 30, radius = 555;
  uint16_t both = 3, on = 1;
  EXPECT_EQ(SetAnodeAttr(g, arrow, KX_ATTR_ANNOTATION_ARROW_PRESET, &preset), 1);
  EXPECT_EQ(SetAnodeAttr(g, line, KX_ATTR_ANNOTATION_LINE_ARROWS, &both), 1);
  EXPECT_EQ(SetAnodeAttr(g, framed, KX_ATTR_ANNOTATION_AS_DOUBLE_BOX, &on), 1);
  EXPECT_EQ(SetAnodeAttr(g, framed, KX_ATTR_ANNOTATION_TEXT_MARGIN, &margin), 1);
  EXPECT_EQ(SetAnodeAttr(g, framed, KX_ATTR_ANNOTATION_FRAME_DEPTH, &depth), 1);
  EXPECT_EQ(SetAnodeAttr(g, framed, KX_ATTR_ANNOTATION_BULLET_SIZE, &bullet), 1);
  EXPECT_EQ(SetAnodeAttr(g, rounded, KX_ATTR_ANNOTATION_CORNER_RADIUS, &radius), 1);
  // These two are written straight into the second area and line of the text box, after the
  // attributes are set, so that a later attribute call cannot replace them.
  framed->text.pArea2->color.red = 1234;
  framed->text.pLine2->width = 77;

  // Drawing binds the series looks, which a load would make afresh.
  const std::string before = png(g);
  const GraphHandle target = doc::receivingGraph();
  ASSERT_EQ(loaded(target.get(), saved(g)), E00_OK);
  int count = 0;
  // The list is walked from `tail` along `pNext`. Partners are found by id, so the order in which
  // the load puts the annotations does not matter.
  for (const anode* a = g->anodeMaster.tail; a; a = a->pNext, ++count) {
    SCOPED_TRACE(a->nodeType);
    const anode* b = ID2AnodeHdl(target.get(), a->id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(AnodeToMessageNum(b), AnodeToMessageNum(a));
    EXPECT_EQ(b->nodeType, a->nodeType);
    EXPECT_EQ(std::memcmp(&b->rect, &a->rect, sizeof a->rect), 0);
    // The looks are checked in one direction: what the source has the copy must have too, while a
    // look that only the copy has is accepted.
    if (a->pArea) {
      EXPECT_TRUE(b->pArea);
    }
    if (a->pLine) {
      EXPECT_TRUE(b->pLine);
    }
    if (a->pFont) {
      EXPECT_TRUE(b->pFont);
    }
    EXPECT_EQ(b->cornerRadius, a->cornerRadius);
    EXPECT_EQ(std::memcmp(&b->ptStart, &a->ptStart, sizeof a->ptStart), 0);
    EXPECT_EQ(std::memcmp(&b->ptEnd, &a->ptEnd, sizeof a->ptEnd), 0);
    const AnodeArrow &ra = a->arrow, &rb = b->arrow;
    if (a->nodeType == KX_NODE_ARROW) {
      EXPECT_TRUE(rb.headLength == ra.headLength && rb.headHalfWidth == ra.headHalfWidth &&
                  rb.headOffset == ra.headOffset && rb.shaftHalfWidthHead == ra.shaftHalfWidthHead &&
                  rb.tailNotch == ra.tailNotch && rb.shaftHalfWidthTail == ra.shaftHalfWidthTail);
    }
    if (a->nodeType == KX_NODE_LINE) {
      EXPECT_EQ(std::memcmp(&b->line, &a->line, sizeof a->line), 0);
    }
    const WedgeInfo &wa = a->wedge, &wb = b->wedge;
    EXPECT_EQ(std::memcmp(&wb.rect, &wa.rect, sizeof wa.rect), 0);
    EXPECT_TRUE(wb.firstPoint.x == wa.firstPoint.x && wb.firstPoint.y == wa.firstPoint.y &&
                wb.secondPoint.x == wa.secondPoint.x && wb.secondPoint.y == wa.secondPoint.y);
    EXPECT_TRUE(wb.startAngle == wa.startAngle && wb.endAngle == wa.endAngle && wb.flags == wa.flags &&
                wb.size == wa.size);
    const AnodeText &at = a->text, &bt = b->text;
    // A missing text is shown as a dash, because a std::string cannot be made from a null pointer
    // and because a missing text should not equal an empty one.
    EXPECT_EQ(std::string(bt.hText ? bt.hText.get() : "-"), std::string(at.hText ? at.hText.get() : "-"));
    EXPECT_EQ(std::memcmp(&bt.margins, &at.margins, sizeof at.margins), 0);
    EXPECT_EQ(bt.frameDepth, at.frameDepth);
    EXPECT_EQ(bt.bulletSize, at.bulletSize);
    EXPECT_EQ(bt.textboxID, at.textboxID);
    // Here presence must agree in both directions. The values are compared only when both sides
    // have the look, so a mismatch is reported without following a null pointer.
    EXPECT_EQ(!bt.pArea2, !at.pArea2);
    if (at.pArea2 && bt.pArea2) {
      EXPECT_EQ(bt.pArea2->color.red, at.pArea2->color.red);
    }
    if (at.pLine2 && bt.pLine2) {
      EXPECT_EQ(bt.pLine2->width, at.pLine2->width);
    }
    const PolyBlock* pa = static_cast<const PolyBlock*>(a->polygon.hPoly.get());
    const PolyBlock* pb = static_cast<const PolyBlock*>(b->polygon.hPoly.get());
    // This one is an ASSERT because the points of both polygons are read next; past it they are
    // either both there or both missing.
    ASSERT_EQ(!pb, !pa);
    if (pa) {
      const auto qa = pointsOf(*pa), qb = pointsOf(*pb);
      ASSERT_EQ(qb.size(), qa.size());
      for (size_t k = 0; k < qa.size(); ++k) EXPECT_TRUE(qb[k].x == qa[k].x && qb[k].y == qa[k].y) << k;
    }
  }
  // Seven annotations were made above. The count shows that the walk reached them all and did not
  // pass by ending early.
  EXPECT_EQ(count, 7);
  EXPECT_TRUE(png(target.get()) == before);
  // The looks are compared in a second pass, after the target was drawn, because the source had
  // been drawn too before its save. `b` needs no null check: the first pass has already stopped
  // the test if a partner is missing.
  for (const anode* a = g->anodeMaster.tail; a; a = a->pNext) {
    const anode* b = ID2AnodeHdl(target.get(), a->id);
    if (a->pArea && b->pArea) {
      EXPECT_EQ(std::memcmp(&a->pArea->color, &b->pArea->color, sizeof(ColorInst)), 0) << a->nodeType;
    }
    if (a->pLine && b->pLine) {
      EXPECT_EQ(std::memcmp(&a->pLine->color, &b->pLine->color, sizeof(ColorInst)), 0) << a->nodeType;
    }
    if (a->pLine && b->pLine) {
      EXPECT_EQ(a->pLine->width, b->pLine->width) << a->nodeType;
    }
    if (a->pFont && b->pFont) {
      EXPECT_EQ(a->pFont->size, b->pFont->size) << a->nodeType;
    }
  }
}

// A picture fill travels with its picture: with the file gone, or another picture under its name beside the
// process, the loaded chart still draws the saved pixels.
TEST_F(RoundTrip, APictureFillCarriesItsPicture) {
  std::mt19937 random(200);
  // Reseeding on each call makes the picture depend on the seed alone, so 1 and 2 give two
  // different but repeatable pictures. Each has 200 * 200 * 3 = 120000 random samples, which
  // hardly compress.
  const auto noise = [&](int seed) {
    random.seed(static_cast<uint32_t>(seed));
    test::Bytes samples(200 * 200 * 3);
    for (uint8_t& b : samples) b = static_cast<uint8_t>(random());
    const test::Bytes file = test::encodePng(200, 200, samples, {.colorType = 2});
    return std::string(file.begin(), file.end());
  };
  const test::ScratchFolder folder;
  folder.write("noise.png", noise(1));
  const GraphHandle source = chart("Bars", 2, 3);
  EffectDescriptor fill{.kind = KX_EFFECT_PICTURE};
  std::snprintf(fill.settings.picture.name, sizeof fill.settings.picture.name, "%s",
                folder.path("noise.png").c_str());
  ASSERT_EQ(SetGraphAttr(source.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_EFFECT,
                         &fill),
            1);
  const std::string drawn = png(source.get());
  const std::string document = saved(source.get());
  std::vector<int16_t> pictureTags;
  // A record's size field has 16 bits, so one payload holds at most 65535 bytes and the noise
  // picture needs several records. The expected list fixes both their order and their number.
  for (const auto& [tag, payload] : records(document))
    if (tag >= 11007 && tag <= 11009) pictureTags.push_back(tag);
  EXPECT_EQ(pictureTags, (std::vector<int16_t>{11008, 11009, 11009, 11009}));
  // The file goes only after the source was drawn and saved, since both need the picture. From
  // here on the document is the only place to get it from.
  std::remove(folder.path("noise.png").c_str());

  for (const bool impostor : {false, true}) {
    SCOPED_TRACE(impostor);
    // The second round puts a different picture under the same bare name into the working
    // directory. The stream is a temporary, so the file is complete and closed before the load
    // starts.
    if (impostor) std::ofstream("noise.png", std::ios::binary) << noise(2);
    const GraphHandle target = doc::receivingGraph();
    ASSERT_EQ(loaded(target.get(), document), E00_OK);
    EXPECT_EQ(target->pictures.count(), 1);
    const std::string again = png(target.get());
    EXPECT_FALSE(again.empty());
    // The decoded pixels are compared, not the PNG bytes, and the largest difference allowed is 0.
    EXPECT_EQ(test::largestDifference(test::decodeImage(test::Bytes(again.begin(), again.end())),
                                      test::decodeImage(test::Bytes(drawn.begin(), drawn.end()))),
              0);
  }
  // Removed so that the file does not lie in the working directory for a later run, whose first
  // round expects no picture there.
  std::remove("noise.png");
}

TEST_F(RoundTrip, ACutOrDamagedSavedDocumentStillLoadsDrawsSavesAndFrees) {
  const GraphHandle source = loadedOnce("Bars", 2, 3);
  ThumbWIN_SetFileDescriptionIntoGraph(source.get(), "damaged");
  // Annotations of each view and a picture fill: their records hold texts, points and names.
  for (const int kind : {KX_NODE_ARROW, KX_NODE_BALLOON, KX_NODE_GROUP, KX_NODE_LINE, KX_NODE_POLYGON,
                         KX_NODE_TEXT, KX_NODE_WEDGE}) {
    anode* node = makeOwned<anode>().release();
    node->nodeType = static_cast<int16_t>(kind);
    node->rect = {100, 100, 3000, 2000};
    AppendAnode(source.get(), node);
    // Text kinds get a text and polygon kinds three points, so the damage below can also hit
    // records whose content varies in length.
    if (isTextKind(kind)) node->text.hText = copyHostText("a note");
    if (!isPolygonKind(kind)) continue;
    auto* polygon = AllocPolyHandle(3);
    for (int16_t k = 0; k < 3; ++k) AddPolyPoint(&polygon, static_cast<int16_t>(500 * k), 700, 0);
    node->polygon.hPoly.reset(polygon);
  }
  EffectDescriptor fill{.kind = KX_EFFECT_PICTURE};
  // The test creates no file of this name; the fill is here for the records that it adds to the
  // document.
  std::strcpy(fill.settings.picture.name, "fill.png");
  SetGraphAttr(source.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_EFFECT, &fill);
  const std::string whole = saved(source.get());
  // The load's result is ignored, as a damaged document may be refused or taken in part. In either
  // case the graph must still export as PNG and SVG, save with success, which `saved` checks, and
  // be freed without a leak.
  const auto survive = [](const std::string& bytes) {
    const GraphHandle graph = doc::receivingGraph();
    loaded(graph.get(), bytes);
    void* buffer = nullptr;
    uint32_t size = 0;
    ExportPNGToMemory_24(graph.get(), &buffer, &size, 64, 48, 0, nullptr);
    if (buffer) _xFreePtr(buffer, __FILE__, __LINE__);
    DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
    kx_SetSize(device, 64, 48);
    // The pointer was just freed. Without the reset, an SVG export that wrote nothing would leave
    // it in place, and it would be freed a second time below.
    buffer = nullptr;
    kx_ExportToMemory(graph.get(), device, &buffer, &size);
    if (buffer) _xFreePtr(buffer, __FILE__, __LINE__);
    kx_FreeDevice(device);
    saved(graph.get());
  };
  // Every record boundary and a spread of offsets inside records.
  for (size_t cut = 0; cut < whole.size(); cut += 1 + cut % 251) survive(whole.substr(0, cut));
  // A fixed seed repeats the same damage on each run, so a failing round can be run again.
  std::mt19937 random(2026);
  for (int round = 0; round < 60; ++round) {
    // Each round starts from the intact document, so at most six bytes differ and damage does not
    // pile up. The first 256 bytes are left alone, so the changes fall on the records.
    std::string changed = whole;
    for (int k = 0; k < 6; ++k)
      changed[256 + random() % (changed.size() - 256)] = static_cast<char>(random());
    survive(changed);
  }
}

// Settings that a host sets through attributes and that only the later graph records or the per-series
// records of the data look carry.
struct AttributeCase {
  const char* name;
  uint16_t code;
  int16_t object, series, group;
  std::vector<uint8_t> value;
};

TEST_F(RoundTrip, SettingsWithoutASectionOfTheirOwnComeBack) {
  constexpr int16_t graphWide = KX_OBJ_NONE, item = KX_OBJ_DATA_ITEM;
  const Box box{11, 22, 33, 44};
  const std::vector<AttributeCase> cases = {
      {"653", KX_ATTR_STORED_653, graphWide, KX_ALL, KX_ALL, bytesOf(uint16_t{7})},
      {"654", KX_ATTR_STORED_654, graphWide, KX_ALL, KX_ALL, bytesOf(uint16_t{8})},
      {"655 box", KX_ATTR_STORED_655, graphWide, KX_ALL, KX_ALL, bytesOf(box)},
      {"656", KX_ATTR_BAR_SEGMENT_VALUE, graphWide, KX_ALL, KX_ALL, bytesOf(2.75)},
      {"657", KX_ATTR_BAR_SEGMENT_VALUE_GIVEN, graphWide, KX_ALL, KX_ALL, bytesOf(uint16_t{1})},
      {"686", KX_ATTR_RESOURCE_RETURN_REFERENCE, graphWide, KX_ALL, KX_ALL, bytesOf(61.5)},
      {"687", KX_ATTR_STORED_687, graphWide, KX_ALL, KX_ALL, bytesOf(uint16_t{5})},
      {"689", KX_ATTR_STORED_689, graphWide, KX_ALL, KX_ALL, bytesOf(uint16_t{9})},
      {"773", KX_ATTR_Y2_DIVIDER_SHOWN, graphWide, KX_ALL, KX_ALL, bytesOf(uint16_t{2})},
      {"775", KX_ATTR_Y4_DIVIDER_SHOWN, graphWide, KX_ALL, KX_ALL, bytesOf(uint16_t{2})},
      {"684", KX_ATTR_STORED_684, item, 1, KX_ALL, bytesOf(SeriesRealValue{KX_INDEX_ADDRESSED, {}, 4.5})},
      {"685", KX_ATTR_STORED_685, item, 1, KX_ALL, bytesOf(SeriesRealValue{KX_INDEX_ADDRESSED, {}, -3.0})},
      {"780", KX_ATTR_SERIES_MINIMUM_LINE, item, 1, KX_ALL, bytesOf(uint16_t{1})},
      {"781", KX_ATTR_SERIES_MAXIMUM_LINE, item, 1, KX_ALL, bytesOf(uint16_t{1})},
      {"785", KX_ATTR_SERIES_HIDDEN_IN_LEGEND, item, 1, KX_ALL,
       bytesOf(SeriesWordValue{KX_INDEX_ADDRESSED, 1})},
      {"252", KX_ATTR_SLICE_IN_OTHERS, item, 1, KX_ALL, bytesOf(SeriesWordValue{KX_INDEX_ADDRESSED, 1})},
      // The looks of the shared marker, which only the graph section's fixed subjects carry.
      {"432 area", KX_ATTR_AREA_COLOR, KX_OBJ_SHARED_MARKER, KX_ALL, KX_ALL,
       bytesOf(RGB16{300, 4000, 50000})},
      {"432 line", KX_ATTR_LINE_COLOR, KX_OBJ_SHARED_MARKER, KX_ALL, KX_ALL, bytesOf(RGB16{60000, 7, 800})},
  };
  const GraphHandle source = chart("Bars", 3, 4);
  png(source.get());  // makes the per-series records
  // The value is copied because SetGraphAttr takes a pointer that it could write through; the
  // table must stay unchanged, as the second loop starts from it again.
  for (const AttributeCase& c : cases) {
    std::vector<uint8_t> value = c.value;
    ASSERT_EQ(SetGraphAttr(source.get(), 1, c.object, c.series, c.group, c.code, value.data()), 1) << c.name;
  }
  const GraphHandle target = doc::receivingGraph();
  ASSERT_EQ(loaded(target.get(), saved(source.get())), E00_OK);
  for (const AttributeCase& c : cases) {
    // Both buffers start as the case's value, since an indexed value carries an index word that
    // the getter reads as input. What the target answers is then compared with what the source
    // answers, not with the table.
    std::vector<uint8_t> expected(c.value.size()), got(c.value.size());
    // The index word of an indexed value is the caller's; the answer is compared as the source gives it.
    std::memcpy(expected.data(), c.value.data(), c.value.size());
    std::memcpy(got.data(), c.value.data(), c.value.size());
    GetGraphAttr(source.get(), 1, c.object, c.series, c.group, c.code, expected.data());
    ASSERT_EQ(GetGraphAttr(target.get(), 1, c.object, c.series, c.group, c.code, got.data()), 1) << c.name;
    EXPECT_EQ(got, expected) << c.name;
    // An answer of zeros alone could not be told from a setting that was never stored, so each
    // case must read back as something else.
    EXPECT_NE(expected, std::vector<uint8_t>(c.value.size(), 0)) << c.name;
  }
}

}  // namespace
}  // namespace kx
