// Looks that own their effect blocks and face names.
//
// The plain structs (AreaInst, LineInst, FontInst) are what functions take and what a drawer copies for a
// moment: such a copy costs nothing and only borrows. OwnedArea, OwnedLine and OwnedFont are the same bytes,
// but free what they hold and copy it deeply. AreaPtr, LinePtr and FontPtr hold one in a block of its own.
//
// The one rule: never assign a whole struct through a plain reference to a look that owns. Use copyLook.
#pragma once

#include <string_view>

#include "kxsdk/instances.h"
#include "runtime/memory.h"
#include "runtime/random.h"

namespace kx {

inline constexpr uint16_t kFullChannel = 65535;
inline constexpr RGB16 kBlack{0, 0, 0};
inline constexpr RGB16 kWhite{kFullChannel, kFullChannel, kFullChannel};
inline constexpr RGB16 kRed{kFullChannel, 0, 0};
inline constexpr RGB16 kYellow{kFullChannel, kFullChannel, 0};
inline constexpr RGB16 kGreen{0, kFullChannel, 0};
inline constexpr GlowInst kDefaultGlow{.size = 15, .stored = 2, .red = kFullChannel, .green = kFullChannel};
inline constexpr char kDefaultFace[] = "Arial";

// ---- Reading and writing any look ----

constexpr RGB16 rgbOf(const ColorInst& color) { return {color.red, color.green, color.blue}; }

constexpr void setRgb(ColorInst& color, RGB16 rgb) {
  color.red = rgb.red;
  color.green = rgb.green;
  color.blue = rgb.blue;
}

constexpr bool isVisible(const ColorInst& color) {
  return color.opacity != 0 && (color.colorIndex != KX_COLOR_INDEX_NONE || color.kind != KX_COLOR_PLAIN);
}

// A missing look is not drawn.
template <class Inst>
constexpr bool isVisible(const Inst* look) {
  return look && isVisible(look->color);
}

// The two halves of a line's end style: how its ends are capped (KX_CAP_...) and its corners joined
// (KX_JOIN_...).
constexpr int capOf(const LineInst& line) { return line.endStyle & 0xFF; }
constexpr int joinOf(const LineInst& line) { return line.endStyle >> 8; }

constexpr bool hasShadow(const DropShadowInst& shadow) { return shadow.offsetX != 0 || shadow.offsetY != 0; }

// The entry that paints the colour, or null for a plain one.
constexpr const EffectEntry* effectOf(const ColorInst& color) {
  return color.kind != KX_COLOR_PLAIN && color.effect ? &color.effect->entries[0] : nullptr;
}

// The face as hosts and documents read it, and as text is drawn and measured.
constexpr const char* storedFaceName(const FontInst& font) { return font.faceName ? font.faceName : ""; }
constexpr const char* drawnFaceName(const FontInst& font) {
  return font.faceName ? font.faceName : kDefaultFace;
}

// Text turned a quarter either way, whose width and height trade places on the page.
constexpr bool isQuarterTurned(const FontInst& font) {
  return font.orientation == KX_TEXT_TURNED_90 || font.orientation == KX_TEXT_TURNED_270;
}

// ---- Changing what a look owns. Without memory these throw and change nothing. ----

// The colour's effect block; one with a single empty entry is attached when it has none. The kind stays.
EffectBlock& ensureEffect(ColorInst& color);
// Frees the effect block and makes the colour plain.
void clearEffect(ColorInst& color) noexcept;

void setFaceName(FontInst& font, std::string_view name);
void setSecondFaceName(FontInst& font, std::string_view name);

// Frees what the target owned and gives it its own copies of what the source holds.
void copyLook(ColorInst& target, const ColorInst& source);
void copyLook(AreaInst& target, const AreaInst& source);
void copyLook(LineInst& target, const LineInst& source);
void copyLook(FontInst& target, const FontInst& source);

// Frees and forgets all that the look owns.
inline void releaseLook(ColorInst& color) noexcept { freeBlock(std::exchange(color.effect, nullptr)); }
inline void releaseLook(AreaInst& area) noexcept { releaseLook(area.color); }
inline void releaseLook(LineInst& line) noexcept { releaseLook(line.color); }
void releaseLook(FontInst& font) noexcept;
void releaseFaceNames(FontInst& font) noexcept;

// ---- Starting values ----

// What an embedded look is before its owner gives it anything: zero, but for a glow and a text opacity.
template <class Inst>
inline constexpr Inst kBlankLook{};
template <>
inline constexpr LineInst kBlankLook<LineInst>{.glow = kDefaultGlow};
template <>
inline constexpr FontInst kBlankLook<FontInst>{.color = {.opacity = KX_OPAQUE_ALPHA},
                                               .border = kBlankLook<LineInst>};

constexpr ColorInst solidColor(RGB16 rgb, uint16_t opacity = KX_OPAQUE_ALPHA) {
  return {.red = rgb.red, .green = rgb.green, .blue = rgb.blue, .opacity = opacity};
}

constexpr AreaInst solidArea(RGB16 rgb = kBlack) { return {.color = solidColor(rgb)}; }

constexpr LineInst thinLine(RGB16 rgb = kBlack) {
  return {.color = solidColor(rgb), .width = 1, .pointWidth = 100, .glow = kDefaultGlow};
}

// Eight points, without a face name.
constexpr FontInst smallFont(uint16_t orientation = 0) {
  FontInst font = kBlankLook<FontInst>;
  font.size = 1000;
  font.pointSize = 800;
  font.orientation = orientation;
  font.background.color.opacity = font.border.color.opacity = KX_OPAQUE_ALPHA;
  return font;
}

// What allocated looks start from.
inline constexpr AreaInst kAreaTemplate{
    .color = {
        .shadeState = KX_SHADE_NONE, .colorIndex = 49, .green = 65535, .blue = 16448, .opacity = 65535}};
inline constexpr LineInst kLineTemplate{.color = {.shadeState = KX_SHADE_NONE,
                                                  .red = kFullChannel,
                                                  .green = kFullChannel,
                                                  .blue = kFullChannel,
                                                  .opacity = KX_OPAQUE_ALPHA},
                                        .width = 1,
                                        .glow = kDefaultGlow};
inline constexpr FontInst kFontTemplate{
    .color = {.shadeState = KX_SHADE_NONE, .colorIndex = KX_COLOR_INDEX_BLACK, .opacity = KX_OPAQUE_ALPHA},
    .fitMode = 3,
    .size = 240,
    .hAlign = KX_TEXT_CENTER,
    .vAlign = KX_TEXT_MIDDLE,
    .storedA6 = 20,
    .changed = 1,
    .orientation = KX_TEXT_LEVEL,
    .background = {.color = {.colorIndex = KX_COLOR_INDEX_NONE}},
    .border = {.color = {.colorIndex = KX_COLOR_INDEX_NONE}},
    .faceName = const_cast<char*>(kDefaultFace),
    .secondFace = {.name = const_cast<char*>(kDefaultFace)}};

// ---- Looks that own ----

template <class Inst>
struct Owning : Inst {
  Owning() noexcept : Inst(kBlankLook<Inst>) {}
  Owning(const Inst& source) : Inst() { copyLook(plain(), source); }
  Owning(const Owning& source) : Owning(source.plain()) {}
  Owning(Owning&& source) noexcept : Inst(std::exchange(source.plain(), Inst())) {}
  ~Owning() { releaseLook(plain()); }

  Owning& operator=(const Inst& source) {
    copyLook(plain(), source);
    return *this;
  }
  Owning& operator=(const Owning& source) { return *this = source.plain(); }
  Owning& operator=(Owning&& source) noexcept {
    std::swap(plain(), source.plain());
    return *this;
  }

  Inst& plain() noexcept { return *this; }
  const Inst& plain() const noexcept { return *this; }
};

using OwnedColor = Owning<ColorInst>;
using OwnedArea = Owning<AreaInst>;
using OwnedLine = Owning<LineInst>;
using OwnedFont = Owning<FontInst>;

// An object in a block of its own, or none. It keeps its address while its holder moves, and a copy of the
// holder has a copy of the object.
template <class T>
struct Cloned : Owned<T> {
  Cloned() = default;
  Cloned(std::nullptr_t) noexcept {}
  Cloned(Owned<T> object) noexcept : Owned<T>(std::move(object)) {}
  Cloned(const Cloned& source) : Owned<T>(source ? makeOwned<T>(*source) : nullptr) {}
  Cloned(Cloned&&) noexcept = default;
  Cloned& operator=(const Cloned& source) { return *this = Cloned(source); }
  Cloned& operator=(Cloned&&) noexcept = default;
};

using AreaPtr = Cloned<OwnedArea>;
using LinePtr = Cloned<OwnedLine>;
using FontPtr = Cloned<OwnedFont>;

inline AreaPtr cloneLook(const AreaInst& source) { return makeOwned<OwnedArea>(source); }
inline LinePtr cloneLook(const LineInst& source) { return makeOwned<OwnedLine>(source); }
inline FontPtr cloneLook(const FontInst& source) { return makeOwned<OwnedFont>(source); }

// The looks of AllocAreaInst (with its random colour), AllocLineInst and AllocFontInst. A graph's own looks
// take their colours from the graph's sequence; AllocAreaInst from the thread's.
AreaPtr newArea(RandomGenerator& colours = threadRandom());
inline LinePtr newLine() { return cloneLook(kLineTemplate); }
inline FontPtr newFont() { return cloneLook(kFontTemplate); }

}  // namespace kx
