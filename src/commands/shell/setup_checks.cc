/*
 * Judges what start-up loaded and tells the operator what is wrong with it. ShowSetUpProblems
 * warns and lets the program go on, while the RefuseWithout functions test one cause at the moment
 * a command is chosen and go through Refuse when it stands. The two are not equally strict: a
 * table of 1 to 99 countries is warned of, yet a single country with a primary prefix is enough to
 * run.
 */
#include "commands/shell/setup_checks.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/dialogue.h"
#include "logs/date_table.h"
#include "platform/working_files.h"

namespace zelk {
namespace {

constexpr std::array<std::string_view, 5> kSubdirectories = {
    kCabrilloLogDirectory, kBinaryLogDirectory, kReverseLogDirectory, kReportDirectory,
    kReceiptDirectory};

// A country counts when its entry names a primary prefix: a file of random
// bytes gives a header or two without one, and no call can be placed in it.
bool GivesACountry(const CountryTable& table) {
  return std::any_of(table.countries.begin(), table.countries.end(),
                     [](const CountryRec& country) { return !country.primary_prefix.empty(); });
}

// The places in the order they are searched; the root is tried when none
// holds the file.
std::string SearchedPlaces(const Session& p) {
  // With the places DIR and DIR/logs this gives "DIR, DIR/logs, /"; with none it gives "/" alone.
  std::string text;
  for (const std::filesystem::path& place : p.reference.country_file_places) text += place.string() + ", ";
  return text + "/";
}

std::string MissingDirectoryLine(std::string_view name) {
  return "The subdirectory " + std::string(name) + " is missing";
}

// Gives true in every case, so that a caller can show the line and report the refusal in one
// return statement.
bool Refuse(Session& p, const std::string& line) {
  p.console.screen().NewLine();
  ShowWholeError(p.console, line);
  PressAnyKey(p.console);
  return true;
}

}  // namespace

void ShowSetUpProblems(Session& p) {
  Console& c = p.console;
  const CountryTable& table = p.reference.countries;
  // An empty file name means that no file was read. It is tested first, so a missing file is not
  // also reported as one with 0 countries.
  if (table.file_name.empty())
    ShowWholeError(c, "No CTY.DAT could be read; searched " + SearchedPlaces(p));
  else if (table.countries.size() < kFullCountryTable)
    ShowWholeError(c, "Only " + std::to_string(table.countries.size()) +
                          " countries were loaded in from " + table.file_name +
                          "; a full country file has over 300");
  for (const UndatedLine& line : p.dates.undated) ShowWholeError(c, UndatedLineNotice(line));
  // Comes in addition to the lines above: a DATEFILE whose entries all lack a number gets one line
  // for each entry and then this one.
  if (!GivesADayNumber(p.dates))
    ShowError(c, "DATEFILE gives no day number (a line reads 2005-07-09 = 0)");
  for (std::string_view name : kSubdirectories)
    if (!p.fs.DirectoryExists(name))
      ShowError(c, MissingDirectoryLine(name) + "; the program never creates it");
  for (const std::string& line : p.reference.rules.unusable_lines) ShowWholeError(c, line);
}

bool RefuseWithoutCountries(Session& p) {
  const CountryTable& table = p.reference.countries;
  if (GivesACountry(table)) return false;
  if (table.file_name.empty())
    return Refuse(p, "No CTY.DAT could be read: this command needs the country table");
  return Refuse(p, "No country in " + table.file_name + ": this command needs the country table");
}

bool RefuseWithoutDayNumbers(Session& p) {
  if (GivesADayNumber(p.dates)) return false;
  return Refuse(p, std::string(kNoDayNumberRefusal));
}

bool RefuseWithoutDirectory(Session& p, std::string_view name) {
  if (p.fs.DirectoryExists(name)) return false;
  return Refuse(p, MissingDirectoryLine(name) + ": this command needs it");
}

}  // namespace zelk
