// The faces that the cairo and SVG devices draw and measure text with.
#pragma once

#include <cairo.h>

namespace kx {

// Sets the options on the context and selects the face of that family, slant and weight that fontconfig finds
// for them (with the target surface's own options under them). cairo's selection by name finds a face once
// for the whole process, with the options of whichever caller asked first, so that a host's earlier text, or
// another device's, would change the glyphs drawn here; the face selected here depends on these arguments
// alone. Falls back to cairo's selection by name when fontconfig finds nothing.
void selectCairoFace(cairo_t* cairo, const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight,
                     const cairo_font_options_t* options);

}  // namespace kx
