/** @file
 * Drawing a whole graph, and laying out its elements. */
#pragma once

#include "kxsdk/axes.h"
#include "kxsdk/base.h"
#include "kxsdk/detection.h"

KX_BEGIN_DECLS

/** What PlaceDefaultElements lays out. Paired bits (title and subtitle, each axis's title and labels) are
 * completed by the layout itself. */
enum {
  PDE_FRAME = 0x1, /**< The frame follows the depth offsets and the label skip inset. */
  PDE_TITLE = 0x2,
  PDE_SUBTITLE = 0x4,
  PDE_FOOTNOTE = 0x8,
  PDE_Y1_TITLE = 0x10, /**< Also the Y3 title. */
  PDE_Y2_TITLE = 0x20, /**< Also the Y4 title. */
  PDE_X_TITLE = 0x40,
  PDE_FREE_HIGHLIGHTS = 0x80, /**< Drops every highlight first. */
  PDE_LEGEND = 0x100,
  PDE_Y1_LABELS = 0x200,    /**< Also the Y3 labels. */
  PDE_Y2_LABELS = 0x400,    /**< Also the Y4 labels. */
  PDE_X_LABELS = 0x800,     /**< Category or numeric X labels, with label fitting. */
  PDE_RESET_FONTS = 0x1000, /**< The chosen elements' fonts go back to the default point sizes. */
  PDE_DATA_LABELS = 0x2000,
  PDE_GROW_FRAME = 0x4000, /**< Frame edges follow the free room outwards too. */
  PDE_PIE = 0x8000,        /**< The grid of 2D pies: pies a row, margins and label fonts from their labels. */
  PDE_RESET_HIGHLIGHTS = 0x10000,
  PDE_3D_CUBE = 0x20000,
  PDE_SERIES_SIZES = 0x40000, /**< Marker sizes, line depth and the bar-width cap. */
  PDE_3D_VIEW = 0x80000,      /**< The default 3D view. */
  PDE_TABLE_BOX = 0x100000,
  PDE_PIE_FRAME = 0x200000,   /**< Every frame edge of a 2D pie may move. */
  PDE_DEPTH_ANGLE = 0x400000, /**< The depth angle follows the device's aspect. */
  PDE_FIT_TITLE_WIDTH = 0x800000
};

/** Draws the layers whose switches are not 0, from back to front. Answers 0 or the first failure; a call from
 * a host's callback while the same graph is being laid out or drawn answers E00_INVALID_PARAMETER (see the
 * guide's Data). A cairo device measures texts only while a drawing is begun (kx_DrawBegin): before it, in
 * any draw mode, the answer is E00_FATAL_ERROR and the graph's detection lists stay as they were. */
KX_API KxResult DrawTheGraph(DrawEnv* env, GraphPtr graph, uint16_t drawGraph, uint16_t drawBackground,
                             uint16_t drawAnnotations);

/** Answers 1 when the page's area would leave a mark: it has a colour or an effect and is not wholly
 * transparent. Else 0. */
KX_API uint16_t IsGraphBackgroundVisible(GraphPtr graph);

/** As DrawTheGraph in the detection mode, but only rebuilds the detection lists; on a cairo device whose
 * drawing is not begun, it too answers E00_FATAL_ERROR and the lists stay as they were. */
KX_API KxResult DryRunTheGraph(DrawEnv* env, GraphPtr graph, uint16_t drawGraph, uint16_t drawBackground,
                               uint16_t drawAnnotations);

/** Puts `list` in the slot of a layer (the remainder of `layer` by 3: a KX_LAYER_ constant) and answers the
 * list that was there, which the caller then owns. A negative layer changes nothing and answers null. */
KX_API DetList* SwapDetListHandle(GraphPtr graph, int16_t layer, DetList* list);

/** Measures the graph in a dry run on `env` and pulls whatever reaches beyond its super-frame box back
 * inside: the frame's edges of a 2D chart, the view of a 3D one. Answers 1 when it changed either, else 0;
 * a dry run that fails (as on a cairo device whose drawing is not begun) changes nothing. */
KX_API uint16_t AdjustToKeepChartOnScreen(DrawEnv* env, GraphPtr graph);

/** Stores in `bounds` the extent, in virtual units, of the frame and of the labels round it as the last
 * detecting drawing recorded them; of a 3D chart, its cube's. Answers 1 when an axis label or a data label
 * of a 2D chart counted, else 0. */
KX_API uint16_t GetSuperFrameBounds(GraphPtr graph, DrawEnv* env, Rect* bounds);

/** Where PlaceDefaultElements puts the legend that it places: its `legendSide`. */
enum {
  PDE_SIDE_RIGHT = 0,
  PDE_SIDE_LEFT = 1,
  PDE_SIDE_BOTTOM = 2,
  PDE_SIDE_KEEP = 3 /**< The side of the frame on which the legend's box stands now. */
};

/** Places and sizes the elements that `flags` names to suit the device, with a legend on `legendSide` (a
 * PDE_SIDE_ constant), measuring on `env`. Answers a result code: E00_INVALID_PARAMETER from a host's
 * callback while the same graph is being laid out or drawn; E00_FATAL_ERROR, changing nothing, on a cairo
 * device whose drawing is not begun (kx_DrawBegin), which measures no text. */
KX_API KxResult PlaceDefaultElements(DrawEnv* env, GraphPtr graph, uint32_t flags, int16_t legendSide);

/** Switches the automatic layout on (nonzero) or off for the process; it is on at first. Answers the previous
 * value. */
KX_API uint16_t EnablePlaceDefaultElements(uint16_t on);

/** A word kept for the host and saved with the graph; the layout does not read it. */
KX_API uint16_t GetPDE_ExternalFlag(GraphPtr graph);
/** Answers the graph. */
KX_API GraphPtr SetPDE_ExternalFlag(GraphPtr graph, uint16_t value);

/** Answers 1 when `on` is 1, the graph's group-colour switch is set and it is a 2D bar or a 3D chart; else 0.
 */
KX_API uint16_t GroupsColorOverrideApplies(GraphPtr graph, uint16_t on);
/** Stores what GroupsColorOverrideApplies answers as the graph's group-colour override, and answers it.
 * Nothing else reads the override. */
KX_API uint16_t SetGraphGroupsColorOverride(GraphPtr graph, uint16_t on);

/** Turns a process flag that nothing reads over, and answers its new value (1, then 0). */
KX_API uint16_t Toggle4DFlag(void);

/** Gives an axis's labels as many decimals as its major step needs, at most 3 unless three would make two of
 * its ticks read alike or a tick other than 0 read 0 (then up to 15; a finer step is written in scientific
 * form), unless its label format is a host's (60 and above): replaces bits 8 to 11 of the format word and
 * sets bit 15. A share (codes 11 to 16) is judged, and given its further decimals, as the hundredfold value
 * that it writes: a step of 0.00004 reads "0.004%". A number in thousands or millions (codes 23 to 30 and 35
 * to 42) is judged as the part of a thousand or a million that it writes, with more decimals wherever the
 * step's own make two ticks alike: a step of 0.25 reads "0.00025K". A scientific code (17 to 22) counts its
 * decimals from each label's leading digit: it keeps the step's own, at most 3, where they tell the ticks
 * apart, else takes as many as do: a step of 1e-11 reads "1.000e-11". */
KX_API void SetAxisLabelDecimals(AxisRecord* axis, AxisDataRecord* data);

/** The plot frame less its insets, as the drawers fill it. */
KX_API void GetFrameInsetBox(GraphPtr graph, Box* out);

/** The widest and tallest group label on the device, in pixels (each at least 1), measured in the category
 * label font within *width when useGiven is non-zero, else the device width of 15000 virtual units. */
KX_API void MeasureGroupLabelsDevice(GraphPtr graph, DrawEnv* env, DataAccessor* acc, uint16_t* width,
                                     int16_t* height, int16_t useGiven, uint16_t wrap);

/** Gives the first level of nested labels the point size `size`, and every further level with a font the
 * same, or 1.2 times the level before when each level has its own font. */
KX_API void SetMDLevelFontSizes(DrawEnv* env, GraphPtr graph, uint16_t size);

/** Fits the legend to its entries again; on a cairo device whose drawing is not begun, which measures no
 * text, it changes nothing. */
KX_API void RecalcLegend(DrawEnv* env, GraphPtr graph);

KX_END_DECLS
