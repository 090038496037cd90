/*
 * A device that draws nothing: it keeps each drawing call in `calls` for a test to inspect and
 * answers with results the test can set. The constructor puts the object's own address into the
 * callbacks of its DrawEnv, and the free functions in the kProcs tables find it again through
 * RecordingDevice::of. The shape functions record the call, then its looks, ids and points, and
 * ask `answer` last, as it reads the newest record. Text is measured by plain arithmetic on
 * charWidth and lineHeight, without a real font.
 */
#include "support/recording_device.h"

#include <cmath>
#include <cstring>

#include "kxsdk/draw_env.h"

namespace kx::test {
namespace {

// The reference points into the `calls` vector, so it holds only until the next call is recorded.
template <bool kDetect>
RecordedCall& record(DrawEnv* env, const char* slot) {
  RecordingDevice& device = RecordingDevice::of(env);
  RecordedCall& call = device.calls.emplace_back();
  call.slot = slot;
  call.detected = kDetect;
  return call;
}

template <bool kDetect>
KxResult answer(DrawEnv* env) {
  const RecordingDevice& device = RecordingDevice::of(env);
  if (kDetect) return device.detectAnswer;
  // With a failing object set, only calls for that object get drawAnswer: if it is 7, object 5
  // gets 0 and object 7 the answer. keepIds must have stored the object before this runs.
  if (device.failingObject && device.calls.back().object != device.failingObject) return 0;
  return device.drawAnswer;
}

// A null look leaves its flag false and the stored look as it was. The copies drop the effect
// pointer, so that a record keeps no such address of the caller's that may be stale when a test
// reads it.
void keepLooks(RecordedCall& call, const AreaInst* area, const LineInst* line,
               const FontInst* font = nullptr) {
  call.hasArea = area;
  call.hasLine = line;
  call.hasFont = font;
  if (area) call.area = *area, call.area.color.effect = nullptr;
  if (line) call.line = *line, call.line.color.effect = nullptr;
  if (font) {
    call.fontSize = font->size, call.fontColor = font->color, call.fontColor.effect = nullptr;
    call.fontOrientation = font->orientation;
  }
}

void keepIds(RecordedCall& call, uint16_t object, int16_t series, int16_t group, const void* extra,
             uint16_t extraSize) {
  call.object = object;
  call.series = series;
  call.group = group;
  if (extra)
    call.extra.assign(static_cast<const uint8_t*>(extra), static_cast<const uint8_t*>(extra) + extraSize);
}

// KX_DRAW_IDS declares object, series, group, extra and extraSize, which the body hands to
// keepIds.
template <bool kDetect>
KxResult line(DrawEnv* env, const LineInst* look, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
              KX_DRAW_IDS) {
  RecordedCall& call = record<kDetect>(env, "drawLine");
  keepLooks(call, nullptr, look);
  keepIds(call, object, series, group, extra, extraSize);
  call.points = {{x1, y1}, {x2, y2}};
  return answer<kDetect>(env);
}

// The corners are kept as given, without sorting left and right or top and bottom.
template <bool kDetect>
KxResult rect(DrawEnv* env, const AreaInst* area, const LineInst* look, int16_t left, int16_t top,
              int16_t right, int16_t bottom, KX_DRAW_IDS) {
  RecordedCall& call = record<kDetect>(env, "drawRect");
  keepLooks(call, area, look);
  keepIds(call, object, series, group, extra, extraSize);
  call.points = {{left, top}, {right, bottom}};
  return answer<kDetect>(env);
}

template <bool kDetect>
KxResult ellipse(DrawEnv* env, const AreaInst* area, const LineInst* look, int16_t left, int16_t top,
                 int16_t right, int16_t bottom, KX_DRAW_IDS) {
  RecordedCall& call = record<kDetect>(env, "drawEllipse");
  keepLooks(call, area, look);
  keepIds(call, object, series, group, extra, extraSize);
  call.points = {{left, top}, {right, bottom}};
  return answer<kDetect>(env);
}

template <bool kDetect>
KxResult slice(DrawEnv* env, const AreaInst* area, const LineInst* look, const Rect* box, const Point* start,
               const Point* end, int16_t fillPercent, KX_DRAW_IDS) {
  RecordedCall& call = record<kDetect>(env, "drawSlice");
  keepLooks(call, area, look);
  keepIds(call, object, series, group, extra, extraSize);
  call.points = {{box->left, box->top}, {box->right, box->bottom}, *start, *end};
  call.number = fillPercent;
  return answer<kDetect>(env);
}

// The depth pieces of a slice: the box, the rim points, and the depth in the number.
template <bool kDetect>
KxResult sliceFace(DrawEnv* env, const AreaInst* area, const LineInst* look, const Rect* box,
                   const Point* rim, int16_t depth, int16_t, KX_DRAW_IDS) {
  RecordedCall& call = record<kDetect>(env, "drawSliceFace");
  keepLooks(call, area, look);
  keepIds(call, object, series, group, extra, extraSize);
  call.points = {{box->left, box->top}, {box->right, box->bottom}, *rim};
  // Taken as unsigned, so a depth of -2 is recorded as 65534.
  call.number = static_cast<uint16_t>(depth);
  return answer<kDetect>(env);
}

// One body serves two slots; kRing decides just the name in the record.
template <bool kDetect, bool kRing>
KxResult sliceBand(DrawEnv* env, const AreaInst* area, const LineInst* look, const Rect* box,
                   const Point* start, const Point* end, int16_t depth, int16_t, KX_DRAW_IDS) {
  RecordedCall& call = record<kDetect>(env, kRing ? "drawSliceRing" : "drawSliceCrust");
  keepLooks(call, area, look);
  keepIds(call, object, series, group, extra, extraSize);
  call.points = {{box->left, box->top}, {box->right, box->bottom}, *start, *end};
  call.number = static_cast<uint16_t>(depth);
  return answer<kDetect>(env);
}

template <bool kDetect>
KxResult roundedRect(DrawEnv* env, const AreaInst* area, const LineInst* look, const Rect* box,
                     uint16_t cornerWidth, uint16_t cornerHeight, KX_DRAW_IDS) {
  RecordedCall& call = record<kDetect>(env, "drawRoundedRect");
  keepLooks(call, area, look);
  keepIds(call, object, series, group, extra, extraSize);
  // The third entry is the size of the corners, not a position.
  call.points = {{box->left, box->top}, {box->right, box->bottom}, {cornerWidth, cornerHeight}};
  return answer<kDetect>(env);
}

template <bool kDetect>
KxResult arc(DrawEnv* env, const LineInst* look, const Rect* box, const Point* start, const Point* end,
             KX_DRAW_IDS) {
  RecordedCall& call = record<kDetect>(env, "drawArc");
  keepLooks(call, nullptr, look);
  keepIds(call, object, series, group, extra, extraSize);
  call.points = {{box->left, box->top}, {box->right, box->bottom}, *start, *end};
  return answer<kDetect>(env);
}

template <bool kDetect, bool kClosed>
KxResult points(DrawEnv* env, const AreaInst* area, const LineInst* look, const FontInst* font, int16_t count,
                const Point16* list, KX_DRAW_IDS) {
  RecordedCall& call = record<kDetect>(env, kClosed ? "drawPolygon" : "drawPolyline");
  keepLooks(call, area, look, font);
  keepIds(call, object, series, group, extra, extraSize);
  for (int i = 0; i < count; ++i) call.points.push_back({list[i].x, list[i].y});
  return answer<kDetect>(env);
}

// The polygon slot has one more parameter than the polyline slot; this drops it, so that `points`
// can serve both.
template <bool kDetect>
KxResult polygon(DrawEnv* env, const AreaInst* area, const LineInst* look, const FontInst* font,
                 int16_t count, const Point16* list, KX_DRAW_IDS, uint16_t) {
  return points<kDetect, true>(env, area, look, font, count, list, object, series, group, extra, extraSize);
}

template <bool kDetect>
KxResult label(DrawEnv* env, const FontInst* font, const Box* box, const char* text, KX_LABEL_IDS) {
  RecordedCall& call = record<kDetect>(env, "drawLabel");
  keepLooks(call, nullptr, nullptr, font);
  keepIds(call, object, series, group, extra, extraSize);
  call.points = {{box->left, box->top}, {box->right, box->bottom}};
  if (text) call.text = text;
  return answer<kDetect>(env);
}

template <bool kDetect>
KxResult para(DrawEnv* env, const FontInst* font, const AreaInst* area, const LineInst* look, const Box* box,
              const char* text, KX_DRAW_IDS) {
  RecordedCall& call = record<kDetect>(env, "drawPara");
  keepLooks(call, area, look, font);
  keepIds(call, object, series, group, extra, extraSize);
  call.points = {{box->left, box->top}, {box->right, box->bottom}};
  if (text) call.text = text;
  return answer<kDetect>(env);
}

template <bool kDetect>
KxResult path(DrawEnv* env, const AreaInst* area, const LineInst* look, uint16_t count,
              const PathElement* elements, uint16_t object, int16_t series, int16_t group) {
  RecordedCall& call = record<kDetect>(env, "drawPath");
  keepLooks(call, area, look);
  keepIds(call, object, series, group, nullptr, 0);
  call.number = count;
  // One entry for each element, read from its point whatever its kind, so entry i belongs to
  // element i.
  for (int i = 0; i < count; ++i) call.points.push_back(elements[i].data.point);
  return answer<kDetect>(env);
}

// Answers 0 even when the test has set a failing drawAnswer.
KxResult setFont(DrawEnv* env, const FontInst* font, uint16_t, uint16_t) {
  keepLooks(record<false>(env, "setFont"), nullptr, nullptr, font);
  return 0;
}

// One more than the line feeds, so "a\nb" is 2 lines, and null or empty text is 1.
int32_t lineCount(const char* text) {
  int32_t lines = 1;
  for (; text && *text; ++text) lines += *text == '\n';
  return lines;
}

// The share of the measures that a text of the font takes.
double fontShare(const RecordingDevice& device, const FontInst* font) {
  // Sizes count in thousandths with the sign ignored: 500 and -500 both give 0.5.
  return device.measuresByFontSize && font ? std::abs(int32_t{font->size}) / 1000.0 : 1.0;
}

// Measures without recording. The width goes by bytes, so a character of several bytes counts
// several times: with charWidth 10 and a share of 0.5, "abcd" is 20 wide. The height is one line
// whatever the text holds, and the text must not be null.
KxResult stringDimensions(DrawEnv* env, const FontInst* font, const char* text, uint16_t* width,
                          uint16_t* height) {
  const RecordingDevice& device = RecordingDevice::of(env);
  const double share = fontShare(device, font);
  *width = wrap<uint16_t>(std::lround(device.charWidth * std::strlen(text) * share));
  *height = wrap<uint16_t>(std::lround(device.lineHeight * share));
  return 0;
}

// Unlike stringDimensions this is recorded, and its height grows with the lines. The width counts
// the bytes of all lines, line feeds too: with charWidth 10 and a share of 1, "ab\ncd" is 50 wide
// and two lines high.
KxResult textSize(DrawEnv* env, const FontInst* font, const char* text, uint32_t, uint16_t,
                  uint16_t lineBased, int32_t* width, int32_t* height) {
  RecordedCall& call = record<false>(env, "get2DTextSize");
  keepLooks(call, nullptr, nullptr, font);
  call.number = lineBased;
  // The request is already recorded by now; width and height stay untouched.
  if (!text) return E00_NO_DATA;
  call.text = text;
  const RecordingDevice& device = RecordingDevice::of(env);
  const double share = fontShare(device, font);
  *width = wrap32(std::lround(device.charWidth * std::strlen(text) * share));
  *height = wrap32(std::lround(device.lineHeight * lineCount(text) * share));
  return 0;
}

uint16_t fontScalable(DrawEnv* env) { return RecordingDevice::of(env).scalableFonts; }

// The full lineHeight whatever the font, as fontShare is not applied.
uint16_t fontHeight(DrawEnv* env) { return wrap<uint16_t>(RecordingDevice::of(env).lineHeight); }

// Never finds a point on a path; the record gets just the slot name and the element count.
KxResult pointOnPath(DrawEnv* env, const AreaInst*, const LineInst*, const fPoint2D*, uint16_t count,
                     const PathElement*, uint16_t, int16_t, int16_t) {
  record<false>(env, "isPointOnPath").number = count;
  return EDR_ITEM_NOT_FOUND;
}

KxResult begin(DrawEnv* env) {
  record<false>(env, "drawBegin");
  return answer<false>(env);
}

// The same functions fill a table for drawing and one for detection, and `detected` tells their
// records apart. The detection table leaves fonts, measures, begin and point queries null. Both
// have static storage, so a DrawEnv can point to them for as long as it lives.
template <bool kDetect>
constexpr DeviceProcs kProcs{
    .drawLine = line<kDetect>,
    .drawRect = rect<kDetect>,
    .drawRoundedRect = roundedRect<kDetect>,
    .drawEllipse = ellipse<kDetect>,
    .drawSlice = slice<kDetect>,
    .drawSliceFace = sliceFace<kDetect>,
    .drawSliceCrust = sliceBand<kDetect, false>,
    .drawSliceRing = sliceBand<kDetect, true>,
    .drawArc = arc<kDetect>,
    .drawPolygon = polygon<kDetect>,
    .drawPolyline = points<kDetect, false>,
    .drawLabel = label<kDetect>,
    .drawPara = para<kDetect>,
    .setFont = kDetect ? nullptr : setFont,
    .isFontScalable = kDetect ? nullptr : fontScalable,
    .getStringDimensions = kDetect ? nullptr : stringDimensions,
    .get2DTextSize = kDetect ? nullptr : textSize,
    .getFontMetricHeight = kDetect ? nullptr : fontHeight,
    .drawBegin = kDetect ? nullptr : begin,
    .drawPath = path<kDetect>,
    .isPointOnPath = kDetect ? nullptr : pointOnPath,
};

}  // namespace

RecordingDevice::RecordingDevice(bool recordDetection) : env_(DevGen_AllocDevice(&kProcs<false>)) {
  // hostData is this object's address, so the device must not move while its DrawEnv is in use.
  const DrawEnvCallbacks callbacks{.hostData = this};
  DESetCallbacks(env_, &callbacks);
  if (recordDetection) env_->detectProcs = &kProcs<true>;
}

RecordingDevice::~RecordingDevice() { DevGen_FreeDevice(env_); }

// The cast is unchecked: the DrawEnv must hold a RecordingDevice as its hostData.
RecordingDevice& RecordingDevice::of(const DrawEnv* env) {
  return *static_cast<RecordingDevice*>(env->callbacks.hostData);
}

// `byteWidth` is for each byte of text, since the measures multiply it by strlen. Both values
// apply to all later measures.
void RecordingDevice::measureTextInVirtualUnits(int32_t byteWidth, int32_t textLineHeight) {
  const Rect pixels{0, 0, 32766, 32766};
  DESetDestRect(env_, &pixels);
  charWidth = byteWidth;
  lineHeight = textLineHeight;
}

std::vector<std::string> RecordingDevice::slots() const {
  std::vector<std::string> names;
  // A detection call shows as "detect:drawRect", so one list in call order tells both kinds apart.
  for (const RecordedCall& call : calls) names.push_back((call.detected ? "detect:" : "") + call.slot);
  return names;
}

// The name alone decides, so drawing and detection calls both come back, to be parted by
// `detected`. The result is a copy and stays valid as `calls` grows.
std::vector<RecordedCall> RecordingDevice::callsTo(const std::string& slot) const {
  std::vector<RecordedCall> found;
  for (const RecordedCall& call : calls)
    if (call.slot == slot) found.push_back(call);
  return found;
}

}  // namespace kx::test
