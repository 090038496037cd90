// Recording and replaying the labels of a host's value-label and level callbacks.
#include <algorithm>
#include <cstring>

#include "graph/graph.h"
#include "kxsdk/callback_storage.h"
#include "kxsdk/errors.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

// As the item of a search it matches whatever item a record has; series, group and object must
// still agree.
constexpr uint32_t kAnyItem = static_cast<uint32_t>(KX_ALL);
// Leaves room for the terminating zero in a field of KX_TEXT_SIZE.
constexpr size_t kLongestLabel = KX_TEXT_SIZE - 1;

int16_t ValueLabelCallbackWrapper(double value, char* text, uint16_t size, uint16_t code, uint16_t objectId,
                                  int16_t series, int16_t group, uint32_t item, void* user, int32_t* context,
                                  void* reserved);
int16_t MDLabelCallbackWrapper(uint16_t group, GroupLevelInfo* info, void* user, void* extra);

GraphDataInfo& infoOf(Graph& graph) { return graph.storage.info; }

bool isWrapped(const GraphDataInfo& info) {
  return info.formatValue == ValueLabelCallbackWrapper || info.levelInfo == MDLabelCallbackWrapper;
}

// The host's record as it would be without the stand-ins: what they replaced was saved before.
GraphDataInfo hostInfoOf(const Graph& graph) {
  GraphDataInfo host = graph.storage.info;
  const GraphDataInfo& saved = graph.host.savedInfo;
  if (host.formatValue == ValueLabelCallbackWrapper) host.formatValue = saved.formatValue;
  if (host.levelInfo == MDLabelCallbackWrapper) host.levelInfo = saved.levelInfo;
  if (isWrapped(graph.storage.info)) host.userData = saved.userData;
  return host;
}

int32_t startRecording(Graph& graph) {
  const GraphDataInfo host = hostInfoOf(graph);
  if (!host.formatValue && !host.levelInfo) return -1;
  graph.host.savedInfo = host;
  GraphDataInfo& info = infoOf(graph);
  // The wrappers find their graph through this pointer; the host's own pointer reaches its
  // callbacks from savedInfo.
  info.userData = &graph;
  if (host.formatValue) info.formatValue = ValueLabelCallbackWrapper;
  if (host.levelInfo) info.levelInfo = MDLabelCallbackWrapper;
  return 0;
}

// Replaying needs no host callbacks, but the host's data, label and string callbacks still get its user data.
void startReplaying(Graph& graph) {
  GraphDataInfo& info = infoOf(graph);
  // Only before the first wrapping is userData the host's. Later it points to the graph, and
  // saving it again would lose the host's pointer.
  if (!isWrapped(info)) graph.host.savedInfo.userData = info.userData;
  info.userData = &graph;
  info.formatValue = ValueLabelCallbackWrapper;
  info.levelInfo = MDLabelCallbackWrapper;
}

void stopStoring(Graph& graph) {
  GraphDataInfo& info = infoOf(graph);
  if (!isWrapped(info)) return;
  info = hostInfoOf(graph);
}

// A wrapper's failure is drawn as the label, so the host sees it.
void writeError(char* text, uint16_t size, const char* message) {
  if (text && size > 0) copyText({text, size}, message);
}

// Lets the host write the label, then stores what it wrote. Answers 1, or -1 when the host gives
// no label, or -2 when the label cannot be stored.
int16_t recordValueLabel(Graph& graph, double value, char* text, uint16_t size, uint16_t code,
                         uint16_t objectId, int16_t series, int16_t group, uint32_t item) {
  const GraphDataInfo& saved = graph.host.savedInfo;
  // The buffer is tested first, so the host is not called without room for its text.
  if (!text || size == 0 || !saved.formatValue ||
      saved.formatValue(value, text, size, code, objectId, series, group, item, saved.userData, nullptr,
                        nullptr) == 0) {
    writeError(text, size, "cbwrapper err -1");
    return -1;
  }
  // The host may have filled the buffer to its end, and AddCallbackStorage reads it as a
  // terminated string.
  text[size - 1] = '\0';
  if (AddCallbackStorage(&graph, series, group, item, objectId, text) != 0) {
    writeError(text, size, "cbwrapper err -2");
    return -2;
  }
  return 1;
}

// Finds the label by series, group, item and object alone. The value and its format code play no
// part, so data that changed since the recording still shows the recorded text.
int16_t replayValueLabel(Graph& graph, char* text, uint16_t size, uint16_t objectId, int16_t series,
                         int16_t group, uint32_t item) {
  uint32_t found = 0;
  if (!CallbackExists(&graph, series, group, item, objectId, &found)) {
    writeError(text, size, "cbwrapper err -3");
    return -3;
  }
  if (text && size > 0) copyText({text, size}, fieldText(graph.dataLook.vaCallbackStorage[found].text));
  return 1;
}

// `user` must be the graph, as startRecording and startReplaying set it. In any other mode this
// answers 0, while MDLabelCallbackWrapper answers 1.
int16_t ValueLabelCallbackWrapper(double value, char* text, uint16_t size, uint16_t code, uint16_t objectId,
                                  int16_t series, int16_t group, uint32_t item, void* user, int32_t*, void*) {
  Graph& graph = *static_cast<Graph*>(user);
  switch (graph.host.callbackMode) {
    case CallbackStorageMode::record:
      return recordValueLabel(graph, value, text, size, code, objectId, series, group, item);
    case CallbackStorageMode::replay:
      return replayValueLabel(graph, text, size, objectId, series, group, item);
    default: return 0;
  }
}

// Has no text buffer to show an error in, so a failure is told by the result alone: -1 from the
// host, -2 from storing, -3 when nothing is stored for the group.
int16_t MDLabelCallbackWrapper(uint16_t group, GroupLevelInfo* info, void* user, void* extra) {
  Graph& graph = *static_cast<Graph*>(user);
  switch (graph.host.callbackMode) {
    case CallbackStorageMode::record: {
      const GraphDataInfo& saved = graph.host.savedInfo;
      if (!info || !saved.levelInfo || saved.levelInfo(group, info, saved.userData, extra) == 0) return -1;
      return AddMDLabelCallbackStorage(&graph, group, info) == 0 ? 1 : -2;
    }
    case CallbackStorageMode::replay: {
      uint16_t found = 0;
      // Replaces the caller's whole record, not just its labels.
      if (!info || !MDLabelCallbackExists(&graph, group, &found)) return -3;
      *info = graph.dataLook.vaMDLabelCallbackStorage[found].info;
      return 1;
    }
    default: return 1;
  }
}

// The store is searched by series, group and object, and the item is compared among the records
// that share them. Ids are wrapped the same way here and when stored, or large ones would never
// match: object 40000 is kept as -25536. Answers -1 when nothing matches.
int findValueLabel(const Graph& graph, uint16_t series, uint16_t group, uint32_t item, int16_t objectId) {
  const StoredValueLabel wanted{.series = wrap16(series), .group = wrap16(group), .object = objectId};
  return graph.dataLook.vaCallbackStorage.findFirst(
      valueLabelKey(wanted),
      [item](const StoredValueLabel& record) { return item == kAnyItem || record.item == item; });
}

}  // namespace
}  // namespace kx

using namespace kx;

// The mode is set before the callbacks are exchanged, and stays set even when recording answers
// -1. An unknown mode is kept too, but leaves the callbacks as they are.
int32_t SetCallbackStorageMode(GraphPtr graph, uint32_t mode) {
  if (!graph) return 0;
  graph->host.callbackMode = static_cast<CallbackStorageMode>(mode);
  switch (mode) {
    case KX_CALLBACKS_RECORD: return startRecording(*graph);
    case KX_CALLBACKS_REPLAY: startReplaying(*graph); return 0;
    case KX_CALLBACKS_OFF: stopStoring(*graph); return 0;
    default: return 0;
  }
}

// Keeps one label for each key: drawing the same label again overwrites its text instead of
// growing the store.
int16_t AddCallbackStorage(GraphPtr graph, uint16_t series, uint16_t group, uint32_t item, uint16_t objectId,
                           const char* text) try {
  if (!graph) return E00_INVALID_NULL_ARG;
  ValueLabelStore& store = graph->dataLook.vaCallbackStorage;
  const int found = findValueLabel(*graph, series, group, item, wrap16(objectId));
  StoredValueLabel record{
      .series = wrap16(series), .group = wrap16(group), .object = wrap16(objectId), .item = item};
  // Cuts a long label between characters, so that no multi-byte character is split.
  copyText(record.text, cutAtCharacter(textOrEmpty(text), kLongestLabel));
  if (found >= 0) {
    // Only the text changes; the fields that the store searches by stay as they were.
    std::ranges::copy(record.text, store[found].text);
  } else {
    store.append(record);
  }
  return 0;
} catch (const std::bad_alloc&) {
  // The exception must not reach the host; recordValueLabel turns this error into -2.
  _FailNIL(nullptr, "G->DLObj.vaCallbackStorage", "com_callback", __LINE__);
  return E00_MEM_ERROR;
}

// `found` may be null, and is left alone when there is no match. The index holds only until the
// store changes.
uint16_t CallbackExists(GraphPtr graph, uint16_t series, uint16_t group, uint32_t item, int16_t objectId,
                        uint32_t* found) {
  const int index = graph ? findValueLabel(*graph, series, group, item, objectId) : -1;
  if (index < 0) return 0;
  if (found) *found = static_cast<uint32_t>(index);
  return 1;
}

// Answers the number of labels left, whether or not one was removed; 0 also stands for a null
// graph.
int16_t DeleteCallbackStorage(GraphPtr graph, uint16_t series, uint16_t group, uint32_t item,
                              int16_t objectId) {
  if (!graph) return 0;
  ValueLabelStore& store = graph->dataLook.vaCallbackStorage;
  const StoredValueLabel wanted{.series = wrap16(series), .group = wrap16(group), .object = objectId};
  // Compares the item exactly, so KX_ALL does not match every item here as it does in
  // findValueLabel.
  const int found = store.findFirst(valueLabelKey(wanted),
                                    [item](const StoredValueLabel& record) { return record.item == item; });
  if (found >= 0) store.remove(found);
  return wrap16(store.count());
}

// `text` must have room for KX_TEXT_SIZE bytes. It is left untouched when the store is empty.
void FindLongestCachedLabel(GraphPtr graph, char* text, uint16_t objectId) {
  if (!graph || !text || graph->dataLook.vaCallbackStorage.empty()) return;
  const ValueLabelStore& store = graph->dataLook.vaCallbackStorage;
  const StoredValueLabel* longest = &store[0];
  size_t longestLength = 0;
  for (const StoredValueLabel& record : store) {
    const size_t length = fieldText(record.text).size();
    // Length is counted in bytes, not in drawn width, and of equally long labels the first in the
    // store stays.
    if (record.object == wrap16(objectId) && length > longestLength) {
      longest = &record;
      longestLength = length;
    }
  }
  copyText({text, KX_TEXT_SIZE}, fieldText(longest->text));
}

// The group alone is the key; a second record for a group replaces the first.
int16_t AddMDLabelCallbackStorage(GraphPtr graph, uint16_t group, const GroupLevelInfo* info) try {
  if (!graph || !info) return E00_INVALID_NULL_ARG;
  LevelLabelStore& store = graph->dataLook.vaMDLabelCallbackStorage;
  if (const int found = store.findFirst(group); found >= 0) {
    store[found].info = *info;
  } else {
    store.append({group, *info});
  }
  return 0;
} catch (const std::bad_alloc&) {
  _FailNIL(nullptr, "G->DLObj.vaMDLabelCallbackStorage", "com_callback", __LINE__);
  return E00_MEM_ERROR;
}

uint16_t MDLabelCallbackExists(GraphPtr graph, uint16_t group, uint16_t* found) {
  const int index = graph ? graph->dataLook.vaMDLabelCallbackStorage.findFirst(group) : -1;
  if (index < 0) return 0;
  if (found) *found = static_cast<uint16_t>(index);
  return 1;
}

// `flags` may be null. It is written even for a null graph, as 0.
uint16_t CallbacksStoredInGraph(GraphPtr graph, uint16_t* flags) {
  uint16_t stored = 0;
  if (graph && !graph->dataLook.vaCallbackStorage.empty()) stored |= KX_STORED_VALUE_LABELS;
  if (graph && !graph->dataLook.vaMDLabelCallbackStorage.empty()) stored |= KX_STORED_LEVEL_LABELS;
  if (flags) *flags = stored;
  return stored != 0;
}

void FreeAllCallbackStorage(GraphPtr graph) {
  if (!graph) return;
  graph->dataLook.vaCallbackStorage.clear();
  graph->dataLook.vaMDLabelCallbackStorage.clear();
  graph->storage.info.levelCount = 0;
}

// The copy's slots came from the source and so name the stand-ins; they must call its own host data.
void CloneCallbackClientData(GraphPtr source, GraphPtr clone) {
  if (!source || !clone || !isWrapped(source->storage.info)) return;
  clone->host.callbackMode = source->host.callbackMode;
  clone->host.savedInfo = source->host.savedInfo;
  // With the source's pointer here, drawing the clone would record into and replay from the
  // source.
  clone->storage.info.userData = clone;
}
