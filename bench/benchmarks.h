// The benchmarks and the separate runs that measure peak memory.
#pragma once

#include <QString>

namespace olv::bench {

// Registers every benchmark; `program` is this executable, run again for
// the memory figures. Writes the editors' control lists to windows.plan in
// the working directory.
void RegisterBenchmarks(const QString& program);

// One memory run ("ours": the main window with every editor open; "bare":
// the bare window set from windows.plan); prints the peak resident size in
// KiB. Returns the exit code.
int MemoryRun(const QString& side);

// One start in a fresh process ("ours", "bare", or "controls": the bare
// window set with the start editor's controls); prints its microseconds.
int StartRun(const QString& side);

}  // namespace olv::bench
