// The two keyboard menus. Each is a table of lines drawn in order; a line
// whose command is not built has no handler, so its key gives the warble.
#pragma once

#include <string>
#include <vector>

#include "checks/program.h"

namespace zelk {

// The main menu's two title lines; --version shows them too.
constexpr const char* kProgramTitle = "VARN ZELK Log Checking Program  Version 0.28";
constexpr const char* kProgramDate = "23 September 2006";

struct MenuCommand {
  char key;
  std::string line;            // exactly as drawn, three leading blanks
  void (*run)(Program&);       // null: not a command (yet)
};

// Runs the main menu until X, then clears the screen.
void MainMenu(Program& p);

// Utility menu (main-menu U): returns on X.
void UtilityMenu(Program& p);

// Main-menu H.
void HelpScreen(Program& p);

// Runs the command of `key`, or plays the error warble when it has none.
void RunMenuCommand(Program& p, const std::vector<MenuCommand>& commands, char key);

// Reads one menu key: upper-cased, stored as the last command; an extended
// key counts as one key that is no command.
char ReadMenuKey(Program& p);

}  // namespace zelk
