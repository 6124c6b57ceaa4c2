#include "find/find_window.h"
#include "framework/text.h"
#include "platform/layer_display_state.h"
#include "resources/find_ids.h"

namespace zuvo
{
namespace
{

constexpr UINT_PTR ClickTimerId = 1;

std::wstring FoundText(int count)
{
    if (count > 1)
        return Format(L"%d %s", count, ResourceText(IDS_FOUND_MANY));
    return ResourceText(count == 0 ? IDS_FOUND_NONE : IDS_FOUND_ONE);
}

// A set declines null, which stands for a row without an object or for no row at all.
ComPtr<IObjectSet> SetOf(const std::vector<ComPtr<IUnknown>>& objects)
{
    auto set = Create<IObjectSet>(CLSID_ObjectSet);
    for (const auto& object : objects)
        set->Add(object);
    return set;
}

} // namespace

void CFindDlg::OnFind()
{
    ExpandResults();

    // A search that is running keeps its results area.
    if (FAILED(RunSearch()) && !m_search)
        CollapseResults();
}

HRESULT CFindDlg::RunSearch() noexcept
{
    return Guard([&] {
        const auto page = GetCurrentTab();
        long columns = 0;
        ThrowUnless(m_expanded && !m_search && page && SUCCEEDED(page->get_ColumnCount(&columns)));
        const auto writer = TryCreate<IFindDlgUpdate>(CLSID_FindDlgUpdate);
        const auto admin = As<IFindDlgUpdateAdmin>(writer);
        ThrowUnless(admin && SUCCEEDED(admin->put_ColumnCount(columns)));
        admin->putref_FindDlg(this);

        SetStatusText(IDS_FIND_SEARCHING);
        m_search = Search{page, admin};
        ShowSearching(true);
        {
            const RedrawOff redrawOff(m_results.Handle());
            ClearResults();
            page->Find(writer);
        }
        admin->putref_FindDlg(nullptr);
        const bool abandoned = std::exchange(m_search, std::nullopt)->abandoned;
        if (!Handle())
            return;
        ShowSearching(false);
        if (!abandoned)
            SetStatusText(FoundText(m_results.Count()));
    });
}

void CFindDlg::ShowSearching(bool searching) const noexcept
{
    constexpr int Endlessly = -1;
    constexpr WORD LastFrame = 0xFFFF;
    const HWND animation = Item(IDC_FIND_ANIMATION);
    ShowIf(animation, searching);
    if (searching)
    {
        Send(animation, ACM_PLAY, Endlessly, MAKELPARAM(0, LastFrame));
        EnableWindow(m_results.Handle(), TRUE);
    }
    else
    {
        Animate_Stop(animation);
    }

    // The button that is about to be disabled must not keep the focus.
    if (searching || GetFocus() == Item(IDC_FIND_STOP))
        SetFocus(m_results.Handle());
    EnableWindow(Item(IDOK), !searching);
    EnableWindow(Item(IDC_FIND_STOP), searching);
}

void CFindDlg::OnStop() const noexcept
{
    if (const auto page = m_search ? m_search->page : GetCurrentTab())
        page->Stop();
}

// The page goes on until its next check, but what it still writes reaches no list.
void CFindDlg::AbandonSearch() noexcept
{
    if (!m_search)
        return;
    m_search->abandoned = true;
    m_search->writer->putref_FindDlg(nullptr);
    OnStop();
}

void CFindDlg::OnColumnClick(int column)
{
    if (std::exchange(m_sortColumn, column) == column)
        m_sortDescending = !m_sortDescending;
    m_results.Sort(m_sortColumn, m_sortDescending);
}

// Whether this is a single click is known only when the time for a second one has passed.
void CFindDlg::OnListClick()
{
    const DWORD position = GetMessagePos();
    m_clickPoint = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    m_clickTimer.Start(Handle(), ClickTimerId, GetDoubleClickTime(), [this] { shared_from_this()->OnClickTimer(); });
}

void CFindDlg::OnClickTimer()
{
    m_clickTimer.Stop();
    NotifyRowClicked();
}

void CFindDlg::NotifyRowClicked() const
{
    m_results.ShowRowsSoFar();
    const auto page = GetCurrentTab();
    const auto view = Get(m_hook, &CHookActions::get_ActiveView);
    if (page && view)
        page->OnRowsClicked(SetOf({m_results.ObjectAt(m_clickPoint)}), view);
}

void CFindDlg::OnListDblClk()
{
    m_clickTimer.Stop();
    RunRowCommand({}, true);
}

void CFindDlg::OnContextMenu(POINT screen)
{
    const bool byKeyboard = screen.x == -1 && screen.y == -1;
    POINT position = screen;
    ScreenToClient(m_results.Handle(), &position);
    RunRowCommand(byKeyboard ? m_results.KeyboardMenuPosition() : position, false);
}

HRESULT CFindDlg::RunRowCommand(POINT position, bool defaultAction)
{
    const auto selected = m_results.SelectedObjects();
    const auto page = GetCurrentTab();
    if (selected.empty() || !page)
        return S_FALSE;
    const HWND focus = GetFocus();
    const CLSID menuClass = Require(As<IUidGuid>(Get(page, &IFindTab::get_ContextMenu)), &IUidGuid::GetGuid);

    // The menu's commands get no arguments: they fetch the rows from the shared state.
    const auto rows = SetOf(selected);
    const auto state = zuvo::Create<IChosenFindRows>(CLSID_LayerDisplayState);
    Check(state->put_ChosenRows(Variant(rows.Get())));
    const auto helper = As<IFindTabAppHelper>(page);
    if (helper)
        helper->putref_SelectedRows(rows);

    const auto menu = MenuOfClass(menuClass);
    if (defaultAction)
    {
        const auto action = As<IMenuDefaultAction>(menu);
        return action ? action->DoDefaultAction() : S_FALSE;
    }

    Check(menu->PopupMenu(position.x, position.y, m_results.Handle()));
    state->put_ChosenRows(Variant(0L));
    if (helper)
        helper->putref_SelectedRows(nullptr);
    if (Handle() && GetActiveWindow() == Handle())
        SetFocus(focus);
    return S_OK;
}

ComPtr<IPopupMenuHost> CFindDlg::MenuOfClass(REFCLSID menuClass)
{
    if (!m_menu)
    {
        m_menu = zuvo::Create<IPopupMenuHost>(CLSID_PopupMenuHost);
        m_menu->putref_Hook(Get(m_hook, &CHookActions::get_Hook));
    }
    if (menuClass != m_menuClass)
    {
        const auto definition = TryCreate<IMenuDef>(menuClass);
        ThrowUnless(definition);
        m_menuClass = {};
        m_menu->RemoveAll();
        Check(m_menu->AddItem(Variant(definition.Get()), AllSubTypes, EndOfMenu, VARIANT_FALSE,
                              MenuItemStyle::ImageAndText));
        m_menuClass = menuClass;
    }
    return m_menu;
}

} // namespace zuvo
