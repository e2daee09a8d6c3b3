/*
 * Looks up the system information program in the registry and starts it, or shows a message.
 * StartSysInfo tries a value holding the whole path first, then one holding a folder to which the
 * program name is added; GetKeyValue reads either as text. Registry, file test, start and message
 * are passed in as interfaces.
 */
#include "sysinfo.h"

#include <array>

namespace olv::sysinfo {

namespace {

// Closes an open key when it goes out of scope, whatever road leaves.
class KeyCloser {
public:
    KeyCloser(Registry& registry, Registry::Handle key) : m_registry(registry), m_key(key) {}
    ~KeyCloser() { m_registry.CloseKey(m_key); }
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;

private:
    Registry& m_registry;
    Registry::Handle m_key;
};

std::string NumberText(const unsigned char* bytes, uint32_t size)
{
    const uint32_t n = size < 4 ? size : 4;
    uint32_t value = 0;
    for (uint32_t i = 0; i < n; ++i)
        value |= uint32_t(bytes[i]) << (8 * i);
    // Four bytes are read as signed, so FF FF FF FF gives -1.
    if (n == 4)
        return std::to_string(int32_t(value));
    return std::to_string(value);
}

}  // namespace

bool GetKeyValue(Registry& registry, RootKey root, const std::string& keyName, const std::string& valueName,
                 std::string& keyVal)
{
    Registry::Handle key = 0;
    if (registry.OpenKey(root, keyName, kKeyRead, key) != kErrorSuccess) {
        keyVal.clear();
        return false;
    }
    // Made after the open succeeded, it closes the key on the returns and throws below.
    const KeyCloser closer(registry, key);

    std::array<unsigned char, kValueBufferSize> buffer{};
    uint32_t type = 0;
    uint32_t size = kValueBufferSize;
    if (registry.QueryValue(key, valueName, type, buffer.data(), size) != kErrorSuccess) {
        keyVal.clear();
        return false;
    }
    if (size == 0)
        throw KeyValueError("the value is empty");
    if (size > kValueBufferSize)
        throw KeyValueError("the registry reported more bytes than the buffer holds");
    // Drops one zero, the end of a string. A number loses just a zero top byte: 02 01 00 00 is
    // read from three bytes and still gives 258.
    if (buffer[size - 1] == 0)
        --size;

    switch (type) {
    case kRegSz:
        keyVal.assign(reinterpret_cast<const char*>(buffer.data()), size);
        break;
    case kRegDword:
        keyVal = NumberText(buffer.data(), size);
        break;
    default:
        break;  // the text stays as the caller gave it
    }
    return true;
}

void StartSysInfo(Registry& registry, FileTest& files, ProgramStart& programs, MessageSink& messages)
{
    try {
        std::string path;
        bool found = false;
        if (GetKeyValue(registry, RootKey::LocalMachine, kSysInfoKey, kSysInfoValue, path)) {
            found = true;  // whether the program exists shows when it starts
        } else if (GetKeyValue(registry, RootKey::LocalMachine, kSysInfoLocationKey, kSysInfoLocationValue, path)) {
            path += kSysInfoProgram;
            // This path is put together here, so the file is checked before the start.
            found = files.IsFile(path);
        }
        // A failed start falls through to the message.
        if (found && programs.Start(path))
            return;
    } catch (const std::exception&) {
        // Any failure on the way ends the search with the message.
    }
    messages.Show(kSysInfoUnavailable);
}

}  // namespace olv::sysinfo
