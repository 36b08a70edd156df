#include "report/busts_found_batch.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/test_directory.h"
#include "platform/working_files.h"
#include "report/busts_in_other_logs.h"
#include "text/callsign.h"

namespace zelk {
namespace {

// The section given report by report, as the all-reports mode is described.
void OneReportAfterTheOther(FileSystem& fs) {
  for (const std::string& name : fs.List(kReportDirectory, kReportPattern)) {
    const std::string path = "rpt\\" + name;
    if (!HasBustsFoundSection(fs, path)) AppendBustsFoundInOtherLogs(fs, CallOfFileName(name), path);
  }
}

// Reports full of lines that do, nearly do and do not concern the stations,
// among them calls that hold one another, a call with a blank, two files of
// one call, a report that has its section already and last lines without a
// line end.
std::map<std::string, std::string> MakeReports(unsigned seed) {
  const std::vector<std::string> calls = {"Q1AAA", "Q1AAB", "Q1AA",  "Q1AAAB", "K1A",
                                          "A B",   "PT5A",  "W1XYZ", "Q1AAA.X"};
  const std::vector<std::string> shapes = {
      "{0} is a dupe on  20CW  at line # 7",
      " 20CW  {1} is a busted call.  The correct call is {0}.",
      " 40CW  {0} QSO not found in log.",
      "Possible calls : {0} {1}",
      "Calls with same  {0}  prefix",
      "QSO # 12 worked {0}",
      "QSO # 12 worked {0}{1}",
      "{1}{0}. is corrected",
      "x {0} {1} y",
      "{0}{1} is a dupe",
      "   Valid QSOs = 40",
      "{0}: {1} is a dupe",
  };
  std::mt19937 random(seed);
  auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  std::map<std::string, std::string> reports;
  for (const std::string& file : calls) {
    std::string text = "TITLE " + file + "\r\n";
    for (int i = 0; i < 40; ++i) {
      std::string line = pick(shapes);
      for (const char* mark : {"{0}", "{1}"})
        for (size_t at; (at = line.find(mark)) != std::string::npos;)
          line.replace(at, 3, CallOfFileName(pick(calls)));
      text += line + "\r\n";
    }
    if (random() % 2) text += "last line " + CallOfFileName(pick(calls));  // no line end
    reports["rpt/" + file + ".RPT"] = text;
  }
  reports["rpt/W1XYZ.RPT"] += "\r\nBUSTS FOUND IN OTHER LOGS\r\nQ1AAA is a dupe\r\n";
  return reports;
}

TEST(BustsFoundBatchTest, GivesEveryReportTheSectionItWouldGetOneAfterTheOther) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    TestDirectory one{{"rpt"}}, batch{{"rpt"}};
    const std::map<std::string, std::string> reports = MakeReports(seed);
    for (const auto& [name, text] : reports) {
      one.Put(name, text);
      batch.Put(name, text);
    }
    OneReportAfterTheOther(one.fs());
    std::vector<std::string> heard;
    AppendBustsFoundToAllReports(batch.fs(), [&](const std::string& call) { heard.push_back(call); });
    for (const auto& [name, text] : reports) {
      EXPECT_EQ(batch.Get(name), one.Get(name)) << seed << " " << name;
      // Every report got a section but the one that had it.
      EXPECT_EQ(one.Get(name) == text, name == "rpt/W1XYZ.RPT") << name;
    }
    EXPECT_EQ(heard.size(), reports.size());
  }
}

}  // namespace
}  // namespace zelk
