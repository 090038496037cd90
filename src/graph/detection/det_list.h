// The nodes that a drawing recorded on one layer. `for (DetNode& node : list)` visits them newest first.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "graph/element_id.h"
#include "kxsdk/detection.h"
#include "kxsdk/instances.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/hash_map.h"
#include "runtime/numeric.h"

namespace kx {

// The figures of a list's growth, which decide the offsets of its nodes.
struct DetListHeader {
  uint32_t capacity = 4096;
  uint32_t free = capacity - sizeof(DetListHeader);
  uint32_t next = sizeof(DetListHeader);  // Where the next node goes.
  uint32_t head = 0;                      // The newest node.
};

// What a hit test finds of a node: the shape that the device shows; a shape that shows nothing but marks
// where an element may be picked (an unframed legend box), where no shape of its layer shows; or nothing (a
// hidden axis line).
enum class Ink : uint8_t { shown, hitArea, none };

// What a slice's flat side was drawn from, which its polygon does not tell a device that puts the side on
// pixels of its own: the slice record of the side's rim point (CalcSliceInfo of the box, that point twice
// and the fill percentage) and the pie's depth, in virtual units.
struct SliceFaceRecord {
  SliceInfo face;
  int16_t depth;
};

// Made by makeOwned.
// Looks of a graph, each kind in a set of its own: a node's pointer to a freed look may meet a live look of
// another kind at the same address.
class LookSet {
 public:
  // Adds every look that the graph holds, a font's background and border among the areas and lines.
  void gather(const Graph& graph);
  void insert(const AreaInst* look) { areas_.insert(look); }
  void insert(const LineInst* look) { lines_.insert(look); }
  void insert(const FontInst* look) { fonts_.insert(look); }
  bool contains(const AreaInst* look) const { return areas_.contains(look); }
  bool contains(const LineInst* look) const { return lines_.contains(look); }
  bool contains(const FontInst* look) const { return fonts_.contains(look); }
  // Room for one more look of each kind, so that the inserts that follow cannot throw.
  void reserveOneMore();
  void clear() noexcept;

 private:
  HashSet<const AreaInst*> areas_;
  HashSet<const LineInst*> lines_;
  HashSet<const FontInst*> fonts_;
};

struct DetList {
  class Iterator {
   public:
    Iterator(DetList& list, uint32_t offset) : list_(&list), offset_(offset) {}
    DetNode& operator*() const { return list_->at(offset_); }
    void operator++() { offset_ = (**this).next; }
    bool operator==(const Iterator&) const = default;

   private:
    DetList* list_;
    uint32_t offset_;
  };

  // The graph is the one that holds the list and frees it, if any.
  explicit DetList(const Graph* graph = nullptr);
  DetList(const DetList&) = delete;
  DetList& operator=(const DetList&) = delete;
  ~DetList();

  Iterator begin() { return {*this, header_.head}; }
  Iterator end() { return {*this, 0}; }

  const DetListHeader& header() const { return header_; }
  const Graph* graph() const { return graph_; }
  uint32_t generation() const { return generation_; }

  // The node that starts at the offset, or null.
  DetNode* find(uint32_t offset);
  // 0 for what is not one of the nodes.
  uint32_t offsetOf(const DetNode* node) const;
  DetNodeRef refTo(const DetNode& node, uint16_t layer);

  // Adds the newest node, with what its shape owns, and answers the bytes that it takes. Looks that are not
  // the graph's own are left out. Every node stays on the chain for the finders by ids; what a hit test
  // finds of it follows `ink`, and it is found only within the clip that it was drawn under, if any.
  // Without memory it throws and changes nothing.
  uint32_t push(const DetNode& node, std::span<const std::byte> extra, Ink ink = Ink::shown,
                const std::optional<Rect>& clip = std::nullopt);
  Ink inkOf(uint32_t offset) const {
    return uninked_.contains(offset) ? Ink::none : hitAreas_.contains(offset) ? Ink::hitArea : Ink::shown;
  }
  bool hasHitAreas() const { return !hitAreas_.empty(); }
  // Keeps the points that a polyline node at the offset was drawn through, which its outline no longer
  // tells exactly; without memory they are freed and the node is found on its outline alone.
  void keepCentreline(uint32_t offset, PolyBlock* points) noexcept;
  // Those points, or null.
  const PolyBlock* centrelineOf(uint32_t offset) const;
  // The clip, in virtual units, that the node at the offset was drawn under, or null.
  const Rect* clipOf(uint32_t offset) const;
  // Keeps what the slice's flat side at the offset was drawn from; without memory the node is found on its
  // polygon alone.
  void keepFace(uint32_t offset, const SliceFaceRecord& face) noexcept;
  // That record, or null.
  const SliceFaceRecord* faceOf(uint32_t offset) const;
  void remove(uint32_t offset) noexcept;
  // Forgets what the list found in the graph, which may have changed since: each drawing looks afresh.
  void forgetLooks() noexcept {
    ownLooks_.clear();
    foreignLooks_.clear();
    gathered_ = false;
  }

 private:
  DetNode& at(uint32_t offset) { return *reinterpret_cast<DetNode*>(bytes_.data() + offset); }
  template <class Inst>
  Inst* ownLook(Inst* look);
  void gatherLooks();

  DetListHeader header_;
  const Graph* graph_;
  uint32_t generation_ = 0;
  Vector<std::byte> bytes_;
  Vector<uint32_t> offsets_;    // Of the nodes on the chain, ascending.
  HashSet<uint32_t> uninked_;   // The offsets of the nodes that no hit test finds.
  HashSet<uint32_t> hitAreas_;  // Those of the nodes that show nothing but are found where nothing shows.
  HashMap<uint32_t, OwnedPolygon> centrelines_;
  HashMap<uint32_t, Rect> clips_;
  HashMap<uint32_t, SliceFaceRecord> faces_;
  LookSet ownLooks_;       // Those found in the graph, which is slow to search.
  LookSet foreignLooks_;   // Those searched for in vain, so that a drawer's own constant costs one search.
  bool gathered_ = false;  // Whether ownLooks_ has had all of the graph's looks.
};

// What a detecting device holds for the lists; the device defines it. Without a device, or while it only
// draws, `slot` is null.
struct DetectTarget {
  DetList** slot = nullptr;  // The graph's slot for the layer being drawn.
  const Graph* graph = nullptr;
  // The graph's own looks that a drawer painting with copies names in their place; null members name none.
  const AreaInst* recordedArea = nullptr;
  const LineInst* recordedLine = nullptr;
  const FontInst* recordedFont = nullptr;
  bool hitArea = false;  // The drawer draws the shape nowhere (see HitAreaOnly).
  // The rectangle, in virtual units, that the drawing is confined to: that of the last SetClipRect, unless a
  // clip path has replaced it since.
  std::optional<Rect> clip;
};
DetectTarget detectTargetOf(DrawEnv* env);

// Whether a pointer, which may dangle, names a list that exists now.
bool isLiveList(const DetList* list) noexcept;

// The live list whose chain holds the node, or null.
const DetList* listHolding(const DetNode* node) noexcept;

// The graph's list for a layer; null when it has none, or there is no such graph or layer.
DetList* layerList(const Graph* graph, int layer) noexcept;

constexpr ElementId elementOf(const DetNode& node) {
  return {wrap16(node.objectID), node.seriesID, node.groupID};
}

inline std::span<const std::byte> extraOf(const DetNode& node) {
  return {reinterpret_cast<const std::byte*>(&node + 1), node.extraSize};
}

constexpr bool isAnnotationObject(int objectId) {
  return objectId >= KX_OBJ_ANNOTATION_ARC && objectId <= KX_OBJ_ANNOTATION_WEDGE;
}

// The points of a polygon, or the outline of a line or a polyline; null for the other kinds.
PolyBlock* polygonOf(const DetNode& node) noexcept;

struct NodeLooks {
  AreaInst* area = nullptr;
  LineInst* line = nullptr;
  FontInst* font = nullptr;
};

// The looks that a graph holds, gathered once for an operation that asks after those of many nodes; it knows
// no look freed or made since, so it lasts no longer than the operation. Without memory it throws.
class LiveLooks {
 public:
  explicit LiveLooks(const Graph* graph);
  // Those of the node's looks that the graph held when they were gathered.
  NodeLooks of(const DetNode& node) const;

 private:
  LookSet looks_;
};

// Those of a node's looks that the graph still holds. Never follow the node's own pointers.
NodeLooks liveLooksOf(const DetList& list, const DetNode& node);
// None when the reference yields no node, or no list holds the node.
NodeLooks liveLooksOf(const DetNodeRef& ref);
NodeLooks liveLooksOf(const DetNode* node);

enum class DeviceInk;

// What a hit test works out once for its point and the device it looks on, rather than again for every node
// that it tries: how the device inks, how wide a pixel is in virtual units, and how far beyond a line's
// bounds the device's stroke of each width that the scan meets may reach. It lasts one scan, over which the
// device's state does not change.
class NodeScan {
 public:
  NodeScan(DrawEnv* on, Point at);

  // How far, in virtual units across and down, the stroke of a line of the width reaches beyond its outline's
  // bounds: by its width (none when the device draws it under two pixels wide), and by the tip of a mitred
  // corner where the device mitres.
  struct StrokeReach {
    int32_t width = 0;
    bool thin = true;
    bool mitres = false;
    int32_t across = 0, down = 0;
    int32_t mitreAcross = 0, mitreDown = 0;
  };
  const StrokeReach& strokeReachOf(int32_t width) {
    for (size_t i = 0; i < reachesKept_; ++i) {
      if (reaches_[i].width == width) return reaches_[i];
    }
    return newStrokeReach(width);
  }

  // The line look of an unfilled ellipse as the graph still holds it, none when it no longer does, how wide
  // the cairo and vector devices stroke it, and how many pixels beyond its bounds the device may show the
  // rim drawn with it: two, and as many again as the device draws the line wide. Worked out once for each
  // look that the scan meets on such an ellipse, which rings of one grid share.
  struct RimLook {
    const Graph* graph = nullptr;
    const LineInst* recorded = nullptr;
    const LineInst* line = nullptr;
    std::optional<double> stroked;
    int32_t pixelsBeyond = 0;
  };
  const RimLook& rimLookOf(const DetList& list, const DetNode& node);

  DrawEnv* const env;
  const Point point;
  const DeviceInk ink;
  const int32_t pixelAcross = 0, pixelDown = 0;  // Each at least a pixel, in virtual units.

 private:
  const StrokeReach& newStrokeReach(int32_t width);

  // The reaches of the first widths met; a width met once they are all taken is worked out afresh each time
  // into the last slot. A polyline's outline tells its width from its first segment's slope, so a chart of
  // many polylines meets many widths.
  static constexpr size_t kWidthsKept = 32;
  std::array<StrokeReach, kWidthsKept + 1> reaches_{};
  size_t reachesKept_ = 0;
  // The looks of the rims met: each asks the device how wide it strokes the line, which no point should ask
  // again for an ellipse that it does not lie near. The first looks met keep their slots; once every slot is
  // taken, each look met afresh takes the last one, until another takes it.
  static constexpr size_t kRimLooksKept = 9;
  std::array<RimLook, kRimLooksKept> rims_{};
  size_t rimsKept_ = 0;
};

// As InsertDetNode, with the offset of the node that it recorded: 0 when it recorded none.
struct InsertedNode {
  KxResult result;
  uint32_t offset;
};
InsertedNode insertDetNode(DrawEnv* env, uint16_t kind, int16_t objectId, int16_t series, int16_t group,
                           uint16_t extraSize, const void* extra, const AreaInst* area, const LineInst* line,
                           const FontInst* font, const void* shape);

// Whether the node's shape holds the scan's point.
bool PtInDetNode(NodeScan& scan, const DetList& list, const DetNode& node);

}  // namespace kx
