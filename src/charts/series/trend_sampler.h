// How a trend curve y = f(x) is sampled across the X axis, placed in its axis space and cut into runs at
// samples that are not placed. Trend lines, statistic lines and the moving average all place through here.
#pragma once

#include <cstdint>

#include "axes/axis_space.h"
#include "draw/env.h"
#include "graph/graph.h"
#include "kxsdk/instances.h"
#include "runtime/function_ref.h"
#include "runtime/result.h"

namespace kx {

// Where a trend curve goes and what it is drawn as.
struct TrendTarget {
  Graph* graph = nullptr;
  DrawEnv* env = nullptr;
  const AxisSpace* space = nullptr;
  uint32_t orientation = 1;  // 1: X positions run horizontally
  const LineInst* line = nullptr;
  uint16_t objectId = 0;  // before the detection cut-off
  int16_t seriesId = 0;
};

// What became of the samples: whether any passed the skips and the logarithmic tests, and whether any of
// those was placed.
struct SampleTally {
  bool anyPassed = false;
  bool anyPlaced = false;
};

// The samples along a curve: a count below 1 counts as 100 (and is stored so), 1 as 2.
int trendSampleCount(Graph& graph);

// Whether the axes of a space are logarithmic; a space without an X data record has a linear X axis.
bool isLogXAxis(const AxisSpace& space);
bool isLogValueAxis(const AxisSpace& space);

// Takes a point given in values to axis units: log10 along a logarithmic axis, where a value of 0 or less
// has no place (false).
bool toAxisUnits(const AxisSpace& space, double& x, double& y);

// Places a point given in axis units (exponents on a logarithmic axis). Answers false for a point that
// is not finite or lies off either axis.
bool placeTrendPoint(const AxisSpace& space, uint32_t orientation, double x, double y, Point2D& point);

// Samples `model` over the X axis's minimum to maximum, the end samples exactly at its ends. `model`
// answers false for a sample that is left out without ending the run.
Result sampleTrendCurve(const TrendTarget& target, FunctionRef<bool(double x, double& y)> model,
                        SampleTally& tally);

// The object id of a series line, or none while the graph records no items for hit tests.
uint16_t trendObjectId(const Graph& graph, uint16_t objectId);

// One run of a trend or a series line: an open line without area or font, group -3, drawn in pieces of at
// most 32,000 points that share their ends.
Result ConnectPolyline(DrawEnv* env, const LineInst* line, uint16_t count, const Point2D* points,
                       uint16_t objectId, uint16_t seriesId);

}  // namespace kx
