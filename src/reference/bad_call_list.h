// The bad-call list (BADCALLS.DAT): pairs of a busted call and the call it
// stands for, in order of addition, at most 125000 (room for what the cross
// check of a contest of 10,000 logs adds).
//
// File: one pair a line, the bad call padded with blanks to 14 characters,
// then the good call. A pair whose bad call is empty counts as removed: it
// keeps its place and its count but is never found and never saved.
//
// An index from bad call text to its pairs (in list order) answers the
// lookups without a scan; every change goes through these functions so that
// it stays right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "reference/notices.h"
#include "reference/text_index.h"

namespace zelk {

struct BadCallPair {
  std::string bad_call;   // at most 12 characters; empty when removed
  std::string good_call;  // at most 12 characters
};

struct BadCallList {
  static constexpr size_t kCapacity = 125000;
  std::vector<BadCallPair> pairs;
  TextIndex by_bad_call;  // bad call -> indexes of its pairs
};

// Reads BADCALLS.DAT afresh and writes "There were N bad calls loaded in
// from BADCALLS.DAT". A missing file shows "Unable to open file
// BADCALLS.DAT!!"; a full list stops the reading with "Filled up bad call
// array!!". Both give false: the screen waits for a key after them, which is
// the caller's to do.
bool LoadBadCalls(Notices& notices, const FileSystem& fs, BadCallList& list);

// Rewrites BADCALLS.DAT from the list; an empty list leaves the file as it
// is, a file that cannot be created is left silently. A failed write throws
// IoFailure and leaves the old file whole.
void SaveBadCalls(FileSystem& fs, const BadCallList& list);

// Appends the pair (texts cut to 12) unless the list is full.
void AddBadCallPair(BadCallList& list, std::string_view bad_call,
                    std::string_view good_call);

inline size_t BadCallCount(const BadCallList& list) { return list.pairs.size(); }
inline bool BadCallListFull(const BadCallList& list) {
  return list.pairs.size() >= BadCallList::kCapacity;
}

// Pair i (from 0); empty texts or nothing for an index not in the list.
std::string GetBadCall(const BadCallList& list, int index);
std::string GetGoodCall(const BadCallList& list, int index);
// Sets the bad call of pair i (cut to 12); an empty text removes the pair.
void SetBadCall(BadCallList& list, int index, std::string_view bad_call);

// The indexes of the pairs whose bad call is exactly `bad_call`, ascending;
// empty when there are none.
const std::vector<uint32_t>& PairsWithBadCall(const BadCallList& list,
                                              std::string_view bad_call);

// True when the call (cut to 12, compared exactly) is the bad call of a pair.
bool IsListedBadCall(const BadCallList& list, std::string_view call);

}  // namespace zelk
