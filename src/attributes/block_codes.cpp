// The 2D codes of the table-chart look, the gauge and the blocks of the graph record behind the data look.
#include "attributes/codes.h"

namespace kx {
namespace {

// The auto-fonts switch travels inverted: 0 means the fonts shrink.
int16_t getAutoFonts(Graph& graph, const Target&, void* value) {
  writeValue(value, static_cast<uint16_t>(graph.tableLook.autoFonts == 0 ? 1 : 0));
  return kDone;
}

int16_t setAutoFonts(Graph& graph, const Target&, const void* value) {
  graph.tableLook.autoFonts = readValue<uint16_t>(value) == 0 ? 1 : 0;
  return kDone;
}

// A negative reference value is stored as 0.
int16_t setReferenceValue(Graph& graph, const Target&, const void* value) {
  const auto reference = readValue<double>(value);
  graph.resourceReturn.referenceValue = reference < 0 ? 0.0 : reference;
  return kDone;
}

// clang-format off
constexpr CodeRow kBlockCodes[] = {
    fieldCode<[](Graph& g) -> auto& { return g.tableLook.seriesHeaderFit.autofit; }>(KX_ATTR_TABLE_SERIES_HEADER_AUTOFIT),
    fieldCode<[](Graph& g) -> auto& { return g.tableLook.groupHeaderFit.autofit; }>(KX_ATTR_TABLE_GROUP_HEADER_AUTOFIT),
    fieldCode<[](Graph& g) -> auto& { return g.tableLook.cellFit.autofit; }>(KX_ATTR_TABLE_CELL_AUTOFIT),
    fieldCode<[](Graph& g) -> auto& { return g.tableLook.colSizing; }>(KX_ATTR_TABLE_COLUMN_SIZING),
    fieldCode<[](Graph& g) -> auto& { return g.tableLook.rowSizing; }>(KX_ATTR_TABLE_ROW_SIZING),
    ownCode<uint16_t, getAutoFonts, setAutoFonts>(KX_ATTR_TABLE_AUTO_FONTS),
    wideFieldCode<[](Graph& g) -> auto& { return g.levelAxis.flags; }>(KX_ATTR_CATEGORY_LEVEL_FLAGS),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.stackConnectors; }>(KX_ATTR_STACK_CONNECTORS),
    fieldCode<[](Graph& g) -> auto& { return g.legend.swatchPosition; }>(KX_ATTR_LEGEND_SWATCH_POSITION),
    fieldCode<[](Graph& g) -> auto& { return g.labelOptions.seriesNames; }>(KX_ATTR_SERIES_LABELS_ON_CHART),
    fieldCode<[](Graph& g) -> auto& { return g.plot.axesInFront; }>(KX_ATTR_AXES_IN_FRONT),
    fieldCode<[](Graph& g) -> auto& { return g.labelOptions.showLeaders; }>(KX_ATTR_DATA_LABEL_LEADER_LINES),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.segmentValue; }>(KX_ATTR_BAR_SEGMENT_VALUE),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.useSegmentValue; }>(KX_ATTR_BAR_SEGMENT_VALUE_GIVEN),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.cellFrame; }>(KX_ATTR_GAUGE_FRAME),
    fieldCode<[](Graph& g) -> auto& { return g.timeSeries.showHistory; }>(KX_ATTR_TIME_SERIES_HISTORY_BAND),
    fieldCode<[](Graph& g) -> auto& { return g.timeSeries.showForecast; }>(KX_ATTR_TIME_SERIES_FORECAST_BAND),
    {KX_ATTR_RESOURCE_RETURN_REFERENCE, sizeof(double), FieldCode<[](Graph& g) -> auto& { return g.resourceReturn.referenceValue; }>::get, setReferenceValue},
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.bSeriesOutline; }>(KX_ATTR_RISERS_AS_MARKERS),
    fieldCode<[](Graph& g) -> auto& { return g.plot.showDivider[0]; }>(KX_ATTR_Y2_DIVIDER_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.plot.showDivider[1]; }>(KX_ATTR_Y3_DIVIDER_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.plot.showDivider[2]; }>(KX_ATTR_Y4_DIVIDER_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.legend.listStatisticLines; }>(KX_ATTR_LEGEND_STATISTIC_LINES),
    fieldCode<[](Graph& g) -> auto& { return g.plot.moreDataHints; }>(KX_ATTR_MORE_DATA_HINTS),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.labelsOutside; }>(KX_ATTR_GAUGE_LABELS_OUTSIDE),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.markerNeedles; }>(KX_ATTR_GAUGE_MARKER_POINTERS),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.hingeStyle; }>(KX_ATTR_BOX_PLOT_HINGE_STYLE),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.style; }>(KX_ATTR_GAUGE_STYLE),
    wideFieldCode<[](Graph& g) -> auto& { return g.gauge.faceStyle; }>(KX_ATTR_GAUGE_BEZEL_STYLE),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.rimWidth; }>(KX_ATTR_GAUGE_BEZEL_WIDTH),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.ringThickness; }>(KX_ATTR_GAUGE_RING_THICKNESS),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.startAngle; }>(KX_ATTR_GAUGE_START_ANGLE),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.stopAngle; }>(KX_ATTR_GAUGE_STOP_ANGLE),
    wideFieldCode<[](Graph& g) -> auto& { return g.gauge.needleStyle; }>(KX_ATTR_GAUGE_NEEDLE_STYLE),
    fieldCode<[](Graph& g) -> auto& { return g.plot.categoryInset; }>(KX_ATTR_CATEGORY_INSET),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.smoothAll; }>(KX_ATTR_SMOOTH_CURVES),
    fieldCode<[](Graph& g) -> auto& { return g.gridBands.mode; }>(KX_ATTR_GRID_BAND_MODE),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.bandsAsFractions; }>(KX_ATTR_GAUGE_BANDS_AS_FRACTIONS),
    wideFieldCode<[](Graph& g) -> auto& { return g.gauge.bandPosition; }>(KX_ATTR_GAUGE_BAND_POSITION),
};
// clang-format on
static_assert(isCodeTable(kBlockCodes));

}  // namespace

std::span<const CodeRow> blockCodes() { return kBlockCodes; }

}  // namespace kx
