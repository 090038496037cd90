// The draw environment: what every device has, and the record that only its own kind understands.
#pragma once

#include <optional>
#include <type_traits>

#include "kxsdk/device_procs.h"
#include "kxsdk/draw_env.h"
#include "runtime/geometry/viewport.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

enum class DeviceKind : uint64_t { none = 0, bitmap = 0xB173A2, vector = 0x7EC106, cairo = 0xBCA120 };

// The base of each kind's own record, which names its kind: `static constexpr DeviceKind kKind = ...`.
struct DeviceRecord {
  virtual ~DeviceRecord() = default;
  // Whether the device smooths the edges of what it paints.
  virtual bool smoothsEdges() const { return false; }
  // Whether the device can measure texts now; a device that cannot lays out and records every text as
  // taking no room.
  virtual bool measuresTexts() const { return true; }
};

struct Looks {
  const AreaInst* area = nullptr;
  const LineInst* line = nullptr;
  const FontInst* font = nullptr;
};

inline constexpr DeviceProcs kNoProcs{};

class TextSizeStore;

struct DrawEnv : Viewport {
  DrawEnv() = default;
  DrawEnv(const DrawEnv&) = delete;
  DrawEnv& operator=(const DrawEnv&) = delete;
  ~DrawEnv();

  // Whether calls reach the draw table and the detect table.
  bool draws() const { return drawMode == KX_MODE_DRAW || drawMode == KX_MODE_DRAW_AND_DETECT; }
  bool detects() const { return drawMode == KX_MODE_DETECT || drawMode == KX_MODE_DRAW_AND_DETECT; }
  // A bitmap device with smooth edges, on which the pies draw their depth obliquely.
  bool isAntialiasedBitmap() const { return kind == DeviceKind::bitmap && record && record->smoothsEdges(); }
  bool measuresTexts() const { return !record || record->measuresTexts(); }

  uint16_t drawMode = KX_MODE_DRAW_AND_DETECT;
  DeviceKind kind = DeviceKind::none;
  const DeviceProcs* drawProcs = &kNoProcs;    // Never null.
  const DeviceProcs* detectProcs = &kNoProcs;  // Never null.
  DrawEnvCallbacks callbacks{};
  Graph* boundGraph = nullptr;  // By DESetGraphData or a DeviceBinding: for exports, fonts and cancellation.
  Graph* hostGraph = nullptr;   // By DESetGraphData alone; that graph's BoundDevices lists this device.

  // Set by the drawing driver at the start of every drawing.
  Graph* graph = nullptr;
  const ColorInst* colorScheme = nullptr;  // KX_COLOR_SCHEME_SIZE entries.
  uint16_t orientationSwap = 0;            // The graph is drawn in another orientation than its stored one.
  uint16_t dpi = 0;

  // Detection.
  struct DetList** detListSlot = nullptr;  // The graph's slot for the layer being drawn.
  uint16_t hitTolerance = 0;               // The virtual width of two device units, as of the last node.
  Looks recordedLooks;                     // See RecordedAs.
  bool recordsHitArea = false;             // See HitAreaOnly.

  // Text.
  GlobalFontInfo globalFontInfo{.size = sizeof(GlobalFontInfo), .setsFitMode = 1, .plainFit = 1, .stored = 8};
  uint16_t exactTextMeasuring = 1;  // 0: label code estimates sizes.
  int16_t textScalePercent = 0;     // Line spacing; set by a device's setFont.
  uint16_t currentFancyStyle = 0;   // Of the current font; set by a device's setFont.

  // The clip that the innermost ClipScope set, to which the scope within it goes back; and the clip rectangle
  // that the device draws within now (virtual, none after a clip path), which the nodes drawn under it keep.
  // They differ where a drawer or a host sets a clip outside any scope.
  const Rect* scopedClip = nullptr;
  std::optional<Rect> clip;
  TextSizeStore* textSizes = nullptr;  // Of the innermost TextSizeScope: Get2DTextSize answers from it.

  // Only kept for the host.
  Rect frameRect{};
  Rect backgroundRect{};
  uint32_t ownerWindowHeight[2] = {0, 1};
  double overSamplingFactor = 1;

  Owned<DeviceRecord> record;  // Last, so that it is destroyed while the rest still stands.
};

static_assert(!std::is_polymorphic_v<DrawEnv>, "viewportOf relies on it");

// Binds the device to the graph as DESetGraphData does, until the host binds another or the graph is freed. A
// null graph unbinds it. Throws without memory, with nothing changed.
void bindHostGraph(DrawEnv& env, Graph* graph);

// A draw environment without a kind, which detects and draws through `procs`. Throws without memory.
Owned<DrawEnv> newDrawEnv(const DeviceProcs& procs);

// A device of the record's kind. DevGen_FreeDevice releases it with its record. Throws without memory.
template <class Record, class... Args>
Owned<DrawEnv> newDevice(const DeviceProcs& procs, Args&&... args) {
  Owned<DrawEnv> env = newDrawEnv(procs);
  env->record = makeOwned<Record>(std::forward<Args>(args)...);
  env->kind = Record::kKind;
  return env;
}

// The device's own record; null for no device or one of another kind.
template <class Record>
Record* recordOf(const DrawEnv* env) {
  return env && env->kind == Record::kKind ? static_cast<Record*>(env->record.get()) : nullptr;
}

// The least width and height of a device, in pixels.
inline constexpr int32_t kLeastDeviceSide = 2;
// What every kind's SetSize does. A side below kLeastDeviceSide or above KX_DEVICE_MAX_SIZE answers
// E00_FATAL_ERROR and keeps the old size.
Result setDeviceSize(DrawEnv& env, int32_t width, int32_t height);

}  // namespace kx
