// One row of the published results: a report's station with its category
// from the log's header, where it is, and every checked figure as the
// report gives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reference/country_table.h"
#include "report/checked_figures.h"
#include "report/score_record.h"

namespace zelk {

// The kinds of station the results list apart.
inline constexpr std::string_view kTeamStation = "team";  // a ZELK log
inline constexpr std::string_view kHQStation = "hq";      // sends its society
inline constexpr std::string_view kEntrant = "entrant";   // every other log

struct StationRow {
  std::string call;  // the report's, as its file names it
  std::string category, operators, mode, power, assisted, transmitter;
  std::string station_kind;
  std::string country;    // the country file's primary prefix; empty when unknown
  std::string continent;  // NA, SA, EU, AF, AS, OC; empty when unknown
  int32_t zone = 0;       // the zone the report scores the station in
  std::optional<long long> claimed_score;  // the log's CLAIMED-SCORE
  std::optional<int32_t> raw_score;        // the report's "Claimed score = "
  int32_t qsos = 0, valid_qsos = 0, dupes = 0, busted = 0, not_in_log = 0, bad_exchange = 0,
          uniques = 0, penalty_qsos = 0, zone_mults = 0, society_mults = 0, qso_points = 0,
          final_score = 0;
  double error_rate = 0;
  int category_order = 0;
  bool check_log = false;  // listed, never ranked
  std::optional<int> rank, category_rank, continent_rank;
};

// The row of one report: `report` its lines, `log` the text of its
// Cabrillo log (empty when there is none), `countries` the country table
// (empty when no country file was found).
StationRow MakeStationRow(std::string_view call, const std::vector<std::string>& report,
                          std::string_view log, const CountryTable& countries);

// The figures the row takes from the report, for the station's page too.
struct ReportFigures {
  ScoreRecord record;
  CheckedFigures checked;
};
ReportFigures ReadReportFigures(const std::vector<std::string>& report);

}  // namespace zelk
