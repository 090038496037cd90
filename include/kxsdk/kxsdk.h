/** @file
 * The whole interface of the kxsdk chart engine. */
#pragma once

#include "kxsdk/attributes.h"
#include "kxsdk/base.h"
#include "kxsdk/chart_records.h"
#include "kxsdk/data_info.h"
#include "kxsdk/effect_block.h"
#include "kxsdk/format.h"
#include "kxsdk/gauge_looks.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/instances.h"
#include "kxsdk/locales.h"
#include "kxsdk/memory.h"
#include "kxsdk/node_kinds.h"
#include "kxsdk/objects.h"
#include "kxsdk/pictures.h"
#include "kxsdk/presets.h"
#include "kxsdk/results.h"
#include "kxsdk/slices.h"
#include "kxsdk/utf8.h"
