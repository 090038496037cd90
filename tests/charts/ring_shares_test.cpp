// A host's proportional rings of a library service's loans by format at four service points, each ring as
// large as its year's total, so that the mobile service's ring of a sixteenth of the central library's
// loans stands small beside it: each format's share on its slice in a dark font, the year's loans in the
// hole, laid out for each page. Judged by the ink of each device's picture.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/device_pictures.h"
#include "support/pie_grid.h"

namespace kx::test {
namespace {

constexpr int kFormats = 6, kBranches = 4;
const char* const kFormatNames[kFormats] = {"Adult fiction",      "Adult non-fiction", "Children's books",
                                            "Audiobooks on disc", "DVDs and Blu-ray",  "E-books and e-audio"};
const char* const kBranchNames[kBranches] = {
    "Central Library, Market Square", "Northfield community hub branch", "Riverside children's library",
    "Mobile library and home delivery"};
// Loans by format (series) and service point (group); the mobile service lends no e-books at its counter.
const std::vector<std::vector<double>> kLoans = {
    {184210, 61480, 12940, 21750}, {96320, 22910, 6120, 5830}, {121450, 58730, 74210, 3940},
    {18640, 7210, 1980, 3120},     {9870, 3050, 2460, 146},    {142900, 38420, 9310, std::nan("")}};
const Rgb kColours[kFormats] = {{0x3B3B, 0x6E6E, 0xA5A5}, {0x7F7F, 0xA6A6, 0xCDCD}, {0xE3E3, 0x9B9B, 0x3232},
                                {0x5E5E, 0x9E9E, 0x6E6E}, {0xC4C4, 0x5050, 0x4A4A}, {0x8080, 0x6464, 0xA2A2}};

// The rings' names in a blue of their own, which no other text and no slice has.
constexpr Rgb kNameInk{0, 0, 52000};

struct Loans : PieGrid {
  Loans()
      : PieGrid(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES, kLoans, kFormatNames, kColours, kBranchNames) {
    GraphPtr g = chart.get();
    SetGraphTitle(g, "Library loans by format and service point, 2026");
    chart.set(KX_ATTR_AREA_COLOR, Rgb{0xFFFF, 0xFFFF, 0xFFFF});
    chart.set(KX_ATTR_AUTOFIT_ALL, uint16_t{0});
    chart.set(KX_ATTR_SUBTITLE_SHOWN, uint16_t{0});
    chart.set(KX_ATTR_FOOTNOTE_SHOWN, uint16_t{0});
    chart.set(KX_ATTR_PIE_DEPTH, int16_t{0});
    chart.set(KX_ATTR_PIE_RING_HOLE, int16_t{45});
    shares(true);
    chart.set(KX_ATTR_DATA_LABEL_FORMAT_CODE, uint16_t{11});
    chart.set(KX_ATTR_FONT_COLOR, Rgb{0x2020, 0x2020, 0x2020}, KX_OBJ_PIE_VALUE_LABEL);
    chart.set(KX_ATTR_PIE_TOTAL_SHOWN, int16_t{1});
    chart.set(KX_ATTR_FONT_COLOR, kNameInk, KX_OBJ_PIE_TITLE);
    AdvFormatStruct grouped{};
    InitAdvFormat(&grouped, 1033);
    grouped.category = KX_FORMAT_NUMBER;
    grouped.grouping = 3;
    chart.set(KX_ATTR_PIE_TOTAL_FORMAT, grouped);
  }
  void shares(bool shown) {
    EXPECT_EQ(chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, uint16_t(shown ? 1 | 32 : 0)},
                        KX_OBJ_PIE_SLICE),
              1);
  }
};

// A host's revenue of three regions by quarter, in millions, as the catalogue shows it: rings of one size in
// a grid, and rings as large as their quarter's total, each slice's value on it, laid out as a new graph is
// (without the pie grid's fitting of fonts), so that the values keep a new graph's font.
const char* const kRegionNames[] = {"North", "Central", "South"};
const char* const kQuarterNames[] = {"Q1 2026", "Q2 2026", "Q3 2026", "Q4 2026"};
const std::vector<std::vector<double>> kRevenue = {
    {42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44.0}, {21.8, 26.4, 30.1, 36.9}};
const Rgb kRegionColours[] = {{0x3B3B, 0x6E6E, 0xA5A5}, {0xE3E3, 0x9B9B, 0x3232}, {0x5E5E, 0x9E9E, 0x6E6E}};

struct Revenue : PieGrid {
  explicit Revenue(int16_t variant)
      : PieGrid(variant, kRevenue, kRegionNames, kRegionColours, kQuarterNames) {
    SetGraphTitle(chart.get(), "Revenue by region (million EUR)");
    chart.set(KX_ATTR_AREA_COLOR, Rgb{0xFFFF, 0xFFFF, 0xFFFF});
    flags = PDE_FRAME | PDE_TITLE | PDE_SUBTITLE | PDE_FOOTNOTE | PDE_LEGEND | PDE_X_LABELS |
            PDE_RESET_FONTS | PDE_DATA_LABELS | PDE_GROW_FRAME | PDE_FIT_TITLE_WIDTH;
    values(true);
  }
  void values(bool shown) {
    EXPECT_EQ(
        chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, uint16_t(shown ? 1 : 0)}, KX_OBJ_PIE_SLICE),
        1);
  }
};

struct Case {
  int width, height;
  PictureDevice device;
  PageGround ground;
};
std::string nameOf(const Case& c) {
  return std::to_string(c.width) + " by " + std::to_string(c.height) + " on " + nameOf(c.device) + ", " +
         pageName(c.ground) + " page";
}
std::vector<Case> casesAt(std::initializer_list<std::pair<int, int>> sizes) {
  std::vector<Case> cases;
  for (const auto& [w, h] : sizes)
    for (const PictureDevice device : kPictureDevices)
      for (const PageGround ground : {PageGround::opaque, PageGround::transparentWithAlpha})
        cases.push_back({w, h, device, ground});
  return cases;
}

// The picture as a host draws it: the bitmap device smoothed, in true colour.
Image pictureOf(GraphPtr graph, const Case& c) {
  return devicePicture(graph, c.device, c.width, c.height, true, true, c.ground);
}

// What the last drawing of the graph recorded of the object, by its pixels on a page of the size.
struct Recorded {
  int16_t series, group;
  PixelBox box;
};
std::vector<Recorded> recorded(GraphPtr graph, uint16_t object, int width, int height) {
  DrawEnv* env = kx_AllocDevice(KX_DEVICE_BITMAP);
  EXPECT_EQ(kx_SetSize(env, width, height), E00_OK);
  std::vector<Recorded> found;
  DetNodeRef ref{};
  for (int16_t got = GetDetNode(graph, object, KX_ALL, KX_ALL, 0, &ref); got == 1;
       got = GetNextDetNode(graph, object, KX_ALL, KX_ALL, 0, &ref)) {
    const DetNode* node = LockDetNodeRef(&ref);
    Rect bounds = node->bounds;
    const int16_t series = node->seriesID, group = node->groupID;
    UnlockDetNodeRef(&ref);
    vdRect(env, &bounds);
    PixelBox box;
    box.left = std::min(bounds.left, bounds.right) - 1;
    box.top = std::min(bounds.top, bounds.bottom) - 1;
    box.right = std::max(bounds.left, bounds.right) + 1;
    box.bottom = std::max(bounds.top, bounds.bottom) + 1;
    found.push_back({series, group, box});
  }
  kx_FreeDevice(env);
  return found;
}

// Whether the pixel has a colour within a few steps of the colour, opaque.
bool isColour(Argb p, const Rgb& c) {
  const auto near = [](uint32_t a, uint16_t b) { return std::abs(int(a & 0xff) - int(b >> 8)) <= 6; };
  return (p >> 24) == 0xff && near(p >> 16, c.red) && near(p >> 8, c.green) && near(p, c.blue);
}

// What a label's ink stands on, pixel by pixel, in the picture drawn without the labels: its own slice's
// fill, another slice's, or the page as the picture's corner shows it (beside the ring or in its hole); a
// slice's smoothed edge counts as none of them.
struct Standing {
  int own = 0, others = 0, page = 0;
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;  // the columns and rows the ink reaches
  int all() const { return own + others + page; }
};
Standing standing(const Image& with, const Image& without, const Recorded& label,
                  std::span<const Rgb> fills) {
  const Argb page = without.at(0, 0);
  Standing s;
  for (int y = std::max(label.box.top, 0); y <= std::min(label.box.bottom, with.height - 1); ++y)
    for (int x = std::max(label.box.left, 0); x <= std::min(label.box.right, with.width - 1); ++x) {
      if (channelChange(with.at(x, y), without.at(x, y)) < 48) continue;
      s.left = std::min(s.left, x), s.right = std::max(s.right, x);
      s.top = std::min(s.top, y), s.bottom = std::max(s.bottom, y);
      const Argb under = without.at(x, y);
      if (under == page) {
        ++s.page;
        continue;
      }
      for (size_t f = 0; f < fills.size(); ++f)
        if (isColour(under, fills[f])) ++(int(f) == label.series ? s.own : s.others);
    }
  return s;
}

// The middle of each ring, by the boxes of its slices as the last drawing recorded them, by the group.
std::map<int, std::pair<int, int>> ringMiddles(GraphPtr graph, int width, int height) {
  std::map<int, PixelBox> rings;
  for (const Recorded& slice : recorded(graph, KX_OBJ_PIE_SLICE, width, height)) {
    const auto [at, added] = rings.try_emplace(slice.group, slice.box);
    PixelBox& ring = at->second;
    ring.left = std::min(ring.left, slice.box.left), ring.right = std::max(ring.right, slice.box.right);
    ring.top = std::min(ring.top, slice.box.top), ring.bottom = std::max(ring.bottom, slice.box.bottom);
  }
  std::map<int, std::pair<int, int>> middles;
  for (const auto& [group, ring] : rings)
    middles[group] = {(ring.left + ring.right) / 2, (ring.top + ring.bottom) / 2};
  return middles;
}

// The faults of the shares that the grid shows on a page of the case: each share stands, by its ink, on its
// own slice or beside the ring on the page, and not across the rim or the hole's edge: at most a tenth of its
// ink on the page where it stands on its slice, and on its slice twice as much as on the others; at most a
// tenth on the slices where it stands beside the ring, and not over the ring's middle. Each shown share inks
// its whole box across. `shares` shows or hides them.
std::string rimFaults(PieGrid& grid, const std::function<void(bool)>& shares, std::span<const Rgb> fills,
                      std::span<const char* const> seriesNames, std::span<const char* const> groupNames,
                      const Case& c) {
  std::string faults;
  grid.layOut(c.width, c.height);
  const Image with = pictureOf(grid.chart.get(), c);
  const std::vector<Recorded> labels = recorded(grid.chart.get(), KX_OBJ_PIE_VALUE_LABEL, c.width, c.height);
  const std::map<int, std::pair<int, int>> middles = ringMiddles(grid.chart.get(), c.width, c.height);
  shares(false);
  const Image without = pictureOf(grid.chart.get(), c);
  shares(true);
  if (labels.empty()) faults += "\n  " + nameOf(c) + ": no share shown";
  for (const Recorded& label : labels) {
    const Standing s = standing(with, without, label, fills);
    const std::string which = "\n  " + nameOf(c) + ": " + groupNames[size_t(label.group)] + ", " +
                              seriesNames[size_t(label.series)] + " at (" + std::to_string(label.box.left) +
                              ", " + std::to_string(label.box.top) + ")";
    if (s.all() == 0) {
      faults += which + " inks nothing";
      continue;
    }
    const int slices = s.own + s.others;
    const bool onSlices = slices >= s.page;
    if (onSlices ? (10 * s.page > s.all() || s.own < 2 * s.others) : 10 * slices > s.all())
      faults += which + " stands " + std::to_string(s.own) + " px on its slice, " + std::to_string(s.others) +
                " on others, " + std::to_string(s.page) + " on the page";
    if (const auto middle = middles.find(label.group); middle != middles.end()) {
      const auto [x, y] = middle->second;
      if (s.left <= x && x <= s.right && s.top <= y && y <= s.bottom)
        faults += which + " stands over its ring's middle";
    }
    const int box = label.box.right - label.box.left + 1;
    if (4 * (s.right - s.left + 1) < 3 * (box - 4))
      faults += which + " inks " + std::to_string(s.right - s.left + 1) + " of its " + std::to_string(box) +
                " columns";
  }
  return faults;
}

constexpr std::initializer_list<std::pair<int, int>> kRimSizes = {
    {320, 240}, {480, 360}, {800, 600}, {1600, 1200}};

// The library loans' shares. At 480 by 360 on cairo and in the SVG Northfield's "12%" stood across its rim,
// 26 pixels on its slice and 11 on the page, and at 320 by 240 the mobile service's "63%" stood over the
// whole of its ring of three pixels. At 320 by 240 on a clear page the shares of the small rings stood over
// a ring's rim, "69%" of the children's books half off its slice, and "12%" of the adult non-fiction over the
// hole; on the 800 by 600 bitmap Riverside's "69%" stood its "6" on the page beside the ring, which in the
// guide's white read "9%".
TEST(RingShares, EachShareStandsOnItsSliceOrBesideTheRing) {
  Loans loans;
  std::string faults;
  for (const Case& c : casesAt(kRimSizes))
    faults += rimFaults(
        loans, [&](bool shown) { loans.shares(shown); }, kColours, kFormatNames, kBranchNames, c);
  EXPECT_EQ(faults, "");
}

// The regions' values in a grid of rings of one size, and on the largest of proportional rings, where the
// page beside a ring belongs to the names and values of the rings about it: at 320 by 240 Central's "35.2",
// "33.9" and "39.4" stood across their rings' rims on cairo and in the SVG, up to 12 pixels of their ink on
// the page, and "33.9" so on the bitmap.
TEST(RingShares, EachValueOfAGridOfRingsStandsOnItsSliceOrBesideTheRing) {
  std::string faults;
  for (const int16_t variant :
       {int16_t(KX_VARIANT_MULTIPLE_RING_PIES), int16_t(KX_VARIANT_MULTIPLE_PROPORTIONAL_RING_PIES)}) {
    Revenue revenue(variant);
    for (const Case& c : casesAt(kRimSizes)) {
      const std::string found = rimFaults(
          revenue, [&](bool shown) { revenue.values(shown); }, kRegionColours, kRegionNames, kQuarterNames,
          c);
      if (!found.empty()) faults += "\n variant " + std::to_string(variant) + found;
    }
  }
  EXPECT_EQ(faults, "");
}

// Whether the pixel is the names' blue ink: blue well above red and green, as a smoothed edge keeps it.
bool isNameInk(Argb p) {
  const int r = int(p >> 16) & 0xff, g = int(p >> 8) & 0xff, b = int(p) & 0xff;
  return (p >> 24) >= 0x40 && b - std::max(r, g) > 50;
}

// The lines of each ring's name that the picture inks within its recorded box: runs of rows with the
// names' ink, by the group.
std::map<int, int> nameLines(const Image& image, GraphPtr graph, const Case& c) {
  std::map<int, int> lines;
  for (const Recorded& text : recorded(graph, KX_OBJ_PIE_TITLE, c.width, c.height)) {
    int runs = 0;
    bool inRun = false;
    for (int y = std::max(text.box.top, 0); y <= std::min(text.box.bottom, image.height - 1); ++y) {
      bool inked = false;
      for (int x = std::max(text.box.left, 0); x <= std::min(text.box.right, image.width - 1) && !inked; ++x)
        inked = isNameInk(image.at(x, y));
      runs += inked && !inRun ? 1 : 0;
      inRun = inked;
    }
    lines[text.group] += runs;
  }
  return lines;
}

// Each ring's name breaks by the width of its cell, which every ring of the grid has alike, and not by its
// ring: no name of the four, of 28 to 32 characters, takes more than a line more than the central library's,
// whose ring fills its cell. "Mobile library and home delivery", under its ring of some 25 pixels, stood one
// word a line in a cell some 600 pixels wide at 1600 by 1200, five lines, and the Northfield and Riverside
// names three at 800 by 600. The total in a ring's hole shows on every device alike, or on none: the
// smoothed bitmap, which draws the rings obliquely and wider, showed Northfield's "191,800" at 800 by 600
// where cairo and the SVG left it out.
TEST(RingShares, NamesBreakByTheirCellAndTotalsShowAlike) {
  Loans loans;
  std::string faults;
  std::map<std::pair<int, int>, std::map<std::string, std::vector<int>>> totals;  // groups by size, device
  for (const Case& c : casesAt({{320, 240}, {480, 360}, {800, 600}, {1600, 1200}})) {
    loans.layOut(c.width, c.height);
    const Image picture = pictureOf(loans.chart.get(), c);
    std::vector<int>& shown = totals[{c.width, c.height}][nameOf(c.device)];
    for (const Recorded& total : recorded(loans.chart.get(), KX_OBJ_PIE_TOTAL, c.width, c.height))
      if (std::ranges::find(shown, total.group) == shown.end()) shown.push_back(total.group);
    std::ranges::sort(shown);
    const std::map<int, int> lines = nameLines(picture, loans.chart.get(), c);
    if (!lines.contains(0)) {
      faults += "\n  " + nameOf(c) + ": no name of the central library";
      continue;
    }
    for (const auto& [group, count] : lines)
      if (count > lines.at(0) + 1)
        faults += "\n  " + nameOf(c) + ": \"" + kBranchNames[group] + "\" on " + std::to_string(count) +
                  " lines, the central library's on " + std::to_string(lines.at(0));
  }
  for (const auto& [size, byDevice] : totals)
    for (const auto& [device, groups] : byDevice)
      if (groups != byDevice.begin()->second)
        faults += "\n  at " + std::to_string(size.first) + ": " + device + " shows " +
                  std::to_string(groups.size()) + " totals, " + byDevice.begin()->first + " " +
                  std::to_string(byDevice.begin()->second.size());
  EXPECT_EQ(faults, "");
}

// Every device shows the same shares, by ring and slice, at every size and on either page: the text is the
// data's, only where it stands may differ. The smoothed bitmap draws the flat rings obliquely, filling their
// boxes, and worked out about its own wider rings it showed the mobile service's audiobooks' "9%" (3,120 of
// its 34,786 loans) at 800 by 600 where cairo and the SVG showed its DVDs' "0%" (146), its children's books'
// "11%" at 480 by 360 where they showed its adult non-fiction's "17%", and at 1600 by 1200 two shares that
// they left out.
TEST(RingShares, EveryDeviceShowsTheSameShares) {
  Loans loans;
  std::string faults;
  std::map<std::string, std::vector<std::pair<int, int>>> first;  // by size and page
  for (const Case& c : casesAt({{320, 240}, {480, 360}, {640, 480}, {800, 600}, {1024, 768}, {1600, 1200}})) {
    loans.layOut(c.width, c.height);
    static_cast<void>(pictureOf(loans.chart.get(), c));
    std::vector<std::pair<int, int>> shown;
    for (const Recorded& share : recorded(loans.chart.get(), KX_OBJ_PIE_VALUE_LABEL, c.width, c.height))
      shown.emplace_back(share.group, share.series);
    std::ranges::sort(shown);
    const std::string at =
        std::to_string(c.width) + " by " + std::to_string(c.height) + ", " + pageName(c.ground) + " page";
    const auto [known, added] = first.try_emplace(at, shown);
    if (added) continue;
    for (const auto& [group, series] : shown)
      if (std::ranges::find(known->second, std::pair{group, series}) == known->second.end())
        faults += "\n  " + nameOf(c) + " shows " + kBranchNames[group] + "'s " + kFormatNames[series] +
                  ", which " + nameOf(kPictureDevices[0]) + " leaves out";
    for (const auto& [group, series] : known->second)
      if (std::ranges::find(shown, std::pair{group, series}) == shown.end())
        faults += "\n  " + nameOf(c) + " leaves out " + kBranchNames[group] + "'s " + kFormatNames[series] +
                  ", which " + nameOf(kPictureDevices[0]) + " shows";
  }
  EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace kx::test
