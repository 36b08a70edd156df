// The checks and listing lines of the database maintenance commands.
#pragma once

#include <string>
#include <string_view>

#include "reference/country_table.h"

namespace zelk {

// True when at least two characters of the call are digits (characters up
// to "9"; a root call holds nothing else below it), wherever they stand.
bool HasTwoNumbers(std::string_view call);

// The call whose zone the country file is asked for: the stored call when
// its own country is the stored one, otherwise the stored country's
// identifier, "/" and the call.
std::string ZoneTestCall(CountryTable& countries, std::string_view call, int16_t country);

// A line of ZONECHK.TXT: the test call right-aligned in 12 characters and
// padded to 18 (a longer one is not cut), the stored zone in 2, eight
// blanks, the country file's zone in 2, five blanks and, for an unstable
// call, "Call is in unstable list.".
std::string ZoneCheckLine(std::string_view test_call, int stored_zone, int file_zone,
                          bool unstable);

}  // namespace zelk
