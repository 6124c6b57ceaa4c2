#pragma once

#include "core/class_table.h"
#include "platform/field_settings.h"

namespace zuvo::platform
{

// An entry for an object that answers `ITable` and `IFieldSettings`.
class RowDisplayText : public IRowDisplayText
{
public:
    using Interfaces = InterfaceList<IRowDisplayText>;

    STDMETHODIMP GetDisplayText(IRow* row, BSTR* text) noexcept override;
};

// The row's display field as a layer or table presents it; empty when there is nothing to show.
std::wstring DisplayTextOf(IRow* row, IUnknown* presenter);

} // namespace zuvo::platform
