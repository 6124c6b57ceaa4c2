/*
 * Answers the find tab interfaces for a single locator by checking arguments and handing the work
 * to its dialog. Column questions are answered from the dialog's current columns, which a reload
 * or a search can replace, so the index is tested on each call. Locator changes and searches run
 * inside Guard, and stopping merely raises the dialog's flag.
 */
#include "find/locator_page.h"

#include "find/page_support.h"

namespace zuvo
{

STDMETHODIMP FindTabEmbeddedCorvaneLocator::Init(IDispatch* hook, IFindTabEvents* events) noexcept
{
    if (!hook || !events)
        return E_POINTER;
    m_hook.putref_Hook(hook);
    if (!m_hook.IsValid() || !m_dialog.Create(FirstParentOfPage(hook)))
        return E_FAIL;
    // Needs the window created above, because it measures it for the page size.
    m_dialog.Init(m_hook, events);
    return S_OK;
}

STDMETHODIMP FindTabEmbeddedCorvaneLocator::Refresh() noexcept
{
    // Reads the same locator's fields again. This ends a running search, but inputs whose captions
    // remain keep their text.
    return Guard([&] { m_dialog.ReloadLocator(); });
}

STDMETHODIMP FindTabEmbeddedCorvaneLocator::get_ColumnCount(long* count) noexcept
{
    return AnswerWith(count, static_cast<long>(m_dialog.Columns().size()));
}

const ResultColumn* FindTabEmbeddedCorvaneLocator::ColumnAt(long index) const noexcept
{
    // The pointer leads into the dialog's own vector and holds only until the columns are rebuilt.
    return index >= 0 && index < std::ssize(m_dialog.Columns()) ? &m_dialog.Columns()[index] : nullptr;
}

STDMETHODIMP FindTabEmbeddedCorvaneLocator::get_ColumnName(long index, BSTR* name) noexcept
{
    const ResultColumn* column = ColumnAt(index);
    const HRESULT result = AnswerWith(name, column ? column->caption.c_str() : L"");
    // An index without a column still gets an empty name, with S_FALSE to tell it from a column
    // whose caption is empty. A failure of AnswerWith passes through unchanged.
    return SUCCEEDED(result) && !column ? S_FALSE : result;
}

STDMETHODIMP FindTabEmbeddedCorvaneLocator::get_ColumnWidth(long index, long* width) noexcept
{
    constexpr long DialogUnitsPerCharacter = 2;
    const ResultColumn* column = ColumnAt(index);
    // A field length of 20 gives a width of 40, and an index without a column gives 0 with
    // S_FALSE.
    const HRESULT result = AnswerWith(width, column ? column->length * DialogUnitsPerCharacter : 0L);
    return SUCCEEDED(result) && !column ? S_FALSE : result;
}

STDMETHODIMP FindTabEmbeddedCorvaneLocator::get_ContextMenu(IUnknown** uid) noexcept
{
    return Answer(uid, [&] {
        return MenuUidFor(m_hook, {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuQV,
                                   CLSID_FindTabEmbeddedCorvaneLocatorContextMenuGlobe,
                                   CLSID_FindTabEmbeddedCorvaneLocatorContextMenuMap});
    });
}

STDMETHODIMP FindTabEmbeddedCorvaneLocator::Find(IFindDlgUpdate* writer) noexcept
{
    // The search pumps messages, and one of them may release the last outside reference. This one
    // keeps the object, and the dialog inside it, until the search has returned.
    const ComPtr<IUnknown> self = Unknown();
    return writer ? Guard([&] { return m_dialog.FindCandidates(writer); }) : E_POINTER;
}

STDMETHODIMP FindTabEmbeddedCorvaneLocator::Stop() noexcept
{
    m_dialog.Stop();
    return S_OK;
}

STDMETHODIMP FindTabEmbeddedCorvaneLocator::OnRowsClicked(IObjectSet* rows, IActiveView* view) noexcept
{
    return rows && view ? S_OK : E_POINTER;
}

STDMETHODIMP FindTabEmbeddedCorvaneLocator::get_hWnd(OLE_HANDLE* window) noexcept
{
    return AnswerWith(window, ToOleHandle(m_dialog.Handle()));
}

STDMETHODIMP FindTabEmbeddedCorvaneLocator::putref_Locator(IUnknown* locator) noexcept
{
    // Null is refused before SetLocator, so it neither ends a search nor drops the present
    // locator.
    return locator ? Guard([&] { return m_dialog.SetLocator(locator); }) : E_POINTER;
}

} // namespace zuvo
