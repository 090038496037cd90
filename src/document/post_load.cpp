// What a whole document does not store, derived again after its records, and the repairs of older documents.
#include <array>
#include <cstring>
#include <type_traits>

#include "attributes/codes.h"
#include "attributes/riser_apply.h"
#include "document/loader.h"
#include "graph/anode.h"
#include "graph/font_master.h"
#include "graph/graph.h"
#include "kxsdk/attributes.h"
#include "kxsdk/device.h"
#include "kxsdk/exports.h"
#include "kxsdk/graph.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/highlights.h"
#include "kxsdk/sheet_positions.h"
#include "kxsdk/walkers.h"
#include "runtime/text.h"

namespace kx::doc {

namespace {

// Before 2.11 fonts name their faces by the font master's index.
constexpr int kFontsByNameFrom = documentVersion(2, 11);
constexpr uint16_t kDefaultDpi = 96;
constexpr int16_t kGroupsTitleRow = 4, kGroupsTitleColumn = 2;
constexpr uint16_t kDefaultFamily = 34, kDefaultCharSet = 1;
constexpr uint16_t kReplayWidth = 640, kReplayHeight = 480;
constexpr uint16_t kFullPercent = 100;
constexpr size_t kTitleBuffer = 256;
constexpr int64_t kLabelFormatsPerSeriesFrom = writerVersionNumber(3, 1, 43);

bool readsEverything(uint32_t mask) { return mask != kMaskThumbnail && mask != kMaskDescription; }

const FontNameInfo* masterEntry(const Graph& graph, uint16_t index) {
  const FontMasterRec* master = graph.document.fontMaster.get();
  return master ? GetFontInfoFromIndex(master, static_cast<int16_t>(index)) : nullptr;
}

bool hasName(const char* name) { return name && *name; }

void resolveFaces(Graph& graph, FontInst& font) {
  if (!hasName(font.faceName)) {
    if (const FontNameInfo* entry = masterEntry(graph, font.family)) {
      font.family = entry->family;
      font.charSet = entry->charSet;
      setFaceName(font, entry->name);
    } else {
      font.family = kDefaultFamily;
      font.orientation = 0;
      font.charSet = kDefaultCharSet;
      setFaceName(font, kDefaultFace);
    }
  }
  // A second face outside the master stays as it is.
  SecondFace& second = font.secondFace;
  if (!hasName(second.name)) {
    if (const FontNameInfo* entry = masterEntry(graph, second.family)) {
      second.family = entry->family;
      second.charSet = entry->charSet;
      second.flags = entry->orientation;
      setSecondFaceName(font, entry->name);
    }
  }
}

void cleanFaces(FontInst& font) {
  if (!hasName(font.faceName)) {
    font.orientation = 0;
    font.family = kDefaultFamily;
    font.charSet = kDefaultCharSet;
    setFaceName(font, kDefaultFace);
  }
  if (!hasName(font.secondFace.name)) {
    font.secondFace.flags = 0;
    font.secondFace.family = kDefaultFamily;
    font.secondFace.charSet = kDefaultCharSet;
    setSecondFaceName(font, kDefaultFace);
  }
}

// Every font: those that WalkFonts visits, and the gauge's, which it does not.
void forEachFont(Graph& graph, KxFontCallback step) {
  WalkFonts(&graph, step, nullptr);
  step(&graph, &graph.gauge.font, nullptr, 0);
}

void resolveFonts(Graph& graph, int version) {
  FontMasterRec* master = graph.document.fontMaster.get();
  if (version >= kFontsByNameFrom) return forEachFont(graph, &CleanFont);
  if (master && GetFontMasterCount(master) == 0) {
    FontNameInfo arial{};
    std::memcpy(arial.name, kDefaultFace, sizeof kDefaultFace);
    arial.family = kDefaultFamily;
    arial.charSet = kDefaultCharSet;
    AddFontToFontMaster(master, &arial);
  }
  forEachFont(graph, &InitFontName);
}

// With series and groups exchanged, an old writer kept the groups title as the series title.
void moveLoneSeriesTitle(Graph& graph) {
  if (!graph.dataLook.seriesInColumns || graph.look.legend.showTitle != 0) return;
  char series[kTitleBuffer] = {}, groups[kTitleBuffer] = {};
  GetGraphSeriesTitle(&graph, series);
  GetGraphGroupsTitle(&graph, groups);
  const bool is3D = IsGraph3D(&graph) != 0;
  if (!*series || *groups || (is3D && graph.look.storedWords[0] == 0)) return;
  SetGraphGroupsTitle(&graph, series);
  SetGraphSeriesTitle(&graph, "");
}

void fixWholeDocument(Graph& graph, bool ownWriter) {
  DocumentSettings& document = graph.document;
  if (document.width == 0.0) document.width = DocumentSettings::kDefaultWidth;
  if (document.height == 0.0) document.height = DocumentSettings::kDefaultHeight;
  // The axis titles are placed by their offsets from the plot frame's top-left corner.
  TitleLook& titles = graph.look.titles;
  for (TitlePlace* title : {&titles.x, &titles.y1, &titles.y2, &titles.y3, &titles.y4})
    placeTitle(graph, *title, title->box);
  // Older writers did not keep the direction of the slices or the legend's word beyond its shown bit; this
  // one keeps both, with the pie settings (6079) and in 2030.
  if (ownWriter) return;
  graph.look.pie.bPieClockwise = 1;
  graph.look.legend.wLegendFlags =
      static_cast<uint16_t>(static_cast<int16_t>(graph.look.legend.wLegendFlags) % 2);
}

// The stored look effects of an older writer, whose record carries no writer version.
void takeGraphWideLabelFormat(Graph& graph) {
  const uint16_t code = graph.dataLook.dataY1.nDataTextFormat;
  for (DataSerDepLook& series : graph.dataLook.series) series.nDataTextFormat = code;
}

// A walker's step: an effect fill that lost its block is plain.
template <class Inst>
int16_t settleColour(GraphPtr, Inst* look, void*, uint16_t) {
  if (look && look->color.kind == KX_COLOR_EFFECT && !look->color.effect) look->color.kind = KX_COLOR_PLAIN;
  return 1;
}

}  // namespace

void SettleLoadedLooks(Graph& graph) {
  SeriesLooks& series = graph.look.series;
  for (AreaPtr& area : series.apSeriesArea)
    if (!area) area = newArea(graph.colours);
  for (LinePtr& line : series.lines)
    if (!line) line = newLine();
  for (LookSerDepLook& record : series.records) {
    if (!record.trendLine) record.trendLine = newLine();
    if (!record.font) record.font = newFont();
  }
  // A label level without a font of its own takes a copy of the one that drawing would give it.
  VarArray<FontPtr>& levels = graph.levelAxis.fonts;
  for (size_t level = 0; level < levels.size(); ++level) {
    if (levels[level]) continue;
    const FontInst& base =
        level > 0 && levels[0] ? levels[0]->plain() : graph.look.fonts.fntCategoryLabel.plain();
    levels[level] = cloneLook(base);
  }
  const AnodeMasterRec& master = graph.anodeMaster;
  for (anode* node = master.tail; node; node = node->pNext) {
    if (!node->pArea) node->pArea = cloneLook(master.defaultArea.plain());
    if (!node->pLine) node->pLine = cloneLook(master.defaultLine.plain());
    if (!node->pFont) node->pFont = cloneLook(master.defaultFont.plain());
  }
  WalkAreas(&graph, &settleColour<AreaInst>, nullptr);
  WalkLines(&graph, &settleColour<LineInst>, nullptr);
  forEachFont(graph, &settleColour<FontInst>);
}

namespace {

// Records the risers that the requests address as detection nodes, with the looks that they now have.
void measureRisers(Graph& graph) {
  if (DrawEnv* device = ZR_DryRunTheGraph(&graph, 1, 0, 0, kReplayWidth, kReplayHeight))
    kx_FreeDevice(device);
}

}  // namespace

void ReplayRiserEffects(Graph& graph) {
  if (graph.vtVisualize.empty()) return;
  if (!graph.editing.detLists[KX_LAYER_GRAPH]) measureRisers(graph);
  struct Effect {
    uint16_t kind;
    uint16_t VisualizeInst::*percent;
    void (*apply)(Graph&, const RiserEffectRequest&);
  };
  static constexpr Effect kEffects[] = {
      {VisualizeInst::kTransparency, &VisualizeInst::nTransparency, &ApplyTransRiser},
      {VisualizeInst::kSuppress, &VisualizeInst::nSuppress, &ApplySuppressRiser},
      {VisualizeInst::kGlow, &VisualizeInst::nGlow, &ApplyGlowRiser},
  };
  const VarArray<VisualizeInst> requests = std::move(graph.vtVisualize);
  graph.vtVisualize.clear();
  bool applied = false;
  for (const VisualizeInst& stored : requests) {
    RiserEffectRequest request{.series = stored.nSeries,
                               .group = stored.nGroup,
                               .red = stored.glowColor.red,
                               .green = stored.glowColor.green,
                               .blue = stored.glowColor.blue};
    if (stored.bBySeries) {
      request.group = KX_ALL;
      request.scope = 1;
    } else if (stored.bByGroup) {
      request.series = KX_ALL;
      request.scope = 2;
    }
    for (const Effect& effect : kEffects) {
      if (!(stored.wEffects & effect.kind)) continue;
      // An effect rebuilds the highlights of its risers from their detection nodes, so the nodes must carry
      // the effects put on before it.
      if (applied) measureRisers(graph);
      request.kind = effect.kind;
      request.percent = std::min(stored.*effect.percent, kFullPercent);
      effect.apply(graph, request);
      applied = true;
    }
  }
  // Applying may record requests of its own; the stored ones are gone either way.
  graph.vtVisualize.clear();
}

Result FinishGraphLoad(RecordReader& reader, Context& context, uint32_t mask) {
  Graph& graph = context.graph;
  const DocumentFormat& format = reader.format();
  const bool full = readsEverything(mask);
  const bool ownWriter = writtenByThisVersion(context);
  if (full) {
    // A document stores no distance of the 3D scale labels from their edges, and the reset below puts 20
    // steps there for older writers' documents; this writer's keep the graph's own, so that a 3D chart
    // draws its scale labels where it drew them before it was saved.
    std::array<int16_t, std::extent_v<decltype(Look::aWallLabel)>> offsets{};
    for (size_t k = 0; k < offsets.size(); ++k) offsets[k] = graph.look.aWallLabel[k].nOffset;
    PostInitLook(&graph);
    if (ownWriter)
      for (size_t k = 0; k < offsets.size(); ++k) graph.look.aWallLabel[k].nOffset = offsets[k];
    // The depth look's shear is made from the depth settings that the document brought.
    SetIMShear(&graph, nullptr);
  }
  CheckHighLightObjects(&graph);
  // The cell of the groups title and the colour of the shadows' and 3D walls' outline are set afresh for
  // the documents of older writers only: this one stores what the host set.
  if (full) {
    fixWholeDocument(graph, ownWriter);
    migrateOlderLooks(graph, format.minor);
    resolveFonts(graph, format.version());
    ReplayRiserEffects(graph);
    int16_t row = 0, column = 0;
    DLGetGroupsTitlePos(&graph, &row, &column);
    if (!ownWriter && (row != kGroupsTitleRow || column != kGroupsTitleColumn))
      DLSetGroupsTitlePos(&graph, kGroupsTitleRow, kGroupsTitleColumn);
  }
  LineInst* shadow = findLineSlot(graph.look, LineSlot::shadow);
  if (shadow && !ownWriter) shadow->color.colorIndex = KX_COLOR_INDEX_NONE;
  if (graph.document.dpi == 0) graph.document.dpi = kDefaultDpi;
  moveLoneSeriesTitle(graph);
  // This writer's legend cells are those of the names as the layout cut them and set them on lines, neither
  // of which the document keeps: the first drawing finds them again from the cells.
  if (full && ownWriter && graph.legend.laidOut) graph.legend.placed.unknown = true;
  if (writerVersion(context) < kLabelFormatsPerSeriesFrom) takeGraphWideLabelFormat(graph);
  return E00_OK;
}

}  // namespace kx::doc

using namespace kx;

int16_t InitFontName(GraphPtr graph, FontInst* font, void*, uint16_t) {
  if (graph && font) doc::resolveFaces(*graph, *font);
  return 1;
}

int16_t CleanFont(GraphPtr, FontInst* font, void*, uint16_t) {
  if (font) doc::cleanFaces(*font);
  return 1;
}
