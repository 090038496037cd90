// Gauge charts drawn as a host draws them, read back from the calls that reach the device.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "charts/gauge/gauge.h"
#include "support/device_pictures.h"
#include "support/recording_device.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

using ::testing::Each;
using ::testing::Field;

constexpr int16_t kClassic = 1, kBar = 5, kShaded = 6;

struct Gauges : Chart {
  Gauges(const std::vector<std::vector<double>>& rows, int16_t style) : Chart(KX_VARIANT_GAUGE, rows) {
    hideLegend();
    set(KX_ATTR_GAUGE_STYLE, style);
  }
  void logScale() { set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}); }
  void band(int i, double lower, double upper) {
    GaugeSettings settings{};
    GetGraphAttr(get(), 1, 1, -3, -3, KX_ATTR_GAUGE_SETTINGS, &settings);
    settings.bands[i] = {1, lower, upper};
    set(KX_ATTR_GAUGE_SETTINGS, settings);
  }
  int16_t word(uint16_t code) {
    int16_t value = 0;
    GetGraphAttr(get(), 1, 1, -3, -3, code, &value);
    return value;
  }
};

double degrees(double dx, double dy) { return std::atan2(dy, dx) * 180 / std::numbers::pi; }

// Virtual units are not square on the page: a dial's face, which is round in pixels, gives the scale.
struct Pixels {
  double width = 1, height = 1;  // of the face, in virtual units
  explicit Pixels(const Recorded& drawn) {
    for (const char* slot : {"drawSlice", "drawEllipse"})
      for (const RecordedCall& face : drawn.of(slot, kFaceObject)) {
        width = std::abs(face.points[1].x - face.points[0].x);
        height = std::abs(face.points[1].y - face.points[0].y);
      }
  }
  // Degrees counter-clockwise, measured in pixels, of a step in virtual units (y upwards).
  double angle(double dx, double dy) const { return degrees(dx / width, dy / height); }
};

// The direction of a needle: from the classic needle's base edge to its tip edge, or from the shaded
// needle's tail to its tip.
double needleAngle(const RecordedCall& needle, const Pixels& pixels) {
  const auto& p = needle.points;
  double bx, by, tx, ty;
  if (p.size() == 4) {
    bx = (p[0].x + p[1].x) / 2.0, by = (p[0].y + p[1].y) / 2.0;
    tx = (p[2].x + p[3].x) / 2.0, ty = (p[2].y + p[3].y) / 2.0;
  } else {
    bx = (p[1].x + p[2].x) / 2.0, by = (p[1].y + p[2].y) / 2.0;
    tx = p[0].x, ty = p[0].y;
  }
  return pixels.angle(tx - bx, ty - by);
}

TEST(GaugeNeedles, PointAtTheirValueOnBothDials) {
  struct Case {
    int16_t style;
    bool log;
    double low, high, value, angle;
  } cases[] = {{kClassic, false, 0, 100, 25, 152.5},
               {kShaded, false, 0, 100, 25, 152.5},
               {kClassic, true, 1, 1000, 100, 48.33},
               {kShaded, true, 1, 1000, 100, 48.33}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " log " << c.log);
    Gauges chart({{c.value}}, c.style);
    if (c.log) chart.logScale();
    chart.valueRange(c.low, c.high);
    Recorded drawn(chart);
    ASSERT_EQ(drawn.result, E00_OK);
    const auto needles = drawn.of("drawPolygon", kPointerObject);
    ASSERT_EQ(needles.size(), 1u);
    EXPECT_NEAR(needleAngle(needles[0], Pixels(drawn)), c.angle, 1.0);
  }
}

TEST(GaugeNeedles, LogScaleDropsValuesAtOrBelowZeroAndLabelsShowPowers) {
  Gauges chart({{0}, {-5}, {100}}, kClassic);
  chart.logScale();
  chart.valueRange(1, 1000);
  Recorded drawn(chart);
  ASSERT_EQ(drawn.result, E00_OK);
  EXPECT_EQ(drawn.of("drawPolygon", kPointerObject).size(), 1u);
  std::vector<std::string> texts;
  for (const RecordedCall& call : drawn.device.callsTo("drawLabel")) texts.push_back(call.text);
  EXPECT_THAT(texts, ::testing::IsSupersetOf({"1", "10", "100", "1000"}));
}

TEST(GaugeNeedles, AboveTheMaximumVanishUnlessOffScaleModeKeepsThem) {
  for (uint16_t mode : {0, 1}) {
    Gauges chart({{150}, {-20}}, kShaded);
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_Y1_OFF_SCALE_MODE, mode);
    Recorded drawn(chart);
    const auto needles = drawn.of("drawPolygon", kPointerObject);
    // Below the minimum a needle always stands at the minimum (215 degrees).
    ASSERT_EQ(needles.size(), mode == 0 ? 1u : 2u);
    const Pixels pixels(drawn);
    for (const RecordedCall& needle : needles)
      EXPECT_NEAR(needleAngle(needle, pixels), needle.series == 0 ? -35 : -145, 1.0);  // -145 is 215
  }
}

// The middle of what was drawn for one object, and the series it carries.
struct Drawn {
  double x = 0, y = 0;
  std::set<int16_t> series;
};
Drawn middleOf(const Recorded& drawn, uint16_t object) {
  Drawn d;
  int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
  for (const RecordedCall& call : drawn.device.calls) {
    if (call.object != object) continue;
    d.series.insert(call.series);
    for (const Point& p : call.points) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
  }
  d.x = (left + right) / 2.0, d.y = (top + bottom) / 2.0;
  return d;
}

// The device point of a virtual one.
Point onDevice(const Recorded& drawn, double x, double y) {
  Point p{static_cast<int32_t>(x), static_cast<int32_t>(y)};
  vdPoint(drawn.device.env(), &p);
  return p;
}

// With the marker switch on, the first series keeps its pointer and the others become markers: at 0.98 of
// the classic ring, at the tip of the shaded needle, across the bar gauge track's right edge at the value.
TEST(GaugeNeedles, MarkerSwitchTurnsEverySeriesButTheFirstIntoAMarker) {
  for (const int16_t style : {kClassic, kShaded, kBar}) {
    SCOPED_TRACE(style);
    Gauges chart({{25}, {50}}, style);
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_MARKER_SIZE, int16_t{400});
    chart.set(KX_ATTR_GAUGE_MARKER_POINTERS, int16_t{1});
    Recorded drawn(chart);
    ASSERT_EQ(drawn.result, E00_OK);
    const auto pointers = drawn.of(style == kBar ? "drawRect" : "drawPolygon", kPointerObject);
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].series, 0);
    const Drawn marker = middleOf(drawn, kMarkerObject);
    EXPECT_THAT(marker.series, ::testing::ElementsAre(1));
    Point expected{};
    if (style == kBar) {
      const auto tracks = drawn.of("drawRect", kTrackObject);
      ASSERT_EQ(tracks.size(), 1u);
      // Rectangles reach the device in its own units, slices in virtual ones.
      const auto& t = tracks[0].points;
      expected = {std::max(t[0].x, t[1].x), (t[0].y + t[1].y) / 2};
    } else {
      // The face gives the centre and the radius; 50 on the default angles points straight up.
      const auto faces = drawn.of(style == kClassic ? "drawSlice" : "drawEllipse", kFaceObject);
      ASSERT_EQ(faces.size(), 1u);
      const auto& f = faces[0].points;
      const double cy = (f[0].y + f[1].y) / 2.0, halfHeight = std::abs(f[1].y - f[0].y) / 2.0;
      // The classic ring is the face; the shaded face is 91 percent of the dial, its needles 81.
      const double reach = style == kClassic ? 0.98 : 81.0 / 91.0;
      expected = onDevice(drawn, (f[0].x + f[1].x) / 2.0, cy + reach * halfHeight);
    }
    EXPECT_NEAR(marker.x, expected.x, 1.5);
    EXPECT_NEAR(marker.y, expected.y, 1.5);
  }
}

TEST(GaugeDials, ValueLabelShowsTheFirstSeriesUnderTheCentreLevelWhileItsFontKeepsItsOrientation) {
  for (int16_t style : {kClassic, kShaded}) {
    SCOPED_TRACE(style);
    Gauges chart({{42}, {7}}, style);
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1});
    ASSERT_EQ(chart.set(KX_ATTR_FONT_ORIENTATION, uint16_t{2}, kValueLabelObject), 1);  // turned 90 degrees
    Recorded drawn(chart);
    const auto labels = drawn.of("drawLabel", kValueLabelObject);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "42");
    EXPECT_EQ(labels[0].series, 0);
    EXPECT_EQ(labels[0].fontOrientation, 0);
    uint16_t orientation = 9;
    GetGraphAttr(chart.get(), 1, kValueLabelObject, -3, -3, KX_ATTR_FONT_ORIENTATION, &orientation);
    EXPECT_EQ(orientation, 2);
  }
}

// A drawing changes nothing that the graph keeps: the first export of a gauge is its second, on every
// device, and the copy that its document loads into a new graph draws it too.
TEST(GaugeChart, TheFirstExportIsTheSecondAndTheLoadedCopysOnEveryDevice) {
  for (const int16_t style : {kClassic, kBar, kShaded}) {
    SCOPED_TRACE(testing::Message() << "style " << style);
    Gauges chart({{30, 55, 80}, {70, 20, 45}}, style);
    chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1});
    layOut(chart, 640, 480);
    expectTheFirstExportIsTheSecondAndTheLoadedCopys(chart.get(), 640, 480);
  }
}

TEST(GaugeChart, LaysGaugesOutInAGridWhoseCellsAreAtLeast2000Wide) {
  struct Case {
    Box frame;
    size_t columns, rows;
  } cases[] = {{kFrame, 3, 2}, {{-1500, 9000, 1500, -9000}, 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame.right - c.frame.left);
    Gauges chart({{10, 20, 30, 40}}, kClassic);
    chart.set(KX_ATTR_PLOT_FRAME_BOX, c.frame);
    Recorded drawn(chart);
    std::set<int> xs, ys;
    for (const RecordedCall& face : drawn.of("drawSlice", kFaceObject)) {
      xs.insert((face.points[0].x + face.points[1].x) / 2);
      ys.insert((face.points[0].y + face.points[1].y) / 2);
    }
    EXPECT_EQ(xs.size(), c.columns);
    EXPECT_EQ(ys.size(), c.rows);
    // The automatic count for four gauges is kept in the graph.
    EXPECT_EQ(chart.word(KX_ATTR_PIES_PER_ROW), 3);
  }
}

// The smallest box that holds the pixels of a colour; right < left where there are none.
struct PixelBox {
  int left, top, right, bottom;
};

PixelBox boxOf(const Image& image, Argb colour) {
  PixelBox box{image.width, image.height, -1, -1};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) == colour)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
  return box;
}

// Across the middle row of a bar gauge's strip in `band`, inside the left edge of its upright track: the
// strip's width, and the track's from the strip's left edge to the end of its outline, where the gauge's
// white face starts, opaque on a clear page too.
struct AcrossTheTrack {
  int strip, track;
};

AcrossTheTrack acrossTheTrack(const Image& image, const PixelBox& strip, Argb band) {
  const int y = (strip.top + strip.bottom) / 2;
  int x = strip.left;
  while (x < image.width && image.at(x, y) == band) ++x;
  const int stripEnd = x;
  while (x < image.width && image.at(x, y) != argb(255, 255, 255)) ++x;
  return {stripEnd - strip.left, x - strip.left};
}

// How far from a dial's centre the first and the last pixel in `band` lie along the ray at `degrees`: the
// band ring's inner and outer edges there; -1 where the ray meets no band. The centre is level with the
// middle of the ring's leftmost column, at 180 degrees, and halfway across the ring.
struct AlongTheRay {
  int inner = -1, outer = -1;
};

AlongTheRay alongTheRay(const Image& image, const PixelBox& ring, Argb band, double degrees) {
  double centreY = 0;
  int rows = 0;
  for (int y = ring.top; y <= ring.bottom; ++y)
    if (image.at(ring.left, y) == band) centreY += y, ++rows;
  centreY /= rows;
  const double centreX = (ring.left + ring.right) / 2.0, angle = degrees * std::numbers::pi / 180;
  AlongTheRay found;
  for (int k = 0; k < image.height; ++k) {
    const int x = int(std::lround(centreX + k * std::cos(angle))),
              y = int(std::lround(centreY - k * std::sin(angle)));
    if (y < 0) break;
    if (image.at(x, y) != band) continue;
    if (found.inner < 0) found.inner = k;
    found.outer = k;
  }
  return found;
}

// The ring thickness in each style's own measure, read from the pixels of a band over the whole scale: a
// classic dial's in virtual units, a shaded dial's in percent of the band ring's outer radius, a bar gauge's
// in percent of the track's width; on an opaque page and a clear one alike.
TEST(GaugeChart, EachStyleMeasuresTheRingThicknessInItsOwnUnit) {
  constexpr double kVirtualWidth = 32767;  // virtual units across the page
  const Argb band = argb(255, 0, 255);
  const struct Case {
    int16_t style, thickness;
    double expected;  // classic: pixels; shaded: share of the outer radius; bar: share of the track
  } cases[] = {
      {kClassic, 500, 500.0 * kWidth / kVirtualWidth},
      {kClassic, 1000, 1000.0 * kWidth / kVirtualWidth},
      {kShaded, 10, 0.1},
      {kShaded, 30, 0.3},
      {kBar, 20, 0.2},
      {kBar, 40, 0.4},
  };
  for (const PageGround page : kPageGrounds)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "style " << c.style << ", thickness " << c.thickness << " on " << pageName(page));
      Gauges chart({{0}}, c.style);
      chart.valueRange(0, 100);
      chart.band(0, 0, 100);
      chart.set(KX_ATTR_GAUGE_RING_THICKNESS, c.thickness);
      chart.set(KX_ATTR_AREA_COLOR, Rgb{0xFFFF, 0, 0xFFFF}, KX_OBJ_GAUGE_BAND, 0);
      chart.set(KX_ATTR_AREA_COLOR, Rgb{0, 0xFFFF, 0xFFFF}, KX_OBJ_GAUGE_TRACK);
      const Image image =
          devicePicture(chart.get(), PictureDevice::bitmap, kWidth, kHeight, false, false, page);
      ASSERT_EQ(image.width, kWidth);
      const PixelBox banded = boxOf(image, band);
      ASSERT_GE(banded.right, banded.left);
      if (c.style == kBar) {
        const AcrossTheTrack across = acrossTheTrack(image, banded, band);
        ASSERT_GT(across.track - across.strip, across.strip / 2) << "no track beside the strip";
        // Within a pixel and a half of its share, the edges of both rounded to whole pixels.
        EXPECT_NEAR(across.strip, c.expected * across.track, 1.5) << "of " << across.track;
        continue;
      }
      // At 80 degrees, clear of the scale labels.
      const AlongTheRay ray = alongTheRay(image, banded, band, 80);
      ASSERT_GT(ray.inner, 0);
      const int run = ray.outer - ray.inner + 1;
      if (c.style == kClassic) {
        // Outlined in the face's line, a pixel on each side.
        EXPECT_GE(run, c.expected - 3);
        EXPECT_LE(run, c.expected + 1);
      } else {
        EXPECT_NEAR(double(run) / ray.outer, c.expected, 0.03);
      }
    }
}

TEST(GaugeChart, SeventeenGroupsDrawSixteenGauges) {
  Gauges chart({std::vector<double>(17, 50.0)}, kClassic);
  chart.valueRange(0, 100);
  Recorded drawn(chart);
  ASSERT_EQ(drawn.result, E00_OK);
  EXPECT_EQ(drawn.of("drawSlice", kFaceObject).size(), 16u);
  EXPECT_EQ(drawn.of("drawPolygon", kPointerObject).size(), 16u);
  EXPECT_EQ(chart.word(KX_ATTR_PIES_PER_ROW), 5);
}

TEST(GaugeChart, TickLoopsEndForStepsTooSmallToMoveTheValueAndNegativeMinorCounts) {
  // Near 1e17 a double moves in steps of 16, so adding a step of 2 leaves the value where it is.
  Gauges chart({{1e17 + 8}}, kClassic);
  chart.valueRange(1e17, 1e17 + 32);
  chart.set(KX_ATTR_Y1_MAJOR_STEP, MajorStepValue{1, {}, 2.0});
  chart.set(KX_ATTR_Y1_DIVISIONS, DivisionsValue{0, 0, 1, 1, 5, 0, -2});
  chart.set(KX_ATTR_GAUGE_RING_THICKNESS, int16_t{1000});
  Recorded drawn(chart);
  ASSERT_EQ(drawn.result, E00_OK);
  EXPECT_GE(drawn.of("drawLine", kMajorTickObject).size(), 2u);
  EXPECT_LE(drawn.of("drawLine", kMajorTickObject).size(), 33u);
  EXPECT_TRUE(drawn.of("drawLine", kMinorTickObject).empty());
}

TEST(ClassicDial, SettlesItsAnglesAndKeepsThem) {
  struct Case {
    int16_t start, stop, settledStart, settledStop;
  } cases[] = {{-35, 215, -35, 215}, {0, 0, 0, 2},        {90, 90, -270, 90},     {300, 100, -60, 100},
               {0, -32768, 0, 2},    {1, -32768, 1, 352}, {32767, -32768, 7, 352}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " to " << c.stop);
    Gauges chart({{50}}, kClassic);
    chart.set(KX_ATTR_GAUGE_START_ANGLE, c.start);
    chart.set(KX_ATTR_GAUGE_STOP_ANGLE, c.stop);
    Recorded drawn(chart);
    EXPECT_EQ(drawn.result, E00_OK);
    EXPECT_EQ(chart.word(KX_ATTR_GAUGE_START_ANGLE), c.settledStart);
    EXPECT_EQ(chart.word(KX_ATTR_GAUGE_STOP_ANGLE), c.settledStop);
  }
}

// On small dials the end labels beside the centre stand where the title would: the title hangs below them,
// still under the centre, on every device.
TEST(ClassicDial, TitleClearsTheScaleLabels) {
  Gauges chart({{42, 71, 88}, {60, 60, 60}}, kClassic);
  chart.valueRange(0, 100);
  const char* const plants[] = {"North", "Harbour", "East"};
  for (int16_t g = 0; g < 3; ++g) ASSERT_EQ(SetGraphGroupsLabel(chart.get(), g, plants[g]), 1);
  for (const uint16_t width : {320, 800}) {
    const uint16_t height = width * 3 / 4;
    layOut(chart, width, height);
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
      const std::vector<DetectedNode> nodes =
          detectedOn(chart.get(), kind, width, height, {kGaugeTitleObject, KX_OBJ_Y1_LABEL, kFaceObject});
      int titles = 0;
      for (const DetectedNode& title : nodes) {
        if (title.object != kGaugeTitleObject) continue;
        ++titles;
        for (const DetectedNode& other : nodes) {
          if (other.group != title.group) continue;
          const Rect& a = title.bounds;
          const Rect& b = other.bounds;
          if (other.object == KX_OBJ_Y1_LABEL) {
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top)
                << width << " device " << kind << " group " << title.group << " label " << other.series;
          } else if (other.object == kFaceObject) {
            // Within a fiftieth of the face, which the devices' own rounding of the text's width leaves.
            EXPECT_NEAR((a.left + a.right) / 2.0, (b.left + b.right) / 2.0, (b.right - b.left) / 50.0)
                << width << " device " << kind;
          }
        }
      }
      EXPECT_EQ(titles, 3) << width << " device " << kind;
    }
  }
}

// A new graph's ring is one unit thick, a ring percent of 0: a hole as large as the face, which every device
// fills as the whole face, the bitmap device with smooth edges or without, in 256 colours or true colour.
TEST(ClassicDial, TheFaceOfTheDefaultRingIsFilledOnEveryDevice) {
  Gauges chart({{30, 70}}, kClassic);
  chart.set(KX_ATTR_AREA_COLOR, Rgb{0xC0C0, 0xC0C0, 0xC0C0}, KX_OBJ_BACKGROUND);
  struct Picture {
    const char* name;
    Image image;
  };
  const auto bitmap = [&](uint16_t trueColor, uint16_t smooth) {
    DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
    kx_SetSize(device, kWidth, kHeight);
    kx_SetOutputFormat(device, KX_OUTPUT_PNG);
    kx_SetBackgroundTransparency(device, 0);
    kx_SetUseRGBpalette(device, trueColor);
    kx_SetAntialiasing(device, smooth);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(kx_ExportToMemory(chart.get(), device, &buffer, &size), E00_OK);
    const Bytes file(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + size);
    kx_FreeMemory(device, buffer);
    kx_FreeDevice(device);
    return decodeImage(file);
  };
  const Picture pictures[] = {{"bitmap", bitmap(0, 0)},
                              {"bitmap, true colour", bitmap(1, 0)},
                              {"bitmap, smooth", bitmap(1, 1)},
                              {"cairo", devicePicture(chart.get(), PictureDevice::cairo, kWidth, kHeight)},
                              {"svg", devicePicture(chart.get(), PictureDevice::svg, kWidth, kHeight)}};
  const auto whiteOf = [](const Image& image) {
    return std::count(image.pixels.begin(), image.pixels.end(), argb(255, 255, 255));
  };
  // The face's white, on the grey page, as cairo paints it.
  const double face = double(whiteOf(pictures[3].image));
  EXPECT_GT(face, 0.05 * kWidth * kHeight);
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.name);
    ASSERT_EQ(picture.image.width, kWidth);
    EXPECT_NEAR(double(whiteOf(picture.image)), face, 0.03 * face);
  }
}

TEST(ClassicDial, BandCoversItsStretchOfTheRing) {
  Gauges chart({{10}}, kClassic);
  chart.valueRange(0, 100);
  chart.set(KX_ATTR_GAUGE_RING_THICKNESS, int16_t{1000});
  chart.band(0, 60, 100);
  chart.band(1, 120, 140);  // beyond the scale
  chart.band(2, 50, 40);    // empty
  chart.set(KX_ATTR_AREA_COLOR, kRed, kBandObject, 0);
  Recorded drawn(chart);
  const auto bands = drawn.of("drawSlice", kBandObject);
  ASSERT_EQ(bands.size(), 1u);
  const RecordedCall& band = bands[0];
  EXPECT_EQ(band.area.color.red, kRed.red);
  EXPECT_GT(band.number, 0);
  const Pixels pixels(drawn);
  const double cx = (band.points[0].x + band.points[1].x) / 2.0,
               cy = (band.points[0].y + band.points[1].y) / 2.0;
  EXPECT_NEAR(pixels.angle(band.points[2].x - cx, band.points[2].y - cy), -35, 1.0);
  EXPECT_NEAR(pixels.angle(band.points[3].x - cx, band.points[3].y - cy), 65, 1.0);
}

// A band of less than a degree, whose two ends fall on one degree, covers that degree on every device,
// where the slice between two equal ends went the whole way round the ring: a band of 9.9 to 10 on a scale
// to 100 painted 12,218 pixels of its colour at 640 x 480, where one of 1 to 2 paints some 110.
TEST(ClassicDial, ABandNarrowerThanADegreeCoversOneOnEveryDevice) {
  struct Ink {
    int64_t pixels = 0;
    double x = 0, y = 0;  // the middle of the band's pixels
  };
  const auto bandInk = [](double lower, double upper, const DrawingDevice& device) {
    Gauges chart({{50}}, kClassic);
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_GAUGE_RING_THICKNESS, int16_t{1000});
    chart.band(0, lower, upper);
    chart.set(KX_ATTR_AREA_COLOR, kGreen, kBandObject, 0);
    const Image image = devicePicture(chart.get(), device.kind, 640, 480, device.smoothed);
    Ink ink;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const Argb pixel = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        if (g > 160 && r < 96 && b < 96) ++ink.pixels, ink.x += x, ink.y += y;
      }
    if (ink.pixels > 0) ink.x /= double(ink.pixels), ink.y /= double(ink.pixels);
    return ink;
  };
  const auto apart = [](const Ink& a, const Ink& b) { return std::hypot(a.x - b.x, a.y - b.y); };
  for (const DrawingDevice& device : kDrawingDevices) {
    SCOPED_TRACE(device.name);
    // Three degrees of the 270 the scale sweeps, against bands that take less than one.
    const auto threeDegrees = bandInk(10, 11.1, device).pixels;
    EXPECT_GT(threeDegrees, 0);
    for (const auto& [lower, upper] : {std::pair{9.9, 10.0}, {5.0, 5.1}, {0.0001, 0.1}, {99.95, 100.0}}) {
      SCOPED_TRACE(testing::Message() << lower << " to " << upper);
      const auto thin = bandInk(lower, upper, device).pixels;
      EXPECT_GT(thin, 0);
      EXPECT_LT(thin, threeDegrees);
    }
    // The degree it covers is the one it lies in, on either side of the dial's level line: near the scale's
    // end, below it (2.5 degrees a unit, 100 at -35), a band of 99.65 to 99.75 stood where one of 99.3 to
    // 99.6 stands, a degree above its place.
    const Ink thin = bandInk(99.65, 99.75, device), after = bandInk(99.7, 100, device),
              before = bandInk(99.3, 99.6, device);
    EXPECT_LT(apart(thin, after), apart(thin, before));
  }
}

TEST(ShadedDial, BandsCoverTheirStretchAndAtLeastOneDegree) {
  struct Case {
    bool fractions;
    double lower, upper, from, to;  // degrees, -35 the maximum's end
  } cases[] = {{false, 20, 40, 115, 165}, {true, 0.5, 2, -35, 90}, {false, 150, 200, -161, -160}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lower << " to " << c.upper);
    Gauges chart({{10}}, kShaded);
    chart.valueRange(0, 100);
    if (c.fractions) chart.set(KX_ATTR_GAUGE_BANDS_AS_FRACTIONS, int16_t{1});
    chart.band(3, c.lower, c.upper);
    Recorded drawn(chart);
    const auto bands = drawn.of("drawSlice", kBandObject);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].series, 3);
    const Pixels pixels(drawn);
    const auto& p = bands[0].points;
    const double cx = (p[0].x + p[1].x) / 2.0, cy = (p[0].y + p[1].y) / 2.0;
    auto wrapped = [](double a) { return a > 180 ? a - 360 : a; };
    EXPECT_NEAR(wrapped(pixels.angle(p[2].x - cx, p[2].y - cy)), c.from, 1.0);
    EXPECT_NEAR(wrapped(pixels.angle(p[3].x - cx, p[3].y - cy)), c.to, 1.0);
  }
}

TEST(ShadedDial, NeedleShapesAndTheHubsPlace) {
  struct Case {
    uint32_t style;
    size_t points;
  } cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 5}, {4, 5}, {5, 4}, {6, 5}, {7, 5}, {8, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Gauges chart({{50}}, kShaded);
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_GAUGE_NEEDLE_STYLE, c.style);
    Recorded drawn(chart);
    const auto needles = drawn.of("drawPolygon", kPointerObject);
    ASSERT_EQ(needles.size(), 1u);
    EXPECT_EQ(needles[0].points.size(), c.points);
    // The hub lies under the needle of style 2 only.
    const auto slots = drawn.device.calls;
    auto indexOf = [&](const char* slot, uint16_t object) {
      for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].slot == slot && slots[i].object == object) return i;
      return slots.size();
    };
    EXPECT_EQ(indexOf("drawEllipse", kHubObject) < indexOf("drawPolygon", kPointerObject), c.style == 2);
  }
}

TEST(ShadedDial, BluntNeedleOfAThickRingIsAStub) {
  Gauges chart({{50}}, kShaded);
  chart.valueRange(0, 100);
  chart.set(KX_ATTR_GAUGE_NEEDLE_STYLE, uint32_t{5});
  chart.set(KX_ATTR_GAUGE_RING_THICKNESS, int16_t{95});
  Recorded drawn(chart);
  const auto needles = drawn.of("drawPolygon", kPointerObject);
  ASSERT_EQ(needles.size(), 1u);
  const Pixels pixels(drawn);
  // At 50 the needle points straight up: its far end stands 3 % of the radius above the centre.
  const auto& p = needles[0].points;
  const double far = (p[0].y + p[3].y) / 2.0, centre = (p[1].y + p[2].y) / 2.0;
  EXPECT_NEAR((far - centre) / (pixels.height / 2), 0.03 / (1 - 0.09), 0.01);
}

// The extent of a device rectangle along the scale: vertical gauges run upwards.
struct Along {
  int from, to;
};
Along alongOf(const RecordedCall& rect, bool vertical) {
  const int a = vertical ? rect.points[0].y : rect.points[0].x,
            b = vertical ? rect.points[1].y : rect.points[1].x;
  return {std::min(a, b), std::max(a, b)};
}

TEST(BarGauge, HalfTheScaleFillsHalfTheTrackInBothOrientations) {
  for (uint16_t upright : {1, 0}) {
    SCOPED_TRACE(upright);
    Gauges chart({{50}}, kBar);
    chart.valueRange(0, 100);
    if (!upright) chart.set(KX_ATTR_ORIENTATION, uint16_t{0});
    Recorded drawn(chart);
    ASSERT_EQ(drawn.result, E00_OK);
    const auto tracks = drawn.of("drawRect", kTrackObject), bars = drawn.of("drawRect", kPointerObject);
    ASSERT_EQ(tracks.size(), 1u);
    ASSERT_EQ(bars.size(), 1u);
    const Along track = alongOf(tracks[0], upright), bar = alongOf(bars[0], upright);
    EXPECT_NEAR(bar.to - bar.from, (track.to - track.from) / 2.0, 2.0);
    // The bar starts at the minimum's end: the bottom, or the left.
    EXPECT_NEAR(upright ? bar.to : bar.from, upright ? track.to : track.from, 1);
  }
}

TEST(BarGauge, ThermometerColumnFillsHalfItsTube) {
  for (uint16_t upright : {1, 0}) {
    SCOPED_TRACE(upright);
    Gauges chart({{50}}, kBar);
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_GAUGE_NEEDLE_STYLE, uint32_t{102});
    if (!upright) chart.set(KX_ATTR_ORIENTATION, uint16_t{0});
    chart.band(0, 0, 100);  // a strip along the whole tube
    Recorded drawn(chart);
    ASSERT_EQ(drawn.result, E00_OK);
    const auto tubes = drawn.of("drawPath", kTrackObject), columns = drawn.of("drawPath", kPointerObject);
    const auto strips = drawn.of("drawRect", kBandObject);
    ASSERT_EQ(tubes.size(), 1u);
    ASSERT_EQ(columns.size(), 1u);
    ASSERT_EQ(strips.size(), 1u);
    const Along tube = alongOf(strips[0], upright);
    // The column's first element moves to the value's end of the column.
    const Point end = columns[0].points[0];
    EXPECT_NEAR(upright ? end.y : end.x, (tube.from + tube.to) / 2.0, 2.0);
  }
}

TEST(BarGauge, BandsStandAtTheValuesOfTheScaleOnEveryGauge) {
  // Two gauges first scale with coarse steps; the bars and bands of each must then share one scale.
  Gauges chart({{33, 33}}, kBar);
  chart.band(0, 0, 33);
  Recorded drawn(chart);
  ASSERT_EQ(drawn.result, E00_OK);
  const auto bands = drawn.of("drawRect", kBandObject), bars = drawn.of("drawRect", kPointerObject);
  ASSERT_EQ(bands.size(), 2u);
  ASSERT_EQ(bars.size(), 2u);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(alongOf(bands[i], true).from, alongOf(bars[i], true).from, 1);
}

TEST(BarGauge, AValueFarOffTheScaleRunsPastTheTrackWithoutWrapping) {
  for (double value : {1e6, -1e6}) {
    Gauges chart({{value}}, kBar);
    chart.valueRange(0, 100);
    Recorded drawn(chart);
    const auto tracks = drawn.of("drawRect", kTrackObject), bars = drawn.of("drawRect", kPointerObject);
    ASSERT_EQ(bars.size(), 1u);
    const Along track = alongOf(tracks[0], true), bar = alongOf(bars[0], true);
    if (value > 0) {
      EXPECT_LT(bar.from, track.from);  // above the track's top
      EXPECT_NEAR(bar.to, track.to, 1);
    } else {
      EXPECT_GT(bar.to, track.to);  // below the track's bottom
      EXPECT_NEAR(bar.from, track.to, 1);
    }
  }
}

TEST(BarGauge, FramePathIsWrittenOnlyWithRoomForItsElevenElements) {
  PathElement elements[11]{};
  elements[0].kind = 77;
  const Rect outer{0, 100, 100, 0}, inner{10, 90, 90, 10};
  EXPECT_EQ(BuildBarGaugeFramePath(10, elements, outer, inner), 0);
  EXPECT_EQ(elements[0].kind, 77);
  EXPECT_EQ(BuildBarGaugeFramePath(11, elements, outer, inner), 11);
  EXPECT_EQ(elements[0].kind, KX_PATH_MOVE_TO);
  EXPECT_EQ(elements[5].data.point.x, 10);
  EXPECT_EQ(elements[10].kind, KX_PATH_CLOSE);
}

// The gradient bezels keep the bezel's colour in their own channels, which a device without gradients (the
// bitmap device) fills with; a black scratch colour would show a black ring there.
TEST(GaugeBezels, GradientLooksCarryTheBezelColour) {
  struct Case {
    int16_t style;
    uint32_t face;
    const char* slot;
  };
  for (const Case& c : {Case{kShaded, 2, "drawSlice"}, Case{kShaded, 5, "drawSlice"},
                        Case{kBar, 2, "drawPath"}, Case{kBar, 5, "drawPath"}}) {
    Gauges chart({{50}}, c.style);
    chart.set(KX_ATTR_GAUGE_BEZEL_STYLE, c.face);
    Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    int gradients = 0;
    for (const RecordedCall& call : drawing.device.callsTo(c.slot)) {
      if (!call.hasArea || call.area.color.kind == KX_COLOR_PLAIN) continue;
      ++gradients;
      EXPECT_EQ(call.area.color.red, 0xBBBB) << c.style << " " << c.face;
      EXPECT_EQ(call.area.color.green, 0xBBBB);
      EXPECT_EQ(call.area.color.blue, 0xBBBB);
    }
    EXPECT_GE(gradients, 2) << c.style << " " << c.face;
  }
}

TEST(GaugeDetection, NodesGetTheGraphsOwnLooksNeverDrawingLocalOnes) {
  Gauges chart({{50}}, kShaded);
  chart.set(KX_ATTR_GAUGE_BEZEL_STYLE, uint32_t{2});
  RecordingDevice device(true);
  const Rect pixels{0, 0, kWidth, kHeight};
  DESetDestRect(device.env(), &pixels);
  DESetDrawMode(device.env(), KX_MODE_DRAW_AND_DETECT);
  ASSERT_EQ(DrawTheGraph(device.env(), chart.get(), 1, 1, 1), E00_OK);
  auto withObject = [&](const std::string& slot, uint16_t object, bool detected) {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : device.callsTo(slot))
      if (call.object == object && call.detected == detected) found.push_back(call);
    return found;
  };
  const auto drawnBezel = withObject("drawSlice", kBezelObject, false);
  const auto detectedBezel = withObject("drawSlice", kBezelObject, true);
  ASSERT_EQ(drawnBezel.size(), 1u);
  ASSERT_EQ(detectedBezel.size(), 1u);
  EXPECT_NE(drawnBezel[0].area.color.kind, KX_COLOR_PLAIN);  // the gradient
  EXPECT_EQ(detectedBezel[0].area.color.kind, KX_COLOR_PLAIN);
  EXPECT_EQ(detectedBezel[0].area.color.red, 0xBBBB);
  EXPECT_FALSE(detectedBezel[0].hasLine);
  const auto detectedFace = withObject("drawEllipse", kFaceObject, true);
  ASSERT_EQ(detectedFace.size(), 1u);
  EXPECT_TRUE(detectedFace[0].hasArea);
  EXPECT_FALSE(detectedFace[0].hasLine);
}

}  // namespace
}  // namespace kx::test
