/*
 * Feeds byte strings to a fresh KeyDecoder and compares the keys that come out with the PC codes
 * expected. The table sends its cases through Decode(), which ends a pending sequence by calling
 * TimedOut() itself, so no test has to sleep. The later tests call Feed(), Waiting(), TimedOut()
 * and NextKey() step by step, because what matters there is the state between two bytes.
 */
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelk {
namespace {

// Feeds `bytes`, then lets the Escape wait expire; returns every key.
std::vector<int> Decode(std::string_view bytes, bool time_out = true) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  // The decoder has no clock, so the expired wait is played by this call. Without it a lone ESC
  // would stay pending and give no key at all.
  if (time_out && decoder.Waiting()) decoder.TimedOut();
  std::vector<int> keys;
  while (decoder.HasKey()) keys.push_back(decoder.NextKey());
  return keys;
}

struct Case {
  const char* name;
  // A std::string and not a char pointer, so that the NUL case can hold a zero byte.
  std::string bytes;
  // An extended key fills two entries, 0 and then its scan code; an empty list means the bytes
  // must be swallowed without a key.
  std::vector<int> keys;
};

TEST(KeyDecoderTest, Table) {
  // A hex escape takes in every hex digit after it. A new case with ESC before a digit or a letter
  // from a to f must split the literal, as in "\x1b" "b".
  const std::vector<Case> cases = {
      {"letter", "a", {'a'}},
      {"letters", "xY1 ", {'x', 'Y', '1', ' '}},
      {"CR is Enter", "\r", {13}},
      {"LF is Enter", "\n", {13}},
      {"DEL is Backspace", "\x7f", {8}},
      {"BS is Backspace", "\b", {8}},
      {"Tab", "\t", {9}},
      {"Ctrl-A", "\x01", {1}},
      {"NUL is Ctrl-@", std::string(1, '\0'), {0, 3}},
      {"high byte", "\xe9", {0xe9}},
      {"Escape alone", "\x1b", {27}},
      {"Escape then letter", "\x1bx", {27, 'x'}},
      {"two Escapes", "\x1b\x1b", {27, 27}},
      {"Escape then Enter", "\x1b\r", {27, 13}},
      {"up", "\x1b[A", {0, 72}},
      {"down", "\x1b[B", {0, 80}},
      {"right", "\x1b[C", {0, 77}},
      {"left", "\x1b[D", {0, 75}},
      {"SS3 up", "\x1bOA", {0, 72}},
      {"SS3 down", "\x1bOB", {0, 80}},
      {"SS3 right", "\x1bOC", {0, 77}},
      {"SS3 left", "\x1bOD", {0, 75}},
      {"ctrl-up ignores modifier", "\x1b[1;5A", {0, 72}},
      {"Home CSI H", "\x1b[H", {0, 71}},
      {"End CSI F", "\x1b[F", {0, 79}},
      {"Home SS3", "\x1bOH", {0, 71}},
      {"End SS3", "\x1bOF", {0, 79}},
      {"Home 1~", "\x1b[1~", {0, 71}},
      {"Insert", "\x1b[2~", {0, 82}},
      {"Delete", "\x1b[3~", {0, 83}},
      {"End 4~", "\x1b[4~", {0, 79}},
      {"PgUp", "\x1b[5~", {0, 73}},
      {"PgDn", "\x1b[6~", {0, 81}},
      {"Home 7~", "\x1b[7~", {0, 71}},
      {"End 8~", "\x1b[8~", {0, 79}},
      {"F1 SS3", "\x1bOP", {0, 59}},
      {"F2 SS3", "\x1bOQ", {0, 60}},
      {"F3 SS3", "\x1bOR", {0, 61}},
      {"F4 SS3", "\x1bOS", {0, 62}},
      {"F1 CSI P", "\x1b[P", {0, 59}},
      {"F1 11~", "\x1b[11~", {0, 59}},
      {"F2 12~", "\x1b[12~", {0, 60}},
      {"F3 13~", "\x1b[13~", {0, 61}},
      {"F4 14~", "\x1b[14~", {0, 62}},
      {"F5 15~", "\x1b[15~", {0, 63}},
      {"F6 17~", "\x1b[17~", {0, 64}},
      {"F7 18~", "\x1b[18~", {0, 65}},
      {"F8 19~", "\x1b[19~", {0, 66}},
      {"F9 20~", "\x1b[20~", {0, 67}},
      {"F10 21~", "\x1b[21~", {0, 68}},
      {"F11 23~", "\x1b[23~", {0, 133}},
      {"F12 24~", "\x1b[24~", {0, 134}},
      {"shift-F5 modifier", "\x1b[15;2~", {0, 63}},
      {"Linux F1", "\x1b[[A", {0, 59}},
      {"Linux F5", "\x1b[[E", {0, 63}},
      {"Shift-Tab", "\x1b[Z", {0, 15}},
      {"keypad Enter", "\x1bOM", {13}},
      {"unknown tilde dropped", "\x1b[99~", {}},
      {"unknown final dropped", "\x1b[5u", {}},
      {"private sequence dropped", "\x1b[?1;2c", {}},
      {"unknown SS3 dropped", "\x1bOz", {}},
      {"unfinished CSI dropped", "\x1b[", {}},
      {"unfinished CSI with digits dropped", "\x1b[1;", {}},
      {"unfinished SS3 dropped", "\x1bO", {}},
      {"keys around an arrow", "a\x1b[Bb", {'a', 0, 80, 'b'}},
      {"two arrows", "\x1b[A\x1b[D", {0, 72, 0, 75}},
      {"dropped then letter", "\x1b[99~q", {'q'}},
      {"ESC breaks a CSI", "\x1b[1\x1b[C", {0, 77}},
      {"control byte breaks a CSI", "\x1b[1\r", {13}},
      {"control byte breaks an SS3", "\x1bO\x7f", {8}},
      {"Escape then arrow", "\x1b\x1b[A", {27, 0, 72}},
  };
  // The name goes into the failure message because the bytes are mostly unprintable.
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.name;
}

TEST(KeyDecoderTest, EscapeWaitsForMore) {
  KeyDecoder decoder;
  decoder.Feed(27);
  EXPECT_TRUE(decoder.Waiting());
  // The ESC is held back, since it may still turn out to be the start of an arrow key.
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed('[');
  EXPECT_TRUE(decoder.Waiting());
  decoder.Feed('A');
  EXPECT_FALSE(decoder.Waiting());
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.NextKey(), 0);
  EXPECT_EQ(decoder.NextKey(), 72);
  EXPECT_FALSE(decoder.HasKey());
}

TEST(KeyDecoderTest, EscapeAloneAfterTheWait) {
  KeyDecoder decoder;
  decoder.Feed(27);
  decoder.TimedOut();
  EXPECT_FALSE(decoder.Waiting());
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.NextKey(), 27);
  // A '[' that comes after the wait is a plain key.
  decoder.Feed('[');
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.NextKey(), '[');
}

// TimedOut() on an idle decoder must neither invent an Escape nor lose the 'z' that is already
// queued.
TEST(KeyDecoderTest, TimedOutWithNothingPendingDoesNothing) {
  KeyDecoder decoder;
  decoder.TimedOut();
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed('z');
  decoder.TimedOut();
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.NextKey(), 'z');
  EXPECT_FALSE(decoder.HasKey());
}

TEST(KeyDecoderTest, OverlongSequenceDropped) {
  // The 100 digits go well past kMaxSequence (32). The decoder has to swallow the rest up to the
  // '~' as well; if it merely gave up at the limit, the remaining digits would come out as keys
  // before the 'x'.
  std::string bytes = "\x1b[" + std::string(100, '1') + "~x";
  EXPECT_EQ(Decode(bytes), std::vector<int>({'x'}));
}

}  // namespace
}  // namespace zelk
