/*
 * Reports, for the calls in a typed list, which exchanges the logs hold for them and how often.
 * UnstableReport collects calls in a CandidateList of limited size; when it is full, or the input
 * ends, RunBatch walks the logs, records the variants and appends them to the report. The list is
 * emptied after a full batch, so a long input means several walks through the logs. The log being
 * read sits in the shared p.lists.
 */
#include <algorithm>

#include "commands/shell/command_dialogue.h"
#include "commands/shell/typed_output.h"
#include "commands/station_lists/station_list_commands.h"
#include "console/dialogue.h"
#include "database/candidate_list.h"
#include "logs/cabrillo_log_files.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "reference/country_lookup.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kNameLimit = 40;

// The list's entry whose call is exactly `call`, as logged.
CandidateEntry* ExactEntry(CandidateList& list, std::string_view call) {
  // A binary search, so the entries must be in rising order of call. The pointer returned is good
  // only until the entries are changed.
  auto place = std::lower_bound(
      list.entries.begin(), list.entries.end(), call,
      [](const CandidateEntry& entry, std::string_view text) { return entry.call < text; });
  return place != list.entries.end() && place->call == call ? &*place : nullptr;
}

// Every QSO of every log with a call of the list, exactly as logged, is a
// sample of that call (several from one log too); then the list's
// histogram is appended to the report.
void RunBatch(Session& p, CandidateList& list, TextWriter& report) {
  for (const std::string& file : StationLogFiles(p.fs)) {
    ShowSpinner(p.console);
    if (!LoadLogIntoTargetArray(p, FileBaseName(file))) continue;
    for (int i = 0; i < p.lists.target_list_count; ++i) {
      const QSORecord qso = GetTargetListEntry(p, i);
      // Compared without RootCall: K1ABC in the list does not match K1ABC/P in a log.
      if (CandidateEntry* entry = ExactEntry(list, qso.call.view()))
        RecordExchangeVariant(*entry, qso, p.reference.countries);
    }
  }
  for (const CandidateEntry& entry : list.entries) {
    report.Line(entry.call + " " + std::to_string(entry.variant_count) + " ");
    for (size_t v = 0; v < entry.variant_count; ++v) {
      const ExchangeVariant& variant = entry.variants[v];
      report.Line(FormatInt(variant.hits, 4) + " " + FormatInt(variant.zone, 2) + " " +
                  variant.exchange + " " + GetCountryID(p.reference.countries, variant.country));
    }
    report.Line().Line();
  }
}

}  // namespace

void UnstableReport(Session& p) {
  Console& c = p.console;
  ShowTitleAndText(c, "UNSTABLE REPORT",
                   {"This procedure will generate a report from a list of calls showing the ",
                    "details of what information was used to determine if the call was unstable.",
                    ""});
  const std::string input(Cut(AskLine(c, "Enter file to process : "), kNameLimit));
  if (input.empty()) return;
  if (!p.fs.Exists(input)) {
    ShowError(c, input + " does not exist!!");
    PressAnyKey(c);
    return;
  }
  const std::string output(Cut(AskLine(c, "Enter file to save results to : "), kNameLimit));
  if (output.empty()) return;
  std::vector<std::string> lines;
  // The whole input is in memory before the output is opened, so giving one name for both does not
  // lose the calls.
  if (!OpenTextRead(p.fs, input, lines)) return;
  std::optional<TextWriter> report = OpenTypedOutput(c, p.fs, output);
  if (!report) return;

  CandidateList list;
  for (const std::string& line : lines) {
    // Only the first word within the first 40 characters is taken, and a line without one is
    // skipped.
    const std::string call = UpperCase(FirstWord(Cut(line, kNameLimit)));
    if (call.empty()) continue;
    AddCandidateCall(list, call);
    if (!list.Full()) continue;
    RunBatch(p, list, *report);
    // A call that comes again in a later batch is reported again, as nothing of this one is kept.
    list.entries.clear();
    // Escape is looked at only after a full batch; the batches written so far stay in the report.
    if (EscapeWaiting(c.keyboard())) {
      report->Close();
      c.screen().WriteLine("ESCAPE pressed.");
      PressAnyKey(c);
      return;
    }
  }
  if (!list.entries.empty()) RunBatch(p, list, *report);
  report->Close();
}

}  // namespace zelk
