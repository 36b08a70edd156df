/*
 * Joins the calls into one text first, then wraps it by calling SplitOffLine until nothing is
 * left.
 */
#include "report/possible_call_lines.h"

#include "report/report_texts.h"
#include "text/strings.h"

namespace zelk {

std::string SplitOffLine(std::string& text) {
  constexpr size_t kWidth = 79;
  std::string line;
  if (text.size() <= kWidth) {
    line.swap(text);
    return line;
  }
  // Stopping at 1 keeps the returned line from being empty, so the caller's loop always moves
  // forward.
  for (size_t i = kWidth - 1; i >= 1; --i) {
    if (IsBlank(text[i])) {
      line = text.substr(0, i);
      text.erase(0, i + 1);
      return line;
    }
  }
  line = text.substr(0, kWidth);
  text.erase(0, kWidth);
  return line;
}

std::vector<std::string> PossibleCallLines(
    const std::vector<std::string_view>& calls) {
  constexpr size_t kListRoom = 223;
  std::string list;
  for (std::string_view call : calls) {
    // The joining blank is not counted: at 220 characters a call of 2 passes as 222, and the list
    // becomes 223.
    if (list.size() + call.size() >= kListRoom) continue;
    if (!list.empty()) list += ' ';
    list += call;
  }
  std::vector<std::string> lines;
  if (list.empty()) return lines;
  std::string text = std::string(kPossibleCalls) + " " + std::string(kCallListMark) + list;
  while (!text.empty()) lines.push_back(SplitOffLine(text));
  return lines;
}

}  // namespace zelk
