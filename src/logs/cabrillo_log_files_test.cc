/*
 * Fills a test directory with mixed names and checks the kind and first spelling of each listed
 * file, then the station list and the skip lines made from the same files.
 */
#include "logs/cabrillo_log_files.h"

#include <gtest/gtest.h>

#include "platform/test_directory.h"

namespace zelk {
namespace {

TEST(CabrilloLogFilesTest, EachFileOfLogsHasItsKind) {
#ifdef _WIN32
  // GTEST_SKIP returns from the test, so nothing below runs there.
  GTEST_SKIP() << "Windows keeps one spelling of a name: no second spellings to list";
#endif
  TestDirectory dir{{"logs"}};
  // The names are put out of order, and "PT5A.txt" must not be listed: twelve files give eleven
  // entries.
  for (const char* name : {"dup.LOG", "DUP.log", "Dup.Log", "g.log", "AB.LOG", "ab.log", "#PT5A.log",
                           "#pt5a.log", "K1ABC.log", "PT5A.txt", "W1AW.LOG", "n2ab.log"})
    dir.Put(std::string("logs/") + name, "");
  struct Expected {
    const char* name;
    LogFileKind kind;
    const char* first;
  };
  // Directory order: by the upper-cased name, ties by the name as stored.
  const Expected expected[] = {
      {"#PT5A.log", LogFileKind::kAside, ""},  {"#pt5a.log", LogFileKind::kAside, ""},
      {"AB.LOG", LogFileKind::kNoCall, ""},    {"ab.log", LogFileKind::kNoCall, ""},
      {"DUP.log", LogFileKind::kLog, ""},      {"Dup.Log", LogFileKind::kSecond, "DUP.log"},
      {"dup.LOG", LogFileKind::kSecond, "DUP.log"},
      {"g.log", LogFileKind::kNoCall, ""},     {"K1ABC.log", LogFileKind::kLog, ""},
      {"n2ab.log", LogFileKind::kLog, ""},     {"W1AW.LOG", LogFileKind::kLog, ""},
  };
  const std::vector<LogFile> files = ListLogFiles(dir.fs());
  // A wrong count ends the test here, since the loop and the fixed indexes below could otherwise
  // read past the end of a list.
  ASSERT_EQ(files.size(), std::size(expected));
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(files[i].name, expected[i].name) << i;
    EXPECT_EQ(files[i].kind, expected[i].kind) << expected[i].name;
    EXPECT_EQ(files[i].first, expected[i].first) << expected[i].name;
  }
  EXPECT_EQ(StationLogFiles(dir.fs()),
            (std::vector<std::string>{"DUP.log", "K1ABC.log", "n2ab.log", "W1AW.LOG"}));
  EXPECT_EQ(SkippedLogLine(files[3]), "ab.log skipped: its name is no call sign");
  EXPECT_EQ(SkippedLogLine(files[7]), "g.log skipped: its name is no call sign");
  // Index 6 is the third spelling: it names "DUP.log", not the "Dup.Log" listed just before it.
  EXPECT_EQ(SkippedLogLine(files[6]), "dup.LOG skipped: a second log of DUP.log");
  // A file put aside and a station's log give no line.
  EXPECT_EQ(SkippedLogLine(files[0]), "");
  EXPECT_EQ(SkippedLogLine(files[4]), "");
}

}  // namespace
}  // namespace zelk
