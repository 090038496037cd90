// Charts built the way a host builds them: public calls only, a frame set by hand, and the pixels of the
// exported image.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/image_files.h"
#include "support/recording_device.h"
#include "support/scratch_folder.h"

namespace kx::test {

inline constexpr uint16_t kWidth = 800, kHeight = 600;
// The plot frame in virtual units, y upwards.
inline constexpr Box kFrame{-12000, 9000, 12000, -9000};

struct Rgb {
  uint16_t red, green, blue;
  Argb argb() const { return test::argb(red >> 8, green >> 8, blue >> 8); }
};
inline constexpr Rgb kRed{65535, 0, 0}, kGreen{0, 65535, 0}, kBlue{0, 0, 65535};

// Starts the library once for the program.
class Library : public ::testing::Environment {
 public:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

class Chart {
 public:
  // `rows` by series; NaN leaves a cell empty.
  Chart(int16_t variant, const std::vector<std::vector<double>>& rows) : graph_(AllocGraphPtr()) {
    SetGraphDocSize(graph_, 21167, 15875);
    GraphDataInfo info{};
    info.seriesCount = static_cast<int16_t>(rows.size());
    info.groupCount = static_cast<int16_t>(rows.empty() ? 0 : rows[0].size());
    info.sendFlag = 1;
    info.nPages = 1;
    SetGraphDataInfo(graph_, &info);
    for (size_t s = 0; s < rows.size(); ++s)
      for (size_t g = 0; g < rows[s].size(); ++g)
        if (!std::isnan(rows[s][g])) SetGraphRowColData(graph_, int16_t(s), int16_t(g), rows[s][g]);
    CreateRisers(graph_, static_cast<uint16_t>(rows.size()));
    EXPECT_EQ(ChangeGraphType(graph_, variant), 1);
    set(KX_ATTR_PLOT_FRAME_BOX, kFrame);
  }
  ~Chart() { FreeGraphPtr(graph_); }
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  GraphPtr get() const { return graph_; }

  template <class T>
  int16_t set(uint16_t code, const T& value, uint16_t object = 1, int16_t series = -3, int16_t group = -3) {
    return SetGraphAttr(graph_, 1, object, series, group, code, const_cast<T*>(&value));
  }
  void color(int16_t series, Rgb c) {
    EXPECT_EQ(set(KX_ATTR_SERIES_COLOR, SeriesColorValue{series, c.red, c.green, c.blue}), 1);
  }
  void hideLegend() { EXPECT_EQ(set(KX_ATTR_LEGEND_FLAGS, uint16_t{0}), 1); }
  void valueRange(double low, double high) {
    RangeValue range{};
    range.mode = 1;
    range.first = low;
    range.second = high;
    EXPECT_EQ(set(KX_ATTR_Y1_RANGE, range), 1);
  }
  // The series' line colour and width, which a new line lacks.
  void seriesLine(int16_t series, Rgb c, uint16_t width = 60) {
    set(KX_ATTR_LINE_COLOR, c, KX_OBJ_SERIES_LINE, series);
    set(KX_ATTR_LINE_WIDTH, width, KX_OBJ_SERIES_LINE, series);
  }

  Image png(KxResult expected = E00_OK) {
    ScratchFile file;
    EXPECT_EQ(ExportPNG_24_AA(graph_, file.path(), kWidth, kHeight, 0, nullptr, 0), expected);
    return decodeImage(file.contents());
  }

 private:
  GraphPtr graph_;
};

// A node that a dry run recorded: its ids and its bounds in virtual units.
struct DetectedNode {
  uint16_t object;
  int16_t series, group;
  Rect bounds;
};

// The nodes of the objects that a dry run of the laid-out chart records on a device of the kind and size.
inline std::vector<DetectedNode> detectedOn(GraphPtr graph, uint32_t kind, uint16_t width, uint16_t height,
                                            std::initializer_list<uint16_t> objects) {
  DrawEnv* env = kx_AllocDevice(kind);
  EXPECT_EQ(kx_SetSize(env, width, height), E00_OK);
  if (kind == KX_DEVICE_CAIRO) {
    EXPECT_EQ(kx_DrawBegin(env), E00_OK);
  }
  EXPECT_EQ(DryRunTheGraph(env, graph, 1, 1, 1), E00_OK);
  if (kind == KX_DEVICE_CAIRO) {
    EXPECT_EQ(kx_DrawEnd(env), E00_OK);
  }
  EXPECT_EQ(kx_FreeDevice(env), E00_OK);
  std::vector<DetectedNode> nodes;
  for (const uint16_t object : objects) {
    DetNodeRef ref{};
    for (int16_t found = GetDetNode(graph, object, -3, -3, 0, &ref); found == 1;
         found = GetNextDetNode(graph, object, -3, -3, 0, &ref)) {
      const DetNode* node = LockDetNodeRef(&ref);
      nodes.push_back({object, node->seriesID, node->groupID, node->bounds});
      UnlockDetNodeRef(&ref);
    }
  }
  return nodes;
}

// The labels of the value scales (objects KX_OBJ_Y1_LABEL and KX_OBJ_Y2_LABEL, with their series) that a dry
// run of the laid-out chart records on a device of the kind.
inline std::set<std::pair<int, int>> scaleLabelsOn(GraphPtr graph, uint32_t kind, uint16_t width,
                                                   uint16_t height) {
  std::set<std::pair<int, int>> labels;
  for (const DetectedNode& node : detectedOn(graph, kind, width, height, {KX_OBJ_Y1_LABEL, KX_OBJ_Y2_LABEL}))
    labels.insert({node.object, node.series});
  return labels;
}

// Lays the chart out for a page of the size, as a host does.
inline void layOut(Chart& chart, uint16_t width, uint16_t height) {
  SetGraphDocSize(chart.get(), width * 2540.0 / 96, height * 2540.0 / 96);
  EXPECT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x4EFF7F, 0, width, height), E00_OK);
}

// A drawing changes nothing that the graph keeps: the laid-out chart's first export on each picture device
// is its second, and a document saved after them loads into a new graph that draws the same pictures.
inline void expectTheFirstExportIsTheSecondAndTheLoadedCopys(GraphPtr graph, int width, int height) {
  std::vector<Image> first;
  for (const PictureDevice device : kPictureDevices) {
    first.push_back(devicePicture(graph, device, width, height));
    EXPECT_TRUE(devicePicture(graph, device, width, height) == first.back()) << nameOf(device);
  }
  ScratchFolder folder;
  const std::string path = folder.path("chart.tif");
  ASSERT_EQ(Save_TIFFGraph(graph, KX_LOAD_WHOLE, 1, 0, path.c_str()), E00_OK);
  GraphPtr copy = AllocGraphPtr();
  GraphDataInfo info{};
  info.sendFlag = 1;
  info.nPages = 1;
  SetGraphDataInfo(copy, &info);
  EXPECT_EQ(Load_TIFFGraph(copy, KX_LOAD_WHOLE, path.c_str()), E00_OK);
  for (size_t d = 0; d < std::size(kPictureDevices); ++d)
    EXPECT_TRUE(devicePicture(copy, kPictureDevices[d], width, height) == first[d])
        << nameOf(kPictureDevices[d]) << " after a reload";
  FreeGraphPtr(copy);
}

// The scale labels of the chart laid out on a page of the size, which every device must show alike.
inline std::set<std::pair<int, int>> labelsOnEveryDevice(Chart& chart, uint16_t width, uint16_t height) {
  layOut(chart, width, height);
  const std::set<std::pair<int, int>> bitmap = scaleLabelsOn(chart.get(), KX_DEVICE_BITMAP, width, height);
  EXPECT_EQ(scaleLabelsOn(chart.get(), KX_DEVICE_CAIRO, width, height), bitmap) << "cairo at " << width;
  EXPECT_EQ(scaleLabelsOn(chart.get(), KX_DEVICE_SVG, width, height), bitmap) << "SVG at " << width;
  return bitmap;
}

// The calls of one slot for one object, in drawing order.
inline std::vector<RecordedCall> callsOf(const RecordingDevice& device, const std::string& slot,
                                         uint16_t object) {
  std::vector<RecordedCall> found;
  for (const RecordedCall& call : device.callsTo(slot))
    if (call.object == object) found.push_back(call);
  return found;
}

// The calls of one drawing of the graph on a device that records them, 800 by 600 units.
struct Recorded {
  RecordingDevice device;
  // On a device whose texts measure `charWidth` a byte and `lineHeight` a line, or nothing.
  explicit Recorded(Chart& chart, int32_t charWidth = 0, int32_t lineHeight = 0) {
    const Rect pixels{0, 0, kWidth, kHeight};
    DESetDestRect(device.env(), &pixels);
    device.charWidth = charWidth;
    device.lineHeight = lineHeight;
    result = DrawTheGraph(device.env(), chart.get(), 1, 1, 1);
  }
  std::vector<RecordedCall> of(const std::string& slot, uint16_t object) const {
    return callsOf(device, slot, object);
  }
  KxResult result = E00_OK;
};

// The bars of a drawing by series, each as its low and high end along the value direction, as a share of
// the frame's height (0 at its bottom). Rectangles reach the device in its own units, y downwards.
inline std::vector<std::pair<double, double>> barEnds(const Recorded& drawing, uint16_t bar = 286) {
  std::vector<std::pair<double, double>> ends;
  const std::vector<RecordedCall> frames = drawing.of("drawRect", KX_OBJ_PLOT_FRAME);
  if (frames.empty()) return ends;
  const double top = std::min(frames[0].points[0].y, frames[0].points[1].y);
  const double bottom = std::max(frames[0].points[0].y, frames[0].points[1].y);
  for (const RecordedCall& call : drawing.of("drawRect", bar)) {
    const double a = (bottom - call.points[0].y) / (bottom - top),
                 b = (bottom - call.points[1].y) / (bottom - top);
    ends.emplace_back(std::min(a, b), std::max(a, b));
  }
  return ends;
}

// The area of a polygon by the shoelace formula.
inline double shoelace(const std::vector<Point>& p) {
  double twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % p.size()];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

// The pixels of one colour: their bounding box in pixels.
struct PixelBox {
  int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
  int count = 0;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// The pixels that `wanted` takes, between columns `fromX` and `toX`.
template <class Wanted>
PixelBox pixelsWhere(const Image& image, const Wanted& wanted, int fromX = 0, int toX = INT32_MAX) {
  PixelBox b;
  for (int y = 0; y < image.height; ++y)
    for (int x = std::max(fromX, 0); x < std::min(toX, image.width); ++x)
      if (wanted(image.at(x, y))) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
        ++b.count;
      }
  return b;
}

inline PixelBox pixelsOf(const Image& image, Argb color, int fromX = 0, int toX = INT32_MAX) {
  return pixelsWhere(
      image, [color](Argb p) { return p == color; }, fromX, toX);
}

// The bars of one colour, in the order of the category direction (left to right in vertical charts, top to
// bottom in horizontal ones): for each, its extent across (its width) and along the value direction at its
// middle (its length), in pixels.
struct PixelBar {
  int from = 0, to = 0;  // across, inclusive
  int length = 0;
  int width() const { return to - from + 1; }
  double middle() const { return (from + to) / 2.0; }
};

inline std::vector<PixelBar> barsOf(const Image& image, Argb color, bool vertical) {
  const int across = vertical ? image.width : image.height;
  const int along = vertical ? image.height : image.width;
  auto is = [&](int a, int v) { return vertical ? image.at(a, v) == color : image.at(v, a) == color; };
  std::vector<PixelBar> bars;
  int start = -1;
  for (int a = 0; a <= across; ++a) {
    bool any = false;
    for (int v = 0; a < across && v < along && !any; ++v) any = is(a, v);
    if (any && start < 0) start = a;
    if (!any && start >= 0) {
      PixelBar bar{start, a - 1, 0};
      const int mid = (start + a - 1) / 2;
      for (int v = 0; v < along; ++v) bar.length += is(mid, v) ? 1 : 0;
      bars.push_back(bar);
      start = -1;
    }
  }
  return bars;
}

}  // namespace kx::test
