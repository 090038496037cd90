/*
 * Checks the two font tables that a graph can hold. FontMasterRec finds a face by name, family and
 * character set together, while OldFontNameTable goes by the name alone and ignores its case. Both
 * give out indexes that must not change as the table grows, so the tests add faces again and
 * expect the first index back. The last test follows both tables through their life in a graph.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "graph/font_master.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

// Copies no terminator. A short name ends in the zeros left by the initialiser, but one of 32
// characters or more fills the field to its last byte, which a test below relies on.
FontNameInfo face(std::string_view name, uint8_t family = 34, uint8_t charSet = 1) {
  FontNameInfo info{.family = family, .charSet = charSet};
  std::memcpy(info.name, name.data(), std::min(name.size(), sizeof info.name));
  return info;
}

TEST(FontMaster, EqualFacesShareAnEntry) {
  const LeakCheck leakCheck;
  FontMasterRec master;
  const FontNameInfo arial = face("Arial");
  EXPECT_EQ(GetIndexFromFontName(&master, "Arial"), kNoFontIndex);
  EXPECT_EQ(AddFontToFontMaster(&master, &arial), 0);
  EXPECT_EQ(AddFontToFontMaster(&master, &arial), 0);
  // A different character set or a different case makes another face, so these two get entries 1
  // and 2.
  const FontNameInfo otherSet = face("Arial", 34, 0), lower = face("arial");
  EXPECT_EQ(AddFontToFontMaster(&master, &otherSet), 1);
  EXPECT_EQ(AddFontToFontMaster(&master, &lower), 2);
  // Entries 0 and 1 both bear this name; a search by name alone answers the earlier one.
  EXPECT_EQ(GetIndexFromFontName(&master, "Arial"), 0);
  EXPECT_EQ(GetFontMasterCount(&master), 3u);
  EXPECT_EQ(GetFontInfoFromIndex(&master, 3), nullptr);
  EXPECT_EQ(GetFontInfoFromIndex(&master, -1), nullptr);
  EXPECT_EQ(AddFontToFontMaster(nullptr, &arial), kNoFontIndex);
  EXPECT_EQ(AddFontToFontMaster(&master, nullptr), kNoFontIndex);
}

TEST(FontMaster, ThousandsOfFacesKeepTheirIndexes) {
  FontMasterRec master;
  for (int i = 0; i < 2000; ++i) {
    const FontNameInfo info = face("Face " + std::to_string(i), uint8_t(i), uint8_t(i >> 8));
    ASSERT_EQ(AddFontToFontMaster(&master, &info), i);
  }
  for (int i = 0; i < 2000; ++i) {
    const std::string name = "Face " + std::to_string(i);
    EXPECT_STREQ(GetFontNameFromIndex(&master, int16_t(i)), name.c_str());
    EXPECT_EQ(GetFontInfoFromIndex(&master, int16_t(i))->family, uint8_t(i));
  }
  // Family and character set carry the low and high byte of the number: 1234 gives 210 and 4. All
  // three fields must match for the old index to come back.
  const FontNameInfo again = face("Face 1234", uint8_t(1234), uint8_t(1234 >> 8));
  EXPECT_EQ(AddFontToFontMaster(&master, &again), 1234);
  EXPECT_EQ(GetFontMasterCount(&master), 2000u);
}

TEST(FontMaster, AFaceFillingItsFieldIsCutAndFoundAgain) {
  FontMasterRec master;
  const FontNameInfo full = face(std::string(40, 'W'));  // 32 bytes, no terminator
  EXPECT_EQ(AddFontToFontMaster(&master, &full), 0);
  EXPECT_EQ(std::string(GetFontNameFromIndex(&master, 0)), std::string(31, 'W'));
  // The name has to be cut before the search as well. Comparing 32 letters with the stored 31
  // would miss the entry and add a second one.
  EXPECT_EQ(AddFontToFontMaster(&master, &full), 0);
  const FontNameInfo cut = face(std::string(31, 'W'));
  EXPECT_EQ(AddFontToFontMaster(&master, &cut), 0);
}

TEST(FontMaster, ALoadedTableKeepsItsOrderAndRepeats) {
  FontMasterRec master;
  const FontNameInfo table[] = {face("Serif"), face("Arial", 0, 0), face("Serif"), face("Arial")};
  // append does not look for an equal face, so "Serif" takes both 0 and 2. Each entry keeps its
  // position in the loaded table, and indexes that refer to that table stay right.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(master.append(table[i]), i);
  EXPECT_EQ(GetIndexFromFontName(&master, "Serif"), 0);
  EXPECT_EQ(GetIndexFromFontName(&master, "Arial"), 1);
  EXPECT_EQ(AddFontToFontMaster(&master, &table[2]), 0);
  // Entry 1 is also named "Arial" but has family 0 and character set 0 instead of 34 and 1, so the
  // equal face is the one at 3.
  EXPECT_EQ(AddFontToFontMaster(&master, &table[3]), 3);
}

TEST(FontMaster, AFullMasterStaysAsItWas) {
  FontMasterRec master;
  for (uint32_t i = 0; i < kMaxFontEntries; ++i) {
    // All names are the same, so the two bytes taken from i are what keeps the faces apart.
    const FontNameInfo info = face("F", uint8_t(i), uint8_t(i >> 8));
    ASSERT_EQ(AddFontToFontMaster(&master, &info), i);
  }
  const FontNameInfo extra = face("Extra");
  EXPECT_EQ(AddFontToFontMaster(&master, &extra), kNoFontIndex);
  EXPECT_EQ(GetFontMasterCount(&master), kMaxFontEntries);
  // A full master refuses new faces only; one that it already holds is still found.
  const FontNameInfo known = face("F", 7, 0);
  EXPECT_EQ(AddFontToFontMaster(&master, &known), 7);
}

TEST(OldFontNames, NamesAreKeptOnceWhateverTheirCase) {
  const LeakCheck leakCheck;
  OldFontNameTable table;
  EXPECT_EQ(GetOldIndexFromFontName(&table, "Arial"), 0);
  // Names start at offset 1, so 0 is never the place of a name.
  EXPECT_EQ(table.fontNameInfoTbl[0].oName, 1u);
  // Counts the entries there is room for, not those in use: 4 from the first name on, and 8 once
  // the fifth needs a place.
  EXPECT_EQ(table.fontNameInfoCount, 4u);
  EXPECT_EQ(GetOldIndexFromFontName(&table, "ARIAL"), 0);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(GetOldIndexFromFontName(&table, ("Face" + std::to_string(i)).c_str()), i);
  EXPECT_EQ(table.fontNameInfoCount, 4u);
  EXPECT_EQ(GetOldIndexFromFontName(&table, "Fifth"), 4);
  EXPECT_EQ(table.fontNameInfoCount, 8u);
  EXPECT_EQ(GetOldIndexFromFontName(&table, "face3"), 3);
}

TEST(OldFontNames, TheBufferGrowsBy32sAndNamesKeepTheirPlaces) {
  OldFontNameTable table;
  std::vector<std::pair<uint32_t, std::string>> stored;
  for (int i = 0; i < 200; ++i) {
    // Lengths vary so that names meet the 32-byte steps at different points. For i = 115 there are
    // 29 letters and 3 digits, 32 characters, so the cut to 31 is reached too.
    const std::string name = std::string(size_t(i % 29 + 1), char('a' + i % 26)) + std::to_string(i);
    const uint32_t offset = AddOldFontName(&table, name.c_str());
    ASSERT_NE(offset, 0u);
    // Offsets are kept instead of pointers, because the buffer may move when it grows. Reading all
    // names back at the end shows that growth kept them.
    stored.emplace_back(offset, name);
    EXPECT_EQ(table.bufferSize % 32, 0u);
    ASSERT_LT(offset + name.size(), table.bufferSize);
  }
  // A name is cut to what a face name can hold.
  for (const auto& [offset, name] : stored) EXPECT_EQ(table.nameBuffer.get() + offset, name.substr(0, 31));
  EXPECT_EQ(stored[0].first, 1u);
}

TEST(FontMasters, AGraphHoldsThemOnlyUntilTheyAreFreed) {
  // Declared before the graph and so destroyed after it, which lets it see whether the tables left
  // at the end went with the graph.
  const LeakCheck leakCheck;
  const GraphHandle graph(AllocGraphPtr());
  EXPECT_EQ(AllocFontMasters(graph.get()), E00_OK);
  const FontNameInfo arial = face("Arial");
  AddFontToFontMaster(graph->document.fontMaster.get(), &arial);
  GetOldIndexFromFontName(graph->document.oldFontNames.get(), "Arial");
  // Allocating again replaces the tables in use. The count of 0 shows that the new master starts
  // empty.
  EXPECT_EQ(AllocFontMasters(graph.get()), E00_OK);
  EXPECT_EQ(GetFontMasterCount(graph->document.fontMaster.get()), 0u);
  AddFontToFontMaster(graph->document.fontMaster.get(), &arial);
  FreeFontMasters(graph.get());
  EXPECT_EQ(graph->document.fontMaster, nullptr);
  EXPECT_EQ(graph->document.oldFontNames, nullptr);
  // A graph that is freed during a save frees them too.
  EXPECT_EQ(AllocFontMasters(graph.get()), E00_OK);
  AddFontToFontMaster(graph->document.fontMaster.get(), &arial);
}

}  // namespace
}  // namespace kx
