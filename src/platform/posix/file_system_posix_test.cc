// The file system on POSIX: what its files are to the kernel (device, inode,
// status change time), files let go of late, and new files made unnamed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/file_system.h"
#include "platform/test_directory.h"

namespace zelk {
namespace {

TEST(FileSystemPosixTest, StatusTellsTheKernelsIdentityAndChangeTime) {
  TestDirectory dir({"bwr"});
  dir.Put("bwr/K1ABC.Bwr", "12345");
  auto status = dir.fs().Status("BWR\\K1ABC.BWR");
  ASSERT_TRUE(status.has_value());
  struct stat st;
  ASSERT_EQ(::stat(status->path.c_str(), &st), 0);
  EXPECT_EQ(status->device, uint64_t(st.st_dev));
  EXPECT_EQ(status->inode, uint64_t(st.st_ino));
  EXPECT_EQ(status->changed, (FileTime{int64_t(st.st_ctim.tv_sec),
                                       int64_t(st.st_ctim.tv_nsec)}));
}

size_t OpenDescriptors() {
  return size_t(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                              std::filesystem::directory_iterator()));
}

// Let go of by a thread of their own, replaced and deleted files are gone
// from the directory at once, and no descriptor outlives the file system.
TEST(FileSystemPosixTest, FilesLetGoOfLateAreGoneAtOnceAndClosedInTheEnd) {
  TestDirectory dir;
  const size_t open_before = OpenDescriptors();
  {
    FileSystem fs(dir.path());
    fs.ReleaseInBackground();
    // More replacements than may wait for the thread.
    for (int i = 0; i < 600; ++i) {
      fs.WriteFile(i % 2 ? "ZELK.DBA" : "zelk.dba", std::to_string(i));
      dir.Put("REMOVE.TMP", "old");
      fs.DeleteIfExists("REMOVE.TMP");
      ASSERT_EQ(fs.List("", "*"), std::vector<std::string>{i % 2 ? "ZELK.DBA" : "zelk.dba"});
    }
    EXPECT_EQ(dir.Get("ZELK.DBA"), "599");
  }
  EXPECT_EQ(OpenDescriptors(), open_before);
}

// Stops as StoppingFileSystem does; with `taken`, another program creates
// the file in the program's spelling while the program writes it.
class TakingFileSystem : public StoppingFileSystem {
 public:
  TakingFileSystem(std::filesystem::path root, int changes, bool taken)
      : StoppingFileSystem(std::move(root), changes), taken_(taken) {}

 protected:
  bool RawWrite(int fd, const std::filesystem::path& path, std::string_view bytes) override {
    if (taken_) std::ofstream(path) << "other";
    return FileSystem::RawWrite(fd, path, bytes);
  }

 private:
  bool taken_;
};

// A new file appears only whole, with no temporary beside it at any moment;
// when its name is taken while it is written, the program's file replaces
// the other as an existing file is replaced, through its temporary.
TEST(FileSystemPosixTest, ANewFileAppearsOnlyWhole) {
  for (const bool taken : {false, true}) {
    for (int stop = 1;; ++stop) {
      TestDirectory dir({"rpt"});
      TakingFileSystem fs(dir.path(), stop, taken);
      bool stopped = false;
      try {
        fs.WriteFile("rpt\\K1AA.RPT", "new");
      } catch (const StoppedHere&) {
        stopped = true;
      }
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "rpt"))
        if (!(taken && entry.path().filename() == ".K1AA.RPT.new"))
          names.push_back(entry.path().filename().string());
      const std::string where = "taken " + std::to_string(taken) + ", stop " + std::to_string(stop);
      if (names.empty()) {
        EXPECT_TRUE(stopped && !taken) << where;
        continue;
      }
      ASSERT_EQ(names, std::vector<std::string>{"K1AA.RPT"}) << where;
      const std::string bytes = dir.Get("rpt/K1AA.RPT");
      EXPECT_TRUE(bytes == "new" || (taken && bytes == "other")) << where;
      if (!stopped) {
        EXPECT_EQ(bytes, "new") << where;
        break;
      }
    }
  }
}

}  // namespace
}  // namespace zelk
