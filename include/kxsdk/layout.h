/** @file
 * Drawing a whole graph, and laying out its elements. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Draws the layers whose switches are not 0, from back to front. Answers 0 or the first failure. */
KX_API KxResult DrawTheGraph(DrawEnv* env, GraphPtr graph, uint16_t drawGraph, uint16_t drawBackground,
                             uint16_t drawAnnotations);

/** Answers 1 when the page's area would leave a mark: it has a colour or an effect and is not wholly
 * transparent. Else 0. */
KX_API uint16_t IsGraphBackgroundVisible(GraphPtr graph);

/** As DrawTheGraph, but only rebuilds the detection lists. */
KX_API KxResult DryRunTheGraph(DrawEnv* env, GraphPtr graph, uint16_t drawGraph, uint16_t drawBackground,
                               uint16_t drawAnnotations);

/** Places and sizes the elements that `flags` names to suit the device. Answers a result code. */
KX_API KxResult PlaceDefaultElements(DrawEnv* env, GraphPtr graph, uint32_t flags, int16_t legendSide);

/** Fits the legend to its entries again. */
KX_API void RecalcLegend(DrawEnv* env, GraphPtr graph);

/** Copies the seven group-label permissions: turning by 45 and by 90 degrees, staggering, skipping,
 * truncating, wrapping and wrapping beside a vertical axis. Answers the last pointer. */
KX_API uint16_t* PDE_GetGroupLabelPermissions(uint16_t* rotate45, uint16_t* rotate90, uint16_t* stagger,
                                              uint16_t* skip, uint16_t* truncate, uint16_t* wrap,
                                              uint16_t* sideWrap);

KX_END_DECLS
