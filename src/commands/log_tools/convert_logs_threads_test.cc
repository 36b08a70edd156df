// Command K on several threads against one thread: every file, the screen
// and the way the command ends are the same, whatever stops it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "commands/log_tools/log_commands.h"
#include "commands/shell/session.h"
#include "console/virtual_console.h"
#include "platform/exit.h"
#include "platform/test_directory.h"

namespace zelk {
namespace {

// A file system that can fail the read or the write of one file and stop
// the program after a number of changes to the disk.
class FaultyFileSystem : public FileSystem {
 public:
  using FileSystem::FileSystem;
  std::string unreadable, unwritable;  // file names, as stored
  int stop_after = 0;                  // changes; 0 for never

 protected:
  bool RawRead(const std::filesystem::path& path, std::string& bytes) const override {
    if (path.filename() == unreadable) {
      errno = EACCES;
      return false;
    }
    return FileSystem::RawRead(path, bytes);
  }
  bool RawWrite(int fd, const std::filesystem::path& path,
                std::string_view bytes) override {
    if (path.filename() == unwritable) {
      errno = ENOSPC;
      return false;
    }
    return FileSystem::RawWrite(fd, path, bytes);
  }
  void AfterChange() override {
    if (stop_after > 0 && --stop_after == 0) throw StoppedHere{};
  }
};

std::string Qso(int n, const std::string& call, const std::string& worked) {
  const std::string minute = std::to_string(1000 + n % 60).substr(2);
  return "QSO: 14025 CW 2025-07-12 12" + minute + " " + call + " 599 8 " + worked + " 599 " +
         std::to_string(n % 90) + "\r\n";
}

// Some 200 logs (more than one group read ahead) of every kind K meets:
// line feeds to repair, lines for ZELKLOG.DAT, no usable QSO, a name longer
// than a call, two names of one call (the first one repaired), an old report
// and verdict table, binary logs current and older; with `too_many` one log
// in the middle holds more QSOs than a log can.
void PutContest(const std::filesystem::path& root, bool too_many) {
  FileSystem fs(root);
  for (const char* sub : {"logs", "bwr", "rpt", "verdicts"})
    std::filesystem::create_directory(root / sub);
  auto put = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(root / name, std::ios::binary) << bytes;
  };
  put("ZELKLOG.DAT", "from an earlier run\r\n");
  for (int i = 0; i < 200; ++i) {
    const std::string call = "S" + std::to_string(100 + i);
    std::string text = "START-OF-LOG: 3.0\r\nCALLSIGN: " + call + "\r\n";
    const int qsos = too_many && i == 150 ? 32001 : i % 11 == 0 ? 0 : 1 + i % 5;
    for (int n = 0; n < qsos; ++n) text += Qso(n, call, "W" + std::to_string(n % 7) + "AB");
    if (i % 3 == 0) text += "QSO: 14025 RY 2025-07-12 1200 " + call + " 599 8 W1AW 599 5\r\n";
    text += "END-OF-LOG:\r\n";
    if (i % 7 == 0) std::erase(text, '\r');
    // Some logs are stored in lower case.
    put(i % 4 == 0 ? "logs/s" + call.substr(1) + ".log" : "logs/" + call + ".log", text);
    if (i % 5 == 0) put("rpt/" + call + ".rpt", "old report\r\n");
    if (i % 6 == 0) put("verdicts/" + call + ".csv", "old table\r\n");
    if (i % 8 == 0) {
      put("bwr/" + call + ".BWR", "old binary log");
      // Older than its log for every other one, current otherwise.
      const FileTime log = *fs.ModificationTime("logs/" + call + ".log");
      fs.SetModificationTime("bwr/" + call + ".BWR", {log.seconds + (i % 16 ? 1 : -1), 0});
    }
  }
  put("logs/K1ABC.log", "START-OF-LOG: 3.0\n" + Qso(1, "K1ABC", "N2AB"));
  put("logs/K1ABC.OLD.log", "not read: the name gives K1ABC\r\n");
  put("logs/N2AB_IARU2025.log", Qso(1, "N2AB", "K1ABC"));
}

struct Outcome {
  std::string ending;  // how the command ended
  std::string screen;
  std::map<std::string, std::string> files;
};

struct Case {
  const char* what = "";
  std::string keys;
  bool too_many = false;
  std::string unreadable = "";  // a log or binary log to fail on
  std::string unwritable = "";
  int stop_after = 0;
};

Outcome ConvertWith(const Case& c, int threads) {
  TestDirectory dir;
  PutContest(dir.path(), c.too_many);
  FaultyFileSystem fs(dir.path());
  fs.unreadable = c.unreadable;
  fs.unwritable = c.unwritable;
  fs.stop_after = c.stop_after;
  VirtualConsole vc;
  Session program{fs, vc};
  program.dates.entries = {{"2025-07-12", 0}, {"2025-07-13", 1}};
  program.threads = threads;
  vc.Keys(c.keys);
  Outcome outcome;
  try {
    ConvertAllLogs(program);
    outcome.ending = "finished";
  } catch (const ProgramExit& e) {
    outcome.ending = "exit " + std::to_string(e.status);
  } catch (const IoFailure& f) {
    outcome.ending = f.Message();
  } catch (const StoppedHere&) {
    outcome.ending = "stopped";
  }
  outcome.screen = vc.Transcript();
  outcome.files = FilesBelow(dir.path());
  // The record of the logs converted without a QSO holds the time stamps of
  // this directory's files: only its calls can be the same in another.
  if (auto record = outcome.files.find("ZELKCONV.DAT"); record != outcome.files.end()) {
    std::string calls;
    for (const std::string& line : SplitLines(record->second))
      calls += line.substr(0, line.find(' ')) + " ";
    record->second = calls;
  }
  return outcome;
}

TEST(ConvertLogsThreadsTest, SeveralThreadsLeaveWhatOneThreadLeaves) {
  const Case cases[] = {
      {.what = "all logs", .keys = "Y "},
      {.what = "stale and missing binary logs only", .keys = "NN "},
      {.what = "a log with too many calls", .keys = "Y ", .too_many = true},
      {.what = "an unreadable log", .keys = "Y ", .unreadable = "S210.log"},
      {.what = "a binary log that cannot be written", .keys = "Y ", .unwritable = "S200.BWR"},
      {.what = "a stop early in the second group", .keys = "Y ", .stop_after = 560},
      {.what = "a stop late in the batch", .keys = "NY ", .stop_after = 680},
  };
  for (const Case& c : cases) {
    const Outcome one = ConvertWith(c, 1);
    const Outcome three = ConvertWith(c, 3);
    if (c.stop_after > 0) {
      EXPECT_EQ(one.ending, "stopped") << c.what;
    }
    EXPECT_EQ(three.ending, one.ending) << c.what;
    EXPECT_EQ(three.screen, one.screen) << c.what;
    EXPECT_EQ(three.files, one.files) << c.what;
  }
}

// A log with too many calls is skipped at its turn, on one thread as on
// several: the logs after it are converted all the same, and the closing
// line counts it.
TEST(ConvertLogsThreadsTest, ALogWithTooManyCallsIsSkippedAndTheBatchGoesOn) {
  for (int threads : {1, 3}) {
    const Outcome outcome = ConvertWith({.keys = "Y ", .too_many = true}, threads);
    EXPECT_EQ(outcome.ending, "finished") << threads;
    EXPECT_TRUE(outcome.files.contains("bwr/S249.BWR")) << threads;
    EXPECT_FALSE(outcome.files.contains("bwr/S250.BWR")) << threads;
    EXPECT_TRUE(outcome.files.contains("bwr/S299.BWR")) << threads;
    const std::string skipped = "S250.log skipped: W3AB has too many calls in this log!!";
    EXPECT_NE(outcome.screen.find("\n" + skipped + "\n"), std::string::npos) << threads;
    EXPECT_NE(outcome.files.at("ZELKLOG.DAT").find("\r\n" + skipped + "\r\n"),
              std::string::npos)
        << threads;
    EXPECT_NE(outcome.screen.find(" logs without a usable QSO, 1 logs skipped, 1 logs named"),
              std::string::npos)
        << threads;
  }
}

}  // namespace
}  // namespace zelk
