// The system's own calls, as each system makes them: binary files, a rename
// over a file (one held open too) and a file's identity.
#include "platform/system_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/test_directory.h"

namespace zelk {
namespace {

// A binary log holds any byte: 0x1A (the end of a text file to DOS), CR, LF
// and NUL come back as they were written.
TEST(SystemFilesTest, BinaryFilesKeepEveryByte) {
  TestDirectory dir({"bwr"});
  const std::string bytes("K1ABC\x1a\r\n\n\0\x1a\xff" "end", 15);
  dir.fs().WriteFile("bwr\\K1ABC.BWR", bytes);
  EXPECT_EQ(dir.Get("bwr/K1ABC.BWR"), bytes);
  std::string read;
  ASSERT_TRUE(dir.fs().ReadFile("BWR\\k1abc.bwr", read));
  EXPECT_EQ(read, bytes);
  dir.fs().AppendFile("bwr\\K1ABC.BWR", "\x1a\n");
  EXPECT_EQ(dir.Get("bwr/K1ABC.BWR"), bytes + "\x1a\n");
}

TEST(SystemFilesTest, ARenameReplacesAFileEvenWhileItIsHeldOpen) {
  TestDirectory dir;
  dir.Put("OLD.DBA", "old");
  dir.Put("NEW.TMP", "new");
  ASSERT_TRUE(system_files::Rename(dir.path() / "NEW.TMP", dir.path() / "OLD.DBA"));
  EXPECT_EQ(dir.Get("OLD.DBA"), "new");
  EXPECT_FALSE(dir.Has("NEW.TMP"));

  // A file held open: POSIX replaces it at once, while the holder reads on
  // in the old file; Windows (wine too) refuses while it is held, and the
  // rename is tried again until the holder lets go.
  dir.Put("NEXT.TMP", "next");
  const int held = system_files::Open(dir.path() / "OLD.DBA", system_files::Access::kRead);
  ASSERT_GE(held, 0);
  std::string seen;
  std::thread holder([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    char buffer[8];
    const int64_t got = system_files::Read(held, buffer, sizeof buffer);
    seen.assign(buffer, size_t(std::max<int64_t>(got, 0)));
    system_files::Close(held);
  });
  EXPECT_TRUE(system_files::Rename(dir.path() / "NEXT.TMP", dir.path() / "OLD.DBA"));
  holder.join();
  EXPECT_EQ(seen, "new");
  EXPECT_EQ(dir.Get("OLD.DBA"), "next");
  // And a file held open can be deleted.
  const int again = system_files::Open(dir.path() / "OLD.DBA", system_files::Access::kRead);
  ASSERT_GE(again, 0);
  EXPECT_TRUE(system_files::Remove(dir.path() / "OLD.DBA"));
  EXPECT_TRUE(system_files::Close(again));
  EXPECT_FALSE(dir.Has("OLD.DBA"));
}

// Two names of one file are one file; another file, or one put in its
// place, is another.
TEST(SystemFilesTest, AFileIsKnownByItsIdentity) {
  TestDirectory dir;
  dir.Put("A.BWR", "a");
  dir.Put("B.BWR", "a");
  ASSERT_TRUE(system_files::Link(dir.path() / "A.BWR", dir.path() / "C.BWR"));
  bool itself = false;
  const auto a = system_files::RegularFile(dir.path() / "A.BWR", itself);
  const auto b = system_files::RegularFile(dir.path() / "B.BWR", itself);
  const auto c = system_files::RegularFile(dir.path() / "C.BWR", itself);
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a->inode, 0u);
  EXPECT_EQ(a->device, c->device);
  EXPECT_EQ(a->inode, c->inode);
  EXPECT_EQ(a->device, b->device);
  EXPECT_NE(a->inode, b->inode);
  ASSERT_TRUE(system_files::Rename(dir.path() / "B.BWR", dir.path() / "A.BWR"));
  const auto replaced = system_files::RegularFile(dir.path() / "A.BWR", itself);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->inode, b->inode);
}

}  // namespace
}  // namespace zelk
