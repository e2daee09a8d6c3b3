// The benchmarks and the separate runs that measure peak memory.
#pragma once

#include <QString>

namespace olv::bench {

// Registers every benchmark; `program` is this executable, run again for
// the memory figures. Writes the plan of every window to windows.plan in the
// working directory.
void RegisterBenchmarks(const QString& program);

// Writes windows.plan and start.plan into the working directory: every
// window of the program, opened and described, for the bare windows of the
// memory runs and the floor program. Returns false when it cannot.
bool PreparePlan();

// One memory run ("ours": the main window with every window of the program
// open; "bare": the bare window set from windows.plan); prints the peak
// resident size in KiB. Returns the exit code.
int MemoryRun(const QString& side);

}  // namespace olv::bench
