// The bytes a POSIX terminal sends for a key that the Windows console
// reports as a key event, so that KeyDecoder gives the same PC keys on both
// systems: arrows, Home, End, Page Up and Down, Insert, Delete, F1 to F12
// and Shift-Tab become their escape sequences, every other key its
// character (Enter 13, Backspace 8, Escape 27). A key with no character
// (Shift alone, Ctrl alone) gives none. Pure, so that the Linux build tests
// it too.
#pragma once

#include <cstdint>
#include <string>

namespace zelk {

// The Windows virtual-key codes the console reports.
namespace virtual_keys {
inline constexpr uint16_t kTab = 0x09, kPageUp = 0x21, kPageDown = 0x22, kEnd = 0x23,
                          kHome = 0x24, kLeft = 0x25, kUp = 0x26, kRight = 0x27,
                          kDown = 0x28, kInsert = 0x2D, kDelete = 0x2E, kF1 = 0x70,
                          kF12 = 0x7B;
}  // namespace virtual_keys

// `character` is the key's UTF-16 character (0 for none); `shift` tells
// whether Shift was held. A character beyond 255 gives none: the program's
// texts are bytes.
std::string ConsoleKeyBytes(uint16_t virtual_key, uint16_t character, bool shift);

}  // namespace zelk
