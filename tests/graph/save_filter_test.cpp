/*
 * Runs a table of filter, tag and direction through the save filter and compares each answer with
 * the one its row expects.
 */
#include "graph/save_filter.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

TEST(SaveFilter, DecidesByTheGroupsOfTheFilterAndTheDirection) {
  using enum DocumentPass;
  const struct {
    // Tags need 32 bits: the last row's 65536 + 9003 would be cut to 9003 in 16.
    uint32_t filter, tag;
    DocumentPass pass;
    bool handled;
  } cases[] = {
      {0, 6080, writing, true},  {8, 9004, writing, true},          {8, 9003, writing, false},
      {10, 9003, writing, true}, {8, 6031, writing, true},          {16, 6032, writing, true},
      {1, 9026, writing, true},  {4, 2058, writing, true},          {15, 2001, writing, false},
      {0, 6080, reading, false}, {0, 9021, reading, false},         {0, 9004, reading, true},
      {2, 6080, reading, true},  {2, 65536 + 9003, writing, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsTagInSaveFilter(c.filter, c.tag, c.pass), c.handled) << c.filter << " " << c.tag;
  }
}

}  // namespace
}  // namespace kx
