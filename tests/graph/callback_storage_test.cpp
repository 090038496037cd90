/*
 * Puts SetCallbackStorageMode through its record, replay and off modes on a real graph, with two
 * host callbacks that write text and note the user pointer they receive. The tests call through
 * the slots of graph->storage.info, so they reach whichever function the current mode has put
 * there. The global host holds the evidence of a host call and is reset before each test. The last
 * test leaves the modes aside and works on the stored label records directly.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

struct Host {
  int calls = 0;
  // Neither null nor the address of a test's data, so a callback that was handed null can be told
  // from one that never ran.
  void* lastUser = reinterpret_cast<void*>(1);
};
Host host;

// The text spells out the arguments, so a label replayed for the wrong series or group shows at
// once. Only this callback counts its calls, which is how a replayed text is told from a freshly
// made one.
int16_t hostValueLabel(double value, char* text, uint16_t size, uint16_t, uint16_t, int16_t series,
                       int16_t group, uint32_t, void* user, int32_t*, void*) {
  ++host.calls;
  host.lastUser = user;
  std::snprintf(text, size, "v%g s%d g%d", value, series, group);
  return 1;
}

int16_t hostLevels(uint16_t group, GroupLevelInfo* info, void* user, void*) {
  host.lastUser = user;
  info->count = 1;
  std::snprintf(info->levels[0].text, sizeof info->levels[0].text, "level of %d", group);
  return 1;
}

class CallbackStorage : public testing::Test {
 protected:
  void SetUp() override { host = {}; }

  // Reads the slot and its userData anew on each call, because a mode switch may change both. A
  // pointer kept from before the switch would test the wrong function.
  int16_t callSlot(double value, int16_t series, int16_t group, char (&text)[KX_TEXT_SIZE]) {
    const GraphDataInfo& info = graph->storage.info;
    return info.formatValue(value, text, KX_TEXT_SIZE, 60, KX_OBJ_DATA_LABEL, series, group, 0, info.userData,
                            nullptr, nullptr);
  }

  // Declared first and so destroyed last, after the handle has let go of the graph.
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
};

TEST_F(CallbackStorage, RecordReplayAndGiveBack) {
  graph->storage.info.formatValue = hostValueLabel;
  graph->storage.info.userData = nullptr;
  ASSERT_EQ(SetCallbackStorageMode(graph, KX_CALLBACKS_RECORD), 0);
  ASSERT_EQ(SetCallbackStorageMode(graph, KX_CALLBACKS_RECORD), 0);  // Twice: the stand-in is never saved.
  // The host gave no level callback, and recording leaves that slot null instead of filling it.
  EXPECT_EQ(graph->storage.info.levelInfo, nullptr);
  char text[KX_TEXT_SIZE] = {};
  EXPECT_EQ(callSlot(2.5, 1, 3, text), 1);
  EXPECT_STREQ(text, "v2.5 s1 g3");
  EXPECT_EQ(host.calls, 1);
  EXPECT_EQ(host.lastUser, nullptr);  // The host's own data, not the graph.

  ASSERT_EQ(SetCallbackStorageMode(graph, KX_CALLBACKS_REPLAY), 0);
  std::memset(text, 0, sizeof text);
  EXPECT_EQ(callSlot(2.5, 1, 3, text), 1);
  EXPECT_STREQ(text, "v2.5 s1 g3");
  // Still 1: the label came from the store and the host was not asked again.
  EXPECT_EQ(host.calls, 1);
  char small[4] = "xxx";  // A replayed text is cut to the buffer that the caller gives.
  const GraphDataInfo& info = graph->storage.info;
  EXPECT_EQ(info.formatValue(2.5, small, sizeof small, 60, KX_OBJ_DATA_LABEL, 1, 3, 0, info.userData, nullptr,
                             nullptr),
            1);
  // Four bytes hold three characters and the terminator, so "v2.5 s1 g3" ends after "v2.".
  EXPECT_STREQ(small, "v2.");
  // Nothing was recorded for series 9 and group 9. Replay cannot ask the host, so it returns -3
  // and puts the error text where the former label stood.
  EXPECT_EQ(callSlot(2.5, 9, 9, text), -3);
  EXPECT_STREQ(text, "cbwrapper err -3");

  ASSERT_EQ(SetCallbackStorageMode(graph, KX_CALLBACKS_OFF), 0);
  EXPECT_EQ(graph->storage.info.formatValue, hostValueLabel);
  EXPECT_EQ(graph->storage.info.userData, nullptr);
  EXPECT_EQ(graph->storage.info.levelInfo, nullptr);
}

TEST_F(CallbackStorage, ModeSwitchesWithoutHostCallbacks) {
  int userData = 0;
  graph->storage.info.userData = &userData;
  // With neither slot set there is nothing to wrap. The refusal must also leave userData alone,
  // since the host still owns that value.
  EXPECT_EQ(SetCallbackStorageMode(graph, KX_CALLBACKS_RECORD), -1);
  EXPECT_EQ(graph->storage.info.userData, &userData);
  // Replaying alone, then recording: there is still nothing to record.
  ASSERT_EQ(SetCallbackStorageMode(graph, KX_CALLBACKS_REPLAY), 0);
  EXPECT_EQ(SetCallbackStorageMode(graph, KX_CALLBACKS_RECORD), -1);
  ASSERT_EQ(SetCallbackStorageMode(graph, KX_CALLBACKS_OFF), 0);
  // Both slots were null before the replay, so null has to come back and no replaying function may
  // stay behind.
  EXPECT_EQ(graph->storage.info.formatValue, nullptr);
  EXPECT_EQ(graph->storage.info.levelInfo, nullptr);
  EXPECT_EQ(graph->storage.info.userData, &userData);
  // A slot of the host's own stays as it is when the mode goes off.
  graph->storage.info.formatValue = hostValueLabel;
  // The mode is off already, so there is nothing to put back; writing nulls here would lose the
  // callback that the host has just set.
  ASSERT_EQ(SetCallbackStorageMode(graph, KX_CALLBACKS_OFF), 0);
  EXPECT_EQ(graph->storage.info.formatValue, hostValueLabel);
}

TEST_F(CallbackStorage, LevelLabelsAndAClone) {
  int userData = 0;
  graph->storage.info.levelInfo = hostLevels;
  graph->storage.info.userData = &userData;
  // One host callback is enough for recording to start.
  ASSERT_EQ(SetCallbackStorageMode(graph, KX_CALLBACKS_RECORD), 0);
  GroupLevelInfo info{};
  EXPECT_EQ(graph->storage.info.levelInfo(4, &info, graph->storage.info.userData, nullptr), 1);
  EXPECT_EQ(host.lastUser, &userData);
  uint16_t flags = 0;
  EXPECT_EQ(CallbacksStoredInGraph(graph, &flags), 1);
  // Only the level callback has run, so only its flag is set.
  EXPECT_EQ(flags, KX_STORED_LEVEL_LABELS);

  GraphHandle clone{AllocGraphPtr()};
  // The plain copy brings along the first graph's userData. CloneCallbackClientData then points it
  // at the clone, so that the clone's slot works on the clone's own data.
  clone->storage.info = graph->storage.info;
  CloneCallbackClientData(graph, clone.get());
  EXPECT_EQ(clone->storage.info.userData, clone.get());
  GroupLevelInfo cloned{};
  // The earlier call left &userData here; without clearing it the last check would pass even if
  // the host were not called.
  host.lastUser = nullptr;
  EXPECT_EQ(clone->storage.info.levelInfo(5, &cloned, clone->storage.info.userData, nullptr), 1);
  EXPECT_STREQ(cloned.levels[0].text, "level of 5");
  EXPECT_EQ(host.lastUser, &userData);
}

TEST_F(CallbackStorage, TheValueLabelStore) {
  // Adding under a key that exists replaces the text. The record keeps its 7 when KX_ALL finds it,
  // so three adds leave one record.
  EXPECT_EQ(AddCallbackStorage(graph, 1, 2, 7, KX_OBJ_DATA_LABEL, "first"), 0);
  EXPECT_EQ(AddCallbackStorage(graph, 1, 2, 7, KX_OBJ_DATA_LABEL, "again"), 0);
  EXPECT_EQ(AddCallbackStorage(graph, 1, 2, static_cast<uint32_t>(KX_ALL), KX_OBJ_DATA_LABEL, "any"), 0);
  const std::string longText(300, 'x');
  EXPECT_EQ(AddCallbackStorage(graph, 3, 3, 0, 401, longText.c_str()), 0);
  ASSERT_EQ(graph->dataLook.vaCallbackStorage.count(), 2);  // "any" found the first record of 1, 2.
  EXPECT_STREQ(graph->dataLook.vaCallbackStorage[0].text, "any");
  EXPECT_EQ(std::strlen(graph->dataLook.vaCallbackStorage[1].text), 255u);

  // Starts at 9 so that a found index of 0 must have been written by the call.
  uint32_t found = 9;
  EXPECT_EQ(CallbackExists(graph, 1, 2, static_cast<uint32_t>(KX_ALL), KX_OBJ_DATA_LABEL, &found), 1);
  EXPECT_EQ(found, 0u);
  EXPECT_EQ(CallbackExists(graph, 1, 2, 8, KX_OBJ_DATA_LABEL, &found), 0);
  // The results are codes, not counts: 2 means that KX_ALL matched nothing here, unlike in the two
  // calls above, and 1 that the exact key was removed.
  EXPECT_EQ(DeleteCallbackStorage(graph, 1, 2, static_cast<uint32_t>(KX_ALL), KX_OBJ_DATA_LABEL), 2);
  EXPECT_EQ(DeleteCallbackStorage(graph, 1, 2, 7, KX_OBJ_DATA_LABEL), 1);
  EXPECT_EQ(CallbackExists(graph, 3, 3, 0, 401, &found), 1);
  EXPECT_EQ(found, 0u);  // Re-indexed after the removal.

  char text[KX_TEXT_SIZE] = "unchanged";
  FindLongestCachedLabel(graph, text, KX_OBJ_DATA_LABEL);
  EXPECT_EQ(std::strlen(text), 255u);  // No record of that object: the first record.
  FreeAllCallbackStorage(graph);
  std::strcpy(text, "unchanged");
  FindLongestCachedLabel(graph, text, 401);
  EXPECT_STREQ(text, "unchanged");
}

}  // namespace
}  // namespace kx
