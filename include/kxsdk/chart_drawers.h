/** @file
 * The drawers of the chart families. Each draws one graph's chart in the plot rectangle that the graph layer
 * gives it (virtual units), reading the data through the accessor bound for the graph's type, and answers 0
 * or the first failure. `upright` is 1 for a type's vertical variant and 0 for its horizontal one. */
#pragma once

#include "kxsdk/accessor.h"
#include "kxsdk/axes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/chart_records.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** The plot's edges in virtual units, the last arguments but one of each drawer. */
#define KX_PLOT_RECT int16_t left, int16_t top, int16_t right, int16_t bottom

/* ---- Bar, line and area charts ---- */
/** Draws an area chart of the accessor's data in the plot; `upright` 0 lays it on its side. Answers 0 or a
 * result code, E00_INVALID_NULL_ARG without a graph. */
KX_API KxResult Area2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT, uint16_t upright);
/** Draws a bar chart, as Area2D. */
KX_API KxResult Bars2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT, uint16_t upright);
/** Draws a line chart, as Area2D; lipstick and overlapping-bar charts keep no depth look. */
KX_API KxResult Lines2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT, uint16_t upright);
/** The same charts with the depth look, extruded by the graph's depth shear (none while its depth flag is
 * off): the drawers above hand over to them when the flag is set. */
KX_API KxResult Area3D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT, uint16_t upright);
/** As Area3D, for bars. */
KX_API KxResult Bars3D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT, uint16_t upright);
/** As Area3D, for lines. */
KX_API KxResult Lines3D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT, uint16_t upright);
/** 1 when the accessor is bound for "Area" or "HArea" and every series, hidden ones too, is drawn as an
 * area, so that the groups may spread from end to end of the category axis; else 0. */
KX_API int16_t UseAreaSpacing(DataAccessor* accessor);

/* ---- Pie, polar and radar charts ---- */
/** One pie, or a funnel. */
KX_API KxResult PieDraw(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT);
/** A grid of pies, one for each group. */
KX_API KxResult MPieDraw(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT);
/** A pie with one slice broken out into a bar. */
KX_API KxResult PieBarDraw(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT);
/** Groups 0 and 1 side by side, each a pie or a 100 % bar, joined from the left one's broken-out slice. The
 * host calls it; answers the legend's result. */
KX_API KxResult VantelPieBarDraw(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT);
/** Turns a classic slice-label placement code (0 to 5, or negative) into the matching collision-avoiding code
 * (6 to 8) in place and answers it; codes from 6 on stay. */
KX_API int16_t ConvertOldPieLabelToNew(int16_t* code);
/** Turns a placement code from 6 on into the matching classic code in place; codes below 6 stay. */
KX_API void ConvertNewPieLabelToOld(int16_t* code);
/** 1 for the collision-avoiding placement codes 6, 7 and 8, else 0. */
KX_API uint16_t ValueIsNewEngine(int16_t code);
/** Stores the rules of the collision-avoiding slice-label placement, unchecked. */
KX_API void setPieLabelPlacementRules(GraphPtr graph, int16_t fitFontSteps, int16_t wrapFromStep,
                                      int16_t labelReach, int16_t shrinkPieFirst, int16_t labelSpacing,
                                      int16_t sortSlices, int16_t keepInside);
/** Stores in A and B the two base points of a thin wedge whose tip is (x1, y1) and which reaches 85 percent
 * of the way toward (x2, y2), opening 0.04 radians to either side on the device of `env`; virtual units.
 * A device that maps to nothing gives A = B = (x1, y1). Nothing happens without `env`; a null point is not
 * written. */
KX_API void computeWedge(DrawEnv* env, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t* ax,
                         int16_t* ay, int16_t* bx, int16_t* by);
/** In the circle of `plot`. */
KX_API KxResult Polar2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Box* plot);
/** In the circle of `plot`; `filled` 1 draws the radar's areas. */
KX_API KxResult Radar2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Box* plot, uint16_t filled);
/** Draws a user line of a radar or polar chart at `value` on `valueAxis` (its decimal logarithm on a
 * logarithmic axis): a circle, or with `polygon` the radar's polygon. Nothing when the value lies off the
 * axis. `unused` is 0. */
KX_API KxResult DoUserLineRadial(DataAccessor* accessor, DrawEnv* env, GraphPtr graph, AxisRecord* valueAxis,
                                 int16_t unused, uint16_t polygon, double value, LineInst* line,
                                 uint16_t objectId);
/** Checks whether neighbouring category labels of a radar chart overlap round its circle; when they do, the
 * category axis shows every second label from the second category on. Answers 0, or E00_MEM_ERROR. */
KX_API uint16_t CheckOrdAxisAngular(DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                                    AxisRecord* categoryAxis, AxisRecord* valueAxis, uint32_t unused);

/** Draws a radar chart's spokes, one for each category, and its category labels round the rim; `which` goes
 * to the label builder (0 for the groups). `valueAxis` is not read. */
KX_API KxResult DoOrdAxisAngular(DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                                 AxisRecord* categoryAxis, AxisRecord* valueAxis, uint32_t which);
/** Draws a polar chart's angle axis: its major and minor spokes and its tick labels round the rim. */
KX_API KxResult DoNumAxisAngular(DataAccessor* accessor, DrawEnv* env, GraphPtr graph, AxisRecord* axis,
                                 AxisDataRecord* data);
/** Draws the radial axis of a radar or polar chart: `parts` 2 its rings (polygons with `polygon`), 1 its
 * ticks, labels and line, 3 both; `secondAxis` 1 along the second spoke. The three unused words are not
 * read. Answers the result of the last part drawn. */
KX_API KxResult DoNumAxisRadial(DataAccessor* accessor, DrawEnv* env, GraphPtr graph, AxisRecord* axis,
                                AxisDataRecord* data, int16_t unused1, int16_t unused2, int16_t unused3,
                                int16_t secondAxis, uint16_t parts, int16_t polygon);
/** Where an item of a radar chart lies, half a spoke past its own; answers 1 when it exists on the scale. */
KX_API int16_t RADAR_GetQDRPos(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                               int16_t* x, int16_t* y);
/** Where an item of a polar chart lies; answers 1 when its angle and radius exist and lie on their axes. */
KX_API int16_t POLAR_GetQDRPos(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                               int16_t* x, int16_t* y);
/** The position procedure of a radar chart's axis spaces: where `x` on the category axis (group g's spoke at
 * g + 0.5) and `y` on the value axis (its decimal logarithm on a logarithmic axis) lie. Answers 1 with the
 * point, else 0 and (0, 0). */
KX_API uint16_t RADAR_AxesWhere(AxisSpace* space, double x, double y, int16_t* px, int16_t* py);
/** The same for a polar chart: `angle` on the angle axis, which runs once round the circle, `radius` on the
 * value axis. */
KX_API uint16_t POLAR_AxesWhere(AxisSpace* space, double angle, double radius, int16_t* px, int16_t* py);
/** An item of a radar chart in axis values: x is group + 1, y its value (a running sum when stacked).
 * Answers nonzero when it exists on the scale; x and y are 0 otherwise. */
KX_API int16_t RADAR_GetQDRValue(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                 double* x, double* y);
/** An item of a stacked radar chart while its trend lines are drawn: x is group + 1, y the running sum that
 * the pass stored for the group (0 when none is). Answers 1. */
KX_API int16_t RADAR_GetStackQDRValue(DataAccessor* accessor, AxisSpace* space, uint16_t series,
                                      uint16_t group, double* x, double* y);
/** An item of a polar chart in axis values: x its angle, y its radius. Answers 1 when both exist. */
KX_API int16_t POLAR_GetQDRValue(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                 double* x, double* y);
/** Where the data label of an item of a radar chart goes: a box of half the marker size round the point on
 * its spoke and, given a buffer of KX_TEXT_SIZE bytes, the formatted value. Answers nonzero when the item
 * exists on the scale. `formatCode` and `unused` are not read. */
KX_API int16_t RADAR_GetDTXTPos(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                uint16_t group, uint16_t formatCode, Box* box, char* text, uint16_t flags,
                                uint16_t unused);
/** The same for the current item of a polar chart: the text is "(angle, radius)", or with flag 2 and a host
 * format code on the angle axis the host's text of the angle alone. Answers 1 when both values exist and lie
 * on their axes. */
KX_API int16_t POLAR_GetDTXTPos(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                uint16_t group, uint16_t formatCode, Box* box, char* text, uint16_t flags,
                                uint16_t unused);

/* ---- Specialised 2D charts ---- */
/** Draws a box plot, as Area2D. */
KX_API KxResult BoxPlot(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT, uint16_t upright);
/** The box-and-whisker shape of each group from series 0 to 4 (lower end, lower hinge, median, upper hinge,
 * upper end) in the graph's hinge style; `upright` 0 lays the shapes on their side. `seriesCount` is not
 * read. */
KX_API KxResult Hinges2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT,
                         int16_t seriesCount, uint16_t upright);
/** The statistics of a box plot as a table. */
KX_API KxResult BoxPlotTC(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Box* plot, uint16_t upright);
/** Draws a bubble chart, as Area2D. The sideways bubble chart (`upright` 0, the type KX_TYPE_H_BUBBLE) is
 * not drawn: it answers E00_NOT_IMPLEMENTED at once and the error callback hears EAC_NOTIMPLEMENTED. */
KX_API KxResult Bubble2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT,
                         uint16_t upright);
/** Draws a histogram: every value sorted into equal bins along the numeric X axis, the counts as bars. */
KX_API KxResult Histogram(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT,
                          uint16_t upright);
/** Draws a scatter chart, as Area2D. */
KX_API KxResult Scatter2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT,
                          uint16_t upright);
/** Draws a grid of small bar charts, one for each visible series, each titled with its name; `upright` is not
 * read. */
KX_API KxResult MultiBars2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT,
                            uint16_t upright);
/** Draws a waterfall chart, as Area2D. */
KX_API KxResult WaterFall2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT,
                            uint16_t upright);
/** Draws the gauges, one for each group, in the plot. */
KX_API KxResult GaugeChart(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT,
                           uint16_t upright);
/** The needles of a shaded dial about `centre` for the absolute group, reaching 90 - `rimPercent` percent of
 * the radii; with `shadowPass` 1 only the drop shadows. Answers the code of the last call it made. */
KX_API KxResult DrawGaugeNeedles(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Point16 centre,
                                 int16_t group, int16_t radiusX, int16_t radiusY, int16_t rimPercent,
                                 uint16_t shadowPass);
/** Draws a Pareto chart: the groups by their totals, largest first, as bars, and the running share of the
 * grand total as a line on the second value axis when that axis is on. */
KX_API KxResult Pareto(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT, uint16_t upright);
/** Recomputes each waterfall group's sum of magnitudes and whether it holds a negative value, for the groups
 * of the accessor in data order. Answers 0. */
KX_API KxResult SetWaterFallGroupInfo(GraphPtr graph, DataAccessor* accessor);
/** Draws a Gantt chart of the accessor's data in the plot, always sideways. */
KX_API KxResult Gantt2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT);
/* Position callbacks of the Gantt chart; `series` and `group` are visible indexes. */
/** The item's value at the space's trend value index as y, its task number (group + 1) as x; 1 when the
 * value exists, else 0 with both 0. */
KX_API int16_t GANTT_GetQDRValue(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                 double* x, double* y);
/** The value at the trend value index up the space's plot and the bar's centre across it. */
KX_API int16_t GANTT_GetQDRPos(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                               int16_t* x, int16_t* y);
/** The label box over the bar from start to start + duration and, given a buffer of KX_TEXT_SIZE bytes, the
 * duration in the data-label format. 1 when both values exist, both ends lie on the scale and the label
 * mode is 1; else 0 with `box` untouched. `formatCode`, `flags` and `slot` are not read. */
KX_API int16_t GANTT_GetDTXTPos(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                uint16_t group, uint16_t formatCode, Box* box, char* text, uint16_t flags,
                                uint16_t slot);
/** Open, high, low and close. */
KX_API KxResult StockMkt(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT);
/** Candlesticks. */
KX_API KxResult JapaneseStockMkt(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT);
/** Where the stock item (series, group) stands for series lines: at its group, at the value that
 * KX_ATTR_STOCK_LINE_VALUE names, mapped linearly onto the pane of `space` without a range test (its
 * decimal logarithm on a logarithmic axis). Answers 1 with x and y written, or 0 when the value is missing
 * (or not above 0 on a logarithmic axis). */
KX_API int16_t GetQDRPosStoc(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                             int16_t* x, int16_t* y);
/** Where the data label of the stock item (series, group) goes: its box in virtual units and, given a buffer
 * of KX_TEXT_SIZE bytes, the formatted value that KX_ATTR_STOCK_LABEL_VALUE names. Answers 1 when the label
 * is to be drawn, 0 when its values are missing or off the scale. `formatCode`, `locationFlags` and `slot`
 * are not read. */
KX_API int16_t STOC_GetDTXTPos(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                               uint16_t group, uint16_t formatCode, Box* box, char* text,
                               uint16_t locationFlags, uint16_t slot);
/** The stock item (series, group) as axis values: x is the group plus 1, y the value that
 * KX_ATTR_STOCK_LINE_VALUE names (0 when missing). Answers 1 when that value is present, else 0. */
KX_API int16_t STOC_GetQDRValue(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                double* x, double* y);
/** Checks every stock item whose high and low are present: answers 1 for the first item whose low lies
 * above its high, 2 for an open outside low to high, 3 for such a close (a tolerance of 1e-14), 0 when all
 * are in order, or the code of binding the graph's data. */
KX_API KxResult CheckStockMktData(GraphPtr graph);
/* Position callbacks of the scatter, bubble and box-plot charts, which their drawers hand to the shared
 * passes. `series` and `group` are visible indexes. A "Norm" callback places the item's X value (or category
 * position) into `first` and its Y value into `second`, from the plot's corner; "Vert" and "Horz" answer the
 * point of the upright and the sideways chart in virtual units. Each answers 1 when the item's values exist
 * and lie on the scale, else 0. On a logarithmic axis a value of 0 or less counts as missing. */
/** The point of the item from the plot's corner, as described above. */
KX_API int16_t SCAT_GetQDRPosNorm(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                  int16_t* first, int16_t* second);
/** The point of the item on the upright chart. */
KX_API int16_t SCAT_GetQDRPosVert(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                  int16_t* x, int16_t* y);
/** The point of the item on the sideways chart. */
KX_API int16_t SCAT_GetQDRPosHorz(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                  int16_t* x, int16_t* y);
/** The raw X and Y of the item; 1 when both exist, else 0 with both 0. */
KX_API int16_t SCAT_GetQDRValueVert(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                    double* x, double* y);
/** Places the item as SCAT_GetQDRPosNorm and, given a buffer of KX_TEXT_SIZE bytes, writes its label: "(X,
 * Y)" in the formats of the two axes, or X alone by the host's callback for `flags` bit 2 and a host format
 * code on X. `formatCode` is not read. */
KX_API int16_t SCAT_GetDTXTPosNorm(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                   uint16_t group, uint16_t formatCode, int16_t* first, int16_t* second,
                                   char* text, uint16_t flags);
/** As SCAT_GetDTXTPosNorm, with the label's anchor box about the point; `slot` is not read. */
KX_API int16_t SCAT_GetDTXTPosVert(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                   uint16_t group, uint16_t formatCode, Box* box, char* text, uint16_t flags,
                                   uint16_t slot);
/** As SCAT_GetDTXTPosVert, on the sideways chart. */
KX_API int16_t SCAT_GetDTXTPosHorz(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                   uint16_t group, uint16_t formatCode, Box* box, char* text, uint16_t flags,
                                   uint16_t slot);
/** As SCAT_GetQDRPosNorm, for a bubble. */
KX_API int16_t BUBBLE_GetQDRPosNorm(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                    int16_t* first, int16_t* second);
/** As SCAT_GetQDRPosVert, for a bubble. */
KX_API int16_t BUBBLE_GetQDRPosVert(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                    int16_t* x, int16_t* y);
/** As SCAT_GetQDRPosHorz, for a bubble. */
KX_API int16_t BUBBLE_GetQDRPosHorz(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                    int16_t* x, int16_t* y);
/** As SCAT_GetQDRValueVert, for a bubble. */
KX_API int16_t BUBBLE_GetQDRValueVert(DataAccessor* accessor, AxisSpace* space, uint16_t series,
                                      uint16_t group, double* x, double* y);
/** Needs X, Y and size; the label shows X for `flags` bit 1, Y for 64 and the size for 16, in brackets when
 * more than one. */
KX_API int16_t BUBBLE_GetDTXTPosNorm(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                     uint16_t group, uint16_t formatCode, int16_t* first, int16_t* second,
                                     char* text, uint16_t flags);
/** The anchor is the bubble's box. */
KX_API int16_t BUBBLE_GetDTXTPosVert(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                     uint16_t group, uint16_t formatCode, Box* box, char* text,
                                     uint16_t flags, uint16_t slot);
/** As BUBBLE_GetDTXTPosVert, on the sideways chart. */
KX_API int16_t BUBBLE_GetDTXTPosHorz(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                     uint16_t group, uint16_t formatCode, Box* box, char* text,
                                     uint16_t flags, uint16_t slot);
/** A box-plot item: value 0 on the value axis, its category position across; the label is the value in
 * `formatCode`. */
KX_API int16_t BOXP_GetDTXTPosNorm(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                   uint16_t group, uint16_t formatCode, int16_t* first, int16_t* second,
                                   char* text, uint16_t flags);
/** As BOXP_GetDTXTPosNorm, with the label's anchor box about the point on the upright chart. */
KX_API int16_t BOXP_GetDTXTPosVert(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                   uint16_t group, uint16_t formatCode, Box* box, char* text, uint16_t flags,
                                   uint16_t slot);
/** As BOXP_GetDTXTPosVert, on the sideways chart. */
KX_API int16_t BOXP_GetDTXTPosHorz(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                   uint16_t group, uint16_t formatCode, Box* box, char* text, uint16_t flags,
                                   uint16_t slot);

/** A spectral map of cells. */
KX_API KxResult SpecMap2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT);
/** The cell of (series, group) in the space's plot and, given a buffer of KX_TEXT_SIZE bytes, its value in
 * the data-label format. 1 when the value exists, else 0 with `box` untouched. */
KX_API int16_t GetDTXTPosSpec(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                              uint16_t group, uint16_t formatCode, Box* box, char* text, uint16_t flags,
                              uint16_t slot);
/** In the frame box `frame`. */
KX_API KxResult DrawTableChart(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Box* frame);
/** The stored size of a table's column (column 0 or more: the header column at 0) or, with a negative
 * column, of its row (0 the header row, s the row of series s - 1). E00_RANGE_ERROR for a column beyond the
 * stored sizes, a row below 0 or a row whose series has no look record yet. */
KX_API KxResult GetTableChartCellDimensions(GraphPtr graph, int16_t row, int16_t column, int16_t* size);
/** Sets the stored size of a column or a row, addressed as GetTableChartCellDimensions is. */
KX_API KxResult SetTableChartCellDimensions(GraphPtr graph, int16_t row, int16_t column, int16_t size);
/** Copies the sixteen border switches of the table into the host's record, or back. */
KX_API void GetTCBorders(GraphPtr graph, TableBorders* record);
/** Copies the sixteen border switches of the record into the table. */
KX_API void SetTCBorders(GraphPtr graph, const TableBorders* record);
/** 1 when the table has a stripe of this number. */
KX_API uint16_t IsStripeLegal(GraphPtr graph, int16_t index);

/* The parts of a table drawn by DrawTCVarObjects, indexes of TCVarParams::ids. The table chart numbers them
 * from KX_OBJ_TABLE_COLUMN_RULE on in this order. */
enum {
  KX_TABLE_PART_COLUMN_RULES,       /**< Inner column boundaries and column separators. */
  KX_TABLE_PART_GROUP_ROW_BACK,     /**< Background of the group-label row. */
  KX_TABLE_PART_MARKER,             /**< Marker squares of label cells. */
  KX_TABLE_PART_CELL_BACK,          /**< Cell backgrounds. */
  KX_TABLE_PART_DATA_TEXT,          /**< Texts of the data cells. */
  KX_TABLE_PART_GROUP_TEXT,         /**< Texts of the group-label cells. */
  KX_TABLE_PART_SERIES_TEXT,        /**< Texts of the series-label cells. */
  KX_TABLE_PART_CORNER_TEXT,        /**< Text of the corner. */
  KX_TABLE_PART_ROW_RULES,          /**< Inner row boundaries and row separators. */
  KX_TABLE_PART_SERIES_COLUMN_BACK, /**< Background of the series-label column. */
  KX_TABLE_PART_CORNER_BACK,        /**< Background of the corner. */
  KX_TABLE_PART_COUNT
};

/** How DrawTCVarObjects draws the graph's data as a table: row 0 holds the group labels, column 0 the series
 * labels, (0, 0) is the corner and (s, g) with s, g from 1 the value of series s - 1 in group g - 1.
 * DrawTableChart fills it with the table chart's own values: frame fit on, the table look's frame margins,
 * the ids 352 to 362, the frame rectangle as object 2 in area slot 3 and line slot 21, the header area slots
 * 5, 6 and 7, Look fonts 10, 3 and 2 for the corner, series and group labels, the fonts of the per-series
 * look records for the stripes and the table look's cell, marker and marker-label margins. The stripe fills
 * and the marker looks are always the graph's per-series areas and lines. Every pointer must be set. */
typedef struct TCVarParams {
  int16_t frameChanged;  /**< Out: 1 when the table moved its frame. */
  Box newFrame;          /**< Out: the new outer frame when `frameChanged` is set. */
  int16_t useFrameFit;   /**< Nonzero: constrain the frame by `frameFit` and draw the frame rectangle. */
  MarginRecord frameFit; /**< Inner margins of the table in its frame. */
  uint16_t ids[KX_TABLE_PART_COUNT]; /**< Object id of each part, by KX_TABLE_PART_*. */
  uint16_t frameObject;              /**< Object id of the frame rectangle. */
  uint16_t frameAreaSlot;            /**< Look area slot of the frame. */
  uint16_t frameLineSlot;            /**< Look line slot of the frame. */
  int16_t markerStep;                /**< A series' marker looks are entry series * (markerStep + 1). */
  uint16_t seriesColumnAreaSlot;     /**< Look area slot of the series-label column. */
  uint16_t groupRowAreaSlot;         /**< Look area slot of the group-label row. */
  uint16_t cornerAreaSlot;           /**< Look area slot of the corner. */
  FontInst* cornerFont;              /**< Its spare word `sizeLimit` keeps the header row's height. */
  FontInst* seriesLabelFont;         /**< Font of the series-label cells. */
  FontInst* groupLabelFont;          /**< Font of the group-label cells. */
  FontInst** stripeFonts;  /**< Font of a data cell of stripe i: the table look's stripe count entries. */
  MarginRecord* cornerFit; /**< Margins of the corner cell. */
  MarginRecord* seriesLabelFit; /**< Margins of a series-label cell. */
  MarginRecord* groupLabelFit;  /**< Margins of a group-label cell. */
  MarginRecord** stripeFits;    /**< Margins of a data cell of stripe i, as many entries as `stripeFonts`. */
  MarginRecord* markerLabelFitPtr; /**< Margins of a label cell that shows a marker. */
  MarginRecord* markerFitPtr;      /**< Box of the marker in its cell. */
  int16_t anchorLeft;              /**< Nonzero: the header column ends at x = `anchorLeftX`. */
  int16_t anchorLeftX;             /**< Where the header column ends when `anchorLeft` is set. */
  int16_t anchorTop;               /**< Nonzero: the header row stands above y = `anchorTopY`. */
  int16_t anchorTopY;              /**< Where the header row stands when `anchorTop` is set. */
} TCVarParams;

/** Draws the graph's data, as the accessor gives it, as a table in `frame`; `frame` itself is not changed
 * (the moved frame is in `params`). Answers 0 at once without series or groups, E00_INVALID_NULL_ARG for a
 * null argument or pointer of the block, else the first failure. */
KX_API KxResult DrawTCVarObjects(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, Box* frame,
                                 TCVarParams* params);
/** Sizes the table's rows and columns in `box`, moving its bottom and right (or, anchored, its top and left)
 * when the texts need it, and sets `changed` then. The new arrays hold the n + 1 row heights and m + 1
 * column widths (n series, m groups); release them with _xFreePtr. Stores the sizes in the graph as the
 * stored sizes, unless they were taken from there, and switches the cell margins to autofit when the table
 * cannot grow inside the virtual square. Answers 0, E00_MEM_ERROR or E00_INVALID_NULL_ARG. */
KX_API KxResult AllocFrameSpace(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, TCVarParams* params,
                                Box* box, int16_t* changed, double** rowSizes, double** columnSizes);
/** Shares `length` among `count` entries by their weights, none below its minimum, into `sizes`. Answers the
 * shortfall: what the minimums need beyond the length, or, negative, the room left over that no weight takes
 * (0 when it is shared). An entry whose minimum exceeds its share keeps its minimum and its weight becomes 0.
 * A null array or a count below 1 counts as no entries: nothing is written. */
KX_API int16_t AllocUniSpace(double length, int16_t count, double* weights, const double* minimums,
                             double* sizes);
/** Where entry `index` of the sizes starts and ends: the sums of sizes 0 to index - 1 and 0 to index, rounded
 * half away from zero. A negative index or a null pointer writes nothing. */
KX_API void CalcOff(int16_t index, int16_t* start, int16_t* end, const double* sizes);
/** Sets entries 1 to count - 1 to their largest value (0 when all are negative); entry 0 keeps its value. */
KX_API void ForceUniform(int16_t count, double* sizes);
/** The size that cell (row, column) asks for: measured in its font when its margins do not autofit and the
 * device measures text, else estimated from the text's length; both widened by its margins, and all four
 * 0 when the cell has no text. E00_INVALID_NULL_ARG, or E00_RANGE_ERROR for a cell outside the table, with
 * nothing written. */
KX_API KxResult GetSizeData(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, const TCVarParams* params,
                            int16_t row, int16_t column, int16_t* measuredWidth, int16_t* measuredHeight,
                            int16_t* estimatedWidth, int16_t* estimatedHeight);
/** The font and margins of cell (row, column); answers the cell's stripe, or -1 for a label cell without
 * stripe looks. -1 with nothing written for a null argument or pointer of the block, or a negative row or
 * column. */
KX_API int16_t GetTableCellFont(GraphPtr graph, const TCVarParams* params, int16_t row, int16_t column,
                                FontInst** font, MarginRecord** fit);
/** The text of cell (row, column) into a buffer of KX_TEXT_SIZE bytes and the id of its part from `ids`
 * (KX_TABLE_PART_COUNT entries): summary item 3 in the corner, group and series labels in the headers, the
 * value as text in a data cell. Answers 1 when the cell has text; 0 with nothing written for a null argument
 * or a cell outside the table. `unused1` and `unused2` are not written. */
KX_API int16_t GetTableCellData(DataAccessor* accessor, const uint16_t* ids, int16_t row, int16_t column,
                                char* text, void* unused1, void* unused2, uint16_t* objectId, uint32_t lcid);
/** The stripe of data row `row` and data column `column` (both from 0): (row / width) mod count along rows,
 * (column / width) mod count along columns, 0 without stripes; a width or count below 1 counts as 1. -1 for a
 * null graph or a negative row or column. */
KX_API int16_t GetStripeNumber(GraphPtr graph, int16_t row, int16_t column);
/** 1 when cell (row, column) shows a marker: a series-label cell while series-label markers are on, or a
 * group-label cell while group-label markers are on; else 0. */
KX_API uint16_t IsMarkerCell(GraphPtr graph, int16_t row, int16_t column);
/** On a device that measures text, sets the font of every autofit cell to the largest size at which each of
 * its texts fits its cell (the `rowSizes` and `columnSizes` of AllocFrameSpace) less its margins. Answers 0,
 * or E00_INVALID_NULL_ARG. */
KX_API KxResult SetAutoTableFonts(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, TCVarParams* params,
                                  const double* rowSizes, const double* columnSizes);
/** Draws the line, with series and group -3, when `on` is nonzero; answers 0 without drawing when it is 0. */
KX_API KxResult DrawLineControl(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2,
                                int16_t y2, uint16_t objectId, const void* extra, uint16_t extraSize,
                                int16_t on);
/** Copies the sixteen border switches of the table into the host's record (`direction` nonzero) or from it
 * (0). Nothing happens for a null argument. */
KX_API void MoveTCBorders(GraphPtr graph, TableBorders* record, int16_t direction);
/** Copies one 16-bit switch: from the record's word into the look's (`direction` 0) or back (any other). */
KX_API void MoveBOOLEAN16ean(int16_t* lookWord, uint16_t* recordWord, int16_t direction);

/* ---- Contour charts ---- */
/** A 2D contour chart of ten bands between the limits found for the graph, in the plot rectangle; the host
 * binds the accessor and finds the limits first. Answers 0 without series or groups. */
KX_API KxResult Contour2DChart(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, KX_PLOT_RECT);
/** The cell of a 3D contour chart whose first corner is (series, group). Answers 0. */
KX_API KxResult ContourRiser(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, uint16_t series,
                             int16_t group);
/** Fills the graph's contour level table with n + 1 levels, from minimum to maximum exactly, with n held to
 * 1 to 10. Answers that n. */
KX_API int16_t InitSurface(GraphPtr graph, double minimum, double maximum, int16_t n);

/* ---- True 3D charts ---- */
/** The two words are 1 as a rule. */
KX_API KxResult Draw3DGraph(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, uint16_t first,
                            uint16_t second);
/** The interactive view actions of Customize3DView. A turn is by half the amount in degrees; a move by 16
 * units of the amount (32 in depth); a cube resize by 16 and a wall resize by 8; a pan by 8 virtual units.
 * The turns and moves go along the model's axes or the view's, as the last of the two axis actions chose (the
 * model's at first). */
enum {
  KX_VIEW3D_TURN_X_BACK = 0, /**< Turns about x by minus half the amount. */
  KX_VIEW3D_TURN_Y_BACK =
      1, /**< Turns about y: by minus half the amount on the model's axis, plus on the view's. */
  KX_VIEW3D_TURN_Z_BACK = 2,     /**< Turns about z by minus half the amount. */
  KX_VIEW3D_TURN_X = 3,          /**< Turns about x by half the amount. */
  KX_VIEW3D_TURN_Y = 4,          /**< Turns about y the other way from KX_VIEW3D_TURN_Y_BACK. */
  KX_VIEW3D_TURN_Z = 5,          /**< Turns about z by half the amount. */
  KX_VIEW3D_MOVE_X_BACK = 6,     /**< Moves towards lower x. */
  KX_VIEW3D_MOVE_Y_BACK = 7,     /**< Moves towards lower y. */
  KX_VIEW3D_MOVE_Z_BACK = 8,     /**< Moves towards lower z. */
  KX_VIEW3D_MOVE_X = 9,          /**< Moves towards higher x. */
  KX_VIEW3D_MOVE_Y = 10,         /**< Moves towards higher y. */
  KX_VIEW3D_MOVE_Z = 11,         /**< Moves towards higher z. */
  KX_VIEW3D_CUBE_X_SHORTER = 12, /**< Shortens the cube along x; 13 and 14 along y and z. */
  KX_VIEW3D_CUBE_X_LONGER = 15,  /**< Lengthens the cube along x; 16 and 17 along y and z. */
  KX_VIEW3D_WALL_X_THINNER = 18, /**< Thins the left wall; 19 and 20 the floor and the back wall. */
  KX_VIEW3D_WALL_X_THICKER = 21, /**< Thickens the left wall; 22 and 23 the floor and the back wall. */
  KX_VIEW3D_PAN_LEFT = 24,       /**< Moves the picture left on the page. */
  KX_VIEW3D_PAN_DOWN = 25,       /**< Moves the picture down on the page. */
  KX_VIEW3D_MODEL_AXES = 26,  /**< Turns and moves go along the model's axes from now on, for all graphs. */
  KX_VIEW3D_PAN_RIGHT = 27,   /**< Moves the picture right on the page. */
  KX_VIEW3D_PAN_UP = 28,      /**< Moves the picture up on the page. */
  KX_VIEW3D_VIEW_AXES = 29,   /**< Turns and moves go along the view's axes from now on, for all graphs. */
  KX_VIEW3D_ZOOM_IN = 30,     /**< Scales the picture by 1 + 0.008 of the amount. */
  KX_VIEW3D_EYE_FARTHER = 31, /**< Takes the eye 1 + 0.04 of the amount as far, up to 65535 units. */
  KX_VIEW3D_UNCHANGED = 32,   /**< Changes nothing. */
  KX_VIEW3D_ZOOM_OUT = 33,    /**< Scales the picture by 1 / (1 + 0.008 of the amount). */
  KX_VIEW3D_EYE_NEARER = 34,  /**< Brings the eye 1 + 0.04 of the amount nearer, down to 23169 units. */
  KX_VIEW3D_RESET_TURNS = 35  /**< Takes the turns and scales out of the view and keeps its place. */
};
/** Applies one of the interactive view actions (KX_VIEW3D_...) by `amount`, which like the action is read as
 * a signed 16-bit value. A step that would take a corner of the cube outside the range of the 3D arithmetic
 * is undone. Answers 0. */
KX_API KxResult Customize3DView(GraphPtr graph, uint16_t action, uint16_t amount);
/** Stores the bounds of the cube's projected wireframe in virtual units and answers 1. */
KX_API uint16_t GetWireFrameBounds(GraphPtr graph, Rect* bounds);
/** Projects the wireframe and stores three corners of its base in virtual units: the far end of the series
 * direction, the corner the directions share, and the far end of the group direction. Answers 1. */
KX_API uint16_t GetWireFrameLabelInfo(GraphPtr graph, Point* seriesEnd, Point* common, Point* groupEnd);

#undef KX_PLOT_RECT

KX_END_DECLS
