#include "attributes/instance_codes.h"

#include <new>

#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "graph/graph_settings.h"
#include "graph/highlights/highlights.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/graph_types.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace kx {
namespace {

template <class Inst>
struct LookCode {
  int16_t code;
  uint16_t size;
  int16_t (*get)(Inst& look, void* value, const LookCall& call);
  int16_t (*set)(Inst& look, const void* value, const LookCall& call);
};

template <class Inst, size_t N>
const LookCode<Inst>* findLookCode(const LookCode<Inst> (&rows)[N], int code) {
  for (const LookCode<Inst>& row : rows)
    if (row.code == code) return &row;
  return nullptr;
}

// ---- What the three kinds share ----

int16_t getRgb(const ColorInst& color, void* value) {
  GetDNColor(static_cast<uint16_t*>(value), &color);
  return kDone;
}

RGB16 rgbValue(const void* value) { return readValue<RGB16>(value); }

void setPlainColor(ColorInst& color, const void* value) {
  const RGB16 rgb = rgbValue(value);
  const uint16_t channels[3] = {rgb.red, rgb.green, rgb.blue};
  SetDNColor(&color, channels);
}

int16_t getNoColor(const ColorInst& color, void* value) {
  writeValue<uint16_t>(value, color.colorIndex == KX_COLOR_INDEX_NONE);
  return kDone;
}

// Line and font: nonzero takes the colour away, zero gives the channels back.
int16_t setNoColor(ColorInst& color, const void* value) {
  color.colorIndex = readValue<uint16_t>(value) ? KX_COLOR_INDEX_NONE : KX_COLOR_INDEX_DIRECT;
  return kDone;
}

int16_t getShadow(const DropShadowInst& shadow, void* value) {
  writeValue(value, ShadowValue{shadow.offsetX, shadow.offsetY, shadow.red, shadow.green, shadow.blue});
  return kDone;
}

// The opacity stays as it was.
int16_t setShadow(DropShadowInst& shadow, const void* value) {
  const auto given = readValue<ShadowValue>(value);
  shadow.offsetX = given.offsetX;
  shadow.offsetY = given.offsetY;
  shadow.red = given.red;
  shadow.green = given.green;
  shadow.blue = given.blue;
  shadow.effectWord = 0;
  return kDone;
}

template <class T>
int16_t getField(const T& field, void* value) {
  std::memcpy(value, &field, sizeof field);
  return kDone;
}

template <class T>
int16_t setField(T& field, const void* value) {
  std::memcpy(&field, value, sizeof field);
  return kDone;
}

// A field of one word. `member` names it in the look.
template <class Inst, auto member>
constexpr LookCode<Inst> word(int16_t code) {
  using T = std::remove_reference_t<decltype(std::declval<Inst&>().*member)>;
  return {code, sizeof(T),
          [](Inst& look, void* value, const LookCall&) { return getField(look.*member, value); },
          [](Inst& look, const void* value, const LookCall&) { return setField(look.*member, value); }};
}

// A line that follows its series' fill keeps its colour index there; null when the series has no fill.
uint16_t* lineColorIndex(LineInst& line, const LookCall& call) {
  if (call.itemPath || !call.graph) return &line.color.colorIndex;
  const Target& t = call.target;
  if (!IsSeriesColoredLine(call.graph, static_cast<int16_t>(t.object), static_cast<uint16_t>(t.series)))
    return &line.color.colorIndex;
  AreaInst* entry = t.series >= 0 ? seriesArea(*call.graph, t.series) : nullptr;
  return entry ? &entry->color.colorIndex : nullptr;
}

// ---- Effects ----

bool namesPicture(const EffectEntry& entry) {
  return entry.kind == KX_EFFECT_PICTURE || entry.kind == KX_EFFECT_LONG_NAME_PICTURE;
}

int16_t getEffectCode(const ColorInst& color, void* value) {
  EffectDescriptor descriptor{};
  getEffect(color, descriptor);
  writeValue(value, descriptor);
  return kDone;
}

int16_t setEffectCode(Graph* graph, ColorInst& color, const void* value) {
  if (!graph) return kNotHandled;
  try {
    // A picture that cannot be had is told to the host, and the look stays as it was.
    if (const Result set = setEffect(*graph, color, readValue<EffectDescriptor>(value))) {
      reportError(graph, set, KX_SEVERITY_ALERT);
      return kRefused;
    }
  } catch (const std::bad_alloc&) {
    return kRefused;
  }
  return kDone;
}

// ---- Fonts: faces and orientation ----

int16_t getFace(const char* name, uint16_t family, uint16_t charSet, uint16_t flags, void* value) {
  FontNameInfo face{};
  // A face of a new font may have no name: it reads as an empty one.
  copyText(face.name, textOrEmpty(name));
  face.family = static_cast<uint8_t>(family);
  face.charSet = static_cast<uint8_t>(charSet);
  face.orientation = flags;
  writeValue(value, face);
  return kDone;
}

// The name is read no further than its field; the orientation word is not used.
void setFace(FontInst& font, bool second, const void* value) {
  const auto given = readValue<FontNameInfo>(value);
  const std::string_view name = cutAtCharacter(fieldText(given.name), sizeof given.name - 1);
  if (second) {
    setSecondFaceName(font, name);
    font.secondFace.family = given.family;
    font.secondFace.charSet = given.charSet;
  } else {
    setFaceName(font, name);
    font.family = given.family;
    font.charSet = given.charSet;
  }
}

int16_t setFaceCode(FontInst& font, bool second, const void* value, const LookCall& call) {
  try {
    setFace(font, second, value);
  } catch (const std::bad_alloc&) {
    return kRefused;
  }
  if (!call.itemPath) font.changed = 1;
  return kDone;
}

struct Orientation {
  uint16_t code;
  uint16_t flags;
  int16_t angle;
};

// By code. Reading tests the flags in the order of kDecodeOrder.
constexpr Orientation kOrientations[] = {{0, 0, 0},
                                         {1, KX_TEXT_STACKED, 0},
                                         {2, KX_TEXT_TURNED_90, 90},
                                         {3, KX_TEXT_TURNED_180, 180},
                                         {4, KX_TEXT_TURNED_270, 270},
                                         {5, KX_TEXT_TURNED_45, 45},
                                         {6, KX_TEXT_TURNED_315, 315},
                                         {7, KX_TEXT_TURNED_BY_ANGLE, 0}};
constexpr int kDecodeOrder[] = {1, 5, 2, 3, 4, 6, 7};

int16_t getOrientation(const FontInst& font, void* value, const LookCall& call) {
  if (call.itemPath) {
    if (font.orientation & KX_TEXT_STACKED) return writeValue<uint16_t>(value, 1), kDone;
    const int16_t angle = GetFontAngle(&font);
    uint16_t code = 7;
    for (const Orientation& o : kOrientations)
      if (o.angle == angle && o.code != 7 && (o.code != 1 || angle != 0)) {
        code = o.code;
        break;
      }
    return writeValue(value, code), kDone;
  }
  if (font.orientation == 0) return writeValue<uint16_t>(value, 0), kDone;
  for (const int code : kDecodeOrder)
    if (font.orientation & kOrientations[code].flags) return writeValue<uint16_t>(value, code), kDone;
  return kDone;  // A level font of flags 1 leaves the value as it was.
}

// The angle is cleared even when the value is refused.
int16_t setOrientation(FontInst& font, const void* value) {
  const uint16_t code = readValue<uint16_t>(value);
  font.angle = 0;
  if (code >= std::size(kOrientations)) return E00_RANGE_ERROR;
  font.orientation = kOrientations[code].flags;
  font.angle = kOrientations[code].angle;
  return kDone;
}

// Texts of these objects keep their orientation and angle on the item path.
bool keepsItsTurn(uint16_t object) {
  return object == KX_OBJ_FOOTNOTE || object == KX_OBJ_SUBTITLE || object == KX_OBJ_TITLE ||
         object == KX_OBJ_LEGEND_TEXT || object == KX_OBJ_ANNOTATION_TEXT ||
         object == KX_OBJ_ANNOTATION_TEXT_BOX;
}

// The item path swaps the box of an axis title that turns.
Box* axisTitleBox(Graph& graph, uint16_t object) {
  switch (object) {
    case KX_OBJ_X_TITLE: return &graph.look.titles.x.box;
    case KX_OBJ_Y1_TITLE: return &graph.look.titles.y1.box;
    case KX_OBJ_Y2_TITLE: return &graph.look.titles.y2.box;
    default: return nullptr;
  }
}

// ---- The tables ----

const LookCode<AreaInst> kAreaCodes[] = {
    {KX_ATTR_AREA_PATTERN_BACKGROUND, sizeof(RGB16),
     [](AreaInst& a, void* v, const LookCall&) { return getField(a.patternBackground, v); },
     [](AreaInst& a, const void* v, const LookCall&) { return setField(a.patternBackground, v); }},
    {KX_ATTR_AREA_COLOR_INDEX, sizeof(uint16_t),
     [](AreaInst& a, void* v, const LookCall&) { return getField(a.color.colorIndex, v); },
     [](AreaInst& a, const void* v, const LookCall&) {
       setField(a.color.colorIndex, v);
       ClearColorEffect(&a.color);
       return kDone;
     }},
    {KX_ATTR_AREA_NO_COLOR, sizeof(uint16_t),
     [](AreaInst& a, void* v, const LookCall&) { return getNoColor(a.color, v); },
     [](AreaInst& a, const void* v, const LookCall& call) {
       if (call.itemPath && !call.seriesEntry) return setNoColor(a.color, v);
       // Zero gives the channels back only to an area that had none.
       if (readValue<uint16_t>(v))
         a.color.colorIndex = KX_COLOR_INDEX_NONE;
       else if (a.color.colorIndex == KX_COLOR_INDEX_NONE)
         a.color.colorIndex = KX_COLOR_INDEX_DIRECT;
       return kDone;
     }},
    {KX_ATTR_AREA_COLOR, sizeof(RGB16),
     [](AreaInst& a, void* v, const LookCall& call) {
       if (!call.itemPath && call.graph) resolveSchemeColor(*call.graph, a.color);
       return getRgb(a.color, v);
     },
     [](AreaInst& a, const void* v, const LookCall& call) {
       if (call.itemPath && call.seriesEntry) {
         setRgb(a.color, rgbValue(v));
         ClearColorEffect(&a.color);
         return kDone;
       }
       setPlainColor(a.color, v);
       ClearColorEffect(&a.color);
       if (!call.itemPath) a.color.colorIndex = KX_COLOR_INDEX_DIRECT;
       return kDone;
     }},
    {KX_ATTR_AREA_SHADOW, sizeof(ShadowValue),
     [](AreaInst& a, void* v, const LookCall&) { return getShadow(a.shadow, v); },
     [](AreaInst& a, const void* v, const LookCall&) { return setShadow(a.shadow, v); }},
    {KX_ATTR_AREA_PATTERN, sizeof(int16_t),
     [](AreaInst& a, void* v, const LookCall&) { return getField(a.pattern, v); },
     [](AreaInst& a, const void* v, const LookCall& call) {
       if (!(call.itemPath && call.seriesEntry)) ClearColorEffect(&a.color);
       return setField(a.pattern, v);
     }},
    {KX_ATTR_AREA_EFFECT, sizeof(EffectDescriptor),
     [](AreaInst& a, void* v, const LookCall&) { return getEffectCode(a.color, v); },
     [](AreaInst& a, const void* v, const LookCall& call) {
       // No value, or the kind that removes one, leaves the area plain.
       if (!v) return ClearColorEffect(&a.color), kDone;
       a.color.colorIndex = KX_COLOR_INDEX_DIRECT;
       if (readValue<uint16_t>(v) == KX_EFFECT_REMOVE) return ClearColorEffect(&a.color), kDone;
       return setEffectCode(call.graph, a.color, v);
     }},
    {KX_ATTR_AREA_OPACITY, sizeof(uint16_t),
     [](AreaInst& a, void* v, const LookCall&) { return getField(a.color.opacity, v); },
     [](AreaInst& a, const void* v, const LookCall&) { return setField(a.color.opacity, v); }},
    {KX_ATTR_AREA_BEVEL, sizeof(BevelValue),
     [](AreaInst& a, void* v, const LookCall&) { return getField(a.bevel, v); },
     [](AreaInst& a, const void* v, const LookCall&) { return setField(a.bevel, v); }},
    {KX_ATTR_AREA_SHADOW_FULL, sizeof(DropShadowInst),
     [](AreaInst& a, void* v, const LookCall&) { return getField(a.shadow, v); },
     [](AreaInst& a, const void* v, const LookCall&) { return setField(a.shadow, v); }},
    {KX_ATTR_AREA_BEVEL_STYLE, sizeof(uint16_t),
     [](AreaInst& a, void* v, const LookCall&) { return getField(static_cast<uint16_t>(a.bevel.kind), v); },
     [](AreaInst& a, const void* v, const LookCall&) {
       a.bevel.kind = static_cast<uint32_t>(static_cast<int32_t>(readValue<int16_t>(v)));
       struct Words {
         int16_t lightAngle, intensity, depth;
       };
       const uint32_t style = a.bevel.kind;
       const Words words = style == uint32_t{KX_BEVEL_DONUT}    ? Words{0, 50, 50}
                           : style == uint32_t{KX_BEVEL_SPHERE} ? Words{270, 50, 50}
                                                                : Words{245, 70, 80};
       a.bevel.lightAngle = words.lightAngle;
       a.bevel.intensity = words.intensity;
       a.bevel.depth = words.depth;
       return kDone;
     }},
};

const LookCode<LineInst> kLineCodes[] = {
    {KX_ATTR_LINE_COLOR_INDEX, sizeof(uint16_t),
     [](LineInst& l, void* v, const LookCall& call) {
       uint16_t* index = lineColorIndex(l, call);
       return index ? getField(*index, v) : kNotHandled;
     },
     [](LineInst& l, const void* v, const LookCall& call) {
       uint16_t* index = lineColorIndex(l, call);
       return index ? setField(*index, v) : kNotHandled;
     }},
    {KX_ATTR_LINE_NO_COLOR, sizeof(uint16_t),
     [](LineInst& l, void* v, const LookCall&) { return getNoColor(l.color, v); },
     [](LineInst& l, const void* v, const LookCall&) { return setNoColor(l.color, v); }},
    {KX_ATTR_LINE_COLOR, sizeof(RGB16),
     [](LineInst& l, void* v, const LookCall&) { return getRgb(l.color, v); },
     [](LineInst& l, const void* v, const LookCall& call) {
       setPlainColor(l.color, v);
       if (!call.itemPath) l.color.colorIndex = KX_COLOR_INDEX_DIRECT;
       return kDone;
     }},
    word<LineInst, &LineInst::dashStyle>(KX_ATTR_LINE_DASH),
    word<LineInst, &LineInst::width>(KX_ATTR_LINE_WIDTH),
    word<LineInst, &LineInst::pointWidth>(KX_ATTR_LINE_POINT_WIDTH),
    {KX_ATTR_LINE_OPACITY, sizeof(uint16_t),
     [](LineInst& l, void* v, const LookCall&) { return getField(l.color.opacity, v); },
     [](LineInst& l, const void* v, const LookCall&) { return setField(l.color.opacity, v); }},
    {KX_ATTR_LINE_GLOW_COLOR, sizeof(RGB16),
     [](LineInst& l, void* v, const LookCall&) {
       return getField(RGB16{l.glow.red, l.glow.green, l.glow.blue}, v);
     },
     [](LineInst& l, const void* v, const LookCall&) {
       const RGB16 rgb = rgbValue(v);
       l.glow.red = rgb.red, l.glow.green = rgb.green, l.glow.blue = rgb.blue;
       return kDone;
     }},
    {KX_ATTR_LINE_GLOW, sizeof(uint16_t),
     [](LineInst& l, void* v, const LookCall&) { return getField(l.glow.on, v); },
     [](LineInst& l, const void* v, const LookCall&) { return setField(l.glow.on, v); }},
    {KX_ATTR_STORED_871, sizeof(uint16_t),
     [](LineInst& l, void* v, const LookCall&) { return getField(l.glow.stored, v); },
     [](LineInst& l, const void* v, const LookCall&) { return setField(l.glow.stored, v); }},
    {KX_ATTR_LINE_GLOW_SIZE, sizeof(uint16_t),
     [](LineInst& l, void* v, const LookCall&) { return getField(l.glow.size, v); },
     [](LineInst& l, const void* v, const LookCall&) { return setField(l.glow.size, v); }},
};

const LookCode<FontInst> kFontCodes[] = {
    {KX_ATTR_ITEM_HIGHLIGHT, sizeof(uint16_t),
     [](FontInst&, void* v, const LookCall& call) {
       if (call.itemPath || !call.graph) return kNotHandled;
       Graph& graph = *call.graph;
       const Target& t = call.target;
       if (IsMemoryArrayIndexValid(graph, t.series) && IsGroupLegal(&graph, t.group))
         writeValue<uint16_t>(v, GetHighLight(&graph, t.series, t.group));
       return kDone;
     },
     nullptr},
    {KX_ATTR_FONT_ALIGNMENT, sizeof(uint16_t),
     [](FontInst& f, void* v, const LookCall&) { return getField(f.hAlign, v); },
     [](FontInst& f, const void* v, const LookCall& call) {
       const uint16_t given = readValue<uint16_t>(v);
       const bool keepThree = call.itemPath && IsObjectATextBox(call.target.object);
       f.hAlign = given == 3 && !keepThree ? uint16_t{KX_TEXT_CENTER} : given;
       return kDone;
     }},
    word<FontInst, &FontInst::charSet>(KX_ATTR_FONT_CHARSET),
    {KX_ATTR_FONT_COLOR_INDEX, sizeof(uint16_t),
     [](FontInst& f, void* v, const LookCall&) { return getField(f.color.colorIndex, v); },
     [](FontInst& f, const void* v, const LookCall&) { return setField(f.color.colorIndex, v); }},
    {KX_ATTR_FONT_NO_COLOR, sizeof(uint16_t),
     [](FontInst& f, void* v, const LookCall&) { return getNoColor(f.color, v); },
     [](FontInst& f, const void* v, const LookCall&) { return setNoColor(f.color, v); }},
    {KX_ATTR_FONT_COLOR, sizeof(RGB16),
     [](FontInst& f, void* v, const LookCall&) { return getRgb(f.color, v); },
     [](FontInst& f, const void* v, const LookCall& call) {
       setPlainColor(f.color, v);
       if (!call.itemPath) f.color.colorIndex = KX_COLOR_INDEX_DIRECT;
       return kDone;
     }},
    {KX_ATTR_FONT_SHADOW, sizeof(ShadowValue),
     [](FontInst& f, void* v, const LookCall&) { return getShadow(f.shadow, v); },
     [](FontInst& f, const void* v, const LookCall&) { return setShadow(f.shadow, v); }},
    {KX_ATTR_FONT_FACE, sizeof(FontNameInfo),
     [](FontInst& f, void* v, const LookCall&) {
       return getFace(f.faceName, f.family, f.charSet, f.orientation, v);
     },
     [](FontInst& f, const void* v, const LookCall& call) { return setFaceCode(f, false, v, call); }},
    word<FontInst, &FontInst::family>(KX_ATTR_FONT_FAMILY),
    {KX_ATTR_FONT_ORIENTATION, sizeof(uint16_t),
     [](FontInst& f, void* v, const LookCall& call) { return getOrientation(f, v, call); },
     [](FontInst& f, const void* v, const LookCall& call) {
       if (call.itemPath) {
         if (keepsItsTurn(call.target.object)) return kNotHandled;
         if (Box* box = call.graph ? axisTitleBox(*call.graph, call.target.object) : nullptr) {
           const int16_t given = readValue<int16_t>(v);
           CheckSwapBox(KX_ATTR_FONT_ORIENTATION, &given, &f, box);
         }
       }
       const int16_t answer = setOrientation(f, v);
       // A turn the host gives the numeric X labels is its own from now on, even one the layout had given
       // them: the next layout that finds them room level leaves it as it stands.
       if (answer == kDone && call.graph && &f == &call.graph->look.fonts.xLabelFont)
         call.graph->look.axisX.turnedFrom = 0;
       return answer;
     }},
    {KX_ATTR_FONT_ANGLE, sizeof(int16_t),
     [](FontInst& f, void* v, const LookCall& call) {
       return call.itemPath ? getField(GetFontAngle(&f), v) : getField(f.angle, v);
     },
     [](FontInst& f, const void* v, const LookCall& call) {
       if (call.itemPath && keepsItsTurn(call.target.object)) return kNotHandled;
       return setField(f.angle, v);
     }},
    word<FontInst, &FontInst::stored580>(KX_ATTR_STORED_580),
    word<FontInst, &FontInst::fitMode>(KX_ATTR_STORED_581),
    {KX_ATTR_FONT_EFFECT, sizeof(EffectDescriptor),
     [](FontInst& f, void* v, const LookCall& call) {
       return call.itemPath ? kNotHandled : getEffectCode(f.color, v);
     },
     [](FontInst& f, const void* v, const LookCall& call) {
       return call.itemPath ? kNotHandled : setEffectCode(call.graph, f.color, v);
     }},
    {KX_ATTR_FONT_SIZE, sizeof(int16_t),
     [](FontInst& f, void* v, const LookCall&) { return getField(f.size, v); },
     [](FontInst& f, const void* v, const LookCall&) {
       f.changed = 1;
       return setField(f.size, v);
     }},
    word<FontInst, &FontInst::style>(KX_ATTR_FONT_STYLE),
    word<FontInst, &FontInst::sizeLimit>(KX_ATTR_FONT_SIZE_LIMIT),
    word<FontInst, &FontInst::stored600>(KX_ATTR_STORED_600),
    word<FontInst, &FontInst::fancyBox>(KX_ATTR_FONT_FRAME),
    word<FontInst, &FontInst::pointSize>(KX_ATTR_FONT_POINT_SIZE),
    word<FontInst, &FontInst::stored606>(KX_ATTR_STORED_606),
    {KX_ATTR_STORED_607, sizeof(FontNameInfo),
     [](FontInst& f, void* v, const LookCall&) {
       const SecondFace& s = f.secondFace;
       return getFace(s.name, s.family, s.charSet, s.flags, v);
     },
     [](FontInst& f, const void* v, const LookCall& call) { return setFaceCode(f, true, v, call); }},
    {KX_ATTR_FONT_OPACITY, sizeof(uint16_t),
     [](FontInst& f, void* v, const LookCall&) { return getField(f.color.opacity, v); },
     [](FontInst& f, const void* v, const LookCall&) { return setField(f.color.opacity, v); }},
    {KX_ATTR_FONT_SHADOW_FULL, sizeof(DropShadowInst),
     [](FontInst& f, void* v, const LookCall&) { return getField(f.shadow, v); },
     [](FontInst& f, const void* v, const LookCall&) { return setField(f.shadow, v); }},
};

template <class Inst, size_t N>
int16_t getBy(const LookCode<Inst> (&rows)[N], Inst& look, int code, void* value, const LookCall& call) {
  const LookCode<Inst>* row = findLookCode(rows, code);
  return row && row->get ? row->get(look, value, call) : kNotHandled;
}

template <class Inst, size_t N>
int16_t setBy(const LookCode<Inst> (&rows)[N], Inst& look, int code, const void* value,
              const LookCall& call) {
  const LookCode<Inst>* row = findLookCode(rows, code);
  return row && row->set ? row->set(look, value, call) : kNotHandled;
}

// The code that the item path alone knows: the whole effect block.
constexpr uint16_t kItemOnlySizes[][2] = {{KX_ATTR_AREA_EFFECT_BLOCK, sizeof(EffectBlock)},
                                          {KX_ATTR_ITEM_SUPPRESSED, sizeof(uint16_t)}};

}  // namespace

bool isAreaCode(int code) { return findLookCode(kAreaCodes, code) != nullptr; }
bool isLineCode(int code) { return findLookCode(kLineCodes, code) != nullptr; }
bool isFontCode(int code) { return findLookCode(kFontCodes, code) != nullptr; }

uint16_t instanceCodeSize(int code) {
  if (const auto* row = findLookCode(kAreaCodes, code)) return row->size;
  if (const auto* row = findLookCode(kLineCodes, code)) return row->size;
  if (const auto* row = findLookCode(kFontCodes, code)) return row->size;
  for (const auto& [itemCode, size] : kItemOnlySizes)
    if (itemCode == code) return size;
  return 0;
}

int16_t getAreaCode(AreaInst& area, int code, void* value, const LookCall& call) {
  return getBy(kAreaCodes, area, code, value, call);
}
int16_t setAreaCode(AreaInst& area, int code, const void* value, const LookCall& call) {
  return setBy(kAreaCodes, area, code, value, call);
}
int16_t getLineCode(LineInst& line, int code, void* value, const LookCall& call) {
  return getBy(kLineCodes, line, code, value, call);
}
int16_t setLineCode(LineInst& line, int code, const void* value, const LookCall& call) {
  return setBy(kLineCodes, line, code, value, call);
}
int16_t getFontCode(FontInst& font, int code, void* value, const LookCall& call) {
  return getBy(kFontCodes, font, code, value, call);
}
int16_t setFontCode(FontInst& font, int code, const void* value, const LookCall& call) {
  return setBy(kFontCodes, font, code, value, call);
}

void getEffect(const ColorInst& color, EffectDescriptor& descriptor) {
  descriptor = {};
  if (const EffectEntry* entry = effectOf(color)) EffectToDescriptor(entry, &descriptor);
}

Result setEffect(Graph& graph, ColorInst& color, const EffectDescriptor& descriptor) {
  EffectEntry entry{};
  EffectFromDescriptor(&descriptor, &entry);
  if (namesPicture(entry)) {
    // A picture that does not decode, whose file is not there, or that has no name to be kept by (its bytes
    // alone), is refused: no device could draw it.
    const Result registered = RegisterEffectPicture(&graph.pictures, &entry);
    if (registered == E00_FILE_INVALIDTYPE_ERROR || registered == E00_FILE_NOT_FOUND ||
        registered == E00_MEM_ERROR || registered == E00_INVALID_NULL_ARG)
      return registered;
  }
  EffectBlock& block = ensureEffect(color);
  block = {};
  block.entryCount = 1;
  block.entries[0] = entry;
  color.kind = KX_COLOR_EFFECT;
  return E00_OK;
}

AreaInst* seriesArea(Graph& graph, int index) {
  AreaPtr* entry = graph.look.series.apSeriesArea.find(index);
  return entry ? entry->get() : nullptr;
}

}  // namespace kx
