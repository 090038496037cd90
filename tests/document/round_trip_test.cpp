// Documents saved by this library and loaded back: the second save is the first, and the graphs draw alike.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

using HeldRamFile = CHandle<RamFile, FreeRamFile>;

std::string contentsOf(RamFile* file) {
  const uint32_t size = RFseek(file, 0, KX_SEEK_END);
  return {static_cast<const char*>(GetRamFileBuffer(file)), size};
}

std::string saved(GraphPtr graph, uint32_t mask = KX_LOAD_WHOLE) {
  const HeldRamFile file(AllocRamFile(0));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  EXPECT_EQ(Save_TIFFGraphPathTrim(&stream, graph, mask, 1, 0, 0), E00_OK);
  IOclose(&stream);
  return contentsOf(file.get());
}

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

// A graph that takes pushed data, as a host makes one before it loads a document with data.
GraphHandle receiving() {
  GraphHandle graph(AllocGraphPtr());
  GraphDataInfo info{};
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(graph.get(), &info);
  return graph;
}

GraphHandle chart(const char* type, int series, int groups) {
  GraphHandle graph(AllocGraphPtr());
  GraphDataInfo info{};
  info.seriesCount = static_cast<int16_t>(series);
  info.groupCount = static_cast<int16_t>(groups);
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(graph.get(), &info);
  SetGraphType(graph.get(), GetGraphTypeIndexFromName(type), type);
  for (int16_t s = 0; s < series; ++s)
    for (int16_t g = 0; g < groups; ++g) SetGraphRowColData(graph.get(), s, g, 10 * s + 3 * g + 1.5);
  uint16_t rgb[3] = {50000, 1000, 20000};
  SetGraphAttr(graph.get(), 1, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_AREA_COLOR, rgb);
  return graph;
}

// The records of a document by their framing: tag and payload.
std::vector<std::pair<int16_t, std::string>> records(const std::string& bytes) {
  std::vector<std::pair<int16_t, std::string>> found;
  for (size_t at = 256; at + 4 <= bytes.size();) {
    int16_t tag;
    uint16_t size;
    std::memcpy(&tag, bytes.data() + at, 2);
    std::memcpy(&size, bytes.data() + at + 2, 2);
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
  if (i < a.size() && i < b.size() && a[i].first == b[i].first) {
    size_t at = 0;
    while (at < a[i].second.size() && at < b[i].second.size() && a[i].second[at] == b[i].second[at]) ++at;
    said += "record " + std::to_string(i) + " byte " + std::to_string(at) + ": ";
  }
  for (size_t k = i; k < i + 6; ++k) {
    said += "[" + (k < a.size() ? std::to_string(a[k].first) : "-") + " / " +
            (k < b.size() ? std::to_string(b[k].first) : "-") + "] ";
  }
  return said;
}

std::string png(GraphPtr graph) {
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(ExportPNGToMemory_24(graph, &buffer, &size, 320, 240, 0, nullptr), E00_OK);
  std::string bytes(static_cast<const char*>(buffer), size);
  _xFreePtr(buffer, __FILE__, __LINE__);
  return bytes;
}

class RoundTrip : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitVirtual();
    const GraphHandle warm = chart("Bars", 1, 1);
  }
  LeakCheck leaks;
};

TEST_F(RoundTrip, ALoadedChartSavesTheSameBytesAndDrawsTheSame) {
  for (const char* type : {"Bars", "Pie", "Gauge", "Waterfall", "3D Bars", "Line"}) {
    const GraphHandle source = chart(type, 3, 4);
    // A first load settles what a round trip changes on purpose; from then on nothing changes.
    const GraphHandle once = receiving();
    ASSERT_EQ(loaded(once.get(), saved(source.get())), E00_OK) << type;
    const std::string second = saved(once.get());
    const GraphHandle twice = receiving();
    ASSERT_EQ(loaded(twice.get(), second), E00_OK) << type;
    const std::string third = saved(twice.get());
    EXPECT_EQ(third.size(), second.size()) << type;
    EXPECT_TRUE(third == second) << type << ": " << firstDifferences(second, third);
    EXPECT_TRUE(png(twice.get()) == png(once.get())) << type;
  }
}

TEST_F(RoundTrip, AGraphWithoutTheSendFlagReadsNoData) {
  const GraphHandle source = chart("Bars", 2, 3);
  const std::string document = saved(source.get());
  const GraphHandle look(AllocGraphPtr());
  ASSERT_EQ(loaded(look.get(), document), E00_OK);
  EXPECT_EQ(look->storage.pageCount, 0);
  EXPECT_TRUE(saved(look.get()) != document);
}

TEST_F(RoundTrip, AClonesSaveIsItsSourcesSave) {
  for (const char* type : {"Bars", "Pie"}) {
    const GraphHandle source = chart(type, 2, 5);
    ThumbWIN_SetFileDescriptionIntoGraph(source.get(), "cloned");
    const GraphHandle clone(Clone_TIFFGraph(source.get()));
    ASSERT_NE(clone, nullptr) << type;
    EXPECT_TRUE(saved(clone.get()) == saved(source.get())) << type;
    EXPECT_TRUE(png(clone.get()) == png(source.get())) << type;
  }
  // A source with a save filter is cloned whole, and keeps its filter.
  const GraphHandle filtered = chart("Bars", 2, 2);
  SetGraphSaveFilterInfo(filtered.get(), KX_SAVE_COLORS);
  const GraphHandle clone(Clone_TIFFGraph(filtered.get()));
  ASSERT_NE(clone, nullptr);
  uint32_t filter = 0;
  GetGraphSaveFilterInfo(filtered.get(), &filter);
  EXPECT_EQ(filter, uint32_t{KX_SAVE_COLORS});
  SetGraphSaveFilterInfo(filtered.get(), 0);
  EXPECT_TRUE(saved(clone.get()) == saved(filtered.get()));
}

TEST_F(RoundTrip, AColourSchemeTransferCopiesColoursAndKeepsTypeAndData) {
  const GraphHandle source = chart("Bars", 2, 3);
  const GraphHandle target = chart("Pie", 5, 2);
  SetGraphRowColData(target.get(), 4, 1, 777.0);
  uint16_t rgb[3] = {0};
  ASSERT_EQ(Apply_TIFF_ColorScheme(source.get(), target.get()), E00_OK);
  EXPECT_EQ(GetGraphTypeIndex(target.get()), GetGraphTypeIndexFromName("Pie"));
  GetGraphAttr(target.get(), 1, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_AREA_COLOR, rgb);
  EXPECT_EQ(rgb[0], 50000);
  EXPECT_EQ(rgb[2], 20000);
  double value = 0;
  GetGraphRowColData(target.get(), 4, 1, &value);
  EXPECT_EQ(value, 777.0);
  uint32_t filter = 1;
  GetGraphSaveFilterInfo(source.get(), &filter);
  EXPECT_EQ(filter, 0u);
}

TEST_F(RoundTrip, TwoThreadsSaveAndLoadTheirOwnGraphs) {
  std::vector<std::string> outcomes(2);
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t) {
    threads.emplace_back([t, &outcomes] {
      for (int round = 0; round < 5; ++round) {
        const GraphHandle source = chart(t ? "Pie" : "Bars", 2 + t, 3);
        SetGraphRowColData(source.get(), 0, 0, 1000.0 * t + round);
        const GraphHandle copy = receiving();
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

}  // namespace
}  // namespace kx
