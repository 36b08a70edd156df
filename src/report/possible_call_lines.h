// The report's "Possible calls : " lines under a unique, which the bust
// review reads back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// Cuts the first report line off `text` and returns it: at most 79
// characters, broken at the last blank or tab among them (from the second
// character on), which goes with neither part.
std::string SplitOffLine(std::string& text);

// The report lines for the possible calls, in the order given: the calls
// joined by blanks, each one only when the list's length plus its own is
// below 223 (one that does not fit is left out, later shorter ones may still
// fit), led by "Possible calls : " and cut with SplitOffLine. No lines for
// no calls.
std::vector<std::string> PossibleCallLines(
    const std::vector<std::string_view>& calls);

}  // namespace zelk
