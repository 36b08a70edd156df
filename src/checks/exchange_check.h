// The exchange check: each valid QSO's received zone or society against the
// call database; writes the report's "EXCHANGE CHECK RESULTS" section.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/bands.h"

namespace zelk {

struct Program;
class TextBuffer;

// Marks QSOBadExchange every valid QSO whose exchange the database
// contradicts, and every one that received a number naming no ITU zone (0,
// 91 to 99); stations on the unstable-call list are not judged otherwise.
// The section is written into `report` unless it is null.
void ExchangeCheck(Program& p, TextBuffer* report);

// True when the first database entry of the call's root call holds another
// exchange than the one received (no entry: false), or when the number
// received names no ITU zone (with or without an entry). When `report` is
// given the error line is written to it.
bool ExchangeIsWrong(const Program& p, std::string_view call, BandType band,
                     ModeType mode, int8_t received_zone,
                     std::string_view received_society, TextBuffer* report);

// What the database holds for a station: its first entry's country, zone and
// society; not found gives country -1, zone -1 and no society.
struct DatabaseExchange {
  bool found = false;
  int16_t country = -1;
  int8_t zone = -1;
  std::string society;
};
DatabaseExchange LookUpExchange(const Program& p, std::string_view call);

// The same for the call of the QSO at `position` of the QSOList, taken from
// the work made ahead for it when there is some.
DatabaseExchange LookUpExchangeOfQSO(const Program& p, int position, std::string_view call);

}  // namespace zelk
