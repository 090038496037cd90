#include "axes/numeric_scale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "../data/chart_data.h"
#include "axes/axis_position.h"
#include "data/limits/limits.h"
#include "graph/axis_identity.h"
#include "kxsdk/axes.h"

namespace kx {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Scaled {
  KxResult result;
  AxisRecord axis;
  AxisDataRecord data;
};

// Scales raw limits lo..hi on a fresh axis after `setUp` has adjusted its records.
template <class SetUp>
Scaled scale(double lo, double hi, SetUp setUp, uint16_t stacked = 0, uint16_t coarse = 0,
             uint16_t histogram = 0) {
  Scaled s{E00_OK, AxisRecord{}, AxisDataRecord{}};
  s.axis.fractionalSteps = 0;  // a cleared record, whatever a new graph's axes start with
  s.data.fRawMin = lo;
  s.data.fRawMax = hi;
  setUp(s.axis, s.data);
  SetRawRange(&s.axis, &s.data, stacked);
  s.result = InitNumAxis(&s.axis, &s.data, stacked, coarse, histogram);
  return s;
}
Scaled scale(double lo, double hi) {
  return scale(lo, hi, [](AxisRecord&, AxisDataRecord&) {});
}

TEST(DetermineScale, ChoosesRoundLimitsAndAnswersExponentsOnALogAxis) {
  struct Case {
    double lo, hi;
    uint16_t log, mode;
    KxResult result;
    double min, max;
    uint16_t ticks;
  };
  const Case cases[] = {
      {0, 87, 0, 0, E00_OK, 0, 100, 4},
      {-13, 42, 0, 0, E00_OK, -20, 50, 6},
      {0, 150, 0, 0, E00_OK, 0, 160, 7},
      {3, 87, 0, 0, E00_OK, 0, 100, 4},  // stretched to zero
      {0, 0.5, 0, 0, E00_OK, 0, 1, 0},   // whole steps only
      {7, 7, 0, 0, E00_OK, 0, 7, 6},     // equal limits, stretched to zero first
      // No data, or all zero: -5..5 to choose steps from, which automatic steps of 2 widen.
      {0, 0, 0, 0, E00_OK, -6, 6, 5},
      {3, 870, 1, 0, E00_OK, 0, 3, 2},       // decades 1 to 1000
      {-4, 50, 1, 0, E00_OK, 0, 2, 1},       // a non-positive minimum starts at 1
      {-8, -1, 1, 0, E00_OK, 0, 1, 0},       // nothing positive: 1 to 10
      {0, 100, 1, 1, E2D_ZEROLOG, 0, 1, 0},  // manual minimum 0
      {-3, 100, 1, 1, E2D_NEGLOG, 0, 1, 0},
      {kNaN, 5, 0, 0, E00_OK, -6, 6, 5},
      {1, kInf, 0, 0, E00_OK, -6, 6, 5},
      {-1e308, 1e308, 0, 1, E00_OK, -1e308, 1e308, 9},  // a span wider than the largest double
      {kNaN, kNaN, 1, 0, E00_OK, 0, 1, 0},
      {kNaN, 870, 1, 0, E00_OK, 0, 1, 0},  // a limit that is not a number is no data on a log axis too
      {-kInf, 870, 1, 0, E00_OK, 0, 1, 0},
      {9, 2, 0, 1, E00_OK, -5, 5, 9},  // reversed manual limits count as no data
      {9, 2, 1, 1, E00_OK, 0, 1, 0},   // and on a logarithmic axis too
  };
  for (const Case& c : cases) {
    DetermineScaleRec rec{};
    rec.dataMin = c.lo;
    rec.dataMax = c.hi;
    rec.logScale = c.log;
    rec.scaleMode = c.mode;
    SCOPED_TRACE(::testing::Message() << c.lo << ".." << c.hi << " log " << c.log << " mode " << c.mode);
    EXPECT_EQ(DetermineScale(&rec), c.result);
    EXPECT_DOUBLE_EQ(rec.scaleMin, c.min);
    EXPECT_DOUBLE_EQ(rec.scaleMax, c.max);
    EXPECT_EQ(rec.interiorTicks, c.ticks);
  }
  EXPECT_EQ(DetermineScale(nullptr), E00_INVALID_NULL_ARG);
}

TEST(InitNumAxis, StepsFollowTheSwitchesOfTheAxis) {
  struct Case {
    const char* name;
    double lo, hi;
    int16_t fractional, useStep;
    double userStep;
    uint16_t coarse, histogram;
    double min, max, step;
    int16_t ticks;
  };
  const Case cases[] = {
      {"fractional", 0, 0.5, 1, 0, 0, 0, 0, 0, 0.5, 0.1, 4},
      {"fractional 2.5..7.25", 2.5, 7.25, 1, 0, 0, 0, 0, 0, 8, 1, 7},
      {"coarse", 0, 87, 0, 0, 0, 1, 0, 0, 120, 40, 2},
      {"histogram", 0, 100, 0, 0, 0, 0, 1, 0, 120, 20, 5},
      {"user step 25", 0, 87, 0, 1, 25, 0, 0, 0, 100, 25, 3},
      {"user step 150", 0, 87, 0, 1, 150, 0, 0, 0, 150, 150, 0},
      {"user step 1", 0, 87, 0, 1, 1, 0, 0, 0, 100, 100, 0},
      {"user step 100", 0, 87, 0, 1, 100, 0, 0, 0, 100, 20, 4},
      {"infinite user step", 0, 87, 0, 1, kInf, 0, 0, 0, 100, 20, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Scaled s = scale(
        c.lo, c.hi,
        [&](AxisRecord& axis, AxisDataRecord&) {
          axis.fractionalSteps = c.fractional;
          axis.useUserStep = c.useStep;
          axis.userStep = c.userStep;
        },
        0, c.coarse, c.histogram);
    EXPECT_EQ(s.result, E00_OK);
    EXPECT_DOUBLE_EQ(s.axis.fScaleMin, c.min);
    EXPECT_DOUBLE_EQ(s.axis.fScaleMax, c.max);
    EXPECT_DOUBLE_EQ(s.axis.fMajorStep, c.step);
    EXPECT_EQ(s.axis.nMajor, c.ticks);
    EXPECT_EQ(s.axis.bOddSteps, 0);
  }
}

TEST(InitNumAxis, GivenLimitsAndStepCounts) {
  struct Case {
    const char* name;
    double rawLo, rawHi;
    ScaleMode mode;
    double userMin, userMax;
    uint16_t stepsGiven;
    int16_t steps;
    uint16_t excludeZero;
    double min, max, step;
    int16_t ticks;
  };
  const Case cases[] = {
      // A manual minimum above the data keeps the host's limit, on either side of zero.
      {"minimum -10 over data to -20", -30, -20, ScaleMode::manualMinimum, -10, 0, 0, 0, 0, -10, -9, 1, 0},
      {"minimum 10 above data 8", 0, 8, ScaleMode::manualMinimum, 10, 0, 0, 0, 0, 10, 11, 1, 0},
      {"minimum 0 above data -3", -9, -3, ScaleMode::manualMinimum, 0, 0, 0, 0, 0, 0, 5, 1, 4},
      {"maximum -10 below data -5", -5, 30, ScaleMode::manualMaximum, 0, -10, 0, 0, 1, -11, -10, 1, 0},
      {"maximum 10 below data 20", 20, 30, ScaleMode::manualMaximum, 0, 10, 0, 0, 1, 9, 10, 1, 0},
      {"0..100 in 4", 0, 1, ScaleMode::manual, 0, 100, 1, 3, 0, 0, 100, 25, 3},
      {"given limits over NaN data", kNaN, kNaN, ScaleMode::manual, 0, 100, 1, 3, 0, 0, 100, 25, 3},
      {"-10..30, count 0", 0, 1, ScaleMode::manual, -10, 30, 1, 0, 0, -10, 30, 20, 1},
      {"10..30, count 0", 0, 1, ScaleMode::manual, 10, 30, 1, 0, 0, 10, 30, 20, 0},
      {"5 intervals on 0..87", 0, 87, ScaleMode::automatic, 0, 0, 1, 4, 0, 0, 100, 20, 4},
      // A negative count is no count; a huge one stops at what a label list counts.
      {"negative count", 0, 87, ScaleMode::automatic, 0, 0, 1, -3, 0, 0, 100, 20, 4},
      {"count 32767", 0, 1, ScaleMode::manual, 0, 32001, 1, 32767, 0, 0, 32001, 1, 32000},
      // One interval that no multiplier can start: lo..hi as it stands.
      {"no start found", 5, 12, ScaleMode::automatic, 0, 0, 1, 0, 1, 5, 12, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Scaled s = scale(c.rawLo, c.rawHi, [&](AxisRecord&, AxisDataRecord& data) {
      data.nScaleMode = c.mode;
      data.fManualMin = c.userMin;
      data.fManualMax = c.userMax;
      data.bManualDivisions = c.stepsGiven;
      data.nManualDivisions = c.steps;
      data.excludeZero = c.excludeZero;
    });
    EXPECT_EQ(s.result, E00_OK);
    EXPECT_DOUBLE_EQ(s.axis.fScaleMin, c.min);
    EXPECT_DOUBLE_EQ(s.axis.fScaleMax, c.max);
    EXPECT_DOUBLE_EQ(s.axis.fMajorStep, c.step);
    EXPECT_EQ(s.axis.nMajor, c.ticks);
    if (c.stepsGiven) {
      EXPECT_EQ(s.data.nManualDivisions, c.steps) << "the host's count is never overwritten";
    }
  }
}

// The data record a chart keeps from one drawing to the next: a second scale is the first.
TEST(InitNumAxis, ScalesAGivenNegativeStepCountAlikeEveryTime) {
  AxisDataRecord data{};
  data.fRawMin = -37;
  data.fRawMax = 75;
  data.bManualDivisions = 1;
  data.nManualDivisions = -2;
  for (int drawing = 0; drawing < 3; ++drawing) {
    SCOPED_TRACE(drawing);
    AxisRecord axis{};
    SetRawRange(&axis, &data, 0);
    ASSERT_EQ(InitNumAxis(&axis, &data, 0, 0, 0), E00_OK);
    EXPECT_DOUBLE_EQ(axis.fScaleMin, -40);
    EXPECT_DOUBLE_EQ(axis.fScaleMax, 80);
    EXPECT_EQ(data.nManualDivisions, -2);
  }
}

TEST(InitNumAxis, WritesBackWhatTheHostLeftOpen) {
  const Scaled automatic = scale(0, 87);
  EXPECT_DOUBLE_EQ(automatic.data.fManualMin, 0);
  EXPECT_DOUBLE_EQ(automatic.data.fManualMax, 100);
  EXPECT_EQ(automatic.data.nManualDivisions, 4);
  EXPECT_EQ(automatic.data.minorCount, 0);

  const Scaled minimum = scale(0, 87, [](AxisRecord&, AxisDataRecord& data) {
    data.nScaleMode = ScaleMode::manualMinimum;
    data.fManualMin = -13;
    data.manualMinor = 1;
    data.minorCount = 3;
  });
  EXPECT_DOUBLE_EQ(minimum.data.fManualMin, -13);  // the host's
  EXPECT_DOUBLE_EQ(minimum.axis.fScaleMin, -13);
  EXPECT_GE(minimum.data.fManualMax, 87);
  EXPECT_EQ(minimum.axis.nMinor, 3);

  // Logarithmic limits go back as powers of ten.
  const Scaled log = scale(3, 870, [](AxisRecord&, AxisDataRecord& data) { data.bLogScale = 1; });
  EXPECT_DOUBLE_EQ(log.data.fManualMin, 1);
  EXPECT_DOUBLE_EQ(log.data.fManualMax, 1000);
}

TEST(InitNumAxis, ExactRangesOfStackedPercentAxes) {
  const Scaled unit = scale(
      0, 1, [](AxisRecord&, AxisDataRecord&) {}, 1);
  EXPECT_DOUBLE_EQ(unit.axis.fMajorStep, 0.1);
  EXPECT_EQ(unit.axis.nMajor, 9);
  EXPECT_EQ(unit.axis.bOddSteps, 0);
  const Scaled coarse = scale(
      0, 1, [](AxisRecord&, AxisDataRecord&) {}, 1, 1);
  EXPECT_DOUBLE_EQ(coarse.axis.fMajorStep, 0.2);
  EXPECT_EQ(coarse.axis.nMajor, 4);
  for (const uint16_t c : {0, 1}) {
    const Scaled both = scale(
        -1, 1, [](AxisRecord&, AxisDataRecord&) {}, 1, c);
    EXPECT_DOUBLE_EQ(both.axis.fMajorStep, 0.2);
    EXPECT_DOUBLE_EQ(both.axis.fScaleMin, -1);
  }
}

// A range set whose span is no whole number of steps and whose end step would be under a quarter of a step
// moves its ticks on: by half a step where the end steps together come to a quarter or less (0 to 102 by 20
// ticks at 10, 30, ... 90, not at 0, 20, ... 100 a fiftieth of the range from its end), by a quarter where
// they pass it (-3 to 99 ticks at 5, 25, ... 85).
TEST(InitNumAxis, ShortEndStepsMoveTheTicksOfARangeSet) {
  struct Case {
    double lo, hi, first, last;  // the range set, and the gaps from its ends to the first and last tick
  };
  for (const Case c : {Case{0, 102, 10, 12}, Case{-1, 101, 11, 11}, Case{-3, 99, 8, 14}}) {
    AxisRecord axis{};
    AxisDataRecord data{.nScaleMode = ScaleMode::manual, .fManualMin = c.lo, .fManualMax = c.hi};
    SetRawRange(&axis, &data, 0);
    ASSERT_EQ(InitNumAxis(&axis, &data, 0, 0, 0), E00_OK);
    EXPECT_EQ(axis.bOddSteps, 1) << c.lo << " to " << c.hi;
    EXPECT_DOUBLE_EQ(axis.fMajorStep, 20) << c.lo << " to " << c.hi;
    EXPECT_NEAR(axis.fFirstStep, c.first, 1e-9) << c.lo << " to " << c.hi;
    EXPECT_NEAR(axis.lastStep, c.last, 1e-9) << c.lo << " to " << c.hi;
    EXPECT_EQ(axis.nMajor, 5) << c.lo << " to " << c.hi;
  }
}

// A scale without odd steps after one with them keeps neither end gap of the first.
TEST(InitNumAxis, ResetsBothEndGapsOfAnOddScale) {
  AxisRecord axis{.bDescending = 1};
  AxisDataRecord data{.nScaleMode = ScaleMode::manual, .fManualMin = 0, .fManualMax = 7.3};
  SetRawRange(&axis, &data, 0);
  ASSERT_EQ(InitNumAxis(&axis, &data, 0, 0, 0), E00_OK);
  ASSERT_EQ(axis.bOddSteps, 1);
  EXPECT_NEAR(axis.lastStep, 0.3, 1e-12);
  EXPECT_EQ(axis.nMajor, 7);
  EXPECT_DOUBLE_EQ(axis.fFrom, 7.3);  // descending: the maximum at the start
  EXPECT_EQ(axis.pfnPos, NumAxisPosManDes);

  data = AxisDataRecord{.fRawMin = 0, .fRawMax = 87};
  SetRawRange(&axis, &data, 0);
  ASSERT_EQ(InitNumAxis(&axis, &data, 0, 0, 0), E00_OK);
  EXPECT_EQ(axis.bOddSteps, 0);
  EXPECT_EQ(axis.fFirstStep, 0);
  EXPECT_EQ(axis.lastStep, 0);
  EXPECT_EQ(axis.pfnPos, NumAxisPosAutoDes);
}

TEST(InitNumAxis, ALogarithmicScaleSpansAtLeastOneDecade) {
  const Scaled narrow = scale(1000, 1000.0000001, [](AxisRecord&, AxisDataRecord& data) {
    data.bLogScale = 1;
    data.excludeZero = 1;
  });
  EXPECT_EQ(narrow.result, E00_OK);
  EXPECT_DOUBLE_EQ(narrow.axis.fScaleMin, 3);
  EXPECT_DOUBLE_EQ(narrow.axis.fScaleMax, 4);
  EXPECT_EQ(narrow.axis.nMajor, 0);
}

// A new look has Y2 and Y4 descending: their scale starts at the maximum.
TEST(InitNumAxis, Y2AndY4OfANewLookStartAtTheMaximum) {
  testing::GraphHandle graph(AllocGraphPtr());
  for (const AxisId id : {AxisId::y1, AxisId::y2, AxisId::y3, AxisId::y4}) {
    AxisRecord axis = axisRecord(graph->look, id);
    AxisDataRecord data{.fRawMin = 0, .fRawMax = 87};
    SetRawRange(&axis, &data, 0);
    ASSERT_EQ(InitNumAxis(&axis, &data, 0, 0, 0), E00_OK);
    const bool descending = id == AxisId::y2 || id == AxisId::y4;
    EXPECT_EQ(axis.fFrom, descending ? 100 : 0) << int(id);
    EXPECT_EQ(axis.fTo, descending ? 0 : 100) << int(id);
  }
}

TEST(InitNumAxis, RefusesNullRecords) {
  AxisRecord axis;
  AxisDataRecord data;
  EXPECT_EQ(InitNumAxis(nullptr, &data, 0, 0, 0), E00_INVALID_NULL_ARG);
  EXPECT_EQ(InitNumAxis(&axis, nullptr, 0, 0, 0), E00_INVALID_NULL_ARG);
}

TEST(InitNumAxis, ARawRangeOfTwoStacksTakesTheWiderEnds) {
  AxisRecord axis;
  const AxisDataRecord a{.fRawMin = -2, .fRawMax = 5}, b{.fRawMin = -1, .fRawMax = 9};
  SetRawRangeSplit(&axis, &a, &b, 0);
  EXPECT_EQ(axis.fScaleMin, -2);
  EXPECT_EQ(axis.fScaleMax, 9);
  double lo = 1, hi = 1;
  SetBounds(&lo, &hi, 0);
  EXPECT_GT(lo, hi);
  SetBounds(&lo, &hi, 1);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);
  EXPECT_EQ(CheckRange(-1, 0, 1, 0), E2D_ZEROLOG);  // the later test wins
}

TEST(StepSelection, PicksATickInsideTheRange) {
  double out = 99;
  EXPECT_EQ(PickTickInRange(-13, 0, 20, &out), 1);
  EXPECT_EQ(out, 0);
  out = 99;
  EXPECT_EQ(PickTickInRange(5, 12, 20, &out), 0);
  EXPECT_EQ(out, 99);
  EXPECT_EQ(IsUserStepUsable(0, 100, 25), 1);
  EXPECT_EQ(IsUserStepUsable(0, 100, 100), 0);
  EXPECT_EQ(IsUserStepUsable(0, 100, 3), 0);
}

// Ordinary ranges, drawn from a fixed seed: every automatic scale holds all of its data, on regular ticks.
TEST(InitNumAxis, AutomaticScalesEncloseTheirData) {
  std::mt19937_64 random(20261228);
  std::uniform_real_distribution<double> start(-1e5, 1e5), exponent(-4, 7), unit(0, 1);
  for (int run = 0; run < 20000; ++run) {
    const double lo = start(random) * std::pow(10.0, exponent(random) - 5);
    const double hi = lo + std::pow(10.0, exponent(random));
    const uint16_t excludeZero = run % 2, coarse = run % 3 == 0, histogram = run % 5 == 0;
    const int16_t fractional = run % 7 != 0;
    const auto mode = static_cast<ScaleMode>(run % 4 == 1 ? 0 : run % 4);  // automatic, minimum or maximum
    const Scaled s = scale(
        lo, hi,
        [&](AxisRecord& axis, AxisDataRecord& data) {
          axis.fractionalSteps = fractional;
          data.excludeZero = excludeZero;
          data.nScaleMode = mode;
          data.fManualMin = lo - unit(random) * (hi - lo);
          data.fManualMax = hi + unit(random) * (hi - lo);
        },
        0, coarse, histogram);
    SCOPED_TRACE(::testing::Message() << "run " << run << ": " << lo << ".." << hi << " mode " << int(mode));
    ASSERT_EQ(s.result, E00_OK);
    const double slack = 1e-9 * std::max({1.0, std::fabs(lo), std::fabs(hi)});
    ASSERT_LE(s.axis.fScaleMin, lo + slack);
    ASSERT_GE(s.axis.fScaleMax, hi - slack);
    ASSERT_GT(s.axis.fMajorStep, 0);
    ASSERT_GE(s.axis.nMajor, 0);
    if (!s.axis.bOddSteps) {
      ASSERT_NEAR(s.axis.fScaleMax - s.axis.fScaleMin, (s.axis.nMajor + 1) * s.axis.fMajorStep, slack);
    }

    const Scaled log = scale(std::fabs(lo) + 1e-3, std::fabs(lo) + 1e-3 + (hi - lo),
                             [](AxisRecord&, AxisDataRecord& data) { data.bLogScale = 1; });
    ASSERT_EQ(log.result, E00_OK);
    ASSERT_LE(std::pow(10.0, log.axis.fScaleMin), std::fabs(lo) + 1e-3);
    ASSERT_GE(std::pow(10.0, log.axis.fScaleMax), std::fabs(lo) + 1e-3 + (hi - lo) * (1 - 1e-6));
  }
}

// Whatever the limits, scaling ends with a finite axis that has a span and a step.
TEST(InitNumAxis, AnyLimitsGiveAUsableAxis) {
  const double dmax = std::numeric_limits<double>::max(), tiny = std::numeric_limits<double>::denorm_min();
  const double limits[] = {0,         1,     -1,     7,    1e-300, -1e-300, tiny,  1e15, 1e17,
                           1e17 + 16, 1e300, -1e300, dmax, -dmax,  kInf,    -kInf, kNaN};
  int checked = 0;
  for (const double lo : limits) {
    for (const double hi : limits) {
      for (int variant = 0; variant < 16; ++variant) {
        const Scaled s = scale(lo, hi, [&](AxisRecord& axis, AxisDataRecord& data) {
          data.nScaleMode = static_cast<ScaleMode>(variant % 4);
          data.fManualMin = lo;
          data.fManualMax = hi;
          data.bLogScale = variant / 4 % 2;
          data.bManualDivisions = variant / 8;
          data.nManualDivisions = 3;
          axis.fractionalSteps = 1;
        });
        SCOPED_TRACE(::testing::Message() << lo << ".." << hi << " variant " << variant);
        ASSERT_TRUE(s.result == E00_OK || s.result == E2D_NEGLOG || s.result == E2D_ZEROLOG);
        ASSERT_TRUE(std::isfinite(s.axis.fScaleMin) && std::isfinite(s.axis.fScaleMax));
        ASSERT_GT(s.axis.fScaleMax, s.axis.fScaleMin);
        ASSERT_TRUE(std::isfinite(s.axis.fMajorStep) && s.axis.fMajorStep > 0);
        ASSERT_GE(s.axis.nMajor, 0);
        ASSERT_NE(s.axis.pfnPos, nullptr);
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 17 * 17 * 16);
}

using testing::pushedGraph;

TEST(GetAxisScaleMinMax, ScalesTheGraphsLimitsWithoutChangingIt) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{0.1, 0.25, 0.5}});
  {
    testing::Bound bound(*graph);
    ASSERT_EQ(bound.result, E00_OK);
    ASSERT_EQ(FindLimits(graph.get(), bound.acc.get()), E00_OK);
    DestroyLimits(*graph, *bound.acc);
  }
  double lo = 0, hi = 0;
  uint16_t ticks = 99;
  graph->look.axisY1.fractionalSteps = 0;
  EXPECT_EQ(GetAxisScaleMinMax(graph.get(), 0, &lo, &hi, &ticks), E00_OK);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 1);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(graph->dataLook.dataY1.fManualMax, 10000);  // untouched

  graph->look.axisY1.fractionalSteps = 1;
  EXPECT_EQ(GetAxisScaleMinMax(graph.get(), 0, &lo, &hi, &ticks), E00_OK);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0.5);
  EXPECT_EQ(ticks, 4);

  // Any other index is Y1; logarithmic limits come as powers of ten.
  graph->dataLook.dataY1.bLogScale = 1;
  graph->dataLook.dataY1.fRawMin = 3;
  graph->dataLook.dataY1.fRawMax = 870;
  EXPECT_EQ(GetAxisScaleMinMax(graph.get(), 17, &lo, &hi, nullptr), E00_OK);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 1000);
  EXPECT_EQ(GetAxisScaleMinMax(nullptr, 0, &lo, &hi, &ticks), E00_INVALID_NULL_ARG);
}

}  // namespace
}  // namespace kx
