// The decorated frame behind a label, built once for every device that draws its own: the devices differ
// only in how a piece reaches the page.
#pragma once

#include <cstddef>
#include <span>

#include "draw/env.h"
#include "draw/ids.h"

namespace kx {

// The most corners of a rectangle frame's piece, and the most points of an outline piece that are drawn.
inline constexpr size_t kMostRectanglePieceCorners = 8;
inline constexpr size_t kMostOutlinePoints = 128;
// The width of a frame's bands, in line heights.
inline constexpr double kFrameInsetPerLineHeight = 0.17;

// Where the pieces of a frame go. Points are in device units and not yet turned by the font's angle.
class FrameCanvas {
 public:
  // A piece of a rectangle frame: its outer corners, its inner corners or its lower-right band.
  virtual Result rectanglePiece(std::span<const fPoint2D> corners, const AreaInst* fill,
                                const LineInst* border, const DrawIds& ids) = 0;
  // A rounded or octagonal outline, or one of its bands.
  virtual Result outlinePiece(std::span<const Point> points, const AreaInst* fill, const LineInst* border,
                              const DrawIds& ids) = 0;
  // The whole box, unturned, for a fill whose effect the front-end adds. The answer is not kept.
  virtual void plainBox(const Rect& box, const AreaInst* fill, const LineInst* border,
                        const DrawIds& ids) = 0;

 protected:
  ~FrameCanvas() = default;
};

struct FrameRequest {
  AreaInst& fill;  // Both are changed while the frame is drawn and given back, their scheme colours resolved.
  LineInst& border;
  const ColorInst* scheme;  // Of the graph being drawn; may be null.
  Rect box;                 // Device units.
  int32_t inset;            // The width of the frame's bands.
  int angle;                // Degrees, counter-clockwise.
  DrawIds ids;              // Of the label.
  int16_t outline, style;
  bool effectsMakePlainBox;  // A fill with a bevel kind is framed by a plain box.
};

// Answers the code of the last piece drawn, or 0.
Result drawFancyFrame(FrameCanvas& canvas, const FrameRequest& request);

// Turns points about a centre as a frame's pieces are turned; nothing for angle 0.
void turnFramePoints(std::span<Point> points, Point center, int angle);

}  // namespace kx
