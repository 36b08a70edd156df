/*
 * Fills the Mustache templates from the results rows and verdict tables, giving one index page and
 * a page for each station whose call can name a file. WriteSite renders the index first, then
 * builds a lookup of the logs by call and shares it, read-only, with the threads that make the
 * station pages. A station page reads its report again and, when there are verdicts, explains each
 * lost QSO by looking for the matching line in the other station's table. Rows and tables are
 * parallel: the table at an index belongs to the row at that index.
 */
#include "results/site.h"

#include <kainjow/mustache.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "platform/exit.h"
#include "report/checked_figures.h"
#include "results/contest_stations.h"
#include "results/parallel_for.h"
#include "results/result_columns.h"
#include "results/svg_charts.h"
#include "text/callsign.h"
#include "text/csv_reader.h"

namespace zelk {
namespace {

using Data = kainjow::mustache::data;

// Indexed by the band number of the score tables and records, so the order must stay that of the
// numbers: 0 is 160 m and 5 is 10 m.
constexpr const char* kBandNames[kContestBands] = {"160 m", "80 m", "40 m",
                                                   "20 m",  "15 m", "10 m"};

// An absent value becomes an empty text, while a zero that is present is still shown as "0".
template <typename T>
std::string Maybe(const std::optional<T>& value) {
  return value ? std::to_string(*value) : "";
}

// A default Data is an object, and push_back only works on a list, so the type has to be given.
Data List() { return Data(Data::type::list); }

// The fields of a row that both pages show.
Data StationData(const StationRow& row) {
  Data d;
  d.set("call", row.call);
  d.set("category", row.category);
  d.set("country", row.country);
  d.set("continent", row.continent);
  // Zone 0 stands for no zone and is shown as blank.
  d.set("zone", row.zone ? std::to_string(row.zone) : "");
  d.set("station_kind", row.station_kind);
  d.set("rank", Maybe(row.rank));
  d.set("category_rank", Maybe(row.category_rank));
  d.set("continent_rank", Maybe(row.continent_rank));
  d.set("claimed_score", Maybe(row.claimed_score));
  d.set("raw_score", Maybe(row.raw_score));
  d.set("qsos", std::to_string(row.qsos));
  d.set("valid_qsos", std::to_string(row.valid_qsos));
  d.set("uniques", std::to_string(row.uniques));
  d.set("mults", std::to_string(row.zone_mults + row.society_mults));
  d.set("qso_points", std::to_string(row.qso_points));
  d.set("final_score", std::to_string(row.final_score));
  d.set("error_rate", RealText(row.error_rate));
  d.set("check_log", row.check_log);
  return d;
}

// Validity is asked for after rendering, so that one check covers both a template that did not
// parse and an error met while rendering. The name only serves to tell which template failed.
std::string Render(const std::string& name, const std::string& text, const Data& data) {
  kainjow::mustache::mustache page(text);
  std::string rendered = page.render(data);
  if (!page.is_valid()) throw IoFailure{name, "cannot render template", page.error_message()};
  return rendered;
}

// Builds the full station list in the order of the rows, and the team and HQ lists from a second
// pass in score order. The rows themselves are not reordered, since by_score holds only pointers
// to them.
std::string IndexPage(const SiteTemplates& templates, const SiteInput& input) {
  Data d;
  d.set("title", input.title.empty() ? std::string("Contest results") : input.title);
  d.set("station_count", std::to_string(input.rows.size()));
  d.set("with_verdicts", input.with_verdicts);
  Data stations = List(), categories = List(), continents = List();
  std::set<std::string> continent_names;
  std::string last_category;
  // The team and HQ stations' tables by final score, highest first.
  std::vector<const StationRow*> by_score;
  for (const StationRow& row : input.rows) by_score.push_back(&row);
  // A stable sort keeps stations with equal final scores in the order they have in the rows.
  std::stable_sort(by_score.begin(), by_score.end(), [](const StationRow* a, const StationRow* b) {
    return a->final_score > b->final_score;
  });
  Data team = List(), hq = List();
  bool any_team = false, any_hq = false;
  for (const StationRow* row : by_score) {
    Data station = StationData(*row);
    // A call that cannot name a file leaves "page" unset, so the template can tell that there is
    // nothing to link to.
    if (const std::string page = StationPageName(row->call); !page.empty()) station.set("page", page);
    if (row->station_kind == kTeamStation) team.push_back(station), any_team = true;
    if (row->station_kind == kHQStation) hq.push_back(station), any_hq = true;
  }
  for (const StationRow& row : input.rows) {
    Data station = StationData(row);
    const std::string page = StationPageName(row.call);
    if (!page.empty()) station.set("page", page);
    stations.push_back(station);
    // A category is added when it differs from the row before, so rows of one category must stand
    // together: A, A, B gives two entries, but A, B, A would give three. An empty category on the
    // first row adds none.
    if (row.category != last_category) {
      Data category;
      category.set("name", row.category);
      categories.push_back(category);
      last_category = row.category;
    }
    if (!row.continent.empty()) continent_names.insert(row.continent);
  }
  // The set has already removed duplicates and put the names in alphabetical order.
  for (const std::string& name : continent_names) continents.push_back(Data(name));
  d.set("stations", stations);
  d.set("categories", categories);
  d.set("continents", continents);
  Data kinds = List();
  // Both kinds go through the same steps, so one template section can draw either table. The lists
  // are passed by pointer, and the "empty" flag marks a kind without stations.
  for (auto [heading, id, list, any] :
       {std::tuple{"Team stations (ZELK logs)", "team", &team, any_team},
        std::tuple{"HQ stations", "hq", &hq, any_hq}}) {
    Data kind;
    kind.set("heading", heading);
    kind.set("id", id);
    kind.set("stations", *list);
    kind.set("empty", !any);
    kinds.push_back(kind);
  }
  d.set("kinds", kinds);
  return Render("index.mustache", templates.index, d);
}

// Turns a verdict status into the words shown on the page. A status that is not in the map is
// returned as it stands, so a new one still appears.
std::string Reason(std::string_view status) {
  static const std::map<std::string_view, std::string_view> kReasons = {
      {"dupe", "dupe"},
      {"bad_call", "busted call or wrong country"},
      {"bad_exchange", "wrong exchange"},
      {"not_in_log", "not in the other station's log"},
      {"unique", "unique call"},
      {"zero_points", "zero-point call"},
  };
  const auto found = kReasons.find(status);
  return std::string(found == kReasons.end() ? status : found->second);
}

// Finding the other station's QSO: the tables by call, and the minute's
// rows of a table.
class OtherLogs {
 public:
  // Maps each call to its position in the rows, which is also the position of its verdict table.
  // The input is kept by reference and must outlive this object.
  explicit OtherLogs(const SiteInput& input) : input_(input) {
    for (size_t i = 0; i < input.rows.size(); ++i) index_[input.rows[i].call] = i;
  }

  // The line of the other log that the cross check matched, described; the
  // other call and minute alone when that log's row is not found.
  std::string Describe(const VerdictRow& qso, std::vector<std::string>& scratch) const {
    const std::string& other_call = qso[kOtherCallField];
    if (other_call.empty()) return "";
    const std::string minute_text = qso[kOtherMinuteField];
    const std::optional<int32_t> minute = ParseMinute(minute_text);
    // The corrected value is tried before the call as logged, because a busted call would lead to
    // the wrong log or to none. For a wrong exchange the corrected value can be an exchange such
    // as ARRL; no log has that call, so the search moves on to the logged call.
    for (const std::string* worked : {&qso[kCorrectField], &qso[kCallField]}) {
      if (worked->empty() || !minute) continue;
      // A log may be filed under the root of the call that was worked, so the root is tried when
      // the full call finds no match.
      for (const std::string& call : {*worked, RootCall(*worked)}) {
        const auto found = index_.find(call);
        if (found == index_.end()) continue;
        const VerdictTable& table = input_.tables[found->second];
        // The pairs are ordered by minute and then by row number. Row 0 is the lowest unsigned
        // number, so the search lands on the first pair of the minute, and the loop below stops at
        // the first pair of a later one.
        auto at = std::lower_bound(table.by_minute.begin(), table.by_minute.end(),
                                   std::pair<int32_t, uint32_t>{*minute, 0});
        for (; at != table.by_minute.end() && at->first == *minute; ++at) {
          VerdictRow other;
          ReadVerdictRow(table, at->second, scratch, other);
          // Several QSOs can share a minute; only the one in which that log wrote down other_call
          // is the match.
          if (other[kCallField] != other_call) continue;
          return call + " logged " + other_call + " on " + other[kBandField] + " " +
                 other[kModeField] + " at " + other[kDateField] + " " + other[kTimeField] +
                 ", sent " + other[kSentField] + ", received " + other[kReceivedField] + " (" +
                 other[kStatusField] + ")";
        }
      }
    }
    return "logged as " + other_call + " at minute " + minute_text;
  }

 private:
  static std::optional<int32_t> ParseMinute(const std::string& text) {
    if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos)
      return std::nullopt;
    return std::stoi(text);
  }
  const SiteInput& input_;
  std::map<std::string, size_t, std::less<>> index_;
};

Data BandRows(const CheckedFigures& figures) {
  Data rows = List();
  for (const ScoreTableRow& r : figures.rows) {
    Data d;
    d.set("band", kBandNames[r.band]);
    d.set("mode", r.mode == 0 ? "CW" : "SSB");
    // The names follow the order of the columns in r.cells, since column c is stored under
    // names[c]. Reordering either one alone would put figures under the wrong heading.
    const char* names[kScoreColumns] = {"raw", "dupe", "bad_exchange", "busted",
                                        "not_in_log", "valid", "penalty", "points"};
    for (int c = 0; c < kScoreColumns; ++c) d.set(names[c], std::to_string(r.cells[c]));
    rows.push_back(d);
  }
  return rows;
}

Data MultiplierRows(const ScoreRecord& record) {
  Data rows = List();
  for (int band = 0; band < kContestBands; ++band) {
    // A band without any multiplier gets no line, but one kind is enough: 3 zones and 0 societies
    // are shown.
    if (record.zone_mult_count[band] == 0 && record.society_mult_count[band] == 0) continue;
    Data d;
    d.set("band", kBandNames[band]);
    d.set("zones", std::to_string(record.zone_mult_count[band]));
    d.set("societies", std::to_string(record.society_mult_count[band]));
    rows.push_back(d);
  }
  return rows;
}

Data Chart(const char* id, const char* caption, std::string svg) {
  Data d;
  d.set("id", id);
  d.set("caption", caption);
  d.set("svg", std::move(svg));
  return d;
}

// The clock estimate's median and spread, when the table has the log's row.
std::optional<std::tuple<double, double, bool>> ClockOf(const ClockTable& clocks,
                                                       const std::string& call) {
  const auto row = clocks.by_call.find(call);
  if (row == clocks.by_call.end()) return std::nullopt;
  // Columns are found by name, and a negative position means the header lacks that column. Median
  // and spread are both needed; without "flagged" the log counts as not flagged.
  const std::vector<int> at =
      CsvColumnsNamed(clocks.header, {"median_minutes", "spread_minutes", "flagged"});
  if (at[0] < 0 || at[1] < 0) return std::nullopt;
  const std::vector<std::string>& fields = clocks.rows[row->second];
  // stod throws on a field that holds no number, such as an empty one, and the page then goes
  // without this chart.
  try {
    return std::tuple{std::stod(fields[at[0]]), std::stod(fields[at[1]]),
                      at[2] >= 0 && fields[at[2]] == "yes"};
  } catch (const std::exception&) {
    return std::nullopt;  // a log too small to estimate
  }
}

// Makes the page of the row at `index`. The summary, band tables and first chart come from the row
// and its report alone; the hourly chart, the clock chart and the lost QSOs are added only when
// there are verdicts.
std::string StationPage(const FileSystem& fs, const SiteTemplates& templates,
                        const SiteInput& input, const OtherLogs& others, size_t index) {
  const StationRow& row = input.rows[index];
  // Looking the report up with at() throws when the call has no entry, so the reports must cover
  // each row that gets a page.
  std::vector<std::string> report = ReadReportLines(fs, input.reports.at(row.call));
  const ReportFigures figures = ReadReportFigures(report);
  Data d = StationData(row);
  d.set("title", input.title.empty() ? std::string("Contest results") : input.title);
  d.set("with_verdicts", input.with_verdicts);
  d.set("band_rows", BandRows(figures.checked));
  d.set("mult_rows", MultiplierRows(figures.record));

  Data charts = List();
  charts.push_back(Chart("chart-lost", "QSOs lost by reason",
                         BarChart({{"dupes", row.dupes},
                                   {"busted", row.busted},
                                   {"bad exchange", row.bad_exchange},
                                   {"not in log", row.not_in_log},
                                   {"uniques", row.uniques}})));
  if (input.with_verdicts) {
    const VerdictTable& table = input.tables[index];
    charts.push_back(Chart("chart-hours", "QSOs per hour by band", HourlyChart(table.per_hour)));
    if (const auto clock = ClockOf(input.clocks, row.call))
      charts.push_back(Chart("chart-clock", "Clock estimate",
                             ClockChart(std::get<0>(*clock), std::get<1>(*clock),
                                        std::get<2>(*clock))));
    Data lost = List();
    bool any = false;
    std::vector<std::string> scratch;
    VerdictRow qso;
    // table.lost holds row numbers, and each row is read from the table when its turn comes. One
    // scratch buffer and one row are reused for the whole loop.
    for (uint32_t r : table.lost) {
      ReadVerdictRow(table, r, scratch, qso);
      Data line;
      for (VerdictField f : {kPositionField, kBandField, kModeField, kDateField, kTimeField,
                             kCallField, kSentField, kReceivedField, kCorrectField})
        line.set(std::string(VerdictFieldNames()[f]), qso[f]);
      line.set("reason", std::string(Reason(qso[kStatusField])));
      line.set("other", others.Describe(qso, scratch));
      lost.push_back(line);
      any = true;
    }
    d.set("lost", lost);
    d.set("lost_empty", !any);
  }
  d.set("charts", charts);
  std::string text;
  for (const std::string& line : report) text += line + "\n";
  d.set("report", text);
  return Render("station.mustache", templates.station, d);
}

}  // namespace

std::string StationPageName(std::string_view call) {
  // The length 5 is given because a view made from the plain literal would end before the NUL, and
  // calls holding a NUL would then pass.
  if (call.empty() || call == "." || call == ".." ||
      call.find_first_of(std::string_view("/\\?*\0", 5)) != std::string_view::npos)
    return "";
  return "stations/" + std::string(call) + ".html";
}

void WriteSite(const FileSystem& fs, const StagedDirectory& out, const SiteTemplates& templates,
               const SiteInput& input, int threads) {
  out.Write("index.html", IndexPage(templates, input));
  // Built once before the threads start and only read by them, so Describe needs no lock; each
  // page brings its own scratch buffer.
  const OtherLogs others(input);
  std::error_code error;
  // The pages are written into this directory, so it is made before any of the threads begins.
  std::filesystem::create_directory(out.path() / "stations", error);
  ParallelFor(input.rows.size(), threads, [&](size_t i) {
    const std::string name = StationPageName(input.rows[i].call);
    if (!name.empty()) out.Write(name, StationPage(fs, templates, input, others, i));
  });
}

}  // namespace zelk
