/*
 * Writes settings into a graph and reads them back through the getters or the structs behind them,
 * then does the same for series looks, number formats, effects and a table of picture files. Most
 * tests of the graph build on a fixture that allocates a fresh one for each test and lets go of it
 * before the leak check is destroyed. The tests of the picture table work on real files in a
 * scratch folder, and one of them changes the working directory of the process and has to put it
 * back.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "graph/format_copy.h"
#include "graph/graph.h"
#include "graph/graph_settings.h"
#include "graph/picture_table.h"
#include "kxsdk/kxsdk.h"
#include "support/image_files.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

class GraphSettings : public testing::Test {
 protected:
  // Members are destroyed in reverse order, so the check, declared first, outlives the handle.
  // Below the handle it would be gone while the graph still exists.
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  // Borrowed from the handle, which keeps ownership. It must stay below the handle, because its
  // initialiser reads it.
  Graph* graph = handle.get();
};

// An array compares as a whole, and the test library prints its four elements when a comparison
// fails.
std::array<int32_t, 4> sides(Rect rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

TEST_F(GraphSettings, SettersClampRatherThanRefuse) {
  EXPECT_EQ(sides(GetLabelsDistance(graph)), sides({300, 300, 300, 300}));
  // The limits are -5000 and 5000 on each side, so -6000 and 6000 move to the limits while -4999,
  // just inside, stays.
  SetLabelsDistance(graph, {-6000, 6000, 10, -4999});
  EXPECT_EQ(sides(GetLabelsDistance(graph)), sides({-5000, 5000, 10, -4999}));
  // An inset has the range 0 to 5000 instead: -1 becomes 0 and 5001 becomes 5000.
  SetFrameInset(graph, {-1, 5001, 7, 0});
  EXPECT_EQ(sides(GetFrameInset(graph)), sides({0, 5000, 7, 0}));

  // The range is 0 to 10. NaN fails every ordered comparison, so a clamp made of two plain limit
  // tests would let it through; the table demands 0 for it.
  const std::pair<double, double> angles[] = {{45, 10}, {-1, 0}, {3.5, 3.5}, {NAN, 0}};
  for (const auto& [given, stored] : angles) {
    SetBevelAngle(graph, given);
    EXPECT_EQ(GetBevelAngle(graph), stored) << given;
  }
  const std::pair<double, double> depths[] = {{-0.5, 0}, {2, 1}, {0.25, 0.25}};
  for (const auto& [given, stored] : depths) {
    SetBevelDepth(graph, given);
    EXPECT_EQ(GetBevelDepth(graph), stored) << given;
  }
  // The range is 1 to 3000, and 4000 ends at the top. 65535 ends at the bottom, as -1 would, which
  // is the same sixteen bits read as signed.
  const std::pair<uint16_t, uint16_t> thicknesses[] = {{0, 1}, {65535, 1}, {4000, 3000}, {200, 200}};
  for (const auto& [given, stored] : thicknesses) {
    SetLineThickness(graph, given);
    EXPECT_EQ(GetLineThickness(graph), stored) << given;
  }
  EXPECT_EQ(GetGraphEncodingMode(graph), 3u);
  // A refused mode falls back to 3, the value a new graph has. This is no plain upper limit: 5 and
  // 6 are replaced, yet 0xFFFFFFFF is stored unchanged.
  const std::pair<uint32_t, uint32_t> modes[] = {{4, 4}, {5, 3}, {6, 3}, {0, 0}, {0xFFFFFFFF, 0xFFFFFFFF}};
  for (const auto& [given, stored] : modes) {
    SetGraphEncodingMode(graph, given);
    EXPECT_EQ(GetGraphEncodingMode(graph), stored) << given;
  }
}

TEST_F(GraphSettings, WordsComeBackAsStored) {
  // The top bit is set and both halves differ, so a store cut to sixteen bits would show.
  SetGraphOutputInfo(graph, 0xDEADBEEF);
  SetGraphSaveFilterInfo(graph, 5);
  uint32_t output = 0, filter = 0;
  GetGraphOutputInfo(graph, &output);
  GetGraphSaveFilterInfo(graph, &filter);
  EXPECT_EQ(std::pair(output, filter), std::pair(0xDEADBEEFu, 5u));

  // Six different values make two swapped fields visible in the comparison below.
  SetLegendDetails(graph, 1, 2, 3, 4, 5, 65535);
  std::array<uint16_t, 6> details{};
  GetLegendDetails(graph, &details[0], &details[1], &details[2], &details[3], &details[4], &details[5]);
  EXPECT_THAT(details, testing::ElementsAre(1, 2, 3, 4, 5, 65535));
  // The sixth value lands in a signed field, where the bits of 65535 mean -1. The getter turns
  // them back into 65535.
  EXPECT_EQ(graph->legend.cellHeight, -1);

  LockO1LabelSize(graph, 1);
  IgnoreFrameDepth(graph, 1);
  EXPECT_EQ(IsO1LabelSizeLocked(graph) + IsFrameDepthIgnored(graph), 2);
  // Six entries are read through the returned pointer, so a shorter table or a null answer would
  // break the test itself.
  const uint16_t* bands = GetGraphWashBandTbl(graph);
  EXPECT_THAT(std::vector(bands, bands + 6), testing::ElementsAre(255, 55, 113, 0, 44, 119));

  // Nothing happens to no graph.
  SetLabelsDistance(nullptr, {});
  EXPECT_EQ(GetLineThickness(nullptr), 0);
  EXPECT_EQ(GetGraphWashBandTbl(nullptr), nullptr);
}

TEST_F(GraphSettings, ScaleBoundariesFollowTheAxesOfTheCube) {
  // The cube's x runs along the series, y along the values and z along the groups.
  Look& look = graph->look;
  look.axisX = {.fScaleMin = 1, .fScaleMax = 2};
  look.axisY1 = {.fScaleMin = 3, .fScaleMax = 4};
  look.axisZ = {.fScaleMin = 5, .fScaleMax = 6};
  // The second value axis gets numbers of its own so that 7 or 8 in the result would betray a
  // mix-up; neither may appear.
  look.axisY2 = {.fScaleMin = 7, .fScaleMax = 8};
  std::array<double, 6> bounds{};
  GetScaleBoundaries(graph, &bounds[0], &bounds[1], &bounds[2], &bounds[3], &bounds[4], &bounds[5]);
  // The outputs are the minimum and maximum of x, then y, then z. So x takes 5 and 6 from axisZ, y
  // takes 3 and 4 from axisY1, and z takes 1 and 2 from axisX.
  EXPECT_THAT(bounds, testing::ElementsAre(5, 6, 3, 4, 1, 2));
  // A null output is skipped. The fourth output is the maximum of y, so the 5 left in the first
  // element from the previous call must turn into 4.
  GetScaleBoundaries(graph, nullptr, nullptr, nullptr, &bounds[0], nullptr, nullptr);
  EXPECT_EQ(bounds[0], 4);
}

TEST_F(GraphSettings, AnUnsetLocaleIsTheSystemsAsForNoGraph) {
  // The system's value differs between machines, so the answer for no graph serves as the
  // yardstick instead of a constant.
  const uint32_t system = GetGraphLCID(nullptr);
  // The two getters differ here: this one gives the stored marker, while GetGraphLCID resolves it
  // to the system's value.
  EXPECT_EQ(GetGraphLocale(graph), KX_LOCALE_UNSET);
  EXPECT_EQ(GetGraphLCID(graph), system);
  SetGraphLocale(graph, 0x0407);
  EXPECT_EQ(GetGraphLCID(graph), 0x0407u);
}

TEST_F(GraphSettings, ADataInterfaceIsStoredEvenWhenIncomplete) {
  GraphDataInfo info{};
  info.getValue = [](uint16_t, uint16_t, double*, void*) -> int16_t { return 1; };
  info.groupCount = 7;
  // The answer 0 reports an incomplete interface but does not mean that it was refused: the read
  // below finds the count and the callback in the graph.
  EXPECT_EQ(SetGraphDataInfo(graph, &info), 0);
  GraphDataInfo back{};
  GetGraphDataInfo(graph, &back);
  EXPECT_EQ(back.groupCount, 7);
  EXPECT_EQ(back.getValue, info.getValue);

  // With these four callbacks added to getValue, the same call answers 1.
  info.getLabel = [](uint16_t, uint16_t, char*, uint16_t, void*) -> int16_t { return 1; };
  info.getString = [](uint16_t, char*, uint16_t, void*) -> int16_t { return 1; };
  info.formatValue = [](double, char*, uint16_t, uint16_t, uint16_t, int16_t, int16_t, uint32_t, void*,
                        int32_t*, void*) -> int16_t { return 1; };
  info.selectPage = [](int16_t, void*) -> int16_t { return 1; };
  EXPECT_EQ(SetGraphDataInfo(graph, &info), 1);
  // This question takes no graph, so its answer is not tied to the one set up here.
  EXPECT_TRUE(valueLabelCallbackRegistered());

  int a = 0, b = 0;
  // A null among the three pointers gives 0. Once it is filled the answer is 1, even though the
  // second and third then hold the same address.
  GraphResizeDataInfo resize{{&a, nullptr, &b}};
  EXPECT_EQ(SetGraphResizeDataInfo(graph, &resize), 0);
  resize.pointers[1] = &b;
  EXPECT_EQ(SetGraphResizeDataInfo(graph, &resize), 1);
  GraphResizeDataInfo resizeBack{};
  GetGraphResizeDataInfo(graph, &resizeBack);
  EXPECT_EQ(resizeBack.pointers[2], &b);
}

TEST(GraphData, ASendFlagPushesTheDataAtOnce) {
  // Counted before the library starts and compared after it ends, so blocks that the start or the
  // end leaves behind count too.
  const uint32_t before = liveBlockCount();
  ASSERT_EQ(InitQRVLIB(), E00_OK);
  {
    // The inner scope makes the handle let go of the graph before FiniQRVLIB runs.
    const GraphHandle graph(AllocGraphPtr());
    EXPECT_EQ(GetGraphPage(graph.get()), 0);
    // The flag alone makes the setter send the data: the page is 0 before the call and set after
    // it, with no other call in between.
    GraphDataInfo info{.groupCount = 4, .seriesCount = 3, .sendFlag = 1};
    SetGraphDataInfo(graph.get(), &info);
    EXPECT_NE(GetGraphPage(graph.get()), 0);
    // Series lie in rows and groups in columns: rows 5 to 7 hold the three series, columns 3 to 6
    // the four groups.
    EXPECT_EQ(graph->dataLook.location.dataFirst, (Cell{.row = 5, .column = 3}));
    EXPECT_EQ(graph->dataLook.location.dataLast, (Cell{.row = 7, .column = 6}));
  }
  ASSERT_EQ(FiniQRVLIB(), E00_OK);
  EXPECT_EQ(liveBlockCount(), before);
}

TEST(FontAngle, FollowsTheOrientation) {
  const std::pair<uint16_t, int> cases[] = {{KX_TEXT_TURNED_90, 90},   {KX_TEXT_TURNED_180, 180},
                                            {KX_TEXT_TURNED_270, 270}, {KX_TEXT_TURNED_45, 45},
                                            {KX_TEXT_TURNED_315, 315}, {KX_TEXT_TURNED_BY_ANGLE, -33},
                                            {KX_TEXT_LEVEL, 0},        {KX_TEXT_STACKED, 0}};
  for (const auto& [orientation, angle] : cases) {
    // The font's own angle is -33 in each case, so an orientation with a fixed angle has to ignore
    // it. Just KX_TEXT_TURNED_BY_ANGLE hands it out.
    FontInst font{.angle = -33, .orientation = orientation};
    EXPECT_EQ(GetFontAngle(&font), angle) << orientation;
  }
  EXPECT_EQ(GetFontAngle(nullptr), 0);
}

TEST_F(GraphSettings, TheFirstSeriesLookReachesEverySeriesThatEachArrayHolds) {
  SeriesLooks& series = graph->look.series;
  // The arrays get different lengths on purpose: four records, two areas, six lines and two data
  // series. Copying must follow the length of each array and not one common series count.
  for (int i = 0; i < 4; ++i) series.records.push_back({.trendLine = newLine(), .font = newFont()});
  series.apSeriesArea.push_back(newArea());
  series.apSeriesArea.push_back(newArea());
  for (int i = 0; i < 6; ++i) series.lines.push_back(newLine());
  graph->dataLook.series.resize(2);

  LookSerDepLook& first = series.records[0];
  first.nSeriesLineMode = 1;
  first.yErrorBar.plus = 2.5;
  // The effect hangs on the colour by a pointer, so a member-by-member copy would leave two
  // records sharing it.
  ensureEffect(first.border.color).entries[0].kind = KX_EFFECT_PRESET_GRADIENT;
  first.border.color.kind = KX_COLOR_EFFECT;
  first.border.width = 7;
  first.trendLine->width = 9;
  setFaceName(*first.font, "Serif");
  series.apSeriesArea[0]->pattern = 3;
  series.lines[0]->dashStyle = 4;
  graph->dataLook.series[0].yAxis = 1;
  // Remembered to show that the copy fills the line that a record already has and does not put a
  // new one in its place.
  const LineInst* ownTrendLine = series.records[2].trendLine.get();

  PropagateFirstSeriesInfo(graph);

  for (int s = 1; s < 4; ++s) {
    const LookSerDepLook& record = series.records[s];
    EXPECT_EQ(record.nSeriesLineMode, 1);
    EXPECT_EQ(record.yErrorBar.plus, 2.5);
    EXPECT_EQ(record.border.width, 7);
    ASSERT_NE(record.border.color.effect, nullptr);
    // The effect must be a separate object, not the same pointer in two colours.
    EXPECT_NE(record.border.color.effect, first.border.color.effect);
    EXPECT_EQ(record.trendLine->width, 9);
    EXPECT_STREQ(record.font->faceName, "Serif");
    // This compares addresses, while the line above compares letters: the text is equal but stored
    // separately.
    EXPECT_NE(record.font->faceName, first.font->faceName);
  }
  EXPECT_EQ(series.records[2].trendLine.get(), ownTrendLine);
  EXPECT_EQ(series.apSeriesArea[1]->pattern, 3);
  for (int entry = 1; entry < 6; ++entry) EXPECT_EQ(series.lines[entry]->dashStyle, 4);
  EXPECT_EQ(graph->dataLook.series[1].yAxis, 1);

  // Each series now has a look of its own.
  series.records[2].trendLine->width = 1;
  EXPECT_EQ(series.records[1].trendLine->width, 9);
  EXPECT_EQ(first.trendLine->width, 9);
}

TEST_F(GraphSettings, EveryCopiedFormatHasItsTextsEndInsideTheirFields) {
  graph->dataLook.series.resize(3);
  AdvFormatStruct& first = graph->dataLook.series[0].fmtDataText;
  first.category = KX_FORMAT_CURRENCY;
  first.divisor = 1000;
  // The five characters leave no room for a terminator, so the copy has to give up the last one
  // and arrives as EURO.
  std::memcpy(first.currencySymbol, "EURO$", 5);  // fills its field
  std::strcpy(first.prefix, "ca. ");
  // No terminator here either: the copies keep 255 characters and end the text in the last byte.
  std::memset(first.storedLongText, 'x', sizeof first.storedLongText);
  // Unlike in the test above, these records are given no trend line and no font.
  graph->look.series.records.resize(3);

  PropagateFirstSeriesInfo(graph);

  for (int s = 1; s < 3; ++s) {
    const AdvFormatStruct& copy = graph->dataLook.series[s].fmtDataText;
    EXPECT_EQ(copy.category, KX_FORMAT_CURRENCY);
    EXPECT_EQ(copy.divisor, 1000);
    EXPECT_STREQ(copy.currencySymbol, "EURO");
    EXPECT_STREQ(copy.prefix, "ca. ");
    EXPECT_EQ(std::string(copy.storedLongText), std::string(255, 'x'));
  }
  // The source is left as it was, still unterminated, hence the explicit length of 5.
  EXPECT_EQ(std::string_view(first.currencySymbol, 5), "EURO$");
}

TEST(FormatCopy, AFixedStringKeepsWhatFitsBeforeItsTerminator) {
  const struct {
    const char* source;
    uint32_t size;
    const char* arrived;
  } cases[] = {{"abcdefg", 5, "abcd"}, {"ab", 5, "ab"}, {"abcd", 5, "abcd"}, {"abc", 1, ""}};
  for (const auto& [source, size, arrived] : cases) {
    char target[8];
    std::memset(target, '#', sizeof target);
    CopyFixedString(nullptr, target, size, source, FormatCopy::outOfGraph, 3);
    EXPECT_STREQ(target, arrived) << source << " " << size;
    // No size in the table exceeds 5, so this looks at index 5 each time, the first byte past the
    // largest field.
    EXPECT_EQ(target[std::max<uint32_t>(size, 5)], '#') << source << " " << size;
  }
}

TEST(Effects, PicturesWithNamesThatFillTheFieldKeepTheirStart) {
  EffectDescriptor gradient{.kind = KX_EFFECT_PRESET_GRADIENT};
  gradient.settings.preset = {.from = {1, 2, 3}, .to = {4, 5, 6}, .direction = 9};
  EffectEntry entry{};
  // Filled with 7 so that the zeros expected below can come only from the conversion.
  std::fill(std::begin(entry.storedWords), std::end(entry.storedWords), 7);
  EffectFromDescriptor(&gradient, &entry);
  EXPECT_EQ(entry.kind, KX_EFFECT_PRESET_GRADIENT);
  EXPECT_THAT(entry.storedWords, testing::Each(0));
  EXPECT_EQ(entry.settings.preset.direction, 9);
  EffectDescriptor back{};
  EffectToDescriptor(&entry, &back);
  // The whole descriptor is compared byte by byte, so what lies outside the preset's own settings
  // has to match as well.
  EXPECT_EQ(std::memcmp(&back, &gradient, sizeof back), 0);

  EffectDescriptor picture{.kind = KX_EFFECT_PICTURE};
  picture.settings.picture.placement = KX_PICTURE_TILED;
  picture.settings.picture.mode = 3;
  picture.settings.picture.size = 99;
  // The name fills its field without a terminator. The entry then takes the kind for long names
  // and keeps 127 characters.
  std::memset(picture.settings.picture.name, 'p', sizeof picture.settings.picture.name);
  EffectFromDescriptor(&picture, &entry);
  EXPECT_EQ(entry.kind, KX_EFFECT_LONG_NAME_PICTURE);
  EXPECT_EQ(std::string(entry.settings.longNamePicture.name), std::string(127, 'p'));
  EffectToDescriptor(&entry, &back);
  // The kind for long names stays inside the entry: a descriptor reads back as an ordinary
  // picture.
  EXPECT_EQ(back.kind, KX_EFFECT_PICTURE);
  EXPECT_EQ(std::string(back.settings.picture.name), std::string(127, 'p'));
  EXPECT_EQ(back.settings.picture.placement, KX_PICTURE_TILED);
  EXPECT_EQ(back.settings.picture.mode, 3);
  EXPECT_EQ(back.settings.picture.size, 99u);

  // Cut to 20 characters, the name fits the ordinary picture entry and the kind stays as given.
  picture.settings.picture.name[20] = '\0';
  EffectFromDescriptor(&picture, &entry);
  EXPECT_EQ(entry.kind, KX_EFFECT_PICTURE);
  EXPECT_EQ(std::string(entry.settings.picture.name), std::string(20, 'p'));
}

TEST(Effects, PictureKindsComeFromTheName) {
  // Case does not matter, and the dot in a folder name is no extension. A name that starts with #
  // is a DIB in spite of its ending, which alone would be unknown.
  const std::pair<const char*, int> cases[] = {
      {"A.BMP", KX_PICTURE_BMP},  {"x.emf", KX_PICTURE_EMF},     {"dir.v/x.Wmf", KX_PICTURE_WMF},
      {"#1.png", KX_PICTURE_DIB}, {"noext", KX_PICTURE_UNKNOWN}, {"a.png", KX_PICTURE_UNKNOWN}};
  for (const auto& [name, kind] : cases) EXPECT_EQ(PictureKindFromName(name), kind) << name;
}

class PictureFiles : public testing::Test {
 protected:
  PictureFiles() {
    folder.write("a.bmp", asText(test::encodeBmp(test::makeIndexedImage(2, 2, 2), {.bitCount = 24})));
    std::filesystem::create_directory(folder.path("sub"));
    folder.write("sub/a.bmp", folder.read("a.bmp"));
    // The extension promises a picture but the content is none, which separates a wrong type from
    // a missing file.
    folder.write("junk.bmp", "not a picture at all");
  }

  static std::string asText(const test::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

  LeakCheck leakCheck;
  test::ScratchFolder folder;
  PictureTable table;
  // The marker shows whether a call wrote the name; calls that fail must leave it.
  char name[600] = "untouched";
};

// Files of one name in two folders are two pictures, each kept by the whole name that it was given; a name
// that ends in the file name finds only a picture kept by its file name alone, as one that a document
// brought.
TEST_F(PictureFiles, APictureIsKeptByTheWholeNameItWasGiven) {
  const std::string first = folder.path("a.bmp"), second = folder.path("sub/a.bmp");
  EXPECT_EQ(RegisterPictureFile(&table, first.c_str(), name), E00_OK);
  EXPECT_EQ(name, first);
  std::strcpy(name, "untouched");
  EXPECT_EQ(RegisterPictureFile(&table, second.c_str(), name), E00_OK);
  EXPECT_EQ(name, second);
  // Registering the same name again succeeds without a second entry, so the count stays 2.
  EXPECT_EQ(RegisterPictureFile(&table, first.c_str(), name), E00_OK);
  ASSERT_EQ(table.count(), 2);
  EXPECT_EQ(FindPictureFile(&table, first.c_str()), 0);
  EXPECT_EQ(FindPictureFile(&table, second.c_str()), 1);
  EXPECT_EQ(FindPictureFile(&table, "a.bmp"), -1);
  EXPECT_EQ(FindPictureFile(&table, "C:\\pictures\\a.bmp"), -1);
  // An entry made by hand, kept by its file name alone. The path in the next line has backslashes
  // and still finds it by its last part, while a capital A does not.
  std::strcpy(table.emplace_back().name, "a.bmp");
  EXPECT_EQ(FindPictureFile(&table, "C:\\pictures\\a.bmp"), 2);
  EXPECT_EQ(FindPictureFile(&table, "A.bmp"), -1);
  // Taken out again, since the counts below expect the two registered pictures.
  table.pop_back();

  std::strcpy(name, "untouched");
  EXPECT_EQ(RegisterPictureFile(&table, folder.path("missing.bmp").c_str(), name), E00_FILE_NOT_FOUND);
  EXPECT_EQ(RegisterPictureFile(&table, folder.path("junk.bmp").c_str(), name), E00_FILE_INVALIDTYPE_ERROR);
  EXPECT_NE(RegisterPictureFile(&table, "", name), E00_OK);
  EXPECT_STREQ(name, "untouched");
  EXPECT_EQ(table.count(), 2);

  table[0].used = 0;
  // Both names end in a.bmp, so a match by file name would mark the first entry here too.
  MarkPictureFileUsed(&table, second.c_str());
  EXPECT_EQ(table[0].used, 0);
  MarkPictureFileUsed(&table, first.c_str());
  EXPECT_EQ(table[0].used, 1);
}

TEST_F(PictureFiles, AFullTableOrALongNameTakesNoMore) {
  const std::string longName = std::string(520, 'n') + ".bmp";
  folder.write(longName, folder.read("a.bmp"));
  EXPECT_EQ(RegisterPictureFile(&table, folder.path(longName).c_str(), name), E00_RANGE_ERROR);
  EXPECT_EQ(table.count(), 0);

  for (int i = 0; i < PictureTable::kCapacity; ++i) {
    const std::string file = "p" + std::to_string(i) + ".bmp";
    folder.write(file, folder.read("a.bmp"));
    ASSERT_EQ(RegisterPictureFile(&table, folder.path(file).c_str()), E00_OK) << i;
  }
  // The file exists and is a valid picture, so the refusal comes from the full table.
  EXPECT_EQ(RegisterPictureFile(&table, folder.path("a.bmp").c_str(), name), E00_RANGE_ERROR);
  EXPECT_EQ(table.count(), PictureTable::kCapacity);
  // A name that the table already holds is found before the lack of room matters. The capacity has
  // to be above 7 for this file to be there.
  EXPECT_EQ(RegisterPictureFile(&table, folder.path("p7.bmp").c_str(), name), E00_OK);
}

TEST_F(PictureFiles, ADocumentNamesOnlyPicturesBesideIt) {
  const std::string before = std::filesystem::current_path();
  // The working directory stands for the document's folder. It belongs to the whole process, so it
  // is restored below for the tests that follow.
  ASSERT_EQ(chdir(folder.root().c_str()), 0);
  // The folder part is dropped and a.bmp is looked up in the working directory.
  EXPECT_TRUE(RegisterDocumentPicture(&table, "/elsewhere/entirely/a.bmp", name));
  EXPECT_STREQ(name, "a.bmp");
  // This comes down to junk.bmp, which exists but is no picture. The next two fail as well: one
  // names a folder, the other has nothing after its separator.
  EXPECT_FALSE(RegisterDocumentPicture(&table, "../etc/junk.bmp", name));
  EXPECT_FALSE(RegisterDocumentPicture(&table, "sub", name));
  EXPECT_FALSE(RegisterDocumentPicture(&table, "nothing/", name));
  EXPECT_EQ(table.count(), 1);
  ASSERT_EQ(chdir(before.c_str()), 0);

  // One that the table holds is found without the file.
  EXPECT_TRUE(RegisterDocumentPicture(&table, "C:\\docs\\a.bmp", name));
  EXPECT_EQ(table.count(), 1);
}

TEST_F(PictureFiles, AnEffectKeepsTheNameItGave) {
  EffectEntry entry{.kind = KX_EFFECT_PICTURE};
  const std::string path = folder.path("sub/a.bmp");
  std::strcpy(entry.settings.picture.name, path.c_str());
  EXPECT_EQ(RegisterEffectPicture(&table, &entry), E00_OK);
  // The entry keeps the whole path and is not shortened to the file name, so the table can be
  // searched with it afterwards.
  EXPECT_EQ(entry.settings.picture.name, path);
  EXPECT_EQ(FindPictureFile(&table, path.c_str()), 0);
}

}  // namespace
}  // namespace kx
