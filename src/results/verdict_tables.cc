/*
 * Loads verdict and clock tables from CSV bytes and indexes them for the pages. ReadVerdictTable
 * walks the bytes once, storing where each row starts together with the lists and counts derived
 * from it; ReadVerdictRow later parses a single row again from that offset. Offsets rather than
 * pointers let a table be moved freely, but its bytes must not change after loading.
 * ReadVerdictTables does this for many calls in parallel.
 */
#include "results/verdict_tables.h"

#include <algorithm>
#include <optional>

#include "platform/exit.h"
#include "platform/working_files.h"
#include "results/parallel_for.h"
#include "text/csv_reader.h"

namespace zelk {

// The order must match VerdictField, since the columns found for these names are indexed by that
// enumeration.
const std::vector<std::string_view>& VerdictFieldNames() {
  static const std::vector<std::string_view> names = {
      "position", "band",    "mode",    "frequency", "date",       "time",
      "call",     "sent",    "received", "status",   "counted",    "penalty",
      "correct",  "other_call", "other_minute", "points", "penalty_points"};
  return names;
}

int32_t ContestMinute(const DateTable& dates, std::string_view date, std::string_view time) {
  if (time.size() != 4 || !std::all_of(time.begin(), time.end(), [](char c) {
        return c >= '0' && c <= '9';
      }))
    return -1;
  const int16_t day = DayOfDate(dates, date);
  if (day < 0) return -1;
  const int32_t of_day = ((time[0] - '0') * 10 + (time[1] - '0')) * 60 +
                         (time[2] - '0') * 10 + (time[3] - '0');
  // Day 1 at 0130 gives 1440 + 90 - 720 = 810. A time before noon on day 0 comes out negative, and
  // ReadVerdictTable drops it like a failure.
  return day * 1440 + of_day - 720;
}

int BandIndex(std::string_view band) {
  static constexpr std::string_view kBands[kContestBands] = {"160", "80", "40", "20", "15", "10"};
  for (int i = 0; i < kContestBands; ++i)
    if (band == kBands[i]) return i;
  return -1;
}

// The index must be below table.rows.size(). Fields without a column are cleared, because the
// caller may reuse a row that still holds another one's values.
void ReadVerdictRow(const VerdictTable& table, size_t index, std::vector<std::string>& scratch,
                    VerdictRow& row) {
  size_t at = table.rows[index];
  ReadCsvRow(table.bytes, at, scratch);
  for (int field = 0; field < kVerdictFields; ++field) {
    const int column = table.columns[field];
    if (column >= 0 && size_t(column) < scratch.size())
      row[field] = scratch[column];
    else
      row[field].clear();
  }
}

VerdictTable ReadVerdictTable(std::string bytes, const DateTable& dates) {
  VerdictTable table;
  table.bytes = std::move(bytes);
  std::vector<std::string> fields;
  size_t at = 0;
  if (!ReadCsvRow(table.bytes, at, fields)) {
    table.columns.assign(kVerdictFields, -1);
    return table;
  }
  table.columns = CsvColumnsNamed(fields, VerdictFieldNames());
  VerdictRow row;
  while (at < table.bytes.size()) {
    const size_t start = at;
    ReadCsvRow(table.bytes, at, fields);
    if (fields.size() == 1 && fields[0].empty()) continue;  // an empty line
    table.rows.push_back(uint32_t(start));
    const auto field = [&](VerdictField f) -> std::string_view {
      const int column = table.columns[f];
      return column >= 0 && size_t(column) < fields.size() ? std::string_view(fields[column])
                                                           : std::string_view();
    };
    // Holds the position in rows, not a byte offset. A table without the counted column has all
    // its rows listed here.
    if (field(kCountedField) != "yes") table.lost.push_back(uint32_t(table.rows.size() - 1));
    const int32_t minute = ContestMinute(dates, field(kDateField), field(kTimeField));
    // A row without a minute stays in rows, and in lost if it belongs there, but gets no place in
    // the time index or the hourly counts.
    if (minute < 0) continue;
    table.by_minute.emplace_back(minute, uint32_t(table.rows.size() - 1));
    const int band = BandIndex(field(kBandField));
    // Rows after the first 24 hours stay in by_minute only, as per_hour has no slot for them. Lost
    // QSOs are counted here too.
    if (band >= 0 && minute < 24 * 60) ++table.per_hour[band][minute / 60];
  }
  // Pairs sort by minute and then by row, so rows of the same minute keep their table order.
  std::sort(table.by_minute.begin(), table.by_minute.end());
  return table;
}

ClockTable ReadClockTable(std::string_view bytes) {
  ClockTable clocks;
  size_t at = 0;
  if (!ReadCsvRow(bytes, at, clocks.header)) return clocks;
  const int call = CsvColumnsNamed(clocks.header, {"call"})[0];
  for (std::vector<std::string> fields; ReadCsvRow(bytes, at, fields);) {
    if (fields.size() == 1 && fields[0].empty()) continue;
    // Short rows are padded to the header's width, which makes the access by the call column
    // valid.
    fields.resize(clocks.header.size());
    // Taken before the push, so the size is the coming row's index. For a repeated call the last
    // row wins.
    if (call >= 0) clocks.by_call[fields[call]] = clocks.rows.size();
    clocks.rows.push_back(fields);
  }
  return clocks;
}

std::vector<VerdictTable> ReadVerdictTables(const FileSystem& fs,
                                            const std::vector<std::string>& calls,
                                            const DateTable& dates, int threads) {
  std::vector<std::optional<FileStatus>> found;
  for (const std::string& call : calls)
    found.push_back(fs.Status(std::string(kVerdictDirectory) + "/" + call + ".csv"));
  // Sized beforehand so that each task writes only its own element and the results keep the order
  // of the calls.
  std::vector<VerdictTable> tables(calls.size());
  ParallelFor(calls.size(), threads, [&](size_t i) {
    std::string bytes;
    if (found[i] && !fs.ReadFileAt(*found[i], bytes))
      throw IoFailure{found[i]->path.string(), "cannot read file"};
    tables[i] = ReadVerdictTable(std::move(bytes), dates);
  });
  return tables;
}

}  // namespace zelk
