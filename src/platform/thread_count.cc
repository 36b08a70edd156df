/*
 * Takes the thread count from the setting's text, or else from the core count.
 */
#include "platform/thread_count.h"

#include <algorithm>
#include <cstdlib>

namespace zelk {

int ThreadCountFrom(const char* setting, unsigned cores) {
  if (setting && *setting) {
    char* end = nullptr;
    const long n = std::strtol(setting, &end, 10);
    // "4x" fails the end check, "0" and "17" the range; all fall through to the cores.
    if (*end == '\0' && n >= 1 && n <= kMaxThreads) return int(n);
  }
  return int(std::clamp(cores, 1u, unsigned(kMaxThreads)));
}

int ThreadCount() { return ThreadCountFrom(std::getenv("ZELKCHECK_THREADS"), UsableCores()); }

}  // namespace zelk
