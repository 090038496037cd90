// The regression and basis-fit trend lines of a series, as the trend pass and the stacked series pass call
// them.
#pragma once

#include <cstdint>

#include "axes/axis_space.h"
#include "charts/series/trend_models.h"
#include "data/access/accessor.h"
#include "draw/env.h"
#include "graph/graph.h"
#include "kxsdk/fitting.h"
#include "runtime/result.h"

namespace kx {

// Where an item lies, in axis values: x its X value (its category position on a category chart), y its
// value. Answers nonzero when the item exists.
using ItemValueProc = KxItemValueProc;

// The pairs of one series, read once.
struct SeriesPairs {
  Vector<double> x, y;
};
void readSeriesPairs(DataAccessor* accessor, AxisSpace* space, ItemValueProc value, uint16_t series,
                     SeriesPairs& pairs);

// Fits, samples and labels one trend model of a series from its pairs, so that a pass that draws several
// lines of a series reads it once. A series without a fit (fewer than two pairs, or pairs that all stand at
// one x) draws nothing and answers 0; a label that would pass 255 bytes is left out, and the answer is 0.
Result drawTrendFromPairs(TrendModel model, Graph* graph, DrawEnv* env, int16_t series, uint16_t absSeries,
                          AxisSpace* space, uint32_t orientation, const SeriesPairs& pairs);
// The same, reading the pairs first.
Result drawTrendLine(TrendModel model, Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series,
                     uint16_t absSeries, ItemValueProc value, AxisSpace* space, uint32_t orientation);

// Fits a model and leaves the fit record, drawing nothing.
Result fitOnly(TrendModel model, Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series,
               uint16_t absSeries, ItemValueProc value, AxisSpace* space);

// The regression drawers; the basis-fit drawers and the fits are exported.
#define KX_TREND_DRAWER(name)                                                                           \
  KxResult name(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries, \
                ItemValueProc value, AxisSpace* space, uint32_t orientation)
KX_TREND_DRAWER(LinearRegress);
KX_TREND_DRAWER(QuadraticRegress);
KX_TREND_DRAWER(LogQuadraticRegress);
KX_TREND_DRAWER(Hyperbolic);
KX_TREND_DRAWER(ModifiedHyperbolic);
KX_TREND_DRAWER(ModifiedExponential);
KX_TREND_DRAWER(Rational);
#undef KX_TREND_DRAWER

}  // namespace kx
