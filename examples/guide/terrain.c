/* A surveyed field of 15 by 20 heights as a 3D XYZ surface, at the sizes of a report. Writes terrain.png,
 * and terrain_800x600 and terrain_320x240 on each device. */
#include "sizes.h"

/* Heights in metres above sea level, measured every 20 m: a row from south to north, a column from west to
 * east. */
static const double kHeights[15 * 20] = {
    211.6, 212.1, 214.3, 214.0, 216.3, 217.3, 218.2, 221.2, 222.2, 225.5, 227.0, 229.2, 231.8, 234.0, 232.9,
    233.1, 233.7, 233.9, 232.5, 231.7, 212.6, 211.3, 214.3, 214.2, 215.2, 216.8, 219.4, 223.2, 224.6, 228.9,
    232.3, 234.7, 237.4, 237.7, 238.1, 237.9, 237.8, 235.7, 233.9, 233.4, 210.8, 211.4, 213.7, 214.8, 215.3,
    218.2, 220.8, 224.9, 228.6, 231.9, 238.0, 240.0, 243.7, 246.2, 244.9, 244.4, 241.2, 240.0, 237.7, 235.0,
    211.2, 210.9, 213.0, 214.2, 216.0, 218.2, 222.4, 226.7, 230.6, 236.5, 240.7, 247.2, 250.8, 253.5, 253.0,
    249.8, 246.9, 243.8, 238.5, 236.4, 208.9, 209.9, 211.0, 214.3, 214.8, 217.8, 221.8, 227.6, 231.4, 238.7,
    245.3, 251.9, 255.9, 258.1, 256.4, 254.4, 250.3, 246.9, 242.5, 236.7, 208.4, 209.6, 210.9, 213.2, 215.5,
    217.6, 220.7, 226.6, 232.4, 239.6, 247.2, 252.6, 256.6, 259.0, 258.8, 254.7, 252.5, 247.3, 242.6, 238.3,
    208.4, 209.6, 210.3, 213.3, 214.0, 216.7, 220.5, 225.0, 231.0, 236.6, 242.8, 248.9, 253.0, 255.7, 254.6,
    254.3, 249.7, 243.9, 239.6, 236.0, 208.0, 208.8, 212.2, 214.5, 215.3, 217.6, 219.4, 223.1, 228.2, 233.3,
    240.2, 243.5, 246.9, 251.0, 249.9, 247.1, 244.8, 239.8, 237.3, 235.2, 209.1, 210.6, 211.9, 214.5, 216.1,
    219.2, 220.2, 223.0, 224.9, 228.5, 234.1, 238.5, 241.1, 242.7, 242.9, 241.4, 238.0, 236.1, 233.1, 230.1,
    207.2, 210.6, 213.8, 218.0, 220.8, 220.5, 221.8, 222.2, 223.4, 224.2, 226.7, 229.6, 231.8, 233.2, 234.6,
    234.7, 233.4, 231.0, 230.0, 229.1, 207.5, 212.4, 217.2, 220.9, 223.2, 222.7, 220.8, 220.9, 219.4, 221.4,
    223.5, 224.0, 225.7, 228.3, 228.3, 227.0, 226.5, 226.0, 227.3, 226.7, 207.4, 212.8, 217.8, 221.3, 223.0,
    223.3, 220.3, 217.8, 218.8, 218.0, 218.7, 220.9, 221.0, 223.1, 223.8, 222.7, 223.0, 223.2, 223.2, 224.3,
    206.7, 210.5, 214.0, 219.8, 220.6, 220.7, 219.2, 217.8, 215.4, 216.4, 216.0, 217.1, 218.1, 217.8, 219.7,
    219.7, 219.9, 222.3, 221.3, 222.6, 206.5, 208.7, 211.3, 214.7, 216.5, 217.2, 214.6, 214.4, 213.0, 213.1,
    214.9, 215.1, 216.2, 217.6, 218.8, 218.5, 219.7, 220.2, 220.9, 222.1, 204.4, 206.4, 208.4, 211.5, 212.3,
    213.2, 213.2, 211.3, 212.0, 213.4, 213.9, 213.0, 213.9, 215.6, 215.6, 216.8, 217.3, 219.6, 220.7, 221.8,
};

int main(void) {
  if (!guide_start()) return 1;
  /* Each row of the survey is a series of 20 points, (z, x, y) as in a 3D scatter chart: metres north,
   * metres east and the height, each point at its own x and z on the floor's scales. */
  double north[15], east[20];
  for (int r = 0; r < 15; ++r) north[r] = 20.0 * r;
  for (int c = 0; c < 20; ++c) east[c] = 20.0 * c;
  GraphPtr graph =
      guide_xyz_surface("Survey of the north field (m above sea level)", 15, 20, north, east, kHeights);
  if (!graph) return 1;
  /* One colour for the whole surface: each strip between two rows takes the later row's colour. */
  const RGB16 earth = {0x7A7A, 0x9B9B, 0x5656};
  for (int16_t s = 0; s < 15; ++s) {
    const SeriesColorValue color = {s, earth.red, earth.green, earth.blue};
    guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color);
  }
  /* The heights lie between 200 and 260 m: a value axis from 0 would flatten the field. */
  const RangeValue heights = {1, {0, 0, 0}, 200.0, 260.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &heights);
  const int failed = guide_write(graph, "terrain.png", 1);
  return failed | sizes_finish(graph, "terrain", 1);
}
