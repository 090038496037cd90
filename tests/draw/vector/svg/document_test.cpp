// The document, its object groups and its stream.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "draw/vector/svg/svg_fixture.h"
#include "kxsdk/results.h"
#include "kxsdk/version.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

TEST(SvgDocument, AnEmptyDocumentIsTheProloguePlusTheBalancedDefaultGroup) {
  LeakCheck leaks;
  SvgWriter svg;
  const std::string text = svg.document([](SvgWriter&) {});
  const std::string expected =
      "<?xml version=\"1.0\" standalone=\"no\"?>\n"
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 20010904//EN\" "
      "\"http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd\">\n"
      "<!-- Written by kxsdk -->\n"
      "<!-- kxsdk version " +
      std::to_string(KX_VERSION_MAJOR) + "." + std::to_string(KX_VERSION_MINOR) + "." +
      std::to_string(KX_VERSION_PATCH) +
      " -->\n"
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' version='1.1' "
      "width='640' height='480'>\n"
      " <g stroke-linejoin='round' fill-rule='evenodd'>\n"
      " </g>\n"
      "</svg>\n";
  EXPECT_EQ(text, expected);
  const SvgDocument document(text);
  ASSERT_TRUE(document.wellFormed()) << document.error();
}

// The size is the width and height; x and y would place a document that a page nests off its own corner.
TEST(SvgDocument, TheSizeIsTruncatedAndGivenAsWidthAndHeightAtTheOrigin) {
  SvgWriter svg;
  ASSERT_EQ(svg.open(99.9, 480.7), 0);
  ASSERT_EQ(svg.close(), 0);
  const SvgDocument document(svg.written());
  ASSERT_TRUE(document.wellFormed()) << document.error();
  EXPECT_EQ(document.root().at("width"), "99");
  EXPECT_EQ(document.root().at("height"), "480");
  EXPECT_FALSE(document.root().contains("x"));
  EXPECT_FALSE(document.root().contains("y"));
}

TEST(SvgDocument, GroupsCarryTheIdsAndChangeOnlyWithThem) {
  SvgWriter svg;
  const VectorFill fill = solidFill(rgba(0, 0, 1));
  const std::string text = svg.document([&](SvgWriter& w) {
    w.rectangle(0, 0, 1, 1, nullptr, &fill, 3, -1, 7);
    w.rectangle(2, 2, 3, 3, nullptr, &fill, 3, -1, 7);
    w.rectangle(4, 4, 5, 5, nullptr, &fill, 3, 2, 7);
    w.slots.BeginObjectGroup(w.context, 9, 0, 0, "a host's note");
  });
  const SvgDocument document(text);
  ASSERT_TRUE(document.wellFormed()) << document.error();
  EXPECT_EQ(document.shapes({.object = 3, .series = -1, .group = 7}).size(), 2U);
  EXPECT_EQ(document.shapes({.object = 3, .series = 2, .group = 7}).size(), 1U);
  EXPECT_EQ(document.shapes({.object = 9}).size(), 0U);
  // One group per change of ids, none nested.
  size_t groups = 0;
  for (const SvgElement& element : document.elements()) groups += element.name == "g";
  EXPECT_EQ(groups, 4U);
  EXPECT_NE(text.find("  <g>\n   <!--\n    <props>\n     <prop ObjectID='3'/>\n     <prop SeriesID='-1'/>\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<prop comment='a host's note'>"), std::string::npos);
  // The open group, the default group and the root close at the end.
  EXPECT_TRUE(text.ends_with("  </g>\n </g>\n</svg>\n")) << text;
}

TEST(SvgDocument, AnOpenedDocumentKeepsOnlyAStreamItWasGiven) {
  SvgWriter svg;
  // Format 6 with a stream stores the stream.
  ASSERT_EQ(svg.open(640, 480, KX_OUTPUT_SVG_ALTERNATE), 0);
  ASSERT_EQ(svg.close(), 0);
  EXPECT_TRUE(SvgDocument(svg.written()).wellFormed());
  // Format 6 without one keeps the old stream, but a closed document keeps none: nothing is written.
  svg.reopen();
  EXPECT_EQ(svg.open(640, 480, KX_OUTPUT_SVG_ALTERNATE, false), E00_FILE_WRITE_ERROR);
  const VectorFill fill = solidFill(rgba(1, 0, 0));
  EXPECT_EQ(svg.slots.Rectangle(svg.context, 0, 0, 1, 1, nullptr, &fill), E00_FILE_WRITE_ERROR);
  EXPECT_EQ(svg.slots.drawString(svg.context, "x", 0, 0, 10, 0, nullptr, nullptr), E00_FILE_WRITE_ERROR);
  EXPECT_EQ(svg.close(), E00_FILE_WRITE_ERROR);
  EXPECT_EQ(svg.written(), "");
  // Another format without a stream is the same.
  EXPECT_EQ(svg.open(640, 480, KX_OUTPUT_SVG, false), E00_FILE_WRITE_ERROR);
}

TEST(SvgDocument, AShortWriteIsReported) {
  SvgWriter svg;
  const size_t prologue = svg.document([](SvgWriter&) {}).find(" </g>");
  // Room for the prologue and a comment, but not for a rectangle.
  std::vector<char> buffer(prologue + 40);
  RamFile* small = CreateRamFile_FixedBuffer(buffer.data(), static_cast<uint32_t>(buffer.size()));
  IOStream stream{};
  ASSERT_EQ(IOopen(&stream, GetRamFileName(small), 0, KX_IO_WRITE), 0);
  EXPECT_EQ(svg.slots.openDocument(svg.context, KX_OUTPUT_SVG, &stream, 640, 480, 0), 0);
  const VectorFill fill = solidFill(rgba(1, 0, 0));
  EXPECT_EQ(svg.slots.Rectangle(svg.context, 0, 0, 1, 1, nullptr, &fill), E00_FILE_WRITE_ERROR);
  // After a short write nothing more is written, so the document cannot end as if whole.
  EXPECT_EQ(svg.slots.RoundRect(svg.context), E00_FILE_WRITE_ERROR);
  EXPECT_EQ(svg.close(), E00_FILE_WRITE_ERROR);
  EXPECT_EQ(IOtell(&stream), prologue);
  IOclose(&stream);
  FreeRamFile(small);
}

TEST(SvgDocument, EveryOutputRoutineRefusesANullContext) {
  const VectorDrawPrimitives& slots = *getSvgVectorDrawPrimitives();
  IOStream stream{};
  EXPECT_EQ(slots.openDocument(nullptr, KX_OUTPUT_SVG, &stream, 640, 480, 0), E00_FATAL_ERROR);
  EXPECT_EQ(slots.closeDocument(nullptr), E00_FATAL_ERROR);
  EXPECT_EQ(slots.BeginObjectGroup(nullptr, 1, 0, 0, nullptr), E00_FATAL_ERROR);
  EXPECT_EQ(slots.pathMoveTo(nullptr, 0, 0), E00_FATAL_ERROR);
  EXPECT_EQ(slots.Rectangle(nullptr, 0, 0, 1, 1, nullptr, nullptr), E00_FATAL_ERROR);
  EXPECT_EQ(slots.drawString(nullptr, "x", 0, 0, 1, 0, nullptr, nullptr), E00_FATAL_ERROR);
  EXPECT_EQ(slots.SetClipRect(nullptr, 0, 0, 1, 1), E00_FATAL_ERROR);
  EXPECT_EQ(slots.RoundRect(nullptr), E00_FATAL_ERROR);
  svg_freeContext(nullptr);
}

TEST(SvgDocument, TheTableFillsTheSlotsThatWriteSvg) {
  const VectorDrawPrimitives& slots = *getSvgVectorDrawPrimitives();
  const auto* raw = reinterpret_cast<void* const*>(&slots);
  const std::set<int> filled{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 16, 17, 23, 24, 25,
                             26, 27, 28, 32, 33, 34, 37, 38, 39, 41, 43, 44, 54, 57, 62, 67, 68, 69, 70};
  for (int slot = 0; slot < 72; ++slot) EXPECT_EQ(raw[slot] != nullptr, filled.contains(slot)) << slot;
}

}  // namespace
}  // namespace kx::test
