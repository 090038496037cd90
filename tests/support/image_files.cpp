/*
 * Writes small test pictures as PNG, GIF, JPEG and BMP files in memory and turns image files back
 * into pixels to compare. The encoders take indexed pictures, colours or raw samples and return
 * Bytes; decodeImage picks a decoder from the first byte of a file. The decoders build their
 * result through makeImage, and the JPEG one depends on its fixed pixel order. writtenBy collects
 * the bytes that a callback writes to a library stream, and ScratchFile keeps bytes on disk for
 * code that needs a path.
 */
#include "support/image_files.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <random>
#include <span>

#include "kxsdk/memory.h"

namespace kx::test {
namespace {

// Index 0 is red, 1 green and 2 blue, and -1 gives alpha through a shift of 24; the return type
// cuts off the higher bits.
uint8_t channel(Argb color, int index) { return color >> (16 - 8 * index); }

Image decodePng(const Bytes& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return {};
  png.format = PNG_FORMAT_RGBA;
  Bytes rgba(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) return {};
  return makeImage(png.width, png.height, [&](int x, int y) {
    const uint8_t* pixel = &rgba[(y * png.width + x) * 4];
    return argb(pixel[0], pixel[1], pixel[2], pixel[3]);
  });
}

Image decodeGif(const Bytes& file) {
  std::span<const uint8_t> rest(file);
  const auto read = [](GifFileType* gif, GifByteType* target, int wanted) {
    auto& bytes = *static_cast<std::span<const uint8_t>*>(gif->UserData);
    const int count = std::min<int>(wanted, bytes.size());
    std::copy_n(bytes.begin(), count, target);
    // The span is the read position: each call takes its bytes off the front, and at the end a
    // count below `wanted` tells giflib that the data ran out.
    bytes = bytes.subspan(count);
    return count;
  };
  GifFileType* gif = DGifOpen(&rest, read, nullptr);
  Image image;
  if (gif && DGifSlurp(gif) == GIF_OK) {
    GraphicsControlBlock control{};
    // Where no transparent colour is set giflib gives -1, which no index equals, so all pixels
    // come out opaque.
    DGifSavedExtensionToGCB(gif, 0, &control);
    image = makeImage(gif->SWidth, gif->SHeight, [&](int x, int y) {
      const int index = gif->SavedImages[0].RasterBits[y * gif->SWidth + x];
      const GifColorType color = gif->SColorMap->Colors[index];
      return argb(color.Red, color.Green, color.Blue, index == control.TransparentColor ? 0 : 255);
    });
  }
  DGifCloseFile(gif, nullptr);
  return image;
}

Image decodeJpeg(const Bytes& file) {
  jpeg_error_mgr errors;
  jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, file.data(), file.size());
  jpeg_read_header(&jpeg, TRUE);
  // Set after the header is read, as that step fills in the default output colour space, and
  // before decompression starts.
  jpeg.out_color_space = JCS_RGB;
  jpeg_start_decompress(&jpeg);
  Bytes samples(jpeg.output_width * 3);
  const Image image = makeImage(jpeg.output_width, jpeg.output_height, [&](int x, int) {
    JSAMPROW row = samples.data();
    // makeImage asks for pixels row by row from left to right, so x == 0 comes once for each row
    // and the next scanline replaces the last.
    if (x == 0) jpeg_read_scanlines(&jpeg, &row, 1);
    return argb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
  });
  jpeg_destroy_decompress(&jpeg);
  return image;
}

Image decodeBmp(const Bytes& file) {
  const auto field = [&](int offset, int count = 4) -> int {
    return littleEndianAt(&file.at(offset), count);
  };
  const int width = field(18), height = field(22), pixelBytes = field(28, 2) / 8;
  // Rows are padded to a multiple of four bytes: 5 pixels of 3 bytes are 15, and the stride is 16.
  const int stride = (width * pixelBytes + 3) / 4 * 4;
  // The header must give the true file size, and the rows must end exactly there. A negative
  // height, the mark of a top-down file, fails this sum too.
  if (field(2) != std::ssize(file) || field(10) + stride * height != field(2)) return {};
  return makeImage(width, height, [&](int x, int y) {
    // The bottom row is stored first, so row 0 of 10 is read from place 9. Blue, green and red
    // bytes, read low byte first, give 0xRRGGBB, from the pixel itself or from its palette entry
    // after 14 + 40 header bytes.
    const int pixel = field(field(10) + (height - 1 - y) * stride + x * pixelBytes, pixelBytes);
    return argb(0, 0, 0) | (pixelBytes == 1 ? field(54 + 4 * pixel, 3) : pixel);
  });
}

void append(Bytes& bytes, uint32_t value, int count) {
  for (int byte = 0; byte < count; ++byte) bytes.push_back(value >> 8 * byte);
}

Bytes packBmpRow(const IndexedImage& image, int y, int bitCount) {
  Bytes row;
  for (int x = 0; x < image.width; ++x) {
    const int index = image.indexes[y * image.width + x];
    const Argb color = image.palette[index];
    if (bitCount > 16) {
      append(row, color, bitCount / 8);
    } else if (bitCount == 16) {
      append(row, channel(color, 0) / 8 << 10 | channel(color, 1) / 8 << 5 | channel(color, 2) / 8, 2);
    } else {
      if (x * bitCount % 8 == 0) row.push_back(0);
      // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0. An
      // index must fit in bitCount bits, or it spills into its neighbour.
      row.back() |= index << (8 - bitCount - x * bitCount % 8);
    }
  }
  row.resize((row.size() + 3) / 4 * 4);
  return row;
}

}  // namespace

uint32_t littleEndianAt(const uint8_t* bytes, int count) {
  return count == 0 ? 0 : bytes[0] | littleEndianAt(bytes + 1, count - 1) << 8;
}

Image makeImage(int width, int height, const std::function<Argb(int, int)>& colorAt) {
  Image image{width, height};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.pixels.push_back(colorAt(x, y));
  }
  return image;
}

int largestDifference(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return 256;
  int largest = 0;
  for (size_t at = 0; at < a.pixels.size(); ++at) {
    // -1 takes in alpha, so pictures that differ only in transparency differ here too.
    for (const int index : {-1, 0, 1, 2}) {
      largest = std::max(largest, std::abs(channel(a.pixels[at], index) - channel(b.pixels[at], index)));
    }
  }
  return largest;
}

Image decodeImage(const Bytes& file) {
  switch (file.empty() ? 0 : file[0]) {
    case 0x89: return decodePng(file);
    case 'G': return decodeGif(file);
    case 0xFF: return decodeJpeg(file);
    case 'B': return decodeBmp(file);
    default: return {};
  }
}

Image IndexedImage::colors() const {
  return makeImage(width, height, [this](int x, int y) { return palette[indexes[y * width + x]]; });
}

IndexedImage makeIndexedImage(int width, int height, int colorCount, int longestRun) {
  IndexedImage image{width, height};
  // Five bits for each channel, widened to eight by repeating the highest, so that every format holds them
  // exactly.
  const auto five = [](int bits) { return uint32_t(bits << 3 | bits >> 2); };
  for (int index = 0; index < colorCount; ++index) {
    // Red and green together number the colour, so up to 1024 are distinct. Index 33 takes the
    // levels 1, 30 and 10, widened to 8, 247 and 82.
    image.palette.push_back(argb(five(index % 32), five(31 - index / 32), five((index * 7 + 3) % 32)));
  }
  // Seeded by the size alone, so the same arguments give the same picture in every run.
  std::minstd_rand random(width * 31 + height);
  while (std::ssize(image.indexes) < width * height) {
    // Two runs in a row may draw the same index and so look like one longer run. The last run may
    // pass the final pixel and is cut off below.
    const size_t run = 1 + random() % longestRun;
    image.indexes.insert(image.indexes.end(), run, random() % colorCount);
  }
  image.indexes.resize(width * height);
  return image;
}

Bytes encodePng(int width, int height, const Bytes& samples, PngForm form, const std::vector<Argb>& palette) {
  Bytes file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const auto write = [](png_structp writer, png_bytep bytes, size_t count) {
    std::copy_n(bytes, count, std::back_inserter(*static_cast<Bytes*>(png_get_io_ptr(writer))));
  };
  // The empty flush keeps libpng from its default one, which would treat the pointer to `file` as
  // a FILE.
  png_set_write_fn(png, &file, write, [](png_structp) {});
  png_set_IHDR(png, info, width, height, form.bitDepth, form.colorType, form.interlaced, 0, 0);
  std::vector<png_color> colors;
  Bytes alphas;
  for (const Argb color : palette) {
    colors.push_back({channel(color, 0), channel(color, 1), channel(color, 2)});
    alphas.push_back(color >> 24);
  }
  if (!palette.empty()) {
    png_set_PLTE(png, info, colors.data(), colors.size());
    png_set_tRNS(png, info, alphas.data(), alphas.size(), nullptr);
  }
  if (const int resolution = form.pixelsPerMetre) png_set_pHYs(png, info, resolution, resolution, 1);
  png_write_info(png, info);
  png_set_packing(png);
  // Seven passes when interlaced, otherwise one; libpng wants all rows in each pass and picks the
  // pixels itself.
  for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
    // The row length follows from the sample count, at any depth: 24 bytes over 2 rows put row 1
    // at 24 / 2 = 12.
    for (int y = 0; y < height; ++y) png_write_row(png, &samples[y * samples.size() / height]);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

Bytes encodeGif(const IndexedImage& image, bool interlaced, int transparent, GifScreen screen) {
  Bytes file;
  const auto write = [](GifFileType* gif, const GifByteType* bytes, int count) {
    std::copy_n(bytes, count, std::back_inserter(*static_cast<Bytes*>(gif->UserData)));
    return count;
  };
  GifFileType* gif = EGifOpen(&file, write, nullptr);
  std::vector<GifColorType> colors;
  for (const Argb color : image.palette)
    colors.push_back({channel(color, 0), channel(color, 1), channel(color, 2)});
  // A GIF colour table holds a power of two: 5 colours grow to 8, the added ones black.
  colors.resize(std::bit_ceil(colors.size()));
  ColorMapObject map{static_cast<int>(colors.size()), GifBitSize(colors.size()), false, colors.data()};
  // Extensions belong to GIF89a, and the version is written with the screen descriptor, so it is
  // chosen first.
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, screen.width > 0 ? screen.width : image.width,
                    screen.height > 0 ? screen.height : image.height, 8, screen.background, &map);
  EGifPutComment(gif, "skipped by readers");
  // A transparency flag, two bytes of delay and the transparent index; with -1 the flag is 0 and
  // the index has no effect. The block applies to the image written after it.
  const uint8_t control[] = {transparent >= 0, 0, 0, static_cast<uint8_t>(transparent)};
  EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof control, control);
  EGifPutImageDesc(gif, screen.left, screen.top, image.width, image.height, interlaced, nullptr);
  Bytes indexes = image.indexes;
  using Passes = std::vector<std::pair<int, int>>;
  // giflib writes lines in the order given, so the interlaced order is made here: 10 rows go out
  // as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  for (const auto& [first, step] : interlaced ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
    for (int y = first; y < image.height; y += step) EGifPutLine(gif, &indexes[y * image.width], image.width);
  }
  EGifCloseFile(gif, nullptr);
  return file;
}

namespace {

// A JPEG of rows of `components` samples in the colour space; `setUp` may change the settings first.
template <class FillRow, class SetUp>
Bytes compressJpeg(int width, int height, int components, J_COLOR_SPACE space, FillRow fillRow, SetUp setUp) {
  jpeg_error_mgr errors;
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = width;
  jpeg.image_height = height;
  jpeg.input_components = components;
  jpeg.in_color_space = space;
  jpeg_set_defaults(&jpeg);
  // Comes after jpeg_set_defaults, which would overwrite these choices, and before the compressor
  // starts.
  setUp(jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  Bytes samples(static_cast<size_t>(width) * components);
  for (int y = 0; y < height; ++y) {
    JSAMPROW row = samples.data();
    fillRow(y, row);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // The buffer and size are final only once compression has finished. libjpeg allocated the
  // memory, so it is copied here and then freed.
  const Bytes file(buffer, buffer + size);
  std::free(buffer);
  return file;
}

}  // namespace

Bytes encodeJpeg(const Image& image, bool grey, int dotsPerInch) {
  return compressJpeg(
      image.width, image.height, 3, JCS_RGB,
      [&](int y, JSAMPROW row) {
        for (int at = 0; at < image.width * 3; ++at) row[at] = channel(image.at(at / 3, y), at % 3);
      },
      [&](jpeg_compress_struct& jpeg) {
        if (grey) jpeg_set_colorspace(&jpeg, JCS_GRAYSCALE);
        jpeg.density_unit = dotsPerInch > 0;
        // Without a resolution the unit is 0, and 1 by 1 then states only that pixels are square.
        jpeg.X_density = jpeg.Y_density = std::max(dotsPerInch, 1);
      });
}

Bytes encodeCmykJpeg(int width, int height, std::array<uint8_t, 4> ink, bool ycck) {
  return compressJpeg(
      width, height, 4, JCS_CMYK,
      [&](int, JSAMPROW row) {
        for (int at = 0; at < width * 4; ++at) row[at] = ink[at % 4];
      },
      [ycck](jpeg_compress_struct& jpeg) {
        if (ycck) jpeg_set_colorspace(&jpeg, JCS_YCCK);
      });
}

Bytes encodeBmp(const IndexedImage& image, BmpForm form) {
  constexpr int kPixelsPerMetre = 2835;
  const int colorCount = form.bitCount <= 8 ? image.palette.size() : 0;
  const int rowsOffset = 14 + form.headerSize + 4 * colorCount + form.gapBeforeRows;
  Bytes file{'B', 'M'};
  // Thirteen fields of four bytes after the two letters make 54 bytes. Planes and bit count share
  // one field: 1 | 8 << 16 is stored as 01 00 08 00.
  for (const int field :
       {0, 0, rowsOffset, form.headerSize, image.width, form.topDown ? -image.height : image.height,
        1 | form.bitCount << 16, 0, 0, kPixelsPerMetre, kPixelsPerMetre, colorCount, 0}) {
    append(file, field, 4);
  }
  file.resize(14 + form.headerSize, 0xEE);
  for (int index = 0; index < colorCount; ++index) append(file, image.palette[index], 4);
  file.resize(rowsOffset, 0xEE);
  for (int y = 0; y < image.height; ++y) {
    const Bytes row = packBmpRow(image, form.topDown ? y : image.height - 1 - y, form.bitCount);
    file.insert(file.end(), row.begin(), row.end());
  }
  return file;
}

Bytes writtenBy(const std::function<KxResult(IOStream*)>& write, KxResult expected) {
  RamFile* file = AllocRamFile(0);
  IOStream stream;
  IOopen(&stream, GetRamFileName(file), 0, true);
  EXPECT_EQ(write(&stream), expected);
  void* buffer = nullptr;
  uint32_t size = 0;
  FreeRamFilePreservingBuffer(file, &buffer, &size);
  const Bytes bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
  _xFreePtr(buffer, nullptr, 0);
  return bytes;
}

ScratchFile::ScratchFile(const Bytes& contents) : path_(testing::TempDir() + "kxsdk-XXXXXX") {
  // mkstemp creates the file and writes its name over the six X's in path_, which the destructor
  // later unlinks.
  const int descriptor = mkstemp(path_.data());
  EXPECT_EQ(write(descriptor, contents.data(), contents.size()), std::ssize(contents));
  close(descriptor);
}

ScratchFile::~ScratchFile() { unlink(path()); }

Bytes ScratchFile::contents() const {
  std::ifstream file(path_, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace kx::test
