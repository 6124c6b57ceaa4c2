#include "common/registry.h"
#include "find/find_window.h"
#include "find/page_support.h"
#include "framework/text.h"
#include "platform/find.h"
#include "resources/find_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr wchar_t CurrentTabValue[] = L"CurrentTab";
constexpr wchar_t DefaultTab[] = L"Features";
constexpr std::size_t LongestStoredTab = 127;

ComPtr<IFindTab> AdapterFor(IUnknown* object)
{
    ComPtr<IUnknown> adapter;
    Check(CoCreateInstance(CLSID_FindPageAdapter, nullptr, CLSCTX_ALL, IID_IUnknown, adapter.PutVoid()));
    const auto helper = As<IFindTabAppHelper>(adapter);
    ThrowUnless(helper);
    Check(helper->putref_AppObject(object));
    return As<IFindTab>(adapter);
}

} // namespace

const wchar_t* CFindDlg::SettingsKey() const noexcept
{
    if (!m_hook.IsApp())
        return L"SOFTWARE\\ZUVO\\Controls\\Brevand\\Find";
    return m_hook.IsGlobe() ? L"SOFTWARE\\ZUVO\\Vintra\\YfFind" : L"SOFTWARE\\ZUVO\\Ostrel\\QdFind";
}

void CFindDlg::InitPages()
{
    const auto stored = RegistryKey::Open(HKEY_CURRENT_USER, SettingsKey()).ReadText(CurrentTabValue);
    const std::wstring wanted = stored && stored->size() <= LongestStoredTab ? *stored : DefaultTab;
    ModifyStyle(Item(IDC_FIND_TABS), 0, WS_EX_CONTROLPARENT, GWL_EXSTYLE);

    HWND wantedWindow = nullptr;
    const auto category = TryCreate<ICategoryMgr>(CLSID_CategoryMgr);
    const bool open = category && SUCCEEDED(category->Open(m_pageCategory));
    for (CLSID pageClass; open && category->NextClass(&pageClass) == S_OK;)
    {
        if (pageClass == CLSID_ReservedFindPage)
            continue;
        Guard([&] {
            const Page page = StartPage(pageClass);
            AddPage(page);
            if (page.caption == wanted)
                wantedWindow = page.window;
        });
    }

    // A page may put off its work until it is first shown.
    for (const Page& page : std::vector(m_pages))
    {
        ShowWindow(page.window, SW_SHOWNA);
        if (!m_addressPage && Is<IFindTabAddress>(page.tab))
            m_addressPage = page.tab;
    }
    if (m_pages.empty())
        return;
    const auto found = std::ranges::find(m_pages, wantedWindow, &Page::window);
    TabCtrl_SetCurSel(Item(IDC_FIND_TABS), found != m_pages.end() ? found - m_pages.begin() : 0);
    OnTabChange();
}

CFindDlg::Page CFindDlg::StartPage(REFCLSID pageClass) const
{
    const auto object = zuvo::Create<IUnknown>(pageClass);
    Page page = Is<IFindTab>(object) ? Page{As<IFindTab>(object), nullptr} : Page{AdapterFor(object), object};
    ThrowUnless(page.tab);
    Check(page.tab->Init(Get(m_hook, &CHookActions::get_Hook), m_events));

    UniqueWindow window(FromOleHandle<HWND>(Require(page.tab, &IFindTab::get_hWnd)));
    ThrowUnless(window);
    page.caption = Require(page.tab, &IFindTab::get_Caption);
    page.window = window.Detach();
    return page;
}

void CFindDlg::AddPage(Page page)
{
    const HWND tabs = Item(IDC_FIND_TABS);
    EnableWindow(page.window, FALSE);
    ShowWindow(page.window, SW_HIDE);
    ModifyStyle(page.window, WS_POPUP, WS_CHILD);
    SetParent(page.window, tabs);
    if (HasDialogTexture(page.window))
        GiveTabTexture(page.window);
    PlacePage(page.window);

    const int count = static_cast<int>(m_pages.size());
    const int order = TabOrder(page.caption);
    const int index = order >= 0 && order < count ? order : count;
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = m_pages.insert(m_pages.begin() + index, std::move(page))->caption.data();
    TabCtrl_InsertItem(tabs, index, &tab);
}

int CFindDlg::TabOrder(std::wstring_view caption)
{
    constexpr UINT FixedPlaces[] = {IDS_PAGE_FEATURES, IDS_PAGE_LOCATIONS, IDS_PAGE_LINEAR_REFERENCING};
    const auto found =
        std::ranges::find_if(FixedPlaces, [&](UINT id) { return EqualsNoCase(caption, ResourceText(id)); });
    return found != std::end(FixedPlaces) ? static_cast<int>(found - FixedPlaces) : -1;
}

void CFindDlg::PlacePage(HWND page) const noexcept
{
    RECT area = ScreenRect(Item(IDC_FIND_PAGE_AREA));
    MapWindowRect(nullptr, Item(IDC_FIND_TABS), &area);
    PlaceWindow(page, area);
}

ComPtr<IFindTab> CFindDlg::GetCurrentTab() const noexcept
{
    const int index = Handle() ? TabCtrl_GetCurSel(Item(IDC_FIND_TABS)) : -1;
    return index >= 0 && index < std::ssize(m_pages) ? m_pages[index].tab : nullptr;
}

void CFindDlg::OnTabChange()
{
    const auto current = GetCurrentTab();
    if (!current)
        return;
    if (m_search && m_search->page != current)
        AbandonSearch();

    for (const Page& page : std::vector(m_pages))
    {
        const bool selected = page.tab == current;
        EnableWindow(page.window, selected);
        ShowIf(page.window, selected);
        if (selected)
        {
            SetFocus(page.window);
            InvalidateRect(page.window, nullptr, TRUE);
        }
    }
    SetStatusText(IDS_FIND_READY);
    RebuildColumns();

    auto key = RegistryKey::Open(HKEY_CURRENT_USER, SettingsKey(), KEY_WRITE);
    if (!key)
        key = RegistryKey::Create(HKEY_CURRENT_USER, SettingsKey());
    key.WriteText(CurrentTabValue, Get(current, &IFindTab::get_Caption));
}

HRESULT CFindDlg::RebuildColumns()
{
    const auto page = GetCurrentTab();
    if (!page)
        return E_FAIL;
    ClearResults();
    m_results.RemoveColumns();
    const long count = Get(page, &IFindTab::get_ColumnCount);
    for (long i = 0; i < count; ++i)
        m_results.AddColumn(i, Get(page, &IFindTab::get_ColumnName, i), Get(page, &IFindTab::get_ColumnWidth, i));
    if (m_search && !m_search->abandoned)
        m_search->writer->put_ColumnCount(count);
    return S_OK;
}

void CFindDlg::SelectLayerInTabs(ILayer* layer) const
{
    for (const Page& page : std::vector(m_pages))
    {
        if (const auto admin = As<IFindTabAdmin>(page.tab))
            admin->SelectLayer(layer);
    }
}

void CFindDlg::NotifyTabsOfViewChange() const
{
    for (const Page& page : std::vector(m_pages))
        page.tab->Refresh();
}

} // namespace zuvo
