// The hatch or gradient behind the colour pxFilled.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "draw/bitmap/canvas/color.h"
#include "draw/bitmap/canvas/rows.h"
#include "kxsdk/base.h"

namespace kx {

// How often a gradient changes colour on a palette canvas.
inline constexpr int kPaletteSteps = 32;

enum class FillKind : uint16_t { None = 0, Gradient = 2, Hatch = 3 };

struct HatchFill {
  static constexpr int kSide = 8;

  int32_t originX = 0, originY = 0;  // added to a pixel's coordinates to find its cell
  pxColor setColor = 0;              // packed
  pxColor clearColor = 0;            // packed; a transparency of 255 leaves the clear cells alone
  std::array<uint8_t, size_t{kSide} * kSide> bits{};  // column by column
};

// Any other value paints noise.
enum class GradientShape : int32_t {
  Unset = 0,
  Image = 2,
  Radial = 3,
  Slanted = 4,
  Horizontal = 5,
  Vertical = 6,
  Axial = 7,  // along a line between two points
  Focal = 8   // from a focus out to an ellipse
};

// One colour of a gradient with stops: its place in the share from 0 to 1.
struct GradientColorStop {
  double offset = 0;
  RGB16 color{};
  int transparency = 0;  // 0 opaque to kChannelMax
};

inline constexpr int kMaxColorStops = 10;

struct GradientFill {
  int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // inclusive
  GradientShape shape = GradientShape::Unset;
  PixelRows rows;                    // Image: the true-colour pixels of the box
  RGB16 fromColor{}, toColor{};      // all other shapes
  int32_t centerX = 0, centerY = 0;  // Radial
  double radius = 0;
  double slope = 0, intercept = 0, scale = 0;  // Slanted
  double position = 0;                         // Horizontal and Vertical
  double reachPlus = 0, reachMinus = 0;        // signed distances at which a linear shape reaches toColor
  // Axial: the share at a pixel centre is (p - origin) . direction. Focal: the ellipse's centre, the focus,
  // the radius across and the ratio of the radius across to the radius down.
  double originX = 0, originY = 0, directionX = 0, directionY = 0;
  double focusX = 0, focusY = 0, ellipseX = 0, ellipseY = 0, ratioXY = 1;
  // With stops the colours run from stop to stop in place of fromColor to toColor; before the first and
  // after the last the end stops' colours go on.
  std::array<GradientColorStop, kMaxColorStops> stops{};
  int stopCount = 0;
  bool translucent = false;  // a stop lets the background through
};

struct pxFillDesc {
  FillKind kind = FillKind::None;
  HatchFill hatch;
  GradientFill gradient;
};

// Fills nothing; whatever the arms hold stays until a fill is installed over it.
inline void pxFillDescInit(pxFillDesc& fill) { fill.kind = FillKind::None; }
// Releases the gradient's image, clears both arms and fills nothing.
inline void pxFillDescFree(pxFillDesc& fill) {
  fill.hatch = {};
  fill.gradient = {};
  pxFillDescInit(fill);
}

// The packed colour at a pixel; kNoColor without a fill. `stepped` limits a gradient to what a palette can
// hold.
pxColor fillColorAt(const pxFillDesc& fill, int x, int y, bool stepped);
// The same for a gradient's pixels from (x, y) to the right.
void gradientPixelsAt(const GradientFill& gradient, int x, int y, bool stepped, std::span<Rgba> pixels);

}  // namespace kx
