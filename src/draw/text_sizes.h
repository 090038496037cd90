// The sizes that a device gave for texts while one piece of a drawing is drawn, so that a text measured again
// the same way is not measured twice.
#pragma once

#include <cstddef>
#include <cstdint>

#include "draw/env.h"
#include "runtime/hash_map.h"
#include "runtime/memory.h"

namespace kx {

// An answer is kept for one font (all of it but its colours), width limit, wrap setting and text; any other
// measurement goes to the device. The store belongs to one draw environment for a while and is never shared
// between threads.
class TextSizeStore {
 public:
  struct Answer {
    Result result = E00_OK;
    int32_t width = 0, height = 0;
  };

  // At most `capacity` answers are kept; a store of capacity 0 keeps none.
  explicit TextSizeStore(size_t capacity = kUsualCapacity) : capacity_(capacity) {}

  const Answer* find(const FontInst& font, const char* text, uint32_t widthLimit, uint16_t wrap) const;
  // Keeps an answer while there is room. Never throws: without memory it keeps nothing.
  void keep(const FontInst& font, const char* text, uint32_t widthLimit, uint16_t wrap, const Answer& answer);

  static constexpr size_t kUsualCapacity = 4096;

 private:
  // Writes the key into `key`, whose room is reused.
  static void keyOf(String& key, const FontInst& font, const char* text, uint32_t widthLimit, uint16_t wrap);

  size_t capacity_;
  HashMap<String, Answer, StringHash> answers_;
  // The key being looked up, kept so that a lookup makes no allocation: a layout asks for hundreds of sizes,
  // and two short-lived blocks for each drifted the heap's layout from one chart to the next.
  mutable String scratch_;
};

// Puts a store on the draw environment for its lifetime, so that Get2DTextSize answers from it. A store that
// is already in place stays, with what it holds.
class TextSizeScope {
 public:
  explicit TextSizeScope(DrawEnv* env, size_t capacity = TextSizeStore::kUsualCapacity);
  ~TextSizeScope();
  TextSizeScope(const TextSizeScope&) = delete;
  TextSizeScope& operator=(const TextSizeScope&) = delete;

 private:
  DrawEnv* env_;
  TextSizeStore store_;
  bool installed_ = false;
};

}  // namespace kx
