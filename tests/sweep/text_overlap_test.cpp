// The gallery's charts and every variant of the catalogue, drawn as the gallery draws them at three sizes:
// no two texts of the SVG export cover one another, none but the legend's own runs into a swatch of the
// legend, and none leaves the picture. Each line of a text is measured as a renderer inks it, with the face,
// size, weight and slant that the SVG names, and turned by its text's transform.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/svg_document.h"
#include "sweep/gallery_programs.h"

extern "C" {
#include "catalogue.h"
#include "gallery.h"
#include "gallery_charts.h"
}

namespace kx::test {
namespace {

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{320, 240}, {800, 600}, {1600, 1200}};

// The antialiased fringe of a glyph: boxes may cover one another, and the picture's edge, by this much.
constexpr double kFringe = 1;

// A program of the gallery, run as it stands, or a variant of the catalogue.
struct Row {
  std::string name;
  int (*program)(int argc, char** argv);
  int16_t variant;
};

std::vector<Row> rows() {
  std::vector<Row> all = {
#define GALLERY_CHART(name) {"gallery " #name, gallery_main_##name, 0},
      GALLERY_CHARTS
#undef GALLERY_CHART
  };
  for (int16_t variant = 0; variant < KX_VARIANT_COUNT; ++variant) {
    char name[64];
    std::snprintf(name, sizeof name, "catalogue %03d %s", variant, kx_GetGraphTypeName(variant));
    all.push_back({name, nullptr, variant});
  }
  return all;
}

struct Corner {
  double x, y;
};

// One line of a text as it is inked: a rectangle, turned with its text, corners in order round it.
struct LineBox {
  std::string text;
  std::array<Corner, 4> corners;
};

// The entries a, b, c, d, e, f of an SVG matrix.
using Matrix = std::array<double, 6>;

Matrix matrixOf(const SvgElement& text) {
  if (!text.has("transform")) return {1, 0, 0, 1, text.number("x"), text.number("y")};
  Matrix m{};
  const std::string transform = text["transform"];
  const int read = std::sscanf(transform.c_str(), "matrix(%lf %lf %lf %lf %lf %lf)", &m[0], &m[1], &m[2],
                               &m[3], &m[4], &m[5]);
  EXPECT_EQ(read, 6) << transform;
  return m;
}

// Measures with cairo's own text extents, unhinted, as the SVG writer measures and a renderer inks.
class InkMeter {
 public:
  InkMeter()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), cairo_(cairo_create(surface_)) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cairo_, options);
    cairo_font_options_destroy(options);
  }
  ~InkMeter() {
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
  }
  InkMeter(const InkMeter&) = delete;
  InkMeter& operator=(const InkMeter&) = delete;

  // The boxes of the text's lines that ink something; the second line and each after it one em lower.
  std::vector<LineBox> boxesOf(const SvgElement& text) {
    const double size = text.number("font-size");
    cairo_select_font_face(cairo_, text["font-family"].c_str(),
                           text["font-style"] == "italic" ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           text["font-weight"] == "bold" ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo_, size);
    const Matrix m = matrixOf(text);
    std::vector<LineBox> boxes;
    std::istringstream lines(text.text);
    std::string line;
    for (int i = 0; std::getline(lines, line); ++i) {
      cairo_text_extents_t ink{};
      cairo_text_extents(cairo_, line.c_str(), &ink);
      if (ink.width <= 0 || ink.height <= 0) continue;
      const double left = ink.x_bearing, right = left + ink.width;
      const double top = ink.y_bearing + i * size, bottom = top + ink.height;
      LineBox box{line, {}};
      const Corner local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
      for (int c = 0; c < 4; ++c)
        box.corners[c] = {m[0] * local[c].x + m[2] * local[c].y + m[4],
                          m[1] * local[c].x + m[3] * local[c].y + m[5]};
      boxes.push_back(box);
    }
    return boxes;
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cairo_;
};

// How far two convex quadrilaterals cover one another along the axis where they cover one another least:
// 0 or less when an edge of either separates them.
double depthOfCover(const LineBox& a, const LineBox& b) {
  double least = INFINITY;
  for (const LineBox* box : {&a, &b})
    for (int e = 0; e < 2; ++e) {
      const Corner p = box->corners[e], q = box->corners[e + 1];
      const double length = std::hypot(q.x - p.x, q.y - p.y);
      if (length == 0) continue;
      const double nx = (p.y - q.y) / length, ny = (q.x - p.x) / length;
      const auto spread = [&](const LineBox& of) {
        double low = INFINITY, high = -INFINITY;
        for (const Corner c : of.corners) {
          low = std::min(low, c.x * nx + c.y * ny);
          high = std::max(high, c.x * nx + c.y * ny);
        }
        return std::pair{low, high};
      };
      const auto [aLow, aHigh] = spread(a);
      const auto [bLow, bHigh] = spread(b);
      least = std::min(least, std::min(aHigh, bHigh) - std::max(aLow, bLow));
    }
  return least;
}

// The legend's swatches (its data items, group -3): each shape's bounds, from a rectangle's corners or the
// points of a path.
std::vector<LineBox> legendSwatches(const SvgDocument& document) {
  std::vector<LineBox> boxes;
  for (const SvgElement& shape : document.shapes({.object = KX_OBJ_DATA_ITEM, .group = -3})) {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    const auto take = [&](double x, double y) {
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
      bottom = std::max(bottom, y);
    };
    if (shape.name == "rect") {
      take(shape.number("x"), shape.number("y"));
      take(shape.number("x") + shape.number("width"), shape.number("y") + shape.number("height"));
    } else if (shape.name == "path") {
      std::string d = shape["d"];
      std::ranges::replace_if(
          d, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == ','; }, ' ');
      std::istringstream numbers(d);
      for (double x = 0, y = 0; numbers >> x >> y;) take(x, y);
    }
    if (!(left < right) || !(top < bottom)) continue;
    boxes.push_back({"swatch of series " + std::to_string(shape.series),
                     {Corner{left, top}, Corner{right, top}, Corner{right, bottom}, Corner{left, bottom}}});
  }
  return boxes;
}

// How far the box reaches beyond the picture's edges.
double overreach(const LineBox& box, Size size) {
  double most = 0;
  for (const Corner c : box.corners) most = std::max({most, -c.x, -c.y, c.x - size.width, c.y - size.height});
  return most;
}

// The faults of one drawing, one line each.
std::vector<std::string> textFaults(GraphPtr graph, Size size) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  EXPECT_NE(device, nullptr);
  if (!device) return {"no device"};
  EXPECT_EQ(kx_SetSize(device, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(device, KX_OUTPUT_SVG), E00_OK);
  void* buffer = nullptr;
  uint32_t bytes = 0;
  const KxResult exported = kx_ExportToMemory(graph, device, &buffer, &bytes);
  const std::string svg(static_cast<const char*>(buffer), buffer ? bytes : 0);
  if (buffer) kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  if (exported != E00_OK) return {"the export answered " + std::to_string(exported)};
  const SvgDocument document(svg);
  if (!document.wellFormed()) return {"the SVG is not well-formed: " + document.error()};

  InkMeter meter;
  struct Placed {
    LineBox box;
    size_t text;
  };
  std::vector<Placed> placed;
  const std::vector<SvgElement> texts = document.texts();
  for (size_t t = 0; t < texts.size(); ++t)
    for (const LineBox& box : meter.boxesOf(texts[t])) placed.push_back({box, t});

  std::vector<std::string> faults;
  char line[512];
  // No text but the legend's own runs into a swatch of the legend.
  const std::vector<LineBox> swatches = legendSwatches(document);
  for (const Placed& text : placed) {
    const int object = texts[text.text].object;
    if (object == KX_OBJ_LEGEND_TEXT || object == KX_OBJ_LEGEND_TITLE) continue;
    for (const LineBox& swatch : swatches) {
      const double depth = depthOfCover(text.box, swatch);
      if (depth > kFringe) {
        std::snprintf(line, sizeof line, "\"%s\" runs into the legend's %s by %.1f pixels",
                      text.box.text.c_str(), swatch.text.c_str(), depth);
        faults.push_back(line);
      }
    }
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    const double beyond = overreach(placed[i].box, size);
    if (beyond > kFringe) {
      std::snprintf(line, sizeof line, "\"%s\" leaves the picture by %.1f pixels", placed[i].box.text.c_str(),
                    beyond);
      faults.push_back(line);
    }
    for (size_t j = i + 1; j < placed.size(); ++j) {
      if (placed[i].text == placed[j].text) continue;
      const double depth = depthOfCover(placed[i].box, placed[j].box);
      if (depth > 2 * kFringe) {
        std::snprintf(line, sizeof line, "\"%s\" and \"%s\" cover one another by %.1f pixels",
                      placed[i].box.text.c_str(), placed[j].box.text.c_str(), depth);
        faults.push_back(line);
      }
    }
  }
  return faults;
}

class TextOverlap : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {
 protected:
  static void SetUpTestSuite() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  static void TearDownTestSuite() { FiniQRVLIB(); }
};

// What the gallery's program does with each chart it would write: the check, at the test's size.
Size gallerySize;
std::vector<std::string> galleryFaults;
int checkGalleryChart(GraphPtr graph, const char* name) {
  for (const std::string& fault : textFaults(graph, gallerySize))
    galleryFaults.push_back(std::string(name) + ": " + fault);
  return 0;
}

TEST_P(TextOverlap, NoTextCoversAnotherOrLeavesThePicture) {
  const auto [index, sizeIndex] = GetParam();
  const Row row = rows()[index];
  const Size size = kSizes[sizeIndex];
  std::vector<std::string> faults;
  if (row.program) {
    gallerySize = size;
    galleryFaults.clear();
    gallery_width = size.width;
    gallery_height = size.height;
    runGalleryProgram(row.name, row.program, checkGalleryChart);
    gallery_width = GALLERY_WIDTH;
    gallery_height = GALLERY_HEIGHT;
    faults = galleryFaults;
  } else {
    int trueDepth = 0;
    const GraphPtr graph = catalogue_graph(row.variant, &trueDepth);
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
    faults = textFaults(graph, size);
    FreeGraphPtr(graph);
  }
  std::string all;
  for (const std::string& fault : faults) all += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << row.name << " at " << size.width << " by " << size.height << ":" << all;
}

std::string rowName(const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
  const Size size = kSizes[std::get<1>(info.param)];
  std::string name = rows()[std::get<0>(info.param)].name;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name + "_" + std::to_string(size.width);
}

// Every chart at every size; under the address sanitiser, which draws some ten times slower, each chart at
// one of the sizes, in turn.
std::vector<std::tuple<size_t, size_t>> drawings() {
  std::vector<std::tuple<size_t, size_t>> all;
  for (size_t row = 0; row < rows().size(); ++row)
    for (size_t size = 0; size < std::size(kSizes); ++size)
#if defined(__SANITIZE_ADDRESS__)
      if (size == row % std::size(kSizes))
#endif
        all.emplace_back(row, size);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Charts, TextOverlap, ::testing::ValuesIn(drawings()), rowName);

}  // namespace
}  // namespace kx::test
