// A careless host's calls over several graphs, devices and selection lists at once: devices kept from one
// graph to the next, bound to one graph and drawing another, and drawing a graph after another was freed,
// annotations drawn and edited through them, process settings changed between drawings, whole runs of
// attributes set to hostile values, and any step of the one-graph target on any of the graphs. Nothing is
// freed twice and every pointer is valid when passed.
//
// The input is a run of steps: one byte chooses the host step (kHostStepCount of them) and the bytes after
// it are its arguments.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "support/call_steps.h"
#include "support/graph_run.h"
#include "support/host_steps.h"

namespace kx::fuzz {
namespace {

constexpr int kStepLimit = 64;
constexpr size_t kGraphs = 3, kDevices = 2, kLists = 2;

// What a device of a slot is: a kind of device and the format it writes.
constexpr DeviceFormat kKeptDevices[] =
    {
        {KX_DEVICE_BITMAP, KX_OUTPUT_PNG}, {KX_DEVICE_CAIRO, KX_OUTPUT_PNG},
        {KX_DEVICE_SVG, KX_OUTPUT_SVG},    {KX_DEVICE_BITMAP, KX_OUTPUT_RAW_RGBA},
        {KX_DEVICE_VECTOR, KX_OUTPUT_SVG},  // through the host's table of primitives
};

// Faces and folders a host might name, among them ones that do not exist.
constexpr const char* kFaceNames[] = {kTestFaceName, "NoSuchFont.ttf", "DejaVuSans.ttf", "",
                                      "LiberationSerif-Bold.ttf"};
constexpr const char* kFontFolders[] = {"", "/nonexistent/fonts", "/usr/share/fonts/truetype/liberation"};

// The bytes of hostile values, each repeated over the whole value: every word then holds an extreme, and
// every double a huge, infinite or NaN number.
constexpr std::array<uint8_t, 8> kHostilePatterns[] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0x7F, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF, 0x7F}, {0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80},
    {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F}, {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x80},
    {0x9C, 0x75, 0x88, 0x3C, 0xE4, 0x37, 0x7E, 0x7E}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x7F},
    {0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00}, {0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40},
};

// Codes whose value holds a pointer get one only from the one-graph steps, which point it at the input.
bool holdsPointer(uint16_t code) {
  return code == KX_ATTR_SPLIT_MARKERS || code == KX_ATTR_LEGEND_EXTRA_ITEMS ||
         code == KX_ATTR_ANNOTATION_TEXT;
}

// Whether the run named a default face, which the next input must find as it was.
bool namedFace = false;

// A call that a host's callback makes on a graph while the library is in the middle of some work, perhaps
// on that very graph: the library must refuse what would free or rebuild what the work uses, and take it
// when no drawing of that graph is under way, so that an outer call which goes on with the graph then is
// caught using what was freed.
struct NestedCall {
  GraphPtr* slot = nullptr;  // where the host keeps the graph, so that one freed is seen as gone
  uint8_t what = 0;
  int depth = 0;
  int budget = 0;  // calls left in this step, so that a run stays quick
};
NestedCall nested;

// The table of a vector device that the host fills: the built-in SVG writer's entries, each of which makes
// the nested call first. Entries that the writer leaves empty stay empty, so that the device takes the
// same ways.
VectorDrawPrimitives hostPrimitives{};

void nestedCall();

template <typename Entry>
struct Relayed;
template <typename Answer, typename... Arguments>
struct Relayed<Answer (*)(void*, Arguments...)> {
  template <auto entry>
  static Answer call(void* context, Arguments... arguments) {
    nestedCall();
    return (getSvgVectorDrawPrimitives()->*entry)(context, arguments...);
  }
};

template <auto entry>
void relay() {
  using Entry = std::remove_cvref_t<decltype(hostPrimitives.*entry)>;
  if (getSvgVectorDrawPrimitives()->*entry) hostPrimitives.*entry = &Relayed<Entry>::template call<entry>;
}

const VectorDrawPrimitives* relayingPrimitives() {
  using P = VectorDrawPrimitives;
  if (!hostPrimitives.openDocument) {
    hostPrimitives = *getSvgVectorDrawPrimitives();
    relay<&P::pathStartNew>(), relay<&P::pathFinishAndPaint>(), relay<&P::pathCloseSubpath>();
    relay<&P::pathSetLineWidth>(), relay<&P::pathSetDash>(), relay<&P::pathMoveTo>(), relay<&P::pathLineTo>();
    relay<&P::pathBezierTo>(), relay<&P::getTextSize>(), relay<&P::getFontInfo>(), relay<&P::drawString>();
    relay<&P::drawTextBox>(), relay<&P::Rectangle>(), relay<&P::openDocument>(), relay<&P::closeDocument>();
    relay<&P::pathArcTo>(), relay<&P::pathArcTo_Alt>(), relay<&P::SetFont>(), relay<&P::BeginObjectGroup>();
    relay<&P::Ellipse>(), relay<&P::GetClipRect>(), relay<&P::GetPixel>();
    relay<&P::SetClipRect>();
  }
  return &hostPrimitives;
}

// A vector device that draws through the host's table into a context of the SVG writer's, which the
// device hands back when it is released.
DrawEnv* newVectorDevice() {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_VECTOR);
  if (!device) return nullptr;
  void* context = svg_newContext();
  if (!context || kx_SetDrawPrimitives(device, relayingPrimitives(), context) != 0 ||
      DevVec_SetFreeContextCB(device, svg_freeContext) != 0) {
    if (context) svg_freeContext(context);
    kx_FreeDevice(device);
    return nullptr;
  }
  return device;
}

// Lays the graph out and draws it once on a device of its own, between a begin and an end.
KxResult drawOnce(GraphPtr graph, DrawEnv* device, uint16_t width, uint16_t height) {
  if (!device) return E00_MEM_ERROR;
  KxResult result = kx_SetSize(device, width, height);
  if (result == 0) result = kx_DrawBegin(device);
  if (result == 0) {
    result = DrawTheGraph(device, graph, 1, 1, 1);
    kx_DrawEnd(device);
  }
  kx_FreeDevice(device);
  return result;
}

// Loads a document of the graph as it stands back into the graph, which rebuilds all it holds.
KxResult reload(GraphPtr graph) {
  RamFile* file = AllocRamFile(0);
  if (!file) return E00_MEM_ERROR;
  IOStream stream = {};
  KxResult result = E00_FILE_WRITE_ERROR;
  if (IOopen(&stream, GetRamFileName(file), 0, KX_IO_WRITE) == 0) {
    result = Save_TIFFGraphPath(&stream, graph, KX_LOAD_WHOLE, 1, 1);
    IOclose(&stream);
  }
  if (result == 0 && IOopen(&stream, GetRamFileName(file), 0, KX_IO_READ) == 0) {
    result = Load_TIFFGraphPath(&stream, graph, KX_LOAD_WHOLE);
    IOclose(&stream);
  }
  FreeRamFile(file);
  return result;
}

void nestedCall() {
  if (!nested.slot || !*nested.slot || nested.depth > 0 || nested.budget <= 0) return;
  --nested.budget;
  ++nested.depth;
  GraphPtr graph = *nested.slot;
  // What rebuilds the graph must be refused exactly while the graph is being drawn.
  const bool drawn = graph->work.drawings > 0;
  switch (nested.what % 13) {
    case 0: exportToMemory(graph, {KX_DEVICE_BITMAP, KX_OUTPUT_PNG}, 120, 90, 0); break;
    case 1: exportToMemory(graph, {KX_DEVICE_SVG, KX_OUTPUT_SVG}, 120, 90, 0); break;
    case 2: ZR_PlaceDefaultElements(graph, 0x847F7F, 0, 120, 90); break;
    case 3: hitTest(graph, 120, 90, 10, 10); break;
    case 4: saveAndLoad(graph, 1); break;
    case 5: {
      const int16_t changed = ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_STACKED);
      if (drawn) KX_FUZZ_CHECK(changed == 0);
      break;
    }
    case 6: {
      const KxResult built = CreateRisers(graph, 5);
      if (drawn) KX_FUZZ_CHECK(built != E00_OK);
      break;
    }
    case 7: {
      GraphDataInfo info{};
      GetGraphDataInfo(graph, &info);
      const int16_t set = SetGraphDataInfo(graph, &info);
      if (drawn) KX_FUZZ_CHECK(set == 0);
      break;
    }
    case 8: {
      const KxResult loaded = reload(graph);
      if (drawn) KX_FUZZ_CHECK(loaded != E00_OK);
      break;
    }
    case 9: {
      const KxResult result = drawOnce(graph, kx_AllocDevice(KX_DEVICE_BITMAP), 120, 90);
      if (drawn) KX_FUZZ_CHECK(result != E00_OK);
      break;
    }
    case 10: {
      const KxResult result = drawOnce(graph, newVectorDevice(), 120, 90);
      if (drawn) KX_FUZZ_CHECK(result != E00_OK);
      break;
    }
    // A cell's value is taken even while the graph is drawn: the drawing must not lose what it reads.
    case 11: SetGraphRowColData(graph, 0, 0, 7.5); break;
    default:
      // Refused while the graph is being drawn, which leaves it to the host; else it is gone.
      FreeGraphPtr(graph);
      if (drawn)
        KX_FUZZ_CHECK(graph->work.drawings > 0);
      else
        *nested.slot = nullptr;
      break;
  }
  --nested.depth;
}

// Asked by every drawing, with the user data of the graph that its device is bound to.
int32_t carryOn(uint32_t, int16_t) {
  nestedCall();
  return 0;
}

void heard(void*, uint16_t, uint16_t, uint32_t, const char*, uint16_t) { nestedCall(); }

int16_t pulledValue(uint16_t series, uint16_t group, double* value, void*) {
  nestedCall();
  if (series >= 6 || group >= 8) return 0;
  *value = (series + 1) * 3.0 - group;
  return 1;
}

int16_t pulledLabel(uint16_t group, uint16_t series, char* text, uint16_t size, void*) {
  nestedCall();
  std::snprintf(text, size, "%u/%u", group, series);
  return 1;
}

int16_t pulledString(uint16_t id, char* text, uint16_t size, void*) {
  nestedCall();
  std::snprintf(text, size, "Text %u", id);
  return 1;
}

int16_t formattedValue(double value, char* text, uint16_t size, uint16_t, uint16_t, int16_t, int16_t,
                       uint32_t, void*, int32_t*, void*) {
  nestedCall();
  std::snprintf(text, size, "%.3g", value);
  return 1;
}

int16_t pageSelected(int16_t, void*) {
  nestedCall();
  return 1;
}

int16_t pulledLimits(uint16_t, double* minimum, double* maximum, void*) {
  nestedCall();
  *minimum = -4;
  *maximum = 20;
  return 1;
}

int16_t alerted(void*, uint16_t series, uint16_t group, double*, int64_t, int64_t, int64_t, char*, uint16_t,
                int32_t*, int32_t*, int32_t*) {
  nestedCall();
  return static_cast<int16_t>((series + group) & 1);
}

uint16_t stackedGlyphs(void*, const char*, double, uint16_t, const char*, uint32_t* count, double, uint32_t*,
                       uint32_t*) {
  nestedCall();
  *count = 0;
  return 0;
}

class Host {
 public:
  Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host() {
    for (SelList*& list : lists_) freeList(list);
    for (DrawEnv*& device : devices_) freeDevice(device);
    for (GraphPtr& graph : graphs_) freeGraph(graph);
    restoreSettings();
  }

  void step(FuzzInput& in) {
    nested.budget = 3;
    switch (in.take<uint8_t>() % kHostStepCount) {
      case kHostNewGraph: newGraph(in); break;
      case kHostFreeGraph: freeGraph(graphs_[in.below(kGraphs)]); break;
      case kHostGraphStep: {
        GraphPtr graph = graphs_[in.below(kGraphs)];
        if (graph) graphStep(in, graph);
        break;
      }
      case kHostNewDevice: newDevice(in); break;
      case kHostFreeDevice: freeDevice(devices_[in.below(kDevices)]); break;
      case kHostDraw: draw(in); break;
      case kHostAnnotate: annotate(in); break;
      case kHostDrawAnnotations: {
        DrawEnv* device = devices_[in.below(kDevices)];
        GraphPtr graph = graphs_[in.below(kGraphs)];
        if (device && graph) DrawAllAnodes(device, graph);
        break;
      }
      case kHostAnnotationText: annotationText(in); break;
      case kHostSelect: select(in); break;
      case kHostSetting: setting(in); break;
      case kHostAttributeWalk: attributeWalk(in); break;
      case kHostDataRange: dataRange(in); break;
      case kHostPulledData: pullData(in); break;
      case kHostNestedCall: arm(in); break;
    }
  }

 private:
  void newGraph(FuzzInput& in) {
    GraphPtr& graph = graphs_[in.below(kGraphs)];
    freeGraph(graph);
    const auto variant = static_cast<int16_t>(in.below(KX_VARIANT_COUNT));
    const auto series = static_cast<int16_t>(in.below(6)), groups = static_cast<int16_t>(in.below(8));
    graph = newChart(variant, series, groups);
  }

  // Selection lists may still name a freed graph's nodes: the library must see that they are stale.
  static void freeGraph(GraphPtr& graph) {
    if (graph) FreeGraphPtr(graph);
    graph = nullptr;
  }

  void newDevice(FuzzInput& in) {
    DrawEnv*& device = devices_[in.below(kDevices)];
    freeDevice(device);
    const DeviceFormat kind = kKeptDevices[in.below(std::size(kKeptDevices))];
    const uint16_t width = side(in), height = side(in);
    device = kind.device == KX_DEVICE_VECTOR ? newVectorDevice() : kx_AllocDevice(kind.device);
    if (!device) return;
    // Now and then an opaque page, which a vector device paints white before the drawing.
    kx_SetBackgroundTransparency(device, (width ^ height) & 1);
    if (kind.device == KX_DEVICE_BITMAP && (width & 2))
      DevBmp_InitFTCallbacks(device, stackedGlyphs, nullptr);
    if (kx_SetSize(device, width, height) != 0 || kx_SetOutputFormat(device, kind.format) != 0 ||
        kx_DrawBegin(device) != 0) {
      kx_FreeDevice(device);
      device = nullptr;
    }
  }

  static void freeDevice(DrawEnv*& device) {
    if (!device) return;
    kx_DrawEnd(device);
    kx_FreeDevice(device);
    device = nullptr;
  }

  static void freeList(SelList*& list) {
    if (list) Select_FreeList(list);
    list = nullptr;
  }

  // A kept device draws any graph, through an export or the drawing driver, bound first now and then to a
  // graph, to none, or to one that is freed later; an export that answers 0 must hand out its bytes.
  void draw(FuzzInput& in) {
    DrawEnv* device = devices_[in.below(kDevices)];
    GraphPtr graph = graphs_[in.below(kGraphs)];
    const uint8_t how = in.take<uint8_t>();
    if (!device || !graph) return;
    if (how & 8) DESetGraphData(device, graphs_[(how >> 4) % kGraphs]);
    if (how & 1) {
      DrawTheGraph(device, graph, 1, (how >> 1) & 1, (how >> 2) & 1);
      return;
    }
    void* buffer = nullptr;
    uint32_t size = 0;
    if (kx_ExportToMemory(graph, device, &buffer, &size) == 0) {
      KX_FUZZ_CHECK(buffer && size > 0);
      // An SVG device writes whole documents whatever it drew before: a declaration first, and as many
      // groups closed as opened.
      const std::string_view text(static_cast<const char*>(buffer), size);
      if (text.find("<svg") != std::string_view::npos) {
        KX_FUZZ_CHECK(text.starts_with("<?xml"));
        KX_FUZZ_CHECK(count(text, "<g>") + count(text, "<g ") == count(text, "</g>"));
      }
    }
    if (buffer) kx_FreeMemory(device, buffer);
  }

  static size_t count(std::string_view text, std::string_view what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  void annotate(FuzzInput& in) {
    GraphPtr graph = graphs_[in.below(kGraphs)];
    const auto object = static_cast<uint16_t>(KX_OBJ_ANNOTATION_ARC +
                                              in.below(KX_OBJ_ANNOTATION_3D_BOX - KX_OBJ_ANNOTATION_ARC + 1));
    Rect rect{in.take<int16_t>(), in.take<int16_t>(), in.take<int16_t>(), in.take<int16_t>()};
    const std::string words = text(in);
    if (!graph) return;
    char* block =
        static_cast<char*>(libraryBlock({reinterpret_cast<const uint8_t*>(words.c_str()), words.size() + 1}));
    if (!block) return;
    CreateAnode(graph, object, &rect, block, nullptr, nullptr, {rect.left, rect.top},
                {rect.right, rect.bottom});
    _xFreePtr(block, __FILE__, __LINE__);
  }

  void annotationText(FuzzInput& in) {
    GraphPtr graph = graphs_[in.below(kGraphs)];
    DrawEnv* device = devices_[in.below(kDevices)];
    const auto id = static_cast<uint16_t>(in.below(8));
    const std::string words = text(in);
    if (graph && device) SetAnnotationText(graph, device, id, words.c_str());
  }

  // Picks what lies under a point of a device's last drawing into a list, then works on the list with
  // another graph or device now and then.
  void select(FuzzInput& in) {
    SelList*& list = lists_[in.below(kLists)];
    DrawEnv* device = devices_[in.below(kDevices)];
    GraphPtr graph = graphs_[in.below(kGraphs)];
    const uint8_t what = in.take<uint8_t>() % 6;
    Point at{in.take<int16_t>(), in.take<int16_t>()};
    if (!list) list = Select_AllocList();
    if (!list) return;
    switch (what) {
      case 0:
        if (device && graph) {
          DetNodeRef ref{};
          if (FindDetNode(device, graph, &at, &ref) == 1) Select_AddItem(graph, list, &ref);
        }
        break;
      case 1:
        if (device && graph) Duplicate(device, graph, list);
        break;
      case 2:
        if (device) Select_DrawXorList(device, list);
        break;
      case 3:
        if (graph) Select_RebuildList(graph, list);
        break;
      case 4:
        if (graph && device) Osmer_Select_DrawXorList(graph, device, list);
        break;
      default: freeList(list); break;
    }
  }

  void setting(FuzzInput& in) {
    switch (in.take<uint8_t>() % 7) {
      case 0:
        GloSetDefaultFontName(kFaceNames[in.below(std::size(kFaceNames))]);
        namedFace = true;
        break;
      case 1: {
        const uint32_t which = in.below(std::size(kFontFolders) + 1);
        GloSetDefaultFontPath(which < std::size(kFontFolders) ? kFontFolders[which] : fontFolder_.c_str());
        break;
      }
      case 2: GloSetMinAutofitSize(in.take<int16_t>()); break;
      case 3: GloSetMaxAutofitSize(in.take<int16_t>()); break;
      case 4: GloSetTrueTypeMode(in.take<uint16_t>()); break;
      case 5: GloSetRecordAnode(in.take<int32_t>()); break;
      default: GloSetEnableDetective(in.take<int32_t>()); break;
    }
  }

  // Sets a run of consecutive codes, each to a hostile value of exactly its size.
  void attributeWalk(FuzzInput& in) {
    GraphPtr graph = graphs_[in.below(kGraphs)];
    const uint16_t layer = in.take<uint8_t>() % 4, object = objectId(in);
    const int16_t series = index(in), group = index(in);
    const uint16_t first = attributeCode(in), count = static_cast<uint16_t>(1 + in.below(64));
    const std::array<uint8_t, 8>& pattern = kHostilePatterns[in.below(std::size(kHostilePatterns))];
    if (!graph) return;
    for (uint16_t code = first; code != static_cast<uint16_t>(first + count); ++code) {
      if (holdsPointer(code)) continue;
      const uint16_t size = GetAttrSize(static_cast<int16_t>(code));
      const bool block = size == KX_ATTR_SIZE_BLOCK || size == KX_ATTR_SIZE_UNKNOWN;
      std::vector<uint8_t> bytes(block ? 1024 : size);
      for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = pattern[i % pattern.size()];
      SetGraphAttr(graph, layer, object, series, group, code, bytes.data());
    }
  }

  // The graph pulls three series of four groups through callbacks that make a nested call on a graph.
  void pullData(FuzzInput& in) {
    GraphPtr graph = graphs_[in.below(kGraphs)];
    const uint8_t what = in.take<uint8_t>();
    GraphPtr* target = &graphs_[in.below(kGraphs)];
    if (!graph) return;
    GraphDataInfo info{};
    info.getValue = pulledValue;
    info.getLabel = pulledLabel;
    info.getString = pulledString;
    if (what & 0x80) info.formatValue = formattedValue;
    info.selectPage = pageSelected;
    if (what & 0x40) info.getRawLimits = pulledLimits;
    info.seriesCount = 3;
    info.groupCount = 4;
    info.nPages = 1;
    SetGraphDataInfo(graph, &info);
    RegisterCallback_Alert(graph, alerted);
    nested.slot = target;
    nested.what = what;
  }

  // Every callback of the steps that follow makes this nested call on this slot's graph.
  void arm(FuzzInput& in) {
    nested.what = in.take<uint8_t>();
    nested.slot = &graphs_[in.below(kGraphs)];
  }

  // Any rectangle, through both setters of the data range.
  void dataRange(FuzzInput& in) {
    GraphPtr graph = graphs_[in.below(kGraphs)];
    const bool located = in.take<uint8_t>() & 1;
    int16_t firstRow = in.take<int16_t>(), firstColumn = in.take<int16_t>();
    int16_t lastRow = in.take<int16_t>(), lastColumn = in.take<int16_t>();
    if (!graph) return;
    if (located)
      DLSetDataRange(graph, firstColumn, firstRow, lastColumn, lastRow);
    else
      SetDataRange(graph, &firstRow, &firstColumn, &lastRow, &lastColumn);
  }

  void restoreSettings() const {
    if (namedFace) GloSetDefaultFontName(kTestFaceName);
    GloSetDefaultFontPath(fontFolder_.c_str());
    GloSetMinAutofitSize(static_cast<int16_t>(minAutofit_));
    GloSetMaxAutofitSize(static_cast<int16_t>(maxAutofit_));
    GloSetTrueTypeMode(trueTypeMode_);
    GloSetRecordAnode(recordAnnotations_);
    GloSetEnableDetective(detective_);
  }

  std::array<GraphPtr, kGraphs> graphs_{};
  std::array<DrawEnv*, kDevices> devices_{};
  std::array<SelList*, kLists> lists_{};
  // The settings as they were, which the next input must find again.
  std::string fontFolder_ = GloGetDefaultFontPath() ? GloGetDefaultFontPath() : "";
  uint16_t minAutofit_ = GloGetMinAutofitSize(), maxAutofit_ = GloGetMaxAutofitSize();
  uint16_t trueTypeMode_ = GloGetTrueTypeMode();
  int32_t recordAnnotations_ = GloGetRecordAnode(), detective_ = GloGetEnableDetective();
};

void run(const uint8_t* data, size_t size) {
  namedFace = false;
  nested = {};
  SetForceCancellationCallBack(carryOn);
  SetErrorCallBack(heard);
  {
    FuzzInput in(data, size);
    Host host;
    for (int n = 0; n < kStepLimit && !in.empty(); ++n) host.step(in);
    nested = {};
  }
  SetErrorCallBack(nullptr);
  SetForceCancellationCallBack(nullptr);
}

}  // namespace
}  // namespace kx::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return kx::fuzz::runWithoutLeaks(kx::fuzz::run, data, size);
}
