// Text: fonts, measuring, and text elements that stay well-formed whatever they hold.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "draw/vector/svg/svg_fixture.h"
#include "kxsdk/results.h"
#include "support/device_pictures.h"

namespace kx::test {
namespace {

// The font is zeroed before the style is set, so a test that passes no style gets a plain face and
// no other field holds a stray value.
FontInst look(uint16_t style = 0) {
  FontInst font{};
  font.style = style;
  return font;
}

// The one text element of a document.
SvgElement onlyText(const std::string& text) {
  // The checks here are EXPECTs because ASSERT cannot leave a function that returns a value. With
  // no text element the caller gets an empty one, so its own comparisons fail instead of indexing
  // past the end.
  const SvgDocument document(text);
  EXPECT_TRUE(document.wellFormed()) << document.error() << "\n" << text;
  const auto texts = document.texts();
  EXPECT_EQ(texts.size(), 1U) << text;
  return texts.empty() ? SvgElement{} : texts[0];
}

TEST(SvgText, ALabelStandsOneLineBelowItsPointOrTurnsAboutIt) {
  SvgWriter svg;
  const FontInst font = look();
  // The font is set before the document is opened, and the drawing below relies on it staying in
  // the writer's context.
  ASSERT_EQ(svg.slots.SetFont(svg.context, "DejaVu Sans", 12, &font), 0);
  double ascent = 0, descent = 0, gap = 0;
  svg.slots.getFontInfo(svg.context, 12, &ascent, &descent, &gap);
  const double height = ascent + descent + gap;
  ASSERT_GT(height, 0);
  // The green channel pins the conversion: 0.5 of 255 is 127.5 and the fill below expects 7f,
  // which is 127, so a channel is cut and not rounded up.
  const double color[] = {0, 0.5, 1, 1};
  const std::string flat = svg.document([&](SvgWriter& w) {
    EXPECT_EQ(w.slots.drawString(w.context, "A&B", 10, 20, 12, 0, nullptr, color), 0);
  });
  const SvgElement text = onlyText(flat);
  EXPECT_EQ(text.text, "A&B");
  EXPECT_EQ(text["x"], "10.00");
  // Coordinates are written with two decimals, as x shows, so y may be off by up to 0.005.
  EXPECT_NEAR(text.number("y"), 20 + height, 0.006);
  EXPECT_EQ(text["fill"], "#007fff");
  EXPECT_EQ(text["font-family"], "DejaVu Sans");
  // The parsed element gives the text unescaped; only the raw document shows that the ampersand
  // was written as an entity.
  EXPECT_NE(flat.find("A&amp;B\n"), std::string::npos);
  struct Turn {
    double angle;
    std::string start;
  };
  // The four factors are cos, -sin, sin, cos, so 90 degrees makes the text read upwards. The sine
  // of 180 degrees is not quite 0 in floating point, yet it must not be written as -0.0000.
  for (const Turn& turn : {Turn{90, "matrix(0.0000 -1.0000 1.0000 0.0000 "},
                           Turn{180, "matrix(-1.0000 0.0000 0.0000 -1.0000 "}}) {
    const SvgElement turned = onlyText(svg.document([&](SvgWriter& w) {
      w.slots.drawString(w.context, "up", 10, 20, 12, turn.angle, nullptr, nullptr);
    }));
    EXPECT_EQ(turned["transform"].rfind(turn.start, 0), 0U) << turned["transform"];
  }
  const SvgElement up = onlyText(svg.document(
      [&](SvgWriter& w) { w.slots.drawString(w.context, "up", 10, 20, 12, 90, nullptr, nullptr); }));
  double a, b, c, d, x, y;
  // This is an ASSERT because the six numbers stay uninitialised when the transform does not
  // parse.
  ASSERT_EQ(std::sscanf(up["transform"].c_str(), "matrix(%lf %lf %lf %lf %lf %lf)", &a, &b, &c, &d, &x, &y),
            6);
  // The offset of one line below the point turns with the text: (0, height) becomes (height, 0),
  // so x gains the line height and y stays at 20.
  EXPECT_NEAR(x, 10 + height, 0.0001);
  EXPECT_NEAR(y, 20, 0.0001);
}

TEST(SvgText, LinesBecomeTspansAndTheWidestLineIsTheWidth) {
  SvgWriter svg;
  const FontInst font = look();
  svg.slots.SetFont(svg.context, "DejaVu Sans", 20, &font);
  // The closing newline starts a third line, which is kept as an empty tspan.
  const std::string text = svg.document(
      [&](SvgWriter& w) { w.slots.drawString(w.context, "one\ntwo\n", 5, 5, 20, 0, nullptr, nullptr); });
  EXPECT_TRUE(SvgDocument(text).wellFormed());
  EXPECT_NE(text.find("<tspan x='5.00' dy='0em'>one</tspan>\n"), std::string::npos) << text;
  EXPECT_NE(text.find("<tspan x='5.00' dy='1em'>two</tspan>\n"), std::string::npos);
  EXPECT_NE(text.find("<tspan x='5.00' dy='1em'></tspan>\n"), std::string::npos);
  double ab = 0, cdef = 0, both = 0, trailing = 0;
  svg.slots.getTextSize(svg.context, "ab", 20, &ab);
  svg.slots.getTextSize(svg.context, "cdef", 20, &cdef);
  svg.slots.getTextSize(svg.context, "ab\ncdef", 20, &both);
  svg.slots.getTextSize(svg.context, "ab\n", 20, &trailing);
  EXPECT_GT(cdef, ab);
  EXPECT_GT(ab, 0);
  // Exact equality holds because the width is that of one line, the widest, not a sum. The empty
  // line after a closing newline adds nothing.
  EXPECT_EQ(both, cdef);
  EXPECT_EQ(trailing, ab);
}

TEST(SvgText, FontMetricsAreCairosForTheSameFace) {
  SvgWriter svg;
  // All four style bits together must give bold, italic, underline and line-through; the cairo
  // face below needs just the first two, as the decorations do not enter its metrics.
  const FontInst font = look(1 | 2 | 4 | 8);
  svg.slots.SetFont(svg.context, "DejaVu Serif", 30, &font);
  double ascent = 0, descent = 0, gap = 0;
  svg.slots.getFontInfo(svg.context, 30, &ascent, &descent, &gap);
  // Nothing is drawn on this surface; it exists because cairo needs a context to measure a font.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
  cairo_t* cairo = cairo_create(surface);
  cairo_select_font_face(cairo, "DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo, 30);
  cairo_font_extents_t extents;
  cairo_font_extents(cairo, &extents);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  EXPECT_DOUBLE_EQ(ascent, extents.ascent);
  EXPECT_DOUBLE_EQ(descent, extents.descent);
  // The gap is what remains of cairo's line height after ascent and descent, so the subtraction
  // may leave a rounding error.
  EXPECT_NEAR(gap, extents.height - extents.ascent - extents.descent, 1e-9);
  const SvgElement text = onlyText(
      svg.document([&](SvgWriter& w) { w.slots.drawString(w.context, "x", 0, 0, 30, 0, nullptr, nullptr); }));
  EXPECT_EQ(text["font-weight"], "bold");
  EXPECT_EQ(text["font-style"], "italic");
  EXPECT_EQ(text["text-decoration"], "underline line-through");
  EXPECT_EQ(text["font-size"], "30.0000");
}

// The layout places a text by the width that the writer measures, so a small text that measured wider than
// librsvg draws it stood off its place, a turned axis title by half the difference. The lines keep whole
// pixel metrics: the font height that the vector device sums from the rounded ascent, descent and gap is the
// line height by which a text's baseline is placed, else a large label stood a pixel high.
TEST(SvgText, TextMeasuresAsWideAsLibrsvgDrawsIt) {
  SvgWriter svg;
  const FontInst font = look();
  const char* const text = "Visitors (thousands)";
  for (const double size : {6.3763, 8.0, 10.639, 16.0, 45.9926}) {
    ASSERT_EQ(svg.slots.SetFont(svg.context, "Liberation Sans", size, &font), 0);
    double ascent = 0, descent = 0, gap = 0;
    svg.slots.getFontInfo(svg.context, size, &ascent, &descent, &gap);
    const auto rounded = [](double v) { return std::floor(v + 0.5); };
    // Unrounded metrics would fail here: 9.6, 2.3 and 0.5 sum to 12.4, but round to 10, 2 and 1,
    // which make 13.
    EXPECT_EQ(rounded(ascent) + rounded(descent) + rounded(gap), ascent + descent + gap) << size;
    double measured = 0;
    svg.slots.getTextSize(svg.context, text, size, &measured);
    const double black[] = {0, 0, 0, 1};
    const std::string document = svg.document(
        [&](SvgWriter& w) { w.slots.drawString(w.context, text, 20, 20, size, 0, nullptr, black); });
    const Image picture = renderedSvg(Bytes(document.begin(), document.end()));
    ASSERT_GT(picture.width, 0);
    // The bounds start crossed, so a picture without ink leaves right below left and stops at the
    // ASSERT after the loops.
    int left = picture.width, right = -1;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Any pixel a quarter dark or more.
        if ((picture.at(x, y) & 0xFF) < 192) left = std::min(left, x), right = std::max(right, x);
      }
    }
    ASSERT_GE(right, left) << size;
    // Both bounds are inked columns, hence the 1: ink from column 20 to 30 is 11 pixels wide.
    EXPECT_NEAR(measured, right - left + 1, 1.5) << size;
  }
}

TEST(SvgText, HostileTextsAndFacesInjectNothing) {
  SvgWriter svg;
  const FontInst font = look();
  // The face tries to end its attribute with either kind of quote, then adds a handler and an
  // element.
  const char face[] = "Evil' onload='x\"><script>alert(1)</script>";
  // After the quotes come two control characters, a lead byte without its continuation, a byte
  // that UTF-8 never uses, a surrogate and a noncharacter. The controls and the noncharacter
  // vanish, and the other five bytes become one U+FFFD each. The second of the two spaces left
  // side by side becomes a no-break space.
  const std::string label = std::string("a & b < c > \"q\" 'q' \x01 \x1F") + "\xC3" + "\xFF" +
                            "\xED\xA0\x80" + "\xEF\xBF\xBE" + " end";
  double measured = 0;
  const std::string text = svg.document([&](SvgWriter& w) {
    w.slots.SetFont(w.context, face, 12, &font);
    w.slots.drawString(w.context, label.c_str(), 0, 0, 12, 0, nullptr, nullptr);
    w.slots.drawString(w.context, "two\n\x02lines", 0, 0, 12, 30, nullptr, nullptr);
    w.slots.SetFont(w.context, nullptr, 12, &font);
    // An error in a cairo context is permanent, so a width above 0 here shows that the bad text
    // never reached cairo as it was.
    w.slots.getTextSize(w.context, "after", 12, &measured);
    w.slots.drawString(w.context, "after", 0, 0, 12, 0, nullptr, nullptr);
  });
  const SvgDocument document(text);
  ASSERT_TRUE(document.wellFormed()) << document.error() << "\n" << text;
  for (const SvgElement& element : document.elements()) {
    EXPECT_NE(element.name, "script");
    EXPECT_FALSE(element.has("onload")) << element.name;
  }
  const auto texts = document.texts();
  ASSERT_EQ(texts.size(), 3U);
  // The face comes back whole, so it was escaped, not shortened or replaced.
  EXPECT_EQ(texts[0]["font-family"], face);
  EXPECT_EQ(texts[0].text,
            "a & b < c > \"q\" 'q' \xC2\xA0\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end");
  EXPECT_EQ(texts[1].text, "two\nlines");
  EXPECT_EQ(texts[2]["font-family"], "Arial");
  EXPECT_GT(measured, 0);
}

TEST(SvgText, MalformedFacesAreArialAndRefusedTextStillMeasures) {
  SvgWriter svg;
  const FontInst font = look();
  // A face with an overlong form is dropped as a whole for Arial, while a malformed text is
  // repaired byte by byte.
  svg.slots.SetFont(svg.context, "Bad\xC0\xAF", 12, &font);
  double width = 0;
  // An overlong form, a surrogate and a noncharacter, which cairo would refuse for good.
  svg.slots.getTextSize(svg.context, "\xC0\xAF\xED\xA0\x80\xEF\xB7\x90", 12, &width);
  EXPECT_GT(width, 0);
  double after = 0;
  svg.slots.getTextSize(svg.context, "fine", 12, &after);
  EXPECT_GT(after, 0);
  const SvgElement text = onlyText(
      svg.document([&](SvgWriter& w) { w.slots.drawString(w.context, "x", 0, 0, 12, 0, nullptr, nullptr); }));
  EXPECT_EQ(text["font-family"], "Arial");
}

TEST(SvgText, LongFacesAreCutAtWholeCharacters) {
  SvgWriter svg;
  const FontInst font = look();
  // The 126 letters and the first two-byte character make 128 bytes, one too many. A cut at 127
  // would keep a lone lead byte, so the face ends at 126.
  std::string face(126, 'a');
  face += "\xC3\xA9\xC3\xA9";  // é twice: the first would end at byte 128
  svg.slots.SetFont(svg.context, face.c_str(), 12, &font);
  const SvgElement text = onlyText(
      svg.document([&](SvgWriter& w) { w.slots.drawString(w.context, "x", 0, 0, 12, 0, nullptr, nullptr); }));
  EXPECT_EQ(text["font-family"], std::string(126, 'a'));
}

TEST(SvgText, Utf16TextsAreConverted) {
  SvgWriter svg;
  const FontInst font = look();
  const uint16_t face[] = {'S', 'a', 'n', 's', 0};
  // The surrogate is followed by a plain letter, so it has no partner; the b must still come
  // through after it.
  const uint16_t label[] = {'A', 0x00E9, 0xD800, 'b', 0};
  svg.reopen();
  // The document is opened by hand to pass encoding 3, under which the face and the label are both
  // read as 16-bit units, so the font is set only after this call.
  ASSERT_EQ(svg.slots.openDocument(svg.context, KX_OUTPUT_SVG, &svg.stream, 640, 480, 3), 0);
  svg.slots.SetFont(svg.context, face, 12, &font);
  svg.slots.drawString(svg.context, label, 0, 0, 12, 0, nullptr, nullptr);
  ASSERT_EQ(svg.close(), 0);
  const SvgElement text = onlyText(svg.written());
  EXPECT_EQ(text["font-family"], "Sans");
  // The lone surrogate became three bytes, each malformed.
  EXPECT_EQ(text.text,
            "A\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
            "b");
}

}  // namespace
}  // namespace kx::test
