/** @file
 * Points, rectangles and angles, and the conversion between virtual and device units.
 *
 * Charts are laid out in virtual units, y upwards; a device draws in device units, y downwards. The prefix
 * "vd" converts from virtual to device units and "dv" back; an "f" marks the form in real numbers. Angles
 * run counter-clockwise on the screen from the positive x axis.
 *
 * Given a null pointer, a function changes nothing and answers 0, unless it says otherwise. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** A growable list of points in one tracked block. */
typedef struct PolyBlock {
  uint32_t usedSize; /**< sizeof(PolyBlock) + sizeof(Point) for each point */
  Rect bounds;       /**< y upwards; all 0 while there is no point */
  Point points[1];   /**< runs on to the end of the block */
} PolyBlock;
/** A list of points as its owner holds it. */
typedef PolyBlock* PolyHandle;

/** The kinds of PathElement. */
enum {
  KX_PATH_MOVE_TO = 0,
  KX_PATH_LINE_TO = 1,
  KX_PATH_ARC = 2,
  KX_PATH_ARC_REVERSED = 3,
  KX_PATH_CURVE_TO = 4,
  KX_PATH_CLOSE = 5
};

/** An arc of an ellipse in a path. Its angles are degrees in the device's orientation. */
typedef struct PathArc {
  /** The centre of the ellipse. */
  fPoint2D center;
  /** Its half width. */
  double radiusX, radiusY;
  /** @var PathArc::radiusY
   * Its half height. */
  /** The angle where the arc starts. */
  double startAngle, endAngle;
  /** @var PathArc::endAngle
   * The angle where it ends. */
} PathArc;

/** A cubic Bezier curve from the current point of a path. */
typedef struct PathCurve {
  /** The first control point. */
  Point control1, control2, end;
  /** @var PathCurve::control2
   * The second control point. */
  /** @var PathCurve::end
   * The end of the curve. */
} PathCurve;

/** One step of a path. */
typedef struct PathElement {
  int32_t kind; /**< a KX_PATH_ constant, which says what `data` holds */
  union {
    Point point;
    PathArc arc;
    PathCurve curve;
  } data;
  /** @var PathElement::data
   * The point, the arc or the curve, by `kind`. */
} PathElement;

/* ---- Coordinates, converted in place ---- */

/** Rounds a 16.16 fixed-point value to the nearest integer, halves away from zero; wraps to 16 bits. */
KX_API int16_t FixedRound(int32_t value);

/** Converts a point to device units. */
KX_API void vdPoint(const DrawEnv* env, Point* point);
/** Converts a point to virtual units. */
KX_API void dvPoint(const DrawEnv* env, Point* point);
/** Converts a 16-bit point to device units. */
KX_API void vdPoint16(const DrawEnv* env, Point16* point);
/** Converts a 16-bit point to virtual units. */
KX_API void dvPoint16(const DrawEnv* env, Point16* point);
/** The same as vdPoint16. */
KX_API void vdPoint2D(const DrawEnv* env, Point2D* point);
/** The same as dvPoint16. */
KX_API void dvPoint2D(const DrawEnv* env, Point2D* point);
/** Converts each edge of a rectangle to device units; the edges are not reordered. */
KX_API void vdRect(const DrawEnv* env, Rect* rect);
/** Converts each edge of a rectangle to virtual units; the edges are not reordered. */
KX_API void dvRect(const DrawEnv* env, Rect* rect);
/** Converts the points and the bounds of a polygon to device units. */
KX_API void vdPoly(const DrawEnv* env, PolyBlock* polygon);
/** Converts the points and the bounds of a polygon to virtual units. */
KX_API void dvPoly(const DrawEnv* env, PolyBlock* polygon);
/** Converts a real point to device units, without rounding. */
KX_API void vdfPoint(const DrawEnv* env, fPoint2D* point);
/** Converts a real rectangle to device units, without rounding. */
KX_API void vdfRect(const DrawEnv* env, fRect* rect);
/** Stores in `out` the virtual point nearest to a real device point. */
KX_API void dvfPoint16(const DrawEnv* env, Point16* out, const fPoint2D* in);
/** Stores in `out` the virtual rectangle nearest to a real device rectangle. */
KX_API void dvfRect(const DrawEnv* env, Rect* out, const fRect* in);

/**
 * Stores the bounds of a path in device units, clipped to the device. An arc counts as its whole ellipse.
 * When the path starts with neither a point, an arc nor a curve, the bounds grow from what `bounds` held.
 */
KX_API void GetPathBoundingRectDevice(const DrawEnv* env, int16_t count, const PathElement* elements,
                                      Rect* bounds);

/* ---- Sizes, which keep their sign ---- */

/** Answers a virtual width in device units. */
KX_API int16_t vdScaleWidth(const DrawEnv* env, int16_t width);
/** Answers a virtual height in device units. */
KX_API int16_t vdScaleHeight(const DrawEnv* env, int16_t height);
/** Answers a device width in virtual units, at most the width of the virtual rectangle. */
KX_API int16_t dvScaleWidth(const DrawEnv* env, int16_t width);
/** Answers a device height in virtual units, at most the height of the virtual rectangle. */
KX_API int16_t dvScaleHeight(const DrawEnv* env, int16_t height);
/** As vdScaleWidth, without rounding. */
KX_API double vdfScaleWidth(const DrawEnv* env, int16_t width);
/** As vdScaleHeight, without rounding. */
KX_API double vdfScaleHeight(const DrawEnv* env, int16_t height);
/** As dvScaleWidth, without rounding. */
KX_API double dvfScaleWidth(const DrawEnv* env, double width);
/** As dvScaleHeight, without rounding. */
KX_API double dvfScaleHeight(const DrawEnv* env, double height);

/** Converts a width (x) and a height (y) to device units, truncating. */
KX_API void vdScalePoint(const DrawEnv* env, Point* size);
/** Converts a width (x) and a height (y) to virtual units, truncating. */
KX_API void dvScalePoint(const DrawEnv* env, Point* size);
/** As vdScalePoint, in 16 bits. */
KX_API void vdScalePoint2D(const DrawEnv* env, Point2D* size);
/** As dvScalePoint, in 16 bits. */
KX_API void dvScalePoint2D(const DrawEnv* env, Point2D* size);

/** Answers a width in points as virtual units; 0 until the host has called DESetMeasurements. */
KX_API int32_t pvScaleWidth(const DrawEnv* env, int16_t points);
/** Answers a height in points as virtual units; 0 until the host has called DESetMeasurements. */
KX_API int32_t pvScaleHeight(const DrawEnv* env, int16_t points);
/** The inverse of pvScaleWidth. */
KX_API int32_t vpScaleWidth(const DrawEnv* env, int16_t width);
/** The inverse of pvScaleHeight. */
KX_API int32_t vpScaleHeight(const DrawEnv* env, int16_t height);

/** Turns whole points into virtual units, truncated and without sign. The height is in 1/100 mm. */
KX_API void ConvertPointSizeToVirtual(const DrawEnv* env, int16_t* size, double documentHeight);
/** Turns virtual units into the nearest whole points, halves going down. The height is in 1/100 mm. */
KX_API void ConvertVirtualToPointSize(const DrawEnv* env, int16_t* size, double documentHeight);
/** Drops the sign of each size that is given. `env` is not read. */
KX_API void ConvertSizetoDevice(const DrawEnv* env, int32_t* width, int32_t* height);

/* ---- Rectangles, in either orientation unless one is named ---- */

/** Stores the four edges as they are. */
KX_API void xDefineRect(Rect* rect, int16_t left, int16_t top, int16_t right, int16_t bottom);
/** Stores the four edges, ordered as those of the virtual rectangle. */
KX_API void vSetRect(const DrawEnv* env, Rect* rect, int16_t left, int16_t top, int16_t right,
                     int16_t bottom);
/** Stores the four edges, ordered as those of the device rectangle. */
KX_API void dSetRect(const DrawEnv* env, Rect* rect, int16_t left, int16_t top, int16_t right,
                     int16_t bottom);
/** Orders the edges as those of the virtual rectangle. */
KX_API void vCheckRect(const DrawEnv* env, Rect* rect);
/** Orders the edges as those of the device rectangle. */
KX_API void dCheckRect(const DrawEnv* env, Rect* rect);
/** Moves each edge inwards; negative amounts grow the rectangle. */
KX_API void xInsetRect(Rect* rect, int16_t dx, int16_t dy);
/** As xInsetRect, in 16 bits. */
KX_API void xInsetBox(Box* box, int16_t dx, int16_t dy);
/** As xInsetRect, in real numbers. */
KX_API void xInsetfRect(fRect* rect, double dx, double dy);
/** Moves a rectangle. */
KX_API void xOffsetRect(Rect* rect, int16_t dx, int16_t dy);
/** Clamps each edge of `rect` into `limit`, so that a disjoint one collapses onto the nearer edge. */
KX_API void xIntersectRect(Rect* rect, const Rect* limit);
/** Stores the union of two virtual rectangles; `out` may be one of them. */
KX_API void xSumOfRects(Rect* out, const Rect* a, const Rect* b);
/** Answers 1 when all four edges are equal, else 0. */
KX_API uint16_t xCompareRects(const Rect* a, const Rect* b);
/** Answers 1 when the virtual rectangle `inner` lies within `outer`, edges included, else 0. */
KX_API uint16_t xRectInRect(const Rect* inner, const Rect* outer);
/** Answers the width, without sign. */
KX_API int32_t xWidthOfRect(const Rect* rect);
/** Answers the height, without sign. */
KX_API int32_t xHeightOfRect(const Rect* rect);
/** Answers the width, without sign. */
KX_API int32_t xWidthOfBox(const Box* box);
/** Answers the height, without sign. */
KX_API int32_t xHeightOfBox(const Box* box);
/** Answers the x of the centre, truncated toward zero. */
KX_API int32_t xRectHorzMidPoint(const Rect* rect);
/** Answers the y of the centre, truncated toward zero. */
KX_API int32_t xRectVertMidPoint(const Rect* rect);
/** Widens each edge to 32 bits. */
KX_API void xBoxToRect(Rect* out, const Box* in);
/** Keeps the low 16 bits of each edge. */
KX_API void xRectToBox(Box* out, const Rect* in);
/** Stores each edge as a real number. */
KX_API void ifRect(fRect* out, const Rect* in);
/** Rounds each edge, halves going up. Answers 0, or 1 for a null pointer. */
KX_API KxResult fiRect(Rect* out, const fRect* in);

/* ---- Points ---- */

/** Stores both coordinates. */
KX_API void xSetPt(Point* point, int16_t x, int16_t y);
/** Widens both coordinates to 32 bits. */
KX_API void xPoint2DToPoint(Point* out, const Point2D* in);
/** Keeps the low 16 bits of both coordinates. */
KX_API void xPointToPoint2D(Point2D* out, const Point* in);
/** Drops the sign of both coordinates. */
KX_API void AbsPoint(Point* point);
/** Stores a + b. */
KX_API void AddPoints(Point* out, const Point* a, const Point* b);
/** Stores a - b. */
KX_API void SubPoints(Point* out, const Point* a, const Point* b);
/** Multiplies and divides each coordinate, truncating and wrapping to 16 bits; a zero denominator gives 0. */
KX_API void ScalePoint(Point* point, const Point* numerator, const Point* denominator);
/** Swaps two values. */
KX_API void XchgINT(int32_t* a, int32_t* b);

/* ---- Angles ---- */

/**
 * Answers the angle of a point around the centre of `rect`, from 0 up to 360, with the ellipse inscribed in
 * `rect` taken as a circle. A rectangle without height counts as a virtual square.
 */
KX_API double xPt2Degrees(const Point* point, const Rect* rect);
/** As xPt2Degrees, in radians. */
KX_API double xPt2Radians(const Point* point, const Rect* rect);
/** Answers the same direction from 0 up to 360; 0 for an angle that is not finite. */
KX_API double xNormalizeDegrees(double degrees);
/** As xNormalizeDegrees, in radians. */
KX_API double xNormalizeRadians(double radians);
/** Turns device points about a centre. Each coordinate becomes its exact value plus 0.5, truncated. */
KX_API void RotatePointsAroundCenter(Point* points, Point center, double degrees, uint16_t count);
/** As RotatePointsAroundCenter, without rounding. Less than 0.001 degrees is no turn. */
KX_API void RotatefPointsAroundCenter(fPoint2D* points, const fPoint2D* center, double degrees,
                                      uint16_t count);

/* ---- Hit tests, which answer 1 for inside and 0 for outside ---- */

/** The edges count as inside, except the top and the bottom of a device rectangle. */
KX_API uint16_t xPtInRect(const Point* point, const Rect* rect);
/** Tests the ellipse inscribed in `rect`, outline included. One without width or height holds no point. */
KX_API uint16_t PtInEllipse(const Point* point, const Rect* rect);
/** The same as PtInEllipse. */
KX_API uint16_t xPtInEllipse(const Point* point, const Rect* rect);
/** Tests the sector of that ellipse between two angles in whole degrees; `end` may pass 360. */
KX_API uint16_t PtInSlice(const Point* point, const Rect* rect, int16_t start, int16_t end);
/** As PtInSlice, with exact angles in radians. */
KX_API uint16_t PtInWedge(const Point* point, const Rect* rect, double start, double end);
/** Tests a polygon by the even-odd rule; its vertices and edges count as inside. */
KX_API uint16_t PtInsidePolygon(Point point, const PolyBlock* polygon);
/** The same as PtInsidePolygon. */
KX_API uint16_t xPtInPoly(const Point* point, const PolyBlock* polygon);

KX_END_DECLS
