// The notes that a host sets in balloons and framed boxes over a line chart, drawn as a host draws them on
// the bitmap, cairo and SVG devices at three sizes: each line holds whole words, every device sets the same
// lines, and the text's ink keeps within its shape, clear of the shape's outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

class ShapeTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{320, 240}, {800, 600}, {1600, 1200}};

struct Kind {
  const char* name;
  uint16_t code;        // the attribute that turns a text box into the shape
  uint16_t textObject;  // the object its text is drawn as
};
constexpr Kind kKinds[] = {
    {"balloon", KX_ATTR_ANNOTATION_AS_BALLOON, KX_OBJ_ANNOTATION_BALLOON_TEXT},
    {"double box", KX_ATTR_ANNOTATION_AS_DOUBLE_BOX, KX_OBJ_ANNOTATION_BOX_TEXT},
    {"3D box", KX_ATTR_ANNOTATION_AS_3D_BOX, KX_OBJ_ANNOTATION_BOX_TEXT},
};

constexpr RGB16 kPaper = {0xF4F4, 0xE8E8, 0x9C9C}, kInk = {0x2020, 0x2020, 0x8080};
constexpr Argb kPaperPixel = argb(0xF4, 0xE8, 0x9C);

// A host's monthly sales of two plants, about a billion with cents, laid out for the picture's size.
GraphPtr salesChart(Size size) {
  GraphPtr graph = AllocGraphPtr();
  const GraphDataInfo info{.nPages = 1, .groupCount = 12, .seriesCount = 2, .sendFlag = 1};
  SetGraphDataInfo(graph, &info);
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int16_t g = 0; g < 12; ++g) {
    SetGraphGroupsLabel(graph, g, months[g]);
    for (int16_t s = 0; s < 2; ++s) SetGraphRowColData(graph, s, g, 1.1e9 * (s + 1) - 3.7e7 * g + 0.55);
  }
  SetGraphSeriesLabel(graph, 0, "Plant A");
  SetGraphSeriesLabel(graph, 1, "Plant B");
  SetGraphTitle(graph, "Monthly sales (EUR)");
  CreateRisers(graph, 2);
  ChangeGraphType(graph, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  return graph;
}

// The chart with one note of the kind over its upper left, in a font `textHeight` units high (900 are ten
// points at 640 by 480), or 0 for a new annotation's font.
struct Drawing {
  GraphPtr graph;
  uint16_t id;
};
constexpr Rect kNoteBox = {-12000, 12000, -1000, 3000};
Drawing withNote(Size size, const Kind& kind, const char* text, int16_t textHeight,
                 const Rect& box = kNoteBox) {
  const GraphPtr graph = salesChart(size);
  anode* note = NewTextAnode(graph, &box, text);
  EXPECT_NE(note, nullptr);
  const uint16_t id = AnodeHdl2ID(note), on = 1;
  const auto set = [&](uint16_t code, const void* value) {
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, int16_t(id), KX_ALL, code,
                           const_cast<void*>(value)),
              1);
  };
  set(kind.code, &on);
  set(KX_ATTR_AREA_COLOR, &kPaper);
  set(KX_ATTR_FONT_COLOR, &kInk);
  if (textHeight != 0) set(KX_ATTR_FONT_SIZE, &textHeight);
  return {graph, id};
}

// The box that the shape's fill gives its text, in pixels: from the fill's top left pixel along its row two
// pixels down, and down its column two pixels in, clear of the smoothed corner (a balloon's tail, a 3D box's
// side and a double box's outer frame stand beyond it in other colours).
struct PixelBox {
  int left = 0, top = 0, right = -1, bottom = -1;
};
std::optional<PixelBox> fillBox(const Image& picture) {
  const auto paper = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.at(x, y) == kPaperPixel;
  };
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      if (!paper(x, y)) continue;
      PixelBox box{x, y, x, y};
      while (paper(box.right + 1, y + 2)) ++box.right;
      while (paper(x + 2, box.bottom + 1)) ++box.bottom;
      return box;
    }
  return std::nullopt;
}

// One line of a text's ink: the rows it covers and its leftmost and rightmost inked pixels.
struct InkLine {
  int top, bottom, left, right;
};

// The ink that the text adds to the picture within the box and beyond it: rows of ink that touch one another
// make one line; `astray` counts the inked pixels on the fill's outermost pixels or outside it.
struct TextInk {
  std::vector<InkLine> lines;
  int astray = 0;
};
TextInk inkOf(const Image& bare, const Image& noted, const PixelBox& fill) {
  TextInk ink;
  std::optional<InkLine> line;
  for (int y = 0; y < noted.height; ++y) {
    std::optional<InkLine> row;
    for (int x = 0; x < noted.width; ++x) {
      if (channelChange(bare.at(x, y), noted.at(x, y)) < 85) continue;
      if (x <= fill.left || x >= fill.right || y <= fill.top || y >= fill.bottom) ++ink.astray;
      if (!row) row = InkLine{y, y, x, x};
      row->left = std::min(row->left, x), row->right = std::max(row->right, x);
    }
    if (row && line) {
      line->bottom = y, line->left = std::min(line->left, row->left),
      line->right = std::max(line->right, row->right);
    } else if (row) {
      line = row;
    } else if (line) {
      ink.lines.push_back(*line);
      line.reset();
    }
  }
  if (line) ink.lines.push_back(*line);
  // A band far lower than the tallest is a part of a line that a faint row cut off, the tail of a "g" or a
  // ";" below its line or a dot above it: it joins that line.
  int tallest = 0;
  for (const InkLine& l : ink.lines) tallest = std::max(tallest, l.bottom - l.top + 1);
  for (size_t i = 0; i < ink.lines.size() && ink.lines.size() > 1;) {
    if (5 * (ink.lines[i].bottom - ink.lines[i].top + 1) >= 2 * tallest) {
      ++i;
      continue;
    }
    InkLine& into = ink.lines[i == 0 ? 1 : i - 1];
    into = {std::min(into.top, ink.lines[i].top), std::max(into.bottom, ink.lines[i].bottom),
            std::min(into.left, ink.lines[i].left), std::max(into.right, ink.lines[i].right)};
    ink.lines.erase(ink.lines.begin() + std::ptrdiff_t(i));
  }
  return ink;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The lines of the note's text in the SVG, without the blanks round them.
std::vector<std::string> svgLines(const Bytes& file, const Kind& kind, uint16_t id) {
  const SvgDocument svg(std::string(file.begin(), file.end()));
  EXPECT_TRUE(svg.wellFormed()) << svg.error();
  std::vector<std::string> lines;
  for (const SvgElement& text : svg.texts({.object = kind.textObject, .series = id})) {
    std::string line = text.text;
    for (const char* blank : {"\xC2\xA0", " "})
      for (size_t at; (at = line.find(blank)) == 0 ||
                      (at != std::string::npos && at + std::strlen(blank) == line.size());)
        line.erase(at, std::strlen(blank));
    lines.push_back(line);
  }
  return lines;
}

// Whether the lines read as the note's words, each whole on one line: the note itself, or its first words
// with "..." after the last.
bool wholeWords(const std::vector<std::string>& lines, const std::string& note) {
  std::vector<std::string> shown;
  for (const std::string& line : lines)
    for (const std::string& word : wordsOf(line)) shown.push_back(word);
  const std::vector<std::string> words = wordsOf(note);
  if (shown == words) return true;
  if (shown.empty() || !shown.back().ends_with("...")) return false;
  // The mark stands apart after a number, which it would read as part of.
  if (shown.back() == "...")
    shown.pop_back();
  else
    shown.back().resize(shown.back().size() - 3);
  if (shown.size() > words.size()) return false;
  return std::equal(shown.begin(), shown.end(), words.begin());
}

// Whether the lines are one line of "#" marks alone, which a number with no room in its shape shows.
bool marksOnly(const std::vector<std::string>& lines) {
  return lines.size() == 1 && !lines[0].empty() && lines[0].find_first_not_of('#') == std::string::npos;
}

// Asks of every device that the note's ink, found against the shape drawn without it, stands on `lines`
// lines within the shape's fill, none of them fewer than `leastRows` rows of ink high.
void expectLinesWithinTheFill(const Drawing& bare, const Drawing& noted, Size size, size_t lines,
                              int leastRows, const std::string& drawing) {
  for (const PictureDevice device : kPictureDevices) {
    const std::string on = drawing + " on " + nameOf(device);
    const Image before = devicePicture(bare.graph, device, size.width, size.height);
    const std::optional<PixelBox> fill = fillBox(before);
    ASSERT_TRUE(fill.has_value()) << on;
    const TextInk ink = inkOf(before, devicePicture(noted.graph, device, size.width, size.height), *fill);
    EXPECT_EQ(ink.lines.size(), lines) << on;
    EXPECT_EQ(ink.astray, 0) << on << ": ink on or beyond the fill from (" << fill->left << ", " << fill->top
                             << ") to (" << fill->right << ", " << fill->bottom << ")";
    for (const InkLine& line : ink.lines) EXPECT_GE(line.bottom - line.top + 1, leastRows) << on;
  }
}

// Draws the note in the shape, and the shape without it, and asks that the SVG's lines, where it sets any,
// read as whole words of the note and that every device sets them within the fill (expectLinesWithinTheFill);
// answers the SVG's lines.
std::vector<std::string> expectWholeWordsWithinTheFill(Size size, const Kind& kind, const char* note,
                                                       int16_t textHeight, const Rect& box, int leastRows,
                                                       const std::string& drawing) {
  const Drawing noted = withNote(size, kind, note, textHeight, box);
  const Drawing bare = withNote(size, kind, "", textHeight, box);
  const std::vector<std::string> lines =
      svgLines(deviceFile(noted.graph, PictureDevice::svg, size.width, size.height), kind, noted.id);
  if (!lines.empty()) {
    EXPECT_TRUE(wholeWords(lines, note)) << drawing << ": " << ::testing::PrintToString(lines);
  }
  expectLinesWithinTheFill(bare, noted, size, lines.size(), leastRows, drawing);
  FreeGraphPtr(bare.graph);
  FreeGraphPtr(noted.graph);
  return lines;
}

struct Note {
  const char* text;
  int16_t textHeight;
  bool wordsFit;    // whether each of its words fits a line of every shape at 800 by 600 and more
  bool everyShape;  // or in a balloon only
};
constexpr Note kNotes[] = {
    {"Sales fell after the recall of June 2023; the plant reopened in August", 900, true, true},
    {"Sales fell after the recall of June 2023; the plant reopened in August", 1500, true, false},
    {"1,137,000,000.55 EUR", 900, true, false},
    {"1,137,000,000.55 EUR", 1500, true, false},
    {"North up 4%\nCentre flat\nSouth down 2%\nWest up 9%\nEast opened in May", 900, true, true},
    {"Werkstattverbesserungsvorschlaege accepted", 900, false, true},
};

// Every shape's text on every device: its lines stand whole words on lines of their own (but for a word
// longer than a line), the same lines on every device, and no ink touches the outline or leaves the shape.
// At 800 and 1600 a balloon's note read "reopened i / n August" and "June 2 / 023", and at 320
// "1,137,000,000.55" stood on both sides of its balloon.
TEST_F(ShapeTexts, BreakAtWholeWordsAlikeOnEveryDeviceWithinTheirShapes) {
  // Each shape without its text, which its font does not change, by kind, size and device.
  std::map<std::tuple<const Kind*, int, PictureDevice>, Image> shapes;
  for (const Kind& kind : kKinds)
    for (const Note& note : kNotes)
      for (const Size size : kSizes) {
        if (!note.everyShape && kind.code != KX_ATTR_ANNOTATION_AS_BALLOON) continue;
        const std::string drawing = std::string(kind.name) + " \"" + note.text + "\" in " +
                                    std::to_string(note.textHeight) + " at " + std::to_string(size.width);
        const Drawing noted = withNote(size, kind, note.text, note.textHeight);
        const std::vector<std::string> lines =
            svgLines(deviceFile(noted.graph, PictureDevice::svg, size.width, size.height), kind, noted.id);
        if (!lines.empty()) {
          EXPECT_TRUE(wholeWords(lines, note.text) || !note.wordsFit || marksOnly(lines))
              << drawing << ": " << ::testing::PrintToString(lines);
        }
        if (size.width >= 800) {
          EXPECT_FALSE(lines.empty()) << drawing;
        }
        std::optional<std::vector<InkLine>> svgInk;
        for (const PictureDevice device : {PictureDevice::svg, PictureDevice::bitmap, PictureDevice::cairo}) {
          const std::string on = drawing + " on " + nameOf(device);
          Image& before = shapes[{&kind, size.width, device}];
          if (before.pixels.empty()) {
            const Drawing bare = withNote(size, kind, "", note.textHeight);
            before = devicePicture(bare.graph, device, size.width, size.height);
            FreeGraphPtr(bare.graph);
          }
          const Image after = devicePicture(noted.graph, device, size.width, size.height);
          const std::optional<PixelBox> fill = fillBox(before);
          ASSERT_TRUE(fill.has_value()) << on;
          const TextInk ink = inkOf(before, after, *fill);
          EXPECT_EQ(ink.astray, 0) << on << ": ink on or beyond the fill from (" << fill->left << ", "
                                   << fill->top << ") to (" << fill->right << ", " << fill->bottom << ")";
          EXPECT_EQ(ink.lines.size(), lines.size()) << on;
          if (!svgInk) {
            svgInk = ink.lines;
            continue;
          }
          // Each line as long beside the longest as the SVG's, within what the devices' letters differ by
          // (the bitmap device sets its letters a tenth smaller at 320), where a word moved to another line
          // changes two lines by a fifth of the longest or more.
          const auto longest = [](const std::vector<InkLine>& all) {
            int most = 1;
            for (const InkLine& l : all) most = std::max(most, l.right - l.left);
            return double(most);
          };
          for (size_t i = 0; i < std::min(ink.lines.size(), svgInk->size()); ++i) {
            const double share = (ink.lines[i].right - ink.lines[i].left) / longest(ink.lines);
            const double svgShare = ((*svgInk)[i].right - (*svgInk)[i].left) / longest(*svgInk);
            EXPECT_NEAR(share, svgShare, 0.08) << on << ": line " << i;
          }
        }
        FreeGraphPtr(noted.graph);
      }
}

// A note that starts with a number too long for its balloon, which is never cut, shows "#" marks where the
// number stands, as a table cell does, on every device, within the balloon, where the balloon stood empty at
// 320 by 240 and hid that anything was there; at 800 by 600 the number fits and shows whole.
TEST_F(ShapeTexts, ANumberWithNoRoomShowsMarks) {
  const Kind& balloon = kKinds[0];
  const char* note = "1,137,000,000.55 EUR";
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    // A balloon 36 pixels wide at 320 by 240, 90 at 800 by 600, within its margins.
    const Rect narrow = {-12000, 12000, -6000, 3000};
    const Drawing noted = withNote(size, balloon, note, 900, narrow);
    const Drawing bare = withNote(size, balloon, "", 900, narrow);
    const std::vector<std::string> lines =
        svgLines(deviceFile(noted.graph, PictureDevice::svg, size.width, size.height), balloon, noted.id);
    const std::string at = std::to_string(size.width) + ": " + ::testing::PrintToString(lines);
    if (size.width == 320) {
      EXPECT_TRUE(marksOnly(lines)) << at;
      // As many marks as stand in the balloon: more than a few, fewer than the note has characters.
      EXPECT_GE(lines.empty() ? 0 : lines[0].size(), 3u) << at;
      EXPECT_LT(lines.empty() ? 0 : lines[0].size(), std::strlen(note)) << at;
    } else {
      EXPECT_TRUE(wholeWords(lines, note)) << at;
    }
    for (const PictureDevice device : kPictureDevices) {
      const Image before = devicePicture(bare.graph, device, size.width, size.height);
      const std::optional<PixelBox> fill = fillBox(before);
      ASSERT_TRUE(fill.has_value()) << at;
      const TextInk ink = inkOf(before, devicePicture(noted.graph, device, size.width, size.height), *fill);
      // The marks' bars at 6 points may read as two bands of ink; any ink at all shows them.
      EXPECT_FALSE(ink.lines.empty()) << at << " on " << nameOf(device);
      EXPECT_EQ(ink.astray, 0) << at << " on " << nameOf(device);
    }
    FreeGraphPtr(noted.graph);
    FreeGraphPtr(bare.graph);
  }
}

// A text box keeps its text within its width on every device: a word longer than a line of the box is broken
// where it reaches the line's end, where it ran on past both sides of the box and off the picture at 800 by
// 600; the box that the drawing gives the annotation holds the text's ink. The box's pixels are those of its
// virtual rectangle, the picture spanning -16,383 to 16,383 each way.
TEST_F(ShapeTexts, TextBoxesKeepLongWordsWithinTheirWidth) {
  const char* notes[] = {"Werkstattverbesserungsvorschlaege accepted",
                         "Sales fell after the recall of June 2023; the plant reopened in August"};
  for (const char* note : notes)
    for (const Size size : kSizes)
      for (const PictureDevice device : kPictureDevices) {
        const std::string on =
            std::string("\"") + note + "\" at " + std::to_string(size.width) + " on " + nameOf(device);
        Image pictures[2];
        Rect drawn{};
        for (const bool noted : {false, true}) {
          const GraphPtr graph = salesChart(size);
          const Rect box = {-15000, 14000, -8000, 4000};
          anode* textBox = NewTextAnode(graph, &box, noted ? note : "");
          ASSERT_NE(textBox, nullptr);
          const uint16_t id = AnodeHdl2ID(textBox);
          const int16_t textHeight = 1200;
          SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, int16_t(id), KX_ALL,
                       KX_ATTR_FONT_SIZE, const_cast<int16_t*>(&textHeight));
          SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, int16_t(id), KX_ALL,
                       KX_ATTR_FONT_COLOR, const_cast<RGB16*>(&kInk));
          pictures[noted] = devicePicture(graph, device, size.width, size.height);
          EXPECT_EQ(GetRectAnodeInfo(graph, id, &drawn), E00_OK) << on;
          FreeGraphPtr(graph);
        }
        const auto pixelX = [&](int32_t x) { return (x + 16383) * size.width / 32767.0; };
        const auto pixelY = [&](int32_t y) { return (16383 - y) * size.height / 32767.0; };
        const PixelBox inside{int(std::floor(pixelX(drawn.left))) - 1, int(std::floor(pixelY(drawn.top))) - 1,
                              int(std::ceil(pixelX(drawn.right))) + 1,
                              int(std::ceil(pixelY(drawn.bottom))) + 1};
        const TextInk ink = inkOf(pictures[0], pictures[1], inside);
        EXPECT_GE(ink.lines.size(), 2u) << on;
        EXPECT_EQ(ink.astray, 0) << on << ": ink beyond (" << inside.left << ", " << inside.top << ") to ("
                                 << inside.right << ", " << inside.bottom << ")";
      }
}

// A short note in a small shape, 84 by 42 pixels at every size, too long for it in a new annotation's font,
// shrinks until it fits, whole, on every device, and no further than 6 points: its least size was judged by
// the point size its font carries, 13 points for 2000 units where they stand 22 points high at 640 by 480, so
// that the balloon read "Note..." at 640 by 480 and was empty at 800 by 600 and 1600 by 1200, and the boxes
// too at the larger sizes, where 7 points hold the note.
TEST_F(ShapeTexts, ShortNotesShrinkToFitSmallShapes) {
  const std::string note = "Note two";
  for (const Kind& kind : kKinds)
    for (const Size size : {Size{320, 240}, Size{640, 480}, Size{800, 600}, Size{1600, 1200}}) {
      const std::string drawing = std::string(kind.name) + " at " + std::to_string(size.width);
      const int16_t wide = int16_t(84 * 32767 / size.width), high = int16_t(42 * 32767 / size.height);
      const Rect small = {-12000, 12000, -12000 + wide, 12000 - high};
      const Drawing noted = withNote(size, kind, note.c_str(), 0, small);
      const Drawing bare = withNote(size, kind, "", 0, small);
      const Bytes svg = deviceFile(noted.graph, PictureDevice::svg, size.width, size.height);
      const std::vector<std::string> lines = svgLines(svg, kind, noted.id);
      std::vector<std::string> words;
      for (const std::string& line : lines)
        for (const std::string& word : wordsOf(line)) words.push_back(word);
      EXPECT_EQ(words, wordsOf(note)) << drawing << ": " << ::testing::PrintToString(lines);
      // No smaller than 6 points: the capital N stands at least 5.5 pixels high (0.69 of its 8 pixels).
      expectLinesWithinTheFill(bare, noted, size, lines.size(), 6, drawing);
      FreeGraphPtr(bare.graph);
      FreeGraphPtr(noted.graph);
    }
}

// A balloon whose body holds a line of 6 points shows its note, shrunk and cut after its last whole word, on
// every device at every size: a body of 56 by 15 pixels at 320 by 240 (a balloon of 86 by 23), 14 within its
// margins, with a note of two lines in 10 points stood empty, since the blank that a device leaves above a
// paragraph's first line was counted as room the text needed, and a line of 6 points, 9 pixels of ink, was
// judged too high for it. A body whose room within its margins is lower than a line of 6 points shows no
// text.
TEST_F(ShapeTexts, ABalloonThatHoldsALineOfSixPointsShowsIt) {
  const Kind& balloon = kKinds[0];
  const char* note = "Beta Pictoris b:\nimaged, 20-year orbit";
  struct Row {
    Size size;
    int room;  // pixels of the body's height within its margins
    bool shows;
  };
  const Row rows[] = {{{320, 240}, 14, true},   {{480, 360}, 14, true},  {{800, 600}, 14, true},
                      {{1600, 1200}, 14, true}, {{320, 240}, 10, false}, {{1600, 1200}, 10, false}};
  for (const Row& row : rows) {
    const Size size = row.size;
    const std::string at = std::to_string(size.width) + " with a room " + std::to_string(row.room) + " high";
    // The body is the upper left 65 percent of the balloon's rectangle each way.
    const auto across = [&](double pixels) {
      return int16_t(std::lround(pixels / 0.65 * 32767 / size.width));
    };
    const auto down = [&](double pixels) {
      return int16_t(std::lround(pixels / 0.65 * 32767 / size.height));
    };
    // A balloon's margins are 60 units on each side.
    const double bodyHigh = row.room + 120.0 * size.height / 32767;
    const Rect box = {-12000, 12000, int16_t(-12000 + across(56)), int16_t(12000 - down(bodyHigh))};
    const int16_t tenPoints = int16_t(std::lround(40.0 / 3 * 32767 / size.height));
    // No smaller than 6 points: the capital B stands 5.7 pixels high (0.72 of its 8 pixels), of which the
    // faint edges of a smoothed letter may leave 5 rows of ink.
    const std::vector<std::string> lines =
        expectWholeWordsWithinTheFill(size, balloon, note, tenPoints, box, 5, at);
    EXPECT_EQ(!lines.empty(), row.shows) << at << ": " << ::testing::PrintToString(lines);
  }
}

// A note whose paragraph stands taller than its balloon's body by the blank that a device leaves above its
// first line keeps its letters within the body on every device: in a new annotation's font at 1600 by 1200,
// "Quay flooded, gauge lost" shrinks to three lines whose letters need the body's height and no more, and set
// from the body's top with that blank above them, the descent of "gauge lost" ran 3 to 5 pixels past the
// body's fill onto its outline.
TEST_F(ShapeTexts, ANoteTallerByTheBlankAboveItsFirstLineKeepsItsLettersInItsBalloon) {
  const Kind& balloon = kKinds[0];
  const char* note = "Quay flooded,\ngauge lost";
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const std::string at = "at " + std::to_string(size.width);
    EXPECT_FALSE(expectWholeWordsWithinTheFill(size, balloon, note, 0, kNoteBox, 5, at).empty()) << at;
  }
}

// A balloon of one, three or five names of 30 characters, ten points high, holds its lines on every device
// at every size, a page of another shape than 4 by 3 among them, in a balloon that grows with the page and in
// one of 230 by 84 pixels on every page, as the guide's notes stand: each line's ink stands within the body,
// every device sets as many lines as the SVG, and the lines read as the names, whole or cut after their last
// word that fits with "...", never a line left out unsaid.
TEST_F(ShapeTexts, ABalloonOfNamesHoldsItsLinesAtEverySize) {
  const Kind& balloon = kKinds[0];
  const char* notes[] = {"Nordhafen harbour east quay 12",
                         "Nordhafen harbour east quay 12\nAltmarkt tram depot platform 3\n"
                         "Lindenau bridge, north pier 7a",
                         "Nordhafen harbour east quay 12\nAltmarkt tram depot platform 3\n"
                         "Lindenau bridge, north pier 7a\nKoppelweg primary school, hall\n"
                         "Weidenstrasse pumping works 4b"};
  const Size sizes[] = {{320, 240}, {480, 360}, {640, 480}, {800, 600}, {1600, 1200}, {800, 300}};
  for (const bool pixelSized : {false, true})
    for (const char* note : notes)
      for (const Size size : sizes) {
        const auto across = [&](int pixels) { return int16_t(pixels * 32767 / size.width); };
        const auto down = [&](int pixels) { return int16_t(pixels * 32767 / size.height); };
        const Rect box =
            pixelSized ? Rect{-8000, 9000, int16_t(-8000 + across(230)), int16_t(9000 - down(84))} : kNoteBox;
        const int16_t tenPoints = int16_t(std::lround(40.0 / 3 * 32767 / size.height));
        const std::string at = std::string(pixelSized ? "230 by 84 pixels" : "a page's share") + ", " +
                               std::to_string(std::ranges::count(std::string(note), '\n') + 1) +
                               " names at " + std::to_string(size.width) + " by " +
                               std::to_string(size.height);
        const std::vector<std::string> lines =
            expectWholeWordsWithinTheFill(size, balloon, note, tenPoints, box, 5, at);
        EXPECT_FALSE(lines.empty()) << at;
      }
}

// A list keeps each entry on its own line within its frame on every device: an entry of one word longer than
// its line is cut with "...", where it broke over four lines onto the entries below it.
TEST_F(ShapeTexts, ListEntriesKeepToTheirLines) {
  const Kind list{"bullet list", KX_ATTR_ANNOTATION_AS_BULLET_LIST, KX_OBJ_ANNOTATION_BULLET_TEXT};
  for (const Size size : kSizes)
    for (const PictureDevice device : kPictureDevices) {
      const std::string on = std::to_string(size.width) + " on " + nameOf(device);
      // The same three bullets with and without their texts.
      const Drawing bare = withNote(size, list, "//", 1200);
      const Drawing noted = withNote(size, list, "Werkstattverbesserungsvorschlaege/up 4%/flat", 1200);
      const Image before = devicePicture(bare.graph, device, size.width, size.height);
      // The frame is a plain rectangle, its fill all the paper of the picture, the bullets within it.
      PixelBox fill{before.width, before.height, -1, -1};
      for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x)
          if (before.at(x, y) == kPaperPixel)
            fill = {std::min(fill.left, x), std::min(fill.top, y), std::max(fill.right, x),
                    std::max(fill.bottom, y)};
      ASSERT_LT(fill.left, fill.right) << on;
      const TextInk ink = inkOf(before, devicePicture(noted.graph, device, size.width, size.height), fill);
      EXPECT_EQ(ink.lines.size(), 3u) << on;
      EXPECT_EQ(ink.astray, 0) << on;
      if (device == PictureDevice::svg) {
        const std::vector<std::string> lines =
            svgLines(deviceFile(noted.graph, device, size.width, size.height), list, noted.id);
        // Each entry one text of one line: lines broken from an entry stood over the entries below it.
        EXPECT_EQ(lines.size(), 3u) << on << ": " << ::testing::PrintToString(lines);
        if (lines.size() == 3) {
          EXPECT_TRUE(lines[0].starts_with("Werkstatt") && lines[0].ends_with("..."))
              << on << ": " << lines[0];
          EXPECT_EQ(lines[2], "flat") << on;
        }
      }
      FreeGraphPtr(bare.graph);
      FreeGraphPtr(noted.graph);
    }
}

}  // namespace
}  // namespace kx::test
