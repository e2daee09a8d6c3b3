// Finding and starting the system information program through two registry
// values. Plain C++ without Qt: the registry, the file test, the program
// start and the message come in through the small interfaces below, so that
// the same algorithm runs in the program (Qt's file test and program start)
// and in a Windows test (Win32's).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace olv::sysinfo {

// Roots of the registry; numbered as the system numbers them.
enum class RootKey : uint32_t {
    LocalMachine = 0x80000002u,
};

// Access rights: KEY_READ (query value, enumerate subkeys, notify, read
// control). The value is only read, so no write rights are asked.
inline constexpr uint32_t kKeyRead = 0x20019u;

// Value types.
inline constexpr uint32_t kRegSz = 1;     // a string
inline constexpr uint32_t kRegDword = 4;  // a 32-bit number, low byte first

// Results of the registry calls, as the system gives them.
inline constexpr int32_t kErrorSuccess = 0;
inline constexpr int32_t kErrorFileNotFound = 2;
inline constexpr int32_t kErrorInvalidHandle = 6;
inline constexpr int32_t kErrorMoreData = 234;

// The bytes GetKeyValue lets the registry write.
inline constexpr uint32_t kValueBufferSize = 1024;

// The two values that lead to the program, and the program's file name.
inline constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoValue = "PATH";
inline constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoLocationValue = "MSINFO";
inline constexpr const char* kSysInfoProgram = "\\MSINFO32.EXE";

inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// The three registry calls, shaped as RegOpenKeyExA, RegQueryValueExA and
// RegCloseKey. Each returns kErrorSuccess or the system's error code.
class Registry {
public:
    using Handle = std::uintptr_t;  // an open key
    virtual ~Registry() = default;

    // Opens `subKey` under `root` with the access rights `access`; on
    // success `key` is the open key, to be closed by CloseKey.
    virtual int32_t OpenKey(RootKey root, const std::string& subKey, uint32_t access, Handle& key) = 0;

    // Reads the value `valueName` of an open key into `data`. On entry `size`
    // is the number of bytes `data` holds; on success `type` is the value's
    // type and `size` the number of bytes written. A value longer than the
    // buffer fails (kErrorMoreData); a missing one gives kErrorFileNotFound.
    virtual int32_t QueryValue(Handle key, const std::string& valueName, uint32_t& type, unsigned char* data,
                               uint32_t& size) = 0;

    virtual int32_t CloseKey(Handle key) = 0;
};

// Whether an ordinary file (not a folder) of that name exists.
class FileTest {
public:
    virtual ~FileTest() = default;
    virtual bool IsFile(const std::string& path) = 0;
};

// Starts the program of that file name, without a shell and without
// arguments, in a normal window that takes the focus. False when it cannot
// be started.
class ProgramStart {
public:
    virtual ~ProgramStart() = default;
    virtual bool Start(const std::string& program) = 0;
};

// Shows a message to the user (a message box with an OK button and the
// application's title as caption).
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Show(const std::string& text) = 0;
};

// A read that must end the search at once (a value reported as 0 bytes
// long). The key is closed before it is thrown.
class KeyValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the value `valueName` of the key `keyName` under `root` into
// `keyVal`:
// - opens the key with kKeyRead; if that fails, keyVal becomes empty: false;
// - reads the value into a buffer of kValueBufferSize bytes; if that fails
//   (no such value, or longer than the buffer), keyVal becomes empty: false;
// - a value of 0 bytes throws KeyValueError;
// - drops the last byte reported if it is a zero byte;
// - a string (kRegSz) gives keyVal the bytes; a 32-bit number (kRegDword)
//   gives the decimal text of the number in its first (at most four) bytes,
//   low byte first, four bytes read as a signed 32-bit number; any other
//   type leaves keyVal as given;
// - true.
// The key is closed on every road out of it.
bool GetKeyValue(Registry& registry, RootKey root, const std::string& keyName, const std::string& valueName,
                 std::string& keyVal);

// Starts the system information program: the program that kSysInfoValue
// names (not tested first), else the kSysInfoProgram in the folder that
// kSysInfoLocationValue names if that file exists. Anything else, a failure
// inside GetKeyValue or a program that does not start, shows
// kSysInfoUnavailable.
void StartSysInfo(Registry& registry, FileTest& files, ProgramStart& programs, MessageSink& messages);

}  // namespace olv::sysinfo
