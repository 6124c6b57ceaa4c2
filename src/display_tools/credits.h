#pragma once

#include "framework/com_object.h"
#include "zuvoControls/display_tools.h"

namespace zuvo
{

struct Credit
{
    std::wstring layerName;
    std::wstring text;
};

// Of the service layers that the map shows and whose area of interest is in view, from the top down. Each is asked with
// what the map shows and at what scale, since its provider may differ between them.
std::vector<Credit> CreditsOf(IMap* map);

// Credit texts come from outside, so a click may open web and mail addresses, and never a file or a program. Answers
// what to hand to the shell, or nothing.
std::optional<std::wstring> AddressToOpen(std::wstring_view link);

class ServiceLayerCreditsDialog final : public ComObject<IServiceLayerCreditsDialog>
{
public:
    STDMETHODIMP ShowCredits(IMap* map, OLE_HANDLE parent) noexcept override;
};

} // namespace zuvo
