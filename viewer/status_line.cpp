/*
 * Shows messages, the mouse position and the map scale in the three parts of a status bar. The
 * host control's callbacks supply the first two, while ShowScale is called from outside. ShowScale
 * also stores the map's units, which decide how later positions are written, so it has to run
 * again when the map's units change.
 */
#include "status_line.h"

#include "framework/text.h"

namespace zuvo::viewer
{
namespace
{

constexpr int PositionWidth = 190;
constexpr int ScaleWidth = 130;

std::wstring WithThousands(double number)
{
    constexpr int GroupLength = 3;
    std::wstring text = Format(L"%.0f", number);
    // Works from the right so that earlier commas don't shift later places: 1234567 becomes
    // 1234,567 and then 1,234,567. Stopping at 0 keeps 123 from getting a leading comma.
    for (auto place = std::ssize(text) - GroupLength; place > 0; place -= GroupLength)
        text.insert(place, 1, L',');
    return text;
}

} // namespace

StatusLine::StatusLine(HWND parent)
    : m_bar(CreateWindowW(STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, parent,
                          nullptr, ModuleInstance(), nullptr))
{
    ThrowUnless(m_bar);
}

void StatusLine::Arrange() const noexcept
{
    // The bar fits itself to its parent on WM_SIZE, so this comes before its width is read.
    Send(m_bar, WM_SIZE);
    // A width of 800 gives edges 480, 670 and -1, the last meaning the right border. The lower
    // limit keeps the first edge from going below 0 in a narrow window.
    const int scaleStart = std::max<int>(ClientRect(m_bar).right - ScaleWidth, PositionWidth);
    const int edges[] = {scaleStart - PositionWidth, scaleStart, -1};
    Send(m_bar, SB_SETPARTS, std::size(edges), &edges[0]);
}

void StatusLine::ShowScale(IBasicMap* map)
{
    m_units = Get(Get(map, &IBasicMap::get_SpatialReference), &ISpatialReference::get_Units);
    const double scale = Get(As<IMapScaleInfo>(map), &IMapScaleInfo::get_CurrentScale);
    Show(Part::Scale, scale >= 1 ? L"1:" + WithThousands(scale) : std::wstring());
}

STDMETHODIMP StatusLine::OnAction(HostAction action, VARIANT arguments, VARIANT_BOOL* handled) noexcept
{
    return Answer(handled, [&] {
        std::wstring text =
            action == HostAction::Hyperlink ? L"Offered action: hyperlink" : L"Offered action: identify";
        std::vector<Variant> values = ElementsOf(arguments);
        if (values.empty())
            values.emplace_back(arguments);
        // Values that are objects or have no text form are left out.
        for (const Variant& value : values)
        {
            if (const auto valueText = ObjectIn(value) ? std::nullopt : ToText(value))
                text += L"  " + *valueText;
        }
        ShowText(text);
        return false;
    });
}

STDMETHODIMP StatusLine::OnStatusText(const wchar_t* text) noexcept
{
    return Guard([&] { ShowText(std::wstring(TextOf(text))); });
}

STDMETHODIMP StatusLine::OnMousePosition(IPoint* position) noexcept
{
    return Guard([&] {
        const wchar_t* format = m_units == zuvoUnits::DecimalDegrees ? L"%.4f\u00B0  %.4f\u00B0" : L"%.1f  %.1f";
        const auto at = PositionOf(position);
        Show(Part::Position, at ? Format(format, at->x, at->y) : std::wstring());
    });
}

void StatusLine::Show(Part part, const std::wstring& text) const noexcept
{
    Send(m_bar, SB_SETTEXTW, part, text.c_str());
}

} // namespace zuvo::viewer
