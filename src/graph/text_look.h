// The titles' places and the fonts of the chart's texts. The texts themselves lie in the data sheet.
#pragma once

#include "graph/instances.h"

namespace kx {

inline constexpr Box kDefaultPlotFrame{-15483, 15583, 15583, -15383};

// A chart title's box that the layout fits to its text takes the width of the text wrapped at this many
// virtual units.
inline constexpr int16_t kChartTitleWidthLimit = 28000;

struct TitlePlace {
  Box box{};
  uint16_t show = 0;  // A title is drawn and given room only while this is nonzero.
  // Axis titles only: the box's left and top less the plot frame's. These are what places the title.
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  // Chart titles only: the box as the layout last fitted it to the width of its text, and the pixels it
  // keeps beside the text; all zero when it was not fitted. A drawing on another device or at another size,
  // whose text may measure wider, widens a box that still stands there, rather than break its text.
  Box fitted{};
  int16_t fittedGapPixels = 0;

  // The box's bottom is the drawing's to change.
  bool standsFitted() const {
    return fittedGapPixels > 0 && box.left == fitted.left && box.top == fitted.top &&
           box.right == fitted.right;
  }
};

// An axis title in its box, with the offsets that keep it there until a layout moves it.
constexpr TitlePlace axisTitleAt(Box box, uint16_t show) {
  return {.box = box,
          .show = show,
          .offsetX = int32_t{box.left} - kDefaultPlotFrame.left,
          .offsetY = int32_t{box.top} - kDefaultPlotFrame.top};
}

struct TitleLook {
  TitlePlace title{.box = {-16363, 16363, 16363, 15933}, .show = 1};
  TitlePlace subtitle{.box = {-15383, 15933, 15383, 15733}, .show = 1};
  TitlePlace footnote{.box = {-15383, -16233, 16283, -16333}, .show = 1};
  TitlePlace x = axisTitleAt({-15483, -15683, 15583, -15883}, 1);  // Also of the category axes.
  TitlePlace y1 = axisTitleAt({-16283, 15583, -16083, -15383}, 1);
  TitlePlace y2 = y1;
  TitlePlace y3 = axisTitleAt({}, 0);
  TitlePlace y4 = axisTitleAt({}, 0);
};

// A font with the default face. Documents expect each font's own stock number in its shade state.
constexpr FontInst stockFont(int16_t size, uint16_t stockNumber, FontInst font = kBlankLook<FontInst>) {
  font.color.shadeState = stockNumber;
  font.fitMode = 2;
  font.size = size;
  font.family = 34;
  font.charSet = 1;
  font.faceName = const_cast<char*>(kDefaultFace);
  return font;
}

// The legend's title has no font of its own: it uses that of the 3D series title.
struct TextFonts {
  OwnedFont titleFont = stockFont(360, 14);
  OwnedFont subtitleFont = stockFont(24, 15);
  OwnedFont fntGroupTitle = stockFont(120, 17);     // Each pie, funnel and gauge; a table's group labels.
  OwnedFont fntCategoryLabel = stockFont(120, 18);  // Also a table's series labels.
  OwnedFont y2LabelFont = stockFont(120, 32);       // Also the second category axis.
  OwnedFont legendFont = stockFont(120, 31);        // Also series names on the chart.
  OwnedFont xTitleFont;
  OwnedFont y1TitleFont;
  OwnedFont y2TitleFont;
  OwnedFont fntDataText = stockFont(120, 19);  // Data labels, totals and the names of pie slices.
  OwnedFont xLabelFont = stockFont(120, 20);   // Also Z labels, pie values and a table's corner.
  OwnedFont y1LabelFont = stockFont(120, 20);  // Also the total in a ring pie.
  OwnedFont footnoteFont = stockFont(120, 16);
  OwnedFont y3TitleFont = stockFont(1000, 32, smallFont());
  OwnedFont y4TitleFont = stockFont(1000, 32, smallFont());
  OwnedFont y3LabelFont = stockFont(1000, 32, smallFont());
  OwnedFont y4LabelFont = stockFont(1000, 32, smallFont());
};

// Text fonts 1 to 13, in the order of documents and of the font walk.
inline constexpr OwnedFont TextFonts::*kNumberedTextFonts[] = {
    &TextFonts::titleFont,        &TextFonts::subtitleFont, &TextFonts::fntGroupTitle,
    &TextFonts::fntCategoryLabel, &TextFonts::y2LabelFont,  &TextFonts::legendFont,
    &TextFonts::xTitleFont,       &TextFonts::y1TitleFont,  &TextFonts::y2TitleFont,
    &TextFonts::fntDataText,      &TextFonts::xLabelFont,   &TextFonts::y1LabelFont,
    &TextFonts::footnoteFont};

struct LabelTruncation {
  uint16_t length = 255;  // Characters kept, 1 to 256.
  char suffix[15] = "...";
  // Where the layout cut the labels shorter than it sets them for their room on this page alone, to leave
  // the plot its height: the length it cut them to (0 for none) and the one it cut them from. The next
  // layout starts from the longer one while the shorter stands, so that a page laid out after a smaller
  // one does not keep names that page cut for its plot.
  uint16_t cutForPlot = 0, cutFrom = 0;
};

}  // namespace kx
