/*
 * Finds the running program's directory and supplies Windows path conventions.
 */
#include "platform/program_places.h"

#include <windows.h>

#include <string>

namespace zelk {

std::filesystem::path ProgramDirectory() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD got = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
    if (got == 0) return {};
    // A result that fills the buffer means a path cut short, so the buffer doubles (260, then 520)
    // and the call is repeated.
    if (got < name.size()) {
      name.resize(got);
      return std::filesystem::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
}

std::string_view PathListSeparators() { return ";"; }

std::vector<std::filesystem::path> LastCountryFilePlaces() { return {"\\log\\name"}; }

}  // namespace zelk
