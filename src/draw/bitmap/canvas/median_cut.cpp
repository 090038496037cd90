// The median cut: the colours of a canvas, counted, are split into boxes, each time the box whose colours lie
// furthest from their mean, at the weighted median of the channel along which they spread most; each box
// gives the palette its mean.
#include "draw/bitmap/canvas/median_cut.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

namespace kx {
namespace {

// Keys are opaque colours, red << 16 | green << 8 | blue, or this one for invisible pixels.
constexpr uint32_t kInvisible = 1U << 24;
constexpr uint32_t kNoSlot = UINT32_MAX;
constexpr int kChannels = 3;

uint32_t keyOf(Rgba pixel) {
  if (pixel.transparency == kChannelMax) return kInvisible;
  return wrap<uint32_t>(packColor(pxAlphaOver(makeRgba(kChannelMax, kChannelMax, kChannelMax), pixel))) &
         0xFFFFFF;
}

uint32_t keyOf(const pxImage& canvas, uint8_t index) {
  return index == canvas.transparent ? kInvisible : wrap<uint32_t>(packColor(canvas.paletteEntry(index)));
}

int channelOf(uint32_t key, int channel) { return int(key >> (16 - 8 * channel) & 0xFF); }

int distanceBetween(uint32_t a, uint32_t b) {
  int sum = 0;
  for (int c = 0; c < kChannels; ++c) {
    const int d = channelOf(a, c) - channelOf(b, c);
    sum += d * d;
  }
  return sum;
}

struct Counted {
  uint32_t key;
  uint32_t count;
};

// The colours of a canvas and how often each appears, in the order in which its rows first show them.
class ColorCounts {
 public:
  explicit ColorCounts(const pxImage& canvas) {
    resize(size_t{1} << 10);
    forEachRun(canvas, [&](uint32_t key, uint32_t run) { colors_[place(key)].count += run; });
  }

  // Calls visit(key, length) for every run of one colour along the rows.
  template <class Visit>
  static void forEachRun(const pxImage& canvas, Visit visit) {
    const size_t size = canvas.bytesPerPixel();
    for (int y = 0; y < canvas.sy; ++y) {
      const uint8_t* row = canvas.pixels[y];
      for (int x = 0; x < canvas.sx;) {
        const uint8_t* first = row + x * size;
        int end = x + 1;
        while (end < canvas.sx && std::memcmp(row + end * size, first, size) == 0) ++end;
        visit(canvas.isTrueColor() ? keyOf(loadPixel(first)) : keyOf(canvas, *first), uint32_t(end - x));
        x = end;
      }
    }
  }

  std::span<const Counted> colors() const { return colors_; }
  bool shows(uint32_t key) const { return slots_[find(key)] != kNoSlot; }
  // The place of a colour that the canvas shows in colors().
  size_t indexOf(uint32_t key) const { return slots_[find(key)]; }

 private:
  size_t slotOf(uint32_t key) const { return (key * 0x9E3779B1U) >> shift_; }

  size_t find(uint32_t key) const {
    size_t slot = slotOf(key);
    while (slots_[slot] != kNoSlot && colors_[slots_[slot]].key != key)
      slot = (slot + 1) & (slots_.size() - 1);
    return slot;
  }

  size_t place(uint32_t key) {
    size_t slot = find(key);
    if (slots_[slot] != kNoSlot) return slots_[slot];
    if (2 * (colors_.size() + 1) > slots_.size()) {
      resize(2 * slots_.size());
      slot = find(key);
    }
    slots_[slot] = uint32_t(colors_.size());
    colors_.push_back({key, 0});
    return colors_.size() - 1;
  }

  void resize(size_t size) {
    shift_ = 32 - std::countr_zero(size);
    slots_.assign(size, kNoSlot);
    for (size_t i = 0; i < colors_.size(); ++i) slots_[find(colors_[i].key)] = uint32_t(i);
  }

  Vector<uint32_t> slots_;  // places in colors_, or kNoSlot
  Vector<Counted> colors_;
  int shift_ = 0;
};

struct Box {
  size_t begin, end;
  double error;  // the squared distances of its colours from their mean, counted
  int channel;   // the channel along which they spread most
  uint32_t mean;
};

Box boxOf(std::span<const Counted> colors, size_t begin, size_t end) {
  std::array<double, kChannels> sum{}, squares{};
  double total = 0;
  for (size_t i = begin; i < end; ++i) {
    total += colors[i].count;
    for (int c = 0; c < kChannels; ++c) {
      const double value = channelOf(colors[i].key, c);
      sum[c] += value * colors[i].count;
      squares[c] += value * value * colors[i].count;
    }
  }
  Box box{begin, end, 0, 0, 0};
  double widest = -1;
  for (int c = 0; c < kChannels; ++c) {
    const double spread = squares[c] - sum[c] * sum[c] / total;
    box.error += spread;
    if (spread > widest) {
      widest = spread;
      box.channel = c;
    }
    box.mean = box.mean << 8 | saturate<uint8_t>(sum[c] / total + 0.5);
  }
  return box;
}

// Splits the box at the count that halves its pixels, leaving a colour on each side.
std::pair<Box, Box> split(std::span<Counted> colors, const Box& box) {
  const auto first = colors.begin() + ptrdiff_t(box.begin), last = colors.begin() + ptrdiff_t(box.end);
  std::sort(first, last, [channel = box.channel](const Counted& a, const Counted& b) {
    return channelOf(a.key, channel) < channelOf(b.key, channel);
  });
  uint64_t total = 0;
  for (auto it = first; it != last; ++it) total += it->count;
  uint64_t below = 0;
  size_t middle = box.begin;
  while (middle + 1 < box.end && 2 * (below + colors[middle].count) <= total) below += colors[middle++].count;
  middle = std::clamp(middle, box.begin + 1, box.end - 1);
  return {boxOf(colors, box.begin, middle), boxOf(colors, middle, box.end)};
}

// At most `count` colours that stand for these.
Vector<uint32_t> medianCut(Vector<Counted> colors, size_t count) {
  Vector<uint32_t> means;
  if (colors.empty() || count == 0) return means;
  Vector<Box> boxes{boxOf(colors, 0, colors.size())};
  while (boxes.size() < count) {
    const auto worst = std::ranges::max_element(boxes, {}, &Box::error);
    if (worst->error <= 0 || worst->end - worst->begin < 2) break;
    const auto [low, high] = split(colors, *worst);
    *worst = low;
    boxes.push_back(high);
  }
  for (const Box& box : boxes) means.push_back(box.mean);
  return means;
}

// Finds the entry nearest a colour among entries sorted along the axis on which they spread most, from the
// nearest place on it outwards, until the distance along the axis alone is further than the nearest found.
class NearestEntry {
 public:
  explicit NearestEntry(const Vector<uint32_t>& keys) {
    for (size_t entry = 0; entry < keys.size(); ++entry)
      if (keys[entry] != kInvisible) sorted_.push_back({keys[entry], uint8_t(entry), 0});
    axis_ = widestAxis();
    for (Entry& e : sorted_) e.along = along(e.key);
    std::ranges::sort(sorted_, {}, &Entry::along);
  }

  uint8_t operator()(uint32_t key) const {
    const double place = along(key);
    const auto start = std::ranges::lower_bound(sorted_, place, {}, &Entry::along);
    uint8_t nearest = sorted_.empty() ? 0 : sorted_.front().entry;
    int best = INT_MAX;
    const auto visit = [&](const Entry& e) {
      const double apart = e.along - place;
      if (apart * apart >= best) return false;
      if (const int distance = distanceBetween(e.key, key); distance < best) {
        best = distance;
        nearest = e.entry;
      }
      return true;
    };
    for (auto it = start; it != sorted_.end() && visit(*it);) ++it;
    for (auto it = start; it != sorted_.begin() && visit(*(it - 1));) --it;
    return nearest;
  }

 private:
  struct Entry {
    uint32_t key;
    uint8_t entry;
    double along;  // the place on the axis
  };

  // A unit vector: no distance along it exceeds the distance itself.
  double along(uint32_t key) const {
    double sum = 0;
    for (int c = 0; c < kChannels; ++c) sum += axis_[c] * channelOf(key, c);
    return sum;
  }

  // The principal axis of the entries, by a few rounds of power iteration over their covariance.
  std::array<double, kChannels> widestAxis() const {
    constexpr int kRounds = 8;
    std::array<double, kChannels> mean{};
    for (const Entry& e : sorted_)
      for (int c = 0; c < kChannels; ++c) mean[c] += channelOf(e.key, c) / double(sorted_.size());
    std::array<std::array<double, kChannels>, kChannels> covariance{};
    for (const Entry& e : sorted_) {
      for (int i = 0; i < kChannels; ++i)
        for (int j = 0; j < kChannels; ++j)
          covariance[i][j] += (channelOf(e.key, i) - mean[i]) * (channelOf(e.key, j) - mean[j]);
    }
    std::array<double, kChannels> axis{1, 1, 1};
    for (int round = 0; round < kRounds; ++round) {
      std::array<double, kChannels> next{};
      for (int i = 0; i < kChannels; ++i)
        for (int j = 0; j < kChannels; ++j) next[i] += covariance[i][j] * axis[j];
      const double length = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
      if (length == 0) break;
      for (int c = 0; c < kChannels; ++c) axis[c] = next[c] / length;
    }
    const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    for (double& a : axis) a /= length;
    return axis;
  }

  Vector<Entry> sorted_;
  std::array<double, kChannels> axis_{};
};

// Moves each mean of a median cut to the middle of the colours nearest it, which brings them nearer still.
void refine(std::span<const Counted> colors, Vector<uint32_t>& keys, size_t firstMean) {
  constexpr int kRounds = 1;
  struct Sums {
    std::array<double, kChannels> channels{};
    double count = 0;
  };
  for (int round = 0; round < kRounds; ++round) {
    Vector<Sums> sums(keys.size());
    const NearestEntry nearest(keys);
    for (const Counted& color : colors) {
      if (color.key == kInvisible) continue;
      Sums& sum = sums[nearest(color.key)];
      sum.count += color.count;
      for (int c = 0; c < kChannels; ++c) sum.channels[c] += double(channelOf(color.key, c)) * color.count;
    }
    for (size_t entry = firstMean; entry < keys.size(); ++entry) {
      if (sums[entry].count == 0) continue;
      uint32_t mean = 0;
      for (int c = 0; c < kChannels; ++c)
        mean = mean << 8 | saturate<uint8_t>(sums[entry].channels[c] / sums[entry].count + 0.5);
      keys[entry] = mean;
    }
  }
}

// Beyond this many colours the cut and its refinement work on cells of 32 levels a channel, each the mean of
// its colours, which bounds their time; every colour still takes the entry nearest its own.
constexpr int kCellBits = 5;
constexpr size_t kMostColorsCut = size_t{1} << (kChannels * kCellBits);

Vector<Counted> coarsened(Vector<Counted> colors) {
  if (colors.size() <= kMostColorsCut) return colors;
  struct Cell {
    std::array<double, kChannels> sum{};
    double count = 0;
  };
  Vector<Cell> cells(kMostColorsCut);
  for (const Counted& color : colors) {
    size_t index = 0;
    for (int c = 0; c < kChannels; ++c)
      index = index << kCellBits | size_t(channelOf(color.key, c)) >> (8 - kCellBits);
    Cell& cell = cells[index];
    cell.count += color.count;
    for (int c = 0; c < kChannels; ++c) cell.sum[c] += double(channelOf(color.key, c)) * color.count;
  }
  colors.clear();
  for (const Cell& cell : cells) {
    if (cell.count == 0) continue;
    uint32_t mean = 0;
    for (int c = 0; c < kChannels; ++c) mean = mean << 8 | saturate<uint8_t>(cell.sum[c] / cell.count + 0.5);
    colors.push_back({mean, saturate<uint32_t>(cell.count)});
  }
  return colors;
}

struct Palette {
  Vector<uint32_t> keys;         // by entry; kInvisible for the transparent one
  Vector<uint8_t> entryOfColor;  // by place in ColorCounts::colors()
};

Palette choosePalette(const ColorCounts& counts, std::span<const uint32_t> kept, size_t entries) {
  const std::span<const Counted> colors = counts.colors();
  Palette palette;
  if (colors.size() <= entries) {
    for (const Counted& color : colors) {
      palette.entryOfColor.push_back(uint8_t(palette.keys.size()));
      palette.keys.push_back(color.key);
    }
    return palette;
  }
  const bool invisible = counts.shows(kInvisible);
  if (invisible) palette.keys.push_back(kInvisible);
  const size_t room = entries - (invisible ? 1 : 0);
  Vector<uint32_t> fixed;
  for (const uint32_t look : kept) {
    const uint32_t key = wrap<uint32_t>(look) & 0xFFFFFF;
    if (counts.shows(key) && std::ranges::find(fixed, key) == fixed.end()) fixed.push_back(key);
  }
  if (fixed.size() > room) fixed.clear();
  palette.keys.insert(palette.keys.end(), fixed.begin(), fixed.end());
  std::ranges::sort(fixed);
  Vector<Counted> others;
  for (const Counted& color : colors) {
    if (color.key != kInvisible && !std::ranges::binary_search(fixed, color.key)) others.push_back(color);
  }
  others = coarsened(std::move(others));
  const size_t firstMean = palette.keys.size();
  const Vector<uint32_t> means = medianCut(others, room - fixed.size());
  palette.keys.insert(palette.keys.end(), means.begin(), means.end());
  refine(others, palette.keys, firstMean);
  // The nearest entry is a matter of colour alone: an invisible pixel takes the transparent entry, the first.
  const NearestEntry nearest(palette.keys);
  for (const Counted& color : colors)
    palette.entryOfColor.push_back(color.key == kInvisible ? uint8_t{0} : nearest(color.key));
  return palette;
}

}  // namespace

Owned<pxImage> pxImageReduceToPalette(const pxImage& canvas, std::span<const uint32_t> kept,
                                      int entries) noexcept try {
  Owned<pxImage> reduced = pxImageCreate(canvas.sx, canvas.sy, kPaletteMode);
  if (!reduced) return nullptr;
  reduced->interlace = canvas.interlace;
  const ColorCounts counts(canvas);
  const Palette palette = choosePalette(counts, kept, size_t(std::clamp(entries, 1, kPaletteSize)));
  for (const uint32_t key : palette.keys) {
    if (key == kInvisible) {
      pxImageColorTransparent(*reduced, pxImageColorAllocate(*reduced, 255, 255, 254));
    } else {
      pxImageColorAllocate(*reduced, channelOf(key, 0), channelOf(key, 1), channelOf(key, 2));
    }
  }
  int x = 0, y = 0;
  ColorCounts::forEachRun(canvas, [&](uint32_t key, uint32_t run) {
    uint8_t* row = reduced->pixels[y];
    std::fill_n(row + x, run, palette.entryOfColor[counts.indexOf(key)]);
    x += int(run);
    if (x == canvas.sx) {
      x = 0;
      ++y;
    }
  });
  return reduced;
} catch (const std::bad_alloc&) {
  return nullptr;
}

}  // namespace kx
