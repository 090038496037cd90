/** @file
 * The records through which a host offers its data.
 *
 * Every callback answers nonzero for success, and `user` is GraphDataInfo::userData. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** The index that a label callback is not being asked for. */
enum { KX_NO_INDEX = 65535 };

/** The texts that a string callback is asked for. */
enum {
  KX_STRING_TITLE = 0,
  KX_STRING_SUBTITLE = 1,
  KX_STRING_FOOTNOTE = 2,
  KX_STRING_SERIES_TITLE = 3,
  KX_STRING_GROUPS_TITLE = 4,
  KX_STRING_X_TITLE = 5,
  KX_STRING_Y1_TITLE = 6,
  KX_STRING_Y2_TITLE = 7,
  KX_STRING_Y3_TITLE = 9,
  KX_STRING_Y4_TITLE = 10
};

/** The axes that a limits callback is asked for. */
enum {
  KX_LIMITS_Y1 = 0,
  KX_LIMITS_Y2 = 1,
  KX_LIMITS_X = 2,
  KX_LIMITS_Z = 3,
  KX_LIMITS_Y3 = 4,
  KX_LIMITS_Y4 = 5
};

/** The most levels that nested groups can have. */
enum { KX_MAX_GROUP_LEVELS = 32 };

/** A group's label on one level. */
typedef struct GroupLevelLabel {
  /** The number of members of the level, from 1; 0 counts as 1. */
  uint16_t word;
  /** The label, NUL-terminated. */
  char text[KX_TEXT_SIZE];
} GroupLevelLabel;

/** A group's labels on all its levels (8258 bytes). */
typedef struct GroupLevelInfo {
  /** The number of levels given. */
  uint16_t count;
  /** The labels, from the base level next to the axis outwards. */
  GroupLevelLabel levels[KX_MAX_GROUP_LEVELS];
} GroupLevelInfo;

/** Gives one value. */
typedef int16_t (*KxValueCallback)(uint16_t series, uint16_t group, double* value, void* user);

/** Gives the label of a group or of a series; the other index is KX_NO_INDEX. The group comes first. */
typedef int16_t (*KxLabelCallback)(uint16_t group, uint16_t series, char* text, uint16_t size, void* user);

/** Gives one of the KX_STRING_ texts. */
typedef int16_t (*KxStringCallback)(uint16_t id, char* text, uint16_t size, void* user);

/** Writes a value as text, for format codes of 60 and above. `reserved` is always null. */
typedef int16_t (*KxFormatValueCallback)(double value, char* text, uint16_t size, uint16_t code,
                                         uint16_t objectId, int16_t series, int16_t group, uint32_t item,
                                         void* user, int32_t* context, void* reserved);

/** Chooses the layer of data that the other callbacks answer from. */
typedef int16_t (*KxSelectPageCallback)(int16_t page, void* user);

/** Gives the least and the greatest value on one of the KX_LIMITS_ axes. */
typedef int16_t (*KxRawLimitsCallback)(uint16_t axis, double* minimum, double* maximum, void* user);

/** Gives the label of a member of nested groups; `members` holds a number from 1 for each level. */
typedef int16_t (*KxMemberLabelCallback)(uint16_t* members, uint16_t level, char* text, uint16_t size,
                                         void* user);

/** Gives a group's labels on all levels. */
typedef int16_t (*KxLevelInfoCallback)(uint16_t group, GroupLevelInfo* info, void* user, void* extra);

/** The same, told the number of levels in place of the user data. */
typedef int16_t (*KxLevelInfoByCountCallback)(uint16_t group, GroupLevelInfo* info, int16_t levelCount);

/** A host's data interface (136 bytes). All zero in a new graph. */
typedef struct GraphDataInfo {
  /** Gives the values of pulled data. */
  KxValueCallback getValue;
  /** Gives the labels of groups and series. */
  KxLabelCallback getLabel;
  /** Gives the titles and the other texts. */
  KxStringCallback getString;
  /** Writes values in the host's format codes. */
  KxFormatValueCallback formatValue;
  KxSelectPageCallback selectPage;  /**< Pulled data only. */
  KxRawLimitsCallback getRawLimits; /**< Pulled data only. */
  /** Kept as it is. */
  void* stored48;
  int16_t nPages;      /**< Layers of data offered. */
  int16_t groupCount;  /**< Sheet columns offered: values, not items. KX_MOST_GROUPS (kxsdk/graph_data.h)
                          counts items, not columns: a scatter chart's point takes two columns, so one
                          series of 16,000 points offers 32,000. */
  int16_t seriesCount; /**< Sheet rows offered. */
  /** Handed to every callback as `user`. */
  void* userData;
  int16_t sendFlag;   /**< Above 0 the data lies in the graph's pages; else it is pulled. */
  int16_t levelCount; /**< Levels of nested groups. */
  /** Kept as it is. */
  int16_t stored76;
  uint16_t* levelSizes;     /**< Members of each level. The graph never frees this or the next two. */
  uint16_t* currentMembers; /**< The current member of each level, from 1. */
  uint16_t* membersInUse;   /**< Read by AccMDCountBelow only. */
  KxMemberLabelCallback getMemberLabel; /**< Pulled data only. */
  /** Kept as it is. */
  void* stored112;
  KxLevelInfoCallback levelInfo; /**< With a level count, selects the nested category axis. */
  KxLevelInfoByCountCallback
      levelInfoByCount; /**< Preferred by AccTesmarMDInfo; never recorded or replayed. */
} GraphDataInfo;

/** Three pointers that a graph keeps for its host (24 bytes). */
typedef struct GraphResizeDataInfo {
  /** Kept for the host; the graph never reads them. */
  void* pointers[3];
} GraphResizeDataInfo;

/** Where data comes from: pages of the cell store, or the host's callbacks (176 bytes). */
typedef struct Storage {
  /** The pages in use. */
  int16_t pageCount;
  /** The pages that `pageIds` has room for. */
  int16_t pageCapacity;
  uint16_t* pageIds; /**< A tracked block. Entry 0 is the data sheet; 1 to 8 hold a waterfall's objects. */
  /** The host's data interface. */
  GraphDataInfo info;
  /** The pointers kept for the host. */
  GraphResizeDataInfo resizeInfo;
} Storage;

KX_END_DECLS
