// Chart titles fitted by the layout, drawn on the bitmap, cairo and SVG devices at the layout's size and at
// others: the same lines on every device, and the text inside the picture.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <string>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

class TitleLines : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// Every element placed and the title fitted to its text, as the gallery lays its charts out.
constexpr uint32_t kLayoutFlags = PDE_FRAME | PDE_TITLE | PDE_SUBTITLE | PDE_FOOTNOTE | PDE_Y1_TITLE |
                                  PDE_Y2_TITLE | PDE_X_TITLE | PDE_LEGEND | PDE_Y1_LABELS | PDE_Y2_LABELS |
                                  PDE_X_LABELS | PDE_RESET_FONTS | PDE_DATA_LABELS | PDE_GROW_FRAME |
                                  PDE_FIT_TITLE_WIDTH;
constexpr Rgb kTitleColor{65535, 0, 0};
// Hundredths of a millimetre in a pixel at 96 pixels an inch.
constexpr double kPixel = 2540.0 / 96.0;

// A line chart of three series with the title in pure red, laid out for a page of the given pixels.
// With `points`, the layout gives the title's font that many points. With `object` KX_OBJ_SUBTITLE or
// KX_OBJ_FOOTNOTE the text is the subtitle's or the footnote's, in the title's colour, under the title
// "Quarterly".
std::unique_ptr<Chart> titled(const char* title, int width, int height, int16_t points = 0,
                              uint16_t object = KX_OBJ_TITLE) {
  auto chart = std::make_unique<Chart>(
      28, std::vector<std::vector<double>>{{42, 48, 51, 58}, {35, 33, 39, 44}, {21, 26, 30, 36}});
  if (object == KX_OBJ_SUBTITLE || object == KX_OBJ_FOOTNOTE) {
    SetGraphTitle(chart->get(), "Quarterly");
    (object == KX_OBJ_SUBTITLE ? SetGraphSubTitle : SetGraphFootNote)(chart->get(), title);
  } else {
    SetGraphTitle(chart->get(), title);
  }
  EXPECT_EQ(chart->set(KX_ATTR_FONT_COLOR, kTitleColor, object), 1);
  if (points) {
    LayoutFontSizes sizes{};
    EXPECT_EQ(GetGraphAttr(chart->get(), 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_LAYOUT_FONT_SIZES, &sizes), 1);
    (object == KX_OBJ_SUBTITLE   ? sizes.subtitle
     : object == KX_OBJ_FOOTNOTE ? sizes.footnote
                                 : sizes.title) = uint16_t(points * 100);
    EXPECT_EQ(SetGraphAttr(chart->get(), 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_LAYOUT_FONT_SIZES, &sizes), 1);
  }
  SetGraphDocSize(chart->get(), width * kPixel, height * kPixel);
  EXPECT_EQ(ZR_PlaceDefaultElements(chart->get(), kLayoutFlags, 0, uint16_t(width), uint16_t(height)), 0);
  return chart;
}

// A pixel of the title's ink: red well above green and blue, antialiased edges included.
bool isTitleInk(Argb pixel) {
  const int r = int(pixel >> 16 & 255), g = int(pixel >> 8 & 255), b = int(pixel & 255);
  return r - g > 96 && r - b > 96;
}

struct TitleInk {
  int left = INT32_MAX, right = -1, top = INT32_MAX, bottom = -1;
  int lines = 0;  // Runs of rows with ink, parted by rows without.
};

TitleInk titleInk(const Image& image) {
  TitleInk ink;
  bool inLine = false;
  for (int y = 0; y < image.height; ++y) {
    bool any = false;
    for (int x = 0; x < image.width; ++x) {
      if (!isTitleInk(image.at(x, y))) continue;
      any = true;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
    if (any && !inLine) ++ink.lines;
    inLine = any;
  }
  return ink;
}

TEST_F(TitleLines, AFittedTitleKeepsItsLinesOnEveryDeviceAtEverySize) {
  // Laid out at one size and drawn at that size and at others, as a host draws a thumbnail of its chart.
  struct Case {
    const char* title;
    int layoutWidth, layoutHeight;
    int lines;
  };
  const Case cases[] = {
      {"Vertical Line - Absolute", 480, 360, 1},
      {"Revenue by region (million EUR)", 800, 600, 1},
      {"Horizontal Line - DualAxis Stacked", 480, 360, 1},
  };
  for (const Case& c : cases) {
    const auto chart = titled(c.title, c.layoutWidth, c.layoutHeight);
    for (const int percent : {100, 60, 45, 150}) {
      const int width = c.layoutWidth * percent / 100, height = c.layoutHeight * percent / 100;
      for (const PictureDevice d : kPictureDevices) {
        SCOPED_TRACE(testing::Message()
                     << c.title << " at " << width << " by " << height << " on " << nameOf(d));
        const TitleInk ink = titleInk(devicePicture(chart->get(), d, width, height));
        EXPECT_EQ(ink.lines, c.lines);
        EXPECT_GT(ink.left, 0);
        EXPECT_LT(ink.right, width - 1);
      }
    }
  }
}

// The lines of the title (or of `object`) in the SVG, in order, each as its text element holds it.
std::vector<std::string> svgTitleLines(GraphPtr graph, int width, int height,
                                       uint16_t object = KX_OBJ_TITLE) {
  const Bytes file = deviceFile(graph, PictureDevice::svg, width, height);
  const SvgDocument svg(std::string(file.begin(), file.end()));
  std::vector<std::string> lines;
  for (const SvgElement& text : svg.texts({.object = object})) lines.push_back(text.text);
  return lines;
}

// Whether the two pictures ink the same pixels in the title's colour.
bool sameTitleInk(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (isTitleInk(a.at(x, y)) != isTitleInk(b.at(x, y))) return false;
  return true;
}

// A long title or subtitle laid out for a picture and drawn there on each device: every device sets the same
// words on each line. The SVG names its lines; a raster device that broke the title as the SVG did draws the
// same pixels as it does for the title with those lines given by line feeds, which no device breaks
// otherwise. With its box widened by each device's own measure of its lines and the lines broken again within
// that box, "Photodiode wafer lots, 2026: dark current and breakdown by junction area" in 12 points at 320 by
// 240 read "... by / junction area" on the bitmap device and in the SVG, and "... by junction / area" on
// cairo.
TEST_F(TitleLines, EveryDeviceBreaksALongTitleIntoTheSameLines) {
  const char* const titles[] = {
      "Photodiode wafer lots, 2026: dark current and breakdown by junction area",
      "Rainfall at Ben Nevis, 12 March 2026 (mm)",
      "Weekly throughput of the container terminals against berth occupancy and crane hours, 2019-2026 (TEU)",
      "Median response time by region and hour, 01/02/2026 to 28/02/2026, with the 95th percentile (ms)",
  };
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{320, 240}, {333, 201}, {480, 360}, {800, 600}, {1600, 1200}};
  const int16_t points[] = {16, 12, 20, 14, 24, 18};

  for (const uint16_t object : {KX_OBJ_TITLE, KX_OBJ_SUBTITLE})
    for (const char* title : titles)
      for (const Size& size : sizes)
        for (const int16_t pt : points) {
          // The subtitle breaks by the same rule as the title: at the small sizes, where it takes most lines.
          if (object == KX_OBJ_SUBTITLE && size.width > 480) continue;
          SCOPED_TRACE(testing::Message()
                       << (object == KX_OBJ_TITLE ? "title" : "subtitle") << " \"" << title << "\" in " << pt
                       << " points at " << size.width << " by " << size.height);
          const auto chart = titled(title, size.width, size.height, pt, object);
          const std::vector<std::string> lines = svgTitleLines(chart->get(), size.width, size.height, object);
          ASSERT_FALSE(lines.empty());
          std::string given;
          for (const std::string& line : lines) given += (given.empty() ? "" : "\n") + line;
          const auto broken = titled(given.c_str(), size.width, size.height, pt, object);
          EXPECT_EQ(svgTitleLines(broken->get(), size.width, size.height, object), lines);
          for (const DrawingDevice& d : kDrawingDevices) {
            if (d.kind == PictureDevice::svg) continue;
            SCOPED_TRACE(d.name);
            const Image shown =
                devicePicture(chart->get(), d.kind, size.width, size.height, d.smoothed, true);
            const TitleInk ink = titleInk(shown);
            EXPECT_EQ(ink.lines, int(lines.size()));
            EXPECT_GT(ink.left, 0);
            EXPECT_LT(ink.right, size.width - 1);
            EXPECT_TRUE(sameTitleInk(
                shown, devicePicture(broken->get(), d.kind, size.width, size.height, d.smoothed, true)))
                << "the device broke the text otherwise than into \"" << given << "\"";
          }
        }
}

// The words of a line, parted by blanks.
std::vector<std::string> wordsOfLine(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool isMonth(std::string word) {
  while (!word.empty() && std::strchr(",;:", word.back())) word.pop_back();
  static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  return std::ranges::any_of(kMonths, [&](const char* month) { return word == month; });
}

bool allDigits(const std::string& word, size_t least, size_t most) {
  return word.size() >= least && word.size() <= most &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Where two lines, one over the other, part a date or a number from its unit: a year under its month ("6
// July" over "2026"), a month under its day ("6" over "July"), one of the titles' units under its number
// ("4.2" over "MW"), a degree's scale under it ("(deg" over "C)"), a unit in brackets broken within them
// ("(cfu/100" over "ml)"), or the number of one of the titles' names under that name ("Unit" over "7"). A
// unit in brackets after a date is the chart's, not the year's ("2026" over "(bar)").
std::string partedAt(const std::string& above, const std::string& below) {
  const std::vector<std::string> a = wordsOfLine(above), b = wordsOfLine(below);
  if (a.empty() || b.empty()) return {};
  const std::string &last = a.back(), &first = b.front();
  const bool named = last == "Unit" || last == "Hall" || last == "Zone" || last == "Line" ||
                     last == "Phase" || last == "Kiln";
  const bool degree = (last == "deg" || last == "(deg") && (first == "C" || first == "C)" || first == "F");
  const bool bracketed = last.front() == '(' && last.find(')') == std::string::npos && first.back() == ')' &&
                         first.find('(') == std::string::npos;
  const bool parted = (isMonth(last) && allDigits(first, 4, 4)) ||
                      (allDigits(last, 1, 2) && isMonth(first)) ||
                      (std::isdigit(static_cast<unsigned char>(last.back())) &&
                       (first == "MW" || first == "rpm" || first == "kV")) ||
                      (named && allDigits(first, 1, 2)) || degree || bracketed;
  return parted ? "\"" + above + "\" over \"" + below + "\"" : std::string();
}

// The lines joined by line feeds, as a host gives them; each parting of two lines one over the other is
// added to `parted`, after `where`.
std::string joinedNotingPartings(const std::vector<std::string>& lines, const std::string& where,
                                 std::string& parted) {
  std::string given;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      given += '\n';
      if (const std::string at = partedAt(lines[i - 1], lines[i]); !at.empty())
        parted.append("\n").append(where).append(": ").append(at);
    }
    given += lines[i];
  }
  return given;
}

// Titles that hold dates, numbers with their units and names with their numbers, laid out from 320 by 240 to
// 1600 by 1200: their lines keep a date whole, a number with its unit and a name with its number, the same
// on every device. Broken by the nominal measure alone, the guide's pressures at 320 by 240 read "each
// district, week of 6 July" over "2026 (bar)"; where a number went down to the word after it, read as its
// unit, the guide's warehouse read "Wi-Fi signal-to-noise, Unit" over "7 distribution warehouse"; and a
// kiln's firing curve at 560 by 420 read "... March 2026 (deg" over "C)", and the bathing waters' counts at
// 320 by 240 and 640 by 480 "... 2026 (cfu/100" over "ml)".
TEST_F(TitleLines, ALongTitleKeepsItsDatesAndUnitsWhole) {
  const char* const titles[] = {
      "Pressure at the critical point of each district, week of 6 July 2026 (bar)",
      "Rainfall at Ben Nevis and Aonach Mor, 12 March 2026 (mm)",
      "Output of the Hollin Edge wind farm, single 4.2 MW turbines, 1 January 2025 to 30 June 2026",
      "Circulation pumps at 2900 rpm, motor bearing temperatures since 14 February 2024",
      "Supply air at the diffusers of Hall 3 east, fed from the 11 kV board, 6 July 2026 (deg C)",
      "Relative humidity from the Zone 12 sensors beside Line 2 and the Phase 1 store (%)",
      "Wi-Fi signal-to-noise, Unit 7 distribution warehouse",
      "Firing curve of Kiln 2 at the Hall 3 works, March 2026 (deg C)",
      "E. coli in bathing water samples, May to September 2026 (cfu/100 ml)",
  };
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{320, 240}, {400, 300}, {480, 360}, {560, 420}, {640, 480}, {800, 600}, {1600, 1200}};
  std::string parted;
  for (const char* title : titles)
    for (const Size& size : sizes)
      for (const int16_t pt : {int16_t{0}, int16_t{14}, int16_t{20}}) {
        SCOPED_TRACE(testing::Message() << "\"" << title << "\" in " << pt << " points at " << size.width
                                        << " by " << size.height);
        const auto chart = titled(title, size.width, size.height, pt);
        const std::vector<std::string> lines = svgTitleLines(chart->get(), size.width, size.height);
        ASSERT_FALSE(lines.empty());
        const std::string given = joinedNotingPartings(
            lines, std::to_string(size.width) + " in " + std::to_string(pt) + " points", parted);
        const auto broken = titled(given.c_str(), size.width, size.height, pt);
        for (const DrawingDevice& d : kDrawingDevices) {
          if (d.kind == PictureDevice::svg) continue;
          SCOPED_TRACE(d.name);
          const Image shown = devicePicture(chart->get(), d.kind, size.width, size.height, d.smoothed, true);
          EXPECT_EQ(titleInk(shown).lines, int(lines.size()));
          EXPECT_TRUE(sameTitleInk(
              shown, devicePicture(broken->get(), d.kind, size.width, size.height, d.smoothed, true)))
              << "the device broke the text otherwise than into \"" << given << "\"";
        }
      }
  EXPECT_EQ(parted, "");
}

// The guide's warehouse, laid out at the sizes its host draws it and between: "Wi-Fi signal-to-noise, Unit"
// over "7 distribution warehouse" at 320 by 240 on every device, the unit's number given to the word after
// it as though it counted warehouses. No line ends in the name with its number on the next.
TEST_F(TitleLines, ANameKeepsItsNumber) {
  std::string parted;
  for (const int width : {320, 400, 480, 640, 800, 1200, 1600}) {
    const int height = width * 3 / 4;
    const auto chart = titled("Wi-Fi signal-to-noise, Unit 7 distribution warehouse", width, height);
    const std::vector<std::string> lines = svgTitleLines(chart->get(), width, height);
    ASSERT_FALSE(lines.empty());
    const std::string given = joinedNotingPartings(lines, std::to_string(width), parted);
    const auto broken = titled(given.c_str(), width, height);
    for (const DrawingDevice& d : kDrawingDevices) {
      if (d.kind == PictureDevice::svg) continue;
      SCOPED_TRACE(testing::Message() << d.name << " at " << width);
      EXPECT_TRUE(sameTitleInk(devicePicture(chart->get(), d.kind, width, height, d.smoothed, true),
                               devicePicture(broken->get(), d.kind, width, height, d.smoothed, true)))
          << "the device broke the text otherwise than into \"" << given << "\"";
    }
  }
  EXPECT_EQ(parted, "");
}

// The warehouse as a subtitle and as a footnote, in the sizes at which keeping "Unit 7" whole takes a third
// line: "Wi-Fi signal-to-noise, Unit" over "7 distribution warehouse" before, on every device. The lines keep
// the name with its number, every device draws them, and they stand inside the picture.
TEST_F(TitleLines, ANameKeepsItsNumberInASubtitleAndAFootnote) {
  const char* const warehouse = "Wi-Fi signal-to-noise, Unit 7 distribution warehouse";
  struct Case {
    uint16_t object;
    int width, height;
    int16_t points;
  };
  const Case cases[] = {{KX_OBJ_SUBTITLE, 320, 240, 14},
                        {KX_OBJ_SUBTITLE, 400, 300, 20},
                        {KX_OBJ_SUBTITLE, 320, 480, 14},
                        {KX_OBJ_FOOTNOTE, 320, 480, 16},
                        {KX_OBJ_FOOTNOTE, 400, 600, 20}};
  std::string parted;
  for (const Case& c : cases) {
    const char* const name = c.object == KX_OBJ_SUBTITLE ? "subtitle" : "footnote";
    SCOPED_TRACE(testing::Message() << name << " in " << c.points << " points at " << c.width << " by "
                                    << c.height);
    const auto chart = titled(warehouse, c.width, c.height, c.points, c.object);
    const std::vector<std::string> lines = svgTitleLines(chart->get(), c.width, c.height, c.object);
    ASSERT_FALSE(lines.empty());
    const std::string given =
        joinedNotingPartings(lines, std::string(name) + " at " + std::to_string(c.width), parted);
    const auto broken = titled(given.c_str(), c.width, c.height, c.points, c.object);
    for (const DrawingDevice& d : kDrawingDevices) {
      if (d.kind == PictureDevice::svg) continue;
      SCOPED_TRACE(d.name);
      const Image shown = devicePicture(chart->get(), d.kind, c.width, c.height, d.smoothed, true);
      const TitleInk ink = titleInk(shown);
      EXPECT_EQ(ink.lines, int(lines.size()));
      EXPECT_GT(ink.top, 0);
      EXPECT_LT(ink.bottom, c.height - 1);
      EXPECT_TRUE(
          sameTitleInk(shown, devicePicture(broken->get(), d.kind, c.width, c.height, d.smoothed, true)))
          << "the device broke the text otherwise than into \"" << given << "\"";
    }
  }
  EXPECT_EQ(parted, "");
}

// The top of the plot frame in pixels, as a device of the picture's size puts it.
int frameTop(GraphPtr graph, int width, int height) {
  Box frame{};
  EXPECT_EQ(GetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame), 1);
  DrawEnv* env = kx_AllocDevice(KX_DEVICE_BITMAP);
  EXPECT_EQ(kx_SetSize(env, uint16_t(width), uint16_t(height)), E00_OK);
  Rect box{frame.left, frame.top, frame.right, frame.bottom};
  vdRect(env, &box);
  kx_FreeDevice(env);
  return std::min(box.top, box.bottom);
}

// A title too long for a quarter of the picture shrinks and is cut: on every device it keeps inside the
// picture and above the plot, in as many lines.
TEST_F(TitleLines, ALongTitleStaysInsideThePicture) {
  // 255 characters, as one word and as words.
  std::string unbroken, words;
  for (int i = 0; unbroken.size() < 255; ++i) unbroken += char('A' + i % 26);
  while (words.size() < 255) words += "Quarterly ";
  words.resize(255);
  for (const std::string& title : {unbroken, words}) {
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}}) {
      const auto chart = titled(title.c_str(), width, height);
      std::vector<int> lines;
      for (const PictureDevice d : kPictureDevices) {
        SCOPED_TRACE(testing::Message()
                     << title.substr(0, 12) << " at " << width << " by " << height << " on " << nameOf(d));
        const TitleInk ink = titleInk(devicePicture(chart->get(), d, width, height));
        ASSERT_GT(ink.lines, 0);
        EXPECT_GT(ink.left, 0);
        EXPECT_LT(ink.right, width - 1);
        EXPECT_GT(ink.top, 0);
        EXPECT_LE(ink.bottom - ink.top, height / 4);
        EXPECT_LT(ink.bottom, frameTop(chart->get(), width, height));
        lines.push_back(ink.lines);
      }
      EXPECT_THAT(lines, testing::Each(lines.front())) << title.substr(0, 12) << " at " << width;
    }
  }
}

}  // namespace
}  // namespace kx::test
