#include "document/loader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "graph/font_master.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx::doc {
namespace {

using Bytes = std::vector<uint8_t>;
using HeldRamFile = CHandle<RamFile, FreeRamFile>;

// A document laid out by hand from the format alone: header fields as decimal text, records in either byte
// order, texts as UTF-16 from version 2.10 on.
struct Script {
  bool bigEndian = false;
  int major = 2, minor = 10;
  bool markers = false;
  int saveFilter = 0;
  Bytes records;

  Bytes word(int v) const {
    const auto u = static_cast<uint16_t>(v);
    return bigEndian ? Bytes{uint8_t(u >> 8), uint8_t(u)} : Bytes{uint8_t(u), uint8_t(u >> 8)};
  }
  Bytes dword(uint32_t u) const {
    Bytes high = word(static_cast<int>(u >> 16)), low = word(static_cast<int>(u & 0xFFFF));
    Bytes out = bigEndian ? high : low;
    const Bytes& second = bigEndian ? low : high;
    out.insert(out.end(), second.begin(), second.end());
    return out;
  }
  Bytes real(double v) const {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    Bytes high = dword(static_cast<uint32_t>(u >> 32)), low = dword(static_cast<uint32_t>(u));
    Bytes out = bigEndian ? high : low;
    const Bytes& second = bigEndian ? low : high;
    out.insert(out.end(), second.begin(), second.end());
    return out;
  }
  Bytes wideText(std::string_view text, size_t chars) const {
    Bytes out;
    for (size_t k = 0; k < chars; ++k) {
      const Bytes unit = word(k < text.size() ? static_cast<uint8_t>(text[k]) : 0);
      out.insert(out.end(), unit.begin(), unit.end());
    }
    return out;
  }

  Script& record(int tag, const Bytes& payload, int size = -1) {
    if (markers) append(bigEndian ? Bytes{'T', 'E', 'R', 'M'} : Bytes{'M', 'R', 'E', 'T'});
    append(word(tag));
    append(word(size >= 0 ? size : static_cast<int>(payload.size())));
    return append(payload);
  }
  Script& append(const Bytes& bytes) {
    records.insert(records.end(), bytes.begin(), bytes.end());
    return *this;
  }

  Bytes header() const {
    Bytes out(256, 0);
    std::memcpy(out.data(), "TIFFGRAPH", 9);
    const int narrow[] = {major, minor, bigEndian ? 1 : 2, 1, markers ? 1 : 0, 1279};
    for (int k = 0; k < 6; ++k) {
      const std::string text = std::to_string(narrow[k]);
      std::memcpy(out.data() + 10 + 4 * k, text.data(), text.size());
    }
    if (major >= 2 && minor >= 8) {
      char wide[17];
      std::snprintf(wide, sizeof wide, "%8d%8d", 0, saveFilter);
      std::memcpy(out.data() + 34, wide, 16);
    }
    return out;
  }
  Bytes document(bool withEnd = true) {
    Bytes out = header();
    out.insert(out.end(), records.begin(), records.end());
    if (withEnd) {
      Script end = *this;
      end.records.clear();
      end.record(kEndTag, {});
      out.insert(out.end(), end.records.begin(), end.records.end());
    }
    return out;
  }
};

HeldRamFile ramFile(const Bytes& bytes) {
  HeldRamFile file(AllocRamFile(1));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
  IOclose(&stream);
  return file;
}

Result load(Graph& graph, const Bytes& bytes, uint32_t mask = KX_LOAD_WHOLE, uint32_t skip = 0) {
  const HeldRamFile file = ramFile(bytes);
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
  IOseek(&stream, static_cast<int32_t>(skip), KX_SEEK_START);
  const Result result = Load_TIFFGraphPath(&stream, &graph, mask);
  IOclose(&stream);
  return result;
}

constexpr int kWidthTag = 1045, kHeightTag = 1046, kDpiTag = 1047, kTypeNameTag = 2002, kLegendTag = 2030;

TEST(DocumentLoader, AScriptedBigEndianDocumentLoadsItsPlantedValues) {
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
    EXPECT_EQ(graph->document.dpi, 96);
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
  const Case cases[] = {
      {"no end record, 2.10", 10, E00_FILE_READ_ERROR, [](Script&, Bytes& b) { b.resize(b.size() - 8); }},
      {"no end record, 2.9", 9, E00_OK, [](Script&, Bytes& b) { b.resize(b.size() - 8); }},
      {"damaged marker, 2.10", 10, E00_FILE_READ_ERROR, [](Script&, Bytes& b) { b[b.size() - 8] ^= 1; }},
      {"damaged marker, 2.9", 9, E00_OK, [](Script&, Bytes& b) { b[b.size() - 8] ^= 1; }},
      {"tag below 1000, 2.10", 10, E00_FILE_INVALIDTYPE_ERROR,
       [](Script& s, Bytes& b) {
         const Bytes tag = s.word(999);
         std::copy(tag.begin(), tag.end(), b.end() - 4);
       }},
      {"tag below 1000, 2.9", 9, E00_OK,
       [](Script& s, Bytes& b) {
         const Bytes tag = s.word(999);
         std::copy(tag.begin(), tag.end(), b.end() - 4);
       }},
  };
  for (const Case& c : cases) {
    Script script{.minor = c.minor, .markers = true};
    script.record(kWidthTag, script.real(4321));
    Bytes bytes = script.document();
    c.damage(script, bytes);
    const GraphHandle graph(AllocGraphPtr());
    EXPECT_EQ(load(*graph, bytes), c.expected) << c.what;
    // A failed load keeps the records read before the fault.
    EXPECT_EQ(graph->document.width, 4321) << c.what;
  }
}

TEST(DocumentLoader, RecordsThatCannotBeWalkedEndTheLoadWithoutHanging) {
  LeakCheck leaks;
  const auto withRecord = [](int tag, const Bytes& payload, int size) {
    Script script;
    script.record(kWidthTag, script.real(77)).record(tag, payload, size);
    return script.document();
  };
  const GraphHandle graph(AllocGraphPtr());
  // A record that the mask skips, and one that is read, each with a negative size.
  EXPECT_EQ(load(*graph, withRecord(7004, {}, 0xFFF0)), E00_FILE_INVALIDTYPE_ERROR);
  EXPECT_EQ(load(*graph, withRecord(kDpiTag, {1, 0}, 0xFFFC)), E00_FILE_INVALIDTYPE_ERROR);
  // A record shorter than its layout is read as far as the file goes.
  EXPECT_EQ(load(*graph, withRecord(kWidthTag, {1, 2}, 2)), E00_FILE_READ_ERROR);
  // A record of an unknown tag in a known group, and a 32-bit size, are passed over by their sizes.
  Script script;
  script.record(1063 - 1, Bytes(6, 0xFF)).append(script.word(14001)).append(script.dword(70000));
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
  for (const Case& c : {Case{3, 1, 66, E00_OK}, Case{3, 1, 67, E00_VERSION_NOT_SUPPORTED},
                        Case{3, 2, 0, E00_VERSION_NOT_SUPPORTED}, Case{2, 99, 999, E00_OK}}) {
    Script script;
    Bytes stamp;
    // Words 1 to 3 name the writer; the later words name the least reader and do not count.
    for (const int w : {26989, c.major, c.minor, c.build, 9, 9, 9}) {
      const Bytes b = script.word(w);
      stamp.insert(stamp.end(), b.begin(), b.end());
    }
    script.record(14055, stamp).record(kWidthTag, script.real(55));
    const GraphHandle graph(AllocGraphPtr());
    EXPECT_EQ(load(*graph, script.document()), c.expected) << c.major << "." << c.minor << "." << c.build;
    EXPECT_EQ(graph->document.width == 55, c.expected == E00_OK);
  }
}

TEST(DocumentLoader, OtherKindsOfFileAreNamedAndLeaveTheGraphAlone) {
  LeakCheck leaks;
  struct Case {
    std::string bytes;
    Result expected;
  };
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
    graph->storage.info.seriesCount = 7;
    graph->document.width = 1;
    EXPECT_EQ(load(*graph, Bytes(c.bytes.begin(), c.bytes.end())), c.expected) << c.bytes;
    EXPECT_TRUE(graph->document.description.empty());
    // Without a header nothing is recounted.
    EXPECT_EQ(graph->storage.info.seriesCount, 7);
    EXPECT_EQ(graph->document.width, 1);
  }
}

TEST(DocumentLoader, ADocumentStartsWhereTheStreamStands) {
  LeakCheck leaks;
  Script script;
  script.record(kWidthTag, script.real(31));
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
  background.color = solidColor({1, 2, 3}, 77);
  background.color.colorIndex = 12;
  ensureEffect(background.color);
  background.color.kind = KX_COLOR_EFFECT;
  graph->document.dpi = 0;
  Script script{.saveFilter = KX_SAVE_COLORS};
  script.record(kWidthTag, script.real(0));
  ASSERT_EQ(load(*graph, script.document(), KX_LOAD_LOOK), E00_OK);
  const AreaInst& after = areaSlot(*graph, AreaSlot::background);
  EXPECT_EQ(after.color.kind, KX_COLOR_PLAIN);
  EXPECT_EQ(after.color.effect, nullptr);
  EXPECT_EQ(after.color.red, 65535);
  EXPECT_EQ(after.color.green, 65535);
  EXPECT_EQ(after.color.blue, 65535);
  EXPECT_EQ(after.color.colorIndex, 12);
  EXPECT_EQ(after.color.opacity, 77);
  EXPECT_EQ(graph->document.width, 0);
  EXPECT_EQ(graph->document.dpi, 0);
}

TEST(DocumentLoader, AWholeDocumentRecountsTheDataAndALookFileDoesNot) {
  LeakCheck leaks;
  for (const uint32_t mask : {KX_LOAD_WHOLE, KX_LOAD_LOOK}) {
    const GraphHandle graph(AllocGraphPtr());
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
  FontNameInfo face{};
  std::strcpy(face.name, "Courier New");
  face.family = 49;
  face.charSet = 2;
  face.orientation = 900;
  ASSERT_EQ(AddFontToFontMaster(graph->document.fontMaster.get(), &face), 0);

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
  EXPECT_EQ(fromMaster.secondFace.flags, 900);
  EXPECT_STREQ(outside.faceName, "Arial");
  EXPECT_EQ(outside.family, 34);
  EXPECT_EQ(outside.charSet, 1);
  EXPECT_EQ(outside.orientation, 0);
  // A second face outside the master stays as it was.
  EXPECT_EQ(outside.secondFace.name, nullptr);
  EXPECT_EQ(outside.secondFace.family, 5);

  FontInst unnamed{};
  unnamed.orientation = 900;
  EXPECT_EQ(CleanFont(graph.get(), &unnamed, nullptr, 0), 1);
  EXPECT_STREQ(unnamed.faceName, "Arial");
  EXPECT_STREQ(unnamed.secondFace.name, "Arial");
  EXPECT_EQ(unnamed.orientation, 0);
  EXPECT_EQ(unnamed.secondFace.family, 34);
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
  for (size_t cut = 0; cut <= whole.size(); ++cut) {
    const GraphHandle graph(AllocGraphPtr());
    load(*graph, Bytes(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(cut)));
  }
  std::mt19937 random(20);
  for (int round = 0; round < 300; ++round) {
    Bytes changed = whole;
    for (int k = 0; k < 4; ++k)
      changed[256 + random() % (changed.size() - 256)] = static_cast<uint8_t>(random());
    const GraphHandle graph(AllocGraphPtr());
    load(*graph, changed);
  }
}

TEST(DocumentLoader, AFailedLoadLeavesNoEffectFillWithoutItsBlock) {
  LeakCheck leaks;
  Script script;
  // A colour record that makes the background an effect fill, and no effect records after it.
  Bytes colour;
  for (const int w : {1, 2007, int{KX_COLOR_EFFECT}, 0, 7, 100, 200, 300}) {
    const Bytes b = script.word(w);
    colour.insert(colour.end(), b.begin(), b.end());
  }
  script.record(9001, colour);
  Bytes bytes = script.document(false);
  const GraphHandle graph(AllocGraphPtr());
  EXPECT_EQ(load(*graph, bytes), E00_FILE_READ_ERROR);
  const AreaInst& background = areaSlot(*graph, AreaSlot::background);
  EXPECT_EQ(background.color.red, 100);
  EXPECT_EQ(background.color.kind, KX_COLOR_PLAIN);
  EXPECT_EQ(background.color.effect, nullptr);
}

}  // namespace
}  // namespace kx::doc
