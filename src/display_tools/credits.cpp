/*
 * Gathers the credit texts of a map's service layers, shows them in a modal dialog and decides
 * which of their links may be opened. ShowCredits runs CreditsOf first and hands the list to the
 * dialog, which calls AddressToOpen for a clicked link.
 */
#include "display_tools/credits.h"

#include "display_tools/credits_dialog.h"
#include "framework/text.h"
#include "platform/commands.h"
#include "platform/credits.h"

#include <algorithm>

namespace zuvo
{

std::vector<Credit> CreditsOf(IMap* map)
{
    std::vector<Credit> credits;
    const auto extent = GetOutputExtent(map);
    const double scale = Get(As<IMapScaleInfo>(map), &IMapScaleInfo::get_CurrentScale);
    for (ILayer* layer : FindMatchingLayers(map, IidOf<ILayer>()))
    {
        if (!IsMapServiceLayer(layer))
            continue;
        const auto service = As<IServiceLayer>(layer);
        if (!Get(extent, &IGeometry::Intersects, Get(service, &IServiceLayer::get_AreaOfInterest)))
            continue;
        if (std::wstring text = Get(service, &IServiceLayer::GetCredit, extent, scale); !text.empty())
            credits.push_back({Get(layer, &ILayer::get_Name), std::move(text)});
    }
    return credits;
}

std::optional<std::wstring> AddressToOpen(std::wstring_view link)
{
    // A quote or a blank would end the address on the browser's command line and start an option.
    if (std::ranges::any_of(link, [](wchar_t c) { return c <= L' ' || c == L'"'; }))
        return std::nullopt;
    for (const wchar_t* scheme : {L"http://", L"https://", L"mailto:"})
    {
        if (StartsWithNoCase(link, scheme))
            return std::wstring(link);
    }

    // Without a scheme the shell would first look for a file of that name.
    if (StartsWithNoCase(link, L"www."))
        return L"http://" + std::wstring(link);
    return std::nullopt;
}

STDMETHODIMP ServiceLayerCreditsDialog::ShowCredits(IMap* map, OLE_HANDLE parent) noexcept
{
    if (!map)
        return E_INVALIDARG;
    // The modal loop handles other messages meanwhile, so this reference keeps the object alive
    // should the host release it.
    const ComPtr<IUnknown> self = Unknown();
    return Guard([&] {
        CServiceLayerCreditsDialog dialog(CreditsOf(map));
        // IDCANCEL is how the dialog normally closes, so it means success; another result, as when
        // no dialog could be created, gives E_FAIL.
        return dialog.DoModal(FromOleHandle<HWND>(parent)) == IDCANCEL ? S_OK : E_FAIL;
    });
}

} // namespace zuvo
