#pragma once

#include "display_tools/slider_scale.h"
#include "framework/window.h"
#include "platform/commands.h"
#include "platform/globe.h"

namespace zuvo
{

// Writes the value to the layer's effects, if it has any.
HRESULT ApplyTransparency(ILayer* layer, long percent) noexcept;

// A modal popup at the mouse with a slider. It writes every value at once, and closes when the user lets go.
class CTransparencyControl final : public Dialog
{
public:
    CTransparencyControl() noexcept;

    void SetLabel(std::wstring heading) noexcept { m_heading = std::move(heading); }
    void SetMode(SliderMode mode) noexcept { m_mode = mode; }
    void SetValue(long value) noexcept { m_value = Scale().Clamp(value); }
    long GetValue() const noexcept { return m_value; }
    void SetRefreshOnChange(bool refresh) noexcept { m_refreshOnChange = refresh; }

    // `target` is a map's view or a globe display; the skin may be null.
    void SetContext(ILayer* layer, IUnknown* target, ISkin* skin) noexcept;

private:
    struct Background
    {
        COLORREF color = 0;
        UniqueBrush brush;
    };

    Reply ProcessWindowMessage(const Message& message) override;
    bool OnInitDialog(LPARAM) override;
    Reply OnCommand(int id, UINT code) override;
    Reply OnNotify(NMHDR& notification) override;
    void OnReleasedCapture(HWND slider) noexcept;
    void OnButtonDown(POINT point) noexcept;
    void OnVScroll();
    static Reply OnCtlColor(const Message& message, const Background& background) noexcept;

    SliderScale Scale() const noexcept { return {m_mode, m_trackLength}; }
    void ShowValue() const;
    void DrawWedge() noexcept;
    void Close() noexcept;

    std::wstring m_heading;
    UniqueBitmap m_wedge;
    long m_value = 0;
    SliderMode m_mode = SliderMode::Signed;
    long m_trackLength = 0;
    bool m_refreshOnChange = false;
    bool m_changed = false;
    bool m_closing = false;
    ComPtr<ILayer> m_layer;
    ComPtr<IActiveView> m_view;
    ComPtr<IGlobeDisplay> m_globeDisplay;
    Background m_windowBackground;
    Background m_editBackground;
};

} // namespace zuvo
