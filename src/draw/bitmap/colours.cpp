// The colour slots: looks become canvas colours, a line's thickness and dashes, an area's pattern tile.
#include "draw/bitmap/colours.h"

#include <array>
#include <cstdlib>

#include "draw/generic/line_patterns.h"
#include "graph/instances.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/errors.h"
#include "kxsdk/geometry.h"
#include "kxsdk/memory.h"

namespace kx {
namespace {

constexpr int kTileSide = kFillPatternSide;
// The ground of a pattern that lets the shape's background through.
constexpr Rgba kTransparentGround = {255, 255, 254, 0};

// Looks are compared field by field: their padding holds anything.
bool sameColor(const ColorInst& a, const ColorInst& b) {
  return a.kind == b.kind && a.effect == b.effect && a.shadeState == b.shadeState &&
         a.colorIndex == b.colorIndex && a.red == b.red && a.green == b.green && a.blue == b.blue &&
         a.opacity == b.opacity;
}

bool sameShadow(const DropShadowInst& a, const DropShadowInst& b) {
  return a.offsetX == b.offsetX && a.offsetY == b.offsetY && a.red == b.red && a.green == b.green &&
         a.blue == b.blue && a.effectWord == b.effectWord && a.opacity == b.opacity &&
         a.effectSize == b.effectSize && a.storedPercent == b.storedPercent;
}

// Decides whether DevBmp_SetAreaColours may keep what is in the slot. A field that changes the
// slot has to be compared here; one left out would let a new look draw in the old colours.
bool sameLook(const AreaInst& a, const AreaInst& b) {
  return sameColor(a.color, b.color) && a.pattern == b.pattern &&
         a.patternBackground.red == b.patternBackground.red &&
         a.patternBackground.green == b.patternBackground.green &&
         a.patternBackground.blue == b.patternBackground.blue && sameShadow(a.shadow, b.shadow) &&
         a.bevel.lightAngle == b.bevel.lightAngle && a.bevel.intensity == b.bevel.intensity &&
         a.bevel.depth == b.bevel.depth && a.bevel.kind == b.bevel.kind;
}

// The width counts as well, because the canvas's thickness and dash runs are derived from it.
bool sameLook(const LineInst& a, const LineInst& b) {
  return sameColor(a.color, b.color) && a.width == b.width && a.dashStyle == b.dashStyle &&
         a.pointWidth == b.pointWidth && a.endStyle == b.endStyle && a.glow.on == b.glow.on &&
         a.glow.size == b.glow.size && a.glow.stored == b.glow.stored && a.glow.red == b.glow.red &&
         a.glow.green == b.glow.green && a.glow.blue == b.glow.blue;
}

// Hands over red, green and blue alone; the colour's transparency has no part in the entry.
pxColor resolve(pxImage& canvas, Rgba color) {
  return pxImageColorResolve(canvas, color.red, color.green, color.blue);
}

// The area's pattern on an 8 by 8 canvas of the export canvas's kind.
Owned<pxImage> patternTileOf(const pxImage& canvas, const AreaInst& area) {
  Owned<pxImage> tile =
      pxImageCreate(kTileSide, kTileSide, canvas.isTrueColor() ? kTrueColorMode : kPaletteMode);
  if (!tile) return nullptr;
  const Rgba ink = canvasColorOf(area.color);
  const pxColor foreground = pxImageColorAllocate(*tile, ink.red, ink.green, ink.blue);
  pxColor ground;
  // The sign chooses the ground and the absolute value the pattern: 5 puts pattern 5 on
  // patternBackground, -5 puts the same pattern on the see-through ground.
  if (area.pattern > 0) {
    const Rgba back = canvasColorOf(area.patternBackground);
    ground = pxImageColorAllocate(*tile, back.red, back.green, back.blue);
  } else {
    // Its blue of 254 keeps it apart from a pure white ink, which would otherwise have the
    // ground's very colour.
    ground = pxImageColorAllocate(*tile, kTransparentGround.red, kTransparentGround.green,
                                  kTransparentGround.blue);
    pxImageColorTransparent(*tile, ground);
  }
  std::array<uint8_t, kFillPatternCells> cells{};
  GetFillPattern(cells, wrap16(std::abs(area.pattern)));
  for (int x = 0; x < kTileSide; ++x) {
    // Cells run down the columns: cell 10 is x = 1, y = 2, as 10 = 1 * 8 + 2.
    for (int y = 0; y < kTileSide; ++y)
      tile->setColorAt(x, y, cells[x * kTileSide + y] ? foreground : ground);
  }
  return tile;
}

// Sets the plain colour first and replaces it by pxTiled only once the tile exists, so a look
// without a pattern, or one whose tile could not be made, fills solid.
void applyArea(BitmapDevice& device, pxImage& canvas, const AreaInst& area) {
  device.areaColor = resolve(canvas, canvasColorOf(area.color));
  if (area.pattern == 0) return;
  Owned<pxImage> tile = patternTileOf(canvas, area);
  if (!tile) return;
  device.release(device.patternTile);
  device.patternTile = std::move(tile);
  // The device owns the tile and the canvas is handed a bare pointer, so the tile has to live as
  // long as the canvas may draw with it.
  pxImageSetTile(canvas, device.patternTile.get());
  // The pattern's two colours are the look's own.
  if (!canvas.isTrueColor()) {
    // The tile's pixels hold entries of its own palette; the map turns them into the canvas's, so
    // entry 1 of the tile is found at tileColorMap[1].
    for (int entry = 0; entry < device.patternTile->colorsTotal; ++entry)
      canvas.tileColorMap[entry] = resolve(canvas, device.patternTile->paletteEntry(entry));
  }
  device.areaColor = pxTiled;
}

// The order matters. The dash runs are worked out from canvas.thick, so the thickness is set
// before the style. The style takes the colour slot as its `on` colour, which is pxAntiAliased on
// a smooth canvas, before pxStyled replaces it in the slot.
void applyLine(DrawEnv& env, BitmapDevice& device, pxImage& canvas, const LineInst& line) {
  device.lineColor = resolve(canvas, canvasColorOf(line.color));
  if (device.antialias) {
    pxImageSetAntiAliased(canvas, device.lineColor);
    device.lineColor = pxAntiAliased;
  }
  pxImageSetThickness(canvas, bmpLinePixels(env, line.width));
  if (line.dashStyle != 0) {
    DevBmp_SetLineStyle(canvas, line.dashStyle, device.lineColor, pxTransparent);
    device.lineColor = pxStyled;
  }
}

}  // namespace

// Goes by the effect of the look's colour alone; the pattern has no say.
bool fillsFromBox(const AreaInst& area) { return effectOf(area.color) != nullptr; }

// A shadow's colour is a look's too, and keeps its entry as the others do.
pxColor bmpObtainColor(pxImage& canvas, uint16_t red, uint16_t green, uint16_t blue) {
  return resolve(canvas, canvasColorOf(RGB16{red, green, blue}));
}

int bmpLinePixels(const DrawEnv& env, int32_t width) { return vdScaleHeight(&env, wrap16(width)); }

pxStyleRuns bmpLineStyleRuns(uint16_t style, int thickness) {
  DashPattern pattern;
  GetLineDashPattern(pattern, wrap16(style));
  return {thickness, pattern.lengths};
}

void DevBmp_SetLineStyle(pxImage& canvas, uint16_t style, pxColor on, pxColor off) {
  pxImageSetStyle(canvas, bmpLineStyleRuns(style, canvas.thick), on, off);
}

}  // namespace kx

using namespace kx;

// Without a canvas, as in a layout run, the slots only judge the look.
KxResult DevBmp_SetAreaColours(DrawEnv* env, const AreaInst* area) {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return wrap16(UINT16_MAX);
  const bool drawable = isVisible(area);
  pxImage* canvas = device->raster();
  if (!canvas || !area || (device->lastArea && sameLook(*device->lastArea, *area))) return drawable;
  // Remembered even when the look is not drawable, though the colour and tile then stay those of
  // the look before. Going from a visible look to a hidden one and back therefore applies the
  // visible one again.
  device->lastArea = *area;
  if (drawable) applyArea(*device, *canvas, *area);
  return drawable;
}

KxResult DevBmp_SetLineColours(DrawEnv* env, const LineInst* line) {
  BitmapDevice* device = bitmapOf(env);
  const bool drawable = isVisible(line);
  pxImage* canvas = device ? device->raster() : nullptr;
  if (!canvas || !line) return drawable;
  if (device->lastLine && sameLook(*device->lastLine, *line)) {
    // Each line of a dashed look starts with its first dash.
    if (line->dashStyle != 0) canvas->stylePos = 0;
    return drawable;
  }
  device->lastLine = *line;
  if (drawable) applyLine(*env, *device, *canvas, *line);
  return drawable;
}

KxResult DevBmp_SetFontColours(DrawEnv* env, const FontInst* font) {
  if (!isVisible(font)) return 0;
  BitmapDevice* device = bitmapOf(env);
  // No look is remembered for text: each call with a visible font and a canvas resolves the colour
  // anew.
  if (pxImage* canvas = device ? device->raster() : nullptr)
    device->fontColor = resolve(*canvas, canvasColorOf(font->color));
  return 1;
}

// The caller owns the block and gives it back through DisposeSFXHandle. It comes zeroed, so just
// the two header fields are set; when the allocation fails, the error is reported and the answer
// is null.
SFXHandle NewSFXHandle() {
  auto* block = static_cast<EffectBlock*>(_SDK_AllocPtrClear(sizeof(EffectBlock), nullptr, 0));
  if (!block) {
    xReportError(nullptr, 1111, 1, 0, __FILE__, __LINE__);
    return nullptr;
  }
  block->headerKind = 1;
  block->entryCount = 1;
  return block;
}

// Does nothing by itself; DisposeSFXHandle calls it before it frees the block.
void IsolateSFXHandle(SFXHandle) {}

void DisposeSFXHandle(SFXHandle block) {
  if (!block) return;
  IsolateSFXHandle(block);
  freeBlock(block);
}
