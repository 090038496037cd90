/** @file
 * Reading a graph's data as its chart type sees it: items of one or more values, visible and hidden series
 * and groups, and the data limits of the axes.
 *
 * A DataAccessor is bound for one graph type over a graph's look, data look and storage, read, and unbound.
 * Binding allocates only its index maps, which unbinding frees. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/data_info.h"

/** The reader through which drawers see a graph's data: bound for a chart type, it counts, orders and reads
 * the visible series and groups. */
KX_OPAQUE(DataAccessor);
/** The look of a graph: its type, axes, fonts and every setting that drawing reads. */
KX_OPAQUE(Look);
/** The data look of a graph: where its data lie on the sheet and how the sheet is read. */
KX_OPAQUE(DLObj);

KX_BEGIN_DECLS

/** A fresh, unbound accessor, or null without memory. Free it with FreeDataAccessor. */
KX_API DataAccessor* AllocDataAccessor(void);

/** Unbinds the accessor if need be and frees it. Null is allowed. */
KX_API void FreeDataAccessor(DataAccessor* accessor);

/** Binds the accessor for graph type `type` (0 to 73). Answers 0; EAC_UNKNOWNCHART for another type;
 * E00_MEM_ERROR when the series or group arrays cannot grow; E00_SINGLE_SERIES when split axes have one
 * series. A failed binding keeps the counts it found and holds no maps. */
KX_API KxResult AccBindPath(uint16_t type, Look* look, DLObj* dataLook, DataAccessor* accessor,
                            Storage* storage);

/** Frees the accessor's index maps. Safe after a failed binding and when called twice. Answers 0. */
KX_API KxResult AccUnBindPath(Look* look, DLObj* dataLook, DataAccessor* accessor, Storage* storage);

/** Gives the KX_INFO_ bits of a graph type. Answers 0, or E00_DOMAIN_ERROR with 0 bits outside 0 to 73. */
KX_API KxResult AccGraphInfoBits(uint16_t type, uint32_t* bits);

/** Answers the number of values that an item of the graph's type can have (1 to 7). */
KX_API uint16_t GetNbDataPointFormat(GraphPtr graph);

/** Answers the KX_VALUE_ kind of value k of the graph's items, or KX_VALUE_ABSENT when the graph's data
 * format leaves it out. */
KX_API uint16_t GetDataPointFormat(GraphPtr graph, int16_t k);

/** Finds the raw limits of every axis for an accessor bound to the graph, and the per-group sums of stacked,
 * percent and waterfall charts. Answers 0, or E00_MEM_ERROR. */
KX_API KxResult FindLimits(GraphPtr graph, DataAccessor* accessor);

/** Stores the graph's series and group counts; mode 1 counts the hidden ones too. Either pointer may be null.
 * Answers 0. */
KX_API KxResult GetSGCount(GraphPtr graph, uint16_t mode, int16_t* series, int16_t* groups);

/** Answers half the full marker size of a series and leaves the full size in the accessor's marker size word,
 * where the position callbacks read it. A series whose own size is 0 takes the graph's for good; one beyond
 * the series records is drawn at the graph's size. The accessor may be null. */
KX_API int16_t GetQDRMarkerSize(GraphPtr graph, uint16_t series, DataAccessor* accessor);

/** Spreads the series over the Y1 and Y2 axes when they all use one. Answers 0, E00_SINGLE_SERIES for fewer
 * than two series, or E00_INVALID_NULL_ARG. */
KX_API KxResult CheckDualYStatus(GraphPtr graph);

/** Sizes the graph's per-series looks for `count` series without reading its data. Answers 0,
 * E00_MEM_ERROR, or E00_RANGE_ERROR above 16000 series. */
KX_API KxResult CreateRisers(GraphPtr graph, uint16_t count);

/** Gives the value that a data label of item (series, group) shows, and its share of the group in percent
 * (0 where the chart shows none). Value k is read for most charts. Answers 0, or why no value was read. */
KX_API KxResult GetGraphQDRDisplayValue(GraphPtr graph, int16_t series, int16_t group, double* percent,
                                        double* value, uint16_t k);

/** Gives the value that a histogram shows for item (series, group) of its bins. Answers 0 when found. */
KX_API KxResult GetHistogramDisplayedValues(GraphPtr graph, DataAccessor* accessor, int16_t series,
                                            uint16_t group, double* value);

/** Gives the value that a Pareto chart shows for item (series, group), the cumulative series included.
 * Answers 0 when found. */
KX_API KxResult GetParetoDisplayedValues(GraphPtr graph, DataAccessor* accessor, int16_t series,
                                         uint16_t group, double* value);

KX_END_DECLS
