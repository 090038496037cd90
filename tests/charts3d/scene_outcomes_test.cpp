// Whole 3D charts built the way a host builds them: where the bars land in the SVG, the looks and hit tests
// of their faces, the automatic layout, every type under every preset view, and drawing from two threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/svg_document.h"

namespace kx {
namespace {

using test::SvgDocument;
using test::SvgElement;

const auto* const library = ::testing::AddGlobalTestEnvironment(new test::Library);

using test::kHeight;
using test::kWidth;
// Every element but the highlights, the cube fitted to the page and a usable view set.
constexpr uint32_t kLayoutFlags = 0x4EFF7F;
constexpr uint16_t kPalette[4][3] = {
    {0xC000, 0x2000, 0x2000}, {0x2000, 0x8000, 0x2000}, {0x2000, 0x4000, 0xC000}, {0xA000, 0xA000, 0x2000}};

using Rows = std::vector<std::vector<double>>;

// A 3D graph as the host's recipe builds it: data, risers, the type, series colours, coloured walls and grid
// lines.
class Chart3D : public test::Chart {
 public:
  Chart3D(int16_t variant, const Rows& rows) : Chart(variant, rows) {
    for (int16_t s = 0; s < int16_t(rows.size()); ++s) {
      const uint16_t* c = kPalette[s % 4];
      color(s, {c[0], c[1], c[2]});
    }
    const uint16_t wall[3] = {0xE000, 0xE000, 0xE000}, grid[3] = {0x8000, 0x8000, 0x8000};
    set(KX_ATTR_AREA_COLOR, wall, KX_OBJ_WALL3D_FLOOR);
    for (const uint16_t object : {KX_OBJ_WALL3D_X_GRID, KX_OBJ_WALL3D_Y_GRID, KX_OBJ_WALL3D_Z_GRID}) {
      set(KX_ATTR_LINE_COLOR, grid, object);
      set(KX_ATTR_LINE_WIDTH, uint16_t{40}, object);
    }
  }

  KxResult layOut() { return ZR_PlaceDefaultElements(get(), kLayoutFlags, 0, kWidth, kHeight); }

  std::string svg() const { return svgOf(get(), kWidth, kHeight); }

  // The SVG document of a graph exported at the size.
  static std::string svgOf(GraphPtr graph, int width, int height) {
    DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
    kx_SetSize(device, width, height);
    kx_SetOutputFormat(device, KX_OUTPUT_SVG);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &size), E00_OK);
    std::string bytes(static_cast<const char*>(buffer), size);
    kx_FreeMemory(device, buffer);
    kx_FreeDevice(device);
    return bytes;
  }
};

struct Pixel {
  double x, y;
};

std::vector<Pixel> cornersOf(const SvgElement& e) {
  std::vector<Pixel> out;
  // A path of straight lines: "M x,y L x,y ... Z".
  std::string points = e["d"];
  for (char& c : points)
    if (c == ',' || c == 'M' || c == 'L' || c == 'Z') c = ' ';
  std::istringstream in(points);
  double x = 0, y = 0;
  while (in >> x >> y) out.push_back({x, y});
  return out;
}

// Virtual units to the SVG's pixels at the test's size.
class Pixels {
 public:
  Pixels() : device_(kx_AllocDevice(KX_DEVICE_SVG)) { kx_SetSize(device_, kWidth, kHeight); }
  ~Pixels() { kx_FreeDevice(device_); }
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;
  // The mapping is linear: worked out from two points, so that the point itself is not rounded.
  Pixel of(double x, double y) const {
    Point p0{0, 0}, p1{16000, 16000};
    vdPoint(device_, &p0);
    vdPoint(device_, &p1);
    const double sx = (p1.x - p0.x) / 16000.0, sy = (p1.y - p0.y) / 16000.0;
    return {p0.x + x * sx, p0.y + y * sy};
  }
  DrawEnv* device() const { return device_; }

 private:
  DrawEnv* device_;
};

// The preset view's projection, worked out in doubles: centre the point on the cube, apply the matrix,
// scale by the eye's depth over the point's distance from it and add the offset.
Pixel projectPreset(const View3DState& v, double x, double y, double z) {
  const double c[3] = {x - std::trunc(v.cube.x / 2.0) + v.wall.x, y - std::trunc(v.cube.y / 2.0) + v.wall.y,
                       z - std::trunc(v.cube.z / 2.0)};
  double view[3];
  for (int j = 0; j < 3; ++j)
    view[j] = c[0] * v.matrix[0][j] + c[1] * v.matrix[1][j] + c[2] * v.matrix[2][j] + v.matrix[3][j];
  const double f = v.eye.z / (v.eye.z - view[2]);
  return {(view[0] - v.eye.x) * f + v.screenOffset.x, (view[1] - v.eye.y) * f + v.screenOffset.y};
}

bool near(const Pixel& a, const Pixel& b, double tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

bool hasCorner(const std::vector<Pixel>& corners, const Pixel& p, double tolerance) {
  for (const Pixel& c : corners)
    if (near(c, p, tolerance)) return true;
  return false;
}

int channel(const std::string& hex, int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16); }

const Rows kBars = {{40, 60, 80}, {30, 50, 70}};

// Bars of 60 % of their cells on an axis from 0 to 100, under preset view 1.
void presetBars(Chart3D& chart) {
  chart.set(KX_ATTR_RISER3D_SIZE, std::array<int16_t, 3>{60, 60, 60});
  // (maximum, minimum): an ascending axis from 0 to 100.
  struct {
    uint16_t mode;
    double first, second;
  } range{1, 100, 0};
  chart.set(KX_ATTR_AXIS3D_Y_RANGE, range);
  chart.set(KX_ATTR_VIEW3D_PRESET, uint16_t{1});
}

// A flat surface of one colour: inside it every device shows that colour alone, where cairo and SVG let what
// lies behind show through a hairline along every edge between two patches, which each smoothed on its own.
TEST(Scene3D, ASurfaceOfOneColourShowsNoSeamsBetweenItsPatches) {
  Chart3D chart(KX_VARIANT_3D_SURFACE, Rows(6, std::vector<double>(6, 50.0)));
  for (int16_t s = 0; s < 6; ++s) chart.color(s, {0x2000, 0x8000, 0x2000});
  ASSERT_EQ(chart.layOut(), E00_OK);
  for (const test::PictureDevice device : test::kPictureDevices) {
    const test::Image image = test::devicePicture(chart.get(), device, kWidth, kHeight);
    ASSERT_EQ(image.width, kWidth) << test::nameOf(device);
    const auto green = [&](int x, int y) {
      const test::Argb p = image.at(x, y);
      return int(p >> 8 & 255) > int(p >> 16 & 255) + 40;
    };
    // The surface's own colour, the commonest green, and the box of its pixels.
    std::map<test::Argb, int> counts;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (green(x, y)) ++counts[image.at(x, y)];
    ASSERT_FALSE(counts.empty()) << test::nameOf(device);
    const test::Argb own =
        std::ranges::max_element(counts, {}, [](const auto& c) { return c.second; })->first;
    int left = kWidth, right = 0, top = kHeight, bottom = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (image.at(x, y) == own)
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
          bottom = std::max(bottom, y);
    // The middle third of the box lies well inside the surface, which six by six patches cross.
    int other = 0, all = 0;
    for (int y = (2 * top + bottom) / 3; y <= (top + 2 * bottom) / 3; ++y)
      for (int x = (2 * left + right) / 3; x <= (left + 2 * right) / 3; ++x, ++all) {
        const test::Argb p = image.at(x, y);
        int largest = 0;
        for (const int shift : {0, 8, 16})
          largest = std::max(largest, std::abs(int(p >> shift & 255) - int(own >> shift & 255)));
        other += largest > 12;
      }
    ASSERT_GT(all, 2000) << test::nameOf(device);
    EXPECT_EQ(other, 0) << test::nameOf(device) << " of " << all;
  }
}

// Every 3D family in one colour, in the default view: a ribbon or area of 4 series by 24 groups, a surface of
// 15 by 20 heights, bars and pyramids of 4 by 12. A pixel lighter by more than 24 than the solid three pixels
// away on both sides across or both sides along is the page or the walls showing through a seam between two
// faces, which cairo and SVG drew between the pieces of each ribbon, area and side where the bitmap's solid
// was whole.
TEST(Scene3D, AThreeDimensionalSolidShowsNoSeamsBetweenItsPieces) {
  const auto heights = [](size_t rows, size_t columns) {
    Rows out(rows, std::vector<double>(columns));
    for (size_t r = 0; r < rows; ++r)
      for (size_t c = 0; c < columns; ++c)
        out[r][c] = 500 + 300 * std::sin(double(r) * 0.4 + double(c) * 0.1) * std::cos(double(c) * 0.3);
    return out;
  };
  const struct {
    int16_t variant;
    Rows rows;
  } cases[] = {{KX_VARIANT_3D_CONNECT_SERIES_RIBBONS, heights(4, 24)},
               {KX_VARIANT_3D_CONNECT_GROUP_RIBBONS, heights(4, 24)},
               {KX_VARIANT_3D_CONNECT_SERIES_AREAS, heights(4, 24)},
               {KX_VARIANT_3D_CONNECT_GROUP_AREAS, heights(4, 24)},
               {KX_VARIANT_3D_CONNECT_SERIES_STEPS, heights(4, 24)},
               {KX_VARIANT_3D_SURFACE, heights(15, 20)},
               {KX_VARIANT_3D_SURFACE_WITH_SIDES, heights(15, 20)},
               {KX_VARIANT_3D_HONEYCOMB_SURFACE, heights(15, 20)},
               {KX_VARIANT_3D_RISER_BARS, heights(4, 12)},
               {KX_VARIANT_3D_RISER_PYRAMIDS, heights(4, 12)}};
  for (const auto& [variant, rows] : cases) {
    Chart3D chart(variant, rows);
    for (int16_t s = 0; s < int16_t(rows.size()); ++s) chart.color(s, {0x2000, 0x8000, 0x2000});
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}, std::pair{1600, 1200}}) {
      SetGraphDocSize(chart.get(), (width * 2540 + 48) / 96, (height * 2540 + 48) / 96);
      ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x807F7F | PDE_3D_CUBE | PDE_3D_VIEW, 0, uint16_t(width),
                                        uint16_t(height)),
                E00_OK);
      for (const test::PictureDevice device : test::kPictureDevices) {
        const test::Image image = test::devicePicture(chart.get(), device, width, height, true);
        ASSERT_EQ(image.width, width) << test::nameOf(device);
        const auto green = [&](int x, int y) {
          const test::Argb p = image.at(x, y);
          return int(p >> 8 & 255) > int(p >> 16 & 255) + 24;
        };
        const auto lightness = [&](int x, int y) {
          const test::Argb p = image.at(x, y);
          return std::min({int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)});
        };
        int solid = 0, seams = 0;
        for (int y = 3; y < image.height - 3; ++y)
          for (int x = 3; x < image.width - 3; ++x) {
            if (!green(x - 3, y) || !green(x + 3, y) || !green(x, y - 3) || !green(x, y + 3)) continue;
            ++solid;
            const int across = std::max(lightness(x - 3, y), lightness(x + 3, y));
            const int along = std::max(lightness(x, y - 3), lightness(x, y + 3));
            seams += lightness(x, y) > std::min(across, along) + 24;
          }
        ASSERT_GT(solid, width * height / 40) << variant << " " << test::nameOf(device) << " at " << width;
        EXPECT_EQ(seams, 0) << variant << " " << test::nameOf(device) << " at " << width << " of " << solid;
      }
    }
  }
}

// On a logarithmic height from 0.01 to 1e6 the risers stand on the floor, the level of the lowest power, as
// 2D bars do: a series all below 1 shows as short risers in its own colour, a value of 1 as a riser two
// decades tall, and solid risers draw the picture that risers from the minimum draw. Risers that stood on the
// level of 1 hung the values below 1 down from it as solids of no colour, black slabs, and drew no riser
// for 1.
TEST(Scene3D, OnALogarithmicHeightRisersRiseFromTheFloorInTheirSeriesColours) {
  // The series' colours kPalette gives: red, green and blue, each face shaded darker or lighter by the light
  // but keeping which channel leads.
  const Rows counts = {{1.1, 20, 800, 45000, 3.2e6}, {0.9, 0.5, 0.2, 0.08, 0.04}, {1.0, 1.0, 1.0, 1.0, 1.0}};
  const auto hue = [](test::Argb p) {
    const int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
    if (r > g + 40 && r > b + 40) return 0;
    if (g > r + 30 && g > b + 30) return 1;
    if (b > r + 40 && b > g + 30) return 2;
    return -1;
  };
  // Opaque black: a cairo page of its own is left transparent, black of no opacity.
  const auto dark = [](test::Argb p) {
    return (p >> 24) == 255 && std::max({int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)}) < 24;
  };
  // Connected areas and ribbons take no start from the minimum: they are held to their colours alone.
  const struct {
    int16_t variant;
    bool solid;
  } cases[] = {{KX_VARIANT_3D_RISER_BARS, true},
               {KX_VARIANT_3D_RISER_PYRAMIDS, true},
               {KX_VARIANT_3D_RISER_OCTAGONS, true},
               {KX_VARIANT_3D_RISER_CUT_CORNER_BARS, true},
               {KX_VARIANT_3D_CONNECT_SERIES_AREAS, false},
               {KX_VARIANT_3D_CONNECT_SERIES_RIBBONS, false}};
  for (const auto& [variant, solid] : cases) {
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}, std::pair{1600, 1200}}) {
      const auto picture = [&](uint16_t fromMinimum, test::PictureDevice device) {
        Chart3D chart(variant, counts);
        EXPECT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
        EXPECT_EQ(chart.set(KX_ATTR_RISERS_FROM_MINIMUM, fromMinimum), 1);
        chart.valueRange(0.01, 1e6);
        EXPECT_EQ(chart.set(KX_ATTR_Y1_OFF_SCALE_MODE, uint16_t{1}), 1);
        SetGraphDocSize(chart.get(), (width * 2540 + 48) / 96, (height * 2540 + 48) / 96);
        EXPECT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x807F7F | PDE_3D_CUBE | PDE_3D_VIEW, 0,
                                          uint16_t(width), uint16_t(height)),
                  E00_OK);
        return test::devicePicture(chart.get(), device, width, height);
      };
      for (const test::PictureDevice device : test::kPictureDevices) {
        SCOPED_TRACE(::testing::Message() << variant << " " << test::nameOf(device) << " at " << width);
        const test::Image image = picture(0, device);
        ASSERT_EQ(image.width, width);
        int inSeries[3] = {0, 0, 0}, slab = 0;
        // A black slab, told from the black texts by a square of black too wide for a stroke.
        const int r = std::max(2, width / 160);
        for (int y = r; y < image.height - r; ++y)
          for (int x = r; x < image.width - r; ++x) {
            if (const int s = hue(image.at(x, y)); s >= 0) ++inSeries[s];
            bool black = true;
            for (int dy = -r; dy <= r && black; dy += r)
              for (int dx = -r; dx <= r && black; dx += r) black = dark(image.at(x + dx, y + dy));
            slab += black;
          }
        EXPECT_EQ(slab, 0);
        // Every series shows: the one below 1 and the one of 1s too, each over a share of the picture.
        for (int s = 0; s < 3; ++s) EXPECT_GT(inSeries[s], width * height / 400) << "series " << s;
        if (!solid) continue;
        const test::Image fromMinimum = picture(1, device);
        ASSERT_EQ(fromMinimum.pixels.size(), image.pixels.size());
        EXPECT_TRUE(fromMinimum.pixels == image.pixels);
      }
    }
  }
}

// One series of one group whose two data pages the host gives as a stacked 3D chart's, pulled page by page
// (NaN: no value), coloured by page, on a logarithmic height from 1 to 10,000, seen from preset view 1.
class TwoPageStack {
 public:
  TwoPageStack(int16_t variant, double first, double second)
      : values_{first, second}, graph_(AllocGraphPtr()) {
    SetGraphDocSize(graph_, 21167, 15875);
    GraphDataInfo info{};
    info.getValue = value;
    info.getLabel = [](uint16_t, uint16_t, char*, uint16_t, void*) -> int16_t { return 0; };
    info.getString = [](uint16_t, char*, uint16_t, void*) -> int16_t { return 0; };
    info.selectPage = selectPage;
    info.userData = this;
    info.nPages = 2;
    info.seriesCount = 1;
    info.groupCount = 1;
    SetGraphDataInfo(graph_, &info);
    CreateRisers(graph_, 2);
    EXPECT_EQ(ChangeGraphType(graph_, variant), 1);
    for (int16_t p = 0; p < 2; ++p) {
      const uint16_t* c = kPalette[p];
      EXPECT_EQ(set(KX_ATTR_SERIES_COLOR, SeriesColorValue{p, c[0], c[1], c[2]}), 1);
    }
    EXPECT_EQ(set(KX_ATTR_LEGEND_FLAGS, uint16_t{0}), 1);
    EXPECT_EQ(set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
    EXPECT_EQ(set(KX_ATTR_Y1_RANGE, RangeValue{1, {0, 0, 0}, 1, 1e4}), 1);
    EXPECT_EQ(set(KX_ATTR_RISER3D_SIZE, std::array<int16_t, 3>{60, 60, 60}), 1);
    EXPECT_EQ(set(KX_ATTR_VIEW3D_PRESET, uint16_t{1}), 1);
  }
  ~TwoPageStack() { FreeGraphPtr(graph_); }
  TwoPageStack(const TwoPageStack&) = delete;
  TwoPageStack& operator=(const TwoPageStack&) = delete;
  GraphPtr get() const { return graph_; }
  template <class T>
  int16_t set(uint16_t code, const T& value, uint16_t object = 1) {
    return SetGraphAttr(graph_, 1, object, -3, -3, code, const_cast<T*>(&value));
  }

 private:
  static int16_t value(uint16_t series, uint16_t group, double* v, void* user) {
    const auto* self = static_cast<const TwoPageStack*>(user);
    if (series != 0 || group != 0 || std::isnan(self->values_[self->page_])) return 0;
    *v = self->values_[self->page_];
    return 1;
  }
  static int16_t selectPage(int16_t page, void* user) {
    if (page < 0 || page > 1) return 0;
    static_cast<TwoPageStack*>(user)->page_ = page;
    return 1;
  }
  double values_[2];
  int16_t page_ = 0;
  GraphPtr graph_;
};

// The first row of the picture that shows a riser, told from the grey walls, grid lines and page by its
// colour; the picture's height when none does.
int topOfRiserInk(const test::Image& image) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const test::Argb p = image.at(x, y);
      const int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
      if (std::max({r, g, b}) - std::min({r, g, b}) > 40) return y;
    }
  return image.height;
}

// On a logarithmic height a stack adds its values, as a 2D stack on a logarithmic axis does: its first page
// stands from the floor to the level of its value, the second from there to the level of the sum, so that
// 10 and 90 end at the level of 100 and 100 and 900 at that of 1,000, on the scale from 1 to 10,000 of four
// decades. The second page added the logarithm of its value on top: 100 and 900 rose to 10^4.95, past the
// scale's top, and 10 and 90 to 10^2.95. Seen from preset view 1 without a layout, the bars' top faces in the
// SVG stand where the view's projection of those levels says, and on every device a stack's ink ends at the
// projection of its top's highest corner, where a single riser of the sum ends.
TEST(Scene3D, OnALogarithmicHeightAStackEndsAtTheLevelOfItsTotal) {
  const struct { double first, second; } stacks[] = {{10, 90}, {100, 900}, {2, 8}, {3000, 2000}};
  View3DState view;
  GetViewAngle3D(&view, 0);
  // The plot less the walls, one cell; the riser 60 % of it, its top's corners at the level of a sum.
  const double px = view.cube.x - view.wall.x, py = view.cube.y - view.wall.y, pz = view.cube.z - view.wall.z;
  const double rx = std::trunc(px * 0.6), rz = std::trunc(pz * 0.6);
  const double x0 = std::trunc((px - rx) / 2), z0 = std::trunc((pz - rz) / 2);
  const auto topCorners = [&](double sum) {
    const double level = std::trunc(std::log10(sum) * py / 4);
    std::vector<Pixel> corners;
    for (const auto& [x, z] : {std::pair{x0, z0}, {x0 + rx, z0}, {x0 + rx, z0 + rz}, {x0, z0 + rz}})
      corners.push_back(projectPreset(view, x, level, z));
    return corners;
  };
  for (const int16_t variant :
       {KX_VARIANT_3D_RISER_BARS, KX_VARIANT_3D_RISER_OCTAGONS, KX_VARIANT_3D_RISER_CUT_CORNER_BARS}) {
    for (const auto& [first, second] : stacks) {
      SCOPED_TRACE(::testing::Message() << variant << ": " << first << " and " << second);
      const bool bars = variant == KX_VARIANT_3D_RISER_BARS;
      const TwoPageStack stack(variant, first, second), single(variant, first + second, NAN);
      if (bars) {
        // Both tops, the lower first: each corner where the projection puts it.
        const SvgDocument svg(Chart3D::svgOf(stack.get(), kWidth, kHeight));
        ASSERT_TRUE(svg.wellFormed()) << svg.error();
        std::vector<std::vector<Pixel>> tops;
        for (const SvgElement& top : svg.shapes({.object = KX_OBJ_RISER3D_FACE + 2, .series = 0, .group = 0}))
          tops.push_back(cornersOf(top));
        ASSERT_EQ(tops.size(), 2u);
        const auto highest = [](const std::vector<Pixel>& c) {
          return std::min_element(c.begin(), c.end(), [](Pixel a, Pixel b) { return a.y < b.y; })->y;
        };
        std::sort(tops.begin(), tops.end(),
                  [&](const auto& a, const auto& b) { return highest(a) > highest(b); });
        const Pixels pixels;
        for (int page = 0; page < 2; ++page)
          for (const Pixel& v : topCorners(page == 0 ? first : first + second)) {
            const Pixel at = pixels.of(v.x, v.y);
            EXPECT_TRUE(hasCorner(tops[size_t(page)],
                                  {std::floor(at.x + 0.5) + 0.5, std::floor(at.y + 0.5) + 0.5}, 1.0))
                << "page " << page << " at " << at.x << "," << at.y;
          }
      }
      for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}}) {
        DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
        kx_SetSize(device, width, height);
        double projected = 1e9;
        for (const Pixel& v : topCorners(first + second)) {
          Point p{int32_t(std::lround(v.x)), int32_t(std::lround(v.y))};
          vdPoint(device, &p);
          projected = std::min(projected, double(p.y));
        }
        kx_FreeDevice(device);
        for (const test::PictureDevice kind : test::kPictureDevices) {
          const int top = topOfRiserInk(test::devicePicture(stack.get(), kind, width, height));
          EXPECT_NEAR(top, topOfRiserInk(test::devicePicture(single.get(), kind, width, height)), 1)
              << test::nameOf(kind) << " at " << width << ": the top of a single riser of the sum";
          if (bars) {
            EXPECT_NEAR(top, projected, 1.5) << test::nameOf(kind) << " at " << width;
          }
        }
      }
    }
  }
}

TEST(Scene3D, UnderPresetViewOneTheBarTopsLandWhereTheProjectionSays) {
  Chart3D chart(KX_VARIANT_3D_RISER_BARS, kBars);
  presetBars(chart);
  const SvgDocument svg(chart.svg());
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  View3DState view;
  GetViewAngle3D(&view, 0);
  const Pixels pixels;

  // The floor's inner corner at the front right lies at the virtual point (792, -11279).
  const Pixel floorCorner = projectPreset(view, 7500, 0, 0);
  EXPECT_NEAR(floorCorner.x, 792, 5);
  EXPECT_NEAR(floorCorner.y, -11279, 5);

  // The plot is the cube less its walls; each series and group has its cell, the riser 60 % of it, the
  // value axis 47 units to a data unit.
  const double px = view.cube.x - view.wall.x, py = view.cube.y - view.wall.y, pz = view.cube.z - view.wall.z;
  const int n = 2, m = 3;
  const double w = px / n, d = pz / m;
  const double rx = std::trunc(std::trunc(px / n) * 0.6), rz = std::trunc(std::trunc(pz / m) * 0.6);
  for (int s = 0; s < n; ++s) {
    for (int g = 0; g < m; ++g) {
      const std::vector<SvgElement> tops =
          svg.shapes({.object = KX_OBJ_RISER3D_FACE + 2, .series = s, .group = g});
      ASSERT_EQ(tops.size(), 1u) << s << "," << g;
      const std::vector<Pixel> corners = cornersOf(tops[0]);
      const double x0 = std::trunc(s * w + (w - rx) / 2), z0 = std::trunc(g * d + (d - rz) / 2);
      const double y = std::trunc(kBars[s][g] * py / 100);
      for (const auto& [x, z] : {std::pair{x0, z0}, {x0 + rx, z0}, {x0 + rx, z0 + rz}, {x0, z0 + rz}}) {
        // A top without a border is outlined in its own colour, which closes its seams, and an outline lies
        // on the pixels that the raster devices ink: each corner on the middle of its nearest pixel.
        const Pixel v = projectPreset(view, x, y, z), at = pixels.of(v.x, v.y);
        const Pixel onPixel{std::floor(at.x + 0.5) + 0.5, std::floor(at.y + 0.5) + 0.5};
        EXPECT_TRUE(hasCorner(corners, onPixel, 1.0)) << s << "," << g << " at " << x << "," << z;
      }
    }
  }
}

// An XYZ surface of two series of two (z, x, y) items, under preset view 1 on a value axis from 0 to 100,
// with the given ranges of the floor's axes ({0, 0} leaves a range automatic).
class XyzSurface : public Chart3D {
 public:
  XyzSurface(const Rows& items, std::pair<double, double> x, std::pair<double, double> z)
      : Chart3D(KX_VARIANT_3D_SURFACE, items) {
    EXPECT_EQ(SetGraphPresetType(get(), KX_PRESET_3D, KX_ENTRY_3D_XYZ_SURFACE), 1);
    EXPECT_EQ(set(KX_ATTR_DATA_FORMAT, uint16_t{2}), 1);
    presetBars(*this);
    for (const auto& [code, range] : {std::pair{KX_ATTR_X_RANGE, x}, {KX_ATTR_Z_RANGE, z}})
      if (range.first != range.second) {
        EXPECT_EQ(set(code, RangeValue{1, {}, range.first, range.second}), 1);
      }
  }
};

// Where a corner of the surface should stand: its share of the x scale from the left wall, its share of the
// z scale, which runs from the back wall to the front, and its value.
struct FloorShare {
  double x, z, value;
};

// Each item stands at its own x and z on the floor's scales, whichever of series and items runs along x; the
// ranges move it, and a patch loses the corners whose items fall off them.
TEST(Scene3D, AnXyzSurfaceStandsWhereItsItemsXAndZLieOnTheFloorsScales) {
  // Items (z, x, y) by series: series 0 at z 0, series 1 at z 10.
  const Rows alongX = {{0, 0, 0, 0, 10, 20}, {10, 0, 40, 10, 10, 60}};
  // Series 0 at x 0, series 1 at x 10.
  const Rows alongZ = {{0, 0, 0, 10, 0, 40}, {0, 10, 20, 10, 10, 60}};
  const struct Case {
    const char* name;
    const Rows& items;
    std::pair<double, double> x, z;
    // The corners of the one patch, cell (1, 1): F is (series 0, item 0), E (0, 1), B (1, 0) and A (1, 1);
    // none when the patch draws nothing.
    std::vector<FloorShare> fEBA;
  } cases[] = {
      // x 10 of 0..10 is the floor's right edge; z 10 of 0..10 its front edge.
      {"series along x", alongX, {0, 10}, {0, 10}, {{0, 0, 0}, {1, 0, 20}, {0, 1, 40}, {1, 1, 60}}},
      {"series along z", alongZ, {0, 10}, {0, 10}, {{0, 0, 0}, {0, 1, 40}, {1, 0, 20}, {1, 1, 60}}},
      {"wider ranges", alongX, {0, 20}, {0, 40}, {{0, 0, 0}, {0.5, 0, 20}, {0, 0.25, 40}, {0.5, 0.25, 60}}},
      {"ranges below 0",
       alongX,
       {-5, 15},
       {-10, 10},
       {{0.25, 0.5, 0}, {0.75, 0.5, 20}, {0.25, 1, 40}, {0.75, 1, 60}}},
      // x 10 lies off 0..8: A and E go, and no triangle keeps its three corners.
      {"off the x scale", alongX, {0, 8}, {0, 10}, {}},
  };
  View3DState view;
  GetViewAngle3D(&view, 0);
  const double px = view.cube.x - view.wall.x, py = view.cube.y - view.wall.y, pz = view.cube.z - view.wall.z;
  const Pixels pixels;
  for (const Case& c : cases) {
    XyzSurface chart(c.items, c.x, c.z);
    const SvgDocument svg(chart.svg());
    ASSERT_TRUE(svg.wellFormed()) << svg.error();
    // The patch is the triangles E F A and B A F.
    const std::vector<SvgElement> efa = svg.shapes({.object = KX_OBJ_RISER3D_FACE, .series = 1, .group = 1});
    const std::vector<SvgElement> baf =
        svg.shapes({.object = KX_OBJ_RISER3D_FACE_LAST, .series = 1, .group = 1});
    if (c.fEBA.empty()) {
      EXPECT_TRUE(efa.empty() && baf.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(efa.size(), 1u) << c.name;
    ASSERT_EQ(baf.size(), 1u) << c.name;
    const FloorShare &f = c.fEBA[0], &e = c.fEBA[1], &b = c.fEBA[2], &a = c.fEBA[3];
    // A surface's faces have an outline in their own colour, whose path lies on the pixel grid: a corner may
    // be up to two pixels from its projection.
    for (const auto& [triangle, shares] :
         {std::pair{efa.front(), std::vector{e, f, a}}, {baf.front(), {b, a, f}}}) {
      const std::vector<Pixel> corners = cornersOf(triangle);
      for (const FloorShare& at : shares) {
        const Pixel v = projectPreset(view, std::trunc(at.x * px), std::trunc(at.value * py / 100),
                                      std::trunc(pz - at.z * pz));
        EXPECT_TRUE(hasCorner(corners, pixels.of(v.x, v.y), 2.5))
            << c.name << ": no corner at x " << at.x << ", z " << at.z << ", value " << at.value << " in "
            << triangle["d"];
      }
    }
  }
}

// A floor scale's given step counts from its range's start, as a value axis's does, whichever way the scale
// runs: the depth scale, drawn from the back, counted it from the range's end, so that 0 to 460 by 100 read
// "460 360 260 160 60", 5 to 95 by 20 "95 75 55 35 15", and -460 to 0 by 100 "-100 -200 -300 -400" beside
// the x scale's "-360 -260 -160 -60". From every preset view and after the layout,
// each floor label shown is a whole number of steps from the start or the range's end, two at least.
TEST(Scene3D, AnXyzSurfacesFloorScalesStepFromTheirRangesStart) {
  const struct Case {
    double from, to, step;
  } cases[] = {{0, 460, 100}, {5, 95, 20}, {-460, 0, 100}, {0, 46000, 10000}};
  // A label's value, read as the scale writes thousands ("10K").
  const auto valueOf = [](const std::string& text) {
    return std::stod(text) * (!text.empty() && text.back() == 'K' ? 1000 : 1);
  };
  for (const Case& c : cases)
    for (uint16_t preset = 0; preset <= 16; ++preset) {
      // Items (z, x, y) at the four corners of the ranges, rising to the back.
      const Rows items = {{c.from, c.from, 10, c.from, c.to, 20}, {c.to, c.from, 40, c.to, c.to, 60}};
      XyzSurface chart(items, {c.from, c.to}, {c.from, c.to});
      const MajorStepValue step{1, {}, c.step};
      ASSERT_EQ(chart.set(KX_ATTR_X_MAJOR_STEP, step), 1);
      ASSERT_EQ(chart.set(KX_ATTR_Z_MAJOR_STEP, step), 1);
      if (preset == 0) {
        ASSERT_EQ(chart.layOut(), E00_OK);
      } else {
        chart.set(KX_ATTR_VIEW3D_PRESET, preset);
      }
      const SvgDocument svg(chart.svg());
      ASSERT_TRUE(svg.wellFormed()) << svg.error();
      // Both scales of one range and step write their labels in one form.
      std::set<bool> inThousands;
      for (const int object : {KX_OBJ_AXIS3D_X_LABEL, KX_OBJ_AXIS3D_Z_LABEL}) {
        std::string shown;
        bool onStep = true;
        int labels = 0;
        for (const SvgElement& text : svg.texts({.object = object})) {
          const double value = valueOf(text.text);
          inThousands.insert(text.text.ends_with('K'));
          const double steps = (value - c.from) / c.step;
          onStep = onStep && (std::fabs(steps - std::round(steps)) < 1e-9 || value == c.to);
          shown += " " + text.text;
          ++labels;
        }
        EXPECT_TRUE(onStep && labels >= 2) << c.from << " to " << c.to << " by " << c.step << ", preset "
                                           << preset << ", object " << object << ":" << shown;
      }
      EXPECT_LE(inThousands.size(), 1u) << c.from << " to " << c.to << " by " << c.step << ", preset "
                                        << preset << ": the two scales write their labels in two forms";
    }
}

// On every device, on an opaque page and a clear one, a flat surface over the whole of both floor scales
// hides the floor between the walls, and one over half the x scale hides half of it.
TEST(Scene3D, AnXyzSurfaceOverTheWholeScalesCoversTheFloorOnEveryDevice) {
  // Items (z, x, y) at the four ends of the scales, all at the value 0, which is the floor's top.
  const Rows items = {{0, 0, 0, 0, 10, 0}, {10, 0, 0, 10, 10, 0}};
  const auto picture = [&](std::pair<double, double> x, test::PictureDevice device, test::PageGround page) {
    XyzSurface chart(items, x, {0, 10});
    for (int16_t s = 0; s < 2; ++s) chart.color(s, {0xFFFF, 0, 0});
    // The walls' tops face the way the floor's does: they take a colour of their own.
    const uint16_t blue[3] = {0x2000, 0x2000, 0xFFFF}, green[3] = {0x2000, 0xC000, 0x2000};
    chart.set(KX_ATTR_WALL3D_UNIFORM_LOOK, uint16_t{0});
    chart.set(KX_ATTR_AREA_COLOR, blue, KX_OBJ_WALL3D_FLOOR);
    chart.set(KX_ATTR_AREA_COLOR, green, KX_OBJ_WALL3D_LEFT);
    chart.set(KX_ATTR_AREA_COLOR, green, KX_OBJ_WALL3D_BACK);
    return test::devicePicture(chart.get(), device, kWidth, kHeight, false, false, page);
  };
  const auto isBlue = [](test::Argb p) { return int(p & 255) > int(p >> 16 & 255) + 60; };
  for (const test::PageGround page : test::kPageGrounds)
    for (const test::PictureDevice device : test::kPictureDevices) {
      SCOPED_TRACE(test::pageName(page));
      // With every item off the x scale nothing covers the floor: its top is the commonest blue.
      const test::Image bare = picture({20, 30}, device, page);
      ASSERT_EQ(bare.width, kWidth) << test::nameOf(device);
      std::map<test::Argb, int> blues;
      for (const test::Argb p : bare.pixels)
        if (isBlue(p)) ++blues[p];
      ASSERT_FALSE(blues.empty()) << test::nameOf(device);
      const auto [top, floor] = *std::ranges::max_element(blues, {}, [](const auto& c) { return c.second; });
      ASSERT_GT(floor, 10000) << test::nameOf(device);
      const auto shown = [&](const test::Image& image) {
        return double(std::ranges::count(image.pixels, top)) / floor;
      };
      EXPECT_LT(shown(picture({0, 10}, device, page)), 0.01) << test::nameOf(device);
      // Half along x, less or more than half of the floor's pixels under the perspective.
      const double half = shown(picture({0, 20}, device, page));
      EXPECT_GT(half, 0.35) << test::nameOf(device);
      EXPECT_LT(half, 0.65) << test::nameOf(device);
    }
  // The placed surface is drawn alike again and by a saved and loaded copy.
  XyzSurface chart(items, {0, 20}, {0, 10});
  test::expectTheFirstExportIsTheSecondAndTheLoadedCopys(chart.get(), 320, 240);
}

// Under preset view 1 the eye stands beyond the floor's right edge (x at its maximum) and in front: a ridge
// along z hides its left slope behind its right one, whichever of series and items runs along x.
TEST(Scene3D, AnXyzSurfacePaintsTheSlopeThatFacesTheEyeLast) {
  // Heights 0, 100, 0 across x 0, 5, 10, in three rows at z 0, 5 and 10.
  Rows itemsAlongX(3), seriesAlongX(3);
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3; ++i) {
      const double x = 5.0 * i, z = 5.0 * row, y = i == 1 ? 100 : 0;
      itemsAlongX[row].insert(itemsAlongX[row].end(), {z, x, y});
      seriesAlongX[i].insert(seriesAlongX[i].end(), {z, x, y});
    }
  for (const bool seriesRunAlongX : {false, true}) {
    XyzSurface chart(seriesRunAlongX ? seriesAlongX : itemsAlongX, {0, 10}, {0, 10});
    const SvgDocument svg(chart.svg());
    ASSERT_TRUE(svg.wellFormed()) << svg.error();
    // The index in the document of the last triangle of the patch of cell (s, g), and of its first.
    std::map<std::pair<int, int>, std::pair<size_t, size_t>> painted;
    const std::vector<SvgElement> shapes = svg.shapes();
    for (size_t i = 0; i < shapes.size(); ++i) {
      const SvgElement& e = shapes[i];
      if (e.object < KX_OBJ_RISER3D_FACE || e.object > KX_OBJ_RISER3D_FACE_LAST) continue;
      const auto [at, added] = painted.try_emplace({e.series, e.group}, i, i);
      at->second.first = i;
    }
    ASSERT_EQ(painted.size(), 4u) << seriesRunAlongX;
    // The patch of cell (s, g) spans from (s - 1, g - 1) to (s, g); the left slope is the first along x.
    for (const int row : {1, 2}) {
      const auto left = seriesRunAlongX ? std::pair{1, row} : std::pair{row, 1};
      const auto right = seriesRunAlongX ? std::pair{2, row} : std::pair{row, 2};
      EXPECT_LT(painted[left].first, painted[right].second) << seriesRunAlongX << " in row " << row;
    }
  }
}

// A view restored or loaded without a check may lie beyond what the transform can hold: such a chart is not
// drawn, and the export says so.
TEST(Scene3D, AViewBeyondTheTransformsRangeIsNotDrawn) {
  const struct {
    const char* name;
    void (*change)(View3DState&);
    KxResult expected;
  } cases[] = {
      {"as it was", [](View3DState&) {}, E00_OK},
      {"least cube", [](View3DState& v) { v.cube.x = INT32_MIN; }, E00_RANGE_ERROR},
      {"greatest wall", [](View3DState& v) { v.wall.y = INT32_MAX; }, E00_RANGE_ERROR},
      {"vast matrix", [](View3DState& v) { v.matrix[0][0] = 1e12; }, E00_RANGE_ERROR},
      {"not a number", [](View3DState& v) { v.matrix[3][1] = NAN; }, E00_RANGE_ERROR},
      // The corners fit the transform here, but the sums of the sizes would not fit 32 bits.
      {"vast cube under a tiny matrix",
       [](View3DState& v) {
         for (auto& row : v.matrix)
           for (double& m : row) m *= 1e-6;
         v.cube.z = INT32_MIN;
       },
       E00_RANGE_ERROR},
  };
  for (const auto& c : cases) {
    Chart3D chart(KX_VARIANT_3D_RISER_BARS, kBars);
    View3DState view;
    SaveMatrix(chart.get(), &view);
    c.change(view);
    RestoreMatrix(chart.get(), &view);
    DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
    kx_SetSize(device, kWidth, kHeight);
    kx_SetOutputFormat(device, KX_OUTPUT_SVG);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(kx_ExportToMemory(chart.get(), device, &buffer, &size), c.expected) << c.name;
    if (buffer) kx_FreeMemory(device, buffer);
    kx_FreeDevice(device);
  }
}

TEST(Scene3D, EachBarShowsThreeShadedFacesAndTheNearerRiserWinsItsPixels) {
  Chart3D chart(KX_VARIANT_3D_RISER_BARS, kBars);
  presetBars(chart);
  const SvgDocument svg(chart.svg());
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  struct Face {
    uint16_t object;
    double percent;
  };
  const Face faces[] = {
      {KX_OBJ_RISER3D_FACE, 80}, {KX_OBJ_RISER3D_FACE + 2, 100}, {KX_OBJ_RISER3D_FACE + 4, 60}};
  std::vector<SvgElement> risers;
  for (const SvgElement& e : svg.shapes())
    if (e.object >= KX_OBJ_RISER3D_FACE && e.object <= KX_OBJ_RISER3D_FACE_LAST) risers.push_back(e);
  for (int16_t s = 0; s < 2; ++s) {
    for (int16_t g = 0; g < 3; ++g) {
      int count = 0;
      for (const SvgElement& e : risers) count += e.series == s && e.group == g;
      EXPECT_EQ(count, 3) << s << "," << g;
      for (const Face& f : faces) {
        const auto found = svg.shapes({.object = f.object, .series = s, .group = g});
        ASSERT_EQ(found.size(), 1u) << f.object;
        const std::string fill = found[0]["fill"];
        ASSERT_EQ(fill.size(), 7u) << fill;
        for (int i = 0; i < 3; ++i)
          EXPECT_NEAR(channel(fill, i), (kPalette[s][i] >> 8) * f.percent / 100, 2)
              << f.object << " " << fill;
      }
    }
  }

  // A hit at the middle of each top face names the last riser painted over that point.
  DrawEnv* detect = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(detect, nullptr);
  const auto inside = [](const std::vector<Pixel>& poly, Pixel p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
      if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
          p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
        in = !in;
    return in;
  };
  for (const SvgElement& top : svg.shapes({.object = KX_OBJ_RISER3D_FACE + 2})) {
    const std::vector<Pixel> corners = cornersOf(top);
    Pixel mid{0, 0};
    for (const Pixel& c : corners) mid.x += c.x / corners.size(), mid.y += c.y / corners.size();
    const SvgElement* last = nullptr;
    for (const SvgElement& e : risers)
      if (inside(cornersOf(e), mid)) last = &e;
    ASSERT_NE(last, nullptr);
    Point at{int32_t(std::lround(mid.x)), int32_t(std::lround(mid.y))};
    dvPoint(detect, &at);
    DetNodeRef ref{};
    ASSERT_EQ(FindDetNode(detect, chart.get(), &at, &ref), 1);
    const DetNode* node = LockDetNodeRef(&ref);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->seriesID, last->series);
    EXPECT_EQ(node->groupID, last->group);
    UnlockDetNodeRef(&ref);
  }
  kx_FreeDevice(detect);
}

// Effects reach the risers of the last detecting drawing: every face of each named riser, and nothing else.
TEST(Scene3D, RiserEffectsReachEveryFaceOfTheNamedRisers) {
  Chart3D chart(KX_VARIANT_3D_RISER_BARS, kBars);
  presetBars(chart);
  DrawEnv* detect = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(detect, nullptr);
  kx_FreeDevice(detect);
  // Series 1 at half opacity, then the riser (0, 2) taken out.
  RiserEffectRequest half{0, 1, 0, 50, 0, 1, 0, 0, 0};
  chart.set(KX_ATTR_RISER_TRANSPARENCY, half);
  RiserEffectRequest gone{0, 0, 2, 0, 0, 0, 0, 0, 0};
  chart.set(KX_ATTR_RISER_SUPPRESSION, gone);
  const SvgDocument svg(chart.svg());
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  for (int16_t s = 0; s < 2; ++s)
    for (int16_t g = 0; g < 3; ++g) {
      int faces = 0;
      for (const SvgElement& e : svg.shapes({.series = s, .group = g})) {
        if (e.object < KX_OBJ_RISER3D_FACE || e.object > KX_OBJ_RISER3D_FACE_LAST) continue;
        ++faces;
        const std::string opacity = e["fill-opacity"];
        if (s == 1)
          EXPECT_NEAR(std::stod(opacity.empty() ? "1" : opacity), 127 / 255.0, 0.01) << e.object << " " << g;
        else
          EXPECT_TRUE(opacity.empty() || std::stod(opacity) == 1) << opacity;
      }
      EXPECT_EQ(faces, s == 0 && g == 2 ? 0 : 3) << s << "," << g;
    }
}

TEST(Scene3D, AfterTheLayoutALargerValueEndsHigherAndTheChartFillsThePage) {
  Chart3D chart(KX_VARIANT_3D_RISER_BARS, {{10, 90}});
  ASSERT_EQ(chart.layOut(), E00_OK);
  const SvgDocument svg(chart.svg());
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  const auto topOf = [&](int16_t g) {
    double top = 1e9;
    for (const SvgElement& e : svg.shapes({.series = 0, .group = g}))
      if (e.object >= KX_OBJ_RISER3D_FACE && e.object <= KX_OBJ_RISER3D_FACE_LAST)
        for (const Pixel& c : cornersOf(e)) top = std::min(top, c.y);
    return top;
  };
  EXPECT_LT(topOf(1), topOf(0));  // y grows downward in the SVG
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const SvgElement& e : svg.shapes())
    if (e.object >= KX_OBJ_WALL3D_FLOOR && e.object <= KX_OBJ_RISER3D_ROUND)
      for (const Pixel& c : cornersOf(e)) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        top = std::min(top, c.y), bottom = std::max(bottom, c.y);
      }
  EXPECT_GT(right - left, kWidth / 2.0);
  EXPECT_GT(bottom - top, kHeight / 2.0);
}

// A cube that the default view makes taller than the page is fitted in height too: no wall and no scale
// label reaches the page's edge.
TEST(Scene3D, AfterTheLayoutTheWallsAndTheirLabelsStayOnThePage) {
  const Rows ribbons(3, std::vector<double>{190, 150, 170, 110, 100, 105, 140, 190});
  for (const int16_t variant : {KX_VARIANT_3D_CONNECT_SERIES_RIBBONS, KX_VARIANT_3D_RISER_BARS}) {
    Chart3D chart(variant, ribbons);
    for (int16_t s = 0; s < 3; ++s) SetGraphSeriesLabel(chart.get(), s, "Series");
    for (int16_t g = 0; g < 8; ++g) SetGraphGroupsLabel(chart.get(), g, "Month");
    ASSERT_EQ(chart.layOut(), E00_OK);
    const SvgDocument svg(chart.svg());
    ASSERT_TRUE(svg.wellFormed()) << svg.error();
    for (const SvgElement& e : svg.shapes())
      if (e.object >= KX_OBJ_WALL3D_FLOOR && e.object <= KX_OBJ_RISER3D_ROUND)
        for (const Pixel& c : cornersOf(e)) {
          EXPECT_GT(c.y, 2) << variant << " object " << e.object;
          EXPECT_LT(c.y, kHeight - 2) << variant << " object " << e.object;
        }
    size_t labels = 0;
    for (const int object : {KX_OBJ_AXIS3D_X_LABEL, KX_OBJ_AXIS3D_Z_LABEL, KX_OBJ_AXIS3D_Y_LEFT_LABEL,
                             KX_OBJ_AXIS3D_Y_RIGHT_LABEL})
      for (const SvgElement& t : svg.texts({.object = object})) {
        ++labels;
        EXPECT_LT(t.number("y"), kHeight - 2) << variant << " " << t.text;
        EXPECT_GT(t.number("y"), 2) << variant << " " << t.text;
      }
    EXPECT_GE(labels, 3u + 8 + 8) << variant;
  }
}

TEST(Scene3D, AutoFitStretchesTheInkToThePageAndLabelsEachRiserOnce) {
  Chart3D chart(KX_VARIANT_3D_RISER_BARS, kBars);
  chart.set(KX_ATTR_VIEW3D_PRESET, uint16_t{4});
  chart.set(KX_ATTR_VIEW3D_AUTOFIT, uint16_t{1});
  chart.set(KX_ATTR_AXIS3D_ALL_TEXT_SHOWN, uint16_t{0});
  chart.set(KX_ATTR_TITLE_SHOWN, uint16_t{0});
  chart.set(KX_ATTR_LEGEND_FLAGS, uint16_t{0});
  const Pixels pixels;
  {
    const SvgDocument svg(chart.svg());
    ASSERT_TRUE(svg.wellFormed()) << svg.error();
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const SvgElement& e : svg.shapes())
      if (e.object >= KX_OBJ_AXIS3D_Z_LABEL_LOOK && e.object <= KX_OBJ_FUNNEL_INSIDE)
        for (const Pixel& c : cornersOf(e)) {
          left = std::min(left, c.x), right = std::max(right, c.x);
          top = std::min(top, c.y), bottom = std::max(bottom, c.y);
        }
    // 100 virtual units in from each edge, within a hundredth of the page.
    const Pixel topLeft = pixels.of(-16283, 16283), bottomRight = pixels.of(16283, -16283);
    EXPECT_NEAR(left, topLeft.x, kWidth / 100.0);
    EXPECT_NEAR(right, bottomRight.x, kWidth / 100.0);
    EXPECT_NEAR(top, topLeft.y, kHeight / 100.0);
    EXPECT_NEAR(bottom, bottomRight.y, kHeight / 100.0);
  }
  chart.set(KX_ATTR_DATA_LABEL_FLAGS_3D, uint16_t{1}, KX_OBJ_BACKGROUND);
  const SvgDocument svg(chart.svg());
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  for (int16_t s = 0; s < 2; ++s)
    for (int16_t g = 0; g < 3; ++g)
      EXPECT_EQ(svg.texts({.object = KX_OBJ_DATA3D_LABEL, .series = s, .group = g}).size(), 1u)
          << s << "," << g;
}

TEST(Scene3D, AutoFitDrawsEachScatterDropLineOnce) {
  // Two series of two items, each (z, x, y).
  Chart3D chart(KX_VARIANT_3D_XYZ_SCATTER, {{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}});
  chart.set(KX_ATTR_VIEW3D_AUTOFIT, uint16_t{1});
  chart.set(KX_ATTR_SCATTER3D_DROP_FLOOR, uint16_t{1});
  const uint16_t grey[3] = {0x8000, 0x8000, 0x8000};
  chart.set(KX_ATTR_LINE_COLOR, grey, KX_OBJ_SCATTER3D_DROP_FLOOR);
  const SvgDocument svg(chart.svg());
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  for (int16_t s = 0; s < 2; ++s)
    for (int16_t g = 0; g < 2; ++g)
      EXPECT_EQ(svg.shapes({.object = KX_OBJ_SCATTER3D_DROP_FLOOR, .series = s, .group = g}).size(), 1u)
          << s << "," << g;
}

// Every 3D entry of preset category 0 under each preset view, with awkward data.
TEST(Scene3D, EveryTypeUnderEveryPresetDrawsWithAwkwardData) {
  struct Data {
    const char* name;
    Rows rows;
    bool hideSecond, logarithmic;
  };
  const double gap = NAN;
  const Data cases[] = {
      {"empty cells",
       {{1, gap, 3, 4, gap, 6}, {gap, 5, -2, gap, 1, 2}, {4, 2, gap, 1, gap, 3}},
       false,
       false},
      {"one series", {{1, 2, 3, 4, 5, 6}}, false, false},
      {"hidden series", {{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {2, 2, 2, 2, 2, 2}}, true, false},
      {"zero on a log axis", {{0, 10, 100, 1000, 1, 0}, {1, 0, 1000, 10, -5, 100}}, false, true},
  };
  for (const Data& data : cases) {
    for (int16_t entry = 0; entry < 23; ++entry) {
      for (uint16_t preset = 1; preset <= 16; ++preset) {
        Chart3D chart(KX_VARIANT_3D_RISER_BARS, data.rows);
        ASSERT_EQ(SetGraphPresetType(chart.get(), 0, entry), 1) << entry;
        if (data.hideSecond) {
          struct {
            int16_t series;
            uint16_t value;
          } hidden{1, 1};
          chart.set(KX_ATTR_SERIES_HIDDEN, hidden);
        }
        if (data.logarithmic) chart.set(KX_ATTR_AXIS3D_Y_LOGARITHMIC, uint16_t{1});
        chart.set(KX_ATTR_VIEW3D_PRESET, preset);
        DrawEnv* run = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
        EXPECT_NE(run, nullptr) << data.name << " " << entry << " " << preset;
        kx_FreeDevice(run);
      }
      // And once more after the automatic layout.
      Chart3D chart(KX_VARIANT_3D_RISER_BARS, data.rows);
      SetGraphPresetType(chart.get(), 0, entry);
      if (data.logarithmic) chart.set(KX_ATTR_AXIS3D_Y_LOGARITHMIC, uint16_t{1});
      EXPECT_EQ(chart.layOut(), E00_OK) << data.name << " " << entry;
      EXPECT_FALSE(chart.svg().empty());
    }
  }
}

// A hidden first series whose record asks for pyramids and data labels: the chart shows what one built
// without it shows, its own records staying with their series.
// A view whose cube or walls the scene cannot compute in is refused whole (the attribute road answers 0 for
// a refusal), and one restored without a check is not drawn, and is laid out without a sum that carries out.
TEST(Scene3D, AViewBeyondTheSceneRangeIsRefusedAndNeverOverflows) {
  const Rows points = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  View3DState preset;
  GetViewAngle3D(&preset, 3);
  const struct {
    const char* what;
    Point3D View3DState::*size;
    Point3D value;
  } cases[] = {
      {"a tall cube", &View3DState::cube, {preset.cube.x, 1755181243, preset.cube.z}},
      {"a cube of negative width", &View3DState::cube, {-2000000000, preset.cube.y, preset.cube.z}},
      {"a deep cube", &View3DState::cube, {preset.cube.x, preset.cube.y, INT32_MAX}},
      {"a thick floor", &View3DState::wall, {preset.wall.x, 1 << 30, preset.wall.z}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Chart3D chart(KX_VARIANT_3D_XYZ_SCATTER, points);
    chart.set(KX_ATTR_VIEW3D_PRESET, uint16_t{4});
    View3DState before{}, hostile = preset, after{};
    SaveMatrix(chart.get(), &before);
    hostile.*c.size = c.value;
    // The road shows a refused value as it shows a code that no handler knows; one step of it names the
    // refusal.
    EXPECT_EQ(chart.set(KX_ATTR_VIEW3D_STATE, hostile), KX_ATTR_NOT_HANDLED);
    EXPECT_EQ(SetItemAttr(chart.get(), KX_LAYER_GRAPH, nullptr, KX_ATTR_VIEW3D_STATE, &hostile),
              E00_RANGE_ERROR);
    SaveMatrix(chart.get(), &after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(chart.layOut(), E00_OK);

    RestoreMatrix(chart.get(), &hostile);
    void* png = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(ExportPNGToMemory(chart.get(), &png, &size, kWidth, kHeight, 0, nullptr), E00_RANGE_ERROR);
    if (png) DevBmp_FreeMemory(png);
    EXPECT_EQ(chart.layOut(), E00_OK);
  }
  Chart3D chart(KX_VARIANT_3D_XYZ_SCATTER, points);
  EXPECT_EQ(chart.set(KX_ATTR_VIEW3D_STATE, preset), KX_ATTR_DONE);
  View3DState after{};
  SaveMatrix(chart.get(), &after);
  EXPECT_EQ(std::memcmp(&preset, &after, sizeof preset), 0);
}

// A wall that no view keeps is refused where it is set; one restored unchecked is thinned by the layout of
// the default view, so that whatever was set or restored, a chart laid out with that view draws.
TEST(Scene3D, AWallThatNoViewKeepsIsRefusedAndTheDefaultViewDrawsWhateverTheWalls) {
  const Rows points = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  const auto exportsPng = [](GraphPtr graph) {
    void* png = nullptr;
    uint32_t size = 0;
    const KxResult result = ExportPNGToMemory(graph, &png, &size, 400, 300, 0, nullptr);
    if (png) DevBmp_FreeMemory(png);
    return result;
  };
  for (const int16_t variant : {KX_VARIANT_3D_RISER_BARS, KX_VARIANT_3D_XYZ_SCATTER}) {
    for (int axis = 0; axis < 3; ++axis) {
      for (const int32_t wall : {-1, 4094, 4095, 40000, 45239}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant << ", wall " << axis << " of " << wall);
        const bool kept = wall == 4094;
        for (const bool restored : {false, true}) {
          Chart3D chart(variant, points);
          View3DState before{}, view{}, after{};
          SaveMatrix(chart.get(), &before);
          view = before;
          (&view.wall.x)[axis] = wall;
          if (restored) {
            RestoreMatrix(chart.get(), &view);
          } else {
            EXPECT_EQ(chart.set(KX_ATTR_VIEW3D_STATE, view), kept ? KX_ATTR_DONE : KX_ATTR_NOT_HANDLED);
            SaveMatrix(chart.get(), &after);
            EXPECT_EQ(std::memcmp(kept ? &view : &before, &after, sizeof after), 0);
          }
          EXPECT_EQ(ZR_PlaceDefaultElements(chart.get(), PDE_3D_VIEW, 0, 400, 300), E00_OK);
          EXPECT_EQ(exportsPng(chart.get()), E00_OK) << (restored ? "restored" : "set");
          EXPECT_EQ(chart.layOut(), E00_OK);
          EXPECT_EQ(exportsPng(chart.get()), E00_OK) << (restored ? "restored" : "set");
        }
      }
    }
  }
}

// The centres of the scatter markers of the chart's SVG, in pixels.
std::vector<Pixel> markerCentres(const std::string& svg) {
  const SvgDocument document(svg);
  EXPECT_TRUE(document.wellFormed()) << document.error();
  std::vector<Pixel> centres;
  for (const SvgElement& marker : document.shapes({.object = KX_OBJ_SCATTER3D_MARKER})) {
    if (marker.name == "rect") {
      centres.push_back({marker.number("x") + marker.number("width") / 2,
                         marker.number("y") + marker.number("height") / 2});
      continue;
    }
    const std::vector<Pixel> corners = cornersOf(marker);
    EXPECT_FALSE(corners.empty()) << marker.name;
    if (corners.empty()) continue;
    Pixel sum{0, 0};
    for (const Pixel& c : corners) sum = {sum.x + c.x, sum.y + c.y};
    centres.push_back({sum.x / double(corners.size()), sum.y / double(corners.size())});
  }
  return centres;
}

// Points near the largest doubles stand in the cube where the same points scaled down to ordinary numbers
// stand: no coordinate of the scene leaves its range (the sanitiser build stops at any that does).
TEST(Scene3D, ScatterPointsOfTheLargestDoublesStandWhereTheirShareOfTheScaleSays) {
  const Rows extreme = {
      {-1.7e308, 0, 1.7e308, 1e308}, {1e308, -1e308, 1.7e308, 0}, {1.7e308, 1e308, -1.7e308, 5e307}};
  for (const int16_t variant : {KX_VARIANT_3D_XYZ_SCATTER, KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS}) {
    SCOPED_TRACE(variant);
    std::vector<Pixel> centres[2];
    for (int scaled = 0; scaled < 2; ++scaled) {
      Rows rows = extreme;
      for (auto& row : rows)
        for (double& v : row) v *= scaled ? 1e-300 : 1;
      Chart3D chart(variant, rows);
      // The scale labels, whose texts differ, would move the fitted chart; each scale spans the same share.
      chart.set(KX_ATTR_AXIS3D_ALL_TEXT_SHOWN, uint16_t{0});
      const struct {
        uint16_t mode;
        double first, second;
      } range{1, 1.7e308 * (scaled ? 1e-300 : 1), -1.7e308 * (scaled ? 1e-300 : 1)};
      for (const uint16_t code : {KX_ATTR_AXIS3D_X_RANGE, KX_ATTR_AXIS3D_Y_RANGE, KX_ATTR_AXIS3D_Z_RANGE})
        EXPECT_EQ(chart.set(code, range), KX_ATTR_DONE);
      EXPECT_EQ(chart.layOut(), E00_OK);
      centres[scaled] = markerCentres(chart.svg());
      for (const Pixel& c : centres[scaled]) {
        EXPECT_TRUE(c.x >= 0 && c.x <= kWidth && c.y >= 0 && c.y <= kHeight) << c.x << ", " << c.y;
      }
    }
    ASSERT_FALSE(centres[1].empty());
    ASSERT_EQ(centres[0].size(), centres[1].size());
    for (size_t i = 0; i < centres[0].size(); ++i) {
      EXPECT_TRUE(near(centres[0][i], centres[1][i], 2))
          << "marker " << i << " at " << centres[0][i].x << ", " << centres[0][i].y << " against "
          << centres[1][i].x << ", " << centres[1][i].y;
    }
  }
}

TEST(Scene3D, AHiddenSeriesKeepsItsRiserKindAndDataLabelsToItself) {
  const auto style = [](Chart3D& chart, std::initializer_list<int> shown, int hiddenFirst) {
    presetBars(chart);
    chart.set(KX_ATTR_LEGEND_FLAGS, uint16_t{0});
    chart.set(KX_ATTR_RISER3D_KIND_SOURCE, uint16_t{1});
    chart.set(KX_ATTR_DATA_LABEL_FLAGS_3D, uint16_t{1 | 256}, KX_OBJ_BACKGROUND);
    EXPECT_EQ(chart.set(KX_ATTR_FONT_SIZE, int16_t{900}, KX_OBJ_DATA3D_LABEL), 1);
    const uint16_t* c = kPalette[3];
    if (hiddenFirst) {
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_RISER_KIND_3D, SeriesWordValue{0, KX_TYPE_3D_PYRAMID}), 1);
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_DATA_LABELS, SeriesWordValue{0, 1}), 1);
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1}), 1);
      chart.color(0, {c[0], c[1], c[2]});
    }
    // The shown series: bars, labelled only for the last one, in the colours of the first two palette rows.
    int16_t s = int16_t(hiddenFirst);
    for (const int colour : shown) {
      c = kPalette[colour];
      chart.color(s, {c[0], c[1], c[2]});
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_RISER_KIND_3D, SeriesWordValue{s, KX_TYPE_3D_BARS}), 1);
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_DATA_LABELS, SeriesWordValue{s, uint16_t(colour == 1)}), 1);
      ++s;
    }
  };
  Chart3D full(KX_VARIANT_3D_RISER_BARS, {{90, 90, 90}, {40, 60, 80}, {30, 50, 70}});
  style(full, {0, 1}, 1);
  Chart3D reduced(KX_VARIANT_3D_RISER_BARS, kBars);
  style(reduced, {0, 1}, 0);
  const test::Image a = full.png(), b = reduced.png();
  EXPECT_EQ(test::largestDifference(a, b), 0);

  const SvgDocument svg(full.svg());
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  EXPECT_EQ(svg.texts({.object = KX_OBJ_DATA3D_LABEL}).size(), 3u);
  for (int16_t g = 0; g < 3; ++g)
    EXPECT_EQ(svg.texts({.object = KX_OBJ_DATA3D_LABEL, .series = 2, .group = g}).size(), 1u) << g;
}

// A hidden first series with a wide border of its own: the shown series keep theirs, and the chart shows what
// one built without it shows.
TEST(Scene3D, AHiddenSeriesKeepsItsBorderToItself) {
  const auto style = [](Chart3D& chart, int hiddenFirst) {
    presetBars(chart);
    chart.hideLegend();
    if (hiddenFirst) {
      const uint16_t red[3] = {0xFFFF, 0, 0};
      EXPECT_EQ(chart.set(KX_ATTR_LINE_COLOR, red, KX_OBJ_RISER3D, 0), 1);
      EXPECT_EQ(chart.set(KX_ATTR_LINE_WIDTH, uint16_t{200}, KX_OBJ_RISER3D, 0), 1);
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1}), 1);
    }
    const uint16_t dark[2][3] = {{0, 0, 0x8000}, {0, 0x6000, 0}};
    for (int16_t s = 0; s < 2; ++s) {
      const int16_t line = int16_t(s + hiddenFirst);
      const uint16_t* c = kPalette[s];
      chart.color(line, {c[0], c[1], c[2]});
      EXPECT_EQ(chart.set(KX_ATTR_LINE_COLOR, dark[s], KX_OBJ_RISER3D, line), 1);
      EXPECT_EQ(chart.set(KX_ATTR_LINE_WIDTH, uint16_t{40}, KX_OBJ_RISER3D, line), 1);
    }
  };
  Chart3D full(KX_VARIANT_3D_RISER_BARS, {{90, 90, 90}, {40, 60, 80}, {30, 50, 70}});
  style(full, 1);
  Chart3D reduced(KX_VARIANT_3D_RISER_BARS, kBars);
  style(reduced, 0);
  // The borders stroke by stroke in the vector output, and the picture.
  const auto strokes = [](const std::string& svg) {
    std::vector<std::string> out;
    for (size_t at = svg.find("stroke-width='"); at != std::string::npos;
         at = svg.find("stroke-width='", at + 1))
      out.push_back(svg.substr(at, svg.find('\'', at + 14) - at));
    return out;
  };
  EXPECT_EQ(strokes(full.svg()), strokes(reduced.svg()));
  EXPECT_EQ(test::largestDifference(full.png(), reduced.png()), 0);
}

TEST(Scene3D, TwoThreadsDrawTheSameBytesAsOne) {
  const auto draw = [](int16_t variant) {
    Chart3D chart(variant, {{3, 5, 2}, {4, 1, 6}, {2, 2, 3}});
    EXPECT_EQ(chart.layOut(), E00_OK);
    return chart.svg();
  };
  const std::string bars = draw(KX_VARIANT_3D_RISER_BARS), surface = draw(KX_VARIANT_3D_SURFACE);
  ASSERT_FALSE(bars.empty());
  for (int round = 0; round < 3; ++round) {
    std::string a, b;
    std::thread first([&] { a = draw(KX_VARIANT_3D_RISER_BARS); });
    std::thread second([&] { b = draw(KX_VARIANT_3D_SURFACE); });
    first.join();
    second.join();
    EXPECT_EQ(a, bars);
    EXPECT_EQ(b, surface);
  }
}

}  // namespace
}  // namespace kx
