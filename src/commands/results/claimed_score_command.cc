/*
 * Ranks stations by the score they claimed, as read from their receipts, highest first. One pass
 * over the receipt directory filters the names, reads each file and collects the scores in memory;
 * the ranking file is opened only after the sort. Escape at the question therefore leaves an
 * earlier ranking as it was.
 */
#include <algorithm>
#include <optional>

#include "checks/scoring.h"
#include "commands/results/result_commands.h"
#include "commands/shell/outcome.h"
#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/number_format.h"

namespace zelk {
namespace {

struct ClaimedScore {
  std::string call;  // the receipt's file name before its first "."
  int32_t score = 0;
};

}  // namespace

void ClaimedScoreReport(Session& p) {
  // Without receipt\ the ranking would be written again empty.
  if (RefuseWithoutDirectory(p, kReceiptDirectory)) return;
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitle(c, "COLLECT CLAIMED SCORES FROM RECEIPT FILES");
  s.WriteLine("Scores saved in ZELKCLM.TXT");
  // The answer is also the last command that the main menu shows.
  const int answer = AskYesNoOrEscape(c, "ZELK logs only? (Y/N) : ");
  p.last_command = char(answer);
  if (answer == kEscape) return;
  s.NewLine();
  // Every receipt with a claimed-score line is ranked, however many there are.
  std::vector<ClaimedScore> table;
  int found = 0;
  for (const std::string& name : p.fs.List(kReceiptDirectory, kReceiptPattern)) {
    const std::string call = CallOfFileName(name);
    // Only Y filters by station; N takes each receipt that can be opened.
    if (answer == 'Y' && !IsZELKStation(call)) continue;
    std::vector<std::string> lines;
    if (!OpenTextRead(p.fs, std::string(kReceiptDirectory) + "\\" + name, lines)) continue;
    // Counted before the score is looked for, so the two totals shown below differ when a receipt
    // has no claimed-score line: five receipts opened, one of them without it, give 5 logs and 4
    // entries.
    ++found;
    if (const std::optional<int32_t> score = FindClaimedScore(lines))
      table.push_back({call, *score});
  }
  s.WriteLine("I found " + std::to_string(found) + " logs.");
  s.WriteLine("I found " + std::to_string(table.size()) +
              " score entries (it is good if same as # logs)");
  s.WriteLine("Sorting results by score.");
  // Stable, so equal scores stay in the order the directory listed them.
  std::stable_sort(table.begin(), table.end(),
                   [](const ClaimedScore& a, const ClaimedScore& b) {
                     return a.score > b.score;
                   });
  // Stays 0 unless the file could be opened, and the outcome line shows it.
  size_t rows = 0;
  if (std::optional<TextWriter> out = OpenTextWrite(p.fs, kClaimedScoresFile)) {
    for (const ClaimedScore& entry : table)
      out->Line(PadRight(entry.call, 12) + FormatInt(entry.score, 9));
    out->Close();
    rows = table.size();
  }
  s.WriteLine("Results saved to ZELKCLM.TXT");
  ShowOutcome(p, std::to_string(rows) + " rows written to ZELKCLM.TXT");
  PressAnyKey(c);
}

}  // namespace zelk
