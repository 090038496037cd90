/*
 * Tests the list of drawn shapes that answers what lies at a point, from its memory layout up to
 * the outlines drawn around a node. Nodes sit in one growing block behind a 16-byte header and are
 * named by byte offset; head gives the newest, and next leads on to an older one. That is why the
 * tests compare exact offsets and free counts. Later tests record through a drawing environment,
 * which needs detect mode, a list slot and the graph set before a node is kept.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

namespace kx {
namespace {

// Whatever is not set here stays zero, so a node has no looks and no shape data unless a test adds
// them. The y axis points up: {0, 10, 10, 0} has its top at 10.
DetNode rectNode(int16_t object, int16_t series, int16_t group, Rect bounds) {
  DetNode node{};
  node.kind = KX_NODE_RECTANGLE;
  node.objectID = static_cast<uint16_t>(object);
  node.seriesID = series;
  node.groupID = group;
  node.bounds = bounds;
  return node;
}

// The caller owns the result until it hands it to a node or to InsertDetNode, which then has to
// release it. The size must fit in 16 bits because the points are narrowed.
PolyHandle square(int32_t size) {
  PolyHandle polygon = AllocPolyHandle(4);
  for (auto [x, y] : {std::pair{0, 0}, {size, 0}, {size, size}, {0, size}}) {
    AddPolyPoint(&polygon, static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
  }
  return polygon;
}

class Detection : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the list is gone when leakCheck looks.
  void TearDown() override { FreeDetListHandle(&list); }

  uint32_t offsetOfNewest() const { return list->header().head; }

  LeakCheck leakCheck;
  DetList* list = AllocDetListHandle();
};

TEST_F(Detection, NewListAndItsFirstNodes) {
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->header().capacity, 4096u);
  // 4096 less the 16 bytes of the header. The first node will start right behind it, so offset 0
  // is free to mean an empty list in head.
  EXPECT_EQ(list->header().free, 4080u);
  EXPECT_EQ(list->header().next, 16u);
  EXPECT_EQ(list->header().head, 0u);
  EXPECT_EQ(list->push(rectNode(8, 0, 0, {0, 10, 10, 0}), {}), 128u);
  EXPECT_EQ(offsetOfNewest(), 16u);
  const std::vector<std::byte> extra(5, std::byte{7});
  // push answers the size taken, not the offset: 128 and 5 bytes are rounded up to 136. The node
  // still remembers the true 5, as extraOf shows below.
  EXPECT_EQ(list->push(rectNode(8, 0, 1, {5, 15, 15, 5}), extra), 136u);
  EXPECT_EQ(offsetOfNewest(), 144u);
  EXPECT_EQ(extraOf(*MakeDetNodePtr(list, 144)).size(), 5u);
}

TEST_F(Detection, GrowthKeepsOffsetsAndTheExactFitGrows) {
  // 31 nodes of 128 bytes leave 112 free; a node of exactly 112 bytes cannot be placed without growing.
  for (int16_t g = 0; g < 31; ++g) list->push(rectNode(8, 0, g, {0, 10, 10, 0}), {});
  ASSERT_EQ(list->header().free, 112u);
  const uint32_t firstOffset = 16;
  const std::vector<std::byte> none;
  // 128 bytes do not fit into 112, so the block grows by 2048, which leaves 112 + 2048 - 128 =
  // 2032 free.
  list->push(rectNode(8, 1, 0, {0, 10, 10, 0}), none);
  EXPECT_EQ(list->header().capacity, 4096u + 2048u);
  EXPECT_EQ(list->header().free, 112u + 2048u - 128u);
  // The node is looked up again by offset, because an offset holds across growth while a pointer
  // into the block need not.
  DetNode* first = MakeDetNodePtr(list, firstOffset);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->groupID, 0);
  EXPECT_EQ(MakeDetNodeOffset(list, first), firstOffset);
  EXPECT_EQ(MakeDetNodePtr(list, firstOffset + 8), nullptr);  // Not the start of a node.
}

// A node never straddles a 64 KB boundary: the list skips to the boundary, or needs no gap on one.
TEST(DetectionGrowth, NodesDoNotCrossA64KBoundary) {
  struct Case {
    uint32_t capacity;  // Filled with 128-byte nodes until it has this capacity and at most `free` left.
    uint32_t free;
    // Comes on top of the 128 bytes of a bare node, so 1928 makes a node of 2056 bytes.
    uint16_t extra;  // Of the node that must grow the list.
    // The new node starts at 65536, so the free space is the capacity beyond it less the node:
    // 4096 - 2056 = 2040 in the first row, 2048 - 128 = 1920 in the second. Bytes that were
    // skipped do not count as free.
    uint32_t grownCapacity, grownFree;
  };
  const Case cases[] = {
      {65536 - 2048, 2056, 2056 - 128, 65536 + 4096, 4096 - 2056},  // Skips 2048 bytes.
      {65536, 128, 0, 65536 + 2048, 2048 - 128},                    // Already on the boundary.
  };
  for (const Case& c : cases) {
    LeakCheck leakCheck;
    DetList* list = AllocDetListHandle();
    int16_t group = 0;
    // Reaching the capacity is not enough. A list that has just grown can have about 2000 bytes
    // free, so the second row must go on filling until 128 or fewer are left.
    while (list->header().capacity != c.capacity || list->header().free > c.free) {
      // Ends the test if growth steps over the wanted capacity, as the loop would then never
      // finish.
      ASSERT_LE(list->header().capacity, c.capacity);
      list->push(rectNode(8, 0, group++, {0, 10, 10, 0}), {});
    }
    const std::vector<std::byte> extra(c.extra, std::byte{1});
    list->push(rectNode(9, 0, 0, {0, 10, 10, 0}), extra);
    EXPECT_EQ(list->header().head, 65536u) << c.capacity;
    EXPECT_EQ(list->header().capacity, c.grownCapacity) << c.capacity;
    EXPECT_EQ(list->header().free, c.grownFree) << c.capacity;
    EXPECT_EQ(MakeDetNodePtr(list, 16)->groupID, 0);
    const DetNode* previous = MakeDetNodePtr(list, MakeDetNodePtr(list, 65536)->next);
    ASSERT_NE(previous, nullptr);
    // group was raised after the last filler node, hence the - 1.
    EXPECT_EQ(previous->groupID, group - 1);  // The chain runs on across the skipped bytes.
    FreeDetListHandle(&list);
  }
}

TEST_F(Detection, MatchAndScanGoNewestFirst) {
  list->push(rectNode(8, 0, 0, {0, 100, 100, 0}), {});
  list->push(rectNode(9, 1, 1, {50, 150, 150, 50}), {});
  // Inside both rectangles, 0 to 100 and 50 to 150, so only the order of the list decides which
  // node is answered.
  const Point inBoth{75, 75};
  EXPECT_EQ(ScanDetList(nullptr, list, &inBoth)->objectID, 9);
  DetNode* newest = MatchDetNode(list, static_cast<uint16_t>(KX_ALL), KX_ALL, KX_ALL, 0);
  EXPECT_EQ(newest->objectID, 9);
  // MatchNextDetNode begins with the node at the given offset and can answer that same node again.
  // ScanNextDetList begins after the node it is given. A loop over matches must therefore step on
  // by itself.
  EXPECT_EQ(MatchNextDetNode(list, MakeDetNodeOffset(list, newest), 9, 1, 1, 0), newest);
  EXPECT_EQ(ScanNextDetList(nullptr, list, &inBoth, newest)->objectID, 8);
  EXPECT_EQ(MatchDetNode(list, 8, 0, 0, 0)->objectID, 8);
  EXPECT_EQ(MatchDetNode(list, 8, 1, 0, 0), nullptr);
}

TEST_F(Detection, StaleReferencesYieldNoNode) {
  list->push(rectNode(8, 0, 0, {0, 10, 10, 0}), {});
  const DetNodeRef ref = list->refTo(*MakeDetNodePtr(list, 16), KX_LAYER_GRAPH);
  EXPECT_NE(LockDetNodeRef(&ref), nullptr);
  // Offset 20 lies within the node at 16, and offset 0 is the header. No node starts at either, so
  // both must be refused though the list is alive.
  DetNodeRef inside = ref;
  inside.offset += 4;
  DetNodeRef empty = ref;
  empty.offset = 0;
  for (const DetNodeRef* bad : {&inside, &empty}) EXPECT_EQ(LockDetNodeRef(bad), nullptr);
  EXPECT_EQ(UnlockDetNodeRef(&empty), EDR_INVALID_DETNODEREF);
  EXPECT_EQ(XorDetNodeRef(nullptr, &inside), EDR_INVALID_DETNODEREF);

  FreeDetListHandle(&list);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(LockDetNodeRef(&ref), nullptr);
  EXPECT_EQ(XorDetNodeRef(nullptr, &ref), EDR_INVALID_DETNODEREF);
  FreeDetNode(&ref);  // Changes nothing, reads nothing.
  // A new list at the same address is still another list.
  list = AllocDetListHandle();
  // This node equals the old one and also lands at offset 16, so the offset and contents cannot
  // expose the old reference; the list itself has to be told apart.
  list->push(rectNode(8, 0, 0, {0, 10, 10, 0}), {});
  EXPECT_EQ(LockDetNodeRef(&ref), nullptr);
}

TEST_F(Detection, AnUnlinkedNodeReleasesItsPointsAtOnce) {
  DetNode polygon = rectNode(8, 0, 0, {});
  polygon.kind = KX_NODE_POLYGON;
  polygon.shape.polygon = square(100);
  list->push(polygon, {});
  list->push(rectNode(8, 0, 1, {0, 10, 10, 0}), {});
  // Counted after both pushes, so the drop by one is the polygon's points alone. The list's own
  // block stays, as its other node is still in use.
  const uint32_t before = liveBlockCount();
  const DetNodeRef ref = list->refTo(*MakeDetNodePtr(list, 16), KX_LAYER_GRAPH);
  FreeDetNode(&ref);
  EXPECT_EQ(liveBlockCount(), before - 1);
  EXPECT_EQ(LockDetNodeRef(&ref), nullptr);
  EXPECT_EQ(MatchDetNode(list, 8, 0, 0, 0), nullptr);
  // The newer node linked to the removed one and has to remain reachable.
  EXPECT_NE(MatchDetNode(list, 8, 0, 1, 0), nullptr);
}

TEST(DetectionInsert, DeclinedNodesAndOversizedExtras) {
  LeakCheck leakCheck;
  DrawEnv* env = DevGen_AllocDevice(DevGen_GetEmptyProcs());
  ASSERT_NE(env, nullptr);
  // One byte over the limit, so the size is the only reason for the refusal.
  static const std::byte kExtra[KX_MAX_NODE_EXTRA_SIZE + 1] = {};
  const Rect bounds{0, 10, 10, 0};
  EXPECT_EQ(InsertDetNode(env, KX_NODE_RECTANGLE, 8, 0, 0, KX_MAX_NODE_EXTRA_SIZE + 1, kExtra, nullptr,
                          nullptr, nullptr, &bounds),
            E00_RANGE_ERROR);
  // Declined: the handed-over points are released, so the leak check holds.
  EXPECT_EQ(InsertDetNode(env, KX_NODE_POLYGON, KX_OBJ_NONE, 0, 0, 0, nullptr, nullptr, nullptr, nullptr,
                          square(10)),
            0);
  // Detecting, but with no list to record into.
  DESetDrawMode(env, KX_MODE_DETECT);
  EXPECT_EQ(InsertDetNode(env, KX_NODE_POLYGON, 8, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, square(10)),
            0);
  // Outside detect mode nothing is recorded either. A declined node gives 0 just as a recorded one
  // does, so the result does not tell a caller which of the two happened.
  DESetDrawMode(env, KX_MODE_DRAW);
  EXPECT_EQ(InsertDetNode(env, KX_NODE_POLYGON, 8, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, square(10)),
            0);
  DevGen_FreeDevice(env);
}

// A recorded node keeps the graph's own look, and the first node makes the layer's list.
TEST(DetectionInsert, RecordsIntoTheCurrentLayerOfItsGraph) {
  LeakCheck leakCheck;
  DrawEnv* env = DevGen_AllocDevice(DevGen_GetEmptyProcs());
  ASSERT_NE(env, nullptr);
  GraphHandle graph{AllocGraphPtr()};
  // A reference, because the environment is given the address of the graph's slot. The slot may
  // start out null; the first insert puts the new list there, and a copy of the pointer would not
  // see it.
  DetList*& slot = graph->editing.detLists[KX_LAYER_GRAPH];
  DESetDrawMode(env, KX_MODE_DETECT);
  ASSERT_EQ(DESetDetList(env, &slot), 0);
  DESetGraphData(env, graph.get());
  FontInst* title = &graph->look.fonts.titleFont;
  // Equal to the title font in content, so only the address can tell the two apart.
  const FontInst copy = *title;
  const Rect bounds{0, 10, 10, 0};
  EXPECT_EQ(
      InsertDetNode(env, KX_NODE_TEXT, KX_OBJ_TITLE, 0, 0, 0, nullptr, nullptr, nullptr, title, &bounds), 0);
  EXPECT_EQ(
      InsertDetNode(env, KX_NODE_TEXT, KX_OBJ_TITLE, 0, 1, 0, nullptr, nullptr, nullptr, &copy, &bounds), 0);
  ASSERT_NE(slot, nullptr);
  const DetNode* withOwn = MatchDetNode(slot, KX_OBJ_TITLE, 0, 0, 0);
  const DetNode* withCopy = MatchDetNode(slot, KX_OBJ_TITLE, 0, 1, 0);
  ASSERT_TRUE(withOwn && withCopy);
  EXPECT_EQ(withOwn->font, title);
  EXPECT_EQ(withCopy->font, nullptr);  // A temporary copy is not recorded.
  EXPECT_EQ(withOwn->bounds.top, 10);
  // The list stays with the graph, whose handle frees it at the end of the test. leakCheck was
  // declared earlier and so looks after that.
  DESetDetList(env, nullptr);
  DevGen_FreeDevice(env);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST(DetectionOutline, WhiteThenDashedBlackAndUnrecorded) {
  test::RecordingDevice device;
  DetNode node = rectNode(8, 0, 0, {-100, 100, 100, -100});
  EXPECT_EQ(XorDetNode(device.env(), nullptr), EDR_INVALID_DETNODEPTR);
  EXPECT_EQ(XorDetNode(device.env(), &node), 0);
  // The outline is drawn twice over the same rectangle: solid white first, then dashed black, so
  // that white shows between the dashes.
  const auto calls = device.callsTo("drawRect");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].line.color.red, kFullChannel);
  EXPECT_EQ(calls[0].line.dashStyle, 0);
  EXPECT_EQ(calls[1].line.color.red, 0);
  EXPECT_EQ(calls[1].line.dashStyle, 1);
  for (const auto& call : calls) {
    // With no object the outline is not itself taken for something to detect, and without an area
    // it does not cover what it surrounds.
    EXPECT_EQ(call.object, KX_OBJ_NONE);
    EXPECT_FALSE(call.hasArea);
  }
}

// A slice and a crust are outlined from their rim points, found about the ellipse's own centre.
TEST(DetectionOutline, SliceAndCrustEdgesLieOnTheirRim) {
  test::RecordingDevice device;
  const Rect box{1000, 3000, 3000, 1000};  // Centred on (2000, 2000), radius 1000.
  const Point right{3000, 2000}, top{2000, 3000}, left{1000, 2000};
  DetNode slice{};
  slice.kind = KX_NODE_WEDGE;
  slice.bounds = box;
  ASSERT_EQ(CalcSliceInfo(&slice.shape.slice, &box, &right, &top, KX_SLICE_NO_HOLE), 0);
  EXPECT_EQ(XorDetNode(device.env(), &slice), 0);
  DetNode crust{};
  crust.kind = KX_NODE_WEDGE_CRUST;
  crust.bounds = box;
  ASSERT_EQ(CalcCrustInfo(&crust.shape.crust, KX_RIM_OUTER, &box, &left, &right, KX_SLICE_NO_HOLE, 200), 0);
  EXPECT_EQ(XorDetNode(device.env(), &crust), 0);

  // The front-end hands the slots virtual units.
  const auto near = [](Point a, Point b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
  const auto slices = device.callsTo("drawSlice");
  ASSERT_EQ(slices.size(), 2u);
  for (const auto& call : slices) {
    // The rim ends arrive in the order in which CalcSliceInfo was given them. One unit of
    // difference is allowed for rounding between the two kinds of units.
    EXPECT_PRED2(near, call.points[2], right);
    EXPECT_PRED2(near, call.points[3], top);
  }
  const auto crusts = device.callsTo("drawSliceCrust");
  ASSERT_EQ(crusts.size(), 2u);
  const Point centre{2000, 2000};
  const double radius = 1000;
  for (const auto& call : crusts) {
    for (const Point& p : {call.points[2], call.points[3]}) {
      const double dx = p.x - centre.x, dy = p.y - centre.y;
      // Checks the distance only, not which end is which. The end at (3000, 2000) gives dx 1000
      // and dy 0, so 1000; points taken about another centre would miss the radius by far more
      // than 2.
      EXPECT_NEAR(std::hypot(dx, dy), radius, 2) << p;
    }
  }
}

}  // namespace
}  // namespace kx
