// The phases of one automatic layout run, each over the run's state. PlaceDefaultElements calls them in
// order; each checks its own flags and the graph's family.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "charts3d/cube_fitting.h"
#include "draw/env.h"
#include "draw/text_limits.h"
#include "kxsdk/accessor.h"
#include "kxsdk/format.h"
#include "layout/layout_state.h"

namespace kx {

// PlaceDefaultElements, told whether RecalcLegend asks for it.
KxResult placeDefaultElements(DrawEnv* env, Graph& graph, uint32_t flags, int16_t legendSide,
                              bool recalculatingLegend);

// The least height and width of a laid-out 2D frame: the run ends by growing a smaller one to it, down and
// to the right.
inline constexpr int32_t kLeastFrame = 3000;

// What every phase asks of the graph, read once for the run.
struct LayoutGraph {
  uint16_t type = 0;
  bool vertical = true;  // orientation 1: categories run across
  bool threeD = false;   // the 3D engine class
  bool pie2D = false;
  bool polar = false;  // polar, radar and the radar areas
  bool radar = false;
  bool gauge = false;
  bool stock = false;
  bool legendless = false;     // draws no legend, whatever the legend's switch: box plots, table, multi-bar
  bool boxTable = false;       // the box-plot tables: a table of cells, with no axes
  int series = 0, groups = 0;  // of the bound data; a dual-axis Pareto counts its cumulative series
  uint32_t lcid = 0;
};

// What one run carries beyond the free rectangle.
struct LayoutRun : LayoutState {
  LayoutGraph g;
  // The largest Y1 sample label, kept for the ring of a polar chart.
  int32_t y1SampleWidth = 0, y1SampleHeight = 0;
  // The X title as measured for its room, kept for its offset.
  int32_t xTitleWidth = 0, xTitleHeight = 0;
  // The Y3 title as measured for its room.
  int32_t y3TitleWidth = 0, y3TitleHeight = 0;
  // A Y1 title that stands on the right only: its offset as its room was taken, from the frame's left then.
  // The frame's left edge moving in for the category labels leaves it where it is, beside the legend.
  std::optional<int32_t> y1TitleOnTheRight;
  // The Y2 title of a split plot that stands a column (or, on its side, a row) further out than the Y1 title
  // on their shared side, as the two would meet there: how much further from the frame than beside it.
  std::optional<int32_t> y2TitleOutward;
  bool leftTaken = false, rightTaken = false;
  // The band between the lowest chart title and the footnote that print a text, where a side legend
  // keeps its texts off theirs.
  int32_t textTitlesBottom = INT32_MAX, textFootnoteTop = INT32_MIN;
  // Each title turned beside the frame, with the free rectangle's top and bottom as its room was taken:
  // its lines keep within that height, and it stands within it.
  struct TurnedTitle {
    const TitlePlace* place = nullptr;
    int32_t top = 0, bottom = 0;
  };
  std::array<TurnedTitle, 5> turnedTitles{};
  size_t turnedCount = 0;

  Box& frame() const { return graph->look.boxPlotFrame; }
  int16_t vdW(int32_t v) const;
  int16_t vdH(int32_t v) const;
  int16_t dvW(int32_t v) const;
  int16_t dvH(int32_t v) const;
  // Fetches a summary text; false when there is none.
  bool summaryText(uint16_t item, char* text) const;
};

// Which sides of the plot an axis's labels or title stand on, and whether its labels are shown.
inline bool onHigh(AxisSide side) { return side == AxisSide::high || side == AxisSide::both; }
inline bool onLow(AxisSide side) { return side == AxisSide::low || side == AxisSide::both; }
inline bool labelsShown(const AxisRecord& axis) { return (axis.wFlags & kShowAxisLabels) != 0; }

// Texts measured in virtual units within a width limit, wrapping when `wrap`.
struct TextSize {
  int32_t width = 0, height = 0;
};
TextSize measureText(const LayoutRun& run, const FontInst& font, const char* text, int32_t widthLimit,
                     bool wrap);
// The same in device units, within a limit of device units and by the device's wrap word (as
// turnedLabelWraps answers it): for a length that the layout keeps as a height, as the line of a turned label
// runs across the picture's height (turnedLineLength), which a width limit in virtual units would scale as a
// width.
TextSize measureTextOnDevice(const LayoutRun& run, const FontInst& font, const char* text, int32_t limit,
                             uint16_t wrap);

// The plot frame less its insets, as the drawers fill it.
Box frameInsetBox(const Graph& graph);

// Titles, footnote and legend.
void resolveLegendSide(LayoutRun& run, int16_t legendSide);
void layOutTitles(LayoutRun& run);
Result layOutLegend(LayoutRun& run);
void centreLegend(LayoutRun& run);
void centreTitles(LayoutRun& run);

// Pies, gauges and the table box.
void layOutPieGrid(LayoutRun& run);
void layOutGauges(LayoutRun& run);
void layOutTableBox(LayoutRun& run);

// Depth look, 3D view and series elements.
void setSeriesSizes(LayoutRun& run);
void setDefault3DView(LayoutRun& run);
void layOutDepth(LayoutRun& run);
void fit3DCube(LayoutRun& run);
void set3DLabelSkips(LayoutRun& run);
void placeDataText(LayoutRun& run);
void capBarWidth(LayoutRun& run);

// Axis titles; 8 when memory runs out while the labels beside a 3D cube are found.
Result makeRoomForAxisTitles(LayoutRun& run);
// A split plot's Y2 title that would meet the Y1 title beside the frame as the labels leave it takes a
// column of its own.
void keepSplitTitlesApart(LayoutRun& run);
void placeAxisTitleOffsets(LayoutRun& run);

// Value axes.
void setLabelDistances(LayoutRun& run);
void setLabelDecimals(LayoutRun& run);
void clearSideLegend(LayoutRun& run);
void makeRoomForValueLabels(LayoutRun& run);
Result makeRoomForNumericXLabels(LayoutRun& run);
// The width of the widest label of a histogram's bin scale, as the histogram will scale it; 0 when the
// labels cannot be built.
int32_t widestBinLabel(LayoutRun& run);
// The width of the widest label of a spectral map's band scale, the labels and their code as its legend
// draws the scale and by the width its drawer fits them by (ScaleLabelWidth), the same on every device; 0
// when the labels cannot be built. With `leastInMillions`, of the labels that the drawer writes in millions
// where no size holds them in scientific form, at the least readable size; 0 for a scale that has no such
// form.
int32_t widestBandScaleLabel(LayoutRun& run, bool leastInMillions = false);
// The number of rings a radar's first (`second` false) or second value scale steps out in from the centre,
// as the radar will scale it; at least 1.
int radialRingCount(LayoutRun& run, bool second);
// Labels turned by 45 degrees under the frame stand turnedLabelGap under it once the layout ends.
void setTurnedLabelGap(LayoutRun& run);
int32_t turnedLabelGap(const LayoutRun& run);

// Category axes.
void fitCategoryLabels(LayoutRun& run);

}  // namespace kx
