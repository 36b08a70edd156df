/*
 * Runs a program in a child process, with its standard streams tied to files, and collects what it
 * left behind. RunZelkcheck just fills in the binary. The keys are written before the fork, and
 * the output is read after the child has ended, so it is complete and a long output cannot block
 * the child.
 */
#include "run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zelk {
namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ProgramRun RunZelkcheck(const std::filesystem::path& directory,
                        const std::string& keys,
                        const std::vector<std::string>& arguments,
                        const Environment& environment) {
  return RunProgram(ZELKCHECK_BINARY, directory, keys, arguments, environment);
}

ProgramRun RunProgram(const char* binary, const std::filesystem::path& directory,
                      const std::string& keys, const std::vector<std::string>& arguments,
                      const Environment& environment) {
  // The files lie beside the directory, not in it, so tests can compare its contents before and
  // after a run.
  std::filesystem::path scratch = directory.parent_path();
  std::string base = directory.filename().string();
  std::filesystem::path in = scratch / (base + ".keys");
  std::filesystem::path out = scratch / (base + ".out");
  std::filesystem::path err = scratch / (base + ".err");
  std::ofstream(in, std::ios::binary) << keys;
  ProgramRun run;
  std::vector<std::string> words = {std::filesystem::path(binary).filename().string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // Pointers are taken once the list is complete, as a growing vector would move its strings.
  // execv needs the closing null.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    // After this, relative paths would resolve in the new directory, so the directory and the
    // binary should be given as absolute paths. _exit leaves the test's copied buffers and exit
    // handlers alone.
    if (chdir(directory.c_str()) != 0) _exit(127);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    if (!freopen(in.c_str(), "rb", stdin) || !freopen(out.c_str(), "wb", stdout) ||
        !freopen(err.c_str(), "wb", stderr))
      _exit(127);
    execv(binary, argv.data());
    _exit(127);
  }
  int wait_status = 0;
  waitpid(child, &wait_status, 0);
  run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  run.signal = WIFSIGNALED(wait_status) ? WTERMSIG(wait_status) : 0;
  run.output = Slurp(out);
  run.errors = Slurp(err);
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace zelk
