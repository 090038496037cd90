#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <span>

#include "draw/bitmap/canvas/codecs/bmp.h"
#include "draw/bitmap/canvas/codecs/gif_format.h"
#include "draw/bitmap/canvas/codecs/jpeg.h"
#include "draw/bitmap/canvas/codecs/picture_size.h"
#include "draw/bitmap/canvas/codecs/picture_type.h"
#include "draw/vector/svg/svg_paint.h"
#include "kxsdk/pictures.h"
#include "platform/regular_file.h"
#include "runtime/memory.h"
#include "runtime/text.h"

namespace kx {
namespace {

using namespace std::string_view_literals;

struct ImageSize {
  uint32_t width = 0, height = 0;
};

constexpr ImageSize kMissingImage{16, 16};
constexpr ImageSize kUnknownImage{32, 32};
constexpr size_t kSvgProbeBytes = 2048;
constexpr size_t kBase64Block = 3072;
constexpr size_t kBase64Line = 72;

uint32_t bigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// The width and height of the header chunk lie in bytes 16 to 23.
std::optional<ImageSize> pngSize(std::string_view bytes) {
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1A\n"sv) || bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  return ImageSize{bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
}

std::optional<ImageSize> gifSize(std::string_view bytes) {
  if (bytes.size() < 10 || !(bytes.starts_with(gif::kSignature87) || bytes.starts_with(gif::kSignature89)))
    return std::nullopt;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  return ImageSize{byte(6) + 256u * byte(7), byte(8) + 256u * byte(9)};
}

// The digits of `name=` in the start tag, bare or between matching quotes; nothing else may follow them.
std::optional<uint32_t> svgDimension(std::string_view tag, std::string_view name) {
  const size_t at = tag.find(name);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view value = tag.substr(at + name.size());
  const char quote = !value.empty() && (value[0] == '\'' || value[0] == '"') ? value[0] : '\0';
  if (quote) value.remove_prefix(1);
  const size_t digits = std::min(value.find_first_not_of("0123456789"), value.size());
  if (digits == 0 || digits > 9) return std::nullopt;
  if (quote && (digits == value.size() || value[digits] != quote)) return std::nullopt;
  return static_cast<uint32_t>(parseInteger(value.substr(0, digits)).value_or(0));
}

std::optional<ImageSize> svgSize(std::string_view text) {
  const size_t root = text.find("<svg ");
  if (root == std::string_view::npos) return std::nullopt;
  const size_t end = text.find('>', root);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = text.substr(root, end - root);
  const auto width = svgDimension(tag, "width="), height = svgDimension(tag, "height=");
  if (!width || !height || *width == 0 || *height == 0) return std::nullopt;
  return ImageSize{*width, *height};
}

// PNG, GIF or SVG from the first bytes of an image.
std::optional<ImageSize> sizeFromHeader(std::string_view header) {
  if (auto size = pngSize(header)) return size;
  if (auto size = gifSize(header)) return size;
  return svgSize(header);
}

std::string_view readHeader(std::FILE* file, std::span<char> buffer) {
  const size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
  std::rewind(file);
  return {buffer.data(), got};
}

// Only regular files that hold a picture are read: a name from a document must not copy any other file.
OwnedFile openPictureFile(const char* name) {
  OwnedFile file = openRegularFile(name);
  if (!file) return nullptr;
  switch (SniffImageType(file.get(), nullptr, 0)) {
    case KX_PICTURE_PNG:
    case KX_PICTURE_JPEG:
    case KX_PICTURE_GIF:
    case KX_PICTURE_BMP: return file;
    default: break;
  }
  std::array<char, kSvgProbeBytes> buffer;
  return svgSize(readHeader(file.get(), buffer)) ? std::move(file) : nullptr;
}

class Base64Writer {
 public:
  explicit Base64Writer(SvgContext& context) : context_(context) {}

  void add(std::span<const uint8_t> bytes) {
    for (; !bytes.empty(); bytes = bytes.subspan(std::min<size_t>(3, bytes.size()))) {
      const size_t n = std::min<size_t>(3, bytes.size());
      const uint32_t group = bytes[0] << 16 | (n > 1 ? bytes[1] << 8 : 0) | (n > 2 ? bytes[2] : 0);
      for (size_t i = 0; i < 4; ++i) put(i <= n ? kAlphabet[group >> (18 - 6 * i) & 0x3F] : '=');
    }
  }

  // Writes what is composed; answers the first failure.
  Result flush() {
    if (result_ == E00_OK && !text_.empty()) result_ = SvgWriteText(&context_, text_);
    text_.clear();
    return result_;
  }

 private:
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

  void put(char c) {
    if (column_ % kBase64Line == 0) {
      text_ += '\n';
      text_.append(static_cast<size_t>(std::max<int16_t>(context_.indentation, 0)), ' ');
    }
    text_ += c;
    ++column_;
  }

  SvgContext& context_;
  String text_;
  size_t column_ = 0;
  Result result_ = E00_OK;
};

Result Base64Encode(SvgContext& context, std::FILE* file, std::span<const uint8_t> block) {
  if (!file && block.empty()) return E00_FATAL_ERROR;
  Base64Writer writer(context);
  if (!file) {
    for (; !block.empty(); block = block.subspan(std::min(kBase64Block, block.size()))) {
      writer.add(block.first(std::min(kBase64Block, block.size())));
      KX_TRY(writer.flush());
    }
    return E00_OK;
  }
  std::array<uint8_t, kBase64Block> buffer;
  for (size_t got = kBase64Block; got == kBase64Block;) {
    got = std::fread(buffer.data(), 1, buffer.size(), file);
    writer.add(std::span(buffer).first(got));
    KX_TRY(writer.flush());
  }
  return std::ferror(file) ? E00_FILE_READ_ERROR : E00_OK;
}

// The picture's bytes: the host's, or the graph's decoded picture as PNG, or a picture file.
struct PictureBytes {
  std::span<const uint8_t> memory;
  OwnedBlock<> exported;
  OwnedFile file;
  std::optional<ImageSize> size;  // when known without the file
};

PictureBytes hostPicture(std::span<const uint8_t> host) {
  PictureBytes bytes;
  bytes.memory = host;
  const std::string_view header(reinterpret_cast<const char*>(host.data()),
                                std::min(host.size(), kSvgProbeBytes));
  bytes.size = sizeFromHeader(header).value_or(kUnknownImage);
  return bytes;
}

// `name` is the fill's name with its terminator: the field may be full.
PictureBytes findPicture(const SvgContext& context, const char* name) {
  PictureBytes bytes;
  uint32_t width = 0, height = 0;
  if (context.graph && kx_picture_get_dimensions(context.graph, name, &width, &height) == E00_OK) {
    void* buffer = nullptr;
    uint32_t size = 0;
    if (kx_picture_export_to_mem(context.graph, name, &buffer, &size, KX_PICTURE_EXPORT_PNG) == E00_OK) {
      bytes.exported.reset(buffer);
      bytes.memory = {static_cast<const uint8_t*>(buffer), size};
      bytes.size = ImageSize{width, height};
      return bytes;
    }
  }
  bytes.file = openPictureFile(name);
  return bytes;
}

PictureSource sourceOf(const PictureBytes& bytes) {
  return bytes.file ? PictureSource{.file = bytes.file.get()}
                    : PictureSource{.data = bytes.memory.data(), .size = std::ssize(bytes.memory)};
}

// The size that a BMP or JPEG declares, which the SVG header probes do not read; none for another picture.
std::optional<ImageSize> declaredSize(PictureSource source) {
  ImageSize size;
  switch (sniffPictureType(source)) {
    case PictureType::bmp:
      if (GetDibDimensions(source, true, size.width, size.height) == E00_OK) return size;
      break;
    case PictureType::jpeg:
      if (GetJpegSize(source, size.width, size.height) == E00_OK) return size;
      break;
    default: break;
  }
  return std::nullopt;
}

// The probes read no BMP, nor a JPEG but from a file: the size to judge a picture by is the one it declares.
ImageSize limitedSize(ImageSize size, const PictureBytes& bytes) {
  const bool unknown = size.width == kUnknownImage.width && size.height == kUnknownImage.height;
  const PictureSource source = sourceOf(bytes);
  if (!unknown || source.isEmpty()) return size;
  size = declaredSize(source).value_or(size);
  if (bytes.file) std::rewind(bytes.file.get());
  return size;
}

// A picture larger than any that is read is left out, as the raster devices leave it out.
void leaveOutIfTooLarge(PictureBytes& bytes, const char* name) {
  ImageSize size = bytes.size.value_or(ImageSize{});
  if (!bytes.size && bytes.file) GetImageFileSize(name, size.width, size.height);
  size = limitedSize(size, bytes);
  if (PictureSize{size.width, size.height}.isWithinPictureLimit()) return;
  bytes.memory = {};
  bytes.file.reset();
  bytes.size = kMissingImage;
}

// The size that GetImageFileSize finds for a picture file's bytes.
ImageSize imageSizeOf(std::span<const uint8_t> bytes) {
  const std::string_view header(reinterpret_cast<const char*>(bytes.data()),
                                std::min(bytes.size(), kSvgProbeBytes));
  if (auto size = pngSize(header)) return *size;
  const PictureSource source{.data = bytes.data(), .size = std::ssize(bytes)};
  ImageSize size;
  if (sniffPictureType(source) == PictureType::jpeg && GetJpegSize(source, size.width, size.height) == E00_OK)
    return size;
  if (auto gif = gifSize(header)) return *gif;
  return svgSize(header).value_or(kUnknownImage);
}

// The most bytes of pictures that a document holds at once; a picture file of more is read for each pattern.
constexpr int64_t kMostHeldBytes = KX_PICTURE_MOST_PIXELS;

// The whole of a picture file that may be held; none for a larger one, or one that does not read whole.
std::optional<Vector<uint8_t>> readWholeFile(std::FILE* file) {
  const bool sized = std::fseek(file, 0, SEEK_END) == 0;
  const int64_t size = sized ? std::ftell(file) : -1;
  std::rewind(file);
  if (size < 0 || size > kMostHeldBytes) return std::nullopt;
  Vector<uint8_t> bytes(static_cast<size_t>(size));
  if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return std::nullopt;
  return bytes;
}

// A picture that a fill names, as its patterns carry it.
SvgPicture findNamedPicture(const SvgContext& context, const char* name) {
  SvgPicture picture{.name = String(name)};
  PictureBytes bytes = findPicture(context, name);
  std::optional<Vector<uint8_t>> whole = bytes.file ? readWholeFile(bytes.file.get()) : std::nullopt;
  if (whole) {
    const ImageSize size = imageSizeOf(*whole);
    bytes.file.reset();
    bytes.memory = *whole;
    const ImageSize judged = limitedSize(size, bytes);
    if (PictureSize{judged.width, judged.height}.isWithinPictureLimit()) {
      picture.bytes = std::move(*whole);
      picture.tileWidth = size.width;
      picture.tileHeight = size.height;
    } else {
      picture.tileWidth = kMissingImage.width;
      picture.tileHeight = kMissingImage.height;
    }
    return picture;
  }
  leaveOutIfTooLarge(bytes, name);
  ImageSize size = kMissingImage;
  if (bytes.size) {
    size = *bytes.size;
  } else if (bytes.file) {
    GetImageFileSize(name, size.width, size.height);
  }
  picture.bytes.assign(bytes.memory.begin(), bytes.memory.end());
  picture.readEachTime = bytes.file != nullptr;
  picture.tileWidth = size.width;
  picture.tileHeight = size.height;
  return picture;
}

// The host's bytes, judged as the patterns carry them.
SvgPicture findHostPicture(const char* name, std::span<const uint8_t> host) {
  PictureBytes bytes = hostPicture(host);
  leaveOutIfTooLarge(bytes, name);
  const ImageSize tile = bytes.size.value_or(kMissingImage);
  return {.name = String(name),
          .tileWidth = tile.width,
          .tileHeight = tile.height,
          .host = host,
          .leftOut = bytes.memory.empty()};
}

// The picture of that name, or of those bytes of the host's, that this document found before, or else found
// now: each is read from its file, written from the graph, or judged from its header, once however many
// shapes it fills. The pictures held longest are let go while those held take more than kMostHeldBytes.
const SvgPicture& heldPicture(SvgContext& context, const char* name, std::span<const uint8_t> host) {
  auto& held = context.pictures;
  const auto found = std::ranges::find_if(held, [&](const SvgPicture& picture) {
    return picture.name == name && picture.host.data() == host.data() && picture.host.size() == host.size();
  });
  if (found != held.end()) return *found;
  held.push_back(host.empty() ? findNamedPicture(context, name) : findHostPicture(name, host));
  int64_t bytes = 0;
  for (const SvgPicture& picture : held) bytes += std::ssize(picture.bytes);
  while (bytes > kMostHeldBytes && held.size() > 1) {
    bytes -= std::ssize(held.front().bytes);
    held.erase(held.begin());
  }
  return held.back();
}

}  // namespace

Result GetImageFileSize(const char* name, uint32_t& width, uint32_t& height) {
  ImageSize size = kMissingImage;
  Result result = E00_FILE_READ_ERROR;
  if (OwnedFile file = openRegularFile(name)) {
    std::array<char, kSvgProbeBytes> buffer;
    const std::string_view header = readHeader(file.get(), buffer);
    std::optional<ImageSize> found = pngSize(header);
    if (!found && GetJpegFileSize(name, &size.width, &size.height) == E00_OK) found = size;
    if (!found) found = gifSize(header);
    if (!found) found = svgSize(header);
    size = found.value_or(kUnknownImage);
    result = found ? E00_OK : E00_FILE_INVALIDTYPE_ERROR;
  }
  width = size.width;
  height = size.height;
  return result;
}

String SvgWriteImagePattern(SvgContext& context, String& block, const PictureFill& picture, Result& written) {
  const std::string_view name = fieldText(picture.name);
  if (name.empty()) return {};
  const String terminatedName(name);
  // The host's bytes are carried as they stand; each picture is found once in the document.
  std::span<const uint8_t> host;
  if (picture.data && picture.size) host = {static_cast<const uint8_t*>(picture.data), picture.size};
  const SvgPicture& held = heldPicture(context, terminatedName.c_str(), host);
  PictureBytes bytes;
  bytes.memory = held.leftOut ? std::span<const uint8_t>{} : !host.empty() ? host : std::span(held.bytes);
  if (held.readEachTime) bytes.file = openPictureFile(terminatedName.c_str());
  const ImageSize tile{held.tileWidth, held.tileHeight};
  String id = nextDefinitionId(context, "pattern");
  SvgLine start;
  start << "<pattern id='" << id << '\'';
  ImageSize size{1, 1};
  // Placements 0 and 1 stretch the picture over the shape; the others tile it at its own size.
  const bool stretched = picture.placement == 0 || picture.placement == 1;
  if (stretched) {
    start << " width='1' height='1' patternContentUnits='objectBoundingBox'";
  } else {
    size = tile;
    start << " patternUnits='userSpaceOnUse' width='";
    start.integer(size.width) << "' height='";
    start.integer(size.height) << '\'';
  }
  start << ">\n";
  appendIndented(block, context, start, 1);
  SvgLine image;
  image << "<image width='";
  image.integer(size.width) << "' height='";
  image.integer(size.height) << '\'';
  // A stretched picture spans the whole box, as on the other devices, whatever its own proportions.
  if (stretched) image << " preserveAspectRatio='none'";
  image << " xlink:href='data: ;base64,";
  appendIndented(block, context, image, 1);
  keepFirstFailure(written, SvgWriteText(&context, block));
  block.clear();
  if (bytes.file || !bytes.memory.empty()) {
    const Result encoded = Base64Encode(context, bytes.file.get(), bytes.memory);
    if (encoded == E00_FILE_WRITE_ERROR) keepFirstFailure(written, encoded);
  }
  --context.indentation;
  block += '\n';
  appendIndented(block, context, "'/>\n");
  appendIndented(block, context, "</pattern>\n", -1);
  return id;
}

}  // namespace kx
