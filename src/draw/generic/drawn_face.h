// The face that a device which names its faces, rather than opening font files, draws a look in.
#pragma once

#include <cstdint>

#include "kxsdk/instances.h"
#include "runtime/memory.h"

namespace kx {

// The family of the file that the font aliases give a look, as the raster device opens it, so that a face
// the host set by its file is the one that cairo draws and an SVG names; else the look's own name, or "Arial"
// for a name that cairo could not take. Found again only when the look's name or style, the font settings or
// the TrueType mode changed: finding it costs more than the rest of setting a font.
class DrawnFace {
 public:
  const String& of(const FontInst& font);
  // The pixel size that the raster device sets the look at in its built-in font, where it finds no face file
  // for the look; else 0. A device that names its faces sets such a look no smaller, so that what the raster
  // device draws legibly does not vanish on it.
  int32_t builtinEm(const FontInst& font);

 private:
  bool valid_ = false;
  uint32_t generation_ = 0;
  String lookFace_;  // As the look names it, empty for none.
  uint16_t style_ = 0, family_ = 0, charSet_ = 0, trueTypeMode_ = 0;
  String drawn_;
  bool builtin_ = false;
};

}  // namespace kx
