// Stands in for the system information program in the Windows tests. When
// started it leaves "<its own file name>.ran" beside itself, holding two
// lines: the command line it was given, and how its window was asked to show
// (the show number, or "default" when the starter gave none). The file
// appears whole: it is written under another name and then renamed.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    const std::string show =
        (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? std::to_string(startup.wShowWindow) : "default";
    const std::string text = std::string(GetCommandLineA()) + "\n" + show + "\n";

    const std::string marker = std::string(self, length) + ".ran";
    const std::string part = marker + ".part";
    const HANDLE file =
        CreateFileA(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 2;
    DWORD written = 0;
    const BOOL wrote = WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
    if (!wrote || written != text.size())
        return 3;
    return MoveFileExA(part.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
