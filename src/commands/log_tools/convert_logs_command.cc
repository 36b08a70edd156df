#include "commands/log_tools/log_commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "logs/binary_log.h"
#include "logs/cabrillo.h"
#include "logs/cabrillo_log_files.h"
#include "logs/conversion_record.h"
#include "logs/log_limit.h"
#include "platform/ordered_work.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// Logs read ahead at a time when other threads prepare them: enough to keep
// the threads busy, few enough to hold little memory.
constexpr size_t kReadAhead = 128;

// Whether the log's turn will find its binary log missing or older, told
// without a screen line or a stop: only then are its bytes worth reading
// ahead. The turn itself looks again, with its lines and stops.
bool MayNeedConverting(Session& p, std::string_view call) {
  if (const std::optional<FileStatus> binary = p.fs.Status(BinaryLogName(call))) {
    const std::optional<FileStatus> cabrillo = p.fs.Status(CabrilloLogName(call));
    if (cabrillo && binary->modified >= cabrillo->modified) return false;
  }
  return !ConvertedWithoutQSOs(p, call);
}

}  // namespace

void ConvertAllLogs(Session& p) {
  if (RefuseWithoutDayNumbers(p) || RefuseWithoutDirectory(p, kBinaryLogDirectory)) return;
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitle(c, "CONVERT ASCII LOGS TO BINARY");
  s.SetColour(kCyan);
  s.WriteLine("This procedure will convert the ASCII .LOG files found in the logs subdirectory");
  s.WriteLine("and produce binary .BWR files for them in the BWR subdirectory.  The program");
  s.WriteLine("uses the BWR files as they are more efficient.  During the conversion, status");
  s.WriteLine("is written in the file ZELKLOG.DAT - which will show any QSO entries that did");
  s.WriteLine("not make sense to the program.");
  s.NewLine();
  s.WriteLine("If you like, you can process all of the .log files and freshen the .BWR");
  s.WriteLine("files even if their time stamps are after the .log files.");
  s.NewLine();
  const int all = AskYesNoOrEscape(c, "Process all of the .log files? (Y/N or ESCAPE to abort) : ");
  if (all == kEscape) return;
  s.NewLine();
  // The logs converted without a QSO are forgotten with the problem file
  // that holds their lines, so that their next conversion writes them again.
  if (all == 'Y') {
    p.fs.DeleteIfExists(kProblemFile);
    ForgetConversions(p);
  } else {
    const int remove = AskYesNoOrEscape(c, "Delete ZELKLOG.DAT? (Y/N or ESCAPE to abort) : ");
    if (remove == kEscape) return;
    s.NewLine();
    if (remove == 'Y') {
      p.fs.DeleteIfExists(kProblemFile);
      ForgetConversions(p);
    }
  }
  // Each turn converts a log, or says in ZELKLOG.DAT why a file is none.
  std::vector<std::string> calls, skip_lines;
  for (const LogFile& file : ListLogFiles(p.fs)) {
    if (file.kind == LogFileKind::kAside) continue;
    // Names as the directory search of the original platform gives them:
    // upper-cased.
    calls.push_back(file.kind == LogFileKind::kLog ? CallOfFileName(file.name) : "");
    skip_lines.push_back(SkippedLogLine(file));
  }
  int converted = 0, failed = 0, unread = 0, skipped = 0;
  size_t accepted = 0;
  // With other threads the logs are read a group at a time, on this thread
  // (the only one that touches files and screen), and prepared on the
  // threads; each takes effect at its turn exactly as one thread does it.
  // A log read ahead is one no earlier log of the batch changes: only a
  // log's own conversion writes its file, so a call met again (names that
  // cut to the same call) is read at its turn.
  const bool ahead = p.threads > 1;
  const size_t group = ahead ? kReadAhead : std::max<size_t>(calls.size(), 1);
  std::unordered_set<std::string> seen;
  for (size_t first = 0; first < calls.size(); first += group) {
    const size_t count = std::min(group, calls.size() - first);
    std::vector<std::optional<CabrilloLogFile>> files(count);
    for (size_t i = 0; ahead && i < count; ++i) {
      const std::string& call = calls[first + i];
      if (call.empty() || !seen.insert(call).second) continue;
      if (all != 'Y' && !MayNeedConverting(p, call)) continue;
      try {
        files[i] = ReadCabrilloLog(p.fs, call);
      } catch (...) {
        // Read again at its turn, where its failure belongs.
      }
    }
    RunInOrder<std::optional<PreparedConversion>>(
        p.threads, count,
        [&](size_t i) -> std::optional<PreparedConversion> {
          if (!files[i]) return std::nullopt;
          return PrepareConversion(std::move(*files[i]), calls[first + i], p.dates);
        },
        [&](size_t i, const std::optional<PreparedConversion>& prepared) {
          if (!skip_lines[first + i].empty()) {
            TextWriter problems = OpenTextAppend(p.fs, kProblemFile);
            problems.Line(skip_lines[first + i]);
            problems.Close();
            return true;
          }
          const std::string& call = calls[first + i];
          const bool current = BinaryLogIsCurrent(p, call);
          // A log that stored no QSO is converted again only when it or
          // what its conversion read changed.
          if (all == 'Y' || (!current && !ConvertedWithoutQSOs(p, call))) {
            s.Write("Processing " + call);
            size_t qsos = 0;
            bool stored;
            try {
              stored = prepared ? ApplyConversion(p, call, *prepared, &qsos)
                                : ConvertCabrilloLog(p, call, &qsos);
            } catch (const LogLimitMet& limit) {
              SkipLogAtLimit(p, call, limit);
              ++skipped;
              return true;
            }
            if (stored) {
              ++converted;
              accepted += qsos;
            } else if (p.fs.Exists(CabrilloLogName(call))) {
              ++failed;
            } else {
              // A name longer than a call: cut to 12, it names no log. Its
              // "Processing" line goes as a converted log's does.
              ++unread;
              s.ClearLine();
            }
          }
          return true;
        });
  }
  s.Write("You can find information on any errors found in ");
  s.WriteLine("ZELKLOG.DAT");
  // What K did, in the yellow of a result; no timings.
  s.SetColour(kYellow);
  std::string outcome = std::to_string(converted) + " logs converted, " +
                        std::to_string(accepted) + " QSOs accepted";
  if (failed > 0) outcome += ", " + std::to_string(failed) + " logs without a usable QSO";
  if (skipped > 0) outcome += ", " + std::to_string(skipped) + " logs skipped";
  if (unread > 0)
    outcome += ", " + std::to_string(unread) + " logs named longer than a call (not read)";
  s.WriteLine(outcome);
  PressAnyKey(c);
}

}  // namespace zelk
