/* A city's drinking water by where it went in 2025, in cubic metres, as a ring of shares with the year's
 * total in its hole, written with thousands separators, at the sizes of a report. The chart is kept as a
 * document, loaded again into a new graph and drawn from there, and the 800 x 600 layout is also drawn at
 * twice its pixels for print. Writes water_use.png, water_use_800x600 and water_use_320x240 on each device,
 * water_use.ovc, the loaded chart's water_use_loaded_800x600 on each device and
 * water_use_print_1600x1200.png. */
#include "sizes.h"

enum { kUses = 6 };
static const char* const kUseNames[kUses] = {"Households",        "Industry and trade",
                                             "Offices and shops", "Public buildings",
                                             "Network losses",    "Fire service and flushing"};
static const char* const kYear[1] = {"2025"};
static const double kCubicMetres[kUses] = {18420500, 6915200, 4233800, 1608400, 2791300, 312600};

int main(void) {
  if (!guide_start()) return 1;
  /* A ring reads the sheet of a pie: a series a slice, a group a ring. */
  GraphPtr graph = guide_chart("Drinking water supplied in 2025 (m3)", kUses, 1, kCubicMetres, kUseNames,
                               kYear, KX_VARIANT_RING_PIE);
  if (!graph) return 1;
  /* Flat, with each use's share, "54%", in white on its slice. */
  int failed = guide_ring_shares(graph);
  const int16_t shown = 1;
  /* The total in the hole, "34,281,800": a number format of its own, whole numbers in groups of three. */
  const AdvFormatStruct grouped = guide_number_format(0, 3);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_TOTAL_SHOWN, &shown) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_TOTAL_FORMAT, &grouped) != 1;
  /* PDE_PIE lays the ring out for the page. */
  const uint32_t flags = 0x807F7F | PDE_PIE;
  failed |= guide_write_with(graph, "water_use.png", flags);
  failed |= sizes_write_with(graph, "water_use", flags);
  /* For print: the 800 x 600 page and its layout, drawn with four times the pixels. */
  failed |= sizes_lay_out_with(graph, 800, 600, flags);
  failed |= ExportPNG_24_AA(graph, "water_use_print_1600x1200.png", 1600, 1200, 0, NULL, 1) != E00_OK;

  /* The document, saved from the 800 x 600 layout, loads into a graph made for one slice, which is laid out
   * again and drawn. */
  KxResult result = Save_TIFFGraph(graph, KX_LOAD_WHOLE, 1, 1, "water_use.ovc");
  FreeGraphPtr(graph);
  GraphPtr loaded = guide_pushed_graph(1, 1);
  if (result == E00_OK && loaded) result = Load_TIFFGraph(loaded, KX_LOAD_WHOLE, "water_use.ovc");
  failed |= result != E00_OK || sizes_lay_out_with(loaded, 800, 600, flags) ||
            sizes_export(loaded, "water_use_loaded", 800, 600);
  FreeGraphPtr(loaded);
  FiniQRVLIB();
  return failed;
}
