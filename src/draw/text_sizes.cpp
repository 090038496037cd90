/*
 * Sizes are found again by a byte string built from all that can change them. `find` and `keep`
 * build it through the same `keyOf`, and TextSizeScope makes the store reachable from the
 * environment while it lives.
 */
#include "draw/text_sizes.h"

#include <cstring>
#include <new>
#include <string_view>

namespace kx {
namespace {

void append(String& key, const void* bytes, size_t size) {
  key.append(static_cast<const char*>(bytes), size);
}

std::string_view viewOf(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// The length in front keeps neighbouring texts apart: "ab" then "c" and "a" then "bc" would
// otherwise give the same bytes.
void appendText(String& key, std::string_view text) {
  const uint32_t size = static_cast<uint32_t>(text.size());
  append(key, &size, sizeof size);
  key.append(text);
}

}  // namespace

void TextSizeStore::keyOf(String& key, const FontInst& font, const char* text, uint32_t widthLimit,
                          uint16_t wrap) {
  // The colours and the bookkeeping words do not change a size. The faces count by their names; the
  // pointers stay in the bytes, which can only make two equal fonts differ.
  FontInst shape;
  std::memcpy(&shape, &font, sizeof shape);
  shape.color = ColorInst{};
  shape.fitMode = 0;
  shape.changed = 0;
  const std::string_view face = viewOf(font.faceName), second = viewOf(font.secondFace.name),
                         words = viewOf(text);
  key.clear();
  // The three 32-bit words are the lengths that `appendText` writes.
  key.reserve(sizeof shape + sizeof widthLimit + sizeof wrap + 3 * sizeof(uint32_t) + face.size() +
              second.size() + words.size());
  append(key, &shape, sizeof shape);
  appendText(key, face);
  appendText(key, second);
  append(key, &widthLimit, sizeof widthLimit);
  append(key, &wrap, sizeof wrap);
  appendText(key, words);
}

const TextSizeStore::Answer* TextSizeStore::find(const FontInst& font, const char* text, uint32_t widthLimit,
                                                 uint16_t wrap) const {
  if (answers_.empty()) return nullptr;
  try {
    keyOf(scratch_, font, text, widthLimit, wrap);
    const auto found = answers_.find(scratch_);
    // Points at the stored entry, not a copy, so it is to be read before anything more is kept.
    return found == answers_.end() ? nullptr : &found->second;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void TextSizeStore::keep(const FontInst& font, const char* text, uint32_t widthLimit, uint16_t wrap,
                         const Answer& answer) {
  // A full store drops nothing: the earliest answers stay and later ones are measured each time.
  if (answers_.size() >= capacity_) return;
  try {
    keyOf(scratch_, font, text, widthLimit, wrap);
    // The map copies the key, so `scratch_` keeps its room for the next lookup.
    answers_.insert_or_assign(scratch_, answer);
  } catch (const std::bad_alloc&) {
  }
}

TextSizeScope::TextSizeScope(DrawEnv* env, size_t capacity) : env_(env), store_(capacity) {
  // An inner scope finds the outer one's store and leaves `installed_` false, so its end does not
  // take that store away.
  if (env_ && !env_->textSizes) {
    env_->textSizes = &store_;
    installed_ = true;
  }
}

TextSizeScope::~TextSizeScope() {
  if (installed_) env_->textSizes = nullptr;
}

}  // namespace kx
