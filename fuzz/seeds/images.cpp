// Seeds of the picture readers and the picture store: charts exported by the library's own writers, and
// raw pixels that its PNG writer encodes.
#include "support/fuzz.h"

namespace kx::fuzz {
namespace {

struct Size {
  uint16_t width, height;
};
constexpr Size kSizes[] = {{2, 2}, {33, 20}, {64, 48}};
// The BMP writer pads a side below 32 and says so.
constexpr Size kBmpSizes[] = {{32, 32}, {33, 40}, {64, 48}};

template <class Export>
void exported(SeedSink& sink, const std::string& name, Export exportTo,
              std::span<const Size> sizes = kSizes) {
  const Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  for (const Size size : sizes) {
    void* buffer = nullptr;
    uint32_t length = 0;
    const std::string seed = name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height);
    if (exportTo(chart.get(), &buffer, &length, size) != E00_OK) return sink.fail(seed + " was not exported");
    sink.add(seed, takeBuffer(buffer, length));
  }
}

// A picture whose pixels run through every colour and transparency, as raw RGBA.
Bytes gradient(int width, int height) {
  Bytes pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.insert(pixels.end(),
                    {uint8_t(x * 37), uint8_t(y * 59), uint8_t((x + y) * 11), uint8_t(x * y * 13)});
    }
  }
  return pixels;
}

Bytes pngOf(Bytes pixels, int width, int height, int16_t mode) {
  void* buffer = nullptr;
  uint32_t length = 0;
  if (kx_RAW_RGBA_to_PNG(&buffer, &length, pixels.data(), width, height, mode) != E00_OK) return {};
  return takeBuffer(buffer, length);
}

void pngSeeds(SeedSink& sink) {
  exported(sink, "palette", [](GraphPtr g, void** b, uint32_t* n, Size s) {
    return ExportPNGToMemory(g, b, n, s.width, s.height, 0, nullptr);
  });
  exported(sink, "true-colour", [](GraphPtr g, void** b, uint32_t* n, Size s) {
    return ExportPNGToMemory_24_AA(g, b, n, s.width, s.height, 1, nullptr, 1);
  });
  for (const int16_t mode : {KX_PNG_BLEND_WITH_WHITE, KX_PNG_COLOR_KEY, KX_PNG_ALPHA_CHANNEL}) {
    sink.add("gradient-" + std::to_string(mode), pngOf(gradient(9, 7), 9, 7, mode));
  }
}

void jpegSeeds(SeedSink& sink) {
  for (const int16_t quality : {10, 75, 100}) {
    exported(sink, "quality-" + std::to_string(quality),
             [quality](GraphPtr g, void** b, uint32_t* n, Size s) {
               return ExportJPEGToMemory_Quality(g, b, n, s.width, s.height, 0, nullptr, quality);
             });
  }
}

void gifSeeds(SeedSink& sink) {
  for (const uint16_t transparency : {0, 1}) {
    for (const uint16_t interlaced : {0, 1}) {
      const std::string name = "gif-t" + std::to_string(transparency) + "-i" + std::to_string(interlaced);
      exported(sink, name, [=](GraphPtr g, void** b, uint32_t* n, Size s) {
        return ExportGIFtoMemory(g, b, n, s.width, s.height, transparency, interlaced, nullptr);
      });
    }
  }
}

void bmpSeeds(SeedSink& sink) {
  exported(
      sink, "bmp",
      [](GraphPtr g, void** b, uint32_t* n, Size s) { return ExportBMPToMemory(g, b, n, s.width, s.height); },
      kBmpSizes);
}

// The seeds of another writer, each behind the byte that names its type to the picture store target.
class TypedSink : public SeedSink {
 public:
  TypedSink(SeedSink& to, uint8_t type) : to_(to), type_(type) {}
  void add(const std::string& name, const Bytes& bytes) override {
    Bytes typed{type_};
    typed.insert(typed.end(), bytes.begin(), bytes.end());
    to_.add(name + "-" + std::to_string(type_), typed);
    // A BMP file without its 14-byte file header is the device-independent bitmap the store keeps.
    constexpr size_t kFileHeader = 14;
    if (bytes.size() > kFileHeader && bytes[0] == 'B' && bytes[1] == 'M') {
      Bytes dib{kDib};
      dib.insert(dib.end(), bytes.begin() + kFileHeader, bytes.end());
      to_.add(name + "-dib", dib);
    }
  }
  void fail(const std::string& why) override { to_.fail(why); }

 private:
  static constexpr uint8_t kDib = 1;  // the index of KX_PICTURE_DIB in the target's table
  SeedSink& to_;
  uint8_t type_;
};

}  // namespace

KX_FUZZ_SEEDS(png) { pngSeeds(sink); }
KX_FUZZ_SEEDS(jpeg) { jpegSeeds(sink); }
KX_FUZZ_SEEDS(gif) { gifSeeds(sink); }
KX_FUZZ_SEEDS(bmp) { bmpSeeds(sink); }
KX_FUZZ_SEEDS(pictures) {
  constexpr uint8_t kSniffed = 255, kGiven[] = {2, 3, 4, 5};  // the target's GIF, JPEG, PNG and BMP
  TypedSink sniffed(sink, kSniffed);
  for (auto writer : {gifSeeds, jpegSeeds, pngSeeds, bmpSeeds}) writer(sniffed);
  int i = 0;
  for (auto writer : {gifSeeds, jpegSeeds, pngSeeds, bmpSeeds}) {
    TypedSink given(sink, kGiven[i++]);
    writer(given);
  }
}

}  // namespace kx::fuzz
