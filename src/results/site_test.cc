/*
 * Builds a small contest of three stations in a temporary directory, writes the whole site with
 * the shipped templates and searches the resulting HTML for fragments. The Site fixture holds the
 * rows, verdict tables, clocks and reports that WriteSite takes by reference, so it has to live
 * through the write. Titles, categories and reports contain angle brackets on purpose, to show
 * that texts are escaped.
 */
#include "results/site.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/test_directory.h"

namespace zelk {
namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

StationRow Row(const char* call, std::string_view kind, int32_t score) {
  StationRow row;
  row.call = call;
  row.category = "Single Operator <Mixed> & High Power";
  row.station_kind = std::string(kind);
  row.final_score = score;
  row.rank = 1;
  return row;
}

// The rows below give their fields in exactly this order, sixteen to a row.
constexpr const char* kHeader =
    "position,band,mode,frequency,date,time,call,sent,received,status,counted,penalty,correct,"
    "other_call,other_minute,points\r\n";

// One station of each kind, with the tables added in the same order as the rows because WriteSite
// pairs them by index. Only K1AA has a clock estimate: median 20, spread 1, flagged.
struct Site {
  TestDirectory dir{{"rpt", "out"}};
  DateTable dates;
  std::vector<StationRow> rows = {Row("K1AA", kEntrant, 100), Row("DA0HQ", kHQStation, 50),
                                  Row("PW5A", kTeamStation, 20)};
  std::vector<VerdictTable> tables;
  ClockTable clocks = ReadClockTable(
      "call,matched,median_minutes,spread_minutes,flagged\r\nK1AA,40,20,1,yes\r\n");
  std::map<std::string, FileStatus, std::less<>> reports;

  Site() {
    dates.entries = {{"2025-07-12", 0}, {"2025-07-13", 1}};
    // K1AA's busted QSO was found in DA0HQ's log at minute 5, logged as K1AB.
    tables.push_back(ReadVerdictTable(
        std::string(kHeader) +
            "1,20,CW,14025,2025-07-12,1205,DA0HQ,8,DARC,bad_exchange,no,0,ARRL,K1AB,5,0\r\n"
            "2,20,CW,14025,2025-07-12,1210,JA1CC,8,25,valid,yes,0,,K1AA,10,3\r\n",
        dates));
    tables.push_back(ReadVerdictTable(
        std::string(kHeader) + "1,20,CW,14025,2025-07-12,1205,K1AB,DARC,8,bad_call,no,1,K1AA,,,0\r\n",
        dates));
    // A header without rows: PW5A has a table but no lost QSO.
    tables.push_back(ReadVerdictTable(kHeader, dates));
    for (const StationRow& row : rows) {
      // The TITLE and zone lines give the report something to read, and the bold tag shows whether
      // its text is escaped.
      dir.Put("rpt/" + row.call + ".RPT",
              "   TITLE " + row.call + "\r\nYour ITU zone was 8\r\n<b>not bold</b>\r\n");
      reports.emplace(row.call, *dir.fs().Status("rpt/" + row.call + ".RPT"));
    }
  }

  // Writes the site on two threads and commits it, after which Page can read the files under
  // out/site.
  void Write(bool with_verdicts) {
    StagedDirectory out(dir.path() / "out" / "site");
    WriteSite(dir.fs(), out, ShippedTemplates(),
              {"IARU <HF> 2025", rows, tables, clocks, reports, with_verdicts}, 2);
    out.Commit();
  }
  std::string Page(const std::string& name) { return Slurp(dir.path() / "out" / "site" / name); }
};

TEST(SiteTest, TheIndexListsEveryStationWithItsPageAndTheKindsApart) {
  Site site;
  site.Write(true);
  const std::string index = site.Page("index.html");
  for (const char* call : {"K1AA", "DA0HQ", "PW5A"})
    EXPECT_NE(index.find("<a href=\"stations/" + std::string(call) + ".html\">" + call + "</a>"),
              std::string::npos)
        << call;
  EXPECT_NE(index.find("IARU &lt;HF&gt; 2025"), std::string::npos);  // texts escaped
  EXPECT_EQ(index.find("<HF>"), std::string::npos);
  EXPECT_NE(index.find("Single Operator &lt;Mixed&gt; &amp; High Power"), std::string::npos);
  EXPECT_NE(index.find("<table id=\"team\""), std::string::npos);
  EXPECT_NE(index.find("<table id=\"hq\""), std::string::npos);
  // The notice about missing verdicts must not appear when there are verdicts.
  EXPECT_EQ(index.find("id=\"no-verdicts\""), std::string::npos);
  EXPECT_EQ(index.find("src=\""), std::string::npos);  // nothing from outside
  EXPECT_EQ(index.find("http"), std::string::npos);
}

TEST(SiteTest, AStationPageShowsItsLostQSOsTheOtherLogsLineChartsAndReport) {
  Site site;
  site.Write(true);
  const std::string page = site.Page("stations/K1AA.html");
  // Traces the search for the other log's line: the corrected value ARRL is no station here, so
  // the logged call DA0HQ is tried. Its row at 1205 is minute 5 and names K1AB, the other_call of
  // K1AA's row, so that row is the one described.
  EXPECT_NE(page.find("<td>wrong exchange</td><td>ARRL</td>"
                      "<td>DA0HQ logged K1AB on 20 CW at 2025-07-12 1205, sent DARC, "
                      "received 8 (bad_call)</td>"),
            std::string::npos);
  EXPECT_EQ(page.find("JA1CC"), std::string::npos);  // counted: not listed
  for (const char* chart : {"chart-lost", "chart-hours", "chart-clock"})
    EXPECT_NE(page.find(std::string("id=\"") + chart + "\"><svg"), std::string::npos) << chart;
  EXPECT_NE(page.find("&lt;b&gt;not bold&lt;/b&gt;"), std::string::npos);  // the report, escaped
  EXPECT_NE(page.find("(flagged)"), std::string::npos);
  // With an empty table the list of lost QSOs is replaced by "None."
  EXPECT_NE(site.Page("stations/PW5A.html").find("<p>None.</p>"), std::string::npos);
}

// The same tables are passed as before, so it is the flag alone that removes the lost QSOs and the
// hourly chart; the report stays on the page.
TEST(SiteTest, WithoutVerdictsThePagesShowTheReportAndTheIndexSaysWhy) {
  Site site;
  site.Write(false);
  EXPECT_NE(site.Page("index.html").find("id=\"no-verdicts\""), std::string::npos);
  const std::string page = site.Page("stations/K1AA.html");
  EXPECT_EQ(page.find("id=\"lost\""), std::string::npos);
  EXPECT_EQ(page.find("chart-hours"), std::string::npos);
  EXPECT_NE(page.find("id=\"report\""), std::string::npos);
}

TEST(SiteTest, PageNamesFollowTheRulesForCallDerivedNames) {
  EXPECT_EQ(StationPageName("K1AA"), "stations/K1AA.html");
  using namespace std::string_view_literals;
  // The sv suffix keeps the NUL inside the last call; as a plain C string it would end at "K1" and
  // be accepted.
  for (std::string_view call : {""sv, "."sv, ".."sv, "K1/AA"sv, "K1\\AA"sv, "K1?"sv, "K*"sv,
                                "K1\0A"sv})
    EXPECT_EQ(StationPageName(call), "") << call;
}

}  // namespace
}  // namespace zelk
