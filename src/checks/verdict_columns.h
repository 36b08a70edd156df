// The columns of a verdict table that depend only on the log's records and
// DATEFILE: position, band, mode, frequency, date, time, call, sent and
// received. A batch makes them on its other threads with the rest of the
// work made ahead for a log, so that the program's thread adds only what the
// checks decided.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logs/date_table.h"
#include "logs/qso_record.h"
#include "text/csv.h"

namespace zelk {

struct VerdictColumns {
  std::string text;            // each row's fields in turn, every field followed by a comma
  std::vector<uint32_t> ends;  // where each row's fields end in `text`

  // Row `index`'s fields, as CsvText::Fields takes them.
  std::string_view Row(size_t index) const {
    const uint32_t begin = index == 0 ? 0 : ends[index - 1];
    return std::string_view(text).substr(begin, ends[index] - begin);
  }
};

// A zone as its number, a society as its text, nothing when none was logged.
void ExchangeField(CsvText& row, int8_t zone, std::string_view society);

// The fixed columns of one row per record, in the records' order; the
// position is the record's place counted from 1.
VerdictColumns MakeVerdictColumns(std::span<const QSORecord> records, const DateTable& dates);

}  // namespace zelk
