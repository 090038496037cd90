// The passes of the series lines, trend lines, markers, data labels, error bars, user lines and user areas
// that run over a category chart after its risers, as the category drawers call them.
#pragma once

#include <cstdint>

#include "axes/axis_space.h"
#include "charts/category/riser_procs.h"
#include "kxsdk/base.h"
#include "kxsdk/fitting.h"
#include "kxsdk/geometry.h"
#include "kxsdk/instances.h"
#include "kxsdk/legend.h"
#include "kxsdk/markers.h"

namespace kx {

// Where an item lies, in virtual units; answers nonzero when it exists and lies on the scale.
using ItemPosProc = int16_t (*)(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group,
                                int16_t* x, int16_t* y);
// Where an item lies, in axis values.
using ItemValueProc = int16_t (*)(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group,
                                  double* x, double* y);

class SeriesCut;

// The connected lines of the series that ask for them; with a `cut`, each series is drawn under it. So too
// the error bars, the trend lines and the data labels, whose labels judge their room by their series' cut.
KxResult DoSeriesLines(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position,
                       AxisSpace* const axes[4], uint32_t orientation, SeriesCut* cut = nullptr);
KxResult DoErrorBars(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position,
                     AxisSpace* const axes[4], uint32_t orientation, int16_t chartKind,
                     SeriesCut* cut = nullptr);
KxResult DoLinRLines(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemValueProc value,
                     AxisSpace* const axes[4], uint32_t orientation, SeriesCut* cut = nullptr);
KxResult DoUserLines(Graph* graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const axes[4],
                     uint32_t direction);
KxResult DoDataLabels(Graph* graph, DrawEnv* env, DataAccessor* accessor, DataTextPosProc position,
                      AxisSpace* const axes[4], uint16_t labelSlot, SeriesCut* cut = nullptr);
KxResult DoUserAreas(Graph* graph, DrawEnv* env, AxisSpace* space, uint32_t direction, AxisRecord* xAxis,
                     AxisRecord* valueAxis, AxisDataRecord* valueData);
void BindDTXTPlace(AxisRecord* first, AxisRecord* second, AxisSpace* space);

// Curves through each run of present points; a coordinate of 32767 marks a missing point. Object 0 draws
// as the B-spline curve. Answers the first failed drawing call, E00_MEM_ERROR without memory, else 0.
KxResult BSplineFromPoints(Graph* graph, DrawEnv* env, uint16_t count, Point2D* points, LineInst* line,
                           int16_t objectId, int16_t seriesId);
// One element per point: a move (a line with `more` set) to the first, then a Bezier to each further point.
KxResult GenerateBSplinePathFromPoints(uint16_t count, Point2D* points, PathElement* path, uint16_t more);

// The per-series lines of the stacked layouts.
using SeriesLineProc = KxResult (*)(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series,
                                    uint16_t absSeries, ItemValueProc value, AxisSpace* space,
                                    uint32_t orientation);
KxResult StackConnected(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series,
                        uint16_t absSeries, ItemPosProc position, AxisSpace* space, uint32_t orientation,
                        uint16_t slot);
KxResult Connected(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
                   ItemPosProc position, AxisSpace* space, uint32_t orientation, uint16_t slot);
KxResult MovAvg(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
                ItemValueProc value, AxisSpace* space, uint32_t orientation, uint16_t period);
KxResult MeanLine(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*, uint32_t);
KxResult StandardDeviation(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*,
                           uint32_t);
KxResult MinLine(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*, uint32_t);
KxResult MaxLine(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*, uint32_t);
KxResult LinearRegress(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*,
                       uint32_t);
// The curve fits, by their bits of the series' curve-fit word.
KxResult QuadraticRegress(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*,
                          uint32_t);
KxResult ModifiedHyperbolic(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*,
                            uint32_t);
KxResult Rational(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*, uint32_t);
KxResult LogQuadraticRegress(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*,
                             uint32_t);
KxResult Hyperbolic(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*, uint32_t);
KxResult ModifiedExponential(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*,
                             uint32_t);

}  // namespace kx
