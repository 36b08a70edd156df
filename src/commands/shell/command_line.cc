/*
 * Decides from the arguments alone whether the program runs or ends at once with a text and a
 * status. It prints nothing itself: the caller gets the answer with output and errors kept apart.
 */
#include "commands/shell/command_line.h"

#include "commands/shell/menu.h"

namespace zelk {
namespace {

constexpr const char* kUsage = "Usage: zelkcheck [--help | --version]\n";

std::string HelpText() {
  // The usage line must become a std::string first, as two character pointers cannot be added. The
  // statuses below are plain text and have to be changed along with the code that returns them.
  return std::string(kUsage) +
         "\n"
         "The log checking program of the IARU HF Championship. Start it without\n"
         "arguments in the contest's working directory (logs/, bwr/, brc/, rpt/,\n"
         "receipt/, DATEFILE and the reference files); it works on the files there.\n"
         "On a terminal it is a colour menu program; with keys piped in, each byte\n"
         "is one key and the output is plain text. The usual order of work is\n"
         "K (convert the logs), G and D (call database), A (reports in rpt/).\n"
         "\n"
         "  --help     this text\n"
         "  --version  the program's version\n"
         "\n"
         "Exit status: 0 after X, 1 after a fatal stop or a missing DATEFILE,\n"
         "2 after a file could not be read or written, 3 when piped keys ran out,\n"
         "64 for a wrong argument, 128 + N after signal N.\n";
}

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  // The size test also guards the access to the first argument. "--help" with a second argument
  // therefore falls through to "too many arguments".
  if (arguments.size() == 1 && arguments[0] == "--help") return CommandLineAnswer{0, HelpText(), ""};
  if (arguments.size() == 1 && arguments[0] == "--version")
    return CommandLineAnswer{
        0, std::string("zelkcheck: ") + kProgramTitle + " (" + kProgramDate + ")\n", ""};
  const std::string fault = arguments.size() == 1 ? "unknown argument " + arguments[0]
                                                  : std::string("too many arguments");
  return CommandLineAnswer{kExitUsage, "", "zelkcheck: " + fault + "\n" + kUsage};
}

}  // namespace zelk
