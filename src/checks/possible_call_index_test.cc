/*
 * Holds the indexed search for possible calls against a plain one that tests each entry in turn.
 * RandomCall and Slipped supply calls and near misses, and ExpectSameAsPlainSearch builds one
 * index and demands the same entry numbers in the same order for each QSO. One test uses generated
 * calls, the other a list of real calls where it is installed. The random generators start from
 * fixed seeds, so a failure can be repeated.
 */
#include "checks/possible_call_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "checks/possible_calls.h"

namespace zelk {
namespace {

// Calls over a small alphabet, so that near misses of every kind are common,
// with the characters that need care: "?", "/", a NUL byte.
std::string RandomCall(std::mt19937& random) {
  static const char kRare[] = {'?', '?', '/', '\0'};
  // Lengths 0 to 13 are drawn and the result is cut to 12, so empty calls occur and full-length
  // ones come up twice as often as others.
  std::uniform_int_distribution<size_t> length(0, 13);
  std::uniform_int_distribution<size_t> pick(0, 99);
  std::string call(length(random), 'A');
  for (char& c : call) {
    const size_t p = pick(random);
    // Of the 100 picks, 94 and 98 give "/", 95 and 99 a NUL byte, 96 and 97 "?": two in a hundred
    // for each.
    c = p < 94 ? "AB12"[p % 4] : kRare[p % 4];
  }
  return call.substr(0, 12);
}

// A call one slip away from `call`: a changed, dropped, inserted or swapped
// character.
std::string Slipped(std::string call, std::mt19937& random) {
  // An empty call has no position to change, and size() - 1 would wrap around.
  if (call.empty()) return "A";
  std::uniform_int_distribution<size_t> where(0, call.size() - 1);
  const size_t i = where(random);
  switch (random() % 4) {
    // The drawn character may equal the old one, and a swap at the last position does nothing, so
    // some calls come back unchanged.
    case 0: call[i] = "AB12"[random() % 4]; break;
    case 1: call.erase(i, 1); break;
    case 2: call.insert(i, 1, "AB12"[random() % 4]); break;
    default: if (i + 1 < call.size()) std::swap(call[i], call[i + 1]);
  }
  // An insertion into a call of 12 characters makes 13.
  return call.substr(0, 12);
}

// The possible calls found by testing every entry in turn.
std::vector<int32_t> FindPossibleCallsPlainly(const std::vector<PossibleCallEntry>& entries,
                                              std::string_view call, std::string_view society) {
  std::vector<int32_t> found;
  for (size_t i = 0; i < entries.size(); ++i) {
    const PossibleCallEntry& e = entries[i];
    // Skipped before the society is compared, so a matching exchange does not bring a removed
    // entry back.
    if (e.call == kRemovedCall) continue;
    if ((!society.empty() && e.exchange == society) || IsPossibleCall(e.call, call))
      found.push_back(int32_t(i));
  }
  return found;
}

void ExpectSameAsPlainSearch(const std::vector<PossibleCallEntry>& entries,
                             const std::vector<PossibleCallEntry>& qsos) {
  const PossibleCallIndex index = MakePossibleCallIndex(entries);
  size_t found = 0;
  for (const PossibleCallEntry& qso : qsos) {
    const auto plain = FindPossibleCallsPlainly(entries, qso.call, qso.exchange);
    ASSERT_EQ(FindPossibleCalls(index, qso.call, qso.exchange), plain)
        << "call " << qso.call << " society " << qso.exchange;
    found += plain.size();
  }
  // Two searches that both find nothing would agree as well.
  EXPECT_GT(found, qsos.size());  // the set really holds possible calls
}

TEST(PossibleCallIndexTest, FindsWhatTestingEveryEntryFinds) {
  std::mt19937 random(5);
  const char* societies[] = {"", "", "", "ARRL", "DARC", "R"};
  std::vector<PossibleCallEntry> entries;
  for (int i = 0; i < 3000; ++i) {
    // The first entry has no earlier one to slip from; the emptiness test also keeps the modulo
    // from dividing by zero.
    std::string call = i % 3 == 0 && !entries.empty()
                           ? Slipped(entries[random() % entries.size()].call, random)
                           : RandomCall(random);
    if (i % 97 == 0) call = "REMOVE";
    entries.push_back({call, societies[random() % 6]});
  }
  std::vector<PossibleCallEntry> qsos;
  for (int i = 0; i < 3000; ++i) {
    std::string call = i % 2 ? Slipped(entries[random() % entries.size()].call, random)
                             : RandomCall(random);
    qsos.push_back({call, societies[random() % 6]});
  }
  // One character longer than "REMOVE", so it would match the removed entries if they were
  // searched.
  qsos.push_back({"REMOVED", ""});
  ExpectSameAsPlainSearch(entries, qsos);
}

// Real calls where the country file package is installed.
TEST(PossibleCallIndexTest, FindsWhatTestingEveryEntryFindsForRealCalls) {
  std::ifstream file("/usr/share/hamradio-files/MASTER.SCP");
  if (!file) GTEST_SKIP() << "MASTER.SCP of hamradio-files is not installed";
  std::vector<PossibleCallEntry> entries;
  for (std::string line; std::getline(file, line) && entries.size() < 25000;) {
    // The carriage return goes first, so that a line holding nothing else counts as empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    entries.push_back({line.substr(0, 12), ""});
  }
  std::mt19937 random(7);
  std::vector<PossibleCallEntry> qsos;
  // The plain search tests each pair, up to 400 x 25000 = 10 million here.
  for (int i = 0; i < 400; ++i) {
    qsos.push_back({Slipped(entries[random() % entries.size()].call, random), ""});
  }
  ExpectSameAsPlainSearch(entries, qsos);
}

}  // namespace
}  // namespace zelk
