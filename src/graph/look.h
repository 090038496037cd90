// A graph's appearance: what InitLook resets and a look file replaces.
#pragma once

#include <array>

#include "graph/axis_record.h"
#include "graph/families/pie.h"
#include "graph/families/polar.h"
#include "graph/families/scene3d.h"
#include "graph/families/special.h"
#include "graph/families/stock.h"
#include "graph/families/text_chart.h"
#include "graph/legend_look.h"
#include "graph/series_look.h"
#include "graph/slots.h"
#include "graph/text_look.h"
#include "kxsdk/graph_types.h"

namespace kx {

struct GraphTypeBlock {
  uint16_t engineClass = KX_ENGINE_2D;
  uint16_t nGraphType = KX_TYPE_BARS;       // Found again from `name` after a load.
  char name[KX_TYPE_NAME_LENGTH] = "Bars";  // Not terminated when it fills the field.
  uint16_t nRiserLayout = KX_LAYOUT_ABSOLUTE;
  uint16_t bDualAxes = 0;  // KX_DUAL_ bits. Any of them gives a Pareto chart its cumulative series.
  uint16_t bipolar = 0;    // Each value axis has its own band of the plot.
};

// A copy's axes still point to the fonts of the original: call assignAxisIdentities on it.
struct Look {
  GraphTypeBlock type;

  // Reach the slots through the functions below. Those under the counts are saved.
  uint16_t areaSlotCount = 0;
  std::array<AreaPtr, kSlotCount> apAreaSlot;
  uint16_t lineSlotCount = 0;
  std::array<LinePtr, kSlotCount> apLineSlot;

  TitleLook titles;
  TextFonts fonts;
  // Cuts of the labels, set by the host or the layout. Not stored; a clone takes them.
  LabelTruncation groupTruncation, seriesTruncation;
  Box boxPlotFrame = kDefaultPlotFrame;  // The plot's frame; with the depth look, its front plane.
  LegendLook legend;

  AxisRecord axisY1{.bandEnd = 100, .baseLine = defaultGridLine(GridStyle::line)};
  AxisRecord axisY2{.bDescending = 1, .bandEnd = 50, .baseLine = defaultGridLine(GridStyle::line)};
  AxisRecord axisX{.baseLine = defaultGridLine(GridStyle::line)};
  AxisRecord axisOrd{.super = defaultGridLine(GridStyle::line), .staggerRows = 1, .storedOption = 1};
  AxisRecord axisOrd2{.staggerRows = 1};
  AxisRecord axisZ;
  AxisRecord axisY3{.bandEnd = 50, .baseLine = defaultGridLine(GridStyle::line), .labelFit = {}};
  AxisRecord axisY4{
      .bDescending = 1, .bandEnd = 50, .baseLine = defaultGridLine(GridStyle::line), .labelFit = {}};
  GridLineRecord splitLine{.show = 1, .lineSlot = LineSlot::splitLine};  // Between the bands of split axes.

  RiserLook risers;
  DepthLook depth;
  SeriesShadowLook shadow;
  TrendLook trend;
  ColorByLook colorBy;
  ErrorBarSwitches errorBars;
  DataLabelLook dataLabels;
  SeriesLooks series;
  uint16_t nHighlightCursor = 0;  // The highlight that a look-up tries first.

  PieLook pie;
  PolarLook polar;
  BoxPlotLook boxPlot;
  BubbleLook bubble;
  GanttLook gantt;
  StockLook stock;
  ContourLook contour;
  View3D view3D;
  WallLabelRec aWallLabel[8];
  Scatter3DLook scatter3D;
  TextChartLook textChart;

  StoredLook storedLook;
  Box storedBoxes[2] = {};
  uint16_t storedWords[2] = {1, 0};  // A load that moves the series title of a 3D graph tests the first.
  MarginRecord storedMargins[3] = {{1, 2, 2, 2, 2}};
};

// The look in a slot. An empty slot first gets one without a colour, and is saved from then on.
// Throws std::bad_alloc.
AreaInst& areaSlot(Look& look, AreaSlot slot);
LineInst& lineSlot(Look& look, LineSlot slot);

// The look in a slot, or null while it is empty.
AreaInst* findAreaSlot(const Look& look, AreaSlot slot);
LineInst* findLineSlot(const Look& look, LineSlot slot);

}  // namespace kx
