// The attribute codes of annotations. A code that addresses a part of the record that the kind lacks reads
// and writes nothing and answers 0.
#include "annotate/attributes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "annotate/geometry.h"
#include "annotate/nodes.h"
#include "kxsdk/attributes.h"
#include "runtime/errors.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Reads and writes one attribute of an annotation, chosen by a numeric code. Both public entry
// points look the code up in a single sorted table, whose row gives the getter, the setter and the
// size to report, and then pass the host's untyped value pointer to that function. The getters and
// setters test the annotation's kind themselves and copy bytes between the value and the record.
// No length travels with the value, so the host must supply as many bytes as the code's type
// needs. Most handlers keep no state outside the annotation, and the table is fixed at compile
// time.
constexpr int16_t kDone = KX_ATTR_DONE;
constexpr int16_t kNotHandled = KX_ATTR_NOT_HANDLED;

// The host's pointer has no type and may not be aligned for T, so the bytes are copied instead of
// dereferencing a cast pointer. T has to be trivially copyable, and the value must hold at least
// sizeof(T) bytes.
template <class T>
T readValue(const void* value) {
  T result;
  std::memcpy(&result, value, sizeof(T));
  return result;
}

// Writes exactly sizeof(T) bytes, so the type of the argument sets the width that the host sees.
// This is why callers cast or build the exact type before the call.
template <class T>
void writeValue(void* value, const T& from) {
  std::memcpy(value, &from, sizeof(T));
}

// The record's wedge part travels as the 56 bytes of a wedge record; its first 16 are the rectangle.
static_assert(sizeof(WedgeInfo) == 56 && offsetof(WedgeInfo, rect) == 0 && sizeof(Rect) == 16);

// The arrow presets, in the order of their numbers from 1.
constexpr AnodeArrow kArrowPresets[] = {
    {500, 500, 0, 100, 0, 100},        {1000, 500, -200, 100, 0, 100},    {1000, 750, -200, 100, 0, 200},
    {1100, 820, -300, 200, 0, 200},    {1100, 820, -300, 200, 400, 400},  {2000, 1000, 0, 225, 400, 500},
    {1500, 1300, -500, 200, 0, 500},   {1300, 1000, 0, 400, 0, 400},      {1300, 1300, -350, 380, 0, 380},
    {1300, 1300, 0, 500, 0, 500},      {1300, 1300, -200, 500, 300, 550}, {2500, 1750, -400, 450, 0, 450},
    {2000, 2150, -200, 450, 300, 700}, {1400, 1400, 0, 400, 300, 700},    {1400, 2800, 0, 750, 0, 850},
    {2850, 2800, -500, 750, 300, 900},
};

constexpr bool sameArrow(const AnodeArrow& a, const AnodeArrow& b) {
  // All six fields must match exactly. An arrow with a single field changed through its own code
  // therefore no longer counts as a preset.
  return a.headLength == b.headLength && a.headHalfWidth == b.headHalfWidth && a.headOffset == b.headOffset &&
         a.shaftHalfWidthHead == b.shaftHalfWidthHead && a.tailNotch == b.tailNotch &&
         a.shaftHalfWidthTail == b.shaftHalfWidthTail;
}
// Ties preset 1 to the default arrow, so an arrow that still has the default shape reads as number
// 1. Changing either one alone stops the build.
static_assert(sameArrow(kArrowPresets[0], kDefaultArrow));

using Get = int16_t (*)(anode&, void*);
using Set = int16_t (*)(Graph&, anode&, const void*);

// The size is only reported to the host. Neither the getter nor the setter checks a value against
// it, so it must be kept in step with what they copy.
struct AnodeCodeRow {
  int16_t code;
  uint16_t size;  // As GetAttrSize answers it.
  Get get;        // Null when the code cannot be read.
  Set set;        // Null when it cannot be written.
};

// ---- The parts of the record, each only for the kinds that have it ----

template <AnodeView view>
bool has(const anode& node) {
  // Asks for the view of the kind and not for one kind, so a single test covers all kinds that
  // share a part of the record.
  return anodeKind(node.nodeType).view == view;
}

// A field of the arrow part, or of the text part.
template <auto part, auto field, AnodeView view>
struct PartField {
  // The part and field are template arguments, so each instance is a plain function with the
  // signature the table needs. The field's own type decides how many bytes are copied.
  static int16_t get(anode& node, void* value) {
    if (!has<view>(node)) return kNotHandled;
    writeValue(value, node.*part.*field);
    return kDone;
  }
  static int16_t set(Graph&, anode& node, const void* value) {
    if (!has<view>(node)) return kNotHandled;
    using T = std::remove_reference_t<decltype(node.*part.*field)>;
    node.*part.*field = readValue<T>(value);
    return kDone;
  }
};

template <auto field>
constexpr AnodeCodeRow arrowCode(int16_t code, uint16_t size = sizeof(int16_t)) {
  using F = PartField<&anode::arrow, field, AnodeView::points>;
  return {code, size, &F::get, &F::set};
}

template <auto field>
constexpr AnodeCodeRow textCode(int16_t code) {
  using F = PartField<&anode::text, field, AnodeView::text>;
  return {code, sizeof(int16_t), &F::get, &F::set};
}

// The arrow codes are the arrow's only: a line has the points view but no arrow part.
template <auto field>
struct ArrowOnly {
  static int16_t get(anode& node, void* value) {
    return node.nodeType == KX_NODE_ARROW
               ? PartField<&anode::arrow, field, AnodeView::points>::get(node, value)
               : kNotHandled;
  }
  static int16_t set(Graph& graph, anode& node, const void* value) {
    return node.nodeType == KX_NODE_ARROW
               ? PartField<&anode::arrow, field, AnodeView::points>::set(graph, node, value)
               : kNotHandled;
  }
};
template <auto field>
constexpr AnodeCodeRow arrowOnlyCode(int16_t code, uint16_t size = sizeof(int16_t)) {
  // The size defaults to a 16-bit word and is not derived from the field. A wider field must pass
  // its own, as headLength does with sizeof(double).
  return {code, size, &ArrowOnly<field>::get, &ArrowOnly<field>::set};
}

int16_t getWedge(anode& node, void* value) {
  if (!has<AnodeView::wedge>(node)) return kNotHandled;
  writeValue(value, node.wedge);
  return kDone;
}
int16_t setWedge(Graph&, anode& node, const void* value) {
  if (!has<AnodeView::wedge>(node)) return kNotHandled;
  node.wedge = readValue<WedgeInfo>(value);
  // The rectangle is held twice, in the wedge part and in the common record. Copying it here keeps
  // getBounds and getWedge in agreement after a write.
  node.rect = node.wedge.rect;
  return kDone;
}

int16_t getLineArrows(anode& node, void* value) {
  if (node.nodeType != KX_NODE_LINE) return kNotHandled;
  const int16_t atStart = node.line.arrowAtStart, atEnd = node.line.arrowAtEnd;
  // The start is bit 0 and the end bit 1: no arrow at the start and one at the end gives 0 + 2 * 1
  // = 2. If either field holds something other than 0 or 1, the value is left untouched, yet the
  // answer is still kDone.
  if ((atStart == 0 || atStart == 1) && (atEnd == 0 || atEnd == 1))
    writeValue(value, static_cast<uint16_t>(atStart + 2 * atEnd));
  return kDone;
}
int16_t setLineArrows(Graph&, anode& node, const void* value) {
  if (node.nodeType != KX_NODE_LINE) return kNotHandled;
  const auto which = readValue<uint16_t>(value);
  // Undoes the packing of getLineArrows: 2 gives start 2 & 1 = 0 and end 2 >> 1 = 1. A number
  // above 3 changes nothing and is still answered with kDone.
  if (which <= 3) {
    node.line.arrowAtStart = wrap16(which & 1);
    node.line.arrowAtEnd = wrap16(which >> 1);
  }
  return kDone;
}

int16_t getPreset(anode& node, void* value) {
  if (node.nodeType != KX_NODE_ARROW) return kNotHandled;
  int16_t number = 0;
  for (int16_t n = 1; n <= static_cast<int16_t>(std::size(kArrowPresets)); ++n)
    if (sameArrow(node.arrow, kArrowPresets[n - 1])) number = n;
  // Presets count from 1, so 0 stands for no match. A custom arrow then leaves the host's value as
  // it was, with kDone as the answer.
  if (number) writeValue(value, number);
  return kDone;
}
int16_t setPreset(Graph&, anode& node, const void* value) {
  const auto number = readValue<int16_t>(value);
  // The range is checked before the number becomes an index: with 16 presets, 16 reads entry 15,
  // while 0 and 17 are refused.
  if (node.nodeType != KX_NODE_ARROW || number < 1 || number > static_cast<int16_t>(std::size(kArrowPresets)))
    return kNotHandled;
  node.arrow = kArrowPresets[number - 1];
  return kDone;
}

int16_t getBounds(anode& node, void* value) {
  writeValue(value, node.rect);
  return kDone;
}
int16_t setBounds(Graph& graph, anode& node, const void* value) {
  const Rect rect = readValue<Rect>(value);
  SetAnodeRect(&graph, &node, &rect);
  return kDone;
}

// 462 to 467: a text kind becomes another text kind.
template <int16_t kind>
struct TextKind {
  static int16_t get(anode& node, void* value) {
    // Answers 1 when the annotation is of exactly this kind and 0 otherwise. Kinds that hold no
    // text get 0 too, not kNotHandled.
    writeValue(value, static_cast<uint16_t>(node.nodeType == kind));
    return kDone;
  }
  static int16_t set(Graph&, anode& node, const void*) {
    // Any other kind's record holds no text: made a text kind, its points would be drawn and freed as one.
    if (!isTextKind(node.nodeType)) return kNotHandled;
    // Only the kind number changes. The text block, margins and bullet fields stay in the record
    // for the new kind to use.
    node.nodeType = kind;
    return kDone;
  }
};
template <int16_t kind>
constexpr AnodeCodeRow textKindCode(int16_t code) {
  return {code, KX_ATTR_SIZE_BLOCK, &TextKind<kind>::get, &TextKind<kind>::set};
}

int16_t setPlainText(Graph&, anode& node, const void*) {
  const int16_t kind = node.nodeType;
  // Only these three kinds turn into plain text. Any other kind keeps its number, and the answer
  // is kDone either way.
  if (kind == KX_NODE_TEXT_BOX || kind == KX_NODE_BALLOON || kind == KX_NODE_3D_TEXT_BOX)
    node.nodeType = KX_NODE_TEXT;
  return kDone;
}

int16_t getEndPoints(anode& node, void* value) {
  // Writes 16 bytes, the start point and then the end point. Other kinds also answer kDone but
  // write nothing, so kDone alone does not prove that the value was filled.
  if (isLineKind(node.nodeType)) writeValue(value, std::array{node.ptStart, node.ptEnd});
  return kDone;
}
int16_t setEndPoints(Graph&, anode& node, const void* value) {
  if (!isLineKind(node.nodeType)) return kDone;
  const auto points = readValue<std::array<Point, 2>>(value);
  node.ptStart = points[0];
  node.ptEnd = points[1];
  // This step must follow both assignments, because the outline or bounds are worked out from the
  // stored end points.
  if (node.nodeType == KX_NODE_ARROW)
    CalcArrowOutline(&node);
  else
    CalcLineAnodeBounds(&node);
  return kDone;
}

int16_t getCornerRadius(anode& node, void* value) {
  writeValue(value, node.cornerRadius);
  return kDone;
}
int16_t setCornerRadius(Graph&, anode& node, const void* value) {
  node.cornerRadius = readValue<int16_t>(value);
  return kDone;
}
// The radius is part of the instance, so the value is never read and may be null. The table uses 0
// to 1600 in steps of 400.
template <int16_t radius>
int16_t setCorners(Graph&, anode& node, const void*) {
  node.cornerRadius = radius;
  return kDone;
}

int16_t getTextRect(anode& node, void* value) {
  // Starting from zeros means the host never receives uninitialised bytes, whatever the call fills
  // in.
  Rect rect{};
  GetAnodeTextRect(&node, &rect);
  writeValue(value, rect);
  return kDone;
}
// Accepts a write without acting on it. A null setter in the row would instead make SetAnodeAttr
// report EAN_BADATTR.
int16_t acceptOnly(Graph&, anode&, const void*) { return kDone; }

int16_t getMargin(anode& node, void* value) {
  if (!isTextKind(node.nodeType)) return kNotHandled;
  // Only the left margin is answered. It speaks for all four after setMargins, which gives every
  // side the same value, but not if the sides were set differently elsewhere.
  writeValue(value, node.text.margins.left);
  return kDone;
}
int16_t setMargins(Graph&, anode& node, const void* value) {
  if (!isTextKind(node.nodeType)) return kNotHandled;
  const auto margin = readValue<int16_t>(value);
  node.text.margins = {margin, margin, margin, margin};
  return kDone;
}

// The value is the address of a text block. A read lends the annotation's own block.
int16_t getText(anode& node, void* value) {
  if (!isTextKind(node.nodeType)) return kNotHandled;
  // The value receives a pointer, not the characters. The annotation still owns the block, so the
  // host must not free it, and the pointer goes stale once setText replaces the text.
  writeValue(value, static_cast<const char*>(node.text.hText.get()));
  return kDone;
}
int16_t setText(Graph& graph, anode& node, const void* value) {
  // Other kinds, including the remaining text kinds, answer kDone and keep their text.
  if (node.nodeType != KX_NODE_TEXT && node.nodeType != KX_NODE_TEXT_BOX) return kDone;
  const auto* text = readValue<const char*>(value);
  // The copy comes first: the block given may be the one that a read lent.
  try {
    // Moving the copy in frees the old block, so copying afterwards could read freed memory. A
    // null address, or a failure to allocate, leaves the annotation without text and reports
    // EAN_SETTEXT, while the answer stays kDone.
    OwnedBlock<char> copy = text ? copyHostText(text) : nullptr;
    if (!copy) reportError(&graph, EAN_SETTEXT, KX_SEVERITY_ALERT);
    node.text.hText = std::move(copy);
  } catch (const std::bad_alloc&) {
    node.text.hText.reset();
    reportError(&graph, EAN_SETTEXT, KX_SEVERITY_ALERT);
  }
  return kDone;
}

// The two end points of a line or an arrow, as a rectangle; the bounds of any other kind.
int16_t getGeometry(anode& node, void* value) {
  // For a line the rectangle carries direction: left and top are the start, right and bottom the
  // end. Left may therefore be greater than right, and the value must not be put in order before
  // it is written back.
  if (isLineKind(node.nodeType))
    writeValue(value, Rect{node.ptStart.x, node.ptStart.y, node.ptEnd.x, node.ptEnd.y});
  else
    writeValue(value, node.rect);
  return kDone;
}
int16_t setGeometry(Graph& graph, anode& node, const void* value) {
  const Rect given = readValue<Rect>(value);
  if (isLineKind(node.nodeType)) {
    node.ptStart = {given.left, given.top};
    node.ptEnd = {given.right, given.bottom};
    return kDone;
  }
  // Here y grows upwards, so top is the larger of the two. Given left 300, top 100, right 100 and
  // bottom 400, the result is left 100, top 400, right 300 and bottom 100.
  const Rect ordered{std::min(given.left, given.right), std::max(given.top, given.bottom),
                     std::max(given.left, given.right), std::min(given.top, given.bottom)};
  SetAnodeRect(&graph, &node, &ordered);
  return kDone;
}

constexpr uint16_t kWord = sizeof(int16_t);

// Rows must stand in strictly ascending order of code, because rowOf searches by halves. A new row
// goes in at its code's place, with a null getter if the code can only be written.
constexpr AnodeCodeRow kAnodeCodes[] = {
    {KX_ATTR_ANNOTATION_IGNORED, kWord, nullptr, acceptOnly},
    {KX_ATTR_ANNOTATION_WEDGE, KX_ATTR_SIZE_BLOCK, getWedge, setWedge},
    {KX_ATTR_ANNOTATION_LINE_ARROWS, KX_ATTR_SIZE_BLOCK, getLineArrows, setLineArrows},
    arrowOnlyCode<&AnodeArrow::headLength>(KX_ATTR_ANNOTATION_ARROW_HEAD_LENGTH, sizeof(double)),
    arrowOnlyCode<&AnodeArrow::headOffset>(KX_ATTR_ANNOTATION_ARROW_HEAD_OFFSET),
    arrowOnlyCode<&AnodeArrow::shaftHalfWidthHead>(KX_ATTR_ANNOTATION_ARROW_NECK_HALF_WIDTH),
    {KX_ATTR_ANNOTATION_ARROW_PRESET, kWord, getPreset, setPreset},
    arrowOnlyCode<&AnodeArrow::headHalfWidth>(KX_ATTR_ANNOTATION_ARROW_HEAD_HALF_WIDTH),
    arrowOnlyCode<&AnodeArrow::tailNotch>(KX_ATTR_ANNOTATION_ARROW_TAIL_NOTCH),
    arrowOnlyCode<&AnodeArrow::shaftHalfWidthTail>(KX_ATTR_ANNOTATION_ARROW_TAIL_HALF_WIDTH),
    {KX_ATTR_ANNOTATION_BOUNDS, sizeof(Rect), getBounds, setBounds},
    textKindCode<KX_NODE_BALLOON>(KX_ATTR_ANNOTATION_AS_BALLOON),
    textKindCode<KX_NODE_TEXT_CHART>(KX_ATTR_ANNOTATION_AS_BULLET_LIST),
    textKindCode<KX_NODE_TEXT_BOX>(KX_ATTR_ANNOTATION_AS_TEXT_BOX),
    textKindCode<KX_NODE_DOUBLE_TEXT_BOX>(KX_ATTR_ANNOTATION_AS_DOUBLE_BOX),
    {KX_ATTR_ANNOTATION_AS_PLAIN_TEXT, KX_ATTR_SIZE_BLOCK, TextKind<KX_NODE_TEXT>::get, setPlainText},
    textKindCode<KX_NODE_3D_TEXT_BOX>(KX_ATTR_ANNOTATION_AS_3D_BOX),
    textCode<&AnodeText::bulletShape>(KX_ATTR_ANNOTATION_BULLET_SHAPE),
    textCode<&AnodeText::bulletSize>(KX_ATTR_ANNOTATION_BULLET_SIZE),
    textCode<&AnodeText::bulletGap>(KX_ATTR_ANNOTATION_BULLET_GAP),
    {KX_ATTR_ANNOTATION_END_POINTS, 2 * sizeof(Point), getEndPoints, setEndPoints},
    {KX_ATTR_ANNOTATION_CORNER_RADIUS, kWord, getCornerRadius, setCornerRadius},
    {KX_ATTR_ANNOTATION_CORNERS_SQUARE, KX_ATTR_SIZE_BLOCK, nullptr, setCorners<0>},
    {KX_ATTR_ANNOTATION_CORNERS_SMALL, KX_ATTR_SIZE_BLOCK, nullptr, setCorners<400>},
    {KX_ATTR_ANNOTATION_CORNERS_MEDIUM, KX_ATTR_SIZE_BLOCK, nullptr, setCorners<800>},
    {KX_ATTR_ANNOTATION_CORNERS_LARGE, KX_ATTR_SIZE_BLOCK, nullptr, setCorners<1200>},
    {KX_ATTR_ANNOTATION_CORNERS_LARGEST, KX_ATTR_SIZE_BLOCK, nullptr, setCorners<1600>},
    {KX_ATTR_ANNOTATION_TEXT_RECT, KX_ATTR_SIZE_BLOCK, getTextRect, acceptOnly},
    {KX_ATTR_ANNOTATION_TEXT_MARGIN, kWord, getMargin, setMargins},
    {KX_ATTR_ANNOTATION_TEXT, KX_ATTR_SIZE_BLOCK, getText, setText},
    textCode<&AnodeText::frameDepth>(KX_ATTR_ANNOTATION_FRAME_DEPTH),
    {KX_ATTR_ANNOTATION_GEOMETRY, sizeof(Rect), getGeometry, setGeometry},
};

constexpr bool isSorted(std::span<const AnodeCodeRow> rows) {
  // Comparing with >= finds a repeated code as well as one out of order, so the assertion below
  // rejects both at compile time.
  return std::adjacent_find(rows.begin(), rows.end(), [](const AnodeCodeRow& a, const AnodeCodeRow& b) {
           return a.code >= b.code;
         }) == rows.end();
}
static_assert(isSorted(kAnodeCodes));

const AnodeCodeRow* rowOf(int code) {
  const auto row = std::lower_bound(std::begin(kAnodeCodes), std::end(kAnodeCodes), code,
                                    [](const AnodeCodeRow& r, int c) { return r.code < c; });
  // The search gives the first row not below the code, which may be the next higher one, hence the
  // equality test. Codes are compared as int, so a number beyond 16 bits finds no row instead of
  // wrapping onto one.
  return row != std::end(kAnodeCodes) && row->code == code ? row : nullptr;
}

}  // namespace

uint16_t annotationCodeSize(int code) {
  const AnodeCodeRow* row = rowOf(code);
  return row ? row->size : 0;
}

}  // namespace kx

using namespace kx;

int16_t GetAnodeAttr(GraphPtr, anode* annotation, uint16_t code, void* value) {
  if (!annotation || !value) return kNotHandled;
  // The rows hold signed codes, so the unsigned argument is converted first: 65535 is looked up as
  // -1. An unknown or write-only code is refused without an error report, unlike in SetAnodeAttr.
  const AnodeCodeRow* row = rowOf(static_cast<int16_t>(code));
  return row && row->get ? row->get(*annotation, value) : kNotHandled;
}

int16_t SetAnodeAttr(GraphPtr graph, anode* annotation, uint16_t code, void* value) {
  // Setters take the graph by reference, so a null one has to be refused here. Reading has no such
  // need, and GetAnodeAttr ignores its graph.
  if (!graph || !annotation) return kNotHandled;
  const AnodeCodeRow* row = rowOf(static_cast<int16_t>(code));
  if (!row || !row->set) {
    reportError(graph, EAN_BADATTR, KX_SEVERITY_ALERT);
    return kNotHandled;
  }
  // Only the codes that read no value may come without one.
  const bool readsNoValue =
      row->code == KX_ATTR_ANNOTATION_IGNORED ||
      (row->code >= KX_ATTR_ANNOTATION_CORNERS_SQUARE && row->code <= KX_ATTR_ANNOTATION_TEXT_RECT);
  // The exempt range relies on the order of the codes: it covers the five corner codes and the
  // text rectangle, whose setters ignore the value. A code added inside that range with a setter
  // that reads its value would be handed a null pointer.
  if (!value && !readsNoValue) return kNotHandled;
  return row->set(*graph, *annotation, value);
}
