// A sheet of every primitive, fill, dash and text orientation, drawn on the cairo device and on the vector
// device's SVG writer; an independent renderer draws the SVG, and the plain shapes must agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "cairo_canvas.h"
#include "kxsdk/drawing.h"
#include "kxsdk/effect_block.h"
#include "kxsdk/io.h"
#include "kxsdk/svg.h"
#include "kxsdk/vector_device.h"
#include "support/device_pictures.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

// The renderer's command line below repeats this size as plain numbers, and the shapes are placed
// for it, so all three have to change together.
constexpr int kWidth = 640, kHeight = 480;

// Turns a device pixel into the virtual coordinates that most drawing calls take. The result
// depends on the size of the device behind env, so it must be worked out again for each device.
Point16 at(const DrawEnv* env, int x, int y) {
  Point point{x, y};
  dvPoint(env, &point);
  return {static_cast<int16_t>(point.x), static_cast<int16_t>(point.y)};
}

// Device pixels in the middle of a shape that has a plain fill.
struct Probe {
  int x, y;
  const char* shape;
};

// One Sheet is drawn on both devices, so they get the same fills, lines and font. The effect areas
// point at blocks inside the object and the destructor frees the font, so a copied Sheet would
// point into the first one and free the font twice.
struct Sheet {
  AreaInst red = plainArea(52000, 8000, 8000);
  AreaInst green = plainArea(8000, 40000, 8000);
  AreaInst blue = plainArea(8000, 8000, 52000);
  AreaInst grey = plainArea(30000, 30000, 30000, 128);
  LineInst outline = plainLine(60);
  EffectBlock presetEffect{}, angledEffect{}, stopEffect{};
  AreaInst preset = plainArea(0, 0, 0), angled = plainArea(0, 0, 0), stops = plainArea(0, 0, 0);
  AreaInst hatch = plainArea(0, 0, 40000);
  FontInst* font = AllocFontInst();

  Sheet() {
    const auto effectFill = [](AreaInst& area, EffectBlock& block) {
      area.color.kind = KX_COLOR_EFFECT;
      area.color.effect = &block;
    };
    presetEffect.entries[0].kind = KX_EFFECT_PRESET_GRADIENT;
    presetEffect.entries[0].settings.preset = {{65535, 0, 0}, {0, 0, 65535}, {}, 0, 4, 0};
    effectFill(preset, presetEffect);
    angledEffect.entries[0].kind = KX_EFFECT_ANGLED_GRADIENT;
    angledEffect.entries[0].settings.angled = {{65535, 65535, 0}, {0, 40000, 0}, 50, 50, 45, {}, 1};
    effectFill(angled, angledEffect);
    stopEffect.entries[0].kind = KX_EFFECT_STOP_GRADIENT;
    GradientRecord& record = stopEffect.entries[0].settings.gradient;
    record.kind = KX_GRADIENT_RADIAL;
    record.units = KX_GRADIENT_BOX_FRACTIONS;
    record.stopCount = 3;
    record.stops[0] = {{65535, 65535, 65535}, 255, 0};
    record.stops[1] = {{65535, 30000, 0}, 255, 5000};
    record.stops[2] = {{20000, 0, 20000}, 255, 10000};
    record.geometry.radial = {{0.5, 0.5}, {0.4, 0.4}, 0.5, 0.5};
    effectFill(stops, stopEffect);
    hatch.pattern = 5;
    hatch.patternBackground = {65535, 65535, 50000};
    font->size = 900;
  }
  ~Sheet() { FreeFontInst(font); }

  // Draws in painting order, later shapes over earlier ones, and returns the points to compare.
  // Gradients, hatches, dashes and text are drawn without a probe, so their pixels are not
  // compared.
  std::vector<Probe> draw(DrawEnv* env) {
    std::vector<Probe> probes;
    // Rectangles take device pixels directly, unlike the ellipse, polygon and slices, whose
    // corners go through at() first.
    const auto rect = [&](AreaInst* area, int l, int t, int r, int b) {
      DrawRectDevice(env, area, &outline, l, t, r, b, 1, 0, 0, nullptr, 0);
    };
    rect(&red, 10, 10, 90, 70);
    rect(&grey, 50, 40, 130, 100);
    // The grey rectangle overlaps the red one from 50 to 90 across and 40 to 70 down. The three
    // probes thus see red alone, grey over the empty page and grey blended over red.
    probes.push_back({30, 25, "rectangle"});
    probes.push_back({110, 85, "translucent rectangle"});
    probes.push_back({70, 55, "translucent over opaque"});
    rect(&preset, 150, 10, 230, 70);
    rect(&angled, 250, 10, 330, 70);
    rect(&stops, 350, 10, 430, 70);
    rect(&hatch, 450, 10, 530, 70);
    const Point16 e1 = at(env, 550, 10), e2 = at(env, 630, 70);
    DrawEllipse(env, &green, &outline, e1.x, e1.y, e2.x, e2.y, 1, 0, 0, nullptr, 0);
    probes.push_back({590, 40, "ellipse"});

    const Point16 p1 = at(env, 20, 200), p2 = at(env, 20, 120), p3 = at(env, 120, 200);
    const Point16 triangle[] = {p1, p2, p3};
    DrawPolygon(env, &blue, &outline, nullptr, 3, triangle, 1, 0, 0, nullptr, 0, 0);
    probes.push_back({45, 180, "polygon"});
    const Point16 zig[] = {at(env, 140, 200), at(env, 170, 120), at(env, 200, 200), at(env, 230, 120)};
    DrawPolyline(env, nullptr, &outline, nullptr, 4, zig, 1, 0, 0, nullptr, 0);

    const Point16 box1 = at(env, 260, 110), box2 = at(env, 360, 210);
    const Rect pie{box1.x, box1.y, box2.x, box2.y};
    const auto slice = [&](AreaInst* area, double from, double to, int16_t fill) {
      const Point start = pointAtAngle(pie, from), end = pointAtAngle(pie, to);
      DrawSlice(env, area, &outline, &pie, &start, &end, fill, 1, 0, 0, nullptr, 0);
    };
    slice(&red, 0, 120, 100);
    slice(&green, 120, 240, 100);
    slice(&blue, 240, 360, 60);
    // The pie's centre is at (310, 160), so this point lies up and to the right at 45 degrees, 28
    // of the 50 pixels out, inside the first slice.
    probes.push_back({330, 140, "slice"});

    const Point16 thick1 = at(env, 400, 110), thick2 = at(env, 520, 170);
    const Rect top{thick1.x, thick1.y, thick2.x, thick2.y};
    const Point start = pointAtAngle(top, 180), end = pointAtAngle(top, 360);
    // Virtual y grows upwards, so the higher row minus the lower one gives a positive depth, here
    // that of 30 pixels.
    const int16_t depth = at(env, 0, 200).y - at(env, 0, 230).y;
    // The crust goes first so that the two halves of the top face, drawn next, cover its upper
    // edge. It spans 180 to 360 degrees, the front half.
    DrawSliceCrust(env, &green, &outline, &top, &start, &end, depth, 100, 1, 0, 0, nullptr, 0);
    const Point s1 = pointAtAngle(top, 0), s2 = pointAtAngle(top, 180);
    DrawSlice(env, &green, &outline, &top, &s1, &s2, 100, 1, 0, 0, nullptr, 0);
    DrawSlice(env, &red, &outline, &top, &s2, &s1, 100, 1, 0, 0, nullptr, 0);

    PathElement path[5]{};
    // Path points are device pixels. The pieces join without gaps: the arc around (590, 130) with
    // a radius of 30 starts at (560, 130), where the line ends, and stops at (620, 130), where the
    // curve takes over.
    path[0].kind = KX_PATH_MOVE_TO, path[0].data.point = {560, 200};
    path[1].kind = KX_PATH_LINE_TO, path[1].data.point = {560, 130};
    path[2].kind = KX_PATH_ARC, path[2].data.arc = {{590, 130}, 30, 20, 180, 360};
    path[3].kind = KX_PATH_CURVE_TO, path[3].data.curve = {{620, 160}, {640, 180}, {620, 200}};
    path[4].kind = KX_PATH_CLOSE;
    DrawPathDevice(env, &blue, &outline, 5, path, 1, 0, 0);
    probes.push_back({585, 170, "path"});

    // Styles 0 to 7 are drawn thin and 8 to 15 three times as thick, each as a vertical and a
    // horizontal stroke. The last one ends at column 10 + 15 * 39 + 30 = 625, inside the page.
    for (int style = 0; style < 16; ++style) {
      LineInst dashed = plainLine(style < 8 ? 40 : 120);
      dashed.dashStyle = static_cast<uint16_t>(style);
      const Point16 a = at(env, 10 + style * 39, 240), b = at(env, 40 + style * 39, 300);
      DrawLine(env, &dashed, a.x, a.y, a.x, b.y, 1, 0, 0, nullptr, 0);
      DrawLine(env, &dashed, a.x, b.y, b.x, b.y, 1, 0, 0, nullptr, 0);
    }

    const uint16_t orientations[] = {KX_TEXT_LEVEL,      KX_TEXT_TURNED_90, KX_TEXT_TURNED_180,
                                     KX_TEXT_TURNED_270, KX_TEXT_TURNED_45, KX_TEXT_TURNED_315};
    for (int i = 0; i < 6; ++i) {
      // The one font serves all six labels, so each pass sets every field that an earlier pass, or
      // the draw on the other device, may have changed.
      font->orientation = orientations[i];
      font->hAlign = KX_TEXT_CENTER;
      font->vAlign = KX_TEXT_MIDDLE;
      font->style = i == 0 ? KX_FONT_UNDERLINE : i == 1 ? KX_FONT_BOLD : i == 2 ? KX_FONT_ITALIC : 0;
      font->fancyBox.style = i == 0 ? KX_FRAME_PLAIN : KX_FRAME_NONE;
      font->border = plainLine(20);
      font->background = plainArea(60000, 60000, 40000);
      const Point16 l1 = at(env, 20 + i * 100, 330), l2 = at(env, 110 + i * 100, 460);
      const Box box{l1.x, l1.y, l2.x, l2.y};
      DrawLabel(env, font, &box, "Label", 1, 0, 0, nullptr, 0);
    }
    return probes;
  }
};

std::string svgOf(const std::function<void(DrawEnv*)>& draw) { return svgDrawn(kWidth, kHeight, draw); }

Bytes readAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(CairoSheet, PlainShapesAgreeWithTheSvgRendering) {
  const ScratchFolder folder;
  Sheet sheet;
  CairoCanvas canvas(kWidth, kHeight);
  const std::vector<Probe> probes = sheet.draw(canvas.env());
  EXPECT_EQ(canvas.status(), CAIRO_STATUS_SUCCESS);
  const Image cairo = canvas.image();

  // The stream closes at the end of this statement, so the whole SVG is on disk before the
  // renderer starts. The probes of this second draw are dropped, as they are the same constants.
  std::ofstream(folder.path("sheet.svg")) << svgOf([&](DrawEnv* env) { sheet.draw(env); });
  const std::string command =
      "rsvg-convert -w 640 -h 480 -o '" + folder.path("svg.png") + "' '" + folder.path("sheet.svg") + "'";
  // The test stops here if the renderer is not installed or fails, since there would be no picture
  // to decode.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Image svg = decodeImage(readAll(folder.path("svg.png")));
  ASSERT_EQ(svg.width, kWidth);
  ASSERT_EQ(svg.height, kHeight);

  for (const Probe& probe : probes) {
    const Argb a = cairo.at(probe.x, probe.y), b = svg.at(probe.x, probe.y);
    // Each pixel is wrapped in an image of its own because the comparison takes images. A
    // difference of 1 is allowed, as the two renderers may round a blend differently.
    const Image one = makeImage(1, 1, [&](int, int) { return a; });
    const Image two = makeImage(1, 1, [&](int, int) { return b; });
    EXPECT_LE(largestDifference(one, two), 1) << probe.shape << std::hex << ": cairo " << a << ", SVG " << b;
  }
  // To look at them: KX_SHEET_FOLDER=/tmp/sheet ctest ...
  if (const char* keep = std::getenv("KX_SHEET_FOLDER")) {
    // The folder has to exist already, because copy_file creates no directories.
    for (const char* name : {"svg.png", "sheet.svg"}) {
      std::filesystem::copy_file(folder.path(name), std::string(keep) + "/" + name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    // The device allocates this buffer, and it has to go back through DevBmc_FreeMemory once the
    // file is written.
    void* buffer = nullptr;
    uint32_t size = 0;
    writeSurfaceToNewBuffer(canvas.device(), &buffer, &size);
    std::ofstream(std::string(keep) + "/cairo.png", std::ios::binary).write(static_cast<char*>(buffer), size);
    DevBmc_FreeMemory(buffer);
  }
}

}  // namespace
}  // namespace kx::test
