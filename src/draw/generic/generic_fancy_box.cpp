// The frame of a label on the bitmap and cairo devices, drawn and detected through the front-end.
#include <algorithm>

#include "draw/generic/fancy_frame.h"
#include "draw/generic/scratch_array.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

// Pieces arrive as read-only spans, but turning and converting work in place, so each is first
// copied to a local array.
class FrontEndCanvas final : public FrameCanvas {
 public:
  FrontEndCanvas(DrawEnv& env, Point center, int angle) : env_(env), center_(center), angle_(angle) {}

  Result rectanglePiece(std::span<const fPoint2D> corners, const AreaInst* fill, const LineInst* border,
                        const DrawIds& ids) override {
    Point points[kMostRectanglePieceCorners];
    const size_t count = std::min(corners.size(), std::size(points));
    // Corners become whole device units before they are turned.
    for (size_t i = 0; i < count; ++i) points[i] = {truncate32(corners[i].x), truncate32(corners[i].y)};
    return polygon({points, count}, fill, border, ids);
  }
  Result outlinePiece(std::span<const Point> points, const AreaInst* fill, const LineInst* border,
                      const DrawIds& ids) override {
    Point copy[kMostOutlinePoints];
    // The rounded outlines have 65 or 67 points with the closing one, and the octagons 9 or 11, so
    // they fit; points past 128 would be dropped.
    const size_t count = std::min(points.size(), kMostOutlinePoints);
    std::copy_n(points.begin(), count, copy);
    return polygon({copy, count}, fill, border, ids);
  }
  // Goes straight to the front-end in device units, without the turn and the conversion that
  // polygon() does.
  void plainBox(const Rect& box, const AreaInst* fill, const LineInst* border, const DrawIds& ids) override {
    DrawRectDevice(&env_, fill, border, wrap16(box.left), wrap16(box.top), wrap16(box.right),
                   wrap16(box.bottom), ids.object, ids.series, ids.group, ids.extra(), ids.extraSize());
  }

 private:
  // Turned about the label's centre, then in virtual units.
  Result polygon(std::span<Point> points, const AreaInst* fill, const LineInst* border, const DrawIds& ids) {
    // The centre is in device units, so the turn has to come before dvPoint changes the points to
    // virtual ones. The span is overwritten.
    turnFramePoints(points, center_, angle_);
    // Has no bounds check of its own: callers must pass at most 128 points, which both do by
    // capping their copies.
    Point16 shown[kMostOutlinePoints];
    for (size_t i = 0; i < points.size(); ++i) {
      dvPoint(&env_, &points[i]);
      shown[i] = toPoint16(points[i]);
    }
    return DrawPolygon(&env_, fill, border, nullptr, wrap16(points.size()), shown, ids.object, ids.series,
                       ids.group, ids.extra(), ids.extraSize(), 1);
  }

  // Borrowed, so the canvas must not outlive the environment; it lives only for one
  // DevGen_DrawFancyBox call.
  DrawEnv& env_;
  Point center_;
  int angle_;
};

}  // namespace

// Font supplies only the angle, while the line height for the bands is asked of the environment.
// With a height of 20 the inset is 0.17 * 20 = 3.4, kept as 3.
KxResult DevGen_DrawFancyBox(DrawEnv* env, AreaInst* fill, LineInst* border, const FontInst* font,
                             const Rect* box, Point center, uint16_t object, int16_t series, int16_t group,
                             int16_t outline, int16_t style) {
  if (!env || !fill || !border || !font || !box) return E00_INVALID_NULL_ARG;
  // The canvas and the request must get the same angle, as the pieces are laid out by one and
  // turned by the other.
  const int angle = GetFontAngle(font);
  FrontEndCanvas canvas(*env, center, angle);
  // Fill and border are held by reference, so the caller's own instances are the ones changed
  // during drawing. A fill with a bevel kind takes the plainBox path here.
  const FrameRequest request{.fill = *fill,
                             .border = *border,
                             .scheme = env->colorScheme,
                             .box = *box,
                             .inset = truncate32(kFrameInsetPerLineHeight * GetFontMetricHeight(env)),
                             .angle = angle,
                             .ids = {object, series, group},
                             .outline = outline,
                             .style = style,
                             .effectsMakePlainBox = true};
  return drawFancyFrame(canvas, request);
}
