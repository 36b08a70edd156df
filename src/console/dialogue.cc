#include "console/dialogue.h"

#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kTextLimit = 80;
constexpr size_t kLineBufferLimit = 250;

std::string_view Cut(std::string_view text) { return text.substr(0, kTextLimit); }

// Reads keys up to Enter with backspace editing, as AskLine and the number
// prompts do; keys beyond the buffer's 250 are refused (not echoed, not
// kept). An extended key is read whole and not taken into the line: its 0
// and letter would otherwise end up in a call or a file name.
std::string ReadEditedLine(Console& c) {
  std::string line;
  for (;;) {
    int key = c.keyboard().ReadKey();
    if (key == kEnter) break;
    if (key == 0) {
      c.keyboard().ReadKey();
      continue;
    }
    if (key == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        c.screen().EraseLeft();
      }
      continue;
    }
    if (line.size() >= kLineBufferLimit) continue;
    line += char(key);
    c.screen().Write(std::string(1, char(key)));
  }
  c.screen().NewLine();
  return line;
}

int32_t AskTypedInteger(Console& c, std::string_view prompt, bool sixteen_bit) {
  for (;;) {
    c.screen().SetColour(kCyan);
    c.screen().Write(Cut(prompt));
    c.screen().SetColour(kYellow);
    if (auto value = ParseTypedInteger(ReadEditedLine(c), sixteen_bit)) return *value;
  }
}

}  // namespace

void WriteCentred(Console& c, std::string_view text) {
  text = Cut(text);
  int column = (Screen::kWidth - 1) / 2 - int(text.size()) / 2;
  if (column > 0) c.screen().GotoXY(column, c.screen().Row());
  c.screen().WriteLine(text);
}

void ShowTitle(Console& c, std::string_view text) {
  c.screen().ClearScreen();
  c.screen().SetColour(kYellow);
  WriteCentred(c, text);
  c.screen().SetColour(kCyan);
  c.screen().NewLine();
}

void ShowError(Console& c, std::string_view text) {
  ShowWholeError(c, Cut(text));
  c.last_error = text;  // whole, for the shell's screen after a stop
}

void ShowWholeError(Console& c, std::string_view text) {
  c.last_error = text;
  c.screen().SetColour(kRed);
  c.screen().Write(text);
  c.screen().Bell();
  c.screen().NewLine();
  c.screen().SetColour(kYellow);
}

int AskKey(Console& c, std::string_view prompt) {
  c.screen().ClearLine();
  c.screen().SetColour(kCyan);
  c.screen().Write(Cut(prompt));
  c.screen().Flush();
  int key = c.keyboard().ReadKey();
  c.screen().SetColour(kYellow);
  if (key >= 32) c.screen().Write(std::string(1, char(key)));
  return key;
}

int AskChoice(Console& c, std::string_view prompt) {
  int key = AskKey(c, prompt);
  if (key == 0) {
    c.keyboard().ReadKey();  // the extended key's code: no answer
    return 0;
  }
  return (key >= 'a' && key <= 'z') ? key - 32 : key;
}

std::string AskLine(Console& c, std::string_view prompt) {
  c.screen().SetColour(kCyan);
  c.screen().Write(Cut(prompt));
  c.screen().SetColour(kYellow);
  c.screen().Flush();
  return ReadEditedLine(c).substr(0, kTextLimit);
}

int32_t AskInteger(Console& c, std::string_view prompt) {
  return AskTypedInteger(c, prompt, false);
}

int16_t AskInteger16(Console& c, std::string_view prompt) {
  return int16_t(AskTypedInteger(c, prompt, true));
}

int AskYesNoOrEscape(Console& c, std::string_view prompt) {
  int key;
  do {
    key = AskChoice(c, prompt);
  } while (key != 'Y' && key != 'N' && key != kEscape);
  return key;
}

bool AskOkayToProceed(Console& c) {
  const int key = AskYesNoOrEscape(c, "Okay to proceed? (Y/N): ");
  c.screen().ClearLine();
  c.screen().SetColour(kCyan);
  return key == 'Y';
}

void PressAnyKey(Console& c) {
  c.screen().NewLine();
  c.screen().SetColour(kCyan);
  c.screen().Write("Press any key to continue...");
  c.screen().Flush();
  c.keyboard().ReadKey();
  c.screen().ClearLine();
  // Re-applying the text mode clears the screen and restores normal colours.
  c.screen().ClearScreen();
  c.screen().SetBlink(false);
  c.screen().SetColour(kLightGrey);
}

void ShowSpinner(Console& c) {
  static constexpr const char* kTurns[] = {"-", "\\", "|"};
  c.screen().GotoXY(1, c.screen().Row());
  ++c.spinner;
  if (c.spinner <= 3) {
    c.screen().Write(kTurns[c.spinner - 1]);
  } else {
    c.screen().Write("/");
    c.spinner = 0;
  }
  c.screen().Flush();
}

// No speaker: every tone is silent and takes no time.
void PlayTone(Console&, int) {}
void PlayLongTone(Console&, int) {}
void PlayCompletionTune(Console&) {}
void ErrorWarble(Console&) {}
void PlayDoneTune(Console&) {}
void MorseBeep(Console&) {}

void SetMorseSpeed(Console& c, int speed, int tone) {
  if (speed > 0) c.dit_length = 1200 / speed;
  c.morse_tone = tone;
}

}  // namespace zelk
