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
#define KX_BEGIN_DECLS
#define KX_END_DECLS
#define KX_OPAQUE(Name) typedef struct Name Name
#endif
/* clang-format on */

/** One chart: its type, its data and its look. */
KX_OPAQUE(Graph);
typedef Graph* GraphPtr;

/** An output device. */
KX_OPAQUE(DrawEnv);

/** A result code of kxsdk/results.h; 0 is success. */
typedef int16_t KxResult;

typedef double REAL;

/** A point with 32-bit coordinates. */
typedef struct Point {
  int32_t x, y;
} Point;

/** A point with 16-bit coordinates. */
typedef struct Point16 {
  int16_t x, y;
} Point16;
typedef Point16 Point2D;

/** A point with real coordinates. */
typedef struct fPoint2D {
  double x, y;
} fPoint2D;

/** A rectangle with 32-bit edges. Virtual units have top >= bottom, device units top <= bottom. */
typedef struct Rect {
  int32_t left, top, right, bottom;
} Rect;

/** A rectangle with 16-bit edges. */
typedef struct Box {
  int16_t left, top, right, bottom;
} Box;

/** A rectangle with real edges. */
typedef struct fRect {
  double left, top, right, bottom;
} fRect;

/** A colour with channels from 0 to 65535. */
typedef struct RGB16 {
  uint16_t red, green, blue;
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
