/** @file
 * A graph's life, and the device settings that it keeps.
 * With a null graph a setter does nothing and a getter answers 0. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Answers a new bar chart with the default look and no data, or null. Release it with FreeGraphPtr. */
KX_API GraphPtr AllocGraphPtr(void);

/** Releases a graph with all that it owns, its data pages included. Null is none. From a host's callback
 * while the graph is being laid out or drawn it releases nothing, and the error callback hears
 * E00_INVALID_PARAMETER. */
KX_API void FreeGraphPtr(GraphPtr graph);

/** Gives the graph the default look. With `withData` nonzero the data look, the level fonts, the riser
 * effects and the per-group pie settings start afresh too. Answers 0, E00_INVALID_NULL_ARG or E00_MEM_ERROR.
 */
KX_API KxResult InitLook(GraphPtr graph, uint16_t withData);

/** Gives the pie look its defaults. */
KX_API void InitPie(GraphPtr graph);

/** Gives the box-plot look its defaults, but for the hinge style. Answers 0 or E00_INVALID_NULL_ARG. */
KX_API KxResult InitBoxPlotLook(GraphPtr graph);

/** After a load, derives what documents do not carry: the axes' objects, slots and fonts, the type index, the
 * data range and the default glows. */
KX_API void PostInitLook(GraphPtr graph);

/** Answers the number of text-chart texts, which need nothing else after a load. */
KX_API int16_t PostInitText3D3(GraphPtr graph);

/** Empties the items of every text-chart text. */
KX_API void PostInitText3DL(GraphPtr graph);

/** Notes that the host's offscreen picture of the graph is up to date. */
KX_API void ClearOffscreenFlag(GraphPtr graph);

/** Notes that the host's offscreen picture of the graph is out of date, as it is for a new graph. */
KX_API void DirtyOffscreenFlag(GraphPtr graph);

/** Answers 1 while the host's offscreen picture is out of date. */
KX_API uint16_t NeedOffscreenUpdate(GraphPtr graph);

/** Answers the dots per inch as stored; drawing takes 0 as 96. */
KX_API uint16_t GetGraphDPIResolution(GraphPtr graph);

/** Stores the dots per inch that drawing hands to the device. */
KX_API void SetGraphDPIResolution(GraphPtr graph, uint16_t dpi);

/** Answers the unit of SetGraphResolutionUnit, sign-extended. */
KX_API uint16_t GetGraphResolutionUnit(GraphPtr graph);

/** Keeps a unit code for the host and for documents. */
KX_API void SetGraphResolutionUnit(GraphPtr graph, int8_t unit);

/** Writes the document's size, in hundredths of a millimetre, to the arguments that are not null. */
KX_API void GetGraphDocSize(GraphPtr graph, double* width, double* height);

/** Stores the document's size, in hundredths of a millimetre. The height converts between points and virtual
 * units. A width or height that is not above 0, or not finite, leaves the size as it was. */
KX_API void SetGraphDocSize(GraphPtr graph, double width, double height);

/** Answers the limit of SetRiserDetNodeLimit, 1024 in a new graph. */
KX_API uint16_t GetRiserDetNodeLimit(GraphPtr graph);

/** Data items are not recorded for hit tests when series times groups exceed `limit`; a histogram counts its
 * bins, and a scatter, bubble or polar chart the points that it draws, not the columns that hold them. */
KX_API void SetRiserDetNodeLimit(GraphPtr graph, uint16_t limit);

KX_END_DECLS
