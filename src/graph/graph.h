// The graph record: every setting of a chart, once. A new one holds every default.
#pragma once

#include "graph/data_look.h"
#include "graph/device_binding.h"
#include "graph/families/document.h"
#include "graph/families/editing.h"
#include "graph/families/gauge.h"
#include "graph/families/layout.h"
#include "graph/families/overlays.h"
#include "graph/families/plot.h"
#include "graph/families/quality.h"
#include "graph/families/table.h"
#include "graph/families/work.h"
#include "graph/look.h"
#include "kxsdk/data_info.h"
#include "kxsdk/graph.h"

namespace kx {

using ColorScheme = std::array<ColorInst, KX_COLOR_SCHEME_SIZE>;
ColorScheme defaultColorScheme();

// What the level arrays of GraphDataInfo point to when they came from a document, not from the host.
struct LoadedLevels {
  uint16_t levelSizes[KX_MAX_GROUP_LEVELS] = {};
  uint16_t currentMembers[KX_MAX_GROUP_LEVELS] = {};
  uint16_t membersInUse[KX_MAX_GROUP_LEVELS] = {};
};

struct Graph {
  Graph();
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;
  ~Graph();

  // xReportError writes the first two words of its reporting object.
  uint16_t lastResult = 0;
  uint16_t lastSeverity = 0;

  Look look;
  DLObj dataLook;
  Storage storage{};
  LoadedLevels loadedLevels;
  ColorScheme aColorScheme = defaultColorScheme();

  // Settings of all charts that lie outside the Look.
  LegendState legend;
  PlotOptions plot;
  RiserOptions riserOptions;
  LabelOptions labelOptions;
  LevelAxisLook levelAxis;
  LayoutSettings layout;

  // Settings of single chart families.
  PieExtras pieExtras;
  Settings3D settings3D;
  VarArray<VisualizeInst> vtVisualize;  // Newest last.
  WaterfallLook waterfall;
  LookPair extraLooks[4];  // A waterfall's upper and lower range bars; stock panes 2, 3 and 4.
  GaugeLook gauge;
  EqualizerLook equalizer;
  TimeSeriesLook timeSeries;
  ResourceReturnLook resourceReturn;
  TCLook tableLook;
  TextObject textObject;

  // What a host adds to the plot.
  AxisQuality axisQuality[kQualityAxisCount] = {{.labelFont = smallFont(KX_TEXT_TURNED_90)},
                                                {.labelFont = smallFont(KX_TEXT_TURNED_270)}};
  QualityInfo qualityInfo;
  UserLine aUserLine[kUserLineCount];
  UserArea userAreas[kUserAreaCount];
  SplitMarkers splitMarkers;
  GridBands gridBands;
  Alerts alerts;
  AnodeMasterRec anodeMaster;

  DocumentSettings document;
  PictureTable pictures;
  StoredRecords stored;
  HostLink host;
  EditingState editing;
  WorkState work;
  BoundDevices boundDevices;
  // The random colours of the series looks that the graph makes, from the sequence that a new thread
  // starts with: the same calls give every graph the same colours, whatever the thread did before.
  RandomGenerator colours{kFirstRandomSeed};
};

inline AreaInst& areaSlot(Graph& graph, AreaSlot slot) { return areaSlot(graph.look, slot); }
inline LineInst& lineSlot(Graph& graph, LineSlot slot) { return lineSlot(graph.look, slot); }

// Gives a colour that names an entry of the graph's scheme that entry's channels.
inline void resolveSchemeColor(const Graph& graph, ColorInst& color) {
  Scheme_UpdateColorInst(&color, graph.aColorScheme.data());
}

// Whether a pointer, which may dangle, is one of the looks that the graph holds now. It is never followed.
bool isLiveInstance(const Graph& graph, const AreaInst* area);
bool isLiveInstance(const Graph& graph, const LineInst* line);
bool isLiveInstance(const Graph& graph, const FontInst* font);

// Gives `to` the decisions of the automatic layout that no document record carries, from `from`: the cuts of
// the series and group labels and each axis's fitted label width and height. A clone takes them, so that it
// draws as its original does.
void CopyUnstoredLayout(const Graph& from, Graph& to);

// A graph of the library's own, such as a clone on its way to the host.
using GraphHandle = CHandle<Graph, FreeGraphPtr>;

// FreeGraphPtr keeps up to so many empty records for reuse. They count as live blocks until they are drained.
inline constexpr int kCachedGraphLimit = 64;
// A block of a graph's size that held a graph, or null. It is no graph: construct one in it.
OwnedBlock<> TakeCachedGraphPtr() noexcept;
// Keeps a destroyed graph's block for reuse, or frees it when the cache is full.
void ReturnCachedGraphPtr(OwnedBlock<> record) noexcept;
void DrainGraphPtrCache();

// Frees the effect of a riser's visual effect record and makes its colour plain.
void FreeVisualizeInstSFX(VisualizeInst* record) noexcept;

}  // namespace kx
