// The font files that the host names for each face.
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "draw/generic/font_aliases.h"
#include "graph/graph.h"
#include "kxsdk/graph.h"
#include "kxsdk/library.h"
#include "kxsdk/memory.h"

namespace kx::test {
namespace {

// Each test starts the library, which empties the list, and shuts it down, which frees the rows.
class FontAliases : public testing::Test {
 protected:
  FontAliases() { InitQRVLIB(); }
  ~FontAliases() override { FiniQRVLIB(); }

  static std::string fileFor(const char* face, int16_t style, int16_t allowDefault = 1,
                             const char* byte1 = nullptr, const char* byte2 = nullptr) {
    char* file = nullptr;
    const KxResult result = GetFontFileForStyle(&file, face, byte1, byte2, style, allowDefault);
    // A failure becomes text such as "code 16", so one comparison checks both the result and the
    // name. The name is read only on success, as a string must not be built from a null pointer.
    return result == E00_OK ? std::string(file) : "code " + std::to_string(result);
  }
};

TEST_F(FontAliases, BoldOnlyFaceServesRegularAndOthersTakeTheDefault) {
  // The four files are in the order of the style numbers: regular, bold, italic, bold italic. Only
  // the bold one is given here.
  ASSERT_EQ(ZR_gloAddFontFileAlias("Arial", nullptr, nullptr, nullptr, "arialbd.ttf", nullptr, nullptr), 0);
  GloSetDefaultFontName("fallback.ttf");
  // Faces are matched without regard to case, and the face's own bold file is preferred to the
  // default font even for regular text.
  EXPECT_EQ(fileFor("arial", 0), "arialbd.ttf");
  EXPECT_EQ(fileFor("Verdana", 0), "fallback.ttf");
  // With the default disallowed, an unknown face gives an error instead of the fallback file.
  EXPECT_EQ(fileFor("Verdana", 0, 0), "code 16");
  EXPECT_STREQ(GloGetDefaultFontName(), "fallback.ttf");
}

TEST_F(FontAliases, StylesTryTheNearestFileFirst) {
  ZR_gloAddFontFileAlias("Face", nullptr, nullptr, "r", "b", "i", nullptr);
  EXPECT_EQ(fileFor("face", 0), "r");
  EXPECT_EQ(fileFor("face", 1), "b");
  EXPECT_EQ(fileFor("face", 2), "i");
  // Style 3 asks for bold and italic together. There is no such file, and the italic one is tried
  // before the bold one. Style 7 has the same two low bits and gets the same answer.
  EXPECT_EQ(fileFor("face", 3), "i");
  EXPECT_EQ(fileFor("face", 7), "i");
}

TEST_F(FontAliases, SecondRegistrationReplacesTheFiles) {
  ZR_gloAddFontFileAlias("Face", "a", nullptr, "one", nullptr, nullptr, nullptr);
  char* first = nullptr;
  GetFontFileForStyle(&first, "Face", "a", nullptr, 0, 0);
  // Only the first character of a style byte counts.
  ZR_gloAddFontFileAlias("FACE", "ab", nullptr, nullptr, "two", nullptr, nullptr);
  FontFileAlias* row = nullptr;
  ASSERT_EQ(FindFontFileAlias(&row, "face", "ax", nullptr), 0);
  // A second registration replaces all four files rather than merging them, so the regular file of
  // the first one is gone.
  EXPECT_EQ(row->files[0], nullptr);
  EXPECT_STREQ(row->files[1].get(), "two");
  EXPECT_STREQ(first, "one");  // Handed out before, and still readable.
  // A missing style byte is no wildcard here: the row registered with "a" is not found without it,
  // and the output is reset to null.
  EXPECT_EQ(FindFontFileAlias(&row, "face", nullptr, nullptr), E00_NO_DATA);
  EXPECT_EQ(row, nullptr);
}

// A name handed out stays readable until shut-down, yet a host that sets the default face for every request,
// to and fro between a few files, keeps one copy of each name rather than one for every change.
TEST_F(FontAliases, SettingTheDefaultFaceAgainAndAgainKeepsOneCopyOfEachName) {
  const char* const names[] = {"first.ttf", "second.ttf", "third.ttf"};
  std::vector<const char*> handedOut;
  for (const char* name : names) {
    GloSetDefaultFontName(name);
    handedOut.push_back(GloGetDefaultFontName());
  }
  // Going back to the first name before counting means that all three names are already stored, so
  // any growth after this comes from the repeated changes alone.
  GloSetDefaultFontName(names[0]);
  const uint32_t settled = liveBlockCount();
  // Every step picks a name other than the current one. The last is 1000 % 3 = 1, which is why the
  // second name is expected below.
  for (int change = 1; change <= 1000; ++change) GloSetDefaultFontName(names[change % 3]);
  EXPECT_EQ(liveBlockCount(), settled);
  EXPECT_STREQ(GloGetDefaultFontName(), names[1]);
  for (size_t i = 0; i < handedOut.size(); ++i) EXPECT_STREQ(handedOut[i], names[i]);
  EXPECT_EQ(fileFor("Verdana", 0), names[1]);
}

TEST_F(FontAliases, ScoresPreferTheCloserRow) {
  ZR_gloAddFontFileAlias("Face", "x", nullptr, "face-x", nullptr, nullptr, nullptr);
  ZR_gloAddFontFileAlias("Face", nullptr, nullptr, "face", nullptr, nullptr, nullptr);
  // A row without a face serves as a default for any face.
  ZR_gloAddFontFileAlias(nullptr, "y", nullptr, "default-y", nullptr, nullptr, nullptr);
  ZR_gloAddFontFileAlias("Empty", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(fileFor("Face", 0, 1, "x"), "face-x");
  // No row has both this face and "y". The right face without a style byte beats the default row,
  // even though that one matches the byte.
  EXPECT_EQ(fileFor("Face", 0, 1, "y"), "face");
  EXPECT_EQ(fileFor("Other", 0, 1, "y"), "default-y");
  // Disallowing the default also rules out rows without a face, not just the default font name.
  EXPECT_EQ(fileFor("Other", 0, 0, "y"), "code 16");
  // A row without files never serves, but a registration still finds and fills it.
  EXPECT_EQ(fileFor("Empty", 0, 0), "code 16");
  ZR_gloAddFontFileAlias("empty", nullptr, nullptr, "now.ttf", nullptr, nullptr, nullptr);
  EXPECT_EQ(fileFor("Empty", 0, 0), "now.ttf");
}

TEST_F(FontAliases, LookupHandsOutTerminatedStyleBytes) {
  ZR_gloAddFontFileAlias("Face", "1abc", "2", "r", nullptr, "i", nullptr);
  // The lookup takes the addresses of these pointers and replaces them with the stored strings,
  // which is how "FACE" comes back as "Face".
  char* face = const_cast<char*>("FACE");
  char* byte1 = const_cast<char*>("1");
  char* byte2 = const_cast<char*>("2");
  char *regular = nullptr, *italic = nullptr;
  ASSERT_EQ(ZR_gloLookupFontFileAlias(&face, &byte1, &byte2, &regular, nullptr, &italic, nullptr), 1);
  EXPECT_STREQ(face, "Face");
  // Registered as "1abc", but only the first character is kept, with a terminator after it.
  EXPECT_STREQ(byte1, "1");
  EXPECT_STREQ(byte2, "2");
  EXPECT_STREQ(regular, "r");
  EXPECT_STREQ(italic, "i");
  // The row has a first style byte, so a lookup without one returns 0 for not found.
  EXPECT_EQ(ZR_gloLookupFontFileAlias(&face, nullptr, &byte2, &regular, nullptr, nullptr, nullptr), 0);
}

TEST_F(FontAliases, AStartUpDropsTheRows) {
  ZR_gloAddFontFileAlias("Face", nullptr, nullptr, "r", nullptr, nullptr, nullptr);
  InitQRVLIB();
  EXPECT_EQ(fileFor("Face", 0), "code 16");
  // Matches the second start made in this test; the fixture's destructor matches the first.
  FiniQRVLIB();
}

TEST_F(FontAliases, GraphFontsAreListedOnceByWhetherAFileServesThem) {
  GraphPtr graph = AllocGraphPtr();
  setFaceName(graph->look.fonts.subtitleFont, "bitmap");
  int32_t count = -1;
  FontNameInfo* list = nullptr;
  ASSERT_EQ(ZR_GetUnresolvedFontAlias(graph, &count, &list, 1), 0);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    // The face "bitmap" is left out of the list, even though no file is registered for it.
    EXPECT_STRNE(list[i].name, "bitmap");
    for (int j = 0; j < i; ++j)
      EXPECT_FALSE(std::strcmp(list[i].name, list[j].name) == 0 && list[i].family == list[j].family &&
                   list[i].charSet == list[j].charSet && list[i].orientation == list[j].orientation);
  }
  const int32_t unresolved = count;
  _xFreePtr(list, nullptr, 0);

  GloSetDefaultFontName("any.ttf");
  ASSERT_EQ(ZR_GetResolvedFontAlias(graph, &count, &list, 1), 0);
  // With a default font allowed, every face counts as resolved, so the two lists swap their
  // contents.
  EXPECT_EQ(count, unresolved);
  _xFreePtr(list, nullptr, 0);
  ASSERT_EQ(ZR_GetUnresolvedFontAlias(graph, &count, &list, 1), 0);
  EXPECT_EQ(count, 0);
  // An empty list is null, so there is nothing to free before the next call.
  EXPECT_EQ(list, nullptr);
  // The last argument of 0 leaves the default font out of account, and the same faces are
  // unresolved again.
  ASSERT_EQ(ZR_GetUnresolvedFontAlias(graph, &count, &list, 0), 0);
  EXPECT_EQ(count, unresolved);
  _xFreePtr(list, nullptr, 0);
  EXPECT_EQ(ZR_GetResolvedFontAlias(graph, nullptr, &list, 1), E00_INVALID_NULL_ARG);
  FreeGraphPtr(graph);
}

TEST_F(FontAliases, FacesThatDifferBeyondTheListedNameAreListedApart) {
  GraphPtr graph = AllocGraphPtr();
  const std::string stem(40, 'F');
  FontInst& title = graph->look.fonts.titleFont;
  FontInst& subtitle = graph->look.fonts.subtitleFont;
  setFaceName(title, stem + "1");
  setFaceName(subtitle, stem + "2");
  // With these made equal, the two fonts differ only in the 41st character of their names.
  subtitle.family = title.family, subtitle.charSet = title.charSet, subtitle.style = title.style;
  int32_t count = 0;
  FontNameInfo* list = nullptr;
  ASSERT_EQ(ZR_GetUnresolvedFontAlias(graph, &count, &list, 0), 0);
  int cut = 0;
  // A listed name holds 31 characters, so both faces are cut to the same text. They must still
  // give two entries, because the full names are compared.
  for (int i = 0; i < count; ++i) cut += std::string(list[i].name) == stem.substr(0, 31);
  EXPECT_EQ(cut, 2);
  _xFreePtr(list, nullptr, 0);
  FreeGraphPtr(graph);
}

}  // namespace
}  // namespace kx::test
