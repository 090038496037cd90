/*
 * Checks how a value becomes a 16-bit place along an axis, how the procedure doing that is chosen,
 * and how values fall into bins. The placing procedures share one signature, so the first test
 * calls them through a single helper and compares both the return code and the written place. The
 * second test fills axis and data records by hand and compares only the function pointer stored in
 * the axis, without calling it.
 */
#include "axes/axis_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kxsdk/axes.h"

namespace kx {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Preset into the position before a call. A row that expects it back shows that the procedure
// returned without writing a place.
constexpr int16_t kUntouched = 1234;

struct Mapped {
  // 0 when the value is placed, 1 when it lies before the start, 2 when it lies beyond the end.
  // Before and beyond follow the axis direction: on a manual axis from 100 down to 0, the value
  // 110 gives 1 and -5 gives 2.
  int16_t result;
  int16_t position;
};
Mapped map(AxisPositionProc proc, double v, double start, double end, double length) {
  Mapped m{0, kUntouched};
  m.result = proc(v, start, end, length, &m.position);
  return m;
}

// Out-of-range values tell the procedures apart: manual ones report the side and write the nearer
// end, pinned ones write that end but return 0, and clipped ones run past the ends up to 32766
// either way.
TEST(AxisPosition, EachProcedurePlacesAndReportsByItsRule) {
  struct Case {
    const char* name;
    AxisPositionProc proc;
    double v, start, end, length;
    int16_t result, position;
  };
  // Places are (v - start) / (end - start) * length: 25 on an axis from 100 to 0 over 1000 gives
  // 750. Clipped, 1000 on 0 to 100 over 16000 would be 160000, so it stops at 32766. Cyclic, 370
  // on 0 to 360 wraps to 10, which over 3600 is 100.
  const Case cases[] = {
      {"manual, inside", NumAxisPosManAsc, 50, 0, 100, 1000, 0, 500},
      {"manual, within tolerance", NumAxisPosManAsc, -0.000000000000001, 0, 100, 1000, 0, 0},
      {"manual, below", NumAxisPosManAsc, -1, 0, 100, 1000, 1, 0},
      {"manual, above", NumAxisPosManAsc, 101, 0, 100, 1000, 2, 1000},
      {"automatic, above", NumAxisPosAutoAsc, 101, 0, 100, 1000, 2, kUntouched},
      {"automatic, just above", NumAxisPosAutoAsc, 100.00000000001, 0, 100, 1000, 0, 1000},
      {"automatic descending", NumAxisPosAutoDes, 110, 100, 0, 1000, 0, -100},
      {"manual descending, start", NumAxisPosManDes, 100, 100, 0, 1000, 0, 0},
      {"manual descending, end", NumAxisPosManDes, 0, 100, 0, 1000, 0, 1000},
      {"manual descending, above", NumAxisPosManDes, 110, 100, 0, 1000, 1, 0},
      {"manual descending, below", NumAxisPosManDes, -5, 100, 0, 1000, 2, 1000},
      {"pinned, above", NumAxisPosManOSAsc, 101, 0, 100, 1000, 0, 1000},
      {"pinned descending, above", NumAxisPosManOSDes, 110, 100, 0, 1000, 0, 0},
      {"clipped, far above", NumAxisPosManCSAsc, 1000, 0, 100, 16000, 0, 32766},
      {"clipped, far below", NumAxisPosManCSAsc, -1000, 0, 100, 16000, 0, -32766},
      {"clipped descending", NumAxisPosManCSDes, -1000, 100, 0, 16000, 0, 32766},
      {"cyclic, one turn on", NumAxisPosCyclicAsc, 370, 0, 360, 3600, 0, 100},
      {"cyclic, before the start", NumAxisPosCyclicAsc, -10, 0, 360, 3600, 0, -100},
      {"cyclic descending", NumAxisPosCyclicDes, -10, 360, 0, 3600, 0, 100},
      {"truncated", NumWhere, 12.9, 0, 100, 100, 0, 12},
      {"truncated toward zero", NumWhere, -12.9, 0, 100, 100, 0, -12},
      {"plain, descending", NumWhere, 25, 100, 0, 1000, 0, 750},
      {"bounds without tolerance", NumWhereBounds, -1e-15, 0, 100, 1000, 1, 0},
      {"bounds, descending beyond the end", NumWhereBounds, -1, 100, 0, 1000, 2, 1000},
      // One category spread from end to end has no span; NaN has no place.
      {"zero span", NumAxisPosManAsc, 1, 1, 1, 1000, 0, 0},
      {"zero span, automatic", NumAxisPosAutoAsc, 1, 1, 1, 1000, 0, 0},
      {"zero span, cyclic", NumAxisPosCyclicAsc, 3, 1, 1, 1000, 0, 0},
      {"NaN", NumAxisPosAutoAsc, kNaN, 0, 100, 1000, 0, 0},
      {"NaN, clipped", NumAxisPosManCSAsc, kNaN, 0, 100, 1000, 0, 0},
      // A huge value stops at 32 bits before its low 16 bits are kept.
      {"huge", NumWhere, 1e300, 0, 1, 1000, 0, -1},
      {"huge, clipped", NumAxisPosManCSAsc, 1e300, 0, 1, 1000, 0, 32766},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Mapped m = map(c.proc, c.v, c.start, c.end, c.length);
    EXPECT_EQ(m.result, c.result);
    EXPECT_EQ(m.position, c.position);
  }
}

TEST(AxisPosition, TheCallbackFollowsDirectionScaleAndOffScaleMode) {
  struct Case {
    int16_t descending;
    ScaleMode mode;
    uint16_t excludeZero;
    OffScaleMode off;
    int16_t useUserStep;
    AxisPositionProc expected;
  };
  // An automatic scale takes a manual procedure once excludeZero is set. The user step brings in
  // pinning on an ascending automatic axis, while the descending row with the same settings keeps
  // the automatic procedure.
  const Case cases[] = {
      {0, ScaleMode::automatic, 0, OffScaleMode::dropped, 0, NumAxisPosAutoAsc},
      {0, ScaleMode::automatic, 0, OffScaleMode::pinned, 0, NumAxisPosAutoAsc},
      {0, ScaleMode::automatic, 0, OffScaleMode::pinned, 1, NumAxisPosManOSAsc},
      {0, ScaleMode::automatic, 1, OffScaleMode::dropped, 0, NumAxisPosManAsc},
      {0, ScaleMode::manual, 0, OffScaleMode::beyond, 0, NumAxisPosManCSAsc},
      {0, ScaleMode::manual, 0, OffScaleMode::beyondUnclipped, 0, NumAxisPosManCSAsc},
      {1, ScaleMode::automatic, 0, OffScaleMode::pinned, 1, NumAxisPosAutoDes},
      {1, ScaleMode::manualMinimum, 0, OffScaleMode::dropped, 0, NumAxisPosManDes},
      {1, ScaleMode::manual, 0, OffScaleMode::pinned, 0, NumAxisPosManOSDes},
      {1, ScaleMode::manual, 0, OffScaleMode::beyond, 0, NumAxisPosManCSDes},
  };
  for (const Case& c : cases) {
    AxisRecord axis{.bDescending = c.descending, .useUserStep = c.useUserStep};
    const AxisDataRecord data{.nScaleMode = c.mode, .wOffScaleMode = c.off, .excludeZero = c.excludeZero};
    SetAxisPosCallBack(&axis, &data);
    // The pointer difference prints the index of the failing row, as these rows have no names.
    EXPECT_EQ(axis.pfnPos, c.expected) << &c - cases;
  }

  AxisRecord polar;
  // The off-scale mode stays at its default here, which gives the plain manual procedure; the
  // pinned mode below is what selects the cyclic one.
  const AxisDataRecord manual{.nScaleMode = ScaleMode::manual};
  SetAxisPosCBCyclic(&polar, &manual);
  EXPECT_EQ(polar.pfnPos, NumAxisPosManAsc);
  polar.bDescending = 1;
  const AxisDataRecord wrapping{.nScaleMode = ScaleMode::manual, .wOffScaleMode = OffScaleMode::pinned};
  SetAxisPosCBCyclic(&polar, &wrapping);
  EXPECT_EQ(polar.pfnPos, NumAxisPosCyclicDes);
}

TEST(AxisPosition, AssignsValuesToEqualBins) {
  struct Case {
    double v, lo, hi;
    int16_t n, result, bin;
  };
  // Five bins over 0 to 10 are 2 wide, so 9.99 lands in bin 4, while 10 itself already counts as
  // beyond and reports 2 with the last bin. With the bounds reversed, 1 lies 9 from the first
  // bound and gets bin 4. Zero bins give result 0 and bin 0.
  const Case cases[] = {
      {10, 0, 10, 5, 2, 4}, {9.99, 0, 10, 5, 0, 4}, {0, 0, 10, 5, 0, 0},  {-1, 0, 10, 5, 1, 0},
      {1, 10, 0, 5, 0, 4},  {10, 10, 0, 5, 2, 4},   {-1, 10, 0, 5, 1, 0}, {3, 0, 10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // No row expects -9, so a bin left unwritten fails the comparison, also in the row with zero
    // bins.
    int16_t bin = -9;
    EXPECT_EQ(AssignToGroup(c.v, c.lo, c.hi, c.n, &bin), c.result) << &c - cases;
    EXPECT_EQ(bin, c.bin) << &c - cases;
  }
  // Radius 2 and angle pi / 2 are replaced in place by x and y. The cosine of the rounded angle is
  // not exactly 0, hence the tolerance.
  double a = 2, b = std::acos(-1.0) / 2;
  Polar2Cartesian(&a, &b);
  EXPECT_NEAR(a, 0, 1e-12);
  EXPECT_NEAR(b, 2, 1e-12);
}

}  // namespace
}  // namespace kx
