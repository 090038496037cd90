// Records of the annotation list: each names its annotation by its position from the head, and the first
// record of a position beyond the list appends one annotation at the tail. A record for a part that the
// annotation's kind does not use is read and dropped.
#include <algorithm>
#include <cstring>

#include "annotate/nodes.h"
#include "document/record_hooks.h"

namespace kx::doc {

namespace {

// A document with a save filter carries only some settings of annotations that the target already has.
bool partial(const Context* context) { return context && context->saveFilter != 0; }

// Frees and clears what the part of the annotation's kind owns, before the kind changes.
void clearView(anode& node) {
  // Goes by the kind that the node still has. Called after nodeType is overwritten, it would clear
  // the new kind's part and leave the old one's data behind.
  switch (anodeKind(node.nodeType).view) {
    case AnodeView::points:
      node.ptStart = node.ptEnd = {};
      node.arrow = {};
      node.line = {};
      break;
    case AnodeView::text: node.text = {}; break;
    case AnodeView::polygon: node.polygon = {}; break;
    case AnodeView::wedge: node.wedge = {}; break;
    case AnodeView::region: node.hRegion.reset(); break;
    case AnodeView::group: node.groupValue = 0; break;
    default: break;
  }
}

// The hooks compare this with the view of the node's kind to decide whether a part record applies.
// Line and arrow records share one view because both fill ptStart and ptEnd.
AnodeView viewOf(int16_t tag) {
  switch (tag) {
    case kLinePartTag:
    case kArrowPartTag: return AnodeView::points;
    case kTextPartTag: return AnodeView::text;
    case kGroupPartTag: return AnodeView::group;
    case kPolygonClosedTag:
    case kPolygonPointsTag: return AnodeView::polygon;
    case kWedgePartTag: return AnodeView::wedge;
    case kRegionPartTag: return AnodeView::region;
    default: return AnodeView::none;
  }
}

// The accessor is a template argument, so the tables are built at compile time and can reach
// nested members such as wedge.rect.top.
template <auto field>
constexpr Field node(Wire wire) {
  return at<anode, field>(wire);
}

// clang-format off
// Rectangles and point pairs travel as words: top, left, bottom, right; first y, x, second y, x.
#define KX_RECT_FIELDS(r)                                        \
  node<[](anode& a) -> auto& { return a.r.top; }>(Wire::i16),    \
  node<[](anode& a) -> auto& { return a.r.left; }>(Wire::i16),   \
  node<[](anode& a) -> auto& { return a.r.bottom; }>(Wire::i16), \
  node<[](anode& a) -> auto& { return a.r.right; }>(Wire::i16)
#define KX_POINT_FIELDS(p)                                  \
  node<[](anode& a) -> auto& { return a.p.y; }>(Wire::i16), \
  node<[](anode& a) -> auto& { return a.p.x; }>(Wire::i16)

// 6031 after its kind, which the hook reads first.
constexpr Field kNodeFields[] = {
    node<[](anode& a) -> auto& { return a.auxWord; }>(Wire::i16),
    KX_RECT_FIELDS(rect),
    node<[](anode& a) -> auto& { return a.cornerRadius; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.id; }>(Wire::i16),
    KX_RECT_FIELDS(auxRect),
};
// Reading and writing go through the same table, so the order of its entries is the layout in the
// file: here four words, one f64 and five words. Moving an entry changes the format in both
// directions.
constexpr Field kArrowFields[] = {
    KX_POINT_FIELDS(ptStart),
    KX_POINT_FIELDS(ptEnd),
    node<[](anode& a) -> auto& { return a.arrow.headLength; }>(Wire::f64),
    node<[](anode& a) -> auto& { return a.arrow.headHalfWidth; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.arrow.headOffset; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.arrow.shaftHalfWidthHead; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.arrow.tailNotch; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.arrow.shaftHalfWidthTail; }>(Wire::i16),
};
constexpr Field kLineFields[] = {
    KX_POINT_FIELDS(ptStart),
    KX_POINT_FIELDS(ptEnd),
    node<[](anode& a) -> auto& { return a.line.boundsWidth; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.line.arrowAtStart; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.line.arrowAtEnd; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.line.arrowHeadSize; }>(Wire::i16),
};
constexpr Field kTextFields[] = {
    node<[](anode& a) -> auto& { return a.text.margins; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.text.balloonWidthPct; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.text.balloonHeightPct; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.text.textboxID; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.text.bulletParam; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.text.bulletSize; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.text.bulletGap; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.text.bulletShape; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.text.frameDepth; }>(Wire::i16),
};
constexpr Field kGroupFields[] = {node<[](anode& a) -> auto& { return a.groupValue; }>(Wire::i16)};
constexpr Field kPolygonFields[] = {node<[](anode& a) -> auto& { return a.polygon.closed; }>(Wire::i16)};
constexpr Field kWedgeFields[] = {
    KX_RECT_FIELDS(wedge.rect),
    KX_POINT_FIELDS(wedge.firstPoint),
    KX_POINT_FIELDS(wedge.secondPoint),
    node<[](anode& a) -> auto& { return a.wedge.startAngle; }>(Wire::f64),
    node<[](anode& a) -> auto& { return a.wedge.endAngle; }>(Wire::f64),
    node<[](anode& a) -> auto& { return a.wedge.flags; }>(Wire::i16),
    node<[](anode& a) -> auto& { return a.wedge.size; }>(Wire::i16),
};
#undef KX_RECT_FIELDS
#undef KX_POINT_FIELDS
// clang-format on

std::span<const Field> fieldsOf(int16_t tag) {
  // Polygon points and regions vary in length, so they have no table and get the empty span;
  // kAnnotationShape handles them by tag before it would come here.
  switch (tag) {
    case kAnnotationTag: return kNodeFields;
    case kLinePartTag: return kLineFields;
    case kPolygonClosedTag: return kPolygonFields;
    case kWedgePartTag: return kWedgeFields;
    case kTextPartTag: return kTextFields;
    case kArrowPartTag: return kArrowFields;
    case kGroupPartTag: return kGroupFields;
    default: return {};
  }
}

// The polygon block: its used size is the head and one point for each point.
constexpr int32_t kPolyHead = sizeof(PolyBlock) - sizeof(Point);
// In the file the bounds are four words and each point two.
constexpr int32_t kBoundsWire = 4 * sizeof(int16_t);
constexpr int32_t kPointWire = 2 * sizeof(int16_t);

// The region block: a head of the size word that its record carries and the rectangle count, then the
// rectangles.
struct RegionHead {
  // The rectangles start directly after this head, at `head + 1`, both when reading and when
  // writing.
  uint16_t sizeWord;
  uint16_t count;
};
constexpr int32_t kRectWire = 4 * sizeof(int16_t);

// The wire has top before left and bottom before right, while Rect is filled left first. Words 10,
// 20, 30, 40 give left 20, top 10, right 40, bottom 30.
Rect readRect(const int16_t (&words)[4]) { return {words[1], words[0], words[3], words[2]}; }

Result readWords(RecordReader& reader, int16_t (&words)[4]) {
  for (int16_t& word : words) KX_TRY(reader.i16(word));
  return E00_OK;
}
void writeRect(RecordWriter& writer, const Rect& r) {
  for (const int32_t value : {r.top, r.left, r.bottom, r.right}) writer.i16(static_cast<int16_t>(value));
}

// The number of points comes from the length of the record, and the used size that it carries is
// read only to step over it. A record of 22 bytes has 20 left after that word; less 8 for the
// bounds, 12 bytes make 3 points.
Result readPolygon(RecordReader& reader, anode& node) {
  int16_t usedWord = 0;
  KX_TRY(reader.i16(usedWord));
  const int32_t left = reader.left() - kBoundsWire;
  // A record too short for its bounds would otherwise give a negative number of points and a wrong
  // block size.
  if (left < 0) return E00_FILE_INVALIDTYPE_ERROR;
  const int32_t points = left / kPointWire;
  // Room for one point more than the record has; it stays zero. writePolygon subtracts the whole
  // PolyBlock, which includes one point, so 3 points read are 3 points written. The two formulas
  // must change together.
  const size_t size = kPolyHead + sizeof(Point) * (static_cast<size_t>(points) + 1);
  OwnedBlock<> block(allocateBlock(size));
  std::memset(block.get(), 0, size);
  auto* poly = static_cast<PolyBlock*>(block.get());
  poly->usedSize = static_cast<uint32_t>(size);
  int16_t words[4] = {};
  KX_TRY(readWords(reader, words));
  poly->bounds = readRect(words);
  for (int32_t k = 0; k < points; ++k) {
    int16_t y = 0, x = 0;
    KX_TRY(reader.i16(y));
    KX_TRY(reader.i16(x));
    poly->points[k] = {x, y};
  }
  // The node takes the block only once the whole record has been read, so a failure on the way
  // leaves its former polygon in place and frees the new block.
  node.polygon.hPoly = std::move(block);
  return E00_OK;
}

void writePolygon(RecordWriter& writer, const anode& node) {
  const auto* poly = static_cast<const PolyBlock*>(node.polygon.hPoly.get());
  const size_t room = SizeOfPtr(poly);
  // The used size is a value inside the block, so it is limited to what was really allocated
  // before points are counted from it. The caller has checked that there is a block.
  const uint32_t used = std::min<uint64_t>(poly->usedSize, room);
  const int32_t points =
      used > sizeof(PolyBlock) ? static_cast<int32_t>((used - sizeof(PolyBlock)) / sizeof(Point)) : 0;
  writer.i16(static_cast<int16_t>(poly->usedSize));
  writeRect(writer, poly->bounds);
  for (int32_t k = 0; k < points; ++k) {
    writer.i16(static_cast<int16_t>(poly->points[k].y));
    writer.i16(static_cast<int16_t>(poly->points[k].x));
  }
}

Result readRegion(RecordReader& reader, anode& node) {
  int16_t sizeWord = 0;
  KX_TRY(reader.i16(sizeWord));
  // As with polygons, the length of the record decides: 26 bytes leave 24 after the size word,
  // which is 3 rectangles. With nothing left, the result is a head with a count of 0.
  const int32_t count = reader.left() / kRectWire;
  const size_t size = sizeof(RegionHead) + sizeof(Rect) * static_cast<size_t>(count);
  OwnedBlock<> block(allocateBlock(size));
  std::memset(block.get(), 0, size);
  auto* head = static_cast<RegionHead*>(block.get());
  head->sizeWord = static_cast<uint16_t>(sizeWord);
  head->count = static_cast<uint16_t>(count);
  auto* rects = reinterpret_cast<Rect*>(head + 1);
  for (int32_t k = 0; k < count; ++k) {
    int16_t words[4] = {};
    KX_TRY(readWords(reader, words));
    rects[k] = readRect(words);
  }
  node.hRegion = std::move(block);
  return E00_OK;
}

void writeRegion(RecordWriter& writer, const anode& node) {
  const auto* head = static_cast<const RegionHead*>(node.hRegion.get());
  const size_t room = SizeOfPtr(head);
  // The count in the head is trusted only as far as the block has room, and it is not read at all
  // from a block smaller than the head.
  const size_t fits = room >= sizeof(RegionHead) ? (room - sizeof(RegionHead)) / sizeof(Rect) : 0;
  const size_t count = room >= sizeof(RegionHead) ? std::min<size_t>(head->count, fits) : 0;
  // Computed afresh from the rectangles written, not taken from the stored sizeWord: 3 rectangles
  // give 2 + 24 = 26, which counts the word itself.
  writer.i16(static_cast<int16_t>(2 + kRectWire * count));
  const auto* rects = reinterpret_cast<const Rect*>(head + 1);
  for (size_t k = 0; k < count; ++k) writeRect(writer, rects[k]);
}

}  // namespace

// Returns a reference so that callers can set the context as well as read it. Each thread has its
// own, null until it is set.
Context*& currentContext() {
  thread_local Context* current = nullptr;
  return current;
}

// Null for a negative position, and for one beyond the list when nothing may be appended. Gaps are
// not filled: in a list of 3, position 7 appends a single annotation, at index 3. A partial
// document overrides `append`, so it cannot add annotations.
anode* GetOrAppendListNode(Context& context, int16_t position, bool append) {
  if (position < 0) return nullptr;
  if (partial(&context)) append = false;
  LoadScratch& scratch = context.scratch;
  AnodeMasterRec& master = context.graph.anodeMaster;
  // The list is walked once and then looked up by index. From then on the vector has to follow the
  // list, which is why the append below adds to both.
  if (!scratch.annotationsIndexed) {
    scratch.annotations.clear();
    // In this list pPrev leads away from the head, so index 0 is the head.
    for (anode* node = master.head; node; node = node->pPrev) {
      reserveFor(scratch.annotations, 1);
      scratch.annotations.push_back(node);
    }
    scratch.annotationsIndexed = true;
  }
  if (position < static_cast<int32_t>(scratch.annotations.size())) return scratch.annotations[position];
  if (!append) return nullptr;
  // Room is made before the node is linked, so that adding it to the index afterwards cannot fail
  // and leave the two out of step.
  reserveFor(scratch.annotations, 1);
  Owned<anode> made = makeOwned<anode>();
  // From here on the graph's list holds the node, not this function.
  anode* node = made.release();
  AppendAnode(&context.graph, node);
  scratch.annotations.push_back(node);
  return node;
}

void* annotationOfRecord(Graph& graph, int16_t position, bool create) {
  return annotationAt(graph, position, create);
}

// An annotation record sets the kind, and part records are then judged by that kind, so it has to
// be read before the parts that belong to it.
const RecordHook kAnnotationNode{
    [](RecordReader& reader, Context& context, const RecordRow& row, void* place) -> Result {
      auto& node = *static_cast<anode*>(place);
      // A partial document carries these without the texts and points that belong to them.
      if (partial(&context) && (row.tag == kAnnotationTag || row.tag == kLinePartTag)) return E00_OK;
      if (row.tag == kAnnotationTag) {
        int16_t kind = 0;
        KX_TRY(reader.i16(kind));
        // A record that repeats the present kind keeps the texts, points and blocks that the node
        // already has.
        if (kind != node.nodeType) clearView(node);
        node.nodeType = kind;
        // The record carries the id, written in place where the graph's index of ids cannot follow it.
        const uint16_t id = node.id;
        const Result read = readFields(reader, context, fieldsOf(row.tag), place);
        // Checked even when the read failed, since the id may have been overwritten before the
        // failure.
        if (node.id != id) dropAnnotationIndex(context.graph);
        return read;
      }
      // Answering E00_OK without reading the payload lets the load go on past a part that does not
      // fit.
      if (anodeKind(node.nodeType).view != viewOf(row.tag)) {
        return E00_OK;
      }
      return readFields(reader, context, fieldsOf(row.tag), place);
    },
    [](RecordWriter& writer, Context& context, const RecordRow& row, const void* place) -> Result {
      const auto& node = *static_cast<const anode*>(place);
      // The kind goes first and is not in kNodeFields, matching the reader, which takes it off
      // before it uses the table.
      if (row.tag == kAnnotationTag) writer.i16(node.nodeType);
      writeFields(writer, context, fieldsOf(row.tag), place);
      return writer.result();
    }};

// Serves the parts with payloads of varying length, and falls back to the tables for other tags.
// Unlike kAnnotationNode, it has no exception for partial documents.
const RecordHook kAnnotationShape{
    [](RecordReader& reader, Context& context, const RecordRow& row, void* place) -> Result {
      auto& node = *static_cast<anode*>(place);
      if (anodeKind(node.nodeType).view != viewOf(row.tag)) return E00_OK;
      switch (row.tag) {
        case kPolygonPointsTag: return readPolygon(reader, node);
        case kRegionPartTag: return readRegion(reader, node);
        default: return readFields(reader, context, fieldsOf(row.tag), place);
      }
    },
    [](RecordWriter& writer, Context& context, const RecordRow& row, const void* place) -> Result {
      const auto& node = *static_cast<const anode*>(place);
      switch (row.tag) {
        case kPolygonPointsTag:
          // The write functions dereference the block at once, so a node without one adds nothing
          // to the payload.
          if (node.polygon.hPoly) writePolygon(writer, node);
          break;
        case kRegionPartTag:
          if (node.hRegion) writeRegion(writer, node);
          break;
        default: writeFields(writer, context, fieldsOf(row.tag), place);
      }
      return writer.result();
    }};

}  // namespace kx::doc
