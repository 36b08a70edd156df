/*
 * Chooses how each simulated log is written and renders its contacts as Cabrillo text in that
 * style. One table of varieties drives both the choosing and the reading back: ChooseStyles sets
 * varieties on the styles, and VarietiesOf names those a style shows. CabrilloText then takes a
 * station, its lines and one style, and puts out optional mail lines, the header, the QSO lines
 * and the end line. Power, program and claimed score are worked out from the call and the lines,
 * so the text needs no random draws.
 */
#include "cabrillo.h"

#include <cstdio>
#include <set>
#include <utility>

#include "rng.h"
#include "text/callsign.h"

namespace zelksim {
namespace {

constexpr uint64_t kStyleStream = 4;

// Each kind of variety with how to read it from and write it into a style.
struct Variety {
  const char* name;
  bool (*shown)(const LogStyle&);
  void (*give)(LogStyle&);
  uint32_t per_mille;
  bool frequency = false;  // the frequency kinds exclude each other
};

// The member pointer is a template argument, so the lambdas capture nothing and convert to plain
// function pointers; a capturing lambda would not fit Variety.
template <bool LogStyle::*Flag>
constexpr Variety FlagVariety(const char* name, uint32_t per_mille) {
  return {name, [](const LogStyle& style) { return style.*Flag; },
          [](LogStyle& style) { style.*Flag = true; }, per_mille};
}

template <bool LogExtras::*Flag>
constexpr Variety ExtraVariety(const char* name, uint32_t per_mille) {
  return {name, [](const LogStyle& style) { return style.extras.*Flag; },
          [](LogStyle& style) { style.extras.*Flag = true; }, per_mille};
}

// The kinds share one enum field, so giving one overwrites another; the final true tells
// ChooseStyles to guard against that.
template <Frequency Kind>
constexpr Variety FrequencyVariety(const char* name, uint32_t per_mille) {
  return {name, [](const LogStyle& style) { return style.frequency == Kind; },
          [](LogStyle& style) { style.frequency = Kind; }, per_mille, true};
}

// Frequency kinds first, most common first: a later kind given to a log
// replaces an earlier one.
constexpr Variety kVarieties[] = {
    FrequencyVariety<Frequency::Kilohertz>("khz", 1000),
    FrequencyVariety<Frequency::Megahertz>("mhz", 100),
    FrequencyVariety<Frequency::Band>("band", 100),
    FrequencyVariety<Frequency::PaddedKilohertz>("padded-khz", 80),
    FlagVariety<&LogStyle::bare_line_feeds>("bare-lf", 150),
    FlagVariety<&LogStyle::mail_headers>("mail", 80),
    FlagVariety<&LogStyle::version_2>("version-2", 300),
    FlagVariety<&LogStyle::broken_lines>("broken-line", 60),
    FlagVariety<&LogStyle::aligned>("aligned", 500),
    FlagVariety<&LogStyle::ssb_word>("ssb", 350),
    FlagVariety<&LogStyle::slash_dates>("slash-date", 40),
    FlagVariety<&LogStyle::transmitter_column>("transmitter", 200),
    FlagVariety<&LogStyle::zone_zeros>("zone-zeros", 600),
    ExtraVariety<&LogExtras::date_outside>("date-outside", 40),
    ExtraVariety<&LogExtras::digital>("digital", 30),
};

std::string Zone(int zone, bool zeros) {
  char text[8];
  std::snprintf(text, sizeof text, zeros ? "%02d" : "%d", zone);
  return text;
}

// 14025 kHz becomes "14025", "14.025" or, for Band, the band in metres. The three-digit remainder
// keeps 7005 from turning into "7.5"; padded kilohertz make it "07005".
std::string FrequencyText(const LogLine& line, Frequency style) {
  char text[16];
  switch (style) {
    case Frequency::Megahertz:
      std::snprintf(text, sizeof text, "%u.%03u", line.khz / 1000, line.khz % 1000);
      return text;
    case Frequency::Band: return std::to_string(BandMeters(BandOf(line.band_mode)));
    case Frequency::PaddedKilohertz: std::snprintf(text, sizeof text, "%05u", line.khz); return text;
    default: return std::to_string(line.khz);
  }
}

// Minutes count from noon of the first day: minute 719 is 23:59 on that day and minute 720 is
// 00:00 on the second. A DateOutside line gets its own date whatever its minute.
std::string DateText(const LogLine& line, bool slashes) {
  std::string date = line.kind == LineKind::DateOutside ? kDayOutside
                     : line.minute + 720 >= 1440     ? kSecondDay
                                                     : kFirstDay;
  if (slashes) {
    for (char& c : date) c = c == '-' ? '/' : c;
  }
  return date;
}

// The words of a QSO line, "QSO:" first.
std::vector<std::string> QsoWords(const Station& station, const LogLine& line,
                                  const LogStyle& style) {
  bool phone = IsPhone(line.band_mode);
  // Digital is tested first, so such a line says "RY" on any band and mode, while its signal
  // report still follows band_mode.
  std::string mode = line.kind == LineKind::Digital ? "RY" : !phone ? "CW" : style.ssb_word ? "SSB" : "PH";
  // Minute 725 gives 1445 % 1440 = 5, written as "0005".
  int clock = (line.minute + 720) % 1440;
  char time[8];
  std::snprintf(time, sizeof time, "%02d%02d", clock / 60, clock % 60);
  std::string rst = phone ? "59" : "599";
  // A society takes the place of the zone in the exchange, on the sent side here and on the
  // received side below.
  std::string sent = station.society.empty() ? Zone(station.place.zone, style.zone_zeros)
                                             : station.society;
  std::string received = line.society.empty() ? Zone(line.zone, style.zone_zeros) : line.society;
  std::vector<std::string> words = {"QSO:", FrequencyText(line, style.frequency), mode,
                                    DateText(line, style.slash_dates), time, station.call,
                                    rst, sent, line.call, rst, received};
  if (style.transmitter_column) words.push_back("0");
  return words;
}

// Joins words [from, to) with single blanks. Widths go by a word's place in the whole line, so the
// second half of a broken line keeps its own column widths. The last word is not padded, which
// avoids trailing blanks, and a word longer than its width is kept whole and pushes the rest
// right.
std::string Join(const std::vector<std::string>& words, size_t from, size_t to, bool aligned) {
  static constexpr int kWidths[12] = {0, 6, 3, 10, 4, 13, 3, 6, 13, 3, 6, 1};
  std::string text;
  for (size_t word = from; word < to; ++word) {
    if (!text.empty()) text += ' ';
    std::string item = words[word];
    if (aligned && word + 1 < to && item.size() < static_cast<size_t>(kWidths[word])) {
      item.resize(kWidths[word], ' ');
    }
    text += item;
  }
  return text;
}

std::vector<std::string> HeaderLines(const Station& station, const std::vector<LogLine>& lines,
                                     const LogStyle& style) {
  static constexpr const char* kModes[] = {"CW", "SSB", "MIXED"};
  static constexpr const char* kPowers[] = {"HIGH", "LOW", "QRP"};
  static constexpr const char* kPrograms[] = {"LOGBOOK 4.2", "CONTEST LOGGER 10.1",
                                              "PAPER LOG TYPED IN"};
  // The unsigned hash wraps harmlessly and depends on the call alone, so a station keeps its power
  // and program. Different base-3 digits pick the two: hash 7 gives power 7 % 3 = 1 and program 7
  // / 3 % 3 = 2.
  unsigned hash = 0;
  for (char c : station.call) hash = hash * 31 + static_cast<unsigned char>(c);
  bool single = station.role == Role::Single || station.role == Role::Official;
  std::string operators = single ? "SINGLE-OP" : "MULTI-OP";
  std::string mode = kModes[static_cast<int>(station.modes)];
  std::string power = kPowers[hash % 3];
  // A zone or society counts once per band: zone 28 on two bands makes two entries, and repeats on
  // one band add none.
  std::set<std::pair<int, std::string>> mults;
  for (const LogLine& line : lines) {
    mults.insert({BandOf(line.band_mode), line.society.empty() ? std::to_string(line.zone) : line.society});
  }
  std::vector<std::string> header = {std::string("START-OF-LOG: ") + (style.version_2 ? "2.0" : "3.0"),
                                     "CONTEST: IARU-HF", "CALLSIGN: " + station.call};
  if (style.version_2) {
    header.push_back("CATEGORY: " + operators + " ALL " + power);
  } else {
    header.push_back("CATEGORY-OPERATOR: " + operators);
    header.push_back("CATEGORY-MODE: " + mode);
    header.push_back("CATEGORY-POWER: " + power);
  }
  // Three points for each line, repeated contacts included: 100 lines with 40 multipliers claim
  // 12000, and an empty log claims 0.
  header.push_back("CLAIMED-SCORE: " + std::to_string(lines.size() * 3 * mults.size()));
  header.push_back("OPERATORS: " + zelk::RootCall(station.call));
  header.push_back("NAME: Operator of " + zelk::RootCall(station.call));
  header.push_back("ADDRESS: 1 Antenna Road");
  header.push_back(std::string("CREATED-BY: ") + kPrograms[hash / 3 % 3]);
  header.push_back("SOAPBOX: Good conditions on 20 and 15, thanks for the contacts!");
  return header;
}

}  // namespace

std::vector<std::string> VarietyNames() {
  std::vector<std::string> names;
  for (const Variety& variety : kVarieties) names.push_back(variety.name);
  return names;
}

std::vector<std::string> VarietiesOf(const LogStyle& style) {
  std::vector<std::string> names;
  for (const Variety& variety : kVarieties) {
    if (variety.shown(style)) names.push_back(variety.name);
  }
  return names;
}

// Draws go log by log in table order from one stream, so adding or moving a table entry can change
// the styles a seed gives.
std::vector<LogStyle> ChooseStyles(uint64_t seed, int logs) {
  Rng rng = StreamOf(seed, kStyleStream);
  std::vector<LogStyle> styles(logs);
  for (LogStyle& style : styles) {
    for (const Variety& variety : kVarieties) {
      if (rng.Chance(variety.per_mille)) variety.give(style);
    }
  }
  // Every kind in some log; a frequency kind goes to a log whose own kind
  // other logs still show, so that giving it takes no kind away.
  for (const Variety& variety : kVarieties) {
    bool found = false;
    for (const LogStyle& style : styles) found = found || variety.shown(style);
    // The cap ends the search when no log qualifies, as with a single log, and the kind then stays
    // absent. With no logs the loop body is not entered.
    for (int attempt = 0; !found && attempt < 4 * logs; ++attempt) {
      LogStyle& style = styles[rng.Below(logs)];
      int same = 0;
      for (const LogStyle& other : styles) same += other.frequency == style.frequency;
      // The count includes the chosen log itself, so 1 means it is the last one showing its kind.
      // Flags need no such check, since setting one clears nothing.
      if (variety.frequency && same < 2) continue;
      variety.give(style);
      found = true;
    }
  }
  return styles;
}

std::string CabrilloText(const Station& station, const std::vector<LogLine>& lines,
                         const LogStyle& style) {
  const std::string end = style.bare_line_feeds ? "\n" : "\r\n";
  std::string text;
  auto put = [&](const std::string& line) { text += line + end; };
  std::string root = zelk::RootCall(station.call);
  if (style.mail_headers) {
    put("From: " + root + " <entrant@example.net>");
    put("To: iaru-logs@example.org");
    put("Subject: IARU HF Championship log of " + station.call);
    put("Date: Sun, 9 Jul 2006 18:42:17 +0200");
    put("Content-Type: text/plain; charset=us-ascii");
    // The empty line ends the mail headers, as in a real message, before the log starts.
    put("");
  }
  for (const std::string& line : HeaderLines(station, lines, style)) put(line);
  for (size_t number = 0; number < lines.size(); ++number) {
    std::vector<std::string> words = QsoWords(station, lines[number], style);
    // Breaks two lines, a third and two thirds of the way in: of 10 lines, those with index 3 and
    // 6. Logs of three lines or fewer stay whole.
    bool broken = style.broken_lines && number > 0 && lines.size() > 3 &&
                  (number == lines.size() / 3 || number == 2 * lines.size() / 3);
    if (broken) {
      // The cut falls after the sent signal report, so the sent exchange and the other station's
      // words go to an indented line without "QSO:".
      put(Join(words, 0, 7, style.aligned));
      put("     " + Join(words, 7, words.size(), style.aligned));
    } else {
      put(Join(words, 0, words.size(), style.aligned));
    }
  }
  put("END-OF-LOG:");
  if (style.mail_headers) {
    put("");
    put("73 and thanks for the contest, " + root);
  }
  return text;
}

}  // namespace zelksim
