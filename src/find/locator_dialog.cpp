/*
 * Builds a label and a combo box for each input of a locator and keeps them arranged when the page
 * is resized or scrolled. SetLocator stores the locator and goes on to ReloadLocator, which reads
 * the input fields into new rows, lays them out and then rebuilds the result columns. The layout
 * works from m_pageSize, so Init must have measured the window before rows are built. Changing the
 * locator, reloading it and destroying the window all raise the stop flag first, which a running
 * search tests between its steps.
 */
#include "find/locator_dialog.h"

#include "find/page_support.h"
#include "resources/find_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr long Gap = 4; // pixels, on either side of an input

} // namespace

CFindTabEmbeddedCorvaneLocatorDlg::CFindTabEmbeddedCorvaneLocatorDlg() noexcept : CBaseDlg(IDD_FIND_LOCATOR) {}

void CFindTabEmbeddedCorvaneLocatorDlg::Init(const CHookActions& hook, IFindTabEvents* events) noexcept
{
    m_hook = hook;
    m_events = events;
    // The height is taken only here; a later WM_SIZE updates just the width.
    const RECT page = ScreenRect(Handle());
    m_pageSize = {Width(page), Height(page)};
}

Reply CFindTabEmbeddedCorvaneLocatorDlg::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    // Showing or hiding the scroll bar during a layout can send WM_SIZE back here. m_layingOut
    // keeps that from placing rows whose windows do not exist yet.
    case WM_SIZE:
        // The message's own width leaves out the scroll bar, for which the layout makes room itself.
        if (!m_layingOut)
            RelayoutInputWidths(Width(ScreenRect(Handle())));
        return 0;
    case WM_VSCROLL:
        OnVScroll(message.wParam);
        return 0;
    // A search may be pumping messages at this moment. The stop request makes it return before it
    // touches the rows cleared here.
    case WM_DESTROY:
        Stop();
        m_rows.clear();
        return 0;
    default:
        return CBaseDlg::ProcessWindowMessage(message);
    }
}

bool CFindTabEmbeddedCorvaneLocatorDlg::OnInitDialog(LPARAM)
{
    SetDialogFont(Handle());
    return true;
}

HRESULT CFindTabEmbeddedCorvaneLocatorDlg::SetLocator(IUnknown* locator)
{
    Stop();
    // The stored locator is replaced even when the new object is no ILocator. After E_FAIL it is
    // therefore null, while the rows and columns stay as they were.
    m_locator = As<ILocator>(locator);
    if (!m_locator)
        return E_FAIL;
    ReloadLocator();
    return S_OK;
}

void CFindTabEmbeddedCorvaneLocatorDlg::ReloadLocator()
{
    Stop();
    if (Handle())
        BuildInputRows();
    // Must precede RebuildColumns, which reads it. Each reload starts from the plain result
    // fields, and ChooseColumnsFor may switch at the next search.
    m_alternateFields = false;
    RebuildColumns();
}

void CFindTabEmbeddedCorvaneLocatorDlg::BuildInputRows()
{
    // The single line capability wins over the separate address fields and yields one row at most.
    // A locator without ICandidateSearch gets null in place of its fields and so no rows.
    const auto singleLine = As<ISingleLineInput>(m_locator);
    const auto fields = singleLine ? GetSingleLineInputFields(singleLine)
                                   : Get(As<IAddressInputs>(m_locator), &IAddressInputs::get_InputFields);
    std::vector<InputRow> rows;
    for (const auto& field : ElementsOf<ILocatorField>(Is<ICandidateSearch>(m_locator) ? fields : nullptr))
        rows.push_back({Get(field, &ILocatorField::get_Caption), Get(field, &ILocatorField::get_Length)});
    // The exchange puts the new rows into m_rows and hands over the old ones, whose windows can
    // then be reused. Old rows that nobody claims go away with the argument.
    LayoutInputRows(std::exchange(m_rows, std::move(rows)));
}

ComPtr<IArray> CFindTabEmbeddedCorvaneLocatorDlg::GetSingleLineInputFields(ISingleLineInput* capability)
{
    auto fields = zuvo::Create<IArray>(CLSID_ObjectArray);
    if (const auto field = Get(capability, &ISingleLineInput::get_SingleLineField))
        Check(fields->Add(field));
    return fields;
}

// A row takes over the windows of an old one with its caption, and with them the text and the history.
void CFindTabEmbeddedCorvaneLocatorDlg::LayoutInputRows(std::vector<InputRow> oldRows)
{
    const ScopedFlag layingOut(m_layingOut);
    // Has to run before Overflows and ContentHeight are asked, since the first measurement sets
    // the row height.
    const long labelWidth = MeasureLabels();
    m_scrollPosition = 0;
    if (Overflows())
    {
        // Windows lets the thumb go up to the maximum less the page size plus one. Content of 300
        // on a page of 200 gives a page size of 201 and a last position of 300 - 200 = 100, the
        // same range that OnVScroll works with.
        const SCROLLINFO scroll{sizeof scroll,
                                SIF_RANGE | SIF_PAGE | SIF_POS,
                                0,
                                ContentHeight(),
                                static_cast<UINT>(m_pageSize.cy + 1),
                                0,
                                0};
        SetScrollInfo(Handle(), SB_VERT, &scroll, TRUE);
    }
    ShowScrollBar(Handle(), SB_VERT, Overflows());

    long top = 0;
    HWND previous = HWND_TOP;
    for (InputRow& row : m_rows)
    {
        // An old row whose input has been moved out no longer qualifies, so two rows with the same
        // caption take over two different old ones.
        const auto old = std::ranges::find_if(
            oldRows, [&](const InputRow& candidate) { return candidate.input && candidate.caption == row.caption; });
        if (old != oldRows.end())
        {
            row.label = std::move(old->label);
            row.input = std::move(old->input);
        }
        else
        {
            CreateRowWindows(row);
        }
        // Applies to reused inputs too, as a field with the same caption may have another length.
        ComboBox_LimitText(row.input, row.length);
        PlaceWindow(row.label, {0, top, labelWidth, top + m_textHeight});
        PlaceInput(row.input, {labelWidth + Gap, top});
        top += m_rowHeight;

        // This is the tab order, in which a screen reader also finds an input's label.
        for (const HWND window : {row.label.Get(), row.input.Get()})
            SetWindowPos(window, std::exchange(previous, window), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Answers the width of the widest.
long CFindTabEmbeddedCorvaneLocatorDlg::MeasureLabels()
{
    long widest = 0;
    for (const InputRow& row : m_rows)
    {
        const SIZE size = TextSize(Handle(), row.caption + L':');
        widest = std::max(widest, size.cx);
        // The first text measured fixes both heights for good. A text height of 16 puts the rows
        // 32 pixels apart.
        if (m_textHeight == 0)
        {
            m_textHeight = size.cy;
            m_rowHeight = 2 * size.cy;
        }
    }
    return widest;
}

void CFindTabEmbeddedCorvaneLocatorDlg::CreateRowWindows(InputRow& row) const
{
    const auto create = [&](const wchar_t* kind, const std::wstring& text, DWORD style, INT_PTR id) {
        UniqueWindow window(CreateWindowW(kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, m_pageSize.cx,
                                          m_pageSize.cy, Handle(), reinterpret_cast<HMENU>(id), ModuleInstance(),
                                          nullptr));
        SetWindowFont(window, GetWindowFont(Handle()), FALSE);
        return window;
    };
    // Inputs taken over from old rows keep their IDs, so a new one looks for the first free
    // number. With the first and third IDs in use it gets the second. Labels share the ID 0 and
    // don't take part.
    int id = IDC_LOCATOR_FIRST_INPUT;
    while (Item(id))
        ++id;
    // SS_NOPREFIX shows an ampersand in a caption as it is instead of underlining the next letter.
    row.label = create(WC_STATICW, row.caption + L':', SS_NOPREFIX, 0);
    row.input = create(WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL | CBS_DROPDOWN, id);
}

long CFindTabEmbeddedCorvaneLocatorDlg::UsableWidth(long width) const noexcept
{
    // With a scroll bar of 17 pixels, a page 300 wide leaves 300 - 17 - 4 = 279.
    return Overflows() ? width - GetSystemMetrics(SM_CXVSCROLL) - Gap : width;
}

// A combo box's height is that of its open list.
void CFindTabEmbeddedCorvaneLocatorDlg::PlaceInput(HWND input, POINT corner) const
{
    const ComboEditSelection selection(input);
    PlaceWindow(input, {corner.x, corner.y, UsableWidth(m_pageSize.cx), corner.y + m_pageSize.cy});
    FitDroppedWidth(input);
}

void CFindTabEmbeddedCorvaneLocatorDlg::RelayoutInputWidths(long width)
{
    const long inputLeft = m_rows.empty() ? 0 : RectInParent(m_rows.front().input).left;
    // A width with no room for an input's borders and drop button is ignored, and m_pageSize keeps
    // the last good one. With inputs starting at 80, edges of 2 and a button of 17, a usable width
    // below 101 changes nothing.
    if (inputLeft + 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL) > UsableWidth(width))
        return;
    m_pageSize.cx = width;

    // Turning drawing back on would show a hidden page.
    std::optional<RedrawOff> redrawOff;
    if (IsWindowVisible(Handle()))
        redrawOff.emplace(Handle());
    // Each input keeps its present top, which already includes the scroll offset.
    for (const InputRow& row : m_rows)
        PlaceInput(row.input, {inputLeft, RectInParent(row.input).top});
}

void CFindTabEmbeddedCorvaneLocatorDlg::FitDroppedWidth(HWND combo)
{
    const int count = ComboBox_GetCount(combo);
    RECT dropped{};
    Send(combo, CB_GETDROPPEDCONTROLRECT, 0, &dropped);
    // Index -1 asks for the height of the edit part. Ten entries of 16, an edit part of 20 and
    // edges of 2 need 160 + 20 + 8 = 188 pixels, so a dropped height of 180 means a scroll bar,
    // whose width joins the margin.
    const bool scrolls = Height(dropped) < Send(combo, CB_GETITEMHEIGHT) * count + Send(combo, CB_GETITEMHEIGHT, -1) +
                                               4 * GetSystemMetrics(SM_CYEDGE);
    const long margin = 2 * GetSystemMetrics(SM_CXEDGE) + 2 + (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0);

    // Starts from the combo box's own width, so the list is never made narrower than that.
    long width = Width(ScreenRect(combo));
    for (int i = 0; i < count; ++i)
        width = std::max(width, TextSize(combo, ComboEntryText(combo, i)).cx + margin);
    Send(combo, CB_SETDROPPEDWIDTH, width);
}

void CFindTabEmbeddedCorvaneLocatorDlg::OnVScroll(WPARAM request) noexcept
{
    // Positions are pixels, from 0 to the part of the content that does not fit. Nothing moves
    // when everything fits.
    const long range = ContentHeight() - m_pageSize.cy;
    if (range <= 0)
        return;
    long position = m_scrollPosition;
    switch (LOWORD(request))
    {
    case SB_LINEUP:
        --position;
        break;
    case SB_LINEDOWN:
        ++position;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = HIWORD(request);
        break;

    // A page is the whole content, so it always reaches an end.
    case SB_PAGEUP:
    case SB_TOP:
        position = 0;
        break;
    case SB_PAGEDOWN:
    case SB_BOTTOM:
        position = range;
        break;
    default:
        return;
    }
    position = std::clamp(position, 0L, range);
    // The exchange stores the new position and yields the old one. Going from 10 to 30 scrolls by
    // -20, which moves the rows up; a request beyond either end was clamped and scrolls by 0.
    ScrollWindow(Handle(), 0, std::exchange(m_scrollPosition, position) - position, nullptr, nullptr);
    UpdateWindow(Handle());
    SetScrollPos(Handle(), SB_VERT, position, TRUE);
}

} // namespace zuvo
