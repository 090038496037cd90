// The graph as a document: its size and locale, its pictures, and what it only carries for files and hosts.
#pragma once

#include "graph/font_master.h"
#include "graph/instances.h"
#include "kxsdk/chart_records.h"
#include "kxsdk/format.h"
#include "kxsdk/pictures.h"
#include "runtime/memory.h"

namespace kx {

struct anode;

// Any other value is the device's default.
enum class TextAntialias : int32_t { none, grey, deviceDefault };

struct DocumentSettings {
  static constexpr double kDefaultWidth = 10160;
  static constexpr double kDefaultHeight = 7620;

  uint32_t outputInfo = 0;  // the host's; it goes into the file header
  uint32_t saveFilter = 0;  // KX_SAVE_ bits, or 0 for the whole document
  uint32_t locale = KX_LOCALE_UNSET;
  // Hundredths of a millimetre. The height converts between points and virtual units.
  double width = kDefaultWidth;
  double height = kDefaultHeight;
  uint16_t dpi = 0;  // 0 counts as 96
  uint16_t resolutionUnit = 0;
  uint16_t sizesInPoints = 0;  // the point sizes of fonts and lines are the master, not the virtual sizes
  TextAntialias textAntialias = TextAntialias::deviceDefault;
  double bevelDepth = 0.2;  // the band of a bevelled frame, as a share of half its box
  double bevelAngle = 0.2;  // the ratio of that band across
  uint16_t gradientsFollowOrientation = 0;
  int32_t gradientOrientation = 0;  // the orientation that the gradients were made for
  uint32_t encodingMode = 3;        // with 3 and 4, vector primitives carry UTF-16 text

  String description;
  int16_t thumbnailWidth = 0;
  int16_t thumbnailHeight = 0;
  RGB16 thumbnailPalette[256]{};
  Vector<uint8_t> thumbnailPixels;

  // Only while a save or a load runs.
  Owned<FontMasterRec> fontMaster;
  Owned<OldFontNameTable> oldFontNames;
  // The annotations from the top of the list, as far as a load has reached them.
  Vector<anode*> annotationIndex;
};

enum class PictureType : int16_t {
  unknown = KX_PICTURE_UNKNOWN,
  dib = KX_PICTURE_DIB,  // what a decoded picture becomes
  gif = KX_PICTURE_GIF,
  tiff = KX_PICTURE_TIFF,
  pcx = KX_PICTURE_PCX,
  jpeg = KX_PICTURE_JPEG,
  png = KX_PICTURE_PNG,
  bmp = KX_PICTURE_BMP,
  wmf = KX_PICTURE_WMF,
  emf = KX_PICTURE_EMF,
};

struct PictureEntry {
  char name[512]{};  // as the fill gave it; a document's without a directory
  Vector<uint8_t> data;
  // The opacity of each pixel of a picture decoded from a file that has transparency, rows from the top,
  // which the DIB of `data` lacks; empty for an opaque picture. Only drawing reads it: documents keep `data`.
  Vector<uint8_t> alpha;
  PictureType type = PictureType::unknown;
  int32_t flags = 0;
  uint16_t used = 0;  // a look names it; only such pictures are saved
};

struct PictureTable : VarArray<PictureEntry> {
  static constexpr int kCapacity = 100;
};

struct StoredNote {
  uint16_t words[8]{};
  char texts[2][KX_TEXT_SIZE]{};
  Box box{};
  String freeText;
};

struct StoredTextItem {
  uint16_t words[5]{};
  char text[KX_TEXT_SIZE]{};
};

struct StoredRecords {
  uint16_t washBands[3][2] = {{255, 55}, {113, 0}, {44, 119}};
  uint16_t wordTriples[256][3]{};
  StoredNote note;
  uint16_t hostRange[5]{};
  FontNameInfo faceName{};
  uint16_t word = 0;
  uint16_t layerWords[3][3]{};
  VarArray<StoredTextItem> textItems;
};

}  // namespace kx
