#include "platform/thread_count.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <sched.h>

namespace zelk {

int ThreadCountFrom(const char* setting, unsigned cores) {
  if (setting && *setting) {
    char* end = nullptr;
    const long n = std::strtol(setting, &end, 10);
    if (*end == '\0' && n >= 1 && n <= kMaxThreads) return int(n);
  }
  return int(std::clamp(cores, 1u, unsigned(kMaxThreads)));
}

namespace {

// The cores this process may run on (taskset, a container's limit), which
// can be fewer than the machine has.
unsigned UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return unsigned(CPU_COUNT(&cores));
  return std::thread::hardware_concurrency();
}

}  // namespace

int ThreadCount() { return ThreadCountFrom(std::getenv("ZELKCHECK_THREADS"), UsableCores()); }

}  // namespace zelk
