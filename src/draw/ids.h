// The identity of a drawing call: which element of the chart a shape shows.
#pragma once

#include <cstdint>
#include <type_traits>

#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {

// A shape with a negated object id is detected but not drawn.
constexpr bool isHidden(uint16_t object) { return wrap16(object) < 0; }
constexpr uint16_t absoluteObject(uint16_t object) {
  return isHidden(object) ? wrap<uint16_t>(-object) : object;
}

// `{KX_OBJ_LEGEND}`, `{object, series, group}`, or `{}` for a shape that is never detected.
class DrawIds {
 public:
  constexpr DrawIds(int objectId = KX_OBJ_NONE, int seriesId = KX_ALL, int groupId = KX_ALL,
                    const void* extra = nullptr, uint16_t extraSize = 0)
      : object(wrap<uint16_t>(objectId)),
        series(wrap16(seriesId)),
        group(wrap16(groupId)),
        extraSize_(extra ? extraSize : 0),
        record_(extra) {}

  // The same series, group and extra data under another object id.
  constexpr DrawIds as(int objectId) const {
    DrawIds ids = *this;
    ids.object = wrap<uint16_t>(objectId);
    return ids;
  }
  constexpr DrawIds undetected() const { return as(KX_OBJ_NONE); }
  constexpr DrawIds hidden() const { return as(-absoluteObject(object)); }

  // With two bytes of extra data, such as the absolute series. The word is kept here.
  constexpr DrawIds withWord(int word) const {
    DrawIds ids(object, series, group);
    ids.word_ = wrap16(word);
    ids.extraSize_ = sizeof word_;
    return ids;
  }
  // With a record as extra data, which must outlive the ids.
  template <class Record>
  constexpr DrawIds withRecord(const Record& record) const {
    static_assert(std::is_trivially_copyable_v<Record>);
    return {object, series, group, &record, sizeof record};
  }

  constexpr const void* extra() const { return record_ || extraSize_ == 0 ? record_ : &word_; }
  constexpr uint16_t extraSize() const { return extraSize_; }

  uint16_t object;
  int16_t series;
  int16_t group;

 private:
  uint16_t extraSize_;
  int16_t word_ = 0;
  const void* record_;
};

}  // namespace kx
