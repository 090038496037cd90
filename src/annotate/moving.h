// What the moving, the selecting and the copying of annotations and chart objects share.
#pragma once

#include "graph/anode.h"
#include "graph/graph.h"
#include "kxsdk/arrangement.h"

namespace kx {

// The attribute that holds the box of a detection node's object; 0 when it cannot be moved.
uint16_t LookupObjectMobility(GraphPtr graph, uint16_t objectId);

// A title's rectangle turned about its centre, when its font is turned by a quarter, so that its width and
// height in pixels change places. Other objects keep the rectangle.
void FitRotatedTitleRect(DrawEnv* env, GraphPtr graph, uint16_t objectId, Rect* rect);

// Writes the box that the record's object was drawn from when `rect` is the rectangle that the device drew
// it in, so that a move back to where it stood draws it there to the pixel; false, writing nothing, for
// any other rectangle.
bool restoreDrawnBox(geode* record, const Rect& rect);

// Stores a reference to the newest node of the annotation on the annotation layer; without one the reference
// is cleared and the failure reported.
void FindAnodeDetRef(GraphPtr graph, const anode* annotation, DetNodeRef* ref);

// Moves an item so that it takes the rectangle. With `asBounds` the rectangle is a line's or an arrow's new
// bounds, into which both end points are mapped; else it is what attribute 485 carries: its end points.
// Either way a line or an arrow gets its `rect` again.
void placeItem(DrawEnv* env, GraphPtr graph, SelItem& item, Rect target, bool asBounds);

// Left before right and top above bottom; in the device's orientation when there is one.
Rect orderedRect(const DrawEnv* env, Rect rect);

}  // namespace kx
