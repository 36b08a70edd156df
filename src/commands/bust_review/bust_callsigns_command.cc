/*
 * Turns the unique calls of the .RPT reports into bad-call pairs, with the operator typing the
 * good call. BustCallsigns asks its opening questions and opens the reports one by one;
 * ReviewReport filters out the uniques not worth showing and AskCorrectCall reads the answer. A
 * single `entered` flag runs through all the reports and decides at the end whether BADCALLS.DAT
 * is written.
 */
#include "checks/bad_calls.h"
#include "commands/bust_review/bust_review_commands.h"
#include "commands/shell/command_dialogue.h"
#include "console/dialogue.h"
#include "reference/seen_before.h"
#include "report/report_lines.h"
#include "text/callsign.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr int kUniqueField = 12;

enum class Review { kGoOn, kExit };

// The answer, upper-cased and cut to 12 characters: empty, one blank, EXIT
// or a call sign; anything else is asked again, for it would go into
// BADCALLS.DAT as the correct call.
std::string AskCorrectCall(Console& c) {
  for (;;) {
    std::string answer(CutCall(UpperCase(AskLine(c, "Enter correct call (or none) : "))));
    if (answer.empty() || answer == " " || answer == "EXIT" || IsCallSign(answer))
      return answer;
  }
}

// Offers each unique of one report that is neither a listed bad call nor
// seen before. `entered` becomes true with the first answer that names a
// call.
Review ReviewReport(Session& p, ReportText& report, bool& entered) {
  Console& c = p.console;
  std::string line;
  while (NextReportLine(report, line)) {
    if (line.empty() || !IsUniqueLine(line)) continue;
    const std::string unique(CutCall(ReportWord(line, 2)));
    if (IsListedBadCall(p.reference.bad_calls, unique)) continue;
    std::string next;
    // This line is used up as the possible calls whatever it holds, so a unique that directly
    // follows another is not offered itself.
    if (!NextReportLine(report, next)) return Review::kGoOn;
    const std::vector<std::string> possible = ReadPossibleCalls(next);
    if (possible.empty()) continue;
    const std::string display = BustDisplayLine(unique, possible);
    // Asked last, so that only lines about to be shown are looked up. The key is the whole display
    // line, not just the unique.
    if (SeenBefore(p.fs, p.reference.seen_before, display)) continue;
    c.screen().SetColour(kCyan);
    c.screen().WriteLine(display);
    const std::string answer = AskCorrectCall(c);
    if (answer == "EXIT") return Review::kExit;
    if (answer.empty()) continue;
    // Set before the pair is tried, so an answer whose pair is refused still leads to a save.
    entered = true;
    AddBadCallAutomatically(p, unique, answer == " " ? possible.front() : answer);
  }
  return Review::kGoOn;
}

}  // namespace

std::string BustDisplayLine(std::string_view unique_call,
                            const std::vector<std::string>& possible_calls) {
  // "Q1AAA" and its two blanks make 7 characters, so 5 blanks go in front.
  std::string line = PadLeft(std::string(unique_call) + "  ", kUniqueField);
  for (const std::string& call : possible_calls) line += " " + call;
  return std::string(Cut(line, kShortText));
}

void BustCallsigns(Session& p) {
  Console& c = p.console;
  ShowTitleAndText(
      c, "BUST CALLSIGNS",
      {"This procedure will look at the various .RPT files for calls that might be",
       "incorrect and allow you to insert them into the BADCALLS.DAT file,", "",
       "Hitting a RETURN with no entry leaves the call alone; a single blank and",
       "RETURN marks the first call shown as bad.",
       "Entering EXIT as the call will stop the procedure.", ""});
  if (!AskOkayToProceedLeavingAnswer(c)) return;
  c.screen().NewLine();
  const std::optional<bool> zelk_only = AskYesNo(c, "ZELK logs only? (Y/N) : ");
  if (!zelk_only) return;
  c.screen().NewLine();
  bool entered = false;
  for (const ReportFile& file : ListReportFiles(p.fs, *zelk_only)) {
    ReportText report;
    if (!OpenReport(p.fs, file, report)) continue;
    c.screen().SetColour(kRed);
    c.screen().WriteLine(file.name);
    // Leaves the loop rather than the function, so the pairs entered before EXIT are still saved
    // below.
    if (ReviewReport(p, report, entered) == Review::kExit) break;
  }
  if (entered) SaveBadCalls(p.fs, p.reference.bad_calls);
}

}  // namespace zelk
