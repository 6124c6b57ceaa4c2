#pragma once

#include "core/class_table.h"
#include "platform/field_settings.h"

namespace zuvo::platform
{

struct NamedFieldInfo
{
    std::wstring name;
    ComPtr<IFieldInfo> info;
};

// An entry for an object that answers `ITable`. Settings go by the field's name, so they outlast a change of table.
class FieldSettings : public IFieldSettings, public IOrderedFieldSettings
{
public:
    using Interfaces = InterfaceList<IFieldSettings, IOrderedFieldSettings>;

    STDMETHODIMP get_FieldInfo(long field, IFieldInfo** info) noexcept override;
    STDMETHODIMP get_FieldInfos(IFieldInfoSet** infos) noexcept override;
    STDMETHODIMP MoveField(const wchar_t* name, long position) noexcept override;

private:
    ComPtr<IFields> TableFields();
    long PositionOfField(std::wstring_view name) const noexcept;
    void MatchTable();

    std::vector<NamedFieldInfo> m_fieldInfos;
};

} // namespace zuvo::platform
