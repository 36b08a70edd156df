/*
 * Counts the QSOs of one log by country and writes the shares to a text file named after the call.
 * The log is loaded into the session's target list, which the counting loop reads, so no other log
 * may be loaded in between. Counts and percentages are indexed like the country table.
 */
#include "commands/shell/command_dialogue.h"
#include "commands/shell/typed_output.h"
#include "commands/statistics/report_countries.h"
#include "commands/statistics/statistics_commands.h"
#include "console/dialogue.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "reference/country_lookup.h"
#include "text/callsign.h"
#include "text/number_format.h"

namespace zelk {
namespace {

// DL with 12 percent gives "        DL    12".
std::string DistributionLine(const CountryTable& table, int country, int64_t percentage) {
  return PadLeft(GetCountryID(table, country), 10) + FormatInt(percentage, 6);
}

}  // namespace

void CountryDistributionReport(Session& p) {
  Console& c = p.console;
  ShowTitleAndText(c, "COUNTRY DISTRIBUTION REPORT",
                   {"This will generate a report showing the percentage of QSOs made with various",
                    "countries.  The output will be the callsign.cty in the main directory.", ""});
  const std::string call(CutCall(AskLine(c, "Call of log to process (none to exit) : ")));
  if (call.empty()) return;
  // A call that no file name can hold names no log either.
  const std::string file_name = CallFileName("", call, ".cty");
  if (!LoadLogIntoTargetArray(p, call)) {
    ShowError(c, "Unable to load that log.");
    PressAnyKey(c);
    return;
  }
  const int sort = AskYesNoOrEscape(c, "Do you want to sort by percentage? (Y/N) : ");
  if (sort == kEscape) return;
  c.screen().NewLine();

  const int qsos = p.lists.target_list_count;
  std::vector<int32_t> counts(p.reference.countries.countries.size(), 0);
  for (int i = 0; i < qsos; ++i) {
    const int16_t country = GetCountry(p.reference.countries, GetTargetListCall(p, i), true);
    // A negative index means a call of no country. It is not counted but stays in the denominator,
    // so the shares can add up to less than 100.
    if (country >= 0) ++counts[size_t(country)];
  }
  std::vector<int64_t> percentages;
  for (int32_t count : counts) percentages.push_back(WholePercentage(count, qsos));

  // Opened only after the load and the sort question, so a failed load or Escape leaves no file
  // behind.
  std::optional<TextWriter> file = OpenTypedOutput(c, p.fs, file_name);
  if (!file) return;
  const int countries = int(percentages.size());
  if (sort == 'N') {
    for (int country = 0; country < countries; ++country)
      file->Line(DistributionLine(p.reference.countries, country, percentages[size_t(country)]));
  } else {
    // One pass over the table for each percentage keeps countries of equal share in table order.
    // It ends at 1, so a country with 3 of 1000 QSOs, rounded to 0, is left out; the unsorted list
    // does show it.
    for (int64_t percentage = 100; percentage >= 1; --percentage)
      for (int country = 0; country < countries; ++country)
        if (percentages[size_t(country)] == percentage)
          file->Line(DistributionLine(p.reference.countries, country, percentage));
  }
  file->Close();
  c.screen().WriteLine("Results were saved to " + file_name);
  PressAnyKey(c);
}

}  // namespace zelk
