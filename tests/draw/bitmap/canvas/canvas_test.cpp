#include "draw/bitmap/canvas/canvas.h"

#include <gmock/gmock.h>

#include <random>

#include "draw/bitmap/canvas/cache.h"
#include "draw/bitmap/canvas/tokens.h"
#include "support/canvas_art.h"

namespace kx::test {
namespace {

TEST(Canvas, RefusesEmptyAndOversizedImages) {
  const std::pair<int64_t, int64_t> sizes[] = {{0, 5},         {5, 0},         {-1, -1},
                                               {65536, 65536}, {32768, 16384}, {INT64_MAX, 2}};
  for (const auto& [width, height] : sizes)
    EXPECT_FALSE(pxImageCreate(width, height, kTrueColorMode)) << width;
}

TEST(Canvas, StartsBlankEvenOnUsedMemory) {
  std::memset(pxImageCreate(3, 2, kTrueColorMode)->pixels[0], 0xAB, 24);
  EXPECT_EQ(artOf(*pxImageCreate(3, 2, kTrueColorMode)), (Art{"...", "..."}));
}

TEST(Canvas, BorrowedRowsHoldRedGreenBlueAndTransparency) {
  uint8_t rows[8] = {};
  pxImageCreateFromRows(1, 2, kTrueColorMode, rows)->setColorAt(0, 1, 0x40102030);
  EXPECT_THAT(rows, testing::ElementsAre(0, 0, 0, 0, 0x10, 0x20, 0x30, 0x40));
}

TEST(Palette, AFullPaletteReusesFreedEntries) {
  auto im = pxImageCreate(1, 1, kPaletteMode);
  EXPECT_EQ(pxImageColorClosest(*im, 1, 2, 3), kNoColor);
  for (int i = 0; i < kPaletteSize; ++i) ASSERT_EQ(pxImageColorAllocate(*im, i, 0, 0), i);
  EXPECT_EQ(pxImageColorAllocate(*im, 0, 9, 0), kNoColor);
  EXPECT_EQ(pxImageColorResolve(*im, 7, 9, 0), 7);
  pxImageColorDeallocate(*im, 10);
  pxImageColorDeallocate(*im, 20);
  EXPECT_EQ(pxImageColorClosest(*im, 10, 0, 0), 9);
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
  EXPECT_EQ(pxImageColorResolve(*im, 0, 0, 0), kNoColor);
}

TEST(Palette, RememberedAnswersFollowEveryChange) {
  auto remembering = pxImageCreate(1, 1, kPaletteMode);
  auto searching = pxImageCreate(1, 1, kPaletteMode);
  std::mt19937 random(1);
  const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
  for (int i = 0; i < 20000; ++i) {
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
      return data ? data->value : 0;
    };
    // 1 moves to the front on its second use, so 3 pushes out 2; a key without data is asked for each time.
    for (const int key : {1, 2, 1, 3, 0, 0, 1, 3, 2}) EXPECT_EQ(get(key), key);
    EXPECT_THAT(log.fetched, testing::ElementsAre(1, 2, 3, 0, 0, 2));
    EXPECT_THAT(log.released, testing::ElementsAre(2, 1));

    pxCacheDelete(cache);
    EXPECT_THAT(log.released, testing::ElementsAre(2, 1, 2, 3));
    log = {};
    for (const int key : {3, 4, 5}) EXPECT_EQ(get(key), key);
    EXPECT_THAT(log.fetched, testing::ElementsAre(3, 4, 5));
    EXPECT_THAT(log.released, testing::ElementsAre(3));
  }
  EXPECT_THAT(log.released, testing::ElementsAre(3, 5, 4));
}

TEST(Tokens, SkipRunsOfSeparators) {
  char text[] = ",a,;b";
  char* rest = nullptr;
  EXPECT_STREQ(px_strtok_r(text, ",;", &rest), "a");
  EXPECT_STREQ(rest, "b");
  EXPECT_STREQ(px_strtok_r(nullptr, ",;", &rest), "b");
  EXPECT_EQ(px_strtok_r(nullptr, ",;", &rest), nullptr);
}

}  // namespace
}  // namespace kx::test
