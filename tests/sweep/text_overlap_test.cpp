// The gallery's charts, the charts of the guide's programs and every variant of the catalogue, drawn at four
// sizes, at two between them and in a low and a tall picture on the three devices, and the catalogue's
// variants again with long names, many groups and large values: no two texts cover one another, none but the
// legend's own runs into a swatch of the legend, and none leaves the picture. In the SVG export each line of
// a text is measured as a renderer inks it, with the face, size, weight and slant that the SVG names, and
// turned by its text's transform; on the bitmap and cairo devices each text's ink is the pixels that drawing
// it changed.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "draw/bitmap/device.h"
#include "draw/cairo/device.h"
#include "draw/generic/label_box.h"
#include "draw/label_placement.h"
#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/long_names.h"
#include "support/scratch_folder.h"
#include "support/svg_document.h"
#include "support/svg_ink.h"
#include "sweep/gallery_programs.h"

extern "C" {
#include "catalogue.h"
#include "gallery.h"
#include "gallery_charts.h"
#include "guide_charts.h"
#include "house_style.h"

// What guide_write hands each chart of a guide's program to, while the test runs the program.
int (*guide_writer)(GraphPtr graph, const char* path, uint32_t flags) = nullptr;
// While the chart handed over has a note that follows an element from page to page, what places the note on
// the page that the chart is laid out for, as the program places it on each of its pages.
int (*guide_note_follows)(GraphPtr graph, int width, int height) = nullptr;
}

namespace kx::test {
namespace {

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
// The shapes of pictures that hosts draw beside those, wide and low, tall or small and square, at which every
// chart is drawn too; under the address sanitiser, which draws some ten times slower, the low one alone.
#if defined(__SANITIZE_ADDRESS__)
constexpr Size kHostSizes[] = {{333, 201}};
#else
constexpr Size kHostSizes[] = {{333, 201}, {600, 800}, {300, 300}};
#endif
// Sizes between those, at which hosts often draw and the layout's roundings fall otherwise: the gallery's and
// the guide's charts and the catalogue's variants with their own data and with long names are drawn at these
// too (many groups and large values keep to the sizes above, which keeps the sweep within its time under the
// address sanitiser); most tests of single charts keep to the sizes above.
constexpr Size kMoreSizes[] = {{640, 480}, {1024, 768}};

// Every size of the sweep: those above, the hosts' shapes and those between.
std::vector<Size> allSizes() {
  std::vector<Size> sizes(std::begin(kSizes), std::end(kSizes));
  sizes.insert(sizes.end(), std::begin(kHostSizes), std::end(kHostSizes));
  sizes.insert(sizes.end(), std::begin(kMoreSizes), std::end(kMoreSizes));
  return sizes;
}

// How far two texts may cover one another, or the picture's edge: less than a pixel.
constexpr double kCover = 1;

// The data a catalogue variant is drawn with: its own, or its own reshaped as a host's data may be.
enum class Data { own, longNames, groups50, groups500, largeValues };
constexpr const char* kDataNames[] = {"", " with long names", " in 50 groups", " in 500 groups",
                                      " with large values"};

// A program of the gallery or of the guide, run as it stands, or a variant of the catalogue. A guide's
// program is run on its own page and again, at the sizes of kSizes, with each chart's page set to the
// picture's size, as a host that prints the chart at that size sets it: the fonts then keep their pixels on a
// small picture, where on the program's own page they shrink with it. The gallery's programs set their pages
// so already.
struct Row {
  std::string name;
  int (*gallery)(int argc, char** argv) = nullptr;
  int (*guide)() = nullptr;
  bool pictureSizedPage = false;
  int16_t variant = 0;
  Data data = Data::own;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> all = [] {
    std::vector<Row> rows = {
#define GALLERY_CHART(chart) {.name = "gallery " #chart, .gallery = gallery_main_##chart},
        GALLERY_CHARTS
#undef GALLERY_CHART
#define GUIDE_CHART(chart) {.name = "guide " #chart, .guide = guide_main_##chart},
            GUIDE_CHARTS
#undef GUIDE_CHART
#define GUIDE_CHART(chart) \
  {.name = "guide " #chart " on a page of its size", .guide = guide_main_##chart, .pictureSizedPage = true},
                GUIDE_CHARTS
#undef GUIDE_CHART
    };
    for (const Data data : {Data::own, Data::longNames, Data::groups50, Data::groups500, Data::largeValues})
      for (int16_t variant = 0; variant < KX_VARIANT_COUNT; ++variant) {
        char name[128];
        std::snprintf(name, sizeof name, "catalogue %03d %s%s", variant, kx_GetGraphTypeName(variant),
                      kDataNames[int(data)]);
        rows.push_back({.name = name, .variant = variant, .data = data});
      }
    return rows;
  }();
  return all;
}

// The graph's table of values reshaped: every name 30 characters long; the groups repeated to 50 or 500, each
// named apart; or every value scaled so that the largest stands near 1.2 billion, with decimals.
void reshape(GraphPtr graph, Data data) {
  if (data == Data::own) return;
  GraphDataInfo info{};
  GetGraphDataInfo(graph, &info);
  const int series = info.seriesCount, groups = info.groupCount;
  ASSERT_GT(series, 0);
  ASSERT_GT(groups, 0);
  std::vector<double> values(size_t(series) * size_t(groups));
  double largest = 0;
  for (int s = 0; s < series; ++s)
    for (int g = 0; g < groups; ++g) {
      double& value = values[size_t(s) * size_t(groups) + size_t(g)];
      GetGraphRowColData(graph, int16_t(s), int16_t(g), &value);
      if (std::isfinite(value)) largest = std::max(largest, std::abs(value));
    }
  const auto longName = [](std::string name, int index) {
    name = (name.empty() ? "Item" : name) + " " + std::to_string(index + 1) + " of the quarterly report";
    name.resize(30, '.');
    return name;
  };
  char label[512];
  switch (data) {
    case Data::longNames:
      for (int s = 0; s < series; ++s) {
        label[0] = 0;
        GetGraphSeriesLabel(graph, int16_t(s), label);
        SetGraphSeriesLabel(graph, int16_t(s), longName(label, s).c_str());
      }
      for (int g = 0; g < groups; ++g) {
        label[0] = 0;
        GetGraphGroupsLabel(graph, int16_t(g), label);
        SetGraphGroupsLabel(graph, int16_t(g), longName(label, g).c_str());
      }
      break;
    case Data::groups50:
    case Data::groups500: {
      const int many = data == Data::groups50 ? 50 : 500;
      info.groupCount = int16_t(many);
      SetGraphDataInfo(graph, &info);
      for (int s = 0; s < series; ++s)
        for (int g = 0; g < many; ++g)
          SetGraphRowColData(
              graph, int16_t(s), int16_t(g),
              values[size_t(s) * size_t(groups) + size_t(g % groups)] * (1 + g / groups % 7 * 0.1));
      for (int g = 0; g < many; ++g)
        SetGraphGroupsLabel(graph, int16_t(g), ("G" + std::to_string(g + 1)).c_str());
      break;
    }
    case Data::largeValues:
      for (int s = 0; s < series; ++s)
        for (int g = 0; g < groups; ++g) {
          const double value = values[size_t(s) * size_t(groups) + size_t(g)];
          if (std::isfinite(value) && largest > 0)
            SetGraphRowColData(graph, int16_t(s), int16_t(g), value / largest * 1234567890.125 + 0.375);
        }
      break;
    case Data::own: break;
  }
}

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

// The points of an SVG path's lines, in order; a path of moves and lines only.
std::vector<Corner> pathPoints(const SvgElement& path) {
  std::string d = path["d"];
  std::ranges::replace_if(
      d, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == ','; }, ' ');
  std::istringstream numbers(d);
  std::vector<Corner> points;
  for (double x = 0, y = 0; numbers >> x >> y;) points.push_back({x, y});
  return points;
}

// The bounds of a shape, from a rectangle's corners or the points of a path; none for an empty one.
std::optional<LineBox> boundsOf(const SvgElement& shape, const std::string& name) {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  const auto take = [&](double x, double y) {
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
    bottom = std::max(bottom, y);
  };
  if (shape.name == "rect") {
    take(shape.number("x"), shape.number("y"));
    take(shape.number("x") + shape.number("width"), shape.number("y") + shape.number("height"));
  } else if (shape.name == "path") {
    for (const Corner c : pathPoints(shape)) take(c.x, c.y);
  }
  if (!(left < right) || !(top < bottom)) return std::nullopt;
  return LineBox{name, {Corner{left, top}, Corner{right, top}, Corner{right, bottom}, Corner{left, bottom}}};
}

// The legend's swatches (its data items, group -3).
std::vector<LineBox> legendSwatches(const SvgDocument& document) {
  std::vector<LineBox> boxes;
  for (const SvgElement& shape : document.shapes({.object = KX_OBJ_DATA_ITEM, .group = -3}))
    if (const auto box = boundsOf(shape, "swatch of series " + std::to_string(shape.series)))
      boxes.push_back(*box);
  return boxes;
}

// How far the box reaches beyond the picture's edges.
double overreach(const LineBox& box, Size size) {
  double most = 0;
  for (const Corner c : box.corners) most = std::max({most, -c.x, -c.y, c.x - size.width, c.y - size.height});
  return most;
}

// Where a text faults, one line each.
using Faults = std::vector<std::string>;

std::string coverFault(const std::string& a, const std::string& b, double depth) {
  char line[512];
  std::snprintf(line, sizeof line, "\"%s\" and \"%s\" cover one another by %.1f pixels", a.c_str(), b.c_str(),
                depth);
  return line;
}

std::string leaveFault(const std::string& text, double beyond) {
  char line[512];
  std::snprintf(line, sizeof line, "\"%s\" leaves the picture by %.1f pixels", text.c_str(), beyond);
  return line;
}

std::string cutAnywhereFault(const std::string& text);

// A table's text (a table chart's or a box plot's statistics table's) cut so that it misreads: to the cut
// mark alone, which says nothing, or a number cut to its first digits ("8000..." of "800000000.45"), which
// reads as another number; any other text as `cutAnywhereFault` finds it. A text of several lines is judged
// by its last, where the cut stands, as the SVG's texts, a line each, are: the raster devices' ink of a
// balloon's "Record:\n1.45 ..." read as one text held a word and passed, where the SVG's "1.45 ..." did not.
std::string cutFault(int object, const std::string& lines) {
  const std::string text = lines.substr(lines.rfind('\n') + 1);
  const bool table =
      (object >= KX_OBJ_TABLE_CELL_TEXT && object <= KX_OBJ_TABLE_CORNER_TEXT) ||
      (object >= KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT && object <= KX_OBJ_BOX_PLOT_TABLE_CORNER_TEXT);
  const std::string mark = "...";
  if (!table) return cutAnywhereFault(text);
  if (text.size() < mark.size() || text.compare(text.size() - mark.size(), mark.size(), mark) != 0) return "";
  const std::string kept = text.substr(0, text.size() - mark.size());
  if (kept.empty()) return "\"" + text + "\" is cut to the mark alone";
  const bool number = std::ranges::all_of(kept, [](char c) { return std::strchr("0123456789+-.,'", c); }) &&
                      kept.find_first_of("0123456789") != std::string::npos;
  return number ? "\"" + text + "\" is a number cut to its first digits" : cutAnywhereFault(text);
}

// A paragraph as the detection list records it: its box.
std::array<Corner, 4> cornersOf(const Rect& r) {
  return {{{double(r.left), double(r.top)},
           {double(r.right), double(r.top)},
           {double(r.right), double(r.bottom)},
           {double(r.left), double(r.bottom)}}};
}
// The run of a label's line as the detection list records its text's box, along the middle of it: the box
// that the device reports it set the text in (`reported`), or else the device's own measure of the text,
// aligned in the label's box by the font; turned with the font about its anchor. None for a turned label of
// several lines.
std::array<Corner, 4> laidOutLabel(DrawEnv* env, const FontInst& font, const Rect& box, uint16_t wrap,
                                   Point anchor, const char* text, const Rect* reported = nullptr) {
  Rect r{};
  if (reported) {
    r = *reported;
  } else {
    int32_t width = 0, height = 0;
    Get2DTextSize(env, &font, text, uint32_t(std::abs(box.right - box.left)), wrap, &width, &height);
    r = layOutLabel(font, box, {width, height}, 0).text;
  }
  const int angle = GetFontAngle(&font);
  // Turned, the box of lines of unlike lengths reaches past their ends: their ink tells where they stand.
  if (angle != 0) {
    int32_t lineWidth = 0, lineHeight = 0;
    Get2DTextSize(env, &font, text, 0, 0, &lineWidth, &lineHeight);
    if (r.bottom - r.top > lineHeight) return {};
  }
  const int32_t middle = r.top + (r.bottom - r.top) / 2;
  std::array<Point, 4> points{{{r.left, middle}, {r.right, middle}, {r.right, middle}, {r.left, middle}}};
  if (angle != 0) RotatePointsAroundCenter(points.data(), anchor, angle, 4);
  std::array<Corner, 4> corners{};
  for (size_t i = 0; i < 4; ++i) corners[i] = {double(points[i].x), double(points[i].y)};
  return corners;
}

// A label's box on the device, and the point it is turned about: those of its placement, or its box's.
std::pair<Rect, Point> deviceBoxOf(DrawEnv* env, const Box& box, const LabelPlacement* placement) {
  if (placement) return {placement->box, placement->anchor};
  Rect r{};
  vSetRect(env, &r, box.left, box.top, box.right, box.bottom);
  vdRect(env, &r);
  return {r, Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}};
}

// Stands in for a device's two text procedures while it lives, and puts the device's own back.
class TextProcsWrap {
 public:
  TextProcsWrap(DrawEnv* env, decltype(DeviceProcs::drawLabel) label, decltype(DeviceProcs::drawPara) para)
      : env_(env), original_(env->drawProcs) {
    procs_ = *original_;
    procs_.drawLabel = label;
    procs_.drawPara = para;
    env->drawProcs = &procs_;
  }
  ~TextProcsWrap() { env_->drawProcs = original_; }
  TextProcsWrap(const TextProcsWrap&) = delete;
  TextProcsWrap& operator=(const TextProcsWrap&) = delete;

  const DeviceProcs& original() const { return *original_; }

 private:
  DrawEnv* env_;
  const DeviceProcs* original_;
  DeviceProcs procs_{};
};

// The texts that a device draws, each as laid out.
class LaidOutRecorder {
 public:
  explicit LaidOutRecorder(DrawEnv* env) : wrap_(env, drawLabel, drawPara) { recording_ = this; }
  ~LaidOutRecorder() { recording_ = nullptr; }
  LaidOutRecorder(const LaidOutRecorder&) = delete;
  LaidOutRecorder& operator=(const LaidOutRecorder&) = delete;

  std::vector<LineBox> texts;

 private:
  static KxResult drawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                            uint16_t object, int16_t series, int16_t group, void* extra, uint16_t extraSize) {
    LaidOutRecorder& self = *recording_;
    const auto* placement =
        extra && extraSize == sizeof(LabelPlacement) ? static_cast<const LabelPlacement*>(extra) : nullptr;
    const bool recorded = box && font && text && *text && int16_t(object) >= 0;
    const auto [deviceBox, anchor] = recorded ? deviceBoxOf(env, *box, placement) : std::pair<Rect, Point>{};
    const KxResult result =
        self.wrap_.original().drawLabel(env, font, box, text, object, series, group, extra, extraSize);
    // The vector device reports in the placement the box that it set the text in.
    if (recorded)
      self.texts.push_back({text, laidOutLabel(env, *font, deviceBox, placement ? placement->wrap : 0, anchor,
                                               text, placement ? &placement->box : nullptr)});
    return result;
  }
  static KxResult drawPara(DrawEnv* env, const FontInst* font, const AreaInst* area, const LineInst* line,
                           const Box* box, const char* text, uint16_t object, int16_t series, int16_t group,
                           const void* extra, uint16_t extraSize) {
    LaidOutRecorder& self = *recording_;
    if (box && font && text && *text && int16_t(object) >= 0)
      self.texts.push_back({text, cornersOf(deviceBoxOf(env, *box, nullptr).first)});
    return self.wrap_.original().drawPara(env, font, area, line, box, text, object, series, group, extra,
                                          extraSize);
  }

  static inline LaidOutRecorder* recording_ = nullptr;
  TextProcsWrap wrap_;
};
// Where a turned label inks one row of pixels, or one column: from `low` to `high` across it.
struct InkRun {
  double low, high;
};
using InkRuns = std::map<int, InkRun>;

// A level label of a scale as it is inked: its scale (the object id of its labels and the side of the axis
// they stand on), its font's height and its ink's bounds, in pixels.
struct ScaleLabelInk {
  std::string text;
  int object, side;
  bool spaced;  // the label, on one line or over several, holds a space between two of its words
  double em, left, top, right, bottom;
  bool turned = false;        // its line runs other than level; its bounds then hold it as turned
  int label = 0;              // its label's series id, which the lines of a label broken over lines share
  InkRuns rows{}, columns{};  // a turned label's ink, row by row of pixels and column by column
  int group = 0;              // its label's group id: a series' data labels share their series id
  // A turned label's ink box in the frame of its line: the direction its line runs on the picture, and the
  // ink's reach along that direction and across it.
  Corner along{1, 0};
  InkRun onLine{}, acrossLine{};
  bool broken = false;  // its ink holds two lines or more of a label broken over lines
};

// The reach of points along a direction and across it, each point standing for `half` about itself.
void frameOf(ScaleLabelInk& label, Corner along, const std::vector<Corner>& points, double half) {
  label.along = along;
  label.onLine = label.acrossLine = {INFINITY, -INFINITY};
  for (const Corner p : points) {
    const double u = p.x * along.x + p.y * along.y, v = p.y * along.x - p.x * along.y;
    label.onLine = {std::min(label.onLine.low, u - half), std::max(label.onLine.high, u + half)};
    label.acrossLine = {std::min(label.acrossLine.low, v - half), std::max(label.acrossLine.high, v + half)};
  }
}

// How far apart the ink boxes of two labels turned alike stand in the frame of their lines, as two level
// labels do: along their lines where they stand on one line, across them where they stand side by side on
// neighbouring lines (a diagonal label's neighbour a pixel off its parallel line reads as one number with
// it, as a row of pixels, which crosses the lines aslant, does not tell), or cover one another (below 0);
// none where they share neither reach, or are turned otherwise.
std::optional<double> turnedClear(const ScaleLabelInk& a, const ScaleLabelInk& b) {
  if (std::abs(a.along.x * b.along.y - a.along.y * b.along.x) > 0.01 ||
      a.along.x * b.along.x + a.along.y * b.along.y < 0)
    return std::nullopt;
  const auto clear = [](InkRun p, InkRun q) { return std::max(q.low - p.high, p.low - q.high); };
  const double on = clear(a.onLine, b.onLine), across = clear(a.acrossLine, b.acrossLine);
  if (on < 0 && across < 0) return std::max(on, across);
  if (on < 0) return across;
  if (across < 0) return on;
  return std::nullopt;
}

// The runs of a turned line's ink, row by row (`rows`) or column by column: the quadrilateral cut along the
// middle of each row of pixels it reaches.
InkRuns runsOf(const std::array<Corner, 4>& corners, bool rows) {
  const auto across = [rows](Corner c) { return rows ? c.y : c.x; };
  const auto along = [rows](Corner c) { return rows ? c.x : c.y; };
  double least = INFINITY, most = -INFINITY;
  for (const Corner c : corners) least = std::min(least, across(c)), most = std::max(most, across(c));
  InkRuns runs;
  for (int at = int(std::floor(least)); at < int(std::ceil(most)); ++at) {
    const double middle = at + 0.5;
    double low = INFINITY, high = -INFINITY;
    for (size_t e = 0; e < 4; ++e) {
      const Corner p = corners[e], q = corners[(e + 1) % 4];
      if ((across(p) - middle) * (across(q) - middle) > 0 || across(p) == across(q)) continue;
      const double t = (middle - across(p)) / (across(q) - across(p));
      const double x = along(p) + t * (along(q) - along(p));
      low = std::min(low, x), high = std::max(high, x);
    }
    if (low <= high) runs[at] = {low, high};
  }
  return runs;
}

// The runs of a raster's ink, row by row or column by column; a pixel's column of ink is clear of another's
// by the columns between them.
InkRuns runsOf(const std::vector<std::pair<int, int>>& pixels, bool rows) {
  InkRuns runs;
  for (const auto& [x, y] : pixels) {
    const int at = rows ? y : x, along = rows ? x : y;
    const auto [it, added] = runs.try_emplace(at, InkRun{double(along), along + 1.0});
    it->second.low = std::min(it->second.low, double(along));
    it->second.high = std::max(it->second.high, along + 1.0);
  }
  return runs;
}

// How far apart two turned labels stand along their axis: the least clear between their inks on a row of
// pixels that both reach, or on a column that both reach, whichever is less; none where they share neither.
// Turned labels of one scale stand side by side across their lines, a row apart beside a level axis and a
// column apart beside an upright one; labels turned by 45 degrees share both.
std::optional<double> turnedApart(const ScaleLabelInk& a, const ScaleLabelInk& b) {
  std::optional<double> least;
  for (const auto& [of, with] : {std::pair{&a.rows, &b.rows}, std::pair{&a.columns, &b.columns}})
    for (const auto& [at, run] : *of)
      if (const auto other = with->find(at); other != with->end()) {
        const double clear = std::max(other->second.low - run.high, run.low - other->second.high);
        least = std::min(least.value_or(INFINITY), clear);
      }
  return least;
}

// Whether a text holds a space, or a break, between two of its words.
bool holdsWordSpace(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  return first != std::string::npos && text.find(' ', first) < last;
}

// The labels that the axes draw along their scales, by object id.
bool labelsAScale(int object) {
  constexpr int kScales[] = {KX_OBJ_CATEGORY_LABEL, KX_OBJ_CATEGORY2_LABEL, KX_OBJ_X_LABEL, KX_OBJ_Y1_LABEL,
                             KX_OBJ_Y2_LABEL,       KX_OBJ_Y3_LABEL,        KX_OBJ_Y4_LABEL};
  return std::ranges::find(kScales, object) != std::end(kScales);
}

// The labels of a value beside its bar or slice: the data labels, a waterfall's and the pies' value labels.
bool labelsAValue(int object) {
  return object == KX_OBJ_DATA_LABEL || object == KX_OBJ_PIE_VALUE_LABEL ||
         (object >= KX_OBJ_STACK_TOTAL && object <= KX_OBJ_WATERFALL_SPLIT_LABEL_LAST);
}

// The labels that keep a space apart where they stand side by side on a line: a scale's, the data labels and
// the value labels of pies, whose values would read as one number as a scale's would ("5%21%"; in a grid of
// pies, whose value labels stand in rows across the pies, "1018571450.031094805487.84").
bool keepsASpaceOnItsLine(int object) { return labelsAScale(object) || labelsAValue(object); }

// The side of the axis that a scale label of series id `series` stands on: the far side counts its labels
// from -1998 down.
int sideOfScaleLabel(int series) { return series <= -1998 ? 1 : 0; }

// Two neighbouring labels of one scale that stand on one line keep at least a space of their font clear
// between their inks, so that they read as two: "10 12", not "1012"; two spaces where either holds a space of
// its own, so that "Q1 2026 Q2 2026" reads as two labels. Each space may come out a pixel short, where a
// device sets the glyphs on whole pixels. The space of the common sans faces is 0.278 of the font's height.
double leastScaleGap(double em, bool spaced) {
  const int spaces = spaced ? 2 : 1;
  return spaces * (0.278 * em - 1);
}

// Whether one of two labels names a category and the other labels a value scale: a radial scale's label
// beside a spoke's name reads as one run with it as two labels of one scale would ("1.6E+09Comfort").
bool categoryBesideValue(const ScaleLabelInk& a, const ScaleLabelInk& b) {
  const auto value = [](int object) { return object == KX_OBJ_Y1_LABEL || object == KX_OBJ_Y2_LABEL; };
  return (a.object == KX_OBJ_CATEGORY_LABEL && value(b.object)) ||
         (b.object == KX_OBJ_CATEGORY_LABEL && value(a.object));
}

// Whether two turned labels are kept a space apart along their lines' cross as the labels of a scale are: two
// of one scale, or two data labels, whose values side by side read as one number ("40023550").
bool turnedKeepApart(const ScaleLabelInk& a, const ScaleLabelInk& b) {
  if (!a.turned || !b.turned || a.object != b.object || a.side != b.side) return false;
  if (a.label == b.label && a.group == b.group) return false;  // two lines of one label
  return labelsAScale(a.object) || labelsAValue(a.object);
}

// Whether the bounds of two labels, each grown by `by`, meet: where they do not, no row or column of pixels
// holds the two inks closer than that.
bool boundsMeet(const ScaleLabelInk& a, const ScaleLabelInk& b, double by) {
  return a.left - by < b.right && b.left - by < a.right && a.top - by < b.bottom && b.top - by < a.bottom;
}

// The pairs of labels of one scale, or a category's beside a value's, on one line that stand closer than
// that; and the pairs of turned labels of one scale, or turned data labels, that stand closer than a space of
// their font along their axis (turnedApart), where Q1's second line a pixel from Q2's first reads as one
// name, and two bars' values turned by 45 degrees a pixel apart as one number; two labels of a scale, two
// spaces where either is broken over lines, where the last line of "Mon 1 of the / quarterly / report."
// stood nearer the next name than its own lines stood and the six lines read as one name. Where each line is
// a text of its own, as in the SVG, a label is broken where another line of it stands within a font's
// height; the small charts of one picture repeat their labels far apart.
Faults crowdedScaleFaults(const std::vector<ScaleLabelInk>& labels) {
  std::vector<bool> broken(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) broken[i] = labels[i].broken && labelsAScale(labels[i].object);
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const ScaleLabelInk &a = labels[i], &b = labels[j];
      if (!a.turned || !b.turned || !labelsAScale(a.object) || a.object != b.object || a.side != b.side ||
          a.label != b.label || a.group != b.group)
        continue;
      if (const std::optional<double> apart = turnedApart(a, b); apart && *apart < std::min(a.em, b.em))
        broken[i] = broken[j] = true;
    }
  Faults faults;
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const ScaleLabelInk &a = labels[i], &b = labels[j];
      const bool oneScale = a.object == b.object && a.side == b.side;
      if (a.turned || b.turned) {
        if (!turnedKeepApart(a, b)) continue;
        const double least = leastScaleGap(std::min(a.em, b.em), broken[i] || broken[j]);
        if (!boundsMeet(a, b, least)) continue;
        const std::optional<double> apart = labelsAValue(a.object) ? turnedClear(a, b) : turnedApart(a, b);
        if (!apart || *apart >= least) continue;
        char line[512];
        std::snprintf(line, sizeof line, "\"%s\" and \"%s\" %s, turned, stand %.1f pixels apart, under %.1f",
                      a.text.c_str(), b.text.c_str(), labelsAScale(a.object) ? "of one scale" : "of the data",
                      *apart, least);
        faults.push_back(line);
        continue;
      }
      if (!oneScale && !categoryBesideValue(a, b)) continue;
      if (std::min(a.bottom, b.bottom) <= std::max(a.top, b.top)) continue;  // on lines of their own
      const double clear = std::max(b.left - a.right, a.left - b.right);
      const double least = leastScaleGap(std::min(a.em, b.em), a.spaced || b.spaced);
      if (clear >= least) continue;
      char line[512];
      std::snprintf(line, sizeof line, "\"%s\" and \"%s\" %s stand %.1f pixels apart, under %.1f",
                    a.text.c_str(), b.text.c_str(), oneScale ? "of one scale" : "on one line", clear, least);
      faults.push_back(line);
    }
  return faults;
}

// The faults of the graph's SVG export; the labels that keep a space on their lines, as inked, go to
// `scaleLabelsOut` where it is given.
Faults svgFaults(GraphPtr graph, Size size, std::vector<ScaleLabelInk>* scaleLabelsOut = nullptr) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  EXPECT_NE(device, nullptr);
  if (!device) return {"no device"};
  EXPECT_EQ(kx_SetSize(device, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(device, KX_OUTPUT_SVG), E00_OK);
  void* buffer = nullptr;
  uint32_t bytes = 0;
  std::vector<LineBox> laidOut;
  KxResult exported = E00_OK;
  {
    const LaidOutRecorder recorder(device);
    exported = kx_ExportToMemory(graph, device, &buffer, &bytes);
    laidOut = recorder.texts;
  }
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

  Faults faults;
  for (const SvgElement& text : texts)
    if (std::string cut = cutFault(text.object, text.text); !cut.empty()) faults.push_back(cut);
  char line[512];
  // No text but the legend's own runs into a swatch of the legend.
  const std::vector<LineBox> swatches = legendSwatches(document);
  for (const Placed& text : placed) {
    const int object = texts[text.text].object;
    if (object == KX_OBJ_LEGEND_TEXT || object == KX_OBJ_LEGEND_TITLE) continue;
    for (const LineBox& swatch : swatches) {
      const double depth = depthOfCover(text.box, swatch);
      if (depth >= kCover) {
        std::snprintf(line, sizeof line, "\"%s\" runs into the legend's %s by %.1f pixels",
                      text.box.text.c_str(), swatch.text.c_str(), depth);
        faults.push_back(line);
      }
    }
  }
  // A text may be cut where no ink leaves the picture, at its first glyph's start or its last one's end.
  for (const LineBox& text : laidOut)
    if (const double beyond = overreach(text, size); beyond >= kCover)
      faults.push_back(leaveFault(text.text, beyond) + " as laid out");
  std::vector<ScaleLabelInk> scaleLabels;
  for (const Placed& text : placed) {
    const SvgElement& element = texts[text.text];
    if (!keepsASpaceOnItsLine(element.object)) continue;
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Corner c : text.box.corners) {
      left = std::min(left, c.x), right = std::max(right, c.x);
      top = std::min(top, c.y), bottom = std::max(bottom, c.y);
    }
    const Matrix m = matrixOf(element);
    const bool turned = m[1] != 0;
    scaleLabels.push_back({text.box.text, element.object, sideOfScaleLabel(element.series),
                           holdsWordSpace(element.text), element.number("font-size"), left, top, right,
                           bottom, turned, element.series,
                           turned ? runsOf(text.box.corners, true) : InkRuns{},
                           turned ? runsOf(text.box.corners, false) : InkRuns{}, element.group});
    const double scale = std::hypot(m[0], m[1]);
    if (turned)
      frameOf(scaleLabels.back(), {m[0] / scale, m[1] / scale},
              {text.box.corners.begin(), text.box.corners.end()}, 0);
  }
  const Faults crowded = crowdedScaleFaults(scaleLabels);
  faults.insert(faults.end(), crowded.begin(), crowded.end());
  if (scaleLabelsOut) *scaleLabelsOut = scaleLabels;
  for (size_t i = 0; i < placed.size(); ++i) {
    const double beyond = overreach(placed[i].box, size);
    if (beyond >= kCover) faults.push_back(leaveFault(placed[i].box.text, beyond));
    for (size_t j = i + 1; j < placed.size(); ++j) {
      if (placed[i].text == placed[j].text) continue;
      const double depth = depthOfCover(placed[i].box, placed[j].box);
      if (depth >= kCover) faults.push_back(coverFault(placed[i].box.text, placed[j].box.text, depth));
    }
  }
  return faults;
}

// The ink of each text that a raster device draws: the pixels that drawing it changed by at least a third of
// full strength. The device's text procedures are wrapped; each keeps the pixels about its text's box before
// it draws and compares them after. A text in a frame is drawn once without its frame to find its ink, and
// then, over the pixels as they were, as it stands.
class InkRecorder {
 public:
  struct Ink {
    std::string text;
    bool turned = false;
    Rect box{};      // The one the device placed the text by.
    Point anchor{};  // The point it is turned about.
    int object = -1, series = 0, group = 0;
    double em = 0;     // The font's height, in pixels.
    double angle = 0;  // The font's turn, in radians, counterclockwise.
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;  // Inclusive.
    std::vector<std::pair<int, int>> pixels;
    // Each of those pixels as it was seen before the text was drawn and after, 0xAARRGGBB weighted by its
    // opacity.
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    // How many of those were drawn over pixels that something else had drawn, on a clear page.
    int overDrawn = 0;
    // The box that the text is laid out in, as the detection list records it, whether inked or not.
    std::array<Corner, 4> laidOut{};
    // Where glyphs are probed: each pixel that the text's glyphs cover, found by drawing it first in a probe
    // colour that differs from every fill, as it was before the text and after, laid over white, and whether
    // it lay in a fill before: most of its neighbours were of its colour. A text in a colour that does not
    // read on what lies under it inks no pixel, but its glyphs still cover those.
    struct Glyph {
      uint32_t under, drawn;
      bool inAFill;
    };
    std::vector<Glyph> glyphs;
    // Where glyphs are probed: whether the box that holds them, and a pixel round it, lay wholly on one
    // colour before the text was drawn.
    bool glyphBoxOnOneFill = false;
  };

  InkRecorder(DrawEnv* env, PictureDevice device, bool probeGlyphs = false)
      : env_(env), device_(device), probeGlyphs_(probeGlyphs), wrap_(env, drawLabel, drawPara) {
    recording_ = this;
  }
  ~InkRecorder() { recording_ = nullptr; }
  InkRecorder(const InkRecorder&) = delete;
  InkRecorder& operator=(const InkRecorder&) = delete;

  std::vector<Ink> inks;

 private:
  // The pixels of the surface being drawn, as they are stored and as they are seen: the colour weighted by
  // its opacity, and the opacity, 0xAARRGGBB. On a clear page a text's ink shows in its opacity, over white
  // in its colour.
  struct Surface {
    pxImage* raster = nullptr;
    uint8_t* data = nullptr;
    int stride = 0, width = 0, height = 0;

    uint32_t at(int x, int y) const {
      if (raster) return uint32_t(raster->colorAt(x, y));
      uint32_t pixel = 0;
      std::memcpy(&pixel, data + ptrdiff_t(y) * stride + ptrdiff_t(x) * 4, 4);
      return pixel;
    }
    void set(int x, int y, uint32_t pixel) {
      if (raster) {
        raster->setColorAt(x, y, pxColor(pixel));
        return;
      }
      std::memcpy(data + ptrdiff_t(y) * stride + ptrdiff_t(x) * 4, &pixel, 4);
    }
    // Cairo's pixels are already weighted by their opacity. A palette canvas has no opacity: its clear page
    // is an entry whose colour, near white, the smoothed edges of a text are mixed with as with any other
    // colour beneath, and it is seen as that colour.
    uint32_t seen(uint32_t pixel) const {
      if (!raster) return pixel;
      const Rgba c = raster->channelsOf(pxColor(pixel));
      const uint32_t alpha = raster->isTrueColor() ? 255u - c.transparency : 255u;
      const auto weighted = [&](uint32_t channel) { return (channel * alpha + 127) / 255; };
      return alpha << 24 | weighted(c.red) << 16 | weighted(c.green) << 8 | weighted(c.blue);
    }
  };

  Surface surface() const {
    Surface s;
    if (device_ == PictureDevice::bitmap) {
      const BitmapDevice* bitmap = bitmapOf(env_);
      s.raster = bitmap ? bitmap->raster() : nullptr;
      if (s.raster) s.width = s.raster->sx, s.height = s.raster->sy;
      return s;
    }
    const CairoDevice* cairo = cairoOf(env_);
    if (!cairo || !cairo->cr()) return s;
    cairo_surface_t* target = cairo_get_group_target(cairo->cr());
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
      return s;
    cairo_surface_flush(target);
    s.data = cairo_image_surface_get_data(target);
    s.stride = cairo_image_surface_get_stride(target);
    s.width = cairo_image_surface_get_width(target);
    s.height = cairo_image_surface_get_height(target);
    return s;
  }

  // The text's colour as a pixel is seen: weighted by its opacity, 0xAARRGGBB.
  static uint32_t inkColour(const ColorInst& c) {
    const uint32_t alpha = std::min<uint32_t>(c.opacity, 255);
    const auto weighted = [&](uint16_t channel) { return (uint32_t(channel >> 8) * alpha + 127) / 255; };
    return alpha << 24 | weighted(c.red) << 16 | weighted(c.green) << 8 | weighted(c.blue);
  }

  static int largestChange(uint32_t a, uint32_t b) {
    int change = 0;
    for (int shift = 0; shift < 32; shift += 8)
      change = std::max(change, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return change;
  }

  // Whether drawing a text of the colour changed the pixel as its ink does: by a third of the channel's
  // range, or, over a fill close to the text's colour, as dark text on a dark riser, by half of what the text
  // could change it by; the faint edges of smoothed glyphs are not ink.
  static bool inked(uint32_t was, uint32_t now, uint32_t colour) {
    constexpr int kInk = 85, kFaintest = 24;
    const int needed = std::clamp(largestChange(was, colour) / 2, kFaintest, kInk);
    return largestChange(was, now) >= needed;
  }

  static void markDirty(const Surface& s) {
    if (s.data) cairo_surface_mark_dirty(cairo_get_group_target(cairoOf(recording_->env_)->cr()));
  }

  // Draws the text through `draw` (with the font it is given) and keeps the pixels it changed.
  template <class Draw>
  KxResult record(const FontInst* font, Rect box, Point anchor, const char* text, uint16_t object,
                  int16_t series, int16_t group, const std::array<Corner, 4>& laidOut, Draw draw) {
    Surface s = surface();
    if (!font || !text || !*text || (!s.raster && !s.data)) return draw(font);
    // Any turn about the anchor stays within the box's diagonal of it.
    const int reach = int(std::hypot(box.right - box.left, box.bottom - box.top)) + 8;
    const int left = std::clamp(std::min(box.left, anchor.x - reach) - 8, 0, s.width);
    const int right = std::clamp(std::max(box.right, anchor.x + reach) + 8, 0, s.width);
    const int top = std::clamp(std::min(box.top, anchor.y - reach) - 8, 0, s.height);
    const int bottom = std::clamp(std::max(box.bottom, anchor.y + reach) + 8, 0, s.height);
    std::vector<uint32_t> before;
    before.reserve(size_t(std::max(0, right - left)) * size_t(std::max(0, bottom - top)));
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) before.push_back(s.at(x, y));
    const bool framed = font->fancyBox.style != KX_FRAME_NONE || font->background.bevel.kind != KX_BEVEL_NONE;
    FontInst bare = *font;
    bare.fancyBox.style = KX_FRAME_NONE;
    bare.background.bevel.kind = KX_BEVEL_NONE;
    const std::vector<bool> covered =
        probeGlyphs_ ? probed(bare, left, top, right, bottom, before, draw) : std::vector<bool>{};
    KxResult result = draw(framed ? &bare : font);
    s = surface();
    Ink ink{.text = text,
            .turned = font->orientation != 0,
            .box = box,
            .anchor = anchor,
            .object = object,
            .series = series,
            .group = group,
            .em = std::abs(vdfScaleHeight(env_, font->size)),
            .angle = GetFontAngle(font) * std::numbers::pi / 180,
            .laidOut = laidOut};
    const uint32_t colour = inkColour(font->color);
    size_t i = 0;
    const int columns = right - left;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x, ++i) {
        const uint32_t was = s.seen(before[i]), now = s.seen(s.at(x, y));
        if (!covered.empty() && covered[i]) {
          int alike = 0;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              if ((dx || dy) && x + dx >= left && x + dx < right && y + dy >= top && y + dy < bottom &&
                  before[size_t((y + dy - top) * columns + x + dx - left)] == before[i])
                ++alike;
          ink.glyphs.push_back({overWhite(was), overWhite(now), alike >= 5});
        }
        if (!inked(was, now, colour)) continue;
        if (was >> 24 >= 128) ++ink.overDrawn;
        ink.pixels.emplace_back(x, y);
        ink.seen.emplace_back(was, now);
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      }
    if (framed) {
      i = 0;
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x, ++i) s.set(x, y, before[i]);
      markDirty(s);
      result = draw(font);
    }
    if (!covered.empty()) ink.glyphBoxOnOneFill = glyphBoxOnOneColour(covered, before, columns);
    if (!ink.pixels.empty() || !ink.glyphs.empty()) inks.push_back(std::move(ink));
    return result;
  }

  // Whether the pixels `under` of a region `columns` wide were of one colour over the box that holds those
  // marked `covered`, and a pixel round it.
  static bool glyphBoxOnOneColour(const std::vector<bool>& covered, const std::vector<uint32_t>& under,
                                  int columns) {
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (size_t i = 0; i < covered.size(); ++i)
      if (covered[i]) {
        const int x = int(i) % columns, y = int(i) / columns;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
      }
    if (left > right) return false;
    const int rows = int(under.size()) / columns;
    if (left < 1 || top < 1 || right + 1 >= columns || bottom + 1 >= rows) return false;
    for (int y = top - 1; y <= bottom + 1; ++y)
      for (int x = left - 1; x <= right + 1; ++x)
        if (under[size_t(y * columns + x)] != under[size_t(top * columns + left)]) return false;
    return true;
  }

  // A pixel as it is seen, laid over white, as a transparent page is seen over a white backdrop.
  static uint32_t overWhite(uint32_t seen) {
    const uint32_t clear = 255 - (seen >> 24);
    uint32_t pixel = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
      pixel |= std::min(255u, (seen >> shift & 0xFF) + clear) << shift;
    return pixel;
  }

  // Which pixels of the region from `left`, `top` to `right`, `bottom` (`before` as they were) the text's
  // glyphs cover: those that drawing it in the probe colour moves two thirds of the way to that colour. The
  // region is put back as it was.
  template <class Draw>
  std::vector<bool> probed(const FontInst& bare, int left, int top, int right, int bottom,
                           const std::vector<uint32_t>& before, Draw draw) const {
    FontInst probe = bare;
    probe.color.kind = KX_COLOR_PLAIN;
    probe.color.colorIndex = KX_COLOR_INDEX_DIRECT;
    probe.color.red = probe.color.blue = 0xFFFF;
    probe.color.green = 0;
    probe.color.opacity = KX_OPAQUE_ALPHA;
    const uint32_t colour = inkColour(probe.color);
    draw(&probe);
    Surface s = surface();
    std::vector<bool> covered(before.size());
    size_t i = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x, ++i) {
        const uint32_t was = s.seen(before[i]);
        covered[i] = 3 * largestChange(was, s.seen(s.at(x, y))) >= 2 * largestChange(was, colour) &&
                     largestChange(was, colour) > 0;
        s.set(x, y, before[i]);
      }
    markDirty(s);
    return covered;
  }

  static KxResult drawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                            uint16_t object, int16_t series, int16_t group, void* extra, uint16_t extraSize) {
    InkRecorder& self = *recording_;
    if (!box || int16_t(object) < 0)
      return self.wrap_.original().drawLabel(env, font, box, text, object, series, group, extra, extraSize);
    const auto* placement =
        extra && extraSize == sizeof(LabelPlacement) ? static_cast<const LabelPlacement*>(extra) : nullptr;
    const auto [deviceBox, anchor] = deviceBoxOf(env, *box, placement);
    std::array<Corner, 4> laidOut{};
    return self.record(
        font, deviceBox, anchor, text, object, series, group, laidOut, [&](const FontInst* drawn) {
          // The device writes the text's place into the placement: each drawing starts from the one it was
          // given.
          LabelPlacement copy{};
          if (placement) copy = *placement;
          const KxResult result = self.wrap_.original().drawLabel(
              env, drawn, box, text, object, series, group, placement ? &copy : extra, extraSize);
          // The bitmap device reports there where it set the text; cairo's is measured.
          const bool reported = placement && self.device_ == PictureDevice::bitmap;
          if (drawn && text)
            laidOut = laidOutLabel(env, *drawn, deviceBox, placement ? placement->wrap : 0, anchor, text,
                                   reported ? &copy.box : nullptr);
          return result;
        });
  }

  static KxResult drawPara(DrawEnv* env, const FontInst* font, const AreaInst* area, const LineInst* line,
                           const Box* box, const char* text, uint16_t object, int16_t series, int16_t group,
                           const void* extra, uint16_t extraSize) {
    InkRecorder& self = *recording_;
    if (!box)
      return self.wrap_.original().drawPara(env, font, area, line, box, text, object, series, group, extra,
                                            extraSize);
    const auto [deviceBox, anchor] = deviceBoxOf(env, *box, nullptr);
    return self.record(font, deviceBox, anchor, text, object, series, group, cornersOf(deviceBox),
                       [&](const FontInst* drawn) {
                         return self.wrap_.original().drawPara(env, drawn, area, line, box, text, object,
                                                               series, group, extra, extraSize);
                       });
  }

  static inline InkRecorder* recording_ = nullptr;
  DrawEnv* env_;
  PictureDevice device_;
  bool probeGlyphs_;
  TextProcsWrap wrap_;
};

// The ink boxes of the runs of rows of a text's ink that blank rows keep apart, inclusive, top to bottom.
std::vector<std::array<int, 4>> rowRunsOf(const InkRecorder::Ink& ink) {
  std::map<int, std::pair<int, int>> rows;  // by row, the first and last column inked
  for (const auto& [x, y] : ink.pixels) {
    const auto [row, fresh] = rows.try_emplace(y, x, x);
    row->second = {std::min(row->second.first, x), std::max(row->second.second, x)};
  }
  std::vector<std::array<int, 4>> lines;
  for (const auto& [y, span] : rows) {
    if (lines.empty() || y > lines.back()[3] + 1) {
      lines.push_back({span.first, y, span.second, y});
      continue;
    }
    auto& [left, top, right, bottom] = lines.back();
    left = std::min(left, span.first), right = std::max(right, span.second), bottom = y;
  }
  return lines;
}

// The ink boxes of a level text's lines, inclusive: of a text of several lines, each run of rows that a blank
// row keeps apart from the next, as the SVG's judge takes each line by itself; of a text of one line, its
// ink's. Judged by the box of all its lines, a quarter's name of four lines under its pie was taken to cover
// the "36.9" that stood beside its short last line "rep" and under the end of "quarterly" above it.
std::vector<std::array<int, 4>> lineInksOf(const InkRecorder::Ink& ink) {
  if (ink.text.find('\n') == std::string::npos || ink.pixels.empty())
    return {{ink.left, ink.top, ink.right, ink.bottom}};
  return rowRunsOf(ink);
}

// How far two inks cover one another: for texts set level, the least of the widths and heights that their
// boxes share, in whole pixels; for a turned text, the pixels that both inked.
double inkCover(const InkRecorder::Ink& a, const InkRecorder::Ink& b) {
  const int across = std::min(a.right, b.right) - std::max(a.left, b.left) + 1;
  const int down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1;
  if (across <= 0 || down <= 0) return 0;
  if (!a.turned && !b.turned) {
    int deepest = 0;
    for (const auto& [al, at, ar, ab] : lineInksOf(a))
      for (const auto& [bl, bt, br, bb] : lineInksOf(b))
        deepest = std::max(
            deepest, std::min(std::min(ar, br) - std::max(al, bl), std::min(ab, bb) - std::max(at, bt)) + 1);
    return deepest;
  }
  std::set<std::pair<int, int>> inked(a.pixels.begin(), a.pixels.end());
  return double(std::ranges::count_if(b.pixels, [&](const auto& p) { return inked.contains(p); }));
}

// The faults of the graph's export on the bitmap or the cairo device. A raster cuts off the ink beyond its
// edge: a text is cut when its ink reaches the picture's outermost pixels and the box that the device was
// given for it runs on past them (a turned text, whatever its box), where a tail below the baseline may
// touch the edge of a box that holds it.
// The inks of the texts that the bitmap or the cairo device draws of the graph, and what the export answered.
std::vector<InkRecorder::Ink> rasterInks(GraphPtr graph, Size size, PictureDevice kind, KxResult& exported,
                                         PageGround page = PageGround::transparent, bool trueColour = false,
                                         bool probeGlyphs = false, bool smoothed = false) {
  exported = E00_FATAL_ERROR;
  DrawEnv* device = kx_AllocDevice(kind == PictureDevice::bitmap ? KX_DEVICE_BITMAP : KX_DEVICE_CAIRO);
  EXPECT_NE(device, nullptr);
  if (!device) return {};
  EXPECT_EQ(kx_SetSize(device, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(device, KX_OUTPUT_BMP), E00_OK);
  EXPECT_EQ(kx_SetBackgroundTransparency(device, page == PageGround::opaque ? 0 : 1), E00_OK);
  if (trueColour) {
    EXPECT_EQ(kx_SetUseRGBpalette(device, 1), E00_OK);
  }
  if (smoothed) {
    EXPECT_EQ(kx_SetAntialiasing(device, 1), E00_OK);
  }
  std::vector<InkRecorder::Ink> inks;
  exported = kx_DrawBegin(device);
  if (exported == E00_OK) {
    const InkRecorder recorder(device, kind, probeGlyphs);
    void* buffer = nullptr;
    uint32_t bytes = 0;
    exported = kx_ExportToMemory(graph, device, &buffer, &bytes);
    if (buffer) kx_FreeMemory(device, buffer);
    inks = recorder.inks;
    kx_DrawEnd(device);
  }
  kx_FreeDevice(device);
  return inks;
}

// The labels among the inks that keep a space on their lines, level and turned. A pixel's column of ink is
// clear of another's by the columns between them.
std::vector<ScaleLabelInk> scaleLabelInks(const std::vector<InkRecorder::Ink>& inks) {
  std::vector<ScaleLabelInk> scaleLabels;
  for (const InkRecorder::Ink& ink : inks)
    if (keepsASpaceOnItsLine(ink.object)) {
      scaleLabels.push_back({ink.text, ink.object, sideOfScaleLabel(ink.series), holdsWordSpace(ink.text),
                             ink.em, double(ink.left), double(ink.top), ink.right + 1.0, ink.bottom + 1.0,
                             ink.turned, ink.series, ink.turned ? runsOf(ink.pixels, true) : InkRuns{},
                             ink.turned ? runsOf(ink.pixels, false) : InkRuns{}, ink.group});
      if (!ink.turned) continue;
      scaleLabels.back().broken = ink.box.bottom - ink.box.top > 1.5 * ink.em;
      std::vector<Corner> middles;
      for (const auto& [x, y] : ink.pixels) middles.push_back({x + 0.5, y + 0.5});
      frameOf(scaleLabels.back(), {std::cos(ink.angle), -std::sin(ink.angle)}, middles, 0.5);
    }
  return scaleLabels;
}

Faults inkFaults(const std::vector<InkRecorder::Ink>& inks, Size size) {
  Faults faults;
  for (size_t i = 0; i < inks.size(); ++i) {
    const InkRecorder::Ink& ink = inks[i];
    const bool touches =
        ink.left == 0 || ink.top == 0 || ink.right == size.width - 1 || ink.bottom == size.height - 1;
    const bool beyond =
        ink.box.left < 0 || ink.box.top < 0 || ink.box.right > size.width || ink.box.bottom > size.height;
    if (touches && (beyond || ink.turned))
      faults.push_back("\"" + ink.text + "\" is cut by the picture's edge");
    if (std::string cut = cutFault(ink.object, ink.text); !cut.empty()) faults.push_back(cut);
    // A text may be cut where no ink touches the edge: at a gap between its glyphs, or with its first glyphs
    // wholly outside.
    const double laidOutBeyond = overreach(LineBox{ink.text, ink.laidOut}, size);
    if (laidOutBeyond >= kCover) faults.push_back(leaveFault(ink.text, laidOutBeyond) + " as laid out");
    for (size_t j = i + 1; j < inks.size(); ++j) {
      const double depth = inkCover(ink, inks[j]);
      if (depth >= kCover) faults.push_back(coverFault(ink.text, inks[j].text, depth));
    }
  }
  const Faults crowded = crowdedScaleFaults(scaleLabelInks(inks));
  faults.insert(faults.end(), crowded.begin(), crowded.end());
  return faults;
}

Faults rasterFaults(GraphPtr graph, Size size, PictureDevice kind) {
  KxResult exported = E00_OK;
  const std::vector<InkRecorder::Ink> inks = rasterInks(graph, size, kind, exported);
  if (exported != E00_OK) return {"the export answered " + std::to_string(exported)};
  return inkFaults(inks, size);
}

Faults textFaults(GraphPtr graph, Size size, PictureDevice device) {
  return device == PictureDevice::svg ? svgFaults(graph, size) : rasterFaults(graph, size, device);
}

std::string drawingName(const std::string& row, PictureDevice device, Size size) {
  return row + " on " + nameOf(device) + " at " + std::to_string(size.width);
}

class TextOverlap : public ::testing::TestWithParam<size_t> {
 protected:
  static void SetUpTestSuite() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  static void TearDownTestSuite() { FiniQRVLIB(); }
};

// Each drawing's faults, by drawing.
std::map<std::string, Faults> found;
std::string rowName;
Size drawingSize;
// Whether a guide's program's charts are laid out on a page of the picture's size.
bool pictureSizedPage = false;

// With KX_TEXT_SWEEP_PICTURES naming a folder, each drawing is written there too, on each device, to be
// looked at.
void writePictures(GraphPtr graph, const std::string& chart) {
  const char* folder = std::getenv("KX_TEXT_SWEEP_PICTURES");
  if (!folder) return;
  for (const PictureDevice device : kPictureDevices) {
    std::string name = drawingName(rowName, device, drawingSize) + " " + chart;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    const bool svg = device == PictureDevice::svg;
    DrawEnv* env = kx_AllocDevice(device == PictureDevice::bitmap ? KX_DEVICE_BITMAP
                                  : svg                           ? KX_DEVICE_SVG
                                                                  : KX_DEVICE_CAIRO);
    kx_SetSize(env, uint16_t(drawingSize.width), uint16_t(drawingSize.height));
    kx_SetOutputFormat(env, svg ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
    kx_DrawBegin(env);
    kx_ExportToFile(graph, env, (std::string(folder) + "/" + name + (svg ? ".svg" : ".png")).c_str());
    kx_DrawEnd(env);
    kx_FreeDevice(env);
  }
}

void check(GraphPtr graph, const std::string& chart) {
  writePictures(graph, chart);
  for (const PictureDevice device : kPictureDevices)
    for (const std::string& fault : textFaults(graph, drawingSize, device))
      found[drawingName(rowName, device, drawingSize)].push_back(chart + fault);
}

// Runs a program of the guide, each chart it hands over laid out as it asks at `drawingSize` and checked;
// with `pictureSizedPage`, on a page of that size at 96 pixels an inch first, as a host that draws the chart
// at that size sets it, in hundredths of a millimetre.
void checkGuideProgram(int (*guide)()) {
  // A program that saves documents of its own saves them in a scratch folder.
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  static int handed;
  handed = 0;
  guide_writer = [](GraphPtr graph, const char* path, uint32_t flags) {
    ++handed;
    double pageWidth = 0, pageHeight = 0;
    GetGraphDocSize(graph, &pageWidth, &pageHeight);
    if (pictureSizedPage)
      SetGraphDocSize(graph, (drawingSize.width * 2540 + 48) / 96, (drawingSize.height * 2540 + 48) / 96);
    EXPECT_EQ(
        ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(drawingSize.width), uint16_t(drawingSize.height)),
        E00_OK);
    // A note that follows its element is placed for the page, or left out, as the program has it.
    if (guide_note_follows) {
      EXPECT_EQ(guide_note_follows(graph, drawingSize.width, drawingSize.height), 0) << path;
    }
    check(graph, std::string(path) + ": ");
    // The program goes on with the chart as guide_write leaves it, laid out for 640 x 480 on its own page.
    if (pictureSizedPage) {
      SetGraphDocSize(graph, pageWidth, pageHeight);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, 640, 480), E00_OK);
    }
    return 0;
  };
  EXPECT_EQ(guide(), 0);
  EXPECT_GT(handed, 0) << "the program handed no chart over";
  guide_writer = nullptr;
  std::filesystem::current_path(was);
}

// The faults, one a line, of the guide's program with its charts laid out at the size, on the program's own
// page or on one of that size.
std::string guideFaults(int (*guide)(), Size size, bool onPageOfItsSize = false) {
  found.clear();
  rowName = "guide";
  drawingSize = size;
  pictureSizedPage = onPageOfItsSize;
  checkGuideProgram(guide);
  pictureSizedPage = false;
  std::string all;
  for (const auto& [drawing, faults] : found)
    for (const std::string& fault : faults) all += "\n  " + drawing + ": " + fault;
  found.clear();
  return all;
}

TEST_P(TextOverlap, NoTextCoversAnotherOrLeavesThePicture) {
  const Row& row = rows()[GetParam()];
  found.clear();
  rowName = row.name;
  pictureSizedPage = row.pictureSizedPage;
  std::vector<Size> sizes(std::begin(kSizes), std::end(kSizes));
  sizes.insert(sizes.end(), std::begin(kHostSizes), std::end(kHostSizes));
  if (row.data == Data::own || row.data == Data::longNames)
    sizes.insert(sizes.end(), std::begin(kMoreSizes), std::end(kMoreSizes));
  if (row.pictureSizedPage) sizes.assign(std::begin(kSizes), std::end(kSizes));
  for (const Size size : sizes) {
    drawingSize = size;
    if (row.gallery) {
      gallery_width = size.width;
      gallery_height = size.height;
      runGalleryProgram(row.name, row.gallery, [](GraphPtr graph, const char* name) {
        check(graph, std::string(name) + ": ");
        return 0;
      });
      gallery_width = GALLERY_WIDTH;
      gallery_height = GALLERY_HEIGHT;
    } else if (row.guide) {
      checkGuideProgram(row.guide);
    } else {
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(row.variant, &trueDepth);
      ASSERT_NE(graph, nullptr);
      reshape(graph, row.data);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      check(graph, "");
      FreeGraphPtr(graph);
    }
  }
  for (const Size size : sizes)
    for (const PictureDevice device : kPictureDevices) {
      const std::string drawing = drawingName(row.name, device, size);
      const auto faults = found.find(drawing);
      if (faults == found.end()) continue;
      std::string all;
      for (const std::string& fault : faults->second) all += "\n  " + fault;
      ADD_FAILURE() << drawing << ":" << all;
    }
  pictureSizedPage = false;
}

// A host's graph of the table: series are rows, groups columns, each group named; a NaN is a missing cell.
GraphPtr hostGraph(int16_t variant, const std::vector<std::vector<double>>& rows,
                   const std::vector<std::string>& groups) {
  const GraphPtr graph = graphOfSize(int16_t(rows.size()), int16_t(groups.size()));
  for (size_t s = 0; s < rows.size(); ++s) {
    SetGraphSeriesLabel(graph, int16_t(s), ("Series " + std::to_string(s + 1)).c_str());
    EXPECT_EQ(rows[s].size(), groups.size()) << "a value for each group";
    for (size_t g = 0; g < std::min(groups.size(), rows[s].size()); ++g)
      if (!std::isnan(rows[s][g])) SetGraphRowColData(graph, int16_t(s), int16_t(g), rows[s][g]);
  }
  for (size_t g = 0; g < groups.size(); ++g) SetGraphGroupsLabel(graph, int16_t(g), groups[g].c_str());
  CreateRisers(graph, uint16_t(rows.size()));
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  return graph;
}

// The faults, each on a line of its own under a test's message: empty where there are none.
std::string faultLines(const Faults& faults) {
  std::string all;
  for (const std::string& fault : faults) all += "\n  " + fault;
  return all;
}

Faults faultsAsLaidOut(GraphPtr graph, Size size);

// Every fault of the graph laid out as a new graph lays out, at the size, on every device.
Faults faultsOnEveryDevice(GraphPtr graph, Size size, uint32_t flags = kGalleryLayoutFlags,
                           int16_t legendSide = PDE_SIDE_RIGHT) {
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, legendSide, uint16_t(size.width), uint16_t(size.height)),
            E00_OK);
  return faultsAsLaidOut(graph, size);
}

// Every fault of the graph as it is laid out now, at the size, on every device.
Faults faultsAsLaidOut(GraphPtr graph, Size size) {
  if (std::getenv("KX_TEXT_SWEEP_PICTURES")) {
    // Named by the test and the drawing's place in it, so that shards run side by side, and runs with
    // other filters, write each host's pictures under names of their own.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string testName = std::string(test->test_suite_name()) + " " + test->name();
    static std::string lastTest;
    static int drawn = 0;
    if (testName != lastTest) {
      lastTest = testName;
      drawn = 0;
    }
    rowName = "host " + testName + " " + std::to_string(++drawn);
    drawingSize = size;
    writePictures(graph, "");
  }
  Faults all;
  for (const PictureDevice device : kPictureDevices)
    for (const std::string& fault : textFaults(graph, size, device))
      all.push_back(std::string(nameOf(device)) + " at " + std::to_string(size.width) + ": " + fault);
  return all;
}

// The value axes of a split plot meet at the split, where the lower end label of the upper band and the upper
// end label of the lower band stand at one height (or, across a horizontal chart, at one place): one of them
// gives way.
TEST_F(TextOverlap, SplitAxesKeepTheirEndLabelsApart) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
  struct Case {
    int16_t variant;
    std::vector<std::vector<double>> rows;
  };
  const Case cases[] = {
      {KX_VARIANT_VERTICAL_BAR_BIPOLAR_SIDE_BY_SIDE,
       {{320, 345, 298, 410, 455, 430}, {21, 25, 18, 33, 41, 29}}},
      {KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_SIDE_BY_SIDE,
       {{12000, 15500, 13800, 17200, 16400, 18100}, {2100, 2600, 1900, 3300, 4100, 2900}}},
  };
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = hostGraph(c.variant, c.rows, months);
      const int16_t split = 40;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y_SPLIT_POSITION,
                   const_cast<int16_t*>(&split));
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << "variant " << c.variant;
      FreeGraphPtr(graph);
    }
}

// A trend label stands at the frame's top-left corner; a long one, the formula of a polynomial of a high
// order with its r, breaks over lines within the room to the picture's right edge rather than run off it.
TEST_F(TextOverlap, LongTrendLabelsKeepWithinThePicture) {
  std::vector<std::string> weeks;
  for (int w = 1; w <= 16; ++w) weeks.push_back("W" + std::to_string(w));
  const std::vector<std::vector<double>> orders = {
      {118, 131, 124, 142, 151, 139, 160, 171, 158, 176, 189, 181, 197, 204, 193, 215}};
  for (const uint16_t order : {uint16_t(3), uint16_t(6), uint16_t(10)})
    for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, orders, weeks);
      const auto series = [&](uint16_t code, uint16_t value) {
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL, code, &value);
      };
      series(KX_ATTR_TREND_POLYNOMIAL, 1);
      series(KX_ATTR_TREND_POLYNOMIAL_ORDER, order);
      series(KX_ATTR_TREND_SHOW_FORMULA, 1);
      series(KX_ATTR_TREND_SHOW_CORRELATION, 1);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "")
          << "order " << order << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// Bubbles whose labels read their X and Y values, 30 countries' GDP per head (thousand USD), life expectancy
// and population: where bubbles crowd, as the poorer countries do, a label that would cover one drawn
// before it gives way.
TEST_F(TextOverlap, BubbleValueLabelsGiveWayWhereBubblesCrowd) {
  struct Country {
    const char* name;
    double gdp, life, people;
  };
  const std::vector<std::vector<Country>> continents = {{{"China", 12.7, 78.2, 1412},
                                                         {"India", 2.4, 67.2, 1417},
                                                         {"Japan", 34.0, 84.5, 125},
                                                         {"Indonesia", 4.8, 67.6, 276},
                                                         {"Pakistan", 1.6, 66.1, 236},
                                                         {"Bangladesh", 2.7, 72.4, 171},
                                                         {"Vietnam", 4.2, 73.6, 98},
                                                         {"Philippines", 3.5, 69.3, 116},
                                                         {"Thailand", 7.1, 78.7, 72},
                                                         {"South Korea", 32.4, 83.7, 52}},
                                                        {{"USA", 76.4, 76.4, 333},
                                                         {"Brazil", 8.9, 72.8, 215},
                                                         {"Mexico", 11.5, 70.2, 128},
                                                         {"Colombia", 6.6, 72.8, 52},
                                                         {"Argentina", 13.7, 75.4, 46},
                                                         {"Canada", 55.5, 81.3, 39},
                                                         {"Peru", 7.1, 72.4, 34},
                                                         {"Chile", 15.4, 78.9, 20},
                                                         {"Ecuador", 6.4, 73.7, 18},
                                                         {"Guatemala", 5.5, 68.7, 17}},
                                                        {{"Germany", 48.7, 80.6, 84},
                                                         {"Russia", 15.3, 69.4, 144},
                                                         {"Spain", 29.7, 83.1, 48},
                                                         {"United Kingdom", 46.1, 80.7, 67},
                                                         {"France", 40.9, 82.3, 68},
                                                         {"Italy", 34.1, 82.9, 59},
                                                         {"Poland", 18.7, 76.5, 38},
                                                         {"Ukraine", 4.5, 71.6, 38},
                                                         {"Netherlands", 57.0, 81.7, 18},
                                                         {"Romania", 15.8, 74.2, 19}}};
  const char* const names[] = {"Asia", "Americas", "Europe"};
  for (const uint16_t flags : {uint16_t(1 | 64), uint16_t(1 | 64 | 2)})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = graphOfSize(int16_t(continents.size()), 4 * 10);  // x, y, size and text a bubble
      for (size_t s = 0; s < continents.size(); ++s) {
        SetGraphSeriesLabel(graph, int16_t(s), names[s]);
        for (size_t b = 0; b < continents[s].size(); ++b) {
          const Country& c = continents[s][b];
          const int16_t column = int16_t(4 * b);
          SetGraphRowColData(graph, int16_t(s), column, c.gdp);
          SetGraphRowColData(graph, int16_t(s), int16_t(column + 1), c.life);
          SetGraphRowColData(graph, int16_t(s), int16_t(column + 2), c.people);
          SetGraphRowColString(graph, int16_t(s), int16_t(column + 3), c.name);
        }
      }
      CreateRisers(graph, uint16_t(continents.size()));
      ASSERT_EQ(ChangeGraphType(graph, KX_VARIANT_BUBBLE_WITH_LABELS), 1);
      const auto set = [&](uint16_t object, int16_t series, uint16_t code, const void* value) {
        SetGraphAttr(graph, KX_LAYER_GRAPH, object, series, KX_ALL, code, const_cast<void*>(value));
      };
      const uint16_t circle = 4;
      for (int16_t s = 0; s < 3; ++s) set(KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &circle);
      set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &flags);
      const RangeValue gdp = {1, {0, 0, 0}, 0.0, 80.0}, life = {1, {0, 0, 0}, 60.0, 90.0},
                       people = {1, {0, 0, 0}, 17.0, 1417.0};
      const int16_t largest = 1500;
      set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &gdp);
      set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &life);
      set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &people);
      set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &largest);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "")
          << "flags " << flags << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// The faults, one a line, of a host's graph of the table in the gallery's house style, titled, on its page of
// the size, on every device.
std::string houseFaults(int16_t variant, const std::vector<std::vector<double>>& rows,
                        const std::vector<std::string>& groups, Size size) {
  const GraphPtr graph = hostGraph(variant, rows, groups);
  gallery_set_page_size(graph, size.width, size.height);
  house_style(graph, int(rows.size()));
  SetGraphTitle(graph, "Revenue by region (million EUR)");
  const std::string all = faultLines(faultsOnEveryDevice(graph, size));
  FreeGraphPtr(graph);
  return all;
}

// The faults, one a line, of a graph of the catalogue laid out as the gallery lays it out at the size, on
// every device.
std::string laidOutFaults(GraphPtr graph, Size size, int trueDepth) {
  EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
  std::string all;
  for (const PictureDevice device : kPictureDevices)
    for (const std::string& fault : textFaults(graph, size, device))
      all += "\n  " + std::string(nameOf(device)) + ": " + fault;
  return all;
}

// Category labels under the frame keep within the picture however they stand: on two rows, each as high as
// the device that draws them sets a line (the layout keeps room for two rows of the height that holds every
// device's lines), or turned by 45 degrees, broken and cut within the room the picture leaves below the
// frame. A plain row keeps room for lines as high as every device sets them: at 333 by 201 cairo's lines,
// taller than the bitmap's, were cut at the foot of the picture.
TEST_F(TextOverlap, CategoryLabelsUnderTheFrameKeepWithinThePicture) {
  const std::vector<std::string> quarters = {"Q1 2026", "Q2 2026", "Q3 2026", "Q4 2026"};
  const std::vector<std::vector<double>> rows = {
      {42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44.0}, {21.8, 26.4, 30.1, 36.9}};
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    EXPECT_EQ(houseFaults(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rows, quarters, size), "") << size.width;
  }
  // Names of 30 characters under a dual-axis chart of the catalogue at 480 by 360 are turned by 45 degrees.
  int trueDepth = 0;
  const GraphPtr graph = catalogue_graph(KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_SIDE_BY_SIDE, &trueDepth);
  ASSERT_NE(graph, nullptr);
  reshape(graph, Data::longNames);
  EXPECT_EQ(laidOutFaults(graph, {480, 360}, trueDepth), "");
  FreeGraphPtr(graph);
  for (const int16_t variant : {KX_VARIANT_VERTICAL_AREA_ABSOLUTE, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
                                KX_VARIANT_VERTICAL_LINE_ABSOLUTE, KX_VARIANT_VERTICAL_BAR_ABSOLUTE}) {
    const GraphPtr own = catalogue_graph(variant, &trueDepth);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(laidOutFaults(own, {333, 201}, trueDepth), "") << "variant " << variant;
    FreeGraphPtr(own);
  }
}

// Beside a horizontal chart a category label that would cover one drawn before it gives way, as a crowded
// value label does: names broken over three lines in slots that hold two, 500 groups that the layout's skip
// leaves a line too close, and twelve names broken over two lines in slots lower than one, which were judged
// as lines of one and each printed over the next by 13 pixels.
TEST_F(TextOverlap, CategoryLabelsBesideAHorizontalChartGiveWay) {
  const std::vector<std::string> names = {"Q1 2026 1 of the quarterly rep", "Q2 2026 2 of the quarterly rep",
                                          "Q3 2026 3 of the quarterly rep", "Q4 2026 4 of the quarterly rep"};
  std::vector<std::string> many, regions;
  for (int g = 0; g < 500; ++g) many.push_back("G" + std::to_string(g + 1));
  for (int g = 0; g < 12; ++g) regions.push_back("Sales region " + std::to_string(g + 1));
  for (const auto& groups : {names, many, regions}) {
    std::vector<std::vector<double>> rows(3);
    for (size_t g = 0; g < groups.size(); ++g)
      for (size_t s = 0; s < rows.size(); ++s) rows[s].push_back(20 + double((g * 7 + s * 5) % 40));
    EXPECT_EQ(houseFaults(KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, rows, groups, {320, 240}), "")
        << groups.size() << " groups";
  }
}

// Category labels fitted to their cells by automatic font sizing, as a new graph fits them, keep apart: a
// label grown to the whole of its cell ran into the next ("12 Jan" into "19 Jan"), and on a large page the
// least fitted size raised labels that the layout had found room for until each stood on its neighbours.
TEST_F(TextOverlap, FittedCategoryLabelsKeepApart) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep"};
  for (const int groups : {12, 20, 36}) {
    // Weeks named by the day they start on, from 5 January.
    std::vector<std::string> weeks;
    std::vector<std::vector<double>> rows(2);
    for (int g = 0, day = 5, month = 0; g < groups; ++g, day += 7) {
      const int length = month == 1 ? 28 : month == 3 || month == 5 || month == 8 ? 30 : 31;
      if (day > length) day -= length, ++month;
      weeks.push_back(std::to_string(day) + " " + kMonths[month]);
      rows[0].push_back(2700 + 37 * ((g * 13) % 53));
      rows[1].push_back(2500 + 41 * ((g * 7) % 47));
    }
    for (const Size size : {Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rows, weeks);
      gallery_set_page_size(graph, size.width, size.height);
      SetGraphTitle(graph, "Weekly orders and deliveries");
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F)), "")
          << groups << " groups at " << size.width;
      FreeGraphPtr(graph);
    }
  }
}

// A pie's group label under it and the labels of its slices keep apart: the label of a pie-bar's small slice
// at the foot of the pie stood on the pie's group label at 640 by 480, and in a grid of pies the group
// labels stood on the labels of the pies under them.
TEST_F(TextOverlap, PieTitlesKeepClearOfLabels) {
  // Sales by channel over three years; the last series holds each year's total, the last group all years.
  const std::vector<std::vector<double>> channels = {{900, 1000, 1100, 3000},
                                                     {450, 500, 550, 1500},
                                                     {440, 490, 540, 1470},
                                                     {18, 16, 19, 53},
                                                     {1808, 2006, 2209, 6023}};
  const std::vector<std::string> years = {"2023", "2024", "2025", "All years"};
  std::vector<std::string> regions;
  std::vector<std::vector<double>> sales(4);
  for (int g = 0; g < 16; ++g) {
    regions.push_back("Region " + std::to_string(g + 1));
    for (size_t s = 0; s < sales.size(); ++s) sales[s].push_back(150 + double((g * 37 + s * 53) % 400));
  }
  struct Case {
    int16_t variant;
    const std::vector<std::vector<double>>& rows;
    const std::vector<std::string>& groups;
  };
  const Case cases[] = {{KX_VARIANT_PIE_BAR, channels, years},
                        {KX_VARIANT_RING_PIE_BAR, channels, years},
                        {KX_VARIANT_MULTIPLE_PIES, sales, regions}};
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{640, 480}, Size{800, 600}}) {
      const GraphPtr graph = hostGraph(c.variant, c.rows, c.groups);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "")
          << "variant " << c.variant << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// Catalogue charts with a host's data, where texts printed over one another or left the picture: a pie-bar's
// values of a billion over its bar's "50%" and "60%", and its bar's name of 30 characters broken at the bar's
// width off the foot of the picture; a polar chart's scale label "200M" over its angle label "40", and its
// turned angle labels "240" and "280" over one another in SVG; a bipolar bar chart's scale labels of its
// second band, "1.6E+09", over its legend's "Central" and swatches; a Pareto chart's first name of 30
// characters, the first of two staggered rows, off the picture's left edge; a spectral map's band scale
// label "1.6E+09", wider than its slot, off the right edge of a tall picture; a labelled bubble chart's "0"
// in 500 groups over the chart's title; a funnel's group name of 30 characters, set on one line wider than
// the funnel, over the legend's texts and swatches at 333 by 201; names of 30 characters on two staggered
// rows, the first of them off the left edge at 640 by 480.
TEST_F(TextOverlap, CatalogueChartsWithHostDataKeepTheirTextsApart) {
  struct Case {
    int16_t variant;
    Data data;
    std::vector<Size> sizes;
  };
  const Case cases[] = {
      {KX_VARIANT_PIE_BAR, Data::largeValues, {{320, 240}, {480, 360}, {800, 600}}},
      {KX_VARIANT_RING_PIE_BAR, Data::largeValues, {{320, 240}, {480, 360}, {800, 600}}},
      {KX_VARIANT_PIE_BAR, Data::longNames, {{320, 240}, {480, 360}, {800, 600}}},
      {KX_VARIANT_RING_PIE_BAR, Data::longNames, {{320, 240}, {480, 360}, {800, 600}}},
      {KX_VARIANT_POLAR, Data::largeValues, {{320, 240}, {800, 600}}},
      {KX_VARIANT_DUAL_AXIS_POLAR, Data::largeValues, {{320, 240}, {800, 600}}},
      {KX_VARIANT_VERTICAL_BAR_BIPOLAR_ABSOLUTE, Data::largeValues, {{320, 240}, {480, 360}, {800, 600}}},
      {KX_VARIANT_PARETO, Data::longNames, {{800, 600}, {1600, 1200}}},
      {KX_VARIANT_SPECTRAL, Data::largeValues, {{600, 800}}},
      {KX_VARIANT_BUBBLE_WITH_LABELS, Data::groups500, {{600, 800}}},
      {KX_VARIANT_HORIZONTAL_AREA_ABSOLUTE, Data::longNames, {{333, 201}}},
      {KX_VARIANT_HORIZONTAL_AREA_STACKED, Data::longNames, {{333, 201}}},
      {KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, Data::longNames, {{333, 201}}},
      {KX_VARIANT_FUNNEL, Data::longNames, {{333, 201}}},
      {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, Data::longNames, {{640, 480}}},
      {KX_VARIANT_MULTIPLE_PIES, Data::groups50, {{333, 201}}},
      {KX_VARIANT_MULTIPLE_PIES, Data::groups500, {{333, 201}}},
      {KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES, Data::groups50, {{600, 800}}},
      {KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES, Data::groups500, {{600, 800}}},
      {KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES, Data::groups50, {{1024, 768}}},
      {KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES, Data::groups500, {{1024, 768}}},
  };
  for (const Case& c : cases)
    for (const Size size : c.sizes) {
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(c.variant, &trueDepth);
      ASSERT_NE(graph, nullptr);
      reshape(graph, c.data);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      std::string all;
      for (const PictureDevice device : kPictureDevices)
        for (const std::string& fault : textFaults(graph, size, device))
          all += "\n  " + std::string(nameOf(device)) + ": " + fault;
      EXPECT_EQ(all, "") << "variant " << c.variant << kDataNames[int(c.data)] << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// The graph's SVG export at the size.
SvgDocument svgOf(GraphPtr graph, Size size) { return svgExport(graph, size.width, size.height); }

// The texts that the device draws of the graph as they stand, one after another, a blank between each two:
// the SVG writes each line of a wrapped text apart.
std::string drawnTexts(GraphPtr graph, Size size, PictureDevice kind) {
  std::string texts;
  if (kind != PictureDevice::svg) {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink : rasterInks(graph, size, kind, exported)) texts += ink.text + " ";
    EXPECT_EQ(exported, E00_OK);
    return texts;
  }
  for (const SvgElement& text : svgOf(graph, size).texts()) texts += text.text + " ";
  std::ranges::replace(texts, '\n', ' ');
  return texts;
}

// A text as a device inks it: its object and series ids, the bounds of its ink, in pixels, and its group id;
// and, for a level line, where the ink of its line stands above the tails that reach below it (a comma's), by
// which a reader sees the line stand level with what lies beside it: its baseline, or its ink's foot where it
// has no tails (inkedTexts sets it).
struct InkedText {
  std::string text;
  int object, series;
  double left, top, right, bottom;
  int group = -19999;
  double lineBottom = NAN;
};

// The foot of a level line of digits as a raster device inks it: the lowest row of its last character's ink,
// where that is a digit (the rightmost quarter em of the ink, which no comma before it reaches); the ink's
// foot for any other text.
double footOfTheLine(const InkRecorder::Ink& ink) {
  if (ink.turned || ink.text.empty() || !std::isdigit(static_cast<unsigned char>(ink.text.back())) ||
      ink.text.find('\n') != std::string::npos)
    return ink.bottom + 1.0;
  int foot = INT32_MIN;
  for (const auto& [x, y] : ink.pixels)
    if (x >= ink.right - ink.em / 4) foot = std::max(foot, y);
  return foot == INT32_MIN ? ink.bottom + 1.0 : foot + 1.0;
}

// The texts that the device draws of the graph as they stand, with their ink, in drawing order; the SVG's
// measured by their glyphs' outlines.
std::vector<InkedText> inkedTexts(GraphPtr graph, Size size, PictureDevice kind) {
  std::vector<InkedText> texts;
  if (kind != PictureDevice::svg) {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink : rasterInks(graph, size, kind, exported))
      texts.push_back({ink.text, ink.object, ink.series, double(ink.left), double(ink.top), ink.right + 1.0,
                       ink.bottom + 1.0, ink.group, footOfTheLine(ink)});
    EXPECT_EQ(exported, E00_OK);
    return texts;
  }
  InkMeter meter;
  for (const SvgElement& element : svgOf(graph, size).texts()) {
    // A level text of one line stands on the baseline that its matrix moves the origin to.
    const Matrix m = matrixOf(element);
    const bool levelLine = m[1] == 0 && m[2] == 0 && element.text.find('\n') == std::string::npos;
    for (const LineBox& box : meter.boxesOf(element)) {
      InkedText text{box.text,  element.object, element.series, INFINITY, INFINITY,
                     -INFINITY, -INFINITY,      element.group,  0};
      for (const Corner c : box.corners) {
        text.left = std::min(text.left, c.x), text.right = std::max(text.right, c.x);
        text.top = std::min(text.top, c.y), text.bottom = std::max(text.bottom, c.y);
      }
      text.lineBottom = levelLine ? std::min(text.bottom, m[5]) : text.bottom;
      texts.push_back(text);
    }
  }
  return texts;
}

// The values that a device shows on the scale of `object`, as numbers, in drawing order.
std::vector<double> scaleValuesShown(GraphPtr graph, Size size, PictureDevice device, int object) {
  std::vector<double> values;
  for (const InkedText& text : inkedTexts(graph, size, device))
    if (text.object == object) values.push_back(std::stod(text.text));
  return values;
}

// The two value axes of a split plot, each of 0 to 70, thin their labels counted from 0 alike, as a step the
// host sets counts from a scale's minimum: at 320 by 240 the guide's split plot on its side, whose Y2 band
// descends from the split, stepped that band from its far end and read "70 40" beside "0 30 60", so that the
// two halves stepped from different ends. Each band's labels stand at whole steps from 0, on every device, at
// 320 and 800 on pages of those sizes, with either direction of Y2.
TEST_F(TextOverlap, SplitAxesStepTheirLabelsFromZeroAlike) {
  static std::vector<std::string> faults;
  faults.clear();
  guide_writer = [](GraphPtr graph, const char* path, uint32_t flags) {
    if (std::string(path) != "categories_split_side.png") return 0;
    for (const uint16_t descending : {1, 0})
      for (const Size size : {Size{320, 240}, Size{800, 600}}) {
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y2_DESCENDING,
                     const_cast<uint16_t*>(&descending));
        SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
        EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)),
                  E00_OK);
        for (const std::string& fault : faultsAsLaidOut(graph, size)) faults.push_back(fault);
        for (const PictureDevice device : kPictureDevices)
          for (const int object : {KX_OBJ_Y1_LABEL, KX_OBJ_Y2_LABEL}) {
            std::vector<double> shown = scaleValuesShown(graph, size, device, object);
            std::ranges::sort(shown);
            std::string read;
            for (const double v : shown) read += std::to_string(int(v)) + " ";
            const std::string where = std::string(nameOf(device)) + " at " + std::to_string(size.width) +
                                      ", Y2 descending " + std::to_string(descending) +
                                      (object == KX_OBJ_Y1_LABEL ? ", Y1 reads " : ", Y2 reads ") + read;
            if (shown.empty()) faults.push_back(where);
            if (shown.size() >= 2 && std::fmod(shown[0], shown[1] - shown[0]) != 0) faults.push_back(where);
          }
      }
    return 0;
  };
  EXPECT_EQ(guide_main_categories(), 0);
  guide_writer = nullptr;
  std::string all;
  for (const std::string& fault : faults) all += "\n  " + fault;
  EXPECT_EQ(all, "");
}

// The category labels that the device draws, one after another, a blank after each.
std::string categoryLabelsDrawn(GraphPtr graph, Size size, PictureDevice device) {
  std::string shown;
  for (const InkedText& text : inkedTexts(graph, size, device))
    if (text.object == KX_OBJ_CATEGORY_LABEL) shown += text.text + " ";
  // A raster device's ink holds a label's lines joined by line feeds; the SVG writes each line apart.
  std::ranges::replace(shown, '\n', ' ');
  return shown;
}

// The labels of `days` trading days from Monday 6 January 2025, Saturdays and Sundays left out, where only
// each month's first trading day is named.
std::vector<std::string> namedOnEachMonthsFirst(int days) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<std::string> labels;
  for (int month = 0, date = 6, weekday = 0, named = -1; int(labels.size()) < days; ++weekday) {
    if (weekday % 7 < 5) {
      labels.emplace_back(month != named ? kMonths[month % 12] : "");
      named = month;
    }
    if (++date > kLengths[month % 12]) date = 1, ++month;
  }
  return labels;
}

// The first, third, fifth ... of the words of `words`, a blank after each.
std::string everySecondWord(const std::string& words) {
  std::istringstream in(words);
  std::string word, kept;
  for (int i = 0; in >> word; ++i)
    if (i % 2 == 0) kept += word + " ";
  return kept;
}

// Where only some groups are named, a label has the room up to the next named one: a quarter of 63 trading
// days of candles named on each month's first showed "Jan" alone, turned, at 320 by 240, 640 by 480 and
// 800 by 600, where "Feb" and "Mar" had room to stand level; the labels gave way by the slots of every day,
// as though each were named, and were thinned by a step of days that missed the months' first days. Bars
// and lines of a year of trading days named likewise lost months in the same way. Every month's name shows
// on every device, and no text covers another or leaves the picture.
TEST_F(TextOverlap, LabelsOfTheFewNamedGroupsShowWhereTheyHaveRoom) {
  static std::vector<std::pair<Size, std::string>> quarter;
  quarter.clear();
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    for (const Size size : {Size{320, 240}, Size{640, 480}, Size{800, 600}}) {
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)),
                E00_OK);
      std::string all = faultLines(faultsAsLaidOut(graph, size));
      for (const PictureDevice device : kPictureDevices)
        all += std::string("\n  ") + nameOf(device) + ": " + categoryLabelsDrawn(graph, size, device);
      quarter.emplace_back(size, all);
    }
    return 0;
  };
  EXPECT_EQ(guide_main_trading_quarter(), 0);
  guide_writer = nullptr;
  ASSERT_EQ(quarter.size(), 3u);
  for (const auto& [size, drawn] : quarter) {
    std::string expected;
    for (const PictureDevice device : kPictureDevices)
      expected += std::string("\n  ") + nameOf(device) + ": Jan Feb Mar ";
    EXPECT_EQ(drawn, expected) << "the quarter at " << size.width;
  }

  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_VERTICAL_LINE_ABSOLUTE})
    for (const int days : {63, 252}) {
      const std::vector<std::string> labels = namedOnEachMonthsFirst(days);
      std::string named;
      for (const std::string& label : labels)
        if (!label.empty()) named += label + " ";
      std::vector<std::vector<double>> rows(1);
      for (int d = 0; d < days; ++d) rows[0].push_back(180 + 12 * std::sin(d / 9.0) + (d * 7 % 5));
      // A year's months at 320 by 240, turned, stand less than a space apart: every second shows.
      for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
        const GraphPtr graph = hostGraph(variant, rows, labels);
        gallery_set_page_size(graph, size.width, size.height);
        EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F)), "")
            << days << " days at " << size.width << ", variant " << variant;
        const std::string expected = days > 63 && size.width == 320 ? everySecondWord(named) : named;
        for (const PictureDevice device : kPictureDevices)
          EXPECT_EQ(categoryLabelsDrawn(graph, size, device), expected)
              << days << " days at " << size.width << " on " << nameOf(device) << ", variant " << variant;
        FreeGraphPtr(graph);
      }
    }
}

// Turned names of a plain chart stand on one line alike on every device: stacked bars of 50 groups named
// "Branch 1" to "Branch 50" with revenues of some 4e8 in cents, laid out as a host lays them out, showed
// every second name on one line on the raster devices at 800 by 600 and every fourth in the SVG, "Branch"
// over "13", and likewise at 480 by 360, as the SVG measured the names a pixel shorter than the length by
// which each device judges whether a name breaks. Each device draws the same names, every one whole on its
// line, at an even step from the first, and no text covers another or leaves the picture.
TEST_F(TextOverlap, TurnedCategoryNamesBreakAndThinAlikeOnEveryDevice) {
  static const char* const kSeries[] = {"Hardware and devices", "Software licences", "Services and support",
                                        "Cloud subscriptions"};
  std::vector<std::string> names;
  for (int g = 1; g <= 50; ++g) names.push_back("Branch " + std::to_string(g));
  std::vector<std::vector<double>> rows(4);
  for (int s = 0; s < 4; ++s)
    for (int g = 0; g < 50; ++g) rows[size_t(s)].push_back(4e8 + 2e8 * std::sin(0.9 * g + s) + 0.37);
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_STACKED, rows, names);
    for (int16_t s = 0; s < 4; ++s) SetGraphSeriesLabel(graph, s, kSeries[s]);
    SetGraphTitle(graph, "Revenue by branch (EUR)");
    ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
    EXPECT_EQ(faultLines(faultsAsLaidOut(graph, size)), "") << "at " << size.width;
    const std::string first = categoryLabelsDrawn(graph, size, PictureDevice::bitmap);
    for (const PictureDevice device : kPictureDevices)
      EXPECT_EQ(categoryLabelsDrawn(graph, size, device), first) << nameOf(device) << " at " << size.width;
    // Read as names, every one whole and an even step of groups from the one before.
    std::istringstream in(first);
    std::string word, number;
    std::vector<int> shown;
    while (in >> word >> number) {
      EXPECT_EQ(word, "Branch") << first;
      shown.push_back(std::stoi(number));
    }
    ASSERT_GE(shown.size(), 2u) << first << " at " << size.width;
    EXPECT_EQ(shown[0], 1) << first;
    for (size_t i = 1; i < shown.size(); ++i)
      EXPECT_EQ(shown[i] - shown[i - 1], shown[1] - shown[0]) << first;
    FreeGraphPtr(graph);
  }
}

// A Pareto chart of `causes` stoppages named in 30 characters ("Seal failure on l, cell 01/100"), the
// first cause the most, with the cumulative share on the second axis, rising on the right; the host names
// its series only.
GraphPtr paretoOfCauses(int causes, int16_t variant = KX_VARIANT_PARETO_PERCENT,
                        bool shareOnTheRight = true) {
  static const char* const kWords[] = {"Seal", "Bearing", "Valve",  "Sensor", "Cable",
                                       "Pump", "Motor",   "Filter", "Gasket", "Relay"};
  static const char* const kWhat[] = {"failure on line", "wear in station", "misalignment in cell",
                                      "leak at stage"};
  std::vector<std::string> names;
  std::vector<std::vector<double>> rows(1);
  for (int i = 0; i < causes; ++i) {
    const std::string cause = std::string(kWords[i % 10]) + " " + kWhat[(i / 10) % 4];
    char name[64];
    std::snprintf(name, sizeof name, "%-17.17s, cell %02d/%03d", cause.c_str(), (i / 10 + 1) % 100,
                  (i + 100) % 1000);
    names.emplace_back(name);
    rows[0].push_back(std::floor(400.0 / (1 + i * 0.6)) + 3);
  }
  const GraphPtr graph = hostGraph(variant, rows, names);
  CreateRisers(graph, 1);  // the risers of the Pareto type, as a host makes them after the change
  if (!shareOnTheRight) return graph;
  // The share on a scale rising on the right, as the host sets it.
  uint16_t up = 0, right = 1;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y2_DESCENDING, &up);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y2_SIDE, &right);
  SetGraphSeriesLabel(graph, 0, "Stoppages");
  SetGraphTitle(graph, "Line stoppages by cause, 2026");
  return graph;
}

// A category name as the SVG draws it: its lines, joined by blanks, and their ink across the picture.
struct DrawnName {
  std::string text;
  double left = INFINITY, right = -INFINITY;
  bool upright = true;  // every line turned a quarter
};

std::vector<DrawnName> categoryNamesInSvg(GraphPtr graph, Size size) {
  std::map<int, DrawnName> byGroup;
  InkMeter meter;
  for (const SvgElement& line : svgOf(graph, size).texts({.object = KX_OBJ_CATEGORY_LABEL}))
    for (const LineBox& box : meter.boxesOf(line)) {
      DrawnName& name = byGroup[line.group];
      const Matrix m = matrixOf(line);
      name.upright = name.upright && std::abs(m[0]) < 1e-3 && std::abs(std::abs(m[1]) - 1) < 1e-3;
      name.text += (name.text.empty() ? "" : " ") + box.text;
      for (const Corner c : box.corners)
        name.left = std::min(name.left, c.x), name.right = std::max(name.right, c.x);
    }
  std::vector<DrawnName> names;
  for (auto& [group, name] : byGroup) names.push_back(name);
  std::ranges::sort(names, {}, &DrawnName::left);
  return names;
}

// A Pareto chart of 40 causes named in 30 characters names its first cause, the largest, and a cause every
// few groups where their names stand apart, none over another or over the value scale's "0" at the frame's
// corner, the same names on every device, one graph laid out at 320, 480, 800 and 1600 in turn as a host
// draws it. At 320 by 240 it named one cause alone, the 31st: the layout labelled every 15th by the height
// that its own measure gave the names, which the axis, breaking the 16th name over three lines 5 pixels from
// the first, thinned to every 30th; and the first gave way to the corner "0", which its two lines, centred
// on a group 3 pixels wide, reached under. No finer step is left out: two neighbours shown stand no further
// apart than twice the room that one name takes, its ink and the two spaces of its font (a space is 0.278
// of the font's height in the sans face) between it and the next, and a group more.
TEST_F(TextOverlap, ParetoNamesItsFirstCauseAndOneEveryFewWhereTheyStandApart) {
  // Laid out on a page of the picture's size, or, as the host did, on a document of the picture's size at
  // 96 pixels an inch, whose fonts keep their size in pixels, with the fonts at their own sizes and no
  // subtitle or footnote.
  for (const auto& [causes, onItsPage] : {std::pair{40, true}, {60, true}, {40, false}, {60, false}}) {
    const GraphPtr graph = paretoOfCauses(causes);
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      const std::string where = std::to_string(causes) + " causes at " + std::to_string(size.width) +
                                (onItsPage ? " on its page" : " on the host's document");
      if (onItsPage) {
        ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
      } else {
        uint16_t off = 0;
        for (const uint16_t attribute : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attribute, &off);
        SetGraphDocSize(graph, int32_t((size.width * 2540 + 48) / 96),
                        int32_t((size.height * 2540 + 48) / 96));
        ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                          uint16_t(size.height)),
                  E00_OK);
      }
      EXPECT_EQ(faultLines(faultsAsLaidOut(graph, size)), "") << where;
      const std::string first = categoryLabelsDrawn(graph, size, PictureDevice::bitmap);
      for (const PictureDevice device : kPictureDevices)
        EXPECT_EQ(categoryLabelsDrawn(graph, size, device), first) << nameOf(device) << ", " << where;
      const std::vector<DrawnName> names = categoryNamesInSvg(graph, size);
      ASSERT_GE(names.size(), 2u) << where << ": " << first;
      EXPECT_EQ(names[0].text.rfind("Seal failure", 0), 0u) << where << ": " << first;
      const SvgDocument svg = svgOf(graph, size);
      const std::vector<SvgElement> lines = svg.texts({.object = KX_OBJ_CATEGORY_LABEL});
      const double em = lines.front().number("font-size");
      double thickest = 0;
      for (const DrawnName& name : names) thickest = std::max(thickest, name.right - name.left);
      const double plot = names.back().right - names.front().left;
      const double most = 2 * (thickest + 2 * 0.278 * em) + plot / causes;
      for (size_t i = 1; i < names.size(); ++i)
        if (names[i].upright && names[i - 1].upright) {
          EXPECT_LE(names[i].left - names[i - 1].left, most)
              << where << ": \"" << names[i - 1].text << "\" and \"" << names[i].text << "\"";
        }
    }
    FreeGraphPtr(graph);
  }
}

std::string valueScalesTouching(GraphPtr graph, Size size, const std::string& where);

// A Pareto chart of 10, 40 and 60 causes named in 30 characters as a host draws it at the defaults, its
// second scale on the left with the first, each variant laid out at 320, 480, 800 and 1600 in turn: no text
// over another or off the picture on any device, and the same names on every device. At 800 by 600 the first
// name of 10, turned, took a box as long as the name broken within its cell measures, 57 pixels longer than
// the line it stands on, and the box, turned about the name's end, reached 23 pixels past the picture's left
// edge on every device.
TEST_F(TextOverlap, ParetoAtTheDefaultsKeepsItsTextsApartAndOnThePicture) {
  for (const int causes : {10, 40, 60})
    for (const int16_t variant : {KX_VARIANT_PARETO_PERCENT, KX_VARIANT_PARETO})
      for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
        const GraphPtr graph = paretoOfCauses(causes, variant, false);
        const std::string where = std::to_string(causes) + " causes, variant " + std::to_string(variant) +
                                  ", at " + std::to_string(size.width);
        ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
        EXPECT_EQ(faultLines(faultsAsLaidOut(graph, size)), "") << where;
        const std::string first = categoryLabelsDrawn(graph, size, PictureDevice::bitmap);
        for (const PictureDevice device : kPictureDevices)
          EXPECT_EQ(categoryLabelsDrawn(graph, size, device), first) << nameOf(device) << ", " << where;
        EXPECT_EQ(valueScalesTouching(graph, size, "\n" + where + " "), "");
        FreeGraphPtr(graph);
      }
}

// The faults, one a line, of the 3D graph laid out with its cube and view at the size on every device, and
// what `judge` misses in the texts that each device draws.
template <class Judge>
std::string threeDFaults(GraphPtr graph, Size size, Judge judge) {
  std::string all;
  for (const std::string& fault :
       faultsOnEveryDevice(graph, size, kGalleryLayoutFlags | uint32_t{PDE_3D_CUBE | PDE_3D_VIEW}))
    all += "\n  " + fault;
  for (const PictureDevice device : kPictureDevices)
    for (const std::string& missing : judge(drawnTexts(graph, size, device)))
      all += "\n  " + std::string(nameOf(device)) + " at " + std::to_string(size.width) + ": " + missing;
  return all;
}

// The families of true 3D charts that a host draws a grid of heights with: the surfaces, then 3D bars and the
// 3D scatter chart.
struct ThreeDFamily {
  const char* name;
  int16_t variant;
  uint16_t entry;  // of the 3D preset, which then replaces the variant
};
constexpr ThreeDFamily kThreeDFamilies[] = {{"surface", KX_VARIANT_3D_SURFACE, 0},
                                            {"surface with sides", KX_VARIANT_3D_SURFACE_WITH_SIDES, 0},
                                            {"honeycomb", KX_VARIANT_3D_HONEYCOMB_SURFACE, 0},
                                            {"3D contour", KX_VARIANT_3D_SURFACE, KX_ENTRY_3D_CONTOUR},
                                            {"XYZ surface", KX_VARIANT_3D_SURFACE, KX_ENTRY_3D_XYZ_SURFACE},
                                            {"3D bars", KX_VARIANT_3D_RISER_BARS, 0},
                                            {"3D scatter", KX_VARIANT_3D_XYZ_SCATTER, 0}};
constexpr size_t kSurfaceFamilies = 5;

// A host's surface of a grid of 15 by 20 heights in the house style, its three axes titled: the titles stand
// within the picture beside a cube fitted wide, and whole on every device, whose lines may be taller than
// those the layout measured. Long titles in the host's larger fonts (18 and 20 points) keep off the chart's
// title and off one another, and the scale labels give way to them, where a value axis title broken over four
// lines rose over the chart's title, the titles under the cube stood on the series and group names at 320 by
// 240, and the XYZ surface's two last floor labels, "1600" and "1600", met at the front corner at 1600 by
// 1200. A title is broken between its words only, where a word wider than the title's width was cut to
// "Heig..." at 480 by 360; it is cut only where a small picture leaves it no room. A value axis title too
// long for the room between the chart's title and the titles under the cube takes fewer, wider lines, where
// at 333 by 201 in 18 points it was cut to "Heigh...".
TEST_F(TextOverlap, ThreeDAxisTitlesKeepWithinThePicture) {
  constexpr int kRows = 15, kColumns = 20;
  std::vector<std::vector<double>> rows(kRows);
  std::vector<std::string> columns;
  for (int c = 0; c < kColumns; ++c) columns.push_back(std::to_string(c * 50) + " m");
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const double x = (r - 7.0) / 4, z = (c - 9.5) / 5;
      rows[r].push_back(std::round(1200 * std::exp(-(x * x + z * z)) + 80 * std::sin(r + c)) + 400);
    }
  struct Look {
    std::vector<std::string> titles;
    uint16_t titlePoints, axisTitlePoints;  // hundredths of a point; 0 keeps the layout's own
  };
  const Look looks[] = {
      {{"Northing (m)", "Easting (m)", "Height (m)"}, 0, 0},
      {{"Distance north of the gate (m)", "Distance east of the gate (m)", "Height above sea level (m)"},
       0,
       0},
      {{"Distance north of the gate (m)", "Distance east of the gate (m)", "Height above sea level (m)"},
       2000,
       1800},
  };
  for (const Look& look : looks)
    for (const ThreeDFamily& c : std::span(kThreeDFamilies).first(kSurfaceFamilies))
      for (const Size size : allSizes()) {
        const GraphPtr graph = hostGraph(c.variant, rows, columns);
        if (c.entry) SetGraphPresetType(graph, KX_PRESET_3D, c.entry);
        for (int r = 0; r < kRows; ++r)
          SetGraphSeriesLabel(graph, int16_t(r), (std::to_string(r * 40) + " m").c_str());
        gallery_set_page_size(graph, size.width, size.height);
        house_style(graph, kRows);
        house_style_3d(graph, 0);
        const auto set = [&](uint16_t code, const void* value) {
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code,
                       const_cast<void*>(value));
        };
        const uint16_t on = 1;
        for (const uint16_t code : {KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN}) set(code, &on);
        if (look.titlePoints) {
          LayoutFontSizes sizes{};
          GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_FONT_SIZES,
                       &sizes);
          sizes.title = look.titlePoints;
          sizes.other = look.axisTitlePoints;
          set(KX_ATTR_LAYOUT_FONT_SIZES, &sizes);
        }
        SetGraphTitle(graph, "Terrain height over the survey grid");
        SetGraphSeriesTitle(graph, look.titles[0].c_str());
        SetGraphGroupsTitle(graph, look.titles[1].c_str());
        SetGraphY1AxisTitle(graph, look.titles[2].c_str());
        // In the larger fonts the picture of 320 by 240 has no room for the value axis's title whole.
        const bool room = look.titlePoints == 0 || size.width > 320;
        EXPECT_EQ(threeDFaults(graph, size,
                               [&](const std::string& drawn) {
                                 std::vector<std::string> missing;
                                 for (const std::string& title : look.titles)
                                   if (room && drawn.find(title) == std::string::npos)
                                     missing.push_back("\"" + title + "\" is not drawn whole");
                                 return missing;
                               }),
                  "")
            << c.name << ", " << look.titles[2] << " at " << look.axisTitlePoints / 100 << " points";
        FreeGraphPtr(graph);
      }
}

// Every family of true 3D charts in a host's larger fonts (the chart's title at 16 points, the axis titles at
// 15) with the survey's grid of 15 by 20, at the three sizes a report prints at: no text covers another or
// leaves the picture or is cut on any device. Under a shown subtitle at 320 by 240 a 3D scatter chart's floor
// scale that gave way to the value scale left the group title placed by the cube's outline, on the series
// title, and cairo cut a value axis title risen over the cube to "He...", its line a pixel taller than the
// layout measured.
TEST_F(TextOverlap, ThreeDChartsInLargerFontsKeepTheirTextsApart) {
  constexpr int kRows = 15, kColumns = 20;
  std::vector<std::vector<double>> rows(kRows), points(kRows);
  std::vector<std::string> columns, triples;
  for (int c = 0; c < kColumns; ++c) columns.push_back(std::to_string(c * 20) + " m");
  for (int c = 0; c < 3 * kColumns; ++c) triples.push_back("");
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const double x = (r - 7.0) / 4, z = (c - 9.5) / 5;
      rows[r].push_back(std::round(200 + 60 * std::exp(-(x * x + z * z)) + 3 * std::sin(r + c)));
      points[r].insert(points[r].end(), {20.0 * r, 20.0 * c, rows[r].back()});
    }
  // Under the address sanitiser, which draws some ten times slower, the small picture alone.
  std::vector<std::pair<Size, bool>> drawings{{{320, 240}, false}, {{320, 240}, true}};
#if !defined(__SANITIZE_ADDRESS__)
  drawings.insert(drawings.end(), {{{800, 600}, false}, {{1600, 1200}, false}});
#endif
  for (const ThreeDFamily& c : kThreeDFamilies)
    for (const auto& [size, subtitled] : drawings) {
      const bool asPoints = c.entry == KX_ENTRY_3D_XYZ_SURFACE || c.variant == KX_VARIANT_3D_XYZ_SCATTER;
      const GraphPtr graph = hostGraph(c.variant, asPoints ? points : rows, asPoints ? triples : columns);
      if (c.entry) SetGraphPresetType(graph, KX_PRESET_3D, c.entry);
      const auto set = [&](uint16_t code, const void* value) {
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code,
                     const_cast<void*>(value));
      };
      const uint16_t on = 1, off = 0, triple = 2;
      if (asPoints) set(KX_ATTR_DATA_FORMAT, &triple);
      for (int r = 0; r < kRows; ++r)
        SetGraphSeriesLabel(graph, int16_t(r), (std::to_string(r * 20) + " m").c_str());
      gallery_set_page_size(graph, size.width, size.height);
      for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
        set(code, &off);
      // A new graph's subtitle and footnote, shown without a text, keep a line of room each.
      if (subtitled)
        for (const uint16_t code : {KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN}) set(code, &on);
      for (const uint16_t code : {KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN}) set(code, &on);
      const RangeValue heights = {1, {0, 0, 0}, 200.0, 260.0};
      set(KX_ATTR_Y1_RANGE, &heights);
      LayoutFontSizes sizes{};
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_FONT_SIZES,
                   &sizes);
      sizes.title = 1600;
      sizes.other = 1500;
      set(KX_ATTR_LAYOUT_FONT_SIZES, &sizes);
      SetGraphTitle(graph, "Survey of the north field");
      SetGraphSeriesTitle(graph, "Northing (m)");
      SetGraphGroupsTitle(graph, "Easting (m)");
      SetGraphY1AxisTitle(graph, "Height (m)");
      // Every text is whole: the names and numbers are short, and the value axis's title shows at least
      // once, shrunk where it must be.
      EXPECT_EQ(threeDFaults(graph, size,
                             [](const std::string& drawn) {
                               std::vector<std::string> missing;
                               if (drawn.find("Height (m)") == std::string::npos)
                                 missing.push_back("\"Height (m)\" is not drawn whole");
                               if (drawn.find("...") != std::string::npos) missing.push_back("a text is cut");
                               return missing;
                             }),
                "")
          << c.name << (subtitled ? " with a subtitle" : "") << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// The labels of two axes of the catalogue's 3D charts meet at the cube's corners: a label gives way to one of
// the other axis drawn before it, where names of 30 characters at 333 by 201 stood on the value axis's "0".
TEST_F(TextOverlap, ThreeDLabelsOfTwoAxesKeepApart) {
  for (int16_t variant = 0; variant < KX_VARIANT_COUNT; ++variant) {
    int trueDepth = 0;
    const GraphPtr graph = catalogue_graph(variant, &trueDepth);
    ASSERT_NE(graph, nullptr);
    if (trueDepth) {
      reshape(graph, Data::longNames);
      EXPECT_EQ(laidOutFaults(graph, {333, 201}, trueDepth), "")
          << "variant " << variant << " " << kx_GetGraphTypeName(variant);
    }
    FreeGraphPtr(graph);
  }
}

// A host's 3D chart of the table in the house style, its series and groups named, on its page of the size.
GraphPtr salesByChannel(int16_t variant, const std::vector<std::vector<double>>& rows,
                        const std::vector<std::string>& groups, const std::vector<std::string>& series,
                        Size size) {
  const GraphPtr graph = hostGraph(variant, rows, groups);
  for (size_t s = 0; s < series.size(); ++s) SetGraphSeriesLabel(graph, int16_t(s), series[s].c_str());
  gallery_set_page_size(graph, size.width, size.height);
  house_style(graph, int(series.size()));
  house_style_3d(graph, 60);
  SetGraphTitle(graph, "Sales by channel");
  return graph;
}

// Names of 30 characters beside a small 3D chart, where the fitted cube leaves them less room than they take
// on one line: each breaks over lines, shrinks or is left out rather than run off the picture, and some of
// each axis's names still show whole.
TEST_F(TextOverlap, ThreeDWallLabelsKeepWithinThePicture) {
  const std::vector<std::string> groups = {"January sales of the north reg", "February sales of the north re",
                                           "March sales of the north regio",
                                           "April sales of the north regio"};
  const std::vector<std::string> series = {"Retail stores and outlets ltd.", "Wholesale and distribution co.",
                                           "Online orders through the shop"};
  const std::vector<std::vector<double>> rows = {{42, 48, 51, 58}, {35, 33, 39, 44}, {21, 26, 30, 36}};
  for (const int16_t variant : {int16_t{KX_VARIANT_3D_RISER_BARS}, int16_t{KX_VARIANT_3D_SURFACE}})
    for (const Size size : {Size{320, 240}, Size{480, 360}}) {
      const GraphPtr graph = salesByChannel(variant, rows, groups, series, size);
      EXPECT_EQ(threeDFaults(graph, size,
                             [&](const std::string& drawn) {
                               std::vector<std::string> missing;
                               for (const auto* names : {&series, &groups})
                                 if (std::ranges::none_of(*names, [&](const std::string& n) {
                                       return drawn.find(n) != std::string::npos;
                                     }))
                                   missing.push_back(std::string("no ") +
                                                     (names == &series ? "series" : "group") +
                                                     " name is drawn whole");
                               return missing;
                             }),
                "")
          << "variant " << variant;
      FreeGraphPtr(graph);
    }
}

// Sales of three channels over four quarters, each named in 26 to 34 characters.
const std::vector<std::string> kQuarterNames = {
    "First quarter sales of the north", "Second quarter sales north", "Third quarter sales of the north",
    "Fourth quarter sales north"};
const std::vector<std::string> kChannelNames = {"Retail stores and outlets limited", "Wholesale distribution",
                                                "Online orders through the web shop"};
const std::vector<std::vector<double>> kChannelSales = {{42, 48, 51, 58}, {35, 33, 39, 44}, {21, 26, 30, 36}};

// The cube is fitted to its series and group names as the walls set them, on one line, where that leaves
// the cube the room's height: a name that fits the page beside the fitted cube stands whole on its line, not
// broken at the page's edge because the fitting measured it narrower. At 480 by 360 these names on one line
// leave the cube a strip of the room, and break
// (ThreeDWallNamesBreakAlikeOnEveryDeviceBesideACubeThatFillsItsRoom).
TEST_F(TextOverlap, ThreeDWallNamesStandOnTheLineTheCubeWasFittedTo) {
  const std::vector<std::string>& groups = kQuarterNames;
  const std::vector<std::string>& series = kChannelNames;
  for (const int16_t variant : {int16_t{KX_VARIANT_3D_RISER_BARS}, int16_t{KX_VARIANT_3D_SURFACE}})
    for (const Size size : {Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = salesByChannel(variant, kChannelSales, groups, series, size);
      EXPECT_EQ(threeDFaults(graph, size, [](const std::string&) { return std::vector<std::string>{}; }), "")
          << "variant " << variant;
      // The SVG writes each line of a broken text apart: a line that is only the start of a name is one.
      int whole = 0;
      for (const SvgElement& text : svgOf(graph, size).texts())
        for (const auto* names : {&series, &groups})
          for (const std::string& name : *names) {
            if (text.text == name) ++whole;
            EXPECT_FALSE(text.text != name && name.starts_with(text.text) && text.text.size() > 4)
                << "\"" << name << "\" is broken at \"" << text.text << "\" at " << size.width << ", variant "
                << variant;
          }
      EXPECT_GE(whole, 2) << size.width << ", variant " << variant;
      FreeGraphPtr(graph);
    }
}

// The series and group names on the walls, each with the number of lines that the device draws it on: the
// SVG writes each line apart under the name's ids, and the raster devices ink each line after the first a
// font's height lower.
std::vector<std::string> wallNameLines(GraphPtr graph, Size size, PictureDevice device) {
  const auto isName = [](int object) {
    return object == KX_OBJ_AXIS3D_X_LABEL || object == KX_OBJ_AXIS3D_Z_LABEL;
  };
  std::vector<std::pair<std::string, int>> names;
  if (device == PictureDevice::svg) {
    std::tuple<int, int, int> last{};
    for (const SvgElement& text : svgOf(graph, size).texts()) {
      if (!isName(text.object)) continue;
      const std::tuple<int, int, int> ids{text.object, text.series, text.group};
      if (!names.empty() && ids == last)
        names.back().first += " " + text.text, ++names.back().second;
      else
        names.emplace_back(text.text, 1);
      last = ids;
    }
  } else {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
      if (isName(ink.object))
        names.emplace_back(ink.text,
                           1 + std::max(0, int(std::lround((ink.bottom - ink.top + 1) / ink.em - 1))));
    EXPECT_EQ(exported, E00_OK);
  }
  std::vector<std::string> lines;
  lines.reserve(names.size());
  for (const auto& [name, count] : names) lines.push_back(name + " on " + std::to_string(count));
  return lines;
}

std::array<double, 4> cubeBox(GraphPtr graph, Size size);

// Beside a small 3D chart the names that would leave the page break over lines, and every device breaks the
// same names: judged by each device's own box, "Online orders through the web shop" at 480 by 360 broke
// before "shop" in the SVG and stood on one line on the bitmap and cairo. Where the names on one line would
// leave the cube a strip of the room, they break, and the cube takes the room's height: set on one line at
// 480 by 360 they left the cube 125 pixels across and 134 high, the lower third of the picture bare.
TEST_F(TextOverlap, ThreeDWallNamesBreakAlikeOnEveryDeviceBesideACubeThatFillsItsRoom) {
  for (const int16_t variant : {int16_t{KX_VARIANT_3D_RISER_BARS}, int16_t{KX_VARIANT_3D_SURFACE}})
    for (const Size size : {Size{320, 240}, Size{480, 360}}) {
      const GraphPtr graph = salesByChannel(variant, kChannelSales, kQuarterNames, kChannelNames, size);
      EXPECT_EQ(threeDFaults(graph, size, [](const std::string&) { return std::vector<std::string>{}; }), "")
          << "variant " << variant << " at " << size.width;
      const std::vector<std::string> bitmap = wallNameLines(graph, size, PictureDevice::bitmap);
      EXPECT_FALSE(bitmap.empty());
      for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg})
        EXPECT_EQ(wallNameLines(graph, size, device), bitmap)
            << nameOf(device) << " against the bitmap, variant " << variant << " at " << size.width;
      const auto [left, top, right, bottom] = cubeBox(graph, size);
      EXPECT_GE(bottom - top, size.height / 2.0) << "variant " << variant << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// The catalogue's variant with the data given, not yet laid out, and whether it is drawn in depth; none where
// the catalogue has no such variant.
GraphPtr shapedCatalogue(int16_t variant, Data data, int& trueDepth) {
  const GraphPtr graph = catalogue_graph(variant, &trueDepth);
  if (graph) reshape(graph, data);
  return graph;
}

// A variant of the catalogue with its data reshaped, laid out as the gallery lays it out at the size; null
// where there is no such variant.
GraphPtr laidOutCatalogue(int16_t variant, Data data, Size size) {
  int trueDepth = 0;
  const GraphPtr graph = shapedCatalogue(variant, data, trueDepth);
  if (!graph) return nullptr;
  EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0) << variant;
  return graph;
}

// The series and group names that the walls show on the device, each by its object, series and group, and
// the texts they show, in drawing order.
struct WallNames {
  std::set<std::tuple<int, int, int>> ids;
  std::vector<std::string> texts;
  size_t of(int object) const {
    return size_t(std::ranges::count_if(ids, [&](const auto& id) { return std::get<0>(id) == object; }));
  }
};
WallNames wallNamesShown(GraphPtr graph, Size size, PictureDevice device) {
  WallNames names;
  const auto keep = [&](int object, int series, int group, const std::string& text) {
    if (object != KX_OBJ_AXIS3D_X_LABEL && object != KX_OBJ_AXIS3D_Z_LABEL) return;
    if (names.ids.insert({object, series, group}).second) names.texts.push_back(text);
  };
  if (device == PictureDevice::svg) {
    for (const SvgElement& text : svgOf(graph, size).texts())
      keep(text.object, text.series, text.group, text.text);
    return names;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    keep(ink.object, ink.series, ink.group, ink.text);
  EXPECT_EQ(exported, E00_OK);
  return names;
}

// Sites and divisions of a host's 3D bars, each named in 26 to 31 characters.
const std::vector<std::string> kDepotNames = {"Northern distribution centre", "Southern regional warehouse",
                                              "Cross-dock terminal east", "Returns processing hub west",
                                              "Cold storage annex, harbour"};
const std::vector<std::string> kDepotYears = {"2021", "2022", "2023", "2024", "2025", "2026"};
const std::vector<std::string> kDivisionNames = {
    "Mechanical engineering division", "Electrical installations group", "Civil works and foundations",
    "Software and automation team",    "Quality assurance laboratory",   "Logistics and warehousing"};
const std::vector<std::string> kBookedQuarters = {
    "First quarter 2025 results",  "Second quarter 2025 results", "Third quarter 2025 results",
    "Fourth quarter 2025 results", "First quarter 2026 results",  "Second quarter 2026 results",
    "Third quarter 2026 results",  "Fourth quarter 2026 results"};

// A table of `series` rows of `groups` values of about a billion, each row and column different.
std::vector<std::vector<double>> billions(size_t series, size_t groups) {
  std::vector<std::vector<double>> rows(series, std::vector<double>(groups));
  for (size_t s = 0; s < series; ++s)
    for (size_t g = 0; g < groups; ++g) rows[s][g] = 2.3e8 * double(1 + (s * 3 + g * 5) % 7) + 0.45;
  return rows;
}

// A name broken over lines beside a cube fitted to names so broken grows from its slot over the next name's:
// the catalogue's 3D bars with names of 30 characters at 480 by 360 drew "North 1 of the quarterly / repor"
// where "Central 2 of the quarterly rep" then gave way, and "Q3 2026 3 of the / quarterly / rep" a pixel
// over "Q1 2026 1 of the quarterly rep", so that it gave way: one name of four groups, two of three series,
// where the smaller cube fitted beside names on one line had shown two and three. A host's five sites at
// 480 showed two names, where they had shown three. Each such name now keeps the lines that leave its
// neighbours clear, the last cut short, alike on every device. Asked on every device at four sizes: no
// text over another or off the picture, the same names on every device, and at least the names that the
// room beside the cube holds on one line a slot apart (the least counts below, worked from the slots'
// heights: at 480 by 360 each series' slot of the catalogue's chart is some 20 pixels high, a line 15).
TEST_F(TextOverlap, ThreeDWallNamesBesideACubeFittedToThemBrokenShowAlikeOnEveryDevice) {
  struct Case {
    const char* host;
    Size size;
    size_t series, groups;  // the least of each that shows
  };
  const Case cases[] = {
      {"catalogue", {320, 240}, 2, 2},   {"catalogue", {480, 360}, 3, 2}, {"catalogue", {800, 600}, 3, 2},
      {"catalogue", {1600, 1200}, 3, 2}, {"sites", {320, 240}, 2, 2},     {"sites", {480, 360}, 3, 2},
      {"sites", {800, 600}, 3, 2},       {"sites", {1600, 1200}, 3, 2},   {"divisions", {320, 240}, 2, 1},
      {"divisions", {480, 360}, 2, 3},   {"divisions", {800, 600}, 2, 3}, {"divisions", {1600, 1200}, 2, 3}};
  for (const Case& c : cases) {
    const std::string host = c.host;
    GraphPtr graph = nullptr;
    std::string faults;
    if (host == "catalogue") {
      graph = laidOutCatalogue(KX_VARIANT_3D_RISER_BARS, Data::longNames, c.size);
      ASSERT_NE(graph, nullptr);
      faults = faultLines(faultsAsLaidOut(graph, c.size));
    } else {
      graph = host == "sites"
                  ? salesByChannel(KX_VARIANT_3D_RISER_BARS, billions(5, 6), kDepotYears, kDepotNames, c.size)
                  : salesByChannel(KX_VARIANT_3D_RISER_BARS, billions(6, 8), kBookedQuarters, kDivisionNames,
                                   c.size);
      faults = threeDFaults(graph, c.size, [](const std::string&) { return std::vector<std::string>{}; });
    }
    const std::string where = host + " at " + std::to_string(c.size.width);
    EXPECT_EQ(faults, "") << where;
    const WallNames bitmap = wallNamesShown(graph, c.size, PictureDevice::bitmap);
    std::string read;
    for (const std::string& text : bitmap.texts) read += "\n  " + text;
    EXPECT_GE(bitmap.of(KX_OBJ_AXIS3D_X_LABEL), c.series) << where << read;
    EXPECT_GE(bitmap.of(KX_OBJ_AXIS3D_Z_LABEL), c.groups) << where << read;
    for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg})
      EXPECT_EQ(wallNamesShown(graph, c.size, device).ids, bitmap.ids)
          << nameOf(device) << ", " << where << read;
    FreeGraphPtr(graph);
  }
}

// Names turned by 45 degrees under the frame move it in as far as the first name that the axis draws reaches
// past the page's left, measured on the lines the axis breaks it in: the frame moved in by the whole of a
// name of the data's first group set on one line, though a Pareto chart draws its largest group first, broken
// over two lines, and a chart with a step from its second group draws a short name first; the picture's
// left was blank for 80 to 136 pixels at 640 by 480. The first name then reaches the page's margin, and no
// text stands further in than that margin and half a group's slot, taken here as a sixteenth of the width.
// A name that stands whole on one line at the length the layout measures it at stands so under the axis
// too: the week "Late 1 of the quarterly report", 163 pixels long, was broken over two lines in its cell of
// 195 at 640 by 480, since the nominal advances count it 206, and measured on one line at 800 by 600, as the
// axis drew it, by that same length, the frame moved in so far that 57 pixels stood blank.
TEST_F(TextOverlap, TurnedNamesMoveTheFrameInAsFarAsTheFirstDrawnNameReaches) {
  const std::string late = "Late 1 of the quarterly report";
  std::vector<std::string> weeks = {late};
  std::vector<double> values = {10};
  for (int g = 1; g < 40; ++g) {
    weeks.push_back("Wk " + std::to_string(g + 1));
    values.push_back(10 + (g * 7) % 23);
  }
  // Without turning by 90 degrees, 40 names take a step at 45 degrees; the host leaves out the first or not.
  const auto weeksFrom = [&](int16_t dropped) {
    return [&, dropped](Size size) {
      int16_t drop = dropped;
      const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {values}, weeks);
      gallery_set_page_size(graph, size.width, size.height);
      house_style(graph, 1);
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL,
                   KX_ATTR_CATEGORY_LABEL_DROP_START, &drop);
      PDE_SetGroupLabelPermissions(1, 0, 1, 1, 1, 1);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                        uint16_t(size.height)),
                E00_OK);
      PDE_SetGroupLabelPermissions(1, 1, 1, 1, 1, 1);
      return graph;
    };
  };
  struct Case {
    const char* name;
    std::function<GraphPtr(Size)> graphAt;
    std::vector<Size> sizes;
    bool lateOnOneLine = false;  // the first week's name stands whole on one line
  };
  const std::vector<Size> all = {{320, 240}, {640, 480}, {800, 600}};
  const Case cases[] = {
      {"Pareto with long names",
       [](Size size) { return laidOutCatalogue(KX_VARIANT_PARETO, Data::longNames, size); }, all},
      {"Pareto percent with long names",
       [](Size size) { return laidOutCatalogue(KX_VARIANT_PARETO_PERCENT, Data::longNames, size); }, all},
      {"weeks labelled from the second", weeksFrom(1), all},
      // At 320 by 240 the name is cut and broken.
      {"weeks labelled from the first", weeksFrom(0), {{640, 480}, {800, 600}}, true},
  };
  for (const Case& c : cases)
    for (const Size size : c.sizes) {
      const GraphPtr graph = c.graphAt(size);
      ASSERT_NE(graph, nullptr);
      std::optional<InkedText> lateInSvg;
      for (const PictureDevice device : {PictureDevice::svg, PictureDevice::bitmap, PictureDevice::cairo}) {
        const std::string on =
            std::string(c.name) + " on " + nameOf(device) + " at " + std::to_string(size.width);
        double left = INFINITY;
        bool named = false;
        for (const InkedText& text : inkedTexts(graph, size, device)) {
          left = std::min(left, text.left);
          named = named || text.object == KX_OBJ_CATEGORY_LABEL;
          if (!c.lateOnOneLine || text.object != KX_OBJ_CATEGORY_LABEL || !text.text.starts_with("Late"))
            continue;
          // The SVG writes each line of a text apart; the raster devices ink the name as tall as it does.
          if (device == PictureDevice::svg) {
            EXPECT_EQ(text.text, late) << on;
            lateInSvg = text;
          } else if (lateInSvg) {
            EXPECT_NEAR(text.bottom - text.top, lateInSvg->bottom - lateInSvg->top, 8) << on;
          }
        }
        if (c.lateOnOneLine) {
          EXPECT_TRUE(lateInSvg) << on;
        }
        EXPECT_TRUE(named) << on;
        EXPECT_GE(left, 0) << on;
        EXPECT_LE(left, size.width / 16.0) << on;
      }
      FreeGraphPtr(graph);
    }
}

// The scale labels that stand on the walls of a 3D chart, each as its object id and text, in the order drawn.
std::vector<std::string> wallLabelsDrawn(GraphPtr graph, Size size, PictureDevice device) {
  constexpr int kWallLabels[] = {KX_OBJ_AXIS3D_X_LABEL, KX_OBJ_AXIS3D_Z_LABEL, KX_OBJ_AXIS3D_Y_LEFT_LABEL,
                                 KX_OBJ_AXIS3D_Y_RIGHT_LABEL};
  const auto onWall = [&](int object) {
    return std::ranges::find(kWallLabels, object) != std::end(kWallLabels);
  };
  std::vector<std::string> labels;
  if (device == PictureDevice::svg) {
    // The SVG writes each line of a broken name apart, one after another under the name's ids.
    std::tuple<int, int, int> last{};
    for (const SvgElement& text : svgOf(graph, size).texts()) {
      if (!onWall(text.object)) continue;
      const std::tuple<int, int, int> ids{text.object, text.series, text.group};
      if (!labels.empty() && ids == last)
        labels.back() += " " + text.text;
      else
        labels.push_back(std::to_string(text.object) + " " + text.text);
      last = ids;
    }
    return labels;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    if (onWall(ink.object)) labels.push_back(std::to_string(ink.object) + " " + ink.text);
  EXPECT_EQ(exported, E00_OK);
  return labels;
}

// The box, in pixels, that the floor and the two walls of a 3D chart fill in its SVG export.
std::array<double, 4> cubeBox(GraphPtr graph, Size size) {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  const SvgDocument svg = svgOf(graph, size);
  for (const int first : {KX_OBJ_WALL3D_FLOOR, KX_OBJ_WALL3D_LEFT, KX_OBJ_WALL3D_BACK})
    for (int object = first; object < first + 3; ++object)
      for (const SvgElement& shape : svg.shapes({.object = object}))
        if (const auto box = boundsOf(shape, "wall"))
          for (const Corner c : box->corners)
            left = std::min(left, c.x), right = std::max(right, c.x), top = std::min(top, c.y),
            bottom = std::max(bottom, c.y);
  return {left, top, right, bottom};
}

// The catalogue's 3D charts with names of 30 characters in small pictures. The names give way, broken over
// lines, before the cube does: where set on one line the two sides' names would leave the cube less than a
// quarter of its room, the fitting takes each side's names at most as wide as its default width, 12000 of the
// page's 32766 units, so that the cube keeps about a quarter of the picture's width (at least a fifth, with
// the wireframe's own outline) and more of its height; it was a speck of 9 by 10 pixels at 320 by 240 and 12
// by 18 at 300 by 300. And the walls show the same scale labels on every device: cairo, whose lines are
// taller, showed "60" alone of the value labels that the bitmap and vector devices showed as "60" and "40".
TEST_F(TextOverlap, ThreeDChartsWithLongNamesKeepTheirCubeAndShowTheSameLabelsOnEveryDevice) {
  std::string all;
  for (int16_t variant = KX_VARIANT_3D_RISER_BARS; variant <= KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS;
       ++variant)
    for (const Size size : {Size{300, 300}, Size{320, 240}, Size{333, 201}}) {
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(variant, &trueDepth);
      ASSERT_NE(graph, nullptr);
      ASSERT_TRUE(trueDepth);
      reshape(graph, Data::longNames);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      char where[160];
      std::snprintf(where, sizeof where, "\n%03d %s at %d by %d: ", variant, kx_GetGraphTypeName(variant),
                    size.width, size.height);
      const auto [left, top, right, bottom] = cubeBox(graph, size);
      if (!(right - left >= size.width / 5.0 && bottom - top >= size.height / 5.0))
        all += where + std::string("the cube fills ") + std::to_string(int(right - left)) + " by " +
               std::to_string(int(bottom - top)) + " pixels";
      const std::vector<std::string> bitmap = wallLabelsDrawn(graph, size, PictureDevice::bitmap);
      for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg}) {
        const std::vector<std::string> shown = wallLabelsDrawn(graph, size, device);
        if (shown == bitmap) continue;
        std::string line = where + std::string(nameOf(device)) + " shows";
        for (const std::string& label : shown) line += " [" + label + "]";
        line += ", the bitmap";
        for (const std::string& label : bitmap) line += " [" + label + "]";
        all += line;
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A wall label gives way by the band that its text's nominal extent takes beside its slot, the same on every
// device: judged from its box, which each device makes as high as its own line, a label hung from its top
// stood 2 pixels lower on cairo, whose lines are taller, and the 3D XYZ scatter charts at 480 by 360 with
// long names or in 50 groups showed on cairo alone the left value label "0", which covered a depth label
// there.
TEST_F(TextOverlap, ThreeDWallLabelsGiveWayAlikeOnEveryDevice) {
  std::string all;
  for (int16_t variant = KX_VARIANT_3D_RISER_BARS; variant <= KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS;
       ++variant)
    for (const Data data : {Data::longNames, Data::groups50}) {
      const Size size{480, 360};
      const GraphPtr graph = laidOutCatalogue(variant, data, size);
      ASSERT_NE(graph, nullptr);
      const std::vector<std::string> bitmap = wallLabelsDrawn(graph, size, PictureDevice::bitmap);
      for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg}) {
        const std::vector<std::string> shown = wallLabelsDrawn(graph, size, device);
        if (shown == bitmap) continue;
        char line[160];
        std::snprintf(line, sizeof line, "\n%03d%s: %s shows", variant, kDataNames[int(data)],
                      nameOf(device));
        all += line;
        for (const std::string& label : shown) all += " [" + label + "]";
        all += ", the bitmap";
        for (const std::string& label : bitmap) all += " [" + label + "]";
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// Lays the graph out with `flags` at the size on the device it is then drawn on, as a host may lay it out.
void layOutOn(uint32_t device, GraphPtr graph, Size size, uint32_t flags) {
  DrawEnv* env = kx_AllocDevice(device);
  EXPECT_NE(env, nullptr);
  kx_SetSize(env, uint32_t(size.width), uint32_t(size.height));
  kx_SetOutputFormat(env, device == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
  EXPECT_EQ(kx_DrawBegin(env), E00_OK);
  EXPECT_EQ(PlaceDefaultElements(env, graph, flags, 0), E00_OK);
  kx_DrawEnd(env);
  kx_FreeDevice(env);
}

// A variant of the catalogue with its data reshaped, laid out with `flags` at the size on the device it is
// then drawn on, as a host may lay it out; null where there is no such variant.
GraphPtr catalogueLaidOutOn(uint32_t device, int16_t variant, Data data, Size size, uint32_t flags) {
  int trueDepth = 0;
  const GraphPtr graph = catalogue_graph(variant, &trueDepth);
  if (!graph) return nullptr;
  reshape(graph, data);
  gallery_set_page_size(graph, size.width, size.height);
  layOutOn(device, graph, size, flags);
  return graph;
}

// A host may lay a chart out on the device it then draws on. The label steps of the floor's scales, which
// thin a scale to the labels its edge has room for, are worked out alike on every device: by each device's
// own line height, taller on cairo, the 3D XYZ scatter laid out at 320 by 240 thinned its depth scale to
// "40 15" on cairo and to "40 20 0" on the bitmap and SVG devices, and 3D charts with long names at 320 by
// 240 thinned their groups on cairo alone.
TEST_F(TextOverlap, ThreeDLabelStepsAreAlikeOnTheDeviceEachLayoutRunsOn) {
  constexpr uint32_t kDevices[] = {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG};
  constexpr PictureDevice kDrawnOn[] = {PictureDevice::bitmap, PictureDevice::cairo, PictureDevice::svg};
  struct Case {
    Data data;
    int16_t last;  // of the 3D variants from the first
    std::vector<Size> sizes;
  };
  // Under the address sanitiser, which lays out some ten times slower, the small sizes and the first risers.
#if defined(__SANITIZE_ADDRESS__)
  const Case cases[] = {{Data::own, KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS, {{320, 240}, {333, 201}}},
                        {Data::longNames, KX_VARIANT_3D_RISER_BARS + 5, {{320, 240}}}};
#else
  const Case cases[] = {
      {Data::own, KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS, {{320, 240}, {333, 201}, {480, 360}, {800, 600}}},
      {Data::longNames, KX_VARIANT_3D_XYZ_SCATTER - 1, {{320, 240}}}};
#endif
  std::string all;
  for (const Case& c : cases)
    for (int16_t variant = KX_VARIANT_3D_RISER_BARS; variant <= c.last; ++variant)
      for (const Size size : c.sizes) {
        std::string seen[3];
        for (int d = 0; d < 3; ++d) {
          const GraphPtr graph = catalogueLaidOutOn(kDevices[d], variant, c.data, size,
                                                    kGalleryLayoutFlags | PDE_3D_CUBE | PDE_3D_VIEW);
          ASSERT_NE(graph, nullptr);
          for (const uint16_t code : {KX_ATTR_AXIS3D_X_LABEL_STEP, KX_ATTR_AXIS3D_Z_LABEL_STEP}) {
            uint16_t step = 0;
            GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, &step);
            seen[d] += " step " + std::to_string(step);
          }
          for (const std::string& label : wallLabelsDrawn(graph, size, kDrawnOn[d]))
            seen[d] += " [" + label + "]";
          FreeGraphPtr(graph);
        }
        for (int d = 1; d < 3; ++d)
          if (seen[d] != seen[0]) {
            char where[160];
            std::snprintf(where, sizeof where, "\n%03d%s at %d: ", variant, kDataNames[int(c.data)],
                          size.width);
            all += where + std::string(nameOf(kDrawnOn[d])) + seen[d] + ", the bitmap" + seen[0];
          }
      }
  EXPECT_EQ(all, "");
}

// A black label drawn over a navy riser changes its pixels by less than over the page, yet reads as plainly:
// the raster devices record it as ink, and show the wall labels that the SVG shows.
TEST_F(TextOverlap, DarkLabelsOverDarkRisersAreInk) {
  const Size size{1600, 1200};
  const GraphPtr graph = laidOutCatalogue(KX_VARIANT_3D_CONNECT_SERIES_STEPS, Data::groups50, size);
  ASSERT_NE(graph, nullptr);
  const std::vector<std::string> svg = wallLabelsDrawn(graph, size, PictureDevice::svg);
  ASSERT_NE(std::ranges::find(svg, std::to_string(KX_OBJ_AXIS3D_Y_LEFT_LABEL) + " 40"), svg.end());
  for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
    EXPECT_EQ(wallLabelsDrawn(graph, size, device), svg) << nameOf(device);
  FreeGraphPtr(graph);
}

// The sizes, in pixels, at which each device draws the scale labels of the graph, by label.
std::map<std::string, double> scaleLabelSizes(GraphPtr graph, Size size, PictureDevice device) {
  std::map<std::string, double> sizes;
  if (device == PictureDevice::svg) {
    for (const SvgElement& text : svgOf(graph, size).texts())
      if (labelsAScale(text.object))
        sizes[std::to_string(text.object) + " " + text.text] = text.number("font-size");
    return sizes;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    if (labelsAScale(ink.object)) sizes[std::to_string(ink.object) + " " + ink.text] = ink.em;
  EXPECT_EQ(exported, E00_OK);
  return sizes;
}

// The scale labels fitted to their cells take one size on every device: the guide's scatter of measured
// samples at 320 by 240, on a page of its size, drew its X labels 10 pixels high on the bitmap and vector
// devices and 9 on cairo, whose own measure of "0.5", a pixel longer than the cell of 15 pixels, stepped
// the size down once more.
TEST_F(TextOverlap, FittedScaleLabelsTakeOneSizeOnEveryDevice) {
  static std::string all;
  all.clear();
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
    drawingSize = size;
    guide_writer = [](GraphPtr graph, const char* path, uint32_t flags) {
      SetGraphDocSize(graph, (drawingSize.width * 2540 + 48) / 96, (drawingSize.height * 2540 + 48) / 96);
      EXPECT_EQ(
          ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(drawingSize.width), uint16_t(drawingSize.height)),
          E00_OK);
      const auto bitmap = scaleLabelSizes(graph, drawingSize, PictureDevice::bitmap);
      EXPECT_FALSE(bitmap.empty()) << path;
      for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg})
        for (const auto& [label, pixels] : scaleLabelSizes(graph, drawingSize, device)) {
          const auto drawn = bitmap.find(label);
          if (drawn != bitmap.end() && std::abs(drawn->second - pixels) < 0.05) continue;
          char line[256];
          std::snprintf(line, sizeof line, "\n%s at %d: \"%s\" is %.2f pixels high on %s, %.2f on the bitmap",
                        path, drawingSize.width, label.c_str(), pixels, nameOf(device),
                        drawn == bitmap.end() ? 0.0 : drawn->second);
          all += line;
        }
      return 0;
    };
    EXPECT_EQ(guide_main_data(), 0);
  }
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(all, "");
}

// The spans of a table's cells, from their backgrounds: down the picture by row (the cells' series), or
// across it by column (their group).
std::map<int, std::pair<double, double>> cellSpans(const SvgDocument& svg, int object, bool across) {
  std::map<int, std::pair<double, double>> spans;
  for (const SvgElement& cell : svg.shapes({.object = object}))
    if (cell.name == "rect") {
      const double start = cell.number(across ? "x" : "y");
      auto [it, added] = spans.try_emplace(across ? cell.group : cell.series, INFINITY, -INFINITY);
      it->second.first = std::min(it->second.first, start);
      it->second.second = std::max(it->second.second, start + cell.number(across ? "width" : "height"));
    }
  return spans;
}

// A radar's category labels of a dozen characters at 320 by 240 shrink, no smaller than the least readable
// size, rather than leave the circle a few pixels wide with its rings two pixels apart: the outer ring keeps
// at least an eighth of the picture's height as its radius, and every label is shown, none over another.
TEST_F(TextOverlap, RadarLabelsLeaveTheCircleItsRoom) {
  const std::vector<std::string> qualities = {"Fuel economy",  "Acceleration",   "Interior room",
                                              "Safety rating", "Purchase price", "Reliability"};
  for (const int16_t variant : {KX_VARIANT_RADAR_LINE, KX_VARIANT_RADAR_AREA_STACKED})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = hostGraph(variant, {{8, 6, 7, 9, 5, 7}, {6, 8, 5, 7, 9, 6}}, qualities);
      gallery_set_page_size(graph, size.width, size.height);
      house_style(graph, 2);
      house_style_lines(graph, 2);
      SetGraphTitle(graph, "Scores of two cars");
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << variant << " at " << size.width;
      const SvgDocument svg = svgOf(graph, size);
      double outer = 0;
      for (const SvgElement& ring : svg.shapes({.object = KX_OBJ_Y1_MAJOR_GRID}))
        if (ring.name == "ellipse") outer = std::max(outer, ring.number("ry"));
      EXPECT_GE(outer, size.height / 8.0) << variant << " at " << size.width;
      // Each label a text or one text a line, with its group's id.
      std::set<int> shown;
      for (const SvgElement& label : svg.texts({.object = KX_OBJ_CATEGORY_LABEL})) shown.insert(label.group);
      EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3, 4, 5})) << variant << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// The radius of a radar's outer ring in its SVG export, from the radial grid's circles or the polygons
// through its spokes.
double outerRingRadius(const SvgDocument& svg) {
  double outer = 0;
  for (const SvgElement& ring : svg.shapes({.object = KX_OBJ_Y1_MAJOR_GRID}))
    if (ring.name == "ellipse") {
      outer = std::max(outer, ring.number("ry"));
    } else if (const auto box = boundsOf(ring, "ring")) {
      const Corner &topLeft = box->corners[0], &bottomRight = box->corners[2];
      outer = std::max(outer, std::max(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y) / 2);
    }
  return outer;
}

// The radars of the catalogue.
constexpr int16_t kCatalogueRadars[] = {KX_VARIANT_RADAR_LINE,
                                        KX_VARIANT_RADAR_STACKED_AREA,
                                        KX_VARIANT_DUAL_AXIS_RADAR_LINE,
                                        KX_VARIANT_DUAL_AXIS_RADAR_STACKED_AREA,
                                        KX_VARIANT_RADAR_AREA_STACKED,
                                        KX_VARIANT_RADAR_AREA_ABSOLUTE,
                                        KX_VARIANT_RADAR_DUAL_AXIS_AREA_STACKED,
                                        KX_VARIANT_RADAR_DUAL_AXIS_AREA_ABSOLUTE};

// The catalogue's radars, with their own names and with names of 30 characters, in small pictures. Where the
// least readable size of the spoke names does not leave the circle half of the room beside the legend, the
// names break over lines at the width that does, as the rim then draws them, and what does not fit even so
// is cut with "...": the circle keeps half the room across beside the legend, which leaves the outer ring at
// least a ninth of the picture's smaller side as its radius (34 pixels at 300 by 300, 35 at 320 by 240), and
// every spoke keeps its name on every device, none over another text. With long names the outer radius was
// 12 to 16 pixels and two or three of the six names were left out. Names of one word are never cut where the
// circle keeps a third of the room with them whole: beside a scale of large values, which leaves the circle
// less room, "Comfort" and "Economy" were cut to "Comf..." and "Econo..." for a circle a tenth larger. A
// long name that is cut keeps its first word whole where the circle keeps a third of the room so: at 320 by
// 240 "Comfort 2 of the quarterly..." was cut to "Com...", and "Safety" and "Economy" to "Saf..." and
// "Eco...". At 300 by 300 the legend beside the circle leaves too little room across for that, and the names
// are cut to their first letters.
TEST_F(TextOverlap, RadarsWithLongNamesKeepTheirCircleAndEveryName) {
  std::string all;
  for (const int16_t variant : kCatalogueRadars)
    for (const Data data : {Data::own, Data::longNames, Data::largeValues})
      for (const Size size : {Size{300, 300}, Size{320, 240}, Size{333, 201}}) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        GraphDataInfo info{};
        GetGraphDataInfo(graph, &info);
        std::set<int> every;
        std::map<int, std::string> firstWords;
        for (int g = 0; g < info.groupCount; ++g) {
          every.insert(g);
          char name[KX_TEXT_SIZE] = {};
          GetGraphGroupsLabel(graph, int16_t(g), name);
          firstWords[g] = std::string(name).substr(0, std::string(name).find(' '));
        }
        char where[160];
        std::snprintf(where, sizeof where, "\n%03d %s%s at %d by %d: ", variant, kx_GetGraphTypeName(variant),
                      kDataNames[int(data)], size.width, size.height);
        const SvgDocument svg = svgOf(graph, size);
        const double outer = outerRingRadius(svg);
        if (data != Data::largeValues && outer < std::min(size.width, size.height) / 9.0)
          all += where + std::string("the outer ring's radius is ") + std::to_string(outer);
        for (const PictureDevice device : kPictureDevices) {
          std::set<int> shown;
          std::vector<std::string> cut;
          std::map<int, std::string> drawn;  // each name's lines, in the order drawn
          const auto keep = [&](int group, const std::string& text) {
            shown.insert(group);
            drawn[group] += (drawn[group].empty() ? "" : "\n") + text;
            if (data != Data::longNames && text.ends_with("...")) cut.push_back(text);
          };
          Faults faults;
          if (device == PictureDevice::svg) {
            for (const SvgElement& name : svg.texts({.object = KX_OBJ_CATEGORY_LABEL}))
              keep(name.group, name.text);
            faults = svgFaults(graph, size);
          } else {
            KxResult exported = E00_OK;
            const std::vector<InkRecorder::Ink> inks = rasterInks(graph, size, device, exported);
            EXPECT_EQ(exported, E00_OK);
            for (const InkRecorder::Ink& ink : inks)
              if (ink.object == KX_OBJ_CATEGORY_LABEL) keep(-4 - ink.series, ink.text);
            faults = inkFaults(inks, size);
          }
          for (const auto& [group, name] : drawn) {
            if (data != Data::longNames || size.width == 300) break;  // those are whole, above
            const std::string& word = firstWords[group];
            const bool whole =
                name.starts_with(word) &&
                (name.size() == word.size() || name[word.size()] == ' ' || name[word.size()] == '\n');
            if (!whole) cut.push_back(name);
          }
          for (const std::string& name : cut)
            all += where + std::string(nameOf(device)) + " cuts the name \"" + name + "\" (radius " +
                   std::to_string(outer) + ")";
          if (shown != every) {
            all += where + std::string(nameOf(device)) + " shows the names of spokes";
            for (const int g : shown) all += " " + std::to_string(g);
          }
          if (!faults.empty()) all += where + std::string(nameOf(device)) + ":" + faultLines(faults);
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// The pairs of labels, among those that `judged` picks, that stand closer than a space of their font both
// along their lines and across them: a radar's radial scale labels one above the other read as one column of
// digits, and a polar chart's angle labels round the rim, level or turned, as one number ("80120").
template <class Judged>
Faults labelsCrowdedRound(const std::vector<ScaleLabelInk>& labels, Judged judged) {
  Faults faults;
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const ScaleLabelInk &a = labels[i], &b = labels[j];
      if (!judged(a) || !judged(b)) continue;
      const double em = std::min(a.em, b.em);
      const double along = std::max(b.left - a.right, a.left - b.right);
      const double across = std::max(b.top - a.bottom, a.top - b.bottom);
      if (along >= leastScaleGap(em, a.spaced || b.spaced) || across >= leastScaleGap(em, false)) continue;
      char line[256];
      std::snprintf(line, sizeof line, "\"%s\" and \"%s\" stand %.1f pixels apart along and %.1f across",
                    a.text.c_str(), b.text.c_str(), along, across);
      faults.push_back(line);
    }
  return faults;
}
// The line that names a drawing of a catalogue chart with its data and size, to start its faults.
std::string drawingOf(int16_t variant, Data data, Size size) {
  char where[160];
  std::snprintf(where, sizeof where, "\n%03d %s%s at %d by %d: ", variant, kx_GetGraphTypeName(variant),
                kDataNames[int(data)], size.width, size.height);
  return where;
}

// Whether a label is one of a radial scale's, of either axis.
bool radialScaleLabel(const ScaleLabelInk& l) {
  return !l.turned && (l.object == KX_OBJ_Y1_LABEL || l.object == KX_OBJ_Y2_LABEL);
}

// The faults of a chart on every device, with the pairs of the labels that `judged` picks that stand closer
// than a space of their font both ways (labelsCrowdedRound), and each device that shows other such labels
// than the SVG, named `kind`; each line starts with `where`.
template <class Judged>
std::string roundLabelFaults(GraphPtr graph, Size size, const std::string& where, Judged judged,
                             const char* kind) {
  std::string all;
  std::map<PictureDevice, std::vector<std::string>> shown;
  for (const PictureDevice device : kPictureDevices) {
    std::vector<ScaleLabelInk> labels;
    Faults faults;
    if (device == PictureDevice::svg) {
      faults = svgFaults(graph, size, &labels);
    } else {
      KxResult exported = E00_OK;
      const std::vector<InkRecorder::Ink> inks = rasterInks(graph, size, device, exported);
      EXPECT_EQ(exported, E00_OK);
      faults = inkFaults(inks, size);
      labels = scaleLabelInks(inks);
    }
    const Faults crowded = labelsCrowdedRound(labels, judged);
    faults.insert(faults.end(), crowded.begin(), crowded.end());
    if (!faults.empty()) all += where + std::string(nameOf(device)) + ":" + faultLines(faults);
    for (const ScaleLabelInk& label : labels)
      if (judged(label)) shown[device].push_back(std::to_string(label.object) + " " + label.text);
    std::ranges::sort(shown[device]);
  }
  for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
    if (shown[device] != shown[PictureDevice::svg]) {
      all += where + std::string(nameOf(device)) + " shows other " + kind + " labels than the SVG:";
      for (const std::string& label : shown[device]) all += " [" + label + "]";
      all += " against";
      for (const std::string& label : shown[PictureDevice::svg]) all += " [" + label + "]";
    }
  return all;
}

// The radial scales of the catalogue's radars with their own data, in 50 and 500 groups and with large
// values, in small pictures and at 800 by 600: no two of their labels stand closer than a space of their font
// along their lines and across them, none covers another text, and every device shows the same ones. In 500
// groups at 320 by 240, nine labels "0 2 4 ... 16" stood one above another two pixels apart over the data,
// and with two axes the second scale's "0.0E+00" stood two pixels above the first scale's.
TEST_F(TextOverlap, RadialScaleLabelsKeepASpaceApartAlikeOnEveryDevice) {
  // Under the address sanitiser, which draws some ten times slower, the two low pictures alone.
#if defined(__SANITIZE_ADDRESS__)
  constexpr Size kRadialSizes[] = {{320, 240}, {333, 201}};
#else
  constexpr Size kRadialSizes[] = {{300, 300}, {320, 240}, {333, 201}, {800, 600}};
#endif
  std::string all;
  for (const int16_t variant : kCatalogueRadars)
    for (const Data data : {Data::own, Data::groups50, Data::groups500, Data::largeValues})
      for (const Size size : kRadialSizes) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        const std::string where = drawingOf(variant, data, size);
        all += roundLabelFaults(graph, size, where, radialScaleLabel, "radial");
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// The angle labels that a polar chart shows, as the SVG writes them, where they do not step evenly round the
// rim, each the same number of degrees past the one before it; else nothing.
std::string unevenAngleLabels(GraphPtr graph, Size size) {
  std::vector<double> angles;
  std::string shown;
  for (const SvgElement& label : svgOf(graph, size).texts({.object = KX_OBJ_X_LABEL})) {
    std::string number;
    std::ranges::copy_if(label.text, std::back_inserter(number), [](char c) { return c != ','; });
    angles.push_back(std::strtod(number.c_str(), nullptr));
    shown += " " + label.text;
  }
  std::ranges::sort(angles);
  for (size_t i = 2; i < angles.size(); ++i) {
    const double step = angles[1] - angles[0];
    if (std::abs(angles[i] - angles[i - 1] - step) > 1e-9 * std::abs(step))
      return "the angle labels step unevenly:" + shown;
  }
  return "";
}

// The angle and radial labels of the catalogue's polar charts with their own data, in 50 and 500 groups and
// with large values, from 300 to 800 pixels wide: no two of them stand closer than a space of their font
// along their lines and across them, whether level or turned with their font, none covers another text, and
// every device shows the same ones; the angle labels shown step evenly. With large values at 320 by 240 the
// turned "80" and "120" touched and read "80120", and once they gave way one by one, "0 40 120 200 280"; with
// two radial axes in 500 groups at 480 by 360, cairo alone showed the second axis's "100" beside the angle
// label "320".
TEST_F(TextOverlap, PolarLabelsKeepASpaceApartAlikeOnEveryDevice) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr Size kPolarSizes[] = {{320, 240}, {333, 201}};
#else
  constexpr Size kPolarSizes[] = {{300, 300}, {320, 240}, {333, 201}, {480, 360}, {800, 600}};
#endif
  const auto angleOrRadial = [](const ScaleLabelInk& l) {
    return l.object == KX_OBJ_X_LABEL || radialScaleLabel(l);
  };
  std::string all;
  for (const int16_t variant : {KX_VARIANT_POLAR, KX_VARIANT_DUAL_AXIS_POLAR})
    for (const Data data : {Data::own, Data::groups50, Data::groups500, Data::largeValues})
      for (const Size size : kPolarSizes) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        const std::string where = drawingOf(variant, data, size);
        if (std::getenv("KX_TEXT_SWEEP_PICTURES")) {
          rowName = where.substr(1);
          drawingSize = size;
          writePictures(graph, "");
        }
        all += roundLabelFaults(graph, size, where, angleOrRadial, "angle or radial");
        if (const std::string uneven = unevenAngleLabels(graph, size); !uneven.empty()) all += where + uneven;
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// Each of the catalogue's polar charts, or the `variants` given, with its own data and with values of ten
// digits, laid out at each of the sizes and handed to `look` with the words that name the drawing.
void eachPolarChart(std::initializer_list<Size> sizes,
                    const std::function<void(GraphPtr, Size, const std::string&)>& look,
                    std::initializer_list<int16_t> variants = {KX_VARIANT_POLAR,
                                                               KX_VARIANT_DUAL_AXIS_POLAR}) {
  for (const int16_t variant : variants)
    for (const Data data : {Data::own, Data::largeValues})
      for (const Size size : sizes) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        look(graph, size, drawingOf(variant, data, size));
        FreeGraphPtr(graph);
      }
}

// A polar chart's radial labels stand over its plot, beside the axis: the layout keeps no room for them
// beside the frame, which stood empty, so that the catalogue's polar charts, with their own data and with
// values of ten digits, keep a circle whose outer ring has at least an eighth of the picture's height as its
// radius and show at least two radial labels on every device. With large values at 320 by 240 the circle was
// 12 pixels in radius and showed no radial label.
TEST_F(TextOverlap, PolarChartsKeepNoRoomBesideTheFrameForLabelsOverThePlot) {
  std::string all;
  eachPolarChart({{320, 240}, {333, 201}, {800, 600}},
                 [&](GraphPtr graph, Size size, const std::string& where) {
                   const double outer = outerRingRadius(svgOf(graph, size));
                   if (outer < size.height / 8.0)
                     all += where + "the outer ring is " + std::to_string(outer) + " pixels";
                   all += roundLabelFaults(graph, size, where, radialScaleLabel, "radial");
                   for (const PictureDevice device : kPictureDevices) {
                     size_t shown = 0;
                     if (device == PictureDevice::svg) {
                       shown = svgOf(graph, size).texts({.object = KX_OBJ_Y1_LABEL}).size();
                     } else {
                       KxResult exported = E00_OK;
                       for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
                         shown += ink.object == KX_OBJ_Y1_LABEL ? 1 : 0;
                     }
                     if (shown < 2)
                       all += where + nameOf(device) + " shows " + std::to_string(shown) + " radial labels";
                   }
                 });
  EXPECT_EQ(all, "");
}

// Whether a label is one of a scale's, turned by its font.
bool turnedScaleLabel(const ScaleLabelInk& l) { return l.turned && labelsAScale(l.object); }

// The numbers that the turned labels of a scale show in the SVG, in their order along the axis, where they
// step unevenly ("-8 -6 -2 0 4"); empty where every step is one.
// The turned labels of the scales that the SVG shows, from the left.
std::vector<ScaleLabelInk> shownTurnedLabels(GraphPtr graph, Size size) {
  std::vector<ScaleLabelInk> labels;
  svgFaults(graph, size, &labels);
  std::erase_if(labels, [](const ScaleLabelInk& l) { return !turnedScaleLabel(l); });
  std::ranges::sort(labels, {}, [](const ScaleLabelInk& l) { return l.left; });
  return labels;
}

// Their texts, each after a space.
std::string textsOf(const std::vector<ScaleLabelInk>& labels) {
  std::string shown;
  for (const ScaleLabelInk& l : labels) shown += " " + l.text;
  return shown;
}

std::string unevenTurnedSteps(GraphPtr graph, Size size, const std::string& where) {
  const std::vector<ScaleLabelInk> labels = shownTurnedLabels(graph, size);
  std::vector<double> numbers;
  for (const ScaleLabelInk& l : labels) numbers.push_back(std::strtod(l.text.c_str(), nullptr));
  const std::string shown = textsOf(labels);
  for (size_t i = 2; i < numbers.size(); ++i)
    if (std::abs((numbers[i] - numbers[i - 1]) - (numbers[1] - numbers[0])) > 1e-9 * std::abs(numbers[1]))
      return where + "steps unevenly:" + shown;
  return "";
}

// Labels turned by their font stand a space of it apart along their axis, at an even step, and every device
// shows the same ones. With long names at 300 by 300 a dual-axis bubble chart turned its X scale's labels
// upright and set all eight side by side with no pixel between them, "100200300400"; the guide's histogram
// of daily highs, on a page of 320 by 240 pixels, set its bins' turned labels a pixel apart, "-8-6-4-2"; and
// with a space asked between them, a week's hours giving way one by one read "0 2 6 8" on one device and
// "0 4 8" on another. No label gives way where it has room: judged as thick as a line's box rather than as
// its ink, every second of the labels that stood two spaces clear gave way, "G1 G9 G17" where "G1 G5 G9"
// stood 7 pixels apart in ink at 320 by 240, and a day's hours "0 4 8" where "0 2 4" stood 6.
TEST_F(TextOverlap, TurnedScaleLabelsStandASpaceApartEvenlyAlikeOnEveryDevice) {
  std::string all;
  const Size small{320, 240};
  const GraphPtr groups = laidOutCatalogue(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, Data::groups50, small);
  ASSERT_NE(groups, nullptr);
  const std::string groupsAt = drawingOf(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, Data::groups50, small);
  all += roundLabelFaults(groups, small, groupsAt, turnedScaleLabel, "turned");
  EXPECT_EQ(textsOf(shownTurnedLabels(groups, small)).substr(0, 16), " G1 G5 G9 G13 G1") << groupsAt;
  FreeGraphPtr(groups);
  for (const int16_t variant : {KX_VARIANT_BUBBLE_DUAL_AXIS, KX_VARIANT_BUBBLE_DUAL_AXIS_WITH_LABELS})
    for (const Size size : {Size{300, 300}, Size{320, 240}, Size{333, 201}}) {
      const GraphPtr graph = laidOutCatalogue(variant, Data::longNames, size);
      ASSERT_NE(graph, nullptr);
      const std::string where = drawingOf(variant, Data::longNames, size);
      all += roundLabelFaults(graph, size, where, turnedScaleLabel, "turned");
      all += unevenTurnedSteps(graph, size, where);
      FreeGraphPtr(graph);
    }
  static std::string histogram;
  static Size drawn;
  histogram.clear();
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
    drawn = size;
    guide_writer = [](GraphPtr graph, const char* path, uint32_t flags) {
      double pageWidth = 0, pageHeight = 0;
      GetGraphDocSize(graph, &pageWidth, &pageHeight);
      SetGraphDocSize(graph, (drawn.width * 2540 + 48) / 96, (drawn.height * 2540 + 48) / 96);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(drawn.width), uint16_t(drawn.height)),
                E00_OK);
      const std::string where = "\n" + std::string(path) + " at " + std::to_string(drawn.width) + ": ";
      histogram += roundLabelFaults(graph, drawn, where, turnedScaleLabel, "turned");
      histogram += unevenTurnedSteps(graph, drawn, where);
      if (std::string(path) == "week_heat.png" && drawn.width == 320) {
        EXPECT_EQ(textsOf(shownTurnedLabels(graph, drawn)).substr(0, 8), " 0 2 4 6") << where;
      }
      SetGraphDocSize(graph, pageWidth, pageHeight);
      return ZR_PlaceDefaultElements(graph, flags, 0, 640, 480) == E00_OK ? 0 : 1;
    };
    for (int (*guide)() : {guide_main_daily_highs, guide_main_week_heat}) {
      const ScratchFolder folder;
      const std::filesystem::path was = std::filesystem::current_path();
      std::filesystem::current_path(folder.root());
      EXPECT_EQ(guide(), 0);
      std::filesystem::current_path(was);
    }
    guide_writer = nullptr;
  }
  EXPECT_EQ(all + histogram, "");
}

// The ink box of each label of the objects `labelled` names that the device draws, in whole pixels.
struct LabelInk {
  int left, top, right, bottom, object, series, group;
};
std::vector<LabelInk> labelInks(GraphPtr graph, Size size, PictureDevice device, const SvgDocument& svg,
                                const std::function<bool(int object)>& labelled) {
  std::vector<LabelInk> labels;
  if (device == PictureDevice::svg) {
    InkMeter meter;
    for (const SvgElement& label : svg.texts())
      for (const LineBox& box : labelled(label.object) ? meter.boxesOf(label) : std::vector<LineBox>{}) {
        const auto [left, right] = std::minmax({box.corners[0].x, box.corners[1].x, box.corners[2].x});
        const auto [top, bottom] = std::minmax({box.corners[0].y, box.corners[1].y, box.corners[2].y});
        labels.push_back({int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)),
                          int(std::ceil(bottom)), label.object, label.series, label.group});
      }
    return labels;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    if (labelled(ink.object))
      labels.push_back({ink.left, ink.top, ink.right, ink.bottom, ink.object, ink.series, ink.group});
  return labels;
}

// Where the labels of the two value scales beside one side of the frame touch, on each device: a label of Y1
// and one of Y2 whose ink boxes leave no clear row and no clear column between them, as "Y1 text and Y2 text
// touch"; and where a device shows other labels of the two scales than the bitmap. Empty where none do.
std::string valueScalesTouching(GraphPtr graph, Size size, const std::string& where) {
  std::string all;
  const SvgDocument svg = svgOf(graph, size);
  const auto valueLabel = [](int object) { return object == KX_OBJ_Y1_LABEL || object == KX_OBJ_Y2_LABEL; };
  std::string shownOnBitmap;
  for (const PictureDevice device : kPictureDevices) {
    // Raster boxes hold their last row and column; the SVG's run to the edge of its ink.
    const int last = device == PictureDevice::svg ? 0 : 1;
    const std::vector<LabelInk> labels = labelInks(graph, size, device, svg, valueLabel);
    for (const LabelInk& a : labels)
      for (const LabelInk& b : labels) {
        if (a.object != KX_OBJ_Y1_LABEL || b.object != KX_OBJ_Y2_LABEL) continue;
        const int across = std::max(b.left - a.right, a.left - b.right) - last;
        const int up = std::max(b.top - a.bottom, a.top - b.bottom) - last;
        if (across < 1 && up < 1)
          all += where + nameOf(device) + ": the Y1 label at " + std::to_string(a.left) + ", " +
                 std::to_string(a.top) + " and the Y2 label at " + std::to_string(b.left) + ", " +
                 std::to_string(b.top) + " touch";
      }
    std::vector<int> objects;
    for (const LabelInk& label : labels) objects.push_back(label.object);
    const std::string counted = testing::PrintToString(objects);
    if (device == PictureDevice::bitmap) shownOnBitmap = counted;
    if (counted != shownOnBitmap) all += where + nameOf(device) + " shows other scale labels than the bitmap";
  }
  return all;
}

// The pixels of the colour of any marker where its box meets the ink of a label of the objects `labelled`
// names, on each device; empty where there are none. A label beside its own item's marker (the same series
// and group) is not judged against it.
std::string markersOverLabels(GraphPtr graph, Size size, const std::string& where,
                              const std::function<bool(int object)>& labelled, const char* what,
                              int markerObject = KX_OBJ_DATA_MARKER) {
  struct Marker {
    LineBox box;
    Argb colour;
    int series, group;
  };
  std::string all;
  const SvgDocument svg = svgOf(graph, size);
  std::vector<Marker> markers;
  for (const SvgElement& marker : svg.shapes({.object = markerObject})) {
    const std::string fill = marker["fill"];
    const auto box = boundsOf(marker, "marker");
    if (box && fill.size() == 7 && fill[0] == '#')
      markers.push_back({*box, 0xff000000u | static_cast<Argb>(std::stoul(fill.substr(1), nullptr, 16)),
                         marker.series, marker.group});
  }
  if (markers.empty()) all += where + "draws no marker";
  for (const PictureDevice device : kPictureDevices) {
    const std::vector<LabelInk> labels = labelInks(graph, size, device, svg, labelled);
    const Image picture = devicePicture(graph, device, size.width, size.height);
    if (picture.width != size.width) return all + where + nameOf(device) + ": no picture";
    for (const LabelInk& label : labels)
      for (const Marker& marker : markers) {
        if (marker.series == label.series && marker.group == label.group) continue;
        const auto [mLeft, mRight] = std::minmax({marker.box.corners[0].x, marker.box.corners[2].x});
        const auto [mTop, mBottom] = std::minmax({marker.box.corners[0].y, marker.box.corners[2].y});
        int covered = 0;
        for (int y = std::max(label.top, int(mTop)); y <= std::min(label.bottom, int(mBottom)); ++y)
          for (int x = std::max(label.left, int(mLeft)); x <= std::min(label.right, int(mRight)); ++x)
            if (x >= 0 && y >= 0 && x < picture.width && y < picture.height &&
                channelChange(picture.at(x, y), marker.colour) <= 16)
              ++covered;
        if (covered > 0)
          all += where + nameOf(device) + ": a marker covers " + std::to_string(covered) + " pixels of the " +
                 what + " at " + std::to_string(label.left) + ", " + std::to_string(label.top);
      }
  }
  return all;
}

// Whether an object is a radial scale's label.
bool radialLabel(int object) { return object == KX_OBJ_Y1_LABEL || object == KX_OBJ_Y2_LABEL; }
// Whether an object is a data label.
bool dataLabel(int object) { return object == KX_OBJ_DATA_LABEL; }

// The series of a polar chart and of an unstacked radar line draw their markers over the plot after its
// radial labels. With values of ten digits at 320 by 240 a label centred off its axis by the usual distance
// reached over the axis, where the markers of points on the axis covered its first digit ("160M" read as a
// square and "60M"; on a radar's first spoke "1.2E+09" under the markers of all three series); with the
// chart's own data at 320 by 240 the polar Swift series' marker at 40 degrees stood on the "20" beside the
// axis, and a radar's markers on its scale's "4" and "0" with long names. No pixel of the colour of any
// marker shows where its box meets the ink of a radial label, on any device.
std::string markersOverRadialLabels(GraphPtr graph, Size size, const std::string& where) {
  return markersOverLabels(graph, size, where, radialLabel, "radial label");
}

// Whether the straight line from (x0, y0) to (x1, y1) runs through the pixels of a label's ink, [left, right
// + 1] by [top, bottom + 1].
bool crossesInk(const std::array<double, 4>& ends, const LabelInk& label) {
  const auto [x0, y0, x1, y1] = ends;
  const double left = label.left, top = label.top, right = label.right, bottom = label.bottom;
  double from = 0, to = 1;
  for (const auto& [along, room] : {std::pair{x0 - x1, x0 - left}, std::pair{x1 - x0, right + 1 - x0},
                                    std::pair{y0 - y1, y0 - top}, std::pair{y1 - y0, bottom + 1 - y0}})
    if (along < 0)
      from = std::max(from, room / along);
    else if (along > 0)
      to = std::min(to, room / along);
    else if (room < 0)
      return false;  // beside the label, parallel to that edge
  return from <= to;
}

// The straight lines that a radar draws, its series' lines, its spokes and its value axes' lines, each from
// (x0, y0) to (x1, y1) in the SVG's pixels.
std::vector<std::array<double, 4>> radarLines(const SvgDocument& svg,
                                              std::initializer_list<int> objects = {
                                                  KX_OBJ_DATA_LINE, KX_OBJ_CATEGORY_MAJOR_GRID,
                                                  KX_OBJ_Y1_AXIS_LINE, KX_OBJ_Y2_AXIS_LINE}) {
  std::vector<std::array<double, 4>> lines;
  for (const int object : objects)
    for (const SvgElement& path : svg.shapes({.object = object})) {
      std::array<double, 4> ends{};
      if (std::sscanf(path["d"].c_str(), " M %lf,%lf L %lf,%lf", ends.data(), &ends[1], &ends[2], &ends[3]) ==
          4)
        lines.push_back(ends);
    }
  return lines;
}

// Each label of the objects `labelled` names that one of `lines` runs through, on each device, as "where
// device: what at left, top"; empty where none does.
std::string linesThroughLabels(GraphPtr graph, Size size, const SvgDocument& svg,
                               const std::vector<std::array<double, 4>>& lines, const std::string& where,
                               const std::function<bool(int object)>& labelled, const char* what) {
  std::string all;
  for (const PictureDevice device : kPictureDevices)
    for (const LabelInk& label : labelInks(graph, size, device, svg, labelled))
      for (const auto& line : lines)
        if (crossesInk(line, label))
          all += where + nameOf(device) + ": a line runs through the " + what + " at " +
                 std::to_string(label.left) + ", " + std::to_string(label.top);
  return all;
}

// A chart with two value axes draws the second along the next spoke, its labels beside it on the side of the
// first: no label of either axis stands on the other axis's line, on any device, where with values of ten
// digits at 320 by 240 the second axis's "240M" had its "M" on the first axis's line and read as the top of
// the first scale.
TEST_F(TextOverlap, NoRadialLabelStandsOnTheOtherAxisLine) {
  std::string all;
  eachPolarChart({{320, 240}, {333, 201}, {480, 360}, {800, 600}},
                 [&](GraphPtr graph, Size size, const std::string& where) {
                   const SvgDocument svg = svgOf(graph, size);
                   // Each axis's line, from the centre out, by the object of the labels of the other axis.
                   std::map<int, std::array<double, 4>> lineBeside;
                   for (const auto& [line, labels] : {std::pair{KX_OBJ_Y1_AXIS_LINE, KX_OBJ_Y2_LABEL},
                                                      std::pair{KX_OBJ_Y2_AXIS_LINE, KX_OBJ_Y1_LABEL}})
                     for (const SvgElement& path : svg.shapes({.object = line})) {
                       std::array<double, 4> ends{};
                       if (std::sscanf(path["d"].c_str(), " M %lf,%lf L %lf,%lf", &ends[0], &ends[1],
                                       &ends[2], &ends[3]) == 4)
                         lineBeside[labels] = ends;
                     }
                   if (lineBeside.size() != 2) {
                     all += where + "draws " + std::to_string(lineBeside.size()) + " axis lines";
                     return;
                   }
                   for (const PictureDevice device : kPictureDevices)
                     for (const LabelInk& label : labelInks(graph, size, device, svg, radialLabel))
                       if (crossesInk(lineBeside[label.object], label))
                         all += where + nameOf(device) + ": the other axis's line crosses the label at " +
                                std::to_string(label.left) + ", " + std::to_string(label.top);
                 },
                 {KX_VARIANT_DUAL_AXIS_POLAR, KX_VARIANT_DUAL_AXIS_RADAR_LINE});
  EXPECT_EQ(all, "");
}

// An unstacked radar line draws its spokes and its series' lines over its radial scale, after it: no line
// runs through the ink of a radial label, on any device, with the lines as a new graph leaves them (white)
// or dark, yet the scale keeps a label on each ring where one stands clear of the lines on either side of
// the axis. Three series of values near 1e9 ran across "1.0E+09" at 800 by 600, which read "1.  +09", and the
// spoke to the right of the centre ran through "0.0E+00"; once those gave way, the gallery's radar of three
// cars read "0 10" at 800 by 600, where "2" stood clear beside the axis and "8" across it.
TEST_F(TextOverlap, NoRadarLineRunsThroughARadialLabel) {
  // The radar line of the gallery, three cars scored out of ten on six qualities, as the gallery draws it.
  const auto galleryRadar = [](Size size) {
    static const char* const kCars[] = {"Estate", "Coupe", "Van"};
    static const char* const kQualities[] = {"Speed", "Comfort", "Room", "Economy", "Safety", "Price"};
    static const double kScores[][GALLERY_MAX_GROUPS] = {
        {6, 8, 7, 6, 9, 5}, {9, 6, 3, 4, 7, 3}, {4, 6, 10, 7, 8, 7}};
    const GallerySheet sheet = {"Scores out of ten", 3, 6, kCars, kQualities, kScores};
    const GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_RADAR_LINE);
    house_style_lines(graph, sheet.seriesCount);
    EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
    return graph;
  };
  // The rings whose value has a place clear of every line on one side of its axis or the other, counted on
  // the pictures with the lines as a new graph leaves them and with the dark ones (both axes together); a
  // place within a couple of pixels of a line, under a marker, on a name round the rim or crowding the
  // value of the ring next to it counts as none. The gallery's radar at 800 by 600 has "0" and "2" beside
  // the axis and "8" across it, and "10"; its "4" and "6" have lines on both sides.
  const std::map<std::string, std::pair<int, int>> clearRings = {
      {"the gallery's radar at 320 by 240", {3, 3}},
      {"the gallery's radar at 800 by 600", {4, 4}},
      {"the gallery's radar at 1600 by 1200", {5, 6}},
      {"056 Radar Line at 320 by 240", {3, 3}},
      {"056 Radar Line at 800 by 600", {4, 4}},
      {"056 Radar Line at 1600 by 1200", {5, 6}},
      {"056 Radar Line with large values at 320 by 240", {1, 1}},
      {"056 Radar Line with large values at 800 by 600", {3, 3}},
      {"056 Radar Line with large values at 1600 by 1200", {7, 8}},
      {"058 DualAxis Radar Line at 320 by 240", {4, 4}},
      {"058 DualAxis Radar Line at 800 by 600", {10, 10}},
      {"058 DualAxis Radar Line at 1600 by 1200", {11, 12}},
      {"058 DualAxis Radar Line with large values at 320 by 240", {0, 0}},
      {"058 DualAxis Radar Line with large values at 800 by 600", {6, 7}},
      {"058 DualAxis Radar Line with large values at 1600 by 1200", {13, 13}},
  };
  std::string all;
  const auto look = [&](GraphPtr graph, Size size, const std::string& where) {
    for (const bool dark : {false, true}) {
      if (dark)
        for (int16_t s = 0; s < 8; ++s) {
          RGB16 ink = {0x2020, 0x2020, 0x2020};
          uint16_t width = 110;
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LINE, s, KX_ALL, KX_ATTR_LINE_COLOR, &ink);
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LINE, s, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
        }
      const std::string drawing = where + (dark ? "dark lines, " : "");
      if (std::getenv("KX_TEXT_SWEEP_PICTURES")) {
        rowName = drawing.substr(1, drawing.size() - 3);
        drawingSize = size;
        writePictures(graph, "");
      }
      const SvgDocument svg = svgOf(graph, size);
      const std::vector<std::array<double, 4>> lines = radarLines(svg);
      if (lines.empty()) all += drawing + "draws no line";
      const auto clear = clearRings.find(where.substr(1, where.size() - 3));
      if (clear == clearRings.end()) all += drawing + "has no count of its clear rings";
      all += linesThroughLabels(graph, size, svg, lines, drawing, radialLabel, "radial label");
      // Each scale shows a label, which tells the data's magnitude: with values of ten digits at 320 by 240
      // the first scale of the chart of two axes showed none on any device.
      std::vector<int> scales = {KX_OBJ_Y1_LABEL};
      if (!svg.shapes({.object = KX_OBJ_Y2_AXIS_LINE}).empty()) scales.push_back(KX_OBJ_Y2_LABEL);
      for (const PictureDevice device : kPictureDevices) {
        const std::vector<LabelInk> labels = labelInks(graph, size, device, svg, radialLabel);
        for (const int scale : scales)
          if (std::ranges::none_of(labels, [scale](const LabelInk& l) { return l.object == scale; }))
            all += drawing + nameOf(device) + ": no label on the scale of object " + std::to_string(scale);
        const int least = clear == clearRings.end() ? 0 : dark ? clear->second.second : clear->second.first;
        if (int(labels.size()) < least)
          all += drawing + nameOf(device) + ": " + std::to_string(labels.size()) + " radial labels where " +
                 std::to_string(least) + " rings have a clear place";
      }
    }
  };
  for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = galleryRadar(size);
    char where[80];
    std::snprintf(where, sizeof where, "\nthe gallery's radar at %d by %d: ", size.width, size.height);
    look(graph, size, where);
    FreeGraphPtr(graph);
  }
  eachPolarChart({{320, 240}, {800, 600}, {1600, 1200}}, look,
                 {KX_VARIANT_RADAR_LINE, KX_VARIANT_DUAL_AXIS_RADAR_LINE});
  EXPECT_EQ(all, "");
}

// Each radial label that one of the straight lines of the objects given runs through, on each device, and
// each device that shows fewer than `least` radial labels, as where the drawing's faults are; empty where
// there are none. The drawing's pictures are written where the sweep is asked to.
std::string radialLabelsClearOf(GraphPtr graph, Size size, const std::string& where,
                                std::initializer_list<int> objects, size_t least) {
  if (std::getenv("KX_TEXT_SWEEP_PICTURES")) {
    rowName = where.substr(1, where.size() - 3);
    drawingSize = size;
    writePictures(graph, "");
  }
  const SvgDocument svg = svgOf(graph, size);
  const auto lines = radarLines(svg, objects);
  std::string all = lines.empty() ? where + "draws none of the lines" : "";
  all += linesThroughLabels(graph, size, svg, lines, where, radialLabel, "radial label");
  for (const PictureDevice device : kPictureDevices)
    if (const size_t shown = labelInks(graph, size, device, svg, radialLabel).size(); shown < least)
      all += where + nameOf(device) + ": " + std::to_string(shown) + " radial labels";
  return all;
}

// A radar of areas or stacks, and a polar chart, draw each value axis's line after its labels, over them: no
// axis line runs through the ink of a radial label, on any device, and each scale keeps a label. With values
// of ten digits at 320 by 240 the labels of the area radars stood wider than twice their distance off the
// axis, and its line struck their first digit, so that "8.0E+08" read as "3.0E+08".
TEST_F(TextOverlap, NoAxisLineRunsThroughTheLabelsOfItsScale) {
  std::string all;
  eachPolarChart(
      {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}},
      [&](GraphPtr graph, Size size, const std::string& where) {
        all += radialLabelsClearOf(graph, size, where, {KX_OBJ_Y1_AXIS_LINE, KX_OBJ_Y2_AXIS_LINE}, 1);
      },
      {KX_VARIANT_POLAR, KX_VARIANT_DUAL_AXIS_POLAR, KX_VARIANT_RADAR_STACKED_AREA,
       KX_VARIANT_DUAL_AXIS_RADAR_STACKED_AREA, KX_VARIANT_RADAR_AREA_STACKED, KX_VARIANT_RADAR_AREA_ABSOLUTE,
       KX_VARIANT_RADAR_DUAL_AXIS_AREA_STACKED, KX_VARIANT_RADAR_DUAL_AXIS_AREA_ABSOLUTE});
  EXPECT_EQ(all, "");
}

// A graph on a page of the picture's size that `series` series of `groups` values will be sent to.
GraphPtr sheetOnItsPage(Size size, int16_t series, int16_t groups) {
  const GraphPtr graph = graphOfSize(series, groups);
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// Lays the graph out for its page, with the legend on the right, and says whether that answered 0.
void layOutOnItsPage(GraphPtr graph, Size size) {
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                    uint16_t(size.height)),
            E00_OK);
}

// A polar chart of two series with their names and a title, in the house's look with its lines, its angles
// over a turn of 360 degrees and grey spokes every `step` degrees.
void twoSeriesPolar(GraphPtr graph, const char* first, const char* second, const char* title, double step) {
  SetGraphSeriesLabel(graph, 0, first);
  SetGraphSeriesLabel(graph, 1, second);
  SetGraphTitle(graph, title);
  CreateRisers(graph, 2);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_POLAR), 1);
  house_style(graph, 2);
  house_style_lines(graph, 2);
  RangeValue turn = {1, {0, 0, 0}, 0.0, 360.0};
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_RANGE, &turn);
  MajorStepValue spokes = {1, {0, 0, 0}, step};
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_MAJOR_STEP, &spokes);
  RGB16 grey = {0xC8C8, 0xC8C8, 0xC8C8};
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_X_MAJOR_GRID, KX_ALL, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
}

// What `check` finds in the chart that `build` makes at each of the four sizes; each finding begins with
// `where`, the chart's name and the picture's width.
template <typename Build, typename Check>
std::string findingsAtEachSize(Build build, const std::string& name, Check check) {
  std::string all;
  for (const Size size : kSizes) {
    const GraphPtr graph = build(size);
    all += check(graph, size, "\n" + name + " at " + std::to_string(size.width) + ": ");
    FreeGraphPtr(graph);
  }
  return all;
}

// A host's polar chart of mean wind speeds at 36 bearings in January and July, on a page of the picture's
// size, with a compass of eight grey spokes, markers and lines of two pixels.
GraphPtr windPolar(Size size) {
  const GraphPtr graph = sheetOnItsPage(size, 2, 72);
  for (int16_t b = 0; b < 36; ++b) {
    const double bearing = b * 10.0, turn = bearing * std::numbers::pi / 180;
    SetGraphRowColData(graph, 0, int16_t(2 * b), bearing);
    SetGraphRowColData(graph, 0, int16_t(2 * b + 1),
                       6.5 + 3.2 * std::cos(turn - 4.2) + 0.3 * std::sin(7 * b));
    SetGraphRowColData(graph, 1, int16_t(2 * b), bearing);
    SetGraphRowColData(graph, 1, int16_t(2 * b + 1),
                       4.1 + 1.5 * std::cos(turn - 3.6) + 0.25 * std::cos(5 * b));
  }
  twoSeriesPolar(graph, "January", "July", "Mean wind speed by bearing, Valentia station (m/s)", 45.0);
  int16_t marker = 220;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_MARKER_SIZE, &marker);
  layOutOnItsPage(graph, size);
  return graph;
}

// A polar chart's spokes run under its scale labels: no spoke runs through the ink of a radial label, on any
// device, and the scale shows a label, and two from 480 by 360. The wind speeds from 480 by 360 up had the
// centre's "0" on the spoke to the east, struck through, on every device.
TEST_F(TextOverlap, NoSpokeRunsThroughAPolarScaleLabel) {
  EXPECT_EQ(findingsAtEachSize(windPolar, "wind speeds",
                               [](GraphPtr graph, Size size, const std::string& where) {
                                 // At 320 by 240 the markers on the axis, the spokes once the labels are set
                                 // out clear of them, and the lead each label keeps leave room for one.
                                 return radialLabelsClearOf(graph, size, where,
                                                            {KX_OBJ_X_MAJOR_GRID, KX_OBJ_X_MINOR_GRID},
                                                            size.width > 320 ? 2 : 1);
                               }),
            "");
}

// A host's polar chart of a patch antenna's linear gain in two planes, 37 bearings each, as lines alone over
// spokes every 30 degrees in grey: a forward lobe up to 6.8 and a back lobe near 0.05.
GraphPtr antennaPolar(Size size) {
  const GraphPtr graph = sheetOnItsPage(size, 2, 74);
  for (int16_t s = 0; s < 2; ++s)
    for (int16_t b = 0; b < 37; ++b) {
      const double bearing = b * 10.0, turn = bearing * std::numbers::pi / 180;
      const double half = std::cos(turn / 2) * std::cos(turn / 2);
      const double gain =
          (s == 0 ? 6.8 : 6.1) * std::pow(half, s == 0 ? 4.8 : 6.9) + 0.05 + 0.03 * std::cos(3 * turn);
      SetGraphRowColData(graph, s, int16_t(2 * b), bearing);
      SetGraphRowColData(graph, s, int16_t(2 * b + 1), std::round(gain * 1000) / 1000);
    }
  twoSeriesPolar(graph, "E-plane", "H-plane", "Patch antenna gain at 5.8 GHz (linear)", 30.0);
  for (int16_t s = 0; s < 2; ++s) {
    SeriesWordValue lineAlone = {s, 2};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, s, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE,
                 &lineAlone);
  }
  layOutOnItsPage(graph, size);
  return graph;
}

// A ring label that a spoke or a series line strikes both sides of the axis stands nearer the axis where
// it stands clear there. The antenna's spokes every 30 degrees passed a pixel off the corner of its "2" on
// either side, and its lines beside its "1", and at 800 by 600 its rings read "3 4 5 7" on every device.
// Worked by hand: ring r pixels from the centre meets the 30-degree spoke r tan 30 off the axis, 18 pixels
// at ring 1 at 800 by 600, room for a digit two pixels clear of the axis line; ring 6 lies under the
// H-plane's lobe, which crosses the axis above it, and may give way. No line runs through a label shown.
TEST_F(TextOverlap, APolarRingLabelWithRoomNearTheAxisIsShown) {
  const auto check = [](GraphPtr graph, Size size, const std::string& where) {
    std::string misses = radialLabelsClearOf(graph, size, where, {KX_OBJ_X_MAJOR_GRID, KX_OBJ_DATA_LINE}, 1);
    const SvgDocument svg = svgOf(graph, size);
    for (const PictureDevice device : kPictureDevices) {
      std::set<int> rings;
      for (const LabelInk& label : labelInks(graph, size, device, svg, radialLabel))
        rings.insert(-3003 - label.series);
      const std::set<int> wanted = size.width >= 800 ? std::set<int>{1, 2, 3, 4, 5, 7} : std::set<int>{};
      for (const int ring : wanted)
        if (!rings.count(ring))
          misses += where + nameOf(device) + ": no label at ring " + std::to_string(ring);
    }
    return misses;
  };
  EXPECT_EQ(findingsAtEachSize(antennaPolar, "antenna", check), "");
}

// A graph on a page of the picture's size that four series of `groups` values will be sent to.
GraphPtr radarSheet(Size size, int16_t groups) { return sheetOnItsPage(size, 4, groups); }

// A host's radar of costs on two axes: three plants' costs near 6e8 with decimals on Y1 and a yield ratio
// below 1 on Y2, rising outwards, over eight spokes, with dark series lines and grey rings and spokes.
GraphPtr costRadar(int16_t variant, Size size) {
  static const char* const plants[4] = {"Plant A", "Plant B", "Plant C", "Yield ratio"};
  static const char* const costs[8] = {"Steel",   "Copper", "Energy", "Labour",
                                       "Freight", "Water",  "Rent",   "Other"};
  const GraphPtr graph = radarSheet(size, 8);
  for (int16_t s = 0; s < 4; ++s) SetGraphSeriesLabel(graph, s, plants[s]);
  for (int16_t k = 0; k < 8; ++k) {
    SetGraphGroupsLabel(graph, k, costs[k]);
    for (int16_t s = 0; s < 3; ++s) SetGraphRowColData(graph, s, k, 6e8 + 9.1e7 * ((k + s * 3) % 5) + 0.37);
    SetGraphRowColData(graph, 3, k, 0.12 + 0.09 * (k % 5));
  }
  SetGraphTitle(graph, "Cost per plant (EUR) and yield");
  CreateRisers(graph, 4);
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  house_style(graph, 4);
  house_style_lines(graph, 4);
  for (int16_t s = 0; s < 4; ++s) {
    uint16_t axis = s == 3 ? 1 : 0;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, s, KX_ALL, KX_ATTR_SERIES_AXIS, &axis);
    RGB16 ink = {0x3B3B, 0x6E6E, 0xA5A5};
    uint16_t width = 110;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LINE, s, KX_ALL, KX_ATTR_LINE_COLOR, &ink);
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LINE, s, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  }
  uint16_t outwards = 0;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y2_DESCENDING, &outwards);
  RGB16 grey = {0xC8C8, 0xC8C8, 0xC8C8};
  for (const uint16_t grid : {KX_OBJ_Y1_MAJOR_GRID, KX_OBJ_CATEGORY_MAJOR_GRID})
    SetGraphAttr(graph, KX_LAYER_GRAPH, grid, KX_ALL, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                    uint16_t(size.height)),
            E00_OK);
  return graph;
}

// A radar line of two years' scores out of 100 over 40 branches, with grey spokes, where the spokes stand
// closer round the axis than a scale label is wide: at 800 by 600 every label of the scale lay on a spoke on
// either side of the axis and the scale showed none on any device. Its outermost label now stands beyond the
// rim on the axis's line, clear of every line and name, as at 1600 by 1200 its labels stand beside the axis.
TEST_F(TextOverlap, ARadarOfFortySpokesShowsItsScale) {
  std::string all;
  for (const Size size : {Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = sheetOnItsPage(size, 2, 40);
    SetGraphSeriesLabel(graph, 0, "2024");
    SetGraphSeriesLabel(graph, 1, "2025");
    for (int16_t k = 0; k < 40; ++k) {
      const std::string branch = "Branch " + std::to_string(k + 1);
      SetGraphGroupsLabel(graph, k, branch.c_str());
      SetGraphRowColData(graph, 0, k, 62 + (k * 7 % 25) + 0.5);
      SetGraphRowColData(graph, 1, k, 58 + (k * 11 % 30) + 0.25);
    }
    SetGraphTitle(graph, "Customer satisfaction by branch");
    CreateRisers(graph, 2);
    EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_RADAR_LINE), 1);
    house_style(graph, 2);
    house_style_lines(graph, 2);
    RGB16 grey = {0xC8C8, 0xC8C8, 0xC8C8};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_CATEGORY_MAJOR_GRID, KX_ALL, KX_ALL, KX_ATTR_LINE_COLOR,
                 &grey);
    layOutOnItsPage(graph, size);
    const std::string where = "\n40 spokes at " + std::to_string(size.width) + ": ";
    if (std::getenv("KX_TEXT_SWEEP_PICTURES")) {
      rowName = where.substr(1, where.size() - 3);
      drawingSize = size;
      writePictures(graph, "");
    }
    const SvgDocument svg = svgOf(graph, size);
    all += linesThroughLabels(graph, size, svg, radarLines(svg), where, radialLabel, "radial label");
    const auto judged = [](int object) {
      return object == KX_OBJ_Y1_LABEL || object == KX_OBJ_CATEGORY_LABEL;
    };
    for (const PictureDevice device : kPictureDevices) {
      const std::vector<LabelInk> labels = labelInks(graph, size, device, svg, judged);
      if (std::ranges::none_of(labels, [](const LabelInk& l) { return l.object == KX_OBJ_Y1_LABEL; }))
        all += where + nameOf(device) + ": no label on the scale";
      for (const LabelInk& a : labels)
        for (const LabelInk& b : labels)
          if (a.object == KX_OBJ_Y1_LABEL && b.object == KX_OBJ_CATEGORY_LABEL && a.left <= b.right + 1 &&
              b.left <= a.right + 1 && a.top <= b.bottom + 1 && b.top <= a.bottom + 1)
            all += where + nameOf(device) + ": a scale label meets the name of branch " +
                   std::to_string(b.group + 1);
    }
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// A host's radar line of room shares by month, four wings named in 30 characters, each share times `scale`.
GraphPtr shareRadar(double scale, Size size) {
  static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const char* const wings[4] = {"Occupancy of the northern wing", "Occupancy of the southern wing",
                                       "Occupancy of the eastern annex", "Occupancy of the western annex"};
  const GraphPtr graph = radarSheet(size, 12);
  for (int16_t s = 0; s < 4; ++s) {
    SetGraphSeriesLabel(graph, s, wings[s]);
    for (int16_t k = 0; k < 12; ++k)
      SetGraphRowColData(graph, s, k,
                         scale * (0.35 + 0.5 * (0.5 + 0.5 * std::sin(k * 0.5 + s * 1.3)) + 0.0037 * s));
  }
  for (int16_t k = 0; k < 12; ++k) SetGraphGroupsLabel(graph, k, months[k]);
  SetGraphTitle(graph, "Share of rooms taken");
  CreateRisers(graph, 4);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_RADAR_LINE), 1);
  house_style(graph, 4);
  // Thin grey rings and spokes under lines of two pixels in the series' colours.
  RGB16 grey = {0xC8C8, 0xC8C8, 0xC8C8};
  uint16_t thin = 50, wide = 110;
  for (const uint16_t grid : {KX_OBJ_Y1_MAJOR_GRID, KX_OBJ_CATEGORY_MAJOR_GRID}) {
    SetGraphAttr(graph, KX_LAYER_GRAPH, grid, KX_ALL, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
    SetGraphAttr(graph, KX_LAYER_GRAPH, grid, KX_ALL, KX_ALL, KX_ATTR_LINE_WIDTH, &thin);
  }
  static const RGB16 inks[4] = {
      {0x3B3B, 0x6E6E, 0xA5A5}, {0xE3E3, 0x9B9B, 0x3232}, {0x5A5A, 0xA0A0, 0x5050}, {0xC0C0, 0x4545, 0x4545}};
  for (int16_t s = 0; s < 4; ++s) {
    RGB16 ink = inks[s];
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LINE, s, KX_ALL, KX_ATTR_LINE_COLOR, &ink);
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LINE, s, KX_ALL, KX_ATTR_LINE_WIDTH, &wide);
  }
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                    uint16_t(size.height)),
            E00_OK);
  return graph;
}

// A radar's scale labels stand among its rings and its names, and shrink as its names do where the circle
// is small: no scale label is drawn larger than the names round the rim, each scale shows a label on every
// device, and no name stands less than two pixels above or below a scale label it shares some width with.
// At 320 by 240 the costs' names shrank to 9.4 points while the scale labels kept 10, 13.3 pixels high over
// rings 6 to 9 pixels apart, so that the costs' line radar and twelve months of shares up to 0.6 or 0.3
// showed no label on the first scale; where one did show, "Steel" stood a pixel over "1.0E+09" and the two
// read as one block.
TEST_F(TextOverlap, RadarScaleLabelsKeepWithTheNamesRoundTheCircle) {
  // `labelledFrom` is the least width at which each scale shows a label: labels of seven to fifteen
  // characters ("1.0E+09", "0.00000000000008") over twelve spokes at 320 by 240 are wider than the gap
  // between two spokes at the rim even at the least readable size, so the lines leave them no clear place.
  struct Host {
    const char* name;
    std::function<GraphPtr(Size)> make;
    int labelledFrom = 0;
  };
  const Host hosts[] = {
      {"costs on two axes, lines", [](Size z) { return costRadar(KX_VARIANT_DUAL_AXIS_RADAR_LINE, z); }},
      {"costs on two axes, areas",
       [](Size z) { return costRadar(KX_VARIANT_RADAR_DUAL_AXIS_AREA_ABSOLUTE, z); }},
      {"shares", [](Size z) { return shareRadar(1, z); }},
      {"shares x 0.6", [](Size z) { return shareRadar(0.6, z); }},
      {"shares x 0.3", [](Size z) { return shareRadar(0.3, z); }},
      {"shares x 1e-13", [](Size z) { return shareRadar(1e-13, z); }, 800},
      {"shares x 1e9", [](Size z) { return shareRadar(1e9, z); }, 800},
  };
  const auto named = [](int object) { return object == KX_OBJ_CATEGORY_LABEL || radialLabel(object); };
  std::string all;
  for (const Size size : {Size{320, 240}, Size{800, 600}})
    for (const Host& host : hosts) {
      const GraphPtr graph = host.make(size);
      char at[96];
      std::snprintf(at, sizeof at, "\n%s at %d by %d: ", host.name, size.width, size.height);
      const std::string where = at;
      if (std::getenv("KX_TEXT_SWEEP_PICTURES")) {
        rowName = where.substr(1, where.size() - 3);
        drawingSize = size;
        writePictures(graph, "");
      }
      const SvgDocument svg = svgOf(graph, size);
      double smallestName = 1e9, largestScale = 0;
      for (const SvgElement& text : svg.texts())
        if (text.object == KX_OBJ_CATEGORY_LABEL)
          smallestName = std::min(smallestName, text.number("font-size"));
        else if (radialLabel(text.object))
          largestScale = std::max(largestScale, text.number("font-size"));
      if (largestScale > smallestName + 0.01)
        all += where + std::string("scale labels of ") + std::to_string(largestScale) +
               " px beside names of " + std::to_string(smallestName);
      std::vector<int> scales;
      if (size.width >= host.labelledFrom) scales.push_back(KX_OBJ_Y1_LABEL);
      if (size.width >= host.labelledFrom && !svg.shapes({.object = KX_OBJ_Y2_AXIS_LINE}).empty())
        scales.push_back(KX_OBJ_Y2_LABEL);
      for (const PictureDevice device : kPictureDevices) {
        const std::vector<LabelInk> inks = labelInks(graph, size, device, svg, named);
        for (const int scale : scales)
          if (std::ranges::none_of(inks, [scale](const LabelInk& l) { return l.object == scale; }))
            all += where + nameOf(device) + ": no label on the scale of object " + std::to_string(scale);
        for (const LabelInk& name : inks)
          for (const LabelInk& scale : inks) {
            if (name.object != KX_OBJ_CATEGORY_LABEL || !radialLabel(scale.object)) continue;
            const bool sharesWidth = name.left <= scale.right && scale.left <= name.right;
            const int apart = std::max(scale.top - name.bottom, name.top - scale.bottom) - 1;
            if (sharesWidth && apart < 2)
              all += where + nameOf(device) + ": a name at " + std::to_string(name.left) + ", " +
                     std::to_string(name.top) + " stands " + std::to_string(apart) +
                     " px from a scale label at " + std::to_string(scale.left) + ", " +
                     std::to_string(scale.top);
          }
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A radar's long spoke names stand on the same lines on every device: a scorecard of eight measures named in
// up to 30 characters broke "On-time delivery performance" over two lines in the SVG and over three on the
// bitmap and cairo devices at 800 by 600 and 1600 by 1200, since the width that names break within was each
// device's own measure of a sample name. Each name's lines, in the order drawn, are the same on the three.
TEST_F(TextOverlap, RadarSpokeNamesBreakAlikeOnEveryDevice) {
  const std::vector<std::string> names = {"Customer satisfaction score", "On-time delivery performance",
                                          "Cost per unit shipped",       "Employee retention rate",
                                          "Order accuracy percentage",   "Inventory turnover ratio",
                                          "Average response time",       "Warehouse capacity utilisation"};
  std::vector<std::vector<double>> rows(2);
  for (int s = 0; s < 2; ++s)
    for (int g = 0; g < 8; ++g) rows[size_t(s)].push_back(55 + 10 * s + 30 * std::sin(g * 1.1 + s) + 0.35);
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_RADAR_LINE, rows, names);
    SetGraphTitle(graph, "Operations scorecard");
    ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
    std::map<PictureDevice, std::string> lines;
    for (const PictureDevice device : kPictureDevices)
      for (const InkedText& text : inkedTexts(graph, size, device))
        if (text.object == KX_OBJ_CATEGORY_LABEL) {
          // The raster devices' inks hold a label's lines together, the SVG's one line each.
          std::string each = text.text;
          for (size_t at = each.find('\n'); at != std::string::npos; at = each.find('\n', at))
            each.replace(at, 1, " | ");
          lines[device] += each + " | ";
        }
    for (const PictureDevice device : kPictureDevices)
      EXPECT_EQ(lines[device], lines[PictureDevice::svg]) << nameOf(device) << " at " << size.width;
    if (size.width >= 800) {
      EXPECT_NE(lines[PictureDevice::svg].find("| performance |"), std::string::npos) << "at " << size.width;
    }
    FreeGraphPtr(graph);
  }
}

// A host's radar of eight spokes named in about 25 characters, scores 0 to 100 and a title on its value
// axis, its circle as large as its names leave it: across the picture or down it, the room left bare between
// the names' ink and the texts or the edges beyond them, on both sides together, is at most 15 % of the
// picture. At 320 by 240 the circle was 89 pixels across and 23 % of the picture's width and 36 % of its
// height were bare, the names 29 pixels off the value axis's title and 44 off the legend; at 800 by 600,
// 16 % and 22 %, the names 69 pixels above the picture's bottom. The value axis's title stands where a bar
// chart's of the same title stands, every text on the picture and none over another, on every device.
TEST_F(TextOverlap, RadarCircleTakesTheRoomItsNamesLeave) {
  const std::vector<std::string> names = {"Customer satisfaction score", "On-time delivery performance",
                                          "Cost per unit shipped now",   "Employee retention rate",
                                          "Order accuracy percentage",   "Inventory turnover ratio",
                                          "Average response time",       "Warehouse capacity usage"};
  const std::vector<std::string> kEightLetters = {"A", "B", "C", "D", "E", "F", "G", "H"};
  std::vector<std::vector<double>> rows(2);
  for (int s = 0; s < 2; ++s)
    for (int g = 0; g < 8; ++g) rows[size_t(s)].push_back((g * 37 + s * 23) % 101);
  constexpr uint32_t kHostFlags = 0x807F7F;  // the guide's layout, with the value axis's title
  const auto chart = [&](int16_t variant, Size size) {
    // The bar chart's groups are named short, so that no turned name moves its frame.
    const GraphPtr graph = hostGraph(variant, rows, variant == KX_VARIANT_RADAR_LINE ? names : kEightLetters);
    SetGraphTitle(graph, "Operations scorecard");
    house_style(graph, 2);
    house_style_lines(graph, 2);
    SetGraphY1AxisTitle(graph, "Score out of 100");
    const uint16_t shown = 1;
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN,
                           const_cast<uint16_t*>(&shown)),
              1);
    gallery_set_page_size(graph, size.width, size.height);
    return graph;
  };
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr bars = chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, size);
    ASSERT_EQ(ZR_PlaceDefaultElements(bars, kHostFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                      uint16_t(size.height)),
              E00_OK);
    std::map<PictureDevice, double> barTitle;
    for (const PictureDevice device : kPictureDevices)
      for (const InkedText& text : inkedTexts(bars, size, device))
        if (text.object == KX_OBJ_Y1_TITLE) barTitle[device] = text.left;
    FreeGraphPtr(bars);
    const GraphPtr graph = chart(KX_VARIANT_RADAR_LINE, size);
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, kHostFlags)), "") << "at " << size.width;
    for (const PictureDevice device : kPictureDevices) {
      // The names' ink, and the nearest ink of another text or the edge beyond it on each side.
      double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
      const std::vector<InkedText> texts = inkedTexts(graph, size, device);
      for (const InkedText& text : texts)
        if (text.object == KX_OBJ_CATEGORY_LABEL) {
          left = std::min(left, text.left), right = std::max(right, text.right);
          top = std::min(top, text.top), bottom = std::max(bottom, text.bottom);
        }
      double leftEdge = 0, topEdge = 0, rightEdge = size.width, bottomEdge = size.height;
      for (const InkedText& text : texts) {
        if (text.object == KX_OBJ_CATEGORY_LABEL) continue;
        const bool beside =
            text.bottom > top && text.top<bottom, over = text.right> left && text.left < right;
        if (beside && text.right <= left) leftEdge = std::max(leftEdge, text.right);
        if (beside && text.left >= right) rightEdge = std::min(rightEdge, text.left);
        if (over && text.bottom <= top) topEdge = std::max(topEdge, text.bottom);
        if (over && text.top >= bottom) bottomEdge = std::min(bottomEdge, text.top);
        if (text.object == KX_OBJ_Y1_TITLE) {
          EXPECT_NEAR(text.left, barTitle[device], 1.0) << nameOf(device) << " at " << size.width;
        }
      }
      const double bareLeft = left - leftEdge, bareRight = rightEdge - right;
      const double bareTop = top - topEdge, bareBottom = bottomEdge - bottom;
      const double bareShare =
          std::min((bareLeft + bareRight) / size.width, (bareTop + bareBottom) / size.height);
      EXPECT_LE(bareShare, 0.15) << nameOf(device) << " at " << size.width << ": bare across " << bareLeft
                                 << " and " << bareRight << ", down " << bareTop << " and " << bareBottom;
    }
    FreeGraphPtr(graph);
  }
}

// The span of a line of text along its baseline turned by `angle` (radians, counterclockwise): from the least
// to the greatest reach of its points along it.
std::pair<double, double> lineSpan(const std::vector<Corner>& points, double angle) {
  double low = INFINITY, high = -INFINITY;
  for (const Corner c : points) {
    const double along = c.x * std::cos(angle) - c.y * std::sin(angle);
    low = std::min(low, along), high = std::max(high, along);
  }
  return {low, high};
}

// An SVG text's turn, counterclockwise, in radians, from its transform.
double angleOfText(const SvgElement& text) {
  const Matrix m = matrixOf(text);
  return -std::atan2(m[1], m[0]);
}

// How far a text's ink reaches along its baseline turned by `angle` and across it, from the corners of its
// lines' boxes or the corners of its pixels.
struct TextReach {
  double along = 0, across = 0;
};
TextReach reachOf(const std::vector<Corner>& points, double angle) {
  const auto [low, high] = lineSpan(points, angle);
  double top = INFINITY, bottom = -INFINITY;
  for (const Corner c : points) {
    const double across = c.x * std::sin(angle) + c.y * std::cos(angle);
    top = std::min(top, across), bottom = std::max(bottom, across);
  }
  return {high - low, bottom - top};
}

// Whether two devices drew a text on the same lines: as high across its lines, within half its font's
// height `em`, where a line more or fewer adds or takes a line's pitch, and as wide along them, within a
// tenth and three pixels, where a word moved onto the widest line or off it moves its end by the word.
bool sameLines(TextReach a, TextReach b, double em) {
  return std::abs(a.across - b.across) < 0.6 * em + 0.1 * std::min(a.across, b.across) &&
         std::abs(a.along - b.along) <= 3 + 0.1 * std::max(a.along, b.along);
}

// A host's deliveries of eight depots in three series, under long names of 19 to 31 characters, some with
// letters beyond ASCII.
struct LongNamedDeliveries {
  std::vector<std::string> groups, series;
  std::vector<std::vector<double>> rows;
};
const LongNamedDeliveries& longNamedDeliveries() {
  static const LongNamedDeliveries deliveries = [] {
    LongNamedDeliveries d{
        {"Zürich central warehouse", "Łódź regional depot", "Plant Süd, assembly hall",
         "Harbour road north feeder", "Malmö distribution centre", "Customer service desk",
         "Kraków spare parts store", "Online shop fulfilment"},
        {"Planned dates from the baseline", "Actual figures from Süd", "Forecast for Łódź and Kraków"},
        {}};
    d.rows.resize(d.series.size());
    for (size_t s = 0; s < d.series.size(); ++s)
      for (size_t g = 0; g < d.groups.size(); ++g)
        d.rows[s].push_back(40 + 25 * std::sin(1.3 * double(g) + double(s)) + 0.37 * double(s + 1));
    return d;
  }();
  return deliveries;
}

// A host's long names, in 20 to 30 characters and some with letters beyond ASCII, stand on the same lines on
// every device in each family that breaks or cuts texts: category names level and turned, legend names on
// each side, pie and ring names and grid titles, gauge and funnel names, pie-bar labels, table headers and
// row names, Gantt task names, 3D wall names, radar and polar names, chart and axis titles. For each object
// the lines that each device draws, in a sorted list, are the same on the three: the raster devices' inks
// hold a label's lines joined by line feeds, the SVG writes each line apart.
TEST_F(TextOverlap, LongNamesBreakAlikeOnEveryDevice) {
  const auto& [groups, series, rows] = longNamedDeliveries();
  struct Case {
    int16_t variant;
    int16_t legendSide = PDE_SIDE_RIGHT;
    size_t groupCount = 8;
    uint32_t flags = kGalleryLayoutFlags;
    std::vector<std::string> names = {};
    // Sizes beyond the four where this family's breaks have differed by device.
    std::vector<Size> alsoAt = {};
  };
  const std::vector<Case> cases = {
      {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE},
      {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, PDE_SIDE_LEFT},
      {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, PDE_SIDE_BOTTOM},
      {KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE},
      {KX_VARIANT_VERTICAL_LINE_ABSOLUTE, PDE_SIDE_RIGHT, 3},
      {KX_VARIANT_PIE},
      {KX_VARIANT_RING_PIE},
      {KX_VARIANT_MULTIPLE_PIES, PDE_SIDE_RIGHT, 3},
      {KX_VARIANT_MULTIPLE_RING_PIES, PDE_SIDE_RIGHT, 3},
      {KX_VARIANT_MULTIPLE_RING_PIES,
       PDE_SIDE_RIGHT,
       3,
       kGalleryLayoutFlags | PDE_PIE,
       {"Head office", "Plant Süd", "Lab campus"}},
      {KX_VARIANT_PIE_BAR, PDE_SIDE_RIGHT, 8, kGalleryLayoutFlags, {}, {{300, 225}, {500, 375}}},
      {KX_VARIANT_GAUGE, PDE_SIDE_RIGHT, 3},
      {KX_VARIANT_FUNNEL},
      {KX_VARIANT_TABLE},
      {KX_VARIANT_3D_RISER_BARS},
      {KX_VARIANT_RADAR_LINE},
      {KX_VARIANT_POLAR},
  };
  std::string all;
  const auto compare = [&](GraphPtr graph, Size size, const std::string& name) {
    // The SVG writes each line of a label as a text of its own, in the order of the lines.
    struct Line {
      std::string text;
      std::vector<Corner> corners;
      double angle = 0;
    };
    rowName = "long names " + name;
    drawingSize = size;
    writePictures(graph, "");
    std::map<int, std::vector<Line>> svgLines;
    InkMeter meter;
    for (const SvgElement& element : svgOf(graph, size).texts()) {
      Line line{element.text, {}, angleOfText(element)};
      for (const LineBox& box : meter.boxesOf(element))
        line.corners.insert(line.corners.end(), box.corners.begin(), box.corners.end());
      if (!line.corners.empty()) svgLines[element.object].push_back(std::move(line));
    }
    const auto unspaced = [](std::string text) {
      std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
      return text;
    };
    const auto read = [](const std::string& text, TextReach reach) {
      return text + " (" + std::to_string(std::lround(reach.along)) + " x " +
             std::to_string(std::lround(reach.across)) + ")";
    };
    for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
      KxResult exported = E00_OK;
      std::map<int, size_t> next;
      for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported)) {
        std::vector<Corner> pixels;
        for (const auto& [x, y] : ink.pixels)
          for (const Corner c : {Corner{x + 0.0, y + 0.0}, Corner{x + 1.0, y + 1.0}, Corner{x + 1.0, y + 0.0},
                                 Corner{x + 0.0, y + 1.0}})
            pixels.push_back(c);
        const TextReach mine = reachOf(pixels, ink.angle);
        // The SVG's lines of the same text: the next ones of its object.
        const std::vector<Line>& lines = svgLines[ink.object];
        size_t& at = next[ink.object];
        std::string joined, spaced;
        std::vector<Corner> corners;
        while (at < lines.size() && unspaced(joined).size() < unspaced(ink.text).size()) {
          joined += lines[at].text, spaced += (spaced.empty() ? "" : " / ") + lines[at].text;
          corners.insert(corners.end(), lines[at].corners.begin(), lines[at].corners.end());
          ++at;
        }
        const TextReach svg = reachOf(corners, ink.angle);
        // The ink of a font below 9 pixels, set at a whole number of pixels high on the raster devices and
        // at its own size in the SVG, is too small to be read for its lines, but for its words.
        if (unspaced(joined) != unspaced(ink.text) || (ink.em >= 9 && !sameLines(mine, svg, ink.em)))
          all += "\n  " + name + " at " + std::to_string(size.width) + ", object " +
                 std::to_string(ink.object) + ": " + nameOf(device) + " " + read(ink.text, mine) + ", svg " +
                 read(spaced, svg);
      }
      EXPECT_EQ(exported, E00_OK);
      for (const auto& [object, lines] : svgLines)
        if (next[object] < lines.size())
          all += "\n  " + name + " at " + std::to_string(size.width) + ", object " + std::to_string(object) +
                 ": " + nameOf(device) + " lacks " + lines[next[object]].text;
    }
  };
  const std::vector<Size> sizes = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
  for (const Case& c : cases) {
    std::vector<Size> drawn = sizes;
    drawn.insert(drawn.end(), c.alsoAt.begin(), c.alsoAt.end());
    for (const Size size : drawn) {
      std::vector<std::vector<double>> shaped;
      for (const std::vector<double>& row : rows)
        shaped.emplace_back(row.begin(), row.begin() + long(c.groupCount));
      const std::vector<std::string> named =
          c.names.empty() ? std::vector<std::string>(groups.begin(), groups.begin() + long(c.groupCount))
                          : c.names;
      const GraphPtr graph = hostGraph(c.variant, shaped, named);
      for (size_t s = 0; s < series.size(); ++s) SetGraphSeriesLabel(graph, int16_t(s), series[s].c_str());
      SetGraphTitle(graph, "Deliveries by depot, Zürich and Łódź regions");
      SetGraphY1AxisTitle(graph, "Deliveries per week (units)");
      SetGraphGroupsTitle(graph, "Depot or service point");
      gallery_set_page_size(graph, size.width, size.height);
      EXPECT_EQ(
          ZR_PlaceDefaultElements(graph, c.flags, c.legendSide, uint16_t(size.width), uint16_t(size.height)),
          E00_OK);
      compare(graph, size,
              "variant " + std::to_string(c.variant) + " legend side " + std::to_string(c.legendSide));
      FreeGraphPtr(graph);
    }
  }
  for (const Size size : sizes) {
    const GraphPtr gantt = depotExtensionGantt(6);
    gallery_set_page_size(gantt, size.width, size.height);
    EXPECT_EQ(ZR_PlaceDefaultElements(gantt, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                      uint16_t(size.height)),
              E00_OK);
    compare(gantt, size, "Gantt");
    FreeGraphPtr(gantt);
  }
  EXPECT_EQ(all, "");
}
// A radar's radial labels stand over its plot, as a polar chart's do: the layout keeps no room for them
// beside the frame. With values of ten digits at 320 by 240 that room left the outer ring 30 pixels in
// radius in a picture mostly empty, and the names round the rim cut to two letters.
TEST_F(TextOverlap, RadarsKeepNoRoomBesideTheFrameForLabelsOverThePlot) {
  std::string all;
  eachPolarChart({{320, 240}, {800, 600}},
                 [&](GraphPtr graph, Size size, const std::string& where) {
                   const double outer = outerRingRadius(svgOf(graph, size));
                   if (outer < size.height / 6.0)
                     all += where + "the outer ring is " + std::to_string(outer) + " pixels";
                 },
                 {KX_VARIANT_RADAR_LINE, KX_VARIANT_RADAR_AREA_ABSOLUTE, KX_VARIANT_DUAL_AXIS_RADAR_LINE});
  EXPECT_EQ(all, "");
}

TEST_F(TextOverlap, MarkersCoverNoRadialLabel) {
  // Under the address sanitiser, which draws some ten times slower, the small pictures alone, where the
  // markers crowd the labels most.
#if defined(__SANITIZE_ADDRESS__)
  const std::initializer_list<Size> sizes = {{300, 300}, {320, 240}};
#else
  const std::initializer_list<Size> sizes = {{300, 300}, {320, 240}, {333, 201}, {480, 360}, {800, 600}};
#endif
  std::string all;
  eachPolarChart(
      sizes,
      [&](GraphPtr graph, Size size, const std::string& where) {
        all += markersOverRadialLabels(graph, size, where);
      },
      {KX_VARIANT_POLAR, KX_VARIANT_DUAL_AXIS_POLAR, KX_VARIANT_RADAR_LINE, KX_VARIANT_DUAL_AXIS_RADAR_LINE});
  EXPECT_EQ(all, "");
}

// Each radial label that a series' line runs through or that a marker covers, on each device, and each
// device that shows no radial label, as where the drawing's faults are; empty where there are none. The
// drawing's pictures are written where the sweep is asked to.
std::string seriesOverRadialLabels(GraphPtr graph, Size size, const std::string& where) {
  if (std::getenv("KX_TEXT_SWEEP_PICTURES")) {
    rowName = where.substr(1, where.size() - 3);
    drawingSize = size;
    writePictures(graph, "");
  }
  const SvgDocument svg = svgOf(graph, size);
  const auto lines = radarLines(svg, {KX_OBJ_DATA_LINE});
  const bool markers = !svg.shapes({.object = KX_OBJ_DATA_MARKER}).empty();
  std::string all = lines.empty() && !markers ? where + "draws no series line nor marker" : "";
  all += linesThroughLabels(graph, size, svg, lines, where, radialLabel, "radial label");
  if (markers) all += markersOverRadialLabels(graph, size, where);
  for (const PictureDevice device : kPictureDevices)
    if (labelInks(graph, size, device, svg, radialLabel).empty())
      all += where + nameOf(device) + ": no radial label";
  return all;
}

// A stacked radar line draws its axes after its series, its scale over their lines and markers, and a polar
// chart its series over its scale: no series line runs through the ink of a radial label and no marker covers
// one, on any device, and the scale keeps a label (an unstacked radar line is judged so above). A stacked
// radar line of two axes with values of ten digits had its second scale's "8.0E+08" at 480 by 360 with two
// series' lines through it, and its "4.0E+08" at 320 by 240 over a marker, as were the labels of a stacked
// radar of markers alone at every size; the guide's wind rose at 800 by 600 had a month's line through the
// "12" of its scale.
TEST_F(TextOverlap, NoSeriesLineOrMarkerStandsOnARadialLabel) {
  const std::initializer_list<Size> sizes = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
  std::string all;
  for (const int16_t variant : {KX_VARIANT_POLAR, KX_VARIANT_DUAL_AXIS_POLAR, KX_VARIANT_RADAR_STACKED_AREA,
                                KX_VARIANT_DUAL_AXIS_RADAR_STACKED_AREA})
    for (const Data data : {Data::own, Data::groups50, Data::largeValues})
      for (const Size size : sizes) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        all += seriesOverRadialLabels(graph, size, drawingOf(variant, data, size));
        FreeGraphPtr(graph);
      }
  // A host's stacked radar of markers alone, of the catalogue's size and larger: nothing else keeps its
  // labels off them.
  for (const int16_t variant : {KX_VARIANT_RADAR_STACKED_AREA, KX_VARIANT_DUAL_AXIS_RADAR_STACKED_AREA})
    for (const Data data : {Data::own, Data::largeValues})
      for (int16_t marker : {int16_t{300}, int16_t{500}})
        for (const Size size : sizes) {
          int trueDepth = 0;
          const GraphPtr graph = shapedCatalogue(variant, data, trueDepth);
          ASSERT_NE(graph, nullptr);
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_MARKER_SIZE,
                       &marker);
          for (int16_t s = 0; s < 3; ++s) {
            SeriesWordValue markersOnly = {s, 1};
            SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL,
                         KX_ATTR_SERIES_DISPLAY_MODE, &markersOnly);
          }
          EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
          const std::string where = drawingOf(variant, data, size);
          all += seriesOverRadialLabels(
              graph, size,
              where.substr(0, where.size() - 2) + ", markers alone of " + std::to_string(marker) + ": ");
          FreeGraphPtr(graph);
        }
  for (const Size size : sizes) {
    const GraphPtr graph = windPolar(size);
    all += seriesOverRadialLabels(graph, size, "\nwind speeds at " + std::to_string(size.width) + ": ");
    FreeGraphPtr(graph);
  }
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  static std::string roses;
  roses.clear();
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      SetGraphDocSize(graph, std::round(size.width * 2540 / 96.0), std::round(size.height * 2540 / 96.0));
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, size.width, size.height), E00_OK);
      roses += seriesOverRadialLabels(graph, size,
                                      "\nthe guide's wind rose at " + std::to_string(size.width) + ": ");
    }
    return 0;
  };
  EXPECT_EQ(guide_main_wind_rose(), 0);
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(all + roses, "");
}

// A year of a host's figures by month: three series of sales for a table, and the lowest, lower quartile,
// median, upper quartile and highest of each month for a box plot.
struct MonthFigures {
  std::vector<std::string> months;
  std::vector<std::vector<double>> sales, spread;
};
const MonthFigures& twelveMonths() {
  static const MonthFigures figures = [] {
    MonthFigures f{
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}, {}, {}};
    f.sales.resize(3);
    f.spread.resize(5);
    for (size_t g = 0; g < f.months.size(); ++g) {
      for (size_t s = 0; s < f.sales.size(); ++s)
        f.sales[s].push_back(1200.5 + double((g * 37 + s * 101) % 900));
      for (size_t s = 0; s < f.spread.size(); ++s)
        f.spread[s].push_back(40 + double(g % 5) * 3 + double(s) * 4.5);
    }
    return f;
  }();
  return figures;
}

// A table cell's text keeps within its cell: it shrinks as far as the least readable size, and what still
// does not fit is cut. Twelve months in a table chart, and in the statistics table under a box plot, at 320
// by 240, where the column headers ran together ("JanFebMar").
TEST_F(TextOverlap, TableCellTextsKeepWithinTheirCells) {
  const auto& [months, sales, spread] = twelveMonths();
  struct Case {
    int16_t variant;
    const std::vector<std::vector<double>>& rows;
  };
  for (const Case& c : {Case{KX_VARIANT_TABLE, sales}, Case{KX_VARIANT_BOX_PLOT, spread}})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = hostGraph(c.variant, c.rows, months);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << "variant " << c.variant;
      FreeGraphPtr(graph);
    }
}

// A table whose fonts are fitted sizes each font to the smallest size at which every cell of it holds its
// text: its column headers share one size, its row names one and its values one, each as large as its
// tightest text lets it, and none below 6 points. Where all the table's texts took the least of these sizes,
// the headers of a table of four months stood at the size of its values: "Jan" is 1.61 heights long and
// "1200.5" 3.06 in columns of one width, so the headers fit their cells at nearly twice the values' size
// (their row's height lets them up to 1.8 times it).
TEST_F(TextOverlap, FittedTableTextsShareTheirFontsSize) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr"};
  std::vector<std::vector<double>> sales(3);
  for (size_t g = 0; g < months.size(); ++g)
    for (size_t s = 0; s < sales.size(); ++s) sales[s].push_back(1200.5 + double((g * 37 + s * 101) % 900));
  for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_TABLE, sales, months);
    const SvgDocument svg = svgOf(graph, size);
    std::map<int, std::pair<double, double>> sizes;  // least and largest font size of each kind of cell
    for (const int object : {KX_OBJ_TABLE_CELL_TEXT, KX_OBJ_TABLE_GROUP_LABEL, KX_OBJ_TABLE_SERIES_LABEL})
      for (const SvgElement& text : svg.texts({.object = object})) {
        auto [it, added] = sizes.try_emplace(object, text.number("font-size"), text.number("font-size"));
        it->second.first = std::min(it->second.first, text.number("font-size"));
        it->second.second = std::max(it->second.second, text.number("font-size"));
      }
    ASSERT_EQ(sizes.size(), 3u) << size.width;
    for (const auto& [object, range] : sizes) {
      EXPECT_NEAR(range.first, range.second, 0.5) << "object " << object << " at " << size.width;
      EXPECT_GE(range.first, 8.0) << "object " << object << " at " << size.width;
    }
    EXPECT_GE(sizes[KX_OBJ_TABLE_GROUP_LABEL].first, 1.5 * sizes[KX_OBJ_TABLE_CELL_TEXT].second)
        << "the headers against the values at " << size.width;
    FreeGraphPtr(graph);
  }
}

// A text of a table as a device draws it: its words, the part of the table it stands in, the height of its
// font in pixels (the SVG's font-size; on a raster device the height that the device is handed it at) and the
// height of its ink, found by its pixels on a raster device.
struct TableInk {
  std::string text;
  int object;
  double em, inkHeight = 0;
};

bool isTableText(int object) {
  return (object >= KX_OBJ_TABLE_CELL_TEXT && object <= KX_OBJ_TABLE_CORNER_TEXT) ||
         (object >= KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT && object <= KX_OBJ_BOX_PLOT_TABLE_CORNER_TEXT);
}

// The table's texts that the device draws of the graph as it stands, in drawing order, on the page.
std::vector<TableInk> tableInks(GraphPtr graph, Size size, PictureDevice device, PageGround page) {
  std::vector<TableInk> texts;
  if (device != PictureDevice::svg) {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported, page))
      if (isTableText(ink.object))
        texts.push_back({ink.text, ink.object, ink.em, ink.bottom - ink.top + 1.0});
    EXPECT_EQ(exported, E00_OK);
    return texts;
  }
  const Bytes file = deviceFile(graph, device, size.width, size.height, false, false, page);
  const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  // The SVG writes each line of a broken text apart: one cell's lines are joined as the raster devices are
  // handed them.
  int lastSeries = 0, lastGroup = 0;
  for (const SvgElement& element : svg.texts()) {
    if (!isTableText(element.object)) continue;
    if (!texts.empty() && texts.back().object == element.object && element.series == lastSeries &&
        element.group == lastGroup)
      texts.back().text += "\n" + element.text;
    else
      texts.push_back({element.text, element.object, element.number("font-size")});
    lastSeries = element.series, lastGroup = element.group;
  }
  return texts;
}

// What a device draws of a table otherwise than `other` does: other words, or a text whose font is half a
// pixel or more larger or smaller, or with `byInk` whose ink is more than a pixel higher or lower.
std::string tableInksApart(const std::vector<TableInk>& drawn, const std::vector<TableInk>& other,
                           bool byInk) {
  std::string apart;
  if (drawn.size() != other.size())
    apart += " " + std::to_string(drawn.size()) + " texts against " + std::to_string(other.size()) + ";";
  for (size_t i = 0; i < std::min(drawn.size(), other.size()); ++i) {
    const TableInk &a = drawn[i], &b = other[i];
    char line[200];
    if (a.text != b.text || a.object != b.object)
      std::snprintf(line, sizeof line, " \"%s\" against \"%s\";", a.text.c_str(), b.text.c_str());
    else if (std::abs(a.em - b.em) >= 0.5)
      std::snprintf(line, sizeof line, " \"%s\" at %.2f pixels against %.2f;", a.text.c_str(), a.em, b.em);
    else if (byInk && std::abs(a.inkHeight - b.inkHeight) >
                          (1 + a.em / 20) * double(1 + std::ranges::count(a.text, '\n')))
      std::snprintf(line, sizeof line, " \"%s\" inked %.0f pixels high against %.0f;", a.text.c_str(),
                    a.inkHeight, b.inkHeight);
    else
      continue;
    apart += line;
  }
  return apart;
}

// A host's quarterly indicators of hospitals, 11 or 12 of them, under six headers of 22 to 40 characters,
// with its stripes, dark headers and inks.
GraphPtr hospitalTable(int hospitals) {
  static const char* const names[] = {"St Mary's General",     "Riverside University Hospital",
                                      "Northfield Community",  "Queen Elizabeth",
                                      "Harbour View Clinic",   "Eastgate Memorial",
                                      "Westbrook Infirmary",   "Lakeside Children's",
                                      "Central City Hospital", "Oakwood Rehabilitation",
                                      "Southport District",    "Hillcrest Cottage"};
  const std::vector<std::string> indicators = {
      "Outpatient appointments (thousands)",      "Average waiting time in days",
      "Emergency admissions per 1,000 residents", "Bed occupancy rate (%)",
      "Staff vacancies (full-time equivalent)",   "Patient satisfaction score (0-10)"};
  std::vector<std::vector<double>> rows;
  for (int h = 0; h < hospitals; ++h)
    rows.push_back({12.7 + 25.1 * ((h * 7) % 12), 5.4 + 3.5 * ((h * 5) % 12), 3.1 + 11.05 * ((h * 11) % 12),
                    58.2 + 3.6 * ((h * 7) % 12), 1.5 + 12.75 * ((h * 5) % 12), 6.4 + 0.25 * ((h * 11) % 12)});
  const GraphPtr graph = hostGraph(KX_VARIANT_TABLE, rows, indicators);
  for (int h = 0; h < hospitals; ++h) SetGraphSeriesLabel(graph, int16_t(h), names[h]);
  SetGraphTitle(graph, "Hospital indicators, third quarter 2025");
  const SeriesColorValue white = {0, 0xFFFF, 0xFFFF, 0xFFFF}, pale = {1, 0xE8E8, 0xEEEE, 0xF6F6};
  const TableStripes stripes = {.direction = 1, .separatorInterval = 0, .width = 1, .count = 2, .headers = 0};
  const RGB16 header = {0x2E2E, 0x4A4A, 0x6E6E}, whiteInk = {0xFFFF, 0xFFFF, 0xFFFF},
              ink = {0x2020, 0x2020, 0x2020};
  const auto set = [&](uint16_t object, int16_t series, uint16_t code, const void* value) {
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, object, series, KX_ALL, code, const_cast<void*>(value)), 1);
  };
  set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &white);
  set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &pale);
  set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_TABLE_STRIPES, &stripes);
  set(KX_OBJ_TABLE_GROUP_HEADER, KX_ALL, KX_ATTR_AREA_COLOR, &header);
  set(KX_OBJ_TABLE_SERIES_HEADER, KX_ALL, KX_ATTR_AREA_COLOR, &header);
  set(KX_OBJ_TREND_LABEL, 0, KX_ATTR_FONT_COLOR, &ink);
  set(KX_OBJ_TREND_LABEL, 1, KX_ATTR_FONT_COLOR, &ink);
  set(KX_OBJ_PIE_TITLE, KX_ALL, KX_ATTR_FONT_COLOR, &whiteInk);
  set(KX_OBJ_CATEGORY_LABEL, KX_ALL, KX_ATTR_FONT_COLOR, &whiteInk);
  // As the guide's look leaves them: no fitting of the chart's fonts, no subtitle and no footnote.
  const uint16_t off = 0;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    set(KX_OBJ_BACKGROUND, KX_ALL, code, &off);
  return graph;
}

// Lays the graph out as a report's page of the size, at 96 pixels an inch, its texts keeping their points.
void layOutAsAPage(GraphPtr graph, Size size) {
  SetGraphDocSize(graph, (size.width * 2540 + 48) / 96.0, (size.height * 2540 + 48) / 96.0);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
}

// The hospitals' table shows every value whole and every hospital's name, or its start, at every size, on
// every device, on an opaque and a clear page. At 320 by 240 the twelve hospitals' rows, 12 pixels apart,
// were too low for their texts within their margins and the table showed no text at all; the eleven
// hospitals' showed "#" for "148.2" in the columns of the three longest headers, whose lengths, estimated in
// the title's font and widened by the margins, ran past the 16-bit range and gave them some 8 pixels of the
// width. The values grow with their cells, their font no longer taking the size of the tightest header: at
// 1600 by 1200 they stood 8 pixels high in cells 77 pixels high.
TEST_F(TextOverlap, AHospitalTablesValuesAndNamesShowAtEverySize) {
  for (const int hospitals : {11, 12})
    for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = hospitalTable(hospitals);
      layOutAsAPage(graph, size);
      std::multiset<std::string> values;
      for (int h = 0; h < hospitals; ++h)
        for (int i = 0; i < 6; ++i) {
          double value = 0;
          GetGraphRowColData(graph, int16_t(h), int16_t(i), &value);
          char text[32];
          std::snprintf(text, sizeof text, "%g", value);
          values.insert(text);
        }
      for (const PictureDevice device : kPictureDevices)
        for (const PageGround page : kPageGrounds) {
          const std::string where = std::to_string(hospitals) + " hospitals at " +
                                    std::to_string(size.width) + " on " + nameOf(device) + ", " +
                                    pageName(page);
          std::multiset<std::string> shown;
          std::set<double> valueSizes;
          int names = 0;
          for (const TableInk& ink : tableInks(graph, size, device, page)) {
            if (ink.object == KX_OBJ_TABLE_CELL_TEXT) shown.insert(ink.text), valueSizes.insert(ink.em);
            if (ink.object == KX_OBJ_TABLE_SERIES_LABEL && !ink.text.empty()) ++names;
          }
          EXPECT_EQ(shown, values) << where;
          EXPECT_EQ(names, hospitals) << where;
          // Rows some 77 pixels high at 1600 by 1200 and 37 at 800 by 600 hold values of five characters
          // at more than twice and once and a half the least readable size (8 pixels).
          const double least = size.width == 1600 ? 16 : size.width == 800 ? 12 : 0;
          if (!valueSizes.empty()) {
            EXPECT_GE(*valueSizes.begin(), least) << where;
          }
        }
      FreeGraphPtr(graph);
    }
}

// A table's cells as the SVG fills them, in pixels: each column's span across the picture (by group) from its
// data cells' backgrounds, and each row's down it (by series); the header row's and the header column's
// spans, under -1, from their own backgrounds.
struct TableCells {
  std::map<int, std::pair<double, double>> columns, rows;
};

TableCells tableCellsOf(const SvgDocument& svg) {
  TableCells cells;
  const auto widen = [](std::map<int, std::pair<double, double>>& spans, int at, double from, double to) {
    auto [it, added] = spans.try_emplace(at, from, to);
    it->second.first = std::min(it->second.first, from), it->second.second = std::max(it->second.second, to);
  };
  for (const SvgElement& cell : svg.shapes())
    if (cell.name == "rect") {
      const double x = cell.number("x"), y = cell.number("y");
      const double right = x + cell.number("width"), bottom = y + cell.number("height");
      if (cell.object == KX_OBJ_TABLE_CELL) {
        widen(cells.columns, cell.group, x, right);
        widen(cells.rows, cell.series, y, bottom);
      }
      if (cell.object == KX_OBJ_TABLE_GROUP_HEADER) widen(cells.rows, -1, y, bottom);
      if (cell.object == KX_OBJ_TABLE_SERIES_HEADER) widen(cells.columns, -1, x, right);
    }
  return cells;
}

// The hospitals' column headers and row names take the size at which their cells hold them on one line, and
// each keeps within its cell on every device. At 1600 by 1200 they stood 8 pixels high, where the headers'
// rooms (their columns less margins of 12% a side) are 170 to 194 pixels wide and the names' 141: the fit
// took each letter as wide as the widest small letter, which makes "Outpatient appointments (thousands)"
// 18.96 heights long where the faces set it 16.45, and stepped down by whole pixels from there. The fit's
// first estimate, two and a half heights to the room a character takes, truncated, is 10 pixels for the
// tightest header (170 pixels for 35 characters) and name (141 for 29), at which the faces' advances hold
// them (164.5 and 127 pixels), so each font ends at 10 pixels, less what rounding to virtual units loses. At
// 800 by 600 their rooms hold no line of them at the least readable size, 8 pixels, where they stay, broken
// or cut within their cells.
TEST_F(TextOverlap, AHospitalTablesHeadersAndNamesTakeTheSizeTheirCellsHold) {
  for (const Size size : {Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = hospitalTable(12);
    layOutAsAPage(graph, size);
    const TableCells cells = tableCellsOf(svgOf(graph, size));
    ASSERT_EQ(cells.columns.size(), 7u) << size.width;
    ASSERT_EQ(cells.rows.size(), 13u) << size.width;
    const double least = size.width == 1600 ? 9.8 : 7.9;
    for (const PictureDevice device : kPictureDevices) {
      const std::string where = std::to_string(size.width) + " on " + nameOf(device);
      std::map<int, std::vector<double>> sizes;
      for (const TableInk& ink : tableInks(graph, size, device, PageGround::opaque))
        if (ink.object == KX_OBJ_TABLE_GROUP_LABEL || ink.object == KX_OBJ_TABLE_SERIES_LABEL) {
          sizes[ink.object].push_back(ink.em);
          if (size.width == 1600) {
            EXPECT_EQ(ink.text.find("..."), std::string::npos) << where << ": " << ink.text;
          }
        }
      EXPECT_EQ(sizes[KX_OBJ_TABLE_GROUP_LABEL].size(), 6u) << where;
      EXPECT_EQ(sizes[KX_OBJ_TABLE_SERIES_LABEL].size(), 12u) << where;
      for (const auto& [object, ems] : sizes)
        for (const double em : ems) EXPECT_GE(em, least) << where << ", object " << object;
      // The ink of a raster device covers whole pixels, the SVG's its glyphs' outlines.
      const double slack = device == PictureDevice::svg ? 0.5 : 1;
      int seen = 0;
      for (const InkedText& text : inkedTexts(graph, size, device)) {
        const bool header = text.object == KX_OBJ_TABLE_GROUP_LABEL;
        if (!header && text.object != KX_OBJ_TABLE_SERIES_LABEL) continue;
        ++seen;
        const int column = header ? text.group : -1, row = header ? -1 : text.series;
        ASSERT_TRUE(cells.columns.contains(column) && cells.rows.contains(row)) << where << ": " << text.text;
        const auto [left, right] = cells.columns.at(column);
        const auto [top, bottom] = cells.rows.at(row);
        EXPECT_TRUE(text.left >= left - slack && text.right <= right + slack && text.top >= top - slack &&
                    text.bottom <= bottom + slack)
            << where << ": \"" << text.text << "\" inked " << text.left << " to " << text.right
            << " across and " << text.top << " to " << text.bottom << " down, in its cell " << left << " to "
            << right << " by " << top << " to " << bottom;
      }
      EXPECT_GE(seen, 18) << where;
    }
    FreeGraphPtr(graph);
  }
}

// A table's cells and the sizes of their texts are decided on the measure that every device shares, so that
// the three devices draw the same texts at the same sizes: a table chart and the statistics table of a box
// plot, the catalogue's and the guide's with a host's data, at four sizes, on an opaque and a clear page. At
// 320 by 240 the guide's turnover box plot drew its table's values 14 pixels high in the SVG and smaller on
// cairo ("1013" 27 by 9 pixels of ink, 29 by 10 in the SVG), as each device's own measure of the column
// headers made the header row, and so the rows under it, of other heights.
TEST_F(TextOverlap, TableTextsTakeOneSizeOnEveryDevice) {
  static std::string all;
  static std::string chart;
  all.clear();
  static const auto compare = [](GraphPtr graph) {
    for (const PageGround page : kPageGrounds) {
      const std::vector<TableInk> svg = tableInks(graph, drawingSize, PictureDevice::svg, page),
                                  bitmap = tableInks(graph, drawingSize, PictureDevice::bitmap, page),
                                  cairo = tableInks(graph, drawingSize, PictureDevice::cairo, page);
      const std::string where =
          "\n  " + chart + " at " + std::to_string(drawingSize.width) + " on " + pageName(page) + ", ";
      if (svg.empty()) all += where + "no table text on the SVG";
      for (const auto& [apart, against] :
           {std::pair{tableInksApart(bitmap, svg, false), "bitmap against the SVG"},
            std::pair{tableInksApart(cairo, svg, false), "cairo against the SVG"},
            std::pair{tableInksApart(cairo, bitmap, true), "cairo against the bitmap"}})
        if (!apart.empty()) all += where + against + ":" + apart;
    }
  };
  // A host's figures: depots named in up to 30 characters, amounts of about a billion with cents, one below
  // 1 and one missing; and five summary numbers of each depot for a box plot.
  const std::vector<std::string> names = {
      "North-western regional depot 1", "Harbour",  "Airport cargo hall", "Central",
      "South-eastern regional depot 5", "Rail yard"};
  std::vector<std::vector<double>> amounts(3), spread(5);
  for (size_t g = 0; g < names.size(); ++g) {
    for (size_t s = 0; s < amounts.size(); ++s)
      amounts[s].push_back(g == 3 && s == 1   ? NAN
                           : g == 1 && s == 2 ? 0.25
                                              : 1e9 + double(g * 7919 + s) * 1e5 + 0.37);
    for (size_t s = 0; s < spread.size(); ++s)
      spread[s].push_back(9e8 + double(s) * 5e7 + double(g) * 1.3e7 + 0.61);
  }
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    drawingSize = size;
    for (const int16_t variant : {KX_VARIANT_TABLE, KX_VARIANT_BOX_PLOT})
      for (const bool hosts : {false, true}) {
        int trueDepth = 0;
        const GraphPtr graph = hosts
                                   ? hostGraph(variant, variant == KX_VARIANT_TABLE ? amounts : spread, names)
                                   : catalogue_graph(variant, &trueDepth);
        ASSERT_NE(graph, nullptr);
        ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
        chart = (hosts ? "host's " : "catalogue ") + std::to_string(variant);
        compare(graph);
        FreeGraphPtr(graph);
      }
    // The host's box plot on its side, its table left of the plot under a header row above it, and the box
    // plot table, which lists the sheet's cells, upright and on its side: two depots of short names and hours
    // with decimals, whose rows at 320 by 240 hold a 6-point text and whose means and spreads leave the
    // sideways table room beside its plot (a table without gives way whole).
    std::vector<std::vector<double>> twoDepots(5);
    for (size_t s = 0; s < twoDepots.size(); ++s)
      for (const double g : {0.0, 1.0}) twoDepots[s].push_back(12.25 + double(s) * 4.5 + g * 3.1);
    for (const char* kind : {"box plot on its side", "box plot table", "box plot table on its side"}) {
      const bool listed = kind[9] == 't';
      const GraphPtr graph = hostGraph(KX_VARIANT_BOX_PLOT, twoDepots, {names[1], names[5]});
      if (!listed) {
        const uint16_t orientation = 0;
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_ORIENTATION,
                     const_cast<uint16_t*>(&orientation));
      } else {
        SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_BOX_PLOT_TABLE);
        if (std::strlen(kind) > 14) SetGraphType(graph, KX_TYPE_H_BOX_PLOT_TABLE, "HBoxPlotTC");
      }
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
      chart = std::string("host's ") + kind;
      compare(graph);
      FreeGraphPtr(graph);
    }
    using Guide = std::pair<const char*, int (*)()>;
    for (const auto& [name, guide] : {Guide{"region_revenue", guide_main_region_revenue},
                                      Guide{"turnover_box", guide_main_turnover_box}}) {
      chart = name;
      guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
        SetGraphDocSize(graph, (drawingSize.width * 2540 + 48) / 96, (drawingSize.height * 2540 + 48) / 96);
        EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(drawingSize.width),
                                          uint16_t(drawingSize.height)),
                  E00_OK);
        compare(graph);
        return 0;
      };
      EXPECT_EQ(guide(), 0);
      guide_writer = nullptr;
    }
  }
  std::filesystem::current_path(was);
  EXPECT_EQ(all, "");
}

// A table's row labels and values stand at the middle of their rows, where the row labels hung from the tops
// of their rows, above the values beside them.
TEST_F(TextOverlap, TableTextsStandAtTheMiddleOfTheirCells) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr"};
  const std::vector<std::vector<double>> sales = {{1200.5, 1310, 990.25, 1402}, {870, 905.5, 1010, 1123.75}};
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_TABLE, sales, months);
    const SvgDocument svg = svgOf(graph, size);
    InkMeter meter;
    // The middle of a text's ink down the picture.
    const auto middleOf = [&](const SvgElement& text) {
      double top = INFINITY, bottom = -INFINITY;
      for (const LineBox& box : meter.boxesOf(text))
        for (const Corner& corner : box.corners)
          top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
      return (top + bottom) / 2;
    };
    // The rows' spans down the picture, from the data cells' backgrounds.
    std::map<int, std::pair<double, double>> rows;
    for (const SvgElement& cell : svg.shapes({.object = KX_OBJ_TABLE_CELL}))
      if (cell.name == "rect") {
        auto [it, added] = rows.try_emplace(cell.series, INFINITY, -INFINITY);
        it->second.first = std::min(it->second.first, cell.number("y"));
        it->second.second = std::max(it->second.second, cell.number("y") + cell.number("height"));
      }
    ASSERT_EQ(rows.size(), sales.size()) << size.width;
    int labels = 0;
    for (const int object : {KX_OBJ_TABLE_SERIES_LABEL, KX_OBJ_TABLE_CELL_TEXT})
      for (const SvgElement& text : svg.texts({.object = object})) {
        ASSERT_TRUE(rows.contains(text.series)) << text.text;
        const auto [top, bottom] = rows[text.series];
        EXPECT_NEAR(middleOf(text), (top + bottom) / 2, (bottom - top) / 8)
            << "\"" << text.text << "\" at " << size.width;
        ++labels;
      }
    EXPECT_EQ(labels, int(sales.size() * (months.size() + 1))) << size.width;
    FreeGraphPtr(graph);
  }
}

// A table's fitted texts stay readable: none is smaller than the least readable size (6 points, 8 pixels),
// where a table of twelve months at 320 by 240 printed every text at 4 pixels; a text that its cell does not
// hold at that size is cut. The statistics table under a box plot shows its row labels whole, at the middle
// of their rows, where its header column, as narrow as "Jan", shrank them to 5 or 6 pixels at every size,
// and its month headers give way as category labels do, where each was cut to "J..." or "..." at 320 by 240.
TEST_F(TextOverlap, TableTextsStayReadable) {
  const auto& [months, sales, spread] = twelveMonths();
  constexpr double kLeastReadable = 7.9;  // pixels at 96 an inch, less what rounding to virtual units loses
  InkMeter meter;
  for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
    // Each on a page of the picture's size, at 96 pixels an inch.
    const GraphPtr table = hostGraph(KX_VARIANT_TABLE, sales, months);
    ASSERT_EQ(gallery_lay_out_at(table, size.width, size.height, 0), 0);
    const SvgDocument tableSvg = svgOf(table, size);
    int texts = 0;
    for (const int object : {KX_OBJ_TABLE_SERIES_LABEL, KX_OBJ_TABLE_GROUP_LABEL, KX_OBJ_TABLE_CELL_TEXT})
      for (const SvgElement& text : tableSvg.texts({.object = object})) {
        EXPECT_GE(text.number("font-size"), kLeastReadable) << "table at " << size.width << ": " << text.text;
        ++texts;
      }
    EXPECT_GT(texts, 0) << size.width;
    FreeGraphPtr(table);

    const GraphPtr boxPlot = hostGraph(KX_VARIANT_BOX_PLOT, spread, months);
    ASSERT_EQ(gallery_lay_out_at(boxPlot, size.width, size.height, 0), 0);
    const SvgDocument svg = svgOf(boxPlot, size);
    // each statistic's row down the picture
    std::map<int, std::pair<double, double>> rows = cellSpans(svg, KX_OBJ_BOX_PLOT_TABLE_CELL, false);
    std::vector<std::string> labels;
    for (const SvgElement& text : svg.texts({.object = KX_OBJ_BOX_PLOT_TABLE_SERIES_LABEL})) {
      labels.push_back(text.text);
      EXPECT_GE(text.number("font-size"), kLeastReadable)
          << "box plot at " << size.width << ": " << text.text;
      ASSERT_TRUE(rows.contains(text.series)) << text.text;
      const auto [top, bottom] = rows[text.series];
      double inkTop = INFINITY, inkBottom = -INFINITY;
      for (const LineBox& box : meter.boxesOf(text))
        for (const Corner& corner : box.corners)
          inkTop = std::min(inkTop, corner.y), inkBottom = std::max(inkBottom, corner.y);
      EXPECT_NEAR((inkTop + inkBottom) / 2, (top + bottom) / 2, (bottom - top) / 8)
          << "box plot at " << size.width << ": " << text.text;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"# Pts", "Mean", "IQR"})) << "box plot at " << size.width;
    // The months above the columns show whole; where they do not fit every column, every other one at least.
    int shown = 0;
    for (const SvgElement& text : svg.texts({.object = KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL})) {
      EXPECT_NE(std::ranges::find(months, text.text), months.end()) << "box plot at " << size.width;
      ++shown;
    }
    EXPECT_GE(shown, int(months.size()) / 2) << "box plot at " << size.width;
    FreeGraphPtr(boxPlot);
  }
}

// A table of five subsidiaries' revenue in euro, a billion with decimals, with long headers, on a page of
// each picture's size: a value that its cell does not hold even at the least readable size shows as a mark
// that reads as no number, never cut to its first digits, and a text is never cut to the cut mark alone nor
// within a number. At 320 by 240 every value read "8000..." or "43200000...", as another number would, and
// the header "Change" read "..."; at 480 by 360 "8000000...".
TEST_F(TextOverlap, TableNumbersAreNeverCutToOtherNumbers) {
  const std::vector<std::string> headers = {
      "Q1 2026", "Q2 2026", "Q3 2026", "Q4 2026", "Full year 2026 (audited)", "Change"};
  const std::vector<std::string> names = {"Northern Europe holding GmbH", "Iberia distribution S.L.",
                                          "Benelux logistics B.V.", "Nordic retail operations AB",
                                          "Central services and group IT"};
  std::vector<std::vector<double>> revenue(names.size());
  for (size_t s = 0; s < names.size(); ++s)
    for (size_t g = 0; g < headers.size(); ++g)
      revenue[s].push_back(g == 5   ? 0.0123 * double(s + 1) - 0.02
                           : g == 4 ? 4e9 * (0.8 + 0.13 * double(s) + 0.07 * double(g)) + 1.8
                                    : 1e9 * (0.8 + 0.13 * double(s) + 0.07 * double(g)) + 0.45);
  // What a drawn text may be: the whole text, or its start cut after a whole word or a letter, never within
  // a number nor to the mark alone; a value's text, where it holds a digit, reads as the value to its last
  // decimal.
  const auto misreads = [](const std::string& drawn, const std::string& whole) {
    const size_t mark = drawn.find("...");
    if (mark == std::string::npos) return drawn != whole;
    const std::string kept = drawn.substr(0, mark);
    return kept.empty() || whole.rfind(kept, 0) != 0 ||
           (std::isdigit(static_cast<unsigned char>(kept.back())) && kept.size() < whole.size() &&
            std::isdigit(static_cast<unsigned char>(whole[kept.size()])));
  };
  const auto misreadsValue = [](const std::string& drawn, double value) {
    if (drawn.find_first_of("0123456789") == std::string::npos) return false;
    char* end = nullptr;
    const double read = std::strtod(drawn.c_str(), &end);
    const size_t point = drawn.find('.');
    const int decimals = point == std::string::npos ? 0 : int(drawn.size() - point - 1);
    return *end != 0 || std::fabs(read - value) > 0.5 * std::pow(10.0, -decimals) + 1e-9 * std::fabs(value);
  };
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_TABLE, revenue, headers);
    for (size_t s = 0; s < names.size(); ++s) SetGraphSeriesLabel(graph, int16_t(s), names[s].c_str());
    ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
    EXPECT_EQ(faultLines(faultsAsLaidOut(graph, size)), "") << size.width;
    for (const PictureDevice device : kPictureDevices) {
      struct Drawn {
        int object, series, group;
        std::string text;
      };
      std::vector<Drawn> drawn;
      if (device == PictureDevice::svg) {
        for (const SvgElement& text : svgOf(graph, size).texts())
          drawn.push_back({text.object, text.series, text.group, text.text});
      } else {
        KxResult exported = E00_OK;
        for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
          drawn.push_back({ink.object, ink.series, ink.group, ink.text});
        EXPECT_EQ(exported, E00_OK);
      }
      const std::string at = std::string(nameOf(device)) + " at " + std::to_string(size.width) + ": ";
      int values = 0;
      std::vector<std::string> shownHeaders(headers.size());
      for (const Drawn& d : drawn) {
        if (d.object == KX_OBJ_TABLE_CELL_TEXT) {
          ++values;
          EXPECT_FALSE(misreadsValue(d.text, revenue[size_t(d.series)][size_t(d.group)]))
              << at << "\"" << d.text << "\" for " << revenue[size_t(d.series)][size_t(d.group)];
        } else if (d.object == KX_OBJ_TABLE_GROUP_LABEL) {
          // A header broken over lines reads as its lines joined; the SVG writes each line apart.
          std::string& header = shownHeaders[size_t(d.group)];
          header += (header.empty() ? "" : " ") + d.text;
          std::ranges::replace(header, '\n', ' ');
        } else if (d.object == KX_OBJ_TABLE_SERIES_LABEL) {
          EXPECT_FALSE(misreads(d.text, names[size_t(d.series)])) << at << "\"" << d.text << "\"";
        }
      }
      for (size_t g = 0; g < headers.size(); ++g) {
        if (!shownHeaders[g].empty()) {
          EXPECT_FALSE(misreads(shownHeaders[g], headers[g])) << at << "\"" << shownHeaders[g] << "\"";
        }
      }
      EXPECT_EQ(values, int(names.size() * headers.size())) << at << "every cell shows its value or a mark";
    }
    FreeGraphPtr(graph);
  }
}

// A table's column headers stand at the middle of their columns, as its values do, where they stood at the
// left of each column; a header that the host aligns to the right of its column stays there.
TEST_F(TextOverlap, TableHeadersStandAtTheMiddleOfTheirColumns) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr"};
  const std::vector<std::vector<double>> sales = {{1200.5, 1310, 990.25, 1402}, {870, 905.5, 1010, 1123.75}};
  for (const Size size : {Size{320, 240}, Size{800, 600}})
    for (const bool right : {false, true}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_TABLE, sales, months);
      if (right) {
        // The column headers take the font of the pies' titles.
        const uint16_t alignment = KX_TEXT_RIGHT;
        ASSERT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_PIE_TITLE, KX_ALL, KX_ALL,
                               KX_ATTR_FONT_ALIGNMENT, const_cast<uint16_t*>(&alignment)),
                  1);
      }
      const SvgDocument svg = svgOf(graph, size);
      const std::map<int, std::pair<double, double>> columns = cellSpans(svg, KX_OBJ_TABLE_CELL, true);
      ASSERT_EQ(columns.size(), months.size()) << size.width;
      InkMeter meter;
      int headers = 0;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_TABLE_GROUP_LABEL})) {
        double left = INFINITY, rightEdge = -INFINITY;
        for (const LineBox& box : meter.boxesOf(text))
          for (const Corner& corner : box.corners)
            left = std::min(left, corner.x), rightEdge = std::max(rightEdge, corner.x);
        ASSERT_TRUE(columns.contains(text.group)) << text.text;
        const auto [start, end] = columns.at(text.group);
        const std::string at = "\"" + text.text + "\" at " + std::to_string(size.width);
        if (right)
          EXPECT_GT(left - start, end - rightEdge) << at << " aligned to the right";
        else
          EXPECT_NEAR((left + rightEdge) / 2, (start + end) / 2, (end - start) / 16) << at;
        ++headers;
      }
      EXPECT_EQ(headers, int(months.size())) << size.width;
      FreeGraphPtr(graph);
    }
}

// A table's row labels and column headers stand level in their cells whatever their length, where the
// layout turned the category labels' font, which the row labels take, by 90 degrees for an axis that a table
// does not have: the catalogue's table with names of 30 characters at 320 by 240, and a host's.
TEST_F(TextOverlap, TableLabelsStandLevel) {
  const std::vector<std::vector<double>> sales = {{1200.5, 1310, 990.25, 1402}, {870, 905.5, 1010, 1123.75}};
  for (const Size size : {Size{320, 240}, Size{480, 360}})
    for (const bool catalogue : {true, false}) {
      int trueDepth = 0;
      const GraphPtr graph =
          catalogue ? catalogue_graph(KX_VARIANT_TABLE, &trueDepth)
                    : hostGraph(KX_VARIANT_TABLE, sales,
                                {"Northern region of the count", "Southern region of the count",
                                 "Eastern region of the county", "Western region of the county"});
      ASSERT_NE(graph, nullptr);
      if (catalogue) reshape(graph, Data::longNames);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      const SvgDocument svg = svgOf(graph, size);
      int texts = 0;
      for (const int object : {KX_OBJ_TABLE_SERIES_LABEL, KX_OBJ_TABLE_GROUP_LABEL, KX_OBJ_TABLE_CELL_TEXT})
        for (const SvgElement& text : svg.texts({.object = object})) {
          const Matrix m = matrixOf(text);
          EXPECT_TRUE(m[1] == 0 && m[2] == 0) << (catalogue ? "catalogue" : "host") << " at " << size.width
                                              << ": \"" << text.text << "\" turned by " << text["transform"];
          ++texts;
        }
      EXPECT_GT(texts, 0) << size.width;
      FreeGraphPtr(graph);
    }
}

// The contrast of two colours of an SVG, "#rrggbb", from 1 (alike) to 21 (black and white), by the relative
// luminance of each.
double contrastOf(const std::string& a, const std::string& b) {
  const auto luminance = [](const std::string& hex) {
    unsigned red = 0, green = 0, blue = 0;
    EXPECT_EQ(std::sscanf(hex.c_str(), "#%02x%02x%02x", &red, &green, &blue), 3) << hex;
    const auto linear = [](unsigned channel) {
      const double c = channel / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A table's data texts in their default colour stand out from the cells behind them, where the catalogue's
// table and a new graph's printed black on dark blue or dark green; a colour that the host gave the texts is
// kept, and on light cells that the host gave them they stay black.
TEST_F(TextOverlap, TableTextsContrastWithTheirCells) {
  const std::vector<std::vector<double>> sales = {{1200.5, 1310, 990.25}, {870, 905.5, 1010}};
  std::vector<std::vector<double>> spread(5);
  for (int g = 0; g < 6; ++g)
    for (size_t s = 0; s < spread.size(); ++s) spread[s].push_back(40 + double(g % 3) * 3 + double(s) * 4.5);
  const uint16_t darkRed[3] = {0x8080, 0, 0}, paleStripe[4] = {0, 0xF0F0, 0xF4F4, 0xFAFA};
  enum class Host { asNew, darkRedTexts, paleCells };
  struct Case {
    const char* name;
    int16_t variant;  // the catalogue's graph when negative
    int back, text;   // the objects of the fills and of the texts on them
    Host host;
    std::string expected;  // the texts' colour, or empty: any that contrasts
  };
  const Case cases[] = {
      {"new table", KX_VARIANT_TABLE, KX_OBJ_TABLE_CELL, KX_OBJ_TABLE_CELL_TEXT, Host::asNew, ""},
      {"catalogue table", -1, KX_OBJ_TABLE_CELL, KX_OBJ_TABLE_CELL_TEXT, Host::asNew, ""},
      {"statistics table", KX_VARIANT_BOX_PLOT, KX_OBJ_BOX_PLOT_TABLE_CELL, KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT,
       Host::asNew, ""},
      {"dark red texts", KX_VARIANT_TABLE, KX_OBJ_TABLE_CELL, KX_OBJ_TABLE_CELL_TEXT, Host::darkRedTexts,
       "#800000"},
      {"pale cells", KX_VARIANT_TABLE, KX_OBJ_TABLE_CELL, KX_OBJ_TABLE_CELL_TEXT, Host::paleCells, "#000000"},
  };
  struct Fill {
    double left, top, right, bottom;
    std::string colour;
  };
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      int trueDepth = 0;
      const bool box = c.variant == KX_VARIANT_BOX_PLOT;
      const GraphPtr graph = c.variant < 0 ? catalogue_graph(KX_VARIANT_TABLE, &trueDepth)
                             : box ? hostGraph(c.variant, spread, {"Jan", "Feb", "Mar", "Apr", "May", "Jun"})
                                   : hostGraph(c.variant, sales, {"Jan", "Feb", "Mar"});
      ASSERT_NE(graph, nullptr);
      // The data cells' texts take the font of the first series' look record, as its trend label does.
      if (c.host == Host::darkRedTexts)
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_TREND_LABEL, 0, KX_ALL, KX_ATTR_FONT_COLOR,
                     const_cast<uint16_t*>(darkRed));
      if (c.host == Host::paleCells)
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
                     const_cast<uint16_t*>(paleStripe));
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      const SvgDocument svg = svgOf(graph, size);
      std::vector<Fill> fills;
      for (const SvgElement& back : svg.shapes({.object = c.back}))
        if (back.name == "rect")
          fills.push_back({back.number("x"), back.number("y"), back.number("x") + back.number("width"),
                           back.number("y") + back.number("height"), back["fill"]});
      int texts = 0;
      for (const SvgElement& text : svg.texts({.object = c.text})) {
        const double x = text.number("x"), y = text.number("y") - 1;
        const auto fill = std::ranges::find_if(
            fills, [&](const Fill& f) { return f.left <= x && x <= f.right && f.top <= y && y <= f.bottom; });
        ASSERT_NE(fill, fills.end()) << c.name << ": \"" << text.text << "\" stands on no fill";
        const std::string where = std::string(c.name) + " at " + std::to_string(size.width) + ": \"" +
                                  text.text + "\" in " + text["fill"] + " on " + fill->colour;
        if (c.expected.empty())
          EXPECT_GE(contrastOf(text["fill"], fill->colour), 4.5) << where;
        else
          EXPECT_EQ(text["fill"], c.expected) << where;
        ++texts;
      }
      EXPECT_GT(texts, 0) << c.name << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// A host colours a table's texts through the fonts that draw them: the values of stripe 0 through the trend
// label's font of series 0, the column headers through the pie title's and the row names through the category
// labels'; a table chart and a box plot's statistics table take them alike, on every device.
TEST_F(TextOverlap, TableTextsTakeTheColoursThatTheHostGivesTheirFonts) {
  struct Kind {
    int object;
    int16_t series;
    int text;  // the texts that it colours, in a table chart and in a statistics table
    int statisticsText;
    uint16_t colour[3];
  };
  const Kind kinds[] = {
      {KX_OBJ_TREND_LABEL, 0, KX_OBJ_TABLE_CELL_TEXT, KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT, {0xC0C0, 0, 0xC0C0}},
      {KX_OBJ_PIE_TITLE, KX_ALL, KX_OBJ_TABLE_GROUP_LABEL, KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL, {0, 0xB0B0, 0}},
      {KX_OBJ_CATEGORY_LABEL,
       KX_ALL,
       KX_OBJ_TABLE_SERIES_LABEL,
       KX_OBJ_BOX_PLOT_TABLE_SERIES_LABEL,
       {0xFFFF, 0x8080, 0}},
  };
  std::vector<std::vector<double>> spread(5);
  for (int g = 0; g < 6; ++g)
    for (size_t s = 0; s < spread.size(); ++s) spread[s].push_back(40 + double(g % 3) * 3 + double(s) * 4.5);
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
  // Pixels within a few steps of the colour, of which a text in it leaves some on every device.
  const auto near = [](const Image& picture, const uint16_t(&colour)[3]) {
    return std::ranges::count_if(picture.pixels, [&](Argb p) {
      const int channels[3] = {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
      for (int i = 0; i < 3; ++i)
        if (std::abs(channels[i] - (colour[i] >> 8)) > 64) return false;
      return true;
    });
  };
  for (const bool box : {false, true})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const auto graphOf = [&](bool coloured) {
        const GraphPtr graph = box ? hostGraph(KX_VARIANT_BOX_PLOT, spread, months)
                                   : hostGraph(KX_VARIANT_TABLE, {{1200.5, 1310, 990.25}, {870, 905.5, 1010}},
                                               {"Jan", "Feb", "Mar"});
        for (const Kind& k : kinds) {
          if (!coloured) continue;
          EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, uint16_t(k.object), k.series, KX_ALL,
                                 KX_ATTR_FONT_COLOR, const_cast<uint16_t*>(k.colour)),
                    1);
        }
        EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
        return graph;
      };
      const GraphPtr plain = graphOf(false), coloured = graphOf(true);
      const std::string at =
          std::string(box ? "statistics table" : "table") + " at " + std::to_string(size.width);
      const SvgDocument svg = svgOf(coloured, size);
      for (const Kind& k : kinds) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", k.colour[0] >> 8, k.colour[1] >> 8, k.colour[2] >> 8);
        const std::vector<SvgElement> texts = svg.texts({.object = box ? k.statisticsText : k.text});
        EXPECT_FALSE(texts.empty()) << at << ": no text of object " << k.object << "'s font";
        for (const SvgElement& text : texts)
          EXPECT_EQ(text["fill"], hex) << at << ": \"" << text.text << "\"";
      }
      for (const PictureDevice device : kPictureDevices) {
        const Image before = devicePicture(plain, device, size.width, size.height),
                    after = devicePicture(coloured, device, size.width, size.height);
        for (const Kind& k : kinds)
          EXPECT_GE(near(after, k.colour) - near(before, k.colour), 8)
              << at << " on " << nameOf(device) << ": object " << k.object << "'s colour";
      }
      FreeGraphPtr(plain);
      FreeGraphPtr(coloured);
    }
}

// A radar's data labels stand beside their markers, clear of them and of the other series' markers, and a
// label at the rim that would cover its spoke's category label or the scale's label there gives way, as a
// data label that would cover another does.
TEST_F(TextOverlap, RadarDataLabelsKeepOffTheLabelsRoundTheCircle) {
  const std::vector<std::string> qualities = {"MPG", "HP", "Torque", "Weight", "Price"};
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph =
        hostGraph(KX_VARIANT_RADAR_LINE, {{100, 80, 65, 90, 70}, {60, 95, 85, 50, 100}}, qualities);
    gallery_set_page_size(graph, size.width, size.height);
    house_style(graph, 2);
    house_style_lines(graph, 2);
    const uint16_t values = 1;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                 const_cast<uint16_t*>(&values));
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << size.width;
    // No label's ink reaches into a marker's box.
    const SvgDocument svg = svgOf(graph, size);
    InkMeter meter;
    std::vector<LineBox> markers;
    for (const SvgElement& marker : svg.shapes({.object = KX_OBJ_DATA_MARKER}))
      if (const auto box = boundsOf(marker, "marker")) markers.push_back(*box);
    EXPECT_EQ(markers.size(), 10u) << size.width;
    int labels = 0;
    for (const SvgElement& label : svg.texts({.object = KX_OBJ_DATA_LABEL}))
      for (const LineBox& box : meter.boxesOf(label)) {
        ++labels;
        for (const LineBox& marker : markers)
          EXPECT_LT(depthOfCover(box, marker), kCover) << "\"" << box.text << "\" at " << size.width;
      }
    // At 320 by 240 the first car's "80" on the spoke of HP ran under the second car's marker at 95: it
    // gives way.
    EXPECT_GE(labels, size.width == 320 ? 4 : 5) << size.width;
    // No spoke, axis line nor series line runs through a label: the second car's "60", centred over its point
    // on the value axis's line up the spoke of MPG, read "6 | 0" on every device.
    EXPECT_EQ(linesThroughLabels(graph, size, svg, radarLines(svg), "\n" + std::to_string(size.width) + ", ",
                                 dataLabel, "data label"),
              "");
    FreeGraphPtr(graph);
  }
}

// Gauges in small cells: a dial's scale label that would cover one drawn before it is left out, where the
// catalogue's banded gauges in 50 groups printed "20" over "40" and "40" over "60" at 320 by 240 and 480 by
// 360; and a gauge's name breaks over lines within its dial's width and is cut within its cell, where names
// of 30 characters ran into the next gauge's name and the legend.
TEST_F(TextOverlap, GaugeLabelsGiveWayInSmallCells) {
  const std::vector<std::string> names = {"Boiler house 1 of the west site", "Harbour pump station of the ea",
                                          "Cooling tower 3 of the north s"};
  for (const Size size : {Size{320, 240}, Size{480, 360}}) {
    int trueDepth = 0;
    GraphPtr graph = catalogue_graph(KX_VARIANT_GAUGE, &trueDepth);
    ASSERT_NE(graph, nullptr);
    reshape(graph, Data::groups50);
    ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
    std::string all;
    for (const PictureDevice device : kPictureDevices)
      for (const std::string& fault : textFaults(graph, size, device))
        all += "\n  " + std::string(nameOf(device)) + ": " + fault;
    EXPECT_EQ(all, "") << "50 gauges at " << size.width;
    FreeGraphPtr(graph);

    graph = hostGraph(KX_VARIANT_GAUGE, {{42, 67, 88}, {60, 60, 60}}, names);
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << "gauges of long names at " << size.width;
    FreeGraphPtr(graph);
  }
}

// How near a needle may pass a label's ink, in pixels, on the whole pixels round its glyphs.
constexpr double kNeedleClearance = 1;

// How near the segment between two points comes to a label's ink, in pixels: 0 where it runs through it.
double distanceToInk(const std::array<double, 4>& ends, const LabelInk& label) {
  if (crossesInk(ends, label)) return 0;
  const auto [x0, y0, x1, y1] = ends;
  const double left = label.left, top = label.top, right = label.right + 1.0, bottom = label.bottom + 1.0;
  const auto toInk = [&](double x, double y) {
    return std::hypot(std::max({left - x, 0.0, x - right}), std::max({top - y, 0.0, y - bottom}));
  };
  const auto toSegment = [&](double x, double y) {
    const double vx = x1 - x0, vy = y1 - y0, square = vx * vx + vy * vy;
    const double t = square > 0 ? std::clamp(((x - x0) * vx + (y - y0) * vy) / square, 0.0, 1.0) : 0.0;
    return std::hypot(x0 + t * vx - x, y0 + t * vy - y);
  };
  return std::min({toInk(x0, y0), toInk(x1, y1), toSegment(left, top), toSegment(right, top),
                   toSegment(left, bottom), toSegment(right, bottom)});
}

// Each needle of a dial and the scale labels it passes, on each device: a needle whose outline runs through
// a label's ink (the SVG's path) or passes nearer than a pixel and a half, and the pixels of a needle's
// colour within a label's ink on the device's own picture, as "where device: what", and a chart that shows
// no scale label. Empty where no needle meets a label.
std::string needlesThroughScaleLabels(GraphPtr graph, Size size, const std::string& where,
                                      bool (*which)(int) = radialLabel) {
  struct Needle {
    std::vector<Corner> points;
    Argb colour;
  };
  const SvgDocument svg = svgOf(graph, size);
  std::vector<Needle> needles;
  for (const SvgElement& path : svg.shapes({.object = KX_OBJ_GAUGE_POINTER})) {
    const std::string fill = path["fill"];
    if (fill.size() == 7 && fill[0] == '#')
      needles.push_back(
          {pathPoints(path), 0xff000000u | static_cast<Argb>(std::stoul(fill.substr(1), nullptr, 16))});
  }
  if (needles.empty()) return where + "draws no needle";
  // A classic dial's hub over its needles' root, with the outline round it: left, top, right, bottom.
  std::vector<std::array<double, 4>> hubs;
  for (const SvgElement& hub : svg.shapes({.object = 9999, .series = 9999, .group = 9999}))
    if (hub.name == "ellipse") {
      const double edge = (hub.has("stroke-width") ? hub.number("stroke-width") : 0) / 2;
      const double rx = hub.number("rx") + edge, ry = hub.number("ry") + edge;
      hubs.push_back(
          {hub.number("cx") - rx, hub.number("cy") - ry, hub.number("cx") + rx, hub.number("cy") + ry});
    }
  rowName = where, drawingSize = size;
  writePictures(graph, "needles");
  std::string all;
  for (const PictureDevice device : kPictureDevices) {
    const std::vector<LabelInk> labels = labelInks(graph, size, device, svg, which);
    if (labels.empty()) all += where + nameOf(device) + ": no scale label";
    const Image picture = devicePicture(graph, device, size.width, size.height);
    if (picture.width != size.width) return all + where + nameOf(device) + ": no picture";
    // The SVG's ink boxes are whole pixels round the glyphs' outlines; the raster devices' the pixels inked.
    const int outer = device == PictureDevice::svg ? 1 : 0;
    std::set<Argb> colours;
    for (const Needle& needle : needles) colours.insert(needle.colour);
    for (LabelInk label : labels) {
      const std::string at = " at " + std::to_string(label.left) + ", " + std::to_string(label.top);
      for (const Argb colour : colours) {
        int covered = 0;
        for (int y = std::max(label.top, 0); y <= std::min(label.bottom, picture.height - 1); ++y)
          for (int x = std::max(label.left, 0); x <= std::min(label.right, picture.width - 1); ++x)
            if (channelChange(picture.at(x, y), colour) <= 16) ++covered;
        // A single pixel may be the smoothing of a label's glyph on a band of a colour near the needle's.
        if (covered > 1)
          all += where + nameOf(device) + ": " + std::to_string(covered) +
                 " pixels of a needle in the label" + at;
      }
      label.right -= outer, label.bottom -= outer;
      // The hub of the dial over the top of "G2", a dial's name in a grid of 50, at 800 by 600.
      for (const auto& [left, top, right, bottom] : hubs)
        if (label.object == KX_OBJ_GAUGE_TITLE && left < label.right + 1.0 && label.left < right &&
            top < label.bottom + 1.0 && label.top < bottom)
          all += where + nameOf(device) + ": the hub covers the name" + at;
      for (const Needle& needle : needles) {
        double nearest = INFINITY;
        for (size_t i = 0; i < needle.points.size(); ++i) {
          const Corner a = needle.points[i], b = needle.points[(i + 1) % needle.points.size()];
          nearest = std::min(nearest, distanceToInk({a.x, a.y, b.x, b.y}, label));
        }
        // At the shoulder of a shaded dial's "0", a pixel off its ink, the Turbine hall's needle at 2.5 bar
        // on a scale of 0 to 60 read as running into it.
        if (nearest == 0) {
          all += where + nameOf(device) + ": a needle's outline runs through the label" + at;
        } else if (nearest < kNeedleClearance) {
          char text[64];
          std::snprintf(text, sizeof text, ": a needle's outline passes %.2f pixels off the label", nearest);
          all += where + nameOf(device) + text + at;
        }
      }
    }
  }
  return all;
}

// A host's three plants on a scale of 0 to 120 with three bands, laid out on a page of the picture's size,
// under the chart's title where `titled`.
GraphPtr plantLoad(Size size, bool titled = true) {
  const GraphPtr graph =
      hostGraph(KX_VARIANT_GAUGE, {{72.5, 88.0, 41.2}}, {"Boiler house A", "Boiler house B", "Turbine hall"});
  const RangeValue scale = {1, {0, 0, 0}, 0.0, 120.0};
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_RANGE,
               const_cast<RangeValue*>(&scale));
  GaugeSettings settings{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
  settings.ringThickness = 800;
  const double limits[3][2] = {{0, 80}, {80, 100}, {100, 120}};
  const uint16_t colours[3][3] = {
      {0x9C9C, 0xCCCC, 0x9C9C}, {0xF0F0, 0xD0D0, 0x6060}, {0xE0E0, 0x7070, 0x6060}};
  for (int b = 0; b < 3; ++b) {
    settings.bands[b] = {1, limits[b][0], limits[b][1]};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_GAUGE_BAND, int16_t(b), KX_ALL, KX_ATTR_AREA_COLOR,
                 const_cast<uint16_t*>(colours[b]));
  }
  const uint16_t off = 0;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<uint16_t*>(&off));
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
  if (titled) SetGraphTitle(graph, "Plant load (%)");
  SetGraphDocSize(graph, int32_t((size.width * 2540 + 48) / 96), int32_t((size.height * 2540 + 48) / 96));
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  return graph;
}

// A needle reaches past its dial's ring, and one pointing near a scale label ran through it: a host's three
// plants on a scale of 0 to 120 with three bands showed the Turbine hall's needle at 41.2 through the "40" at
// every size on every device, hiding its "0" at 800 by 600, and the catalogue's dials, classic and shaded,
// drew their target needles at 60 through the "60". A needle that would run through a label now stops short
// of it, on every device alike; a label that no needle can stop short of, beside the hub of a small dial,
// gives way.
TEST_F(TextOverlap, GaugeNeedlesStopShortOfTheirScaleLabels) {
  // The catalogue's dials with a target of 60 on each, classic and shaded, and with every needle shape.
  const auto catalogue = [](int16_t style, int16_t needle) {
    int trueDepth = 0;
    const GraphPtr graph = catalogue_graph(KX_VARIANT_GAUGE, &trueDepth);
    GaugeSettings settings{};
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
    settings.style = style;
    settings.needleStyle = needle;
    if (style == 6) settings.ringThickness = 8;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
    return graph;
  };
  std::string all;
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const std::string at = "\n" + std::to_string(size.width) + ", ";
    GraphPtr graph = plantLoad(size);
    all += needlesThroughScaleLabels(graph, size, at + "plants, ");
    FreeGraphPtr(graph);
    for (const auto& [style, needle] :
         {std::pair<int16_t, int16_t>{1, 1}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}}) {
      graph = catalogue(style, needle);
      EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
      all += needlesThroughScaleLabels(
          graph, size, at + "style " + std::to_string(style) + " needle " + std::to_string(needle) + ", ");
      FreeGraphPtr(graph);
    }
  }
  EXPECT_EQ(all, "");
}

// A dial's title wider than the dial broke over lines within its width and, where those ran out of its cell,
// was cut: a host's boiler houses at 320 by 240 read "Boiler..." on every device, and under the chart's title
// "B...", though each name stood on one line within its own cell below the scale labels. Such a title now
// stands there on one line, and no text meets another.
TEST_F(TextOverlap, GaugeTitlesStandOnOneLineWhereTheirCellHoldsThem) {
  struct Case {
    Size size;
    bool titled;  // under the chart's title, which takes room from the dials
  };
  const char* const expected = "Boiler house A; Boiler house B; Turbine hall; ";
  const Case cases[] = {{{320, 240}, false}, {{320, 240}, true}, {{800, 600}, true}};
  for (const auto& [size, titled] : cases) {
    const GraphPtr graph = plantLoad(size, titled);
    for (const PictureDevice device : kPictureDevices) {
      std::string titles;
      for (const InkedText& text : inkedTexts(graph, size, device))
        if (text.object == KX_OBJ_GAUGE_TITLE) titles += text.text + "; ";
      EXPECT_EQ(titles, expected) << nameOf(device) << " at " << size.width << (titled ? ", titled" : "");
    }
    EXPECT_EQ(faultLines(faultsAsLaidOut(graph, size)), "") << size.width << (titled ? ", titled" : "");
    FreeGraphPtr(graph);
  }
}

// Sets a host's dials on a scale from 0 to the end of the last of the three bands `bands`, with the host's
// ring `ring` and, where given, gauge style `style`, and lays them out on a page of the picture's size.
void setDialScale(GraphPtr graph, Size size, const double (&bands)[3][2], int16_t ring,
                  std::optional<int16_t> style = std::nullopt) {
  const RangeValue scale = {1, {0, 0, 0}, 0.0, bands[2][1]};
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_RANGE,
               const_cast<RangeValue*>(&scale));
  GaugeSettings settings{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
  if (style) settings.style = *style;
  settings.ringThickness = ring;
  for (int b = 0; b < 3; ++b) settings.bands[b] = {1, bands[b][0], bands[b][1]};
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
  SetGraphDocSize(graph, int32_t((size.width * 2540 + 48) / 96), int32_t((size.height * 2540 + 48) / 96));
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
}

// A host's steam pressures at three plants on a scale of 0 to 60 with three bands, on a dial of gauge style
// `style` with the host's ring, laid out on a page of the picture's size under the chart's title.
GraphPtr steamPressure(Size size, int16_t style, const std::vector<double>& readings = {1.2, 2.5, 0.4}) {
  const GraphPtr graph =
      hostGraph(KX_VARIANT_GAUGE, {readings}, {"Boiler house", "Turbine hall", "Cooling tower"});
  SetGraphSeriesLabel(graph, 0, "Pressure (bar)");
  SetGraphTitle(graph, "Steam pressure (bar), start of shift");
  const double bands[3][2] = {{0, 40}, {40, 52}, {52, 60}};
  setDialScale(graph, size, bands, style == 1 ? 1000 : 30, style);
  return graph;
}

// A dial's name was cut or not by each device's own measure of it, and to its first letters where its box,
// measured by the device, was lower than its line: a host's steam pressures at 320 by 240 showed "Turbine
// hall" whole under a classic dial on the bitmap and cairo devices and "T..." in the SVG, and under shaded
// dials about 290 pixels wide at 800 by 600 read "Boiler h...", "Turbine..." and "Cooling t...". Every device
// now draws the same names, whole where the dial's room holds them, and cut to that room by its width alone.
TEST_F(TextOverlap, GaugeNamesReadAlikeOnEveryDevice) {
  const std::string whole = "Boiler house; Turbine hall; Cooling tower; ";
  for (const int16_t style : {1, 6})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const std::string at = "style " + std::to_string(style) + " at " + std::to_string(size.width);
      const GraphPtr graph = steamPressure(size, style);
      std::map<PictureDevice, std::string> names;
      for (const PictureDevice device : kPictureDevices)
        for (const InkedText& text : inkedTexts(graph, size, device))
          if (text.object == KX_OBJ_GAUGE_TITLE) names[device] += text.text + "; ";
      for (const PictureDevice device : kPictureDevices) {
        EXPECT_EQ(names[device], names[PictureDevice::svg]) << nameOf(device) << ", " << at;
        if (size.width == 800) {
          EXPECT_EQ(names[device], whole) << nameOf(device) << ", " << at;
        }
      }
      // No needle runs through a name: near the scale's start the needles of 1.2 and 0.4 crossed "Boiler
      // house" and "Cooling tower" under the classic dials' centres at 800 by 600.
      EXPECT_EQ(needlesThroughScaleLabels(graph, size, "\n" + at + ", ",
                                          [](int object) { return object == KX_OBJ_GAUGE_TITLE; }),
                "");
      FreeGraphPtr(graph);
    }
}

// A needle ran through the scale labels that stand where it cannot stop short of them: the catalogue's dials
// in 50 groups at 800 by 600, whose thick rings crowd the labels round the hub, drew the target needle
// through "60" and the pressure needle through "80" with its whole length, and the hub over the top of the
// name "G2"; and a needle that keeps off a label passed it too near, the Turbine hall's 2.5 bar on a scale
// of 0 to 60 a pixel off the shoulder of a shaded dial's "0" at 800 by 600. A label that no needle can stop
// short of gives way, each needle keeps clear of the labels it passes, and the name stands clear of the hub,
// for a host's readings, readings at the scale's ends and 50 groups, on dials classic and shaded, at every
// size, on every device.
// The catalogue's dials in 50 groups (16 drawn) of gauge style `style`, laid out at the size.
GraphPtr manyGauges(int16_t style, Size size) {
  int trueDepth = 0;
  const GraphPtr graph = catalogue_graph(KX_VARIANT_GAUGE, &trueDepth);
  reshape(graph, Data::groups50);
  GaugeSettings settings{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
  settings.style = style;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_SETTINGS, &settings);
  EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
  return graph;
}

TEST_F(TextOverlap, GaugeNeedlesKeepOffEveryLabelTheyPass) {
  const auto labelOrName = [](int object) { return radialLabel(object) || object == KX_OBJ_GAUGE_TITLE; };
  std::string all;
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}})
    for (const int16_t style : {1, 6}) {
      const std::string at = "\n" + std::to_string(size.width) + ", style " + std::to_string(style) + ", ";
      for (const auto& [readings, name] :
           {std::pair<std::vector<double>, const char*>{{1.2, 2.5, 0.4}, "host"},
            {{0, 60, 30}, "scale's ends"}}) {
        const GraphPtr graph = steamPressure(size, style, readings);
        all += needlesThroughScaleLabels(graph, size, at + name + ", ", labelOrName);
        FreeGraphPtr(graph);
      }
      const GraphPtr graph = manyGauges(style, size);
      all += needlesThroughScaleLabels(graph, size, at + "50 groups, ", labelOrName);
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The guide's plant loads: pressures of 42, 71 and 88 and a target of 60 on each of three dials, on a scale
// of 0 to 100 with three bands and the host's thick ring, laid out on a page of the picture's size.
GraphPtr plantTargets(Size size) {
  const GraphPtr graph =
      hostGraph(KX_VARIANT_GAUGE, {{42, 71, 88}, {60, 60, 60}}, {"North", "Harbour", "East"});
  SetGraphSeriesLabel(graph, 0, "Pressure");
  SetGraphSeriesLabel(graph, 1, "Target");
  SetGraphTitle(graph, "Plant load (%)");
  const double bands[3][2] = {{0, 60}, {60, 85}, {85, 100}};
  setDialScale(graph, size, bands, 1000);
  return graph;
}

// The centre of the dial that a needle of the SVG stands on: its face's, where the face is a disc (a shaded
// dial), else the middle of the needle's root (a classic dial's needle stands on two points either side of
// the centre).
std::optional<Corner> dialCentre(const SvgDocument& svg, const SvgElement& needle) {
  for (const SvgElement& face : svg.shapes({.object = KX_OBJ_GAUGE_FACE, .group = needle.group}))
    if (face.name == "ellipse") return Corner{face.number("cx"), face.number("cy")};
  const std::vector<Corner> points = pathPoints(needle);
  if (points.size() != 4) return std::nullopt;
  return Corner{(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2};
}

// The outer radius of a dial's ring: the mean of the radii of the widest arc of its first band's path.
double ringRadius(const SvgDocument& svg, int group) {
  double radius = 0;
  for (const SvgElement& band : svg.shapes({.object = KX_OBJ_GAUGE_BAND, .group = group})) {
    const std::string d = band["d"];
    for (size_t at = d.find('A'); at != std::string::npos; at = d.find('A', at + 1)) {
      double rx = 0, ry = 0;
      if (std::sscanf(d.c_str() + at + 1, " %lf,%lf", &rx, &ry) == 2)
        radius = std::max(radius, (rx + ry) / 2);
    }
    if (radius > 0) break;
  }
  return radius;
}

// Degrees counter-clockwise from 3 o'clock, y upwards, of the point seen from the centre.
double angleOf(Corner centre, double x, double y) {
  return std::atan2(centre.y - y, x - centre.x) * 180 / M_PI;
}
double degreesApart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// A needle kept three pixels off every label it passed by shortening from its tip down to a quarter of its
// length, and a label that it crossed even so was left out: the guide's East pressure at 88 of 0 to 100 on a
// dial at 320 by 240 stood 13 pixels long on a ring of 36 by the hub, between "80" and "100", the
// catalogue's needles in 50 groups at 800 by 600 the same (14 of 50), a host's shaded dials at 480 by 360
// (13 of 34); and with the labels outside the ring a classic dial's needle at the scale's start or end ran
// through its own name under the centre at 320 and 480. A needle reads: its tip reaches at least half its
// ring's radius (the widest arc of its bands, read from the SVG), but where its own name, which never gives
// way, stands in that half; a scale reads: on a dial of 40 pixels' radius or more an end label stands where
// no needle of its dial, nor a shaded needle's tail behind the hub, points within 50 degrees of it, and a
// dial of 80 pixels' radius or more keeps every label (the SVG's texts); and no needle runs through a label
// or a name. Classic dials with their labels inside the ring and outside it and shaded dials, readings near
// the scale's start, middle and end, the guide's plant loads and the catalogue's 50 groups, at four sizes, on
// every device.
TEST_F(TextOverlap, GaugeNeedlesReachTheirScale) {
  struct Style {
    const char* name;
    int16_t style;
    int16_t outside;  // the classic dial's labels outside its ring
  };
  const Style styles[] = {{"classic", 1, 0}, {"classic, labels outside", 1, 1}, {"shaded", 6, 0}};
  struct Reading {
    const char* name;
    std::vector<double> values;
  };
  const Reading readings[] = {
      {"start", {1.2, 2.5, 0.4}}, {"middle", {30, 27, 33}}, {"end", {59, 57.5, 58.8}}};
  const auto labelOrName = [](int object) { return radialLabel(object) || object == KX_OBJ_GAUGE_TITLE; };
  // The faults of one chart whose dials show `labels` scale labels each when they keep them all.
  const auto judge = [&](GraphPtr graph, Size size, const std::string& at, int labels, bool ends) {
    std::string all = needlesThroughScaleLabels(graph, size, at, labelOrName);
    const SvgDocument svg = svgOf(graph, size);
    const std::vector<LabelInk> names = labelInks(graph, size, PictureDevice::svg, svg,
                                                  [](int object) { return object == KX_OBJ_GAUGE_TITLE; });
    // The angles of each dial's needles and, on a shaded dial, of their tails.
    std::map<int, std::vector<double>> pointing;
    std::map<int, Corner> centres;
    std::map<int, double> rings;
    for (const SvgElement& path : svg.shapes({.object = KX_OBJ_GAUGE_POINTER})) {
      const std::vector<Corner> points = pathPoints(path);
      const std::optional<Corner> centre = dialCentre(svg, path);
      const double ring = ringRadius(svg, path.group);
      if (points.empty() || !centre || ring <= 0) {
        all += at + "a needle of no dial";
        continue;
      }
      const auto away = [&](Corner p) { return std::hypot(p.x - centre->x, p.y - centre->y); };
      const Corner tip = *std::ranges::max_element(points, {}, away);
      // A name does not give way: a needle stops shorter where its line to half the ring comes within three
      // pixels of a name's ink, a needle's width at its root and a pixel clear.
      const double along = ring / 2 / std::max(away(tip), 1e-9);
      const std::array<double, 4> half{centre->x, centre->y, centre->x + (tip.x - centre->x) * along,
                                       centre->y + (tip.y - centre->y) * along};
      const bool named =
          std::ranges::any_of(names, [&](const LabelInk& name) { return distanceToInk(half, name) < 3; });
      if (away(tip) < ring / 2 - 1 && !named) {
        char text[96];
        std::snprintf(text, sizeof text, "dial %d: a needle reaches %.1f pixels of a ring of %.1f",
                      path.group, away(tip), ring);
        all += at + text;
      }
      const double a = angleOf(*centre, tip.x, tip.y);
      pointing[path.group].push_back(a);
      if (svg.shapes({.object = KX_OBJ_GAUGE_FACE, .group = path.group}).front().name == "ellipse")
        pointing[path.group].push_back(a + 180);
      centres[path.group] = *centre, rings[path.group] = ring;
    }
    for (const PictureDevice device : kPictureDevices) {
      std::map<int, std::vector<double>> shown;
      for (const LabelInk& label : labelInks(graph, size, device, svg, radialLabel))
        if (centres.contains(label.group))
          shown[label.group].push_back(angleOf(centres[label.group], (label.left + label.right) / 2.0,
                                               (label.top + label.bottom) / 2.0));
      for (const auto& [dial, angles] : pointing) {
        const std::string of = at + nameOf(device) + ": dial " + std::to_string(dial);
        if (device == PictureDevice::svg && labels > 0 && rings[dial] >= 80 &&
            int(shown[dial].size()) != labels)
          all += of + " shows " + std::to_string(shown[dial].size()) + " scale labels";
        // The scale's ends with the default angles: the minimum at 215 degrees, the maximum at -35.
        for (const double end : {215.0, -35.0}) {
          if (!ends || rings[dial] < 40 ||
              std::ranges::any_of(angles, [&](double a) { return degreesApart(a, end) < 50; }))
            continue;
          if (std::ranges::none_of(shown[dial], [&](double a) { return degreesApart(a, end) < 20; }))
            all += of + " shows no label at its end at " + std::to_string(int(end)) + " degrees";
        }
      }
    }
    return all;
  };
  std::string all;
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const std::string at = "\n" + std::to_string(size.width) + ", ";
    for (const Style& style : styles)
      for (const Reading& reading : readings) {
        const GraphPtr graph = steamPressure(size, style.style, reading.values);
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_LABELS_OUTSIDE,
                     const_cast<int16_t*>(&style.outside));
        all += judge(graph, size, at + style.name + ", " + reading.name + ", ", 4, true);
        FreeGraphPtr(graph);
      }
    GraphPtr graph = plantTargets(size);
    all += judge(graph, size, at + "plant targets, ", 6, true);
    FreeGraphPtr(graph);
    for (const int16_t style : {int16_t{1}, int16_t{6}}) {
      graph = manyGauges(style, size);
      all += judge(graph, size, at + "style " + std::to_string(style) + ", 50 groups, ", 0, false);
      FreeGraphPtr(graph);
    }
  }
  EXPECT_EQ(all, "");
}

// Each dial's scale numbers and its name as the device inks them, a dial after another: a dial's numbers come
// before its name.
struct InkedDial {
  std::vector<InkedText> numbers;
  InkedText name;
  // The numbers, each after a space: " 0 20 40".
  std::string read() const {
    std::string all;
    for (const InkedText& number : numbers) all += " " + number.text;
    return all;
  }
};
std::vector<InkedDial> inkedDials(GraphPtr graph, Size size, PictureDevice device) {
  std::vector<InkedDial> dials(1);
  for (const InkedText& text : inkedTexts(graph, size, device))
    if (radialLabel(text.object)) {
      dials.back().numbers.push_back(text);
    } else if (text.object == KX_OBJ_GAUGE_TITLE) {
      dials.back().name = text;
      dials.emplace_back();
    }
  dials.pop_back();
  return dials;
}

// The scale labels of each dial as the device draws them, a dial's after another's ("0 100 | 0 20 | ").
std::string dialScales(GraphPtr graph, Size size, PictureDevice device) {
  std::string scales;
  for (const InkedDial& dial : inkedDials(graph, size, device)) {
    for (const InkedText& number : dial.numbers) scales += number.text + " ";
    scales += "| ";
  }
  return scales;
}

// A shaded dial's hub lies over its needles' roots, and a scale label beside the hub that every needle's
// part outside it leaves clear stands: at 320 by 240 the gallery's shaded dials read "0" alone on North,
// whose needles at 42 and 60 point up, where its "100", three pixels under the centre, gave way to the
// needles' roots under the hub. The gallery's dials and a host's steam pressures near the middle of their
// scale, needles up, at 320, 480 and 800: the first dial of each keeps both its end labels, no needle runs
// through a label, and every device shows the SVG's labels.
TEST_F(TextOverlap, ShadedDialsKeepTheEndLabelsTheirNeedlesLeaveClear) {
  struct Host {
    const char* name;
    const char *low, *high;  // the first dial's end labels
    int from;                // the least width at which its dials hold them
  };
  const auto labelOrName = [](int object) { return radialLabel(object) || object == KX_OBJ_GAUGE_TITLE; };
  std::string all;
  // The steam dials at 320 by 240 stand 30 pixels across, each label as wide as half the dial.
  for (const Host host : {Host{"gallery", "0", "100", 320}, Host{"steam", "0", "60", 480}})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
      GraphPtr graph = nullptr;
      if (host.name == std::string("gallery")) {
        gallery_width = size.width, gallery_height = size.height;
        graph = gallery_graph(&kPlantLoad, KX_VARIANT_GAUGE);
        gallery_gauge_scale(graph, 6, 12, 3);
        uint32_t bezel = 5;
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GAUGE_BEZEL_STYLE,
                     &bezel);
        EXPECT_EQ(gallery_lay_out(graph), 0);
        gallery_width = GALLERY_WIDTH, gallery_height = GALLERY_HEIGHT;
      } else {
        graph = steamPressure(size, 6, {30, 27, 33});
      }
      const std::string at = "\n" + std::string(host.name) + " at " + std::to_string(size.width) + ", ";
      all += needlesThroughScaleLabels(graph, size, at, labelOrName);
      const std::string svg = dialScales(graph, size, PictureDevice::svg);
      const std::string first = " " + svg.substr(0, svg.find('|'));
      for (const char* end : {host.low, host.high})
        if (size.width >= host.from && first.find(" " + std::string(end) + " ") == std::string::npos)
          all += at + "the first dial reads \"" + first + "\", without " + end;
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
        if (const std::string scales = dialScales(graph, size, device); scales != svg)
          all += at + nameOf(device) + " reads \"" + scales + "\" where the SVG reads \"" + svg + "\"";
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A shaded dial's scale numbers stand inside its ring of bands, on the face: a host's steam dials with a ring
// as thick as 30 percent of the radius set "0", "20", "40" and "60" half on the black band and half on the
// white face at 800 by 600, on every device, "0" reading as "9". Each scale number's ink stands wholly on the
// face, within the bands' inner edge (a pixel of smoothing aside), or wholly on a band and in a colour that
// reads on it. The dial's centre is its face's, the ring's edges the radii of its bands' arcs, from the SVG;
// the ink is each device's. The host's dials with thick and thin rings and the gallery's, at every size.
TEST_F(TextOverlap, ShadedDialScaleNumbersStandOnOneFill) {
  struct Host {
    const char* name;
    int16_t ring;  // 0: the gallery's
  };
  std::string all;
  for (const Host host : {Host{"gallery", 0}, Host{"steam", 30}, Host{"steam", 12}, Host{"steam", 45}})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      GraphPtr graph = nullptr;
      if (host.ring == 0) {
        gallery_width = size.width, gallery_height = size.height;
        graph = gallery_graph(&kPlantLoad, KX_VARIANT_GAUGE);
        gallery_gauge_scale(graph, 6, 12, 3);
        EXPECT_EQ(gallery_lay_out(graph), 0);
        gallery_width = GALLERY_WIDTH, gallery_height = GALLERY_HEIGHT;
      } else {
        graph =
            hostGraph(KX_VARIANT_GAUGE, {{30, 27, 33}}, {"Boiler house", "Turbine hall", "Cooling tower"});
        SetGraphTitle(graph, "Steam pressure (bar), start of shift");
        const double bands[3][2] = {{0, 40}, {40, 52}, {52, 60}};
        setDialScale(graph, size, bands, host.ring, 6);
      }
      const std::string at = "\n" + std::string(host.name) + " of ring " + std::to_string(host.ring) +
                             " at " + std::to_string(size.width) + ", ";
      const SvgDocument svg = svgOf(graph, size);
      struct Dial {
        double cx = 0, cy = 0, inner = 0, outer = 0;
        std::string face, band;
      };
      std::map<int, Dial> dials;
      for (const SvgElement& face : svg.shapes({.object = KX_OBJ_GAUGE_FACE}))
        if (face.name == "ellipse")
          dials[face.group].cx = face.number("cx"), dials[face.group].cy = face.number("cy"),
          dials[face.group].face = face["fill"];
      for (const SvgElement& band : svg.shapes({.object = KX_OBJ_GAUGE_BAND})) {
        Dial& dial = dials[band.group];
        if (dial.outer > 0) continue;
        // The arcs' radii: "A rx,ry ..." of the outer edge, then of the inner.
        std::vector<double> radii;
        for (size_t a = band["d"].find('A'); a != std::string::npos; a = band["d"].find('A', a + 1)) {
          double rx = 0, ry = 0;
          if (std::sscanf(band["d"].c_str() + a, "A %lf,%lf", &rx, &ry) == 2) radii.push_back((rx + ry) / 2);
        }
        ASSERT_EQ(radii.size(), 2u) << at;
        dial.outer = radii[0], dial.inner = radii[1];
        dial.band = band.has("fill") ? band["fill"] : "#000000";
      }
      std::map<std::pair<int, int>, std::string> colours;  // each label's, by its dial and index
      for (const SvgElement& text : svg.texts())
        if (radialLabel(text.object)) colours[{text.group, text.series}] = text["fill"];
      for (const PictureDevice device : kPictureDevices) {
        int shown = 0;
        for (const LabelInk& label : labelInks(graph, size, device, svg, radialLabel)) {
          const Dial& dial = dials[label.group];
          ASSERT_GT(dial.outer, 0) << at;
          ++shown;
          // The SVG's ink boxes are whole pixels round the glyphs' outlines; the raster devices' the pixels.
          const double right = label.right + (device == PictureDevice::svg ? 0 : 1),
                       bottom = label.bottom + (device == PictureDevice::svg ? 0 : 1);
          const double dx = std::max({label.left - dial.cx, 0.0, dial.cx - right}),
                       dy = std::max({label.top - dial.cy, 0.0, dial.cy - bottom});
          const double nearest = std::hypot(dx, dy),
                       farthest =
                           std::hypot(std::max(std::abs(label.left - dial.cx), std::abs(right - dial.cx)),
                                      std::max(std::abs(label.top - dial.cy), std::abs(bottom - dial.cy)));
          const std::string named = at + nameOf(device) + ": the label " + std::to_string(label.series) +
                                    " of dial " + std::to_string(label.group);
          const std::string& colour = colours[{label.group, label.series}];
          if (farthest <= dial.inner + 1) {
            if (contrastOf(colour, dial.face) < 3)
              all.append(named).append(" in ").append(colour).append(" on the face ").append(dial.face);
          } else if (nearest >= dial.inner - 1 && farthest <= dial.outer + 1) {
            if (contrastOf(colour, dial.band) < 3)
              all.append(named).append(" in ").append(colour).append(" on the band ").append(dial.band);
          } else {
            char text[160];
            std::snprintf(text, sizeof text,
                          " inks from %.1f to %.1f px off the centre, the bands from %.1f to %.1f", nearest,
                          farthest, dial.inner, dial.outer);
            all += named + text;
          }
        }
        // At 320 by 240 the steam dials stand 30 pixels across, where the roots and tails of their needles,
        // pointing up, pass over the "0" beside the hub.
        if (shown == 0 && size.width >= (host.ring == 0 ? 320 : 480))
          all += at + nameOf(device) + ": no scale label";
      }
      all += faultLines(faultsAsLaidOut(graph, size));
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A dial's scale numbers that would crowd one another show at an even step that lands on both ends of the
// scale: with no readings, so that no needle takes a number's place, the host's steam dials on a scale of 0
// to 60 by 5 read "0 10 20 35 50 60" on shaded dials at 480 by 360, "0 5 10 15 20 30 40 45 50 55 60" at 800
// by 600, and "0 15 45 60" on classic dials at 320 by 240, where each number that would cover one drawn
// before it gave way. Each dial on every device reads 0, s, 2s and so on up to 60 for one step s, or, where
// its "0" and its "60" would crowd each other (the shaded dials at 320 by 240), "0" alone.
TEST_F(TextOverlap, CrowdedDialNumbersStepEvenlyFromEndToEnd) {
  struct Style {
    int16_t style, ring;
  };
  std::string all;
  for (const Style style : {Style{6, 12}, Style{1, 1000}})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph =
          hostGraph(KX_VARIANT_GAUGE, {{NAN, NAN, NAN}}, {"Boiler house", "Turbine hall", "Cooling tower"});
      const MajorStepValue step = {1, {0, 0, 0}, 5.0};
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_MAJOR_STEP,
                   const_cast<MajorStepValue*>(&step));
      const double bands[3][2] = {{0, 40}, {40, 52}, {52, 60}};
      setDialScale(graph, size, bands, style.ring, style.style);
      const std::string at =
          "\nstyle " + std::to_string(style.style) + " at " + std::to_string(size.width) + ", ";
      for (const PictureDevice device : kPictureDevices) {
        const std::vector<InkedDial> dials = inkedDials(graph, size, device);
        for (size_t dial = 0; dial < dials.size(); ++dial) {
          std::vector<double> numbers;
          for (const InkedText& number : dials[dial].numbers) numbers.push_back(std::stod(number.text));
          const double by = numbers.size() >= 2 ? numbers[1] - numbers[0] : 0;
          bool even = numbers.size() >= 2 && by > 0 && std::fmod(60, by) == 0 &&
                      numbers.size() == size_t(60 / by) + 1;
          for (size_t i = 0; even && i < numbers.size(); ++i) even = numbers[i] == double(i) * by;
          if (numbers != std::vector<double>{0} && !even)
            all += at + nameOf(device) + ": dial " + std::to_string(dial) + " reads \"" + dials[dial].read() +
                   " \"";
        }
      }
      all += faultLines(faultsAsLaidOut(graph, size));
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A host's three waste-water plants, each dial with the week's reading and the permit limit of 95 as two
// needles, on a scale of 0 to 110 with three bands and the classic ring of 1000, under the chart's title and
// over a footnote, laid out on a page of the picture's size; without the readings (`read`), with no needle.
GraphPtr wastewaterPlants(Size size, bool read = true) {
  const double r = read ? 1 : NAN;
  const GraphPtr graph =
      hostGraph(KX_VARIANT_GAUGE, {{68.4 * r, 91.7 * r, 104.2 * r}, {95 * r, 95 * r, 95 * r}},
                {"Klaerwerk Nord (Hafenstrasse)", "Sued-Ost", "Lindenau rural plant"});
  SetGraphTitle(graph, "Wastewater plants: load (% of design capacity)");
  const uint16_t on = 1;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_FOOTNOTE_SHOWN,
               const_cast<uint16_t*>(&on));
  SetGraphFootNote(graph, "Sued-Ost runs above its permit limit since 2 July; see incident report 26-114.");
  const double bands[3][2] = {{0, 80}, {80, 95}, {95, 110}};
  setDialScale(graph, size, bands, 1000, 1);
  return graph;
}

// A classic dial's name under its centre keeps clear of its scale numbers where a needle pointing level
// across its place moves it down: a host's waste-water plants, two needles each (a reading and the permit
// limit of 95 on a scale of 0 to 110), at 800 by 600 printed "Klaerwerk Nord (Hafenstrasse)" through the
// first dial's "100" on every device, as the name went down below the needle and the hub onto the number
// beside the hub. On every device at every size, no name's ink meets a scale number's of its own dial.
TEST_F(TextOverlap, DialNamesMovedOffTheirNeedlesKeepOffTheirNumbers) {
  std::string all;
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = wastewaterPlants(size);
    const std::string at = "\n" + std::to_string(size.width) + ", ";
    for (const PictureDevice device : kPictureDevices)
      for (const InkedDial& dial : inkedDials(graph, size, device))
        for (const InkedText& number : dial.numbers) {
          const InkedText& name = dial.name;
          if (name.left <= number.right && number.left <= name.right && name.top <= number.bottom &&
              number.top <= name.bottom)
            all += at + nameOf(device) + ": \"" + name.text + "\" over \"" + number.text + "\"";
        }
    all += faultLines(faultsAsLaidOut(graph, size));
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// A classic dial's name stands centred under the dial and off its ring: a host's waste-water plants at 800 by
// 600 printed "Klaerwerk Nord (Hafenstrasse)" on one line from 55 pixels left of the dial's centre to 123
// right of it, over the end of the red band, on every device, as the device measured the name over two
// lines within the dial's width and drew it on one from the left of a box of those lines' width; and a
// host's tyre pressures, two dials a row, ran "Rear right (spare)" over the ring's end at 800 by 600, and
// stood "Front left" 10 pixels left of the centre. Each name drawn whole stands centred, within 3 pixels, and
// no tyre's name inks its ring. The ring is read from the SVG's face, the centre between its ends, which
// stand at -35 and 215 degrees.
TEST_F(TextOverlap, ClassicDialNamesStandCentredOffTheirRings) {
  const auto tyres = [](Size size) {
    const GraphPtr graph = hostGraph(
        KX_VARIANT_GAUGE, {{32, 33, 30, 31, 35, 34}},
        {"Front left", "Front right", "Rear left", "Rear right", "Rear right (spare)", "Front left (spare)"});
    const int16_t two = 2;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PIES_PER_ROW,
                 const_cast<int16_t*>(&two));
    const double bands[3][2] = {{0, 28}, {28, 38}, {38, 50}};
    setDialScale(graph, size, bands, 1000, 1);
    return graph;
  };
  struct Ring {
    double cx, cy, rx, ry, innerX, innerY;
    // Whether the point (pixels, y down) lies on the ring.
    bool holds(double x, double y) const {
      const double dx = x - cx, dy = y - cy;
      if (std::hypot(dx / rx, dy / ry) > 1 || std::hypot(dx / innerX, dy / innerY) < 1) return false;
      double a = std::atan2(-dy, dx) * 180 / M_PI;
      if (a < -35) a += 360;
      return a <= 215;
    }
  };
  std::string all;
  for (const bool waste : {true, false})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = waste ? wastewaterPlants(size) : tyres(size);
      const std::string at =
          std::string("\n") + (waste ? "waste water" : "tyres") + " at " + std::to_string(size.width) + ", ";
      std::map<int, Ring> rings;
      for (const SvgElement& face : svgOf(graph, size).shapes({.object = KX_OBJ_GAUGE_FACE})) {
        // "M x1,y1 A rx,ry 0 1 0 x2,y2 L x3,y3 A rx',ry' ...": from the end at -35 degrees to that at 215.
        double x1, y1, rx, ry, x2, y2, x3, y3, ix, iy;
        int large, sweep;
        ASSERT_EQ(std::sscanf(face["d"].c_str(), " M %lf,%lf A %lf,%lf %*f %d %d %lf,%lf L %lf,%lf A %lf,%lf",
                              &x1, &y1, &rx, &ry, &large, &sweep, &x2, &y2, &x3, &y3, &ix, &iy),
                  12)
            << at << face["d"];
        rings[face.group] = {(x1 + x2) / 2, y1 - ry * std::sin(35 * M_PI / 180), rx, ry, ix, iy};
      }
      for (const PictureDevice device : kPictureDevices) {
        const std::vector<InkedDial> dials = inkedDials(graph, size, device);
        EXPECT_EQ(dials.size(), rings.size()) << at;
        for (size_t i = 0; i < std::min(dials.size(), rings.size()); ++i) {
          const InkedText& name = dials[i].name;
          const Ring& ring = rings.at(int(i));
          char where[96];
          std::snprintf(where, sizeof where, " from %.1f to %.1f px off the centre", name.left - ring.cx,
                        name.right - ring.cx);
          // A name cut to the dial's width stands at its left.
          const bool whole = name.text.find("...") == std::string::npos;
          if (whole && std::fabs((name.left + name.right) / 2 - ring.cx) > 3)
            all += at + nameOf(device) + ": \"" + name.text + "\"" + where;
          // The test's waste-water names at 800 by 600 have no room below the ring's ends in their cells.
          if (waste) continue;
          bool meets = false;
          for (double y = name.top + 0.5; y < name.bottom && !meets; ++y)
            for (double x = name.left + 0.5; x < name.right && !meets; ++x) meets = ring.holds(x, y);
          if (meets) all += at + nameOf(device) + ": \"" + name.text + "\" on the ring," + where;
        }
      }
      all += faultLines(faultsAsLaidOut(graph, size));
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The dials of one chart share one scale, and show the same numbers on it from its start to its end: a
// host's steam dials with a ring of 30 at 480 by 360 read "0 60" on the Boiler house and the Cooling tower
// and nothing on the Turbine hall, whose "60" gave way to its needle's tail, and with a ring of 45 none kept
// its "0"; a host's waste-water plants, two needles each on a scale of 0 to 110, read "0 20" and "0 40" at
// 320 by 240 on every device, so that nothing marked 80, 95 or 110; and where the dials shared one scale,
// one whose steps fit no even count (0 to 70, 0 to 0.7 or 0 to 1.4E+09 in 7 steps, 0 to 110 by 20) fell to
// its two ends as soon as two numbers crowded: "0 70" for "0 20 40 60" beside "0 10 20 50 60 70". The same
// chart with no readings, so that no needle takes a number's place, shows on every dial the same numbers:
// the scale's first, every k-th after it and its last, which a k-th crowding it gives way to, or, where its
// dials are too small for two, the first alone; where a host's chart is named with its numbers, it shows
// those. With its readings each dial shows those numbers, where they stood with none, but those that a
// needle of its own passes within five pixels of, and no other. Every device, at four sizes or more.
TEST_F(TextOverlap, DialsOfOneChartShowOneScaleFromEndToEnd) {
  struct Host {
    const char* name;
    int16_t style, ring;       // ring 0: the waste-water plants
    double top = 60, by = 20;  // the scale, from 0, and its step
    std::vector<double> readings = {30, 27, 33};
    std::map<int, std::string> numbers = {};  // with no readings, by the width of the picture
  };
  const Host hosts[] = {
      {"steam, shaded", 6, 30},
      {"steam, shaded", 6, 45},
      {"steam, shaded", 6, 12},
      {"steam, classic", 1, 1000},
      {"waste water", 1, 0, 110, 20, {}, {{400, " 0 40 80 110"}}},
      {"seventy, shaded", 6, 30, 70, 10, {12, 35, 66}, {{480, " 0 30 70"}}},
      {"tenths, classic", 1, 1000, 0.7, 0.1, {0.12, 0.38, 0.655, 0.49}, {{640, " 0 0.2 0.4 0.6 0.7"}}},
      {"billions, shaded",
       6,
       30,
       1.4e9,
       2e8,
       {3.2e8, 1.17e9},
       {{800, " 0 400000000 800000000 1200000000 1400000000"}}},
      {"billions, classic",
       1,
       1000,
       1.4e9,
       2e8,
       {3.2e8, 1.17e9},
       {{640, " 0 400000000 800000000 1200000000 1400000000"}}}};
  // The chart of the host, with its readings or with none.
  const auto chart = [](const Host& host, Size size, bool read) {
    if (host.ring == 0) return wastewaterPlants(size, read);
    const double r = read ? 1 : NAN;
    const char* const names[] = {"Boiler house", "Turbine hall", "Cooling tower", "Feed water"};
    std::vector<double> row;
    std::vector<std::string> groups;
    for (size_t i = 0; i < host.readings.size(); ++i)
      row.push_back(host.readings[i] * r), groups.push_back(names[i]);
    const GraphPtr graph = hostGraph(KX_VARIANT_GAUGE, {row}, groups);
    SetGraphTitle(graph, "Steam pressure (bar), start of shift");
    const MajorStepValue step = {1, {0, 0, 0}, host.by};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_MAJOR_STEP,
                 const_cast<MajorStepValue*>(&step));
    const double t = host.top, bands[3][2] = {{0, t * 2 / 3}, {t * 2 / 3, t * 6 / 7}, {t * 6 / 7, t}};
    setDialScale(graph, size, bands, host.ring, host.style);
    return graph;
  };
  std::string all;
  for (const Host& host : hosts) {
    std::vector<Size> sizes = {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}};
    for (const auto& [width, numbers] : host.numbers)
      if (std::ranges::none_of(sizes, [&](Size size) { return size.width == width; }))
        sizes.push_back(Size{width, width * 3 / 4});
    for (const Size size : sizes) {
      // The values of the scale's labels, by their index: every step of it, and its end where the last step
      // falls short of it.
      std::vector<double> scale;
      for (int i = 0; i * host.by < host.top * (1 - 1e-9); ++i) scale.push_back(i * host.by);
      scale.push_back(host.top);
      const std::string at = "\n" + std::string(host.name) + " of ring " + std::to_string(host.ring) +
                             " at " + std::to_string(size.width) + ", ";
      const GraphPtr bare = chart(host, size, false), graph = chart(host, size, true);
      const SvgDocument bareSvg = svgOf(bare, size), svg = svgOf(graph, size);
      std::map<int, std::vector<std::vector<Corner>>> needles;
      for (const SvgElement& path : svg.shapes({.object = KX_OBJ_GAUGE_POINTER}))
        needles[path.group].push_back(pathPoints(path));
      EXPECT_EQ(needles.size(), host.ring == 0 ? 3u : host.readings.size()) << at;
      for (const PictureDevice device : kPictureDevices) {
        // Each dial's numbers, by their index on the scale.
        const auto numbers = [&](GraphPtr of, const SvgDocument& ofSvg) {
          std::map<int, std::map<int, LabelInk>> dials;
          for (const LabelInk& label : labelInks(of, size, device, ofSvg, radialLabel))
            dials[label.group][label.series] = label;
          return dials;
        };
        const auto free = numbers(bare, bareSvg), read = numbers(graph, svg);
        const auto reads = [&](const std::map<int, LabelInk>& dial) {
          std::string text;
          for (const auto& [index, label] : dial) {
            char number[32] = "?";
            if (index < int(scale.size()))
              std::snprintf(number, sizeof number, "%.10g", scale[size_t(index)]);
            text = text + " " + number;
          }
          return text + " ";
        };
        std::vector<int> indices;
        if (!free.empty())
          for (const auto& [index, label] : free.begin()->second) indices.push_back(index);
        // The first alone, or the first, every k-th after it and the last, without the last k-th or with, or,
        // where the last crowds the first, without the last.
        const int last = int(scale.size()) - 1, k = indices.size() >= 2 ? indices[1] : 0;
        std::vector<int> stepped;
        for (int i = 0; k > 0 && i < last; i += k) stepped.push_back(i);
        std::vector<int> shorter = stepped;
        const std::vector<int> endless = stepped;
        if (shorter.size() > 1) shorter.pop_back();
        stepped.push_back(last), shorter.push_back(last);
        const bool even = indices == std::vector<int>{0} ||
                          (k > 0 && (indices == stepped || indices == shorter || indices == endless));
        const size_t count = host.ring == 0 ? 3 : host.readings.size();
        const std::string first = free.empty() ? std::string() : reads(free.begin()->second);
        if (free.size() != count || !even)
          all += at + nameOf(device) + ": with no readings " + std::to_string(free.size()) +
                 " dials read \"" + first + "\"";
        if (host.numbers.contains(size.width) && first != host.numbers.at(size.width) + " ")
          all += at + nameOf(device) + ": with no readings the dials read \"" + first + "\", not \"" +
                 host.numbers.at(size.width) + " \"";
        for (const auto& [dial, labels] : free) {
          if (reads(labels) != reads(free.begin()->second))
            all += at + nameOf(device) + ": with no readings dial " + std::to_string(dial) + " reads \"" +
                   reads(labels) + "\"";
          const std::map<int, LabelInk> shown =
              read.contains(dial) ? read.at(dial) : std::map<int, LabelInk>{};
          for (const auto& [index, label] : shown)
            if (!labels.contains(index))
              all +=
                  at + nameOf(device) + ": dial " + std::to_string(dial) + " reads \"" + reads(shown) + "\"";
          for (const auto& [index, label] : labels) {
            if (shown.contains(index)) continue;
            double nearest = INFINITY;
            for (const std::vector<Corner>& points : needles[dial])
              for (size_t i = 0; i < points.size(); ++i) {
                const Corner a = points[i], b = points[(i + 1) % points.size()];
                nearest = std::min(nearest, distanceToInk({a.x, a.y, b.x, b.y}, label));
              }
            if (nearest >= 5)
              all += at + nameOf(device) + ": dial " + std::to_string(dial) + " reads \"" + reads(shown) +
                     "\", its needles " + testing::PrintToString(nearest) + " pixels off the number " +
                     std::to_string(index);
          }
        }
      }
      all += faultLines(faultsAsLaidOut(graph, size));
      FreeGraphPtr(bare);
      FreeGraphPtr(graph);
    }
  }
  EXPECT_EQ(all, "");
}

// A bar gauge's scale labels that its face cannot hold stand beside its bezel, two pixels clear of its
// outline: a host's three steam pressures at 320 by 240 set the second gauge's "60 40 20 0" a pixel off its
// bezel on the bitmap and in the SVG, where the first gauge's stood two off, as the labels were measured off
// from the track and the track and the bezel fall on whole pixels apart. Every device, at every size.
TEST_F(TextOverlap, BarGaugeLabelsKeepClearOfTheBezel) {
  std::string all;
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = steamPressure(size, 5);
    const SvgDocument svg = svgOf(graph, size);
    // Each bezel's outline: the first rectangle of its path, on the pixels its line takes.
    struct Outline {
      int left, top, right, bottom;
    };
    std::vector<Outline> bezels;
    for (const SvgElement& path : svg.shapes({.object = KX_OBJ_GAUGE_BEZEL})) {
      const std::vector<Corner> points = pathPoints(path);
      if (points.size() < 4) continue;
      const double width = std::isnan(path.number("stroke-width")) ? 1 : path.number("stroke-width");
      double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
      for (size_t i = 0; i < 4; ++i) {
        left = std::min(left, points[i].x), right = std::max(right, points[i].x);
        top = std::min(top, points[i].y), bottom = std::max(bottom, points[i].y);
      }
      bezels.push_back({int(std::floor(left - width / 2)), int(std::floor(top - width / 2)),
                        int(std::ceil(right + width / 2)) - 1, int(std::ceil(bottom + width / 2)) - 1});
    }
    EXPECT_EQ(bezels.size(), 3u) << size.width;
    for (const PictureDevice device : kPictureDevices)
      for (const LabelInk& label : labelInks(graph, size, device, svg, radialLabel)) {
        // The SVG's ink boxes are whole pixels round the glyphs' outlines, a pixel past their last column.
        const int right = label.right - (device == PictureDevice::svg ? 1 : 0);
        for (const Outline& bezel : bezels) {
          if (label.bottom < bezel.top || label.top > bezel.bottom) continue;
          // Beside the bezel, the clear columns between; over its outline, none; within it, not judged.
          const bool within = label.left > bezel.left && right < bezel.right;
          const int clear = right < bezel.left         ? bezel.left - right - 1
                            : label.left > bezel.right ? label.left - bezel.right - 1
                            : within                   ? INT32_MAX
                                                       : -1;
          if (clear < 2)
            all += "\n" + std::to_string(size.width) + ", " + nameOf(device) + ": a label at " +
                   std::to_string(label.left) + ", " + std::to_string(label.top) + " stands " +
                   std::to_string(clear) + " pixels off a bezel";
        }
      }
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// A multi-bar chart of a year's monthly rainfall at four stations named in some 30 characters: each small
// chart's title breaks and is cut within its own chart's width, where the titles ran into one another
// ("BraemarKeswickCambridge" at 320 by 240, 12 pixels at 800 by 600) and into the scale of the chart beside.
TEST_F(TextOverlap, MultiBarTitlesKeepToTheirCharts) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char* const stations[] = {"Braemar, Aberdeenshire (339 m)", "Keswick, Lake District (77 m)",
                                  "Cambridge, Botanic Garden (12m)", "Plymouth, Mount Batten (50 m)"};
  const std::vector<std::vector<double>> rain = {
      {98.2, 71.5, 69.8, 52.1, 60.4, 58.9, 62.3, 74.6, 75.1, 101.7, 95.3, 104.8},
      {213.4, 155.8, 160.2, 88.7, 84.1, 90.6, 101.3, 118.9, 132.4, 198.6, 212.5, 230.1},
      {44.6, 33.2, 36.8, 0.4, 45.9, 50.3, 48.1, 0.0, 49.7, 58.2, 53.6, 47.3},
      {116.3, 86.4, 78.9, 62.5, 58.4, 54.7, 55.9, 69.1, 73.8, 109.2, 120.6, 124.3}};
  // In the house style at 320 by 240, whose fonts keep their pixels, the scale of each chart was wider than
  // the room between two charts and stood on the title of the chart to its left; four charts in a row leave
  // less room between them than the automatic three.
  struct Case {
    Size size;
    bool house;
    int16_t columns;  // 0: as many as the chart picks
  };
  const Case cases[] = {{{320, 240}, false, 0},   {{320, 240}, true, 0},  {{320, 240}, false, 4},
                        {{320, 240}, true, 4},    {{480, 360}, false, 0}, {{480, 360}, true, 0},
                        {{800, 600}, false, 0},   {{800, 600}, true, 0},  {{800, 600}, true, 4},
                        {{1600, 1200}, false, 0}, {{1600, 1200}, true, 0}};
  for (const auto& [size, house, columns] : cases) {
    const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rain, months);
    for (int16_t s = 0; s < 4; ++s) SetGraphSeriesLabel(graph, s, stations[s]);
    SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_MULTI_BAR);
    const uint16_t oneValue = 0;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_FORMAT,
                 const_cast<uint16_t*>(&oneValue));
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PIES_PER_ROW,
                 const_cast<int16_t*>(&columns));
    if (house) {
      gallery_set_page_size(graph, size.width, size.height);
      house_style(graph, 4);
    }
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "")
        << "multi-bar at " << size.width << (house ? " in the house style" : "") << " in " << columns
        << " columns";
    FreeGraphPtr(graph);
  }
}

// The value labels of a waterfall's narrow bars and the totals over narrow stacks, which stand level with
// their neighbours, give way where they would cover one drawn before them, as data labels do; a waterfall's
// steps give way to its closing total.
TEST_F(TextOverlap, LabelsOfNarrowBarsGiveWay) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::vector<double> flow = {1200, 350, -200, 450, -150, 300, 250, -400, 500, 200, -100, 2400};
  const std::vector<std::vector<double>> sales = {
      {4538, 3920, 4100, 4410, 3880, 4200, 4300, 4050, 3990, 4120, 4480, 4600},
      {2724, 2810, 2650, 2900, 3010, 2780, 2690, 2870, 2950, 3050, 2800, 2980},
      {1500, 1620, 1580, 1710, 1690, 1550, 1600, 1640, 1720, 1680, 1590, 1750}};
  for (const Size size : {Size{320, 240}, Size{800, 600}})
    for (const bool house : {false, true}) {
      // A year's cash flow, the closing balance a total of its own, with the steps' values and the total's.
      const GraphPtr waterfall = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {flow}, months);
      SetGraphPresetType(waterfall, KX_PRESET_SPECIAL, KX_ENTRY_WATERFALL);
      const uint16_t oneValue = 0, values = 1 | 8;
      SetGraphAttr(waterfall, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_FORMAT,
                   const_cast<uint16_t*>(&oneValue));
      SetGraphAttr(waterfall, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                   const_cast<uint16_t*>(&values));
      SetWaterFallGroupType(waterfall, 11, 3);
      // Three series stacked, with the stacks' totals.
      const GraphPtr stacked = hostGraph(KX_VARIANT_VERTICAL_BAR_STACKED, sales, months);
      const uint16_t totals = 4 | 8;
      SetGraphAttr(stacked, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                   const_cast<uint16_t*>(&totals));
      for (const GraphPtr graph : {waterfall, stacked}) {
        if (house) {
          gallery_set_page_size(graph, size.width, size.height);
          house_style(graph, graph == stacked ? 3 : 1);
        }
        EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "")
            << (graph == stacked ? "totals" : "waterfall") << " at " << size.width
            << (house ? " in the house style" : "");
        // The closing balance is the waterfall's answer: the steps' values give way to it, where "2400" gave
        // way to November's "100" beside it at 320 by 240 and at 800 by 600, on every device.
        if (graph == waterfall)
          for (const PictureDevice device : kPictureDevices) {
            const std::vector<InkedText> texts = inkedTexts(graph, size, device);
            EXPECT_TRUE(std::ranges::any_of(
                texts, [](const InkedText& t) { return t.object == KX_OBJ_STACK_TOTAL && t.text == "2400"; }))
                << "no closing total on " << nameOf(device) << " at " << size.width
                << (house ? " in the house style" : "");
          }
        FreeGraphPtr(graph);
      }
    }
}

// A graph drawn on the device as it stands, with its data labels, and again without them: the pixels that
// the labels change are their ink.
struct DataLabelInk {
  Image labelled, bare;
  bool inks(int x, int y) const { return channelChange(labelled.at(x, y), bare.at(x, y)) >= 64; }
};
DataLabelInk dataLabelInk(GraphPtr graph, PictureDevice device, Size size) {
  uint16_t flags = 0, none = 0;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &flags);
  DataLabelInk ink;
  ink.labelled = devicePicture(graph, device, size.width, size.height);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &none);
  ink.bare = devicePicture(graph, device, size.width, size.height);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &flags);
  EXPECT_EQ(ink.labelled.pixels.size(), ink.bare.pixels.size());
  return ink;
}

// A staff survey's answers to six statements stacked to 100 % on their side, each piece labelled with its
// share, in a report's look at the sizes of a report: at 320 by 240 the shares of a bar stood less than a
// space apart and read as one number, "5%21%42%". A label on the line of another keeps a space of its font
// clear of it, or gives way.
TEST_F(TextOverlap, DataLabelsOnOneLineKeepASpaceApart) {
  const std::vector<std::string> statements = {"I know what is expected of me at work",
                                               "I have the tools to do my job well",
                                               "My manager gives me useful feedback",
                                               "I would recommend this place to a friend",
                                               "My workload is manageable",
                                               "I see a future for myself here"};
  const char* const scale[] = {"Strongly disagree", "Disagree", "Neutral", "Agree", "Strongly agree"};
  const std::vector<std::vector<double>> answers = {{9, 21, 33, 27, 48, 30},
                                                    {24, 58, 61, 52, 97, 66},
                                                    {51, 87, 95, 110, 103, 121},
                                                    {198, 171, 152, 149, 118, 131},
                                                    {130, 75, 71, 74, 46, 64}};
  const RGB16 colours[] = {{0xC2C2, 0x4444, 0x3C3C},
                           {0xEAEA, 0x9C9C, 0x8C8C},
                           {0xD0D0, 0xD0D0, 0xD0D0},
                           {0x9090, 0xC4C4, 0x8E8E},
                           {0x3A3A, 0x8A8A, 0x4A4A}};
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_HORIZONTAL_BAR_PERCENT, answers, statements);
    SetGraphTitle(graph, "Staff survey 2026: 412 answers");
    const auto set = [&](uint16_t attribute, const void* value) {
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attribute,
                   const_cast<void*>(value));
    };
    for (int16_t s = 0; s < 5; ++s) {
      SetGraphSeriesLabel(graph, s, scale[s]);
      const SeriesColorValue colour = {s, colours[s].red, colours[s].green, colours[s].blue};
      set(KX_ATTR_SERIES_COLOR, &colour);
    }
    const uint16_t ownShare = 1 | 4, off = 0;
    set(KX_ATTR_DATA_LABEL_FLAGS, &ownShare);
    for (const uint16_t attribute : {KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN, KX_ATTR_AUTOFIT_ALL,
                                     KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
      set(attribute, &off);
    gallery_set_page_size(graph, size.width, size.height);
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F, 0)), "")
        << size.width << " by " << size.height;
    // No share runs off its bar, over the line at either of the bar's ends, and every device shows the same
    // shares, which a pixel of its own measure of a text decided.
    std::vector<std::string> shown[std::size(kPictureDevices)];
    for (size_t d = 0; d < std::size(kPictureDevices); ++d) {
      const PictureDevice device = kPictureDevices[d];
      for (const InkedText& share : inkedTexts(graph, size, device))
        if (share.object == KX_OBJ_DATA_LABEL)
          shown[d].push_back(std::to_string(share.series) + " " + share.text);
      const DataLabelInk ink = dataLabelInk(graph, device, size);
      int offTheBars = 0;
      for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
          offTheBars += ink.inks(x, y) && isPage(ink.bare.at(x, y), PageGround::asNewDevice);
      EXPECT_EQ(offTheBars, 0) << "label pixels off the bars on " << nameOf(device) << " at " << size.width;
    }
    EXPECT_EQ(shown[1], shown[0]) << "cairo against the bitmap at " << size.width;
    EXPECT_EQ(shown[2], shown[0]) << "SVG against the bitmap at " << size.width;
    FreeGraphPtr(graph);
  }
}

// The pieces of the bars that the picture of the graph drawn without its data labels, in true colour, shows
// in the series' colours: each stretch of touching pixels of one series' colour, by its bounds in pixels
// (right and bottom past the last pixel). A swatch of the legend is one too, too small to hold a label.
struct Piece {
  int series, left, top, right, bottom;
};
std::vector<Piece> barPieces(GraphPtr graph, PictureDevice device, Size size,
                             const std::vector<RGB16>& colours) {
  uint16_t flags = 0, none = 0;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &flags);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &none);
  const Image bare = devicePicture(graph, device, size.width, size.height, false, true);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &flags);
  const auto seriesAt = [&](int x, int y) {
    const Argb c = bare.at(x, y);
    for (size_t s = 0; s < colours.size(); ++s)
      if (std::abs(int((c >> 16) & 0xff) - colours[s].red / 257) <= 8 &&
          std::abs(int((c >> 8) & 0xff) - colours[s].green / 257) <= 8 &&
          std::abs(int(c & 0xff) - colours[s].blue / 257) <= 8)
        return int(s);
    return -1;
  };
  std::vector<Piece> pieces;
  std::vector<char> seen(bare.pixels.size(), 0);
  for (int y0 = 0; y0 < bare.height; ++y0)
    for (int x0 = 0; x0 < bare.width; ++x0) {
      const int series = seriesAt(x0, y0);
      if (series < 0 || seen[size_t(y0 * bare.width + x0)]) continue;
      Piece piece{series, x0, y0, x0 + 1, y0 + 1};
      std::vector<std::pair<int, int>> next = {{x0, y0}};
      seen[size_t(y0 * bare.width + x0)] = 1;
      while (!next.empty()) {
        const auto [x, y] = next.back();
        next.pop_back();
        piece.left = std::min(piece.left, x), piece.right = std::max(piece.right, x + 1);
        piece.top = std::min(piece.top, y), piece.bottom = std::max(piece.bottom, y + 1);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int u = x + dx, v = y + dy;
          if (u < 0 || v < 0 || u >= bare.width || v >= bare.height || seen[size_t(v * bare.width + u)] ||
              seriesAt(u, v) != series)
            continue;
          seen[size_t(v * bare.width + u)] = 1;
          next.push_back({u, v});
        }
      }
      pieces.push_back(piece);
    }
  return pieces;
}

// Each piece of a bar with room for its data label that shows none on the device, a line each: room along
// the line for the widest label that the device draws and its height more, and twice its height across it,
// so that the label can keep a space from its neighbours' on every side; where it draws none, for a value of
// two digits. `shown` takes the labels drawn, by
// their series and text.
std::string roomyPiecesWithoutLabels(GraphPtr graph, Size size, PictureDevice device,
                                     const std::vector<RGB16>& colours, std::vector<std::string>& shown) {
  const std::vector<Piece> pieces = barPieces(graph, device, size, colours);
  std::vector<InkedText> labels;
  double widest = 0, tallest = 0;
  for (const InkedText& text : inkedTexts(graph, size, device))
    if (text.object == KX_OBJ_DATA_LABEL) {
      labels.push_back(text);
      shown.push_back(std::to_string(text.series) + " " + text.text);
      widest = std::max(widest, text.right - text.left), tallest = std::max(tallest, text.bottom - text.top);
    }
  if (labels.empty()) {
    // None drawn: the room that a value of two digits takes at the data labels' font, each digit 0.556 of its
    // height wide and inked 0.716 of it high, as the labels' face sets them.
    int16_t em = 0;
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_SIZE, &em);
    const double pixels = std::abs(double(em)) * size.height / 32766;
    widest = 2 * 0.556 * pixels, tallest = 0.716 * pixels;
  }
  std::string faults;
  for (const Piece& piece : pieces) {
    const auto holds = [&](const InkedText& label) {
      const double x = (label.left + label.right) / 2, y = (label.top + label.bottom) / 2;
      return label.series == piece.series && x > piece.left && x < piece.right && y > piece.top &&
             y < piece.bottom;
    };
    const bool roomy =
        piece.right - piece.left >= widest + tallest && piece.bottom - piece.top >= 2 * tallest;
    if (roomy && std::ranges::none_of(labels, holds))
      faults += "\n  " + std::string(nameOf(device)) + " at " + std::to_string(size.width) + ": series " +
                std::to_string(piece.series) + "'s piece " + std::to_string(piece.right - piece.left) +
                " by " + std::to_string(piece.bottom - piece.top) + " at " + std::to_string(piece.left) +
                "," + std::to_string(piece.top) + " shows no label (the widest drawn " +
                std::to_string(int(widest)) + " by " + std::to_string(int(tallest)) + ")";
  }
  if (labels.empty() && widest == 0) faults += "\n  " + std::string(nameOf(device)) + ": no data label drawn";
  return faults;
}

// The staff survey of the guide's program, drawn at the sizes of a report: each bar's shares stand on their
// pieces, and a piece as narrow as 2 % of its bar holds no room for its share, which runs over the pieces
// beside it. Such a share gave way to none that stood within their pieces, which gave way to it instead: at
// 320 by 240 the first statement's "12%", three pieces wide and over the axis line, stood where its bar's
// "48%" had room on its own piece, and at 480 by 360 an "8%" took the place of a "15%". Now every piece with
// room for its share shows it, on every device alike.
TEST_F(TextOverlap, AShareThatFitsItsPieceIsNotLostToOneThatRunsPastItsOwn) {
  const std::vector<RGB16> colours = {{0xC2C2, 0x4444, 0x3C3C},
                                      {0xEAEA, 0x9C9C, 0x8C8C},
                                      {0xD0D0, 0xD0D0, 0xD0D0},
                                      {0x9090, 0xC4C4, 0x8E8E},
                                      {0x3A3A, 0x8A8A, 0x4A4A}};
  static std::string faults;
  static const std::vector<RGB16>* wanted;
  faults.clear();
  wanted = &colours;
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
      SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)),
                E00_OK);
      std::vector<std::string> shown[std::size(kPictureDevices)];
      for (size_t d = 0; d < std::size(kPictureDevices); ++d)
        faults += roomyPiecesWithoutLabels(graph, size, kPictureDevices[d], *wanted, shown[d]);
      EXPECT_FALSE(shown[0].empty());
      EXPECT_EQ(shown[1], shown[0]) << "cairo against the bitmap at " << size.width;
      EXPECT_EQ(shown[2], shown[0]) << "SVG against the bitmap at " << size.width;
    }
    return 0;
  };
  EXPECT_EQ(guide_main_staff_survey(), 0);
  guide_writer = nullptr;
  EXPECT_EQ(faults, "");
}

// A host of bars whose values must stand on no bar but their own.
struct BarValueHost {
  const char* name;
  std::vector<RGB16> colours;
  std::vector<std::vector<double>> rows;  // NaN for an empty cell.
  std::vector<std::string> groups;
  std::vector<int16_t> variants;
  // Sets the host's own look on the new graph; lays it out at the size and answers what faults the layout
  // shows.
  std::function<Faults(GraphPtr, Size)> layOut;
};

// Four series over eight teams: a wide first, a tiny second, a third that grows from team to team and a
// fourth that fills the bar to 100.
BarValueHost teamsHost() {
  BarValueHost teams{"teams",
                     {{0xC2C2, 0x4444, 0x3C3C},
                      {0x2020, 0x2020, 0x9090},
                      {0x9090, 0xC4C4, 0x8E8E},
                      {0xEAEA, 0xC0C0, 0x5050}},
                     std::vector<std::vector<double>>(4),
                     {},
                     {KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE},
                     [](GraphPtr graph, Size size) { return faultsOnEveryDevice(graph, size); }};
  for (int g = 0; g < 8; ++g) {
    teams.groups.push_back("Team " + std::to_string(g + 1));
    const double third = 10 + 3 * g;
    teams.rows[0].push_back(30), teams.rows[1].push_back(2), teams.rows[2].push_back(third),
        teams.rows[3].push_back(68 - third);
  }
  return teams;
}

// The host's graph in the variant, in the host's colours, its bars a gap apart, which keeps each from the one
// of its series beside it, with the data labels `labels`, on a page of the size; laid out as the host lays it
// out, with the faults that the layout shows.
GraphPtr barValueGraph(const BarValueHost& host, int16_t variant, uint16_t labels, Size size,
                       Faults& faults) {
  const GraphPtr graph = hostGraph(variant, host.rows, host.groups);
  const int16_t gap = 40;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GROUP_GAP,
               const_cast<int16_t*>(&gap));
  for (int16_t s = 0; s < int16_t(host.colours.size()); ++s) {
    const RGB16 c = host.colours[size_t(s)];
    const SeriesColorValue colour = {s, c.red, c.green, c.blue};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
                 const_cast<SeriesColorValue*>(&colour));
  }
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &labels);
  gallery_set_page_size(graph, size.width, size.height);
  faults = host.layOut(graph, size);
  return graph;
}

// A tiny piece between two wide ones, on bars of every layout: the tiny piece's label, wider or higher than
// its piece, runs onto the pieces beside it and is drawn before the label of the piece after it, whose room
// grows from bar to bar. Every piece with room for its label shows it, on every device alike, and no text
// covers another.
TEST_F(TextOverlap, LabelsThatFitTheirPiecesAreNotLostToOnesThatRunPastTheirOwn) {
  struct Case {
    const char* name;
    int16_t variant;
    uint16_t labels;
  };
  const uint16_t own = 1 | 4;
  // Under the address sanitiser, which draws some ten times slower, the least size alone.
#if defined(__SANITIZE_ADDRESS__)
  const Size sizes[] = {{320, 240}};
#else
  const Size sizes[] = {{320, 240}, {480, 360}, {800, 600}};
#endif
  const BarValueHost teams = teamsHost();
  for (const Case c : {Case{"horizontal percent bars", KX_VARIANT_HORIZONTAL_BAR_PERCENT, own},
                       Case{"percent bars", KX_VARIANT_VERTICAL_BAR_PERCENT, own},
                       Case{"horizontal stacked bars", KX_VARIANT_HORIZONTAL_BAR_STACKED, own},
                       Case{"stacked bars", KX_VARIANT_VERTICAL_BAR_STACKED, own},
                       Case{"horizontal bars side by side", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, 1},
                       Case{"bars side by side", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 1}})
    for (const Size size : sizes) {
      Faults laidOut;
      const GraphPtr graph = barValueGraph(teams, c.variant, c.labels, size, laidOut);
      EXPECT_EQ(faultLines(laidOut), "") << c.name << " at " << size.width;
      std::vector<std::string> shown[std::size(kPictureDevices)];
      std::string faults;
      for (size_t d = 0; d < std::size(kPictureDevices); ++d)
        faults += roomyPiecesWithoutLabels(graph, size, kPictureDevices[d], teams.colours, shown[d]);
      EXPECT_EQ(faults, "") << c.name;
      EXPECT_EQ(shown[1], shown[0]) << "cairo against the bitmap, " << c.name << " at " << size.width;
      EXPECT_EQ(shown[2], shown[0]) << "SVG against the bitmap, " << c.name << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

std::vector<BarValueHost> barValueHosts() {
  std::vector<BarValueHost> hosts;
  // The teams: the third's values, wider across than their bars, moved off the taller fourth bar to stand
  // flush within their own bar's edge, over the tiny bar's air, and at 480 by 360 the tops of their digits
  // then stood 1 to 2 pixels on the first series' bar, two places up, black on red.
  hosts.push_back(teamsHost());
  // Operating budgets of sixteen hospital departments in euros near a billion, with decimals, outturn beside
  // plan on their side, the values beyond the bars' ends, the axis capped at 1.5e9 with one plan past it and
  // pinned: at 320 by 240 "833,412,010" stood where the longer plan bar below its own ends.
  hosts.push_back(
      {"budgets",
       {{0x1F1F, 0x7777, 0xB4B4}, {0xFFFF, 0x7F7F, 0x0E0E}},
       {{1234567890.12, 1412002877.5, 987654321.98, 402118555.25, 1088776554.4, 640211877.03, 299887766.66,
         833412009.9, 512700000.07, 358000123.5, 277455321.45, 702030405.06, 190884221.2, 455600780.99,
         98765432.1, 150000000.5},
        {1301220450.75, 1623450099.95, 1011234567.8, 418000000.0, 1150000000.55, NAN, 310440321.7,
         860000000.25, 530123456.78, 361000000.0, 290000000.01, 690000000.33, 201004300.0, 470120000.5,
         101000000.0, 162345678.9}},
       {"Emergency and Acute Admissions Unit", "Oncology and Haematology (adult services)",
        "Cardiology and Cardiothoracic Surgery", "Paediatrics",
        "Mental Health Inpatient and Community Services", "Radiology and Nuclear Medicine", "Pharmacy",
        "Orthopaedics and Trauma", "Renal Dialysis Network (three satellite sites)", "Maternity", "Neurology",
        "Facilities, Estates and Sterile Services", "Laboratory Medicine", "ICU", "Ophthalmology",
        "Information Technology and Digital Records"},
       {KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE},
       [](GraphPtr graph, Size size) {
         const RangeValue cap = {1, {0, 0, 0}, 0.0, 1.5e9};
         const uint16_t pinned = 1, grouped = 5, off = 0;
         const int16_t beyond = 4;
         SetGraphTitle(graph, "Operating budget by department, EUR");
         SetGraphFootNote(
             graph, "Source: finance directorate, ledger close 31 Dec 2025; plan as tabled 14 Jan 2026");
         SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_RANGE,
                      const_cast<RangeValue*>(&cap));
         SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE,
                      const_cast<uint16_t*>(&pinned));
         SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL,
                      KX_ATTR_DATA_LABEL_FORMAT_CODE, const_cast<uint16_t*>(&grouped));
         SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE,
                      const_cast<uint16_t*>(&grouped));
         SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AUTOFIT_ALL,
                      const_cast<uint16_t*>(&off));
         SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SUBTITLE_SHOWN,
                      const_cast<uint16_t*>(&off));
         EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
                   E00_OK);
         SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL,
                      KX_ATTR_Y1_DATA_LABEL_PLACEMENT, const_cast<int16_t*>(&beyond));
         return faultsAsLaidOut(graph, size);
       }});
  return hosts;
}

// How far a value inked as `label` stands from `bar` (pixels): along the bars from the ink's span to the
// bar's (to its end, for a value set past it), and across them from the middle of its line to the bar's
// middle (`across`: the bars run across), where the tails of its commas below the line's digits play no part:
// a reader sees "702,030,405" stand level with the bar by its digits.
struct Apart {
  double along, across;
};
Apart apartFrom(const InkedText& label, const Piece& bar, bool across) {
  const double from = across ? label.left : label.top, to = across ? label.right : label.bottom,
               start = across ? bar.left : bar.top, end = across ? bar.right : bar.bottom;
  const double middle = across ? label.top + label.lineBottom : label.left + label.right,
               barMiddle = across ? bar.top + bar.bottom : bar.left + bar.right;
  return {std::max({from - end, start - to, 0.0}), std::abs(middle - barMiddle) / 2};
}

// A bar's value as a device draws it, with the bars the device fills and its own among them: the bar of its
// series that it stands nearest (apartFrom). `at` names the drawing for a fault's line.
struct BarValue {
  const InkedText& label;
  const Piece& own;
  const std::vector<Piece>& bars;
  bool across;
  std::string at;
};

// Draws every host of bar values with its values shown, in each of its variants, at every size, and hands
// each value that each device shows to `judge`; every host shows some.
void forEveryBarValue(const std::function<void(const BarValue&)>& judge) {
  for (const BarValueHost& host : barValueHosts()) {
    int shown = 0;
    for (const int16_t variant : host.variants)
      for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
        const bool across = variant == KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE;
        Faults laidOut;
        const GraphPtr graph = barValueGraph(host, variant, 1, size, laidOut);
        EXPECT_EQ(faultLines(laidOut), "") << host.name << " " << size.width;
        for (const PictureDevice device : kPictureDevices) {
          const std::vector<Piece> bars = barPieces(graph, device, size, host.colours);
          ASSERT_FALSE(bars.empty());
          const std::string at = "\n  " + std::string(host.name) + (across ? " across" : " upright") +
                                 " at " + std::to_string(size.width) + ", " + nameOf(device) + ": \"";
          for (const InkedText& label : inkedTexts(graph, size, device)) {
            if (label.object != KX_OBJ_DATA_LABEL) continue;
            ++shown;
            const auto own = std::ranges::min_element(bars, {}, [&](const Piece& b) {
              const Apart apart = apartFrom(label, b, across);
              return b.series != label.series ? INFINITY : std::hypot(apart.along, apart.across);
            });
            judge({label, *own, bars, across, at + label.text + "\" "});
          }
        }
        FreeGraphPtr(graph);
      }
    EXPECT_GT(shown, 0) << host.name;
  }
}

// A value may touch the bars that share its own bar's edge, by a pixel at most, and stands on no other bar at
// all, nor does a bar of its group that is longer than its own reach under its digits. Judged on the ink of
// every device against the pixels the bars fill, upright and on their side, at every size.
TEST_F(TextOverlap, BarValuesStandOnNoBarButTheirOwn) {
  std::string faults;
  forEveryBarValue([&](const BarValue& value) {
    const InkedText& label = value.label;
    const bool across = value.across;
    const auto acrossOf = [&](const Piece& b) {
      return across ? std::pair{b.top, b.bottom} : std::pair{b.left, b.right};
    };
    const auto alongOf = [&](const Piece& b) {
      return across ? std::pair{b.left, b.right} : std::pair{b.top, b.bottom};
    };
    const auto [ownFrom, ownTo] = acrossOf(value.own);
    const auto [ownStart, ownEnd] = alongOf(value.own);  // Across: left to right; upright: top down.
    for (const Piece& bar : value.bars) {
      if (&bar == &value.own) continue;
      const double x = std::min<double>(label.right, bar.right) - std::max<double>(label.left, bar.left),
                   y = std::min<double>(label.bottom, bar.bottom) - std::max<double>(label.top, bar.top);
      const auto [from, to] = acrossOf(bar);
      // A bar beside its own shares its edge's row of pixels, and the label may reach a pixel past it; but
      // not past its own bar's end, where a longer bar beside it would reach under its digits.
      const bool beside = from <= ownTo && to >= ownFrom;
      const double past = across ? std::min<double>(label.right, bar.right) -
                                       std::max({label.left, double(bar.left), ownEnd + 1.0})
                                 : std::min({label.bottom, double(bar.bottom), ownStart - 1.0}) -
                                       std::max<double>(label.top, bar.top);
      if ((x > (beside ? 2 : 0.5) && y > (beside ? 2 : 0.5)) ||
          (beside && past > -0.5 && (across ? y : x) > 2))
        faults += value.at + "stands " + std::to_string(int(std::max(x, past))) + " x " +
                  std::to_string(int(y)) + " px on a bar of series " + std::to_string(bar.series) +
                  (beside ? " beside its own" : "");
    }
  });
  EXPECT_EQ(faults, "");
}

// A value is read as the value of the bar that it stands level with, among the bars whose ends it stands
// about as near as its own's: at 320 by 240 the teams' third series' "31", wider across than its bar, moved
// off the longer fourth bar to stand flush within its bar's edge, the middle of its ink nearer the middle of
// the first series' bar, which ends a value short of its own, and read as that bar's. Among the bars no
// farther from a value's ink along the bars than its own by the ink's height, its own stands nearest the
// ink's middle across them.
TEST_F(TextOverlap, BarValuesStandByTheirOwnBars) {
  std::string faults;
  forEveryBarValue([&](const BarValue& value) {
    const Apart own = apartFrom(value.label, value.own, value.across);
    const double height = value.label.bottom - value.label.top;
    for (const Piece& bar : value.bars)
      if (const Apart apart = apartFrom(value.label, bar, value.across);
          &bar != &value.own && apart.along <= own.along + height && apart.across <= own.across) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "stands %.1f px off the middle of a bar of series %d, %.1f px off its end, and %.1f px "
                      "off its own bar's, %.1f px off its end",
                      apart.across, bar.series, apart.along, own.across, own.along);
        faults += value.at + line;
      }
  });
  EXPECT_EQ(faults, "");
}

// A bar of 0 stands as a line where the bars start, on their axis line, and its label, set inside its end or
// centred on it, reaches back over that line, as does the label of a bar narrower than itself, onto the
// category names beyond. Each stands past the line instead, on every device: no pixel of a label's ink lies
// where the bars start or before it. The bars are red, and a label's ink is what it changes in the picture
// drawn without the labels.
TEST_F(TextOverlap, DataLabelsKeepOffTheAxisLineTheirBarsStandOn) {
  const std::vector<std::string> drives = {"Archive", "Backup", "Cache", "Scratch"};
  const std::vector<std::vector<double>> latency = {{0, 0.5, 41, 87}};
  const auto reddish = [](Argb c) {
    const int r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
    return r > 180 && r - g > 60 && r - b > 60;
  };
  for (const uint16_t inside : {uint16_t{3}, uint16_t{0}})  // inside the end, and centred
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, latency, drives);
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_DATA_LABEL_PLACEMENT,
                   const_cast<uint16_t*>(&inside));
      const SeriesColorValue red = {0, 0xFFFF, 0, 0};
      const uint16_t values = 1;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
                   const_cast<SeriesColorValue*>(&red));
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                   const_cast<uint16_t*>(&values));
      gallery_set_page_size(graph, size.width, size.height);
      ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                        uint16_t(size.height)),
                E00_OK);
      for (const PictureDevice device : kPictureDevices) {
        const std::string drawing = "placement " + std::to_string(inside) + " at " +
                                    std::to_string(size.width) + " on " + nameOf(device);
        const DataLabelInk ink = dataLabelInk(graph, device, size);
        ASSERT_FALSE(ink.bare.pixels.empty()) << drawing;
        // Where the bars start: their leftmost column.
        int start = size.width;
        for (int y = 0; y < size.height; ++y)
          for (int x = 0; x < size.width; ++x)
            if (reddish(ink.bare.at(x, y))) start = std::min(start, x);
        ASSERT_LT(start, size.width) << drawing;
        int inked = 0, back = 0;
        for (int y = 0; y < size.height; ++y)
          for (int x = 0; x < size.width; ++x)
            if (ink.inks(x, y)) {
              ++inked;
              back += x <= start;
            }
        EXPECT_GT(inked, 0) << drawing;
        EXPECT_EQ(back, 0) << "label pixels on or before the line where the bars start, " << drawing;
      }
      FreeGraphPtr(graph);
    }
}

// Values of a billion print wider than their bars: the labels of the first group reach left over the value
// axis's scale and those of the last right over the legend, unless they give way to the texts drawn before
// them as to one another.
TEST_F(TextOverlap, BarLabelsGiveWayToTheScaleAndTheLegend) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::vector<std::vector<double>> turnover(3);
  for (size_t s = 0; s < turnover.size(); ++s)
    for (size_t m = 0; m < months.size(); ++m)
      turnover[s].push_back(1.23456789e9 + double(s + 3 * m) * 3.3e7);
  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_STACKED, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = hostGraph(variant, turnover, months);
      const uint16_t values = 1;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                   const_cast<uint16_t*>(&values));
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << "variant " << variant;
      FreeGraphPtr(graph);
    }
}

// Shows a scatter chart's two axis titles, with the texts given.
void titleScatter(GraphPtr graph, const char* title, const char* xTitle, const char* yTitle) {
  const uint16_t on = 1;
  for (const uint16_t shown : {KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, shown, const_cast<uint16_t*>(&on));
  SetGraphTitle(graph, title);
  SetGraphGroupsTitle(graph, xTitle);
  SetGraphY1AxisTitle(graph, yTitle);
}

// Beside a horizontal scatter chart the X axis's scale stands at the left of the frame, level: the layout
// keeps room there for its labels as well as for the X title beyond them.
TEST_F(TextOverlap, HorizontalScatterTitleKeepsOffItsScale) {
  const std::vector<double> pairs = {188, 88, 192, 94, 185, 84, 196, 120, 190, 91, 183, 86, 194, 97, 187, 89};
  // A new graph's look; one whose host gives the page's size (in hundredths of a millimetre, the picture's
  // at 96 dots an inch); and the house style on that page.
  enum class Look { plain, page, house };
  for (const Size size : {Size{320, 240}, Size{800, 600}})
    for (const Look look : {Look::plain, Look::page, Look::house}) {
      const bool house = look == Look::house;
      const GraphPtr graph = hostGraph(KX_VARIANT_XY_SCATTER, {pairs}, std::vector<std::string>(16, ""));
      if (look != Look::plain) gallery_set_page_size(graph, size.width, size.height);
      if (house) house_style(graph, 1);
      const uint16_t horizontal = 0;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_ORIENTATION,
                   const_cast<uint16_t*>(&horizontal));
      titleScatter(graph, "Height and weight", "Height (cm)", "Weight (kg)");
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << size.width
                                                                  << (house ? " in the house style"
                                                                      : look == Look::page ? " on its page"
                                                                                           : "");
      FreeGraphPtr(graph);
    }
  // A host that sets the type by its index alone, with no name, has the horizontal scatter it draws laid out
  // as one: the Y title stood turned beside the frame, among the X scale's labels, and the X title level
  // under it, each naming the other axis.
  std::vector<double> plantA, plantB;
  for (int i = 0; i < 12; ++i) {
    plantA.insert(plantA.end(), {10 + 9.5 * i, 40 + 7.0 * i + (i % 3) * 5});
    plantB.insert(plantB.end(), {12 + 9.0 * i, 30 + 6.5 * i});
  }
  for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph =
        hostGraph(KX_VARIANT_XY_SCATTER, {plantA, plantB}, std::vector<std::string>(24, ""));
    SetGraphType(graph, KX_TYPE_H_SCATTER, nullptr);
    EXPECT_EQ(GetGraphOrientation(graph), KX_HORIZONTAL);
    const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF};
    const uint16_t marker = 300;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR,
                 const_cast<RGB16*>(&white));
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_MARKER_SIZE,
                 const_cast<uint16_t*>(&marker));
    titleScatter(graph, "Output against hours", "Hours worked", "Units per shift");
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << "two plants at " << size.width;
    // The values run along the foot, under their title read level; the hours up the side, by theirs turned.
    const SvgDocument svg = svgOf(graph, size);
    for (const auto& [object, text, turned] : {std::tuple{KX_OBJ_Y1_TITLE, "Units per shift", false},
                                               std::tuple{KX_OBJ_X_TITLE, "Hours worked", true}}) {
      const std::vector<SvgElement> titles = svg.texts({.object = object});
      ASSERT_EQ(titles.size(), 1U) << text;
      EXPECT_EQ(titles[0].text, text);
      EXPECT_EQ(titles[0].has("transform"), turned) << text << " at " << size.width;
    }
    FreeGraphPtr(graph);
  }
}

// How many pixels stand clear between the ink of the texts of `labels` and that of `title` on the device:
// on a raster, the least count of whole pixels between an inked pixel of each; in the SVG, the least
// distance between the inked boxes of their lines. Infinite where the device draws none of either.
double clearBetween(GraphPtr graph, Size size, PictureDevice device, uint16_t labels, uint16_t title) {
  double least = INFINITY;
  if (device == PictureDevice::svg) {
    const SvgDocument svg = svgOf(graph, size);
    InkMeter meter;
    std::vector<LineBox> titleBoxes;
    for (const SvgElement& text : svg.texts({.object = title}))
      for (const LineBox& box : meter.boxesOf(text)) titleBoxes.push_back(box);
    for (const SvgElement& text : svg.texts({.object = labels}))
      for (const LineBox& box : meter.boxesOf(text))
        for (const LineBox& t : titleBoxes) least = std::min(least, -depthOfCover(box, t));
    return least;
  }
  KxResult exported = E00_OK;
  const std::vector<InkRecorder::Ink> inks = rasterInks(graph, size, device, exported);
  EXPECT_EQ(exported, E00_OK);
  std::vector<const InkRecorder::Ink*> titles;
  for (const InkRecorder::Ink& ink : inks)
    if (ink.object == title) titles.push_back(&ink);
  for (const InkRecorder::Ink& ink : inks) {
    if (ink.object != labels) continue;
    for (const InkRecorder::Ink* t : titles) {
      const int apart =
          std::max({t->left - ink.right, ink.left - t->right, t->top - ink.bottom, ink.top - t->bottom}) - 1;
      if (apart >= least) continue;
      for (const auto& [x, y] : ink.pixels)
        for (const auto& [tx, ty] : t->pixels)
          least = std::min(least, double(std::max(std::abs(tx - x), std::abs(ty - y)) - 1));
    }
  }
  return least;
}

// The raster judge finds a text cut by the picture where its ink does not touch the edge: its first glyphs
// wholly outside, the edge in the gap after them. A text laid out within the picture is not found.
TEST_F(TextOverlap, ATextLaidOutPastTheEdgeIsFoundWhereItsInkKeepsOffIt) {
  const Size size{200, 100};
  InkRecorder::Ink ink{.text = "0.000000000008"};
  for (int x = 3; x < 150; x += 2) ink.pixels.emplace_back(x, 50);
  ink.left = 3, ink.right = 149, ink.top = ink.bottom = 50;
  const auto run = [](double from, double to) {
    return std::array<Corner, 4>{{{from, 50}, {to, 50}, {to, 50}, {from, 50}}};
  };
  ink.laidOut = run(-9, 150);
  EXPECT_EQ(faultLines(inkFaults({ink}, size)),
            "\n  \"0.000000000008\" leaves the picture by 9.0 pixels as laid out");
  ink.laidOut = run(0, 150);
  EXPECT_EQ(faultLines(inkFaults({ink}, size)), "");
}

// Value labels of tiny values, of billions with decimals and of negative tiny values, with data labels on,
// stand whole within the picture on every device, as a new graph lays them out and with the page given: on a
// large page of its size the scale's labels grown to their cells, which end at the picture's edge, ran off it
// by their first glyph on the raster devices ("0.000000000008" read "000000000008" at 1600 by 1200), whose
// glyphs stand on whole pixels and so run a little longer than the nominal measure that fitted them. Nor does
// any text print over another: at 320 by 240 a line's data label shared a row of ink with the text above it,
// a scale label or its neighbour's label ("0.000000000004" over "0.000000000003", "3750000000" over
// "4125000000"), where the two give-way bands stood less than a pixel apart.
TEST_F(TextOverlap, ScaleAndDataLabelsOfTinyAndLargeValuesStandWhole) {
  const std::vector<std::string> groups = {"A", "B", "C", "D", "E", "F"};
  const std::vector<std::pair<std::string, std::vector<std::vector<double>>>> tables = {
      {"tiny", {{3e-12, 4e-12, 5e-12, 6e-12, 8e-12, 9e-12}}},
      {"negative tiny", {{-3e-12, -4e-12, -5e-12, -6e-12, -8e-12, -9e-12}}},
      {"billions", {{1.23456e9, 2.5e9, 3.75e9, 4.125e9, 5.5e9, 6.2e9}}}};
  const Size sizes[] = {{320, 240}, {800, 600}, {1200, 900}, {1600, 1200}};
  std::string all;
  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_VERTICAL_LINE_ABSOLUTE})
    for (const auto& [name, rows] : tables)
      for (const bool pageGiven : {false, true})
        for (const Size size : sizes) {
          const GraphPtr graph = hostGraph(variant, rows, groups);
          const uint16_t values = 1;
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                       const_cast<uint16_t*>(&values));
          SetGraphTitle(graph, "Leakage");
          if (pageGiven) gallery_set_page_size(graph, size.width, size.height);
          const Faults faults = faultsOnEveryDevice(graph, size);
          if (!faults.empty())
            all += "\n" + std::string(kx_GetGraphTypeName(variant)) + " of " + name +
                   (pageGiven ? " on a page of its size" : "") + faultLines(faults);
          FreeGraphPtr(graph);
        }
  EXPECT_EQ(all, "");
}

// The texts of `object`, the data labels unless another is named, that the device draws of the graph as they
// stand, in the order drawn: series and text.
std::vector<std::string> labelsDrawn(GraphPtr graph, Size size, PictureDevice device,
                                     int object = KX_OBJ_DATA_LABEL) {
  std::vector<std::string> labels;
  if (device == PictureDevice::svg) {
    for (const SvgElement& text : svgOf(graph, size).texts())
      if (text.object == object) labels.push_back(std::to_string(text.series) + " " + text.text);
    return labels;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    if (ink.object == object) labels.push_back(std::to_string(ink.series) + " " + ink.text);
  EXPECT_EQ(exported, E00_OK);
  return labels;
}

// Where a raster device draws other data labels of the graph than the SVG, whose labels `svg` holds: for
// each, after `where`, the labels that it alone shows and those that the SVG alone shows. Empty where the
// three show the same.
std::string labelsShownApartFromTheSvg(GraphPtr graph, Size size, std::vector<std::string> svg,
                                       const std::string& where) {
  std::string apart;
  std::ranges::sort(svg);
  for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
    std::vector<std::string> shown = labelsDrawn(graph, size, device);
    std::ranges::sort(shown);
    if (shown == svg) continue;
    std::vector<std::string> alone, svgAlone;
    std::ranges::set_difference(shown, svg, std::back_inserter(alone));
    std::ranges::set_difference(svg, shown, std::back_inserter(svgAlone));
    apart += where + nameOf(device) + " alone shows";
    for (const std::string& label : alone) apart += " [" + label + "]";
    apart += ", the SVG alone";
    for (const std::string& label : svgAlone) apart += " [" + label + "]";
  }
  return apart;
}

// A multi-bar chart of millions and billions at 320 by 240: the charts of the first column show their scale
// in the room that the layout keeps beside the frame for it, where every chart's scale was fitted between two
// charts, none showed a label and a quarter of the picture stood empty at the left.
TEST_F(TextOverlap, MultiBarScalesTakeTheRoomBesideTheFrame) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
  for (const double scale : {1e6, 1e9})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      std::vector<std::vector<double>> sales(4);
      for (int i = 0; i < 24; ++i) sales[size_t(i / 6)].push_back(scale * (1.5 + (i * 37 % 11) / 3.0));
      const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, sales, months);
      SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_MULTI_BAR);
      gallery_set_page_size(graph, size.width, size.height);
      house_style(graph, 4);
      std::ostringstream on;
      on << "values of " << scale << " at " << size.width;
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << on.str();
      // Three columns: the first holds the first chart and, in the lower half, the fourth. Their scales stand
      // left of the first column's charts, which begin a sixth of the frame's width in.
      Box frame{};
      ASSERT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX,
                             &frame),
                1);
      const double edge = KX_VIRTUAL_MAX, toPixel = size.width / (2 * edge);
      const double firstColumn = (frame.left + edge + (frame.right - frame.left) / 6.0) * toPixel;
      for (const PictureDevice device : kPictureDevices) {
        int shown[2] = {0, 0};  // Upper, lower chart
        const auto count = [&](double right, double middle) {
          if (right < firstColumn) ++shown[middle < size.height / 2.0 ? 0 : 1];
        };
        if (device == PictureDevice::svg) {
          InkMeter meter;
          for (const SvgElement& label : svgOf(graph, size).texts({.object = KX_OBJ_Y1_LABEL}))
            for (const LineBox& box : meter.boxesOf(label))
              count(std::max(box.corners[1].x, box.corners[2].x), (box.corners[0].y + box.corners[2].y) / 2);
        } else {
          KxResult exported = E00_OK;
          for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
            if (ink.object == KX_OBJ_Y1_LABEL) count(ink.right, (ink.top + ink.bottom) / 2.0);
          EXPECT_EQ(exported, E00_OK);
        }
        EXPECT_GE(shown[0], 2) << nameOf(device) << ": the first chart with " << on.str();
        EXPECT_GE(shown[1], 2) << nameOf(device) << ": the fourth chart with " << on.str();
      }
      FreeGraphPtr(graph);
    }
}

// A multi-bar chart of four series of millions, 1.5 to 4.8 million, on a page of the picture's size: its
// small charts in three columns, a scale of 0 to 6,000,000 by 2,000,000 each.
GraphPtr millionsInFourCharts(Size size) {
  std::vector<std::vector<double>> sales(4);
  for (int i = 0; i < 24; ++i) sales[size_t(i / 6)].push_back(1e6 * (1.5 + (i * 37 % 11) / 3.0));
  const GraphPtr graph =
      hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, sales, {"Jan", "Feb", "Mar", "Apr", "May", "Jun"});
  SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_MULTI_BAR);
  gallery_set_page_size(graph, size.width, size.height);
  house_style(graph, 4);
  return graph;
}

// The scale labels that the device draws beside each small chart of a grid of `columns` columns and two rows,
// bottom up, a chart a line: a label belongs to the chart whose left edge (a sixth of its cell in, as the
// grid shrinks its cells) stands nearest to its right.
std::vector<std::string> scaleLabelsByChart(GraphPtr graph, Size size, PictureDevice device, int columns) {
  Box frame{};
  EXPECT_EQ(
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &frame),
      1);
  const double edge = KX_VIRTUAL_MAX, toPixel = size.width / (2 * edge);
  const double cell = (frame.right - frame.left) * toPixel / columns;
  const double firstLeft = (frame.left + edge) * toPixel + cell * 0.175;
  struct Label {
    int chart;
    double middle;
    std::string text;
  };
  std::vector<Label> labels;
  const auto add = [&](double right, double middle, const std::string& text) {
    const int column = std::clamp(int(std::ceil((right - firstLeft) / cell)), 0, columns - 1);
    labels.push_back({(middle < size.height / 2.0 ? 0 : columns) + column, middle, text});
  };
  if (device == PictureDevice::svg) {
    InkMeter meter;
    for (const SvgElement& label : svgOf(graph, size).texts({.object = KX_OBJ_Y1_LABEL}))
      for (const LineBox& box : meter.boxesOf(label))
        add(std::max(box.corners[1].x, box.corners[2].x), (box.corners[0].y + box.corners[2].y) / 2,
            label.text);
  } else {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
      if (ink.object == KX_OBJ_Y1_LABEL) add(ink.right, (ink.top + ink.bottom) / 2.0, ink.text);
    EXPECT_EQ(exported, E00_OK);
  }
  std::ranges::sort(labels, [](const Label& a, const Label& b) { return a.middle > b.middle; });
  std::vector<std::string> charts(size_t(2 * columns));
  for (const Label& label : labels)
    charts[size_t(label.chart)] += (charts[size_t(label.chart)].empty() ? "" : " ") + label.text;
  return charts;
}

// The same host at 320 by 240: the charts of the middle and last columns, whose room between two charts holds
// no "6000K" even at 6 points, showed no scale at all; their scales now read in millions, and so do the first
// column's, beside the frame, which read "6000K" beside the others' "6M" for the same scale. At 800 by 600
// every chart has the room for its thousands.
TEST_F(TextOverlap, MultiBarScalesBetweenChartsReadInMillionsWhereThousandsFindNoRoom) {
  const std::string thousands = "0K 2000K 4000K 6000K", millions = "0M 2M 4M 6M";
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = millionsInFourCharts(size);
    // Laid out at the size, as every picture of it is.
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << size.width;
    const std::string between = size.width == 320 ? millions : thousands;
    const std::vector<std::string> expected = {between, between, between, between, "", ""};
    for (const PictureDevice device : kPictureDevices)
      EXPECT_EQ(scaleLabelsByChart(graph, size, device, 3), expected)
          << nameOf(device) << " at " << size.width;
    FreeGraphPtr(graph);
  }
}

// Four weather stations' months as a multi-bar chart on a page of the picture's size, with no groups title:
// under the last row of charts the picture stays empty for no more than the room between the two rows of
// charts, and the few pixels that the layout keeps at the page's foot. The layout kept under the frame the
// room that the months would take under one chart the frame's width, on top of the last row's own margin: at
// 320 by 240 it left 38 empty rows under the charts, where 4 to 5 stood between their rows.
TEST_F(TextOverlap, MultiBarLeavesNoEmptyBandUnderItsLastRow) {
  std::vector<std::vector<double>> rain(4);
  for (int i = 0; i < 48; ++i) rain[size_t(i / 12)].push_back(40 + (i * 53 % 17) * 11.5);
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char* const names[4] = {"Braemar, Aberdeenshire (339 m)", "Keswick, Lake District (77 m)",
                                "Cambridge, Botanic Garden (12m)", "Plymouth, Mount Batten (50 m)"};
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rain, months);
    for (int16_t s = 0; s < 4; ++s) SetGraphSeriesLabel(graph, s, names[s]);
    SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_MULTI_BAR);
    gallery_set_page_size(graph, size.width, size.height);
    house_style(graph, 4);
    const uint16_t off = 0;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_TITLE_SHOWN,
                 const_cast<uint16_t*>(&off));
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << size.width;
    Box frame{};
    ASSERT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX,
                           &frame),
              1);
    const double edge = KX_VIRTUAL_MAX;
    const int middle = int((edge - (frame.top + frame.bottom) / 2.0) * size.height / (2 * edge));
    const int rowHeight = int((frame.top - frame.bottom) * size.height / (4 * edge));
    // The layout keeps the frame's foot within 15,500 units of the page's middle.
    const int foot = int(std::ceil((edge - 15500) * size.height / (2 * edge)));
    for (const PictureDevice device : kPictureDevices) {
      const Image picture = devicePicture(graph, device, size.width, size.height);
      // The page, clear or white.
      const auto inked = [&](int y) {
        for (int x = 0; x < picture.width; ++x)
          if (const Argb p = picture.at(x, y); p >> 24 != 0 && (p & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
      };
      // The longest run of empty rows within half a row of charts of the frame's middle.
      int between = 0;
      for (int y = middle - rowHeight / 2, run = 0; y <= middle + rowHeight / 2; ++y)
        between = std::max(between, run = inked(y) ? 0 : run + 1);
      int lowest = picture.height - 1;
      while (lowest > 0 && !inked(lowest)) --lowest;
      const int under = picture.height - 1 - lowest;
      EXPECT_LE(under, between + foot)
          << nameOf(device) << " at " << size.width << ": " << under << " empty rows under the charts, "
          << between << " between their rows";
    }
    FreeGraphPtr(graph);
  }
}

// The faults that `look` finds, one a line, in each chart that a program of the guide hands over, laid out
// at each size, on a page of that size at 96 pixels an inch where `onPageOfItsSize`; `look` reads the size
// from `drawingSize`. Documents that the program saves go to a scratch folder.
std::string guideChartFaults(int (*guide)(), std::initializer_list<Size> sizes, bool onPageOfItsSize,
                             std::string (*look)(GraphPtr)) {
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  static std::string all;
  static bool pageSized;
  static std::string (*looked)(GraphPtr);
  all.clear(), pageSized = onPageOfItsSize, looked = look;
  for (const Size size : sizes) {
    drawingSize = size;
    guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
      if (pageSized)
        SetGraphDocSize(graph, (drawingSize.width * 2540 + 48) / 96, (drawingSize.height * 2540 + 48) / 96);
      EXPECT_EQ(
          ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(drawingSize.width), uint16_t(drawingSize.height)),
          E00_OK);
      all += looked(graph);
      return 0;
    };
    EXPECT_EQ(guide(), 0);
  }
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  return all;
}

// The guide's labelled bubbles, laid out on a page of each picture's size: India's bubble stands at the
// plot's left, its label beside the scale's "70" and on its line. At 480 by 360 the label gave way on every
// device though its ink stood some 8 pixels clear of the scale label's, its capital and small "i" judged as
// wide as a capital and a small letter of most others.
TEST_F(TextOverlap, BubbleLabelsBesideTheScaleShowWhereTheirInkStandsClear) {
  const auto india = [](GraphPtr graph) {
    std::string faults;
    for (const PictureDevice device : kPictureDevices) {
      const std::vector<std::string> shown = labelsDrawn(graph, drawingSize, device);
      if (std::ranges::find(shown, "0 India") == shown.end())
        faults += "\n" + std::string(nameOf(device)) + " at " + std::to_string(drawingSize.width) +
                  " leaves out India";
    }
    return faults;
  };
  EXPECT_EQ(guideChartFaults(guide_main_labelled_bubbles, {{480, 360}, {800, 600}}, true, india), "");
}

// The guide's release plan at 300 by 300, its time scale's dates each wider than the step it labels: every
// device shows the same dates. Judged from the middle of each device's own box of a label wider than its
// step, "Mar 01" and "Apr 26" stood between "Feb 01", "Mar 29" and "May 24" in the SVG and gave way on the
// raster devices, whose measures run a little longer.
TEST_F(TextOverlap, ScaleLabelsWiderThanTheirStepsGiveWayAlikeOnEveryDevice) {
  const auto dates = [](GraphPtr graph) {
    std::map<PictureDevice, std::vector<std::string>> shown;
    for (const PictureDevice device : kPictureDevices)
      shown[device] = labelsDrawn(graph, drawingSize, device, KX_OBJ_Y1_LABEL);
    const std::string at = "\nat " + std::to_string(drawingSize.width);
    std::string faults;
    if (shown[PictureDevice::svg].size() < 3)
      faults += at + " the SVG shows " + std::to_string(shown[PictureDevice::svg].size()) + " dates";
    for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
      if (shown[device] != shown[PictureDevice::svg])
        faults += at + " " + nameOf(device) + " shows " + std::to_string(shown[device].size()) +
                  " dates, the SVG " + std::to_string(shown[PictureDevice::svg].size());
    return faults;
  };
  EXPECT_EQ(guideChartFaults(guide_main_release_plan, {{300, 300}, {320, 240}}, false, dates), "");
}

// Crowded bubbles' labels give way alike on every device. The chart's title and the legend hold their texts
// within a margin of their boxes, so a label may stand up to such a box: at 333 by 201 a label just under
// the title, less than a pixel off its box, gave way on the raster devices and stood on the SVG.
TEST_F(TextOverlap, CrowdedBubbleLabelsGiveWayAlikeOnEveryDevice) {
  std::string all;
  for (const int16_t variant : {KX_VARIANT_BUBBLE_WITH_LABELS, KX_VARIANT_BUBBLE_DUAL_AXIS_WITH_LABELS})
    for (const Data data : {Data::groups50, Data::groups500})
      for (const Size size : {Size{300, 300}, Size{333, 201}, Size{320, 240}}) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        const std::vector<std::string> bitmap = labelsDrawn(graph, size, PictureDevice::bitmap);
        EXPECT_FALSE(bitmap.empty());
        for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg}) {
          const std::vector<std::string> shown = labelsDrawn(graph, size, device);
          if (shown != bitmap)
            all += "\n" + std::string(kx_GetGraphTypeName(variant)) + kDataNames[int(data)] + " at " +
                   std::to_string(size.width) + ": " + nameOf(device) + " draws " +
                   std::to_string(shown.size()) + " labels, the bitmap " + std::to_string(bitmap.size());
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// A point's value label that stands on the line of the scale's label of the same value, a little beyond its
// end, gives way alike on every device: at 800 by 600 a line of values near 1e-12 showed "0.000000000004"
// beside the scale's "0.000000000004" in the SVG and left it out on the raster devices. So does one a pixel
// above or below a scale's label: at 480 by 360, three stacked series of such values showed the label
// "-0.000000000002" of the first bar's foot, a pixel above the scale's "-0.000000000002", on the bitmap and
// in the SVG and left it out on cairo, whose lines stand a pixel lower.
TEST_F(TextOverlap, ValueLabelsBesideTheScaleGiveWayAlikeOnEveryDevice) {
  const std::vector<std::string> groups = {"A", "B", "C", "D", "E", "F"};
  const std::vector<std::vector<double>> tiny = {{3e-12, 4e-12, 5e-12, 6e-12, 8e-12, 9e-12}},
                                         billions = {{1.23456e9, 2.5e9, 3.75e9, 4.125e9, 5.5e9, 6.2e9}};
  std::vector<std::vector<double>> stacks(3);
  for (size_t s = 0; s < stacks.size(); ++s)
    for (size_t g = 0; g < groups.size(); ++g)
      stacks[s].push_back((double((g * 7 + s * 3) % 11) - 2) * 1e-12);
  struct Case {
    int16_t variant;
    const char* name;
    const std::vector<std::vector<double>>& rows;
    const char* title;
  };
  const Case cases[] = {{KX_VARIANT_VERTICAL_LINE_ABSOLUTE, "tiny", tiny, "Leakage"},
                        {KX_VARIANT_VERTICAL_LINE_ABSOLUTE, "billions", billions, "Leakage"},
                        {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, "tiny", tiny, "Leakage"},
                        {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, "billions", billions, "Leakage"},
                        {KX_VARIANT_VERTICAL_BAR_STACKED, "three series of tiny", stacks, "Drift"}};
  const uint16_t values = 1;
  // Under the address sanitiser, which lays out some ten times slower, the sizes at which the labels
  // differed.
#if defined(__SANITIZE_ADDRESS__)
  const Size sizes[] = {{480, 360}, {800, 600}};
#else
  const Size sizes[] = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
#endif
  std::string all;
  for (const Case& c : cases)
    for (const Size size : sizes) {
      const GraphPtr graph = hostGraph(c.variant, c.rows, groups);
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                   const_cast<uint16_t*>(&values));
      SetGraphTitle(graph, c.title);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                        uint16_t(size.height)),
                E00_OK);
      const std::vector<std::string> bitmap = labelsDrawn(graph, size, PictureDevice::bitmap);
      EXPECT_FALSE(bitmap.empty());
      for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg}) {
        const std::vector<std::string> shown = labelsDrawn(graph, size, device);
        if (shown != bitmap)
          all += "\n" + std::string(kx_GetGraphTypeName(c.variant)) + " of " + c.name + " at " +
                 std::to_string(size.width) + ": " + nameOf(device) + " draws " +
                 std::to_string(shown.size()) + " labels, the bitmap " + std::to_string(bitmap.size());
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The catalogue's radars with their data labels shown, with their own data, long names, 50 groups and large
// values, from 300 to 800 pixels wide: the data labels give way to the names round the rim and to the radial
// scale's labels alike on every device, and none covers another text. Those names and labels left the boxes
// of each device's own measure for the data labels to give way to: at 480 by 360 the SVG showed a "3" beside
// the scale that cairo left out, and in 50 groups at 300 by 300 cairo showed "14", "6.5" and "9.8" where the
// SVG showed "12.6", "7.8" and "8.4".
// Shows the graph's values as data labels and lays it out at the size, its legend on the right.
void showValuesLaidOut(GraphPtr graph, Size size) {
  const uint16_t values = 1;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
               const_cast<uint16_t*>(&values));
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                    uint16_t(size.height)),
            E00_OK);
}

// A host's radar line with data labels on a page of the picture's size: three cars rated on eight criteria
// named in up to 31 characters, one car not yet rated on its safety; or with `spokes` of 50, a team's scores
// with decimals on 50 skills of 26 characters.
GraphPtr ratedRadar(int spokes, Size size) {
  static const char* const criteria[8] = {"MPG",
                                          "Comfort",
                                          "Safety rating by the insurers",
                                          "Price",
                                          "Boot space in litres (seats up)",
                                          "Noise",
                                          "Range",
                                          "Resale"};
  static const double scores[3][8] = {
      {100, 72, 88, 64, 55, 70, 93, 81}, {62, 95, 91, 38, 80, 88, 60, 74}, {85, 60, 0, 90, 70, 52, 77, 66}};
  const GraphPtr graph = graphOfSize(3, int16_t(spokes));
  gallery_set_page_size(graph, size.width, size.height);
  const char* const cars[3] = {"Hatchback, petrol, 1.2 litres", "Estate, diesel, 2.0 litres, 4x4",
                               "City car, electric"};
  for (int16_t s = 0; s < 3; ++s) {
    SetGraphSeriesLabel(graph, s, cars[s]);
    for (int16_t k = 0; k < spokes; ++k)
      if (spokes != 8 || s != 2 || k != 2)
        SetGraphRowColData(graph, s, k, spokes == 8 ? scores[s][k] : 40 + (k * 37 + s * 11) % 60 + 0.5);
  }
  for (int16_t k = 0; k < spokes; ++k) {
    char name[64];
    std::snprintf(name, sizeof name, "Skill %02d of the assessment", k + 1);
    SetGraphGroupsLabel(graph, k, spokes == 8 ? criteria[k] : name);
  }
  SetGraphTitle(graph, spokes == 8 ? "Test drive ratings" : "Team skills, 50 areas");
  CreateRisers(graph, 3);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_RADAR_LINE), 1);
  house_style(graph, 3);
  house_style_lines(graph, 3);
  showValuesLaidOut(graph, size);
  return graph;
}

TEST_F(TextOverlap, RadarDataLabelsGiveWayAlikeOnEveryDevice) {
  // Under the address sanitiser, which draws some ten times slower, two of the pictures alone.
#if defined(__SANITIZE_ADDRESS__)
  constexpr Size kRadarSizes[] = {{300, 300}, {480, 360}};
#else
  constexpr Size kRadarSizes[] = {{300, 300}, {333, 201}, {480, 360}, {800, 600}};
#endif
  const uint16_t values = 1;
  std::string all;
  // The data labels drawn at 480 by 360 for each chart, over its data sets: some show on each. Values of ten
  // digits on the stacked radar of two axes find no place clear of its lines there.
  std::map<std::string, size_t> shownAt480;
  // The labels that each device shows, the texts over texts, and a line's markers over its data labels and
  // its lines, spokes and axis lines through them, stacked or not: the stacked radar lines' data labels were
  // judged against none of those lines.
  const auto judge = [&](GraphPtr graph, Size size, const std::string& where, bool markers) {
    const std::vector<std::string> svg = labelsDrawn(graph, size, PictureDevice::svg);
    if (size.width == 480) shownAt480[where.substr(1, 3)] += svg.size();
    all += labelsShownApartFromTheSvg(graph, size, svg, where);
    if (const Faults faults = faultsAsLaidOut(graph, size); !faults.empty())
      all += where + faultLines(faults);
    if (markers) {
      all += markersOverLabels(graph, size, where, dataLabel, "data label");
      const SvgDocument drawn = svgOf(graph, size);
      all += linesThroughLabels(graph, size, drawn, radarLines(drawn), where, dataLabel, "data label");
    }
  };
  for (const int16_t variant :
       {KX_VARIANT_RADAR_LINE, KX_VARIANT_RADAR_STACKED_AREA, KX_VARIANT_DUAL_AXIS_RADAR_STACKED_AREA})
    for (const Data data : {Data::own, Data::longNames, Data::groups50, Data::largeValues})
      for (const Size size : kRadarSizes) {
        int trueDepth = 0;
        const GraphPtr graph = shapedCatalogue(variant, data, trueDepth);
        ASSERT_NE(graph, nullptr);
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                     const_cast<uint16_t*>(&values));
        EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
        judge(graph, size, drawingOf(variant, data, size), true);
        FreeGraphPtr(graph);
      }
  for (const auto& [chart, shown] : shownAt480) EXPECT_GT(shown, 0u) << chart;
    // A host's ratings at 800 by 600 stood an estate's "80" under the city car's marker on the spoke of
    // boot space, the car's "70" over it.
#if defined(__SANITIZE_ADDRESS__)
  constexpr Size kRatingSizes[] = {{800, 600}};
#else
  constexpr Size kRatingSizes[] = {{320, 240}, {800, 600}};
#endif
  for (const int spokes : {8, 50})
    for (const Size size : kRatingSizes) {
      const GraphPtr graph = ratedRadar(spokes, size);
      judge(graph, size,
            "\nratings on " + std::to_string(spokes) + " spokes at " + std::to_string(size.width) + ": ",
            true);
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A host's stacked radar of three cars' scores on six qualities, its values shown: each label reads the
// running sum of its car's stack at its spoke, on every device. Once the scale took the series' lines on
// their sums to keep its labels off them, the labels stacked on sums already run up to the totals, and read
// "23" for the first car's economy of 6 (6 and the stack's 17), far from its marker.
TEST_F(TextOverlap, StackedRadarLabelsReadTheirOwnSums) {
  // Three cars' scores on six qualities.
  const std::vector<std::vector<double>> scores = {
      {6, 8, 7, 6, 9, 5}, {9, 6, 3, 4, 7, 3}, {4, 6, 10, 7, 8, 7}};
  // The running sums by hand: the first car alone, the first two, all three.
  static const std::set<std::string> sums[3] = {
      {"6", "8", "7", "9", "5"}, {"15", "14", "10", "16", "8"}, {"19", "20", "17", "24", "15"}};
  std::string all;
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_RADAR_STACKED_AREA, scores,
                                     {"Speed", "Comfort", "Room", "Economy", "Safety", "Price"});
    gallery_set_page_size(graph, size.width, size.height);
    showValuesLaidOut(graph, size);
    for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo, PictureDevice::svg}) {
      const std::vector<std::string> labels = labelsDrawn(graph, size, device);
      const std::string where =
          "\n" + std::to_string(size.width) + " on device " + std::to_string(int(device)) + ": ";
      // Most of the 18 labels have room at 800 by 600.
      if (size.width == 800 && labels.size() < 12) all += where + std::to_string(labels.size()) + " labels";
      for (const std::string& label : labels) {
        const size_t blank = label.find(' ');
        const int series = std::stoi(label.substr(0, blank));
        if (series < 0 || series > 2 || !sums[series].count(label.substr(blank + 1)))
          all += where + "series " + label;
      }
    }
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// A stacked radar line draws its scale over its spokes and series' lines, which start white: a line in the
// colour of the page under it cannot be seen under a label, and the scale reads as it does with the lines
// left without a colour, which is the same picture. A host's stacked radar of four sites' monthly throughput,
// some 1e9 with cents, its lines as they start on a white page, showed "3.0E+09 3.5E+09 4.0E+09" at 800 by
// 600 and "3.0E+09 4.0E+09" at 480 by 360, where every ring from "1.5E+09" out stands clear of what can be
// seen; on a pale page with lines of its colour, and with two axes, alike. Every device shows those labels.
TEST_F(TextOverlap, StackedRadarLinesInThePagesColourStrikeNoScaleLabel) {
  const std::vector<std::string> months = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
  std::vector<std::vector<double>> rows(4);
  for (int s = 0; s < 4; ++s)
    for (int g = 0; g < 12; ++g) rows[size_t(s)].push_back(2.1e8 + 1.37e8 * ((s * 5 + g * 7) % 9) + 0.37 * g);
  const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF}, pale = {0xFAFA, 0xF5F5, 0xE6E6};
  // The scale labels that the device draws, with their scale's object.
  const auto scaleLabels = [](GraphPtr graph, Size size, PictureDevice device) {
    std::vector<std::string> shown;
    for (const int object : {KX_OBJ_Y1_LABEL, KX_OBJ_Y2_LABEL})
      for (const std::string& label : labelsDrawn(graph, size, device, object))
        shown.push_back(std::to_string(object) + " " + label.substr(label.find(' ') + 1));
    std::ranges::sort(shown);
    return shown;
  };
  const auto join = [](const std::vector<std::string>& labels) {
    std::string all;
    for (const std::string& label : labels) all += " " + label;
    return all;
  };
  std::string all;
  for (const int16_t variant : {KX_VARIANT_RADAR_STACKED_AREA, KX_VARIANT_DUAL_AXIS_RADAR_STACKED_AREA})
    for (const RGB16* page : {&white, &pale})
      for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
        const std::string where = "\nvariant " + std::to_string(variant) +
                                  (page == &pale ? " on a pale page" : "") + " at " +
                                  std::to_string(size.width);
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", page->red >> 8, page->green >> 8,
                      page->blue >> 8);
        std::vector<std::string> without;
        for (const bool lines : {false, true}) {
          const GraphPtr graph = hostGraph(variant, rows, months);
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR,
                       const_cast<RGB16*>(page));
          uint16_t none = 1;
          for (int16_t s = 0; s < 4; ++s) {
            if (!lines)
              SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_SERIES_LINE, s, KX_ALL, KX_ATTR_LINE_NO_COLOR,
                           &none);
            else if (page == &pale)
              SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_SERIES_LINE, s, KX_ALL, KX_ATTR_LINE_COLOR,
                           const_cast<RGB16*>(page));
          }
          EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
          // The lines as the host set them: in the page's colour (white, as they start), or none drawn.
          const std::vector<SvgElement> drawn = svgOf(graph, size).shapes({.object = KX_OBJ_DATA_LINE});
          const bool asSet = lines ? !drawn.empty() && std::ranges::all_of(drawn,
                                                                           [&](const SvgElement& line) {
                                                                             return line["stroke"] == colour;
                                                                           })
                                   : std::ranges::none_of(drawn, [](const SvgElement& line) {
                                       return line.has("stroke") && line["stroke"] != "none";
                                     });
          if (!asSet) all += where + (lines ? ": lines not all in " + std::string(colour) : ": lines drawn");
          if (!lines) {
            without = scaleLabels(graph, size, PictureDevice::svg);
            if (size.width >= 800 && without.size() < 5)
              all += where + ": without lines only" + join(without);
          } else {
            for (const PictureDevice device : kPictureDevices) {
              const std::vector<std::string> shown = scaleLabels(graph, size, device);
              if (shown != without)
                all +=
                    where + " on " + nameOf(device) + ":" + join(shown) + ", without lines" + join(without);
            }
          }
          FreeGraphPtr(graph);
        }
      }
  EXPECT_EQ(all, "");
}

// A line of equal values in grouped digits at 320 by 240, a data label over each point. The labels, about 9
// pixels high, stood a space apart by their nominal advances, but the raster devices set each digit 5 pixels
// wide and each comma 3, so that the bitmap drew "1,200,000" 41 pixels long where its advances make 39.3 and
// read "1,200,0001,200,000" with a pixel between the two. Neighbours keep a space apart on every device, and
// every device shows the same labels.
TEST_F(TextOverlap, DataLabelsOfManyDigitsKeepASpaceApartAlikeOnEveryDevice) {
  const uint16_t grouped = 5, values = 1;
  std::string all;
  for (const int n : {11, 22, 26, 33, 48})
    for (const double low : {1e6, 1e7}) {
      std::vector<std::string> weeks;
      std::vector<double> sold;
      for (int g = 0; g < n; ++g)
        weeks.push_back(std::to_string(g + 1)), sold.push_back(g == 0 ? 2 * low : 1.2 * low);
      const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, {sold}, weeks);
      const auto set = [graph](int attr, const void* value) {
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attr,
                     const_cast<void*>(value));
      };
      const RangeValue range = {1, {0, 0, 0}, low, 2 * low};
      set(KX_ATTR_Y1_RANGE, &range);
      set(KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped);
      set(KX_ATTR_DATA_LABEL_FORMAT_CODE, &grouped);
      set(KX_ATTR_DATA_LABEL_FLAGS, &values);
      const Size size{320, 240};
      const std::string where = std::to_string(n) + " weeks of " + std::to_string(int(1.2 * low));
      const std::string faults = faultLines(faultsOnEveryDevice(graph, size));
      if (!faults.empty()) all += "\n" + where + ":" + faults;
      const std::vector<std::string> bitmap = labelsDrawn(graph, size, PictureDevice::bitmap);
      if (bitmap.size() < 2)
        all += "\n" + where + ": the bitmap draws " + std::to_string(bitmap.size()) + " labels";
      for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg})
        if (labelsDrawn(graph, size, device) != bitmap)
          all += "\n" + where + ": " + nameOf(device) + " shows other data labels than the bitmap";
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The label of a negative value stands under its point, its box held at its top: at 320 by 240 its ink shared
// a row with the scale label under it ("-0.000000000003" over "-0.000000000004") on the bitmap and cairo
// devices, where the band that it gives way by was taken from its box's top and stood above its ink.
TEST_F(TextOverlap, NegativeValuesLabelsUnderTheirPointsKeepOffTheScale) {
  const std::vector<std::string> groups = {"A", "B", "C", "D", "E", "F"};
  const std::vector<std::vector<double>> rows = {{-3e-12, -4e-12, -5e-12, -6e-12, -8e-12, -9e-12}};
  const uint16_t values = 1;
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, rows, groups);
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                 const_cast<uint16_t*>(&values));
    SetGraphTitle(graph, "Leakage");
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << size.width;
    FreeGraphPtr(graph);
  }
}

// A value scale beside a turned axis title, or under a level one, whose labels grow to fit their cells,
// keeps a clear pixel from the title's ink at every size on every device, and within the picture: the
// labels' cell ends short of the title, where it reached to the picture's edge across the title's room. A
// host that gives the page's size has its fonts held in points, small beside a large picture: there the
// least fitted size ran "-400,000,000" over "Turnover (EUR)" at 480 by 360 and the scale of billions off the
// picture at 1600 by 1200, where the labels now shrink to the size that the layout kept room for.
TEST_F(TextOverlap, FittedScaleLabelsKeepClearOfTheTitleBeyondThem) {
  const uint16_t on = 1;
  const auto show = [&](GraphPtr graph, uint16_t attr) {
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attr, const_cast<uint16_t*>(&on));
  };
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::vector<std::vector<double>> turnover(2);
  for (size_t s = 0; s < turnover.size(); ++s)
    for (size_t m = 0; m < months.size(); ++m)
      turnover[s].push_back((s == 0 ? 1.23456789e9 : -9.8765432e8) * std::sin(0.5 + double(m)) + 0.125);
  struct Pair {
    uint16_t labels, title;
  };
  struct Case {
    const char* name;
    std::function<GraphPtr()> make;
    std::vector<Pair> pairs;
  };
  const auto horizontalScatter = [&](std::vector<double> pairs) {
    const GraphPtr graph =
        hostGraph(KX_VARIANT_XY_SCATTER, {pairs}, std::vector<std::string>(pairs.size(), ""));
    const uint16_t horizontal = 0;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_ORIENTATION,
                 const_cast<uint16_t*>(&horizontal));
    titleScatter(graph, "Height and weight", "Height (cm)", "Weight (kg)");
    return graph;
  };
  // Grouped digits, which write a billion in full.
  const uint16_t grouped = 5;
  // The turnover of the months, its scales in grouped digits, under its title.
  const auto titledTurnover = [&](int16_t variant) {
    const GraphPtr graph = hostGraph(variant, turnover, months);
    for (const uint16_t attr : {KX_ATTR_Y1_LABEL_FORMAT_CODE, KX_ATTR_Y2_LABEL_FORMAT_CODE})
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attr,
                   const_cast<uint16_t*>(&grouped));
    show(graph, KX_ATTR_Y1_TITLE_SHOWN);
    SetGraphY1AxisTitle(graph, "Turnover (EUR)");
    return graph;
  };
  std::vector<double> large;
  for (int i = 0; i < 12; ++i) large.insert(large.end(), {-1.2345e9 + 2.1e8 * i + 0.25, 88 + 3.5 * i});
  const Case cases[] = {
      {"horizontal scatter",
       [&] {
         return horizontalScatter({188, 88, 192, 94, 185, 84, 196, 120, 190, 91, 183, 86, 194, 97, 187, 89});
       },
       {{KX_OBJ_X_LABEL, KX_OBJ_X_TITLE}, {KX_OBJ_Y1_LABEL, KX_OBJ_Y1_TITLE}}},
      {"horizontal scatter of billions",
       [&] {
         const GraphPtr graph = horizontalScatter(large);
         SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE,
                      const_cast<uint16_t*>(&grouped));
         return graph;
       },
       {{KX_OBJ_X_LABEL, KX_OBJ_X_TITLE}, {KX_OBJ_Y1_LABEL, KX_OBJ_Y1_TITLE}}},
      {"lines of billions",
       [&] { return titledTurnover(KX_VARIANT_VERTICAL_LINE_ABSOLUTE); },
       {{KX_OBJ_Y1_LABEL, KX_OBJ_Y1_TITLE}}},
      {"two value axes of billions",
       [&] {
         const GraphPtr graph = titledTurnover(KX_VARIANT_VERTICAL_LINE_DUAL_AXIS_ABSOLUTE);
         const uint16_t second = 1;
         const int16_t right = 1;
         SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 1, KX_ALL, KX_ATTR_SERIES_AXIS,
                      const_cast<uint16_t*>(&second));
         SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y2_SIDE,
                      const_cast<int16_t*>(&right));
         show(graph, KX_ATTR_Y2_TITLE_SHOWN);
         SetGraphY2AxisTitle(graph, "Costs (EUR)");
         return graph;
       },
       {{KX_OBJ_Y1_LABEL, KX_OBJ_Y1_TITLE}, {KX_OBJ_Y2_LABEL, KX_OBJ_Y2_TITLE}}},
      {"horizontal bars of billions",
       [&] { return titledTurnover(KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE); },
       {{KX_OBJ_Y1_LABEL, KX_OBJ_Y1_TITLE}}},
  };
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{333, 201}, Size{480, 360}, Size{640, 480}, Size{641, 481},
                            Size{800, 600}, Size{1600, 1200}})
      for (const bool page : {false, true}) {
        const GraphPtr graph = c.make();
        if (page) gallery_set_page_size(graph, size.width, size.height);
        EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "")
            << c.name << (page ? " on its page" : "") << " at " << size.width;
        for (const PictureDevice device : kPictureDevices)
          for (const Pair& p : c.pairs) {
            const double clear = clearBetween(graph, size, device, p.labels, p.title);
            EXPECT_TRUE(std::isfinite(clear))
                << c.name << ": no labels " << p.labels << " or title " << p.title;
            EXPECT_GE(clear, 1) << c.name << (page ? " on its page" : "") << " at " << size.width << "x"
                                << size.height << " on " << nameOf(device) << ": labels " << p.labels
                                << " and title " << p.title;
          }
        FreeGraphPtr(graph);
      }
}

// Category labels of 30 characters under a stock chart keep within the picture and apart: staggered over
// two rows and broken over two lines each, the layout keeps room for the lines (at 800 by 600 the second row
// ran off the foot of the picture), and a label turned by 45 degrees that would cover the one before it gives
// way (at 480 by 360 neighbours covered one another by 5 pixels).
TEST_F(TextOverlap, StockChartLabelsWithLongNamesKeepApartAndWithinThePicture) {
  struct Case {
    int16_t variant;
    Size size;
  };
  for (const Case c : {Case{KX_VARIANT_HILO_OPEN_STOCK, {800, 600}}, Case{KX_VARIANT_HILO_STOCK, {800, 600}},
                       Case{KX_VARIANT_HILO_DUAL_AXIS_STOCK, {480, 360}},
                       Case{KX_VARIANT_HILO_OPEN_CLOSE_STOCK, {480, 360}}}) {
    int trueDepth = 0;
    const GraphPtr graph = catalogue_graph(c.variant, &trueDepth);
    ASSERT_NE(graph, nullptr);
    reshape(graph, Data::longNames);
    ASSERT_EQ(gallery_lay_out_at(graph, c.size.width, c.size.height, trueDepth), 0);
    std::string all;
    for (const PictureDevice device : kPictureDevices)
      for (const std::string& fault : textFaults(graph, c.size, device))
        all += "\n  " + std::string(nameOf(device)) + ": " + fault;
    EXPECT_EQ(all, "") << "variant " << c.variant << " at " << c.size.width;
    FreeGraphPtr(graph);
  }
}

// A box plot's data for the tests below: a host's five numbers for four depots, as the guide sends them.
const std::vector<std::string> kDepots = {"North", "South", "East", "West"};
const std::vector<std::vector<double>> kDepotHinges = {
    {12, 18, 9, 15}, {20, 26, 16, 22}, {26, 31, 21, 27}, {33, 38, 27, 35}, {47, 52, 39, 49}};

// The statistics table beside a horizontal box plot: each group's row stands beside its box, where it stood
// half a band lower, so that "North"'s count and mean faced the gap between two boxes; its texts keep apart,
// with data labels on too. Six groups at 320 by 240 drew rows 23.5 pixels apart beside boxes 16 apart, the
// table running down past the plot, as its rows grew to hold the group names at their font's own height.
TEST_F(TextOverlap, StatisticsTableRowsStandBesideTheirBoxesSideways) {
  std::vector<std::string> six;
  std::vector<std::vector<double>> sixHinges(5);
  for (int g = 0; g < 6; ++g) {
    six.push_back("G" + std::to_string(g + 1));
    for (int s = 0; s < 5; ++s) sixHinges[size_t(s)].push_back(10 + 5 * s + g);
  }
  for (const auto& [groups, hinges] : {std::pair{kDepots, kDepotHinges}, std::pair{six, sixHinges}})
    for (const uint16_t labels : {uint16_t{0}, uint16_t{1}})
      for (const Size size : kSizes) {
        const GraphPtr graph = hostGraph(KX_VARIANT_BOX_PLOT, hinges, groups);
        SetGraphType(graph, KX_TYPE_H_BOX_PLOT, "HBoxPlot");
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                     const_cast<uint16_t*>(&labels));
        EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "")
            << groups.size() << " groups at " << size.width << " with data labels " << labels;
        const SvgDocument document = svgOf(graph, size);
        // Each group's box and the cells of its row, as the spans they cover down the picture.
        for (int group = 0; group < int(groups.size()); ++group) {
          const auto span = [&](int object, std::optional<int> series, std::optional<int> cellGroup) {
            double top = INFINITY, bottom = -INFINITY;
            for (const SvgElement& shape :
                 document.shapes({.object = object, .series = series, .group = cellGroup}))
              if (shape.name == "rect") {
                top = std::min(top, shape.number("y"));
                bottom = std::max(bottom, shape.number("y") + shape.number("height"));
              }
            return std::pair{top, bottom};
          };
          const auto [boxTop, boxBottom] = span(KX_OBJ_BOX_PLOT_BOX, std::nullopt, group);
          const auto [rowTop, rowBottom] = span(
              int{KX_OBJ_BOX_PLOT_TABLE_COLUMN_RULE} + int{KX_TABLE_PART_CELL_BACK}, group, std::nullopt);
          ASSERT_TRUE(std::isfinite(boxTop) && std::isfinite(rowTop)) << group;
          // The box fills the middle of its band; the row is the band.
          EXPECT_LE(rowTop, boxTop + 1) << groups.size() << " groups at " << size.width << " group " << group;
          EXPECT_GE(rowBottom, boxBottom - 1)
              << groups.size() << " groups at " << size.width << " group " << group;
        }
        FreeGraphPtr(graph);
      }
}

// Gives the host's box plot a title, turns it on its side when asked and lays it out on a page of the size.
void titleAndLayOut(GraphPtr graph, Size size, bool onItsSide = true) {
  SetGraphTitle(graph, "Delivery time (hours)");
  if (onItsSide) {
    const uint16_t orientation = 0;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_ORIENTATION,
                 const_cast<uint16_t*>(&orientation));
  }
  EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
}

// The box round the ink of a text's lines: left, top, right, bottom.
std::array<double, 4> inkBounds(InkMeter& meter, const SvgElement& text) {
  std::array<double, 4> b = {INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const LineBox& line : meter.boxesOf(text))
    for (const Corner& c : line.corners)
      b = {std::min(b[0], c.x), std::min(b[1], c.y), std::max(b[2], c.x), std::max(b[3], c.y)};
  return b;
}

// A year of a host's returns by site, as a new user draws it: long series names, a long title, the months
// as groups, laid out as a new graph is.
GraphPtr newcomerChart(int16_t variant, const std::vector<std::string>& months, Size size) {
  static const std::vector<std::vector<double>> rows = {
      {0.42, 0.51, 0.47, 0.63, 0.71, 0.69, 0.75, 0.88, 0.81, 0.93, 1.02, 1.10},
      {0.12, 0.18, 0.22, 0.25, 0.21, 0.33, 0.39, 0.36, 0.41, 0.47, 0.45, 0.52},
      {0.05, 0.07, 0.06, 0.09, 0.11, 0.10, 0.14, 0.13, 0.17, 0.16, 0.19, 0.22}};
  static const char* const names[] = {"North-east regional office", "South-west distribution hub",
                                      "Central warehouse and returns"};
  const GraphPtr graph = hostGraph(variant, rows, months);
  for (int s = 0; s < 3; ++s) SetGraphSeriesLabel(graph, int16_t(s), names[s]);
  SetGraphTitle(graph, "Returns per thousand orders, by site, 2026");
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// The room left under the lowest ink of the chart's category labels, down to the foot of the picture.
double roomUnderCategoryLabels(GraphPtr graph, Size size) {
  InkMeter meter;
  double lowest = -INFINITY;
  for (const SvgElement& label : svgOf(graph, size).texts({.object = KX_OBJ_CATEGORY_LABEL}))
    lowest = std::max(lowest, inkBounds(meter, label)[3]);
  EXPECT_TRUE(std::isfinite(lowest)) << "no category label";
  return size.height - lowest;
}

// Month names turned under the frame take the room that they are drawn in, at the size that automatic font
// sizing fits them to: the footnote's and the X title's room stays under them, as under months that stand
// level, and no more, where at 320 by 240 the layout kept room for "September" at the font's own size, 77
// pixels, and the axis drew it 60 long, leaving the plot 35 pixels high over a gap.
TEST_F(TextOverlap, TurnedCategoryLabelsTakeTheRoomTheyAreDrawnIn) {
  const std::vector<std::string> months = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
  const std::vector<std::string> initials = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_VERTICAL_LINE_ABSOLUTE})
    for (const Size size : {Size{320, 240}, Size{333, 201}}) {
      const GraphPtr level = newcomerChart(variant, initials, size);
      ASSERT_EQ(ZR_PlaceDefaultElements(level, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), 0);
      const double under = roomUnderCategoryLabels(level, size);
      FreeGraphPtr(level);
      const GraphPtr graph = newcomerChart(variant, months, size);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F)), "")
          << variant << " at " << size.width;
      for (const SvgElement& label : svgOf(graph, size).texts({.object = KX_OBJ_CATEGORY_LABEL}))
        EXPECT_TRUE(label.has("transform")) << "\"" << label.text << "\" turned, " << variant;
      EXPECT_NEAR(roomUnderCategoryLabels(graph, size), under, 4) << variant << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// A chart's title, subtitle and footnote of some 80 characters each stand within the picture at every size,
// on every device, whole, and leave the plot room: at 320 by 240 the footnote, laid out one line high, broke
// over two and its second line stood below the picture's foot (at 480 by 360 half of it), while the title
// and subtitle took six lines and left the plot 30 pixels high.
TEST_F(TextOverlap, TitlesAndFootnoteStandWithinThePictureAndLeaveThePlotRoom) {
  const std::string title =
      "Sales by channel across all regions for the fiscal years 2021 to 2026, in million EUR";
  const std::string subtitle =
      "Online sales grew fastest, while wholesale held steady after the 2023 price review.";
  const std::string footnote =
      "Source: group controlling, figures unaudited for 2026; restated for the 2024 merger.";
  const std::vector<std::vector<double>> rows = {{12.4, 15.5, 19.2, 24.8, 28.1, 31.7},
                                                 {8.4, 9.1, 11.7, 12.3, 12.9, 13.4},
                                                 {4.2, 5.0, 4.8, 6.1, 7.3, 7.9}};
  const std::vector<std::string> years = {"2021", "2022", "2023", "2024", "2025", "2026"};
  // The words of a text, one after another, a blank after each.
  const auto words = [](const std::string& text) {
    std::istringstream in(text);
    std::string word, all;
    while (in >> word) all += word + " ";
    return all;
  };
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rows, years);
    SetGraphTitle(graph, title.c_str());
    SetGraphSubTitle(graph, subtitle.c_str());
    SetGraphFootNote(graph, footnote.c_str());
    const uint16_t on = 1;
    for (const uint16_t shown : {uint16_t{KX_ATTR_SUBTITLE_SHOWN}, uint16_t{KX_ATTR_FOOTNOTE_SHOWN}})
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, shown,
                   const_cast<uint16_t*>(&on));
    gallery_set_page_size(graph, size.width, size.height);
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << "at " << size.width;
    for (const PictureDevice device : kPictureDevices) {
      std::string drawn;
      for (const InkedText& text : inkedTexts(graph, size, device))
        if (text.object == KX_OBJ_FOOTNOTE) drawn += text.text + " ";
      EXPECT_EQ(words(drawn), words(footnote)) << nameOf(device) << " at " << size.width;
    }
    // The plot keeps at least a sixth of the picture's height.
    Box frame{};
    ASSERT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX,
                           &frame),
              1);
    EXPECT_GE(double(frame.top - frame.bottom) / (2 * KX_VIRTUAL_MAX), 1.0 / 6) << "at " << size.width;
    FreeGraphPtr(graph);
  }
}

// A footnote of one line keeps the box that a footnote without a text is given, one line of its font high:
// only the lines beyond the first add to it. Grown to the device's line height, a footnote of one line
// raised the plot of every host that showed one by 3 pixels at 800 by 600.
TEST_F(TextOverlap, FootnoteOfOneLineTakesTheHeightOfItsFont) {
  for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
    int32_t heights[2] = {};
    for (const bool text : {false, true}) {
      const GraphPtr graph =
          hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{12.4, 15.5, 19.2}}, {"2024", "2025", "2026"});
      SetGraphFootNote(graph, text ? "Source: group controlling" : "");
      const uint16_t on = 1;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_FOOTNOTE_SHOWN,
                   const_cast<uint16_t*>(&on));
      SetGraphDocSize(graph, int32_t((size.width * 2540 + 48) / 96), int32_t((size.height * 2540 + 48) / 96));
      ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
                E00_OK);
      Box box{};
      ASSERT_EQ(
          GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_FOOTNOTE_BOX, &box),
          1);
      heights[text] = int32_t{box.top} - box.bottom;
      FreeGraphPtr(graph);
    }
    EXPECT_GT(heights[0], 0) << "at " << size.width;
    EXPECT_EQ(heights[1], heights[0]) << "at " << size.width;
  }
}

// A legend of long names beside a low frame, centred on it and taller than it, stays under the title's text:
// four and five names at 333 by 201 and six at 320 by 240 reached as much as 21 pixels up into a two-line
// title over bars, lines and areas.
TEST_F(TextOverlap, SideLegendKeepsUnderTheTitle) {
  const std::vector<std::string> months = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
  static const char* const names[] = {"North-east regional office",    "South-west distribution hub",
                                      "Central warehouse and returns", "Northern depot and cross-dock",
                                      "Online orders shipped direct",  "Southern retail stores"};
  struct Case {
    int series;
    Size size;
  };
  for (const Case c : {Case{4, {333, 201}}, Case{5, {333, 201}}, Case{6, {320, 240}}})
    for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
                                  KX_VARIANT_VERTICAL_AREA_ABSOLUTE}) {
      std::vector<std::vector<double>> rows(size_t(c.series));
      for (int s = 0; s < c.series; ++s)
        for (int g = 0; g < 12; ++g) rows[size_t(s)].push_back(0.05 + 0.07 * g + 0.11 * s);
      const GraphPtr graph = hostGraph(variant, rows, months);
      for (int s = 0; s < c.series; ++s) SetGraphSeriesLabel(graph, int16_t(s), names[s]);
      SetGraphTitle(graph, "Returns per thousand orders, by site, 2026");
      gallery_set_page_size(graph, c.size.width, c.size.height);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, c.size, 0x807F7F)), "")
          << c.series << " names, variant " << variant;
      FreeGraphPtr(graph);
    }
}

// A 3D scatter chart's colour legend under a series title that breaks over two lines: at 800 by 600 the
// title's second line, "TITLE", stood over the first entry, as the legend kept room for one line only.
TEST_F(TextOverlap, ScatterLegendTitleKeepsAboveItsEntries) {
  std::vector<std::vector<double>> rows(3);
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 3; ++k)
      for (const double value : {1000.0 * (s + 1), 100.0 * (k + 1), double(s + k)})
        rows[size_t(s)].push_back(value);
  const std::vector<std::string> groups(9, "");
  for (const char* title : {"Depth", "SERIES TITLE", "Depth below the survey datum (m)"})
    for (const Size size : {Size{800, 600}, Size{320, 240}}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_3D_XYZ_SCATTER, rows, groups);
      SetGraphSeriesTitle(graph, title);
      gallery_set_page_size(graph, size.width, size.height);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F | PDE_3D_CUBE | PDE_3D_VIEW)), "")
          << "\"" << title << "\"";
      FreeGraphPtr(graph);
    }
}

// Each legend entry of the SVG export, its lines joined, against the series' names: shown whole, or a start
// of the name ended with "..."; one line for each entry that does not read so.
std::string legendNamesNotWholeOrCut(const SvgDocument& svg, const std::vector<std::string>& names) {
  std::map<int, std::string> shown;
  for (const SvgElement& line : svg.texts({.object = KX_OBJ_LEGEND_TEXT})) {
    std::string& entry = shown[line.series];
    entry += (entry.empty() ? "" : " ") + line.text;
  }
  std::string faults;
  for (const auto& [series, text] : shown) {
    const std::string& name = names.at(size_t(series));
    const bool cut = text.ends_with("...") && name.starts_with(text.substr(0, text.size() - 3));
    if (text != name && !cut) faults += "\n  \"" + text + "\" stands for \"" + name + "\"";
  }
  return faults;
}

// The months of a year, and twelve long names of sites that a legend lists.
const std::vector<std::string> kMonthNames = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
const std::vector<std::string> kSiteNames = {
    "North-east regional office",    "South-west distribution hub",  "Central warehouse and returns",
    "Northern depot and cross-dock", "Online orders shipped direct", "Southern retail stores",
    "Eastern parcel lockers",        "Western click and collect",    "Airport duty-free concession",
    "Harbour freight terminal",      "Inner-city courier service",   "Rural post office counters"};

// Six and twelve long names in a legend on any side of a small chart: the legend keeps under the title's text
// and within the picture, its names whole or cut with "..." (entries that no cut leaves room for are left
// out), where six names beside the frame at 333 by 201 reached 8 pixels up into a two-line title, twelve
// beside it spread over two columns and left the plot too narrow for its scale labels, and twelve under it
// left the plot too low for its month names.
TEST_F(TextOverlap, LegendOfManyLongNamesKeepsUnderTheTitle) {
  const std::vector<std::string>& months = kMonthNames;
  const std::vector<std::string>& names = kSiteNames;
  for (const int count : {6, 12})
    for (const Size size : {Size{333, 201}, Size{320, 240}, Size{300, 300}})
      for (const int16_t side : {PDE_SIDE_RIGHT, PDE_SIDE_LEFT, PDE_SIDE_BOTTOM})
        for (const int16_t variant :
             {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_VERTICAL_LINE_ABSOLUTE}) {
          std::vector<std::vector<double>> rows(static_cast<size_t>(count));
          for (int s = 0; s < count; ++s)
            for (int g = 0; g < 12; ++g) rows[size_t(s)].push_back(0.05 + 0.07 * g + 0.11 * s);
          const GraphPtr graph = hostGraph(variant, rows, months);
          for (int s = 0; s < count; ++s) SetGraphSeriesLabel(graph, int16_t(s), names[size_t(s)].c_str());
          SetGraphTitle(graph, "Returns per thousand orders, by site, 2026");
          gallery_set_page_size(graph, size.width, size.height);
          const std::string at = std::to_string(count) + " names at " + std::to_string(size.width) + " by " +
                                 std::to_string(size.height) + ", side " + std::to_string(side) +
                                 ", variant " + std::to_string(variant);
          EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F, side)), "") << at;
          EXPECT_EQ(legendNamesNotWholeOrCut(svgOf(graph, size), names), "") << at;
          FreeGraphPtr(graph);
        }
}

// A host that lays its chart out and then has the legend fitted again by RecalcLegend, after giving its
// series their long names or with the names it was laid out with: the legend keeps within the room a layout
// gives it, under the title's text and clear of the plot's texts, its names whole or cut with "...", where
// the recalculation measured it against the whole page.
TEST_F(TextOverlap, RecalculatedLegendKeepsUnderTheTitle) {
  const std::vector<std::string>& months = kMonthNames;
  const std::vector<std::string>& names = kSiteNames;
  for (const bool renamed : {false, true})
    for (const int count : {6, 12})
      for (const Size size : {Size{333, 201}, Size{320, 240}})
        for (const int16_t side : {PDE_SIDE_RIGHT, PDE_SIDE_LEFT, PDE_SIDE_BOTTOM}) {
          std::vector<std::vector<double>> rows(static_cast<size_t>(count));
          for (int s = 0; s < count; ++s)
            for (int g = 0; g < 12; ++g) rows[size_t(s)].push_back(0.05 + 0.07 * g + 0.11 * s);
          const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rows, months);
          const auto name = [&] {
            for (int s = 0; s < count; ++s) SetGraphSeriesLabel(graph, int16_t(s), names[size_t(s)].c_str());
          };
          if (!renamed) name();
          SetGraphTitle(graph, "Returns per thousand orders, by site, 2026");
          gallery_set_page_size(graph, size.width, size.height);
          const uint16_t w = uint16_t(size.width), h = uint16_t(size.height);
          ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, uint16_t(side), w, h), E00_OK);
          if (renamed) name();
          DrawEnv* device = ZR_RecalcLegend(graph, w, h);
          ASSERT_NE(device, nullptr);
          kx_FreeDevice(device);
          const std::string at = std::to_string(count) +
                                 (renamed ? " names given after the layout" : " names") + " at " +
                                 std::to_string(size.width) + " by " + std::to_string(size.height) +
                                 ", side " + std::to_string(side);
          EXPECT_EQ(faultLines(faultsAsLaidOut(graph, size)), "") << at;
          EXPECT_EQ(legendNamesNotWholeOrCut(svgOf(graph, size), names), "") << at;
          FreeGraphPtr(graph);
        }
}

// Legend names of 30 characters, one a single word wider than the legend's cells, beside and under the frame
// at 640 by 480 and 320 by 240: each shows whole or cut with "...", and its ink keeps within the legend's
// frame and the picture on every device.
TEST_F(TextOverlap, LegendNamesKeepWithinTheLegend) {
  const std::vector<std::string> names = {"North-east regional office one", "South-west distribution centre",
                                          "Quarterlyreportofthenorthernre", "Harbour freight terminal south"};
  const std::vector<std::string> quarters = {"Q1", "Q2", "Q3", "Q4"};
  const std::vector<std::vector<double>> rows = {{3, 4, 5, 6}, {2, 3, 4, 3}, {5, 4, 6, 7}, {1, 2, 2, 3}};
  // A text drawn for the legend: a name, or a start of one ended with "...", broken over lines or not.
  const auto isLegendText = [&](std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return std::ranges::any_of(names, [&](const std::string& name) {
      return text == name || (text.ends_with("...") && name.starts_with(text.substr(0, text.size() - 3)));
    });
  };
  for (const Size size : {Size{640, 480}, Size{320, 240}})
    for (const int16_t side : {PDE_SIDE_RIGHT, PDE_SIDE_BOTTOM}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rows, quarters);
      for (size_t s = 0; s < names.size(); ++s) SetGraphSeriesLabel(graph, int16_t(s), names[s].c_str());
      SetGraphTitle(graph, "Revenue by site (million EUR)");
      // A framed legend, so that its frame is drawn.
      const uint16_t dark[] = {0x4040, 0x4040, 0x4040};
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_LEGEND, KX_ALL, KX_ALL, KX_ATTR_LINE_COLOR,
                   const_cast<uint16_t*>(dark));
      gallery_set_page_size(graph, size.width, size.height);
      const std::string at = std::to_string(size.width) + " by " + std::to_string(size.height) + ", side " +
                             std::to_string(side);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F, side)), "") << at;
      const SvgDocument svg = svgOf(graph, size);
      EXPECT_EQ(legendNamesNotWholeOrCut(svg, names), "") << at;
      std::optional<LineBox> frame;
      for (const SvgElement& shape : svg.shapes({.object = KX_OBJ_LEGEND}))
        if (!frame) frame = boundsOf(shape, "legend");
      ASSERT_TRUE(frame) << at;
      const double left = frame->corners[0].x - 1, top = frame->corners[0].y - 1;
      const double right = frame->corners[2].x + 1, bottom = frame->corners[2].y + 1;
      InkMeter meter;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_LEGEND_TEXT})) {
        const auto [l, t, r, b] = inkBounds(meter, text);
        EXPECT_TRUE(l >= left && t >= top && r <= right && b <= bottom)
            << "\"" << text.text << "\" beyond the legend's frame on svg at " << at;
      }
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        KxResult exported = E00_OK;
        int shown = 0;
        for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported)) {
          if (!isLegendText(ink.text)) continue;
          ++shown;
          EXPECT_TRUE(ink.left >= left && ink.top >= top && ink.right <= right && ink.bottom <= bottom)
              << "\"" << ink.text << "\" beyond the legend's frame on " << nameOf(device) << " at " << at;
        }
        EXPECT_EQ(exported, E00_OK) << at;
        EXPECT_EQ(shown, int(names.size())) << nameOf(device) << " at " << at;
      }
      FreeGraphPtr(graph);
    }
}

// The reach across and down of boxes (left, top, right, bottom), as of an entry's lines.
std::array<double, 4> reachOf(const std::vector<std::array<double, 4>>& lines) {
  constexpr double kFar = std::numeric_limits<double>::infinity();
  std::array<double, 4> r = {kFar, kFar, -kFar, -kFar};
  for (const auto& line : lines)
    r = {std::min(r[0], line[0]), std::min(r[1], line[1]), std::max(r[2], line[2]), std::max(r[3], line[3])};
  return r;
}

// The ink boxes of each legend entry's lines on a device, top to bottom, in pixels (bottoms exclusive), by
// the entry's series: each line of the SVG's texts as a renderer inks it, each run of inked rows of a raster
// device's text.
using EntryLines = std::map<int, std::vector<std::array<double, 4>>>;
EntryLines legendEntryLines(GraphPtr graph, Size size, PictureDevice device) {
  EntryLines entries;
  if (device == PictureDevice::svg) {
    InkMeter meter;
    for (const SvgElement& text : svgOf(graph, size).texts({.object = KX_OBJ_LEGEND_TEXT}))
      for (const LineBox& line : meter.boxesOf(text)) {
        std::vector<std::array<double, 4>> corners;
        for (const Corner& c : line.corners) corners.push_back({c.x, c.y, c.x, c.y});
        entries[text.series].push_back(reachOf(corners));
      }
  } else {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported)) {
      if (ink.object != KX_OBJ_LEGEND_TEXT) continue;
      // The device breaks the text itself: its lines are the runs of rows that blank rows keep apart.
      for (const auto& [l, t, r, b] : rowRunsOf(ink))
        entries[ink.series].push_back({double(l), double(t), r + 1.0, b + 1.0});
    }
    EXPECT_EQ(exported, E00_OK);
  }
  for (auto& [series, lines] : entries)
    std::ranges::sort(lines, [](const auto& a, const auto& b) { return a[1] < b[1]; });
  return entries;
}

// Where a legend's entries do not stand apart: an entry whose first line stands no more than a pixel further
// from the last line of the entry above it in its column than the lines of any entry stand from one another,
// or closer than a pixel.
std::string entriesRunTogether(const EntryLines& entries) {
  // The widest space between two lines of one entry.
  double within = -std::numeric_limits<double>::infinity();
  for (const auto& [series, lines] : entries)
    for (size_t i = 1; i < lines.size(); ++i) within = std::max(within, lines[i][1] - lines[i - 1][3]);
  // Whether two entries share a column: their lines' reaches across overlap.
  const auto oneColumn = [&](const auto& x, const auto& y) {
    return std::min(reachOf(x)[2], reachOf(y)[2]) > std::max(reachOf(x)[0], reachOf(y)[0]);
  };
  std::string faults;
  for (const auto& [a, above] : entries)
    for (const auto& [b, below] : entries) {
      if (a == b || above.empty() || below.empty() || !oneColumn(above, below)) continue;
      if (below.front()[1] <= above.front()[1]) continue;
      // The nearest entry below `a` in its column.
      bool nearest = true;
      for (const auto& [c, other] : entries)
        if (c != a && c != b && !other.empty() && oneColumn(above, other) &&
            other.front()[1] > above.front()[1] && other.front()[1] < below.front()[1])
          nearest = false;
      const double gap = below.front()[1] - above.back()[3];
      if (nearest && (gap < 1 || gap < within + 1)) {
        char line[256];
        std::snprintf(line, sizeof line, "\n  entries %d and %d stand %.1f pixels apart, lines of one %.1f",
                      a, b, gap, within);
        faults += line;
      }
    }
  return faults;
}

// Where a swatch of the SVG's legend does not stand by its own entry's lines: its middle beyond their reach
// down.
std::string swatchesAwayFromTheirLines(const SvgDocument& svg, const EntryLines& entries) {
  std::string faults;
  for (const SvgElement& shape : svg.shapes({.object = KX_OBJ_DATA_ITEM, .group = -3})) {
    const auto box = boundsOf(shape, "swatch");
    const auto own = entries.find(shape.series);
    if (!box || own == entries.end() || own->second.empty()) continue;
    const double middle = (box->corners[0].y + box->corners[2].y) / 2;
    const auto [left, top, right, bottom] = reachOf(own->second);
    if (middle < top || middle > bottom)
      faults += "\n  the swatch of entry " + std::to_string(shape.series) + " stands at " +
                std::to_string(middle) + ", its lines from " + std::to_string(top) + " to " +
                std::to_string(bottom);
  }
  return faults;
}

// Where a click within the ink box of a line of a legend entry, at its corners, the middles of its edges and
// its middle, finds the text of another entry beneath it, or not its own; on the bitmap device, whose lines
// `entries` holds.
std::string entryHitsAstray(GraphPtr graph, Size size, const EntryLines& entries) {
  DrawEnv* device = ZR_DryRunTheGraph(graph, 1, 1, 1, uint16_t(size.width), uint16_t(size.height));
  if (!device) return "\n  no dry run";
  std::string faults;
  for (const auto& [series, lines] : entries)
    for (const auto& [left, top, right, bottom] : lines)
      for (const double x : {left, (left + right) / 2, right - 1})
        for (const double y : {top, (top + bottom) / 2, bottom - 1}) {
          Point at{int(x), int(y)};
          dvPoint(device, &at);
          std::set<int> under;  // The entries whose texts lie under the point.
          DetNodeRef ref;
          std::memset(&ref, 0, sizeof ref);
          for (int16_t resume = 0; FindNextDetNode(device, graph, &at, &ref, resume) == 1; resume = 1) {
            if (const DetNode* node = LockDetNodeRef(&ref)) {
              if (node->objectID == KX_OBJ_LEGEND_TEXT) under.insert(node->seriesID);
              UnlockDetNodeRef(&ref);
            }
          }
          if (under != std::set<int>{series}) {
            std::string names;
            for (const int f : under) names += " " + std::to_string(f);
            faults += "\n  at " + std::to_string(int(x)) + ", " + std::to_string(int(y)) +
                      " on a line of entry " + std::to_string(series) +
                      " a click finds the texts of entries" + names;
          }
        }
  kx_FreeDevice(device);
  return faults;
}

// A host's legend of names that break over two or three lines, beside the frame and under it: each entry
// stands apart from the next by more than its lines stand apart from one another, its swatch by its own
// lines, and a click on its lines finds it alone. The lines of all the names stood evenly spaced, so that one
// could not tell where a name ended, and at 800 by 600 on cairo the last line of one touched the first of
// the next.
TEST_F(TextOverlap, LegendEntriesOfSeveralLinesStandApart) {
  const std::vector<std::string> names = {
      "Household waste collected at the kerb (tonnes)", "Recycling from bring banks and civic amenity sites",
      "Garden waste", "Food waste from the weekly caddy collection", "Bulky items collected on request"};
  const std::vector<std::string> years = {"2021", "2022", "2023", "2024", "2025"};
  const std::vector<std::vector<double>> rows = {{412, 398, 405, 391, 384},
                                                 {188, 201, 215, 222, 230},
                                                 {96, 104, 99, 111, 118},
                                                 {41, 45, 52, 58, 61},
                                                 {12, 14, 13, 15, 16}};
  // The first three names, and all five, which stand under the frame in rows. Five such names beside the
  // frame at 320 by 240 leave no room for the space between entries, which gives way there before the names
  // are cut further.
  for (const size_t count : {size_t{3}, names.size()})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}})
      for (const int16_t side : {PDE_SIDE_RIGHT, PDE_SIDE_LEFT, PDE_SIDE_BOTTOM}) {
        if (count > 3 && size.width < 480) continue;
        const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
                                         {rows.begin(), rows.begin() + ptrdiff_t(count)}, years);
        for (size_t s = 0; s < count; ++s) SetGraphSeriesLabel(graph, int16_t(s), names[s].c_str());
        SetGraphTitle(graph, "Waste collected by the council");
        gallery_set_page_size(graph, size.width, size.height);
        const std::string at = std::to_string(count) + " names at " + std::to_string(size.width) + " by " +
                               std::to_string(size.height) + ", side " + std::to_string(side);
        EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F, side)), "") << at;
        for (const PictureDevice device : kPictureDevices) {
          const EntryLines entries = legendEntryLines(graph, size, device);
          EXPECT_EQ(entries.size(), count) << nameOf(device) << " at " << at;
          EXPECT_EQ(entriesRunTogether(entries), "") << nameOf(device) << " at " << at;
          if (device == PictureDevice::svg) {
            EXPECT_EQ(swatchesAwayFromTheirLines(svgOf(graph, size), entries), "") << at;
          }
          if (device == PictureDevice::bitmap) {
            EXPECT_EQ(entryHitsAstray(graph, size, entries), "") << at;
          }
        }
        FreeGraphPtr(graph);
      }
}

// The SVG export of the graph as librsvg renders it on white, on a page grown by `margin` pixels on every
// side with the drawing moved in by as much, so that ink beyond the picture's edges shows there: how many
// pixels of that margin hold ink, and the farthest any reaches beyond an edge, in whole pixels.
struct InkBeyond {
  int pixels = 0;
  int farthest = 0;
};
InkBeyond renderedInkBeyond(GraphPtr graph, Size size) {
  constexpr int kMargin = 8;
  std::string svg = svgExportText(graph, size.width, size.height);
  const std::string page =
      "width='" + std::to_string(size.width) + "' height='" + std::to_string(size.height) + "'>";
  const size_t at = svg.find(page);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no page of " << size.width << " x " << size.height;
    return {};
  }
  svg.replace(at, page.size(),
              "width='" + std::to_string(size.width + 2 * kMargin) + "' height='" +
                  std::to_string(size.height + 2 * kMargin) + "'><g transform='translate(" +
                  std::to_string(kMargin) + "," + std::to_string(kMargin) + ")'>");
  svg.replace(svg.rfind("</svg>"), 6, "</g></svg>");
  const Image image = renderedSvg(Bytes(svg.begin(), svg.end()));
  InkBeyond beyond;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int px = x - kMargin, py = y - kMargin;
      const int reach = std::max({-px, -py, px + 1 - size.width, py + 1 - size.height});
      if (reach <= 0 || (image.at(x, y) & 0xffffff) == 0xffffff) continue;
      ++beyond.pixels;
      beyond.farthest = std::max(beyond.farthest, reach);
    }
  return beyond;
}

// The header row of the statistics table beside a sideways box plot ("# Pts", "Mean", "IQR") stands on the
// picture, under the title and over the table's first row, at every size, where it stood a row of the
// table high above the plot, up over the title and off the top of a 640 by 480 picture, and at 320 by 240
// was cut to nothing: four depots as a new graph draws them and as the guide's programs do (fonts kept at
// their sizes, no subtitle, so that the plot starts under the title), and twelve months. The scale's last
// label stays on the SVG picture as librsvg inks it, where "60" and "70" at 1600 by 1200 (a 55-pixel font)
// were kept a pixel clear by the document's measure of their ink alone, and the renderer, setting the first
// digit's bearing of nearly three pixels before that ink, ran them a pixel past the right edge.
TEST_F(TextOverlap, SidewaysStatisticsHeaderStandsUnderTheTitle) {
  const auto& [months, sales, spread] = twelveMonths();
  struct Case {
    const std::vector<std::string>& groups;
    const std::vector<std::vector<double>>& rows;
    uint16_t asNew;
  };
  InkMeter meter;
  for (const Case& c :
       {Case{kDepots, kDepotHinges, 1}, Case{kDepots, kDepotHinges, 0}, Case{months, spread, 1}})
    for (const Size size :
         {Size{320, 240}, Size{480, 360}, Size{640, 480}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_BOX_PLOT, c.rows, c.groups);
      for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN})
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code,
                     const_cast<uint16_t*>(&c.asNew));
      titleAndLayOut(graph, size);
      const SvgDocument svg = svgOf(graph, size);
      double titleBottom = -INFINITY, rowsTop = INFINITY;
      for (const SvgElement& title : svg.texts({.object = KX_OBJ_TITLE}))
        titleBottom = std::max(titleBottom, inkBounds(meter, title)[3]);
      ASSERT_TRUE(std::isfinite(titleBottom)) << size.width;
      for (const SvgElement& cell : svg.shapes({.object = KX_OBJ_BOX_PLOT_TABLE_CELL}))
        if (cell.name == "rect") rowsTop = std::min(rowsTop, cell.number("y"));
      std::map<int, std::string> lines;  // each header's lines, in the order written
      for (const SvgElement& header : svg.texts({.object = KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL})) {
        lines[header.group] += (lines[header.group].empty() ? "" : " ") + header.text;
        const auto [left, top, right, bottom] = inkBounds(meter, header);
        EXPECT_GE(top, titleBottom) << c.groups.size() << " groups, as new " << c.asNew << ", at "
                                    << size.width << ": " << header.text;
        EXPECT_LE(bottom, rowsTop) << c.groups.size() << " groups, as new " << c.asNew << ", at "
                                   << size.width << ": " << header.text;
      }
      // Twelve months at 320 by 240 leave each row lower than the least readable text, where the table drew
      // its header over rows that showed no value: the table gives way, and the groups' names label the
      // boxes. The four depots keep it, "# Pts" broken over two lines.
      const bool table = !svg.shapes({.object = KX_OBJ_BOX_PLOT_TABLE_CELL}).empty();
      EXPECT_EQ(table, size.width > 320 || &c.groups == &kDepots)
          << c.groups.size() << " groups at " << size.width;
      if (table) {
        std::set<std::string> shown;
        for (const auto& [group, header] : lines) shown.insert(header);
        EXPECT_EQ(shown, (std::set<std::string>{"# Pts", "Mean", "IQR"}))
            << c.groups.size() << " groups at " << size.width;
      }
      std::string all;
      for (const PictureDevice device : kPictureDevices)
        for (const std::string& fault : textFaults(graph, size, device))
          all += "\n  " + std::string(nameOf(device)) + ": " + fault;
      EXPECT_EQ(all, "") << c.groups.size() << " groups at " << size.width;
      if (size.width >= 800) {
        const InkBeyond beyond = renderedInkBeyond(graph, size);
        EXPECT_EQ(beyond.pixels, 0) << c.groups.size() << " groups, as new " << c.asNew << ", at "
                                    << size.width << ": ink " << beyond.farthest
                                    << " pixels beyond the picture";
      }
      FreeGraphPtr(graph);
    }
}

// Each column header of a box plot's statistics table stands at the middle of its column, as the values
// under it do, where it stood at the column's left: a depot's name over its box, and sideways a
// statistic's name over its column.
TEST_F(TextOverlap, StatisticsHeadersStandAtTheMiddleOfTheirColumns) {
  InkMeter meter;
  for (const bool sideways : {false, true})
    // Sideways at 320 by 240 the table has no room for its three columns, and gives way.
    for (const Size size : {Size{sideways ? 480 : 320, sideways ? 360 : 240}, Size{800, 600}}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_BOX_PLOT, kDepotHinges, kDepots);
      titleAndLayOut(graph, size, sideways);
      const SvgDocument svg = svgOf(graph, size);
      std::map<int, std::pair<double, double>> columns = cellSpans(svg, KX_OBJ_BOX_PLOT_TABLE_CELL, true);
      int headers = 0;
      for (const SvgElement& header : svg.texts({.object = KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL})) {
        ASSERT_TRUE(columns.contains(header.group)) << header.text;
        const auto [left, right] = columns[header.group];
        const auto ink = inkBounds(meter, header);
        EXPECT_NEAR((ink[0] + ink[2]) / 2, (left + right) / 2, 1.5)
            << (sideways ? "sideways" : "upright") << " at " << size.width << ": " << header.text;
        ++headers;
      }
      EXPECT_GE(headers, sideways ? 3 : 2) << (sideways ? "sideways" : "upright") << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// Each category label under the frame stands at the middle of its group's bars on every device, on one row
// or on two, where a label whose letters the layout counts wider than they draw stood at the left of the box
// kept for it: names of 30 characters on two rows stood 14 pixels left of their groups at 640 by 480, the
// first of them off the picture's left edge. The lines of a label keep the alignment that the host gave the
// labels (left in a new graph), where left-aligned lines were drawn centred and right-aligned labels stood
// 14 pixels right of their groups.
TEST_F(TextOverlap, CategoryLabelsStandAtTheMiddleOfTheirGroups) {
  const std::vector<std::string> quarters = {
      "Q1 2026 1 of the quarterly rep", "Q2 2026 2 of the quarterly rep", "Q3 2026 3 of the quarterly rep",
      "Q4 2026 4 of the quarterly rep"};
  const std::vector<std::string> states = {"Illinois", "Florida", "Wisconsin", "Virginia"};
  // Names that break over two lines of unlike lengths.
  const std::vector<std::string> regions = {"Northern Territory of Australia", "West Midlands",
                                            "Southern Ontario and Quebec", "Île-de-France"};
  const std::vector<std::vector<double>> rows = {
      {42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44.0}, {21.8, 26.4, 30.1, 36.9}};
  InkMeter meter;
  int multiLine = 0;
  for (const uint16_t alignment : {uint16_t{KX_TEXT_LEFT}, uint16_t{KX_TEXT_CENTER}, uint16_t{KX_TEXT_RIGHT}})
    for (const auto& names : {quarters, states, regions})
      for (const Size size : {Size{640, 480}, Size{800, 600}}) {
        const std::string at = std::to_string(size.width) + " aligned " + std::to_string(alignment);
        const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rows, names);
        gallery_set_page_size(graph, size.width, size.height);
        house_style(graph, int(rows.size()));
        SetGraphTitle(graph, "Revenue by region (million EUR)");
        if (alignment != KX_TEXT_LEFT) {
          ASSERT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_CATEGORY_LABEL, KX_ALL, KX_ALL,
                                 KX_ATTR_FONT_ALIGNMENT, const_cast<uint16_t*>(&alignment)),
                    1);
        }
        ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width),
                                          uint16_t(size.height)),
                  E00_OK);
        const SvgDocument svg = svgOf(graph, size);
        // The middle of each group's bars, by name.
        std::map<std::string, double> middles;
        for (size_t g = 0; g < names.size(); ++g) {
          double left = INFINITY, right = -INFINITY;
          for (const SvgElement& bar : svg.shapes({.object = KX_OBJ_BAR, .group = int(g)}))
            if (bar.name == "rect")
              left = std::min(left, bar.number("x")),
              right = std::max(right, bar.number("x") + bar.number("width"));
          ASSERT_TRUE(std::isfinite(left)) << "group " << g;
          middles[names[g]] = (left + right) / 2;
        }
        std::map<std::string, std::map<std::string, double>>
            drawn;  // by device, the middle of each name's ink
        std::map<int, std::vector<std::pair<double, double>>> lines;  // the SVG's lines of each group's name
        for (const SvgElement& line : svg.texts({.object = KX_OBJ_CATEGORY_LABEL})) {
          const auto ink = inkBounds(meter, line);
          if (std::isfinite(ink[0])) lines[line.group].emplace_back(ink[0], ink[2]);
        }
        for (const auto& [group, spans] : lines) {
          if (group < 0 || size_t(group) >= names.size()) continue;
          double left = INFINITY, right = -INFINITY;
          for (const auto& [l, r] : spans) left = std::min(left, l), right = std::max(right, r);
          drawn["svg"][names[size_t(group)]] = (left + right) / 2;
          if (spans.size() < 2) continue;
          // Lines aligned left share their left edge, and so on; a line's ink may start a pixel in.
          ++multiLine;
          for (const auto& [l, r] : spans) {
            const double edge = alignment == KX_TEXT_LEFT    ? l - left
                                : alignment == KX_TEXT_RIGHT ? right - r
                                                             : (l + r) / 2 - (left + right) / 2;
            EXPECT_NEAR(edge, 0, 2) << "svg at " << at << ": " << names[size_t(group)];
          }
        }
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
          KxResult exported = E00_OK;
          for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
            if (middles.contains(ink.text))
              drawn[nameOf(device)][ink.text] = (ink.left + ink.right + 1) / 2.0;
          EXPECT_EQ(exported, E00_OK);
        }
        for (const auto& [device, labels] : drawn) {
          EXPECT_EQ(labels.size(), names.size()) << device << " at " << at;
          for (const auto& [name, middle] : labels)
            EXPECT_NEAR(middle, middles[name], 2) << device << " at " << at << ": " << name;
        }
        FreeGraphPtr(graph);
      }
  EXPECT_GT(multiLine, 0) << "no label broke over two lines";
}

// A box plot, a box-plot table and a multi-bar chart draw no legend, and the layout leaves no room for one:
// the chart reaches as far across the picture with the legend switched on (as in a new graph) as with it
// off, where an empty strip of a legend's width stood beside it, a fifth of a 320 by 240 picture (the
// multi-bar's small charts of long names took the left 55 % of the picture).
TEST_F(TextOverlap, BoxPlotsLeaveNoRoomForALegendTheyDoNotDraw) {
  enum class Kind { upright, sideways, table, sidewaysTable, multiBar };
  // How far right anything but the page's background reaches, shapes and the ink of texts: a box need not
  // reach the end of its scale, whose last label does.
  InkMeter meter;
  const auto reach = [&meter](const SvgDocument& svg) {
    double right = -INFINITY;
    for (const SvgElement& shape : svg.shapes())
      if (shape.object != KX_OBJ_BACKGROUND)
        if (const auto box = boundsOf(shape, "shape")) right = std::max(right, box->corners[1].x);
    for (const SvgElement& text : svg.texts()) right = std::max(right, inkBounds(meter, text)[2]);
    return right;
  };
  for (const Kind kind : {Kind::upright, Kind::sideways, Kind::table, Kind::sidewaysTable, Kind::multiBar})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      double reaches[2] = {};
      for (const uint16_t legend : {uint16_t{1}, uint16_t{0}}) {
        const GraphPtr graph = hostGraph(KX_VARIANT_BOX_PLOT, kDepotHinges, kDepots);
        if (kind == Kind::sideways) {
          const uint16_t orientation = 0;
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_ORIENTATION,
                       const_cast<uint16_t*>(&orientation));
        }
        if (kind == Kind::table || kind == Kind::sidewaysTable)
          SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_BOX_PLOT_TABLE);
        if (kind == Kind::sidewaysTable) SetGraphType(graph, KX_TYPE_H_BOX_PLOT_TABLE, "HBoxPlotTC");
        if (kind == Kind::multiBar) {
          SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_MULTI_BAR);
          const uint16_t oneValue = 0;
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_FORMAT,
                       const_cast<uint16_t*>(&oneValue));
          for (int16_t s = 0; s < int16_t(kDepotHinges.size()); ++s) {
            const std::string name = "Depot " + std::to_string(s + 1) + " of the northern region";
            SetGraphSeriesLabel(graph, s, name.c_str());
          }
        }
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_FLAGS,
                     const_cast<uint16_t*>(&legend));
        ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
        reaches[legend] = reach(svgOf(graph, size));
        FreeGraphPtr(graph);
      }
      // Within a fiftieth of the picture, where a legend's room took a fifth: the scale of the sideways plot
      // may take another step.
      EXPECT_NEAR(reaches[1], reaches[0], size.width / 50.0) << "kind " << int(kind) << " at " << size.width;
      // The last column of small charts stops short of the frame's edge by its margin.
      if (kind != Kind::multiBar) {
        EXPECT_GT(reaches[1], size.width * 0.85) << "kind " << int(kind) << " at " << size.width;
      }
    }
}

// A box-plot table has no axes, and the layout keeps no room for their labels and titles: its cells take
// most of the picture, where thirty cells at 320 by 240 had 73 by 44 percent of it, in rows 3.4 pixels high.
TEST_F(TextOverlap, BoxPlotTablesTakeTheRoomOfAxesTheyDoNotHave) {
  std::vector<std::vector<double>> values(5);
  for (size_t s = 0; s < values.size(); ++s)
    for (int g = 0; g < 6; ++g) values[s].push_back(10.25 + g * 3.5 + double(s) * 4.75);
  for (const bool sideways : {false, true})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph =
          hostGraph(KX_VARIANT_BOX_PLOT, values, {"Jan", "Feb", "Mar", "Apr", "May", "Jun"});
      SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_BOX_PLOT_TABLE);
      if (sideways) SetGraphType(graph, KX_TYPE_H_BOX_PLOT_TABLE, "HBoxPlotTC");
      SetGraphTitle(graph, "Delivery time (hours)");
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
      const SvgDocument svg = svgOf(graph, size);
      double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
      for (const SvgElement& cell : svg.shapes({.object = KX_OBJ_TABLE_CELL}))
        if (const auto box = boundsOf(cell, "cell")) {
          left = std::min(left, box->corners[0].x), top = std::min(top, box->corners[0].y);
          right = std::max(right, box->corners[2].x), bottom = std::max(bottom, box->corners[2].y);
        }
      EXPECT_GE(right - left, 0.8 * size.width)
          << (sideways ? "sideways" : "upright") << " at " << size.width;
      EXPECT_GE(bottom - top, 0.45 * size.height)
          << (sideways ? "sideways" : "upright") << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// A grid of funnels: a section's label that would cover a label or the title of a funnel drawn before it, or
// its own funnel's title, gives way, where the catalogue's funnels in 50 and 500 groups at 320 by 240 printed
// "12000" over the neighbouring funnel's "13200", and at 480 by 360 "2000" over the title "G7"; and labels
// side by side on neighbouring funnels keep a space of their font apart, where at 300 by 300 "1900" stood
// 2.6 pixels from the next funnel's "2090" and "2850" 1.5 pixels from "3040" in the SVG, to read as one
// number.
TEST_F(TextOverlap, FunnelLabelsGiveWayInAGrid) {
  for (const Data data : {Data::groups50, Data::groups500})
    for (const Size size : {Size{300, 300}, Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
      const GraphPtr graph = laidOutCatalogue(KX_VARIANT_FUNNEL, data, size);
      ASSERT_NE(graph, nullptr);
      std::string all;
      for (const PictureDevice device : kPictureDevices)
        for (const std::string& fault : textFaults(graph, size, device))
          all += "\n  " + std::string(nameOf(device)) + ": " + fault;
      EXPECT_EQ(all, "") << kDataNames[int(data)] << " at " << size.width;
      FreeGraphPtr(graph);
    }
}

// A sales pipeline of six stages, each named beside its section over its count with thousands separators,
// under a neck, with no legend, as one funnel or as two half-years side by side, its group's name shown or
// left out, laid out on a page of the picture's size. Two funnels were drawn 242 and 168 pixels wide at 800
// by 600 and the first one's names ran under the second funnel, and at 320 by 240 the group names printed
// over one another and the second funnel's names ran 37 pixels off the picture; a group name under one
// funnel printed over "Contract won" and "67" at 320 and 480; and at 320 by 240 "1,685" stood without its
// name, a number that told no one what it counts; and the two group names at 320 by 240 covered one another
// by 9 pixels, each reaching into the other funnel's cell. No text now covers another or leaves the picture
// on any device, every section's count shows with its name or not at all, and two funnels are drawn alike.
TEST_F(TextOverlap, FunnelStagesKeepTheirNamesAndCountsApart) {
  const std::vector<std::string> stages = {"Leads from web forms and fairs", "Qualified by the sales desk",
                                           "Product demonstration held",     "Written proposal sent",
                                           "In contract negotiation",        "Contract won"};
  const std::vector<std::vector<double>> deals = {{1240, 1685}, {610, 744}, {302, 431},
                                                  {148, 236},   {71, 118},  {38, 67}};
  for (const int funnels : {1, 2})
    for (const int16_t groupName : {0, 1})
      for (const Size size : kSizes) {
        std::vector<std::vector<double>> rows;
        for (const std::vector<double>& stage : deals)
          rows.push_back(funnels == 2 ? stage : std::vector<double>{stage[1]});
        const GraphPtr graph =
            hostGraph(KX_VARIANT_FUNNEL, rows,
                      funnels == 2 ? std::vector<std::string>{"First half of 2025", "Second half of 2025"}
                                   : std::vector<std::string>{"July to December 2025"});
        for (size_t s = 0; s < stages.size(); ++s) SetGraphSeriesLabel(graph, int16_t(s), stages[s].c_str());
        SetGraphTitle(graph, funnels == 2 ? "Sales pipeline by stage, 2025 (deals)"
                                          : "Sales pipeline by stage, July to December 2025 (deals)");
        const SeriesWordValue valueAndName = {-11, 3};
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_PIE_SLICE, KX_ALL, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS,
                     const_cast<SeriesWordValue*>(&valueAndName));
        const int16_t beside = 4, neck = 100, neckWidth = 120;
        const uint16_t off = 0, grouped = 5;
        const std::pair<uint16_t, const void*> settings[] = {{KX_ATTR_PIE_VALUE_PLACEMENT, &beside},
                                                             {KX_ATTR_PIE_NAME_PLACEMENT, &beside},
                                                             {KX_ATTR_PIE_VALUE_FORMAT_CODE, &grouped},
                                                             {KX_ATTR_PIE_START_ANGLE, &neck},
                                                             {KX_ATTR_PIE_DEPTH, &neckWidth},
                                                             {KX_ATTR_LEGEND_FLAGS, &off},
                                                             {KX_ATTR_PIE_TITLE_SHOWN, &groupName},
                                                             {KX_ATTR_AUTOFIT_ALL, &off},
                                                             {KX_ATTR_SUBTITLE_SHOWN, &off},
                                                             {KX_ATTR_FOOTNOTE_SHOWN, &off}};
        for (const auto& [code, value] : settings)
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code,
                       const_cast<void*>(value));
        SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
        ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
                  E00_OK);
        const std::string chart = std::to_string(funnels) + (funnels == 1 ? " funnel" : " funnels") +
                                  (groupName ? " named" : "") + " at " + std::to_string(size.width);
        std::vector<LineBox> sections;
        std::vector<double> widths;
        for (const SvgElement& shape : svgOf(graph, size).shapes({.object = KX_OBJ_BAR}))
          if (const auto box = boundsOf(shape, "section " + std::to_string(shape.series))) {
            sections.push_back(*box);
            if (shape.series == 0) widths.push_back(box->corners[2].x - box->corners[0].x);
          }
        ASSERT_EQ(widths.size(), size_t(funnels)) << chart;
        EXPECT_NEAR(widths.front(), widths.back(), 1.0) << chart << ": the funnels' tops";
        for (const PictureDevice device : kPictureDevices) {
          const std::string at = std::string(nameOf(device)) + ", " + chart;
          EXPECT_EQ(faultLines(textFaults(graph, size, device)), "") << at;
          std::map<int, int> counts, names;
          for (const InkedText& text : inkedTexts(graph, size, device)) {
            if (text.object == KX_OBJ_PIE_VALUE_LABEL) ++counts[text.series];
            if (text.object == KX_OBJ_PIE_NAME_LABEL) ++names[text.series];
            if (text.object != KX_OBJ_PIE_VALUE_LABEL && text.object != KX_OBJ_PIE_NAME_LABEL) continue;
            for (const LineBox& section : sections)
              if (section.corners[0].x < text.right && text.left < section.corners[2].x &&
                  section.corners[0].y < text.bottom && text.top < section.corners[2].y)
                ADD_FAILURE() << at << ": \"" << text.text << "\" on " << section.text;
          }
          EXPECT_EQ(counts, names) << at << ": counts and names by stage";
          EXPECT_FALSE(counts.empty()) << at;
        }
        FreeGraphPtr(graph);
      }
}

// A funnel's group title keeps clear of a legend that the host stood low beside the funnel's middle: the
// title takes the room of its cell short of the legend, where the room left about the middle was 2 units,
// too narrow to break it by, and the title ran on one line over the legend's texts; and it gives way where
// that room would not hold its widest word.
TEST_F(TextOverlap, FunnelTitleKeepsClearOfALegendByItsMiddle) {
  const std::vector<std::vector<double>> hires = {{840}, {310}, {96}, {24}};
  for (const Size size : {Size{400, 300}, Size{800, 600}})
    for (const int16_t beyondMiddle : {100, 1500, 4000}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_FUNNEL, hires, {"Northern region sales office"});
      house_style(graph, 4);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
      Box frame{};
      ASSERT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX,
                             &frame),
                1);
      const int16_t middle = int16_t((frame.left + frame.right) / 2);
      Box legend{int16_t(middle + beyondMiddle), int16_t(frame.bottom + 4000),
                 int16_t(middle + beyondMiddle + 9000), int16_t(frame.bottom - 1000)};
      ASSERT_EQ(
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend),
          1);
      std::string all;
      for (const PictureDevice device : kPictureDevices)
        for (const std::string& fault : textFaults(graph, size, device))
          all += "\n  " + std::string(nameOf(device)) + ": " + fault;
      EXPECT_EQ(all, "") << "legend " << beyondMiddle << " right of the middle at " << size.width;
      FreeGraphPtr(graph);
    }
}

// Three funnels of a sales conversion in a grid of two by two, named by regions in one long word each,
// their counts near a billion, the legend of the five stages beside them, on every device, on an opaque and
// a clear page: no group title stands on the legend's texts, and at 800 and 1600 pixels wide, where they have
// room, all three show. At 320 by 240 the last funnel's "Mecklenburg-Vorpommern", one word wider than its
// cell, ran on past the empty cell beside it over the legend's "Paying customers".
TEST_F(TextOverlap, FunnelTitlesKeepOffTheLegend) {
  const std::vector<std::string> regions = {"Nordrhein-Westfalen", "Baden-Wuerttemberg",
                                            "Mecklenburg-Vorpommern"};
  const char* const stages[] = {"Impressions served", "Clicks", "Sign-ups", "Trials started",
                                "Paying customers"};
  std::vector<std::vector<double>> rows;
  for (int s = 0; s < 5; ++s) {
    rows.emplace_back();
    for (int g = 0; g < 3; ++g)
      rows.back().push_back(1.3e9 * (1 + 0.1 * g) / (1 << (2 * s)) * (1 + 0.03 * s));
  }
  const GraphPtr graph = hostGraph(KX_VARIANT_FUNNEL, rows, regions);
  for (int16_t s = 0; s < 5; ++s) SetGraphSeriesLabel(graph, s, stages[s]);
  SetGraphTitle(graph, "Conversion by channel, 2025 (all markets)");
  const uint16_t off = 0;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<uint16_t*>(&off));
  std::string all;
  for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
    SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
    ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
              E00_OK);
    const bool roomy = size.width >= 800;
    const auto judge = [&](const std::string& where, const Faults& faults, int titles) {
      for (const std::string& fault : faults) all += "\n  " + where + ": " + fault;
      if (roomy && titles != 3) all += "\n  " + where + ": " + std::to_string(titles) + " titles";
    };
    for (const PageGround ground : {PageGround::opaque, PageGround::transparent})
      for (const auto& [kind, smoothed, name] : {std::tuple{PictureDevice::bitmap, true, "smoothed bitmap"},
                                                 std::tuple{PictureDevice::bitmap, false, "bitmap"},
                                                 std::tuple{PictureDevice::cairo, false, "cairo"}}) {
        KxResult exported = E00_OK;
        const std::vector<InkRecorder::Ink> inks =
            rasterInks(graph, size, kind, exported, ground, true, false, smoothed);
        EXPECT_EQ(exported, E00_OK);
        judge(std::string(name) + " on a" + (ground == PageGround::opaque ? "n opaque" : " clear") +
                  " page at " + std::to_string(size.width),
              inkFaults(inks, size),
              int(std::ranges::count(inks, int{KX_OBJ_PIE_TITLE}, &InkRecorder::Ink::object)));
      }
    // The SVG's texts stand where they stand on either page.
    const std::vector<SvgElement> texts = svgOf(graph, size).texts();
    judge("SVG at " + std::to_string(size.width), svgFaults(graph, size),
          int(std::ranges::count(texts, int{KX_OBJ_PIE_TITLE}, &SvgElement::object)));
  }
  FreeGraphPtr(graph);
  EXPECT_EQ(all, "");
}

// A customer funnel of eight stages named in some 30 characters, its names and values beside it, under a
// group name of 56 characters, laid out at each size in turn as a report server lays one graph out for each
// picture. The funnel was laid out as though a category axis stood under it: the room for the axis's names
// left about 100 pixels bare under the funnel at 320 by 240, where the name, broken in the band above, stood
// on the lowest sections and on "Renewed aft..." and "1322" (on two lines on the raster devices, on one in
// the SVG); and the axis's cut of group names, made at the first layout, read "Self-service sales fun..." at
// every size after it, even at 1600 by 1200. The name now reads whole on every device, its lines stand on no
// other text and no section, and less than a fifth of the picture stands bare under it, as its band stands at
// most a fifth of its cell's height up.
TEST_F(TextOverlap, FunnelNameStandsWholeUnderItsFunnel) {
  const std::string name = "Self-service sales funnel, fiscal year 2026, all regions";
  const std::vector<std::string> stages = {
      "Visited the product landing page", "Created a trial account online", "Activated the trial workspace",
      "Invited at least two colleagues",  "Requested a commercial quote",   "Passed the procurement review",
      "Signed the annual subscription",   "Renewed after the first year"};
  const std::vector<double> visitors = {48210, 21733, 15120.5, 8841, 4410, 2975, 1804, 1322};
  std::vector<std::vector<double>> rows;
  for (const double v : visitors) rows.push_back({v});
  const GraphPtr graph = hostGraph(KX_VARIANT_FUNNEL, rows, {name});
  for (size_t s = 0; s < stages.size(); ++s) SetGraphSeriesLabel(graph, int16_t(s), stages[s].c_str());
  SetGraphTitle(graph, "Customer funnel");
  const uint16_t off = 0;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<uint16_t*>(&off));
  const SeriesWordValue valueAndName = {-11, 3};
  const int16_t beside = 4;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_PIE_SLICE, KX_ALL, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS,
               const_cast<SeriesWordValue*>(&valueAndName));
  for (const uint16_t place : {KX_ATTR_PIE_VALUE_PLACEMENT, KX_ATTR_PIE_NAME_PLACEMENT})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, place,
                 const_cast<int16_t*>(&beside));
  const auto words = [](const std::string& text) {
    std::istringstream in(text);
    std::string joined, word;
    while (in >> word) joined += (joined.empty() ? "" : " ") + word;
    return joined;
  };
  for (const Size size : kSizes) {
    ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
    std::vector<LineBox> sections;
    for (const SvgElement& shape : svgOf(graph, size).shapes({.object = KX_OBJ_BAR}))
      if (const auto box = boundsOf(shape, "section " + std::to_string(shape.series)))
        sections.push_back(*box);
    ASSERT_EQ(sections.size(), stages.size()) << size.width;
    for (const PictureDevice device : kPictureDevices) {
      const std::string at = std::string(nameOf(device)) + " at " + std::to_string(size.width);
      const std::vector<InkedText> texts = inkedTexts(graph, size, device);
      std::string shown;
      double foot = 0;
      for (const InkedText& line : texts) {
        if (line.object != KX_OBJ_PIE_TITLE) continue;
        shown += " " + line.text;
        foot = std::max(foot, line.bottom);
        for (const InkedText& other : texts)
          if (other.object != KX_OBJ_PIE_TITLE && other.left < line.right && line.left < other.right &&
              other.top < line.bottom && line.top < other.bottom)
            ADD_FAILURE() << at << ": \"" << line.text << "\" on \"" << other.text << "\"";
        for (const LineBox& section : sections)
          if (section.corners[0].x < line.right && line.left < section.corners[2].x &&
              section.corners[0].y < line.bottom && line.top < section.corners[2].y)
            ADD_FAILURE() << at << ": \"" << line.text << "\" on " << section.text;
      }
      EXPECT_EQ(words(shown), name) << at;
      EXPECT_LT(size.height - foot, size.height / 5.0) << at << ": rows bare under the name";
      EXPECT_EQ(faultLines(textFaults(graph, size, device)), "") << at;
    }
  }
  FreeGraphPtr(graph);
}

// The guide's notes that follow their element from page to page, drawn as a host draws each chart, on a page
// of the picture's size: on a page of 480 pixels across or more the balloon, body and tail, stands within
// the plot, off every axis label, in the same place on every device; on a smaller page it is left out, as
// the programs leave it out. The sweep drew the note that ice_out_record placed for 640 by 480 on every
// page, and at 320 by 240 its body hid the years 2015 to 2019 and its tail ran over 2019 to 2023.
TEST_F(TextOverlap, FollowingNotesStandWithinThePlotOnEveryDevice) {
  struct Seen {
    Size size;
    bool note = false;
    Box frame{};
    // Left, top, right and bottom of the balloon's paper, by device: its body and tail, and its body alone.
    std::array<std::optional<std::array<int, 4>>, 3> paper, body;
    std::vector<std::string> covered;
  };
  static std::vector<Seen> seen;
  static Size page;
  for (int (*program)() : {guide_main_ice_out_record, guide_main_exoplanets, guide_main_flat_sales})
    for (const Size size : kSizes) {
      seen.clear();
      page = size;
      const ScratchFolder folder;
      const std::filesystem::path was = std::filesystem::current_path();
      std::filesystem::current_path(folder.root());
      guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
        double pageWidth = 0, pageHeight = 0;
        GetGraphDocSize(graph, &pageWidth, &pageHeight);
        SetGraphDocSize(graph, (page.width * 2540 + 48) / 96, (page.height * 2540 + 48) / 96);
        EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(page.width), uint16_t(page.height)),
                  E00_OK);
        EXPECT_NE(guide_note_follows, nullptr);
        if (guide_note_follows) {
          EXPECT_EQ(guide_note_follows(graph, page.width, page.height), 0);
        }
        Seen now{.size = page};
        GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX,
                     &now.frame);
        for (uint16_t id = 0; id < 64; ++id) now.note |= ID2AnodeHdl(graph, id) != nullptr;
        // The balloon's paper, by its colour: its body and its tail.
        constexpr Argb kPaper = 0xFFFFF4C8;
        for (size_t d = 0; d < 3; ++d) {
          const Image picture = devicePicture(graph, kPictureDevices[d], page.width, page.height, true, true);
          std::vector<int> inRow(size_t(picture.height)), inColumn(size_t(picture.width));
          for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
              if (channelChange(picture.at(x, y), kPaper) <= 2) {
                ++inRow[size_t(y)];
                ++inColumn[size_t(x)];
                auto& b = now.paper[d];
                if (!b) b = std::array<int, 4>{x, y, x, y};
                b = std::array<int, 4>{std::min((*b)[0], x), std::min((*b)[1], y), std::max((*b)[2], x),
                                       std::max((*b)[3], y)};
              }
          // The body's rows and columns hold more of the paper than the tail, a few pixels wide, crosses.
          constexpr int kBodyRun = 12;
          const auto first = [](const std::vector<int>& runs) {
            return int(std::ranges::find_if(runs, [](int n) { return n >= kBodyRun; }) - runs.begin());
          };
          const auto last = [](const std::vector<int>& runs) {
            return int(runs.rend() -
                       std::ranges::find_if(std::views::reverse(runs), [](int n) { return n >= kBodyRun; })) -
                   1;
          };
          if (now.paper[d])
            now.body[d] = std::array<int, 4>{first(inColumn), first(inRow), last(inColumn), last(inRow)};
          // No axis label stands within the balloon's paper.
          if (now.paper[d])
            for (const InkedText& text : inkedTexts(graph, page, kPictureDevices[d]))
              if (text.object != KX_OBJ_ANNOTATION_BALLOON_TEXT && text.left <= (*now.paper[d])[2] &&
                  (*now.paper[d])[0] <= text.right && text.top <= (*now.paper[d])[3] &&
                  (*now.paper[d])[1] <= text.bottom)
                now.covered.push_back(std::string(nameOf(kPictureDevices[d])) + ": \"" + text.text + "\"");
        }
        seen.push_back(now);
        SetGraphDocSize(graph, pageWidth, pageHeight);
        EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, 640, 480), E00_OK);
        return 0;
      };
      EXPECT_EQ(program(), 0);
      guide_writer = nullptr;
      std::filesystem::current_path(was);
      ASSERT_EQ(seen.size(), 1u);
      const Seen& s = seen.front();
      const std::string at = "at " + std::to_string(size.width);
      EXPECT_EQ(s.note, size.width >= 480) << at;
      if (!s.note) continue;
      // The plot frame in pixels, each edge a pixel's rounding either way.
      const auto px = [&](int v, int extent) {
        return (v + KX_VIRTUAL_MAX) * double(extent) / (2 * KX_VIRTUAL_MAX);
      };
      const double left = px(s.frame.left, size.width), right = px(s.frame.right, size.width);
      const double top = size.height - px(s.frame.top, size.height),
                   bottom = size.height - px(s.frame.bottom, size.height);
      for (size_t d = 0; d < 3; ++d) {
        const std::string on = at + " on " + nameOf(kPictureDevices[d]);
        ASSERT_TRUE(s.paper[d].has_value()) << on;
        const auto& b = *s.paper[d];
        EXPECT_GE(b[0], left - 1) << on;
        EXPECT_GE(b[1], top - 1) << on;
        EXPECT_LE(b[2], right + 1) << on;
        EXPECT_LE(b[3], bottom + 1) << on;
        for (int e = 0; e < 4; ++e) EXPECT_NEAR((*s.body[d])[e], (*s.body[0])[e], 1) << on << ", edge " << e;
      }
      EXPECT_TRUE(s.covered.empty()) << at << ": " << (s.covered.empty() ? "" : s.covered.front());
    }
}

// A balloon's text stands within its balloon, whose box the tail leaves at its lower right corner: a note of
// ten points over a bar chart, as the guide sets one, at every size, and a longer note broken over lines.
TEST_F(TextOverlap, BalloonTextKeepsWithinItsBalloon) {
  const std::vector<std::string> quarters = {"Q1", "Q2", "Q3", "Q4"};
  for (const char* note : {"Best quarter so far", "Best quarter so far, with the new range in every shop"})
    for (const Size size : kSizes) {
      const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
                                       {{42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44.0}}, quarters);
      gallery_set_page_size(graph, size.width, size.height);
      house_style(graph, 2);
      ASSERT_EQ(
          ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
          E00_OK);
      const Rect box = {-6000, 9000, 7000, 6000};
      anode* balloon = NewTextAnode(graph, &box, note);
      ASSERT_NE(balloon, nullptr);
      const uint16_t id = AnodeHdl2ID(balloon), on = 1;
      const int16_t tenPoints = 900;
      SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, int16_t(id), KX_ALL,
                   KX_ATTR_ANNOTATION_AS_BALLOON, const_cast<uint16_t*>(&on));
      SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, int16_t(id), KX_ALL,
                   KX_ATTR_FONT_SIZE, const_cast<int16_t*>(&tenPoints));
      const SvgDocument svg = svgOf(graph, size);
      std::optional<LineBox> outline;
      for (const SvgElement& shape : svg.shapes({.object = KX_OBJ_ANNOTATION_TEXT_BOX}))
        if (shape.name == "path") outline = boundsOf(shape, "balloon");
      ASSERT_TRUE(outline.has_value()) << size.width;
      InkMeter meter;
      int lines = 0;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_ANNOTATION_BALLOON_TEXT}))
        for (const LineBox& line : meter.boxesOf(text)) {
          ++lines;
          for (const Corner c : line.corners) {
            EXPECT_GE(c.x, outline->corners[0].x) << "\"" << line.text << "\" at " << size.width;
            EXPECT_GE(c.y, outline->corners[0].y) << "\"" << line.text << "\" at " << size.width;
            EXPECT_LE(c.x, outline->corners[2].x) << "\"" << line.text << "\" at " << size.width;
            EXPECT_LE(c.y, outline->corners[2].y) << "\"" << line.text << "\" at " << size.width;
          }
        }
      EXPECT_GT(lines, 0) << size.width;
      // The short note stands whole where its balloon has room for it.
      std::string shown;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_ANNOTATION_BALLOON_TEXT}))
        shown += (shown.empty() ? "" : " ") + text.text;
      if (size.width >= 800 && std::strlen(note) < 20) {
        EXPECT_EQ(shown, note) << size.width;
      }
      FreeGraphPtr(graph);
    }
}

// The box that holds a shape's text, in pixels, found by the shape's own fill: from its top left corner as
// far as the fill reaches along its top row and down its left column, two pixels in past any smoothed edge
// (a balloon's tail leaves its box at the lower right corner, a 3D box's side, a double box's outer frame and
// a list's bullets take other colours). Empty when the fill shows nowhere.
std::optional<LineBox> bodyOf(const Image& picture, Argb fill) {
  const auto isFill = [&](int x, int y) {
    const Argb c = picture.at(x, y);
    if (c >> 24 != 255) return false;
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(int(c >> shift & 0xFF) - int(fill >> shift & 0xFF)) > 3) return false;
    return true;
  };
  int left = INT32_MAX, top = INT32_MAX;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (isFill(x, y)) left = std::min(left, x), top = std::min(top, y);
  if (left == INT32_MAX) return std::nullopt;
  int right = left, bottom = top;
  for (int x = left; x < picture.width; ++x)
    if (isFill(x, top + 2)) right = x;
  for (int y = top; y < picture.height; ++y)
    if (isFill(left + 2, y)) bottom = y;
  return LineBox{"body",
                 {Corner{double(left), double(top)}, Corner{double(right), double(top)},
                  Corner{double(right), double(bottom)}, Corner{double(left), double(bottom)}}};
}

// A text in a shape keeps within the shape, or is cut at its edge: the balloon, double-framed box, 3D box
// and bullet list that a text box turns into, over a bar chart at every size on every device, with a note
// that fits and a long one, on a clear page and (at the smaller sizes) an opaque one. The text's ink is what
// the picture gains when the shape holds its text; none of it lies beyond the box that the shape's fill gives
// its text.
TEST_F(TextOverlap, TextsInShapesKeepWithinTheirShapes) {
  struct Kind {
    const char* name;
    uint16_t code;
  };
  const Kind kinds[] = {{"balloon", KX_ATTR_ANNOTATION_AS_BALLOON},
                        {"double box", KX_ATTR_ANNOTATION_AS_DOUBLE_BOX},
                        {"3D box", KX_ATTR_ANNOTATION_AS_3D_BOX},
                        {"bullet list", KX_ATTR_ANNOTATION_AS_BULLET_LIST}};
  const char* notes[] = {"Best quarter",
                         "Best quarter so far/with the new range in every shop of the north/"
                         "and a second line of stock/and a third"};
  const Argb fill = argb(0xF4, 0xE8, 0x9C);
  const RGB16 paper = {0xF4F4, 0xE8E8, 0x9C9C}, ink = {0x2020, 0x2020, 0x8080};
  const int16_t tenPoints = 900;
  const std::vector<std::string> quarters = {"Q1", "Q2", "Q3", "Q4"};
  for (const PageGround page : kPageGrounds)
    for (const Kind& kind : kinds)
      for (const char* note : notes)
        for (const Size size : kSizes)
          for (const PictureDevice device : kPictureDevices) {
            if (page == PageGround::opaque && size.width > 480) continue;
            Image pictures[2];
            for (int withText = 0; withText < 2; ++withText) {
              const GraphPtr graph =
                  hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
                            {{42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44.0}}, quarters);
              gallery_set_page_size(graph, size.width, size.height);
              house_style(graph, 2);
              ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width),
                                                uint16_t(size.height)),
                        E00_OK);
              const Rect box = {-6000, 9000, 4000, 3000};
              anode* shape = NewTextAnode(graph, &box, withText ? note : "");
              ASSERT_NE(shape, nullptr);
              const int16_t id = int16_t(AnodeHdl2ID(shape));
              const uint16_t on = 1;
              const auto set = [&](uint16_t code, const void* value) {
                SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, id, KX_ALL, code,
                             const_cast<void*>(value));
              };
              set(kind.code, &on);
              set(KX_ATTR_AREA_COLOR, &paper);
              set(KX_ATTR_FONT_COLOR, &ink);
              set(KX_ATTR_FONT_SIZE, &tenPoints);
              pictures[withText] = devicePicture(graph, device, size.width, size.height, false, false, page);
              FreeGraphPtr(graph);
            }
            const std::string drawing = std::string(kind.name) + " \"" + note + "\" on " + nameOf(device) +
                                        " at " + std::to_string(size.width) + " on " + pageName(page);
            const std::optional<LineBox> body = bodyOf(pictures[0], fill);
            ASSERT_TRUE(body.has_value()) << drawing;
            ASSERT_EQ(pictures[1].width, pictures[0].width) << drawing;
            int inked = 0, outside = 0;
            for (int y = 0; y < size.height; ++y)
              for (int x = 0; x < size.width; ++x) {
                if (channelChange(pictures[0].at(x, y), pictures[1].at(x, y)) < 85) continue;
                ++inked;
                if (x < body->corners[0].x - 1 || x > body->corners[2].x + 1 || y < body->corners[0].y - 1 ||
                    y > body->corners[2].y + 1)
                  ++outside;
              }
            EXPECT_GT(inked, 0) << drawing << ": no text shows";
            EXPECT_EQ(outside, 0) << drawing << ": of " << inked << " pixels of ink, " << outside
                                  << " lie beyond the box (" << body->corners[0].x << ", "
                                  << body->corners[0].y << ") to (" << body->corners[2].x << ", "
                                  << body->corners[2].y << ")";
          }
}

// Bar value labels turned by 90 or 45 degrees keep apart, where "4538" stood on "2724" by 1 by 4 pixels:
// side-by-side bars of a host's monthly figures, in few and many groups, at every size, with the labels
// turned where the layout turns them, and turned by the host after the layout.
TEST_F(TextOverlap, TurnedBarValueLabelsKeepApart) {
  const double figures[3][12] = {{4538, 2724, 3981, 5120, 4410, 3870, 2950, 4720, 5310, 4002, 3388, 4890},
                                 {2724, 4538, 3120, 2890, 3675, 4120, 4980, 3010, 2760, 3550, 4210, 3890},
                                 {3310, 3902, 4480, 4010, 2980, 3220, 3760, 4650, 3980, 5020, 2870, 3440}};
  struct Turn {
    const char* name;
    uint16_t orientation;  // set after the layout; 0 leaves the layout's
  };
  for (const Turn turn : {Turn{"as the layout turns them", 0}, Turn{"turned by 90 degrees", 2},
                          Turn{"turned by 45 degrees", 5}})
    for (const int groups : {6, 12, 36})
      for (const Size size : kSizes) {
        std::vector<std::vector<double>> rows(3, std::vector<double>(size_t(groups)));
        std::vector<std::string> names;
        for (int g = 0; g < groups; ++g) {
          names.push_back("M" + std::to_string(g + 1));
          for (int s = 0; s < 3; ++s) rows[size_t(s)][size_t(g)] = figures[s][g % 12] + double(7 * (g / 12));
        }
        const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rows, names);
        gallery_set_page_size(graph, size.width, size.height);
        house_style(graph, 2);
        uint16_t flags = 1;
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                     &flags);
        ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width),
                                          uint16_t(size.height)),
                  E00_OK);
        if (turn.orientation != 0) {
          uint16_t orientation = turn.orientation;
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_ORIENTATION,
                       &orientation);
        }
        if (std::getenv("KX_TEXT_SWEEP_PICTURES")) {
          rowName = std::string(turn.name) + " " + std::to_string(groups);
          drawingSize = size;
          writePictures(graph, "");
        }
        for (const PictureDevice device : kPictureDevices)
          for (const std::string& fault : textFaults(graph, size, device))
            ADD_FAILURE() << turn.name << ", " << groups << " groups, " << nameOf(device) << " at "
                          << size.width << ": " << fault;
        FreeGraphPtr(graph);
      }
}

// A waterfall's value labels and a pie's, level or turned by the host, keep a space apart and clear of the
// scales' labels, as data labels do: a cash flow of 12 and 36 steps of millions to a billion with decimals,
// and a pie of twelve such slices. Turned upright, the waterfall's values stood over one another by up to 25
// pixels and over the scale's "0.0E+00" and the names "M1" and "M5" below its short steps; the pie's turned
// values of neighbouring slices stood over one another by up to 28 pixels.
TEST_F(TextOverlap, WaterfallAndPieValueLabelsKeepApartLevelAndTurned) {
  struct Turn {
    const char* name;
    uint16_t orientation;
  };
  struct Chart {
    const char* name;
    int16_t entry;  // the waterfall's preset; 0 for a pie
  };
  std::string all;
  for (const Chart chart : {Chart{"waterfall", KX_ENTRY_WATERFALL},
                            Chart{"horizontal waterfall", KX_ENTRY_H_WATERFALL}, Chart{"pie", 0}})
    for (const Turn turn :
         {Turn{"level", 0}, Turn{"upright", 2}, Turn{"turned by 45 degrees", 5}, Turn{"turned by 315", 6}})
      for (const int steps : {12, 36})
        for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
          const bool pie = chart.entry == 0;
          if (pie && steps == 36) continue;
          // Millions, and every third a hundred times more, with cents; every fourth step falls.
          const auto figure = [](int i) {
            return 1e6 * (1 + (i * 37 % 11)) * (i % 3 == 0 ? 97.31 : 1.113) + 0.25 * (i % 4);
          };
          std::vector<std::vector<double>> rows;
          std::vector<std::string> names;
          if (pie) {
            for (int s = 0; s < steps; ++s) rows.push_back({figure(s)});
            names = {"All"};
          } else {
            rows.assign(1, {});
            for (int g = 0; g < steps; ++g) {
              names.push_back("M" + std::to_string(g + 1));
              rows[0].push_back((g % 4 == 1 ? -1 : 1) * figure(g));
            }
          }
          const GraphPtr graph =
              hostGraph(pie ? KX_VARIANT_PIE : KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rows, names);
          if (!pie) {
            SetGraphPresetType(graph, KX_PRESET_SPECIAL, chart.entry);
            const uint16_t oneValue = 0, values = 1 | 8;
            SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_FORMAT,
                         const_cast<uint16_t*>(&oneValue));
            SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                         const_cast<uint16_t*>(&values));
            SetWaterFallGroupType(graph, int16_t(steps - 1), 3);
          }
          gallery_set_page_size(graph, size.width, size.height);
          house_style(graph, pie ? steps : 1);
          ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width),
                                            uint16_t(size.height)),
                    E00_OK);
          uint16_t orientation = turn.orientation;
          for (const uint16_t object : pie ? std::vector<uint16_t>{KX_OBJ_PIE_VALUE_LABEL}
                                           : std::vector<uint16_t>{KX_OBJ_DATA_LABEL, KX_OBJ_STACK_TOTAL})
            SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, KX_ATTR_FONT_ORIENTATION,
                         &orientation);
          if (std::getenv("KX_TEXT_SWEEP_PICTURES")) {
            rowName = std::string(chart.name) + " " + turn.name + " " + std::to_string(steps);
            drawingSize = size;
            writePictures(graph, "");
          }
          for (const PictureDevice device : kPictureDevices)
            for (const std::string& fault : textFaults(graph, size, device))
              all += std::string("\n  ") + chart.name + " " + turn.name + ", " + std::to_string(steps) +
                     " steps, " + nameOf(device) + " at " + std::to_string(size.width) + ": " + fault;
          FreeGraphPtr(graph);
        }
  EXPECT_EQ(all, "");
}

// The groups whose stack's total the device draws.
std::set<int> stackTotalsShown(GraphPtr graph, Size size, PictureDevice device) {
  std::set<int> groups;
  if (device == PictureDevice::svg) {
    for (const SvgElement& text : svgOf(graph, size).texts({.object = KX_OBJ_STACK_TOTAL}))
      groups.insert(text.group);
    return groups;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    if (ink.object == KX_OBJ_STACK_TOTAL) groups.insert(ink.group);
  EXPECT_EQ(exported, E00_OK);
  return groups;
}

// The totals over stacked bars give way as data labels do, to the value scale's labels, the titles, the
// legend, the category names, the bars' own labels and one another: a host's revenue of four product lines
// of about a billion with decimals, a month's figure missing, in 12, 50 and 500 groups. At 320 by 240 the
// totals stood over the scale ("2550000001.48" over "2.8E+09") and, in 12 groups at 800 by 600, over one
// another ("2400000001.48" over "2450000001.48"); in 50 and 500 groups dozens did at every size.
// Giving way leaves every total that has its room: twelve stacks at 800 by 600, and fifty and 500 at 320 by
// 240, show the same totals on every device, and twelve with figures in the hundreds every one.
TEST_F(TextOverlap, StackTotalsGiveWayAsDataLabelsDo) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  struct Chart {
    const char* name;
    int16_t variant;
    int16_t depth = 0;  // the depth look
  };
  // Under the address sanitiser, which lays out some ten times slower, the size at which the totals of every
  // chart and group count stood over the scale and over one another.
#if defined(__SANITIZE_ADDRESS__)
  const Size sizes[] = {{320, 240}};
#else
  const Size sizes[] = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
#endif
  std::string all;
  for (const Chart chart : {Chart{"stacked bars", KX_VARIANT_VERTICAL_BAR_STACKED},
                            Chart{"horizontal stacked bars", KX_VARIANT_HORIZONTAL_BAR_STACKED},
                            Chart{"percent bars", KX_VARIANT_VERTICAL_BAR_PERCENT},
                            Chart{"horizontal percent bars", KX_VARIANT_HORIZONTAL_BAR_PERCENT},
                            Chart{"stacked bars in depth", KX_VARIANT_VERTICAL_BAR_STACKED, 1}})
    for (const int groups : {12, 50, 500})
      for (const Size size : sizes) {
        std::vector<std::string> names;
        std::vector<std::vector<double>> rows(4);
        for (int g = 0; g < groups; ++g) {
          names.push_back(groups == 12 ? months[size_t(g)] : "Branch " + std::to_string(g + 1));
          for (int s = 0; s < 4; ++s)
            rows[size_t(s)].push_back(s == 3 && g == 4 ? NAN
                                                       : 1e9 * (0.4 + 0.05 * ((g * 7 + s * 3) % 9)) + 0.37);
        }
        const GraphPtr graph = hostGraph(chart.variant, rows, names);
        SetGraphTitle(graph, "Revenue by product line (EUR)");
        gallery_set_page_size(graph, size.width, size.height);
        house_style(graph, 4);
        const uint16_t totals = 1 | 4 | 8;
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                     const_cast<uint16_t*>(&totals));
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DEPTH_LOOK,
                     const_cast<int16_t*>(&chart.depth));
        for (const std::string& fault : faultsOnEveryDevice(graph, size, 0x807F7F))
          all += std::string("\n  ") + chart.name + " in " + std::to_string(groups) + " groups, " + fault;
        // At 800 by 600 every device shows the same totals of twelve stacks, and at 320 by 240 of fifty and
        // 500, where the bitmap and cairo devices showed "2750000001.48" and "2450000001.48" in place of the
        // SVG's "2550000001.48" and "2350000001.48"; at 800 by 600, where the totals are of three digits,
        // every one has its room.
        if ((groups == 12 && size.width == 800) || (groups > 12 && size.width == 320))
          for (const double scale : {1.0, 1e-7}) {
            for (int g = 0; g < groups; ++g)
              for (int s = 0; s < 4; ++s)
                SetGraphRowColData(graph, int16_t(s), int16_t(g),
                                   std::round(rows[size_t(s)][size_t(g)] * scale));
            const std::set<int> onSvg = stackTotalsShown(graph, size, PictureDevice::svg);
            for (const PictureDevice device : kPictureDevices) {
              const std::set<int> shown = stackTotalsShown(graph, size, device);
              if (shown != onSvg || (scale < 1 && size.width == 800 && shown.size() != size_t(groups)))
                all += std::string("\n  ") + chart.name + " at " + std::to_string(size.width) + ", " +
                       (scale < 1 ? "hundreds" : "billions") + ": " + nameOf(device) + " shows " +
                       std::to_string(shown.size()) + " of " + std::to_string(groups) + " totals, the SVG " +
                       std::to_string(onSvg.size());
            }
          }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// The value labels and totals that a device draws of the graph, each with the middle of its ink: the SVG's
// measured by its glyphs' outlines.
struct PlacedLabel {
  std::string text;
  double x, y;
};
std::vector<PlacedLabel> valueLabelsDrawn(GraphPtr graph, Size size, PictureDevice device) {
  std::vector<PlacedLabel> labels;
  for (const InkedText& ink : inkedTexts(graph, size, device))
    if (ink.object == KX_OBJ_DATA_LABEL || ink.object == KX_OBJ_STACK_TOTAL)
      labels.push_back({ink.text, (ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2});
  return labels;
}

// The labels of `drawn` that `other` has not with the same text within three pixels of the same place.
std::string labelsNotIn(const std::vector<PlacedLabel>& drawn, const std::vector<PlacedLabel>& other) {
  std::string missing;
  for (const PlacedLabel& label : drawn)
    if (std::ranges::none_of(other, [&](const PlacedLabel& o) {
          return o.text == label.text && std::abs(o.x - label.x) <= 3 && std::abs(o.y - label.y) <= 3;
        })) {
      char where[64];
      std::snprintf(where, sizeof where, " at (%.0f, %.0f)", label.x, label.y);
      missing += " \"" + label.text + "\"" + where;
    }
  return missing;
}

// Whether a label stands within its bar, whether it gives way and whether it moves past a value axis's line
// are judged alike on every device: each shows the same value labels and totals at the same places, bars
// stacked and of shares, upright and on their side, and waterfalls both ways, in 12 and 50 groups of about a
// billion with cents. At 320 by 240 in 50 groups the bitmap and cairo devices showed stacks' totals
// "2750000001.48" and "2450000001.48" where the SVG showed "2550000001.48" and "2350000001.48", and a
// horizontal waterfall of 36 steps with its values turned upright "4452000.75" where the SVG showed
// "8904000".
TEST_F(TextOverlap, ValueLabelsAndTotalsStandAlikeOnEveryDevice) {
  struct Chart {
    const char* name;
    int16_t variant;
    int16_t waterfall = 0;  // the waterfall's preset
    uint16_t orientation = 0;
  };
  const Chart charts[] = {
      {"stacked bars", KX_VARIANT_VERTICAL_BAR_STACKED},
      {"horizontal stacked bars", KX_VARIANT_HORIZONTAL_BAR_STACKED},
      {"percent bars", KX_VARIANT_VERTICAL_BAR_PERCENT},
      {"horizontal percent bars", KX_VARIANT_HORIZONTAL_BAR_PERCENT},
      {"waterfall", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_ENTRY_WATERFALL},
      {"horizontal waterfall", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_ENTRY_H_WATERFALL},
      {"horizontal waterfall, values upright", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_ENTRY_H_WATERFALL,
       2}};
  std::string all;
  for (const Chart& chart : charts)
    for (const int groups : {12, 36, 50})
      for (const Size size : {Size{320, 240}, Size{800, 600}}) {
        const bool waterfall = chart.waterfall != 0;
        if ((groups == 36) != (waterfall && chart.orientation != 0) && groups != 12) continue;
        std::vector<std::string> names;
        std::vector<std::vector<double>> rows(waterfall ? 1 : 4);
        for (int g = 0; g < groups; ++g) {
          names.push_back((waterfall ? "M" : "Branch ") + std::to_string(g + 1));
          if (waterfall)
            rows[0].push_back((g % 4 == 1 ? -1 : 1) * 1e6 * (1 + (g * 37 % 11)) *
                                  (g % 3 == 0 ? 97.31 : 1.113) +
                              0.25 * (g % 4));
          else
            for (int s = 0; s < 4; ++s)
              rows[size_t(s)].push_back(s == 3 && g == 4 ? NAN
                                                         : 1e9 * (0.4 + 0.05 * ((g * 7 + s * 3) % 9)) + 0.37);
        }
        const GraphPtr graph = hostGraph(chart.variant, rows, names);
        if (!waterfall) SetGraphTitle(graph, "Revenue by product line (EUR)");
        if (waterfall) {
          SetGraphPresetType(graph, KX_PRESET_SPECIAL, chart.waterfall);
          SetWaterFallGroupType(graph, int16_t(groups - 1), 3);
        }
        gallery_set_page_size(graph, size.width, size.height);
        house_style(graph, int(rows.size()));
        const uint16_t flags = waterfall ? 1 | 8 : 1 | 4 | 8, oneValue = 0;
        if (waterfall)
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_FORMAT,
                       const_cast<uint16_t*>(&oneValue));
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                     const_cast<uint16_t*>(&flags));
        ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width),
                                          uint16_t(size.height)),
                  E00_OK);
        uint16_t orientation = chart.orientation;
        for (const uint16_t object : {KX_OBJ_DATA_LABEL, KX_OBJ_STACK_TOTAL})
          SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, KX_ATTR_FONT_ORIENTATION, &orientation);
        const std::vector<PlacedLabel> onSvg = valueLabelsDrawn(graph, size, PictureDevice::svg);
        const std::string where = std::string("\n  ") + chart.name + " in " + std::to_string(groups) +
                                  " groups at " + std::to_string(size.width) + ", ";
        if (onSvg.empty()) all += where + "no label on the SVG";
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
          const std::vector<PlacedLabel> shown = valueLabelsDrawn(graph, size, device);
          if (const std::string more = labelsNotIn(shown, onSvg); !more.empty())
            all += where + nameOf(device) + " alone shows" + more;
          if (const std::string fewer = labelsNotIn(onSvg, shown); !fewer.empty())
            all += where + "the SVG alone, beside the " + nameOf(device) + ", shows" + fewer;
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// A line that the SVG draws, in pixels.
struct DrawnLine {
  double x1, y1, x2, y2;
};

// Whether the line runs into the box (left, top, right, bottom, y downward) by more than `inset` pixels.
bool lineEntersBox(const DrawnLine& line, const std::array<double, 4>& box, double inset) {
  const double left = box[0] + inset, top = box[1] + inset, right = box[2] - inset, bottom = box[3] - inset;
  if (left >= right || top >= bottom) return false;
  double from = 0, to = 1;
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const auto clip = [&](double along, double room) {
    if (along == 0) return room > 0;
    const double t = room / along;
    if (along < 0) from = std::max(from, t);
    if (along > 0) to = std::min(to, t);
    return from < to;
  };
  return clip(-dx, line.x1 - left) && clip(dx, right - line.x1) && clip(-dy, line.y1 - top) &&
         clip(dy, bottom - line.y1);
}

// The pie-bar's connectors, from the slice to the corners of the bar, meet the bar on every device, and
// where one would run through a label beside the bar it is broken about the label: it ran to the scale's
// "10%" and stopped two pixels short of it, well short of the bar, at 800 by 600 on cairo and the SVG.
TEST_F(TextOverlap, PieBarConnectorsMeetTheBarClearOfItsLabels) {
  static std::string all;
  all.clear();
  static const char* program;
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
      SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)),
                E00_OK);
      const SvgDocument svg = svgOf(graph, size);
      const std::string where = std::string("\n  ") + program + " at " + std::to_string(size.width) + ": ";
      double barLeft = INFINITY;
      for (const SvgElement& bar : svg.shapes({.object = KX_OBJ_BAR}))
        if (bar.name == "rect") barLeft = std::min(barLeft, bar.number("x"));
      for (const int connector : {-4, -5}) {
        std::vector<DrawnLine> pieces;
        for (const SvgElement& line : svg.shapes({.object = KX_OBJ_CONNECTOR, .series = connector})) {
          DrawnLine l{};
          if (line.name == "path" &&
              std::sscanf(line["d"].c_str(), " M %lf,%lf L %lf,%lf", &l.x1, &l.y1, &l.x2, &l.y2) == 4)
            pieces.push_back(l);
        }
        double reach = -INFINITY;
        for (const DrawnLine& l : pieces) reach = std::max({reach, l.x1, l.x2});
        if (pieces.empty() || std::abs(reach - barLeft) > 1.5)
          all += where + "connector " + std::to_string(connector) + " ends at x = " + std::to_string(reach) +
                 ", the bar's left edge at " + std::to_string(barLeft);
        for (const PictureDevice device : kPictureDevices)
          for (const InkedText& text : inkedTexts(graph, size, device))
            for (const DrawnLine& l : pieces)
              if (lineEntersBox(l, {text.left, text.top, text.right, text.bottom}, 0.5))
                all += where + "connector " + std::to_string(connector) + " runs through \"" + text.text +
                       "\" on " + nameOf(device);
      }
    }
    return 0;
  };
  program = "pie_bar";
  EXPECT_EQ(guide_main_pie_bar(), 0);
  guide_writer = nullptr;
  EXPECT_EQ(all, "");
}

// A slice of a pie as the SVG draws it, in pixels: the arc about its centre from the angle `from` through
// `span`, the way the picture's angles grow (clockwise, y downward), on the pie's ellipse made round. A
// ring's slice runs its outer arc, a line in to the hole and the hole's arc back: its hole is the share
// `hole` of its radii, and its centre where the lines of its two edges meet.
struct DrawnSlice {
  double cx, cy, rx, ry, from, span;
  int series;
  double hole = 0;
  int group = -19999;
};
std::vector<DrawnSlice> slicesDrawn(const SvgDocument& svg) {
  std::vector<DrawnSlice> slices;
  for (const SvgElement& shape : svg.shapes({.object = KX_OBJ_PIE_SLICE})) {
    double x1 = 0, y1 = 0, rx = 0, ry = 0, turn = 0, x2 = 0, y2 = 0, cx = 0, cy = 0;
    double innerRx = 0, innerRy = 0, innerTurn = 0, x3 = 0, y3 = 0;
    int large = 0, sweep = 0, innerLarge = 0, innerSweep = 0;
    const int read = shape.name != "path"
                         ? 0
                         : std::sscanf(shape["d"].c_str(),
                                       " M %lf,%lf A %lf,%lf %lf %d %d %lf,%lf L %lf,%lf A %lf,%lf "
                                       "%lf %d %d %lf,%lf",
                                       &x1, &y1, &rx, &ry, &turn, &large, &sweep, &x2, &y2, &cx, &cy,
                                       &innerRx, &innerRy, &innerTurn, &innerLarge, &innerSweep, &x3, &y3);
    if ((read != 11 && read != 18) || rx <= 0 || ry <= 0) continue;
    double hole = 0;
    if (read == 18) {
      // The edges run from (x2, y2) to (cx, cy) and from (x1, y1) to (x3, y3): the centre lies on both.
      const double ax = cx - x2, ay = cy - y2, bx = x3 - x1, by = y3 - y1, det = ax * by - ay * bx;
      if (std::fabs(det) < 1e-9) continue;
      const double t = ((x1 - x2) * by - (y1 - y2) * bx) / det;
      cx = x2 + ax * t, cy = y2 + ay * t;
      hole = innerRx / rx;
    }
    const double a1 = std::atan2((y1 - cy) / ry, (x1 - cx) / rx),
                 a2 = std::atan2((y2 - cy) / ry, (x2 - cx) / rx);
    double span = std::remainder(sweep ? a2 - a1 : a1 - a2, 2 * M_PI);
    if (span < 0) span += 2 * M_PI;
    if (large && span < M_PI) span = 2 * M_PI - span;
    slices.push_back({cx, cy, rx, ry, sweep ? a1 : a2, span, shape.series, hole, shape.group});
  }
  return slices;
}

// How far the point stands inside the slice, in pixels: from its nearest edge or its rim; not above 0 where
// it stands outside it.
double depthInSlice(const DrawnSlice& s, double x, double y) {
  const double u = (x - s.cx) / s.rx, v = (y - s.cy) / s.ry, r = std::hypot(u, v);
  const double scale = std::min(s.rx, s.ry);
  double at = std::remainder(std::atan2(v, u) - s.from, 2 * M_PI);
  if (at < 0) at += 2 * M_PI;
  if (r >= 1 || r <= s.hole || at > s.span) return 0;
  // From an edge the point turned by less than a right angle stands r sin of that turn, else r from it.
  const auto fromEdge = [r](double turn) { return r * (turn < M_PI / 2 ? std::sin(turn) : 1); };
  return scale * std::min({1 - r, fromEdge(at), fromEdge(s.span - at)});
}

// The labels of slices that a device draws standing more on other slices than on their own, so that they read
// as another slice's: of the pixels of a label's ink box that lie within a slice, half a pixel in from its
// edges and rim, more lie within other series' slices than within its own.
std::string labelsOnOtherSlices(const std::vector<DrawnSlice>& slices, const std::vector<InkedText>& labels) {
  std::string faults;
  for (const InkedText& label : labels) {
    int own = 0, others = 0;
    for (double y = std::floor(label.top) + 0.5; y < label.bottom; ++y)
      for (double x = std::floor(label.left) + 0.5; x < label.right; ++x)
        for (const DrawnSlice& s : slices)
          if (depthInSlice(s, x, y) > 0.5) ++(s.series == label.series ? own : others);
    if (others > own)
      faults += " \"" + label.text + "\" (series " + std::to_string(label.series) + ") " +
                std::to_string(own) + " px on its slice, " + std::to_string(others) + " on others;";
  }
  return faults;
}

void withProgramChart(const Row& program, Size size, std::function<void(GraphPtr)> check);

// A flat pie whose every slice shows the labels of `flags` (1 its value, 2 its name).
void flatPieLabelled(GraphPtr graph, uint16_t flags) {
  const int16_t flat = 0;
  const SeriesWordValue labels = {-11, flags};
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PIE_DEPTH,
               const_cast<int16_t*>(&flat));
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_PIE_SLICE, KX_ALL, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS,
               const_cast<SeriesWordValue*>(&labels));
}

// Every label of a slice that stands on its pie stands more on its own slice than on the others, on every
// device that draws pies round: the bitmap device unsmoothed, cairo and the SVG, which show the same labels
// at the same places. In
// proportional pies of a loan book by product at 800 by 600, the 3 of a sliver of overdrafts stood inside, at
// its own place, on the edge of the student loans beside it and half over the mortgages, while student loans'
// "25", too wide for its slice, stood outside: it read as student loans of 3. The labels of narrow slices
// stood across the edges between them in the guide's power_mix at 320, 800 and 1600, and the catalogue's
// pies.
TEST_F(TextOverlap, PieLabelsStandOnTheirOwnSlicesAlikeOnEveryDevice) {
  std::string all;
  const auto check = [&all](GraphPtr graph, Size size, const std::string& name) {
    rowName = name;
    drawingSize = size;
    writePictures(graph, "");
    const std::vector<DrawnSlice> slices = slicesDrawn(svgOf(graph, size));
    const std::string where = "\n  " + name + " at " + std::to_string(size.width) + ", ";
    if (slices.empty()) all += where + "no slices in the SVG";
    std::vector<PlacedLabel> onSvg;
    for (const PictureDevice device : {PictureDevice::svg, PictureDevice::bitmap, PictureDevice::cairo}) {
      std::vector<InkedText> labels = inkedTexts(graph, size, device);
      std::erase_if(labels, [](const InkedText& t) {
        return t.object != KX_OBJ_PIE_VALUE_LABEL && t.object != KX_OBJ_PIE_NAME_LABEL;
      });
      if (const std::string faults = labelsOnOtherSlices(slices, labels); !faults.empty())
        all += where + nameOf(device) + ":" + faults;
      std::vector<PlacedLabel> placed;
      for (const InkedText& t : labels)
        placed.push_back({t.text, (t.left + t.right) / 2, (t.top + t.bottom) / 2});
      if (device == PictureDevice::svg) {
        onSvg = placed;
        continue;
      }
      if (const std::string more = labelsNotIn(placed, onSvg); !more.empty())
        all += where + nameOf(device) + " alone shows" + more;
      if (const std::string fewer = labelsNotIn(onSvg, placed); !fewer.empty())
        all += where + "the SVG alone, beside the " + nameOf(device) + ", shows" + fewer;
    }
  };
  const std::vector<std::string> years = {"2022", "2023", "2024", "2025"};
  // Slices of mortgages, car loans, credit cards, student loans and overdrafts, withdrawn in 2025.
  const std::vector<std::vector<double>> loans = {
      {410, 452, 488, 530}, {64, 71, 69, 58}, {38, 44, 52, 61}, {22, 24, 25, 27}, {9, 6, 3, 0}};
  for (const int16_t variant : {int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES),
                                int16_t(KX_VARIANT_MULTIPLE_PIES), int16_t(KX_VARIANT_PIE)})
    for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = hostGraph(variant, loans, years);
      SetGraphTitle(graph, "Loan book by product (GBP m)");
      const char* const kinds[] = {"Mortgages", "Car loans", "Credit cards", "Student loans", "Overdrafts"};
      for (int16_t s = 0; s < 5; ++s) SetGraphSeriesLabel(graph, s, kinds[s]);
      house_style(graph, int(loans.size()));
      flatPieLabelled(graph, 1);
      gallery_set_page_size(graph, size.width, size.height);
      ASSERT_EQ(
          ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
          E00_OK);
      check(graph, size, "loan book " + std::to_string(variant));
      FreeGraphPtr(graph);
    }
  for (const int16_t variant : {int16_t(KX_VARIANT_PIE), int16_t(KX_VARIANT_MULTIPLE_PIES),
                                int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES)})
    for (const Data data : {Data::own, Data::groups50})
      for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        check(graph, size, std::to_string(variant) + kDataNames[int(data)]);
        FreeGraphPtr(graph);
      }
  for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}})
    for (const Row& program :
         {Row{.name = "guide power_mix", .guide = guide_main_power_mix, .pictureSizedPage = true},
          Row{.name = "guide pies", .guide = guide_main_pies, .pictureSizedPage = true}})
      withProgramChart(program, size, [&](GraphPtr graph) { check(graph, size, program.name); });
  EXPECT_EQ(all, "");
}

// How a label of a slice stands on the pie, by its ink as the SVG draws it, turned with its text: the
// pixels of the ink within its own slice and within other series' slices, half a pixel in from their edges
// and rim, and all of its pixels.
struct SliceStanding {
  int own = 0, others = 0, all = 0;
};
SliceStanding standingOn(const std::vector<DrawnSlice>& slices, const LineBox& box, int series) {
  const Corner o = box.corners[0], a = box.corners[1], b = box.corners[3];
  const double along = std::hypot(a.x - o.x, a.y - o.y), across = std::hypot(b.x - o.x, b.y - o.y);
  SliceStanding standing;
  for (double i = 0.5; i < along; ++i)
    for (double j = 0.5; j < across; ++j) {
      const double x = o.x + (a.x - o.x) * i / along + (b.x - o.x) * j / across,
                   y = o.y + (a.y - o.y) * i / along + (b.y - o.y) * j / across;
      ++standing.all;
      for (const DrawnSlice& s : slices)
        if (depthInSlice(s, x, y) > 0.5) ++(s.series == series ? standing.own : standing.others);
    }
  return standing;
}

// Styles a pie-bar of `slices` slices (its totals series among them) for the size, not laid out: flat, the
// slice `detached` split in the bar, each slice labelled with its name and value, the bar's segments with
// their names and own values in colours of their own, and grey lines from the slice to the bar.
void stylePieBar(GraphPtr graph, Size size, int slices, int16_t detached, const char* title) {
  const auto set = [graph](uint16_t object, int16_t series, uint16_t code, const void* value) {
    SetGraphAttr(graph, KX_LAYER_GRAPH, object, series, KX_ALL, code, const_cast<void*>(value));
  };
  gallery_set_page_size(graph, size.width, size.height);
  house_style(graph, slices);
  CreateRisers(graph, uint16_t(2 * slices - 2));
  house_style_colors(graph, 2 * slices - 2);
  const int16_t flat = 0;
  const SeriesWordValue split = {detached, 10}, valueAndName = {-11, 3};
  const uint16_t nameAndOwn = 1 | 2 | 4, width = 50;
  const RGB16 grey = {0x6060, 0x6060, 0x6060};
  set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_DEPTH, &flat);
  set(KX_OBJ_PIE_SLICE, detached, KX_ATTR_SLICE_DETACHMENT, &split);
  set(KX_OBJ_PIE_SLICE, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS, &valueAndName);
  set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &nameAndOwn);
  set(KX_OBJ_SPLIT_DIVIDER, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
  set(KX_OBJ_SPLIT_DIVIDER, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  SetGraphTitle(graph, title);
}

// A council's spending in a pie-bar whose bar splits the largest slice by district, with long names and a
// district missing, each slice labelled with its name and value, styled for the size and not laid out.
// Services are the series, districts the groups: the slices in the last group, social care, the largest
// slice, detached and split by district in the others, where South has not reported; the last series holds
// each total.
GraphPtr councilSpending(Size size) {
  const char* const services[] = {
      "Social care for adults and children", "Schools", "Roads", "Parks", "Waste", "Total"};
  const char* const districts[] = {"North and the river villages", "Centre", "South", "West", "All years"};
  const double slices[5] = {612345678.5, 480123456.25, 120456789.75, 53.0, 98765432.1};
  const double split[4] = {210345678.5, 180000000.0, 0, 222000000.0};
  const GraphPtr graph = graphOfSize(6, 5);
  for (int16_t s = 0; s < 6; ++s) SetGraphSeriesLabel(graph, s, services[s]);
  for (int16_t g = 0; g < 5; ++g) SetGraphGroupsLabel(graph, g, districts[g]);
  double total = 0;
  for (int16_t s = 0; s < 5; ++s) SetGraphRowColData(graph, s, 4, slices[s]), total += slices[s];
  for (int16_t g = 0; g < 4; ++g)
    if (g != 2) SetGraphRowColData(graph, 0, g, split[g]), SetGraphRowColData(graph, 5, g, split[g]);
  SetGraphRowColData(graph, 5, 4, total);
  CreateRisers(graph, 6);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_PIE_BAR), 1);
  stylePieBar(graph, size, 6, 0, "Council spending (EUR)");
  house_show(graph, KX_ATTR_X_TITLE_SHOWN, 1);
  house_show(graph, KX_ATTR_Y1_TITLE_SHOWN, 1);
  return graph;
}

// The hole of a ring pie as the SVG draws it, from its slices' paths: each runs along the rim, in to the hole
// along a radius and back along the hole, so that the rim's end and the hole's start lie on one ray from the
// middle. Empty where the SVG draws no slice of a ring.
struct DrawnHole {
  double cx = 0, cy = 0, rx = 0, ry = 0;
};
std::optional<DrawnHole> holeDrawn(const SvgDocument& svg) {
  for (const SvgElement& shape : svg.shapes({.object = KX_OBJ_PIE_SLICE})) {
    double x1 = 0, y1 = 0, outerX = 0, outerY = 0, turn = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, innerX = 0,
           innerY = 0;
    int large = 0, sweep = 0;
    if (shape.name != "path" ||
        std::sscanf(shape["d"].c_str(), " M %lf,%lf A %lf,%lf %lf %d %d %lf,%lf L %lf,%lf A %lf,%lf", &x1,
                    &y1, &outerX, &outerY, &turn, &large, &sweep, &x2, &y2, &x3, &y3, &innerX,
                    &innerY) != 13 ||
        innerX <= 0 || innerY <= 0 || innerX >= outerX || innerY >= outerY)
      continue;
    return DrawnHole{(outerX * x3 - innerX * x2) / (outerX - innerX),
                     (outerY * y3 - innerY * y2) / (outerY - innerY), innerX, innerY};
  }
  return std::nullopt;
}

// A host's electricity of nine sources, one of 0.62 %, totalling 99.97 TWh, as a flat ring with each slice
// named and valued and the total shown, on a page of the size; not laid out.
GraphPtr electricityRing(Size size) {
  const char* const sources[] = {"Hydro power",   "Wind onshore", "Wind offshore",
                                 "Solar rooftop", "Solar parks",  "Biomass",
                                 "Natural gas",   "Hard coal",    "Geothermal"};
  const GraphPtr graph = hostGraph(
      KX_VARIANT_RING_PIE, {{18.2}, {24.7}, {9.8}, {11.3}, {8.9}, {7.4}, {12.6}, {6.45}, {0.62}}, {"2026"});
  SetGraphTitle(graph, "Electricity generation by source, TWh");
  for (int16_t s = 0; s < 9; ++s) SetGraphSeriesLabel(graph, s, sources[s]);
  house_style(graph, 9);
  flatPieLabelled(graph, 3);
  const uint16_t on = 1;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PIE_TOTAL_SHOWN,
               const_cast<uint16_t*>(&on));
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// A ring pie's total stands within its hole on every device, or gives way, and the slices' labels keep clear
// of it: a host's electricity of nine sources, one of 0.62 %, totalling "99.97", named and valued, stood its
// total wider than the hole over the slices on both sides at 320 by 240 on every device and at 480 by 360,
// where "Wind offshore" ended on its "9". From 800 by 600 the hole holds it, and it shows on every device.
TEST_F(TextOverlap, RingTotalsKeepWithinTheirHole) {
  std::string all;
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = electricityRing(size);
    ASSERT_EQ(
        ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
        E00_OK);
    rowName = "ring of nine sources";
    drawingSize = size;
    writePictures(graph, "");
    const std::string where = "\n  at " + std::to_string(size.width) + " on ";
    const std::optional<DrawnHole> hole = holeDrawn(svgOf(graph, size));
    ASSERT_TRUE(hole.has_value()) << "the SVG draws the ring at " << size.width;
    for (const PictureDevice device : kPictureDevices) {
      bool shown = false;
      const std::vector<InkedText> texts = inkedTexts(graph, size, device);
      for (const InkedText& text : texts) {
        if (text.object != KX_OBJ_PIE_TOTAL) continue;
        shown = true;
        // Two pixels of page at least between its ink and any other text's, so that the two read apart.
        for (const InkedText& other : texts)
          if (&other != &text && other.left < text.right + 2 && text.left < other.right + 2 &&
              other.top < text.bottom + 2 && text.top < other.bottom + 2)
            all += where + nameOf(device) + ": \"" + text.text + "\" stands against \"" + other.text + "\"";
        for (const double x : {text.left, text.right})
          for (const double y : {text.top, text.bottom})
            if (std::hypot((x - hole->cx) / hole->rx, (y - hole->cy) / hole->ry) > 1) {
              char corner[200];
              std::snprintf(corner, sizeof corner,
                            "\"%s\" reaches (%.1f, %.1f), out of the hole of %.1f at (%.1f, %.1f)",
                            text.text.c_str(), x, y, hole->rx, hole->cx, hole->cy);
              all += where + nameOf(device) + ": " + corner;
            }
      }
      if (!shown && size.width >= 800) all += where + nameOf(device) + ": no total";
    }
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// The first or the last quarter of a line's ink along its text.
LineBox endOf(const LineBox& box, bool last) {
  const Corner o = box.corners[0], a = box.corners[1], b = box.corners[3];
  const double from = last ? 0.75 : 0, to = last ? 1 : 0.25;
  const auto at = [&](Corner c, double t) { return Corner{c.x + (a.x - o.x) * t, c.y + (a.y - o.y) * t}; };
  return {box.text, {at(o, from), at(o, to), at(b, to), at(b, from)}};
}
// Whether a line's ink runs turned off the level.
bool turned(const LineBox& box) {
  const Corner o = box.corners[0], a = box.corners[1];
  return std::fabs(a.y - o.y) > 0.1 * std::fabs(a.x - o.x);
}

// Where labels of slices and titles of pies have room they show, a slice's label reads as its own slice's,
// and every text keeps clear of the others, on every device: a slice's label stands, by its ink, at least
// twice as much on its own slice as on the others together, so that one beside the pie touches no other
// slice. The 12-slice pie's "97310000", turned by 45 degrees, stood at 320 by 240 with "97" on the slice of
// series 12, "10000" on its own and its last "0" on the slices beyond: under half of it on its own slice; its
// "194620000.75" stood two thirds on its own with its last quarter on the slice beyond, and each end of a
// turned label now reads on its own slice too. With the millions ten times larger, "1946200000.75" stood at
// 480 by 360 with its last quarter three times as much on the slice beyond as on its own, and at 320 by 240
// "2919300000.5", turned by 315 degrees, so: the bands were told at too few points to see an end of a few
// pixels. Told at every pixel, "194620000.75" stands less than twice as much on its slice as on the others
// at 320 by 240, and, the larger slice's, goes outside before "97310000", which gives way to it; and the
// council's "Social care for adults and children", broken over two lines at 800 by 600, stood two thirds on
// its slice by its box while its "children" stood on the schools' slice. In
// a grid of 16 pies at 320 by 240 the titles of the first row gave way to their own pies' values, sent
// outside under them, and so did the guide's power_mix "Northland" at 320 and 480; on a new graph's page the
// grid lost "Region 6" at 320, whose place the values above the pie beneath took, and named and valued it
// lost "Region 3" and "Region 5" to the name and value above the pies beneath. A ring of nine sources at
// 320 by 240 stood Wind onshore's "24.7", under its name, a pixel into it on the bitmap and cairo. The
// guide's pie-bar, a council's pie-bar of long names and values near a billion and the catalogue's multiple
// pies with such values are held to the same rules.
TEST_F(TextOverlap, PieLabelsWithRoomReadAsTheirOwnSlices) {
  using Check = std::function<void(GraphPtr)>;
  struct Host {
    std::string name;
    std::function<void(Size, const Check&)> draw;  // lays the host's chart out at the size and checks it
    std::vector<std::string> shown;                // texts that every device shows at every size
  };
  // A host's graph laid out at the size, as `make` gives it.
  const auto laidOut = [](std::function<GraphPtr(Size)> make) {
    return [make](Size size, const Check& check) {
      const GraphPtr graph = make(size);
      ASSERT_NE(graph, nullptr);
      check(graph);
      FreeGraphPtr(graph);
    };
  };
  // A pie of twelve slices of millions, every third a hundred times more, with cents; the millions `scale`
  // times that.
  const auto twelve = [&](uint16_t orientation, double scale = 1) {
    return laidOut([orientation, scale](Size size) mutable {
      std::vector<std::vector<double>> rows;
      for (int i = 0; i < 12; ++i)
        rows.push_back({scale * 1e6 * (1 + (i * 37 % 11)) * (i % 3 == 0 ? 97.31 : 1.113) + 0.25 * (i % 4)});
      const GraphPtr graph = hostGraph(KX_VARIANT_PIE, rows, {"All"});
      gallery_set_page_size(graph, size.width, size.height);
      house_style(graph, 12);
      EXPECT_EQ(
          ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
          E00_OK);
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_PIE_VALUE_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_ORIENTATION,
                   &orientation);
      return graph;
    });
  };
  // Sixteen regions' sales in four channels, a small pie for each, on a new graph's page, which the layout
  // scales to the picture: with their values, or named and valued.
  std::vector<std::string> regionNames;
  for (int g = 0; g < 16; ++g) regionNames.push_back("Region " + std::to_string(g + 1));
  const auto regions = [&](bool named) {
    return laidOut([named, &regionNames](Size size) {
      std::vector<std::vector<double>> sales(4);
      for (int g = 0; g < 16; ++g)
        for (size_t s = 0; s < sales.size(); ++s) sales[s].push_back(150 + double((g * 37 + s * 53) % 400));
      const GraphPtr graph = hostGraph(KX_VARIANT_MULTIPLE_PIES, sales, regionNames);
      if (named) {
        const SeriesWordValue labels = {-11, 3};
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_PIE_SLICE, KX_ALL, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS,
                     const_cast<SeriesWordValue*>(&labels));
      }
      EXPECT_EQ(
          ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
          E00_OK);
      return graph;
    });
  };
  const auto catalogue = [&](int16_t variant) {
    return laidOut([variant](Size size) { return laidOutCatalogue(variant, Data::largeValues, size); });
  };
  // The ring of nine sources, laid out as a new graph is.
  const auto ring = laidOut([](Size size) {
    const GraphPtr graph = electricityRing(size);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
              E00_OK);
    return graph;
  });
  std::vector<Host> hosts = {
      {"electricity ring", ring, {}},
      {"twelve slices turned by 45 degrees", twelve(5), {"194620000.75"}},
      {"twelve slices turned by 315 degrees", twelve(6), {}},
      {"twelve slices ten times larger turned by 45 degrees", twelve(5, 10), {}},
      {"twelve slices ten times larger turned by 315 degrees", twelve(6, 10), {}},
      {"twelve slices level", twelve(0), {}},
      {"guide pie_bar",
       [](Size size, const Check& check) {
         withProgramChart(Row{.name = "guide pie_bar", .guide = guide_main_pie_bar, .pictureSizedPage = true},
                          size, check);
       },
       {}},
      {"sixteen regions", regions(false), regionNames},
      {"sixteen regions named and valued", regions(true), regionNames},
      // On its own page of 640 x 480, where at 320 and 480 "Northland" gave way to its own pie's values.
      {"guide power_mix",
       [](Size size, const Check& check) {
         withProgramChart(Row{.name = "guide power_mix", .guide = guide_main_power_mix}, size, check);
       },
       {"Northland", "Midland", "Southland"}},
      {"council spending",
       laidOut([](Size size) {
         const GraphPtr graph = councilSpending(size);
         EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
                   E00_OK);
         return graph;
       }),
       {}},
  };
  for (const int16_t variant :
       {int16_t(KX_VARIANT_MULTIPLE_PIES), int16_t(KX_VARIANT_MULTIPLE_RING_PIES),
        int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES), int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES)})
    hosts.push_back({std::to_string(variant) + " with large values", catalogue(variant), {}});
  std::string all;
  for (const Host& host : hosts)
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}})
      host.draw(size, [&](GraphPtr graph) {
        rowName = host.name;
        drawingSize = size;
        writePictures(graph, "");
        const std::string where = "\n  " + host.name + " at " + std::to_string(size.width) + ": ";
        const SvgDocument svg = svgOf(graph, size);
        const std::vector<DrawnSlice> slices = slicesDrawn(svg);
        InkMeter meter;
        for (const SvgElement& text : svg.texts())
          for (const LineBox& box : meter.boxesOf(text)) {
            if (text.object != KX_OBJ_PIE_VALUE_LABEL && text.object != KX_OBJ_PIE_NAME_LABEL) continue;
            const SliceStanding on = standingOn(slices, box, text.series);
            if (on.own < 2 * on.others)
              all += where + "\"" + box.text + "\" stands " + std::to_string(on.own) + " px on its slice, " +
                     std::to_string(on.others) + " on others, of " + std::to_string(on.all);
            // Each end of a turned label, a quarter of its length, reads on its own slice or beside the pie.
            for (const bool last : {false, true}) {
              if (!turned(box)) break;
              const SliceStanding end = standingOn(slices, endOf(box, last), text.series);
              if (end.others > 2 * end.own)
                all += where + "the " + (last ? "last" : "first") + " quarter of \"" + box.text +
                       "\" stands " + std::to_string(end.others) + " px on other slices, " +
                       std::to_string(end.own) + " on its own";
            }
          }
        for (const PictureDevice device : kPictureDevices) {
          std::string drawn = " ";
          for (const InkedText& text : inkedTexts(graph, size, device))
            if (text.object == KX_OBJ_PIE_VALUE_LABEL || text.object == KX_OBJ_PIE_NAME_LABEL ||
                text.object == KX_OBJ_PIE_TITLE)
              drawn += text.text + " ";
          for (const std::string& text : host.shown)
            if (drawn.find(" " + text + " ") == std::string::npos)
              all += where + nameOf(device) + " does not show \"" + text + "\"";
          for (const std::string& fault : textFaults(graph, size, device))
            all += where + nameOf(device) + ": " + fault;
        }
      });
  EXPECT_EQ(all, "");
}

// The upright bounds of a line's ink: left, top, right, bottom.
std::array<double, 4> uprightBounds(const LineBox& box) {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const Corner c : box.corners)
    left = std::min(left, c.x), right = std::max(right, c.x), top = std::min(top, c.y),
    bottom = std::max(bottom, c.y);
  return {left, top, right, bottom};
}

// Whether a text's ink reads light on what it was drawn over, that laid over `backdrop` where it is clear:
// most of its pixels came out brighter than they were.
bool inkReadsLight(const InkRecorder::Ink& ink, Argb backdrop) {
  const auto brightness = [backdrop](uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    double sum = 0;
    for (const int shift : {16, 8, 0})
      sum += double(pixel >> shift & 0xFF) + double(backdrop >> shift & 0xFF) * (255 - alpha) / 255.0;
    return sum;
  };
  const auto lighter = std::ranges::count_if(
      ink.seen, [&](const auto& change) { return brightness(change.second) > brightness(change.first); });
  return 2 * lighter > std::ssize(ink.seen);
}

// The graph's SVG export on the page.
SvgDocument svgOnPage(GraphPtr graph, Size size, PageGround page) {
  const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height, false, false, page);
  return SvgDocument(std::string(file.begin(), file.end()));
}

// A slice's value and name in the stock black read on what they stand on, on every device and on an opaque
// and a clear page alike: standing wholly on a dark slice in white, on a light one in black; beside the pie
// they keep their black, as every label beside its item does, so that a page left clear shows what a page
// of the host's colour shows. A colour that the host gave them is kept. The values of a host's navy, maroon
// and dark green slices stood black on them.
TEST_F(TextOverlap, PieLabelsReadOnWhatTheyStandOn) {
  struct Slice {
    uint16_t red, green, blue;
    bool dark;  // by eye, and by luminance below 0.18
  };
  const Slice colours[] = {{0x0000, 0x1F1F, 0x5C5C, true},
                           {0xF2F2, 0xC1C1, 0x4E4E, false},
                           {0x6B6B, 0x0F0F, 0x1A1A, true},
                           {0xA8A8, 0xD0D0, 0xF0F0, false},
                           {0x0B0B, 0x4F4F, 0x2A2A, true}};
  const std::vector<std::vector<double>> sales = {{1234567890.55, 1034567890.5, 934567890.25},
                                                  {987654321.25, 887654321.75, 1087654321.5},
                                                  {456789012.75, 656789012.5, 556789012.25},
                                                  {0.62, 0.5, 0.75},
                                                  {765432109.5, 665432109.25, 865432109.75}};
  const uint16_t hostRed[3] = {0x8080, 0, 0};
  struct Case {
    const char* name;
    int16_t variant;
    int16_t valuePlace = -1, namePlace = -1;  // the new graph's where negative
    bool hostColour = false;
  };
  const Case cases[] = {
      {"pie", KX_VARIANT_PIE},
      {"ring", KX_VARIANT_RING_PIE},
      {"three pies", KX_VARIANT_MULTIPLE_PIES},
      {"pie, placed apart", KX_VARIANT_PIE, 6, 7},
      {"pie, outside", KX_VARIANT_PIE, 4, 4},
      {"pie, placed apart outside", KX_VARIANT_PIE, 7, 7},
      {"pie in the host's red", KX_VARIANT_PIE, -1, -1, true},
  };
  std::string all;
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      const std::vector<std::vector<double>> rows = c.variant == KX_VARIANT_MULTIPLE_PIES ? sales : [&] {
        std::vector<std::vector<double>> first;
        for (const std::vector<double>& row : sales) first.push_back({row[0]});
        return first;
      }();
      const GraphPtr graph =
          hostGraph(c.variant, rows,
                    c.variant == KX_VARIANT_MULTIPLE_PIES ? std::vector<std::string>{"2024", "2025", "2026"}
                                                          : std::vector<std::string>{"2024"});
      const char* const regions[] = {"North", "South", "East", "Islands", "West"};
      for (int16_t s = 0; s < 5; ++s) {
        SetGraphSeriesLabel(graph, s, regions[s]);
        SeriesColorValue colour{s, colours[s].red, colours[s].green, colours[s].blue};
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR, &colour);
      }
      SetGraphTitle(graph, "Sales by region (EUR)");
      flatPieLabelled(graph, 3);
      gallery_set_page_size(graph, size.width, size.height);
      ASSERT_EQ(
          ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
          E00_OK);
      const auto set = [graph](uint16_t object, uint16_t code, const void* value) {
        SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, code, const_cast<void*>(value));
      };
      if (c.valuePlace >= 0) set(KX_OBJ_BACKGROUND, KX_ATTR_PIE_VALUE_PLACEMENT, &c.valuePlace);
      if (c.namePlace >= 0) set(KX_OBJ_BACKGROUND, KX_ATTR_PIE_NAME_PLACEMENT, &c.namePlace);
      if (c.hostColour) set(KX_OBJ_PIE_VALUE_LABEL, KX_ATTR_FONT_COLOR, hostRed);
      rowName = std::string("pie labels read on ") + c.name;
      drawingSize = size;
      writePictures(graph, "");
      const std::vector<DrawnSlice> slices = slicesDrawn(svgOf(graph, size));
      const std::string where = "\n  " + std::string(c.name) + " at " + std::to_string(size.width) + " on ";
      // Whether a text whose ink has the bounds reads in white: where it stands wholly on a slice, three
      // pixels within its pie's rim and clear of a ring's hole (the band of the shared measure, which the
      // library judges by, reaches past a text's ink), by that slice's colour; where it stands wholly beside
      // the pies, a pixel off them, in the black it started in. Neither where it stands across a rim.
      const auto light = [&](double left, double top, double right, double bottom) -> std::optional<bool> {
        const DrawnSlice* under = nullptr;
        for (const DrawnSlice& slice : slices)
          if (depthInSlice(slice, (left + right) / 2, (top + bottom) / 2) >= 2) under = &slice;
        bool within = under != nullptr, beside = true;
        for (const double x : {left, right})
          for (const double y : {top, bottom})
            for (const DrawnSlice& slice : slices) {
              const double r = std::hypot((x - slice.cx) / slice.rx, (y - slice.cy) / slice.ry);
              const double pixel = 1 / std::min(slice.rx, slice.ry);
              beside = beside && r > 1 + pixel;
              if (&slice == under) within = within && r < 1 - 3 * pixel && r > slice.hole + 3 * pixel;
            }
        if (within) return colours[under->series % 5].dark;
        if (beside) return false;
        return std::nullopt;
      };
      const auto isLabel = [](int object) {
        return object == KX_OBJ_PIE_VALUE_LABEL || object == KX_OBJ_PIE_NAME_LABEL;
      };
      int judged = 0, onDark = 0;
      for (const PageGround page : kPageGrounds) {
        const std::string on = std::string(pageName(page)) + " ";
        const SvgDocument svg = svgOnPage(graph, size, page);
        InkMeter meter;
        for (const SvgElement& text : svg.texts())
          for (const LineBox& box : meter.boxesOf(text)) {
            if (!isLabel(text.object)) continue;
            const auto [left, top, right, bottom] = uprightBounds(box);
            const std::optional<bool> white = light(left, top, right, bottom);
            if (!white) continue;
            ++judged, onDark += *white;
            const std::string expected = c.hostColour && text.object == KX_OBJ_PIE_VALUE_LABEL ? "#800000"
                                         : *white                                              ? "#ffffff"
                                                                                               : "#000000";
            if (text["fill"] != expected)
              all += where + on + "SVG: \"" + box.text + "\" in " + text["fill"] + ", not " + expected;
          }
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
          KxResult exported = E00_OK;
          for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported, page)) {
            if (!isLabel(ink.object) || (c.hostColour && ink.object == KX_OBJ_PIE_VALUE_LABEL)) continue;
            const std::optional<bool> white = light(ink.left, ink.top, ink.right + 1.0, ink.bottom + 1.0);
            if (!white) continue;
            ++judged, onDark += *white;
            if (inkReadsLight(ink, argb(255, 255, 255)) != *white)
              all += where + on + nameOf(device) + ": \"" + ink.text + "\" reads " +
                     (*white ? "dark" : "light") + " where it should read " + (*white ? "light" : "dark");
          }
          EXPECT_EQ(exported, E00_OK);
        }
      }
      if (judged == 0) all += where + "every device: no label judged";
      // Where the labels may stand inside, some stand wholly on the dark slices from 480 by 360, where the
      // slices hold them.
      if (onDark == 0 && size.width >= 480 && c.valuePlace != 4 && c.valuePlace != 7)
        all += where + "every device: none on a dark slice";
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The contrast of two colours, 0xRRGGBB, by their relative luminances: 1 to 21.
double contrastOf(uint32_t a, uint32_t b) {
  const auto luminance = [](uint32_t c) {
    double sum = 0;
    for (const auto& [shift, weight] : {std::pair{16, 0.2126}, std::pair{8, 0.7152}, std::pair{0, 0.0722}}) {
      const double v = double(c >> shift & 0xFF) / 255;
      sum += weight * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return sum;
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A value or name of a slice in the stock black is drawn in black or white, whichever reads on every slice
// and on the page that its ink lies on, where one of the two does: by 4.5 to 1 at least against each of their
// colours, the page counted white, on every device, the smoothed bitmap's oblique pie too, and on an opaque
// and a clear page alike. A residents' survey of six ways to work in four districts at 320 by 240 stood Rural
// wards' "11.9" black on its purple slice on cairo and in the SVG, where the bitmap drew it white, and the
// catalogue's grids of small pies at 320 by 240 stood the values of their blue slices black wholly on them.
// The devices that draw a pie alike draw each of its labels in one colour.
TEST_F(TextOverlap, PieLabelsReadOnEverySliceUnderThem) {
  constexpr uint32_t kColours[] = {0x3B6EA6, 0xE39B33, 0x5E9E6E, 0xC4504A, 0x8064A2, 0x3A9AA8};
  constexpr uint32_t kWhite = 0xFFFFFF;
  const auto colourSlices = [&](GraphPtr graph, int series) {
    for (int16_t s = 0; s < series; ++s) {
      const uint32_t c = kColours[s % 6];
      SeriesColorValue colour{s, uint16_t((c >> 16 & 0xFF) * 257), uint16_t((c >> 8 & 0xFF) * 257),
                              uint16_t((c & 0xFF) * 257)};
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR, &colour);
    }
  };
  // The survey, shares in percent of each district, laid out as its host does, for pies of a variant.
  const auto survey = [&](int16_t variant, Size size, bool allDistricts) {
    const char* const modes[] = {"Car or van (driver)", "Bus or tram", "Bicycle or e-bike", "On foot",
                                 "Works from home",     "Ferry"};
    std::vector<std::vector<double>> shares = {{21.4, 38.2, 52.6, 71.3}, {34.8, 29.5, 21.9, 8.1},
                                               {22.1, 15.7, 11.8, 6.4},  {14.6, 7.9, 4.3, 2.2},
                                               {6.8, 8.4, 9.2, 11.9},    {0.3, 0.3, 0.2, 0.1}};
    std::vector<std::string> districts = {"Altstadt and Hafen (inner city)", "Nordweststadt",
                                          "Eastern suburbs incl. Lindenau and Feldmark", "Rural wards"};
    if (!allDistricts) {
      for (std::vector<double>& row : shares) row = {row[3]};
      districts = {districts[3]};
    }
    const GraphPtr graph = hostGraph(variant, shares, districts);
    for (int16_t s = 0; s < 6; ++s) SetGraphSeriesLabel(graph, s, modes[s]);
    SetGraphTitle(graph, "How residents get to work, by district (% of respondents)");
    house_style(graph, 6);
    flatPieLabelled(graph, 1);
    const uint16_t on = 1;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_FOOTNOTE_SHOWN,
                 const_cast<uint16_t*>(&on));
    SetGraphFootNote(graph,
                     "n = 4,212; weighted by ward population. Shares may not sum to 100 due to rounding.");
    gallery_set_page_size(graph, size.width, size.height);
    EXPECT_EQ(
        ZR_PlaceDefaultElements(graph, 0x807F7F | PDE_PIE, 0, uint16_t(size.width), uint16_t(size.height)),
        E00_OK);
    colourSlices(graph, 6);
    return graph;
  };
  struct Case {
    std::string name;
    std::function<GraphPtr(Size)> make;
    std::vector<Size> sizes;
  };
  const std::vector<Size> small = {Size{320, 240}, Size{800, 600}};
  std::vector<Case> cases = {
      {"survey",
       [&](Size size) { return survey(KX_VARIANT_MULTIPLE_PIES, size, true); },
       {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}},
      {"rural wards' pie", [&](Size size) { return survey(KX_VARIANT_PIE, size, false); }, small},
      {"rural wards' ring", [&](Size size) { return survey(KX_VARIANT_RING_PIE, size, false); }, small},
      {"survey in proportional rings",
       [&](Size size) { return survey(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES, size, true); }, small},
  };
  for (const int16_t variant :
       {int16_t(KX_VARIANT_PIE), int16_t(KX_VARIANT_RING_PIE), int16_t(KX_VARIANT_MULTIPLE_PIES),
        int16_t(KX_VARIANT_MULTIPLE_RING_PIES), int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES),
        int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES)})
    cases.push_back({std::string("catalogue ") + kx_GetGraphTypeName(variant),
                     [&colourSlices, variant](Size size) {
                       const GraphPtr graph = laidOutCatalogue(variant, Data::own, size);
                       int16_t series = 0;
                       if (graph && GetSGCount(graph, 1, &series, nullptr) == E00_OK)
                         colourSlices(graph, series);
                       return graph;
                     },
                     small});
  const auto isLabel = [](int object) {
    return object == KX_OBJ_PIE_VALUE_LABEL || object == KX_OBJ_PIE_NAME_LABEL;
  };
  // The fault of a label inked in `text` over the pixels whose colours before it are `under`, each colour
  // of a slice or of the page under two pixels of its ink at least: the other of black and white reads on
  // all of them, by 4.5 to 1, where the text's colour does not.
  const auto faultsOf = [&](const std::string& label, uint32_t text, const std::map<uint32_t, int>& under) {
    const auto readsOnAll = [&](uint32_t colour) {
      return std::ranges::all_of(
          under, [&](const auto& u) { return u.second < 2 || contrastOf(colour, u.first) >= 4.5; });
    };
    const uint32_t other = text == kWhite ? 0 : kWhite;
    if (readsOnAll(text) || !readsOnAll(other)) return std::string();
    std::string fault = " \"" + label + "\" in " + (text == kWhite ? "white" : "black") + " on";
    for (const auto& [colour, pixels] : under) {
      char line[80];
      std::snprintf(line, sizeof line, " #%06x (%d px, %.1f to 1)", colour, pixels, contrastOf(text, colour));
      fault += line;
    }
    return fault + ";";
  };
  const auto isSliceColour = [&](uint32_t c) { return std::ranges::find(kColours, c) != std::end(kColours); };
  std::string all;
  for (const Case& c : cases)
    for (const Size size : c.sizes) {
      const GraphPtr graph = c.make(size);
      ASSERT_NE(graph, nullptr) << c.name;
      rowName = "pie labels read on every slice, " + c.name;
      drawingSize = size;
      writePictures(graph, "");
      const std::string where = "\n  " + c.name + " at " + std::to_string(size.width) + " on ";
      int judged = 0;
      for (const PageGround page : kPageGrounds) {
        const std::string on = std::string(pageName(page)) + " ";
        // Each label as each device draws it: its colour, and the colours under its ink. A label is judged
        // against what every raster device that draws the pie in the same view sets under its ink, as the
        // one colour it takes on every device must read there: a pixel's difference in where the glyphs
        // stand puts a label's ink on the page on one device and wholly on its slice on another.
        struct Drawn {
          std::string device, text;
          uint32_t colour;
        };
        using Key = std::tuple<int, int, std::string, bool>;  // series, group, text, the view seen obliquely
        std::map<Key, std::vector<Drawn>> drawn;
        // The colours under the ink that the raster devices set, and under the boxes of the SVG's glyphs,
        // which hold more than their ink: those judge a label that no raster device draws.
        std::map<Key, std::map<uint32_t, int>> under, underBox;
        const SvgDocument svg = svgOnPage(graph, size, page);
        const std::vector<DrawnSlice> slices = slicesDrawn(svg);
        InkMeter meter;
        for (const SvgElement& text : svg.texts()) {
          if (!isLabel(text.object)) continue;
          const uint32_t fill = text["fill"] == "#ffffff" ? kWhite : 0;
          for (const LineBox& box : meter.boxesOf(text)) {
            const Key key{text.series, text.group, box.text, false};
            const auto [left, top, right, bottom] = uprightBounds(box);
            for (double y = std::floor(top) + 0.5; y < bottom; ++y)
              for (double x = std::floor(left) + 0.5; x < right; ++x) {
                uint32_t colour = kWhite;
                for (const DrawnSlice& s : slices)
                  if (depthInSlice(s, x, y) > 0.5)
                    colour = kColours[s.series % 6];
                  else if (depthInSlice(s, x, y) <= 0 &&
                           std::hypot((x - s.cx) / s.rx, (y - s.cy) / s.ry) < 1 &&
                           std::hypot((x - s.cx) / s.rx, (y - s.cy) / s.ry) > s.hole)
                    colour = colour == kWhite ? 1 : colour;  // on an edge or in another slice: judged there
                if (colour != 1) ++underBox[key][colour];
              }
            drawn[key].push_back({"SVG", box.text, fill});
          }
        }
        struct Raster {
          PictureDevice device;
          bool smoothed;
          const char* name;
        };
        for (const Raster r : {Raster{PictureDevice::bitmap, false, "bitmap"},
                               Raster{PictureDevice::bitmap, true, "smoothed bitmap"},
                               Raster{PictureDevice::cairo, false, "cairo"}}) {
          KxResult exported = E00_OK;
          for (const InkRecorder::Ink& ink :
               rasterInks(graph, size, r.device, exported, page, true, false, r.smoothed)) {
            if (!isLabel(ink.object)) continue;
            const Key key{ink.series, ink.group, ink.text, r.smoothed};
            for (const auto& [before, after] : ink.seen) {
              const uint32_t alpha = before >> 24, colour = before & 0xFFFFFF;
              if (alpha == 0 || (alpha == 255 && colour == kWhite))
                ++under[key][kWhite];
              else if (alpha == 255 && isSliceColour(colour))
                ++under[key][colour];
            }
            drawn[key].push_back({r.name, ink.text, inkReadsLight(ink, argb(255, 255, 255)) ? kWhite : 0});
          }
          EXPECT_EQ(exported, E00_OK);
        }
        for (const auto& [key, box] : underBox)
          if (!under.contains(key)) under[key] = box;
        for (const auto& [key, labels] : drawn) {
          for (const Drawn& label : labels) {
            ++judged;
            if (const std::string f = faultsOf(label.text, label.colour, under[key]); !f.empty())
              all += where + on + label.device + ":" + f;
          }
          // The devices that draw the pie alike draw the label in one colour.
          for (const Drawn& label : labels)
            if (label.colour != labels.front().colour)
              all += where + on + "\"" + label.text + "\" in " +
                     (label.colour == kWhite ? "white" : "black") + " on " + label.device +
                     ", in the other on " + labels.front().device;
        }
      }
      if (judged == 0) all += where + "every device: no label";
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The devices that a host draws a pie on: the bitmap device smoothed, as the guide's programs draw, and not,
// cairo and the SVG.
struct DrawingDevice {
  PictureDevice kind;
  bool smoothed;
  const char* name;
};
constexpr DrawingDevice kDrawingDevices[] = {{PictureDevice::bitmap, true, "smoothed bitmap"},
                                             {PictureDevice::bitmap, false, "bitmap"},
                                             {PictureDevice::cairo, false, "cairo"},
                                             {PictureDevice::svg, false, "SVG"}};

// Lays the graph out on a page of the picture's size, as the guide's programs do.
void layOutOnPage(GraphPtr graph, Size size) {
  SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
}

// The slices of which a device draws both the name and the value: a raster device (`smoothed` or not) by
// its inks, the SVG by its texts.
std::set<int> slicesNamedAndValued(GraphPtr graph, Size size, PictureDevice device, bool smoothed) {
  std::set<std::pair<int, int>> drawn;  // series, object
  const auto isLabel = [](int object) {
    return object == KX_OBJ_PIE_VALUE_LABEL || object == KX_OBJ_PIE_NAME_LABEL;
  };
  if (device == PictureDevice::svg) {
    for (const SvgElement& text : svgOnPage(graph, size, PageGround::opaque).texts())
      if (isLabel(text.object)) drawn.insert({text.series, text.object});
  } else {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink :
         rasterInks(graph, size, device, exported, PageGround::opaque, true, false, smoothed))
      if (isLabel(ink.object)) drawn.insert({ink.series, ink.object});
    EXPECT_EQ(exported, E00_OK);
  }
  std::set<int> slices;
  for (const auto& [series, object] : drawn)
    if (drawn.contains(
            {series, object == KX_OBJ_PIE_NAME_LABEL ? KX_OBJ_PIE_VALUE_LABEL : KX_OBJ_PIE_NAME_LABEL}))
      slices.insert(series);
  return slices;
}

// The guide's city waste, a ring pie-bar, at 800 by 600 has room for the name and value of each of its five
// slices, and every device shows them all: the Organic slice, a fifth of the ring at its foot, gave way on
// every device to the pie's title under its middle, and the thin Hazardous slice at the ring's top showed on
// the smoothed bitmap alone, its value, set under its name beside the slice, reaching back over the slices
// beside its own on the round ring of the others. At 1600 by 1200 they all showed before.
TEST_F(TextOverlap, EverySliceOfTheCityWasteRingShowsItsNameAndValueOnEveryDevice) {
  static std::string faults;
  faults.clear();
  guide_writer = [](GraphPtr graph, const char* path, uint32_t) {
    if (std::string(path) != "city_waste.png") return 0;
    for (const Size size : {Size{800, 600}, Size{1600, 1200}}) {
      layOutOnPage(graph, size);
      for (const DrawingDevice d : kDrawingDevices) {
        const std::set<int> shown = slicesNamedAndValued(graph, size, d.kind, d.smoothed);
        if (shown == std::set<int>{0, 1, 2, 3, 4}) continue;
        faults +=
            "\n  " + std::string(d.name) + " at " + std::to_string(size.width) + " names and values slices";
        for (const int slice : shown) faults += " " + std::to_string(slice);
      }
    }
    return 0;
  };
  EXPECT_EQ(guide_main_city_waste(), 0);
  guide_writer = nullptr;
  EXPECT_EQ(faults, "");
}

// Whether the line from `p` to `q` runs into the upright box of the ink `box`, by a pixel or more.
bool runsThrough(Corner p, Corner q, const LineBox& box) {
  auto [left, top, right, bottom] = uprightBounds(box);
  left += kCover / 2, right -= kCover / 2, top += kCover / 2, bottom -= kCover / 2;
  if (!(left < right) || !(top < bottom)) return false;
  constexpr int kSteps = 64;
  for (int i = 0; i <= kSteps; ++i) {
    const double x = p.x + (q.x - p.x) * i / kSteps, y = p.y + (q.y - p.y) * i / kSteps;
    if (x > left && x < right && y > top && y < bottom) return true;
  }
  return false;
}

// The two connectors of a pie-bar as a picture shows them, each from its end at the pie to its end at the
// bar, told by their pixels in the magenta that the test draws them in: the upper one rises towards the bar
// and the lower one falls, and each is the line through the leftmost and the rightmost pixels of the pieces
// that slope its way, so that a piece left out where the line stops short of a text still counts as drawn.
std::vector<std::pair<Corner, Corner>> magentaConnectors(const Image& picture) {
  const auto magenta = [&](int x, int y) {
    const Argb p = picture.at(x, y);
    const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
    return r - g > 90 && b - g > 90 && std::abs(r - b) < 60;
  };
  std::vector<char> seen(picture.pixels.size(), 0);
  struct Ends {
    Corner left{INFINITY, 0}, right{-INFINITY, 0};
    bool any = false;
  } rising, falling;
  for (int y0 = 0; y0 < picture.height; ++y0)
    for (int x0 = 0; x0 < picture.width; ++x0) {
      if (seen[size_t(y0 * picture.width + x0)] || !magenta(x0, y0)) continue;
      // One piece: the magenta pixels that touch, edge or corner.
      Corner left{INFINITY, 0}, right{-INFINITY, 0};
      std::vector<std::pair<int, int>> todo = {{x0, y0}};
      seen[size_t(y0 * picture.width + x0)] = 1;
      while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x + 0.5 < left.x) left = {x + 0.5, y + 0.5};
        if (x + 0.5 > right.x) right = {x + 0.5, y + 0.5};
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
            char& mark = seen[size_t(ny * picture.width + nx)];
            if (!mark && magenta(nx, ny)) mark = 1, todo.push_back({nx, ny});
          }
      }
      if (right.x - left.x < 3) continue;  // too short to tell its slope
      Ends& line = right.y < left.y ? rising : falling;
      if (left.x < line.left.x) line.left = left;
      if (right.x > line.right.x) line.right = right;
      line.any = true;
    }
  std::vector<std::pair<Corner, Corner>> lines;
  for (const Ends* line : {&rising, &falling})
    if (line->any) lines.emplace_back(line->left, line->right);
  return lines;
}

// No connector of the guide's city waste, a ring pie-bar, runs through the ink of a slice's label, on any
// device, at 640, 800 and 1600 pixels wide. At 800 by 600 the lower connector, from the ring's foot to the
// bar's, stopped short of "Organic (composted)" and went on past it, and read as struck through it on
// every device.
TEST_F(TextOverlap, TheCityWasteConnectorsRunThroughNoSliceLabel) {
  static std::string faults;
  static int judged;
  faults.clear();
  judged = 0;
  guide_writer = [](GraphPtr graph, const char* path, uint32_t) {
    if (std::string(path) != "city_waste.png") return 0;
    const RGB16 magenta = {0xFFFF, 0, 0xFFFF};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_SPLIT_DIVIDER, KX_ALL, KX_ALL, KX_ATTR_LINE_COLOR,
                 const_cast<RGB16*>(&magenta));
    const auto isLabel = [](int object) {
      return object == KX_OBJ_PIE_VALUE_LABEL || object == KX_OBJ_PIE_NAME_LABEL;
    };
    for (const Size size : {Size{640, 480}, Size{800, 600}, Size{1600, 1200}}) {
      layOutOnPage(graph, size);
      for (const DrawingDevice d : kDrawingDevices) {
        std::vector<LineBox> labels;
        if (d.kind == PictureDevice::svg) {
          InkMeter meter;
          for (const SvgElement& text : svgOnPage(graph, size, PageGround::opaque).texts())
            if (isLabel(text.object))
              for (const LineBox& box : meter.boxesOf(text)) labels.push_back(box);
        } else {
          KxResult exported = E00_OK;
          for (const InkRecorder::Ink& ink :
               rasterInks(graph, size, d.kind, exported, PageGround::opaque, true, false, d.smoothed))
            if (isLabel(ink.object) && ink.left <= ink.right)
              labels.push_back(
                  {ink.text,
                   {Corner{double(ink.left), double(ink.top)}, Corner{ink.right + 1.0, double(ink.top)},
                    Corner{ink.right + 1.0, ink.bottom + 1.0}, Corner{double(ink.left), ink.bottom + 1.0}}});
          EXPECT_EQ(exported, E00_OK);
        }
        const Image picture =
            devicePicture(graph, d.kind, size.width, size.height, d.smoothed, true, PageGround::opaque);
        const std::vector<std::pair<Corner, Corner>> lines = magentaConnectors(picture);
        const std::string where = "\n  " + std::string(d.name) + " at " + std::to_string(size.width) + ": ";
        if (lines.size() != 2) faults += where + std::to_string(lines.size()) + " connectors";
        if (labels.empty()) faults += where + "no label";
        for (const auto& [from, to] : lines)
          for (const LineBox& label : labels) {
            ++judged;
            if (runsThrough(from, to, label))
              faults += where + "a connector runs through \"" + label.text + "\"";
          }
      }
    }
    return 0;
  };
  EXPECT_EQ(guide_main_city_waste(), 0);
  guide_writer = nullptr;
  EXPECT_GT(judged, 0);
  EXPECT_EQ(faults, "");
}

// What the text faults do not judge, in the SVG export, of a chart's value scales and the lines beside
// them: two level labels of one scale, one over the other, whose inks stand less than a pixel apart and
// read as one block; a value label whose ink crosses a value axis's line, where it stands among the
// scale's labels and reads on from them ("50%Centre 180000000"); and a connector line that runs through a
// text.
Faults scaleSideFaults(GraphPtr graph, Size size) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  if (!device) return {"no device"};
  kx_SetSize(device, uint16_t(size.width), uint16_t(size.height));
  kx_SetOutputFormat(device, KX_OUTPUT_SVG);
  void* buffer = nullptr;
  uint32_t bytes = 0;
  const KxResult exported = kx_ExportToMemory(graph, device, &buffer, &bytes);
  const std::string svg(static_cast<const char*>(buffer), buffer ? bytes : 0);
  if (buffer) kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  if (exported != E00_OK) return {"the export answered " + std::to_string(exported)};
  const SvgDocument document(svg);
  InkMeter meter;
  struct Inked {
    LineBox box;
    int object, side;
    bool level;
  };
  std::vector<Inked> inks;
  for (const SvgElement& text : document.texts())
    for (const LineBox& box : meter.boxesOf(text))
      inks.push_back({box, text.object, sideOfScaleLabel(text.series), matrixOf(text)[1] == 0});
  Faults faults;
  char line[512];
  for (size_t i = 0; i < inks.size(); ++i)
    for (size_t j = i + 1; j < inks.size(); ++j) {
      const Inked &a = inks[i], &b = inks[j];
      if (a.object != b.object || a.side != b.side || !a.level || !b.level ||
          (a.object != KX_OBJ_Y1_LABEL && a.object != KX_OBJ_Y2_LABEL))
        continue;
      const auto [al, at, ar, ab] = uprightBounds(a.box);
      const auto [bl, bt, br, bb] = uprightBounds(b.box);
      if (al >= br || bl >= ar) continue;  // not one over the other
      const double clear = std::max(bt - ab, at - bb);
      if (clear < 0 || clear >= kCover) continue;  // covering is the text faults' to judge
      std::snprintf(line, sizeof line,
                    "\"%s\" and \"%s\" of one scale stand %.1f pixels apart, one over the other",
                    a.box.text.c_str(), b.box.text.c_str(), clear);
      faults.push_back(line);
    }
  for (const int axis : {KX_OBJ_Y1_AXIS_LINE, KX_OBJ_Y2_AXIS_LINE})
    for (const SvgElement& path : document.shapes({.object = axis})) {
      const std::vector<Corner> points = pathPoints(path);
      for (size_t k = 0; k + 1 < points.size(); ++k)
        for (const Inked& text : inks)
          if (labelsAValue(text.object) && runsThrough(points[k], points[k + 1], text.box)) {
            std::snprintf(line, sizeof line, "\"%s\" crosses the value axis's line", text.box.text.c_str());
            faults.push_back(line);
          }
      // A device may stroke a line twice, as the SVG does a value axis's line over its grid line.
      break;
    }
  for (const SvgElement& path : document.shapes({.object = KX_OBJ_CONNECTOR})) {
    const std::vector<Corner> points = pathPoints(path);
    for (size_t k = 0; k + 1 < points.size(); ++k)
      for (const Inked& text : inks)
        if (runsThrough(points[k], points[k + 1], text.box)) {
          std::snprintf(line, sizeof line, "a connector runs through \"%s\"", text.box.text.c_str());
          faults.push_back(line);
        }
  }
  return faults;
}

// A household's electricity by use and room, each value with half a kilowatt-hour, as a pie-bar whose bar
// splits the appliances by room, named and valued, its segments labelled with their rooms and values.
GraphPtr householdPieBar(Size size) {
  const std::vector<std::vector<double>> kwh = {{900.5, 2400.5, 700.5, 4000.5},
                                                {600.5, 0.5, 0.5, 600.5},
                                                {1300.5, 450.5, 350.5, 2100.5},
                                                {120.5, 180.5, 100.5, 400.5},
                                                {2920.5, 3030.5, 1150.5, 7100.5}};
  const GraphPtr graph = hostGraph(KX_VARIANT_PIE_BAR, kwh, {"Kitchen", "Living room", "Office", "House"});
  const char* const kinds[] = {"Heating", "Hot water", "Appliances", "Lighting", "Total"};
  for (int16_t s = 0; s < 5; ++s) SetGraphSeriesLabel(graph, s, kinds[s]);
  stylePieBar(graph, size, 5, 2, "Electricity, kWh a year");
  return graph;
}

// A host's cash flow of 9 steps of a billion with cents, drawn as a waterfall, and a council's spending in
// a pie-bar whose bar splits the largest slice by district, with long names and a district missing, and a
// household's electricity as a pie-bar, at 320, 480, 800 and 1600 pixels wide: the texts keep apart on every
// device, the scales' labels keep a pixel clear one over the other, no value label crosses a value axis's
// line and no connector runs through a text. At 320 by 240 the waterfall's nine scale labels stood 10 pixels
// apart at 13 and touched, and its "2456789012.25", centred on a bar narrower than itself, started left of
// the axis line 4 pixels from the scale's "2.5E+09"; at 800 by 600 the pie-bar's "North and the river
// villages 210345678.5" stood on the bar's "20%" and "Centre 180000000" 2 pixels from "50%", both across the
// bar's axis line, and at 320 by 240 its connectors ran through the scale's "90%", "100%", "10%" and "20%".
// At 480 by 360 the household's upper connector started on the last "5" of Lighting's "400.5" on cairo and in
// the SVG.
TEST_F(TextOverlap, WaterfallAndPieBarKeepClearOfTheirScales) {
  const std::vector<double> cash = {1234567890.55, 2456789012.25, -987654321.5, -765432109.75, -234567890.1,
                                    1703702581.45, 500000000.0,   -412345678.9, 1791356902.55};
  const std::vector<std::string> steps = {"Opening cash", "Sales receipts", "Wages",      "Suppliers",
                                          "Tax",          "Subtotal",       "Loan drawn", "Capital works",
                                          "Closing cash"};
  std::string all;
  for (const char* chart : {"waterfall", "pie-bar", "household pie-bar"})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      GraphPtr graph = nullptr;
      const auto set = [&graph](uint16_t object, int16_t series, uint16_t code, const void* value) {
        SetGraphAttr(graph, KX_LAYER_GRAPH, object, series, KX_ALL, code, const_cast<void*>(value));
      };
      const std::string_view which = chart;
      if (which == "pie-bar") {
        graph = councilSpending(size);
      } else if (which == "household pie-bar") {
        graph = householdPieBar(size);
      } else {
        graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {cash}, steps);
        SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_WATERFALL);
        gallery_set_page_size(graph, size.width, size.height);
        house_style(graph, 1);
        // The host leaves the axis titles as a new graph has them: shown, with no text.
        house_show(graph, KX_ATTR_X_TITLE_SHOWN, 1);
        house_show(graph, KX_ATTR_Y1_TITLE_SHOWN, 1);
        const uint16_t oneValue = 0, values = 1 | 8, noLegend = 0;
        set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &oneValue);
        set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values);
        set(KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &noLegend);
        SetWaterFallGroupType(graph, 5, 3);
        SetWaterFallGroupType(graph, 8, 3);
        SetGraphTitle(graph, "Cash flow, 2026 (EUR)");
      }
      const std::string name = std::string(chart) + " at " + std::to_string(size.width);
      for (const std::string& fault : faultsOnEveryDevice(graph, size, 0x807F7F))
        all += "\n  " + name + ", " + fault;
      for (const std::string& fault : scaleSideFaults(graph, size)) all += "\n  " + name + ", SVG: " + fault;
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The words of every text that the device draws of the graph, sorted: the SVG writes each line of a text
// apart, the raster devices one ink for the text.
std::vector<std::string> wordsDrawn(GraphPtr graph, Size size, PictureDevice device) {
  std::vector<std::string> words;
  std::istringstream texts(drawnTexts(graph, size, device));
  for (std::string word; texts >> word;) words.push_back(word);
  std::ranges::sort(words);
  return words;
}

// A pie-bar shows the same texts on every device, whichever export of a laid-out graph comes first and
// however often it is drawn: the pie's labels keep clear of the bar's scale, whose labels the bar's drawing
// fitted, so that the first export after the layout judged them by the scale as the layout left it, 10
// points, and every later one by the 4.12 points the bar had fitted: at 300 by 225 the depots' pie-bar of
// long names showed "48.35" on the bitmap and cairo, drawn after the SVG, and not in the SVG, drawn first.
TEST_F(TextOverlap, PieBarShowsTheSameTextsWhicheverExportComesFirst) {
  const auto depots = [](Size size) {
    const auto& [groups, series, rows] = longNamedDeliveries();
    const GraphPtr graph = hostGraph(KX_VARIANT_PIE_BAR, rows, groups);
    for (size_t s = 0; s < series.size(); ++s) SetGraphSeriesLabel(graph, int16_t(s), series[s].c_str());
    SetGraphTitle(graph, "Deliveries by depot, Zürich and Łódź regions");
    gallery_set_page_size(graph, size.width, size.height);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                      uint16_t(size.height)),
              E00_OK);
    return graph;
  };
  const auto laidOut = [](GraphPtr (*make)(Size)) {
    return [make](Size size) {
      const GraphPtr graph = make(size);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
                E00_OK);
      return graph;
    };
  };
  const std::vector<std::pair<std::string, std::function<GraphPtr(Size)>>> hosts = {
      {"depots", depots},
      {"council spending", laidOut(councilSpending)},
      {"household", laidOut(householdPieBar)}};
  const PictureDevice orders[][3] = {{PictureDevice::svg, PictureDevice::bitmap, PictureDevice::cairo},
                                     {PictureDevice::bitmap, PictureDevice::cairo, PictureDevice::svg},
                                     {PictureDevice::cairo, PictureDevice::svg, PictureDevice::bitmap}};
  // The words of `a` that `b` lacks.
  const auto lacking = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> more;
    std::ranges::set_difference(a, b, std::back_inserter(more));
    std::string all;
    for (const std::string& word : more) all += " \"" + word + "\"";
    return all;
  };
  std::string all;
  for (const auto& [name, make] : hosts)
    for (const Size size :
         {Size{300, 225}, Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      std::optional<std::vector<std::string>> first;
      for (const auto& order : orders) {
        const GraphPtr graph = make(size);
        std::string drawn;
        // Each device in turn, and the first once more.
        for (const PictureDevice device : {order[0], order[1], order[2], order[0]}) {
          const std::vector<std::string> words = wordsDrawn(graph, size, device);
          drawn += std::string(" ") + nameOf(device);
          if (!first) first = words;
          if (words != *first)
            all += "\n  " + name + " at " + std::to_string(size.width) + ", drawn" + drawn + ": shows" +
                   lacking(words, *first) + ", not" + lacking(*first, words) + " of the first drawing";
        }
        FreeGraphPtr(graph);
      }
    }
  EXPECT_EQ(all, "");
}

// Data labels that the layout turns on side-by-side bars of values near 1e-12, under names turned upright,
// give way alike on every device and keep within the picture: each device placed and judged them by its own
// measure of the text, so that at 320 by 240 the raster devices alone showed series 2's "0" and at 480 by
// 360 the SVG alone, and the labels above the tallest bars ran up through the title and off the top of the
// picture by 9 to 23 pixels; kept within the picture, "0.000000000007" still stood on the title by 5 to 12
// pixels. Drawn before the category labels, the labels under the negative bars knew nothing of the names,
// and at 320 by 240 "-0.000000000001" stood on "East" by 7 pixels on the bitmap and 1.3 in the SVG.
TEST_F(TextOverlap, TurnedDataLabelsGiveWayAlikeOnEveryDevice) {
  const std::vector<std::string> shortNames = {"A", "B", "C", "D", "E", "F"};
  const std::vector<std::string> longNames = {
      "North region", "South-east office", "West", "Central warehouse", "East", "Online shop sales"};
  std::vector<std::vector<double>> tiny(3);
  for (size_t s = 0; s < tiny.size(); ++s)
    for (size_t g = 0; g < 6; ++g) tiny[s].push_back((double((g * 7 + s * 3) % 11) - 2) * 1e-12);
  std::string all;
  for (const auto* names : {&shortNames, &longNames})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, tiny, *names);
      uint16_t values = 1;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                   &values);
      int16_t upright = 90;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_CATEGORY_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_ANGLE,
                   &upright);
      SetGraphTitle(graph, "Probe");
      const std::string where =
          std::string(names == &longNames ? "long" : "short") + " names at " + std::to_string(size.width);
      // No text crosses another, the title or the category names among them, or leaves the picture.
      all += faultLines(faultsOnEveryDevice(graph, size));
      all += labelsShownApartFromTheSvg(graph, size, labelsDrawn(graph, size, PictureDevice::svg),
                                        "\n  " + where + ": ");
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A graph of two series over twelve groups on two levels, its values, names and levels from `Source`'s
// callbacks, of the variant.
template <class Source>
GraphPtr nestedGraph(uint32_t variant, std::array<uint16_t, 2>& members, std::array<uint16_t, 2>& current) {
  const GraphPtr graph = AllocGraphPtr();
  GraphDataInfo info{};
  info.getValue = Source::value;
  info.getLabel = Source::label;
  info.nPages = 1;
  info.seriesCount = 2;
  info.groupCount = 12;
  info.levelCount = 2;
  info.levelSizes = members.data();
  info.currentMembers = current.data();
  info.levelInfo = Source::levels;
  EXPECT_EQ(SetGraphDataInfo(graph, &info), E00_OK);
  CreateRisers(graph, 2);
  EXPECT_EQ(ChangeGraphType(graph, int16_t(variant)), 1);
  return graph;
}

// A bar chart whose groups nest in levels, months within quarters from the host's level callback, draws the
// labels of its nested category axis with the axis under the bars and again over them, and no more: placing
// the category names ahead of the data labels drew the whole nested axis once more under the bars, so that
// each name stood three times over itself. Which names show is the layout's to choose: each one drawn stands
// once under the bars and once over them, and every level shows some.
TEST_F(TextOverlap, NestedCategoryLabelsStandOnceUnderAndOnceOverTheBars) {
  struct Months {
    static int16_t value(uint16_t series, uint16_t group, double* value, void*) {
      if (series >= 2 || group >= 12) return 0;
      *value = 10.0 + 5 * series + group;
      return 1;
    }
    static int16_t label(uint16_t group, uint16_t series, char* text, uint16_t size, void*) {
      if (group != KX_NO_INDEX && group < 12)
        return int16_t(std::snprintf(text, size, "M%02d", group + 1) > 0);
      if (series != KX_NO_INDEX && series < 2)
        return int16_t(std::snprintf(text, size, "S%d", series + 1) > 0);
      return 0;
    }
    static int16_t levels(uint16_t group, GroupLevelInfo* info, void*, void*) {
      if (group >= 12) return 0;
      info->count = 2;
      info->levels[0].word = 3;
      std::snprintf(info->levels[0].text, KX_TEXT_SIZE, "M%02d", group + 1);
      info->levels[1].word = 4;
      std::snprintf(info->levels[1].text, KX_TEXT_SIZE, "Quarter %d", group / 3 + 1);
      return 1;
    }
  };
  std::array<uint16_t, 2> members{3, 4}, current{1, 1};
  std::set<std::string> asked;
  for (int group = 0; group < 12; ++group) {
    char name[16];
    std::snprintf(name, sizeof name, "M%02d", group + 1);
    asked.insert(name);
    asked.insert("Quarter " + std::to_string(group / 3 + 1));
  }
  std::string all;
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = nestedGraph<Months>(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, members, current);
    ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                      uint16_t(size.height)),
              E00_OK);
    // How often each level label's text is drawn under the bars (before the first) and over them.
    std::map<std::string, std::pair<int, int>> drawn;
    const SvgDocument svg = svgOf(graph, size);
    bool overBars = false;
    for (const SvgElement& element : svg.elements()) {
      overBars = overBars || element.object == KX_OBJ_BAR;
      if (element.name != "text" || element.object < KX_OBJ_CATEGORY_LEVEL_LABEL ||
          element.object >= int{KX_OBJ_CATEGORY_LEVEL_LABEL} + KX_MAX_GROUP_LEVELS)
        continue;
      (overBars ? drawn[element.text].second : drawn[element.text].first) += 1;
    }
    const std::string at = "\n  at " + std::to_string(size.width) + ": ";
    // Names may give way where they find no room, but some of each level show, and only the names asked.
    for (const char* level : {"M", "Quarter "})
      if (std::ranges::none_of(drawn, [&](const auto& name) { return name.first.starts_with(level); }))
        all += at + "no name of the level of \"" + level + "\" drawn";
    for (const auto& [text, times] : drawn)
      if (!asked.contains(text))
        all += at + "\"" + text + "\" drawn, which no group is named";
      else if (times != std::pair{1, 1})
        all += at + "\"" + text + "\" " + std::to_string(times.first) + " times under the bars and " +
               std::to_string(times.second) + " over them";
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// A nested category axis of long names, a host's twelve feeders within four districts, cuts each name that
// its cell does not hold to the same words on every device, judged on the length that every device sets:
// cut by each device's own measure of the name, beside the bars at 489 by 366 "Harbour road north feeder"
// read "Harbour road north fe..." on the bitmap and stood whole on two lines in the SVG, and at 363, 580,
// 629 and 713 wide names on the bitmap or cairo read other words than in the SVG.
TEST_F(TextOverlap, CutNestedCategoryNamesReadAlikeOnEveryDevice) {
  struct Feeders {
    static const char* name(int group) {
      static const char* const kNames[12] = {
          "Harbour road north feeder", "Quay street substation",  "Old mill lane",
          "Railway yard (east side)",  "Market square ring main", "Cathedral close",
          "Wharf and warehouses 1-12", "Gasworks bank feeder",    "Northern bypass spur",
          "Hospital standby line",     "University campus loop",  "Airport perimeter"};
      return kNames[group % 12];
    }
    static int16_t value(uint16_t series, uint16_t group, double* value, void*) {
      if (series >= 2 || group >= 12) return 0;
      *value = 40.0 + 7 * series + (group * 13) % 29;
      return 1;
    }
    static int16_t label(uint16_t group, uint16_t series, char* text, uint16_t size, void*) {
      if (group != KX_NO_INDEX && group < 12)
        return int16_t(std::snprintf(text, size, "%s", name(group)) > 0);
      if (series != KX_NO_INDEX && series < 2)
        return int16_t(std::snprintf(text, size, "%s", series == 0 ? "Peak load" : "Rated load") > 0);
      return 0;
    }
    static int16_t levels(uint16_t group, GroupLevelInfo* info, void*, void*) {
      if (group >= 12) return 0;
      info->count = 2;
      info->levels[0].word = 3;
      std::snprintf(info->levels[0].text, KX_TEXT_SIZE, "%s", name(group));
      info->levels[1].word = 3;
      std::snprintf(info->levels[1].text, KX_TEXT_SIZE, "District %d of the old town", group / 3 + 1);
      return 1;
    }
  };
  std::array<uint16_t, 2> members{3, 3}, current{1, 1};
  std::string all;
  for (const uint32_t variant :
       {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE})
    for (const int width : {320, 363, 480, 489, 580, 629, 713, 800, 1600}) {
      const Size size{width, width * 3 / 4};
      const GraphPtr graph = nestedGraph<Feeders>(variant, members, current);
      gallery_set_page_size(graph, size.width, size.height);
      ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                        uint16_t(size.height)),
                E00_OK);
      const auto nested = [](int object) {
        return object >= KX_OBJ_CATEGORY_LEVEL_LABEL &&
               object < int{KX_OBJ_CATEGORY_LEVEL_LABEL} + KX_MAX_GROUP_LEVELS;
      };
      rowName = "nested feeders";
      drawingSize = size;
      writePictures(graph, variant == KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE ? "upright" : "across");
      // Each name as its words read, its lines joined: the SVG writes a line to an element, the raster
      // devices hand the text over whole.
      std::vector<std::string> texts;
      const SvgDocument svg = svgOf(graph, size);
      std::optional<std::array<int, 3>> last;
      for (const SvgElement& element : svg.elements()) {
        if (element.name != "text" || !nested(element.object)) continue;
        const std::array<int, 3> id{element.object, element.series, element.group};
        if (last == id)
          texts.back() += " " + element.text;
        else
          texts.push_back(element.text);
        last = id;
      }
      const std::string at =
          "\n  " + std::string(variant == KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE ? "upright" : "across") +
          " at " + std::to_string(size.width) + ": ";
      std::string svgList;
      for (const std::string& t : texts) svgList += " [" + t + "]";
      if (texts.empty()) all += at + "no nested name drawn";
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        KxResult exported = E00_OK;
        std::vector<std::string> drawn;
        for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported)) {
          if (!nested(ink.object)) continue;
          std::string words = ink.text;
          std::ranges::replace(words, '\n', ' ');
          drawn.push_back(words);
        }
        EXPECT_EQ(exported, E00_OK);
        if (drawn == texts) continue;
        std::string list;
        for (const std::string& t : drawn) list += " [" + t + "]";
        all += at + nameOf(device) + list + "\n    svg" + svgList;
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// Bars of two series in 500 groups, or in 50 groups of names 30 characters long, on a page of the
// picture's size.
GraphPtr barsOfManyGroups(int groups, Size size) {
  std::vector<std::vector<double>> rows(2, std::vector<double>(size_t(groups)));
  std::vector<std::string> names;
  for (int g = 0; g < groups; ++g) {
    std::string name = groups == 50 ? "Branch " + std::to_string(g + 1) + " of the eastern region"
                                    : "W" + std::to_string(g + 1);
    if (groups == 50) name.resize(30, '.');
    names.push_back(name);
    rows[0][size_t(g)] = 120 + (g * 37) % 90;
    rows[1][size_t(g)] = 80 + (g * 53) % 70;
  }
  const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rows, names);
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// Category labels under the frame of a new graph, whose fonts fit themselves, keep apart and within the
// picture: 500 groups, and 50 groups of names 30 characters long, at every size. In the tall picture of 600
// by 800 the value axis's "0", in a large fitted font, reached under the frame onto the first turned label.
TEST_F(TextOverlap, FittedCategoryLabelsOfManyGroupsKeepApart) {
  for (const int groups : {50, 500})
    for (const Size size : allSizes()) {
      const GraphPtr graph = barsOfManyGroups(groups, size);
      for (const std::string& fault : faultsOnEveryDevice(graph, size))
        ADD_FAILURE() << groups << " groups, " << fault;
      FreeGraphPtr(graph);
    }
}

// Turned category labels give way to the value scale's "0" at the frame's corner alike on every device:
// fitted to many groups, the first of them stood on the "0" by a pixel on one device and a pixel clear of it
// on another, so that one device started the names at "Branch 1" and another at "Branch 3", or at "W1" and
// "W20".
TEST_F(TextOverlap, TurnedCategoryLabelsAtTheCornerGiveWayAlikeOnEveryDevice) {
  std::string all;
  for (const auto& [groups, size] :
       {std::pair{50, Size{800, 600}}, std::pair{50, Size{1024, 768}}, std::pair{500, Size{600, 800}}}) {
    const GraphPtr graph = barsOfManyGroups(groups, size);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                      uint16_t(size.height)),
              E00_OK);
    // Each name by its first line's first two words ("Branch 1", "W1"): the SVG holds a name's lines apart,
    // each a text of its own.
    const auto namesShown = [&](PictureDevice device) {
      std::vector<std::string> shown;
      for (const std::string& label : labelsDrawn(graph, size, device, KX_OBJ_CATEGORY_LABEL)) {
        std::istringstream words(label);
        std::string series, first, second;
        words >> series >> first >> second;
        if (groups == 50 && first == "Branch") shown.push_back(first + " " + second);
        if (groups == 500) shown.push_back(first);
      }
      return shown;
    };
    const std::vector<std::string> bitmap = namesShown(PictureDevice::bitmap);
    EXPECT_FALSE(bitmap.empty());
    for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg}) {
      const std::vector<std::string> shown = namesShown(device);
      if (shown != bitmap)
        all += "\n" + std::to_string(groups) + " groups at " + std::to_string(size.width) + ": " +
               nameOf(device) + " starts at \"" + (shown.empty() ? "" : shown[0]) + "\", the bitmap at \"" +
               (bitmap.empty() ? "" : bitmap[0]) + "\"";
    }
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// Category labels of the widest letters keep apart on two rows: the layout judged "W" and "m" by the advance
// of the other capitals and small letters, nearly a quarter of a height narrower than the face draws them,
// so that "WW10" stood on "WW12" by a pixel at 800 by 600 and "Wm14" on "Wm16" at 1600 by 1200.
TEST_F(TextOverlap, CategoryLabelsOfWideLettersKeepApart) {
  struct Case {
    const char* stem;
    int groups;
    Size size;
  };
  for (const Case& c :
       {Case{"WW", 30, {800, 600}}, Case{"Wm", 60, {1600, 1200}}, Case{"MW", 30, {800, 600}}}) {
    std::vector<std::vector<double>> rows(2, std::vector<double>(size_t(c.groups)));
    std::vector<std::string> names;
    for (int g = 0; g < c.groups; ++g) {
      names.push_back(c.stem + std::to_string(g + 1));
      rows[0][size_t(g)] = 120 + (g * 37) % 90;
      rows[1][size_t(g)] = 80 + (g * 53) % 70;
    }
    const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rows, names);
    gallery_set_page_size(graph, c.size.width, c.size.height);
    for (const std::string& fault : faultsOnEveryDevice(graph, c.size))
      ADD_FAILURE() << c.stem << ", " << c.groups << " groups, " << fault;
    FreeGraphPtr(graph);
  }
}

// A table chart draws no value axis and no legend, and the layout keeps no room for them: the cells of twelve
// months take the picture's width, where at 320 by 240 they stood between x = 64 and 226, beside the room of
// a legend that the table never draws, and every cell's text was cut.
TEST_F(TextOverlap, TableTakesTheRoomOfAnAxisAndALegendItDoesNotDraw) {
  const auto& [months, sales, spread] = twelveMonths();
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr table = hostGraph(KX_VARIANT_TABLE, sales, months);
    ASSERT_EQ(gallery_lay_out_at(table, size.width, size.height, 0), 0);
    const SvgDocument svg = svgOf(table, size);
    double left = INFINITY, right = -INFINITY;
    for (const SvgElement& cell : svg.shapes({.object = KX_OBJ_TABLE_CELL}))
      if (cell.name == "rect") {
        left = std::min(left, cell.number("x"));
        right = std::max(right, cell.number("x") + cell.number("width"));
      }
    ASSERT_LT(left, right) << size.width;
    EXPECT_GE(right, 0.9 * size.width) << size.width;
    EXPECT_LE(left, 0.25 * size.width) << size.width;
    FreeGraphPtr(table);
  }
}

// A title turned beside its axis keeps the length that the layout broke it within, whatever length the text
// took on the device that drew it first: the mammals program's "Resting metabolic rate (W)" on a page of
// 320 by 240, one line on the bitmap device, broke into two on cairo and in SVG drawn after it, the first
// line 4.7 pixels off the picture's left edge.
TEST_F(TextOverlap, TurnedAxisTitlesBreakAlikeOnEveryDrawing) {
  EXPECT_EQ(guideFaults(guide_main_mammals, {320, 240}, true), "");
}

// A spectral map of seven bands from `low` to `high`, a row a name.
GraphPtr spectralMap(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& columns,
                     const std::vector<std::string>& names, double low, double high) {
  const GraphPtr graph = hostGraph(KX_VARIANT_SPECTRAL, rows, columns);
  for (size_t r = 0; r < names.size(); ++r) SetGraphSeriesLabel(graph, int16_t(r), names[r].c_str());
  const int16_t bands = 7;
  const RangeValue range = {1, {0, 0, 0}, low, high};
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_COLOR_COUNT,
               const_cast<int16_t*>(&bands));
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_RANGE,
               const_cast<RangeValue*>(&range));
  return graph;
}

// A host's spectral map of a bike scheme's rentals by hour (24 columns) and weekday (7 rows), in seven bands
// of 250 from 0 to 1750, and a probe of three rows of 24: equal four-digit values, 1000 and 1999 in turn, and
// four-digit values between two-digit ones. A value a pixel wider than its cell was let stand on its cell's
// fill, so that two such neighbours crowded each other and the first drawn struck the next: at 800 by 600
// every second value of a row of four-digit values showed, and all those between two-digit values. Now a
// value shows by its own cell alone: where the digits have one width, values of as many digits all show or
// are all left out, alike on every device, with room kept between neighbours, and at 1600 by 1200 every value
// shows.
TEST_F(TextOverlap, SpectralValuesShowByTheirOwnCellNotTheirNeighbours) {
  const std::vector<std::string> days = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
  std::vector<std::string> hours;
  for (int h = 0; h < 24; ++h) hours.push_back(std::to_string(h));
  std::vector<std::vector<double>> rentals(days.size());
  for (size_t d = 0; d < days.size(); ++d)
    for (int h = 0; h < 24; ++h) {
      const double morning = std::exp(-std::pow((h - 8) / 1.2, 2)),
                   evening = std::exp(-std::pow((h - 17.5) / 1.6, 2)),
                   midday = std::exp(-std::pow((h - 14) / 3.5, 2));
      const double weekday = d < 5 ? 1.0 : 0.0, rain = d == 2 ? 0.7 : 1.0;
      rentals[d].push_back(
          std::round(rain * (40 + weekday * (1450 * morning + 1620 * evening + 300 * midday) +
                             (1 - weekday) * 1280 * midday)));
    }
  std::vector<std::vector<double>> probe(3);
  for (int h = 0; h < 24; ++h) {
    probe[0].push_back(1500);
    probe[1].push_back(h % 2 ? 1999 : 1000);
    probe[2].push_back(h % 2 ? 1500 : 40);
  }
  struct Host {
    const char* name;
    std::vector<std::vector<double>> rows;
    std::vector<std::string> names;
  };
  const Host hosts[] = {{"rentals", rentals, days}, {"probe", probe, {"equal", "alternate", "between"}}};
  for (const Host& host : hosts)
    for (const Size size : kSizes) {
      const std::string at = std::string(" in ") + host.name + " at " + std::to_string(size.width);
      const GraphPtr graph = spectralMap(host.rows, hours, host.names, 0.0, 1750.0);
      const MajorStepValue step = {1, {0, 0, 0}, 250.0};
      const uint16_t values = 1, off = 0;
      for (const auto& [attribute, value] :
           std::initializer_list<std::pair<int16_t, const void*>>{{KX_ATTR_Y1_MAJOR_STEP, &step},
                                                                  {KX_ATTR_DATA_LABEL_FLAGS, &values},
                                                                  {KX_ATTR_AUTOFIT_ALL, &off}})
        EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attribute,
                               const_cast<void*>(value)),
                  1);
      gallery_set_page_size(graph, size.width, size.height);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F, 0)), "") << at;
      const Bytes file =
          deviceFile(graph, PictureDevice::svg, size.width, size.height, false, false, PageGround::opaque);
      const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
      ASSERT_TRUE(svg.wellFormed()) << at;
      // The values shown, by their number of digits, and the inks of each row in order across it.
      std::multiset<std::string> shown;
      std::map<size_t, int> shownOfDigits;
      std::map<long, std::vector<InkBounds>> rowInks;
      InkMeter meter;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_DATA_LABEL})) {
        shown.insert(text.text);
        ++shownOfDigits[text.text.size()];
        const InkBounds ink = boundsOf(meter.boxesOf(text));
        rowInks[std::lround((ink.top + ink.bottom) / 2)].push_back(ink);
      }
      std::map<size_t, int> ofDigits;
      for (const auto& row : host.rows)
        for (const double v : row) ++ofDigits[std::to_string(long(v)).size()];
      for (const auto& [digits, count] : ofDigits) {
        const int seen = shownOfDigits.count(digits) ? shownOfDigits.at(digits) : 0;
        EXPECT_TRUE(seen == 0 || seen == count)
            << seen << " of " << count << " values of " << digits << " digits show" << at;
        if (size.width >= 1600) {
          EXPECT_EQ(seen, count) << digits << " digits" << at;
        }
      }
      // Neighbours on a row keep a pixel apart.
      for (auto& [y, inks] : rowInks) {
        std::sort(inks.begin(), inks.end(),
                  [](const InkBounds& a, const InkBounds& b) { return a.left < b.left; });
        for (size_t i = 1; i < inks.size(); ++i)
          EXPECT_GE(inks[i].left - inks[i - 1].right, 1.0) << "row at " << y << at;
      }
      // Every device shows the same values.
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        KxResult exported = E00_FATAL_ERROR;
        std::multiset<std::string> inked;
        for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported, PageGround::opaque))
          if (ink.object == KX_OBJ_DATA_LABEL) inked.insert(ink.text);
        EXPECT_EQ(exported, E00_OK) << at;
        EXPECT_TRUE(inked == shown) << inked.size() << " values on " << nameOf(device) << ", " << shown.size()
                                    << " in the SVG" << at;
      }
      FreeGraphPtr(graph);
    }
}

// A spectral map's band legend beside the grid stands its bands one over another, as the layout measures it
// for, and keeps its scale's labels within the picture. On a page of 600 by 800 pixels, or a 640 by 480 page
// drawn at that size, a week's seven rows of rentals banded by 250 to 1750 had a legend narrowed to its
// labels that was wider than tall by the page's units, which run narrower across than up: it lay across, and
// its "1500" stood 2 to 3.5 pixels beyond the picture's right edge on every device. Maps of a row or three,
// whose legends are lower still, lay theirs across at 800 by 600 too.
TEST_F(TextOverlap, ABandLegendBesideTheGridStandsUprightWithinThePicture) {
  const std::vector<std::string> days = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
  std::vector<std::string> hours;
  hours.reserve(24);
  for (int h = 0; h < 24; ++h) hours.push_back(std::to_string(h));
  struct Drawing {
    Size picture, page;
  };
  for (const size_t rowCount : {size_t{1}, size_t{3}, days.size()})
    for (const Drawing d :
         {Drawing{{600, 800}, {640, 480}}, Drawing{{600, 800}, {600, 800}}, Drawing{{300, 300}, {300, 300}},
          Drawing{{320, 240}, {320, 240}}, Drawing{{800, 600}, {800, 600}}}) {
      std::vector<std::vector<double>> rows(rowCount);
      for (size_t r = 0; r < rowCount; ++r)
        for (int h = 0; h < 24; ++h) rows[r].push_back(double((r * 24 + size_t(h)) * 73 % 1750));
      const GraphPtr graph = spectralMap(
          rows, hours, std::vector<std::string>(days.begin(), days.begin() + long(rowCount)), 0.0, 1750.0);
      const MajorStepValue step = {1, {0, 0, 0}, 250.0};
      const uint16_t off = 0;
      for (const auto& [attribute, value] : std::initializer_list<std::pair<int16_t, const void*>>{
               {KX_ATTR_Y1_MAJOR_STEP, &step}, {KX_ATTR_AUTOFIT_ALL, &off}})
        EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attribute,
                               const_cast<void*>(value)),
                  1);
      gallery_set_page_size(graph, d.page.width, d.page.height);
      const std::string at = std::to_string(rowCount) + " rows at " + std::to_string(d.picture.width) +
                             " by " + std::to_string(d.picture.height) + " on a page of " +
                             std::to_string(d.page.width);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, d.picture, 0x807F7F, 0)), "") << at;
      // The first band and the last, as the drawing recorded them: one under the other, at one left edge.
      DrawEnv* device =
          ZR_DryRunTheGraph(graph, 1, 0, 0, uint16_t(d.picture.width), uint16_t(d.picture.height));
      ASSERT_NE(device, nullptr);
      Rect bands[2];
      for (const int16_t k : {int16_t{0}, int16_t{6}}) {
        DetNodeRef ref{};
        ASSERT_EQ(GetDetNode(graph, KX_OBJ_SPECTRAL_LEGEND_BAND, k, int16_t(-4 - k), 0, &ref), 1) << at;
        bands[k ? 1 : 0] = LockDetNodeRef(&ref)->bounds;
        UnlockDetNodeRef(&ref);
      }
      kx_FreeDevice(device);
      EXPECT_EQ(bands[0].left, bands[1].left) << at;
      EXPECT_LE(bands[1].top, bands[0].bottom) << at;
      FreeGraphPtr(graph);
    }
}

// A spectral map's row names stand beside its grid within a share of the page, broken over lines, cut where
// a word is longer than the share, and giving way where they find no room, as the names beside any vertical
// category axis do; its band legend is as wide as its scale. Thirteen German states over twelve quarters in
// seven bands, on a page of the picture's size and with the fonts a new graph fits to their room: the layout
// kept room for the widest name on one line and the legend for the names it never shows, so that at 320 by
// 240 the grid shrank to a sliver under the legend and the names printed over one another, and at 1600 by
// 1200 the names, fitted no smaller than the least fitted size, ran off the picture's left edge.
TEST_F(TextOverlap, SpectralRowNamesKeepWithinTheirShareOfThePage) {
  const std::vector<std::string> regions = {"Baden-Wuerttemberg",
                                            "Bavaria",
                                            "Brandenburg",
                                            "Hesse",
                                            "Lower Saxony",
                                            "Mecklenburg-Vorpommern",
                                            "North Rhine-Westphalia",
                                            "Rhineland-Palatinate",
                                            "Saarland",
                                            "Saxony",
                                            "Saxony-Anhalt",
                                            "Schleswig-Holstein",
                                            "Thuringia"};
  std::vector<std::string> quarters;
  for (const int year : {22, 23, 24})
    for (int q = 1; q <= 4; ++q) quarters.push_back("Q" + std::to_string(q) + " " + std::to_string(year));
  std::vector<std::vector<double>> rates;
  for (size_t r = 0; r < regions.size(); ++r) {
    rates.emplace_back();
    for (size_t q = 0; q < quarters.size(); ++q)
      rates.back().push_back(5.8 + 0.3 * double(r % 7) + 0.1 * double(q % 5));
  }
  for (const Size size : kSizes) {
    const GraphPtr graph = spectralMap(rates, quarters, regions, 4.0, 11.0);
    gallery_set_page_size(graph, size.width, size.height);
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << size.width;
    // The grid keeps two fifths of the picture's width, beside the names and clear of the band legend.
    Box frame{}, legend{};
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &frame);
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend);
    EXPECT_GE(frame.right - frame.left, 32767 * 2 / 5) << size.width;
    EXPECT_GE(legend.left, frame.right) << size.width;
    FreeGraphPtr(graph);
  }
}

// A host's spectral map of ten glaciers' mass balance over fourteen years in seven bands of half a metre from
// -3 to 0.5, its values shown with two decimals, its page the picture's size: band k takes the colour of
// series k, light ones here, and the three rows beyond the band count keep dark colours of the host's look
// (grey, dark blue, orange), which paint no cell. Gries went below the bands in 2022 (-3.15), and Pizol went
// unmeasured in 2016. Each value was read against its row's own look, not the band it stands on: rows 7 and 8
// printed white on cream and pale blue at 800 by 600. At 320 by 240 the values, wider than the 11-pixel
// cells, stood over the neighbouring cells and the first column's over the row names ("Silvretta-0.61"). Now
// every value stands within its cell or gives way, on every device and on an opaque and a clear page, and
// reads against the band colour of its cell; the value below the bands keeps its label on its unpainted cell.
TEST_F(TextOverlap, SpectralValuesStandInTheirCellsAndReadOnTheirBands) {
  const std::vector<std::string> glaciers = {"Silvretta", "Clariden",         "Gries",    "Pizol",
                                             "Rhone",     "Aletsch (tongue)", "Findelen", "Morteratsch",
                                             "Hintereis", "Vernagt"};
  const double exposure[] = {0.85, 0.95, 1.25, 1.10, 1.00, 0.90, 0.80, 1.05, 1.15, 1.00};
  const double region[] = {-0.72, -0.38, 0.12,  -1.45, -0.95, -1.38, -1.21,
                           -1.09, -0.88, -0.62, -2.46, -1.73, 0.05,  -0.97};
  const int groups = 14;
  std::vector<std::string> years;
  for (int y = 0; y < groups; ++y) years.push_back(std::to_string(2012 + y));
  std::vector<std::vector<double>> balance(glaciers.size());
  for (size_t s = 0; s < glaciers.size(); ++s)
    for (int y = 0; y < groups; ++y)
      balance[s].push_back(
          std::round((region[y] * exposure[s] + 0.08 * std::sin(3.1 * double(s) + 1.7 * y)) * 100.0) / 100.0);
  balance[3][4] = NAN;
  ASSERT_EQ(balance[2][10], -3.15);
  const RGB16 bands[] = {{0xD7D7, 0x6161, 0x5B5B}, {0xEAEA, 0x8C8C, 0x6F6F}, {0xF4F4, 0xB1B1, 0x8A8A},
                         {0xFAFA, 0xD4D4, 0xB0B0}, {0xFCFC, 0xEEEE, 0xD8D8}, {0xDEDE, 0xEBEB, 0xF3F3},
                         {0xA8A8, 0xCDCD, 0xE6E6}};
  const RGB16 rowsBeyond[] = {{0x6E6E, 0x6E6E, 0x6E6E}, {0x1F1F, 0x5A5A, 0x9696}, {0xE0E0, 0x8A8A, 0x2020}};
  const auto set = [](GraphPtr graph, int16_t attribute, const void* value) {
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attribute,
                           const_cast<void*>(value)),
              1)
        << attribute;
  };
  for (const Size size : kSizes) {
    const GraphPtr graph = spectralMap(balance, years, glaciers, -3.0, 0.5);
    for (int16_t s = 0; s < 10; ++s) {
      const RGB16 c = s < 7 ? bands[s] : rowsBeyond[s - 7];
      const SeriesColorValue colour = {s, c.red, c.green, c.blue};
      set(graph, KX_ATTR_SERIES_COLOR, &colour);
    }
    const MajorStepValue step = {1, {0, 0, 0}, 0.5};
    const uint16_t values = 1, twoDecimals = 4, off = 0;
    set(graph, KX_ATTR_Y1_MAJOR_STEP, &step);
    set(graph, KX_ATTR_DATA_LABEL_FLAGS, &values);
    set(graph, KX_ATTR_DATA_LABEL_FORMAT_CODE, &twoDecimals);
    set(graph, KX_ATTR_AUTOFIT_ALL, &off);
    gallery_set_page_size(graph, size.width, size.height);
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F, 0)), "") << size.width;
    for (const PageGround page : kPageGrounds) {
      const std::string at = " at " + std::to_string(size.width) + " on " + pageName(page);
      const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height, false, false, page);
      const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
      ASSERT_TRUE(svg.wellFormed()) << at;
      // The grid, worked from the painted cells' rectangles: every row and column holds one.
      std::vector<SvgElement> painted;
      double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
      for (const SvgElement& cell : svg.shapes({.object = KX_OBJ_DATA_MARKER}))
        if (cell.name == "rect") {
          left = std::min(left, cell.number("x"));
          top = std::min(top, cell.number("y"));
          right = std::max(right, cell.number("x") + cell.number("width"));
          bottom = std::max(bottom, cell.number("y") + cell.number("height"));
          painted.push_back(cell);
        }
      ASSERT_LT(left, right) << at;
      const double column = (right - left) / groups, row = (bottom - top) / double(glaciers.size());
      // The cell that a text's ink centres on, and whether the ink keeps within it, less a pixel at an edge.
      struct Cell {
        int s, g;
        bool holds;
      };
      const auto cellOf = [&](double l, double t, double r, double b) {
        const int g = int(std::floor(((l + r) / 2 - left) / column)),
                  s = int(std::floor(((t + b) / 2 - top) / row));
        const double x0 = left + g * column, y0 = top + s * row;
        return Cell{s, g, l >= x0 - 1 && r <= x0 + column + 1 && t >= y0 - 1 && b <= y0 + row + 1};
      };
      InkMeter meter;
      int shown = 0;
      std::vector<std::string> unpainted;  // the values that stand on a cell left unpainted
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_DATA_LABEL})) {
        const InkBounds ink = boundsOf(meter.boxesOf(text));
        const Cell cell = cellOf(ink.left, ink.top, ink.right, ink.bottom);
        EXPECT_TRUE(cell.holds) << "\"" << text.text << "\" reaches past its cell in the SVG" << at;
        ++shown;
        // The fill it stands on: the painted cell under its ink's middle, or the page where the cell is
        // unpainted.
        std::string ground;
        const double x = (ink.left + ink.right) / 2, y = (ink.top + ink.bottom) / 2;
        for (const SvgElement& under : painted)
          if (x >= under.number("x") && x <= under.number("x") + under.number("width") &&
              y >= under.number("y") && y <= under.number("y") + under.number("height"))
            ground = under["fill"];
        if (ground.empty()) {
          unpainted.push_back(text.text);
          ground = "#ffffff";
        }
        EXPECT_GE(contrastOf(text["fill"], ground), 3.0)
            << "\"" << text.text << "\" in " << text["fill"] << " on " << ground << at;
      }
      // Only the value below the bands stands on an unpainted cell; the cells of 800 by 600 hold every
      // value, that one too.
      EXPECT_LE(unpainted.size(), 1u) << at;
      for (const std::string& value : unpainted) EXPECT_EQ(value, "-3.15") << at;
      if (size.width >= 800) {
        EXPECT_EQ(shown, 10 * groups - 1) << at;
        EXPECT_EQ(unpainted.size(), 1u) << at;
      }
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        KxResult exported = E00_FATAL_ERROR;
        int inked = 0;
        for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported, page)) {
          if (ink.object != KX_OBJ_DATA_LABEL) continue;
          ++inked;
          EXPECT_TRUE(cellOf(ink.left, ink.top, ink.right + 1.0, ink.bottom + 1.0).holds)
              << "\"" << ink.text << "\" reaches past its cell on " << nameOf(device) << at;
        }
        EXPECT_EQ(exported, E00_OK) << at;
        // Every device shows the same values.
        EXPECT_EQ(inked, shown) << nameOf(device) << at;
      }
    }
    FreeGraphPtr(graph);
  }
}

// Labels of one line that stand one over another beside a vertical axis keep apart down to their tails, on
// every device and at every size: a glacier's row name "Aletsch (tongue)", cut at 320 by 240, stood with its
// "(" and "g" on "Findelen" under it, and a high-low chart of the cherry blossom season over a value axis of
// dates a week apart printed the "p" of "18 Apr" on "25 Apr", each by a pixel.
TEST_F(TextOverlap, StackedLabelsKeepApartByTheirTails) {
  const std::vector<std::string> glaciers = {"Silvretta", "Clariden",         "Gries",    "Pizol",
                                             "Rhone",     "Aletsch (tongue)", "Findelen", "Morteratsch",
                                             "Hintereis", "Vernagt"};
  std::vector<std::string> years(14);
  for (size_t y = 0; y < years.size(); ++y) years[y] = std::to_string(2012 + y);
  std::vector<std::vector<double>> balance(glaciers.size());
  for (size_t s = 0; s < glaciers.size(); ++s)
    for (size_t y = 0; y < years.size(); ++y) balance[s].push_back(-2.9 + 0.25 * double((s + y) % 14));
  // Ten cities' seasons from the first bloom (26 March 2026 is day 46107) to the last petals' fall.
  const int firstBloom[] = {46107, 46103, 46108, 46109, 46105, 46118, 46122, 46132, 46137, 46142};
  const int days[] = {14, 14, 14, 14, 14, 12, 12, 12, 11, 10};
  const char* const cityNames[] = {"Kagoshima", "Fukuoka", "Osaka",  "Kyoto",    "Tokyo",
                                   "Sendai",    "Nagano",  "Aomori", "Hakodate", "Sapporo"};
  std::vector<std::string> cities;
  std::vector<std::vector<double>> season(1);
  for (size_t c = 0; c < std::size(firstBloom); ++c) {
    season[0].push_back(firstBloom[c] + days[c]);
    season[0].push_back(firstBloom[c]);
    cities.emplace_back(cityNames[c]);
    cities.emplace_back("");
  }
  AdvFormatStruct dayAndMonth;
  InitAdvFormat(&dayAndMonth, 1033);
  dayAndMonth.category = KX_FORMAT_DATE;
  std::snprintf(dayAndMonth.datePattern, sizeof dayAndMonth.datePattern, "%s", "d MMM");
  const auto set = [](GraphPtr graph, int16_t attribute, const void* value) {
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attribute,
                           const_cast<void*>(value)),
              1)
        << attribute;
  };
  // The fonts keep the sizes a new graph gives them, and each chart names its axes.
  const uint16_t off = 0, shown = 1;
  const std::function<GraphPtr()> hosts[] = {
      [&] {
        const GraphPtr graph = spectralMap(balance, years, glaciers, -3.0, 0.5);
        const MajorStepValue halfMetre = {1, {0, 0, 0}, 0.5};
        set(graph, KX_ATTR_Y1_MAJOR_STEP, &halfMetre);
        SetGraphTitle(graph, "Glacier mass balance (m water equivalent)");
        SetGraphGroupsTitle(graph, "Hydrological year");
        set(graph, KX_ATTR_X_TITLE_SHOWN, &shown);
        return graph;
      },
      [&] {
        const GraphPtr graph = hostGraph(KX_VARIANT_HILO_STOCK, season, cities);
        set(graph, KX_ATTR_Y1_LABEL_FORMAT, &dayAndMonth);
        set(graph, KX_ATTR_LEGEND_FLAGS, &off);
        SetGraphTitle(graph, "Cherry blossom 2026, south to north");
        SetGraphGroupsTitle(graph, "City");
        SetGraphY1AxisTitle(graph, "Date in 2026");
        set(graph, KX_ATTR_X_TITLE_SHOWN, &shown);
        set(graph, KX_ATTR_Y1_TITLE_SHOWN, &shown);
        return graph;
      }};
  for (const auto& host : hosts) {
    for (const Size size : kSizes) {
      const GraphPtr graph = host();
      const uint16_t groupGap = 40;
      set(graph, KX_ATTR_AUTOFIT_ALL, &off);
      set(graph, KX_ATTR_GROUP_GAP, &groupGap);
      set(graph, KX_ATTR_SUBTITLE_SHOWN, &off);
      set(graph, KX_ATTR_FOOTNOTE_SHOWN, &off);
      gallery_set_page_size(graph, size.width, size.height);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F, 0)), "") << size.width;
      FreeGraphPtr(graph);
    }
  }
}

// Pictures of the shapes that hosts draw beside the sweep's own: tall, wide and odd.
TEST_F(TextOverlap, GuideChartsKeepTheirTextsApartAtHostSizes) {
  // The pie-bar's bar, narrow in a tall picture, has labels wider than itself: they gave way to nothing and
  // printed over the scale beside the bar ("30%" under "Kitchen 1300").
  EXPECT_EQ(guideFaults(guide_main_pie_bar, {600, 800}), "");
  // The spectral map's band scale, along the narrow legend of a tall picture, ran its "100" past the right
  // edge.
  EXPECT_EQ(guideFaults(guide_main_spectral, {600, 800}), "");
  // A 3D scatter point's name, a pixel from the right wall's "0" at the foot of its scale, gave way to it
  // only where their nominal bands met, and the rasters inked "Kathmandu" a pixel into the "0".
  EXPECT_EQ(guideFaults(guide_main_high_cities, {600, 800}), "");
}

// Whether the object is one of the four scales along a 3D chart's walls.
bool isWallScale(int object) {
  return object == KX_OBJ_AXIS3D_X_LABEL || object == KX_OBJ_AXIS3D_Z_LABEL ||
         object == KX_OBJ_AXIS3D_Y_LEFT_LABEL || object == KX_OBJ_AXIS3D_Y_RIGHT_LABEL;
}

// The point labels of the graph, as the device inks them, that stand on a line with a wall's scale label
// (their rows of ink meet) less than a space of their font from it: a fifth of the label's inked height,
// and two pixels at least.
std::vector<std::string> pointLabelsCrowdingTheWalls(GraphPtr graph, Size size, PictureDevice device) {
  const std::vector<InkedText> texts = inkedTexts(graph, size, device);
  std::vector<std::string> crowded;
  for (const InkedText& point : texts) {
    if (point.object != KX_OBJ_DATA3D_LABEL) continue;
    const double space = std::max(2.0, (point.bottom - point.top) / 5);
    for (const InkedText& wall : texts) {
      if (!isWallScale(wall.object)) continue;
      const bool onOneLine = std::min(point.bottom, wall.bottom) > std::max(point.top, wall.top);
      const double apart = std::max(wall.left - point.right, point.left - wall.right);
      if (onOneLine && apart < space)
        crowded.push_back(std::string(nameOf(device)) + " at " + std::to_string(size.width) + ": \"" +
                          point.text + "\" " + std::to_string(int(std::floor(apart))) + " px from \"" +
                          wall.text + "\"");
    }
  }
  return crowded;
}

// A 3D scatter point's label that would stand on the line of a wall's scale label keeps a space of its font
// from it, or gives way: the guide's high cities on a page of 320 by 240 inked "Kathmandu" two pixels from
// the right wall's "0" on every device, to read "Kathmandu0". On the program's own page and on one of the
// picture's size, at four sizes, on every device.
TEST_F(TextOverlap, ThreeDScatterPointLabelsKeepASpaceFromTheWallsLabels) {
  static std::vector<std::string> crowded;
  static bool ownPage = true;
  crowded.clear();
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    for (const Size size : kSizes) {
      if (!ownPage) SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)),
                E00_OK);
      for (const PictureDevice device : kPictureDevices)
        for (const std::string& fault : pointLabelsCrowdingTheWalls(graph, size, device))
          crowded.push_back((ownPage ? "own page, " : "page of the size, ") + fault);
    }
    return 0;
  };
  for (const bool own : {true, false}) {
    ownPage = own;
    EXPECT_EQ(guide_main_high_cities(), 0);
  }
  guide_writer = nullptr;
  std::string all;
  for (const std::string& fault : crowded) all += "\n  " + fault;
  EXPECT_EQ(all, "");
}

// The pixels of a 3D scatter marker's colour where its box meets the ink of another point's label, on each
// device; empty where there are none. The pictures are written where the sweep is asked to.
std::string markersOverPointLabels(GraphPtr graph, Size size, const std::string& where) {
  rowName = "host 3D scatter markers";
  drawingSize = size;
  writePictures(graph, where);
  return markersOverLabels(
      graph, size, where, [](int object) { return object == KX_OBJ_DATA3D_LABEL; }, "point label",
      KX_OBJ_SCATTER3D_MARKER);
}

// A 3D scatter point's label stands clear of the markers of the other points, those drawn before it, which
// it would cover, and those of nearer points drawn after it, which would cover it: the catalogue's scatter
// with labels and values of ten digits at 320 by 240 showed an orange point's "0.38" under the blue marker
// of the point before it, and with its own data at 480 by 360 a blue marker stood on "D2". No pixel of a
// marker's colour shows where its box meets another point's label, on any device, with the catalogue's own
// data and values of ten digits at six sizes, and in the guide's high cities on a page of the picture's
// size at four.
TEST_F(TextOverlap, ThreeDScatterMarkersCoverNoPointLabel) {
  static std::string all;
  all.clear();
  for (const Data data : {Data::own, Data::largeValues})
    for (const Size size :
         {Size{300, 300}, Size{320, 240}, Size{333, 201}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = laidOutCatalogue(KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS, data, size);
      ASSERT_NE(graph, nullptr);
      all +=
          markersOverPointLabels(graph, size, drawingOf(KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS, data, size));
      FreeGraphPtr(graph);
    }
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    for (const Size size : kSizes) {
      SetGraphDocSize(graph, int32_t((size.width * 2540 + 48) / 96), int32_t((size.height * 2540 + 48) / 96));
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)),
                E00_OK);
      all += markersOverPointLabels(
          graph, size,
          "\nhigh cities at " + std::to_string(size.width) + " by " + std::to_string(size.height) + ": ");
    }
    return 0;
  };
  EXPECT_EQ(guide_main_high_cities(), 0);
  guide_writer = nullptr;
  EXPECT_EQ(all, "");
}

// A 3D scatter chart draws every point's drop lines before any label, and a label that a drop line runs
// through reads as two texts: at 320 by 240 the guide's high cities drew La Paz's line to the floor through
// the "t" of "Quito", and at 800 by 600 Quito's through the "B" of "Bogota" and Addis Ababa's through
// "Sanaa" and "Kathmandu". No drop line runs through the ink of a point's label on any device, in the guide's
// high cities on a page of the picture's size and in the catalogue's scatter with labels with its drop lines
// to all three walls shown, at four sizes; and each drawing keeps a label, so that the points are named.
TEST_F(TextOverlap, ThreeDScatterDropLinesRunThroughNoPointLabel) {
  static std::string all;
  all.clear();
  static const auto judge = [](GraphPtr graph, Size size, const std::string& where) {
    rowName = "host 3D scatter drop lines";
    drawingSize = size;
    writePictures(graph, where);
    const SvgDocument svg = svgOf(graph, size);
    const auto pointLabel = [](int object) { return object == KX_OBJ_DATA3D_LABEL; };
    const std::vector<std::array<double, 4>> drops = radarLines(
        svg, {KX_OBJ_SCATTER3D_DROP_LEFT, KX_OBJ_SCATTER3D_DROP_FLOOR, KX_OBJ_SCATTER3D_DROP_BACK});
    if (drops.empty()) all += where + "draws no drop line";
    all += linesThroughLabels(graph, size, svg, drops, where, pointLabel, "point label");
    for (const PictureDevice device : kPictureDevices)
      if (labelInks(graph, size, device, svg, pointLabel).empty())
        all += where + nameOf(device) + ": no label";
  };
  for (const Size size : kSizes) {
    const GraphPtr graph = laidOutCatalogue(KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS, Data::own, size);
    ASSERT_NE(graph, nullptr);
    uint16_t on = 1;
    RGB16 grey = {0x6666, 0x6666, 0x6666};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SCATTER3D_DROP_FLOOR, &on);
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_SCATTER3D_DROP_FLOOR, KX_ALL, KX_ALL, KX_ATTR_LINE_COLOR,
                 &grey);
    judge(graph, size, drawingOf(KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS, Data::own, size));
    FreeGraphPtr(graph);
  }
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    for (const Size size : kSizes) {
      SetGraphDocSize(graph, int32_t((size.width * 2540 + 48) / 96), int32_t((size.height * 2540 + 48) / 96));
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)),
                E00_OK);
      judge(graph, size, "\nhigh cities at " + std::to_string(size.width) + ": ");
    }
    return 0;
  };
  EXPECT_EQ(guide_main_high_cities(), 0);
  guide_writer = nullptr;
  EXPECT_EQ(all, "");
}

// A title turned to stand beside its axis is centred across its room on every device alike, whatever length
// each device's own measure gives its text: the SVG device, whose text runs longest, stood the population
// program's "Millions of people" 3 pixels to the right at 333 by 201, over "4,000" and "5,000".
TEST_F(TextOverlap, TurnedAxisTitlesStandAlikeOnEveryDevice) {
  EXPECT_EQ(guideFaults(guide_main_population, {333, 201}), "");

  const std::vector<std::string> years = {"1950", "1960", "1970", "1980", "1990", "2000", "2010", "2020"};
  const std::vector<std::vector<double>> people = {{1379, 1700, 2144, 2650, 3226, 3741, 4220, 4664},
                                                   {227, 283, 365, 482, 636, 819, 1055, 1360}};
  struct Case {
    int16_t variant;
    uint16_t object, shown;
    const char* title;
  };
  // The value axis's title beside a vertical chart, and the category axis's beside a horizontal one.
  const Case cases[] = {{KX_VARIANT_VERTICAL_AREA_STACKED, KX_OBJ_Y1_TITLE, KX_ATTR_Y1_TITLE_SHOWN,
                         "Millions of people in the middle of each year"},
                        {KX_VARIANT_HORIZONTAL_BAR_STACKED, KX_OBJ_X_TITLE, KX_ATTR_X_TITLE_SHOWN,
                         "Year of the census, taken every tenth year"}};
  for (const Case& c : cases)
    for (const Size size : {Size{333, 201}, Size{800, 600}}) {
      const GraphPtr graph = hostGraph(c.variant, people, years);
      house_style(graph, 2);
      const std::string title = c.title;
      if (c.object == KX_OBJ_Y1_TITLE)
        SetGraphY1AxisTitle(graph, c.title);
      else
        SetGraphGroupsTitle(graph, c.title);
      uint16_t on = 1;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, c.shown, &on);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
      // Across the axis, where the middle of each device's ink stands.
      std::vector<double> middles;
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        KxResult exported = E00_OK;
        for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
          if (ink.text == title) middles.push_back((ink.left + ink.right + 1) / 2.0);
      }
      InkMeter meter;
      // The ink of all its lines, where the title is broken to keep within its room.
      double left = INFINITY, right = -INFINITY;
      for (const SvgElement& text : svgOf(graph, size).texts({.object = c.object}))
        for (const LineBox& box : meter.boxesOf(text))
          for (const Corner corner : box.corners)
            left = std::min(left, corner.x), right = std::max(right, corner.x);
      if (left < right) middles.push_back((left + right) / 2);
      ASSERT_EQ(middles.size(), 3u) << c.variant << " at " << size.width;
      const auto [least, most] = std::ranges::minmax(middles);
      // The SVG's ink is measured unhinted, as a renderer sets it, within a pixel and a half of the rasters'.
      EXPECT_LE(most - least, 1.5) << c.variant << " at " << size.width << ": " << middles[0] << ", "
                                   << middles[1] << ", " << middles[2];
      FreeGraphPtr(graph);
    }
}

// A Y1 title turned beside a vertical axis stands with its middle as far out from the frame whatever its
// length, where the rounding of half its length to pixels moved the population program's "Millions of
// people" a pixel nearer the frame, onto "4,000", at 333 by 201: the frame stands where it does for a
// title of any length, and so does the point that each device turns the title about.
TEST_F(TextOverlap, TurnedY1TitlesStandAsFarFromTheFrameWhateverTheirLength) {
  const std::vector<std::string> years = {"1950", "1960", "1970", "1980", "1990", "2000", "2010", "2020"};
  const std::vector<std::vector<double>> people = {{1379, 1700, 2144, 2650, 3226, 3741, 4220, 4664},
                                                   {227, 283, 365, 482, 636, 819, 1055, 1360}};
  const std::string titles[] = {"People", "Millions", "Millions of people", "Millions of people (1950)",
                                "Mean millions of people"};
  for (const Size size : {Size{333, 201}, Size{480, 360}, Size{800, 600}})
    for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
      std::map<int, std::string> byAnchor;  // the titles whose middle stands at each x
      for (const std::string& title : titles) {
        const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_AREA_STACKED, people, years);
        house_style(graph, 2);
        SetGraphY1AxisTitle(graph, title.c_str());
        uint16_t on = 1;
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &on);
        ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
        KxResult exported = E00_OK;
        int titlesInked = 0;
        for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
          if (ink.text == title && ink.turned) byAnchor[ink.anchor.x] += " \"" + title + "\"", ++titlesInked;
        EXPECT_EQ(titlesInked, 1) << title << " on " << nameOf(device) << " at " << size.width;
        FreeGraphPtr(graph);
      }
      std::string stands;
      for (const auto& [x, named] : byAnchor) stands += "\n  at " + std::to_string(x) + ":" + named;
      EXPECT_EQ(byAnchor.size(), 1u) << nameOf(device) << " at " << size.width << stands;
    }
}

// The SVG export of the graph at the size on the page, its texts where they stand, one a line.
std::string svgTextsOnPage(GraphPtr graph, Size size, PageGround page) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  EXPECT_EQ(kx_SetSize(device, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(device, KX_OUTPUT_SVG), E00_OK);
  EXPECT_EQ(kx_SetBackgroundTransparency(device, page == PageGround::opaque ? 0 : 1), E00_OK);
  void* buffer = nullptr;
  uint32_t bytes = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &bytes), E00_OK);
  const SvgDocument svg(std::string(static_cast<const char*>(buffer), buffer ? bytes : 0));
  if (buffer) kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  std::string all;
  for (const SvgElement& text : svg.texts())
    all += text.text + " at " + text["x"] + ", " + text["y"] + " " + text["transform"] + "\n";
  return all;
}

// A host asks for a clear page as often as for an opaque one. The drawings of the pie, ring, box-plot, table,
// turned-label and 3D text tests show the same texts at the same places on both pages on every device, and
// none covers another or leaves the picture on the opaque page as on the clear one: on the bitmap and cairo
// devices, the bitmap device in 256 colours and in true colour, each text inks the same pixels, less a pixel
// at a smoothed edge, whether it lies over white or over nothing.
TEST_F(TextOverlap, TextsStandAlikeOnAnOpaqueAndAClearPage) {
  const auto& [months, sales, spread] = twelveMonths();
  const std::vector<std::vector<double>> channels = {
      {900, 1000, 1100, 3000}, {450, 500, 550, 1500}, {440, 490, 540, 1470}, {18, 16, 19, 53}};
  const std::vector<std::string> years = {"2023", "2024", "2025", "All years"};
  // A graph laid out for the size.
  using MakeGraph = std::function<GraphPtr(Size)>;
  struct Drawing {
    std::string name;
    Size size;
    MakeGraph graph;
  };
  const auto host = [](int16_t variant, const std::vector<std::vector<double>>& rows,
                       const std::vector<std::string>& groups, bool sideways = false) -> MakeGraph {
    return [=, &rows, &groups](Size size) {
      const GraphPtr graph = hostGraph(variant, rows, groups);
      if (sideways) {
        const uint16_t orientation = 0;
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_ORIENTATION,
                     const_cast<uint16_t*>(&orientation));
      }
      EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
      return graph;
    };
  };
  const auto catalogue = [](int16_t variant, Data data) -> MakeGraph {
    return [=](Size size) {
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(variant, &trueDepth);
      reshape(graph, data);
      EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      return graph;
    };
  };
  const Drawing drawings[] = {
      {"pie-bar", {640, 480}, host(KX_VARIANT_PIE_BAR, channels, years)},
      {"ring pie-bar", {320, 240}, host(KX_VARIANT_RING_PIE_BAR, channels, years)},
      {"many small pies", {333, 201}, catalogue(KX_VARIANT_MULTIPLE_PIES, Data::groups50)},
      {"proportional rings",
       {1024, 768},
       catalogue(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES, Data::groups50)},
      {"sideways box plot", {480, 360}, host(KX_VARIANT_BOX_PLOT, kDepotHinges, kDepots, true)},
      {"table", {320, 240}, host(KX_VARIANT_TABLE, sales, months)},
      {"3D bars with long names", {333, 201}, catalogue(KX_VARIANT_3D_RISER_BARS, Data::longNames)},
  };
  for (const Drawing& d : drawings) {
    const GraphPtr graph = d.graph(d.size);
    ASSERT_NE(graph, nullptr) << d.name;
    EXPECT_EQ(svgTextsOnPage(graph, d.size, PageGround::transparent),
              svgTextsOnPage(graph, d.size, PageGround::opaque))
        << d.name;
    // The bitmap device in 256 colours and in true colour, and cairo.
    for (const auto& [device, trueColour] : {std::pair{PictureDevice::bitmap, false},
                                             {PictureDevice::bitmap, true},
                                             {PictureDevice::cairo, false}}) {
      const std::string drawing = d.name + " on " + nameOf(device) + (trueColour ? " in true colour" : "");
      std::vector<InkRecorder::Ink> inks[2];
      for (const PageGround page : kPageGrounds) {
        KxResult exported = E00_FATAL_ERROR;
        inks[page == PageGround::opaque ? 0 : 1] =
            rasterInks(graph, d.size, device, exported, page, trueColour);
        EXPECT_EQ(exported, E00_OK) << drawing;
        std::string all;
        for (const std::string& fault : inkFaults(inks[page == PageGround::opaque ? 0 : 1], d.size))
          all += "\n  " + fault;
        EXPECT_EQ(all, "") << drawing << " on " << pageName(page);
      }
      const auto& [opaque, clear] = inks;
      ASSERT_FALSE(opaque.empty()) << drawing;
      ASSERT_EQ(opaque.size(), clear.size()) << drawing;
      for (size_t i = 0; i < opaque.size(); ++i) {
        const InkRecorder::Ink &a = opaque[i], &b = clear[i];
        EXPECT_EQ(a.text, b.text) << drawing;
        const int moved = std::max({std::abs(a.left - b.left), std::abs(a.top - b.top),
                                    std::abs(a.right - b.right), std::abs(a.bottom - b.bottom)});
        EXPECT_LE(moved, 1) << drawing << ": \"" << a.text << "\" inks (" << a.left << ", " << a.top
                            << ") to (" << a.right << ", " << a.bottom << ") on an opaque page, (" << b.left
                            << ", " << b.top << ") to (" << b.right << ", " << b.bottom << ") on a clear one";
      }
    }
    FreeGraphPtr(graph);
  }
}

// A long value axis title in a host's large font beside a bar chart at 320 by 240 shows whole: the turned
// title, longer than the frame is high, is broken over as many lines as its room takes, clear of the scale,
// where it stood on one line cut by the picture's edges ("rainfall in millim").
TEST_F(TextOverlap, LongValueAxisTitlesShowWholeInSmallPictures) {
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
  const std::vector<std::vector<double>> rain = {{78.1, 52.4, 61.0, 44.9, 49.3, 45.2},
                                                 {64.2, 40.8, 37.5, 52.6, 58.8, 55.1}};
  const std::string title = "Average monthly rainfall in millimetres";
  for (const uint16_t points : {1600, 1800, 2000})
    for (const Size size : {Size{320, 240}, Size{480, 360}})
      for (const bool page : {false, true}) {
        const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, rain, months);
        if (page) gallery_set_page_size(graph, size.width, size.height);
        LayoutFontSizes sizes{};
        GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_FONT_SIZES,
                     &sizes);
        sizes.other = points;
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_FONT_SIZES,
                     &sizes);
        const uint16_t on = 1;
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN,
                     const_cast<uint16_t*>(&on));
        SetGraphY1AxisTitle(graph, title.c_str());
        const std::string at = std::to_string(points / 100) + " points at " + std::to_string(size.width) +
                               (page ? " on its page" : "");
        EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << at;
        EXPECT_NE(drawnTexts(graph, size, PictureDevice::svg).find(title), std::string::npos) << at;
        FreeGraphPtr(graph);
      }
}

// A scale label of a 3D wall as a device inks it: its object, its text and its ink's box in pixels.
struct WallInk {
  int object;
  std::string text;
  double left, top, right, bottom;
};

constexpr int kWallLabelObjects[] = {KX_OBJ_AXIS3D_X_LABEL, KX_OBJ_AXIS3D_Z_LABEL, KX_OBJ_AXIS3D_Y_LEFT_LABEL,
                                     KX_OBJ_AXIS3D_Y_RIGHT_LABEL};

// The texts that the device draws of the graph as it stands, with their inks' boxes in pixels.
std::vector<WallInk> textInks(GraphPtr graph, Size size, PictureDevice device) {
  std::vector<WallInk> inks;
  if (device == PictureDevice::svg) {
    InkMeter meter;
    for (const SvgElement& text : svgOf(graph, size).texts()) {
      const std::array<double, 4> b = inkBounds(meter, text);
      inks.push_back({text.object, text.text, b[0], b[1], b[2], b[3]});
    }
    return inks;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    inks.push_back(
        {ink.object, ink.text, double(ink.left), double(ink.top), ink.right + 1.0, ink.bottom + 1.0});
  EXPECT_EQ(exported, E00_OK);
  return inks;
}

// The scale labels that the device draws of the graph as it stands.
std::vector<WallInk> wallInks(GraphPtr graph, Size size, PictureDevice device) {
  std::vector<WallInk> inks = textInks(graph, size, device);
  std::erase_if(inks,
                [](const WallInk& ink) { return std::ranges::count(kWallLabelObjects, ink.object) == 0; });
  return inks;
}

// Power curves of three wind turbines, in kW at 14 wind speeds from 3 to 25 m/s, as a host charts them in 3D
// with the wind speed on a numeric axis of the floor: a ribbon a turbine along the groups (the XY row line,
// items (power, speed)) or along the series (the XY column line, a series a speed, items (speed, power)), or
// a surface or a cloud of points over the speed and the rotor's diameter (items (diameter, speed, power)).
GraphPtr turbineChart(uint16_t entry, Size size) {
  static constexpr double kSpeeds[14] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 20, 25};
  static constexpr double kRotors[3] = {90, 120, 150};
  static constexpr double kRated[3] = {2000, 3600, 6200};
  static const char* const kTurbines[3] = {"2.0 MW, 90 m rotor", "3.6 MW, 120 m rotor",
                                           "6.2 MW, 150 m rotor"};
  // A power curve climbs with the cube of the speed up to the rated power.
  const auto power = [](int t, int i) {
    return std::round(std::min(kRated[t], kRated[t] * std::pow((kSpeeds[i] - 2.0) / 10.0, 3)));
  };
  const bool columns = entry == KX_ENTRY_3D_XY_COLUMN_LINE;
  const bool triples = entry == KX_ENTRY_3D_XYZ_SURFACE || entry == KX_ENTRY_3D_SCATTER;
  const int series = columns ? 14 : 3, values = columns ? 2 : triples ? 3 : 2;
  const int items = columns ? 3 : 14;
  const GraphPtr graph = graphOfSize(int16_t(series), int16_t(items * values));
  for (int s = 0; s < series; ++s)
    for (int i = 0; i < items; ++i) {
      const int t = columns ? i : s, speed = columns ? s : i;
      const std::vector<double> item = columns   ? std::vector{kSpeeds[speed], power(t, speed)}
                                       : triples ? std::vector{kRotors[t], kSpeeds[speed], power(t, speed)}
                                                 : std::vector{power(t, speed), kSpeeds[speed]};
      for (int v = 0; v < values; ++v)
        SetGraphRowColData(graph, int16_t(s), int16_t(i * values + v), item[size_t(v)]);
    }
  for (int s = 0; s < series; ++s)
    SetGraphSeriesLabel(graph, int16_t(s),
                        columns ? (std::to_string(int(kSpeeds[s])) + " m/s").c_str() : kTurbines[s]);
  CreateRisers(graph, uint16_t(series));
  SetGraphPresetType(graph, KX_PRESET_3D, entry);
  if (triples) {
    const uint16_t format = 2;  // the three columns of a point are one item
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_FORMAT,
                 const_cast<uint16_t*>(&format));
  }
  SetGraphTitle(graph, "Power curves of three turbines (kW)");
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// The numbers of a numeric axis's labels, in their order along the axis, read from its texts.
std::vector<double> scaleValues(const std::vector<WallInk>& inks, int object) {
  std::vector<double> values;
  for (const WallInk& ink : inks)
    if (ink.object == object) values.push_back(std::strtod(ink.text.c_str(), nullptr));
  std::ranges::sort(values);
  return values;
}

// The wind speed on a numeric axis of a 3D chart's floor, 3 to 25 m/s: its scale shows three values at least
// at 800 by 600 and larger, evenly stepped, where the XY row line showed a single label
// ("16" at 800 by 600) because the axis's label step was worked out for its 28 columns and then taken twice,
// once by the scale and once by the wall; at 320 by 240 each numeric axis shows a label at least. Two labels
// of different axes never stand over one another, where at 320 by 240 the depth's "0" stood under the value
// scale's "0" at the back corner of the right wall: one is half a line apart from the other, or beside it.
TEST_F(TextOverlap, ThreeDNumericFloorAxesShowAReadableScale) {
  struct Case {
    const char* name;
    uint16_t entry;
    std::vector<int> numeric;  // the wall label objects of the floor's numeric axes
  };
  const Case cases[] = {
      {"XY row line", KX_ENTRY_3D_XY_ROW_LINE, {KX_OBJ_AXIS3D_Z_LABEL}},
      {"XY column line", KX_ENTRY_3D_XY_COLUMN_LINE, {KX_OBJ_AXIS3D_X_LABEL}},
      {"XYZ surface", KX_ENTRY_3D_XYZ_SURFACE, {KX_OBJ_AXIS3D_X_LABEL, KX_OBJ_AXIS3D_Z_LABEL}},
      {"3D scatter", KX_ENTRY_3D_SCATTER, {KX_OBJ_AXIS3D_X_LABEL, KX_OBJ_AXIS3D_Z_LABEL}}};
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = turbineChart(c.entry, size);
      const std::string at = std::string(c.name) + " at " + std::to_string(size.width);
      EXPECT_EQ(threeDFaults(graph, size, [](const std::string&) { return std::vector<std::string>{}; }), "")
          << at;
      for (const PictureDevice device : kPictureDevices) {
        const std::string on = at + " on " + nameOf(device);
        const std::vector<WallInk> inks = wallInks(graph, size, device);
        for (const int object : c.numeric) {
          const std::vector<double> values = scaleValues(inks, object);
          EXPECT_GE(values.size(), size.width < 800 ? 1u : 3u) << on << ", object " << object;
          for (size_t i = 2; i < values.size(); ++i)
            EXPECT_DOUBLE_EQ(values[i] - values[i - 1], values[1] - values[0]) << on << ", object " << object;
        }
        for (size_t i = 0; i < inks.size(); ++i)
          for (size_t j = i + 1; j < inks.size(); ++j) {
            const WallInk &a = inks[i], &b = inks[j];
            if (a.object == b.object) continue;
            // Apart by half the height of the lower of the two texts, across or along.
            const double room = std::min(a.bottom - a.top, b.bottom - b.top) / 2;
            const bool apart = std::max(a.left, b.left) - std::min(a.right, b.right) >= room ||
                               std::max(a.top, b.top) - std::min(a.bottom, b.bottom) >= room;
            EXPECT_TRUE(apart) << on << ": \"" << a.text << "\" (object " << a.object << ") and \"" << b.text
                               << "\" (object " << b.object << ") stand over one another";
          }
      }
      FreeGraphPtr(graph);
    }
}

// The depths of earthquakes under two wells, 0.4 to 9.1 km down at eight places a kilometre apart, as a host
// charts them in 3D over a value axis of depths below 0: a ribbon a well along the groups (the XY row line,
// items (depth, place)) or a series a place (the XY column line, items (place, depth)), on the scale that the
// chart works out (-12 to 0 by 4) or on one that the host sets from -10 to 0 (by 1).
GraphPtr depthsChart(uint16_t entry, bool hostRange, Size size) {
  const bool columns = entry == KX_ENTRY_3D_XY_COLUMN_LINE;
  const int series = columns ? 8 : 2, items = columns ? 2 : 8;
  const GraphPtr graph = graphOfSize(int16_t(series), int16_t(items * 2));
  for (int s = 0; s < series; ++s)
    for (int i = 0; i < items; ++i) {
      const int well = columns ? i : s, place = columns ? s : i;
      const double depth = -(0.4 + 1.2 * place + 0.3 * well);
      const std::array<double, 2> item =
          columns ? std::array{double(place), depth} : std::array{depth, double(place)};
      for (int v = 0; v < 2; ++v) SetGraphRowColData(graph, int16_t(s), int16_t(i * 2 + v), item[size_t(v)]);
    }
  for (int s = 0; s < series; ++s)
    SetGraphSeriesLabel(graph, int16_t(s),
                        columns  ? ("km " + std::to_string(s)).c_str()
                        : s == 0 ? "Well A"
                                 : "Well B");
  CreateRisers(graph, uint16_t(series));
  SetGraphPresetType(graph, KX_PRESET_3D, entry);
  if (hostRange) {
    RangeValue depths = {1, {0, 0, 0}, -10.0, 0.0};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_RANGE, &depths);
  }
  SetGraphTitle(graph, "Earthquake depths under two wells (km)");
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// A 3D value scale through 0 shows its 0 where a label there has room, and keeps an even step: at 320 by 240
// the XY column line over the host's depths of -10 to 0 by 1 read "-10 -7 -4 -1" on each value wall, and the
// row line over its own scale of -12 to 0 by 4 "-12 -4", their labels shown one by one up from the foot, each
// giving way to the one below, so that the 0 at the top gave way to the label under it. Each now counts its
// step both ways from its 0, as a 2D scale that ends at 0 does ("-9 -6 -3 0", "-8 0"). On every device, the
// same labels, the 0 among them, evenly stepped, at 320, 480, 800 and 1600, on both scales.
TEST_F(TextOverlap, ThreeDValueScalesThroughZeroShowTheirZero) {
  for (const uint16_t entry : {KX_ENTRY_3D_XY_COLUMN_LINE, KX_ENTRY_3D_XY_ROW_LINE})
    for (const bool hostRange : {false, true})
      for (const Size size : kSizes) {
        const GraphPtr graph = depthsChart(entry, hostRange, size);
        ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 1), 0);
        const std::string at = std::string(entry == KX_ENTRY_3D_XY_COLUMN_LINE ? "column line" : "row line") +
                               (hostRange ? ", the host's range" : "") + " at " + std::to_string(size.width);
        std::vector<double> first;
        for (const PictureDevice device : kPictureDevices) {
          const std::string on = at + " on " + nameOf(device);
          const std::vector<WallInk> inks = wallInks(graph, size, device);
          for (const int object : {KX_OBJ_AXIS3D_Y_LEFT_LABEL, KX_OBJ_AXIS3D_Y_RIGHT_LABEL}) {
            const std::vector<double> values = scaleValues(inks, object);
            if (first.empty()) first = values;
            EXPECT_EQ(values, first) << on << ", object " << object;
            ASSERT_GE(values.size(), 2u) << on << ", object " << object;
            EXPECT_EQ(values.back(), 0)
                << on << ", object " << object << ": " << testing::PrintToString(values);
            for (size_t i = 2; i < values.size(); ++i)
              EXPECT_DOUBLE_EQ(values[i] - values[i - 1], values[1] - values[0])
                  << on << ", object " << object;
          }
        }
        EXPECT_EQ(faultLines(faultsAsLaidOut(graph, size)), "") << at;
        FreeGraphPtr(graph);
      }
}

// A city's operating budget as a host charts it in 3D: 2025's actual spending beside 2026's adopted budget
// for its 20 departments, in euros with cents from about 1.2e8 to 1.2e9, each department named in 36 to 47
// characters and each series in 33 or more, with a subtitle and the three axis titles, laid out on a page of
// the picture's size, its fonts as set (no fitting to the page).
constexpr int kBudgetDepartments = 20;
struct Budget {
  double values[2][kBudgetDepartments];
};
Budget budgetValues() {
  Budget budget{};
  unsigned seed = 2026u;
  for (int d = 0; d < kBudgetDepartments; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double actual = 120e6 + (seed >> 8 & 0xFFFF) / 65536.0 * 1.05e9 + int(seed % 9973) * 0.01 + 0.37;
    budget.values[0][d] = actual;
    budget.values[1][d] = actual * (1.0 + (int(seed >> 20 & 0xFF) - 90) / 2000.0) + 0.05;
  }
  return budget;
}

GraphPtr budgetChart(int16_t variant, Size size) {
  static const char* const kDepartments[kBudgetDepartments] = {
      "Department of Public Works and Infrastructure",
      "Police Department and Emergency Communications",
      "Fire and Rescue Services incl. Ambulance",
      "Department of Education and School Facilities",
      "Parks, Recreation and Urban Forestry Department",
      "Department of Social Services and Housing Aid",
      "Public Health and Environmental Protection",
      "Transportation and Mobility Planning Office",
      "Water, Wastewater and Stormwater Utility",
      "Department of Finance, Treasury and Revenue",
      "Information Technology and Digital Services",
      "Libraries, Archives and Cultural Affairs",
      "Planning, Zoning and Building Inspection",
      "Economic Development and Tourism Office",
      "Human Resources and Labour Relations",
      "Office of the City Attorney and Legal Affairs",
      "Solid Waste Collection and Recycling Services",
      "Municipal Courts and Probation Services",
      "Elections, Records and City Clerk's Office",
      "Fleet Management and Central Procurement"};
  const Budget budget = budgetValues();
  const GraphPtr graph = graphOfSize(2, kBudgetDepartments);
  for (int16_t s = 0; s < 2; ++s)
    for (int16_t d = 0; d < kBudgetDepartments; ++d) SetGraphRowColData(graph, s, d, budget.values[s][d]);
  for (int16_t d = 0; d < kBudgetDepartments; ++d) SetGraphGroupsLabel(graph, d, kDepartments[d]);
  SetGraphSeriesLabel(graph, 0, "2025 actual expenditure (audited)");
  SetGraphSeriesLabel(graph, 1, "2026 adopted budget (Council resolution 2025/118)");
  SetGraphTitle(graph, "City of Lindenau: operating budget by department (EUR)");
  CreateRisers(graph, 2);
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  SetGraphSeriesTitle(graph, "Year");
  SetGraphGroupsTitle(graph, "Department");
  SetGraphY1AxisTitle(graph, "EUR");
  const uint16_t on = 1, off = 0, gap = 40;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GROUP_GAP,
               const_cast<uint16_t*>(&gap));
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_FOOTNOTE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<uint16_t*>(&off));
  for (const uint16_t code : {KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN, KX_ATTR_SUBTITLE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<uint16_t*>(&on));
  SetGraphSubTitle(graph, "Total 2026: EUR 13,482,771,904.18");
  SetGraphDocSize(graph, int32_t((size.width * 2540 + 48) / 96), int32_t((size.height * 2540 + 48) / 96));
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F | PDE_3D_CUBE | PDE_3D_VIEW, 0, uint16_t(size.width),
                                    uint16_t(size.height)),
            E00_OK);
  return graph;
}

// A 3D value scale reaches the top of its data: beside the budget's small cube at 320 by 240 both value walls
// read "0.0E+00 8.0E+08", their labels shown one by one up from the foot, each giving way to the one below,
// while the bars rise to some 1.17e9; they now step on to the scale's end ("0.0E+00 1.2E+09"), as a crowded
// 2D value axis lands on its end. On every device, for bars, octagons and the areas of both connections, at
// 320 and 800: the same labels, 0 among them, evenly stepped, the largest at or above the largest value.
TEST_F(TextOverlap, ThreeDValueScalesReachTheTopOfTheirData) {
  const Budget budget = budgetValues();
  double largest = 0;
  for (const auto& series : budget.values)
    for (const double v : series) largest = std::max(largest, v);
  for (const int16_t variant : {KX_VARIANT_3D_RISER_BARS, KX_VARIANT_3D_RISER_OCTAGONS,
                                KX_VARIANT_3D_CONNECT_GROUP_AREAS, KX_VARIANT_3D_CONNECT_SERIES_AREAS})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = budgetChart(variant, size);
      const std::string at = "variant " + std::to_string(variant) + " at " + std::to_string(size.width);
      std::vector<double> first;
      for (const PictureDevice device : kPictureDevices) {
        const std::vector<WallInk> inks = wallInks(graph, size, device);
        for (const int object : {KX_OBJ_AXIS3D_Y_LEFT_LABEL, KX_OBJ_AXIS3D_Y_RIGHT_LABEL}) {
          const std::string on = at + " on " + nameOf(device) + ", object " + std::to_string(object);
          const std::vector<double> values = scaleValues(inks, object);
          if (first.empty()) first = values;
          EXPECT_EQ(values, first) << on;
          ASSERT_GE(values.size(), 2u) << on;
          EXPECT_EQ(values.front(), 0) << on << ": " << testing::PrintToString(values);
          EXPECT_GE(values.back(), largest) << on << ": " << testing::PrintToString(values);
          for (size_t i = 2; i < values.size(); ++i)
            EXPECT_DOUBLE_EQ(values[i] - values[i - 1], values[1] - values[0]) << on;
        }
      }
      FreeGraphPtr(graph);
    }
}

// The series names that the device draws on the floor, by series: the ink of the whole name, where its
// first line ends, and on how many lines it stands (the SVG writes each line apart under the name's ids; the
// raster devices ink a line a font's height lower than the one before).
struct SeriesNameInk {
  double left, top, right, bottom;
  double firstBottom;
  int lines;
};
std::map<int, SeriesNameInk> seriesNameInks(GraphPtr graph, Size size, PictureDevice device) {
  std::map<int, SeriesNameInk> names;
  if (device == PictureDevice::svg) {
    InkMeter meter;
    for (const SvgElement& text : svgOf(graph, size).texts({.object = KX_OBJ_AXIS3D_X_LABEL})) {
      const auto [left, top, right, bottom] = inkBounds(meter, text);
      const auto [at, first] =
          names.try_emplace(text.series, SeriesNameInk{left, top, right, bottom, bottom, 1});
      if (first) continue;
      SeriesNameInk& name = at->second;
      name.left = std::min(name.left, left), name.right = std::max(name.right, right);
      name.top = std::min(name.top, top), name.bottom = std::max(name.bottom, bottom);
      ++name.lines;
    }
    return names;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    if (ink.object == KX_OBJ_AXIS3D_X_LABEL) {
      const double bottom = ink.bottom + 1.0;
      const int lines = 1 + std::max(0, int(std::lround((bottom - ink.top) / ink.em - 1)));
      names[ink.series] = {double(ink.left),
                           double(ink.top),
                           ink.right + 1.0,
                           bottom,
                           std::min(bottom, ink.top + ink.em),
                           lines};
    }
  EXPECT_EQ(exported, E00_OK);
  return names;
}

// Where each series' row is named: the ink of the first line of its name, drawn with every series named
// (the X label step 1) and no other series' name, so that no name gives way to another.
std::map<int, SeriesNameInk> seriesRowPlaces(GraphPtr graph, Size size, PictureDevice device,
                                             const std::vector<std::string>& names) {
  int16_t step = 0;
  const int16_t every = 1;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AXIS3D_X_LABEL_STEP, &step);
  const auto setStep = [&](int16_t value) {
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AXIS3D_X_LABEL_STEP,
                 &value);
  };
  setStep(every);
  std::map<int, SeriesNameInk> places;
  for (size_t s = 0; s < names.size(); ++s) {
    for (size_t other = 0; other < names.size(); ++other)
      SetGraphSeriesLabel(graph, int16_t(other), other == s ? names[other].c_str() : "");
    const std::map<int, SeriesNameInk> alone = seriesNameInks(graph, size, device);
    if (const auto at = alone.find(int(s)); at != alone.end()) {
      SeriesNameInk first = at->second;
      first.bottom = first.firstBottom, first.lines = 1;
      places[int(s)] = first;
    }
  }
  for (size_t s = 0; s < names.size(); ++s) SetGraphSeriesLabel(graph, int16_t(s), names[s].c_str());
  setStep(step);
  return places;
}

// A series name broken over lines stands by its own row: beside the budget's small cube at 320 by 240,
// "2025 actual expenditure (audited)" on three lines hung 45 pixels down from its row, its second and
// third lines where the 2026 row's name begins, which the series' label step leaves unnamed, so that a
// reader took the name for the 2026 row's. A name now keeps the lines that stand between its row and the
// next, the last cut short. For bars, octagons and both kinds of connected areas at 320, 480, 800 and 1600
// on every device: no line after a name's first stands on the first line of another row's name, as that
// name stands drawn alone.
TEST_F(TextOverlap, ThreeDSeriesNamesStandByTheirOwnRows) {
  const std::vector<std::string> names = {"2025 actual expenditure (audited)",
                                          "2026 adopted budget (Council resolution 2025/118)"};
  std::string all;
  for (const int16_t variant : {KX_VARIANT_3D_RISER_BARS, KX_VARIANT_3D_RISER_OCTAGONS,
                                KX_VARIANT_3D_CONNECT_GROUP_AREAS, KX_VARIANT_3D_CONNECT_SERIES_AREAS})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = budgetChart(variant, size);
      for (const PictureDevice device : kPictureDevices) {
        const std::map<int, SeriesNameInk> places = seriesRowPlaces(graph, size, device, names);
        const std::map<int, SeriesNameInk> shown = seriesNameInks(graph, size, device);
        EXPECT_FALSE(shown.empty()) << "variant " << variant << " at " << size.width << " on "
                                    << nameOf(device);
        for (const auto& [series, name] : shown)
          for (const auto& [row, place] : places) {
            // One pixel of each ink's smoothed edge aside.
            const bool onIt = row != series && name.lines > 1 && name.left < place.right - 1 &&
                              name.right > place.left + 1 && name.firstBottom < place.bottom - 1 &&
                              name.bottom > place.top + 1;
            if (onIt)
              all += "\nvariant " + std::to_string(variant) + " at " + std::to_string(size.width) + " on " +
                     nameOf(device) + ": the name of series " + std::to_string(series) + ", on " +
                     std::to_string(name.lines) + " lines down to " + std::to_string(int(name.bottom)) +
                     ", reaches the row of series " + std::to_string(row) + ", named from " +
                     std::to_string(int(place.top));
          }
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The numbers of a value scale's labels that the SVG export shows, from left to right.
std::vector<double> scaleNumbers(const SvgDocument& svg, int object) {
  std::vector<std::pair<double, double>> placed;
  for (const SvgElement& text : svg.texts({.object = object})) {
    std::string digits = text.text;
    std::erase_if(digits, [](char c) { return c == ',' || c == '%'; });
    placed.emplace_back(matrixOf(text)[4], std::strtod(digits.c_str(), nullptr));
  }
  std::ranges::sort(placed);
  std::vector<double> numbers;
  for (const auto& [x, number] : placed) numbers.push_back(number);
  return numbers;
}

std::string numberList(const std::vector<double>& numbers) {
  std::string list;
  for (const double n : numbers) list += " " + std::to_string(n);
  return list;
}

// Where the numbers shown of a scale, in order, are not evenly stepped, the last step included: the numbers,
// else nothing.
std::string unevenSteps(const std::vector<double>& shown) {
  for (size_t i = 2; i < shown.size(); ++i)
    if (std::abs((shown[i] - shown[i - 1]) - (shown[1] - shown[0])) > 1e-9)
      return "uneven:" + numberList(shown);
  return "";
}

// Sets a graph-wide attribute of the chart's background object.
void setBackgroundAttr(GraphPtr graph, uint16_t code, const void* value) {
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<void*>(value));
}

// A host's XYZ surface of `rows` rows of `columns` points, the point of row r and column c `point(r, c)`
// as (z, x, y), over the ranges it set of x, z and y, low and high (none that `ranges` leaves empty), with
// the chart's title and the titles of x, z and y (none that `titles` leaves null). Not yet laid out.
using XyzSpan = std::array<double, 2>;
struct XyzTitles {
  const char *chart, *x = nullptr, *z = nullptr, *y = nullptr;
};
GraphPtr xyzSurfaceHost(int rows, int columns, const std::function<std::array<double, 3>(int, int)>& point,
                        const std::array<std::optional<XyzSpan>, 3>& ranges, const XyzTitles& titles) {
  const GraphPtr graph = graphOfSize(int16_t(rows), int16_t(3 * columns));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const std::array<double, 3> item = point(r, c);
      for (int v = 0; v < 3; ++v) SetGraphRowColData(graph, int16_t(r), int16_t(3 * c + v), item[size_t(v)]);
    }
  CreateRisers(graph, uint16_t(rows));
  SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_XYZ_SURFACE);
  const uint16_t triples = 2;
  setBackgroundAttr(graph, KX_ATTR_DATA_FORMAT, &triples);
  const uint16_t codes[3] = {KX_ATTR_X_RANGE, KX_ATTR_Z_RANGE, KX_ATTR_Y1_RANGE};
  for (size_t i = 0; i < 3; ++i)
    if (ranges[i]) {
      const RangeValue range{1, {0, 0, 0}, (*ranges[i])[0], (*ranges[i])[1]};
      setBackgroundAttr(graph, codes[i], &range);
    }
  SetGraphTitle(graph, titles.chart);
  if (titles.x) SetGraphSeriesTitle(graph, titles.x);
  if (titles.z) SetGraphGroupsTitle(graph, titles.z);
  if (titles.y) SetGraphY1AxisTitle(graph, titles.y);
  return graph;
}

// A field trial's wheat yield (t/ha) over uneven nitrogen doses of 0 to 280 kg/ha and a season's rain of 238
// to 604 mm, 8 seasons of 7 doses, as a host draws it: an XYZ surface over ranges it set, 0 to 280 and 200 to
// 650 mm, seen from preset view 1.
GraphPtr yieldSurface(Size size) {
  static constexpr double kRain[8] = {238, 292, 341, 377, 418, 463, 529, 604};
  static constexpr double kNitrogen[7] = {0, 40, 80, 120, 160, 220, 280};
  const auto point = [](int s, int d) {
    const double plateau = 3.2 + 6.4 * (1 - std::exp(-(kRain[s] - 180) / 190));
    return std::array{kRain[s], kNitrogen[d], 2.1 + (plateau - 2.1) * (1 - std::exp(-kNitrogen[d] / 70))};
  };
  const GraphPtr graph = xyzSurfaceHost(
      8, 7, point, {XyzSpan{0, 280}, XyzSpan{200, 650}, XyzSpan{0, 10}},
      {"Wheat yield by nitrogen and rain (t/ha)", "Nitrogen (kg/ha)", "Rain (mm)", "Yield (t/ha)"});
  const uint16_t off = 0, fromAbove = 1;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    setBackgroundAttr(graph, code, &off);
  setBackgroundAttr(graph, KX_ATTR_VIEW3D_PRESET, &fromAbove);
  gallery_set_page_size(graph, size.width, size.height);
  EXPECT_EQ(
      ZR_PlaceDefaultElements(graph, 0x807F7F | PDE_3D_CUBE, 0, uint16_t(size.width), uint16_t(size.height)),
      E00_OK);
  return graph;
}

// The ends of a 3D floor's two numeric scales as the host set their ranges, low and high; NAN where it set
// none.
struct FloorEnds {
  std::array<double, 2> x{NAN, NAN}, z{NAN, NAN};
};

FloorEnds floorEndsSet(GraphPtr graph) {
  const auto range = [&](uint16_t code) {
    RangeValue set{};
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, &set);
    return set.mode == 1 ? std::array{std::min(set.first, set.second), std::max(set.first, set.second)}
                         : std::array<double, 2>{NAN, NAN};
  };
  return {range(KX_ATTR_X_RANGE), range(KX_ATTR_Z_RANGE)};
}

// The ink of the number `value` of the floor scale `object` as the device draws it where the other floor
// scale and the axis titles of the walls are not shown, the graph laid out as it stands; nothing where it
// does not draw it. Each wall's text is shown again as it was.
std::optional<WallInk> inkShownAlone(GraphPtr graph, Size size, PictureDevice device, int object,
                                     double value) {
  const uint16_t hidden[] = {object == KX_OBJ_AXIS3D_X_LABEL ? uint16_t(KX_ATTR_AXIS3D_Z_LABELS_SHOWN)
                                                             : uint16_t(KX_ATTR_AXIS3D_X_LABELS_SHOWN),
                             KX_ATTR_AXIS3D_X_TITLE_SHOWN, KX_ATTR_AXIS3D_Z_TITLE_SHOWN,
                             KX_ATTR_AXIS3D_Y_LEFT_TITLE_SHOWN, KX_ATTR_AXIS3D_Y_RIGHT_TITLE_SHOWN};
  uint16_t was[std::size(hidden)] = {};
  const uint16_t off = 0;
  for (size_t i = 0; i < std::size(hidden); ++i) {
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, hidden[i], &was[i]);
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, hidden[i],
                 const_cast<uint16_t*>(&off));
  }
  std::optional<WallInk> alone;
  for (const WallInk& ink : wallInks(graph, size, device))
    if (ink.object == object && std::strtod(ink.text.c_str(), nullptr) == value) alone = ink;
  for (size_t i = 0; i < std::size(hidden); ++i)
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, hidden[i], &was[i]);
  return alone;
}

// The floor's numbers as a reader takes them, a scale a row: a floor label reads as a label of the other
// scale where it stands nearer to one of the other scale's labels than to any of its own (by their inks'
// middles), or no more than `doubt` lines of its font farther, unless it stands clearly on its own row's
// line and off the other's, by a line more: each row runs straight along its edge, and a number that
// continues one row's line reads as that row's, wherever the other row's end stands. A line is half as tall
// again as the digits' ink. Each row is read in order along the scale's edge, from its lowest number's
// end. Where a row holds a label of the other scale, or its numbers are not that scale's steps in order,
// the rows read so, else nothing. A label that its scale shows alone has no row of its own and reads with
// the other scale's where it stands within one of that scale's steps of it.
std::string floorScalesMisread(const std::vector<WallInk>& texts, double doubt = 0) {
  struct Label {
    int object;
    std::string text;
    double value, x, y, height;
  };
  constexpr int kFloor[2] = {KX_OBJ_AXIS3D_X_LABEL, KX_OBJ_AXIS3D_Z_LABEL};
  std::vector<Label> labels;
  for (const WallInk& ink : texts)
    if (std::ranges::count(kFloor, ink.object) > 0)
      labels.push_back({ink.object, ink.text, std::strtod(ink.text.c_str(), nullptr),
                        (ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2, ink.bottom - ink.top});
  const auto apart = [](const Label& a, const Label& b) { return std::hypot(a.x - b.x, a.y - b.y); };
  // The label of scale `object` nearest to `label`, `label` and `besides` aside; none where there is none.
  const auto nearest = [&](const Label& label, int object, const Label* besides = nullptr) {
    const Label* closest = nullptr;
    for (const Label& other : labels)
      if (&other != &label && &other != besides && other.object == object &&
          (!closest || apart(other, label) < apart(*closest, label)))
        closest = &other;
    return closest;
  };
  // How far `label` stands off the line of the row of scale `object` where it ends nearest to it: the line
  // through that scale's label nearest to it and the next one along; none where the row's one label and
  // `label` make the line, infinite where the scale shows no label.
  const auto offRow = [&](const Label& label, int object) {
    const Label* a = nearest(label, object);
    const Label* b = a ? nearest(*a, object, &label) : nullptr;
    if (a && !b && label.object == object) return 0.0;
    if (!b) return std::numeric_limits<double>::infinity();
    const double length = apart(*a, *b);
    return std::abs((b->x - a->x) * (label.y - a->y) - (b->y - a->y) * (label.x - a->x)) / length;
  };
  // The spacing of a scale's labels on the picture, from each to its nearest of its own.
  const auto spacing = [&](int object) {
    double most = 0;
    for (const Label& label : labels)
      if (const Label* other = label.object == object ? nearest(label, object) : nullptr)
        most = std::max(most, apart(label, *other));
    return most;
  };
  // Whether a reader takes `label` as a label of the other scale.
  const auto readAcross = [&](const Label& label) {
    const int other = label.object == kFloor[0] ? kFloor[1] : kFloor[0];
    const Label *own = nearest(label, label.object), *across = nearest(label, other);
    if (!across) return false;
    if (!own) return apart(label, *across) <= spacing(other);
    const double line = 1.5 * label.height;
    return apart(label, *across) < apart(label, *own) + doubt * line &&
           offRow(label, other) <= offRow(label, label.object) + 2 * line;
  };
  std::string misread;
  for (const int object : kFloor) {
    std::vector<const Label*> row;
    for (const Label& label : labels)
      if ((label.object == object) != readAcross(label)) row.push_back(&label);
    if (row.size() < 2) continue;
    // Along the edge: from the scale's own lowest number towards its highest.
    const auto own = [&](bool high) {
      const Label* end = nullptr;
      for (const Label* label : row)
        if (label->object == object &&
            (!end || (high ? label->value > end->value : label->value < end->value)))
          end = label;
      return end;
    };
    const Label *low = own(false), *high = own(true);
    if (!low || low == high) continue;
    const double dx = high->x - low->x, dy = high->y - low->y;
    std::ranges::sort(
        row, {}, [&](const Label* label) { return (label->x - low->x) * dx + (label->y - low->y) * dy; });
    bool wrong = false;
    for (size_t i = 0; i < row.size(); ++i) {
      wrong |= row[i]->object != object;
      if (i >= 2)
        wrong |= std::abs((row[i]->value - row[i - 1]->value) - (row[1]->value - row[0]->value)) > 1e-9;
    }
    wrong |= row[1]->value <= row[0]->value;
    if (!wrong) continue;
    misread += "\n    " + std::to_string(object) + " reads \"";
    for (size_t i = 0; i < row.size(); ++i)
      misread += (i ? " " : "") + row[i]->text + (row[i]->object != object ? "*" : "");
    misread += "\"";
  }
  return misread;
}

// The ends of the host's ranges that a numeric floor scale's labels, as the device shows them in `texts`,
// reach by their step and yet leave out where the place the end takes is free: a floor that ends short of
// its range hides where its data ends. The end's place is where the device draws it with the other floor
// scale and the axis titles not shown (inkShownAlone); another text whose ink stands within two lines and a
// half of it there, as the other floor scale's end at the front corner or an axis title, whose box reaches
// beyond its ink, takes it; so does the other floor scale's row where a number there would read as one of
// its labels (floorScalesMisread), as the northing's end at the front corner read in the easting's row. An
// end that does not show so has no place: at the front corner, which only the floor's scales meet, that is
// a fault; at the foot of a value scale, whose lowest label it gives way to, not. Judged where the scale
// shows two labels at least, from which its step reads.
std::string floorEndsLeftOut(GraphPtr graph, Size size, PictureDevice device,
                             const std::vector<WallInk>& texts, const FloorEnds& ends) {
  std::string faults;
  for (const auto& [object, range] :
       {std::pair{KX_OBJ_AXIS3D_X_LABEL, ends.x}, std::pair{KX_OBJ_AXIS3D_Z_LABEL, ends.z}}) {
    std::vector<std::pair<double, std::string>> shown;
    for (const WallInk& ink : texts)
      if (ink.object == object) shown.emplace_back(std::strtod(ink.text.c_str(), nullptr), ink.text);
    if (shown.size() < 2) continue;
    std::ranges::sort(shown);
    const double step = shown[1].first - shown[0].first;
    for (const double end : range) {
      const double steps = (end - shown[0].first) / step;
      if (!std::isfinite(end) || std::abs(steps - std::round(steps)) > 1e-6) continue;
      if (std::ranges::any_of(shown,
                              [&](const auto& label) { return std::abs(label.first - end) < step / 2; }))
        continue;
      const bool low = end < shown[0].first;
      const std::optional<WallInk> alone = inkShownAlone(graph, size, device, object, end);
      const std::string text = std::to_string(end);
      const auto near = [&](const WallInk& other) {
        if (other.object == object) return false;
        const double half = 2.5 * (alone->bottom - alone->top);
        return other.left < alone->right + half && other.right > alone->left - half &&
               other.top < alone->bottom + half && other.bottom > alone->top - half;
      };
      // A number there that would read as the other scale's, or as well as its own, has no place there.
      std::vector<WallInk> withEnd = texts;
      if (alone) withEnd.push_back(*alone);
      if (!alone && !low)
        faults +=
            "\n    " + std::to_string(object) + " leaves out " + text + ", which it does not show alone";
      else if (alone && !std::ranges::any_of(texts, near) && floorScalesMisread(withEnd, 0.5).empty())
        faults += "\n    " + std::to_string(object) + " leaves out " + text + " where its place is free";
    }
  }
  return faults;
}

// What a 3D floor with two numeric scales shows wrongly on the three devices, as the graph stands: labels
// that one device shows and another does not, two floor labels whose inks touch (a pixel apart or less), a
// scale stepped unevenly, and an end of the host's ranges that the step reaches left out where its place is
// free (floorEndsLeftOut). `cornerShown` receives the objects of the scales whose
// numbers the SVG shows at the front corner, the series scale's first.
std::string floorScaleFaults(GraphPtr graph, Size size, const FloorEnds& ends, std::string& cornerShown) {
  std::string faults;
  std::optional<std::set<std::pair<int, std::string>>> onSvg;
  cornerShown.clear();
  for (const PictureDevice device : {PictureDevice::svg, PictureDevice::bitmap, PictureDevice::cairo}) {
    const std::string on = "\n  " + std::to_string(size.width) + " on " + nameOf(device) + ": ";
    const std::vector<WallInk> texts = textInks(graph, size, device);
    std::vector<WallInk> floor;
    for (const WallInk& ink : texts)
      if (ink.object == KX_OBJ_AXIS3D_X_LABEL || ink.object == KX_OBJ_AXIS3D_Z_LABEL) floor.push_back(ink);
    std::set<std::pair<int, std::string>> shown;
    for (const WallInk& ink : floor) shown.emplace(ink.object, ink.text);
    if (!onSvg) onSvg = shown;
    if (shown != *onSvg) faults += on + "other floor labels than the SVG's";
    for (const auto& [object, corner] :
         {std::pair{KX_OBJ_AXIS3D_X_LABEL, ends.x[1]}, {KX_OBJ_AXIS3D_Z_LABEL, ends.z[1]}}) {
      const std::vector<double> values = scaleValues(floor, object);
      if (!unevenSteps(values).empty()) faults += on + std::to_string(object) + " " + unevenSteps(values);
      if (device == PictureDevice::svg && std::ranges::count(values, corner) > 0)
        cornerShown += (cornerShown.empty() ? "" : " ") + std::to_string(object);
    }
    for (size_t i = 0; i < floor.size(); ++i)
      for (size_t j = i + 1; j < floor.size(); ++j) {
        const WallInk &a = floor[i], &b = floor[j];
        const double apart = std::max(std::max(a.left, b.left) - std::min(a.right, b.right),
                                      std::max(a.top, b.top) - std::min(a.bottom, b.bottom));
        if (apart <= 1) faults += on + "\"" + a.text + "\" touches \"" + b.text + "\"";
      }
    if (const std::string leftOut = floorEndsLeftOut(graph, size, device, texts, ends); !leftOut.empty())
      faults += on + "an end left out:" + leftOut;
  }
  return faults;
}

// Lays a true 3D chart out on a page of the picture's size, seen from preset view `preset` (0: the default
// view, which the layout sets).
void layOutInView(GraphPtr graph, uint16_t preset, Size size) {
  uint32_t flags = 0x807F7F | PDE_3D_CUBE;
  if (preset != 0)
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_VIEW3D_PRESET, &preset);
  else
    flags |= PDE_3D_VIEW;
  gallery_set_page_size(graph, size.width, size.height);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
}

// A host's sound levels over a building site, in dB(A), measured on a grid of 15 rows north by 20 points
// east, as an XYZ surface over the ranges it set: 0 to 400 m east, 0 to 500 m north and levels of 40 to 90,
// seen from preset view `preset` (0: the default view) and laid out on a page of the picture's size.
GraphPtr siteNoiseSurface(uint16_t preset, Size size) {
  constexpr int kRows = 15, kColumns = 20;
  const auto point = [](int r, int c) {
    const double north = 500.0 * r / (kRows - 1), east = 400.0 * c / (kColumns - 1);
    // a generator to the north-west and a pump to the south-east
    const double a = std::hypot(north - 320, east - 120), b = std::hypot(north - 90, east - 330);
    return std::array{north, east, 48 + 34 * std::exp(-a / 270) + 22 * std::exp(-b / 180)};
  };
  const GraphPtr graph =
      xyzSurfaceHost(kRows, kColumns, point, {XyzSpan{0, 400}, XyzSpan{0, 500}, XyzSpan{40, 90}},
                     {"Site noise (dB(A))", "East (m)", "North (m)", "Level (dB(A))"});
  const uint16_t off = 0;
  setBackgroundAttr(graph, KX_ATTR_LEGEND_FLAGS, &off);
  layOutInView(graph, preset, size);
  return graph;
}

// A 3D floor's numeric scales show the ends of the ranges that the host set where their steps reach them. A
// host's site noise surface over 0 to 400 m east and 0 to 500 m north read "0 100 200 300" and "0 100 200 300
// 400" at 800 by 600 on every device, so that the floor seemed to end short of the site, since the two ends
// meet at the floor's front corner and neither scale labelled it there; the wheat yield surface, seen from
// preset view 1, left rain's "650" out at every size. One scale now labels the corner where its step reaches
// it, and the other's end there gives way only where the two would cover or crowd one another. Each host in
// every view at four sizes on every device: every end that the shown step reaches shows, or another text
// takes its place (floorEndsLeftOut), the same labels on every device, none touching another, each scale
// evenly stepped.
TEST_F(TextOverlap, ThreeDFloorScalesShowTheEndsOfTheirRanges) {
#if defined(__SANITIZE_ADDRESS__)
  // Under the address sanitiser, which draws some ten times slower, the default view and presets 1 and 11.
  const std::vector<uint16_t> views = {0, 1, 11};
#else
  std::vector<uint16_t> views;
  for (uint16_t view = 0; view <= 16; ++view) views.push_back(view);
#endif
  std::string all;
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    for (const uint16_t view : views) {
      const GraphPtr graph = siteNoiseSurface(view, size);
      std::string shown;
      const std::string faults = floorScaleFaults(graph, size, floorEndsSet(graph), shown);
      if (!faults.empty()) all += "\nsite noise, view " + std::to_string(view) + faults;
      FreeGraphPtr(graph);
    }
    const GraphPtr graph = yieldSurface(size);
    std::string shown;
    const std::string faults = floorScaleFaults(graph, size, floorEndsSet(graph), shown);
    if (!faults.empty()) all += "\nwheat yield" + faults;
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// A host's XYZ surface of 6 rows over z and 9 columns over x, with the floor's ranges set from 0 to `xMost`
// and 0 to `zMost`, or automatic where `set` is false, seen from preset view `preset` (0: the default view)
// and laid out on a page of the picture's size.
GraphPtr floorRangesSurface(double xMost, double zMost, bool set, uint16_t preset, Size size) {
  const auto point = [&](int r, int c) {
    return std::array{zMost * r / 5, xMost * c / 8, (r + 1) * (c % 3) * 0.5};
  };
  using Range = std::optional<XyzSpan>;
  const GraphPtr graph = xyzSurfaceHost(6, 9, point,
                                        {set ? Range{XyzSpan{0, xMost}} : std::nullopt,
                                         set ? Range{XyzSpan{0, zMost}} : std::nullopt, std::nullopt},
                                        {"Floor"});
  layOutInView(graph, preset, size);
  return graph;
}

// Both numeric scales of a 3D floor end at its front corner, and each left its end unlabelled there: a host
// that set an XYZ surface's floor from 0 to 400 and 0 to 500 read "0 100 200 300" and "0 100 200 300 400" at
// 800 by 600, the "400" of the first left out at the end of its own row, clear of every label, and one from 0
// to 1 and 0 to 3 seen from preset view 1 read "0 0.2 0.4 0.6 0.8" and "0 1 2". One scale labels the corner
// where its step reaches its end there: the one with which the floor's labels read more clearly as their own
// where both steps reach it, as the chord's "1" from preset view 1, and the span's "3" from preset view 11,
// where the chord's "1" is off its step of 0.4. The rows were judged by eye on the pictures; every view and
// size asks the same labels on every device, no two touching, evenly stepped, each end shown that the step
// reaches or its corner labelled by the other scale.
TEST_F(TextOverlap, ThreeDFloorScalesLabelTheirFrontCornerByOneScale) {
  struct Case {
    double xMost, zMost;
    bool set;
    uint16_t preset;
    Size size;
    std::string corner;  // the objects of the scales that label the corner, or nothing for neither
  };
  const std::string x = std::to_string(KX_OBJ_AXIS3D_X_LABEL), z = std::to_string(KX_OBJ_AXIS3D_Z_LABEL);
  const Case cases[] = {{400, 500, true, 0, {800, 600}, x},
                        {400, 500, false, 0, {800, 600}, x},
                        {1, 3, true, 1, {800, 600}, x},
                        {1, 3, true, 11, {800, 600}, z}};
  for (const Case& c : cases) {
    const GraphPtr graph = floorRangesSurface(c.xMost, c.zMost, c.set, c.preset, c.size);
    std::string shown;
    const std::string faults = floorScaleFaults(graph, c.size, {{0, c.xMost}, {0, c.zMost}}, shown);
    const std::string at = std::to_string(c.xMost) + " by " + std::to_string(c.zMost) +
                           (c.set ? " set" : " automatic") + ", view " + std::to_string(c.preset) + " at " +
                           std::to_string(c.size.width);
    EXPECT_EQ(faults, "") << at;
    EXPECT_EQ(shown, c.corner) << at << ": the scale that labels the corner";
    FreeGraphPtr(graph);
  }
  // Every view and size of those ranges.
#if defined(__SANITIZE_ADDRESS__)
  // Under the address sanitiser, which draws some ten times slower, the default view and presets 1 and 11.
  const std::vector<uint16_t> views = {0, 1, 11};
#else
  std::vector<uint16_t> views;
  for (uint16_t view = 0; view <= 16; ++view) views.push_back(view);
#endif
  std::string all;
  for (const auto& [xMost, zMost] : {std::pair{400.0, 500.0}, {1.0, 3.0}})
    for (const bool set : {true, false})
      for (const uint16_t preset : views)
        for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
          const GraphPtr graph = floorRangesSurface(xMost, zMost, set, preset, size);
          std::string shown;
          const std::string faults = floorScaleFaults(graph, size, {{0, xMost}, {0, zMost}}, shown);
          if (!faults.empty())
            all += "\n" + std::to_string(xMost) + " by " + std::to_string(zMost) + (set ? " set" : "") +
                   ", view " + std::to_string(preset) + faults;
          FreeGraphPtr(graph);
        }
  EXPECT_EQ(all, "");
}

// The guide's and the gallery's charts with two numeric floor scales.
const std::vector<Row>& xyzFloorPrograms() {
  static const std::vector<Row> programs = {
      {.name = "guide caldera", .guide = guide_main_caldera, .pictureSizedPage = true},
      {.name = "guide engine_map", .guide = guide_main_engine_map, .pictureSizedPage = true},
      {.name = "guide gravel_pit", .guide = guide_main_gravel_pit, .pictureSizedPage = true},
      {.name = "guide lake_ice", .guide = guide_main_lake_ice, .pictureSizedPage = true},
      {.name = "guide lake_profile", .guide = guide_main_lake_profile, .pictureSizedPage = true},
      {.name = "guide plate_flatness", .guide = guide_main_plate_flatness, .pictureSizedPage = true},
      {.name = "guide slab_settlement", .guide = guide_main_slab_settlement, .pictureSizedPage = true},
      {.name = "guide terrain", .guide = guide_main_terrain, .pictureSizedPage = true},
      {.name = "guide vineyard_moisture", .guide = guide_main_vineyard_moisture, .pictureSizedPage = true},
      {.name = "guide wing_pressure", .guide = guide_main_wing_pressure, .pictureSizedPage = true},
      {.name = "guide yield_surface", .guide = guide_main_yield_surface, .pictureSizedPage = true},
      {.name = "guide quake_swarm", .guide = guide_main_quake_swarm, .pictureSizedPage = true},
      {.name = "gallery 3d_scatter", .gallery = gallery_main_3d_scatter}};
  return programs;
}

// The guide's and the gallery's charts with two numeric floor scales, as each program draws them and from
// every preset view, at 320, 480, 800 and 1600 wide on a page of the picture's size: the same floor labels on
// every device, none touching another, evenly stepped, and each end of the ranges that the program set shown
// where the step reaches it, or its corner labelled by the scale that meets it there.
TEST_F(TextOverlap, ThreeDFloorScalesOfEveryXyzChartReadAlikeInEveryView) {
  const std::vector<Row>& programs = xyzFloorPrograms();
#if defined(__SANITIZE_ADDRESS__)
  // Under the address sanitiser, which draws some ten times slower, the default view and preset 11.
  const std::vector<uint16_t> views = {0, 11};
#else
  std::vector<uint16_t> views;
  for (uint16_t view = 0; view <= 16; ++view) views.push_back(view);
#endif
  std::string all;
  for (const Row& program : programs)
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}})
      withProgramChart(program, size, [&](GraphPtr graph) {
        for (const uint16_t view : views) {
          if (view != 0) {
            SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_VIEW3D_PRESET,
                         const_cast<uint16_t*>(&view));
            EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F | PDE_3D_CUBE, 0, uint16_t(size.width),
                                              uint16_t(size.height)),
                      E00_OK);
          }
          std::string shown;
          const std::string faults = floorScaleFaults(graph, size, floorEndsSet(graph), shown);
          if (!faults.empty()) all += "\n" + program.name + ", view " + std::to_string(view) + faults;
        }
      });
  EXPECT_EQ(all, "");
}

// Those charts, and three more of the guide's XYZ surfaces.
const std::vector<Row>& xyzFloorProgramsAndSurfaces() {
  static const std::vector<Row> programs = [] {
    std::vector<Row> all = xyzFloorPrograms();
    all.push_back({.name = "guide heat_sink", .guide = guide_main_heat_sink, .pictureSizedPage = true});
    all.push_back(
        {.name = "guide mortgage_payment", .guide = guide_main_mortgage_payment, .pictureSizedPage = true});
    all.push_back({.name = "guide snow_depth", .guide = guide_main_snow_depth, .pictureSizedPage = true});
    return all;
  }();
  return programs;
}

// What `check` finds in each drawing of the guide's and the gallery's charts with two numeric floor scales
// (xyzFloorProgramsAndSurfaces), each program as it draws itself at 320, 480, 800 and 1600 wide on a page of
// the picture's size, on every device, given the texts that the device draws: each finding under the
// drawing it was found in.
std::string floorDrawingFaults(
    const std::function<std::string(GraphPtr graph, const std::vector<WallInk>& texts)>& check) {
  std::string all;
  for (const Row& program : xyzFloorProgramsAndSurfaces())
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}})
      withProgramChart(program, size, [&](GraphPtr graph) {
        for (const PictureDevice device : kPictureDevices)
          if (const std::string faults = check(graph, textInks(graph, size, device)); !faults.empty())
            all +=
                "\n" + program.name + " at " + std::to_string(size.width) + " on " + nameOf(device) + faults;
      });
  return all;
}

// A floor number of one scale that stands nearer to the other scale's row than to its own reads as that
// scale's: the guide's slab settlement at 800 by 600 read "5 15 25 35 45 40" along its easting, the
// northing's end "40" one easting step below "45", and at 320 by 240 "5 35 40"; the lake ice's easting read
// "0 100 200 300 400 400", the northing's "400" at the front corner. The floor's front corner, where both
// scales end, is labelled by a scale only where its number there reads as its own. Every floor row read on
// every device, each program as it draws itself, at 320, 480, 800 and 1600 wide on pages of those sizes.
TEST_F(TextOverlap, ThreeDFloorScalesReadInOrderAsTheirOwn) {
  // A floor label reads as its own scale's only where it stands clearly nearer to its own than to the other
  // scale's: the snow piste's "280" at the front corner, at 320 by 240 as near the across scale's "250" (56
  // pixels) as its own "160" (55), read as either. The layout asks a quarter of a line; a fifth here, for the
  // inks the devices draw.
  constexpr double kClearly = 0.2;  // lines
  EXPECT_EQ(floorDrawingFaults([](GraphPtr, const std::vector<WallInk>& texts) {
              return floorScalesMisread(texts, kClearly);
            }),
            "");
}

// The floor titles, each of which a reader takes for the scale whose labels stand nearest to its ink's
// middle: every title that stands nearer to the other floor scale's labels than to its own, with how far it
// stands from each, in pixels; nothing where each stands by its own. A title is judged where both floor
// scales show a label. The guide's quake swarm at 320 by 240 had its "Northing (km)" under the easting's
// only label, "4", and "Easting (km)" under the northing's "2".
std::string floorTitlesAstray(GraphPtr graph, const std::vector<WallInk>& texts) {
  constexpr int kScales[2] = {KX_OBJ_AXIS3D_X_LABEL, KX_OBJ_AXIS3D_Z_LABEL};
  // The series title names the X scale and the groups title the Z scale; a 3D scatter chart draws the
  // series title as its Z title and the groups title as its X title.
  const bool scatter = IsScatterGraph(graph) != 0;
  const int kTitles[2] = {scatter ? KX_OBJ_AXIS3D_Z_TITLE : KX_OBJ_AXIS3D_X_TITLE,
                          scatter ? KX_OBJ_AXIS3D_X_TITLE : KX_OBJ_AXIS3D_Z_TITLE};
  // How near the labels of scale `object` come to the point (x, y); infinite where it shows none.
  const auto nearestLabel = [&](int object, double x, double y) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const WallInk& ink : texts)
      if (ink.object == object)
        nearest =
            std::min(nearest, std::hypot((ink.left + ink.right) / 2 - x, (ink.top + ink.bottom) / 2 - y));
    return nearest;
  };
  std::string astray;
  for (int k = 0; k < 2; ++k) {
    // A title broken over lines may come as a text a line: its ink is theirs together.
    std::optional<WallInk> title;
    for (const WallInk& ink : texts)
      if (ink.object == kTitles[k]) {
        if (!title) {
          title = ink;
          continue;
        }
        title->text += " " + ink.text;
        title->left = std::min(title->left, ink.left), title->top = std::min(title->top, ink.top);
        title->right = std::max(title->right, ink.right), title->bottom = std::max(title->bottom, ink.bottom);
      }
    if (!title) continue;
    const double x = (title->left + title->right) / 2, y = (title->top + title->bottom) / 2;
    const double own = nearestLabel(kScales[k], x, y), other = nearestLabel(kScales[1 - k], x, y);
    if (std::isfinite(own) && std::isfinite(other) && other < own)
      astray += "\n    \"" + title->text + "\" stands " + std::to_string(int(std::lround(own))) +
                " px from its scale's labels and " + std::to_string(int(std::lround(other))) +
                " from the other's";
  }
  return astray;
}

// Each floor title of the guide's and the gallery's charts with two numeric floor scales stands by its own
// scale's labels, as each program draws itself, at 320, 480, 800 and 1600 wide on pages of those sizes, on
// every device: the layout places each title from the boxes its scale's labels take, and a box kept for a
// number at the front corner that the other scale's number there covers took the room under both rows, as
// the quake swarm's at 320 by 240, whose titles then swapped places.
TEST_F(TextOverlap, ThreeDFloorTitlesStandByTheirOwnScales) {
  EXPECT_EQ(floorDrawingFaults(floorTitlesAstray), "");
}

// The guide's survey of a gravel pit, an XYZ surface over east and north ranges that both start at 0, laid
// out on a page of the picture's size: where its floor's first label stands clear of the value scale's
// lowest, more than half its digits' height below "135", the floor shows it, so that a reader sees where its
// range starts. At 800 by 600 both floor scales left out their "0", which stood seven pixels under "135", for
// it came within half a line of the font; at 1600 by 1200 they showed it. Labels of two scales still stand
// half their digits' height apart, the floor's scales evenly stepped, and every device shows the same labels.
TEST_F(TextOverlap, ThreeDFloorScalesShowTheirFirstLabelWhereItStandsClearOfTheValueScale) {
  static std::string faults;
  faults.clear();
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  // The lake's months run from 1, off their step of 2: the labels shown step evenly all the same.
  static bool asksZero = false;
  struct Program {
    int (*run)();
    bool asksZero;  // its floor scales start at 0, which shows from 800 wide
    std::vector<int> widths;
  };
  const Program programs[] = {{guide_main_gravel_pit, true, {320, 640, 800, 1600}},
                              {guide_main_lake_profile, false, {320, 480, 640, 800, 1600}}};
  for (const Program& program : programs)
    for (const int width : program.widths) {
      drawingSize = Size{width, width * 3 / 4};
      asksZero = program.asksZero;
      guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
        const Size at = drawingSize;
        // hundredths of a millimetre, 96 pixels an inch, rounded as the program sets its own pages
        const int pageWidth = (at.width * 2540 + 48) / 96, pageHeight = (at.height * 2540 + 48) / 96;
        SetGraphDocSize(graph, pageWidth, pageHeight);
        EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(at.width), uint16_t(at.height)), E00_OK);
        std::set<std::pair<int, std::string>> onBitmap;
        for (const PictureDevice device : kPictureDevices) {
          const std::string on = "\n" + std::to_string(at.width) + " on " + nameOf(device) + ": ";
          const std::vector<WallInk> inks = wallInks(graph, at, device);
          std::set<std::pair<int, std::string>> shown;
          for (const WallInk& ink : inks) shown.emplace(ink.object, ink.text);
          if (device == PictureDevice::bitmap)
            onBitmap = shown;
          else if (shown != onBitmap)
            faults += on + "other labels than the bitmap's";
          for (const int object : {KX_OBJ_AXIS3D_X_LABEL, KX_OBJ_AXIS3D_Z_LABEL}) {
            const std::vector<double> values = scaleValues(inks, object);
            if (!unevenSteps(values).empty())
              faults += on + "floor scale " + std::to_string(object) + " " + unevenSteps(values);
            if (asksZero && at.width >= 800 && (values.empty() || values.front() != 0))
              faults += on + "floor scale " + std::to_string(object) + " leaves out its \"0\"";
          }
          for (size_t i = 0; i < inks.size(); ++i)
            for (size_t j = i + 1; j < inks.size(); ++j) {
              const WallInk &a = inks[i], &b = inks[j];
              if (a.object == b.object) continue;
              const double room = std::min(a.bottom - a.top, b.bottom - b.top) / 2;
              if (std::max(a.left, b.left) - std::min(a.right, b.right) < room &&
                  std::max(a.top, b.top) - std::min(a.bottom, b.bottom) < room)
                faults += on + "\"" + a.text + "\" and \"" + b.text + "\" of two scales stand together";
            }
        }
        return 0;
      };
      EXPECT_EQ(program.run(), 0);
    }
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(faults, "");
}

// Where two numbers of different 3D scales share a column, the lower standing less than half a line (of the
// larger font, as the SVG writes it) under the upper, a pixel's rounding allowed: the pairs, on each device.
std::string numbersCrowdedInAColumn(GraphPtr graph, Size size) {
  std::map<std::pair<int, std::string>, double> ems;
  for (const SvgElement& text : svgOf(graph, size).texts())
    ems[{text.object, text.text}] = std::max(ems[{text.object, text.text}], text.number("font-size"));
  const auto isNumber = [](const std::string& text) {
    const size_t digit = text.starts_with('-') ? 1 : 0;
    return text.size() > digit && std::isdigit(static_cast<unsigned char>(text[digit])) &&
           text.find(' ') == std::string::npos;
  };
  std::string faults;
  for (const PictureDevice device : kPictureDevices) {
    const std::vector<WallInk> inks = wallInks(graph, size, device);
    for (const WallInk& a : inks)
      for (const WallInk& b : inks) {
        if (a.object == b.object || a.top > b.top || !isNumber(a.text) || !isNumber(b.text)) continue;
        const double common = std::min(a.right, b.right) - std::max(a.left, b.left);
        if (common * 4 <= std::min(a.right - a.left, b.right - b.left)) continue;  // off each other's column
        const double halfLine = std::max(ems[{a.object, a.text}], ems[{b.object, b.text}]) / 2;
        if (b.top - a.bottom < halfLine - 0.5)
          faults += "\n" + std::to_string(size.width) + " on " + nameOf(device) + ": \"" + b.text +
                    "\" stands " + std::to_string(b.top - a.bottom) + " px under \"" + a.text +
                    "\", half a line being " + std::to_string(halfLine);
      }
  }
  return faults;
}

// A number of a 3D floor that stands in the value scale's column, under its lowest, keeps more room from it
// than one that stands off its column: within half a line it would read on down the column. The catalogue's
// 3D scatter charts with values of a billion showed the floor's "0.0E+00" 5.6 pixels under the value scale's
// "0M", in its column, at 520 by 390 ("100M" under "0M" at 360 by 270), and the guide's caldera at 640 by 480
// a floor "0" under the value scale's "0", when the floor's first numbers were let stand within half their
// digits' height of the value scale's wherever they stood; such a pair stands half a line apart at least, on
// every device.
TEST_F(TextOverlap, ThreeDNumbersInTheColumnOfAnotherScaleKeepHalfALineFromIt) {
  std::string faults;
  for (const int16_t variant : {KX_VARIANT_3D_XYZ_SCATTER, KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS})
    for (const Data data : {Data::own, Data::longNames, Data::largeValues})
      for (const Size size :
           {Size{320, 240}, Size{360, 270}, Size{480, 360}, Size{520, 390}, Size{800, 600}}) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        const std::string crowded = numbersCrowdedInAColumn(graph, size);
        if (!crowded.empty())
          faults += "\n" + std::to_string(variant) + kDataNames[int(data)] + ":" + crowded;
        FreeGraphPtr(graph);
      }
  const auto inColumns = [](GraphPtr graph) { return numbersCrowdedInAColumn(graph, drawingSize); };
  struct Guide {
    const char* name;
    int (*run)();
  };
  for (const Guide& guide :
       {Guide{"caldera", guide_main_caldera}, Guide{"high_cities", guide_main_high_cities}})
    if (const std::string crowded =
            guideChartFaults(guide.run, {{480, 360}, {640, 480}, {800, 600}}, true, inColumns);
        !crowded.empty())
      faults += std::string("\nguide ") + guide.name + ":" + crowded;
  EXPECT_EQ(faults, "");
}

// A survey of a hill's heights on a grid of 25 by 25 points 40 metres apart, as a host charts it as a 3D
// contour, its rows named "0 m N" to "960 m N" and its columns "0 m E" to "960 m E", its fonts at their own
// sizes, laid out on a page of the picture's size.
GraphPtr hillContour(Size size) {
  const GraphPtr graph = graphOfSize(25, 25);
  for (int r = 0; r < 25; ++r) {
    SetGraphSeriesLabel(graph, int16_t(r), (std::to_string(r * 40) + " m N").c_str());
    SetGraphGroupsLabel(graph, int16_t(r), (std::to_string(r * 40) + " m E").c_str());
    for (int c = 0; c < 25; ++c) {
      // two summits on a slope that rises to the east
      const double dx = (c - 8) / 6.0, dy = (r - 14) / 7.0, ex = (c - 18) / 4.0, ey = (r - 6) / 5.0;
      SetGraphRowColData(
          graph, int16_t(r), int16_t(c),
          120 + 310 * std::exp(-(dx * dx + dy * dy)) + 180 * std::exp(-(ex * ex + ey * ey)) + 4 * c);
    }
  }
  CreateRisers(graph, 25);
  SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_CONTOUR);
  SetGraphTitle(graph, "Survey of Carn Dearg, height above sea level (m)");
  const uint16_t off = 0;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<uint16_t*>(&off));
  const int16_t divisions[2] = {1, 9};
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AXIS3D_Y_DIVISIONS,
               const_cast<int16_t*>(divisions));
  gallery_set_page_size(graph, size.width, size.height);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F | PDE_3D_CUBE | PDE_3D_VIEW, 0, uint16_t(size.width),
                                    uint16_t(size.height)),
            E00_OK);
  return graph;
}

// A 3D wall's names and another wall's numbers keep a space of their font apart (the faces' space, 0.278 of
// the font's height as the SVG writes it, a pixel's rounding allowed) where they share a column or a line:
// the hill's value scale at 320 by 240 stood its "0" a pixel over the row name "0 m N" on the bitmap and the
// SVG and two on cairo, and its other "0" a pixel over "960 m E", so that each read as one label with it.
// Each device shows the same labels, and each wall some.
TEST_F(TextOverlap, ThreeDNamesAndNumbersOfTwoWallsKeepASpaceApart) {
  const auto isNumber = [](const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.-") == std::string::npos;
  };
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = hillContour(size);
    const std::string at = "at " + std::to_string(size.width);
    EXPECT_EQ(faultLines(faultsAsLaidOut(graph, size)), "") << at;
    double em = 0;
    for (const SvgElement& text : svgOf(graph, size).texts())
      if (std::ranges::count(kWallLabelObjects, text.object) > 0) em = std::max(em, text.number("font-size"));
    std::set<std::pair<int, std::string>> onSvg;
    for (const PictureDevice device : {PictureDevice::svg, PictureDevice::bitmap, PictureDevice::cairo}) {
      const std::string on = at + " on " + nameOf(device);
      const std::vector<WallInk> inks = wallInks(graph, size, device);
      std::set<std::pair<int, std::string>> shown;
      for (const WallInk& ink : inks) shown.emplace(ink.object, ink.text);
      if (device == PictureDevice::svg) onSvg = shown;
      EXPECT_EQ(shown, onSvg) << on;
      for (const int object : kWallLabelObjects)
        EXPECT_GE(std::ranges::count(inks, object, &WallInk::object), 2) << on << ", object " << object;
      // Each value scale steps evenly from a multiple of its step, as it would with the labels given way.
      for (const int object : {KX_OBJ_AXIS3D_Y_LEFT_LABEL, KX_OBJ_AXIS3D_Y_RIGHT_LABEL}) {
        const std::vector<double> values = scaleValues(inks, object);
        if (values.size() < 2) continue;
        EXPECT_EQ(unevenSteps(values), "") << on << ", object " << object;
        EXPECT_NEAR(std::remainder(values[0], values[1] - values[0]), 0, 1e-9)
            << on << ", object " << object << ":" << numberList(values);
      }
      for (const WallInk& a : inks)
        for (const WallInk& b : inks) {
          if (a.object == b.object || isNumber(a.text) || !isNumber(b.text)) continue;  // a name, b a number
          const double across = std::max(a.left, b.left) - std::min(a.right, b.right),
                       up = std::max(a.top, b.top) - std::min(a.bottom, b.bottom);
          const double space = 0.278 * em - 1;
          if (across < space && up < space)
            ADD_FAILURE() << on << ": \"" << b.text << "\" stands " << std::max(across, up) << " px off \""
                          << a.text << "\"";
        }
    }
    FreeGraphPtr(graph);
  }
}

// Neighbouring labels of one scale that stand side by side keep a space of their font clear between them,
// two where they hold spaces of their own, and a label that cannot gives way as its axis lets it: a value
// scale of 10 to 18 by 1 across a horizontal bar chart read "1012141618" with a pixel between its numbers, a
// percent scale "20%40%60%", quarters under the frame "Q1 2026 Q2 2026". The labels of a value scale that
// give way leave the others evenly stepped, from one end of the scale to the other.
TEST_F(TextOverlap, NeighbouringScaleLabelsKeepASpaceApart) {
  const std::vector<std::string> regions = {"North", "East", "South", "West"};
  const std::vector<std::string> longRegions = {"Northern highlands and islands",
                                                "Eastern coast and its ports",
                                                "Southern plains and the delta", "Western mountain valleys"};
  std::vector<std::string> quarters;
  for (const int year : {2026, 2027})
    for (int q = 1; q <= 4; ++q) quarters.push_back("Q" + std::to_string(q) + " " + std::to_string(year));
  std::vector<std::vector<double>> temperatures(3), shares(4), revenue(3);
  for (size_t g = 0; g < regions.size(); ++g) {
    for (size_t s = 0; s < 3; ++s) temperatures[s].push_back(10.4 + 1.9 * double(g) + 0.6 * double(s));
    for (size_t s = 0; s < 4; ++s) shares[s].push_back(10.0 + 7.0 * double((g + s) % 4));
  }
  for (size_t s = 0; s < 3; ++s)
    for (size_t q = 0; q < quarters.size(); ++q)
      revenue[s].push_back(40.0 + 3.5 * double(q) - 4.0 * double(s));
  const std::vector<std::string> fourQuarters(quarters.begin(), quarters.begin() + 4);
  std::vector<std::vector<double>> regionRevenue(3);
  for (size_t s = 0; s < 3; ++s)
    for (size_t q = 0; q < 4; ++q) regionRevenue[s].push_back(revenue[s][q]);
  std::vector<std::string> weeks;
  std::vector<std::vector<double>> visits(1);
  for (int w = 1; w <= 50; ++w) {
    weeks.push_back("W" + std::to_string(w));
    visits[0].push_back(1200 + 35.0 * (w % 9));
  }
  // A small bar chart of each series' own, side by side.
  const auto multiBar = [](GraphPtr graph) {
    ASSERT_NE(SetGraphPresetType(graph, 5, 23), 0);
    uint16_t valuesPerItem = 0;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_FORMAT,
                 &valuesPerItem);
  };
  struct Case {
    const char* name;
    int16_t variant;
    const std::vector<std::vector<double>>& rows;
    const std::vector<std::string>& groups;
    int valueLabels;                     // the object of the value scale across the picture, or 0
    double low = 0, high = 0, step = 0;  // its range, when it is given
    std::function<void(GraphPtr)> shape = nullptr;
  };
  const Case cases[] = {
      {"temperatures 10 to 18 by 1", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, temperatures, regions,
       KX_OBJ_Y1_LABEL, 10, 18, 1},
      {"temperatures 10 to 18 by 0.5", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, temperatures, regions,
       KX_OBJ_Y1_LABEL, 10, 18, 0.5},
      {"temperatures of regions of long names", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, temperatures,
       longRegions, KX_OBJ_Y1_LABEL, 10, 18, 1},
      {"shares in percent", KX_VARIANT_HORIZONTAL_BAR_PERCENT, shares, regions, KX_OBJ_Y1_LABEL},
      {"shares of regions of long names", KX_VARIANT_HORIZONTAL_BAR_PERCENT, shares, longRegions,
       KX_OBJ_Y1_LABEL},
      {"quarterly revenue", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, revenue, quarters, 0},
      {"quarterly revenue of each region", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, regionRevenue, fourQuarters,
       0, 0, 0, 0, multiBar},
      {"weekly visits", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, visits, weeks, 0},
  };
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{300, 300}})
      for (const bool housed : {false, true}) {
        const GraphPtr graph = hostGraph(c.variant, c.rows, c.groups);
        if (c.step > 0) {
          const RangeValue range = {1, {0, 0, 0}, c.low, c.high};
          const MajorStepValue step = {1, {0, 0, 0}, c.step};
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_RANGE,
                       const_cast<RangeValue*>(&range));
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_MAJOR_STEP,
                       const_cast<MajorStepValue*>(&step));
        }
        if (c.shape) c.shape(graph);
        // As a new graph lays it out, or in the gallery's house style, titled, on its page of the size.
        if (housed) {
          gallery_set_page_size(graph, size.width, size.height);
          house_style(graph, int(c.rows.size()));
          SetGraphTitle(graph, c.name);
        }
        const std::string where =
            std::string(c.name) + " at " + std::to_string(size.width) + (housed ? " in the house style" : "");
        EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << where;
        if (c.valueLabels) {
          const std::vector<double> shown = scaleNumbers(svgOf(graph, size), c.valueLabels);
          ASSERT_GE(shown.size(), 2u) << where;
          std::string numbers;
          for (const double n : shown) numbers += " " + std::to_string(n);
          if (c.step > 0) {
            EXPECT_EQ(shown.front(), c.low) << where << ":" << numbers;
            EXPECT_EQ(shown.back(), c.high) << where << ":" << numbers;
          }
          EXPECT_EQ(unevenSteps(shown), "") << where;
        }
        FreeGraphPtr(graph);
      }
}

// How long a computer waits for its data, half a nanosecond to 150 milliseconds, as bars on their side over a
// logarithmic scale of ten decades with groups of three: at about 6.6 pixels the raster devices set each
// digit 4 pixels wide and each comma 2, so that "10,000,000" and "1,000,000,000", judged by their advances
// alone, ran together as "10,000,0001,000,000,000" on the bitmap and cairo devices at 320 by 240. Neighbours
// keep a space apart on every device, and every device shows the same labels of the scale.
TEST_F(TextOverlap, LogScaleLabelsOfManyDigitsKeepASpaceApartAlikeOnEveryDevice) {
  const std::pair<const char*, double> typical[] = {{"L1 cache reference", 0.5},
                                                    {"Branch mispredict", 5},
                                                    {"L2 cache reference", 7},
                                                    {"Main memory reference", 100},
                                                    {"Read 4 KB from an NVMe SSD", 20000},
                                                    {"Round trip within a data centre", 500000},
                                                    {"Disk seek", 10000000},
                                                    {"Packet from Europe to California and back", 150000000}};
  std::vector<std::string> waits;
  std::vector<std::vector<double>> nanoseconds(1);
  for (const auto& [what, ns] : typical) waits.emplace_back(what), nanoseconds[0].push_back(ns);
  const uint16_t logarithmic = 1, thousands = 5, values = 1, noLegend = 0;
  std::string all;
  for (const Size size : {Size{320, 240}, Size{333, 250}, Size{480, 360}})
    for (const bool housed : {false, true}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, nanoseconds, waits);
      const auto set = [graph](int attr, const void* value) {
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attr,
                     const_cast<void*>(value));
      };
      set(KX_ATTR_Y1_LOGARITHMIC, &logarithmic);
      set(KX_ATTR_Y1_LABEL_FORMAT_CODE, &thousands);
      set(KX_ATTR_DATA_LABEL_FLAGS, &values);
      if (housed) {
        // Laid out for a page twice the size, as the guide's program lays out its picture.
        gallery_set_page_size(graph, 2 * size.width, 2 * size.height);
        house_style(graph, 1);
        set(KX_ATTR_LEGEND_FLAGS, &noLegend);
        SetGraphTitle(graph, "How long a computer waits (ns)");
      }
      const std::string where = std::to_string(size.width) + (housed ? " in the house style" : "");
      const std::string faults = faultLines(faultsOnEveryDevice(graph, size));
      if (!faults.empty()) all += "\n" + where + ":" + faults;
      const std::vector<std::string> bitmap =
          labelsDrawn(graph, size, PictureDevice::bitmap, KX_OBJ_Y1_LABEL);
      if (bitmap.size() < 2)
        all += "\n" + where + ": the bitmap draws " + std::to_string(bitmap.size()) + " labels";
      for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg})
        if (labelsDrawn(graph, size, device, KX_OBJ_Y1_LABEL) != bitmap)
          all += "\n" + where + ": " + nameOf(device) + " shows other scale labels than the bitmap";
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The guide's rowers, heights of 180 to 200 cm by 2 at 300 by 300: three digits at about 8.3 pixels, each set
// 5 pixels wide on the raster devices, stand 2 pixels apart there and a space apart by their advances, with
// 5 pixels of paper between their inks. Judged by that whole-pixel length with a whole space besides, the
// scale showed every fourth height alone; it shows all eleven heights, the same on every device.
TEST_F(TextOverlap, ThreeDigitScaleLabelsThatStandApartKeepEveryStep) {
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  static std::map<std::string, std::vector<std::string>> heights;
  heights.clear();
  guide_writer = [](GraphPtr graph, const char* path, uint32_t flags) {
    if (std::string(path) != "axis_titles_scatter.png") return 0;
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, 300, 300), E00_OK);
    for (const PictureDevice device : kPictureDevices)
      for (const std::string& label : labelsDrawn(graph, {300, 300}, device, KX_OBJ_X_LABEL))
        heights[nameOf(device)].push_back(label.substr(label.find(' ') + 1));
    return 0;
  };
  EXPECT_EQ(guide_main_axis_titles(), 0);
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  std::vector<std::string> every;
  for (int cm = 180; cm <= 200; cm += 2) every.push_back(std::to_string(cm));
  ASSERT_EQ(heights.size(), 3u);
  for (const auto& [device, shown] : heights) EXPECT_EQ(shown, every) << device;
}

// The charts drawn at 320 by 240 whose value scales gave way unevenly, "0% 60% 100%" or "0, 6, 10", or a
// polar's radius scale thinned to "0, 40" beside an angle label that took its outermost "70": every scale is
// evenly stepped to its last label shown, and each shows at least as many labels as stood clear there, such
// as the polar's "0, 30, 60": a label that gives way to a marker standing on it takes no step, where the
// polar's "20" under a marker left "0 40 60". A scale with room for two labels ends at its top where a step
// that lands on it shows as many, where long names left "0 40" of a scale of 0 to 60 and "0 1.2E+09" of one
// to 1.6E+09.
TEST_F(TextOverlap, RoundScalesAndPercentScalesGiveWayEvenly) {
  struct Scale {
    int object;
    size_t least;           // the labels that stand clear at this size
    double top = NAN;       // the last label, the scale's top, where it is given
    bool oddStart = false;  // the scale starts where its data starts, a short step below its first tick
    double step = NAN;      // a radar line's step, where labels struck by its lines leave their rings bare
  };
  struct Case {
    const char* name;
    int16_t variant;  // of the catalogue; else the guide's radial charts on a page of the picture's size
    Data data;
    std::vector<Scale> scales;
    Size size{320, 240};
    int (*gallery)(int argc, char** argv) = nullptr;  // the gallery's program, in place of a variant
  };
  const Case cases[] = {
      {"bipolar areas",
       KX_VARIANT_HORIZONTAL_AREA_BIPOLAR_ABSOLUTE,
       Data::longNames,
       {{KX_OBJ_Y1_LABEL, 2, 60}, {KX_OBJ_Y2_LABEL, 2, 60}}},
      {"stacked bipolar bars",
       KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_STACKED,
       Data::longNames,
       {{KX_OBJ_Y1_LABEL, 2, 60}, {KX_OBJ_Y2_LABEL, 2, 120}}},
      {"bipolar bars at 300",
       KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_ABSOLUTE,
       Data::longNames,
       {{KX_OBJ_Y1_LABEL, 2, 60}, {KX_OBJ_Y2_LABEL, 2, 60}},
       {300, 300}},
      {"areas", KX_VARIANT_HORIZONTAL_AREA_ABSOLUTE, Data::largeValues, {{KX_OBJ_Y1_LABEL, 2, 1.6e9}}},
      // Five E-notation labels stand 7 to 9 px apart at 480, a space of their font being under 4 px: they
      // gave way to three, judged wider than they ink.
      {"areas at 480",
       KX_VARIANT_HORIZONTAL_AREA_ABSOLUTE,
       Data::largeValues,
       {{KX_OBJ_Y1_LABEL, 5, 1.6e9}},
       {480, 360}},
      {"lines at 480",
       KX_VARIANT_HORIZONTAL_LINE_ABSOLUTE,
       Data::largeValues,
       {{KX_OBJ_Y1_LABEL, 5, 1.6e9}},
       {480, 360}},
      {"bars at 480",
       KX_VARIANT_HORIZONTAL_BAR_ABSOLUTE,
       Data::largeValues,
       {{KX_OBJ_Y1_LABEL, 5, 1.6e9}},
       {480, 360}},
      // Beside a legend of names cut as unwrapped names are, three labels stand clear, "0% 40% 80%", as they
      // do with the chart's own names below; no step that lands on 100% shows as many.
      {"percent areas", KX_VARIANT_HORIZONTAL_AREA_PERCENT, Data::longNames, {{KX_OBJ_Y1_LABEL, 3}}},
      {"Gantt chart", KX_VARIANT_GANTT, Data::largeValues, {{KX_OBJ_Y1_LABEL, 2, 2.4e9}}},
      {"spectral map at 300", KX_VARIANT_SPECTRAL, Data::own, {{KX_OBJ_Y1_LABEL, 2, 120}}, {300, 300}},
      // Its centre "0" gives way to the spokes and its "4" to the series' lines drawn over it, each leaving
      // its ring bare: "8" stands clear, and with labels as high as the rings stand apart, "2", "6" and "10".
      {"radar lines", KX_VARIANT_RADAR_LINE, Data::longNames, {{KX_OBJ_Y1_LABEL, 1, NAN, false, 2}}},
      // Labels of ten digits as wide as the circle's radius: each stands under a marker, or, set out clear
      // of them, less than a line's lead off a name round the rim. The scale showed none; "1.2E+09" stands
      // clear of both, above "Comfort". (At 320 by 240 two scales leave no label a pixel clear of a name.)
      {"radar lines", KX_VARIANT_RADAR_LINE, Data::largeValues, {{KX_OBJ_Y1_LABEL, 1, 1.2e9}}},
      {"radar lines of two axes",
       KX_VARIANT_DUAL_AXIS_RADAR_LINE,
       Data::largeValues,
       {{KX_OBJ_Y1_LABEL, 1, 1e9}},
       {333, 201}},
      // Only "14" and "16" stand clear of the markers of 500 groups: the least step showed the centre "0"
      // alone, a scale that tells nothing.
      {"radar lines", KX_VARIANT_RADAR_LINE, Data::groups500, {{KX_OBJ_Y1_LABEL, 2}}, {800, 600}},
      {"stacked radar areas", KX_VARIANT_RADAR_STACKED_AREA, Data::longNames, {{KX_OBJ_Y1_LABEL, 2, 24}}},
      // The series' lines, under the scale, run through every ring's place beside the axis on either side
      // but the two outermost: "2.4E+09" and "1.6E+09" stood on the vertices of the first spoke, "8.0E+08"
      // across two lines. The scale keeps its top, and "2.8E+09", which crowds it on its side, stands across
      // the axis, so that the scale shows its step: it showed "3.2E+09" alone.
      {"stacked radar areas",
       KX_VARIANT_RADAR_STACKED_AREA,
       Data::largeValues,
       {{KX_OBJ_Y1_LABEL, 2, 3.2e9}}},
      {"horizontal percent areas", KX_VARIANT_HORIZONTAL_AREA_PERCENT, Data::own, {{KX_OBJ_Y1_LABEL, 2}}},
      {"horizontal percent bars", KX_VARIANT_HORIZONTAL_BAR_PERCENT, Data::own, {{KX_OBJ_Y1_LABEL, 2}}},
      {"horizontal percent lines of large values",
       KX_VARIANT_HORIZONTAL_LINE_PERCENT,
       Data::largeValues,
       {{KX_OBJ_Y1_LABEL, 2}}},
      // The Swift series' marker stands on "20", which gives way: "0 30 60", where "0 40 60" read as even.
      {"polar", KX_VARIANT_POLAR, Data::own, {{KX_OBJ_Y1_LABEL, 3}}},
      // "20" and "40" stand under markers and "60" clear of them and of the angle label "0": the scale
      // showed its centre "0" alone.
      {"polar at 300", KX_VARIANT_POLAR, Data::own, {{KX_OBJ_Y1_LABEL, 2}}, {300, 300}},
      // Markers stand on or within two pixels of the first scale's "10", "20" and "30", which give way; the
      // second scale's labels below "50" give way to the first scale's, and its "50 60 70" crowd one
      // another: it ends at its top.
      {"polar of two axes",
       KX_VARIANT_DUAL_AXIS_POLAR,
       Data::own,
       {{KX_OBJ_Y1_LABEL, 2}, {KX_OBJ_Y2_LABEL, 1, 70}}},
      // The series' lines drawn over the first scale strike its "0", "4" and "6" on both sides of the axis
      // and its "8" beside it: "8", across the axis, "2" and "10" stand clear, where the scale read "10"
      // alone; the second scale's low labels give way to the first's "2", and its "10" stands clear.
      {"radar lines of two axes",
       KX_VARIANT_DUAL_AXIS_RADAR_LINE,
       Data::own,
       {{KX_OBJ_Y1_LABEL, 3, 10, false, 2}, {KX_OBJ_Y2_LABEL, 1}}},
      {"stacked radar areas of two axes",
       KX_VARIANT_RADAR_DUAL_AXIS_AREA_STACKED,
       Data::own,
       {{KX_OBJ_Y1_LABEL, 2}, {KX_OBJ_Y2_LABEL, 2}}},
      // The radar's lines, drawn over its scale, strike all but "4 8 10" in the circle as large as its names
      // leave it (all but its "10" in a smaller one), the rings of those left out bare.
      {"the guide's radar and polar", -1, Data::own, {{KX_OBJ_Y1_LABEL, 1, NAN, false, 2}}},
      // The first scale's far end took the spot of the second scale's only label, which left that scale
      // with none ("10, 0" where "8, 8, 0" stood).
      // The first scale's "0" to "4" stand under the markers of the first group, and its "10", set out
      // clear of them, would crowd the name of the first spoke: "8" stands alone.
      // In the circle as large as the names leave it, the first scale reads "2 6 8 10", its "4" left out and
      // its ring bare.
      {"radar lines of two axes at 300",
       KX_VARIANT_DUAL_AXIS_RADAR_LINE,
       Data::longNames,
       {{KX_OBJ_Y1_LABEL, 1, NAN, false, 2}, {KX_OBJ_Y2_LABEL, 1}},
       {300, 300}},
      // In the circle as large as the names leave it, the second scale reads "0 12 16", the labels between
      // left out and their rings bare.
      {"stacked radar areas of two axes",
       KX_VARIANT_DUAL_AXIS_RADAR_STACKED_AREA,
       Data::longNames,
       {{KX_OBJ_Y1_LABEL, 2}, {KX_OBJ_Y2_LABEL, 1, NAN, false, 2}}},
      {"stacked radar areas of two axes at 300",
       KX_VARIANT_RADAR_DUAL_AXIS_AREA_STACKED,
       Data::longNames,
       {{KX_OBJ_Y1_LABEL, 2}, {KX_OBJ_Y2_LABEL, 1}},
       {300, 300}},
      {"radar areas of two axes",
       KX_VARIANT_RADAR_DUAL_AXIS_AREA_ABSOLUTE,
       Data::longNames,
       {{KX_OBJ_Y1_LABEL, 2}, {KX_OBJ_Y2_LABEL, 1}}},
      // The Pareto's count scale starts at its smallest cause, 2.7 below its first tick of 20, and ends at
      // the 140 complaints in all: its whole last step gave way too, "2.7 40 60 80 100 140".
      {"the gallery's Pareto",
       -1,
       Data::own,
       {{KX_OBJ_Y1_LABEL, 6, 140, true}},
       {320, 240},
       gallery_main_pareto},
      {"the gallery's Pareto",
       -1,
       Data::own,
       {{KX_OBJ_Y1_LABEL, 6, 140, true}},
       {333, 201},
       gallery_main_pareto},
  };
  static std::vector<SvgDocument> svgs;
  for (const Case& c : cases) {
    const Size size = c.size;
    svgs.clear();
    static Size drawn;
    drawn = size;
    if (c.gallery) {
      gallery_width = size.width;
      gallery_height = size.height;
      runGalleryProgram(c.name, c.gallery, [](GraphPtr graph, const char* chart) {
        EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, drawn)), "") << chart;
        svgs.push_back(svgOf(graph, drawn));
        return 0;
      });
      gallery_width = GALLERY_WIDTH;
      gallery_height = GALLERY_HEIGHT;
    } else if (c.variant >= 0) {
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(c.variant, &trueDepth);
      ASSERT_NE(graph, nullptr);
      reshape(graph, c.data);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << c.name;
      svgs.push_back(svgOf(graph, size));
      FreeGraphPtr(graph);
    } else {
      const ScratchFolder folder;
      const std::filesystem::path was = std::filesystem::current_path();
      std::filesystem::current_path(folder.root());
      guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
        SetGraphDocSize(graph, (320 * 2540 + 48) / 96, (240 * 2540 + 48) / 96);
        EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, 320, 240), E00_OK);
        EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, {320, 240})), "") << "guide radial";
        svgs.push_back(svgOf(graph, {320, 240}));
        return 0;
      };
      EXPECT_EQ(guide_main_radial(), 0);
      guide_writer = nullptr;
      std::filesystem::current_path(was);
    }
    ASSERT_FALSE(svgs.empty()) << c.name;
    for (size_t chart = 0; chart < svgs.size(); ++chart)
      for (const Scale& scale : c.scales) {
        std::vector<double> shown = scaleNumbers(svgs[chart], scale.object);
        std::ranges::sort(shown);
        const std::string where = std::string(c.name) + kDataNames[int(c.data)] + " " +
                                  std::to_string(c.variant) + " at " + std::to_string(size.width) +
                                  " chart " + std::to_string(chart) + " object " +
                                  std::to_string(scale.object);
        EXPECT_GE(shown.size(), scale.least) << where << ":" << numberList(shown);
        if (scale.oddStart && !shown.empty()) shown.erase(shown.begin());
        if (!std::isnan(scale.step)) {
          // Each label shown stands on a ring of the scale's step.
          for (const double value : shown)
            EXPECT_NEAR(std::remainder(value, scale.step), 0, 1e-9) << where << ":" << numberList(shown);
        } else {
          EXPECT_EQ(unevenSteps(shown), "") << where;
        }
        if (!std::isnan(scale.top) && !shown.empty()) {
          EXPECT_NEAR(shown.back(), scale.top, 1e-9 * scale.top) << where << ":" << numberList(shown);
        }
        // Each of these scales starts at 0: a label kept is a step's multiple, where the second radar scale
        // read "6, 10", stepped by 3 from its 0 that gave way to the first scale's, and its far end.
        if (shown.size() >= 2 && std::isnan(scale.step)) {
          const double step = shown[1] - shown[0];
          EXPECT_NEAR(std::remainder(shown[0], step), 0, 1e-9) << where << ":" << numberList(shown);
        }
      }
  }
}

// Whether each device draws every label of the object turned, or every one level: "turned", "level", or
// "mixed" where they differ, "none" where it draws none, device by device.
std::string turnsOf(GraphPtr graph, Size size, int object) {
  std::string turns;
  for (const PictureDevice device : kPictureDevices) {
    int turned = 0, level = 0;
    if (device == PictureDevice::svg) {
      for (const SvgElement& text : svgOf(graph, size).texts({.object = object}))
        ++(matrixOf(text)[1] != 0 ? turned : level);
    } else {
      KxResult exported = E00_OK;
      for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
        if (ink.object == object) ++(ink.turned ? turned : level);
      EXPECT_EQ(exported, E00_OK);
    }
    turns += std::string(turns.empty() ? "" : " ") + nameOf(device) + " " +
             (turned && level ? "mixed"
              : turned        ? "turned"
              : level         ? "level"
                              : "none");
  }
  return turns;
}

// The guide's tank levels, 1,096 days on a date axis labelled by month and year, turn their labels only where
// they have no room level, whatever size the chart was laid out at before: a report that drew it at 800 by
// 600, 320 by 240 and then 1600 by 1200 turned the labels at 1600, about 230 pixels apart, since the layout
// that turned them at 320 never stood them level again.
TEST_F(TextOverlap, DateLabelsWithRoomStandLevelWhateverSizeCameBefore) {
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  static std::vector<std::string> turns;
  turns.clear();
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    for (const Size size :
         {Size{320, 240}, Size{1600, 1200}, Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
      SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, size.width, size.height), E00_OK);
      turns.push_back("at " + std::to_string(size.width) + ": " + turnsOf(graph, size, KX_OBJ_X_LABEL));
    }
    return 0;
  };
  EXPECT_EQ(guide_main_tank_level(), 0);
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  const std::string turned = "bitmap turned cairo turned svg turned",
                    level = "bitmap level cairo level svg level";
  EXPECT_EQ(turns, (std::vector<std::string>{"at 320: " + turned, "at 1600: " + level, "at 320: " + turned,
                                             "at 800: " + level, "at 1600: " + level}));
}

// The orientation of a chart's X labels as a host reads it back: 0 level, 2 90 degrees, 4 270, 5 45, 6 315.
uint16_t xLabelOrientation(GraphPtr graph) {
  uint16_t orientation = 99;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_X_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_ORIENTATION, &orientation);
  return orientation;
}

// The tank levels' X labels stand as a chart laid out at the size first stands them, whatever sizes it was
// laid out at before, where the host turned them itself too: a turn it gave them is theirs again wherever
// they find room for it, and the layout's own turn, to 270 degrees where they find none, is undone. A clone
// of the chart laid out turned at 320 by 240 lays out at 1600 by 1200 as the chart itself would, its labels
// level or at the host's turn, on every device. A host that turns them to 270 degrees itself after a layout
// turned them so keeps its turn through the next layout, where the layout stood them level again at 1600.
TEST_F(TextOverlap, DateLabelsKeepTheHostsTurnAndACloneLaysOutAsTheChartDoes) {
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  static std::string faults;
  static uint16_t hostTurn;
  faults.clear();
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    const auto layOut = [flags](GraphPtr chart, int width) {
      SetGraphDocSize(chart, (width * 2540 + 48) / 96, (width * 3 / 4 * 2540 + 48) / 96);
      EXPECT_EQ(ZR_PlaceDefaultElements(chart, flags, 0, uint16_t(width), uint16_t(width * 3 / 4)), E00_OK);
    };
    if (hostTurn != 0) {
      EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_X_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_ORIENTATION,
                             &hostTurn),
                1);
    }
    const std::string turn = "host's turn " + std::to_string(hostTurn);
    std::map<int, uint16_t> first;  // as a chart laid out at the width first stands them
    for (const int width : {320, 800, 1600}) {
      const GraphPtr fresh = Clone_TIFFGraph(graph);
      EXPECT_NE(fresh, nullptr);
      if (!fresh) return 1;
      layOut(fresh, width);
      first[width] = xLabelOrientation(fresh);
      FreeGraphPtr(fresh);
    }
    // Turned where they find no room as they stand, else as they stand.
    if (first[320] != 4 || first[1600] != hostTurn)
      faults += "\n" + turn + ": laid out first at 320 and at 1600, " + std::to_string(first[320]) + " and " +
                std::to_string(first[1600]);
    for (const int width : {320, 1600, 320, 800, 1600}) {
      layOut(graph, width);
      if (xLabelOrientation(graph) != first[width])
        faults += "\n" + turn + " at " + std::to_string(width) + ": " +
                  std::to_string(xLabelOrientation(graph)) + " where laid out first " +
                  std::to_string(first[width]);
      if (width != 320) continue;
      const GraphPtr clone = Clone_TIFFGraph(graph);
      EXPECT_NE(clone, nullptr);
      if (!clone) return 1;
      layOut(clone, 1600);
      const std::string drawn = turnsOf(clone, Size{1600, 1200}, KX_OBJ_X_LABEL);
      const std::string asked =
          hostTurn == 0 ? "bitmap level cairo level svg level" : "bitmap turned cairo turned svg turned";
      if (xLabelOrientation(clone) != first[1600] || drawn != asked)
        faults += "\n" + turn + ": a clone of the chart laid out at 320, laid out at 1600: " +
                  std::to_string(xLabelOrientation(clone)) + ", " + drawn;
      FreeGraphPtr(clone);
    }
    // The host turns the labels to 270 degrees itself after a layout turned them so: its turn stands where
    // they find room level.
    layOut(graph, 320);
    const uint16_t upward = 4;
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_X_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_ORIENTATION,
                           const_cast<uint16_t*>(&upward)),
              1);
    layOut(graph, 1600);
    const std::string drawn = turnsOf(graph, Size{1600, 1200}, KX_OBJ_X_LABEL);
    if (xLabelOrientation(graph) != upward || drawn != "bitmap turned cairo turned svg turned")
      faults += "\n" + turn + ", then 4 set after a layout at 320, laid out at 1600: " +
                std::to_string(xLabelOrientation(graph)) + ", " + drawn;
    return 0;
  };
  for (const uint16_t turn : {0, 2, 4, 5, 6}) {
    hostTurn = turn;
    EXPECT_EQ(guide_main_tank_level(), 0);
  }
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(faults, "");
}

// The guide's charts of a category or date axis under a value scale, with the X grid's styles changed, lines
// across the plot or none in place of the crossing ticks: the first X label, "Jan 2023" of the tank levels,
// stands under the frame's corner, and the Y1 scale's lowest label beside it. Without ticks below the axis
// the X labels stand nearer it, and the layout keeps them clear of that label on every device, on a page of
// the picture's size and on the program's 640 page drawn at 1600 by 1200, where the tank levels' "50", 33
// pixels high, stood a pixel into the "J".
TEST_F(TextOverlap, XLabelsUnderTheFrameClearTheValueScaleWhateverTheGridStyles) {
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  static std::vector<std::string> faults;
  static std::string chart;
  faults.clear();
  guide_writer = [](GraphPtr graph, const char* path, uint32_t flags) {
    double pageWidth = 0, pageHeight = 0;
    GetGraphDocSize(graph, &pageWidth, &pageHeight);
    for (const auto& [major, minor] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 0}, std::pair{0, 1},
                                       std::pair{0, 0}, std::pair{2, 2}}) {
      DivisionsValue divisions;
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_DIVISIONS, &divisions);
      divisions.majorStyle = int16_t(major);
      divisions.minorStyle = int16_t(minor);
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_DIVISIONS, &divisions);
      CategoryGridValue grid;
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_CATEGORY_GRID, &grid);
      grid.majorStyle = int16_t(major);
      grid.minorStyle = int16_t(minor);
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_CATEGORY_GRID, &grid);
      for (const auto& [size, ownPage] :
           {std::pair{Size{320, 240}, false}, std::pair{Size{480, 360}, false},
            std::pair{Size{800, 600}, false}, std::pair{Size{1600, 1200}, false},
            std::pair{Size{1600, 1200}, true}}) {
        if (ownPage)
          SetGraphDocSize(graph, pageWidth, pageHeight);
        else
          SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
        EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, size.width, size.height), E00_OK);
        for (const PictureDevice device : kPictureDevices)
          for (const std::string& fault : textFaults(graph, size, device))
            faults.push_back(chart + " styles " + std::to_string(major) + "/" + std::to_string(minor) +
                             (ownPage ? " on its page " : " ") + drawingName(path, device, size) + ": " +
                             fault);
      }
    }
    return 0;
  };
  for (const auto& [name, program] :
       {std::pair<const char*, int (*)()>{"tank levels", guide_main_tank_level},
        std::pair<const char*, int (*)()>{"tide gauge", guide_main_tide_gauge},
        std::pair<const char*, int (*)()>{"quake counts", guide_main_quake_counts},
        std::pair<const char*, int (*)()>{"culture growth", guide_main_culture_growth},
        std::pair<const char*, int (*)()>{"population", guide_main_population},
        std::pair<const char*, int (*)()>{"exchange rate", guide_main_exchange_rate}}) {
    chart = name;
    EXPECT_EQ(program(), 0);
  }
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The month a date label of the guide's day-and-month format names ("Mar 01"), 1 to 12; 0 for another text.
int monthOfLabel(const std::string& text) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 0; m < 12; ++m)
    if (text == std::string(kMonths[m]) + " 01") return m + 1;
  return 0;
}

// The day on which month m starts, counted from the first of January of a year that is no leap year, as the
// guide's years are; months past 12 run on into the next year.
int dayOfMonthStart(int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int day = 0;
  for (int m = 1; m < month; ++m) day += kDays[(m - 1) % 12];
  return day;
}

// The months of a date axis whose ticks fall on the first of every `every`-th month, from month `first` to
// `last`, and the drawn labels of one device: what is wrong with them. A label is left out where every label
// of a smaller step of the ticks would stand within the picture, each as wide across the picture as the
// widest drawn (a level one as long as the device measured its text), clear of its neighbours by a space of
// the font (0.278 of its height) where they are turned, and by three where they stand level: the two that a
// label of two words keeps from the next, and one for the letters that the scale reckons on whole pixels. The
// places follow from the drawn labels' own, a month's first day by day.
std::string monthsLeftOut(const std::vector<InkRecorder::Ink>& labels, Size size, int every, int first,
                          int last) {
  struct Label {
    int month;
    double middle;
  };
  std::vector<Label> drawn;
  double widest = 0, em = 0;
  bool turned = false;
  for (const InkRecorder::Ink& ink : labels) {
    const int month = monthOfLabel(ink.text);
    if (month == 0) return "\"" + ink.text + "\" names no month";
    // A level label by the box the device set it in, as long as it measures the text; a turned one by its
    // ink.
    const double left = ink.turned ? ink.left : ink.box.left,
                 right = ink.turned ? ink.right + 1 : ink.box.right;
    drawn.push_back({month, (left + right) / 2});
    widest = std::max(widest, right - left);
    em = std::max(em, ink.em);
    turned = turned || ink.turned;
  }
  std::ranges::sort(drawn, {}, &Label::middle);
  for (size_t i = 1; i < drawn.size(); ++i)
    while (drawn[i].month <= drawn[i - 1].month) drawn[i].month += 12;
  if (drawn.size() < 2) return "only " + std::to_string(drawn.size()) + " label(s)";
  if (drawn.front().month != first) return "the first month shown is not the axis' first";
  const double perDay = (drawn.back().middle - drawn.front().middle) /
                        (dayOfMonthStart(drawn.back().month) - dayOfMonthStart(first));
  const auto middleOf = [&](int month) {
    return drawn.front().middle + perDay * (dayOfMonthStart(month) - dayOfMonthStart(first));
  };
  const double clear = (turned ? 1 : 3) * 0.278 * em;
  const int step = drawn[1].month - drawn[0].month;
  for (int fewer = every; fewer < step; fewer += every) {
    bool fits = true;
    double least = size.width;
    for (int m = first; m <= last && fits; m += fewer) {
      const double middle = middleOf(m);
      fits = middle - widest / 2 >= 0 && middle + widest / 2 <= size.width;
      if (m + fewer > last) continue;
      least = std::min(least, middleOf(m + fewer) - middle - widest);
      fits = fits && least >= clear;
    }
    if (fits)
      return "drawn every " + std::to_string(step) + " months where every " + std::to_string(fewer) +
             " would stand " + std::to_string(least) + " px apart";
  }
  return "";
}

// The guide's charts over a date axis of months, the euro's weekly rate from January to May and a share's
// daily price over a year, on a page of the picture's size and on their own: each device shows the month
// labels of the least step that stands them apart. A side legend of one name on one line, "EUR in USD",
// narrowed the plot by 29 pixels at 300 by 300 and 480 by 360, and the labels, judged on a wider width
// than the drawing gave them, fell to every second month where all six stood some 12 pixels apart.
TEST_F(TextOverlap, MonthsShowWhereTheyStandApart) {
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  static std::vector<std::string> faults;
  static std::string chart;
  static int tickMonths = 0, firstMonth = 0, lastMonth = 0;
  faults.clear();
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    double pageWidth = 0, pageHeight = 0;
    GetGraphDocSize(graph, &pageWidth, &pageHeight);
    for (const auto& [size, ownPage] :
         {std::pair{Size{300, 300}, true}, std::pair{Size{300, 300}, false}, std::pair{Size{320, 240}, false},
          std::pair{Size{480, 360}, false}, std::pair{Size{640, 480}, false},
          std::pair{Size{800, 600}, false}, std::pair{Size{1600, 1200}, false}}) {
      if (ownPage)
        SetGraphDocSize(graph, pageWidth, pageHeight);
      else
        SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, size.width, size.height), E00_OK);
      const std::string where = chart + (ownPage ? " on its page " : " ") + std::to_string(size.width) + ": ";
      std::vector<std::string> texts;
      for (const SvgElement& text : svgOf(graph, size).texts({.object = KX_OBJ_X_LABEL}))
        texts.push_back(text.text);
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        KxResult exported = E00_OK;
        std::vector<InkRecorder::Ink> labels;
        std::vector<std::string> drawn;
        for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
          if (ink.object == KX_OBJ_X_LABEL) {
            labels.push_back(ink);
            drawn.push_back(ink.text);
          }
        EXPECT_EQ(exported, E00_OK);
        if (drawn != texts) faults.push_back(where + nameOf(device) + " draws other labels than the SVG");
        const std::string left = monthsLeftOut(labels, size, tickMonths, firstMonth, lastMonth);
        std::string list;
        for (const std::string& t : drawn) list += " " + t;
        if (!left.empty()) faults.push_back(where + nameOf(device) + ": " + left + ":" + list);
      }
      // Where the fault was met, each month stands two spaces or more from the next, as all six stood before
      // the legend took the room.
      if (chart == "exchange rate" && ((ownPage && size.width == 300) || size.width == 480) &&
          texts != std::vector<std::string>{"Jan 01", "Feb 01", "Mar 01", "Apr 01", "May 01", "Jun 01"})
        faults.push_back(where + "not every month drawn");
      // From 480 wide the share's months stand two months some 50 pixels apart, "Jan 01" to "Nov 01" each
      // 36 to 44 pixels long, so that every second month stands two spaces of the font or more clear of the
      // next; at 480 they showed every fourth, "Jan 01 May 01 Sep 01 Jan 01", on every device.
      if (chart == "share price" && size.width >= 480 &&
          texts != std::vector<std::string>{"Jan 01", "Mar 01", "May 01", "Jul 01", "Sep 01", "Nov 01",
                                            "Jan 01"}) {
        std::string shown;
        for (const std::string& t : texts) shown += " " + t;
        faults.push_back(where + "not every second month drawn:" + shown);
      }
    }
    return 0;
  };
  // The euro's Fridays from 2 January to 29 May stand on ticks of every month from January to June; the
  // share's trading days of 2025 on ticks of every second month, to the next year's January.
  for (const auto& [name, program, ticks, first, last] :
       {std::tuple<const char*, int (*)(), int, int, int>{"exchange rate", guide_main_exchange_rate, 1, 1, 6},
        std::tuple<const char*, int (*)(), int, int, int>{"share price", guide_main_share_price, 2, 1, 13}}) {
    chart = name;
    tickMonths = ticks;
    firstMonth = first;
    lastMonth = last;
    EXPECT_EQ(program(), 0);
  }
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The guide's wind rose draws its gusts over the centre of its scale: at 800 by 600 the "0" gives way, the
// "4", which the spoke at 45 degrees ran through, stands nearer the axis, clear of it, and the scale keeps
// its other labels, "4" to "32" by 4, where a scale thinned to no label or to an uneven one would hide the
// speeds; at 320 by 240 it shows a label still, each a step from the centre.
TEST_F(TextOverlap, ACentreUnderTheMarkersLeavesTheScaleItsSteps) {
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  static std::vector<std::pair<Size, std::string>> covers;
  static std::vector<std::pair<Size, std::vector<double>>> scales;
  covers.clear();
  scales.clear();
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, size.width, size.height), E00_OK);
      const std::string where = "wind rose at " + std::to_string(size.width) + ": ";
      covers.push_back({size, markersOverRadialLabels(graph, size, where)});
      std::vector<double> shown = scaleNumbers(svgOf(graph, size), KX_OBJ_Y1_LABEL);
      std::ranges::sort(shown);
      scales.push_back({size, shown});
    }
    return 0;
  };
  EXPECT_EQ(guide_main_wind_rose(), 0);
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  ASSERT_EQ(scales.size(), 2u);
  for (const auto& [size, faults] : covers) EXPECT_EQ(faults, "");
  for (const auto& [size, shown] : scales) {
    const std::string where = "at " + std::to_string(size.width) + ":" + numberList(shown);
    ASSERT_FALSE(shown.empty()) << where;
    EXPECT_EQ(unevenSteps(shown), "") << where;
    const double step = shown.size() >= 2 ? shown[1] - shown[0] : shown[0];
    EXPECT_NEAR(std::remainder(shown[0], step), 0, 1e-9) << where;
  }
  std::vector<double> speeds;
  for (int v = 4; v <= 32; v += 4) speeds.push_back(v);
  EXPECT_EQ(scales[1].second, speeds);
}

// Row names beside a spectral map's grid that give way keep an even step, and a name does not break where its
// lines would stand beside other rows: hourly values over January, a row a day named "Wed 1 Jan", at 320 by
// 240 named rows 1, 4, 7, 12, 19 and 26, the last three broken so that their second line "Jan" stood beside
// another day's row. Each name shown holds its day, and the days shown are evenly stepped.
TEST_F(TextOverlap, SpectralRowNamesGiveWayEvenlyAndStandBesideTheirOwnRows) {
  const char* const weekdays[7] = {"Wed", "Thu", "Fri", "Sat", "Sun", "Mon", "Tue"};
  std::vector<std::string> hours;
  for (int h = 0; h < 24; ++h) hours.push_back((h < 10 ? "0" : "") + std::to_string(h));
  std::vector<std::vector<double>> dust(31);
  std::vector<std::string> dayNames;
  for (size_t d = 0; d < dust.size(); ++d) {
    for (size_t h = 0; h < hours.size(); ++h) dust[d].push_back(double((d * 7 + h * 3) % 68));
    dayNames.push_back(std::string(weekdays[d % 7]) + " " + std::to_string(d + 1) + " Jan");
  }
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = spectralMap(dust, hours, dayNames, 0.0, 70.0);
    // The fonts at their own sizes, as a report's look keeps them.
    const uint16_t off = 0;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AUTOFIT_ALL,
                 const_cast<uint16_t*>(&off));
    gallery_set_page_size(graph, size.width, size.height);
    const std::string at = "at " + std::to_string(size.width);
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size)), "") << at;
    std::vector<std::pair<double, int>> days;  // each name's baseline and day
    for (const SvgElement& name : svgOf(graph, size).texts({.object = KX_OBJ_CATEGORY2_LABEL})) {
      int day = 0;
      EXPECT_EQ(std::sscanf(name.text.c_str(), "%*s %d", &day), 1)
          << at << ": a line \"" << name.text << "\" names no day";
      days.emplace_back(matrixOf(name)[5], day);
    }
    std::ranges::sort(days);
    ASSERT_GE(days.size(), 3u) << at;
    std::vector<double> shown;
    for (const auto& [y, day] : days) shown.push_back(day);
    EXPECT_EQ(shown.front(), 1) << at << ":" << numberList(shown);
    EXPECT_EQ(unevenSteps(shown), "") << at;
    FreeGraphPtr(graph);
  }
}

// A report's look: its fonts at their own sizes, the groups' title and no other.
void reportLook(GraphPtr graph) {
  const uint16_t off = 0, on = 1;
  for (const uint16_t attr :
       {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attr, const_cast<uint16_t*>(&off));
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_TITLE_SHOWN,
               const_cast<uint16_t*>(&on));
}

// The lines of the row names beside a vertical category axis that a raster device draws, each line apart,
// as the SVG writes them.
std::multiset<std::string> rowNameLines(GraphPtr graph, Size size, PictureDevice device) {
  KxResult exported = E00_OK;
  std::multiset<std::string> lines;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    if (ink.object == KX_OBJ_CATEGORY2_LABEL)
      for (size_t from = 0, to = 0; from <= ink.text.size(); from = to + 1) {
        to = std::min(ink.text.find('\n', from), ink.text.size());
        lines.insert(ink.text.substr(from, to - from));
      }
  EXPECT_EQ(exported, E00_OK);
  return lines;
}

// A spectral map's row names cut to the room beside its grid keep within the picture on every device, in the
// same words: a month of a grid's hourly load, a row an hour named by its hour and its tariff in 29 to 30
// characters, on a page of the picture's size. The cut was judged by the faces' advances each rounded to a
// whole pixel, which the SVG, setting them as they are, overran: at 800 by 600 "17:00 to 18:00 (on-peak
// ra..." and the three rows under it started 2 pixels left of the picture there.
TEST_F(TextOverlap, CutSpectralRowNamesKeepWithinThePictureOnEveryDevice) {
  std::vector<std::string> names, days;
  for (int h = 0; h < 24; ++h) {
    const char* tariff = h < 7 || h >= 22 ? "off-peak" : h >= 17 && h < 21 ? "on-peak" : "shoulder";
    char name[40];
    std::snprintf(name, sizeof name, "%02d:00 to %02d:00 (%s rate)", h, (h + 1) % 24, tariff);
    names.emplace_back(name);
  }
  for (int d = 1; d <= 31; ++d) days.push_back(std::to_string(d));
  std::vector<std::vector<double>> load(names.size());
  for (size_t h = 0; h < names.size(); ++h)
    for (size_t d = 0; d < days.size(); ++d) load[h].push_back(380.0 + double((h * 37 + d * 11) % 600));
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = spectralMap(load, days, names, 300.0, 1000.0);
    SetGraphTitle(graph, "Hourly load, January 2026 (MW)");
    SetGraphGroupsTitle(graph, "Day of the month");
    reportLook(graph);
    gallery_set_page_size(graph, size.width, size.height);
    const std::string at = "at " + std::to_string(size.width);
    EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F, PDE_SIDE_RIGHT)), "") << at;
    std::multiset<std::string> svgNames;
    for (const SvgElement& name : svgOf(graph, size).texts({.object = KX_OBJ_CATEGORY2_LABEL}))
      svgNames.insert(name.text);
    EXPECT_FALSE(svgNames.empty()) << at;
    for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
      EXPECT_EQ(rowNameLines(graph, size, device), svgNames) << at << " on " << nameOf(device);
    FreeGraphPtr(graph);
  }
}

// Lays the graph out on a page of the picture's size as a report server does, the fonts as set, with no
// subtitle or footnote; says where, for a test's messages.
std::string laidOutAsAReport(GraphPtr graph, Size size) {
  const uint16_t off = 0;
  for (const uint16_t attr : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attr, const_cast<uint16_t*>(&off));
  gallery_set_page_size(graph, size.width, size.height);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  return "at " + std::to_string(size.width) + " by " + std::to_string(size.height);
}

// Each series' name in a legend as the SVG writes it, its lines joined by blanks, and the legend's texts that
// the bitmap and cairo devices were handed, which they break over lines themselves.
struct LegendNamesDrawn {
  std::map<int, std::string> svg;
  std::multiset<std::string> svgNames, bitmapNames, cairoNames;
};

LegendNamesDrawn legendNamesOf(GraphPtr graph, Size size) {
  LegendNamesDrawn names;
  for (const SvgElement& text : svgOf(graph, size).texts({.object = KX_OBJ_LEGEND_TEXT})) {
    std::string& name = names.svg[text.series];
    name += (name.empty() ? "" : " ") + text.text;
  }
  for (const auto& [series, name] : names.svg) names.svgNames.insert(name);
  for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
    KxResult exported = E00_OK;
    std::multiset<std::string>& drawn =
        device == PictureDevice::bitmap ? names.bitmapNames : names.cairoNames;
    for (InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
      if (ink.object == KX_OBJ_LEGEND_TEXT) {
        std::ranges::replace(ink.text, '\n', ' ');
        drawn.insert(ink.text);
      }
    EXPECT_EQ(exported, E00_OK);
  }
  return names;
}

// A Pareto chart's cumulative line, which the host names as the series after its data's last one, shows
// that name in the legend beside the host's series, on every device: its swatch stood with no name.
TEST_F(TextOverlap, ParetoLegendNamesTheCumulativeLineAsTheHostNamesIt) {
  const GraphPtr graph = paretoOfCauses(40);
  SetGraphSeriesLabel(graph, 1, "Cumulative share");
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
    const LegendNamesDrawn legend = legendNamesOf(graph, size);
    for (const auto* drawn : {&legend.svgNames, &legend.bitmapNames, &legend.cairoNames})
      EXPECT_EQ(*drawn, (std::multiset<std::string>{"Stoppages", "Cumulative share"})) << "at " << size.width;
  }
  FreeGraphPtr(graph);
}

// A side legend's names that two lines hold stand whole though another name is cut: three daily prices over
// two years as lines over dates, named "Brent crude spot", "Rotterdam diesel barge (USD/t)" and "Freight
// index", on a page of the picture's size. At 320 by 240 and 300 by 300 the long name, cut anyway, cut every
// name to one line, "Brent cru..." and "Freight i...", with the room under the legend bare; from 480 up each
// stood whole. The same lines on every device.
TEST_F(TextOverlap, SideLegendNamesStandWholeBesideACutOne) {
  const std::vector<std::string> names = {"Brent crude spot", "Rotterdam diesel barge (USD/t)",
                                          "Freight index"};
  constexpr int kDays = 731;
  for (const Size size : {Size{300, 300}, Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
    const GraphPtr graph = graphOfSize(int16_t(names.size()), 2 * kDays);
    for (size_t s = 0; s < names.size(); ++s) {
      SetGraphSeriesLabel(graph, int16_t(s), names[s].c_str());
      for (int d = 0; d < kDays; ++d) {
        SetGraphRowColData(graph, int16_t(s), int16_t(2 * d), 45292.0 + d);  // from 1 January 2024
        SetGraphRowColData(graph, int16_t(s), int16_t(2 * d + 1), 60 + 40 * std::sin(d / (90.0 + 40 * s)));
      }
    }
    SetGraphTitle(graph, "Daily energy and freight prices, 2024-2025");
    CreateRisers(graph, uint16_t(names.size()));
    EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_XY_SCATTER), 1);
    const uint16_t monthYear = 52;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE,
                 const_cast<uint16_t*>(&monthYear));
    for (int16_t s = 0; s < int16_t(names.size()); ++s) {
      const SeriesWordValue lineOnly = {s, 2};
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE,
                   const_cast<SeriesWordValue*>(&lineOnly));
    }
    const std::string at = laidOutAsAReport(graph, size);
    const LegendNamesDrawn drawn = legendNamesOf(graph, size);
    ASSERT_EQ(drawn.svg.size(), names.size()) << at;
    EXPECT_EQ(drawn.svg.at(0), names[0]) << at;
    EXPECT_EQ(drawn.svg.at(2), names[2]) << at;
    if (size.width >= 480) {
      EXPECT_EQ(drawn.svg.at(1), names[1]) << at;
    }
    EXPECT_EQ(drawn.bitmapNames, drawn.svgNames) << at << " on the bitmap device";
    EXPECT_EQ(drawn.cairoNames, drawn.svgNames) << at << " on cairo";
    FreeGraphPtr(graph);
  }
}

// A cut row name keeps the number that tells its row, as its neighbours keep theirs: ten feeders named by
// their number and their place, a day's load by the hour in seven bands, on a page of the picture's size. At
// 320 by 240 the rows read "Feeder 1 ..." to "Feeder 9 ..." and the last, "Feeder 10 Rail yard", a digit
// wider, "Feeder..." on every device: no reader could tell its row. Each row's name, as the SVG writes it and
// as the bitmap and cairo devices are handed it, starts with its feeder's number.
TEST_F(TextOverlap, CutRowNamesKeepTheirNumbers) {
  const std::vector<std::string> feeders = {
      "Feeder 1 Harbour", "Feeder 2 Old town",        "Feeder 3 Airport", "Feeder 4 Campus",
      "Feeder 5 Mall",    "Feeder 6 Industrial park", "Feeder 7 Docks",   "Feeder 8 Hospital",
      "Feeder 9 Stadium", "Feeder 10 Rail yard"};
  std::vector<std::string> hours;
  for (int h = 0; h < 24; ++h) hours.push_back((h < 10 ? "0" : "") + std::to_string(h) + ":00");
  std::vector<std::vector<double>> load(feeders.size());
  for (size_t r = 0; r < feeders.size(); ++r)
    for (size_t h = 0; h < hours.size(); ++h) load[r].push_back(double((r * 7 + h * 3) % 70));
  for (const Size size : {Size{300, 300}, Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
    const GraphPtr graph = spectralMap(load, hours, feeders, 0.0, 70.0);
    SetGraphTitle(graph, "Feeder load by hour (% of rating)");
    const std::string at = laidOutAsAReport(graph, size);
    std::map<int, std::string> rows;
    std::multiset<std::string> svgLines;
    for (const SvgElement& name : svgOf(graph, size).texts({.object = KX_OBJ_CATEGORY2_LABEL})) {
      std::string& row = rows[name.series];
      row += (row.empty() ? "" : " ") + name.text;
      svgLines.insert(name.text);
    }
    // The feeders' numbers that the rows' names start with, "Feeder" and its number before any cut.
    std::set<int> told, all;
    for (const auto& [series, name] : rows) {
      const std::string_view word = "Feeder ";
      const size_t digits = name.find_first_not_of("0123456789", word.size());
      const size_t end = digits == std::string::npos ? name.size() : digits;
      if (name.starts_with(word) && end > word.size())
        told.insert(std::stoi(name.substr(word.size(), end - word.size())));
      else
        ADD_FAILURE() << at << ": a row reads \"" << name << "\"";
    }
    for (int n = 1; n <= int(feeders.size()); ++n) all.insert(n);
    EXPECT_EQ(told, all) << at;
    for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
      EXPECT_EQ(rowNameLines(graph, size, device), svgLines) << at << " on " << nameOf(device);
    FreeGraphPtr(graph);
  }
}

// A spectral map's row names broken over two lines keep within the picture on every device: meters named by
// a word and a number of 16 or 20 digits, in rows that hold two lines, on a page of the picture's size. A
// line that was a word longer than its cell fitted it where its face's advances, each rounded to a whole
// pixel as the raster devices set them, did; the SVG, which sets them as they are, drew the number
// "3141592653589793" from half a pixel left of the picture at 524 by 393, and its 20-digit kin at 656 by
// 492. Every device draws the same lines.
TEST_F(TextOverlap, BrokenRowNamesKeepWithinThePictureOnEveryDevice) {
  const std::vector<std::vector<std::string>> meterSets = {
      {"Meter 3141592653589793", "Meter 2718281828459045", "Meter 1414213562373095", "Meter 1732050807568877",
       "Meter 2236067977499789"},
      {"Meter 31415926535897932384", "Meter 27182818284590452353", "Meter 14142135623730950488",
       "Meter 17320508075688772935", "Meter 22360679774997896964"}};
  const std::vector<std::string> quarters = {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"};
  for (const std::vector<std::string>& meters : meterSets)
    for (const int width : {320, 524, 526, 656, 658, 800}) {
      const Size size{width, width * 3 / 4};
      std::vector<std::vector<double>> readings;
      for (size_t m = 0; m < meters.size(); ++m) readings.push_back({1, 2, 3, 4, 5, double(m)});
      const GraphPtr graph = spectralMap(readings, quarters, meters, 0.0, 7.0);
      SetGraphTitle(graph, "Readings by meter");
      SetGraphGroupsTitle(graph, "Quarter");
      reportLook(graph);
      gallery_set_page_size(graph, size.width, size.height);
      const std::string at =
          std::to_string(meters[0].size()) + "-character names at " + std::to_string(width);
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, size, 0x807F7F, PDE_SIDE_RIGHT)), "") << at;
      InkMeter meter;
      std::multiset<std::string> svgLines;
      for (const SvgElement& line : svgOf(graph, size).texts({.object = KX_OBJ_CATEGORY2_LABEL})) {
        svgLines.insert(line.text);
        const std::array<double, 4> ink = inkBounds(meter, line);
        EXPECT_GE(ink[0], 0) << at << ": \"" << line.text << "\" starts left of the picture in the SVG";
      }
      EXPECT_GE(svgLines.size(), meters.size()) << at;
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
        EXPECT_EQ(rowNameLines(graph, size, device), svgLines) << at << " on " << nameOf(device);
      FreeGraphPtr(graph);
    }
}

// The ink bounds, in pixels, of each line of the texts of an object that the device draws of the graph: left,
// top, right and bottom, the right and bottom just past the ink.
std::vector<std::array<double, 4>> inkBoundsOf(GraphPtr graph, Size size, PictureDevice device, int object) {
  std::vector<std::array<double, 4>> bounds;
  if (device != PictureDevice::svg) {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
      if (ink.object == object && ink.left <= ink.right)
        bounds.push_back({double(ink.left), double(ink.top), ink.right + 1.0, ink.bottom + 1.0});
    EXPECT_EQ(exported, E00_OK);
    return bounds;
  }
  InkMeter meter;
  for (const SvgElement& text : svgOf(graph, size).texts({.object = object}))
    for (const LineBox& line : meter.boxesOf(text)) {
      std::array<double, 4> b = {INFINITY, INFINITY, -INFINITY, -INFINITY};
      for (const Corner c : line.corners) {
        b[0] = std::min(b[0], c.x), b[1] = std::min(b[1], c.y);
        b[2] = std::max(b[2], c.x), b[3] = std::max(b[3], c.y);
      }
      bounds.push_back(b);
    }
  return bounds;
}

// A spectral map's texts keep a pixel clear of what stands beside them, or give way: a sea's monthly
// temperature against its mean over 35 years in seven bands of half a degree from -1.0 to 2.5, as a report
// draws it. At 320 by 240 the minus of the band scale's "-1.0" touched the grid's last column of cells, and
// at 640 by 480 the 35 year names stood in rows as tall as their digits, each touching the next.
TEST_F(TextOverlap, SpectralMapTextsKeepAPixelClearOfTheirNeighbours) {
  std::vector<std::string> months, years;
  for (const char* m : {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
    months.emplace_back(m);
  std::vector<std::vector<double>> anomaly(35);
  for (size_t y = 0; y < anomaly.size(); ++y) {
    years.push_back(std::to_string(1990 + y));
    for (size_t m = 0; m < months.size(); ++m)
      anomaly[y].push_back(std::clamp(-0.9 + 0.09 * double(y) + 0.1 * double((m * 5 + y) % 7), -0.99, 2.49));
  }
  for (const Size size : {Size{320, 240}, Size{640, 480}, Size{800, 600}}) {
    const GraphPtr graph = spectralMap(anomaly, months, years, -1.0, 2.5);
    SetGraphTitle(graph,
                  "Sea surface temperature against 1991-2020 (\xC2\xB0"
                  "C)");
    // A report's look: its fonts at their own sizes, no subtitle or footnote, lines of about a pixel.
    const uint16_t off = 0, oneDecimal = 3, pixel = 50;
    for (const uint16_t attribute : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attribute,
                   const_cast<uint16_t*>(&off));
    for (const uint16_t line : {KX_OBJ_Y1_AXIS_LINE, KX_OBJ_CATEGORY_AXIS_LINE})
      SetGraphAttr(graph, KX_LAYER_GRAPH, line, KX_ALL, KX_ALL, KX_ATTR_LINE_WIDTH,
                   const_cast<uint16_t*>(&pixel));
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE,
                 const_cast<uint16_t*>(&oneDecimal));
    gallery_set_page_size(graph, size.width, size.height);
    ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
              E00_OK);
    // The band scale keeps clear of the grid: a pixel of page at least between the grid's last column and
    // the labels' ink.
    Box frame{};
    ASSERT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX,
                           &frame),
              1);
    const double gridRight = (frame.right + 16384.0) * size.width / 32768;
    for (const PictureDevice device : kPictureDevices) {
      const std::string at = std::string(nameOf(device)) + " at " + std::to_string(size.width);
      const auto scale = inkBoundsOf(graph, size, device, KX_OBJ_Y1_LABEL);
      EXPECT_GE(scale.size(), 4u) << at;
      for (const auto& label : scale)
        EXPECT_GE(label[0], std::ceil(gridRight) + 1) << at << ": the band scale";
      auto names = inkBoundsOf(graph, size, device, KX_OBJ_CATEGORY2_LABEL);
      std::ranges::sort(names, {}, [](const auto& b) { return b[1]; });
      EXPECT_GE(names.size(), 6u) << at;
      for (size_t i = 1; i < names.size(); ++i)
        EXPECT_GE(names[i][1] - names[i - 1][3], 1.0) << at << ": row names " << i - 1 << " and " << i;
    }
    FreeGraphPtr(graph);
  }
}
// Staggered category labels are judged pair by pair: the gallery's weekly web shop at 333 by 201 turned its
// ten week names and showed every second one, because its widest name, "W10", was judged beside a neighbour
// as wide, where each stands 6 to 10 pixels from the narrower names beside it on its row.
TEST_F(TextOverlap, StaggeredCategoryLabelsKeepEveryNameWhereNeighboursStandApart) {
  struct Case {
    Size size;
    size_t names;
  };
  static std::vector<SvgDocument> svgs;
  static Size drawn;
  for (const Case c : {Case{{333, 201}, 10}}) {
    svgs.clear();
    drawn = c.size;
    gallery_width = c.size.width;
    gallery_height = c.size.height;
    runGalleryProgram("lines_dual_axis", gallery_main_lines_dual_axis, [](GraphPtr graph, const char* chart) {
      EXPECT_EQ(faultLines(faultsOnEveryDevice(graph, drawn)), "") << chart;
      svgs.push_back(svgOf(graph, drawn));
      return 0;
    });
    gallery_width = GALLERY_WIDTH;
    gallery_height = GALLERY_HEIGHT;
    const std::string at = "at " + std::to_string(c.size.width);
    ASSERT_EQ(svgs.size(), 1u) << at;
    const std::vector<SvgElement> names = svgs[0].texts({.object = KX_OBJ_CATEGORY_LABEL});
    ASSERT_EQ(names.size(), c.names) << at;
    std::vector<Matrix> placed;
    for (const SvgElement& name : names) placed.push_back(matrixOf(name));
    std::ranges::sort(placed, [](const Matrix& a, const Matrix& b) { return a[4] < b[4]; });
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i][1], 0) << at << ": name " << i << " is turned";
      // Level, on two rows taken in turn.
      if (i >= 1) {
        EXPECT_NE(placed[i][5], placed[i - 1][5]) << at << ": names " << i - 1 << " and " << i;
      }
      if (i >= 2) {
        EXPECT_EQ(placed[i][5], placed[i - 2][5]) << at << ": names " << i - 2 << " and " << i;
      }
    }
  }
}

// What a spectral map shows of its band legend, drawn on one device: the legend box and the grid, in
// pixels, whether the legend stands upright (taller than wide in the graph's units, as the drawer judges it),
// and the band scale's labels with their inks.
struct BandLegendDrawn {
  double legendLeft = 0, legendRight = 0, legendTop = 0, legendBottom = 0;
  double gridLeft = 0, gridRight = 0, gridTop = 0, gridBottom = 0;
  bool upright = false;
  std::vector<InkedText> scale;
  std::set<std::string> texts() const {
    std::set<std::string> all;
    for (const InkedText& label : scale) all.insert(label.text);
    return all;
  }
};

BandLegendDrawn bandLegendDrawn(GraphPtr graph, Size size, PictureDevice device) {
  Box frame{}, legend{};
  EXPECT_EQ(
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &frame),
      1);
  EXPECT_EQ(
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend), 1);
  const auto x = [&](int v) { return (v + 16384.0) * size.width / 32768; };
  const auto y = [&](int v) { return (16384.0 - v) * size.height / 32768; };
  BandLegendDrawn drawn{x(legend.left),
                        x(legend.right),
                        y(legend.top),
                        y(legend.bottom),
                        x(frame.left),
                        x(frame.right),
                        y(frame.top),
                        y(frame.bottom),
                        legend.top - legend.bottom > legend.right - legend.left,
                        {}};
  for (const InkedText& text : inkedTexts(graph, size, device))
    if (text.object == KX_OBJ_Y1_LABEL) drawn.scale.push_back(text);
  return drawn;
}

// What is wrong with the band legend as the device draws it: a scale label over the grid or off the picture,
// or a grid narrower than `leastGrid` pixels.
std::string bandLegendFaults(const BandLegendDrawn& drawn, Size size, double leastGrid) {
  std::string faults;
  for (const InkedText& label : drawn.scale) {
    if (label.left < drawn.gridRight)
      faults += " \"" + label.text + "\" over the grid (" + std::to_string(label.left) + " < " +
                std::to_string(drawn.gridRight) + ")";
    if (label.left < 0 || label.right > size.width || label.top < 0 || label.bottom > size.height)
      faults += " \"" + label.text + "\" off the picture";
  }
  if (drawn.gridRight - drawn.gridLeft < leastGrid)
    faults += " the grid " + std::to_string(drawn.gridRight - drawn.gridLeft) + " px wide, less than " +
              std::to_string(leastGrid);
  return faults;
}

// A spectral map's band legend keeps the bound its series were measured to, and its scale's labels keep
// within it: catalogue 069 with values of a billion, whose band scale reads 0.0E+00 to 1.6E+09, took the
// width for its legend and crushed its grid to 29 pixels at 320 by 240, or lay the legend across with
// "1.6E+09" ending 2 pixels short of the picture's edge at 800 by 600; with the bound its labels printed over
// the grid's last column. The grid keeps the width it had with the bound (measured, in pixels); the labels
// that do not fit beside the bands at the least readable size are left out alike on every device. The
// gallery's spectral map at 1024 and 1600 and the guide's week_heat at 600 by 800, whose legends the wider
// measure laid across and so lost labels ("100", "20", "60"; "35"), stand upright again with every label of
// their scales. The labels take the room the legend leaves them up to the grid: 069's ends at 800 and 1600,
// and the guide's sea_anomaly on a page of 1600 its labels at their own size.
TEST_F(TextOverlap, BandLegendsKeepTheirBoundAndTheirScaleOffTheGridAndThePicture) {
  struct Case {
    Size size;
    double grid;  // the grid's width with the legend as wide as its series were measured
  };
  for (const Case& c : {Case{{300, 300}, 135.2}, Case{{320, 240}, 156.5}, Case{{333, 201}, 172.6},
                        Case{{480, 360}, 298.8}, Case{{600, 800}, 409.4}, Case{{800, 600}, 602.0},
                        Case{{1024, 768}, 814.7}, Case{{1600, 1200}, 1351.4}}) {
    const GraphPtr graph = laidOutCatalogue(KX_VARIANT_SPECTRAL, Data::largeValues, c.size);
    ASSERT_NE(graph, nullptr);
    std::set<std::string> first;
    for (const PictureDevice device : kPictureDevices) {
      const std::string at = std::string(nameOf(device)) + " at " + std::to_string(c.size.width);
      const BandLegendDrawn drawn = bandLegendDrawn(graph, c.size, device);
      EXPECT_EQ(bandLegendFaults(drawn, c.size, c.grid - 0.5), "") << at;
      if (device == kPictureDevices[0]) first = drawn.texts();
      EXPECT_EQ(drawn.texts(), first) << at << ": not the labels of " << nameOf(kPictureDevices[0]);
      // Beside the grid a wide legend leaves the scale room for its ends, smaller if need be.
      if (c.size.width == 800 || c.size.width == 1600) {
        for (const char* end : {"0.0E+00", "1.6E+09"})
          EXPECT_EQ(drawn.texts().count(end), 1u) << at << ": no \"" << end << "\"";
      }
    }
    FreeGraphPtr(graph);
  }

  static std::string faults;
  static Size at;
  static std::set<std::string> wanted;
  faults.clear();
  static constexpr auto judge = [](GraphPtr graph, const char* chart) {
    for (const PictureDevice device : kPictureDevices) {
      const std::string where =
          std::string(chart) + " on " + nameOf(device) + " at " + std::to_string(at.width);
      const BandLegendDrawn drawn = bandLegendDrawn(graph, at, device);
      if (!drawn.upright) faults += "\n" + where + ": the legend lies across";
      if (drawn.texts() != wanted) faults += "\n" + where + ": not every label of the scale";
      const std::string more = bandLegendFaults(drawn, at, 0);
      if (!more.empty()) faults += "\n" + where + ":" + more;
    }
    return 0;
  };
  wanted = {"0", "20", "40", "60", "80", "100"};
  for (const Size size : {Size{1024, 768}, Size{1600, 1200}}) {
    at = size;
    gallery_width = size.width;
    gallery_height = size.height;
    runGalleryProgram("spectral", gallery_main_spectral, judge);
    gallery_width = GALLERY_WIDTH;
    gallery_height = GALLERY_HEIGHT;
  }
  wanted = {"0", "5", "10", "15", "20", "25", "30", "35"};
  at = {600, 800};
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  guide_writer = [](GraphPtr graph, const char* path, uint32_t flags) {
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(at.width), uint16_t(at.height)), E00_OK);
    return judge(graph, path);
  };
  EXPECT_EQ(guide_main_week_heat(), 0);
  // On a page of 1600 by 1200 the sea's scale, "-1.0" to "2.5", has room beside the grid at the size of the
  // years beside the rows, in the same font; it shrank to fit the legend's inset alone.
  at = {1600, 1200};
  guide_writer = [](GraphPtr graph, const char* path, uint32_t flags) {
    SetGraphDocSize(graph, (at.width * 2540 + 48) / 96, (at.height * 2540 + 48) / 96);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(at.width), uint16_t(at.height)), E00_OK);
    for (const PictureDevice device : kPictureDevices) {
      const std::string where = std::string(path) + " on " + nameOf(device);
      const BandLegendDrawn drawn = bandLegendDrawn(graph, at, device);
      const std::string more = bandLegendFaults(drawn, at, 0);
      if (!more.empty()) faults += "\n" + where + ":" + more;
      double year = 0;
      for (const InkedText& text : inkedTexts(graph, at, device))
        if (text.object != KX_OBJ_Y1_LABEL && text.text == "2000") year = text.bottom - text.top;
      EXPECT_GT(year, 0) << where;
      EXPECT_EQ(drawn.texts().size(), 8u) << where;
      for (const InkedText& label : drawn.scale)
        if (label.bottom - label.top < year - 0.5)
          faults += "\n" + where + ": \"" + label.text + "\" " + std::to_string(label.bottom - label.top) +
                    " px high beside years " + std::to_string(year);
    }
    return 0;
  };
  EXPECT_EQ(guide_main_sea_anomaly(), 0);
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(faults, "");
}

// A host that lays a spectral map out on the device it draws on gets a band legend as wide on every device:
// the layout sized the legend by the device's own measure of the scale's labels, where the drawer judges
// them by the measure that every device shares. The guide's maps whose legends their labels size (of
// anomalies, of regions' joblessness and of fine dust) on a page of the picture's size, and the catalogue's.
TEST_F(TextOverlap, BandLegendsAreAsWideOnEveryDeviceThatLaysThemOut) {
  static constexpr uint32_t kDevices[] = {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG};
  constexpr Size kPictures[] = {{320, 240}, {800, 600}, {1600, 1200}};
  static std::string faults;
  faults.clear();
  static constexpr auto legendWidths = [](GraphPtr graph, uint32_t flags, Size size) {
    std::string widths;
    for (const uint32_t device : kDevices) {
      layOutOn(device, graph, size, flags);
      Box legend{};
      EXPECT_EQ(
          GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend),
          1);
      widths += " " + std::to_string(legend.right - legend.left);
    }
    return widths;
  };
  static constexpr auto judge = [](const std::string& chart, Size size, const std::string& widths) {
    std::istringstream read(widths);
    int bitmap = 0, cairo = 0, svg = 0;
    read >> bitmap >> cairo >> svg;
    if (cairo != bitmap || svg != bitmap)
      faults += "\n" + chart + " at " + std::to_string(size.width) + ": legends" + widths +
                " units wide laid out on the bitmap, cairo and the svg";
  };
  for (const Size size : kPictures)
    for (const Data data : {Data::own, Data::longNames}) {
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(KX_VARIANT_SPECTRAL, &trueDepth);
      ASSERT_NE(graph, nullptr);
      reshape(graph, data);
      gallery_set_page_size(graph, size.width, size.height);
      judge(std::string("069") + kDataNames[int(data)], size, legendWidths(graph, kGalleryLayoutFlags, size));
      FreeGraphPtr(graph);
    }
  static Size at;
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  guide_writer = [](GraphPtr graph, const char* path, uint32_t flags) {
    SetGraphDocSize(graph, (at.width * 2540 + 48) / 96, (at.height * 2540 + 48) / 96);
    judge(path, at, legendWidths(graph, flags, at));
    return 0;
  };
  for (const Size size : kPictures) {
    at = size;
    EXPECT_EQ(guide_main_sea_anomaly(), 0);
    EXPECT_EQ(guide_main_jobless_map(), 0);
    EXPECT_EQ(guide_main_fine_dust(), 0);
  }
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(faults, "");
}

// Showing a scale's negative numbers in red changes their colour and nothing else: the band scale of the
// guide's sea anomalies, "-1.0" to "2.5", drawn beside its bands in red below zero stands as it stands in
// black, the same labels at the same size in the same places, on every device and page.
TEST_F(TextOverlap, BandScaleLabelsInRedStandAsTheyStandInBlack) {
  static std::string faults;
  static Size at;
  faults.clear();
  static constexpr auto scale = [](GraphPtr graph, uint32_t flags) {
    std::vector<std::string> drawn;
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(at.width), uint16_t(at.height)), E00_OK);
    for (const PictureDevice device : kPictureDevices) {
      std::ostringstream labels;
      for (const InkedText& label : bandLegendDrawn(graph, at, device).scale)
        labels << " \"" << label.text << "\" " << label.left << "," << label.top << "-" << label.right << ","
               << label.bottom;
      drawn.push_back(labels.str());
    }
    return drawn;
  };
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  guide_writer = [](GraphPtr graph, const char* path, uint32_t flags) {
    SetGraphDocSize(graph, (at.width * 2540 + 48) / 96, (at.height * 2540 + 48) / 96);
    const std::vector<std::string> black = scale(graph, flags);
    AdvFormatStruct format{};
    EXPECT_EQ(
        GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &format),
        1);
    std::strcpy(format.negativeInRed, "red");
    EXPECT_EQ(
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &format),
        1);
    const std::vector<std::string> red = scale(graph, flags);
    for (size_t i = 0; i < black.size(); ++i)
      if (red[i] != black[i])
        faults += "\n" + std::string(path) + " on " + nameOf(kPictureDevices[i]) + " at " +
                  std::to_string(at.width) + ": in black" + black[i] + "; in red" + red[i];
    return 0;
  };
  for (const Size size : {Size{320, 240}, Size{333, 201}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    at = size;
    EXPECT_EQ(guide_main_sea_anomaly(), 0);
  }
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(faults, "");
}

// Each band of a spectral map's legend stands beside the numbers of its range, whichever way the scale runs:
// with the Y1 axis descending, the scale beside upright bands turned (the highest number at the top) while
// the bands stood as before, so that the lowest band stood beside the highest numbers. Four bands of ten from
// 0 to 40 and a row of four cells, one in each band: the colour beside the middle between two labels of the
// scale is the colour of the cell whose value lies between them.
TEST_F(TextOverlap, BandsStandBesideTheNumbersOfTheirRange) {
  const Size size{800, 600};
  for (const int16_t side : {int16_t{PDE_SIDE_RIGHT}, int16_t{PDE_SIDE_BOTTOM}})
    for (const uint16_t descending : {uint16_t{0}, uint16_t{1}}) {
      const GraphPtr graph =
          spectralMap(std::vector<std::vector<double>>(4, {5, 15, 25, 35}), {"A", "B", "C", "D"}, {}, 0, 40);
      const int16_t bands = 4;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_COLOR_COUNT,
                   const_cast<int16_t*>(&bands));
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_DESCENDING,
                   const_cast<uint16_t*>(&descending));
      ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, side, uint16_t(size.width),
                                        uint16_t(size.height)),
                E00_OK);
      for (const PictureDevice device : kPictureDevices) {
        const BandLegendDrawn drawn = bandLegendDrawn(graph, size, device);
        const std::string at = std::string(nameOf(device)) + (descending ? ", descending" : "") +
                               (drawn.upright ? ", upright" : ", across");
        std::map<double, std::pair<double, double>> middles;  // each label's value and ink middle
        for (const InkedText& label : drawn.scale)
          middles[std::stod(label.text)] = {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
        ASSERT_GE(middles.size(), 2u) << at;
        // Where a value stands along the scale, from the first and the last label shown.
        const auto& [low, lowAt] = *middles.begin();
        const auto& [high, highAt] = *middles.rbegin();
        const auto along = [&](double value, bool second) {
          const double from = second ? lowAt.second : lowAt.first, to = second ? highAt.second : highAt.first;
          return from + (value - low) * (to - from) / (high - low);
        };
        const Image picture = devicePicture(graph, device, size.width, size.height);
        ASSERT_EQ(picture.width, size.width) << at;
        const double cellWidth = (drawn.gridRight - drawn.gridLeft) / 4;
        std::set<Argb> cells;
        for (int k = 0; k < 4; ++k)
          cells.insert(picture.at(int(drawn.gridLeft + (k + 0.5) * cellWidth), int(drawn.gridTop + 1)));
        ASSERT_EQ(cells.size(), 4u) << at << ": the bands' colours are not apart";
        for (int k = 0; k < 4; ++k) {
          const double value = 10 * k + 5;
          const double x = drawn.upright ? (drawn.legendLeft + drawn.legendRight) / 2 : along(value, false);
          const double y = drawn.upright ? along(value, true) : (drawn.legendTop + drawn.legendBottom) / 2;
          const Argb beside = picture.at(int(x), int(y));
          const Argb cell = picture.at(int(drawn.gridLeft + (k + 0.5) * cellWidth),
                                       int((drawn.gridTop + drawn.gridBottom) / 2));
          EXPECT_LE(channelChange(beside, cell), 8)
              << at << std::hex << ": 0x" << beside << " beside " << value << ", where the cell of " << value
              << " is 0x" << cell;
        }
      }
      FreeGraphPtr(graph);
    }
}

std::string testName(const ::testing::TestParamInfo<size_t>& info) {
  std::string name = rows()[info.param].name;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

// Every chart; under the address sanitiser, which draws some ten times slower, the gallery, the guide and the
// catalogue with its own data.
std::vector<size_t> drawings() {
  std::vector<size_t> all;
  for (size_t row = 0; row < rows().size(); ++row)
#if defined(__SANITIZE_ADDRESS__)
    if (rows()[row].data == Data::own)
#endif
      all.push_back(row);
  return all;
}

// The horizontal middles of the inks of the texts that the device draws of the graph and that `wanted`
// accepts, in the order drawn.
template <class Wanted>
std::vector<double> inkMiddles(GraphPtr graph, Size size, PictureDevice kind, Wanted wanted) {
  std::vector<double> middles;
  if (kind != PictureDevice::svg) {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink : rasterInks(graph, size, kind, exported))
      if (wanted(ink.text) && ink.right >= ink.left) middles.push_back((ink.left + ink.right + 1) / 2.0);
    EXPECT_EQ(exported, E00_OK);
    return middles;
  }
  InkMeter meter;
  for (const SvgElement& text : svgOf(graph, size).texts())
    for (const LineBox& box : meter.boxesOf(text)) {
      if (!wanted(box.text)) continue;
      double left = INFINITY, right = -INFINITY;
      for (const Corner& c : box.corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
      }
      middles.push_back((left + right) / 2);
    }
  return middles;
}

// Four years of a river's daily flow on a date axis, its labels turned: the last one, "Jan 25", stands at
// its tick as the ones before it stand at theirs, where it was moved in by the length of its text as though
// it ran level, 17 pixels left of its tick at 320 by 240 and against "Jul 24".
TEST_F(TextOverlap, TurnedEndLabelsOfADateAxisStandAtTheirTicks) {
  // Day numbers of 1 January and 1 July from 2021 to 2025 (days since 30 December 1899).
  const std::vector<double> ticks = {44197, 44378, 44562, 44743, 44927, 45108, 45292, 45474, 45658};
  std::vector<double> row;
  for (int d = 0; d <= 1460; d += 4) {
    row.push_back(ticks.front() + d);
    row.push_back(20 + 80 * std::exp(-std::pow(std::fmod(d, 365.25) / 365.25 - 0.45, 2) / 0.008));
  }
  const auto dated = [](const std::string& text) {
    return text.size() == 6 && (text.starts_with("Jan ") || text.starts_with("Jul "));
  };
  struct Case {
    const char* turn;
    uint16_t orientation;  // 0: as the layout turns them
  };
  for (const Case& turn : {Case{"by the layout", 0}, Case{"by 90 degrees", 2}, Case{"by 270 degrees", 4},
                           Case{"by 45 degrees", 5}})
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = hostGraph(KX_VARIANT_XY_SCATTER, {row}, std::vector<std::string>(row.size()));
      SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
      const uint16_t monthAndYear = 52, legendOff = 0;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE,
                   const_cast<uint16_t*>(&monthAndYear));
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_FLAGS,
                   const_cast<uint16_t*>(&legendOff));
      if (turn.orientation)
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_X_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_ORIENTATION,
                     const_cast<uint16_t*>(&turn.orientation));
      ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                        uint16_t(size.height)),
                E00_OK);
      for (const PictureDevice device : kPictureDevices) {
        const std::string where = std::string("turned ") + turn.turn + " on " + nameOf(device) + " at " +
                                  std::to_string(size.width);
        const std::vector<double> middles = inkMiddles(graph, size, device, dated);
        ASSERT_EQ(middles.size(), ticks.size()) << where;
        // The labels of January before the last stand as far apart as their dates (a label turned by 45
        // degrees inks its middle by the length of its month's name): they place where the last should.
        const size_t last = ticks.size() - 1, year = last - 2;
        const double perDay = (middles[year] - middles[0]) / (ticks[year] - ticks[0]);
        const double expected = middles[year] + perDay * (ticks[last] - ticks[year]);
        EXPECT_NEAR(middles[last], expected, 3) << where;
      }
      FreeGraphPtr(graph);
    }
}

// The sizes, in pixels, at which the device draws the table's texts of one kind (object id), which share one
// font, of the graph laid out as it stands.
std::set<double> tableTextSizes(GraphPtr graph, Size size, PictureDevice device, int object) {
  std::set<double> sizes;
  if (device == PictureDevice::svg) {
    for (const SvgElement& text : svgOf(graph, size).texts({.object = object}))
      sizes.insert(std::round(text.number("font-size") * 10) / 10);
    return sizes;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    if (ink.object == object) sizes.insert(std::round(ink.em * 10) / 10);
  EXPECT_EQ(exported, E00_OK);
  return sizes;
}

// A table's texts that fit their cells by the measure every device shares keep the size they fit at, each
// font its own, where the length with each character set on whole pixels, which rounds a small letter's
// advance up (5.56 pixels to 6 at 10, 8.9 to 9 at 16), stepped every text of the table a pixel down though
// most cells stood far wider than their texts, and where every font of the table took the least of their
// sizes. A text is as long as the common faces advance it ("Central" (722 + 3 x 556 + 278 + 333 + 222) / 1000
// = 3.223 of its height, "Q1 2026" 3.836, "Q1" 1.334, "42.5" 1.946), and each font takes the size at which
// its binding text fills its room, a cell less its margins of 12% a side, to within a tenth of a pixel:
// - the catalogue's table at 300 by 300, rooms of 42 pixels: the row labels 42 / 3.223 = 13.0 pixels, where
//   the nominal measure (every small letter 556) made "Central" 4.058 long and them 10; the column headers
//   42 / 3.836 = 10.9; the values 42 / 1.946 = 21.6;
// - the guide's table at 320 by 240, the row labels' room 65 pixels and the headers' 37: the row labels
//   65 / 3.223 = 20.2 (16 by the nominal measure), the headers 37 / 1.334 = 27.7.
TEST_F(TextOverlap, TableTextsKeepTheSizeTheirCellsFit) {
  static std::string all;
  all.clear();
  struct Fit {
    int object;
    double pixels;
  };
  static const auto check = [](GraphPtr graph, const char* name, Size size, std::initializer_list<Fit> fits) {
    for (const Fit& fit : fits)
      for (const PictureDevice device : kPictureDevices)
        for (const double drawn : tableTextSizes(graph, size, device, fit.object))
          if (drawn != fit.pixels)
            all += "\n" + std::string(name) + " at " + std::to_string(size.width) + " on " + nameOf(device) +
                   ": a text of object " + std::to_string(fit.object) + " " + std::to_string(drawn) +
                   " pixels high, not " + std::to_string(fit.pixels);
  };
  const Size catalogueSize{300, 300};
  const GraphPtr graph = laidOutCatalogue(KX_VARIANT_TABLE, Data::own, catalogueSize);
  ASSERT_NE(graph, nullptr);
  check(
      graph, "catalogue table", catalogueSize,
      {{KX_OBJ_TABLE_SERIES_LABEL, 13.0}, {KX_OBJ_TABLE_GROUP_LABEL, 10.9}, {KX_OBJ_TABLE_CELL_TEXT, 21.6}});
  FreeGraphPtr(graph);

  static int handed;
  handed = 0;
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  drawingSize = Size{320, 240};
  guide_writer = [](GraphPtr guide, const char*, uint32_t flags) {
    ++handed;
    EXPECT_EQ(
        ZR_PlaceDefaultElements(guide, flags, 0, uint16_t(drawingSize.width), uint16_t(drawingSize.height)),
        E00_OK);
    check(guide, "guide table", drawingSize,
          {{KX_OBJ_TABLE_SERIES_LABEL, 20.2}, {KX_OBJ_TABLE_GROUP_LABEL, 27.7}});
    return 0;
  };
  EXPECT_EQ(guide_main_table(), 0);
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(handed, 1);
  EXPECT_EQ(all, "");
}

// The sizes, in pixels, at which the device draws each kind of text of a box plot's statistics table
// (object id to sizes), of the graph laid out as it stands.
std::map<int, std::multiset<double>> statisticsTableTextSizes(GraphPtr graph, Size size,
                                                              PictureDevice device) {
  const auto isTableText = [](int object) {
    return object == KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT || object == KX_OBJ_BOX_PLOT_TABLE_SERIES_LABEL ||
           object == KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL;
  };
  std::map<int, std::multiset<double>> sizes;
  if (device == PictureDevice::svg) {
    for (const SvgElement& text : svgOf(graph, size).texts())
      if (isTableText(text.object)) sizes[text.object].insert(text.number("font-size"));
    return sizes;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    if (isTableText(ink.object)) sizes[ink.object].insert(ink.em);
  EXPECT_EQ(exported, E00_OK);
  return sizes;
}

// A box plot's statistics table makes room for its row labels and values at the size of its column
// headers, where it measured them at the size an earlier drawing's fitting had shrunk them to, and by
// another measure than its cells judge them by, so that they never grew back: the catalogue's box plot
// drew "# Pts", "Mean" and "IQR" 10 pixels high and its values 10 to 12 beside 13-pixel group names at 480,
// 800 and 1600 pixels wide. At 320 by 240 the plot keeps half its height and the table's texts take the
// least readable size, 8 pixels.
TEST_F(TextOverlap, StatisticsTableTextsReadAtTheSizeOfTheirHeaders) {
  std::string all;
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
    const GraphPtr graph = laidOutCatalogue(KX_VARIANT_BOX_PLOT, Data::own, size);
    ASSERT_NE(graph, nullptr);
    for (const PictureDevice device : kPictureDevices) {
      auto sizes = statisticsTableTextSizes(graph, size, device);
      const std::string where = "\n" + std::to_string(size.width) + " on " + nameOf(device) + ": ";
      const auto& headers = sizes[KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL];
      const auto& labels = sizes[KX_OBJ_BOX_PLOT_TABLE_SERIES_LABEL];
      const auto& values = sizes[KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT];
      if (headers.size() != 4 || labels.size() != 3 || values.size() != 12) {
        all += where + std::to_string(headers.size()) + " headers, " + std::to_string(labels.size()) +
               " row labels and " + std::to_string(values.size()) + " values";
        continue;
      }
      // The headers' 13.3 pixels, which the devices set on whole pixels.
      const double least = size.width == 320 ? 8 : std::floor(*headers.begin()) - 0.5;
      for (const auto& [kind, drawn] : {std::pair{"row label", *labels.begin()}, {"value", *values.begin()}})
        if (drawn < least)
          all += where + "a " + kind + " " + std::to_string(drawn) + " pixels high, the headers " +
                 std::to_string(*headers.begin());
    }
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// The sizes, in pixels, at which a device draws the group labels of the graph's pies, with the lines each
// breaks into where the device writes them apart (the SVG).
std::vector<std::pair<double, std::string>> pieTitleSizes(GraphPtr graph, Size size, PictureDevice device) {
  std::vector<std::pair<double, std::string>> sizes;
  if (device == PictureDevice::svg) {
    for (const SvgElement& text : svgOf(graph, size).texts())
      if (text.object == KX_OBJ_PIE_TITLE) sizes.emplace_back(text.number("font-size"), text.text);
    return sizes;
  }
  KxResult exported = E00_OK;
  for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
    if (ink.object == KX_OBJ_PIE_TITLE) sizes.emplace_back(ink.em, ink.text);
  EXPECT_EQ(exported, E00_OK);
  return sizes;
}

// A pie's group label takes one size on every device: with long names at 320 by 240 the pie bar's "All 4 of
// the quarterly report." was 12.9 pixels high in the SVG and 11.5 on the bitmap and cairo devices, whose own
// measure found it covering the bar's scale labels where the SVG's did not, so that it shrank a step more and
// broke over other words ("All 4 / of the" against "All 4 of / the").
TEST_F(TextOverlap, PieGroupLabelsTakeOneSizeOnEveryDevice) {
  std::string all;
  for (const int16_t variant : {int16_t(KX_VARIANT_PIE_BAR), int16_t(KX_VARIANT_RING_PIE_BAR)})
    for (const Data data : {Data::own, Data::longNames})
      for (const Size size : {Size{320, 240}, Size{800, 600}}) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        const auto svg = pieTitleSizes(graph, size, PictureDevice::svg);
        EXPECT_FALSE(svg.empty()) << variant << " at " << size.width;
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
          for (const auto& [pixels, text] : pieTitleSizes(graph, size, device))
            for (const auto& [svgPixels, line] : svg)
              if (std::abs(svgPixels - pixels) >= 0.05) {
                char where[256];
                std::snprintf(where, sizeof where,
                              "\n%03d at %d: \"%s\" is %.2f pixels high on %s, \"%s\" %.2f in the SVG",
                              variant, size.width, text.c_str(), pixels, nameOf(device), line.c_str(),
                              svgPixels);
                all += where;
              }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// A grid of pies leaves each group label the room under its pie, down to the pie beneath: with names of 30
// characters at 300 by 300 and 320 by 240 the labels, broken over five lines under pies 13 pixels across,
// stood over the pie of the row below, and the last row's, lifted off the picture's foot, over its own; at
// 320 by 240 cairo left out a label that the bitmap and SVG devices drew. Every device shows the same labels,
// and none of their ink lies on a slice.
TEST_F(TextOverlap, PieGridLabelsKeepOffThePiesAndShowAlikeOnEveryDevice) {
  std::string all;
  for (const int16_t variant :
       {int16_t(KX_VARIANT_MULTIPLE_PIES), int16_t(KX_VARIANT_MULTIPLE_RING_PIES),
        int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES), int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES)})
    for (const Data data : {Data::own, Data::longNames})
      for (const Size size : {Size{300, 300}, Size{320, 240}, Size{800, 600}}) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        char where[64];
        std::snprintf(where, sizeof where, "\n%03d%s at %d: ", variant, data == Data::own ? "" : " long",
                      size.width);
        // The SVG writes each line of a label apart, in the group of its pie.
        std::set<int> svgShown;
        for (const SvgElement& text : svgOf(graph, size).texts())
          if (text.object == KX_OBJ_PIE_TITLE) svgShown.insert(text.group);
        EXPECT_FALSE(svgShown.empty()) << where;
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
          KxResult exported = E00_OK;
          size_t shown = 0;
          for (const InkRecorder::Ink& ink :
               rasterInks(graph, size, device, exported, PageGround::transparent, true)) {
            if (ink.object != KX_OBJ_PIE_TITLE) continue;
            ++shown;
            if (device == PictureDevice::bitmap && ink.overDrawn > 0)
              all += where + ("\"" + ink.text + "\" lies on " + std::to_string(ink.overDrawn) +
                              " drawn pixels on " + nameOf(device));
          }
          EXPECT_EQ(exported, E00_OK);
          if (shown != svgShown.size())
            all += where + std::string(nameOf(device)) + " shows " + std::to_string(shown) +
                   " labels, the SVG " + std::to_string(svgShown.size());
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// The picture a device exports of the graph as it stands: the file itself of the bitmap and SVG devices, the
// pixels of cairo's, whose PNG encoder may pack the same pixels otherwise.
Bytes exportedPicture(GraphPtr graph, Size size, PictureDevice device) {
  if (device == PictureDevice::cairo) {
    const Image image = devicePicture(graph, device, size.width, size.height);
    Bytes pixels(image.pixels.size() * sizeof(Argb));
    std::memcpy(pixels.data(), image.pixels.data(), pixels.size());
    return pixels;
  }
  DrawEnv* env = kx_AllocDevice(device == PictureDevice::svg ? KX_DEVICE_SVG : KX_DEVICE_BITMAP);
  kx_SetSize(env, uint16_t(size.width), uint16_t(size.height));
  kx_SetOutputFormat(env, device == PictureDevice::svg ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
  void* buffer = nullptr;
  uint32_t bytes = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, env, &buffer, &bytes), E00_OK);
  const auto* start = static_cast<const uint8_t*>(buffer);
  Bytes file(start, start + (buffer ? bytes : 0));
  if (buffer) kx_FreeMemory(env, buffer);
  kx_FreeDevice(env);
  return file;
}

// Charts whose layout cuts or fits their texts: radars with long names round the rim and in a small legend,
// bars with long names and with 500 groups under the frame, and a 3D chart with long names on its walls.
struct CopiedChart {
  int16_t variant;
  Data data;
};
constexpr CopiedChart kCopiedCharts[] = {{KX_VARIANT_RADAR_LINE, Data::longNames},
                                         {KX_VARIANT_RADAR_AREA_ABSOLUTE, Data::longNames},
                                         {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, Data::longNames},
                                         {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, Data::groups500},
                                         {KX_VARIANT_3D_RISER_BARS, Data::longNames}};

// A laid-out graph that a host clones draws as the graph it came from, on every device: the clone takes the
// layout's decisions that no document record carries, the cuts of long names in the legend and under the
// frame and a radar's fitted spoke names, so that none of its texts covers another where the original's gave
// way.
TEST_F(TextOverlap, AClonedGraphDrawsAsItsOriginal) {
  std::string all;
  for (const CopiedChart& c : kCopiedCharts)
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = laidOutCatalogue(c.variant, c.data, size);
      ASSERT_NE(graph, nullptr);
      const GraphPtr clone = Clone_TIFFGraph(graph);
      ASSERT_NE(clone, nullptr);
      for (const PictureDevice device : kPictureDevices)
        if (exportedPicture(clone, size, device) != exportedPicture(graph, size, device)) {
          char where[160];
          std::snprintf(where, sizeof where, "\n%03d%s at %d by %d: the clone draws otherwise on %s",
                        c.variant, kDataNames[int(c.data)], size.width, size.height, nameOf(device));
          all += where;
        }
      FreeGraphPtr(clone);
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A laid-out graph saved and loaded again, and drawn at the size it was laid out for without a new layout,
// shows no text over another: the document does not carry the layout's cuts of long names, and a legend's
// names are then cut at the edge of their cells, where they ran into the entries below.
TEST_F(TextOverlap, AReloadedDocumentKeepsItsTextsApart) {
  const ScratchFolder folder;
  const std::string path = folder.path("chart.kx");
  std::string all;
  for (const CopiedChart& c : kCopiedCharts)
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr graph = laidOutCatalogue(c.variant, c.data, size);
      ASSERT_NE(graph, nullptr);
      ASSERT_EQ(Save_TIFFGraph(graph, KX_LOAD_WHOLE, 1, 0, path.c_str()), E00_OK);
      const GraphPtr loaded = AllocGraphPtr();
      GraphDataInfo info{};
      GetGraphDataInfo(graph, &info);
      SetGraphDataInfo(loaded, &info);
      ASSERT_EQ(Load_TIFFGraph(loaded, KX_LOAD_WHOLE, path.c_str()), E00_OK);
      if (const Faults faults = faultsAsLaidOut(loaded, size); !faults.empty()) {
        char where[160];
        std::snprintf(where, sizeof where, "\n%03d%s at %d by %d:", c.variant, kDataNames[int(c.data)],
                      size.width, size.height);
        all += where + faultLines(faults);
      }
      FreeGraphPtr(loaded);
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

INSTANTIATE_TEST_SUITE_P(Charts, TextOverlap, ::testing::ValuesIn(drawings()), testName);

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// Whether two exports show the same picture: the same file, or on cairo, whose files may differ where the
// pictures do not, the same pixels.
bool samePicture(const Bytes& a, const Bytes& b, PictureDevice device) {
  if (a == b) return true;
  if (device != PictureDevice::cairo) return false;
  const Image x = decodeImage(a), y = decodeImage(b);
  return x.width == y.width && x.height == y.height && x.pixels == y.pixels;
}

// A new graph's first layout and export give the picture that every later one gives at the same size: the
// layout finds what it needs in the graph as it stands, not in what an earlier layout or drawing left there.
// Each variant is drawn on one device, the families whose layout once read such a leftover (the Pareto
// chart's value range, the 3D scatter's floor scales) on all three.
TEST_F(TextOverlap, ANewGraphsFirstPictureIsTheOneEveryLaterLayoutGives) {
  constexpr Size size{320, 240};
  std::string differing;
  for (int16_t variant = 0; variant < KX_VARIANT_COUNT; ++variant) {
    int trueDepth = 0;
    const GraphPtr probe = catalogue_graph(variant, &trueDepth);
    ASSERT_NE(probe, nullptr);
    const uint16_t type = GetGraphTypeIndex(probe);
    FreeGraphPtr(probe);
    const bool everyDevice = Is2DPareto(type) || Is3DScatterGraph(type);
    for (const PictureDevice device : kPictureDevices) {
      if (!everyDevice && device != kPictureDevices[variant % 3]) continue;
      const GraphPtr graph = catalogue_graph(variant, &trueDepth);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      const Bytes first = deviceFile(graph, device, size.width, size.height);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      if (!samePicture(first, deviceFile(graph, device, size.width, size.height), device))
        differing +=
            "\n  " + std::to_string(variant) + " " + kx_GetGraphTypeName(variant) + " on " + nameOf(device);
      FreeGraphPtr(graph);
    }
  }
  EXPECT_EQ(differing, "") << "the first picture differs from the second";
}

// The pies of a small grid show the same value labels on every device: the labels give way to the group
// labels of the pies drawn before them, whose bands were each device's own boxes, so that at 320 by 240 the
// SVG drew "44" and "36.9" on the fourth quarter's pie where the bitmap and cairo drew neither, and cairo
// drew one value a pie in a grid of 50 where the others drew two.
TEST_F(TextOverlap, PieGridsShowTheSameValueLabelsOnEveryDevice) {
  std::string all;
  for (const int16_t variant :
       {int16_t(KX_VARIANT_PIE), int16_t(KX_VARIANT_MULTIPLE_PIES), int16_t(KX_VARIANT_MULTIPLE_RING_PIES),
        int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES), int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES)})
    for (const Data data : {Data::own, Data::longNames, Data::groups50})
      for (const Size size : {Size{300, 300}, Size{320, 240}, Size{333, 201}}) {
        if (variant == KX_VARIANT_PIE && data != Data::groups50) continue;  // one pie, no grid
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        const std::string where = "\n" + std::to_string(variant) + kDataNames[int(data)] + " at " +
                                  std::to_string(size.width) + ": ";
        std::multiset<std::string> svg;
        for (const SvgElement& text : svgOf(graph, size).texts())
          if (text.object == KX_OBJ_PIE_VALUE_LABEL) svg.insert(text.text);
        EXPECT_FALSE(svg.empty()) << where;
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
          KxResult exported = E00_OK;
          std::multiset<std::string> drawn;
          for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
            if (ink.object == KX_OBJ_PIE_VALUE_LABEL) drawn.insert(ink.text);
          EXPECT_EQ(exported, E00_OK);
          std::string missing, extra;
          for (const std::string& value : svg)
            if (drawn.count(value) < svg.count(value)) missing += " " + value;
          for (const std::string& value : drawn)
            if (svg.count(value) < drawn.count(value)) extra += " " + value;
          if (!missing.empty() || !extra.empty())
            all += where + nameOf(device) + " leaves out" + missing + ", draws besides" + extra;
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// Values of a billion in a grid of pies at 320 by 240: the value labels of neighbouring pies stood on one
// line less than a pixel apart and read as one number, "1018571450.031094805487.84". A value label keeps a
// space of its font clear of another's on its line, or gives way, alike on every device.
TEST_F(TextOverlap, PieGridValueLabelsOnOneLineKeepASpaceApart) {
  std::string all;
  for (const int16_t variant :
       {int16_t(KX_VARIANT_PIE), int16_t(KX_VARIANT_MULTIPLE_PIES), int16_t(KX_VARIANT_MULTIPLE_RING_PIES),
        int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES), int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES)})
    for (const Size size : {Size{300, 300}, Size{320, 240}, Size{333, 201}}) {
      const GraphPtr graph = laidOutCatalogue(variant, Data::largeValues, size);
      ASSERT_NE(graph, nullptr);
      const std::string faults = faultLines(faultsAsLaidOut(graph, size));
      if (!faults.empty())
        all += "\n" + std::to_string(variant) + " at " + std::to_string(size.width) + faults;
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The lines of a level text's ink from the top: the runs of rows that hold ink, apart where a row holds none,
// each as the leftmost and rightmost column inked in it.
std::vector<std::pair<int, int>> inkedLines(const InkRecorder::Ink& ink) {
  std::map<int, std::pair<int, int>> rows;
  for (const auto& [x, y] : ink.pixels) {
    const auto [row, fresh] = rows.try_emplace(y, x, x);
    if (!fresh) row->second = {std::min(row->second.first, x), std::max(row->second.second, x)};
  }
  std::vector<std::pair<int, int>> lines;
  int last = INT32_MIN;
  for (const auto& [y, run] : rows) {
    if (lines.empty() || y != last + 1)
      lines.push_back(run);
    else
      lines.back() = {std::min(lines.back().first, run.first), std::max(lines.back().second, run.second)};
    last = y;
  }
  return lines;
}

// How wide a line of `em` pixels stands as the common sans faces advance its characters.
double advancedWidth(const std::string& line, double em) {
  double units = 0;
  for (const char c : line) units += nominalAdvance(static_cast<unsigned char>(c));
  return em * units / kAdvanceUnits;
}

// Each group label of a grid of pies stands on the same lines on every device, and no value label's ink
// meets a group label's. Each device broke the label again in a box of its own measure, so that at 300 by 300
// the fourth quarter's label read "Q4 2026 / 4 of" in the SVG and "Q4 / 2026 4" on the bitmap, and the first
// quarter's of the proportional ring pies at 320 by 240 stood on four lines in the SVG and on five on the
// others. The SVG writes each line apart; the bitmap's and cairo's lines are the runs of their ink's rows,
// each as wide as the SVG's line's characters advance, within a fifth and half a height.
TEST_F(TextOverlap, PieGridGroupLabelsStandOnTheSameLinesOnEveryDevice) {
  std::string all;
  for (const int16_t variant :
       {int16_t(KX_VARIANT_PIE), int16_t(KX_VARIANT_MULTIPLE_PIES), int16_t(KX_VARIANT_MULTIPLE_RING_PIES),
        int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES), int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES)})
    for (const Data data : {Data::own, Data::longNames})
      for (const Size size : {Size{300, 300}, Size{320, 240}, Size{333, 201}}) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        const std::string where = "\n" + std::to_string(variant) + kDataNames[int(data)] + " at " +
                                  std::to_string(size.width) + ": ";
        std::vector<std::vector<std::string>> svg;  // each label's lines, in the order drawn
        std::vector<double> svgEm;
        int group = INT32_MIN;
        for (const SvgElement& line : svgOf(graph, size).texts({.object = KX_OBJ_PIE_TITLE})) {
          if (svg.empty() || line.group != group)
            svg.emplace_back(), svgEm.push_back(line.number("font-size"));
          svg.back().push_back(line.text);
          group = line.group;
        }
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
          KxResult exported = E00_OK;
          const std::vector<InkRecorder::Ink> inks = rasterInks(graph, size, device, exported);
          EXPECT_EQ(exported, E00_OK);
          size_t label = 0;
          for (const InkRecorder::Ink& title : inks) {
            if (title.object != KX_OBJ_PIE_TITLE) continue;
            for (const InkRecorder::Ink& value : inks)
              if (value.object == KX_OBJ_PIE_VALUE_LABEL && inkCover(title, value) >= kCover)
                all += where + "\"" + value.text + "\" meets \"" + title.text + "\" on " + nameOf(device);
            const std::vector<std::pair<int, int>> lines = inkedLines(title);
            const std::vector<std::string> none;
            const std::vector<std::string>& expected = label < svg.size() ? svg[label] : none;
            bool alike = label < svg.size() && lines.size() == expected.size() &&
                         std::abs(title.em - svgEm[label]) < 0.05;
            for (size_t i = 0; alike && i < lines.size(); ++i) {
              const double width = lines[i].second - lines[i].first + 1;
              const double advanced = advancedWidth(expected[i], title.em);
              alike = std::abs(width - advanced) <= advanced / 5 + title.em / 2;
            }
            if (!alike) {
              std::string seen = where + nameOf(device) + " inks \"" + title.text + "\" at " +
                                 std::to_string(title.em) + " px on lines";
              for (const auto& [left, right] : lines) seen += " " + std::to_string(right - left + 1);
              seen += " px wide; the SVG writes";
              for (const std::string& line : expected) seen += " \"" + line + "\"";
              all += seen;
            }
            ++label;
          }
          if (label != svg.size())
            all += where + nameOf(device) + " draws " + std::to_string(label) + " labels, the SVG " +
                   std::to_string(svg.size());
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// A pie of a grid as the SVG draws it: the box of its top face's ellipse.
struct Pie {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
};

// Each group's pie, found from its slices' paths.
std::map<int, Pie> piesOf(const SvgDocument& svg) {
  std::map<int, Pie> pies;
  for (const SvgElement& slice : svg.shapes({.object = KX_OBJ_PIE_SLICE})) {
    // The rim from (x0, y0) to (x1, y1), then the edge back toward the middle, a radius off (x1, y1).
    double x0 = 0, y0 = 0, rx = 0, ry = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (std::sscanf(slice["d"].c_str(), " M %lf,%lf A %lf,%lf %*f %*d %*d %lf,%lf L %lf,%lf", &x0, &y0, &rx,
                    &ry, &x1, &y1, &x2, &y2) != 8 ||
        rx <= 0 || ry <= 0)
      continue;
    const double edge = std::hypot(x2 - x1, (y2 - y1) * rx / ry);
    if (edge <= 0) continue;
    const double cx = x1 + (x2 - x1) * rx / edge, cy = y1 + (y2 - y1) * rx / edge;
    pies[slice.group] = {cx - rx, cy - ry, cx + rx, cy + ry};
  }
  return pies;
}

// The nearest pie below `pie` in its column, or none.
const Pie* pieBeneath(const std::map<int, Pie>& pies, const Pie& pie) {
  const Pie* beneath = nullptr;
  for (const auto& [other, below] : pies)
    if (std::abs((below.left + below.right) - (pie.left + pie.right)) < 4 && below.top > pie.bottom &&
        (!beneath || below.top < beneath->top))
      beneath = &below;
  return beneath;
}

// A grid of pies names every pie whose room above the pie beneath holds its label at the least readable size,
// on every device alike, and no label's ink reaches the pie beneath. In 50 and 500 groups at 333 by 201 the
// labels of the pies with a pie beneath were left out on every device, with some 19 pixels between the rows
// where a label at its least size stands in 10, while the last row's stood at their full size. (In 500 groups
// the pies are drawn alike, but the SVG no longer names each shape's group.)
TEST_F(TextOverlap, PieGridGroupLabelsShowWhereThePieBeneathLeavesThemRoom) {
  std::string all;
  for (const int16_t variant : {int16_t(KX_VARIANT_MULTIPLE_PIES), int16_t(KX_VARIANT_MULTIPLE_RING_PIES)})
    for (const Size size : {Size{333, 201}, Size{320, 240}}) {
      const GraphPtr graph = laidOutCatalogue(variant, Data::groups50, size);
      ASSERT_NE(graph, nullptr);
      const std::string where =
          "\n" + std::to_string(variant) + " in 50 groups at " + std::to_string(size.width) + ": ";
      const SvgDocument svg = svgOf(graph, size);
      const std::map<int, Pie> pies = piesOf(svg);
      EXPECT_GE(pies.size(), 16u) << where;
      std::map<std::string, std::set<std::string>> named;  // by device: the labels drawn
      double em = 0;                                       // the largest size a label is drawn at
      for (const SvgElement& line : svg.texts({.object = KX_OBJ_PIE_TITLE})) {
        named["svg"].insert(line.text);
        em = std::max(em, line.number("font-size"));
      }
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        KxResult exported = E00_OK;
        for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported)) {
          if (ink.object != KX_OBJ_PIE_TITLE) continue;
          named[nameOf(device)].insert(ink.text);
          // Its pie stands above it, the pie beneath in the same column below.
          for (const auto& [group, pie] : pies) {
            const double middle = (pie.left + pie.right) / 2;
            if (middle >= ink.left && middle <= ink.right + 1 && pie.top > ink.top && pie.top <= ink.bottom)
              all += where + "\"" + ink.text + "\" reaches the pie beneath on " + nameOf(device);
          }
        }
        EXPECT_EQ(exported, E00_OK);
        if (named[nameOf(device)] != named["svg"])
          all += where + nameOf(device) + " names " + std::to_string(named[nameOf(device)].size()) +
                 " pies, the SVG " + std::to_string(named["svg"].size());
      }
      // The group title is of 10 points and shrinks to 6; its label stands a line and its gap beneath.
      const double least = em * 6 / 10;
      for (const auto& [group, pie] : pies) {
        const Pie* beneath = pieBeneath(pies, pie);
        char label[KX_TEXT_SIZE] = {};
        GetGraphGroupsLabel(graph, int16_t(group), label);
        if (beneath && beneath->top - pie.bottom >= 2 * least && !named["svg"].contains(label))
          all += where + "\"" + label + "\" is left out with " + std::to_string(beneath->top - pie.bottom) +
                 " px above the pie beneath";
      }
      EXPECT_GT(named["svg"].size(), 0u) << where;
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A grid of pies with long names names every pie with a pie beneath it, each label's lines a line of 1.15 of
// its font's height (up to a whole pixel) apart, as many labels on every device, and no label's ink meets
// another text's. With long names at 320 by 240 the proportional ring pies left out the first quarter's
// label, five lines counted at a pixel more each than that line, with room for it above the pie beneath: the
// bitmap and cairo set their own lines a pixel taller. The SVG writes each line apart; on the raster devices
// a label's ink, from its first line's top to its last line's foot, stands within as many such lines as it
// has.
TEST_F(TextOverlap, PieGridGroupLabelLinesStandALineApartOnEveryDevice) {
  std::string all;
  for (const int16_t variant :
       {int16_t(KX_VARIANT_MULTIPLE_PIES), int16_t(KX_VARIANT_MULTIPLE_RING_PIES),
        int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES), int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES)})
    for (const Size size : {Size{320, 240}, Size{480, 360}}) {
      const GraphPtr graph = laidOutCatalogue(variant, Data::longNames, size);
      ASSERT_NE(graph, nullptr);
      const std::string where =
          "\n" + std::to_string(variant) + " with long names at " + std::to_string(size.width) + ": ";
      if (std::getenv("KX_TEXT_SWEEP_PICTURES")) {
        rowName = where.substr(1, where.size() - 3);
        drawingSize = size;
        writePictures(graph, "");
      }
      const SvgDocument svg = svgOf(graph, size);
      const std::map<int, Pie> pies = piesOf(svg);
      EXPECT_GE(pies.size(), 4u) << where;
      std::map<int, std::vector<double>> baselines;  // each label's lines, by group
      std::map<int, double> ems;
      for (const SvgElement& line : svg.texts({.object = KX_OBJ_PIE_TITLE})) {
        baselines[line.group].push_back(line.number("y"));
        ems[line.group] = line.number("font-size");
      }
      const auto pitchOf = [](double em) { return std::ceil(em * 1.15 - 1e-9); };
      for (const auto& [group, pie] : pies) {
        if (!baselines.contains(group)) {
          if (pieBeneath(pies, pie))
            all += where + "the SVG leaves out group " + std::to_string(group) + "'s label above another pie";
          continue;
        }
        const std::vector<double>& y = baselines[group];
        for (size_t i = 1; i < y.size(); ++i)
          if (std::abs(y[i] - y[i - 1] - pitchOf(ems[group])) > 0.01)
            all += where + "the SVG sets group " + std::to_string(group) + "'s lines " +
                   std::to_string(y[i] - y[i - 1]) + " px apart at " + std::to_string(ems[group]) + " px";
      }
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        KxResult exported = E00_OK;
        const std::vector<InkRecorder::Ink> inks = rasterInks(graph, size, device, exported);
        EXPECT_EQ(exported, E00_OK);
        const auto isTitle = [](const InkRecorder::Ink& ink) { return ink.object == KX_OBJ_PIE_TITLE; };
        const auto labels = size_t(std::ranges::count_if(inks, isTitle));
        for (const InkRecorder::Ink& title : inks | std::views::filter(isTitle)) {
          const size_t lines = inkedLines(title).size();
          const double high = title.bottom - title.top + 1;
          if (high > double(lines) * pitchOf(title.em))
            all += where + nameOf(device) + " inks \"" + title.text + "\" " + std::to_string(high) +
                   " px high on " + std::to_string(lines) + " lines at " + std::to_string(title.em) + " px";
          for (const InkRecorder::Ink& other : inks)
            if (&other != &title && inkCover(title, other) >= kCover)
              all += where + "\"" + other.text + "\" meets \"" + title.text + "\" on " + nameOf(device);
        }
        if (labels != baselines.size())
          all += where + nameOf(device) + " draws " + std::to_string(labels) + " labels, the SVG " +
                 std::to_string(baselines.size());
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// Names beside a vertical category axis that are cut to their room take the same cut on every device, by the
// measure that they share: by each device's own, a horizontal bar chart with long names at 333 by 201 read
// "Q1 2026..." on the bitmap and "Q1 2026 1..." in the SVG.
TEST_F(TextOverlap, NamesCutToTheirRoomReadAlikeOnEveryDevice) {
  std::string all;
  size_t cutInAll = 0;
  for (const int16_t variant :
       {int16_t(KX_VARIANT_HORIZONTAL_AREA_ABSOLUTE), int16_t(KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE),
        int16_t(KX_VARIANT_HORIZONTAL_BAR_ABSOLUTE)})
    for (const Size size : {Size{300, 300}, Size{320, 240}, Size{333, 201}}) {
      const GraphPtr graph = laidOutCatalogue(variant, Data::longNames, size);
      ASSERT_NE(graph, nullptr);
      std::map<std::string, std::multiset<std::string>> cuts;  // the names that each device draws cut
      const auto keep = [](std::multiset<std::string>& names, int object, const std::string& text) {
        if (object == KX_OBJ_CATEGORY_LABEL && text.ends_with("...")) names.insert(text);
      };
      for (const SvgElement& text : svgOf(graph, size).texts()) keep(cuts["svg"], text.object, text.text);
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        KxResult exported = E00_OK;
        for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
          keep(cuts[nameOf(device)], ink.object, ink.text);
        EXPECT_EQ(exported, E00_OK);
      }
      cutInAll += cuts["svg"].size();
      for (const char* device : {"bitmap", "cairo"})
        if (cuts[device] != cuts["svg"]) {
          all += "\n" + std::to_string(variant) + " at " + std::to_string(size.width) + ": " + device + ":";
          for (const std::string& cut : cuts[device]) all += " \"" + cut + "\"";
          all += "; svg:";
          for (const std::string& cut : cuts["svg"]) all += " \"" + cut + "\"";
        }
      FreeGraphPtr(graph);
    }
  EXPECT_GT(cutInAll, 0u);
  EXPECT_EQ(all, "");
}

// The category names that each device draws of the graph at the size, each as the reader reads it: the lines
// of a name broken over lines joined by a space.
std::map<std::string, std::multiset<std::string>> categoryNamesDrawn(GraphPtr graph, Size size,
                                                                     int object = KX_OBJ_CATEGORY_LABEL) {
  const auto read = [](std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
  };
  std::map<std::string, std::multiset<std::string>> names;
  // Each name's lines, in the order written, by its group; a table's row labels by their series.
  std::map<int, std::string> svgNames;
  for (const SvgElement& line : svgOf(graph, size).texts({.object = object})) {
    std::string& name = svgNames[object == KX_OBJ_BOX_PLOT_TABLE_SERIES_LABEL ? line.series : line.group];
    name += (name.empty() ? "" : " ") + line.text;
  }
  for (const auto& [group, name] : svgNames) names["svg"].insert(name);
  for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
      if (ink.object == object) names[nameOf(device)].insert(read(ink.text));
    EXPECT_EQ(exported, E00_OK);
  }
  return names;
}

// Whether a name beside horizontal bars stands whole or cut is judged alike on every device, by a length that
// no device's own measure exceeds: judged by each device's own, the guide's regions at 640 by 480 read
// "Bourgogne-Franche-C..." on the bitmap and "Bourgogne-Franche-..." in the SVG, and
// "Auvergne-Rhone- Alpes" stood whole on the raster devices and cut in the SVG; judged by a length that
// counted every small letter as wide as the widest, a triage's "Very urgent" was cut to "Very urg..." at 320
// by 240, where it fits on every device.
TEST_F(TextOverlap, NamesBesideBarsStandWholeOrCutAlikeOnEveryDevice) {
  static std::string all;
  static std::map<int, std::multiset<std::string>> svgNames;  // of the guide program drawn, by width
  all.clear();
  static const auto compare = [](const std::string& where,
                                 std::map<std::string, std::multiset<std::string>> names) {
    for (const char* device : {"bitmap", "cairo"})
      if (names[device] != names["svg"]) {
        all += "\n" + where + ": " + device + ":";
        for (const std::string& name : names[device]) all += " \"" + name + "\"";
        all += "; svg:";
        for (const std::string& name : names["svg"]) all += " \"" + name + "\"";
      }
  };
  for (const int16_t variant :
       {int16_t(KX_VARIANT_HORIZONTAL_AREA_ABSOLUTE), int16_t(KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE),
        int16_t(KX_VARIANT_HORIZONTAL_BAR_ABSOLUTE)})
    for (const Size size : {Size{320, 240}, Size{333, 201}, Size{640, 480}}) {
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(variant, &trueDepth);
      ASSERT_NE(graph, nullptr);
      reshape(graph, Data::longNames);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      compare(std::to_string(variant) + " at " + std::to_string(size.width), categoryNamesDrawn(graph, size));
      FreeGraphPtr(graph);
    }
  // A host's new graph fits the names' font to their rows, where each device cut them to its own measure of
  // the widest: twelve months read "F... ... Apr ..." at 27 pixels at 800 by 600.
  const auto& [months, sales, spread] = twelveMonths();
  const std::set<std::string> whole(months.begin(), months.end());
  for (const Size size : {Size{320, 240}, Size{800, 600}}) {
    const GraphPtr graph = hostGraph(KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, sales, months);
    ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
    const std::string at = "months as a new graph at " + std::to_string(size.width);
    auto names = categoryNamesDrawn(graph, size);
    compare(at, names);
    EXPECT_GE(names["svg"].size(), 6u) << at;
    for (const std::string& name : names["svg"])
      if (!whole.contains(name)) all += "\n" + at + ": \"" + name + "\" is not a whole name";
    FreeGraphPtr(graph);
  }
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  guide_writer = [](GraphPtr graph, const char* name, uint32_t flags) {
    for (const Size size : {Size{320, 240}, Size{333, 201}, Size{640, 480}}) {
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)),
                E00_OK);
      // A spectral map's rows are named by its second category axis.
      for (const int object : {KX_OBJ_CATEGORY_LABEL, KX_OBJ_CATEGORY2_LABEL}) {
        auto names = categoryNamesDrawn(graph, size, object);
        compare(std::string(name) + " at " + std::to_string(size.width), names);
        svgNames[size.width].insert(names["svg"].begin(), names["svg"].end());
      }
    }
    return 0;
  };
  svgNames.clear();
  EXPECT_EQ(guide_main_jobless_map(), 0);
  // At 640 by 480 the name's face advances it 138.3 pixels in a cell of 137, as the SVG sets it: every device
  // cuts it, where the raster devices, which set it 134 pixels long, stood it whole.
  EXPECT_FALSE(svgNames[640].contains("Auvergne-Rhone-Alpes")) << "the name is longer than its room at 640";
  EXPECT_TRUE(std::ranges::any_of(svgNames[640], [](const std::string& name) {
    return name.starts_with("Auvergne-Rhone") && name.ends_with("...");
  })) << "the name is cut at 640 on every device";
  svgNames.clear();
  EXPECT_EQ(guide_main_triage_wait(), 0);
  EXPECT_TRUE(svgNames[320].contains("Very urgent")) << "the name fits its room on every device";
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_EQ(all, "");
}

// A 3D XY column line reads two columns an item, and its items are counted by the data format: the guide's
// grid load over four seasons set no format, so each column counted as a season, the depth held eight rows,
// the last four empty, and the walls, giving way among eight names, named "Winter" alone at 800 by 600. With
// two values an item the four ribbons fill the depth, and the walls name more than one season, the same on
// every device.
TEST_F(TextOverlap, ColumnLineRibbonsTakeTheirRowsAndNames) {
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  static std::map<std::string, std::multiset<std::string>> names;  // the season names that each device draws
  names.clear();
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    const Size size{800, 600};
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
    for (const SvgElement& name : svgOf(graph, size).texts({.object = KX_OBJ_AXIS3D_Z_LABEL}))
      names["svg"].insert(name.text);
    for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
      KxResult exported = E00_OK;
      for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
        if (ink.object == KX_OBJ_AXIS3D_Z_LABEL) names[nameOf(device)].insert(ink.text);
      EXPECT_EQ(exported, E00_OK);
    }
    return 0;
  };
  EXPECT_EQ(guide_main_load_curves(), 0);
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  const std::set<std::string> seasons = {"Winter", "Spring", "Summer", "Autumn"};
  EXPECT_GE(names["svg"].size(), 2u);
  for (const std::string& name : names["svg"]) EXPECT_TRUE(seasons.contains(name)) << name;
  for (const char* device : {"bitmap", "cairo"}) EXPECT_EQ(names[device], names["svg"]) << device;
}

// A name beside horizontal bars breaks over two lines where they stand within its own row, and keeps to one
// line, cut, only where its lines would reach another row: the gallery's survey at 333 by 201 cut "Delivery
// time", whose two lines ink 26 pixels of its row of 29, to "Delivery t...". Each device breaks or cuts a
// name alike, and no name's ink meets another's. The names of two short words fit their rows on two lines at
// every size here (rows of 29 pixels and more); the region's first word is wider than its cell in the small
// pictures, and there it is cut.
TEST_F(TextOverlap, NamesBesideBarsBreakWhereTheirLinesStandInTheirRow) {
  static const char* const kYears[] = {"2025", "2026"};
  static const double kShare[][GALLERY_MAX_GROUPS] = {{34, 22, 18, 15, 11}, {29, 25, 21, 14, 11}};
  static const char* const kSurvey[] = {"Price", "Delivery time", "Quality", "Service", "Range"};
  static const char* const kLastLong[] = {"Price", "Delivery time", "Quality", "After sales",
                                          "Provence-Alpes-Cote d'Azur"};
  // Thirteen regions, in rows about 13 pixels high at 320 by 240, where a name of two lines stands in its row
  // by a pixel or not at all, and names of one long word are cut.
  static const char* const kRegions[] = {"North-East-Coast-Lowlands",
                                         "Upper Valley",
                                         "Lake District",
                                         "Western Isles and Channels",
                                         "Capital",
                                         "Old Harbour",
                                         "Southern-Midland-Border",
                                         "Riverside",
                                         "High Plateau",
                                         "Coast",
                                         "Forest of the Hills",
                                         "East Gate",
                                         "Far-South-Western-Peninsula"};
  static const double kRates[][GALLERY_MAX_GROUPS] = {
      {6.5, 6.6, 5.9, 7.0, 6.2, 7.3, 9.6, 7.6, 7.3, 7.1, 9.4, 6.2, 8.6},
      {6.2, 6.4, 5.6, 6.8, 6.0, 7.1, 9.4, 7.3, 7.1, 6.9, 9.2, 6.0, 8.4}};
  const std::set<std::string> whole = {"Price",   "Delivery time", "Quality",
                                       "Service", "Range",         "After sales"};
  std::string all;
  for (const auto& [groups, count] :
       {std::pair{kSurvey, 5}, std::pair{kLastLong, 5}, std::pair{kRegions, 13}})
    for (const Size size : {Size{333, 201}, Size{320, 240}, Size{480, 360}}) {
      const GallerySheet sheet = {"Main reason to buy (% of answers)", 2, count, kYears, groups,
                                  count == 5 ? kShare : kRates};
      const GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE);
      ASSERT_NE(graph, nullptr);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
      const std::string at = std::to_string(count) + " names, \"" + groups[count - 1] + "\" last, at " +
                             std::to_string(size.width);
      all += faultLines(faultsAsLaidOut(graph, size));
      const auto names = categoryNamesDrawn(graph, size);
      for (const char* device : {"bitmap", "cairo", "svg"}) {
        const std::multiset<std::string>& drawn = names.at(device);
        EXPECT_LE(drawn.size(), size_t(count)) << at << " on " << device;
        EXPECT_GE(drawn.size(), count == 5 ? 5u : 3u) << at << " on " << device;
        for (int g = 0; g < count; ++g)
          if (whole.contains(groups[g]) && !drawn.contains(groups[g]))
            all += "\n" + at + " on " + device + ": \"" + groups[g] + "\" is not whole";
        if (drawn != names.at("svg")) {
          all += "\n" + at + ": " + device + ":";
          for (const std::string& name : drawn) all += " \"" + name + "\"";
          all += "; svg:";
          for (const std::string& name : names.at("svg")) all += " \"" + name + "\"";
        }
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A box plot's statistics table that has no room to show its texts at the least readable size gives way,
// and the category labels name the boxes, where it drew its cells empty: at 333 by 201 its rows had 8 virtual
// pixels and showed only the group names, and in 50 or 500 groups its columns were narrower than a digit.
// A table that is drawn shows every value and row label: at 333 by 201, where the table ends in the room
// that the layout left under the plot, the plot gives it room to show them. The names that stand in its place
// beside a sideways plot, in fonts fitted to their rows as a new graph fits them, stand whole and alike on
// every device, where the twelve months at 320 by 240 read "Jan Feb Mar Apr M... Jun" on the bitmap, nearly
// all whole on cairo and "J... F... ... Apr ..." in the SVG: each device cut them to its own measure of the
// widest name. Under the address sanitiser, which draws some ten times slower, a few of the charts alone.
TEST_F(TextOverlap, StatisticsTablesWithoutRoomGiveWay) {
  struct Case {
    Data data;
    Size size;
    bool table;
  };
  const Case cases[] = {{Data::own, {333, 201}, true},        {Data::own, {320, 240}, true},
                        {Data::own, {800, 600}, true},        {Data::groups50, {320, 240}, false},
                        {Data::groups500, {300, 300}, false}, {Data::groups500, {800, 600}, false},
                        {Data::longNames, {320, 240}, true}};
  std::string all;
  for (const Case& c : cases) {
#if defined(__SANITIZE_ADDRESS__)
    if (c.data == Data::groups500) continue;
#endif
    const GraphPtr graph = laidOutCatalogue(KX_VARIANT_BOX_PLOT, c.data, c.size);
    ASSERT_NE(graph, nullptr);
    const std::string at =
        "\n" + std::string(kDataNames[int(c.data)]) + " at " + std::to_string(c.size.width);
    const SvgDocument svg = svgOf(graph, c.size);
    const size_t cells = svg.shapes({.object = KX_OBJ_BOX_PLOT_TABLE_CELL}).size();
    const size_t names = svg.texts({.object = KX_OBJ_CATEGORY_LABEL}).size();
    if (c.table != (cells > 0) || (names > 0) == c.table)
      all += at + ": " + std::to_string(cells) + " table cells and " + std::to_string(names) +
             " category labels";
    for (const PictureDevice device : kPictureDevices) {
      auto sizes = statisticsTableTextSizes(graph, c.size, device);
      const size_t labels = sizes[KX_OBJ_BOX_PLOT_TABLE_SERIES_LABEL].size(),
                   values = sizes[KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT].size();
      if (labels != (c.table ? 3u : 0u) || values != (c.table ? cells : 0u))
        all += at + " on " + nameOf(device) + ": " + std::to_string(labels) + " row labels and " +
               std::to_string(values) + " values in " + std::to_string(cells) + " cells";
    }
    FreeGraphPtr(graph);
  }
  // Names beside a sideways plot, where each device cut them to its own measure, and under an upright one.
  enum class Shown { either, table, names };
  struct Host {
    size_t groups;
    bool sideways;
    Size size;
    Shown shown = Shown::either;
  };
  // Eight groups on their side at 320 by 240 and six at 333 by 201 drew the table as a bare block of cells,
  // with no value, no row label and no name beside the boxes: the rows were judged high enough before the
  // header row above them took its height off the plot. Sixteen at 480 by 360, whose rows hold their values
  // with less than a pixel to spare, keep the table, and seventeen give way.
  const Host hosts[] = {{12, true, {320, 240}},
                        {12, true, {333, 201}},
                        {12, true, {480, 360}},
                        {12, true, {800, 600}},
                        {12, false, {333, 201}},
                        {50, true, {320, 240}},
                        {50, true, {480, 360}},
                        {50, false, {320, 240}},
                        {500, true, {333, 201}},
                        {8, true, {320, 240}, Shown::names},
                        {6, true, {333, 201}, Shown::names},
                        {16, true, {480, 360}, Shown::table},
                        {17, true, {480, 360}, Shown::names}};
  const auto& [months, sales, spread] = twelveMonths();
  for (const Host& h : hosts) {
#if defined(__SANITIZE_ADDRESS__)
    if (h.shown == Shown::either && &h != &hosts[0]) continue;
#endif
    std::vector<std::string> groups = months;
    std::vector<std::vector<double>> rows = spread;
    if (h.groups != months.size()) {
      groups.clear();
      for (size_t g = 0; g < h.groups; ++g) groups.push_back("G" + std::to_string(g + 1));
      for (size_t s = 0; s < rows.size(); ++s) {
        rows[s].clear();
        for (size_t g = 0; g < h.groups; ++g) rows[s].push_back(spread[s][g % spread[s].size()]);
      }
    }
    const std::multiset<std::string> whole(groups.begin(), groups.end());
    const GraphPtr graph = hostGraph(KX_VARIANT_BOX_PLOT, rows, groups);
    titleAndLayOut(graph, h.size, h.sideways);
    const std::string at = "\n" + std::to_string(h.groups) + (h.sideways ? " sideways" : " upright") +
                           " at " + std::to_string(h.size.width);
    auto names = categoryNamesDrawn(graph, h.size);
    const std::multiset<std::string>& svgNames = names["svg"];
    const size_t cells = svgOf(graph, h.size).shapes({.object = KX_OBJ_BOX_PLOT_TABLE_CELL}).size();
    if (svgNames.empty() && cells == 0) all += at + ": neither the table nor the names are drawn";
    if (h.shown != Shown::either && (cells > 0) != (h.shown == Shown::table))
      all += at + ": " + std::to_string(cells) + " table cells and " + std::to_string(svgNames.size()) +
             " names";
    // A table that is drawn shows a value in every cell and names every group in its rows (columns).
    for (const PictureDevice device : kPictureDevices) {
      if (cells == 0) break;
      auto sizes = statisticsTableTextSizes(graph, h.size, device);
      const size_t groupNames = sizes[h.sideways ? KX_OBJ_BOX_PLOT_TABLE_SERIES_LABEL
                                                 : KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL]
                                    .size(),
                   values = sizes[KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT].size();
      if (groupNames != h.groups || values != cells)
        all += at + " on " + nameOf(device) + ": " + std::to_string(groupNames) + " group names and " +
               std::to_string(values) + " values in " + std::to_string(cells) + " cells";
    }
    for (const auto& [device, drawn] : names) {
      for (const std::string& name : drawn)
        if (!whole.contains(name)) all += at + " on " + device + ": \"" + name + "\" is not a whole name";
      if (drawn != svgNames) {
        all += at + ": " + device + ":";
        for (const std::string& name : drawn) all += " \"" + name + "\"";
      }
    }
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// Every column of the statistics table beside a sideways box plot is named: "# Pts", "Mean" and "IQR" each
// stand whole over their columns on every device, or the table gives way whole and the category labels name
// the boxes; and the groups' names beside them stand whole where the page has room for them, which four
// depots at 320 by 240 had, cut to "Nor..." and "Sou..." with some 75 pixels bare left of them, the names'
// column given only what the statistics left of the table's band. The headers gave way to one another as
// group names under an upright plot do, and the columns shared the band by their texts' lengths in characters
// rather than by what each needs: seven groups at 320 by 240 showed "# Pts" and "IQR" over three columns of
// numbers, and four depots "# Pts" alone over values cut to "2...", on every device; at 480 and 800 "Mean"
// was left out of tables of whole numbers, on the guide's page too. At 320 by 240 and 333 by 201 on a page of
// the picture's size the band holds the names with "# Pts" broken over two lines, and a table of thousands
// with decimals gives way. Some hosts' means and spreads carry decimals, so that a column's values need more
// than its name. Under the address sanitiser, which draws some ten times slower, the seven groups alone.
TEST_F(TextOverlap, SidewaysStatisticsTablesNameEveryColumn) {
  const std::multiset<std::string> statistics = {"# Pts", "Mean", "IQR"};
  enum class Shown { table, names };
  enum class Values { whole, decimals, thousands };
  struct Host {
    int groups;
    Size size;
    bool guidePage;
    Values values;
    Shown shown;
  };
  const Host hosts[] = {{4, {320, 240}, false, Values::decimals, Shown::table},
                        {7, {320, 240}, false, Values::whole, Shown::table},
                        {7, {320, 240}, false, Values::thousands, Shown::names},
                        {4, {333, 201}, false, Values::decimals, Shown::table},
                        {4, {480, 360}, false, Values::whole, Shown::table},
                        {4, {800, 600}, false, Values::decimals, Shown::table},
                        {7, {800, 600}, false, Values::whole, Shown::table},
                        {12, {800, 600}, false, Values::decimals, Shown::table},
                        {30, {800, 600}, false, Values::whole, Shown::table},
                        {7, {320, 240}, true, Values::whole, Shown::table},
                        {12, {320, 240}, true, Values::decimals, Shown::table},
                        {20, {333, 201}, true, Values::whole, Shown::table}};
  std::string all;
  for (const Host& h : hosts) {
#if defined(__SANITIZE_ADDRESS__)
    if (h.groups != 7) continue;
#endif
    std::vector<std::string> groups;
    std::vector<std::vector<double>> hinges(5);
    for (int g = 0; g < h.groups; ++g) {
      groups.push_back(h.groups == 4 ? kDepots[size_t(g)] : "G" + std::to_string(g + 1));
      for (int s = 0; s < 5; ++s)
        hinges[size_t(s)].push_back(h.values == Values::whole ? 10 + 5 * s + g % 7
                                    : h.values == Values::decimals
                                        ? 9.5 + 6.25 * s + 1.37 * (g % 7)
                                        : 9500.5 + 6250.25 * s + 1370.37 * (g % 7));
    }
    const GraphPtr graph = hostGraph(KX_VARIANT_BOX_PLOT, hinges, groups);
    if (h.guidePage) {
      SetGraphDocSize(graph, 16933, 12700);  // 640 by 480 pixels at 96 an inch, in hundredths of a millimetre
      SetGraphTitle(graph, "Delivery time (hours)");
      const uint16_t orientation = 0;
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_ORIENTATION,
                   const_cast<uint16_t*>(&orientation));
      ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(h.size.width), uint16_t(h.size.height)),
                0);
    } else {
      titleAndLayOut(graph, h.size);
    }
    const std::string at = "\n" + std::to_string(h.groups) + " groups at " + std::to_string(h.size.width) +
                           (h.guidePage ? " on the guide's page" : "");
    const size_t cells = svgOf(graph, h.size).shapes({.object = KX_OBJ_BOX_PLOT_TABLE_CELL}).size();
    if ((cells > 0) != (h.shown == Shown::table)) all += at + ": " + std::to_string(cells) + " table cells";
    const std::multiset<std::string> whole(groups.begin(), groups.end());
    for (const auto& [device, headers] : categoryNamesDrawn(graph, h.size, KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL))
      if (cells > 0 && headers != statistics) {
        all += at + " on " + device + ", headers:";
        for (const std::string& header : headers) all += " \"" + header + "\"";
      }
    for (const auto& [device, names] : categoryNamesDrawn(graph, h.size))
      if (cells == 0 && names != whole) all += at + " on " + device + ": the table gave way to cut names";
    for (const auto& [device, names] : categoryNamesDrawn(graph, h.size, KX_OBJ_BOX_PLOT_TABLE_SERIES_LABEL))
      if (cells > 0 && names != whole) {
        all += at + " on " + device + ", names:";
        for (const std::string& name : names) all += " \"" + name + "\"";
      }
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// The statistics table keeps clear of the axis titles beside it: twelve months upright at 320 by 240, with a
// value title broken over two lines, drew "Minutes from arrival to first assessment" over the row labels
// "# Pts", "Mean" and "IQR" on every device, their column reaching from the plot to the page's edge under the
// title. On its side, the names beside the boxes keep clear of the groups title that stands left of them.
TEST_F(TextOverlap, StatisticsTablesKeepClearOfTheAxisTitlesBesideThem) {
  const auto& [months, sales, spread] = twelveMonths();
  std::string all;
  for (const bool sideways : {false, true})
    for (const Size size :
         {Size{320, 240}, Size{333, 201}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
#if defined(__SANITIZE_ADDRESS__)
      if (size.width != 320) continue;
#endif
      const GraphPtr graph = hostGraph(KX_VARIANT_BOX_PLOT, spread, months);
      SetGraphY1AxisTitle(graph, "Minutes from arrival to first assessment");
      SetGraphGroupsTitle(graph, "Month of 2026");
      titleAndLayOut(graph, size, sideways);
      const std::string at = (sideways ? "\nsideways at " : "\nupright at ") + std::to_string(size.width);
      const size_t cells = svgOf(graph, size).shapes({.object = KX_OBJ_BOX_PLOT_TABLE_CELL}).size();
      // Upright, the table has room but in the low picture; its row labels are the texts the title ran over.
      if (!sideways && size.height >= 240 && cells == 0) all += at + ": no table";
      for (const std::string& fault : faultsAsLaidOut(graph, size)) all += at + ": " + fault;
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// Boxes too slender for their outline show their fills: with 500 groups each box's white outline, a pixel
// a side of a box two pixels wide, covered its fills and its neighbours', so that the plot showed its grid
// alone at 300 by 300 and at 800 by 600 on every device. Each fill then shows over a run of the plot's
// width, the lower box (the series colour of the first entry) under most groups. So do the boxes of the
// style with whiskers and caps, whose two halves each have a border of their own: 500 boxes at 800 by 600,
// a pixel wide inside a white border of a pixel, showed neither colour on any device.
TEST_F(TextOverlap, SlenderBoxesShowTheirFills) {
  const Argb lowerBox = argb(0x3b, 0x6e, 0xa5), upperBox = argb(0xe3, 0x9b, 0x32);
  struct Case {
    uint16_t style;
    Size size;
  };
  std::string all;
  for (const Case c : {Case{1, {300, 300}}, Case{1, {800, 600}}, Case{2, {800, 600}}, Case{3, {1024, 768}}}) {
#if defined(__SANITIZE_ADDRESS__)
    if (c.size.width != 800) continue;
#endif
    const GraphPtr graph = laidOutCatalogue(KX_VARIANT_BOX_PLOT, Data::groups500, c.size);
    ASSERT_NE(graph, nullptr);
    // The upper box in a colour of its own, and in the whiskers' styles the guide's dark lines.
    const SeriesColorValue upper = {1, 0xE3E3, 0x9B9B, 0x3232};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
                 const_cast<SeriesColorValue*>(&upper));
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_BOX_PLOT_HINGE_STYLE,
                 const_cast<uint16_t*>(&c.style));
    const RGB16 dark = {0x3030, 0x3030, 0x3030};
    const uint16_t width = 40;
    for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP && c.style != 1;
         ++object) {
      SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, KX_ATTR_LINE_COLOR,
                   const_cast<RGB16*>(&dark));
      SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, KX_ATTR_LINE_WIDTH,
                   const_cast<uint16_t*>(&width));
    }
    for (const PictureDevice device : kPictureDevices)
      for (const PageGround page : {PageGround::asNewDevice, PageGround::transparentWithAlpha}) {
        const bool clear = page == PageGround::transparentWithAlpha;
        const Image image = devicePicture(graph, device, c.size.width, c.size.height, false, clear, page);
        std::set<int> lower, higher;
        for (int y = 0; y < image.height; ++y)
          for (int x = 0; x < image.width; ++x) {
            if (channelChange(image.at(x, y), lowerBox) <= 8) lower.insert(x);
            if (channelChange(image.at(x, y), upperBox) <= 8) higher.insert(x);
          }
        // The plot spans some three quarters of the picture's width.
        if (int(lower.size()) < c.size.width / 2 || int(higher.size()) < c.size.width / 2)
          all += "\nstyle " + std::to_string(c.style) + " at " + std::to_string(c.size.width) + " on " +
                 nameOf(device) + (clear ? " on a clear page" : "") + ": the lower box in " +
                 std::to_string(lower.size()) + " columns, the upper in " + std::to_string(higher.size());
      }
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// Runs a program of the gallery or of the guide as it stands, its first chart laid out at `size` as the
// program lays it out (a guide's on a page of that size when the row asks it, as a host that prints the chart
// at that size sets it) and handed to `check`.
void withProgramChart(const Row& program, Size size, std::function<void(GraphPtr)> check) {
  static std::function<void(GraphPtr)> checking;
  static Size at;
  static bool checked, pageOfItsSize;
  checking = std::move(check);
  at = size;
  checked = false;
  pageOfItsSize = program.pictureSizedPage;
  if (program.gallery) {
    gallery_width = size.width;
    gallery_height = size.height;
    runGalleryProgram(program.name, program.gallery, [](GraphPtr graph, const char*) {
      if (!std::exchange(checked, true)) checking(graph);
      return 0;
    });
    gallery_width = GALLERY_WIDTH;
    gallery_height = GALLERY_HEIGHT;
    return;
  }
  const ScratchFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.root());
  guide_writer = [](GraphPtr graph, const char*, uint32_t flags) {
    if (pageOfItsSize) SetGraphDocSize(graph, (at.width * 2540 + 48) / 96, (at.height * 2540 + 48) / 96);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, flags, 0, uint16_t(at.width), uint16_t(at.height)), E00_OK);
    if (!std::exchange(checked, true)) checking(graph);
    return 0;
  };
  EXPECT_EQ(program.guide(), 0);
  guide_writer = nullptr;
  std::filesystem::current_path(was);
  EXPECT_TRUE(checked) << program.name;
}

// A scale of a 3D floor shows as many labels as its edge has room for, a space of their font apart, and the
// same on every device: the label step was worked out by the nominal line rounded up to whole pixels, taller
// than any device's line in a small picture, and thinned scales whose labels stood well apart at the step
// below. The surfaces in 50 groups at 800 by 600 showed 4 of their 8 series, their labels 23 pixels apart
// at the step of 1, a space being 3.7; the gallery's 3D areas at 320 by 240 "2021 2024" of "2021 2023
// 2025", 7 pixels apart; its ribbons at 640 by 480 4 of their 8 months, 9 pixels apart; the guide's high
// cities at 800 by 600 3 of their 6 depths, 20 pixels apart.
TEST_F(TextOverlap, ThreeDFloorScalesShowTheLabelsTheirEdgesHaveRoomFor) {
  struct Case {
    Row chart;  // a program, or a catalogue variant in 50 groups
    Size size;
    int object;
    std::vector<std::string> labels;  // those the edge has room for
  };
  const std::vector<std::string> series = {"0", "1", "2", "3", "4", "5", "6", "7"};
  const Case cases[] = {
      {{.name = "catalogue 085", .variant = KX_VARIANT_3D_SURFACE},
       {800, 600},
       KX_OBJ_AXIS3D_X_LABEL,
       series},
      {{.name = "catalogue 086", .variant = KX_VARIANT_3D_SURFACE + 1},
       {800, 600},
       KX_OBJ_AXIS3D_X_LABEL,
       series},
      {{.name = "catalogue 087", .variant = KX_VARIANT_3D_SURFACE + 2},
       {800, 600},
       KX_OBJ_AXIS3D_X_LABEL,
       series},
      {{.name = "gallery 3d_areas", .gallery = gallery_main_3d_areas},
       {320, 240},
       KX_OBJ_AXIS3D_Z_LABEL,
       {"2021", "2023", "2025"}},
      {{.name = "gallery 3d_ribbons", .gallery = gallery_main_3d_ribbons},
       {640, 480},
       KX_OBJ_AXIS3D_Z_LABEL,
       {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug"}},
      {{.name = "guide high_cities", .guide = guide_main_high_cities, .pictureSizedPage = true},
       {800, 600},
       KX_OBJ_AXIS3D_Z_LABEL,
       {"30", "20", "10", "0", "-10", "-20"}}};
  for (const Case& c : cases) {
#if defined(__SANITIZE_ADDRESS__)
    // Under the address sanitiser, which draws some ten times slower, a surface and a program.
    if (c.chart.name != "catalogue 085" && c.chart.name != "gallery 3d_areas") continue;
#endif
    const std::string at = c.chart.name + " at " + std::to_string(c.size.width);
    const auto check = [&](GraphPtr graph) {
      double em = 0;
      for (const SvgElement& text : svgOf(graph, c.size).texts({.object = c.object}))
        em = text.number("font-size");
      const double space = em * 278 / 1000;  // a blank of the common sans faces
      ASSERT_GT(space, 1) << at;
      for (const PictureDevice device : kPictureDevices) {
        const std::string on = at + " on " + nameOf(device);
        std::vector<WallInk> inks;
        std::vector<std::string> shown;
        for (const WallInk& ink : wallInks(graph, c.size, device))
          if (ink.object == c.object) inks.push_back(ink), shown.push_back(ink.text);
        EXPECT_EQ(shown, c.labels) << on;
        for (size_t i = 1; i < inks.size(); ++i) {
          const WallInk &a = inks[i - 1], &b = inks[i];
          const double apart = std::max(std::max(a.left, b.left) - std::min(a.right, b.right),
                                        std::max(a.top, b.top) - std::min(a.bottom, b.bottom));
          EXPECT_GE(apart, space) << on << ": \"" << a.text << "\" and \"" << b.text << "\"";
        }
      }
      EXPECT_EQ(faultLines(faultsAsLaidOut(graph, c.size)), "") << at;
    };
    if (c.chart.gallery || c.chart.guide) {
      withProgramChart(c.chart, c.size, check);
    } else {
      const GraphPtr graph = laidOutCatalogue(c.chart.variant, Data::groups50, c.size);
      ASSERT_NE(graph, nullptr);
      check(graph);
      FreeGraphPtr(graph);
    }
  }
}

// A host may fit a 3D chart's cube to the page on the device it then draws on: the cube is fitted to the
// names and values beside it by one measure on every device, and to the room that the title leaves it by
// that measure too. Measured by each device's own text, the 3D scatter with names of 30 characters at 320
// by 240 stood in another box on cairo, whose lines are taller, than on the bitmap, and its walls thinned
// their scales otherwise; laid out with every element, each 3D chart stood a pixel or two lower on the
// bitmap than on cairo and in the SVG, where the bitmap set the title's lines taller, and the scatters with
// long names at 320 by 240 stood 8.6 pixels wider on cairo, whose legend cut the names shorter.
TEST_F(TextOverlap, ThreeDCubesStandAlikeOnTheDeviceEachLayoutRunsOn) {
  constexpr uint32_t kDevices[] = {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG};
  // The cube fitted to the whole page, with the default view and the floor's label steps; and with every
  // element placed, as the gallery lays a 3D chart out.
  constexpr uint32_t kCubeOnly = PDE_3D_CUBE | PDE_3D_VIEW | PDE_X_LABELS;
  const uint32_t kEveryElement = kGalleryLayoutFlags | PDE_3D_CUBE | PDE_3D_VIEW;
  // Under the address sanitiser, which lays out some ten times slower, the small picture alone.
#if defined(__SANITIZE_ADDRESS__)
  const std::vector<Size> sizes = {{320, 240}};
#else
  const std::vector<Size> sizes = {{320, 240}, {800, 600}};
#endif
  std::string all;
  for (const uint32_t flags : {kCubeOnly, kEveryElement})
    for (const Data data : {Data::own, Data::longNames})
      for (int16_t variant = KX_VARIANT_3D_SURFACE; variant <= KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS;
           ++variant)
        for (const Size size : sizes) {
          std::array<double, 4> boxes[3];
          for (int d = 0; d < 3; ++d) {
            const GraphPtr graph = catalogueLaidOutOn(kDevices[d], variant, data, size, flags);
            ASSERT_NE(graph, nullptr);
            boxes[d] = cubeBox(graph, size);
            FreeGraphPtr(graph);
          }
          for (int d = 1; d < 3; ++d)
            if (boxes[d] != boxes[0]) {
              char line[240];
              std::snprintf(line, sizeof line,
                            "\n%03d%s at %d, %s: laid out on %s the cube fills %.1f %.1f %.1f %.1f, on "
                            "the bitmap %.1f %.1f %.1f %.1f",
                            variant, kDataNames[int(data)], size.width,
                            flags == kCubeOnly ? "the cube alone" : "every element", d == 1 ? "cairo" : "svg",
                            boxes[d][0], boxes[d][1], boxes[d][2], boxes[d][3], boxes[0][0], boxes[0][1],
                            boxes[0][2], boxes[0][3]);
              all += line;
            }
        }
  EXPECT_EQ(all, "");
}

// A host may lay a chart out on the device it then draws on: a legend's names too long for its room are cut
// at the same character on every device, and each device's legend holds the names it draws. Cut by each
// device's own width of a letter, a 3D scatter's names of 30 characters at 320 by 240 stood cut at 21
// characters on the bitmap, 17 on cairo and 26 in the SVG, and every other legend so too.
TEST_F(TextOverlap, LegendNamesAreCutAlikeOnTheDeviceEachLayoutRunsOn) {
  constexpr uint32_t kDevices[] = {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG};
  constexpr PictureDevice kDrawnOn[] = {PictureDevice::bitmap, PictureDevice::cairo, PictureDevice::svg};
  // Under the address sanitiser, which lays out some ten times slower, a bar chart and a 3D scatter.
#if defined(__SANITIZE_ADDRESS__)
  const std::vector<int16_t> variants = {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_3D_XYZ_SCATTER};
  const std::vector<Size> sizes = {{320, 240}};
#else
  const std::vector<int16_t> variants = {KX_VARIANT_VERTICAL_AREA_ABSOLUTE,
                                         KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
                                         KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE,
                                         KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
                                         KX_VARIANT_PIE,
                                         KX_VARIANT_XY_SCATTER,
                                         KX_VARIANT_BUBBLE,
                                         KX_VARIANT_3D_XYZ_SCATTER,
                                         KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS};
  const std::vector<Size> sizes = {{320, 240}, {480, 360}, {800, 600}};
#endif
  // Every series and group named at the length, each apart from its first words.
  const auto nameAll = [](GraphPtr graph, size_t length) {
    const auto named = [length](const char* kind, int index) {
      std::string name = std::string(kind) + " " + std::to_string(index + 1) +
                         " of the quarterly report of the northern sales region and its offices";
      name.resize(length, '.');
      return name;
    };
    GraphDataInfo info{};
    GetGraphDataInfo(graph, &info);
    for (int s = 0; s < info.seriesCount; ++s)
      SetGraphSeriesLabel(graph, int16_t(s), named("Series", s).c_str());
    for (int g = 0; g < info.groupCount; ++g)
      SetGraphGroupsLabel(graph, int16_t(g), named("Group", g).c_str());
  };
  const uint32_t flags = kGalleryLayoutFlags | PDE_3D_CUBE | PDE_3D_VIEW;
  std::string all;
  for (const int16_t variant : variants)
    for (const size_t length : {size_t{30}, size_t{60}})
      for (const Size size : sizes) {
        char at[96];
        std::snprintf(at, sizeof at, "\n%03d with names of %zu at %d", variant, length, size.width);
        std::string names[3];
        for (int d = 0; d < 3; ++d) {
          int trueDepth = 0;
          const GraphPtr graph = catalogue_graph(variant, &trueDepth);
          ASSERT_NE(graph, nullptr);
          nameAll(graph, length);
          gallery_set_page_size(graph, size.width, size.height);
          layOutOn(kDevices[d], graph, size, flags);
          // The names as the legend lists them, drawn by one device, so that only the layout differs.
          for (const SvgElement& line : svgOf(graph, size).texts({.object = KX_OBJ_LEGEND_TEXT}))
            names[d] += " [" + line.text + "]";
          // The device that laid the legend out inks its names within the legend's box.
          Box legend{};
          GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend);
          const double left = (legend.left + 16384.0) * size.width / 32768 - kCover;
          const double right = (legend.right + 16384.0) * size.width / 32768 + kCover;
          const double top = (16384.0 - legend.top) * size.height / 32768 - kCover;
          const double bottom = (16384.0 - legend.bottom) * size.height / 32768 + kCover;
          int inked = 0;
          for (const InkedText& text : inkedTexts(graph, size, kDrawnOn[d])) {
            if (text.object != KX_OBJ_LEGEND_TEXT) continue;
            ++inked;
            if (text.left < left || text.right > right || text.top < top || text.bottom > bottom) {
              char line[320];
              std::snprintf(line, sizeof line,
                            ": on %s \"%s\" inks %.1f %.1f %.1f %.1f in a legend of %.1f %.1f %.1f %.1f",
                            nameOf(kDrawnOn[d]), text.text.c_str(), text.left, text.top, text.right,
                            text.bottom, left + kCover, top + kCover, right - kCover, bottom - kCover);
              all += at + std::string(line);
            }
          }
          if (inked == 0) all += at + std::string(": no legend drawn on ") + nameOf(kDrawnOn[d]);
          FreeGraphPtr(graph);
        }
        for (int d = 1; d < 3; ++d)
          if (names[d] != names[0])
            all += at + std::string(": laid out on ") + nameOf(kDrawnOn[d]) + names[d] + ", on the bitmap" +
                   names[0];
      }
  EXPECT_EQ(all, "");
}

// A host's chart of long names at a small size: a Gantt chart of twelve tasks with names of 30 characters
// over dates, and a scatter of two sensors' dark currents, named alike to their last letters, on a
// logarithmic axis over nine decades below 1e-6.
GraphPtr longNamedHostChart(bool gantt, Size size) {
  // A start and a duration, or an X and a Y, for each of twelve items.
  const GraphPtr graph = gantt ? depotExtensionGantt(9) : graphOfSize(2, 24);
  const auto set = [graph](uint16_t code, const auto& value) {
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, (void*)&value), 1)
        << code;
  };
  if (gantt) {
    set(KX_ATTR_Y1_LABEL_FORMAT_CODE, uint16_t{54});
  } else {
    SetGraphSeriesLabel(graph, 0, "Dark current, sensor A (amps)");
    SetGraphSeriesLabel(graph, 1, "Dark current, sensor B (amps)");
    for (int16_t k = 0; k < 12; ++k) {
      SetGraphRowColData(graph, 0, int16_t(2 * k), -40 + k * 10.0);
      SetGraphRowColData(graph, 0, int16_t(2 * k + 1), 3.2e-15 * std::pow(10, k * 0.72));
      SetGraphRowColData(graph, 1, int16_t(2 * k), -37.5 + k * 10.0);
      if (k != 6) SetGraphRowColData(graph, 1, int16_t(2 * k + 1), 8.7e-15 * std::pow(10, k * 0.7));
    }
    SetGraphTitle(graph, "Photodiode dark current");
    SetGraphGroupsTitle(graph, "Temperature (degrees C)");
    SetGraphY1AxisTitle(graph, "Current (A)");
    CreateRisers(graph, 2);
    EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_XY_SCATTER), 1);
    set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1});
    set(KX_ATTR_X_TITLE_SHOWN, uint16_t{1});
    set(KX_ATTR_Y1_TITLE_SHOWN, uint16_t{1});
  }
  set(KX_ATTR_AUTOFIT_ALL, uint16_t{0});
  set(KX_ATTR_SUBTITLE_SHOWN, uint16_t{0});
  set(KX_ATTR_FOOTNOTE_SHOWN, uint16_t{0});
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// A host's long names leave the plot the room the layout's limits give it, and the series can be told apart
// by them. A horizontal chart's names break within 7,000 of the picture's 32,768 units and take no wider a
// column: at 320 by 240 a Gantt chart's names column stood as wide as "weatherproofing", 40 pixels blank
// beside the names it drew, and the plot 30 pixels wide. Cut to fit a legend, two names that differ only
// after the cut read alike ("Dark current, sensor ..." twice) and the series could not be told apart: the cut
// keeps the characters that tell them apart. A logarithmic scale below the least value written in full,
// 1e-13, writes every power of ten as a data label writes a value so small, "1e-15", where it wrote
// "0.000000000000001" and the plot stood 25 pixels wide beside it, and the room beside the scale is as wide
// as the labels it writes. The legend's names, cut or broken, stay within the picture.
TEST_F(TextOverlap, LongNamesLeaveThePlotItsRoomAndTellTheSeriesApart) {
  constexpr uint32_t kDevices[] = {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG};
  // The names' break width and, beyond it, the margins and gaps that the layout keeps beside it.
  constexpr int kNamesColumn = 7000, kBesideNames = 3000;
  // The gap between the value axis's title and its labels: their distance, a few pixels.
  constexpr double kTitleGap = 8;
  std::string all;
  for (const bool gantt : {true, false})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}})
      for (const uint32_t device : kDevices) {
        char where[96];
        std::snprintf(where, sizeof where, "\n%s at %d laid out on %s", gantt ? "gantt" : "log scatter",
                      size.width,
                      device == KX_DEVICE_BITMAP  ? "bitmap"
                      : device == KX_DEVICE_CAIRO ? "cairo"
                                                  : "svg");
        const std::string at = where;
        const GraphPtr graph = longNamedHostChart(gantt, size);
        layOutOn(device, graph, size, kGalleryLayoutFlags);
        Box bounds{}, plot{};
        GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_BOUNDS,
                     &bounds);
        GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &plot);
        char line[200];
        if (gantt && plot.left - bounds.left > kNamesColumn + kBesideNames) {
          std::snprintf(line, sizeof line, ": the names take %d units beside the plot",
                        plot.left - bounds.left);
          all += at + line;
        }
        // Each series' name, its lines joined, reads otherwise than every other's.
        const SvgDocument svg = svgOf(graph, size);
        std::map<int, std::string> names;
        for (const SvgElement& text : svg.texts({.object = KX_OBJ_LEGEND_TEXT}))
          names[text.series] += (names[text.series].empty() ? "" : " ") + text.text;
        if (names.size() != 2) all += at + ": " + std::to_string(names.size()) + " legend names";
        std::set<std::string> distinct;
        for (const auto& [series, name] : names)
          if (!distinct.insert(name).second) all += at + ": two series named \"" + name + "\"";
        // The legend's names stand within the picture, drawn on the device that laid them out: a bitmap's or
        // cairo's ink that reaches the picture's edge pixels runs on beyond them.
        const PictureDevice drawnOn = device == KX_DEVICE_BITMAP  ? PictureDevice::bitmap
                                      : device == KX_DEVICE_CAIRO ? PictureDevice::cairo
                                                                  : PictureDevice::svg;
        int legendTexts = 0;
        for (const InkedText& t : inkedTexts(graph, size, drawnOn)) {
          if (t.object != KX_OBJ_LEGEND_TEXT) continue;
          ++legendTexts;
          const double edge = drawnOn == PictureDevice::svg ? -kCover : 1;
          if (t.left < edge || t.top < edge || t.right > size.width - edge || t.bottom > size.height - edge) {
            std::snprintf(line, sizeof line, ": the legend's \"%s\" inks %.1f %.1f to %.1f %.1f",
                          t.text.c_str(), t.left, t.top, t.right, t.bottom);
            all += at + line;
          }
        }
        if (legendTexts == 0) all += at + ": no legend name inked";
        if (gantt) {
          FreeGraphPtr(graph);
          continue;
        }
        // The log scale's powers of ten, each written as the formatter writes a value below 1e-13: the first
        // 1e-15, each later one a higher power, up to 1e-6.
        const std::vector<SvgElement> labels = svg.texts({.object = KX_OBJ_Y1_LABEL});
        if (labels.empty()) all += at + ": no scale labels";
        int previous = -16;
        for (const SvgElement& text : labels) {
          int p = previous + 1;
          const auto written = [](int power) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "1e-%02d", -power);
            return std::string(digits);
          };
          while (p <= -6 && text.text != written(p)) ++p;
          if (p > -6 || (previous == -16 && p != -15)) {
            all += at + ": the scale reads \"" + text.text + "\" after 1e" + std::to_string(previous);
            break;
          }
          previous = p;
        }
        // The labels stand as near the title as their room was measured for them.
        double labelsLeft = size.width, titleRight = -1;
        for (const InkedText& t : inkedTexts(graph, size, PictureDevice::bitmap)) {
          if (t.object == KX_OBJ_Y1_LABEL) labelsLeft = std::min(labelsLeft, t.left);
          if (t.object == KX_OBJ_Y1_TITLE) titleRight = std::max(titleRight, t.right);
        }
        if (titleRight < 0 || labelsLeft - titleRight > kTitleGap) {
          std::snprintf(line, sizeof line, ": the scale's labels start %.1f pixels right of its title",
                        labelsLeft - titleRight);
          all += at + line;
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// Where a numeric scale of a 3D floor ends at the foot of a value scale, the value scale reads on as values,
// evenly stepped down to its lowest label, its base, and the floor's number there gives way: the depth's "0"
// stood under "220" of the guide's terrain at 640 by 480 in place of the value scale's "200", and read as a
// value of 0; at 800 by 600 on both sides of the cube.
TEST_F(TextOverlap, ThreeDValueScalesReadOnWhereANumericFloorMeetsThem) {
  struct Case {
    Row chart;
    Size size;
    double base;  // of the value scale
  };
  const Case cases[] = {
      {{.name = "guide terrain", .guide = guide_main_terrain}, {640, 480}, 200},
      {{.name = "guide terrain", .guide = guide_main_terrain, .pictureSizedPage = true}, {800, 600}, 200},
      {{.name = "guide yield_surface", .guide = guide_main_yield_surface, .pictureSizedPage = true},
       {320, 240},
       0},
      {{.name = "guide caldera", .guide = guide_main_caldera, .pictureSizedPage = true}, {800, 600}, 0}};
  for (const Case& c : cases) {
#if defined(__SANITIZE_ADDRESS__)
    // Under the address sanitiser, which draws some ten times slower, the first alone.
    if (&c != &cases[0]) continue;
#endif
    const std::string at = c.chart.name + " at " + std::to_string(c.size.width);
    withProgramChart(c.chart, c.size, [&](GraphPtr graph) {
      for (const PictureDevice device : kPictureDevices) {
        const std::string on = at + " on " + nameOf(device);
        const std::vector<WallInk> inks = wallInks(graph, c.size, device);
        for (const int object : {KX_OBJ_AXIS3D_Y_LEFT_LABEL, KX_OBJ_AXIS3D_Y_RIGHT_LABEL}) {
          // The column's numbers from its foot up.
          std::vector<std::pair<double, double>> column;
          for (const WallInk& ink : inks)
            if (ink.object == object)
              column.emplace_back(-ink.bottom, std::strtod(ink.text.c_str(), nullptr));
          std::ranges::sort(column);
          ASSERT_GE(column.size(), 3u) << on << ", object " << object;
          std::vector<double> numbers;
          for (const auto& [foot, number] : column) numbers.push_back(number);
          EXPECT_EQ(unevenSteps(numbers), "") << on << ", object " << object;
          EXPECT_EQ(numbers[0], c.base) << on << ", object " << object;
          EXPECT_GT(numbers[1], numbers[0]) << on << ", object " << object;
        }
      }
      EXPECT_EQ(faultLines(faultsAsLaidOut(graph, c.size)), "") << at;
    });
  }
}

// The guide's waits for storage, named on one to three lines beside horizontal bars, at the sizes of a
// report, on the program's own page and on a page of the picture's size: every device names the same bars,
// two at least, and no two names stand on one another or touch. Judged by each device's own lines, 9 pixels
// apart on cairo and 10 on the bitmap and in the SVG at 300 by 300, cairo named all eight bars and the others
// every second one; at 480 by 360 on its page, at 16 and 15 pixels, the other way round.
TEST_F(TextOverlap, NamesBesideBarsAreTheSameOnEveryDevice) {
  std::string all;
  for (const Size size :
       {Size{300, 300}, Size{320, 240}, Size{333, 250}, Size{480, 360}, Size{640, 480}, Size{800, 600}})
    for (const bool page : {false, true}) {
#if defined(__SANITIZE_ADDRESS__)
      // Under the address sanitiser, which draws some ten times slower, the two where the devices differed.
      if (size.width != (page ? 480 : 300)) continue;
#endif
      const std::string at = std::to_string(size.width) + (page ? " on its page" : "");
      const Row program{
          .name = "guide storage_latency", .guide = guide_main_storage_latency, .pictureSizedPage = page};
      withProgramChart(program, size, [&](GraphPtr graph) {
        auto names = categoryNamesDrawn(graph, size);
        if (names["svg"].size() < 2)
          all += "\n" + at + ": the svg names " + std::to_string(names["svg"].size());
        for (const char* device : {"bitmap", "cairo"})
          if (names[device] != names["svg"])
            all += "\n" + at + ": " + device + " names " + std::to_string(names[device].size()) +
                   " bars, the svg " + std::to_string(names["svg"].size());
        // A row of paper at least between the inks of two names, one over the other.
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
          KxResult exported = E00_OK;
          std::vector<InkRecorder::Ink> inks = rasterInks(graph, size, device, exported);
          std::erase_if(inks,
                        [](const InkRecorder::Ink& ink) { return ink.object != KX_OBJ_CATEGORY_LABEL; });
          std::ranges::sort(inks, {}, &InkRecorder::Ink::top);
          for (size_t i = 1; i < inks.size(); ++i)
            if (inks[i].top <= inks[i - 1].bottom + 1)
              all += "\n" + at + " on " + nameOf(device) + ": \"" + inks[i - 1].text + "\" touches \"" +
                     inks[i].text + "\"";
        }
        const std::string faults = faultLines(faultsAsLaidOut(graph, size));
        if (!faults.empty()) all += "\n" + at + ":" + faults;
      });
    }
  EXPECT_EQ(all, "");
}

// The guide's pie-bar on a page of each picture's size: the labels of two slices, one above the other, keep
// paper between their inks on every device, so that a slice's name and value read as its own pair. At 480 by
// 360 "Appliances" stood with its top on the foot of the "400" of "Lighting" above it (no row apart on the
// bitmap and cairo devices, one in the SVG), and the four lines read as one block.
TEST_F(TextOverlap, PieLabelsOfTwoSlicesStandApartAlikeOnEveryDevice) {
  std::string all;
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
    const Row program{.name = "guide pie_bar", .guide = guide_main_pie_bar, .pictureSizedPage = true};
    withProgramChart(program, size, [&](GraphPtr graph) {
      std::map<PictureDevice, std::vector<std::string>> shown;
      for (const PictureDevice device : kPictureDevices) {
        std::vector<InkedText> labels = inkedTexts(graph, size, device);
        std::erase_if(labels, [](const InkedText& t) {
          return t.object != KX_OBJ_PIE_NAME_LABEL && t.object != KX_OBJ_PIE_VALUE_LABEL;
        });
        for (const InkedText& t : labels) shown[device].push_back(t.text);
        std::ranges::sort(shown[device]);
        const std::string at = "\n" + std::to_string(size.width) + " on " + nameOf(device) + ": \"";
        // Two pixels of paper at least where the two stand over one another along their lines.
        for (const InkedText& a : labels)
          for (const InkedText& b : labels)
            if (a.series != b.series && a.left < b.right && b.left < a.right && a.top <= b.top &&
                b.top < a.bottom + 2.0)
              all += at + a.text + "\" over \"" + b.text + "\" " + std::to_string(b.top - a.bottom) +
                     " px apart";
      }
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo})
        if (shown[device] != shown[PictureDevice::svg])
          all += "\n" + std::to_string(size.width) + ": " + nameOf(device) + " shows " +
                 std::to_string(shown[device].size()) + " pie labels, the svg " +
                 std::to_string(shown[PictureDevice::svg].size());
      const std::string faults = faultLines(faultsAsLaidOut(graph, size));
      if (!faults.empty()) all += "\n" + std::to_string(size.width) + ":" + faults;
    });
  }
  EXPECT_EQ(all, "");
}

// Where the labels of two slices crowd, the smaller slice's gives way: in grids of small pies at 300 by 300
// and 320 by 240 the labels gave way in the order of the walk round each pie, so that every pie of 50 groups
// at 300 by 300 lost its largest slice's value, "950", to the "300" of a slice a third its size standing on
// it. Each pie shows the value of its largest slice, in the SVG by its group, and the raster devices show the
// same values as the SVG.
TEST_F(TextOverlap, TheLargestSliceOfEachPieKeepsItsLabel) {
  std::string all;
  for (const int16_t variant :
       {int16_t(KX_VARIANT_PIE), int16_t(KX_VARIANT_MULTIPLE_PIES), int16_t(KX_VARIANT_MULTIPLE_RING_PIES)})
    for (const Size size : {Size{300, 300}, Size{320, 240}}) {
      const GraphPtr graph = laidOutCatalogue(variant, Data::groups50, size);
      ASSERT_NE(graph, nullptr);
      const std::string where = "\n" + std::to_string(variant) + " at " + std::to_string(size.width) + ": ";
      GraphDataInfo info{};
      GetGraphDataInfo(graph, &info);
      const SvgDocument svg = svgOf(graph, size);
      std::set<std::pair<int, int>> labelled;  // {series, group}
      std::multiset<std::string> svgValues;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_PIE_VALUE_LABEL})) {
        labelled.insert({text.series, text.group});
        svgValues.insert(text.text);
      }
      const std::map<int, Pie> pies = piesOf(svg);
      EXPECT_GE(pies.size(), 4U) << where;
      for (const auto& [group, pie] : pies) {
        int largest = 0;
        double most = -INFINITY;
        for (int16_t series = 0; series < info.seriesCount; ++series) {
          double value = 0;
          if (GetGraphRowColData(graph, series, int16_t(group), &value) == E00_OK && value > most) {
            most = value;
            largest = series;
          }
        }
        if (!labelled.contains({largest, group}))
          all += where + "group " + std::to_string(group) + " leaves out the value of its largest slice";
      }
      for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
        std::multiset<std::string> drawn;
        for (const InkedText& text : inkedTexts(graph, size, device))
          if (text.object == KX_OBJ_PIE_VALUE_LABEL) drawn.insert(text.text);
        if (drawn != svgValues)
          all += where + nameOf(device) + " shows " + std::to_string(drawn.size()) + " values, the svg " +
                 std::to_string(svgValues.size());
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A pie of a grid as the SVG draws it, its side band with it: the face's ellipse from `top` to `bottom`, and
// the same ellipse lowered by as far as the side band reaches under it.
struct PieWithSides {
  Pie face;
  double depth = 0;
  // Whether the point lies on the face, on the side band or on the face lowered to the foot of the band.
  bool holds(double x, double y) const {
    const double cx = (face.left + face.right) / 2, cy = (face.top + face.bottom) / 2;
    const double rx = (face.right - face.left) / 2, ry = (face.bottom - face.top) / 2;
    const double dx = (x - cx) / rx, dy = (y - std::clamp(y, cy, cy + depth)) / ry;
    return dx * dx + dy * dy < 1;
  }
  // Whether the box reaches onto the pie: its point nearest the pie's middle, at each height of the band.
  bool meets(double left, double top, double right, double bottom) const {
    const double cx = (face.left + face.right) / 2, cy = (face.top + face.bottom) / 2;
    const double x = std::clamp(cx, left, right);
    const double y = std::clamp(std::clamp(cy, top, bottom), cy, cy + depth);
    return holds(x, std::clamp(y, top, bottom));
  }
};

std::map<int, PieWithSides> piesWithSidesOf(const SvgDocument& svg) {
  std::map<int, PieWithSides> pies;
  for (const auto& [group, face] : piesOf(svg)) pies[group].face = face;
  for (const int object : {KX_OBJ_PIE_CRUST, KX_OBJ_PIE_SIDE})
    for (const SvgElement& side : svg.shapes({.object = object})) {
      const auto pie = pies.find(side.group);
      if (pie == pies.end()) continue;
      // The band's rim runs along the face's, then down its thickness to the rim at its foot.
      std::istringstream path(side["d"]);
      double x = NAN, y = NAN;
      bool down = false;
      for (std::string word; path >> word;) {
        double nx = 0, ny = 0;
        if (word == "L") down = true;
        if (std::sscanf(word.c_str(), "%lf,%lf", &nx, &ny) != 2) continue;
        if (down && std::abs(nx - x) < 0.01)
          pie->second.depth = std::max(pie->second.depth, std::abs(ny - y));
        x = nx, y = ny, down = false;
      }
    }
  return pies;
}

// A pie's group label under its pie keeps off every pie: with names of 30 characters at 320 by 240 the label
// of a lone pie, broken over three lines and set up from the picture's foot, stood 4.6 pixels over its pie's
// side band on every device, the pie drawn as large as if the label took one line. No label's ink stands on a
// pie, face or side, on any device, nor over anything drawn before it on the bitmap, in a lone pie and in
// grids, with long names and in 50 groups.
TEST_F(TextOverlap, PieGroupLabelsKeepOffEveryPie) {
  std::string all;
  InkMeter meter;
  for (const int16_t variant : {int16_t(KX_VARIANT_PIE), int16_t(KX_VARIANT_RING_PIE),
                                int16_t(KX_VARIANT_MULTIPLE_PIES), int16_t(KX_VARIANT_MULTIPLE_RING_PIES)})
    for (const Data data : {Data::longNames, Data::groups50})
      for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
        const GraphPtr graph = laidOutCatalogue(variant, data, size);
        ASSERT_NE(graph, nullptr);
        char at[96];
        std::snprintf(at, sizeof at, "\n%03d%s at %d: ", variant, kDataNames[int(data)], size.width);
        const std::string where = at;
        const SvgDocument svg = svgOf(graph, size);
        const std::map<int, PieWithSides> pies = piesWithSidesOf(svg);
        EXPECT_GE(pies.size(), 1U) << where;
        size_t titles = 0;
        for (const SvgElement& text : svg.texts()) {
          if (text.object != KX_OBJ_PIE_TITLE) continue;
          ++titles;
          for (const LineBox& line : meter.boxesOf(text)) {
            double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
            for (const Corner c : line.corners) {
              left = std::min(left, c.x), right = std::max(right, c.x);
              top = std::min(top, c.y), bottom = std::max(bottom, c.y);
            }
            for (const auto& [group, pie] : pies)
              if (pie.meets(left, top, right, bottom))
                all += where + "the SVG sets \"" + line.text + "\" of group " + std::to_string(text.group) +
                       " on the pie of group " + std::to_string(group) + ", its ink from " +
                       std::to_string(top) + " down to " + std::to_string(bottom) + ", the pie's face from " +
                       std::to_string(pie.face.top) + " to " + std::to_string(pie.face.bottom) +
                       " and its side " + std::to_string(pie.depth) + " more";
          }
        }
        EXPECT_GT(titles, 0U) << where;
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
          KxResult exported = E00_OK;
          for (const InkRecorder::Ink& ink :
               rasterInks(graph, size, device, exported, PageGround::transparent, true)) {
            if (ink.object != KX_OBJ_PIE_TITLE) continue;
            const auto onPies = std::ranges::count_if(ink.pixels, [&](const std::pair<int, int>& p) {
              return std::ranges::any_of(
                  pies, [&](const auto& pie) { return pie.second.holds(p.first + 0.5, p.second + 0.5); });
            });
            if (onPies > 0)
              all += where + "\"" + ink.text + "\" inks " + std::to_string(onPies) + " pixels on a pie on " +
                     nameOf(device) + ", rows " + std::to_string(ink.top) + " to " +
                     std::to_string(ink.bottom);
            // On a clear page the bitmap keeps what was drawn beneath a text.
            if (device == PictureDevice::bitmap && ink.overDrawn > 0)
              all += where + "\"" + ink.text + "\" inks " + std::to_string(ink.overDrawn) +
                     " pixels over what was drawn on the bitmap";
          }
          EXPECT_EQ(exported, E00_OK);
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// A grid of 50 groups of one sheet: the first 16 pies are drawn alike, and every group label stands under a
// pie of its group and shows as many value labels as the first. At 320 by 240 the labels of a row hung a
// quarter of a row into the cells beneath, where the values above the pies gave way to them, so that the
// first row showed three values a pie and the rows beneath one. The titles over the pies beneath them do not
// give way for that: at 800 by 600 every pie shows its title, and at every size each device shows the same.
TEST_F(TextOverlap, PieGridsOfManyGroupsShowEveryPieItsTitleAndItsValues) {
  std::string all;
  for (const int16_t variant :
       {int16_t(KX_VARIANT_PIE), int16_t(KX_VARIANT_RING_PIE), int16_t(KX_VARIANT_MULTIPLE_PIES),
        int16_t(KX_VARIANT_MULTIPLE_RING_PIES), int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES),
        int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES)})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(variant, &trueDepth);
      ASSERT_NE(graph, nullptr);
      reshape(graph, Data::groups50);
      GraphDataInfo info{};
      GetGraphDataInfo(graph, &info);
      for (int s = 0; s < info.seriesCount; ++s) {
        double first = 0;
        GetGraphRowColData(graph, int16_t(s), 0, &first);
        for (int g = 1; g < info.groupCount; ++g) SetGraphRowColData(graph, int16_t(s), int16_t(g), first);
      }
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      char at[64];
      std::snprintf(at, sizeof at, "\n%03d at %d: ", variant, size.width);
      const std::string where = at;
      const SvgDocument svg = svgOf(graph, size);
      std::set<int> sliced;
      for (const SvgElement& slice : svg.shapes({.object = KX_OBJ_PIE_SLICE})) sliced.insert(slice.group);
      EXPECT_EQ(sliced.size(), 16U) << where;
      std::set<int> svgTitles;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_PIE_TITLE})) {
        svgTitles.insert(text.group);
        if (!sliced.contains(text.group))
          all += where + "the label of group " + std::to_string(text.group) + " stands under no pie";
      }
      std::map<int, int> svgValues;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_PIE_VALUE_LABEL})) ++svgValues[text.group];
      for (const PictureDevice device : kPictureDevices) {
        std::map<int, int> values = svgValues;
        std::set<int> titles = svgTitles;
        if (device != PictureDevice::svg) {
          KxResult exported = E00_OK;
          values.clear(), titles.clear();
          for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported)) {
            if (ink.object == KX_OBJ_PIE_VALUE_LABEL) ++values[ink.group];
            if (ink.object == KX_OBJ_PIE_TITLE) titles.insert(ink.group);
          }
          EXPECT_EQ(exported, E00_OK);
        }
        std::string fewer, untitled;
        for (const int group : sliced) {
          if (values[group] != values[0]) fewer += " " + std::to_string(group);
          if (!titles.contains(group)) untitled += " " + std::to_string(group);
        }
        if (!fewer.empty())
          all += where + nameOf(device) + ": the first pie shows " + std::to_string(values[0]) +
                 " values, pies" + fewer + " otherwise";
        // At 800 by 600 every pie's cell has room for its title.
        if (size.width == 800 && !untitled.empty())
          all += where + nameOf(device) + ": no title under the pies of groups" + untitled;
        // A title that one device shows, the others show too.
        if (titles != svgTitles)
          all += where + nameOf(device) + " shows " + std::to_string(titles.size()) + " titles, the SVG " +
                 std::to_string(svgTitles.size());
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A report server's farm output of 16 regions in six products, two of them small, each slice named and
// valued, in a grid of flat pies on a page of the picture's size, laid out as a new graph is.
const std::vector<std::string> farmRegions = {
    "North",   "North East", "East",      "South East", "South", "South West", "West",   "North West",
    "Capital", "Islands",    "Highlands", "Lowlands",   "Coast", "Lakes",      "Valley", "Plateau"};
GraphPtr farmOutput(Size size) {
  const std::vector<std::string>& regions = farmRegions;
  std::vector<std::vector<double>> output(6);
  unsigned seed = 12345U;
  const auto next = [&seed] {
    seed = seed * 1103515245U + 12345U;
    return double(seed >> 8 & 0xFFFF) / 65535.0;
  };
  for (size_t r = 0; r < regions.size(); ++r)
    for (size_t s = 0; s < output.size(); ++s)
      output[s].push_back(std::round(100 * (s >= 4 ? 0.4 + next() : 10 + 40 * next())) / 100);
  const GraphPtr graph = hostGraph(KX_VARIANT_MULTIPLE_PIES, output, regions);
  const char* const products[] = {"Dairy", "Grain", "Vegetables", "Fruit", "Meat", "Other"};
  for (int16_t s = 0; s < 6; ++s) SetGraphSeriesLabel(graph, s, products[s]);
  SetGraphTitle(graph, "Farm output by region (million EUR)");
  house_style(graph, 6);
  flatPieLabelled(graph, 3);
  gallery_set_page_size(graph, size.width, size.height);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  return graph;
}

// The titles of a grid of pies take one size, the largest that every cell holds and no smaller than 6 points,
// and show where their cells hold them, on every device, their texts apart. The farm output of 16 regions at
// 320 by 240 set its titles in four sizes, each shrunk alone, "Islands" at 9.6 pixels beside "Lowlands" at
// 13.3, and lost "North East", "South East", "South West", "Highlands", "Coast" and "Plateau": the wider
// titles covered their neighbours', the ones broken over two lines found their places taken by their own
// pies' values, and the last row's reached below the picture. The values above the pies beneath give way to
// the titles just under the pies above, so that every title shows, in one size.
TEST_F(TextOverlap, PieGridTitlesTakeOneSizeAndShowWhereTheirCellsHoldThem) {
  std::string all;
  std::vector<std::string> regions;
  std::vector<std::vector<double>> sales(4);
  for (int g = 0; g < 16; ++g) {
    regions.push_back("Region " + std::to_string(g + 1));
    for (size_t s = 0; s < sales.size(); ++s) sales[s].push_back(150 + double((g * 37 + s * 53) % 400));
  }
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}})
    for (const bool farm : {true, false}) {
      const GraphPtr graph = farm ? farmOutput(size) : hostGraph(KX_VARIANT_MULTIPLE_PIES, sales, regions);
      if (!farm) {
        ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width),
                                          uint16_t(size.height)),
                  E00_OK);
      }
      rowName = farm ? "farm output" : "sixteen regions";
      drawingSize = size;
      writePictures(graph, "");
      const std::string where = "\n  " + rowName + " at " + std::to_string(size.width) + ": ";
      std::set<std::string> svgSizes;
      for (const SvgElement& text : svgOf(graph, size).texts({.object = KX_OBJ_PIE_TITLE})) {
        svgSizes.insert(text["font-size"]);
        // Six points on a page of the picture's size at 96 pixels an inch.
        if (farm && text.number("font-size") < 7.9)
          all += where + "\"" + text.text + "\" stands " + text["font-size"] + " pixels high";
      }
      // At 480 by 360 the values above the pies beneath left the farm's "North East", "South East", "South
      // West" and "North West", broken over two lines, no room at the grid's size, and they shrank alone.
      if (svgSizes.size() != 1)
        all += where + "the SVG sets the titles in " + std::to_string(svgSizes.size()) + " sizes";
      // Every title shows: at 320 the farm's "South West" gave way to the "Fruit 49.57" above the pie
      // beneath, and the regions' "Region 6" to the "226" above theirs.
      const std::vector<std::string>& shown = farm ? farmRegions : regions;
      for (const PictureDevice device : kPictureDevices) {
        std::string drawn = " ";
        for (const InkedText& text : inkedTexts(graph, size, device))
          if (text.object == KX_OBJ_PIE_TITLE) drawn += text.text + " ";
        std::ranges::replace(drawn, '\n', ' ');
        for (const std::string& title : shown)
          if (drawn.find(" " + title + " ") == std::string::npos)
            all += where + nameOf(device) + " does not show \"" + title + "\"";
        for (const std::string& fault : textFaults(graph, size, device))
          all += where + nameOf(device) + ": " + fault;
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// The texts of a grid of pies that a device shows: each value, name and title by its object, series and
// group, and the ink of each pie's title, its lines together, in pixels (left, top, right, bottom).
struct PieGridTexts {
  std::set<std::tuple<int, int, int>> shown;
  std::map<int, std::array<double, 4>> titles;
  std::map<int, int> titleLines;
  std::vector<std::string> texts;
};
PieGridTexts pieGridTexts(GraphPtr graph, Size size, PictureDevice device) {
  PieGridTexts drawn;
  const auto take = [&drawn](const InkedText& text, int group) {
    if (text.object != KX_OBJ_PIE_VALUE_LABEL && text.object != KX_OBJ_PIE_NAME_LABEL &&
        text.object != KX_OBJ_PIE_TITLE)
      return;
    drawn.shown.insert({text.object, text.object == KX_OBJ_PIE_TITLE ? 0 : text.series, group});
    drawn.texts.push_back(text.text);
    if (text.object != KX_OBJ_PIE_TITLE) return;
    drawn.titleLines[group] += 1 + int(std::ranges::count(text.text, '\n'));
    const auto [at, fresh] =
        drawn.titles.try_emplace(group, std::array{text.left, text.top, text.right, text.bottom});
    if (fresh) return;
    auto& [left, top, right, bottom] = at->second;
    left = std::min(left, text.left), top = std::min(top, text.top);
    right = std::max(right, text.right), bottom = std::max(bottom, text.bottom);
  };
  if (device != PictureDevice::svg) {
    KxResult exported = E00_OK;
    for (const InkRecorder::Ink& ink : rasterInks(graph, size, device, exported))
      if (ink.left <= ink.right)
        take({ink.text, ink.object, ink.series, double(ink.left), double(ink.top), ink.right + 1.0,
              ink.bottom + 1.0},
             ink.group);
    EXPECT_EQ(exported, E00_OK);
    return drawn;
  }
  InkMeter meter;
  for (const SvgElement& element : svgOf(graph, size).texts())
    for (const LineBox& box : meter.boxesOf(element)) {
      const auto [left, top, right, bottom] = uprightBounds(box);
      take({box.text, element.object, element.series, left, top, right, bottom}, element.group);
    }
  return drawn;
}

// Grids of pies show the same values, names and titles on every device, each title nearer its own pie than
// any other (by its ink, give or take a pixel and a half, unless its lines fill the room between the two),
// and a label where it has room, at 320 by 240, 333 by 201, 480, 800 and 1600 on pages of the
// picture's size. The farm output at 480 by 360 showed Lakes' "Dairy 27.15" over the blue slice of its pie
// in the SVG alone. The catalogue's pies in 50 and 500 groups at 333 by 201 stood the titles "G1" to "G9"
// of their first two rows 2 or 3 pixels above the pies beneath and some 15 under their own, where they read
// as the titles of the pies beneath; the proportional rings with long names at 320 by 240 left out Q4's
// "36.9" with 14 pixels of free room beside the last line of Q1's title.
TEST_F(TextOverlap, PieGridsShowTheirTextsAlikeAndEachTitleByItsOwnPie) {
  struct Host {
    std::string name;
    std::function<GraphPtr(Size)> make;
    std::map<int, std::vector<std::string>> shown;  // by picture width: texts every device shows
  };
  std::vector<Host> hosts = {{"farm output", farmOutput, {}}};
  for (const int16_t variant :
       {int16_t(KX_VARIANT_PIE), int16_t(KX_VARIANT_RING_PIE), int16_t(KX_VARIANT_MULTIPLE_PIES),
        int16_t(KX_VARIANT_MULTIPLE_RING_PIES), int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES),
        int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES)})
    for (const Data data : {Data::longNames, Data::groups50, Data::groups500})
      hosts.push_back({"catalogue " + std::to_string(variant) + kDataNames[int(data)],
                       [variant, data](Size size) { return laidOutCatalogue(variant, data, size); },
                       data == Data::longNames && variant >= KX_VARIANT_MULTIPLE_PIES
                           ? std::map<int, std::vector<std::string>>{{320, {"36.9"}}, {333, {"36.9"}}}
                           : std::map<int, std::vector<std::string>>{}});
  std::string all;
  for (const Host& host : hosts)
    for (const Size size :
         {Size{320, 240}, Size{333, 201}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = host.make(size);
      ASSERT_NE(graph, nullptr) << host.name;
      rowName = host.name;
      drawingSize = size;
      writePictures(graph, "");
      const std::string where =
          "\n  " + host.name + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) + ": ";
      // Each pie's bounds, from the slices the SVG draws and the depth of their crusts, which runs down from
      // the rim of the face.
      std::map<int, std::array<double, 4>> pies;
      const SvgDocument picture = svgOf(graph, size);
      std::map<int, double> depths;
      for (const SvgElement& crust : picture.shapes({.object = KX_OBJ_PIE_CRUST})) {
        double x1 = 0, y1 = 0, rx = 0, ry = 0, turn = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
        int large = 0, sweep = 0;
        if (std::sscanf(crust["d"].c_str(), " M %lf,%lf A %lf,%lf %lf %d %d %lf,%lf L %lf,%lf", &x1, &y1, &rx,
                        &ry, &turn, &large, &sweep, &x2, &y2, &x3, &y3) == 11)
          depths[crust.group] = std::max(depths[crust.group], y3 - y2);
      }
      for (const DrawnSlice& slice : slicesDrawn(picture)) {
        const std::array box{slice.cx - slice.rx, slice.cy - slice.ry, slice.cx + slice.rx,
                             slice.cy + slice.ry};
        const auto [at, fresh] = pies.try_emplace(slice.group, box);
        auto& [left, top, right, bottom] = at->second;
        left = std::min(left, box[0]), top = std::min(top, box[1]);
        right = std::max(right, box[2]), bottom = std::max(bottom, box[3] + depths[slice.group]);
      }
      const auto gap = [](const std::array<double, 4>& a, const std::array<double, 4>& b) {
        return std::hypot(std::max({0.0, b[0] - a[2], a[0] - b[2]}),
                          std::max({0.0, b[1] - a[3], a[1] - b[3]}));
      };
      const PieGridTexts svg = pieGridTexts(graph, size, PictureDevice::svg);
      for (const PictureDevice device : kPictureDevices) {
        const PieGridTexts drawn = device == PictureDevice::svg ? svg : pieGridTexts(graph, size, device);
        for (const auto& [object, series, group] : drawn.shown)
          if (!svg.shown.contains({object, series, group}))
            all += where + nameOf(device) + " shows text " + std::to_string(object) + " of series " +
                   std::to_string(series) + ", group " + std::to_string(group) + ", the SVG not";
        for (const auto& [object, series, group] : svg.shown)
          if (!drawn.shown.contains({object, series, group}))
            all += where + "the SVG shows text " + std::to_string(object) + " of series " +
                   std::to_string(series) + ", group " + std::to_string(group) + ", " + nameOf(device) +
                   " not";
        for (const auto& [group, pie] : pies)
          if (!drawn.titles.contains(group))
            all += where + nameOf(device) + ": no title under the pie of group " + std::to_string(group);
        for (const auto& [group, title] : drawn.titles) {
          const auto own = pies.find(group);
          if (own == pies.end()) continue;
          // A title whose lines fill the room between its pie and another, leaving less than a line of
          // it, stands as near the one as the other.
          const double lineHigh = (title[3] - title[1]) / drawn.titleLines.at(group);
          for (const auto& [other, pie] : pies)
            if (other != group && gap(title, pie) + 1.5 < gap(title, own->second) &&
                gap(title, pie) + gap(title, own->second) >= lineHigh) {
              char line[200];
              std::snprintf(line, sizeof line,
                            "the title of group %d stands %.1f px from its pie, %.1f from group %d's", group,
                            gap(title, own->second), gap(title, pie), other);
              all += where + nameOf(device) + ": " + line;
            }
        }
        const auto shown = host.shown.find(size.width);
        if (shown != host.shown.end())
          for (const std::string& text : shown->second)
            if (std::ranges::find(drawn.texts, text) == drawn.texts.end())
              all += where + nameOf(device) + " does not show \"" + text + "\"";
        for (const std::string& fault : textFaults(graph, size, device))
          all += where + nameOf(device) + ": " + fault;
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// Names of narrow and of wide letters beside horizontal bars, 201 pixels high and 200 to 420 wide: a name is
// cut on one line only where a word of it is wider than its cell, on every device. The
// splitter broke "MMMMM WWWWW MM" by its advances, but the break was refused where a line, each character
// rounded to a whole pixel, stood a pixel past the cell, so that it read "MMMMM WWWWW / MM" at 288 pixels and
// "MMMMM WWWWW..." at 290 to 298, and "MMMMM WWW..." at 238 to 242, where "WWWWW" fits. Every device shows
// the same names: judged by each device's own lines, cairo showed all four at 260 to 276 and the bitmap and
// the SVG two.
TEST_F(TextOverlap, NamesBesideBarsAreCutOnlyWhereAWordIsWiderThanTheirCell) {
  const std::vector<std::string> names = {"Illicit little fill", "Jilt filling tilt", "MMMMM WWWWW MM",
                                          "Ward Mow Mew"};
  const uint16_t off = 0;
  std::string all;
  for (int width = 200; width <= 420; width += 4) {
    const GraphPtr graph = hostGraph(KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, {{12, 30, 18, 25}}, names);
    SetGraphTitle(graph, "Names");
    for (const uint16_t attr : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN})
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, attr,
                   const_cast<uint16_t*>(&off));
    const Size size{width, 201};
    ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(width), 201), E00_OK);
    auto drawn = categoryNamesDrawn(graph, size);
    for (const char* device : {"bitmap", "cairo"})
      if (drawn[device] != drawn["svg"])
        all += "\n" + std::string(device) + " at " + std::to_string(width) + " shows " +
               std::to_string(drawn[device].size()) + " names, the svg " +
               std::to_string(drawn["svg"].size());
    for (const auto& [device, shown] : drawn) {
      for (const std::string& name : shown) {
        if (!name.ends_with("...")) continue;
        // The name that it cuts, and the longest word of that name.
        const std::string kept = name.substr(0, name.size() - 3);
        const auto whole =
            std::ranges::find_if(names, [&](const std::string& n) { return n.starts_with(kept); });
        if (whole == names.end()) continue;
        size_t longest = 0;
        std::istringstream words(*whole);
        for (std::string word; words >> word;) longest = std::max(longest, word.size());
        if (kept.size() > longest)
          all += "\n" + device + " at " + std::to_string(width) + ": \"" + name + "\" where every word fits";
      }
    }
    FreeGraphPtr(graph);
  }
  EXPECT_EQ(all, "");
}

// A year's electricity by source (MWh), a host's percent area of power generation: coal gives way to wind and
// solar.
const std::vector<std::vector<double>> kGeneration = {
    {4120500, 3987200, 3705100, 3411800, 2950300, 2388900, 2471200, 2210400, 1702600, 1398100},
    {1650300, 1702900, 1811400, 1890200, 2020800, 2103500, 1960400, 1755300, 1840900, 1788200},
    {1210800, 1185600, 1240100, 1198700, 1225300, 1262000, 1180500, 1090200, 1231900, 1250400},
    {402100, 561800, 720400, 915300, 1130700, 1402500, 1515800, 1760300, 2010600, 2190700},
    {61500, 98200, 151900, 226400, 318100, 455300, 610900, 801700, 968200, 1187900}};

// Rows of values that rise and fall about a level of some thousands, a row a series.
std::vector<std::vector<double>> wavingRows(int series, int points) {
  std::vector<std::vector<double>> rows(static_cast<size_t>(series));
  for (int s = 0; s < series; ++s)
    for (int g = 0; g < points; ++g)
      rows[size_t(s)].push_back(1000.0 * (1 + (s * 7 + g * 3) % 11) + 37.0 * s);
  return rows;
}

// The fill that the SVG paints last under the point: the colour of the last filled rectangle or polygon in
// document order that holds it, or none where nothing is painted there, as on a clear page.
std::optional<std::string> svgFillUnder(const SvgDocument& svg, double x, double y) {
  std::optional<std::string> fill;
  for (const SvgElement& shape : svg.shapes()) {
    const std::string colour = shape["fill"];
    if (colour.size() != 7 || colour[0] != '#' || shape["fill-opacity"] == "0") continue;
    bool holds = false;
    if (shape.name == "rect") {
      holds = x >= shape.number("x") && x <= shape.number("x") + shape.number("width") &&
              y >= shape.number("y") && y <= shape.number("y") + shape.number("height");
    } else if (shape.name == "path") {
      const std::vector<Corner> points = pathPoints(shape);
      for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        if ((points[i].y > y) != (points[j].y > y) &&
            x < points[j].x + (y - points[j].y) * (points[i].x - points[j].x) / (points[i].y - points[j].y))
          holds = !holds;
    }
    if (holds) fill = colour;
  }
  return fill;
}

// Stacked and percent areas of a host's colours, dark and light in turn, with the value labels where the
// layout sets them, just past each band's top on the area above, and the top series' on the plot or the page
// above it. Each label was read against its own area, where it does not stand: the black values of the
// pale second series stood on the dark green third and could not be read. A label in the black that data
// text starts in is drawn in whichever of black and white contrasts more with the fill that the SVG paints
// under the middle of its ink, the area above or the plot or the page beyond every area; on a clear page,
// where nothing is painted beyond the areas, it keeps its black. On the bitmap and cairo pictures its ink
// stands lighter than a dark fill and darker than a light one. On an opaque white page, on a dark one and on
// a clear page, upright and on their side, at every size, on every device.
TEST_F(TextOverlap, AreaValueLabelsReadOnTheFillTheyStandOn) {
  const std::vector<RGB16> colours = {
      {0x1F1F, 0x2F2F, 0x6F6F}, {0xF5F5, 0xE6E6, 0xA0A0}, {0x1E1E, 0x5A5A, 0x3232}, {0xC8C8, 0xD8D8, 0xE8E8}};
  const std::vector<std::vector<double>> rows = {
      {30, 34, 28, 32, 36, 31}, {25, 22, 27, 24, 21, 26}, {28, 31, 26, 30, 27, 29}, {22, 25, 21, 24, 26, 23}};
  const std::vector<std::string> years = {"2019", "2020", "2021", "2022", "2023", "2024"};
  struct Page {
    const char* name;
    std::optional<RGB16> colour;  // none: a clear page
    PageGround ground;
  };
  const Page pages[] = {{"white", RGB16{0xFFFF, 0xFFFF, 0xFFFF}, PageGround::opaque},
                        {"dark", RGB16{0x2020, 0x2020, 0x2828}, PageGround::opaque},
                        {"clear", std::nullopt, PageGround::transparentWithAlpha}};
  const uint16_t values = 1;
  std::string faults;
  // The areas run from edge to edge too, where the first and last groups' labels, moved in to stand within
  // the areas, stand beside their groups' slots.
  struct Areas {
    int16_t variant, spacing;
  };
  for (const auto [variant, spacing] :
       {Areas{KX_VARIANT_VERTICAL_AREA_STACKED, 0}, Areas{KX_VARIANT_VERTICAL_AREA_STACKED, 1},
        Areas{KX_VARIANT_HORIZONTAL_AREA_STACKED, 0}, Areas{KX_VARIANT_VERTICAL_AREA_PERCENT, 0}})
    for (const Page& page : pages)
      for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}}) {
        const GraphPtr graph = hostGraph(variant, rows, years);
        for (int16_t s = 0; s < 4; ++s) {
          const SeriesColorValue colour = {s, colours[size_t(s)].red, colours[size_t(s)].green,
                                           colours[size_t(s)].blue};
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
                       const_cast<SeriesColorValue*>(&colour));
        }
        const uint16_t clear = page.colour ? 0 : 1;
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_NO_COLOR,
                     const_cast<uint16_t*>(&clear));
        if (page.colour) {
          const uint16_t rgb[3] = {page.colour->red, page.colour->green, page.colour->blue};
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR,
                       const_cast<uint16_t*>(rgb));
        }
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                     const_cast<uint16_t*>(&values));
        if (spacing != 0)
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_CATEGORY_SPACING,
                       const_cast<int16_t*>(&spacing));
        gallery_set_page_size(graph, size.width, size.height);
        EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                          uint16_t(size.height)),
                  E00_OK);
        const std::string where = "\n  variant " + std::to_string(variant) + ", spacing " +
                                  std::to_string(spacing) + " on a " + page.name + " page at " +
                                  std::to_string(size.width) + ": ";
        const Bytes file =
            deviceFile(graph, PictureDevice::svg, size.width, size.height, false, false, page.ground);
        const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
        struct Judged {
          InkBounds ink;
          std::string text, wanted;
        };
        std::vector<Judged> judged;
        InkMeter meter;
        for (const SvgElement& text : svg.texts({.object = KX_OBJ_DATA_LABEL})) {
          const std::vector<LineBox> lines = meter.boxesOf(text);
          if (lines.empty()) continue;
          const InkBounds ink = boundsOf(lines);
          const std::optional<std::string> ground =
              svgFillUnder(svg, (ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2);
          const std::string wanted =
              !ground || contrastOf("#000000", *ground) >= contrastOf("#ffffff", *ground) ? "#000000"
                                                                                          : "#ffffff";
          judged.push_back({ink, text.text, wanted});
          if (text["fill"] != wanted)
            faults +=
                where + "\"" + text.text + "\" in " + text["fill"] + " on " + ground.value_or("a clear page");
        }
        if (size.width == 800 &&
            std::ranges::none_of(judged, [](const Judged& j) { return j.wanted == "#ffffff"; }))
          faults += where + "no value on a dark fill";
        faults += faultLines(faultsAsLaidOut(graph, size));
        // On the raster devices, the ink of each against the commonest colour round it.
        for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
          const Image picture =
              devicePicture(graph, device, size.width, size.height, false, true, page.ground);
          for (const Judged& j : judged) {
            std::map<Argb, int> counts;
            for (int y = int(j.ink.top); y < int(std::ceil(j.ink.bottom)); ++y)
              for (int x = int(j.ink.left); x < int(std::ceil(j.ink.right)); ++x)
                if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) ++counts[picture.at(x, y)];
            if (counts.empty()) continue;
            const Argb ground =
                std::ranges::max_element(counts, {}, [](const auto& c) { return c.second; })->first;
            if (ground >> 24 != 0xFF) continue;  // the clear page, where only the SVG's colour is judged
            const auto light = [](Argb c) {
              return (c >> 16 & 0xFF) * 2126 + (c >> 8 & 0xFF) * 7152 + (c & 0xFF) * 722;
            };
            int lighter = 0, darker = 0;
            for (const auto& [pixel, count] : counts)
              if (channelChange(pixel, ground) > 96)
                (light(pixel) > light(ground) ? lighter : darker) += count;
            if (j.wanted == "#ffffff" ? lighter <= darker : darker <= lighter)
              faults += where + nameOf(device) + ": \"" + j.text + "\" inks " + std::to_string(lighter) +
                        " pixels lighter and " + std::to_string(darker) + " darker than the fill round it";
          }
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(faults, "");
}

// The contrast of two pixels, from 1 (alike) to 21 (black and white), by the relative luminance of each.
double contrastOfPixels(Argb a, Argb b) {
  const auto luminance = [](Argb c) {
    const auto linear = [](uint32_t channel) {
      const double v = channel / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c >> 16 & 0xFF) + 0.7152 * linear(c >> 8 & 0xFF) + 0.0722 * linear(c & 0xFF);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The SVG document with its data labels changed: each label's colour made `fill`, or, where `fill` is empty,
// the labels left out.
std::string withDataLabels(std::string svg, const std::string& fill) {
  const std::string mark = "<prop ObjectID='" + std::to_string(KX_OBJ_DATA_LABEL) + "'/>";
  for (size_t at = svg.find(mark); at != std::string::npos; at = svg.find(mark, at + mark.size())) {
    const size_t start = svg.find("<text", at), end = svg.find("</text>", start);
    if (start == std::string::npos || end == std::string::npos) break;
    if (fill.empty()) {
      svg.erase(start, end + 7 - start);
      continue;
    }
    const size_t colour = svg.find("fill='", start);
    if (colour < svg.find('>', start)) svg.replace(colour + 6, svg.find('\'', colour + 6) - colour - 6, fill);
  }
  return svg;
}

// The glyphs of each data label of the SVG document, in document order, as librsvg renders them on white
// (InkRecorder::Ink::glyphs), each label's looked for about its ink `inks`: the pixels that the label moves
// two thirds of the way to a probe colour where it is drawn in that colour, against the document without
// its labels.
struct SvgLabelGlyphs {
  std::vector<InkRecorder::Ink::Glyph> glyphs;
  bool glyphBoxOnOneFill = false;  // as InkRecorder::Ink's
};
std::vector<SvgLabelGlyphs> svgLabelGlyphs(const std::string& svg, const std::vector<InkBounds>& inks) {
  const auto render = [](const std::string& text) { return renderedSvg(Bytes(text.begin(), text.end())); };
  const Image drawn = render(svg), probed = render(withDataLabels(svg, "#ff00ff")),
              bare = render(withDataLabels(svg, ""));
  const Argb probe = argb(255, 0, 255);
  std::vector<SvgLabelGlyphs> all;
  for (const InkBounds& ink : inks) {
    SvgLabelGlyphs& label = all.emplace_back();
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (int y = std::max(1, int(ink.top) - 1); y < std::min(bare.height - 1, int(std::ceil(ink.bottom)) + 1);
         ++y)
      for (int x = std::max(1, int(ink.left) - 1);
           x < std::min(bare.width - 1, int(std::ceil(ink.right)) + 1); ++x) {
        const Argb under = bare.at(x, y);
        if (3 * channelChange(under, probed.at(x, y)) < 2 * channelChange(under, probe)) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
        int alike = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) alike += (dx || dy) && bare.at(x + dx, y + dy) == under ? 1 : 0;
        label.glyphs.push_back({under, drawn.at(x, y), alike >= 5});
      }
    label.glyphBoxOnOneFill = left <= right;
    for (int y = top - 1; label.glyphBoxOnOneFill && y <= bottom + 1; ++y)
      for (int x = left - 1; x <= right + 1; ++x)
        if (bare.at(x, y) != bare.at(left, top)) label.glyphBoxOnOneFill = false;
  }
  return all;
}

// A host's monthly sales of five to eight regions, in figures of four and five digits, as stacked and percent
// areas, upright and on their side, and run from edge to edge, in dark and light colours in turn, with the
// values shown where the layout sets them, just past each band's top. A label was printed in the colour that
// reads on the fill under the middle of its ink alone: one that stood partly on a dark area and partly on the
// white page or a light area above it was printed white, and its part on white vanished ("2111" where the
// value read "22111"). Every glyph of every label shown reads on what lies under it: no pixel that a glyph
// covers in a fill stands within a contrast of 3 to 1 of that fill, laid over white on a transparent page,
// judged by each device's own glyphs (found by drawing each label in a probe colour first) at four sizes,
// on an opaque and a transparent page. On a dark page made clear (KX_ATTR_AREA_NO_COLOR), where nothing is
// painted beyond the areas, the labels there read over white too: they keep their black. At 800 by 600 each
// drawing still shows values, white ones on the dark areas among them. Judged by a band taller and wider
// than its digits, a label whose every glyph stood on one fill gave way where the edge of the area below
// rose under the band's corners: five regions at 800 by 600 showed 12 values. Every label whose digits' box
// stands on one fill, a pixel clear of every other colour, on every device where every label shows (drawn
// in a colour of the host's, which each keeps) shows on every device, unless one that gave way there crowds
// it now.
TEST_F(TextOverlap, AreaValueLabelsReadOnEveryFillUnderTheirInk) {
  const std::vector<RGB16> colours = {
      {0x1F1F, 0x2F2F, 0x6F6F}, {0xF5F5, 0xE6E6, 0xA0A0}, {0x1E1E, 0x5A5A, 0x3232}, {0xC8C8, 0xD8D8, 0xE8E8},
      {0x6E6E, 0x1E1E, 0x2828}, {0xD8D8, 0xEEEE, 0xD0D0}, {0x4040, 0x2020, 0x6060}, {0xE4E4, 0xE4E4, 0xE4E4}};
  const double levels[] = {22111, 8450, 15320, 4210, 18760, 6930, 11840, 3390};
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto sales = [&](int series) {
    std::vector<std::vector<double>> table(size_t(series), std::vector<double>{});
    for (int s = 0; s < series; ++s)
      for (int g = 0; g < int(months.size()); ++g)
        table[size_t(s)].push_back(std::round(levels[s] * (1 + 0.3 * std::sin(0.9 * g + 1.7 * s))));
    return table;
  };
  struct Case {
    const char* name;
    int16_t variant, spacing;
    int series;
    bool clearDarkPage = false;  // a dark page made clear: the labels beyond the areas stand on nothing
  };
  const Case cases[] = {{"stacked", KX_VARIANT_VERTICAL_AREA_STACKED, 0, 5},
                        {"stacked on a clear page", KX_VARIANT_VERTICAL_AREA_STACKED, 0, 5, true},
                        {"stacked", KX_VARIANT_VERTICAL_AREA_STACKED, 0, 8},
                        {"percent", KX_VARIANT_VERTICAL_AREA_PERCENT, 0, 6},
                        {"stacked edge to edge", KX_VARIANT_VERTICAL_AREA_STACKED, 1, 7},
                        {"percent edge to edge", KX_VARIANT_VERTICAL_AREA_PERCENT, 1, 5},
                        {"stacked across", KX_VARIANT_HORIZONTAL_AREA_STACKED, 0, 6},
                        {"percent across", KX_VARIANT_HORIZONTAL_AREA_PERCENT, 0, 8}};
  const uint16_t values = 1;
  std::string faults;
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}, Size{1600, 1200}})
      for (const PageGround page : kPageGrounds) {
        // The chart as the host draws it, and again with its labels in a colour of the host's, which every
        // label keeps wherever it stands, so that each shows where its placement sets it.
        const auto chart = [&](bool probed) {
          const GraphPtr graph = hostGraph(c.variant, sales(c.series), months);
          for (int16_t s = 0; s < c.series; ++s) {
            const SeriesColorValue colour = {s, colours[size_t(s)].red, colours[size_t(s)].green,
                                             colours[size_t(s)].blue};
            SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
                         const_cast<SeriesColorValue*>(&colour));
          }
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                       const_cast<uint16_t*>(&values));
          if (c.spacing != 0)
            SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_CATEGORY_SPACING,
                         const_cast<int16_t*>(&c.spacing));
          if (c.clearDarkPage) {
            const uint16_t dark[3] = {0x2020, 0x2020, 0x2828}, clear = 1;
            SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR,
                         const_cast<uint16_t*>(dark));
            SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_NO_COLOR,
                         const_cast<uint16_t*>(&clear));
          }
          if (probed) {
            const RGB16 magenta = {0xFFFF, 0, 0xFFFF};
            SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_COLOR,
                         const_cast<RGB16*>(&magenta));
          }
          gallery_set_page_size(graph, size.width, size.height);
          EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                            uint16_t(size.height)),
                    E00_OK);
          return graph;
        };
        const GraphPtr graph = chart(false), probe = chart(true);
        const std::string where = "\n  " + std::string(c.name) + " of " + std::to_string(c.series) + " at " +
                                  std::to_string(size.width) + " on " + pageName(page) + ", ";
        const auto judge = [&](PictureDevice device, const std::string& text,
                               const std::vector<InkRecorder::Ink::Glyph>& glyphs) {
          const auto lost = std::ranges::count_if(glyphs, [](const InkRecorder::Ink::Glyph& g) {
            return g.inAFill && contrastOfPixels(g.drawn, g.under) < 3;
          });
          if (glyphs.empty())
            faults.append(where)
                .append(nameOf(device))
                .append(": no glyph of \"")
                .append(text)
                .append("\" found");
          else if (lost > 0)
            faults.append(where)
                .append(nameOf(device))
                .append(": ")
                .append(std::to_string(lost))
                .append(" of the ")
                .append(std::to_string(glyphs.size()))
                .append(" pixels of \"")
                .append(text)
                .append("\" do not read on their fill");
        };
        // The labels of a drawing by series and group, each with the box it is drawn in (pixels), and among
        // them those whose glyphs stand wholly on one fill, a pixel clear of every other colour: every pixel
        // that they cover, and every pixel beside those, was of one colour before the label was drawn.
        struct Labels {
          std::map<std::pair<int, int>, InkBounds> shown;
          std::map<std::pair<int, int>, std::string> onOneFill;
          void add(int series, int group, const std::string& text, const InkBounds& box,
                   bool glyphBoxOnOneFill) {
            shown.emplace(std::pair{series, group}, box);
            if (glyphBoxOnOneFill) onOneFill.emplace(std::pair{series, group}, text);
          }
        };
        const auto svgLabels = [&](GraphPtr drawing, bool& white) {
          const Bytes file =
              deviceFile(drawing, PictureDevice::svg, size.width, size.height, false, false, page);
          const std::string document(file.begin(), file.end());
          const SvgDocument svg(document);
          std::vector<InkBounds> inks;
          std::vector<SvgElement> texts;
          InkMeter meter;
          for (const SvgElement& text : svg.texts({.object = KX_OBJ_DATA_LABEL})) {
            const std::vector<LineBox> lines = meter.boxesOf(text);
            if (lines.empty()) continue;
            inks.push_back(boundsOf(lines));
            texts.push_back(text);
            white = white || text["fill"] == "#ffffff";
          }
          const auto glyphs = svgLabelGlyphs(document, inks);
          Labels labels;
          for (size_t k = 0; k < texts.size(); ++k) {
            if (drawing == graph) judge(PictureDevice::svg, texts[k].text, glyphs[k].glyphs);
            labels.add(texts[k].series, texts[k].group, texts[k].text, inks[k], glyphs[k].glyphBoxOnOneFill);
          }
          return labels;
        };
        const auto rasterLabels = [&](GraphPtr drawing, PictureDevice device) {
          KxResult exported = E00_OK;
          Labels labels;
          for (const InkRecorder::Ink& ink : rasterInks(drawing, size, device, exported, page, false, true))
            if (ink.object == KX_OBJ_DATA_LABEL) {
              if (drawing == graph) judge(device, ink.text, ink.glyphs);
              labels.add(
                  ink.series, ink.group, ink.text,
                  {double(ink.box.left), double(ink.box.top), double(ink.box.right), double(ink.box.bottom)},
                  ink.glyphBoxOnOneFill);
            }
          EXPECT_EQ(exported, E00_OK);
          return labels;
        };
        bool white = false, unused = false;
        struct Drawings {
          PictureDevice device;
          Labels drawn, probed;
        };
        const Drawings drawings[] = {{PictureDevice::svg, svgLabels(graph, white), svgLabels(probe, unused)},
                                     {PictureDevice::bitmap, rasterLabels(graph, PictureDevice::bitmap),
                                      rasterLabels(probe, PictureDevice::bitmap)},
                                     {PictureDevice::cairo, rasterLabels(graph, PictureDevice::cairo),
                                      rasterLabels(probe, PictureDevice::cairo)}};
        if (size.width == 800 && !white) faults += where + "no white value on a dark area";
        // The labels whose glyphs stand on one fill on every device, where every label shows, show on every
        // device in the host's drawing, but for one that gives way to a label there that gave way itself
        // where every label shows: a label left out for its colour leaves room for the next, which may crowd
        // another. And every device shows the same labels.
        std::map<std::pair<int, int>, std::string> onOneFill = drawings[0].probed.onOneFill;
        for (const Drawings& d : drawings)
          std::erase_if(onOneFill,
                        [&](const auto& label) { return !d.probed.onOneFill.contains(label.first); });
        for (const Drawings& d : drawings) {
          const auto crowdedOut = [&](const InkBounds& box) {
            const double room = box.bottom - box.top;
            return std::ranges::any_of(d.drawn.shown, [&](const auto& other) {
              const InkBounds& b = other.second;
              return !d.probed.shown.contains(other.first) && b.left < box.right + room &&
                     b.right > box.left - room && b.top < box.bottom + room && b.bottom > box.top - room;
            });
          };
          std::string left;
          for (const auto& [key, text] : onOneFill)
            if (!d.drawn.shown.contains(key) && !crowdedOut(d.probed.shown.at(key)))
              left += " \"" + text + "\"";
          if (!left.empty())
            faults += where + nameOf(d.device) + " leaves out" + left + ", of the " +
                      std::to_string(onOneFill.size()) + " values whose glyphs stand on one fill";
          const auto keys = [](const Labels& labels) {
            std::set<std::pair<int, int>> all;
            for (const auto& label : labels.shown) all.insert(label.first);
            return all;
          };
          if (keys(d.drawn) != keys(drawings[0].drawn))
            faults += where + nameOf(d.device) + " shows " + std::to_string(d.drawn.shown.size()) +
                      " values, the SVG " + std::to_string(drawings[0].drawn.shown.size());
        }
        FreeGraphPtr(probe);
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(faults, "");
}

// Where the areas that the SVG draws start and end along x, or down the picture, in pixels: across the value
// direction along x in an upright chart, down the picture in one on its side.
std::pair<double, double> areasAlong(GraphPtr graph, Size size, bool alongX) {
  double lo = INFINITY, hi = -INFINITY;
  for (const SvgElement& shape : svgOf(graph, size).shapes({.object = KX_OBJ_DATA_AREA}))
    for (const Corner c : pathPoints(shape)) {
      lo = std::min(lo, alongX ? c.x : c.y);
      hi = std::max(hi, alongX ? c.x : c.y);
    }
  return {lo, hi};
}

// An area's value labels stand within the area across the value direction: the first and last groups' labels,
// which stood centred on the area's ends, half on the plot's bare inset (or, with the areas run from edge to
// edge, over the value axis's line), read "5%" for 55 % in the white that a host gave them to read on the
// areas; and a stacked area of four series over 40 groups at 320 by 240 set the first group's "23111" a pixel
// under "25222" on the bitmap, half over the plot's inset. Stacked, percent and plain areas, upright and on
// their side, of 2 to 6 series over 5 to 40 groups, placed as the layout places them, centred on their bands
// by the host, and run from edge to edge, with no text over another or off the picture, on every device.
// Centred on their bands, the labels stand within the areas along the value direction too: on the thin top
// band of a percent chart solar's white "3%" and "4%" of 2018 and 2019 reached 1 to 7 pixels past the plot's
// top onto the page, where they read as their lower parts, on every device.
TEST_F(TextOverlap, AreaValueLabelsStandWithinTheirAreas) {
  constexpr int16_t kLayoutsOwn = -1;
  struct Case {
    int16_t variant;
    std::vector<std::vector<double>> rows;
    uint16_t flags;
    int16_t placement = kLayoutsOwn;  // set after the layout
    int16_t spacing = 0;
    bool white = false;             // the host's labels, to read on the areas
    int16_t areaOfOthers = KX_ALL;  // the series that a bar or line chart draws as an area
  };
  const uint16_t value = 1, ownShare = 32 | 4;
  const Case cases[] = {
      {KX_VARIANT_VERTICAL_AREA_PERCENT, kGeneration, ownShare, kLayoutsOwn, 0, true},
      {KX_VARIANT_VERTICAL_AREA_PERCENT, kGeneration, ownShare, 0, 0, true},
      {KX_VARIANT_VERTICAL_AREA_PERCENT, kGeneration, ownShare, kLayoutsOwn, 1},
      {KX_VARIANT_VERTICAL_AREA_STACKED, wavingRows(2, 5), value},
      {KX_VARIANT_VERTICAL_AREA_STACKED, wavingRows(3, 20), value, 0},
      {KX_VARIANT_VERTICAL_AREA_STACKED, wavingRows(4, 40), value},
      {KX_VARIANT_VERTICAL_AREA_PERCENT, wavingRows(6, 40), value},
      {KX_VARIANT_VERTICAL_AREA_ABSOLUTE, wavingRows(3, 12), value, kLayoutsOwn, 1},
      {KX_VARIANT_HORIZONTAL_AREA_STACKED, wavingRows(4, 12), value},
      {KX_VARIANT_HORIZONTAL_AREA_PERCENT, wavingRows(3, 8), ownShare, 0},
      {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, wavingRows(3, 10), value, kLayoutsOwn, 0, false, 1},
      {KX_VARIANT_VERTICAL_LINE_ABSOLUTE, wavingRows(3, 10), value, kLayoutsOwn, 0, false, 0},
  };
  // Under the address sanitiser, which draws some ten times slower, the two sizes that hosts meet most.
#if defined(__SANITIZE_ADDRESS__)
  constexpr Size kAreaSizes[] = {{320, 240}, {800, 600}};
#else
  constexpr Size kAreaSizes[] = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
#endif
  const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF};
  std::string all;
  for (const Case& c : cases) {
    const bool upright =
        c.variant < KX_VARIANT_HORIZONTAL_AREA_ABSOLUTE || c.variant >= KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE;
    std::vector<std::string> years;
    for (size_t g = 0; g < c.rows[0].size(); ++g) years.push_back(std::to_string(2015 + g));
    for (const Size size : kAreaSizes) {
      const GraphPtr graph = hostGraph(c.variant, c.rows, years);
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                   const_cast<uint16_t*>(&c.flags));
      if (c.white)
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_COLOR,
                     const_cast<RGB16*>(&white));
      const uint16_t area = 2;
      if (c.areaOfOthers != KX_ALL)
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, c.areaOfOthers, KX_ALL,
                     KX_ATTR_SERIES_RISER_KIND, const_cast<uint16_t*>(&area));
      if (c.spacing != 0)
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_CATEGORY_SPACING,
                     const_cast<int16_t*>(&c.spacing));
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, PDE_SIDE_RIGHT, uint16_t(size.width),
                                        uint16_t(size.height)),
                E00_OK);
      if (c.placement != kLayoutsOwn) {
        EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL,
                               KX_ATTR_Y1_DATA_LABEL_PLACEMENT, const_cast<int16_t*>(&c.placement)),
                  1);
      }
      const std::string where = "variant " + std::to_string(c.variant) + " of " +
                                std::to_string(c.rows.size()) + " x " + std::to_string(c.rows[0].size()) +
                                " placed " + std::to_string(c.placement) + ", spacing " +
                                std::to_string(c.spacing) + ", ";
      const auto [lo, hi] = areasAlong(graph, size, upright);
      const auto [low, high] = areasAlong(graph, size, !upright);
      for (const PictureDevice device : kPictureDevices) {
        int shown = 0;
        for (const InkedText& t : inkedTexts(graph, size, device)) {
          if (t.object != KX_OBJ_DATA_LABEL || (c.areaOfOthers != KX_ALL && t.series != c.areaOfOthers))
            continue;
          ++shown;
          const std::string at = "\n" + where + nameOf(device) + " at " + std::to_string(size.width) +
                                 ": \"" + t.text + "\" inked from ";
          const double start = upright ? t.left : t.top, end = upright ? t.right : t.bottom;
          if (start < lo - 0.5 || end > hi + 0.5)
            all += at + std::to_string(start) + " to " + std::to_string(end) + " past the areas' " +
                   std::to_string(lo) + " to " + std::to_string(hi);
          const double first = upright ? t.top : t.left, last = upright ? t.bottom : t.right;
          if (c.placement == 0 && (first < low - 0.5 || last > high + 0.5))
            all += at + std::to_string(first) + " to " + std::to_string(last) +
                   " along the values, past the areas' " + std::to_string(low) + " to " +
                   std::to_string(high);
        }
        if (shown == 0)
          all += "\n" + where + nameOf(device) + " at " + std::to_string(size.width) + ": no value shown";
      }
      all += faultLines(faultsAsLaidOut(graph, size));
      FreeGraphPtr(graph);
    }
  }
  EXPECT_EQ(all, "");
}

// The stages of a water works as a new user's program named them first, and as it names them now.
const std::vector<std::string> kLongStages = {"Raw river intake",
                                              "After coagulation and settling",
                                              "After rapid sand filtration",
                                              "After ozonation",
                                              "After granular activated carbon",
                                              "After UV disinfection",
                                              "After chlorination, leaving the works",
                                              "Customer tap, zone 4"};
const std::vector<std::string> kStages = {
    "Raw river intake",       "After coagulation",     "After sand filtration", "After ozonation",
    "After activated carbon", "After UV disinfection", "After chlorination",    "Customer tap, zone 4"};

// Sets an attribute of the whole graph.
void setOnGraph(GraphPtr graph, uint16_t code, const void* value) {
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<void*>(value));
}

// Microbes counted at the eight stages of a water works in a storm week, as that program charts them on its
// page of 640 by 480 pixels: three series of lines and markers on a logarithmic axis fixed at nine decades,
// with a title and both axis titles, in the guide's look (no automatic font sizes, no subtitle or footnote).
GraphPtr treatmentWorks(const std::vector<std::string>& stages) {
  const std::vector<std::vector<double>> counts = {{2.4e6, 3.1e4, 850, 2.6, 1.9, 0.004, 0.0, 0.0},
                                                   {1.2e4, 2.2e3, 95, 41, 38, 36, 31, 28},
                                                   {310, 42, 0.9, 0.35, 0.31, 0.0021, 0.0019, 0.0018}};
  const GraphPtr graph = hostGraph(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, counts, stages);
  SetGraphDocSize(graph, 16933, 12700);  // 640 x 480 pixels at 96 an inch, in hundredths of a millimetre
  const SeriesWordValue lineAndMarkers = {-11, 3};
  const int16_t markerSize = 220;
  setOnGraph(graph, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers);
  setOnGraph(graph, KX_ATTR_MARKER_SIZE, &markerSize);
  static const char* const kOrganisms[] = {"E. coli (per 100 mL)", "Clostridium spores (per 100 mL)",
                                           "Cryptosporidium oocysts (per 10 L)"};
  for (int16_t s = 0; s < 3; ++s) SetGraphSeriesLabel(graph, s, kOrganisms[s]);
  SetGraphTitle(graph, "Microbes through the treatment works, storm week of 13 October 2025");
  SetGraphGroupsTitle(graph, "Treatment stage");
  SetGraphY1AxisTitle(graph, "Count (log scale)");
  const uint16_t on = 1, off = 0, clipped = 2, grouped = 5;
  const RangeValue reported = {1, {0, 0, 0}, 0.001, 1e6};
  for (const uint16_t code : {KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN, KX_ATTR_Y1_LOGARITHMIC})
    setOnGraph(graph, code, &on);
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    setOnGraph(graph, code, &off);
  setOnGraph(graph, KX_ATTR_Y1_RANGE, &reported);
  setOnGraph(graph, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped);
  setOnGraph(graph, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped);
  return graph;
}

// A host's chart of the variant over `groups` groups named in 30 characters, three series, a title and the
// X title "Branch" unless `groupsTitle` is false, in the guide's look.
GraphPtr longNamedGroups(int16_t variant, int groups, bool groupsTitle) {
  std::vector<std::string> names;
  std::vector<std::vector<double>> rows(3);
  for (int g = 0; g < groups; ++g) {
    char name[40];
    std::snprintf(name, sizeof name, "Branch %02d of the eastern region", g + 1);
    names.emplace_back(name, 30);
    for (size_t s = 0; s < rows.size(); ++s) rows[s].push_back(20 + double((g * 7 + int(s) * 5) % 40));
  }
  const GraphPtr graph = hostGraph(variant, rows, names);
  SetGraphTitle(graph, "Orders by branch, first quarter");
  SetGraphGroupsTitle(graph, "Branch");
  const uint16_t shown = groupsTitle ? 1 : 0, off = 0;
  setOnGraph(graph, KX_ATTR_X_TITLE_SHOWN, &shown);
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    setOnGraph(graph, code, &off);
  return graph;
}

// The graph laid out for a page of the picture's size at 96 pixels an inch, as a host that prints the chart
// at that size lays it out.
void layOutOnPageOfItsSize(GraphPtr graph, Size size) {
  SetGraphDocSize(graph, (size.width * 2540 + 48) / 96, (size.height * 2540 + 48) / 96);
  ASSERT_EQ(
      ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
      E00_OK);
}

// The rows that stand bare on the device between the lowest ink of the category names and the top of the
// X title's ink, or the picture's foot where no title shows; below 0 where a name reaches lower. Nothing
// where no name shows.
std::optional<double> bareUnderNames(GraphPtr graph, Size size, PictureDevice device) {
  double names = -INFINITY, title = size.height;
  for (const InkedText& text : inkedTexts(graph, size, device)) {
    if (text.object == KX_OBJ_CATEGORY_LABEL) names = std::max(names, text.bottom);
    if (text.object == KX_OBJ_X_TITLE) title = std::min(title, text.top);
  }
  if (!std::isfinite(names)) return std::nullopt;
  return title - names;
}

// Turned names take under the frame the room that they ink as the axis draws them, turned, broken, cut and
// thinned, and the plot has the rest. The layout kept room for every name broken at the length of a turned
// line, where the axis showed some of them, drew them shorter, or turned by 45 degrees on one line: at 320 by
// 240 a water works' eight stages, of which the axis showed two, kept 38 rows bare above the X title under a
// plot 47 pixels high, and at 800 by 600 28 rows. What may stand bare under the lowest name is the margin
// that the layout keeps above the X title, one and a half margin units (400 units of the picture's 32,766
// on its smaller side) or the labels' distance from the frame and half a unit, and a line of the names' font,
// which holds the title's leading and what the faces' advances count beyond the names' ink.
TEST_F(TextOverlap, TurnedNamesLeaveNoBandBareAboveTheXTitle) {
  struct Case {
    std::string name;
    std::function<GraphPtr()> graph;
  };
  const Case cases[] = {
      {"the water works", [] { return treatmentWorks(kStages); }},
      {"the water works named at length", [] { return treatmentWorks(kLongStages); }},
      {"bars of 8 long names", [] { return longNamedGroups(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 8, true); }},
      {"bars of 30 long names",
       [] { return longNamedGroups(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 30, true); }},
      {"lines of 8 long names", [] { return longNamedGroups(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 8, true); }},
      {"lines of 30 long names", [] { return longNamedGroups(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 30, true); }},
      {"areas of 8 long names", [] { return longNamedGroups(KX_VARIANT_VERTICAL_AREA_STACKED, 8, true); }},
      {"stacked bars of 8 long names without the X title",
       [] { return longNamedGroups(KX_VARIANT_VERTICAL_BAR_STACKED, 8, false); }},
  };
  std::string faults;
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
      const GraphPtr graph = c.graph();
      layOutOnPageOfItsSize(graph, size);
      int16_t em = 0;
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_CATEGORY_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_SIZE, &em);
      const double pixel = size.height / 32766.0;  // virtual units up
      const double unit = 400 * std::min(size.width, size.height) / 32766.0;
      const double distance = GetLabelsDistance(graph).bottom * pixel;
      const double most = std::max(1.5 * unit, distance + unit / 2) + std::abs(em) * pixel;
      for (const PictureDevice device : kPictureDevices) {
        const std::string at = c.name + " on " + nameOf(device) + " at " + std::to_string(size.width);
        const std::optional<double> bare = bareUnderNames(graph, size, device);
        if (!bare)
          faults += "\n  " + at + ": no name shows";
        else if (*bare > most)
          faults += "\n  " + at + ": " + std::to_string(int(std::lround(*bare))) +
                    " rows bare under the names, " + std::to_string(int(std::lround(most))) + " at the most";
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(faults, "");
}

// Turned names keep clear of the X title and within the picture at every size: at 640 by 480, on the
// program's own page, the water works' "After chlorination, leaving the works", which the axis sets on one
// line in a cell longer than the length at which the layout measured it broken over two, ran 12 pixels into
// "Treatment stage" at five of the sweep's sizes on every device, and at 320 by 240 "After coagulation and
// settling", the second name, ran a pixel off the picture's left past a short first one.
TEST_F(TextOverlap, TurnedNamesKeepClearOfTheXTitleAndOnThePicture) {
  for (const bool pageOfItsSize : {false, true})
    for (const Size size : allSizes()) {
      const GraphPtr graph = treatmentWorks(kLongStages);
      if (pageOfItsSize)
        layOutOnPageOfItsSize(graph, size);
      else
        ASSERT_EQ(ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width),
                                          uint16_t(size.height)),
                  E00_OK);
      EXPECT_EQ(faultLines(faultsAsLaidOut(graph, size)), "")
          << size.width << " by " << size.height << (pageOfItsSize ? " on a page of its size" : "");
      FreeGraphPtr(graph);
    }
}

// Any text cut so that it misreads: behind no letter or digit ("..." alone, "$..." of "$8,000.00"), which
// says nothing, or within a number, which reads as another number: a value cut to its first digits
// ("11130000..." of "1113000000.5", "(8,0..." of "(8,000)"), or a number cut behind its point, a separator
// or its sign ("petrol, 1...." of "petrol, 1.6 l"). A whole number may end a cut ("Q1 2026..."). Empty for
// any other text.
std::string cutAnywhereFault(const std::string& text) {
  const std::string mark = "...";
  if (!text.ends_with(mark)) return "";
  const std::string kept = text.substr(0, text.size() - mark.size());
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const bool digits = std::ranges::any_of(kept, digit);
  if (!digits && std::ranges::none_of(kept, letter)) return "\"" + text + "\" is cut to the mark alone";
  size_t end = kept.size();
  while (end > 0 && std::strchr(".,'+-", kept[end - 1])) --end;
  const bool behindAPoint = end < kept.size() && end > 0 && digit(kept[end - 1]);
  if ((digits && std::ranges::none_of(kept, letter)) || behindAPoint)
    return "\"" + text + "\" is cut within a number";
  return "";
}

}  // namespace
}  // namespace kx::test
