// Pages of another component, which knows the library by its public header alone.
#pragma once

#include "framework/com_object.h"
#include "framework/handles.h"
#include "framework/text.h"
#include "platform/commands.h"
#include "support/category_objects.h"
#include "zuvoControls/find.h"

#include <comcat.h>

#include <functional>

namespace zuvo::test
{

inline HWND MakePageWindow()
{
    return CreateWindowW(L"Static", L"A guest's page", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

enum class Fault
{
    None,
    Init,
    NoWindow,
    Caption,
    ColumnCount,
};

class GuestPage final : public ComObject<IFindTab, IFindTabAppHelper, IFindTabEmbedded, IFindTabAddress>
{
public:
    explicit GuestPage(std::wstring caption, Fault fault = Fault::None) : m_caption(std::move(caption)), m_fault(fault)
    {
    }

    // Writes a row whose object is a new point.
    static HRESULT WriteRow(IFindDlgUpdate* writer, const wchar_t* text)
    {
        writer->put_CellText(0, Bstr(text).Get());
        writer->put_RowObject(Variant(MakePoint({1, 1}).Get()));
        return writer->AddRow();
    }

    STDMETHODIMP Init(IDispatch*, IFindTabEvents* sink) noexcept override
    {
        events = sink;
        return m_fault == Fault::Init ? E_FAIL : S_OK;
    }
    STDMETHODIMP Refresh() noexcept override { return Count(refreshes); }
    STDMETHODIMP get_Caption(BSTR* caption) noexcept override
    {
        return m_fault == Fault::Caption ? E_FAIL : AnswerWith(caption, m_caption);
    }
    STDMETHODIMP get_ColumnCount(long* count) noexcept override
    {
        return m_fault == Fault::ColumnCount ? E_FAIL : AnswerWith(count, std::ssize(columns));
    }
    STDMETHODIMP get_ColumnName(long index, BSTR* name) noexcept override { return AnswerWith(name, columns[index]); }
    STDMETHODIMP get_ColumnWidth(long, long* width) noexcept override { return AnswerWith(width, 60); }
    STDMETHODIMP get_ContextMenu(IUnknown** uid) noexcept override
    {
        return AnswerWith(uid, MakeUid(CLSID_FindTabEmbeddedCorvaneLocatorContextMenuMap));
    }
    STDMETHODIMP Find(IFindDlgUpdate* writer) noexcept override
    {
        return Guard([&] { search(writer); });
    }
    STDMETHODIMP Stop() noexcept override { return Count(stops); }
    STDMETHODIMP NewSearch() noexcept override { return Count(newSearches); }
    STDMETHODIMP OnRowsClicked(IObjectSet* rows, IActiveView*) noexcept override
    {
        clickedCounts.push_back(Get(rows, &IObjectSet::get_Count));
        return S_OK;
    }
    STDMETHODIMP get_hWnd(OLE_HANDLE* handle) noexcept override
    {
        window = m_fault == Fault::NoWindow ? nullptr : MakePageWindow();
        return AnswerWith(handle, ToOleHandle(window));
    }

    STDMETHODIMP putref_AppObject(IUnknown*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP putref_SelectedRows(IObjectSet* rows) noexcept override
    {
        chosenCounts.push_back(Get(rows, &IObjectSet::get_Count));
        return S_OK;
    }
    STDMETHODIMP Reserved(long, long, long) noexcept override { return E_NOTIMPL; }

    STDMETHODIMP putref_Locator(IUnknown*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP ResetAddressUI() noexcept override { return S_OK; }
    STDMETHODIMP SelectLocator(long index) noexcept override
    {
        locatorIndex = index;
        return S_OK;
    }

    std::vector<std::wstring> columns{L"Guest"};
    std::function<void(IFindDlgUpdate*)> search = [](IFindDlgUpdate*) {};

    ComPtr<IFindTabEvents> events;
    HWND window = nullptr;
    int refreshes = 0;
    int stops = 0;
    int newSearches = 0;
    long locatorIndex = -1;
    std::vector<long> clickedCounts;
    std::vector<long> chosenCounts;

private:
    static HRESULT Count(int& calls) noexcept
    {
        ++calls;
        return S_OK;
    }

    const std::wstring m_caption;
    const Fault m_fault;
};

struct CategoryMembers : CategoryObjects
{
    using CategoryObjects::CategoryObjects;

    ComPtr<GuestPage> AddPage(const std::wstring& caption, Fault fault = Fault::None)
    {
        auto page = Make<GuestPage>(caption, fault);
        Add(page->Unknown());
        return page;
    }
};

} // namespace zuvo::test
