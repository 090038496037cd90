// The frame behind a label, drawn straight through the primitives in real device units.
#include <array>

#include "draw/vector/emit.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/instances.h"
#include "kxsdk/objects.h"
#include "runtime/geometry/shapes.h"

namespace kx {
namespace {

constexpr double kInsetPerLineHeight = 0.17;
constexpr double kLightTint = 0.5;  // of the way to white
constexpr double kDarkTint = 0.4;   // of the way to black

using Corners = std::array<fPoint2D, 4>;

Corners cornersOf(const fRect& box) {
  return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

uint16_t tinted(uint16_t channel, double towards, double share) {
  return saturate<uint16_t>(channel + (towards - channel) * share);
}

AreaInst tintedArea(const AreaInst& area, double towards, double share) {
  AreaInst tint = area;
  tint.color.red = tinted(area.color.red, towards, share);
  tint.color.green = tinted(area.color.green, towards, share);
  tint.color.blue = tinted(area.color.blue, towards, share);
  return tint;
}

// The looks of a frame: scheme colours resolved, and computed from here on.
void prepareColor(const DrawEnv& env, ColorInst& color) {
  Scheme_UpdateColorInst(&color, env.colorScheme);
  if (color.colorIndex != KX_COLOR_INDEX_NONE) color.colorIndex = KX_COLOR_INDEX_COMPUTED;
}

struct Frame {
  DrawEnv& env;
  VectorDevice& device;
  AreaInst fill;
  LineInst border;
  Corners outer, inner;
  uint16_t object;

  void polygon(std::span<const fPoint2D> points, const AreaInst* area, const LineInst* line, uint16_t id) {
    fillPolygon(env, device, points, line, area, id);
  }

  void bevelled(bool raised) {
    LineInst none = border;
    none.color.kind = KX_COLOR_PLAIN;
    none.color.colorIndex = KX_COLOR_INDEX_NONE;
    const AreaInst light = tintedArea(fill, 65535, kLightTint);
    const AreaInst dark = tintedArea(fill, 0, kDarkTint);
    polygon(outer, raised ? &light : &dark, &none, object);
    // The lower right band, from the inner top right round the outer corners and back.
    const std::array<fPoint2D, 7> band{inner[1], outer[1], outer[2], outer[3], inner[3], inner[2], inner[1]};
    polygon(band, raised ? &dark : &light, &none, KX_OBJ_NONE);
    polygon(inner, &fill, &none, KX_OBJ_NONE);
  }
};

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DevVec_DrawFancyBox(DrawEnv* env, const AreaInst* fill, const LineInst* border, const FontInst* font,
                             const Rect* box, Point center, uint16_t object, int16_t series, int16_t group,
                             int16_t outline, int16_t style) {
  return withVector(env, [&](VectorDevice& device) {
    device.beginGroup(object, series, group);
    if (!fill || !border || !font || !box) return Result{E00_INVALID_NULL_ARG};
    if (outline != KX_OUTLINE_RECTANGLE) return Result{E00_OK};
    Frame frame{*env, device, *fill, *border, {}, {}, object};
    prepareColor(*env, frame.fill.color);
    prepareColor(*env, frame.border.color);
    // Every outline of a frame is one device unit wide.
    frame.border.width = wrap<uint16_t>(dvScaleWidth(env, 1));
    const fRect outer = toRealRect(*box);
    fRect inner = outer;
    const double inset = static_cast<int32_t>(kInsetPerLineHeight * device.fontHeight);
    xInsetfRect(&inner, inset, inset);
    frame.outer = cornersOf(outer);
    frame.inner = cornersOf(inner);
    const fPoint2D pivot{double(center.x), double(center.y)};
    const double angle = GetFontAngle(font);
    RotatefPointsAroundCenter(frame.outer.data(), &pivot, angle, frame.outer.size());
    RotatefPointsAroundCenter(frame.inner.data(), &pivot, angle, frame.inner.size());
    switch (style) {
      case KX_FRAME_PLAIN: frame.polygon(frame.outer, &frame.fill, &frame.border, object); break;
      case KX_FRAME_DOUBLE:
        frame.polygon(frame.outer, &frame.fill, &frame.border, object);
        frame.polygon(frame.inner, nullptr, &frame.border, KX_OBJ_NONE);
        break;
      case KX_FRAME_RAISED: frame.bevelled(true); break;
      case KX_FRAME_SUNKEN: frame.bevelled(false); break;
      default: break;
    }
    return Result{E00_OK};
  });
}
