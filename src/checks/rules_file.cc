/*
 * Reads the rules file into a set of rules, starting from the defaults and changing them line by
 * line. Lines that cannot be used do not stop the reading; they are collected as messages in the
 * rules themselves. Loading also writes the resulting rules to the notices.
 */
#include "checks/rules_file.h"

#include <map>
#include <optional>

#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {
namespace {

// The text without blanks at either end, upper-cased.
std::string Word(std::string_view text) {
  std::string word = UpperCase(text);
  TrimLeft(word);
  TrimRight(word);
  return word;
}

// Lines ended by CR LF, LF or CR alone.
std::vector<std::string> RuleLines(std::string_view text) {
  // Blank lines are kept, so that a line's place here gives its number in the file. A line end at
  // the very end of the text adds no further line.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return lines;
}

std::optional<bool> YesOrNo(std::string_view value) {
  if (value == "YES") return true;
  if (value == "NO") return false;
  return std::nullopt;
}

// Sets the rule `name` from `value` (both upper-cased); false when the name
// is unknown or the value is not one of the rule's.
bool SetRule(Rules& rules, std::string_view name, std::string_view value) {
  // Both rules take YES or NO, and a wrong value returns before anything is set, leaving the rule
  // as it was.
  if (name == "PARTNER-BUST-CREDIT" || name == "RECHECK") {
    const std::optional<bool> yes = YesOrNo(value);
    if (!yes) return false;
    (name == "RECHECK" ? rules.recheck : rules.partner_bust_credit) = *yes;
    return true;
  }
  if (name == "SCORE-MODE") {
    if (value == "COUNTUNIQUES") rules.score_mode = ScoreMode::kCountUniques;
    else if (value == "DONOTCOUNTUNIQUES") rules.score_mode = ScoreMode::kDoNotCountUniques;
    else return false;
    return true;
  }
  return false;
}

}  // namespace

std::string RulesInForce(const Rules& rules) {
  return std::string("partner-bust-credit = ") + (rules.partner_bust_credit ? "yes" : "no") +
         ", recheck = " + (rules.recheck ? "yes" : "no") + ", score-mode = " +
         (rules.score_mode == ScoreMode::kCountUniques ? "CountUniques" : "DoNotCountUniques");
}

Rules ParseRules(std::string_view text) {
  Rules rules;
  const std::vector<std::string> lines = RuleLines(text);
  std::vector<bool> usable(lines.size(), true);
  std::map<std::string, size_t> line_of_rule;  // the line that last set each rule
  for (size_t n = 0; n < lines.size(); ++n) {
    // Everything from the first # is dropped; without one, find gives npos and substr keeps the
    // whole line.
    const std::string line = Word(std::string_view(lines[n]).substr(0, lines[n].find('#')));
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    const std::string name = Word(std::string_view(line).substr(0, equals));
    // The test for the equals sign must come first, since npos + 1 would wrap to 0 and take the
    // whole line as the value.
    if (equals == std::string::npos ||
        !SetRule(rules, name, Word(std::string_view(line).substr(equals + 1)))) {
      usable[n] = false;
      continue;
    }
    if (const auto earlier = line_of_rule.find(name); earlier != line_of_rule.end())
      usable[earlier->second] = false;
    line_of_rule[name] = n;
  }
  // Reporting waits until all lines are read, because a later line can still make an earlier one
  // unusable; this also keeps the messages in file order.
  for (size_t n = 0; n < lines.size(); ++n)
    if (!usable[n])
      rules.unusable_lines.push_back("RULES.DAT line " + std::to_string(n + 1) +
                                    " cannot be used: " + lines[n]);
  return rules;
}

Rules LoadRules(Notices& notices, const FileSystem& fs) {
  std::string text;
  // When the file cannot be read, the default rules apply and no notice is written.
  if (!fs.ReadFile(kRulesFile, text)) return {};
  Rules rules = ParseRules(text);
  notices.Line("Rules in force: " + RulesInForce(rules));
  return rules;
}

}  // namespace zelk
