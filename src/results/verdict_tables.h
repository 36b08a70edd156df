// The verdict tables of verdicts\ as the results read them: every column
// found by the name in the header row, so that a table with more columns
// (penalty_points) or fewer still loads; a column it lacks reads as empty.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logs/date_table.h"
#include "platform/file_system.h"
#include "report/score_figures.h"

namespace zelk {

enum VerdictField {
  kPositionField, kBandField, kModeField, kFrequencyField, kDateField, kTimeField, kCallField,
  kSentField, kReceivedField, kStatusField, kCountedField, kPenaltyField, kCorrectField,
  kOtherCallField, kOtherMinuteField, kPointsField, kPenaltyPointsField, kVerdictFields
};

// The column names, in VerdictField order.
const std::vector<std::string_view>& VerdictFieldNames();

using VerdictRow = std::array<std::string, kVerdictFields>;

// One log's table, kept as its bytes: a row is read again when it is needed.
struct VerdictTable {
  std::string bytes;
  std::vector<int> columns;       // by VerdictField: its column, -1 when missing
  std::vector<uint32_t> rows;     // where each row after the header starts
  std::vector<uint32_t> lost;     // the rows whose QSO does not count (counted is not "yes")
  // The minute (from the contest start) of each row with a date known to
  // DATEFILE and a time, and the row, by minute.
  std::vector<std::pair<int32_t, uint32_t>> by_minute;
  // QSOs per contest hour (0 to 23) and band (160 m to 10 m).
  std::array<std::array<int32_t, 24>, kContestBands> per_hour{};
};

VerdictTable ReadVerdictTable(std::string bytes, const DateTable& dates);

// Row `index`'s fields; `scratch` is reused.
void ReadVerdictRow(const VerdictTable& table, size_t index, std::vector<std::string>& scratch,
                    VerdictRow& row);

// The minute of a date and HHMM time, counted from 12:00 UTC of day 0; -1
// when DATEFILE does not know the date or the time is not four digits.
int32_t ContestMinute(const DateTable& dates, std::string_view date, std::string_view time);

// The band of a table's band field ("160" to "10"), -1 for any other.
int BandIndex(std::string_view band);

// CLOCKS.csv: its header row and its rows, each by the log's call.
struct ClockTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::map<std::string, size_t> by_call;  // the row of each call
};
ClockTable ReadClockTable(std::string_view bytes);

// The tables of the calls given (verdicts\CALL.csv, in that order), read on
// several threads; a call without a table gets an empty one. Throws
// IoFailure when a table that is there cannot be read.
std::vector<VerdictTable> ReadVerdictTables(const FileSystem& fs,
                                            const std::vector<std::string>& calls,
                                            const DateTable& dates, int threads);

}  // namespace zelk
