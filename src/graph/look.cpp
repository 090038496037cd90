/*
 * Hands out the area and line looks that a Look keeps in numbered slots: areaSlot and lineSlot
 * create a missing one and raise the saved count, while the find functions create nothing and may
 * return null.
 */
#include "graph/look.h"

#include <algorithm>

#include "runtime/numeric.h"

namespace kx {
namespace {

// A damaged document can name any slot; the last one is of no consequence.
template <class Slot>
int indexOf(Slot slot) {
  return std::min(static_cast<int>(slot), kSlotCount - 1);
}

template <class Inst>
Inst& fillSlot(Cloned<Owning<Inst>>& slot, const Inst& start, int index, uint16_t& savedCount) {
  if (!slot) {
    slot = cloneLook(start);
    // The new look keeps its template's colour but stays invisible until it is given a colour
    // index or an effect.
    slot->color.colorIndex = KX_COLOR_INDEX_NONE;
  }
  // The count only grows: slot 4 raises a count of 2 to 5.
  if (savedCount <= index) savedCount = wrap<uint16_t>(index + 1);
  return *slot;
}

}  // namespace

AreaInst& areaSlot(Look& look, AreaSlot slot) {
  static constexpr AreaInst kStart{.color = kAreaTemplate.color, .patternBackground = kWhite};
  const int index = indexOf(slot);
  return fillSlot(look.apAreaSlot[index], kStart, index, look.areaSlotCount);
}

LineInst& lineSlot(Look& look, LineSlot slot) {
  const int index = indexOf(slot);
  return fillSlot(look.apLineSlot[index], kLineTemplate, index, look.lineSlotCount);
}

AreaInst* findAreaSlot(const Look& look, AreaSlot slot) { return look.apAreaSlot[indexOf(slot)].get(); }
LineInst* findLineSlot(const Look& look, LineSlot slot) { return look.apLineSlot[indexOf(slot)].get(); }

}  // namespace kx
