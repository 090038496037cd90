// Hatches, gradients and pictures: the definitions that fills refer to.
#include <gtest/gtest.h>

#include <png.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "draw/vector/svg/svg_fixture.h"
#include "draw/vector/svg/svg_paint.h"
#include "graph/graph.h"
#include "graph/graph_settings.h"
#include "kxsdk/graph.h"
#include "kxsdk/results.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

// Red ink on a blue background, so the tests can tell by colour which of the two an element
// paints.
VectorFill hatch(int16_t motif, bool noBackground) {
  VectorFill fill{};
  fill.kind = KX_VECTOR_FILL_HATCH;
  fill.payload.hatch = {rgba(1, 0, 0), rgba(0, 0, 1), motif, noBackground};
  fill.opacity = 1.0;
  return fill;
}

// Runs from red to blue; direction and band are what the tests vary.
VectorFill preset(int16_t direction, int16_t band) {
  VectorFill fill{};
  fill.kind = KX_VECTOR_FILL_PRESET_GRADIENT;
  fill.payload.preset = {{65535, 0, 0}, {0, 0, 65535}, {0, 0}, band, direction, 0};
  fill.opacity = 1.0;
  return fill;
}

// Fills all the stops whatever stopCount says, so a count that is too large or negative can be
// tried on known data. Stop i has red i * 6000 and position i * 1111, which makes 54000 and 9999
// for stop 9.
VectorFill record(int32_t kind, int32_t units, int16_t stopCount) {
  VectorFill fill{};
  fill.kind = KX_VECTOR_FILL_STOP_GRADIENT;
  GradientRecord& gradient = fill.payload.gradient;
  gradient.kind = kind;
  gradient.units = units;
  gradient.stopCount = stopCount;
  for (int i = 0; i < KX_GRADIENT_MAX_STOPS; ++i) {
    gradient.stops[i] = {{static_cast<uint16_t>(i * 6000), 0, 0}, 255, static_cast<int16_t>(i * 1111)};
  }
  fill.opacity = 1.0;
  return fill;
}

VectorFill picture(const std::string& name, int16_t placement) {
  VectorFill fill{};
  fill.kind = KX_VECTOR_FILL_PICTURE;
  fill.payload.picture.placement = placement;
  // Copies at most one byte less than the field holds, so a longer name is cut and the last byte
  // stays as it was initialised.
  std::strncpy(fill.payload.picture.name, name.c_str(), sizeof fill.payload.picture.name - 1);
  fill.opacity = 1.0;
  return fill;
}

// The document of one rectangle for each fill.
std::string filled(SvgWriter& svg, const std::vector<VectorFill>& fills) {
  // The rectangles are drawn in the order of the fills, so shapes()[i] in a test belongs to
  // fills[i].
  return svg.document([&](SvgWriter& w) {
    for (size_t i = 0; i < fills.size(); ++i) w.rectangle(0, 0, 10, 10, nullptr, &fills[i], 1, 0, int16_t(i));
  });
}

// The result points into the document, which must outlive it; null means that no element has the
// id.
const SvgElement* elementWithId(const SvgDocument& document, const std::string& id) {
  for (const SvgElement& element : document.elements()) {
    if (element["id"] == id) return &element;
  }
  return nullptr;
}

// The children of the definition `id`, in order, up to its end.
std::vector<SvgElement> stopsOf(const SvgDocument& document, const std::string& id) {
  std::vector<SvgElement> stops;
  // The elements come as one flat list. A stop carries no id of its own, so it counts towards the
  // last element before it that had one.
  bool inside = false;
  for (const SvgElement& element : document.elements()) {
    if (element.has("id")) inside = element["id"] == id;
    if (inside && element.name == "stop") stops.push_back(element);
  }
  return stops;
}

TEST(SvgDefinitions, IdsAreNumberedInTheOrderWrittenAndDefinedBeforeUse) {
  SvgWriter svg;
  VectorFill ellipse = record(KX_GRADIENT_RADIAL, KX_GRADIENT_BOX_FRACTIONS, 2);
  ellipse.payload.gradient.geometry.radial = {{0.5, 0.5}, {0.5, 0.5}, 0.5, 0.25};
  const std::string text = filled(svg, {preset(4, 1), hatch(7, false), ellipse});
  const SvgDocument document(text);
  ASSERT_TRUE(document.wellFormed()) << document.error();
  const auto shapes = document.shapes();
  ASSERT_EQ(shapes.size(), 3U);
  // One counter serves all kinds of definition: the number goes up by one from shape to shape
  // while the prefix follows the kind.
  EXPECT_EQ(shapes[0]["fill"], "url(#lingrad_0)");
  EXPECT_EQ(shapes[1]["fill"], "url(#pattern_1)");
  EXPECT_EQ(shapes[2]["fill"], "url(#ov_2)");
  EXPECT_TRUE(document.unresolvedReferences().empty());
  // The counter runs on into the next document of the same context.
  EXPECT_EQ(SvgDocument(filled(svg, {hatch(1, false)})).shapes()[0]["fill"], "url(#pattern_3)");
}

// The cells that a hatch tile's path of unit squares, "M x y h n v 1 h -n z" each, covers: row by row from
// the top, the leftmost cell in the high bit.
std::array<uint8_t, 8> cellsOf(const std::string& path) {
  std::array<uint8_t, 8> rows{};
  std::istringstream in(path);
  std::string move, h, v, back, close;
  int x = 0, y = 0, run = 0, one = 0, minus = 0;
  // Each round takes the ten tokens of one run; the loop ends at the first token that is missing
  // or is not the number expected.
  while (in >> move >> x >> y >> h >> run >> v >> one >> back >> minus >> close) {
    EXPECT_EQ(move + h + v + back + close, "Mhvhz");
    EXPECT_EQ(one, 1);
    EXPECT_EQ(minus, -run);
    // For example "M 2 3 h 4 v 1 h -4 z" sets cells 2 to 5 of row 3, which are 0x20, 0x10, 0x08
    // and 0x04, together 0x3C. A row outside 0 to 7 makes at() throw.
    for (int cell = x; cell < x + run; ++cell) rows.at(y) |= uint8_t(0x80 >> cell);
  }
  // Tells a path read to its end from one where a token that is no number stopped the loop early.
  EXPECT_TRUE(in.eof()) << path;
  return rows;
}

TEST(SvgDefinitions, HatchesDrawTheCellsOfTheirPatternOverAnOptionalBackground) {
  SvgWriter svg;
  const SvgDocument document(
      filled(svg, {hatch(7, false), hatch(2, true), hatch(11, false), hatch(61, true)}));
  ASSERT_TRUE(document.wellFormed()) << document.error();
  const SvgElement* first = elementWithId(document, "pattern_0");
  // An assertion, since the lines below read through the pointer.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ((*first)["patternUnits"], "userSpaceOnUse");
  EXPECT_EQ((*first)["width"], "8");
  EXPECT_FALSE(first->has("x"));  // the tiles repeat from the image's corner
  std::vector<std::array<uint8_t, 8>> cells;
  std::vector<std::string> backgrounds, inks;
  for (const SvgElement& element : document.elements()) {
    if (element.name == "path") {
      cells.push_back(cellsOf(element["d"]));
      inks.push_back(element["fill"]);
    }
    // The filled shapes are 10 wide, so a width of 8 picks out the background of a tile.
    if (element.name == "rect" && element.has("fill") && element["width"] == "8")
      backgrounds.push_back(element["fill"]);
  }
  // Patterns 7, 2 and 11 of the table; a number past 60 draws pattern 1.
  const std::vector<std::array<uint8_t, 8>> expected = {
      {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
      {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
      {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF},
      {0xFF, 0, 0, 0, 0, 0, 0, 0},
  };
  EXPECT_EQ(cells, expected);
  // All four hatches share one foreground, with or without a background.
  EXPECT_EQ(inks, std::vector<std::string>(4, "#ff0000"));
  // Only those with a background have one, in the background colour.
  EXPECT_EQ(backgrounds, (std::vector<std::string>{"#0000ff", "#0000ff"}));
}

// The ends are fractions of the shape's box with y growing downwards: direction 4 runs from left
// to right, 2 from bottom to top and 7 from top to bottom. Bands 3 and 4 have the same four stops
// and differ in spreadMethod alone.
TEST(SvgDefinitions, TwoColourGradientsRunInTheirDirection) {
  struct Case {
    int16_t direction, band;
    std::vector<std::string> ends;  // x1, y1, x2, y2
    std::vector<std::string> offsets;
    std::string spread;
  };
  const Case cases[] = {
      {4, 1, {"0.0000", "1.0000", "1.0000", "1.0000"}, {"6%", "94%"}, ""},
      {2, 1, {"1.0000", "1.0000", "1.0000", "0.0000"}, {"6%", "94%"}, ""},
      {7, 3, {"0.0000", "0.0000", "0.0000", "1.0000"}, {"6%", "48%", "52%", "94%"}, ""},
      {7, 4, {"0.0000", "0.0000", "0.0000", "1.0000"}, {"6%", "48%", "52%", "94%"}, "repeat"},
  };
  for (const Case& c : cases) {
    // A new writer for each case starts the numbering at 0 again, which is why the id can be
    // written out as lingrad_0.
    SvgWriter svg;
    const SvgDocument document(filled(svg, {preset(c.direction, c.band)}));
    const SvgElement* gradient = elementWithId(document, "lingrad_0");
    ASSERT_NE(gradient, nullptr) << c.direction;
    EXPECT_EQ((std::vector{(*gradient)["x1"], (*gradient)["y1"], (*gradient)["x2"], (*gradient)["y2"]}),
              c.ends)
        << c.direction;
    EXPECT_EQ((*gradient)["spreadMethod"], c.spread);
    std::vector<std::string> offsets;
    for (const SvgElement& stop : stopsOf(document, "lingrad_0")) offsets.push_back(stop["offset"]);
    EXPECT_EQ(offsets, c.offsets);
  }
  SvgWriter svg;
  // Direction 9 gives a radial definition with a prefix of its own, and its first stop has the
  // first colour, red.
  const SvgDocument radial(filled(svg, {preset(9, 2)}));
  const SvgElement* gradient = elementWithId(radial, "radgrad_0");
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ((*gradient)["r"], "75%");
  EXPECT_EQ(stopsOf(radial, "radgrad_0")[0]["stop-color"], "#ff0000");
}

TEST(SvgDefinitions, GradientRecordsKeepTheirStopsWithinTheRecord) {
  SvgWriter svg;
  // Asks for 50 stops where the record holds 10: the document must stop at 10 and not read on into
  // what follows them.
  VectorFill many = record(KX_GRADIENT_BETWEEN_POINTS, KX_GRADIENT_BOX_FRACTIONS, 50);
  // 128 of 255 is 0.50196, written as 0.5020. The other stops keep 255, which is full opacity and
  // is not written at all.
  many.payload.gradient.stops[1].opacity = 128;
  // Positions count in hundredths of a percent and the fraction is dropped, so 9999 becomes 99%
  // and not 100%.
  many.payload.gradient.stops[2].position = 9999;
  // Fractions of the box come out as percentages: 0.5 as 50.00% and 0.125 as 12.50%.
  many.payload.gradient.geometry.linear = {{0, 0.5}, {1, 0.125}};
  const VectorFill negative = record(KX_GRADIENT_BETWEEN_POINTS, KX_GRADIENT_DEVICE_UNITS, -3);
  const SvgDocument document(filled(svg, {many, negative}));
  ASSERT_TRUE(document.wellFormed()) << document.error();
  const auto stops = stopsOf(document, "lv_0");
  ASSERT_EQ(stops.size(), 10U);
  EXPECT_EQ(stops[1]["stop-opacity"], "0.5020");
  EXPECT_FALSE(stops[0].has("stop-opacity"));
  EXPECT_EQ(stops[2]["offset"], "99%");
  EXPECT_EQ(stops[9]["offset"], "99%");  // 9999 as well
  const SvgElement* linear = elementWithId(document, "lv_0");
  EXPECT_EQ((*linear)["y1"], "50.00%");
  EXPECT_EQ((*linear)["y2"], "12.50%");
  // A negative count still leaves a definition that the shape can refer to, with no stops in it.
  EXPECT_TRUE(stopsOf(document, "lv_1").empty());
  EXPECT_EQ((*elementWithId(document, "lv_1"))["gradientUnits"], "userSpaceOnUse");
}

TEST(SvgDefinitions, RadialRecordsStretchOnlyUnequalRadii) {
  SvgWriter svg;
  VectorFill round = record(KX_GRADIENT_RADIAL, KX_GRADIENT_DEVICE_UNITS, 2);
  // The focus lies on the centre and the radii are equal, so neither fx nor a transform is needed.
  round.payload.gradient.geometry.radial = {{100, 50}, {100, 50}, 30, 30};
  VectorFill oval = round;
  // The vertical radius is half the horizontal one, 15 / 30 = 0.5, and the focus is moved off the
  // centre to (90, 40).
  oval.payload.gradient.geometry.radial = {{100, 50}, {90, 40}, 30, 15};
  const SvgDocument document(filled(svg, {round, oval}));
  const SvgElement& first = *elementWithId(document, "ov_0");
  EXPECT_FALSE(first.has("gradientTransform"));
  EXPECT_FALSE(first.has("fx"));
  EXPECT_EQ(first["r"], "30.0000");
  const SvgElement& second = *elementWithId(document, "ov_1");
  // SVG applies such a list from right to left: the centre (100, 50) goes to the origin, the
  // circle of radius 30 is flattened to 15 there, and the centre goes back. Scaling without the
  // two moves would shift the gradient as well.
  EXPECT_EQ(second["gradientTransform"],
            "translate(100.0000 50.0000) scale(1 0.5000) translate(-100.0000 -50.0000)");
  EXPECT_EQ(second["fx"], "90.0000");
}

TEST(SvgDefinitions, EveryFillNamesADefinitionOrNone) {
  SvgWriter svg;
  VectorFill angle = record(KX_GRADIENT_AT_ANGLE, KX_GRADIENT_BOX_FRACTIONS, 2);
  angle.payload.gradient.geometry.angle = 45;
  VectorFill angled{};
  angled.kind = KX_VECTOR_FILL_ANGLED_GRADIENT;
  // Runs from green to black, so the order of the stops shows which end is which.
  angled.payload.angled = {{0, 65535, 0}, {0, 0, 0}, 50, 100, 90, {0, 0}, 1};
  angled.opacity = 1.0;
  const std::string text = filled(svg, {angle, record(7, 0, 2), record(0, KX_GRADIENT_VIRTUAL_UNITS, 2),
                                        picture("", 4), hatch(3, false), angled});
  const SvgDocument document(text);
  ASSERT_TRUE(document.wellFormed()) << document.error();
  EXPECT_TRUE(document.unresolvedReferences().empty());
  const auto shapes = document.shapes();
  ASSERT_EQ(shapes.size(), 6U);
  // An empty reference would name no definition; a fill that has none must say "none" instead.
  for (const SvgElement& shape : shapes) EXPECT_NE(shape["fill"], "url(#)");
  // The angle runs from the bottom left corner of the box towards its top right.
  EXPECT_EQ(shapes[0]["fill"], "url(#lv_0)");
  const SvgElement& line = *elementWithId(document, "lv_0");
  EXPECT_EQ((std::vector{line["x1"], line["y1"], line["x2"], line["y2"]}),
            (std::vector<std::string>{"0.0000", "1.0000", "1.0000", "0.0000"}));
  EXPECT_EQ(shapes[1]["fill"], "none");
  EXPECT_EQ(shapes[2]["fill"], "none");
  EXPECT_EQ(shapes[3]["fill"], "none");
  // An angled gradient at 90 with its split at the bottom runs upwards from its first colour there to its
  // second at the top, as the raster devices draw it.
  const std::string id = shapes[5]["fill"].substr(5, shapes[5]["fill"].size() - 6);
  // The id is what lies between "url(#" and the closing bracket: five characters off the front and
  // one off the end, which makes "ab_3" of "url(#ab_3)".
  const SvgElement* upwards = elementWithId(document, id);
  ASSERT_TRUE(upwards) << id;
  EXPECT_EQ((std::vector{(*upwards)["x1"], (*upwards)["y1"], (*upwards)["x2"], (*upwards)["y2"]}),
            (std::vector<std::string>{"0.0000", "1.0000", "0.0000", "0.0000"}));
  const auto stops = stopsOf(document, id);
  ASSERT_EQ(stops.size(), 2U);
  EXPECT_EQ(stops[0]["stop-color"], "#00ff00");
  EXPECT_EQ(stops[1]["stop-color"], "#000000");
}

// The base64 text of a pattern's image, decoded.
Bytes embedded(const SvgDocument& document) {
  // Decodes the first image and looks no further, so it suits documents with a single picture. An
  // image with no data gives an empty result without a failure, while a document without an image
  // fails the test.
  for (const SvgElement& element : document.elements()) {
    if (element.name != "image") continue;
    // Accepts the link under either of its two attribute names.
    const std::string href = element["xlink:href"].empty() ? element["href"] : element["xlink:href"];
    const std::string prefix = "data: ;base64,";
    EXPECT_EQ(href.rfind(prefix, 0), 0U);
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : href.substr(prefix.size())) {
      const size_t value = kAlphabet.find(c);
      // Skips the line breaks, the indentation and the closing "=" signs, none of which are in the
      // alphabet.
      if (value == std::string_view::npos) continue;
      bits = bits << 6 | static_cast<uint32_t>(value);
      // Six bits come in with each character and a byte goes out once eight are there. "TW" brings
      // in 19 and 22, which make 1238; shifted right by 4 that is 77, the letter M, and 4 bits are
      // left for the next byte. Older bits are cut off by the cast, and those left at the end are
      // dropped.
      if ((count += 6) >= 8) bytes.push_back(static_cast<uint8_t>(bits >> (count -= 8)));
    }
    return bytes;
  }
  ADD_FAILURE() << "no image";
  return {};
}

// The result refers into the document, so the caller must keep that in a variable of its own.
const SvgElement& patternOf(const SvgDocument& document) {
  for (const SvgElement& element : document.elements()) {
    if (element.name == "pattern") return element;
  }
  // Static, so that the reference stays valid after the return when no pattern is found.
  static const SvgElement kNone;
  ADD_FAILURE() << "no pattern";
  return kNone;
}

// The two sides differ, so a width and a height that were swapped would show in the tests.
const IndexedImage kPicture = makeIndexedImage(13, 7, 4);
const Bytes kPng = encodePng(13, 7, kPicture.indexes, {PNG_COLOR_TYPE_PALETTE}, kPicture.palette);

TEST(SvgPictures, APictureFileIsEmbeddedAsItIsAndTiledAtItsSize) {
  ScratchFolder folder;
  folder.write("chart.png", std::string_view(reinterpret_cast<const char*>(kPng.data()), kPng.size()));
  folder.write("notes.txt", "private text\n");
  // The writer is gone when this returns, so each document stands alone and starts its ids at 0.
  const auto document = [&](const VectorFill& fill) {
    SvgWriter svg;
    return SvgDocument(filled(svg, {fill}));
  };
  const SvgDocument tiled = document(picture(folder.path("chart.png"), 4));
  ASSERT_TRUE(tiled.wellFormed()) << tiled.error();
  EXPECT_EQ(embedded(tiled), kPng);
  // With placement 4 the pattern is as large as the picture in pixels; placement 1 below measures
  // it against the shape's box instead.
  EXPECT_EQ(patternOf(tiled)["width"], "13");
  EXPECT_EQ(patternOf(tiled)["height"], "7");
  const SvgDocument stretched = document(picture(folder.path("chart.png"), 1));
  EXPECT_EQ(embedded(stretched), kPng);
  EXPECT_EQ(patternOf(stretched)["patternContentUnits"], "objectBoundingBox");
  // Nothing of a file that is no picture, of a folder, or of a missing file.
  for (const std::string& name : {folder.path("notes.txt"), folder.root(), folder.path("gone.png")}) {
    const SvgDocument missing = document(picture(name, 4));
    ASSERT_TRUE(missing.wellFormed()) << missing.error();
    // The image element is still there, but it holds no data: the text of notes.txt must not get
    // into the document.
    EXPECT_TRUE(embedded(missing).empty()) << name;
    EXPECT_EQ(patternOf(missing)["width"], "16") << name;
  }
}

TEST(SvgPictures, ANameThatFillsItsWholeFieldEndsWithTheField) {
  ScratchFolder folder;
  VectorFill fill = picture("", 4);
  PictureFill& record = fill.payload.picture;
  const std::string prefix = folder.path("");
  // Also keeps the subtraction on the next line from wrapping round, since both sizes are
  // unsigned.
  ASSERT_LT(prefix.size(), sizeof record.name);
  // Pads the path with the letter p until it is exactly as long as the field, leaving no room for
  // a zero byte.
  const std::string path = prefix + std::string(sizeof record.name - prefix.size(), 'p');
  folder.write(path.substr(prefix.size()),
               std::string_view(reinterpret_cast<const char*>(kPng.data()), kPng.size()));
  // No terminator: the bytes after the field are not part of the name.
  std::memcpy(record.name, path.data(), sizeof record.name);
  // Neither of these two bytes is zero, so mode can't pass for the terminator of a name that is
  // read on past its field.
  record.mode = 0x4242;
  SvgWriter svg;
  const SvgDocument document(filled(svg, {fill}));
  ASSERT_TRUE(document.wellFormed()) << document.error();
  // The bytes match only if the file was found, and it is found only by a path of exactly the
  // field's length.
  EXPECT_EQ(embedded(document), kPng);
}

TEST(SvgPictures, HostBytesComeFirstThenTheGraphsPictures) {
  ScratchFolder folder;
  folder.write("chart.png", std::string_view(reinterpret_cast<const char*>(kPng.data()), kPng.size()));
  // Bytes that the host gives are embedded as given.
  const std::string gif = std::string("GIF89a\x40\x01\xC8\x00", 10) + "rest";
  VectorFill host = picture(folder.path("chart.png"), 4);
  // The field wants a pointer to non-const data, hence the cast. The fill refers to the string's
  // own bytes, so gif must live until the document is written.
  host.payload.picture.data = const_cast<char*>(gif.data());
  host.payload.picture.size = static_cast<uint32_t>(gif.size());
  {
    SvgWriter svg;
    const SvgDocument document(filled(svg, {host}));
    // The fill also names a file that exists at this point, so this shows that the host's bytes
    // win over it.
    EXPECT_EQ(embedded(document), Bytes(gif.begin(), gif.end()));
    // A GIF keeps its size after the six letters of its signature, low byte first: 0x40 0x01 is
    // 0x0140 = 320 and 0xC8 0x00 is 200. The string is built with its length of 10 because it
    // contains a zero byte.
    EXPECT_EQ(patternOf(document)["width"], "320");
    EXPECT_EQ(patternOf(document)["height"], "200");
  }
  // A picture of the graph is found by the name it was given, even when its file is gone.
  GraphPtr graph = AllocGraphPtr();
  // Must come before the file is removed, since registering reads it.
  ASSERT_EQ(RegisterPictureFile(&graph->pictures, folder.path("chart.png").c_str()), E00_OK);
  std::filesystem::remove(folder.path("chart.png"));
  {
    SvgWriter svg;
    // The writer finds the graph's pictures through this binding; without it the name would lead
    // only to the file, which is gone.
    svgBindGraph(svg.context, graph);
    const SvgDocument document(filled(svg, {picture(folder.path("chart.png"), 4)}));
    // Compared by size and by a pixel rather than byte for byte, which leaves open how a
    // registered picture is encoded.
    const Image decoded = decodeImage(embedded(document));
    EXPECT_EQ(decoded.width, 13);
    EXPECT_EQ(decoded.height, 7);
    EXPECT_EQ(decoded.at(3, 2), kPicture.colors().at(3, 2));
    EXPECT_EQ(patternOf(document)["width"], "13");
  }
  // The writer that was bound to the graph has ended with the block above, so nothing refers to
  // the graph any more.
  FreeGraphPtr(graph);
}

TEST(SvgPictures, SvgFilesGiveTheirSizeOnlyInWholeNumbers) {
  ScratchFolder folder;
  folder.write("plain.svg", "<?xml version='1.0'?>\n<svg xmlns='x' width='100' height='50'></svg>");
  folder.write("units.svg", "<svg width='100px' height='50'></svg>");
  uint32_t width = 0, height = 0;
  EXPECT_EQ(GetImageFileSize(folder.path("plain.svg").c_str(), width, height), E00_OK);
  EXPECT_EQ(width, 100U);
  EXPECT_EQ(height, 50U);
  // A failure still sets the size: 32 for a file whose size can't be read from it, here because of
  // the "px", and 16 for one that can't be opened.
  EXPECT_EQ(GetImageFileSize(folder.path("units.svg").c_str(), width, height), E00_FILE_INVALIDTYPE_ERROR);
  EXPECT_EQ(width, 32U);
  EXPECT_EQ(GetImageFileSize(folder.path("none.svg").c_str(), width, height), E00_FILE_READ_ERROR);
  EXPECT_EQ(width, 16U);
  // An SVG file is a picture too, embedded as it is.
  SvgWriter svg;
  const SvgDocument document(filled(svg, {picture(folder.path("plain.svg"), 4)}));
  EXPECT_EQ(embedded(document).size(), folder.read("plain.svg").size());
}

TEST(SvgPictures, Base64LinesHold72Characters) {
  SvgWriter svg;
  // 73 bytes make 24 groups of three and one byte over: 24 * 4 = 96 characters and a last group of
  // four that ends in "==", 100 in all. That gives one full line of 72 and one of 28.
  const std::string bytes(73, 'x');
  VectorFill fill = picture("given", 0);
  fill.payload.picture.data = const_cast<char*>(bytes.data());
  fill.payload.picture.size = 73;
  const std::string text = filled(svg, {fill});
  // The 7 steps over "base64," itself, so that the text starts at the line break after it.
  const size_t start = text.find("base64,") + 7;
  const size_t end = text.find("'/>", start);
  std::vector<size_t> lengths;
  std::string_view rest(text.data() + start, end - start);
  while (!rest.empty()) {
    // The rest begins with a line break in every round, so the search for the next one starts at
    // 1, and so does the line.
    const size_t next = rest.find('\n', 1);
    std::string_view line = rest.substr(1, next == std::string_view::npos ? rest.size() : next - 1);
    // Takes off the indentation. On a line of blanks the search finds nothing, and min() then
    // removes the whole line, which is not counted.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    if (!line.empty()) lengths.push_back(line.size());
    rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);
  }
  EXPECT_EQ(lengths, (std::vector<size_t>{72, 28}));
  EXPECT_NE(text.find("==\n"), std::string::npos);
}

}  // namespace
}  // namespace kx::test
