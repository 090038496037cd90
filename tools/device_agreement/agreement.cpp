// How far the three devices agree on the charts of a folder: for each chart NAME it reads NAME.png (the
// bitmap device), NAME.cairo.png and NAME.svg.png (the SVG as librsvg rendered it), and for each pair of
// devices finds the share of the inked pixels of each that lie within two pixels of the inked pixels of the
// other.
//
//   device_agreement [--enforce PAIR]... [--except PAIR:CHART]... [--table FILE] [--jobs N] FOLDER...
//
// Prints every chart below 97% and the worst chart of each pair; with --table, one line per chart and pair.
// Answers 1 when a pair that
// --enforce names (bitmap-cairo, bitmap-svg or cairo-svg) falls below 97% on any chart that no --except
// names for that pair, or when a chart's files are missing or unreadable. An exception's CHART is a chart's
// name ("bubble", in every folder) or a folder's name and a chart's ("scale60-switched0/bubble"); its PAIR
// may be "*" for all three. The excepted charts below 97% are listed.
#include <png.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kRequiredShare = 0.97;
constexpr int kReach = 2;  // Pixels.
// A channel that differs from the page's by more than this is ink; fainter antialiasing fringes are not.
constexpr int kInkDifference = 48;

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // Composited over white.
};

std::optional<Image> readPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  Image out{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  out.rgb.resize(static_cast<size_t>(out.width) * out.height);
  for (size_t i = 0; i < out.rgb.size(); ++i) {
    const uint8_t* p = &bytes[i * 4];
    uint32_t packed = 0;
    for (int c = 0; c < 3; ++c) {
      const int over = (p[c] * p[3] + 255 * (255 - p[3]) + 127) / 255;
      packed = packed << 8 | static_cast<uint32_t>(over);
    }
    out.rgb[i] = packed;
  }
  return out;
}

// The page's colour: the commonest colour of the image's edge.
uint32_t pageColor(const Image& image) {
  std::map<uint32_t, int> counts;
  for (int x = 0; x < image.width; ++x) {
    ++counts[image.rgb[x]];
    ++counts[image.rgb[static_cast<size_t>(image.height - 1) * image.width + x]];
  }
  for (int y = 0; y < image.height; ++y) {
    ++counts[image.rgb[static_cast<size_t>(y) * image.width]];
    ++counts[image.rgb[static_cast<size_t>(y) * image.width + image.width - 1]];
  }
  return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

std::vector<uint8_t> inkOf(const Image& image) {
  const uint32_t page = pageColor(image);
  std::vector<uint8_t> ink(image.rgb.size());
  for (size_t i = 0; i < ink.size(); ++i) {
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = static_cast<int>(image.rgb[i] >> shift & 0xFF),
                b = static_cast<int>(page >> shift & 0xFF);
      largest = std::max(largest, std::abs(a - b));
    }
    ink[i] = largest > kInkDifference;
  }
  return ink;
}

// Every pixel within kReach (by straight distance) of an inked one.
std::vector<uint8_t> widened(const std::vector<uint8_t>& ink, int width, int height) {
  std::vector<uint8_t> out(ink.size());
  for (int dy = -kReach; dy <= kReach; ++dy) {
    for (int dx = -kReach; dx <= kReach; ++dx) {
      if (dx * dx + dy * dy > kReach * kReach) continue;
      for (int y = std::max(0, -dy); y < std::min(height, height - dy); ++y) {
        const uint8_t* from = &ink[static_cast<size_t>(y + dy) * width];
        uint8_t* to = &out[static_cast<size_t>(y) * width];
        for (int x = std::max(0, -dx); x < std::min(width, width - dx); ++x) to[x] |= from[x + dx];
      }
    }
  }
  return out;
}

// The share of `ink` that `near` covers; 1 without ink.
double covered(const std::vector<uint8_t>& ink, const std::vector<uint8_t>& near) {
  size_t inked = 0, hit = 0;
  for (size_t i = 0; i < ink.size(); ++i) {
    inked += ink[i];
    hit += ink[i] & near[i];
  }
  return inked ? static_cast<double>(hit) / static_cast<double>(inked) : 1.0;
}

constexpr std::array<const char*, 3> kDevices = {"bitmap", "cairo", "svg"};
constexpr std::array<const char*, 3> kSuffixes = {".png", ".cairo.png", ".svg.png"};
constexpr std::array<std::pair<int, int>, 3> kPairs = {{{0, 1}, {0, 2}, {1, 2}}};

std::string pairName(std::pair<int, int> pair) {
  return std::string(kDevices[pair.first]) + "-" + kDevices[pair.second];
}

struct Worst {
  double share = 2;
  std::string chart;
  size_t below = 0;
};

// The shares of one chart, pair by pair: the first device's ink near the second's, and the other way.
struct Shares {
  bool readable = false;
  std::array<std::pair<double, double>, 3> pairs{};
};

Shares measure(const std::filesystem::path& stem) {
  std::array<std::vector<uint8_t>, 3> ink, near;
  int width = -1, height = -1;
  for (size_t d = 0; d < kDevices.size(); ++d) {
    const std::optional<Image> image = readPng(stem.string() + kSuffixes[d]);
    if (!image || (width >= 0 && (image->width != width || image->height != height))) return {};
    width = image->width;
    height = image->height;
    ink[d] = inkOf(*image);
    near[d] = widened(ink[d], width, height);
  }
  Shares shares{true, {}};
  for (size_t p = 0; p < kPairs.size(); ++p) {
    const auto [a, b] = kPairs[p];
    shares.pairs[p] = {covered(ink[a], near[b]), covered(ink[b], near[a])};
  }
  return shares;
}

}  // namespace

int main(int argc, char** argv) {
  std::set<std::string> enforced, excepted;
  std::vector<std::filesystem::path> stems;
  std::optional<std::ofstream> table;
  unsigned jobs = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--enforce" && i + 1 < argc) {
      enforced.insert(argv[++i]);
    } else if (arg == "--except" && i + 1 < argc) {
      excepted.insert(argv[++i]);
    } else if (arg == "--table" && i + 1 < argc) {
      table.emplace(argv[++i]);
      *table << "chart\tpair\tfirst in second\tsecond in first\n";
    } else if (arg == "--jobs" && i + 1 < argc) {
      jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else {
      for (const auto& entry : std::filesystem::directory_iterator(arg)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".svg"))
          stems.push_back(entry.path().parent_path() / name.substr(0, name.size() - 4));
      }
    }
  }
  std::ranges::sort(stems);
  std::vector<Shares> results(stems.size());
  std::atomic<size_t> next = 0;
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < jobs; ++j) {
    workers.emplace_back([&] {
      for (size_t i; (i = next++) < stems.size();) results[i] = measure(stems[i]);
    });
  }
  for (std::thread& worker : workers) worker.join();

  int failed = 0;
  std::array<Worst, 3> worst{};
  size_t charts = 0;
  for (size_t i = 0; i < stems.size(); ++i) {
    const std::string chart = (stems[i].parent_path().filename() / stems[i].filename()).string();
    if (!results[i].readable) {
      std::fprintf(stderr, "%s: the three images are missing, unreadable or of different sizes\n",
                   chart.c_str());
      failed = 1;
      continue;
    }
    ++charts;
    const std::string name = stems[i].filename().string();
    for (size_t p = 0; p < kPairs.size(); ++p) {
      const auto [aInB, bInA] = results[i].pairs[p];
      if (table) *table << chart << '\t' << pairName(kPairs[p]) << '\t' << aInB << '\t' << bInA << '\n';
      const double share = std::min(aInB, bInA);
      const bool isExcepted = std::ranges::any_of(
          std::array{pairName(kPairs[p]), std::string("*")}, [&](const std::string& pair) {
            return excepted.contains(pair + ":" + name) || excepted.contains(pair + ":" + chart);
          });
      if (share < kRequiredShare) {
        std::printf("  %-13s %6.2f%% in %s%s\n", pairName(kPairs[p]).c_str(), 100 * share, chart.c_str(),
                    isExcepted ? " (excepted)" : "");
      }
      if (isExcepted) continue;
      if (share < kRequiredShare) ++worst[p].below;
      if (share < worst[p].share) {
        worst[p].share = share;
        worst[p].chart = chart;
      }
    }
  }
  std::printf(
      "%zu charts; the worst of each pair (the smaller share of the two directions) but those excepted:\n",
      charts);
  for (size_t p = 0; p < kPairs.size(); ++p) {
    const std::string name = pairName(kPairs[p]);
    const bool enforcing = enforced.contains(name);
    std::printf("  %-13s %6.2f%% in %s; %zu charts below %.0f%%%s\n", name.c_str(), 100 * worst[p].share,
                worst[p].chart.c_str(), worst[p].below, 100 * kRequiredShare, enforcing ? " (enforced)" : "");
    if (enforcing && worst[p].below) failed = 1;
  }
  return failed;
}
