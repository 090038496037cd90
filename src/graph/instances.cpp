/*
 * Copies, creates and releases colours, areas, lines and fonts, which are plain structs that own
 * effect blocks and name strings through raw pointers. A struct assignment only borrows those
 * pointers, so a copy passes through detach, which gives it blocks of its own, before it replaces
 * a target. The copyLook functions throw when memory runs out and leave the target alone, while
 * the CopyArea family stores what could be copied and reports the error. The Alloc functions
 * answer null instead of throwing.
 */
#include "graph/instances.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "kxsdk/results.h"
#include "runtime/numeric.h"
#include "runtime/random.h"

// These sizes and offsets are a fixed layout; a field that is added, widened or moved stops the
// build here.
static_assert(sizeof(ColorInst) == 32 && offsetof(ColorInst, shadeState) == 16);
static_assert(sizeof(DropShadowInst) == 18 && sizeof(BevelInst) == 12 && sizeof(GlowInst) == 12);
static_assert(sizeof(AreaInst) == 72 && offsetof(AreaInst, shadow) == 40 && offsetof(AreaInst, bevel) == 60);
static_assert(sizeof(LineInst) == 56 && offsetof(LineInst, glow) == 40);
static_assert(sizeof(FontInst) == 248 && sizeof(FontNameInfo) == 36 && sizeof(FancyBoxInfo) == 4);
static_assert(sizeof(PresetGradient) == 22 && sizeof(AngledGradient) == 24);
static_assert(sizeof(GradientRecord) == 160 && offsetof(GradientRecord, geometry) == 112);
static_assert(sizeof(PictureFill) == 160 && offsetof(PictureFill, data) == 144);
static_assert(offsetof(LongNamePictureFill, data) == 528);
static_assert(sizeof(EffectEntry) == 576 && offsetof(EffectEntry, settings) == 32);
static_assert(sizeof(EffectBlock) == 3464);
static_assert(sizeof(EffectDescriptor) == 168 && offsetof(EffectDescriptor, settings) == 8);

namespace kx {

// The owning types may add no data of their own to the plain structs.
static_assert(sizeof(OwnedArea) == sizeof(AreaInst) && sizeof(OwnedFont) == sizeof(FontInst));

namespace {

void* duplicate(const void* source, size_t size) noexcept {
  void* block = _SDK_AllocPtr(size, nullptr, 0);
  return block ? std::memcpy(block, source, size) : nullptr;
}

// Each `detach` turns what a copy borrows into its own. What finds no memory is dropped, and the answer is
// false.
bool detach(ColorInst& color) noexcept {
  if (!color.effect) return true;
  color.effect = static_cast<EffectBlock*>(duplicate(color.effect, sizeof(EffectBlock)));
  // Without its effect block the colour falls back to plain, so its kind does not promise a block
  // that is absent.
  if (!color.effect) color.kind = KX_COLOR_PLAIN;
  return color.effect;
}

bool detach(char*& name) noexcept {
  if (!name) return true;
  // The extra byte is the terminating zero. Without memory the name becomes null, so the source's
  // string is no longer borrowed.
  name = static_cast<char*>(duplicate(name, std::strlen(name) + 1));
  return name;
}

bool detach(AreaInst& area) noexcept { return detach(area.color); }
bool detach(LineInst& line) noexcept { return detach(line.color); }

bool detach(FontInst& font) noexcept {
  // The array runs all five calls even after one fails. Joined with &&, they would stop early and
  // leave later parts pointing at the source's blocks, which releasing the copy would then free.
  const std::array kept{detach(font.color), detach(font.background), detach(font.border),
                        detach(font.faceName), detach(font.secondFace.name)};
  return kept == std::array{true, true, true, true, true};
}

template <class Inst>
void copyWhole(Inst& target, const Inst& source) {
  Inst copy = source;
  // The target is touched only once the copy is complete. This order also lets source and target
  // be the same object.
  if (!detach(copy)) {
    releaseLook(copy);
    throw std::bad_alloc();
  }
  releaseLook(target);
  target = copy;
}

template <class Inst>
KxResult copyWhatFits(Inst* target, const Inst* source) noexcept {
  // A missing argument or a copy onto itself is no error and changes nothing.
  if (!target || !source || target == source) return E00_OK;
  Inst copy = *source;
  const bool complete = detach(copy);
  releaseLook(*target);
  *target = copy;
  // The target has been replaced in either case; the error says that an effect or a name was
  // dropped.
  return complete ? E00_OK : E00_MEM_ERROR;
}

void replaceName(char*& name, std::string_view text) {
  // The new string is built before the old one is freed, so the text may be a view of the old
  // name. Three characters take four bytes, with the zero at index 3.
  auto* copy = static_cast<char*>(allocateBlock(text.size() + 1));
  copy[text.copy(copy, text.size())] = '\0';
  freeBlock(std::exchange(name, copy));
}

template <class Inst>
Inst* allocClone(const Inst* source) noexcept try {
  return source ? cloneLook(*source).release() : nullptr;
} catch (const std::bad_alloc&) {
  return nullptr;
}

// The effect pointer of a plain colour from a host may be stale.
template <class Inst>
Inst* allocCloneOfPaint(const Inst* source) noexcept {
  if (!source) return nullptr;
  // The stale pointer is cleared in a local copy, so the caller's struct stays unchanged.
  Inst borrowed = *source;
  if (borrowed.color.kind == KX_COLOR_PLAIN) borrowed.color.effect = nullptr;
  return allocClone(&borrowed);
}

template <class Inst>
void freeAllocated(Inst* look) noexcept {
  // The parts go first, since the pointers to them lie inside the block freed next.
  if (look) releaseLook(*look);
  freeBlock(look);
}

}  // namespace

EffectBlock& ensureEffect(ColorInst& color) {
  if (!color.effect) {
    // The kind is not changed here, so a caller that wants the effect used sets it as well.
    color.effect = makeOwned<EffectBlock>().release();
    color.effect->entryCount = 1;
  }
  return *color.effect;
}

void clearEffect(ColorInst& color) noexcept {
  releaseLook(color);
  color.kind = KX_COLOR_PLAIN;
}

void setFaceName(FontInst& font, std::string_view name) { replaceName(font.faceName, name); }
void setSecondFaceName(FontInst& font, std::string_view name) { replaceName(font.secondFace.name, name); }

void copyLook(ColorInst& target, const ColorInst& source) { copyWhole(target, source); }
void copyLook(AreaInst& target, const AreaInst& source) { copyWhole(target, source); }
void copyLook(LineInst& target, const LineInst& source) { copyWhole(target, source); }
void copyLook(FontInst& target, const FontInst& source) { copyWhole(target, source); }

void releaseLook(FontInst& font) noexcept {
  releaseLook(font.color);
  releaseLook(font.background);
  releaseLook(font.border);
  releaseFaceNames(font);
}

void releaseFaceNames(FontInst& font) noexcept {
  // Exchanging with null means that a second release finds no old pointer to free.
  freeBlock(std::exchange(font.faceName, nullptr));
  freeBlock(std::exchange(font.secondFace.name, nullptr));
}

AreaPtr newArea(RandomGenerator& colours) {
  constexpr int kRandomValuesPerIndex = 235;
  constexpr int kChannelStep = 64;
  // Integer division rounds down to a multiple of 64: 1000 becomes 15 * 64 = 960.
  const auto randomChannel = [&] { return wrap<uint16_t>(colours.next() / kChannelStep * kChannelStep); };

  AreaPtr area = cloneLook(kAreaTemplate);
  area->patternBackground = kWhite;
  // The draws run index, red, blue, green. Another order would give other colours for the same
  // generator state.
  area->color.colorIndex = wrap<uint16_t>(colours.next() / kRandomValuesPerIndex);
  area->color.red = randomChannel();
  area->color.blue = randomChannel();
  area->color.green = randomChannel();
  return area;
}

}  // namespace kx

using namespace kx;

AreaInst* AllocAreaInst() try { return newArea().release(); } catch (const std::bad_alloc&) {
  return nullptr;
}

LineInst* AllocLineInst() { return allocClone(&kLineTemplate); }
FontInst* AllocFontInst() { return allocClone(&kFontTemplate); }

AreaInst* AllocCloneAreaInst(const AreaInst* source) { return allocCloneOfPaint(source); }
LineInst* AllocCloneLineInst(const LineInst* source) { return allocCloneOfPaint(source); }
FontInst* AllocCloneFontInst(const FontInst* source) { return allocClone(source); }

void FreeAreaInst(AreaInst* area) { freeAllocated(area); }
void FreeLineInst(LineInst* line) { freeAllocated(line); }
void FreeFontInst(FontInst* font) { freeAllocated(font); }

void FreeColorInstSFX(ColorInst* color) {
  // Frees what the colour owns but not the struct itself, which stays with the caller.
  if (color) releaseLook(*color);
}

KxResult CopyArea(AreaInst* target, const AreaInst* source) { return copyWhatFits(target, source); }
KxResult CopyLine(LineInst* target, const LineInst* source) { return copyWhatFits(target, source); }
KxResult CopyFont(FontInst* target, const FontInst* source) { return copyWhatFits(target, source); }
