// The locators that the user has added in control hosts, kept by name in the registry.
#pragma once

#include "platform/locators.h"

namespace zuvo
{

// Trimmed, and each once.
std::vector<std::wstring> StoredLocatorNames();

// Both do nothing when the registry refuses.
void StoreLocatorName(const std::wstring& name);
void ForgetLocatorName(const std::wstring& name);

// The items that the user picks; none when the user cancels.
std::vector<ComPtr<IUnknown>> BrowseForLocators(HWND owner);

// For an item of the browser. Throws when it stands for no locator.
ComPtr<ILocatorName> LocatorNameOf(IUnknown* item);

// Throws for a locator that the Locations page cannot search with.
ComPtr<ILocator> OpenAddressLocator(ILocatorName* name);

std::wstring GetLocatorDisplayName(ILocator* locator);

} // namespace zuvo
