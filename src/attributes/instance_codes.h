// The codes of one area, line or font. The object map asks them for an object's looks; the common item path
// asks them for the looks a drawn item was drawn with, under rules of its own.
#pragma once

#include "attributes/codes.h"

namespace kx {

// Who asks, and under which of the item path's rules.
struct LookCall {
  Graph* graph = nullptr;
  Target target;
  bool itemPath = false;     // The looks of a drawn item: its own rules, and no highlight in place.
  bool seriesEntry = false;  // The area is an entry of the per-series colours.
};

// Each answers kNotHandled for a code of another kind, else the code's answer.
int16_t getAreaCode(AreaInst& area, int code, void* value, const LookCall& call);
int16_t setAreaCode(AreaInst& area, int code, const void* value, const LookCall& call);
int16_t getLineCode(LineInst& line, int code, void* value, const LookCall& call);
int16_t setLineCode(LineInst& line, int code, const void* value, const LookCall& call);
// These take only the font's own codes; they pass nothing on to its background and border.
int16_t getFontCode(FontInst& font, int code, void* value, const LookCall& call);
int16_t setFontCode(FontInst& font, int code, const void* value, const LookCall& call);

bool isAreaCode(int code);
bool isLineCode(int code);
bool isFontCode(int code);

// The effect of an area or a font from a descriptor. Throws std::bad_alloc and then changes nothing.
// Answers 0, or why the picture that the effect names cannot be drawn (E00_FILE_INVALIDTYPE_ERROR for bytes
// that do not decode); the colour then stays as it was.
Result setEffect(Graph& graph, ColorInst& color, const EffectDescriptor& descriptor);
void getEffect(const ColorInst& color, EffectDescriptor& descriptor);

// The per-series colours entry of a series, or null.
AreaInst* seriesArea(Graph& graph, int index);

}  // namespace kx
