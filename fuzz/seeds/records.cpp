// Seeds of the TIFF directory, the view file, the value formatter and the paste buffer, each written by the
// library's own writer of that record.
#include <string>

#include "support/fuzz.h"

namespace kx::fuzz {
namespace {

// The contents of a RAM file that `write` fills through a stream; empty when it fails.
template <class Write>
Bytes writtenThrough(Write write) {
  RamFile* file = AllocRamFile(0);
  IOStream stream{};
  Bytes bytes;
  if (IOopen(&stream, GetRamFileName(file), 0, KX_IO_WRITE) == 0) {
    const bool good = write(&stream);
    // Closed whether or not the write succeeded, and before the contents are read; a partial file
    // is dropped, not returned.
    IOclose(&stream);
    if (good) bytes = ramFileContents(file);
  }
  FreeRamFile(file);
  return bytes;
}

Bytes tiffFile(const std::string& description, const std::string& master) {
  return writtenThrough([&](IOStream* stream) {
    TiffOutputInfo* info = Tiff_AllocOutputInfo(stream);
    const uint16_t sides[] = {4, 2};
    const uint8_t pixels[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The chain stops at the first call that fails, and the directory is written last. The counts
    // of the two texts include the terminating NUL, as TIFF asks of ASCII values: "abc" is written
    // as 4 bytes.
    const bool good =
        info && Tiff_WriteEntry(info, 256, KX_TIFF_SHORT, 1, &sides[0]) == E00_OK &&
        Tiff_WriteEntry(info, 257, KX_TIFF_SHORT, 1, &sides[1]) == E00_OK &&
        Tiff_WriteEntry(info, 270, KX_TIFF_ASCII, uint32_t(description.size() + 1), description.c_str()) ==
            E00_OK &&
        Tiff_WriteEntry(info, 49153, KX_TIFF_ASCII, uint32_t(master.size() + 1), master.c_str()) == E00_OK &&
        Tiff_WriteImageData(info, pixels, 4, 2) == E00_OK && Tiff_WriteDir(info) == E00_OK;
    if (info) Tiff_FreeOutputInfo(info);
    return good;
  });
}

}  // namespace

KX_FUZZ_SEEDS(tiff_directory) {
  // TIFF keeps a value of up to 4 bytes inside its directory entry and a longer one elsewhere, by
  // offset. With their NULs, these two texts take 4 and 2 bytes, those of the long seed 26 and 25.
  sink.add("short", tiffFile("abc", "m"));
  sink.add("long", tiffFile("Quarterly sales by region", "Master chart of the year"));
}

KX_FUZZ_SEEDS(view_file) {
  const Chart chart(KX_VARIANT_3D_RISER_BARS);
  for (const int16_t view : {0, 3, 7, 15}) {
    View3DState state;
    GetViewAngle3D(&state, view);
    RestoreMatrix(chart.get(), &state);
    RamFile* file = AllocRamFile(0);
    if (SaveMatrixFile(GetRamFileName(file), chart.get()) != 1) sink.fail("a view was not written");
    sink.add("view-" + std::to_string(view), ramFileContents(file));
    FreeRamFile(file);
  }
}

KX_FUZZ_SEEDS(value_format) {
  constexpr uint32_t kLocales[] = {1033, 1031, 1036, 0x0411, KX_LOCALE_UNSET};
  constexpr double kValues[] = {1234.5678, -0.375, 45000.25, 1e300};
  for (uint16_t index = 0; index < 60; index += 3) {
    for (size_t i = 0; i < std::size(kLocales); ++i) {
      // Starts from zeros so that a field GetAdvFormat might leave alone does not vary from run to
      // run.
      AdvFormatStruct record{};
      GetAdvFormat(index, &record, kLocales[i]);
      Bytes seed;
      // Appends the value's bytes in memory order. The argument's static type sets the width,
      // hence the cast below: index + 1 is an int and would otherwise take 4 bytes instead of 2.
      const auto put = [&](const auto& value) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        seed.insert(seed.end(), bytes, bytes + sizeof value);
      };
      put(static_cast<uint16_t>(index + 1));
      put(kLocales[i]);
      // Index 3 with locale 2 takes value 5 % 4 = 1, which is -0.375. As index moves in steps of
      // 3, each locale meets all four values.
      put(kValues[(index + i) % std::size(kValues)]);
      put(uint8_t{40});
      put(record);
      sink.add("index-" + std::to_string(index) + "-" + std::to_string(i), seed);
    }
  }
}

KX_FUZZ_SEEDS(paste_buffer) {
  const Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  const GraphPtr graph = chart.get();
  const Rect box{-4000, 3000, 2000, -1000};
  char* text = AllocCloneStr("Note\nSecond line");
  // The box places the rectangle, the ellipse and the text box; the arrow and the line pass null
  // for it and give two end points instead.
  const uint16_t ids[] = {
      CreateAnode(graph, KX_OBJ_ANNOTATION_RECTANGLE, &box, nullptr, nullptr, nullptr, {}, {}),
      CreateAnode(graph, KX_OBJ_ANNOTATION_ELLIPSE, &box, nullptr, nullptr, nullptr, {}, {}),
      CreateAnode(graph, KX_OBJ_ANNOTATION_ARROW, nullptr, nullptr, nullptr, nullptr, {-5000, -5000},
                  {6000, 4000}),
      CreateAnode(graph, KX_OBJ_ANNOTATION_LINE, nullptr, nullptr, nullptr, nullptr, {0, 0}, {3000, -2000}),
      CreateAnode(graph, KX_OBJ_ANNOTATION_TEXT_BOX, &box, text, nullptr, nullptr, {}, {}),
  };
  FreeCloneStr(text);
  SelList* all = Select_AllocList();
  for (const uint16_t id : ids) {
    if (!id) sink.fail("an annotation was not made");
    SelList* one = Select_AllocList();
    SelectAnode_AddItem(graph, one, id);
    SelectAnode_AddItem(graph, all, id);
    void* buffer = PackSelectedAnodes(graph, one, 0);
    // The byte in front of the packed annotations is 0, 1 or 2, so an id of 7 gives 1.
    Bytes seed{uint8_t(id % 3)};
    // The size is asked for only when there is a buffer, and before takeBuffer releases it.
    const Bytes packed = takeBuffer(buffer, buffer ? uint32_t(SizeOfPtr(buffer)) : 0);
    seed.insert(seed.end(), packed.begin(), packed.end());
    sink.add("annotation-" + std::to_string(id), seed);
    Select_FreeList(one);
  }
  void* buffer = PackSelectedAnodes(graph, all, 0);
  Bytes seed{KX_PASTE_OFFSET};
  const Bytes packed = takeBuffer(buffer, buffer ? uint32_t(SizeOfPtr(buffer)) : 0);
  seed.insert(seed.end(), packed.begin(), packed.end());
  sink.add("all", seed);
  Select_FreeList(all);
}

}  // namespace kx::fuzz
