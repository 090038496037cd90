// The pieces of a label's frame for each outline and style, and the tints of its bevels.
#include "draw/generic/fancy_frame.h"

#include <array>
#include <optional>

#include "graph/instances.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/geometry.h"
#include "kxsdk/memory.h"
#include "runtime/geometry/shapes.h"
#include "runtime/scope.h"

using namespace kx;

namespace {

using Corners = std::array<fPoint2D, 4>;

// Top-left, top-right, bottom-right, bottom-left.
Corners cornersOf(const Rect& r) {
  return {{{double(r.left), double(r.top)},
           {double(r.right), double(r.top)},
           {double(r.right), double(r.bottom)},
           {double(r.left), double(r.bottom)}}};
}

// Light goes half of the way to a full channel and dark takes off 40 percent, so a channel of
// 10000 darkens to 6000.
RGB16 tinted(RGB16 color, bool light) {
  const auto channel = [light](uint16_t c) {
    return light ? saturate<uint16_t>(c + (kFullChannel - c) * 0.5) : saturate<uint16_t>(c + (0 - c) * 0.4);
  };
  return {channel(color.red), channel(color.green), channel(color.blue)};
}

// Draws the pieces of one frame in order, later ones over earlier ones. `result` is that of the
// latest piece drawn, and stays E00_OK when there was none.
struct Pieces {
  FrameCanvas& canvas;
  const FrameRequest& request;
  // Kept apart because fillIn writes its tints into the request's fill: a tint worked out from
  // that fill would build on the one before.
  RGB16 ownColor;  // Of the fill, after the scheme update.
  Result result = E00_OK;

  // The first piece of a frame carries the request's ids as they are; the pieces laid over it take
  // these.
  DrawIds hidden() const { return request.ids.undetected(); }
  // The fill in a tint, or in its own colour, for one piece.
  const AreaInst* fillIn(std::optional<bool> light) {
    // Each call recolours the same fill and returns its address, so a piece must be drawn before
    // the next call changes the colour.
    setRgb(request.fill.color, light ? tinted(ownColor, *light) : ownColor);
    return &request.fill;
  }
  void rectangle(std::span<const fPoint2D> corners, const AreaInst* fill, const LineInst* border,
                 const DrawIds& ids) {
    result = canvas.rectanglePiece(corners, fill, border, ids);
  }
  // A piece from an outline builder, released once drawn; one that cannot be had is left out.
  void outline(Point* (*build)(const DrawEnv*, uint16_t, const Rect*, uint16_t*), uint16_t margin,
               const Rect& box, const AreaInst* fill, const LineInst* border, const DrawIds& ids) {
    uint16_t count = 0;
    const OwnedBlock<Point> points(build(nullptr, margin, &box, &count));
    if (points) result = canvas.outlinePiece({points.get(), count}, fill, border, ids);
  }
};

void drawRectangleFrame(Pieces& pieces, const Corners& outer, const Corners& inner) {
  const FrameRequest& r = pieces.request;
  switch (r.style) {
    case KX_FRAME_PLAIN:
    case KX_FRAME_DOUBLE:
      pieces.rectangle(outer, &r.fill, &r.border, r.ids);
      // The inner rectangle has no fill, so the outer one's shows through it.
      if (r.style == KX_FRAME_DOUBLE) pieces.rectangle(inner, nullptr, &r.border, pieces.hidden());
      return;
    case KX_FRAME_RAISED:
    case KX_FRAME_SUNKEN: {
      const bool raised = r.style == KX_FRAME_RAISED;
      // The band is the right and bottom sides of the frame. For a box of 100 by 60 inset by 5 it
      // runs (95,5), (100,0), (100,60), (0,60), (5,55), (95,55) and back to (95,5).
      const fPoint2D band[] = {inner[1], outer[1], outer[2], outer[3], inner[3], inner[2], inner[1]};
      // The order matters: the whole box is laid down in the tint of the top and left sides, the
      // band covers the right and bottom, and the inner rectangle then covers the middle in the
      // fill's own colour.
      pieces.rectangle(outer, pieces.fillIn(raised), &r.border, r.ids);
      pieces.rectangle(band, pieces.fillIn(!raised), &r.border, pieces.hidden());
      pieces.rectangle(inner, pieces.fillIn(std::nullopt), &r.border, pieces.hidden());
      return;
    }
    // An unknown style draws nothing and leaves the result at E00_OK.
    default: return;
  }
}

void drawShapedFrame(Pieces& pieces, const Rect& inner) {
  const FrameRequest& r = pieces.request;
  const bool rounded = r.outline == KX_OUTLINE_ROUNDED;
  const auto whole = rounded ? AllocateRoundedRectPolygon : AllocateOctagonPolygon;
  const uint16_t d = wrap<uint16_t>(r.inset);
  switch (r.style) {
    case KX_FRAME_PLAIN:
    case KX_FRAME_DOUBLE: {
      pieces.outline(whole, d, r.box, &r.fill, &r.border, r.ids);
      if (r.style != KX_FRAME_DOUBLE) return;
      // The inner corners shrink with the box; a box without width has none.
      const int32_t width = widthOf(r.box);
      // With a margin of 10, a box 100 wide and an inner box 80 wide, the inner margin is 10 * 80
      // / 100 = 8. The product is taken in 64 bits so that it cannot overflow.
      const uint16_t innerMargin = width == 0 ? 0 : wrap<uint16_t>(int64_t{d} * widthOf(inner) / width);
      pieces.outline(whole, innerMargin, inner, &r.fill, &r.border, pieces.hidden());
      return;
    }
    case KX_FRAME_RAISED:
    case KX_FRAME_SUNKEN: {
      const bool raised = r.style == KX_FRAME_RAISED;
      const auto upperLeft =
          rounded ? AllocateUpperLeftRoundedBevelRectPolygon : AllocateUpperLeftOctagonPolygon;
      const auto lowerRight =
          rounded ? AllocateLowerRightRoundedBevelRectPolygon : AllocateLowerRightOctagonPolygon;
      // Here the whole shape is in the fill's own colour and goes first, as the two bevels lie on
      // top of it. Raised lightens the upper left and darkens the lower right; sunken swaps them.
      pieces.outline(whole, d, r.box, pieces.fillIn(std::nullopt), &r.border, r.ids);
      pieces.outline(upperLeft, d, r.box, pieces.fillIn(raised), &r.border, pieces.hidden());
      pieces.outline(lowerRight, d, r.box, pieces.fillIn(!raised), &r.border, pieces.hidden());
      return;
    }
    default: return;
  }
}

// A colour with no index stays without one, so an absent fill or border is not turned into a drawn
// one.
void computed(ColorInst& color) {
  if (color.colorIndex != KX_COLOR_INDEX_NONE) color.colorIndex = KX_COLOR_INDEX_COMPUTED;
}

}  // namespace

Result kx::drawFancyFrame(FrameCanvas& canvas, const FrameRequest& request) {
  AreaInst& fill = request.fill;
  LineInst& border = request.border;
  if (request.scheme) {
    // The scheme is applied before the colours are saved, so its update stays in the caller's fill
    // and border, while the index, tint and border changes made below are undone on return.
    Scheme_UpdateColorInst(&fill.color, request.scheme);
    Scheme_UpdateColorInst(&border.color, request.scheme);
  }
  const ScopedValue keepFill(fill.color);
  const ScopedValue keepBorder(border.color);
  computed(fill.color);
  computed(border.color);

  Rect inner = request.box;
  xInsetRect(&inner, wrap16(request.inset), wrap16(request.inset));
  Pieces pieces{canvas, request, rgbOf(fill.color)};
  // A fill with a bevel effect replaces the frame's style and outline by a single box here. A
  // turned box goes as corners, which are handed over unturned.
  if (request.effectsMakePlainBox && fill.bevel.kind != KX_BEVEL_NONE) {
    if (request.angle == 0) {
      canvas.plainBox(request.box, &fill, &border, request.ids);
      return E00_OK;
    }
    pieces.rectangle(cornersOf(request.box), &fill, &border, request.ids);
    return pieces.result;
  }
  const bool bevelled = request.style == KX_FRAME_RAISED || request.style == KX_FRAME_SUNKEN;
  if (bevelled) {
    // The tints alone mark the edges of a raised or sunken frame: its pieces still get the border,
    // but with no colour index.
    border.color.kind = KX_COLOR_PLAIN;
    border.color.colorIndex = KX_COLOR_INDEX_NONE;
  }
  switch (request.outline) {
    case KX_OUTLINE_RECTANGLE: drawRectangleFrame(pieces, cornersOf(request.box), cornersOf(inner)); break;
    case KX_OUTLINE_ROUNDED:
    case KX_OUTLINE_OCTAGON: drawShapedFrame(pieces, inner); break;
    default: break;
  }
  return pieces.result;
}

void kx::turnFramePoints(std::span<Point> points, Point center, int angle) {
  if (angle != 0) RotatePointsAroundCenter(points.data(), center, angle, wrap<uint16_t>(points.size()));
}
