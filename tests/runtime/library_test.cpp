#include <gmock/gmock.h>

#include <cstring>
#include <set>
#include <thread>

#include "draw/cancellation.h"
#include "draw/env.h"
#include "kxsdk/kxsdk.h"
#include "platform/files.h"
#include "platform/font_files.h"
#include "runtime/streams.h"
#include "runtime/virtual_store.h"
#include "support/leak_check.h"

namespace kx {
namespace {

bool isStarted() {
  char byte = 0;
  return ReadVirtualStore(&byte, 1, 0);
}

TEST(StartUp, IsCountedAndSurvivesOneShutDownTooMany) {
  const LeakCheck leaks;
  EXPECT_EQ(FiniQRVLIB(), E00_OK);
  EXPECT_EQ(InitQRVLIB(), E00_OK);
  EXPECT_TRUE(isStarted());
  EXPECT_EQ(InitQRVLIB(), E00_OK);
  FiniQRVLIB();
  EXPECT_TRUE(isStarted());
  FiniQRVLIB();
  EXPECT_FALSE(isStarted());
}

void useTheLibrary(int round) {
  ASSERT_EQ(InitQRVLIB(), E00_OK);
  void* block = _SDK_AllocPtrClear(round, nullptr, 0);
  RamFile* file = AllocRamFile(1);
  ASSERT_TRUE(ReAllocHandleClear(&block, 5000));
  std::memset(block, round, 5000);
  EXPECT_EQ(IOwrite(OpenStream(GetRamFileName(file), KX_IO_WRITE).get(), block, 5000), 5000);
  EXPECT_EQ(IOgetc(OpenStream(GetRamFileName(file), KX_IO_READ).get()), round);
  EXPECT_EQ(ftoa(round), std::to_string(round));
  FreeRamFile(file);
  _xFreePtr(block, nullptr, 0);
  FiniQRVLIB();
}

TEST(StartUp, ServesEightThreadsAtOnce) {
  const LeakCheck leaks;
  OwnedBlock<char> freedElsewhere[8];
  std::vector<std::jthread> threads;
  for (auto& block : freedElsewhere) {
    threads.emplace_back([&block] {
      for (int round = 0; round < 200; ++round) useTheLibrary(round);
      block.reset(AllocCloneStr("a"));
    });
  }
}

TEST(Settings, KeepWhatFitsTheirWidth) {
  EXPECT_EQ(GloSetMaxAutofitSize(-1), -1);
  EXPECT_EQ(GloGetMaxAutofitSize(), 65535);
  GloSetMaxAutofitSize(2500);
  GloSetRedrawFlag(0x1FFFF);
  EXPECT_EQ(GloGetRedrawFlag(), -1);

  const std::string initial = GloGetDefaultFontPath();
  EXPECT_EQ(initial, ".;C:\\WINDOWS\\FONTS");
  const std::string longest(1023, 'a');
  GloSetDefaultFontPath(longest.c_str());
  GloSetDefaultFontPath(std::string(1024, 'b').c_str());
  GloSetDefaultFontPath("");
  GloSetDefaultFontPath(nullptr);
  EXPECT_EQ(GloGetDefaultFontPath(), longest);
  GloSetDefaultFontPath(initial.c_str());
}

TEST(WorldRecord, StaysValidWhenANewOneIsBuilt) {
  const OwnedBlock<MirelWorld> first(GetMirelWorld());
  EXPECT_EQ(GetMirelWorld(), first.get());
  ReleaseMirelWorld();
  const OwnedBlock<MirelWorld> second(GetMirelWorld());
  ReleaseMirelWorld();
  EXPECT_NE(second, first);
  EXPECT_EQ(std::ranges::count(first->words, 0u), 144 - 11);
  EXPECT_EQ(first->words[85], UINT32_MAX);
  EXPECT_EQ(std::set(first->words + 139, first->words + 144).size(), 5u);
}

TEST(Cancellation, PassesTheLowBitsOfTheUserData) {
  const Owned<DrawEnv> env = newDrawEnv(kNoProcs);
  const auto graph = makeOwned<Graph>();
  SetForceCancellationCallBack([](uint32_t userData, int16_t code) -> int32_t { return userData + code; });
  EXPECT_EQ(CheckEscKey(nullptr, 3), 3);
  EXPECT_EQ(CheckEscKey(env.get(), 3), 3);
  env->boundGraph = graph.get();
  graph->storage.info.userData = reinterpret_cast<void*>(0x700010000);
  EXPECT_EQ(CheckEscKey(env.get(), 3), 0x10003);
  EXPECT_EQ(checkCancelled(*env), E00_OK);
  graph->storage.info.userData = reinterpret_cast<void*>(1);
  EXPECT_EQ(checkCancelled(*env), E00_USER_BREAK);
  SetForceCancellationCallBack(nullptr);
  EXPECT_EQ(checkCancelled(*env), E00_OK);
}

std::string reportOf(KxResult (*write)(char*, int32_t)) {
  char text[4096] = "old";
  EXPECT_EQ(write(text, sizeof text), E00_OK);
  return text;
}

std::string firstLineFrom(const std::string& command) {
  const CHandle<FILE, pclose> output(popen(command.c_str(), "r"));
  char line[4096] = "";
  EXPECT_TRUE(std::fgets(line, sizeof line, output.get())) << command;
  return {line, std::strcspn(line, "\n")};
}

TEST(VersionReports, NeedTwoBytesToSpare) {
  const std::string whole =
      "version:           3.1.66\nbranch:            main\n"
      "library name:      kxsdk.3.1.66 (kxsdk.3)\ninternal version:  kxsdk-3.1\n";
  for (size_t size = 1; size <= whole.size() + 2; ++size) {
    std::vector<char> text(size, '?');
    EXPECT_EQ(kx_version_kxsdk(text.data(), size), size == whole.size() + 2 ? E00_OK : E00_MEM_ERROR);
    if (size == 1)
      EXPECT_EQ(text[0], '?');
    else
      EXPECT_EQ(text.data(), whole.substr(0, size - 1));
  }
}

TEST(VersionReports, ShowTheLibrariesInUse) {
  const std::string table = reportOf(kx_version_libraries);
  for (const std::string library : {"zlib", "libpng", "cairo"}) {
    const std::string version = firstLineFrom("pkg-config --modversion " + library);
    EXPECT_THAT(table, testing::ContainsRegex(library + " +" + version + " +" + version + "\n"));
  }
  EXPECT_THAT(table, testing::ContainsRegex("jpeglib +62 +62\n"));
  EXPECT_THAT(table, testing::ContainsRegex("\nKXSDK {31}3.1.66 {17}3.1.66\n"));
  EXPECT_EQ(reportOf(kx_version_cflags), "");
  EXPECT_EQ(reportOf(kx_version_all),
            "\n" + reportOf(kx_version_kxsdk) + "\n" + reportOf(kx_version_options) + "\n" + table + "\n");
}

TEST(SystemFonts, AreFoundByFileNameOnly) {
  const std::string path = firstLineFrom("fc-list -f '%{file}\\n' | grep /LiberationSans-Regular.ttf");
  for (const char* name : {"LiberationSans-Regular.ttf", "LIBERATIONSANS-REGULAR.TTF"}) {
    const char* found = findSystemFontFile(name);
    ASSERT_TRUE(isReadableFile(found));
    EXPECT_EQ(fileNameOf(found), fileNameOf(path));
  }
  EXPECT_EQ(findSystemFontFile("Liberation Sans"), nullptr);
  EXPECT_TRUE(isSystemFontFolder("C:\\WINDOWS\\FONTS"));
  EXPECT_TRUE(isSystemFontFolder("c:\\Windows\\Fonts\\"));
  EXPECT_FALSE(isSystemFontFolder(""));
}

}  // namespace
}  // namespace kx
