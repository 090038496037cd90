// How the series are drawn: what holds for all of them, and the arrays of what each has for itself.
#pragma once

#include "graph/instances.h"
#include "graph/margin_record.h"

namespace kx {

struct RiserLook {
  // Side by side: positive, the share of a slot's free space between its bars; negative, their overlap.
  int16_t overlapPercent = 0;
  int16_t groupGapPercent = 0;  // The share of a category's slot left empty.
  int16_t storedHalfOverlap = 0;
  int16_t nMarkerSize = 25;      // Full size; copied into a series whose own is 0.
  uint16_t segmentedBars = 0;    // Every drawing with the depth look clears it.
  uint16_t bRisersFromMin = 0;   // 1: risers and stacks start at the axis minimum, not at zero.
  uint16_t oneBorder = 0;        // Every item takes the border of series 0.
  uint16_t bOneMarkerShape = 0;  // Every item takes shape entry 0.
};

// The oblique extrusion of a 2D chart.
struct DepthLook {
  int16_t bDepthLook = 0;
  int16_t angle = 45;     // Degrees from the x axis, counter-clockwise.
  int16_t percent = 100;  // 100 is 1023.9375 virtual units.
  int16_t storedWords[3] = {15, -10, -10};
  uint32_t storedValues[2] = {15000, 5000};
  uint16_t storedLast = 0;
  Point16 ptDepthOffset{};  // The extrusion vector, written by SetIMShear.
};

// The shadow pass of series items, markers and classic pies, drawn with the two shadow slots.
struct SeriesShadowLook {
  uint16_t bDropShadow = 0;
  Point16 ptShadowOffset{2000, 2000};  // y upwards, unlike a DropShadowInst.
  int16_t stored[2] = {2000, 2000};
};

struct TrendLook {
  uint16_t stored[5] = {};
  int16_t sampleCount = 100;       // Points on a trend curve.
  uint16_t nMovAvgPeriod = 1;      // Points in a window.
  uint16_t followSeriesColor = 1;  // Trend and statistic lines take the series' fill colour.
  uint16_t movAvgAtMean = 0;       // A point lies at its window's mean x, not its largest.
};

// All but `series` and `group` are for 3D charts.
enum class ColorBy : uint16_t {
  oneColor = 0,
  series = 1,
  group = 2,
  faceTilt = 3,
  value = 4,
  xPosition = 5,
  yPosition = 6,
  zPosition = 7,
  page = 8,
};

struct ColorByLook {
  ColorBy wColorByMode = ColorBy::series;  // Read it through GetColorByMode.
  int16_t nColorLevels = 10;  // The ramp's length; the bands of a spectral map or a 3D colouring.
  RGB16 rampStart{0, kFullChannel, kFullChannel};
  RGB16 rampEnd = kRed;
};

// A series' own switch must be on too.
struct ErrorBarSwitches {
  uint16_t showY = 0;
  uint16_t showX = 0;
};

// The bits of DataLabelLook::wDataTextShow.
inline constexpr uint16_t kDataTextValue = 1;        // Bubble: X.
inline constexpr uint16_t kDataTextName = 2;         // The item's text or the series name.
inline constexpr uint16_t kDataTextOwnValue = 4;     // In a stack, rather than the running sum.
inline constexpr uint16_t kDataTextTotals = 8;       // Of stacks (with kDataTextOwnValue) and waterfalls.
inline constexpr uint16_t kDataTextSizeValue = 16;   // Outside bubble charts, the value.
inline constexpr uint16_t kDataTextShare = 32;       // Of the total.
inline constexpr uint16_t kDataTextYValue = 64;      // Outside bubble charts, the value.
inline constexpr uint16_t kDataTextHoldSum = 128;    // Holds the stack sum.
inline constexpr uint16_t kDataTextPerSeries = 256;  // Each series has its own switch and format.
inline constexpr uint16_t kDataTextOldDocument = 512;

// Placement and format are the axis's or the series'.
struct DataLabelLook {
  uint16_t stored = 25;
  uint16_t wDataTextShow = 0;
  uint16_t bFitTextToBox = 0;  // Fits the label's font to the item.
};

// Any other value counts as `plus` above and `minus` below.
enum class ErrorBarKind : uint16_t {
  fixed = 0,
  percent = 1,
  sampleDeviation = 2,
  standardError = 3,
  populationDeviation = 5,
  fromData = 6,  // Y only.
};

enum class ErrorBarSide : uint16_t { both = 0, plusOnly = 1, minusOnly = 2 };

struct ErrorBarSpec {
  double plus = 0;  // An amount or a percentage.
  double minus = 0;
  ErrorBarKind kind = ErrorBarKind::fixed;
  ErrorBarSide side = ErrorBarSide::both;
  uint16_t capWidth = 0;  // Percent of 2000 virtual units.
  uint16_t deviationMultiple = 1;
};

// The bits of LookSerDepLook::nSeriesLineMode.
inline constexpr uint16_t kSeriesMarkers = 1;
inline constexpr uint16_t kSeriesLine = 2;
inline constexpr uint16_t kSeriesLineAndMarkers = kSeriesMarkers | kSeriesLine;

struct LookSerDepLook {
  uint16_t showYErrorBars = 0;
  uint16_t showXErrorBars = 0;
  uint16_t nSeriesLineMode = kSeriesLineAndMarkers;  // Also the kind of the legend's swatch.
  ErrorBarSpec yErrorBar, xErrorBar;
  LinePtr trendLine;  // Every trend and statistic line.
  FontPtr font;       // The trend label, the character marker and the cells of a table stripe.
  MarginRecord storedFit{1, 12, 12, 12, 12};
  OwnedLine border;  // Of bars, areas, slices and markers.
};

inline constexpr uint16_t kDefaultSeriesShape = 1;
inline constexpr uint16_t kDefaultSeriesSymbol = 'A';

// Binding grows these and a save trims them. Their lengths differ: test an index against the array it
// indexes.
struct SeriesLooks {
  VarArray<AreaPtr> apSeriesArea;    // By series, group, colour band or table stripe.
  VarArray<LinePtr> lines;           // Entry 0 is the fallback border, entry s + 1 the data line of series s.
  VarArray<uint16_t> awSeriesShape;  // Of the marker or riser.
  VarArray<uint16_t> awSeriesSymbol;  // Of the character marker. A table keeps its column sizes here.
  VarArray<LookSerDepLook> records;
};

}  // namespace kx
