// The slots that leave only a comment, and the clip rectangle they keep.
#include <gtest/gtest.h>

#include "draw/vector/svg/svg_fixture.h"

namespace kx::test {
namespace {

TEST(SvgPlaceholders, TheClipRectangleIsKeptAndShownButNothingIsClipped) {
  SvgWriter svg;
  // No expected edge is -1, so a GetClipRect that left its outputs alone would show.
  double clip[4] = {-1, -1, -1, -1};
  const std::string text = svg.document([&](SvgWriter& w) {
    // Before any SetClipRect the whole document is open.
    EXPECT_EQ(w.slots.GetClipRect(w.context, &clip[0], &clip[1], &clip[2], &clip[3]), 0);
    // The right and bottom edges are the last pixels, 640 - 1 and 480 - 1, not the size.
    EXPECT_EQ(std::vector(clip, clip + 4), (std::vector<double>{0, 0, 639, 479}));
    EXPECT_EQ(w.slots.SetClipRect(w.context, 0, 0, 63.5, 4.25), 0);
    w.slots.GetClipRect(w.context, &clip[0], &clip[1], &clip[2], &clip[3]);
    // The open group accounts for the deeper indentation of the comments that follow: three spaces
    // instead of one.
    w.slots.BeginObjectGroup(w.context, 1, 0, 0, nullptr);
    w.slots.RoundRect(w.context);
    // The two angles are a start and an end, not a start and a sweep: 10.4 and 99.6 are shown
    // rounded as 10 and 100. The last argument picks the direction, 0 for counter-clockwise and 1
    // for clockwise.
    w.slots.pathArcTo_Alt(w.context, 1, 2, 3, 4, 10.4, 99.6, 0);
    w.slots.pathArcTo_Alt(w.context, 1, 2, 3, 4, 0, 90, 1);
    w.slots.drawTextBox(w.context, "para", 0, 0, 10, 10, 0, 12, nullptr, nullptr);
    const VectorColor pixel = w.slots.GetPixel(w.context);
    EXPECT_EQ(pixel.red + pixel.green + pixel.blue + pixel.alpha, 0);
  });
  // These are the values of the second GetClipRect, so the fractions of the rectangle set are kept
  // unrounded.
  EXPECT_EQ(std::vector(clip, clip + 4), (std::vector<double>{0, 0, 63.5, 4.25}));
  EXPECT_TRUE(SvgDocument(text).wellFormed());
  for (const char* line : {
           " <!-- TBD svg_GetClipRect   0.00   0.00 639.00 479.00 -->\n",
           " <!-- TBD svg_SetClipRect   0.00   0.00  63.50   4.25 -->\n",
           " <!-- TBD svg_GetClipRect   0.00   0.00  63.50   4.25 -->\n",
           "   <!-- TBD svg_RoundRect -->\n",
           "   <!-- svg_pathArcTo_Alt: arc of ellipse in 1.0000,2.0000 size 3.0000 4.0000 starting at 10 "
           "ending at 100 "
           "counter-clokwise -->\n",
           "ending at 90 clokwise -->\n",
           "   <!-- TBD svg_drawTextBox -->\n",
           "   <!-- TBD svg_GetPixel -->\n",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

}  // namespace
}  // namespace kx::test
