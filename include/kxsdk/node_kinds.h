/** @file
 * The kinds of shape, which annotations and detection nodes share. */
#pragma once

#include "kxsdk/base.h"

enum {
  KX_NODE_ARROW = 0,
  KX_NODE_BALLOON = 1,
  KX_NODE_ELLIPSE = 2,
  KX_NODE_FREEHAND = 3,
  KX_NODE_GROUP = 4,
  KX_NODE_LINE = 5,
  KX_NODE_POLYGON = 6,
  KX_NODE_RECTANGLE = 7,
  KX_NODE_REGION = 8,
  KX_NODE_TEXT = 9,
  KX_NODE_TEXT_BOX = 10,
  /** A list with bullets. */
  KX_NODE_TEXT_CHART = 11,
  KX_NODE_WEDGE = 12,
  KX_NODE_WEDGE_CRUST = 13,
  KX_NODE_WEDGE_FACE = 14,
  KX_NODE_DOUBLE_TEXT_BOX = 15,
  KX_NODE_3D_TEXT_BOX = 16,
  KX_NODE_ARC = 17,
  KX_NODE_POLYLINE = 18,
  KX_NODE_ROTATED_LABEL = 19,
  /** Detection nodes only. */
  KX_NODE_UNFILLED_ELLIPSE = 20,
  /** Annotations only. */
  KX_NODE_ROUNDED_RECTANGLE = 23,
  /** Detection nodes only. */
  KX_NODE_PATH = 24
};
