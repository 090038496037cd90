/* Three regions' revenue over a year, about a billion euros a month kept to the cent, as tables a reader can
 * read: the year written in millions, and the first quarter in whole euros at the sizes of a report, each
 * with texts coloured by the host. Writes region_revenue.png, and region_quarter_800x600 and
 * region_quarter_320x240 on each device. */
#include "sizes.h"

/* Euros a month, a row a region. */
static const double kEuros[3][12] = {
    {1014112001.18, 947016386.65, 904839793.72, 907418532.25, 953539782.91, 1021512000.03, 1079366786.97,
     1099894135.14, 1073439711.12, 1012445443.05, 945597889.98, 904336498.81},
    {908067148.24, 955035254.73, 1023150983.06, 1080378443.58, 1099802666.56, 1072288135.61, 1010775366.26,
     944194773.27, 903860251.58, 908741756.16, 956543438.30, 1024783421.68},
    {1081367375.00, 1099682980.05, 1071116123.28, 1009102242.98, 942807435.22, 903411185.68, 909442164.27,
     958063909.23, 1026408853.35, 1082333300.65, 1099535111.44, 1069924004.49}};

/* The table's texts in the host's colours: the values of stripe 0 through the trend label's font of series 0,
 * the column headers through the pie title's font, the row names through the category labels' font. */
static void colour_texts(GraphPtr graph) {
  const RGB16 ink = {0x1C1C, 0x2C2C, 0x4444}, header = {0x2B2B, 0x4C4C, 0x7E7E},
              white = {0xFFFF, 0xFFFF, 0xFFFF};
  const SeriesColorValue pale = {0, 0xE8E8, 0xEEEE, 0xF6F6};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &pale); /* the cells' fill */
  guide_set(graph, KX_OBJ_TREND_LABEL, 0, KX_ATTR_FONT_COLOR, &ink);
  guide_set(graph, KX_OBJ_TABLE_GROUP_HEADER, KX_ALL, KX_ATTR_AREA_COLOR, &header);
  guide_set(graph, KX_OBJ_PIE_TITLE, KX_ALL, KX_ATTR_FONT_COLOR, &white);
  guide_set(graph, KX_OBJ_CATEGORY_LABEL, KX_ALL, KX_ATTR_FONT_COLOR, &header);
}

int main(void) {
  if (!guide_start()) return 1;
  /* Twelve columns of "1014112001.18" do not fit a page of 640 x 480 at 6 points. The cells keep the amounts
   * to the cent and write them in whole millions, "1014M": format code 35 set on each cell of the current
   * page, series s in row s + 5 and group g in column g + 3. */
  GraphPtr year = guide_table("Revenue by region (EUR)", 3, 12, &kEuros[0][0], kGuideRegions, kGuideMonths);
  if (!year) return 1;
  const int16_t page = GetCurrentPage(year);
  const uint8_t millions = 35;
  for (int16_t region = 0; region < 3; ++region)
    for (int16_t month = 0; month < 12; ++month)
      AssignReal(page, (int16_t)(region + 5), (int16_t)(month + 3), kEuros[region][month], millions,
                 KX_CELL_FROM_LIST);
  ChangeGraphType(year, KX_VARIANT_TABLE);
  guide_look(year, 2);
  colour_texts(year);
  int failed = guide_write(year, "region_revenue.png", 0);
  FreeGraphPtr(year);
  /* Three columns hold the whole amounts, to the cent, on a page of 320 x 240. */
  double euros[3 * 3];
  for (int region = 0; region < 3; ++region)
    for (int month = 0; month < 3; ++month) euros[region * 3 + month] = kEuros[region][month];
  GraphPtr quarter = guide_table("Revenue, first quarter (EUR)", 3, 3, euros, kGuideRegions, kGuideMonths);
  if (!quarter) return 1;
  ChangeGraphType(quarter, KX_VARIANT_TABLE);
  guide_look(quarter, 2);
  colour_texts(quarter);
  failed |= guide_write(quarter, "region_quarter.png", 0);
  return failed | sizes_finish(quarter, "region_quarter", 0);
}
