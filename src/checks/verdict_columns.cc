/*
 * Writes the record-dependent CSV fields of all rows into one text and notes where each row ends,
 * so that a row can later be cut out as a slice without being formatted again. Pieces shared by
 * neighbouring records are kept as ready CSV and rebuilt when their key changes.
 */
#include "checks/verdict_columns.h"

#include "logs/minute_clock.h"
#include "text/bands.h"

namespace zelk {
namespace {

// A band or mode name without its padding blanks.
std::string_view Trimmed(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

}  // namespace

// A society takes precedence over the zone, and zone -1 stands for none. Each path writes exactly
// one field, which keeps the later columns in place.
void ExchangeField(CsvText& row, int8_t zone, std::string_view society) {
  if (!society.empty()) row.Field(society);
  else if (zone == -1) row.Field("");
  else row.Field(zone);
}

VerdictColumns MakeVerdictColumns(std::span<const QSORecord> records, const DateTable& dates) {
  VerdictColumns columns;
  columns.ends.reserve(records.size());
  CsvText fields;
  fields.Reserve(records.size() * 64 + 64);
  MinuteTexts clock(dates);
  // The fields that neighbouring rows mostly share, written once and copied
  // while they do: band and mode, and the date.
  std::string band_mode, date_text, date = CsvText().Field("").Take();
  // No packed band and mode is negative, so the first record builds its text.
  int band_mode_of = -1;
  for (size_t i = 0; i < records.size(); ++i) {
    const QSORecord& qso = records[i];
    // The uint8_t casts keep a negative value's sign bits out of the other half of the key.
    const int band_and_mode = int(uint8_t(qso.band)) << 8 | int(uint8_t(qso.mode));
    if (band_and_mode != band_mode_of) {
      band_mode =
          CsvText().Field(Trimmed(BandName(qso.band))).Field(Trimmed(ModeName(qso.mode))).Take();
      band_mode_of = band_and_mode;
    }
    if (const std::string_view day = clock.Date(qso.minute); day != date_text) {
      date_text = day;
      date = CsvText().Field(day).Take();
    }
    fields.Field(int64_t(i + 1))
        .Fields(band_mode)
        .Field(qso.frequency)
        .Fields(date)
        .Field(MinuteTexts::Time(qso.minute))
        .Field(qso.call.view());
    ExchangeField(fields, qso.sent_zone, qso.sent_society);
    ExchangeField(fields, qso.received_zone, qso.received_society);
    columns.ends.push_back(uint32_t(fields.Size()));
  }
  columns.text = fields.Take();
  return columns;
}

}  // namespace zelk
