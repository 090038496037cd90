// The two families of slice-label placement codes and the rules of the placement that avoids collisions.
#include "graph/graph.h"
#include "kxsdk/chart_drawers.h"

// Converts slice-label placement codes in place between the older family, below 6, and the newer
// one, 6 to 8, and stores the collision rules in a graph's pie look.
int16_t ConvertOldPieLabelToNew(int16_t* code) {
  if (!code) return 0;
  if (*code < 0)
    *code = 7;
  else if (*code < 6)
    *code = static_cast<int16_t>((*code == 1 || *code == 4) ? 7 : (*code == 5 ? 8 : 6));
  return *code;
}

// Does not undo the forward mapping exactly: 2 becomes 6 and returns as 0, 1 becomes 7 and returns
// as 4. Codes above 8 also become 4.
void ConvertNewPieLabelToOld(int16_t* code) {
  if (!code || *code < 6) return;
  *code = static_cast<int16_t>(*code == 6 ? 0 : (*code == 8 ? 5 : 4));
}

uint16_t ValueIsNewEngine(int16_t code) { return code >= 6 && code <= 8; }

// Stores the values as given, without clamping; a null graph is ignored.
void setPieLabelPlacementRules(GraphPtr graph, int16_t fitFontSteps, int16_t wrapFromStep, int16_t labelReach,
                               int16_t shrinkPieFirst, int16_t labelSpacing, int16_t sortSlices,
                               int16_t keepInside) {
  if (!graph) return;
  kx::PieLook& pie = graph->look.pie;
  pie.nFitFontSteps = fitFontSteps;
  pie.nWrapFromStep = wrapFromStep;
  pie.nLabelReach = labelReach;
  pie.bShrinkPieFirst = shrinkPieFirst;
  pie.nLabelSpacing = labelSpacing;
  pie.bSortSlices = sortSlices;
  pie.bKeepInside = keepInside;
}
