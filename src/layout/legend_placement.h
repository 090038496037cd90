// The legend's place in a layout run, and the cutting of series labels to a width.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layout/layout_state.h"

namespace kx {

// The widest that a legend beside the frame stays before its font shrinks or its labels are cut.
constexpr uint32_t kSideWidest = 7500;

// Sizes the legend for a side of the plot frame (0 right, 1 left, 2 below) within the state's outer
// rectangle, shrinking its font or cutting its labels as the permissions allow, and moves its box there.
// Within a layout run, `sideRoom` is the height that the titles' and the footnote's texts leave a legend
// beside the frame: a legend that does not keep within it, or within the height it is measured for under the
// frame, gives way (its labels cut further, its entries beyond the room left out). Answers 0, E00_MEM_ERROR
// when the entries cannot be built, or E00_USER_BREAK with the box left alone.
KxResult placeLegend(LayoutState& state, int16_t side, std::optional<int32_t> sideRoom = std::nullopt);

// Where the graph's legend was laid out but the lines its names stand on are not known
// (LegendState::PlacedLines::unknown, as in a loaded document, which keeps the legend's cells but not the
// cut of its names nor their lines), finds the cut and the lines at which the cells measure on `env` as the
// layout stored them, the longest cut first, and keeps them; where none does, the names stand as they are.
void recoverLegendLines(DrawEnv* env, Graph& graph);

// How many characters of the font fit `length` device units, judged by the width of "a" as the common faces
// advance it (faceLength), the same on every device, so that a label is cut at the same character whichever
// device lays it out; 255 when that has no width.
uint16_t CalculateTruncationPoint(DrawEnv* env, int16_t length, const FontInst* font);

enum class TruncatedLabels { series, groups };

// Cuts the graph's series or group labels, and those the accessor reads, to what fits `deviceLength` with
// the suffix: at least 3 characters. Answers the length set.
uint16_t applyTruncation(LayoutState& state, TruncatedLabels which, int16_t deviceLength,
                         const FontInst& font);
// The least length that the layout cuts labels to: where the room alone would leave fewer, a label keeps
// three characters, the start of a word to read it by, where one or two read as an initial or as nothing.
constexpr int16_t kLeastTruncation = 3;

// The least length from `length` on at which no two names that differ read alike once cut: a cut keeps the
// first character in which they differ, or a series or a group could not be told from another by its name
// ("Dark current, sensor ..." for sensor A and for sensor B).
uint16_t lengthKeepingNamesApart(const std::vector<std::string>& names, uint16_t length, const char* suffix);

// Sets the length of the labels, for the graph and for the accessor.
void setTruncationLength(LayoutState& state, TruncatedLabels which, uint16_t length);

}  // namespace kx
