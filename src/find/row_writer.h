/*
 * Declares the object through which a search adds rows to the find window. It has two faces: the
 * searching side fills rows through one interface, while the window sets the column count and
 * itself through the admin interface. Both work on the same row in progress.
 */
#pragma once

#include "module/class_identity.h"
#include "zuvoControls/find.h"

#include <memory>

namespace zuvo
{
class CFindDlg;
}

// The window's side of a row writer.
ZUVO_INTERFACE(IFindDlgUpdateAdmin, "8627627B-C2BD-44DF-9825-E9054929BA7C");
struct IFindDlgUpdateAdmin : IUnknown
{
    ZUVO_METHOD put_ColumnCount(long count) noexcept = 0;

    // Null answers E_FAIL, and leaves the writer without a window.
    ZUVO_METHOD putref_FindDlg(zuvo::CFindDlg* window) noexcept = 0;
};

namespace zuvo
{

// Holds a single unfinished row, so two searches must not fill one writer at the same time.
class FindDlgUpdate final : public ComObject<IFindDlgUpdate, IFindDlgUpdateAdmin, ClassIDImplT<CLSID_FindDlgUpdate>>
{
public:
    STDMETHODIMP get_HookTarget(IUnknown** target) noexcept override;
    STDMETHODIMP put_RowObject(VARIANT object) noexcept override;
    STDMETHODIMP put_CellText(long column, BSTR text) noexcept override;
    STDMETHODIMP get_ColumnCount(long* count) noexcept override;
    STDMETHODIMP AddRow() noexcept override;
    STDMETHODIMP PumpMessages(VARIANT_BOOL* quit) noexcept override;
    STDMETHODIMP FlashObject(IUnknown* object, long, long) noexcept override;

    STDMETHODIMP put_ColumnCount(long count) noexcept override;
    STDMETHODIMP putref_FindDlg(CFindDlg* window) noexcept override;

private:
    // Throws E_FAIL when there is none.
    std::shared_ptr<CFindDlg> Owner() const;

    // The object of the row in progress; AddRow hands it over with the cells.
    ComPtr<IUnknown> m_rowObject;
    // Its size is the column count; there is no separate counter.
    std::vector<std::wstring> m_cells;
    // Weak, so that a writer still held by a search doesn't keep the window alive.
    std::weak_ptr<CFindDlg> m_owner;
};

} // namespace zuvo
