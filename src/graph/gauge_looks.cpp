// A look and its compact form name their fields alike, so one body converts in both directions.
#include "kxsdk/gauge_looks.h"

#include "graph/instances.h"
#include "runtime/result.h"
#include "runtime/text.h"

// These sizes fix the layout of the compact forms: a member added or widened so that a size
// changes stops the build here.
static_assert(sizeof(GaugeDropShadowInst) == 10);
static_assert(sizeof(GaugeFancyBoxInfo) == 4);
static_assert(sizeof(GaugeAreaInst) == 20);
static_assert(sizeof(GaugeLineInst) == 12);
static_assert(sizeof(GaugeFontInst) == 136);
// Besides its size, the compact format must keep `absolute` at the same offset as the full format
// has it.
static_assert(sizeof(GaugeAdvFormatStruct) == 512 && offsetof(GaugeAdvFormatStruct, storedLongText) == 256 &&
              offsetof(GaugeAdvFormatStruct, absolute) == offsetof(AdvFormatStruct, absolute));

namespace kx {
namespace {

// A compact look holds its channels itself.
auto& channelsOf(auto& look) {
  // Decided at compile time by whether the look has a `color` member. The answer is a reference,
  // so what the copy functions write through it lands in the look itself.
  if constexpr (requires { look.color; }) {
    return look.color;
  } else {
    return look;
  }
}

// Leaves the opacity out, because shadows are copied with this too; copyColor adds it for the
// looks that have one.
void copyRgb(auto& to, const auto& from) {
  to.red = from.red;
  to.green = from.green;
  to.blue = from.blue;
}

// Each side finds its own channels, so either one may be the compact look.
void copyColor(auto& to, const auto& from) {
  copyRgb(channelsOf(to), channelsOf(from));
  channelsOf(to).opacity = channelsOf(from).opacity;
}

// Character arrays turn into spans that carry their length, so each side brings the size of its
// own field and the two need not match.
void copyField(std::span<char> to, std::span<const char> from) { copyText(to, fieldText(from)); }

// This and the other copies handed to `convert` are lambda objects, because the name of a function
// template cannot be passed as an `auto` argument.
constexpr auto copyShadow = [](auto& to, const auto& from) {
  to.offsetX = from.offsetX;
  to.offsetY = from.offsetY;
  copyRgb(to, from);
};

// Fills by position, not by name: `outline` and `style` must be the first two members of both
// forms, in this order. The braces also refuse a narrowing conversion, so the types must fit in
// both directions.
constexpr auto copyFrame = [](auto& to, const auto& from) { to = {from.outline, from.style}; };

// The shadow inside the area is copied with it, so a caller needs no separate shadow conversion.
constexpr auto copyArea = [](auto& to, const auto& from) {
  copyColor(to, from);
  to.pattern = from.pattern;
  copyShadow(to.shadow, from.shadow);
};

constexpr auto copyLine = [](auto& to, const auto& from) {
  copyColor(to, from);
  to.dashStyle = from.dashStyle;
  to.width = from.width;
};

// Everything but the face name, which the two font forms set through different functions; their
// callers do that first. Background, border, box and shadow are nested looks and reuse the copies
// above.
void copyFontButFace(auto& to, const auto& from) {
  copyColor(to, from);
  to.size = from.size;
  to.angle = from.angle;
  to.hAlign = from.hAlign;
  to.vAlign = from.vAlign;
  to.family = from.family;
  to.charSet = from.charSet;
  to.stored580 = from.stored580;
  to.pointSize = from.pointSize;
  to.stored606 = from.stored606;
  copyShadow(to.shadow, from.shadow);
  copyFrame(to.fancyBox, from.fancyBox);
  copyArea(to.background, from.background);
  copyLine(to.border, from.border);
}

// Members that are not listed keep what the target held. A member added to both forms must be
// added here as well, or it is lost in both directions without a build error.
constexpr auto copyFormat = [](auto& to, const auto& from) {
  to.category = from.category;
  to.leadingZero = from.leadingZero;
  to.decimals = from.decimals;
  to.grouping = from.grouping;
  to.negativeOrder = from.negativeOrder;
  to.currencyDecimals = from.currencyDecimals;
  to.currencyGrouping = from.currencyGrouping;
  to.negativeCurrencyOrder = from.negativeCurrencyOrder;
  to.positiveCurrencyOrder = from.positiveCurrencyOrder;
  to.percentSign = from.percentSign;
  to.divisor = from.divisor;
  to.absolute = from.absolute;
  copyField(to.exponent, from.exponent);
  copyField(to.decimalSeparator, from.decimalSeparator);
  copyField(to.thousandsSeparator, from.thousandsSeparator);
  copyField(to.currencySymbol, from.currencySymbol);
  copyField(to.currencyDecimalSeparator, from.currencyDecimalSeparator);
  copyField(to.currencyThousandsSeparator, from.currencyThousandsSeparator);
  copyField(to.timePattern, from.timePattern);
  copyField(to.datePattern, from.datePattern);
  copyField(to.prefix, from.prefix);
  copyField(to.suffix, from.suffix);
  copyField(to.storedText1, from.storedText1);
  // A text like its neighbours, despite the name, and so copied as a field rather than assigned.
  copyField(to.negativeInRed, from.negativeInRed);
  copyField(to.storedText2, from.storedText2);
  copyField(to.storedLongText, from.storedLongText);
};

// The types of the two pointers settle the direction, so each pair of functions below shares one
// `copy`. A null on either side is refused before anything is written.
Result convert(auto* target, const auto* source, auto copy) {
  if (!target || !source) return E00_INVALID_NULL_ARG;
  copy(*target, *source);
  return E00_OK;
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult InitAreaInstFromGaugeAreaInst(AreaInst* target, const GaugeAreaInst* source) {
  return convert(target, source, copyArea);
}

KxResult InitGaugeAreaInstFromAreaInst(GaugeAreaInst* target, const AreaInst* source) {
  return convert(target, source, copyArea);
}

KxResult InitLineInstFromGaugeLineInst(LineInst* target, const GaugeLineInst* source) {
  return convert(target, source, copyLine);
}

KxResult InitGaugeLineInstFromLineInst(GaugeLineInst* target, const LineInst* source) {
  return convert(target, source, copyLine);
}

KxResult InitDropShadowInstFromGaugeDropShadowInst(DropShadowInst* target,
                                                   const GaugeDropShadowInst* source) {
  return convert(target, source, copyShadow);
}

KxResult InitGaugeDropShadowInstFromDropShadowInst(GaugeDropShadowInst* target,
                                                   const DropShadowInst* source) {
  return convert(target, source, copyShadow);
}

KxResult InitFancyBoxInfoFromGaugeFancyBoxInfo(FancyBoxInfo* target, const GaugeFancyBoxInfo* source) {
  return convert(target, source, copyFrame);
}

KxResult InitGaugeFancyBoxInfoFromFancyBoxInfo(GaugeFancyBoxInfo* target, const FancyBoxInfo* source) {
  return convert(target, source, copyFrame);
}

KxResult InitAdvFormatStructFromGaugeAdvFormatStruct(AdvFormatStruct* target,
                                                     const GaugeAdvFormatStruct* source) {
  return convert(target, source, copyFormat);
}

KxResult InitGaugeAdvFormatStructFromAdvFormatStruct(GaugeAdvFormatStruct* target,
                                                     const AdvFormatStruct* source) {
  return convert(target, source, copyFormat);
}

KxResult InitFontInstFromGaugeFontInst(Graph*, FontInst* target, const GaugeFontInst* source) try {
  if (!target || !source) return E00_INVALID_NULL_ARG;
  // Comes first, so that if it throws std::bad_alloc the other members of the target are still as
  // they were.
  setFaceName(*target, fieldText(source->faceName));
  copyFontButFace(*target, *source);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// The graph is not used in either direction. Here the name goes into the face name field of the
// target itself, and there is no handler for std::bad_alloc as in the opposite conversion.
KxResult InitGaugeFontInstFromFontInst(Graph*, GaugeFontInst* target, const FontInst* source) {
  if (!target || !source) return E00_INVALID_NULL_ARG;
  copyText(target->faceName, storedFaceName(*source));
  copyFontButFace(*target, *source);
  return E00_OK;
}
