#include "core/class_table.h"
#include "locators/application_locators.h"
#include "platform/commands.h"
#include "platform/find.h"
#include "zuvoControls/find.h"

namespace zuvo::platform
{
namespace
{

// Every operation fails until it has been given its page.
class FindPageAdapter final : public ComObject<IFindTab, IFindTabAppHelper, IFindTabEmbedded>
{
public:
    STDMETHODIMP putref_AppObject(IUnknown* object) noexcept override
    {
        const auto page = As<IHostFindPage>(object);
        return page ? Store(m_page, page) : E_INVALIDARG;
    }

    // A host's menu commands read the chosen rows from `LayerDisplayState`, so its page need not hear of them.
    STDMETHODIMP putref_SelectedRows(IObjectSet*) noexcept override { return S_OK; }
    STDMETHODIMP Reserved(long, long, long) noexcept override { return E_NOTIMPL; }

    STDMETHODIMP Init(IDispatch* hook, IFindTabEvents* events) noexcept override
    {
        return Guard([&] {
            if (Is<ILocatorPage>(m_page))
                m_locatorWatch.Start(hook, As<IFindTabEmbedded>(events));
            return Call(&IHostFindPage::Open, hook);
        });
    }

    STDMETHODIMP Refresh() noexcept override { return Call(&IHostFindPage::UpdateInputs); }
    STDMETHODIMP get_Caption(BSTR* caption) noexcept override { return Call(&IHostFindPage::get_Title, caption); }
    STDMETHODIMP get_ColumnCount(long* count) noexcept override { return Call(&IHostFindPage::get_ColumnCount, count); }

    STDMETHODIMP get_ColumnName(long index, BSTR* name) noexcept override
    {
        return Call(&IHostFindPage::get_ColumnName, index, name);
    }

    STDMETHODIMP get_ColumnWidth(long index, long* width) noexcept override
    {
        return Call(&IHostFindPage::get_ColumnWidth, index, width);
    }

    STDMETHODIMP get_ContextMenu(IUnknown** uid) noexcept override
    {
        return Answer(uid, [&] { return MakeUid(Require(m_page, &IHostFindPage::get_MenuClass)); });
    }

    STDMETHODIMP get_hWnd(OLE_HANDLE* window) noexcept override
    {
        return Answer(window, [&] { return ToOleHandle(Require(m_page, &IHostFindPage::get_hWnd)); });
    }

    STDMETHODIMP Find(IFindDlgUpdate* writer) noexcept override
    {
        const ComPtr<IUnknown> self = Unknown();
        return Guard([&] {
            ThrowUnless(writer, E_POINTER);
            m_stopRequested = false;
            for (const auto& row : ElementsOf(Require(m_page, &IHostFindPage::Search)))
            {
                if (Get(writer, &IFindDlgUpdate::PumpMessages) || m_stopRequested)
                    return;
                for (long column = 0; column < Get(writer, &IFindDlgUpdate::get_ColumnCount); ++column)
                    writer->put_CellText(column, Bstr(Get(m_page, &IHostFindPage::get_CellText, row, column)).Get());
                Check(writer->put_RowObject(Variant(row.Get())));
                Check(writer->AddRow());
            }
        });
    }

    STDMETHODIMP Stop() noexcept override { return Store(m_stopRequested, true); }

    STDMETHODIMP NewSearch() noexcept override
    {
        Stop();
        return Call(&IHostFindPage::ClearInputs);
    }

    STDMETHODIMP OnRowsClicked(IObjectSet* rows, IActiveView*) noexcept override
    {
        if (!rows)
            return E_POINTER;
        rows->Reset();
        const auto row = Get(rows, &IObjectSet::Next);
        return row ? Call(&IHostFindPage::OnRowClicked, row.Get()) : S_FALSE;
    }

    STDMETHODIMP putref_Locator(IUnknown* locator) noexcept override
    {
        const auto page = As<ILocatorPage>(m_page);
        return page ? page->putref_Locator(locator) : E_FAIL;
    }

    STDMETHODIMP ResetAddressUI() noexcept override { return Refresh(); }

    // The list of locators belongs to whoever hosts this page.
    STDMETHODIMP SelectLocator(long) noexcept override { return E_NOTIMPL; }

private:
    template <class Method, class... Arguments> HRESULT Call(Method method, Arguments... arguments) const noexcept
    {
        const ComPtr<IHostFindPage> page = m_page;
        return page ? (page.Get()->*method)(arguments...) : E_FAIL;
    }

    ComPtr<IHostFindPage> m_page;
    LocatorWatch m_locatorWatch;
    bool m_stopRequested = false;
};

const PlatformClass adapterClass(CLSID_FindPageAdapter, CreateInstanceOf<FindPageAdapter>);

} // namespace
} // namespace zuvo::platform
