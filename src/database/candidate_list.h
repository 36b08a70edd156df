// The candidates of one batch of database generation (command G): calls that
// some log worked and the database lacks, each with the distinct exchanges
// that the other logs received from it.
//
// The list holds at most 1100 entries, sorted ascending by call (plain
// character codes, a text before any longer text it begins), no call twice.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/qso_record.h"
#include "reference/country_table.h"

namespace zelk {

// One distinct exchange received from a candidate. Two samples are the same
// variant only when country, zone and exchange are all equal.
struct ExchangeVariant {
  int16_t country = -1;  // country of the call as the other log wrote it
  int8_t zone = -1;      // ReceivedZone of the sample
  std::string exchange;  // ReceivedSociety of the sample, at most 6 characters
  // Samples that gave exactly this: one per log in the database generation,
  // every QSO in the unstable report, so more than 16 bits can hold.
  int32_t hits = 0;
};

struct CandidateEntry {
  static constexpr size_t kMaxVariants = 4;
  static constexpr size_t kCallLength = 8;

  std::string call;  // root call, cut to 8 characters
  std::array<ExchangeVariant, kMaxVariants> variants;
  uint8_t variant_count = 0;
};

struct CandidateList {
  static constexpr size_t kCapacity = 1100;

  CandidateList() { entries.reserve(kCapacity); }
  bool Full() const { return entries.size() >= kCapacity; }

  std::vector<CandidateEntry> entries;  // in use, sorted by call
};

// Inserts the root call of `call` (cut to 12 characters) in sorted place,
// stored cut to 8 characters; nothing happens when that text is there
// already. A root over 8 characters therefore shares the entry of its first
// 8, which it never matches in FindCandidateCall.
void AddCandidateCall(CandidateList& list, std::string_view call);
// The same for a call whose root call is `root`.
void AddCandidateRoot(CandidateList& list, std::string_view root);

// The index of the entry whose call equals the whole root call of `call`
// (cut to 12 characters).
std::optional<int> FindCandidateCall(const CandidateList& list, std::string_view call);

// Counts one QSO record of another log as a sample for `entry`: the worked
// call (without a trailing "/MM" when longer than 6 characters) gives the
// country, the received zone and society the rest. A sample of a fifth
// distinct variant is dropped, and so is a number that names no ITU zone
// (0, 91 to 99): the database never learns it.
void RecordExchangeVariant(CandidateEntry& entry, const QSORecord& record, CountryTable& countries);
// The same for a sample whose country is known.
void CountVariant(CandidateEntry& entry, int16_t country, int8_t zone, std::string_view exchange);
// The call a sample's country is looked up by: the worked call without a
// trailing "/MM" when longer than 6 characters.
std::string_view SampleCountryCall(std::string_view call);

enum class CandidateVerdict {
  kNotAdded,  // no sample, or fewer samples than the minimum
  kFound,     // added with the variant the logs agree on
  kUnstable,  // added with the commonest variant, and listed as unstable
};

struct CandidateDecision {
  CandidateVerdict verdict = CandidateVerdict::kNotAdded;
  const ExchangeVariant* variant = nullptr;  // the variant to add, if any
};

// The decision rule. With one variant its hits are held against
// `minimum_hits`. With more, the total T of all hits is: the commonest
// variant (the earliest on a tie) is added when T reaches the minimum, and
// counts as unstable when its hits fall short of 0.75 x T rounded half away
// from zero.
CandidateDecision DecideCandidate(const CandidateEntry& entry, int16_t minimum_hits);

}  // namespace zelk
