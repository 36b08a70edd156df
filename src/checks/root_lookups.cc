/*
 * Answers questions about a worked call from its root call, taking what was prepared for the QSO's
 * position when there is some and working it out otherwise.
 */
#include "checks/root_lookups.h"

#include "checks/prepared_log.h"
#include "checks/program.h"
#include "text/strings.h"

namespace zelk {

std::string_view RootOfCall(Program& p, std::string_view call) {
  return p.lists.indexes.Calls().RootOf(call);
}

std::optional<int> DatabaseLookupOfRoot(const Program& p, std::string_view root) {
  // The root is upper-cased for the lookup; when several database entries share the call, the
  // first one found is returned.
  const std::vector<uint32_t>& found = DatabaseEntriesWithCall(p.reference.database, UpperCase(root));
  if (found.empty()) return std::nullopt;
  return int(found.front());
}

std::string_view RootOfQSO(Program& p, int position, const QSORecord& qso) {
  if (const PreparedQSO* prepared = PreparedAt(p, position)) return prepared->root;
  return RootOfCall(p, qso.call);
}

std::optional<int> DatabaseLookupOfQSO(const Program& p, int position, std::string_view root) {
  // A prepared entry is final even when it holds no database entry: `root` is then not looked up
  // again.
  if (const PreparedQSO* prepared = PreparedAt(p, position)) return prepared->database_entry;
  return DatabaseLookupOfRoot(p, root);
}

bool IsBadRoot(const Program& p, std::string_view root) {
  return !PairsWithBadCall(p.reference.bad_calls, root).empty();
}

}  // namespace zelk
