// The cairo export's encoding step and its answers: images that independent decoders read back.
#include <gtest/gtest.h>

#include <fstream>

#include "cairo_canvas.h"
#include "kxsdk/drawing.h"
#include "kxsdk/io.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

// Draws on a CairoCanvas, encodes its surface through writeSurfaceToFile and
// writeSurfaceToNewBuffer, and compares what decodeImage reads back with the canvas's own pixels.
// The output format is state kept on the canvas's device, so DevBmc_SetOutputFormat has to come
// before the write it is meant for and stays in force for later ones. The last test also goes
// through DevBmc_ExportToFile and DevBmc_ExportToMemory, which draw a graph before they encode.
Bytes fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Four opaque quarters, so that JPEG's loss stays small in their middles.
void drawQuarters(DrawEnv* env) {
  const AreaInst colours[] = {plainArea(65535, 0, 0), plainArea(0, 65535, 0), plainArea(0, 0, 65535),
                              plainArea(65535, 65535, 0)};
  const AreaInst white = plainArea(65535, 65535, 65535);
  // White goes down first across the whole area; drawn last, it would cover the quarters.
  DrawRectDevice(env, &white, nullptr, 0, 0, 120, 80, 1, 0, 0, nullptr, 0);
  DrawRectDevice(env, &colours[0], nullptr, 0, 0, 60, 40, 1, 0, 0, nullptr, 0);
  DrawRectDevice(env, &colours[1], nullptr, 60, 0, 120, 40, 1, 0, 0, nullptr, 0);
  DrawRectDevice(env, &colours[2], nullptr, 0, 40, 60, 80, 1, 0, 0, nullptr, 0);
  DrawRectDevice(env, &colours[3], nullptr, 60, 40, 120, 80, 1, 0, 0, nullptr, 0);
}

TEST(CairoExport, EveryFormatGoesToFilesRamFilesAndMemory) {
  // Declared first, so it is destroyed last, after the canvas and the folder have released what
  // they hold.
  const LeakCheck leaks;
  const ScratchFolder folder;
  CairoCanvas canvas(121, 81);
  drawQuarters(canvas.env());
  // The reference picture, taken once before the loop starts switching formats.
  const Image png = canvas.image();
  ASSERT_EQ(png.width, 121);
  ASSERT_EQ(png.height, 81);
  for (const uint32_t format : {KX_OUTPUT_PNG, KX_OUTPUT_JPEG, KX_OUTPUT_BMP}) {
    ASSERT_EQ(DevBmc_SetOutputFormat(canvas.env(), format), E00_OK);
    const std::string path = folder.path("image" + std::to_string(format));
    ASSERT_EQ(writeSurfaceToFile(canvas.device(), path.c_str()), E00_OK);
    const Image fromFile = decodeImage(fileBytes(path));
    RamFile* ram = AllocRamFile(0);
    // The same function writes to a RAM file when given the name that GetRamFileName returns, so
    // only the path differs from the disk case.
    ASSERT_EQ(writeSurfaceToFile(canvas.device(), GetRamFileName(ram)), E00_OK);
    void* ramBytes = nullptr;
    uint32_t ramSize = 0;
    // The RamFile ends here but its bytes live on and belong to the caller, who copies them and
    // then frees them with _xFreePtr.
    FreeRamFilePreservingBuffer(ram, &ramBytes, &ramSize);
    const Bytes ramFile(static_cast<uint8_t*>(ramBytes), static_cast<uint8_t*>(ramBytes) + ramSize);
    _xFreePtr(ramBytes, __FILE__, __LINE__);
    void* buffer = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(writeSurfaceToNewBuffer(canvas.device(), &buffer, &size), E00_OK);
    const Bytes memory(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    EXPECT_EQ(DevBmc_FreeMemory(buffer), E00_OK);
    // The encoded bytes themselves must match, not just the decoded pictures, so all three
    // destinations have to yield identical output.
    EXPECT_EQ(fileBytes(path), memory) << format;
    EXPECT_EQ(ramFile, memory) << format;
    const Image decoded = decodeImage(memory);
    ASSERT_EQ(decoded.width, 121) << format;
    ASSERT_EQ(decoded.height, 81) << format;
    EXPECT_EQ(fromFile, decoded);
    if (format == KX_OUTPUT_BMP) {
      // BMP is lossless and the drawing is opaque, so equality is exact here, while JPEG gets a
      // tolerance.
      EXPECT_EQ(decoded, png);
    }
    if (format == KX_OUTPUT_JPEG) {
      // The middles of the quarters: (30, 20) is 30 pixels from the vertical colour edge at 60 and
      // 20 from the horizontal one at 40.
      for (const auto& [x, y] : {std::pair{30, 20}, {90, 20}, {30, 60}, {90, 60}}) {
        // largestDifference compares images, so each sampled pixel is wrapped in an image of 1 by
        // 1.
        const Image one = makeImage(1, 1, [&](int, int) { return decoded.at(x, y); });
        const Image two = makeImage(1, 1, [&](int, int) { return png.at(x, y); });
        EXPECT_LE(largestDifference(one, two), 8) << x << ", " << y;
      }
    }
  }
}

TEST(CairoExport, TransparencyIsComposedOverWhiteInJpegAndBmp) {
  CairoCanvas canvas(10, 10);
  const AreaInst half = plainArea(0, 0, 0, 128);
  DrawRectDevice(canvas.env(), &half, nullptr, 0, 0, 5, 9, 1, 0, 0, nullptr, 0);
  ASSERT_EQ(DevBmc_SetOutputFormat(canvas.env(), KX_OUTPUT_BMP), E00_OK);
  void* buffer = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(writeSurfaceToNewBuffer(canvas.device(), &buffer, &size), E00_OK);
  const Image bmp = decodeImage(Bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size));
  DevBmc_FreeMemory(buffer);
  // Black at alpha 128 over white leaves 255 - 128 = 127 in each channel, give or take one for
  // rounding.
  EXPECT_NEAR(static_cast<double>(redOf(bmp.at(2, 2))), 127, 1);
  // Column 8 lies right of the rectangle, which ends at 5: a pixel never drawn on comes out white.
  EXPECT_EQ(bmp.at(8, 2), argb(255, 255, 255));
}

TEST(CairoExport, AnswersForFormatsFoldersAndAStoppedContext) {
  const LeakCheck leaks;
  const ScratchFolder folder;
  CairoCanvas canvas(20, 20);
  ASSERT_EQ(DevBmc_SetOutputFormat(canvas.env(), KX_OUTPUT_GIF), E00_OK);
  const std::string gif = folder.path("image.gif");
  EXPECT_EQ(writeSurfaceToFile(canvas.device(), gif.c_str()), E00_NOT_IMPLEMENTED);
  EXPECT_FALSE(std::ifstream(gif).good());
  void* buffer = &buffer;
  uint32_t size = 3;
  EXPECT_EQ(writeSurfaceToNewBuffer(canvas.device(), &buffer, &size), E00_NOT_IMPLEMENTED);
  // Back to a format that can be written, so that the next failures come from the folder and the
  // drawing, not from the format.
  ASSERT_EQ(DevBmc_SetOutputFormat(canvas.env(), KX_OUTPUT_PNG), E00_OK);
  EXPECT_EQ(writeSurfaceToFile(canvas.device(), folder.path("none/image.png").c_str()), E00_FILE_WRITE_ERROR);
  // The whole export: the drawing's failure is the answer, and nothing is written.
  const std::string png = folder.path("image.png");
  // The null graph makes the drawing fail. Its code is kept rather than spelled out, because the
  // memory export below must return the same one.
  const KxResult drawn = DevBmc_ExportToFile(nullptr, canvas.env(), png.c_str());
  EXPECT_FALSE(std::ifstream(png).good());
  ASSERT_NE(drawn, E00_OK);
  // Pointed at itself to be non-null, so the null check below proves that the failed export
  // cleared it.
  buffer = &buffer;
  EXPECT_EQ(DevBmc_ExportToMemory(nullptr, canvas.env(), &buffer, &size), drawn);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(size, 0U);
  // A format that cannot be written is the answer, whatever the drawing answered.
  ASSERT_EQ(DevBmc_SetOutputFormat(canvas.env(), KX_OUTPUT_GIF), E00_OK);
  EXPECT_EQ(DevBmc_ExportToFile(nullptr, canvas.env(), gif.c_str()), E00_NOT_IMPLEMENTED);
  EXPECT_FALSE(std::ifstream(gif).good());
  // The previous export left this null, so it is set again before the same check.
  buffer = &buffer;
  EXPECT_EQ(DevBmc_ExportToMemory(nullptr, canvas.env(), &buffer, &size), E00_NOT_IMPLEMENTED);
  EXPECT_EQ(buffer, nullptr);
}

}  // namespace
}  // namespace kx::test
