/** @file
 * The 74 graph types, and the questions that can be asked about a graph's type.
 * kxsdk/presets.h changes the type together with all that goes with it.
 * A question about a null graph answers 0. */
#pragma once

#include "kxsdk/base.h"

/** An annotation. */
KX_OPAQUE(anode);

KX_BEGIN_DECLS

/** The graph type indexes, in the byte order of their names. H_ marks the horizontal form. */
enum {
  KX_TYPE_3D_BARS = 0,             /**< "3D.Bars" */
  KX_TYPE_3D_COLUMN_AREA = 1,      /**< "3D.ColArea" */
  KX_TYPE_3D_COLUMN_LINE = 2,      /**< "3D.ColLine" */
  KX_TYPE_3D_COLUMN_STEP = 3,      /**< "3D.ColStep" */
  KX_TYPE_3D_CUBE = 4,             /**< "3D.Cube" */
  KX_TYPE_3D_CUT_CORNER = 5,       /**< "3D.CutCorner" */
  KX_TYPE_3D_DIAMOND = 6,          /**< "3D.Diamond" */
  KX_TYPE_3D_HONEYCOMB = 7,        /**< "3D.Honeycomb" */
  KX_TYPE_3D_MODEL = 8,            /**< "3D.Model" */
  KX_TYPE_3D_OCTAGON = 9,          /**< "3D.Octagon" */
  KX_TYPE_3D_PYRAMID = 10,         /**< "3D.Pyramid" */
  KX_TYPE_3D_ROW_AREA = 11,        /**< "3D.RowArea" */
  KX_TYPE_3D_ROW_LINE = 12,        /**< "3D.RowLine" */
  KX_TYPE_3D_ROW_STEP = 13,        /**< "3D.RowStep" */
  KX_TYPE_3D_SCATTER = 14,         /**< "3D.Scatter" */
  KX_TYPE_3D_SQUARE = 15,          /**< "3D.Square" */
  KX_TYPE_3D_SURFACE = 16,         /**< "3D.Surface" */
  KX_TYPE_AREA = 17,               /**< "Area" */
  KX_TYPE_BARS = 18,               /**< "Bars" */
  KX_TYPE_BOX_PLOT = 19,           /**< "BoxPlot" */
  KX_TYPE_BOX_PLOT_TABLE = 20,     /**< "BoxPlotTC" */
  KX_TYPE_BUBBLE = 21,             /**< "Bubble" */
  KX_TYPE_CONTOUR = 22,            /**< "ContourPlot" */
  KX_TYPE_GANTT = 23,              /**< "Gantt" */
  KX_TYPE_H_AREA = 24,             /**< "HArea" */
  KX_TYPE_H_BARS = 25,             /**< "HBars" */
  KX_TYPE_H_BOX_PLOT = 26,         /**< "HBoxPlot" */
  KX_TYPE_H_BOX_PLOT_TABLE = 27,   /**< "HBoxPlotTC" */
  KX_TYPE_H_BUBBLE = 28,           /**< "HBubble" */
  KX_TYPE_H_CONTOUR = 29,          /**< "HContourPlot" */
  KX_TYPE_H_HISTOGRAM = 30,        /**< "HHistogram" */
  KX_TYPE_H_LINES = 31,            /**< "HLines" */
  KX_TYPE_H_SCATTER = 32,          /**< "HScatter" */
  KX_TYPE_HINGE = 33,              /**< "Hinge" */
  KX_TYPE_HISTOGRAM = 34,          /**< "Histogram" */
  KX_TYPE_LINES = 35,              /**< "Lines" */
  KX_TYPE_MULTI_PIE = 36,          /**< "MultPie" */
  KX_TYPE_STOCK = 37,              /**< "OHLClose" */
  KX_TYPE_PIE = 38,                /**< "Pie" */
  KX_TYPE_PIE_BAR = 39,            /**< "PieBar" */
  KX_TYPE_POLAR = 40,              /**< "Polar" */
  KX_TYPE_RADAR = 41,              /**< "Radar" */
  KX_TYPE_SCATTER = 42,            /**< "Scatter" */
  KX_TYPE_SPECTRAL_MAP = 43,       /**< "SpecMapCell" */
  KX_TYPE_TABLE = 44,              /**< "Table" */
  KX_TYPE_TEXT = 45,               /**< "Text" */
  KX_TYPE_RADAR_AREA = 46,         /**< "URadarArea" */
  KX_TYPE_CANDLESTICK = 47,        /**< "VJapaneseStock" */
  KX_TYPE_STEM_LEAF = 48,          /**< "VStemLeaf" */
  KX_TYPE_MULTI_BAR = 49,          /**< "WMultiBar" */
  KX_TYPE_WATERFALL = 50,          /**< "WWaterFall" */
  KX_TYPE_H_WATERFALL = 51,        /**< "WWaterFall_Horz" */
  KX_TYPE_3D_FACETED_FLOAT = 52,   /**< "X3D.FacetedFloat" */
  KX_TYPE_3D_FACETED_RISER = 53,   /**< "X3D.FacetedRiser" */
  KX_TYPE_BALANCED_SCORECARD = 54, /**< "XBI1_BalanceScor" */
  KX_TYPE_PRODUCT_POSITION = 55,   /**< "XBI1_ProductPosi" */
  KX_TYPE_RESOURCE_RETURN = 56,    /**< "XBI1_ResourceRet" */
  KX_TYPE_TIME_SERIES = 57,        /**< "XBI1_TimeSeries" */
  KX_TYPE_MULTI_Y = 58,            /**< "XBI1_YYYY" */
  KX_TYPE_CENTROID = 59,           /**< "XBI2_CENTROID" */
  KX_TYPE_RADAR_AREA_STACKED = 60, /**< "XRadarAreaStack" */
  KX_TYPE_3D_XY_COLUMN_LINE = 61,  /**< "XY.3D.ColLine" */
  KX_TYPE_3D_XY_ROW_LINE = 62,     /**< "XY.3D.RowLine" */
  KX_TYPE_3D_XYZ_SURFACE = 63,     /**< "XYZ.3D.Surface" */
  KX_TYPE_3D_CONTOUR = 64,         /**< "XYZ.3D2_CONTOUR" */
  KX_TYPE_FUNNEL = 65,             /**< "XYZ_FUNNEL" */
  KX_TYPE_GAUGE = 66,              /**< "XYZ_GAUGE" */
  KX_TYPE_H_PARETO = 67,           /**< "XZA_HPareto" */
  KX_TYPE_PARETO = 68,             /**< "XZA_Pareto" */
  KX_TYPE_H_GAUGE = 69,            /**< "XZBA_HGAUGE" */
  KX_TYPE_H_LIPSTICK = 70,         /**< "ZZ_H_LIPSTICK_H" */
  KX_TYPE_LIPSTICK = 71,           /**< "ZZ_H_LIPSTICK_V" */
  KX_TYPE_H_OVERLAPPING_BARS = 72, /**< "ZZ_H_OLBARS_H" */
  KX_TYPE_OVERLAPPING_BARS = 73,   /**< "ZZ_H_OLBARS_V" */
  KX_TYPE_COUNT = 74,
  KX_TYPE_UNKNOWN = 65535
};

/** The longest type name. A buffer for one needs a byte more. */
enum { KX_TYPE_NAME_LENGTH = 16 };

/** The engine that draws a graph. */
enum { KX_ENGINE_2D = 2, KX_ENGINE_3D = 3 };

/** The classes that own attribute codes and objects. */
enum {
  KX_CLASS_COMMON = 0,
  KX_CLASS_2D = 1,
  KX_CLASS_PIE = 2,
  KX_CLASS_3D = 3,
  KX_CLASS_ANNOTATION = 4,
  KX_CLASS_TEXT = 5
};

/** The riser layouts, or sub-types. The last three are for pies. */
enum {
  KX_LAYOUT_ABSOLUTE = 0,
  KX_LAYOUT_STACKED = 1,
  KX_LAYOUT_SIDE_BY_SIDE = 2,
  KX_LAYOUT_PERCENT = 3,
  KX_LAYOUT_PROPORTIONAL = 5,
  KX_LAYOUT_RING = 6,
  KX_LAYOUT_PROPORTIONAL_RING = 7
};

/** The bits of the dual-axis word: the value axes in use besides Y1. */
enum { KX_DUAL_Y2 = 1, KX_DUAL_Y3 = 2, KX_DUAL_Y4 = 4 };

/** The direction in which risers grow. */
enum { KX_HORIZONTAL = 0, KX_VERTICAL = 1 };

/** The info bits of a type. */
enum {
  KX_INFO_FLAT = 0x003,             /**< An ordinary 2D type. */
  KX_INFO_AXES = 0x00C,             /**< A 2D type that plots on axes. */
  KX_INFO_RISERS = 0x010,           /**< Series are bars or areas. */
  KX_INFO_POINTS = 0x020,           /**< Series are lines or points. */
  KX_INFO_RISER_OVERRIDE = 0x040,   /**< A series with a shape of its own is a riser in the legend. */
  KX_INFO_NEEDS_TWO_SERIES = 0x080, /**< Cannot be drawn with one series. */
  KX_INFO_NEEDS_TWO_GROUPS = 0x100  /**< Cannot be drawn with one group. */
};

/** What one value of a data item means. A hinge chart numbers its five values 0 to 4 instead. */
enum {
  KX_VALUE_ABSENT = 0,
  KX_VALUE_TEXT = 1,
  KX_VALUE_PLAIN = 2,
  KX_VALUE_ERROR_HIGH = 3,
  KX_VALUE_ERROR_LOW = 4,
  KX_VALUE_CLOSE = 5,
  KX_VALUE_HIGH = 6,
  KX_VALUE_LOW = 7,
  KX_VALUE_OPEN = 8,
  KX_VALUE_X = 9,
  KX_VALUE_Y = 10,
  KX_VALUE_Z = 11,
  KX_VALUE_FOURTH = 12,
  KX_VALUE_X_LOW = 13,
  KX_VALUE_X_HIGH = 14,
  KX_VALUE_SECOND_Y = 15,
  KX_VALUE_PANE2 = 16,
  KX_VALUE_PANE3 = 17,
  KX_VALUE_PANE4 = 18,
  KX_VALUE_MEDIAN = 19
};

/** Stores the type index, and the terminated type name in a buffer of 17 bytes. Either may be null. */
KX_API void GetGraphType(const Graph* graph, uint16_t* index, char* name);
/** Stores a type index and up to 16 characters of a name, unchecked, and changes nothing else: the graph
 * stays 2D or 3D as its last variant or preset made it, so that an export of a 3D type on a 2D graph
 * answers E00_FATAL_ERROR and one of a 2D type on a 3D graph answers 792. */
KX_API void SetGraphType(Graph* graph, uint16_t index, const char* name);
/** Answers the type index. */
KX_API uint16_t GetGraphTypeIndex(const Graph* graph);
/** Answers the graph's own name field, which has no terminator when the name is 16 characters long. */
KX_API const char* GetGraphTypeName(const Graph* graph);
/** Answers the riser layout, a KX_LAYOUT_ value. */
KX_API uint16_t GetGraphSubType(const Graph* graph);
/** Answers nonzero when each value axis has its own band of the plot. */
KX_API uint16_t IsBipolar(const Graph* graph);
/** Answers the dual-axis word, of KX_DUAL_ bits. */
KX_API uint16_t IsDualYAxes(const Graph* graph);
/** Answers the Y3 and Y4 bits of the dual-axis word. */
KX_API uint16_t IsGraph4Y(const Graph* graph);
/** Answers 1 for the percent layout. */
KX_API uint16_t IsGraphPercent(const Graph* graph);

/** Answers the index of a type name (case counts), or KX_TYPE_UNKNOWN. */
KX_API uint16_t GetGraphTypeIndexFromName(const char* name);
/** Answers the constant name of a type index, or "UnknownGraphType". */
KX_API const char* GetGraphTypeNameFromIndex(int16_t index);

/** Answers the KX_CLASS_ that owns the objects of a layer, or the annotation when one is given. */
KX_API uint16_t GetGraphEngineClass(const Graph* graph, uint16_t layer, const anode* annotation);
/** Answers KX_HORIZONTAL or KX_VERTICAL, by the type name whatever its case. A null graph is vertical. */
KX_API uint16_t GetGraphOrientation(const Graph* graph);
/** Answers 1 when KX_ATTR_ORIENTATION can turn the chart. */
KX_API uint16_t ChartCanChangeOrientation(const Graph* graph);

/** Answers 1 for the area and radar area types. */
KX_API uint16_t Is2DAreaGraph(uint16_t type);
/** Answers 1 for vertical and horizontal bars. */
KX_API uint16_t Is2DBarGraph(uint16_t type);
/** Answers 1 for the bubble types. */
KX_API uint16_t Is2DBubbleGraph(uint16_t type);
/** Answers 1 for the histogram types. */
KX_API uint16_t Is2DHistogram(uint16_t type);
/** Answers 1 for the line types and the line radar. */
KX_API uint16_t Is2DLineGraph(uint16_t type);
/** Answers 1 for the Pareto types. */
KX_API uint16_t Is2DPareto(uint16_t type);
/** Answers 1 for pie, multi-pie and pie-bar. */
KX_API uint16_t Is2DPie(uint16_t type);
/** Answers 1 for the 2D scatter types and the polar chart. */
KX_API uint16_t Is2DScatterGraph(uint16_t type);
/** Answers 1 for the stock and candlestick types. */
KX_API uint16_t Is2DStockGraph(uint16_t type);
/** Answers 1 for the waterfall types. */
KX_API uint16_t Is2DWaterfall(uint16_t type);
/** Answers 1 for the 3D scatter type. */
KX_API uint16_t Is3DScatterGraph(uint16_t type);
/** Answers 1 for the gauge types. */
KX_API uint16_t IsGaugeChart(uint16_t type);
/** Answers 1 for the balanced scorecard. */
KX_API uint16_t IsGraphBalanceScoreCard(uint16_t type);
/** Answers 1 for the centroid chart. */
KX_API uint16_t IsGraphCentroid(uint16_t type);
/** Answers 1 for the upright 2D contour plot and the 3D one. */
KX_API uint16_t IsGraphContour(uint16_t type);
/** Answers 1 for the funnel. */
KX_API uint16_t IsGraphFunnelChart(uint16_t type);
/** Answers 1 for the product position chart. */
KX_API uint16_t IsGraphProductPositionAnalysis(uint16_t type);
/** Answers 1 for the resource return chart. */
KX_API uint16_t IsGraphResourceReturn(uint16_t type);
/** Answers 1 for the spectral map. */
KX_API uint16_t IsGraphSpecMap(uint16_t type);
/** Answers 1 for the time series chart. */
KX_API uint16_t IsGraphTimeSeries(uint16_t type);
/** Answers 1 for the polar chart. */
KX_API uint16_t IsPolarChart(uint16_t type);
/** Answers 1 for the radar types. */
KX_API uint16_t IsRadarChart(uint16_t type);

/** Answers 1 for a 3D chart with a separate solid for each value. */
KX_API uint16_t Is3DColumnChart(const Graph* graph);
/** Answers 1 for an area, bar or line chart. */
KX_API uint16_t IsABLGraph(const Graph* graph);
/** Answers 1 for a chart that can be drawn with the depth effect. */
KX_API uint16_t GraphCanDoFake3D(const Graph* graph);
/** Answers 1 for a Gantt chart. */
KX_API uint16_t IsGanttChart(const Graph* graph);
/** Answers 1 for a gauge. */
KX_API uint16_t IsGaugeGraph(const Graph* graph);
/** Answers 1 for a lipstick chart. */
KX_API uint16_t IsLipStickGraph(const Graph* graph);
/** Answers 1 for a chart of overlapping bars. */
KX_API uint16_t IsOverlappingBarsGraph(const Graph* graph);
/** Answers 1 for a text chart. */
KX_API uint16_t IsGraphATextChart(const Graph* graph);
/** Answers 1 for a graph that matches a 3D preset. */
KX_API uint16_t IsGraph3D(const Graph* graph);
/** Answers 1 for a 3D bar chart whose series are stacked, else 0. */
KX_API uint16_t IsStacked3DGraph(GraphPtr graph);
/** Answers 1 for a graph that matches a pie preset. */
KX_API uint16_t IsGraphPie(const Graph* graph);

/** Answers 1 when the graph has a category axis. */
KX_API uint16_t IsO1AxisUsed(const Graph* graph);
/** Answers 1 when the graph has a second category axis, as 3D charts do. */
KX_API uint16_t IsO2AxisUsed(const Graph* graph);
/** Answers 1 when the graph has a numeric X axis. */
KX_API uint16_t IsXAxisUsed(const Graph* graph);
/** Answers 1 when the graph has a value axis. */
KX_API uint16_t IsY1AxisUsed(const Graph* graph);
/** Answers as IsDualYAxes. */
KX_API uint16_t IsY2AxisUsed(const Graph* graph);
/** Answers as IsGraph4Y. */
KX_API uint16_t IsY3AxisUsed(const Graph* graph);
/** Answers as IsGraph4Y. */
KX_API uint16_t IsY4AxisUsed(const Graph* graph);

/** Answers the first nonzero switch of a series' own data labels, else 0. */
KX_API uint16_t IsAnySeriesDependentDataTextVisible(const Graph* graph);
/** Answers 1 for the titles, the footnote and the text-chart objects, else 0. */
KX_API uint16_t IsObjectATextBox(int16_t objectId);

KX_END_DECLS
