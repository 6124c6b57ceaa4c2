#pragma once

#include "framework/window.h"
#include "platform/commands.h"

namespace zuvo
{

// The colours that a host's skin gives to a window; without a skin the system's apply.
class SkinColors
{
public:
    void SetSkin(ISkin* skin) noexcept;

    // Answers the WM_CTLCOLOR messages when there is a skin, and no other message.
    Reply OnCtlColor(const Message& message) const noexcept;

    HBRUSH BackgroundBrush() const noexcept;

private:
    struct Shade
    {
        COLORREF color = 0;
        UniqueBrush brush;
    };

    Shade ShadeOf(SkinColor index) const noexcept;

    ComPtr<ISkin> m_skin;
    Shade m_background;
    Shade m_field;
};

} // namespace zuvo
