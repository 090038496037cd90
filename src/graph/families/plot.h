// Options of the plot, its risers and their labels that lie outside the look.
#pragma once

#include "graph/instances.h"
#include "runtime/memory.h"

namespace kx {

struct PlotOptions {
  static constexpr uint16_t kMoreAtFarEnd = 1;
  static constexpr uint16_t kMoreAtNearEnd = 2;

  int16_t horizontalSplitPercent = 50;      // where the bands of a horizontal split chart meet
  uint16_t axesInFront = 0;                 // axes and grids are drawn over the data
  uint16_t axisLinesInFront = 0;            // scatter, bubble and waterfall charts
  Rect labelDistances{300, 300, 300, 300};  // between each side of the frame and its labels
  // Of the plot in its frame; a horizontal chart reads it as bottom, right, top, left.
  Rect frameInset{};
  uint16_t lockCategoryLabelSize = 0;  // category labels are as wide as the bars
  uint16_t ignoreFrameDepth = 0;       // with the depth look, the frame stays flat
  uint16_t showDivider[3]{};           // of Y2, Y3 and Y4; the lowest bit counts
  uint16_t stored = 0;
  int16_t categoryInset = 0;   // taken off both ends of the category axis
  uint16_t moreDataHints = 0;  // arrows beside the categories
};

struct RiserOptions {
  uint16_t groupColorSwitch = 0;  // lets SetGraphGroupsColorOverride take effect
  uint16_t groupColorOverride = 0;
  uint16_t stackConnectors = 0;
  uint16_t useSegmentValue = 0;  // else a segment is one major step long
  double segmentValue = 0;
  uint16_t bSeriesOutline = 0;    // bars are drawn as markers; pie slices take the quality outlines
  DropShadowInst seriesShadow{};  // of scatter markers, bubbles and data lines
  uint16_t lineThickness = 200;   // stored only
  uint16_t smoothAll = 0;         // every line and area edge is a B-spline
  uint16_t uncappedBarWidth = 0;  // lipstick and overlapping bars may be wider than 45 pixels
};

struct LabelOptions {
  static constexpr uint16_t kNameAtFirstGroup = 1;
  static constexpr uint16_t kNameAtLastGroup = 2;

  uint16_t seriesNames = 0;  // beside the data
  uint16_t showLeaders = 0;  // from an item to its detached label
  OwnedLine leaderLine = thinLine();
  int16_t maxNameWidth = 0;  // measured
  int16_t maxNameHeight = 0;
};

// The category axis of nested groups.
struct LevelAxisLook {
  static constexpr uint32_t kFontPerLevel = 1;
  static constexpr uint32_t kSeparators = 2;
  static constexpr uint32_t kBanded = 4;
  static constexpr int kMaxFonts = 31;

  uint32_t flags = 0;
  VarArray<FontPtr> fonts;  // by level; the first is the base font
  uint16_t roomForY1Title = 0;
  int16_t maxLabelWidth = 4500;
};

}  // namespace kx
