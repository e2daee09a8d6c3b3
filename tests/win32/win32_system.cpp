#ifdef _WIN32

#include "win32_system.h"

#include <windows.h>

namespace olv::sysinfo {

bool Win32FileTest::IsFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32ProgramStart::Start(const std::string& program)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;  // shown normally, with the focus
    PROCESS_INFORMATION process{};

    // The program is named by lpApplicationName; the command line is just
    // its quoted name, so that it sees itself as its only argument even
    // when the path holds blanks.
    std::string commandLine = "\"" + program + "\"";
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace olv::sysinfo

#endif  // _WIN32
