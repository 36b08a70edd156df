// One line of QSOPTSUM.TXT: the CW and phone QSO points of a report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelk {

struct QSOPointEntry {
  std::string call;  // the report's file name before its first ".", up to 8
  int32_t cw_points = 0;
  int32_t phone_points = 0;
  int64_t Total() const { return int64_t(cw_points) + phone_points; }
};

// The points of the "CW QSO Points" and "Phone QSO Points" lines of a
// report: the first word after " = " (the last such line counts).
void ReadQSOPoints(const std::vector<std::string>& lines, QSOPointEntry& entry);

// The two header lines of QSOPTSUM.TXT.
std::vector<std::string> QSOPointsHeader();

// The entry's line: call, total, CW points and share, phone points and share
// (both shares 0.0 without points).
std::string QSOPointsLine(const QSOPointEntry& entry);

}  // namespace zelk
