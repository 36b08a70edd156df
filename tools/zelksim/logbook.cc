/*
 * Turns the contacts of one station into the lines of its log and puts the operator's mistakes in.
 * ContactsByStation first sorts contact numbers by station; BuildLog then passes the ones this
 * station kept to a Builder, which appends lines and faults side by side. Uniques, the digital QSO
 * and the sort follow, and the outside date comes last. The fault list and the call pool are
 * shared by the logs, so the order in which logs are built affects the result.
 */
#include "logbook.h"

#include <algorithm>

#include "text/callsign.h"

namespace zelksim {
namespace {

// Part number for StreamOf; together with the station index it gives each log its own random
// stream.
constexpr uint64_t kLogStream = 3;
// Chances per thousand QSO lines.
constexpr uint32_t kBustPerMille = 20;
constexpr uint32_t kExchangePerMille = 12;
constexpr uint32_t kDupePerMille = 10;
constexpr uint32_t kUniquePerMille = 5;
constexpr uint32_t kAddPortablePerMille = 3;
constexpr uint32_t kDropPortablePerMille = 150;

struct Builder {
  const Station& own;
  std::vector<Fault>& faults;
  Rng rng;
  std::vector<LogLine> lines;

  // The fault copies the line as it stands, so the slip, and the kind for an outside date, must be
  // set before this call.
  void Record(const char* kind, const LogLine& line, const std::string& true_call,
              std::string note = "") {
    faults.push_back({kind, zelk::RootCall(own.call), line.call,
                      line.kind == LineKind::DateOutside ? -2 : line.minute,
                      BandMeters(BandOf(line.band_mode)), true_call, std::move(note)});
  }

  int Logged(int true_minute) const {
    // The log covers 24 hours from minute 0. With a clock 20 minutes fast, minute 1430 is logged
    // as 1439 and not 1450.
    return std::clamp(true_minute + own.clock_offset, 0, 1439);
  }

  void Add(const Contact& contact, const Station& other, bool lost_by_other) {
    LogLine line{Logged(contact.minute), contact.band_mode, contact.khz, other.call,
                 other.place.zone, other.society};
    // The line itself is right; the fault is that the other log lacks it. Returning here keeps a
    // second mistake from being mixed in.
    if (lost_by_other) {
      lines.push_back(line);
      Record("nil", line, other.call);
      return;
    }
    // At most one of these slips hits a contact, so a later chance applies only to contacts that
    // the earlier ones passed over.
    if (other.call.find('/') != std::string::npos && rng.Chance(kDropPortablePerMille)) {
      line.call = zelk::RootCall(other.call);
      Record("portable", line, other.call);
    } else if (other.call.find('/') == std::string::npos && rng.Chance(kAddPortablePerMille)) {
      line.call = other.call + "/P";
      Record("portable", line, other.call);
    } else if (rng.Chance(kBustPerMille)) {
      line.call = BustCall(other.call, rng);
      Record("bust", line, other.call);
    } else if (rng.Chance(kExchangePerMille)) {
      BustExchange(line.zone, line.society, other.place.zone, rng);
      Record("exchange", line, other.call, Exchange(other) + "->" + Exchange(line));
    }
    lines.push_back(line);
    // Only a correctly logged call is repeated, though its exchange may be wrong, and the copy
    // then carries the same error.
    if (line.call == other.call && rng.Chance(kDupePerMille)) {
      LogLine again = line;
      again.minute = std::min(1439, line.minute + rng.Between(3, 180));
      lines.push_back(again);
      Record("dupe", again, other.call);
    }
  }

  static std::string Exchange(const Station& station) {
    return station.society.empty() ? std::to_string(station.place.zone) : station.society;
  }
  static std::string Exchange(const LogLine& line) {
    return line.society.empty() ? std::to_string(line.zone) : line.society;
  }

  // A station that called once and was heard by nobody else.
  void AddUnique(const CountryFile& countries, CallPool& pool) {
    if (lines.empty() || pool.next == pool.calls.size()) return;
    // Moving pool.next on keeps this pool entry from being used again in a later log.
    const std::string& call = pool.calls[pool.next++];
    LogLine line = lines[rng.Below(lines.size())];
    line.minute = std::min(1439, line.minute + rng.Between(0, 4));
    line.call = call;
    line.zone = Locate(countries, call)->zone;
    line.society.clear();
    lines.push_back(line);
    Record("unique", line, call);
  }
};

}  // namespace

int BandMeters(int band) {
  static constexpr int kMeters[6] = {160, 80, 40, 20, 15, 10};
  return kMeters[band];
}

std::vector<std::vector<uint32_t>> ContactsByStation(const std::vector<Contact>& contacts,
                                                     size_t station_count) {
  std::vector<std::vector<uint32_t>> by_station(station_count);
  // Numbers are added in rising order, so each station's list keeps the order of the contacts.
  for (uint32_t number = 0; number < contacts.size(); ++number) {
    by_station[contacts[number].caller].push_back(number);
    by_station[contacts[number].answerer].push_back(number);
  }
  return by_station;
}

std::vector<LogLine> BuildLog(uint64_t seed, const std::vector<Station>& stations,
                              uint32_t index, const std::vector<Contact>& contacts,
                              const std::vector<uint32_t>& own_contacts, LogExtras extras,
                              const CountryFile& countries, CallPool& pool,
                              std::vector<Fault>& faults) {
  Builder log{stations[index], faults, StreamOf(seed, kLogStream, index), {}};
  for (uint32_t number : own_contacts) {
    const Contact& contact = contacts[number];
    bool calling = contact.caller == index;
    // lost_by is 1 when the caller lost the contact and 2 when the answerer did. The station's own
    // loss leaves no line; the other side's loss makes a nil.
    if (contact.lost_by == (calling ? 1 : 2)) continue;
    const Station& other = stations[calling ? contact.answerer : contact.caller];
    log.Add(contact, other, contact.lost_by == (calling ? 2 : 1));
  }
  // Counted before uniques are added, so that they do not earn further uniques.
  size_t plain = log.lines.size();
  for (size_t line = 0; line < plain; ++line) {
    if (log.rng.Chance(kUniquePerMille)) log.AddUnique(countries, pool);
  }
  if (extras.digital && !log.lines.empty()) {
    LogLine line = log.lines[log.rng.Below(log.lines.size())];
    line.kind = LineKind::Digital;
    line.khz = 14080 + log.rng.Below(20);
    line.band_mode = 3 * 2;
    log.lines.push_back(line);
    log.Record("mode", line, line.call);
  }
  // A stable sort keeps lines of the same minute in the order they were added, which makes the
  // result the same with any standard library.
  std::stable_sort(log.lines.begin(), log.lines.end(),
                   [](const LogLine& a, const LogLine& b) { return a.minute < b.minute; });
  if (extras.date_outside && log.lines.size() > 2) {
    // The index runs from 1 to the last, so the first line keeps its date.
    LogLine& line = log.lines[1 + log.rng.Below(log.lines.size() - 1)];
    line.kind = LineKind::DateOutside;
    log.Record("date", line, line.call);
  }
  return log.lines;
}

}  // namespace zelksim
