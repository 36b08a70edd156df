// zelkresults on the public logs of IARU HF 2024 (Cabrillo 3 category lines)
// and 2025 (the single CATEGORY: line), each year checked by the built
// zelkcheck (K, G with MinimumHits 1, D, A with verdicts\) with the real
// country file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "csv_rows.h"
#include "platform/test_directory.h"
#include "run_program.h"
#include "text_lines.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// One contest year: its folder of logs, the text of its DATEFILE and the calls that name the logs.
// The test tells the years apart by the number of calls, two or five, so a changed list needs
// changed conditions there.
struct Year {
  const char* folder;
  const char* dates;
  std::vector<std::string> calls;
};

// The year's contest checked in `dir`; false (with the reason) when the
// logs or the country file are missing.
std::string CheckYear(const Year& year, TestDirectory& dir) {
  // Gives an empty string once the checker has run, or else the reason to skip. A checker run that
  // fails is recorded as a test failure and does not change the returned string.
  const fs::path source = fs::path(ZELK_SHARED_DIR) / "real-logs" / year.folder;
  if (!fs::is_directory(source)) return "no real logs at " + source.string();
  if (!fs::exists("/usr/share/hamradio-files/cty.dat"))
    return "no /usr/share/hamradio-files/cty.dat (package hamradio-files)";
  for (const std::string& call : year.calls) {
    const fs::path copy = dir.path() / "logs" / (call + ".log");
    fs::copy_file(source / (call + ".log"), copy);
    // The copy takes over the permissions of its source; this makes it writable even where the
    // shared logs are read-only.
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
  }
  dir.Put("DATEFILE", year.dates);
  dir.Put("TITLE.DAT", "IARU HF CHAMPIONSHIP\r\n");
  dir.Put("BADCALLS.DAT", "");
  dir.Put("ZELK.DBA", "");
  // A separate run for each command, in the order the steps build on one another: the logs are
  // converted first and checked last.
  for (const char* keys : {" KY", " GY1\n", " DY", " AA"})
    EXPECT_EQ(RunZelkcheck(dir.path(), std::string(keys) + "XX").status, 0) << keys;
  return "";
}

// Gives an empty string for a file that cannot be opened, so the searches in it fail.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ResultsRealLogs, BothHeaderFormsGiveTheirRows) {
  const Year years[] = {
      {"iaru-2024", "2024-07-13 = 0\r\n2024-07-14 = 1\r\n", {"N9NB", "NN3W"}},
      {"iaru-2025", "2025-07-12 = 0\r\n2025-07-13 = 1\r\n",
       {"GB0WR", "GB2WR", "GB5WR", "GB8WR", "GB9WR"}},
  };
  for (const Year& year : years) {
    SCOPED_TRACE(year.folder);
    TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt", "verdicts"}};
    // The skip returns from the whole test, so a missing first year leaves the second unchecked
    // too.
    if (const std::string missing = CheckYear(year, dir); !missing.empty()) GTEST_SKIP() << missing;
    const ProgramRun run = RunProgram(ZELKRESULTS_BINARY, dir.path(), "");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<CsvRecord> rows = ReadCsvRecords(Slurp(dir.path() / "results/results.csv"));
    // Fatal, so the row checks do not run on a short or overfull table.
    ASSERT_EQ(rows.size(), year.calls.size());
    for (const CsvRecord& row : rows) {
      SCOPED_TRACE(row.at("call"));
      const std::string report = Slurp(dir.path() / "rpt" / (row.at("call") + ".RPT"));
      const std::string page =
          Slurp(dir.path() / "results" / "stations" / (row.at("call") + ".html"));
      EXPECT_NE(page.find("<h1>" + row.at("call") + "</h1>"), std::string::npos);
      EXPECT_NE(page.find("id=\"chart-hours\"><svg"), std::string::npos);
      EXPECT_NE(page.find("Your full callsign is = "), std::string::npos);
      // The line end is part of the search, so that a score cut short, such as 20318 for 2031855,
      // does not match.
      EXPECT_NE(report.find("     Final score = " + row.at("final_score") + "\r\n"),
                std::string::npos);
      // The two logs of 2024 are from country K and the five of 2025 from G, hence the two
      // continents.
      EXPECT_EQ(row.at("continent"), year.calls.size() == 2 ? "NA" : "EU");
      if (year.calls.size() == 2) {
        // CATEGORY-OPERATOR: MULTI-OP, CATEGORY-TRANSMITTER: TWO, no claimed score.
        EXPECT_EQ(row.at("category"), "Multi-Operator Two Transmitters");
        EXPECT_EQ(row.at("operator"), "MULTI-OP");
        EXPECT_EQ(row.at("power"), "LOW");
        EXPECT_EQ(row.at("assisted"), "NON-ASSISTED");
        EXPECT_EQ(row.at("claimed_score"), "");
        EXPECT_EQ(row.at("country"), "K");
        EXPECT_FALSE(row.at("rank").empty());
      } else {
        // CATEGORY: CHECKLOG: listed, never ranked.
        EXPECT_EQ(row.at("category"), "Check Log");
        EXPECT_EQ(row.at("rank"), "");
        EXPECT_EQ(row.at("category_rank"), "");
        EXPECT_EQ(row.at("country"), "G");
      }
    }
    // Check logs are unranked but must still show the score their header claims. Comparing whole
    // maps also catches a missing or an extra call.
    if (year.calls.size() == 5) {
      std::map<std::string, std::string> claimed;
      for (const CsvRecord& row : rows) claimed[row.at("call")] = row.at("claimed_score");
      EXPECT_EQ(claimed, (std::map<std::string, std::string>{{"GB0WR", "1508980"},
                                                             {"GB2WR", "1222680"},
                                                             {"GB5WR", "2491632"},
                                                             {"GB8WR", "899190"},
                                                             {"GB9WR", "4962600"}}));
    }
  }
}

}  // namespace
}  // namespace zelk
