// How many threads the program's parallel work uses: ZELKCHECK_THREADS when
// it is a whole number from 1 to kMaxThreads (1 runs everything on the
// calling thread, exactly as a build without threads would), else the
// cores the process may run on, at most kMaxThreads.
#pragma once

namespace zelk {

inline constexpr int kMaxThreads = 16;

// The rule, on the variable's text (null when unset) and the core count the
// system reports (0 when it cannot tell).
int ThreadCountFrom(const char* setting, unsigned cores);

// The cores this process may run on (taskset, a container's limit, a job's
// affinity), which can be fewer than the machine has; 0 when unknown.
unsigned UsableCores();

// The rule on this process's environment and machine.
int ThreadCount();

}  // namespace zelk
