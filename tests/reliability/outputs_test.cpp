// Where the output cannot go, every writer answers a failure; a host that cancels at any of its checks gets
// 11 with nothing left behind; and a host locale with a decimal comma changes no byte of any output.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "guide/look_file.h"
#include "reliability/reliability_fixture.h"
#include "support/child_process.h"
#include "support/comma_locale.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

// A laid-out chart of the variant that nothing failed to make.
GraphPtr laidOut(int16_t variant) {
  JobOutcome outcome;
  GraphPtr graph = receivingGraph(kSeries, kGroups, outcome);
  fill(graph, variant, outcome);
  EXPECT_FALSE(outcome.failed()) << describe(outcome);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x847F7F, 0, kJobWidth, kJobHeight), E00_OK);
  return graph;
}

// Runs `work` on a new device of the kind, sized and given the format; the cairo device draws on the surface
// that kx_DrawBegin makes.
template <class Work>
KxResult onNewDevice(uint32_t kind, uint32_t format, Work work) {
  DrawEnv* device = kx_AllocDevice(kind);
  if (!device) return E00_MEM_ERROR;
  kx_SetSize(device, kJobWidth, kJobHeight);
  kx_SetOutputFormat(device, format);
  const bool cairo = kind == KX_DEVICE_CAIRO;
  if (cairo) kx_DrawBegin(device);
  const KxResult result = work(device);
  if (cairo) kx_DrawEnd(device);
  kx_FreeDevice(device);
  return result;
}

KxResult exportToFile(GraphPtr graph, uint32_t kind, uint32_t format, const char* path) {
  return onNewDevice(kind, format, [&](DrawEnv* device) { return kx_ExportToFile(graph, device, path); });
}

// A document written through a stream of the host's: its failure may show at the close, which buffers.
KxResult saveThroughStream(GraphPtr graph, const char* path) {
  IOStream stream;
  if (IOopen(&stream, path, 0, KX_IO_WRITE) != 0) return E00_FILE_OPEN_ERROR;
  const KxResult saved = Save_TIFFGraphPath(&stream, graph, KX_LOAD_WHOLE, 1, 0);
  const bool closed = IOclose(&stream) == 0;
  if (saved) return saved;
  return closed ? E00_OK : E00_FILE_WRITE_ERROR;
}

struct Writer {
  const char* name;
  // Answers 0 when the writer reported success.
  std::function<int(GraphPtr, const char*)> write;
  // The writers that open the file themselves; a host's own stream is the host's.
  bool opensTheFile = true;
  // The writers that answer result codes, rather than 1 or 0.
  bool answersCodes = true;
  // The writers that draw, and so fail for a graph without data.
  bool draws = true;
};

// A file export on a new device of the kind.
Writer onDevice(const char* name, uint32_t kind, uint32_t format) {
  return {name, [=](GraphPtr g, const char* p) { return exportToFile(g, kind, format, p); }};
}

const Writer kWriters[] = {
    onDevice("bitmap png", KX_DEVICE_BITMAP, KX_OUTPUT_PNG),
    onDevice("bitmap gif", KX_DEVICE_BITMAP, KX_OUTPUT_GIF),
    onDevice("bitmap jpeg", KX_DEVICE_BITMAP, KX_OUTPUT_JPEG),
    onDevice("bitmap bmp", KX_DEVICE_BITMAP, KX_OUTPUT_BMP),
    onDevice("bitmap raw", KX_DEVICE_BITMAP, KX_OUTPUT_RAW_RGBA),
    onDevice("cairo png", KX_DEVICE_CAIRO, KX_OUTPUT_PNG),
    onDevice("cairo jpeg", KX_DEVICE_CAIRO, KX_OUTPUT_JPEG),
    onDevice("cairo bmp", KX_DEVICE_CAIRO, KX_OUTPUT_BMP),
    onDevice("svg", KX_DEVICE_SVG, KX_OUTPUT_SVG),
    {"ExportPNG",
     [](GraphPtr g, const char* p) { return ExportPNG(g, p, kJobWidth, kJobHeight, 0, nullptr); }},
    {"ExportPNG_24_AA",
     [](GraphPtr g, const char* p) { return ExportPNG_24_AA(g, p, kJobWidth, kJobHeight, 0, nullptr, 1); }},
    {"ExportGIF",
     [](GraphPtr g, const char* p) { return ExportGIF(g, p, kJobWidth, kJobHeight, 0, 0, nullptr); }},
    {"ExportJPEG",
     [](GraphPtr g, const char* p) { return ExportJPEG(g, p, kJobWidth, kJobHeight, 0, nullptr); }},
    {"ExportBMP", [](GraphPtr g, const char* p) { return ExportBMP(g, p, kJobWidth, kJobHeight); }},
    {"Save_TIFFGraph", [](GraphPtr g, const char* p) { return Save_TIFFGraph(g, KX_LOAD_WHOLE, 1, 0, p); },
     true, true, false},
    {"Save_TIFFGraphPath", saveThroughStream, false, true, false},
    {"SaveMatrixFile", [](GraphPtr g, const char* p) { return SaveMatrixFile(p, g) == 1 ? 0 : 1; }, true,
     false, false},
};

// A RAM file over a buffer of a few bytes, too short for any of the writers.
class ShortRamFile {
 public:
  ShortRamFile() : file_(CreateRamFile_FixedBuffer(buffer_, sizeof buffer_)) {}
  ~ShortRamFile() { FreeRamFile(file_); }
  ShortRamFile(const ShortRamFile&) = delete;
  ShortRamFile& operator=(const ShortRamFile&) = delete;
  const char* name() const { return GetRamFileName(file_); }

 private:
  char buffer_[48] = {};
  RamFile* file_;
};

TEST(Outputs, EveryWriterAnswersAFailureForAFullDiskAMissingFolderAndAShortBuffer) {
  const GraphOwner graph(laidOut(KX_VARIANT_3D_RISER_BARS));
  const ScratchFolder folder;
  const std::string good = folder.path("chart"), missing = folder.path("missing/chart");
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    // Each writer can write the chart, so that a failure below is the destination's.
    ASSERT_EQ(writer.write(graph.get(), good.c_str()), 0);
    EXPECT_GT(std::filesystem::file_size(good), 0u);
    EXPECT_NE(writer.write(graph.get(), "/dev/full"), 0) << "a full disk";
    EXPECT_NE(writer.write(graph.get(), missing.c_str()), 0) << "a missing folder";
    EXPECT_FALSE(std::filesystem::exists(folder.path("missing")));
    const ShortRamFile shortFile;
    EXPECT_NE(writer.write(graph.get(), shortFile.name()), 0) << "a short buffer";
  }
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ramFileBytes(RamFile* file) {
  const uint32_t size = RFseek(file, 0, KX_SEEK_END);
  return {static_cast<const char*>(GetRamFileBuffer(file)), size};
}

// A graph of the rows given, in the variant, or under the special preset entry when `entry` is not -1.
GraphPtr chartOf(int16_t series, int16_t groups, int16_t variant, int16_t entry = -1) {
  JobOutcome outcome;
  GraphPtr graph = receivingGraph(series, groups, outcome);
  for (int16_t s = 0; s < series; ++s)
    for (int16_t g = 0; g < groups; ++g) SetGraphRowColData(graph, s, g, 1 + (s + g) % 7);
  CreateRisers(graph, static_cast<uint16_t>(series));
  if (entry < 0) {
    EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  } else {
    EXPECT_EQ(SetGraphPresetType(graph, KX_PRESET_SPECIAL, entry), 1);
  }
  return graph;
}

// An export that fails, for want of data or for a chart that cannot be drawn, leaves an earlier file of that
// name, on the disk or in memory, byte for byte as it was, and makes no file of a new name, nor any beside.
TEST(Outputs, AnExportThatFailsLeavesAnEarlierFileAsItWasAndMakesNoNewOne) {
  const GraphOwner good(laidOut(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE));
  struct Failing {
    const char* name;
    GraphOwner graph;
    KxResult answer;
  };
  const Failing failing[] = {
      {"no data", GraphOwner(AllocGraphPtr()), E00_NO_DATA},
      {"a group more than the most",
       GraphOwner(chartOf(1, KX_MOST_GROUPS + 1, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE)), E00_RANGE_ERROR},
      {"an area chart of one group", GraphOwner(chartOf(2, 1, KX_VARIANT_VERTICAL_AREA_ABSOLUTE)),
       E00_SINGLE_GROUP},
      {"the 2D contour preset", GraphOwner(chartOf(kSeries, kGroups, 0, KX_ENTRY_CONTOUR)), E00_FATAL_ERROR},
  };
  const ScratchFolder folder;
  const std::string kept = folder.path("kept"), fresh = folder.path("fresh");
  for (const Writer& writer : kWriters) {
    if (!writer.draws) continue;
    SCOPED_TRACE(writer.name);
    ASSERT_EQ(writer.write(good.get(), kept.c_str()), 0);
    const std::string before = folder.read("kept");
    const CHandle<RamFile, FreeRamFile> file(AllocRamFile(0));
    ASSERT_EQ(writer.write(good.get(), GetRamFileName(file.get())), 0);
    const std::string inMemory = ramFileBytes(file.get());
    EXPECT_EQ(inMemory, before);
    for (const Failing& f : failing) {
      SCOPED_TRACE(f.name);
      EXPECT_EQ(writer.write(f.graph.get(), kept.c_str()), f.answer);
      EXPECT_EQ(folder.read("kept"), before);
      EXPECT_EQ(writer.write(f.graph.get(), fresh.c_str()), f.answer);
      EXPECT_EQ(namesIn(folder.root()), std::vector<std::string>{"kept"});
      EXPECT_EQ(writer.write(f.graph.get(), GetRamFileName(file.get())), f.answer);
      EXPECT_EQ(ramFileBytes(file.get()), inMemory);
    }
  }
}

// A name as long as the folder takes is written, and replaced, by every writer as a short one is, and a
// failed export to it leaves nothing beside it.
TEST(Outputs, ANameAsLongAsTheFolderTakesIsWrittenAsAnyOther) {
  const GraphOwner good(laidOut(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE));
  const GraphOwner empty(AllocGraphPtr());
  const ScratchFolder folder;
  const std::string name(NAME_MAX, 'n'), path = folder.path(name);
  for (const Writer& writer : kWriters) {
    if (!writer.opensTheFile) continue;
    SCOPED_TRACE(writer.name);
    EXPECT_EQ(writer.write(good.get(), path.c_str()), 0);
    EXPECT_EQ(writer.write(good.get(), path.c_str()), 0) << "over the file it wrote";
    const std::string before = folder.read(name);
    EXPECT_FALSE(before.empty());
    if (writer.draws) {
      EXPECT_EQ(writer.write(empty.get(), path.c_str()), E00_NO_DATA);
    }
    EXPECT_EQ(folder.read(name), before);
    EXPECT_EQ(namesIn(folder.root()), std::vector<std::string>{name});
    std::filesystem::remove(path);
  }
}

constexpr uid_t kNobody = 65534;

// The file system sees this thread as a user without privileges while it lives, so that permissions hold.
class UnprivilegedFiles {
 public:
  UnprivilegedFiles() : before_(setfsuid(kNobody)) {}
  ~UnprivilegedFiles() { setfsuid(before_); }
  UnprivilegedFiles(const UnprivilegedFiles&) = delete;
  UnprivilegedFiles& operator=(const UnprivilegedFiles&) = delete;
  // Whether the change took: the test runs privileged, and a user of its own cannot become another.
  static bool available() { return geteuid() == 0; }

 private:
  int before_;
};

// A folder that takes no new file but holds a file that may be written: the file is all a host can write
// there, so it is written in place, but only once the export is whole; a failed export leaves it as it was.
// A file that may not be written, and a new name, fail with nothing changed.
TEST(Outputs, AFolderThatTakesNoNewFileHasItsWritableFileWrittenOnlyWhenTheExportIsWhole) {
  const GraphOwner good(laidOut(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE));
  const GraphOwner empty(AllocGraphPtr());
  const ScratchFolder folder;
  const std::string locked = folder.path("locked");
  ASSERT_TRUE(std::filesystem::create_directory(locked));
  chmod(folder.root().c_str(), 0755);
  const std::string open = locked + "/open", shut = locked + "/shut", fresh = locked + "/fresh";
  ASSERT_TRUE(UnprivilegedFiles::available()) << "the test changes the user that the files see";
  for (const Writer& writer : kWriters) {
    if (!writer.opensTheFile) continue;
    SCOPED_TRACE(writer.name);
    folder.write("locked/open", "earlier");
    folder.write("locked/shut", "earlier");
    chmod(open.c_str(), 0666);
    chmod(shut.c_str(), 0444);
    chmod(locked.c_str(), 0555);
    {
      const UnprivilegedFiles unprivileged;
      EXPECT_EQ(writer.write(good.get(), open.c_str()), 0);
      const std::string written = folder.read("locked/open");
      EXPECT_GT(written.size(), std::string("earlier").size());
      if (writer.draws) {
        EXPECT_EQ(writer.write(empty.get(), open.c_str()), E00_NO_DATA);
      }
      EXPECT_TRUE(folder.read("locked/open") == written) << "the file was changed";
      EXPECT_NE(writer.write(good.get(), shut.c_str()), 0);
      EXPECT_EQ(folder.read("locked/shut"), "earlier");
      EXPECT_NE(writer.write(good.get(), fresh.c_str()), 0);
      EXPECT_EQ(namesIn(locked), (std::vector<std::string>{"open", "shut"}));
    }
    chmod(locked.c_str(), 0755);
  }
}

// Runs `work` as the user nobody and answers what it says: in a child process that gives up root where the
// test runs as root, since a privileged process may write any file.
std::string asNobody(const std::function<std::string()>& work) {
  if (geteuid() != 0) return work();
  return answerOfChild([&] {
    const bool dropped = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    return dropped ? work() : "the child kept its privileges";
  });
}

struct stat statusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status;
}

// A file is replaced only where the writer may write it: a file of its own that it made read-only answers a
// failure and stays as it was. A file that it may write keeps its permissions, its owner and its other
// names, whoever owns it; root may write any file, and keeps the same.
TEST(Outputs, AReplacedFileKeepsItsPermissionsOwnerAndLinksAndAReadOnlyOneIsKept) {
  const GraphOwner good(laidOut(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE));
  const ScratchFolder folder;
  chmod(folder.root().c_str(), 0755);
  const std::string own = folder.path("own");
  ASSERT_TRUE(std::filesystem::create_directory(own));
  ASSERT_EQ(chown(own.c_str(), kNobody, kNobody), 0);
  const std::string earlier = "earlier";
  // A file of the name, with the owner and permissions given and, with `alias`, a second name.
  const auto make = [&](const std::string& path, uid_t owner, mode_t mode, const std::string& alias = "") {
    std::filesystem::remove(path);
    if (!alias.empty()) std::filesystem::remove(alias);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(earlier.c_str(), file);
    std::fclose(file);
    ASSERT_EQ(chown(path.c_str(), owner, owner), 0);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    if (!alias.empty()) {
      ASSERT_EQ(link(path.c_str(), alias.c_str()), 0);
    }
  };
  const auto bytesOf = [&](const std::string& path) {
    return folder.read(path.substr(folder.root().size() + 1));
  };
  const std::string shut = own + "/shut", others = own + "/others", linked = own + "/linked",
                    alias = own + "/alias";
  for (const Writer& writer : kWriters) {
    if (!writer.opensTheFile) continue;
    SCOPED_TRACE(writer.name);
    make(shut, kNobody, 0444);
    make(others, 0, 0666);
    make(linked, kNobody, 0644, alias);
    const ino_t inode = statusOf(linked).st_ino;
    const std::string answers = asNobody([&] {
      std::string said;
      for (const std::string* path : {&shut, &others, &linked})
        said += std::to_string(writer.write(good.get(), path->c_str())) + " ";
      return said;
    });
    const int refused = writer.answersCodes ? E00_FILE_WRITE_ERROR : 1;
    EXPECT_EQ(answers, std::to_string(refused) + " 0 0 ");
    EXPECT_TRUE(bytesOf(shut) == earlier) << "the read-only file was written";
    EXPECT_EQ(statusOf(shut).st_mode & 07777, 0444u);
    const struct stat shared = statusOf(others);
    EXPECT_GT(bytesOf(others).size(), earlier.size());
    EXPECT_EQ(shared.st_uid, 0u);
    EXPECT_EQ(shared.st_gid, 0u);
    EXPECT_EQ(shared.st_mode & 07777, 0666u);
    const struct stat kept = statusOf(linked);
    EXPECT_EQ(kept.st_ino, inode);
    EXPECT_EQ(kept.st_nlink, 2u);
    EXPECT_GT(bytesOf(linked).size(), earlier.size());
    EXPECT_TRUE(bytesOf(alias) == bytesOf(linked)) << "the other name kept the old bytes";
    EXPECT_EQ(namesIn(own), (std::vector<std::string>{"alias", "linked", "others", "shut"}));

    if (geteuid() != 0) continue;
    // Root may write them all, and each keeps what it had.
    make(shut, 0, 0444);
    make(others, kNobody, 0640);
    make(linked, 0, 0600, alias);
    const ino_t rootInode = statusOf(linked).st_ino;
    for (const std::string* path : {&shut, &others, &linked}) {
      EXPECT_EQ(writer.write(good.get(), path->c_str()), 0) << *path;
      EXPECT_GT(bytesOf(*path).size(), earlier.size()) << *path;
    }
    EXPECT_EQ(statusOf(shut).st_mode & 07777, 0444u);
    EXPECT_EQ(statusOf(others).st_uid, kNobody);
    EXPECT_EQ(statusOf(others).st_gid, kNobody);
    EXPECT_EQ(statusOf(others).st_mode & 07777, 0640u);
    EXPECT_EQ(statusOf(linked).st_ino, rootInode);
    EXPECT_TRUE(bytesOf(alias) == bytesOf(linked)) << "the other name kept the old bytes";
    EXPECT_EQ(namesIn(own), (std::vector<std::string>{"alias", "linked", "others", "shut"}));
  }
}

// Writing through a link writes the file that it names, creating it when it is not there, and the link stays
// a link, whether it names its file by an absolute or a relative path. A failed export creates nothing.
TEST(Outputs, WritingThroughALinkWritesItsFileAndKeepsTheLink) {
  const GraphOwner good(laidOut(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE));
  const GraphOwner empty(AllocGraphPtr());
  const ScratchFolder folder;
  std::filesystem::create_directory(folder.path("files"));
  std::filesystem::create_directory(folder.path("links"));
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    fs::path link, names;  // `names` is what the link holds
    std::string file;      // the file that it names, from the folder
    bool exists;
  };
  const Case cases[] = {
      {"a link to a file", folder.path("links/whole"), folder.path("files/whole"), "files/whole", true},
      {"a dangling link", folder.path("links/dangling"), folder.path("files/dangling"), "files/dangling",
       false},
      {"a relative dangling link", folder.path("links/relative"), "../files/relative", "files/relative",
       false},
      {"a link to a link", folder.path("links/chain"), "dangling", "files/dangling", false},
  };
  for (const Writer& writer : kWriters) {
    if (!writer.opensTheFile) continue;
    SCOPED_TRACE(writer.name);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      fs::remove(folder.path(c.file));
      if (c.exists) folder.write(c.file, "earlier");
      fs::remove(c.link);
      fs::create_symlink(c.names, c.link);
      if (writer.draws) {
        EXPECT_EQ(writer.write(empty.get(), c.link.c_str()), E00_NO_DATA);
        EXPECT_EQ(fs::exists(folder.path(c.file)), c.exists);
      }
      EXPECT_EQ(writer.write(good.get(), c.link.c_str()), 0);
      EXPECT_TRUE(fs::is_symlink(c.link));
      EXPECT_EQ(fs::read_symlink(c.link), c.names);
      EXPECT_TRUE(fs::is_regular_file(folder.path(c.file)));
      EXPECT_GT(fs::file_size(folder.path(c.file)), std::string("earlier").size());
      if (c.link.filename() == "dangling") fs::remove(folder.path(c.file));
    }
    EXPECT_EQ(namesIn(folder.path("files")), (std::vector<std::string>{"dangling", "relative", "whole"}));
    EXPECT_EQ(namesIn(folder.path("links")),
              (std::vector<std::string>{"chain", "dangling", "relative", "whole"}));
  }
}

// A folder on a small disk of its own, which the test mounts; mounting asks for a privileged process.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& folder) : folder_(folder) {
    std::filesystem::create_directory(folder_);
    mounted_ = geteuid() == 0 && mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=2m") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount(folder_.c_str());
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }

  // Takes every byte that is left.
  void fill() const {
    std::FILE* filler = std::fopen((folder_ + "/filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    std::setvbuf(filler, nullptr, _IONBF, 0);
    const std::vector<char> block(4096, 'x');
    for (size_t part = block.size(); part > 0; part /= 2)
      while (std::fwrite(block.data(), 1, part, filler) == part) {
      }
    std::fclose(filler);
  }
  void empty() const { std::filesystem::remove(folder_ + "/filler"); }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// On a full disk every writer says so, the earlier file stays whole and a new name is not made. A host that
// opens the stream itself has emptied the file already.
TEST(Outputs, AFullDiskIsSaidSoAndLeavesAnEarlierFileWhole) {
  const GraphOwner graph(laidOut(KX_VARIANT_3D_RISER_BARS));
  const ScratchFolder folder;
  const SmallDisk disk(folder.path("disk"));
  ASSERT_TRUE(disk.mounted()) << "the test mounts a small disk, which needs a privileged process";
  const std::string kept = folder.path("disk/kept"), fresh = folder.path("disk/fresh");
  for (const Writer& writer : kWriters) {
    if (!writer.opensTheFile) continue;
    SCOPED_TRACE(writer.name);
    ASSERT_EQ(writer.write(graph.get(), kept.c_str()), 0);
    const std::string before = folder.read("disk/kept");
    disk.fill();
    const int full = writer.answersCodes ? E00_DISK_FULL : 1;
    EXPECT_EQ(writer.write(graph.get(), kept.c_str()), full);
    EXPECT_EQ(folder.read("disk/kept"), before);
    EXPECT_EQ(writer.write(graph.get(), fresh.c_str()), full);
    EXPECT_EQ(namesIn(folder.path("disk")), (std::vector<std::string>{"filler", "kept"}));
    disk.empty();
    std::filesystem::remove(fresh);
  }
  // The guide's look file writes beside the file and renames over it, and on a full disk keeps the earlier
  // one and removes what it wrote.
  ASSERT_EQ(save_look_file(graph.get(), kept.c_str()), E00_OK);
  const std::string look = folder.read("disk/kept");
  disk.fill();
  EXPECT_EQ(save_look_file(graph.get(), kept.c_str()), E00_FILE_WRITE_ERROR);
  EXPECT_EQ(folder.read("disk/kept"), look);
  EXPECT_EQ(namesIn(folder.path("disk")), (std::vector<std::string>{"filler", "kept"}));
}

// A file of two names is written over in place, and a disk too full for its new bytes leaves both names with
// the earlier bytes, where the copy cut the file at what the disk still took.
TEST(Outputs, AFullDiskLeavesAFileOfTwoNamesWhole) {
  const GraphOwner graph(laidOut(KX_VARIANT_3D_RISER_BARS));
  const ScratchFolder folder;
  const SmallDisk disk(folder.path("disk"));
  ASSERT_TRUE(disk.mounted()) << "the test mounts a small disk, which needs a privileged process";
  const std::string kept = folder.path("disk/kept"), twin = folder.path("disk/twin");
  const std::string probe = folder.path("probe");
  for (const Writer& writer : kWriters) {
    if (!writer.opensTheFile) continue;
    SCOPED_TRACE(writer.name);
    // The earlier bytes hold one page of the disk: new bytes that fit in it need no room.
    ASSERT_EQ(writer.write(graph.get(), probe.c_str()), 0);
    if (std::filesystem::file_size(probe) <= 4096) continue;
    folder.write("disk/kept", "earlier");
    ASSERT_EQ(link(kept.c_str(), twin.c_str()), 0);
    disk.fill();
    EXPECT_EQ(writer.write(graph.get(), kept.c_str()), writer.answersCodes ? E00_DISK_FULL : 1);
    EXPECT_EQ(folder.read("disk/kept"), "earlier");
    EXPECT_EQ(folder.read("disk/twin"), "earlier");
    EXPECT_EQ(namesIn(folder.path("disk")), (std::vector<std::string>{"filler", "kept", "twin"}));
    disk.empty();
    // With room again the file of two names takes the new bytes under both.
    EXPECT_EQ(writer.write(graph.get(), kept.c_str()), 0);
    EXPECT_GT(folder.read("disk/twin").size(), std::string("earlier").size());
    EXPECT_EQ(folder.read("disk/twin"), folder.read("disk/kept"));
    std::filesystem::remove(twin);
  }
}

// A passed buffer one byte short of the document, on every bitmap format and on the devices that take none.
TEST(Outputs, APassedBufferOneByteShortIsAFailureOnEveryDevice) {
  const GraphOwner graph(laidOut(KX_VARIANT_PIE));
  for (const JobExport& e : kJobExports) {
    SCOPED_TRACE(testing::Message() << "device " << e.kind);
    onNewDevice(e.kind, e.format, [&](DrawEnv* device) {
      void* whole = nullptr;
      uint32_t wholeSize = 0;
      EXPECT_EQ(kx_ExportToMemory(graph.get(), device, &whole, &wholeSize), E00_OK);
      kx_FreeMemory(device, whole);
      std::vector<char> room(wholeSize > 0 ? wholeSize - 1 : 0);
      void* buffer = room.data();
      uint32_t size = uint32_t(room.size());
      EXPECT_NE(kx_ExportToPassedMemory(graph.get(), device, &buffer, &size), E00_OK);
      EXPECT_LE(size, room.size());
      return E00_OK;
    });
  }
}

// The host's callback counts its calls and, once armed, cancels from the armed one on.
int checks = 0, cancelFrom = 0;
int32_t countingCheck(uint32_t, int16_t) {
  ++checks;
  return cancelFrom > 0 && checks >= cancelFrom;
}

class CallbackScope {
 public:
  CallbackScope() { SetForceCancellationCallBack(countingCheck); }
  ~CallbackScope() { SetForceCancellationCallBack(nullptr); }
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;
};

struct Cancellable {
  const char* name;
  std::function<KxResult(GraphPtr)> run;
};

KxResult exportToMemory(GraphPtr graph, const JobExport& e) {
  return onNewDevice(e.kind, e.format, [&](DrawEnv* device) {
    void* buffer = nullptr;
    uint32_t size = 0;
    const KxResult result = kx_ExportToMemory(graph, device, &buffer, &size);
    if (buffer) kx_FreeMemory(device, buffer);
    return result;
  });
}

const Cancellable kCancellables[] = {
    {"layout", [](GraphPtr g) { return ZR_PlaceDefaultElements(g, 0x847F7F, 0, kJobWidth, kJobHeight); }},
    {"bitmap", [](GraphPtr g) { return exportToMemory(g, kJobExports[0]); }},
    {"cairo", [](GraphPtr g) { return exportToMemory(g, kJobExports[1]); }},
    {"svg", [](GraphPtr g) { return exportToMemory(g, kJobExports[2]); }},
    {"dry run",
     [](GraphPtr g) {
       return onNewDevice(KX_DEVICE_BITMAP, KX_OUTPUT_PNG,
                          [&](DrawEnv* device) { return DryRunTheGraph(device, g, 1, 1, 1); });
     }},
};

// The graph lives for one run only, since what a cancelled drawing leaves, such as the nodes of its
// detection lists, is the graph's until the next drawing.
TEST(Outputs, CancellingAtAnyCheckAnswersElevenAndLeavesNothingBehind) {
  const CallbackScope callback;
  std::string asked;
  // The 3D scatter chart checks in its drawing loop.
  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_PIE,
                                KX_VARIANT_3D_RISER_BARS, KX_VARIANT_3D_XYZ_SCATTER}) {
    for (const Cancellable& c : kCancellables) {
      SCOPED_TRACE(testing::Message() << "variant " << variant << ", " << c.name);
      cancelFrom = 0;
      const GraphOwner first(laidOut(variant));
      checks = 0;
      ASSERT_EQ(c.run(first.get()), E00_OK);
      const int count = checks;
      asked += " " + std::to_string(count);
      for (int k = 1; k <= count; ++k) {
        const LeakCheck leaks;
        const GraphOwner graph(laidOut(variant));
        checks = 0;
        cancelFrom = k;
        EXPECT_EQ(c.run(graph.get()), E00_USER_BREAK) << "cancelled at check " << k << " of " << count;
        cancelFrom = 0;
      }
    }
  }
  RecordProperty("checks", asked);
  std::printf("checks of each run:%s\n", asked.c_str());
}

// What the folder held at the first check of the drawing, while the file was being written.
std::string gWatched;
std::vector<std::string> gSeen;
int32_t watchingCheck(uint32_t, int16_t) {
  if (gSeen.empty()) gSeen = namesIn(gWatched);
  return 0;
}

// While an export draws, its file stands beside the earlier one under the scratch name that the headers give
// a host to know it by after a crash, "NAME.kxsdk-PID-N.part", and is gone once the export is done.
TEST(Outputs, AFileBeingWrittenBearsTheScratchNameThatTheHeadersGive) {
  const GraphOwner graph(laidOut(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE));
  const ScratchFolder folder;
  gWatched = folder.root();
  SetForceCancellationCallBack(watchingCheck);
  const std::string pattern = "chart\\.kxsdk-" + std::to_string(getpid()) + "-[0-9]+\\.part";
  for (const Writer& writer : kWriters) {
    // The cairo device draws on its surface before it opens the file.
    if (!writer.opensTheFile || !writer.draws || std::string(writer.name).starts_with("cairo")) continue;
    SCOPED_TRACE(writer.name);
    folder.write("chart", "earlier");
    gSeen.clear();
    EXPECT_EQ(writer.write(graph.get(), folder.path("chart").c_str()), 0);
    ASSERT_EQ(gSeen.size(), 2u);
    EXPECT_EQ(gSeen[0], "chart");
    EXPECT_TRUE(std::regex_match(gSeen[1], std::regex(pattern))) << gSeen[1];
    EXPECT_EQ(namesIn(folder.root()), std::vector<std::string>{"chart"});
  }
  SetForceCancellationCallBack(nullptr);
}

// The view file of the 3D chart, as text.
std::string viewFile(const ScratchFolder& folder) {
  const GraphOwner graph(laidOut(KX_VARIANT_3D_RISER_BARS));
  EXPECT_EQ(SaveMatrixFile(folder.path("view").c_str(), graph.get()), 1);
  return folder.read("view");
}

TEST(Outputs, AHostLocaleWithADecimalCommaChangesNoByte) {
  const ScratchFolder folder;
  const std::vector<JobOutcome> plain = onFreshThread(runEveryFamily);
  const std::string plainView = viewFile(folder);
  const CommaLocale comma;
  ASSERT_TRUE(comma.active());
  expectSameBytes(onFreshThread(runEveryFamily), plain);
  EXPECT_EQ(viewFile(folder), plainView);
}

}  // namespace
}  // namespace kx::test
