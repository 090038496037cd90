// Annotations as a host makes, draws, hits, edits and removes them.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <vector>

#include "annotate/nodes.h"
#include "annotate_fixture.h"
#include "draw/cairo/cairo_canvas.h"
#include "graph/anode.h"
#include "kxsdk/errors.h"
#include "kxsdk/io.h"
#include "kxsdk/polygons.h"
#include "kxsdk/selection.h"
#include "kxsdk/svg.h"
#include "kxsdk/vector_device.h"
#include "support/leak_check.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;

// The corners run left, top, right, bottom with y growing upward, so this is a square of 4000
// units a side, centred on the origin.
constexpr Rect kBox{-2000, 2000, 2000, -2000};

// Passing null to NextAnnotation gives the bottom annotation. Each later call steps one up, and
// null past the top ends the walk.
std::vector<uint16_t> idsBottomUp(GraphPtr graph) {
  std::vector<uint16_t> ids;
  for (const anode* node = NextAnnotation(graph, nullptr); node; node = NextAnnotation(graph, node))
    ids.push_back(AnodeHdl2ID(node));
  return ids;
}

// ---- The list ----

TEST(AnnotationList, StacksNewAnnotationsOnTopAndReusesTheLowestFreeId) {
  // Declared before the graph so that it is destroyed after it: the freeing done by the graph
  // handle falls inside the check.
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  EXPECT_EQ(NextAnnotation(graph.get(), nullptr), nullptr);
  EXPECT_EQ(MessageNumToAnode(graph.get(), 1), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, kBox), i + 1);
  EXPECT_THAT(idsBottomUp(graph.get()), ElementsAre(1, 2, 3));
  // Positions count from 1 at the bottom of the stack. They equal the ids here only because
  // nothing has been freed or restacked yet.
  for (int16_t position = 1; position <= 3; ++position) {
    const anode* node = MessageNumToAnode(graph.get(), position);
    EXPECT_EQ(AnodeHdl2ID(node), position);
    EXPECT_EQ(AnodeToMessageNum(node), position);
  }
  EXPECT_EQ(MessageNumToAnode(graph.get(), 4), nullptr);
  EXPECT_EQ(MessageNumToAnode(graph.get(), 0), nullptr);

  FreeAnode(graph.get(), ID2AnodeHdl(graph.get(), 2));
  EXPECT_EQ(ID2AnodeHdl(graph.get(), 2), nullptr);
  EXPECT_EQ(NextFreeAnodeID(graph.get()), 2);
  // Id 2 is the gap between 1 and 3, so it is handed out again, but the ellipse goes on top. The
  // order becomes 1, 3, 2: an id says nothing about stacking.
  EXPECT_EQ(create(graph.get(), KX_OBJ_ANNOTATION_ELLIPSE, kBox), 2);
  EXPECT_THAT(idsBottomUp(graph.get()), ElementsAre(1, 3, 2));

  FreeAllAnodes(graph.get());
  EXPECT_EQ(NextAnnotation(graph.get(), nullptr), nullptr);
  EXPECT_EQ(NextFreeAnodeID(graph.get()), 1);
}

TEST(AnnotationList, RestacksSelectedAnnotations) {
  struct Case {
    uint16_t command;
    uint16_t selected;
    std::vector<uint16_t> order;
  };
  // Each case starts from the order 1, 2, 3. Bringing 2 forward swaps it with 3 and gives 1, 3, 2,
  // while bringing 3 forward or sending 1 backward finds it already at that end and changes
  // nothing.
  const Case cases[] = {
      {KX_ANA_BRING_FORWARD, 2, {1, 3, 2}},  {KX_ANA_BRING_FORWARD, 3, {1, 2, 3}},
      {KX_ANA_SEND_BACKWARD, 2, {2, 1, 3}},  {KX_ANA_SEND_BACKWARD, 1, {1, 2, 3}},
      {KX_ANA_BRING_TO_FRONT, 1, {2, 3, 1}}, {KX_ANA_SEND_TO_BACK, 3, {3, 1, 2}},
  };
  for (const Case& c : cases) {
    const LeakCheck leaks;  // The graph frees its list from the top down: a broken link shows here.
    const GraphHandle graph{AllocGraphPtr()};
    for (int i = 0; i < 3; ++i) create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, kBox);
    SelList* list = Select_AllocList();
    BitmapCanvas canvas(100);
    // The drawing in detect mode has to come first, because GetDetNode looks up what was drawn and
    // the selection is made from the reference it fills in.
    canvas.png(graph.get(), KX_MODE_DETECT);
    DetNodeRef ref{};
    ASSERT_EQ(GetDetNode(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, static_cast<int16_t>(c.selected), KX_ALL,
                         0, &ref),
              1);
    ASSERT_NE(Select_AddItem(graph.get(), list, &ref), nullptr);
    EXPECT_EQ(FunctionAna(graph.get(), list, c.command, nullptr), E00_OK);
    EXPECT_EQ(idsBottomUp(graph.get()), c.order) << c.command << " on " << c.selected;
    // The selection list belongs to the test, not to the graph, so it must be freed before the
    // leak check ends with this pass of the loop.
    Select_FreeList(list);
  }
}

TEST(AnnotationList, CreatesNothingOnceEveryIdIsTaken) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  EXPECT_EQ(create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, kBox), 1);
  // The others as a document brings them, with ids outside the range among them, which take none of it.
  for (int id = KX_ANNOTATION_MAX_ID + 1; id >= 2; --id) {
    Owned<anode> node = makeOwned<anode>();
    // The first pass turns the id just above the range into 0. The passes after it take the
    // highest id down to 2, and with the rectangle's 1 no valid id is left.
    node->id = static_cast<uint16_t>(id == KX_ANNOTATION_MAX_ID + 1 ? 0 : id);
    node->nodeType = KX_NODE_ELLIPSE;
    // The release hands the node over to the graph's list, which frees it from then on.
    InsertAnode(graph.get(), node.release());
  }
  // Zero is the answer for "no id free", which is why it can't serve as the id of a created
  // annotation.
  EXPECT_EQ(NextFreeAnodeID(graph.get()), 0);
  AnodeCreateRec in{};
  in.rect = &kBox;
  in.objectID = KX_OBJ_ANNOTATION_RECTANGLE;
  // Cleared first, so that the code read after the call can only come from that call.
  graph->lastResult = 0;
  EXPECT_EQ(FunctionAna(graph.get(), nullptr, KX_ANA_CREATE, &in), E00_MEM_ERROR);
  EXPECT_EQ(graph->lastResult, EAN_MEM_NEWANODE);
  EXPECT_EQ(in.annotation, nullptr);
  EXPECT_EQ(in.objectID, KX_OBJ_ANNOTATION_RECTANGLE);
  EXPECT_EQ(create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, kBox), 0);
  // The list holds one annotation more than there are valid ids, since the node with id 0 counts
  // too. Positions can therefore run past the highest id.
  EXPECT_EQ(AnodeToMessageNum(MessageNumToAnode(graph.get(), KX_ANNOTATION_MAX_ID + 1)),
            KX_ANNOTATION_MAX_ID + 1);
  // Freeing one id from the middle of the full range leaves a single gap, and the next creation
  // has to find exactly that one.
  FreeAnode(graph.get(), ID2AnodeHdl(graph.get(), 4000));
  EXPECT_EQ(create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, kBox), 4000);
}

TEST(AnnotationList, IdsThatADocumentBringsTwiceAreFoundInTheOrderOfTheList) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  anode* made[3] = {};
  for (int i = 0; i < 3; ++i) {
    Owned<anode> node = makeOwned<anode>();
    // The nodes get ids 5, 5 and 1 in this order, bottom to top, so the two lookups below disagree
    // about which 5 they meet first.
    node->id = i < 2 ? 5 : 1;
    node->nodeType = KX_NODE_ELLIPSE;
    made[i] = InsertAnode(graph.get(), node.release());
  }
  GraphPtr g = graph.get();
  EXPECT_EQ(ID2AnodeHdl(g, 5), made[0]);            // From the tail.
  EXPECT_EQ(annotationWithId(*graph, 5), made[1]);  // From the head.
  EXPECT_EQ(NextFreeAnodeID(g), 2);
  // The stack is now made[1], made[2], made[0] from the bottom, so each lookup finds the other 5
  // from before.
  BringAnodeToFront(g, made[0]);
  EXPECT_EQ(ID2AnodeHdl(g, 5), made[1]);
  EXPECT_EQ(annotationWithId(*graph, 5), made[0]);
  // With a single 5 left, both directions must agree. Any lookup that remembers nodes by id has to
  // move on to the survivor instead of keeping the freed one.
  FreeAnode(g, made[1]);
  EXPECT_EQ(ID2AnodeHdl(g, 5), made[0]);
  EXPECT_EQ(annotationWithId(*graph, 5), made[0]);
  FreeAnode(g, made[2]);
  EXPECT_EQ(ID2AnodeHdl(g, 1), nullptr);
  EXPECT_EQ(NextFreeAnodeID(g), 1);
  FreeAnode(g, made[0]);
  EXPECT_EQ(ID2AnodeHdl(g, 5), nullptr);
  EXPECT_EQ(create(g, KX_OBJ_ANNOTATION_RECTANGLE, kBox), 1);
}

TEST(AnnotationList, CreationRefusesWhatItCannotMake) {
  const GraphHandle graph{AllocGraphPtr()};
  for (const uint16_t object :
       std::initializer_list<uint16_t>{KX_OBJ_ANNOTATION_BOX_TEXT, KX_OBJ_ANNOTATION_BULLET, 5}) {
    graph->lastResult = 0;
    EXPECT_EQ(create(graph.get(), object, kBox), 0) << object;
    EXPECT_EQ(graph->lastResult, EAN_MEM_NEWANODE);
  }
  // A wedge or an arc needs its record.
  EXPECT_EQ(create(graph.get(), KX_OBJ_ANNOTATION_WEDGE, kBox), 0);
  // The refused creations must leave no half-made node behind in the list.
  EXPECT_EQ(NextAnnotation(graph.get(), nullptr), nullptr);
  EXPECT_EQ(FunctionAna(nullptr, nullptr, KX_ANA_CREATE, nullptr), E00_INVALID_NULL_ARG);
  // The record is null here as well, yet the command number decides the answer.
  for (const uint16_t command : {11, 12, 0}) {
    graph->lastResult = 0;
    EXPECT_EQ(FunctionAna(graph.get(), nullptr, command, nullptr), E00_RANGE_ERROR);
    EXPECT_EQ(graph->lastResult, EAN_BADATTR);
  }
}

// ---- Texts ----

TEST(AnnotationText, NewTextsHaveTheTextBoxDefaults) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  const uint16_t text = create(graph.get(), KX_OBJ_ANNOTATION_TEXT, kBox, "abc");
  const uint16_t box = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, kBox, "de");
  uint16_t isText = 0;
  EXPECT_EQ(getAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT, text, KX_ATTR_ANNOTATION_AS_PLAIN_TEXT, isText), 1);
  EXPECT_EQ(isText, 1);
  for (const uint16_t id : {text, box}) {
    // All start at zero, and none of the expected values is zero, so an attribute that is not
    // written shows up as a mismatch.
    int16_t margin = 0, depth = 0, shape = 0, size = 0, gap = 0;
    const uint16_t object = id == text ? KX_OBJ_ANNOTATION_TEXT : KX_OBJ_ANNOTATION_TEXT_BOX;
    getAttr(graph.get(), object, id, KX_ATTR_ANNOTATION_TEXT_MARGIN, margin);
    getAttr(graph.get(), object, id, KX_ATTR_ANNOTATION_FRAME_DEPTH, depth);
    getAttr(graph.get(), object, id, KX_ATTR_ANNOTATION_BULLET_SHAPE, shape);
    getAttr(graph.get(), object, id, KX_ATTR_ANNOTATION_BULLET_SIZE, size);
    getAttr(graph.get(), object, id, KX_ATTR_ANNOTATION_BULLET_GAP, gap);
    EXPECT_EQ(std::vector<int>({margin, depth, shape, size, gap}), std::vector<int>({60, 150, 1, 24, 60}));
  }
  EXPECT_EQ(AnodeHdl2ID(GetAnodeFromTextboxID(graph.get(), 50)), text);

  uint16_t size = 0;
  // A null buffer only asks for the size, which counts the terminator: 3 characters and 1 make 4.
  EXPECT_EQ(GetAnnotationText(graph.get(), text, nullptr, &size), E00_OK);
  EXPECT_EQ(size, 4);
  char buffer[6] = "xxxxx";
  // The size goes both ways. It holds the 4 from the query and must be set to the buffer's
  // capacity before the text is fetched.
  size = sizeof buffer;
  GetAnnotationText(graph.get(), text, buffer, &size);
  // All six bytes are compared, because the rest of the buffer must be filled with zeros and a
  // comparison of C strings would stop at the first one.
  EXPECT_EQ(std::string(buffer, 6), std::string("abc\0\0\0", 6));
  // A text that fills the buffer is not terminated.
  char two[3] = "zz";
  // The buffer has a third byte that the call is not told about. It keeps the zero of its
  // initialiser, which shows that nothing is written past the size.
  size = 2;
  GetAnnotationText(graph.get(), text, two, &size);
  EXPECT_EQ(std::string(two, 3), std::string("ab\0", 3));
  Rect before{}, after{};
  getAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_ANNOTATION_BOUNDS, before);
  EXPECT_EQ(SetAnnotationText(graph.get(), nullptr, box, "one/two/three"), E00_OK);
  getAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_ANNOTATION_BOUNDS, after);
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << "every paragraph is as high as another";
  size = 0;
  GetAnnotationText(graph.get(), box, nullptr, &size);
  // The 13 characters, slashes included, and the terminator.
  EXPECT_EQ(size, 14);
}

TEST(AnnotationText, CallsThatNameNoTextAnswerARangeError) {
  const GraphHandle graph{AllocGraphPtr()};
  const uint16_t rectangle = create(graph.get(), KX_OBJ_ANNOTATION_RECTANGLE, kBox);
  uint16_t size = 7;
  char buffer[4] = "abc";
  // An annotation that is no text, an id that nobody has and the id 0 all get the same answer.
  for (const uint16_t id : {rectangle, uint16_t{99}, uint16_t{0}}) {
    EXPECT_EQ(GetAnnotationText(graph.get(), id, buffer, &size), E00_RANGE_ERROR);
    EXPECT_EQ(SetAnnotationText(graph.get(), nullptr, id, "x"), E00_RANGE_ERROR);
  }
  // Failed calls leave both the size and the buffer as they were.
  EXPECT_EQ(size, 7);
  EXPECT_STREQ(buffer, "abc");
  // Only a text has a text-chart box: in a line the same place holds its arrows.
  createLine(graph.get(), KX_OBJ_ANNOTATION_LINE, {0, 0}, {100, 100});
  EXPECT_EQ(GetAnodeFromTextboxID(graph.get(), 0), nullptr);
  EXPECT_EQ(ChangeQevTextboxID(graph.get(), 0, 5), 0);
  const uint16_t box = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, kBox, "t");
  // The box moves from 50 to 51, so it must be found under the new number and no longer under the
  // old one.
  EXPECT_EQ(ChangeQevTextboxID(graph.get(), 50, 51), 1);
  EXPECT_EQ(AnodeHdl2ID(GetAnodeFromTextboxID(graph.get(), 51)), box);
  EXPECT_EQ(GetAnodeFromTextboxID(graph.get(), 50), nullptr);
}

TEST(AnnotationText, ATextReadAndWrittenBackStaysWhole) {
  const LeakCheck leaks;
  const GraphHandle graph{AllocGraphPtr()};
  const uint16_t box = create(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, kBox, "kept");
  const char* lent = nullptr;
  ASSERT_EQ(getAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_ANNOTATION_TEXT, lent), 1);
  ASSERT_NE(lent, nullptr);
  // The pointer was lent by the annotation itself, so the setter is given the very text it is
  // replacing. Letting go of the old text before taking the new one would read freed memory.
  EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_ANNOTATION_TEXT, lent), 1);
  char buffer[8] = {};
  uint16_t size = sizeof buffer;
  GetAnnotationText(graph.get(), box, buffer, &size);
  EXPECT_STREQ(buffer, "kept");
  // A balloon keeps its text whatever it is given.
  EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_ANNOTATION_AS_BALLOON, uint16_t{1}),
            1);
  const TextBlock other("other");
  // The call answers 1 although the text stays, so the result does not tell a caller whether a
  // balloon took the new text.
  EXPECT_EQ(setAttr(graph.get(), KX_OBJ_ANNOTATION_TEXT_BOX, box, KX_ATTR_ANNOTATION_TEXT, other.block), 1);
  GetAnnotationText(graph.get(), box, buffer, &size);
  EXPECT_STREQ(buffer, "kept");
}

}  // namespace
}  // namespace kx::test
