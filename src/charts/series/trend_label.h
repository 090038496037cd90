// The label of a trend line: its formula and r, sized, placed and drawn.
#pragma once

#include <cstdint>
#include <span>

#include "axes/axis_space.h"
#include "charts/series/trend_models.h"
#include "draw/env.h"
#include "graph/graph.h"
#include "runtime/result.h"

namespace kx {

// Host text buffers hold 256 bytes.
inline constexpr size_t kTrendLabelBytes = 256;

// What a label shows: the formula, r, or both. `coefficients` are in the order of the model's fit record.
struct TrendLabelContent {
  bool formula = false;
  bool correlation = false;
  std::span<const double> coefficients;
  // The same with each coefficient whose term stays within the fit's rounding of 0 made 0: what the default
  // format shows, whose digits would otherwise show that rounding.
  std::span<const double> roundedCoefficients;
  double r = 0;
};

// The text; false, with the text empty, when it would pass 255 bytes: an equation cut short would read as
// another one, so such a label is left out.
bool buildTrendLabel(Graph& graph, const TrendModelRow& row, const AxisSpace& space, uint16_t absSeries,
                     const TrendLabelContent& content, char (&text)[kTrendLabelBytes]);

// Sizes the series' trend-label box to the text and, while all its edges are 0, places it below the labels
// of the series before it, from the plot frame's top left.
void InitTrendLabelBox(Graph* graph, DrawEnv* env, const FontInst* font, uint16_t absSeries,
                       const char* text);

// Draws the label of a trend of the model; `visibleSeries` is the id of a basis-fit trend's label.
Result drawTrendLabel(Graph& graph, DrawEnv* env, const TrendModelRow& row, uint16_t absSeries,
                      int16_t visibleSeries, const char* text);

}  // namespace kx
