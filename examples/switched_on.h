/* What the comparison of the devices (scripts/device-agreement.sh) switches on in the gallery's charts. */
#ifndef KX_EXAMPLES_SWITCHED_ON_H
#define KX_EXAMPLES_SWITCHED_ON_H

#include <kxsdk/kxsdk.h>

/* Turns on curved series lines and a B-spline line through the first series, tilts a pie or funnel, adds a
 * text annotation of each kind, and gives the first three series fill kinds that the chart's name chooses
 * from solid, the preset gradients 1 to 6, a pattern and a picture. The graph must be laid out. */
void switched_on(GraphPtr graph, const char* name);

/* The gauge styles and needle styles in turn: gauge_look(graph, i) for i from 0 while it answers 1. */
int gauge_look(GraphPtr graph, int index);

#endif
