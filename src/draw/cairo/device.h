// The cairo device's own record, and what its procedures share.
#pragma once

#include <cairo.h>

#include <new>
#include <optional>

#include "draw/cairo/picture_surface.h"
#include "draw/env.h"
#include "draw/generic/drawn_face.h"
#include "kxsdk/cairo_device.h"
#include "runtime/geometry/stroke_dashes.h"
#include "runtime/memory.h"

// The drawing-call identity of a procedure that reads none of it.
#define KX_IGNORED_IDS uint16_t, int16_t, int16_t, const void*, uint16_t

namespace kx {

using CairoContext = CHandle<cairo_t, cairo_destroy>;
using CairoPattern = CHandle<cairo_pattern_t, cairo_pattern_destroy>;

inline constexpr double kDegreesPerRadian = 57.29577951308232;
// A mitred corner whose tip would lie farther from the corner than this many half-widths of its line is
// bevelled: cairo's own limit, which the device leaves as each drawing's new context has it.
inline constexpr double kMitreLimit = 10;

// How the device ends and joins the strokes of a line look: the cap of its end style's low byte, round or
// square, else flat (KX_CAP_...), and the join of its high byte, round or bevelled, else mitred
// (KX_JOIN_...).
int cairoCapOf(const LineInst& line);
int cairoJoinOf(const LineInst& line);

// What is added to a device coordinate to stroke a line of `width` pixels through it: odd widths are stroked
// on pixel centres, so that they cover whole pixels.
inline double strokeOffset(double width) {
  return static_cast<int64_t>(width + kPixelCentre) % 2 == 1 ? kPixelCentre : 0;
}

// The device pixels that the shape being drawn covers, each value wrapped to 16 bits. Gradients and pictures
// are laid over it.
struct DrawnBounds {
  static constexpr int32_t kEmptyLow = 32767, kEmptyHigh = -32768;

  int32_t left = kEmptyLow, top = kEmptyLow, right = kEmptyHigh, bottom = kEmptyHigh;
};

// Empties the bounds before a shape grows them.
void BoundsReset(DrawnBounds& bounds);
// Grows the bounds to hold a point, to whole pixels outwards.
void BoundsAddPoint(DrawnBounds& bounds, double x, double y);
// Sets the bounds to a box, its edges to whole pixels outwards, in the order given.
void BoundsSetRect(DrawnBounds& bounds, double l, double t, double r, double b);
// Grows the bounds to hold the extreme points of the ellipse that lie strictly within the arc; angles in
// degrees, counter-clockwise on the screen. The arc's own ends are the caller's.
void BoundsAddArc(DrawnBounds& bounds, double cx, double cy, double rx, double ry, double start, double end);

// The dashes of a line style, in pixels whatever the line's width; none for the solid style 0.
StrokeDashes cairoDashesOf(uint16_t style);

struct CairoDevice final : DeviceRecord {
  static constexpr DeviceKind kKind = DeviceKind::cairo;

  uint32_t outputFormat = KX_OUTPUT_PNG;
  int32_t backgroundTransparency = 1;
  // The surface goes after the context that paints on it.
  CairoSurface surface;
  CairoContext context;
  DrawnBounds bounds;

  // The face of the last look that SetFont selected, and its measures: pixels, rounded up.
  DrawnFace face;
  uint16_t lineHeight = 0, ascent = 0, descent = 0;
  double underlineThickness = 0;
  double underlineOffset = 0;  // Below the baseline.
  double strikeOutOffset = 0;  // Negative: above the baseline.

  // The pictures that the picture fills decoded, kept until the drawing or the export ends, the one decoded
  // last at the end; as long as they hold no more pixels in all than one picture may have.
  struct HeldPicture {
    const void* table = nullptr;
    String name;
    std::span<const uint8_t> bytes;  // a linked picture's
    CairoSurface surface;
    Result answer = E00_OK;
  };
  Vector<HeldPicture> pictures;

  cairo_t* cr() const { return context.get(); }
  // Texts are measured on the context, which a begun drawing holds.
  bool measuresTexts() const override { return cr() != nullptr; }
  void forgetPicture();
  void endDrawing();
  // Ends any drawing and begins one on a new, clear surface of the page's size; E00_FATAL_ERROR when cairo
  // cannot make it.
  Result beginDrawing(const Rect& page);
  // Begins anew where the page was sized since the surface was made, so that an export draws the page at
  // the size the host set last.
  Result fitToPage(const Rect& page);
};

// The environment's cairo device, or null for no environment or one of another kind.
CairoDevice* cairoOf(const DrawEnv* env);

// Runs `body` on a cairo device that is drawing; E00_FATAL_ERROR for another device or one without a
// surface, E00_MEM_ERROR when memory runs out.
template <class Body>
Result withCairo(DrawEnv* env, Body body) noexcept {
  CairoDevice* device = cairoOf(env);
  if (!device || !device->cr()) return E00_FATAL_ERROR;
  try {
    return body(*device);
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
}

// Fills the current path with the area and strokes it with the line, each when it is visible; drops it when
// neither is.
void fillAndStroke(DrawEnv& env, CairoDevice& device, const AreaInst* area, const LineInst* line);

// Builds the path of the elements; with `bound`, the drawn bounds start anew and take in every element.
void buildPath(CairoDevice& device, int32_t count, const PathElement* elements, bool bound);

// Stacked text: each character upright and a line under the one before, from the baseline (x, y) down.
bool isStackedText(const FontInst& font);
void drawStackedText(CairoDevice& device, const FontInst& font, const char* text, double x, double y);

// A text's shadow: its offset in device pixels, none when the font has no shadow, and its colour made the
// source.
std::optional<Point> shadowOffsetOf(const DrawEnv& env, const FontInst& font);
void setShadowSource(CairoDevice& device, const FontInst& font);

// Whether the text can go to cairo's text functions: well formed, of one- to three-byte characters, without
// noncharacters.
bool isCairoText(const char* text);

// The encoding step of an export: the device's surface as an image of its output format, to a file or a
// RAM file, or into a new buffer. E00_NOT_IMPLEMENTED for a format other than PNG, JPEG and BMP.
Result writeSurfaceToFile(const CairoDevice& device, const char* path);
Result writeSurfaceToNewBuffer(const CairoDevice& device, void** buffer, uint32_t* size);

}  // namespace kx
