// The steps of the bevels: shading one face, and the polygon work that places the faces.
#pragma once

#include <span>

#include "draw/env.h"
#include "runtime/memory.h"

namespace kx {

// Shades one face, given in device units, by how far its outward normal (from `inner` to `outer`) turns
// towards the light. A face without a normal is skipped and answers 0.
Result DrawBevelFace(DrawEnv* env, const BevelInst* bevel, uint16_t count, const Point16* face,
                     fPoint2D inner, fPoint2D outer);

// Bevels a triangle given in device units towards its centroid. Answers the code of its last face.
Result DrawBevelTriangle(DrawEnv* env, const AreaInst* area, const Point16* corners);

// Drops nearly collinear points in place and answers how many are left.
uint16_t BevelRemoveCollinearPts(uint16_t count, Point16* points);

// The shortest distance between two of the points, truncated; 0 for fewer than two.
uint16_t BevelFindMaxDepth(uint16_t count, const Point16* points);

// For each probe, 1 when it lies inside the polygon by the even-odd rule, else 0. May throw.
Vector<uint8_t> insidePolygon(std::span<const Point16> polygon, std::span<const fPoint2D> probes);

}  // namespace kx
