// The country file reader, then the lookups of a few calls against the table
// it built: fixed ones and the first words of the input itself.
#include <sstream>

#include "fuzz_support.h"
#include "platform/text_file.h"
#include "reference/country_file.h"
#include "reference/country_lookup.h"

using namespace zelk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  fuzz::QuietConsole quiet;
  CountryTable table;
  fuzz::Guarded([&] { ReadCountryFile(quiet.notices, SplitLines(bytes), "CTY.DAT", table); });
  std::vector<std::string> calls = {"K1ABC", "DL/K1ABC/P", "W7/N2AB", "KG4AA", "3D2AA/R",
                                    "VP2E", "A", "/", "//", "9A8?", "", "K1ABC/MM"};
  std::istringstream words{std::string(bytes.substr(0, 256))};
  for (std::string word; calls.size() < 24 && words >> word;) calls.push_back(word);
  for (const std::string& call : calls) {
    for (bool standardise : {false, true}) {
      const int16_t country = GetCountry(table, call, standardise);
      fuzz::Require(country >= -1 && country < int16_t(table.countries.size()));
      GetCountryID(table, country);
    }
    GetITUZone(table, call);
    GetContinent(table, call);
  }
  return 0;
}
