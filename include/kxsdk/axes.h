/** @file
 * Scales and axes: scaling a range, mapping values to distances along an axis, placing categories and
 * stacks, the label lists of an axis, and drawing parts of an axis on a device. */
#pragma once

#include "kxsdk/accessor.h"
#include "kxsdk/base.h"
#include "kxsdk/format.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** An axis's look and scale inside a graph. */
KX_OPAQUE(AxisRecord);
/** A drawer's working copy of one value axis and the category axis beside it. */
KX_OPAQUE(AxisSpace);
/** The slot geometry of groups and risers along a category axis. */
KX_OPAQUE(OrdSpacingRecord);

/** What DetermineScale is given and what it answers. */
typedef struct DetermineScaleRec {
  /** The least value of the data. */
  double dataMin;
  /** The greatest value of the data. */
  double dataMax;
  uint16_t logScale;   /**< Nonzero: base 10; the answers are then decade exponents. */
  uint16_t stepsGiven; /**< Nonzero: stepCount is the number of ticks wanted between the ends. */
  /** The ticks wanted between the ends, when `stepsGiven`. */
  uint16_t stepCount;
  uint16_t scaleMode;     /**< 0 automatic, 1 both limits given, 2 minimum given, 3 maximum given. */
  uint16_t interiorTicks; /**< Answer: ticks strictly between the two ends. */
  double scaleMin;        /**< Answer. */
  double scaleMax;        /**< Answer. */
} DetermineScaleRec;

/** Chooses the scale that an automatic, linear or logarithmic axis gives a data range. Answers 0, or
 * E2D_NEGLOG or E2D_ZEROLOG for a logarithmic range that reaches 0 or below (the scale is then 1 to 10), or
 * E00_INVALID_NULL_ARG. */
KX_API KxResult DetermineScale(DetermineScaleRec* rec);

/** Gives the scale that axis `axis` (0 Y1, 1 Y2, 2 X, 3 auxiliary, 4 Y3, 5 Y4; any other value Y1) would
 * have from the graph's current limits, as powers of ten on a logarithmic axis. The limits are the ones that
 * the last layout or drawing found in the data: before either, the axis has none and answers the scale of an
 * axis without data. After a change of type the call finds them in the data again for the new type, as the
 * next layout or drawing will (asking the callbacks of a graph that pulls its data), and the graph keeps
 * them. The axis is scaled by the rule that the drawer of the graph's type as it is now reads
 * (a horizontal chart's value axis takes coarser steps than an upright one's, a percent axis stays within
 * -100% and 100%, a stock chart's axes take coarse steps), with the scale settings as they are now: nothing
 * kept from an earlier drawing decides the answer, so that after a change of type, a layout or a drawing the
 * answer is the scale whose labels the next drawing shows. Nothing else of the graph is changed. Any out
 * pointer may be null. Answers as DetermineScale. */
KX_API KxResult GetAxisScaleMinMax(GraphPtr graph, int32_t axis, double* minimum, double* maximum,
                                   uint16_t* interiorTicks);

/* The value-to-coordinate procedures. Each maps `value` to a distance from the axis start, with `start` at
 * 0 and `end` at `length`; a coordinate is truncated toward zero and its low 16 bits are kept. Each answers
 * 0 when the value is placed, 1 when it lies beyond the start and 2 when it lies beyond the end. */

/** Ascending automatic axis. Beyond the end (by more than 1e-10) it answers 2 and leaves the coordinate. */
KX_API int16_t NumAxisPosAutoAsc(double value, double start, double end, double length, int16_t* position);
/** Descending automatic axis; never reports. */
KX_API int16_t NumAxisPosAutoDes(double value, double start, double end, double length, int16_t* position);
/** Manual axes: off-scale values go to the nearer end and are reported. */
KX_API int16_t NumAxisPosManAsc(double value, double start, double end, double length, int16_t* position);
/** As NumAxisPosManAsc, on a descending axis. */
KX_API int16_t NumAxisPosManDes(double value, double start, double end, double length, int16_t* position);
/** Manual axes that pin off-scale values to the ends without reporting them. */
KX_API int16_t NumAxisPosManOSAsc(double value, double start, double end, double length, int16_t* position);
/** As NumAxisPosManOSAsc, on a descending axis. */
KX_API int16_t NumAxisPosManOSDes(double value, double start, double end, double length, int16_t* position);
/** Manual axes that place every value, clipped to -32766..32766. */
KX_API int16_t NumAxisPosManCSAsc(double value, double start, double end, double length, int16_t* position);
/** As NumAxisPosManCSAsc, on a descending axis. */
KX_API int16_t NumAxisPosManCSDes(double value, double start, double end, double length, int16_t* position);
/** Cyclic axes: values wrap around the span; one before the start maps below 0. */
KX_API int16_t NumAxisPosCyclicAsc(double value, double start, double end, double length, int16_t* position);
/** As NumAxisPosCyclicAsc, on a descending axis. */
KX_API int16_t NumAxisPosCyclicDes(double value, double start, double end, double length, int16_t* position);
/** Either direction, no range test; always 0. */
KX_API int16_t NumWhere(double value, double start, double end, double length, int16_t* position);
/** Either direction, exact range test without tolerance. */
KX_API int16_t NumWhereBounds(double value, double start, double end, double length, int16_t* position);

/** Scales a category axis of `groups` groups. Spacing modes 0 and 2 centre the groups in slots, any other
 * spreads them from end to end; reverse 1 puts the last group at the start. Answers 0, or
 * E00_INVALID_NULL_ARG. */
KX_API KxResult InitOrdAxis(AxisRecord* axis, int16_t spacingMode, int16_t groups, int32_t reverse);

/** Fills the slot geometry of bars: `series` series in each of `groups` groups along `length` virtual units,
 * from the graph's riser layout, gap and overlap. */
KX_API void SetOrdSpacing(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, OrdSpacingRecord* spacing,
                          int16_t series, int16_t groups, int16_t length, int32_t reverse);
/** Fills the geometry of `points` points spread from end to end (counts below 2 count as 2). Answers 1. */
KX_API int16_t SetAreaOrdSpacing(GraphPtr graph, OrdSpacingRecord* spacing, int16_t series, int16_t points,
                                 int16_t unused, int16_t length, int32_t reverse);
/** Fills the geometry of markers side by side, `spread` percent of a series slot apart. */
KX_API void SetMarkerOrdSpacing(GraphPtr graph, OrdSpacingRecord* spacing, int16_t series, int16_t groups,
                                int16_t spread, int16_t length, int32_t reverse);

/** The centre of series `series` in group `group` (series -1: of the group). */
KX_API void NumWhereOrd(const OrdSpacingRecord* spacing, int16_t series, int16_t group, int16_t* position);
/** As NumWhereOrd, for overlapping bars: a group's centre (series -1) is that of its first bar. */
KX_API void NumWhereOrdOverlappingBar(const OrdSpacingRecord* spacing, int16_t series, int16_t group,
                                      int16_t* position);
/** Both edges of a bar; `secondStack` nonzero moves it one bar width on. */
KX_API void NumWhereOrdBar(const OrdSpacingRecord* spacing, int16_t series, int16_t group,
                           int16_t secondStack, double* low, double* high);
/** As NumWhereOrdBar, for overlapping bars. */
KX_API void NumWhereOrdBarOverlappingBar(const OrdSpacingRecord* spacing, int16_t series, int16_t group,
                                         int16_t secondStack, double* low, double* high);

/** Where the riser base line lies along the space's value axis. */
KX_API void GetBaseLoc(const AxisSpace* space, int16_t* position);
/** 1 when a line or area chart may spread its groups over the whole category axis, else 0. */
KX_API int16_t EntireOrdAxisAvailable(GraphPtr graph, DataAccessor* accessor);
/** As EntireOrdAxisAvailable, with an accessor bound for the graph's own type; 0 when none can be bound. */
KX_API int16_t CanUseEntireOrdAxis(GraphPtr graph);

/** How an axis is scaled: the host's limits and steps, and the limits of the data. */
KX_OPAQUE(AxisDataRecord);
/* The location procedures. Each reads value `valueIndex` of item (current series, `group`) and writes the
 * far end of its riser into location[0] and, for the "both" kinds, its base into location[1], as distances
 * along the space's value axis. `value` gets the value the item ends at (with flag bit 4 its own extent).
 * Each answers 1 when the item is present and ends on the scale, else 0. The stacking ones advance the
 * running sums of the space. */
/** The item's own value, from the base line. */
KX_API int16_t GetAbsLoc(DataAccessor* accessor, AxisSpace* space, int16_t series, int16_t group,
                         uint16_t valueIndex, int16_t* location, double* value, int16_t flags);
/** As GetAbsLoc, with the base too. */
KX_API int16_t GetAbsBothLoc(DataAccessor* accessor, AxisSpace* space, int16_t series, int16_t group,
                             uint16_t valueIndex, int16_t* location, double* value, int16_t flags);
/** As GetAbsBothLoc for the lipstick chart: series 0 reaches the farther of itself and series 1. */
KX_API int16_t GetAbsLocLipStick(DataAccessor* accessor, AxisSpace* space, int16_t series, int16_t group,
                                 uint16_t valueIndex, int16_t* location, double* value, int16_t flags);
/** The far end of the item's stacked riser. */
KX_API int16_t GetStackFarLoc(DataAccessor* accessor, AxisSpace* space, int16_t series, int16_t group,
                              uint16_t valueIndex, int16_t* location, double* value, int16_t flags);
/** As GetStackFarLoc, with the base too. */
KX_API int16_t GetStackBothLoc(DataAccessor* accessor, AxisSpace* space, int16_t series, int16_t group,
                               uint16_t valueIndex, int16_t* location, double* value, int16_t flags);
/** As GetStackFarLoc, in percent of the group's total. */
KX_API int16_t GetStackPerFarLoc(DataAccessor* accessor, AxisSpace* space, int16_t series, int16_t group,
                                 uint16_t valueIndex, int16_t* location, double* value, int16_t flags);
/** As GetStackPerFarLoc, with the base too. */
KX_API int16_t GetStackPerBothLoc(DataAccessor* accessor, AxisSpace* space, int16_t series, int16_t group,
                                  uint16_t valueIndex, int16_t* location, double* value, int16_t flags);
/** `kind` 0 is the riser, 1 and 2 its range-object pairs, 3 to 6 its split objects 0 to 3. */
KX_API int16_t GetWaterFallStackBothLoc(DataAccessor* accessor, AxisSpace* space, int16_t series,
                                        int16_t group, uint16_t valueIndex, int16_t* location, double* value,
                                        int16_t flags, int16_t kind, GraphPtr graph);

/** The labels of an axis: their texts, their positions along it and a tag for each. The builders below
 * answer one with a slot more than the labels it holds; free it with DestroyScaleLabels. */
KX_OPAQUE(ScaleLabels);

/** A list of n empty slots, or null when memory runs out. */
KX_API ScaleLabels* CreateScaleLabels(int16_t n);

/** Frees the list with its texts. Null is allowed. */
KX_API void DestroyScaleLabels(ScaleLabels* list);

/** The labels of a numeric axis of `length` virtual units at its regular steps, formatted by `formatCode`
 * and `format` (null for none); `log` 1 shows the powers of ten of a logarithmic axis. Reads the axis's label
 * skip and drops, and sets negative ones to 0. Null when memory runs out. */
KX_API ScaleLabels* BuildNumScaleLabels(GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                                        double length, uint16_t log, uint16_t formatCode,
                                        const AdvFormatStruct* format);

/** The same for an axis whose ticks lie at odd steps from its ends. */
KX_API ScaleLabels* BuildOddNumScaleLabels(GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                                           double length, uint16_t log, uint16_t formatCode,
                                           const AdvFormatStruct* format);

/** Draws the labels of `list` along one side of an axis: `side` 0 left or bottom, 1 right or top, of the
 * label box (virtual units, normally the plot); `orientation` 1 is a vertical axis. `linesPerLabel` is the
 * number of list entries of one category, `categoryLabels` nonzero for the labels of a category axis.
 * `edgeLabels` (two words, or null) loses word 0 when the first label is left out and word 1 when the last
 * is. `accessor`, `unused1` and `unused2` are not read. Answers 0, or the first failure of the drawing. */
KX_API KxResult DrawAxisLabels(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, FontInst* font,
                               AxisRecord* axis, int16_t side, const Box* labelBox, ScaleLabels* list,
                               int32_t orientation, int16_t linesPerLabel, DataAccessor* accessor,
                               int16_t unused1, int16_t unused2, int16_t categoryLabels);

/** The quality zones of a value axis inside a graph: its bar, limits, labels and frame bands. */
KX_OPAQUE(AxisQuality);

/** The labels of a category axis of `length` virtual units: one for each series (`which` 1) or group, each
 * at its place along the axis by `spacingMode` (0 slot centres, 2 slot starts, else from end to end). */
KX_API ScaleLabels* BuildOrdScaleLabels(DataAccessor* accessor, uint16_t spacingMode, double length,
                                        int32_t which, uint32_t localeId);

/** The labels of every `step`-th series or group from `start`, leaving out the last `end`, each over
 * `linesPerLabel` entries (split at spaces when `splitAtWords` is 1), at rounded places. An empty list when
 * the end leaves none. */
KX_API ScaleLabels* BuildOrdScaleLabelsExact(DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                                             uint16_t spacingMode, double length, int32_t which,
                                             int16_t start, int16_t end, int16_t step, int16_t splitAtWords,
                                             int16_t linesPerLabel, uint32_t localeId);

/** The labels of a category axis by its label layout: every label, every n-th from its drops, or the step at
 * which they fit `length` (stored into the axis). `orientation` 1 is a vertical axis. */
KX_API ScaleLabels* BuildOrdGeneral(DrawEnv* env, AxisRecord* axis, DataAccessor* accessor, double length,
                                    int32_t which, int32_t orientation);

/** One label for each stack of data, from its page's header cell. `spacingMode` and `length` are not read. */
KX_API ScaleLabels* BuildOrdScaleLabelsExactFromStacks(GraphPtr graph, DataAccessor* accessor,
                                                       uint16_t spacingMode, double length);

/** The names of the series or groups, then those of the stock chart's shown extra panes. `spacingMode` and
 * `length` are not read. */
KX_API ScaleLabels* BuildStockLabels(GraphPtr graph, DataAccessor* accessor, uint16_t spacingMode,
                                     double length, int32_t which);

/** One label for each contour level, in the graph's value format. Only `graph` is read. */
KX_API ScaleLabels* BuildContourLabels(GraphPtr graph, DataAccessor* accessor, uint16_t spacingMode,
                                       double length);

/** Draws the axis line or lines of `axis` along the plot box; `orientation` 1 is a vertical axis. Answers
 * the result of the drawing. */
KX_API KxResult DoAxisBodyLine(DrawEnv* env, GraphPtr graph, AxisRecord* axis, Box* plotBox,
                               int32_t orientation);

/** Sets whether automatic scaling may choose a step below 1 (value 1) or rounds it to a whole number (0), on
 * Y2 (which 1), X (2), the auxiliary axis (3), Y3 (4), Y4 (5) or Y1 (any other). */
KX_API void SetAxisFractionalGrids(GraphPtr graph, uint32_t which, uint16_t value);

/* ---- Drawing whole axes beside a plot box. `orientation` 1 is an axis that runs up the page. ---- */

/** Draws a value axis that is scaled already: its grid lines, labels, quality bars, axis lines and base line.
 * `data` is the scale record of the same axis; `unused` is not read. Answers the first failure, or
 * E00_MEM_ERROR when the labels cannot be built. */
KX_API KxResult DoNumAxis(DataAccessor* accessor, DrawEnv* env, GraphPtr graph, AxisRecord* axis,
                          AxisDataRecord* data, Box* plotBox, int16_t unused, uint32_t orientation);

/** Draws the grid lines and axis lines of a category axis; `which` 1 labels the series, else the groups.
 * `edgeLabels` (or null) holds two words that are cleared while the first or the last label is not shown.
 * `labelRoom` serves only nested groups (0 or less: up to the page's edge). */
KX_API KxResult DoOrdAxis(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                          AxisRecord* axis, Box* plotBox, int16_t labelRoom, int32_t orientation,
                          uint32_t which);

/** Draws the labels of a category axis; the arguments are those of DoOrdAxis. */
KX_API KxResult DoOrdLabels(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                            AxisRecord* axis, Box* plotBox, int16_t labelRoom, int32_t orientation,
                            uint32_t which);

/** Draws a category axis of nested groups: a row of labels for each level, with its grid and axis lines. */
KX_API KxResult DoTesmarMDOrdAxis(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                                  Box* plotBox, int16_t labelRoom, int32_t orientation, uint32_t which);

/** Draws nothing and answers 0. */
KX_API KxResult DoMDOrdAxis(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                            Box* plotBox, int16_t labelRoom, int32_t orientation, uint32_t which);

/** Answers null. */
KX_API ScaleLabels* BuildMDOrdScaleLabelsExact(DataAccessor* accessor, uint16_t spacingMode, double length,
                                               uint32_t which);

/** Draws the lines between the bands of a plot that several value axes share: `orientation` 0 gives
 * horizontal lines. Answers the result of the last line drawn, 0 when none is. */
KX_API KxResult DoMultiYOrdAxis(DrawEnv* env, GraphPtr graph, Box* plotBox, uint32_t orientation);

/** Draws a polar grid in the box (y upwards): rings, diameters and the angle at each end of them. Answers
 * the first failure. */
KX_API KxResult DoPolarAxis(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                            int16_t right, int16_t bottom);

/** Counts the lines that a text takes when it is wrapped at `widthLimit` (virtual units), at most
 * `lineLimit`, and stores the width it takes. Answers 0. */
KX_API KxResult CalcMultiLineLabelInfo(DrawEnv* env, const FontInst* font, const char* text,
                                       int16_t widthLimit, int16_t lineLimit, uint16_t* lines,
                                       uint16_t* width);

/** Draws a text wrapped to the width of the box in at most `lineLimit` lines, ending in "..." when the lines
 * run out, and moves the box's bottom down to the lines drawn. Stores the line count; answers the result of
 * the drawing. */
KX_API KxResult DrawMultiLineLabel(DrawEnv* env, const FontInst* font, Box* box, const char* text,
                                   uint16_t object, uint16_t series, uint16_t group, int16_t lineLimit,
                                   uint16_t* lines);

/**
 * Draws the quality bar of `axis` in the box (left, top, right, bottom, y upwards) with its zones, outline,
 * zone labels and, in limits-only mode, the limit lines across the plot; first the frame bands when the
 * quality object shades them. `orientation` 1 is a vertical axis; `side` 0 puts the bar on the low side of
 * the plot, 1 on the high side. `labelObjectId` is handed to DrawQualityFrame. Answers the result of the last
 * drawing; labels and lines stop at the first failure. A range value off the scale draws only the bands.
 */
KX_API KxResult DrawQualityAxis(DrawEnv* env, GraphPtr graph, AxisRecord* axis, int32_t orientation,
                                uint16_t side, AxisQuality* quality, uint16_t labelObjectId, int16_t left,
                                int16_t top, int16_t right, int16_t bottom);

/**
 * Shades the plot of `graph` with the frame bands of the quality object: up to five bands across the plot
 * between the quality range and its limits, each with its label when shown. Answers the result of the last
 * label drawn, or 0. `labelObjectId` is not read: the ids follow from the axis.
 */
KX_API KxResult DrawQualityFrame(DrawEnv* env, GraphPtr graph, AxisRecord* axis, int32_t orientation,
                                 uint16_t side, AxisQuality* quality, uint16_t labelObjectId);

KX_END_DECLS
