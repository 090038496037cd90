/*
 * Makes and frees the text that cells own. Text and formula contents each get a terminated copy in
 * a block of its own, and FreeCellStorage gives the block back and leaves an empty cell with its
 * format and alignment kept.
 */
#include "data/cell.h"

#include "runtime/memory.h"
#include "runtime/text.h"

namespace kx {
namespace {

VDMValue clonedText(std::string_view text) {
  auto* copy = static_cast<char*>(allocateBlock(text.size() + 1));
  copy[text.copy(copy, text.size())] = '\0';
  return {.text = copy};
}

}  // namespace

CellContent CellContent::text(std::string_view text) {
  return {TextC, clonedText(cutAtCharacter(text, KX_TEXT_SIZE - 1))};
}

CellContent CellContent::formula(std::string_view text) { return {FormulaC, clonedText(text)}; }

}  // namespace kx

using namespace kx;

void FreeCellStorage(VDMCell* cell) {
  if (!cell) return;
  // The value is a union, so text is read only for types that own a block.
  if (ownsText(*cell)) freeBlock(cell->value.text);
  *cell = {.type = EmptyC, .format = cell->format, .alignment = cell->alignment};
}

int16_t GetCellJust(const VDMCell* cell, uint16_t* alignment, uint16_t* flag) {
  if (!cell) return 0;
  if (alignment) *alignment = cell->alignment;
  if (flag) *flag = 1;
  return cell->alignment;
}

void DumpCell() {}

void DumpCellMatrix() {}
