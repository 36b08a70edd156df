// The Mustache templates of the web site: index.mustache for index.html and
// station.mustache for each station's page.
#pragma once

#include <filesystem>
#include <string>

namespace zelk {

struct SiteTemplates {
  std::string index, station;
};

// The templates shipped in share/zelkresults/templates, as built in.
SiteTemplates ShippedTemplates();

// The committee's own from `directory`. Throws IoFailure when one cannot
// be read, or is not a template that Mustache can parse (its reason given).
SiteTemplates ReadTemplates(const std::filesystem::path& directory);

// Throws IoFailure naming `name` when the text is no template.
void CheckTemplate(const std::string& name, const std::string& text);

}  // namespace zelk
