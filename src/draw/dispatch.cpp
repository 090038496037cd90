// The drawing calls that go to the device as they are.
#include "draw/dispatch.h"

#include "kxsdk/drawing.h"

using namespace kx;

// Each function here names its entry of DeviceProcs as a template argument and hands its own
// arguments on in the same order. Only SetClipRect and SetClipPath do more, as they also keep the
// clip in the environment.
KxResult DrawBegin(DrawEnv* env) { return dispatch<&DeviceProcs::drawBegin>(env); }
KxResult DrawEnd(DrawEnv* env) { return dispatch<&DeviceProcs::drawEnd>(env); }

KxResult DrawLine(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                  KX_DRAW_IDS) {
  // KX_PASS_IDS hands on what KX_DRAW_IDS declares: object, series, group, extra and extraSize.
  return dispatch<&DeviceProcs::drawLine>(env, line, x1, y1, x2, y2, KX_PASS_IDS);
}

KxResult DrawPolyline(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                      int16_t count, const Point16* points, KX_DRAW_IDS) {
  // For detection, DevDet_DrawPolyline keeps up to 4000 points as a polyline; from 4001 on the
  // node is only their bounding rectangle.
  return dispatch<&DeviceProcs::drawPolyline>(env, area, line, font, count, points, KX_PASS_IDS);
}

KxResult DrawArc(DrawEnv* env, const LineInst* line, const Rect* box, const Point* start, const Point* end,
                 KX_DRAW_IDS) {
  // The points set where the arc starts and ends. DevDet_DrawArc adds a full turn when the end
  // angle is the smaller one: from 3π/2 to π/2 becomes 3π/2 to 5π/2.
  return dispatch<&DeviceProcs::drawArc>(env, line, box, start, end, KX_PASS_IDS);
}

KxResult DrawRoundedRect(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                         uint16_t cornerWidth, uint16_t cornerHeight, KX_DRAW_IDS) {
  // The corner sizes matter to the drawing only; DevDet_DrawRoundedRect records the full
  // rectangle, corners included.
  return dispatch<&DeviceProcs::drawRoundedRect>(env, area, line, box, cornerWidth, cornerHeight,
                                                 KX_PASS_IDS);
}

KxResult DrawSliceFace(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                       const Point* rim, int16_t depth, int16_t fillPercent, KX_DRAW_IDS) {
  // One rim point is enough, since a face runs from the rim to the inner point. The detect
  // procedure passes it as both start and end to CalcSliceInfo.
  return dispatch<&DeviceProcs::drawSliceFace>(env, area, line, box, rim, depth, fillPercent, KX_PASS_IDS);
}

KxResult DrawSliceCrust(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                        const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                        KX_DRAW_IDS) {
  // The detect procedure leaves no node, yet reports success, for a crust hidden behind a pie
  // whose depth goes straight down.
  return dispatch<&DeviceProcs::drawSliceCrust>(env, area, line, box, start, end, depth, fillPercent,
                                                KX_PASS_IDS);
}

KxResult DrawSliceRing(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                       const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                       KX_DRAW_IDS) {
  // The wall of the hole, recorded with KX_RIM_HOLE. Unlike the crust, it is not tested for lying
  // behind the pie.
  return dispatch<&DeviceProcs::drawSliceRing>(env, area, line, box, start, end, depth, fillPercent,
                                               KX_PASS_IDS);
}

KxResult DrawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text, KX_LABEL_IDS) {
  // The extra data is more than a tag here: DevDet_DrawLabel reads the label's placement from it.
  return dispatch<&DeviceProcs::drawLabel>(env, font, box, text, KX_PASS_IDS);
}

KxResult DrawPara(DrawEnv* env, const FontInst* font, const AreaInst* area, const LineInst* line,
                  const Box* box, const char* text, KX_DRAW_IDS) {
  // The font comes before the area and the line here, whereas DrawPolyline takes it after them.
  return dispatch<&DeviceProcs::drawPara>(env, font, area, line, box, text, KX_PASS_IDS);
}

KxResult DrawRotLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text, uint16_t first,
                      uint16_t second, KX_DRAW_IDS) {
  return dispatch<&DeviceProcs::drawRotLabel>(env, font, box, text, first, second, KX_PASS_IDS);
}

KxResult DrawCharacter(DrawEnv* env, uint16_t x, uint16_t y, uint8_t character) {
  return dispatch<&DeviceProcs::drawCharacter>(env, x, y, character);
}

KxResult DrawExtText(DrawEnv* env, uint16_t x, uint16_t y, uint16_t options, const Rect* box,
                     const char* text, uint16_t length, const void* advances) {
  // DevDet_DrawExtText records nothing, so text drawn this way cannot be found through a node.
  return dispatch<&DeviceProcs::drawExtText>(env, x, y, options, box, text, length, advances);
}

KxResult SetFontColors(DrawEnv* env, const FontInst* font) {
  return dispatch<&DeviceProcs::setFontColors>(env, font);
}
KxResult SetAreaColors(DrawEnv* env, const AreaInst* area) {
  return dispatch<&DeviceProcs::setAreaColors>(env, area);
}
KxResult SetLineColors(DrawEnv* env, const LineInst* line) {
  return dispatch<&DeviceProcs::setLineColors>(env, line);
}

// Asks the device and does not read env->clip, the copy that SetClipRect keeps for the detection
// nodes.
KxResult GetClipRect(DrawEnv* env, Rect* clip) { return dispatch<&DeviceProcs::getClipRect>(env, clip); }
KxResult SetClipRect(DrawEnv* env, const Rect* clip) {
  // Kept in every draw mode: a dry run clips nothing, and the detection nodes recorded under the clip are
  // found where the drawing shows them.
  if (env) env->clip = clip ? std::optional<Rect>(*clip) : std::nullopt;
  // The clip is kept before the device is asked and stays whatever the device answers. It is a
  // copy, so the caller's rectangle need not outlive the call, and a null `clip` clears it.
  return dispatch<&DeviceProcs::setClipRect>(env, clip);
}

KxResult SetClipPath(DrawEnv* env, uint16_t count, const PathElement* elements) {
  // A device that clips to paths puts the path in the place of the clip rectangle; the nodes keep no path.
  if (env && env->drawProcs->setClipPath) env->clip.reset();
  // On a device without setClipPath the kept rectangle stays, and nodes recorded afterwards still
  // go by it.
  return dispatch<&DeviceProcs::setClipPath>(env, count, elements);
}

KxResult GenericDrawFunction(DrawEnv* env, uint16_t code, void* first, void* second, void* third,
                             void* fourth) {
  // The code and the four pointers go through unread; DevDet_GenericFunction ignores them and
  // reports success.
  return dispatch<&DeviceProcs::genericFunction>(env, code, first, second, third, fourth);
}
