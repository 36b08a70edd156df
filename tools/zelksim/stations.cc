/*
 * Builds the stations of a contest from one random stream, so the order and number of draws affect
 * the stations that follow. BuildStations gives the first places to those that submit a log, in
 * the order headquarters, teams, multis, officials and single operators, then adds those that send
 * none. A station gets its call, role, weight and drive first, then its place, clock offset and
 * schedule. GiveFarClock works on the finished list and draws nothing.
 */
#include "stations.h"

#include <algorithm>

#include "rng.h"
#include "schedule.h"
#include "societies.h"
#include "text/callsign.h"

namespace zelksim {
namespace {

constexpr uint64_t kStationStream = 1;

// The form a portable station signs: K1ABC/P, K1ABC/M, K1ABC/2, DL/K1ABC.
// Its root call is always the home call, which names its log: a prefix of
// the country file that holds "/" itself (FT/g) would make FT/g/BG9DSG,
// whose root call is "g"; the station then signs /P.
std::string PortableForm(const std::string& call, const CountryFile& countries, Rng& rng) {
  switch (rng.Below(4)) {
    case 0: return call + "/P";
    case 1: return call + "/M";
    case 2: return call + "/" + static_cast<char>('0' + rng.Below(10));
    default: {
      const std::string& prefix =
          countries.plain_prefixes[rng.Below(countries.plain_prefixes.size())];
      const std::string form = prefix + "/" + call;
      return zelk::RootCall(form) == call ? form : call + "/P";
    }
  }
}

// Of 100 clocks about 85 are right, 10 are one minute off and 5 two or three, with either sign
// equally likely.
int ClockOffset(Rng& rng) {
  uint32_t roll = rng.Below(100);
  if (roll < 85) return 0;
  int size = roll < 95 ? 1 : rng.Between(2, 3);
  return rng.Chance(500) ? size : -size;
}

Modes ModePreference(Rng& rng) {
  uint32_t roll = rng.Below(100);
  return roll < 45 ? Modes::CW : roll < 75 ? Modes::Phone : Modes::Mixed;
}

void SetUpSingle(Station& station, Rng& rng, const CountryFile& countries) {
  if (rng.Chance(30)) station.call = PortableForm(station.call, countries, rng);
  station.modes = ModePreference(rng);
  station.weight = 10 + rng.Below(30);
  // Cubing leaves many operators slow and a few busy: x = 0.5 gives a drive of 0.46, x = 0.9 gives
  // 2.21, and the top stays just below 3.
  double x = rng.Below(1000) / 1000.0;
  station.drive = 0.1 + 2.9 * x * x * x;
}

}  // namespace

void GiveFarClock(std::vector<Station>& stations, int minutes) {
  Station* busiest = nullptr;
  for (Station& station : stations) {
    // The strict comparison keeps the first of equally driven stations; with no submitting single
    // operator nothing changes.
    if (station.submits && station.role == Role::Single &&
        (!busiest || station.drive > busiest->drive))
      busiest = &station;
  }
  if (busiest) busiest->clock_offset = minutes;
}

bool IsTeamCall(const std::string& call) {
  return call.size() == 4 && call[0] == 'P' && (call[1] == 'T' || call[1] == 'W') &&
         call[2] == '5';
}

std::vector<Station> BuildStations(uint64_t seed, int logs, const CountryFile& countries,
                                   CallPool& pool) {
  Rng rng = StreamOf(seed, kStationStream);
  auto hq = HeadquartersStations();
  // For 60 logs: up to 5 headquarters, 4 teams, 3 multis, 1 official, the rest single operators,
  // and up to 600 more stations without a log.
  const int headquarters = std::min<int>(hq.size(), std::max(1, logs / 12));
  const int teams = std::clamp(logs / 15, 2, 24);
  const int officials = std::max(1, logs / 200);
  const int multis = std::max(1, logs / 20);
  const int total = logs + std::max(2 * logs, 600);

  std::vector<Station> stations;
  stations.reserve(total);
  int hq_next = 0;
  int team_number = 0;
  // Each pass uses up a headquarters entry, a team number or a pool call, so the loop ends even
  // when calls are skipped below.
  while (static_cast<int>(stations.size()) < total) {
    const int index = stations.size();
    Station station;
    station.submits = index < logs;
    station.modes = Modes::Mixed;
    if (station.submits && hq_next < headquarters) {
      station.call = hq[hq_next].call;
      station.society = hq[hq_next++].society;
      station.role = Role::Headquarters;
      station.weight = 200 + rng.Below(100);
      station.drive = 5;
    } else if (station.submits && team_number < teams) {
      // Numbers 0, 1, 2 give PT5A, PW5A, PT5B; the limit of 24 teams ends at PW5L.
      station.call = std::string(team_number % 2 ? "PW5" : "PT5") +
                     static_cast<char>('A' + team_number / 2);
      ++team_number;
      station.role = Role::Team;
      station.weight = 180;
      station.drive = 6;
    } else if (pool.next == pool.calls.size()) {
      break;  // a pool smaller than the contest: fewer stations
    } else {
      station.call = pool.calls[pool.next++];
      if (!station.submits) {
        SetUpSingle(station, rng, countries);
        // Replaces what SetUpSingle drew: these stations start no QSOs, and about one in ten is
        // easy to find.
        station.drive = 0;
        station.weight = rng.Chance(100) ? 60 + rng.Below(60) : 3 + rng.Below(8);
      } else if (index < headquarters + teams + multis) {
        station.role = Role::Multi;
        station.weight = 150 + rng.Below(100);
        station.drive = 6 + rng.Below(4);
      } else if (index < headquarters + teams + multis + officials) {
        station.role = Role::Official;
        station.society = OfficialExchanges()[rng.Below(OfficialExchanges().size())];
        station.weight = 20;
        station.drive = 1;
      } else {
        SetUpSingle(station, rng, countries);
      }
    }
    std::optional<Place> place = Locate(countries, station.call);
    // The index comes from the list's size, so the next call takes over this position.
    if (!place) continue;  // a call the country file does not know
    station.place = *place;
    if (station.submits) station.clock_offset = ClockOffset(rng);
    MakeSchedule(station, rng);
    stations.push_back(std::move(station));
  }
  return stations;
}

}  // namespace zelksim
