// Output files named by the operator that cannot be made, through the built
// program: each command says "Unable to open NAME for output." and goes back
// to its menu; the program goes on and ends at X with status 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/test_directory.h"
#include "run_program.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* what;
  std::string keys;  // at the utility menu, the command and its answers
  std::string name;  // the output file named
};

TEST(TypedOutputNamesTest, ANameThatCannotBeMadeGoesBackToTheMenu) {
  const Case cases[] = {
      {"G, guest op list", "Gnodir/x.txt\r", "nodir/x.txt"},
      {"M, QSO champions", "MYO1\rnodir/x.txt\r", "nodir/x.txt"},
      {"D, list of uniques", "DYON1\r1\rnodir/x.txt\r", "nodir/x.txt"},
      {"U, unstable report", "UZELK.DBA\rnodir/x.txt\r", "nodir/x.txt"},
      // Named after a typed call: a directory holds the name.
      {"E, country distribution", "EK1AA\rN", "K1AA.cty"},
      {"W, binary log to text", "W1K1AA\r", "K1AA.TXT"},
  };
  for (const Case& c : cases) {
    TestDirectory scratch;
    const fs::path contest = scratch.path() / "contest";
    fs::copy(fs::path(ZELK_SOURCE_DIR) / "src/commands/testdata/contest", contest,
             fs::copy_options::recursive);
    fs::create_directory(contest / "K1AA.cty");
    fs::create_directory(contest / "K1AA.TXT");
    // K first, for the binary logs; then the command, a key at its wait,
    // and X at both menus.
    const ProgramRun run = RunZelkcheck(contest, " KY U" + c.keys + " XX");
    EXPECT_EQ(run.status, 0) << c.what << ": " << run.errors;
    const std::string message = "Unable to open " + c.name + " for output.\n";
    const size_t at = run.output.find(message);
    if (at == std::string::npos) {
      ADD_FAILURE() << c.what << ": " << run.output;
      continue;
    }
    EXPECT_NE(run.output.find("ZELK UTILITY MENU", at), std::string::npos) << c.what;
    EXPECT_EQ(run.output.find("I/O error"), std::string::npos) << c.what;
    EXPECT_FALSE(fs::exists(contest / "nodir")) << c.what;
  }
}

}  // namespace
}  // namespace zelk
