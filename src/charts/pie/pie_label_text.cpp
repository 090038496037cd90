// The texts of the new engine's slice labels: up to four parts (name, value, percent, and the member list of
// the others slice), each with its font and its place in the label's text block. Also the ring's total.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "charts/pie/pie_label_looks.h"
#include "draw/env.h"
#include "draw/font_fit.h"
#include "draw/label_placement.h"
#include "draw/label_size.h"
#include "draw/nominal_text.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/highlights.h"
#include "runtime/text.h"

namespace kx {

SliceFormat FormatPieValue(PieDrawing& drawing, AbsoluteSeries series, AbsoluteGroup group, double value,
                           uint16_t object, char (&text)[KX_TEXT_SIZE]) {
  Graph& graph = *drawing.graph;
  AxisDataRecord& data = graph.dataLook.dataY1;
  SliceFormat format{&data.fmtDataText, data.nDataTextFormat};
  format.record = FixupIfDataTextIsSeriesDependent(&graph, KX_OBJ_PIE_VALUE_LABEL, series.id(), group.id(),
                                                   format.record, &format.code);
  format.record = FixupIfDataTextFormatWasHilited(&graph, KX_OBJ_PIE_VALUE_LABEL, series.id(), group.id(),
                                                  format.record, &format.code);
  text[0] = '\0';
  FormatLabelValue(&graph, value, text, KX_TEXT_SIZE, format.code, format.code, format.record, object,
                   series.id(), group.id(), static_cast<uint32_t>(-3),
                   const_cast<GraphDataInfo*>(&hostOf(*drawing.accessor)), nullptr);
  return format;
}

namespace {

constexpr int16_t kFitted = static_cast<int16_t>(PieLabelPlace::fittedInside);
constexpr uint16_t kInsideTexts = 1, kOutsideTexts = 2;
constexpr uint16_t kCentred = 1;

// A share written as a percentage in the slice's format.
void formatShare(const AdvFormatStruct& format, uint16_t code, double share, uint32_t lcid,
                 char (&text)[KX_TEXT_SIZE]) {
  AdvFormatStruct percent = format;
  percent.category = KX_FORMAT_PERCENT;
  text[0] = '\0';
  StdFormat(share, &percent, code, text, lcid);
}

// A label font at the record's size step. A font sized in virtual units rather than points keeps its size.
FontInst stepFont(PieDrawing& drawing, const FontInst& font, int16_t delta) {
  FontInst copy = font;
  if (copy.pointSize == 0) return copy;
  copy.pointSize = static_cast<uint16_t>(std::clamp<int32_t>(int32_t{copy.pointSize} + delta, 1, 65535));
  FontMapPointToVirtual(drawing.graph, &copy, drawing.env, 0);
  return copy;
}

struct Text {
  char text[KX_TEXT_SIZE] = "";
  TextSize size;
};

class LabelTexts {
 public:
  LabelTexts(PieDrawing& drawing, PieSliceLabel* records, AbsoluteGroup group, int16_t count)
      : d_(drawing), graph_(*drawing.graph), records_(records), group_(group), count_(count) {
    uint16_t length = 0;
    GetSeriesLabelTruncation(&graph_, &length, suffix_);
    suffix_[sizeof suffix_ - 1] = '\0';
  }

  void build(int i, uint16_t mode, int visibleSeries) {
    PieSliceLabel& r = records_[i];
    for (LabelPart& part : r.aPart) {
      part.szText[0] = '\0';
      part.x = part.y = part.cx = part.cy = 0;
    }
    r.cxLabel = r.cyLabel = 0;
    if (mode == kOutsideTexts && r.bInside && r.nValuePlace == kFitted && r.nNamePlace != kFitted) return;

    const AbsoluteSeries series = absoluteSeriesOf(*d_.accessor, visibleSeries);
    const uint16_t flags = sliceLookOf(*d_.accessor, series).wDataTextFlags;
    bool name = flags & kSliceNameLabel, value = flags & kSliceValueLabel;
    bool percent = flags & kSlicePercentText, sideBySide = flags & kSlicePartsSideBySide;
    value = value || percent;
    const bool detailed = r.bOthers && graph_.look.pie.bOthersDetail;
    if (r.bOthers && !detailed) {
      name = true;
      value = percent = sideBySide = false;
    }
    if (mode == kInsideTexts) {
      if (r.nValuePlace != kFitted) value = percent = false;
      if (r.nNamePlace != kFitted) name = false;
    } else if (mode == kOutsideTexts) {
      if (r.nValuePlace == kFitted) value = percent = false;
      if (r.nNamePlace == kFitted) name = false;
    }

    FontInst* valueLook = FixupIfLabelWasHilitedM4(&graph_, KX_OBJ_PIE_VALUE_LABEL, series.id(), group_.id(),
                                                   &pieValueFont(graph_));
    const FontInst valueFont = stepFont(d_, *valueLook, r.nFontDelta);
    Text valueText, percentText, nameText;
    SliceFormat format{&graph_.dataLook.dataY1.fmtDataText, graph_.dataLook.dataY1.nDataTextFormat};
    if (value) {
      const double shown = flags & kSliceShareForValue ? r.fShare : r.fValue;
      format = FormatPieValue(d_, series, group_, shown, KX_OBJ_PIE_NAME_LABEL, valueText.text);
      valueText.size = measureText(d_.env, valueFont, valueText.text, kUnwrappedWidth, 0);
    }
    if (percent) {
      formatShare(*format.record, format.code, r.fShare, GetGraphLCID(&graph_), percentText.text);
      percentText.size = measureText(d_.env, valueFont, percentText.text, kUnwrappedWidth, 0);
    }
    FontInst nameFont{};
    if (name) {
      FontInst* nameLook = FixupIfLabelWasHilitedM4(&graph_, KX_OBJ_PIE_NAME_LABEL, series.id(), group_.id(),
                                                    &pieNameFont(graph_));
      nameFont = stepFont(d_, *nameLook, r.nFontDelta);
      nameFont.hAlign = kCentred;
      copyText(nameText.text, r.szName);
      TruncateString(static_cast<uint16_t>(std::max<int16_t>(r.nMaxChars, 0)), nameText.text, suffix_);
      nameText.size = measureText(d_.env, nameFont, nameText.text, kUnwrappedWidth, 0);
    }
    AdvFormatStruct* memberFormat = FixupIfDataTextFormatWasHilited(
        &graph_, KX_OBJ_PIE_NAME_LABEL, series.id(), group_.id(), format.record, &format.code);

    for (LabelPart& part : r.aPart) {
      part.font = valueFont;
      part.font.hAlign = kCentred;
    }
    if (detailed) {
      if (mode == kOutsideTexts) buildMemberList(i, *memberFormat, format.code);
      return;
    }
    if (name) {
      setPart(r.aPart[0], nameText, KX_OBJ_PIE_NAME_LABEL, 0, 0);
      r.aPart[0].font = nameFont;
    }
    layOut(r, name ? &nameText : nullptr, value ? &valueText : nullptr, percent ? &percentText : nullptr,
           sideBySide);
  }

 private:
  static void setPart(LabelPart& part, const Text& text, uint16_t object, int32_t x, int32_t y) {
    copyText(std::span<char>(part.szText, kLabelPartText), text.text);
    part.nObjectId = object;
    part.x = saturate<int16_t>(x);
    part.y = saturate<int16_t>(y);
    part.cx = text.size.width;
    part.cy = text.size.height;
  }
  // Where a text set beside `first` starts: a third of a line after it.
  static int32_t besides(const Text& first) { return truncate32(first.size.width + 0.3 * first.size.height); }

  static void setBlock(PieSliceLabel& r, int32_t width, int32_t height) {
    r.cxLabel = saturate<int16_t>(width);
    r.cyLabel = saturate<int16_t>(height);
  }

  // The parts one under the other, or side by side, with the name (part 1) first.
  static void layOut(PieSliceLabel& r, const Text* name, const Text* value, const Text* percent,
                     bool sideBySide) {
    LabelPart* p = r.aPart;
    constexpr uint16_t kValue = KX_OBJ_PIE_VALUE_LABEL;
    if (name && !value) {
      setBlock(r, name->size.width, name->size.height);
    } else if (name && !sideBySide && !percent) {
      setPart(p[2], *value, kValue, 0, name->size.height);
      setBlock(r, std::max(name->size.width, value->size.width), name->size.height + value->size.height);
    } else if (name && !sideBySide) {
      const int32_t lh = std::max(value->size.height, percent->size.height);
      setPart(p[2], *value, kValue, 0, lh - value->size.height + name->size.height);
      setPart(p[3], *percent, kValue, besides(*value), lh - percent->size.height + name->size.height);
      setBlock(r, std::max<int32_t>(name->size.width, p[3].x + percent->size.width),
               p[2].y + value->size.height);
    } else if (name && !percent) {
      const int32_t lh = std::max(name->size.height, value->size.height);
      p[0].y = saturate<int16_t>(lh - name->size.height);
      setPart(p[1], *value, kValue, besides(*name), lh - value->size.height);
      setBlock(r, p[1].x + value->size.width, lh);
    } else if (name) {
      const int32_t lh = std::max(name->size.height, percent->size.height);
      p[0].y = saturate<int16_t>(lh - name->size.height);
      setPart(p[1], *percent, kValue, besides(*name), lh - percent->size.height);
      setPart(p[2], *value, kValue, 0, p[0].y + name->size.height);
      setBlock(r, std::max<int32_t>(value->size.width, p[1].x + percent->size.width),
               p[2].y + value->size.height);
    } else if (value && !percent) {
      setPart(p[0], *value, kValue, 0, 0);
      setBlock(r, value->size.width, value->size.height);
    } else if (value && !sideBySide) {
      setPart(p[0], *value, kValue, 0, 0);
      setPart(p[2], *percent, kValue, 0, value->size.height);
      setBlock(r, std::max(value->size.width, percent->size.width),
               value->size.height + percent->size.height);
    } else if (value) {
      const int32_t lh = std::max(value->size.height, percent->size.height);
      setPart(p[0], *value, kValue, 0, lh - value->size.height);
      setPart(p[1], *percent, kValue, besides(*value), lh - percent->size.height);
      setBlock(r, p[1].x + percent->size.width, lh);
    }
  }

  // The others slice's name over the list of its members, each with its share; a member whose whole line
  // would not fit the list is left out.
  void buildMemberList(int i, const AdvFormatStruct& format, uint16_t code) {
    PieSliceLabel& r = records_[i];
    const uint16_t maxChars = static_cast<uint16_t>(std::max<int16_t>(r.nMaxChars, 0));
    LabelPart& title = r.aPart[0];
    LabelPart& list = r.aPart[2];
    title.font.hAlign = list.font.hAlign = 0;
    Text name;
    copyText(name.text, graph_.look.pie.szOthersLabel);
    TruncateString(maxChars, name.text, suffix_);
    name.size = measureText(d_.env, title.font, name.text, kUnwrappedWidth, 0);
    setPart(title, name, KX_OBJ_PIE_NAME_LABEL, 0, 0);

    size_t length = 0;
    const uint32_t lcid = GetGraphLCID(&graph_);
    for (int j = i + 1; j < count_; ++j) {
      const PieSliceLabel& member = records_[j];
      if (member.nState != kSliceOthersMember) continue;
      char memberName[KX_TEXT_SIZE];
      copyText(memberName, member.szName);
      TruncateString(maxChars, memberName, suffix_);
      char share[KX_TEXT_SIZE];
      formatShare(format, code, member.fShare, lcid, share);
      const std::string_view parts[] = {memberName, "  ", share, j == count_ - 1 ? "" : "\n"};
      size_t line = 0;
      for (std::string_view part : parts) line += part.size();
      if (length + line >= kLabelMemberText) continue;
      for (std::string_view part : parts) {
        part.copy(list.szText + length, part.size());
        length += part.size();
      }
      list.szText[length] = '\0';
    }
    const TextSize members = measureText(d_.env, list.font, list.szText, kUnwrappedWidth, 0);
    list.nObjectId = KX_OBJ_PIE_VALUE_LABEL;
    list.y = name.size.height;
    list.cx = members.width;
    list.cy = members.height;
    setBlock(r, std::max(name.size.width, members.width), int32_t{name.size.height} + members.height);
  }

  PieDrawing& d_;
  Graph& graph_;
  PieSliceLabel* records_;
  AbsoluteGroup group_;
  int16_t count_;
  char suffix_[16] = "";
};

}  // namespace

void BuildPieLabelTexts(PieDrawing& drawing, PieSliceLabel* records, AbsoluteGroup group, int16_t count,
                        uint16_t mode, int16_t first, const int16_t* order) {
  LabelTexts texts(drawing, records, group, count);
  for (int i = std::max<int16_t>(first, 0); i < count; ++i) texts.build(i, mode, order[i]);
}

namespace {

// Whether the total in `font` stands within the ring's hole of half-axes `rx` by `ry` (virtual units), a
// pixel clear of its edge, by the measure every device shares: its line as long as no device draws it longer
// (faceReach) and as high as its digits ink, its corners within the hole's ellipse.
bool holdsTotal(const DrawEnv* env, const FontInst& font, const char* text, int16_t rx, int16_t ry) {
  const double a = std::abs(vdfScaleWidth(env, rx)) - 1, b = std::abs(vdfScaleHeight(env, ry)) - 1;
  if (a <= 0 || b <= 0) return false;
  const double halfWidth = faceReach(env, font, text) / 2.0;
  const double halfHeight =
      std::abs(vdfScaleHeight(env, halfInkedHeight(saturate<int16_t>(std::abs(font.size)))));
  return std::hypot(halfWidth / a, halfHeight / b) <= 1;
}

}  // namespace

KxResult DrawPieTotalLabel(PieDrawing& drawing, int16_t cx, int16_t cy, int16_t rx, int16_t ry,
                           PieCursor& cursor, VisibleGroup group) {
  Graph& graph = *drawing.graph;
  if (!graph.look.pie.bPieTotalLabel) return E00_OK;
  DataAccessor& acc = *drawing.accessor;
  double total = StdcGetTotal(cursor.stack);
  if (graph.look.pie.bTotalIsFirstValue) {
    total = 0;
    if (AccSetCurNode(acc, VisibleSeries(0), group) == E00_OK) AccQDItemAsReal(acc, &total, 0);
  }
  const int16_t absoluteGroup = AccGroupsCon2Abs(acc, group).id();
  // The host's value-format callback writes the total where it has one; otherwise the graph's total format
  // decides (the general form while its category is off). It is formatted from a copy, so that a drawing
  // leaves the format as the host set it.
  GraphDataInfo& host = const_cast<GraphDataInfo&>(hostOf(acc));
  const uint16_t code = host.formatValue ? uint16_t{KX_FORMAT_CODE_FIRST_HOST} : uint16_t{0};
  AdvFormatStruct format = graph.dataLook.fmtTotal;
  char formatted[KX_TEXT_SIZE] = "";
  FormatLabelValue(&graph, total, formatted, sizeof formatted, code, code, &format, KX_OBJ_PIE_TOTAL, 0,
                   absoluteGroup, static_cast<uint32_t>(-3), &host, nullptr);
  const char* text = formatted;
  while (*text == ' ') ++text;

  constexpr int16_t kTitleSeries = -3;
  FontInst& plain = pieTotalFont(graph);
  FontInst font = *FixupIfLabelWasHilitedM4(&graph, KX_OBJ_PIE_TOTAL, kTitleSeries, absoluteGroup, &plain);
  const auto boxAt = [&](const FontInst& measured) {
    const auto [width, height] = labelSize(drawing.env, text, &measured);
    return Box{saturate<int16_t>(cx - width / 2), saturate<int16_t>(cy + height / 2),
               saturate<int16_t>(cx + width / 2), saturate<int16_t>(cy - height / 2)};
  };
  Box box = boxAt(font);
  const Box centred = box;
  FixupIfLabelWasMoved(&graph, KX_OBJ_PIE_TOTAL, kTitleSeries, absoluteGroup, &box, &plain, drawing.env,
                       text);
  // A total that the hole does not hold shrinks as far as its least readable size, and gives way where even
  // then it would run over the slices round the hole; one that the host has moved keeps its place and size.
  const Box hole{0, 0, saturate<int16_t>(int32_t{rx} * graph.look.pie.nRingHole / 100),
                 saturate<int16_t>(int32_t{ry} * graph.look.pie.nRingHole / 100)};
  const auto holds = [&] { return holdsTotal(drawing.env, font, text, hole.right, hole.bottom); };
  const bool moved = box.left != centred.left || box.top != centred.top;
  if (!moved && !holds()) {
    const int16_t size = font.size;
    if (size <= 1 ||
        !fitFontSize(font, leastReadableSize(font, size), saturate<int16_t>(size - 1), size, holds))
      return E00_OK;
    box = boxAt(font);
  }
  // The slice labels drawn after it keep a space of their font from it along its line, as from a value: "Wind
  // offshore" on its slice beside the hole stood against the total, to read "Wind offshore99.97".
  drawing.classicLabels.keep(ShownLabels::inked(drawing.env, box, text, font.size), ShownLabels::kNoOwner,
                             valueLabelGap(drawing.env, font, text));
  return DrawLabel(drawing.env, &font, &box, text, KX_OBJ_PIE_TOTAL, kTitleSeries, absoluteGroup, nullptr, 0);
}

}  // namespace kx
