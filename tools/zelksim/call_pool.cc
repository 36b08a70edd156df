/*
 * Fills a call pool in one of two ways: from the lines of a text list, or by putting random digits
 * and letters behind prefixes of the country file. Both ways send each candidate through IsUsable
 * and then through a set of the calls already taken, so a pool holds no duplicates and no call
 * that Locate cannot place. Both draw from the random stream kPoolStream of the seed.
 */
#include "call_pool.h"

#include <cctype>
#include <set>

#include "rng.h"
#include "societies.h"
#include "text/callsign.h"

namespace zelksim {
namespace {

constexpr uint64_t kPoolStream = 5;

// A home call without "/" that ends in a letter, is placed by the country
// file, and is none of the calls that the simulator gives out itself.
bool IsUsable(const std::string& call, const CountryFile& countries) {
  if (call.size() < 3 || call.size() > 7 || !std::isalpha(static_cast<unsigned char>(call.back()))) {
    return false;
  }
  bool digit = false;
  for (char c : call) {
    if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c))) {
      return false;
    }
    digit = digit || std::isdigit(static_cast<unsigned char>(c));
  }
  // A call that RootCall would change is dropped, so the pool holds calls in their root form.
  if (!digit || IsTeamCall(call) || zelk::RootCall(call) != call) return false;
  for (const HeadquartersStation& station : HeadquartersStations()) {
    if (station.call == call) return false;
  }
  return Locate(countries, call).has_value();
}

void Shuffle(std::vector<std::string>& calls, Rng& rng) {
  // Walks back from the end and swaps each place with one at or before it: with i = 3 the last of
  // the first three calls changes places with one of these three. Lists of no or one call are left
  // as they are.
  for (size_t i = calls.size(); i > 1; --i) std::swap(calls[i - 1], calls[rng.Below(i)]);
}

}  // namespace

CallPool CallsFromList(std::string_view list, const CountryFile& countries, uint64_t seed) {
  CallPool pool;
  std::set<std::string> seen;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('\n', start);
    if (end == std::string_view::npos) end = list.size();
    std::string call(list.substr(start, end - start));
    start = end + 1;
    while (!call.empty() && std::isspace(static_cast<unsigned char>(call.back()))) call.pop_back();
    if (call.empty() || call[0] == '#' || !IsUsable(call, countries)) continue;
    if (seen.insert(call).second) pool.calls.push_back(call);
  }
  Rng rng = StreamOf(seed, kPoolStream);
  Shuffle(pool.calls, rng);
  return pool;
}

CallPool MadeUpCalls(const CountryFile& countries, size_t count, uint64_t seed) {
  Rng rng = StreamOf(seed, kPoolStream);
  std::vector<std::string> prefixes;
  for (const std::string& prefix : countries.plain_prefixes) {
    // Three characters at most, since a digit and three letters may follow and IsUsable takes no
    // more than 7. The sample ending drops prefixes whose calls would fail anyway.
    if (prefix.size() <= 3 && IsUsable(prefix + "9ZZ", countries)) prefixes.push_back(prefix);
  }
  CallPool pool;
  std::set<std::string> seen;
  // The limit on attempts ends the loop when the prefixes yield too few distinct calls, so the
  // pool can be smaller than count.
  for (size_t attempt = 0; pool.calls.size() < count && attempt < 20 * count && !prefixes.empty();
       ++attempt) {
    std::string call = prefixes[rng.Below(prefixes.size())];
    // A prefix such as DL9 brings its own digit; DL gets a random one.
    if (!std::isdigit(static_cast<unsigned char>(call.back()))) call += '0' + rng.Below(10);
    for (int letters = rng.Between(1, 3); letters > 0; --letters) call += 'A' + rng.Below(26);
    if (IsUsable(call, countries) && seen.insert(call).second) pool.calls.push_back(call);
  }
  return pool;
}

}  // namespace zelksim
