/*
 * Reads the CW and phone points out of a report's lines into an entry and formats entries as table
 * lines under a fixed header.
 */
#include "report/qso_points_report.h"

#include "report/report_texts.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {
namespace {

// The trailing blanks are part of the column, so they also end the finished line. 300 of 400
// points give 75.0.
std::string ShareOf(int32_t points, int64_t total) {
  const double share = total == 0 ? 0.0 : double(points) * 100 / double(total);
  return FormatReal(share, 6, 1) + "%       ";
}

}  // namespace

// A figure whose line is absent keeps the value the entry came with.
void ReadQSOPoints(const std::vector<std::string>& lines, QSOPointEntry& entry) {
  for (const std::string& full : lines) {
    const std::string_view line = Cut(full, kLongText);
    if (Contains(line, kCWQSOPoints)) entry.cw_points = NumberAfter(line, kFigureMark);
    if (Contains(line, kPhoneQSOPoints)) entry.phone_points = NumberAfter(line, kFigureMark);
  }
}

std::vector<std::string> QSOPointsHeader() {
  return {
      "    CALLSIGN     TOTAL QSO POINTS   TOTAL CW QSO POINTS   TOTAL PHONE QSO POINTS",
      "    --------     ----------------   -------------------   ----------------------",
  };
}

std::string QSOPointsLine(const QSOPointEntry& entry) {
  // Summed in 64 bits, so two large 32-bit figures cannot overflow.
  const int64_t total = entry.Total();
  return PadLeft(entry.call, 10) + std::string(6, ' ') + FormatInt(total, 10) +
         std::string(9, ' ') + FormatInt(entry.cw_points, 9) +
         ShareOf(entry.cw_points, total) + FormatInt(entry.phone_points, 10) +
         ShareOf(entry.phone_points, total);
}

}  // namespace zelk
