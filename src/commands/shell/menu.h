// The two keyboard menus. Each is a table of lines drawn in order; a line
// whose command is not built has no handler, so its key gives the warble.
#pragma once

#include <string>
#include <vector>

#include "commands/shell/session.h"

namespace zelk {

// The main menu's two title lines; --version shows them too.
constexpr const char* kProgramTitle = "VARN ZELK Log Checking Program  Version 0.28";
constexpr const char* kProgramDate = "23 September 2006";

struct MenuCommand {
  char key;
  std::string line;            // exactly as drawn, three leading blanks
  void (*run)(Session&);       // null: not a command (yet)
};

// Runs the main menu until X, then clears the screen.
void MainMenu(Session& p);

// Utility menu (main-menu U): returns on X.
void UtilityMenu(Session& p);

// Main-menu H.
void HelpScreen(Session& p);

// Runs the command of `key`, or plays the error warble when it has none.
void RunMenuCommand(Session& p, const std::vector<MenuCommand>& commands, char key);

// Reads one menu key: upper-cased, stored as the last command; an extended
// key counts as one key that is no command.
char ReadMenuKey(Session& p);

}  // namespace zelk
