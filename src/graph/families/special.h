// The settings of the specialised 2D charts that need only a few.
#pragma once

#include "runtime/memory.h"

namespace kx {

// Any other value draws only the halves of the box and the median.
enum class HingeStyle : uint16_t { boxes = 1, cappedWhiskers = 2, plainWhiskers = 3 };

struct BoxPlotLook {
  int16_t stored[6] = {1, 1, 1, 1, 1, 0};
  // The edges of the statistics table, in percent of the gap between the plot and the edge of the page.
  int16_t tableNearPercent = 5;
  int16_t tableFarPercent = 60;
  int16_t showStatsTable = 1;  // in place of the category labels
  int16_t summaryHasStatsRows = 1;
  int16_t tickGapPercent = 0;  // between the eight marker slots of a category
  HingeStyle hingeStyle = HingeStyle::boxes;
  int16_t extraSeriesCount = 8;  // series past the five hinges; each drawing writes it
};

struct GanttLook {
  static constexpr uint16_t kLabelDuration = 1;

  uint16_t labelMode = kLabelDuration;  // any other value gives no label box
  uint16_t trendValueIndex = 0;         // trend lines follow 0 the start, 1 the duration
};

struct BubbleLook {
  int16_t minHalfSize = 250;  // at the ends of the size axis
  int16_t maxHalfSize = 1000;
  uint16_t showQuadrantLines = 1;
  int16_t quadrantColumns = 0;
  int16_t quadrantRows = 0;
  int16_t columnSplitPercent = 0;  // with two columns, from the left
  int16_t rowSplitPercent = 0;     // with two rows, from the bottom
  uint16_t firstSeriesAtBack = 0;
};

struct ContourLook {
  static constexpr int kMaxBands = 10;

  int16_t nContourLevels = 0;      // bands; each drawing writes it
  double levels[kMaxBands + 1]{};  // their boundaries, ascending
};

// Any other value continues the running total.
enum class WaterfallGroupType : uint16_t { continuing, restart, restartAlias, standalone };

struct WaterfallGroupSum {
  double magnitude = 0;  // the sum of the absolute values
  uint16_t falls = 0;    // a value is negative
};

struct WaterfallLook {
  static constexpr int kTypedGroups = 32;  // later groups continue

  WaterfallGroupType groupTypes[kTypedGroups]{};
  VarArray<WaterfallGroupSum> groupSums;
};

// The limits of its bands are in the data look, their looks in the Y2 quality record, their font the gauge's.
struct TimeSeriesLook {
  uint16_t showHistory = 0;
  uint16_t showForecast = 0;
  uint16_t stored[11]{};
};

struct ResourceReturnLook {
  double referenceValue = 85.0;  // the X range always holds it
  uint16_t stored[3]{};
};

}  // namespace kx
