/*
 * Runs the frame of the Identify window: its creation, its message routing and its teardown.
 * OnInitDialog attaches the controls, restores the placement and fills the layer chooser;
 * OnDestroy lets go of the controls and stores the settings, so that the same object can create
 * its window again. ReleaseMap drops the results, caches and map, whether or not a window exists.
 */
#include "identify/identify_dlg.h"

#include "identify/identify_helpers.h"
#include "resources/identify_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{
namespace
{

constexpr int SmallIconSize = 16;
constexpr wchar_t IsVerticalValue[] = L"IsVertical";

} // namespace

CQVIdentifyDlg::CQVIdentifyDlg()
    : CBaseDlg(IDD_IDENTIFY), m_sortLayers(ReadIdentifySwitch(SortLayersValue, false)),
      m_showRelatedFields(ReadIdentifySwitch(ShowRelatedFieldsValue, true)), m_topFraction(ReadTopFraction())
{
    // The chooser is a control inside the dialog, so its window class has to exist before the
    // dialog is created.
    MapLayersDropDown::RegisterClassW(ResourceInstance());
}

CQVIdentifyDlg::~CQVIdentifyDlg()
{
    // An exception must not leave a destructor; Guard stops it, and Destroy runs either way.
    Guard([&] { ReleaseMap(); });
    Destroy();
}

void CQVIdentifyDlg::CreateInside(HWND parent) noexcept
{
    // TRUE reaches OnInitDialog as isChild, where the popup styles give way to WS_CHILD; the
    // parent is set after that.
    if (Create(parent, TRUE))
        SetParent(Handle(), parent);
}

void CQVIdentifyDlg::SetHook(const CHookHelper& hook)
{
    m_hook = hook;
    m_pane.SetHook(hook);
    m_actions.putref_Hook(hook);
    // The value that RefreshLayerList compares with later to notice a changed default.
    m_layerDefault = ReadIdentifyLayerDefault();
}

HRESULT CQVIdentifyDlg::SetFocusMap(IBasicMap* map)
{
    if (!map)
        return E_POINTER;
    // Setting the same map again leaves the chooser and its selection untouched.
    if (!SameObject(map, m_focusMap))
    {
        m_focusMap = map;
        RefreshLayerList();
        UpdatePaneUnits();
    }
    return S_OK;
}

void CQVIdentifyDlg::ReleaseMap()
{
    ClearResults();
    m_results.Reset();
    m_remembered = {};
    m_layerStates.clear();
    m_relationshipCache.clear();
    // Must come before RefreshLayerList, which hands m_focusMap on to the chooser.
    m_focusMap.Reset();
    m_pane.Reset();
    m_pane.SetLocation(nullptr);

    // Until it is refilled, the chooser holds the map and its layers.
    RefreshLayerList();
}

Reply CQVIdentifyDlg::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_SIZE:
        // A size message can arrive before OnInitDialog has attached the controls that OnSize
        // arranges.
        if (!m_tree.Handle())
            return Unhandled;
        OnSize();
        return 0;
    case WM_DELETEITEM:
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(message.Point());
        return 0;
    case WM_COPY:
        OnCopy();
        return 0;
    case SplitterCtrl::MovedMessage:
        OnSplitterMoved();
        return 1;
    default:
        return CBaseDlg::ProcessWindowMessage(message);
    }
}

Reply CQVIdentifyDlg::OnCommand(int id, UINT)
{
    if (id != IDOK && id != IDCANCEL)
        return Unhandled;
    // Enter, Escape and the close button arrive as these two ids; hiding keeps the tree and its
    // results for the next time.
    ShowWindow(Handle(), SW_HIDE);
    return 0;
}

Reply CQVIdentifyDlg::OnNotify(NMHDR& notification)
{
    if (notification.hwndFrom != m_tree.Handle())
    {
        m_status.OnNotify(notification);
        return 0;
    }
    switch (notification.code)
    {
    case NM_CLICK:
        return OnTreeClick();
    case NM_DBLCLK:
        return OnTreeDblClick();
    case TVN_KEYDOWN:
        OnTreeKeyDown(reinterpret_cast<NMTVKEYDOWN&>(notification).wVKey);
        return 0;
    case TVN_ITEMEXPANDINGW:
        OnTreeExpanding(reinterpret_cast<NMTREEVIEWW&>(notification));
        return 0;
    case TVN_SELCHANGEDW:
        OnTreeSelChanged(reinterpret_cast<NMTREEVIEWW&>(notification));
        return 0;
    default:
        return 0;
    }
}

bool CQVIdentifyDlg::OnInitDialog(LPARAM isChild)
{
    SetDialogFont(Handle());
    m_icon.Reset(LoadIconMirroringIfRightToLeftUI(ResourceInstance(), IDI_IDENTIFY, SmallIconSize, SmallIconSize));
    Send(Handle(), WM_SETICON, ICON_SMALL, m_icon.Get());

    m_dropDown = MapLayersDropDown::FromWindow(Item(IDC_IDENTIFY_FROM));
    if (m_dropDown)
    {
        m_dropDown->SetAllowEditing(false);
        m_dropDown->ShowParentLabels(false);
        m_dropDown->put_ValidationCallback(this);
    }

    m_tree.Attach(Item(IDC_IDENTIFY_TREE));
    ShowWindow(m_tree.Handle(), SW_SHOW);
    ShowWindow(m_pane.Create(Handle()), SW_SHOW);
    if (isChild)
    {
        ModifyStyle(Handle(), WS_POPUP | WS_CAPTION | WS_VSCROLL | WS_HSCROLL | WS_SYSMENU | WS_THICKFRAME,
                    WS_CHILD | WS_CLIPCHILDREN);
        // SWP_FRAMECHANGED makes Windows apply the new frame styles; the other flags leave place,
        // size and order alone.
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    m_status.CreateStatusBar(Handle());
    m_splitter.Init(Item(IDC_IDENTIFY_SPLITTER),
                    GetRegInt(IdentifySettingsKey, IsVerticalValue, 0, HKEY_CURRENT_USER) == 1, true);
    ReadWindowPos();
    // ReadWindowPos may merely move the window, which sends no WM_SIZE, so the first layout is
    // requested here.
    OnSize();
    m_status.SetIdentifiedCount(0);
    RefreshLayerList();
    return true;
}

// Also when the host destroys the owner or parent, after which the tool may create the window again.
void CQVIdentifyDlg::OnDestroy()
{
    // The member is null before the callback is withdrawn, so RefreshLayerList and ChosenMode
    // behave from here on as they do without a window.
    if (MapLayersDropDown* dropDown = std::exchange(m_dropDown, nullptr))
        dropDown->put_ValidationCallback(nullptr);
    ClearResults();
    m_tree.Attach(nullptr);
    m_status.Forget();
    // A window created later has to find out anew whether it floats.
    m_floating.reset();
    // The window still exists during WM_DESTROY, so its placement can still be read.
    WriteWindowPos();
    WriteIdentifySwitch(IsVerticalValue, m_splitter.IsVerticalSplit());
}

void CQVIdentifyDlg::OnCopy()
{
    // With the focus in the list the user's own selection is copied, otherwise all fields are.
    if (!m_pane.ListHasFocus())
        m_pane.SelectAllFields();
    m_pane.CopySelectedFields();
}

} // namespace zuvo
