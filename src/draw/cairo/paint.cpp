// The source, pen and dashes that shapes take from their area and line looks.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "draw/cairo/device.h"
#include "draw/generic/angle_gradient.h"
#include "draw/generic/fill_picture.h"
#include "draw/generic/line_patterns.h"
#include "draw/generic/preset_gradient.h"
#include "draw/generic/visibility.h"
#include "graph/graph.h"
#include "graph/instances.h"
#include "kxsdk/effect_block.h"
#include "kxsdk/geometry.h"
#include "kxsdk/pictures.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Turns area and line looks into the state of the cairo context: its source, line width, caps,
// joins and dashes. An area first sets its plain colour, then a gradient, a hatch tile or a
// picture may replace it; where that cannot be made, the colour mostly stays. Gradients and
// pictures are laid over the device's drawn bounds, so a shape must set its bounds before it asks
// for its area colours. The context has one source, so the line's colour replaces the area's, and
// fill and stroke must each follow their own setter. Decoded pictures are held in the device for
// reuse.
constexpr double kChannelMax = 65535;
constexpr double kStopEnd = KX_GRADIENT_END_POSITION;

// The drawn bounds as a box of whole pixels, with their width and height counted inclusively.
struct BoundsBox {
  double left, top, right, bottom, width, height;
};

// Edges are inclusive, so 10 to 19 is 10 wide. The wrap to 16 bits makes extreme boxes surprising:
// empty bounds, 32767 to -32768, come out 2 wide, and 0 to 32767 comes out as -32768.
BoundsBox boxOf(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const auto real = [](int32_t value) { return static_cast<double>(value); };
  return {real(left),
          real(top),
          real(right),
          real(bottom),
          real(wrap16(right - left + 1)),
          real(wrap16(bottom - top + 1))};
}

BoundsBox boxOf(const DrawnBounds& bounds) {
  return boxOf(bounds.left, bounds.top, bounds.right, bounds.bottom);
}

// The point is a copy, so the conversion leaves the record alone. As box fractions, x = 0.5 in a
// box with left 10 and width 20 gives 20.
fPoint2D onDevice(const DrawEnv& env, int32_t units, fPoint2D point, const BoundsBox& box) {
  switch (units) {
    case KX_GRADIENT_BOX_FRACTIONS: return {box.left + box.width * point.x, box.top + box.height * point.y};
    case KX_GRADIENT_VIRTUAL_UNITS: vdfPoint(&env, &point); return point;
    default: return point;
  }
}

// Units that no gradient defines count as device units.
int32_t knownUnits(int32_t units) {
  return units == KX_GRADIENT_BOX_FRACTIONS || units == KX_GRADIENT_VIRTUAL_UNITS ? units
                                                                                  : KX_GRADIENT_DEVICE_UNITS;
}

CairoPattern pointGradient(const DrawEnv& env, const GradientRecord& record, const BoundsBox& box) {
  const int32_t units = knownUnits(record.units);
  const fPoint2D from = onDevice(env, units, record.geometry.linear.from, box);
  const fPoint2D to = onDevice(env, units, record.geometry.linear.to, box);
  return CairoPattern(cairo_pattern_create_linear(from.x, from.y, to.x, to.y));
}

// The record's units play no part here: the line follows from the angle and the box alone.
CairoPattern angleGradient(const GradientRecord& record, const BoundsBox& box) {
  const GradientLine line = angleGradientLine(
      record.geometry.angle, {box.left, box.top, box.right, box.bottom}, box.width, box.height);
  return CairoPattern(cairo_pattern_create_linear(line.from.x, line.from.y, line.to.x, line.to.y));
}

CairoPattern radialGradient(const DrawEnv& env, const GradientRecord& record, const BoundsBox& box) {
  const auto& radial = record.geometry.radial;
  const int32_t units = knownUnits(record.units);
  const fPoint2D center = onDevice(env, units, radial.center, box);
  const fPoint2D focus = onDevice(env, units, radial.focus, box);
  double rx = radial.radiusX, ry = radial.radiusY;
  // The radii are lengths, so they are scaled without the box's origin being added, unlike the
  // centre and the focus.
  if (units == KX_GRADIENT_BOX_FRACTIONS) {
    rx *= box.width;
    ry *= box.height;
  } else if (units == KX_GRADIENT_VIRTUAL_UNITS) {
    // The fraction of a radius in virtual units is dropped before scaling.
    rx = vdfScaleWidth(&env, truncate16(rx));
    ry = vdfScaleHeight(&env, truncate16(ry));
  }
  constexpr double kSmallest = 0.001;
  // Cairo's radial gradients are circular, so an ellipse is made as a circle of radius rx in a
  // space whose y is stretched by rx / ry. With rx 100, ry 50 and a centre at y 30, the ratio is 2
  // and the circle's centre lies at 60; the device point at y 80 maps to 160, exactly 100 away. A
  // radius near zero takes ratio 1, which avoids a division by zero and a matrix that cannot be
  // inverted.
  const double ratio = std::fabs(rx) >= kSmallest && std::fabs(ry) >= kSmallest ? rx / ry : 1;
  CairoPattern pattern(
      cairo_pattern_create_radial(focus.x, focus.y * ratio, 0, center.x, center.y * ratio, std::fabs(rx)));
  cairo_matrix_t matrix;
  // A pattern's matrix leads from the context's space to the pattern's, which is why it multiplies
  // y by the ratio, as the centres above were.
  cairo_matrix_init_scale(&matrix, 1, ratio);
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  return pattern;
}

// Makes the pattern the source unless cairo refused it, which would stop the context for good.
bool setSource(cairo_t* cr, const CairoPattern& pattern) {
  // On false the context keeps the source it had.
  if (!pattern || cairo_pattern_status(pattern.get()) != CAIRO_STATUS_SUCCESS) return false;
  cairo_set_source(cr, pattern.get());
  return true;
}

Result setGradientSource(DrawEnv& env, CairoDevice& device, const GradientRecord& record) {
  // Reads the bounds as they are now; growing them afterwards does not move the gradient.
  const BoundsBox box = boxOf(device.bounds);
  CairoPattern pattern;
  switch (record.kind) {
    case KX_GRADIENT_BETWEEN_POINTS: pattern = pointGradient(env, record, box); break;
    case KX_GRADIENT_AT_ANGLE: pattern = angleGradient(record, box); break;
    case KX_GRADIENT_RADIAL: pattern = radialGradient(env, record, box); break;
    default: return E00_NOT_IMPLEMENTED;
  }
  // The host fills the record; it has room for no more stops.
  const int count = std::clamp<int>(record.stopCount, 0, KX_GRADIENT_MAX_STOPS);
  // With no stops the pattern paints nothing, yet it still becomes the source.
  for (int i = 0; i < count; ++i) {
    const GradientStop& stop = record.stops[i];
    cairo_pattern_add_color_stop_rgba(
        pattern.get(), stop.position / kStopEnd, stop.color.red / kChannelMax, stop.color.green / kChannelMax,
        stop.color.blue / kChannelMax,
        std::min<double>(stop.opacity, KX_OPAQUE_ALPHA) / double{KX_OPAQUE_ALPHA});
  }
  // A refused pattern still answers E00_OK, and the earlier source stays in use.
  setSource(device.cr(), pattern);
  return E00_OK;
}

// A premultiplied ARGB32 pixel.
uint32_t pixelOf(const ColorInst& color) {
  const uint32_t alpha = std::min<uint32_t>(color.opacity, KX_OPAQUE_ALPHA);
  // Takes the high byte of the 16-bit channel and scales it by alpha, as the premultiplied format
  // requires: 0xFFFF at alpha 128 gives 128, and 0x8000 gives 64. No channel can exceed alpha.
  const auto channel = [alpha](uint16_t value) { return (uint32_t{value} >> 8) * alpha / KX_OPAQUE_ALPHA; };
  return alpha << 24 | channel(color.red) << 16 | channel(color.green) << 8 | channel(color.blue);
}

// The key under which a tile keeps its pixels.
const cairo_user_data_key_t kTilePixels{};

// An 8 by 8 tile that repeats from the device's origin, one cell to a pixel. The tile owns its pixels.
Result setPatternSource(cairo_t* cr, int16_t pattern, const ColorInst& foreground,
                        const ColorInst& background) {
  constexpr int kStride = kFillPatternSide * sizeof(uint32_t);
  std::array<uint8_t, kFillPatternCells> cells;
  // The sign of a pattern number does not choose the cells; DevBmc_SetAreaColours uses it to
  // choose between an opaque and a clear background.
  GetFillPattern(cells, wrap16(std::abs(pattern)));
  auto* pixels = static_cast<uint32_t*>(_SDK_AllocPtr(uint64_t{kStride} * kFillPatternSide, nullptr, 0));
  if (!pixels) return E00_MEM_ERROR;
  const uint32_t on = pixelOf(foreground), off = pixelOf(background);
  for (int y = 0; y < kFillPatternSide; ++y) {
    for (int x = 0; x < kFillPatternSide; ++x) {
      // The cells are stored column by column but the pixels row by row, so the indices swap: the
      // cell for x 1, y 2 is number 10 and goes to pixel 17.
      pixels[y * kFillPatternSide + x] = cells[x * kFillPatternSide + y] ? on : off;
    }
  }
  // Cairo does not copy these pixels, so they must live as long as the tile does.
  CairoSurface tile(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                        CAIRO_FORMAT_ARGB32, kFillPatternSide,
                                                        kFillPatternSide, kStride));
  // Ties the pixels to the surface: cairo frees them with its last reference, which may be the
  // context's source long after this function returns. If the call fails, cairo has not taken them
  // over, so they are freed here. A tile that could not be made fails this call too.
  if (cairo_surface_set_user_data(tile.get(), &kTilePixels, pixels, DevBmc_FreePatternPixels) !=
      CAIRO_STATUS_SUCCESS) {
    DevBmc_FreePatternPixels(pixels);
    return E00_NOT_IMPLEMENTED;
  }
  CairoPattern source(cairo_pattern_create_for_surface(tile.get()));
  // Checked before use, because a source in an error state would put the context into one for
  // good.
  if (cairo_pattern_status(source.get()) != CAIRO_STATUS_SUCCESS) return E00_NOT_IMPLEMENTED;
  cairo_pattern_set_extend(source.get(), CAIRO_EXTEND_REPEAT);
  cairo_set_source(cr, source.get());
  return E00_OK;
}

int64_t pixelsOf(cairo_surface_t* surface) {
  // The cast comes before the product, so that large sides do not overflow an int.
  return surface ? int64_t{cairo_image_surface_get_width(surface)} * cairo_image_surface_get_height(surface)
                 : 0;
}

// The picture of the name, decoded once for each drawing however often its fills take turns with others.
Result pictureSurface(DrawEnv& env, CairoDevice& device, const char* name, std::span<const uint8_t> bytes,
                      cairo_surface_t*& surface) {
  // The graph being drawn comes first, then the one bound to the device; without either, the
  // picture is looked up with no table.
  const Graph* graph = env.graph ? env.graph : env.boundGraph;
  const PictureTable* table = graph ? &graph->pictures : nullptr;
  auto& held = device.pictures;
  // The bytes are compared by address and size, not by content, so equal data at another address
  // is decoded again.
  const auto found = std::ranges::find_if(held, [&](const CairoDevice::HeldPicture& picture) {
    return picture.table == table && picture.name == name && picture.bytes.data() == bytes.data() &&
           picture.bytes.size() == bytes.size();
  });
  if (found == held.end()) {
    CairoDevice::HeldPicture picture{.table = table, .name = String(name), .bytes = bytes};
    // A failed decoding is held as well, with its answer, so that further fills with the same
    // picture get that answer without another try.
    picture.answer = CreateFillSurface(table, name, bytes, picture.surface);
    held.push_back(std::move(picture));
    // The pictures held longest go while those held have more pixels than one picture may; a source that
    // the context holds keeps its own reference.
    int64_t pixels = 0;
    for (const CairoDevice::HeldPicture& each : held) pixels += pixelsOf(each.surface.get());
    // Drops the oldest decoded first; a reuse does not make a picture younger. With a limit of
    // 100, held pictures of 60, 30 and 40 add up to 130, so the 60 goes and 70 stay. The newest
    // stays even when it alone exceeds the limit.
    while (pixels > KX_PICTURE_MOST_PIXELS && held.size() > 1) {
      pixels -= pixelsOf(held.front().surface.get());
      held.erase(held.begin());
    }
    // Read after the erasing, which shifts the entries. The pointer is borrowed: it holds until
    // the entry is dropped by a later decoding or by forgetPicture.
    surface = held.back().surface.get();
    return held.back().answer;
  }
  surface = found->surface.get();
  return found->answer;
}

// A copy of the picture seen through the opacity.
CairoSurface translucent(cairo_surface_t* picture, int width, int height, int16_t opacity) {
  // The copy starts transparent, so what the mask lets through is all it holds, and the held
  // picture stays opaque for other fills. Failures show in the returned surface's status, which
  // the caller must check.
  CairoSurface copy(cairo_surface_create_similar(picture, CAIRO_CONTENT_COLOR_ALPHA, width, height));
  CairoContext cr(cairo_create(copy.get()));
  cairo_set_source_surface(cr.get(), picture, 0, 0);
  CairoPattern mask(cairo_pattern_create_rgba(0, 0, 0, opacity / double{KX_OPAQUE_ALPHA}));
  cairo_mask(cr.get(), mask.get());
  return copy;
}

Result setPictureSource(DrawEnv& env, CairoDevice& device, const FillPicture& fill, int16_t placement,
                        int16_t mirror, int16_t opacity) {
  cairo_surface_t* picture = nullptr;
  // The name comes with a length, so the copy supplies the terminator that the lookup by C string
  // needs.
  const String name(fill.name, fill.nameSize);
  KX_TRY(pictureSurface(env, device, name.c_str(), fill.bytes, picture));
  // A picture that was not found is no error: the source set before stays, as it does when a cairo
  // object fails below.
  if (!picture) return E00_OK;
  const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  CairoSurface faded;
  if (opacity < KX_OPAQUE_ALPHA) {
    // Negative opacities count as 0, which gives an invisible picture. The faded copy may be
    // released on return, since the pattern holds its own reference.
    faded = translucent(picture, w, h, std::max<int16_t>(opacity, 0));
    if (cairo_surface_status(faded.get()) != CAIRO_STATUS_SUCCESS) return E00_OK;
    picture = faded.get();
  }
  CairoPattern pattern(cairo_pattern_create_for_surface(picture));
  if (cairo_pattern_status(pattern.get()) != CAIRO_STATUS_SUCCESS) return E00_OK;
  const BoundsBox box = boxOf(device.bounds);
  cairo_matrix_t matrix;
  if (placement == KX_PICTURE_TILED) {
    // Tiles at the picture's own size, centred across the box and standing on its bottom edge.
    cairo_matrix_init_translate(&matrix, -std::trunc((box.left + box.right - w) / 2), -box.bottom);
  } else {
    // One copy spans the box: its corners on the box's outer pixel edges, mirrored about the box's middle.
    // Each pixel shows the one picture pixel under its centre, as on the raster device, not a mean of its
    // neighbours.
    const double across = box.width == 0 ? 1 : box.width, down = box.height == 0 ? 1 : box.height;
    const bool mirrorX = mirror & KX_PICTURE_MIRROR_HORIZONTAL, mirrorY = mirror & KX_PICTURE_MIRROR_VERTICAL;
    cairo_matrix_init_scale(&matrix, (mirrorX ? -w : w) / across, (mirrorY ? -h : h) / down);
    // The translation applies before the scaling. For a box with left 10 and width 100 and a
    // picture 50 wide, the scale is 0.5 and device 10 and 110 map to 0 and 50. Mirrored, the scale
    // is -0.5 and the origin is 110, so 10 maps to 50 and 110 to 0.
    cairo_matrix_translate(&matrix, -(mirrorX ? box.left + across : box.left),
                           -(mirrorY ? box.top + down : box.top));
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_NEAREST);
  }
  // Needed for tiling: without it everything outside the first copy would be transparent.
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  setSource(device.cr(), pattern);
  return E00_OK;
}

Result applyEffect(DrawEnv& env, CairoDevice& device, const AreaInst& area, const EffectEntry& layer) {
  const uint16_t opacity = area.color.opacity;
  // Every opacity from 255 up is opaque, and the picture's word is signed.
  const int16_t pictureOpacity = std::min<uint16_t>(opacity, KX_OPAQUE_ALPHA);
  const auto& settings = layer.settings;
  switch (layer.kind) {
    case KX_EFFECT_PRESET_GRADIENT:
      // The answer is dropped here and in the cases below: an effect of a known kind answers
      // E00_OK even when its source could not be made, and the shape is then painted with the
      // source set before.
      setGradientSource(env, device, presetGradientRecord(settings.preset, opacity));
      return E00_OK;
    case KX_EFFECT_ANGLED_GRADIENT:
      setGradientSource(env, device, twoColourGradientRecord(settings.angled, opacity));
      return E00_OK;
    case KX_EFFECT_STOP_GRADIENT:
      setGradientSource(env, device, withAreaOpacity(settings.gradient, opacity));
      return E00_OK;
    case KX_EFFECT_PICTURE:
    case KX_EFFECT_LINKED_PICTURE: {
      const PictureFill& picture = settings.picture;
      setPictureSource(env, device, fillPictureOf(layer), picture.placement, picture.mirror, pictureOpacity);
      return E00_OK;
    }
    case KX_EFFECT_LONG_NAME_PICTURE: {
      // The long-name form keeps its placement and mirroring in a record of its own; from there on
      // both forms take the same path.
      const LongNamePictureFill& picture = settings.longNamePicture;
      setPictureSource(env, device, fillPictureOf(layer), picture.placement, picture.mirror, pictureOpacity);
      return E00_OK;
    }
    default: return E00_NOT_IMPLEMENTED;
  }
}

void applyDash(cairo_t* cr, uint16_t style) {
  const StrokeDashes dashes = cairoDashesOf(style);
  // The dash stays in the context from one line to the next, so a solid line has to clear it by
  // passing no lengths.
  cairo_set_dash(cr, dashes.solid() ? nullptr : dashes.lengths.data(), static_cast<int>(dashes.count),
                 dashes.offset);
}

}  // namespace

StrokeDashes cairoDashesOf(uint16_t style) {
  StrokeDashes dashes;
  if (style == 0) return dashes;
  DashPattern pattern;
  GetLineDashPattern(pattern, wrap16(style));
  // Bounded by both arrays, so neither is read or written past its end.
  const size_t count = std::min(pattern.lengths.size(), dashes.lengths.size());
  double sum = 0;
  bool negative = false;
  for (size_t i = 0; i < count; ++i) {
    dashes.lengths[i] = pattern.lengths[i];
    sum += dashes.lengths[i];
    negative |= dashes.lengths[i] < 0;
  }
  // Dashes that cairo refuses would stop the context for good.
  if (sum > 0 && !negative) dashes.count = count;
  return dashes;
}

int cairoCapOf(const LineInst& line) {
  const int cap = capOf(line);
  // Any other value falls back to the flat cap, so callers need to handle three caps and no more.
  return cap == KX_CAP_ROUND || cap == KX_CAP_SQUARE ? cap : KX_CAP_BUTT;
}

int cairoJoinOf(const LineInst& line) {
  const int join = joinOf(line);
  return join == KX_JOIN_ROUND || join == KX_JOIN_BEVEL ? join : KX_JOIN_MITER;
}

}  // namespace kx

using namespace kx;

KxResult DevBmc_SetAreaColours(DrawEnv* env, const AreaInst* area) {
  return withCairo(env, [&](CairoDevice& device) {
    // The source is left as it was, so the caller must test visibility itself before it fills.
    if (!isVisible(area)) return Result{E00_OK};
    // Set before any effect or pattern, so that the shape still has its own colour when one of
    // them cannot be made.
    DevBmc_SetSourceColour(device.cr(), &area->color);
    // Both conditions count: a plain colour ignores an effect that is still attached, and a colour
    // of another kind without an effect goes on to the pattern. An effect wins over a pattern, and
    // the first entry alone is painted.
    if (area->color.kind != KX_COLOR_PLAIN && area->color.effect) {
      return applyEffect(*env, device, *area, area->color.effect->entries[0]);
    }
    if (area->pattern != 0) {
      const RGB16& back = area->patternBackground;
      ColorInst background{};
      background.red = back.red;
      background.green = back.green;
      background.blue = back.blue;
      // A positive pattern number paints the cells between the hatching in the background colour;
      // a negative one leaves them clear, so that what lies beneath shows through.
      background.opacity = area->pattern > 0 ? KX_OPAQUE_ALPHA : 0;
      // A failure is not reported; the area is then filled with its plain colour.
      setPatternSource(device.cr(), area->pattern, area->color, background);
    }
    return Result{E00_OK};
  });
}

KxResult DevBmc_SetLineColours(DrawEnv* env, const LineInst* line) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!isVisible(line)) return Result{E00_OK};
    cairo_t* cr = device.cr();
    // The context keeps its pen between shapes, so width, cap, join and dash are all set anew for
    // each visible line, lest one inherit the look of the line before.
    cairo_set_line_width(cr, DevBmc_DeviceLineWidth(env, line->width));
    const int cap = cairoCapOf(*line), join = cairoJoinOf(*line);
    cairo_set_line_cap(cr, cap == KX_CAP_ROUND    ? CAIRO_LINE_CAP_ROUND
                           : cap == KX_CAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                  : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, join == KX_JOIN_ROUND   ? CAIRO_LINE_JOIN_ROUND
                            : join == KX_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                    : CAIRO_LINE_JOIN_MITER);
    applyDash(cr, line->dashStyle);
    DevBmc_SetSourceColour(cr, &line->color);
    return Result{E00_OK};
  });
}

KxResult DevBmc_SetGradientSource(DrawEnv* env, const GradientRecord* gradient) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!gradient) return Result{E00_INVALID_NULL_ARG};
    // Here the answer is passed on, so a host learns of an unknown gradient kind, which leaves the
    // source unchanged.
    return setGradientSource(*env, device, *gradient);
  });
}

namespace {

// A gradient over a box of the caller's, with the record's geometry in the given units.
template <class Make>
cairo_pattern_t* gradientOver(DrawEnv* env, const GradientRecord* gradient, int32_t units, const Rect* box,
                              Make make) {
  if (!env || !gradient || !box) return nullptr;
  // Works on a copy, so that the caller's record keeps its own units.
  GradientRecord record = *gradient;
  record.units = units;
  // Ownership passes to the caller, who must destroy the pattern. It has its geometry but no
  // colour stops; those are the caller's to add. When cairo fails, the pattern is in an error
  // state and not null.
  return make(*env, record, boxOf(box->left, box->top, box->right, box->bottom)).release();
}

}  // namespace

cairo_pattern_t* DevBmc_CreatePointGradient(DrawEnv* env, const GradientRecord* gradient, int32_t units,
                                            const Rect* box) {
  return gradientOver(env, gradient, units, box, pointGradient);
}

cairo_pattern_t* DevBmc_CreateAngleGradient(DrawEnv* env, const GradientRecord* gradient, int32_t units,
                                            const Rect* box) {
  // The wrapper drops the environment, which an angled gradient does not use; the units are
  // accepted but make no difference to the result.
  return gradientOver(env, gradient, units, box,
                      [](const DrawEnv&, const GradientRecord& record, const BoundsBox& over) {
                        return angleGradient(record, over);
                      });
}

cairo_pattern_t* DevBmc_CreateRadialGradient(DrawEnv* env, const GradientRecord* gradient, int32_t units,
                                             const Rect* box) {
  return gradientOver(env, gradient, units, box, radialGradient);
}

GradientRecord* DevBmc_PresetGradientRecord(GradientRecord* out, const PresetGradient* preset,
                                            uint16_t opacity) {
  // If either pointer is null nothing is written, and the out pointer comes back as it was given.
  if (out && preset) *out = presetGradientRecord(*preset, opacity);
  return out;
}

GradientRecord* DevBmc_TwoColourGradientRecord(GradientRecord* out, const AngledGradient* angled,
                                               uint16_t opacity) {
  if (out && angled) *out = twoColourGradientRecord(*angled, opacity);
  return out;
}

double DevBmc_GradientSplitDistance(int32_t angle, double x, double y) {
  return gradientSplitDistance(angle, x, y);
}

KxResult DevBmc_SetPatternSource(cairo_t* context, int16_t pattern, const ColorInst* foreground,
                                 const ColorInst* background) {
  // Takes a bare context, so it works without a device or a begun drawing.
  if (!context || !foreground || !background) return E00_INVALID_NULL_ARG;
  return setPatternSource(context, pattern, *foreground, *background);
}

// Has the signature of a cairo destroy callback, since each hatch tile registers it for its
// pixels; it must stay the counterpart of the allocation in setPatternSource.
void DevBmc_FreePatternPixels(void* pixels) { freeBlock(pixels); }

KxResult DevBmc_SetPictureSource(DrawEnv* env, const char* name, int16_t placement, int16_t mirror,
                                 int16_t opacity) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!name) return Result{E00_INVALID_NULL_ARG};
    // No bytes are passed, so the picture is found by its name, and it is laid over the current
    // drawn bounds.
    return setPictureSource(*env, device, {.name = name, .nameSize = std::strlen(name)}, placement, mirror,
                            opacity);
  });
}
