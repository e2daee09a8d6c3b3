// The file test and the program start of Windows, as StartSysInfo takes them.
#pragma once

#ifdef _WIN32

#include "sysinfo.h"

namespace olv::sysinfo {

// GetFileAttributesA: the name exists and is not a folder.
class Win32FileTest final : public FileTest {
public:
    bool IsFile(const std::string& path) override;
};

// CreateProcessA on exactly that file (no search path, no shell, no
// arguments), in a normal window that takes the focus. The handles of the
// new process are closed at once; it is not waited for.
class Win32ProgramStart final : public ProgramStart {
public:
    bool Start(const std::string& program) override;
};

}  // namespace olv::sysinfo

#endif  // _WIN32
