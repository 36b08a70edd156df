/*
 * Checks both outcomes of reading the command line: options with their defaults, and answers with
 * status and text. The paths are absolute, so the results do not depend on where the test runs.
 */
#include "results/command_line.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

using Arguments = std::vector<std::string>;

// The expectation alone would not stop the test, but std::get throws if an answer came back
// instead of options.
ResultsOptions Options(const Arguments& arguments) {
  auto read = ReadResultsCommandLine(arguments, "/contest", "zelkresults: v");
  EXPECT_TRUE(std::holds_alternative<ResultsOptions>(read));
  return std::get<ResultsOptions>(read);
}

TEST(ResultsCommandLineTest, DirectoriesAndTheirDefaults) {
  ResultsOptions o = Options({});
  EXPECT_EQ(o.work_directory, "/contest");
  EXPECT_EQ(o.out, "/contest/results");
  EXPECT_FALSE(o.templates);
  o = Options({"--out", "/pub", "--templates", "/t", "/other"});
  EXPECT_EQ(o.work_directory, "/other");
  EXPECT_EQ(o.out, "/pub");
  EXPECT_EQ(o.templates, "/t");
  // The default output directory follows a given WORKDIR, not the current one.
  EXPECT_EQ(Options({"/other"}).out, "/other/results");
}

TEST(ResultsCommandLineTest, HelpVersionAndUsageErrors) {
  struct Case {
    Arguments arguments;
    int status;
    const char* output_start;
    const char* errors_start;
  };
  // An empty start matches any text, so in each row only the filled one tests the wording. The
  // last row shows that --help is only known when it stands alone.
  for (const Case& c : {Case{{"--help"}, 0, "Usage: zelkresults", ""},
                        Case{{"--version"}, 0, "zelkresults: v\n", ""},
                        Case{{"--out"}, 64, "", "zelkresults: --out needs a directory"},
                        Case{{"--fast"}, 64, "", "zelkresults: unknown argument --fast"},
                        Case{{"a", "b"}, 64, "", "zelkresults: more than one working"},
                        Case{{"--help", "x"}, 64, "", "zelkresults: unknown argument --help"}}) {
    auto read = ReadResultsCommandLine(c.arguments, "/contest", "zelkresults: v");
    // Has to be an ASSERT: going on without an answer would make std::get throw.
    ASSERT_TRUE(std::holds_alternative<ResultsAnswer>(read)) << c.arguments[0];
    const ResultsAnswer& answer = std::get<ResultsAnswer>(read);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_TRUE(answer.output.starts_with(c.output_start)) << answer.output;
    EXPECT_TRUE(answer.errors.starts_with(c.errors_start)) << answer.errors;
  }
}

}  // namespace
}  // namespace zelk
