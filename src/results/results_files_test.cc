/*
 * Checks that one station row comes out of the CSV and JSON writers with the same columns and
 * figures, and that JSON strings escape quotes, backslashes and control characters.
 */
#include "results/results_files.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(ResultsFilesTest, CsvAndJsonHoldTheSameRowsUnderTheSameNames) {
  StationRow row;
  row.call = "K1AA";
  row.category = "Single Operator, \"Mixed\"";
  row.final_score = 494;
  row.error_rate = 16.666;
  row.claimed_score = 598;
  row.rank = 1;
  const std::string csv = ResultsCsv({row});
  const std::string header = csv.substr(0, csv.find("\r\n"));
  EXPECT_EQ(header,
            "call,category,operator,mode,power,assisted,transmitter,station_kind,country,"
            "continent,zone,claimed_score,raw_score,qsos,valid_qsos,dupes,busted,not_in_log,"
            "bad_exchange,uniques,penalty_qsos,zone_mults,society_mults,qso_points,final_score,"
            "error_rate,rank,category_rank,continent_rank");
  // The substring starts two characters past the header, behind its CR LF. An absent optional such
  // as raw_score leaves its field empty, while a plain zero is written as 0. Inner quotes are
  // doubled, and 16.666 is rounded to 16.7.
  EXPECT_EQ(csv.substr(header.size() + 2),
            "K1AA,\"Single Operator, \"\"Mixed\"\"\",,,,,,,,,0,598,,0,0,0,0,0,0,0,0,0,0,0,494,"
            "16.7,1,,\r\n");
  const std::string json = ResultsJson({row});
  EXPECT_NE(json.find("\"call\": \"K1AA\", \"category\": \"Single Operator, \\\"Mixed\\\"\""),
            std::string::npos);
  EXPECT_NE(json.find("\"claimed_score\": 598, \"raw_score\": null"), std::string::npos);
  EXPECT_NE(json.find("\"error_rate\": 16.7, \"rank\": 1, \"category_rank\": null"),
            std::string::npos);
  EXPECT_EQ(ResultsJson({}), "[]\n");
}

TEST(ResultsFilesTest, JsonStringsEscapeQuotesBackslashesAndControls) {
  EXPECT_EQ(JsonString("a\"b\\c\td"), "\"a\\\"b\\\\c\\u0009d\"");
}

}  // namespace
}  // namespace zelk
