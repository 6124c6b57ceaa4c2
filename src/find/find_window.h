#pragma once

#include "common/base_dlg.h"
#include "find/page_events.h"
#include "find/result_list.h"
#include "find/row_writer.h"
#include "framework/dialog_resize.h"
#include "platform/hook_helper.h"
#include "platform/popup_menu_host.h"

#include <memory>

namespace zuvo
{

// The Find window. It owns itself from WM_INITDIALOG to its final message; everyone else points at it weakly, and
// holds it for the length of a call, in which the window may be destroyed.
//
// find_window.cpp holds its messages and its layout, find_window_pages.cpp its pages, and find_window_search.cpp the
// search and what is done with its rows.
class CFindDlg final : public CBaseDlg<CFindDlg>, public std::enable_shared_from_this<CFindDlg>
{
public:
    // `events` is not owned, and must live until `DetachEvents`.
    CFindDlg(const GUID& pageCategory, IFindTabEvents* events);
    void DetachEvents() noexcept { m_events->Detach(); }

    void SetHook(IDispatch* hook) noexcept { m_hook.putref_Hook(hook); }
    ComPtr<IUnknown> GetHookTarget() const { return Require(m_hook, &CHookActions::get_HookTarget); }
    void OnHookChanged(long code);

    // The Find button, and the search without the opening of the results area.
    void OnFind();
    HRESULT RunSearch() noexcept;

    ResultList& Results() noexcept { return m_results; }
    HRESULT RebuildColumns();
    void SetStatusText(UINT id) const { SetStatusText(ResourceText(id)); }
    void SetStatusText(const std::wstring& text) const noexcept;

    void SelectLayerInTabs(ILayer* layer) const;
    void NotifyTabsOfViewChange() const;

    // S_FALSE without an address page that takes the operation.
    template <class Method, class... Arguments>
    HRESULT ForwardToAddressTab(Method method, Arguments... arguments) const noexcept
    {
        const auto page = As<IFindTabEmbedded>(m_addressPage);
        return page ? (page.Get()->*method)(arguments...) : S_FALSE;
    }

private:
    struct Page
    {
        ComPtr<IFindTab> tab;
        ComPtr<IUnknown> wrapped; // what an adapter presents
        HWND window = nullptr;
        std::wstring caption = {};
    };

    struct Search
    {
        ComPtr<IFindTab> page;
        ComPtr<IFindDlgUpdateAdmin> writer;
        bool abandoned = false;
    };

    Reply ProcessWindowMessage(const Message& message) override;
    Reply OnCommand(int id, UINT code) override;
    Reply OnNotify(NMHDR& notification) override;
    bool OnInitDialog(LPARAM) override;
    void OnDestroy();
    void OnFinalMessage() noexcept override;
    void OnHide();
    void OnNewSearch();
    void StopAndReset();

    void CreateStatusBar(const RECT& hint);
    Reply OnSize(const Message& message) const;
    void OnGetMinMaxInfo(MINMAXINFO& limits) const noexcept;
    static long GetDialogFrameHeight() noexcept;
    long CollapsedOuterHeight() const noexcept { return GetDialogFrameHeight() + m_collapsedHeight; }
    void SetOuterHeight(long height) const noexcept;
    void ShowHintAndStatus(bool shown) const noexcept;
    void CollapseResults() noexcept;
    void ExpandResults() noexcept;

    void InitPages();
    Page StartPage(REFCLSID pageClass) const;
    void AddPage(Page page);
    static int TabOrder(std::wstring_view caption);
    void PlacePage(HWND page) const noexcept;
    void OnTabChange();
    ComPtr<IFindTab> GetCurrentTab() const noexcept;
    const wchar_t* SettingsKey() const noexcept;

    void ShowSearching(bool searching) const noexcept;
    void OnStop() const noexcept;
    void AbandonSearch() noexcept;
    void ClearResults() noexcept { m_results.Clear(); }
    void OnColumnClick(int column);
    void OnListClick();
    void OnClickTimer();
    void NotifyRowClicked() const;
    void OnListDblClk();
    void OnContextMenu(POINT screen);
    HRESULT RunRowCommand(POINT position, bool defaultAction);
    ComPtr<IPopupMenuHost> MenuOfClass(REFCLSID menuClass);

    std::shared_ptr<CFindDlg> m_self;
    const GUID m_pageCategory;
    const ComPtr<PageEvents> m_events;
    CHookActions m_hook;

    std::vector<Page> m_pages; // in the order of their tabs
    ComPtr<IFindTab> m_addressPage;

    CDialogResize m_resize;
    UniqueIcon m_icon;
    HWND m_statusBar = nullptr;
    bool m_expanded = false;
    long m_firstClientHeight = 0;
    long m_collapsedHeight = 0; // of the client area

    std::optional<Search> m_search;
    ResultList m_results;
    int m_sortColumn = -1;
    bool m_sortDescending = false;
    POINT m_clickPoint{};
    Timer m_clickTimer;
    ComPtr<IPopupMenuHost> m_menu;
    CLSID m_menuClass{};
};

} // namespace zuvo
