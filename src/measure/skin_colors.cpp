/*
 * Keeps one brush for window backgrounds and one for edit fields, both made when the skin is set
 * and lent to controls as they paint.
 */
#include "measure/skin_colors.h"

namespace zuvo
{

void SkinColors::SetSkin(ISkin* skin) noexcept
{
    m_skin = skin;
    m_background = ShadeOf(SkinColor::WindowBackground);
    m_field = ShadeOf(SkinColor::EditBackground);
}

Reply SkinColors::OnCtlColor(const Message& message) const noexcept
{
    const Shade& shade = message.id == WM_CTLCOLOREDIT || message.id == WM_CTLCOLORLISTBOX ? m_field : m_background;
    // The message numbers run without a gap from WM_CTLCOLOREDIT to WM_CTLCOLORSTATIC, so two
    // comparisons cover them.
    if (message.id < WM_CTLCOLOREDIT || message.id > WM_CTLCOLORSTATIC || !shade.brush)
        return Unhandled;
    SetBkColor(reinterpret_cast<HDC>(message.wParam), shade.color);
    return reinterpret_cast<LRESULT>(shade.brush.Get());
}

HBRUSH SkinColors::BackgroundBrush() const noexcept
{
    return m_background.brush ? m_background.brush.Get() : GetSysColorBrush(COLOR_BTNFACE);
}

SkinColors::Shade SkinColors::ShadeOf(SkinColor index) const noexcept
{
    Shade shade;
    // A colour that the skin can't give leaves the brush empty, which the callers take as having
    // no skin.
    if (m_skin && SUCCEEDED(m_skin->get_Color(index, &shade.color)))
        shade.brush.Reset(CreateSolidBrush(shade.color));
    return shade;
}

} // namespace zuvo
