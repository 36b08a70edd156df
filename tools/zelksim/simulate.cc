/*
 * Builds a contest from the options and writes it as a directory of files. The target is checked
 * before anything is written; then countries, calls, stations and contacts are made in turn, each
 * from the ones before. The logs come next in station order, sharing one call pool and one fault
 * list, and the fault record is written last because it needs the whole list.
 */
#include "simulate.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "cabrillo.h"
#include "call_pool.h"
#include "contacts.h"
#include "contest_files.h"
#include "logbook.h"
#include "own_country_file.h"
#include "stations.h"
#include "text/callsign.h"

namespace zelksim {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are. When the file cannot be opened, text is left
// untouched.
bool ReadFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  text = bytes.str();
  return true;
}

bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // The flush brings out errors that buffering would hide, and it also fails when the file could
  // not be opened.
  return static_cast<bool>(out.flush());
}

}  // namespace

Outcome Simulate(const Options& options, const ReferenceFiles& references) {
  std::error_code error;
  if (fs::exists(options.out, error) &&
      (!fs::is_directory(options.out, error) || !fs::is_empty(options.out, error))) {
    return {1, "zelksim: " + options.out.string() +
                   " exists and is not an empty directory; it is left as it is"};
  }
  std::string country_text;
  std::string country_source = references.country_file.string();
  if (!ReadFile(references.country_file, country_text)) {
    country_text = OwnCountryFile();
    country_source = "the simulator's own country file";
  }
  CountryFile countries = ParseCountryFile(country_text);
  // With 60 logs this is 60 + 600 = 660 calls; from 300 logs on, it is three times the number of
  // logs.
  const size_t stations_wanted = options.logs + std::max(2 * options.logs, 600);
  std::string call_list;
  CallPool pool;
  if (ReadFile(references.call_list, call_list)) {
    pool = CallsFromList(call_list, countries, options.seed);
  }
  // A list that is too short is replaced as a whole, not topped up. The surplus leaves calls for
  // uniques: 60 logs of 150 QSOs add 180 + 100.
  if (pool.calls.size() < stations_wanted) {
    pool = MadeUpCalls(countries, stations_wanted + options.logs * options.mean_qsos / 50 + 100,
                       options.seed);
  }

  std::vector<Station> stations = BuildStations(options.seed, options.logs, countries, pool);
  // The clock has to be set before BuildLog reads the offsets.
  if (options.far_clock) GiveFarClock(stations, kFarClockMinutes);
  std::vector<Contact> contacts = MakeContacts(options.seed, stations, options.logs,
                                               options.mean_qsos);
  std::vector<std::vector<uint32_t>> by_station = ContactsByStation(contacts, stations.size());
  int submitters = 0;
  // Counts the leading run of submitting stations, so these must stand first in the list for the
  // loop below to reach them.
  while (submitters < static_cast<int>(stations.size()) && stations[submitters].submits) {
    ++submitters;
  }
  std::vector<LogStyle> styles = ChooseStyles(options.seed, submitters);

  fs::create_directories(options.out, error);
  for (const std::string& name : ContestSubdirectories()) {
    fs::create_directory(options.out / name, error);
  }
  bool written = WriteFile(options.out / "CTY.DAT", country_text);
  for (const auto& [name, text] : ReferenceFileTexts()) {
    // WriteFile stands on the left of && so that it still runs after an earlier failure.
    written = WriteFile(options.out / name, text) && written;
  }
  std::vector<Fault> faults;
  size_t qsos = 0;
  for (int index = 0; index < submitters; ++index) {
    const Station& station = stations[index];
    // One clock line goes in for each log, even with an offset of 0; the final message subtracts
    // them from the fault count.
    faults.push_back({"clock", zelk::RootCall(station.call), station.call, station.clock_offset,
                      0, station.call, ""});
    std::vector<LogLine> lines = BuildLog(options.seed, stations, index, contacts,
                                          by_station[index], styles[index].extras, countries,
                                          pool, faults);
    qsos += lines.size();
    fs::path log = options.out / "logs" / (zelk::RootCall(stations[index].call) + ".log");
    written = WriteFile(log, CabrilloText(stations[index], lines, styles[index])) && written;
  }
  fs::path fault_file = options.faults.empty() ? options.out / "SIMFAULT.TXT" : options.faults;
  written = WriteFile(fault_file, FaultFileText(faults)) && written;
  if (!written) return {2, "zelksim: could not write all files into " + options.out.string()};
  return {0, "zelksim: " + std::to_string(submitters) + " logs with " + std::to_string(qsos) +
                 " QSO lines and " + std::to_string(faults.size() - submitters) +
                 " faults written to " + options.out.string() + " (countries from " +
                 country_source + ")"};
}

}  // namespace zelksim
