/*
 * Counts the cores in the calling thread's affinity mask; the fallback may return 0.
 */
#include <sched.h>

#include <thread>

#include "platform/thread_count.h"

namespace zelk {

unsigned UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return unsigned(CPU_COUNT(&cores));
  return std::thread::hardware_concurrency();
}

}  // namespace zelk
