/*
 * Writes a line for each chosen binary log with the share of its QSOs made with each report
 * country, then an ALL line over these logs. The logs are loaded one by one into the session's
 * target list and counted there; the counts of a log start afresh while the totals grow. Header,
 * log lines and ALL line walk the same index list, which keeps their columns aligned.
 */
#include "commands/shell/command_dialogue.h"
#include "commands/statistics/report_countries.h"
#include "commands/statistics/statistics_commands.h"
#include "console/dialogue.h"
#include "console/fatal_stop.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "reference/country_lookup.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kNameLimit = 20;

}  // namespace

void CountryPercentageReport(Session& p) {
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitleAndText(c, "GLOBAL PERCENTAGE QSO POINTS BY COUNTRY REPORT",
                   {"This procedure will generate a report for all of the logs showing the",
                    "percentage worked by country.  It will also keep a running total so that",
                    "an average can be computed for the distribution of logs.", "",
                    "The output will be saved to CTYDIST.TXT which can be imported into a",
                    "spreadsheet."});
  if (!AskOkayToProceed(c)) return;
  const int choice = AskChoiceOf(c, "Do (A)ll logs or just (Z)ELK ones? ", "AZ");
  if (choice == kEscape) return;
  s.NewLine();
  std::optional<TextWriter> file = OpenTextWrite(p.fs, kCountryDistributionFile);
  if (!file) FatalStop(c, "Unable to open CTYDIST.TXT for write!!");

  const std::vector<int> report = ReportCountries(p.reference.countries);
  // One flag per table index, so the QSO loop need not search the report list.
  std::vector<bool> is_report(p.reference.countries.countries.size(), false);
  std::string header = "CALL ";
  for (int country : report) {
    is_report[size_t(country)] = true;
    header += GetCountryID(p.reference.countries, country) + " ";
  }
  file->Line(header);
  // Counts for every country the table holds; only report countries grow.
  std::vector<int32_t> all_counts(p.reference.countries.countries.size(), 0);
  int32_t all_counted = 0;
  // Names beginning with "#" are taken too: this report walks every
  // binary log.
  for (const std::string& stored : p.fs.List(kBinaryLogDirectory, kBinaryLogPattern)) {
    ShowSpinner(c);
    const std::string name(Cut(FileBaseName(stored), kNameLimit));
    if (choice == 'Z' && !IsZELKStation(name)) continue;
    // One log that cannot be loaded ends the whole report. The file keeps the lines written so far
    // and gets no ALL line.
    if (!LoadLogIntoTargetArray(p, name)) {
      ShowError(c, "Unable to load " + name);
      file->Close();
      PressAnyKey(c);
      return;
    }
    std::vector<int32_t> log_counts(p.reference.countries.countries.size(), 0);
    const int qsos = p.lists.target_list_count;
    for (int i = 0; i < qsos; ++i) {
      const int16_t country = GetCountry(p.reference.countries, GetTargetListCall(p, i), true);
      // The test for a negative index must come first, since such a value cannot index is_report.
      if (country < 0 || !is_report[size_t(country)]) continue;
      ++log_counts[size_t(country)];
      ++all_counts[size_t(country)];
      ++all_counted;
    }
    std::string line = name + " ";
    // The denominator is every QSO of the log, also those outside the report countries, so a line
    // can add up to less than 100.
    for (int country : report)
      line += std::to_string(WholePercentage(log_counts[size_t(country)], qsos)) + " ";
    file->Line(line);
  }
  // Unlike the log lines, this one divides by the QSOs with report countries only: 51 of 177 gives
  // 29. If there were none, each share is 0.
  std::string all = "ALL ";
  for (int country : report)
    all += std::to_string(WholePercentage(all_counts[size_t(country)], all_counted)) + " ";
  file->Line(all);
  file->Close();
  // Back to column 1, so the result line overwrites the spinner.
  s.GotoXY(1, s.Row());
  s.WriteLine("Results saved to CTYDIST.TXT");
  PressAnyKey(c);
}

}  // namespace zelk
