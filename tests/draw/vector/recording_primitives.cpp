#include "recording_primitives.h"

#include <cstring>

namespace kx::test {
namespace {

// The cast is unchecked: whoever calls through the table must pass the address of a
// PrimitiveRecorder as the context.
PrimitiveRecorder& of(void* context) { return *static_cast<PrimitiveRecorder*>(context); }

// The reference points into the vector and holds only until the next call is recorded, which may
// move the elements. Callers finish filling it in before they return.
PrimitiveCall& record(void* context, const char* name, std::vector<double> values = {}) {
  auto& calls = of(context).calls;
  calls.push_back({.name = name, .values = std::move(values)});
  return calls.back();
}

// Colour and fill are copied, so a test can look at them after the caller's own are gone; the two
// flags tell a null pointer from a zero value. startAnswer goes to pathStartNew alone, and the
// other names get 0.
KxResult withPaint(void* context, const char* name, const VectorColor* line, const VectorFill* fill) {
  PrimitiveCall& call = record(context, name);
  call.hasLine = line != nullptr;
  call.hasFill = fill != nullptr;
  if (line) call.line = *line;
  if (fill) call.fill = *fill;
  return std::string(name) == "pathStartNew" ? of(context).startAnswer : 0;
}

// Reads up to the zero unit; a null pointer gives an empty string.
std::u16string wide(const void* text) {
  std::u16string out;
  for (auto* unit = static_cast<const char16_t*>(text); unit && *unit; ++unit) out += *unit;
  return out;
}

// The pointer carries no type, so wideTexts must match what the caller passes: it alone decides
// whether the text is read in units of 16 or 8 bits.
void keepText(void* context, PrimitiveCall& call, const void* text) {
  if (of(context).wideTexts) {
    call.wideText = wide(text);
  } else {
    call.text = text ? static_cast<const char*>(text) : "";
  }
}

// The lambdas capture nothing, which lets them become plain function pointers; all state comes in
// through the context. Slots not assigned here stay null from the initialisation.
VectorDrawPrimitives fullTable() {
  VectorDrawPrimitives t{};
  t.pathStartNew = [](void* c, const VectorColor* l, const VectorFill* f) {
    return withPaint(c, "pathStartNew", l, f);
  };
  t.pathFinishAndPaint = [](void* c, const VectorColor* l, const VectorFill* f) {
    return withPaint(c, "pathFinishAndPaint", l, f);
  };
  // The comma records the call first and then yields the zero result, here and in the other
  // one-line slots.
  t.pathCloseSubpath = [](void* c) { return record(c, "pathCloseSubpath"), KxResult{0}; };
  t.pathSetLineWidth = [](void* c, double w) { return record(c, "pathSetLineWidth", {w}), KxResult{0}; };
  t.pathSetDash = [](void* c, int32_t offset, int32_t count, const double* lengths) {
    // Offset and count lead, then the lengths: offset 0 with the two lengths 4 and 2 is kept as 0,
    // 2, 4, 2.
    std::vector<double> values{double(offset), double(count)};
    for (int32_t i = 0; i < count; ++i) values.push_back(lengths[i]);
    record(c, "pathSetDash", values);
    return KxResult{0};
  };
  t.pathMoveTo = [](void* c, double x, double y) { return record(c, "pathMoveTo", {x, y}), KxResult{0}; };
  t.pathLineTo = [](void* c, double x, double y) { return record(c, "pathLineTo", {x, y}), KxResult{0}; };
  t.pathBezierTo = [](void* c, double x, double y, double x1, double y1, double x2, double y2) {
    return record(c, "pathBezierTo", {x, y, x1, y1, x2, y2}), KxResult{0};
  };
  t.getTextSize = [](void* c, const void* text, double size, double* width) {
    PrimitiveCall& call = record(c, "getTextSize", {size});
    // Fills one of the two strings and leaves the other empty, so the sum of their sizes below is
    // the length in units: "North" at a charWidth of 5 is 25 wide.
    keepText(c, call, text);
    *width = of(c).charWidth * double(call.wideText.size() + call.text.size());
    return KxResult{0};
  };
  t.getFontInfo = [](void* c, double size, double* ascent, double* descent, double* gap) {
    record(c, "getFontInfo", {size});
    *ascent = of(c).ascent;
    *descent = of(c).descent;
    *gap = of(c).lineGap;
    return KxResult{0};
  };
  t.drawString = [](void* c, const void* text, double x, double y, double size, double angle,
                    const double* stroke, const double* fill) {
    // Of the stroke only its presence is kept, as 1 or 0 in the last value.
    PrimitiveCall& call = record(c, "drawString", {x, y, size, angle, stroke ? 1.0 : 0.0});
    keepText(c, call, text);
    // Copies the doubles straight over the colour, so fill must not be null and must point to as
    // many bytes as a VectorColor has.
    std::memcpy(&call.color, fill, sizeof call.color);
    return of(c).stringAnswer;
  };
  t.drawTextBox = [](void* c, const char* text, double x, double y, double w, double h, int32_t alignment,
                     double size, const void*, const double* color) {
    PrimitiveCall& call = record(c, "drawTextBox", {x, y, w, h, double(alignment), size});
    // Taken as 8-bit text whatever wideTexts says, and null is not allowed here.
    call.text = text;
    std::memcpy(&call.color, color, sizeof call.color);
    return KxResult{0};
  };
  t.Rectangle = [](void* c, double l, double tp, double r, double b, const VectorColor* line,
                   const VectorFill* fill) {
    withPaint(c, "Rectangle", line, fill);
    // withPaint records no numbers, so the sides are added to the call that it has just appended.
    of(c).calls.back().values = {l, tp, r, b};
    return KxResult{0};
  };
  t.openDocument = [](void* c, uint32_t format, IOStream*, double w, double h, int32_t encoding) {
    return record(c, "openDocument", {double(format), w, h, double(encoding)}), KxResult{0};
  };
  t.closeDocument = [](void* c) { return record(c, "closeDocument"), KxResult{0}; };
  t.pathArcTo = [](void* c, double x, double y, double rx, double ry, double rotation, int32_t large,
                   int32_t sweep) {
    return record(c, "pathArcTo", {x, y, rx, ry, rotation, double(large), double(sweep)}), KxResult{0};
  };
  t.pathArcTo_Alt = [](void* c, double cx, double cy, double rx, double ry, double start, double end,
                       int32_t direction) {
    return record(c, "pathArcTo_Alt", {cx, cy, rx, ry, start, end, double(direction)}), KxResult{0};
  };
  t.SetFont = [](void* c, const void* face, double size, const FontInst* font) {
    PrimitiveCall& call = record(c, "SetFont", {size});
    keepText(c, call, face);
    // Keeps the address, not a copy: compare it freely, but read through it only while the
    // caller's font lives.
    call.font = font;
    return KxResult{0};
  };
  t.BeginObjectGroup = [](void* c, uint16_t object, int16_t series, int16_t group, const char*) {
    return record(c, "BeginObjectGroup", {double(object), double(series), double(group)}), KxResult{0};
  };
  t.Ellipse = [](void* c, double l, double tp, double r, double b, const VectorColor* line,
                 const VectorFill* fill) {
    withPaint(c, "Ellipse", line, fill);
    of(c).calls.back().values = {l, tp, r, b};
    return KxResult{0};
  };
  t.GetClipRect = [](void* c, double* l, double* tp, double* r, double* b) {
    record(c, "GetClipRect");
    *l = of(c).clip[0];
    *tp = of(c).clip[1];
    *r = of(c).clip[2];
    *b = of(c).clip[3];
    return KxResult{0};
  };
  t.SetClipRect = [](void* c, double l, double tp, double r, double b) {
    return record(c, "SetClipRect", {l, tp, r, b}), KxResult{0};
  };
  return t;
}

}  // namespace

PrimitiveRecorder::PrimitiveRecorder() : table(fullTable()) {}

std::vector<std::string> PrimitiveRecorder::names() const {
  std::vector<std::string> out;
  for (const PrimitiveCall& call : calls) out.push_back(call.name);
  return out;
}

// Returns copies, which stay valid when later calls are recorded.
std::vector<PrimitiveCall> PrimitiveRecorder::callsTo(const std::string& name) const {
  std::vector<PrimitiveCall> out;
  for (const PrimitiveCall& call : calls)
    if (call.name == name) out.push_back(call);
  return out;
}

std::vector<std::string> PrimitiveRecorder::paths() const {
  std::vector<std::string> out;
  // Points at the string of the open path and is null between paths. Growing the vector can't
  // leave it dangling, because it is set anew by the same statement that adds an element.
  std::string* current = nullptr;
  for (const PrimitiveCall& call : calls) {
    // A start while a path is still open begins another string, so an unfinished path shows up as
    // an entry of its own.
    if (call.name == "pathStartNew") current = &out.emplace_back();
    // Calls outside a path, such as SetFont, are left out.
    if (!current) continue;
    if (call.name != "pathStartNew" && call.name != "pathFinishAndPaint") {
      if (!current->empty()) *current += ' ';
      *current += call.name;
    }
    if (call.name == "pathFinishAndPaint") current = nullptr;
  }
  return out;
}

}  // namespace kx::test
