// A registry held in memory: empty in the program on systems without a
// registry (so System Info reports that it is unavailable), and filled by
// tests. It answers as the system does: key and value names match without
// regard to case, a missing key or value gives kErrorFileNotFound and a
// value longer than the caller's buffer kErrorMoreData.
#pragma once

#include "sysinfo.h"

#include <map>
#include <string>
#include <vector>

namespace olv::sysinfo {

class MemoryRegistry final : public Registry {
public:
    struct Value {
        uint32_t type = kRegSz;
        std::vector<unsigned char> bytes;
    };

    // Creates the key (if needed) without values.
    void AddKey(RootKey root, const std::string& key);
    // Sets a value of the key, creating the key.
    void SetValue(RootKey root, const std::string& key, const std::string& name, uint32_t type,
                  std::vector<unsigned char> bytes);
    // A string value stored with its terminating zero byte, as the system
    // stores one.
    void SetString(RootKey root, const std::string& key, const std::string& name, const std::string& text);
    // A 32-bit number, four bytes low byte first.
    void SetDword(RootKey root, const std::string& key, const std::string& name, uint32_t number);

    // What the callers did.
    const std::vector<uint32_t>& AccessAsked() const { return m_accessAsked; }  // one entry per open
    const std::vector<std::string>& ValuesQueried() const { return m_queried; }
    int OpenCount() const { return m_opened; }
    int CloseCount() const { return m_closed; }
    int KeysOpenNow() const { return int(m_open.size()); }

    int32_t OpenKey(RootKey root, const std::string& subKey, uint32_t access, Handle& key) override;
    int32_t QueryValue(Handle key, const std::string& valueName, uint32_t& type, unsigned char* data,
                       uint32_t& size) override;
    int32_t CloseKey(Handle key) override;

private:
    using Values = std::map<std::string, Value>;       // by lower-case name
    using KeyName = std::pair<uint32_t, std::string>;  // root and lower-case path
    static std::string Fold(const std::string& name);

    std::map<KeyName, Values> m_keys;
    std::map<Handle, KeyName> m_open;
    Handle m_nextHandle = 1;
    std::vector<uint32_t> m_accessAsked;
    std::vector<std::string> m_queried;
    int m_opened = 0;
    int m_closed = 0;
};

}  // namespace olv::sysinfo
