/*
 * Counts the bits set in the process's affinity mask (0xF gives 4), or else asks the standard
 * library.
 */
#include <windows.h>

#include <bit>
#include <thread>

#include "platform/thread_count.h"

namespace zelk {

unsigned UsableCores() {
  DWORD_PTR process = 0, system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
    return unsigned(std::popcount(uint64_t(process)));
  return std::thread::hardware_concurrency();
}

}  // namespace zelk
