// The system-information search on Windows: GetKeyValue and StartSysInfo
// over the system's own registry (RegOpenKeyExA, RegQueryValueExA,
// RegCloseKey), with Win32's file test and program start. A small helper
// program (olv_marker.exe, built beside this one) stands in for the system
// information program and leaves a marker file when it runs, so that a start
// is seen, not assumed.
//
// The fixture writes the values into HKEY_LOCAL_MACHINE of the Wine prefix
// through RegSetValueExW (as the system stores strings) and removes its keys
// before and after every case; the tests run one at a time.
#include "registry_win32.h"
#include "sysinfo.h"
#include "win32_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace olv::sysinfo;
namespace fs = std::filesystem;

namespace {

const std::string kUnavailable = "System Information Is Unavailable At This Time";
constexpr RootKey kLM = RootKey::LocalMachine;
constexpr const char* kTestKey = "SOFTWARE\\Olvanta Tests\\Values";

// Forwards to the system's registry and notes what its caller did: the
// access asked at every open, the values queried, and every close, which
// must name a key that is open (the system refuses the others). Every key
// it opens is tried for writing, which a key opened for reading refuses.
class CountingRegistry final : public Registry {
public:
    explicit CountingRegistry(Registry& inner) : m_inner(inner) {}

    int32_t OpenKey(RootKey root, const std::string& subKey, uint32_t access, Handle& key) override
    {
        accessAsked.push_back(access);
        const int32_t rc = m_inner.OpenKey(root, subKey, access, key);
        if (rc == kErrorSuccess) {
            ++opened;
            open.insert(key);
            const HKEY opened = reinterpret_cast<HKEY>(key);
            if (RegSetValueExA(opened, kProbe, 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2) == ERROR_SUCCESS) {
                ++writable;
                RegDeleteValueA(opened, kProbe);
            }
        }
        return rc;
    }

    int32_t QueryValue(Handle key, const std::string& valueName, uint32_t& type, unsigned char* data,
                       uint32_t& size) override
    {
        queried.push_back(valueName);
        return m_inner.QueryValue(key, valueName, type, data, size);
    }

    int32_t CloseKey(Handle key) override
    {
        const int32_t rc = m_inner.CloseKey(key);
        if (rc == kErrorSuccess && open.erase(key) == 1)
            ++closed;
        else
            ++badCloses;
        return rc;
    }

    std::vector<uint32_t> accessAsked;
    std::vector<std::string> queried;
    std::set<Handle> open;
    int opened = 0;
    int closed = 0;
    int badCloses = 0;
    int writable = 0;  // keys that took a value

private:
    static constexpr const char* kProbe = "olvanta write probe";
    Registry& m_inner;
};

// Forwards to another program start and notes the programs asked for and
// the ones that started.
class RecordingStart final : public ProgramStart {
public:
    explicit RecordingStart(ProgramStart& inner) : m_inner(inner) {}
    bool Start(const std::string& program) override
    {
        tried.push_back(program);
        const bool ok = m_inner.Start(program);
        if (ok)
            started.push_back(program);
        return ok;
    }
    std::vector<std::string> tried;
    std::vector<std::string> started;

private:
    ProgramStart& m_inner;
};

struct RecordingMessages final : MessageSink {
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

std::wstring Wide(const std::string& ascii)
{
    return {ascii.begin(), ascii.end()};
}

bool KeyExists(const char* key)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WindowsSysInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        RemoveKeys();
        for (const char* key : {kSysInfoKey, kSysInfoLocationKey, kTestKey})
            ASSERT_FALSE(KeyExists(key)) << key;

        char self[MAX_PATH];
        const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
        ASSERT_TRUE(length > 0 && length < MAX_PATH);
        m_helper = fs::path(std::string(self, length)).parent_path() / "olv_marker.exe";
        ASSERT_TRUE(fs::is_regular_file(m_helper)) << m_helper.string();

        // The first exception a thread throws gives the runtime's thread
        // record its handles; thrown here, they do not count as left open.
        try {
            throw KeyValueError("first");
        } catch (const KeyValueError&) {
        }

        // Blanks in the folder names, as in the system's own folders.
        m_root = fs::temp_directory_path() / ("olv sysinfo " + std::to_string(GetCurrentProcessId()));
        fs::remove_all(m_root);
        ASSERT_TRUE(fs::create_directories(m_root));
    }

    void TearDown() override
    {
        RemoveKeys();
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    static void RemoveKeys()
    {
        for (const char* key : {kSysInfoKey, kSysInfoLocationKey, kTestKey})
            RegDeleteTreeA(HKEY_LOCAL_MACHINE, key);
    }

    // Writes a value as its bytes; the key is created when missing.
    static void Put(const char* key, const char* name, DWORD type, const void* data, DWORD bytes)
    {
        HKEY created = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &created, nullptr),
                  ERROR_SUCCESS)
            << key;
        EXPECT_EQ(RegSetValueExW(created, Wide(name).c_str(), 0, type, static_cast<const BYTE*>(data), bytes),
                  ERROR_SUCCESS)
            << key << " " << name;
        RegCloseKey(created);
    }
    // A string as the system keeps one: UTF-16 with its terminating zero.
    static void PutString(const char* key, const char* name, const std::string& text, DWORD type = REG_SZ)
    {
        const std::wstring wide = Wide(text);
        Put(key, name, type, wide.c_str(), DWORD((wide.size() + 1) * sizeof(wchar_t)));
    }
    static void PutDword(const char* key, const char* name, DWORD number)
    {
        Put(key, name, REG_DWORD, &number, sizeof number);
    }
    static void PutKey(const char* key)
    {
        HKEY created = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &created, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(created);
    }

    // A fresh folder under the test's own.
    fs::path Folder(const std::string& name)
    {
        const fs::path folder = m_root / name;
        fs::create_directories(folder);
        return folder;
    }
    // A copy of the helper program at that place.
    std::string PlaceHelper(const fs::path& path)
    {
        fs::copy_file(m_helper, path, fs::copy_options::overwrite_existing);
        return path.string();
    }

    static fs::path Marker(const std::string& program) { return fs::path(program + ".ran"); }

    // Whether the program's marker appears within the time (a started
    // process takes a moment under Wine).
    static bool Ran(const std::string& program)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do {
            if (fs::exists(Marker(program)))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < end);
        return fs::exists(Marker(program));
    }

    // Every key opened was opened for reading only, and closed exactly once.
    static void ExpectKeysClosedAndReadOnly(const CountingRegistry& registry)
    {
        EXPECT_TRUE(registry.open.empty());
        EXPECT_EQ(registry.closed, registry.opened);
        EXPECT_EQ(registry.badCloses, 0);
        EXPECT_EQ(registry.writable, 0);
        for (uint32_t access : registry.accessAsked)
            EXPECT_EQ(access, kKeyRead);
    }

    // The number of handles this process holds, so that a key or process
    // handle left open shows. Read from the system's handle table
    // (GetProcessHandleCount answers 0 under Wine).
    static long Handles()
    {
        struct Entry {
            void* object;
            ULONG_PTR process;
            ULONG_PTR handle;
            ULONG access;
            USHORT creatorBackTrace;
            USHORT objectType;
            ULONG attributes;
            ULONG reserved;
        };
        struct Table {
            ULONG_PTR count;
            ULONG_PTR reserved;
            Entry entries[1];
        };
        using Query = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);
        constexpr ULONG kExtendedHandleInformation = 64;
        constexpr LONG kLengthMismatch = LONG(0xC0000004);
        static const auto query = reinterpret_cast<Query>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
        if (query == nullptr) {
            ADD_FAILURE() << "no NtQuerySystemInformation";
            return -1;
        }
        std::vector<unsigned char> buffer(1 << 20);
        ULONG length = 0;
        LONG status;
        while ((status = query(kExtendedHandleInformation, buffer.data(), ULONG(buffer.size()), &length)) ==
               kLengthMismatch)
            buffer.resize(buffer.size() * 2);
        if (status != 0) {
            ADD_FAILURE() << "the handle table cannot be read: " << std::hex << status;
            return -1;
        }
        const auto* table = reinterpret_cast<const Table*>(buffer.data());
        long count = 0;
        for (ULONG_PTR i = 0; i < table->count; ++i)
            count += table->entries[i].process == GetCurrentProcessId() ? 1 : 0;
        return count;
    }

    fs::path m_helper;
    fs::path m_root;
};

// What StartSysInfo is given and what it must do.
enum class First { Absent, KeyOnly, Helper, MissingProgram, Dword, Binary, Empty, TooLong };
enum class Second { Absent, WithProgram, WithoutProgram, FolderNamedLikeIt, TooLong };
// A program asked for: the text of the first value, or MSINFO32.EXE in the
// second value's folder.
enum class Program { Nothing, FirstValue, SecondFolder };

struct Case {
    const char* name;
    First first;
    Second second;
    std::vector<Program> tried;  // the programs asked for, in order
    Program started;
    bool message;
    std::vector<std::string> queried;
};

}  // namespace

// ------------------------------------------------------------ Win32's file test and program start

TEST_F(WindowsSysInfo, TheFileTestTakesOrdinaryFilesOnly)
{
    const fs::path folder = Folder("Shared Tools");
    const std::string file = PlaceHelper(folder / "MSINFO32.EXE");
    fs::create_directories(folder / "folder" / "MSINFO32.EXE");

    Win32FileTest files;
    EXPECT_TRUE(files.IsFile(file));
    EXPECT_TRUE(files.IsFile((folder / "msinfo32.exe").string()));  // names without regard to case
    EXPECT_FALSE(files.IsFile((folder / "folder" / "MSINFO32.EXE").string()));
    EXPECT_FALSE(files.IsFile(folder.string()));
    EXPECT_FALSE(files.IsFile((folder / "MSINFO64.EXE").string()));
    EXPECT_FALSE(files.IsFile((folder / "gone" / "MSINFO32.EXE").string()));
    EXPECT_FALSE(files.IsFile(""));
}

TEST_F(WindowsSysInfo, TheProgramStartRunsExactlyThatFileInANormalWindow)
{
    const std::string program = PlaceHelper(Folder("Microsoft Shared\\MSInfo") / "helper.exe");
    Win32ProgramStart programs;
    const long handles = Handles();
    ASSERT_TRUE(programs.Start(program));
    EXPECT_EQ(Handles(), handles);  // the process and thread handles are closed
    ASSERT_TRUE(Ran(program));
    // Its command line is its own quoted name, nothing more, and its window
    // is shown normally (SW_SHOWNORMAL).
    EXPECT_EQ(ReadFile(Marker(program)), "\"" + program + "\"\n1\n");

    // A missing file, a folder, no name: nothing starts.
    const fs::path folder = Folder("no program");
    for (const std::string& name : {(folder / "gone.exe").string(), folder.string(), std::string()})
        EXPECT_FALSE(programs.Start(name)) << name;
}

// ------------------------------------------------------------ GetKeyValue over the system's registry

TEST_F(WindowsSysInfo, GetKeyValueReadsStringsAndNumbersAndLeavesOtherTypes)
{
    const std::string fills(1023, 'x');      // 1023 bytes and the zero: the whole buffer
    const std::string overflows(1024, 'x');  // one byte more
    const struct {
        const char* name;
        std::function<void()> put;
        bool read;
        std::string text;  // what "given" becomes
    } cases[] = {
        {"string", [] { PutString(kTestKey, "Value", "C:\\Program Files\\MSInfo\\msinfo32.exe"); }, true,
         "C:\\Program Files\\MSInfo\\msinfo32.exe"},
        {"string filling the buffer", [&] { PutString(kTestKey, "Value", fills); }, true, fills},
        {"string one byte too long", [&] { PutString(kTestKey, "Value", overflows); }, false, ""},
        {"number 5", [] { PutDword(kTestKey, "Value", 5); }, true, "5"},
        {"number 0x12345678", [] { PutDword(kTestKey, "Value", 0x12345678); }, true, "305419896"},
        {"number 0xFFFFFFFF", [] { PutDword(kTestKey, "Value", 0xFFFFFFFF); }, true, "-1"},
        {"expandable string", [] { PutString(kTestKey, "Value", "%windir%", REG_EXPAND_SZ); }, true, "given"},
        {"binary", [] { Put(kTestKey, "Value", REG_BINARY, "C:\\x.exe", 8); }, true, "given"},
        {"no such value", [] { PutString(kTestKey, "Other", "C:\\x.exe"); }, false, ""},
        {"no such key", [] {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveKeys();
        c.put();
        Win32Registry system;
        CountingRegistry registry(system);
        std::string text = "given";
        const long handles = Handles();
        EXPECT_EQ(GetKeyValue(registry, kLM, kTestKey, "Value", text), c.read);
        EXPECT_EQ(Handles(), handles);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(registry.accessAsked, std::vector<uint32_t>{kKeyRead});
        ExpectKeysClosedAndReadOnly(registry);
    }
}

// scripts/test-win32 puts these two values with `wine reg add` before the
// tests run.
TEST_F(WindowsSysInfo, ValuesPutWithTheRegistryToolAreReadThroughTheLayer)
{
    const char* const probe = "SOFTWARE\\Olvanta Wine Probe";
    Win32Registry system;
    CountingRegistry registry(system);
    std::string path = "given", number = "given";
    EXPECT_TRUE(GetKeyValue(registry, kLM, probe, "PATH", path));
    EXPECT_EQ(path, "C:\\Olvanta Probe\\msinfo32.exe");
    EXPECT_TRUE(GetKeyValue(registry, kLM, probe, "Number", number));
    EXPECT_EQ(number, "42");
    EXPECT_EQ(registry.accessAsked, (std::vector<uint32_t>{kKeyRead, kKeyRead}));
    ExpectKeysClosedAndReadOnly(registry);
}

TEST_F(WindowsSysInfo, GetKeyValueThrowsOnAValueOfNoBytesAfterClosingTheKey)
{
    Put(kTestKey, "Value", REG_SZ, nullptr, 0);
    Win32Registry system;
    CountingRegistry registry(system);
    std::string text = "given";
    const long handles = Handles();
    EXPECT_THROW(GetKeyValue(registry, kLM, kTestKey, "Value", text), KeyValueError);
    EXPECT_EQ(Handles(), handles);
    EXPECT_EQ(registry.opened, 1);
    ExpectKeysClosedAndReadOnly(registry);
}

// ------------------------------------------------------------ StartSysInfo

namespace {

// Sets up one case in its own folder and runs StartSysInfo over the
// system's registry, file test and program start.
class StartSysInfoCases : public WindowsSysInfo {
protected:
    void Run(const Case& c, int number)
    {
        SCOPED_TRACE(c.name);
        RemoveKeys();
        const fs::path folder = Folder("case " + std::to_string(number));

        std::string firstText;  // what the first value names, as read
        switch (c.first) {
        case First::Absent:
            break;
        case First::KeyOnly:
            PutKey(kSysInfoKey);
            break;
        case First::Helper:
            firstText = PlaceHelper(Folder("case " + std::to_string(number) + "\\first place") / "helper.exe");
            PutString(kSysInfoKey, kSysInfoValue, firstText);
            break;
        case First::MissingProgram:
            firstText = (folder / "gone" / "msinfo32.exe").string();
            PutString(kSysInfoKey, kSysInfoValue, firstText);
            break;
        case First::Dword:
            PutDword(kSysInfoKey, kSysInfoValue, 7);
            firstText = "7";
            break;
        case First::Binary:
            PlaceHelper(folder / "binary.exe");
            Put(kSysInfoKey, kSysInfoValue, REG_BINARY, (folder / "binary.exe").string().c_str(),
                DWORD((folder / "binary.exe").string().size()));
            break;  // another type: read, with the text left empty
        case First::Empty:
            Put(kSysInfoKey, kSysInfoValue, REG_SZ, nullptr, 0);
            break;
        case First::TooLong:
            PutString(kSysInfoKey, kSysInfoValue, std::string(1100, 'x'));
            break;
        }

        const fs::path secondFolder = Folder("case " + std::to_string(number) + "\\second place");
        const std::string secondProgram = secondFolder.string() + kSysInfoProgram;
        switch (c.second) {
        case Second::Absent:
            break;
        case Second::WithProgram:
            PlaceHelper(secondProgram);
            PutString(kSysInfoLocationKey, kSysInfoLocationValue, secondFolder.string());
            break;
        case Second::WithoutProgram:
            PlaceHelper(secondFolder / "MSINFO64.EXE");
            PutString(kSysInfoLocationKey, kSysInfoLocationValue, secondFolder.string());
            break;
        case Second::FolderNamedLikeIt:
            fs::create_directories(secondProgram);
            PutString(kSysInfoLocationKey, kSysInfoLocationValue, secondFolder.string());
            break;
        case Second::TooLong:
            PutString(kSysInfoLocationKey, kSysInfoLocationValue, std::string(1100, 'y'));
            break;
        }

        const auto programOf = [&](Program p) { return p == Program::SecondFolder ? secondProgram : firstText; };
        std::vector<std::string> tried;
        for (Program p : c.tried)
            tried.push_back(programOf(p));

        Win32Registry system;
        CountingRegistry registry(system);
        Win32FileTest files;
        Win32ProgramStart win32Start;
        RecordingStart programs(win32Start);
        RecordingMessages messages;
        const long handles = Handles();
        StartSysInfo(registry, files, programs, messages);
        EXPECT_EQ(Handles(), handles);

        EXPECT_EQ(messages.shown, c.message ? std::vector<std::string>{kUnavailable} : std::vector<std::string>{});
        EXPECT_EQ(programs.tried, tried);
        EXPECT_EQ(registry.queried, c.queried);
        ExpectKeysClosedAndReadOnly(registry);

        // The program that should start leaves its marker; the others,
        // given time, leave none.
        if (c.started != Program::Nothing) {
            EXPECT_EQ(programs.started, std::vector<std::string>{programOf(c.started)});
            EXPECT_TRUE(Ran(programOf(c.started)));
        } else {
            EXPECT_TRUE(programs.started.empty());
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        if (c.first == First::Helper && c.started != Program::FirstValue) {
            EXPECT_FALSE(fs::exists(Marker(firstText)));
        }
        if (c.second == Second::WithProgram && c.started != Program::SecondFolder) {
            EXPECT_FALSE(fs::exists(Marker(secondProgram)));
        }
        if (c.first == First::Binary) {
            EXPECT_FALSE(fs::exists(Marker((folder / "binary.exe").string())));
        }
    }
};

}  // namespace

TEST_F(StartSysInfoCases, TheFirstValueIsTakenWhenItCanBeReadAndNothingElseIs)
{
    // The second value always leads to a startable MSINFO32.EXE, so that a
    // look at it would show.
    const std::vector<std::string> path{kSysInfoValue};
    const std::vector<std::string> both{kSysInfoValue, kSysInfoLocationValue};
    const Case cases[] = {
        {"names the program",
         First::Helper,
         Second::WithProgram,
         {Program::FirstValue},
         Program::FirstValue,
         false,
         path},
        {"names a missing program",
         First::MissingProgram,
         Second::WithProgram,
         {Program::FirstValue},
         Program::Nothing,
         true,
         path},
        {"a number", First::Dword, Second::WithProgram, {Program::FirstValue}, Program::Nothing, true, path},
        {"another type: an empty text",
         First::Binary,
         Second::WithProgram,
         {Program::FirstValue},
         Program::Nothing,
         true,
         path},
        {"no bytes: at once", First::Empty, Second::WithProgram, {}, Program::Nothing, true, path},
        {"longer than the buffer: not read",
         First::TooLong,
         Second::WithProgram,
         {Program::SecondFolder},
         Program::SecondFolder,
         false,
         both},
    };
    int number = 0;
    for (const Case& c : cases)
        Run(c, ++number);
}

TEST_F(StartSysInfoCases, WithoutTheFirstValueTheSecondFolderMustHoldTheProgram)
{
    const std::vector<std::string> both{kSysInfoValue, kSysInfoLocationValue};
    const std::vector<std::string> second{kSysInfoLocationValue};
    const Case cases[] = {
        {"no first key, program there",
         First::Absent,
         Second::WithProgram,
         {Program::SecondFolder},
         Program::SecondFolder,
         false,
         second},
        {"first key without its value, program there",
         First::KeyOnly,
         Second::WithProgram,
         {Program::SecondFolder},
         Program::SecondFolder,
         false,
         both},
        {"no program in the folder", First::Absent, Second::WithoutProgram, {}, Program::Nothing, true, second},
        {"a folder of that name", First::KeyOnly, Second::FolderNamedLikeIt, {}, Program::Nothing, true, both},
        {"both longer than the buffer", First::TooLong, Second::TooLong, {}, Program::Nothing, true, both},
        {"neither key", First::Absent, Second::Absent, {}, Program::Nothing, true, {}},
    };
    int number = 0;
    for (const Case& c : cases)
        Run(c, ++number);
}
