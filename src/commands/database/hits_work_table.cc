/*
 * Builds rows from the database entries and then counts worked calls into them, one QSO at a time.
 * The index rows_of_call leads from a call to its rows, while free_rows collects the rows already
 * past the limit, which go to new calls before the table grows. Both must change together with
 * rows.
 */
#include "commands/database/hits_work_table.h"

#include "reference/country_lookup.h"

namespace zelk {
namespace {

// Runs after each change of hits; noting a row twice does no harm, since a set holds it once.
void NoteHits(HitsWorkTable& table, uint32_t row) {
  if (table.rows[row].hits > table.upper_limit) table.free_rows.insert(row);
}

}  // namespace

HitsWorkTable MakeHitsWorkTable(const CallDatabase& db, int32_t upper_limit) {
  HitsWorkTable table;
  table.upper_limit = upper_limit;
  table.rows.reserve(db.entries.size());
  for (const DatabaseEntry& entry : db.entries) {
    const auto row = uint32_t(table.rows.size());
    table.rows.push_back({entry.call, entry.country, entry.zone, entry.exchange, 0, 0});
    table.rows_of_call[entry.call].push_back(row);
    NoteHits(table, row);
  }
  return table;
}

bool CountWorkedCall(HitsWorkTable& table, std::string_view call, uint32_t log,
                     HitsCounting counting, CountryTable& countries) {
  const std::string key(call);
  if (auto found = table.rows_of_call.find(key); found != table.rows_of_call.end()) {
    const uint32_t row = found->second.front();
    HitsRow& r = table.rows[row];
    // Only the last log is remembered, so the QSOs of one log must come together: the order 3, 4,
    // 3 would count log 3 twice.
    if (counting == HitsCounting::kEveryQSO || r.counted_in_log != log) {
      ++r.hits;
      r.counted_in_log = log;
      NoteHits(table, row);
    }
    return true;
  }
  if (table.over_limit.contains(key)) return true;
  const HitsRow fresh{key, GetCountry(countries, call, true), -1, "", 1, log};
  uint32_t row;
  if (!table.free_rows.empty()) {
    row = *table.free_rows.begin();
    table.free_rows.erase(table.free_rows.begin());
    HitsRow& given = table.rows[row];
    auto& rows = table.rows_of_call[given.call];
    // The old call must leave the index before the row is overwritten, or it would lead to another
    // call's hits.
    std::erase(rows, row);
    if (rows.empty()) {
      table.rows_of_call.erase(given.call);
      table.over_limit.insert(given.call);
    }
    given = fresh;
  } else {
    if (table.rows.size() >= HitsWorkTable::kCapacity) return false;
    row = uint32_t(table.rows.size());
    table.rows.push_back(fresh);
  }
  table.rows_of_call[key].push_back(row);
  // With a limit of 0, even the first hit frees the row at once.
  NoteHits(table, row);
  return true;
}

std::string HitsLine(const HitsRow& row) {
  return row.call + " " + std::to_string(row.country) + " " + std::to_string(row.zone) + " " +
         row.exchange + " " + std::to_string(row.hits);
}

}  // namespace zelk
