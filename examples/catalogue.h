/* The charts of the catalogue: every variant of the type catalogue with data laid out as its family reads it,
 * in the house style and titled with the variant's name. */
#ifndef KX_EXAMPLES_CATALOGUE_H
#define KX_EXAMPLES_CATALOGUE_H

#include <kxsdk/kxsdk.h>

/* A new graph of the variant (a KX_VARIANT_ constant) as the catalogue draws it, and in `trueDepth` whether
 * it is laid out as a true 3D chart; null after printing why. */
GraphPtr catalogue_graph(int16_t variant, int* trueDepth);

#endif
