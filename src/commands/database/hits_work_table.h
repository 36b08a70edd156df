// The work table of the list of uniques (utility D): a copy of the call
// database's entries, in database order with no hits, to which the calls
// worked that the database lacks are added. The call database itself is
// never changed.
//
// A row whose hits exceed the upper limit of the list is never written, so
// the first such row (a free row) is given to the next new call instead of
// a row of its own. The call that had it is over the limit for good and is
// remembered as such, so it is never counted again from 1 in another row.
//
// The table holds at most kCapacity rows: the database's 25,000 and room
// for the calls worked in a contest of 10,000 logs (a generated contest of
// 4,000 logs holds 44,206 distinct worked calls).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "database/call_database.h"
#include "reference/country_table.h"

namespace zelk {

struct HitsRow {
  std::string call;
  int16_t country = -1;
  int8_t zone = -1;
  std::string exchange;
  int32_t hits = 0;  // QSOs or logs; wider than the database's 16-bit field
  uint32_t counted_in_log = 0;  // the log (numbered from 1) that counted it last
};

enum class HitsCounting { kOncePerLog, kEveryQSO };

struct HitsWorkTable {
  static constexpr size_t kCapacity = 200000;

  int32_t upper_limit = 0;
  std::vector<HitsRow> rows;
  std::unordered_map<std::string, std::vector<uint32_t>> rows_of_call;  // ascending
  std::set<uint32_t> free_rows;                // rows whose hits exceed the upper limit
  std::unordered_set<std::string> over_limit;  // calls whose row was given away
};

HitsWorkTable MakeHitsWorkTable(const CallDatabase& db, int32_t upper_limit);

// Counts one QSO of log number `log` (from 1) with the root call `call`: in
// the first row of that call; a new call takes the first free row or a new
// row with its country. False when a new row is needed and the table is full.
bool CountWorkedCall(HitsWorkTable& table, std::string_view call, uint32_t log,
                     HitsCounting counting, CountryTable& countries);

// The list line of a row: call, country, zone, exchange and hits, each
// after one blank ("K1ABC 0 8  1", "N1XX 0 -1  1").
std::string HitsLine(const HitsRow& row);

}  // namespace zelk
