/** @file
 * The boxes and texts that remain of text charts. Nothing makes them; these calls take them away and keep
 * the indexes between boxes, texts and annotations in step. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Removes a box with its looks, and its text when it owns one. Answers 0; an index outside the list reports
 * ETX_RANGE on the graph and changes nothing. */
KX_API int16_t DeleteTCBox(GraphPtr graph, uint16_t box);
/** Removes a text. Answers 0, also for an index outside the list, which changes nothing. */
KX_API int16_t DeleteTCText(GraphPtr graph, uint16_t text);
/** Answers 1 when the graph has a box of that index, else 0. */
KX_API uint16_t IsBoxInRange(GraphPtr graph, int16_t box);

KX_END_DECLS
