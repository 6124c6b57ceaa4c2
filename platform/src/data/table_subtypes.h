#pragma once

#include "core/class_table.h"
#include "platform/subtypes.h"

#include <map>

namespace zuvo::platform
{

// An entry for an object that answers `ITable`.
class TableSubtypes : public ISubtypes
{
public:
    using Interfaces = InterfaceList<ISubtypes>;

    STDMETHODIMP get_SubtypeField(BSTR* name) noexcept override;
    STDMETHODIMP put_SubtypeField(const wchar_t* name) noexcept override;
    STDMETHODIMP get_SubtypeName(long code, BSTR* name) noexcept override;
    STDMETHODIMP AddSubtype(long code, const wchar_t* name) noexcept override;
    STDMETHODIMP get_SubtypeDomain(long code, const wchar_t* field, IUnknown** domain) noexcept override;
    STDMETHODIMP putref_SubtypeDomain(long code, const wchar_t* field, IUnknown* domain) noexcept override;

private:
    std::wstring m_subtypeField;
    std::map<long, std::wstring> m_subtypeNames;
    std::map<std::pair<long, long>, ComPtr<IUnknown>> m_subtypeDomains; // by code and field index
};

// An entry for an object that answers `IRow`.
class RowSubtype : public IRowSubtype
{
public:
    using Interfaces = InterfaceList<IRowSubtype>;

    STDMETHODIMP get_SubtypeCode(long* code) noexcept override;
};

} // namespace zuvo::platform
