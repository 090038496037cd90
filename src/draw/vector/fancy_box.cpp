// The frame behind a label, drawn straight through the primitives: rectangles in real device units, rounded
// and octagonal outlines through the device's own polygon slot.
#include <algorithm>

#include "draw/generic/fancy_frame.h"
#include "draw/vector/emit.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/vector_device.h"
#include "runtime/geometry/shapes.h"

namespace kx {
namespace {

// Draws the frame of a label by serving as the canvas on which drawFancyFrame paints its pieces.
// DevVec_DrawFancyBox copies the looks, sets the border's width, fills a FrameRequest and hands it
// over with the canvas. The pieces arrive in device units and are turned here by the font's angle
// about the label's centre. Rectangles stay in doubles and go to VecFillPolygon, while outlines
// are turned as integer points, converted to virtual units and sent through DevVec_DrawPolygon.
class VectorCanvas final : public FrameCanvas {
 public:
  VectorCanvas(DrawEnv& env, VectorDevice& device, Point center, int angle)
      : env_(env), device_(device), center_(center), angle_(angle) {}

  Result rectanglePiece(std::span<const fPoint2D> corners, const AreaInst* fill, const LineInst* border,
                        const DrawIds& ids) override {
    fPoint2D turned[kMostRectanglePieceCorners];
    // The corners are turned in place, so they are copied first; the count is capped at the
    // array's size, and corners past it are dropped.
    const size_t count = std::min(corners.size(), std::size(turned));
    std::copy_n(corners.begin(), count, turned);
    const fPoint2D pivot{double(center_.x), double(center_.y)};
    RotatefPointsAroundCenter(turned, &pivot, angle_, wrap<uint16_t>(count));
    return VecFillPolygon(env_, device_, {turned, count}, border, fill, ids.object);
  }
  Result outlinePiece(std::span<const Point> points, const AreaInst* fill, const LineInst* border,
                      const DrawIds& ids) override {
    Point turned[kMostOutlinePoints];
    const size_t count = std::min(points.size(), kMostOutlinePoints);
    std::copy_n(points.begin(), count, turned);
    turnFramePoints({turned, count}, center_, angle_);
    Point16 shown[kMostOutlinePoints];
    for (size_t i = 0; i < count; ++i) {
      // The turn has to come before this conversion: center_ is in device units, so points already
      // in virtual units would turn about the wrong place.
      dvPoint(&env_, &turned[i]);
      shown[i] = toPoint16(turned[i]);
    }
    return DevVec_DrawPolygon(&env_, fill, border, nullptr, wrap16(count), shown, ids.object, ids.series,
                              ids.group, nullptr, 0, 1);
  }
  // Paints nothing; the request below sets effectsMakePlainBox to false.
  void plainBox(const Rect&, const AreaInst*, const LineInst*, const DrawIds&) override {}

 private:
  DrawEnv& env_;
  VectorDevice& device_;
  Point center_;
  int angle_;
};

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DevVec_DrawFancyBox(DrawEnv* env, const AreaInst* fill, const LineInst* border, const FontInst* font,
                             const Rect* box, Point center, uint16_t object, int16_t series, int16_t group,
                             int16_t outline, int16_t style) {
  return withVector(env, [&](VectorDevice& device) {
    // The group begins before the arguments are checked, so a call refused for a null look has
    // begun it all the same.
    device.beginGroup(object, series, group);
    if (!fill || !border || !font || !box) return Result{E00_INVALID_NULL_ARG};
    // The frame paints with copies: every outline of it is one device unit wide.
    AreaInst frameFill = *fill;
    LineInst frameBorder = *border;
    frameBorder.width = wrap<uint16_t>(dvScaleWidth(env, 1));
    const int angle = GetFontAngle(font);
    VectorCanvas canvas(*env, device, center, angle);
    // The inset follows the device's current font height, so the label's font must be set before
    // this call, as DevVec_DrawLabel does.
    const FrameRequest request{.fill = frameFill,
                               .border = frameBorder,
                               .scheme = env->colorScheme,
                               .box = *box,
                               .inset = truncate32(kFrameInsetPerLineHeight * device.fontHeight),
                               .angle = angle,
                               .ids = {object, series, group},
                               .outline = outline,
                               .style = style,
                               .effectsMakePlainBox = false};
    return drawFancyFrame(canvas, request);
  });
}
