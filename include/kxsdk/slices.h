/** @file
 * The geometry of pies: slices, crusts (the side bands of a thick pie) and wedges (arcs), and their outlines.
 *
 * Angles run counter-clockwise on the screen from the positive x axis, in whole degrees unless radians are
 * named. Given a null pointer, a function changes nothing and answers 0 or null, unless it says otherwise. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** The inner percent of a slice without a hole. At 0 the hole is as large as the slice. */
enum { KX_SLICE_NO_HOLE = 100 };

/** The rim that a crust hangs from. */
enum { KX_RIM_HOLE = 0, KX_RIM_OUTER = 1 };

/** Where the depth of a crust runs: straight down, or at 45 degrees up and to the right. */
enum { KX_DEPTH_DOWN = 0, KX_DEPTH_OBLIQUE = 1 };

/** An ellipse: its bounding rectangle and what follows from it. */
typedef struct EllipseInfo {
  /** the bounding rectangle */
  Rect rect;
  int32_t centerX, centerY;  /**< the exact midpoint, in 16.16 fixed point */
  uint16_t radiusX, radiusY; /**< truncated */
} EllipseInfo;
/** @var EllipseInfo::centerX
 * the exact midpoint across, in 16.16 fixed point */
/** @var EllipseInfo::radiusX
 * the half width, truncated */

/** An ellipse in real numbers. */
typedef struct fEllipseInfo {
  /** the bounding rectangle */
  fRect rect;
  /** the midpoint across */
  double centerX, centerY;
  /** @var fEllipseInfo::centerY
   * the midpoint down */
  /** the half width */
  double radiusX, radiusY;
  /** @var fEllipseInfo::radiusY
   * the half height */
} fEllipseInfo;

/** A sector of an ellipse, with an optional hole. */
typedef struct SliceInfo {
  /** the outer ellipse */
  EllipseInfo outer;
  int16_t startAngle;   /**< 0 to 360 */
  int16_t endAngle;     /**< from startAngle to startAngle + 360 */
  int16_t innerPercent; /**< how much of the radius the ring covers */
  /** the ellipse of the hole */
  EllipseInfo inner;
} SliceInfo;

/** A slice in real numbers. */
typedef struct fSliceInfo {
  /** the outer ellipse */
  fEllipseInfo outer;
  /** 0 to 360 */
  int16_t startAngle, endAngle, innerPercent;
  /** @var fSliceInfo::endAngle
   * from startAngle to startAngle + 360 */
  /** @var fSliceInfo::innerPercent
   * how much of the radius the ring covers */
  /** the ellipse of the hole */
  fEllipseInfo inner;
  int16_t flags; /**< left to the devices */
} fSliceInfo;

/** The band under a rim of a slice. */
typedef struct CrustInfo {
  /** the ellipse of the rim */
  EllipseInfo ellipse;
  /** the start of the visible part */
  int16_t startAngle, endAngle; /**< the visible part; the end is below the start when there is none */
  /** the height of the band */
  int16_t depth;
  int16_t rim;            /**< KX_RIM_HOLE, or anything else for the outer rim */
  int16_t depthDirection; /**< a KX_DEPTH_ constant */
} CrustInfo;

/** A crust in real numbers. */
typedef struct fCrustInfo {
  /** the ellipse of the rim */
  fEllipseInfo ellipse;
  /** the start of the visible part */
  int16_t startAngle, endAngle, depth, rim, depthDirection;
  /** @var fCrustInfo::endAngle
   * its end, below the start when there is none */
  /** @var fCrustInfo::depth
   * the height of the band */
  /** @var fCrustInfo::rim
   * KX_RIM_HOLE, or anything else for the outer rim */
  /** @var fCrustInfo::depthDirection
   * a KX_DEPTH_ constant */
} fCrustInfo;

/** An arc of an ellipse. */
typedef struct WedgeInfo {
  /** the bounding rectangle of the ellipse */
  Rect rect;
  /** the point where the arc starts */
  Point firstPoint, secondPoint;
  /** @var WedgeInfo::secondPoint
   * the point where it ends */
  /** the angle where the arc starts, in radians */
  double startAngle, endAngle; /**< radians; the end may pass a full turn */
  int16_t flags;               /**< left to the devices */
  int16_t size;                /**< a height */
} WedgeInfo;

/* ---- The records ---- */

/** Answers the sine in 16.16 fixed point. */
KX_API int32_t FixedSin(int16_t degrees);

/**
 * Fills the slice of the ellipse in `rect` that runs from the direction of `from` to that of `to`. Equal
 * directions give a full turn. Answers 0, or E00_INVALID_NULL_ARG.
 */
KX_API KxResult CalcSliceInfo(SliceInfo* slice, const Rect* rect, const Point* from, const Point* to,
                              int16_t innerPercent);
/** The same as CalcSliceInfo. */
KX_API KxResult CalcfSliceInfo(SliceInfo* slice, const Rect* rect, const Point* from, const Point* to,
                               int16_t innerPercent);
/** Fills the slice that is the whole ellipse in `rect`. Answers as CalcSliceInfo. */
KX_API KxResult CalcSliceInfoEllipse(SliceInfo* slice, const Rect* rect);
/**
 * Fills the crust under one rim of a slice, limited to what can be seen. Set `crust->depthDirection` first.
 * Answers as CalcSliceInfo.
 */
KX_API KxResult CalcCrustInfo(CrustInfo* crust, int16_t rim, const Rect* rect, const Point* from,
                              const Point* to, int16_t innerPercent, int16_t depth);

/** Converts a slice to device units. */
KX_API void vdSlice(const DrawEnv* env, SliceInfo* slice);
/** Converts a slice to virtual units. */
KX_API void dvSlice(const DrawEnv* env, SliceInfo* slice);
/** The same as vdSlice. */
KX_API void vdLogSlice(const DrawEnv* env, SliceInfo* slice);
/** Converts a real slice to device units, without rounding. */
KX_API void vdfSlice(const DrawEnv* env, fSliceInfo* slice);
/** Converts a crust to device units. */
KX_API void vdCrust(const DrawEnv* env, CrustInfo* crust);
/** Converts a crust to virtual units. */
KX_API void dvCrust(const DrawEnv* env, CrustInfo* crust);
/** As vdCrust, and drops the sign of the depth. */
KX_API void vdLogCrust(const DrawEnv* env, CrustInfo* crust);
/** Converts a real crust to device units; only the depth is rounded. */
KX_API void vdfCrust(const DrawEnv* env, fCrustInfo* crust);
/** Converts a wedge to device units. */
KX_API void vdWedge(const DrawEnv* env, WedgeInfo* wedge);
/** Converts a wedge to virtual units. */
KX_API void dvWedge(const DrawEnv* env, WedgeInfo* wedge);
/** Stores a slice in real numbers, with flags of 0. */
KX_API void ifSlice(fSliceInfo* out, const SliceInfo* in);
/** Stores a crust in real numbers. */
KX_API void ifCrust(fCrustInfo* out, const CrustInfo* in);

/** Answers 1 when the point lies in the slice and not in its hole, else 0. An inner percent of 0 is no hole.
 */
KX_API uint16_t xPtInSlice(const Point* point, const SliceInfo* slice);
/** Answers 1 when the point lies in the wedge's sector of the ellipse, else 0. */
KX_API uint16_t xPtInWedge(const Point* point, const WedgeInfo* wedge);

/* ---- Outlines ----
 * Each takes a record in device units and answers a new list of `*count` points, which the caller releases
 * with _xFreePtr; or null and a count of 0 when there is no memory. `env` is not read. */

/** Outlines a slice: "WEllipse" when its x radius is below 400, else "WAngle". */
KX_API Point* AllocSlicePoints(const DrawEnv* env, const SliceInfo* slice, uint16_t* count);
/** The outer arc by ArcWalkXAxis, the inner arc backwards or the centre, and the first point again. */
KX_API Point* AllocSlicePointsWEllipse(const DrawEnv* env, const SliceInfo* slice, uint16_t* count);
/** A point for each degree of the outer arc, then the inner arc backwards or the centre; not closed. */
KX_API Point* AllocSlicePointsWAngle(const DrawEnv* env, const SliceInfo* slice, uint16_t* count);
/** As AllocSlicePoints, in real numbers. */
KX_API fPoint2D* AllocSlicefPoints(const DrawEnv* env, const fSliceInfo* slice, uint16_t* count);
/** As AllocSlicefPointsWAngle, with exact points in place of the sine table's, and closed. */
KX_API fPoint2D* AllocSlicefPointsWEllipse(const DrawEnv* env, const fSliceInfo* slice, uint16_t* count);
/** As AllocSlicePointsWAngle, in real numbers. */
KX_API fPoint2D* AllocSlicefPointsWAngle(const DrawEnv* env, const fSliceInfo* slice, uint16_t* count);

/** Outlines a crust, its upper edge and then its lower edge backwards; chooses as AllocSlicePoints does. */
KX_API Point* AllocCrustPoints(const DrawEnv* env, const CrustInfo* crust, uint16_t* count);
/** Traces the upper edge with ArcWalkXAxis. */
KX_API Point* AllocCrustPointsWEllipse(const DrawEnv* env, const CrustInfo* crust, uint16_t* count);
/** Traces the upper edge degree by degree, from the end angle backwards for the rim of a hole. */
KX_API Point* AllocCrustPointsWAngle(const DrawEnv* env, const CrustInfo* crust, uint16_t* count);
/** As AllocCrustPoints, in real numbers. */
KX_API fPoint2D* AllocCrustfPoints(const DrawEnv* env, const fCrustInfo* crust, uint16_t* count);
/** Traces the upper edge with an exact point for each degree, always counter-clockwise. */
KX_API fPoint2D* AllocCrustfPointsWEllipse(const DrawEnv* env, const fCrustInfo* crust, uint16_t* count);
/** As AllocCrustPointsWAngle, in real numbers. */
KX_API fPoint2D* AllocCrustfPointsWAngle(const DrawEnv* env, const fCrustInfo* crust, uint16_t* count);

/**
 * Answers a new list of the `*count` points, rounded about the slice's centre and without consecutive
 * duplicates, and stores how many are left. A failure answers null and leaves the count alone.
 */
KX_API Point* SlicefPointsToPoints(const DrawEnv* env, const fSliceInfo* slice, int16_t* count,
                                   const fPoint2D* points);

/* ---- Points of an ellipse ----
 * A relative point is an offset from the centre, y upwards. Quadrants run counter-clockwise from 1 to 4. */

/**
 * Traces an arc in device units, a point for every column or every few, always counter-clockwise: an end
 * below the start goes the long way round. Answers the number of points, at most `most` - 3 but 1 for a
 * `most` of 1 to 3. With a null `out` it only counts.
 */
KX_API int16_t ArcWalkXAxis(int16_t radiusX, int16_t radiusY, int16_t start, int16_t end, int16_t centerX,
                            int16_t centerY, int16_t unused, int16_t most, Point* out);
/** As ArcWalkXAxis, in real numbers. */
KX_API int16_t fArcWalkXAxis(int16_t radiusX, int16_t radiusY, int16_t start, int16_t end, double centerX,
                             double centerY, int16_t unused, int16_t most, fPoint2D* out);

/**
 * Stores the rounded relative point at an angle, which should not be negative, and answers 1. Only multiples
 * of 90 degrees are put on the end of an axis.
 */
KX_API uint16_t FindPtFromAngle(int16_t angle, int16_t radiusX, int16_t radiusY, Point* out);
/** Stores the exact relative point at an angle, which should not be negative, and answers 1. */
KX_API uint16_t FindfPtFromAngle(int16_t angle, double radiusX, double radiusY, fPoint2D* out);
/** Stores the relative y at `x` in a quadrant and answers 1; beyond the ellipse it stores and answers 0. */
KX_API uint16_t FindYOnEllipse(int16_t radiusX, int16_t radiusY, double x, uint16_t quadrant, double* y);
/** As FindYOnEllipse; an `x` within 0.001 of the radius gives 0. */
KX_API uint16_t fFindYOnEllipse(double radiusX, double radiusY, double x, uint16_t quadrant, double* y);
/** Answers the quadrant of an angle; 1 for any negative one. */
KX_API uint16_t FindQuadrantAngle(int16_t angle);
/** Answers the quadrant of a relative point; 4 for the centre. */
KX_API uint16_t FindQuadrantPoint(Point point);

/** Answers 1 when `point` lies in the closed box with the corners `a` and `b`, else 0. The radii are not
 * read. */
KX_API uint16_t PtOnRectangle(int16_t radiusX, int16_t radiusY, Point a, Point point, Point b);
/** As PtOnRectangle, in real numbers. */
KX_API uint16_t fPtOnfRectangle(int16_t radiusX, int16_t radiusY, const fPoint2D* a, const fPoint2D* point,
                                const fPoint2D* b);

/** Stores the device point of a relative point. Answers 0. */
KX_API KxResult TransformSavePoint(Point point, int16_t centerX, int16_t centerY, Point* out);
/** As TransformSavePoint, in 16 bits. */
KX_API KxResult TransformSavePoint16(Point point, int16_t centerX, int16_t centerY, Point16* out);
/** As TransformSavePoint, in real numbers. */
KX_API KxResult TransformSavefPoint(const fPoint2D* point, double centerX, double centerY, fPoint2D* out);

KX_END_DECLS
