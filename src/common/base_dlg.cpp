/*
 * Gives dialogs a font for East Asian and Arabic text, and gives modeless windows dialog-style
 * keys inside a message loop that is not theirs. The keyboard hook lives while the use count is
 * positive: activation installs it, and deactivation or destruction releases it. The hook
 * procedure sees messages as the thread retrieves them and keeps the keys it has handled from
 * reaching the loop.
 */
#include "common/base_dlg.h"

#include "platform/services.h"

#include <cwchar>

namespace zuvo
{
namespace
{

void TakeCharacterSetOfLocale(LOGFONTW& font) noexcept
{
    wchar_t codePage[7] = {};
    GetLocaleInfoW(ZUVOLocale::GetLocale(), LOCALE_IDEFAULTANSICODEPAGE, codePage, std::size(codePage));

    // For a code page, the first argument is the number itself and no pointer.
    CHARSETINFO characterSet{};
    // When the translation fails, the font keeps the character set it came with.
    if (TranslateCharsetInfo(reinterpret_cast<DWORD*>(UINT_PTR{std::wcstoul(codePage, nullptr, 10)}), &characterSet,
                             TCI_SRCCODEPAGE))
        font.lfCharSet = static_cast<BYTE>(characterSet.ciCharset);
}

bool IsMenuOpen() noexcept
{
    // Thread 0 stands for the foreground thread; a failed query counts as no menu.
    GUITHREADINFO state{};
    state.cbSize = sizeof state;
    return GetGUIThreadInfo(0, &state) && (state.flags & GUI_INMENUMODE);
}

} // namespace

void SendMessageToDescendants(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool deep) noexcept
{
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        SendMessageW(child, message, wParam, lParam);
        if (deep)
            SendMessageToDescendants(child, message, wParam, lParam, deep);
    }
}

void CDialogFontHelper::SetDialogFont(HWND dialog) noexcept
{
    const LANGID language = ZUVOLocale::GetLangID();
    const bool ownCharacterSet = language == LANG_JAPANESE || language == LANG_ARABIC;
    if (!dialog || !(ownCharacterSet || language == LANG_CHINESE || language == LANG_KOREAN))
        return;

    LOGFONTW description{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    if (ownCharacterSet)
        TakeCharacterSetOfLocale(description);
    if (language == LANG_JAPANESE)
        lstrcpynW(description.lfFaceName, L"MS UI Gothic", LF_FACESIZE);

    m_font.Reset(CreateFontIndirectW(&description));
    const auto font = reinterpret_cast<WPARAM>(m_font.Get());
    SendMessageW(dialog, WM_SETFONT, font, FALSE);
    // WM_SETFONT affects just the window that receives it, so nested controls need the deep walk.
    SendMessageToDescendants(dialog, WM_SETFONT, font, FALSE, true);
}

void DialogKeyHook::OnActivate(WPARAM state) noexcept
{
    const bool minimized = HIWORD(state) != 0;
    if (LOWORD(state) == WA_INACTIVE)
        ReleaseUse();
    else if (!minimized && m_useCount < 1)
        InstallDialogMessageHook();
}

void DialogKeyHook::InstallDialogMessageHook() noexcept
{
    if (m_useCount++ == 0)
        m_hook.Reset(SetWindowsHookExW(WH_GETMESSAGE, DialogMessageHookProc, ModuleInstance(), GetCurrentThreadId()));
}

void DialogKeyHook::ReleaseUse() noexcept
{
    // Deactivation and destruction can both release the same use. A count that falls to -1 is set
    // back to 0, since the next install would otherwise count from -1 to 0 and set no hook.
    if (--m_useCount < 1)
    {
        m_hook.Reset();
        m_useCount = 0;
    }
}

LRESULT CALLBACK DialogKeyHook::DialogMessageHookProc(int code, WPARAM removal, LPARAM record) noexcept
{
    // A message that is only peeked at with PM_NOREMOVE comes round again, and its key would be
    // handled twice.
    if (code >= 0 && removal == PM_REMOVE)
    {
        MSG& message = *reinterpret_cast<MSG*>(record);
        const bool isKey = message.message >= WM_KEYDOWN && message.message <= WM_UNICHAR;
        if (isKey && !IsMenuOpen() && IsDialogMessageW(GetActiveWindow(), &message))
        {
            // The dialog manager has already processed the key; as WM_NULL it is not translated or
            // dispatched again by the loop.
            message.hwnd = nullptr;
            message.message = WM_NULL;
            message.wParam = 0;
            message.lParam = 0;
        }
    }

    // Windows ignores the first argument.
    return CallNextHookEx(nullptr, code, removal, record);
}

} // namespace zuvo
