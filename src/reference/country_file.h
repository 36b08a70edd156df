// Reading CTY.DAT into the country table.
//
// A country entry is a header line "name: CQ: ITU: continent: lat: long:
// UTC offset: primary prefix:" and the prefix lines after it, up to the
// first line whose last character is ";". Items are separated by ","; each
// may carry (CQ zone), [ITU zone], <lat/long> and {continent} parts, of
// which the ITU zone and the continent become overrides. A line holding
// "REMAINING MULTS" ends the entries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "reference/country_table.h"
#include "reference/notices.h"

namespace zelk {

// Fills the table from the lines of a country file (anything held before is
// dropped) and writes "There were N countries loaded in from " + `file_name`.
// The 510th entry shows "Too many entries found in country file!" and stops
// the program (ProgramExit).
void ReadCountryFile(Notices& notices, const std::vector<std::string>& lines,
                     const std::string& file_name, CountryTable& table);

// Finds CTY.DAT in the search places (see country_file_search.h) and reads
// it. False, with nothing shown and an empty table, when no file opens.
bool LoadCountryTable(Notices& notices,
                      const std::vector<std::filesystem::path>& places,
                      CountryTable& table);

}  // namespace zelk
