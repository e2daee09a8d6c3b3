/*
 * Passes each call on to the Windows registry functions and returns their status codes unchanged.
 * The HKEY travels through the interface as an integer handle and is cast back for the query and
 * the close.
 */
#ifdef _WIN32

#include "registry_win32.h"

#include <windows.h>

namespace olv::sysinfo {

namespace {

HKEY RootHandle(RootKey root)
{
    switch (root) {
    case RootKey::LocalMachine:
        break;
    }
    return HKEY_LOCAL_MACHINE;
}

}  // namespace

int32_t Win32Registry::OpenKey(RootKey root, const std::string& subKey, uint32_t access, Handle& key)
{
    HKEY opened = nullptr;
    const LONG rc = RegOpenKeyExA(RootHandle(root), subKey.c_str(), 0, REGSAM(access), &opened);
    key = reinterpret_cast<Handle>(opened);
    return int32_t(rc);
}

int32_t Win32Registry::QueryValue(Handle key, const std::string& valueName, uint32_t& type, unsigned char* data,
                                  uint32_t& size)
{
    DWORD valueType = 0;
    DWORD bytes = size;
    const LONG rc = RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(), nullptr, &valueType, data, &bytes);
    type = uint32_t(valueType);
    // Copied back on failure too: with a short buffer Windows reports the needed size here.
    size = uint32_t(bytes);
    return int32_t(rc);
}

int32_t Win32Registry::CloseKey(Handle key)
{
    return int32_t(RegCloseKey(reinterpret_cast<HKEY>(key)));
}

}  // namespace olv::sysinfo

#endif  // _WIN32
