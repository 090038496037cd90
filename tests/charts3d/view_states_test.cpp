// Preset views, the view-state block and the view file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "charts3d/view3d_fixture.h"
#include "support/comma_locale.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

using test::GraphHandle;
using test::presetGraph;

// Follows a 3D view through its three forms: a preset number, a View3DState block and a text file.
// GetViewAngle3D fills a block, RestoreMatrix and SaveMatrix move it into and out of a graph, and
// SaveMatrixFile and LoadMatrixFile do the same with text. Presets run from 0 to 15, and the match
// functions answer 65535 when nothing fits. A file that cannot be read in full must leave the
// graph's view untouched.
TEST(PresetViews, FindThemselvesAgainByBlockAndByScreenOffset) {
  View3DState state;
  GetViewAngle3D(&state, 7);
  EXPECT_EQ(MatchViewAngles(&state), 7);
  EXPECT_EQ(state.eye.z, -55736);
  EXPECT_EQ(state.cube.z, 13888);
  state.matrix[2][1] = std::nextafter(state.matrix[2][1], 10.0);
  EXPECT_EQ(MatchViewAngles(&state), 65535);

  View3DState untouched;
  std::memset(&untouched, 0x5A, sizeof untouched);
  View3DState copy = untouched;
  GetViewAngle3D(&copy, 16);
  GetViewAngle3D(&copy, -1);
  EXPECT_EQ(std::memcmp(&copy, &untouched, sizeof copy), 0);

  EXPECT_EQ(MatchXPan(7136), 10);
  EXPECT_EQ(MatchXPan(400), 0);
  EXPECT_EQ(MatchXPan(0), 65535);
  for (int16_t i = 0; i < 16; ++i) {
    GetViewAngle3D(&state, i);
    EXPECT_EQ(MatchXPan(state.screenOffset.x), i);
  }
}

// The receiving graph is newly allocated, so the preset's numbers found in it can only have come
// through the block.
TEST(PresetViews, SaveAndRestoreCarryTheWholeView) {
  auto graph = presetGraph(12);
  View3DState saved;
  SaveMatrix(graph.get(), &saved);
  EXPECT_EQ(MatchViewAngles(&saved), 12);
  GraphHandle other(AllocGraphPtr());
  RestoreMatrix(other.get(), &saved);
  EXPECT_EQ(other->look.view3D.ptScreenOffset.x, -9984);
  EXPECT_EQ(other->look.view3D.szWall.z, 492);
  EXPECT_EQ(other->look.view3D.mView[3][0], 13070.0);
}

// A final newline adds no empty entry: "a\nb\n" gives two lines, and empty text gives none.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(ViewFile, WritesTwentyThreeLinesAndReadsThemBack) {
  test::ScratchFolder folder;
  // Held during both the write and the read, so the decimal points expected below show that the
  // file does not follow the locale.
  test::CommaLocale comma;
  auto graph = presetGraph(0);
  const std::string path = folder.path("view.txt");
  ASSERT_EQ(SaveMatrixFile(path.c_str(), graph.get()), 1);
  // Twelve matrix numbers come first, row by row, then eleven integers. Index 11 is therefore
  // mView[3][2], index 14 the eye's z and index 22 the vertical screen offset.
  const auto written = lines(folder.read("view.txt"));
  ASSERT_EQ(written.size(), 23u);
  EXPECT_EQ(written[0], "2.519063");
  EXPECT_EQ(written[11], "34675.360000");
  EXPECT_EQ(written[14], "-60680");
  EXPECT_EQ(written[22], "588");

  GraphHandle loaded(AllocGraphPtr());
  ASSERT_EQ(LoadMatrixFile(path.c_str(), loaded.get()), 1);
  // Six decimals in the file round each entry by at most half a millionth, hence the tolerance.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(loaded->look.view3D.mView[i][j], graph->look.view3D.mView[i][j], 1e-6);
  View3DState a, b;
  SaveMatrix(graph.get(), &a);
  SaveMatrix(loaded.get(), &b);
  // Compares everything from the eye to the end of the block exactly, since integers lose nothing
  // as text. This relies on the matrix being the first member with the eye directly behind it.
  EXPECT_EQ(std::memcmp(&a.eye, &b.eye, sizeof(View3DState) - sizeof a.matrix), 0);
}

TEST(ViewFile, GoesThroughARamFile) {
  auto graph = presetGraph(3);
  RamFile* file = AllocRamFile(0);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(SaveMatrixFile(GetRamFileName(file), graph.get()), 1);
  // Writing leaves the position at the end, so the load would find nothing without this.
  RFrewind(file);
  GraphHandle loaded(AllocGraphPtr());
  EXPECT_EQ(LoadMatrixFile(GetRamFileName(file), loaded.get()), 1);
  EXPECT_EQ(loaded->look.view3D.ptEye.z, -23169);
  EXPECT_NEAR(loaded->look.view3D.mView[3][0], -350.1, 1e-9);
  FreeRamFile(file);
}

TEST(ViewFile, BadFilesLeaveTheViewAsItWas) {
  test::ScratchFolder folder;
  // A valid file of 23 lines: 3, eleven times 0.5, then eleven times 7. Each bad case but the
  // empty one spoils it in one place, so only that fault can cause the refusal.
  std::string good;
  for (int i = 0; i < 12; ++i) good += i == 0 ? "3\n" : "0.5\n";
  for (int i = 0; i < 11; ++i) good += "7\n";
  const std::string longWord(256, '1');
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"short", good.substr(0, good.rfind("7\n"))},
      {"long word", longWord + "\n" + good},
      {"not finite", "nan\n" + good.substr(good.find('\n') + 1)},
      {"infinite", "1e999\n" + good.substr(good.find('\n') + 1)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    auto graph = presetGraph(5);
    View3DState before, after;
    SaveMatrix(graph.get(), &before);
    folder.write("bad.txt", c.text);
    EXPECT_EQ(LoadMatrixFile(folder.path("bad.txt").c_str(), graph.get()), 0) << c.name;
    SaveMatrix(graph.get(), &after);
    // Catches a loader that stores numbers while still reading: the short file, for one, fails
    // only at its last line.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << c.name;
  }
  auto graph = presetGraph(5);
  EXPECT_EQ(LoadMatrixFile(folder.path("missing.txt").c_str(), graph.get()), 0);
  EXPECT_EQ(SaveMatrixFile(folder.path("no/such/folder.txt").c_str(), graph.get()), 0);

  // A plain integer on a matrix line is a double; anything after a leading number is ignored.
  folder.write("good.txt", good);
  ASSERT_EQ(LoadMatrixFile(folder.path("good.txt").c_str(), graph.get()), 1);
  EXPECT_EQ(graph->look.view3D.mView[0][0], 3.0);
  EXPECT_EQ(graph->look.view3D.ptScreenOffset.y, 7);
}

}  // namespace
}  // namespace kx
