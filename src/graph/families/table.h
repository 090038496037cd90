// The settings of table charts.
#pragma once

#include "graph/instances.h"
#include "kxsdk/chart_records.h"

namespace kx {

enum class StripeDirection : int16_t { none, alongRows, alongColumns };

// Any other value sizes by the texts.
enum class TableSizing : int16_t { byText, uniform, stored };

// Indexes of TCLook::borders.
enum TableRule {
  kRuleDataColumns,
  kRuleDataRows,
  kRuleBelowGroupLabels,
  kRuleRightOfSeriesLabels,
  kRuleRightOfCorner,
  kRuleBelowCorner,
  kRuleBetweenGroupLabels,
  kRuleBetweenSeriesLabels,
  kRuleLeftOfSeriesLabels,
  kRuleLeftOfCorner,
  kRuleRightOfGroupLabels,
  kRuleRightOfData,
  kRuleAboveGroupLabels,
  kRuleAboveCorner,
  kRuleBelowData,
  kRuleBelowSeriesLabels,
  kTableRuleCount,
};

struct TableBorder {
  int16_t on;
  int16_t stored;
};

// Cells without autofit are sized by their texts; cells with it share the frame, and their fonts shrink.
struct TCLook {
  StripeDirection stripeDirection = StripeDirection::none;
  TableSizing colSizing = TableSizing::byText;
  TableSizing rowSizing = TableSizing::byText;
  MarginRecord groupHeaderFit{1, 12, 12, 12, 12};   // the header of a vertical box plot's table
  MarginRecord seriesHeaderFit{1, 12, 12, 12, 12};  // and of a horizontal one's
  MarginRecord cellFit{1, 12, 12, 12, 12};
  int16_t stripeCount = 0;        // looks that take turns
  int16_t stripeWidth = 0;        // in rows or columns
  int16_t separatorInterval = 0;  // with stripes, a rule follows every so many rows or columns
  int16_t stripeHeaders = 0;      // the label cells are striped too
  TableBorder borders[kTableRuleCount] = {{1, 1},  {1, 2},  {1, 3},  {1, 4}, {1, 5},  {1, 6},
                                          {1, 7},  {1, 8},  {1, 9},  {1, 9}, {1, 10}, {1, 10},
                                          {1, 11}, {1, 11}, {1, 12}, {1, 12}};
  int16_t seriesLabelMarkers = 0;
  int16_t groupLabelMarkers = 0;
  MarginRecord markerFit{1, 12, 12, 12, 72};       // the marker's box in its cell
  MarginRecord markerLabelFit{1, 12, 12, 34, 12};  // the text's box beside it
  MarginRecord frameFit{1, 2, 2, 2, 2};            // the table in its frame
  uint16_t autoFonts = 1;                          // fit the fonts of autofit cells
};

// Whether a stripe of this number exists.
inline bool isStripe(const TCLook& table, int index) { return index >= 0 && index < table.stripeCount; }

}  // namespace kx
