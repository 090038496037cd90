// Copying annotations through one self-contained buffer, which a host may keep on its clipboard, and
// duplicating them in place.
//
// The buffer: a 16-bit count and six zero bytes, then a 544-byte record for each annotation, then the blobs
// (a polygon's or a text's whole block) in record order. All values are little-endian. A record holds the
// annotation's 152-byte image, the images of its three looks and its blob's kind and size. The images keep
// the packing process's pointers, which tell only whether a part is there: none is ever followed.
#include <bit>
#include <cstring>
#include <new>
#include <span>
#include <type_traits>

#include "annotate/geometry.h"
#include "annotate/moving.h"
#include "annotate/nodes.h"
#include "graph/device_binding.h"
#include "graph/selection/sel_list.h"
#include "kxsdk/annotation_tools.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/geometry.h"
#include "runtime/geometry/poly_block.h"

namespace kx {
namespace {

static_assert(std::endian::native == std::endian::little, "the buffer's images are the host's bytes");
static_assert(sizeof(AreaInst) == 72 && sizeof(LineInst) == 56 && sizeof(FontInst) == 248);
static_assert(sizeof(WedgeInfo) == 56 && sizeof(Rect) == 16 && sizeof(Point) == 8);

constexpr size_t kHeaderSize = 8;
constexpr size_t kRecordSize = 544;

// Offsets within a record.
enum RecordOffset : size_t {
  kImage = 0,
  kAreaImage = 152,
  kLineImage = 224,
  kFontImage = 280,
  kAreaEffectWord = 528,
  kLineEffectWord = 530,
  kFontEffectWord = 532,
  kBlobKind = 534,
  kBlobSize = 536,
};

// Offsets within the annotation's image.
enum ImageOffset : size_t {
  kNodeType = 0,
  kPrev = 8,
  kNext = 16,
  kAuxWord = 24,
  kRect = 28,
  kArea = 48,
  kLine = 56,
  kFont = 64,
  kCornerRadius = 72,
  kId = 74,
  kAuxRect = 76,
  kPart = 96,  // The kind's own part, 56 bytes.
  // Lines and arrows.
  kStart = 96,
  kEnd = 104,
  kHeadLength = 112,
  kHeadHalfWidth = 120,
  kHeadOffset = 122,
  kShaftHalfWidthHead = 124,
  kTailNotch = 126,
  kShaftHalfWidthTail = 128,
  kBoundsWidth = 112,
  kArrowAtStart = 114,
  kArrowAtEnd = 116,
  kArrowHeadSize = 118,
  // Texts.
  kText = 96,
  kMargins = 104,
  kBalloonWidthPct = 112,
  kBalloonHeightPct = 114,
  kTextboxId = 116,
  kArea2 = 120,
  kLine2 = 128,
  kBulletParam = 136,
  kBulletSize = 138,
  kBulletGap = 140,
  kBulletShape = 142,
  kFrameDepth = 144,
  // Polygons, groups and regions.
  kClosed = 96,
  kPoints = 104,
  kGroupValue = 96,
  kRegion = 96,
};

// The blob kinds of the buffer.
enum : int16_t { kNoBlob = 0, kPolygonBlob = 1, kTextBlob = 2 };

template <class T>
void put(std::byte* at, size_t offset, const T& value) {
  std::memcpy(at + offset, &value, sizeof value);
}
void putPointer(std::byte* at, size_t offset, const void* pointer) {
  put(at, offset, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer)));
}
template <class T>
T get(const std::byte* at, size_t offset) {
  T value;
  std::memcpy(&value, at + offset, sizeof value);
  return value;
}
bool present(const std::byte* at, size_t offset) { return get<uint64_t>(at, offset) != 0; }

int16_t blobKindOf(int16_t kind) {
  switch (anodeKind(kind).blob) {
    case AnodeBlob::polygon: return kPolygonBlob;
    case AnodeBlob::text: return kTextBlob;
    default: return kNoBlob;
  }
}

// The block that travels with the annotation, or null.
const void* blobOf(const anode& annotation) {
  switch (blobKindOf(annotation.nodeType)) {
    case kPolygonBlob: return annotation.polygon.hPoly.get();
    case kTextBlob: return annotation.text.hText.get();
    default: return nullptr;
  }
}

// A field of the annotation that its image holds by value, at its offset; `inner` reaches into a part.
template <auto outer, auto inner = nullptr>
struct Member {
  static auto& of(anode& a) {
    if constexpr (std::is_same_v<decltype(inner), std::nullptr_t>)
      return a.*outer;
    else
      return (a.*outer).*inner;
  }
};

struct ImageField {
  size_t offset;
  void (*write)(anode& from, std::byte* image, size_t offset);
  void (*read)(const std::byte* image, size_t offset, anode& to);
};

template <auto outer, auto inner = nullptr>
constexpr ImageField field(size_t offset) {
  using M = Member<outer, inner>;
  return {offset, [](anode& a, std::byte* image, size_t at) { put(image, at, M::of(a)); },
          [](const std::byte* image, size_t at, anode& a) {
            auto& value = M::of(a);
            value = get<std::remove_reference_t<decltype(value)>>(image, at);
          }};
}

// What every kind's image holds by value; the kind comes first, since it chooses the rest.
constexpr ImageField kCommonFields[] = {
    field<&anode::nodeType>(kNodeType),         field<&anode::auxWord>(kAuxWord), field<&anode::rect>(kRect),
    field<&anode::cornerRadius>(kCornerRadius), field<&anode::auxRect>(kAuxRect),
};
constexpr ImageField kArrowFields[] = {
    field<&anode::ptStart>(kStart),
    field<&anode::ptEnd>(kEnd),
    field<&anode::arrow, &AnodeArrow::headLength>(kHeadLength),
    field<&anode::arrow, &AnodeArrow::headHalfWidth>(kHeadHalfWidth),
    field<&anode::arrow, &AnodeArrow::headOffset>(kHeadOffset),
    field<&anode::arrow, &AnodeArrow::shaftHalfWidthHead>(kShaftHalfWidthHead),
    field<&anode::arrow, &AnodeArrow::tailNotch>(kTailNotch),
    field<&anode::arrow, &AnodeArrow::shaftHalfWidthTail>(kShaftHalfWidthTail),
};
constexpr ImageField kLineFields[] = {
    field<&anode::ptStart>(kStart),
    field<&anode::ptEnd>(kEnd),
    field<&anode::line, &AnodeLine::boundsWidth>(kBoundsWidth),
    field<&anode::line, &AnodeLine::arrowAtStart>(kArrowAtStart),
    field<&anode::line, &AnodeLine::arrowAtEnd>(kArrowAtEnd),
    field<&anode::line, &AnodeLine::arrowHeadSize>(kArrowHeadSize),
};
constexpr ImageField kTextFields[] = {
    field<&anode::text, &AnodeText::margins>(kMargins),
    field<&anode::text, &AnodeText::balloonWidthPct>(kBalloonWidthPct),
    field<&anode::text, &AnodeText::balloonHeightPct>(kBalloonHeightPct),
    field<&anode::text, &AnodeText::textboxID>(kTextboxId),
    field<&anode::text, &AnodeText::bulletParam>(kBulletParam),
    field<&anode::text, &AnodeText::bulletSize>(kBulletSize),
    field<&anode::text, &AnodeText::bulletGap>(kBulletGap),
    field<&anode::text, &AnodeText::bulletShape>(kBulletShape),
    field<&anode::text, &AnodeText::frameDepth>(kFrameDepth),
};
constexpr ImageField kPolygonFields[] = {field<&anode::polygon, &AnodePolygon::closed>(kClosed)};
constexpr ImageField kGroupFields[] = {field<&anode::groupValue>(kGroupValue)};
constexpr ImageField kWedgeFields[] = {field<&anode::wedge>(kPart)};

// The fields of the kind's own part.
std::span<const ImageField> partFields(int16_t kind) {
  switch (anodeKind(kind).view) {
    case AnodeView::points:
      if (kind == KX_NODE_ARROW) return kArrowFields;
      return kLineFields;
    case AnodeView::text: return kTextFields;
    case AnodeView::polygon: return kPolygonFields;
    case AnodeView::group: return kGroupFields;
    case AnodeView::wedge: return kWedgeFields;
    default: return {};  // A region's block is not in the buffer.
  }
}

// The parts that an image names by the packing process's pointers, which tell only whether each is there.
void writePointers(const anode& a, std::byte* image) {
  putPointer(image, kPrev, a.pPrev);
  putPointer(image, kNext, a.pNext);
  putPointer(image, kArea, a.pArea.get());
  putPointer(image, kLine, a.pLine.get());
  putPointer(image, kFont, a.pFont.get());
  switch (anodeKind(a.nodeType).view) {
    case AnodeView::text:
      putPointer(image, kText, a.text.hText.get());
      putPointer(image, kArea2, a.text.pArea2.get());
      putPointer(image, kLine2, a.text.pLine2.get());
      break;
    case AnodeView::polygon: putPointer(image, kPoints, a.polygon.hPoly.get()); break;
    case AnodeView::region: putPointer(image, kRegion, a.hRegion.get()); break;
    default: break;
  }
}

void writeImage(const anode& a, std::byte* image) {
  auto& from = const_cast<anode&>(a);  // The fields are only read.
  for (const ImageField& f : kCommonFields) f.write(from, image, f.offset);
  put(image, kId, a.id);
  for (const ImageField& f : partFields(a.nodeType)) f.write(from, image, f.offset);
  writePointers(a, image);
}

// The first two bytes of an effect fill's block.
void putEffectWord(std::byte* record, size_t offset, const ColorInst& color) {
  if (color.kind != 0 && color.effect) std::memcpy(record + offset, color.effect, 2);
}

// A look rebuilt from its image, with plain colours and the defaults' face names: the image's pointers are
// the packing process's.
AreaPtr areaFromImage(const std::byte* image) {
  AreaInst area = get<AreaInst>(image, 0);
  area.color.kind = 0, area.color.effect = nullptr;
  return cloneLook(area);
}
LinePtr lineFromImage(const std::byte* image) {
  LineInst line = get<LineInst>(image, 0);
  line.color.kind = 0, line.color.effect = nullptr;
  return cloneLook(line);
}
FontPtr fontFromImage(const std::byte* image, const FontInst& defaults) {
  FontInst font = get<FontInst>(image, 0);
  for (ColorInst* color : {&font.color, &font.background.color, &font.border.color})
    color->kind = 0, color->effect = nullptr;
  font.faceName = defaults.faceName;
  font.secondFace.name = defaults.secondFace.name;
  return cloneLook(font);  // Copies the defaults' names.
}

// A private copy of a block of points, cut to the points that `size` bytes hold.
OwnedBlock<> polygonFromBlob(std::span<const std::byte> blob) {
  const size_t fits = blob.size() >= offsetof(PolyBlock, points)
                          ? (blob.size() - offsetof(PolyBlock, points)) / sizeof(Point)
                          : 0;
  PolyBlock head{};
  std::memcpy(&head, blob.data(), std::min(blob.size(), sizeof head));
  const size_t points = std::min(pointCountOf(head), fits);
  const size_t used = sizeof(PolyBlock) + points * sizeof(Point);
  const size_t size = std::max(used, blob.size());
  OwnedBlock<> copy(allocateBlock(size));
  std::memset(copy.get(), 0, size);
  std::memcpy(copy.get(), blob.data(), blob.size());
  static_cast<PolyBlock*>(copy.get())->usedSize = static_cast<uint32_t>(used);
  return copy;
}

// A private copy of a text, terminated whether or not the blob was.
OwnedBlock<char> textFromBlob(std::span<const std::byte> blob) {
  OwnedBlock<char> copy(static_cast<char*>(allocateBlock(blob.size() + 1)));
  std::memcpy(copy.get(), blob.data(), blob.size());
  copy.get()[blob.size()] = '\0';
  return copy;
}

OwnedBlock<> copyBlock(const void* block) {
  if (!block) return nullptr;
  const size_t size = SizeOfPtr(block);
  OwnedBlock<> copy(allocateBlock(size));
  std::memcpy(copy.get(), block, size);
  return copy;
}

void giveSecondLooks(const Graph& graph, anode& annotation) {
  if (!(anodeKind(annotation.nodeType).looks & kAnodeSecondLooks)) return;
  annotation.text.pArea2 = cloneLook(graph.anodeMaster.defaultArea);
  annotation.text.pLine2 = cloneLook(graph.anodeMaster.defaultLine);
  annotation.text.pLine2->dashStyle = 0;
}

// The annotations that a list selects, in its order; false when it holds anything else.
bool selectedAnnotations(GraphPtr graph, const SelList* list, Vector<anode*>& out) {
  if (!graph || !list) return false;
  for (const SelItem& item : *list) {
    anode* annotation = nullptr;
    if (item.kind == KX_ITEM_ANNOTATION)
      annotation = isLiveAnnotation(*graph, item.owner.annotation) ? item.owner.annotation : nullptr;
    else if (item.objectID == KX_OBJ_TEXT_CHART_ANNOTATION)
      annotation = GetAnodeFromTextboxID(graph, item.seriesID);
    if (!annotation) return false;
    out.push_back(annotation);
  }
  return true;
}

// Whether every record of the buffer can be rebuilt, before any is; the blobs lie within the buffer.
bool checkBuffer(const std::byte* buffer, size_t size, int16_t& count) {
  if (size < kHeaderSize) return false;
  count = get<int16_t>(buffer, 0);
  if (count < 1 || size < kHeaderSize + kRecordSize * size_t(count)) return false;
  uint64_t blobs = 0;
  for (int i = 0; i < count; ++i) {
    const std::byte* record = buffer + kHeaderSize + kRecordSize * i;
    const int16_t kind = get<int16_t>(record + kImage, kNodeType);
    const int16_t blobKind = get<int16_t>(record, kBlobKind);
    if (kind < 0 || kind >= kAnodeKindCount) return false;
    if (blobKind != kNoBlob && blobKind != blobKindOf(kind)) return false;
    blobs += blobKind == kNoBlob ? 0 : get<uint32_t>(record, kBlobSize);
  }
  return blobs <= size - kHeaderSize - kRecordSize * size_t(count);
}

// Selects each of the new annotations alone and places them by the placement.
void selectAndPlace(DrawEnv* env, GraphPtr graph, SelList* list, const Vector<uint16_t>& ids,
                    int16_t placement) {
  list->clear();
  for (uint16_t id : ids)
    if (SelItem* item = SelectAnode_AddItem(graph, list, id)) Select_CalcHandlesItem(env, item);
  int64_t dx = 0, dy = 0;
  if (env && placement == KX_PASTE_OFFSET) {
    constexpr int16_t kPasteStep = 20;  // Pixels right and down.
    dx = dvScaleWidth(env, kPasteStep);
    dy = -dvScaleHeight(env, kPasteStep);
  } else if (env && placement == KX_PASTE_CENTERED) {
    Rect page{}, bounds{};
    DEGetDestRect(env, &page);
    dvRect(env, &page);
    Select_GetListBounds(list, &bounds);
    const auto middle = [](int32_t a, int32_t b) { return (int64_t{a} + b) / 2; };
    dx = middle(page.left, page.right) - middle(bounds.left, bounds.right);
    dy = middle(page.top, page.bottom) - middle(bounds.top, bounds.bottom);
  }
  for (SelItem* item = list->first(); item; item = Select_GetNextItem(item, 0)) {
    Rect target = item->bounds;
    xOffsetRect(&target, wrap16(dx), wrap16(dy));
    placeItem(env, graph, *item, orderedRect(env, target), true);
  }
}

// A copy of a living annotation with all that it owns, not linked; null when every id is taken.
Owned<anode> cloneAnnotation(GraphPtr graph, const anode& a) {
  Owned<anode> copy = AllocAnode(graph);
  if (!copy) return nullptr;
  anode& c = *copy;
  c.nodeType = a.nodeType;
  c.auxWord = a.auxWord;
  c.rect = a.rect;
  c.pArea = a.pArea;
  c.pLine = a.pLine;
  c.pFont = a.pFont;
  c.ptStart = a.ptStart;
  c.ptEnd = a.ptEnd;
  c.arrow = a.arrow;
  c.line = a.line;
  const AnodeText& t = a.text;
  c.text.margins = t.margins;
  c.text.balloonWidthPct = t.balloonWidthPct;
  c.text.balloonHeightPct = t.balloonHeightPct;
  c.text.textboxID = t.textboxID;
  c.text.pArea2 = t.pArea2;
  c.text.pLine2 = t.pLine2;
  c.text.bulletParam = t.bulletParam;
  c.text.bulletSize = t.bulletSize;
  c.text.bulletGap = t.bulletGap;
  c.text.bulletShape = t.bulletShape;
  c.text.frameDepth = t.frameDepth;
  if (t.hText) c.text.hText = copyTextBlock(t.hText.get());
  c.polygon.closed = a.polygon.closed;
  c.polygon.hPoly = copyBlock(a.polygon.hPoly.get());
  c.wedge = a.wedge;
  c.cornerRadius = a.cornerRadius;
  c.groupValue = a.groupValue;
  c.hRegion = copyBlock(a.hRegion.get());
  c.auxRect = a.auxRect;
  return copy;
}

}  // namespace

void PackOneAnode(const anode* annotation, std::byte* record) {
  if (!annotation || !record) return;
  writeImage(*annotation, record + kImage);
  if (annotation->pArea) {
    put<AreaInst>(record, kAreaImage, *annotation->pArea);
    putEffectWord(record, kAreaEffectWord, annotation->pArea->color);
  }
  if (annotation->pLine) {
    put<LineInst>(record, kLineImage, *annotation->pLine);
    putEffectWord(record, kLineEffectWord, annotation->pLine->color);
  }
  if (annotation->pFont) {
    put<FontInst>(record, kFontImage, *annotation->pFont);
    putEffectWord(record, kFontEffectWord, annotation->pFont->color);
  }
}

// Throws without memory; null when every id is taken.
Owned<anode> UnpackOneAnode(GraphPtr graph, const std::byte* record, std::span<const std::byte> blob) {
  Owned<anode> made = AllocAnode(graph);
  if (!made) return nullptr;
  anode& a = *made;
  const std::byte* image = record + kImage;
  for (const ImageField& f : kCommonFields) f.read(image, f.offset, a);
  for (const ImageField& f : partFields(a.nodeType)) f.read(image, f.offset, a);
  if (present(image, kArea)) a.pArea = areaFromImage(record + kAreaImage);
  if (present(image, kLine)) a.pLine = lineFromImage(record + kLineImage);
  if (present(image, kFont)) a.pFont = fontFromImage(record + kFontImage, graph->anodeMaster.defaultFont);
  giveSecondLooks(*graph, a);
  switch (get<int16_t>(record, kBlobKind)) {
    case kPolygonBlob: a.polygon.hPoly = polygonFromBlob(blob); break;
    case kTextBlob: a.text.hText = textFromBlob(blob); break;
    default: break;
  }
  return made;
}

}  // namespace kx

using namespace kx;

void* PackSelectedAnodes(GraphPtr graph, const SelList* list, uint16_t) try {
  Vector<anode*> annotations;
  if (!selectedAnnotations(graph, list, annotations) || annotations.empty()) return nullptr;
  size_t blobs = 0;
  for (const anode* annotation : annotations)
    if (const void* blob = blobOf(*annotation)) blobs += SizeOfPtr(blob);
  const size_t size = kHeaderSize + kRecordSize * annotations.size() + blobs;
  if (annotations.size() > INT16_MAX) return nullptr;
  auto* buffer = static_cast<std::byte*>(_SDK_AllocPtrClear(size, nullptr, 0));
  if (!buffer) return nullptr;
  put(buffer, 0, static_cast<int16_t>(annotations.size()));
  std::byte* record = buffer + kHeaderSize;
  std::byte* blobAt = buffer + kHeaderSize + kRecordSize * annotations.size();
  for (const anode* annotation : annotations) {
    PackOneAnode(annotation, record);
    if (const void* blob = blobOf(*annotation)) {
      const auto blobSize = static_cast<uint32_t>(SizeOfPtr(blob));
      put(record, kBlobKind, blobKindOf(annotation->nodeType));
      put(record, kBlobSize, blobSize);
      std::memcpy(blobAt, blob, blobSize);
      blobAt += blobSize;
    }
    record += kRecordSize;
  }
  return buffer;
} catch (const std::bad_alloc&) {
  return nullptr;
}

int16_t UnpackAndSelectAnodes(DrawEnv* env, GraphPtr graph, SelList* list, const void* buffer,
                              int16_t placement) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  if (!graph || !buffer) return 0;
  const auto* bytes = static_cast<const std::byte*>(buffer);
  int16_t count = 0;
  if (!checkBuffer(bytes, SizeOfPtr(buffer), count)) return 0;
  Vector<uint16_t> ids;
  try {
    ids.reserve(size_t(count));
    const std::byte* blobAt = bytes + kHeaderSize + kRecordSize * size_t(count);
    for (int i = 0; i < count; ++i) {
      const std::byte* record = bytes + kHeaderSize + kRecordSize * i;
      const uint32_t blobSize =
          get<int16_t>(record, kBlobKind) == kNoBlob ? 0 : get<uint32_t>(record, kBlobSize);
      Owned<anode> annotation = UnpackOneAnode(graph, record, {blobAt, blobSize});
      blobAt += blobSize;
      if (!annotation) break;  // Every id is taken.
      // The list hands out the ids, so each annotation is linked before the next is made.
      ids.push_back(annotation->id);
      InsertAnode(graph, annotation.release());
    }
    if (ids.empty()) return 0;
    if (list) selectAndPlace(env, graph, list, ids, placement);
    return 1;
  } catch (const std::bad_alloc&) {
    // Nothing half made stays behind.
    if (list) list->clear();
    for (uint16_t id : ids) FreeAnode(graph, ID2AnodeHdl(graph, id));
    return 0;
  }
}

int16_t Duplicate(DrawEnv* env, GraphPtr graph, SelList* list) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  // Copied from the living annotations, so that nothing a buffer leaves out is lost.
  Vector<anode*> annotations;
  if (!selectedAnnotations(graph, list, annotations) || annotations.empty()) return 0;
  Vector<uint16_t> ids;
  for (const anode* annotation : annotations) {
    Owned<anode> copy = cloneAnnotation(graph, *annotation);
    if (!copy) break;
    ids.push_back(copy->id);
    InsertAnode(graph, copy.release());
  }
  if (ids.empty()) return 0;
  selectAndPlace(env, graph, list, ids, KX_PASTE_OFFSET);
  return 1;
} catch (const std::bad_alloc&) {
  return 0;
}
