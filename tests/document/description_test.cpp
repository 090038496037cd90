/*
 * Checks how a description is read from a TIFF file, how a graph stores one, and which names the
 * error codes have. Buffers are prefilled with 'z', so a byte that still holds 'z' shows that the
 * calls since then did not write there. The file test builds its own inputs with writeTiff, while
 * the graph test needs no file.
 */
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstring>
#include <string>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

// A one-pixel TIFF file written by libtiff, with a description when one is given.
void writeTiff(const std::string& path, const char* description) {
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  // A failure here returns from writeTiff only; the calling test goes on without the file.
  ASSERT_NE(tiff, nullptr);
  // The layout tags must be set before the first scanline, because libtiff fixes the layout once
  // writing starts.
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 1);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
  if (description) TIFFSetField(tiff, TIFFTAG_IMAGEDESCRIPTION, description);
  uint8_t pixel = 9;
  TIFFWriteScanline(tiff, &pixel, 0, 0);
  // Closing writes the directory that holds the tags, so the description reaches the file only
  // here.
  TIFFClose(tiff);
}

TEST(Description, TheTiffDescriptionComesCutAndTerminated) {
  LeakCheck leaks;
  test::ScratchFolder folder;
  const std::string with = folder.path("with.tif"), without = folder.path("without.tif");
  writeTiff(with, "Sales by region, 2026");
  writeTiff(without, nullptr);
  char buffer[64];
  std::memset(buffer, 'z', sizeof buffer);
  EXPECT_EQ(ThumbWIN_LoadDescription(with.c_str(), buffer, sizeof buffer), E00_OK);
  EXPECT_STREQ(buffer, "Sales by region, 2026");
  std::memset(buffer, 'z', sizeof buffer);
  // Six bytes hold "Sales" and its terminator, so index 6 is the first byte that must stay
  // untouched.
  EXPECT_EQ(ThumbWIN_LoadDescription(with.c_str(), buffer, 6), E00_OK);
  EXPECT_STREQ(buffer, "Sales");
  EXPECT_EQ(buffer[6], 'z');
  std::memset(buffer, 'z', sizeof buffer);
  // A missing tag is reported as an error, yet the buffer still becomes an empty string.
  EXPECT_EQ(ThumbWIN_LoadDescription(without.c_str(), buffer, sizeof buffer), ETF_TAG_NOT_FOUND);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(ThumbWIN_LoadDescription(with.c_str(), buffer, 0), E00_INVALID_NULL_ARG);

  // Neither a TIFF file nor a chart document: the buffer stays as it was.
  folder.write("other.txt", "plain words");
  std::memset(buffer, 'z', sizeof buffer);
  EXPECT_EQ(ThumbWIN_LoadDescription(folder.path("other.txt").c_str(), buffer, sizeof buffer), E00_OK);
  EXPECT_EQ(buffer[0], 'z');
  EXPECT_EQ(ThumbWIN_LoadDescription(folder.path("missing").c_str(), buffer, sizeof buffer), -1);
}

TEST(Description, AGraphKeepsOneDescriptionAndHandsOutAtMost255Bytes) {
  LeakCheck leaks;
  const GraphHandle graph(AllocGraphPtr());
  char buffer[300];
  std::memset(buffer, 'z', sizeof buffer);
  // With no description set, the call succeeds and writes nothing, so the result alone does not
  // tell a caller that there is text.
  EXPECT_EQ(ThumbWIN_GetFileDescriptionFromGraph(graph.get(), buffer), E00_OK);
  EXPECT_EQ(buffer[0], 'z');
  EXPECT_EQ(ThumbWIN_SetFileDescriptionIntoGraph(graph.get(), "first"), E00_OK);
  EXPECT_EQ(ThumbWIN_SetFileDescriptionIntoGraph(graph.get(), "second"), E00_OK);
  EXPECT_EQ(ThumbWIN_GetFileDescriptionFromGraph(graph.get(), buffer), E00_OK);
  EXPECT_STREQ(buffer, "second");
  EXPECT_EQ(buffer[200], 0);  // filled with zeros
  EXPECT_EQ(buffer[256], 'z');
  const std::string longer(400, 'q');
  EXPECT_EQ(ThumbWIN_SetFileDescriptionIntoGraph(graph.get(), longer.c_str()), E00_OK);
  EXPECT_EQ(ThumbWIN_GetFileDescriptionFromGraph(graph.get(), buffer), E00_OK);
  // Of the 400 characters, 255 fill indexes 0 to 254 and the terminator takes 255.
  EXPECT_EQ(std::string(buffer), std::string(255, 'q'));
  EXPECT_EQ(buffer[256], 'z');
}

TEST(Description, ErrorTextsNameTheirCodes) {
  struct Case {
    uint32_t code;
    const char* name;
  };
  // 199 and 239 lie just outside the named codes 200 and 238; an unnamed code gives an empty
  // string, not null.
  for (const Case& c :
       {Case{0, "QRVERR_SUCCESS"}, Case{200, "QRVERR_AddDataPtFailed"}, Case{225, "QRVERR_OutOfMemory"},
        Case{238, "QRVERR_WriteLookFailed"}, Case{239, ""}, Case{199, ""}, Case{1, ""}})
    EXPECT_STREQ(GetQRVErrText(c.code), c.name) << c.code;
  EXPECT_EQ(ThumbWIN_LoadThumbnail(nullptr, nullptr), E00_OK);
  EXPECT_EQ(Vokt_ReadGraph(nullptr, nullptr, 0), E00_OK);
}

}  // namespace
}  // namespace kx
