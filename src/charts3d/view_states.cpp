// The view-state block, the 16 preset views in that form, and finding a preset again.
#include <cstring>
#include <iterator>

#include "graph/graph.h"
#include "kxsdk/view3d.h"

namespace kx {
namespace {

// The rows of kPresets are filled by position, so the order of the members here is the order of
// the braces there. Cube, wall and eye share one type: swapping two of them would still compile
// and would silently give every preset the wrong numbers.
struct Preset {
  Point3D cube, wall;
  // Rows 0 to 2 turn and scale the model's axes and row 3 is the translation, so the first preset
  // moves the picture by (-600, -2100, 34675.36).
  double matrix[4][3];
  Point3D eye;
  Point16 offset;
};

// The screen offsets' x values all differ: MatchXPan relies on it.
constexpr Preset kPresets[16] = {
    {{8000, 5424, 8000},
     {500, 724, 600},
     {{2.519063, -1.364235, -1.828197},
      {0.0328761, 2.745589, -2.003553},
      {2.279711, 1.467509, 2.048366},
      {-600.0, -2100.0, 34675.36}},
     {-250, -2490, -60680},
     {400, 588}},
    {{8256, 16176, 7824},
     {456, 1704, 508},
     {{1.584543, -0.921475, -0.849717},
      {0.0623855, 1.426146, -1.43028},
      {1.25119, 1.09551, 1.14689},
      {-2600.0, -5000.0, 36425.0}},
     {-250, -2490, -60680},
     {-1056, 268}},
    {{6704, 16656, 6608},
     {280, 500, 284},
     {{2.079575, -2.103138, -0.338118},
      {0.0166398, 0.488614, -2.937093},
      {2.129099, 2.049977, 0.353064},
      {-600.0, -2100.0, 34678.0}},
     {-250, -2490, -60680},
     {-448, -3940}},
    {{8000, 13000, 7200},
     {100, 100, 100},
     {{3.121323, -2.024253, -2.701249},
      {0.0523482, 3.708351, -2.718532},
      {3.373641, 1.815101, 2.540879},
      {-350.1, -3100.0, 49160.0}},
     {-250, -2490, -23169},
     {-96, -756}},
    {{7536, 2432, 7504},
     {436, 500, 504},
     {{3.074967, -1.584898, -1.926801},
      {0.075061, 3.116072, -2.443417},
      {2.49238, 1.86093, 2.449733},
      {-600.0, -2100.0, 34676.0}},
     {-250, -2490, -60680},
     {352, 12}},
    {{8000, 3200, 8000},
     {100, 100, 100},
     {{1.588809, -1.59594, -3.062918},
      {-0.161291, 3.334136, -1.820959},
      {3.44903, 0.891295, 1.326365},
      {150.368, -2100.0, 22688.0}},
     {-250, -2490, -39697},
     {-1616, 1308}},
    {{7072, 6928, 9120},
     {600, 400, 300},
     {{1.548756, -0.943423, -3.220594},
      {0.014304, 3.54952, -1.032925},
      {3.354965, 0.4206, 1.491668},
      {-1600.0, -2100.0, 34675.0}},
     {-250, -2490, -60680},
     {96, 172}},
    {{2800, 7968, 13888},
     {400, 1000, 400},
     {{2.107419, -0.900446, -2.287057},
      {0.081545, 3.037131, -1.120653},
      {2.455538, 0.671977, 1.99973},
      {-600.0, -2100.0, 31848.0}},
     {-250, -2490, -55736},
     {1696, 492}},
    {{10880, 6288, 2400},
     {400, 808, 300},
     {{3.156219, -1.236884, -1.836364},
      {0.141929, 3.304709, -1.982005},
      {2.208138, 1.554974, 2.750749},
      {-600.0, -2100.0, 34674.0}},
     {-250, -2490, -60680},
     {-912, 140}},
    {{8000, 4000, 8000},
     {100, 100, 100},
     {{2.603359, -1.079569, -2.051928},
      {-0.0199484, 3.075243, -1.643311},
      {2.31731, 1.238948, 2.290334},
      {150.0, -2100.0, 13238.0}},
     {-250, -2490, -23169},
     {128, 3756}},
    {{9024, 5200, 8400},
     {740, 200, 300},
     {{3.76446, -0.513126, -1.33565},
      {0.156913, 3.8854, -1.05051},
      {1.4207, 0.929868, 3.65124},
      {-9970.0, -2100.0, 54835.0}},
     {-250, -2490, -60680},
     {7136, 764}},
    {{7520, 1440, 7488},
     {20, 312, 88},
     {{2.97888, -1.630957, -1.783669},
      {0.072716, 2.890684, -2.5218},
      {2.414498, 1.924513, 2.275586},
      {-600.0, -2100.0, 13240.6}},
     {-250, -2490, -23169},
     {1328, 3420}},
    {{7744, 4912, 8016},
     {144, 296, 492},
     {{0.39333, -1.526464, -3.933209},
      {-0.616626, 3.887794, -1.570538},
      {4.173118, 0.718518, 0.140093},
      {13070.0, -2100.0, 35000.0}},
     {-250, -2490, -60680},
     {-9984, 828}},
    {{6880, 6688, 6848},
     {680, 988, 748},
     {{2.31083, -1.298563, -2.069418},
      {0.021898, 2.859906, -1.77018},
      {2.441898, 1.203055, 1.97379},
      {-850.0, -2100.0, 36846.0}},
     {-250, -2490, -64473},
     {-32, 12}},
    {{3104, 2584, 4192},
     {4, 8, 12},
     {{3.375539, -5.114469, -4.340817},
      {0.448643, 5.021519, -5.567713},
      {6.691283, 2.244504, 2.563401},
      {-159.64, -1780.0, 34675.0}},
     {-250, -2490, -60680},
     {-416, -580}},
    {{12416, 9456, 11776},
     {136, 248, 200},
     {{1.638604, -0.872242, -1.499821},
      {0.0187107, 2.072132, -1.18466},
      {1.734129, 0.801738, 1.429689},
      {-1650.0, -2100.0, 35025.0}},
     {-250, -2490, -60680},
     {688, 460}},
};

// Builds the same block from a preset as SaveMatrix builds from a graph, field by field, so that
// MatchViewAngles can compare the two.
View3DState stateOf(const Preset& preset) {
  View3DState state;
  std::memset(&state, 0, sizeof state);  // so that blocks compare byte for byte
  // Copies the doubles bit for bit; both arrays must keep the same element type and shape.
  std::memcpy(state.matrix, preset.matrix, sizeof state.matrix);
  state.eye = preset.eye;
  state.cube = preset.cube;
  state.wall = preset.wall;
  state.screenOffset = preset.offset;
  return state;
}

}  // namespace

}  // namespace kx

using namespace kx;

// With a null graph the caller's block is left as it was, not cleared.
void SaveMatrix(GraphPtr graph, View3DState* state) {
  if (!graph || !state) return;
  const View3D& view = graph->look.view3D;
  // Callers may pass an uninitialised block, as SaveMatrixFile does. Clearing it first gives any
  // byte that the assignments below don't set the value it has in stateOf.
  std::memset(state, 0, sizeof *state);
  std::memcpy(state->matrix, view.mView, sizeof state->matrix);
  state->eye = view.ptEye;
  state->cube = view.szCube;
  state->wall = view.szWall;
  state->screenOffset = view.ptScreenOffset;
}

// Replaces these five parts of the view and leaves its other settings, such as the wall grid
// switches, alone. LoadMatrixFile calls it only once all 23 values are read, so a file that breaks
// off changes nothing in the graph.
void RestoreMatrix(GraphPtr graph, const View3DState* state) {
  if (!graph || !state) return;
  View3D& view = graph->look.view3D;
  std::memcpy(view.mView, state->matrix, sizeof view.mView);
  view.ptEye = state->eye;
  view.szCube = state->cube;
  view.szWall = state->wall;
  view.ptScreenOffset = state->screenOffset;
}

// Presets count from 0 to 15. For another index the block stays untouched and nothing is reported,
// so a caller that must know checks the index itself.
void GetViewAngle3D(View3DState* state, int16_t index) {
  if (state && index >= 0 && index < static_cast<int16_t>(std::size(kPresets)))
    *state = stateOf(kPresets[index]);
}

// The match is exact, with no tolerance. The first preset's 0.0328761 is written by SaveMatrixFile
// with six decimals as 0.032876, so that view, once loaded back from its file, no longer matches.
uint16_t MatchViewAngles(const View3DState* state) {
  if (!state) return 65535;
  for (size_t i = 0; i < std::size(kPresets); ++i) {
    // A block that a caller fills by hand should be zeroed first, as SaveMatrix does, or stray
    // bytes between its fields could prevent a match.
    const View3DState preset = stateOf(kPresets[i]);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): a preset matches byte for byte, doubles too.
    if (std::memcmp(&preset, state, sizeof preset) == 0) return static_cast<uint16_t>(i);
  }
  // Lies outside the preset indexes, whereas 0 is a real answer: the first preset.
  return 65535;
}

// Looks at the horizontal screen offset alone, so a view that was turned since still finds its
// preset: 400 gives 0, 7136 gives 10, and 0, which no preset has, gives 65535. Of two presets with
// one x, the later could never be found.
uint16_t MatchXPan(int16_t x) {
  for (size_t i = 0; i < std::size(kPresets); ++i)
    if (kPresets[i].offset.x == x) return static_cast<uint16_t>(i);
  return 65535;
}
