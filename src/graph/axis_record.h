// An axis has two records: how it looks (in the Look) and how it is scaled (in the data look).
#pragma once

#include "graph/margin_record.h"
#include "graph/slots.h"
#include "kxsdk/format.h"
#include "kxsdk/instances.h"

namespace kx {

// The depth frame draws the last three as `line`.
enum class GridStyle : uint16_t {
  none = 0,
  line = 1,
  extendedLine = 2,
  innerTicks = 3,
  outerTicks = 4,
  crossingTicks = 5,
  lineAndInnerTicks = 6,
  lineAndOuterTicks = 7,
  lineAndCrossingTicks = 8,
};

struct GridLineRecord {
  uint16_t show = 0;  // Switches a base line or the split line. Grids are switched by AxisRecord::wFlags.
  GridStyle style = GridStyle::none;
  // Of the line, and of ticks without a line.
  LineSlot lineSlot{};
  uint16_t objectId = 0;
  uint16_t spare = 0;
  // Of ticks that go with a line.
  uint16_t tickObjectId = 0;
  LineSlot tickLineSlot{};
};

constexpr GridLineRecord defaultGridLine(GridStyle style) { return {.style = style, .spare = 50}; }

// The bits of AxisRecord::wFlags.
inline constexpr uint32_t kShowAxisLine = 1;
inline constexpr uint32_t kShowAxisLabels = 2;
inline constexpr uint32_t kShowMajorGrid = 4;
inline constexpr uint32_t kShowMinorGrid = 8;
inline constexpr uint32_t kShowSuperGrid = 16;
inline constexpr uint32_t kShowWholeAxis = 31;

// `low` is left or bottom.
enum class AxisSide : int16_t { low = 0, high = 1, both = 2 };

// Major lines know only `betweenCategories`; anything else puts them at the categories.
enum class GridPlacement : int16_t { automatic = 0, atCategories = 1, betweenCategories = 2 };

// Where a data label stands along an axis, relative to its item.
enum class DataLabelPlacement : int16_t {
  centered = 0,
  beforeStart = 1,
  insideStart = 2,
  insideEnd = 3,
  beyondEnd = 4
};

// Which ends of the scale have a label.
enum class EndLabels : int16_t { byStep = 0, minimumOnly = 1, maximumOnly = 2, neither = 3 };

enum class LabelLayout : int16_t { plain = 0, everyLabel = 1, manualStep = 2, automaticStep = 3 };

enum class CategorySpacing : int16_t { centered = 0, edgeToEdge = 1, atSlotStarts = 2 };

enum class InsideLabels : int16_t { off = 0, aboveTick = 1, belowTick = 2 };

// Maps a value to a distance from the axis's start. Answers 0 on the scale, 1 before it and 2 beyond it.
using AxisPositionProc = int16_t (*)(double value, double start, double end, double length,
                                     int16_t* position);

struct AxisRecord {
  uint32_t wFlags = kShowWholeAxis;  // 0 hides the axis.
  AxisSide side = AxisSide::low;     // Of the line, the ticks and the labels.
  int16_t bDescending = 0;           // The maximum lies at coordinate 0. Category axes ignore it.
  // The axis's share of a split plot, in percent from the bottom.
  int16_t bandStart = 0, bandEnd = 0;
  int16_t titleAtTop = 0;  // The title stands level above the axis.
  DataLabelPlacement dataLabelPlacement = DataLabelPlacement::centered;

  // Steps and grid lines.
  double userStep = 0;  // The host's major step, taken when it suits the range.
  int16_t useUserStep = 0;
  // 0 rounds the automatic step to a whole number, at least 1. A new graph's steps suit its data; a document
  // brings its own switch.
  int16_t fractionalSteps = 1;
  GridPlacement majorPlacement = GridPlacement::automatic;
  int16_t nMinor = 0;  // Lines in each interval. Numeric axes take it from their data record.
  GridPlacement minorPlacement = GridPlacement::automatic;
  int16_t superInterval = 0;             // n >= 1: only every (n + 1)-th line is drawn, with `super`.
  int16_t gridAtMin = 1, gridAtMax = 1;  // 0 drops the grid line at that end.
  double baseValue = 0;                  // Where unstacked risers start and the base line stands.
  GridLineRecord baseLine;
  // Its `show` cuts the axis's divisions into 3D risers and draws contour level lines.
  GridLineRecord major = defaultGridLine(GridStyle::line);
  GridLineRecord minor = defaultGridLine(GridStyle::crossingTicks);
  GridLineRecord super;
  uint16_t storedPair[2] = {};

  // Labels.
  int16_t staggerRows = 0;  // 2 or more: level labels alternate over that many rows.
  EndLabels nEndLabels = EndLabels::byStep;
  int16_t nLabelStep = 0;  // Numeric: every (n + 1)-th tick. Categories and 3D walls: every n-th label.
  int16_t nSkipFirst = 0, skipLast = 0;
  int16_t labelsOff = 0;
  LabelLayout nLabelLayout = LabelLayout::plain;
  CategorySpacing spacingMode = CategorySpacing::centered;
  int16_t splitAtWords = 0;  // A label that is given several lines is split at spaces.
  int16_t storedOption = 0;
  MarginRecord labelFit{.autofit = 1};
  InsideLabels labelsInside = InsideLabels::off;
  // Where the layout narrowed a radar's category labels to leave its circle room, in virtual units: the width
  // they break within and the height their lines are cut to. 0: the sample's width, and no cut. Not stored; a
  // clone takes them (CopyUnstoredLayout).
  int16_t fittedLabelWidth = 0, fittedLabelHeight = 0;
  // Where the layout turned numeric X labels a quarter, finding no room for them level: the orientation they
  // had before, plus one, so that a layout that finds them room stands them as they were; 0 where it did not
  // turn them. Not stored; a clone takes it (CopyUnstoredLayout).
  uint16_t turnedFrom = 0;

  // Rewritten by every scaling.
  uint16_t bOddSteps = 0;               // The ticks are not whole steps from the minimum.
  int16_t nMajor = 0;                   // Ticks between the ends; on a category axis the number of labels.
  double fMajorStep = 0;                // Decades on a logarithmic axis.
  double fFirstStep = 0, lastStep = 0;  // The end gaps of an odd scale; 0 is one step.
  // A scale of dates stepped by whole months (12 a year): its ticks after the minimum fall on the first of a
  // month a whole number of steps from year 0, and its major step is their mean distance. 0 on every other
  // scale.
  int16_t calendarMonths = 0;
  double fScaleMin = 0, fScaleMax = 0;  // Raw limits before InitNumAxis; exponents on a logarithmic axis.
  double fFrom = 0, fTo = 0;            // At coordinate 0 and at the far end.
  AxisPositionProc pfnPos = nullptr;

  // Given by assignAxisIdentities, like the slots and ids of the grid lines.
  LineSlot nAxisLineSlot{};
  uint16_t idLabels = 0, idAxisLine = 0;
  char name[6] = {};  // The variable in trend formulas.
  int16_t isCategory = 0;
  FontInst* pFont = nullptr;  // Into the fonts of the same Look.
};

enum class ScaleMode : uint16_t { automatic = 0, manual = 1, manualMinimum = 2, manualMaximum = 3 };

// What becomes of a value off a given scale. In 3D `beyond` pins; on a polar X axis all but `dropped` wrap.
enum class OffScaleMode : uint16_t { dropped = 0, pinned = 1, beyond = 2, beyondUnclipped = 3 };

// A format record counts while its category is nonzero; otherwise the code beside it does.
struct AxisDataRecord {
  ScaleMode nScaleMode = ScaleMode::automatic;
  double fManualMin = 0, fManualMax = 10000;  // Automatic ends are written back.
  uint16_t bManualDivisions = 0;
  int16_t nManualDivisions = 0;  // Interior ticks; written back when not given.
  uint16_t manualMinor = 0;      // 0: a linear axis has no minor lines.
  int16_t minorCount = 0;
  uint16_t bLogScale = 0;
  double fRawMin = 0, fRawMax = 0;  // Found by FindLimits.
  OffScaleMode wOffScaleMode = OffScaleMode::dropped;
  uint16_t excludeZero = 0;  // An automatic range need not hold 0.
  // Of the scale's labels.
  uint16_t nLabelFormat = 1;
  AdvFormatStruct labelFormat{};
  // Of values shown against this axis. Y1's serve pies, funnels and 3D charts too.
  uint16_t nDataTextFormat = 1;
  AdvFormatStruct fmtDataText{};
};

}  // namespace kx
