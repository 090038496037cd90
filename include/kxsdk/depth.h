/** @file
 * The depth look of 2D charts: the oblique extrusion's face tests, bar ordering and point projections.
 * The extrusion vector itself is written by SetIMShear (kxsdk/attributes.h). */
#pragma once

#include "kxsdk/axes.h"
#include "kxsdk/base.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** A point with three 16-bit coordinates. Face tests, extents and ordering read only x and y. */
typedef struct Point3D16 {
  /** Across. */
  int16_t x, y, z;
  /** @var Point3D16::y
   * Up. */
  /** @var Point3D16::z
   * Into the depth. */
} Point3D16;

/** One extruded bar as the ordering sees it. The first four corners are its front face, clockwise. */
typedef struct DepthBarRec {
  /** The corners of the bar. */
  Point3D16* corners;
  /** Its place in the drawing order among bars that do not conflict. */
  int16_t sequence;
  /** The least x of its corners. */
  int16_t minX, maxX, maxY, minY; /**< Of all its corners. */
  /** @var DepthBarRec::maxX
   * The greatest x of its corners. */
  /** @var DepthBarRec::maxY
   * The greatest y of its corners. */
  /** The series of the bar. */
  int16_t series, group;
  /** @var DepthBarRec::group
   * Its group. */
} DepthBarRec;

/** 1 when the face whose first three corners are given turns towards the viewer (clockwise with y
 * upwards, or on one line), else 0. */
KX_API uint16_t FaceVisible(const Point2D* corners);
/** As FaceVisible, reading x and y. */
KX_API uint16_t FaceVisible3D(const Point3D16* corners);

/** The smallest and largest x and y of `count` points; 32767, -32768, -32768, 32767 when there are none. */
KX_API void GetExtents(const Point3D16* points, int32_t count, int16_t* minX, int16_t* maxX, int16_t* maxY,
                       int16_t* minY);

/** 1 when bar `a` lies further along the graph's extrusion than bar `b` and must be drawn after it. */
KX_API uint16_t BarConflictIM(GraphPtr graph, const DepthBarRec* a, const DepthBarRec* b);

/** Brings to `position` a bar that must be drawn before the one standing there, in a bounded number of
 * passes, moving whole records. */
KX_API void CheckOrder(GraphPtr graph, DepthBarRec* bars, int32_t count, int32_t position);

/** Projects points towards an eye at `eyeDistance` onto a plane at `planeDistance`, around (centreX,
 * centreY); z is kept. A point level with the eye keeps its place. */
KX_API void ProjectPointArray(Point3D16* points, int32_t count, int32_t centreX, int32_t centreY,
                              int32_t eyeDistance, int32_t planeDistance);

/** Rotate points in place about the x, y or z axis by `degrees`. */
KX_API void RotatePointArrayX(Point3D16* points, int32_t count, int16_t degrees);
/** About the y axis. */
KX_API void RotatePointArrayY(Point3D16* points, int32_t count, int16_t degrees);
/** About the z axis. */
KX_API void RotatePointArrayZ(Point3D16* points, int32_t count, int16_t degrees);

/** The grid lines that one axis lays on one face of the depth frame. */
KX_OPAQUE(WallGridRec);

/** Draws the segments of a wall grid on face `face` (0 back, 1 left, 2 right, 3 top, 4 floor): majors, then
 * minors. Answers the first failure. */
KX_API KxResult PostImageSideLines(GraphPtr graph, DrawEnv* env, WallGridRec* grid, int16_t face);

/** Draws the divider plane at the base value of `axis` across the box of `space`, darkened from `area`;
 * `orientation` 1 is a vertical chart. Answers 0 when the base value lies off the axis, else the result of
 * the outline. */
KX_API KxResult ImageDivPlane(GraphPtr graph, DrawEnv* env, int32_t orientation, AreaInst* area,
                              AxisSpace* space, AxisRecord* axis);

KX_END_DECLS
