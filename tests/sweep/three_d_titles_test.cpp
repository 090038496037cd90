// The value axis titles of true 3D charts in a host's larger fonts, on small and large pictures, on every
// device and on opaque and clear pages: each stands clear of the cube, within the picture and a space apart
// from the other, and the value scales read down to their lowest label beside a numeric floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/pushed_graph.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

class ThreeDTitles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  static void TearDownTestSuite() { FiniQRVLIB(); }
};

struct Size {
  int width, height;
};

enum class Family { surface, sides, honeycomb, contour, xyzSurface, bars, scatter };
struct FamilyCase {
  const char* name;
  Family family;
};
constexpr FamilyCase kFamilies[] = {
    {"surface", Family::surface},    {"surface with sides", Family::sides}, {"honeycomb", Family::honeycomb},
    {"3D contour", Family::contour}, {"XYZ surface", Family::xyzSurface},   {"3D bars", Family::bars},
    {"3D scatter", Family::scatter}};

constexpr int kRows = 15, kColumns = 20;
constexpr RGB16 kLeftTitleInk{0xFFFF, 0, 0}, kRightTitleInk{0xFFFF, 0, 0xFFFF};

void set(GraphPtr graph, uint16_t object, uint16_t code, const void* value) {
  SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, code, const_cast<void*>(value));
}

// A surveyed field of 15 by 20 heights between 200 and 260 m, as a host charts it: its three axes titled in
// the host's fonts (the chart's title at 16 points, the axis titles at `titlePoints`), the subtitle and the
// footnote off (or the subtitle and footnote left shown, as in a new graph), the surface green on blue walls
// and the two value titles in two inks of their own, so that a picture shows where each title inks and what
// it inks over. An XYZ surface and a 3D scatter chart read the grid as points (z, x, y), `ranged` holds their
// value scale to 200..260.
GraphPtr surveyGraph(Family family, uint16_t titlePoints, bool ranged, bool subtitled = false) {
  const bool points = family == Family::xyzSurface || family == Family::scatter;
  const GraphPtr graph = graphOfSize(kRows, int16_t(points ? 3 * kColumns : kColumns));
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const double x = (r - 7.0) / 4, z = (c - 9.5) / 5;
      const double height = 200 + 60 * std::exp(-(x * x + z * z)) + 3 * std::sin(r + c);
      if (!points) {
        SetGraphRowColData(graph, int16_t(r), int16_t(c), height);
        continue;
      }
      SetGraphRowColData(graph, int16_t(r), int16_t(3 * c), 20.0 * r);
      SetGraphRowColData(graph, int16_t(r), int16_t(3 * c + 1), 20.0 * c);
      SetGraphRowColData(graph, int16_t(r), int16_t(3 * c + 2), height);
    }
  for (int r = 0; !points && r < kRows; ++r)
    SetGraphSeriesLabel(graph, int16_t(r), (std::to_string(20 * r) + " m").c_str());
  for (int c = 0; !points && c < kColumns; ++c)
    SetGraphGroupsLabel(graph, int16_t(c), (std::to_string(20 * c) + " m").c_str());
  SetGraphTitle(graph, "Survey of the north field");
  CreateRisers(graph, kRows);
  const int16_t variant = family == Family::sides       ? KX_VARIANT_3D_SURFACE_WITH_SIDES
                          : family == Family::honeycomb ? KX_VARIANT_3D_HONEYCOMB_SURFACE
                          : family == Family::bars      ? KX_VARIANT_3D_RISER_BARS
                          : family == Family::scatter   ? KX_VARIANT_3D_XYZ_SCATTER
                                                        : KX_VARIANT_3D_SURFACE;
  ChangeGraphType(graph, variant);
  if (family == Family::contour) SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_CONTOUR);
  if (family == Family::xyzSurface) SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_XYZ_SURFACE);
  if (points) {
    const uint16_t triples = 2;
    set(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_FORMAT, &triples);
  }
  const uint16_t off = 0, on = 1;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    set(graph, KX_OBJ_BACKGROUND, code, &off);
  // A new graph's subtitle and footnote, shown without a text, keep a line of room each.
  if (subtitled)
    for (const uint16_t code : {KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
      set(graph, KX_OBJ_BACKGROUND, code, &on);
  for (const uint16_t code : {KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN})
    set(graph, KX_OBJ_BACKGROUND, code, &on);
  if (ranged) {
    const RangeValue heights = {1, {0, 0, 0}, 200.0, 260.0};
    set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y1_RANGE, &heights);
  }
  for (int16_t s = 0; s < kRows; ++s) {
    const SeriesColorValue green{s, 0x2020, 0x9090, 0x4040};
    set(graph, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, &green);
  }
  const RGB16 blue{0x3030, 0x6060, 0xB0B0};
  for (const uint16_t wall : {KX_OBJ_WALL3D_FLOOR, KX_OBJ_WALL3D_LEFT, KX_OBJ_WALL3D_BACK})
    set(graph, wall, KX_ATTR_AREA_COLOR, &blue);
  set(graph, KX_OBJ_AXIS3D_Y_LEFT_TITLE, KX_ATTR_FONT_COLOR, &kLeftTitleInk);
  set(graph, KX_OBJ_AXIS3D_Y_RIGHT_TITLE, KX_ATTR_FONT_COLOR, &kRightTitleInk);
  SetGraphSeriesTitle(graph, "Northing (m)");
  SetGraphGroupsTitle(graph, "Easting (m)");
  SetGraphY1AxisTitle(graph, "Height (m)");
  // Without `titlePoints` the layout keeps a new graph's sizes.
  if (titlePoints == 0) return graph;
  LayoutFontSizes sizes{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_FONT_SIZES, &sizes);
  sizes.title = 1600;
  sizes.other = titlePoints;
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_LAYOUT_FONT_SIZES, &sizes);
  return graph;
}

void layOut(GraphPtr graph, Size size) {
  const int docWidth = (size.width * 2540 + 48) / 96, docHeight = (size.height * 2540 + 48) / 96;
  SetGraphDocSize(graph, docWidth, docHeight);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F | PDE_3D_CUBE | PDE_3D_VIEW, 0, uint16_t(size.width),
                                    uint16_t(size.height)),
            E00_OK);
}

int red(Argb p) { return int(p >> 16 & 0xFF); }
int green(Argb p) { return int(p >> 8 & 0xFF); }
int blue(Argb p) { return int(p & 0xFF); }
bool clear(Argb p) { return (p >> 24) < 40; }

// The ink of a title in one of the two inks: its pixels, full strength.
bool leftTitleInk(Argb p) { return !clear(p) && red(p) >= 200 && green(p) <= 80 && blue(p) <= 80; }
bool rightTitleInk(Argb p) { return !clear(p) && red(p) >= 200 && green(p) <= 80 && blue(p) >= 200; }
// What a title's box may hold beside its ink: the page, or the ink's smoothed edges over it (red stays full
// and green and blue rise together on white; green rises alone on the way to magenta). The surface, the
// walls, their edges and the scale labels all have little red.
bool pageOrTitle(Argb p) { return clear(p) || red(p) >= 180; }

struct InkBox {
  int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;  // inclusive
  bool found() const { return left <= right; }
};

template <class Inked>
InkBox inkBox(const Image& picture, Inked inked) {
  InkBox box;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (inked(picture.at(x, y)))
        box.left = std::min(box.left, x), box.right = std::max(box.right, x), box.top = std::min(box.top, y),
        box.bottom = std::max(box.bottom, y);
  return box;
}

// What the title's ink box holds beside the title, as "N pixels of the chart under ..."; empty when nothing.
std::string overChart(const Image& picture, const InkBox& box, const char* which) {
  int under = 0;
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) under += !pageOrTitle(picture.at(x, y));
  return under ? std::to_string(under) + " pixels of the chart under the " + which + " title; " : "";
}

// At 320 by 240 the host's cube fills the room under the chart's title and beside the names under it: the
// two titles of "Height (m)" stood over the cube, their "(m)" on the surface, at 14 to 16 points, and a 3D
// scatter chart under a shown subtitle set the two titles' "Height" a pixel apart, to read "HeightHeight"; at
// 800 by 600 and 1600 by 1200 they stood on the walls' top corners. Each now stands clear of the cube, shrunk
// where it must be, the two in one size, and the right one gives way where the two would stand closer than a
// space. The sizes
// drawn on both pages, and the large one on an opaque page alone, which keeps the test's time short; under
// the address sanitiser the small one alone.
#if defined(__SANITIZE_ADDRESS__)
const std::vector<Size> kBothPages{{320, 240}}, kOpaqueOnly{};
#else
const std::vector<Size> kBothPages{{320, 240}, {800, 600}}, kOpaqueOnly{{1600, 1200}};
#endif

TEST_F(ThreeDTitles, ValueAxisTitlesKeepOffTheCubeAndApart) {
  std::vector<std::pair<Size, PageGround>> drawings;
  for (const Size size : kBothPages)
    for (const PageGround ground : kPageGrounds) drawings.emplace_back(size, ground);
  for (const Size size : kOpaqueOnly) drawings.emplace_back(size, PageGround::opaque);
  for (const FamilyCase& c : kFamilies)
    for (const uint16_t points : {uint16_t{1400}, uint16_t{1600}})
      for (const bool subtitled : {false, true}) {
        const GraphPtr graph = surveyGraph(c.family, points, true, subtitled);
        for (const auto& [size, ground] : drawings) {
          // The small picture is the one short of room.
          if ((points < 1600 || subtitled) && size.width > 320) continue;
          layOut(graph, size);
          const double space = 0.25 * points / 100 * 96 / 72;  // a space of the titles' font, in pixels
          // The two name the one axis in one size, which every device sets them in: where one shrank, at 320
          // by 240, the other did not (18.6 and 19.9 pixels).
          const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
          const SvgDocument svg(std::string(file.begin(), file.end()));
          const std::vector<SvgElement> leftTexts = svg.texts({.object = KX_OBJ_AXIS3D_Y_LEFT_TITLE});
          const std::vector<SvgElement> rightTexts = svg.texts({.object = KX_OBJ_AXIS3D_Y_RIGHT_TITLE});
          if (!leftTexts.empty() && !rightTexts.empty()) {
            EXPECT_EQ(leftTexts[0].number("font-size"), rightTexts[0].number("font-size"))
                << c.name << (subtitled ? " with a subtitle" : "") << " at " << points / 100 << " points, "
                << size.width << " by " << size.height;
          }
          for (const PictureDevice device : kPictureDevices) {
            const Image picture = devicePicture(graph, device, size.width, size.height, false, true, ground);
            ASSERT_EQ(picture.width, size.width);
            const InkBox left = inkBox(picture, leftTitleInk), right = inkBox(picture, rightTitleInk);
            std::string faults;
            if (left.found()) faults += overChart(picture, left, "left");
            if (right.found()) faults += overChart(picture, right, "right");
            for (const InkBox* box : {&left, &right})
              if (box->found() && (box->left == 0 || box->top == 0 || box->right == size.width - 1 ||
                                   box->bottom == size.height - 1))
                faults += "a title reaches the picture's edge; ";
            // Both show on a picture with room for them, one at the least on the small one.
            if (!left.found() && (!right.found() || size.width > 320))
              faults += "the left title is not drawn; ";
            if (!right.found() && size.width > 320) faults += "the right title is not drawn; ";
            const bool level = left.top <= right.bottom && right.top <= left.bottom;
            if (left.found() && right.found() && level && right.left - left.right - 1 < space)
              faults += "the titles stand " + std::to_string(right.left - left.right - 1) + " pixels apart; ";
            EXPECT_EQ(faults, "") << c.name << (subtitled ? " with a subtitle" : "") << " at " << points / 100
                                  << " points, " << size.width << " by " << size.height << " on "
                                  << nameOf(device) << ", " << pageName(ground);
          }
        }
        FreeGraphPtr(graph);
      }
}

// The scale labels of a wall, as drawn, from the top of the picture down.
std::vector<std::string> wallLabels(GraphPtr graph, Size size, int object) {
  const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
  const SvgDocument svg(std::string(file.begin(), file.end()));
  EXPECT_TRUE(svg.wellFormed()) << svg.error();
  std::vector<std::pair<double, std::string>> labels;
  for (const SvgElement& text : svg.texts({.object = object}))
    labels.emplace_back(text.number("y"), text.text);
  std::ranges::sort(labels);
  std::vector<std::string> texts;
  texts.reserve(labels.size());
  for (const auto& [y, text] : labels) texts.push_back(text);
  return texts;
}

// Beside a numeric floor the value scale's lowest number and the floor's first stand at one corner of the
// cube, and the floor's gives way, so that the value scale reads on down to its lowest label: at 320 by 240
// an XYZ surface and a 3D scatter chart of heights from 200 to 260 m read "220" over the floor's "0" (or
// "260 240 0") on the left wall, under a shown subtitle too. A floor scale thinned so far that it would then
// keep no label counts its step from a later one.
TEST_F(ThreeDTitles, ValueScalesReadDownToTheirLowestLabelBesideANumericFloor) {
#if defined(__SANITIZE_ADDRESS__)
  const Size sizes[] = {{320, 240}, {480, 360}};
#else
  const Size sizes[] = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
#endif
  for (const Family family : {Family::xyzSurface, Family::scatter})
    for (const uint16_t points : {uint16_t{800}, uint16_t{1500}})
      for (const Size size : sizes)
        for (const bool subtitled : {false, true}) {
          const GraphPtr graph = surveyGraph(family, points, true, subtitled);
          layOut(graph, size);
          for (const int object : {KX_OBJ_AXIS3D_Y_LEFT_LABEL, KX_OBJ_AXIS3D_Y_RIGHT_LABEL}) {
            const std::vector<std::string> values = wallLabels(graph, size, object);
            ASSERT_FALSE(values.empty());
            EXPECT_EQ(values.back(), "200") << (family == Family::scatter ? "3D scatter" : "XYZ surface")
                                            << (subtitled ? " with a subtitle" : "") << " at " << size.width
                                            << ", " << points / 100 << " points, object " << object;
          }
          // Under a subtitle the small picture's floor scale finds no room beside the title under the cube.
          const std::vector<std::string> floor = wallLabels(graph, size, KX_OBJ_AXIS3D_X_LABEL);
          if (!subtitled || size.width > 320) {
            EXPECT_FALSE(floor.empty()) << "no label on the floor's x scale at " << size.width;
          }
          FreeGraphPtr(graph);
        }
}

// The titles under the cube in their own inks: the X title green, the groups' title cyan.
bool seriesTitleInk(Argb p) { return !clear(p) && green(p) - red(p) >= 90 && green(p) - blue(p) >= 90; }
bool groupTitleInk(Argb p) { return !clear(p) && green(p) - red(p) >= 90 && blue(p) - red(p) >= 90; }

// The two titles under the cube of a surface with sides and of an XYZ surface, in a new graph's sizes and in
// a host's 8 points set after the layout, at 320, 800 and 1600 wide: every device writes the same words, as
// each judged by its own measure whether a title kept within the box that the layout made for it, and at
// 1600 by 1200 the SVG wrote "N..." where the bitmap and cairo drew nothing. In the size its box was made
// for a title stands whole. The SVG gives the words; the raster devices' ink is as wide as the SVG's within
// a few pixels, where a cut one is a third shorter or missing.
TEST_F(ThreeDTitles, TitlesUnderTheCubeReadAlikeOnEveryDevice) {
  const RGB16 seriesInk{0, 0xFFFF, 0}, groupInk{0, 0xFFFF, 0xFFFF};
  const int16_t hostPoints = 800;
#if defined(__SANITIZE_ADDRESS__)
  const Size sizes[] = {{320, 240}, {800, 600}};
#else
  const Size sizes[] = {{320, 240}, {800, 600}, {1600, 1200}};
#endif
  for (const Family family : {Family::sides, Family::xyzSurface})
    for (const bool larger : {false, true}) {
      const GraphPtr graph = surveyGraph(family, 0, true);
      for (const Size size : sizes) {
        layOut(graph, size);
        set(graph, KX_OBJ_AXIS3D_X_TITLE, KX_ATTR_FONT_COLOR, &seriesInk);
        set(graph, KX_OBJ_AXIS3D_Z_TITLE, KX_ATTR_FONT_COLOR, &groupInk);
        if (larger)
          for (const uint16_t title : {KX_OBJ_AXIS3D_X_TITLE, KX_OBJ_AXIS3D_Z_TITLE})
            set(graph, title, KX_ATTR_FONT_SIZE, &hostPoints);
        const std::string where =
            std::string(family == Family::sides ? "surface with sides" : "XYZ surface") +
            (larger ? " in 8 points" : "") + " at " + std::to_string(size.width);
        const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height, false, true);
        const SvgDocument svg(std::string(file.begin(), file.end()));
        const Image rendered = renderedSvg(file);
        struct Title {
          int object;
          bool (*inked)(Argb);
        };
        const Title titles[] = {{KX_OBJ_AXIS3D_X_TITLE, seriesTitleInk},
                                {KX_OBJ_AXIS3D_Z_TITLE, groupTitleInk}};
        for (const Title& title : titles) {
          // A title broken over two lines writes a text for each.
          std::string words;
          for (const SvgElement& text : svg.texts({.object = title.object}))
            words += (words.empty() ? "" : " ") + text.text;
          ASSERT_FALSE(words.empty()) << where << ", object " << title.object;
          if (!larger) {
            EXPECT_TRUE(words == "Easting (m)" || words == "Northing (m)")
                << where << ": \"" << words << "\"";
          }
          const InkBox svgInk = inkBox(rendered, title.inked);
          ASSERT_TRUE(svgInk.found()) << where << ", object " << title.object;
          const int slack = 3 + size.width / 200;  // pixels
          for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
            const InkBox ink =
                inkBox(devicePicture(graph, device, size.width, size.height, false, true), title.inked);
            EXPECT_TRUE(ink.found()) << where << " on " << nameOf(device) << ": the SVG writes \"" << words
                                     << "\"";
            if (!ink.found()) continue;
            EXPECT_NEAR(ink.right - ink.left, svgInk.right - svgInk.left, slack)
                << where << " on " << nameOf(device) << ": the SVG writes \"" << words << "\"";
          }
        }
      }
      FreeGraphPtr(graph);
    }
}

// An XYZ surface's titles name the floor's scales, not its rows: each row is a series, yet the series title
// stands by the x scale, which the points' second column (the columns' coordinate) spans, and the groups
// title by the z scale of the first (the rows'). A grid of 4 rows at z 0 to 300 by 7 columns at x 0 to 60:
// the x labels read up to 60 or so from the left wall toward the front corner, the z labels up to 300 or more
// from the back, the series title stands left of both scales and the groups title right of them, on every
// device.
TEST_F(ThreeDTitles, AnXyzSurfacesSeriesTitleNamesItsColumnsAndItsGroupsTitleItsRows) {
  constexpr int rows = 4, columns = 7;
  const RGB16 seriesInk{0, 0xFFFF, 0}, groupInk{0, 0xFFFF, 0xFFFF};
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = graphOfSize(rows, 3 * columns);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        SetGraphRowColData(graph, int16_t(r), int16_t(3 * c), 100.0 * r);
        SetGraphRowColData(graph, int16_t(r), int16_t(3 * c + 1), 10.0 * c);
        SetGraphRowColData(graph, int16_t(r), int16_t(3 * c + 2), 10.0 + r + c);
      }
    CreateRisers(graph, rows);
    for (int16_t s = 0; s < rows; ++s) {
      const SeriesColorValue grey{s, 0x8080, 0x8080, 0x9090};
      set(graph, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, &grey);
    }
    SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_XYZ_SURFACE);
    const uint16_t triples = 2, off = 0;
    set(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_FORMAT, &triples);
    set(graph, KX_OBJ_BACKGROUND, KX_ATTR_AUTOFIT_ALL, &off);
    SetGraphSeriesTitle(graph, "Columns");
    SetGraphGroupsTitle(graph, "Rows");
    layOut(graph, size);
    set(graph, KX_OBJ_AXIS3D_X_TITLE, KX_ATTR_FONT_COLOR, &seriesInk);
    set(graph, KX_OBJ_AXIS3D_Z_TITLE, KX_ATTR_FONT_COLOR, &groupInk);
    const std::string where = "at " + std::to_string(size.width);
    const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height, false, true);
    const SvgDocument svg(std::string(file.begin(), file.end()));
    // A scale's labels by value, each with its place; they run down the picture as their values grow, from
    // the back toward the front corner.
    struct Scale {
      std::map<double, double> yOf;
      double meanX = 0;
    };
    const auto scaleOf = [&](int object) {
      Scale scale;
      const std::vector<SvgElement> labels = svg.texts({.object = object});
      for (const SvgElement& label : labels) {
        scale.yOf[std::stod(label.text)] = label.number("y");
        scale.meanX += label.number("x") / double(labels.size());
      }
      return scale;
    };
    const Scale x = scaleOf(KX_OBJ_AXIS3D_X_LABEL), z = scaleOf(KX_OBJ_AXIS3D_Z_LABEL);
    ASSERT_FALSE(x.yOf.empty() || z.yOf.empty()) << where;
    EXPECT_LT(x.yOf.rbegin()->first, 100) << where << ": the x scale is the columns' (0 to 60)";
    EXPECT_GT(z.yOf.rbegin()->first, 100) << where << ": the z scale is the rows' (0 to 300)";
    for (const Scale* scale : {&x, &z})
      for (auto next = scale->yOf.begin(); next != scale->yOf.end() && std::next(next) != scale->yOf.end();
           ++next)
        EXPECT_LT(next->second, std::next(next)->second) << where << ": label " << next->first;
    EXPECT_LT(x.meanX, z.meanX) << where;
    for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo, PictureDevice::svg}) {
      const Image picture = device == PictureDevice::svg
                                ? renderedSvg(file)
                                : devicePicture(graph, device, size.width, size.height, false, true);
      const InkBox series = inkBox(picture, seriesTitleInk), groups = inkBox(picture, groupTitleInk);
      ASSERT_TRUE(series.found() && groups.found()) << where << " on " << nameOf(device);
      EXPECT_LT(series.right, x.meanX) << where << " on " << nameOf(device);
      EXPECT_GT(groups.left, z.meanX) << where << " on " << nameOf(device);
    }
    FreeGraphPtr(graph);
  }
}

}  // namespace
}  // namespace kx::test
