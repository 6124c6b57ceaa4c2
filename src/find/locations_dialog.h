#pragma once

#include "common/base_dlg.h"
#include "framework/dialog_resize.h"
#include "platform/hook_helper.h"
#include "platform/locator_stores.h"
#include "zuvoControls/find.h"

#include <list>

namespace zuvo
{

// Either a locator of the library's own list, or an index into the application's locator manager.
struct LocatorListEntry
{
    ComPtr<ILocator> locator;
    long managerIndex = -1;
    std::wstring listName = {}; // of a locator that the user added

    bool IsStored() const noexcept { return !listName.empty(); }
};

// The window of the Locations page: a list of locators, and below it the page of the chosen one.
// locations_dialog.cpp holds its messages and the hosting, locations_list.cpp the list.
class CFindAddressesDlg final : public CBaseDlg<CFindAddressesDlg>
{
public:
    CFindAddressesDlg() noexcept;

    void InitLocatorList(IDispatch* hook, IFindTabEvents* events);

    // Null until a locator has been chosen. It stays while the placeholder hides its window.
    ComPtr<IFindTab> HostedTab() const noexcept { return m_hostedTab; }

    // Refills the list and hosts its selection anew.
    void ReloadList();
    void SelectLocator(long managerIndex);
    void SaveLastLocator() const;

private:
    static constexpr int NoEntry = -1;

    Reply ProcessWindowMessage(const Message& message) override;
    Reply OnCommand(int id, UINT code) override;
    bool OnInitDialog(LPARAM) override;
    void OnShowWindow(bool shown);
    void OnDestroy();

    void OnLocatorSelChange();
    void HostSelection();
    bool LeavePrompt();
    bool HostEmbeddedLocatorPage(ILocator* locator);
    ComPtr<ILocator> HostManagedLocatorPage(long index);
    void CreateAddressPageAdapter();
    bool AdoptHostedWindow(ILocator* locator);
    void FitHostedWindow() const noexcept;
    void ShowHostedPage(bool show) const noexcept;

    HWND Combo() const noexcept;
    LocatorListEntry* EntryAt(int index) const noexcept;
    int AddEntry(LocatorListEntry entry, ILocator* named);
    void FreeLocatorEntries() noexcept;
    void LoadLibraryList();
    void ListSourceLocators();
    void RefillLocatorList();
    int IndexOfText(const std::wstring& text, int occurrence = 0) const;
    int IndexOfStored(std::wstring_view listName) const noexcept;
    const wchar_t* SettingsKey() const noexcept;
    bool LoadLastLocator();

    void AddLocators();
    void AddManagedLocator() const;
    int AddStoredLocator(IUnknown* item);

    void WatchDeleteKey();
    void UnwatchDeleteKey() noexcept;
    static LRESULT CALLBACK OnDeleteKey(int code, WPARAM key, LPARAM state) noexcept;
    bool RemoveSelectedLocator();

    CDialogResize m_resize;
    UniqueIcon m_addIcon;
    UniqueHook m_keyboardHook;
    CHookActions m_hook;
    ComPtr<IFindTabEvents> m_events;

    std::list<LocatorListEntry> m_entries; // the combo's item data points at them
    bool m_promptPresent = true;
    int m_currentIndex = NoEntry;
    std::wstring m_lastLocator;
    ComPtr<ILocatorManager> m_manager; // null in a host that it refuses
    ComPtr<ILocatorNamePersister> m_persister;

    ComPtr<IFindTab> m_hostedTab;
    HWND m_hostedWindow = nullptr;
    ComPtr<IFindTab> m_embeddedTab;
    ComPtr<IUnknown> m_addressPage;
    ComPtr<IFindTab> m_addressPageAdapter;
};

} // namespace zuvo
