/** @file
 * Recording the labels that a host's value-label and level callbacks give, and drawing them again without the
 * host.
 *
 * In record mode the graph's callback slots hold stand-ins that call the host and keep each answer; in replay
 * mode they answer from what was kept. The host's callbacks still receive the host's own user data. A null
 * graph has no records. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/data_info.h"

KX_BEGIN_DECLS

/** The modes of SetCallbackStorageMode. */
enum { KX_CALLBACKS_OFF = 0, KX_CALLBACKS_RECORD = 1, KX_CALLBACKS_REPLAY = 2 };

/** What CallbacksStoredInGraph reports. */
enum { KX_STORED_VALUE_LABELS = 1, KX_STORED_LEVEL_LABELS = 2 };

/** Switches the slots: on KX_CALLBACKS_OFF they give the host's callbacks and user data back. Answers 0; -1
 * to record when there is no host callback to record (the mode is stored even so). */
KX_API int32_t SetCallbackStorageMode(GraphPtr graph, uint32_t mode);

/** Keeps a value label of at most 255 bytes, replacing the one of these keys. Answers 0, or E00_MEM_ERROR
 * with nothing changed. */
KX_API int16_t AddCallbackStorage(GraphPtr graph, uint16_t series, uint16_t group, uint32_t item,
                                  uint16_t objectId, const char* text);
/** Answers 1 and stores the index of the first label of these keys, else 0. An item of KX_ALL matches any. */
KX_API uint16_t CallbackExists(GraphPtr graph, uint16_t series, uint16_t group, uint32_t item,
                               int16_t objectId, uint32_t* found);
/** Removes the first label of exactly these keys. Answers the number of labels left. */
KX_API int16_t DeleteCallbackStorage(GraphPtr graph, uint16_t series, uint16_t group, uint32_t item,
                                     int16_t objectId);
/** Copies the longest label of the object into a buffer of KX_TEXT_SIZE bytes; when the object has none, the
 * first label kept. Without labels the buffer stays as it was. */
KX_API void FindLongestCachedLabel(GraphPtr graph, char* text, uint16_t objectId);

/** Keeps the level labels of a group, replacing those kept for it. Answers 0, or E00_MEM_ERROR. */
KX_API int16_t AddMDLabelCallbackStorage(GraphPtr graph, uint16_t group, const GroupLevelInfo* info);
/** Answers 1 and stores the index of the group's level labels, else 0. */
KX_API uint16_t MDLabelCallbackExists(GraphPtr graph, uint16_t group, uint16_t* found);

/** Stores the KX_STORED_ bits of what is kept, and answers 1 when anything is, else 0. */
KX_API uint16_t CallbacksStoredInGraph(GraphPtr graph, uint16_t* flags);
/** Forgets every label, and the number of levels. */
KX_API void FreeAllCallbackStorage(GraphPtr graph);
/** Gives a copy of a recording or replaying graph the same mode and the host's callbacks. */
KX_API void CloneCallbackClientData(GraphPtr source, GraphPtr clone);

KX_END_DECLS
