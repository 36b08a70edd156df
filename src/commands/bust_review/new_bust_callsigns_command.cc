#include "checks/bad_calls.h"
#include "commands/bust_review/bust_review_commands.h"
#include "commands/bust_review/possible_call_status.h"
#include "commands/bust_review/review_screen.h"
#include "commands/shell/command_dialogue.h"
#include "commands/shell/outcome.h"
#include "console/dialogue.h"
#include "console/screen_size.h"
#include "logs/qso_lists.h"
#include "reference/bad_call_list.h"
#include "reference/seen_before.h"
#include "report/report_lines.h"

namespace zelk {
namespace {

struct Choices {
  bool zelk_only = false;
  bool auto_mode = false;
  bool view_all = false;
};

// The three questions; nothing when the operator left with Escape.
std::optional<Choices> AskChoices(Console& c) {
  Choices choices;
  const auto ask = [&](std::string_view prompt, bool& answer) {
    const std::optional<bool> yes = AskYesNo(c, prompt);
    if (!yes) return false;
    c.screen().NewLine();
    answer = *yes;
    return true;
  };
  if (!ask("ZELK logs only? (Y/N) : ", choices.zelk_only)) return std::nullopt;
  if (!ask("Use AutoMode to add obvious calls first? (Y/N) : ", choices.auto_mode))
    return std::nullopt;
  if (!choices.auto_mode &&
      !ask("View all uniques? (including ones not active at time of unique) (Y/N) : ",
           choices.view_all))
    return std::nullopt;
  return choices;
}

bool AnyAboveQuiet(const std::vector<PossibleCall>& calls) {
  for (const PossibleCall& c : calls)
    if (c.status > PossibleStatus::ReverseLogQuiet) return true;
  return false;
}

enum class Review { kGoOn, kStop };

// What the review keeps from report to report.
struct ReviewState {
  std::string full_call;  // the last full call line read, also from an earlier report
  // AutoMode's pairs added since BADCALLS.DAT was last written: AutoMode
  // saves once, when the command ends (or before the wait of a full list),
  // for a save after each would rewrite the whole file for every call.
  bool unsaved = false;
  // AutoMode's looks at the possible calls' files, until a key wait.
  PossibleCallLooks looks;
  int pairs_added = 0, reports = 0;  // for the outcome line
};

void SaveAutoModeChoices(Session& p, ReviewState& state) {
  if (!state.unsaved) return;
  SaveBadCalls(p.fs, p.reference.bad_calls);
  state.unsaved = false;
}

// Takes the call chosen for the unique: on the review screen saved at once,
// whether or not it was taken; in AutoMode kept for the save at the end.
void TakeChosenCall(Session& p, const Choices& choices, std::string_view unique,
                    std::string_view chosen, ReviewState& state) {
  if (!choices.auto_mode) {
    state.pairs_added += AddBadCallAutomatically(p, unique, chosen);
    SaveBadCalls(p.fs, p.reference.bad_calls);
    return;
  }
  // A full list waits for a key: the operator may end the program there,
  // or change files.
  if (BadCallListFull(p.reference.bad_calls)) {
    SaveAutoModeChoices(p, state);
    ForgetPossibleCallLooks(state.looks);
  }
  if (AddBadCallAutomatically(p, unique, chosen)) {
    state.unsaved = true;
    ++state.pairs_added;
  }
}

// Classifies and decides each unique of one report.
Review ReviewReport(Session& p, const ReportFile& file, ReportText& report,
                    const Choices& choices, ReviewState& state) {
  std::string& full_call = state.full_call;
  std::string line;
  while (NextReportLine(report, line)) {
    if (IsFullCallsignLine(line)) {
      full_call = ReadFullCallsign(line);
      continue;
    }
    if (line.empty() || !IsUniqueLine(line)) continue;
    const UniqueLine unique = ReadUniqueLine(line);
    if (IsListedBadCall(p.reference.bad_calls, unique.call)) continue;
    if (!choices.auto_mode && SeenBefore(p.fs, p.reference.seen_before, file.call + " " + unique.call)) continue;
    std::string next;
    if (!NextReportLine(report, next)) return Review::kGoOn;
    std::vector<PossibleCall> calls = Unclassified(ReadPossibleCalls(next));
    if (calls.empty()) continue;
    ClassifyPossibleCalls(p, file.call, calls, unique,
                          choices.auto_mode ? &state.looks : nullptr);
    bool stop = false;
    if (choices.auto_mode) {
      ChooseObviousCall(calls);
      stop = EscapePressed(p.console);
    } else if (choices.view_all || AnyAboveQuiet(calls)) {
      stop = ReviewUniqueScreen(p, calls, unique, full_call);
    }
    if (stop) return Review::kStop;
    for (const PossibleCall& x : calls)
      if (x.status == PossibleStatus::Chosen) TakeChosenCall(p, choices, unique.call, x.call, state);
  }
  return Review::kGoOn;
}

// Every report file in turn, until the last or Escape.
void ReviewReports(Session& p, const Choices& choices, ReviewState& state) {
  Console& c = p.console;
  for (const ReportFile& file : ListReportFiles(p.fs, false)) {
    if (EscapePressed(c)) return;
    if (choices.zelk_only && !IsZELKStation(file.call)) continue;
    ReportText report;
    if (!OpenReport(p.fs, file, report)) continue;
    ++state.reports;
    // The review screen leaves the cursor at the end of its list.
    if (c.screen().Column() != 1) c.screen().NewLine();
    c.screen().SetColour(kRed);
    c.screen().WriteLine(file.name);
    if (ReviewReport(p, file, report, choices, state) == Review::kStop) return;
  }
}

}  // namespace

void NewBustCallsigns(Session& p) {
  Console& c = p.console;
  ShowTitleAndText(
      c, "NEW BUST CALLSIGNS",
      {"This is the place where I am working on the new fancy improved bust",
       "call routine.  Enter at your own risk.", "",
       "When you get shown possible calls, Green indicates that we have the log",
       "for that station.  Red indicates that we do not have the log, but it",
       "appears that the station was active on that band/mode around the time",
       "of the unique QSO.  White indicates that it does not appear that station",
       "was on the band/mode at that time.", ""});
  if (!AskOkayToProceed(c)) return;
  const std::optional<Choices> choices = AskChoices(c);
  if (!choices) return;
  // The review screen is laid out for 80 x 50; AutoMode draws none.
  if (const std::string notice = ScreenSizeNotice(c.screen());
      !choices->auto_mode && !notice.empty()) {
    ShowError(c, notice);
    PressAnyKey(c);
    return;
  }
  ReviewState state;
  ReviewReports(p, *choices, state);
  SaveAutoModeChoices(p, state);
  ShowOutcome(p, std::to_string(state.pairs_added) + " pairs added to BADCALLS.DAT from " +
                     std::to_string(state.reports) + " reports");
}

}  // namespace zelk
