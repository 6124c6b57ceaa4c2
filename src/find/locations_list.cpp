#include "common/registry.h"
#include "find/locations_dialog.h"
#include "find/page_support.h"
#include "find/stored_locators.h"
#include "framework/text.h"
#include "resources/find_ids.h"

#include <map>

namespace zuvo
{
namespace
{

constexpr wchar_t LastLocatorValue[] = L"Locator";
constexpr std::size_t LongestLastLocator = 255;

// A keyboard hook has no argument of its own: it finds its page by the combo box that has the focus.
std::map<HWND, CFindAddressesDlg*> LocatorComboMap;

// Every page has a hook, and each sees the key. One question is enough.
bool g_handlingDeleteKey = false;

} // namespace

LocatorListEntry* CFindAddressesDlg::EntryAt(int index) const noexcept
{
    const LRESULT data = ComboBox_GetItemData(Combo(), index);
    return data == CB_ERR ? nullptr : reinterpret_cast<LocatorListEntry*>(data);
}

int CFindAddressesDlg::AddEntry(LocatorListEntry entry, ILocator* named)
{
    const std::wstring name = GetLocatorDisplayName(named);
    const LocatorListEntry& added = m_entries.emplace_back(std::move(entry));
    const int index = ComboBox_AddString(Combo(), name.c_str());
    ThrowUnless(index >= 0, E_OUTOFMEMORY);
    ComboBox_SetItemData(Combo(), index, &added);
    if (index <= m_currentIndex)
        ComboBox_SetCurSel(Combo(), ++m_currentIndex);
    return index;
}

void CFindAddressesDlg::FreeLocatorEntries() noexcept
{
    ComboBox_ResetContent(Combo());
    m_entries.clear();
    m_currentIndex = NoEntry;
}

// Counts the entries of that text, whatever their case, from 0; with fewer of them it answers the last.
int CFindAddressesDlg::IndexOfText(const std::wstring& text, int occurrence) const
{
    int found = NoEntry;
    for (int i = 0; i < ComboBox_GetCount(Combo()) && occurrence >= 0 && !text.empty(); ++i)
    {
        if (EqualsNoCase(ComboEntryText(Combo(), i), text))
        {
            found = i;
            --occurrence;
        }
    }
    return found;
}

// The registry, too, knows no case in a name.
int CFindAddressesDlg::IndexOfStored(std::wstring_view listName) const noexcept
{
    for (int i = 0; i < ComboBox_GetCount(Combo()); ++i)
    {
        if (const LocatorListEntry* entry = EntryAt(i);
            entry && entry->IsStored() && EqualsNoCase(entry->listName, listName))
            return i;
    }
    return NoEntry;
}

void CFindAddressesDlg::LoadLibraryList()
{
    FreeLocatorEntries();
    m_persister = TryCreate<ILocatorNamePersister>(CLSID_LocatorNamePersister);
    ListSourceLocators();
    for (const std::wstring& listName : StoredLocatorNames())
    {
        const auto name = Get(m_persister, &ILocatorNamePersister::NameOfText, listName.c_str());
        if (const auto locator = As<ILocator>(Get(name, &ILocatorName::Open)))
            AddEntry({.locator = locator, .listName = listName}, locator);
    }
}

void CFindAddressesDlg::ListSourceLocators()
{
    const auto source = TryCreate<ILocatorSource>(CLSID_LocatorSource);
    if (!source || FAILED(source->Reset()))
        return;
    for (ComPtr<ILocator> locator; source->Next(locator.Put()) == S_OK;)
        AddEntry({locator}, locator);
}

void CFindAddressesDlg::RefillLocatorList()
{
    const int selection = ComboBox_GetCurSel(Combo());
    const std::wstring selectedText = ComboEntryText(Combo(), selection);
    int occurrence = 0;
    for (int i = 0; i < selection; ++i)
        occurrence += EqualsNoCase(ComboEntryText(Combo(), i), selectedText) ? 1 : 0;

    const std::list<LocatorListEntry> before = m_entries;
    FreeLocatorEntries();
    for (long i = 0, count = Get(m_manager, &ILocatorManager::get_Count); i < count; ++i)
    {
        if (const auto locator = Get(m_manager, &ILocatorManager::get_Locator, i))
            AddEntry({nullptr, i}, locator);
    }
    for (const LocatorListEntry& entry : before)
    {
        if (!m_hook.IsApp() && entry.locator && (entry.IsStored() || !m_manager))
            AddEntry(entry, entry.locator);
    }

    int index = IndexOfText(selectedText, occurrence);
    if (index == NoEntry)
    {
        const long managersChoice = Get(m_manager, &ILocatorManager::get_CurrentIndex);
        index = IndexOfText(GetLocatorDisplayName(Get(m_manager, &ILocatorManager::get_Locator, managersChoice)));
    }
    if (index == NoEntry && LoadLastLocator())
        index = IndexOfText(m_lastLocator);

    m_promptPresent = index == NoEntry;
    if (m_promptPresent)
    {
        index = ComboBox_InsertString(Combo(), 0, ResourceText(IDS_CHOOSE_LOCATOR).c_str());
        ShowHostedPage(false);
    }
    Send(Combo(), CB_SETTOPINDEX, index);
    ComboBox_SetCurSel(Combo(), index);
    m_currentIndex = index;
}

void CFindAddressesDlg::SelectLocator(long managerIndex)
{
    const auto target = Get(m_manager, &ILocatorManager::get_Locator, managerIndex);
    for (int i = 0; target && i < ComboBox_GetCount(Combo()); ++i)
    {
        const LocatorListEntry* entry = EntryAt(i);
        if (!entry || !SameObject(Get(m_manager, &ILocatorManager::get_Locator, entry->managerIndex), target))
            continue;
        if (i == m_currentIndex)
            return;
        ComboBox_SetCurSel(Combo(), i);
        break;
    }
    HostSelection();
}

const wchar_t* CFindAddressesDlg::SettingsKey() const noexcept
{
    if (!m_hook.IsApp())
        return L"SOFTWARE\\ZUVO\\Controls\\Brevand\\Find\\Addresses";
    return m_hook.IsGlobe() ? L"SOFTWARE\\ZUVO\\Vintra\\YfFind\\Addresses"
                            : L"SOFTWARE\\ZUVO\\Ostrel\\QdFind\\Addresses";
}

bool CFindAddressesDlg::LoadLastLocator()
{
    const auto key = RegistryKey::Open(HKEY_CURRENT_USER, SettingsKey());
    if (const auto stored = key.ReadText(LastLocatorValue); stored && stored->size() <= LongestLastLocator)
        m_lastLocator = *stored;
    return static_cast<bool>(key);
}

void CFindAddressesDlg::SaveLastLocator() const
{
    RegistryKey::Create(HKEY_CURRENT_USER, SettingsKey(), KEY_WRITE).WriteText(LastLocatorValue, m_lastLocator);
}

void CFindAddressesDlg::AddLocators()
{
    if (m_hook.IsApp())
        return AddManagedLocator();

    const Lifetime::Watch alive(ObjectLifetime());
    const auto items = BrowseForLocators(Handle());
    if (!alive || !Handle())
        return;
    int last = NoEntry;
    bool allValid = true;
    for (const auto& item : items)
    {
        last = GuardOr(NoEntry, [&] { return AddStoredLocator(item); });
        allValid &= last != NoEntry;
    }
    if (last != NoEntry)
    {
        ComboBox_SetCurSel(Combo(), last);
        HostSelection();
    }
    if (!allValid)
    {
        NqMessageBox(Handle(), ResourceText(IDS_INVALID_LOCATORS).c_str(), ResourceText(IDS_ADDRESS_FIND_ERROR).c_str(),
                     MB_ICONWARNING);
    }
}

// The list follows when the application tells the Find window of the change.
void CFindAddressesDlg::AddManagedLocator() const
{
    const auto manager = m_manager;
    if (const auto locator = Get(manager, &ILocatorManager::AddWithDialog, Handle()))
        manager->Select(Require(manager, &ILocatorManager::IndexOf, locator));
}

// Answers the index of the item's entry, which may have been there before.
int CFindAddressesDlg::AddStoredLocator(IUnknown* item)
{
    const auto name = LocatorNameOf(item);
    const std::wstring listName = Require(m_persister, &ILocatorNamePersister::TextOfName, name);
    if (const int listed = IndexOfStored(listName); listed != NoEntry)
        return listed;
    const auto locator = OpenAddressLocator(name);
    StoreLocatorName(listName);
    return AddEntry({.locator = locator, .listName = listName}, locator);
}

void CFindAddressesDlg::WatchDeleteKey()
{
    LocatorComboMap[Combo()] = this;
    m_keyboardHook.Reset(SetWindowsHookExW(WH_KEYBOARD, OnDeleteKey, ModuleInstance(), GetCurrentThreadId()));
}

void CFindAddressesDlg::UnwatchDeleteKey() noexcept
{
    m_keyboardHook.Reset();
    LocatorComboMap.erase(Combo());
}

LRESULT CALLBACK CFindAddressesDlg::OnDeleteKey(int code, WPARAM key, LPARAM state) noexcept
{
    // A key that is only peeked at comes again.
    const bool pressed = code == HC_ACTION && key == VK_DELETE && !(HIWORD(state) & KF_UP);
    const auto page = pressed && !g_handlingDeleteKey ? LocatorComboMap.find(GetFocus()) : LocatorComboMap.end();
    if (page == LocatorComboMap.end())
        return CallNextHookEx(nullptr, code, key, state);

    const ScopedFlag handling(g_handlingDeleteKey);
    const bool removed = GuardOr(false, [&] { return page->second->RemoveSelectedLocator(); });
    return removed ? TRUE : CallNextHookEx(nullptr, code, key, state);
}

bool CFindAddressesDlg::RemoveSelectedLocator()
{
    const LocatorListEntry* selected = EntryAt(ComboBox_GetCurSel(Combo()));
    if (!selected || !selected->IsStored())
        return false;

    // The list, and this object, may go while the box is up.
    const std::wstring listName = selected->listName;
    const Lifetime::Watch alive(ObjectLifetime());
    if (NqMessageBox(Handle(), ResourceText(IDS_REMOVE_LOCATOR).c_str(), ResourceText(IDS_CONFIRM).c_str(), MB_YESNO) !=
        IDYES)
        return false;
    ForgetLocatorName(listName);
    const int index = alive ? IndexOfStored(listName) : NoEntry;
    if (index == NoEntry)
        return true;

    if (m_hostedTab)
        m_hostedTab->Stop();
    const LocatorListEntry* removed = EntryAt(index);
    const int left = ComboBox_DeleteString(Combo(), index);
    m_entries.remove_if([&](const LocatorListEntry& entry) { return &entry == removed; });
    m_currentIndex = NoEntry;
    ComboBox_SetCurSel(Combo(), left > 0 ? 0 : NoEntry);
    if (left > 0)
        HostSelection();
    return true;
}

} // namespace zuvo
