/*
 * Adds up the QSOs of the logs in a table of contest hours by bands and writes it with a total for
 * each hour. CountLog reads whatever log was loaded last into the target list, so each load is
 * followed by its count before the next one. The file is opened only after the last log has been
 * counted.
 */
#include <array>

#include "commands/shell/command_dialogue.h"
#include "commands/statistics/statistics_commands.h"
#include "console/dialogue.h"
#include "logs/qso_lists.h"
#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/number_format.h"

namespace zelk {
namespace {

constexpr int kHours = 24;
constexpr int kContestBands = 6;  // 160 to 10 m, the first six bands
using HourTable = std::array<std::array<int32_t, kContestBands>, kHours>;

// "1200  " for hour 0 ... "1100  " for hour 23.
std::string HourLabel(int hour) {
  // Hour 11 gives 2300; hour 12 gives 2400 % 2400 = 0, which is padded to "0000". The result has
  // at most four digits, so the padding length cannot wrap below zero.
  const int clock = (1200 + 100 * hour) % 2400;
  std::string label = std::to_string(clock);
  return std::string(4 - label.size(), '0') + label + "  ";
}

// Counts the TargetList's QSOs. Only minutes 0 to 1439 are contest hours:
// a QSO without a time (minute -1) or before the start is in none of them.
void CountLog(LogContext& p, HourTable& counts) {
  for (int i = 0; i < p.lists.target_list_count; ++i) {
    const int minute = GetTargetListMinute(p, i);
    const int band = int(GetTargetListBand(p, i));
    // The minute is tested before the division because -1 / 60 is 0 in C++, which would put a QSO
    // without a time into the first hour. The band test keeps the column index inside the table.
    if (minute < 0 || minute >= kHours * 60 || band >= kContestBands) continue;
    ++counts[size_t(minute / 60)][size_t(band)];
  }
}

}  // namespace

void QSOByHourReport(Session& p) {
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitleAndText(c, "QSO BY Hour REPORT",
                   {"Generates totals of the # of QSOs logged by all stations per Hour.  Results",
                    "are saved in QSOBYHR.TXT file.", ""});
  HourTable counts{};
  int logs = 0;
  for (const std::string& stored : p.fs.List(kBinaryLogDirectory, kBinaryLogPattern)) {
    const std::string name = FileBaseName(stored);
    s.ClearLine();
    // The name is tested first, so a "#" log is not even loaded. Logs that fail to load are passed
    // over and left out of the total.
    if (name.starts_with('#') || !LoadLogIntoTargetArray(p, name)) continue;
    ++logs;
    CountLog(p, counts);
  }
  s.ClearLine();
  s.Write("Saving results...");
  std::optional<TextWriter> file = OpenTextWrite(p.fs, kQSOsByHourFile);
  if (!file) throw IoFailure{std::string(kQSOsByHourFile), "cannot create file"};
  file->Line("Total logs processed = " + std::to_string(logs));
  file->Line();
  file->Line("Hour         160      80       40       20       15       10    TOTAL");
  for (int hour = 0; hour < kHours; ++hour) {
    std::string row = HourLabel(hour);
    int64_t total = 0;
    for (int32_t count : counts[size_t(hour)]) {
      row += FormatInt(count, 9);
      total += count;
    }
    file->Line(row + FormatInt(total, 9));
  }
  s.WriteLine("Results saved in QSOBYHR.TXT");
  file->Close();
  PressAnyKey(c);
}

}  // namespace zelk
