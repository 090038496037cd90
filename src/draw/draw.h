// The drawing calls as drawers use them. They do what their namesakes in kxsdk/drawing.h do, in virtual units
// unless device units are named. None throws or changes a look.
#pragma once

#include <span>

#include "draw/env.h"
#include "draw/ids.h"
#include "kxsdk/drawing.h"
#include "runtime/scope.h"

namespace kx {

using Points = std::span<const Point16>;
using Path = std::span<const PathElement>;

// The most points that one polygon can have.
inline constexpr size_t kMaxPolygonPoints = INT16_MAX;

// ---- Lines and shapes. A null area is no fill and a null line no outline. ----

Result drawLine(DrawEnv& env, const LineInst* line, Point16 from, Point16 to, const DrawIds& ids = {});
// How many pixels the device's stroke of a level or upright line of the look runs on past each of its ends:
// about half its width where the device ends it round or square, none where it ends it flat (the vector
// device ends every line flat).
int lineEndReach(const DrawEnv& env, const LineInst& line);
// How far, in device units, the ink of a text in the font set last runs before the start and past the end
// of the box that the device's measure gives it (`measured` wide, from where the device starts the text):
// none on the raster devices, whose measure holds what they draw; in an SVG document, as a renderer inks
// it, the first glyph's bearing past the inked width that the document's measure answers.
struct TextOverhang {
  double before = 0, after = 0;
};
TextOverhang textInkOverhang(DrawEnv& env, const char* text, int32_t measured);
// Of any length.
Result drawPolyline(DrawEnv& env, const LineInst* line, Points points, const DrawIds& ids = {});
Result drawArc(DrawEnv& env, const LineInst* line, const Rect& box, Point start, Point end,
               const DrawIds& ids = {});

// The box's corners may come in any order.
Result drawRect(DrawEnv& env, const AreaInst* area, const LineInst* line, const Box& box,
                const DrawIds& ids = {});
Result drawDeviceRect(DrawEnv& env, const AreaInst* area, const LineInst* line, const Rect& rect,
                      const DrawIds& ids = {});
Result drawEllipse(DrawEnv& env, const AreaInst* area, const LineInst* line, const Box& box,
                   const DrawIds& ids = {});
// E00_RANGE_ERROR above kMaxPolygonPoints.
Result drawPolygon(DrawEnv& env, const AreaInst* area, const LineInst* line, Points points,
                   const DrawIds& ids = {});
Result drawPath(DrawEnv& env, const AreaInst* area, const LineInst* line, Path path, const DrawIds& ids = {});

// ---- Slices. The sides run obliquely when the ids carry a negative word. ----

struct SliceShape {
  Rect box;          // Of the whole pie.
  Point start, end;  // On the rim, counter-clockwise.
  int16_t fillPercent = 100;
  int16_t depth = 0;
};

Result drawSlice(DrawEnv& env, const AreaInst* area, const LineInst* line, const SliceShape& slice,
                 const DrawIds& ids = {});
// `rim` is the slice's start or end.
Result drawSliceFace(DrawEnv& env, const AreaInst* area, const LineInst* line, const SliceShape& slice,
                     Point rim, const DrawIds& ids = {});
Result drawSliceCrust(DrawEnv& env, const AreaInst* area, const LineInst* line, const SliceShape& slice,
                      const DrawIds& ids = {});
Result drawSliceRing(DrawEnv& env, const AreaInst* area, const LineInst* line, const SliceShape& slice,
                     const DrawIds& ids = {});

// ---- Shadows. Rectangles and polygons draw that of their area by themselves. ----

Result drawPolygonShadow(DrawEnv& env, const DropShadowInst& shadow, Points points);

// ---- Text ----

Result drawLabel(DrawEnv& env, const FontInst& font, const Box& box, const char* text,
                 const DrawIds& ids = {});
// The placement is the label's extra data and replaces the box; the device may write the text's box into it.
Result drawLabel(DrawEnv& env, const FontInst& font, const Box& box, const char* text, const DrawIds& ids,
                 LabelPlacement& placement);

// ---- Guards ----

// Confines drawing to a rectangle, then goes back to the clip of the enclosing scope, or to none.
class [[nodiscard]] ClipScope {
 public:
  ClipScope(DrawEnv& env, const Rect& clip) : env_(env), clip_(clip), enclosing_(env.scopedClip, &clip_) {
    SetClipRect(&env_, &clip_);
  }
  ~ClipScope() { SetClipRect(&env_, enclosing_.saved()); }

 private:
  DrawEnv& env_;
  Rect clip_;
  ScopedValue<const Rect*> enclosing_;
};

// Runs in another draw mode.
class [[nodiscard]] DrawModeScope : ScopedValue<uint16_t> {
 public:
  DrawModeScope(DrawEnv& env, uint16_t mode) : ScopedValue(env.drawMode, mode) {}
};

// For drawers that paint with copies: detection nodes name these looks of the graph in place of the ones
// passed, so that a host can edit the element through its node. A null member changes nothing.
//   const RecordedAs own(env, {.area = &seriesArea});
class [[nodiscard]] RecordedAs : ScopedValue<Looks> {
 public:
  RecordedAs(DrawEnv& env, const Looks& looks) : ScopedValue(env.recordedLooks, looks) {}
};

// For drawers that record a shape which they draw nowhere, or draw with looks that do not show: a hit test
// finds its node only where nothing else that its layer shows holds the point, so that a click on a riser
// below an unframed legend box finds the riser and a click on the bare page in the box finds the legend.
class [[nodiscard]] HitAreaOnly : ScopedValue<bool> {
 public:
  HitAreaOnly(DrawEnv& env, bool hitArea = true) : ScopedValue(env.recordsHitArea, hitArea) {}
};

// Takes an area's shadow off, as for the further faces of a shape whose shadow is drawn already.
class [[nodiscard]] WithoutShadow : ScopedValue<DropShadowInst> {
 public:
  explicit WithoutShadow(AreaInst& area) : ScopedValue(area.shadow, {}) {}
};

}  // namespace kx
