// Text on the bitmap device: built-in and FreeType fonts, measuring, labels, stacked text and the RGBA calls.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "../bitmap_fixture.h"
#include "draw/bitmap/text/freetype.h"
#include "draw/bitmap/text/glyph_run.h"
#include "draw/generic/wrap.h"
#include "kxsdk/font_aliases.h"
#include "kxsdk/geometry.h"
#include "kxsdk/library.h"
#include "kxsdk/settings.h"
#include "platform/font_files.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

// Both the device, through GloSetDefaultFontName, and the direct FreeType checks, through
// findSystemFontFile, are given this one name, so their measures are of the same file.
constexpr const char* kFontFile = "LiberationSans-Regular.ttf";

// The face name alone brings in no font file: until a default file is named, "Arial" measures in
// the built-in cells.
KxTextFont textFont(const char* name = "Arial") {
  KxTextFont font{};
  // snprintf cuts a name longer than the field and still ends it with a zero.
  std::snprintf(font.faceName, sizeof font.faceName, "%s", name);
  return font;
}

// The ink's bounds and count in an image, ink being any pixel unlike the corner.
struct Ink {
  // The bounds start inside out, so that the first inked pixel sets all four. Without ink, right
  // and bottom stay at -1 and count at 0, which is why tests that compare bounds usually check
  // count first.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
  double slope = 0;  // Of a least-squares line through the ink, in canvas rows per column.
};

// One pass gathers the bounds, the count and the sums for the fitted line. The text must stay
// clear of pixel (0, 0), since that pixel is taken for the paper.
Ink inkOf(const Image& image) {
  Ink ink;
  const Argb paper = image.at(0, 0);
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Any difference from the paper counts, so a faint pixel on a smooth edge weighs as much as
      // a black one.
      if (image.at(x, y) == paper) continue;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      ++ink.count;
      sx += x, sy += y, sxx += double(x) * x, sxy += double(x) * y;
    }
  // The usual least-squares slope. Ink at (0, 0) and (2, 1) gives (2 * 2 - 2 * 1) / (2 * 4 - 2 *
  // 2) = 0.5. Rows grow downwards, so text that rises to the right has a negative slope. The value
  // means something only for ink that spans more than one column.
  if (ink.count > 1) ink.slope = (ink.count * sxy - sx * sy) / (ink.count * sxx - sx * sx);
  return ink;
}

// The library, started before the fixture's device is made and stopped after it is freed, so that each test
// leaves the library as it found it: a test that left it started kept every later test's font files named
// after that test stopped it, and an SVG drawn without the library then named another test's face.
struct LibraryInUse {
  LibraryInUse() { InitQRVLIB(); }
  ~LibraryInUse() { FiniQRVLIB(); }
  // A copy would stop the library a second time without having started it.
  LibraryInUse(const LibraryInUse&) = delete;
  LibraryInUse& operator=(const LibraryInUse&) = delete;
};

// The order of the bases does the work: LibraryInUse is constructed before BitmapDeviceTest and
// destroyed after it, so the device lives wholly within the library's start and stop. Swapping the
// two would break that.
class BitmapText : private LibraryInUse, public BitmapDeviceTest {
 protected:
  BitmapText() {
    // Size words and boxes are worked out from pixels for this page. A test that changes the size
    // has to make its fonts afterwards, unless it wants the same word to mean another height.
    DevBmp_SetSize(device, 640, 480);
    DevBmp_SetBackgroundTransparency(device, 0);
  }
  // The cancellation callback is set without naming a device, so it would outlast this test's
  // device and be asked during later tests.
  ~BitmapText() override { SetForceCancellationCallBack(nullptr); }
  static void useSystemFont() { GloSetDefaultFontName(kFontFile); }
  // Starting the library empties the font files named; the stop that follows leaves it started once, as the
  // fixture holds it.
  static void forgetFontFiles() {
    // The start comes first: a stop on its own would end the library while the fixture's device
    // still needs it.
    InitQRVLIB();
    FiniQRVLIB();
  }

  // The size is a size word relative to the page, not a pixel height; pixels() converts. Members
  // not named here take their defaults, so the font has no face name, style or frame unless a test
  // sets one.
  FontInst font(int16_t size, uint16_t orientation = 0) const {
    FontInst f{.color = plainColor(0, 0, 0), .size = size, .orientation = orientation};
    return f;
  }
  // The virtual box of a pixel rectangle.
  Box box(int left, int top, int right, int bottom) const {
    const Point16 a = at(left, top), b = at(right, bottom);
    return {a.x, a.y, b.x, b.y};
  }
  // Each call makes a drawing of its own, so the ink of two labels can be compared without one
  // lying over the other. A label that fails is reported, but the image is still returned.
  Image label(const FontInst& f, const char* text, const Box& where) {
    return drawn(
        [&](DrawEnv& env) { EXPECT_EQ(DevBmp_DrawLabel(&env, &f, &where, text, 1, 0, 0, nullptr, 0), 0); });
  }
  // The virtual size word of a pixel height.
  int16_t pixels(int height) const { return dvScaleHeight(device, int16_t(height)); }
};

TEST_F(BitmapText, WithoutFontsTheBuiltInCellsMeasureAndInkOnlyTheirCells) {
  const KxTextFont arial = textFont();
  // Three cells of 5 pixels. The 1200 is in hundredths of a point, unlike the size words of
  // labels, where 1200 would choose cells 7 pixels wide.
  EXPECT_EQ(kx_getTextWidth(device, &arial, 0, 1200, "abc"), 15);
  EXPECT_EQ(kx_getTextWidth(device, &arial, 0, 1200, "\xc3\xa9\xc3\xa8\xc3\xa0"), 15);  // Six bytes.
  // At 72 dots per inch a point is a pixel, so a size of 2400 here can be compared with 24 pixels
  // in FreeType.
  EXPECT_EQ(device->dpi, 72);

  constexpr int kWidth = 40, kHeight = 20, kX = 4, kY = 6;
  // The fill differs from the text's red in both the first and the second byte, so an untouched
  // pixel can be told from an inked one.
  std::vector<uint8_t> pixels(kWidth * kHeight * 4, 0xEE);
  // Channels have 16 bits and the high byte reaches the buffer: 0xFF00 arrives as 0xFF.
  const uint16_t red[3] = {0xFF00, 0, 0};
  ASSERT_EQ(
      kx_drawText_RawRGBA(device, pixels.data(), kWidth, kHeight, kX, kY, &arial, 0, 0, 1, 1200, red, "WMW"),
      0);
  int inked = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t* p = &pixels[(y * kWidth + x) * 4];
      if (p[0] == 0xEE && p[1] == 0xEE) continue;
      // The three cells may ink columns 4 to 18 and rows 2 to 9: 3 * 5 pixels from x, and 8 pixels
      // centred on y = 6.
      ++inked;
      // The font of the call is centred on y.
      EXPECT_TRUE(x >= kX && x < kX + 15 && y >= kY - 4 && y < kY + 4) << x << "," << y;
      // Smoothing was asked for, yet the built-in cells leave no red between the fill and full.
      EXPECT_EQ(p[0], 0xFF);
    }
  // Without this, a call that drew nothing would pass, since the checks in the loop run only on
  // inked pixels.
  EXPECT_GT(inked, 10);
  EXPECT_EQ(record().canvas, nullptr);  // The device's own target is back.
  // Text that leaves the buffer on every side is clipped to it.
  EXPECT_EQ(kx_drawText_RawRGBA(device, pixels.data(), kWidth, kHeight, -7, -3, &arial, 0, 0, 1, 1200, red,
                                "WMWMWMWMWMWMWMW"),
            0);
}

TEST_F(BitmapText, SizeWordsChooseTheBuiltInCells) {
  struct Case {
    int16_t size;
    uint16_t width, height;
  };
  // The words stand in pairs on either side of each threshold: 849 still takes the 5 x 8 cells and
  // 850 already the 6 x 13. The last case shows that the sign does not matter, as -1700 chooses
  // the same cells as 1700.
  for (const Case& c : {Case{849, 5, 8},
                        {850, 6, 13},
                        {1099, 6, 13},
                        {1100, 7, 13},
                        {1399, 7, 13},
                        {1400, 8, 16},
                        {1699, 8, 16},
                        {1700, 9, 15},
                        {-1700, 9, 15}}) {
    FontInst f = font(c.size);
    // The font holds only a pointer to the name, so the array has to live as long as the font is
    // used.
    char name[] = "bitmap";
    f.faceName = name;
    useSystemFont();  // Even with a font file, "bitmap" keeps the built-in cells.
    ASSERT_EQ(DevBmp_SetFont(device, &f, 0, 0), 0);
    EXPECT_EQ(DevBmp_IsFontScalable(device), 0);
    uint16_t w = 0, h = 0;
    DevBmp_GetStringDimensions(device, &f, "abc", &w, &h);
    EXPECT_EQ(w, 3 * c.width) << c.size;
    EXPECT_EQ(h, c.height) << c.size;
  }
}

// The advances and kerning of the file as FreeType itself gives them at a size in pixels.
int ownWidth(const char* path, int pixelSize, const char* text) {
  FT_Library library;
  FT_Face face;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  EXPECT_EQ(FT_New_Face(library, path, 0, &face), 0);
  // A width of 0 means the same as the height.
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
  // The pen runs in FreeType's 26.6 fixed point, 64 units to a pixel, and is brought to whole
  // pixels only at the end.
  FT_Pos pen = 0;
  FT_UInt previous = 0;
  // Takes one byte as one character, so it suits ASCII text only. The cast to uint8_t keeps a high
  // byte from turning into a huge character code.
  for (const char* p = text; *p; ++p) {
    const FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(uint8_t(*p)));
    // Kerning needs a glyph before this one. Glyph 0 is the one for missing characters, so 0
    // serves as "none" at the start, and no pair is kerned after a missing character.
    if (previous && FT_HAS_KERNING(face)) {
      FT_Vector k;
      FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &k);
      pen += k.x;
    }
    FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP);
    pen += face->glyph->advance.x;
    previous = glyph;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return int(pen / 64);
}

TEST_F(BitmapText, ASystemFontMeasuresAsTheFileSays) {
  useSystemFont();
  const char* path = findSystemFontFile(kFontFile);
  // The path is also handed to FreeType below, so the test has to stop here if the file is not
  // installed.
  ASSERT_NE(path, nullptr) << kFontFile << " comes with fonts-liberation, which the build installs";
  const KxTextFont arial = textFont();
  for (const char* text : {"AVAVA", "Ty Wo", "kxsdk"}) {
    const int width = kx_getTextWidth(device, &arial, 0, 2400, text);
    // The device may round each advance differently from FreeType, so one pixel is allowed for
    // each character: 5 for "AVAVA".
    EXPECT_NEAR(width, ownWidth(path, 24, text), int(std::strlen(text))) << text;
  }
  // Shows that the widths came from the file and not from the built-in cells.
  EXPECT_EQ(DevBmp_IsFontScalable(device), 1);
  // The leading starts at 1 so that the 0 expected below must have been written by the call.
  uint16_t leading = 1, ascent = 0, descent = 0;
  ASSERT_EQ(kx_getTextMetrics(device, &arial, 0, 2400, &leading, &ascent, &descent), 0);
  EXPECT_EQ(leading, 0);
  EXPECT_GT(ascent, 1500);
  EXPECT_GT(descent, 200);
}

TEST_F(BitmapText, GlyphIndicesMarkLineFeedsWhenAsked) {
  useSystemFont();
  const FontInst f = font(pixels(20));
  ASSERT_EQ(DevBmp_SetFont(device, &f, 0, 0), 0);
  ASSERT_EQ(DevBmp_IsFontScalable(device), 1);
  // The flags start at 7, a value that the call does not give here: an entry that is still 7 was
  // not written.
  uint32_t glyphs[512] = {}, flags[512] = {7, 7, 7, 7};
  // The face key is read from the device's record, so DevBmp_SetFont has to come first.
  ASSERT_EQ(DevBmp_GetGlyphIndices(device, record().text.faceKey, "a\nb", glyphs, flags), 0);
  EXPECT_NE(glyphs[0], 0u);
  EXPECT_NE(glyphs[2], 0u);
  EXPECT_EQ(flags[0], 0u);
  EXPECT_EQ(flags[1], 2u);
  EXPECT_EQ(flags[2], 0u);
  EXPECT_EQ(flags[3], 7u);  // Only the text's characters.
  // The flags may be left out.
  EXPECT_EQ(DevBmp_GetGlyphIndices(device, record().text.faceKey, "a", glyphs, nullptr), 0);
}

TEST_F(BitmapText, AConversionToGlyphsStopsAtItsArrays) {
  useSystemFont();
  const FontInst f = font(pixels(20));
  ASSERT_EQ(DevBmp_SetFont(device, &f, 0, 0), 0);
  ASSERT_EQ(DevBmp_IsFontScalable(device), 1);
  TextMachinery& m = machineryOf(record());
  const void* face = record().text.faceKey;
  constexpr uint32_t kCanary = 0xC0FFEE;
  // One entry more than the conversion may fill; the last one holds the canary that a write too
  // far would destroy.
  std::vector<uint32_t> glyphs(kMaxGlyphs + 1, kCanary), flags(kMaxGlyphs + 1, kCanary);
  std::vector<int32_t> order(kMaxGlyphs + 1, -1);
  std::string text(300, 'a');
  for (int i = 0; i < 300; ++i) text += "\xc3\xa9";  // 600 characters, 900 bytes.
  CmapDesc descriptor;
  pxftSetCmapDesc(descriptor, face);
  EXPECT_EQ(pxftTextToGlyphs(device, m, glyphs.data(), flags.data(), order.data(), text.c_str(), descriptor),
            512u);
  EXPECT_EQ(glyphs[kMaxGlyphs], kCanary);
  EXPECT_EQ(flags[kMaxGlyphs], kCanary);
  // The order of this text is that of its characters, so the last entry allowed holds 511, while
  // the 88 characters beyond the limit leave no trace.
  EXPECT_EQ(order[kMaxGlyphs - 1], 511);
  EXPECT_EQ(order[kMaxGlyphs], -1);
  // Entry 299 is the last "a" and entry 300 the first accented letter. Were bytes taken for
  // characters, entry 301 would be the second byte of that letter instead of the next letter, and
  // would not match entry 300.
  EXPECT_NE(glyphs[300], glyphs[299]);  // The two-byte characters are characters of their own.
  EXPECT_EQ(glyphs[301], glyphs[300]);
  // An empty text gives no glyphs, and both the flags and the order may be null.
  EXPECT_EQ(pxftTextToGlyphs(device, m, glyphs.data(), nullptr, nullptr, "", descriptor), 0u);
}

TEST_F(BitmapText, AFontFileNamedAfterTheDeviceMeasuredServesItsNextMeasure) {
  const KxTextFont arial = textFont();
  EXPECT_EQ(kx_getTextWidth(device, &arial, 0, 1200, "abc"), 15);
  useSystemFont();
  // The device has already measured in the built-in cells. If it remembered that it had found no
  // file, it would answer 15 again.
  EXPECT_NE(kx_getTextWidth(device, &arial, 0, 1200, "abc"), 15);
  EXPECT_EQ(DevBmp_IsFontScalable(device), 1);
  forgetFontFiles();
  EXPECT_EQ(kx_getTextWidth(device, &arial, 0, 1200, "abc"), 15);
}

TEST_F(BitmapText, AMissingOrCorruptFontFileFallsBackToTheBuiltInCells) {
  const ScratchFolder folder;
  const std::string corrupt = folder.path("corrupt_font.ttf");
  // The temporary stream closes at the end of the statement, so the bytes are in the file before a
  // font is looked for.
  std::ofstream(corrupt, std::ios::binary) << "not a font at all";
  const std::string empty = folder.path("empty_font.ttf");
  std::ofstream{empty};
  // Five ways to have no usable font: a path that does not exist, a bare name that is not found, a
  // file of other content, an empty file, and a list of nothing but separators.
  for (const std::string& file : {std::string("/no/such/folder/font.ttf"), std::string("nothing-like-it"),
                                  corrupt, empty, std::string(";;")}) {
    forgetFontFiles();
    GloSetDefaultFontName(file.c_str());
    const FontInst f = font(pixels(13));
    // Falling back is not an error: the call answers 0 either way, and only the next check tells
    // the cells from a file.
    EXPECT_EQ(DevBmp_SetFont(device, &f, 0, 0), 0) << file;
    EXPECT_EQ(DevBmp_IsFontScalable(device), 0) << file;
    uint16_t w = 0, h = 0;
    DevBmp_GetStringDimensions(device, &f, "abc", &w, &h);
    // Three cells of 6 pixels: a height of 13 pixels chooses the 6 x 13 cells.
    EXPECT_EQ(w, 18) << file;
    const Box where = box(10, 10, 200, 60);
    EXPECT_GT(inkOf(label(f, "still drawn", where)).count, 20) << file;
  }
}

TEST_F(BitmapText, AFontFileIsFoundByItsNameInTheFontPathsOrByItsPath) {
  const char* system = findSystemFontFile(kFontFile);
  ASSERT_NE(system, nullptr);
  const ScratchFolder folder;
  const std::string empty = folder.path("fonts_empty"), full = folder.path("fonts_full");
  std::filesystem::create_directories(empty);
  std::filesystem::create_directories(full);
  std::filesystem::create_directories(empty + "/myfont.ttf");  // A directory, not a font.
  std::filesystem::copy_file(system, full + "/myfont.ttf", std::filesystem::copy_options::overwrite_existing);
  struct Case {
    std::string path, extraPath, specification;
    bool found;
  };
  // In most cases the folder searched first holds a directory called myfont.ttf. The search has to
  // pass over it and go on to the second folder, where the real file is.
  const Case cases[] = {
      {empty + ";" + full, "", "myfont", true},  // ".ttf" is added, in the second directory.
      {empty + ";" + full + "/", "", "myfont.ttf", true},
      {empty + ";" + full, "", "missing;;myfont", true},
      {empty + ";" + full, "", "myfont.ttf,0", true},   // A face index is not part of the name.
      {empty + ";" + full, "", "myfont.ttf,7", false},  // The file has no such face.
      {empty + ";" + full, "", "missing", false},
      {empty + ";" + full, "", "myfont.ttf.ttf", false},
      {empty, full, "myfont", true},  // PXFONTPATH is searched after the default path.
      {empty, "", "myfont", false},
      {empty, "", full + "/myfont", true},  // A path is tried as it stands, with ".ttf" added.
      {full, "", empty + "/myfont.ttf", false},
  };
  // The default path and PXFONTPATH belong to the whole process, so the path is kept as a copy
  // here and put back after the loop, and the variable is removed.
  const std::string defaultPath = GloGetDefaultFontPath();
  for (const Case& c : cases) {
    forgetFontFiles();
    GloSetDefaultFontPath(c.path.c_str());
    if (c.extraPath.empty()) {
      // Also removes a value that the shell may have set, which could otherwise find a font in a
      // case that expects none.
      unsetenv("PXFONTPATH");
    } else {
      setenv("PXFONTPATH", c.extraPath.c_str(), 1);
    }
    GloSetDefaultFontName(c.specification.c_str());
    // A device made after the names and paths are set carries over nothing that an earlier case
    // found.
    DrawEnv* fresh = DevBmp_AllocDevice();
    DevBmp_SetSize(fresh, 640, 480);
    const FontInst f = font(pixels(20));
    EXPECT_EQ(DevBmp_SetFont(fresh, &f, 0, 0), 0);
    EXPECT_EQ(DevBmp_IsFontScalable(fresh), c.found ? 1 : 0)
        << c.path << " | " << c.extraPath << " | " << c.specification;
    DevBmp_FreeDevice(fresh);
  }
  unsetenv("PXFONTPATH");
  GloSetDefaultFontPath(defaultPath.c_str());
}

// Leaves the heap's free blocks of up to 4 KiB full of a byte, as a long-running host's heap may be.
void soilFreedBlocks(uint8_t byte) {
  // All blocks are held until the last one is filled. If each were freed at once, the allocator
  // could hand the same one back, and the eight copies of a size would soil a single block. There
  // are 256 sizes with 8 copies each, about 4 MB together.
  std::vector<void*> blocks;
  for (size_t size = 16; size <= 4096; size += 16)
    for (int copy = 0; copy < 8; ++copy) blocks.push_back(std::memset(std::malloc(size), byte, size));
  for (void* block : blocks) std::free(block);
}

TEST_F(BitmapText, TheGlyphCacheKeepsWhatItLoaded) {
  useSystemFont();
  // The heap is soiled before the device is made, so that memory which the device takes without
  // clearing it is likely to hold 0xA5 bytes instead of zeros.
  soilFreedBlocks(0xA5);
  DrawEnv* fresh = DevBmp_AllocDevice();
  DevBmp_SetSize(fresh, 640, 480);
  const FontInst f = font(pixels(20));
  ASSERT_EQ(DevBmp_SetFont(fresh, &f, 0, 0), 0);
  ASSERT_EQ(DevBmp_IsFontScalable(fresh), 1);
  // The name is qualified because the test class BitmapText hides the device's type of the same
  // name here.
  const kx::BitmapText& t = bitmapOf(fresh)->text;
  TextMachinery& m = machineryOf(*bitmapOf(fresh));
  FTC_ImageTypeRec type;
  // The type is part of what a glyph is looked up by, so the same record serves each lookup below.
  pxftSetImageType(type, t.faceKey, t.pointSize, deviceDpi(fresh), -1);
  uint32_t glyphs[kMaxGlyphs];
  CmapDesc descriptor;
  pxftSetCmapDesc(descriptor, t.faceKey);
  const uint32_t count =
      pxftTextToGlyphs(fresh, m, glyphs, nullptr, nullptr, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", descriptor);
  // The glyph stays the property of the cache: the test changes and restores it but does not free
  // it.
  const FT_Glyph first = cachedGlyph(fresh, m, type, glyphs[0]);
  ASSERT_NE(first, nullptr);
  // A mark on the cached glyph itself shows whether the next lookup finds it or loads it anew.
  constexpr FT_Pos kMark = 12345;
  const FT_Pos advance = first->advance.x;
  first->advance.x = kMark;
  // Loads the other 25 letters, so that the next lookup is not answered merely because the first
  // glyph was the last one used.
  for (uint32_t i = 1; i < count; ++i) EXPECT_NE(cachedGlyph(fresh, m, type, glyphs[i]), nullptr);
  // Looked up again instead of reading through the old pointer, which would dangle if the cache
  // had dropped the glyph.
  const FT_Glyph again = cachedGlyph(fresh, m, type, glyphs[0]);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->advance.x, kMark);
  // The mark sits in the cache's own glyph, so the true advance goes back before the device is
  // freed.
  again->advance.x = advance;
  DevBmp_FreeDevice(fresh);
}

TEST_F(BitmapText, MetricsKeepTheirFullValuesAboveFiveHundredPixels) {
  useSystemFont();
  // The page is enlarged before the font is made, because pixels() works out the size word from
  // the device's current height.
  DevBmp_SetSize(device, 2000, 2000);
  const FontInst f = font(pixels(900));
  ASSERT_EQ(DevBmp_SetFont(device, &f, 0, 0), 0);
  ASSERT_EQ(DevBmp_IsFontScalable(device), 1);
  EXPECT_GT(DevBmp_GetFontMetricAscender(device), 600);  // A new device reads its DPI 0 as 96.
  EXPECT_EQ(DevBmp_GetFontMetricHeight(device),
            DevBmp_GetFontMetricAscender(device) + DevBmp_GetFontMetricDescender(device));
}

TEST_F(BitmapText, TheLineCacheAnswersRepeatsAndForgetsAResize) {
  useSystemFont();
  const FontInst f = font(pixels(20));
  int32_t w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  ASSERT_EQ(DevBmp_Get2DTextSize(device, &f, "a label", 0, 0, 1, &w1, &h1), 0);
  // The same question again: the answer must agree with the first one, whether it is measured anew
  // or comes from the cache.
  ASSERT_EQ(DevBmp_Get2DTextSize(device, &f, "a label", 0, 0, 1, &w2, &h2), 0);
  EXPECT_EQ(w1, w2);
  EXPECT_EQ(h1, h2);
  EXPECT_EQ(DevBmp_Get2DTextSize(device, &f, nullptr, 0, 0, 1, &w2, &h2), E00_NO_DATA);

  // The font keeps its size word, which now means half as many pixels, since the page went from
  // 480 rows to 240. An answer kept from before the resize would be w1, too wide; the fresh device
  // shows what is right.
  DevBmp_SetSize(device, 320, 240);
  int32_t resized = 0, resizedHeight = 0;
  DevBmp_Get2DTextSize(device, &f, "a label", 0, 0, 1, &resized, &resizedHeight);
  DrawEnv* fresh = DevBmp_AllocDevice();
  DevBmp_SetSize(fresh, 320, 240);
  int32_t expected = 0, expectedHeight = 0;
  DevBmp_Get2DTextSize(fresh, &f, "a label", 0, 0, 1, &expected, &expectedHeight);
  DevBmp_FreeDevice(fresh);
  EXPECT_EQ(resized, expected);
  EXPECT_EQ(resizedHeight, expectedHeight);
  EXPECT_LT(resized, w1);

  // A frame in the measured font counts, whatever font was set last.
  FontInst framed = f;
  framed.fancyBox.style = 1;
  int32_t fw = 0, fh = 0;
  DevBmp_Get2DTextSize(device, &framed, "a label", 0, 0, 1, &fw, &fh);
  EXPECT_GT(fw, resized);
}

// A wrapped text on one line measures at least as wide as its nominal width within the limit, so that the
// answer at a wide limit cannot come from a narrower one; a measure answers what a fresh device answers.
TEST_F(BitmapText, AWrappedMeasureAnswersWhatAFreshDeviceAnswersWhateverItMeasuredBefore) {
  useSystemFont();
  const FontInst f = font(2000);
  // Returns both sizes as a pair, so that one comparison covers width and height.
  const auto measure = [&](DrawEnv* env, const char* text, uint16_t limit) {
    uint16_t w = 0, h = 0;
    Get2DTextSizeVirtual(env, &f, text, limit, 1, &w, &h);
    return std::pair{w, h};
  };
  for (const char* text : {"A", "Wide label", "Two words"})
    for (const uint16_t earlier : {400, 1053, 1500, 2600})
      for (const uint16_t limit : {1740, 2600, 5000}) {
        // The expected answer comes from a device that has measured nothing else, and each round
        // gets two new devices so that no round can feed the next.
        DrawEnv* fresh = DevBmp_AllocDevice();
        DevBmp_SetSize(fresh, 640, 480);
        const auto expected = measure(fresh, text, limit);
        DevBmp_FreeDevice(fresh);
        DrawEnv* used = DevBmp_AllocDevice();
        DevBmp_SetSize(used, 640, 480);
        // The result is dropped: the call only leaves an earlier measure behind for the next one
        // to trip over.
        measure(used, text, earlier);
        EXPECT_EQ(measure(used, text, limit), expected) << text << " at " << limit << " after " << earlier;
        DevBmp_FreeDevice(used);
      }
}

TEST_F(BitmapText, TurnedLabelsTurnTheirInk) {
  useSystemFont();
  const Box where = box(200, 150, 440, 330);
  const Ink level = inkOf(label(font(pixels(24)), "Turned text", where));
  const Ink upright = inkOf(label(font(pixels(24), KX_TEXT_TURNED_90), "Turned text", where));
  ASSERT_GT(level.count, 100);
  EXPECT_GT(level.right - level.left, 2 * (level.bottom - level.top));
  EXPECT_GT(upright.bottom - upright.top, 2 * (upright.right - upright.left));
  // The turned text is as long as the level one, but its edges may be rounded to pixels
  // differently, hence the few pixels of leeway.
  EXPECT_NEAR(upright.bottom - upright.top, level.right - level.left, 4);

  FontInst sloped = font(pixels(24), KX_TEXT_TURNED_BY_ANGLE);
  sloped.angle = 30;
  // Sixteen equal letters spread the ink evenly along the line, so the fitted slope follows the
  // direction of the text and not the shape of single letters.
  const Ink rising = inkOf(label(sloped, "MMMMMMMMMMMMMMMM", box(100, 100, 540, 380)));
  // The sign is turned because canvas rows grow downwards; the arc tangent is then brought to
  // degrees.
  EXPECT_NEAR(std::atan(-rising.slope) * 180 / std::numbers::pi, 30, 3);
}

TEST_F(BitmapText, StackedTextStandsInAColumnUnderlinedBelowItsLastCharacter) {
  useSystemFont();
  const Box where = box(300, 40, 340, 440);
  const Ink stacked = inkOf(label(font(pixels(20), KX_TEXT_STACKED), "STACK", where));
  ASSERT_GT(stacked.count, 50);
  EXPECT_GT(stacked.bottom - stacked.top, 4 * (stacked.right - stacked.left));

  FontInst underlined = font(pixels(20), KX_TEXT_STACKED);
  underlined.style = KX_FONT_UNDERLINE;
  const Ink lined = inkOf(label(underlined, "STACK", where));
  EXPECT_GT(lined.count, stacked.count);
  // The line has to lie below the last character but within 6 pixels of it, and the unchanged top
  // shows that underlining does not move the column.
  EXPECT_GT(lined.bottom, stacked.bottom);
  EXPECT_LT(lined.bottom, stacked.bottom + 6);
  EXPECT_EQ(lined.top, stacked.top);
}

TEST_F(BitmapText, OutsideAnExportLabelsOnlyPlaceThemselves) {
  const FontInst f = font(pixels(13));
  // The placement works both ways: its box goes in as the space for the label, in pixels, and
  // comes back as the box that the text takes.
  LabelPlacement placement{.anchor = {100, 100}, .box = {50, 50, 150, 150}, .wrap = 0};
  // Neither a virtual box nor any text is needed when a placement is given.
  EXPECT_EQ(DevBmp_DrawLabel(device, &f, nullptr, "", 1, 0, 0, &placement, sizeof placement), 0);
  const Box unused{};
  EXPECT_EQ(DevBmp_DrawLabel(device, &f, &unused, "abcd", 1, 0, 0, &placement, sizeof placement), 0);
  EXPECT_EQ(placement.box.right - placement.box.left, 4 * 6);  // The 6 x 13 cells.
  EXPECT_EQ(placement.box.bottom - placement.box.top, 13);
}

// A text of 24 by 13 pixels in the box (50, 50, 150, 150), and one of 180 by 13 that is wider than it.
TEST_F(BitmapText, AlignmentPlacesTheTextInItsBoxOrCentresItOverABoxTooNarrow) {
  struct Case {
    uint16_t hAlign, vAlign;
    const char* text;
    Rect expected;
  };
  // Worked for the middle case: the box is 100 wide and the text 24, which leaves 76, so the text
  // starts at 50 + 38 = 88. Down, 100 - 13 = 87 leaves 43 after rounding down, so 93. The wide
  // text has 100 - 180 = -80 to spare: centred it starts 40 to the left, at 10, and right-aligned
  // at 150 - 180 = -30.
  const Case cases[] = {
      {KX_TEXT_LEFT, KX_TEXT_TOP, "abcd", {50, 50, 74, 63}},
      {KX_TEXT_CENTER, KX_TEXT_MIDDLE, "abcd", {88, 93, 112, 106}},
      {KX_TEXT_RIGHT, KX_TEXT_BOTTOM, "abcd", {126, 137, 150, 150}},
      {KX_TEXT_LEFT, KX_TEXT_TOP, "abcdefghijklmnopqrstuvwxyz0123", {50, 50, 230, 63}},
      {KX_TEXT_CENTER, KX_TEXT_TOP, "abcdefghijklmnopqrstuvwxyz0123", {10, 50, 190, 63}},
      {KX_TEXT_RIGHT, KX_TEXT_TOP, "abcdefghijklmnopqrstuvwxyz0123", {-30, 50, 150, 63}},
  };
  const Box unused{};
  for (const Case& c : cases) {
    FontInst f = font(pixels(13));
    f.hAlign = c.hAlign;
    f.vAlign = c.vAlign;
    // The call overwrites the box, so each case starts from a new placement.
    LabelPlacement placement{.anchor = {100, 100}, .box = {50, 50, 150, 150}, .wrap = 0};
    ASSERT_EQ(DevBmp_DrawLabel(device, &f, &unused, c.text, 1, 0, 0, &placement, sizeof placement), 0);
    const Rect& got = placement.box;
    EXPECT_EQ((std::array{got.left, got.top, got.right, got.bottom}),
              (std::array{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
        << c.hAlign << " " << c.vAlign << " " << c.text;
  }
}

TEST_F(BitmapText, WrappedLinesCountCharactersNotBytes) {
  // Six-pixel cells; each two-byte character is drawn as one cell.
  const FontInst f = font(pixels(13));
  const Image image = drawn([&](DrawEnv& env) {
    // The box is four cells wide. Each word has three characters and fits, but six bytes, which
    // would not; both words and the blank make seven cells, so the text has to break at the blank.
    LabelPlacement placement{.anchor = {0, 0}, .box = {10, 10, 10 + 4 * 6, 200}, .wrap = 1};
    const Box unused{};
    EXPECT_EQ(DevBmp_DrawLabel(&env, &f, &unused, "\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa8\xc3\xa8\xc3\xa8", 1, 0,
                               0, &placement, sizeof placement),
              0);
  });
  // Cuts out the 13 rows of one line, so that inkOf measures that line alone. Its columns are
  // still those of the whole image, while its rows count from the top of the strip.
  const auto inkOfRows = [&](int top) {
    Image rows{image.width, 13, {}};
    for (int y = top; y < top + 13; ++y)
      for (int x = 0; x < image.width; ++x) rows.pixels.push_back(image.at(x, y));
    // inkOf takes the first pixel for the paper, so it is set to the page's own corner.
    rows.pixels[0] = image.at(0, 0);
    return inkOf(rows);
  };
  for (int line = 0; line < 2; ++line) {
    const Ink ink = inkOfRows(10 + 13 * line);
    EXPECT_GE(ink.left, 10) << line;
    EXPECT_GT(ink.right, 10 + 2 * 6) << line;  // Three cells, not two.
    EXPECT_LT(ink.right, 10 + 3 * 6) << line;
  }
  // The text ends after two lines; a third would begin 26 pixels below the top of the box.
  EXPECT_EQ(inkOfRows(10 + 26).count, 0);
}

TEST_F(BitmapText, AParagraphHasAtMostFourLines) {
  const FontInst f = font(pixels(13));  // Six by thirteen cells.
  const Box where = box(20, 20, 80, 300);
  // At most ten 6-pixel cells fit into the 60 pixels, so a hundred letters would need ten lines or
  // more if the paragraph were not cut off.
  const std::string text(100, 'x');
  const Ink ink = inkOf(drawn([&](DrawEnv& env) {
    DevBmp_DrawPara(&env, &f, nullptr, nullptr, &where, text.c_str(), 1, 0, 0, nullptr, 0);
  }));
  ASSERT_GT(ink.count, 0);
  EXPECT_GE(ink.top, 20 + 13);  // The first line is one line below the top.
  // The lines begin at rows 33, 46, 59 and 72. Ink below row 72 shows that the fourth is there,
  // and none from row 85 on that there is no fifth.
  EXPECT_GT(ink.bottom, 20 + 4 * 13);
  EXPECT_LT(ink.bottom, 20 + 5 * 13);
  EXPECT_LE(ink.right, 80);
}

TEST_F(BitmapText, AParagraphBreaksAtLineFeedsAndMovesOnlyAWordThatOverflowsItsFirstLine) {
  // Six by thirteen cells. Where a line is full is judged on the measure every device shares: a small letter
  // is 0.556 of the font's 13 pixels (7.2) and a blank 0.278 (3.6), so the box's 62 pixels hold eight
  // letters, or four, a blank and four.
  const FontInst f = font(pixels(13));
  const Box where = box(20, 20, 82, 300);
  struct Case {
    const char* text;
    int cells[2];  // Up to the last ink of the first two lines.
  };
  // In "aaaa bbbbb cc" the first four letters and the blank take 32.5 pixels, and four more
  // letters reach 61.4. The fifth "b" would reach 68.7, over the 62, so the whole word moves and
  // the second line holds "bbbbb cc", 8 cells. In the fourth case the second line is "aa bbbb c":
  // its ninth character ends at 57.8 and the next letter would end at 65.
  for (const Case& c :
       {Case{"aaaa bbbbb cc", {4, 8}},  // Full inside a word: it moves to the next line.
        Case{"aaaa bbbbbbb", {4, 7}},
        Case{"aaaaaaaaaaaa", {8, 4}},  // A word longer than the line breaks where it overflows.
        // A later line full inside a word breaks there: only the first line moves a word.
        Case{"aaaaaaaaaa bbbb cccc", {8, 9}}, Case{"ab\ncd", {2, 2}}}) {
    const Image image = drawn([&](DrawEnv& env) {
      DevBmp_DrawPara(&env, &f, nullptr, nullptr, &where, c.text, 1, 0, 0, nullptr, 0);
    });
    for (int line = 0; line < 2; ++line) {
      Image rows{image.width, 13, {}};
      for (int y = 20 + 13 * (line + 1); y < 20 + 13 * (line + 2); ++y)
        for (int x = 0; x < image.width; ++x) rows.pixels.push_back(image.at(x, y));
      const Ink ink = inkOf(rows);
      // The last character has to ink its own cell: with 8 cells the ink ends right of 62 and left
      // of 68. The cells are drawn 6 pixels wide although the break was judged on the wider
      // measure.
      EXPECT_GT(ink.right, 20 + 6 * (c.cells[line] - 1)) << c.text << " line " << line;
      EXPECT_LT(ink.right, 20 + 6 * c.cells[line]) << c.text << " line " << line;
    }
  }
}

TEST_F(BitmapText, AHostCancellationStopsALabel) {
  // Static, so that the callback can read it without a capture: a lambda that captures does not
  // convert to a plain function pointer.
  static bool cancelling = false;
  SetForceCancellationCallBack([](uint32_t, int16_t) -> int32_t { return cancelling; });
  const FontInst f = font(pixels(13));
  const Box where = box(10, 10, 200, 60);
  KxResult answer = 0;
  exported([&](DrawEnv& env) {
    // Cancelling is switched on for the label alone, so that what the export does before and after
    // it is not stopped.
    cancelling = true;
    answer = DevBmp_DrawLabel(&env, &f, &where, "stop", 1, 0, 0, nullptr, 0);
    cancelling = false;
  });
  EXPECT_EQ(answer, E00_USER_BREAK);
}

TEST_F(BitmapText, UnderlinesAreThinAndLeaveTheCanvasThickness) {
  useSystemFont();
  FontInst f = font(pixels(14));
  f.style = KX_FONT_UNDERLINE;
  const Box where = box(10, 10, 300, 60);
  int thickness = 0;
  const Image underlined = drawn([&](DrawEnv& env) {
    // A thickness that the label would not choose itself: it must draw its underline with its own
    // and put the 7 back.
    bitmapOf(&env)->raster()->thick = 7;
    DevBmp_DrawLabel(&env, &f, &where, "under", 1, 0, 0, nullptr, 0);
    thickness = bitmapOf(&env)->raster()->thick;
  });
  EXPECT_EQ(thickness, 7);
  f.style = 0;
  const Ink plain = inkOf(label(f, "under", where)), lined = inkOf(underlined);
  EXPECT_GT(lined.count, plain.count);
  // The underline may add fewer than three rows over the width of the text, so one drawn with the
  // canvas's thickness of 7 would fail. The 1 is there because both bounds are inclusive.
  EXPECT_LT(lined.count - plain.count, 3 * (lined.right - lined.left + 1));
}

TEST_F(BitmapText, TheHookSuppliesStackedGlyphs) {
  useSystemFont();
  EXPECT_EQ(DevBmp_InitFTCallbacks(nullptr, nullptr, nullptr), E00_FATAL_ERROR);
  // Static for the same reason as any state of a hook without captures; it shows that the hook was
  // really asked.
  static int calls = 0;
  // Answers a single glyph whatever the text is, so a label drawn through the hook can be told
  // from one that the device converts itself.
  const auto hook = [](void*, const char*, double, uint16_t, const char*, uint32_t* count, double,
                       uint32_t* glyphs, uint32_t* flags) -> uint16_t {
    ++calls;
    *count = 1;
    glyphs[0] = 36;  // Some glyph of the face.
    flags[0] = 0;
    return 0;
  };
  ASSERT_EQ(DevBmp_InitFTCallbacks(device, hook, nullptr), 0);
  const Box where = box(300, 40, 340, 440);
  const Ink one = inkOf(label(font(pixels(20), KX_TEXT_STACKED), "STACK", where));
  EXPECT_GT(calls, 0);
  // A null hook takes the former one away, and the device goes back to finding the glyphs of
  // "STACK" on its own.
  ASSERT_EQ(DevBmp_InitFTCallbacks(device, nullptr, nullptr), 0);
  const Ink five = inkOf(label(font(pixels(20), KX_TEXT_STACKED), "STACK", where));
  EXPECT_GT(one.count, 0);
  // One glyph against a column of five: well under half the height.
  EXPECT_LT(one.bottom - one.top, (five.bottom - five.top) / 2);
}

TEST_F(BitmapText, RgbaTextIsSmoothOrPlainAsAsked) {
  useSystemFont();
  const KxTextFont arial = textFont();
  const uint16_t blue[3] = {0, 0, 0xFF00};
  for (int16_t smoothing : {0, 1}) {
    constexpr int kWidth = 120, kHeight = 40;
    // The buffer starts white with all four bytes at 0xFF. Blue ink lowers the first byte, so the
    // test for an untouched pixel in the loop can rely on it.
    std::vector<uint8_t> pixels(kWidth * kHeight * 4, 0xFF);
    ASSERT_EQ(kx_drawText_RawRGBA(device, pixels.data(), kWidth, kHeight, kWidth, 30, &arial, 0, 2, smoothing,
                                  1800, blue, "Smooth"),
              0);
    // A pixel counts as full when it is pure blue and its fourth byte has become 0; any other
    // changed pixel counts as partial.
    int full = 0, partial = 0, right = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
      const uint8_t* p = &pixels[i * 4];
      if (p[0] == 0xFF && p[2] == 0xFF) continue;
      right = std::max(right, i % kWidth);
      (p[0] == 0 && p[1] == 0 && p[2] == 0xFF && p[3] == 0 ? full : partial) += 1;
    }
    EXPECT_GT(full, 30);
    // Checks both directions: plain text may have no partial pixel, and smooth text must have
    // some.
    EXPECT_EQ(partial == 0, smoothing == 0);
    EXPECT_GE(right, kWidth - 4);  // Alignment 2 ends the text at x.
  }
}

// A class of its own, because the parameter would otherwise be demanded of each BitmapText test.
class BitmapTextSheet : public BitmapText, public testing::WithParamInterface<uint16_t> {};

// A sheet of text to look at.
TEST_P(BitmapTextSheet, DrawsASheetOfText) {
  useSystemFont();
  DevBmp_SetUseRGBpalette(device, GetParam());
  const Bytes png = exported([&](DrawEnv& env) {
    // Takes the font by value, so a caller can go on changing its own copy for the next label.
    const auto put = [&](FontInst f, const char* text, int l, int t, int r, int b) {
      const Box where = box(l, t, r, b);
      DevBmp_DrawLabel(&env, &f, &where, text, 1, 0, 0, nullptr, 0);
    };
    int y = 10;
    for (int size : {9, 13, 18, 26}) {
      put(font(pixels(size)), "Sizes \xc3\xa9t\xc3\xa9 AVA", 10, y, 300, y + 40);
      y += size + 10;
    }
    // One size for each of the five built-in cells: 5 x 8, 6 x 13, 7 x 13, 8 x 16 and 9 x 15.
    for (int16_t size : {800, 900, 1200, 1500, 1800}) {
      FontInst f = font(size);
      char name[] = "bitmap";
      f.faceName = name;
      put(f, "Built-in cells", 10, y, 300, y + 20);
      y += 20;
    }
    FontInst styled = font(pixels(16));
    styled.style = KX_FONT_UNDERLINE;
    put(styled, "Underlined", 10, y, 300, y + 30);
    styled.style = KX_FONT_STRIKE_OUT;
    put(styled, "Struck out", 160, y, 300, y + 30);
    y += 30;
    FontInst framed = font(pixels(16));
    framed.fancyBox = {.outline = 1, .style = 1};
    framed.border = solidLine(0, 0, 160);
    framed.background = solidArea(230, 230, 120);
    put(framed, "Framed", 10, y, 200, y + 40);
    FontInst wrapped = font(pixels(14));
    LabelPlacement placement{.anchor = {420, 80}, .box = {340, 40, 500, 160}, .wrap = 1};
    const Box unused{};
    DevBmp_DrawLabel(&env, &wrapped, &unused, "A wrapped label breaks into lines at its box", 1, 0, 0,
                     &placement, sizeof placement);
    for (uint16_t o : {KX_TEXT_TURNED_90, KX_TEXT_TURNED_45, KX_TEXT_TURNED_315, KX_TEXT_TURNED_180})
      put(font(pixels(14), o), "Turned", 360, 220, 460, 320);
    put(font(pixels(16), KX_TEXT_STACKED), "STACK", 560, 40, 600, 300);
    FontInst shadowed = font(pixels(20));
    shadowed.shadow = {
        .offsetX = dvScaleWidth(&env, 2), .offsetY = pixels(-2), .red = 40000, .green = 40000, .blue = 40000};
    put(shadowed, "Shadow", 360, 360, 600, 400);
    FontInst lined = font(pixels(40), KX_TEXT_TURNED_45);
    lined.style = KX_FONT_UNDERLINE | KX_FONT_STRIKE_OUT;
    put(lined, "Both lines", 420, 150, 640, 330);
    // Only the turn is taken back; the size and both lines stay, so this label shows them level.
    lined.orientation = 0;
    put(lined, "Thick", 220, 290, 400, 350);
    const Box para = box(10, 400, 200, 470);
    DevBmp_DrawPara(&env, &wrapped, nullptr, nullptr, &para,
                    "A paragraph of greedy lines, \xc3\xa9t\xc3\xa9 too", 1, 0, 0, nullptr, 0);
  });
  // The parameter is part of the name, so the two runs do not overwrite each other's sheet.
  const std::string path =
      testing::TempDir() + "bitmap_text_sheet_" + (GetParam() ? "rgb" : "palette") + ".png";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  // Only a rough check that the sheet is not nearly empty; its details are for the eye.
  EXPECT_GT(inkOf(decodeImage(png)).count, 2000);
}

INSTANTIATE_TEST_SUITE_P(OnPaletteAndTrueColourCanvases, BitmapTextSheet, testing::Values(0, 1));

// Half of white text over black is (4 * 255 + 4 * 0) / 8 = 127 in each channel. A released mix answers no key
// and names no canvas, and the palette entry that it took stays with the pixels drawn in it.
TEST(TweenColors, AReleasedMixMatchesNoKeyAndLeavesThePalette) {
  // A single pixel is enough, since the test looks at the palette and not at what is drawn. The
  // canvas is freed with its owner at the end of the test.
  const Owned<pxImage> canvas = pxImageCreate(1, 1, kPaletteMode);
  const pxColor black = pxImageColorAllocate(*canvas, 0, 0, 0),
                white = pxImageColorAllocate(*canvas, 255, 255, 255);
  const TweenColor key{
      .level = 4, .background = wrap<uint8_t>(black), .color = white, .canvas = canvas.get()};
  std::optional<TweenColor> mix = pxftTweenColorFetch(key);
  ASSERT_TRUE(mix);
  EXPECT_EQ(mix->resolved, pxImageColorExact(*canvas, 127, 127, 127));
  // If the colour had never been allocated, the lookup above could give kNoColor on both sides and
  // still compare equal.
  EXPECT_NE(mix->resolved, kNoColor);
  EXPECT_TRUE(pxftTweenColorTest(*mix, key));
  // The second round releases a mix that is already released, which must change nothing.
  for (int i = 0; i < 2; ++i) {
    pxftTweenColorRelease(*mix);
    EXPECT_FALSE(pxftTweenColorTest(*mix, key));
    EXPECT_EQ(mix->canvas, nullptr);
  }
  EXPECT_NE(pxImageColorExact(*canvas, 127, 127, 127), kNoColor);
}

}  // namespace
}  // namespace kx::test
