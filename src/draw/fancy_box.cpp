// The decorated frame behind a legend, a label, a gauge panel or a marker, drawn through the front-end in
// virtual units; and the part of it that a text may use.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/draw.h"
#include "draw/env.h"
#include "draw/generic/visibility.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "graph/instances.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

using namespace kx;

namespace {

constexpr int16_t kBand = 6;        // Device units: the band of most frames and the text inset.
constexpr int16_t kThinBand = 3;    // Of style 6.
constexpr int16_t kMinExtent = 12;  // Device units: a box this narrow has no room for two bands.
constexpr uint16_t kCorner = 6;     // Rounded corners of 3 x 6 device units, octagon corners cut by 12.

// The id of a frame's secondary pieces: bands, face and inner outline. The element's own id goes
// to the outer shape alone.
constexpr uint16_t kHidden = KX_OBJ_NONE;

// KX_FRAME_RAISED_UNINSET and KX_FRAME_THIN_RAISED are missing on purpose of the text: a rectangle
// draws their bevel, yet InsetForFancyBox leaves the whole box.
bool insetsText(int16_t style) {
  return style == KX_FRAME_DOUBLE || style == KX_FRAME_RAISED || style == KX_FRAME_SUNKEN ||
         style == KX_FRAME_BEVEL_RAISED || style == KX_FRAME_BEVEL_SUNKEN;
}

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
int16_t roundHalfUp(double x) { return saturate<int16_t>(std::floor(x + 0.5)); }

// One frame being drawn. The fill and border are references to the caller's instances, so every
// colour or shadow changed for a piece must be put back. The result is that of the latest draw
// call and stays E00_OK when nothing is drawn.
struct Frame {
  DrawEnv* env;
  GraphPtr graph;
  AreaInst& fill;
  LineInst& border;
  Rect outer;
  uint16_t object;
  int16_t series, group;
  int16_t style;
  KxResult result = E00_OK;

  void rect(const Rect& r, const AreaInst* area, uint16_t id, int16_t s, int16_t g) {
    // DrawRect takes 16-bit coordinates, so a side beyond that range is held at its limit instead
    // of wrapping to the other side.
    result = DrawRect(env, area, &border, saturate<int16_t>(r.left), saturate<int16_t>(r.top),
                      saturate<int16_t>(r.right), saturate<int16_t>(r.bottom), id, s, g, nullptr, 0);
  }
  void own(const Rect& r) { rect(r, &fill, object, series, group); }

  // The box, recorded for hit testing and drawn nowhere. A drawing that records nothing has nothing to do.
  void hitAreaOnly() {
    uint16_t mode = 0;
    DEGetDrawMode(env, &mode);
    if (mode == KX_MODE_DRAW) return;
    DESetDrawMode(env, KX_MODE_DETECT);
    // The mode belongs to the environment, so without this whatever is drawn next would be
    // detected but not painted.
    const ScopeExit back([&] { DESetDrawMode(env, mode); });
    own(outer);
  }

  // The inner rectangle of the double and the bevelled rectangle styles.
  Rect inner() const {
    Rect in = outer;
    if (style == KX_FRAME_THIN_RAISED) {
      xInsetRect(&in, dvScaleWidth(env, kThinBand), dvScaleHeight(env, kThinBand));
      return in;
    }
    if (style == KX_FRAME_BEVEL_RAISED || style == KX_FRAME_BEVEL_SUNKEN) {
      // The band follows half the shorter side. A box of 4000 by 1000 has h = 500; with depth 0.2
      // and angle 0.5, dx is 100 and dy is 50, and an orientation other than 1 swaps them.
      const double h = std::min(std::abs(outer.right - outer.left), std::abs(outer.top - outer.bottom)) / 2.0;
      const double depth = GetBevelDepth(graph), angle = GetBevelAngle(graph);
      int16_t dx = roundHalfUp(h * depth), dy = roundHalfUp(h * angle * depth);
      if (GetGraphOrientation(graph) != 1) std::swap(dx, dy);
      xInsetRect(&in, dx, dy);
      return in;
    }
    xInsetRect(&in, dvScaleWidth(env, kBand), dvScaleHeight(env, kBand));
    Rect device = outer;
    // The room for two bands is judged in device units, on a converted copy. A box 10 units wide
    // inset by 6 on each side would have its left past its right, so such an axis collapses to its
    // centre line instead.
    vdRect(env, &device);
    if (std::abs(device.right - device.left) <= kMinExtent)
      in.left = in.right = (outer.left + outer.right) / 2;
    if (std::abs(device.bottom - device.top) <= kMinExtent)
      in.top = in.bottom = (outer.top + outer.bottom) / 2;
    return in;
  }

  void rectangleFrame() {
    switch (style) {
      case KX_FRAME_NONE: return hitAreaOnly();
      case KX_FRAME_PLAIN: return own(outer);
      case KX_FRAME_DOUBLE: {
        own(outer);
        // A copy without a fill colour or effect, so that the second rectangle adds only its
        // border and the caller's fill stays untouched.
        AreaInst empty = fill;
        empty.color.kind = KX_COLOR_PLAIN;
        empty.color.effect = nullptr;
        empty.color.colorIndex = KX_COLOR_INDEX_NONE;
        return rect(inner(), &empty, kHidden, KX_ALL, KX_ALL);
      }
      case KX_FRAME_RAISED_UNINSET:
      case KX_FRAME_RAISED:
      case KX_FRAME_SUNKEN:
      case KX_FRAME_THIN_RAISED:
      case KX_FRAME_BEVEL_RAISED:
      case KX_FRAME_BEVEL_SUNKEN: return bevelledRectangle();
      default: return;
    }
  }

  // The box in one shade, the lower-right band in another, and the face in the fill's own colour.
  void bevelledRectangle() {
    const bool sunken = style == KX_FRAME_SUNKEN || style == KX_FRAME_BEVEL_SUNKEN;
    // The amounts passed to DarkenColor. Raised, the box gets 15 and the lower-right band 35,
    // which leaves the upper-left edge the lighter one; sunken swaps them.
    const int16_t whole = sunken ? 35 : 15, band = sunken ? 15 : 35;
    const Rect in = inner();
    const ColorInst borderColor = border.color;
    const DropShadowInst shadow = fill.shadow;
    // Covers the border colour and the shadow, which change below; the fill colour is put back by
    // each RestoreDarkenColors.
    const ScopeExit back([&] {
      border.color = borderColor;
      fill.shadow = shadow;
    });
    DarkenSave save;
    DarkenColor(graph, &fill.color, whole, &save);
    // Painted over its full area. The band and the face then cover all but the upper and left
    // edges, so this shade remains there.
    own(outer);
    // Restored before the second darkening, which must start from the fill's own colour and not
    // from the first shade.
    RestoreDarkenColors(graph, &fill.color, &save);

    // From here on the pieces have no border, so only the outer box is outlined.
    border.color.colorIndex = KX_COLOR_INDEX_NONE;
    DarkenColor(graph, &fill.color, band, &save);
    // The outer box has already cast the shadow; the band must not add another.
    fill.shadow.offsetX = fill.shadow.offsetY = 0;
    // An L along the right and bottom edges: down the outer right side, along the outer bottom,
    // then back by the inner corners. The first point is repeated to close it, which makes the 7
    // passed below.
    const Point16 corners[] = {
        {saturate<int16_t>(in.right), saturate<int16_t>(in.top)},
        {saturate<int16_t>(outer.right), saturate<int16_t>(outer.top)},
        {saturate<int16_t>(outer.right), saturate<int16_t>(outer.bottom)},
        {saturate<int16_t>(outer.left), saturate<int16_t>(outer.bottom)},
        {saturate<int16_t>(in.left), saturate<int16_t>(in.bottom)},
        {saturate<int16_t>(in.right), saturate<int16_t>(in.bottom)},
        {saturate<int16_t>(in.right), saturate<int16_t>(in.top)},
    };
    result = DrawPolygon(env, &fill, &border, nullptr, 7, corners, kHidden, 0, 0, nullptr, 0, 0);
    RestoreDarkenColors(graph, &fill.color, &save);

    // The face reaches one device unit further right and down, so that no seam shows against the band.
    Rect face = in;
    // Virtual y grows upwards, so moving the bottom edge down means subtracting.
    face.right += dvScaleWidth(env, 1);
    face.bottom -= dvScaleHeight(env, 1);
    rect(face, &fill, kHidden, 0, 0);
  }

  // One outline or band in device units, drawn in virtual units. One that cannot be built is left out.
  void polygon(Point* (*build)(const DrawEnv*, uint16_t, const Rect*, uint16_t*), uint16_t corner,
               const Rect& device, uint16_t id) {
    uint16_t count = 0;
    // The builder allocates the points and writes their number to count; the owner frees them on
    // each way out.
    const OwnedBlock<Point> points(build(env, corner, &device, &count));
    if (!points || count == 0) return;
    std::vector<Point16> virtualPoints(count);
    for (uint16_t i = 0; i < count; ++i) {
      Point p = points.get()[i];
      // The corners are built in device units and converted point by point, as DrawPolygon takes
      // virtual ones.
      dvPoint(env, &p);
      virtualPoints[i] = {saturate<int16_t>(p.x), saturate<int16_t>(p.y)};
    }
    result = DrawPolygon(env, &fill, &border, nullptr, wrap16(count), virtualPoints.data(), id, series, group,
                         nullptr, 0, 0);
  }

  void outlineFrame(bool rounded) {
    const auto whole = rounded ? AllocateRoundedRectPolygon : AllocateOctagonPolygon;
    Rect device = outer;
    vdRect(env, &device);
    switch (style) {
      case KX_FRAME_NONE: return hitAreaOnly();
      case KX_FRAME_PLAIN:
      // With these outlines KX_FRAME_RAISED_UNINSET is a plain shape; only the rectangle gives it
      // a bevel.
      case KX_FRAME_RAISED_UNINSET: return polygon(whole, kCorner, device, object);
      case KX_FRAME_DOUBLE: {
        polygon(whole, kCorner, device, object);
        Rect in = device;
        in.left += kCorner;
        in.right -= kCorner;
        in.top += kCorner;
        in.bottom -= kCorner;
        const int32_t width = in.right - in.left;
        // This also guards the division below: an outer width of 0 makes width -12 and the divisor
        // 0.
        if (width <= 0 || in.bottom - in.top <= 0) return;  // No room for a second outline.
        // The inner corner shrinks with the width. An outer width of 60 leaves 48 inside, and 6 *
        // 48 / 60 is cut to a corner of 4.
        const auto corner = uint16_t(kCorner * width / (width + 2 * kCorner));
        return polygon(whole, corner, in, kHidden);
      }
      case KX_FRAME_RAISED:
      case KX_FRAME_SUNKEN:
      case KX_FRAME_BEVEL_RAISED:
      case KX_FRAME_BEVEL_SUNKEN: return bevelledOutline(rounded, device);
      default: return;
    }
  }

  void bevelledOutline(bool rounded, const Rect& device) {
    const bool raised = style == KX_FRAME_RAISED || style == KX_FRAME_BEVEL_RAISED;
    // Kept for the restore at the end and as the base of both tints.
    const ColorInst borderColor = border.color, fillColor = fill.color;
    const ScopeExit back([&] {
      border.color = borderColor;
      fill.color = fillColor;
    });
    border.color.colorIndex = KX_COLOR_INDEX_NONE;
    // The whole shape comes first in the fill's own colour and carries the element's id. The two
    // bands are laid over its edges, the reverse of bevelledRectangle, where the face comes last.
    polygon(rounded ? AllocateRoundedRectPolygon : AllocateOctagonPolygon, kCorner, device, object);
    const auto tint = [&](bool light) {
      const auto channel = [light](uint16_t c) {
        // Light goes half of the way to kFullChannel; dark takes off 40 percent, so 50000 becomes
        // 30000.
        return light ? saturate<uint16_t>(c + (kFullChannel - c) * 0.5) : saturate<uint16_t>(c - c * 0.4);
      };
      // Computed from the saved colour, so that the second tint does not build on the first.
      fill.color.red = channel(fillColor.red);
      fill.color.green = channel(fillColor.green);
      fill.color.blue = channel(fillColor.blue);
    };
    // The upper-left band is light when raised and dark when sunken; the lower-right one gets the
    // opposite.
    tint(raised);
    polygon(rounded ? AllocateUpperLeftRoundedBevelRectPolygon : AllocateUpperLeftOctagonPolygon, kCorner,
            device, kHidden);
    tint(!raised);
    polygon(rounded ? AllocateLowerRightRoundedBevelRectPolygon : AllocateLowerRightOctagonPolygon, kCorner,
            device, kHidden);
  }
};

}  // namespace

KxResult DrawFancyBox(DrawEnv* env, GraphPtr graph, AreaInst* area, LineInst* line, const Box* box,
                      uint16_t object, int16_t series, int16_t group, int16_t outline, int16_t style) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !area || !line || !box) return E00_INVALID_NULL_ARG;
  // Updated before the copies are taken, so the restore below brings back the updated colours and
  // not those the caller passed in.
  Scheme_UpdateColorInst(&area->color, env->colorScheme);
  Scheme_UpdateColorInst(&line->color, env->colorScheme);
  const ColorInst areaColor = area->color, lineColor = line->color;
  const ScopeExit back([&] {
    area->color = areaColor;
    line->color = lineColor;
  });

  // A frame that shows nothing marks where its element is picked, below what the layer shows there.
  const HitAreaOnly nowhere(*env, style == KX_FRAME_NONE || !eitherVisible(area, line));
  Frame frame{env, graph, *area, *line, {}, object, series, group, style};
  // Fills the outer rectangle that the initialiser left empty; it must come before either frame
  // method, since both start from it.
  xBoxToRect(&frame.outer, box);
  switch (outline) {
    case KX_OUTLINE_RECTANGLE: frame.rectangleFrame(); break;
    case KX_OUTLINE_ROUNDED: frame.outlineFrame(true); break;
    case KX_OUTLINE_OCTAGON: frame.outlineFrame(false); break;
    default: break;
  }
  return frame.result;
}

// The inner box starts as a copy of the whole box, so a missing environment or frame, or a style
// without an inset, leaves the text all of it. Without a box or a place for the answer, nothing is
// written and the result is still E00_OK.
KxResult InsetForFancyBox(const DrawEnv* env, const Box* box, Box* inner, const FancyBoxInfo* frame) {
  if (!box || !inner) return E00_OK;
  *inner = *box;
  if (!env || !frame || !insetsText(frame->style)) return E00_OK;
  Rect r;
  xBoxToRect(&r, box);
  // The inset is kBand device units for each style that insetsText accepts, including the two
  // whose drawn band on a rectangle comes from the bevel depth.
  xInsetRect(&r, dvScaleWidth(env, kBand), dvScaleHeight(env, kBand));
  xRectToBox(inner, &r);
  return E00_OK;
}
