/*
 * Keeps a table of calls in a vector, with an index from call to positions, and moves it to and
 * from a text file. Loading passes each line through AddDatabaseEntry, so file lines and callers'
 * calls are cut and refused by the same rules. Entries are appended and never erased singly, so a
 * position stays good until ClearDatabase. The index reads its key from the stored entry, which
 * fixes the order of every change: unindex, write, index.
 */
#include "database/call_database.h"

#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "reference/country_lookup.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kExchangeLength = 6;

bool InTable(const CallDatabase& db, int index) {
  return index >= 0 && size_t(index) < db.entries.size();
}

// The entry must already be stored, as its call is the key. A removed call moves the version on
// too, though it gets no index entry.
void Index(CallDatabase& db, uint32_t index) {
  ++db.version;
  const std::string& call = db.entries[index].call;
  if (call != kRemovedCall) AddToIndex(db.by_call, call, index);
}

// Must run while the entry still holds its old call, or the wrong key would be taken from the
// index.
void Unindex(CallDatabase& db, uint32_t index) {
  ++db.version;
  RemoveFromIndex(db.by_call, db.entries[index].call, index);
}

void ReadLine(Notices& notices, CountryTable& countries, CallDatabase& db,
              std::string line) {
  // Each RemoveFirstWord shortens the line, so these statements must stay in the order of the
  // file's fields.
  const std::string call = UpperCase(RemoveFirstWord(line));
  // A word that is no number gives 0, not -1, so it does not start a country lookup.
  const int32_t country = ParseWholeNumber(UpperCase(RemoveFirstWord(line))).value_or(0);
  const int32_t zone = ParseWholeNumber(UpperCase(RemoveFirstWord(line))).value_or(0);
  const std::string exchange = RemoveFirstWord(line);
  AddDatabaseEntry(notices, countries, db, call, int16_t(country), int8_t(zone),
                   exchange, 0);
}

}  // namespace

bool LoadDatabase(Notices& notices, const FileSystem& fs, CountryTable& countries,
                  CallDatabase& db) {
  if (!db.entries.empty()) return true;
  std::vector<std::string> lines;
  if (!OpenTextRead(fs, kCallDatabaseFile, lines)) {
    notices.Error("Unable to open ZELK.DBA!!");
    return false;
  }
  notices.Progress("Loading in ZELK.DBA file...");
  for (const std::string& full : lines) {
    // The cut comes before the trim, so leading blanks use up part of the allowed length.
    std::string line(Cut(full, kMediumText));
    TrimLeft(line);
    if (!line.empty()) ReadLine(notices, countries, db, std::move(line));
  }
  notices.Result("There were " + std::to_string(db.entries.size()) +
                 " entries found in ZELK.DBA.");
  return true;
}

void SaveDatabase(FileSystem& fs, const CallDatabase& db,
                  std::string_view file_name) {
  auto file = OpenTextWrite(fs, file_name);
  if (!file) return;
  std::string line;  // one buffer for every line: G saves the whole database each batch
  for (const DatabaseEntry& e : db.entries) {
    // Later entries move up when the file is loaded again, so positions do not outlast a save and
    // reload.
    if (e.call == kRemovedCall) continue;
    line.assign(e.call).append(" ").append(std::to_string(e.country)).append(" ");
    line.append(std::to_string(e.zone)).append(" ").append(e.exchange);
    file->Line(line);
  }
  file->Close();
}

std::optional<int> DatabaseLookup(const CallDatabase& db, std::string_view call) {
  const std::vector<uint32_t>& found =
      DatabaseEntriesWithCall(db, UpperCase(RootCall(CutCall(call))));
  if (found.empty()) return std::nullopt;
  return int(found.front());
}

bool AddDatabaseEntry(Notices& notices, CountryTable& countries, CallDatabase& db,
                      std::string_view call, int16_t country, int8_t zone,
                      std::string_view exchange, uint16_t hits) {
  std::string text(CutCall(call));
  if (text.size() > 6 && text.ends_with("/MM")) text.resize(text.size() - 3);
  std::string root = RootCall(text);
  if (root.empty()) return false;
  // The lookup takes the call with its prefix, not the root, because a prefix as in DL/K1ABC can
  // change the country.
  if (country == -1) country = GetCountry(countries, text, true);
  if (db.entries.size() >= CallDatabase::kCapacity) {
    notices.Error("Unable to add new entry to database - out of room");
    throw ProgramExit{kExitStopped};
  }
  db.entries.push_back({std::move(root), zone,
                        std::string(Cut(exchange, kExchangeLength)), country,
                        hits, false});
  Index(db, uint32_t(db.entries.size() - 1));
  return true;
}

std::string GetDatabaseCall(const CallDatabase& db, int index) {
  return InTable(db, index) ? db.entries[size_t(index)].call : std::string();
}

int8_t GetDatabaseZone(const CallDatabase& db, int index) {
  return InTable(db, index) ? db.entries[size_t(index)].zone : int8_t(-1);
}

std::string GetDatabaseExchange(const CallDatabase& db, int index) {
  return InTable(db, index) ? db.entries[size_t(index)].exchange : std::string();
}

int16_t GetDatabaseCountry(const CallDatabase& db, int index) {
  return InTable(db, index) ? db.entries[size_t(index)].country : int16_t(-1);
}

std::optional<DatabaseEntry> GetDatabaseEntry(const CallDatabase& db, int index) {
  if (!InTable(db, index)) return std::nullopt;
  return db.entries[size_t(index)];
}

// Takes no root call and looks up no country, unlike AddDatabaseEntry: the caller supplies both.
void SetDatabaseEntry(CallDatabase& db, int index, const DatabaseEntry& entry) {
  if (!InTable(db, index)) return;
  Unindex(db, uint32_t(index));
  db.entries[size_t(index)] = entry;
  db.entries[size_t(index)].call = CutCall(entry.call);
  db.entries[size_t(index)].exchange = Cut(entry.exchange, kExchangeLength);
  Index(db, uint32_t(index));
}

void MarkDatabaseEntryRemoved(CallDatabase& db, int index) {
  if (!InTable(db, index)) return;
  Unindex(db, uint32_t(index));
  db.entries[size_t(index)].call = kRemovedCall;
}

void ClearDatabase(CallDatabase& db) {
  // Carried over because a fresh database starts at 0, which could equal a version somebody
  // remembered earlier.
  const uint64_t version = db.version;
  db = CallDatabase{};
  db.version = version + 1;
}

}  // namespace zelk
