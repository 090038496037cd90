// The steps that the call-sequence targets share.
#include "support/call_steps.h"

#include <zlib.h>

#include <cstring>
#include <vector>

#include "support/graph_run.h"

namespace kx::fuzz {
namespace {

// Exports and layouts stay small so that a run takes milliseconds; the sizes 0 to 2 are among them.
constexpr uint32_t kSideLimit = 640;

// The codes whose value holds a pointer: a count of records at offset 0 and a pointer to them, or a pointer
// to a terminated text, at `pointer`.
struct PointerCode {
  uint16_t code;
  // Offset of the pointer within the value; for the text code the value starts with the pointer
  // itself.
  size_t pointer;
  size_t record;  // 0 for a text
};
constexpr PointerCode kPointerCodes[] = {
    {KX_ATTR_SPLIT_MARKERS, offsetof(SplitMarkerList, markers), sizeof(SplitMarker)},
    {KX_ATTR_LEGEND_EXTRA_ITEMS, offsetof(LegendExtraItemList, items), sizeof(LegendExtraItem)},
    {KX_ATTR_ANNOTATION_TEXT, 0, 0},
};

// The value of an attribute call: exactly as many bytes as GetAttrSize says, so that a handler that reads or
// writes past them is caught; a code whose size the host must know by other means gets room. A pointer in the
// value points at a text or at as many records as its count says, made of the input's bytes too.
struct AttributeValue {
  std::vector<uint8_t> bytes;
  // `bytes` holds a raw pointer into this vector, so it must not be resized once that pointer is
  // stored and must outlive the attribute call.
  std::vector<uint8_t> pointee;

  AttributeValue(FuzzInput& in, uint16_t code) {
    const uint16_t size = GetAttrSize(static_cast<int16_t>(code));
    const bool block = size == KX_ATTR_SIZE_BLOCK || size == KX_ATTR_SIZE_UNKNOWN;
    bytes.resize(block ? 1024 : size);
    // Raw input fills the whole value first; for a code in the table the count and the pointer are
    // then overwritten, so that they agree with `pointee`.
    in.bytes(bytes.data(), bytes.size());
    for (const PointerCode& row : kPointerCodes) {
      if (row.code != code) continue;
      if (row.record) {
        // 0 to 4 records; a count of 3 makes `pointee` three records long.
        const uint16_t count = static_cast<uint16_t>(in.below(5));
        std::memcpy(bytes.data(), &count, sizeof count);
        pointee.resize(count * row.record);
      } else {
        // One byte more than the length read, for the terminator: a length of 0 still leaves room
        // for an empty text.
        pointee.resize(in.take<uint8_t>() + 1u);
      }
      in.bytes(pointee.data(), pointee.size());
      if (!row.record) pointee.back() = 0;
      // With a count of 0 there are no records, and the value then carries a null pointer.
      const uint8_t* pointer = pointee.empty() ? nullptr : pointee.data();
      std::memcpy(bytes.data() + row.pointer, &pointer, sizeof pointer);
    }
  }
};

}  // namespace

// Up to 255 bytes, cut at the first NUL.
std::string text(FuzzInput& in) {
  // The input always gives up the length byte and that many more, even when a NUL cuts the text:
  // 5, 'a', 'b', 0, 'c', 'd' yields "ab" and uses six bytes.
  std::string words(in.take<uint8_t>(), '\0');
  in.bytes(reinterpret_cast<uint8_t*>(words.data()), words.size());
  return words.c_str();
}

double value(FuzzInput& in) {
  static constexpr double kEdges[] = {
      0.0,     -0.0,     1e300, -1e300, __builtin_nan(""), __builtin_inf(), -1.0, 1e-300,
      1.7e308, -1.7e308, 1e308, -1e308};
  // The first byte picks the form. 0 to 31 choose an edge, so 13 % 12 = 1 gives -0.0; 32 to 159
  // read two bytes as eighths, so 100 gives 12.5; the rest read eight bytes as a double of any bit
  // pattern.
  const uint8_t kind = in.take<uint8_t>();
  if (kind < 32) return kEdges[kind % std::size(kEdges)];
  if (kind < 160) return static_cast<double>(in.take<int16_t>()) / 8;
  return in.take<double>();
}

// The + 1 makes kSideLimit itself reachable, so sides run from 0 to 640.
uint16_t side(FuzzInput& in) { return static_cast<uint16_t>(in.below(kSideLimit + 1)); }

// Mostly ids that something answers to, now and then any word.
uint16_t objectId(FuzzInput& in) {
  const uint16_t word = in.take<uint16_t>();
  // The top bit decides: 0x8001 is kept whole, while 2500 becomes 2500 % 1100 = 300.
  return word & 0x8000 ? word : word % 1100;
}

uint16_t attributeCode(FuzzInput& in) {
  const uint16_t word = in.take<uint16_t>();
  // Works as in objectId, with a range of 0 to 899 when the top bit is clear: 2500 becomes 700.
  return word & 0x8000 ? word : word % 900;
}

int16_t index(FuzzInput& in) {
  // One byte covers -127 to 127; -128 is the escape that reads two more bytes for the full range.
  const int8_t small = in.take<int8_t>();
  return small == INT8_MIN ? in.take<int16_t>() : small;
}

void attributeCall(GraphPtr graph, uint16_t layer, uint16_t object, int16_t series, int16_t group,
                   uint16_t code, FuzzInput& in) {
  // Built before the direction byte is read, which fixes the order of the input. A get writes its
  // answer into the same buffer, and `attribute` lives until the call returns.
  AttributeValue attribute(in, code);
  if (in.take<uint8_t>() & 1)
    GetGraphAttr(graph, layer, object, series, group, code, attribute.bytes.data());
  else
    SetGraphAttr(graph, layer, object, series, group, code, attribute.bytes.data());
}

namespace {

using TitleSetter = int16_t (*)(GraphPtr, const char*);
// The input picks a setter by its position, so reordering this table changes what existing inputs
// do. The same holds for kBitmapExports.
constexpr TitleSetter kTitleSetters[] = {
    SetGraphTitle,       SetGraphSubTitle,    SetGraphFootNote,    SetGraphSeriesTitle, SetGraphGroupsTitle,
    SetGraphY1AxisTitle, SetGraphY2AxisTitle, SetGraphY3AxisTitle, SetGraphY4AxisTitle,
};

using BitmapExport = KxResult (*)(GraphPtr, void**, uint32_t*, uint16_t, uint16_t, uint16_t, const uint16_t*);
KxResult exportJpegDefault(GraphPtr g, void** b, uint32_t* s, uint16_t w, uint16_t h, uint16_t t,
                           const uint16_t* p) {
  return ExportJPEGToMemory(g, b, s, w, h, t, p);
}
// Passes 0 for the interlace argument, which the shared signature has no place for.
KxResult exportGif(GraphPtr g, void** b, uint32_t* s, uint16_t w, uint16_t h, uint16_t t, const uint16_t* p) {
  return ExportGIFtoMemory(g, b, s, w, h, t, 0, p);
}
// The BMP export takes neither a transparency nor the last pointer, so both are dropped.
KxResult exportBmp(GraphPtr g, void** b, uint32_t* s, uint16_t w, uint16_t h, uint16_t, const uint16_t*) {
  return ExportBMPToMemory(g, b, s, w, h);
}
constexpr BitmapExport kBitmapExports[] = {ExportPNGToMemory, ExportPNGToMemory_24, exportJpegDefault,
                                           exportGif, exportBmp};

// A PNG of one bit a pixel that declares any size: its pixel data is zeros of about the length that the
// readers ask of a picture of that size, so that only the declared size can refuse it.
std::vector<uint8_t> declaredPng(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Appends one chunk: big-endian length, type, data, CRC. The CRC covers type and data but not
  // the length, so `start` is taken after the length is written.
  const auto chunk = [&png](const char* type, const std::vector<uint8_t>& data) {
    const uint32_t length = static_cast<uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(length >> shift));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uint32_t crc =
        static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start)));
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(crc >> shift));
  };
  std::vector<uint8_t> header;
  for (const uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<uint8_t>(side >> shift));
  header.insert(header.end(), {1, 0, 0, 0, 0});  // 1 bit, grey, deflate, no filter method, not interlaced
  chunk("IHDR", header);
  constexpr uint64_t kMostData = 1 << 20;
  // The product is formed in 64 bits because two 32-bit sides can overflow 32. A 1000 by 800
  // picture gets 800000 / 8000 + 16 = 116 bytes, and 40000 by 40000 gets 200016, below the cap.
  chunk("IDAT", std::vector<uint8_t>(std::min<uint64_t>(uint64_t{width} * height / 8000 + 16, kMostData)));
  chunk("IEND", {});
  return png;
}

}  // namespace

void graphStep(FuzzInput& in, GraphPtr graph) {
  // A byte of 20 becomes 20 % 17 = 3, kStepCellText. Once the input has run out, the byte reads as
  // 0 and the step is kStepType.
  switch (in.take<uint8_t>() % kStepCount) {
    // Variants run from -2 to KX_VARIANT_COUNT + 1, so negative numbers and some past the count
    // are tried too.
    case kStepType: ChangeGraphType(graph, static_cast<int16_t>(in.below(KX_VARIANT_COUNT + 4)) - 2); break;
    case kStepDataInfo: {
      GraphDataInfo info = {};
      // Series run from -2 to 37, groups from -2 to 57 and pages from 0 to 2.
      info.seriesCount = static_cast<int16_t>(in.below(40)) - 2;
      info.groupCount = static_cast<int16_t>(in.below(60)) - 2;
      info.nPages = static_cast<int16_t>(in.below(3));
      info.sendFlag = 1;
      SetGraphDataInfo(graph, &info);
      break;
    }
    case kStepValue: {
      // Arguments are read into variables first because C++ leaves the order of evaluating call
      // arguments open; two reads inside one call could swap their bytes between compilers.
      const int16_t series = index(in), group = index(in);
      SetGraphRowColData(graph, series, group, value(in));
      break;
    }
    case kStepCellText: {
      const int16_t series = index(in), group = index(in);
      SetGraphRowColString(graph, series, group, text(in).c_str());
      break;
    }
    case kStepLabel: {
      const uint8_t which = in.take<uint8_t>();
      const int16_t at = index(in);
      const std::string label = text(in);
      if (which & 1)
        SetGraphSeriesLabel(graph, at, label.c_str());
      else
        SetGraphGroupsLabel(graph, at, label.c_str());
      break;
    }
    case kStepTitle: {
      const TitleSetter setter = kTitleSetters[in.below(std::size(kTitleSetters))];
      setter(graph, text(in).c_str());
      break;
    }
    case kStepAttribute:
    // Two step numbers share this case, so attribute calls come up about twice as often as another
    // step.
    case kStepAttributeToo: {
      const uint16_t layer = in.take<uint8_t>() % 4, object = objectId(in);
      const int16_t series = index(in), group = index(in);
      const uint16_t code = attributeCode(in);
      attributeCall(graph, layer, object, series, group, code, in);
      break;
    }
    case kStepRisers: CreateRisers(graph, static_cast<uint16_t>(in.below(70))); break;
    case kStepLayout: {
      const uint32_t flags = in.take<uint32_t>();
      const uint16_t legend = static_cast<uint16_t>(in.below(6)), width = side(in), height = side(in);
      ZR_PlaceDefaultElements(graph, flags, legend, width, height);
      break;
    }
    case kStepExport: {
      const DeviceFormat kind = kDeviceFormats[in.below(std::size(kDeviceFormats))];
      const uint16_t width = side(in), height = side(in), options = in.take<uint16_t>();
      exportToMemory(graph, kind, width, height, options);
      break;
    }
    case kStepBitmapExport: {
      const BitmapExport write = kBitmapExports[in.below(std::size(kBitmapExports))];
      const uint16_t width = side(in), height = side(in), transparency = in.take<uint8_t>() & 1;
      void* buffer = nullptr;
      uint32_t size = 0;
      const KxResult result = write(graph, &buffer, &size, width, height, transparency, nullptr);
      // Success must come with a buffer and a size above 0. The buffer is released on its presence
      // alone, whatever the result says.
      if (result == 0) KX_FUZZ_CHECK(buffer && size > 0);
      if (buffer) DevBmp_FreeMemory(buffer);
      break;
    }
    case kStepHitTest: {
      const uint16_t width = side(in), height = side(in);
      // The point may lie far outside the picture, whose sides are at most 640.
      const int16_t x = in.take<int16_t>(), y = in.take<int16_t>();
      hitTest(graph, width, height, x, y);
      break;
    }
    case kStepDocSize: {
      // Either side may be negative, NaN or infinite, as value() allows.
      const double width = value(in), height = value(in);
      SetGraphDocSize(graph, width, height);
      break;
    }
    case kStepSave: saveAndLoad(graph, in.take<uint8_t>() & 1); break;
    case kStepSheet: {
      const uint8_t which = in.take<uint8_t>() % 3;
      const int16_t first = index(in), last = index(in);
      // The casts turn a negative index into a large mark: -1 becomes 65535. The deletions take
      // the signed numbers, and `first` may exceed `last`.
      if (which == 0) SetVDMHighWaterMark(graph, static_cast<uint16_t>(first), static_cast<uint16_t>(last));
      if (which == 1) VDM_Cell_Delete_Rows(graph, first, last);
      if (which == 2) VDM_Cell_Delete_Columns(graph, first, last);
      break;
    }
    case kStepPicture: {
      const uint16_t object = objectId(in);
      // Each side is 1 to 40000, never 0.
      const uint32_t width = in.take<uint32_t>() % 40000 + 1, height = in.take<uint32_t>() % 40000 + 1;
      const bool shape = in.take<uint8_t>() & 1;
      const std::vector<uint8_t> bytes = declaredPng(width, height);
      EffectDescriptor fill{.kind = KX_EFFECT_PICTURE};
      std::strcpy(fill.settings.picture.name, "declared.png");
      // Points into `bytes`, which has to stay alive until SetGraphAttr returns.
      fill.settings.picture.data = const_cast<uint8_t*>(bytes.data());
      fill.settings.picture.size = static_cast<uint32_t>(bytes.size());
      SetGraphAttr(graph, KX_LAYER_GRAPH, shape ? object : uint16_t{KX_OBJ_BACKGROUND}, KX_ALL, KX_ALL,
                   KX_ATTR_AREA_EFFECT, &fill);
      break;
    }
  }
}

}  // namespace kx::fuzz
