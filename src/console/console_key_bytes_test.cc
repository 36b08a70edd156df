/*
 * Checks ConsoleKeyBytes and KeyDecoder as a pair: a key event is turned into bytes, the bytes are
 * decoded, and the resulting PC keys are compared with a table.
 */
#include "console/console_key_bytes.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/key_decoder.h"

namespace zelk {
namespace {

// The PC keys a console key event gives once decoded, Escape alone taken
// as the Windows keyboard takes it (complete, no wait).
std::vector<int> KeysOf(uint16_t virtual_key, uint16_t character, bool shift = false) {
  KeyDecoder decoder;
  decoder.Feed(ConsoleKeyBytes(virtual_key, character, shift));
  // A lone ESC leaves the decoder waiting for '[' or 'O'; TimedOut turns it into key 27, and
  // without it the Escape case would give no key.
  if (decoder.Waiting()) decoder.TimedOut();
  std::vector<int> keys;
  while (decoder.HasKey()) keys.push_back(decoder.NextKey());
  return keys;
}

TEST(ConsoleKeyBytesTest, KeysGiveThePcCodesOfTheTerminal) {
  namespace vk = virtual_keys;
  struct Case {
    uint16_t virtual_key, character;
    bool shift;
    std::vector<int> keys;
  };
  // F5 (kF1 + 4) becomes ESC [ 15 ~, which decodes to 59 + (15 - 11) = 63 after the 0. The last
  // two cases expect no key: Shift alone has no character, and 0x0101 is above 255, where a plain
  // cast to char would have given 1.
  const std::vector<Case> cases = {
      {vk::kUp, 0, false, {0, 72}},         {vk::kDown, 0, false, {0, 80}},
      {vk::kLeft, 0, false, {0, 75}},       {vk::kRight, 0, false, {0, 77}},
      {vk::kHome, 0, false, {0, 71}},       {vk::kEnd, 0, false, {0, 79}},
      {vk::kPageUp, 0, false, {0, 73}},     {vk::kPageDown, 0, false, {0, 81}},
      {vk::kInsert, 0, false, {0, 82}},     {vk::kDelete, 0, false, {0, 83}},
      {vk::kF1, 0, false, {0, 59}},         {vk::kF1 + 4, 0, false, {0, 63}},
      {vk::kF1 + 9, 0, false, {0, 68}},     {vk::kF1 + 10, 0, false, {0, 133}},
      {vk::kF12, 0, false, {0, 134}},       {vk::kTab, 9, true, {0, 15}},
      {vk::kTab, 9, false, {9}},            {0x0D, 13, false, {13}},
      {0x08, 8, false, {8}},                {0x1B, 27, false, {27}},
      {'K', 'k', false, {'k'}},             {'K', 'K', true, {'K'}},
      {0x10, 0, true, {}},                  {'A', 0x0101, false, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeysOf(c.virtual_key, c.character, c.shift), c.keys)
        << "virtual key " << c.virtual_key << ", character " << c.character;
}

}  // namespace
}  // namespace zelk
