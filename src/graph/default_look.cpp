// Going back to the defaults, which stand beside the fields of the records, and completing a loaded look.
#include "graph/axis_identity.h"
#include "graph/graph.h"
#include "graph/type_table.h"
#include "kxsdk/results.h"
#include "kxsdk/walkers.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

using namespace kx;

namespace {

// Swaps each named member between the two records, in the order given; a member that isn't named
// stays where it is.
template <class Record, class... Members>
void exchangeMembers(Record& one, Record& other, Members... members) noexcept {
  (std::swap(one.*members, other.*members), ...);
}

// The host's callbacks, annotations, pictures and device settings are no part of this.
void exchangeLooks(Graph& graph, Graph& fresh) noexcept {
  // Swapping rather than copying leaves the graph's old values in `fresh`, which frees them when
  // InitLook returns.
  exchangeMembers(graph, fresh, &Graph::look, &Graph::aColorScheme, &Graph::tableLook, &Graph::textObject,
                  &Graph::settings3D, &Graph::extraLooks, &Graph::axisQuality, &Graph::qualityInfo,
                  &Graph::gauge, &Graph::equalizer, &Graph::resourceReturn, &Graph::layout,
                  &Graph::userAreas);
  // From here on the records are reset only in part, so a new field in one of them keeps its old
  // value until it is named here.
  exchangeMembers(graph.document, fresh.document, &DocumentSettings::width, &DocumentSettings::height,
                  &DocumentSettings::bevelDepth, &DocumentSettings::bevelAngle, &DocumentSettings::locale);
  exchangeMembers(graph.plot, fresh.plot, &PlotOptions::labelDistances, &PlotOptions::frameInset);
  exchangeMembers(graph.editing, fresh.editing, &EditingState::needsOffscreenUpdate,
                  &EditingState::maxUndoLevels);
  std::swap(graph.stored.washBands, fresh.stored.washBands);
  std::swap(graph.legend.frame, fresh.legend.frame);
  std::swap(graph.labelOptions.leaderLine, fresh.labelOptions.leaderLine);
  std::swap(graph.riserOptions.lineThickness, fresh.riserOptions.lineThickness);
  std::swap(graph.levelAxis.maxLabelWidth, fresh.levelAxis.maxLabelWidth);
  std::swap(graph.alerts.fonts, fresh.alerts.fonts);
  std::swap(graph.gridBands.area, fresh.gridBands.area);
  std::swap(graph.pieExtras.stored, fresh.pieExtras.stored);
  std::swap(graph.work.qualityValueIndex, fresh.work.qualityValueIndex);
}

void exchangeDataLooks(Graph& graph, Graph& fresh) noexcept {
  // Must come before the swap: the header is copied into the fresh record, so the exchange hands
  // it back to the graph instead of a default one.
  fresh.dataLook.stacksHeader = graph.dataLook.stacksHeader;
  exchangeMembers(graph, fresh, &Graph::dataLook, &Graph::vtVisualize);
  // Level axis and pie extras are split: these members go only with the data, while
  // `maxLabelWidth` and `stored` are reset on every call.
  std::swap(graph.levelAxis.fonts, fresh.levelAxis.fonts);
  std::swap(graph.pieExtras.aGroupPieFlags, fresh.pieExtras.aGroupPieFlags);
}

}  // namespace

KxResult InitLook(GraphPtr graph, uint16_t withData) try {
  if (!graph) return E00_INVALID_NULL_ARG;
  // The whole replacement is built before the graph is touched, so running out of memory here
  // leaves the graph as it was.
  const Owned<Graph> fresh = makeOwned<Graph>();
  exchangeLooks(*graph, *fresh);
  if (withData) exchangeDataLooks(*graph, *fresh);
  // Has to follow the exchange, or the identities would go to the look that is about to be
  // discarded.
  assignAxisIdentities(graph->look);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

void InitPie(GraphPtr graph) {
  if (graph) graph->look.pie = {};
}

KxResult InitBoxPlotLook(GraphPtr graph) {
  if (!graph) return E00_INVALID_NULL_ARG;
  BoxPlotLook& boxPlot = graph->look.boxPlot;
  // The right side is built in full before it is assigned, so it still reads the two old values;
  // every other field takes its default.
  boxPlot = {.hingeStyle = boxPlot.hingeStyle, .extraSeriesCount = boxPlot.extraSeriesCount};
  return E00_OK;
}

void PostInitLook(GraphPtr graph) {
  constexpr int16_t kLoadedWallLabelOffset = 20;
  if (!graph) return;

  Look& look = graph->look;
  assignAxisIdentities(look);
  look.splitLine.lineSlot = LineSlot::splitLine;
  // The index is worked out from the type's name, replacing whatever number the look held.
  look.type.nGraphType = graphTypeIndexOf(fieldText(look.type.name));
  for (WallLabelRec& label : look.aWallLabel) {
    label.stored[2] = WallLabelRec::kThirdStoredWord;
    label.nOffset = kLoadedWallLabelOffset;
  }
  // The result is dropped: without a page range the call answers E00_RANGE_ERROR and the remaining
  // steps still run.
  DemoteDataRange(graph->dataLook);
  for (LookSerDepLook& series : look.series.records) {
    // Only a mode of 0 is replaced; any other is kept.
    if (series.nSeriesLineMode == 0) series.nSeriesLineMode = kSeriesLineAndMarkers;
  }
  WalkLines(graph, InitGlowInst, nullptr);
}

int16_t PostInitText3D3(GraphPtr graph) {
  // The count is clamped, not wrapped: 40000 texts answer 32767.
  return graph ? saturate<int16_t>(graph->textObject.texts.count()) : int16_t{0};
}

void PostInitText3DL(GraphPtr graph) {
  if (!graph) return;
  // Empties each text's items but keeps the texts themselves, so the count from PostInitText3D3
  // doesn't change.
  for (TCTextStruct& text : graph->textObject.texts) text.items.clear();
}
