/*
 * Presents the feature search as a page of the Find window. Searching, stopping, flashing rows and
 * choosing a layer are passed on to the dialog object that the page owns, while the caption and
 * the result columns are answered here. Init creates the window before it hands over the hook.
 * Stop can arrive while Find is still running, because the search pumps messages between layers.
 */
#include "find/features_page.h"

#include "find/page_support.h"
#include "resources/common_ids.h"
#include "resources/find_ids.h"

namespace zuvo
{
namespace
{

struct Column
{
    UINT nameId;
    long width;
};

// The entries stand in FeatureColumn order, because the getters index by that number: index 1 is
// LayerColumn, 66 wide.
constexpr Column Columns[FeatureColumnCount] = {
    {IDS_COLUMN_VALUE, 100}, {IDS_COLUMN_LAYER, 66}, {IDS_COLUMN_FIELD, 47}};

constexpr bool IsColumn(long index) noexcept
{
    return index >= 0 && index < FeatureColumnCount;
}

} // namespace

STDMETHODIMP FindTabFeatures::Init(IDispatch* hook, IFindTabEvents* events) noexcept
{
    return Guard([&] {
        ThrowUnless(hook && events, E_POINTER);
        m_dialog.Create(FirstParentOfPage(hook));
        return m_dialog.Init(hook);
    });
}

STDMETHODIMP FindTabFeatures::get_hWnd(OLE_HANDLE* window) noexcept
{
    // No hook comes with this call, so the parent is left to OrFallbackWindow.
    return Answer(window, [&] { return ToOleHandle(m_dialog.Create(OrFallbackWindow(nullptr))); });
}

STDMETHODIMP FindTabFeatures::Refresh() noexcept
{
    return Guard([&] { m_dialog.Refresh(); });
}

STDMETHODIMP FindTabFeatures::get_Caption(BSTR* caption) noexcept
{
    return Answer(caption, [] { return ResourceText(IDS_PAGE_FEATURES); });
}

STDMETHODIMP FindTabFeatures::get_ColumnCount(long* count) noexcept
{
    return AnswerWith(count, FeatureColumnCount);
}

STDMETHODIMP FindTabFeatures::get_ColumnName(long index, BSTR* name) noexcept
{
    return Answer(name, [&] { return IsColumn(index) ? ResourceText(Columns[index].nameId) : std::wstring(); });
}

STDMETHODIMP FindTabFeatures::get_ColumnWidth(long index, long* width) noexcept
{
    // A bad index still writes a width: index 3 gives 0 and S_FALSE. A failure from AnswerWith is
    // returned unchanged.
    const HRESULT result = AnswerWith(width, IsColumn(index) ? Columns[index].width : 0L);
    return SUCCEEDED(result) && !IsColumn(index) ? S_FALSE : result;
}

STDMETHODIMP FindTabFeatures::get_ContextMenu(IUnknown** uid) noexcept
{
    return Answer(uid, [&] { return m_dialog.GetContextMenu(); });
}

STDMETHODIMP FindTabFeatures::Find(IFindDlgUpdate* writer) noexcept
{
    // Keeps the page alive during the search, since a release from a pumped message could
    // otherwise run FinalRelease in the middle of it.
    const ComPtr<IUnknown> self = Unknown();
    return writer ? Guard([&] { return m_dialog.FindFeatures(writer); }) : E_POINTER;
}

STDMETHODIMP FindTabFeatures::Stop() noexcept
{
    m_dialog.Stop();
    return S_OK;
}

STDMETHODIMP FindTabFeatures::NewSearch() noexcept
{
    return Guard([&] { m_dialog.NewSearch(); });
}

STDMETHODIMP FindTabFeatures::OnRowsClicked(IObjectSet* rows, IActiveView* view) noexcept
{
    return rows && view ? Guard([&] { return m_dialog.FlashClickedRows(rows); }) : E_POINTER;
}

STDMETHODIMP FindTabFeatures::SelectLayer(ILayer* layer) noexcept
{
    return Guard([&] { return m_dialog.SelectLayer(layer); });
}

} // namespace zuvo
