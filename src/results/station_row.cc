/*
 * Joins what the log's header says about a station with the figures of its checked report into one
 * results row. MakeStationRow takes the category and claimed score from the log, the counts and
 * scores from the report, and the country and continent from the country table. Ranks are left
 * unset here.
 */
#include "results/station_row.h"

#include "logs/qso_lists.h"
#include "reference/country_lookup.h"
#include "results/categories.h"
#include "results/log_header.h"

namespace zelk {
namespace {

std::string ContinentName(ContinentType continent) {
  switch (continent) {
    case ContinentType::NorthAmerica: return "NA";
    case ContinentType::SouthAmerica: return "SA";
    case ContinentType::Europe: return "EU";
    case ContinentType::Africa: return "AF";
    case ContinentType::Asia: return "AS";
    case ContinentType::Oceania: return "OC";
    case ContinentType::UnknownContinent: break;
  }
  return "";
}

}  // namespace

// Reads the same lines twice, for the score record and for the checked figures, so the row and the
// station's page work from equal numbers.
ReportFigures ReadReportFigures(const std::vector<std::string>& report) {
  return {ReadScoreRecord(report), ReadCheckedFigures(report)};
}

StationRow MakeStationRow(std::string_view call, const std::vector<std::string>& report,
                          std::string_view log, const CountryTable& countries) {
  StationRow row;
  row.call = std::string(call);
  const LogHeader header = ReadLogHeader(log);
  const Category category = CategoryOf(header);
  row.category = category.name;
  row.category_order = category.order;
  row.check_log = category.check_log;
  row.operators = header.operators;
  row.mode = header.mode;
  row.power = header.power;
  row.assisted = header.assisted;
  row.transmitter = header.transmitter;
  row.claimed_score = header.claimed_score;

  const ReportFigures f = ReadReportFigures(report);
  const ScoreCells& total = f.checked.total;
  // The team test comes first, so a ZELK log stays "team" even if its report names a sent society.
  row.station_kind = IsZELKStation(row.call)               ? kTeamStation
                     : !f.checked.sent_society.empty()     ? kHQStation
                                                           : kEntrant;
  row.zone = f.checked.zone;
  // This is the claimed score printed in the report, kept apart from the one in the log's header.
  row.raw_score = f.checked.claimed_score;
  row.qsos = total[kRawColumn];
  row.valid_qsos = total[kValidColumn];
  row.dupes = total[kDupeColumn];
  row.busted = total[kBadCallColumn];
  row.not_in_log = total[kNotInLogColumn];
  row.bad_exchange = total[kBadExchangeColumn];
  row.penalty_qsos = total[kPenaltyColumn];
  row.uniques = f.checked.uniques;
  // The report counts multipliers per band; the row holds their sum over the bands, starting from
  // zero.
  for (int band = 0; band < kContestBands; ++band) {
    row.zone_mults += f.record.zone_mult_count[band];
    row.society_mults += f.record.society_mult_count[band];
  }
  row.qso_points = f.record.total_qso_points;
  row.final_score = f.record.final_score;
  row.error_rate = f.record.error_rate;

  // With an empty country table both country and continent stay empty.
  if (!countries.countries.empty()) {
    const int16_t country = StandardCountry(countries, row.call);
    if (country != NoCountry) row.country = GetCountryID(countries, country);
    row.continent = ContinentName(ContinentOfCall(countries, row.call));
  }
  return row;
}

}  // namespace zelk
