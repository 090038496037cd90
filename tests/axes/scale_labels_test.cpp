/*
 * Checks that CreateScaleLabels sets each slot to its empty value and that DestroyScaleLabels
 * gives back all the memory, with a LeakCheck standing over each test.
 */
#include "axes/scale_labels.h"

#include <gtest/gtest.h>

#include "runtime/memory.h"
#include "support/leak_check.h"

namespace kx {
namespace {

TEST(ScaleLabels, NewListHasEmptySlotsAndFreesEverything) {
  LeakCheck leaks;
  for (int16_t n : {int16_t{0}, int16_t{1}, int16_t{7}}) {
    ScaleLabels* list = CreateScaleLabels(n);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, n);
    EXPECT_EQ(list->textBlock, nullptr);
    EXPECT_EQ(list->tickPositions, nullptr);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(list->texts[i], nullptr);
      EXPECT_EQ(list->positions[i], 0);
      EXPECT_EQ(list->tags[i], -1);
    }
    // Texts of their own, without a block, are freed one by one.
    if (n > 1) list->texts[1] = static_cast<char*>(allocateBlock(8));
    DestroyScaleLabels(list);
  }
  // Destroying a null list does nothing, so callers can skip the check.
  DestroyScaleLabels(nullptr);
}

TEST(ScaleLabels, NegativeCountGivesAnEmptyList) {
  LeakCheck leaks;
  // A negative count is taken as 0; the list itself still exists and must be destroyed.
  ScaleLabels* list = CreateScaleLabels(-4);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count, 0);
  DestroyScaleLabels(list);
}

}  // namespace
}  // namespace kx
