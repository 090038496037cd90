// The geometry of annotations: their bounds, their text rectangle and their reshaping, all in virtual units.
#pragma once

#include "graph/anode.h"
#include "graph/graph.h"

namespace kx {

// Each sets the annotation's `rect` from its outline, its end points or its points.
void CalcArrowOutline(anode* annotation);
void CalcLineAnodeBounds(anode* annotation);
void CalcPolyAnodeBounds(anode* annotation);  // A polygon without points keeps its `rect`.

// Where the annotation's text is laid out: `rect` less its margins, or `rect` for a kind without them.
void GetAnodeTextRect(const anode* annotation, Rect* rect);

// Fits the annotation into a new rectangle by its kind.
void SetAnodeRect(GraphPtr graph, anode* annotation, const Rect* rect);

// Makes a flat rectangle one unit wide or high: right = left - 1, bottom = top - 1, or the other way at the
// end of the coordinates' range.
void widenFlatSides(Rect& rect);

// Maps a point in proportion from one rectangle to the other; across no width or height the factor is 1.
Point mapPointBetween(const Rect& from, const Rect& to, Point point);

// Maps a point in proportion from one rectangle to the other. A rectangle of no height or width is first
// given one unit of it, which is written back.
void MapPointToRect(Rect* from, Rect* to, Point* point);

// Draws one annotation by its kind, each primitive carrying its identity. Answers the last drawing's result.
KxResult DrawAnodeByKind(DrawEnv* env, GraphPtr graph, anode* annotation);

}  // namespace kx
