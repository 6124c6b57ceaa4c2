#include "find/locations_dialog.h"

#include "find/page_support.h"
#include "platform/commands.h"
#include "platform/find.h"
#include "resources/find_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{

CFindAddressesDlg::CFindAddressesDlg() noexcept
    : CBaseDlg(IDD_FIND_LOCATIONS), m_manager(TryCreate<ILocatorManager>(CLSID_LocatorManager))
{
}

HWND CFindAddressesDlg::Combo() const noexcept
{
    return Item(IDC_LOCATIONS_LOCATOR);
}

Reply CFindAddressesDlg::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SIZE:
        FitHostedWindow();
        return m_resize.Process(message);
    case WM_SHOWWINDOW:
        OnShowWindow(message.wParam != FALSE);
        return Unhandled;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    default:
        return CBaseDlg::ProcessWindowMessage(message);
    }
}

Reply CFindAddressesDlg::OnCommand(int id, UINT code)
{
    if (id == IDC_LOCATIONS_LOCATOR && code == CBN_SELCHANGE)
        OnLocatorSelChange();
    else if (id == IDC_LOCATIONS_ADD && code == BN_CLICKED)
        AddLocators();
    else
        return Unhandled;
    return 0;
}

bool CFindAddressesDlg::OnInitDialog(LPARAM)
{
    constexpr int IconSize = 16;
    m_resize.Start(Handle(), CDialogResize::Frame::Embedded,
                   {{IDC_LOCATIONS_LOCATOR, CDialogResize::SizeX},
                    {IDC_LOCATIONS_ADD, CDialogResize::MoveX},
                    {IDC_LOCATIONS_PLACEHOLDER, CDialogResize::SizeX}});
    SetDialogFont(Handle());
    m_addIcon.Reset(LoadIconMirroringIfRightToLeftUI(ResourceInstance(), IDI_ADD_LOCATOR, IconSize, IconSize));
    Send(Item(IDC_LOCATIONS_ADD), BM_SETIMAGE, IMAGE_ICON, m_addIcon.Get());
    WatchDeleteKey();
    return true;
}

void CFindAddressesDlg::OnShowWindow(bool shown)
{
    if (!shown)
    {
        SaveLastLocator();
    }
    else if (!m_hostedTab)
    {
        const WaitCursor wait;
        ReloadList();
    }
}

void CFindAddressesDlg::OnDestroy()
{
    UnwatchDeleteKey();
    FreeLocatorEntries();
    m_persister.Reset();
    m_hostedWindow = nullptr;
    SaveLastLocator();
}

void CFindAddressesDlg::InitLocatorList(IDispatch* hook, IFindTabEvents* events)
{
    m_hook.putref_Hook(hook);
    m_events = events;
    if (m_manager && FAILED(m_manager->putref_Hook(hook)))
        m_manager.Reset();
    if (m_manager)
        CreateAddressPageAdapter();
    if (!m_hook.IsApp())
        LoadLibraryList();
}

void CFindAddressesDlg::CreateAddressPageAdapter()
{
    if (!m_addressPage)
        m_addressPage = TryCreate<IUnknown>(CLSID_HostAddressPage);
    const auto helper = m_addressPage ? TryCreate<IFindTabAppHelper>(CLSID_FindPageAdapter) : nullptr;
    ThrowUnless(helper);
    Check(helper->putref_AppObject(m_addressPage));
    const auto adapter = As<IFindTab>(helper);
    ThrowUnless(adapter);
    Check(adapter->Init(Get(m_hook, &CHookActions::get_Hook), m_events));
    m_addressPageAdapter = adapter;
}

void CFindAddressesDlg::ReloadList()
{
    if (!Handle())
        return;
    RefillLocatorList();
    HostSelection();
}

// Also when the selected entry is the one that is hosted.
void CFindAddressesDlg::HostSelection()
{
    m_currentIndex = NoEntry;
    OnLocatorSelChange();
}

void CFindAddressesDlg::OnLocatorSelChange()
{
    const int selection = ComboBox_GetCurSel(Combo());
    if (selection >= 0 && selection == m_currentIndex)
        return;

    // A search that is pumping messages belongs to the locator that the user leaves.
    if (m_hostedTab)
        m_hostedTab->Stop();
    ShowHostedPage(false);
    if (selection < 0)
        return;
    m_currentIndex = selection;
    const LocatorListEntry* entry = LeavePrompt() ? EntryAt(m_currentIndex) : nullptr;
    if (!entry)
        return;

    const bool embedded = HostEmbeddedLocatorPage(entry->locator);
    const auto locator = embedded ? entry->locator : HostManagedLocatorPage(entry->managerIndex);
    if (!locator || !AdoptHostedWindow(locator))
        return;
    m_events->OnPageChanged();
    ShowHostedPage(true);
    if (!embedded)
    {
        m_lastLocator = ComboEntryText(Combo(), m_currentIndex);
        SaveLastLocator();
    }
}

// The prompt goes with the first real choice. False while it is the choice itself.
bool CFindAddressesDlg::LeavePrompt()
{
    if (!m_promptPresent)
        return true;
    const std::wstring prompt = ResourceText(IDS_CHOOSE_LOCATOR);
    if (ComboEntryText(Combo(), m_currentIndex) == prompt)
        return false;
    m_promptPresent = false;
    if (const int index = IndexOfText(prompt); index != NoEntry && !EntryAt(index))
    {
        // Not every combo box keeps its selection on the same entry.
        ComboBox_DeleteString(Combo(), index);
        if (index < m_currentIndex)
            --m_currentIndex;
        ComboBox_SetCurSel(Combo(), m_currentIndex);
    }
    return true;
}

bool CFindAddressesDlg::HostEmbeddedLocatorPage(ILocator* locator)
{
    if (!locator)
        return false;
    if (!m_embeddedTab)
    {
        const auto tab = TryCreate<IFindTab>(CLSID_FindTabEmbeddedCorvaneLocator);
        if (!tab || FAILED(tab->Init(Get(m_hook, &CHookActions::get_Hook), m_events)))
            return false;
        m_embeddedTab = tab;
    }
    if (const auto embedded = As<IFindTabEmbedded>(m_embeddedTab);
        embedded && FAILED(embedded->putref_Locator(locator)))
        return false;
    m_hostedTab = m_embeddedTab;
    return true;
}

ComPtr<ILocator> CFindAddressesDlg::HostManagedLocatorPage(long index)
{
    auto locator = Get(m_manager, &ILocatorManager::get_Locator, index);
    if (!locator || (!m_addressPageAdapter && FAILED(Guard([&] { CreateAddressPageAdapter(); }))))
        return nullptr;
    m_hostedTab = m_addressPageAdapter;
    m_manager->Select(index);
    return locator;
}

bool CFindAddressesDlg::AdoptHostedWindow(ILocator* locator)
{
    const auto embedded = As<IFindTabEmbedded>(m_hostedTab);
    if (!embedded || FAILED(embedded->putref_Locator(locator)) || FAILED(m_hostedTab->Refresh()))
        return false;
    const auto window = FromOleHandle<HWND>(Get(m_hostedTab, &IFindTab::get_hWnd));
    if (window && window != m_hostedWindow)
    {
        m_hostedWindow = window;
        SetParent(window, Handle());
        ModifyStyle(window, 0, WS_CHILD);
        if (HasDialogTexture(Handle()))
            GiveTabTexture(window);
        SetWindowPos(window, Item(IDC_LOCATIONS_ADD), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        PlaceWindow(window, RectInParent(Item(IDC_LOCATIONS_PLACEHOLDER)));
    }
    return window != nullptr;
}

void CFindAddressesDlg::FitHostedWindow() const noexcept
{
    if (!m_hostedWindow)
        return;
    RECT bounds = RectInParent(Item(IDC_LOCATIONS_PLACEHOLDER));
    bounds.right = bounds.left + Width(ClientRect(Handle()));
    PlaceWindow(m_hostedWindow, bounds);
}

void CFindAddressesDlg::ShowHostedPage(bool show) const noexcept
{
    ShowIf(Item(IDC_LOCATIONS_PLACEHOLDER), !show);
    if (IsWindow(m_hostedWindow))
        ShowIf(m_hostedWindow, show);
}

} // namespace zuvo
