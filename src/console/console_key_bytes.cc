/*
 * Maps a Windows key event to terminal bytes in three steps: function keys by table, editing keys
 * by switch, and what is left by its character.
 */
#include "console/console_key_bytes.h"

#include <array>

namespace zelk {

std::string ConsoleKeyBytes(uint16_t virtual_key, uint16_t character, bool shift) {
  namespace vk = virtual_keys;
  static constexpr std::array<const char*, 12> kFunctionKeys = {
      "\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~", "\x1b[17~",
      "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~"};
  // The range check keeps the index within the table's 12 entries: F5 is 0x74, so index 4,
  // "\x1b[15~".
  if (virtual_key >= vk::kF1 && virtual_key <= vk::kF12)
    return kFunctionKeys[virtual_key - vk::kF1];
  switch (virtual_key) {
    case vk::kUp: return "\x1b[A";
    case vk::kDown: return "\x1b[B";
    case vk::kRight: return "\x1b[C";
    case vk::kLeft: return "\x1b[D";
    case vk::kHome: return "\x1b[H";
    case vk::kEnd: return "\x1b[F";
    case vk::kInsert: return "\x1b[2~";
    case vk::kDelete: return "\x1b[3~";
    case vk::kPageUp: return "\x1b[5~";
    case vk::kPageDown: return "\x1b[6~";
    // Without Shift, Tab leaves the switch and is sent as its character, 9.
    case vk::kTab:
      if (shift) return "\x1b[Z";
      break;
    default:
      break;
  }
  if (character == 0 || character > 255) return "";
  return std::string(1, char(character));
}

}  // namespace zelk
