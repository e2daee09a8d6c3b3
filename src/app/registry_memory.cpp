/*
 * Keeps the keys in one map and the open handles in another, so a handle is just a number that
 * leads to a folded root and path. OpenKey gives out the number, QueryValue follows it to the
 * values and CloseKey forgets it. Access rights and value names are logged even when the call
 * fails.
 */
#include "registry_memory.h"

#include <algorithm>
#include <cstring>

namespace olv::sysinfo {

std::string MemoryRegistry::Fold(const std::string& name)
{
    std::string folded = name;
    // Only A to Z change, whatever the locale; bytes above 127 stay as they are, so accented
    // letters still differ by case.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return folded;
}

void MemoryRegistry::AddKey(RootKey root, const std::string& key)
{
    // Indexing creates a missing key and leaves the values of an existing one alone.
    m_keys[{uint32_t(root), Fold(key)}];
}

void MemoryRegistry::SetValue(RootKey root, const std::string& key, const std::string& name, uint32_t type,
                              std::vector<unsigned char> bytes)
{
    m_keys[{uint32_t(root), Fold(key)}][Fold(name)] = Value{type, std::move(bytes)};
}

void MemoryRegistry::SetString(RootKey root, const std::string& key, const std::string& name, const std::string& text)
{
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.push_back(0);
    SetValue(root, key, name, kRegSz, std::move(bytes));
}

void MemoryRegistry::SetDword(RootKey root, const std::string& key, const std::string& name, uint32_t number)
{
    SetValue(root, key, name, kRegDword,
             {uint8_t(number), uint8_t(number >> 8), uint8_t(number >> 16), uint8_t(number >> 24)});
}

int32_t MemoryRegistry::OpenKey(RootKey root, const std::string& subKey, uint32_t access, Handle& key)
{
    m_accessAsked.push_back(access);
    const KeyName name{uint32_t(root), Fold(subKey)};
    if (m_keys.find(name) == m_keys.end())
        return kErrorFileNotFound;
    // Numbers count up and are not given out again, so a closed handle stays invalid.
    key = m_nextHandle++;
    m_open[key] = name;
    ++m_opened;
    return kErrorSuccess;
}

int32_t MemoryRegistry::QueryValue(Handle key, const std::string& valueName, uint32_t& type, unsigned char* data,
                                   uint32_t& size)
{
    m_queried.push_back(valueName);
    const auto open = m_open.find(key);
    if (open == m_open.end())
        return kErrorInvalidHandle;
    const Values& values = m_keys[open->second];
    const auto it = values.find(Fold(valueName));
    if (it == values.end())
        return kErrorFileNotFound;
    const Value& value = it->second;
    type = value.type;
    const uint32_t needed = uint32_t(value.bytes.size());
    // A null buffer asks for the length alone and succeeds; a short one, say 4 bytes for a 5-byte
    // value, fails with size set to 5 and nothing copied.
    if (data == nullptr || size < needed) {
        size = needed;
        return data == nullptr ? kErrorSuccess : kErrorMoreData;
    }
    if (needed > 0)
        std::memcpy(data, value.bytes.data(), needed);
    size = needed;
    return kErrorSuccess;
}

int32_t MemoryRegistry::CloseKey(Handle key)
{
    if (m_open.erase(key) == 0)
        return kErrorInvalidHandle;
    ++m_closed;
    return kErrorSuccess;
}

}  // namespace olv::sysinfo
