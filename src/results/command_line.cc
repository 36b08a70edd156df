/*
 * Reads the arguments of zelkresults into either the options of a run or an answer that replaces
 * the run. Nothing is printed and no directory is looked up on disk here: the caller gets the
 * texts and the exit status to act on. A lone --help or --version is answered first, then one pass
 * collects the directories, and the defaults are filled in last.
 */
#include "results/command_line.h"

namespace zelk {
namespace {

// The help text names this status in words of its own, so both have to change together.
constexpr int kExitUsage = 64;
constexpr const char* kUsage =
    "Usage: zelkresults [--out DIR] [--templates DIR] [WORKDIR] | --help | --version\n";

std::string HelpText() {
  return std::string(kUsage) +
         "\n"
         "Publishes the results of a checked contest: reads the working directory\n"
         "WORKDIR (the current one by default) after zelkcheck's K, G, D and A (with\n"
         "verdicts/ for the QSO tables) and writes DIR (WORKDIR/results by default)\n"
         "whole: results.csv and results.json (one row per report, ranked by\n"
         "category), contest.sqlite and a web site (index.html and a page per\n"
         "station). It changes nothing else.\n"
         "\n"
         "  --out DIR        where the results go\n"
         "  --templates DIR  the committee's own Mustache templates (index.mustache,\n"
         "                   station.mustache) in place of the shipped ones\n"
         "  --help           this text\n"
         "  --version        the program's version\n"
         "\n"
         "Exit status: 0 when the results were written, 1 when the directory has no\n"
         "reports, 2 when a file could not be read or written, 64 for a wrong argument.\n";
}

// The message and the usage line go to the error text, and the output stays empty.
ResultsAnswer UsageError(const std::string& fault) {
  return {kExitUsage, "", "zelkresults: " + fault + "\n" + kUsage};
}

}  // namespace

std::variant<ResultsOptions, ResultsAnswer> ReadResultsCommandLine(
    const std::vector<std::string>& arguments, const std::filesystem::path& current,
    const std::string& version_line) {
  // Only as the sole argument; beside others, --help reaches the loop and is refused as unknown.
  if (arguments.size() == 1 && arguments[0] == "--help") return ResultsAnswer{0, HelpText(), ""};
  if (arguments.size() == 1 && arguments[0] == "--version")
    return ResultsAnswer{0, version_line + "\n", ""};
  ResultsOptions options;
  // Left unset until given, which is how a second WORKDIR is noticed and the defaults are chosen.
  std::optional<std::filesystem::path> work, out;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--out" || argument == "--templates") {
      // An empty value is refused like a missing one. A repeated option replaces the earlier
      // value.
      if (i + 1 == arguments.size() || arguments[i + 1].empty())
        return UsageError(argument + " needs a directory");
      (argument == "--out" ? out : options.templates) = arguments[++i];
    } else if (argument.starts_with("-") || argument.empty()) {
      return UsageError("unknown argument " + argument);
    } else if (work) {
      return UsageError("more than one working directory");
    } else {
      work = argument;
    }
  }
  options.work_directory = std::filesystem::absolute(work.value_or(current));
  // Needs the work directory settled first, as the default lies inside it. A relative --out is
  // taken from the process's current directory, not from WORKDIR.
  options.out = std::filesystem::absolute(out.value_or(options.work_directory / "results"));
  // Stays unset when not given, so the run can tell that the shipped templates are wanted.
  if (options.templates) options.templates = std::filesystem::absolute(*options.templates);
  return options;
}

}  // namespace zelk
