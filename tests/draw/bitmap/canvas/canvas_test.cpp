/*
 * Exercises the raster canvas and its helpers: image creation and release, fill descriptors, the
 * memory functions, palette bookkeeping, a small keyed cache, and the token and number helpers.
 * Ownership is checked by comparing liveBlockCount() with a baseline, which has to be taken before
 * the objects under test are made. The palette and cache tests build up state call by call, so the
 * order of their calls is part of what they check. The cache reports through plain functions that
 * write to a log carried by the keys.
 */
#include "draw/bitmap/canvas/canvas.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <string_view>

#include "draw/bitmap/canvas/cache.h"
#include "draw/bitmap/canvas/tokens.h"
#include "support/canvas_art.h"

namespace kx::test {
namespace {

TEST(Canvas, RefusesEmptyAndOversizedImages) {
  // 65536 by 65536 is 2^32 pixels, which wraps to 0 in 32 bits; 32768 by 16384 at 4 bytes a pixel
  // is 2^31 bytes, one more than INT32_MAX. INT64_MAX times 2 overflows 64 bits as well.
  const std::pair<int64_t, int64_t> sizes[] = {{0, 5},         {5, 0},         {-1, -1},
                                               {65536, 65536}, {32768, 16384}, {INT64_MAX, 2}};
  for (const auto& [width, height] : sizes)
    EXPECT_FALSE(pxImageCreate(width, height, kTrueColorMode)) << width;
}

TEST(Canvas, StartsBlankEvenOnUsedMemory) {
  // The temporary image dies at the end of this statement and gives back its 24 bytes (3 by 2
  // pixels of 4 bytes) full of 0xAB. The next image of that size may get the same memory, and
  // would show it if creation did not clear it.
  std::memset(pxImageCreate(3, 2, kTrueColorMode)->pixels[0], 0xAB, 24);
  EXPECT_EQ(artOf(*pxImageCreate(3, 2, kTrueColorMode)), (Art{"...", "..."}));
}

TEST(Canvas, BorrowedRowsHoldRedGreenBlueAndTransparency) {
  uint8_t rows[8] = {};
  // The packed colour has transparency in its top byte, but the row stores it last. Row 1 of a
  // canvas one pixel wide starts at byte 4.
  pxImageCreateFromRows(1, 2, kTrueColorMode, rows)->setColorAt(0, 1, 0x40102030);
  EXPECT_THAT(rows, testing::ElementsAre(0, 0, 0, 0, 0x10, 0x20, 0x30, 0x40));
}

// Releasing a canvas gives back its record, style, polygon scratch and fill; rows that it borrowed stay the
// caller's, with what was drawn on them.
TEST(Canvas, ReleasingTheRecordLeavesBorrowedRowsAlone) {
  const int8_t dashes[] = {2, 1};
  const auto stock = [&](pxImage& im) {
    pxImageSetStyle(im, 1, dashes, 1, 2);
    im.polyInts.resize(64);
    im.fill.gradient.rows = pxAllocRows(2, 2, 4);
    im.fill.gradient.shape = GradientShape::Image;
    im.fill.kind = FillKind::Gradient;
  };
  uint8_t rows[16] = {};
  const uint32_t live = liveBlockCount();
  BorrowedCanvas borrowing = pxImageCreateFromRows(2, 2, kTrueColorMode, rows);
  stock(*borrowing);
  borrowing->setColorAt(1, 1, 0x00112233);
  EXPECT_EQ(liveBlockCount(), live + 3);
  // release() gives up the smart pointer's ownership first, so the record is freed once.
  pxImageFreeRecord(borrowing.release());
  EXPECT_EQ(liveBlockCount(), live);
  // Pixel (1, 1) starts at byte 1 * 8 + 1 * 4 = 12.
  EXPECT_THAT(rows, testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x22, 0x33, 0));

  pxImage* owning = pxImageCreate(2, 2, kPaletteMode).release();
  stock(*owning);
  EXPECT_EQ(liveBlockCount(), live + 3);
  pxImageDestroy(owning);
  EXPECT_EQ(liveBlockCount(), live);
  pxImageFreeRecord(nullptr);
  pxImageDestroy(nullptr);
  EXPECT_EQ(liveBlockCount(), live);
}

TEST(FillDesc, AnEmptyDescriptorFillsNothing) {
  pxFillDesc fill;
  fill.kind = FillKind::Hatch;
  fill.hatch.setColor = 0x123456;
  // With all hatch bits set the position does not matter, so the kNoColor after pxFillDescInit can
  // come only from the reset.
  fill.hatch.bits.fill(1);
  EXPECT_EQ(fillColorAt(fill, 3, 4, false), 0x123456);
  pxFillDescInit(fill);
  EXPECT_EQ(fillColorAt(fill, 3, 4, false), kNoColor);

  fill.gradient.rows = pxAllocRows(1, 1, 4);
  storePixel(fill.gradient.rows[0], makeRgba(1, 2, 3, 4));
  fill.gradient.shape = GradientShape::Image;
  fill.kind = FillKind::Gradient;
  // The gradient image is a single pixel, so (9, 9) lies outside it and must still map onto it.
  EXPECT_EQ(fillColorAt(fill, 9, 9, false), 0x04010203);
  // The second pass frees a descriptor that is already free, which must change nothing.
  for (int i = 0; i < 2; ++i) {
    pxFillDescFree(fill);
    EXPECT_FALSE(fill.gradient.rows);
    EXPECT_EQ(fill.gradient.shape, GradientShape::Unset);
    EXPECT_EQ(fillColorAt(fill, 0, 0, false), kNoColor);
  }
}

// The raster code's memory is the process heap's, not the library's tracked blocks.
TEST(CanvasMemory, BlocksComeFromTheHeapAndKeepTheirBytesWhenTheyGrow) {
  const uint32_t live = liveBlockCount();
  auto* block = static_cast<char*>(pxMalloc(4));
  ASSERT_TRUE(block);
  std::memcpy(block, "abc", 4);
  // The last size shrinks the block to 2 bytes, so only the first two characters can be compared
  // on each pass.
  for (const size_t size : {8, 1 << 16, 2}) {
    block = static_cast<char*>(pxRealloc(block, size));
    ASSERT_TRUE(block);
    EXPECT_EQ(std::string_view(block, 2), "ab");
  }
  auto* cleared = static_cast<uint8_t*>(pxCalloc(3, 5));
  ASSERT_TRUE(cleared);
  EXPECT_TRUE(std::all_of(cleared, cleared + 15, [](uint8_t byte) { return byte == 0; }));
  EXPECT_EQ(liveBlockCount(), live);
  pxFree(block);
  pxFree(cleared);
  pxFree(nullptr);
}

TEST(Palette, AFullPaletteReusesFreedEntries) {
  auto im = pxImageCreate(1, 1, kPaletteMode);
  EXPECT_EQ(pxImageColorClosest(*im, 1, 2, 3), kNoColor);
  // Entry i gets red i, so in the checks below an index can be read as a red value.
  for (int i = 0; i < kPaletteSize; ++i) ASSERT_EQ(pxImageColorAllocate(*im, i, 0, 0), i);
  EXPECT_EQ(pxImageColorAllocate(*im, 0, 9, 0), kNoColor);
  // No entry is free, so resolve falls back to the nearest colour: entry 7 differs only in green,
  // the others in red too.
  EXPECT_EQ(pxImageColorResolve(*im, 7, 9, 0), 7);
  pxImageColorDeallocate(*im, 10);
  pxImageColorDeallocate(*im, 20);
  // Entry 10 had exactly this colour but is free and no longer counts. 9 and 11 are equally near,
  // and the lower index wins.
  EXPECT_EQ(pxImageColorClosest(*im, 10, 0, 0), 9);
  // Of the free entries 10 and 20, resolve takes the higher, which leaves 10 for the allocation
  // after it.
  EXPECT_EQ(pxImageColorResolve(*im, 0, 9, 0), 20);
  EXPECT_EQ(pxImageColorAllocate(*im, 0, 9, 0), 10);
  EXPECT_EQ(im->colorsTotal, kPaletteSize);
}

TEST(Palette, ResolveNeverAnswersTheTransparentEntry) {
  auto im = pxImageCreate(1, 1, kPaletteMode);
  pxImageColorTransparent(*im, pxImageColorAllocate(*im, 0, 0, 0));
  EXPECT_EQ(pxImageColorResolve(*im, 0, 0, 0), 1);
  pxImageColorDeallocate(*im, 1);
  while (pxImageColorAllocate(*im, 255, 255, 255) != kNoColor) continue;
  // The loop has filled the rest with white, so the nearest entry to black is the transparent one.
  // Resolve then answers kNoColor and does not settle for white.
  EXPECT_EQ(pxImageColorResolve(*im, 0, 0, 0), kNoColor);
}

TEST(Palette, RememberedAnswersFollowEveryChange) {
  auto remembering = pxImageCreate(1, 1, kPaletteMode);
  auto searching = pxImageCreate(1, 1, kPaletteMode);
  std::mt19937 random(1);
  const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
  for (int i = 0; i < 20000; ++i) {
    // Eight values per channel make 512 colours, so 20000 rounds repeat each about 39 times, while
    // roughly one round in 200 changes the palette first. Both canvases must get the same changes,
    // because the answers are compared as indexes.
    const int r = below(8), g = below(8), b = below(8), action = below(400);
    for (pxImage* im : {remembering.get(), searching.get()}) {
      if (action == 0) pxImageColorDeallocate(*im, r * g);
      if (action == 1) pxImageColorAllocate(*im, r, g, b);
    }
    pxColor expected = pxImageColorExact(*searching, r, g, b);
    if (expected == kNoColor) expected = pxImageColorAllocate(*searching, r, g, b);
    if (expected == kNoColor) expected = pxImageColorClosest(*searching, r, g, b);
    ASSERT_EQ(pxImageColorObtain(*remembering, r, g, b), expected) << i;
  }
}

// Each key's data is the key; key 0 has none. The log tells what the cache asked for and let go.
struct CacheLog {
  std::vector<int> fetched, released;
};
// The callbacks take no context argument, so the key itself carries the log. Comparison uses the
// value alone.
struct LoggedKey {
  int value;
  CacheLog* log;
};
bool isKeys(const LoggedKey& cached, const LoggedKey& key) { return cached.value == key.value; }
std::optional<LoggedKey> fetchKey(const LoggedKey& key) {
  key.log->fetched.push_back(key.value);
  return key.value ? std::optional(key) : std::nullopt;
}
void releaseKey(LoggedKey& data) { data.log->released.push_back(data.value); }

TEST(CanvasCache, PushesOutWhatWasUsedLongestAgoAndReleasesTheRestMostRecentFirst) {
  CacheLog log;
  {
    auto cache = pxCacheCreate(2, isKeys, fetchKey, releaseKey);
    const auto get = [&](int value) {
      const LoggedKey* data = pxCacheGet(cache, LoggedKey{value, &log});
      // A key without data gives null, turned into 0 here, so get(key) == key holds for key 0 too.
      return data ? data->value : 0;
    };
    // 1 moves to the front on its second use, so 3 pushes out 2; a key without data is asked for each time.
    for (const int key : {1, 2, 1, 3, 0, 0, 1, 3, 2}) EXPECT_EQ(get(key), key);
    // After 1, 2, 1, 3 the cache holds 3 and 1. The two requests for 0 take no place, so 1 and 3
    // are still found, and the final 2 pushes out 1, used before 3.
    EXPECT_THAT(log.fetched, testing::ElementsAre(1, 2, 3, 0, 0, 2));
    EXPECT_THAT(log.released, testing::ElementsAre(2, 1));

    pxCacheDelete(cache);
    EXPECT_THAT(log.released, testing::ElementsAre(2, 1, 2, 3));
    // The cache stays usable after pxCacheDelete: it starts again empty, with the same limit of
    // two.
    log = {};
    for (const int key : {3, 4, 5}) EXPECT_EQ(get(key), key);
    EXPECT_THAT(log.fetched, testing::ElementsAre(3, 4, 5));
    EXPECT_THAT(log.released, testing::ElementsAre(3));
  }
  // The cache's destructor releases what is left at the end of the inner scope. The log is
  // declared outside it because it must outlive the cache.
  EXPECT_THAT(log.released, testing::ElementsAre(3, 5, 4));
}

TEST(Tokens, SkipRunsOfSeparators) {
  // The text is a writable array because the tokenizer ends each token inside it. After "a" the
  // whole run ",;" is skipped, so rest already points at "b".
  char text[] = ",a,;b";
  char* rest = nullptr;
  EXPECT_STREQ(px_strtok_r(text, ",;", &rest), "a");
  EXPECT_STREQ(rest, "b");
  EXPECT_STREQ(px_strtok_r(nullptr, ",;", &rest), "b");
  EXPECT_EQ(px_strtok_r(nullptr, ",;", &rest), nullptr);
}

TEST(Tokens, NumbersCompareAsBelowEqualOrAbove) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Returning the difference cut to an int would turn 1e-13 against 0 into 0. NaN is neither below
  // nor above a number, so it compares as equal, as do the two zeros.
  const struct {
    double a, b;
    int order;
  } cases[] = {{1, 2, -1},    {2, 1, 1},    {0.0, -0.0, 0}, {-1e300, 1e-300, -1},
               {1e-13, 0, 1}, {kNan, 1, 0}, {1, kNan, 0},   {-kInfinity, -1e308, -1}};
  for (const auto& test : cases)
    EXPECT_EQ(pxCompareDouble(&test.a, &test.b), test.order) << test.a << " " << test.b;
}

}  // namespace
}  // namespace kx::test
