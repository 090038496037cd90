// A text box whose font changes, drawn on every device as a host draws it: the box that a click finds is the
// one that GetRectAnodeInfo reports.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kxsdk/kxsdk.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

// Pixels along each side of the square picture; the document size, the default layout and the
// device all take it, so that the box and the click share one scale.
constexpr int kSide = 600;

class TextBoxGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// A bar chart of three values, as large as the picture.
GraphPtr barChart() {
  GraphPtr graph = AllocGraphPtr();
  // 600 pixels at 96 to the inch are 6.25 inches, which makes 15875 in units of 2540 to the inch.
  SetGraphDocSize(graph, kSide * 2540.0 / 96, kSide * 2540.0 / 96);
  const GraphDataInfo info{.nPages = 1, .groupCount = 3, .seriesCount = 1, .sendFlag = 1};
  SetGraphDataInfo(graph, &info);
  for (const int16_t g : {int16_t{0}, int16_t{1}, int16_t{2}}) SetGraphRowColData(graph, 0, g, 10 + g);
  CreateRisers(graph, 1);
  ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  return graph;
}

uint16_t textBox(GraphPtr graph, Rect r, const char* text) {
  // The block belongs to this function, which frees it only once CreateAnode has returned.
  char* block = AllocCloneStr(text);
  const uint16_t id = CreateAnode(graph, KX_OBJ_ANNOTATION_TEXT_BOX, &r, block, nullptr, nullptr, {}, {});
  FreeCloneStr(block);
  return id;
}

// Draws the graph on a device of the kind in draw-and-detect mode, then reads the box's rectangle and answers
// the annotation that a click at its centre finds, 0 for none.
int16_t idAtCentre(GraphPtr graph, uint16_t id, uint32_t kind, const test::ScratchFolder& folder, Rect& r) {
  DrawEnv* device = kx_AllocDevice(kind);
  EXPECT_EQ(kx_SetSize(device, kSide, kSide), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(device, kind == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG), E00_OK);
  // Set before drawing begins, since the lookup below asks this same device what lies under the
  // point; the device is therefore freed last.
  DESetDrawMode(device, KX_MODE_DRAW_AND_DETECT);
  EXPECT_EQ(kx_DrawBegin(device), E00_OK);
  EXPECT_EQ(kx_ExportToFile(graph, device, folder.path("chart").c_str()), E00_OK);
  kx_DrawEnd(device);
  // Read after the export, so that r is the box as the drawing left it.
  EXPECT_EQ(GetRectAnodeInfo(graph, id, &r), E00_OK);
  // A box still at {-6000, 9000, 6000, 1000} gives the centre (0, 5000).
  Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  DetNodeRef ref{};
  // The reference is read only after a hit; a miss answers 0.
  const int16_t found = FindDetNode(device, graph, &centre, &ref) ? DetRef2AnodeID(&ref) : int16_t{0};
  kx_FreeDevice(device);
  return found;
}

TEST_F(TextBoxGeometry, AClickAtTheReportedBoxsCentreFindsTheBox) {
  const test::ScratchFolder folder;
  enum Path { attribute, item };
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG})
    for (const bool laidOut : {false, true})
      for (const Path path : {attribute, item})
        for (const int16_t size : {int16_t{0}, int16_t{300}, int16_t{2400}})
          for (const bool newText : {false, true}) {
            // A new graph for each combination, so that no font or text carries over from the one
            // before.
            GraphPtr graph = barChart();
            if (laidOut)
              ZR_PlaceDefaultElements(graph, PDE_FRAME | PDE_TITLE | PDE_Y1_LABELS | PDE_X_LABELS, 0, kSide,
                                      kSide);
            const uint16_t id = textBox(graph, {-6000, 9000, 6000, 1000}, "A note on the second quarter");
            // An id of 0 would equal the answer for a miss and let the comparison below pass with
            // no box at all.
            ASSERT_GT(id, 0);
            int16_t value = size;
            // Size 0 leaves the new box's font alone, whichever path is named.
            if (size == 0) {
            } else if (path == attribute) {
              EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, int16_t(id),
                                     KX_ALL, KX_ATTR_FONT_SIZE, &value),
                        1);
            } else {
              // The item comes from the list, so the list is freed only after the attribute is set
              // through it.
              SelList* list = Select_AllocList();
              SelItem* it = SelectAnode_AddItem(graph, list, id);
              ASSERT_NE(it, nullptr);
              EXPECT_EQ(SetGraphAttrSI(graph, it, KX_ATTR_FONT_SIZE, &value), 1);
              Select_FreeList(list);
            }
            // The new text follows the font change, through a device of the same kind that lives
            // for this call alone; idAtCentre draws on its own.
            if (newText) {
              DrawEnv* device = kx_AllocDevice(kind);
              SetAnnotationText(graph, device, id, "Two lines\nof note");
              kx_FreeDevice(device);
            }
            Rect r{};
            // The message is put together only after idAtCentre has returned, so it prints the r
            // filled there.
            EXPECT_EQ(idAtCentre(graph, id, kind, folder, r), id)
                << "device " << kind << (laidOut ? ", laid out" : "") << (path == item ? ", by item" : "")
                << ", size " << size << (newText ? ", new text" : "") << ": box " << r.left << " " << r.top
                << " " << r.right << " " << r.bottom;
            FreeGraphPtr(graph);
          }
}

}  // namespace
}  // namespace kx
