// The program as a new user meets it, with keys piped in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/test_directory.h"
#include "run_program.h"

namespace zelk {
namespace {

TEST(ProgramTest, WithoutDatefileItExplainsAndStops) {
  TestDirectory dir({"logs", "bwr", "brc", "rpt", "receipt"});
  dir.Put("BADCALLS.DAT", "");
  dir.Put("ZELK.DBA", "");
  ProgramRun run = RunZelkcheck(dir.path(), "x");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("You have no DATEFILE present - you will need this before "
                            "you can convert\nlogs to binary format."),
            std::string::npos);
  EXPECT_EQ(run.output.find("Enter desired command"), std::string::npos);
}

TEST(ProgramTest, MenusAnswerKeysAsANewUserTriesThem) {
  TestDirectory dir({"logs", "bwr", "brc", "rpt", "receipt"});
  dir.Put("BADCALLS.DAT", "");
  dir.Put("ZELK.DBA", "");
  dir.Put("DATEFILE", "2025-07-12 = 0\r\n2025-07-13 = 1\r\n");
  // Start-up wait, help and its key, z, Escape, left arrow (0 75), the
  // utility menu with two score-mode toggles and a test-mode toggle, back,
  // and exit.
  std::string keys = std::string(" hqz\x1b") + std::string("\0K", 2) + "USSTXX";
  ProgramRun run = RunZelkcheck(dir.path(), keys);
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::string& out = run.output;
  EXPECT_NE(out.find("Here is your datefile : \n2025-07-12 = 0\n2025-07-13 = 1\n"),
            std::string::npos);
  EXPECT_NE(out.find("HELP!!!"), std::string::npos);
  for (const char* last : {"= H\n", "= Z\n", "=  \n", "= X\n"})
    EXPECT_NE(out.find(std::string("Last command executed ") + last), std::string::npos)
        << last;
  // The left arrow was one key that is no command: it never reached the
  // utility menu or toggled anything.
  EXPECT_NE(out.find("   S - Toggle Score Mode = DoNotCountUniques\n"), std::string::npos);
  EXPECT_NE(out.find("   T - TEST MODE ACTIVE - press T to toggle.\n"), std::string::npos);
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << "plain output has no escapes";
}

TEST(ProgramTest, EndOfInputEndsWithStatusThree) {
  TestDirectory dir({"logs", "bwr", "brc", "rpt", "receipt"});
  dir.Put("DATEFILE", "2025-07-12 = 0\n");
  ProgramRun run = RunZelkcheck(dir.path(), " h");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.errors, "input ended\n");
  EXPECT_NE(run.output.find("Press any key to continue..."), std::string::npos);
}

TEST(ProgramTest, AMissingDirectoryIsAnInputOutputFailure) {
  TestDirectory dir({"logs", "rpt"});  // no bwr directory for the binary logs
  dir.Put("DATEFILE", "2025-07-12 = 0\n");
  dir.Put("CTY.DAT", "United States: 05: 08: NA: 37: 91: 5.0: K:\n    K,W;\n");
  dir.Put("BADCALLS.DAT", "");
  dir.Put("ZELK.DBA", "");
  dir.Put("logs/K1ABC.log",
          "START-OF-LOG: 3.0\nQSO: 14000 CW 2025-07-12 1200 K1ABC 599 8 W1AW 599 8\n"
          "QSO: 14000 CW 2025-07-12 1201 K1ABC 599 8 W1AX 599 8\nEND-OF-LOG:\n");
  // Command A converts the log it needs.
  ProgramRun run = RunZelkcheck(dir.path(), " AA");
  EXPECT_EQ(run.status, 2);
  const std::string line =
      "I/O error: cannot create file: BWR\\K1ABC.BWR (No such file or directory)\n";
  EXPECT_NE(run.output.find("\n" + line), std::string::npos) << run.output;
  EXPECT_EQ(run.errors, line);
}

TEST(ProgramTest, CommandLineArguments) {
  TestDirectory dir({"logs"});
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string output_start, errors;
  } cases[] = {
      {{"--help"}, 0, "Usage: zelkcheck [--help | --version]\n\n", ""},
      {{"--version"}, 0,
       "zelkcheck: VARN ZELK Log Checking Program  Version 0.28 (23 September 2006)\n", ""},
      {{"-h"}, 64, "", "zelkcheck: unknown argument -h\nUsage: zelkcheck [--help | --version]\n"},
      {{"--help", "--version"}, 64, "",
       "zelkcheck: too many arguments\nUsage: zelkcheck [--help | --version]\n"},
  };
  for (const Case& c : cases) {
    ProgramRun run = RunZelkcheck(dir.path(), "", c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments[0];
    EXPECT_EQ(run.output.substr(0, c.output_start.size()), c.output_start) << c.arguments[0];
    if (c.status == 64) {
      EXPECT_EQ(run.output, "");
    }
    EXPECT_EQ(run.errors, c.errors) << c.arguments[0];
  }
  EXPECT_FALSE(dir.Has("ZELKLOG.DAT")) << "nothing was run";
}

// An arrow key typed into a call once put a NUL and a letter into the call,
// and from there into ZELKLOG.DAT.
TEST(ProgramTest, ArrowKeyAtALinePromptStaysOutOfTheAnswer) {
  TestDirectory dir({"logs", "bwr", "brc", "rpt", "receipt"});
  dir.Put("BADCALLS.DAT", "");
  dir.Put("ZELK.DBA", "");
  dir.Put("DATEFILE", "2025-07-12 = 0\n");
  // Start-up key, R, "K1" left-arrow "ABC", Enter, an empty answer, exit.
  ProgramRun run = RunZelkcheck(dir.path(), std::string(" RK1\0KABC\n\nX", 13));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("No log found for K1ABC!!"), std::string::npos) << run.output;
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), "No log found for K1ABC\r\n");
}

}  // namespace
}  // namespace zelk
