/*
 * Gives a host toolbar a field with spin arrows for the flicker period in milliseconds. OnCreate
 * loads the saved rate into the display state, and get_hWnd builds the windows on the first
 * request. Typed text and arrow clicks both reach OnParentMessage and end in ChangeRate, which
 * bounds the number, puts it into the display state and the registry and shows the result.
 */
#include "display_tools/flicker_rate.h"

#include "common/registry.h"
#include "display_tools/chosen_layer.h"
#include "framework/text.h"
#include "module/module.h"
#include "resources/common_ids.h"
#include "resources/display_tools_ids.h"

#include <cwchar>

namespace zuvo
{
namespace
{

constexpr wchar_t SettingsKey[] = L"SOFTWARE\\ZUVO\\Corvane\\Settings";
constexpr wchar_t RateValue[] = L"FlickerRate";

constexpr long FastestRate = 100;
constexpr long DefaultRate = 500;
constexpr long SlowestRate = 5000;
constexpr long RateStep = 100;

constexpr long MenuBar = 1;
// The edit's own notification code, sent by EditSubclassProc and recognized by OnParentMessage.
constexpr WORD TextEntered = 0x66;
constexpr RECT ControlBounds{0, 0, 60, 20};
constexpr RECT SpinBounds{41, 3, 60, 14};
constexpr int LastSpinPosition = 100;

HWND CreatePart(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, const RECT& bounds, HWND parent, int id)
{
    HWND window =
        CreateWindowExW(extendedStyle, windowClass, L"", style, bounds.left, bounds.top, Width(bounds), Height(bounds),
                        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ModuleInstance(), nullptr);
    if (!window)
        ThrowLastError();
    return window;
}

// Unsigned, so that a stored negative number counts as too slow. The type is not checked: a shorter value replaces
// only the low bytes of the default.
DWORD StoredRate()
{
    DWORD rate = DefaultRate;
    DWORD size = sizeof rate;
    const auto key = RegistryKey::Open(HKEY_CURRENT_USER, SettingsKey);
    // A value longer than a DWORD fails the query and gives the default, as a missing one does.
    const bool read = key && RegQueryValueExW(key.Handle(), RateValue, nullptr, nullptr, reinterpret_cast<BYTE*>(&rate),
                                              &size) == ERROR_SUCCESS;
    return read ? rate : DefaultRate;
}

} // namespace

// Too fast is raised to the limit, but too slow goes back to the default: 40 gives 100, 5000
// stays, 6000 gives 500. The wide type keeps a stored 4294967295 from turning into -1, which would
// give 100.
long BoundedFlickerRate(long long milliseconds) noexcept
{
    if (milliseconds > SlowestRate)
        return DefaultRate;
    return milliseconds < FastestRate ? FastestRate : static_cast<long>(milliseconds);
}

CControlsFlickerRateToolControl::CControlsFlickerRateToolControl()
    : ComObject(ResourceInstance(), 0, IDS_FLICKER_RATE_TOOLTIP, IDS_FLICKER_RATE, IDS_FLICKER_RATE_MESSAGE,
                IDS_CATEGORY_GENERIC, L"KivraGeneric_FlickerRate")
{
}

// By now the host has moved the window from the holder to its toolbar.
CControlsFlickerRateToolControl::~CControlsFlickerRateToolControl()
{
    if (m_spinSpeedParent.Handle())
        DestroyWindow(m_spinSpeedParent.Handle());
}

STDMETHODIMP CControlsFlickerRateToolControl::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [] { return FlickerLayer() != nullptr; });
}

STDMETHODIMP CControlsFlickerRateToolControl::OnCreate(IDispatch*) noexcept
{
    // Failure is ignored, so creation still succeeds when there is no display state.
    Guard([] { DisplayState()->put_FlickerRate(BoundedFlickerRate(StoredRate())); });
    return S_OK;
}

STDMETHODIMP CControlsFlickerRateToolControl::get_hWnd(OLE_HANDLE* window) noexcept
{
    return Answer(window, [&] {
        if (!m_spinSpeedParent.Handle())
        {
            CreateWindows();
            ShowRate();
            SendDlgItemMessageW(m_spinSpeedParent.Handle(), IDC_FLICKER_RATE_SPIN, UDM_SETPOS32, 0,
                                FlickerRate() / RateStep);
        }
        return ToOleHandle(m_spinSpeedParent.Handle());
    });
}

STDMETHODIMP CControlsFlickerRateToolControl::OnDrop(long barKind, VARIANT_BOOL* accepted) noexcept
{
    return AnswerWith(accepted, barKind != MenuBar);
}

void CControlsFlickerRateToolControl::CreateWindows()
{
    constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
    const DWORD layout = ZUVOLocale::IsRightToLeftUI() ? WS_EX_LAYOUTRTL : 0;
    // The local holder has the other windows below it until the last line, so a throw in between
    // takes those made so far with it. They also inherit its mirrored layout.
    UniqueWindow holder(CreatePart(WC_STATICW, WS_POPUP | WS_TABSTOP, layout, ControlBounds, nullptr, 0));
    HWND parent = CreatePart(WC_STATICW, Child, 0, ControlBounds, holder, 0);

    HWND edit = CreatePart(WC_EDITW, Child | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, ControlBounds,
                           parent, IDC_FLICKER_RATE_EDIT);
    SetWindowFont(edit, GetStockObject(DEFAULT_GUI_FONT), TRUE);
    // UDS_AUTOBUDDY picks the window created just before, so the edit must come first. Without
    // UDS_SETBUDDYINT the spin writes no number into it; ShowRate does.
    HWND spin = CreatePart(UPDOWN_CLASSW, Child | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0,
                           SpinBounds, parent, IDC_FLICKER_RATE_SPIN);
    Send(spin, UDM_SETRANGE32, 1, LastSpinPosition);

    ThrowUnless(m_edit.Attach(edit, [this](const Message& message) { return EditSubclassProc(message); }));
    ThrowUnless(m_spinSpeedParent.Attach(parent, [this](const Message& message) { return OnParentMessage(message); }));
    m_holder = std::move(holder);
}

Reply CControlsFlickerRateToolControl::OnParentMessage(const Message& message)
{
    if (message.id == WM_COMMAND)
    {
        // Other notifications, such as those for each typed character, are answered without a
        // change, so a half-typed number isn't taken.
        if (HIWORD(message.wParam) == TextEntered)
            SetRateText(WindowText(m_edit.Handle()).c_str());
        return 0;
    }
    if (message.id != WM_NOTIFY)
        return Unhandled;
    if (message.Data<NMHDR>().code != UDN_DELTAPOS)
        return 0;

    // The arrows only count steps: their own position never moves.
    Guard([&] { StepRate(message.Data<NMUPDOWN>().iDelta); });
    return TRUE;
}

Reply CControlsFlickerRateToolControl::EditSubclassProc(const Message& message) const
{
    if (message.id == WM_KEYUP && (message.wParam == VK_TAB || message.wParam == VK_RETURN))
        Send(m_spinSpeedParent.Handle(), WM_COMMAND, MAKEWPARAM(0, TextEntered));
    return Unhandled;
}

void CControlsFlickerRateToolControl::StepRate(long delta)
{
    // One step from 500 gives 600 or 400; the product is formed in 64 bits, so a large delta can't
    // overflow.
    ChangeRate(FlickerRate() + static_cast<long long>(RateStep) * delta);
}

void CControlsFlickerRateToolControl::SetRateText(const wchar_t* text)
{
    // Text that is empty or has no number reads as 0 and becomes 100; a number too large for a
    // long reads as LONG_MAX and becomes 500.
    ChangeRate(std::wcstol(text, nullptr, 10));
}

void CControlsFlickerRateToolControl::ChangeRate(long long wanted)
{
    const long rate = BoundedFlickerRate(wanted);
    // A missing display state throws here, before anything is saved. ShowRate reads the rate back
    // at the end, so a typed 40 is replaced by 100 in the field.
    DisplayState()->put_FlickerRate(rate);
    RegistryKey::Create(HKEY_CURRENT_USER, SettingsKey).WriteNumber(RateValue, rate);
    ShowRate();
}

void CControlsFlickerRateToolControl::ShowRate() const
{
    SetWindowTextW(m_edit.Handle(), Format(L"%ld", FlickerRate()).c_str());
}

} // namespace zuvo
