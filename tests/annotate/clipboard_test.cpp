// Copying annotations through a buffer into the same or another graph, and duplicating them.
#include <cstring>

#include "tool_fixture.h"

namespace kx::test {
namespace {

// Annotations are packed into a buffer, looked at byte by byte, and unpacked into a graph, where
// the newest copy is read from the head of the annotation list. A buffer is an 8-byte header that
// starts with the record count, then 544-byte records, then the points and texts of those records
// in the same order. The tests work on the fixture's graph, selection list and recording device,
// and each one frees the buffers it packs. Later tests damage single fields of a good buffer and
// expect unpacking to refuse it or cut it to what it holds.
constexpr size_t kHeader = 8, kRecord = 544;

// A 640 by 480 picture: 20 pixels are 1026 virtual units across and 1368 down.
class Clipboard : public ToolFixture {
 protected:
  // The corners are inclusive. The paste offset expected further down depends on this size, so the
  // two change together.
  Clipboard() : ToolFixture({0, 0, 639, 479}) {}

  // The ids go through a list of their own, which leaves the fixture's selection as it was.
  // Records come out in the order of the ids. The caller owns the buffer and frees it.
  void* packIds(std::initializer_list<uint16_t> ids) {
    SelList* chosen = Select_AllocList();
    for (uint16_t id : ids) SelectAnode_AddItem(graph, chosen, id);
    void* buffer = PackSelectedAnodes(graph, chosen, 0);
    Select_FreeList(chosen);
    return buffer;
  }
  // Record 1 starts at 8 + 544 = 552 and record 2 at 1096. The index is not checked against the
  // count in the header.
  static std::byte* recordOf(void* buffer, int i) {
    return static_cast<std::byte*>(buffer) + kHeader + kRecord * i;
  }
  // Copying the bytes out avoids reading a T through a pointer into raw storage. T must be
  // trivially copyable.
  template <class T>
  static T at(const std::byte* bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
  }
  std::vector<std::string> textsDrawn(GraphPtr on) {
    // Calls left from an earlier drawing would otherwise be reported as texts of this one.
    device.calls.clear();
    DrawAnodeList(env(), on);
    std::vector<std::string> texts;
    for (const RecordedCall& call : device.calls)
      if (!call.text.empty()) texts.push_back(call.text);
    return texts;
  }
};

TEST_F(Clipboard, OneRectangle) {
  const uint16_t id = rectangle({1000, 3000, 3000, 1000});
  void* buffer = packIds({id});
  ASSERT_NE(buffer, nullptr);
  // One record without a blob takes 8 + 544 = 552 bytes, and the block may be at most 15 bytes
  // longer.
  EXPECT_GE(SizeOfPtr(buffer), kHeader + kRecord);
  EXPECT_LT(SizeOfPtr(buffer), kHeader + kRecord + 16);
  const auto* bytes = static_cast<const std::byte*>(buffer);
  EXPECT_EQ(at<int16_t>(bytes, 0), 1);
  const std::byte* record = recordOf(buffer, 0);
  EXPECT_EQ(at<int16_t>(record, 0), KX_NODE_RECTANGLE);
  EXPECT_EQ(at<Rect>(record, 28), (Rect{1000, 3000, 3000, 1000}));
  EXPECT_EQ(at<uint16_t>(record, 74), id);
  // The 8-byte fields are compared with zero alone: they tell whether a look is present, while its
  // values are read from the record itself, the fill at 152 and the line at 224.
  EXPECT_NE(at<uint64_t>(record, 48), 0u);  // It has a fill,
  EXPECT_EQ(at<uint64_t>(record, 64), 0u);  // but no font.
  EXPECT_EQ(at<AreaInst>(record, 152).color.red, annotation(id).pArea->color.red);
  EXPECT_EQ(at<LineInst>(record, 224).width, annotation(id).pLine->width);
  // The blob's kind at 534 is 0 for none, 1 for points and 2 for a text; its size follows at 536.
  EXPECT_EQ(at<int16_t>(record, 534), 0);
  EXPECT_EQ(at<uint32_t>(record, 536), 0u);
  _xFreePtr(buffer, nullptr, 0);
}

// The part of each kind lies where another process that reads the buffer looks for it.
TEST_F(Clipboard, EachKindsPartAtItsOffsets) {
  const uint16_t pointed = arrow({-8000, 0}, {8000, 0});
  const uint16_t headed = line({100, 200}, {300, 400});
  const uint16_t box = textBox({0, 1000, 1000, 0}, "note");
  void* buffer = packIds({pointed, headed, box});
  ASSERT_NE(buffer, nullptr);
  const std::byte* a = recordOf(buffer, 0);
  EXPECT_EQ(at<Point>(a, 96), (Point{-8000, 0}));
  EXPECT_EQ(at<Point>(a, 104), (Point{8000, 0}));
  // The head length is a double that fills 112 to 119, so the five words after it start at 120.
  EXPECT_EQ(at<double>(a, 112), 500.0);
  const int16_t arrowWords[] = {500, 0, 100, 0, 100};  // Head half width to shaft half width at the tail.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(at<int16_t>(a, 120 + 2 * i), arrowWords[i]) << "offset " << 120 + 2 * i;
  const std::byte* l = recordOf(buffer, 1);
  // A line keeps its end point at the same offset as an arrow, but from 112 on the two layouts
  // differ.
  EXPECT_EQ(at<Point>(l, 104), (Point{300, 400}));
  EXPECT_EQ(at<int16_t>(l, 118), 30);  // The size of its heads.
  const std::byte* t = recordOf(buffer, 2);
  EXPECT_NE(at<uint64_t>(t, 96), 0u);   // It has a text,
  EXPECT_NE(at<uint64_t>(t, 120), 0u);  // and a second look pair.
  EXPECT_NE(at<uint64_t>(t, 128), 0u);
  // These are single words at chosen offsets, not a full list of the text part: 106 and 108, for
  // example, are not compared.
  const struct {
    size_t offset;
    int16_t value;
  } textWords[] = {{104, 60}, {110, 60}, {112, 65}, {114, 65}, {116, 50},
                   {136, 0},  {138, 24}, {140, 60}, {142, 1},  {144, 150}};
  for (const auto& word : textWords)
    EXPECT_EQ(at<int16_t>(t, word.offset), word.value) << "offset " << word.offset;
  EXPECT_EQ(at<int16_t>(t, 534), 2);
  _xFreePtr(buffer, nullptr, 0);
}

// A buffer may bring any bounds width with a line at the ends of the range; its bounds stop there.
TEST_F(Clipboard, ALineAtTheEndsOfTheRange) {
  const uint16_t id = line({INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN});
  void* buffer = packIds({id});
  ASSERT_NE(buffer, nullptr);
  const int16_t width = INT16_MAX;
  // For a line, offset 112 holds the bounds width as a 16-bit word. Widening these bounds by 32767
  // would leave the 32-bit range on every side.
  std::memcpy(recordOf(buffer, 0) + 112, &width, sizeof width);
  ASSERT_EQ(UnpackAndSelectAnodes(env(), graph, list, buffer, KX_PASTE_IN_PLACE), 1);
  _xFreePtr(buffer, nullptr, 0);
  EXPECT_EQ(graph->anodeMaster.head->rect, (Rect{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN}));
}

// Centring takes the middle of bounds at the end of the range exactly, and offsets by its low 16 bits.
TEST_F(Clipboard, CentringBoundsAtTheEndOfTheRange) {
  // Left plus right is 4294967194, too large for 32 bits, so the middle, 2147483597, has to be
  // found in 64.
  const Rect far{INT32_MAX - 100, 10, INT32_MAX, 0};
  void* buffer = packIds({rectangle(far)});
  ASSERT_EQ(UnpackAndSelectAnodes(env(), graph, list, buffer, KX_PASTE_CENTERED), 1);
  _xFreePtr(buffer, nullptr, 0);
  Rect page{0, 0, 639, 479};
  dvRect(env(), &page);
  const int64_t dx = (int64_t{page.left} + page.right) / 2 - (int64_t{far.left} + far.right) / 2;
  const int64_t dy = (int64_t{page.top} + page.bottom) / 2 - (int64_t{far.top} + far.bottom) / 2;
  Rect expected = far;
  // With a picture middle of 0, dx would be -2147483597, whose low 16 bits are 51. The expected
  // rectangle therefore moves by 51, not by the whole distance.
  xOffsetRect(&expected, static_cast<int16_t>(dx), static_cast<int16_t>(dy));
  vCheckRect(env(), &expected);
  EXPECT_EQ(graph->anodeMaster.head->rect, expected);
}

TEST_F(Clipboard, APolygonCarriesItsPoints) {
  PolyHandle points = AllocPolyHandle(5);
  const Point corners[] = {{0, 0}, {1000, 0}, {1000, 1000}, {500, 1500}, {0, 1000}};
  // The loop variable is a reference, so its address equals the array's for the first corner
  // alone, which gets 1 as last argument. With a copy the comparison would fail for that corner
  // too.
  for (const Point& p : corners) AddPolyPoint(&points, p.x, p.y, &p == corners);
  ClosePolyHandle(&points);
  const uint16_t id =
      CreateAnode(graph, KX_OBJ_ANNOTATION_POLYGON, nullptr, nullptr, points, nullptr, {}, {});
  // The annotation's points are still read further down, so it must hold a copy rather than this
  // handle.
  FreePolyHandle(points);
  void* buffer = packIds({id});
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(at<int16_t>(recordOf(buffer, 0), 534), 1);

  ASSERT_EQ(UnpackAndSelectAnodes(env(), graph, nullptr, buffer, KX_PASTE_IN_PLACE), 1);
  _xFreePtr(buffer, nullptr, 0);
  anode& copy = *graph->anodeMaster.head;
  // A differing id shows that the head is the pasted copy and not the source.
  ASSERT_NE(copy.id, id);
  const auto* block = static_cast<const PolyBlock*>(copy.polygon.hPoly.get());
  ASSERT_NE(block, nullptr);
  // Two annotations sharing one block would both own it, so the addresses must differ while the
  // points agree.
  EXPECT_NE(copy.polygon.hPoly.get(), annotation(id).polygon.hPoly.get());
  ASSERT_EQ(GetPolyPtrPointCount(block), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(block->points[i], corners[i]);
  EXPECT_EQ(copy.rect, annotation(id).rect);
}

TEST_F(Clipboard, ATextBoxOutlivesItsSourceGraph) {
  GraphHandle source{AllocGraphPtr()};
  char* text = AllocCloneStr("pasted text");
  const Rect box{-4000, 4000, 4000, 0};
  const uint16_t id =
      CreateAnode(source.get(), KX_OBJ_ANNOTATION_TEXT_BOX, &box, text, nullptr, nullptr, {}, {});
  FreeCloneStr(text);
  SelList* chosen = Select_AllocList();
  SelectAnode_AddItem(source.get(), chosen, id);
  void* buffer = PackSelectedAnodes(source.get(), chosen, 0);
  Select_FreeList(chosen);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(at<int16_t>(recordOf(buffer, 0), 534), 2);
  // From here on the buffer has to stand by itself: whatever it still took from the source graph
  // is gone.
  source.reset();

  // Two rectangles take ids 1 and 2, so the pasted box must get 3 whatever id it had in its
  // source.
  rectangle({0, 100, 100, 0});
  rectangle({0, 100, 100, 0});
  ASSERT_EQ(UnpackAndSelectAnodes(env(), graph, list, buffer, KX_PASTE_IN_PLACE), 1);
  _xFreePtr(buffer, nullptr, 0);
  EXPECT_EQ(graph->anodeMaster.head->id, 3);
  ASSERT_NE(first(), nullptr);
  EXPECT_EQ(first()->bounds, box);
  EXPECT_EQ(annotation(3).rect, box);
  EXPECT_THAT(textsDrawn(graph), testing::Contains(std::string("pasted text")));
  // Its looks are its own, with the graph's face names.
  EXPECT_NE(annotation(3).pFont->faceName, graph->anodeMaster.defaultFont.faceName);
  // The line above compares addresses and this one the characters: same name, separate string.
  EXPECT_STREQ(annotation(3).pFont->faceName, graph->anodeMaster.defaultFont.faceName);
  EXPECT_NE(annotation(3).text.pArea2.get(), nullptr);
}

TEST_F(Clipboard, IdsInRecordOrderAndTheLastOnTop) {
  const uint16_t a = rectangle({0, 100, 100, 0});
  const uint16_t b = arrow({0, 0}, {1000, 0});
  // The ids are packed against their order of creation, which tells record order from id order:
  // the arrow becomes 3, and the rectangle 4 at the head.
  void* buffer = packIds({b, a});
  ASSERT_NE(buffer, nullptr);
  // Without a list the copies are linked but neither selected nor moved.
  ASSERT_EQ(UnpackAndSelectAnodes(env(), graph, nullptr, buffer, KX_PASTE_OFFSET), 1);
  _xFreePtr(buffer, nullptr, 0);
  EXPECT_EQ(annotation(3).nodeType, KX_NODE_ARROW);
  EXPECT_EQ(annotation(4).nodeType, KX_NODE_RECTANGLE);
  EXPECT_EQ(graph->anodeMaster.head->id, 4);
  EXPECT_EQ(annotation(3).ptEnd, (Point{1000, 0}));
  EXPECT_EQ(annotation(4).rect, annotation(a).rect);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 0);
}

// A left-pointing horizontal arrow stays one: its end points move, each by the offset.
TEST_F(Clipboard, PlacementsMoveBothEndPoints) {
  const Point tail{8000, 2000}, tip{-8000, 2000};
  const uint16_t id = arrow(tail, tip);
  // Virtual y grows upwards, so the negative y moves the copy down by 20 pixels.
  const Point offset{1026, -1368};
  const auto moved = [](Point p, Point by) { return Point{p.x + by.x, p.y + by.y}; };

  SelectAnode_AddItem(graph, list, id);
  ASSERT_EQ(Duplicate(env(), graph, list), 1);
  ASSERT_EQ(annotationCount(), 2);
  const anode& duplicate = *graph->anodeMaster.head;
  EXPECT_EQ(duplicate.ptStart, moved(tail, offset));
  EXPECT_EQ(duplicate.ptEnd, moved(tip, offset));
  Rect expected = annotation(id).rect;
  xOffsetRect(&expected, 1026, -1368);
  EXPECT_EQ(duplicate.rect, expected);
  // The copy takes the place of its source in the selection instead of joining it.
  ASSERT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 1);
  EXPECT_EQ(first()->owner.annotation, &duplicate);

  // The value 7 names no placement here and is expected to act like pasting in place. Every round
  // packs the first arrow, so offsets do not add up.
  for (int16_t placement : {int16_t{KX_PASTE_OFFSET}, int16_t{KX_PASTE_IN_PLACE}, int16_t{7}}) {
    void* buffer = packIds({id});
    ASSERT_EQ(UnpackAndSelectAnodes(env(), graph, list, buffer, placement), 1);
    _xFreePtr(buffer, nullptr, 0);
    const anode& pasted = *graph->anodeMaster.head;
    const Point by = placement == KX_PASTE_OFFSET ? offset : Point{};
    EXPECT_EQ(pasted.ptStart, moved(tail, by)) << placement;
    EXPECT_EQ(pasted.ptEnd, moved(tip, by)) << placement;
  }

  // Centred: the middle of the selection goes to the middle of the picture.
  void* buffer = packIds({id});
  ASSERT_EQ(UnpackAndSelectAnodes(env(), graph, list, buffer, KX_PASTE_CENTERED), 1);
  _xFreePtr(buffer, nullptr, 0);
  Rect page{0, 0, 639, 479};
  // The page is given in pixels and turned into virtual units in place, the units of the
  // annotation's bounds.
  dvRect(env(), &page);
  const anode& centred = *graph->anodeMaster.head;
  EXPECT_EQ(centred.ptStart.y, centred.ptEnd.y);
  // Halving whole numbers may lose a unit on either side, hence the tolerance of 1.
  EXPECT_NEAR((centred.rect.top + centred.rect.bottom) / 2, (page.top + page.bottom) / 2, 1);
  EXPECT_NEAR((centred.rect.left + centred.rect.right) / 2, (page.left + page.right) / 2, 1);
}

TEST_F(Clipboard, OnlyAnnotationsArePacked) {
  rectangle({0, 100, 100, 0});
  element(KX_OBJ_BAR, 0, 0, {0, 100, 100, 0});
  const DetNodeRef bar = refOf(KX_OBJ_BAR, 0, 0);
  SelectAnode_AddItem(graph, list, 1);
  Select_AddItem(graph, list, &bar);
  // The bar makes packing refuse the whole selection, the rectangle included, and Duplicate then
  // adds nothing.
  EXPECT_EQ(PackSelectedAnodes(graph, list, 0), nullptr);
  EXPECT_EQ(Duplicate(env(), graph, list), 0);
  EXPECT_EQ(annotationCount(), 1);
  SelList* empty = Select_AllocList();
  EXPECT_EQ(PackSelectedAnodes(graph, empty, 0), nullptr);
  Select_FreeList(empty);
  EXPECT_EQ(UnpackAndSelectAnodes(env(), graph, list, nullptr, 0), 0);
}

TEST_F(Clipboard, DamagedBuffersRebuildNothing) {
  PolyHandle points = AllocPolyHandle(5);
  for (int i = 0; i < 3; ++i) AddPolyPoint(&points, i * 100, i * 50, i == 0);
  ClosePolyHandle(&points);
  const uint16_t polygon =
      CreateAnode(graph, KX_OBJ_ANNOTATION_POLYGON, nullptr, nullptr, points, nullptr, {}, {});
  FreePolyHandle(points);
  const uint16_t text = textBox({0, 1000, 1000, 0}, "abc");
  struct Case {
    const char* name;
    // The damages are lambdas without captures, which convert to a plain function pointer.
    void (*damage)(std::byte* buffer);
  };
  const Case cases[] = {
      {"a count of 0", [](std::byte* b) { std::memset(b, 0, 2); }},
      {"a negative count",
       [](std::byte* b) {
         const int16_t c = -2;
         std::memcpy(b, &c, 2);
       }},
      {"more records than the buffer holds",
       [](std::byte* b) {
         // Forty records would need 8 + 40 * 544 = 21768 bytes, far more than two records and
         // their small blobs take.
         const int16_t c = 40;
         std::memcpy(b, &c, 2);
       }},
      {"a kind beyond 23",
       [](std::byte* b) {
         const int16_t k = 24;
         std::memcpy(b + kHeader + kRecord, &k, 2);
       }},
      {"a text blob on a polygon",
       [](std::byte* b) {
         // The first record is the polygon, whose blob kind must be 1.
         const int16_t k = 2;
         std::memcpy(b + kHeader + 534, &k, 2);
       }},
      {"a blob kind of 5",
       [](std::byte* b) {
         const int16_t k = 5;
         std::memcpy(b + kHeader + kRecord + 534, &k, 2);
       }},
      {"a blob larger than the buffer",
       [](std::byte* b) {
         const uint32_t s = 1u << 30;
         std::memcpy(b + kHeader + kRecord + 536, &s, 4);
       }},
  };
  for (const Case& c : cases) {
    void* buffer = packIds({polygon, text});
    ASSERT_NE(buffer, nullptr);
    c.damage(static_cast<std::byte*>(buffer));
    EXPECT_EQ(UnpackAndSelectAnodes(env(), graph, list, buffer, 0), 0) << c.name;
    // Several faults sit in the second record, so the count also shows that a sound first record
    // is not left behind as a half-finished paste.
    EXPECT_EQ(annotationCount(), 2) << c.name;
    _xFreePtr(buffer, nullptr, 0);
  }

  // An overstated point count is cut to the blob, and a text without its end is ended.
  void* buffer = packIds({polygon, text});
  auto* bytes = static_cast<std::byte*>(buffer);
  const uint32_t polygonBlob = at<uint32_t>(recordOf(buffer, 0), 536);
  const uint32_t textBlob = at<uint32_t>(recordOf(buffer, 1), 536);
  // The blobs start at 8 + 2 * 544 = 1096, the polygon's points first and the text right behind
  // them.
  std::byte* blobs = bytes + kHeader + 2 * kRecord;
  const uint32_t huge = 1u << 20;
  std::memcpy(blobs, &huge, 4);
  // This overwrites the terminating zero as well, so the rebuilt string needs one more byte than
  // the blob has.
  std::memset(blobs + polygonBlob, 'x', textBlob);
  ASSERT_EQ(UnpackAndSelectAnodes(env(), graph, list, buffer, 0), 1);
  _xFreePtr(buffer, nullptr, 0);
  const anode& pastedPolygon = annotation(3);
  const auto* block = static_cast<const PolyBlock*>(pastedPolygon.polygon.hPoly.get());
  ASSERT_NE(block, nullptr);
  EXPECT_LE(block->usedSize, SizeOfPtr(block));
  // The third point, 2 * 100 by 2 * 50, must survive the cut: just the excess is dropped.
  EXPECT_EQ(block->points[2], (Point{200, 100}));
  EXPECT_EQ(std::string(annotation(4).text.hText.get()), std::string(textBlob, 'x'));
  textsDrawn(graph);  // Draws without reading past either block.
}

}  // namespace
}  // namespace kx::test
