// The dialogue every command uses: titles, prompts, error lines, the closing
// "Press any key to continue..." and the tunes (silent on this platform).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace zelk {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kEscape = 27;

// Texts given to the dialogue are cut to 80 characters.
void WriteCentred(Console& c, std::string_view text);
void ShowTitle(Console& c, std::string_view text);
// Red text, the bell, a line end; leaves yellow set.
void ShowError(Console& c, std::string_view text);
// The same with the text written whole: a line that names files or places
// must not lose its end.
void ShowWholeError(Console& c, std::string_view text);

// Clears the line, writes the prompt in cyan and returns one key (echoed in
// yellow when printable). An extended key comes back as 0; its code is the
// next key read.
int AskKey(Console& c, std::string_view prompt);

// A single-key question or menu choice: as AskKey, upper-cased (a-z only),
// but an extended key is read whole and returned as 0, which is no answer.
int AskChoice(Console& c, std::string_view prompt);

// Reads a line of up to 250 keys with backspace editing; further keys are
// refused (not echoed, not kept) until Enter. An extended key (0 and its
// code) is read whole and left out. Returns at most 80 characters.
std::string AskLine(Console& c, std::string_view prompt);

// Asks until the typed line is a whole number of the type: leading blanks
// and a sign allowed; anything else, or a value outside the type, asks again.
// The line is read as AskLine reads it.
int32_t AskInteger(Console& c, std::string_view prompt);
int16_t AskInteger16(Console& c, std::string_view prompt);

// Asks until the key is Y, N or Escape (upper-cased; an extended key is no
// answer) and returns it.
int AskYesNoOrEscape(Console& c, std::string_view prompt);

// "Okay to proceed? (Y/N): " until Y, N or Escape; true for Y only.
bool AskOkayToProceed(Console& c);

// A line end, "Press any key to continue...", a key, then a cleared screen
// in the normal colours.
void PressAnyKey(Console& c);

// Turns a character on the spot at column 1: "-", "\", "|", "/".
void ShowSpinner(Console& c);

// Tunes. The platform has no speaker, so they take no time and make no sound.
void PlayTone(Console& c, int frequency);
void PlayLongTone(Console& c, int frequency);
void PlayCompletionTune(Console& c);
void ErrorWarble(Console& c);
void PlayDoneTune(Console& c);
void MorseBeep(Console& c);
void SetMorseSpeed(Console& c, int speed, int tone);

}  // namespace zelk
