/*
 * Loads the site's two templates from a directory and parses each one at once, so that a broken
 * template stops the run by an IoFailure before any page is rendered.
 */
#include "results/site_templates.h"

#include <kainjow/mustache.hpp>

#include <fstream>
#include <sstream>

#include "platform/exit.h"

namespace zelk {

void CheckTemplate(const std::string& name, const std::string& text) {
  const kainjow::mustache::mustache parsed(text);
  if (!parsed.is_valid()) throw IoFailure{name, "is no template", parsed.error_message()};
}

SiteTemplates ReadTemplates(const std::filesystem::path& directory) {
  const auto read = [&](const char* name) {
    const std::filesystem::path path = directory / name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The stream is already in a failed state when the file could not be opened.
    if (!in) throw IoFailure{path.string(), "cannot read file"};
    CheckTemplate(path.string(), text.str());
    return text.str();
  };
  return {read("index.mustache"), read("station.mustache")};
}

}  // namespace zelk
