// A device whose procedures only write down how they were called, for checking drawers without pixels.
#pragma once

#include <string>
#include <vector>

#include "draw/env.h"

#include <ostream>

// For comparing recorded points.
inline bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
inline std::ostream& operator<<(std::ostream& out, const Point& point) {
  return out << "(" << point.x << ", " << point.y << ")";
}

namespace kx::test {

struct RecordedCall {
  std::string slot;       // The DeviceProcs member, such as "drawPolygon".
  bool detected = false;  // Through the detect table.
  uint16_t object = 0;
  int16_t series = 0, group = 0;
  std::vector<Point> points;  // Corners or points, as the slot took them.
  bool hasArea = false, hasLine = false, hasFont = false;
  AreaInst area{};  // Copies without their effect blocks.
  LineInst line{};
  int16_t fontSize = 0;
  ColorInst fontColor{};  // Without its effect block.
  uint16_t fontOrientation = 0;
  std::string text;
  std::vector<uint8_t> extra;
  uint16_t number = 0;  // The slot's extra word: fill percent, wrap flag, line-based flag, element count.
};

// Owns a device whose draw table records, and optionally a detect table that records too.
class RecordingDevice {
 public:
  explicit RecordingDevice(bool recordDetection = false);
  ~RecordingDevice();
  RecordingDevice(const RecordingDevice&) = delete;
  RecordingDevice& operator=(const RecordingDevice&) = delete;

  DrawEnv* env() const { return env_; }
  // The slots that were called, in order, with "detect:" before those of the detect table.
  std::vector<std::string> slots() const;
  std::vector<RecordedCall> callsTo(const std::string& slot) const;

  std::vector<RecordedCall> calls;
  KxResult drawAnswer = 0;     // What the drawing slots of the draw table answer.
  KxResult detectAnswer = 0;   // What those of the detect table answer.
  uint16_t failingObject = 0;  // When set, only calls of this object answer drawAnswer; the others 0.
  // Text is this wide for each byte and this high for each line, in device units.
  int32_t charWidth = 0;
  int32_t lineHeight = 0;
  uint16_t scalableFonts = 0;  // What IsFontScalable answers.

  // Text of so many units a byte and a line, with one device unit to a virtual unit.
  void measureTextInVirtualUnits(int32_t byteWidth, int32_t textLineHeight);
  // With it set, those are the units of a font 1000 units high, and a text grows with its font.
  bool measuresByFontSize = false;

  static RecordingDevice& of(const DrawEnv* env);

 private:
  DrawEnv* env_;
};

}  // namespace kx::test
