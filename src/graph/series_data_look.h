// What the data look keeps for each series.
#pragma once

#include "kxsdk/format.h"

namespace kx {

// The bits of SliceLook::wDataTextFlags.
inline constexpr uint16_t kSliceValueLabel = 1;
inline constexpr uint16_t kSliceNameLabel = 2;
inline constexpr uint16_t kSliceShareForValue = 0x20;
inline constexpr uint16_t kSlicePercentText = 0x400;
inline constexpr uint16_t kSlicePartsSideBySide = 0x800;

struct SliceLook {
  uint16_t wDataTextFlags = kSliceValueLabel;
  uint16_t bFeeler = 1;              // Outside labels get a feeler.
  uint16_t bHideSlice = 0;           // The slice is a gap; a bar series gets no shadow and no segments.
  int32_t stored[3] = {50, 40, 50};  // Read only when a document before version 2.4 is loaded.
  int32_t nExplode = 0;  // Percent of the radius. Marks a pie-bar's slice; series 0's is a funnel's gap.
  int32_t storedLast = 0;
};

// The bits of DataSerDepLook::curveFits.
inline constexpr uint16_t kFitQuadratic = 1;
inline constexpr uint16_t kFitModifiedHyperbolic = 2;
inline constexpr uint16_t kFitRational = 4;
inline constexpr uint16_t kFitLogQuadratic = 8;
inline constexpr uint16_t kFitHyperbolic = 16;
inline constexpr uint16_t kFitModifiedExponential = 32;

// The first record starts with these values; later ones are copies of the first.
struct DataSerDepLook {
  uint16_t bSeriesHidden = 0;
  uint16_t hiddenInLegend = 0;
  uint16_t yAxis = 0;  // 0 to 3 for Y1 to Y4, with dual or split axes.
  // 0 is the chart's own. 1 and 2 are line and area in a bar chart, bar and area in a line chart, and line
  // and bar in an area chart. Nonzero forces colours by series.
  uint16_t riserType = 0;
  uint16_t wRiserKind = 0;  // The graph type of this series' 3D risers, where the view asks for it.
  uint16_t wSeriesAlt3D = 0;
  int16_t markerSize = 0;  // Full size; 0 takes the graph's at the first drawing.
  int16_t stackClass = 0;  // Stacked bars: class 2 first, then 0, then 1.
  SliceLook slice;
  uint16_t bForceOthers = 0;  // The slice always joins the Others slice.

  // Lines through the points. A broken line stops at gaps.
  uint16_t smoothLine = 0;
  uint16_t connectLine = 0;                     // Over the data.
  uint16_t underLine = 0, underLineBroken = 0;  // Before the data.
  uint16_t stepLine = 0, stepLineBroken = 0;    // The first also turns a line chart's line into stairs.
  uint16_t stepVerticalFirst = 0;

  // Statistic lines.
  uint16_t meanLine = 0;
  uint16_t deviationLines = 0;  // The mean plus and minus one deviation.
  uint16_t minimumLine = 0, maximumLine = 0;
  uint16_t movingAverage = 0;

  // Trend lines.
  uint16_t linearFit = 0;       // y = a x + b
  uint16_t naturalLogFit = 0;   // y = a ln x + b
  uint16_t powerFit = 0;        // y = a x^b
  uint16_t exponentialFit = 0;  // y = a e^(b x)
  uint16_t polynomialFit = 0;
  int16_t polynomialOrder = 0;
  uint16_t curveFits = 0;
  uint16_t showCorrelation = 0;
  uint16_t showFormula = 0;
  Box trendLabelBox{};  // All zero: placed from the frame's top left.

  // Data labels under kDataTextPerSeries. The formats serve the trend label too.
  uint16_t bSeriesDataText = 0;
  uint16_t nDataTextFormat = 0;
  AdvFormatStruct fmtDataText{};

  uint16_t stored[2] = {};
  uint16_t storedLast = 0;
  double storedReals[2] = {};
};

}  // namespace kx
