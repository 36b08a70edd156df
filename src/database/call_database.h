// The call database (ZELK.DBA): known-good root calls with the exchange each
// sends (an ITU zone, or a society abbreviation with zone -1) and the
// country, in order of addition, at most 250000 (room for a contest of
// 10,000 logs).
//
// File: one entry a line, "CALL COUNTRY ZONE EXCHANGE" separated by single
// blanks; an empty exchange leaves the line ending in a blank. The call
// "REMOVE" marks an entry to be left out at the next save.
//
// An index from call to its entries (ascending) gives the first match of a
// scan from the first entry without the scan; marked entries are not in it.
// Every change goes through these functions so that it stays right.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "reference/country_table.h"
#include "reference/notices.h"
#include "reference/text_index.h"

namespace zelk {

struct DatabaseEntry {
  std::string call;      // root call, at most 12 characters, or "REMOVE"
  int8_t zone = -1;      // -1 for a society station
  std::string exchange;  // society abbreviation, at most 6; empty otherwise
  int16_t country = -1;
  uint16_t hits = 0;     // work counter of the station-list commands
  bool counted = false;  // work flag of the station-list commands
};

struct CallDatabase {
  static constexpr size_t kCapacity = 250000;
  std::vector<DatabaseEntry> entries;
  TextIndex by_call;  // call -> indexes of its entries, "REMOVE" left out
  // Counts the changes of calls, exchanges and countries, so that what is
  // worked out from the entries knows when to work it out again.
  uint64_t version = 0;
};

inline constexpr std::string_view kRemovedCall = "REMOVE";

// Reads ZELK.DBA when the database is empty (true at once otherwise),
// writing "Loading in ZELK.DBA file..." and then, at column 1 in cyan,
// "There were N entries found in ZELK.DBA.". A missing file shows "Unable to
// open ZELK.DBA!!" and gives false: the screen waits for a key after it,
// which is the caller's to do.
bool LoadDatabase(Notices& notices, const FileSystem& fs, CountryTable& countries,
                  CallDatabase& db);

// Writes every entry not marked removed; a file that cannot be created is
// left silently. A failed write throws IoFailure and leaves the old file
// whole.
void SaveDatabase(FileSystem& fs, const CallDatabase& db,
                  std::string_view file_name);

// The index of the first entry whose call equals the upper-cased root call
// of `call` (cut to 12); nullopt when none does.
std::optional<int> DatabaseLookup(const CallDatabase& db, std::string_view call);

// The indexes of the entries whose call is exactly `call`, ascending.
inline const std::vector<uint32_t>& DatabaseEntriesWithCall(
    const CallDatabase& db, std::string_view call) {
  return PositionsOf(db.by_call, call);
}

// Appends an entry for the root call of `call` (cut to 12; a call longer
// than 6 ending in "/MM" loses it first). Country -1 is looked up in the
// country table. A full database shows "Unable to add new entry to database
// - out of room" and stops the program. A call whose root call is empty
// (one or two characters without "/") is not added: an empty entry would
// match every QSO logged without a call, and no station has such a call.
// True when the entry was added.
bool AddDatabaseEntry(Notices& notices, CountryTable& countries, CallDatabase& db,
                      std::string_view call, int16_t country, int8_t zone,
                      std::string_view exchange, uint16_t hits);

inline int DatabaseCount(const CallDatabase& db) { return int(db.entries.size()); }

// Readers for entry i; an index not in the table gives "", -1 or nothing.
std::string GetDatabaseCall(const CallDatabase& db, int index);
int8_t GetDatabaseZone(const CallDatabase& db, int index);
std::string GetDatabaseExchange(const CallDatabase& db, int index);
int16_t GetDatabaseCountry(const CallDatabase& db, int index);
std::optional<DatabaseEntry> GetDatabaseEntry(const CallDatabase& db, int index);
void SetDatabaseEntry(CallDatabase& db, int index, const DatabaseEntry& entry);

// Sets the entry's call to "REMOVE": it no longer matches and is not saved,
// but still counts.
void MarkDatabaseEntryRemoved(CallDatabase& db, int index);

void ClearDatabase(CallDatabase& db);

}  // namespace zelk
