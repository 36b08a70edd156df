/*
 * Rewrites call signs into the forms that lookups and comparisons need. NormalizeCall moves a
 * suffix to the front or drops it, using GetPrefix when a digit replaces the one in the prefix;
 * RootCall takes the home call out of that result. CallsAreSimilar compares root calls when a
 * slash is present. The steps of NormalizeCall depend on their order, since the special suffixes
 * would also match the general rules after them.
 */
#include "text/callsign.h"

#include "text/strings.h"

namespace zelk {
namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() &&
         text.substr(text.size() - tail.size()) == tail;
}

// Step 2 of NormalizeCall: at most one portable indicator off the end.
std::string_view RemovePortableIndicator(std::string_view s) {
  for (std::string_view tail : {"/P", "/M", "/N", "/T"}) {
    if (EndsWith(s, tail)) return s.substr(0, s.size() - 2);
  }
  for (std::string_view tail : {"/AG", "/AA", "/AE"}) {
    if (EndsWith(s, tail)) return s.substr(0, s.size() - 3);
  }
  if (EndsWith(s, "/QRP")) return s.substr(0, s.size() - 4);
  return s;
}

std::string Joined(std::string_view first, std::string_view second) {
  std::string result;
  result.reserve(first.size() + 1 + second.size());
  result.append(first).push_back('/');
  result.append(second);
  if (result.size() > kCallLength) result.resize(kCallLength);
  return result;
}

// GetPrefix step 3's test: any character whose code is at most that of '9'.
bool IsLaxDigit(char c) { return static_cast<unsigned char>(c) <= '9'; }

// Cuts after the last digit that is not the first character: K1ABC gives K1. Without a digit "0"
// is added, so VE gives VE0. With a digit only in front, two characters get the "0" and longer
// texts give nothing.
std::string PrefixWithoutSlash(std::string_view s) {
  if (!ContainsDigit(s)) return std::string(s) + "0";
  for (size_t pos = s.size(); pos >= 2; --pos) {
    if (IsLaxDigit(s[pos - 1])) return std::string(s.substr(0, pos));
  }
  if (s.size() == 2) return std::string(s) + "0";
  return {};
}

std::string PrefixOf(std::string_view s) {
  const size_t slash = s.find('/');
  if (slash == std::string_view::npos) return PrefixWithoutSlash(s);
  const std::string_view a = s.substr(0, slash);
  const std::string_view b = s.substr(slash + 1);
  // A single digit replaces the last character of the prefix: K1ABC/2 goes from K1 to K2. Another
  // single character leaves the prefix alone.
  if (b.size() == 1) {
    std::string prefix = PrefixOf(a);
    if (!IsDigit(b[0])) return prefix;
    if (!prefix.empty()) prefix.pop_back();
    prefix.push_back(b[0]);
    return prefix;
  }
  if (b.substr(0, 2) == "MM") return PrefixOf(a);
  // The shorter part decides, and the first one when both are equally long: K1ABC/KH6 gives KH6.
  return a.size() > b.size() ? PrefixOf(b) : PrefixOf(a);
}

bool IsSingleCallLetter(char c) {
  return c == 'F' || c == 'G' || c == 'I' || c == 'K' || c == 'N' || c == 'W';
}

}  // namespace

std::string GetPrefix(std::string_view call) {
  std::string prefix = PrefixOf(CutCall(call));
  if (prefix.size() > 5) prefix.resize(5);
  return prefix;
}

std::string NormalizeCall(std::string_view call) {
  std::string_view s = CutCall(call);
  if (s.find('/') == std::string_view::npos) return std::string(s);
  s = RemovePortableIndicator(s);
  const size_t slash = s.find('/');
  if (slash == std::string_view::npos) return std::string(s);
  const std::string_view pre = s.substr(0, slash);
  const std::string_view post = s.substr(slash + 1);

  // Must come before the test for "M" below, which would reduce /MM to /M and drop it.
  if (post == "MM") return Joined("MM", pre);
  if (post == "MOBILE") return std::string(pre);
  // Tested before the single-letter rule, which would drop the R.
  if (post == "R") return Joined(pre, "R");
  if (!post.empty() && post[0] == 'M') {
    if (post.size() == 1) return std::string(pre);
    // A suffix such as /M2 loses its M and is handled again as /2. The new suffix has one
    // character, so the recursion ends.
    if (post.size() == 2) return NormalizeCall(Joined(pre, post.substr(1)));
  }
  // Keeps this form as it is; the length rule at the end would put the part after the slash in
  // front.
  if (s.size() == 11 && s.substr(0, 2) == "VU" && s[6] == '/' &&
      IsDigit(s[7])) {
    return std::string(s);
  }
  if (post.size() == 1) {
    const char c = post[0];
    if (IsDigit(c)) {
      std::string prefix = GetPrefix(pre);
      if (!prefix.empty()) prefix.pop_back();
      prefix.push_back(c);
      return Joined(prefix, pre);
    }
    if (IsSingleCallLetter(c)) return Joined(post, pre);
    return std::string(pre);
  }
  // The shorter part goes first, so K1ABC/DL becomes DL/K1ABC. Otherwise the order stays.
  if (pre.size() > post.size()) return Joined(post, pre);
  return std::string(s);
}

std::string RootCall(std::string_view call) {
  // The views below point into this string, so it has to live until the return.
  const std::string normal = NormalizeCall(call);
  std::string_view t = normal;
  if (t.size() == 9 && t[4] == '/' && IsGridSquare(t.substr(0, 4))) {
    return std::string(t.substr(5));
  }
  size_t slash = t.find('/');
  if (slash != std::string_view::npos) t = t.substr(slash + 1);
  // The part after the slash is too short to be a call, as in K1ABC/R, so the part before it is
  // tried. Without a slash nothing is left.
  if (t.size() <= 2) {
    slash = normal.find('/');
    t = slash == std::string::npos ? std::string_view()
                                   : std::string_view(normal).substr(0, slash);
    if (t.size() >= 3) return std::string(t);
  }
  // A second slash can remain: DL/K1ABC/R has become K1ABC/R by now and ends as K1ABC.
  slash = t.find('/');
  if (slash != std::string_view::npos) t = t.substr(0, slash);
  return std::string(t);
}

bool IsCallSign(std::string_view text) {
  bool letter = false, digit = false;
  for (char ch : text) {
    if (ch >= 'A' && ch <= 'Z') letter = true;
    else if (ch >= '0' && ch <= '9') digit = true;
    else if (ch != '/') return false;
  }
  // letter and digit are tested first, so front() and back() are not reached for an empty text.
  return letter && digit && text.front() != '/' && text.back() != '/';
}

bool CouldBeWorkedCall(std::string_view call) {
  int letters = 0, digits = 0, unknown = 0;
  for (char ch : call) {
    if (IsLetter(ch)) ++letters;
    else if (ch >= '0' && ch <= '9') ++digits;
    else if (ch == '?') ++unknown;
  }
  const int missing = (letters == 0) + (digits == 0);
  return unknown >= missing;
}

bool CallsAreSimilar(std::string_view a, std::string_view b) {
  a = CutCall(a);
  b = CutCall(b);
  std::string root_a, root_b;
  // root_a owns the characters that the view a then points to, so it is declared outside the
  // condition.
  if (a.find('/') != std::string_view::npos) a = root_a = RootCall(a);
  if (b.find('/') != std::string_view::npos) b = root_b = RootCall(b);
  const size_t longer = a.size() > b.size() ? a.size() : b.size();
  const size_t shorter = a.size() + b.size() - longer;
  if (longer - shorter > 1) return false;

  int differences = 0;
  for (size_t pos = longer; pos >= 1 && differences < 2; --pos) {
    // A position past the end of the shorter call reads as '\0' and counts as one difference,
    // unless the other call has "?" there.
    const char ca = pos <= a.size() ? a[pos - 1] : '\0';
    const char cb = pos <= b.size() ? b[pos - 1] : '\0';
    if (ca != cb && ca != '?' && cb != '?') ++differences;
  }
  if (differences <= 1) return true;
  // Catches a lost first character, which shifts all the others: 1ABC differs from K1ABC in every
  // position but occurs inside it.
  return a.find(b) != std::string_view::npos ||
         b.find(a) != std::string_view::npos;
}

std::string CallOfFileName(std::string_view file_name) {
  // A name without a point is taken whole, as substr accepts npos for the length.
  return UpperCase(CutCall(file_name.substr(0, file_name.find('.'))));
}

}  // namespace zelk
