// The annotation list of a graph, the creators and what an annotation owns.
#pragma once

#include "graph/anode.h"
#include "graph/graph.h"
#include "kxsdk/annotations.h"

namespace kx {

// What a new arrow has.
inline constexpr AnodeArrow kDefaultArrow{500.0, 500, 0, 100, 0, 100};

// KX_OBJ_NONE maps to 0 here, as the packed and saved forms expect.
int16_t AnodeKindToObjectID(int16_t kind);

void AppendAnode(GraphPtr graph, anode* annotation);
void UnlinkAnode(GraphPtr graph, anode* annotation);

// Each answers the annotation, or null for null.
anode* BringAnodeForward(GraphPtr graph, anode* annotation);
anode* BringAnodeToFront(GraphPtr graph, anode* annotation);
anode* SendAnodeBackward(GraphPtr graph, anode* annotation);
anode* SendAnodeToBack(GraphPtr graph, anode* annotation);

// A cleared record with the next free id, not linked; null when every id is taken. Throws without memory.
Owned<anode> AllocAnode(GraphPtr graph);

// Each links a new annotation on top and answers it; null, with nothing linked, when it cannot.
anode* NewArcAnode(GraphPtr graph, const WedgeInfo* wedge);
anode* NewArrowAnode(GraphPtr graph, Point start, Point end);
anode* NewEllipseAnode(GraphPtr graph, const Rect* rect);
anode* NewFreehandAnode(GraphPtr graph, const PolyBlock* points);
anode* NewLineAnode(GraphPtr graph, Point start, Point end);
anode* NewPolygonAnode(GraphPtr graph, const PolyBlock* points);
anode* NewPolylineAnode(GraphPtr graph, const PolyBlock* points);
anode* NewRectAnode(GraphPtr graph, const Rect* rect, uint16_t radius);
anode* NewWedgeAnode(GraphPtr graph, const WedgeInfo* wedge);

// Gives a text annotation a copy of the text (its own when null) and moves the bottom of its box by the
// change in the paragraph's height. Throws without memory, leaving the old text.
void ReplaceAnodeText(DrawEnv* env, anode* annotation, const char* text);

// A private copy of a text block, bounded by the block's size; an empty text for null. Throws without memory.
OwnedBlock<char> copyTextBlock(const char* text);
// A private copy of a text that a host gives, which need not lie in a block of this library.
OwnedBlock<char> copyHostText(const char* text);

// The annotation's points, or null.
inline PolyBlock* pointBlockOf(anode& annotation) {
  return static_cast<PolyBlock*>(annotation.polygon.hPoly.get());
}

// Takes the annotation's detection nodes out of the graph's lists, so that no hit finds it.
void unlinkDetectionOf(Graph& graph, const anode& annotation) noexcept;

}  // namespace kx
