/** @file
 * Graph-wide settings: the host's data interface, the words that documents carry, and the layout settings.
 * The setters clamp what is out of range rather than refuse it. With a null graph a setter does nothing and a
 * getter answers 0. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/data_info.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** The text encodings of SetGraphEncodingMode; with 3 and 4 vector primitives carry UTF-16 text. */
enum { KX_ENCODING_DEFAULT = 3, KX_ENCODING_MODE_LIMIT = 6, KX_ENCODING_UNSUPPORTED = 5 };

/** Stores the host's data interface. With a send flag above 0 the graph gets its page at once
 * (InitSendData), into which the host then pushes its values and labels (kxsdk/graph_data.h); until a graph
 * has a page, SetGraphRowColData and the other setters answer 0 and keep nothing.
 * A value-label callback makes the format codes from 55 up count, for every graph. Answers 1 when the value,
 * label, string and value-label callbacks and the page-select callback are all set, else 0; the record is
 * stored either way. */
KX_API int16_t SetGraphDataInfo(GraphPtr graph, const GraphDataInfo* info);
/** Copies the stored record into `info`. */
KX_API void GetGraphDataInfo(GraphPtr graph, GraphDataInfo* info);

/** Keeps three pointers for the host. Answers 1 when the first two are set, else 0. */
KX_API int16_t SetGraphResizeDataInfo(GraphPtr graph, const GraphResizeDataInfo* info);
/** Copies the three pointers into `info`. */
KX_API void GetGraphResizeDataInfo(GraphPtr graph, GraphResizeDataInfo* info);

/** Answers the id of the graph's first data page, or 0 when it has none. */
KX_API uint16_t GetGraphPage(GraphPtr graph);

/** A word for the host that the next save writes into the document's header. */
KX_API void SetGraphOutputInfo(GraphPtr graph, uint32_t info);
/** Answers the word in `info`. */
KX_API void GetGraphOutputInfo(GraphPtr graph, uint32_t* info);

/** The KX_SAVE_ groups that the next save writes; 0 writes the whole document. */
KX_API void SetGraphSaveFilterInfo(GraphPtr graph, uint32_t filter);
/** Answers the filter in `filter`. */
KX_API void GetGraphSaveFilterInfo(GraphPtr graph, uint32_t* filter);

/** A mode below 6, read as signed, is stored but for 5; any other becomes KX_ENCODING_DEFAULT. */
KX_API void SetGraphEncodingMode(GraphPtr graph, uint32_t mode);
/** Answers the mode. */
KX_API uint32_t GetGraphEncodingMode(GraphPtr graph);

/** The gap between each side of the frame and its labels, each from -5000 to 5000. */
KX_API void SetLabelsDistance(GraphPtr graph, Rect distances);
/** Answers the gaps. */
KX_API Rect GetLabelsDistance(GraphPtr graph);

/** The inset of the plot in its frame, each side from 0 to 5000. */
KX_API void SetFrameInset(GraphPtr graph, Rect inset);
/** Answers the inset. */
KX_API Rect GetFrameInset(GraphPtr graph);

/** The band of a bevelled frame, 0 to 1. */
KX_API void SetBevelDepth(GraphPtr graph, double depth);
/** Answers the depth. */
KX_API double GetBevelDepth(GraphPtr graph);

/** The slope of that band, 0 to 10. */
KX_API void SetBevelAngle(GraphPtr graph, double angle);
/** Answers the slope. */
KX_API double GetBevelAngle(GraphPtr graph);

/** The series lines' thickness, 1 to 3000; the value is read as signed. */
KX_API void SetLineThickness(GraphPtr graph, uint16_t thickness);
/** Answers the thickness. */
KX_API uint16_t GetLineThickness(GraphPtr graph);

/** With a nonzero flag, gradients turn with the chart when its orientation changes from the present one. */
KX_API void SetGradientOrientationFlag(GraphPtr graph, uint16_t flag);
/** Answers the flag. */
KX_API uint16_t GetGradientOrientationFlag(GraphPtr graph);

/** The legend's rows, laid-out flag, side and top margins, and cell width and height. A getter writes to the
 * arguments that are not null. */
KX_API void SetLegendDetails(GraphPtr graph, uint16_t rows, uint16_t laidOut, uint16_t marginX,
                             uint16_t marginY, uint16_t cellWidth, uint16_t cellHeight);
/** Answers the legend's details. */
KX_API void GetLegendDetails(GraphPtr graph, uint16_t* rows, uint16_t* laidOut, uint16_t* marginX,
                             uint16_t* marginY, uint16_t* cellWidth, uint16_t* cellHeight);

/** Category labels as wide as the bars. */
KX_API void LockO1LabelSize(GraphPtr graph, uint16_t locked);
/** Answers the stored switch; 0 without a graph. */
KX_API uint16_t IsO1LabelSizeLocked(GraphPtr graph);

/** With the depth look, the frame stays flat. */
KX_API void IgnoreFrameDepth(GraphPtr graph, uint16_t ignored);
/** Answers the stored switch; 0 without a graph. */
KX_API uint16_t IsFrameDepthIgnored(GraphPtr graph);

/** Answers the alternate 3D object flag. */
KX_API uint16_t GetAlt3DObjectFlag(GraphPtr graph);

/** Answers the data format id: which values a data item has. */
KX_API uint16_t GetDataFormatID(GraphPtr graph);

/** Answers the graph's three wash bands of two words each, or null. */
KX_API uint16_t* GetGraphWashBandTbl(GraphPtr graph);

/** Writes the scale limits of the group, value and series axes of a 3D chart, each pair as minimum and
 * maximum, to the arguments that are not null. */
KX_API void GetScaleBoundaries(GraphPtr graph, double* groupMin, double* groupMax, double* valueMin,
                               double* valueMax, double* seriesMin, double* seriesMax);

/** Answers the angle in degrees that the font's orientation turns its text by; 0 for a null font. */
KX_API int16_t GetFontAngle(const FontInst* font);

/** Gives every series the look of series 0. */
KX_API void PropagateFirstSeriesInfo(GraphPtr graph);

KX_END_DECLS
