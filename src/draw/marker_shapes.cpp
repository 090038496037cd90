/*
 * Holds the vertices of the polygon markers as compile-time arrays and hands them out by shape
 * number. makeTable files each array under its number, and markerOutline looks it up at run time.
 * Marker::draw in markers.cpp then scales the vertices to a box and closes the path back to the
 * first one, so no array repeats its start. The outlines are views of arrays with static storage,
 * so they stay valid however long a caller keeps them.
 */
#include "draw/marker_shapes.h"

#include <array>

namespace kx {
namespace {

using V = MarkerVertex;

constexpr V kCornerStar[] = {{-60, 60}, {0, 30},  {60, 60},   {30, 0},
                             {60, -60}, {0, -30}, {-60, -60}, {-30, 0}};
constexpr V kPlus[] = {{-20, 60}, {20, 60},   {20, 20},   {60, 20},   {60, -20}, {20, -20},
                       {20, -60}, {-20, -60}, {-20, -20}, {-60, -20}, {-60, 20}, {-20, 20}};
constexpr V kSixteenStar[] = {{-30, 60},  {0, 15},   {30, 60},  {30, 30}, {60, 30},   {15, 0},
                              {60, -30},  {30, -30}, {30, -60}, {0, -15}, {-30, -60}, {-30, -30},
                              {-60, -30}, {-15, 0},  {-60, 30}, {-30, 30}};
// With a half size of 50, 15 lands 50 / 4 = 12 from the centre and 45 lands 12 in from the edge. A
// value that place() and partOf() have no fraction for, such as 25, would collapse onto the centre
// or an edge.
constexpr V kDiagonalCross[] = {{-45, 60}, {0, 15},  {45, 60},   {60, 45},   {15, 0},  {60, -45},
                                {45, -60}, {0, -15}, {-45, -60}, {-60, -45}, {-15, 0}, {-60, 45}};
constexpr V kTriangleUp[] = {{-60, -60}, {0, 60}, {60, -60}};
// Each inner vertex is the one before it turned a quarter clockwise, so the shape has no mirror
// symmetry.
constexpr V kPinwheel[] = {{-60, 60}, {20, 30},   {60, 60},   {30, -20},
                           {60, -60}, {-20, -30}, {-60, -60}, {-30, 20}};
constexpr V kBroadPlus[] = {{-30, 60}, {30, 60},   {30, 30},   {60, 30},   {60, -30}, {30, -30},
                            {30, -60}, {-30, -60}, {-30, -30}, {-60, -30}, {-60, 30}, {-30, 30}};
constexpr V kSlimStar[] = {{-20, 20}, {0, 60}, {20, 20}, {60, 0}, {20, -20}, {0, -60}, {-20, -20}, {-60, 0}};
constexpr V kNotchedOctagon[] = {{-30, 60}, {0, 45},  {30, 60},   {60, 30},   {45, 0},  {60, -30},
                                 {30, -60}, {0, -45}, {-30, -60}, {-60, -30}, {-45, 0}, {-60, 30}};
constexpr V kShape13[] = {{-40, 60}, {40, 60},   {20, 20},   {60, 40},   {60, -40}, {20, -20},
                          {40, -60}, {-40, -60}, {-20, -20}, {-60, -40}, {-60, 40}, {-20, 20}};
constexpr V kShape14[] = {{-30, 60}, {0, 30},  {30, 60},   {60, 30},   {30, 0},  {60, -30},
                          {30, -60}, {0, -30}, {-30, -60}, {-60, -30}, {-30, 0}, {-60, 30}};
// The longest outline, with 20 vertices. Marker::polygon has room for 24 points including the
// closing one, so 23 vertices are the limit.
constexpr V kNotchedSquare[] = {{-60, 60},  {-30, 60},  {-30, 45},  {30, 45},   {30, 60},
                                {60, 60},   {60, 30},   {45, 30},   {45, -30},  {60, -30},
                                {60, -60},  {30, -60},  {30, -45},  {-30, -45}, {-30, -60},
                                {-60, -60}, {-60, -30}, {-45, -30}, {-45, 30},  {-60, 30}};
constexpr V kTriangleDown[] = {{-60, 60}, {0, -60}, {60, 60}};
constexpr V kTriangleRight[] = {{-60, 60}, {60, 0}, {-60, -60}};
constexpr V kTriangleLeft[] = {{60, 60}, {-60, 0}, {60, -60}};
constexpr V kLowerLeft[] = {{-60, 60}, {-60, -60}, {60, -60}};
constexpr V kLowerRight[] = {{-60, -60}, {60, 60}, {60, -60}};
constexpr V kUpperLeft[] = {{-60, 60}, {60, 60}, {-60, -60}};
constexpr V kUpperRight[] = {{-60, 60}, {60, 60}, {60, -60}};
constexpr V kHouse[] = {{-60, -60}, {-60, 0}, {0, 60}, {60, 0}, {60, -60}};
constexpr V kSlimPlus[] = {{-15, 60}, {15, 60},   {15, 15},   {60, 15},   {60, -15}, {15, -15},
                           {15, -60}, {-15, -60}, {-15, -15}, {-60, -15}, {-60, 15}, {-15, 15}};
constexpr V kHourglass[] = {{-60, 60}, {60, 60}, {0, 0}, {60, -60}, {-60, -60}, {0, 0}};
// The two diagonals cross without a vertex there, while kHourglass passes through the box's
// truncated centre.
constexpr V kCrossedQuad[] = {{-60, 60}, {60, 60}, {-60, -60}, {60, -60}};
constexpr V kUprightBar[] = {{-15, 60}, {15, 60}, {15, -60}, {-15, -60}};
// Going back to the centre after each tip leaves no area to fill, only strokes. The last centre
// vertex makes the closing edge a spoke too; without it that edge would run up the left side.
constexpr V kSpokes[] = {{-60, 60}, {0, 0}, {60, 60},   {0, 0}, {60, 0},  {0, 0},
                         {60, -60}, {0, 0}, {-60, -60}, {0, 0}, {-60, 0}, {0, 0}};
constexpr V kFivePointStar[] = {{-95, 31}, {-17, 31}, {0, 100}, {17, 31},   {95, 31},
                                {27, -9},  {59, -81}, {0, -28}, {-59, -81}, {-27, -9}};
constexpr V kSixPointStar[] = {{-87, 50}, {-29, 50}, {0, 100},  {29, 50},   {87, 50},   {57, 0},
                               {87, -50}, {29, -50}, {0, -100}, {-29, -50}, {-87, -50}, {-57, 0}};
constexpr V kEightPointStar[] = {{-60, 0}, {-36, 12},  {-48, 48},  {-12, 36}, {0, 60},   {12, 36},
                                 {48, 48}, {36, 12},   {60, 0},    {36, -12}, {48, -48}, {12, -36},
                                 {0, -60}, {-12, -36}, {-48, -48}, {-36, -12}};
constexpr V kBowTie[] = {{-60, 60}, {0, 0}, {60, 60}, {60, -60}, {0, 0}, {-60, -60}};
constexpr V kNotchedTop[] = {{-60, 60}, {0, 30}, {60, 60}, {60, -60}, {-60, -60}};

// One more than kLastShape in markers.cpp; a new highest shape has to raise both.
constexpr int kShapeCount = 58;

constexpr std::array<MarkerOutline, kShapeCount> makeTable() {
  std::array<MarkerOutline, kShapeCount> t{};
  t[2] = {kCornerStar};
  // Also what Marker::draw falls back on for an empty outline, so this entry must stay filled.
  t[3] = {kPlus};
  t[6] = {kSixteenStar};
  t[7] = {kDiagonalCross};
  t[8] = {kTriangleUp};
  t[9] = {kPinwheel};
  t[10] = {kBroadPlus};
  t[11] = {kSlimStar};
  t[12] = {kNotchedOctagon};
  t[13] = {kShape13};
  t[14] = {kShape14};
  t[15] = {kNotchedSquare};
  t[16] = {kTriangleDown};
  t[17] = {kTriangleRight};
  t[18] = {kTriangleLeft};
  t[19] = {kLowerLeft};
  t[20] = {kLowerRight};
  t[21] = {kUpperLeft};
  t[22] = {kUpperRight};
  t[27] = {kHouse};
  t[30] = {kSlimPlus};       // over the box
  t[31] = {kDiagonalCross};  // over the box
  t[32] = {kHourglass};
  t[33] = {kCrossedQuad};
  t[34] = {kUprightBar};
  t[36] = {kSpokes};
  // The flag selects plain scaling from the centre: with a half width of 50, -95 gives -47.5,
  // truncated to -47.
  t[37] = {kFivePointStar, true};
  t[38] = {kSixPointStar, true};
  t[39] = {kEightPointStar};
  t[48] = {kBowTie};
  // notchedBox strokes the notch again from its own (0, 30), which must match the vertex in this
  // array.
  t[52] = {kNotchedTop};
  return t;
}

constexpr std::array<MarkerOutline, kShapeCount> kOutlines = makeTable();

}  // namespace

// Numbers outside the table, negative ones included, give the same empty outline as an unfilled
// entry. Marker::draw asks for every shape before it picks a case, so an empty result is normal.
MarkerOutline markerOutline(int shape) {
  return shape >= 0 && shape < kShapeCount ? kOutlines[static_cast<size_t>(shape)] : MarkerOutline{};
}

}  // namespace kx
