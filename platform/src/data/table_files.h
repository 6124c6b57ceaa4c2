#pragma once

#include "core/class_table.h"
#include "platform/attachments.h"
#include "platform/raster_items.h"

namespace zuvo::platform
{

// An entry for an object that answers `ITable`: the files and pictures that go with its rows. Each table is alone in
// its data source.
class TableFiles : public IAttachmentSupport, public IStoredDataset, public IRasterCatalog
{
public:
    using Interfaces = InterfaceList<IAttachmentSupport, IStoredDataset, IRasterCatalog>;

    STDMETHODIMP get_HasAttachments(VARIANT_BOOL* has) noexcept override
    {
        return AnswerWith(has, m_manager != nullptr);
    }
    STDMETHODIMP get_Manager(IAttachmentManager** manager) noexcept override { return AnswerWith(manager, m_manager); }
    STDMETHODIMP EnableAttachments() noexcept override;
    STDMETHODIMP get_DataSource(IUnknown** source) noexcept override;
    STDMETHODIMP get_ItemField(long* field) noexcept override { return AnswerWith(field, m_itemField); }
    STDMETHODIMP put_ItemField(long field) noexcept override { return Store(m_itemField, field); }

private:
    IEditState* Source();

    ComPtr<IEditState> m_source;
    ComPtr<IAttachmentManager> m_manager;
    long m_itemField = NoField;
};

} // namespace zuvo::platform
