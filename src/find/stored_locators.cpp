/*
 * Keeps the user's list of locators in the registry and turns picked items into open locators. An
 * item from the browser becomes a locator name, which is opened and checked for address searching
 * before use. The stored list is made of value names, which are trimmed and freed of duplicates on
 * reading. Storing and forgetting work on that same key, under the current user.
 */
#include "find/stored_locators.h"

#include "common/registry.h"
#include "framework/text.h"
#include "module/module.h"
#include "platform/locator_stores.h"
#include "platform/object_browser.h"
#include "platform/paths.h"
#include "resources/find_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr wchar_t StoredListKey[] = L"SOFTWARE\\ZUVO\\Controls\\Brevand\\Find\\Addresses\\Corvane";

// Answers a complete copy of the names, so a caller may change the key while walking through them.
std::vector<std::wstring> NamesOfTextValues(const RegistryKey& key)
{
    // A registry value name has at most 16,383 characters, so one buffer with room for the closing
    // null serves for every name.
    constexpr DWORD RoomForName = 16384;
    std::vector<std::wstring> names;
    std::wstring name(RoomForName, L'\0');
    // A key that could not be opened gives an empty list.
    for (DWORD index = 0; key; ++index)
    {
        // Must be set anew for each value: the call takes the room in it and overwrites it with
        // the length of the name, without the null. A short name would otherwise leave too little
        // room for a longer one after it.
        DWORD length = RoomForName;
        DWORD type = REG_NONE;
        if (RegEnumValueW(key.Handle(), index, name.data(), &length, nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        if (type == REG_SZ)
            names.push_back(name.substr(0, length));
    }
    return names;
}

} // namespace

std::vector<std::wstring> StoredLocatorNames()
{
    std::vector<std::wstring> names;
    for (const std::wstring& name : NamesOfTextValues(RegistryKey::Open(HKEY_CURRENT_USER, StoredListKey)))
    {
        // The trimmed forms are compared, so "Streets" and " Streets" give one entry.
        if (std::ranges::find(names, Trim(name)) == names.end())
            names.emplace_back(Trim(name));
    }
    return names;
}

void StoreLocatorName(const std::wstring& name)
{
    // The locator's name is the name of the value. Reading the list looks at names and types, not
    // at the data, so the value has to be a text one to be found again.
    RegistryKey::Create(HKEY_CURRENT_USER, StoredListKey).WriteText(name.c_str(), L"");
}

// A value with blanks around its name would otherwise bring the locator back at the next start.
void ForgetLocatorName(const std::wstring& name)
{
    // Reading is needed to list the names, writing to delete them.
    const auto key = RegistryKey::Open(HKEY_CURRENT_USER, StoredListKey, KEY_READ | KEY_WRITE);
    for (const std::wstring& stored : NamesOfTextValues(key))
    {
        // The trimmed name is compared, but the value is deleted under the name it is stored with.
        // One call may delete several values.
        if (EqualsNoCase(Trim(stored), name))
            RegDeleteValueW(key.Handle(), stored.c_str());
    }
}

std::vector<ComPtr<IUnknown>> BrowseForLocators(HWND owner)
{
    const auto filters = Create<IBrowseFilterList>(CLSID_BrowseFilterList);
    // The user can pick locators as well as locator files; LocatorNameOf deals with both.
    for (const CLSID& filter : {CLSID_LocatorFilter, CLSID_LocatorFileFilter})
        Check(filters->AddFilter(GuidText(filter).c_str()));
    const auto browser = Create<IObjectBrowser>(CLSID_ObjectBrowser);
    browser->put_SingleSelection(VARIANT_FALSE);

    ComPtr<IArray> items;
    VARIANT_BOOL cancelled = VARIANT_FALSE;
    Check(browser->Browse(owner, filters, ResourceText(IDS_SELECT_LOCATOR).c_str(),
                          ResourceText(IDS_LOCATOR_SELECTION).c_str(), L"", items.Put(), &cancelled));
    // After a cancel, whatever the browser put into the array is ignored.
    return ElementsOf(cancelled ? nullptr : items.Get());
}

ComPtr<ILocatorName> LocatorNameOf(IUnknown* item)
{
    // An item that already is a locator name needs no work. Any other must be a file: its folder
    // is opened as a locator workspace, which is asked for the locator with the file's base name.
    if (auto name = As<ILocatorName>(item))
        return name;
    const FileSystemPath file(Require(As<IFileItem>(item), &IFileItem::get_Path));
    const auto folder = Create<IWorkspaceName>(CLSID_WorkspaceName);
    Check(folder->SetLocation(file.folder.c_str(), FolderWorkspaceFactory));
    const auto workspace = Create<ILocatorWorkspaceName>(CLSID_LocatorWorkspaceName);
    Check(workspace->putref_WorkspaceName(folder));
    return Require(Require(workspace, &ILocatorWorkspaceName::Open), &ILocatorWorkspace::GetLocatorName,
                   file.GetBaseName().c_str());
}

ComPtr<ILocator> OpenAddressLocator(ILocatorName* name)
{
    auto locator = As<ILocator>(Require(name, &ILocatorName::Open));
    // Two conditions must hold: the locator can search for candidates, and its kind is the address
    // kind, with upper and lower case told apart.
    ThrowUnless(Is<ICandidateSearch>(locator) &&
                lstrcmpW(Get(locator, &ILocator::get_Kind).c_str(), AddressLocatorKind) == 0);
    return locator;
}

std::wstring GetLocatorDisplayName(ILocator* locator)
{
    // Tries the sources of a name in turn: the dataset, the name object, and last the description,
    // which is asked of any locator.
    if (const auto dataset = As<IDataset>(locator))
        return Get(dataset, &IDataset::get_Name);
    if (const auto reopenable = As<IReopenableLocator>(locator))
        return Get(Get(reopenable, &IReopenableLocator::get_NameObject), &ILocatorName::get_Name);
    return Get(locator, &ILocator::get_Description);
}

} // namespace zuvo
