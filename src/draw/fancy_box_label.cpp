// A label on a fancy frame, detected as one text.
#include "draw/detect/record.h"
#include "graph/device_binding.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/objects.h"

using namespace kx;

KxResult DrawFancyBoxLabel(DrawEnv* env, GraphPtr graph, const FontInst* font, const Box* box,
                           const char* text, uint16_t object, int16_t series, int16_t group, AreaInst* area,
                           LineInst* line, const FancyBoxInfo* frame) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !font || !box || !frame) return E00_INVALID_NULL_ARG;
  Rect shape;
  vSetRect(env, &shape, box->left, box->top, box->right, box->bottom);
  recordNode(*env, KX_NODE_TEXT, {absoluteObject(object), series, group}, {area, line, font}, &shape);

  DrawFancyBox(env, graph, area, line, box, KX_OBJ_NONE, KX_ALL, KX_ALL, wrap16(frame->outline),
               wrap16(frame->style));
  Box inner = *box;
  InsetForFancyBox(env, box, &inner, frame);
  // The text is drawn in the whole box, smaller by half of the frame's width at the top.
  FontInst smaller = *font;
  smaller.size = wrap16(font->size - (box->top - inner.top) * 3 / 6);
  return DrawLabel(env, &smaller, box, text, KX_OBJ_NONE, series, group, nullptr, 0);
}
