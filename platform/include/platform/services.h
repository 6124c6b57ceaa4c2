// The platform's plain functions. Like every export of the platform they never throw.
#pragma once

#include "framework/com_call.h"

#ifdef ZUVO_BUILDING_PLATFORM
#define ZUVO_PLATFORM_API ZUVO_EXPORT
#else
#define ZUVO_PLATFORM_API ZUVO_IMPORT
#endif

extern "C"
{
    // Creates the platform's own classes without the registry and hands every other class to COM.
    ZUVO_PLATFORM_API HRESULT NqCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid,
                                               void** result) noexcept;

    // The platform's live COM objects, for a host that looks for leaks.
    ZUVO_PLATFORM_API long NqLiveObjectCount() noexcept;
}

// Reads right to left when the user interface does.
ZUVO_PLATFORM_API int NqMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) noexcept;

// A PNG or bitmap resource as a bitmap that the caller deletes; null when there is none. A null type tries "PNG",
// then RT_BITMAP. A PNG gives a 32-bit bitmap with premultiplied alpha.
ZUVO_PLATFORM_API HBITMAP LoadImageResource(HINSTANCE resources, const wchar_t* name, const wchar_t* type) noexcept;

// An icon that the caller destroys.
ZUVO_PLATFORM_API HICON LoadIconMirroringIfRightToLeftUI(HINSTANCE resources, unsigned id, int width,
                                                         int height) noexcept;

// The user-interface locale is the calling thread's.
namespace ZUVOLocale
{

ZUVO_PLATFORM_API LCID GetLocale() noexcept;

// The primary language alone, such as LANG_JAPANESE.
ZUVO_PLATFORM_API LANGID GetLangID() noexcept;
ZUVO_PLATFORM_API bool IsRightToLeftUI() noexcept;

// Loads the resources of "<folder>\<locale or language>\<file>", as in "de\zuvoControls.dll", for the module
// "<folder>\<file>"; null when there are none. The caller frees the module.
ZUVO_PLATFORM_API HINSTANCE LoadLocalizedRes(HINSTANCE module) noexcept;

} // namespace ZUVOLocale

namespace ZUVOSxS
{

// The installation's name is its product followed by its version.
struct Installation
{
    wchar_t product[64];
    wchar_t version[32];
    wchar_t folder[MAX_PATH];
};

ZUVO_PLATFORM_API bool GetCurrentInstallation(Installation& installation) noexcept;

} // namespace ZUVOSxS

// Settings under "SOFTWARE\ZUVO" live in the current installation's subtree. A value that is missing or of another
// type reads as the fallback, or as a null text. The caller frees the text.
ZUVO_PLATFORM_API long GetRegInt(const wchar_t* key, const wchar_t* name, long fallback, HKEY hive) noexcept;
ZUVO_PLATFORM_API HRESULT GetRegString(const wchar_t* key, const wchar_t* name, HKEY hive, BSTR* text) noexcept;
ZUVO_PLATFORM_API bool WriteRegInt(const wchar_t* key, const wchar_t* name, long value, HKEY hive) noexcept;
ZUVO_PLATFORM_API bool WriteRegString(const wchar_t* key, const wchar_t* name, const wchar_t* text, HKEY hive) noexcept;

namespace zuvo
{

// Null when the object cannot be made.
template <class Interface> ComPtr<Interface> TryCreate(REFCLSID clsid) noexcept
{
    ComPtr<Interface> object;
    NqCreateInstance(clsid, nullptr, CLSCTX_ALL, IidOf<Interface>(), object.PutVoid());
    return object;
}

// Throws the failure.
template <class Interface> ComPtr<Interface> Create(REFCLSID clsid)
{
    ComPtr<Interface> object;
    Check(NqCreateInstance(clsid, nullptr, CLSCTX_ALL, IidOf<Interface>(), object.PutVoid()));
    return object;
}

} // namespace zuvo
