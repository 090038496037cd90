// GetAttrSize: a code's rows give its size; the sizes of codes whose rows other classes keep are listed here.
#include "attributes/codes.h"

namespace kx {
namespace {

struct SizeRange {
  int16_t first, last;
  uint16_t size;
};

// Codes of the 3D, annotation and text classes, and those of the 2D and pie classes that have no row yet.
// Codes not listed have one word.
constexpr SizeRange kListedSizes[] = {
    {37, 38, 10},      {39, 41, 14},      {45, 45, 4},       {46, 47, 8},       {52, 56, 8},
    {92, 94, 24},      {96, 96, 4},       {112, 112, 8},     {115, 115, 4},     {140, 140, 4},
    {156, 156, 4},     {193, 195, 4},     {199, 200, 8},     {203, 205, 4},     {208, 209, 4},
    {234, 234, 10},    {236, 236, 32},    {239, 239, 4},     {247, 247, 4},     {250, 250, 4},
    {252, 252, 4},     {253, 253, 8},     {255, 255, 256},   {262, 265, 4},     {269, 269, 8},
    {272, 272, 8},     {277, 281, 4},     {282, 283, 8},     {285, 289, 8},     {294, 294, 6},
    {302, 304, 24},    {312, 312, 4},     {337, 337, 136},   {338, 338, 18},    {340, 341, 18},
    {345, 348, 88},    {350, 350, 80},    {351, 356, 8},     {359, 359, 80},    {365, 372, 8},
    {452, 453, 65534}, {454, 454, 8},     {461, 461, 16},    {462, 467, 65534}, {471, 471, 16},
    {475, 480, 65534}, {483, 483, 65534}, {485, 485, 16},    {518, 518, 8},     {521, 521, 8},
    {529, 529, 8},     {532, 532, 65535}, {536, 536, 8},     {613, 623, 512},   {626, 627, 4},
    {628, 630, 32},    {633, 633, 8},     {645, 647, 16},    {649, 651, 424},   {655, 656, 8},
    {658, 658, 14},    {659, 659, 24},    {665, 665, 16},    {666, 666, 10},    {667, 667, 8},
    {668, 668, 144},   {669, 669, 4},     {670, 670, 512},   {671, 671, 4},     {676, 677, 8},
    {679, 679, 8},     {680, 680, 742},   {681, 681, 4},     {682, 682, 512},   {683, 683, 4},
    {684, 685, 16},    {686, 686, 8},     {690, 691, 68},    {697, 697, 14},    {698, 698, 8},
    {699, 700, 512},   {701, 701, 16},    {714, 714, 24},    {719, 719, 14},    {720, 720, 8},
    {721, 722, 512},   {723, 723, 16},    {736, 736, 24},    {737, 737, 22},    {738, 738, 12},
    {742, 742, 68},    {745, 749, 8},     {750, 750, 65534}, {752, 752, 8},     {754, 754, 4},
    {757, 757, 18},    {758, 758, 16},    {785, 785, 4},     {786, 786, 65534}, {812, 812, 168},
};

constexpr bool isSizeList(std::span<const SizeRange> ranges) {
  for (size_t i = 0; i < ranges.size(); ++i)
    if (ranges[i].last < ranges[i].first || (i > 0 && ranges[i].first <= ranges[i - 1].last)) return false;
  return true;
}
static_assert(isSizeList(kListedSizes));

uint16_t rowSize(int code) {
  for (const auto table : {commonGraphCodes(), barCodes(), pieCodes()})
    if (const CodeRow* row = findCode(table, code)) return row->size;
  return instanceCodeSize(code);
}

}  // namespace
}  // namespace kx

using namespace kx;

uint16_t GetAttrSize(int16_t code) {
  if (const uint16_t size = rowSize(code)) return size;
  for (const SizeRange& range : kListedSizes)
    if (code >= range.first && code <= range.last) return range.size;
  return sizeof(uint16_t);
}
