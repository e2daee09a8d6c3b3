// The system's registry on Windows: RegOpenKeyExA, RegQueryValueExA and
// RegCloseKey. Plain C++ without Qt, so it also builds on its own.
#pragma once

#ifdef _WIN32

#include "sysinfo.h"

namespace olv::sysinfo {

class Win32Registry final : public Registry {
public:
    int32_t OpenKey(RootKey root, const std::string& subKey, uint32_t access, Handle& key) override;
    int32_t QueryValue(Handle key, const std::string& valueName, uint32_t& type, unsigned char* data,
                       uint32_t& size) override;
    int32_t CloseKey(Handle key) override;
};

}  // namespace olv::sysinfo

#endif  // _WIN32
