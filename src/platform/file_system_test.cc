#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/test_directory.h"

namespace zelk {
namespace {

#ifdef _WIN32
// Windows' file systems keep a name in one spelling only, and a file's time
// in steps of 100 ns.
constexpr bool kNamesHaveOneSpelling = true;
constexpr int64_t kTimeStep = 100;
#else
constexpr bool kNamesHaveOneSpelling = false;
constexpr int64_t kTimeStep = 1;
#endif

// Symbolic links need a privilege on Windows, and wine makes none: the
// cases of links are left out there.
#ifdef _WIN32
constexpr bool kMakesLinks = false;
#else
constexpr bool kMakesLinks = true;
#endif

TEST(FileSystemTest, NamesMatchWithoutRegardToCase) {
  TestDirectory dir({"bwr", "logs"});
  dir.Put("bwr/k1abc.bwr", "x");
  FileSystem& fs = dir.fs();
  EXPECT_TRUE(fs.Exists("BWR\\K1ABC.BWR"));
  EXPECT_TRUE(fs.Exists("Bwr/K1abc.Bwr"));
  EXPECT_FALSE(fs.Exists("BWR\\K1ABD.BWR"));
  std::string bytes;
  ASSERT_TRUE(fs.ReadFile("BWR\\K1ABC.BWR", bytes));
  EXPECT_EQ(bytes, "x");

  // Replacing in another spelling leaves only the new spelling.
  fs.WriteFile("BWR\\K1ABC.BWR", "new");
  EXPECT_EQ(fs.List("bwr", "*"), std::vector<std::string>{"K1ABC.BWR"});
  ASSERT_TRUE(fs.ReadFile("bwr/k1abc.bwr", bytes));
  EXPECT_EQ(bytes, "new");

  fs.RenameReplacing("bwr/K1ABC.BWR", "BWR\\k1abc.old");
  EXPECT_EQ(fs.List("BWR", "*"), std::vector<std::string>{"k1abc.old"});
  fs.DeleteIfExists("BWR\\K1ABC.OLD");
  EXPECT_TRUE(fs.List("bwr", "*").empty());
  fs.DeleteIfExists("BWR\\K1ABC.OLD");  // missing is no error
}

TEST(FileSystemTest, ChangesMadeByOthersAreSeenAtOnce) {
  TestDirectory dir({"bwr"});
  FileSystem& fs = dir.fs();
  for (int round = 0; round < 50; ++round) {
    std::string name = "bwr/CALL" + std::to_string(round) + ".BWR";
    EXPECT_FALSE(fs.Exists("BWR\\call" + std::to_string(round) + ".bwr"));
    dir.Put(name, "x");  // another program, within the same clock tick
    EXPECT_TRUE(fs.Exists("BWR\\call" + std::to_string(round) + ".bwr")) << round;
    std::filesystem::rename(dir.path() / name, dir.path() / "bwr/moved");
    EXPECT_FALSE(fs.Exists(name));
    EXPECT_TRUE(fs.Exists("BWR\\MOVED"));
    std::filesystem::remove(dir.path() / "bwr/moved");
    EXPECT_FALSE(fs.Exists("bwr/moved"));
  }
  // A directory removed and made again is listed afresh.
  dir.Put("bwr/A.BWR", "");
  EXPECT_TRUE(fs.Exists("bwr/a.bwr"));
  std::filesystem::remove_all(dir.path() / "bwr");
  std::filesystem::create_directory(dir.path() / "BWR");
  dir.Put("BWR/B.BWR", "");
  EXPECT_FALSE(fs.Exists("bwr/a.bwr"));
  EXPECT_TRUE(fs.Exists("bwr/b.bwr"));
}

// A file already found, listed and read is replaced by another program with
// something else, or reached through a link whose target goes: the next look
// sees it.
TEST(FileSystemTest, FilesReplacedByOthersAreSeenAtOnce) {
  namespace sfs = std::filesystem;
  const struct {
    const char* what;
    std::function<void(const sfs::path& file, const sfs::path& elsewhere)> change;
    bool regular_after;
    bool link = false;
  } cases[] = {
      {"deleted", [](const sfs::path& f, const sfs::path&) { sfs::remove(f); }, false},
      {"made a directory",
       [](const sfs::path& f, const sfs::path&) {
         sfs::remove(f);
         sfs::create_directory(f);
       },
       false},
      {"made a link to a file",
       [](const sfs::path& f, const sfs::path& e) {
         sfs::remove(f);
         sfs::create_symlink(e / "target", f);
       },
       true, true},
      {"its link's target deleted",
       [](const sfs::path&, const sfs::path& e) { sfs::remove(e / "target"); }, false, true},
      {"its link's target made a directory",
       [](const sfs::path&, const sfs::path& e) {
         sfs::remove(e / "target");
         sfs::create_directory(e / "target");
       },
       false, true},
  };
  TestDirectory dir({"bwr", "elsewhere"});
  const sfs::path file = dir.path() / "bwr" / "A.BWR", elsewhere = dir.path() / "elsewhere";
  FileSystem& fs = dir.fs();
  for (const auto& c : cases) {
    if (c.link && !kMakesLinks) continue;
    if (!sfs::is_symlink(file)) {
      sfs::remove_all(file);
      dir.Put("bwr/A.BWR", "x");
    }
    sfs::remove_all(elsewhere / "target");
    dir.Put("elsewhere/target", "x");
    std::string bytes;
    ASSERT_EQ(fs.List("bwr", "*"), std::vector<std::string>{"A.BWR"}) << c.what;
    ASSERT_TRUE(fs.ReadFile("bwr/a.bwr", bytes)) << c.what;
    ASSERT_TRUE(fs.Exists("bwr/a.bwr")) << c.what;
    c.change(file, elsewhere);
    EXPECT_EQ(fs.Exists("bwr/a.bwr"), c.regular_after) << c.what;
    EXPECT_EQ(fs.Find("bwr/a.bwr").has_value(), c.regular_after) << c.what;
    EXPECT_EQ(fs.List("bwr", "*").size(), c.regular_after ? 1u : 0u) << c.what;
    EXPECT_EQ(fs.ReadFile("bwr/a.bwr", bytes), c.regular_after) << c.what;
  }
  // The directory itself reached through a link that comes to lead elsewhere.
  if (!kMakesLinks) return;
  sfs::remove_all(dir.path() / "bwr");
  sfs::create_directories(elsewhere / "one");
  sfs::create_directories(elsewhere / "two");
  dir.Put("elsewhere/one/A.BWR", "x");
  sfs::create_directory_symlink(elsewhere / "one", dir.path() / "bwr");
  ASSERT_EQ(fs.List("bwr", "*"), std::vector<std::string>{"A.BWR"});
  ASSERT_TRUE(fs.Exists("bwr/a.bwr"));
  sfs::remove(dir.path() / "bwr");
  sfs::create_directory_symlink(elsewhere / "two", dir.path() / "bwr");
  EXPECT_FALSE(fs.Exists("bwr/a.bwr"));
  EXPECT_TRUE(fs.List("bwr", "*").empty());
}

// Every kind of change, by this program or another, gives a new stamp;
// looking at the files does not.
TEST(FileSystemTest, ChangeStampsMoveWithEveryChangeInTheDirectory) {
  TestDirectory dir({"bwr", "logs"});
  FileSystem& fs = dir.fs();
  dir.Put("bwr/A.BWR", "x");
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"written here", [&] { fs.WriteFile("BWR\\A.BWR", "y"); }},
      {"appended here", [&] { fs.AppendFile("bwr/a.bwr", "z"); }},
      {"written by another", [&] { std::ofstream(dir.path() / "bwr/A.BWR") << "w"; }},
      {"time set", [&] { fs.SetModificationTime("bwr/A.BWR", FileTime{1000, 0}); }},
      {"created", [&] { dir.Put("bwr/B.BWR", ""); }},
      {"renamed", [&] { fs.RenameReplacing("bwr/B.BWR", "bwr/C.BWR"); }},
      {"deleted", [&] { fs.DeleteIfExists("bwr/C.BWR"); }},
  };
  for (const auto& [what, change] : changes) {
    const uint64_t before = fs.ChangeStamp("BWR");
    std::string bytes;
    fs.ReadFile("bwr/A.BWR", bytes);
    fs.Status("bwr/A.BWR");
    fs.List("bwr", "*.bwr");
    EXPECT_EQ(fs.ChangeStamp("bwr"), before) << what;
    const uint64_t logs = fs.ChangeStamp("logs");
    change();
    EXPECT_NE(fs.ChangeStamp("bwr"), before) << what;
    EXPECT_EQ(fs.ChangeStamp("logs"), logs) << what;  // another directory
  }
  EXPECT_NE(fs.ChangeStamp("missing"), fs.ChangeStamp("missing"));
}

TEST(FileSystemTest, StatusIsOneLookAtAnExistingRegularFile) {
  TestDirectory dir({"bwr", "bwr/sub"});
  dir.Put("bwr/K1ABC.Bwr", "12345");
  dir.Put("bwr/.hidden", "x");
  FileSystem& fs = dir.fs();
  fs.SetModificationTime("bwr/k1abc.bwr", {1000, 7 * kTimeStep});
  auto status = fs.Status("BWR\\K1ABC.BWR");
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->path, dir.path() / "bwr" / "K1ABC.Bwr");
  EXPECT_EQ(status->modified, (FileTime{1000, 7 * kTimeStep}));
  EXPECT_EQ(status->size, 5);
  EXPECT_EQ(fs.Find("bwr/k1abc.BWR"), status->path);
  EXPECT_EQ(fs.ModificationTime("bwr/k1abc.BWR"), status->modified);
  for (const char* none : {"bwr/K1ABD.BWR", "bwr/.hidden", "bwr/sub", "bwr/K1*.BWR",
                           "nodir/K1ABC.BWR", "bwr/K1ABC.BWR/x"})
    EXPECT_FALSE(fs.Status(none).has_value()) << none;
}

// Another program changes the directory "bwr" after it has been found once;
// the next look must see the change.
TEST(FileSystemTest, DirectoriesChangedByOthersAreSeenAtOnce) {
  namespace sfs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const sfs::path&)> change;
    const char* stored;  // the file's path below the root afterwards; "" none
    bool directory;      // whether "BWR" is still a directory
  };
  const std::vector<Case> cases = {
      {"respelled",
       [](const sfs::path& r) {
         // Where a name has one spelling, a rename to another spelling of
         // it may leave it as it was: the new spelling comes by way of
         // another name.
         if (kNamesHaveOneSpelling) sfs::rename(r / "bwr", r / "respelled");
         sfs::rename(r / (kNamesHaveOneSpelling ? "respelled" : "bwr"), r / "BwR");
       },
       "BwR/A.BWR", true},
      {"renamed away", [](const sfs::path& r) { sfs::rename(r / "bwr", r / "old"); },
       "", false},
      {"replaced by a file",
       [](const sfs::path& r) {
         sfs::remove_all(r / "bwr");
         std::ofstream(r / "bwr") << "x";
       },
       "", false},
      {"joined by a second spelling",
       [](const sfs::path& r) {
         sfs::create_directory(r / "BWR");
         std::ofstream(r / "BWR/A.BWR") << "x";
       },
       "BWR/A.BWR", true},
      {"emptied and made again",
       [](const sfs::path& r) {
         sfs::remove_all(r / "bwr");
         sfs::create_directory(r / "bwr");
       },
       "", true},
      {"a link whose target became a file",
       [](const sfs::path& r) {
         sfs::remove_all(r / "t/d");
         std::ofstream(r / "t/d") << "x";
       },
       "", false},
  };
  for (const Case& c : cases) {
    const bool link = std::string(c.what).starts_with("a link");
    if ((link && !kMakesLinks) || (c.what == std::string("joined by a second spelling") &&
                                   kNamesHaveOneSpelling))
      continue;
    TestDirectory dir({"t", "t/d"});
    dir.Put("t/d/A.BWR", "x");
    if (link) {
      std::filesystem::create_directory_symlink("t/d", dir.path() / "bwr");
    } else {
      sfs::create_directory(dir.path() / "bwr");
      dir.Put("bwr/A.BWR", "x");
    }
    FileSystem& fs = dir.fs();
    for (int look = 0; look < 2; ++look) {  // the second look is remembered
      ASSERT_TRUE(fs.Status("BWR\\A.BWR").has_value()) << c.what;
      ASSERT_TRUE(fs.DirectoryExists("BWR")) << c.what;
    }
    c.change(dir.path());
    auto status = fs.Status("BWR\\A.BWR");
    EXPECT_EQ(status ? status->path.lexically_relative(dir.path()).generic_string() : "",
              c.stored)
        << c.what;
    EXPECT_EQ(fs.DirectoryExists("BWR"), c.directory) << c.what;
    EXPECT_EQ(fs.CanCreate("BWR\\B.BWR"), c.directory) << c.what;
  }
}

TEST(FileSystemTest, DirectoryOrderHiddenNamesAndPatterns) {
  TestDirectory dir({"logs", "logs/sub.log"});
  // Names that no single-file operation can name are not listed either.
  for (const char* name : {"b.log", "A.LOG", "a.log", "#x.log", ".hidden.log",
                           "c.txt", "_z.log", "Z.Log", "9A8?.log", "*.log", "A\\B.log"})
    dir.Put(std::string("logs/") + name, "");
  std::vector<std::string> expected = {"#x.log", "A.LOG", "a.log", "b.log",
                                       "Z.Log", "_z.log"};
  if (kNamesHaveOneSpelling) std::erase(expected, "a.log");  // A.LOG replaced
  EXPECT_EQ(dir.fs().List("LOGS", "*.LOG"), expected);
  // Only a listing takes a pattern: as a file name it names no file.
  EXPECT_FALSE(dir.fs().Exists("logs\\*.log"));
  EXPECT_TRUE(dir.fs().List("nodir", "*").empty());
}

TEST(FileSystemTest, CallDerivedNamesNeverLeaveTheirDirectory) {
  TestDirectory dir({"rpt"});
  dir.Put("secret", "s");
  FileSystem& fs = dir.fs();
  for (const char* bad : {"rpt/../secret", "rpt\\..", "rpt\\.", "rpt\\A?C.RPT",
                          "rpt\\A*.RPT"}) {
    std::string bytes;
    EXPECT_FALSE(fs.Find(bad).has_value()) << bad;
    EXPECT_FALSE(fs.CanCreate(bad)) << bad;
  }
  EXPECT_FALSE(FileSystem::IsSafeEntryName(std::string("K1\0ABC", 6)));
  EXPECT_FALSE(FileSystem::IsSafeEntryName("K1ABC/P.RPT"));
  EXPECT_TRUE(FileSystem::IsSafeEntryName("K1ABC.RPT"));
  EXPECT_THROW(fs.WriteFile("rpt\\A?B.RPT", "x"), IoFailure);
  EXPECT_FALSE(OpenTextWrite(fs, "nodir\\X.TXT").has_value());
}

TEST(FileSystemTest, TextFilesReadEitherLineEndAndWriteCrLf) {
  TestDirectory dir;
  dir.Put("in.txt", "one\r\ntwo\nthree\rfour\n\rfive\r\r\nsix\r");
  std::vector<std::string> lines;
  ASSERT_TRUE(OpenTextRead(dir.fs(), "IN.TXT", lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "", "five", "",
                                             "six"}));
  EXPECT_FALSE(OpenTextRead(dir.fs(), "none.txt", lines));

  auto out = OpenTextWrite(dir.fs(), "OUT.TXT");
  ASSERT_TRUE(out.has_value());
  out->Line("a").Write("b").Line();
  out->Close();
  OpenTextAppend(dir.fs(), "out.txt").Line("c").Close();
  EXPECT_EQ(dir.Get("OUT.TXT"), "a\r\nb\r\nc\r\n");
}

TEST(FileSystemTest, CompareFileTimesUsesFullResolution) {
  TestDirectory dir;
  dir.Put("a", "");
  dir.Put("b", "");
  dir.fs().SetModificationTime("a", {1000, 500});
  dir.fs().SetModificationTime("b", {1000, 500 + kTimeStep});
  EXPECT_EQ(CompareFileTimes(dir.fs(), "a", "b"), 0);
  EXPECT_EQ(CompareFileTimes(dir.fs(), "b", "a"), 2);
  dir.fs().SetModificationTime("b", {1000, 500});
  EXPECT_EQ(CompareFileTimes(dir.fs(), "A", "B"), 1);
  EXPECT_THROW(CompareFileTimes(dir.fs(), "a", "missing"), IoFailure);
}

TEST(FileSystemTest, FailedWriteLeavesTheOldFileWhole) {
  TestDirectory dir;
  dir.Put("ZELK.DBA", "old contents");
  FailingFileSystem fs(dir.path());
  EXPECT_THROW(fs.WriteFile("zelk.dba", "new contents"), IoFailure);
  EXPECT_EQ(dir.Get("ZELK.DBA"), "old contents");
  EXPECT_EQ(fs.List("", "*"), std::vector<std::string>{"ZELK.DBA"});
}

// A file replaced or renamed over in another spelling is there at every
// moment, old or new, and ends in the new spelling alone.
TEST(FileSystemTest, AFileReplacedInAnotherSpellingIsThereAtEveryMoment) {
  const std::function<void(FileSystem&)> replacements[] = {
      [](FileSystem& fs) { fs.WriteFile("ZELK.DBA", "new"); },
      [](FileSystem& fs) { fs.RenameReplacing("REMOVE.TMP", "ZELK.DBA"); },
  };
  for (const auto& replace : replacements) {
    for (int stop = 1;; ++stop) {
      TestDirectory dir;
      dir.Put("zelk.dba", "old");
      dir.Put("REMOVE.TMP", "new");
      StoppingFileSystem fs(dir.path(), stop);
      bool stopped = false;
      try {
        replace(fs);
      } catch (const StoppedHere&) {
        stopped = true;
      }
      std::vector<std::string> names = fs.List("", "*");
      std::erase(names, "REMOVE.TMP");
      ASSERT_EQ(names.size(), 1u) << "stop after change " << stop;
      const std::string bytes = dir.Get(names[0]);
      EXPECT_TRUE(bytes == "old" || bytes == "new") << "stop after change " << stop;
      if (!stopped) {
        EXPECT_EQ(names[0], "ZELK.DBA");
        EXPECT_EQ(bytes, "new");
        break;
      }
    }
  }
}

// A temporary that a stop left behind, in any spelling, is removed when the
// next save of its file begins.
TEST(FileSystemTest, StaleTemporariesGoWhenTheirFileIsSavedAgain) {
  TestDirectory dir({"rpt", "logs"});
  dir.Put("rpt/.K1AA.RPT.new", "cut sho");
  dir.Put("rpt/.k1aa.rpt.new", "cut");
  dir.Put("rpt/.K2AA.RPT.new", "another file's");
  dir.fs().WriteFile("rpt\\K1AA.RPT", "whole");
  EXPECT_FALSE(dir.Has("rpt/.K1AA.RPT.new"));
  EXPECT_FALSE(dir.Has("rpt/.k1aa.rpt.new"));
  EXPECT_TRUE(dir.Has("rpt/.K2AA.RPT.new"));
  EXPECT_EQ(dir.Get("rpt/K1AA.RPT"), "whole");
  dir.Put("logs/K1AA.log", "log");
  dir.Put("logs/.k1aa.mcr.new", "log");
  dir.fs().CopyReplacing("logs\\K1AA.log", "logs\\K1AA.MCR");
  EXPECT_FALSE(dir.Has("logs/.k1aa.mcr.new"));
  EXPECT_EQ(dir.Get("logs/K1AA.MCR"), "log");
}

// Every failure line names the file, what failed and the system's reason.
TEST(FileSystemTest, FailureLinesGiveTheReason) {
  TestDirectory dir({"rpt"});
  dir.Put("rpt/PT5A.RPT", "header\r\n");
  FailingFileSystem full(dir.path());
  const struct {
    std::function<void()> action;
    const char* line;
  } cases[] = {
      {[&] { full.WriteFile("ZELK.DBA", "more than three bytes"); },
       "I/O error: cannot write file: ZELK.DBA (No space left on device)"},
      {[&] { full.AppendFile("rpt\\PT5A.RPT", "a section"); },
       "I/O error: cannot append to file: rpt\\PT5A.RPT (No space left on device)"},
      {[&] { full.WriteFile("receipt\\PT5A.txt", "x"); },
       "I/O error: cannot create file: receipt\\PT5A.txt (No such file or directory)"},
      {[&] { full.AppendFile("receipt\\PT5A.txt", "x"); },
       "I/O error: cannot open file for appending: receipt\\PT5A.txt (No such file or "
       "directory)"},
      {[&] { full.WriteFile("rpt\\A?B.RPT", "x"); },
       "I/O error: cannot create file: rpt\\A?B.RPT (Invalid argument)"},
      {[&] { full.RenameReplacing("rpt\\NONE.RPT", "rpt\\X.RPT"); },
       "I/O error: cannot rename file: rpt\\NONE.RPT (No such file or directory)"},
      {[&] { CompareFileTimes(full, "rpt\\PT5A.RPT", "logs\\PT5A.log"); },
       "I/O error: cannot read time stamp of file: logs\\PT5A.log (No such file or "
       "directory)"},
  };
  for (const auto& c : cases) {
    try {
      c.action();
      ADD_FAILURE() << "no failure: " << c.line;
    } catch (const IoFailure& failure) {
      EXPECT_EQ(failure.Message(), c.line);
    }
  }
}

// A write of the bytes a file holds already only moves the file's time; in
// another spelling, beside another link, or with other bytes of the same
// length the file is written anew.
TEST(FileSystemTest, AFileHoldingTheBytesAlreadyIsOnlyGivenANewTime) {
  TestDirectory dir;
  FileSystem& fs = dir.fs();
  auto inode = [&](const std::string& name) { return fs.Status(name)->inode; };
  dir.Put("SAME.RPT", "same");
  fs.SetModificationTime("SAME.RPT", {1000, 0});
  const uint64_t same = inode("SAME.RPT");
  fs.WriteFile("SAME.RPT", "same");
  EXPECT_EQ(inode("SAME.RPT"), same);
  EXPECT_GT(*fs.ModificationTime("SAME.RPT"), (FileTime{1000, 0}));
  EXPECT_EQ(dir.Get("SAME.RPT"), "same");

  fs.WriteFile("SAME.RPT", "diff");
  EXPECT_NE(inode("SAME.RPT"), same);
  EXPECT_EQ(dir.Get("SAME.RPT"), "diff");

  dir.Put("lower.rpt", "text");
  fs.WriteFile("LOWER.RPT", "text");
  EXPECT_EQ(fs.List("", "*.RPT"), (std::vector<std::string>{"LOWER.RPT", "SAME.RPT"}));

  dir.Put("LINKED.RPT", "text");
  std::filesystem::create_hard_link(dir.path() / "LINKED.RPT", dir.path() / "OTHER.RPT");
  fs.SetModificationTime("OTHER.RPT", {1000, 0});
  fs.WriteFile("LINKED.RPT", "text");
  EXPECT_NE(inode("LINKED.RPT"), inode("OTHER.RPT"));
  EXPECT_EQ(*fs.ModificationTime("OTHER.RPT"), (FileTime{1000, 0}));
}

// Files written behind: each look at their directory waits for them, a name
// no file can take fails at once, and a failed write keeps the old file and
// comes out of the next call that gives or finishes writes.
TEST(FileSystemTest, WritesBehindAreSeenByEveryLookAndTheirFailuresComeOutLater) {
  TestDirectory dir({"rpt", "verdicts"});
  dir.Put("rpt/K1ABC.RPT", "old");
  FailingFileSystem fs(dir.path());
  fs.allowed = 1000;
  for (int i = 0; i < 200; ++i)
    fs.WriteBehind("verdicts\\K" + std::to_string(i) + ".csv", std::to_string(i));
  fs.WriteBehind("RPT\\k1abc.rpt", "new");
  EXPECT_EQ(fs.List("verdicts", "*").size(), 200u);
  std::string bytes;
  ASSERT_TRUE(fs.ReadFile("rpt\\K1ABC.RPT", bytes));
  EXPECT_EQ(bytes, "new");
  EXPECT_EQ(fs.List("rpt", "*"), std::vector<std::string>{"k1abc.rpt"});
  EXPECT_THROW(fs.WriteBehind("missing\\X.RPT", "x"), IoFailure);
  fs.FinishWrites();

  fs.WriteBehind("rpt\\K1ABC.RPT", std::string(2000, 'x'));
  EXPECT_TRUE(fs.Exists("rpt\\K1ABC.RPT"));  // waits for the write, which fails
  EXPECT_EQ(dir.Get("rpt/k1abc.rpt"), "new");
  try {
    fs.WriteBehind("rpt\\K2ABC.RPT", "later");
    ADD_FAILURE() << "the failure did not come out";
  } catch (const IoFailure& failure) {
    EXPECT_NE(failure.Message().find("K1ABC.RPT"), std::string::npos) << failure.Message();
  }
  fs.FinishWrites();
  EXPECT_FALSE(fs.Exists("rpt\\K2ABC.RPT"));
}

// A file to be replaced keeps its old text when a stop ends the writing
// early; an appended text written so far is kept, and a moved-from writer
// writes nothing.
TEST(FileSystemTest, AStopWhileWritingLeavesTheOldFile) {
  TestDirectory dir;
  dir.Put("SOAPBOX.TXT", "old\r\n");
  try {
    std::optional<TextWriter> soapbox = OpenTextWrite(dir.fs(), "SOAPBOX.TXT");
    TextWriter problems = OpenTextAppend(dir.fs(), "ZELKLOG.DAT");
    soapbox->Line("half");
    problems.Line("seen before the stop");
    throw ProgramExit{kExitStopped};
  } catch (const ProgramExit&) {
  }
  EXPECT_EQ(dir.Get("SOAPBOX.TXT"), "old\r\n");
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), "seen before the stop\r\n");
  {
    TextWriter first(dir.fs(), "LIST.TXT", TextWriter::Kind::kReplace);
    first.Line("whole");
    TextWriter second(std::move(first));
  }
  EXPECT_EQ(dir.Get("LIST.TXT"), "whole\r\n");
}

}  // namespace
}  // namespace zelk
