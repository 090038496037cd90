/** @file
 * Boxes inside boxes: margins in percent of a box, the largest box of a shape that they leave, and the
 * device's aspect. Boxes are virtual units with top above bottom; every edge is stored back as its low 16
 * bits. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Margins in whole percent of a box's height (bottom, top) or width (left, right). A negative margin moves
 * that edge outwards (10 bytes). */
typedef struct MarginRecord {
  int16_t autofit; /**< The owner's: nonzero fits a text's font to the box. Nothing here reads it. */
  /** The margin of the bottom edge. */
  int16_t bottom, top, left, right;
  /** @var MarginRecord::top
   * Of the top edge. */
  /** @var MarginRecord::left
   * Of the left edge. */
  /** @var MarginRecord::right
   * Of the right edge. */
} MarginRecord;

/** Moves each edge of the box inwards by its margin. */
KX_API void ConstrainBox(Box* box, const MarginRecord* margins);
/** Moves each edge outwards by its margin of the box as it is now; so not the inverse of ConstrainBox. */
KX_API void UnConstrainBox(Box* box, const MarginRecord* margins);
/** Replaces the box by the largest box of the height-to-width ratio centred in what the margins leave. A
 * ratio that is not a positive number gives all that the margins leave. */
KX_API void ConstrainBoxAspect(Box* box, const MarginRecord* margins, double ratio);
/** Replaces the box by the largest square, in virtual units, centred in what the margins leave. */
KX_API void ConstrainBoxSquare(Box* box, const MarginRecord* margins);
/** Replaces the box by a square of the side centred in what the margins leave; an odd side loses a unit. */
KX_API void ConstrainBoxUniform(Box* box, const MarginRecord* margins, int16_t side);
/** Multiplies the sizes by the fractions that the margins leave: with mode 1 the first is a width and the
 * second a height, with any other mode the other way round. */
KX_API void ConstrainSizes(int16_t* first, int16_t* second, const MarginRecord* margins, uint32_t mode);
/** Divides the sizes by the same fractions. A size whose fraction is 0 or less stays as it is. */
KX_API void UnConstrainSizes(int16_t* first, int16_t* second, const MarginRecord* margins, uint32_t mode);
/** Answers the device's vertical scale over its horizontal one, or 1.0 when either is 0 or env is null. */
KX_API double GetDeviceAspect(const DrawEnv* env);

KX_END_DECLS
