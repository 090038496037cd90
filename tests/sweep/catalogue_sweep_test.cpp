// Every variant of the type catalogue, laid out and exported on the bitmap, cairo and SVG devices at three
// sizes, with ordinary and awkward data. Each export answers the code that the chart's type gives for that
// data, hands out a well-formed image of the device's size exactly when it succeeds, and the whole run
// leaves no block allocated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new test::Library);

constexpr double kGap = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Rows = std::vector<std::vector<double>>;

enum class Route { pushed, pulled };

struct DataSet {
  const char* name;
  Rows rows;  // by series; NaN leaves a pushed cell empty and is handed out as it is by the pulled route
  Route route = Route::pushed;
  std::vector<int16_t> hidden = {};
};

const DataSet kDataSets[] = {
    {"ordinary", {{3, 7, 2, 9, 4, 6}, {5, 1, 8, 2, 6, 3}, {2, 4, 3, 5, 7, 1}}},
    {"empty", {}},
    {"empty from the host", {}, Route::pulled},
    {"single", {{5}}},
    {"all zero", {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}},
    {"all negative", {{-3, -7, -2, -9, -4, -6}, {-5, -1, -8, -2, -6, -3}, {-2, -4, -3, -5, -7, -1}}},
    {"missing",
     {{kGap, 7, kGap, 9, kGap, 6}, {kGap, kGap, 8, kGap, 6, kGap}, {kGap, 4, 3, kGap, kGap, kGap}}},
    {"all missing", {{kGap, kGap, kGap, kGap}, {kGap, kGap, kGap, kGap}}},
    {"a series missing", {{3, 7, 2, 9, 4, 6}, {kGap, kGap, kGap, kGap, kGap, kGap}, {2, 4, 3, 5, 7, 1}}},
    {"NaN from the host",
     {{3, kGap, 2, kGap, 4, 6}, {kGap, 1, 8, 2, kGap, 3}, {2, 4, kGap, 5, 7, kGap}},
     Route::pulled},
    {"infinite", {{3, kInf, 2, -kInf, 4, 6}, {kInf, 1, 8, 2, -kInf, 3}, {2, 4, kInf, 5, 7, -kInf}}},
    {"infinite from the host",
     {{3, kInf, 2, -kInf, 4, 6}, {kInf, 1, 8, 2, -kInf, 3}, {2, 4, kInf, 5, 7, -kInf}},
     Route::pulled},
    {"1e300",
     {{1e300, 3e300, 2e300, 1e300, 5e300, 4e300},
      {2e300, 1e300, 6e300, 3e300, 1e300, 2e300},
      {-1e300, 4e300, 3e300, 2e300, -2e300, 1e300}}},
    // Their sums overflow.
    {"near the largest",
     {{1e308, 1.7e308, 1e308, 1e308, 1.5e308, 1e308},
      {1e308, 1.7e308, 1e308, -1e308, 1.5e308, 1e308},
      {-1.7e308, 1e308, 1e308, 1e308, 1.5e308, 1e308}}},
    {"one series hidden", {{3, 7, 2, 9, 4, 6}, {5, 1, 8, 2, 6, 3}, {2, 4, 3, 5, 7, 1}}, Route::pushed, {1}},
    {"first series hidden", {{3, 7, 2, 9, 4, 6}, {5, 1, 8, 2, 6, 3}, {2, 4, 3, 5, 7, 1}}, Route::pushed, {0}},
    {"every series hidden", {{3, 7, 2, 9, 4, 6}, {5, 1, 8, 2, 6, 3}}, Route::pushed, {0, 1}},
};

int16_t pullValue(uint16_t series, uint16_t group, double* value, void* user) {
  const Rows& rows = *static_cast<const Rows*>(user);
  if (series >= rows.size() || group >= rows[series].size()) return 0;
  *value = rows[series][group];
  return 1;
}

// A graph as a host builds it: its data, a riser record for each series, the variant, then the hidden series.
class SweepGraph {
 public:
  SweepGraph(int16_t variant, const DataSet& data, bool typeApplies)
      : graph_(AllocGraphPtr()), rows_(data.rows) {
    GraphDataInfo info{};
    info.seriesCount = int16_t(rows_.size());
    info.groupCount = int16_t(rows_.empty() ? 0 : rows_[0].size());
    info.nPages = 1;
    if (data.route == Route::pulled) {
      info.getValue = pullValue;
      info.userData = &rows_;
    } else {
      info.sendFlag = 1;
    }
    SetGraphDataInfo(graph_, &info);
    if (data.route == Route::pushed)
      for (size_t s = 0; s < rows_.size(); ++s)
        for (size_t g = 0; g < rows_[s].size(); ++g)
          if (!std::isnan(rows_[s][g])) SetGraphRowColData(graph_, int16_t(s), int16_t(g), rows_[s][g]);
    SetGraphTitle(graph_, "Sweep");
    CreateRisers(graph_, uint16_t(rows_.size()));
    const int16_t changed = ChangeGraphType(graph_, variant);
    if (typeApplies) {
      EXPECT_EQ(changed, 1);
    } else {
      EXPECT_NE(changed, 1) << "a dual-axis preset was taken with fewer than two series";
    }
    for (const int16_t s : data.hidden) {
      SeriesWordValue hide{s, 1};
      EXPECT_EQ(SetGraphAttr(graph_, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_SERIES_HIDDEN, &hide), 1);
    }
  }
  ~SweepGraph() { FreeGraphPtr(graph_); }
  SweepGraph(const SweepGraph&) = delete;
  SweepGraph& operator=(const SweepGraph&) = delete;

  GraphPtr get() const { return graph_; }

 private:
  GraphPtr graph_;
  Rows rows_;  // read by the pulled route while the graph lives
};

struct Size {
  uint16_t width, height;
};
constexpr Size kSizes[] = {{2, 2}, {400, 300}, {2000, 1500}};

constexpr uint32_t kLayoutFlags = PDE_FRAME | PDE_TITLE | PDE_SUBTITLE | PDE_FOOTNOTE | PDE_Y1_TITLE |
                                  PDE_Y2_TITLE | PDE_X_TITLE | PDE_LEGEND | PDE_Y1_LABELS | PDE_Y2_LABELS |
                                  PDE_X_LABELS | PDE_RESET_FONTS | PDE_DATA_LABELS | PDE_GROW_FRAME |
                                  PDE_PIE | PDE_3D_CUBE | PDE_SERIES_SIZES | PDE_3D_VIEW | PDE_DEPTH_ANGLE;

// What the catalogue's table says of the variants that matter here. The dual-axis and bipolar presets split
// the value axis, which takes two series; the dual-axis presets of the area, bar and line families are
// refused outright with fewer than two, and the graph stays a new graph's absolute bars.
constexpr int16_t kSplitVariants[] = {2,  3,  4,  5,  9,  10, 11,  12,  16,  17,  18,  19, 23,
                                      24, 25, 26, 30, 31, 32, 33,  37,  38,  39,  40,  51, 53,
                                      55, 58, 59, 61, 93, 97, 101, 102, 103, 104, 105, 106};
constexpr int16_t kDualFamilyVariants[] = {2,  3,  4,  5,  9,  10, 11, 12, 16, 17, 18, 19,  23,
                                           24, 25, 26, 30, 31, 32, 33, 37, 38, 39, 40, 102, 104};

bool among(int16_t variant, std::span<const int16_t> variants) {
  return std::ranges::find(variants, variant) != variants.end();
}

struct Expected {
  bool typeApplies;
  KxResult layout;
  KxResult drawing;
};

// Series and groups as the graph counts them: pushed data always has one of each, because an empty data
// range is widened to one item; pulled data has what the host offers. Binding a split value axis with fewer
// than two series answers 13 to the layout and the drawing alike, except for the Pareto chart. The graph
// layer answers 16 when no series or no groups are left to show, and a flat area chart of one group is drawn
// and answers 14.
Expected expectedOf(int16_t variant, const DataSet& data) {
  size_t series = data.rows.size(), groups = data.rows.empty() ? 0 : data.rows[0].size();
  if (data.route == Route::pushed) {
    series = std::max<size_t>(series, 1);
    groups = std::max<size_t>(groups, 1);
  }
  const bool applies = !(among(variant, kDualFamilyVariants) && series < 2);
  if (applies && among(variant, kSplitVariants) && variant != KX_VARIANT_PARETO_PERCENT && series < 2)
    return {true, E00_SINGLE_SERIES, E00_SINGLE_SERIES};
  if (series == data.hidden.size() || groups == 0) return {applies, E00_OK, E00_NO_DATA};
  const bool flatArea = applies && variant >= KX_VARIANT_VERTICAL_AREA_ABSOLUTE &&
                        variant <= KX_VARIANT_HORIZONTAL_AREA_PERCENT;
  return {applies, E00_OK, flatArea && groups == 1 ? KxResult{E00_SINGLE_GROUP} : KxResult{E00_OK}};
}

// Only a drawing that answers 0 is encoded. The bitmap device's BMP writer answers 10 for an image under 32
// pixels wide or high, which it pads to 32.
KxResult exportCode(KxResult drawing, uint32_t kind, uint32_t format, uint16_t width, uint16_t height) {
  // The bitmap device refuses a BMP side below 32 before it draws.
  const bool shortBmp = kind == KX_DEVICE_BITMAP && format == KX_OUTPUT_BMP && (width < 32 || height < 32);
  return shortBmp ? KxResult{E00_RANGE_ERROR} : drawing;
}

uint32_t bigEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
  return v;
}
uint32_t littleEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// The width and height that an image file's header gives, read by the published layouts of the formats;
// {0, 0} for anything else.
Size headerSize(const test::Bytes& f) {
  const uint8_t* p = f.data();
  const size_t n = f.size();
  constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (n >= 24 && std::memcmp(p, kPng, 8) == 0 && std::memcmp(p + 12, "IHDR", 4) == 0)
    return {uint16_t(bigEndian(p + 16, 4)), uint16_t(bigEndian(p + 20, 4))};
  if (n >= 10 && (std::memcmp(p, "GIF87a", 6) == 0 || std::memcmp(p, "GIF89a", 6) == 0))
    return {uint16_t(littleEndian(p + 6, 2)), uint16_t(littleEndian(p + 8, 2))};
  if (n >= 26 && p[0] == 'B' && p[1] == 'M') {
    const int32_t height = int32_t(littleEndian(p + 22, 4));
    return {uint16_t(littleEndian(p + 18, 4)), uint16_t(height < 0 ? -height : height)};
  }
  if (n >= 4 && p[0] == 0xFF && p[1] == 0xD8) {
    // Walk the markers to the first start of frame.
    for (size_t at = 2; at + 9 <= n && p[at] == 0xFF;) {
      const uint8_t marker = p[at + 1];
      const bool frame =
          marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (frame) return {uint16_t(bigEndian(p + at + 7, 2)), uint16_t(bigEndian(p + at + 5, 2))};
      at += 2 + bigEndian(p + at + 2, 2);
    }
  }
  return {0, 0};
}

// The width and height attributes of an SVG document's root element, quoted either way; {0, 0} without one.
Size svgSize(const test::Bytes& f) {
  const std::string_view text(reinterpret_cast<const char*>(f.data()), f.size());
  const size_t root = text.find("<svg");
  if (root == std::string_view::npos) return {0, 0};
  const std::string_view head = text.substr(root, text.find('>', root) - root);
  auto attribute = [&](std::string_view name) -> uint16_t {
    const size_t at = head.find(name);
    if (at == std::string_view::npos || at + name.size() + 1 >= head.size()) return 0;
    return uint16_t(std::strtol(std::string(head.substr(at + name.size() + 1)).c_str(), nullptr, 10));
  };
  return {attribute(" width="), attribute(" height=")};
}

struct Device {
  const char* name;
  uint32_t kind;
  std::vector<uint32_t> formats;
};
const Device kDevices[] = {
    {"bitmap", KX_DEVICE_BITMAP, {KX_OUTPUT_PNG, KX_OUTPUT_GIF, KX_OUTPUT_JPEG, KX_OUTPUT_BMP}},
    {"cairo", KX_DEVICE_CAIRO, {KX_OUTPUT_PNG, KX_OUTPUT_JPEG, KX_OUTPUT_BMP}},
    {"SVG", KX_DEVICE_SVG, {KX_OUTPUT_SVG}},
};
constexpr uint32_t kDrawOnly = 0;

struct Exported {
  KxResult result;
  test::Bytes bytes;
  bool handedOut;  // a buffer or a byte count came back
};

// One memory export on a new device in the host's order of calls; the cairo device draws on the surface that
// kx_DrawBegin makes. kDrawOnly has the host draw the graph on that surface itself, with nothing encoded.
Exported exportOn(GraphPtr graph, const Device& device, uint32_t format, Size size) {
  DrawEnv* env = kx_AllocDevice(device.kind);
  EXPECT_NE(env, nullptr);
  if (!env) return {E00_MEM_ERROR, {}, false};
  EXPECT_EQ(kx_SetSize(env, size.width, size.height), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(env, format), E00_OK);
  const bool cairo = device.kind == KX_DEVICE_CAIRO;
  if (cairo) {
    EXPECT_EQ(kx_DrawBegin(env), E00_OK);
  }
  Exported out{E00_OK, {}, false};
  if (format == kDrawOnly) {
    out.result = DrawTheGraph(env, graph, 1, 1, 1);
  } else {
    void* buffer = nullptr;
    uint32_t bytes = 0;
    out.result = kx_ExportToMemory(graph, env, &buffer, &bytes);
    out.handedOut = buffer != nullptr || bytes != 0;
    if (buffer) {
      const auto* p = static_cast<const uint8_t*>(buffer);
      out.bytes.assign(p, p + bytes);
      EXPECT_EQ(kx_FreeMemory(env, buffer), E00_OK);
    }
  }
  if (cairo) {
    EXPECT_EQ(kx_DrawEnd(env), E00_OK);
  }
  EXPECT_EQ(kx_FreeDevice(env), E00_OK);
  return out;
}

// The format of one export. Formats go round from one data set and variant to the next. At 2,000 by 1,500
// pixels encoding outweighs drawing many times over and owes nothing to the chart, so there only the first
// data set goes round the formats; the others are written as BMP by the bitmap device and drawn on the cairo
// device's surface without being encoded.
uint32_t formatOf(const Device& device, int16_t variant, size_t dataSet, Size size) {
  if (size.width >= 2000 && dataSet > 0) {
    if (device.kind == KX_DEVICE_BITMAP) return KX_OUTPUT_BMP;
    if (device.kind == KX_DEVICE_CAIRO) return kDrawOnly;
  }
  return device.formats[(size_t(variant) + dataSet) % device.formats.size()];
}

class CatalogueSweep : public ::testing::TestWithParam<int16_t> {
 protected:
  // What the first drawing on each device and in each format keeps for the life of the process (the
  // cairo and font caches) is not counted against the variant that happens to run first.
  static void SetUpTestSuite() {
    const SweepGraph graph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, kDataSets[0], true);
    for (const Device& device : kDevices)
      for (const uint32_t format : device.formats) exportOn(graph.get(), device, format, {400, 300});
  }
};

TEST_P(CatalogueSweep, EveryDataSetOnEveryDeviceAtEverySize) {
  const int16_t variant = GetParam();
  const LeakCheck leaks;
  for (size_t d = 0; d < std::size(kDataSets); ++d) {
    const DataSet& data = kDataSets[d];
    const Expected expected = expectedOf(variant, data);
    const SweepGraph graph(variant, data, expected.typeApplies);
    for (const Size size : kSizes) {
      const auto where = [&](const char* device = "", uint32_t format = 0) {
        return testing::Message() << kx_GetGraphTypeName(variant) << ", " << data.name << ", " << size.width
                                  << " by " << size.height << ", " << device << " format " << format << ": ";
      };
      const KxResult laidOut = ZR_PlaceDefaultElements(graph.get(), kLayoutFlags, 0, size.width, size.height);
      if (laidOut != expected.layout) ADD_FAILURE() << where() << "layout answered " << laidOut;
      for (const Device& device : kDevices) {
        const uint32_t format = formatOf(device, variant, d, size);
        const Exported e = exportOn(graph.get(), device, format, size);
        const KxResult code = exportCode(expected.drawing, device.kind, format, size.width, size.height);
        if (e.result != code) {
          ADD_FAILURE() << where(device.name, format) << "answered " << e.result << ", not " << code;
        } else if (e.result != E00_OK || format == kDrawOnly) {
          if (e.handedOut) ADD_FAILURE() << where(device.name, format) << "handed out a buffer on a failure";
        } else {
          const Size got = device.kind == KX_DEVICE_SVG ? svgSize(e.bytes) : headerSize(e.bytes);
          if (got.width != size.width || got.height != size.height)
            ADD_FAILURE() << where(device.name, format) << "made an image of " << got.width << " by "
                          << got.height << " in " << e.bytes.size() << " bytes";
        }
      }
    }
  }
}

// Test names carry the variant's number and name.
std::string variantName(const testing::TestParamInfo<int16_t>& variant) {
  std::string name = std::to_string(variant.param) + "_" + kx_GetGraphTypeName(variant.param);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Variants, CatalogueSweep, ::testing::Range<int16_t>(0, 107), variantName);

}  // namespace
}  // namespace kx
