// The drawing calls that add the shadow, bevel, donut or sphere of their area to what the device draws.
#include "draw/dispatch.h"
#include "draw/draw.h"
#include "draw/generic/scratch_array.h"
#include "graph/instances.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

// Each shape's donut() fills this for paintDonut. The box is in device units, so a shape held in
// virtual units has to map its box first. A rectangle, polygon or path keeps the two defaults, an
// ellipse changes the mode, and a slice sets both.
struct Donut {
  Rect deviceBox;
  int16_t ringPercent = KX_SLICE_NO_HOLE;
  int32_t mode = KX_GRADIENT_BETWEEN_POINTS;
};

// What a kind of shape contributes to its effects. These are the defaults.
struct Shape {
  // Nothing here is virtual: a derived shape hides these members, and drawWithEffects finds its
  // versions because it takes the shape by its own type. donut() has no default, so a new shape
  // must supply one to compile there. An ellipse, slice or path keeps this empty body, and a
  // shadow in its area adds nothing here.
  void drawShadow(DrawEnv&, const DropShadowInst&) const {}
  // A shape that keeps this default shows a faced bevel as its plain fill, with success returned.
  Result drawBevel(DrawEnv&, const AreaInst&, const LineInst*, const DrawIds&) const { return E00_OK; }
  const Rect* sphereBox() const { return nullptr; }
};

// The box is already in device units, unlike those of the ellipse, slice and polygon, so donut()
// uses it unmapped.
struct DeviceRectangle : Shape {
  Box box;

  // The bitmap device draws a rectangle's shadow itself, at its opacity, under the rectangle.
  void drawShadow(DrawEnv& env, const DropShadowInst& shadow) const {
    if (env.kind == DeviceKind::bitmap) return;
    DrawRectDeviceShadow(&env, &shadow, box.left, box.top, box.right, box.bottom);
  }
  Result drawBevel(DrawEnv& env, const AreaInst& area, const LineInst* line, const DrawIds& ids) const {
    return DrawBevelBox(&env, &area, line, box.left, box.top, box.right, box.bottom, ids.object, ids.series,
                        ids.group);
  }
  Donut donut(const DrawEnv&) const { return {toRect(box)}; }
};

struct Polygon : Shape {
  Points points;

  uint16_t count() const { return wrap<uint16_t>(points.size()); }
  void drawShadow(DrawEnv& env, const DropShadowInst& shadow) const {
    drawPolygonShadow(env, shadow, points);
  }
  Result drawBevel(DrawEnv& env, const AreaInst& area, const LineInst* line, const DrawIds& ids) const {
    return DrawBevelArea(&env, &area, line, count(), points.data(), ids.object, ids.series, ids.group);
  }
  Donut donut(const DrawEnv& env) const {
    Rect bounds;
    // The bounds are taken from the virtual points and mapped afterwards, so the points themselves
    // stay as the caller passed them.
    return {env.toDevice()(*GetPolygonBoundingBox(&bounds, count(), points.data()))};
  }
};

struct Ellipse : Shape {
  Box box;

  Donut donut(const DrawEnv& env) const {
    return {env.toDevice()(toRect(box)), KX_SLICE_NO_HOLE, KX_GRADIENT_RADIAL};
  }
};

struct Slice : Shape {
  Rect box;
  int16_t fillPercent;

  // The slice's fill percentage becomes the ring's, so the donut gradient follows the same hole as
  // the slice.
  Donut donut(const DrawEnv& env) const { return {env.toDevice()(box), fillPercent, KX_GRADIENT_RADIAL}; }
  const Rect* sphereBox() const { return &box; }
};

struct DevicePath : Shape {
  Path elements;

  Donut donut(const DrawEnv& env) const {
    Rect bounds{};
    // The elements are in device units, so the bounds need no mapping. The call takes a signed
    // 16-bit count: a path of 40000 elements is measured with a count of 32767.
    GetPathBoundingRectDevice(&env, saturate<int16_t>(elements.size()), elements.data(), &bounds);
    return {bounds};
  }
};

// The look of a gradient that is laid over a shape.
struct Overlay {
  Overlay(RGB16 rgb, uint16_t opacity) : area{.color = solidColor(rgb, opacity)} {
    area.color.colorIndex = KX_COLOR_INDEX_BLACK;
    // The colour points into this same object. A copied Overlay would still point at the effect of
    // the one it was copied from, which is why copying is deleted.
    area.color.effect = &effect;
  }
  Overlay(const Overlay&) = delete;

  EffectBlock effect{};
  AreaInst area;
};

Result paintDonut(const AreaInst& area, const Donut& donut, const auto& paint) {
  Overlay overlay(kWhite, area.color.opacity);
  // The gradient is worked out into the overlay before anything is painted, so a failure here
  // leaves the plain fill already drawn as it is.
  KX_TRY(GetDonutBevelArea(&overlay.area, &area.bevel, &donut.deviceBox, wrap<uint16_t>(donut.ringPercent),
                           donut.mode));
  // No outline is passed, since the first paint has drawn it and a second would lie over the
  // gradient.
  return paint(&overlay.area, nullptr);
}

Result paintSphere(const AreaInst& area, const Rect* box, const auto& paint) {
  Overlay overlay(rgbOf(area.color), area.color.opacity);
  // AddSphereBevel is given no other view of the source area, so the bevel's settings have to
  // travel in the overlay.
  overlay.area.bevel = area.bevel;
  // One overlay is reused for every layer, and `state` carries the progress from one call to the
  // next. The loop ends when the call returns false, or at the first paint that fails. `box` is
  // null for every shape but a slice.
  for (SphereState state{}; AddSphereBevel(&state, &overlay.area, box);)
    KX_TRY(paint(&overlay.area, nullptr));
  return E00_OK;
}

// The draw pass of a filled shape. `geometry` is what the slot takes after the two looks.
template <auto slot, class... Geometry>
Result drawWithEffects(DrawEnv& env, Result detected, const auto& shape, const AreaInst* area,
                       const LineInst* line, const DrawIds& ids, Geometry... geometry) {
  // The shadow goes through the front-end in every mode, as one that is never detected.
  if (area && hasShadow(area->shadow)) shape.drawShadow(env, area->shadow);
  // Detection was done by the caller. Its result is returned when nothing is to be drawn or the
  // device has no draw pass for this slot; otherwise the result of the drawing replaces it.
  if (!env.draws()) return detected;
  // The fill and each overlay go through the same slot with the same geometry, so an overlay
  // covers just the shape it belongs to.
  const auto paint = [&](const AreaInst* fill, const LineInst* outline) {
    return hasDrawPass<slot>(env) ? (env.drawProcs->*slot)(&env, fill, outline, geometry...) : detected;
  };
  if (!area || area->bevel.kind == KX_BEVEL_NONE) return paint(area, line);

  // The caller's area is const, so the bevel is switched off in a copy. The plain fill and outline
  // go first, because the effect is laid over them.
  AreaInst shown = *area;
  shown.bevel.kind = KX_BEVEL_NONE;
  KX_TRY(paint(&shown, line));
  // The kind is put back from the caller's area, since the bevel calls below receive this copy. A
  // kind that the switch does not list leaves the plain fill.
  shown.bevel.kind = wrap<uint16_t>(area->bevel.kind);
  switch (shown.bevel.kind) {
    case KX_BEVEL_GRADIENT_FACES:
    case KX_BEVEL_FLAT_FACES: return shape.drawBevel(env, shown, line, ids);
    case KX_BEVEL_DONUT: return paintDonut(shown, shape.donut(env), paint);
    case KX_BEVEL_SPHERE: return paintSphere(shown, shape.sphereBox(), paint);
    default: return E00_OK;
  }
}

// Both passes of a shape whose geometry is the same for both tables.
template <auto slot, class... Geometry>
Result dispatchWithEffects(DrawEnv* env, const auto& shape, const AreaInst* area, const LineInst* line,
                           const DrawIds& ids, Geometry... geometry) {
  if (!env) return E00_INVALID_NULL_ARG;
  // Detection comes before drawing, and its result goes along for devices that do not draw. `ids`
  // repeats the ids held in `geometry`, because the faced bevels need them apart from the slot's
  // arguments.
  const Result detected = detectPass<slot>(*env, area, line, geometry...);
  return drawWithEffects<slot>(*env, detected, shape, area, line, ids, geometry...);
}

// Works on its own copy, so the caller's path stays in virtual units. An element of a kind not
// listed is returned unchanged.
PathElement inDeviceUnits(const DrawEnv& env, PathElement element) {
  const Mapping toDevice = env.toDevice();
  auto& data = element.data;
  switch (element.kind) {
    case KX_PATH_MOVE_TO:
    case KX_PATH_LINE_TO: data.point = toDevice(data.point); break;
    case KX_PATH_ARC:
    case KX_PATH_ARC_REVERSED:
      data.arc.center = toDevice(data.arc.center);
      // Radii are lengths, not positions, so they are scaled for each axis instead of being mapped
      // as the centre is.
      data.arc.radiusX = vdfScaleWidth(&env, truncate16(data.arc.radiusX));
      data.arc.radiusY = vdfScaleHeight(&env, truncate16(data.arc.radiusY));
      break;
    case KX_PATH_CURVE_TO:
      data.curve = {toDevice(data.curve.control1), toDevice(data.curve.control2), toDevice(data.curve.end)};
      break;
  }
  return element;
}

}  // namespace

KxResult DrawRect(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t x1, int16_t y1,
                  int16_t x2, int16_t y2, KX_DRAW_IDS) {
  if (!env) return E00_INVALID_NULL_ARG;
  Rect rect;
  vSetRect(env, &rect, x1, y1, x2, y2);
  Box box = toBox(env->toDevice()(rect));
  const bool noWidth = box.left == box.right;
  const bool noHeight = box.top == box.bottom;
  if ((noWidth && x1 != x2) || (noHeight && y1 != y2)) {
    box.right = wrappingAdd(box.right, noWidth);
    box.top = wrappingSubtract(box.top, noHeight);
  }
  return DrawRectDevice(env, area, line, box.left, box.top, box.right, box.bottom, KX_PASS_IDS);
}

KxResult DrawRectDevice(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left, int16_t top,
                        int16_t right, int16_t bottom, KX_DRAW_IDS) {
  if (!env) return E00_INVALID_NULL_ARG;
  Rect rect;
  dSetRect(env, &rect, left, top, right, bottom);
  // The detect pass takes virtual units and the draw pass device units, so this shape cannot use
  // dispatchWithEffects. What is detected is the pixel box mapped back, including any pixel that
  // DrawRect added.
  const Box box = toBox(env->toVirtual()(rect));
  const Result detected = detectPass<&DeviceProcs::drawRect>(*env, area, line, box.left, box.top, box.right,
                                                             box.bottom, KX_PASS_IDS);
  return drawWithEffects<&DeviceProcs::drawRect>(
      *env, detected, DeviceRectangle{.box = {left, top, right, bottom}}, area, line, {object, series, group},
      left, top, right, bottom, KX_PASS_IDS);
}

KxResult DrawEllipse(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left, int16_t top,
                     int16_t right, int16_t bottom, KX_DRAW_IDS) {
  const Ellipse ellipse{.box = {left, top, right, bottom}};
  return dispatchWithEffects<&DeviceProcs::drawEllipse>(env, ellipse, area, line, {object, series, group},
                                                        left, top, right, bottom, KX_PASS_IDS);
}

KxResult DrawSlice(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                   const Point* start, const Point* end, int16_t fillPercent, KX_DRAW_IDS) {
  // The box is copied into the slice below, so it is checked here; a null `env` is caught later,
  // in dispatchWithEffects.
  if (!box) return E00_INVALID_NULL_ARG;
  const Slice slice{.box = *box, .fillPercent = fillPercent};
  return dispatchWithEffects<&DeviceProcs::drawSlice>(env, slice, area, line, {object, series, group}, box,
                                                      start, end, fillPercent, KX_PASS_IDS);
}

KxResult DrawPolygon(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                     int16_t count, const Point16* points, KX_DRAW_IDS, uint16_t unused) {
  const Polygon polygon{.points = passedSpan(points, count)};
  return dispatchWithEffects<&DeviceProcs::drawPolygon>(env, polygon, area, line, {object, series, group},
                                                        font, count, points, KX_PASS_IDS, unused);
}

// The elements must already be in device units. Both passes receive them as they are, unlike a
// rectangle, whose box is mapped back for detection.
KxResult DrawPathDevice(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                        const PathElement* elements, uint16_t object, int16_t series, int16_t group) {
  const DevicePath path{.elements = passedSpan(elements, count)};
  return dispatchWithEffects<&DeviceProcs::drawPath>(env, path, area, line, {object, series, group}, count,
                                                     elements, object, series, group);
}

KxResult DrawPath(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                  const PathElement* elements, uint16_t object, int16_t series, int16_t group) try {
  // A null `elements` is accepted with a count of 0, as an empty path.
  if (!env || (!elements && count != 0)) return E00_INVALID_NULL_ARG;
  // The converted copy has to outlive the call below, which is given only a pointer to it.
  const ScratchArray<PathElement> path(passedSpan(elements, count), [env](const PathElement& element) {
    return inDeviceUnits(*env, element);
  });
  return DrawPathDevice(env, area, line, count, path.data(), object, series, group);
} catch (const std::bad_alloc&) {
  // The scratch copy may need memory; running out becomes a result code, so the exception does not
  // reach the caller.
  return E00_MEM_ERROR;
}
