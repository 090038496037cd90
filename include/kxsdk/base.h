/** @file
 * What every public header needs: linkage, the opaque records, points and rectangles. */
#pragma once

#include <stddef.h>
#include <stdint.h>

/** Marks a function that the library exports. */
#define KX_API __attribute__((visibility("default")))

/* clang-format off */
#ifdef __cplusplus
#define KX_BEGIN_DECLS extern "C" {
#define KX_END_DECLS }
/** Declares a record that hosts hold only by pointer. */
#define KX_OPAQUE(Name) namespace kx { struct Name; } using kx::Name
#else
/** Opens the C declarations (extern "C" under C++). */
#define KX_BEGIN_DECLS
/** Closes them. */
#define KX_END_DECLS
/** Declares a record that hosts hold only by pointer. */
#define KX_OPAQUE(Name) typedef struct Name Name
#endif
/* clang-format on */

/** One chart: its type, its data and its look. */
KX_OPAQUE(Graph);
/** A graph as hosts hold it. */
typedef Graph* GraphPtr;

/** An output device. */
KX_OPAQUE(DrawEnv);

/** A result code of kxsdk/results.h; 0 is success. */
typedef int16_t KxResult;

/** A real number as records hold it. */
typedef double REAL;

/** A point with 32-bit coordinates. */
typedef struct Point {
  /** Across. */
  int32_t x, y;
  /** @var Point::y
   * Up in virtual units, down in device units. */
} Point;

/** A point with 16-bit coordinates. */
typedef struct Point16 {
  /** Across. */
  int16_t x, y;
  /** @var Point16::y
   * Up in virtual units, down in device units. */
} Point16;
/** A point with 16-bit coordinates, under its other name. */
typedef Point16 Point2D;

/** A point with real coordinates. */
typedef struct fPoint2D {
  /** Across. */
  double x, y;
  /** @var fPoint2D::y
   * Up in virtual units, down in device units. */
} fPoint2D;

/** A rectangle with 32-bit edges. Virtual units have top >= bottom, device units top <= bottom. */
typedef struct Rect {
  /** The left edge. */
  int32_t left, top, right, bottom;
  /** @var Rect::top
   * The top edge: the larger y in virtual units, where y runs up, and the smaller in device units. */
  /** @var Rect::right
   * The right edge. */
  /** @var Rect::bottom
   * The bottom edge. */
} Rect;

/** A rectangle with 16-bit edges. */
typedef struct Box {
  /** The left edge. */
  int16_t left, top, right, bottom;
  /** @var Box::top
   * The top edge. */
  /** @var Box::right
   * The right edge. */
  /** @var Box::bottom
   * The bottom edge. */
} Box;

/** A rectangle with real edges. */
typedef struct fRect {
  /** The left edge. */
  double left, top, right, bottom;
  /** @var fRect::top
   * The top edge. */
  /** @var fRect::right
   * The right edge. */
  /** @var fRect::bottom
   * The bottom edge. */
} fRect;

/** A colour with channels from 0 to 65535. */
typedef struct RGB16 {
  /** The red channel. */
  uint16_t red, green, blue;
  /** @var RGB16::green
   * The green channel. */
  /** @var RGB16::blue
   * The blue channel. */
} RGB16;

enum {
  /** Charts are laid out on a square from -KX_VIRTUAL_MAX to KX_VIRTUAL_MAX, y upwards. */
  KX_VIRTUAL_MAX = 16383,
  /** As a series or group id: every series, every group. */
  KX_ALL = -3,
  /** The size of the text buffers that hosts and the library exchange. */
  KX_TEXT_SIZE = 256
};

/** The three layers of a chart, from front to back. */
enum { KX_LAYER_ANNOTATIONS = 0, KX_LAYER_GRAPH = 1, KX_LAYER_BACKGROUND = 2 };
