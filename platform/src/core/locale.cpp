/*
 * Answers questions about the calling thread's locale and applies them to resources and message
 * boxes. Nothing is cached, so a changed thread locale counts from the next call.
 */
#include "framework/text.h"
#include "platform/services.h"

using namespace zuvo;

LCID ZUVOLocale::GetLocale() noexcept
{
    return GetThreadLocale();
}

LANGID ZUVOLocale::GetLangID() noexcept
{
    // Drops the regional part: 0x0409 and 0x0809 both give 0x09.
    return PRIMARYLANGID(LANGIDFROMLCID(GetLocale()));
}

bool ZUVOLocale::IsRightToLeftUI() noexcept
{
    constexpr DWORD RightToLeft = 1;
    DWORD layout = 0;
    // LOCALE_RETURN_NUMBER writes a DWORD, but the size is counted in characters, here 2. On
    // failure the layout stays 0, which means not right to left.
    GetLocaleInfoW(GetLocale(), LOCALE_IREADINGLAYOUT | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&layout),
                   sizeof layout / sizeof(wchar_t));
    return layout == RightToLeft;
}

HINSTANCE ZUVOLocale::LoadLocalizedRes(HINSTANCE module) noexcept
{
    return GuardOr<HINSTANCE>(nullptr, [&]() -> HINSTANCE {
        const std::wstring path = ModulePath(module);
        const std::size_t file = path.rfind(L'\\') + 1;
        // Tries the full name before the language: for C:\App\tool.dll, first
        // C:\App\ar-SA\tool.dll, then C:\App\ar\tool.dll.
        for (const LCTYPE kind : {LOCALE_SNAME, LOCALE_SISO639LANGNAME})
        {
            wchar_t name[LOCALE_NAME_MAX_LENGTH];
            // The count includes the terminator, so 1 is an empty name and 0 a failure.
            if (GetLocaleInfoW(GetLocale(), kind, name, LOCALE_NAME_MAX_LENGTH) <= 1)
                continue;

            // Mapped for its resources alone: none of its code runs, which makes this safe under the loader lock.
            const std::wstring localized = path.substr(0, file) + name + L'\\' + path.substr(file);
            if (HINSTANCE resources = LoadLibraryExW(localized.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
                return resources;
        }
        return nullptr;
    });
}

int NqMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) noexcept
{
    return MessageBoxW(owner, text, caption, ZUVOLocale::IsRightToLeftUI() ? type | MB_RTLREADING | MB_RIGHT : type);
}
