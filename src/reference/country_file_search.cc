/*
 * Builds one ordered list of directories and finds the first that holds a wanted file.
 * CountryFilePlaces takes the values from the process and hands them to CountryFilePlacesFrom as
 * plain arguments. The order in which places are appended there is the search order, because
 * FindFileDirectory stops at the first hit.
 */
#include "reference/country_file_search.h"

#include <cstdlib>

#include "platform/file_system.h"
#include "platform/program_places.h"

namespace zelk {
namespace fs = std::filesystem;
namespace {

constexpr size_t kListLimit = 80;  // directory lists are cut to this length

// The cut comes before the split, so an entry that crosses the 80th character is added as a
// shortened path, not dropped.
void AddList(std::vector<fs::path>& places, std::string_view list,
             std::string_view separators) {
  list = list.substr(0, kListLimit);
  while (!list.empty()) {
    const size_t end = list.find_first_of(separators);
    std::string_view entry = list.substr(0, end);
    if (!entry.empty()) places.emplace_back(entry);
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable becomes an empty list, from which AddList adds nothing; a string_view must
  // not be built from a null pointer.
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

std::vector<fs::path> CountryFilePlacesFrom(const fs::path& working_directory,
                                            std::string_view davit,
                                            const fs::path& program_directory,
                                            std::string_view path) {
  fs::path here = working_directory;
  // The parent_path of "/contest/work/" is "/contest/work", so without this step the second place
  // would be the working directory again.
  if (!here.has_filename()) here = here.parent_path();  // a trailing "/"
  std::vector<fs::path> places{here, here.parent_path()};
  // DAVIT's entries are also separated by ";" where the system's lists
  // are not.
  AddList(places, davit, ";" + std::string(PathListSeparators()));
  if (!program_directory.empty()) places.push_back(program_directory);
  AddList(places, path, PathListSeparators());
  for (fs::path& last : LastCountryFilePlaces()) places.push_back(std::move(last));
  return places;
}

std::vector<fs::path> CountryFilePlaces(const fs::path& working_directory) {
  // A bare "." has an empty parent path, so the directory is made absolute before its parent is
  // taken.
  return CountryFilePlacesFrom(fs::absolute(working_directory).lexically_normal(),
                               Environment("DAVIT"), ProgramDirectory(), Environment("PATH"));
}

std::string FindFileDirectory(const std::vector<fs::path>& places,
                              std::string_view name) {
  for (const fs::path& place : places) {
    FileSystem directory(place);
    if (auto found = directory.Find(name)) return found->parent_path().string();
  }
  return {};
}

}  // namespace zelk
