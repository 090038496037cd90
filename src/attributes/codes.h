// The tables of attribute codes. One row says all there is to say of a code: how many bytes its value has
// and what reads and writes it, so that a get, a set and GetAttrSize cannot disagree.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <type_traits>

#include "graph/graph.h"
#include "kxsdk/attributes.h"
#include "kxsdk/results.h"

namespace kx {

// The values that hosts lay out by the public header.
static_assert(sizeof(ShadowValue) == 10 && sizeof(SeriesColorValue) == 8 && sizeof(SeriesWordValue) == 4);
static_assert(sizeof(PresetValue) == 4 && sizeof(FontFrameValue) == 4 && sizeof(BevelValue) == 12);
static_assert(sizeof(FontNameInfo) == 36 && sizeof(EffectDescriptor) == 168 &&
              sizeof(EffectBlockValue) == 3464);
static_assert(sizeof(DropShadowInst) == 18 && sizeof(RGB16) == 6 && sizeof(Box) == 8);
static_assert(sizeof(RangeValue) == 24 && sizeof(DivisionsValue) == 14 && sizeof(CategoryGridValue) == 10);
static_assert(sizeof(MajorStepValue) == 16 && sizeof(StockPaneValue) == 68 && sizeof(AxisPanesValue) == 22 &&
              sizeof(ShadowOffsetValue) == 8);
static_assert(sizeof(SeriesRealValue) == 16 && sizeof(ErrorBarValue) == 32);

inline constexpr int16_t kDone = KX_ATTR_DONE;
inline constexpr int16_t kNotHandled = KX_ATTR_NOT_HANDLED;
inline constexpr int16_t kRefused = KX_ATTR_REFUSED;

// The element that a call addresses: the ids of the item's detection node, or KX_ALL, KX_ALL and
// KX_OBJ_NONE for the graph as a whole.
struct Target {
  int16_t series = KX_ALL;
  int16_t group = KX_ALL;
  uint16_t object = KX_OBJ_NONE;
};

inline constexpr Target kWholeGraph{};

using GetCode = int16_t (*)(Graph& graph, const Target& target, void* value);
using SetCode = int16_t (*)(Graph& graph, const Target& target, const void* value);

struct CodeRow {
  int16_t code;
  uint16_t size;  // Of the value, as GetAttrSize answers it.
  GetCode get;    // Null when the code cannot be read.
  SetCode set;    // Null when the code cannot be written.
};

// A table is sorted by code, each code once.
constexpr bool isCodeTable(std::span<const CodeRow> rows) {
  return std::adjacent_find(rows.begin(), rows.end(), [](const CodeRow& a, const CodeRow& b) {
           return a.code >= b.code;
         }) == rows.end();
}

constexpr const CodeRow* findCode(std::span<const CodeRow> rows, int code) {
  const auto row =
      std::lower_bound(rows.begin(), rows.end(), code, [](const CodeRow& r, int c) { return r.code < c; });
  return row != rows.end() && row->code == code ? &*row : nullptr;
}

// A missing row, or a row without that side, answers kNotHandled.
inline int16_t getByTable(std::span<const CodeRow> rows, Graph& graph, const Target& target, int code,
                          void* value) {
  const CodeRow* row = findCode(rows, code);
  return row && row->get ? row->get(graph, target, value) : kNotHandled;
}
inline int16_t setByTable(std::span<const CodeRow> rows, Graph& graph, const Target& target, int code,
                          const void* value) {
  const CodeRow* row = findCode(rows, code);
  return row && row->set ? row->set(graph, target, value) : kNotHandled;
}

// ---- Rows built from a field ----
//
// `field` is a lambda that names the field: [](Graph& g) -> auto& { return g.look.legend.columns; }.
// `check` (optional) sees the new value before it is stored: (Graph&, const T&) -> int16_t, 0 to go on,
// anything else is the answer and nothing is stored. `after` (optional) runs once it is stored: (Graph&).

struct NoHook {};

template <class T>
inline T readValue(const void* value) {
  T result;
  std::memcpy(&result, value, sizeof(T));
  return result;
}

template <class T>
inline void writeValue(void* value, const T& from) {
  std::memcpy(value, &from, sizeof(T));
}

template <auto field, auto check = NoHook{}, auto after = NoHook{}>
struct FieldCode {
  using T = std::remove_reference_t<decltype(field(std::declval<Graph&>()))>;
  static_assert(std::is_trivially_copyable_v<T>);

  static int16_t get(Graph& graph, const Target&, void* value) {
    writeValue(value, field(graph));
    return kDone;
  }
  static int16_t set(Graph& graph, const Target&, const void* value) {
    const T given = readValue<T>(value);
    if constexpr (!std::is_same_v<std::remove_cv_t<decltype(check)>, NoHook>) {
      if (const int16_t answer = check(graph, given)) return answer;
    }
    field(graph) = given;
    if constexpr (!std::is_same_v<std::remove_cv_t<decltype(after)>, NoHook>) after(graph);
    return kDone;
  }
};

template <auto field, auto check = NoHook{}, auto after = NoHook{}>
constexpr CodeRow fieldCode(int16_t code) {
  using F = FieldCode<field, check, after>;
  return {code, sizeof(typename F::T), &F::get, &F::set};
}

// A 32-bit field that travels as one word: a get answers its low half, a set stores the word sign-extended.
template <auto field>
struct WideFieldCode {
  static int16_t get(Graph& graph, const Target&, void* value) {
    writeValue(value, static_cast<uint16_t>(static_cast<uint32_t>(field(graph))));
    return kDone;
  }
  static int16_t set(Graph& graph, const Target&, const void* value) {
    using T = std::remove_reference_t<decltype(field(graph))>;
    field(graph) = static_cast<T>(static_cast<int32_t>(readValue<int16_t>(value)));
    return kDone;
  }
};

template <auto field>
constexpr CodeRow wideFieldCode(int16_t code) {
  return {code, sizeof(uint16_t), &WideFieldCode<field>::get, &WideFieldCode<field>::set};
}

// A code with logic of its own, whose value is a `Value`. A side that the code lacks is `nullptr`.
template <class Value, GetCode get, SetCode set>
constexpr CodeRow ownCode(int16_t code) {
  return {code, sizeof(Value), get, set};
}

// A margin record's four margins seen as a box: left, top, right, bottom. `margins` names the record.
template <auto margins>
struct MarginBoxCode {
  static int16_t get(Graph& graph, const Target&, void* value) {
    const auto& m = margins(graph);
    writeValue(value, Box{m.left, m.top, m.right, m.bottom});
    return kDone;
  }
  static int16_t set(Graph& graph, const Target&, const void* value) {
    const auto box = readValue<Box>(value);
    auto& m = margins(graph);
    m.left = box.left;
    m.top = box.top;
    m.right = box.right;
    m.bottom = box.bottom;
    return kDone;
  }
};

template <auto margins>
constexpr CodeRow marginBoxCode(int16_t code) {
  return {code, sizeof(Box), &MarginBoxCode<margins>::get, &MarginBoxCode<margins>::set};
}

// ---- Tables gathered from lists ----

template <size_t... N>
constexpr auto joinRows(const std::array<CodeRow, N>&... lists) {
  std::array<CodeRow, (N + ...)> all{};
  size_t at = 0;
  ((std::copy(lists.begin(), lists.end(), all.begin() + at), at += N), ...);
  return all;
}

// A row of code 0 stands for a code that an element of a matrix does not have.
template <size_t N>
constexpr size_t countRows(const std::array<CodeRow, N>& rows) {
  return static_cast<size_t>(
      std::count_if(rows.begin(), rows.end(), [](const CodeRow& r) { return r.code; }));
}

// The rows of real codes, in code order.
template <size_t Count, size_t N>
constexpr std::array<CodeRow, Count> sortedRows(const std::array<CodeRow, N>& rows) {
  std::array<CodeRow, Count> sorted{};
  std::copy_if(rows.begin(), rows.end(), sorted.begin(), [](const CodeRow& r) { return r.code; });
  std::sort(sorted.begin(), sorted.end(), [](const CodeRow& a, const CodeRow& b) { return a.code < b.code; });
  return sorted;
}

// ---- Number formats ----

int32_t encodingOf(const Graph& graph);
// A format leaves and enters the graph field by field, each text cut to its field.
void formatOut(Graph& graph, void* value, const AdvFormatStruct& format);
void formatIn(Graph& graph, AdvFormatStruct& format, const void* value);

// An axis title keeps its offset from the plot frame, which is what places it.
void placeTitle(Graph& graph, TitlePlace& title, const Box& box);

// ---- The tables of the engine classes ----

std::span<const CodeRow> commonGraphCodes();  // The graph-wide codes of the common class.
std::span<const CodeRow> pieCodes();          // The pie class.
std::span<const CodeRow> graph3DCodes();      // The graph-wide codes of the 3D class.

// The 2D class keeps one table for each kind of record; no code is in two of them.
std::span<const CodeRow> barWordCodes();   // The graph-wide words of the Look and the data look.
std::span<const CodeRow> axisCodes();      // The axis records and the axis data records.
std::span<const CodeRow> dataTextCodes();  // The data label's number format.
std::span<const CodeRow> seriesCodes();    // One series, one group or one highlighted item.
std::span<const CodeRow> blockCodes();     // The table-chart look, the gauge and the graph record's blocks.
const CodeRow* findBarCode(int code);

// The size of the value of a code of the area, line and font looks or of the common item path; 0 for none.
uint16_t instanceCodeSize(int code);

}  // namespace kx
