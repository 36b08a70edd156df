#include "checks/root_lookups.h"

#include "program.h"
#include "text/strings.h"

namespace zelk {

std::string_view RootOfCall(Program& p, std::string_view call) {
  return p.lists.indexes.Calls().RootOf(call);
}

std::optional<int> DatabaseLookupOfRoot(const Program& p, std::string_view root) {
  const std::vector<uint32_t>& found = DatabaseEntriesWithCall(p.database, UpperCase(root));
  if (found.empty()) return std::nullopt;
  return int(found.front());
}

bool IsBadRoot(const Program& p, std::string_view root) {
  return !PairsWithBadCall(p.bad_calls, root).empty();
}

}  // namespace zelk
