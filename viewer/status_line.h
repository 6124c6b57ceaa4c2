#pragma once

#include "framework/com_object.h"
#include "framework/window.h"
#include "platform/host.h"

namespace zuvo::viewer
{

// The status bar, which as the host control's site shows whatever the control reports.
class StatusLine final : public ComObject<IHostSite>
{
public:
    explicit StatusLine(HWND parent);
    HWND Handle() const noexcept { return m_bar; }

    // Follows the parent's size.
    void Arrange() const noexcept;
    void ShowText(const std::wstring& text) noexcept { Show(Part::Text, text); }
    void ShowScale(IBasicMap* map);

    // An offered action is only shown: the tool goes on with it.
    STDMETHODIMP OnAction(HostAction action, VARIANT arguments, VARIANT_BOOL* handled) noexcept override;
    STDMETHODIMP OnStatusText(const wchar_t* text) noexcept override;
    STDMETHODIMP OnMousePosition(IPoint* position) noexcept override;

private:
    enum class Part
    {
        Text,
        Position,
        Scale,
    };

    void Show(Part part, const std::wstring& text) const noexcept;

    HWND m_bar;
    zuvoUnits m_units = zuvoUnits::Unknown;
};

} // namespace zuvo::viewer
