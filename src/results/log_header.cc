/*
 * Reads a log line by line up to the first QSO, upper-casing and trimming as it goes. Lines with a
 * key of their own fill their LogHeader field at once, while the text of a CATEGORY line is held
 * back. After the loop its words are looked up one by one and fill only the fields still empty, so
 * the order of the lines in the header does not matter.
 */
#include "results/log_header.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace zelk {
namespace {

std::string Upper(std::string_view text) {
  std::string upper;
  // The cast is needed because std::toupper is undefined for negative values other than EOF, which
  // a plain char above 0x7F can be.
  for (char c : text) upper += char(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::string Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return "";
  const size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

// Separators are skipped wherever they stand, so "1,234,567" and "1.234.567" both give 1234567.
// Any other character, a minus sign included, makes the whole value nothing. The limit of 15
// digits keeps std::stoll within range; a sixteenth digit gives nothing instead of an exception.
std::optional<long long> ClaimedScoreOf(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c == ',' || c == '.' || c == ' ' || c == '\t') continue;
    if (!std::isdigit(static_cast<unsigned char>(c)) || digits.size() >= 15) return std::nullopt;
    digits += c;
  }
  if (digits.empty()) return std::nullopt;
  return std::stoll(digits);
}

// Where a word of the single CATEGORY: line goes. The older form's operator
// words also carry the assistance or the transmitters.
void TakeCategoryWord(const std::string& word, LogHeader& h) {
  // The fields are named by pointers to members, so one table can serve them all. A null `second`
  // marks a word that sets only one field.
  struct Meaning {
    std::string LogHeader::*field;
    const char* value;
    std::string LogHeader::*second = nullptr;
    const char* second_value = nullptr;
  };
  static const std::map<std::string, Meaning, std::less<>> kWords = {
      {"SINGLE-OP", {&LogHeader::operators, "SINGLE-OP"}},
      {"SINGLE-OP-ASSISTED",
       {&LogHeader::operators, "SINGLE-OP", &LogHeader::assisted, "ASSISTED"}},
      {"MULTI-OP", {&LogHeader::operators, "MULTI-OP"}},
      {"MULTI-ONE", {&LogHeader::operators, "MULTI-OP", &LogHeader::transmitter, "ONE"}},
      {"MULTI-TWO", {&LogHeader::operators, "MULTI-OP", &LogHeader::transmitter, "TWO"}},
      {"MULTI-MULTI", {&LogHeader::operators, "MULTI-OP", &LogHeader::transmitter, "UNLIMITED"}},
      {"CHECKLOG", {&LogHeader::operators, "CHECKLOG"}},
      {"ALL", {&LogHeader::band, "ALL"}},
      {"160M", {&LogHeader::band, "160M"}},
      {"80M", {&LogHeader::band, "80M"}},
      {"40M", {&LogHeader::band, "40M"}},
      {"20M", {&LogHeader::band, "20M"}},
      {"15M", {&LogHeader::band, "15M"}},
      {"10M", {&LogHeader::band, "10M"}},
      {"HIGH", {&LogHeader::power, "HIGH"}},
      {"LOW", {&LogHeader::power, "LOW"}},
      {"QRP", {&LogHeader::power, "QRP"}},
      {"CW", {&LogHeader::mode, "CW"}},
      {"SSB", {&LogHeader::mode, "SSB"}},
      {"PH", {&LogHeader::mode, "SSB"}},
      {"PHONE", {&LogHeader::mode, "SSB"}},
      {"MIXED", {&LogHeader::mode, "MIXED"}},
      {"ASSISTED", {&LogHeader::assisted, "ASSISTED"}},
      {"NON-ASSISTED", {&LogHeader::assisted, "NON-ASSISTED"}},
  };
  const auto found = kWords.find(word);
  if (found == kWords.end()) {
    // Only the first unknown word is kept; later ones do not replace it.
    if (h.unknown.empty()) h.unknown = word;
    return;
  }
  const Meaning& m = found->second;
  // Filling only empty fields is what lets a line of its own win. With CATEGORY-ASSISTED:
  // NON-ASSISTED already read, SINGLE-OP-ASSISTED still sets the operators but leaves NON-ASSISTED
  // alone. Among the words themselves the first for a field wins.
  if ((h.*m.field).empty()) h.*m.field = m.value;
  if (m.second && (h.*m.second).empty()) h.*m.second = m.second_value;
}

// A value of a line of its own, the phone names as the single line's.
std::string FieldValue(const std::string& value) {
  return value == "PH" || value == "PHONE" ? "SSB" : value;
}

}  // namespace

LogHeader ReadLogHeader(std::string_view log) {
  LogHeader h;
  std::string single_line;
  bool has_single_line = false;
  size_t at = 0;
  while (at < log.size()) {
    size_t end = log.find_first_of("\r\n", at);
    // A last line without an ending runs to the end of the text; `at` then passes the size and the
    // loop stops.
    if (end == std::string_view::npos) end = log.size();
    const std::string line = Upper(log.substr(at, end - at));
    at = end + 1;
    // Takes CR LF as one ending, while a lone CR or LF ends a line by itself.
    if (end < log.size() && log[end] == '\r' && at < log.size() && log[at] == '\n') ++at;
    const std::string trimmed = Trimmed(line);
    // Nothing after the first QSO line is read, so a header line further down has no effect.
    if (trimmed.starts_with("QSO:")) break;
    const size_t colon = trimmed.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = Trimmed(trimmed.substr(0, colon));
    const std::string value = Trimmed(trimmed.substr(colon + 1));
    if (key == "CATEGORY") {
      // A repeated CATEGORY line replaces the earlier one. Its words must wait for the end of the
      // loop, because a CATEGORY-... line may still follow.
      single_line = value;
      has_single_line = true;
    } else if (key == "CATEGORY-OPERATOR") {
      h.operators = FieldValue(value);
    } else if (key == "CATEGORY-BAND") {
      h.band = FieldValue(value);
    } else if (key == "CATEGORY-MODE") {
      h.mode = FieldValue(value);
    } else if (key == "CATEGORY-POWER") {
      h.power = FieldValue(value);
    } else if (key == "CATEGORY-ASSISTED") {
      h.assisted = FieldValue(value);
    } else if (key == "CATEGORY-TRANSMITTER") {
      h.transmitter = FieldValue(value);
    } else if (key == "CLAIMED-SCORE") {
      h.claimed_score = ClaimedScoreOf(value);
    }
  }
  if (has_single_line) {
    size_t from = 0;
    while ((from = single_line.find_first_not_of(" \t", from)) != std::string::npos) {
      // The last word has no blank after it, so the search gives npos, which std::min turns into
      // the length of the text.
      const size_t to = std::min(single_line.find_first_of(" \t", from), single_line.size());
      TakeCategoryWord(single_line.substr(from, to - from), h);
      from = to;
    }
  }
  return h;
}

}  // namespace zelk
