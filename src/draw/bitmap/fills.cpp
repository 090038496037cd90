// Filling a shape: by the area's effect, its hatch, or its plain colour.
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <optional>

#include "draw/bitmap/canvas/copy.h"
#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/colours.h"
#include "draw/generic/angle_gradient.h"
#include "draw/generic/line_patterns.h"
#include "draw/generic/preset_gradient.h"
#include "graph/graph.h"
#include "graph/instances.h"
#include "kxsdk/effect_block.h"
#include "kxsdk/geometry.h"

namespace kx {
namespace {

// Gradients of the angled kind: these styles are radial, the rest from 1 up to here linear.
constexpr int kFirstRadialStyle = 9, kLastRadialStyle = 13, kLastAngledStyle = 14;

// Clears the descriptor and readies one for the box, which may reach one pixel past the canvas.
Result startGradient(BitmapDevice& device, const Rect& box, GradientFill*& gradient) {
  pxImage* canvas = device.raster();
  if (!canvas) return E00_INVALID_PARAMETER;
  pxFillDescFree(canvas->fill);
  gradient = &canvas->fill.gradient;
  *gradient = {.xMin = box.left, .xMax = box.right, .yMin = box.top, .yMax = box.bottom};
  const bool inside = 0 <= box.left && box.left <= box.right && box.right <= canvas->sx && 0 <= box.top &&
                      box.top <= box.bottom && box.bottom <= canvas->sy;
  return inside ? E00_OK : E00_RANGE_ERROR;
}

void finishGradient(BitmapDevice& device) { device.raster()->fill.kind = FillKind::Gradient; }

// A linear gradient along the direction `angle` (degrees) through the centre given in percent.
void setLinear(GradientFill& gradient, int angle, double centerX, double centerY) {
  const double xMin = gradient.xMin, xMax = gradient.xMax, yMin = gradient.yMin, yMax = gradient.yMax;
  const double positionX = xMin + (xMax - xMin) * centerX / 100;
  const double positionY = yMin + (yMax - yMin) * centerY / 100;
  if (angle % 180 == 0) {
    gradient.shape = GradientShape::Vertical;
    gradient.position = positionY;
    gradient.reachPlus = yMax - positionY;
    gradient.reachMinus = yMin - positionY;
  } else if (angle % 180 == 90) {
    gradient.shape = GradientShape::Horizontal;
    gradient.position = positionX;
    gradient.reachPlus = xMax - positionX;
    gradient.reachMinus = xMin - positionX;
  } else {
    const double radians = angle * std::numbers::pi / 180;
    gradient.shape = GradientShape::Slanted;
    gradient.slope = std::tan(radians);
    gradient.intercept = positionY - gradient.slope * positionX;
    gradient.scale = std::sin(radians);
    gradient.reachPlus = gradient.reachMinus = 0;
    for (const double x : {xMin, xMax}) {
      for (const double y : {yMin, yMax}) {
        const double reach = gradient.scale * (y - (gradient.slope * x + gradient.intercept));
        gradient.reachPlus = std::max(gradient.reachPlus, reach);
        gradient.reachMinus = std::min(gradient.reachMinus, reach);
      }
    }
  }
}

void setRadial(GradientFill& gradient, int centerX, int centerY) {
  gradient.shape = GradientShape::Radial;
  gradient.centerX = wrap32(int64_t{gradient.xMax - gradient.xMin} * centerX / 100 + gradient.xMin);
  gradient.centerY = wrap32(int64_t{gradient.yMax - gradient.yMin} * centerY / 100 + gradient.yMin);
  gradient.radius = std::max({gradient.centerX - gradient.xMin, gradient.xMax - gradient.centerX,
                              gradient.centerY - gradient.yMin, gradient.yMax - gradient.centerY});
}

// A point of a gradient with stops on the device.
fPoint2D stopGradientPoint(const DrawEnv& env, int32_t units, fPoint2D point, const GradientFill& gradient) {
  switch (units) {
    case KX_GRADIENT_BOX_FRACTIONS:
      return {gradient.xMin + (gradient.xMax - gradient.xMin + 1.0) * point.x,
              gradient.yMin + (gradient.yMax - gradient.yMin + 1.0) * point.y};
    case KX_GRADIENT_VIRTUAL_UNITS: vdfPoint(&env, &point); return point;
    default: return point;
  }
}

void setAxial(GradientFill& gradient, fPoint2D from, fPoint2D to) {
  gradient.shape = GradientShape::Axial;
  const double dx = to.x - from.x, dy = to.y - from.y, length = dx * dx + dy * dy;
  gradient.originX = from.x, gradient.originY = from.y;
  gradient.directionX = length > 0 ? dx / length : 0;
  gradient.directionY = length > 0 ? dy / length : 0;
}

// The geometry of a gradient with stops, as the vector devices read it; false for a kind no gradient has.
bool setStopGeometry(const DrawEnv& env, const GradientRecord& record, GradientFill& gradient) {
  const int32_t units = record.units == KX_GRADIENT_BOX_FRACTIONS || record.units == KX_GRADIENT_VIRTUAL_UNITS
                            ? record.units
                            : KX_GRADIENT_DEVICE_UNITS;
  switch (record.kind) {
    case KX_GRADIENT_BETWEEN_POINTS:
      setAxial(gradient, stopGradientPoint(env, units, record.geometry.linear.from, gradient),
               stopGradientPoint(env, units, record.geometry.linear.to, gradient));
      return true;
    case KX_GRADIENT_AT_ANGLE: {
      const double width = gradient.xMax - gradient.xMin + 1.0, height = gradient.yMax - gradient.yMin + 1.0;
      const GradientLine line = angleGradientLine(
          record.geometry.angle,
          {double(gradient.xMin), double(gradient.yMin), double(gradient.xMax), double(gradient.yMax)}, width,
          height);
      setAxial(gradient, line.from, line.to);
      return true;
    }
    case KX_GRADIENT_RADIAL: {
      const auto& radial = record.geometry.radial;
      const fPoint2D center = stopGradientPoint(env, units, radial.center, gradient);
      const fPoint2D focus = stopGradientPoint(env, units, radial.focus, gradient);
      double rx = radial.radiusX, ry = radial.radiusY;
      if (units == KX_GRADIENT_BOX_FRACTIONS) {
        rx *= gradient.xMax - gradient.xMin + 1.0;
        ry *= gradient.yMax - gradient.yMin + 1.0;
      } else if (units == KX_GRADIENT_VIRTUAL_UNITS) {
        rx = vdfScaleWidth(&env, truncate16(rx));
        ry = vdfScaleHeight(&env, truncate16(ry));
      }
      constexpr double kSmallest = 0.001;
      gradient.shape = GradientShape::Focal;
      gradient.ellipseX = center.x, gradient.ellipseY = center.y;
      gradient.focusX = focus.x, gradient.focusY = focus.y;
      gradient.radius = std::fabs(rx);
      gradient.ratioXY = std::fabs(rx) >= kSmallest && std::fabs(ry) >= kSmallest ? rx / ry : 1;
      return true;
    }
    default: return false;
  }
}

// Fills by a gradient with stops; E00_NOT_IMPLEMENTED for a kind no gradient has, which takes the plain
// colour.
Result setStopGradient(DrawEnv& env, BitmapDevice& device, const Rect& box, const GradientRecord& record) {
  GradientFill* gradient = nullptr;
  KX_TRY(startGradient(device, box, gradient));
  if (!setStopGeometry(env, record, *gradient)) {
    pxFillDescFree(device.raster()->fill);
    return E00_NOT_IMPLEMENTED;
  }
  // The host fills the record; it has room for no more stops. They run in order of position.
  const int count = std::clamp<int>(record.stopCount, 0, KX_GRADIENT_MAX_STOPS);
  for (int i = 0; i < count; ++i) {
    const GradientStop& stop = record.stops[i];
    const int opacity = std::min<int>(stop.opacity, KX_OPAQUE_ALPHA);
    gradient->stops[i] = {.offset = stop.position / double{KX_GRADIENT_END_POSITION},
                          .color = stop.color,
                          .transparency = kChannelMax - opacity * kChannelMax / KX_OPAQUE_ALPHA};
    gradient->translucent = gradient->translucent || gradient->stops[i].transparency > 0;
  }
  std::stable_sort(
      gradient->stops.begin(), gradient->stops.begin() + count,
      [](const GradientColorStop& a, const GradientColorStop& b) { return a.offset < b.offset; });
  gradient->stopCount = count;
  if (count == 0) {
    // No stops paint nothing, as on the vector devices.
    gradient->stops[0] = {.transparency = kChannelMax};
    gradient->stopCount = 1;
    gradient->translucent = true;
  }
  finishGradient(device);
  return E00_OK;
}

}  // namespace

bool bmpMixesOwnColours(const AreaInst& area) {
  const EffectEntry* entry = effectOf(area.color);
  return entry && (entry->kind == KX_EFFECT_PRESET_GRADIENT || entry->kind == KX_EFFECT_ANGLED_GRADIENT ||
                   entry->kind == KX_EFFECT_STOP_GRADIENT);
}

bool bmpStretchesPicture(const EffectEntry& entry) {
  switch (entry.kind) {
    case KX_EFFECT_PICTURE:
    case KX_EFFECT_LINKED_PICTURE: return entry.settings.picture.placement != KX_PICTURE_TILED;
    case KX_EFFECT_LONG_NAME_PICTURE: return entry.settings.longNamePicture.placement != KX_PICTURE_TILED;
    default: return false;
  }
}

namespace {

// The picture as the tile of a shape: one copy stretched over the shape's box unless the picture is tiled at
// its own size.
const pxImage* stretchedOver(BitmapDevice& device, const Rect& box, const EffectEntry& entry) {
  const pxImage& picture = *device.pictureCanvas;
  device.release(device.stretchedPicture);
  const int64_t width = int64_t{box.right} - box.left + 1, height = int64_t{box.bottom} - box.top + 1;
  if (!bmpStretchesPicture(entry) || width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX)
    return &picture;
  device.stretchedPicture =
      pxImageCreate(width, height, picture.isTrueColor() ? kTrueColorMode : kPaletteMode);
  if (!device.stretchedPicture) return &picture;
  pxImage& copy = *device.stretchedPicture;
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  if (picture.transparent == kNoColor) {
    // On a true-colour copy that colour is invisible white, which the copy leaves where the picture has it.
    if (copy.isTrueColor())
      for (int y = 0; y < h; ++y) fillPixels(copy.pixels[y], w, unpackColor(kNoColor));
    pxImageCopyResized(copy, picture, 0, 0, 0, 0, w, h, picture.sx, picture.sy);
  } else {
    // The copy keeps the picture's colours and its transparent one, which it starts from, so that the
    // transparent pixels leave the shape's ground as they do where the picture is drawn at its own size.
    copy.colorsTotal = picture.colorsTotal;
    copy.red = picture.red;
    copy.green = picture.green;
    copy.blue = picture.blue;
    copy.open = picture.open;
    copy.transparent = picture.transparent;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) copy.setColorAt(x, y, picture.transparent);
    pxImageCopyResizedBytes(copy, picture, 0, 0, 0, 0, w, h, picture.sx, picture.sy);
  }
  return device.stretchedPicture.get();
}

// The effect's fill; E00_NOT_IMPLEMENTED for one that this device does not paint. A gradient takes the
// look's opacity into its colours.
Result effectFill(DrawEnv& env, BitmapDevice& device, const Rect& box, const EffectEntry& entry,
                  uint16_t opacity, std::optional<pxColor>& color) {
  const bool translucent = opacity < KX_OPAQUE_ALPHA;
  switch (entry.kind) {
    case KX_EFFECT_PRESET_GRADIENT:
      // The radial presets take the stops' ellipse about the middle that cairo draws.
      if (translucent || isRadialPreset(entry.settings.preset.direction)) {
        KX_TRY(setStopGradient(env, device, box, presetGradientRecord(entry.settings.preset, opacity)));
      } else {
        KX_TRY(bmpSetGradientImage(device, box, entry.settings.preset));
      }
      color = pxFilled;
      return E00_OK;
    case KX_EFFECT_ANGLED_GRADIENT:
      // A radial one takes the ellipse about its centre that cairo draws, as the radial presets do.
      if (translucent || isRadialPreset(entry.settings.angled.style)) {
        KX_TRY(setStopGradient(env, device, box, twoColourGradientRecord(entry.settings.angled, opacity)));
      } else {
        KX_TRY(bmpSetPositionedGradient(device, box, entry.settings.angled));
      }
      color = pxFilled;
      return E00_OK;
    case KX_EFFECT_STOP_GRADIENT:
      KX_TRY(setStopGradient(env, device, box, withAreaOpacity(entry.settings.gradient, opacity)));
      color = pxFilled;
      return E00_OK;
    case KX_EFFECT_PICTURE:
    case KX_EFFECT_LINKED_PICTURE:
    case KX_EFFECT_LONG_NAME_PICTURE: {
      KX_TRY(bmpLoadFillPicture(env, device, entry));
      if (device.pictureCanvas) {
        pxImage& canvas = *device.raster();
        const pxImage* tile = stretchedOver(device, box, entry);
        pxImageSetTile(canvas, tile);
        if (tile == device.stretchedPicture.get())
          canvas.tileOriginX = box.left, canvas.tileOriginY = box.top;
        color = pxTiled;
      }
      return E00_OK;
    }
    default: return E00_NOT_IMPLEMENTED;
  }
}

}  // namespace

Result bmpSetGradientImage(BitmapDevice& device, const Rect& box, const PresetGradient& preset) {
  GradientFill* gradient = nullptr;
  KX_TRY(startGradient(device, box, gradient));
  PixelRows rows =
      pxAllocRows(int64_t{box.right} - box.left + 1, int64_t{box.bottom} - box.top + 1, sizeof(Rgba));
  if (!rows) return E00_MEM_ERROR;
  pxImageGradientRect(rows, 0, 0, box.right - box.left, box.bottom - box.top, preset.from, preset.to,
                      preset.direction, !device.drawsTrueColor());
  gradient->rows = std::move(rows);
  gradient->shape = GradientShape::Image;
  finishGradient(device);
  return E00_OK;
}

Result bmpSetPositionedGradient(BitmapDevice& device, const Rect& box, const AngledGradient& angled) {
  const int angle = 360 - (angled.angle + 90) % 360;
  GradientFill* gradient = nullptr;
  KX_TRY(startGradient(device, box, gradient));
  gradient->fromColor = angled.from;
  gradient->toColor = angled.to;
  if (angled.style >= kFirstRadialStyle && angled.style <= kLastRadialStyle) {
    setRadial(*gradient, angled.centerX, angled.centerY);
  } else if (angled.style >= 1 && angled.style <= kLastAngledStyle) {
    setLinear(*gradient, angle, angled.centerX, angled.centerY);
  }
  finishGradient(device);
  return E00_OK;
}

int32_t pxImageSetFillPattern(BitmapDevice& device, int x0, int y0, Rgba set, Rgba clear, int16_t pattern) {
  pxImage* canvas = device.raster();
  if (!canvas) return E00_INVALID_PARAMETER;
  pxFillDescFree(canvas->fill);
  if (pattern == 0) return E00_INVALID_PARAMETER;
  // The hatch's colours are the look's own, whatever took the palette before them.
  pxImageColorResolve(*canvas, set.red, set.green, set.blue);
  if (pattern > 0) pxImageColorResolve(*canvas, clear.red, clear.green, clear.blue);
  HatchFill& hatch = canvas->fill.hatch;
  hatch.setColor = packColor(withTransparency(set, 0));
  hatch.clearColor = packColor(withTransparency(clear, pattern < 0 ? kChannelMax : 0));
  hatch.originX = HatchFill::kSide - x0 % HatchFill::kSide;
  hatch.originY = HatchFill::kSide - y0 % HatchFill::kSide;
  GetFillPattern(hatch.bits, wrap16(std::abs(pattern)));
  canvas->fill.kind = FillKind::Hatch;
  return E00_OK;
}

Result bmpFillColor(DrawEnv& env, BitmapDevice& device, const Rect& box, const AreaInst& area,
                    pxColor& color) {
  Result failure = E00_OK;
  if (const EffectEntry* entry = effectOf(area.color)) {
    std::optional<pxColor> effectColor;
    failure = effectFill(env, device, box, *entry, std::min<uint16_t>(area.color.opacity, KX_OPAQUE_ALPHA),
                         effectColor);
    if (failure == E00_OK && effectColor) {
      color = *effectColor;
      return E00_OK;
    }
  }
  if (area.pattern != 0) {
    // Hatches repeat from the image's corner, as the pattern tile of translucent shapes and the cairo and
    // SVG devices' hatches do, so that a shape shows the same cells on every device and neighbours join.
    if (pxImageSetFillPattern(device, 0, 0, canvasColorOf(area.color), canvasColorOf(area.patternBackground),
                              area.pattern) == E00_OK) {
      color = pxFilled;
      return E00_OK;
    }
  }
  color = device.areaColor;
  return failure;
}

}  // namespace kx
