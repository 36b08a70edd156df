// Writing a log as one of the many logging programs and mailers of the
// entrants would: the same QSOs in the different shapes that the checker's
// conversion has to read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logbook.h"
#include "stations.h"

namespace zelksim {

enum class Frequency : uint8_t { Kilohertz, Megahertz, Band, PaddedKilohertz };

struct LogStyle {
  Frequency frequency = Frequency::Kilohertz;
  bool bare_line_feeds = false;  // LF alone, as from a Unix mailer
  bool mail_headers = false;     // pasted with its mail headers and signature
  bool version_2 = false;        // the older header with a CATEGORY: line
  bool broken_lines = false;     // a few QSO lines broken over two lines
  bool aligned = false;          // columns padded with blanks
  bool ssb_word = false;         // phone written SSB instead of PH
  bool slash_dates = false;      // dates as 2006/07/08 (listed in DATEFILE too)
  bool transmitter_column = false;  // a 12th word: the transmitter number
  bool zone_zeros = false;       // zones written with two digits: 08
  LogExtras extras;
};

// The kinds of variety, by name; the tests look for each in the output.
std::vector<std::string> VarietyNames();
// The names of the kinds that a style shows.
std::vector<std::string> VarietiesOf(const LogStyle& style);

// One style per log, every kind of variety in at least one log.
std::vector<LogStyle> ChooseStyles(uint64_t seed, int logs);

// The whole Cabrillo file of a station.
std::string CabrilloText(const Station& station, const std::vector<LogLine>& lines,
                         const LogStyle& style);

// The contest dates as DATEFILE lists them, and the day that it lacks.
inline constexpr const char* kFirstDay = "2006-07-08";
inline constexpr const char* kSecondDay = "2006-07-09";
inline constexpr const char* kDayOutside = "2006-07-10";

}  // namespace zelksim
