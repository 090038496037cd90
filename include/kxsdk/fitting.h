/** @file
 * Least-squares fitting, cubic splines and the parabolic curve of a series.
 *
 * The arrays of svdfit, spline and splint are indexed from 1, as their callers have always used them: an
 * array of n values holds n + 1 elements, of which element 0 is never read or written. A matrix is a table
 * of rows + 1 row addresses (entry 0 unused), each row an array of columns + 1 doubles (element 0 unused).
 * The caller owns every array. */
#pragma once

#include "kxsdk/accessor.h"
#include "kxsdk/axes.h"

KX_BEGIN_DECLS

/** Stores the `count` basis functions of a fit, evaluated at x, into values[1..count]. */
typedef void (*KxBasisProc)(double x, double* values, uint16_t count);

/**
 * Fits y(x) = a[1] X1(x) + ... + a[ma] Xma(x) to the points (x[i], y[i]), i = 1..ndata, each weighted by
 * 1 / sig[i], through a singular value decomposition of the design matrix. Singular values below 1e-5 of the
 * largest are set to 0, which gives the minimum-norm solution of a degenerate system.
 * `u` (ndata x ma) is workspace and is left holding U; `v` (ma x ma) receives V and `w` (ma) the singular
 * values after the cut; `chisq` the weighted sum of squared residuals.
 * Answers 0; E00_MEM_ERROR without scratch memory; 14 when ndata < ma; 15 when the decomposition does not
 * converge (a, w, v and chisq are then not meaningful); E00_INVALID_NULL_ARG for a null argument.
 */
KX_API KxResult svdfit(double* x, double* y, double* sig, uint16_t ndata, double* a, uint16_t ma, double** u,
                       double** v, double* w, double* chisq, KxBasisProc basis);

/**
 * Stores in y2[1..n] the second derivatives of the cubic spline through (x[i], y[i]), x ascending. A first
 * derivative yp1 or ypn above 9.9e29 gives a natural end there. Answers 0; E00_RANGE_ERROR for n below 2;
 * E00_MEM_ERROR without scratch memory; E00_INVALID_NULL_ARG for a null argument.
 */
KX_API KxResult spline(const double* x, const double* y, uint16_t n, double yp1, double ypn, double* y2);

/**
 * Evaluates at x the spline that spline() prepared, extrapolating beyond the ends with the end intervals'
 * cubics. Answers 0; E00_NO_DATA (y unwritten) when the two abscissae around x are equal;
 * E00_INVALID_NULL_ARG for a null argument or n of 0.
 */
KX_API KxResult splint(const double* xa, const double* ya, const double* y2a, uint16_t n, double x,
                       double* y);

/** Where an item of a chart lies in axis values: x its X value (its category position on a category chart),
 * y its value. Answers nonzero when the item exists. */
typedef int16_t (*KxItemValueProc)(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group,
                                   double* x, double* y);

/** The arguments of a trend line of one series: `series` is the visible series that `value` is asked for
 * (and that a basis-fit label carries), `absSeries` the series whose settings and looks apply; `orientation`
 * is 1 for a vertical chart and 0 for a horizontal one. */
#define KX_TREND_ARGS                                                                       \
  GraphPtr graph, DrawEnv *env, DataAccessor *accessor, int16_t series, uint16_t absSeries, \
      KxItemValueProc value, AxisSpace *space, uint32_t orientation

/**
 * The basis-fit trend lines y = A e^(b x), y = A x^b, y = a ln x + c and the polynomial of the series' order,
 * sampled across the X axis with the series' trend line look and labelled with their formula and r as the
 * series asks. A polynomial's order is raised to 1 and lowered to the points less 1 and stored; at most
 * order 30 is fitted. Answer 0 also when there is nothing to draw (fewer than two points, points that all
 * stand at one x, or a value of 0 or less for the first two), and when the label would pass 255 bytes: it is
 * then left out and the curve drawn alone. E00_RANGE_ERROR for a series without looks; E00_MEM_ERROR; 14 or
 * 15 from the fit; or the first failed drawing call.
 */
KX_API KxResult DoLinRExp(KX_TREND_ARGS);
/** y = A x^b. */
KX_API KxResult DoLinRLog(KX_TREND_ARGS);
/** y = a ln x + c. */
KX_API KxResult DoLinRNaturalLog(KX_TREND_ARGS);
/** The polynomial of the series' order. */
KX_API KxResult DoLinRNPoly(KX_TREND_ARGS);

/**
 * The fits of the regression lines: a x + b; a x^2 + b x + c; ln y = a x^2 + b x + c; a + b / x;
 * 1 / (a + b x); exp(a + b / x); x / (a + b x). Each leaves the coefficients in that order, then r (0 unless
 * the series shows r), in the graph's trend fit record, and draws nothing. A series with fewer than two
 * usable values, or whose values all stand at one x, leaves the record as it was. Answer 0; E00_RANGE_ERROR;
 * E00_MEM_ERROR; 14 when there are fewer values than coefficients; 15.
 */
KX_API KxResult CalcLinRLine(KX_TREND_ARGS);
/** a x^2 + b x + c. */
KX_API KxResult CalcQuadraticLine(KX_TREND_ARGS);
/** ln y = a x^2 + b x + c. */
KX_API KxResult CalcLogQuadraticLine(KX_TREND_ARGS);
/** a + b / x. */
KX_API KxResult CalcHyperbolic(KX_TREND_ARGS);
/** 1 / (a + b x). */
KX_API KxResult CalcModifiedHyperbolic(KX_TREND_ARGS);
/** exp(a + b / x). */
KX_API KxResult CalcModifiedExponential(KX_TREND_ARGS);
/** x / (a + b x). */
KX_API KxResult CalcRational(KX_TREND_ARGS);

#undef KX_TREND_ARGS

/** Where an item of a chart lies, in virtual units; answers nonzero when it exists and lies on the scale. */
typedef int16_t (*KxItemPosProc)(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group,
                                 int16_t* x, int16_t* y);

/**
 * Draws the series as parabolic pieces blended between consecutive groups, `steps` points a piece (outside
 * 2 to 16: 16), clipped to the graph's plot frame, as object 257 with the series' trend line look.
 * `direction` is 1 for a vertical chart, 0 for a horizontal one; `slot` is the riser slot that `position`
 * gets for a series drawn as the chart's own riser. Answers the last drawing result, or E00_MEM_ERROR.
 */
KX_API KxResult Curve(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, int16_t series,
                      uint16_t absSeries, KxItemPosProc position, AxisSpace* space, uint32_t direction,
                      int16_t steps, uint16_t slot);

KX_END_DECLS
